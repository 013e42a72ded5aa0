// What the computer opponent expects of aggressions and wars that have not
// happened yet. Other players' military hands are hidden, so it reasons
// with the cards it has not seen: how many cards of each age a player
// holds, how many of the unseen ones are defence cards, and the
// hypergeometric chances that follow.
#include "VURNAIRatings.h"
#include "VURNAISeats.h"
#include "VURNAITreeNode.h"
#include "VURNDeck.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace VURN {

namespace {

int currentAge() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetCurrentAge() : 0;
}

// One step of the drawing recursion: the chance at a pool of `nA` and `nB`
// cards, from the chances one card of the first kind (`lessA`) or of the
// second kind (`lessB`) fewer is to be drawn. Both forms of the computation
// go through here, so they agree to the bit.
float drawStep(int kA, int kB, int nA, int nB, float lessA, float lessB) {
    const float total = (float)(nA + nB);
    float chance = 0.0f;
    if (kA >= 1)
        chance += (float)nA / total * lessA;
    if (kB >= 1)
        chance += (float)nB / total * lessB;
    return chance;
}

float plainExact(int kA, int kB, int nA, int nB) {
    if (kA == 0 && kB == 0)
        return 1.0f;
    if (kA > nA || kB > nB)
        return 0.0f;
    const float lessA = kA >= 1 ? plainExact(kA - 1, kB, nA - 1, nB) : 0.0f;
    const float lessB = kB >= 1 ? plainExact(kA, kB - 1, nA, nB - 1) : 0.0f;
    return drawStep(kA, kB, nA, nB, lessA, lessB);
}

// The recursion bottom-up. Every state it reaches from (kA, kB, nA, nB)
// lies a cards of the first kind and b of the second below it, and the
// test "more to draw than the pool holds" gives the same answer in every
// one of them, so a grid of (kA + 1) x (kB + 1) chances is enough.
float gridExact(int kA, int kB, int nA, int nB) {
    static std::vector<float> grid;
    const int width = kB + 1;
    grid.assign((size_t)(kA + 1) * (size_t)width, 0.0f);
    const int baseA = nA - kA;
    const int baseB = nB - kB;
    for (int a = 0; a <= kA; ++a)
        for (int b = 0; b <= kB; ++b) {
            float& cell = grid[(size_t)(a * width + b)];
            if (a == 0 && b == 0) {
                cell = 1.0f;
                continue;
            }
            const float lessA = a >= 1 ? grid[(size_t)((a - 1) * width + b)] : 0.0f;
            const float lessB = b >= 1 ? grid[(size_t)(a * width + b - 1)] : 0.0f;
            cell = drawStep(a, b, baseA + a, baseB + b, lessA, lessB);
        }
    return grid.back();
}

// Remembered chances. Pools are card counts, far below the 16 bits each
// argument gets in the key; a larger question is answered uncached.
constexpr int kKeyLimit = 0xFFFF;
constexpr size_t kMaxRemembered = 1u << 16;

} // namespace

// ---- military risk ----------------------------------------------------------

float AI::GetPstOfDrawingExactCardsPlain(int kA, int kB, int nA, int nB) {
    // A negative count can never be drawn (and would divide by an empty pool).
    if (kA < 0 || kB < 0)
        return 0.0f;
    return plainExact(kA, kB, nA, nB);
}

float AI::GetPstOfDrawingExactCards(int kA, int kB, int nA, int nB) {
    if (kA < 0 || kB < 0)
        return 0.0f;
    if (kA == 0 && kB == 0)
        return 1.0f;
    if (kA > nA || kB > nB)
        return 0.0f;
    if (nA > kKeyLimit || nB > kKeyLimit)
        return gridExact(kA, kB, nA, nB);
    static std::unordered_map<uint64_t, float> remembered;
    const uint64_t key = (uint64_t)kA << 48 | (uint64_t)kB << 32 | (uint64_t)nA << 16 | (uint64_t)nB;
    if (auto found = remembered.find(key); found != remembered.end())
        return found->second;
    if (remembered.size() >= kMaxRemembered)
        remembered.clear();
    const float chance = gridExact(kA, kB, nA, nB);
    remembered.emplace(key, chance);
    return chance;
}

