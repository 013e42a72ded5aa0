// The framework game object against vurn-testserver over its own net
// client: the notices the server records, the one kept across a broken
// connection, the lobby information the server sends, the game-centre link,
// the connected accounts asked of the account host, and logging out.
#include "AnsweringGame.h"
#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORProfiles.h"
#include "ScriptedGameCentre.h"
#include "TestServerClient.h"
#include "drives/EngineDriveFixture.h"
#include "netlib.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using Brask::Ptr;

namespace {

// Keeps the account host's answer.
class AccountsGame : public QORTest::TestGame {
public:
    // Keeps the list as text, so it can be read after the call. The number of answers also tells
    // the tests how many replies got this far.
    void ProcessConnectedAccounts(Brask::ConfigSequence* accounts) override {
        Brask::String json;
        accounts->SaveAsJsonString(json, false);
        answers.push_back(json.c_str());
    }
    std::vector<std::string> answers;
};

// Runs a real client against the test server. Nothing moves on its own: messages and HTTP requests
// advance only while a test calls pump. Tests that need an account take a fresh login from
// UniqueUser, so what the server recorded for other users does not matter to them.
class GameLoopback : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        // A fatal failure here skips the test body, but TearDown still runs. That is why TearDown
        // checks for a null game.
        ASSERT_TRUE(server().ok) << server().error;
        // The server is reached over https with a certificate from its own authority, which must
        // be known before the first connection. TearDown takes it back with null.
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server().caPem.c_str()), 0);
        game = new AccountsGame();
        const std::string host = server().baseUrl.substr(std::string("https://").size());
        // The version given here comes back in the notices: the chat notice is checked for 4002.
        // The host is quoted because it may contain a colon, which has a meaning in YAML.
        game->SetConfig(Brask::Config::LoadFromYamlString(
            ("version: 4002\nclient_api_version: 350\naccountHost: \"" + host + "\"\n").c_str()));
        // The list of login servers is static, and one test adds a server to it. It is reset
        // before and after each test.
        Brask::LoginServer::ResetLoginServerList_internal();
        Brask::HttpManager::CreateInstance();
        // Without this the game would not hear what the server sends over the connection, such as
        // the lobby information.
        game->GetNetClient()->RegisterNetMsgListener(Brask::NetMessageConfig_ClassName, game.get(), 0);
        store = new QOR::Profiles();
        game->SetProfiles(store);
    }
    void TearDown() override {
        // The connection is closed while the game still exists. The game and the store are let go
        // before the HTTP manager is destroyed.
        if (game && game->GetNetClient())
            game->GetNetClient()->CloseConnectionInternal();
        game = nullptr;
        store = nullptr;
        Brask::HttpManager::DestroyInstance();
        qorhttp_set_extra_root_certificates(nullptr);
        Brask::LoginServer::ResetLoginServerList_internal();
        EngineDriveTest::TearDown();
    }

    static const TestServerClient::Endpoint& server() { return TestServerClient::Server(); }
    static TestServerClient::Reply control(const std::string& json) { return TestServerClient::Control(json); }
    // An answer that is not a JSON object becomes an empty mapping, so a caller can look up keys
    // without a check and a poll simply tries again. The returned Ptr keeps the tree alive after
    // the local one is gone.
    static Ptr<Brask::ConfigMapping> controlTree(const std::string& json) {
        TestServerClient::Reply reply = control(json);
        Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(reply.body.c_str());
        return tree && tree->IsMap() ? Ptr<Brask::ConfigMapping>(&tree->AsMapping())
                                     : Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping());
    }

    // The active profile, with an account of the server's production host.
    Ptr<QOR::Profile> signedInProfile(const std::string& login) {
        TestServerClient::Reply made = control("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) +
                                               ",\"password\":\"pw\"}");
        EXPECT_EQ(made.status, 200) << made.body;
        Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = "Player";
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->login = login.c_str();
        // The server was given the plain password above, while the account holds its MD5. Both
        // must come from the same word, or the login fails.
        profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
        profile->onlineAccount->loginServerIndex = 0;
        profile->onlineAccount->termsAgreement = 0;
        EXPECT_EQ(QOR::Profiles::RESULT_OK, store->AddProfile(profile.get(), true));
        return profile;
    }
    // Opening only starts the connection, and pump carries it through to CONNECTED. If it can't be
    // started, the result is false at once, without the wait.
    bool connect(const Ptr<QOR::Profile>& profile) {
        Brask::NetClient* client = game->GetNetClient();
        return client->OpenConnectionAutomatic(Ptr<Brask::NetClientProfile>(profile.get())) &&
               pump([&] { return client->GetState() == Brask::NetClient::CONNECTED; });
    }
    // Updates the net client and the HTTP queue until `done` holds.
    bool pump(const std::function<bool()>& done, int ms = 10000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            game->GetNetClient()->Update(0);
            Brask::HttpManager::GetInstance()->update();
            // Asked after both updates, so the condition sees what they have just brought in. A
            // condition that stays false makes pump a plain wait during which traffic goes on.
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // The queries of the notices the server recorded for the user.
    static std::vector<std::string> notices(const std::string& login) {
        std::vector<std::string> queries;
        Ptr<Brask::ConfigMapping> answer = controlTree("{\"command\":\"notices\",\"user\":" + TestServerClient::Quoted(login) + "}");
        for (const Ptr<Brask::Config>& entry : answer->GetValueAsSeq("notices"))
            if (entry && entry->IsMap())
                queries.push_back(entry->AsMapping().GetValueAsString("query", "").c_str());
        return queries;
    }
    // The condition usually asks the server through a control request. Between two tries pump
    // updates the client, so messages still queued get their chance to leave.
    bool serverSees(const std::function<bool()>& done) {
        return pump(done, 5000);
    }

    Ptr<AccountsGame> game;
    Ptr<QOR::Profiles> store;
};

