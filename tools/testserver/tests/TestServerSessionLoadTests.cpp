// What the server sends into a running session beside its events: the
// remote-control message, the summary of a user's running games, and the
// load answer of a whole recorded game, which must fit the client's cap of
// one WebSocket message with room to spare.
#include "TestServerClient.h"
#include "TestServerWire.h"

#include "BraskEventArchive.h"
#include "VURNGameEvent.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace sessionload {

using namespace TestServerWire;

// A wrong status is recorded but does not stop the test, and the body is parsed in any case.
// Commands that should be refused pass the status they expect, such as 404.
Brask::Ptr<Brask::ConfigMapping> command(const std::string& json, int status = 200)
{
    TestServerClient::Reply reply = TestServerClient::Control(json);
    EXPECT_EQ(reply.status, status) << json << ": " << reply.body;
    return jsonTree(reply.body);
}

// A signed-in member: its frames, read until a message of a kind arrives.
struct Member {
    // The login is made in the initializer list because the body needs it for the token. Opening
    // consumes the first frame, so awaitData starts with what follows it.
    explicit Member(const char* prefix) : user(TestServerClient::UniqueUser(prefix))
    {
        client = std::make_unique<GameClient>(TestServerClient::Server().GameUrl(TestServerClient::IssueToken(user)));
        TestServer::DecodedFrame first;
        EXPECT_TRUE(client->open(first));
    }
    // The type is written as "messageID" beside what queryMessage sets up, the same two keys by
    // which awaitData recognises a message.
    void send(const std::string& type, const std::string& dataJson)
    {
        Brask::Ptr<Brask::ConfigMapping> message = queryMessage(type, dataJson);
        message->Set("messageID", type.c_str());
        client->sendConfigs(nextId++, {message.get()});
    }
    // The data of the first message whose "messageID" or "query" is `kind`.
    Brask::Ptr<Brask::Config> awaitData(const std::string& kind)
    {
        TestServer::DecodedFrame frame;
        // The 3000 limit applies to one frame and starts again with the next, so a busy connection
        // can keep this loop going for longer. Messages that do not match are dropped, as are
        // those behind the match in its frame; a test must therefore await kinds in the order they
        // arrive.
        while (client->nextFrame(frame, 3000))
            for (const auto& config : frame.configs)
                if (textAt(*config, "query") == kind || textAt(*config, "messageID") == kind)
                    return Brask::Ptr<Brask::Config>(&(*config)["data"]);
        // Null means that no further frame came in time, so callers check the result before they
        // index it.
        return nullptr;
    }
    std::string user;
    std::unique_ptr<GameClient> client;
    // The number of the next outgoing message. It moves on by the count of messages in a frame,
    // one for a configuration message and the batch size for events, and wraps to 0 after 65535.
    uint16_t nextId = 0;
};

// Logins are quoted and joined with commas into a JSON list, so two members a and b give "a","b"
// between the brackets. The result is -1 if there is no answer or it has no sessionID.
int newSession(const std::vector<std::string>& members)
{
    std::string list;
    for (const std::string& member : members)
        list += (list.empty() ? "" : ",") + TestServerClient::Quoted(member);
    auto answer = command(R"({"command":"create_session","name":"Relay","seed":3,"members":[)" + list + "]}");
    return answer ? answer->GetValueAsInt("sessionID", -1) : -1;
}

// The events of a recorded game's log (header: version, count, seed).
std::vector<TestServer::EventMessage> recordedGame(const char* name, int session)
{
    std::ifstream file(std::string(WHOLEGAME_RECORDS_DIR) + "/" + name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Brask::StringStream in(std::move(bytes));
    Brask::StringStreamBinFormatter formatter(&in);
    Brask::Serializer reader{&formatter, 0, false, Brask::QOR_APP_2};
    int version = 0, count = 0, seed = 0;
    std::vector<TestServer::EventMessage> events;
    // Transfer returns true on failure. A missing or short file thus yields an empty list, which
    // the caller has to notice by its size.
    if (formatter.Transfer(version, false) || formatter.Transfer(count, false) || formatter.Transfer(seed, false))
        return events;
    // The events are read by the version the file was written with, so this must be set before the
    // first of them is loaded; until then the reader holds 0.
    reader.version = version;
    while (in.remaining() > 0) {
        TestServer::EventMessage message;
        // The events are addressed to the session just created, since the server drops those for
        // sessions the sender is not in.
        message.sessionId = session;
        message.event = Brask::LoadEventFromArchive(reader, nullptr, nullptr);
        // An event that cannot be read ends the loop, and the ones before it are kept. The count
        // from the header is not compared with the result.
        if (!message.event)
            break;
        events.push_back(message);
    }
    return events;
}

class SessionLoad : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Recordings are decoded and events encoded in this process, so the event types are
        // registered here before a test runs.
        VURN::VURNGEvent::RegisterAllEvents();
        const auto& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
    }
};

