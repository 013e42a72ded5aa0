// The paced main loop against a fake clock: waits, elapsed times, pause and
// resume accounting, frame-rate requests and the end of the loop.
#include "BraskBaseApp.h"
#include "TestGame.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Brask;

namespace {

constexpr int64_t kMs = 1000000;

struct FakePlatform {
    int64_t ns = 1000 * kMs;
    std::vector<int> waits;  // yields that waited (positive)
    int pumps = 0;           // yields of 0
    int sleeps = 0;          // precise sleeps
    int swaps = 0;
    int64_t waitOvershoot = 0; // what a real wait adds to the time asked for
    bool yieldReturnsAtOnce = false;
    bool quit = false;
};
FakePlatform* g_Fake = nullptr;

void installFake(FakePlatform& fake) {
    g_Fake = &fake;
    AppPlatform p;
    p.checkQuit = [] { return g_Fake->quit; };
    p.getNs = [] { return g_Fake->ns; };
    p.yield = [](int ms) {
        if (ms > 0) {
            g_Fake->waits.push_back(ms);
            if (!g_Fake->yieldReturnsAtOnce)
                g_Fake->ns += ms * kMs + g_Fake->waitOvershoot;
        } else {
            ++g_Fake->pumps;
            g_Fake->ns += kMs; // the event pump costs a millisecond
        }
    };
    p.sleepUntilNs = [](int64_t ns) {
        ++g_Fake->sleeps;
        if (ns > g_Fake->ns)
            g_Fake->ns = ns + g_Fake->waitOvershoot;
    };
    p.updateInput = [] {};
    p.swapBuffers = [] { ++g_Fake->swaps; };
    BaseApp::SetPlatform(p);
}

class LoopGame : public BraskTest::TestGame {
public:
    bool update(float ms) override {
        bool result = TestGame::update(ms);
        g_Fake->ns += frameCost * kMs;
        if (onFrame)
            onFrame((int)updates.size());
        if ((int)updates.size() >= framesToRun)
            quitRequested = true;
        return result;
    }
    int framesToRun = 5;
    int64_t frameCost = 4; // milliseconds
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

TEST_F(AppLoop, HoldsTheConfiguredRateOnAverageWithoutSpinning) {
    // Real waits end a little late (timer slack, the event pump); the loop
    // must not lose that time on every frame.
    const int64_t overshoots[] = {0, kMs / 20, kMs * 3 / 10, kMs * 9 / 10};
    for (int64_t overshoot : overshoots) {
        FakePlatform paced;
        paced.waitOvershoot = overshoot;
        installFake(paced);
        Ptr<BaseApp> app(new BaseApp());
        Ptr<LoopGame> game(new LoopGame());
        game->framesToRun = 600;
        app->run(game.get());
        ASSERT_EQ(game->updates.size(), 600u);
        EXPECT_NEAR(app->GetAverageFrameRate(), 60.0, 0.01) << "overshoot " << overshoot << " ns";
        EXPECT_EQ(paced.pumps, 600) << "one event pump per frame, no yield(0) spinning";
        EXPECT_LE(paced.waits.size() + (size_t)paced.sleeps, 2u * 600u + 2u) << "at most two waits per frame";
    }
}

TEST_F(AppLoop, TheAverageRateLeavesOutTheFirstFramesStartUpWork) {
    Ptr<BaseApp> app(new BaseApp());
    Ptr<LoopGame> game(new LoopGame());
    game->framesToRun = 120;
    game->onFrame = [&](int frame) {
        if (frame == 1)
            g_Fake->ns += 400 * kMs; // the first draw compiles its shaders
    };
    app->run(game.get());
    EXPECT_NEAR(app->GetAverageFrameRate(), 60.0, 0.01);
}

TEST_F(AppLoop, AYieldThatDoesNotWaitIsFollowedByASleep) {
    // Soon after a full yield the platform's yield only ticks its timers and
    // returns at once; the loop then sleeps the rest of the frame.
    fake.yieldReturnsAtOnce = true;
    Ptr<BaseApp> app(new BaseApp());
    Ptr<LoopGame> game(new LoopGame());
    game->framesToRun = 10;
    app->run(game.get());
    ASSERT_EQ(game->updates.size(), 10u);
    EXPECT_EQ(fake.waits.size(), 10u);
    EXPECT_EQ(fake.sleeps, 10);
    EXPECT_NEAR(app->GetAverageFrameRate(), 60.0, 0.01);
}

struct HoldUpCase {
    const char* name;
    int64_t holdUp;        // added to the third frame
    bool madeUp;           // the next frames come early until back on schedule
};

TEST_F(AppLoop, ShortHoldUpsAreMadeUpLongOnesRestartTheSchedule) {
    const float frameTime = 1000.0f / 60.0f;
    const HoldUpCase cases[] = {
        {"a frame late by half a frame", 20 * kMs, true},
        {"a busy machine holds two frames up", 35 * kMs, true},
        {"a slow frame of a fifth of a second", 200 * kMs, true},
        {"a load of half a second", 500 * kMs, false},
    };
    for (const HoldUpCase& c : cases) {
        FakePlatform held;
        installFake(held);
        Ptr<BaseApp> app(new BaseApp());
        Ptr<LoopGame> game(new LoopGame());
        game->framesToRun = 40;
        game->onFrame = [&](int frame) {
            if (frame == 3)
                g_Fake->ns += c.holdUp;
        };
        app->run(game.get());
        ASSERT_EQ(game->updates.size(), 40u) << c.name;
        EXPECT_GT(game->updates[3], (float)c.holdUp / kMs) << c.name << ": the next frame sees the time it took";
        if (c.madeUp) {
            EXPECT_LT(game->updates[4], frameTime - 0.01f) << c.name << ": the frame after that comes early";
            EXPECT_NEAR(app->GetAverageFrameRate(), 60.0, 0.01) << c.name;
        } else {
            EXPECT_NEAR(game->updates[4], frameTime, 0.01f) << c.name << ": no rush of frames after a long hold-up";
            EXPECT_LT(app->GetAverageFrameRate(), 55.0) << c.name;
        }
        EXPECT_NEAR(game->updates.back(), frameTime, 0.01f) << c.name << ": back on a steady rate";
    }
}

TEST_F(AppLoop, ResumeHandsTheLostTimeToOnResumeUpdate) {
    Ptr<BaseApp> app(new BaseApp());
    Ptr<LoopGame> game(new LoopGame());
    game->framesToRun = 4;
    game->onFrame = [&](int frame) {
        if (frame == 2) {
            app->OnPauseMethod();
            app->OnPauseMethod(); // a second pause is ignored
            g_Fake->ns += 10000 * kMs;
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
