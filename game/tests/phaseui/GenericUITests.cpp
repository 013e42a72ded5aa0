// The scene's generic gesture set-up: a window that must be answered first
// takes the taps and the board behind it takes none; otherwise the board's
// common elements accept theirs. Each case starts from a board that accepts
// nothing, as every interface refresh does.
#include "PhaseWorld.h"

#include "VURNActionMenu.h"
#include "VURNAvatar.h"
#include "VURNPactNegotiationArea.h"
#include "VURNTokenBanks.h"
#include "VURNZoomArea.h"

using PhaseTest::PhaseWorld;
using PhaseTest::Taps;
using VURN::GameScene;

namespace {

// The order matters: a reset after SetGenericUI would wipe out what it had just switched on. Each
// test puts its window, menu or zoom in place before calling this, because the set-up follows what
// the scene shows at that moment.
void Refresh(GameScene& scene) {
    scene.ResetUIState();
    scene.SetGenericUI();
}

// The board's common elements that take taps when nothing is in front.
struct Board {
    // Plain pointers that own nothing: they are good only while the world that supplied them
    // lives, so each test fetches them anew from its own world.
    QOR::Component* log;
    QOR::Component* timer;
    QOR::Component* overviewArrow;
    QOR::Component* avatar;
    QOR::Component* faces;
};
// The braces fill the members by position, and all five share one type, so a swapped pair would
// still compile and make the tests check the wrong element. The avatar is the one of seat 0.
Board BoardOf(PhaseWorld& world) {
    GameScene& scene = *world.scene;
    return {scene.GetLogButton(), scene.GetTimerArea(), scene.GetPlayersOverview()->GetButton().get(),
            world.players[0]->GetPlayerAvatar().get(), world.Banks().GetFaceRowArea()};
}

TEST(GenericUI, TheShortHintTakesEveryTapWhileItShows) {
    for (bool hint : {false, true}) {
        SCOPED_TRACE(hint ? "hint shown" : "no hint");
        PhaseWorld world;
        GameScene& scene = *world.scene;
        if (hint)
            scene.ShowFastHintForArea(600, 800, 100, 80, "A hint");
        Refresh(scene);
        const Board board = BoardOf(world);
        // Comparing with the flag checks both directions: with the hint up, it and its backdrop
        // must take taps and the five board elements none; without it, exactly the reverse.
        EXPECT_EQ(hint, Taps(scene.GetFastHint()));
        EXPECT_EQ(hint, Taps(scene.GetFastHintBackdrop()));
        for (QOR::Component* element : {board.log, board.timer, board.overviewArrow, board.avatar, board.faces})
            EXPECT_EQ(!hint, Taps(element));
    }
}

TEST(GenericUI, RatingDetailsLeaveOnlyTheRatingsAvatarFacesAndDetailsTouchable) {
    PhaseWorld world;
    GameScene& scene = *world.scene;
    scene.ShowRatingDetails('c');
    ASSERT_TRUE(scene.IsRatingDetailsShown());
    Refresh(scene);
    const Board board = BoardOf(world);
    EXPECT_TRUE(Taps(scene.GetRatingDetails()));
    EXPECT_TRUE(Taps(board.avatar));
    EXPECT_TRUE(Taps(board.faces));
    // Taking taps is not enough for these two: each must also report drags as blocked while the
    // details are open.
    EXPECT_TRUE(board.avatar->IsBlockingEvent(Brask::DragGestureEvent_ClassName));
    EXPECT_TRUE(board.faces->IsBlockingEvent(Brask::DragGestureEvent_ClassName));
    EXPECT_FALSE(Taps(board.log));
    EXPECT_FALSE(Taps(board.timer));
    EXPECT_FALSE(Taps(board.overviewArrow));
}

TEST(GenericUI, AnOpenDecisionMenuIsTheLastThingThatTakesGestures) {
    PhaseWorld world;
    GameScene& scene = *world.scene;
    // The cards go into the hand before the menu is prepared for that seat; the preparation may
    // yield no menu, which the assertion below catches.
    world.InHand(0, "PHILOSOPHY");
    world.InHand(0, "FRUGALITY");
    Brask::Ptr<VURN::ActionMenu> menu = VURN::ActionMenu::TryToPrepareDecisionMenuForPopulation(world.players[0].get());
    ASSERT_TRUE(menu);
    scene.SetDecisionMenu(menu);
    scene.ShowDecisionMenu();
    Refresh(scene);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(menu->GetButtons().empty());
    for (const auto& button : menu->GetButtons())
        EXPECT_TRUE(Taps(button.get()));
    const Board board = BoardOf(world);
    EXPECT_TRUE(Taps(board.log)) << "the log stays reachable";
    EXPECT_FALSE(Taps(board.overviewArrow));
}

TEST(GenericUI, AnOpenZoomAreaTakesTapsDragsAndSwipes) {
    PhaseWorld world;
    GameScene& scene = *world.scene;
    scene.ShowZoomArea(world.players[0].get(), VURN::ZoomArea::VTBuildings);
    ASSERT_TRUE(scene.IsZoomAreaShown());
    Refresh(scene);
    VURN::ZoomArea& area = *scene.GetZoomArea();
    EXPECT_TRUE(Taps(&area));
    EXPECT_TRUE(PhaseTest::Drags(&area));
    EXPECT_TRUE(area.IsAcceptingEvent(Brask::SwipeGestureEvent_ClassName, 0, 0));
}

// The pact window the pact-proposal state put on the board takes its own
// answers at every refresh.
TEST(GenericUI, ThePactWindowOnTheBoardTakesItsAnswers) {
    PhaseWorld world;
    GameScene& scene = *world.scene;
    Brask::Ptr<VURN::PactNegotiationArea> window(
        new VURN::PactNegotiationArea(nullptr, world.players[1].get(), world.players[0].get(), false));
    // The window is both added to the root area and registered with the scene as its pact window.
    scene.GetRootArea()->Add(window);
    scene.SetPactNegotiationArea(window);
    Refresh(scene);
    EXPECT_TRUE(Taps(window->GetDealButton()));
    EXPECT_TRUE(Taps(window->GetRefuseButton()));

    // The local pointer still holds the window after the scene lets go of it, so its button can be
    // asked once more after the second refresh.
    scene.SetPactNegotiationArea(nullptr);
    Refresh(scene);
    EXPECT_FALSE(Taps(window->GetDealButton())) << "gone from the board, it takes nothing";
}

TEST(GenericUI, EveryRefreshTakesTheRedCrossRemindersAway) {
    PhaseWorld world(3);
    for (auto& seat : world.players)
        seat->GetPlayerAvatar()->SetRedCrossReminderVisible(true);
    Refresh(*world.scene);
    for (auto& seat : world.players) {
        QOR::Area* reminder = seat->GetPlayerAvatar()->GetRedCrossReminder();
        // An avatar without a reminder object counts as showing none.
        EXPECT_TRUE(!reminder || !reminder->IsVisible());
    }
}

TEST(GenericUI, ARebuiltPlayersOverviewReplacesTheOldOneOnTheBoard) {
    PhaseWorld world(3);
    GameScene& scene = *world.scene;
    // Holding the old overview keeps it alive through the rebuild, so its parent can still be read
    // afterwards, and the new one cannot turn up at the same address and upset the comparison.
    Brask::Ptr<VURN::PlayersOverview> old(scene.GetPlayersOverview());
    scene.RebuildPlayerOverviews();
    VURN::PlayersOverview* rebuilt = scene.GetPlayersOverview();
    ASSERT_NE(old.get(), rebuilt);
    EXPECT_EQ(nullptr, old->GetParent());
    EXPECT_EQ(scene.GetRootArea(), rebuilt->GetParent());
    EXPECT_EQ(3u, rebuilt->GetAvatars().size());
}

// The zoomed seat's military hand answers taps for this device's player and
// for whoever the turn waits on now, never for a bystander's hand.
TEST(GenericUI, TheZoomedMilitaryHandTakesTapsOfThisPlayerAndOfTheSeatThatDecides) {
    struct Case {
        int zoomed, acting;
        bool taps;
    };
    // Taps are expected when the zoomed seat is 0, this device's seat, or equals the acting seat.
    // So seat 0 answers even while seat 1 acts, seat 1 answers on its own turn, and seat 1 stays
    // silent while seat 0 acts.
    for (const Case c : {Case{0, 0, true}, Case{0, 1, true}, Case{1, 1, true}, Case{1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "zoomed " << c.zoomed << ", acting " << c.acting);
        PhaseWorld world;
        Brask::Ptr<VURN::MilitaryCard> card = world.Deal(c.zoomed, "FIGHTING_BAND");
        world.Enter(VURN::GameSession::PoliticsAndActions::Actions, 2, 0, c.acting);
        world.scene->DoZoomInPlayer(world.players[size_t(c.zoomed)].get());
        Refresh(*world.scene);
        EXPECT_EQ(c.taps, Taps(card.get()));
    }
}

} // namespace