float AI::GetPstOfDrawingCards(int drawn, int k, int special, int pool) {
    if (drawn < k || special < k)
        return 0.0f;
    if (k <= 0)
        return 1.0f;
    float fewer = 0.0f;
    for (int j = 0; j < k; ++j)
        fewer += GetPstOfDrawingExactCards(j, drawn - j, special, pool - special);
    return 1.0f - fewer;
}

int AI::CountSignificantUnknownMilCards(int age) const {
    GameSession* session = GetVURNGameSession();
    Player* own = GetPlayer();
    if (!session || !own)
        return 0;
    if (age != session->GetCurrentAge())
        return (int)own->GetUnseenMilitaries(age).size();
    // The current age: the deck and what the other players hold.
    Deck* deck = session->GetActMilitaryDeck();
    int count = deck ? deck->GetCardsCount() : 0;
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* seat = SeatAt(*session, i);
        if (seat && seat != own && seat->GetPlayerImage())
            count += seat->GetPlayerImage()->GetNumOfMilCardsByAge(age);
    }
    return count;
}

void AI::CountUnseenTotalAndDefCards(int& total, int& defence, int& totalPrev, int& defencePrev, int age) const {
    total = defence = totalPrev = defencePrev = 0;
    Player* own = GetPlayer();
    auto unseenDefence = [own](int a) {
        if (!own)
            return 0;
        const std::vector<Military*>& unseen = own->GetUnseenMilitaries(a);
        return (int)std::count_if(unseen.begin(), unseen.end(), [](const Military* m) { return m && m->IsBonus(); });
    };
    if (age >= 1 && age <= 3) {
        defence = unseenDefence(age);
        total = CountSignificantUnknownMilCards(age);
    }
    if (age >= 2) {
        defencePrev = unseenDefence(age - 1);
        totalPrev = CountSignificantUnknownMilCards(age - 1);
    }
}

int AI::CalculateDefenseFromAggression(const PlayerImage* model, int extraCards) {
    if (!model)
        return 0;
    // Lost extra actions can leave the total below zero: no card then.
    int cards = std::max(0, std::min(model->GetMilitaryActionsTotal(), (int)model->militaryHand.size() + extraCards));
    const int age = currentAge();
    if (age < 1 || cards == 0)
        return cards;
    int sum = 0;
    for (int a = std::min(age, 3); a >= 1; --a)
        for (const MilInHand& entry : model->militaryHand) {
            if (!entry.military || !entry.military->IsBonus() || entry.military->GetAge() != a)
                continue;
            sum += 2 * a;
            if (--cards == 0)
                return sum;
        }
    // Any other card played in defence counts 1.
    return sum + cards;
}

float AI::GetProbabilityOfSuccesfulAggression(int attack, int defence, const PlayerImage* attacker,
                                              const PlayerImage* defender, int extraCards) const {
    if (!attacker || !defender)
        return 0.0f;
    // A hand seen through the leader's ability is known exactly.
    if (attacker->GetLastPlViewedWithZorrick() && attacker->GetLastPlViewedWithZorrick() == defender->GetPlayer())
        return attack - defence > CalculateDefenseFromAggression(defender, 0) ? 1.0f : 0.0f;

    const int cards = std::min(defender->GetMilitaryActionsTotal(), (int)defender->militaryHand.size() + extraCards);
    // Every card the defender can play counts at least 1.
    const int margin = attack - cards - defence;
    if (margin < 1)
        return 0.0f;

    std::array<int, 4> held = defender->GetNumOfMilCardsByAges();
    const int age = currentAge();
    if (age >= 0 && age < 4)
        held[(size_t)age] += extraCards;
    int top = 0;
    for (int a = 3; a >= 1 && top == 0; --a)
        if (held[(size_t)a] >= 1)
            top = a;

    // The best defence the cards could give: the newest cards first, each a
    // defence card of its age (2a defence plus the card itself).
    std::array<int, 4> used{};
    int best = 0;
    if (top >= 1 && cards >= 1) {
        used[(size_t)top] = std::min(cards, held[(size_t)top]);
        best = used[(size_t)top] * (2 * top + 1);
        int rest = cards - used[(size_t)top];
        if (top >= 2 && rest > 0) {
            used[(size_t)top - 1] = std::min(rest, held[(size_t)top - 1]);
            best += used[(size_t)top - 1] * (2 * top - 1);
            rest -= used[(size_t)top - 1];
        }
        if (top == 3 && rest > 0) {
            used[1] = std::min(rest, held[1]);
            best += used[1] * 3;
        }
    }
    if (best < margin)
        return 1.0f;

    int total = 0, defenceCards = 0, totalPrev = 0, defencePrev = 0;
    CountUnseenTotalAndDefCards(total, defenceCards, totalPrev, defencePrev, top);
    // The chance that the defence holds, combined over the number v of
    // defence cards of the newest age among the defender's cards.
    float holds = 0.0f;
    for (int v = used[(size_t)top]; v >= 0; --v) {
        float chance = GetPstOfDrawingCards(held[(size_t)top], v, defenceCards, total);
        const int need = margin - v * (2 * top - 1);
        if (need >= 1) {
            if (top < 2)
                break;
            // Defence cards of the age below add 2(o - 1), one more than the card itself.
            const int perCard = 2 * top - 3;
            const int older = (need + perCard - 1) / perCard;
            if (std::min(cards - v, held[(size_t)top - 1]) < older)
                break;
            if (defencePrev < older)
                chance = 0.0f;
            else if (older >= 1)
                chance = chance * GetPstOfDrawingCards(held[(size_t)top - 1], older, defencePrev, totalPrev);
        }
        holds = chance > holds ? chance : holds + chance * (1.0f - holds);
    }
    return 1.0f - holds;
}

