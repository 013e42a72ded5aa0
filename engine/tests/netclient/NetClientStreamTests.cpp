// The net client without a server: message-id arithmetic, the retry chosen
// for a WebSocket error, the lists across a reconnect, which received game
// events reach the game, and the response controller's waiting time.
#include "NetTestSupport.h"

#include "BraskBaseEventFactory.h"
#include "BraskGestureAccepter.h"
#include "BraskNetClient.h"
#include "BraskOnlineResponseController.h"
#include "BraskUtilsData.h"
#include "BraskWebSocket.h"
#include "netlib.h"
#include "EngineDriveFixture.h"
#include "TestGame.h"
#include "s3eDevice_internal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace Brask;
using namespace NetTest;

namespace {

// Milliseconds that the client reads as the time. Nothing moves it but a test, so the delays and
// waiting times below come out exact.
int64 streamClock = 0;

// Session 9 is the only current one; the events that the client lets through end up in `taken`.
class SessionGame : public BraskTest::TestGame {
public:
    bool IsCurrentSession(const SessionId& id) override { return id == SessionId(9); }
    void ProcessEventFromNetwork(Ptr<BaseEvent> event) override { taken.push_back(event); }
    std::vector<Ptr<BaseEvent>> taken;
};

// Reaches the flag a load request sets.
class WaitingClient : public NetClient {
public:
    using NetClient::NetClient;
    void SetWaitingForSession() { waitingForSession = true; }
    void ConnectTo(int32_t serverVersion) {
        // The version is set by hand before the state changes, since no login or socket takes
        // part.
        connectionParams.serverVersion = serverVersion;
        DoTransition(CONNECTED, "test");
    }
    void LoseConnection() {
        RetryLater("network error", 5, NetClientStatus::CONNECTING_SERVER_OFFLINE, NetClientStatus::CAUSE_NONE);
    }
    // A failure after enough others that the next login waits.
    void FailConnection(const char* errorText) {
        failedTries = 5;
        auto* error = new WsEvent{WS_EVENT_ERROR, errorText, std::strlen(errorText), {nullptr, nullptr, nullptr}};
        TransitionForRetryAfterConnectionError(WebSocketEvent(error));
    }
    void FailLogin(LoginServer::ResponseStatus status, const char* errorText) {
        failedTries = 5;
        LoginServer::LoginResult result;
        result.status = status;
        result.errorText = errorText;
        OnLoginFailed(result);
    }
};

class NetClientStream : public EngineDriveTest {
protected:
    static void SetUpTestSuite() { BraskBaseEvent::RegisterAllEvents(); }
    void SetUp() override {
        EngineDriveTest::SetUp();
        streamClock = 1000000;
        // The clock is replaced before the client exists, so no time it takes comes from the real
        // one. TearDown drops the client before it puts the real clock back.
        s3eTimerSetClockOverride_internal([] { return streamClock; });
        client = new WaitingClient(&game);
    }
    void TearDown() override {
        client = nullptr;
        s3eTimerSetClockOverride_internal(nullptr);
        EngineDriveTest::TearDown();
    }
    // Enters session 9 as a "session_loaded" from the server does.
    void enterSession() {
        Ptr<Config> loaded = Config::LoadFromYamlString("data: {sessionID: 9}\n");
        client->OnSessionLoaded(&loaded->AsMapping());
    }
    // True means that the client accepted the event, not that it left: without a connection the
    // event stays in the queue.
    bool sendEvent() {
        Ptr<BaseEvent> event(new EventTest());
        return client->SendGameEventToServer(event.get(), nullptr, false);
    }
    bool sendConfig(const char* name, bool keep) {
        Ptr<NetMessage> message = ConfigMessage(name, 0, keep);
        return client->SendMessageConfigToServer(static_cast<NetMessageConfig*>(message.get()), nullptr, false);
    }
    static std::vector<std::string> names(const NetClient::MessageList& list) {
        std::vector<std::string> out;
        for (const Ptr<NetMessage>& message : list)
            out.push_back(message->Is(NetMessageGameEvent_ClassName)
                              ? "event"
                              : static_cast<NetMessageConfig&>(*message).GetQuery().c_str());
        return out;
    }

    SessionGame game;
    Ptr<WaitingClient> client;
};

} // namespace

