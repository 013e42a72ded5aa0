#include "VURNPlayerGraphStats.h"

namespace VURN {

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
    auto entry = wonders.find(round);
    if (entry == wonders.end() || entry->second.empty())
        return;
    wonderRedo.emplace_back(round, entry->second.back());
    entry->second.pop_back();
    if (entry->second.empty())
        wonders.erase(entry);
}

void PlayerGraphStats::RedoWonder() {
    if (wonderRedo.empty())
        return;
    auto [round, wonder] = wonderRedo.back();
    wonderRedo.pop_back();
    AddWonder(round, wonder);
}

void PlayerGraphStats::UndoLeader(int round) {
    auto entry = leaders.find(round);
    if (entry == leaders.end() || entry->second.empty())
        return;
    const auto& [turnSeat, leader] = entry->second.back();
    leaderRedo.emplace_back(round, turnSeat, leader);
    entry->second.pop_back();
    if (entry->second.empty())
        leaders.erase(entry);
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
