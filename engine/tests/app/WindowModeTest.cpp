// Window mode: a trial change undone when not confirmed, kept when it is,
// the deferred window made from the options, and no saving mid-trial.
#include "BraskBaseApp.h"
#include "TestGame.h"

#include <gtest/gtest.h>

using namespace Brask;

namespace {

// What the platform lambdas read and write in place of a real window. The starting values,
// fullscreen at 1920x1080 on display 0, match the options that SetUp stores, so a game begins with
// window and options agreeing.
struct FakeWindow {
    bool deferred = false;
    bool createOk = true;
    bool fullscreen = true;
    int width = 1920, height = 1080, display = 0;
    std::vector<std::string> calls;
};
// The lambdas capture nothing and reach the window through this pointer, so it must name a living
// FakeWindow for as long as the fake platform is installed.
FakeWindow* g_W = nullptr;

void installFakeWindow(FakeWindow& w) {
    g_W = &w;
    WindowPlatform p;
    p.isDeferred = [] { return g_W->deferred; };
    p.createWindow = [](int width, int height, bool fullscreen, int display) {
        g_W->calls.push_back("create " + std::to_string(width) + "x" + std::to_string(height) +
                             (fullscreen ? " full" : " windowed") + " @" + std::to_string(display));
        g_W->fullscreen = fullscreen;
        g_W->width = width;
        g_W->height = height;
        // A negative index is kept as display 0, while the log line shows the number as it was
        // passed.
        g_W->display = display < 0 ? 0 : display;
        // A failed creation still leaves its log line and the new state; only the answer differs.
        return g_W->createOk;
    };
    p.initDisplay = [] { return true; };
    p.setFullscreen = [](bool fullscreen) {
        g_W->calls.push_back(fullscreen ? "fullscreen" : "windowed");
        g_W->fullscreen = fullscreen;
        // Going fullscreen takes the size 1920x1080. Going windowed keeps the old size, so the
        // game has to follow with a resize.
        if (fullscreen) {
            g_W->width = 1920;
            g_W->height = 1080;
        }
    };
    p.resize = [](int width, int height) {
        g_W->calls.push_back("resize " + std::to_string(width) + "x" + std::to_string(height));
        g_W->width = width;
        g_W->height = height;
    };
    p.center = [] { g_W->calls.push_back("center"); };
    p.isFullscreen = [] { return g_W->fullscreen; };
    p.width = [] { return g_W->width; };
    p.height = [] { return g_W->height; };
    p.displayIndex = [] { return g_W->display; };
    BaseGame::SetWindowPlatform(p);
}

class WindowMode : public ::testing::Test {
protected:
    void SetUp() override {
        installFakeWindow(window);
        game = new BraskTest::TestGame();
        game->SetOptions(new Options("ram://no-such-options"));
        // w_wide and w_height stay unset, so a test can tell whether a change was stored.
        options().SetBool("fullscreen", true);
        options().SetInt("f_wide", 1920);
        options().SetInt("f_height", 1080);
        options().SetInt("display_index", 0);
    }
    void TearDown() override {
        // The game is let go while the fake is still installed. The real platform must be back
        // before the fixture's window dies, because the lambdas would go on reading it.
        game = nullptr;
        BaseGame::SetWindowPlatform(BaseGame::GetRealWindowPlatform());
    }
    Options& options() { return *game->GetOptions(); }

    FakeWindow window;
    Ptr<BraskTest::TestGame> game;
};

TEST_F(WindowMode, AnUnconfirmedChangeIsUndoneWhenTheTrialEnds) {
    game->RequestWindowMode(false, 1280, 720, 15);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"windowed", "resize 1280x720", "center"}));
    window.calls.clear();
    // Fourteen updates of 1000 ms use 14 of the trial's 15 seconds, so nothing may happen yet; the
    // fifteenth ends it.
    for (int i = 0; i < 14; ++i)
        game->update(1000);
    EXPECT_TRUE(window.calls.empty());
    game->update(1000);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"fullscreen"}));
    EXPECT_TRUE(options().GetBool("fullscreen", false));
    EXPECT_FALSE(options().HasItem("w_wide"));
}

TEST_F(WindowMode, AConfirmedChangeIsStored) {
    game->RequestWindowMode(false, 1280, 720, 15);
    game->FinishWindowModeCountdown(true);
    EXPECT_FALSE(options().GetBool("fullscreen", true));
    EXPECT_EQ(options().GetInt("w_wide", 0), 1280);
    EXPECT_EQ(options().GetInt("w_height", 0), 720);
    EXPECT_FALSE(game->windowModeChanged);
    window.calls.clear();
    for (int i = 0; i < 20; ++i)
        game->update(1000);
    EXPECT_TRUE(window.calls.empty()); // nothing left to undo
}

TEST_F(WindowMode, ScreenChangesDuringATrialDoNotSave) {
    game->init();
    game->RequestWindowMode(false, 1024, 768, 10);
    // The fake is windowed at 1024x768 here, yet the stored option must go on saying fullscreen.
    game->OnScreenChanged(*game->GetVirtualScreen());
    EXPECT_TRUE(options().GetBool("fullscreen", false));
    game->FinishWindowModeCountdown(false);
    window.fullscreen = false;
    window.width = 800;
    window.height = 600;
    game->OnScreenChanged(*game->GetVirtualScreen()); // no trial: saved
    EXPECT_FALSE(options().GetBool("fullscreen", true));
    EXPECT_EQ(options().GetInt("w_wide", 0), 800);
}

TEST_F(WindowMode, DeferredWindowIsMadeFromTheOptions) {
    window.deferred = true;
    options().SetBool("fullscreen", false);
    options().SetInt("w_wide", 800);
    options().SetInt("w_height", 600);
    options().SetInt("display_index", 1);
    EXPECT_TRUE(game->InitWindowWhenDeferred());
    ASSERT_FALSE(window.calls.empty());
    // Only the first call is compared, so others may follow the creation.
    EXPECT_EQ(window.calls[0], "create 800x600 windowed @1");
    EXPECT_FALSE(window.fullscreen);

    window.deferred = false;
    window.calls.clear();
    EXPECT_TRUE(game->InitWindowWhenDeferred());
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(WindowMode, FailedDeferredWindowStopsTheApplication) {
    window.deferred = true;
    window.createOk = false;
    EXPECT_FALSE(game->InitWindowWhenDeferred());

    Ptr<BaseApp> app(new BaseApp());
    Ptr<BraskTest::TestGame> other(new BraskTest::TestGame());
    // The platform is set for BaseGame as a whole, so this second game meets the failing window
    // too: run returns before an update or Release reaches it.
    app->run(other.get());
    EXPECT_TRUE(other->updates.empty());
    EXPECT_EQ(other->releases, 0);
}

} // namespace