TEST(NetMessageIds, DistancesGoTheShortWayAroundTheCircle) {
    struct Case {
        uint16_t a, b;
        int distance;
    } cases[] = {{0, 65535, 1}, {65535, 0, -1}, {32768, 0, 32768}, {0, 32768, -32768}, {7, 7, 0}, {100, 40, 60}};
    // Ids wrap at 65536, so 0 comes 1 after 65535. Exactly half way round, both ways are equally
    // long and the sign follows the operands: 32768 from 0 gives 32768, the reverse gives -32768.
    for (const Case& c : cases)
        EXPECT_EQ(DiffMsgIds(c.a, c.b), c.distance) << c.a << " from " << c.b;
}

TEST(NetConnectionErrors, TheErrorTextChoosesTheReasonAndDelayOfTheNextLogin) {
    struct Case {
        // The same 403 text gives two answers: while CONNECTING it means a rejected token and the
        // next login may start at once, but when CONNECTED it is a server error with a delay of 5
        // s.
        NetClient::State state;
        const char* text;
        const char* reason;
        float delay;
    } cases[] = {
        {NetClient::CONNECTING, "WS1 [[[HTTP:403]]] declined", "connection token rejected", 0},
        {NetClient::CONNECTED, "WS1 [[[HTTP:403]]] declined", "server error", 5},
        {NetClient::CONNECTED, "[[[NetworkError]]] reset", "network error", 0},
        {NetClient::CONNECTING_WAITING, "[[[ServerError]]] 500", "server error", 5},
        {NetClient::CONNECTED, "[[[InternalError]]] oops", "internal error", 1},
    };
    for (const Case& c : cases) {
        // A fresh window for each row, because the call may write to it and a row must not depend
        // on the one before.
        int64_t window = 0;
        NetClient::Retry retry = NetClient::ConnectionErrorRetry(c.state, c.text, 10000, window);
        EXPECT_STREQ(retry.reason, c.reason) << c.text;
        EXPECT_EQ(retry.delay, c.delay) << c.text;
    }
    // Unmarked errors: the first at once, the next within 5 s waits for the window's end.
    int64_t window = 0;
    // The first error at 10000 ms opens a window up to 15000. The second at 12000 falls inside, so
    // its delay is the 3000 ms that are left, given in seconds as 3. The shared `window` carries
    // this from one call to the next.
    NetClient::Retry first = NetClient::ConnectionErrorRetry(NetClient::CONNECTED, "closed", 10000, window);
    NetClient::Retry second = NetClient::ConnectionErrorRetry(NetClient::CONNECTED, "closed", 12000, window);
    EXPECT_STREQ(first.reason, "network error");
    EXPECT_EQ(first.delay, 0);
    EXPECT_STREQ(second.reason, "unknown error");
    EXPECT_FLOAT_EQ(second.delay, 3);
}