TEST_F(GameLoopback, TheServerRecordsEachNoticeWithItsData) {
    const std::string login = TestServerClient::UniqueUser("Notices");
    Ptr<QOR::Profile> profile = signedInProfile(login);
    ASSERT_TRUE(connect(profile));
    // Read only after connecting, since signedInProfile fills in no user id.
    const int me = profile->onlineAccount->userId;
    game->SendUserIsInLobbySession(int(game->GetGameID()), Brask::SessionId(31), me);
    game->SendMoveToSlot(Brask::SessionId(31), me, 2);
    game->SendLobbyChat(int(game->GetGameID()), me, "hi <all>");
    const std::vector<std::string> expected = {"user_is_in_session", "move_to_slot", "chat_lobby_msg"};
    // The whole list must match, so a missing, additional or reordered notice keeps this waiting
    // until it fails.
    ASSERT_TRUE(serverSees([&] { return notices(login) == expected; })) << notices(login).size();
    Ptr<Brask::ConfigMapping> answer = controlTree("{\"command\":\"notices\",\"user\":" + TestServerClient::Quoted(login) + "}");
    // Index 2 is the chat message, the third notice sent. The wait above guarantees that it is
    // there.
    const Brask::ConfigMapping& chat = answer->GetValueAsSeq("notices")[2]->AsMapping().GetValue("data")->AsMapping();
    // The text travels as typed. Escaping belongs to the receiving side, when a line enters the
    // chat.
    EXPECT_STREQ("hi <all>", chat.GetValueAsString("msg", "").c_str());
    EXPECT_EQ(me, chat.GetValueAsInt("userID", -1));
    EXPECT_EQ(4002, chat.GetValueAsInt("version", -1));
}

TEST_F(GameLoopback, TheDroppedSessionNoticeOutlivesABrokenConnectionAndALobbyLineDoesNot) {
    const std::string login = TestServerClient::UniqueUser("Dropped");
    Ptr<QOR::Profile> profile = signedInProfile(login);
    ASSERT_TRUE(connect(profile));
    // The frame that carries both notices is cut off with its connection.
    ASSERT_EQ(control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(login) +
                      ",\"fault\":\"drop_after\",\"frames\":1}")
                  .status,
              200);
    // Both are sent without an update in between, so that they leave together.
    game->SendDroppSession(Brask::SessionId(812), profile->onlineAccount->userId);
    game->SendLobbyChat(int(game->GetGameID()), profile->onlineAccount->userId, "lost");
    Brask::NetClient* client = game->GetNetClient();
    // The break has to be seen first. Otherwise the next wait would be satisfied by the old
    // connection, which still counts as connected.
    ASSERT_TRUE(pump([&] { return client->GetState() != Brask::NetClient::CONNECTED; }));
    // The test does not open a connection again; the client does so by itself while it is updated.
    ASSERT_TRUE(pump([&] { return client->GetState() == Brask::NetClient::CONNECTED; }));
    ASSERT_TRUE(serverSees([&] { return !notices(login).empty(); }));
    // Gives a lobby line that was wrongly kept another 300 ms to arrive before the list is
    // compared.
    pump([] { return false; }, 300);
    EXPECT_EQ(std::vector<std::string>{"user_dropped_game"}, notices(login));
}

