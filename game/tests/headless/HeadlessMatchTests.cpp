// The headless runner's own guards: refused options, a save that is not
// there, and a game in which no event comes, which must stop with a clear
// error instead of running on, on the frame a game stepped frame by frame
// would stop.
#include "VURNGameSession.h"
#include "WholeGameWorld.h"

#include <string>

using VURN::HeadlessMatch;

namespace {

// Temporary drives and the shipped catalogue installed, as the runner finds
// them when the program has loaded its cards.
using HeadlessMatchTest = WholeGameTest::WholeGameWorld;

TEST_F(HeadlessMatchTest, RefusesOptionsOutsideTheirRanges) {
    struct Case {
        int players;
        int level;
        const char* savePath;
        const char* error;
    } cases[] = {
        {1, 0, "ram://headless/", "2 to 4"},
        {5, 0, "ram://headless/", "2 to 4"},
        {2, -1, "ram://headless/", "level"},
        {2, 4, "ram://headless/", "level"},
        {2, 0, "ram://headless", "'/'"},
    };
    for (const Case& c : cases) {
        HeadlessMatch::Options options;
        options.players = c.players;
        options.level = c.level;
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

} // namespace