// ---- ratings of aggressions and wars ------------------------------------------

namespace {

using Ratings = AI::TreeNode::Ratings;

// The resources of the raid: for each age up to the card's, the cost of the
// most expensive manned urban building of that age or below (the first of
// equal cost), chosen again on every pass.
int raidedResources(const PlayerImage& defender, int age) {
    int sum = 0;
    for (int pass = 1; pass <= age; ++pass) {
        const TechSlot* best = nullptr;
        for (const TechSlot& slot : defender.techSlots) {
            if (!slot.IsManned() || !slot.civil || !slot.civil->IsUrbanBuilding() || slot.civil->GetAge() > pass)
                continue;
            if (!best || slot.civil->GetBuildingCost() > best->civil->GetBuildingCost())
                best = &slot;
        }
        if (best)
            sum += best->civil->GetBuildingCost();
    }
    return sum;
}

// The sacrifice of a castle in a war: the best unit goes for its strength
// bonus and its worker back to the bank; the attacker also earns culture.
void sacrificeBestUnit(Ratings& ratings, bool attacker, float weight) {
    static constexpr float kStrengthByAge[4] = {1.0f, 2.0f, 3.0f, 5.0f};
    for (int age = 3; age >= 0; --age) {
        if (ratings.unitsByAge()[age] < 1.0f)
            continue;
        ratings.unitsByAge()[age] -= weight;
        ratings.unitStrength() -= kStrengthByAge[age] * weight;
        ratings.yellowTokens() += weight;
        if (attacker)
            ratings.culturePoints() += 3.0f * weight;
        return;
    }
}

} // namespace

