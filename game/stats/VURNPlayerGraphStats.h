#pragma once
// The graph series of one seat. A series has one entry per end of this
// seat's own turns; a turn map holds, per graph round, one (turn seat,
// value) pair per end of any seat's turn in that round, in turn order.
// Finished wonders and leader changes can be taken back by undo and put
// back by redo within the turn.
#include "BraskRefCount.h"
#include "VURNCivil.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace VURN {

class PlayerGraphStats : public Brask::RefCount {
public:
    using Series = std::vector<int32_t>;
    using TurnMap = std::map<int, std::vector<std::pair<int, int>>>;
    using CivilMap = std::map<int, std::vector<Brask::Ptr<Civil>>>;
    using LeaderMap = std::map<int, std::vector<std::pair<int, Brask::Ptr<Civil>>>>;

    PlayerGraphStats() { Init(); }
    ~PlayerGraphStats() override = default;

    // Every series, map and stack empty; the initial values 0.
    void Init();

    void AddCultureRating(int value) { cultureRating.push_back(value); }
    void AddFood(int value) { food.push_back(value); }
    void AddFoodGrowth(int value) { foodGrowth.push_back(value); }
    void AddFoodProduction(int value) { foodProduction.push_back(value); }
    void AddFoodConsumptionAndCorruption(int value) { foodConsumptionAndCorruption.push_back(value); }
    void AddHappines(int value) { happiness.push_back(value); }
    void AddResources(int value) { resources.push_back(value); }
    void AddResourceGrowth(int value) { resourceGrowth.push_back(value); }
    void AddResourcesProduction(int value) { resourcesProduction.push_back(value); }
    void AddResourcesCorruption(int value) { resourcesCorruption.push_back(value); }
    void AddScience(int value) { science.push_back(value); }
    void AddScienceRating(int value) { scienceRating.push_back(value); }
    void AddFamine(int value) { famine.push_back(value); }

    void AddCulture(int round, int turnSeat, int value) { InsertOrUpdateMap(culture, round, {turnSeat, value}); }
    void AddStrengthRating(int round, int turnSeat, int value) {
        InsertOrUpdateMap(strengthRating, round, {turnSeat, value});
    }
    void AddPopulation(int round, int turnSeat, int value) { InsertOrUpdateMap(population, round, {turnSeat, value}); }
    void AddTotalProducedResources(int round, int turnSeat, int value) {
        InsertOrUpdateMap(totalProducedResources, round, {turnSeat, value});
    }
    void AddTotalProducedScience(int round, int turnSeat, int value) {
        InsertOrUpdateMap(totalProducedScience, round, {turnSeat, value});
    }

    void AddWonder(int round, const Brask::Ptr<Civil>& wonder) { InsertOrUpdateMap(wonders, round, wonder); }
    void AddDestroyedWonder(int round, const Brask::Ptr<Civil>& wonder) {
        InsertOrUpdateMap(destroyedWonders, round, wonder);
    }
    void AddGovernment(int round, const Brask::Ptr<Civil>& government) {
        InsertOrUpdateMap(governments, round, government);
    }
    void AddLeader(int round, int turnSeat, const Brask::Ptr<Civil>& leader) {
        InsertOrUpdateMap(leaders, round, {turnSeat, leader});
    }

    // Moves the last wonder finished in the round to the redo stack.
    void UndoWonder(int round);
    // Puts the newest undone wonder back into its round.
    void RedoWonder();
    void UndoLeader(int round);
    void RedoLeader();
    // Empties both redo stacks: a redo never crosses the end of a turn.
    void ClearUndoRedoStack();

    void AddFinalizationCulture(int value) { finalizationCulture.push_back(value); }

    // Appends the value to map[key], creating the entry when it is missing.
    template <typename T>
    static void InsertOrUpdateMap(std::map<int, std::vector<T>>& map, int key, T value) {
        map[key].push_back(std::move(value));
    }

    Series resources;
    Series food;
    Series science;
    Series happiness;
    Series famine;
    Series foodProduction;
    Series resourcesProduction;
    Series foodConsumptionAndCorruption;
    Series resourcesCorruption;
    TurnMap population;
    TurnMap culture;
    TurnMap strengthRating;
    TurnMap totalProducedResources;
    TurnMap totalProducedScience;
    Series resourceGrowth;
    Series foodGrowth;
    Series scienceRating;
    Series cultureRating;
    CivilMap wonders;
    CivilMap destroyedWonders;
    LeaderMap leaders;
    CivilMap governments;
    int32_t initResources = 0;
    int32_t initFood = 0;
    int32_t initScience = 0;
    int32_t initCulture = 0;
    int32_t initHappiness = 0;
    int32_t initPopulation = 0;
    int32_t initTotalProducedResources = 0;
    int32_t initTotalProducedScience = 0;
    int32_t initResourcesProduction = 0;
    int32_t initFoodProduction = 0;
    int32_t initScienceRating = 0;
    int32_t initCultureRating = 0;
    int32_t initStrengthRating = 0;
    Series finalizationCulture;
    // (graph round, wonder), newest last.
    std::vector<std::pair<int, Brask::Ptr<Civil>>> wonderRedo;
    // (graph round, turn seat, leader), newest last.
    std::vector<std::tuple<int, int, Brask::Ptr<Civil>>> leaderRedo;
};

} // namespace VURN
