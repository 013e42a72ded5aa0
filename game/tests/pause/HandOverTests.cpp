// The pass-and-play hand-over: the session shows it at a change of player
// over the board, OK (tapped through the gesture engine) reveals the board
// and lets the session go on; computer seats and headless games are never
// covered.
#include "PauseWorld.h"

#include "VURNAI.h"
#include "VURNNextPlayerScene.h"

#include <string>

using Brask::Ptr;
using PauseTest::PauseWorld;

namespace {

// A fixture for a hot-seat game with a screen. The raw pointers handOver and ada are taken from
// the world, so they are good only until TearDown resets it.
class HandOver : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<PauseWorld>([](VURN::SessionConfig& config) {
            config.gameType = VURN::GameSession::GTHotSeat;
        });
        // Headless is switched off because a headless session closes the hand-over by itself, and
        // every check that it is shown would then fail.
        world->App().SetHeadless(false);
        // The text carries the placeholder [p]. The tests look for the player's name in the label
        // and for the absence of "[p]", which together show that the name was put in.
        world->App().GetCommonTexts()->SetText("next_player_turn", "Pass the device to [p].");
        world->session->PreparePassAndPlay();
        handOver = world->session->GetNextPlayerScene();
        ASSERT_NE(nullptr, handOver);
        ada = world->players[0].get();
        ada->SetName("Ada");
        ada->SetPlayerColor(Brask::COLOR_RED);
    }
    void TearDown() override { world.reset(); }

    // Compares addresses only, so it tells whether this very scene is on the stack, not whether
    // some scene of its class is.
    bool OnStack() const {
        for (unsigned i = 0; i < world->App().GetScenesCount(); ++i)
            if (world->App().GetScene(i) == handOver)
                return true;
        return false;
    }
    // The alpha of the root's colour stands for the whole cover: 255 hides the board, 0 leaves it
    // clear, and values between occur while fading.
    uint8_t Black() const { return handOver->GetRootArea()->GetColor().a; }

    PauseTest::CountingSounds sounds; // before the game, which keeps it
    // Declared after sounds: members are destroyed in reverse order, so the game is gone before
    // the sounds it keeps, even without TearDown.
    std::unique_ptr<PauseWorld> world;
    VURN::NextPlayerScene* handOver = nullptr;
    VURN::Player* ada = nullptr;
};

// A pass-and-play game prepares its hand-over before the board loads; the
// board puts it on the stack between itself and the pause menu, where the
// first change of player shows it.
TEST(HandOverOnTheStack, ABoardLoadedForPassAndPlayLaysTheHandOverUnderThePauseMenu) {
    struct Case {
        const char* name;
        int gameType;
    };
    for (const Case c : {Case{"pass-and-play", VURN::GameSession::GTHotSeat},
                         Case{"single player", VURN::GameSession::GTSinglePlayer}}) {
        SCOPED_TRACE(c.name);
        // Both cases prepare the hand-over, so the scene exists in both and only the game type can
        // decide whether it reaches the stack.
        PauseWorld world([&c](VURN::SessionConfig& config) { config.gameType = c.gameType; }, false, {},
                         [](PauseTest::PauseSession& session) { session.PreparePassAndPlay(); });
        world.App().SetHeadless(false);
        VURN::NextPlayerScene* handOver = world.session->GetNextPlayerScene();
        ASSERT_NE(nullptr, handOver);
        // Gives the index on the stack, -1 when absent and -2 when present more than once. A scene
        // at 1 and 3 has a count of 2 and yields -2, which is below any board index, so a
        // duplicate fails the same comparisons as a missing scene.
        auto position = [&world](const Brask::BaseScene* scene) {
            int found = -1, count = 0;
            for (unsigned i = 0; i < world.App().GetScenesCount(); ++i)
                if (world.App().GetScene(i) == scene) {
                    found = (int)i;
                    ++count;
                }
            return count > 1 ? -2 : found;
        };
        // Both indexes are read once and used again after the change of player, which works
        // because showing the hand-over is expected to leave the stack's order alone.
        const int board = position(world.scene.get()), pause = position(world.scene->GetPauseScene());
        ASSERT_GE(board, 0);
        if (c.gameType != VURN::GameSession::GTHotSeat) {
            EXPECT_EQ(-1, position(handOver)) << "only pass-and-play hands the device over";
            continue;
        }
        EXPECT_GT(position(handOver), board);
        EXPECT_LT(position(handOver), pause);
        EXPECT_FALSE(handOver->IsShown()) << "nothing covers the board before the first change of player";

        world.session->ShowVisualsForHotSeatPlayerChange(world.players[0].get());
        EXPECT_TRUE(handOver->IsShown());
        EXPECT_LT(position(handOver), pause) << "shown where it lies, once on the stack";
        EXPECT_GT(position(handOver), board);
    }
}

