// Comparing and ranking seats: the greater measure wins, and equal measures
// go to the seat met first in turn order from the turn player.
#include "VURNGameScene.h"
#include "VURNGameStats.h"
#include "VURNRulesTestWorld.h"

#include <string>
#include <vector>

using VURN::GameSession;
using VURN::Player;
using VURN::PlayerImage;
using VURNTest::RulesWorld;

namespace {

// A game of `seats` seats whose images hold the given strengths; seat `turn` is on turn.
class Table : public RulesWorld {
public:
    // The list's length sets the number of seats, and the image of seat i gets strengths[i]. A
    // negative turn skips SetTurnPlayer, which the test without a turn player relies on.
    Table(std::vector<int> strengths, int turn) : RulesWorld(300, nullptr, (int)strengths.size()) {
        for (size_t i = 0; i < strengths.size(); ++i)
            Image((int)i).strengthRating = strengths[i];
        if (turn >= 0)
            session->SetTurnPlayer(Seat(turn));
    }
    // Seat numbers, to compare lists with a readable difference.
    std::vector<int> Numbers(const std::vector<Brask::Ptr<Player>>& list) const {
        // Seats are looked up in the fixture's own players list, whose order gives the numbers.
        // The session's list can be reordered, as by a resignation, so it would not serve here.
        std::vector<int> out;
        for (const Brask::Ptr<Player>& seat : list) {
            // A seat that is not found, or a null one, comes out as -1, so a stray entry shows up
            // in the comparison instead of vanishing. A repeated seat keeps its repeats.
            int number = -1;
            for (size_t i = 0; i < players.size(); ++i)
                if (players[i] == seat)
                    number = (int)i;
            out.push_back(number);
        }
        return out;
    }
    // Sorts into a fresh vector, so the result holds just what this call wrote. The flag says
    // whether the leader's event strength is added to the ranking.
    std::vector<int> Weak2Strong(bool bonus) const {
        std::vector<Brask::Ptr<Player>> sorted;
        session->GetPlayersSortedWeak2Strong(sorted, bonus);
        return Numbers(sorted);
    }
};

using Ints = std::vector<int>;

// With seat 1 on turn the order for ties is 1, 2, 3, 0, and each expected tie below follows from
// it.
TEST(Rankings, EqualMeasuresGoToTheSeatNearerAfterTheTurnPlayer) {
    // Seat 1 is on turn; seats 2 and 3 tie, and seat 0 ties with the turn player.
    Table table({4, 4, 7, 7}, 1);
    GameSession& s = *table.session;
    EXPECT_EQ(s.GetStrongerPlayer(table.Seat(2), table.Seat(3), false), table.Seat(2));
    EXPECT_EQ(s.GetStrongerPlayer(table.Seat(3), table.Seat(2), false), table.Seat(2)) << "argument order is no tie-break";
    EXPECT_EQ(s.GetStrongerPlayer(table.Seat(0), table.Seat(1), false), table.Seat(1)) << "the turn player wins ties";
    EXPECT_EQ(s.GetStrongerPlayer(table.Seat(0), table.Seat(2), false), table.Seat(2)) << "a greater value wins";
    // Strengths are 4, 4, 7, 7. The winner of a tie counts as the stronger and so stands later:
    // seat 1 after seat 0, then seat 2 after seat 3.
    EXPECT_EQ(table.Weak2Strong(false), (Ints{0, 1, 3, 2}));
    EXPECT_EQ(s.GetWhosBetterInTie(table.Seat(0), table.Seat(3)), table.Seat(3));

    // The same tie-break settles every measure.
    for (int i = 0; i < 4; ++i) {
        // Equal values on every seat leave the turn order as the sole thing that can decide.
        PlayerImage& image = table.Image(i);
        image.culturePoints = 10;
        image.scienceRating = 3;
        image.cultureRating = 2;
    }
    EXPECT_EQ(s.GetPlayerWithMoreCulture(table.Seat(0), table.Seat(1)), table.Seat(1));
    EXPECT_EQ(s.GetPlayerWithBiggerScienceRating(table.Seat(3), table.Seat(1)), table.Seat(1));
    // Seat 3 is two steps after the turn player and seat 0 is three, so seat 3 wins although its
    // number is higher.
    EXPECT_EQ(s.GetPlayerWithBiggerCultureRating(table.Seat(0), table.Seat(3)), table.Seat(3));
    std::vector<Brask::Ptr<Player>> culture, science, rating;
    s.GetPlayersSortedByCultureWorst2Best(culture);
    s.GetPlayersSortedByScienceRatingWorst2Best(science);
    s.GetPlayersSortedByCultureRatingWorst2Best(rating);
    // Worst to best with everything tied is the turn order 1, 2, 3, 0 read backwards.
    for (const auto& list : {culture, science, rating})
        EXPECT_EQ(table.Numbers(list), (Ints{0, 3, 2, 1})) << "all equal: farthest from the turn first";

    // One point more, 11 against 10, is enough to beat the turn player, so the tie-break has no
    // say once values differ.
    table.Image(0).culturePoints = 11;
    EXPECT_EQ(s.GetPlayerWithMoreCulture(table.Seat(1), table.Seat(0)), table.Seat(0));
    // A null opponent gives a null result, not a win for the seat that was passed.
    EXPECT_EQ(s.GetPlayerWithMoreCulture(table.Seat(1), nullptr), nullptr);
}

TEST(Rankings, WorstToBestListsAppendToWhatTheCallerHolds) {
    Table table({0, 0, 0}, 0);
    table.Image(0).culturePoints = 9;
    table.Image(1).culturePoints = 1;
    table.Image(2).culturePoints = 5;
    // The list starts with seat 1 already in it. Culture of 9, 1 and 5 sorts to seats 1, 2, 0, and
    // these go behind the old entry, so seat 1 appears twice. A caller wanting only the ranking
    // must pass an empty list.
    std::vector<Brask::Ptr<Player>> list{table.Seat(1)};
    table.session->GetPlayersSortedByCultureWorst2Best(list);
    EXPECT_EQ(table.Numbers(list), (Ints{1, 1, 2, 0}));
}

// The lists run outward from the extreme: weakest first in one, strongest first in the other. With
// two seats each list holds one seat, so nobody is both weak and strong; with three, the middle
// seat is in both.
TEST(Rankings, TwoWeakestAndTwoStrongestCountOneSeatInATwoPlayerGame) {
    struct Case {
        std::vector<int> strengths;
        Ints weakest, strongest;
        Ints isWeak, isStrong; // the seats for which the predicates hold, in seat order
    };
    // In the last row, strengths 6, 1, 9, 4 make seats 1 and 3 the weakest (1, then 4) and seats 2
    // and 0 the strongest (9, then 6). The predicates are gathered by seat number, hence {0, 2}
    // there against {2, 0} in the list.
    const Case cases[] = {
        {{3, 8}, {0}, {1}, {0}, {1}},
        {{3, 8, 5}, {0, 2}, {1, 2}, {0, 2}, {1, 2}},
        {{6, 1, 9, 4}, {1, 3}, {2, 0}, {1, 3}, {0, 2}},
    };
    for (const Case& c : cases) {
        // No row repeats a strength, so the choice of seat 0 as turn player does not affect the
        // results.
        Table table(c.strengths, 0);
        std::vector<Brask::Ptr<Player>> weakest, strongest;
        table.session->Get2WeakestPlayers(weakest, false);
        table.session->Get2StrongestPlayers(strongest);
        EXPECT_EQ(table.Numbers(weakest), c.weakest) << c.strengths.size();
        EXPECT_EQ(table.Numbers(strongest), c.strongest) << c.strengths.size();
        Ints isWeak, isStrong;
        for (int i = 0; i < (int)c.strengths.size(); ++i) {
            if (table.session->IsOneOf2WeakestPlayers(table.Seat(i)))
                isWeak.push_back(i);
            if (table.session->IsOneOf2StrongestPlayers(table.Seat(i)))
                isStrong.push_back(i);
        }
        EXPECT_EQ(isWeak, c.isWeak) << c.strengths.size();
        EXPECT_EQ(isStrong, c.isStrong) << c.strengths.size();
    }
}

TEST(Rankings, TheLeadersEventStrengthCountsOnlyWithTheBonus) {
    Table table({5, 6, 9}, 2);
    // Seat 0 has strength 5, or 5 + 2 = 7 with the bonus. That lifts it over seat 1's 6 but not
    // over seat 2's 9.
    table.Image(0).kalvirandusValue = 2;
    EXPECT_EQ(table.session->GetStrongerPlayer(table.Seat(0), table.Seat(1), false), table.Seat(1));
    EXPECT_EQ(table.session->GetStrongerPlayer(table.Seat(0), table.Seat(1), true), table.Seat(0));
    EXPECT_EQ(table.Weak2Strong(false), (Ints{0, 1, 2}));
    EXPECT_EQ(table.Weak2Strong(true), (Ints{1, 0, 2}));
    std::vector<Brask::Ptr<Player>> weakest;
    table.session->Get2WeakestPlayers(weakest, true);
    // Ranked with the bonus the values are 7, 6, 9, so seat 1 is now the weakest and comes first.
    EXPECT_EQ(table.Numbers(weakest), (Ints{1, 0}));
    EXPECT_TRUE(table.session->IsOneOf2WeakestPlayers(table.Seat(0))) << "always ranked without the bonus";
}

TEST(Rankings, MostHappyFacesKeepsEveryTiedSeatInSeatOrder) {
    struct Case {
        std::vector<int> faces;
        Ints expected;
    };
    // Unlike the strength and culture rankings, a tie is not broken here. In the row 4, 3, 4 the
    // answer is {0, 2}, though turn order from seat 1 would put seat 2 before seat 0. When nobody
    // has a happy face, every seat shares the maximum of zero.
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 1, 2, 3}},
        {{2, 5, 5, 1}, {1, 2}},
        {{4, 3, 4}, {0, 2}},
        {{1, 8}, {1}},
    };
    for (const Case& c : cases) {
        Table table(std::vector<int>(c.faces.size(), 0), 1);
        for (size_t i = 0; i < c.faces.size(); ++i)
            table.Image((int)i).happyFaces = c.faces[i];
        std::vector<Brask::Ptr<Player>> happiest;
        table.session->GetPlayersWithMostHappyFaces(happiest);
        EXPECT_EQ(table.Numbers(happiest), c.expected) << c.faces.size() << " seats";
    }
}

