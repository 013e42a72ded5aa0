#pragma once
// The computer opponent's summary of one civilisation (`Ratings`: 59
// floats, combined only by Add and Multiply), the cache of an opponent's
// strength estimate (`EnemyCache`) and the weights that turn a record into
// a score (`Needs`). Every estimate of the evaluation is itself a record of
// expected increments.
#include "VURNAITreeNode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace VURN {

class Civil;
class PlayerImage;

struct AI::TreeNode::Ratings {
    static constexpr int kCount = 59;
    // Indices of the flat record.
    enum Field : int {
        kResourceProduction = 0,
        kFoodProduction = 1,
        kScienceRating = 2,
        kCultureRating = 3,
        kUnitStrength = 4,
        kTacticStrength = 5,
        kOtherStrength = 6,
        kExploration = 7,
        kHappyFaces = 8,
        kYellowTokens = 9,
        kBlueTokens = 10,
        kCivilActions = 11,
        kMilitaryActions = 12,
        kFreeWorkers = 13,
        kCulturePoints = 14,
        kResources = 15,
        kFood = 16,
        kSciencePoints = 17,
        kWonderInProgress = 18,
        kScienceCoverage = 19,
        kCivilActionCoverage = 20,
        kCivilActionsSpent = 21,
        kMilitaryActionsSpent = 22,
        kUnitsByAge = 23,     // 4 values: ages A, I, II, III
        kFarmsByAge = 27,     // 4
        kMinesByAge = 31,     // 4
        kLabsByAge = 35,      // 4
        kTemplesByAge = 39,   // 4
        kLibrariesByAge = 43, // 4
        kTheatersByAge = 47,  // 4
        kArenasByAge = 51,    // 4
        kAirForces = 55,
        kLeaderOrWonderLoss = 56,
        kColonies = 57,
        kRomanRoads = 58,
    };

    // Every field 0.
    Ratings() = default;
    // The record of a civilisation model; reads the model only.
    explicit Ratings(const PlayerImage* model);

    // Field by field; `leaderOrWonderLoss` becomes the sum but at most 1.
    // Inline, four fields at a time: the evaluation adds and scales records
    // many times per leaf, and the compiler's default cost model leaves a
    // loop of 59 unvectorised. Each field is computed as the plain loop
    // would, so the sums are the same to the bit.
    void Add(const Ratings& other) {
        for (int i = 0; i + kLanes <= kCount; i += kLanes)
            store(i, load(i) + other.load(i));
        for (int i = kCount / kLanes * kLanes; i < kCount; ++i)
            v[(size_t)i] += other.v[(size_t)i];
        v[kLeaderOrWonderLoss] = std::min(v[kLeaderOrWonderLoss], 1.0f);
    }
    // Every field but `leaderOrWonderLoss`, which keeps its value.
    void Multiply(float factor) {
        const float kept = v[kLeaderOrWonderLoss];
        const Lanes f = {factor, factor, factor, factor};
        for (int i = 0; i + kLanes <= kCount; i += kLanes)
            store(i, load(i) * f);
        for (int i = kCount / kLanes * kLanes; i < kCount; ++i)
            v[(size_t)i] *= factor;
        v[kLeaderOrWonderLoss] = kept;
    }
    // All 59 fields exactly equal.
    bool Equals(const Ratings& other) const;
    // Yellow tokens in the bank, free and working.
    float GetTotalYellowTokens() const;
    // unitStrength + tacticStrength + otherStrength.
    float GetStrength() const;

    float& operator[](int index) { return v[(size_t)index]; }
    float operator[](int index) const { return v[(size_t)index]; }

