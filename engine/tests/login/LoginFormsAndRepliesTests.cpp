// The forms posted to the account server and the reading of its replies.
#include "BraskOnlineAccount.h"
#include "LoginFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Brask::LoginServer;
using Brask::OnlineAccount;
using Brask::String;

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

Fields fieldsOf(const LoginServer::LoginRequest& request) {
    Fields out;
    for (const auto& [name, value] : request.GetFormFields())
        out.emplace_back(name, value.c_str());
    return out;
}

std::vector<std::string> namesOf(const Fields& fields) {
    std::vector<std::string> names;
    for (const auto& f : fields)
        names.push_back(f.first);
    return names;
}

std::string valueOf(const Fields& fields, const std::string& name) {
    for (const auto& f : fields)
        if (f.first == name)
            return f.second;
    return "<absent>";
}

const std::string kToken(256, 'T');

LoginServer::LoginResult read(int status, const std::string& body) {
    return LoginServer::ReadReply(status, body.data(), body.size(), "", "anna", 2);
}

class LoginForms : public logintest::LoginTest {};
class LoginReplies : public logintest::LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        while (LoginServer::HasPendingAnnouncement())
            LoginServer::PopPendingAnnouncement();
    }
};

} // namespace

TEST_F(LoginForms, LoginFormCarriesTheCommonFieldsThenOneCredential) {
    OnlineAccount account;
    account.login = "anna";
    account.loginServerIndex = 0;
    account.hashedPassword = "h1";
    account.hashedPassword2 = "h1";
    LoginServer::CommonRequestData common = LoginServer::CreateCommonRequestData(&account);
    LoginServer::LoginRequest request = LoginServer::RequestLogin(common, LoginServer::CreateAuthData(&account), 60);
    Fields fields = fieldsOf(request);
    EXPECT_EQ(namesOf(fields), (std::vector<std::string>{"action", "gameid", "clientversion", "client_api_version",
                                                         "customdata", "login", "password"}));
    EXPECT_EQ(valueOf(fields, "action"), "login");
    EXPECT_EQ(valueOf(fields, "gameid"), "2");
    EXPECT_EQ(valueOf(fields, "clientversion"), "4002");
    EXPECT_EQ(valueOf(fields, "client_api_version"), "253");
    EXPECT_NE(valueOf(fields, "customdata").find("\"HWID\""), std::string::npos);
    EXPECT_EQ(valueOf(fields, "password"), "h1");
    EXPECT_EQ(request.GetProgress(), LoginServer::PROGRESS_DELAYED);
}

TEST_F(LoginForms, CredentialsFollowTheirOrderOfPreference) {
    struct Case {
        const char* what;
        Brask::QORApp app;
        LoginServer::AuthData auth;
        Fields credential; // the fields after "login"
    } cases[] = {
        {"plain password", Brask::QOR_APP_2, {"anna", "secret", "h1", "", "g", "t"},
         {{"password", "5ebe2294ecd0e0f08eab7690d2a6ee69"}}},
        {"plain password, application 1", Brask::QOR_APP_1, {"anna", "secret", "", "", "", ""},
         {{"password", "5ebe2294ecd0e0f08eab7690d2a6ee69"}, {"password2", String("Secret").GetMD5().c_str()}}},
        {"password without a letter first, application 1", Brask::QOR_APP_1, {"anna", "1x", "", "", "", ""},
         {{"password", String("1x").GetMD5().c_str()}}},
        {"two stored digests", Brask::QOR_APP_2, {"anna", "", "h1", "h2", "g", "t"}, {{"password", "h1"}, {"password2", "h2"}}},
        {"Google Play Games", Brask::QOR_APP_2, {"anna", "", "", "", "g", "t"}, {{"google_play_games_user_id", "g"}}},
        {"client token", Brask::QOR_APP_2, {"anna", "", "", "", "", "t"}, {{"token_client", "t"}}},
        {"nothing", Brask::QOR_APP_2, {"anna", "", "", "", "", ""}, {}},
    };
    for (const auto& c : cases) {
        game.appId = c.app;
        LoginServer::CommonRequestData common = LoginServer::CreateCommonRequestData(nullptr);
        Fields fields = fieldsOf(LoginServer::RequestLogin(common, c.auth, 60));
        ASSERT_GE(fields.size(), 6u) << c.what;
        EXPECT_EQ(fields[5], (std::pair<std::string, std::string>("login", "anna"))) << c.what;
        EXPECT_EQ(Fields(fields.begin() + 6, fields.end()), c.credential) << c.what;
    }
}

