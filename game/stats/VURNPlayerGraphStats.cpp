/*
 * Resets one seat's graph history and moves wonders and leader changes between their per-round
 * lists and the redo stacks. Undo takes the newest entry of a given round and remembers the round
 * with it, so redo needs no argument and can use the ordinary add methods.
 */
#include "VURNPlayerGraphStats.h"

namespace VURN {

namespace {

// Takes the last entry of the round off the map; an entry left empty goes.
template <typename T>
bool takeLast(std::map<int, std::vector<T>>& map, int round, T& taken) {
    auto entry = map.find(round);
    // With nothing to take, `taken` stays untouched and the callers push nothing onto a redo
    // stack.
    if (entry == map.end() || entry->second.empty())
        return false;
    taken = std::move(entry->second.back());
    entry->second.pop_back();
    if (entry->second.empty())
        map.erase(entry);
    return true;
}

} // namespace

void PlayerGraphStats::Init() {
    for (Series* series : {&resources, &food, &science, &happiness, &famine, &foodProduction, &resourcesProduction,
                           &foodConsumptionAndCorruption, &resourcesCorruption, &resourceGrowth, &foodGrowth,
                           &scienceRating, &cultureRating, &finalizationCulture})
        series->clear();
    for (TurnMap* map : {&population, &culture, &strengthRating, &totalProducedResources, &totalProducedScience})
        map->clear();
    wonders.clear();
    destroyedWonders.clear();
    governments.clear();
    leaders.clear();
    for (int32_t* value : {&initResources, &initFood, &initScience, &initCulture, &initHappiness, &initPopulation,
                           &initTotalProducedResources, &initTotalProducedScience, &initResourcesProduction,
                           &initFoodProduction, &initScienceRating, &initCultureRating, &initStrengthRating})
        *value = 0;
    wonderRedo.clear();
    leaderRedo.clear();
}

void PlayerGraphStats::UndoWonder(int round) {
    Brask::Ptr<Civil> wonder;
    // With wonders A and B in round 3, the first undo stacks (3, B), the second stacks (3, A) and
    // erases the round. Redo then restores A before B, the original order.
    if (takeLast(wonders, round, wonder))
        wonderRedo.emplace_back(round, wonder);
}

void PlayerGraphStats::RedoWonder() {
    if (wonderRedo.empty())
        return;
    // This binding holds a copy, so round and wonder stay valid after pop_back destroys the
    // stack's element.
    auto [round, wonder] = wonderRedo.back();
    wonderRedo.pop_back();
    AddWonder(round, wonder);
}

void PlayerGraphStats::UndoLeader(int round) {
    std::pair<int, Brask::Ptr<Civil>> change;
    if (takeLast(leaders, round, change))
        leaderRedo.emplace_back(round, change.first, change.second);
}

void PlayerGraphStats::RedoLeader() {
    if (leaderRedo.empty())
        return;
    auto [round, turnSeat, leader] = leaderRedo.back();
    leaderRedo.pop_back();
    AddLeader(round, turnSeat, leader);
}

void PlayerGraphStats::ClearUndoRedoStack() {
    wonderRedo.clear();
    leaderRedo.clear();
}

} // namespace VURN