TEST(Rankings, SeatsAheadCountOnlyStrictlyHigherValues) {
    // Against seat 0's strength of 5, just seat 2's 7 is higher. Seat 3 with 2 has all three
    // others ahead of it. For culture, seat 1's 4 is the one value above seat 0's 3.
    Table table({5, 5, 7, 2}, 0);
    table.Image(0).culturePoints = 3;
    table.Image(1).culturePoints = 4;
    table.Image(2).culturePoints = 3;
    EXPECT_EQ(table.session->GetNumOfPlayersWithMoreStrength(&table.Image(0)), 1) << "the tie with seat 1 does not count";
    EXPECT_EQ(table.session->GetNumOfPlayersWithMoreStrength(&table.Image(2)), 0);
    EXPECT_EQ(table.session->GetNumOfPlayersWithMoreStrength(&table.Image(3)), 3);
    EXPECT_EQ(table.session->GetNumOfPlayersWithMoreCulture(&table.Image(0)), 1);
    // A null image counts nobody ahead instead of failing.
    EXPECT_EQ(table.session->GetNumOfPlayersWithMoreStrength(nullptr), 0);
}

TEST(Rankings, AResignedSeatComesLastAndKeepsItsOriginIndex) {
    Table table({1, 2, 3, 4}, 2);
    table.session->InitGame();
    // This mark takes seat 3 out of the non-AI counts below while it goes on playing: three seats
    // still play, and two of them count as non-AI.
    table.Seat(3)->toBeReplacedByAI = true;
    table.session->ResignPlayer(table.Seat(1));
    GameSession& s = *table.session;

    // The session's list now has the resigned seat at its end, so a position in it is no longer a
    // seat's original number. Seat 3 stands at position 2, yet its origin index below is still 3.
    EXPECT_EQ(table.Numbers(s.GetAllPlayers()), (Ints{0, 2, 3, 1}));
    std::vector<Brask::Ptr<Player>> playing{table.Seat(1)};
    s.GetPlayingPlayers(playing);
    EXPECT_EQ(table.Numbers(playing), (Ints{1, 0, 2, 3})) << "appended, not cleared";
    EXPECT_EQ(s.GetPlayingPlayersCount(), 3);
    EXPECT_EQ(s.GetOriginPlayerIndex(table.Seat(1)), 1);
    EXPECT_EQ(s.GetOriginPlayerIndex(table.Seat(3)), 3);
    EXPECT_EQ(s.GetOriginPlayerIndex(nullptr), -1);
    EXPECT_EQ(s.GetOriginVURNPlayer(1), table.Seat(1));
    // Four seats have origin indexes 0 to 3, so both 4 and -1 are out of range and give null.
    EXPECT_EQ(s.GetOriginVURNPlayer(4), nullptr);
    EXPECT_EQ(s.GetOriginVURNPlayer(-1), nullptr);
    EXPECT_EQ(s.GetNonAIPlayingPlayersCount(), 2);
    EXPECT_EQ(s.GetNonAIResignedPlayersCount(), 1);

    std::vector<Brask::Ptr<Player>> order;
    s.GetPlayersInTurnOrderFromTurnPlayer(order);
    // The order starts at seat 2, goes on to seat 3, wraps round to seat 0 and leaves out the
    // resigned seat 1.
    EXPECT_EQ(table.Numbers(order), (Ints{2, 3, 0}));
    EXPECT_EQ(table.Weak2Strong(false), (Ints{0, 2, 3}));
    EXPECT_EQ(s.GetWhosBetterInTie(table.Seat(1), table.Seat(0)), table.Seat(0)) << "the playing seat wins";
}

