// vurn-testserver with a state folder: stopped and started again on the
// same folder it holds what it held (accounts, tokens, sessions with their
// events and turns, the lobby's sessions) and its ids go on after the old
// ones; a state file it cannot take stops the start with its name.
#include "QORLobbyMessages.h"
#include "TestServer.h"
#include "TestServerClient.h"
#include "TestServerWire.h"
#include "VURNGameEvent.h"

#include "BraskString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace TestServerWire;
using TestServerClient::OwnServer;
using TestServerClient::Quoted;

class StateFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char made[] = "/tmp/vurn-teststate-XXXXXX";
        ASSERT_TRUE(::mkdtemp(made));
        folder = made;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::unique_ptr<OwnServer> start()
    {
        auto server = std::make_unique<OwnServer>(std::vector<std::string>{"--state", folder.string()});
        EXPECT_TRUE(server->endpoint().ok) << server->endpoint().error;
        if (server->endpoint().ok) {
            EXPECT_EQ(qorhttp_set_extra_root_certificates(server->endpoint().caPem.c_str()), 0);
        }
        return server;
    }
    static Brask::Ptr<Brask::ConfigMapping> control(const OwnServer& server, const std::string& json)
    {
        const TestServerClient::Reply reply = TestServerClient::Control(server.endpoint(), json);
        EXPECT_EQ(reply.status, 200) << json << " -> " << reply.body;
        Brask::Ptr<Brask::ConfigMapping> tree = jsonTree(reply.body);
        return tree ? tree : Brask::Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping());
    }
    // A game event of the member, its fields left as made.
    static void sendEvent(const OwnServer& server, const std::string& user, int session)
    {
        control(server, "{\"command\":\"act_as\",\"user\":" + Quoted(user) + ",\"session\":" +
                            std::to_string(session) + ",\"event\":{\"type\":" +
                            std::to_string(VURN::VURNGEvent::kFirstType) + "}}");
    }
    static void sendMessage(const OwnServer& server, const std::string& user, const std::string& type,
                            Brask::Ptr<Brask::Config> data)
    {
        Brask::String json;
        TestServer::Server::Envelope(type, type, data)->SaveAsJsonString(json, false);
        control(server, "{\"command\":\"act_as\",\"user\":" + Quoted(user) + ",\"message\":" + json.c_str() + "}");
    }
    // A login on the account endpoint: its HTTP status and the user id of a success.
    static int login(const OwnServer& server, const std::string& name, const std::string& password, int& userId)
    {
        const TestServerClient::Reply reply = TestServerClient::detail::post(
            server.endpoint(), "/vazoriviz.eva",
            "action=login&login=" + name + "&password=" + Brask::String(password.c_str()).GetMD5().c_str());
        Brask::Ptr<Brask::ConfigMapping> tree = reply.body.size() > 256 ? jsonTree(reply.body.substr(256)) : nullptr;
        userId = tree ? tree->GetValueAsInt("userid", 0) : 0;
        return reply.status;
    }
    static int createLobbySession(const OwnServer& server, const std::string& owner)
    {
        QOR::LobbyCreateSessionRequest request;
        request.maxPlayers = 2;
        request.name = "Kept";
        const int before = control(server, R"({"command":"lobby_state"})")->GetValueAsInt("dropped", -1);
        sendMessage(server, owner, QOR::LobbyCreateSessionRequest::CLASS_NAME, request.CreateDataConfig(350));
        EXPECT_EQ(control(server, R"({"command":"lobby_state"})")->GetValueAsInt("dropped", -1), before);
        return before;
    }
    static std::vector<std::string> eventList(Brask::ConfigMapping& state)
    {
        std::vector<std::string> lines;
        if (state.HasSeq("eventList"))
            for (const auto& line : state.GetValueAsSeq("eventList"))
                lines.push_back(line->AsString().c_str());
        return lines;
    }

    fs::path folder;
};

