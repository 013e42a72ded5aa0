// The players overview: the avatar column and its scale, the rows of the
// players still in the game, the columns common to all rows, the pact
// marks drawn once per pact, and the slide of the information window.
#include "OverviewWorld.h"

#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNConcludedPact.h"
#include "VURNDeck.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNGame.h"
#include "VURNNationRatingsArea.h"
#include "VURNPlayersOverview.h"

using Brask::Ptr;
using OverviewTest::OverviewWorld;
using VURN::PlayersOverview;

namespace {

// Runs the players overview on a headless board and compares its sizes, places and children with
// figures worked out in the tests. CreateAvatarsAndInfos builds the avatar column and one row for
// each player still in the game; Actualize then carries later changes of the rules model into
// those existing rows. Tests therefore change the model first and refresh second. Whether a player
// resigns before or after the build matters: before, no row is made; after, the row stays in the
// list but is emptied.
float CanvasHeight(OverviewWorld& world) { return (float)(int)world.game->GetVirtualScreen()->canvasHeight; }

// Takes the scene's own overview and builds its avatars and rows, which has to happen before a
// test reads either list.
Ptr<PlayersOverview> Overview(OverviewWorld& world) {
    Ptr<PlayersOverview> overview(world.scene->GetPlayersOverview());
    overview->CreateAvatarsAndInfos();
    return overview;
}

TEST(PlayersOverview, AvatarsShrinkWhenTheyDoNotFitTheRoom) {
    struct Case {
        SceneTest::Surface surface;
        int seats;
    };
    for (const Case& c : {Case{{2048, 1536}, 4}, Case{{2048, 1000}, 4}, Case{{2048, 1000}, 2}}) {
        OverviewWorld world(c.surface, c.seats);
        // Guards the choice of formula below: only the surface 1536 high may count as not wide.
        ASSERT_TRUE(world.game->IsWideScreen() || c.surface.height == 1536);
        Ptr<PlayersOverview> overview(new PlayersOverview());
        // The room for avatars is the canvas height less 430, and less a further 470 times the
        // interface scale on a screen that is not wide. On a wide screen with a canvas 1000 high
        // the room is 570: four seats need 640, giving 0.7 * 570 / 640, about 0.62, while two need
        // 320 and keep the full 0.7.
        const float g = world.game->IsWideScreen() ? CanvasHeight(world) - 430
                                                   : CanvasHeight(world) - 430 - 470 * world.game->GetUIScaling();
        const float needed = 160.0f * (float)c.seats;
        const float expected = needed > g ? 0.7f * g / needed : 0.7f;
        EXPECT_FLOAT_EQ(expected, overview->GetAvatarScale()) << c.surface.height << " " << c.seats;
        if (c.seats == 4 && c.surface.height == 1000) {
            EXPECT_LT(overview->GetAvatarScale(), 0.7f) << "four avatars do not fit a low screen";
        }
    }
}

TEST(PlayersOverview, RowsForPlayersInTheGameOnlyWithAGapBeforeTheResigned) {
    OverviewWorld world({}, 3);
    // The qualified name calls the base session's version directly, without virtual dispatch. It
    // runs before the overview is built, so the seat never gets a row.
    world.session->QOR::EventSession::ResignPlayer(&world.Seat(1));
    Ptr<PlayersOverview> overview = Overview(world);
    ASSERT_EQ(3u, overview->GetAvatars().size());
    ASSERT_EQ(2u, overview->GetRows().size()) << "no row for the resigned player";
    const float S = overview->GetAvatarScale();
    const float u = world.game->GetUIScaling();
    const auto& avatars = overview->GetAvatars();
    // Players in the game first, then the resigned one, smaller and without its badge.
    EXPECT_EQ(world.Seat(1).GetPlayerAvatar().get(), avatars[2].get());
    EXPECT_FLOAT_EQ(S, avatars[0]->GetScaleX());
    EXPECT_FLOAT_EQ(0.75f * S, avatars[2]->GetScaleX());
    EXPECT_FALSE(avatars[2]->IsOnlineBadgeVisible());
    EXPECT_FLOAT_EQ(228 * S, avatars[1]->GetY() - avatars[0]->GetY());
    // The extra gap of 136 grows with the interface scale, not with the avatar scale. With S 0.7
    // and u 1 the usual step is 159.6 and the step to the resigned player 295.6.
    EXPECT_FLOAT_EQ(228 * S + 136 * u, avatars[2]->GetY() - avatars[1]->GetY());
    EXPECT_GE(overview->GetAvatarsWidth(), 150.0f);
}

TEST(PlayersOverview, CardsColumnFollowsTheAgesOfTheHands) {
    OverviewWorld world;
    Ptr<PlayersOverview> overview = Overview(world);
    overview->Actualize();
    EXPECT_FLOAT_EQ(0.0f, overview->GetCardsColumnWidth()) << "no cards of the two ages in any hand";

    // The catalogue's civil cards of the current age (A) and none before it.
    VURN::Civil* current = nullptr;
    // Takes the first civil card of the session's age; the cast passes over cards of other kinds,
    // and the check after the loop stops the test if none is found.
    for (const Ptr<QOR::Card>& card : world.scene->GetCivilDeck(0)->GetCards())
        if (auto* civil = dynamic_cast<VURN::CivilCard*>(card.get());
            civil && civil->GetCivil()->GetAge() == world.session->GetCurrentAge()) {
            current = civil->GetCivil();
            break;
        }
    ASSERT_NE(nullptr, current);
    world.Image(1).AddCivilToHand(current, false, -1);
    overview->Actualize();
    EXPECT_FLOAT_EQ(50.0f, overview->GetCardsColumnWidth()) << "cards of one of the two ages";
    const QOR::Area* cards = overview->GetRows()[1]->GetCardsBlock();
    ASSERT_NE(nullptr, cards);
    ASSERT_EQ(1u, cards->GetChildren().size());
    EXPECT_FLOAT_EQ(0.0f, cards->GetChildren()[0]->GetX()) << "current-age cards at x 0 in a narrow column";
}

TEST(PlayersOverview, EachPactMarkIsDrawnOnceAndRowsCarryRatings) {
    OverviewWorld world;
    Ptr<PlayersOverview> overview = Overview(world);
    // The pact names seats 0 and 1 but is filed with seat 0 alone, so row 0 is the one examined.
    VURN::Military* pactCard = world.loader->TouchCertainMilitary("PACT_I");
    ASSERT_NE(nullptr, pactCard);
    Ptr<VURN::ConcludedPact> pact(new VURN::ConcludedPact(pactCard, &world.Seat(0), &world.Seat(1), &world.Seat(0)));
    world.Image(0).pacts.push_back(pact);
    // Three refreshes tell a mark that is kept from one rebuilt each time, which would count 3
    // instead of 1.
    for (int i = 0; i < 3; ++i)
        overview->Actualize();
    const VURN::PlayerOverview& row = *overview->GetRows()[0];
    EXPECT_EQ(1, row.GetPactMarksDrawn()) << "the pact's card is built once, not on every refresh";
    ASSERT_NE(nullptr, row.GetPactsBlock());
    EXPECT_EQ(1u, row.GetPactsBlock()->GetChildren().size());
    EXPECT_GT(row.GetPactsBlock()->GetWidth(), 0.0f);
    ASSERT_NE(nullptr, row.GetNationsRatingsArea());
    EXPECT_EQ(&row, row.GetNationsRatingsArea()->GetParent());

    world.Image(0).pacts.clear();
    overview->Actualize();
    EXPECT_EQ(0u, row.GetPactsBlock()->GetChildren().size()) << "an ended pact leaves the row";
}

TEST(PlayersOverview, AGoneSeatLeavesItsRowEmpty) {
    OverviewWorld world({}, 3);
    Ptr<PlayersOverview> overview = Overview(world);
    ASSERT_EQ(3u, overview->GetRows().size());
    // Here the player leaves after the rows are built: the list keeps its three entries, so row
    // indexes stay valid, and the third row loses its children and its parent.
    world.session->QOR::EventSession::ResignPlayer(&world.Seat(2));
    overview->Actualize();
    EXPECT_TRUE(overview->GetRows()[2]->GetChildren().empty());
    EXPECT_EQ(nullptr, overview->GetRows()[2]->GetParent());
}

TEST(PlayersOverview, ShowSlidesTheWindowOutAndTurnsTheArrow) {
    OverviewWorld world;
    Ptr<PlayersOverview> overview = Overview(world);
    VURN::Window& window = *overview->GetInformationWindow();
    const QOR::Area& column = *overview->GetAvatarColumn();
    overview->Show();
    // The window is asked where its animation will have brought it, so no frame has to run. Shown
    // and hidden places differ by exactly the window's width: with a column at 1800, 150 wide, and
    // a window of 1200, they are 650 and 1850.
    EXPECT_NEAR(column.GetX() - window.GetWidth() + column.GetWidth() / 3, window.GetAnimatedPosInTime(0.4f, true).x,
                0.5f);
    overview->Hide();
    EXPECT_NEAR(column.GetX() + column.GetWidth() / 3, window.GetAnimatedPosInTime(0.4f, true).x, 0.5f);
}

// The overview places the arrow's slot its scaled width in from the right
// edge, hidden or not; hidden and shown again (as the tutorial reveals it),
// the slot stands its unscaled width in.
TEST(PlayersOverview, TheArrowShownAgainStandsItsUnscaledWidthInFromTheEdge) {
    const struct {
        const char* name;
        SceneTest::Surface surface;
        // At scale 1 the scaled and unscaled widths agree, so only the 0.7 screen tells the two
        // placements apart. For a panel of 400 and a slot of 100 they give 353 and 323.
        float uiScale;
    } cases[] = {{"4:3 tablet", {2048, 1536}, 1.0f}, {"screen over 2000 pixels wide", {2436, 1125}, 0.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OverviewWorld world(c.surface);
        ASSERT_FLOAT_EQ(c.uiScale, world.game->GetUIScaling());
        Ptr<PlayersOverview> overview(world.scene->GetPlayersOverview());
        QOR::Area* slot = overview->GetArrowSlot();
        slot->SetVisible(false);
        overview->CreateAvatarsAndInfos();
        const float panelWidth = overview->GetWidth();
        EXPECT_FLOAT_EQ(panelWidth - slot->GetWidth() * c.uiScale + 23, slot->GetX()) << "placed while hidden";
        for (bool animated : {false, true}) {
            overview->SetVisibleArrowButton(false, animated);
            EXPECT_FALSE(slot->IsVisible());
            // Hiding drops the slot's x to 0, so showing it has to work out the place afresh and
            // cannot fall back on the old one.
            EXPECT_FLOAT_EQ(0, slot->GetX());
            overview->SetVisibleArrowButton(true, animated);
            // One long frame lets the slide finish before the place is read; the case without
            // animation passes through it unchanged.
            world.Frame(1000);
            EXPECT_TRUE(slot->IsVisible());
            EXPECT_FLOAT_EQ(panelWidth - slot->GetWidth() + 23, slot->GetX()) << (animated ? "slid in" : "put back");
        }
    }
}

TEST(PlayersOverview, TurnMarkerStandsBesideTheAvatarOfThePlayerOnTurn) {
    OverviewWorld world({}, 3);
    Ptr<PlayersOverview> overview = Overview(world);
    overview->SetTurnPlayer(&world.Seat(2));
    EXPECT_FLOAT_EQ(world.Seat(2).GetPlayerAvatar()->GetY() - 20, overview->GetTurnMarker()->GetY());
}

} // namespace
