// The seats' online badges on the board, taken from the users the client
// knows (the users cache) once the lobby has a record of the session.
#include "OverviewWorld.h"

#include "BraskConfig.h"
#include "BraskOnlineAccount.h"
#include "LobbyFiling.h"
#include "QORLobbyData.h"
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

Ptr<Brask::ConfigMapping> User(int id, const char* key, const char* state, int sessionId) {
    Ptr<Brask::ConfigMapping> user(new Brask::ConfigMapping());
    user->Set("userID", id);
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
    Ptr<Brask::OnlineAccount> again = users.GetOnlineUser(User(7, "onlineStatus", "3", 41).get());
    EXPECT_EQ(first.get(), again.get()) << "holders share the cached account";
    EXPECT_EQ(Brask::BraskOnlineState::OFFLINE, first->onlineState);
    EXPECT_EQ(41, first->sessionId);
    EXPECT_TRUE(users.HasOnlineUser(7));
    EXPECT_FALSE(users.HasOnlineUser(8));
    EXPECT_EQ(nullptr, users.GetOnlineUser(8));
}

// Seat 0 is in this session, seat 1 in another one, seat 2 unknown to the cache.
TEST(OnlineSeats, BadgesFollowTheUsersCacheOnlyInAnOnlineSessionTheLobbyKnows) {
    struct Case {
        const char* name;
        bool online;
        bool lobbyKnowsSession;
        bool changes;
    };
    const Case cases[] = {
        {"offline game", false, true, false},
        {"online, no lobby record", true, false, false},
        {"online, lobby record", true, true, true},
    };
    for (const Case& c : cases) {
        OverviewWorld world({}, 3);
        world.scene->CreatePlayersOverview();
        const int sessionId = world.session->GetSessionId();
        for (int i = 0; i < 3; ++i)
            world.Seat(i).userId = 101 + i;
        Ptr<QOR::LobbyData> lobby(new QOR::LobbyData());
        Ptr<QOR::UsersData> users(new QOR::UsersData());
        world.game->AddDataProvider(lobby.get());
        world.game->AddDataProvider(users.get());
        if (c.lobbyKnowsSession) {
            LobbyTest::FileSession(*lobby, sessionId, "game");
        }
        users->GetOnlineUser(User(101, "online_state", "in_session", sessionId).get());
        users->GetOnlineUser(User(102, "onlineStatus", "1", sessionId + 5).get());
        world.session->SetOnline(c.online);
        const bool badge2 = world.Seat(2).GetPlayerAvatar()->IsOnlineBadgeVisible();

        world.scene->SetPlayersOnlineState();

        VURN::Avatar& in = *world.Seat(0).GetPlayerAvatar();
        VURN::Avatar& away = *world.Seat(1).GetPlayerAvatar();
        EXPECT_EQ(c.changes ? QOR::Avatar::IN_THIS_SESSION : QOR::Avatar::OFFLINE, in.GetOnlineState()) << c.name;
        EXPECT_EQ(c.changes ? QOR::Avatar::ELSEWHERE : QOR::Avatar::OFFLINE, away.GetOnlineState()) << c.name;
        if (c.changes) {
            EXPECT_TRUE(in.IsOnlineBadgeVisible()) << c.name;
            EXPECT_TRUE(away.IsOnlineBadgeVisible()) << c.name;
        }
        EXPECT_EQ(QOR::Avatar::OFFLINE, world.Seat(2).GetPlayerAvatar()->GetOnlineState()) << c.name;
        EXPECT_EQ(badge2, world.Seat(2).GetPlayerAvatar()->IsOnlineBadgeVisible()) << c.name << ": not in the cache";
    }
}

// At its start an online board plays the seat of the signed-in user and
// shows the seats' badges as the users cache knows them.
TEST(OnlineSeats, AnOnlineBoardStartsOnTheSignedInUsersSeatWithItsBadges) {
    OverviewWorld world({}, 3);
    const int sessionId = world.session->GetSessionId();
    for (int i = 0; i < 3; ++i)
        world.Seat(i).userId = 101 + i;
    Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    Ptr<QOR::Profile> profile(new QOR::Profile());
    profile->name = "Bob";
    profile->onlineAccount = new Brask::OnlineAccount();
    profile->onlineAccount->userId = 102;
    profiles->AddProfile(profile.get(), true);
    world.game->SetProfiles(profiles);
    Ptr<QOR::LobbyData> lobby(new QOR::LobbyData());
    Ptr<QOR::UsersData> users(new QOR::UsersData());
    world.game->AddDataProvider(lobby.get());
    world.game->AddDataProvider(users.get());
    LobbyTest::FileSession(*lobby, sessionId, "game");
    users->GetOnlineUser(User(103, "online_state", "in_session", sessionId).get());
    world.session->SetOnline(true);
    world.session->SetThisPlayer(&world.Seat(0));

    // A new board for the online session, loaded as the game loads it.
    Ptr<VURN::GameScene> board(new VURN::GameScene(false));
    world.session->UseScene(board.get());
    world.game->SetMainScene(board.get());
    world.game->AddScene(board.get());

    EXPECT_EQ(&world.Seat(1), world.session->GetThisPlayer()) << "the signed-in user's seat";
    Ptr<VURN::Avatar> avatar = world.Seat(2).GetPlayerAvatar();
    ASSERT_TRUE(avatar);
    EXPECT_EQ(QOR::Avatar::IN_THIS_SESSION, avatar->GetOnlineState());
    world.game->SetProfiles(nullptr);
}

} // namespace
