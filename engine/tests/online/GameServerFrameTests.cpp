// The client's frames against the test server: the connection notice, an
// echo round trip with its acknowledgement, a refused token, and every
// scripted fault, each ending in a dropped frame or an error event with a
// log line and leaving the client able to read a later good frame.
#include "BraskConsoleLog.h"
#include "BraskEvents.h"
#include "BraskNetMessageConfig.h"
#include "BraskPacketIncommingMessages.h"
#include "BraskPacketOutgoingMessages.h"
#include "BraskWebSocket.h"
#include "TestServerClient.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Brask;

namespace {

std::vector<std::string>& OnlineLog() {
    static std::vector<std::string> lines;
    return lines;
}

bool OnlineLogHas(const std::string& part) {
    for (const std::string& line : OnlineLog())
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

// One message as a test looks at it.
struct Received {
    std::string query;
    std::string messageID;
    Ptr<ConfigMapping> tree;
};

struct SocketPeer : PacketOutgoingMessagesPeer {
    explicit SocketPeer(WebSocket& socket) : socket(socket) {}
    void Send(const unsigned char* bytes, size_t length) override {
        socket.SendBinary(reinterpret_cast<const char*>(bytes), length);
    }
    WebSocket& socket;
};

// A client connection as the net client keeps it: polled, its frames read.
class Client {
public:
    explicit Client(const std::string& url) : socket(url.c_str()) {}

    // Polls until `done` holds or the time is up; frames are decoded as
    // they arrive, the other events noted.
    template <typename Done>
    bool PollUntil(Done done, int ms = 8000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            WebSocketEvent event = socket.Poll();
            switch (event.GetEventType()) {
            case 1:
                opened = true;
                break;
            case 2:
                closed = true;
                break;
            case 3:
                errors.emplace_back(event.GetMsg(), event.GetMsgLen());
                break;
            case 4:
                Read(event);
                break;
            default:
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            if (done())
                return true;
        }
        return false;
    }

    bool HasQuery(const std::string& query) const {
        for (const Received& m : messages)
            if (m.query == query)
                return true;
        return false;
    }

    // Sends configuration messages with the query "echo" from id `first`.
    void SendEchoes(uint16_t first, int count) {
        NetMessages::MessageList list;
        for (int i = 0; i < count; ++i) {
            Ptr<NetMessageConfig> message(new NetMessageConfig("echo", SessionId(), false));
            message->SetMessageID(NetMessageConfig_ClassName);
            Ptr<ConfigMapping> data(new ConfigMapping());
            data->Set("n", first + i);
            message->SetData(data.get());
            list.push_back(Ptr<NetMessage>(message.get()));
        }
        SocketPeer peer(socket);
        PacketOutgoingMessages writer(&peer, protocol);
        EXPECT_EQ(writer.SendMessagesBatch(first, list, 0, false), count);
        socket.Flush();
    }

    WebSocket socket;
    int protocol = 350;
    bool opened = false, closed = false;
    std::vector<std::string> errors;
    std::vector<Received> messages;
    std::vector<uint16_t> frameIds; // of the frames that were read
    int droppedFrames = 0;

private:
    void Read(const WebSocketEvent& event) {
        PacketIncommingMessages frame({reinterpret_cast<const unsigned char*>(event.GetMsg()), event.GetMsgLen()});
        uint16_t id = 0;
        if (frame.ReadHead(id) == 0) {
            ++droppedFrames;
            return;
        }
        frameIds.push_back(id);
        frame.GetArchive().appId = QOR_APP_2;
        while (Ptr<NetMessage> message = frame.ReadNextMessage()) {
            if (!message->Is(NetMessageConfig_ClassName))
                continue;
            auto& config = static_cast<NetMessageConfig&>(*message);
            messages.push_back({config.GetQuery().c_str(), config.GetMessageID().c_str(), config.GetConfigPtr()});
        }
    }
};

class GameServerFrames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        BraskBaseEvent::RegisterAllEvents();
        ConsoleLog::SetSink([](bool error, const String& category, const String& text) {
            OnlineLog().push_back(std::string(error ? "[error] " : "") + "[" + category.c_str() + "] " + text.c_str());
        });
    }
    static void TearDownTestSuite() {
        ConsoleLog::SetSink(nullptr);
        // No line of the run may carry a connection token.
        for (const std::string& line : OnlineLog())
            EXPECT_EQ(line.find("token="), std::string::npos) << line;
    }
    void SetUp() override {
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
    }

