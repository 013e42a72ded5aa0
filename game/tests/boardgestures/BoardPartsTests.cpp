// The board parts every state shares, touched through the gesture engine:
// the zoom area's swipes and tap, the log button, the notification's OK
// button and the avatars of the players overview.
#include "BoardWorld.h"

#include "VURNAvatar.h"
#include "VURNNotificationDialog.h"
#include "VURNZoomArea.h"

using BoardGesturesTest::BoardWorld;
using Brask::Ptr;
using VURN::ZoomArea;

namespace {

CIwFVec2 CentreOf(QOR::Component& component) { return component.GetWorldPosOfCenter2(); }


TEST(BoardZoom, ATapOnTheZoomAreaClosesIt) {
    BoardWorld world;
    VURN::Player* me = world.players[0].get();
    world.scene->ZoomInPlayer(me, true);
    world.scene->ShowZoomArea(me, ZoomArea::VTBuildings);
    world.Ticks(5);
    ZoomArea& zoom = *world.scene->GetZoomArea();
    zoom.AcceptTap(false);
    // A corner of the panel, away from its cards.
    world.Tap(BoardGesturesTest::Offset(zoom.GetWorldPos2(CIwFVec2(0, 0)), 20, zoom.GetScaledHeight() - 20));
    EXPECT_FALSE(zoom.IsShown());
}

TEST(BoardLog, TheLogButtonOpensAndClosesTheLog) {
    BoardWorld world;
    QOR::Area* button = world.scene->GetLogButton();
    ASSERT_NE(nullptr, button);
    QOR::LogArea& log = *world.scene->GetLogArea();
    ASSERT_FALSE(log.IsVisible());
    button->AcceptTap(false);
    world.Tap(CentreOf(*button));
    EXPECT_TRUE(log.IsVisible());
    world.Tap(CentreOf(*button));
    EXPECT_FALSE(log.IsVisible());
}


// Another seat's avatar brings that seat's tableau up.
TEST(BoardAvatars, AnotherSeatsAvatarZoomsItsTableau) {
    BoardWorld world;
    VURN::Player* me = world.players[0].get();
    VURN::Player* other = world.players[1].get();
    world.scene->ZoomInPlayer(me, true);
    world.scene->CreatePlayersOverview();
    world.Ticks(5);
    Ptr<VURN::Avatar> avatar = other->GetPlayerAvatar();
    ASSERT_TRUE(avatar);
    world.Tap(CentreOf(*avatar));
    world.Ticks(40);
    EXPECT_EQ(other, world.scene->GetZoomedPlayer());
}

} // namespace