TEST_F(HandOver, AHumanSeatIsNamedOverBlackUntilOKRevealsTheBoard) {
    world->session->ShowVisualsForHotSeatPlayerChange(ada);
    ASSERT_TRUE(OnStack()) << "the hand-over lies over the board";
    EXPECT_TRUE(handOver->IsShown());
    EXPECT_EQ(255, Black());
    EXPECT_TRUE(handOver->GetWindow()->IsVisible());
    const std::string text = handOver->GetTextLabel()->GetText();
    EXPECT_NE(std::string::npos, text.find("Ada")) << text;
    EXPECT_EQ(std::string::npos, text.find("[p]")) << text;
    EXPECT_STREQ("ok", handOver->GetOKButton()->GetLabel()->GetText());
    EXPECT_TRUE(world->session->IsPaused()) << "the session waits for the next player";

    // Counted just before the tap, so sounds made while the hand-over came up do not enter the
    // comparison.
    const int clicks = sounds.clicks;
    world->Tap(*handOver->GetOKButton());
    EXPECT_FALSE(handOver->IsShown());
    EXPECT_FALSE(handOver->GetWindow()->IsVisible());
    EXPECT_EQ(0, Black()) << "faded out within the frames after the tap";
    EXPECT_FALSE(world->session->IsPaused());
    EXPECT_EQ(clicks + 1, sounds.clicks);
}

// Taken off the stack (a loading scene's hide or a clearing of the stack)
// and added again, the scene loads anew on a fresh root: the next player's
// hand-over still covers the board.
TEST_F(HandOver, AddedAgainAfterLeavingTheStackItStillCoversTheBoard) {
    world->session->ShowVisualsForHotSeatPlayerChange(ada);
    world->Tap(*handOver->GetOKButton());
    ASSERT_FALSE(handOver->IsShown());
    // The test goes on using handOver after this, so the scene has to outlive its place on the
    // stack.
    world->App().RemoveScene(handOver, false);
    ASSERT_FALSE(OnStack());

    VURN::Player* bob = world->players[1].get();
    bob->SetName("Bob");
    world->session->ShowVisualsForHotSeatPlayerChange(bob);
    ASSERT_TRUE(OnStack());
    // Fetched only after the scene was added again. A root remembered from before the removal
    // would not be the one now drawn.
    QOR::Area* root = handOver->GetRootArea();
    EXPECT_EQ(QOR::Area::BgColor, root->GetBgType()) << "the black layer is on the root that is drawn";
    EXPECT_EQ(255, Black());
    ASSERT_NE(nullptr, handOver->GetWindow());
    EXPECT_EQ(root, handOver->GetWindow()->GetParent()) << "the window hangs under the drawn root";
    EXPECT_TRUE(handOver->GetWindow()->IsVisible());
    const std::string text = handOver->GetTextLabel()->GetText();
    EXPECT_NE(std::string::npos, text.find("Bob")) << text;
    world->Tap(*handOver->GetOKButton());
    EXPECT_FALSE(handOver->IsShown()) << "its OK button answers";
}

