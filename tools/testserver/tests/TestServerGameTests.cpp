// The game endpoint of vurn-testserver through netlib's WebSocket client:
// tokens, the connection notice, echo with acknowledgements, control
// commands and every scripted fault as it shows on the wire.
#include "TestServerClient.h"
#include "TestServerWire.h"

#include "BraskBaseEventFactory.h"
#include "VURNGameEvent.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using TestServer::DecodedFrame;
using namespace TestServerWire;

// Drives the game endpoint through a real WebSocket client, while control commands on the side
// script faults or ask what the server holds. Most tests connect a fresh user, read the connection
// notice, and then use echoes as probes: the id of the answering frame shows which message the
// server acknowledges. Ids and the last acknowledgement belong to the user and not to the
// connection, so tests that reconnect carry on counting. A fault is set before the step it should
// affect, and the text given for it goes into the JSON unquoted, so it brings its own quotes and
// may add further fields.
TestServerClient::Reply fault(const std::string& user, const std::string& rest)
{
    return TestServerClient::Control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(user) +
                                     ",\"fault\":" + rest + "}");
}

class GameEndpoint : public ::testing::Test {
protected:
    // Runs once for the suite: event types are registered for the factory, and the server's
    // authority is made known before a client connects.
    static void SetUpTestSuite()
    {
        VURN::VURNGEvent::RegisterAllEvents();
        const auto& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
    }

    // A fresh user connected, with the connection notice read.
    std::unique_ptr<GameClient> connect(const std::string& user)
    {
        // Uses expectations because an assertion returns without a value and so cannot stand in a
        // function that returns a pointer.
        std::string token = TestServerClient::IssueToken(user);
        EXPECT_FALSE(token.empty());
        auto client = std::make_unique<GameClient>(TestServerClient::Server().GameUrl(token));
        // The notice is taken off here, so the next frame a test reads belongs to what the test
        // did.
        DecodedFrame first;
        EXPECT_TRUE(client->open(first));
        return client;
    }

    // Sends one echo with the id and returns the frame that answers it.
    bool echo(GameClient& client, uint16_t id, DecodedFrame& answer, int ms = 5000)
    {
        // The id is repeated in the data, which makes an answer traceable to its message. False
        // means that no readable frame came within the time.
        client.sendConfigs(id, {queryMessage("echo", "{\"n\":" + std::to_string(id) + "}").get()});
        return client.nextFrame(answer, ms);
    }

    // One echo, whose answer must acknowledge `ack`.
    void expectEchoAcknowledging(GameClient& client, uint16_t id, uint16_t ack)
    {
        DecodedFrame answer;
        // The assertion leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(echo(client, id, answer)) << "echo " << id;
        EXPECT_EQ(answer.id, ack) << "echo " << id;
    }
};

TEST_F(GameEndpoint, IssuedTokenOpensWithTheConnectionNotice)
{
    std::string user = TestServerClient::UniqueUser("notice");
    // Built without connect(), since the opening event and the notice are themselves under test.
    GameClient client(TestServerClient::Server().GameUrl(TestServerClient::IssueToken(user)));
    ASSERT_EQ(client.next().type, WS_EVENT_OPENED);
    DecodedFrame frame;
    ASSERT_TRUE(client.nextFrame(frame));
    EXPECT_EQ(frame.kind, TestServer::FRAME_CONFIGS);
    EXPECT_EQ(frame.version, TestServerClient::Server().protocol);
    EXPECT_EQ(frame.id, 65535); // nothing taken from this user yet
    ASSERT_EQ(frame.configs.size(), 1u);
    Brask::Config& notice = *frame.configs[0];
    EXPECT_EQ(textAt(notice, "query"), "Brask_ClientConnectedMsg");
    EXPECT_EQ(textAt(notice, "messageID"), "Brask_ClientConnectedMsg");
    EXPECT_EQ(notice["data"]["serverApiVersion"].AsInt(), 350);
    long long now = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // A minute of tolerance checks that the time is in milliseconds since the epoch without
    // depending on exact clocks.
    EXPECT_NEAR(double(notice["data"]["serverUtcTime"].AsLLInt()), double(now), 60000.0);
    EXPECT_TRUE(notice["data"].HasKey("userUtcOffset"));
}

