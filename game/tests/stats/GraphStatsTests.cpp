// The graph series: a fresh model, rounds and ages, the sampled series and
// turn maps, wonders and leaders through undo and redo, the kidnapping that
// counts only once its bonus took effect, and aggressions and wars by card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VURNCardsTestWorld.h"
#include "VURNGraphStats.h"
#include "VURNPlayerImage.h"

using Brask::Ptr;
using VURN::Civil;
using VURN::GraphStats;
using VURN::PlayerGraphSample;
using VURN::PlayerGraphStats;

namespace {

// Each test drives a GraphStats object directly, with no running game, and then reads its public
// fields. Values of one seat sit in that seat's entry in players; ages, wars, aggressions,
// colonizations and events sit on the graph itself. The per-round maps are keyed by a round that
// starts at 0 and moves on with IncrementRoundNumber, so the order of calls decides where an entry
// lands. Cards are built from a YAML tree holding just an id, and a test keeps the Ptr so that it
// can expect the same card back.
Ptr<Civil> Card(const char* id) { return Ptr<Civil>(new Civil(*VURNTest::YamlTree("{id: " + std::string(id) + "}"))); }

// Turns one round of a war or aggression map into plain attacker and defender pairs, in stored
// order. A round without an entry gives an empty list, so a check against an empty list passes
// whether the round is absent or holds nothing.
std::vector<std::pair<int, int>> Pairs(const GraphStats::WarMap& map, int round) {
    std::vector<std::pair<int, int>> pairs;
    auto entry = map.find(round);
    if (entry != map.end())
        for (const auto& info : entry->second)
            pairs.emplace_back(info.attacker, info.defender);
    return pairs;
}

TEST(GraphStats, FreshModel) {
    Ptr<GraphStats> graph(new GraphStats(3));
    EXPECT_EQ(graph->GetNumberOfRounds(), 1);
    // Finalization adds one round on top of the played ones: 1 gives 2 here, and 3 gives 4 after
    // the two increments below.
    EXPECT_EQ(graph->GetNumberOfRoundsWithFinalization(), 2);
    // An entry maps an age to the round and the turn seat at which it began, so age 0 is there
    // from the start with round 0 and seat 0.
    EXPECT_EQ(graph->ages, (std::map<int, std::pair<int, int>>{{0, {0, 0}}}));
    ASSERT_EQ(graph->players.size(), 3u);
    for (const auto& player : graph->players) {
        EXPECT_TRUE(player->culture.empty());
        EXPECT_TRUE(player->food.empty());
        EXPECT_EQ(player->initStrengthRating, 0);
    }
    EXPECT_FALSE(graph->kidnapPending);
    graph->IncrementRoundNumber();
    graph->IncrementRoundNumber();
    EXPECT_EQ(graph->GetNumberOfRounds(), 3);
    EXPECT_EQ(graph->GetNumberOfRoundsWithFinalization(), 4);
}

TEST(GraphStats, AnAgeIsRecordedOnlyTheFirstTime) {
    Ptr<GraphStats> graph(new GraphStats(3));
    graph->IncrementRoundNumber();
    graph->AddAge(1, 2);
    graph->IncrementRoundNumber();
    // Age 1 already has its entry from round 1 and seat 2. This second call, made in round 2 with
    // seat 0, must not move it.
    graph->AddAge(1, 0);
    graph->AddAge(2, 3);  // no such seat
    graph->AddAge(2, -1);
    EXPECT_EQ(graph->ages, (std::map<int, std::pair<int, int>>{{0, {0, 0}}, {1, {1, 2}}}));
}

TEST(GraphStats, SeriesSampledAtTheEndOfTurns) {
    Ptr<GraphStats> graph(new GraphStats(2));
    // One sample is reused for the whole test and changed in a few places, so an expected value
    // depends on the last assignment above the call.
    PlayerGraphSample s;
    s.resources = 5, s.food = 4, s.science = 3, s.culture = 12, s.happiness = 2, s.famine = 1;
    s.foodProduction = 6, s.resourcesProduction = 7, s.foodIncome = 8, s.resourceIncome = 9;
    s.foodCorruption = 1, s.resourcesCorruption = 2, s.consumption = 3, s.population = 10;
    s.scienceRating = 4, s.cultureRating = 2, s.strengthRating = 11;
    s.totalProducedResources = 40, s.totalProducedScience = 30;
    graph->AddBasicPlayerStats(1, s);
    // With two seats the valid indexes are 0 and 1. Index 2 is one past the end and -1 lies before
    // the start; neither may add a value, so each series of seat 1 checked below holds exactly
    // one.
    graph->AddBasicPlayerStats(2, s);
    graph->AddBasicPlayerStats(-1, s);
    const PlayerGraphStats& seat = *graph->players[1];
    EXPECT_EQ(seat.cultureRating, (std::vector<int32_t>{2}));
    EXPECT_EQ(seat.food, (std::vector<int32_t>{4}));
    EXPECT_EQ(seat.foodGrowth, (std::vector<int32_t>{4}));  // 8 - 1 - 3
    EXPECT_EQ(seat.foodProduction, (std::vector<int32_t>{6}));
    // Consumption 3 plus food corruption 1. The same two values are taken off the food income for
    // foodGrowth above.
    EXPECT_EQ(seat.foodConsumptionAndCorruption, (std::vector<int32_t>{4}));
    EXPECT_EQ(seat.happiness, (std::vector<int32_t>{2}));
    EXPECT_EQ(seat.resources, (std::vector<int32_t>{5}));
    EXPECT_EQ(seat.resourceGrowth, (std::vector<int32_t>{7}));  // 9 - 2
    EXPECT_EQ(seat.resourcesProduction, (std::vector<int32_t>{7}));
    EXPECT_EQ(seat.resourcesCorruption, (std::vector<int32_t>{2}));
    EXPECT_EQ(seat.science, (std::vector<int32_t>{3}));
    EXPECT_EQ(seat.scienceRating, (std::vector<int32_t>{4}));
    EXPECT_EQ(seat.famine, (std::vector<int32_t>{1}));
    EXPECT_TRUE(graph->players[0]->food.empty());

    // Every seat after every turn, tagged with the seat whose turn ended.
    graph->AddPlayerStatsDependentOnPlayerOnTurn(0, s, 1);
    // Moves the key from 0 to 1, so the next two samples share one entry instead of joining the
    // first.
    graph->IncrementRoundNumber();
    graph->AddPlayerStatsDependentOnPlayerOnTurn(0, s, 0);
    s.culture = 15;
    graph->AddPlayerStatsDependentOnPlayerOnTurn(0, s, 1);
    const PlayerGraphStats& first = *graph->players[0];
    // Each round maps to pairs of turn seat and value. Round 0 holds 12 after seat 1's turn; round
    // 1 holds 12 after seat 0's turn and 15 after seat 1's, because the culture was raised between
    // those two calls.
    EXPECT_EQ(first.culture, (PlayerGraphStats::TurnMap{{0, {{1, 12}}}, {1, {{0, 12}, {1, 15}}}}));
    EXPECT_EQ(first.strengthRating.at(1), (std::vector<std::pair<int, int>>{{0, 11}, {1, 11}}));
    EXPECT_EQ(first.population.at(0), (std::vector<std::pair<int, int>>{{1, 10}}));
    EXPECT_EQ(first.totalProducedResources.at(0), (std::vector<std::pair<int, int>>{{1, 40}}));
    EXPECT_EQ(first.totalProducedScience.at(0), (std::vector<std::pair<int, int>>{{1, 30}}));

    // Values before the first turn are overwritten; final culture appends.
    graph->SetInitPlayerStats(0, s);
    // Strength is all that differs between the two calls, so reading 3 and not 11 afterwards shows
    // that the second call replaced the first.
    s.strengthRating = 3;
    graph->SetInitPlayerStats(0, s);
    EXPECT_EQ(first.initStrengthRating, 3);
    EXPECT_EQ(first.initCulture, 15);
    EXPECT_EQ(first.initFoodProduction, 6);
    // This series has no round key: each call appends one value, here 15 and then 18.
    graph->AddFinalizationCulture(0, s);
    s.culture = 18;
    graph->AddFinalizationCulture(0, s);
    EXPECT_EQ(first.finalizationCulture, (std::vector<int32_t>{15, 18}));
}

TEST(GraphStats, SamplesTheSeatsRulesModel) {
    Ptr<GraphStats> graph(new GraphStats(1));
    Ptr<VURN::PlayerImage> image(new VURN::PlayerImage());
    image->culturePoints = 21;
    image->sciencePoints = 4;
    image->totalProducedScience = 9;
    graph->AddPlayerStatsDependentOnPlayerOnTurn(0, image, 0);
    graph->AddBasicPlayerStats(0, image);
    graph->AddFinalizationCulture(0, image);
    // An empty image adds no sample, which is why the science series below still has the single
    // value 4.
    graph->AddBasicPlayerStats(0, Ptr<VURN::PlayerImage>());
    const PlayerGraphStats& seat = *graph->players[0];
    EXPECT_EQ(seat.culture.at(0), (std::vector<std::pair<int, int>>{{0, 21}}));
    EXPECT_EQ(seat.totalProducedScience.at(0), (std::vector<std::pair<int, int>>{{0, 9}}));
    EXPECT_EQ(seat.science, (std::vector<int32_t>{4}));
    EXPECT_EQ(seat.finalizationCulture, (std::vector<int32_t>{21}));
}

TEST(GraphStats, WonderFinishedUndoneAndRedoneInOneTurn) {
    Ptr<GraphStats> graph(new GraphStats(2));
    Ptr<Civil> pyramids = Card("PYRAMIDS"), colossus = Card("COLOSSUS");
    graph->IncrementRoundNumber();
    graph->AddFinishedWonder(1, pyramids);
    graph->UndoWonder(1);
    // The undo has to drop the round's entry together with its last wonder. An empty list left
    // under round 1 would make this check fail.
    EXPECT_TRUE(graph->players[1]->wonders.empty());
    // Puts the card back under round 1 and takes it off wonderRedo, so a second redo has nothing
    // left to add.
    graph->RedoWonder(1);
    ASSERT_EQ(graph->players[1]->wonders.at(1).size(), 1u);
    EXPECT_EQ(graph->players[1]->wonders.at(1)[0], pyramids);
    EXPECT_TRUE(graph->players[1]->wonderRedo.empty());
    // Redo with nothing undone changes nothing.
    graph->RedoWonder(1);
    EXPECT_EQ(graph->players[1]->wonders.at(1).size(), 1u);

    // Undone and the turn ended: gone for good.
    graph->AddFinishedWonder(1, colossus);
    graph->UndoWonder(1);
    // Ending the turn discards what was undone. Without this call the redo below would bring the
    // second card back next to the first.
    graph->ClearUndoRedoStack(1);
    graph->RedoWonder(1);
    EXPECT_EQ(graph->players[1]->wonders.at(1), (std::vector<Ptr<Civil>>{pyramids}));
    EXPECT_TRUE(graph->players[1]->wonderRedo.empty());

    // The undo looks at the current round only.
    graph->IncrementRoundNumber();
    // Round 2 has no wonder, so nothing is taken back and the one finished in round 1 stays.
    graph->UndoWonder(1);
    EXPECT_EQ(graph->players[1]->wonders.at(1), (std::vector<Ptr<Civil>>{pyramids}));
}

TEST(GraphStats, LeaderUndoAndRedoKeepTheTurnSeat) {
    Ptr<GraphStats> graph(new GraphStats(3));
    Ptr<Civil> first = Card("LEADER_A"), second = Card("LEADER_B");
    graph->AddPlayerLeader(0, 2, first);
    // A null card is an entry of its own and takes one undo step like a real one.
    graph->AddPlayerLeader(0, 0, nullptr);
    graph->AddPlayerLeader(0, -1, second);  // no turn seat: not recorded
    graph->UndoLeader(0);
    // Two undos empty the list because just two of the three calls were recorded. Had the call
    // with turn seat -1 been stored, one entry would remain.
    graph->UndoLeader(0);
    EXPECT_TRUE(graph->players[0]->leaders.empty());
    // Entries come back in the reverse order of their undoing, so the oldest returns first,
    // together with its turn seat 2. The null entry follows with turn seat 0.
    graph->RedoLeader(0);
    EXPECT_EQ(graph->players[0]->leaders.at(0),
              (std::vector<std::pair<int, Ptr<Civil>>>{{2, first}}));
    graph->RedoLeader(0);
    EXPECT_EQ(graph->players[0]->leaders.at(0),
              (std::vector<std::pair<int, Ptr<Civil>>>{{2, first}, {0, nullptr}}));
}

TEST(GraphStats, KidnappingCountsOnceAndOnlyWhenItsBonusTookEffect) {
    Ptr<GraphStats> graph(new GraphStats(3));
    // The bonus never took effect: nothing counts as a culture aggression.
    graph->AddAggressionByCard("KIDNAPPING", 0, 2);
    // The flag was never set, so the waiting pair is not counted as a culture aggression. The
    // aggression itself was already stored in the general map when the card was added.
    graph->ResolveKidnapAggression();
    graph->ClearUndoRedoStack(0);
    EXPECT_TRUE(graph->cultureAggressions.empty());
    EXPECT_EQ(Pairs(graph->aggressions, 0), (std::vector<std::pair<int, int>>{{0, 2}}));

    // The bonus took effect, was undone, then built again.
    graph->IncrementRoundNumber();
    graph->AddAggressionByCard("KIDNAPPING", 1, 0);
    // The test sets the flag by hand in place of the bonus. Its value at the time of
    // ResolveKidnapAggression decides, not how often it changed before.
    graph->kidnapPending = true;
    graph->kidnapPending = false;
    graph->kidnapPending = true;
    graph->ResolveKidnapAggression();
    graph->ClearUndoRedoStack(1);
    // The first resolve used up the waiting kidnapping, so this one must not add the pair again.
    graph->ResolveKidnapAggression();
    EXPECT_EQ(Pairs(graph->cultureAggressions, 1), (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_FALSE(graph->kidnapPending);
    // Both seats go back to 0, which is also a valid seat number. They can't tell whether a
    // kidnapping is waiting; kidnapPending does that.
    EXPECT_EQ(graph->pendingKidnapAttacker, 0);
    EXPECT_EQ(graph->pendingKidnapDefender, 0);
}

TEST(GraphStats, AggressionsAndWarsByCard) {
    // The flags name the maps a card must be counted in besides the general one. One card can be
    // in several: EXPLOITING is in all four, ENSLAVE_1 in resource and food.
    struct Case {
        const char* card;
        bool culture, resource, technology, food;
    };
    // The exact id matters, not just its beginning: ENSLAVE_1 counts twice while ENSLAVE_2 counts
    // in none of the four maps.
    const Case cases[] = {
        {"EXPLOITING", true, true, true, true},     {"INFILTRATE", true, false, false, false},
        {"ARMED_INTERVENTION", true, false, false, false}, {"RAID_2", false, true, false, false},
        {"ENSLAVE_1", false, true, false, true},    {"ENSLAVE_2", false, false, false, false},
        {"SPY", false, false, true, false},         {"PLUNDER_1", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // A new graph for each card keeps the pairs of earlier cases out of round 0.
        Ptr<GraphStats> graph(new GraphStats(3));
        graph->AddAggressionByCard(c.card, 2, 1);
        const std::vector<std::pair<int, int>> counted{{2, 1}}, none;
        EXPECT_EQ(Pairs(graph->cultureAggressions, 0), c.culture ? counted : none);
        EXPECT_EQ(Pairs(graph->resourceAggressions, 0), c.resource ? counted : none);
        EXPECT_EQ(Pairs(graph->technologyAggressions, 0), c.technology ? counted : none);
        EXPECT_EQ(Pairs(graph->foodAggressions, 0), c.food ? counted : none);
        // Every card in the table lands here, including those with no flag set.
        EXPECT_EQ(Pairs(graph->aggressions, 0), counted);
    }

    Ptr<GraphStats> graph(new GraphStats(3));
    graph->AddWarByCard("WAR_OVER_TERRITORY", 0, 1);
    graph->AddWarByCard("WAR_OVER_TECHNOLOGY", 1, 2);
    graph->AddWarByCard("WAR_OVER_CULTURE", 2, 0);
    graph->AddWarByCard("WAR_HYBRID", 0, 2);
    // An id outside the four known wars is dropped. Its pair 0 and 1 equals the territory war's,
    // so counting it there would show up as a duplicate.
    graph->AddWarByCard("WAR_OF_WORDS", 0, 1);
    // A war with a negative seat is left out, and cultureWars keeps its one pair. The colonization
    // with -1 below follows the same rule.
    graph->AddCultureWar(-1, 1);
    EXPECT_EQ(Pairs(graph->territoryWars, 0), (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(Pairs(graph->technologyWars, 0), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(Pairs(graph->cultureWars, 0), (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(Pairs(graph->hybridWars, 0), (std::vector<std::pair<int, int>>{{0, 2}}));

    graph->AddColonization(1, 2);
    graph->AddColonization(1, -1);
    EXPECT_EQ(graph->colonizations.at(0), (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST(GraphStats, SeatsOutsideTheTableAreIgnored) {
    Ptr<GraphStats> graph(new GraphStats(2));
    Ptr<Civil> card = Card("MONARCHY");
    // Covers one below the range, the first index past two seats, and one far outside.
    for (int seat : {-1, 2, 100}) {
        graph->AddGovernment(seat, card);
        graph->AddFinishedWonder(seat, card);
        graph->AddDestroyedWonder(seat, card);
        graph->AddPlayerLeader(seat, 0, card);
        // Undo, redo and clearing take a seat index as well, so they need the same range check as
        // the calls that add.
        graph->UndoWonder(seat);
        graph->RedoLeader(seat);
        graph->ClearUndoRedoStack(seat);
    }
    graph->AddGovernment(0, card);
    graph->AddDestroyedWonder(1, card);
    // Only the valid calls left a trace, each under round 0 of its own seat.
    EXPECT_EQ(graph->players[0]->governments.at(0), (std::vector<Ptr<Civil>>{card}));
    EXPECT_EQ(graph->players[1]->destroyedWonders.at(0), (std::vector<Ptr<Civil>>{card}));
    EXPECT_TRUE(graph->players[0]->wonders.empty());
    EXPECT_TRUE(graph->players[1]->leaders.empty());
    // Events belong to the table and not to a seat, so they need just the id and go under the
    // current round.
    graph->AddEvent("E1_PEST");
    EXPECT_EQ(graph->events.at(0), (std::vector<Brask::String>{"E1_PEST"}));
}

} // namespace
