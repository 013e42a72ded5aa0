// The questions the computer opponent answers with the search besides the
// actions of its turn: its political move, and its answer to a choice that
// an event or an unresolved action offers.
#include "VURNAITimer.h"
#include "VURNAISeats.h"
#include "VURNAITreeNode.h"
#include "VURNAISpecialNodes.h"
#include "VURNConcludedPact.h"
#include "VURNEventChoice.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <vector>

namespace VURN {

namespace {

using AIPoliticsChoicesAction = AI::TurnDescription::Action;

// Unit technologies: types 7 to 10, four ages each.
constexpr int kChoiceFirstUnitSlot = 28;
// Both bounds are inclusive: 7 * 4 = 28 is the first age of type 7, and 10 * 4 + 3 = 43 is the
// last age of type 10, so the range spans 16 slots.
constexpr int kChoiceLastUnitSlot = 43;

// Pacts whose partner accepts even a slightly bad deal.
bool isEasyPact(const Military* pact) {
    static const char* const kEasy[] = {"ACCEPTANCE_OF_SUPREMACY", "PROMISE_OF_MILITARY_PROTECTION",
                                        "INTERNATIONAL_TOURISM", "LOSS_OF_SOVEREIGNITY"};
    // A null pact counts as not easy.
    return pact && std::any_of(std::begin(kEasy), std::end(kEasy),
                               [pact](const char* id) { return pact->GetIdentifier() == id; });
}

} // namespace

// Adds one child for each political move open to the acting player. Two states are read side by
// side: `own` is the image this node acts on, `live` is the player's image in the running game. If
// either of them, the session or the owner is missing, the whole block is skipped and passing is
// the only child added here.
void AI::TreeNode::ExpandPoliticsChoices() {
    Timer::Section timed(Timer::EXPAND);
    PlayerImage* own = GetActingImage();
    GameSession* session = GetVURNGameSession();
    PlayerImage* live = player ? player->GetPlayerImage() : nullptr;
    if (own && session && live && owner) {
        // Other seats in seat order: the seat and its live state.
        std::vector<Player*> others;
        // Empty seats and seats without an image are left out here, so the loops below use the
        // image of each entry in `others` without testing it again.
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            if (Player* seat = SeatAt(*session, i); seat && seat != player && seat->GetPlayerImage())
                others.push_back(seat);
        const bool anyAsEvent = live->HasALeader("VORPELIUS");
        const bool castle = own->GetMaxStrengthBonusForHimejiCastle(true) >= 1;

        // Children are appended as they come, so the hand is read by index:
        // a card's entry may move while the children of earlier cards grow.
        for (int i = 0; i < (int)own->militaryHand.size(); ++i) {
            // The pointer is copied out of the entry rather than kept as a reference to it, so it
            // stays usable if the entry moves. An empty entry is skipped but still counts in `i`,
            // which the children carry as the hand index.
            Military* card = own->militaryHand[(size_t)i].military;
            if (!card)
                continue;
            // The tests on the kind are independent, not a chain, so one card can yield several
            // children: a colony can be prepared as an event and also colonized.
            const Military::MilitaryCardType kind = card->GetType();
            if (kind == Military::MCT_EVENT || kind == Military::MCT_COLONY || anyAsEvent)
                AddChildAction(level, AIPoliticsChoicesAction::PREPARE_EVENT, i, -1, false);
            if (kind == Military::MCT_COLONY && live->HasALeader("BALTHEMAR_FARNWICK"))
                AddChildAction(level, AIPoliticsChoicesAction::COLONIZE, i, -1, false);

            if (kind == Military::MCT_AGGRESSION) {
                for (Player* other : others) {
                    const int j = other->GetSeatIndex();
                    PlayerImage* them = GetImageAt(j);
                    PlayerImage* theirLive = other->GetPlayerImage();
                    if (!them)
                        continue;
                    const int attack = own->GetStrengthForAttackOnPlayer(theirLive, nullptr);
                    const int defence = them->GetStrengthForDefenseAgainstPlayer(live, false);
                    // The attack must beat the defence plus the full defence card limit. With
                    // defence 10 and limit 3, an attack of 13 is dropped and 14 goes on. The
                    // castle bonus of the target is not part of this test; it enters below,
                    // through `guarded`, and only lowers or raises the estimated chance.
                    if (!own->CanPlayAggressionTo(card, theirLive, false) ||
                        attack <= defence + them->GetDefenseCardLimit())
                        continue;
                    const int guarded = defence + theirLive->GetMaxStrengthBonusForHimejiCastle(false);
                    const float chance = owner->GetProbabilityOfSuccesfulAggression(attack, guarded, own, them, 0);
                    AddChild(Brask::Ptr<TreeNode>(
                        new AggressionTreeNode(owner, description, 0, AIPoliticsChoicesAction::TRY_AGGRESION, i, j, chance, nullptr)));
                    if (!castle)
                        continue;
                    // The castle's bonus: one more try for each manned unit line.
                    for (int slot = kChoiceFirstUnitSlot; slot <= kChoiceLastUnitSlot; ++slot) {
                        // Slots with no civil, undeveloped ones and those without people are
                        // passed over, so `line.civil` can be dereferenced below.
                        const TechSlot& line = own->techSlots[(size_t)slot];
                        if (!line.civil || !line.developed || line.GetNPeople(UCM_ALL) < 1)
                            continue;
                        // Only the attack side changes: with attack 14 and a unit of strength 3
                        // the chance is worked out for 17 against the same `guarded` value.
                        const float withUnit = owner->GetProbabilityOfSuccesfulAggression(
                            attack + line.civil->GetStrength(), guarded, own, them, 0);
                        AddChild(Brask::Ptr<TreeNode>(new AggressionTreeNode(
                            owner, description, 0, AIPoliticsChoicesAction::TRY_AGGRESION, i, j, withUnit, line.civil)));
                    }
                }
            }

            // Each seat that war may be declared on becomes a child of its own; in the last round
            // there are none.
            if (kind == Military::MCT_WAR && !session->IsLastRound())
                for (Player* other : others)
                    if (own->CanDeclareWarTo(card, other->GetPlayerImage(), false))
                        AddChildAction(level, AIPoliticsChoicesAction::PLAY_AGGRESSION, i, other->GetSeatIndex(), false);

            if (kind == Military::MCT_PACT && owner->HasPactsAllowed())
                for (Player* other : others) {
                    // One partner AI serves both calls below, and its root is released before the
                    // pointer goes out of scope at the end of the pass.
                    Brask::Ptr<AI> partner(new AI(other, owner->GetDifficulty()));
                    ExpandPactOffer(partner.get(), other->GetSeatIndex(), card, i, true);
                    // The sides of an asymmetric pact differ, so it is offered a second time with
                    // the roles swapped.
                    if (card->IsAsymmetricPact())
                        ExpandPactOffer(partner.get(), other->GetSeatIndex(), card, i, false);
                    partner->ReleaseRoot();
                }
        }

        // Here the index is a position in `own->pacts`, not in the hand.
        for (int i = 0; i < (int)own->pacts.size(); ++i)
            AddChildAction(level, AIPoliticsChoicesAction::CANCEL_PACT, i, -1, false);
        if (own->HasALeader("DEMARION_THE_GREAT") && !own->HasFlag("oneLeader"))
            AddChildAction(level, AIPoliticsChoicesAction::SACRIFICE_DEMARION, 0, -1, false);
        if (own->HasALeader("NOLVENNE") && !own->nolvenneUsed) {
            // The comparison is strict and uses live ratings: an equal rival does not count, and
            // with no other seats the result is false.
            const bool someoneWeaker = std::any_of(others.begin(), others.end(), [live](Player* other) {
                return other->GetPlayerImage()->strengthRating < live->strengthRating;
            });
            if (someoneWeaker)
                AddChildAction(level, AIPoliticsChoicesAction::CONQUER_WITH_NOLVENNE, 0, -1, false);
        }
        if (own->HasALeader("VITRAMOND") && !own->vitramondUsed)
            AddChildAction(level, AIPoliticsChoicesAction::VITRAMOND_OLYMPICS, 0, -1, false);
    }
    // Passing is always possible, so the node never stays without a move.
    AddChildAction(level, AIPoliticsChoicesAction::PASS_POLITIC, 0, -1, false);
}

// Adds at most one child, for one assignment of sides. The partner is asked about the side the
// offerer does not take, hence the negated flag.
void AI::TreeNode::ExpandPactOffer(AI* partnerAI, int partnerSeat, Military* pact, int handIndex,
                                   bool offererIsSideA) {
    if (!partnerAI || !pact)
        return;
    // The partner judges the offer on the live game, as he would be asked it.
    const float value = partnerAI->EvaluatePactOffer(pact, player, !offererIsSideA);
    const float threshold = isEasyPact(pact) ? -0.25f : -1.0f;
    if (value <= threshold)
        return;
    // The weight grows with the margin over the threshold and is capped at 1: a margin of 0.5
    // gives about 0.33, and 1.5 or more gives 1. The early return above keeps it positive.
    const float weight = std::min((value - threshold) / 1.5f, 1.0f);
    AddChild(Brask::Ptr<TreeNode>(new WeightedTreeNode(owner, description, level, AIPoliticsChoicesAction::OFFER_PACT, handIndex,
                                                       partnerSeat, offererIsSideA, weight)));
}

// Adds one child per option that can be chosen. There is no passing move here, so the node gains
// no children when the list is empty or every option is filtered out.
void AI::TreeNode::ExpandEventChoices() {
    Timer::Section timed(Timer::EXPAND);
    PlayerImage* own = GetActingImage();
    if (!own)
        return;
    // A copy: the children's simulation works on images of their own, but
    // the list must not change under this loop.
    const std::vector<EventChoice> choices = own->GetEventChoices();
    // This may be null; the children then use RESOLVE_EVENT and the population loss filter stays
    // off.
    const UnresolvedAction* decision = own->GetCurrentUnresolvedAction();
    const AIPoliticsChoicesAction code = decision && decision->GetMilitaryIdentifier() == "INTERNATIONAL_AGREEMENT"
                            ? AIPoliticsChoicesAction::RESOLVE_INTERNATIONAL_AGREEMENT_DECISION
                            : AIPoliticsChoicesAction::RESOLVE_EVENT;
    const bool losingAWorker = decision && decision->GetType() == UnresolvedAction::PopulationLoss;
    for (int i = 0; i < (int)choices.size(); ++i) {
        const EventChoice& choice = choices[(size_t)i];
        if (!choice.IsEnabled())
            continue;
        // While a worker is being lost, an option whose target has a lower level built is dropped;
        // options without a target civil are kept.
        if (losingAWorker && choice.GetTargetCivil() && own->IsLowerLevelBuilt(choice.GetTargetCivil()))
            continue;
        // The child carries the position in the full list, so skipped options leave gaps: if
        // option 0 is disabled, the first child has index 1.
        AddChildAction(level, code, i, -1, false);
    }
}

} // namespace VURN
