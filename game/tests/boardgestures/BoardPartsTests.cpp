// The board parts every state shares, touched through the gesture engine:
// the zoom area's swipes and tap, the log button, the notification's OK
// button and the avatars of the players overview.
#include "BoardWorld.h"

#include "VURNAvatar.h"
#include "VURNNotificationDialog.h"
#include "VURNPactNegotiationArea.h"
#include "QORUIEvents.h"
#include "VURNZoomArea.h"

#include <algorithm>

using BoardGesturesTest::BoardWorld;
using Brask::Ptr;
using VURN::ZoomArea;

namespace {

CIwFVec2 CentreOf(QOR::Component& component) { return component.GetWorldPosOfCenter2(); }

// Only a sideways stroke longer than 80 turns the zoom area's view (the
// tutorial is asked about the turn first); every swipe on it, the short
// and the steep ones too, refreshes the interface, and none changes the
// player shown.
TEST(BoardZoom, OnlyASidewaysSwipeLongerThan80TurnsTheViewAndEverySwipeRefreshes) {
    struct Case {
        float dx, dy;
        const char* turn; // the tutorial's key for the turn, or none
    };
    const Case cases[] = {{-80, 5, nullptr},          {80, 5, nullptr},          {-81, 5, "zoom-swipe-left"},
                          {120, 5, "zoom-swipe-right"}, {-90, 120, nullptr}};
    for (const Case& c : cases) {
        BoardWorld world;
        VURN::Player* me = world.players[0].get();
        Ptr<BoardGesturesTest::TapWaitingTutorial> tutorial(
            new BoardGesturesTest::TapWaitingTutorial(world.scene.get(), world.session.get()));
        world.session->SetTutorial(Ptr<VURN::Tutorial>(tutorial.get()));
        world.scene->ZoomInPlayer(me, true);
        world.scene->ShowZoomArea(me, ZoomArea::VTBuildings);
        world.Ticks(5);
        ZoomArea& zoom = *world.scene->GetZoomArea();
        ASSERT_TRUE(zoom.IsShown());
        const int refreshes = world.state->refreshes;
        tutorial->asked.clear();

        zoom.AcceptSwipe(false); // as the board's interface lets it
        const CIwFVec2 from = CentreOf(zoom);
        world.Swipe(from, BoardGesturesTest::Offset(from, c.dx, c.dy));
        const bool turned = std::count(tutorial->asked.begin(), tutorial->asked.end(), "zoom-swipe-left") +
                                std::count(tutorial->asked.begin(), tutorial->asked.end(), "zoom-swipe-right") >
                            0;
        EXPECT_EQ(c.turn != nullptr, turned) << "dx " << c.dx << " dy " << c.dy;
        if (c.turn) {
            EXPECT_EQ(1, std::count(tutorial->asked.begin(), tutorial->asked.end(), c.turn)) << "dx " << c.dx;
        }
        EXPECT_EQ(me, zoom.GetPlayer()) << "dx " << c.dx;
        if (!c.turn) {
            EXPECT_EQ(ZoomArea::VTBuildings, zoom.GetViewType()) << "dx " << c.dx << " dy " << c.dy;
        }
        EXPECT_TRUE(zoom.IsShown());
        EXPECT_GT(world.state->refreshes, refreshes) << "dx " << c.dx << " dy " << c.dy;
        world.session->SetTutorial(nullptr);
    }
}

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

TEST(BoardNotification, ItsOkButtonClosesTheNotification) {
    BoardWorld world;
    world.scene->AddNotificationDialog("Your turn");
    world.Ticks(40, 50); // shown and grown to its size
    VURN::NotificationDialog* shown = world.scene->GetCurrentNotification();
    ASSERT_NE(nullptr, shown);
    shown->GetOkButton()->AcceptTap(false);
    world.Tap(CentreOf(*shown->GetOkButton()));
    EXPECT_EQ(nullptr, world.scene->GetCurrentNotification());
}

// The players overview with the first seat's tableau up; the second
// seat's avatar.
Ptr<VURN::Avatar> OverviewOfTheFirstSeat(BoardWorld& world) {
    world.scene->ZoomInPlayer(world.players[0].get(), true);
    world.scene->CreatePlayersOverview();
    world.Ticks(5);
    return world.players[1]->GetPlayerAvatar();
}

// Another seat's avatar brings that seat's tableau up.
TEST(BoardAvatars, AnotherSeatsAvatarZoomsItsTableau) {
    BoardWorld world;
    VURN::Player* other = world.players[1].get();
    Ptr<VURN::Avatar> avatar = OverviewOfTheFirstSeat(world);
    ASSERT_TRUE(avatar);
    world.Tap(CentreOf(*avatar));
    world.Ticks(40);
    EXPECT_EQ(other, world.scene->GetZoomedPlayer());
}

// While a pact is negotiated the players' avatars take no press; once the
// negotiation is gone, the same press brings the seat's tableau up.
TEST(BoardAvatars, NoAvatarAnswersWhileAPactIsNegotiated) {
    BoardWorld world;
    VURN::Player* me = world.players[0].get();
    VURN::Player* other = world.players[1].get();
    Ptr<QOR::Component> avatar(OverviewOfTheFirstSeat(world).get());
    ASSERT_TRUE(avatar);
    Ptr<VURN::PactNegotiationArea> negotiation(new VURN::PactNegotiationArea(nullptr, other, me, false));
    world.scene->GetRootArea()->Add(negotiation);
    world.scene->SetPactNegotiationArea(negotiation);
    world.scene->SetDialogForCurrentUnresolvedAction(negotiation);
    negotiation->Show();
    QOR::UIButtonEvent press;
    EXPECT_FALSE(world.state->ProcessGestureAvatars(avatar, &press));
    EXPECT_EQ(me, world.scene->GetZoomedPlayer());

    world.scene->SetPactNegotiationArea(nullptr);
    world.scene->SetDialogForCurrentUnresolvedAction(nullptr);
    EXPECT_TRUE(world.state->ProcessGestureAvatars(avatar, &press));
    world.Ticks(40);
    EXPECT_EQ(other, world.scene->GetZoomedPlayer());
}

} // namespace