TEST_F(NetClientStream, AReconnectSendsKeptMessagesAgainAndHoldsGameEventsBack) {
    enterSession();
    // No connection: configuration messages wait as sent, game events in the queue.
    ASSERT_TRUE(sendConfig("kept", true));
    ASSERT_TRUE(sendConfig("dropped", false));
    ASSERT_TRUE(sendEvent());
    EXPECT_EQ(names(client->GetSentMessages()), (std::vector<std::string>{"kept", "dropped"}));
    // Events held back for a reload count here; one that is merely queued does not.
    EXPECT_FALSE(client->IsSomeEventNotReturned());

    // The sent list is split: "kept" goes back to the queue and "dropped" is given up. The event
    // leaves the queue for a list of its own, where it waits until SendEventMessagesToResend
    // releases it.
    client->ManageSentMessagesDuringReconnect();
    EXPECT_EQ(names(client->GetOutgoingQueue()), (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(client->GetSentMessages().empty());
    EXPECT_EQ(client->GetEventMessagesToResendCount(), 1u);
    EXPECT_TRUE(client->IsSomeEventNotReturned());

    ASSERT_TRUE(sendEvent()); // stays behind the held-back one
    EXPECT_EQ(client->GetEventMessagesToResendCount(), 2u);
    client->SendEventMessagesToResend();
    EXPECT_EQ(names(client->GetOutgoingQueue()), (std::vector<std::string>{"kept", "event", "event"}));
    EXPECT_FALSE(client->IsSomeEventNotReturned());
}

// A board left while the client has no connection: its session's moves
// leave the lists, so that neither the next connection nor a closed
// session drops them; a sent one stays unkept where the next connection's
// acknowledgement counts it. Queued again later, they go behind the queue.
TEST_F(NetClientStream, ALeftSessionsMovesAreTakenOutOfTheListsAndQueuedAgainLater) {
    enterSession();
    // All are marked as kept, so what becomes of them at first depends on their session and not on
    // that flag.
    auto sessionConfig = [&](const char* name, int session) {
        Ptr<NetMessageConfig> message(new NetMessageConfig(name, SessionId(session), true));
        return client->SendMessageConfigToServer(message.get(), nullptr, false);
    };
    ASSERT_TRUE(sessionConfig("end of turn", 9));   // no connection: straight to the sent list
    ASSERT_TRUE(sessionConfig("other game", 5));
    ASSERT_TRUE(sendConfig("lobby", true));
    ASSERT_TRUE(sendEvent());                       // the queue
    // Goes through both lists by session: one message comes from the sent list and one from the
    // queue, while those of other sessions stay.
    const NetClient::MessageList taken = client->TakeMessagesOfLeftSession(SessionId(9));
    EXPECT_EQ(names(taken), (std::vector<std::string>{"end of turn", "event"}));
    // The taken message is kept while its entry in the sent list, checked below, is not. The two
    // must therefore be separate objects: with a shared one, clearing the flag would reach the
    // held message too.
    for (const Ptr<NetMessage>& message : taken)
        EXPECT_TRUE(message->IsKept());
    EXPECT_TRUE(client->GetOutgoingQueue().empty());
    // The sent list still has three entries. Ids are counted by place in it, so removing one would
    // shift the ids of those behind it.
    EXPECT_EQ(names(client->GetSentMessages()), (std::vector<std::string>{"end of turn", "other game", "lobby"}));
    EXPECT_FALSE(client->GetSentMessages()[0]->IsKept());

    // The session closed and a new connection opened: nothing of it is
    // sent again or held back.
    client->CloseSession();
    // Now the cleared flag counts: "end of turn" is not sent again. "other game" is gone too,
    // although it was marked as kept; "lobby" is left.
    client->ManageSentMessagesDuringReconnect();
    EXPECT_EQ(names(client->GetOutgoingQueue()), (std::vector<std::string>{"lobby"}));
    EXPECT_EQ(client->GetEventMessagesToResendCount(), 0u);

    // Returns the id of the last message queued, counted on from the last acknowledged id over the
    // sent list and the three queued messages. With 65535 acknowledged and nothing in the sent
    // list, 65535 + 3 wraps to 2, which is why the sum is cast to 16 bits.
    const uint16_t last = client->QueueHeldMessages(taken);
    EXPECT_EQ(names(client->GetOutgoingQueue()), (std::vector<std::string>{"lobby", "end of turn", "event"}));
    EXPECT_EQ(last, uint16_t(client->GetLastAckedMsgId() + client->GetSentMessages().size() + 3));
}

// Events held back for a reload that will not come now are taken too.
TEST_F(NetClientStream, ALeftSessionsHeldBackEventsAreTaken) {
    enterSession();
    ASSERT_TRUE(sendEvent());
    // Moves the event from the queue to the held-back list, a third place that
    // TakeMessagesOfLeftSession has to search.
    client->ManageSentMessagesDuringReconnect();
    ASSERT_EQ(client->GetEventMessagesToResendCount(), 1u);
    const NetClient::MessageList taken = client->TakeMessagesOfLeftSession(SessionId(9));
    EXPECT_EQ(names(taken), (std::vector<std::string>{"event"}));
    EXPECT_EQ(client->GetEventMessagesToResendCount(), 0u);
    EXPECT_TRUE(client->TakeMessagesOfLeftSession(SessionId(-1)).empty());
}

// The player goes on moving while the client waits to log in again: the
// events kept for the next connection must be those a connected client
// would have sent (the user id is written from version 256 on).
TEST_F(NetClientStream, AnEventQueuedWhileTheClientLogsInAgainKeepsTheServersVersion) {
    game.clientApiVersion = 350;
    enterSession();
    client->ConnectTo(350);
    // Queues the same move each time, with fixed ids and time, and writes just that message with a
    // version 350 writer. Two frames can then differ only by what the client did to the event when
    // queueing it.
    auto queueMove = [&] {
        Ptr<BaseEvent> event(new EventTest());
        event->SetAppId(QOR_APP_2);
        event->SetUserID(1002);
        event->SetTimestamp(1000);
        EXPECT_TRUE(client->SendGameEventToServer(event.get(), nullptr, true));
        const Ptr<NetMessage>& held = client->GetOutgoingQueue().back();
        RecordingPeer peer;
        PacketOutgoingMessages writer(&peer, 350);
        EXPECT_EQ(writer.SendMessagesBatch(0, client->GetOutgoingQueue(),
                                           (int32_t)client->GetOutgoingQueue().size() - 1, false),
                  1);
        return std::make_pair(static_cast<NetMessageGameEvent&>(*held).GetEvent()->GetUserID(), peer.frames);
    };
    const auto connected = queueMove();
    // The client is logging in again from here on but has to go on using version 350. With a
    // version below 256 the second move would lose its user id 1002.
    client->LoseConnection();
    ASSERT_EQ(client->GetState(), NetClient::LOGGING_IN);
    EXPECT_EQ(client->GetVersion(), 350);
    const auto offline = queueMove();
    EXPECT_EQ(connected.first, 1002);
    EXPECT_EQ(offline.first, 1002);
    EXPECT_EQ(offline.second, connected.second);
}

TEST_F(NetClientStream, ATypedMessageTravelsWrappedUnderItsClassNameWithTheIdItWillGet) {
    SampleMsg message;
    message.text = "hello";
    // Set to 1 so that the expected 0 shows that the call wrote it.
    unsigned short id = 1;
    ASSERT_TRUE(client->SendMessageObjectToServer(message, &id, false));
    EXPECT_EQ(id, 0) << "the first after the last acknowledged 65535";
    ASSERT_EQ(client->GetSentMessages().size(), 1u);
    auto& wrapper = static_cast<NetMessageConfig&>(*client->GetSentMessages()[0]);
    EXPECT_EQ(wrapper.GetMessageID(), String(kSampleMsgName));
    EXPECT_EQ(wrapper.GetData()->AsMapping().GetValueAsString("text", ""), String("hello"));
    // One message is in the sent list by now, so the next id is 65535 + 1 + 1, which wraps to 1.
    ASSERT_TRUE(client->SendMessageObjectToServer(message, &id, false));
    EXPECT_EQ(id, 1);
}

TEST_F(NetClientStream, GameEventsNeedASessionAndAMissingMessageIsAlwaysRefused) {
    EXPECT_FALSE(sendEvent()) << "no session";
    enterSession();
    EXPECT_TRUE(sendEvent()) << "a loaded session lifts the block";
    client->CloseSession();
    EXPECT_FALSE(sendEvent());

    // Even with the flag that a load request sets, a null message has to be refused and not
    // accepted for later.
    client->SetWaitingForSession();
    EXPECT_FALSE(client->SendMessageConfigToServer(nullptr, "q", nullptr, false));
}

TEST_F(NetClientStream, OnlyNewEventsOfTheCurrentSessionReachTheGame) {
    auto eventIn = [](int session, int eventId) {
        Ptr<NetMessage> message = EventMessage(eventId);
        message->SetSessionId(SessionId(session));
        return message;
    };
    // Starting from a last id of -1, the first 5 is taken, 6 belongs to session 8, the second 5
    // and the 4 are not above 5, and 7 is taken. One frame thus covers a foreign, a repeated and
    // an old event.
    NetMessages::MessageList events{eventIn(9, 5), eventIn(8, 6), eventIn(9, 5), eventIn(9, 4), eventIn(9, 7)};
    for (int version : {350, 349}) {
        // Both passes share the client. Without this, the 7 left by the first pass could keep out
        // the events of the second, which would then be empty for another reason than the one
        // tested.
        client->SetLastSessionEventID(-1);
        game.taken.clear();
        RecordingPeer peer;
        PacketOutgoingMessages writer(&peer, version);
        ASSERT_EQ(writer.SendMessagesBatch(0, events, 0, false), 5);
        PacketIncommingMessages frame({peer.frames[0].data(), peer.frames[0].size()});
        uint16_t id = 0;
        // The head has to be read first: ReceiveMessages goes on with the messages behind it.
        ASSERT_EQ(frame.ReadHead(id), 5);
        client->ReceiveMessages(frame);
        if (version >= 350) {
            EXPECT_EQ(game.taken.size(), 2u) << "events 5 and 7 of session 9";
            EXPECT_EQ(client->GetLastSessionEventID(), 7);
        } else {
            EXPECT_TRUE(game.taken.empty()) << "no event id below version 350: never above the last";
        }
    }
}

// While the next login waits, the status reads as a login request in that
// progress would: a delayed login as "server offline", a failed login's
// retry by its kind. The cause names the failure apart from the state.
TEST_F(NetClientStream, AWaitingLoginShowsTheStateOfItsDelayOrRetryKind) {
    using S = NetClientStatus;
    struct Case {
        bool login; // a failed login, else a game-server connection error
        LoginServer::ResponseStatus status;
        const char* error;
        S::State state;
        S::Cause cause;
    } cases[] = {
        {false, {}, "WS1 [[[HTTP:503]]] handshake", S::CONNECTING_SERVER_OFFLINE, S::CAUSE_NONE},
        {false, {}, "WS1 [[[ServerError]]] refused", S::CONNECTING_SERVER_OFFLINE, S::CAUSE_SERVER_UNREACHABLE},
        {false, {}, "WS1 [[[InternalError]]] oops", S::CONNECTING_SERVER_OFFLINE, S::CAUSE_NONE},
        {false, {}, "WS1 closed", S::CONNECTING_SERVER_OFFLINE, S::CAUSE_NONE},
        {false, {}, "WS1 [[[UnknownError]]] certificate verify failed", S::CONNECTING_SERVER_OFFLINE,
         S::CAUSE_CERTIFICATE_UNTRUSTED},
        // Kept: the device's own network is down, not the server.
        {false, {}, "WS1 [[[NetworkError]]] reset", S::CONNECTING_CLIENT_OFFLINE, S::CAUSE_NONE},
        {true, LoginServer::STATUS_TRANSFER_FAILED, "[[[ServerError]]] connection refused", S::CONNECTING_HAS_ERRORS,
         S::CAUSE_SERVER_UNREACHABLE},
        {true, LoginServer::STATUS_SERVER_ERROR, "", S::CONNECTING_HAS_ERRORS, S::CAUSE_NONE},
        {true, LoginServer::STATUS_NO_SERVER, "", S::CONNECTING_SERVER_OFFLINE, S::CAUSE_NONE},
        {true, LoginServer::STATUS_OVERLOADED, "", S::CONNECTING_SERVER_OVERLOADED, S::CAUSE_NONE},
        {true, LoginServer::STATUS_TOO_MANY_LOGINS, "", S::CONNECTING_SERVER_OVERLOADED, S::CAUSE_NONE},
        {true, LoginServer::STATUS_TRANSFER_FAILED, "[[[NetworkError]]] down", S::CONNECTING_CLIENT_OFFLINE,
         S::CAUSE_NONE},
    };
    for (const Case& c : cases) {
        // A new client for each row, so that the failed tries and the state of one row do not
        // affect the next.
        client = new WaitingClient(&game);
        client->ConnectTo(350);
        if (c.login)
            client->FailLogin(c.status, c.error);
        else
            client->FailConnection(c.error);
        ASSERT_EQ(client->GetState(), NetClient::LOGGING_IN) << c.error;
        const S status = client->AnalyzeState();
        EXPECT_STREQ(S::ToString(status.state), S::ToString(c.state)) << c.error;
        EXPECT_EQ(status.cause, c.cause) << c.error;
        // The clock stands still, so a time above it means that a delay was set. The error alone
        // need not give one: a network error has delay 0 in the retry test above, and here the
        // five failed tries make the login wait.
        EXPECT_GT(status.time, streamClock) << c.error;
    }
}

// Whatever its kind, a frame whose head reads gives the server's
// acknowledgement; only a frame with no readable head is dropped with its id.
TEST_F(NetClientStream, EveryFrameWithAReadableHeadAcknowledges) {
    // Version 350, id 5, one message and no bytes for it.
    const std::vector<unsigned char> head = Bytes({0x5E, 0x01, 0, 0, 5, 0, 1});
    // The kind byte stays in front uncompressed, since it tells the reader whether the rest has to
    // be inflated; just the head behind it is packed.
    auto frameOf = [&](int kind, bool compress) {
        std::vector<unsigned char> frame{(unsigned char)kind};
        if (!compress) {
            frame.insert(frame.end(), head.begin(), head.end());
            return frame;
        }
        char* packed = nullptr;
        unsigned int size = 0;
        EXPECT_TRUE(Utils::CompressString(reinterpret_cast<const char*>(head.data()), (unsigned)head.size(), &packed,
                                          &size));
        // The packed buffer belongs to the caller and is released with std::free, after its bytes
        // were copied into the frame.
        frame.insert(frame.end(), packed, packed + size);
        std::free(packed);
        return frame;
    };
    struct Case {
        const char* name;
        std::vector<unsigned char> frame;
        // 65535 is the value a new client starts with, so a row that expects it says that the
        // frame acknowledged nothing; 5 is the id carried in the head.
        uint16_t acked;
    } cases[] = {
        {"kind 9", frameOf(TRANSFER_OTHER, false), 5},
        {"kind 10, inflated", frameOf(TRANSFER_OTHER_COMPRESSED, true), 5},
        {"kind 11", frameOf(11, false), 5},
        {"kind 3", frameOf(3, false), 5},
        {"kind 12, inflated", frameOf(12, true), 5},
        {"a presence mask cut short", Bytes({7, 0x5E, 0x01, 0, 0, 5, 0, 0x89, 0xFF}), 5},
        {"kind 8 that does not inflate", frameOf(TRANSFER_CONFIGS_COMPRESSED, false), 65535},
        {"a head cut short", Bytes({9, 0x5E, 0x01, 0, 0, 5}), 65535},
        {"a count of 0", Bytes({9, 0x5E, 0x01, 0, 0, 5, 0, 0}), 65535},
        {"no kind byte", {}, 65535},
    };
    for (const Case& c : cases) {
        LogCapture log;
        client = new WaitingClient(&game);
        ASSERT_EQ(client->GetLastAckedMsgId(), 65535) << c.name;
        // The event owns its bytes as a received one does; the wrapper frees it.
        auto* received = new WsEvent{WS_EVENT_MESSAGE, nullptr, c.frame.size(), {nullptr, nullptr, nullptr}};
        received->data = c.frame.empty() ? nullptr : reinterpret_cast<const char*>(c.frame.data());
        WebSocketEvent event(received);
        client->ReceivePacket(event);
        EXPECT_EQ(client->GetLastAckedMsgId(), c.acked) << c.name;
        EXPECT_EQ(client->GetState(), NetClient::INACTIVE) << c.name;
    }
}

TEST_F(NetClientStream, TheResponseControllerMeasuresTheOldestUnansweredItem) {
    OnlineResponseController controller;
    Ptr<BaseEvent> event(new EventTest());
    for (int second = 0; second < 3; ++second) {
        streamClock = 1000000 + second * 1000;
        controller.OnEventSent(event.get());
    }
    streamClock = 1003000;
    // The answer removes the oldest of the three events, sent at 1000000, 1001000 and 1002000. The
    // oldest one left has waited since 1001000, and 1003000 - 1001000 gives 2 s.
    controller.OnEventRecieved();
    EXPECT_FLOAT_EQ(controller.WaitingTime(), 2.0f);

    // One entry may stay, the one sent at 1002000, which gives 1 s.
    controller.ClearExcessWaitingEvents(1);
    EXPECT_FLOAT_EQ(controller.WaitingTime(), 1.0f) << "only the newest is left";
    controller.OnConnected();
    EXPECT_FLOAT_EQ(controller.WaitingTime(), 0.0f);

    static const char* const request = "TEST_RequestMsg";
    controller.ClearWaitingEvents();
    // With no answers listed, an ordinary message does not end the wait; the dialog message below
    // does, although it was never listed.
    controller.AddMessageAndResponses(request, {});
    controller.OnMessageSent(request);
    controller.OnMessageReceived("TEST_OtherMsg");
    EXPECT_TRUE(controller.IsWaitingForResponse()) << "an empty answer list";
    GestureAccepter blocked;
    // Added while the request is already waiting, the component is blocked at once. It is freed
    // when the wait ends, without a call of its own.
    controller.AddComponentToBlock(&blocked);
    EXPECT_TRUE(controller.IsComponentBlocked(&blocked));
    controller.OnMessageReceived("BRASK_CustomClientDialogMsg");
    EXPECT_FALSE(controller.IsWaitingForResponse());
    EXPECT_FALSE(controller.IsComponentBlocked(&blocked));
}
