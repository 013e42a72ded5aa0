// The online account record: its two tree forms, the login reply, display
// names; and the public status of a login.
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "LoginFixture.h"

#include <gtest/gtest.h>

using Brask::LoginServer;
using Brask::NetClient;
using Brask::NetClientStatus;
using Brask::OnlineAccount;
using Brask::String;

namespace {

class OnlineAccounts : public logintest::LoginTest {};

// Gives null when the text does not parse or its root is not a map. The returned pointer takes its
// own reference to the mapping, which therefore outlives the local `tree`.
Brask::Ptr<Brask::ConfigMapping> json(const char* text) {
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(text);
    return tree && tree->IsMap() ? Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping()) : nullptr;
}

} // namespace

TEST_F(OnlineAccounts, ANewAccountHasTheDocumentedDefaults) {
    OnlineAccount a;
    EXPECT_EQ(a.gender, Brask::GENDER_UNKNOWN);
    EXPECT_EQ(a.rank, 1);
    EXPECT_FLOAT_EQ(a.topPercents, 100.0f);
    // The message tests below fall back on this colour and on the offline state: both remain when
    // a key is absent or its value is refused.
    EXPECT_EQ(a.color, Brask::COLOR_GREEN);
    EXPECT_EQ(a.onlineState, Brask::BraskOnlineState::OFFLINE);
    EXPECT_FALSE(a.IsCreated());
    EXPECT_TRUE(a.Is("OnlineAccount"));
    EXPECT_FALSE(a.Is("Account"));
}

TEST_F(OnlineAccounts, MessageFormReadsLaterKeysOverEarlierOnes) {
    // What counts is the order in which the account reads the keys, not their order in the text:
    // "online_state" wins over "onlineStatus" although it is written first. State 3 is the offline
    // default. 268435459 is 2^28 + 3, which would pass for colour 3 if it were cut down to a byte
    // before the range check.
    struct Case {
        const char* data;
        int color;
        int state;
    } cases[] = {
        {R"({"color":"blue"})", Brask::COLOR_BLUE, 3},
        {R"({"color":5})", 5, 3},
        {R"({"color":"blue","favoriteColor":7})", 7, 3},
        // Numbers that name no colour, as a hostile message may send them, keep it.
        {R"({"color":254})", Brask::COLOR_GREEN, 3},
        {R"({"color":-4})", Brask::COLOR_GREEN, 3},
        {R"({"color":"blue","favoriteColor":268435459})", Brask::COLOR_BLUE, 3},
        {R"({"online_state":"IN_GAME","onlineStatus":1})", Brask::COLOR_GREEN, 2},
        {R"({"onlineStatus":1})", Brask::COLOR_GREEN, 1},
    };
    for (const auto& c : cases) {
        OnlineAccount a(json(c.data).get());
        EXPECT_EQ(a.color, c.color) << c.data;
        EXPECT_EQ(a.onlineState, c.state) << c.data;
    }
    // Competing keys again: "gender" overrides "sex", and "sessionID" overrides
    // "online_sessionid". The server is given by its legacy name, "test" for index 2, and the
    // login time does not fit into 32 bits.
    OnlineAccount full(json(R"({"userID":5,"server":"test","login":"bob","sex":"FEMALE","gender":0,
        "sessionID":3,"online_sessionid":4,"gameID":8,"lastLoginTime":12345678901})").get());
    EXPECT_EQ(full.userId, 5);
    EXPECT_EQ(full.loginServerIndex, 2);
    EXPECT_EQ(full.gender, Brask::GENDER_MALE);
    EXPECT_EQ(full.sessionId, 3);
    EXPECT_EQ(full.gameId, 8);
    EXPECT_EQ(full.lastLoginTime, 12345678901LL);
    // Writes the message form and reads it back into a fresh account. The temporary mapping lives
    // until the constructor returns, so the raw pointer is valid for that long.
    OnlineAccount back(full.CreateDataConfig(0).get());
    EXPECT_STREQ(back.login.c_str(), "bob");
    EXPECT_EQ(back.loginServerIndex, 2);
    EXPECT_EQ(back.gameId, 8);
    EXPECT_EQ(back.lastLoginTime, 12345678901LL);
}

