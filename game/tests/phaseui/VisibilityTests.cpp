// The parts of the board shown and hidden one by one: at once or sliding
// over 0.7 s, with the free-worker pool, the raise-population button and
// the civil deck going back to where the board put them.
#include "PhaseWorld.h"

#include "VURNNationRatingsArea.h"
#include "VURNTokenBanks.h"

#include <cmath>
#include <string>

using PhaseTest::PhaseWorld;
using PhaseTest::ShownX;
using PhaseTest::ShownY;
using VURN::GameScene;

namespace {

// Hiding and showing are not mirror images: the button vanishes in the call that hides it, but is
// visible from the start of the slide that brings it back.
TEST(BoardVisibility, LogButtonLeavesAtOnceAndSlidesBackIn) {
    PhaseWorld world;
    QOR::Area& button = *world.scene->GetLogButton();
    const float x = button.GetX();
    world.scene->SetVisibilityForLogButton(false, true);
    EXPECT_FALSE(button.IsVisible()) << "hidden at once, not after the slide";
    // One second outlasts the 0.7 s slide, so the place read next is the final one.
    world.Play(1);
    // The hidden place is the button's full height plus LOG_BUT_Y above zero, so that nothing of
    // it reaches into the screen.
    EXPECT_FLOAT_EQ(-button.GetHeight() - GameScene::LOG_BUT_Y, button.GetY());
    // GetY gives the place the button has been set to, ShownY the place where it is drawn while an
    // animation runs. Movement can therefore be seen only through ShownY.
    const float above = ShownY(button);

    world.scene->SetVisibilityForLogButton(true, true);
    EXPECT_TRUE(button.IsVisible()) << "shown first, then slides";
    // Play runs whole frames of 16 ms: 0.35 s makes 22 frames or 352 ms, about half the slide. The
    // 0.5 s after it adds 32 frames, 864 ms in all, which is past the end.
    world.Play(0.35f);
    const float halfway = ShownY(button);
    world.Play(0.5f);
    EXPECT_FLOAT_EQ(41.5f, button.GetY());
    EXPECT_LT(above, halfway);
    EXPECT_LT(halfway, ShownY(button));
    EXPECT_FLOAT_EQ(x, button.GetX());
}

TEST(BoardVisibility, BlueBankSlidesOutLeftThenHidesAndThePoolAndButtonFollow) {
    PhaseWorld world;
    VURN::TokenBanks& banks = world.Banks();
    QOR::TokenBank& blue = *banks.GetTokenBankBlue();
    QOR::TokenBank& pool = *banks.GetTokenBankFreeWorkers();
    QOR::Area& button = *banks.GetRaisePopulationButton();
    // The yellow bank goes first, because the pool and the button stay at their home beside any
    // shown bank. Only with both banks gone do they move to the left edge.
    world.scene->SetVisibilityForYellowBank(false, false);
    ASSERT_TRUE(blue.IsVisible());
    ASSERT_FLOAT_EQ(banks.GetBlueHomeX(), blue.GetX());
    const float home = ShownX(blue);

    world.scene->SetVisibilityForBlueBank(false, true);
    world.Play(0.35f);
    EXPECT_TRUE(blue.IsVisible()) << "still drawn while it slides";
    EXPECT_LT(ShownX(blue), home);
    world.Play(0.5f);
    // Unlike the log button, the bank is hidden only when its slide has ended, one bank's width
    // left of zero.
    EXPECT_FALSE(blue.IsVisible());
    EXPECT_FLOAT_EQ(-blue.GetWidth(), blue.GetX());
    EXPECT_FLOAT_EQ(225, pool.GetX());
    EXPECT_FLOAT_EQ(50, button.GetX());

    // Without animation everything is in place when the call returns, so no frames are played
    // before the checks.
    world.scene->SetVisibilityForBlueBank(true, false);
    EXPECT_TRUE(blue.IsVisible());
    EXPECT_FLOAT_EQ(banks.GetBlueHomeX(), blue.GetX());
    EXPECT_FLOAT_EQ(banks.GetPoolHomeX(), pool.GetX());
    EXPECT_FLOAT_EQ(banks.GetButtonHomeX(), button.GetX());
}

// The four rows cover every combination of the two banks: one shown bank is enough to keep the
// pool and the button at home, and which one it is makes no difference.
TEST(BoardVisibility, PoolAndButtonStandAtTheirHomeBesideAShownBankElseAtTheLeftEdge) {
    struct Case {
        bool blue, yellow;
        bool besideBanks;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const Case& c : cases) {
        PhaseWorld world;
        VURN::TokenBanks& banks = world.Banks();
        world.scene->SetVisibilityForBlueBank(c.blue, false);
        world.scene->SetVisibilityForYellowBank(c.yellow, false);
        // The banks are set before the pool and the button are shown, so both are placed with the
        // banks in their final state.
        world.scene->SetVisibilityForFreeWorkerPool(true, false);
        world.scene->SetVisibilityForNewPopulationButton(true, false);
        QOR::TokenBank& pool = *banks.GetTokenBankFreeWorkers();
        QOR::Area& button = *banks.GetRaisePopulationButton();
        EXPECT_TRUE(pool.IsVisible() && button.IsVisible());
        EXPECT_FLOAT_EQ(c.besideBanks ? banks.GetPoolHomeX() : 225, pool.GetX()) << c.blue << c.yellow;
        EXPECT_FLOAT_EQ(c.besideBanks ? banks.GetButtonHomeX() : 50, button.GetX()) << c.blue << c.yellow;
    }
}

// Beside a shown bank the pool stands at its home: 1005 on the tall board,
// and on the wide boards a place clear of the blue bank (a fixed 1005 would
// lie over it there).
TEST(BoardVisibility, PoolBesideAShownBankStaysClearOfTheBlueBankOnEveryLayout) {
    // The fixed 1005 is expected only on the tall surface. The wide ones carry 0, which skips that
    // check and leaves the two that hold everywhere: the pool is at its home and clear of the blue
    // bank.
    const struct {
        SceneTest::Surface surface;
        float tallHome;  // 0: not the tall layout
    } layouts[] = {{{2048, 1536}, 1005}, {{1920, 1080}, 0}, {{2436, 1125}, 0}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(std::to_string(l.surface.width) + "x" + std::to_string(l.surface.height));
        PhaseWorld world(2, nullptr, l.surface);
        VURN::TokenBanks& banks = world.Banks();
        world.scene->SetVisibilityForYellowBank(false, false);
        world.scene->SetVisibilityForBlueBank(true, false);
        world.scene->SetVisibilityForFreeWorkerPool(true, false);
        QOR::TokenBank& pool = *banks.GetTokenBankFreeWorkers();
        QOR::TokenBank& blue = *banks.GetTokenBankBlue();
        EXPECT_FLOAT_EQ(banks.GetPoolHomeX(), pool.GetX());
        if (l.tallHome > 0) {
            EXPECT_FLOAT_EQ(l.tallHome, pool.GetX());
        }
        // A component's x is where its pivot lies, so the left edge is found by taking off the
        // pivot's share of the scaled width. With x 1005, a width of 200 and a pivot of 0.5 the
        // pool would span 905 to 1105.
        const float poolLeft = pool.GetX() - pool.GetScaledWidth() * pool.GetPivot().x;
        const float poolRight = poolLeft + pool.GetScaledWidth();
        const float blueLeft = blue.GetX() - blue.GetScaledWidth() * blue.GetPivot().x;
        const float blueRight = blueLeft + blue.GetScaledWidth();
        // Two spans are clear of each other when one ends before the other begins; touching edges
        // are allowed.
        EXPECT_TRUE(poolRight <= blueLeft || poolLeft >= blueRight)
            << "pool " << poolLeft << ".." << poolRight << " over the blue bank " << blueLeft << ".." << blueRight;
    }
}

TEST(BoardVisibility, HiddenCivilDeckWaitsOffScreenAndComesBackToWhereTheBoardPutIt) {
    PhaseWorld world;
    GameScene& scene = *world.scene;
    Brask::Ptr<VURN::Deck> civil(new VURN::Deck());
    scene.SetActCivilDeck(civil);
    VURN::Deck& deck = *civil;
    scene.PrepareOnScreenCardDeck(&deck, GameScene::DT_CIVIL);
    // The picture that moves on the screen is the deck's parent, so it is fetched after
    // PrepareOnScreenCardDeck has set the deck up.
    QOR::Component& picture = *deck.GetParent();
    QOR::Component& counter = *scene.GetDeckCountLabel(GameScene::DT_CIVIL);
    // The places are noted before anything is hidden, as they are what the deck must come back to.
    const float pictureX = picture.GetX();
    const float counterX = counter.GetX();
    ASSERT_LT(pictureX, 2048);

    scene.SetVisibilityForCivilDeck(false, false);
    EXPECT_FALSE(scene.IsCivilDeckVisible());
    EXPECT_FLOAT_EQ(2500, picture.GetX());
    EXPECT_FALSE(picture.IsVisible() || counter.IsVisible() || deck.IsVisible());

    scene.SetVisibilityForCivilDeck(true, false);
    EXPECT_FLOAT_EQ(pictureX, picture.GetX()) << "the board's place, not a fixed one";
    EXPECT_FLOAT_EQ(counterX, counter.GetX());
    EXPECT_TRUE(picture.IsVisible() && counter.IsVisible() && deck.IsVisible());
    // A fixed x of 1680 would lay it onto the military pile at 1688.
    const float militaryX = scene.GetDeckHomeX(GameScene::DT_MILITARY);
    EXPECT_FLOAT_EQ(1688, militaryX);
    // The distance between the piles must be at least half the picture's scaled width. For a
    // picture 160 wide that is 80, while 1680 would lie only 8 away from 1688.
    EXPECT_GE(std::abs(picture.GetX() - militaryX), picture.GetWidth() * picture.GetScaleX() / 2)
        << "not laid onto the military pile";
}

TEST(BoardVisibility, RatingsHideAboveTheCardRowAndSlideInBelowIt) {
    PhaseWorld world;
    GameScene& scene = *world.scene;
    VURN::NationRatingsArea& ratings = *scene.GetNationRatingsArea();
    const float bottom = scene.GetCardRowBottom();
    scene.SetVisibilityForNationRatingsArea(false, true);
    world.Play(1);
    EXPECT_FALSE(ratings.IsVisible());
    EXPECT_FALSE(ratings.IsEnabled());
    // Both places are measured from the card row's bottom edge. With a bottom of 400 and a height
    // of 100 the hidden ratings stand at 270, the shown ones at 410.
    EXPECT_FLOAT_EQ(bottom - ratings.GetHeight() - 30, ratings.GetY());
    // A plain SetVisible must have no effect while the ratings are hidden through the scene; only
    // the scene's own setter brings them back.
    ratings.SetVisible(true);
    EXPECT_FALSE(ratings.IsVisible()) << "other code cannot show hidden ratings";

    scene.SetVisibilityForNationRatingsArea(true, true);
    EXPECT_TRUE(ratings.IsVisible());
    // Read before any frame is played, so this is where the slide starts.
    const float start = ShownY(ratings);
    world.Play(0.35f);
    const float halfway = ShownY(ratings);
    world.Play(0.5f);
    EXPECT_FLOAT_EQ(bottom + 10, ratings.GetY());
    EXPECT_LT(start, halfway);
    EXPECT_LT(halfway, ShownY(ratings));
    EXPECT_EQ(3, ratings.GetDrawLayer(-1));
}

TEST(BoardVisibility, ActionRowsAndEventDecksFollowTheirSetters) {
    PhaseWorld world;
    GameScene& scene = *world.scene;
    VURN::InGameActionSlots& slots = *scene.GetActionSlots();
    scene.SetVisibilityForCivilActions(false, false);
    scene.SetVisibilityForMilitaryActions(false, false);
    // The flags are kept on the slots besides the rows' own visibility, so that rows built later
    // can follow them.
    EXPECT_FALSE(slots.civilVisible || slots.militaryVisible) << "a rebuild keeps them hidden";
    // A row may be missing, in which case only the flags are checked.
    for (QOR::Area* row : {slots.GetCivilSlots(), slots.GetMilitarySlots()})
        if (row) {
            EXPECT_FALSE(row->IsVisible());
            // A hidden row is moved by its own width along y, so one 300 wide stands at 300; shown
            // again it returns to 0.
            EXPECT_FLOAT_EQ(row->GetWidth(), row->GetY());
        }
    scene.SetVisibilityForCivilActions(true, false);
    EXPECT_TRUE(slots.civilVisible);
    if (QOR::Area* row = slots.GetCivilSlots()) {
        EXPECT_TRUE(row->IsVisible());
        EXPECT_FLOAT_EQ(0, row->GetY());
    }

    scene.SetVisibilityForEventDecks(false, false);
    EXPECT_FALSE(scene.AreEventDecksVisible());
    if (VURN::EventBoard* board = scene.GetEventBoard()) {
        EXPECT_FALSE(board->IsVisible());
    }
}

// The tutorial names the parts; each name reaches the part's own setter.
TEST(BoardVisibility, TheTutorialsPartsReachTheirSetters) {
    PhaseWorld world;
    GameScene& scene = *world.scene;
    const struct {
        GameScene::BoardPart part;
        QOR::Component* shown;
    } cases[] = {
        {GameScene::BP_LOG_BUTTON, scene.GetLogButton()},
        {GameScene::BP_NATION_RATINGS, scene.GetNationRatingsArea()},
        {GameScene::BP_BLUE_BANK, world.Banks().GetTokenBankBlue()},
        {GameScene::BP_YELLOW_BANK, world.Banks().GetTokenBankYellow()},
        {GameScene::BP_FREE_WORKER_POOL, world.Banks().GetTokenBankFreeWorkers()},
        {GameScene::BP_NEW_POPULATION_BUTTON, world.Banks().GetRaisePopulationButton().get()},
    };
    // Each part is hidden first and then shown, so the second half cannot pass merely because the
    // part was visible from the start. The scene's answer and the component's own visibility are
    // both checked, which catches a name that reaches the wrong setter.
    for (const auto& c : cases) {
        scene.SetBoardPartVisibility(c.part, false, false);
        EXPECT_FALSE(scene.IsBoardPartVisible(c.part)) << c.part;
        EXPECT_FALSE(c.shown->IsVisible()) << c.part;
        scene.SetBoardPartVisibility(c.part, true, false);
        EXPECT_TRUE(scene.IsBoardPartVisible(c.part)) << c.part;
        EXPECT_TRUE(c.shown->IsVisible()) << c.part;
    }
}

} // namespace
