// The lobby between two and three signed-in clients over the test server:
// each client is a game object whose lobby, chat and users' sessions
// providers send through its own WebSocket and read what its frames carry,
// as the net client does.
#include "BraskNetClient.h"
#include "LoopbackGame.h"
#include "QORChatCommunicationData.h"
#include "QORChatMessages.h"
#include "QORLobbyData.h"
#include "QORLoadSessionMsg.h"
#include "QORLobbyMessages.h"
#include "QORTestGame.h"
#include "QORUsersData.h"
#include "QORUsersSessionsData.h"
#include "TestServerClient.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <unistd.h>

using namespace QOR;

namespace {

// The providers ask the net client whether it is connected; this one says
// so while the test's own socket carries the messages.
class LobbyNetClient : public Brask::NetClient {
public:
    explicit LobbyNetClient(Brask::BaseGame* game) : NetClient(game) {
        // Set in the constructor's body, because members of a base class cannot stand in this
        // class's initializer list.
        webSocket = Brask::WebSocket("wss://127.0.0.1:9/");
        state = CONNECTED;
    }
};

// Lobby events as "type" or "type:session".
class LobbyEventLog : public Brask::DataListener {
public:
    // One log listens to the lobby and to the users' sessions, so both kinds of event arrive here.
    // All of them go into events, while only lobby events also get a code. The lobby's numbers are
    // noted for each event the lobby sends, whatever its type.
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) override {
        events.push_back(event);
        // The lobby's two numbers as each event left them: other tests on
        // the shared server change them again at any time.
        if (auto* lobby = dynamic_cast<LobbyData*>(provider))
            numbersSeen.emplace_back(lobby->GetUsersOnline(), lobby->GetRunningSessionsNumber());
        if (!event->Is(LobbyEvent::CLASS_NAME))
            return;
        std::string entry = std::to_string(static_cast<const LobbyEvent&>(*event).type);
        // An event may carry no session; its code is then the bare type, such as "5" instead of
        // "5:301".
        if (event->Is(LobbySessionEvent::CLASS_NAME))
            if (const auto& session = static_cast<const LobbySessionEvent&>(*event).session)
                entry += ":" + std::to_string(session->GetSessionId().id);
        codes.push_back(entry);
    }
    // Compares whole codes, so "11:5" is not counted for session 57.
    size_t Count(const std::string& code) const { return (size_t)std::count(codes.begin(), codes.end(), code); }
    // Searches the pairs seen so far, not just the latest, because the numbers may have moved on
    // before the test looks.
    bool SawNumbers(int usersOnline, int runningSessions) const {
        return std::count(numbersSeen.begin(), numbersSeen.end(), std::make_pair(usersOnline, runningSessions)) > 0;
    }
    std::vector<Brask::Ptr<Brask::DataEvent>> events;
    std::vector<std::string> codes;
    std::vector<std::pair<int, int>> numbersSeen;
};

// One player of a test: a game with its own connection, providers and event log. The providers
// exist only once SignIn has run, so the members lobby, chat and sessionsOfUsers must not be used
// before that.
class LobbyClient : public LoopbackTest::LoopbackGame {
public:
    LobbyClient(const std::string& name, int userId) : LoopbackGame(name, userId) {
        netClient = new LobbyNetClient(this);
    }

    // Signs in and waits for the lobby's lists.
    bool SignIn() {
        if (!Open())
            return false;
        // Added ahead of the lobby, whose users take their accounts from this cache.
        AddDataProvider(new UsersData());
        chat = new ChatCommunicationData();
        AddDataProvider(chat.get());
        lobby = new LobbyData(true, false, nullptr);
        AddDataProvider(lobby.get());
        sessionsOfUsers = new UsersSessionsData();
        AddDataProvider(sessionsOfUsers.get());
        // Both listeners are in place before the login is announced below, so the log also holds
        // what the first lists bring.
        lobby->RegisterListener(&log);
        sessionsOfUsers->RegisterListener(&log);
        if (!WaitConnected())
            return false;
        account = Brask::OnlineAccount::CreateEmpty();
        account->userId = userId;
        account->login = name.c_str();
        account->onlineState = Brask::BraskOnlineState::IN_LOBBY;
        // Done last, once the connection is up and the account is filled in: the providers get the
        // user they act for from this call. The lobby's lists arrive later, hence the wait on the
        // next step.
        OnLoginNotifyProviders(account.get());
        return PollUntil([&] { return lobby->AreListsReceived(); });
    }