TEST_F(GameLoopback, ASignedInGameCentreIsLinkedOnTheServerAndASignedOutOneOnlyLocally) {
    const std::string login = TestServerClient::UniqueUser("Centre");
    Ptr<QOR::Profile> profile = signedInProfile(login);
    ASSERT_TRUE(connect(profile));
    QOR::GameCenter* centre = GameAnswersTest::AddGameCentre(*game);
    // An id that is already there makes the copying visible: it must be replaced by the empty one.
    profile->onlineAccount->gameCenterId = "G:old";
    game->RecordGameCenterOnline();
    EXPECT_TRUE(profile->onlineAccount->gameCenterId.isEmpty()) << "the signed-out player's empty id is copied";

    GameAnswersTest::SignInCentre(*centre, "G:1", "<Ann>");
    // Unlike the call made while signed out, this one has to reach the server and also store the
    // id on the local account, which the last line checks.
    game->RecordGameServices();
    auto linked = [&] {
        return controlTree("{\"command\":\"notices\",\"user\":" + TestServerClient::Quoted(login) + "}")->HasMap("gamecenter");
    };
    ASSERT_TRUE(serverSees(linked));
    EXPECT_EQ(std::vector<std::string>{"connect_gamecenter"}, notices(login)) << "the signed-out centre sent nothing";
    Ptr<Brask::ConfigMapping> answer = controlTree("{\"command\":\"notices\",\"user\":" + TestServerClient::Quoted(login) + "}");
    const Brask::ConfigMapping& linkedAccount = answer->GetValue("gamecenter")->AsMapping();
    EXPECT_STREQ("game_center", linkedAccount.GetValueAsString("service", "").c_str());
    EXPECT_STREQ("G:1", linkedAccount.GetValueAsString("account", "").c_str());
    EXPECT_STREQ("<Ann>", linkedAccount.GetValueAsString("display", "").c_str());
    EXPECT_EQ(profile->onlineAccount->userId, linkedAccount.GetValueAsInt("userID", -1));
    EXPECT_STREQ("G:1", profile->onlineAccount->GetExtServiceAccount(Brask::OnlineAccount::GAME_CENTER).c_str());
}

TEST_F(GameLoopback, ConnectedAccountsAreAskedOnceAtATimeWithTheServerNamedOnlyOffProduction) {
    control(R"({"command":"connected_accounts","answer":[{"login":"other","userID":5}]})");
    // The server's log may already hold requests, so the new ones are counted from here.
    const size_t before =
        controlTree(R"({"command":"connected_accounts"})")->GetValueAsSeq("requests").size();
    game->CheckForConnectedAccounts();
    EXPECT_FALSE(game->IsConnectedAccountsRequestPending()) << "nothing to ask without a signed-in game centre";

    GameAnswersTest::SignInCentre(*GameAnswersTest::AddGameCentre(*game), "G:2", "Bea");
    game->CheckForConnectedAccounts();
    // Made while the first request is still pending. It must not lead to a second one.
    game->CheckForConnectedAccounts();
    ASSERT_TRUE(pump([&] { return !game->answers.empty(); }));
    // A second answer would arrive during this wait and break the count of 1.
    pump([] { return false; }, 200);
    ASSERT_EQ(1u, game->answers.size());
    EXPECT_NE(std::string::npos, game->answers[0].find("\"other\""));
    EXPECT_FALSE(game->IsConnectedAccountsRequestPending());

    // A custom account server is named by its legacy name.
    const int custom = Brask::LoginServer::AddCustomLoginServerURL((server().baseUrl + "/custom/vazoriviz.eva").c_str(), true);
    ASSERT_GT(custom, 0);
    game->CheckForConnectedAccounts();
    ASSERT_TRUE(pump([&] { return game->answers.size() == 2; }));

    Ptr<Brask::ConfigMapping> log = controlTree(R"({"command":"connected_accounts"})");
    const Brask::Config::Seq& requests = log->GetValueAsSeq("requests");
    // Four checks led to two requests: the one without a game centre and the repeated one sent
    // nothing.
    ASSERT_EQ(before + 2, requests.size());
    const Brask::ConfigMapping& first = requests[before]->AsMapping();
    // The accounts are a JSON text inside the request, so they have to be parsed once more.
    Ptr<Brask::Config> accounts = Brask::Config::LoadFromJsonString(first.GetValueAsString("accounts", ""));
    ASSERT_TRUE(accounts && accounts->IsSeq() && accounts->GetSize() == 1);
    EXPECT_STREQ("game_center", (*accounts)[0].AsMapping().GetValueAsString("service", "").c_str());
    EXPECT_STREQ("G:2", (*accounts)[0].AsMapping().GetValueAsString("account", "").c_str());
    EXPECT_FALSE(first.HasKey("server"));
    EXPECT_STREQ("custom", requests[before + 1]->AsMapping().GetValueAsString("server", "").c_str());
}

