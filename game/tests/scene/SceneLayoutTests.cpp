// The board's first layout: the shared containers it builds, the top bar,
// the card row and the controls for tall and wide screens, and a tutorial.
#include "SceneWorld.h"
#include "VURNZoomArea.h"
#include "VURNEventBoard.h"
#include "VURNNationRatingsArea.h"
#include "VURNActionMenu.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"

#include <string>
#include <vector>

using SceneTest::SceneWorld;
using SceneTest::Surface;

namespace {

struct LayoutCase {
    const char* name;
    Surface surface;
    // s is the scale the game answers and u the one the board answers. They are checked apart
    // because they part on wide screens: 0.7 against 0.8.
    float s, u, bankScale, cardRowScale, controlsOffset;
};

TEST(SceneLayout, FollowsTheScreenShape) {
    const LayoutCase cases[] = {
        {"4:3 tablet", {2048, 1536}, 1.0f, 1.0f, 1.0f, 1.0f, 10},
        // Over 2000 pixels wide and wider than 0.89: the framework's 0.7.
        {"wide phone", {2436, 1125}, 0.7f, 0.8f, 0.9f, 0.90234375f, -10},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneWorld world(c.surface);
        VURN::GameScene& scene = *world.scene;
        EXPECT_FLOAT_EQ(c.s, world.game->GetUIScaling());
        EXPECT_FLOAT_EQ(c.u, scene.GetUIScaling());
        EXPECT_FLOAT_EQ(c.bankScale, scene.GetTokenBankUIScaling());
        EXPECT_FLOAT_EQ(c.cardRowScale, scene.GetCardRow()->GetScaleX());
        EXPECT_FLOAT_EQ(c.controlsOffset, scene.GetControlsOffset());
        // The top bar spans the canvas whatever the scale.
        EXPECT_FLOAT_EQ(2048.0f, scene.GetTopBar()->GetWidth() * scene.GetTopBar()->GetScaleX());
        // At a scale of 0.8 the bar must be 2560 wide in its own units to cover 2048 on the
        // canvas. The line is its child and is scaled with it, so it takes the unscaled width too.
        EXPECT_FLOAT_EQ(c.u, scene.GetTopBar()->GetScaleX());
        EXPECT_EQ(scene.GetTopBar(), scene.GetTopBarLine()->GetParent());
        EXPECT_FLOAT_EQ(scene.GetTopBar()->GetWidth(), scene.GetTopBarLine()->GetWidth());
        // The row's distance from the top follows the board's scale, not the game's: 85 on the
        // tablet, 68 on the wide phone.
        EXPECT_FLOAT_EQ(85.0f * c.u, scene.GetCardRow()->GetY());
        EXPECT_EQ(2048, scene.GetScreenWidth());
        // The canvas stays 2048 wide on both screens; the shape shows in its height alone, which
        // the scene gives as a whole number.
        EXPECT_EQ((int)world.game->GetVirtualScreen()->canvasHeight, scene.GetScreenHeight());
    }
}

// A phone whose screen has cut-outs, as the device would report it.
struct NotchedScreen {
    // The override is static and would reach every later test in the run. Putting -1 back in the
    // destructor also covers a test that leaves early through a failed ASSERT.
    NotchedScreen() { Brask::Utils::SetScreenCutoutsOverride_internal(1); }
    ~NotchedScreen() { Brask::Utils::SetScreenCutoutsOverride_internal(-1); }
};

TEST(SceneLayout, ANotchedPhoneKeepsTheControlsClearOfTheCutOuts) {
    // Declared before the world, so that the cut-outs are known when the board is first laid out,
    // and undone only after the world is gone.
    NotchedScreen notched;
    // Under 2000 pixels wide: only the cut-outs make the scale 0.7.
    SceneWorld world({1792, 828});
    VURN::GameScene& scene = *world.scene;
    EXPECT_FLOAT_EQ(0.7f, world.game->GetUIScaling());
    EXPECT_FLOAT_EQ(0.8f, scene.GetUIScaling());
    EXPECT_FLOAT_EQ(0.9f, scene.GetTokenBankUIScaling());
    EXPECT_FLOAT_EQ(0.8203125f, scene.GetCardRow()->GetScaleX());
    EXPECT_FLOAT_EQ(140.0f, scene.GetTopBarHolder()->GetX());
    EXPECT_FLOAT_EQ(-10.0f, scene.GetControlsOffset());
    // The control area ends 90 short of the canvas's right edge, at 1958.
    EXPECT_FLOAT_EQ(2048.0f - 90, scene.GetControlArea()->GetRight());
    // The controls offset of -10 seen from the other side: the action slots end 10 above the top
    // of the control area.
    EXPECT_FLOAT_EQ(scene.GetControlArea()->GetTop() - 10, scene.GetActionSlots()->GetBottom());
}

TEST(SceneLayout, BuildsTheSharedContainers) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    EXPECT_EQ(12, scene.GetYellowTokenPool()->GetTokenCount());
    EXPECT_EQ(20, scene.GetBlueTokenPool()->GetTokenCount());
    EXPECT_TRUE(scene.GetYellowTokenPool()->IsInfinite());
    EXPECT_FALSE(scene.GetBlueTokenPool()->IsVisible());
    for (int age = 0; age < 4; ++age)
        EXPECT_NE(nullptr, scene.GetMilitaryDiscard(age)) << age;
    // There are military piles for the ages 0 to 3. The first index past them must give null and
    // not read beyond the end.
    EXPECT_EQ(nullptr, scene.GetMilitaryDiscard(4));
    EXPECT_EQ(QOR::Card::FACE_UP, scene.GetCivilDiscard()->GetCardFacing());
    EXPECT_EQ(QOR::Card::FACE_DOWN, scene.GetSpecialDiscard()->GetCardFacing());

