// The online session's seats as the lobby sees them: online states and
// turn timers from the lobby's model of the session, users joining empty
// seats and the members of the in-game chat.
#include "QORTestGame.h"

#include "LobbyFiling.h"
#include "QORCountDownTimer.h"
#include "QORLobbyData.h"
#include "QORUserRelations.h"

#include <tuple>

using namespace QORTest;
using Brask::Ptr;

namespace {

// The online session and the lobby's model share this id, which is how the session's seats are
// matched with the lobby's users.
constexpr int kLobbySession = 42;

// A seat the computer plays.
class ComputerSeat : public QOR::Player {
public:
    explicit ComputerSeat(QOR::EventSession* session) : QOR::Player(session) {}
    bool HasAI() const override { return true; }
};

// Records what the game would show of each seat's online state.
class OnlineCounterSession : public CounterSession {
public:
    // Copies plain values rather than keeping the player pointer, and turns the enum into an int
    // so that whole tuples can be compared.
    void UpdateOnlinePlayerState(QOR::Player* player, Brask::BraskOnlineState::OnlineState state,
                                 const Brask::SessionId& session, bool isAI) override {
        shown.emplace_back(player->userId, (int)state, session.id, isAI);
    }
    std::vector<std::tuple<int, int, int, bool>> shown; // user, state, session, computer
};

class SessionLobby : public SessionTest {
protected:
    // The base set-up comes first because it provides the game that takes the online session and
    // the lobby. The tests count on user 10 in seat 0 and user 11 in seat 1.
    void SetUp() override {
        SessionTest::SetUp();
        online = new OnlineCounterSession();
        // The game gets its own reference to the same object, so the fixture can read what the
        // session recorded.
        game->changeGameSession(Ptr<Brask::GameSession>(online.get()), true);
        online->SetOnline(true);
        online->SetSessionId(Brask::SessionId(kLobbySession));
        lobby = new QOR::LobbyData();
        game->AddDataProvider(lobby.get());
        // LobbyUser adds to this model. Filing again under the same id puts an empty model in its
        // place.
        model = LobbyTest::FileSession(*lobby, kLobbySession, "match");
    }
    void TearDown() override {
        // Drops the fixture's reference first, so that it does not keep the session alive beyond
        // the base tear-down.
        online = nullptr;
        SessionTest::TearDown();
    }

    // A lobby user of the session: online in it, with its turn times.
    Ptr<QOR::LobbyOnlineAccount> LobbyUser(int userId, bool onTurn, long long timeout, long long reserve,
                                           bool isAI = false) {
        Ptr<Brask::OnlineAccount> account(new Brask::OnlineAccount());
        account->userId = userId;
        // The login is derived from the id, for example "user12" for 12; tests expect it as the
        // seat's name and as the chat member's login.
        account->login = Brask::String::Format("user%d", userId);
        account->onlineState = Brask::BraskOnlineState::IN_SESSION;
        account->sessionId = kLobbySession;
        Ptr<QOR::LobbyOnlineAccount> user(new QOR::LobbyOnlineAccount(account));
        user->onTurn = onTurn;
        user->isAI = isAI;
        // Both times are in seconds: a timeout of 60 makes the seat's timer show about 60.
        user->SetTimeoutIn(timeout);
        user->SetTimeReserve(reserve);
        model->AddOnlineUser(user, -1);
        // The model shares this object, so a test can change the turn or the time later and the
        // next timer update sees it.
        return user;
    }

    // The pointer is borrowed from the seat and null while the seat has no timer, so fetch it
    // again after an update.
    QOR::CountDownTimer* TimerOf(int seat) const {
        return static_cast<QOR::Player*>(online->GetPlayer(seat).get())->GetOnlineTimer();
    }

    Ptr<OnlineCounterSession> online;
    Ptr<QOR::LobbyData> lobby;
    Ptr<QOR::MultiplayerSession> model;
};

struct TimerRow {
    const char* name;
    bool onTurn, isAI;
    long long timeout, reserve;
    // A negative value means that the row does not check the seconds.
    long long seconds;
    bool ticking, noTime, inReserve;
};

} // namespace

