// The lobby's events as the game object takes them: the signed-in user's own
// status, joins of the owner's live session, the start of a live session
// and its automatic load.
#include "AnsweringGame.h"
#include "BraskTimerManager.h"
#include "QORLobbyData.h"
#include "QORProfiles.h"
#include "drives/EngineDriveFixture.h"

#include <string>
#include <vector>

using Brask::Ptr;
using GameAnswersTest::AnsweringGame;
using QOR::MultiplayerSession;

namespace {

constexpr int kMe = 10;

// Hands lobby events straight to the game's ProcessDataEvent and moves its timers by hand, so no
// server and no real waiting are involved.
class LobbyEvents : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        game = new AnsweringGame();
        Ptr<QOR::Profiles> store(new QOR::Profiles());
        game->SetProfiles(store);
        Ptr<QOR::Profile> me(new QOR::Profile());
        me->name = "Me";
        me->onlineAccount = Account(kMe);
        ASSERT_EQ(QOR::Profiles::RESULT_OK, store->AddProfile(me.get(), true));
    }
    void TearDown() override {
        game = nullptr;
        EngineDriveTest::TearDown();
    }
    // The login is built from the id, so user 11 appears as "user11" in the expected popup texts.
    static Ptr<Brask::OnlineAccount> Account(int userId) {
        Ptr<Brask::OnlineAccount> account = Brask::OnlineAccount::CreateEmpty();
        account->userId = userId;
        account->login = Brask::String::Format("user%d", userId);
        return account;
    }
    // Builds a session from a record as the lobby would hold it. The list argument, not the
    // record, says whether it is open or running, and the users are added afterwards, so their
    // number is independent of maxPlayers.
    static Ptr<MultiplayerSession> Session(int id, int owner, MultiplayerSession::SessionType list, int maxPlayers,
                                           bool live, const std::vector<int>& users) {
        Ptr<Brask::ConfigMapping> record(new Brask::ConfigMapping());
        record->Set("sessionID", id);
        record->Set("ownerID", owner);
        record->Set("maxPlayers", maxPlayers);
        record->Set("is_live", live);
        record->Set("name", "<b>live</b>");
        Ptr<MultiplayerSession> session(new MultiplayerSession(record.get(), list));
        for (int user : users)
            session->AddOnlineUser(Account(user), -1);
        return session;
    }
    // The joiner must already be among the session's users, because the event takes the account
    // that the session finds for that id.
    void Join(const Ptr<MultiplayerSession>& session, int joiner) {
        Ptr<QOR::LobbyLiveSessionJoinEvent> event(new QOR::LobbyLiveSessionJoinEvent());
        event->type = QOR::LobbyEvent::LIVE_SESSION_JOIN;
        event->session = session;
        event->user = session->GetOnlineUserByID(joiner);
        game->ProcessDataEvent(Ptr<Brask::DataEvent>(event.get()), nullptr);
    }
    // The type can be changed to show that the same session in another kind of event has no
    // effect.
    void StatusUpdate(const Ptr<MultiplayerSession>& session, int type = QOR::LobbyEvent::SESSION_STATUS) {
        Ptr<QOR::LobbySessionEvent> event(new QOR::LobbySessionEvent());
        event->type = type;
        event->session = session;
        game->ProcessDataEvent(Ptr<Brask::DataEvent>(event.get()), nullptr);
    }
    void Advance(float ms) { game->GetTimerManager().Update(ms); }

    Ptr<AnsweringGame> game;
};

// The rows run in order on one account, so each expectation includes what earlier rows left. The
// third row sets session 44; the fourth brings state 2 with session 45, and the account takes the
// state but keeps 44.
TEST_F(LobbyEvents, TheOwnUsersStatusReachesTheAccount) {
    struct Case {
        int user;
        int8_t state;
        int session;
        int expectedState;
        int expectedSession;
    };
    // Another user's status changes nothing; only "in session" carries the session.
    const Case cases[] = {{kMe + 1, 1, 44, 3, -1}, {kMe, 0, 44, 0, -1}, {kMe, 1, 44, 1, 44}, {kMe, 2, 45, 2, 44}};
    Ptr<Brask::OnlineAccount> account = game->GetActiveProfileOnlineAccount();
    // No row sends state 3, so finding it after the first row proves that the other user's event
    // was ignored.
    account->onlineState = 3;
    for (const Case& c : cases) {
        Ptr<QOR::LobbyUserEvent> event(new QOR::LobbyUserEvent(QOR::LobbyUserEvent::STATUS_UPDATE, c.user));
        event->onlineState = c.state;
        event->onlineSessionId = Brask::SessionId(c.session);
        game->ProcessDataEvent(Ptr<Brask::DataEvent>(event.get()), nullptr);
        EXPECT_EQ(c.expectedState, account->onlineState) << c.user << " " << int(c.state);
        EXPECT_EQ(c.expectedSession, account->sessionId) << c.user << " " << int(c.state);
    }
}