    // A connected client of a new user, its connection notice read.
    std::unique_ptr<Client> Connect(const char* prefix, std::string* userOut = nullptr) {
        std::string user = TestServerClient::UniqueUser(prefix);
        if (userOut)
            *userOut = user;
        std::string token = TestServerClient::IssueToken(user);
        EXPECT_FALSE(token.empty());
        tokens.push_back(token);
        auto client = std::make_unique<Client>(TestServerClient::Server().GameUrl(token));
        client->protocol = TestServerClient::Server().protocol;
        EXPECT_TRUE(client->PollUntil([&] { return client->HasQuery("Brask_ClientConnectedMsg"); }))
            << "no connection notice for " << user;
        return client;
    }

    static void Fault(const std::string& user, const std::string& fields) {
        TestServerClient::Reply reply = TestServerClient::Control(
            "{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(user) + "," + fields + "}");
        EXPECT_EQ(reply.status, 200) << reply.body;
    }

    std::vector<std::string> tokens;
};

} // namespace

TEST_F(GameServerFrames, ConnectionNoticeThenEchoesAcknowledged) {
    auto client = Connect("echo");
    const Received& notice = client->messages.front();
    EXPECT_EQ(notice.query, "Brask_ClientConnectedMsg");
    EXPECT_EQ(notice.messageID, "Brask_ClientConnectedMsg");
    ConfigMapping& data = (*notice.tree)["data"].AsMapping();
    EXPECT_EQ(data.GetValueAsInt("serverApiVersion", 0), TestServerClient::Server().protocol);
    EXPECT_TRUE(data.HasKey("serverUtcTime"));
    EXPECT_TRUE(data.HasKey("userUtcOffset"));

    client->messages.clear();
    client->frameIds.clear();
    client->SendEchoes(1, 3);
    ASSERT_TRUE(client->PollUntil([&] { return client->messages.size() >= 3; }));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(client->messages[i].query, "echo");
        EXPECT_EQ((*client->messages[i].tree)["data"].AsMapping().GetValueAsInt("n", -1), 1 + i);
    }
    EXPECT_EQ(client->frameIds.back(), 3) << "the frame acknowledges the last id";
}

TEST_F(GameServerFrames, AWrongTokenIsRefusedWith403) {
    Client client(TestServerClient::Server().GameUrl("bm8tc3VjaC10b2tlbg=="));
    ASSERT_TRUE(client.PollUntil([&] { return !client.errors.empty(); }));
    EXPECT_NE(client.errors[0].find("[[[HTTP:403]]]"), std::string::npos) << client.errors[0];
    EXPECT_TRUE(OnlineLogHas("[error] [WS] Connection error: "));
}

// A malformed frame is dropped with a log line, or read up to where it
// breaks; a frame of an unknown kind has its head (the acknowledgement) read
// and its message left unread. A later echo still reads.
TEST_F(GameServerFrames, MalformedFramesAreDroppedAndLaterFramesRead) {
    struct Case {
        const char* fault;
        const char* logPart;
        bool droppedWhole;
    } cases[] = {
        {"\"fault\":\"malformed\",\"form\":\"unknown_kind\"", nullptr, false},
        {"\"fault\":\"malformed\",\"form\":\"short_head\"", "too short for its head", true},
        {"\"fault\":\"malformed\",\"form\":\"bad_zlib\"", "does not inflate", true},
        {"\"fault\":\"malformed\",\"form\":\"count_above\"", "[IncomingConfig] Message 1 of 3 does not read", false},
        {"\"fault\":\"malformed\",\"form\":\"no_tree\"", nullptr, false},
        {"\"fault\":\"unknown_type\"", nullptr, false},
    };
    uint16_t next = 1;
    std::string user;
    auto client = Connect("malformed", &user);
    for (const Case& c : cases) {
        OnlineLog().clear();
        int dropped = client->droppedFrames;
        size_t before = client->messages.size();
        Fault(user, c.fault);
        client->SendEchoes(next, 1);
        ASSERT_TRUE(client->PollUntil([&] { return client->HasQuery("echo"); })) << c.fault;
        EXPECT_EQ((*client->messages.back().tree)["data"].AsMapping().GetValueAsInt("n", -1), next) << c.fault;
        EXPECT_EQ(client->droppedFrames, dropped + (c.droppedWhole ? 1 : 0)) << c.fault;
        if (c.logPart) {
            EXPECT_TRUE(OnlineLogHas(c.logPart)) << c.fault;
        }
        if (std::string(c.fault).find("unknown_type") != std::string::npos) {
            bool seen = false;
            for (size_t i = before; i < client->messages.size(); ++i)
                seen = seen || client->messages[i].messageID == "TestServer_UnknownMsg";
            EXPECT_TRUE(seen) << "an unknown type reads as a plain message";
        }
        client->messages.clear();
        ++next;
    }
    EXPECT_TRUE(client->errors.empty());
}

