// The tactic and pact phases of the potential-gains estimate: whether a
// better tactic than the current one is within reach (from the hand, the
// common area, the tactics other players hold, or cards still to be
// drawn), and what the pacts of the previous age give back when they lapse.
#include "VURNAIPotentialGains.h"
#include "VURNAISeats.h"

#include "VURNAITimer.h"
#include "VURNConcludedPact.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTableCards.h"

#include <algorithm>
#include <vector>

namespace VURN {

namespace {

using Ratings = AI::TreeNode::Ratings;

// The best tactic found so far and the military actions it takes to get.
struct BestTactic {
    float value = 0.0f;
    float cost = 0.0f;

    void Offer(float candidate, float actions) {
        if (candidate > value) {
            value = candidate;
            cost = actions;
        }
    }
};

} // namespace

void AI::TreeNode::CalculateTacticGains(GainsState& state) {
    AI::Timer::Start(AI::Timer::POT_GAINS_TACTICS);
    PlayerImage& player = *state.player;
    Ratings& result = state.result;
    Military* currentTactic = player.tactic;

    // The units the tactic would count on: what the gains add, and for the
    // turns to come also the units expected by then.
    Ratings reference = result;
    if (state.future) {
        reference.Add(state.current);
        const Ratings present(state.player);
        for (int i = 0; i < Ratings::kCount; ++i)
            if (i != Ratings::kLeaderOrWonderLoss)
                reference[i] -= present[i];
    }
    // The candidates do not change while the tactics are rated.
    const UnitOdds units = ReadUnitOdds(state.player, state.candidates);
    auto rate = [&](Military* tactic, bool shared) {
        return GetRatingOfTactic(state.player, tactic, shared, reference, units, state.strengthOnly);
    };

    BestTactic best;
    if (currentTactic)
        best.value = rate(currentTactic, player.tacticImproved);

    // The hand is known for the opponent's own civilisation, or for one
    // whose hand it last viewed with "ULVEN_ZORRICK".
    const PlayerImage* own = GetActingImage();
    const bool handSeen =
        state.player == own || (own && own->GetLastPlViewedWithZorrick() == player.GetPlayer() && player.GetPlayer());
    if (handSeen)
        for (const MilInHand& entry : player.militaryHand) {
            Military* card = entry.military;
            if (card && card->IsTactic() && card != currentTactic && card->GetAge() >= state.age - 1)
                best.Offer(rate(card, false), 1.0f);
        }

    GameSession* session = GetVURNGameSession();
    if (session) {
        for (int i = 0; i < TableCards::CommonTacticCount(); ++i)
            if (const TableCards::Tactic tactic = TableCards::CommonTactic(i);
                tactic.military && tactic.military != currentTactic)
                best.Offer(rate(tactic.military, tactic.improved), 2.0f);
        // The playing seats in seat order, read without a list.
        for (int i = 0; i < session->GetPlayersCount(); ++i) {
            Player* seat = SeatAt(*session, i);
            if (!seat || seat == GetPlayer())
                continue;
            for (const TableCards::Tactic& tactic : TableCards::ExclusiveTactics(seat))
                if (tactic.military && tactic.military != currentTactic)
                    best.Offer(rate(tactic.military, tactic.improved), 2.0f);
        }
    }

    const float gain = best.value - state.current.tacticStrength();
    if (gain > 0.0f)
        result.tacticStrength() += gain;
    result.militaryActionsSpent() += best.cost;

    // An unseen hand may hold anything: its cards count as actions instead.
    if (!handSeen)
        state.militaryActionEstimate += (int)player.militaryHand.size();

    // Better tactics still to be drawn.
    if (state.difficulty >= 1) {
        float sum = 0.0f;
        int count = 0;
        for (Military* card : state.militaryList) {
            if (!card || !card->IsTactic() || card == currentTactic)
                continue;
            const float v = rate(card, false);
            if (v > best.value) {
                sum += v - best.value;
                ++count;
            }
        }
        if (count > 0) {
            const int draws = state.militaryActionEstimate;
            const int others = (int)state.militaryList.size() - count;
            const float q = draws >= 1 ? 1.0f - AI::GetPstOfDrawingExactCards(0, draws, count, others) : 0.0f;
            result.tacticStrength() += sum / (float)count * q * 0.85f;
            result.militaryActionsSpent() += q;
        }
    }
    AI::Timer::Stop(AI::Timer::POT_GAINS_TACTICS);
}

void AI::TreeNode::CalculatePactGains(GainsState& state) {
    if (state.difficulty < 1)
        return;
    PlayerImage& player = *state.player;
    Ratings& result = state.result;
    const int lapsingAge = state.strengthOnly ? state.age - 2 : state.age - 1;

    // Pacts by their card's identifier, so the sums repeat across runs.
    std::vector<const ConcludedPact*> pacts;
    for (const Brask::Ptr<ConcludedPact>& pact : player.pacts)
        if (pact && pact->military && pact->military->GetAge() == lapsingAge)
            pacts.push_back(pact.get());
    std::stable_sort(pacts.begin(), pacts.end(), [](const ConcludedPact* a, const ConcludedPact* b) {
        return a->GetMilitaryIdent() < b->GetMilitaryIdent();
    });

    for (const ConcludedPact* pact : pacts) {
        const Brask::String id = pact->GetMilitaryIdent();
        const bool sideA = pact->sideA.get() == player.GetPlayer();
        if (id == "OPEN_BORDERS_AGREEMENT") {
            result.militaryActions() -= 1.0f;
        } else if (id == "ACCEPTANCE_OF_SUPREMACY") {
            result.resourceProduction() += sideA ? -1.0f : 1.0f;
        } else if (id == "INTERNATIONAL_TRADE_AGREEMENT") {
            if (sideA)
                result.resourceProduction() -= 1.0f;
            else
                result.foodProduction() -= 1.0f;
        } else if (id == "PROMISE_OF_MILITARY_PROTECTION") {
            if (sideA) {
                result.cultureRating() -= 1.0f;
            } else {
                result.cultureRating() += 1.0f;
                result.otherStrength() -= 4.0f;
            }
        }
    }
}

} // namespace VURN