TEST_F(LoginForms, AccountDataPicksOneCredentialAndAValidServer) {
    OnlineAccount account;
    account.login = "anna";
    account.hashedPassword = "h1";
    account.hashedPassword2 = "h1";
    account.clientToken = "tok";
    account.loginServerIndex = 42;
    account.termsAgreement = 0;
    account.gameId = 7;
    LoginServer::AuthData auth = LoginServer::CreateAuthData(&account);
    EXPECT_STREQ(auth.clientToken.c_str(), "tok");
    EXPECT_TRUE(auth.hashedPassword.isEmpty() && auth.password.isEmpty() && auth.hashedPassword2.isEmpty());
    LoginServer::CommonRequestData common = LoginServer::CreateCommonRequestData(&account);
    EXPECT_TRUE(common.privacyPolicyAgreed);
    EXPECT_EQ(common.gameId, 7);
    EXPECT_EQ(common.loginServerIndex, 0);
    EXPECT_EQ(account.loginServerIndex, 0);
    ASSERT_FALSE(logintest::consoleLines().empty());
    EXPECT_EQ(logintest::consoleLines().back(),
              "E LoginServer: Account anna specifies invalid login server (42), resetting to production");
}

TEST_F(LoginForms, OtherRequestsSendTheirTableOfFields) {
    LoginServer::CommonRequestData common = LoginServer::CreateCommonRequestData(nullptr);
    common.privacyPolicyAgreed = true;
    const std::string md5pw = String("pw").GetMD5().c_str();
    const std::string md5empty = String("").GetMD5().c_str();
    struct Case {
        const char* what;
        LoginServer::LoginRequest request;
        Fields after; // the fields after "ppagreed"
    };
    Case cases[] = {
        {"create without a password or Google user",
         LoginServer::RequestCreateAccount(common, "anna", "", "", "Ann", "a@x", Brask::COLOR_BLUE, "female", "av1"),
         {{"login", "anna"}, {"email", "a@x"}, {"color", "blue"}, {"sex", "female"}, {"avatar", "av1"}}},
        {"create with both",
         LoginServer::RequestCreateAccount(common, "anna", "pw", "g1", "Ann", "a@x", Brask::COLOR_RED, "male", "av1"),
         {{"login", "anna"}, {"password", md5pw}, {"email", "a@x"}, {"color", "red"}, {"sex", "male"},
          {"avatar", "av1"}, {"google_play_games_user_id", "g1"}, {"display", "Ann"}}},
        {"secure, same login, empty password",
         LoginServer::RequestSecureAccount(common, "anna", "t", "anna", "", "a@x"),
         {{"login", "anna"}, {"newpassword", md5empty}, {"email", "a@x"}, {"token_client", "t"}}},
        {"secure, new login", LoginServer::RequestSecureAccount(common, "anna", "t", "bob", "pw", "a@x"),
         {{"login", "anna"}, {"newlogin", "bob"}, {"newpassword", md5pw}, {"email", "a@x"}, {"token_client", "t"}}},
        {"announcements", LoginServer::RequestAnnouncementsHistory(common, "anna", "t"),
         {{"login", "anna"}, {"token_client", "t"}}},
        {"check_merge", LoginServer::RequestMergeCheck(common, "anna", "t", "old", "pw"),
         {{"login", "anna"}, {"old_qor_login", "old"}, {"old_qor_password", md5pw}, {"token_client", "t"}}},
        {"merge", LoginServer::RequestMergeToAccount(common, "anna", "pw", "tmp", "tt"),
         {{"login", "anna"}, {"tmp_login", "tmp"}, {"password", md5pw}, {"tmp_token_client", "tt"}}},
        {"accounts", LoginServer::RequestGetAccounts(common, "g1"), {{"google_play_games_user_id", "g1"}}},
    };
    for (const auto& c : cases) {
        Fields fields = fieldsOf(c.request);
        ASSERT_GE(fields.size(), 6u) << c.what;
        EXPECT_EQ(fields[5], (std::pair<std::string, std::string>("ppagreed", "1"))) << c.what;
        EXPECT_EQ(Fields(fields.begin() + 6, fields.end()), c.after) << c.what;
    }
}

