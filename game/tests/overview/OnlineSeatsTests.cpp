// The seats' online badges on the board, taken from the lobby's record of
// the session: only the users that record lists, never the users cache alone.
#include "OverviewWorld.h"

#include "BraskConfig.h"
#include "BraskOnlineAccount.h"
#include "LobbyFiling.h"
#include "QORLobbyData.h"
#include "QORLobbyOnlineAccount.h"
#include "QORMultiplayerSession.h"
#include "QORProfiles.h"
#include "QORUsersData.h"
#include "VURNAvatar.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"

#include <cstdlib>
#include <string>

using Brask::Ptr;
using OverviewTest::OverviewWorld;

namespace {

// Checks that a seat's online badge is set from the session record held by the lobby, and that an
// account known only to the users cache changes nothing. User builds the key and value record that
// the cache reads, while ListUser puts an account straight into a lobby record. The tests feed the
// two sources with different seats, so each badge tells which source it came from. Seats and
// accounts are matched by user id, and the session id decides between a badge for this session and
// one for another. The data providers and the online flag have to be set before the board reads
// the badges.
Ptr<Brask::ConfigMapping> User(int id, const char* key, const char* state, int sessionId) {
    Ptr<Brask::ConfigMapping> user(new Brask::ConfigMapping());
    user->Set("userID", id);
    // The two keys carry the state in different types: "onlineStatus" goes in as a number, so "3"
    // becomes 3, while "online_state" keeps its word, such as "in_lobby".
    if (std::string(key) == "onlineStatus")
        user->Set(key, std::atoi(state));
    else
        user->Set(key, state);
    user->Set("online_sessionid", sessionId);
    return user;
}

TEST(UsersCache, AUserRecordIsCachedOnceAndRefreshedInPlace) {
    QOR::UsersData users;
    EXPECT_EQ(nullptr, users.GetOnlineUser(Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping()).get()))
        << "a record without a user id";
    Ptr<Brask::OnlineAccount> first = users.GetOnlineUser(User(7, "online_state", "in_lobby", 40).get());
    ASSERT_TRUE(first);
    EXPECT_EQ(Brask::BraskOnlineState::IN_LOBBY, first->onlineState);
    EXPECT_EQ(40, first->sessionId);
    // The second record has the same user id 7 but another state key and another session. It has
    // to update the first account in place, which is why the later checks read the new values
    // through the old pointer.
    Ptr<Brask::OnlineAccount> again = users.GetOnlineUser(User(7, "onlineStatus", "3", 41).get());
    EXPECT_EQ(first.get(), again.get()) << "holders share the cached account";
    EXPECT_EQ(Brask::BraskOnlineState::OFFLINE, first->onlineState);
    EXPECT_EQ(41, first->sessionId);
    EXPECT_TRUE(users.HasOnlineUser(7));
    EXPECT_FALSE(users.HasOnlineUser(8));
    // Asking by plain id only looks up: user 8 was never recorded, so the answer is null and not a
    // fresh account.
    EXPECT_EQ(nullptr, users.GetOnlineUser(8));
}

// Lists a user in the lobby's record of the session with the account's
// online state and session.
void ListUser(QOR::MultiplayerSession& record, int id, Brask::BraskOnlineState::OnlineState state, int sessionId,
              bool ai = false) {
    Ptr<Brask::OnlineAccount> account(new Brask::OnlineAccount());
    account->userId = id;
    account->onlineState = state;
    account->sessionId = sessionId;
    Ptr<QOR::LobbyOnlineAccount> user(new QOR::LobbyOnlineAccount(account));
    // The computer mark sits on the lobby's wrapper and not on the account, so the account's state
    // and session alone cannot tell a computer from a person.
    user->isAI = ai;
    record.AddOnlineUser(user, -1);
}

