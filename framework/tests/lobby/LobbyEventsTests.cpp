// The lobby's data events: a listener tells them apart by class first, since
// the live-session join and the login change share code 20.
#include "QORLobbyData.h"

#include <gtest/gtest.h>

using namespace QOR;

// Class answers are checked in both directions: each row's flags must equal the result of Is, so
// an event that also answers a foreign class name fails just like one that denies its own.
TEST(LobbyEvents, ClassesAnswerTheirOwnNamesAndTheirBasesOnly) {
    Brask::Ptr<LobbyEvent> plain(new LobbyEvent());
    Brask::Ptr<LobbyEvent> session(new LobbySessionEvent());
    Brask::Ptr<LobbyEvent> user(new LobbyUserEvent(LobbyUserEvent::LOGIN_UPDATE, 7));
    Brask::Ptr<LobbyEvent> join(new LobbyLiveSessionJoinEvent());
    // Unlike the user event, this one takes no code in its constructor, so it is set by hand; the
    // comparison at the end depends on it.
    join->type = LobbyEvent::LIVE_SESSION_JOIN;
    struct Case {
        const char* name;
        LobbyEvent* event;
        bool isSession, isUser, isJoin;
    };
    const Case cases[] = {
        {"lobby", plain.get(), false, false, false},
        {"session", session.get(), true, false, false},
        {"user", user.get(), false, true, false},
        {"live join", join.get(), false, false, true},
    };
    // Both base names must hold for all four rows, so Is has to follow the class chain and not
    // just the most derived name.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.event->Is(LobbyEvent::CLASS_NAME)) << c.name;
        EXPECT_TRUE(c.event->Is(Brask::DataEvent_ClassName)) << c.name;
        EXPECT_EQ(c.event->Is(LobbySessionEvent::CLASS_NAME), c.isSession) << c.name;
        EXPECT_EQ(c.event->Is(LobbyUserEvent::CLASS_NAME), c.isUser) << c.name;
        EXPECT_EQ(c.event->Is(LobbyLiveSessionJoinEvent::CLASS_NAME), c.isJoin) << c.name;
    }
    EXPECT_EQ(user->type, join->type) << "the shared code; only the class tells them apart";
}

TEST(LobbyEvents, AUserEventCarriesTheDefaultsOfWhatItsTypeDoesNotSet) {
    // The constructor is given a type and a user id alone; the other fields must come out with
    // defaults, -1 standing for no game and no session.
    LobbyUserEvent event(LobbyUserEvent::AVATAR_UPDATE, 42);
    EXPECT_EQ(event.type, 19);
    EXPECT_EQ(event.userId, 42);
    EXPECT_EQ(event.rank, 1);
    EXPECT_EQ(event.rankScore, 0);
    EXPECT_EQ(event.onlineState, Brask::BraskOnlineState::OFFLINE);
    EXPECT_EQ(event.gameId, -1);
    EXPECT_EQ(event.onlineSessionId, Brask::SessionId(-1));
    EXPECT_TRUE(event.login.isEmpty());
    EXPECT_TRUE(event.sex.isEmpty());
}
