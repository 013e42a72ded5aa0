// The board's keys: the game log scrolled by Up/Down and Page Up/Down as a
// finger would drag it, the back key closing the newest window or opening
// the pause menu once, and the hand-over pausing the board's input.
#include "InputWorld.h"

#include "VURNGameSessionStates.h"
#include "VURNNextPlayerScene.h"

#include <map>
#include <memory>

using SceneInputTest::InputWorld;

namespace {

// Each test gets a fresh world, so a log position, an open window or a paused board cannot leak
// into the next one. The two hand-over tests build their own local world, which hides this member.
class SceneKeys : public ::testing::Test {
protected:
    void SetUp() override { world = std::make_unique<InputWorld>(); }
    void TearDown() override { world.reset(); }
    std::unique_ptr<InputWorld> world;
};

// How far the list moved: the shift of a line shown both before and after.
float Moved(QOR::LogArea& log, const std::map<int, float>& before) {
    // The map runs in ascending index, so the topmost line that was shown before and still is
    // decides the result. A line at 300 before and 310 after gives 10: positive means the list
    // moved down the screen.
    for (const auto& [index, y] : before) {
        QOR::ScrollItem* line = log.GetScrollItem(index);
        if (line->IsVisible() && line->GetColor().a == 255)
            return line->GetY() - y;
    }
    // ADD_FAILURE records the failure and lets the function go on to return a float; the fatal
    // ASSERT macros need a void function.
    ADD_FAILURE() << "no line stayed on the screen";
    return 0;
}

// Records the y of each line that is both visible and fully opaque, keyed by index, so that Moved
// can find the same line again after the key. Lines with an alpha below 255 are left out.
std::map<int, float> ShownLines(QOR::LogArea& log) {
    std::map<int, float> shown;
    for (int i = 0; i < log.GetScrollItemsCount(); ++i) {
        QOR::ScrollItem* line = log.GetScrollItem(i);
        if (line->IsVisible() && line->GetColor().a == 255)
            shown[i] = line->GetY();
    }
    return shown;
}

TEST_F(SceneKeys, LogKeysMoveTheListByTheirStepAndLetItGlide) {
    QOR::LogArea& log = world->OpenLog();
    const float page = 0.2f * log.GetHeight();
    // A page key moves the list by three of these steps. More than 100 each keeps that above 300,
    // far from the 10 of an arrow key and the tolerance of 2.
    ASSERT_GT(page, 100);
    const int lines = log.GetScrollItemsCount();
    // The line at y = 300 when the list ends 0.7 of a height below the
    // area, or begins 0.7 of a height above it: room for the three page
    // steps, and no more.
    const int nearEnd = lines - 1 - int((log.GetHeight() - 300 + 0.7f * log.GetHeight()) / 40);
    const int nearStart = int((300 + 0.7f * log.GetHeight()) / 40);
    struct Case {
        s3eKey key;
        int lineAt300;
        float moved;
    };
    // Up keys bring earlier lines into view, so the lines move down and the shift is positive. The
    // last two cases repeat the page keys close to either end of the list.
    for (const Case& c : {Case{s3eKeyUp, 200, 10}, Case{s3eKeyDown, 200, -10}, Case{s3eKeyPageUp, 200, 3 * page},
                          Case{s3eKeyPageDown, 200, -3 * page}, Case{s3eKeyPageDown, nearEnd, -3 * page},
                          Case{s3eKeyPageUp, nearStart, 3 * page}}) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key) << ", line " << c.lineAt300);
        log.ArrangeComponents(log.GetScrollItem(c.lineAt300), CIwFVec2(0, 300));
        // The key of the previous case leaves the list gliding; without this reset the tick would
        // carry the line away from 300.
        log.flingVelocity = CIwFVec2(0, 0);
        world->Tick();
        // The tick gives the list the chance to correct its position. If it had done so, the shift
        // measured below would not be the key's alone.
        ASSERT_NEAR(300, log.GetScrollItem(c.lineAt300)->GetY(), 0.01f);
        const std::map<int, float> before = ShownLines(log);
        world->Key(c.key);
        EXPECT_NEAR(c.moved, Moved(log, before), 2) << "the finger moves by whole pixels";
        // The product is positive only if both have the same sign and the velocity is not zero: a
        // shift of -10 with a velocity of 5 gives -50 and fails.
        EXPECT_GT(log.flingVelocity.y * c.moved, 0) << "glides on the same way";
        EXPECT_EQ(nullptr, log.GetDraggedItem()) << "the drag has ended";
    }
    log.ArrangeComponents(log.GetScrollItem(200), CIwFVec2(0, 300));
    log.flingVelocity = CIwFVec2(0, 0);
    world->Tick();
    world->Key(s3eKeyPageUp);
    // Taken after the key has done its step, so that what Moved finds next is the glide alone.
    const std::map<int, float> afterKey = ShownLines(log);
    world->Tick();
    EXPECT_GT(Moved(log, afterKey), 0) << "still moving in the next frame";
}

