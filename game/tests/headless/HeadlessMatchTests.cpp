// The headless runner's own guards: refused options, a save that is not
// there, and a game in which no event comes, which must stop with a clear
// error instead of running on, on the frame a game stepped frame by frame
// would stop. Quiet frames pass as one update, yet a timer fires on the
// frame it would have.
#include "BraskTimer.h"
#include "VURNAI.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "WholeGameWorld.h"

#include <memory>
#include <string>
#include <vector>

using VURN::HeadlessMatch;

namespace {

// Temporary drives and the shipped catalogue installed, as the runner finds
// them when the program has loaded its cards.
using HeadlessMatchTest = WholeGameTest::WholeGameWorld;

TEST_F(HeadlessMatchTest, RefusesOptionsOutsideTheirRanges) {
    struct Case {
        int players;
        int level;
        std::vector<int> seatLevels;
        const char* savePath;
        const char* error;
    } cases[] = {
        {1, 0, {}, "ram://headless/", "2 to 4"},
        {5, 0, {}, "ram://headless/", "2 to 4"},
        {2, -1, {}, "ram://headless/", "level"},
        {2, 4, {}, "ram://headless/", "level"},
        {2, 0, {3, 4}, "ram://headless/", "level is 0 to 3"},
        {3, 0, {3, 1}, "ram://headless/", "one level per seat"},
        {2, 0, {}, "ram://headless", "'/'"},
    };
    for (const Case& c : cases) {
        HeadlessMatch::Options options;
        options.players = c.players;
        options.level = c.level;
        options.seatLevels = c.seatLevels;
        options.savePath = c.savePath;
        const HeadlessMatch::Result result = HeadlessMatch(options).Play();
        EXPECT_EQ(result.outcome, HeadlessMatch::Outcome::Failed) << c.players << " " << c.level;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_TRUE(result.seats.empty());
        EXPECT_FALSE(result.IsClean());
    }
}

TEST_F(HeadlessMatchTest, AMissingSaveFailsWithoutAGame) {
    HeadlessMatch::Options options;
    bool finishedCalled = false;
    options.onFinished = [&](VURN::GameSession&) { finishedCalled = true; };
    const HeadlessMatch::Result result = HeadlessMatch(options).Replay({"no_such_game"});
    EXPECT_EQ(result.outcome, HeadlessMatch::Outcome::Failed);
    EXPECT_NE(result.error.find("no_such_game"), std::string::npos) << result.error;
    EXPECT_FALSE(finishedCalled);
    EXPECT_EQ(VURN::DataLoader::GetInstance(), loader.get()) << "the caller's catalogue stays installed";
}

// The set-up of the table alone takes longer than the guard allows here, so
// no computer seat gets to send its first event: the run stops, names where
// it stood, and still reports the game as it was.
TEST_F(HeadlessMatchTest, AGameWithoutEventsStopsAsStalled) {
    HeadlessMatch::Options options;
    options.players = 3;
    options.seed = 11;
    options.stallMinutes = 0.01f;
    int finishedWithSeats = -1;
    int eventsSeen = 0;
    options.onEventApplied = [&](VURN::GameSession&, int) { ++eventsSeen; };
    options.onFinished = [&](VURN::GameSession& session) { finishedWithSeats = session.GetPlayersCount(); };
    const HeadlessMatch::Result result = HeadlessMatch(options).Play();
    EXPECT_EQ(result.outcome, HeadlessMatch::Outcome::Stalled);
    EXPECT_NE(result.error.find("no event was applied"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("state "), std::string::npos) << result.error;
    EXPECT_EQ(result.eventsApplied, 0);
    EXPECT_EQ(eventsSeen, 0);
    EXPECT_EQ(result.seed, 11);
    EXPECT_LT(result.gameSeconds, 2.0);
    // 0.01 minutes are 600 ms: the stop comes on the first whole frame past
    // them, however many quiet frames passed as one update before.
    EXPECT_DOUBLE_EQ(result.gameSeconds, 0.608);
    EXPECT_EQ(finishedWithSeats, 3);
    ASSERT_EQ(result.seats.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(result.seats[(size_t)i].seat, i);
        EXPECT_EQ(result.seats[(size_t)i].place, 0) << "no places before the end of the game";
    }
    EXPECT_FALSE(result.IsClean());
}

// Each seat plays at its own level when the run names one per seat; level
// 3, the training opponent, searches as the weakest.
TEST_F(HeadlessMatchTest, EachSeatPlaysAtItsOwnLevel) {
    HeadlessMatch::Options options;
    options.players = 3;
    options.level = 0;
    options.seatLevels = {3, 1, 2};
    options.stallMinutes = 0.01f;
    std::vector<int> levels, difficulties;
    options.onFinished = [&](VURN::GameSession& session) {
        for (int i = 0; i < session.GetPlayersCount(); ++i) {
            VURN::Player* seat = session.GetVURNPlayer(i);
            levels.push_back(seat->GetAILevel());
            difficulties.push_back(seat->GetAI() ? seat->GetAI()->GetDifficulty() : -1);
        }
    };
    HeadlessMatch(options).Play();
    EXPECT_EQ(levels, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(difficulties, (std::vector<int>{0, 1, 2}));
}

// A one-second call set after an early event fires exactly when frames of
// 16 ms would have fired it (the 63rd, 1,008 ms in), although the game
// passes stretches of quiet frames as one update: a clock timer started
// beside it has counted exactly that much when it fires.
TEST_F(HeadlessMatchTest, ATimerFiresOnTheFrameItWouldHaveWhileQuietFramesPassAsOne) {
    HeadlessMatch::Options options;
    options.players = 2;
    options.seed = 5;
    options.agesToPlay = 1;
    std::unique_ptr<Brask::Timer> call, clock;
    int fired = 0;
    float clockAtFiring = -1;
    options.onEventApplied = [&](VURN::GameSession&, int eventNumber) {
        if (eventNumber != 20 || call)
            return;
        // The clock first: timers due in one update fire in creation
        // order, so the clock has counted the firing update too.
        clock = std::make_unique<Brask::Timer>();
        clock->duration = 1e9f;
        clock->running = true;
        call = std::make_unique<Brask::Timer>();
        call->duration = 1000;
        call->running = true;
        call->function = [&] {
            ++fired;
            clockAtFiring = clock->elapsed;
        };
    };
    const HeadlessMatch::Result result = HeadlessMatch(options).Play();
    ASSERT_EQ(result.outcome, HeadlessMatch::Outcome::Finished) << WholeGameTest::Account(result);
    ASSERT_TRUE(call) << "event 20 was applied";
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(clockAtFiring, 1008.0f);
    EXPECT_GT(result.mergedFrames, 0) << "quiet frames passed as one update";
    EXPECT_LT(result.updates, int(result.gameSeconds * 1000 / HeadlessMatch::kFrameMs));
}

} // namespace