    // Named access to the fields (the per-age groups: four values).
    float& resourceProduction() { return v[kResourceProduction]; }
    float resourceProduction() const { return v[kResourceProduction]; }
    float& foodProduction() { return v[kFoodProduction]; }
    float foodProduction() const { return v[kFoodProduction]; }
    float& scienceRating() { return v[kScienceRating]; }
    float scienceRating() const { return v[kScienceRating]; }
    float& cultureRating() { return v[kCultureRating]; }
    float cultureRating() const { return v[kCultureRating]; }
    float& unitStrength() { return v[kUnitStrength]; }
    float unitStrength() const { return v[kUnitStrength]; }
    float& tacticStrength() { return v[kTacticStrength]; }
    float tacticStrength() const { return v[kTacticStrength]; }
    float& otherStrength() { return v[kOtherStrength]; }
    float otherStrength() const { return v[kOtherStrength]; }
    float& exploration() { return v[kExploration]; }
    float exploration() const { return v[kExploration]; }
    float& happyFaces() { return v[kHappyFaces]; }
    float happyFaces() const { return v[kHappyFaces]; }
    float& yellowTokens() { return v[kYellowTokens]; }
    float yellowTokens() const { return v[kYellowTokens]; }
    float& blueTokens() { return v[kBlueTokens]; }
    float blueTokens() const { return v[kBlueTokens]; }
    float& civilActions() { return v[kCivilActions]; }
    float civilActions() const { return v[kCivilActions]; }
    float& militaryActions() { return v[kMilitaryActions]; }
    float militaryActions() const { return v[kMilitaryActions]; }
    float& freeWorkers() { return v[kFreeWorkers]; }
    float freeWorkers() const { return v[kFreeWorkers]; }
    float& culturePoints() { return v[kCulturePoints]; }
    float culturePoints() const { return v[kCulturePoints]; }
    float& resources() { return v[kResources]; }
    float resources() const { return v[kResources]; }
    float& food() { return v[kFood]; }
    float food() const { return v[kFood]; }
    float& sciencePoints() { return v[kSciencePoints]; }
    float sciencePoints() const { return v[kSciencePoints]; }
    float& wonderInProgress() { return v[kWonderInProgress]; }
    float wonderInProgress() const { return v[kWonderInProgress]; }
    float& scienceCoverage() { return v[kScienceCoverage]; }
    float scienceCoverage() const { return v[kScienceCoverage]; }
    float& civilActionCoverage() { return v[kCivilActionCoverage]; }
    float civilActionCoverage() const { return v[kCivilActionCoverage]; }
    float& civilActionsSpent() { return v[kCivilActionsSpent]; }
    float civilActionsSpent() const { return v[kCivilActionsSpent]; }
    float& militaryActionsSpent() { return v[kMilitaryActionsSpent]; }
    float militaryActionsSpent() const { return v[kMilitaryActionsSpent]; }
    float* unitsByAge() { return &v[kUnitsByAge]; }
    const float* unitsByAge() const { return &v[kUnitsByAge]; }
    float* farmsByAge() { return &v[kFarmsByAge]; }
    const float* farmsByAge() const { return &v[kFarmsByAge]; }
    float* minesByAge() { return &v[kMinesByAge]; }
    const float* minesByAge() const { return &v[kMinesByAge]; }
    float* labsByAge() { return &v[kLabsByAge]; }
    const float* labsByAge() const { return &v[kLabsByAge]; }
    float* templesByAge() { return &v[kTemplesByAge]; }
    const float* templesByAge() const { return &v[kTemplesByAge]; }
    float* librariesByAge() { return &v[kLibrariesByAge]; }
    const float* librariesByAge() const { return &v[kLibrariesByAge]; }
    float* theatersByAge() { return &v[kTheatersByAge]; }
    const float* theatersByAge() const { return &v[kTheatersByAge]; }
    float* arenasByAge() { return &v[kArenasByAge]; }
    const float* arenasByAge() const { return &v[kArenasByAge]; }
    float& airForces() { return v[kAirForces]; }
    float airForces() const { return v[kAirForces]; }
    float& leaderOrWonderLoss() { return v[kLeaderOrWonderLoss]; }
    float leaderOrWonderLoss() const { return v[kLeaderOrWonderLoss]; }
    float& colonies() { return v[kColonies]; }
    float colonies() const { return v[kColonies]; }
    float& romanRoads() { return v[kRomanRoads]; }
    float romanRoads() const { return v[kRomanRoads]; }


    std::array<float, kCount> v{};

private:
    static constexpr int kLanes = 4;
    using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
    Lanes load(int i) const {
        Lanes lanes;
        std::memcpy(&lanes, &v[(size_t)i], sizeof lanes);
        return lanes;
    }
    void store(int i, Lanes lanes) { std::memcpy(&v[(size_t)i], &lanes, sizeof lanes); }
};

// One cached strength estimate of an opponent, keyed by its whole record,
// its leader in play and whether it builds a wonder.
struct AI::TreeNode::EnemyCache {
    Ratings ratings;
    int32_t value = 0;
    const Civil* leader = nullptr;
    bool unfinishedWonder = false;

    bool Check(const Ratings& current, const PlayerImage* model) const;
    void Cache(const Ratings& current, const PlayerImage* model, int value);
};

// The three cache entries a computer opponent keeps, one per opponent
// position of the evaluation's seat order.
struct AI::EnemyCaches {
    std::array<TreeNode::EnemyCache, 3> entries;
};

// The weights of one evaluation; `Rate` may lower `cultureWeight` for the
// seats rated after, so a record serves one evaluation only.
class AI::TreeNode::Needs {
public:
    // `age` 0-4 (4: past the last age); `fullCulture` gives the full
    // culture weight.
    Needs(int age, AI* ai, bool fullCulture);
    // The score of a record: the player's remaining turns `turns`, the
    // remaining rounds `rounds`.
    float Rate(Ratings& record, const PlayerImage* model, int turns, int rounds);
    // The scoring rule S(v, w).
    static float RatingToScore(float value, float weight);

    float resourceProductionWeight = 0;
    float foodProductionWeight = 0;
    float scienceWeight = 0;
    float civilActionsWeight = 0;
    float militaryActionsWeight = 0;
    float strengthWeight = 0;
    float explorationWeight = 0;
    float happinessWeight = 0;
    float blueTokensWeight = 0;
    float cultureWeight = 0;
    float yellowTokensWeight = 0;
};

} // namespace VURN