TEST_F(LoginForms, ARequestWithoutAServerAddressFailsAtOnce) {
    // The shipped configuration names no account host.
    LoginServer::LoginRequest request =
        LoginServer::RequestGetAccounts(LoginServer::CreateCommonRequestData(nullptr), "g1");
    EXPECT_EQ(request.GetProgress(), LoginServer::PROGRESS_FINISHED);
    EXPECT_EQ(request.GetResult().status, LoginServer::STATUS_TRANSFER_FAILED);
    EXPECT_STREQ(request.GetResult().errorText.c_str(), "invalid account server address");
}

TEST_F(LoginReplies, SuccessRepliesNeedATokenAndAnEndpoint) {
    struct Case {
        std::string body;
        int status;
        std::vector<std::string> endpoints;
    } cases[] = {
        {kToken, LoginServer::STATUS_INVALID_RESPONSE, {}},
        {kToken.substr(1) + "{\"endpoint\":\"wss://e\"}", LoginServer::STATUS_INVALID_RESPONSE, {}},
        {kToken + "{\"endpoints\":[5,\"wss://a\"]}", LoginServer::STATUS_SUCCESS, {"wss://a"}},
        {kToken + "{\"endpoints\":[5]}", LoginServer::STATUS_INVALID_RESPONSE, {}},
        {kToken + "{\"endpoints\":\"x\",\"endpoint\":\"wss://b\"}", LoginServer::STATUS_SUCCESS, {"wss://b"}},
        {kToken + "{\"endpoints\":[\"wss://a\",\"wss://c\"]}", LoginServer::STATUS_SUCCESS, {"wss://a", "wss://c"}},
        {kToken + "not json", LoginServer::STATUS_INVALID_RESPONSE, {}},
    };
    for (const auto& c : cases) {
        LoginServer::LoginResult r = read(200, c.body);
        EXPECT_EQ(r.status, c.status) << c.body.substr(256);
        std::vector<std::string> endpoints;
        for (const auto& e : r.connectionParams.endpoints)
            endpoints.push_back(e.c_str());
        EXPECT_EQ(endpoints, c.endpoints) << c.body.substr(256);
        EXPECT_EQ(r.connectionParams.token.getLength(), c.status == LoginServer::STATUS_SUCCESS ? 256 : 0);
    }
}

