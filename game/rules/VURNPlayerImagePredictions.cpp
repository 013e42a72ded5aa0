// What the end of the turn will bring (uprising, famine, corruption) and
// the opportunities a player is about to leave unused, asked before the
// turn ends; and why raising population is not possible. Pure reads.
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"
#include "VURNRulesText.h"
#include "VURNTokenBankTables.h"

#include <algorithm>

namespace VURN {

bool PlayerImage::IsHappy() const { return happyFaces + freeWorkers >= GetSmilesNeededByPopulation(); }

int PlayerImage::PredictUprising() const {
    const int needed = GetSmilesNeededByPopulation();
    const int have = happyFaces + freeWorkers;
    // FORBIDDEN_CITY once tolerated three missing faces; what is reported
    // is still measured against all that are needed.
    int threshold = needed;
    if (Rules::Version() <= 259 && HasAWonder("FORBIDDEN_CITY"))
        threshold = needed - 3;
    return have < threshold ? needed - have : 0;
}

int PlayerImage::PredictFamine() const {
    const int corruption = TokenBankTables::GetCorruption(blueBank);
    const int foodLost = std::min(std::max(0, corruption - (int)resources), (int)food);
    const int net =
        CountFoodProduction(false) + food - TokenBankTables::GetConsumption(yellowBank) - foodLost;
    return net < 0 ? -net : 0;
}

int PlayerImage::PredictCorruption(int& resourcesLost, int& foodLost) const {
    const int corruption = TokenBankTables::GetCorruption(blueBank);
    resourcesLost = corruption;
    foodLost = 0;
    if (corruption > resources) {
        foodLost = corruption - resources;
        resourcesLost = resources;
    }
    foodLost = std::min(foodLost, (int)food);
    return resourcesLost + foodLost;
}

int PlayerImage::PredictBetterTactic(Military*& best, bool& fromHand) {
    // After a tactic was adopted this turn the outputs are left as they are.
    if (tacticAdopted)
        return 0;
    best = nullptr;
    fromHand = false;
    constexpr int kAllUnits = 2;
    const int base = tactic ? CountStrengthFromTactics(tactic, tacticImproved, kAllUnits, false) : 0;
    int top = base;
    auto consider = [&](Military* candidate, bool improved, bool inHand) {
        if (!candidate || !candidate->IsTactic())
            return;
        const int strength = CountStrengthFromTactics(candidate, improved, kAllUnits, false);
        if (strength > top) {
            top = strength;
            best = candidate;
            fromHand = inHand;
        }
    };
    // Playing from the hand costs one military action, adopting a common tactic two.
    if (militaryActions >= 1)
        for (const MilInHand& entry : militaryHand)
            consider(entry.military, false, true);
    GameSession* session = GetVURNGameSession();
    if (militaryActions >= 2 && session)
        for (const GameSession::TacticDefinition& tactic : session->GetCommonTacticDefinitions())
            consider(tactic.military, tactic.improved, false);
    return top - base;
}

bool PlayerImage::ForgotBuildRedCross() const {
    GameSession* session = GetVURNGameSession();
    if (!session)
        return false;
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* seat = session->GetVURNPlayer(i);
        if (!seat || seat == GetPlayer())
            continue;
        const Civil* wonder = seat->GetPlayerImage()->wonderUnderConstruction;
        if (Rules::Is(wonder, "RED_CROSS"))
            return !opponentWonderBuilt && food > 2;
    }
    return false;
}

bool PlayerImage::HasLiner() const {
    return HasAWonder("OCEAN_LINER_SERVICE") || HasAWonder("OCEAN_LINER_SERVICE_2");
}

bool PlayerImage::HasEndTurnWarnings() {
    if (PredictUprising() > 0)
        return true;
    const int civil = GetCivilActions();
    if (civil > 1)
        return true;
    // Up to 265 ULMARID kept one civil action for the next turn.
    if (civil == 1 && !(HasALeader("ULMARID") && Rules::Version() <= 265))
        return true;
    if (civil == 0 && CanUseSelivorus())
        return true;
    Military* best = nullptr;
    bool fromHand = false;
    if (PredictBetterTactic(best, fromHand) > 0)
        return true;
    if (HasLiner() && !linerUsed && yellowBank > 0)
        return true;
    if (CanBuildAnyUnitWithMolvedari(false))
        return true;
    if (PredictFamine() > 0)
        return true;
    int resourcesLost = 0, foodLost = 0;
    if (PredictCorruption(resourcesLost, foodLost) != 0)
        return true;
    return ForgotBuildRedCross();
}

Brask::String PlayerImage::GetDisabledReasonsRaisePopulation() const {
    std::vector<Brask::String> reasons;
    const int cost = GetPopulationIncreasingCost();
    // A cost above 99 means no worker can be raised at all: not a matter of food.
    if (food < cost && cost <= 99)
        reasons.push_back(GameText("abdr-food", cost - food));
    if (GetCivilActions() < 1)
        reasons.push_back(GameText("abdr-civil-action"));
    if (yellowBank < 1)
        reasons.push_back(GameText("abdr-no-yellow-tokens"));
    if (HasLiner() && linerUsed)
        reasons.push_back(GameText("abdr-used-liner"));
    Brask::String text;
    for (size_t i = 0; i < reasons.size(); ++i) {
        if (i > 0) {
            text.Append("<br /><br />");
            text.Append(GameText("abdr-also"));
            text.Append(" ");
        }
        text.Append(reasons[i]);
    }
    return text;
}

} // namespace VURN
