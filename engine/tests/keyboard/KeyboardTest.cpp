// Keyboard routing: the game first, then the scenes from the top, timed
// repeats in scaled game time, and the back key.
#include "TestGame.h"

#include <gtest/gtest.h>
#include <imgui.h>

using namespace Brask;
using BraskTest::LogScene;

namespace {

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        game = new BraskTest::TestGame();
        lower = new LogScene("lower", &log);
        upper = new LogScene("upper", &log);
        game->AddScene(lower.get());
        game->AddScene(upper.get());
    }
    void key(int code, bool pressed) {
        s3eKeyboardEvent e{code, pressed ? 1 : 0};
        game->HandleKeyboardEvent(&e);
    }
    int countOf(const std::string& line) { return (int)std::count(log.begin(), log.end(), line); }

    std::vector<std::string> log;
    Ptr<BraskTest::TestGame> game;
    Ptr<LogScene> lower, upper;
};

TEST_F(Keyboard, ScenesAreAskedTopDownUntilOneHandles) {
    upper->keyAnswer = 0;
    lower->keyAnswer = 1;
    key(20, true);
    EXPECT_EQ(log, (std::vector<std::string>{"key upper 20", "key lower 20"}));
    log.clear();
    upper->Pause(); // paused scenes get no keys; input-paused ones do
    lower->PauseInput();
    key(20, true);
    EXPECT_EQ(log, (std::vector<std::string>{"key lower 20"}));
}

TEST_F(Keyboard, HeldKeyRepeatsAfterDelayThenAtIntervals) {
    upper->keyAnswer = 2;
    key(30, true);
    log.clear();
    std::vector<int> repeatTimes;
    for (int t = 10; t <= 1000; t += 10) {
        int before = countOf("key upper 30");
        game->update(10);
        if (countOf("key upper 30") > before)
            repeatTimes.push_back(t);
    }
    EXPECT_EQ(repeatTimes, (std::vector<int>{700, 770, 840, 910, 980}));
    key(30, false);
    log.clear();
    for (int i = 0; i < 20; ++i)
        game->update(10);
    EXPECT_EQ(countOf("key upper 30"), 0);
}

TEST_F(Keyboard, ALongFrameFiresSeveralRepeatsAndTimeScaleCounts) {
    upper->keyAnswer = 2;
    key(31, true);
    log.clear();
    game->update(700 + 70 * 3); // four repeats in one frame
    EXPECT_EQ(countOf("key upper 31"), 4);
    log.clear();
    game->timeScale = 0.5f;
    game->update(140); // 70 ms of game time: one more
    EXPECT_EQ(countOf("key upper 31"), 1);
}

TEST_F(Keyboard, RepeatsEndWhenTheTargetStopsOrLeaves) {
    upper->keyAnswer = 2;
    key(32, true);
    upper->keyAnswer = 0;
    log.clear();
    game->update(800);
    EXPECT_EQ(countOf("key upper 32"), 1);
    EXPECT_TRUE(game->GetRepeatKeys().empty());

    upper->keyAnswer = 2;
    key(33, true);
    game->RemoveScene(upper.get(), false);
    EXPECT_TRUE(game->GetRepeatKeys().empty());
}

class LeavingScene : public LogScene {
public:
    using LogScene::LogScene;
    int ProcessKeyboardEvent(s3eKeyboardEvent* event) override {
        int answer = LogScene::ProcessKeyboardEvent(event);
        if (++calls == 2)
            GetGame()->RemoveScene(this, false); // leaves from its own repeat
        return answer;
    }
    int calls = 0;
};

TEST_F(Keyboard, ARepeatTargetMayLeaveFromItsOwnHandler) {
    Ptr<LeavingScene> leaving(new LeavingScene("leaving", &log));
    leaving->keyAnswer = 2;
    game->AddScene(leaving.get());
    key(40, true);
    leaving = nullptr; // the stack holds the only reference
    game->update(800); // the repeat removes the scene inside its handler
    EXPECT_TRUE(game->GetRepeatKeys().empty());
    EXPECT_EQ(countOf("key leaving 40"), 2);
    game->update(1000);
    EXPECT_EQ(countOf("key leaving 40"), 2);
}

TEST_F(Keyboard, BackKeyReleaseAsksScenesFromTheTop) {
    upper->backAnswer = false;
    lower->backAnswer = true;
    key(126, false); // a release without an unhandled press: nothing
    EXPECT_EQ(countOf("back upper"), 0);
    key(126, true);
    key(126, false);
    EXPECT_EQ(countOf("back upper"), 1);
    EXPECT_EQ(countOf("back lower"), 1);
    log.clear();
    upper->keyAnswer = 1; // a handled press does not arm the back key
    key(1, true);
    upper->keyAnswer = 0;
    key(1, false);
    EXPECT_EQ(countOf("back upper"), 0);
}

} // namespace

// While the developer console holds the keyboard, the platform's key events
// reach no scene and leave the repeats as they are.
TEST_F(Keyboard, KeysTheConsoleCapturesReachNoScene) {
    upper->keyAnswer = 2;
    s3eKeyboardEvent held{30, 1};
    BaseGame::KeyboardHandler(&held, game.get());
    ASSERT_EQ(game->GetRepeatKeys().count(30), 1u);
    log.clear();

    ImGuiContext* console = ImGui::CreateContext();
    ImGui::GetIO().WantCaptureKeyboard = true;
    s3eKeyboardEvent typed{20, 1};
    BaseGame::KeyboardHandler(&typed, game.get());
    s3eKeyboardEvent released{30, 0};
    BaseGame::KeyboardHandler(&released, game.get());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(game->GetRepeatKeys().count(20), 0u);
    EXPECT_EQ(game->GetRepeatKeys().count(30), 1u) << "the release went to the console";

    ImGui::GetIO().WantCaptureKeyboard = false;
    BaseGame::KeyboardHandler(&typed, game.get());
    EXPECT_EQ(countOf("key upper 20"), 1);
    ImGui::DestroyContext(console);
}
