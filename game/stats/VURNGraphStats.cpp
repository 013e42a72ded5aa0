/*
 * Sorts what happens in a game into per-seat series and per-round maps for the graphs. Wars,
 * aggressions, colonisations, leaders, wonders and governments are filed under the current
 * `round`, so they must be reported before IncrementRoundNumber moves on. Seat operations look the
 * seat up through seatAt and hand the value to its PlayerGraphStats. The overloads taking a
 * PlayerImage ignore null, reduce the image to a PlayerGraphSample and forward it, so both forms
 * record the same values.
 */
#include "VURNGraphStats.h"

#include "VURNPlayerImage.h"

namespace VURN {

// Also resets a used object: the seats are replaced by new ones, so no series carries over. With a
// count of 0 or less there are no seats, and the seat operations then do nothing.
void GraphStats::Init(int playerCount) {
    players.clear();
    for (int i = 0; i < playerCount; ++i)
        players.push_back(Brask::Ptr<PlayerGraphStats>(new PlayerGraphStats()));
    round = 0;
    eventActions.clear();
    events.clear();
    ages.clear();
    // Entered by hand, so a later AddAge(0, ...) finds the age present and changes nothing.
    ages[0] = {0, 0};
    // A WarMap added to the class has to be listed here too, or its entries survive a reset.
    for (WarMap* map : {&cultureAggressions, &resourceAggressions, &technologyAggressions, &foodAggressions,
                        &aggressions, &cultureWars, &technologyWars, &territoryWars, &hybridWars})
        map->clear();
    colonizations.clear();
    pendingKidnapAttacker = 0;
    pendingKidnapDefender = 0;
    kidnapPending = false;
}

// The sign is tested before the cast, which would turn -1 into a huge index. The pointer is
// borrowed from `players` and must not be kept across Init.
PlayerGraphStats* GraphStats::seatAt(int seat) const {
    return seat >= 0 && seat < (int)players.size() ? players[(size_t)seat].get() : nullptr;
}

// If age 1 begins in round 3 on seat 2, {3, 2} is stored, and a call for age 1 in round 4 is
// ignored. A seat outside the table records nothing, which leaves the age open for a later valid
// call.
void GraphStats::AddAge(int age, int seat) {
    if (seatAt(seat) && ages.find(age) == ages.end())
        ages[age] = {round, seat};
}

void GraphStats::AddEvent(Brask::String text) { PlayerGraphStats::InsertOrUpdateMap(events, round, std::move(text)); }

void GraphStats::AddEventAction(const Brask::Ptr<UnresolvedAction>& action) {
    PlayerGraphStats::InsertOrUpdateMap(eventActions, round, action);
}

void GraphStats::AddBasicPlayerStats(int seat, const Brask::Ptr<PlayerImage>& image) {
    if (image)
        AddBasicPlayerStats(seat, PlayerGraphSample::Of(*image));
}

void GraphStats::AddBasicPlayerStats(int seat, const PlayerGraphSample& s) {
    PlayerGraphStats* stats = seatAt(seat);
    if (!stats)
        return;
    stats->AddCultureRating(s.cultureRating);
    stats->AddFood(s.food);
    // Growth is net and may be negative: income 8, corruption 2 and consumption 3 give 3 here,
    // while the combined loss series below gets 2 + 3 = 5.
    stats->AddFoodGrowth(s.foodIncome - s.foodCorruption - s.consumption);
    stats->AddFoodProduction(s.foodProduction);
    stats->AddFoodConsumptionAndCorruption(s.foodCorruption + s.consumption);
    stats->AddHappines(s.happiness);
    stats->AddResources(s.resources);
    stats->AddResourceGrowth(s.resourceIncome - s.resourcesCorruption);
    stats->AddResourcesProduction(s.resourcesProduction);
    stats->AddResourcesCorruption(s.resourcesCorruption);
    stats->AddScience(s.science);
    stats->AddScienceRating(s.scienceRating);
    stats->AddFamine(s.famine);
}

void GraphStats::AddPlayerStatsDependentOnPlayerOnTurn(int seat, const Brask::Ptr<PlayerImage>& image, int turnSeat) {
    if (image)
        AddPlayerStatsDependentOnPlayerOnTurn(seat, PlayerGraphSample::Of(*image), turnSeat);
}

// `seat` owns the values and `turnSeat` only tags them. Sampled for every seat after every turn, a
// seat in a three-player game gets three points a round here, against one in the basic series.
void GraphStats::AddPlayerStatsDependentOnPlayerOnTurn(int seat, const PlayerGraphSample& s, int turnSeat) {
    PlayerGraphStats* stats = seatAt(seat);
    if (!stats)
        return;
    stats->AddCulture(round, turnSeat, s.culture);
    stats->AddStrengthRating(round, turnSeat, s.strengthRating);
    stats->AddPopulation(round, turnSeat, s.population);
    stats->AddTotalProducedResources(round, turnSeat, s.totalProducedResources);
    stats->AddTotalProducedScience(round, turnSeat, s.totalProducedScience);
}

void GraphStats::SetInitPlayerStats(int seat, const Brask::Ptr<PlayerImage>& image) {
    if (image)
        SetInitPlayerStats(seat, PlayerGraphSample::Of(*image));
}

void GraphStats::SetInitPlayerStats(int seat, const PlayerGraphSample& s) {
    PlayerGraphStats* stats = seatAt(seat);
    if (!stats)
        return;
    stats->initResources = s.resources;
    stats->initFood = s.food;
    stats->initScience = s.science;
    stats->initCulture = s.culture;
    stats->initHappiness = s.happiness;
    stats->initPopulation = s.population;
    stats->initTotalProducedResources = s.totalProducedResources;
    stats->initTotalProducedScience = s.totalProducedScience;
    stats->initResourcesProduction = s.resourcesProduction;
    stats->initFoodProduction = s.foodProduction;
    stats->initScienceRating = s.scienceRating;
    stats->initCultureRating = s.cultureRating;
    stats->initStrengthRating = s.strengthRating;
}

void GraphStats::AddFinalizationCulture(int seat, const Brask::Ptr<PlayerImage>& image) {
    if (image)
        AddFinalizationCulture(seat, PlayerGraphSample::Of(*image));
}

// Takes just the culture from the sample. This is the extra point that
// GetNumberOfRoundsWithFinalization allows for beyond the played rounds.
void GraphStats::AddFinalizationCulture(int seat, const PlayerGraphSample& sample) {
    if (PlayerGraphStats* stats = seatAt(seat))
        stats->AddFinalizationCulture(sample.culture);
}

// A null leader is passed on, not dropped as a null image is, because it records that the seat now
// has none.
void GraphStats::AddPlayerLeader(int seat, int turnSeat, const Brask::Ptr<Civil>& leader) {
    PlayerGraphStats* stats = seatAt(seat);
    if (stats && turnSeat >= 0)
        stats->AddLeader(round, turnSeat, leader);
}

void GraphStats::AddFinishedWonder(int seat, const Brask::Ptr<Civil>& wonder) {
    if (PlayerGraphStats* stats = seatAt(seat))
        stats->AddWonder(round, wonder);
}

void GraphStats::AddDestroyedWonder(int seat, const Brask::Ptr<Civil>& wonder) {
    if (PlayerGraphStats* stats = seatAt(seat))
        stats->AddDestroyedWonder(round, wonder);
}

void GraphStats::AddGovernment(int seat, const Brask::Ptr<Civil>& government) {
    if (PlayerGraphStats* stats = seatAt(seat))
        stats->AddGovernment(round, government);
}

// The round confines the undo to wonders finished in the current one. RedoWonder passes no round,
// as it works from what the undo set aside; the leader pair follows the same pattern.
void GraphStats::UndoWonder(int seat) {
    if (PlayerGraphStats* stats = seatAt(seat))
        stats->UndoWonder(round);
}

void GraphStats::RedoWonder(int seat) {
    if (PlayerGraphStats* stats = seatAt(seat))
        stats->RedoWonder();
}

void GraphStats::UndoLeader(int seat) {
    if (PlayerGraphStats* stats = seatAt(seat))
        stats->UndoLeader(round);
}

void GraphStats::RedoLeader(int seat) {
    if (PlayerGraphStats* stats = seatAt(seat))
        stats->RedoLeader();
}

// The pending kidnapping belongs to the whole game, not to a seat, so a call for any valid seat
// drops it. An invalid seat returns early and leaves it in place.
void GraphStats::ClearUndoRedoStack(int seat) {
    PlayerGraphStats* stats = seatAt(seat);
    if (!stats)
        return;
    stats->ClearUndoRedoStack();
    kidnapPending = false;
    pendingKidnapAttacker = 0;
    pendingKidnapDefender = 0;
}

// Only remembers the pair: kidnapPending is not set here, so ResolveKidnapAggression records
// nothing until the rules model sets it. There is room for one pair, and a second call replaces
// the first.
void GraphStats::AddCultureKidnapAggression(int attacker, int defender) {
    pendingKidnapAttacker = attacker;
    pendingKidnapDefender = defender;
}

// Call it once per kidnapping: the flag and the pair stay set until ClearUndoRedoStack or Init, so
// a repeated call would record the aggression again.
void GraphStats::ResolveKidnapAggression() {
    if (kidnapPending)
        AddCultureAggression(pendingKidnapAttacker, pendingKidnapDefender);
}

void GraphStats::AddAggressionWar(WarMap& map, int attacker, int defender) {
    if (attacker >= 0 && defender >= 0)
        PlayerGraphStats::InsertOrUpdateMap(map, round, WarAggressionStatInfo{attacker, defender});
}

void GraphStats::AddColonization(int turnSeat, int winner) {
    if (turnSeat >= 0 && winner >= 0)
        PlayerGraphStats::InsertOrUpdateMap(colonizations, round, std::pair<int, int>{turnSeat, winner});
}

// The tests are independent, not a chain, because one card can count in several kinds. ENSLAVE_1
// goes into the resource, food and general maps; EXPLOITING goes into all four kinds and the
// general one.
void GraphStats::AddAggressionByCard(const Brask::String& id, int attacker, int defender) {
    bool exploiting = id == "EXPLOITING";
    if (id == "KIDNAPPING")
        AddCultureKidnapAggression(attacker, defender);
    if (exploiting || id == "INFILTRATE" || id == "ARMED_INTERVENTION")
        AddCultureAggression(attacker, defender);
    if (exploiting || id.StartsWith("RAID_") || id == "ENSLAVE_1")
        AddResourceAggression(attacker, defender);
    if (exploiting || id == "SPY")
        AddTechnologyAggression(attacker, defender);
    if (exploiting || id == "ENSLAVE_1")
        AddFoodAggression(attacker, defender);
    // Reached for every identifier, even one matched by no test above. A kidnapping is therefore
    // counted here at once, while its culture entry still waits.
    AddAggression(attacker, defender);
}

// Here the kinds exclude each other, so a war lands in one map at most. There is no general map
// for wars: an unknown identifier leaves no trace.
void GraphStats::AddWarByCard(const Brask::String& id, int attacker, int defender) {
    if (id == "WAR_OVER_TERRITORY")
        AddTerritoryWar(attacker, defender);
    else if (id == "WAR_OVER_TECHNOLOGY")
        AddTechnologyWar(attacker, defender);
    else if (id == "WAR_OVER_CULTURE")
        AddCultureWar(attacker, defender);
    else if (id == "WAR_HYBRID")
        AddHybridWar(attacker, defender);
}

} // namespace VURN
