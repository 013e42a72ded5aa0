// The building phase of the potential-gains estimate: the civil actions
// that leaders, wonders and action cards cost; the resources the player
// will have after corruption; every building, unit, upgrade and wonder it
// could make; and the sharing of those resources and of its workers among
// seven kinds of spending, each kind's gains scaled by the share of its
// demand that is covered.
#include "VURNAIPotentialGains.h"

#include "VURNAITimer.h"
#include "VURNCivil.h"
#include "VURNGameSession.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"
#include "VURNTokenBankTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace VURN {

namespace {

using Ratings = AI::TreeNode::Ratings;

// The kinds of spending: building units, production and urban buildings,
// upgrading each of them, wonders.
enum Kind { kUnits = 0, kProduction = 1, kUrban = 2, kUpgradeOffset = 3, kWonders = 6, kKinds = 7 };

struct Spending {
    std::array<Ratings, kKinds> gains{};
    std::array<float, kKinds> need{};
    // Workers of the three building kinds.
    std::array<float, 3> workers{};
};

int aiGainsBuildingsSessionRound() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetRound() : 0;
}

// Round to the nearest integer, halves away from zero.
int aiGainsBuildingsRoundHalfAway(float value) { return (int)std::lround(value); }

// Wonder stages one civil action builds: one more per age of the player's
// construction technology.
int stagesPerAction(const PlayerImage& player) {
    const Civil* construction = player.specialTechs[CivilConsts::STT_CONSTRUCTION];
    return construction ? 1 + construction->GetAge() : 1;
}

int actionsForStages(int stages, int perAction) { return (stages + perAction - 1) / perAction; }

// The buildings of the card's kind the player has room for.
float buildingRoom(const PlayerImage& player, const Civil* card) {
    if (card->IsUnit())
        return 1.0f;
    const float workers = (float)player.GetPeopleInTech(card->GetTechType());
    if (card->IsProdBuilding())
        return (card->IsMine() ? 3.25f : 2.0f) - workers;
    return (float)player.GetUrbanBuildingsLimit() - workers;
}

int kindOf(const Civil* card) { return card->IsUnit() ? kUnits : card->IsProdBuilding() ? kProduction : kUrban; }

// Shares the resources among the kinds: every open kind gets an equal part
// (the wonder kind `wonderFactor` parts, less what is built already), a
// kind that has what it needs closes and hands its surplus back, until
// nothing is left or every kind is closed. Answers what is left.
float fillAllocations(float resources, const std::array<float, kKinds>& need, float wonderFactor,
                      float wonderInProgress, std::array<float, kKinds>& allocation) {
    allocation.fill(0.0f);
    if (resources <= 0.0f)
        return resources;
    std::array<bool, kKinds> open;
    open.fill(true);
    float rest = resources;
    for (;;) {
        const int count = (int)std::count(open.begin(), open.end(), true);
        if (count == 0)
            break;
        float parts = (float)count;
        if (wonderFactor > 1.0f && open[kWonders])
            parts += wonderFactor - 1.0f - wonderInProgress;
        if (parts <= 0.0f)
            break;
        const float share = rest / parts;
        for (int k = 0; k < kKinds; ++k) {
            if (!open[(size_t)k])
                continue;
            if (k == kWonders && wonderFactor > 1.0f)
                allocation[(size_t)k] += rest * (wonderFactor - wonderInProgress) / parts;
            else
                allocation[(size_t)k] += share;
        }
        rest = 0.0f;
        for (int k = 0; k < kKinds; ++k)
            if (open[(size_t)k] && allocation[(size_t)k] >= need[(size_t)k]) {
                rest += allocation[(size_t)k] - need[(size_t)k];
                allocation[(size_t)k] = need[(size_t)k];
                open[(size_t)k] = false;
            }
        if (rest <= 0.0f)
            break;
    }
    return rest;
}

// Lowers needs i and j by the amount, in proportion to them.
void split(std::array<float, kKinds>& need, int i, int j, float amount) {
    AI::TreeNode::SplitDiscount(need.data(), i, j, amount);
}

