// The account endpoint: creating and logging in, the refusals, the scripted
// replies, and tokens that open the game endpoint.
#include "BraskConfig.h"
#include "BraskString.h"
#include "BraskUtils.h"
#include "TestServerClient.h"
#include "TestServerWire.h"

#include <gtest/gtest.h>

namespace {

using namespace TestServerWire;

// Exercises the account endpoint of the shared test server over HTTPS, from creating an account to
// opening the game endpoint with the token a login returns. Tests script accounts through control
// commands, post a login or create form, and judge the status, token and JSON document that
// postAccount splits out of the answer. The server outlives a single test, so logins come from
// UniqueUser and leave no state behind for other tests. Within a test the order matters, since
// accounts, kept acceptances, login counts and scripted replies carry over from one post to the
// next.
struct AccountReply {
    int status = 0;
    std::string token;         // the first 256 bytes of a 200
    // Stays null when the text does not parse, so text() checks it before looking anything up.
    Brask::Ptr<Brask::Config> document;
};

// Posts a URL-encoded form and splits the answer. A 200 carries a 256-character token with the
// JSON directly behind it; other statuses carry the body alone. A 300-byte body with status 200,
// for instance, gives a 256-byte token and 44 bytes of JSON.
AccountReply postAccount(const std::string& form)
{
    TestServerClient::Reply reply = TestServerClient::detail::post(TestServerClient::Server(), "/vazoriviz.eva", form);
    AccountReply out;
    out.status = reply.status;
    std::string json = reply.body;
    // A 200 shorter than 256 bytes leaves the token empty and is parsed whole, which also keeps
    // substr(256) from throwing.
    if (reply.status == 200 && reply.body.size() >= 256) {
        out.token = reply.body.substr(0, 256);
        json = reply.body.substr(256);
    }
    // The size is passed because the document is whatever remains of the body after the token.
    out.document = Brask::Config::LoadFromJsonString(json.c_str(), int(json.size()));
    return out;
}

// Login forms send the MD5 of the password, while the add_user command takes the plain text. A
// user added with "pw" therefore logs in with digest("pw").
std::string digest(const char* password) { return Brask::String(password).GetMD5().c_str(); }

std::string text(const AccountReply& reply, const char* key)
{
    return reply.document && reply.document->IsMap() ? (*reply.document)[key].AsString().c_str() : "<none>";
}

class AccountEndpoint : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running. The server's own certificate
    // authority has to be registered before the first HTTPS or WebSocket connection, or its
    // certificate would not verify.
    void SetUp() override
    {
        ASSERT_TRUE(TestServerClient::Server().ok) << TestServerClient::Server().error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(TestServerClient::Server().caPem.c_str()), 0);
    }
};

} // namespace

// Walks one account through its life: created, logged in by password, used on the game endpoint,
// and logged in again by client token.
TEST_F(AccountEndpoint, ACreatedAccountLogsInAndItsTokenOpensTheGameEndpoint)
{
    const std::string anna = TestServerClient::UniqueUser("Anna");
    // The at sign is written as %40 because the form is URL-encoded.
    AccountReply created = postAccount("action=create&gameid=2&login=" + anna + "&password=" + digest("pw") +
                                       "&email=" + anna + "%40example.test&color=blue&sex=Female&avatar=a1&ppagreed=1");
    ASSERT_EQ(created.status, 200);
    EXPECT_EQ(created.token.size(), 256u);
    EXPECT_EQ(text(created, "login"), anna);

    AccountReply logged = postAccount("action=login&gameid=2&login=" + anna + "&password=" + digest("pw"));
    // Asserted rather than expected, as the lines below dereference the document and use the
    // token.
    ASSERT_EQ(logged.status, 200);
    ASSERT_EQ(logged.token.size(), 256u);
    // A login hands out a token of its own and does not repeat the one from the creation.
    EXPECT_NE(logged.token, created.token);
    const Brask::Config& doc = *logged.document;
    ASSERT_TRUE(doc.HasSeq("endpoints"));
    ASSERT_EQ(doc["endpoints"].GetSize(), 1);
    EXPECT_EQ(std::string(doc["endpoints"][0].AsString().c_str()), TestServerClient::Server().gameUrl);
    // The id links both answers to the same account, although their tokens differ.
    EXPECT_EQ(doc["userid"].AsInt(), (*created.document)["userid"].AsInt());
    EXPECT_EQ(doc["server_version"].AsInt(), TestServerClient::Server().protocol);
    // 65535 means that no message has been taken from this user yet; the game endpoint puts the
    // same value in its first frame.
    EXPECT_EQ(doc["last_ack_msg"].AsInt(), 65535);
    EXPECT_EQ(text(logged, "color"), "blue");

    // Opening succeeds only if the game endpoint accepts the token that the account endpoint
    // issued.
    GameClient client(TestServerClient::Server().GameUrl(logged.token));
    DecodedFrame frame;
    EXPECT_TRUE(client.open(frame));

    // The client token stands for the password from now on.
    AccountReply byToken =
        postAccount("action=login&login=" + anna + "&token_client=" + text(logged, "token_client"));
    EXPECT_EQ(byToken.status, 200);
}