    // The session answers from the board's own containers, never a copy.
    EXPECT_EQ(world.session->GetCardRow(), scene.GetCardRow().get());
    for (int age = 0; age < 4; ++age)
        EXPECT_EQ(world.session->GetMilitaryDeck(age), scene.GetMilitaryDeck(age)) << age;
    // Before a game has moved on, the decks in use are those of age 0.
    EXPECT_EQ(world.session->GetActCivilDeck(), scene.GetCivilDeck(0));
    EXPECT_EQ(world.session->GetActMilitaryDeck(), scene.GetMilitaryDeck(0));
    EXPECT_EQ(world.players[0].get(), world.session->GetStartingPlayer());

    EXPECT_NE(nullptr, scene.GetOnScreenDeck(VURN::GameScene::DT_CURRENT_EVENTS));
    EXPECT_NE(nullptr, scene.GetOnScreenDeck(VURN::GameScene::DT_FUTURE_EVENTS));
    EXPECT_TRUE(scene.AreEventDecksVisible());
    EXPECT_FLOAT_EQ(42.5f, scene.GetLogButton()->GetX());
    // The room left in the bar to the right of the log button, after a gap of 30 and another 119
    // kept free. It is in the bar's own units, like the button's position.
    EXPECT_FLOAT_EQ(scene.GetTopBar()->GetWidth() - (scene.GetLogButton()->GetRight() + 30) - 119,
                    scene.GetInfoWidth());
    // The global accessor must lead to this very board, which is seen from the shared root area.
    EXPECT_EQ(scene.GetRootArea(), VURN::GetVURNScene()->GetRootArea());
}