TEST(Rankings, WithoutATurnPlayerNoTieIsDecided) {
    Table table({4, 4, 4}, -1);
    // A tie is settled by turn order, which needs a turn player to start from. Callers must
    // therefore expect null here even when both seats are valid.
    EXPECT_EQ(table.session->GetStrongerPlayer(table.Seat(0), table.Seat(1), false), nullptr);
    EXPECT_EQ(table.Weak2Strong(false), (Ints{0, 1, 2})) << "complete ties keep seat order";
    std::vector<Brask::Ptr<Player>> order;
    table.session->GetPlayersInTurnOrderFromTurnPlayer(order);
    EXPECT_TRUE(order.empty());
}

// ---- the leader KALVIRANDUS keeping its holder out of the weakest ----

class KalvirandusTable : public Table {
public:
    KalvirandusTable(std::vector<int> strengths, int holder, int bonus) : Table(std::move(strengths), 0) {
        // The two texts begin differently, so a test can tell from the start of a log line which
        // message was chosen.
        game->SetText("gameStrings", "log-kalvirandus-not-weakest", "not-weakest([p],[s])");
        game->SetText("gameStrings", "log-kalvirandus-not-2weakest", "not-2weakest([p],[s])");
        session->InitGame();
        Image(holder).leader = Civ("KALVIRANDUS");
        Image(holder).kalvirandusValue = bonus;
        event = Mil("RAVAGES_OF_TIME");
    }
    std::vector<std::string> Log() {
        std::vector<std::string> lines;
        QOR::LogArea* area = session->GetVURNGameScene()->GetLogArea();
        for (int i = 0; i < area->GetEntriesCount(); ++i)
            lines.push_back(area->GetEntryText(i).c_str());
        return lines;
    }
    // Counts the stats items whose text contains the marker anywhere. Each comparison adds 1 or 0.
    int Avoided() const {
        int n = 0;
        for (const auto& item : session->GetStats()->GetItems())
            n += std::string(item->GetText().c_str()).find("KALV_AVOID") != std::string::npos;
        return n;
    }
    // Set in the constructor and passed to each check as the event being resolved. This class does
    // not free it.
    VURN::Military* event;
};

