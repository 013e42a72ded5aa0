// The lobby data provider fed through the message registry as the net
// client feeds it: list answers, session and user updates, the requests it
// sends and the events its listeners hear, on a game whose active profile
// is signed in as user 1001.
#include "QORTestGame.h"

#include "BraskNetMessageConfig.h"
#include "BraskNetMessages.h"
#include "BraskOnlineAccount.h"
#include "LobbyTestGame.h"
#include "QORChatCommunicationData.h"
#include "QORChatMessages.h"
#include "QORGame.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
#include "QORLobbySessionComparators.h"
#include "QORProfiles.h"
#include "QORUsersData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace QOR;
using Brask::Ptr;

namespace {

constexpr int kMe = 1001;

using LobbyTest::LobbyGame;

// Each lobby event as "type" or "type:session id"; the class name apart.
class LobbyLog : public Brask::DataListener {
public:
    // Events that are not lobby events are kept in events but add no code, so the two lists can
    // differ in length. A session event of type 7 about session 4 becomes "7:4"; one without a
    // session ends in ":none"; other lobby events give the bare type, such as "20".
    void ProcessDataEvent(const Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        events.push_back(event);
        if (!event->Is(LobbyEvent::CLASS_NAME))
            return;
        const auto& lobby = static_cast<const LobbyEvent&>(*event);
        std::string entry = std::to_string(lobby.type);
        if (event->Is(LobbySessionEvent::CLASS_NAME)) {
            const auto& session = static_cast<const LobbySessionEvent&>(*event).session;
            entry += ":" + (session ? std::to_string(session->GetSessionId().id) : std::string("none"));
        }
        codes.push_back(entry);
    }
    std::vector<Ptr<Brask::DataEvent>> events;
    std::vector<std::string> codes;
};

using Codes = std::vector<std::string>;

// Holds a game with a signed-in profile, a lobby provider and a message registry of its own. Tests
// feed server messages in through Receive and look at three things: the codes in log, the requests
// in game->sent and the lobby's lists.
class LobbyDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLobbyMessages();
        RegisterChatMessages();
        game = new LobbyGame();
        me = Brask::OnlineAccount::CreateEmpty();
        me->userId = kMe;
        me->login = "me";
        me->onlineState = Brask::BraskOnlineState::IN_LOBBY;
        Ptr<Profiles> profiles(new Profiles());
        Ptr<Profile> profile(new Profile());
        profile->name = "Me";
        profile->onlineAccount = me;
        // The profile is made the active one, and its account is the same object as me, so a test
        // that changes me->onlineState changes what the game sees.
        ASSERT_EQ(profiles->AddProfile(profile.get(), true), 0);
        game->SetProfiles(profiles);
        game->AddDataProvider(new UsersData());
        chat = new ChatCommunicationData();
        game->AddDataProvider(chat.get());
        lobby = MakeLobby(true);
    }
    // The game is let go last, so it still exists while the lobby and the chat provider are
    // released.
    void TearDown() override {
        lobby = nullptr;
        chat = nullptr;
        game = nullptr;
    }

    // Registers the new lobby with the shared registry and the shared log. A test that makes
    // several lobbies therefore has the earlier ones answering the same messages; assertions on
    // log.codes after a Receive have to allow for that. liveBonus is passed to the comparator of
    // the open list.
    Ptr<LobbyData> MakeLobby(bool finishedInRunning, int liveBonus = 0) {
        Ptr<LobbyData> made(new LobbyData(finishedInRunning, false, new LobbyOpenedSessionsComparator(liveBonus)));
        made->RegisterMessages(registry);
        made->RegisterListener(&log);
        return made;
    }
    // Leaves the lobby with a list request already pending, but with the codes and sent messages
    // of the sign-in wiped. Tests then see only what they cause themselves. Signing in again
    // empties the lists, so a loop can call this to start each case afresh.
    void SignIn() {
        lobby->ChangeOnlineAccount(me);
        log.codes.clear();
        game->ClearSent();
    }
    // Delivers a message as if it came from the server: the type picks the listeners, and the YAML
    // becomes the body. Delivery happens within the call, so the effects can be checked on the
    // next line.
    void Receive(const char* type, const std::string& yaml) {
        Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig("", Brask::SessionId(), false));
        message->SetMessageID(type);
        message->SetData(Brask::Config::LoadFromYamlString(Brask::String(yaml.c_str())).get());
        registry.InvokeListeners(*message);
    }
    // A session record: owner, state, users (id:login, "*" marks on turn).
    static std::string Record(int id, int owner, int state, const std::string& users, const std::string& extra = "") {
        // Record(3, 7, 0, User(7)) gives {sessionID: 3, ownerID: 7, maxPlayers: 4, state: 0,
        // users: [{userID: 7, login: u7}]}. Several users are joined with commas by the caller,
        // and extra has to begin with a comma because it is placed right after the users.
        return "{sessionID: " + std::to_string(id) + ", ownerID: " + std::to_string(owner) +
               ", maxPlayers: 4, state: " + std::to_string(state) + ", users: [" + users + "]" + extra + "}";
    }
    // A user on turn also gets 600 seconds of time left, which affects how the session ranks in
    // the running list.
    static std::string User(int id, bool onTurn = false) {
        return "{userID: " + std::to_string(id) + ", login: u" + std::to_string(id) +
               (onTurn ? ", on_turn: true, timeout_in_seconds: 600" : "") + "}";
    }
    // Each argument holds records joined by commas, and an empty string gives an empty list. The
    // default user -1 matches the _forUserID the lobby sends with its own request, so the answer
    // is accepted.
    void ReceiveLists(const std::string& open, const std::string& running, const std::string& finished,
                      int userId = -1) {
        Receive(LobbyGetListResponse::CLASS_NAME, "{_userID: " + std::to_string(userId) + ", timestamp: 77, session_list: {" +
                                                      "open_sessions: [" + open + "], running_sessions: [" + running +
                                                      "], finished_sessions: [" + finished + "]}}");
    }
    // Keeps the order of the list, so results can be compared for order as well as content.
    static std::vector<int> Ids(const LobbyData::SessionList& list) {
        std::vector<int> ids;
        for (const auto& session : list)
            ids.push_back(session->GetSessionId().id);
        return ids;
    }

    Ptr<LobbyGame> game;
    Brask::NetMessages registry;
    LobbyLog log;
    Ptr<ChatCommunicationData> chat;
    Ptr<LobbyData> lobby;
    Ptr<Brask::OnlineAccount> me;
};

} // namespace