// A window given another shape: the ratings strip stays under the card row,
// at the new scale, and the open decision menu stays centred at it.
TEST(SceneLayout, TheRatingsAndTheDecisionMenuFollowANewScreenShape) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    // The overview and the menu are made at the tablet shape, before the surface changes. The
    // values below can then come only from laying out existing parts again, not from building them
    // at the new shape.
    scene.CreatePlayersOverview();
    scene.SetDecisionMenu(new VURN::ActionMenu());
    scene.GetDecisionMenu()->SetSize(800, 400);
    scene.ShowDecisionMenu();
    world.game->UseSurface(2436, 1125);
    // An ASSERT, because the numbers below mean nothing if the new shape did not bring the scale
    // of 0.8.
    ASSERT_FLOAT_EQ(0.8f, scene.GetUIScaling()) << "the wide phone's shape";
    const VURN::NationRatingsArea& ratings = *scene.GetNationRatingsArea();
    EXPECT_FLOAT_EQ(0.8f, ratings.GetScaleX());
    EXPECT_FLOAT_EQ(720 * scene.GetCardRow()->GetScaleX(), ratings.GetX());
    // Two scales meet here: the strip itself is drawn at the board's 0.8, while the gap under the
    // card row uses the game's 0.7, so 7 becomes 4.9.
    EXPECT_FLOAT_EQ(scene.GetCardRowBottom() + 7 * world.game->GetUIScaling(), ratings.GetY());
    const VURN::ActionMenu& menu = *scene.GetDecisionMenu();
    EXPECT_FLOAT_EQ(0.8f, menu.GetScaleX());
    // The menu's X is its left edge and its width is unscaled, so centring has to count the scaled
    // width: 800 at 0.8 covers 640, and on a root area 2048 wide the left edge goes to 704.
    EXPECT_FLOAT_EQ(scene.GetRootArea()->GetWidth() / 2, menu.GetX() + menu.GetWidth() * menu.GetScaleX() / 2);
    EXPECT_FLOAT_EQ(scene.GetRootArea()->GetHeight() / 2, menu.GetY() + menu.GetHeight() * menu.GetScaleY() / 2);

    // While the zoom area shows, the strip keeps to the top, where the zoom
    // put it, rather than under the card row.
    scene.GetZoomArea()->Show(world.players[0].get(), VURN::ZoomArea::VTWonders);
    ASSERT_TRUE(scene.IsZoomAreaShown());
    // Going back to the tablet shape runs the layout again with the zoom open. The game's scale is
    // 1 there, so the strip must stand at 96.
    world.game->UseSurface(2048, 1536);
    EXPECT_FLOAT_EQ(96 * world.game->GetUIScaling(), ratings.GetY());
}

// The decks beside the card row and the event board's arrow, put on the
// board at one shape, stand at another as when put on the board there.
TEST(SceneLayout, TheDecksFollowANewScreenShapeAsIfPutOnTheBoardThere) {
    using Kind = VURN::GameScene::DeckType;
    const Kind kinds[] = {Kind::DT_CIVIL, Kind::DT_MILITARY, Kind::DT_CURRENT_EVENTS, Kind::DT_FUTURE_EVENTS};
    const Surface wide{2436, 1125};
    struct Place {
        // What is compared for a deck: the place and scale of its picture, and the place and width
        // of its counter. They are plain numbers, so they stay valid whatever happens to the scene
        // afterwards.
        float x, y, scale, counterX, counterY, counterWidth;
    };
    auto places = [&](VURN::GameScene& scene) {
        std::vector<Place> out;
        for (Kind kind : kinds) {
            // The deck lies inside a picture, and it is the picture that is placed on the board;
            // the deck's own position would not show a move.
            const QOR::Component* picture = scene.GetOnScreenDeck(kind)->GetParent();
            const QOR::AnimNumLabel* counter = scene.GetDeckCountLabel(kind);
            out.push_back({picture->GetX(), picture->GetY(), picture->GetScaleX(), counter->GetX(), counter->GetY(),
                           counter->GetWidth()});
        }
        return out;
    };
    // Only the civil and the military deck have to be put on the board; the two event decks are
    // there from the first layout.
    auto putOnTheBoard = [](VURN::GameScene& scene) {
        scene.PrepareOnScreenCardDeck(scene.GetCivilDeck(1), VURN::GameScene::DT_CIVIL);
        scene.PrepareOnScreenCardDeck(scene.GetMilitaryDeck(1), VURN::GameScene::DT_MILITARY);
    };
    // This board is built at the wide shape from the start and supplies the expected values. The
    // second one is built at the default shape, gets its decks there, and is changed afterwards;
    // both must end up the same.
    SceneWorld made(wide);
    putOnTheBoard(*made.scene);
    const std::vector<Place> expected = places(*made.scene);
    const CIwFVec2 arrowThere = made.scene->GetEventBoard()->GetShiftArrow()->GetWorldPosOfCenter2();

    SceneWorld world;
    putOnTheBoard(*world.scene);
    world.game->UseSurface(wide.width, wide.height);
    const std::vector<Place> laidOut = places(*world.scene);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(expected[i].x, laidOut[i].x);
        EXPECT_FLOAT_EQ(expected[i].y, laidOut[i].y);
        EXPECT_FLOAT_EQ(expected[i].scale, laidOut[i].scale);
        EXPECT_FLOAT_EQ(expected[i].counterX, laidOut[i].counterX);
        EXPECT_FLOAT_EQ(expected[i].counterY, laidOut[i].counterY);
        EXPECT_FLOAT_EQ(expected[i].counterWidth, laidOut[i].counterWidth);
    }
    // The arrow is compared by its centre in world coordinates, which takes in any move or scale
    // of what it hangs on.
    const CIwFVec2 arrow = world.scene->GetEventBoard()->GetShiftArrow()->GetWorldPosOfCenter2();
    EXPECT_FLOAT_EQ(arrowThere.x, arrow.x);
    EXPECT_FLOAT_EQ(arrowThere.y, arrow.y);
}

