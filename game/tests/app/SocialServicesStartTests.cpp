// The social services the game registers for its device type, and what the
// game centre's sign-in sets off: a score of 0 on the leaderboard and, for
// a profile with an online account, the whole achievement progress and the
// game-centre account recorded on it.
#include "AppStartWorld.h"

#include "BraskOnlineAccount.h"
#include "QORSteam.h"
#include "QORGameCenter.h"
#include "QORGamesServiceAdapter.h"
#include "QORGameSocialServices.h"
#include "VURNProfiles.h"

#include <string>

namespace {

using AppTest::AppStartWorld;

// What the game centre of these tests was asked; its player signs in when
// the test answers the authentication.
struct CentreCalls {
    // Both stay null until the game asks to authenticate. AnswerSignIn then calls the function
    // with the data pointer that came with it.
    s3eIOSGameCenterAuthenticationCallbackFn answer = nullptr;
    void* answerData = nullptr;
    std::vector<std::string> scores; // "leaderboard=score"
    int achievementLists = 0;
};

// The bridge's functions are lambdas without captures and cannot reach the running test, so they
// write to this one shared record. It outlives each test, which is why SetUp clears it.
CentreCalls& Calls() {
    static CentreCalls calls;
    return calls;
}

// The lambdas fill the bridge by position, so their order has to match the order of its members.
// The table is static, so the reference stays valid for as long as a registered service may use
// it.
const QOR::GameCenter::Bridge& RecordingCentre() {
    static const QOR::GameCenter::Bridge bridge = {
        [] { return s3eBool(S3E_TRUE); },
        [](s3eIOSGameCenterAuthenticationCallbackFn fn, void* data, s3eBool) {
            // The request is only stored, and success here means no more than that it was taken.
            // The sign-in stays pending until the test answers, so a test can look at the state in
            // between.
            Calls().answer = fn;
            Calls().answerData = data;
            return S3E_RESULT_SUCCESS;
        },
        [](s3eIOSGameCenterPlayerProperty) { return int32(0); },
        [](s3eIOSGameCenterPlayerProperty property) {
            // The recording test looks for this id in the profile's account. Any other property
            // gives "Alias", so storing the wrong property there would show up.
            return property == S3E_IOSGAMECENTER_PLAYER_ID ? "G:77" : "Alias";
        },
        [](s3eIOSGameCenterInviteCallbackFn) { return S3E_RESULT_SUCCESS; },
        [] { return S3E_RESULT_SUCCESS; },
        [](const char*, int32) { return S3E_RESULT_SUCCESS; },
        [](int64 score, const char* board, s3eIOSGameCenterErrorCallbackFn) {
            // Board and score go into one string, so a single comparison checks both: a score of 0
            // on board "b" is kept as "b=0".
            Calls().scores.push_back(std::string(board) + "=" + std::to_string(score));
            return S3E_RESULT_SUCCESS;
        },
        [](const char**, int32) { return static_cast<s3eIOSGameCenterLeaderboard*>(nullptr); },
        [](s3eIOSGameCenterLeaderboard*, int32, const char*) { return S3E_RESULT_SUCCESS; },
        [](s3eIOSGameCenterLeaderboard*, s3eIOSGameCenterLoadScoresCallbackFn) { return S3E_RESULT_SUCCESS; },
        [](s3eIOSGameCenterLeaderboard*) {},
        [](s3eIOSGameCenterLoadAchievementsCallbackFn) {
            // Only the request is counted. The callback is not kept, so no achievement list ever
            // arrives in these tests.
            ++Calls().achievementLists;
            return S3E_RESULT_SUCCESS;
        },
        [](const char*, int32, s3eIOSGameCenterErrorCallbackFn) { return S3E_RESULT_SUCCESS; },
    };
    return bridge;
}

class SocialStart : public AppStartWorld {
protected:
    void SetUp() override {
        AppStartWorld::SetUp();
        // Cleared before the game starts, so that neither counts nor a callback from an earlier
        // test's game are left for this one.
        Calls() = CentreCalls();
        StartGame();
        // The set-up creates the profile store that ActivateProfile adds to, so it has to come
        // first.
        game->InitAfterLoadingScene();
    }

    // The active profile, with an online account when `online`.
    Brask::Ptr<QOR::Profile> ActivateProfile(bool online) {
        // The pointer is returned so that a test can read the account after the sign-in has
        // changed it.
        Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = online ? "Ona" : "Offa";
        if (online) {
            profile->onlineAccount = new Brask::OnlineAccount();
            profile->onlineAccount->userId = 41;
        }
        game->GetProfiles()->AddProfile(profile.get(), true);
        return profile;
    }

