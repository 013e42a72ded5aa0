// Switching the zoomed tableau: the delayed zoom, the automatic zoom option,
// the avatars and ratings strip that follow the zoomed player, and the
// ratings strip's move to the top while the zoom area is open.
#include "OverviewWorld.h"

#include "BraskCamera3D.h"
#include "BraskOptions.h"
#include "VURNCivilCard.h"
#include "VURNGameSession.h"
#include "VURNPlayerArea.h"
#include "VURNGame.h"
#include "VURNNationRatingsArea.h"
#include "VURNPlayersOverview.h"
#include "VURNZoomArea.h"

#include <algorithm>

using Brask::Ptr;
using OverviewTest::OverviewWorld;

namespace {

// The user options live in memory only: nothing saves them here.
void SetAutomaticZoom(OverviewWorld& world, bool on) {
    // Options are made just once per world, so a second call keeps the same object and changes
    // this one setting.
    if (!world.game->GetOptions())
        world.game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
    world.game->GetOptions()->SetBool("switchPlayerOption", on);
}

TEST(Zoom, AnotherSeatIsZoomedOnlyWhenForcedOrByTheAutomaticOption) {
    struct Case {
        bool automatic;
        bool force;
        // Picks the target: seat 1 when true, seat 0, which is this device's own, when false.
        bool otherSeat;
        bool zooms;
    };
    const Case cases[] = {
        {false, false, true, false}, // another seat, not forced: nothing happens
        {false, true, true, true},   // forced
        {false, false, false, true}, // this device's seat always
        {true, false, true, true},   // the option follows every seat
    };
    for (const Case& c : cases) {
        // A fresh world for each row, so neither the zoom nor the option of one row reaches the
        // next.
        OverviewWorld world({}, 3);
        world.session->SetThisPlayer(&world.Seat(0));
        // The zoom starts on seat 2, which no row asks for. An ignored request therefore still
        // reads as seat 2 and can't be mistaken for one that was carried out.
        world.scene->DoZoomInPlayer(&world.Seat(2));
        SetAutomaticZoom(world, c.automatic);
        VURN::Player* target = c.otherSeat ? &world.Seat(1) : &world.Seat(0);
        world.scene->ZoomInPlayer(target, c.force);
        // The first row asks for seat 1 and expects seat 2 to stay; the third asks for seat 0 and
        // expects seat 0.
        EXPECT_EQ(c.zooms ? target : &world.Seat(2), world.scene->GetZoomedPlayer())
            << c.automatic << c.force << c.otherSeat;
    }
}

TEST(Zoom, TheBoardTurnsOnceToTheSeatThatActsAndBackToThisDevicesSeat) {
    OverviewWorld world({}, 3);
    // The turns below are set on the session but the zoom is read from the scene, so the two must
    // be joined first.
    world.session->UseScene(world.scene.get());
    SetAutomaticZoom(world, true);
    world.session->SetThisPlayer(&world.Seat(0));
    world.scene->DoZoomInPlayer(&world.Seat(2)); // the player looks at another board
    world.session->SetMainPlayerAndOtherInactive(&world.Seat(1));
    EXPECT_EQ(&world.Seat(1), world.scene->GetZoomedPlayer()) << "the board turns to the seat that acts";
    world.scene->DoZoomInPlayer(&world.Seat(2));
    // Seat 1 is already the acting seat, so naming it again must not pull the player away from the
    // board chosen by hand.
    world.session->SetMainPlayerAndOtherInactive(&world.Seat(1));
    EXPECT_EQ(&world.Seat(2), world.scene->GetZoomedPlayer()) << "once for the same seat";
    world.session->SetMainPlayerAndOtherInactive(&world.Seat(0));
    EXPECT_EQ(&world.Seat(0), world.scene->GetZoomedPlayer()) << "this device's seat acts: its own board";
}

TEST(Zoom, TheLastRequestDuringTheDelayHappensInTheFrameTheDelayEnds) {
    OverviewWorld world({}, 3);
    SetAutomaticZoom(world, true);
    world.scene->DoZoomInPlayer(&world.Seat(0));
    // With the delay set by hand, both requests below fall inside it. They are unforced and aim at
    // other seats, so they count only because the automatic option is on.
    world.scene->zoomDelay = 500;
    world.scene->ZoomInPlayer(&world.Seat(1), false);
    world.scene->ZoomInPlayer(&world.Seat(2), false);
    EXPECT_TRUE(world.scene->IsZoomedPlayer(&world.Seat(2))) << "the pending seat counts as zoomed during the delay";
    EXPECT_FALSE(world.scene->IsZoomedPlayer(&world.Seat(1)));
    // 300 of the 500 have passed and 200 are left, so the old zoom must still hold. The next frame
    // of 200 brings the delay to exactly zero.
    world.Frame(300);
    EXPECT_EQ(&world.Seat(0), world.scene->GetZoomedPlayer());
    world.Frame(200);
    EXPECT_EQ(&world.Seat(2), world.scene->GetZoomedPlayer()) << "in the frame in which the delay runs out";
    EXPECT_FLOAT_EQ(0.0f, world.scene->zoomDelay);
    // One more frame shows that the replaced request for seat 1 does not come up late.
    world.Frame(16);
    EXPECT_EQ(&world.Seat(2), world.scene->GetZoomedPlayer());
}

TEST(Zoom, AvatarsAndTheRatingsStripFollowTheZoomedPlayer) {
    OverviewWorld world({}, 3);
    // The qualified name runs the base class's version directly, with no virtual dispatch. Seat 2
    // has resigned before the overview is made, which is why its avatar is expected at three
    // quarters of the size.
    world.session->QOR::EventSession::ResignPlayer(&world.Seat(2));
    world.scene->CreatePlayersOverview();
    const float S = world.scene->GetPlayersOverview()->GetAvatarScale();
    struct Case {
        int zoomed;
        float scales[3];
    };
    // The zoomed avatar is 8/7 of its usual size, and a resigned one keeps its 0.75 on top of
    // that: with S at 0.7, zoomed gives 0.8 and resigned and zoomed gives 0.6. The products run
    // from left to right in float; 8 / 7 on its own would be the integer 1.
    const Case cases[] = {{0, {S * 8 / 7, S, 0.75f * S}}, {2, {S, S, 0.75f * S * 8 / 7}}};
    for (const Case& c : cases) {
        // Both rows share one world, so the second also checks that seat 0 shrinks back and gives
        // up the strip.
        world.scene->DoZoomInPlayer(&world.Seat(c.zoomed));
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(c.scales[i], world.Seat(i).GetPlayerAvatar()->GetScaleX()) << c.zoomed << " " << i;
            EXPECT_EQ(i == c.zoomed ? world.scene->GetNationRatingsArea() : nullptr,
                      world.Seat(i).GetExtraNationRatingsArea())
                << c.zoomed << " " << i;
        }
    }
}