TEST_F(LobbyDataTest, SigningInClearsAndAsksOnceForTheLists) {
    lobby->ChangeOnlineAccount(me);
    EXPECT_EQ(log.codes, (Codes{"2", "1"})) << "cleared, then loading";
    ASSERT_EQ(game->sent, (std::vector<std::string>{LobbyGetListRequest::CLASS_NAME}));
    // trees holds the bodies of the sent messages, so index 0 belongs to the single request
    // checked above.
    const Brask::ConfigMapping& ask = game->trees[0]->AsMapping();
    EXPECT_EQ(ask.GetValueAsInt("finished_day_limit", 0), 7);
    EXPECT_EQ(ask.GetValueAsInt("_forUserID", 0), -1);
    lobby->SendAskForSessionLists(false);
    // Even the forced ask is swallowed here, because the request sent at sign-in has not been
    // answered yet.
    lobby->SendAskForSessionLists(true);
    EXPECT_EQ(game->sent.size(), 1u) << "no second request while one is pending";
}

// From the received state only a forced ask goes out; losing the account
// empties the lists but keeps the account; a lost connection keeps them.
TEST_F(LobbyDataTest, TheListsAreAskedForAgainOnlyWhenForcedOrAfterAClearing) {
    struct Case {
        const char* what;
        std::function<void(LobbyData&)> act;
        Codes codes;
        size_t requests;
        size_t open;
    };
    // Each case starts from received lists with one open session. A forced ask posts loading (1)
    // but keeps the session until the answer comes, while removing the account posts cleared (2)
    // and leaves no open session.
    const Case cases[] = {
        {"unforced ask", [](LobbyData& l) { l.SendAskForSessionLists(false); }, {}, 0u, 1u},
        {"forced ask", [](LobbyData& l) { l.SendAskForSessionLists(true); }, {"1"}, 1u, 1u},
        {"account removed", [this](LobbyData& l) { l.OnlineAccountRemoved(me); }, {"2"}, 0u, 0u},
        {"connection lost", [](LobbyData& l) { l.OnConnectionLost(); }, {}, 0u, 1u},
    };
    for (const Case& c : cases) {
        lobby = MakeLobby(true);
        SignIn();
        ReceiveLists(Record(3, 7, 0, User(7)), "", "");
        log.codes.clear();
        // Cleared again because the answer to the lists itself posts an event and sends a chat
        // request.
        game->ClearSent();
        // The action is called on this lobby directly and not through the registry, so lobbies
        // from earlier rounds add nothing to the log.
        c.act(*lobby);
        EXPECT_EQ(log.codes, c.codes) << c.what;
        EXPECT_EQ(size_t(std::count(game->sent.begin(), game->sent.end(), LobbyGetListRequest::CLASS_NAME)), c.requests)
            << c.what;
        EXPECT_EQ(lobby->GetOpenSessionsOrdered().size(), c.open) << c.what;
        EXPECT_EQ(lobby->GetOnlineAccont(), me) << c.what << ": the account stays";
    }
    // Offline, nothing is asked even from the empty state.
    lobby = MakeLobby(true);
    // The account goes offline before signing in, so neither the sign-in nor the forced ask sends
    // anything, and no request is left pending that would block a later one.
    me->onlineState = Brask::BraskOnlineState::OFFLINE;
    SignIn();
    lobby->SendAskForSessionLists(true);
    EXPECT_TRUE(game->sent.empty());
    EXPECT_FALSE(lobby->IsListRequestPending());
}

TEST_F(LobbyDataTest, AListAnswerForAnotherUserIsNotTheLobbys) {
    SignIn();
    struct Case {
        int userId;
        Codes codes;
        size_t open;
        bool groupsAsked;
    };
    // The foreign answer comes first, while the request is still pending. It must change nothing
    // and must not use up the request, because the answer for -1 that follows still has to be
    // accepted.
    const Case cases[] = {{5, {}, 0u, false}, {-1, {"2"}, 1u, true}};
    for (const Case& c : cases) {
        log.codes.clear();
        game->ClearSent();
        ReceiveLists(Record(3, 7, 0, User(7)), "", "", c.userId);
        EXPECT_EQ(log.codes, c.codes) << c.userId;
        EXPECT_EQ(lobby->GetOpenSessionsOrdered().size(), c.open) << c.userId;
        EXPECT_EQ(lobby->AreListsReceived(), c.groupsAsked) << c.userId;
        // Accepting the lists triggers the question about new chat messages; an ignored answer
        // must not trigger it.
        EXPECT_EQ(game->sent, c.groupsAsked ? std::vector<std::string>{AskNewChatMessagesInfoMsg::CLASS_NAME}
                                            : std::vector<std::string>{})
            << c.userId;
    }
    EXPECT_EQ(lobby->GetLastListTime(), 77);
}

