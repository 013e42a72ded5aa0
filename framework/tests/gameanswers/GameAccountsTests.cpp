// The accounts after a connection without a server: going offline, and
// when the game-centre link is left alone.
#include "AnsweringGame.h"
#include "BraskNetClient.h"
#include "QORGameCenter.h"
#include "QORProfiles.h"
#include "drives/EngineDriveFixture.h"

#include <string>
#include <vector>

using Brask::Ptr;
using GameAnswersTest::AnsweringGame;

namespace {

// Available and authenticated from construction on, so the link can be tested without signing in
// to a platform service.
class SignedInCentre : public QOR::GameCenter {
public:
    SignedInCentre() {
        playerId = "G:7";
        displayName = "Dee";
        authenticated = true;
    }
    bool IsAvailable() const override { return true; }
};

class Accounts : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        game = new AnsweringGame();
        store = new QOR::Profiles();
        game->SetProfiles(store);
        profile = new QOR::Profile();
        profile->name = "Dee";
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->userId = 31;
        profile->onlineAccount->onlineState = Brask::BraskOnlineState::IN_LOBBY;
        // A fatal failure here keeps the test body from running, so the tests can rely on the
        // profile being in the store.
        ASSERT_EQ(QOR::Profiles::RESULT_OK, store->AddProfile(profile.get(), true));
    }
    // The fixture's own references are dropped before the base fixture is torn down.
    void TearDown() override {
        profile = nullptr;
        game = nullptr;
        store = nullptr;
        EngineDriveTest::TearDown();
    }
    Ptr<AnsweringGame> game;
    Ptr<QOR::Profiles> store;
    Ptr<QOR::Profile> profile;
};

TEST_F(Accounts, GoingOfflineIsSavedAndMarksTheAccountOffline) {
    game->GoOffline();
    EXPECT_EQ(Brask::BraskOnlineState::OFFLINE, profile->onlineAccount->onlineState);
    // A second store loads what was saved, so the offline flag is checked in the stored data and
    // not just in the profile object the game changed.
    Ptr<QOR::Profiles> reread(new QOR::Profiles());
    reread->LoadProfilesFromMemory();
    ASSERT_NE(nullptr, reread->GetProfile("Dee"));
    EXPECT_TRUE(reread->GetProfile("Dee")->offlineMode);
    EXPECT_EQ(Brask::NetClient::INACTIVE, game->GetNetClient()->GetState());
}

// The conditions are lifted one at a time: no centre at all, then a centre with an offline
// profile, then an online profile without an account. Only the last call meets them all. The
// queries are not cleared in between, so the final comparison also proves that the earlier calls
// sent nothing.
TEST_F(Accounts, TheGameCentreIsLinkedOnlyForAnOnlineProfileWithAnAccount) {
    game->RecordGameCenterOnline();
    EXPECT_TRUE(game->queries.empty()) << "no game centre";
    game->GetGameSocialServices().AddService(new SignedInCentre());
    profile->offlineMode = true;
    game->RecordGameCenterOnline();
    EXPECT_TRUE(profile->onlineAccount->gameCenterId.isEmpty());
    profile->offlineMode = false;
    // This reference keeps the account alive while the profile has none, so the same object can be
    // put back and examined below.
    Ptr<Brask::OnlineAccount> account = profile->onlineAccount;
    profile->onlineAccount = nullptr;
    game->RecordGameCenterOnline();
    EXPECT_TRUE(game->queries.empty());

    profile->onlineAccount = account;
    game->RecordGameCenterOnline();
    EXPECT_EQ(std::vector<std::string>{"connect_gamecenter"}, game->queries);
    EXPECT_STREQ("G:7", account->gameCenterId.c_str());
    EXPECT_STREQ("Dee", account->GetExtServiceDisplay(Brask::OnlineAccount::GAME_CENTER).c_str());
}

} // namespace
