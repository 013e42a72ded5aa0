// Computer opponents play whole games without a screen, from the first
// deal to the final scoring: games of two, three and four seats at the
// easiest level and two-seat games at every level, with both colonisation
// auctions among them. No rules check may fail, every seat's rules image
// must match its board after every event, the end must rank the seats by
// their culture, and each game's event and statistics logs must be the
// recorded ones to the byte.
#include "RecordedGames.h"
#include "WholeGameWorld.h"

#include <algorithm>

namespace {

using WholeGameTest::Account;
using WholeGameTest::LinesWithCode;
using VURN::HeadlessMatch;

struct GameCase {
    const char* name;
    int players;
    int level;
    int32_t seed;
    bool singleRound;
};

const GameCase kGames[] = {
    {"TwoSeatsLevel0", 2, 0, 101, false},  {"ThreeSeatsLevel0", 3, 0, 102, true},
    {"FourSeatsLevel0", 4, 0, 103, false}, {"TwoSeatsLevel1", 2, 1, 104, true},
    {"TwoSeatsLevel2", 2, 2, 105, false},  {"TwoSeatsLevel3", 2, 3, 106, true},
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.name; }

class WholeGames : public WholeGameTest::WholeGameWorld, public ::testing::WithParamInterface<GameCase> {};

TEST_P(WholeGames, ReachTheEndWithEveryCheckSilentAndRankByCulture) {
    const GameCase& c = GetParam();
    const HeadlessMatch::Result result =
        HeadlessMatch(Game(c.players, c.level, c.seed, c.singleRound)).Play();
    ASSERT_EQ(result.outcome, HeadlessMatch::Outcome::Finished) << Account(result);
    EXPECT_TRUE(result.IsClean()) << Account(result);
    EXPECT_GE(result.rounds, 2);
    EXPECT_EQ(WholeGameTest::DifferenceFromRecord(c.name, result), "");

    // One final place per seat, 1 to the number of seats; more culture
    // never ranks below less.
    ASSERT_EQ((int)result.seats.size(), c.players);
    EXPECT_EQ((int)LinesWithCode(result.statsLog, "EOG_ORDER").size(), c.players) << result.statsLog;
    for (const HeadlessMatch::SeatResult& a : result.seats) {
        EXPECT_GE(a.place, 1) << "seat " << a.seat;
        EXPECT_LE(a.place, c.players) << "seat " << a.seat;
        for (const HeadlessMatch::SeatResult& b : result.seats) {
            if (a.culture > b.culture) {
                EXPECT_LT(a.place, b.place) << "seat " << a.seat << " with " << a.culture << " culture, seat " << b.seat
                                            << " with " << b.culture;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WholeGames, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

} // namespace