// Faults that end the connection: an error event or a closed one, logged;
// a new connection of the same user then reads its notice.
TEST_F(GameServerFrames, BrokenConnectionsEndInAnEventAndTheNextOneWorks) {
    struct Case {
        const char* fault;
        const char* expectedError;
        bool beforeConnecting; // a failed handshake: an error and no closed event
    } cases[] = {
        {"\"fault\":\"oversized\"", "closing connection on error: Connection read error", false},
        // TLS reports the cut as a truncated stream.
        {"\"fault\":\"drop_after\",\"frames\":0", "closing connection on error: Connection read error", false},
        {"\"fault\":\"handshake\",\"status\":503", "[[[HTTP:503]]]", true},
        {"\"fault\":\"handshake\",\"status\":403", "[[[HTTP:403]]]", true},
        {"\"fault\":\"handshake\",\"status\":200", "[[[", true},
    };
    for (const Case& c : cases) {
        std::string user;
        auto first = Connect("broken", &user);
        OnlineLog().clear();
        Fault(user, c.fault);
        std::unique_ptr<Client> client = std::move(first);
        if (c.beforeConnecting) {
            client.reset();
            client = std::make_unique<Client>(TestServerClient::Server().GameUrl(TestServerClient::IssueToken(user)));
        }
        size_t before = client->messages.size();
        ASSERT_TRUE(client->PollUntil([&] { return c.beforeConnecting ? !client->errors.empty() : client->closed; }))
            << c.fault;
        ASSERT_FALSE(client->errors.empty()) << c.fault;
        EXPECT_NE(client->errors[0].find(c.expectedError), std::string::npos) << client->errors[0];
        EXPECT_TRUE(OnlineLogHas("[error] [WS] Connection error: ")) << c.fault;
        if (!c.beforeConnecting) {
            EXPECT_TRUE(OnlineLogHas("[WS] Connection closed")) << c.fault;
        }
        EXPECT_EQ(client->messages.size(), before) << c.fault << ": nothing delivered";
        Fault(user, "\"fault\":\"clear\"");
        Client again(TestServerClient::Server().GameUrl(TestServerClient::IssueToken(user)));
        EXPECT_TRUE(again.PollUntil([&] { return again.HasQuery("Brask_ClientConnectedMsg"); })) << c.fault;
    }
}

// Held acknowledgements and a stalled server: the frames keep the old id,
// or nothing comes at all, until the fault is cleared.
TEST_F(GameServerFrames, HeldAcknowledgementsAndStalls) {
    std::string user;
    auto client = Connect("held", &user);
    client->SendEchoes(1, 1);
    ASSERT_TRUE(client->PollUntil([&] { return client->HasQuery("echo"); }));
    EXPECT_EQ(client->frameIds.back(), 1);
    Fault(user, "\"fault\":\"hold_acks\",\"on\":true");
    client->messages.clear();
    client->SendEchoes(2, 2);
    ASSERT_TRUE(client->PollUntil([&] { return client->messages.size() >= 2; }));
    EXPECT_EQ(client->frameIds.back(), 1) << "acknowledgements held";

    Fault(user, "\"fault\":\"hold_acks\",\"on\":false");
    Fault(user, "\"fault\":\"stall\",\"on\":true");
    client->messages.clear();
    client->SendEchoes(4, 1);
    EXPECT_FALSE(client->PollUntil([&] { return !client->messages.empty(); }, 500)) << "a stalled server answers nothing";
    Fault(user, "\"fault\":\"stall\",\"on\":false");
    ASSERT_TRUE(client->PollUntil([&] { return client->HasQuery("echo"); }));
    EXPECT_EQ(client->frameIds.back(), 4);
}