// How many of the other players have strictly more of the measure.
template <typename Others, typename Measure>
int playersAhead(const Others& others, const PlayerImage& player, Measure measure) {
    return (int)std::count_if(others.begin(), others.end(),
                              [&](const PlayerImage* other) { return measure(*other) > measure(player); });
}

int aiGainsBuildingsStrengthOf(const PlayerImage& image) { return image.strengthRating; }
int aiGainsBuildingsCultureOf(const PlayerImage& image) { return image.culturePoints; }

// Shares the expected resources and the workers among the kinds of
// spending, scales each kind's gains by the share of its demand that is
// covered and adds them to the result; then the culture of action cards
// and the values the civil-action scaling needs.
template <typename Others>
void allocate(AI::TreeNode::GainsState& state, Spending& spending, float toShare, float mirantheLeft,
              const Others& others) {
    const PlayerImage& player = *state.player;
    const Ratings& current = state.current;
    Ratings& result = state.result;
    auto& need = spending.need;
    auto& count = spending.workers;

    // Workers: half of them at most to production, half of the rest at
    // most to urban buildings, the remainder to units.
    float workers = state.workerSupply;
    const float toProduction = std::min(0.5f * workers, count[kProduction]);
    workers -= toProduction;
    const float toUrban = std::min(0.5f * workers, count[kUrban]);
    workers -= toUrban;
    std::array<float, 3> workerShare{};
    workerShare[kProduction] = count[kProduction] > 0.0f ? toProduction / count[kProduction] : 0.0f;
    workerShare[kUrban] = count[kUrban] > 0.0f ? toUrban / count[kUrban] : 0.0f;
    const float brannoc = state.brannocWeight;
    if (brannoc > 0.0f) {
        const float raised = workers * 0.333f * brannoc;
        state.populationIncreases += raised;
        workers += raised;
        result.civilActionsSpent() -= workers * brannoc;
    }
    workerShare[kUnits] = count[kUnits] > 0.0f ? workers / count[kUnits] : 0.0f;
    for (int k = kUnits; k <= kUrban; ++k) {
        spending.gains[(size_t)k].Multiply(workerShare[(size_t)k]);
        need[(size_t)k] *= workerShare[(size_t)k];
        count[(size_t)k] *= workerShare[(size_t)k];
    }

    // Action cards that lower what building and upgrading cost.
    for (const auto& [card, p] : state.candidates) {
        if (!card->IsAction())
            continue;
        const float amount = p * (float)player.GetActionCardEffect(card, 0);
        switch (card->GetActionType()) {
        case CivilConsts::AT_PROD_DISCOUNT: split(need, kProduction, kProduction + kUpgradeOffset, amount); break;
        case CivilConsts::AT_BUILD_DISCOUNT: need[kUrban] -= amount; break;
        case CivilConsts::AT_MIL_DISCOUNT: split(need, kUnits, kUnits + kUpgradeOffset, amount); break;
        case CivilConsts::AT_UPGRADE_DISCOUNT: split(need, kProduction, kUrban + kUpgradeOffset, amount); break;
        case CivilConsts::AT_MIL_BOOST:
            if (need[kUnits] + need[kUnits + kUpgradeOffset] > 0.0f) {
                // Its amount per table size counts once per stronger player.
                const float v = (float)player.ActionCardBonus() +
                                (float)(Rules::TableSizeEffect(card) * playersAhead(others, player, aiGainsBuildingsStrengthOf));
                split(need, kUnits, kUnits + kUpgradeOffset, p * v);
            }
            break;
        case CivilConsts::AT_URBAN_GROWTH: split(need, kUrban, kUrban + kUpgradeOffset, amount); break;
        default: break;
        }
    }
    split(need, kUnits, kUnits + kUpgradeOffset, state.horizon * state.unitDiscountPerRound);
    split(need, kUrban, kUrban + kUpgradeOffset, mirantheLeft);
    for (float& value : need)
        value = std::max(value, 0.0f);

    // The wonder under construction draws two shares, three when it is
    // of the age before (it must be finished before it is lost).
    float wonderFactor = 1.0f;
    const Civil* building = player.wonderUnderConstruction;
    if (building && building->GetAge() >= state.age - 1)
        wonderFactor = building->GetAge() == state.age - 1 ? 3.0f : 2.0f;
    std::array<float, kKinds> allocation{};
    const float leftover = fillAllocations(toShare, need, wonderFactor, current.wonderInProgress(), allocation);

    float happy = 0.0f;
    float used = 0.0f;
    for (int k = 0; k < kKinds; ++k) {
        const float cover = need[(size_t)k] > 0.0f ? allocation[(size_t)k] / need[(size_t)k] : 1.0f;
        spending.gains[(size_t)k].Multiply(cover);
        happy += spending.gains[(size_t)k].happyFaces();
        if (k <= kUrban)
            used += count[(size_t)k] * cover;
    }
    // Workers kept back to keep the people content are not there to build.
    const float unhappy = std::max(0.0f, state.unhappinessNeed - happy);
    const float workerFactor =
        used == 0.0f ? 1.0f : std::min(1.0f, std::max(0.0f, state.workerSupply - unhappy) / used);
    for (int k = kUnits; k <= kUrban; ++k)
        spending.gains[(size_t)k].Multiply(workerFactor);
    for (const Ratings& gains : spending.gains)
        result.Add(gains);
    result.civilActionsSpent() += state.populationIncreases;

    // Culture action cards count in full, whatever their weight.
    for (const auto& [card, p] : state.candidates) {
        if (!card->IsAction())
            continue;
        switch (card->GetActionType()) {
        case CivilConsts::AT_CULTURE:
        case CivilConsts::AT_CULTURAL_HERITAGE:
            result.culturePoints() += (float)player.GetActionCardEffect(card, 0);
            break;
        case CivilConsts::AT_CULT_BOOST:
            result.culturePoints() += (float)player.ActionCardBonus() +
                                      (float)(Rules::TableSizeEffect(card) * playersAhead(others, player, aiGainsBuildingsCultureOf));
            break;
        default: break;
        }
    }

    state.resourcesUsed = workerFactor * workerFactor * workerFactor *
                          (current.resourceProduction() + state.income - leftover);
    result.yellowTokens() -= state.populationIncreases;
    result.freeWorkers() += state.populationIncreases - used;
}

} // namespace