    LobbyEventLog log;
    Brask::Ptr<LobbyData> lobby;
    Brask::Ptr<ChatCommunicationData> chat;
    Brask::Ptr<UsersSessionsData> sessionsOfUsers;
    Brask::Ptr<Brask::OnlineAccount> account;
};

int LobbyUserId() { return TestServerClient::UniqueUserId(); }

// Runs a control command and reads one number from its JSON answer. An answer that is not a map,
// or one without the key, gives -1.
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
        // The counter event the server relays, read under the game's application.
        auto factory = Brask::BaseEventFactory::GetInstance();
        // The factory is one object for the whole process, so the event may have been registered
        // already by other tests.
        if (!factory->IsRegistered(Brask::QOR_APP_2, QORTest::EVENT_ADD))
            factory->RegisterEvent(Brask::QOR_APP_2, QORTest::EVENT_ADD,
                                   Brask::CreateNewEvent<Brask::QOR_APP_2, QORTest::AddEvent>);
    }
    // A failed ASSERT in SetUp keeps the test body from running, so no test tries to sign in
    // without a server.
    void SetUp() override {
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        // The server's root certificate has to be known before a client opens its TLS connection.
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
    }
    // The clients are local to the test body and are gone by now, so the global pointer must not
    // go on naming one of them.
    void TearDown() override { Brask::currentGame = nullptr; }

    // The check is an EXPECT because ASSERT returns without a value and cannot be used in a
    // function that returns one. The client is handed back even when the sign-in failed.
    std::unique_ptr<LobbyClient> SignedIn(const char* prefix) {
        auto client = std::make_unique<LobbyClient>(TestServerClient::UniqueUser(prefix), LobbyUserId());
        EXPECT_TRUE(client->SignIn()) << client->name << " did not sign in";
        return client;
    }

    // A's new two-player session, once B has heard of it; its id. The
    // game's clients seat the players by the seed: seed 2 puts A (signed
    // in first, so the lower user id) first, seed 1 puts B first. A seed
    // of its own keeps the order apart from the ids a shared server gives.
    int Create(LobbyClient& a, LobbyClient& b, const char* name, int seed = 2) {
        a.Act();
        Brask::Ptr<MultiplayerSession> draft(new MultiplayerSession());
        draft->SetName(name);
        // The first test checks these two numbers again after the start, so they have to be
        // changed together with it.
        draft->SetFirstTurnTime(600);
        draft->SetTimeReserve(1200);
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("maxPlayers", 2);
        settings->Set("seed", seed);
        draft->SetSettings(settings);
        a.lobby->SendCreateSession(draft.get());
        int id = 0;
        // The draft never learns the server's id, so the session is found in B's list by name and
        // owner. The owner matters on a shared server, where another run may have a session of the
        // same name. If it does not turn up, the id stays 0, and the tests check for that.
        EXPECT_TRUE(b.PollUntil([&] {
            for (const auto& session : b.lobby->GetOpenSessionsOrdered())
                if (session->GetName() == name && session->GetOwnerId() == a.userId)
                    id = session->GetSessionId().id;
            return id > 0;
        }));
        // Each client reads its own socket, so B knowing the session does not mean that A does.
        // Callers use A's list right away.
        EXPECT_TRUE(a.PollUntil([&] { return a.lobby->GetSession(id) != nullptr; }));
        return id;
    }

    // B joins A's session and A starts it; true once both hear it run.
    bool JoinAndStart(LobbyClient& a, LobbyClient& b, int id) {
        b.Act();
        b.lobby->SendJoinSession(id, -1);
        // A must have heard of the join before it starts the session. The two requests travel on
        // separate connections, and a start that overtook the join would find one player. Because
        // the count must be exactly 1, a join reported twice at once fails too.
        if (!a.PollUntil([&] { return a.log.Count("11:" + std::to_string(id)) == 1; }))
            return false;
        a.Act();
        a.lobby->SendStartSession(id);
        // Both must report the start, since the tests go on to use the session from either side.
        for (LobbyClient* client : {&a, &b})
            if (!client->PollUntil([&] { return client->log.Count("9:" + std::to_string(id)) == 1; }))
                return false;
        return true;
    }
};

} // namespace