// With the turn's time at 0, the 90 reserve seconds are shown and count as reserve. A computer on
// turn ticks without a defined time, and off turn the timer stands at a fixed value.
TEST_F(SessionLobby, TurnTimersFollowTheLobbysTurnsAndTimes) {
    const TimerRow rows[] = {
        {"a computer on turn", true, true, 60, 300, -1, true, true, false},
        {"on turn with time left", true, false, 60, 300, 60, true, false, false},
        {"on turn, the turn's time used up", true, false, 0, 90, 90, true, false, true},
        {"not on turn", false, false, 60, 300, QOR::EventSession::kNotOnTurnSeconds, false, false, false},
    };
    for (const TimerRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new model drops the user of the row before, so user 10 is listed once, with this row's
        // times.
        model = LobbyTest::FileSession(*lobby, kLobbySession, "match");
        LobbyUser(10, row.onTurn, row.timeout, row.reserve, row.isAI);
        // The turn is set on the user and in the model's set, so that the two agree.
        model->SetUsersOnTurn(row.onTurn ? std::set<int32_t>{10} : std::set<int32_t>{});
        online->SetPlayersOnlineState();
        QOR::CountDownTimer* timer = TimerOf(0);
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(timer->IsVisible());
        EXPECT_EQ(timer->ticking, row.ticking);
        EXPECT_EQ(timer->undefined, row.noTime);
        EXPECT_EQ(timer->IsInReserve(), row.inReserve);
        if (row.seconds >= 0) {
            // The clock runs on between setting and reading the time, hence the tolerance of one
            // second.
            EXPECT_NEAR((double)timer->GetSeconds(), (double)row.seconds, 1.0);
        }
        EXPECT_NEAR((double)timer->GetReserveSeconds(), (double)row.reserve, 1.0);
        EXPECT_EQ(TimerOf(1), nullptr) << "a seat the lobby does not know keeps no timer";
    }
    // Four rows with one known seat give four entries; seat 1 adds none.
    EXPECT_EQ(online->shown.size(), 4u) << "each pass shows the known seat's state";
    EXPECT_EQ(online->shown.back(), std::make_tuple(10, (int)Brask::BraskOnlineState::IN_SESSION, kLobbySession, false));
}

