// The lobby between two and three signed-in clients over the test server:
// each client is a game object whose lobby, chat and users' sessions
// providers send through its own WebSocket and read what its frames carry,
// as the net client does.
#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskPacketIncommingMessages.h"
#include "BraskPacketOutgoingMessages.h"
#include "BraskVirtualScreen.h"
#include "BraskWebSocket.h"
#include "QORChatCommunicationData.h"
#include "QORChatMessages.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
#include "QORUsersData.h"
#include "QORUsersSessionsData.h"
#include "TestServerClient.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace QOR;

namespace {

struct LobbySocketPeer : Brask::PacketOutgoingMessagesPeer {
    explicit LobbySocketPeer(Brask::WebSocket& socket) : socket(socket) {}
    void Send(const unsigned char* bytes, size_t length) override {
        socket.SendBinary(reinterpret_cast<const char*>(bytes), length);
    }
    Brask::WebSocket& socket;
};

// The providers ask the net client whether it is connected; this one says
// so while the test's own socket carries the messages.
class LobbyNetClient : public Brask::NetClient {
public:
    explicit LobbyNetClient(Brask::BaseGame* game) : NetClient(game) {
        webSocket = Brask::WebSocket("wss://127.0.0.1:9/");
        state = CONNECTED;
    }
};

// Lobby events as "type" or "type:session".
class LobbyEventLog : public Brask::DataListener {
public:
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        events.push_back(event);
        if (!event->Is(LobbyEvent::CLASS_NAME))
            return;
        std::string entry = std::to_string(static_cast<const LobbyEvent&>(*event).type);
        if (event->Is(LobbySessionEvent::CLASS_NAME))
            if (const auto& session = static_cast<const LobbySessionEvent&>(*event).session)
                entry += ":" + std::to_string(session->GetSessionId().id);
        codes.push_back(entry);
    }
    size_t Count(const std::string& code) const { return (size_t)std::count(codes.begin(), codes.end(), code); }
    std::vector<Brask::Ptr<Brask::DataEvent>> events;
    std::vector<std::string> codes;
};

class LobbyClient : public Brask::BaseGame {
public:
    LobbyClient(const std::string& name, int userId) : name(name), userId(userId) {
        netClient = new LobbyNetClient(this);
    }

    void InitVirtualScreen(Brask::VirtualScreen& screen) override {
        screen.setVirtualTransform(1280, 720, Brask::VirtualScreen::FitExpand, Brask::VirtualScreen::OriginCenter);
    }
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}

    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short*, bool) override {
        if (!socket)
            return false;
        Brask::Ptr<Brask::NetMessageConfig> wrapped(
            new Brask::NetMessageConfig(message.GetQORClassName(), message.GetSessionId(), false));
        wrapped->SetMessageID(message.GetQORClassName());
        wrapped->SetData(message.CreateDataConfig(protocol).get());
        Brask::NetMessages::MessageList list{Brask::Ptr<Brask::NetMessage>(wrapped.get())};
        LobbySocketPeer peer(*socket);
        Brask::PacketOutgoingMessages writer(&peer, protocol);
        if (writer.SendMessagesBatch(nextId, list, 0, false) != 1)
            return false;
        ++nextId;
        socket->Flush();
        return true;
    }

    // Signs in and waits for the lobby's lists.
    bool SignIn() {
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        std::string token = TestServerClient::IssueToken(server, name, name, userId);
        if (token.empty())
            return false;
        protocol = server.protocol;
        socket = std::make_unique<Brask::WebSocket>(server.GameUrl(token).c_str());
        Act();
        AddDataProvider(new UsersData());
        AddDataProvider(new ChatCommunicationData());
        lobby = new LobbyData(true, false, nullptr);
        AddDataProvider(lobby.get());
        sessionsOfUsers = new UsersSessionsData();
        AddDataProvider(sessionsOfUsers.get());
        lobby->RegisterListener(&log);
        sessionsOfUsers->RegisterListener(&log);
        if (!PollUntil([&] { return connected; }))
            return false;
        account = Brask::OnlineAccount::CreateEmpty();
        account->userId = userId;
        account->login = name.c_str();
        account->onlineState = Brask::BraskOnlineState::IN_LOBBY;
        OnLoginNotifyProviders(account.get());
        return PollUntil([&] { return lobby->AreListsReceived(); });
    }

    void Act() { Brask::currentGame = this; }

    bool PollUntil(const std::function<bool()>& done, int ms = 8000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            Act();
            if (done())
                return true;
            if (!socket || !pollOnce())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Act();
        return done();
    }
    void Drain(int ms = 300) {
        PollUntil([] { return false; }, ms);
    }
    size_t Received(const char* type) const { return (size_t)std::count(received.begin(), received.end(), type); }

    std::string name;
    int userId;
    LobbyEventLog log;
    Brask::Ptr<LobbyData> lobby;
    Brask::Ptr<UsersSessionsData> sessionsOfUsers;
    Brask::Ptr<Brask::OnlineAccount> account;
    std::vector<std::string> received;

