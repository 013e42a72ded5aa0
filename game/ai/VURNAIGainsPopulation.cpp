// The population and science phases of the potential-gains estimate: how
// far the population can grow and how many workers the player will have;
// how much science it will have, how many of the candidate technologies
// that pays for (their weights are lowered to match), and the gains of
// special technologies and governments.
#include "VURNAIPotentialGains.h"

#include "VURNAITimer.h"
#include "VURNCivil.h"
#include "VURNConcludedPact.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBankTables.h"

#include <algorithm>
#include <iterator>

namespace VURN {

namespace {

using Ratings = AI::TreeNode::Ratings;

// How much of the missing happiness the opponent plans for, by difficulty.
float unhappinessShare(int difficulty) {
    // Multiplied by the missing happiness: with 3 faces short the plan covers 0, 0.6 or all 3.
    switch (difficulty) {
    case 0: return 0.0f;
    case 1: return 0.2f;
    default: return 1.0f;
    }
}

int sessionRound() {
    // Without a session the round is 0, so the first-round deduction below does not apply.
    GameSession* session = GetVURNGameSession();
    return session ? session->GetRound() : 0;
}

} // namespace

// A node without an owner gets no random shift.
float AI::TreeNode::gainsRandomEntry(int index) const { return owner ? owner->GetRandomArrayEntry(index) : 0.0f; }

void AI::TreeNode::CalculatePopulationGains(GainsState& state) {
    AI::Timer::Start(AI::Timer::POT_GAINS_FOOD);
    PlayerImage& player = *state.player;
    Ratings& current = state.current;
    Ratings& result = state.result;

    const float consumption = TokenBankTables::GetConsumptionAsFloat(current.yellowTokens());
    // Three rounds of net food, three for each free worker and the stock: production 4,
    // consumption 1, 2 free workers and 1 food give 9 + 6 + 1 = 16. Compared with the resources to
    // decide what a reserves card is taken for.
    state.foodReserve = (current.foodProduction() - consumption) * 3.0f + current.freeWorkers() * 3.0f + current.food();
    state.resourceReserve = current.resourceProduction() * 3.0f + current.resources();

    float food = current.food() + gainsRandomEntry(11);
    float oneTimeFood = 0.0f;
    // The card is read without a null check, so the candidates must hold no null here.
    for (const auto& [card, p] : state.candidates) {
        if (!card->IsAction())
            continue;
        switch (card->GetActionType()) {
        case CivilConsts::AT_FOOD: food += p * (float)player.GetActionCardEffect(card, 0); break;
        case CivilConsts::AT_STOCK_PILE: food += p * (float)player.GetActionCardEffect(card, 1); break;
        case CivilConsts::AT_RESERVES:
            // Such a card gives one thing or the other, so it counts as food only where food is
            // the scarcer reserve; on a tie it does not.
            if (state.resourceReserve > state.foodReserve)
                food += p * (float)player.GetActionCardEffect(card, 1);
            break;
        // Kept apart from the food stock, because the estimate below takes it as a separate
        // argument.
        case CivilConsts::AT_POP_KEEP: oneTimeFood += p * (float)player.GetActionCardEffect(card, 0); break;
        default: break;
        }
    }

    float increases = EstimatePopulationIncrease(current, state.player, result, food, state.horizon,
                                                 state.eldovanWeight, oneTimeFood, state.age, state.future,
                                                 state.strengthOnly);
    if (player.HasAWonder("OCEAN_LINER_SERVICE") || player.HasAWonder("OCEAN_LINER_SERVICE_2"))
        increases += state.horizon;
    // Each increase takes a yellow token, so the tokens left are the limit, even with the wonder's
    // extra ones.
    increases = std::min(increases, current.yellowTokens());
    state.populationIncreases = increases;

    // In the first round one free worker is taken off: 2 free workers and 1.5 increases leave 2.5.
    float workers = current.freeWorkers() - (sessionRound() == 1 ? 1.0f : 0.0f) + increases;
    // Pending losses and gains belong to the present, so an estimate of the future ignores them.
    if (!state.future)
        for (const Brask::Ptr<UnresolvedAction>& action : player.unresolvedActions) {
            if (!action)
                continue;
            if (action->GetType() == UnresolvedAction::PopulationLoss)
                workers -= 1.0f;
            else if (action->GetType() == UnresolvedAction::PopulationGain)
                workers += 1.0f;
        }
    // Changes the current ratings themselves, which the science phase reads; it must therefore run
    // after this one.
    if (state.rovenaWeight > 0.0f)
        current.sciencePoints() += increases * state.rovenaWeight;
    // An opponent at war is assumed to find at least one worker for a unit.
    if (state.strengthOnly && workers < 1.0f && state.player != GetActingImage())
        workers = 1.0f;

    // Uses the need after growth, when fewer tokens are left. The faces already in the result
    // include the leaders' gains, so that phase has to come before.
    const float missing = player.GetSmilesNeededByPopulationAsFloat(current.yellowTokens() - increases) -
                          current.happyFaces() - result.happyFaces();
    state.unhappinessNeed = std::max(0.0f, missing * unhappinessShare(state.difficulty));

    // Workers the player will lack cost it culture instead.
    if (workers < 0.0f) {
        // With 1.5 workers short, 1.5 culture points are lost and the supply is set to 0, so that
        // no later phase sees a negative one.
        result.culturePoints() += workers;
        state.workerSupply = 0.0f;
    } else {
        state.workerSupply = workers;
    }
    AI::Timer::Stop(AI::Timer::POT_GAINS_FOOD);
}

// Returns how many technologies the partner could pay for. One in hand costing 6 and one in the
// deck costing 10 average (18 + 10) / 4 = 7, so a partner with 14 science by the end counts 2.
// Without a pact or a partner image it is 0.
float AI::TreeNode::gainsCooperationScience(const GainsState& state) const {
    PlayerImage& player = *state.player;
    ConcludedPact* pact = player.GetPact("SCIENTIFIC_COOPERATION");
    Player* partnerSeat = pact ? pact->GetOtherPlayer(player.GetPlayer()) : nullptr;
    PlayerImage* partner = partnerSeat ? GetImageAt(partnerSeat->GetSeatIndex()) : nullptr;
    if (!partner || partner == state.player)
        return 0.0f;
    // The partner's science is shared out over the technologies it may
    // want itself: those in its hand count three times.
    float cost = 0.0f;
    float count = 0.0f;
    if (!state.future)
        for (const Brask::Ptr<CivInHand>& entry : partner->civilHand)
            if (entry->civil && entry->civil->IsTech()) {
                cost += 3.0f * (float)partner->GetTechCost(entry->civil, false, false);
                count += 3.0f;
            }
    // Judged by the partner's image, not the player's: the exclusion and the cost are those the
    // partner would have.
    for (Civil* card : state.civilDeck)
        if (card && card->IsTech() && !ExcludeTechFromEvaluation(state.future, partner, card)) {
            cost += (float)partner->GetTechCost(card, false, false);
            count += 1.0f;
        }
    // No technology to pay for, or only free ones, would mean dividing by zero below.
    if (count <= 0.0f || cost <= 0.0f)
        return 0.0f;
    return ((float)partner->sciencePoints + (float)partner->scienceRating * state.rem) / (cost / count);
}

void AI::TreeNode::CalculateScienceGains(GainsState& state) {
    AI::Timer::Start(AI::Timer::POT_GAINS_SCIENCE);
    PlayerImage& player = *state.player;
    const Ratings& current = state.current;
    Ratings& result = state.result;
    const float u = state.uskavelWeight;
    const float r = state.felandreWeight;

    // Two amounts run side by side: scienceNow is what can be spent at once and sets the waiting
    // time, science is the total by the end and sets the coverage.
    float scienceNow = current.sciencePoints();
    float science = current.sciencePoints() + state.rem * current.scienceRating();
    if (state.age <= 3 && player.HasPact("SCIENTIFIC_COOPERATION"))
        science -= gainsCooperationScience(state);

    // The random entry shifts only the science at hand, so it alters how long a technology seems
    // to take but not the total.
    scienceNow += 2.0f * gainsRandomEntry(9);
    for (const auto& [card, p] : state.candidates) {
        if (!card->IsAction())
            continue;
        switch (card->GetActionType()) {
        case CivilConsts::AT_SCIENCE: {
            const float v = p * (float)player.GetActionCardEffect(card, 0);
            scienceNow += v;
            science += v;
            break;
        }
        // A breakthrough pays only for the technology it is played with.
        case CivilConsts::AT_ADV_KEEP: science += p * (float)player.GetActionCardEffect(card, 0); break;
        case CivilConsts::AT_CULTURAL_HERITAGE: {
            const float v = p * (float)player.GetActionCardEffect(card, 1);
            scienceNow += v;
            science += v;
            break;
        }
        default: break;
        }
    }
    state.scienceGain = science - current.sciencePoints();

    // The science the technologies cost; one the player waits for is less
    // likely, one of an older age it cannot pay for is dropped.
    float spending = 0.0f;
    // Walked by iterator because cards are erased on the way; erase returns the next one, so that
    // path must not advance again.
    for (auto it = state.candidates.begin(); it != state.candidates.end();) {
        Civil* card = it->first;
        if (!card->IsTech()) {
            ++it;
            continue;
        }
        const bool labOrLibrary = card->IsLab() || card->IsLibrary();
        // From age 4 on the printed cost is used; before that the player's own cost, less the
        // leader's discount on labs and libraries.
        float cost = state.age >= 4 ? (float)card->GetTechnologyCost()
                                    : (float)player.GetTechCost(card, false, false) - (labOrLibrary ? u : 0.0f);
        if (card->IsGovernment() && r > 0.0f) {
            const float revolution = state.age >= 4 ? (float)card->GetTechnologyCostRev()
                                                    : (float)player.GetTechCost(card, true, false);
            // Mixes both prices by the leader's weight: cost 10, revolution 4 and r = 0.5 give 7.
            cost = cost * (1.0f - r) + r * revolution;
        }
        // At difficulty 0 such cards stay among the candidates.
        if (card->GetAge() < state.age && cost > science && state.difficulty >= 1) {
            it = state.candidates.erase(it);
            continue;
        }
        float& p = it->second;
        float available = scienceNow;
        // Each round of waiting takes 15 percent off: cost 10 with 4 at hand and a rating of 3
        // needs two rounds, so p falls to 0.7225 of itself. The check against the horizon also
        // ends the loop when the rating is 0 and the cost would never be reached.
        for (int k = 1; cost > available; ++k) {
            p *= 0.85f;
            available += current.scienceRating();
            if ((float)k > state.horizon)
                break;
        }
        spending += cost * p;
        ++it;
    }
    state.scienceSpending = spending;
    // Nothing to buy counts as fully covered, and no science as not covered at all; either way
    // there is no division by zero.
    float coverage = spending == 0.0f ? 1.0f : science > 0.0f ? science / spending : 0.0f;
    coverage = std::min(coverage, 1.0f);
    state.scienceCoverage = coverage;

    state.resourcesAtHand = current.resources();
    float developed = 0.0f;
    for (auto& [card, weight] : state.candidates) {
        if (!card->IsTech())
            continue;
        // Lowers the weight in the candidate list itself, so later readers see it: science 12
        // against spending 20 turns 0.5 into 0.3.
        weight = std::min(1.0f, coverage * weight);
        const float p = weight;
        result.civilActionsSpent() += p;
        if (card->IsLab() || card->IsLibrary()) {
            result.civilActionsSpent() -= u * p;
            result.culturePoints() += 2.0f * u * p;
        }
        result.culturePoints() += (4.0f * state.dalmoWeight + 3.0f * state.rodwinWeight) * p;
        state.resourcesAtHand -= state.dalmoWeight * p;
        developed += p;

        if (card->IsSpecTech()) {
            const int type = (int)card->GetSpecTechType();
            // A type outside 0 to 3 has no slot, so the card is then rated against no earlier
            // technology.
            Civil* old = type >= 0 && type < 4 ? player.specialTechs[(size_t)type] : nullptr;
            Ratings gains = GetRatingOfUpgradingTech(card, old, u);
            gains.Multiply(p);
            result.Add(gains);
        } else if (card->IsGovernment()) {
            const auto& newer = state.newerGovernments;
            Ratings gains;
            // With newer governments listed and this card not among them, the gain is the average
            // over replacing each of those, since one of them may be in place by then. The list is
            // not empty in that branch, so the division holds.
            if (newer.empty() || std::find(newer.begin(), newer.end(), card) != newer.end()) {
                gains = GetRatingOfUpgradingTech(card, player.government, u);
            } else {
                for (Civil* government : newer)
                    gains.Add(GetRatingOfUpgradingTech(card, government, u));
                gains.Multiply(1.0f / (float)newer.size());
            }
            // The revolution's share of the costs and gains, added before the weighting by p so
            // that it is scaled with the rest.
            gains.militaryActionsSpent() += current.militaryActions() * r;
            gains.culturePoints() += 3.0f * r;
            gains.Multiply(p);
            result.Add(gains);
        }
    }

    // Counts the weighted technologies beyond the horizon: 5.5 of them over a horizon of 4 give 6
    // culture points.
    if (gainsSciencePrizeCounts(state.age) && developed > state.horizon)
        result.culturePoints() += 4.0f * (developed - state.horizon);

    if (state.future) {
        // These cards join after the loop over the technologies, so they are charged neither
        // science nor civil actions there, and the list does not change while it is being walked.
        const float handWeight = current.scienceCoverage() * current.civilActionCoverage();
        for (const Brask::Ptr<CivInHand>& entry : player.civilHand)
            if (entry->civil && entry->civil->IsBuildable() && state.PassesFilter(entry->civil))
                RegisterCardTakingProbability(state.candidates, entry->civil, handWeight);
        if (state.age == 4) {
            const float deckWeight = current.civilActions() * 0.32f / 1.5f / 13.0f * current.scienceCoverage() *
                                     current.civilActionCoverage();
            for (Civil* card : state.civilDeck)
                if (card && card->IsBuildable() && state.PassesFilter(card))
                    RegisterCardTakingProbability(state.candidates, card, deckWeight);
        }
    }
    AI::Timer::Stop(AI::Timer::POT_GAINS_SCIENCE);
}

// The leader counts at any seat, the player's own included, but only from age 3; a prize already
// there counts in every age.
bool AI::TreeNode::gainsSciencePrizeCounts(int age) const {
    if (HasSciencePrize())
        return true;
    if (age < 3)
        return false;
    for (int seat = 0; seat < kSeats; ++seat) {
        const PlayerImage* image = GetImageAt(seat);
        if (image && image->HasALeader("VORNESK"))
            return true;
    }
    return false;
}

} // namespace VURN