TEST_F(SessionLobby, LobbyEventsReachTheSeatsOfThisOnlineSessionOnly) {
    Ptr<QOR::LobbyOnlineAccount> ann = LobbyUser(10, false, 0, 100);
    LobbyUser(11, false, 0, 100, true);
    auto userEvent = [](int type, int userId) {
        return Ptr<Brask::DataEvent>(new QOR::LobbyUserEvent(QOR::LobbyUserEvent::Type(type), userId));
    };
    auto sessionEvent = [](int type) {
        Ptr<QOR::LobbySessionEvent> event(new QOR::LobbySessionEvent());
        event->type = type;
        // The returned Ptr takes its own reference, so the event survives when the local one goes
        // out of scope.
        return Ptr<Brask::DataEvent>(event.get());
    };

    // Of these three events one is shown: the one for user 10 is about rank, and user 99 has no
    // seat.
    online->ProcessDataEvent(userEvent(QOR::LobbyUserEvent::STATUS_UPDATE, 11), lobby.get());
    online->ProcessDataEvent(userEvent(QOR::LobbyUserEvent::RANK_UPDATE, 10), lobby.get());
    online->ProcessDataEvent(userEvent(QOR::LobbyUserEvent::STATUS_UPDATE, 99), lobby.get());
    // The event named just a type and a user; the state, the session and the computer flag came
    // from what the lobby has filed for user 11.
    EXPECT_EQ(online->shown, (std::vector<std::tuple<int, int, int, bool>>{
                                 {11, (int)Brask::BraskOnlineState::IN_SESSION, kLobbySession, true}}))
        << "a status change of a seated user, with the lobby's account data";

    // The model's set of users on turn is left alone here, so it is Ann's own flag that makes her
    // timer tick.
    ann->onTurn = true;
    ann->SetTimeoutIn(45);
    online->ProcessDataEvent(sessionEvent(QOR::LobbyEvent::SESSION_STATUS), lobby.get());
    EXPECT_EQ(TimerOf(0), nullptr) << "no timer update for other session events";
    // The turn event refreshes both seats: seat 1 gets a timer as well, one that does not tick.
    online->ProcessDataEvent(sessionEvent(QOR::LobbyEvent::SESSION_TURN), lobby.get());
    ASSERT_NE(TimerOf(0), nullptr);
    EXPECT_TRUE(TimerOf(0)->ticking);
    EXPECT_NEAR((double)TimerOf(0)->GetSeconds(), 45.0, 1.0);
    EXPECT_FALSE(TimerOf(1)->ticking);

    // Another provider, an offline session, another session: nothing.
    online->shown.clear();
    // The sender counts: the same kind of event from a provider other than the lobby is ignored.
    Ptr<QOR::UserRelations> relations(new QOR::UserRelations());
    online->ProcessDataEvent(userEvent(QOR::LobbyUserEvent::STATUS_UPDATE, 10), relations.get());
    online->SetOnline(false);
    online->ProcessDataEvent(userEvent(QOR::LobbyUserEvent::STATUS_UPDATE, 10), lobby.get());
    // Back online, so that the session id is the one thing that differs; the lobby has no model
    // for 43.
    online->SetOnline(true);
    online->SetSessionId(Brask::SessionId(43));
    online->ProcessDataEvent(userEvent(QOR::LobbyUserEvent::STATUS_UPDATE, 10), lobby.get());
    EXPECT_TRUE(online->shown.empty());
}

TEST_F(SessionLobby, TimerUpdatesFollowTurnChangesAndSessionLists) {
    struct Row {
        Ptr<QOR::LobbyEvent> event;
        int type;
        bool needed;
    };
    // Class and type must both fit. In the last two rows the type would do, but a plain event
    // cannot announce a turn and a user event cannot announce a list.
    const Row rows[] = {
        {new QOR::LobbySessionEvent(), QOR::LobbyEvent::SESSION_TURN, true},
        {new QOR::LobbySessionEvent(), QOR::LobbyEvent::SESSION_CREATED, false},
        {new QOR::LobbyEvent(), QOR::LobbyEvent::LIST_UPDATE, true},
        {new QOR::LobbyEvent(), QOR::LobbyEvent::SESSION_TURN, false},
        {new QOR::LobbyUserEvent(QOR::LobbyUserEvent::LOGIN_UPDATE, 1), QOR::LobbyEvent::LIST_UPDATE, false},
    };
    for (const Row& row : rows) {
        // Overwrites the type given by the constructor, which allows pairs such as a user event
        // with LIST_UPDATE.
        row.event->type = row.type;
        EXPECT_EQ(QOR::EventSession::IsPlayerTimerUpdateNeeded(Ptr<Brask::DataEvent>(row.event.get())), row.needed)
            << row.event->GetQORClassName() << " " << row.type;
    }
    EXPECT_FALSE(QOR::EventSession::IsPlayerTimerUpdateNeeded(nullptr));
}

TEST_F(SessionLobby, AStatusChangeReachesEverySeatOfThatUser) {
    QOR::LobbyUserEvent change(QOR::LobbyUserEvent::STATUS_UPDATE, 11);
    change.onlineState = Brask::BraskOnlineState::IN_LOBBY;
    change.onlineSessionId = Brask::SessionId(7);
    // Called directly, the update passes on the event's own state and session 7. User 11 is not
    // filed in the lobby here.
    online->UpdateOnlinePlayer(&change);
    QOR::LobbyUserEvent rank(QOR::LobbyUserEvent::RANK_UPDATE, 11);
    online->UpdateOnlinePlayer(&rank);
    EXPECT_EQ(online->shown,
              (std::vector<std::tuple<int, int, int, bool>>{{11, (int)Brask::BraskOnlineState::IN_LOBBY, 7, false}}));
}