private:
    bool pollOnce() {
        Brask::WebSocketEvent event = socket->Poll();
        switch (event.GetEventType()) {
        case 1:
            return true;
        case 4:
            read(event);
            return true;
        default:
            return false;
        }
    }
    void read(const Brask::WebSocketEvent& event) {
        Brask::PacketIncommingMessages frame({reinterpret_cast<const unsigned char*>(event.GetMsg()), event.GetMsgLen()});
        uint16_t id = 0;
        if (frame.ReadHead(id) == 0)
            return;
        frame.GetArchive().appId = Brask::QOR_APP_2;
        while (Brask::Ptr<Brask::NetMessage> message = frame.ReadNextMessage()) {
            if (!message->Is(Brask::NetMessageConfig_ClassName))
                continue;
            auto& config = static_cast<Brask::NetMessageConfig&>(*message);
            const std::string type = config.GetMessageID().c_str();
            received.push_back(type);
            if (type == "Brask_ClientConnectedMsg")
                connected = true;
            GetNetClient()->GetMessages().InvokeListeners(config);
        }
    }

    std::unique_ptr<Brask::WebSocket> socket;
    int protocol = 350;
    uint16_t nextId = 1;
    bool connected = false;
};

int LobbyUserId() {
    static int next = 0;
    return 3000000 + (int)(::getpid() % 100000) * 10 + ++next;
}

int ControlInt(const std::string& command, const char* key) {
    TestServerClient::Reply reply = TestServerClient::Control(command);
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(Brask::String(reply.body.c_str()));
    return tree && tree->IsMap() ? tree->AsMapping().GetValueAsInt(key, -1) : -1;
}

class LobbyLoopback : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterLobbyMessages();
        RegisterChatMessages();
    }
    void SetUp() override {
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
    }
    void TearDown() override { Brask::currentGame = nullptr; }

    std::unique_ptr<LobbyClient> SignedIn(const char* prefix) {
        auto client = std::make_unique<LobbyClient>(TestServerClient::UniqueUser(prefix), LobbyUserId());
        EXPECT_TRUE(client->SignIn()) << client->name << " did not sign in";
        return client;
    }

    // A's new two-player session, once B has heard of it; its id.
    int Create(LobbyClient& a, LobbyClient& b, const char* name) {
        a.Act();
        Brask::Ptr<MultiplayerSession> draft(new MultiplayerSession());
        draft->SetName(name);
        draft->SetFirstTurnTime(600);
        draft->SetTimeReserve(1200);
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("maxPlayers", 2);
        draft->SetSettings(settings);
        a.lobby->SendCreateSession(draft.get());
        int id = 0;
        EXPECT_TRUE(b.PollUntil([&] {
            for (const auto& session : b.lobby->GetOpenSessionsOrdered())
                if (session->GetName() == name)
                    id = session->GetSessionId().id;
            return id > 0;
        }));
        EXPECT_TRUE(a.PollUntil([&] { return a.lobby->GetSession(id) != nullptr; }));
        return id;
    }
};

} // namespace