TEST_F(LobbyLoopback, ACreatedSessionIsJoinedAndStartedForBoth) {
    auto a = SignedIn("lobby-a");
    auto b = SignedIn("lobby-b");
    const int id = Create(*a, *b, "two of us");
    ASSERT_GT(id, 0);
    // B heard of the new session in one event, not once for a list and once for an update.
    EXPECT_EQ(b->log.Count("5:" + std::to_string(id)), 1u);
    EXPECT_EQ(a->lobby->GetMyOpenSessionsCount(), 1);

    b->Act();
    b->lobby->SendJoinSession(id, -1);
    ASSERT_TRUE(a->PollUntil([&] { return a->log.Count("11:" + std::to_string(id)) == 1; }));
    EXPECT_TRUE(a->lobby->GetSession(id)->HasOnlineUser(b->userId));

    a->Act();
    a->lobby->SendStartSession(id);
    for (LobbyClient* client : {a.get(), b.get()}) {
        // Waits for code 10 and then finds code 9 already there: the start itself is reported no
        // later than the first turn.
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
        // The turn clock is already running, so the 600 seconds cannot be compared exactly; up to
        // nine may have passed. The reserve can be, because it is not touched until the turn's own
        // time is used up.
        EXPECT_GT(first->GetTimeoutIn(), 590) << client->name;
        EXPECT_EQ(first->GetTimeReserve(), 1200) << client->name;
    }
    // Create used its default seed 2, which puts A first, so the turn counts for A and not for B.
    EXPECT_EQ(a->lobby->GetMyTurnsCount(-1), 1);
    EXPECT_EQ(b->lobby->GetMyTurnsCount(-1), 0);

    // B asks for A's games.
    b->Act();
    b->sessionsOfUsers->AskUsersSessions(a->userId);
    ASSERT_TRUE(b->PollUntil([&] {
        return std::any_of(b->log.events.begin(), b->log.events.end(),
                           [](const auto& e) { return e->Is(UserSessionsEvent::CLASS_NAME); });
    }));
    // Counted over the whole log, so an answer delivered twice would show.
    size_t answers = 0;
    for (const auto& event : b->log.events)
        if (event->Is(UserSessionsEvent::CLASS_NAME)) {
            ++answers;
            const auto& sessions = static_cast<const UserSessionsEvent&>(*event);
            EXPECT_FALSE(sessions.failed);
            EXPECT_EQ(sessions.userId, a->userId);
            // A is a user made for this test and has created only this session, so the answer
            // holds exactly one.
            ASSERT_EQ(sessions.sessions.size(), 1u);
            EXPECT_EQ(sessions.sessions[0]->GetSessionId().id, id);
        }
    EXPECT_EQ(answers, 1u);
    EXPECT_TRUE(b->lobby->GetSession(id)) << "the lobby keeps its lists: the answer was for another user";
}