TEST_F(LobbyDataTest, FinishedSessionsCloseTheRunningListOnlyWhenAsked) {
    // Session 2 has the user on turn with time left, while in session 1 nobody is on turn. By the
    // running list's priorities these rank 1 and 6, and finished sessions rank 9, so lower values
    // come first.
    const std::string running = Record(1, kMe, 1, User(kMe)) + "," + Record(2, kMe, 1, User(kMe, true));
    const std::string finished = Record(3, kMe, 2, User(kMe)) + "," + Record(4, kMe, 2, User(kMe)) + "," +
                                 Record(5, kMe, 2, User(kMe));
    for (bool together : {true, false}) {
        lobby = MakeLobby(together);
        SignIn();
        ReceiveLists("", running, finished);
        // The maps stay separate in both modes. Only the ordered running list changes, from 2
        // entries to 2 + 3 = 5 when finished sessions are shown with it.
        EXPECT_EQ(lobby->GetRunningSessions().size(), 2u);
        EXPECT_EQ(lobby->GetFinishedSessions().size(), 3u);
        const std::vector<int> order = Ids(lobby->GetRunningSessionsOrdered());
        ASSERT_EQ(order.size(), together ? 5u : 2u);
        EXPECT_EQ(order[0], 2) << "my turn first";
        // The place in the ordered list is stored on the session itself, so the finished ones at
        // the end of the combined list are numbered on from the running ones.
        for (size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(lobby->GetSession(order[i])->GetOldPosition(), (int)i) << "positions recorded";
        if (together) {
            EXPECT_GE(order[2], 3) << "finished after the running ones";
        }
    }
}

// A game finished on this device goes first in the finished list; shown
// among the running ones, it also keeps its place in the running map, and
// a later removal clears the lists but not that map entry.
TEST_F(LobbyDataTest, AGameFinishedHereGoesFirstAndStaysInTheRunningMapWhenShownThere) {
    auto has = [](const LobbyData::SessionList& list, int id) {
        return std::any_of(list.begin(), list.end(),
                           [id](const LobbyData::SessionPtr& s) { return s->GetSessionId().id == id; });
    };
    for (bool together : {true, false}) {
        lobby = MakeLobby(together);
        SignIn();
        ReceiveLists("", Record(1, kMe, 1, User(kMe)) + "," + Record(2, kMe, 1, User(kMe, true)),
                     Record(3, kMe, 2, User(kMe)));
        LobbyLog mine; // the lobbies made before still hear the registry
        lobby->RegisterListener(&mine);
        mine.codes.clear();
        // Session 9 is not held at all, so finishing it must post nothing.
        lobby->FinishRunningSession(9);
        EXPECT_TRUE(mine.codes.empty()) << together << ": not a running session";

        lobby->FinishRunningSession(1);
        EXPECT_EQ(mine.codes, (Codes{"9:1"})) << together;
        EXPECT_EQ(lobby->GetSession(1)->GetSessionType(), MultiplayerSession::FINISHED) << together;
        // Session 1 goes ahead of session 3, which came with the server's list.
        EXPECT_EQ(Ids(lobby->GetFinishedSessionsOrdered()), (std::vector<int>{1, 3})) << together;
        EXPECT_EQ(lobby->GetFinishedSessions().count(1), 1u) << together;
        EXPECT_EQ(lobby->GetRunningSessions().count(1), together ? 1u : 0u) << together;
        EXPECT_EQ(has(lobby->GetRunningSessionsOrdered(), 1), together) << together;

        mine.codes.clear();
        // The removal message reaches the lobby of the previous round as well, which is why the
        // codes are read from mine and not from the shared log.
        Receive(LobbyRemoveSessionUpdate::CLASS_NAME, "{sessionID: 1}");
        EXPECT_EQ(mine.codes, (Codes{"7:1"})) << together;
        EXPECT_EQ(Ids(lobby->GetFinishedSessionsOrdered()), (std::vector<int>{3})) << together;
        EXPECT_EQ(lobby->GetFinishedSessions().count(1), 0u) << together;
        EXPECT_FALSE(has(lobby->GetRunningSessionsOrdered(), 1)) << together;
        EXPECT_EQ(lobby->GetRunningSessions().count(1), together ? 1u : 0u) << together;
        // The listener is a local of this round, while the lobby stays registered for messages.
        // Without this line a message in the next round would call a listener that no longer
        // exists.
        lobby->RemoveListener(&mine);
    }
}

TEST_F(LobbyDataTest, AStartedSessionMovesToRunningOnlyWhenIPlayInIt) {
    struct Case {
        const char* name;
        std::string users;
        Codes codes;
        bool running;
    };
    // In the first game only users 7 and 8 play, so its start takes it out of the lobby and posts
    // 7. In the second the signed-in user plays, so it moves to the running map and posts 9.
    const Case cases[] = {
        {"others' game", User(7) + "," + User(8), {"7:4"}, false},
        {"my game", User(7) + "," + User(kMe), {"9:4"}, true},
    };
    for (const Case& c : cases) {
        // Both rounds use the same lobby; signing in again empties it, so session 4 can arrive as
        // open a second time.
        SignIn();
        ReceiveLists(Record(2, 7, 0, User(7)) + "," + Record(4, 7, 0, c.users), "", "");
        log.codes.clear();
        Receive(LobbyStatusUpdate::CLASS_NAME, "{sessionID: 4, status: 0}");
        EXPECT_TRUE(log.codes.empty()) << c.name << ": the same state posts nothing";
        // Taken before the start, because a game of others is in neither map afterwards and could
        // not be looked up to check its state.
        Ptr<MultiplayerSession> session = lobby->GetSession(4);
        Receive(LobbyStatusUpdate::CLASS_NAME, "{sessionID: 4, status: 1}");
        EXPECT_EQ(log.codes, c.codes) << c.name;
        EXPECT_EQ(lobby->GetOpenSessions().count(4), 0u) << c.name;
        EXPECT_EQ(lobby->GetRunningSessions().count(4), c.running ? 1u : 0u) << c.name;
        EXPECT_EQ(session->GetState(), 1) << c.name;
        if (c.running) {
            EXPECT_EQ(session->GetSessionType(), MultiplayerSession::RUNNING);
            // It is the only running session, so its recorded position is 0.
            EXPECT_EQ(session->GetOldPosition(), 0) << "recorded again after the event";
        }
    }
}

TEST_F(LobbyDataTest, TheEventOfAStartedSessionSeesItNewInTheRunningList) {
    SignIn();
    ReceiveLists(Record(4, 7, 0, User(7) + "," + User(kMe)), Record(9, 7, 1, User(kMe)), "");
    // Starts at a value the lobby would not report here, so a missing event cannot pass for the
    // expected -1.
    int seenOldPosition = 99;
    struct Peek : Brask::DataListener {
        int* out;
        void ProcessDataEvent(const Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
            if (event->Is(LobbySessionEvent::CLASS_NAME))
                *out = static_cast<const LobbySessionEvent&>(*event).session->GetOldPosition();
        }
    } peek;
    peek.out = &seenOldPosition;
    lobby->RegisterListener(&peek);
    Receive(LobbyStatusUpdate::CLASS_NAME, "{sessionID: 4, status: 1}");
    // The position is still -1 while the listeners run, which lets them tell a newly arrived
    // session from one that moved. Recording positions before posting the event would lose that.
    EXPECT_EQ(seenOldPosition, -1);
}

TEST_F(LobbyDataTest, LeavingTheGameRemovesMineAndMarksOthers) {
    struct Case {
        int user;
        Codes codes;
        bool held;
    };
    // If the signed-in user leaves, the session is dropped with a removal (7). If user 8 leaves,
    // the session stays, 13 is posted, and the user is both flagged and listed among those who
    // left.
    const Case cases[] = {{kMe, {"7:6"}, false}, {8, {"13:6"}, true}};
    for (const Case& c : cases) {
        SignIn();
        ReceiveLists("", Record(6, kMe, 1, User(kMe) + "," + User(8)), "");
        log.codes.clear();
        Receive(LobbyUserLeftGameUpdate::CLASS_NAME, "{sessionID: 6, userID: " + std::to_string(c.user) + "}");
        EXPECT_EQ(log.codes, c.codes) << c.user;
        Ptr<MultiplayerSession> session = lobby->GetSession(6);
        ASSERT_EQ(session != nullptr, c.held) << c.user;
        if (session) {
            EXPECT_TRUE(session->GetOnlineUserByID(8)->leftGame);
            EXPECT_EQ(session->GetLeftUsers().count(8), 1u);
        }
    }
}

TEST_F(LobbyDataTest, LoadingIsRefusedForLockedSessionsOutsideDeveloperMode) {
    SignIn();
    // The third argument is the state: 6 is one that IsInLockedState reports as locked.
    ReceiveLists("", Record(6, kMe, 6, User(kMe)), "");
    EXPECT_TRUE(lobby->GetSession(6)->IsInLockedState());
    EXPECT_FALSE(lobby->SendLoadSession(6));
    EXPECT_FALSE(lobby->SendLoadSession(99)) << "not held";
    game->SetDebugMode(true);
    // The request goes out even for session 99, which the lobby does not hold.
    EXPECT_TRUE(lobby->SendLoadSession(99)) << "developer mode checks nothing";
}

TEST_F(LobbyDataTest, ALateListenerHearsTheListStateAlone) {
    SignIn();
    // Registering makes the lobby tell the newcomer the current state of the lists at once: 1
    // while the request from the sign-in is pending, 2 after the answer. Only the new listener is
    // called, so the shared log stays empty.
    LobbyLog late;
    lobby->RegisterListener(&late);
    EXPECT_EQ(late.codes, (Codes{"1"})) << "a request is on its way";
    ReceiveLists(Record(3, 7, 0, User(7)), "", "");
    log.codes.clear();
    LobbyLog later;
    lobby->RegisterListener(&later);
    EXPECT_EQ(later.codes, (Codes{"2"}));
    EXPECT_TRUE(log.codes.empty()) << "the others hear nothing";
}

TEST_F(LobbyDataTest, NewSessionsAreFiledByTheirListAndHeldOnesRefreshed) {
    SignIn();
    ReceiveLists("", "", "");
    log.codes.clear();
    // sess_type decides the list: 0 files the session as open, 1 as running. Type 2 belongs to
    // neither, so session 10 is not created even though its record is complete.
    Receive(LobbyNewSessionUpdate::CLASS_NAME, "{sessionID: 8, sess_type: 0, sess_config: " + Record(8, 7, 0, User(7)) + "}");
    Receive(LobbyNewSessionUpdate::CLASS_NAME,
            "{sessionID: 9, sess_type: 1, sess_config: " + Record(9, 7, 1, User(kMe)) + "}");
    Receive(LobbyNewSessionUpdate::CLASS_NAME, "{sessionID: 10, sess_type: 2, sess_config: " + Record(10, 7, 2, "") + "}");
    EXPECT_EQ(log.codes, (Codes{"5:8", "5:9"})) << "a record of no list makes nothing and posts nothing";
    EXPECT_EQ(lobby->GetSession(10), nullptr);
    EXPECT_EQ(lobby->GetSession(9)->GetSessionType(), MultiplayerSession::RUNNING);

    // The same two ids arrive again with one more user each. Both post 6 instead of 5, but only
    // the open session takes over the new users: session 8 grows to 2 and session 9 stays at 1.
    log.codes.clear();
    Receive(LobbyNewSessionUpdate::CLASS_NAME,
            "{sessionID: 8, sess_type: 0, sess_config: " + Record(8, 7, 0, User(7) + "," + User(8)) + "}");
    Receive(LobbyNewSessionUpdate::CLASS_NAME,
            "{sessionID: 9, sess_type: 1, sess_config: " + Record(9, 7, 1, User(7) + "," + User(kMe)) + "}");
    EXPECT_EQ(log.codes, (Codes{"6:8", "6:9"}));
    EXPECT_EQ(lobby->GetSession(8)->GetOnlineUsers().size(), 2u);
    EXPECT_EQ(lobby->GetSession(9)->GetOnlineUsers().size(), 1u) << "a running session is not refreshed";
}

// A refresh of an open session is its whole record: a reservation or an
// invite the record no longer holds is gone, and takes no seat from a joiner.
TEST_F(LobbyDataTest, ARefreshedOpenSessionHoldsOnlyTheRecordsReservationsAndInvites) {
    SignIn();
    // The reservation for user 12 and the invite for user 14 are there to be withdrawn by the next
    // record, which mentions neither.
    ReceiveLists(Record(3, 7, 0, User(7), ", reservations: {'12': dan}, invites: [{user_id: 14, login: eve}]"), "", "");
    Ptr<MultiplayerSession> session = lobby->GetSession(3);
    ASSERT_TRUE(session);
    ASSERT_EQ(session->GetReservations().size(), 1u);
    ASSERT_TRUE(session->HasInviteFor(14));

    // Three of the 4 seats are now taken. If the old reservation still counted, it would fill the
    // last one and user 20 could not join.
    const std::string users = User(7) + "," + User(8) + "," + User(9);
    Receive(LobbyNewSessionUpdate::CLASS_NAME, "{sessionID: 3, sess_type: 0, sess_config: " + Record(3, 7, 0, users) + "}");
    EXPECT_TRUE(session->GetReservations().empty());
    EXPECT_TRUE(session->GetNotFilledReservations().empty());
    EXPECT_TRUE(session->GetInvites().empty());
    EXPECT_FALSE(session->HasInviteFor(14));
    EXPECT_TRUE(session->CanJoinSession(20)) << "the withdrawn reservation holds no seat";

    // Reservations are keyed by user id, while the unfilled ones are listed by login: 13 in one
    // and "fay" in the other.
    Receive(LobbyNewSessionUpdate::CLASS_NAME, "{sessionID: 3, sess_type: 0, sess_config: " +
                                                   Record(3, 7, 0, users, ", reservations: {'13': fay}") + "}");
    ASSERT_EQ(session->GetReservations().size(), 1u);
    EXPECT_EQ(session->GetReservations().begin()->first, 13);
    EXPECT_EQ(session->GetNotFilledReservations(), (std::set<Brask::String>{"fay"}));
}

TEST_F(LobbyDataTest, TurnsKeepTheServersTimesAndMissingOnesReadZero) {
    SignIn();
    ReceiveLists("", Record(6, kMe, 1, User(kMe) + "," + User(8)), "");
    log.codes.clear();
    // Timeouts are matched to users by position. User 1001 gets 300, while user 8 has no entry and
    // must read 0 instead of keeping or borrowing a value. User 55 is not in the session, yet
    // counts as being on turn.
    Receive(LobbyStartTurnUpdate::CLASS_NAME,
            "{sessionID: 6, users: [1001, 8, 55], timeouts: ['300'], reserves: []}");
    Ptr<MultiplayerSession> session = lobby->GetSession(6);
    EXPECT_EQ(session->GetUsersOnTurn(), (std::set<int32_t>{8, 55, kMe})) << "an unknown user is still on turn";
    // The time left is counted down against a clock, so a second may pass between the message and
    // this check.
    EXPECT_NEAR(session->GetOnlineUserByID(kMe)->GetTimeoutIn(), 300, 1);
    EXPECT_EQ(session->GetOnlineUserByID(8)->GetTimeoutIn(), 0);
    EXPECT_EQ(session->GetOnlineUserByID(8)->GetTimeReserve(), 0);
    // With -1 the one session on turn is counted; passing its id, 6, leaves it out and gives 0.
    EXPECT_EQ(lobby->GetMyTurnsCount(-1), 1);
    EXPECT_EQ(lobby->GetMyTurnsCount(6), 0);
    Receive(LobbyEndTurnUpdate::CLASS_NAME, "{sessionID: 6, users: [1001]}");
    // Ending the turn removes only the users named in the message, so 8 and the unknown 55 remain
    // on turn.
    EXPECT_EQ(session->GetUsersOnTurn(), (std::set<int32_t>{8, 55}));
    EXPECT_FALSE(session->GetOnlineUserByID(kMe)->onTurn);
    EXPECT_EQ(log.codes, (Codes{"10:6", "10:6"}));
}

TEST_F(LobbyDataTest, RequestsAboutUnheldSessionsGoOutWithoutEvents) {
    SignIn();
    ReceiveLists(Record(3, kMe, 0, User(kMe)), "", "");
    log.codes.clear();
    game->ClearSent();
    // Cancelling and dropping are passed to the server even for ids the lobby does not hold, but
    // clearing unseen messages of such a session sends nothing. That leaves two requests from
    // three calls.
    lobby->SendCancelSession(99);
    lobby->SendDropSession(98);
    lobby->ClearUnseenMsgs(97);
    EXPECT_TRUE(log.codes.empty());
    EXPECT_EQ(game->sent, (std::vector<std::string>{LobbyCancelSessionRequest::CLASS_NAME,
                                                    LobbyDropSessionRequest::CLASS_NAME}));
    // The lobby removes its own session as soon as it sends the request, so listeners get 7
    // without any message from the server.
    lobby->SendCancelSession(3);
    EXPECT_EQ(log.codes, (Codes{"7:3"})) << "a held one is gone before the server answers";
    EXPECT_EQ(lobby->GetSession(3), nullptr);
}

TEST_F(LobbyDataTest, ASlotChangeForAStrangerIsIgnored) {
    SignIn();
    ReceiveLists(Record(3, kMe, 0, User(kMe)), "", "");
    log.codes.clear();
    // User 42 is not in session 3, so there is nobody to move. The same message about user 1001
    // then posts 16, which shows that it was the user that made the difference.
    Receive(LobbyUserChangeSlotUpdate::CLASS_NAME, "{sessionID: 3, userID: 42, slotID: 1}");
    EXPECT_TRUE(log.codes.empty());
    Receive(LobbyUserChangeSlotUpdate::CLASS_NAME, "{sessionID: 3, userID: 1001, slotID: 1}");
    EXPECT_EQ(log.codes, (Codes{"16:3"}));
}

TEST_F(LobbyDataTest, SettingsTakeOnlyJsonValues) {
    SignIn();
    ReceiveLists(Record(3, kMe, 0, User(kMe), ", settings: {speed: fast}"), "", "");
    game->ClearSent();
    // This text does not parse, so neither the request nor the local change happens; the old value
    // "fast" stays.
    lobby->UpdateSessionSettings(3, "speed", "{unclosed");
    EXPECT_TRUE(game->sent.empty());
    EXPECT_EQ(std::string(lobby->GetSession(3)->GetSettings()->GetValueAsString("speed", "").c_str()), "fast");
    // The value is JSON text, so a string needs its own quotes: "\"slow\"" is stored as slow. The
    // held session changes at once, before any answer from the server.
    lobby->UpdateSessionSettings(3, "speed", "\"slow\"");
    ASSERT_EQ(game->sent, (std::vector<std::string>{LobbyUpdateSessionSettingRequest::CLASS_NAME}));
    EXPECT_EQ(std::string(lobby->GetSession(3)->GetSettings()->GetValueAsString("speed", "").c_str()), "slow");
    lobby->UpdateSessionSettings(99, "speed", "1");
    EXPECT_EQ(game->sent.size(), 1u) << "nothing for a session not held";
}

TEST_F(LobbyDataTest, LiveGamesNeedTheSignedInUser) {
    // The lists are taken in before anyone signs in, so a live game with user 1001 is held, but
    // without an account there is no user to look for in it.
    ReceiveLists("", Record(6, 7, 1, User(kMe), ", is_live: true"), "");
    EXPECT_FALSE(lobby->IsOnlineUserInLiveGame()) << "no account";
    SignIn();
    // Sent again because signing in emptied the lists.
    ReceiveLists("", Record(6, 7, 1, User(kMe), ", is_live: true"), "");
    EXPECT_TRUE(lobby->IsOnlineUserInLiveGame());
}

TEST_F(LobbyDataTest, UserUpdatesReachEverySessionHoldingTheUser) {
    SignIn();
    // User 7 is in the open session 3 and in the running session 6, so one update has to reach
    // both kinds of list.
    ReceiveLists(Record(3, 7, 0, User(7)), Record(6, kMe, 1, User(kMe) + "," + User(7)), "");
    log.codes.clear();
    Receive(LobbyUserLoginUpdate::CLASS_NAME, "{userID: 7, login: renamed}");
    Receive(LobbyUserStatusUpdate::CLASS_NAME, "{userID: 7, state: 2, gameID: 4, online_session_id: 6}");
    // One event per update, not one per session, and neither carries a session id.
    ASSERT_EQ(log.codes, (Codes{"20", "22"}));
    // The login event came first of the two, so it is the second from the end. Its class is
    // checked before the cast, since the cast itself checks nothing.
    const Brask::DataEvent& login = *log.events[log.events.size() - 2];
    ASSERT_TRUE(login.Is(LobbyUserEvent::CLASS_NAME));
    EXPECT_EQ(std::string(static_cast<const LobbyUserEvent&>(login).login.c_str()), "renamed");
    for (int id : {3, 6}) {
        Ptr<LobbyOnlineAccount> user = lobby->GetSession(id)->GetOnlineUserByID(7);
        EXPECT_EQ(std::string(user->account->login.c_str()), "renamed") << id;
        EXPECT_EQ(user->account->onlineState, 2) << id;
    }
}

TEST_F(LobbyDataTest, JoinsOfLiveSessionsAlsoPostTheJoinEvent) {
    SignIn();
    ReceiveLists(Record(3, kMe, 0, User(kMe), ", is_live: true") + "," + Record(4, kMe, 0, User(kMe)), "", "");
    log.codes.clear();
    Receive(LobbyUserJoinUpdate::CLASS_NAME, "{sessionID: 4, userID: 7, slotID: -1, lobby_user: " + User(7) + "}");
    Receive(LobbyUserJoinUpdate::CLASS_NAME, "{sessionID: 3, userID: 7, slotID: -1, lobby_user: " + User(7) + "}");
    // Both joins post 11, and only the live session 3 adds a 20 after it. A login change posts 20
    // as well, so the type number alone does not identify the event; the class check below does.
    EXPECT_EQ(log.codes, (Codes{"11:4", "11:3", "20"}));
    EXPECT_TRUE(log.events.back()->Is(LobbyLiveSessionJoinEvent::CLASS_NAME));
    EXPECT_TRUE(lobby->GetSession(3)->HasOnlineUser(7));
}

TEST_F(LobbyDataTest, TheOpenListPutsLiveSessionsFirstWithTheBonus) {
    // Replaces the lobby of the fixture with one whose comparator adds -10 to live sessions.
    lobby = MakeLobby(true, -10);
    SignIn();
    ReceiveLists(Record(1, kMe, 0, User(kMe)) + "," + Record(2, 7, 0, User(7), ", is_live: true") + "," +
                     Record(3, 7, 0, User(7)),
                 "", "");
    // Session 2 has a plain priority of 23 and gets 23 - 10 = 13, which moves it ahead of the
    // user's own session at 20. Session 3 stays at 23 and goes last.
    EXPECT_EQ(Ids(lobby->GetOpenSessionsOrdered()), (std::vector<int>{2, 1, 3})) << "live 13, mine 20, joinable 23";
    // GetPriorityState gives the value without the bonus, which is added only when sessions are
    // compared.
    EXPECT_EQ(LobbyOpenedSessionsComparator::GetPriorityState(kMe, lobby->GetSession(2)), 23);
    EXPECT_EQ(lobby->GetMyOpenSessionsCount(), 1);
}

TEST(LobbyComparators, WithoutAnAccountSessionsGoByIdAndPrioritiesFollowTheTurn) {
    std::vector<Ptr<MultiplayerSession>> sessions;
    for (int id : {5, 2, 9})
        sessions.push_back(new MultiplayerSession(id, "s"));
    // Sorted before any game is created, so there is no account to rank by and even the bonus has
    // no effect: the ids come out ascending as 2, 5, 9.
    std::stable_sort(sessions.begin(), sessions.end(), LobbyOpenedSessionsComparator(-10));
    EXPECT_EQ(sessions[0]->GetSessionId().id, 2);
    EXPECT_EQ(sessions[2]->GetSessionId().id, 9);

    struct Case {
        const char* name;
        const char* record;
        int type;
        int expected;
    };
    // The numbers are record state, then list type, then expected priority. The type is looked at
    // as well as the state: a session in state 2 gives 9 in the finished list but 4 in the running
    // list. For the user's own turn, remaining reserve gives 0, remaining time 1, and neither of
    // them 2.
    const Case cases[] = {
        {"finished list", "{state: 2, users: []}", 2, 9},
        {"locked", "{state: 6, users: []}", 1, 8},
        {"not mine", "{state: 1, users: []}", 1, 6},
        {"my turn, time left", "{state: 1, users: [{userID: 1, on_turn: true, timeout_in_seconds: 60}]}", 1, 1},
        {"my turn, reserve", "{state: 1, users: [{userID: 1, on_turn: true, time_reserve: 60}]}", 1, 0},
        {"my turn, out of time", "{state: 1, users: [{userID: 1, on_turn: true}]}", 1, 2},
        {"running, finished", "{state: 2, users: [{userID: 1}]}", 1, 4},
        {"computer's turn", "{state: 1, users: [{userID: 1}, {userID: 2, is_ai: true, on_turn: true}]}", 1, 3},
        {"someone's turn", "{state: 1, users: [{userID: 1}, {userID: 2, on_turn: true}]}", 1, 7},
        {"nobody's turn", "{state: 1, users: [{userID: 1}, {userID: 2}]}", 1, 6},
    };
    Ptr<LobbyGame> game(new LobbyGame());
    game->AddDataProvider(new UsersData());
    for (const Case& c : cases) {
        Ptr<Brask::Config> record = Brask::Config::LoadFromYamlString(Brask::String(c.record));
        Ptr<MultiplayerSession> session(
            new MultiplayerSession(&record->AsMapping(), (MultiplayerSession::SessionType)c.type));
        // The user id 1 is passed in, so the result depends on the record and not on a signed-in
        // account.
        EXPECT_EQ(LobbyRunningSessionsComparator::GetPriorityState(1, session), c.expected) << c.name;
    }
}

namespace {

// The online game being played, recording the seats' online states shown.
class PlayedSession : public QORTest::CounterSession {
public:
    void UpdateOnlinePlayerState(Player* player, Brask::BraskOnlineState::OnlineState state, const Brask::SessionId&,
                                 bool) override {
        shown.emplace_back(player->userId, (int)state);
    }
    std::vector<std::pair<int, int>> shown;
};

} // namespace

TEST_F(LobbyDataTest, TheOnlineGameBeingPlayedSeatsJoinersAndShowsStates) {
    SignIn();
    ReceiveLists(Record(4, kMe, 0, User(kMe)), "", "");
    Ptr<PlayedSession> played(new PlayedSession());
    // User id 0 marks the seat as free, and the session id 4 ties this game to the lobby's session
    // 4. Both have to be set for the join below to find a seat.
    played->GetPlayer(1)->userId = 0;
    played->SetSessionId(Brask::SessionId(4));
    played->SetOnline(true);
    game->changeGameSession(Ptr<Brask::GameSession>(played.get()), true);

    Receive(LobbyUserJoinUpdate::CLASS_NAME, "{sessionID: 4, userID: 7, slotID: -1, lobby_user: " + User(7) + "}");
    EXPECT_EQ(played->GetPlayer(1)->userId, 7) << "the free seat";
    Receive(LobbyUserStatusUpdate::CLASS_NAME, "{userID: 7, state: 1, gameID: 2, online_session_id: 4}");
    EXPECT_EQ(played->shown, (std::vector<std::pair<int, int>>{{7, 1}}));

    // The session id still matches, so being offline is the only reason left for the update not to
    // arrive.
    played->SetOnline(false);
    Receive(LobbyUserStatusUpdate::CLASS_NAME, "{userID: 7, state: 0}");
    EXPECT_EQ(played->shown.size(), 1u) << "an offline game is not told";
    // Takes the game being played away from the test game before the fixture is torn down.
    game->changeGameSession(nullptr, true);
}

TEST_F(LobbyDataTest, ACreateRequestCarriesTheDraftsSeatsReservationsAndInvites) {
    SignIn();
    Ptr<MultiplayerSession> draft(new MultiplayerSession(0, "draft"));
    // The reservations are given as 9 before 5, and only the one for 9 names a seat. Of the three
    // slots only the first has a name.
    Ptr<Brask::Config> record = Brask::Config::LoadFromYamlString(Brask::String(
        "{sessionID: 0, maxPlayers: 3, slots: [{name: north, id: 0}, {id: 1}, {id: 2}],"
        " reservations: {'9': {login: nine, slotID: 2}, '5': five}}"));
    draft->UpdateWith(&record->AsMapping());
    // The record carries no name, so it is set after the update.
    draft->SetName("draft");
    draft->AddInvite({12, "twelve"});
    draft->SetTimeReserve(300);
    lobby->SendCreateSession(draft.get());
    ASSERT_EQ(game->sent, (std::vector<std::string>{LobbyCreateSessionRequest::CLASS_NAME}));
    const Brask::ConfigMapping& sent = game->trees[0]->AsMapping();
    EXPECT_EQ(sent.GetValueAsInt("max_players", 0), 3);
    EXPECT_EQ(std::string(sent.GetValueAsString("name", "").c_str()), "draft");
    EXPECT_EQ(sent.GetValueAsInt("time_reserve", 0), 300);
    ASSERT_TRUE(sent.HasSeq("slots"));
    // Slots 1 and 2 are unnamed and left out. The server still learns the number of seats from
    // max_players, which is 3.
    EXPECT_EQ(sent.GetValueAsSeq("slots").size(), 1u) << "only named seats";
    ASSERT_TRUE(sent.HasSeq("invites"));
    EXPECT_EQ(sent["invites"][0].AsInt(), 12);
    ASSERT_TRUE(sent.HasSeq("reservations"));
    const Brask::Config& reservations = sent["reservations"];
    // An entry has two shapes: the plain id 5 where no seat is reserved, and a mapping with userID
    // 9 and slotID 2 where one is. A reader of this list has to handle both.
    EXPECT_EQ(reservations[0].AsInt(), 5) << "ascending ids; no seat: the bare id";
    EXPECT_EQ(reservations[1].AsMapping().GetValueAsInt("userID", 0), 9);
    EXPECT_EQ(reservations[1].AsMapping().GetValueAsInt("slotID", 0), 2);

    game->ClearSent();
    Ptr<MultiplayerSession> empty(new MultiplayerSession());
    lobby->SendCreateSession(empty.get());
    const Brask::ConfigMapping& bare = game->trees[0]->AsMapping();
    // The keys themselves must be missing; an empty list under one of them would fail this check.
    EXPECT_FALSE(bare.HasKey("slots") || bare.HasKey("invites") || bare.HasKey("reservations"))
        << "empty lists are left out";
}