TEST(SceneLayout, ATutorialHidesTheDecksAndPutsTheCivilDeckOffTheBoard) {
    // The empty braces keep the default surface; the second argument makes this a tutorial.
    SceneWorld world({}, true);
    VURN::GameScene& scene = *world.scene;
    EXPECT_FALSE(scene.IsCivilDeckVisible());
    EXPECT_FALSE(scene.IsMilitaryDeckVisible());
    EXPECT_FALSE(scene.AreEventDecksVisible());
    EXPECT_FALSE(scene.AreDetailArrowsVisible());

    VURN::Deck* civil = scene.GetCivilDeck(1);
    // A tutorial still gives the deck its picture and its counter, only hidden, so code that asks
    // for them finds objects and not null. At 2500 the picture also lies beyond the right edge of
    // the 2048 wide canvas.
    scene.PrepareOnScreenCardDeck(civil, VURN::GameScene::DT_CIVIL);
    EXPECT_FALSE(civil->IsVisible());
    EXPECT_FALSE(civil->GetParent()->IsVisible());
    EXPECT_FLOAT_EQ(2500.0f, civil->GetParent()->GetX());
    EXPECT_FALSE(scene.GetDeckCountLabel(VURN::GameScene::DT_CIVIL)->IsVisible());
    EXPECT_FALSE(scene.GetOnScreenDeck(VURN::GameScene::DT_CURRENT_EVENTS)->IsVisible());
}

TEST(SceneLayout, OnScreenDecksStandBesideTheCardRowWithACounter) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    VURN::Deck* civil = scene.GetCivilDeck(1);
    scene.PrepareOnScreenCardDeck(civil, VURN::GameScene::DT_CIVIL);
    QOR::Component* picture = civil->GetParent();
    ASSERT_NE(nullptr, picture);
    // The deck follows the right end of the card row, but no further than 1848: a row that ends at
    // 1900 still puts the picture at 1788.
    const float right = std::min(scene.GetCardRow()->GetRight(), 1848.0f);
    EXPECT_FLOAT_EQ(right - 60, picture->GetX());
    EXPECT_EQ(scene.GetRootArea(), picture->GetParent());
    EXPECT_FLOAT_EQ(-0.15f, civil->horizontalStep);
    QOR::AnimNumLabel* counter = scene.GetDeckCountLabel(VURN::GameScene::DT_CIVIL);
    ASSERT_NE(nullptr, counter);
    // The check reads the value the counter is heading for, not the text it shows at the moment.
    EXPECT_EQ(civil->GetCardsCount(), counter->targetValue);

    // The counter follows the deck; a second deck of the kind keeps the counter.
    civil->TakeTopCard();
    // The board's update brings the counter in line after a card has been taken. Putting a second
    // deck in place below needs no update: the counter has the new deck's number at once.
    scene.update(16);
    EXPECT_EQ(civil->GetCardsCount(), counter->targetValue);
    scene.PrepareOnScreenCardDeck(scene.GetCivilDeck(2), VURN::GameScene::DT_CIVIL);
    EXPECT_EQ(counter, scene.GetDeckCountLabel(VURN::GameScene::DT_CIVIL));
    EXPECT_EQ(scene.GetCivilDeck(2)->GetCardsCount(), counter->targetValue);
}