TEST_F(StateFolder, ARestartKeepsWhatTheServerHeldAndItsIdsGoOn)
{
    int userId = 0, sessionId = 0, lobbyOwnerId = 0;
    std::string token;
    std::vector<std::string> events;
    long long turnUntil = 0;
    {
        std::unique_ptr<OwnServer> server = start();
        ASSERT_TRUE(server->endpoint().ok);
        userId = control(*server, R"({"command":"add_user","login":"keeper","password":"kept-pw"})")
                     ->GetValueAsInt("userid", 0);
        ASSERT_GT(userId, 0);
        sessionId = control(*server, R"({"command":"create_session","members":["keeper","partner"]})")
                        ->GetValueAsInt("sessionID", 0);
        ASSERT_GT(sessionId, 0);
        for (int i = 0; i < 3; ++i)
            sendEvent(*server, "keeper", sessionId);
        Brask::Ptr<Brask::ConfigMapping> turn(new Brask::ConfigMapping());
        turn->Set("sessionID", sessionId);
        turn->Add("users", new Brask::ConfigSequence());
        turn->GetValue("users")->AsSequence().AddScalar(userId);
        turn->Set("time", 1200);
        sendMessage(*server, "keeper", "BRASK_StartTurnMessage", turn.get());
        Brask::Ptr<Brask::ConfigMapping> state = control(
            *server, "{\"command\":\"session_state\",\"session\":" + std::to_string(sessionId) + ",\"with_events\":true}");
        events = eventList(*state);
        ASSERT_EQ(events.size(), 3u);
        turnUntil = state->GetValueAsLLInt("turnUntil", 0);
        ASSERT_GT(turnUntil, 0);
        lobbyOwnerId = 1000000 + sessionId;
        token = TestServerClient::IssueToken(server->endpoint(), "lobby-owner", "lobby-owner", lobbyOwnerId);
        ASSERT_FALSE(token.empty());
        createLobbySession(*server, "lobby-owner");
        EXPECT_EQ(server->Stop(), 0);
    }

    std::unique_ptr<OwnServer> server = start();
    ASSERT_TRUE(server->endpoint().ok);
    // The account signs in as before, with its id.
    int signedIn = 0;
    EXPECT_EQ(login(*server, "keeper", "kept-pw", signedIn), 200);
    EXPECT_EQ(signedIn, userId);
    EXPECT_EQ(login(*server, "keeper", "wrong", signedIn), 401);
    // A token handed out before opens the game endpoint as its user.
    GameClient client(server->endpoint().GameUrl(token));
    DecodedFrame first;
    EXPECT_TRUE(client.open(first));
    // The session, its events in order and whose turn it is until when.
    Brask::Ptr<Brask::ConfigMapping> state = control(
        *server, "{\"command\":\"session_state\",\"session\":" + std::to_string(sessionId) + ",\"with_events\":true}");
    EXPECT_EQ(eventList(*state), events);
    EXPECT_EQ(state->GetValueAsLLInt("turnUntil", 0), turnUntil);
    ASSERT_TRUE(state->HasSeq("onTurn"));
    ASSERT_EQ(state->GetValueAsSeq("onTurn").size(), 1u);
    EXPECT_EQ(state->GetValueAsSeq("onTurn")[0]->AsInt(), userId);
    // The lobby's session stays; a new one takes the next id.
    const int keptLobby = 5000;
    Brask::Ptr<Brask::ConfigMapping> lobby =
        control(*server, "{\"command\":\"lobby_state\",\"session\":" + std::to_string(keptLobby) + "}");
    ASSERT_TRUE(lobby->HasSeq("users"));
    ASSERT_EQ(lobby->GetValueAsSeq("users").size(), 1u);
    EXPECT_EQ(lobby->GetValueAsSeq("users")[0]->AsInt(), lobbyOwnerId);
    createLobbySession(*server, "lobby-owner");
    EXPECT_TRUE(control(*server, "{\"command\":\"lobby_state\",\"session\":" + std::to_string(keptLobby + 1) + "}")
                    ->HasSeq("users"));

    // New ids go on after the old ones: accounts, sessions, event numbers.
    EXPECT_GT(control(*server, R"({"command":"add_user","login":"newcomer","password":"pw"})")
                  ->GetValueAsInt("userid", 0),
              userId);
    EXPECT_GT(control(*server, R"({"command":"create_session","members":["newcomer"]})")->GetValueAsInt("sessionID", 0),
              sessionId);
    sendEvent(*server, "keeper", sessionId);
    EXPECT_EQ(control(*server, "{\"command\":\"session_state\",\"session\":" + std::to_string(sessionId) + "}")
                  ->GetValueAsInt("events", 0),
              4);
    // What was kept holds no token, nor the password's MD5 that a login sends.
    const std::string passwordMd5 = Brask::String("kept-pw").GetMD5().c_str();
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find(token), std::string::npos) << entry.path();
        EXPECT_EQ(text.find(passwordMd5), std::string::npos) << entry.path();
    }
}

// A file that is not what the server wrote: the start fails with status 1
// and the log names the file; the file stays as it was.
TEST_F(StateFolder, AStateFileThatCannotBeTakenStopsTheStartWithItsName)
{
    struct Case {
        const char* file;
        const char* text;
    } cases[] = {
        {"sessions.json", "{\"next_session_id\": 3, \"next_user_id\""},
        {"accounts.json", "[1, 2]"},
        {"accounts.json", "{\"next_user_id\": 1001, \"accounts\": [{\"login\": \"x\", \"user_id\": 5000}]}"},
        {"lobby.json", "{\"next_id\": 5001, \"sessions\": 7, \"names\": []}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + std::string(": ") + c.text);
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / c.file) << c.text;
        OwnServer server({"--state", folder.string()});
        EXPECT_FALSE(server.endpoint().ok);
        EXPECT_EQ(server.WaitForExit(5000), 1);
        std::ifstream in(server.LogFile());
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find(c.file), std::string::npos) << log;
        EXPECT_NE(log.find("corrupt"), std::string::npos) << log;
        in.close();
        // The server's own folder stays after a failure; this one is expected.
        fs::remove_all(fs::path(server.LogFile()).parent_path());
    }
}

} // namespace