TEST_F(SessionLobby, AJoiningUserTakesTheFirstSeatWithoutAUser) {
    // A user id of 0 marks a seat as free. Seat 0 keeps user 10, so the joining user lands on seat
    // 1.
    online->GetPlayer(1)->userId = 0;
    Ptr<QOR::LobbyOnlineAccount> cy = LobbyUser(12, false, 0, 0);
    cy->account->avatar = "avatars/cy.png";
    Ptr<QOR::Player> seat = online->JoinOnlineUser(cy.get());
    ASSERT_EQ(seat, online->GetPlayer(1));
    EXPECT_EQ(seat->userId, 12);
    EXPECT_EQ(seat->GetName(), "user12");
    EXPECT_EQ(seat->GetAvatar(), "avatars/cy.png");
    // User 12 now has seat 1, so user 13 gets a null result instead of a seat.
    EXPECT_FALSE(online->JoinOnlineUser(LobbyUser(13, false, 0, 0).get())) << "every seat has a user";
}

TEST_F(SessionLobby, ChatMembersAreTheSeatsUsersTheLobbyHasOnline) {
    // Seats: Ann (10), Bob (11), a computer that replaced user 12, a
    // computer that replaced nobody, and user 14 the lobby does not list.
    Ptr<ComputerSeat> replacing(new ComputerSeat(online.get()));
    // A computer seat marked as replaced counts for the user it replaced, so user 12 is a member
    // although the computer holds the seat.
    replacing->replaced = true;
    replacing->replacedUserId = 12;
    replacing->SetPlayerColor(Brask::COLOR_RED);
    Ptr<ComputerSeat> plain(new ComputerSeat(online.get()));
    // The id alone does not make a member: the lobby lists user 13 too, yet this seat is left out.
    plain->userId = 13;
    Ptr<QOR::Player> absent(new QOR::Player(online.get()));
    absent->userId = 14;
    for (QOR::Player* seat : {(QOR::Player*)replacing.get(), (QOR::Player*)plain.get(), absent.get()})
        online->AddPlayer(seat);
    for (int user : {10, 11, 12, 13})
        LobbyUser(user, false, 0, 0);
    Ptr<QOR::UserRelations> relations(new QOR::UserRelations());
    // The list is keyed by user id. Bob alone has an entry; for the other members the session
    // supplies a relation of type NONE.
    relations->GetRelationList(QOR::Relation::FRIEND)[11] = new QOR::Relation(11, QOR::Relation::FRIEND);
    game->AddDataProvider(relations.get());

    const std::vector<QOR::FriendItemData> members = online->GetIngameChatMembers();
    ASSERT_EQ(members.size(), 3u);
    std::vector<std::tuple<int, int, int>> got; // user, kind, relation type
    for (const QOR::FriendItemData& member : members)
        got.emplace_back(member.relation->userId, member.memberKind, member.relation->type);
    // Kind 1 is a user on their own seat, kind 2 one whose seat a computer took over. The members
    // come in seat order.
    EXPECT_EQ(got, (std::vector<std::tuple<int, int, int>>{{10, 1, QOR::Relation::NONE},
                                                           {11, 1, QOR::Relation::FRIEND},
                                                           {12, 2, QOR::Relation::NONE}}));
    EXPECT_EQ(members[2].player.get(), replacing.get());
    EXPECT_EQ(members[2].playerNumber, (int)Brask::COLOR_RED);
    // The supplied relation is already marked as seen and carries the lobby's account, so it can
    // be used without a null check here.
    EXPECT_TRUE(members[0].relation->seen);
    ASSERT_TRUE(members[0].relation->account);
    EXPECT_EQ(members[0].relation->account->login, "user10");

    // The seats are unchanged; replacing the model with an empty one is enough to empty the chat.
    LobbyTest::FileSession(*lobby, kLobbySession, "empty");
    EXPECT_TRUE(online->GetIngameChatMembers().empty()) << "nobody online in the lobby's model";
}