// Every session here has room for 3 players, and the joiner is already counted. With users 10 and
// 11 a place is left, which gives "join"; with 10, 12 and 11 the session is full. The last two
// rows show no popup, one for another owner and one for a session already running.
TEST_F(LobbyEvents, AJoinOfTheOwnersOpenLiveSessionShowsJoinOrFull) {
    struct Case {
        int owner;
        MultiplayerSession::SessionType list;
        std::vector<int> users;
        const char* popup; // "" for none
    };
    // The names go to the popup as they came: the popup escapes them.
    const Case cases[] = {
        {kMe, MultiplayerSession::OPEN, {kMe, 11}, "join user11 <b>live</b>"},
        {kMe, MultiplayerSession::OPEN, {kMe, 12, 11}, "full user11 <b>live</b>"},
        {12, MultiplayerSession::OPEN, {12, 11}, ""},
        {kMe, MultiplayerSession::RUNNING, {kMe, 11}, ""},
    };
    for (const Case& c : cases) {
        game->popups.clear();
        Join(Session(5, c.owner, c.list, 3, true, c.users), 11);
        std::vector<std::string> expected;
        if (*c.popup)
            expected.push_back(c.popup);
        EXPECT_EQ(expected, game->popups) << c.owner << " " << c.users.size();
    }
}

TEST_F(LobbyEvents, OnlyAStartedLiveSessionOfAnotherOwnerWithTheUserInItShowsItsStart) {
    struct Case {
        const char* what;
        int owner;
        MultiplayerSession::SessionType list;
        bool live;
        std::vector<int> users;
        int type;
    };
    // Each row breaks exactly one condition of the call after the loop, so a popup names the
    // condition that is no longer checked.
    const Case quiet[] = {
        {"own session", kMe, MultiplayerSession::RUNNING, true, {kMe, 12}, QOR::LobbyEvent::SESSION_STATUS},
        {"still open", 12, MultiplayerSession::OPEN, true, {kMe, 12}, QOR::LobbyEvent::SESSION_STATUS},
        {"not live", 12, MultiplayerSession::RUNNING, false, {kMe, 12}, QOR::LobbyEvent::SESSION_STATUS},
        {"not in it", 12, MultiplayerSession::RUNNING, true, {13, 12}, QOR::LobbyEvent::SESSION_STATUS},
        {"another kind", 12, MultiplayerSession::RUNNING, true, {kMe, 12}, QOR::LobbyEvent::SESSION_TURN},
    };
    for (const Case& c : quiet) {
        StatusUpdate(Session(6, c.owner, c.list, 2, c.live, c.users), c.type);
        EXPECT_TRUE(game->popups.empty()) << c.what;
        EXPECT_FALSE(game->IsLiveStartTimerRunning()) << c.what;
    }
    // All conditions hold now. The popups were never cleared, so the single entry also confirms
    // that the quiet rows added none; its final 6 is the session id.
    StatusUpdate(Session(6, 12, MultiplayerSession::RUNNING, 2, true, {kMe, 12}));
    EXPECT_EQ(std::vector<std::string>{"started <b>live</b> 6"}, game->popups);
}

// The delay is checked on both sides of its end: nothing is requested after 4999 ms, and one more
// millisecond makes it 5000 and brings the request. Session 7, started meanwhile, neither replaces
// session 6 nor is queued behind it.
TEST_F(LobbyEvents, AStartedLiveSessionIsLoadedFiveSecondsLaterOnce) {
    Ptr<MultiplayerSession> started = Session(6, 12, MultiplayerSession::RUNNING, 2, true, {kMe, 12});
    StatusUpdate(started);
    ASSERT_TRUE(game->IsLiveStartTimerRunning());
    // While the timer runs a second start shows nothing.
    StatusUpdate(Session(7, 12, MultiplayerSession::RUNNING, 2, true, {kMe, 12}));
    EXPECT_EQ(1u, game->popups.size());
    Advance(4999);
    EXPECT_TRUE(game->loadRequests.empty());
    Advance(1);
    EXPECT_EQ(std::vector<int>{6}, game->loadRequests);
    EXPECT_FALSE(game->IsLiveStartTimerRunning());
    // The remembered session goes back to id 0 once its load was requested, and another ten
    // seconds bring no second request.
    EXPECT_EQ(0, game->GetSessionToLoadAfterLiveStart().id);
    Advance(10000);
    EXPECT_EQ(1u, game->loadRequests.size());
}

TEST_F(LobbyEvents, NoLoadWhenTheGameIsInThatSessionOrAutoLoadIsOff) {
    // The game already runs session 6, the same id as the one reported as started, so the timer
    // runs out without a request but still clears the remembered id.
    Ptr<QORTest::CounterSession> running(new QORTest::CounterSession());
    running->SetSessionId(Brask::SessionId(6));
    game->changeGameSession(Ptr<Brask::GameSession>(running.get()), true);
    StatusUpdate(Session(6, 12, MultiplayerSession::RUNNING, 2, true, {kMe, 12}));
    Advance(5000);
    EXPECT_TRUE(game->loadRequests.empty());
    EXPECT_EQ(0, game->GetSessionToLoadAfterLiveStart().id);

    game->autoLoadStartedLiveSessions = false;
    // Session 8 is not the one being played, so only the switched-off automatic load can hold back
    // the request here. The two popups are one from each half of the test.
    StatusUpdate(Session(8, 12, MultiplayerSession::RUNNING, 2, true, {kMe, 12}));
    EXPECT_EQ(2u, game->popups.size()) << "the start is shown all the same";
    EXPECT_FALSE(game->IsLiveStartTimerRunning());
    Advance(5000);
    EXPECT_TRUE(game->loadRequests.empty());
}

} // namespace
