// The paced main loop against a fake clock: waits, elapsed times, pause and
// resume accounting, frame-rate requests and the end of the loop.
#include "BraskBaseApp.h"
#include "TestGame.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Brask;

namespace {

struct FakePlatform {
    uint64_t ms = 1000;
    std::vector<int> waits;  // yields that waited (positive)
    int pumps = 0;           // yields of 0
    int swaps = 0;
    bool quit = false;
};
FakePlatform* g_Fake = nullptr;

void installFake(FakePlatform& fake) {
    g_Fake = &fake;
    AppPlatform p;
    p.checkQuit = [] { return g_Fake->quit; };
    p.getMs = [] { return g_Fake->ms; };
    p.getNs = [] { return (int64_t)g_Fake->ms * 1000000; };
    p.yield = [](int ms) {
        if (ms > 0) {
            g_Fake->waits.push_back(ms);
            g_Fake->ms += (uint64_t)ms;
        } else {
            ++g_Fake->pumps;
            g_Fake->ms += 1; // the event pump costs a millisecond
        }
    };
    p.updateInput = [] {};
    p.swapBuffers = [] { ++g_Fake->swaps; };
    BaseApp::SetPlatform(p);
}

class LoopGame : public BraskTest::TestGame {
public:
    bool update(float ms) override {
        bool result = TestGame::update(ms);
        g_Fake->ms += frameCost;
        if (onFrame)
            onFrame((int)updates.size());
        if ((int)updates.size() >= framesToRun)
            quitRequested = true;
        return result;
    }
    int framesToRun = 5;
    uint64_t frameCost = 4;
    std::function<void(int)> onFrame;
};

class AppLoop : public ::testing::Test {
protected:
    void SetUp() override { installFake(fake); }
    void TearDown() override { BaseApp::SetPlatform(BaseApp::GetRealPlatform()); }

    FakePlatform fake;
};

TEST_F(AppLoop, WaitsTheRestOfTheFrameBeforeTheNextOne) {
    Ptr<BaseApp> app(new BaseApp());
    Ptr<LoopGame> game(new LoopGame());
    game->framesToRun = 3;
    app->run(game.get());

    // Frames cost 1 ms of pumping and 4 ms of update: the next pass comes
    // 5 ms after the frame's start and waits 16.67 - 5 = 11 ms, truncated.
    ASSERT_GE(fake.waits.size(), 3u);
    EXPECT_EQ(fake.waits[1], 11);
    EXPECT_EQ(game->updates.size(), 3u);
    // Every frame after the first advances by the real time since the last.
    for (size_t i = 1; i < game->updates.size(); ++i)
        EXPECT_GE(game->updates[i], 1000.0f / 60.0f);
    EXPECT_EQ(fake.swaps, 3);
    EXPECT_EQ(game->releases, 1);
    EXPECT_TRUE(BaseApp::shuttingDown);
}

TEST_F(AppLoop, ResumeHandsTheLostTimeToOnResumeUpdate) {
    Ptr<BaseApp> app(new BaseApp());
    Ptr<LoopGame> game(new LoopGame());
    game->framesToRun = 4;
    game->onFrame = [&](int frame) {
        if (frame == 2) {
            app->OnPauseMethod();
            app->OnPauseMethod(); // a second pause is ignored
            g_Fake->ms += 10000;
            app->OnResumeMethod();
        }
    };
    app->run(game.get());

    const float frameTime = 1000.0f / 60.0f;
    ASSERT_EQ(game->resumeUpdates.size(), 1u);
    EXPECT_NEAR(game->resumeUpdates[0], 10000.0f + 5.0f - frameTime, 2.0f);
    ASSERT_EQ(game->updates.size(), 4u);
    EXPECT_FLOAT_EQ(game->updates[2], frameTime);
    EXPECT_FALSE(app->IsPaused());
}

TEST_F(AppLoop, FrameRateRequestsSetTemporaryAndReset) {
    Ptr<BaseApp> app(new BaseApp());
    Ptr<LoopGame> game(new LoopGame());
    std::vector<std::pair<uint32_t, uint32_t>> seen; // (rate, default) after each frame's requests
    game->framesToRun = 4;
    game->onFrame = [&](int frame) {
        seen.emplace_back(app->GetFrameRate(), app->GetDefaultFrameRate());
        if (frame == 1) {
            game->requestedFrameRate = 30;
            game->frameRateSetRequested = true;
        } else if (frame == 2) {
            game->requestedFrameRate = 20;
            game->frameRateTemporaryRequested = true;
        } else if (frame == 3) {
            game->frameRateResetRequested = true;
        }
    };
    app->run(game.get());
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], std::make_pair(30u, 30u));
    EXPECT_EQ(seen[2], std::make_pair(20u, 30u));
    EXPECT_EQ(seen[3], std::make_pair(30u, 30u));
    EXPECT_EQ(app->GetFrameRate(), 30u);
    EXPECT_EQ(game->requestedFrameRate, 30u);
}

TEST_F(AppLoop, UpdateReturningFalseEndsWithoutDrawingThatFrame) {
    Ptr<BaseApp> app(new BaseApp());
    Ptr<LoopGame> game(new LoopGame());
    game->framesToRun = 100;
    game->updatesLeft = 2; // the third update answers false
    app->run(game.get());
    EXPECT_EQ(game->updates.size(), 3u);
    EXPECT_EQ(game->draws, 2);
    EXPECT_EQ(fake.swaps, 2);
    EXPECT_EQ(game->releases, 1);
}

TEST_F(AppLoop, QuitRequestStopsBeforeAnyFrame) {
    fake.quit = true;
    Ptr<BaseApp> app(new BaseApp());
    Ptr<LoopGame> game(new LoopGame());
    app->run(game.get());
    EXPECT_TRUE(game->updates.empty());
    EXPECT_EQ(game->releases, 1);
}

} // namespace
