/*
 * Condenses a civilisation model into a flat record of floats and turns such a record into a
 * score. Needs picks its weights from the age, the difficulty, the round and whether the own
 * player is at war, and Rate then weighs a record with them. Rate may change the culture weight
 * for later calls, so the order in which seats are rated matters. The remaining functions supply
 * small penalties and estimates, and create an opponent's caches on first use.
 */
#include "VURNAIRatings.h"
#include "VURNAIGainsCache.h"

#include "VURNAI.h"
#include "VURNCivil.h"
#include "VURNDeck.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTableCards.h"
#include "VURNTechSlot.h"

#include <algorithm>
#include <cmath>

namespace VURN {

namespace {

// Workers of every slot of one technology kind, by age.
void fillByAge(float* out, const PlayerImage& model, int type) {
    // `out` needs room for kAges values. A record sets aside four per group, so more ages would
    // spill into the next group.
    for (int age = 0; age < PlayerImage::kAges; ++age)
        out[age] = (float)model.GetSlot(type, age).GetNPeople(UCM_ALL);
}

bool hasLiner(const PlayerImage& model) {
    return model.HasAWonder("OCEAN_LINER_SERVICE") || model.HasAWonder("OCEAN_LINER_SERVICE_2");
}

} // namespace

// ---- Ratings ----

AI::TreeNode::Ratings::Ratings(const PlayerImage* model) {
    // Without a model the record stays as its initialiser left it, every field 0.
    if (!model)
        return;
    // The strength counts keep no state, but their signatures are not const.
    PlayerImage& im = const_cast<PlayerImage&>(*model);
    resourceProduction() = (float)im.resourceProduction;
    foodProduction() = (float)im.foodProduction;
    scienceRating() = (float)im.scienceRating;
    // Food that could not be paid at the last consumption cost 4 culture each.
    const int shortfall = im.consumptionShortfall;
    // A rating of 10 with a shortfall of 2 is recorded as 2; a shortfall of 0 or less leaves the
    // rating alone.
    cultureRating() = (float)(im.cultureRating - (shortfall >= 1 ? 4 * shortfall : 0));
    const int units = im.CountStrengthFromUnits(UCM_ALL);
    const int tactic = im.CountStrengthFromCurrentTactics(UCM_ALL, false);
    unitStrength() = (float)units;
    tacticStrength() = (float)tactic;
    // The remainder, so that GetStrength adds up to the model's strengthRating again: 20 in total
    // with 12 from units and 5 from tactics leaves 3.
    otherStrength() = (float)(im.strengthRating - units - tactic);
    exploration() = (float)im.explorationBonus;
    happyFaces() = (float)im.happyFaces;
    yellowTokens() = (float)im.yellowBank;
    blueTokens() = (float)im.blueBank;
    civilActions() = (float)im.GetCivilActionsTotal();
    militaryActions() = (float)(im.GetMilitaryActionsTotal() - im.extraMilitaryActions);
    freeWorkers() = (float)im.freeWorkers;
    culturePoints() = (float)im.culturePoints;
    resources() = (float)im.resources;
    food() = (float)im.food;
    sciencePoints() = (float)im.sciencePoints;
    // Infantry, cavalry and artillery share one count per age. Air forces have a field of their
    // own below, read from the age 3 slot only.
    for (int age = 0; age < PlayerImage::kAges; ++age)
        unitsByAge()[age] = (float)(im.GetSlot(Civil::TT_INFANTRY, age).GetNPeople(UCM_ALL) +
                                    im.GetSlot(Civil::TT_CAVALRY, age).GetNPeople(UCM_ALL) +
                                    im.GetSlot(Civil::TT_ARTILLERY, age).GetNPeople(UCM_ALL));
    fillByAge(farmsByAge(), im, Civil::TT_FARM);
    fillByAge(minesByAge(), im, Civil::TT_MINE);
    fillByAge(labsByAge(), im, Civil::TT_LAB);
    fillByAge(templesByAge(), im, Civil::TT_TEMPLE);
    fillByAge(librariesByAge(), im, Civil::TT_LIBRARY);
    fillByAge(theatersByAge(), im, Civil::TT_THEATER);
    fillByAge(arenasByAge(), im, Civil::TT_ARENA);
    airForces() = (float)im.GetSlot(Civil::TT_AIR_FORCE, 3).GetNPeople(UCM_ALL);
    colonies() = (float)im.colonies.size();
    // A float rather than a flag, so that it can be added and scaled with the rest of the record.
    // The fields not set here, such as the coverages and the actions spent, stay 0.
    romanRoads() = im.HasAWonder("ROMAN_ROADS") ? 1.0f : 0.0f;
}

// Exact comparison without a tolerance: the smallest difference in one field makes a cached
// estimate miss.
bool AI::TreeNode::Ratings::Equals(const Ratings& other) const { return v == other.v; }

// Relies on the field order: everything from kUnitsByAge to kAirForces must be a worker count,
// because the loop sums that whole stretch. A field of another kind placed in between would be
// counted as workers.
float AI::TreeNode::Ratings::GetTotalYellowTokens() const {
    float total = v[kYellowTokens] + v[kFreeWorkers];
    for (int i = kUnitsByAge; i <= kAirForces; ++i)
        total += v[(size_t)i];
    return total;
}

float AI::TreeNode::Ratings::GetStrength() const {
    return v[kUnitStrength] + v[kTacticStrength] + v[kOtherStrength];
}

// ---- EnemyCache ----

bool AI::TreeNode::EnemyCache::Check(const Ratings& current, const PlayerImage* model) const {
    if (!model)
        return false;
    // Leader and unfinished wonder are compared apart from the record because the constructor from
    // a model stores neither. Leaders are compared by pointer.
    return ratings.Equals(current) && model->leader == leader && model->HasUnfinishedWonder() == unfinishedWonder;
}

void AI::TreeNode::EnemyCache::Cache(const Ratings& current, const PlayerImage* model, int cachedValue) {
    ratings = current;
    value = cachedValue;
    leader = model ? model->leader : nullptr;
    unfinishedWonder = model && model->HasUnfinishedWonder();
}

// ---- Needs ----

namespace {

// The base weights by evaluation age 0-4 (4: past the last age).
struct BaseWeights {
    float resourceProduction, foodProduction, science, civilActions, militaryActions, strength, exploration,
        happiness, blueTokens, culture, yellowTokens;
};
// Columns follow the member order of BaseWeights. The 4.0 for civil actions in the last row is
// just what Rate subtracts, so civil actions score nothing past the last age.
constexpr BaseWeights kBase[5] = {
    {7.0f, 5.0f, 6.5f, 7.0f, 2.25f, 4.5f, 0.3f, 1.0f, 0.2f, 0.6f, 1.0f},
    {7.0f, 4.0f, 6.5f, 7.0f, 2.5f, 4.5f, 0.3f, 0.1f, 0.2f, 0.6f, 1.0f},
    {6.0f, 2.0f, 6.0f, 6.0f, 2.5f, 4.0f, 0.1f, 0.0f, 0.1f, 0.8f, 0.75f},
    {3.5f, 1.0f, 3.5f, 5.5f, 2.25f, 3.5f, 0.0f, 0.0f, 0.0f, 1.0f, 0.4f},
    {0.0f, 0.0f, 0.0f, 4.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
};

} // namespace

AI::TreeNode::Needs::Needs(int age, AI* ai, bool fullCulture) {
    const int i = std::clamp(age, 0, 4);
    const int d = ai ? ai->GetDifficulty() : 0;
    const BaseWeights& b = kBase[i];
    resourceProductionWeight = b.resourceProduction;
    foodProductionWeight = b.foodProduction;
    // At age 0 this gives 5.0, 5.3 and 6.5 for difficulties 0, 1 and 2. Past the last age it can
    // fall below 0, which RatingToScore treats as no weight.
    scienceWeight = d == 0 ? b.science - 1.5f : d == 1 ? b.science - 1.2f : b.science;
    civilActionsWeight = b.civilActions;
    // Rate subtracts 2 from this weight, so the fallback of 2.0 makes military actions count for
    // nothing.
    militaryActionsWeight = ai ? ai->GetValueBasedOnDifficulty(2.0f, b.militaryActions) : 2.0f;

    Player* own = ai ? ai->GetPlayer() : nullptr;
    const PlayerImage* ownModel = own ? own->GetPlayerImage() : nullptr;
    float strength;
    if (ownModel && ownModel->IsInWar()) {
        strength = b.strength + 2.0f;
    } else {
        // The share of the base strength weight grows with age: about 0.058, 0.117, 0.233 and 0.35
        // for ages 0 to 3. Without an AI the weight at age 2 is thus 0.233 * 4.0, about 0.93.
        const float share = i == 0 ? 0.058333334f : (float)i * 0.35f / 3.0f;
        strength = (ai ? ai->GetValueBasedOnDifficulty(share, 1.0f) : share) * b.strength;
    }
    // Early rounds care little for strength: 1 in round 1, rising to the
    // full weight after round 3.
    const GameSession* session = GetVURNGameSession();
    const int round = session ? session->GetRound() : 0;
    // A weight of 4.5 becomes 1 in round 1, 2.75 in round 2 and about 3.33 in round 3. Round 0,
    // also used without a session, is left out and so never divides.
    if (round >= 1 && round <= 3)
        strength = strength - (strength - 1.0f) / (float)round;
    strengthWeight = strength;

    explorationWeight = b.exploration;
    happinessWeight = b.happiness;
    blueTokensWeight = b.blueTokens;
    if (fullCulture)
        cultureWeight = 1.0f;
    else
        cultureWeight = d == 0 ? b.culture * 0.5f : d == 1 ? (b.culture + 1.0f) * 0.5f : b.culture;
    const float yellowFactor = d == 0 ? 0.5f : d == 1 ? 0.6f : 1.0f;
    yellowTokensWeight = b.yellowTokens * yellowFactor;
}

float AI::TreeNode::Needs::RatingToScore(float value, float weight) {
    // Switches the term off and keeps the division below away from a zero root.
    if (weight <= 0.0f)
        return 0.0f;
    // Equals twice the root of the weight. With weight 4 the factor is 4, so a value of 9 scores
    // 12: gains flatten out as they grow. A negative value is charged in full proportion, so -3
    // scores -12.
    const float k = 2.0f * weight / std::sqrt(weight);
    return value >= 0.0f ? std::sqrt(value) * k : value * k;
}

float AI::TreeNode::Needs::Rate(Ratings& record, const PlayerImage* model, int turns, int rounds) {
    // The liner's 4 food are added to a local copy; the record itself stays unchanged.
    float food = record.foodProduction();
    if (model && hasLiner(*model))
        food += 4.0f;
    float sum = RatingToScore(food, foodProductionWeight);
    sum += RatingToScore(record.resourceProduction(), resourceProductionWeight);
    sum += RatingToScore(record.scienceRating(), scienceWeight);
    sum += RatingToScore(record.GetStrength(), strengthWeight);
    sum += record.exploration() * explorationWeight;
    sum += RatingToScore(record.happyFaces(), happinessWeight);
    // Only actions beyond 4 civil and 2 military earn points, with the weights lowered by the same
    // amounts. Six civil actions at weight 7 score as value 2 at weight 3, about 4.9; fewer than
    // four give a negative term.
    sum += RatingToScore(record.civilActions() - 4.0f, civilActionsWeight - 4.0f);
    sum += RatingToScore(record.militaryActions() - 2.0f, militaryActionsWeight - 2.0f);
    sum += record.GetTotalYellowTokens() * yellowTokensWeight;
    // Counted from the model, not from the record, so increments added to the record's blueTokens
    // do not change this term.
    sum += (float)(model ? model->CountAllBlueTokens() : 0) * blueTokensWeight;
    // A player with fewer than three turns left has less use for what it
    // builds and more for culture; the lowered weight carries over to the
    // players rated after it.
    if (turns < 3) {
        // With 2 turns left the sum keeps two thirds and a culture weight of 0.6 moves to about
        // 0.73. With 0 turns only culture remains, at weight 1.
        const float t = (float)turns / 3.0f;
        sum = t * sum;
        cultureWeight = t * cultureWeight + (1.0f - t);
    }
    // Culture expected by the end, spread over the remaining rounds: 20 points plus 4 turns at 5,
    // over 4 rounds, gives 10 times the weight. The lower bound of 1 prevents a division by zero.
    const float culture =
        cultureWeight * ((float)turns * record.cultureRating() + record.culturePoints()) / (float)std::max(rounds, 1);
    return sum + culture;
}

// ---- small estimates and penalties of the evaluation ----

float AI::TreeNode::GetRedundancyPenalty(int count) {
    // Grows faster than the count: 1, 2 and 3 give 0.33, 1 and 2.
    return count >= 1 ? (float)(count * count + count) / 6.0f : 0.0f;
}

float AI::TreeNode::CalculatePenaltyForUnbuiltTechs(float unitPenalty, float productionPenalty, float urbanPenalty) {
    const PlayerImage* model = GetActingImage();
    if (!model)
        return 0.0f;
    float sum = 0.0f;
    for (int type = 0; type < PlayerImage::kTechTypes; ++type) {
        // Runs from the newest age down and stops at the first developed technology of the type.
        // An older one without workers costs nothing once a newer one is developed, and age 0 is
        // not looked at.
        for (int age = 3; age >= 1; --age) {
            const TechSlot& slot = model->GetSlot(type, age);
            if (!slot.developed)
                continue;
            if (slot.GetNPeople(UCM_ALL) == 0 && slot.civil) {
                if (slot.civil->IsUnit())
                    sum += unitPenalty;
                else if (slot.civil->IsProdBuilding())
                    sum += productionPenalty;
                else if (slot.civil->IsUrbanBuilding())
                    sum += urbanPenalty;
            }
            break;
        }
    }
    return sum;
}

// Changes the records in place, so a second call on the same records would shift the ratings
// again.
void AI::TreeNode::UpdateRomanRoadsRating(Ratings* records, int count, int age) {
    if ((age != 2 && age != 3) || count < 1 || !records)
        return;
    for (int i = 0; i < count; ++i) {
        Ratings& r = records[i];
        const float roads = r.romanRoads();
        if (roads <= 0.0f)
            continue;
        if (age == 2) {
            r.resourceProduction() -= roads;
            r.scienceRating() += roads;
        } else {
            r.scienceRating() -= roads;
            r.cultureRating() += 2.0f * roads;
        }
    }
}

// With `next` the estimate runs to the end of the following age instead of the current one.
float AI::TreeNode::EstimateRoundsUntilEndOfAge(bool next) {
    const GameSession* session = GetVURNGameSession();
    if (!session)
        return 0.0f;
    const int age = session->GetCurrentAge();
    const int e = next ? 1 : 0;
    if (age + e == 0)
        return 1.0f;
    if (age + e >= 4)
        return session->IsLastRound() ? 0.0f : 1.0f;
    auto deckSize = [](int deckAge) {
        const Deck* deck = TableCards::CivilDeck(deckAge);
        return deck ? deck->GetCardsCount() : 0;
    };
    int cards = deckSize(age);
    if (next && age <= 2)
        cards += deckSize(age + 1);
    if (cards < 1)
        return 0.0f;
    const int players = session->GetPlayersCount();
    // Averages two whole-number estimates of the cards used per round. With 3 players and 40
    // cards, 40 / 7.8 gives 5 and 40 / 12 gives 3, so the result is 4 rounds.
    const float x = (float)cards / ((float)((6 - players) * players) - 1.2f);
    const int divisor = (7 - players) * players;
    const int y = divisor != 0 ? cards / divisor : 0;
    return ((float)(int)x + (float)y) * 0.5f;
}

bool AI::TreeNode::IsOpponentToConsiderResign(const Player* candidate) const {
    return !owner || candidate != owner->GetPlayer();
}

// With fewer than three players the share is the whole threat, whatever the margin. Otherwise a
// margin of 6 against 3 from others gives 0.67; negative other margins count as 0, so the share
// cannot exceed 1.
float AI::TreeNode::GetShareOfWarThreat(float margin, float otherMargins, int players) {
    if (players < 3)
        return 1.0f;
    if (margin <= 0.0f)
        return 0.0f;
    return margin / (margin + std::max(otherMargins, 0.0f));
}

// ---- the opponent's caches of its opponents' strength estimates ----

AI::EnemyCaches& AI::GetEnemyCaches() {
    if (!enemyCaches)
        enemyCaches = std::make_shared<EnemyCaches>();
    return *enemyCaches;
}

AI::GainsCache& AI::GetGainsCache() {
    if (!gainsCache)
        gainsCache = std::make_shared<GainsCache>();
    return *gainsCache;
}

void AI::dropGainsCache() {
    // Clears the cache in place instead of releasing it, so references handed out by GetGainsCache
    // stay valid.
    if (gainsCache)
        gainsCache->Clear();
}

} // namespace VURN