// The accessors read the board's own members: the four military piles in
// age order, the zoomed seat, and the avatar column of the players overview
// (none before the board is built).
TEST(SceneLayout, TheAccessorsAnswerFromTheBoardsOwnMembers) {
    SceneWorld world;
    VURN::GameScene& scene = *world.scene;
    // An ASSERT, since the loop indexes the list directly and a shorter one would be read past its
    // end.
    ASSERT_EQ(4u, scene.GetMilitaryDiscard().size());
    for (int age = 0; age < 4; ++age)
        EXPECT_EQ(scene.GetMilitaryDiscard()[(size_t)age].get(), scene.GetMilitaryDiscard(age)) << age;
    scene.DoZoomInPlayer(world.players[1].get());
    EXPECT_EQ(world.players[1].get(), scene.GetActualyZoomedPlayer());
    scene.CreatePlayersOverview();
    EXPECT_FLOAT_EQ(scene.GetPlayersOverview()->GetAvatarsWidth(), scene.GetAvatarsWidth());
    // A scene made with false has not built its board, so there is no overview to ask, and the
    // width must come out as 0 and not through a null pointer.
    const VURN::GameScene unbuilt(false);
    EXPECT_FLOAT_EQ(0, unbuilt.GetAvatarsWidth()) << "no overview, no column";
}

// The board is one of the game's listeners of configuration messages.
TEST(SceneLayout, TheBoardListensToConfigurationMessages) {
    SceneWorld world;
    Brask::NetMessages& messages = world.game->GetNetClient()->GetMessages();
    const size_t listening = messages.GetListenerCount(Brask::NetMessageConfig_ClassName);
    // The count falls by one only if the board was on the list, so removing it proves that it had
    // registered. The number before is read at run time because the game may have other listeners.
    messages.RemoveListener(Brask::NetMessageConfig_ClassName, world.scene.get());
    EXPECT_EQ(listening - 1, messages.GetListenerCount(Brask::NetMessageConfig_ClassName));
}

// The game log's lines: a level of indentation steps 40 units in (40u at
// the interface scale u), and every line keeps 30 units clear at its right
// end.
TEST(SceneLayout, TheLogIndentsItsLinesBy40AndKeepsTheirRightEndsClear) {
    for (const Surface surface : {Surface{2048, 1536}, Surface{2436, 1125}}) {
        SCOPED_TRACE(testing::Message() << surface.width << "x" << surface.height);
        SceneWorld world(surface);
        const float u = world.scene->GetUIScaling();
        QOR::LogArea& log = *world.scene->GetLogArea();
        EXPECT_FLOAT_EQ(40 * u, log.indentWidth);
        EXPECT_EQ((int)(40 * u), log.lineHeight);
        // Font size and line height are whole numbers, cut and not rounded: 32 at a scale of 0.8
        // is 25.6 and gives 25.
        EXPECT_EQ((int)(32 * u), log.GetFontSize());
        log.AddLogEntry("A line of the log");
        log.Indent();
        log.AddLogEntry("A line one level in");
        // Indentation is a state of the log and applies to the lines added after it, so it is
        // taken back once the second line is in.
        log.UnIndent();
        const int count = log.GetScrollItemsCount();
        ASSERT_GE(count, 2);
        // Counted from the end, because the log may already hold lines from the start of the game:
        // the last two are the ones added here.
        const QOR::Component* plain = log.GetScrollItemContent(count - 2);
        const QOR::Component* indented = log.GetScrollItemContent(count - 1);
        EXPECT_FLOAT_EQ(0, plain->GetX());
        EXPECT_FLOAT_EQ(log.GetWidth() - 30, plain->GetWidth());
        EXPECT_FLOAT_EQ(40 * u, indented->GetX());
        EXPECT_FLOAT_EQ(log.GetWidth() - 30, indented->GetWidth());
    }
}

