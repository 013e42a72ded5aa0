// A game is the same game however it is played back: the same seed plays
// the same statistics and event logs to the byte (the recorded ones), a
// game saved in mid-play and loaded back is in the very position the
// uninterrupted game was in and ends the same way, and a finished game's
// event log replayed alone reaches the same cultures and final order.
#include "GameStateRecord.h"
#include "RecordedGames.h"
#include "WholeGameWorld.h"

#include <map>

namespace {

using VURN::GameSession;
using VURN::HeadlessMatch;
using WholeGameTest::Account;
using WholeGameTest::Capture;
using WholeGameTest::Difference;
using WholeGameTest::GameState;
using WholeGameTest::LinesWithCode;

class Reproduction : public WholeGameTest::WholeGameWorld {};

TEST_F(Reproduction, TheSameSeedPlaysByteIdenticalStatistics) {
    const HeadlessMatch::Result first = HeadlessMatch(Game(2, 0, 4711)).Play();
    ASSERT_TRUE(first.IsClean()) << Account(first);
    const HeadlessMatch::Result second = HeadlessMatch(Game(2, 0, 4711)).Play();
    ASSERT_TRUE(second.IsClean()) << Account(second);

    ASSERT_FALSE(first.statsLog.empty());
    EXPECT_EQ(first.eventsApplied, second.eventsApplied);
    EXPECT_TRUE(first.statsLog == second.statsLog)
        << WholeGameTest::FirstDifferentLine(first.statsLog, second.statsLog);
    EXPECT_TRUE(WholeGameTest::WithoutWallClock(first.eventLog) == WholeGameTest::WithoutWallClock(second.eventLog));
    EXPECT_EQ(WholeGameTest::DifferenceFromRecord("SameSeed", first), "");
}

TEST_F(Reproduction, AGameSavedAfterEvent170AndLoadedBackIsInTheSamePositionAndEndsTheSame) {
    constexpr int kSaveAt = 170;
    // The records around the save: more than one event can arrive in the
    // frame that crosses it.
    auto recordAround = [](std::map<int, GameState>& records) {
        return [&records](GameSession& session, int event) {
            if (event >= kSaveAt && event < kSaveAt + 8) {
                records[event] = Capture(session);
                // A loaded game holds its whole log before replaying it, and a
                // played one may hold an event not yet applied: count applied ones.
                records[event].events = event;
            }
        };
    };
    HeadlessMatch::Options plain = Game(3, 0, 2718, true);
    std::map<int, GameState> plainRecords;
    GameState plainEnd;
    plain.onEventApplied = recordAround(plainRecords);
    plain.onFinished = [&plainEnd](GameSession& session) { plainEnd = Capture(session); };
    const HeadlessMatch::Result uninterrupted = HeadlessMatch(plain).Play();
    ASSERT_TRUE(uninterrupted.IsClean()) << Account(uninterrupted);
    ASSERT_GT(uninterrupted.eventsApplied, kSaveAt + 8);

    HeadlessMatch::Options saving = plain;
    saving.saveAtEvent = kSaveAt;
    // Replayed events are numbered from the start of the log again, so the
    // record of the save's event is the reloaded game's own.
    std::map<int, GameState> reloadedRecords;
    GameState reloadedEnd;
    saving.onEventApplied = recordAround(reloadedRecords);
    saving.onFinished = [&reloadedEnd](GameSession& session) { reloadedEnd = Capture(session); };
    const HeadlessMatch::Result reloaded = HeadlessMatch(saving).Play();
    ASSERT_TRUE(reloaded.IsClean()) << Account(reloaded);
    ASSERT_GE(reloaded.reloadedAfterEvent, kSaveAt);
    ASSERT_LT(reloaded.reloadedAfterEvent, kSaveAt + 8);

    const int saved = reloaded.reloadedAfterEvent;
    ASSERT_TRUE(plainRecords.count(saved) && reloadedRecords.count(saved));
    EXPECT_EQ(Difference(plainRecords[saved], reloadedRecords[saved]), "") << "after event " << saved;
    for (const char* part : {"images", "card row", "decks", "event board", "tactics", "statistics"})
        EXPECT_FALSE(plainRecords[saved].Text(part).empty()) << part;

    EXPECT_EQ(Difference(plainEnd, reloadedEnd), "") << "at the end";
    EXPECT_EQ(reloaded.eventsApplied, uninterrupted.eventsApplied);
    EXPECT_EQ(reloaded.rounds, uninterrupted.rounds);
    ASSERT_EQ(reloaded.seats.size(), uninterrupted.seats.size());
    for (size_t i = 0; i < reloaded.seats.size(); ++i) {
        EXPECT_EQ(reloaded.seats[i].culture, uninterrupted.seats[i].culture) << "seat " << i;
        EXPECT_EQ(reloaded.seats[i].place, uninterrupted.seats[i].place) << "seat " << i;
    }
}

TEST_F(Reproduction, AFinishedGamesEventLogReplaysToTheSameCulturesAndFinalOrder) {
    const HeadlessMatch::Options options = Game(2, 1, 1618);
    const HeadlessMatch::Result played = HeadlessMatch(options).Play();
    ASSERT_TRUE(played.IsClean()) << Account(played);
    ASSERT_FALSE(played.saveName.empty());

    const HeadlessMatch::Result replayed = HeadlessMatch(options).Replay({played.saveName});
    ASSERT_TRUE(replayed.IsClean()) << Account(replayed);
    // The log is replayed, nothing is added to it.
    EXPECT_EQ(replayed.eventsApplied, played.eventsApplied);
    ASSERT_EQ(replayed.seats.size(), played.seats.size());
    for (size_t i = 0; i < played.seats.size(); ++i)
        EXPECT_EQ(replayed.seats[i].culture, played.seats[i].culture) << "seat " << i;
    const std::vector<std::string> order = LinesWithCode(played.statsLog, "EOG_ORDER");
    EXPECT_EQ(order.size(), played.seats.size());
    EXPECT_EQ(LinesWithCode(replayed.statsLog, "EOG_ORDER"), order);
}

} // namespace
