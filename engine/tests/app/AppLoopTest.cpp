// The paced main loop against a fake clock: waits, elapsed times, pause and
// resume accounting, frame-rate requests and the end of the loop.
#include "BraskBaseApp.h"
#include "TestGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Brask;

namespace {

constexpr int64_t kMs = 1000000;

struct FakePlatform {
    int64_t ns = 1000 * kMs;
    std::vector<int> waits;  // yields that waited (positive)
    int pumps = 0;           // yields of 0
    int swaps = 0;
    int64_t waitOvershoot = 0; // what a real wait adds to the time asked for
    bool waitsHalf = false;    // a wait ends after half the time asked for
    bool quit = false;
};
FakePlatform* g_Fake = nullptr;

void installFake(FakePlatform& fake) {
    g_Fake = &fake;
    AppPlatform p;
    p.checkQuit = [] { return g_Fake->quit; };
    p.getMs = [] { return (uint64_t)(g_Fake->ns / kMs); };
    p.getNs = [] { return g_Fake->ns; };
    p.yield = [](int ms) {
        if (ms > 0) {
            g_Fake->waits.push_back(ms);
            g_Fake->ns += (g_Fake->waitsHalf ? ms * kMs / 2 : ms * kMs) + g_Fake->waitOvershoot;
        } else {
            ++g_Fake->pumps;
            g_Fake->ns += kMs; // the event pump costs a millisecond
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

// The loop paces on the millisecond clock: a frame runs once a whole frame
// time has passed since the last one started, so at 60 frames a second
// frames come 17 ms apart; a wait that ends late delays the frame, and the
// loop never runs one early to catch up.
TEST_F(AppLoop, EachFrameWaitsAWholeFrameTimeAfterTheLastOnesStart) {
    const float frameTime = 1000.0f / 60.0f;
    const int64_t overshoots[] = {0, kMs / 20, kMs * 3 / 10, kMs * 9 / 10};
    for (int64_t overshoot : overshoots) {
        SCOPED_TRACE(testing::Message() << "overshoot " << overshoot << " ns");
        FakePlatform paced;
        paced.waitOvershoot = overshoot;
        installFake(paced);
        Ptr<BaseApp> app(new BaseApp());
        Ptr<LoopGame> game(new LoopGame());
        game->framesToRun = 60;
        app->run(game.get());
        ASSERT_EQ(game->updates.size(), 60u);
        for (size_t i = 1; i < game->updates.size(); ++i) {
            const float elapsed = game->updates[i];
            EXPECT_EQ(elapsed, std::floor(elapsed)) << "frame " << i << ": whole milliseconds";
            EXPECT_GE(elapsed, frameTime) << "frame " << i;
            EXPECT_LE(elapsed, 18.0f) << "frame " << i;
        }
        if (overshoot == 0) {
            EXPECT_EQ(game->updates.back(), 17.0f);
            EXPECT_NEAR(app->GetAverageFrameRate(), 1000.0 / 17.0, 0.01);
        }
        EXPECT_LT(app->GetAverageFrameRate(), 60.0);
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
    EXPECT_NEAR(app->GetAverageFrameRate(), 1000.0 / 17.0, 0.01);
}

TEST_F(AppLoop, AWaitThatEndsEarlyIsFollowedByAnotherForTheRest) {
    fake.waitsHalf = true;
    Ptr<BaseApp> app(new BaseApp());
    Ptr<LoopGame> game(new LoopGame());
    game->framesToRun = 3;
    size_t waitsBefore = 0;
    game->onFrame = [&](int frame) {
        if (frame == 2)
            waitsBefore = fake.waits.size();
    };
    app->run(game.get());
    ASSERT_EQ(game->updates.size(), 3u);
    EXPECT_EQ(game->updates[1], 17.0f);
    EXPECT_EQ(game->updates[2], 17.0f);
    // After a frame (1 ms pump, 4 ms update) each wait asks for what is left
    // of the frame time in whole milliseconds; the last fraction is a pump.
    const std::vector<int> waited(fake.waits.begin() + (long)waitsBefore, fake.waits.end());
    EXPECT_EQ(waited, (std::vector<int>{11, 6, 3, 1, 1}));
}

// A frame that took long is handed its whole time by the next frame, which
// runs at once; the frames after it come at the usual distance again.
TEST_F(AppLoop, AHeldUpFrameDelaysTheNextOnesAndIsNotMadeUp) {
    const int64_t holdUps[] = {20 * kMs, 35 * kMs, 200 * kMs, 500 * kMs};
    for (int64_t holdUp : holdUps) {
        SCOPED_TRACE(testing::Message() << "hold-up " << holdUp / kMs << " ms");
        FakePlatform held;
        installFake(held);
        Ptr<BaseApp> app(new BaseApp());
        Ptr<LoopGame> game(new LoopGame());
        game->framesToRun = 40;
        game->onFrame = [&](int frame) {
            if (frame == 3)
                g_Fake->ns += holdUp;
        };
        app->run(game.get());
        ASSERT_EQ(game->updates.size(), 40u);
        // The held-up frame's own pump and update cost 5 ms besides.
        EXPECT_EQ(game->updates[3], (float)(holdUp / kMs + 5));
        for (size_t i = 4; i < game->updates.size(); ++i)
            EXPECT_EQ(game->updates[i], 17.0f) << "frame " << i;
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