void AI::TreeNode::GetRatingOfPlayingAggression(const PlayerImage* attacker, const PlayerImage* defender,
                                                const Military* card, Ratings& attackerRatings,
                                                Ratings& defenderRatings, float weight) {
    if (weight <= 0.0f || !attacker || !defender || !card)
        return;
    Ratings gain;
    Ratings loss;
    gain.militaryActionsSpent() = (float)attacker->GetWarOrAggressionMilitaryCost(card, defender);
    const Brask::String& id = card->GetIdentifier();
    const int age = card->GetAge();
    if (id.StartsWith("RAID_")) {
        const int raided = raidedResources(*defender, age);
        gain.resources() = (float)((raided + 1) / 2);
        loss.resources() = (float)-raided;
        loss.civilActionsSpent() = (float)age;
    } else if (id.StartsWith("PLUNDER_")) {
        gain.resources() = gain.food() = (float)age + 0.5f;
        loss.resources() = loss.food() = -((float)age + 0.5f);
    } else if (id == "ENSLAVE_1") {
        gain.resources() = gain.food() = 2.0f;
        loss.freeWorkers() = -1.0f;
        if (defender->freeWorkers == 0) {
            loss.resources() = -2.0f;
            loss.civilActionsSpent() = 1.0f;
        }
    } else if (id == "SPY") {
        const float science = (float)std::min(defender->sciencePoints, 5);
        gain.sciencePoints() = science;
        loss.sciencePoints() = -science;
    } else if (id == "ANNEX") {
        if (!defender->colonies.empty()) {
            Ratings average;
            for (const Military* colony : defender->colonies)
                average.Add(GetRatingOfColony(colony));
            average.Multiply(1.0f / (float)defender->colonies.size());
            gain.Add(average);
            average.Multiply(-1.0f);
            loss.Add(average);
        }
    } else if (id == "INFILTRATE") {
        int lost = defender->leader ? defender->leader->GetAge() : 0;
        if (defender->wonderUnderConstruction)
            lost = std::max(lost, (int)defender->wonderUnderConstruction->GetAge());
        gain.culturePoints() = 3.0f * (float)lost;
        loss.leaderOrWonderLoss() = 1.0f;
        if (attacker->HasFlag("oneLeader"))
            loss.cultureRating() -= 2.0f;
    } else if (id == "ARMED_INTERVENTION") {
        gain.culturePoints() = 7.0f;
        loss.culturePoints() = -7.0f;
    } else if (id == "KIDNAPPING") {
        gain.culturePoints() = 3.0f;
        loss.sciencePoints() = -2.0f;
    } else if (id == "EXPLOITING") {
        const int fields[4] = {Ratings::kCulturePoints, Ratings::kResources, Ratings::kFood, Ratings::kSciencePoints};
        const int held[4] = {defender->culturePoints, defender->resources, defender->food, defender->sciencePoints};
        for (int i = 0; i < 4; ++i) {
            const float taken = (float)std::min(held[i], 3);
            gain[fields[i]] = taken;
            loss[fields[i]] = -taken;
        }
    }
    gain.Multiply(weight);
    loss.Multiply(weight);
    attackerRatings.Add(gain);
    defenderRatings.Add(loss);
}

void AI::TreeNode::GetRatingOfWar(const Military* card, int ours, int theirs, Ratings& oursRatings,
                                  Ratings& theirsRatings, const PlayerImage* ourModel, const PlayerImage* theirModel,
                                  bool weDeclared, float weight) {
    if (!card || !ourModel || !theirModel)
        return;
    const int gain = PlayerImage::CalculateWarGainsOrLosses(card, ours, theirs);
    CheckAndSacrificeUnitInWar(oursRatings, ourModel, weDeclared, weight);
    CheckAndSacrificeUnitInWar(theirsRatings, theirModel, !weDeclared, weight);

    // What moves is limited by what the losing side has.
    auto bounded = [gain](int lowest, int highest) { return std::min(std::max(gain, lowest), highest); };
    int field = -1;
    int moved = 0;
    const Brask::String& id = card->GetIdentifier();
    if (id == "WAR_OVER_TERRITORY") {
        field = Ratings::kYellowTokens;
        moved = bounded(-ourModel->yellowBank, theirModel->yellowBank);
    } else if (id == "WAR_OVER_TECHNOLOGY") {
        const PlayerImage* loser = gain < 1 ? ourModel : theirModel;
        int lost = loser->sciencePoints;
        for (const Civil* tech : loser->specialTechs)
            if (tech)
                lost += tech->GetTechnologyCost();
        field = Ratings::kSciencePoints;
        moved = bounded(-lost, lost);
    } else if (id == "WAR_OVER_CULTURE" || id == "WAR_HYBRID") {
        field = Ratings::kCulturePoints;
        moved = bounded(-ourModel->culturePoints, theirModel->culturePoints);
    }
    if (field < 0)
        return;
    const float amount = (float)moved * weight;
    oursRatings[field] += amount;
    theirsRatings[field] -= amount;
}

int AI::TreeNode::CheckAndSacrificeUnitInWar(Ratings& ratings, const PlayerImage* model, bool attacker, float weight) {
    if (!model)
        return 0;
    const int bonus = model->GetMaxStrengthBonusForHimejiCastle(attacker);
    if (bonus > 0)
        sacrificeBestUnit(ratings, attacker, weight);
    return bonus;
}

} // namespace VURN