    void AnswerSignIn() {
        // A fatal assertion in a helper leaves only the helper. Here it prevents a call through a
        // null pointer, while the test itself runs on to its own checks.
        ASSERT_NE(Calls().answer, nullptr) << "the game centre was never asked to sign in";
        s3eIOSGameCenterError ok = {0};
        Calls().answer(&ok, Calls().answerData);
    }
};

TEST_F(SocialStart, EachDeviceTypeRegistersOnlyTheServicesItHas) {
    // Types 0 and 1 expect the game centre. Type 2 appears with and without a mapping, to show
    // that the mapping alone registers nothing on this machine. Rows that leave out the mapping
    // get null from the member's initializer.
    const struct {
        int deviceType;
        bool centre;
        const char* mapping = nullptr; // the configuration's "GooglePlayMapping"
    } rows[] = {{0, true},  {1, true},  {2, false}, {2, false, "gpgs_mapping.yaml"},
                {8, false}, {9, false}, {-1, false}, {7, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.deviceType) + (row.mapping ? " with a mapping" : ""));
        // Each row gets a new game, since services registered for the row before would otherwise
        // add to the count.
        StartGame();
        // Set ahead of the registration, which is the step that could make use of it.
        if (row.mapping)
            static_cast<Brask::ConfigMapping*>(game->GetConfig())->Set("GooglePlayMapping", row.mapping);
        game->RegisterSocialServices(row.deviceType, RecordingCentre());
        QOR::GameSocialServices& hub = game->GetGameSocialServices();
        EXPECT_EQ(row.centre, hub.GetService(QOR::GameCenter::CLASS_NAME) != nullptr);
        EXPECT_EQ(nullptr, hub.GetService(QOR::GamesServiceAdapter::CLASS_NAME));
        // The desktop store and the games service are not on this desktop.
        EXPECT_EQ(row.centre ? 1u : 0u, hub.GetServicesCount());
    }
}

TEST_F(SocialStart, AGameCentreSignInWithAnAccountSendsTheWholeProgressAndRecordsTheAccount) {
    // The profile has to be active before the answer comes, because the answer is what reads the
    // account and writes the id to it.
    Brask::Ptr<QOR::Profile> profile = ActivateProfile(true);
    game->RegisterSocialServices(0, RecordingCentre());
    game->GetGameSocialServices().SignIn();
    AnswerSignIn();
    // The whole list is compared, so a second report would fail as surely as a wrong board or
    // score.
    EXPECT_EQ(Calls().scores, std::vector<std::string>{game->GetLeaderboardName().c_str() + std::string("=0")});
    EXPECT_EQ(1, Calls().achievementLists) << "the whole progress goes to the game centre";
    EXPECT_STREQ("G:77", profile->onlineAccount->gameCenterId.c_str());
}

TEST_F(SocialStart, AGameCentreSignInWithoutAnAccountReportsTheScoreOnly) {
    ActivateProfile(false);
    game->RegisterSocialServices(1, RecordingCentre());
    game->GetGameSocialServices().SignIn();
    AnswerSignIn();
    EXPECT_EQ(1u, Calls().scores.size());
    EXPECT_EQ(0, Calls().achievementLists);
}

// A desktop store that this machine lacks, standing in under the store's
// name and counting what the game asks of it.
class CountingStore : public QOR::IGameSocialService {
public:
    // The counters belong to the caller and are held by reference, so they must live for as long
    // as the game may call this service.
    explicit CountingStore(int& syncs, int& scores) : syncs(syncs), scores(scores) {}
    // The hub finds services by class name, so code that looks for the store gets this object.
    const char* GetQORClassName() const override { return QOR::Steam::CLASS_NAME; }
    bool IsAvailable() const override { return true; }
    void SignIn() override {}
    void SignOut() override {}
    void SynchronizeAchievements(const AchievementMap&) override { ++syncs; }
    void ShowAchievementsGui() const override {}
    void ShowLeaderboardGui(const char*) const override {}
    void ShowAllLeaderboardsGui() const override {}
    void ReportAchievement(QOR::Achievement*, int) override {}
    void ReportScore(const char*, int) override { ++scores; }

private:
    int& syncs;
    int& scores;
};

TEST_F(SocialStart, AStoreSignInSendsTheWholeProgressOnlyForAProfileWithAnAccount) {
    const struct {
        bool online;
        int syncs;
    } rows[] = {{true, 1}, {false, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.online);
        // A new game for each row keeps the store and profile of one row out of the next. The
        // set-up must follow before a profile can be added.
        StartGame();
        game->InitAfterLoadingScene();
        ActivateProfile(row.online);
        int syncs = 0, scores = 0;
        game->GetGameSocialServices().AddService(new CountingStore(syncs, scores));
        // Called directly because the counting store's SignIn does nothing and would never report
        // a success. With the account the one call gives one synchronization, without it none.
        game->OnSteamAuth();
        EXPECT_EQ(row.syncs, syncs) << "the store catches up with the local progress";
        EXPECT_EQ(0, scores) << "only the game centre is given a score at sign-in";
    }
}

} // namespace