TEST_F(SessionLoad, WholeRecordedGameLoadsInOneMessageWellBelowTheCap)
{
    Member a("whole-a");
    int session = newSession({a.user, TestServerClient::UniqueUser("whole-b")});
    std::vector<TestServer::EventMessage> events = recordedGame("FourSeatsLevel0.events", session);
    // Without a lower bound a missing recording would pass, as zero sent events would equal zero
    // loaded ones.
    ASSERT_GT(events.size(), 500u);
    for (size_t at = 0; at < events.size(); at += 100) {
        // The events go out in frames of up to 100. With 520 events there would be five full
        // frames and one of 20, where the minimum keeps the end inside the list.
        std::vector<TestServer::EventMessage> part(events.begin() + (long)at,
                                                   events.begin() + (long)std::min(events.size(), at + 100));
        std::string frame;
        ASSERT_TRUE(TestServer::EncodeEventFrame(350, Brask::QOR_APP_2, a.nextId, part, frame));
        // The frame took its first number from nextId, so the counter moves past the whole batch
        // before the next one.
        a.nextId = uint16_t(a.nextId + part.size());
        a.client->send(frame);
    }
    // Sending does not wait for the server, so its count is polled up to 500 times with pauses of
    // 10 ms, at least five seconds in all. If the count is never reached, the size check on the
    // loaded events fails.
    for (int i = 0; i < 500; ++i) {
        auto state = command(R"({"command":"session_state","session":)" + std::to_string(session) + "}");
        if (state->GetValueAsInt("events", 0) == (int)events.size())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // With -1 as the last known event nothing is left out, so the answer must hold the whole game.
    a.send("BRASK_LoadSessionMsg", "{\"sessionToLoad\":" + std::to_string(session) + ",\"lastSessionEvent\":-1}");
    Brask::Ptr<Brask::Config> loaded = a.awaitData("session_loaded");
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)["events"].GetSize(), (int)events.size());
    // The client reads messages up to 16 MiB; a whole game stays below the
    // 64 KiB that a capped relay in between might impose.
    EXPECT_LT(a.client->lastRaw.size(), 64u * 1024u);
}

TEST_F(SessionLoad, RemoteControlAndRunningGamesReachTheirMember)
{
    Member a("pm-a");
    std::string b = TestServerClient::UniqueUser("pm-b");
    int session = newSession({a.user, b});
    command(R"({"command":"puppet_master","user":)" + TestServerClient::Quoted(a.user) +
            R"(,"session":)" + std::to_string(session) + "}");
    Brask::Ptr<Brask::Config> control = a.awaitData("QOR_PuppetMasterMsg");
    ASSERT_TRUE(control);
    EXPECT_EQ((*control)["session_id"].AsInt(), session);
    // A login the server does not know must be refused, not silently accepted.
    command(R"({"command":"puppet_master","user":"nobody-here","session":)" + std::to_string(session) + "}", 404);

    // Running, with this member on turn.
    a.send("BRASK_StartSessionMsg", "{\"sessionToStart\":" + std::to_string(session) + "}");
    Brask::Ptr<Brask::Config> started = a.awaitData("session_loaded");
    ASSERT_TRUE(started);
    int myId = -1;
    // The member knows its login but not its number, which the turn message needs. The number is
    // looked up in the users of the load answer, and -1 remains if the login is missing.
    for (int i = 0; i < (*started)["users"].GetSize(); ++i)
        if ((*started)["users"][i]["login"].AsString() == a.user.c_str())
            myId = (*started)["users"][i]["userID"].AsInt();
    ASSERT_GT(myId, 0);
    a.send("BRASK_StartTurnMessage", "{\"sessionID\":" + std::to_string(session) + ",\"users\":[" +
                                         std::to_string(myId) + "],\"time\":60}");
    // The turn is taken before the next command is answered: wait for it.
    for (int i = 0; i < 300; ++i) {
        auto state = command(R"({"command":"session_state","session":)" + std::to_string(session) + "}");
        if (state->HasSeq("onTurn") && !state->GetValueAsSeq("onTurn").empty())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The command goes to the control side, while the summary itself arrives on the member's own
    // connection.
    command(R"({"command":"online_games_info","gameID":2,"user":)" + TestServerClient::Quoted(a.user) + "}");
    Brask::Ptr<Brask::Config> info = a.awaitData("user_online_games_info");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["userID"].AsInt(), myId);
    EXPECT_EQ((*info)["gameID"].AsInt(), 2);
    // The login is new and belongs to this one session, so the counts are exactly one even though
    // other tests share the server.
    EXPECT_EQ((*info)["on_turn_count"].AsInt(), 1);
    EXPECT_EQ((*info)["on_turn_sessionID"].AsInt(), session);
    EXPECT_EQ((*info)["on_turn_session_name"].AsString(), "Relay");
    ASSERT_EQ((*info)["sessionIDs"].GetSize(), 1);
    EXPECT_EQ((*info)["sessionIDs"][0].AsInt(), session);
    EXPECT_EQ((*info)["runningSessions"].GetSize(), 1);
}

} // namespace sessionload