TEST_F(OnlineAccounts, AServerNamedByAnotherUserIsOnlyLookedUp) {
    writeHost("ram/custom_login_servers.txt", "0\nhttps://known.example/x");
    OnlineAccount a;
    a.loginServerIndex = 1;
    // An unknown URL must change nothing: not the account's index, not the list (six built-in
    // servers plus the known one) and not the file. Otherwise a message from outside could plant a
    // server.
    a.UpdateWith(json(R"({"loginServerUrl":"https://evil.example/x"})").get());
    EXPECT_EQ(a.loginServerIndex, 1);
    EXPECT_EQ(LoginServer::GetAvailableLoginServerCount(), 7);
    EXPECT_EQ(readHost("ram/custom_login_servers.txt"), "0\nhttps://known.example/x");
    // A URL that is already listed resolves to its index, here the first custom one.
    a.UpdateWith(json(R"({"loginServerUrl":"https://known.example/x"})").get());
    EXPECT_EQ(a.loginServerIndex, 6);
}

TEST_F(OnlineAccounts, StoredFormRoundTripsAndReadsTheOldForm) {
    OnlineAccount a;
    a.loginServerIndex = 3;
    a.login = "anna";
    a.hashedPassword = "h1";
    a.hashedPassword2 = "h2";
    a.clientToken = "tok";
    a.SetExtServiceAccount(OnlineAccount::STEAM, "s1", "Steamy");
    // An account of an unknown service is kept as well; its name is the empty string, which is the
    // key looked up below.
    a.SetExtServiceAccount(OnlineAccount::UNKNOWN_SERVICE, "u", "U");
    a.gameId = 9;
    Brask::Ptr<Brask::ConfigMapping> stored = a.CreateDataConfig2();
    // The first password hash is stored, under "password". The second hash and the client token
    // are left out although both are set, so they do not survive a reload.
    EXPECT_TRUE(stored->HasKey("password"));
    EXPECT_FALSE(stored->HasKey("token_client"));
    EXPECT_FALSE(stored->HasKey("password2"));
    EXPECT_TRUE(stored->HasMap("ext_accounts"));
    EXPECT_TRUE(stored->GetValueAsMap("ext_accounts").get("", 0) != nullptr);
    OnlineAccount b;
    b.UpdateWith2(stored.get());
    EXPECT_STREQ(b.hashedPassword.c_str(), "h1");
    EXPECT_TRUE(b.clientToken.isEmpty());
    EXPECT_STREQ(b.GetExtServiceDisplay(OnlineAccount::STEAM).c_str(), "Steamy");
    EXPECT_EQ(b.gameId, 9);
    // `a` was not marked as local; reading the stored form sets this.
    EXPECT_TRUE(b.localPlayer);

    OnlineAccount old;
    // The old form holds the server as a number. Fields it lacks are read as 0 and do not keep the
    // defaults of a new account, so `topPercents` becomes 0 instead of 100 and `rank` 0 instead of
    // 1.
    old.UpdateWith2(json(R"({"loginServerIndex":2,"login":"x","avatar":"a","user_id":4,"terms_agreement":0})").get());
    EXPECT_EQ(old.loginServerIndex, 2);
    EXPECT_EQ(old.userId, 4);
    EXPECT_EQ(old.termsAgreement, 0);
    EXPECT_FLOAT_EQ(old.topPercents, 0.0f);
    EXPECT_EQ(old.rank, 0);

    // A stored form without "user_id" reads user 0.
    OnlineAccount bare;
    bare.UpdateWith2(json(R"({"login":"x","avatar":"a"})").get());
    EXPECT_EQ(bare.userId, 0);
    // User 0 counts as a created account, whereas the -1 of a new one does not.
    EXPECT_TRUE(bare.IsCreated());
}

TEST_F(OnlineAccounts, LoginRepliesUpdateOnlyOnSuccessOrPrivacyPolicy) {
    LoginServer::LoginResult r;
    r.userId = 12;
    r.login = "anna";
    r.clientToken = "newtok";
    r.loginServerIndex = 6;
    r.sex = "female";
    r.color = Brask::COLOR_RED;
    // Expected account after each reply. Wrong credentials leave all of it alone, the privacy
    // policy status takes over the user id but neither token nor server, and success takes over
    // everything and updates the leaderboard once.
    struct Case {
        LoginServer::ResponseStatus status;
        int userId;
        const char* token;
        int serverIndex;
        int leaderboard;
    } cases[] = {
        {LoginServer::STATUS_WRONG_CREDENTIALS, -1, "old", 1, 0},
        {LoginServer::STATUS_PRIVACY_POLICY, 12, "old", 1, 0},
        {LoginServer::STATUS_SUCCESS, 12, "newtok", 6, 1},
    };
    for (const auto& c : cases) {
        OnlineAccount a;
        a.clientToken = "old";
        a.loginServerIndex = 1;
        a.hashedPassword = "h";
        game.leaderboardUpdates = 0;
        // The same filled reply serves all rows, so the differences come from the status alone.
        r.status = c.status;
        a.UpdateWithLoginResponse(r);
        EXPECT_EQ(a.userId, c.userId) << (int)c.status;
        EXPECT_STREQ(a.clientToken.c_str(), c.token);
        EXPECT_EQ(a.loginServerIndex, c.serverIndex);
        // Success replaces the password hash by the new client token; after any other status here
        // the hash has to remain for the next try.
        EXPECT_EQ(a.hashedPassword.isEmpty(), c.status == LoginServer::STATUS_SUCCESS);
        EXPECT_EQ(game.leaderboardUpdates, c.leaderboard) << (int)c.status;
    }
}

TEST_F(OnlineAccounts, DisplayNamesOfServiceAccounts) {
    // A login of number signs and an underscore stands for a service account: that prefix is
    // replaced by the argument, so "###_abc" with "x" reads "xabc". A GPG display name takes
    // precedence, even when GOG was set first, while a Steam name is not used. An ordinary login
    // is shown as it is, whatever services are attached.
    struct Case {
        const char* login;
        std::vector<std::pair<OnlineAccount::ExtServices, const char*>> services;
        const char* name;
    } cases[] = {
        {"###_abc", {}, "xabc"},
        {"###_abc", {{OnlineAccount::STEAM, "Steamy"}}, "xabc"},
        {"###_abc", {{OnlineAccount::GOG, "Goggy"}, {OnlineAccount::GPG, "Ann"}}, "Ann"},
        {"######_abc", {}, "xabc"},
        {"###_äbc", {}, "xäbc"},
        {"abc", {{OnlineAccount::GOG, "Goggy"}, {OnlineAccount::GPG, "Ann"}}, "abc"},
    };
    for (const auto& c : cases) {
        OnlineAccount a;
        a.login = c.login;
        for (const auto& [service, display] : c.services)
            a.SetExtServiceAccount(service, "id", display);
        EXPECT_STREQ(a.GetDisplayName("x").c_str(), c.name) << c.login;
    }
    // 5 lies outside the known services and gives an empty name rather than a read past a table.
    EXPECT_TRUE(OnlineAccount::GetStringFromService((OnlineAccount::ExtServices)5).isEmpty());
    EXPECT_EQ(OnlineAccount::GetServiceFromString("Steam"), OnlineAccount::UNKNOWN_SERVICE);
}

TEST_F(OnlineAccounts, CopiesMovesAndSwapsCarryEveryFieldButTheCount) {
    Brask::Ptr<OnlineAccount> a(new OnlineAccount());
    a->login = "anna";
    a->SetExtServiceAccount(OnlineAccount::GOG, "g", "G");
    a->SetCustomData(new Brask::ConfigMapping());
    a->localPlayer = true;
    OnlineAccount copy(*a);
    EXPECT_STREQ(copy.login.c_str(), "anna");
    // The copy shares the custom data object; it is not cloned.
    EXPECT_EQ(copy.GetCustomData(), a->GetCustomData());
    EXPECT_TRUE(copy.localPlayer);
    Brask::Ptr<OnlineAccount> b(new OnlineAccount());
    // A second holder gives `b` a count of two while `a` has one. If Swap exchanged the counts
    // along with the fields, one object would be released too early and the other not at all.
    Brask::Ptr<OnlineAccount> keep = b;
    OnlineAccount::Swap(*a, *b);
    EXPECT_STREQ(b->login.c_str(), "anna");
    EXPECT_TRUE(a->login.isEmpty());
    // Moving takes the fields out of `b` but leaves a valid, empty account, which its two holders
    // still own.
    OnlineAccount moved(std::move(*b));
    EXPECT_STREQ(moved.GetExtServiceDisplay(OnlineAccount::GOG).c_str(), "G");
    EXPECT_TRUE(b->login.isEmpty());
}

TEST(NetClientStatuses, FailedLoginsReadAsPublicStates) {
    // Rows without a fifth value expect no cause. For failed transfers the text decides: an empty
    // one gets a standard message, a network error is the client's fault, and a certificate or
    // connection failure is the server's and also sets a cause. The last row is a status value
    // without a public state of its own, which reads as inactive.
    struct Case {
        LoginServer::ResponseStatus status;
        const char* error;
        NetClientStatus::State state;
        const char* text;
        NetClientStatus::Cause cause = NetClientStatus::CAUSE_NONE;
    } cases[] = {
        {LoginServer::STATUS_NONE, "", NetClientStatus::FAILED_CLIENT_ERROR, "No login server response"},
        {LoginServer::STATUS_UPDATE_REQUIRED, "", NetClientStatus::FAILED_UPDATE_REQUIRED, ""},
        {LoginServer::STATUS_WRONG_PASSWORD, "", NetClientStatus::FAILED_WRONG_CREDENTIALS, "Wrong password"},
        {LoginServer::STATUS_BANNED, "", NetClientStatus::FAILED_BANNED, ""},
        {LoginServer::STATUS_OVERLOADED, "", NetClientStatus::FAILED_CONNECTION_REFUSED, "Server is overloaded"},
        {LoginServer::STATUS_TRANSFER_FAILED, "", NetClientStatus::FAILED_SERVER_ERROR, "Likely transient server error"},
        {LoginServer::STATUS_TRANSFER_FAILED, "[[[NetworkError]]] down", NetClientStatus::FAILED_CLIENT_ERROR,
         "[[[NetworkError]]] down"},
        {LoginServer::STATUS_TRANSFER_FAILED, "[[[UnknownError]]] certificate verify failed",
         NetClientStatus::FAILED_SERVER_ERROR, "[[[UnknownError]]] certificate verify failed",
         NetClientStatus::CAUSE_CERTIFICATE_UNTRUSTED},
        {LoginServer::STATUS_TRANSFER_FAILED, "[[[ServerError]]] error trying to connect: connection refused",
         NetClientStatus::FAILED_SERVER_ERROR, "[[[ServerError]]] error trying to connect: connection refused",
         NetClientStatus::CAUSE_SERVER_UNREACHABLE},
        {LoginServer::STATUS_LOGIN_TAKEN, "", NetClientStatus::FAILED_SERVER_ERROR,
         "Valid but unexpected login server response"},
        {LoginServer::STATUS_UNKNOWN, "", NetClientStatus::FAILED_SERVER_ERROR,
         "Login server is returning unknown errors"},
        {(LoginServer::ResponseStatus)24, "", NetClientStatus::INACTIVE, ""},
    };
    for (const auto& c : cases) {
        NetClientStatus s = NetClient::AnalyzeLoginStatus(c.status, c.error);
        EXPECT_EQ(s, NetClientStatus(c.state, c.text, 0, c.cause)) << (int)c.status << " gave " << NetClientStatus::ToString(s.state);
        // Needs its own check, because the comparison above ignores the cause.
        EXPECT_EQ(s.cause, c.cause) << (int)c.status;
    }
    EXPECT_STREQ(NetClientStatus::ToString(NetClientStatus::FAILED_SERVER_ERROR), "FAILED_SERVER_ERROR");
    // A value outside the known states gives a placeholder instead of a null pointer, so it can be
    // printed.
    EXPECT_STREQ(NetClientStatus::ToString((NetClientStatus::State)18), "?");
    NetClientStatus a(NetClientStatus::CONNECTING_SERVER_OVERLOADED, "", 10000);
    // The tolerance is exclusive: a difference of 999 ms passes with 1000, the 1000 ms of the next
    // line does not. Plain equality wants the same time to the millisecond.
    EXPECT_TRUE(a.FuzzyEquals(NetClientStatus(a.state, "", 10999), 1000));
    EXPECT_FALSE(a.FuzzyEquals(NetClientStatus(a.state, "", 11000), 1000));
    EXPECT_NE(a, NetClientStatus(a.state, "", 10001));
    // The cause is the client's own note: state, message and time decide.
    const NetClientStatus down(a.state, "", 10000, NetClientStatus::CAUSE_SERVER_UNREACHABLE);
    EXPECT_EQ(a, down);
    EXPECT_TRUE(a.FuzzyEquals(down, 1000));
    // A handle without a request reads like an attempt in flight, not like a failure.
    EXPECT_EQ(NetClient::AnalyzeLoginProgress(LoginServer::LoginRequest()),
              NetClientStatus(NetClientStatus::CONNECTING, "Login server"));
}
