// The short hint beside a board element and the details of the ratings,
// opened and closed by taps pushed through the gesture engine.
#include "OverviewWorld.h"

#include "BraskGestureEvent.h"
#include "VURNCardDetailArea.h"
#include "VURNCivilCard.h"
#include "VURNPlayerArea.h"
#include "VURNNationRatingsArea.h"
#include "VURNPauseScene.h"
#include "VURNPlayersOverview.h"
#include "VURNCardDetailArea.h"
#include "VURNMyCard.h"

using Brask::Ptr;
using OverviewTest::OverviewWorld;

namespace {

struct HintCase {
    const char* name;
    float x, y, height;
    float expectX, expectY; // -1: above the element, as computed
};

TEST(FastHint, OpensAboveTheElementUnlessTheTopEdgeIsNear) {
    OverviewWorld world;
    const float u = world.scene->GetUIScaling();
    const HintCase cases[] = {
        {"top edge", 600, 20, 80, 600 - 200 * u, 20 + 80 + 50},
        {"left edge", 100, 1200, 80, 50, -1},
    };
    for (const HintCase& c : cases) {
        world.scene->ShowFastHintForArea(c.x, c.y, 100, c.height, "A hint");
        QOR::Area* hint = world.scene->GetFastHint();
        ASSERT_NE(nullptr, hint) << c.name;
        const float T = hint->GetHeight() - 160;
        const float expectY = c.expectY >= 0 ? c.expectY : c.y - u * (T + 210);
        const CIwFVec2 end = hint->GetAnimatedPosInTime(0.3f, true);
        EXPECT_NEAR(c.expectX, end.x, 0.5f) << c.name;
        EXPECT_NEAR(expectY, end.y, 0.5f) << c.name;
        EXPECT_NEAR(0.02f, hint->GetAnimatedScaleYInTime(0.0f, true), 1e-3f) << c.name << ": unrolls";
        EXPECT_EQ(7, hint->GetDrawLayer(-1));
        world.scene->HideFastHint();
        EXPECT_EQ(nullptr, world.scene->GetFastHint());
    }
}

TEST(FastHint, ATapClosesItAndTheWidgetsLeaveAfterRollingUp) {
    OverviewWorld world;
    world.SetBoardState();
    world.scene->ShowFastHintForArea(600, 800, 100, 80, "Tap to close");
    Ptr<QOR::Area> hint(world.scene->GetFastHint());
    Ptr<QOR::Area> backdrop(world.scene->GetFastHintBackdrop());
    world.Frame(400);
    world.Tap(20, 20); // on the backdrop, away from the scroll
    EXPECT_EQ(nullptr, world.scene->GetFastHintBackdrop());
    EXPECT_EQ(nullptr, hint->GetParent()) << "removed when its roll-up ended";
    EXPECT_EQ(nullptr, backdrop->GetParent());
}

// The same taps whether the session's state lays out the board's generic
// interface (the actions step) or offers nothing of its own (a computer's
// turn, the economy): the strip and the open details keep their taps.
TEST(RatingDetails, TappingARatingTogglesItsDetailsAndAnotherReplacesThem) {
    for (bool actionsPhase : {false, true}) {
        SCOPED_TRACE(actionsPhase ? "actions step" : "a state without an interface of its own");
        OverviewWorld world;
        world.scene->CreatePlayersOverview();
        world.scene->DoZoomInPlayer(&world.Seat(0));
        if (actionsPhase)
            world.SetActionsPhase();
        else
            world.SetBoardState();
        world.Frame(700);
        VURN::NationRatingsArea& ratings = *world.scene->GetNationRatingsArea();

        world.TapCentreOf(*ratings.GetCultureArea());
        ASSERT_TRUE(world.scene->IsRatingDetailsShown());
        EXPECT_EQ('c', world.scene->GetRatingDetailsKind());
        EXPECT_EQ(7, ratings.GetCultureArea()->GetDrawLayer(-1)) << "the ratings stay tappable above the backdrop";
        Ptr<QOR::Area> culture(world.scene->GetRatingDetails());
        // Below the ratings, never over the zoomed player's avatar.
        EXPECT_GE(culture->GetY(), ratings.GetCultureArea()->GetWorldPos2(CIwFVec2(0, 0)).y);

        world.TapCentreOf(*ratings.GetCultureArea());
        EXPECT_FALSE(world.scene->IsRatingDetailsShown()) << "the same rating again closes them";
        EXPECT_NE(7, ratings.GetCultureArea()->GetDrawLayer(-1)) << "back on the strip's layer";

        world.TapCentreOf(*ratings.GetCultureArea());
        ASSERT_TRUE(world.scene->IsRatingDetailsShown());
        culture = Ptr<QOR::Area>(world.scene->GetRatingDetails());
        world.TapCentreOf(*ratings.GetFoodArea());
        ASSERT_TRUE(world.scene->IsRatingDetailsShown());
        EXPECT_EQ('f', world.scene->GetRatingDetailsKind()) << "food replaces culture";
        EXPECT_NE(culture.get(), world.scene->GetRatingDetails());

        world.Tap(700, 1100); // on the backdrop, away from the strip and the box
        EXPECT_FALSE(world.scene->IsRatingDetailsShown()) << "a tap beside them closes them";
        world.TapCentreOf(*ratings.GetFoodArea());
        ASSERT_TRUE(world.scene->IsRatingDetailsShown()) << "and the strip opens them again";

        EXPECT_TRUE(world.scene->ClearOpenedWindows(true, nullptr)) << "closing the windows closes the details";
        EXPECT_FALSE(world.scene->IsRatingDetailsShown());
        world.scene->ShowRatingDetails('q');
        EXPECT_FALSE(world.scene->IsRatingDetailsShown()) << "an unknown kind shows nothing";
    }
}

TEST(RatingDetails, StrengthDetailsOpenLeftOfTheAvatarAndAboveTheBottom) {
    OverviewWorld world;
    world.scene->CreatePlayersOverview();
    world.scene->DoZoomInPlayer(&world.Seat(1));
    world.scene->ShowRatingDetails('x');
    QOR::Area* details = world.scene->GetRatingDetails();
    ASSERT_NE(nullptr, details);
    Ptr<VURN::Avatar> avatar = world.Seat(1).GetPlayerAvatar();
    const float u = world.scene->GetUIScaling();
    EXPECT_LE(details->GetX() + u * details->GetWidth(), avatar->GetWorldPos2(CIwFVec2(0, 0)).x);
    EXPECT_LE(details->GetY() + u * details->GetHeight(), (float)world.scene->GetScreenHeight() - 10 + 0.5f);
}

// The science-prize medal and the sport-games token stand in the icon
// column beside the ratings strip, and move with it when it is made again.
TEST(RatingsIcons, MedalAndGamesTokenStandInTheStripsColumn) {
    OverviewWorld world;
    world.scene->CreatePlayersOverview();
    VURN::GameScene& scene = *world.scene;
    scene.ShowOlympicGamesIcon(false);
    EXPECT_EQ(nullptr, scene.GetOlympicGamesIcon()) << "hiding before any showing makes nothing";

    scene.CreateVorneskMedal(nullptr);
    scene.ShowOlympicGamesIcon(true);
    QOR::Area* medal = scene.GetVorneskMedal();
    QOR::Area* token = scene.GetOlympicGamesIcon();
    ASSERT_TRUE(medal && token);
    VURN::NationRatingsArea* strip = scene.GetNationRatingsArea();
    const struct {
        const char* name;
        QOR::Area* icon;
        float y;
    } placed[] = {{"medal", medal, 40}, {"token", token, 90}};
    for (const auto& c : placed) {
        EXPECT_EQ(strip, c.icon->GetParent()) << c.name;
        EXPECT_FLOAT_EQ(VURN::NationRatingsArea::kWidth + 70, c.icon->GetX()) << c.name;
        EXPECT_FLOAT_EQ(c.y, c.icon->GetY()) << c.name;
    }

    scene.CreatePlayersOverview();
    VURN::NationRatingsArea* remade = scene.GetNationRatingsArea();
    ASSERT_NE(strip, remade);
    EXPECT_EQ(remade, medal->GetParent()) << "the medal moves to the new strip";
    EXPECT_EQ(remade, token->GetParent()) << "the token moves to the new strip";
    ASSERT_EQ(2u, remade->GetIcons().size());

    scene.RemoveVorneskMedal();
    EXPECT_EQ(nullptr, medal->GetParent());
    EXPECT_FLOAT_EQ(40, token->GetY()) << "the column closes up";
    scene.ShowOlympicGamesIcon(false);
    EXPECT_TRUE(remade->GetIcons().empty());
    EXPECT_EQ(token, scene.GetOlympicGamesIcon()) << "the token is kept for a later showing";
}

// A medal made again after it shone keeps shining: the flag says it already
// does, so a later shine would change nothing.
TEST(RatingsIcons, AMedalMadeAgainKeepsItsShine) {
    OverviewWorld world;
    world.scene->CreatePlayersOverview();
    VURN::GameScene& scene = *world.scene;
    QOR::Area plain("GameScene/vornesk-medal.png", QOR::Area::BgImage);
    QOR::Area shine("GameScene/vornesk-medal-shine.png", QOR::Area::BgImage);
    ASSERT_TRUE(plain.GetTexture() && shine.GetTexture());
    scene.CreateVorneskMedal(nullptr);
    EXPECT_EQ(plain.GetTexture(), scene.GetVorneskMedal()->GetTexture());
    scene.ShineVorneskMedal(true);
    scene.CreateVorneskMedal(nullptr);
    ASSERT_EQ(1u, scene.GetNationRatingsArea()->GetIcons().size()) << "the old medal leaves the column";
    EXPECT_EQ(shine.GetTexture(), scene.GetVorneskMedal()->GetTexture());
    scene.ShineVorneskMedal(false);
    EXPECT_EQ(plain.GetTexture(), scene.GetVorneskMedal()->GetTexture());
}

// In its place beside the strip the medal still answers a tap by
// enlarging the card it belongs to.
TEST(RatingsIcons, ATapOnTheMedalEnlargesItsCard) {
    OverviewWorld world;
    world.session->SetThisPlayer(&world.Seat(0));
    world.Seat(0).CreateComponents();
    world.scene->CreatePlayersOverview();
    world.SetActionsPhase();
    ASSERT_NE(nullptr, world.Seat(0).GetPlayerArea());
    Ptr<VURN::CivilCard> prize = world.Seat(0).GetPlayerArea()->GetGovernment();
    ASSERT_TRUE(prize);
    world.scene->CreateVorneskMedal(prize.get());
    world.session->SetUI();
    world.Frame();
    world.TapCentreOf(*world.scene->GetVorneskMedal());
    VURN::CardDetailArea* detail = world.scene->GetCardDetailArea();
    ASSERT_NE(nullptr, detail);
    EXPECT_TRUE(detail->IsShown());
    EXPECT_EQ(prize.get(), detail->GetCard());
}

// The science prize's medal and the sport games' token stand in the column
// beside the ratings strip, clear of the top bar's pause button and timer,
// and a tap on the medal where it is drawn opens the card it lies on.
TEST(RatingIcons, TheMedalAndTheGamesTokenStandBesideTheRatingsWhereATapReachesThem) {
    OverviewWorld world;
    Ptr<VURN::MyCard> prize(new VURN::MyCard());
    world.scene->CreateVorneskMedal(prize.get()); // before the strip is made: it joins it then
    world.scene->CreatePlayersOverview();
    world.scene->DoZoomInPlayer(&world.Seat(0));
    VURN::NationRatingsArea& ratings = *world.scene->GetNationRatingsArea();
    world.scene->ShowOlympicGamesIcon(true);
    QOR::Area* medal = world.scene->GetVorneskMedal();
    QOR::Area* games = world.scene->GetOlympicGamesIcon();
    ASSERT_TRUE(medal && games);
    EXPECT_EQ(ratings.GetIcons(), (std::vector<Ptr<QOR::Area>>{Ptr<QOR::Area>(medal), Ptr<QOR::Area>(games)}));
    EXPECT_EQ(medal->GetParent(), &ratings);
    EXPECT_FLOAT_EQ(medal->GetY(), 40);
    EXPECT_FLOAT_EQ(games->GetY(), 90);
    world.SetActionsPhase();
    world.Frame(700);

    world.TapCentreOf(*medal);
    EXPECT_FALSE(world.scene->GetPauseScene()->IsPauseMenuShown());
    ASSERT_TRUE(world.scene->GetCardDetailArea()->IsShown()) << "the tap reaches the medal";
    EXPECT_EQ(world.scene->GetCardDetailArea()->GetCard(), prize.get());

    world.scene->RemoveVorneskMedal();
    EXPECT_EQ(ratings.GetIcons(), (std::vector<Ptr<QOR::Area>>{Ptr<QOR::Area>(games)}));
    EXPECT_FLOAT_EQ(games->GetY(), 40) << "the token closes up";
    world.scene->ShowOlympicGamesIcon(false);
    EXPECT_TRUE(ratings.GetIcons().empty());
    EXPECT_FALSE(world.scene->IsOlympicGamesIconShown());
}

} // namespace