TEST(Rankings, TheLeaderIsRecordedOnlyWhenItsBonusAloneSavedItsHolder) {
    struct Case {
        const char* name;
        std::vector<int> strengths;
        int holder, bonus, count;
        bool recorded;
        const char* key;
    };
    // Row one: 3 + 2 = 5 passes 4, and two seats have one weakest place, so the singular message
    // appears although count is 2. Row two: 3 + 3 = 6 passes both 4 and 5. Row three: 3 + 1 = 4 is
    // still the lowest. Row four: the holder's 5 was never the weakest, so the bonus saved
    // nothing.
    const Case cases[] = {
        {"two seats, two weakest: one place", {3, 4}, 0, 2, 2, true, "not-weakest"},
        {"three seats, two weakest", {3, 4, 5}, 0, 3, 2, true, "not-2weakest"},
        {"the bonus did not help", {3, 9, 5}, 0, 1, 1, false, nullptr},
        {"not among the weakest anyway", {3, 4, 5}, 2, 3, 1, false, nullptr},
    };
    for (const Case& c : cases) {
        KalvirandusTable table(c.strengths, c.holder, c.bonus);
        // With a null seat the check finds the holder by itself; the next test passes a particular
        // seat instead.
        table.session->CheckKalvirandusStatsForWeakest(table.event, c.count, nullptr);
        EXPECT_EQ(table.Avoided(), c.recorded ? 1 : 0) << c.name;
        const std::vector<std::string> log = table.Log();
        // Rows without a record have a null key, so they must leave the loop before the key is
        // compared.
        if (!c.recorded) {
            EXPECT_TRUE(log.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(log.size(), 1u) << c.name;
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        EXPECT_EQ(log[0].rfind(c.key, 0), 0u) << c.name << ": " << log[0];
        EXPECT_EQ(table.session->GetVURNGameScene()->GetLogArea()->GetLog()->GetEntry(0)->indentLevel, 1) << c.name;
    }
}

TEST(Rankings, TheLeaderCheckLooksOnlyAtTheGivenSeat) {
    KalvirandusTable table({3, 4}, 0, 2);
    EXPECT_EQ(table.session->GetKalvirandusPlayer(), table.Seat(0));
    // Seat 1 does not hold the leader, so nothing is recorded, even though the bonus does save
    // seat 0 (3 + 2 = 5 against 4). The same call for seat 0 then records it.
    table.session->CheckKalvirandusStatsForWeakest(table.event, 1, table.Seat(1));
    EXPECT_EQ(table.Avoided(), 0);
    table.session->CheckKalvirandusStatsForWeakest(table.event, 1, table.Seat(0));
    EXPECT_EQ(table.Avoided(), 1);
}

} // namespace
