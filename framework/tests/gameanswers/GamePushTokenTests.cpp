// The device's push token registered for every local profile with an online
// account: when it is sent, what it carries, and what the server's answers
// change in the profile store.
#include "AnsweringGame.h"
#include "QORPushTokenMessages.h"
#include "s3eFirebase.h"
#include "s3eFirebase_internal.h"
#include "s3eTimer.h"

#include <algorithm>
#include <string>
#include <vector>

using Brask::Ptr;

namespace {

// Sets the device's push token and the profile store by hand, calls the game object, and reads the
// typed messages it recorded. Uploaded writes what the store remembers of the last upload: token,
// time and language. The current token is tok-2 after SetUp, so tok-1 plays the outdated one. The
// server's answers are handed straight to ProcessNetMessage, and their effect is read from the
// profiles and the store.
constexpr int64_t kDayMs = 86400000;

class PushToken : public GameAnswersTest::AnsweringGameTest {
protected:
    void SetUp() override {
        AnsweringGameTest::SetUp();
        // Read after the base SetUp, which provides the game. The tests compare against this
        // value, whatever language the machine has.
        language = game->GetCurrentLanguage().c_str();
        s3eFirebaseSetToken("tok-2");
    }
    void TearDown() override {
        // The token is set through a global function and not on the game, so it would otherwise
        // still be there for the next test.
        s3eFirebaseSetToken("");
        AnsweringGameTest::TearDown();
    }
    // The device state of a last upload `daysAgo` days ago.
    void Uploaded(const char* token, double daysAgo, const char* lastLanguage) {
        store->pushToken = token;
        // The product is formed as a double and then cut to whole milliseconds, so parts of a day
        // work too. Six days give 518400000 ms.
        store->pushTokenTime = s3eTimerGetUTC() - int64_t(daysAgo * kDayMs);
        store->pushTokenLanguage = lastLanguage;
    }
    // Sorted, so the comparisons do not depend on the order in which the game collected the
    // profiles.
    static std::vector<int> Ids(const Brask::ConfigMapping& data, const char* key) {
        std::vector<int> ids;
        for (const Ptr<Brask::Config>& item : data.GetValueAsSeq(key))
            ids.push_back(item->AsInt());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    std::string language;
};

// Each row changes one thing against the first, in which nothing is due. The ages of 6 and 8 days
// lie on either side of the week. The two rows with another language differ only in checkLanguage,
// which decides whether that difference counts.
TEST_F(PushToken, AnUploadIsSentOnlyWhenSomethingChangedOrAWeekPassed) {
    struct Case {
        const char* what;
        double daysAgo;
        const char* token;
        bool otherLanguage;
        bool checkLanguage;
        bool newProfile;
        bool sent;
    };
    const Case cases[] = {
        {"nothing changed", 6, "tok-2", false, true, false, false},
        {"a week and a day", 8, "tok-2", false, true, false, true},
        {"a new token", 1, "tok-1", false, true, false, true},
        {"another language", 1, "tok-2", true, true, false, true},
        {"another language, unchecked", 1, "tok-2", true, false, false, false},
        {"a new profile", 1, "tok-2", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty store and an empty message list, so no profile or message
        // of the row before counts.
        store->ClearProfiles();
        game->typed.clear();
        AddProfile("Ann", 21, true);
        // A profile without an online account. Its id of -1 must appear in neither list below.
        AddProfile("Offline", -1, false);
        if (c.newProfile)
            AddProfile("Bea", 22, false);
        Uploaded(c.token, c.daysAgo, c.otherLanguage ? "XX" : language.c_str());
        EXPECT_EQ(c.sent, game->SendUpdateFirebaseCloudMessagingToken(c.checkLanguage));
        // Fatal, because the lines after it read the first message.
        ASSERT_EQ(c.sent ? 1u : 0u, game->typed.size());
        if (!c.sent)
            continue;
        const GameAnswersTest::AnsweringGame::Typed& message = game->typed[0];
        EXPECT_EQ(QOR::UpdateFirebaseCloudMessagingTokenMessage::CLASS_NAME, message.type);
        const Brask::ConfigMapping& data = *message.data;
        EXPECT_STREQ("tok-2", data.GetValueAsString("currentToken", "").c_str());
        EXPECT_STREQ(c.token, data.GetValueAsString("uploadedToken", "").c_str()) << "the token the server knows";
        EXPECT_STREQ(language.c_str(), data.GetValueAsString("language", "?").c_str());
        EXPECT_EQ(std::vector<int>{21}, Ids(data, "usersWithUploadedToken"));
        EXPECT_EQ(c.newProfile ? std::vector<int>{22} : std::vector<int>{}, Ids(data, "usersWithNoToken"));
    }
}

// With no profile holding the last uploaded token, there is nothing for the
// server to replace: only the new users go, and no uploaded token with them.
TEST_F(PushToken, OnlyNewUsersGoWithoutTheOldTokenWhenNoProfileHoldsIt) {
    AddProfile("Bea", 22, false);
    Uploaded("tok-1", 1, language.c_str());
    ASSERT_TRUE(game->SendUpdateFirebaseCloudMessagingToken(true));
    ASSERT_EQ(1u, game->typed.size());
    const Brask::ConfigMapping& data = *game->typed[0].data;
    // The default "?" tells a missing key from an empty value: the key must be present and empty.
    EXPECT_STREQ("", data.GetValueAsString("uploadedToken", "?").c_str());
    EXPECT_STREQ("tok-2", data.GetValueAsString("currentToken", "").c_str());
    EXPECT_EQ(std::vector<int>{22}, Ids(data, "usersWithNoToken"));
    EXPECT_TRUE(Ids(data, "usersWithUploadedToken").empty());
}

// A connection asks for the notification permission and sends the token;
// it grants no analytics consent.
TEST_F(PushToken, AConnectionAsksForNotificationsAndSendsTheTokenWithoutGrantingConsent) {
    s3eFirebaseReset_internal();
    // Set again because the reset comes after SetUp, which had set it first.
    s3eFirebaseSetToken("tok-2");
    AddProfile("Bea", 22, false);
    game->OnConnectionEstablished();
    EXPECT_EQ(1, s3eFirebasePermissionRequests_internal());
    EXPECT_EQ(-1, s3eAdAnalyticsConsent_internal());
    // The test calls no send method itself; the message has to come from the connection handler.
    ASSERT_EQ(1u, game->typed.size());
    EXPECT_EQ(QOR::UpdateFirebaseCloudMessagingTokenMessage::CLASS_NAME, game->typed[0].type);
    EXPECT_EQ(std::vector<int>{22}, Ids(*game->typed[0].data, "usersWithNoToken"));
}

TEST_F(PushToken, ARejectedOrMissingTokenIsNeverSent) {
    // This profile has not uploaded its token, so a send would be due. Only the token itself holds
    // it back.
    AddProfile("Bea", 22, false);
    for (const char* token : {"BLACKLISTED", ""}) {
        s3eFirebaseSetToken(token);
        EXPECT_FALSE(game->IsFirebaseTokenValid(game->GetFirebaseToken())) << token;
        EXPECT_FALSE(game->SendUpdateFirebaseCloudMessagingToken(true)) << token;
        // These two are other ways to a send and return nothing to check, so the empty message
        // list after the loop speaks for them.
        game->SendFirebaseTokenToServer();
        game->OnFirebaseRegistered();
    }
    EXPECT_TRUE(game->typed.empty());
}

TEST_F(PushToken, TheServersConfirmationMarksTheProfilesAndIsSaved) {
    AddProfile("Ann", 21, false);
    AddProfile("Bea", 22, false);
    AddProfile("Cy", 23, false);
    QOR::UpdateFirebaseCloudMessagingTokenResponseMessage reply;
    reply.token = "tok-2";
    reply.language = "DE";
    // Bea's id, 22, is left out, so her profile must stay unmarked.
    reply.users = {21, 23};
    // Taken before the reply is handled, as the lower bound for the time the store records.
    const int64_t before = s3eTimerGetUTC();
    EXPECT_TRUE(game->ProcessNetMessage(reply));

    // A second store loaded from what was saved. Looking at the fixture's own store would not show
    // that the change was written.
    Ptr<QOR::Profiles> reread(new QOR::Profiles());
    reread->LoadProfilesFromMemory();
    EXPECT_STREQ("tok-2", reread->pushToken.c_str());
    EXPECT_STREQ("DE", reread->pushTokenLanguage.c_str());
    EXPECT_GE(reread->pushTokenTime, before);
    for (const auto& [name, uploaded] : std::vector<std::pair<const char*, bool>>{{"Ann", true}, {"Bea", false}, {"Cy", true}})
        EXPECT_EQ(uploaded, reread->GetProfile(name)->pushTokenUploaded) << name;
}

TEST_F(PushToken, ARemovalIsAskedOnlyForAnUploadedProfileAndItsAnswerClearsTheFlag) {
    Ptr<QOR::Profile> ann = AddProfile("Ann", 21, true);
    Ptr<QOR::Profile> bea = AddProfile("Bea", 22, false);
    Uploaded("tok-1", 1, "EN");
    EXPECT_FALSE(game->DoSendRemoveFirebaseCloudMessagingToken(bea));
    EXPECT_TRUE(game->DoSendRemoveFirebaseCloudMessagingToken(ann));
    ASSERT_EQ(1u, game->typed.size());
    EXPECT_EQ(QOR::RemoveFirebaseCloudMessagingTokenMessage::CLASS_NAME, game->typed[0].type);
    // The token to remove is the one last uploaded, not the device's current tok-2.
    EXPECT_STREQ("tok-1", game->typed[0].data->GetValueAsString("token", "").c_str());
    EXPECT_EQ(21, game->typed[0].data->GetValueAsInt("userId", -1));

    QOR::RemoveFirebaseCloudMessagingTokenResponseMessage reply;
    reply.userId = 21;
    reply.token = "tok-1";
    reply.removalSuccess = false;
    EXPECT_TRUE(game->ProcessNetMessage(reply));
    EXPECT_TRUE(ann->pushTokenUploaded) << "a failed removal changes nothing";
    reply.removalSuccess = true;
    game->ProcessNetMessage(reply);
    EXPECT_FALSE(ann->pushTokenUploaded);
    EXPECT_STREQ("tok-1", store->pushToken.c_str()) << "another profile is left";

    // The last profile's removal forgets the device's token.
    store->RemoveProfile("Bea");
    // The earlier success cleared the flag. It is set again so that the same reply has something
    // to clear.
    ann->pushTokenUploaded = true;
    game->ProcessNetMessage(reply);
    EXPECT_TRUE(store->pushToken.isEmpty());
    EXPECT_EQ(0, store->pushTokenTime);
    EXPECT_TRUE(store->pushTokenLanguage.isEmpty());
}

} // namespace