TEST_F(GameEndpoint, EchoesComeBackInOneFrameAcknowledgingTheLastId)
{
    std::string user = TestServerClient::UniqueUser("echo");
    auto client = connect(user);
    // The messages take the ids 0, 1 and 2, so the one answering frame acknowledges 2.
    client->sendConfigs(0, {queryMessage("echo", R"({"a":1})").get(), queryMessage("echo", R"({"b":"two"})").get(),
                            queryMessage("echo", R"({"c":[3]})").get()});
    DecodedFrame answer;
    ASSERT_TRUE(client->nextFrame(answer));
    EXPECT_EQ(answer.id, 2);
    ASSERT_EQ(answer.configs.size(), 3u);
    for (auto& tree : answer.configs) {
        EXPECT_EQ(textAt(*tree, "query"), "echo");
        // A plain query carries the envelope's own class name as its type.
        EXPECT_EQ(textAt(*tree, "messageID"), "BRASK_NetMessageConfig");
    }
    EXPECT_EQ((*answer.configs[0])["data"]["a"].AsInt(), 1);
    EXPECT_EQ(textAt((*answer.configs[1])["data"], "b"), "two");
    EXPECT_EQ((*answer.configs[2])["data"]["c"][0].AsInt(), 3);

    // A message sent again (after a reconnect) is not taken twice; the ids
    // go on across connections of the user.
    client->sendConfigs(2, {queryMessage("echo", R"({"again":1})").get(), queryMessage("echo", R"({"d":4})").get()});
    ASSERT_TRUE(client->nextFrame(answer));
    // The frame brought ids 2 and 3. Id 2 had been taken before and is skipped, so 3 is
    // acknowledged and a single echo returns.
    EXPECT_EQ(answer.id, 3);
    ASSERT_EQ(answer.configs.size(), 1u);
    EXPECT_EQ((*answer.configs[0])["data"]["d"].AsInt(), 4);
    // Closes the first connection before the same user opens another.
    client.reset();
    auto again = connect(user);
    expectEchoAcknowledging(*again, 4, 4);
}

TEST_F(GameEndpoint, HandlersAreFoundByTypeThenByQuery)
{
    std::string user = TestServerClient::UniqueUser("dispatch");
    auto client = connect(user);
    auto typed = queryMessage("echo", R"({"x":1})");
    // This type has no handler, so the lookup falls back to the query, which is "echo".
    typed->Set("messageID", "QOR_NoHandlerMsg");
    client->sendConfigs(0, {typed.get(), queryMessage("no_handler", "{}").get()});
    DecodedFrame answer;
    ASSERT_TRUE(client->nextFrame(answer));
    // The second message has no handler at all, yet it counts as taken: id 1 is acknowledged and
    // only one answer comes.
    EXPECT_EQ(answer.id, 1);
    ASSERT_EQ(answer.configs.size(), 1u);
    EXPECT_EQ((*answer.configs[0])["data"]["x"].AsInt(), 1);
    // The record names a typed message by its type and a plain one by its query.
    EXPECT_EQ(receivedBy(user), (std::vector<std::string>{"QOR_NoHandlerMsg", "no_handler"}));
}