void AI::TreeNode::CalculateBuildingGains(GainsState& state) {
    AI::Timer::Start(AI::Timer::POT_GAINS_BUILDING);
    PlayerImage& player = *state.player;
    Ratings& current = state.current;
    Ratings& result = state.result;
    const float u = state.uskavelWeight;
    const int round = aiGainsBuildingsSessionRound();

    // Civil actions of taking leaders and wonders and of playing boosters.
    float wonders = (float)player.GetTotalWondersCount();
    for (const auto& [card, p] : state.candidates) {
        if (card->IsLeader() && card != player.leader) {
            result.civilActionsSpent() += p;
        } else if (card->IsWonder()) {
            result.civilActionsSpent() += wonders * p;
            wonders += p;
        } else if (card->IsAction() && IsBoosterCard(card)) {
            result.civilActionsSpent() += p;
        }
    }

    float& atHand = state.resourcesAtHand;
    float wonderBonus = 0.0f;
    for (const auto& [card, p] : state.candidates) {
        if (!card->IsAction())
            continue;
        switch (card->GetActionType()) {
        case CivilConsts::AT_WONDER_DISCOUNT: wonderBonus += p * (float)player.GetActionCardEffect(card, 0); break;
        case CivilConsts::AT_RESOURCES:
        case CivilConsts::AT_STOCK_PILE: atHand += p * (float)player.GetActionCardEffect(card, 0); break;
        case CivilConsts::AT_RESERVES:
            if (state.resourceReserve <= state.foodReserve)
                atHand += p * (float)player.GetActionCardEffect(card, 0);
            break;
        default: break;
        }
    }
    if (round <= 2 && wonderBonus >= 2.0f)
        result.cultureRating() += 0.5f;

    float expected = atHand + state.rem * (current.resourceProduction() + (round == 1 ? 1.0f : 0.0f)) +
                     2.0f * gainsRandomEntry(10);
    if (!state.future && player.HasAWonder("LOUVRE"))
        expected += 2.0f * (float)player.louvreTokens;
    state.income = expected - current.resources();

    if (state.age <= 2) {
        if (player.HasPactAsA("TRADE_ROUTES_AGREEMENT"))
            atHand += 0.75f * state.rem;
        else if (player.HasPactAsB("TRADE_ROUTES_AGREEMENT"))
            atHand -= 0.75f * state.rem;
    }

    // Corruption over the rounds to come.
    Civil* building = player.wonderUnderConstruction;
    float blue = current.blueTokens();
    if (state.future && building) {
        const float built = (float)player.wonderStagesBuilt;
        blue += building->GetAge() >= state.age - 1 ? built * current.wonderInProgress() : built;
    }
    float toShare = expected;
    if (state.rem > 0.0f) {
        const float producers =
            (float)(player.GetPeopleInTechSlotsCount(PlayerImage::SlotIndex(CivilConsts::TT_FARM, 0), 4) +
                    player.GetPeopleInTechSlotsCount(PlayerImage::SlotIndex(CivilConsts::TT_MINE, 0), 4));
        for (int k = 1;; ++k) {
            if (!(k == 1 && state.skipFirstProduction))
                blue -= producers;
            blue += 6.0f;
            const float lost = (float)TokenBankTables::GetCorruption(aiGainsBuildingsRoundHalfAway(blue));
            toShare -= lost;
            blue += lost;
            if (!((float)k < state.rem))
                break;
        }
    }

    Spending spending;
    const int perAction = stagesPerAction(player);

    // The wonder under construction.
    float bonusLeft = wonderBonus + 0.5f * state.mirantheStages;
    float mirantheLeft = 0.5f * state.mirantheStages;
    if (building && (!state.strengthOnly || CanCivilIncreaseStrength(building)) &&
        building->GetAge() >= state.age - 1) {
        const bool redCross = building->IsWonderBuiltUsingFood();
        float wp = 1.0f - current.leaderOrWonderLoss();
        if (building->GetAge() == 3 && !redCross) {
            const float instant = (float)player.AddFinishedWonderInstantEffects(nullptr, building, false);
            if (instant <= 6.0f)
                wp = wp * instant / 7.0f;
        }
        const int stagesLeft = building->GetNumOfPhases() - player.wonderStagesBuilt;
        float cost = (float)player.GetWonderBuildingCost(stagesLeft);
        const float byMiranthe = std::min(state.mirantheStages, (float)stagesLeft);
        if (state.future)
            cost *= 1.0f - current.wonderInProgress();
        bonusLeft = wonderBonus + byMiranthe;
        mirantheLeft = state.mirantheStages - byMiranthe;
        if (!redCross) {
            if (bonusLeft > cost) {
                bonusLeft -= cost;
                cost = 0.0f;
            } else {
                cost -= bonusLeft;
                bonusLeft = 0.0f;
            }
            for (int k = 1; cost > atHand; ++k) {
                wp *= 0.85f;
                atHand += current.resourceProduction();
                if ((float)k > state.horizon)
                    break;
            }
        }
        if (redCross || building->GetAge() >= state.age) {
            Ratings& gains = spending.gains[kWonders];
            if (wp > 0.0f) {
                if (!redCross)
                    spending.need[kWonders] += cost * wp;
                gains = GetRatingOfWonder(state.player, building, state.age, state.militaryList,
                                          state.militaryActionEstimate, state.tossiverno2Weight, true);
                gains.happyFaces() += state.pandroWonderHappiness;
                gains.Multiply(wp);
                gains.wonderInProgress() = 1.0f;
            }
            result.civilActionsSpent() += (float)actionsForStages(stagesLeft, perAction) * wp;
            if (state.future)
                gains.Multiply(1.0f - current.wonderInProgress());
        }
    }

    // Wonders the player may take.
    float demand = 0.0f;
    for (const auto& [card, p] : state.candidates) {
        if (!card->IsWonder())
            continue;
        Ratings gains = GetRatingOfWonder(state.player, card, state.age, state.militaryList,
                                          state.militaryActionEstimate, state.tossiverno2Weight, true);
        gains.civilActionsSpent() += (float)actionsForStages(card->GetNumOfPhases(), perAction);
        if (card->IsWonderBuiltUsingFood())
            gains.civilActionsSpent() *= 0.5f;
        else
            demand += (float)card->GetWonderTotalCost() * p;
        gains.Multiply(p);
        spending.gains[kWonders].Add(gains);
    }
    spending.need[kWonders] = std::max(0.0f, spending.need[kWonders] + demand - bonusLeft);

    // Buildings and upgrades of the candidate technologies.
    std::array<float, PlayerImage::kTechTypes> newTechWeight{};
    for (const auto& [card, p] : state.candidates) {
        if (!card->IsBuildable())
            continue;
        const int kind = kindOf(card);
        const float room = buildingRoom(player, card);
        if (room > 0.0f)
            UpdateRatingOfBuilding(state.player, state.age, card, p, room, spending.gains[(size_t)kind],
                                   spending.need[(size_t)kind], spending.workers[(size_t)kind], u);
        UpdateRatingOfUpgrade(state.player, current, card, p, spending.gains[(size_t)kind + kUpgradeOffset],
                              spending.need[(size_t)kind + kUpgradeOffset], u);
        newTechWeight[(size_t)card->GetTechType()] += p;
    }

    // More of the best technologies the player has already.
    static constexpr CivilConsts::TechType kExisting[] = {
        CivilConsts::TT_INFANTRY, CivilConsts::TT_CAVALRY, CivilConsts::TT_ARTILLERY, CivilConsts::TT_AIR_FORCE,
        CivilConsts::TT_FARM,     CivilConsts::TT_MINE,    CivilConsts::TT_LAB,       CivilConsts::TT_TEMPLE,
        CivilConsts::TT_LIBRARY,  CivilConsts::TT_THEATER, CivilConsts::TT_ARENA};
    for (CivilConsts::TechType type : kExisting) {
        const int best = player.GetBestTechLevelIncludingEmpty(type);
        Civil* card = best >= 0 ? player.GetSlot(type, best).civil : nullptr;
        if (!card || !state.PassesFilter(card))
            continue;
        const float available = 1.0f - newTechWeight[(size_t)type];
        if (available <= 0.0f)
            continue;
        float room = buildingRoom(player, card);
        if (type == CivilConsts::TT_TEMPLE)
            room *= 1.0f - std::max(GetPstOfUrbanTechOfMinLevel(state.player, state.candidates,
                                                                  CivilConsts::TT_THEATER, card->GetAge()),
                                    GetPstOfUrbanTechOfMinLevel(state.player, state.candidates,
                                                                CivilConsts::TT_ARENA, card->GetAge()));
        else if (type == CivilConsts::TT_LAB)
            room *= 1.0f - GetPstOfUrbanTechOfMinLevel(state.player, state.candidates, CivilConsts::TT_LIBRARY,
                                                       card->GetAge());
        const int kind = kindOf(card);
        if (room > 0.0f)
            UpdateRatingOfBuilding(state.player, state.age, card, available, room, spending.gains[(size_t)kind],
                                   spending.need[(size_t)kind], spending.workers[(size_t)kind], u);
        UpdateRatingOfUpgrade(state.player, current, card, available, spending.gains[(size_t)kind + kUpgradeOffset],
                              spending.need[(size_t)kind + kUpgradeOffset], u);
    }
    AI::Timer::Stop(AI::Timer::POT_GAINS_BUILDING);

    AI::Timer::Start(AI::Timer::POT_GAINS_FOOD);
    allocate(state, spending, toShare, mirantheLeft, gainsOtherImages(state.player));
    AI::Timer::Stop(AI::Timer::POT_GAINS_FOOD);
}

} // namespace VURN
