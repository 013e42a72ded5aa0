// Online sessions on the shared test server: loading and starting, game
// events numbered and relayed in order to every connected member, turns,
// the finalize answer, and the account messages beside them.
#include "TestServerSessionWire.h"

#include "VURNGameEvent.h"

using namespace TestServerSessionWire;

// The ids are the server's and start at 0 for a new session. A sends three events and gets them
// back itself as 0, 1 and 2; the one sent in B's name follows as 3.
TEST_F(Sessions, EventsOfAllMembersReachEachConnectedMemberOnceInTheServersOrder)
{
    SessionClient a("events-a");
    std::string b = TestServerClient::UniqueUser("events-b");
    int session = createSession({a.user, b});
    // The baseline is taken before anything is sent, so the later check counts just the drops of
    // this test.
    int droppedBefore = (*sessionState(session))["droppedEvents"].AsInt();

    a.sendEvents(session, 3);
    Received first = a.readUntil([](Received& got) { return got.events.size() >= 3; });
    // B has no connection here, so the server is told to act for it. This shows that another
    // member's event reaches A.
    actAsSendingEvent(b, session);
    Received second = a.readUntil([](Received& got) { return !got.events.empty(); });
    // Each readUntil returns a fresh result, so the two are joined to check the ids as one
    // sequence.
    first.events.insert(first.events.end(), second.events.begin(), second.events.end());
    ASSERT_EQ(first.events.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(first.events[size_t(i)].eventId, i);
        EXPECT_EQ(first.events[size_t(i)].sessionId, session);
    }

    // Events for a session the sender is not in, or that does not exist, are dropped and counted.
    int other = createSession({b});
    // Three drops follow: A into B's own session, A into a session that does not exist, and C into
    // the session of A and B.
    a.sendEvents(other, 1);
    a.sendEvents(999999, 1);
    SessionClient c("events-c");
    c.sendEvents(session, 1);
    Received keep;
    // The echo marks a point in C's stream: the test relies on messages of one connection being
    // handled in order, so once it is answered C's event has been dealt with.
    c.sendConfig(queryMessage("echo", "{}"));
    ASSERT_TRUE(c.answerTo("echo", keep));
    // Nothing more reaches A: no copy of an event, nothing dropped.
    a.sendConfig(queryMessage("echo", "{}"));
    ASSERT_TRUE(a.answerTo("echo", keep));
    // answerTo keeps all that arrived before the echo, so an event sent to A by mistake would show
    // up here.
    EXPECT_EQ(keep.events.size(), 0u);
    auto state = sessionState(session);
    EXPECT_EQ((*state)["events"].AsInt(), 4);
    EXPECT_EQ((*state)["droppedEvents"].AsInt() - droppedBefore, 3);
    EXPECT_EQ(TestServerClient::Control(R"({"command":"act_as","user":"nobody-in-it","session":)" +
                                        std::to_string(session) + R"(,"event":{"type":)" +
                                        std::to_string(VURN::VURNGEvent::kFirstType) + "}}")
                  .status,
              409);
}

// Covers an unknown session, a partial load and the full answer to a start. Each result points
// into keep, which the next answerTo replaces, so it must be checked before that call.
TEST_F(Sessions, LoadAnswersTheDescriptionAndTheEventsAfterTheClientsLast)
{
    SessionClient a("load-a");
    int session = createSession({a.user, TestServerClient::UniqueUser("load-b")});

    Received keep;
    // An unknown session still gets an answer that repeats the asked id, so the client can tell
    // which request failed.
    a.sendConfig(typedMessage("BRASK_LoadSessionMsg", R"({"sessionToLoad":987654,"lastSessionEvent":-1})"));
    Brask::Config* unknown = a.answerTo("session_loaded", keep);
    ASSERT_TRUE(unknown);
    EXPECT_EQ((*unknown)["sessionID"].AsInt(), 987654);
    EXPECT_EQ((*unknown)["error"].AsString(), "ErrDoesntExist");

    a.sendEvents(session, 3);
    // The events must have come back before the load is asked for, so that the session surely
    // holds all three.
    a.readUntil([](Received& got) { return got.events.size() >= 3; });
    // A start-of-turn stamp is what the server reports as seen.
    a.sendConfig(typedMessage("BRASK_StartTurnMessage",
                              "{\"sessionID\":" + std::to_string(session) +
                                  R"(,"users":[5],"time":60,"info_msg_id":{"info_game_event_id":2,"info_order":1}})"));
    // The client claims to have event 0, so of the ids 0 to 2 the answer holds 1 and 2:
    // firstEventId is 1 and the list has two entries.
    a.sendConfig(typedMessage("BRASK_LoadSessionMsg",
                              "{\"sessionToLoad\":" + std::to_string(session) + ",\"lastSessionEvent\":0}"));
    Brask::Config* loaded = a.answerTo("session_loaded", keep);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->HasKey("error"));
    EXPECT_EQ((*loaded)["sessionID"].AsInt(), session);
    EXPECT_EQ((*loaded)["sessionName"].AsString(), "Duel");
    EXPECT_EQ((*loaded)["seed"].AsInt(), 77);
    EXPECT_EQ((*loaded)["state"].AsInt(), 0);
    EXPECT_EQ((*loaded)["users"].GetSize(), 2);
    EXPECT_EQ((*loaded)["user_events_seen"].AsInt(), 3);
    EXPECT_EQ((*loaded)["firstEventId"].AsInt(), 1);
    EXPECT_EQ((*loaded)["events"].GetSize(), 2);
    // The two numbers of the stamp sent with the turn, 2 and 1, come back unchanged.
    EXPECT_EQ((*loaded)["info_msg_id"].AsInt(), 2);
    EXPECT_EQ((*loaded)["info_msg_order"].AsInt(), 1);
    // The stamp is copied out because loaded no longer points to a valid answer once keep is
    // refilled below.
    long long firstStamp = (*loaded)["loadTimeStamp"].AsLLInt();

    // Starting answers the same way, whole, with the session running.
    a.sendConfig(typedMessage("BRASK_StartSessionMsg", "{\"sessionToStart\":" + std::to_string(session) + "}"));
    Brask::Config* started = a.answerTo("session_loaded", keep);
    ASSERT_TRUE(started);
    EXPECT_EQ((*started)["state"].AsInt(), 1);
    // A start names no last event, so the list begins at 0 and has all three. The stamp must also
    // be strictly later than that of the first load.
    EXPECT_EQ((*started)["firstEventId"].AsInt(), 0);
    EXPECT_EQ((*started)["events"].GetSize(), 3);
    EXPECT_GT((*started)["loadTimeStamp"].AsLLInt(), firstStamp);

    auto state = sessionState(session);
    // The turn taken before the start is still held by its one user, and its deadline lies after
    // the first load.
    EXPECT_EQ((*state)["onTurn"].GetSize(), 1);
    EXPECT_GT((*state)["turnUntil"].AsLLInt(), firstStamp);
}