TEST_F(LobbyLoopback, TheStartedSessionTimesFirstTheSeatTheGamesClientsPutFirst) {
    auto a = SignedIn("first-a");
    auto b = SignedIn("first-b");
    // The expected seating depends on which user id is lower, so the test stops here if the ids
    // came out the other way round.
    ASSERT_LT(a->userId, b->userId);
    struct Case {
        int seed;
        LobbyClient* first;
    };
    // The same two clients play both sessions. The codes end in the session id, so what the first
    // round logged does not count in the second.
    for (const Case& c : {Case{1, b.get()}, Case{2, a.get()}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        // The seed is part of the name, so Create's search by name and owner finds this round's
        // session and not the one before.
        const int id = Create(*a, *b, ("first of seed " + std::to_string(c.seed)).c_str(), c.seed);
        ASSERT_GT(id, 0);
        ASSERT_TRUE(JoinAndStart(*a, *b, id));
        for (LobbyClient* client : {a.get(), b.get()}) {
            ASSERT_TRUE(client->PollUntil([&] { return client->log.Count("10:" + std::to_string(id)) == 1; }))
                << client->name;
            Brask::Ptr<MultiplayerSession> session = client->lobby->GetSession(id);
            ASSERT_TRUE(session) << client->name;
            EXPECT_TRUE(session->IsUserOnTurn(c.first->userId)) << client->name;
            EXPECT_EQ(session->GetUsersOnTurn().size(), 1u) << client->name;
        }
    }
}

TEST_F(LobbyLoopback, OnlyTheOwnerCancelsASession) {
    auto a = SignedIn("cancel-a");
    auto b = SignedIn("cancel-b");
    auto c = SignedIn("cancel-c");
    const int id = Create(*a, *b, "not yours");
    ASSERT_GT(id, 0);
    // C has to have the session in its list first, or finding it gone after the cancel would show
    // nothing.
    ASSERT_TRUE(c->PollUntil([&] { return c->lobby->GetSession(id) != nullptr; }));
    // The server's counter is not at zero when the test starts, so the check below looks for a
    // rise of one.
    const int droppedBefore = ControlInt(R"({"command": "lobby_state"})", "dropped");

    c->Act();
    c->lobby->SendCancelSession(id);
    EXPECT_EQ(c->lobby->GetSession(id), nullptr) << "C's own list forgets it at once";
    // That no removal was sent can only be seen once whatever was on its way has been read, so all
    // three clients are drained before the first one is checked.
    for (LobbyClient* client : {a.get(), b.get(), c.get()})
        client->Drain();
    for (LobbyClient* client : {a.get(), b.get(), c.get()})
        EXPECT_EQ(client->Received(LobbyRemoveSessionUpdate::CLASS_NAME), 0u) << client->name;
    EXPECT_TRUE(a->lobby->GetSession(id));
    EXPECT_TRUE(b->lobby->GetSession(id));
    // The server received C's request and refused it; without this check, a request that was never
    // sent would look the same.
    EXPECT_EQ(ControlInt(R"({"command": "lobby_state"})", "dropped"), droppedBefore + 1);

    a->Act();
    a->lobby->SendCancelSession(id);
    ASSERT_TRUE(b->PollUntil([&] { return b->log.Count("7:" + std::to_string(id)) == 1; }));
    EXPECT_EQ(b->lobby->GetSession(id), nullptr);
}

TEST_F(LobbyLoopback, KicksAndTheServersScriptStepsReachTheListers) {
    auto a = SignedIn("script-a");
    auto b = SignedIn("script-b");
    const int id = Create(*a, *b, "scripted");
    ASSERT_GT(id, 0);
    const std::string at = ":" + std::to_string(id);
    b->Act();
    b->lobby->SendJoinSession(id, -1);
    ASSERT_TRUE(a->PollUntil([&] { return a->log.Count("11" + at) == 1; }));
    // B's presence in the session was confirmed above, so the kick has someone to remove.
    a->lobby->SendKickUserFromSession(id, b->userId);
    ASSERT_TRUE(b->PollUntil([&] { return b->log.Count("12" + at) == 1; }));
    // The kicked user leaves the session, but the session stays in B's list; the pointer used here
    // relies on that.
    EXPECT_FALSE(b->lobby->GetSession(id)->HasOnlineUser(b->userId));

    const std::string session = std::to_string(id);
    TestServerClient::Control(R"({"command": "lobby_script", "step": "numbers", "users_online": 42, "running_sessions": 7})");
    // Looks for the pair among all those logged, as another test on the server may replace 42 and
    // 7 at any moment.
    EXPECT_TRUE(b->PollUntil([&] { return b->log.SawNumbers(42, 7); }));
    TestServerClient::Control(R"({"command": "lobby_script", "step": "decision", "session": )" + session +
                              R"(, "decision_time": 123456})");
    ASSERT_TRUE(a->PollUntil([&] { return a->log.Count("14" + at) == 1; }));
    EXPECT_EQ(a->lobby->GetSession(id)->GetDecisionTime(), 123456);
    TestServerClient::Control(R"({"command": "lobby_script", "step": "status", "session": )" + session +
                              R"(, "status": 4})");
    // Status 4 makes the session vanish for both, under the same code 7 that a cancel by the owner
    // gives. Compare state 2 in the last test, where the session stays listed.
    for (LobbyClient* client : {a.get(), b.get()}) {
        ASSERT_TRUE(client->PollUntil([&] { return client->log.Count("7" + at) == 1; })) << client->name;
        EXPECT_EQ(client->lobby->GetSession(id), nullptr) << client->name;
    }
}

TEST_F(LobbyLoopback, ALobbySessionLoadsForItsMembersAndRelaysTheirEvents) {
    auto a = SignedIn("load-a");
    auto b = SignedIn("load-b");
    const int id = Create(*a, *b, "played online");
    ASSERT_GT(id, 0);
    ASSERT_TRUE(JoinAndStart(*a, *b, id));

    for (LobbyClient* client : {a.get(), b.get()}) {
        client->Act();
        // Each member loads the session for itself over its own connection; the answer must be
        // complete for the one who joined as well as for the owner.
        LoadSessionMsg load;
        load.SetSessionId(Brask::SessionId(id));
        ASSERT_TRUE(client->SendMessageObject(load, nullptr, false));
        ASSERT_TRUE(client->PollUntil([&] { return !client->loaded.empty(); })) << client->name;
        Brask::Ptr<Brask::Config> data = client->loaded.back()->AsMapping().GetValue("data");
        ASSERT_TRUE(data && data->IsMap()) << client->name;
        const Brask::ConfigMapping& answer = data->AsMapping();
        // A refused load also comes back as a map in "data", but with an "error" key, so that key
        // is checked before the fields.
        EXPECT_FALSE(answer.HasKey("error")) << client->name << ": " << answer.GetValueAsString("error", "").c_str();
        EXPECT_EQ(answer.GetValueAsInt("sessionID", -1), id) << client->name;
        EXPECT_EQ(answer.GetValueAsInt("state", -1), 1) << client->name;
        EXPECT_EQ(answer.GetValueAsSeq("users").size(), 2u) << client->name;
    }

    // The server acts for A here and sends the event with no content; B receives it over its own
    // socket. Reading it depends on the event type registered in SetUpTestSuite.
    const TestServerClient::Reply sent = TestServerClient::Control(
        "{\"command\":\"act_as\",\"user\":" + TestServerClient::Quoted(a->name) + ",\"session\":" +
        std::to_string(id) + ",\"event\":{\"type\":" + std::to_string(QORTest::EVENT_ADD) + ",\"hex\":\"\"}}");
    ASSERT_EQ(sent.status, 200) << sent.body;
    ASSERT_TRUE(b->PollUntil([&] { return !b->eventSessions.empty(); }));
    // Compares the whole list, so an event for another session, or a second copy already read,
    // fails.
    EXPECT_EQ(b->eventSessions, std::vector<int>{id});
}

TEST_F(LobbyLoopback, TheSessionChatGroupHoldsTheSessionsUsers) {
    auto a = SignedIn("chat-a");
    auto b = SignedIn("chat-b");
    const int id = Create(*a, *b, "talk here");
    ASSERT_GT(id, 0);
    b->Act();
    b->lobby->SendJoinSession(id, -1);
    ASSERT_TRUE(a->PollUntil([&] { return a->log.Count("11:" + std::to_string(id)) == 1; }));

    // Groups info lists only the groups the asker is a member of; asked
    // afresh, as the provider asked once at sign-in.
    for (LobbyClient* client : {a.get(), b.get()}) {
        client->Act();
        // Sent after the join is confirmed, so the answer can include the new group.
        AskNewChatMessagesInfoMsg ask;
        ASSERT_TRUE(client->SendMessageObject(ask, nullptr, false));
        const Brask::SessionId session(id);
        // Until the answer has been read, the lookup returns the InvalidGroup marker, so the test
        // polls for a change instead of looking once.
        EXPECT_TRUE(client->PollUntil([&] {
            return client->chat->GetSessionGroup(session) != ChatCommunicationData::InvalidGroup();
        })) << client->name << " is not in the session's chat group";
        EXPECT_TRUE(ChatCommunicationData::IsSessionGroup(session, *client->chat->GetSessionGroup(session)));
    }
}

TEST_F(LobbyLoopback, TurnsAndTheEndOfALobbySessionReachItsListersOnce) {
    auto a = SignedIn("turns-a");
    auto b = SignedIn("turns-b");
    const int id = Create(*a, *b, "turns told");
    ASSERT_GT(id, 0);
    ASSERT_TRUE(JoinAndStart(*a, *b, id));
    const std::string session = std::to_string(id);
    // Has the server handle a message as if A had sent it, and returns the reply so that each call
    // can check for status 200.
    auto sendAsA = [&](const char* type, const std::string& data) {
        return TestServerClient::Control("{\"command\":\"act_as\",\"user\":" + TestServerClient::Quoted(a->name) +
                                         ",\"message\":{\"messageID\":\"" + type + "\",\"data\":" + data + "}}");
    };

    // Starting the session gives a first turn of its own, so updates may have come already. The
    // checks compare with these counts and not with zero.
    const auto startsBefore = b->Received(LobbyStartTurnUpdate::CLASS_NAME);
    const auto endsBefore = b->Received(LobbyEndTurnUpdate::CLASS_NAME);
    // A holds the first turn under the default seed, so A's turn ends before B's begins, in the
    // order a real game would send them.
    ASSERT_EQ(sendAsA("BRASK_EndTurnMessage", "{\"sessionID\":" + session + ",\"users\":[" +
                                                  std::to_string(a->userId) + "]}").status, 200);
    ASSERT_EQ(sendAsA("BRASK_StartTurnMessage", "{\"sessionID\":" + session + ",\"users\":[" +
                                                    std::to_string(b->userId) + "],\"time\":60}").status, 200);
    ASSERT_TRUE(b->PollUntil([&] { return b->Received(LobbyStartTurnUpdate::CLASS_NAME) > startsBefore; }));
    b->Drain(); // a second copy would have come by now
    // Only the start update was waited for. The end update was caused earlier, and the drain gives
    // both time to arrive, once each.
    EXPECT_EQ(b->Received(LobbyEndTurnUpdate::CLASS_NAME), endsBefore + 1);
    EXPECT_EQ(b->Received(LobbyStartTurnUpdate::CLASS_NAME), startsBefore + 1);

    const auto statusBefore = b->Received(LobbyStatusUpdate::CLASS_NAME);
    ASSERT_EQ(sendAsA("BRASK_FinalizeGameSessionMessage", "{\"sessionID\":" + session + ",\"stats\":[]}").status, 200);
    for (LobbyClient* client : {a.get(), b.get()}) {
        // A finished session stays in the lists with state 2, so the wait looks at the state and
        // not for the session to go away.
        ASSERT_TRUE(client->PollUntil([&] {
            Brask::Ptr<MultiplayerSession> listed = client->lobby->GetSession(id);
            return listed && listed->GetState() == 2;
        })) << client->name;
    }
    b->Drain();
    EXPECT_EQ(b->Received(LobbyStatusUpdate::CLASS_NAME), statusBefore + 1);
    // The lobby's own record of the session finished with it.
    EXPECT_EQ(ControlInt("{\"command\":\"lobby_state\",\"session\":" + session + "}", "state"), 2);
}