// The inconsistency message and its button stand ready, hidden, from the
// start: the message 1500 x 400 at (274, 400), the button 450 x 100 centred
// 30 under it.
TEST(SceneLayout, TheErrorLabelAndItsReportButtonAreBuiltHiddenWithTheBoard) {
    SceneWorld world;
    QOR::BMLabel* label = world.scene->GetErrorLabel();
    ASSERT_NE(nullptr, label);
    EXPECT_FALSE(label->IsVisible());
    EXPECT_EQ(world.scene->GetRootArea(), label->GetParent());
    // 274 plus half of 1500 is 1024, the middle of the 2048 wide canvas.
    EXPECT_FLOAT_EQ(274, label->GetX());
    EXPECT_FLOAT_EQ(400, label->GetY());
    EXPECT_FLOAT_EQ(1500, label->GetWidth());
    EXPECT_FLOAT_EQ(400, label->GetHeight());
    EXPECT_EQ(Brask::TextStyle::WRAP_AT_BREAKS, label->GetMultiline());
    EXPECT_TRUE(label->IsTextAutoresizing());
    EXPECT_EQ(50, label->GetExplicitFontSize());
    EXPECT_EQ(Brask::TextStyle::H_CENTER, label->GetHAlign());
    EXPECT_EQ(Brask::TextStyle::V_MIDDLE, label->GetVAlign());
    EXPECT_EQ(QOR::Area::BgColor, label->GetBgType());
    const CIwColour box = label->GetBgColor(), ink = label->GetTextColor();
    // The channels are compared as lists of ints, so a failure prints all four as numbers. The box
    // is black at about half opacity and lets the board show through.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 128}), (std::vector<int>{box.r, box.g, box.b, box.a}));
    EXPECT_EQ((std::vector<int>{255, 96, 64, 255}), (std::vector<int>{ink.r, ink.g, ink.b, ink.a}));
    EXPECT_EQ(7, label->GetDrawLayer(-1));
    // With 1000 added on every side the label takes touches from -726 to 2774 across and from -600
    // to 1800 down, which covers a canvas of 2048 by 1536.
    for (float reach : label->touchExtension)
        EXPECT_FLOAT_EQ(1000, reach);

    QOR::UITextButton* button = world.scene->GetBugReportButton();
    ASSERT_NE(nullptr, button);
    EXPECT_FALSE(button->IsVisible());
    // Built into a string so that the characters are compared and not two pointers.
    EXPECT_EQ(std::string("report-bug"), button->GetText().c_str());
    EXPECT_FLOAT_EQ(450, button->GetWidth());
    EXPECT_FLOAT_EQ(100, button->GetHeight());
    EXPECT_FLOAT_EQ((2048 - 450) / 2.0f, button->GetX());
    // The label ends at 400 + 400 = 800, and the button starts 30 below that.
    EXPECT_FLOAT_EQ(800 + 30, button->GetY());
    EXPECT_EQ(QOR::Area::Bg3Patch, button->GetBgType());
    const CIwColour caption = button->GetTextColor();
    EXPECT_EQ((std::vector<int>{236, 221, 192, 255}), (std::vector<int>{caption.r, caption.g, caption.b, caption.a}));
    ASSERT_NE(nullptr, button->GetTextLabel());
    EXPECT_EQ(50, button->GetTextLabel()->GetExplicitFontSize());
    EXPECT_EQ(7, button->GetDrawLayer(-1));
}

TEST(SceneLayout, DiscardedCardsDisappearAndReappearWhenTakenOut) {
    SceneWorld world;
    VURN::InvisibleDeck* discard = world.scene->GetCivilDiscard();
    Brask::Ptr<QOR::Card> card = world.scene->GetCivilDeck(1)->TakeTopCard();
    ASSERT_TRUE(card);
    // The card must be visible to begin with, or the first check after discarding it would prove
    // nothing.
    ASSERT_TRUE(card->IsVisible());
    discard->AddCardToDeck(card.get(), true);
    EXPECT_FALSE(card->IsVisible());
    discard->RemoveCardFromDeck(card.get(), true);
    EXPECT_TRUE(card->IsVisible());
    // The other way in and the other way out: put at the bottom and taken from the top. The pile
    // holds nothing else by now, so the bottom card is the top one too, and both routes must hide
    // and show it like the first pair.
    discard->AddCardToDeckBottom(card.get(), true);
    EXPECT_FALSE(card->IsVisible());
    EXPECT_EQ(card, discard->TakeTopCard());
    EXPECT_TRUE(card->IsVisible());
}

} // namespace
