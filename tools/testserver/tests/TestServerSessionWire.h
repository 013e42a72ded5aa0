/*
 * Gives the session tests a client that drives the game endpoint and a fixture that drives the
 * control side. SessionClient signs in on construction, sends messages and events under one
 * running counter, and gathers what arrives into a Received until a condition holds. Answers are
 * returned as pointers into that Received, so it has to outlive their use. The fixture registers
 * the event types and installs the server's certificate authority before a client connects, then
 * creates sessions and reads their state through control.
 */
#pragma once
// Members of online sessions on the shared test server, as the session and
// turn tests drive them: a client of the game endpoint that sends messages
// and events and reads what arrives, and a fixture that makes sessions.
#include "TestServerClient.h"
#include "TestServerWire.h"

#include "BraskBaseEventFactory.h"
#include "VURNGameEvent.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace TestServerSessionWire {

using TestServer::DecodedFrame;
using namespace TestServerWire;

// For commands that should succeed. Any other status is recorded with the request and the body but
// does not stop the test; one that expects a refusal calls TestServerClient::Control itself.
inline Brask::Ptr<Brask::ConfigMapping> control(const std::string& json)
{
    TestServerClient::Reply reply = TestServerClient::Control(json);
    EXPECT_EQ(reply.status, 200) << json << ": " << reply.body;
    return jsonTree(reply.body);
}

// The type goes in twice, as the query and as "messageID".
inline Brask::Ptr<Brask::ConfigMapping> typedMessage(const std::string& type, const std::string& dataJson)
{
    Brask::Ptr<Brask::ConfigMapping> message = queryMessage(type, dataJson);
    message->Set("messageID", type.c_str());
    return message;
}

// What arrived for one client: configuration messages and game events.
struct Received {
    std::vector<Brask::Ptr<Brask::Config>> configs;
    std::vector<TestServer::EventMessage> events;

    // The data of the first message with that query.
    Brask::Config* find(const std::string& query)
    {
        // The first match in order of arrival wins. The pointer leads into a message held by
        // configs, so it is good only while this object keeps that message.
        for (auto& config : configs)
            if (textAt(*config, "query") == query)
                return &(*config)["data"];
        return nullptr;
    }
};

class SessionClient {
public:
    // The first frame is consumed here, so readUntil does not return it. A failed opening is
    // recorded, and the test goes on to fail at its first missing answer.
    explicit SessionClient(const char* prefix) : user(TestServerClient::UniqueUser(prefix))
    {
        client = std::make_unique<GameClient>(TestServerClient::Server().GameUrl(TestServerClient::IssueToken(user)));
        DecodedFrame first;
        EXPECT_TRUE(client->open(first));
    }

    // One message takes one number, hence the step of one.
    void sendConfig(const Brask::Ptr<Brask::ConfigMapping>& message) { client->sendConfigs(nextId++, {message.get()}); }

    // All events go into one frame and carry no id of their own; the one a test reads back is the
    // server's. The fatal check inside requires this method to return void.
    void sendEvents(int session, int count)
    {
        std::vector<TestServer::EventMessage> events((size_t)count);
        for (auto& event : events) {
            event.sessionId = session;
            event.event = Brask::BaseEventFactory::GetInstance()->CreateEvent(Brask::QOR_APP_2,
                                                                              VURN::VURNGEvent::kFirstType);
        }
        std::string frame;
        ASSERT_TRUE(TestServer::EncodeEventFrame(350, Brask::QOR_APP_2, nextId, events, frame));
        // The frame used the numbers from nextId on, one for each event, so the counter skips them
        // all. It wraps at 16 bits: 65534 plus 3 gives 1.
        nextId = uint16_t(nextId + count);
        client->send(frame);
    }

    // Frames until `enough` holds or the server stays silent.
    Received readUntil(const std::function<bool(Received&)>& enough)
    {
        Received got;
        DecodedFrame frame;
        // The condition is tested before a frame is read, so one that already holds reads nothing.
        // Frames are added whole, so more can arrive than was asked for, and conditions should use
        // "at least". The wait of 3000 is for one frame, not for the whole loop.
        while (!enough(got) && client->nextFrame(frame, 3000)) {
            got.configs.insert(got.configs.end(), frame.configs.begin(), frame.configs.end());
            got.events.insert(got.events.end(), frame.events.begin(), frame.events.end());
        }
        return got;
    }

    // Replaces the contents of keep, which ends the life of pointers from an earlier call with it.
    // Events that came before the answer stay in keep for the test to inspect. Null means the
    // server fell silent first.
    Brask::Config* answerTo(const std::string& query, Received& keep)
    {
        keep = readUntil([&](Received& got) { return got.find(query) != nullptr; });
        return keep.find(query);
    }

    std::string user;
    std::unique_ptr<GameClient> client;
    uint16_t nextId = 0;
};

class Sessions : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // sendEvents asks the factory for an event of a registered type, so this has to come
        // before a test runs.
        VURN::VURNGEvent::RegisterAllEvents();
        const auto& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
    }

    // The name "Duel" and the seed 77 are checked again in the load answer, so they must change
    // together with that test. Returns -1 if there is no answer.
    int createSession(const std::vector<std::string>& members)
    {
        std::string list;
        for (const std::string& member : members)
            list += (list.empty() ? "" : ",") + TestServerClient::Quoted(member);
        auto answer = control(R"({"command":"create_session","name":"Duel","seed":77,"members":[)" + list + "]}");
        return answer ? (*answer)["sessionID"].AsInt() : -1;
    }

    Brask::Ptr<Brask::ConfigMapping> sessionState(int session)
    {
        return control(R"({"command":"session_state","session":)" + std::to_string(session) + "}");
    }

    // The server sends the event in the user's name, so the user needs no connection of its own.
    // It has to be a member, as another login is answered with 409 and would fail the check in
    // control.
    void actAsSendingEvent(const std::string& user, int session)
    {
        control(R"({"command":"act_as","user":)" + TestServerClient::Quoted(user) + R"(,"session":)" +
                std::to_string(session) + R"(,"event":{"type":)" + std::to_string(VURN::VURNGEvent::kFirstType) + "}}");
    }
};

} // namespace TestServerSessionWire