// Checks which status answers which refusal, and that a taken login comes back with suggestions.
TEST_F(AccountEndpoint, RefusalsCarryTheirStatus)
{
    const std::string bob = TestServerClient::UniqueUser("bob");
    // The address as forms carry it; the control command below gets the same address unencoded.
    const std::string mail = bob + "%40example.test";
    ASSERT_EQ(TestServerClient::Control("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(bob) +
                                        ",\"password\":\"pw\",\"email\":" + TestServerClient::Quoted(bob + "@example.test") + "}")
                  .status,
              200);
    // The rows share one existing account. The third shows that a wrong password is forgiven when
    // password2 holds the right one. The fourth and fifth separate a taken login (405) from a free
    // login with a taken address (406).
    struct Case {
        std::string form;
        int status;
    } cases[] = {
        {"action=login&login=" + bob + "-unknown&password=" + digest("pw"), 400},
        {"action=login&login=" + bob + "&password=" + digest("wrong"), 401},
        {"action=login&login=" + bob + "&password=" + digest("wrong") + "&password2=" + digest("pw"), 200},
        {"action=create&login=" + bob + "&password=x", 405},
        {"action=create&login=" + bob + "-new&password=x&email=" + mail, 406},
        {"action=announcements&login=" + bob + "&token_client=x", 202},
        {"action=get_om_languages&login=" + bob, 203},
        {"action=accounts&google_play_games_user_id=nobody", 201},
    };
    for (const auto& c : cases)
        EXPECT_EQ(postAccount(c.form).status, c.status) << c.form;
    // Refused creations leave the account list as it was, so the same form can be posted again to
    // look at its document.
    AccountReply taken = postAccount("action=create&login=" + bob + "&password=x");
    ASSERT_TRUE(taken.document && taken.document->HasSeq("alternatives"));
    // Suggestions append a number to the wanted login, counting from 1.
    EXPECT_EQ(std::string((*taken.document)["alternatives"][0].AsString().c_str()), bob + "1");
    EXPECT_EQ(std::string((*taken.document)["alternatives"][1].AsString().c_str()), bob + "2");
}

// A scripted reply replaces the real answer for one login and is used up by counting.
TEST_F(AccountEndpoint, ScriptedRepliesComeTheGivenNumberOfTimes)
{
    const std::string carl = TestServerClient::UniqueUser("carl");
    TestServerClient::Control("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(carl) +
                              ",\"password\":\"pw\"}");
    // With "times" at 2, the first two posts get 503 and the third reaches the normal login, whose
    // password is right.
    ASSERT_EQ(TestServerClient::Control("{\"command\":\"script_account_reply\",\"login\":" +
                                        TestServerClient::Quoted(carl) + ",\"status\":503,\"body\":\"busy\",\"times\":2}")
                  .status,
              200);
    const std::string form = "action=login&login=" + carl + "&password=" + digest("pw");
    EXPECT_EQ(postAccount(form).status, 503);
    EXPECT_EQ(postAccount(form).status, 503);
    EXPECT_EQ(postAccount(form).status, 200);
}

// Both addresses must differ and the second must work too, with the same token.
TEST_F(AccountEndpoint, AUserMayBeGivenTwoDistinctEndpoints)
{
    const std::string dora = TestServerClient::UniqueUser("dora");
    TestServerClient::Control("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(dora) +
                              ",\"password\":\"pw\",\"two_endpoints\":true}");
    AccountReply logged = postAccount("action=login&login=" + dora + "&password=" + digest("pw"));
    ASSERT_EQ(logged.status, 200);
    const Brask::Config& endpoints = (*logged.document)["endpoints"];
    ASSERT_EQ(endpoints.GetSize(), 2);
    EXPECT_NE(std::string(endpoints[0].AsString().c_str()), std::string(endpoints[1].AsString().c_str()));
    // The address is put together by hand because the one under test comes from the reply.
    GameClient client(std::string(endpoints[1].AsString().c_str()) + "?token=" + logged.token);
    DecodedFrame frame;
    EXPECT_TRUE(client.open(frame));
}