// Seat 0 is listed in this session, seat 1 listed in another one, seat 2
// listed as a computer, seat 3 not listed although the users cache holds it.
TEST(OnlineSeats, BadgesFollowTheLobbysRecordOfTheSessionOnly) {
    struct Case {
        const char* name;
        bool online;
        bool lobbyKnowsSession;
        bool changes;
    };
    // Each of the first two rows lacks one condition: the first has a lobby record but is offline,
    // the second is online without a record. Only with both may the badges change.
    const Case cases[] = {
        {"offline game", false, true, false},
        {"online, no lobby record", true, false, false},
        {"online, lobby record", true, true, true},
    };
    for (const Case& c : cases) {
        OverviewWorld world({}, 4);
        world.scene->CreatePlayersOverview();
        const int sessionId = world.session->GetSessionId();
        for (int i = 0; i < 4; ++i)
            world.Seat(i).userId = 101 + i;
        Ptr<QOR::LobbyData> lobby(new QOR::LobbyData());
        Ptr<QOR::UsersData> users(new QOR::UsersData());
        world.game->AddDataProvider(lobby.get());
        world.game->AddDataProvider(users.get());
        if (c.lobbyKnowsSession) {
            Ptr<QOR::MultiplayerSession> record = LobbyTest::FileSession(*lobby, sessionId, "game");
            ASSERT_TRUE(record);
            ListUser(*record, 101, Brask::BraskOnlineState::IN_SESSION, sessionId);
            // Any id other than this session's will do; the offset of 5 makes the user count as
            // being elsewhere.
            ListUser(*record, 102, Brask::BraskOnlineState::IN_LOBBY, sessionId + 5);
            // State and session match those of seat 0, so the computer flag alone accounts for the
            // hidden badge.
            ListUser(*record, 103, Brask::BraskOnlineState::IN_SESSION, sessionId, true);
        }
        // User 104 gets the very state and session that would earn a badge if the cache were
        // consulted, so a lookup in the wrong place shows up on seat 3.
        users->GetOnlineUser(User(104, "online_state", "in_session", sessionId).get());
        world.session->SetOnline(c.online);
        // Both badges are read before the update, so the checks can ask for "unchanged" without
        // assuming whether a new avatar shows its badge.
        const bool badge2 = world.Seat(2).GetPlayerAvatar()->IsOnlineBadgeVisible();
        const bool badge3 = world.Seat(3).GetPlayerAvatar()->IsOnlineBadgeVisible();

        world.scene->SetPlayersOnlineState();

        VURN::Avatar& in = *world.Seat(0).GetPlayerAvatar();
        VURN::Avatar& away = *world.Seat(1).GetPlayerAvatar();
        VURN::Avatar& computer = *world.Seat(2).GetPlayerAvatar();
        VURN::Avatar& unlisted = *world.Seat(3).GetPlayerAvatar();
        EXPECT_EQ(c.changes ? QOR::Avatar::IN_THIS_SESSION : QOR::Avatar::OFFLINE, in.GetOnlineState()) << c.name;
        EXPECT_EQ(c.changes ? QOR::Avatar::ELSEWHERE : QOR::Avatar::OFFLINE, away.GetOnlineState()) << c.name;
        if (c.changes) {
            EXPECT_TRUE(in.IsOnlineBadgeVisible()) << c.name;
            EXPECT_TRUE(away.IsOnlineBadgeVisible()) << c.name;
            EXPECT_FALSE(computer.IsOnlineBadgeVisible()) << c.name << ": the lobby names the user a computer";
        } else {
            EXPECT_EQ(badge2, computer.IsOnlineBadgeVisible()) << c.name;
        }
        EXPECT_EQ(QOR::Avatar::OFFLINE, unlisted.GetOnlineState()) << c.name << ": only in the users cache";
        EXPECT_EQ(badge3, unlisted.IsOnlineBadgeVisible()) << c.name << ": only in the users cache";
    }
}

// At its start an online board plays the seat of the signed-in user and
// shows the seats' badges as the lobby's record of the session lists them.
TEST(OnlineSeats, AnOnlineBoardStartsOnTheSignedInUsersSeatWithItsBadges) {
    OverviewWorld world({}, 3);
    const int sessionId = world.session->GetSessionId();
    for (int i = 0; i < 3; ++i)
        world.Seat(i).userId = 101 + i;
    Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    Ptr<QOR::Profile> profile(new QOR::Profile());
    profile->name = "Bob";
    profile->onlineAccount = new Brask::OnlineAccount();
    // Id 102 is the user id given to seat 1 above; this match leads the board to the signed-in
    // user's seat.
    profile->onlineAccount->userId = 102;
    profiles->AddProfile(profile.get(), true);
    world.game->SetProfiles(profiles);
    Ptr<QOR::LobbyData> lobby(new QOR::LobbyData());
    Ptr<QOR::UsersData> users(new QOR::UsersData());
    world.game->AddDataProvider(lobby.get());
    world.game->AddDataProvider(users.get());
    Ptr<QOR::MultiplayerSession> record = LobbyTest::FileSession(*lobby, sessionId, "game");
    ASSERT_TRUE(record);
    ListUser(*record, 103, Brask::BraskOnlineState::IN_SESSION, sessionId);
    // Known to the users cache only: the board leaves its badge alone.
    users->GetOnlineUser(User(101, "online_state", "in_session", sessionId).get());
    world.session->SetOnline(true);
    // Starts on the wrong seat on purpose: seat 1 can then be this player only because the board's
    // start moved it there.
    world.session->SetThisPlayer(&world.Seat(0));

    // A new board for the online session, loaded as the game loads it.
    Ptr<VURN::GameScene> board(new VURN::GameScene(false));
    // The session and the game both point at the new board before AddScene starts it, so whatever
    // the start asks of them already concerns this board.
    world.session->UseScene(board.get());
    world.game->SetMainScene(board.get());
    world.game->AddScene(board.get());

    EXPECT_EQ(&world.Seat(1), world.session->GetThisPlayer()) << "the signed-in user's seat";
    Ptr<VURN::Avatar> listed = world.Seat(2).GetPlayerAvatar();
    Ptr<VURN::Avatar> cachedOnly = world.Seat(0).GetPlayerAvatar();
    ASSERT_TRUE(listed);
    ASSERT_TRUE(cachedOnly);
    EXPECT_EQ(QOR::Avatar::IN_THIS_SESSION, listed->GetOnlineState());
    EXPECT_TRUE(listed->IsOnlineBadgeVisible());
    EXPECT_EQ(QOR::Avatar::OFFLINE, cachedOnly->GetOnlineState()) << "a user the lobby does not list";
    world.game->SetProfiles(nullptr);
}

} // namespace