TEST_F(LobbyLoopback, ACreatedSessionIsJoinedAndStartedForBoth) {
    auto a = SignedIn("lobby-a");
    auto b = SignedIn("lobby-b");
    const int id = Create(*a, *b, "two of us");
    ASSERT_GT(id, 0);
    EXPECT_EQ(b->log.Count("5:" + std::to_string(id)), 1u);
    EXPECT_EQ(a->lobby->GetMyOpenSessionsCount(), 1);

    b->Act();
    b->lobby->SendJoinSession(id, -1);
    ASSERT_TRUE(a->PollUntil([&] { return a->log.Count("11:" + std::to_string(id)) == 1; }));
    EXPECT_TRUE(a->lobby->GetSession(id)->HasOnlineUser(b->userId));

    a->Act();
    a->lobby->SendStartSession(id);
    for (LobbyClient* client : {a.get(), b.get()}) {
        ASSERT_TRUE(client->PollUntil([&] { return client->log.Count("10:" + std::to_string(id)) == 1; }))
            << client->name;
        EXPECT_EQ(client->log.Count("9:" + std::to_string(id)), 1u) << client->name;
        Brask::Ptr<MultiplayerSession> session = client->lobby->GetSession(id);
        ASSERT_TRUE(session) << client->name;
        EXPECT_EQ(session->GetSessionType(), MultiplayerSession::RUNNING) << client->name;
        EXPECT_EQ(session->GetState(), 1) << client->name;
        EXPECT_TRUE(session->IsUserOnTurn(a->userId)) << client->name << ": the first seat plays first";
        Brask::Ptr<LobbyOnlineAccount> first = session->GetOnlineUserByID(a->userId);
        ASSERT_TRUE(first);
        EXPECT_GT(first->GetTimeoutIn(), 590) << client->name;
        EXPECT_EQ(first->GetTimeReserve(), 1200) << client->name;
    }
    EXPECT_EQ(a->lobby->GetMyTurnsCount(-1), 1);
    EXPECT_EQ(b->lobby->GetMyTurnsCount(-1), 0);

    // B asks for A's games.
    b->Act();
    b->sessionsOfUsers->AskUsersSessions(a->userId);
    ASSERT_TRUE(b->PollUntil([&] {
        return std::any_of(b->log.events.begin(), b->log.events.end(),
                           [](const auto& e) { return e->Is(UserSessionsEvent::CLASS_NAME); });
    }));
    size_t answers = 0;
    for (const auto& event : b->log.events)
        if (event->Is(UserSessionsEvent::CLASS_NAME)) {
            ++answers;
            const auto& sessions = static_cast<const UserSessionsEvent&>(*event);
            EXPECT_FALSE(sessions.failed);
            EXPECT_EQ(sessions.userId, a->userId);
            ASSERT_EQ(sessions.sessions.size(), 1u);
            EXPECT_EQ(sessions.sessions[0]->GetSessionId().id, id);
        }
    EXPECT_EQ(answers, 1u);
    EXPECT_TRUE(b->lobby->GetSession(id)) << "the lobby keeps its lists: the answer was for another user";
}

TEST_F(LobbyLoopback, OnlyTheOwnerCancelsASession) {
    auto a = SignedIn("cancel-a");
    auto b = SignedIn("cancel-b");
    auto c = SignedIn("cancel-c");
    const int id = Create(*a, *b, "not yours");
    ASSERT_GT(id, 0);
    ASSERT_TRUE(c->PollUntil([&] { return c->lobby->GetSession(id) != nullptr; }));
    const int droppedBefore = ControlInt(R"({"command": "lobby_state"})", "dropped");

    c->Act();
    c->lobby->SendCancelSession(id);
    EXPECT_EQ(c->lobby->GetSession(id), nullptr) << "C's own list forgets it at once";
    for (LobbyClient* client : {a.get(), b.get(), c.get()})
        client->Drain();
    for (LobbyClient* client : {a.get(), b.get(), c.get()})
        EXPECT_EQ(client->Received(LobbyRemoveSessionUpdate::CLASS_NAME), 0u) << client->name;
    EXPECT_TRUE(a->lobby->GetSession(id));
    EXPECT_TRUE(b->lobby->GetSession(id));
    EXPECT_EQ(ControlInt(R"({"command": "lobby_state"})", "dropped"), droppedBefore + 1);

    a->Act();
    a->lobby->SendCancelSession(id);
    ASSERT_TRUE(b->PollUntil([&] { return b->log.Count("7:" + std::to_string(id)) == 1; }));
    EXPECT_EQ(b->lobby->GetSession(id), nullptr);
}