TEST_F(AccountEndpoint, ScriptedAccountsAnswerTermsBansAndLoginLimits)
{
    const std::string eve = TestServerClient::UniqueUser("eve");
    const std::string fay = TestServerClient::UniqueUser("fay");
    const std::string gus = TestServerClient::UniqueUser("gus");
    // Ends right after the "login" key, so that an appended quoted name and the remaining fields
    // complete the command.
    const std::string add = "{\"command\":\"add_user\",\"password\":\"pw\",\"login\":";
    ASSERT_EQ(TestServerClient::Control(add + TestServerClient::Quoted(eve) + ",\"terms_accepted\":false,\"color\":\"red\"}").status, 200);
    ASSERT_EQ(TestServerClient::Control(add + TestServerClient::Quoted(fay) + ",\"banned\":true}").status, 200);
    ASSERT_EQ(TestServerClient::Control(add + TestServerClient::Quoted(gus) + ",\"max_logins\":1}").status, 200);
    const auto form = [](const std::string& login) { return "action=login&login=" + login + "&password=" + digest("pw"); };

    // A 402 is not a 200, so the whole body is parsed as the document and the token stays empty.
    AccountReply terms = postAccount(form(eve));
    EXPECT_EQ(terms.status, 402);
    EXPECT_EQ(text(terms, "login"), eve) << "the account comes with the question";
    EXPECT_EQ(text(terms, "color"), "red");
    // Accepting once is enough: the next login leaves ppagreed out and still gets 200.
    EXPECT_EQ(postAccount(form(eve) + "&ppagreed=1").status, 200);
    EXPECT_EQ(postAccount(form(eve)).status, 200) << "the acceptance is kept";

    EXPECT_EQ(postAccount(form(fay)).status, 408);
    // The password is the form's last field, so the extra "x" lengthens the digest and makes it
    // wrong.
    EXPECT_EQ(postAccount(form(fay) + "x").status, 401) << "a wrong password is told before the ban";
    EXPECT_EQ(postAccount(form(gus)).status, 200);
    // With max_logins at 1 the first login is let in, and the second gets 413 although its
    // password is right.
    EXPECT_EQ(postAccount(form(gus)).status, 413);
}

// Changes user data over the game connection and reads it back through a fresh login.
TEST_F(AccountEndpoint, AUserDataUpdateIsAnsweredByTheNextLogin)
{
    const std::string hal = TestServerClient::UniqueUser("hal");
    TestServerClient::Control("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(hal) +
                              ",\"password\":\"pw\",\"color\":\"green\",\"sex\":\"Male\"}");
    const std::string form = "action=login&login=" + hal + "&password=" + digest("pw");
    AccountReply logged = postAccount(form);
    ASSERT_EQ(logged.status, 200);
    {
        // The block closes the connection before the second login is posted.
        GameClient client(TestServerClient::Server().GameUrl(logged.token));
        DecodedFrame frame;
        ASSERT_TRUE(client.open(frame));
        Brask::Ptr<Brask::ConfigMapping> update = queryMessage("BRASK_UserDataUpdateMsg", R"({"sex":"Female","color":2})");
        // Sets the message's type, by which a handler is looked up before its query is tried.
        update->Set("messageID", "BRASK_UserDataUpdateMsg");
        Brask::Ptr<Brask::ConfigMapping> echo = queryMessage("echo", "{}");
        // The update takes id 1 and the echo id 2. They are handled in that order, so the echo's
        // answer proves that the update has been handled as well.
        client.sendConfigs(1, {update.get(), echo.get()});
        bool echoed = false;
        // Frames without the echo are skipped. The loop gives up once no frame arrives within
        // three seconds, and the assertion below reports it.
        while (!echoed && client.nextFrame(frame, 3000))
            for (auto& config : frame.configs)
                echoed = echoed || textAt(*config, "query") == "echo";
        ASSERT_TRUE(echoed) << "the update was taken before the echo";
    }
    AccountReply again = postAccount(form);
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(text(again, "sex"), "Female");
    // The update sends the color as the number 2, while the login answers with its name.
    EXPECT_EQ(text(again, "color"), Brask::Utils::GetColorAsString(Brask::Color(2)).c_str());
}