TEST_F(SceneKeys, LogKeysAreNotTakenWhileTheLogIsHiddenOrForOtherKeys) {
    QOR::LogArea& log = world->OpenLog();
    // The second field tells a press (1) from a release (0).
    s3eKeyboardEvent other{s3eKeyA, 1};
    EXPECT_EQ(Brask::KEY_NOT_HANDLED, world->scene->ProcessKeyboardEvent(&other));
    s3eKeyboardEvent released{s3eKeyUp, 0};
    EXPECT_EQ(Brask::KEY_NOT_HANDLED, world->scene->ProcessKeyboardEvent(&released));
    log.SetVisible(false);
    for (s3eKey key : {s3eKeyUp, s3eKeyDown, s3eKeyPageUp, s3eKeyPageDown}) {
        s3eKeyboardEvent pressed{key, 1};
        EXPECT_EQ(Brask::KEY_NOT_HANDLED, world->scene->ProcessKeyboardEvent(&pressed));
    }
    // None of the refused events may have moved the list.
    EXPECT_NEAR(300, log.GetScrollItem(200)->GetY(), 0.01f);
    log.SetVisible(true);
    // Shown again, the same log takes the key, so the refusals above came from its being hidden.
    s3eKeyboardEvent page{s3eKeyPageDown, 1};
    EXPECT_EQ(Brask::KEY_HANDLED_REPEAT, world->scene->ProcessKeyboardEvent(&page)) << "held, it repeats";
}

TEST_F(SceneKeys, BackWithNothingOpenShowsThePauseMenuOnceAndThenDoesNothing) {
    VURN::PauseScene& pause = world->Pause();
    world->BackKey();
    EXPECT_TRUE(pause.IsPauseMenuShown());
    EXPECT_EQ(1, world->Tagged("PMS"));
    // Called on the scene directly to read its answer: true although nothing changes.
    EXPECT_TRUE(world->scene->OnBackButtonTapped()) << "the board keeps the key";
    EXPECT_TRUE(pause.IsPauseMenuShown());
    EXPECT_EQ(1, world->Tagged("PMS")) << "not shown a second time";
}

// The open log is the topmost window: the key closes it and pauses nothing.
TEST_F(SceneKeys, BackWithTheLogOpenClosesTheLogAlone) {
    world->session->SetCurrentState(
        Brask::Ptr<QOR::State>(new VURN::GameSession::BaseState(world->scene.get())));
    QOR::LogArea& log = world->OpenLog(20, 10);
    world->BackKey();
    EXPECT_FALSE(log.IsVisible());
    EXPECT_FALSE(world->Pause().IsPauseMenuShown());
    // The second press shows that the first was used up by the log and did not also reach the
    // pause menu.
    world->BackKey();
    EXPECT_TRUE(world->Pause().IsPauseMenuShown()) << "with the log closed the key pauses";
}

TEST_F(SceneKeys, BackHidesTheNewestDialogAndKeepsItOnTheBoard) {
    Brask::Ptr<VURN::Dialog> first = world->ShowDialog();
    Brask::Ptr<VURN::Dialog> second = world->ShowDialog();
    ASSERT_EQ(2u, world->session->GetHideables().size());
    world->BackKey();
    EXPECT_FALSE(second->IsShown());
    EXPECT_EQ(world->scene->GetRootArea(), second->GetParent()) << "minimised, not removed";
    EXPECT_TRUE(first->IsShown());
    ASSERT_EQ(1u, world->scene->GetShownDialogs().size());
    EXPECT_EQ(first, world->scene->GetShownDialogs().back());
    EXPECT_FALSE(world->Pause().IsPauseMenuShown());

    // With a hideable left the key closes it, the pause menu shown or not.
    world->Pause().ShowPauseMenu();
    // Unlike the test with nothing open, the first dialog can still be hidden, so the same call
    // now has an effect.
    EXPECT_TRUE(world->scene->OnBackButtonTapped());
    EXPECT_FALSE(first->IsShown());
    EXPECT_TRUE(world->Pause().IsPauseMenuShown());
}

TEST_F(SceneKeys, TheHandOverPausesTheBoardsInput) {
    // The game type is set through the configuration callback given to the constructor, hence a
    // second world in place of the fixture's.
    auto world = std::make_unique<InputWorld>(
        [](VURN::SessionConfig& config) { config.gameType = VURN::GameSession::GTHotSeat; });
    world->App().SetHeadless(false);
    world->session->PreparePassAndPlay();
    // Checked before the hand-over too, so that the pause seen afterwards is its doing.
    EXPECT_FALSE(world->scene->IsInputPaused());
    world->session->ShowVisualsForHotSeatPlayerChange(world->players[0].get());
    ASSERT_TRUE(world->session->IsNextPlayerSceneShown());
    EXPECT_TRUE(world->scene->IsInputPaused());
    world->Tap(*world->session->GetNextPlayerScene()->GetOKButton());
    EXPECT_FALSE(world->scene->IsInputPaused());
}

// The back key pressed on the hand-over acts there (it does nothing), not
// on the board the next player then sees.
TEST_F(SceneKeys, BackOnTheHandOverIsNotCarriedToTheNextPlayersBoard) {
    auto world = std::make_unique<InputWorld>(
        [](VURN::SessionConfig& config) { config.gameType = VURN::GameSession::GTHotSeat; });
    world->App().SetHeadless(false);
    world->session->PreparePassAndPlay();
    world->session->ShowVisualsForHotSeatPlayerChange(world->players[0].get());
    ASSERT_TRUE(world->session->IsNextPlayerSceneShown());
    world->BackKey();
    // Lets frames pass, so that a late reaction to the key would show before the check.
    world->Ticks(10, 50);
    EXPECT_TRUE(world->session->IsNextPlayerSceneShown()) << "only OK hands the device over";
    world->Tap(*world->session->GetNextPlayerScene()->GetOKButton());
    ASSERT_FALSE(world->session->IsNextPlayerSceneShown());
    EXPECT_FALSE(world->Pause().IsPauseMenuShown()) << "no pause menu waits for the next player";
    // Proves that the key works on this board; otherwise the missing menu above could simply mean
    // a dead key.
    world->BackKey();
    EXPECT_TRUE(world->Pause().IsPauseMenuShown()) << "on the board the key opens it";
}

} // namespace