TEST_F(GameEndpoint, WrongTokensAreRefusedWith403)
{
    for (const std::string token : {"", "not-a-token", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"}) {
        GameClient client(TestServerClient::Server().GameUrl(token));
        WireEvent e = client.next();
        EXPECT_EQ(e.type, WS_EVENT_ERROR) << token;
        // The client reports a refused handshake as an error event with the HTTP status embedded
        // in its text.
        EXPECT_NE(e.data.find("[[[HTTP:403]]]"), std::string::npos) << e.data;
    }
}

TEST_F(GameEndpoint, GameEventsAreReadWithTheGamesFactory)
{
    std::string user = TestServerClient::UniqueUser("events");
    auto client = connect(user);
    std::vector<TestServer::EventMessage> events(2);
    for (size_t i = 0; i < events.size(); ++i) {
        events[i].sessionId = 7;
        // Two consecutive types, so the record can show that both were told apart and kept in
        // order.
        events[i].event = Brask::BaseEventFactory::GetInstance()->CreateEvent(Brask::QOR_APP_2,
                                                                              VURN::VURNGEvent::kFirstType + int(i));
        ASSERT_TRUE(events[i].event);
    }
    std::string frame;
    // The events take the ids 0 and 1, which is why the echo below uses 2.
    ASSERT_TRUE(TestServer::EncodeEventFrame(350, Brask::QOR_APP_2, 0, events, frame));
    client->send(frame);
    DecodedFrame answer;
    // The answer proves that the events sent before it have been read, so the state can be queried
    // without waiting.
    ASSERT_TRUE(echo(*client, 2, answer));
    auto state = jsonTree(TestServerClient::Control("{\"command\":\"state\",\"user\":" +
                                                   TestServerClient::Quoted(user) + "}").body);
    ASSERT_TRUE(state);
    EXPECT_EQ((*state)["lastReceivedId"].AsInt(), 2);
    EXPECT_EQ((*state)["messagesReceived"].AsInt(), 3);
    std::string first = "event:" + std::to_string(VURN::VURNGEvent::kFirstType);
    std::string second = "event:" + std::to_string(VURN::VURNGEvent::kFirstType + 1);
    EXPECT_EQ(receivedBy(user), (std::vector<std::string>{first, second, "echo"}));
}

TEST_F(GameEndpoint, ControlCommandsAnswerAndRefuse)
{
    std::string user = TestServerClient::UniqueUser("control");
    auto client = connect(user);
    // The statuses separate the causes: 400 for a command that is unreadable, incomplete or has a
    // bad value, 404 for an unknown command or user. Among the values, a handshake status of 500
    // is refused, while 503, 403 and 200 are accepted further down.
    struct Case {
        std::string command;
        int status;
    } cases[] = {
        {"{\"command\":\"ping\"}", 200},
        {"not json", 400},
        {"[1,2]", 400},
        {"{\"command\":\"no_such_command\"}", 404},
        {"{\"command\":\"issue_token\"}", 400},
        {"{\"command\":\"state\",\"user\":\"nobody-ever\"}", 404},
        {"{\"command\":\"send\",\"user\":\"" + user + "\"}", 400},
        {"{\"command\":\"fault\",\"user\":\"" + user + "\",\"fault\":\"no_such_fault\"}", 400},
        {"{\"command\":\"fault\",\"user\":\"" + user + "\",\"fault\":\"handshake\",\"status\":500}", 400},
        {"{\"command\":\"fault\",\"user\":\"" + user + "\",\"fault\":\"malformed\",\"form\":\"odd\"}", 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestServerClient::Control(c.command).status, c.status) << c.command;

    // "send" as a typed message and as a plain query.
    ASSERT_EQ(TestServerClient::Control("{\"command\":\"send\",\"user\":\"" + user +
                                        "\",\"type\":\"Brask_DisconnectClientMsg\",\"data\":{\"reason\":1}}")
                  .status,
              200);
    DecodedFrame frame;
    // The first frame to arrive is the one just sent, so the refused commands above put nothing on
    // the wire.
    ASSERT_TRUE(client->nextFrame(frame));
    ASSERT_EQ(frame.configs.size(), 1u);
    EXPECT_EQ(textAt(*frame.configs[0], "query"), "Brask_DisconnectClientMsg");
    EXPECT_EQ(textAt(*frame.configs[0], "messageID"), "Brask_DisconnectClientMsg");
    EXPECT_EQ((*frame.configs[0])["data"]["reason"].AsInt(), 1);

    // A path without a route.
    TestServerClient::Reply nothing = TestServerClient::detail::post(TestServerClient::Server(), "/no/route", "{}");
    EXPECT_EQ(nothing.status, 404);
}

// ---- Faults -----------------------------------------------------------------

TEST_F(GameEndpoint, DropAfterCutsTheConnectionOnTheNthFrameWithoutTakingIt)
{
    std::string user = TestServerClient::UniqueUser("drop");
    auto client = connect(user);
    // Counts frames from the client: the first is still answered, the second cuts the connection.
    ASSERT_EQ(fault(user, "\"drop_after\",\"frames\":2").status, 200);
    expectEchoAcknowledging(*client, 0, 0);
    client->sendConfigs(1, {queryMessage("echo", "{}").get()});
    WireEvent end = client->next();
    // A cut may surface as a close or as an error, and both are accepted.
    EXPECT_TRUE(end.type == WS_EVENT_CLOSED || end.type == WS_EVENT_ERROR) << end.type;
    // Message 1 was not taken: sent again on a new connection it is answered.
    auto again = connect(user);
    // Had the server taken message 1 before the cut, it would skip this one as a repeat and no
    // echo would come.
    expectEchoAcknowledging(*again, 1, 1);
}

TEST_F(GameEndpoint, HeldAcknowledgementsStayUntilReleased)
{
    std::string user = TestServerClient::UniqueUser("hold");
    auto client = connect(user);
    expectEchoAcknowledging(*client, 0, 0);
    ASSERT_EQ(fault(user, "\"hold_acks\",\"on\":true").status, 200);
    // The echo is answered, so the message was handled; only the acknowledged id stands still.
    expectEchoAcknowledging(*client, 1, 0);
    expectEchoAcknowledging(*client, 2, 0);
    ASSERT_EQ(fault(user, "\"hold_acks\",\"on\":false").status, 200);
    // After the release the id jumps from 0 to 3, covering the held messages as well.
    expectEchoAcknowledging(*client, 3, 3);
}

TEST_F(GameEndpoint, ACutThatReleasesHeldAcknowledgementsLetsTheNextConnectionAcknowledgeAll)
{
    std::string user = TestServerClient::UniqueUser("release");
    auto client = connect(user);
    ASSERT_EQ(fault(user, "\"hold_acks\",\"on\":true").status, 200);
    // Nothing was acknowledged before the hold, so the frame still shows 65535.
    expectEchoAcknowledging(*client, 0, 65535);
    // With zero frames the cut comes without another message from the client.
    ASSERT_EQ(fault(user, "\"drop_after\",\"frames\":0,\"release_acks\":true").status, 200);
    WireEvent end = client->next();
    EXPECT_TRUE(end.type == WS_EVENT_CLOSED || end.type == WS_EVENT_ERROR) << end.type;
    auto again = connect(user);
    expectEchoAcknowledging(*again, 1, 1);
}

TEST_F(GameEndpoint, ScriptedHandshakeAnswersHoldForOneOpening)
{
    // 200 belongs here too, because a WebSocket opening needs status 101 and any other answer is
    // an error to the client.
    for (int status : {503, 403, 200}) {
        std::string user = TestServerClient::UniqueUser("handshake");
        std::string token = TestServerClient::IssueToken(user);
        ASSERT_EQ(fault(user, "\"handshake\",\"status\":" + std::to_string(status)).status, 200);
        {
            GameClient refused(TestServerClient::Server().GameUrl(token));
            WireEvent e = refused.next();
            EXPECT_EQ(e.type, WS_EVENT_ERROR);
            EXPECT_NE(e.data.find("[[[HTTP:" + std::to_string(status) + "]]]"), std::string::npos) << e.data;
        }
        // The same token opens at the second try, so the scripted answer was used up and did not
        // spend the token.
        GameClient accepted(TestServerClient::Server().GameUrl(token));
        DecodedFrame first;
        EXPECT_TRUE(accepted.open(first)) << status;
    }
}

TEST_F(GameEndpoint, MalformedFramesBreakOneRuleEachAndTheConnectionGoesOn)
{
    // A null decodeError marks the form that the decoder accepts; the other rows name part of the
    // expected reason.
    struct Case {
        const char* form;
        int firstByte;
        const char* decodeError; // what the server's own reader says of it
    } cases[] = {
        {"unknown_kind", 3, nullptr},
        {"short_head", 7, "head cut short"},
        {"bad_zlib", 8, "does not inflate"},
        {"count_above", 7, "above the messages present"},
        {"no_tree", 7, "holds no tree"},
    };
    std::string user = TestServerClient::UniqueUser("malformed");
    auto client = connect(user);
    uint16_t id = 0;
    for (const auto& c : cases) {
        ASSERT_EQ(fault(user, std::string("\"malformed\",\"form\":\"") + c.form + "\"").status, 200) << c.form;
        // Read as a raw event, because nextFrame would try to decode the broken frame.
        WireEvent e = client->next();
        ASSERT_EQ(e.type, WS_EVENT_MESSAGE) << c.form;
        ASSERT_FALSE(e.data.empty());
        // The first byte is the frame's kind, compared unsigned so that it matches the integer in
        // the table.
        EXPECT_EQ((unsigned char)e.data[0], c.firstByte) << c.form;
        DecodedFrame frame;
        std::string error;
        bool read = TestServer::DecodeFrame(e.data, Brask::QOR_APP_2, frame, error);
        if (c.decodeError) {
            EXPECT_FALSE(read) << c.form;
            EXPECT_NE(error.find(c.decodeError), std::string::npos) << c.form << ": " << error;
        } else {
            EXPECT_TRUE(read) << error;
            EXPECT_EQ(frame.count, 1);
            EXPECT_TRUE(frame.configs.empty()); // no message form for that kind
        }
        // An echo after each form shows that the connection survived; the ids run from 0 to 4 over
        // the five rows.
        expectEchoAcknowledging(*client, id, id);
        ++id;
    }
}

TEST_F(GameEndpoint, UnknownTypeArrivesAsAnEnvelope)
{
    std::string user = TestServerClient::UniqueUser("unknown");
    auto client = connect(user);
    // The client's decoder reads the envelope without knowing the type named in it.
    ASSERT_EQ(fault(user, "\"unknown_type\"").status, 200);
    DecodedFrame frame;
    ASSERT_TRUE(client->nextFrame(frame));
    ASSERT_EQ(frame.configs.size(), 1u);
    EXPECT_EQ(textAt(*frame.configs[0], "messageID"), "TestServer_UnknownMsg");
}

TEST_F(GameEndpoint, OversizedMessageEndsTheConnectionWithNothingDelivered)
{
    std::string user = TestServerClient::UniqueUser("oversized");
    auto client = connect(user);
    ASSERT_EQ(fault(user, "\"oversized\"").status, 200);
    // Waits up to twenty seconds, since a large transfer has to run before the client gives up on
    // it.
    WireEvent e = client->next(20000);
    EXPECT_TRUE(e.type == WS_EVENT_ERROR || e.type == WS_EVENT_CLOSED) << e.type;
    EXPECT_NE(e.type, WS_EVENT_MESSAGE);
}

TEST_F(GameEndpoint, StallStopsReadingAndWritingUntilLifted)
{
    std::string user = TestServerClient::UniqueUser("stall");
    auto client = connect(user);
    ASSERT_EQ(fault(user, "\"stall\"").status, 200);
    DecodedFrame answer;
    // The echo is sent but gets no answer within 600 ms.
    EXPECT_FALSE(echo(*client, 0, answer, 600));
    // An empty raw text shows that nothing arrived at all, as opposed to a frame that could not be
    // decoded.
    EXPECT_EQ(client->lastRaw, "");
    ASSERT_EQ(fault(user, "\"stall\",\"on\":false").status, 200);
    // The echo is not sent again: the server reads the waiting one once the stall is lifted.
    ASSERT_TRUE(client->nextFrame(answer));
    EXPECT_EQ(answer.id, 0);
}

TEST_F(GameEndpoint, FaultsOfFramesNeedAConnectedUser)
{
    std::string user = TestServerClient::UniqueUser("offline");
    // Issuing a token makes the user known without a connection, so the refusal is 409 and not the
    // 404 of an unknown user.
    ASSERT_FALSE(TestServerClient::IssueToken(user).empty());
    for (const char* rest : {"\"oversized\"", "\"unknown_type\"", "\"malformed\",\"form\":\"short_head\""})
        EXPECT_EQ(fault(user, rest).status, 409) << rest;
    // An unknown fault gets 400 even with the user offline, so its name is judged ahead of the
    // connection.
    EXPECT_EQ(fault(user, "\"no_such_fault\"").status, 400);
}

} // namespace