// Neither an object nor a plain text is a list, so neither may reach ProcessConnectedAccounts. The
// pending mark must still be cleared, or the second round of the loop could not ask again.
TEST_F(GameLoopback, AFailedOrMalformedAnswerReachesNoOne) {
    GameAnswersTest::SignInCentre(*GameAnswersTest::AddGameCentre(*game), "G:3", "Cy");
    for (const char* answer : {R"({"not":"a list"})", R"("text")"}) {
        control(std::string(R"({"command":"connected_accounts","answer":)") + answer + "}");
        game->CheckForConnectedAccounts();
        // Waits for the pending mark, since no answer will come that could be waited for.
        ASSERT_TRUE(pump([&] { return !game->IsConnectedAccountsRequestPending(); })) << answer;
    }
    EXPECT_TRUE(game->answers.empty());
}

TEST_F(GameLoopback, TheServersLobbyInformationReachesTheLobbyChatEscaped) {
    const std::string login = TestServerClient::UniqueUser("Lobby");
    ASSERT_TRUE(connect(signedInProfile(login)));
    Ptr<QOR::MultiplayerLobbyV2> lobby(new QOR::MultiplayerLobbyV2());
    // The lobby must be the main scene before the server sends, or the lines would be consumed and
    // dropped.
    game->SetMainScene(lobby.get());
    // The server is given raw markup, so the escaped lines below are the game's own work.
    ASSERT_EQ(control("{\"command\":\"server_lobby_info\",\"user\":" + TestServerClient::Quoted(login) +
                      R"(,"messages":[{"identifier":"lobby_chat","login":"a<b","msg":"<i>x"},)"
                      R"({"identifier":"session_finished","session_name":"S","winner_login":"<w>"}]})")
                  .status,
              200);
    ASSERT_TRUE(pump([&] { return lobby->GetLobbyMsgs().size() == 2; }));
    EXPECT_STREQ("<div color='ff8000'>a&lt;b</div>: &lt;i&gt;x", lobby->GetLobbyMsgs()[0].text.c_str());
    EXPECT_STREQ("&lt;w&gt; won session S", lobby->GetLobbyMsgs()[1].text.c_str());
}