TEST_F(LoginReplies, SuccessFillsTheAccountAndConnection) {
    LoginServer::LoginResult r =
        read(200, kToken + R"({"endpoints":["wss://a"],"server_version":9,"db_version":3,"client_changed":true,
        "token_client":"tc","last_ack_msg":70000,"userid":12,"login":"anna","avatar":"av","email":"a@x",
        "sex":"female","color":"Blue","rank":4,"rank_score":40,"score_to_next_rank":5,"score_to_prev_rank":6,
        "top_percents":2.5,"custom_data":"{\"k\":1}","ext_accounts":{"steam":{"account":"s","display":"S"}}})");
    ASSERT_EQ(r.status, LoginServer::STATUS_SUCCESS);
    EXPECT_EQ(r.connectionParams.token, String(kToken.c_str()));
    EXPECT_EQ(r.connectionParams.lastAckMsg, 4464);
    EXPECT_EQ(r.connectionParams.serverVersion, 9);
    EXPECT_EQ(r.connectionParams.dbVersion, 3);
    EXPECT_TRUE(r.connectionParams.clientChanged);
    EXPECT_STREQ(r.clientToken.c_str(), "tc");
    EXPECT_EQ(r.userId, 12);
    EXPECT_STREQ(r.login.c_str(), "anna");
    EXPECT_EQ(r.color, Brask::COLOR_BLUE);
    EXPECT_EQ(r.rankScore, 40);
    EXPECT_FLOAT_EQ(r.topPercents, 2.5f);
    ASSERT_TRUE(r.customData);
    EXPECT_EQ(r.customData->GetValueAsInt("k", 0), 1);
    ASSERT_TRUE(r.extAccounts && r.extAccounts->IsMap());
}

TEST_F(LoginReplies, StatusesMapByTheirHttpStatus) {
    struct Case {
        int http;
        std::string body;
        int status;
    } cases[] = {
        {-1, "", LoginServer::STATUS_TRANSFER_FAILED}, {0, "", LoginServer::STATUS_TRANSFER_FAILED},
        {201, "[]", LoginServer::STATUS_ACCOUNTS},     {202, "", LoginServer::STATUS_ANNOUNCEMENTS},
        {203, "[3,0,4]", LoginServer::STATUS_NUMBERS}, {204, "", LoginServer::STATUS_UNKNOWN},
        {300, "", LoginServer::STATUS_UPDATE_REQUIRED}, {400, "", LoginServer::STATUS_WRONG_CREDENTIALS},
        {401, "", LoginServer::STATUS_WRONG_PASSWORD}, {402, "", LoginServer::STATUS_INVALID_RESPONSE},
        {403, "", LoginServer::STATUS_UNKNOWN},        {404, "", LoginServer::STATUS_INVALID_TOKEN},
        {406, "", LoginServer::STATUS_EMAIL_TAKEN},    {407, "", LoginServer::STATUS_NO_SERVER},
        {408, "", LoginServer::STATUS_BANNED},         {413, "", LoginServer::STATUS_TOO_MANY_LOGINS},
        {429, "", LoginServer::STATUS_OVERLOADED},     {430, "", LoginServer::STATUS_UNKNOWN},
        {503, "", LoginServer::STATUS_SERVER_ERROR},   {600, "", LoginServer::STATUS_UNKNOWN},
        {102, "", LoginServer::STATUS_UNKNOWN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.http, c.body).status, c.status) << c.http;
    EXPECT_EQ(read(203, "[3,0,4]").numbers, (std::vector<int32_t>{3, 4}));
}

TEST_F(LoginReplies, PrivacyPolicyAndTakenLoginRepliesCarryTheirData) {
    LoginServer::LoginResult policy = read(402, R"({"login":"anna","userid":12})");
    EXPECT_EQ(policy.status, LoginServer::STATUS_PRIVACY_POLICY);
    EXPECT_STREQ(policy.login.c_str(), "anna");
    EXPECT_EQ(policy.userId, 12);

    LoginServer::LoginResult taken = read(405, R"({"alternatives":["a","","b"]})");
    EXPECT_EQ(taken.status, LoginServer::STATUS_LOGIN_TAKEN);
    ASSERT_EQ(taken.alternatives.size(), 2u);
    EXPECT_STREQ(taken.alternatives[0].c_str(), "a");
    EXPECT_STREQ(taken.alternatives[1].c_str(), "b");
    EXPECT_TRUE(read(405, "").alternatives.empty());

    LoginServer::LoginResult failed = LoginServer::ReadReply(-1, nullptr, 0, "[[[NetworkError]]] x", "", 2);
    EXPECT_STREQ(failed.errorText.c_str(), "[[[NetworkError]]] x");
}