// Users 5 and 6 go on turn and 5 ends, so 6 alone must remain. Finalizing moves the state to 2 but
// leaves that entry in place.
TEST_F(Sessions, TurnsFinalizeAndLeavingChangeTheSession)
{
    SessionClient a("final-a");
    int session = createSession({a.user});
    std::string id = std::to_string(session);
    a.sendConfig(typedMessage("BRASK_StartTurnMessage", "{\"sessionID\":" + id + R"(,"users":[5,6],"time":30})"));
    a.sendConfig(typedMessage("BRASK_EndTurnMessage", "{\"sessionID\":" + id + R"(,"users":[5]})"));
    a.sendConfig(typedMessage("BRASK_FinalizeGameSessionMessage", "{\"sessionID\":" + id + R"(,"stats":[]})"));
    Received keep;
    Brask::Config* rank = a.answerTo("BRASK_ServerUpdateUserRankResponseMessage", keep);
    ASSERT_TRUE(rank);
    EXPECT_TRUE((*rank)["main"]["updateConfig"].IsMap());
    // The rank answer is a present but empty map: the client gets its reply with no changes in it.
    EXPECT_EQ((*rank)["main"]["updateConfig"].GetSize(), 0);

    a.sendConfig(queryMessage("user_dropped_game", "{\"sessionID\":" + id + "}"));
    // No answer to the leaving message is read, so an echo is sent behind it and awaited before
    // the state is looked at.
    a.sendConfig(queryMessage("echo", "{}"));
    a.answerTo("echo", keep);
    auto state = sessionState(session);
    EXPECT_EQ((*state)["state"].AsInt(), 2);
    ASSERT_EQ((*state)["onTurn"].GetSize(), 1);
    EXPECT_EQ((*state)["onTurn"][0].AsInt(), 6);
    ASSERT_EQ((*state)["gone"].GetSize(), 1);
    // Members who left are listed by login, whereas those on turn are listed by user number.
    EXPECT_EQ((*state)["gone"][0].AsString(), a.user.c_str());
}

TEST_F(Sessions, AutocompleteOffersAtMostTenLoginsWithThePrefix)
{
    SessionClient a("auto-a");
    std::string prefix = TestServerClient::UniqueUser("ac");
    std::vector<std::string> members;
    // Twelve logins share the prefix, two more than may be offered. The prefix is unique, so
    // logins from other tests cannot match it.
    for (int i = 0; i < 12; ++i)
        members.push_back(prefix + "-" + std::to_string(i));
    // Naming the logins as members is enough to make them known to the server; none of them signs
    // in.
    createSession(members);
    a.sendConfig(typedMessage("BRASK_AskAutocompleteLoginMessage", "{\"_login\":" + TestServerClient::Quoted(prefix) + "}"));
    Received keep;
    Brask::Config* answer = a.answerTo("BRASK_AutocompleteLoginResponseMessage", keep);
    ASSERT_TRUE(answer);
    ASSERT_EQ((*answer)["_logins"].GetSize(), 10);
    for (const auto& [userId, login] : (*answer)["_logins"].AsMap()) {
        EXPECT_GT(userId.getAsInt(), 0);
        // A search that may match at position 0 only, which makes it a test for the start of the
        // login.
        EXPECT_EQ(std::string(login->AsString().c_str()).rfind(prefix, 0), 0u);
    }

    // The custom data is filed under the name given in "key", so {"n":1} with key "k" is read back
    // as custom, k, n.
    a.sendConfig(typedMessage("BRASK_UserDataUpdateMsg", R"({"avatar":"fox","color":4,"key":"k","custom":{"n":1}})"));
    a.sendConfig(queryMessage("echo", "{}"));
    a.answerTo("echo", keep);
    // Asked with a user in place of a session, the same command describes that user's account
    // data.
    auto user = control(R"({"command":"session_state","user":)" + TestServerClient::Quoted(a.user) + "}");
    ASSERT_TRUE(user && user->HasMap("user"));
    EXPECT_EQ((*user)["user"]["avatar"].AsString(), "fox");
    EXPECT_EQ((*user)["user"]["color"].AsInt(), 4);
    EXPECT_EQ((*user)["user"]["custom"]["k"]["n"].AsInt(), 1);
}