TEST_F(HandOver, TheBlackFadesOutOverFourTenthsOfASecond) {
    world->session->ShowVisualsForHotSeatPlayerChange(ada);
    const CIwFVec2 at = handOver->GetOKButton()->GetWorldPosOfCenter2();
    // The tap is sent by hand because world->Tap lets enough frames pass for the black to be gone,
    // as the test of the OK button shows. Here only one short tick follows the release, so the
    // fade is still under way.
    world->engine.update(0);
    s3ePointerEvent down{S3E_POINTER_BUTTON_SELECT, 1, int(at.x), int(at.y), 0};
    Brask::GestureEngine::singleTouchButtonCB(&down, &world->engine);
    world->Tick(50);
    s3ePointerEvent up{S3E_POINTER_BUTTON_SELECT, 0, int(at.x), int(at.y), 0};
    Brask::GestureEngine::singleTouchButtonCB(&up, &world->engine);
    world->Tick(16);
    ASSERT_FALSE(handOver->IsShown());
    QOR::Area* root = handOver->GetRootArea();
    // Asking the animation for its colour at a given time avoids running the frames. The middle
    // value is only bounded, so the test does not fix the curve of the fade, just its end at 0.4.
    const uint8_t halfway = root->GetAnimatedColorInTime(0.2f, false).a;
    EXPECT_GT(halfway, 0) << "still fading";
    EXPECT_LT(halfway, 255);
    EXPECT_EQ(0, root->GetAnimatedColorInTime(0.4f, false).a);
}

TEST_F(HandOver, WhileTheGameLoadsOKIsDisabledAndATapLeavesTheScreenUp) {
    handOver->SetLoadingMode(true);
    // Loading mode is set before the screen comes up, so this covers a hand-over that is first
    // shown with its button already disabled.
    world->session->ShowVisualsForHotSeatPlayerChange(ada);
    EXPECT_STREQ("loading_scene_text", handOver->GetOKButton()->GetLabel()->GetText());
    world->Tap(*handOver->GetOKButton());
    EXPECT_TRUE(handOver->IsShown());
    EXPECT_EQ(255, Black());

    handOver->SetLoadingMode(false);
    EXPECT_STREQ("ok", handOver->GetOKButton()->GetLabel()->GetText()) << "at once while shown";
    // The same button that ignored the first tap must work now, without the screen being shown
    // anew.
    world->Tap(*handOver->GetOKButton());
    EXPECT_FALSE(handOver->IsShown());
}

TEST_F(HandOver, AComputerSeatCoversNothingAndTheBoardPlays) {
    VURN::Player* computer = world->players[1].get();
    computer->SetAI(Ptr<VURN::AI>(new VURN::AI(computer, 1)), 1);
    // The board is paused first so that the checks below prove the session set it going. Without
    // this they would also pass if nothing had happened.
    world->scene->Pause();
    world->session->ShowVisualsForHotSeatPlayerChange(computer);
    EXPECT_FALSE(handOver->IsShown());
    EXPECT_EQ(0, Black());
    EXPECT_FALSE(world->scene->IsPaused());
    EXPECT_FALSE(world->scene->IsStopped());
    EXPECT_FALSE(world->session->IsPaused());
}

TEST_F(HandOver, AHeadlessGameClosesTheHandOverItself) {
    // Undoes the fixture's setting. With nobody to press OK, a session left paused here would
    // never go on.
    world->App().SetHeadless(true);
    world->session->ShowVisualsForHotSeatPlayerChange(ada);
    EXPECT_FALSE(handOver->IsShown());
    EXPECT_FALSE(world->session->IsPaused()) << "nothing waits for a tap";
}

TEST_F(HandOver, APlayerGivenBeforeLoadingShowsOnLoadWithTheLeadersPicture) {
    Ptr<VURN::NextPlayerScene> early(new VURN::NextPlayerScene());
    early->leaderId = "MOSES";
    // This scene is not on the stack yet, so it can only remember the player. AddScene loads it,
    // which shows the hand-over and clears the pending player.
    early->ShowNextPlayerScene(ada);
    EXPECT_EQ(ada, early->GetPendingPlayer());
    EXPECT_FALSE(early->IsShown());
    world->App().AddScene(early.get());
    EXPECT_TRUE(early->IsShown());
    EXPECT_EQ(nullptr, early->GetPendingPlayer());
    EXPECT_STREQ(VURN::Avatar::GetAvatarFileForLeader("MOSES").c_str(), early->GetAvatar()->GetAvatarFile().c_str());
    // Taken off before its Ptr ends, so the test's own scene does not stay on the fixture's stack.
    world->App().RemoveScene(early.get(), false);
}

} // namespace