TEST(Zoom, RatingsStripRisesToTheTopWhileTheZoomAreaIsOpen) {
    OverviewWorld world;
    world.scene->CreatePlayersOverview();
    world.scene->DoZoomInPlayer(&world.Seat(0));
    VURN::NationRatingsArea& ratings = *world.scene->GetNationRatingsArea();
    // Taken before the area opens, as the place the strip must return to at the end.
    const float bottom = ratings.GetY();
    world.scene->ShowZoomArea(&world.Seat(0), VURN::ZoomArea::VTSpecTechs);
    EXPECT_EQ(3, ratings.GetDrawLayer(-1));
    // Asks where the animation will have brought the strip instead of running frames. The target
    // grows with the UI scaling: at 0.5 it would be 48.
    EXPECT_NEAR(96 * world.game->GetUIScaling(), ratings.GetAnimatedPosInTime(0.6f, true).y, 0.5f);
    world.scene->ShowZoomArea(&world.Seat(0), VURN::ZoomArea::VTSpecTechs);
    EXPECT_FALSE(world.scene->IsZoomAreaShown()) << "the same view again closes it";
    EXPECT_EQ(2, ratings.GetDrawLayer(-1));
    EXPECT_NEAR(bottom, ratings.GetAnimatedPosInTime(0.6f, true).y, 0.5f);
}

// The card in the panel is seen flat; on its way back to the tableau it
// tilts with the board again. The open panel is one of the windows the back
// key closes.
TEST(Zoom, TheCardsCameraFlattensInThePanelAndTiltsBackHome) {
    OverviewWorld world;
    world.session->SetThisPlayer(&world.Seat(0));
    for (int i = 0; i < 2; ++i)
        world.Seat(i).CreateComponents(); // tableau, hands, banks and board camera
    world.scene->CreatePlayersOverview();
    world.scene->DoZoomInPlayer(&world.Seat(0));
    ASSERT_NE(nullptr, world.Seat(0).GetPlayerArea());
    ASSERT_NE(nullptr, world.Seat(0).Get3DCam());
    Ptr<VURN::CivilCard> government = world.Seat(0).GetPlayerArea()->GetGovernment();
    ASSERT_TRUE(government);
    Brask::Camera* own = government->GetCamera();
    // static_cast checks nothing at run time, so the class is confirmed here before the cast
    // below.
    ASSERT_TRUE(own && own->Is(Brask::Camera3D::CLASS_NAME));
    auto* camera = static_cast<Brask::Camera3D*>(own);
    const float board = world.Seat(0).Get3DCam()->logical.theta;
    // With an untilted board, flat and tilted would be the same angle and the checks below would
    // prove nothing.
    ASSERT_NE(0.0f, board);
    ASSERT_FLOAT_EQ(board, camera->current.theta) << "on the tableau the card tilts with the board";

    const auto& hideables = world.session->GetHideables();
    // Counts afresh at each call through the reference above, which relies on GetHideables handing
    // out the session's own list and not a copy. A count, unlike a search, would also show the
    // panel listed twice.
    auto listed = [&] {
        return std::count(hideables.begin(), hideables.end(), Ptr<QOR::Component>(world.scene->GetZoomArea()));
    };
    world.scene->ShowZoomArea(&world.Seat(0), VURN::ZoomArea::VTSpecTechs);
    // The tableau's own card is moved into the panel, not a copy, so the camera pointer taken
    // above stays the one to watch.
    ASSERT_EQ(government->GetParent(), world.scene->GetZoomArea());
    EXPECT_NE(world.scene->GetZoomArea()->GetCamera(), government->GetCamera()) << "the card keeps its own camera";
    // Partway through the straightening, the angle must lie strictly between flat and the board's
    // tilt. The 500 that follow make 800 in all, by which time it has ended.
    world.Frame(300);
    EXPECT_GT(camera->current.theta, 0.0f) << "still straightening";
    EXPECT_LT(camera->current.theta, board);
    world.Frame(500);
    EXPECT_FLOAT_EQ(0.0f, camera->current.theta) << "flat in the panel";
    EXPECT_EQ(1, listed());

    world.BackKey();
    EXPECT_FALSE(world.scene->IsZoomAreaShown()) << "the back key closes the panel";
    EXPECT_EQ(0, listed());
    EXPECT_NE(government->GetParent(), world.scene->GetZoomArea());
    // The way back is given the same 800 in a single frame.
    world.Frame(800);
    EXPECT_FLOAT_EQ(board, camera->current.theta) << "tilted back with the board";
}

} // namespace