TEST_F(LoginReplies, AnnouncementsAreQueuedWhateverTheStatus) {
    EXPECT_EQ(read(408, R"({"announcements":["one","two"],"announcement_extra":[{"date":5}]})").status,
              LoginServer::STATUS_BANNED);
    read(400, R"({"announcements":{"k":"three"}})");
    struct Expected {
        const char* text;
        int64_t date;
    } expected[] = {{"one", 5}, {"two", 0}, {"three", 0}};
    for (const auto& e : expected) {
        ASSERT_TRUE(LoginServer::HasPendingAnnouncement()) << e.text;
        LoginServer::PendingAnnouncement a = LoginServer::PopPendingAnnouncement();
        EXPECT_STREQ(a.text.c_str(), e.text);
        EXPECT_EQ(a.date, e.date) << e.text;
        EXPECT_STREQ(a.login.c_str(), "anna");
        EXPECT_EQ(a.gameId, 2);
    }
    EXPECT_EQ(LoginServer::PopPendingAnnouncement().gameId, -1);
    EXPECT_EQ(LoginServer::PeekPendingAnnouncement().gameId, -1);

    LoginServer::LoginResult history =
        read(202, R"([{"text":"t","date":1,"expire_date":2,"ban_type":3},{"text":""},7])");
    ASSERT_EQ(history.announcements.size(), 1u);
    EXPECT_EQ(history.announcements[0].banType, 3);
    LoginServer::LoginResult accounts = read(201, R"([{"login":"a","secured":true},{"login":""}])");
    ASSERT_EQ(accounts.accounts.size(), 1u);
    EXPECT_TRUE(accounts.accounts[0].secured);
}

TEST_F(LoginReplies, RefusedRepliesSayWhichPartWasWrongWithoutTheToken) {
    const std::string token = "SECRET" + std::string(250, 's');
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    struct Case {
        int http;
        std::string body;
        int status;
        const char* line; // part of the one error line
    } cases[] = {
        {200, token.substr(0, 100), LoginServer::STATUS_INVALID_RESPONSE, "100 bytes, shorter than the 256-byte token"},
        {200, token + deep, LoginServer::STATUS_INVALID_RESPONSE, "are not JSON or nest too deep"},
        {200, token + "[\"wss://a\"]", LoginServer::STATUS_INVALID_RESPONSE, "the JSON after the token is not an object"},
        {200, token + "{\"endpoints\":5}", LoginServer::STATUS_INVALID_RESPONSE,
         "\"endpoints\" is not a list and \"endpoint\" is not text"},
        {200, token + "{\"endpoints\":[5,true]}", LoginServer::STATUS_INVALID_RESPONSE,
         "\"endpoints\" holds no text among its 2 entries"},
        {200, token + "{\"userid\":1}", LoginServer::STATUS_INVALID_RESPONSE, "no \"endpoints\" or \"endpoint\""},
        {402, "", LoginServer::STATUS_INVALID_RESPONSE, "a privacy policy reply without a JSON object"},
        {200, token + "{\"endpoint\":\"wss://a\",\"last_ack_msg\":\"soon\"}", LoginServer::STATUS_SUCCESS,
         "\"last_ack_msg\" is not a number, ignored"},
    };
    for (const Case& c : cases) {
        logintest::consoleLines().clear();
        EXPECT_EQ(read(c.http, c.body).status, c.status) << c.line;
        bool said = false;
        for (const std::string& line : logintest::consoleLines()) {
            said = said || (line.rfind("E LoginServer: ", 0) == 0 && line.find(c.line) != std::string::npos);
            EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
        }
        EXPECT_TRUE(said) << c.line;
    }
}