// The account's custom data is read and updated on the profile and sent to
// the server one key at a time; a profile without an account keeps nothing.
TEST_F(GameLoopback, TheAccountsCustomDataIsUpdatedLocallyAndSentKeyByKey) {
    const std::string login = TestServerClient::UniqueUser("Custom");
    Ptr<QOR::Profile> profile = signedInProfile(login);
    ASSERT_TRUE(connect(profile));
    // Trees are compared as JSON text. A null tree gives an empty string, which differs from the
    // "{}" of an empty mapping.
    auto json = [](const Ptr<Brask::Config>& tree) {
        Brask::String text;
        if (tree)
            tree->SaveAsJsonString(text, false);
        return std::string(text.c_str());
    };
    // Returns an empty string while the server has no such user or custom data, so the polls below
    // can go on asking.
    auto serverCustom = [&] {
        Ptr<Brask::ConfigMapping> state =
            controlTree("{\"command\":\"session_state\",\"user\":" + TestServerClient::Quoted(login) + "}");
        Ptr<Brask::Config> user = state->GetValue("user");
        return user && user->IsMap() ? json(user->AsMapping().GetValue("custom")) : std::string();
    };
    // A key that was never set gives null, not an empty tree.
    EXPECT_EQ(nullptr, profile->GetOnlineAccountCustomData("tutorial"));

    Ptr<Brask::Config> tutorial = Brask::Config::LoadFromYamlString("{chapter: 4, done: true}");
    Ptr<Brask::Config> colours = Brask::Config::LoadFromYamlString("[2, 5]");
    ASSERT_TRUE(profile->UpdateAndSendOnlineAccountCustomData("tutorial", tutorial.get()));
    ASSERT_TRUE(profile->UpdateAndSendOnlineAccountCustomData("colours", colours.get()));
    EXPECT_EQ(json(tutorial), json(profile->GetOnlineAccountCustomData("tutorial")));
    EXPECT_EQ(json(colours), json(profile->GetOnlineAccountCustomData("colours"))) << "a second key joins the first";
    EXPECT_EQ(2u, profile->GetOnlineAccountCustomData()->AsMapping().GetNodes().size());
    ASSERT_TRUE(serverSees([&] {
        const std::string custom = serverCustom();
        // Each key is looked for together with its value, so the order of the keys on the server
        // does not matter.
        return custom.find("\"tutorial\":" + json(tutorial)) != std::string::npos &&
               custom.find("\"colours\":" + json(colours)) != std::string::npos;
    })) << serverCustom();

    // Sending alone leaves the profile's copy; updating alone sends nothing.
    Ptr<Brask::Config> later = Brask::Config::LoadFromYamlString("{chapter: 5}");
    // The server gets chapter 5 while the profile keeps chapter 4.
    ASSERT_TRUE(profile->SendOnlineAccountCustomData("tutorial", later.get()));
    EXPECT_EQ(json(tutorial), json(profile->GetOnlineAccountCustomData("tutorial")));
    ASSERT_TRUE(serverSees([&] { return serverCustom().find("\"tutorial\":" + json(later)) != std::string::npos; }))
        << serverCustom();
    profile->UpdateOnlineAccountCustomData("colours", later.get());
    EXPECT_EQ(json(later), json(profile->GetOnlineAccountCustomData("colours")));
    // Time for an unwanted message to arrive. After it the server must still hold [2, 5] for the
    // colours.
    pump([] { return false; }, 500);
    EXPECT_NE(std::string::npos, serverCustom().find("\"colours\":" + json(colours))) << serverCustom();

    Ptr<QOR::Profile> offline(new QOR::Profile());
    // With no account there is nowhere to keep the value, so the update is dropped: the whole data
    // reads as an empty mapping and the key as null.
    offline->UpdateOnlineAccountCustomData("tutorial", tutorial.get());
    EXPECT_EQ("{}", json(offline->GetOnlineAccountCustomData()));
    EXPECT_EQ(nullptr, offline->GetOnlineAccountCustomData("tutorial"));
}

TEST_F(GameLoopback, LoggingOutKeepsOnlyALinkedAccountAndClosesTheConnection) {
    for (bool linked : {true, false}) {
        const std::string login = TestServerClient::UniqueUser(linked ? "Linked" : "Unlinked");
        // Both rounds add a profile with the same name, "Player", so the first one has to go.
        store->ClearProfiles();
        Ptr<QOR::Profile> profile = signedInProfile(login);
        profile->linked = linked;
        ASSERT_TRUE(connect(profile));
        game->LogoutOnline();
        // There is no pump before this check: the connection must already be closed when
        // LogoutOnline returns.
        EXPECT_EQ(Brask::NetClient::INACTIVE, game->GetNetClient()->GetState()) << linked;
        // The account is kept when the profile is linked and is null otherwise.
        EXPECT_EQ(linked, profile->onlineAccount != nullptr);
    }
}

} // namespace
