/*
 * Supplies the search with nodes for choices made in several steps or with an uncertain outcome:
 * pact offers, aggressions, technologies won in a war, payment for a colony and military discards.
 * The nodes for multi-step choices carry what is still open, such as science left or cards to go,
 * and Expand gives each child the amount already reduced. Earlier steps mostly just mark what was
 * chosen; an END_TURN child closes the line, and the marks take effect there. UpdateGameState has
 * to run on a node before Expand, which reads the marks and the images it sets up.
 */
#include "VURNAISpecialNodes.h"

#include "VURNAITimer.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>

namespace VURN {

namespace {

using Turn = AI::TurnDescription;

// Whether the description or one before it in the same turn has the action.
bool chainHas(const AI::TurnDescription* description, int action) {
    for (; description; description = description->GetPrevious())
        if (description->GetAction() == action)
            return true;
    return false;
}

// Turns a missing player, or a seat beyond the node's images, into -1, which GetOwnImage answers
// with null.
int seatOf(const Player* seat) {
    const int index = seat ? seat->GetSeatIndex() : -1;
    return index >= 0 && index < AI::TreeNode::kSeats ? index : -1;
}

} // namespace

// ---- pact offers ------------------------------------------------------------------

AI::WeightedTreeNode::WeightedTreeNode(AI* owner, Brask::Ptr<TurnDescription> previous, int level,
                                       TurnDescription::Action action, int value1, int value2, bool flag,
                                       float weight)
    : TreeNode(owner, std::move(previous), level, action, value1, value2, flag), weight(weight) {}

float AI::WeightedTreeNode::GetWeightedValue(float rootEvaluation) {
    return TreeNode::GetWeightedValue(rootEvaluation) * weight;
}

// ---- aggressions ------------------------------------------------------------------

AI::AggressionTreeNode::AggressionTreeNode(AI* owner, Brask::Ptr<TurnDescription> previous, int level,
                                           TurnDescription::Action action, int value1, int value2,
                                           float probability, Civil* sacrificedUnit)
    : TreeNode(owner, std::move(previous), level, action, value1, value2, false), probability(probability),
      sacrificedUnit(sacrificedUnit) {}

// The expected value over the two outcomes, read by position: child 0 is the success and child 1
// the failure, so Expand must keep adding them in that order. With probability 0.75 and values 10
// and -2 the result is 7.5 - 0.5 = 7. An outcome not visited yet adds nothing, and the other is
// not scaled up to make good for it.
float AI::AggressionTreeNode::GetWeightedValue(float rootEvaluation) {
    float value = 0.0f;
    if (children.size() >= 1 && children[0]->GetAllVisitsCount() >= 1)
        value += probability * children[0]->GetWeightedValue(rootEvaluation);
    if (children.size() >= 2 && children[1]->GetAllVisitsCount() >= 1)
        value += (1.0f - probability) * children[1]->GetWeightedValue(rootEvaluation);
    return value;
}

// Adds both outcomes with this node's own values and level, since winning or losing is not a
// choice of the player; GetWeightedValue blends them afterwards.
bool AI::AggressionTreeNode::Expand() {
    Timer::Start(Timer::EXPAND);
    const int value1 = description ? description->GetValue1() : -1;
    const int value2 = description ? description->GetValue2() : -1;
    AddChildAction(level, Turn::PLAY_AGGRESSION, value1, value2, false);
    AddChildAction(level, Turn::FAIL_AGGRESSION, value1, value2, false);
    Timer::Stop(Timer::EXPAND);
    return true;
}

// Does not play the aggression card; the two children do. Only the sacrifice, if any, happens
// here, so that both outcomes start from the same reduced army. Without a unit to give up, the
// node just passes on the parent's view with the acting image copied.
void AI::AggressionTreeNode::UpdateGameState(Brask::Ptr<PlayerImage>* parentImages,
                                             Brask::Ptr<CardRowImage> parentCardRow,
                                             Brask::Ptr<PreparedEvents> parentEvents, Transaction* scratch) {
    ShareParentView(parentImages, std::move(parentCardRow), std::move(parentEvents));
    PlayerImage* image = GetOwnImage(GetActingSeat());
    if (!image || !sacrificedUnit || !scratch)
        return;
    // The attacker gives the unit up for the castle's bonus before the aggression is played.
    image->SacrificeUnitInAggressionTransactionPI(scratch, sacrificedUnit, true, false);
    PerformTransaction(Brask::Ptr<Transaction>(scratch), false);
    // Emptied so that the sacrifice is not carried out again with the next node's changes.
    scratch->atomics.clear();
}

// ---- war over technology ----------------------------------------------------------

AI::StealBlueTechTreeNode::StealBlueTechTreeNode(AI* owner, Brask::Ptr<CardRowImage> cardRow,
                                                 Brask::Ptr<PreparedEvents> preparedEvents)
    : TreeNode(owner, std::move(cardRow), std::move(preparedEvents)) {
    // The first node of the choice takes its budget from the war itself. Without a war waiting,
    // science keeps its initial value.
    UnresolvedAction* war = GetCurrWar();
    if (!war)
        return;
    // Counted from the attacker's side: when the attacker loses 6 the result is -6, and a
    // defending player gets 6 to spend.
    science = PlayerImage::CalculateWarGainsOrLosses(war);
    // The gain is the attacker's; the defender wins what the attacker loses.
    if (player && war->GetTargetPlayer() == player)
        science = -science;
}

// The science is what remains after this step. The chosen types are those of the parent, without
// this node's own, which UpdateGameState adds before Expand hands the set on. Only the closing
// END_TURN node moves to level 1.
AI::StealBlueTechTreeNode::StealBlueTechTreeNode(AI* owner, Brask::Ptr<TurnDescription> previous,
                                                 TurnDescription::Action action, int value1, int science,
                                                 const ChosenTypes& chosen)
    : TreeNode(owner, std::move(previous), action == Turn::END_TURN ? 1 : 0, action, value1, -1, false),
      science(science), chosen(chosen) {}

// Looked up in the acting image on each call, so after GetOwnImage it returns the copy's record
// and not the parent's.
UnresolvedAction* AI::StealBlueTechTreeNode::GetCurrWar() const {
    const PlayerImage* image = GetActingImage();
    return image ? image->GetNextWarToBeResolved() : nullptr;
}

// The side of the war that is not the node's player: the initiator when the player is the target,
// otherwise the target. Null without a war or without an image for that seat.
PlayerImage* AI::StealBlueTechTreeNode::GetWarOpponent() const {
    const UnresolvedAction* war = GetCurrWar();
    if (!war)
        return nullptr;
    const Player* other = war->GetTargetPlayer() == player ? war->GetInitiatior() : war->GetTargetPlayer();
    return GetImageAt(seatOf(other));
}

bool AI::StealBlueTechTreeNode::Expand() {
    Timer::Start(Timer::EXPAND);
    // Stopping is offered at every step, so the player may take fewer technologies than the
    // science would buy.
    AddChild(new StealBlueTechTreeNode(owner, description, Turn::END_TURN, -999, science, chosen));
    const PlayerImage* image = GetActingImage();
    const PlayerImage* opponent = GetWarOpponent();
    // Without a description the search starts at type 0, one past -1.
    const int previousType = description ? description->GetValue1() : -1;
    if (image && opponent && previousType <= 2) {
        // Each type once, in increasing order along a line.
        for (int type = previousType + 1; type < (int)chosen.size(); ++type) {
            // Skips a type the opponent lacks, a card the player already has in play or in hand,
            // and one that costs more than the science left.
            const Civil* card = opponent->specialTechs[(size_t)type];
            if (!card || image->HasThisTechInPlayOrHand(card) || card->GetTechnologyCost() > science)
                continue;
            // The child keeps the rest of the budget: 8 science and a card costing 5 leave 3, so a
            // later type costing 4 is not offered below it.
            AddChild(new StealBlueTechTreeNode(owner, description, Turn::STEAL_BLUE_TECH, type,
                                               science - card->GetTechnologyCost(), chosen));
        }
    }
    Timer::Stop(Timer::EXPAND);
    return true;
}

// True when the decision falls in another player's turn; false without a session.
bool AI::StealBlueTechTreeNode::ResolveEventImmidiately(Brask::Ptr<TreeNode>) {
    GameSession* session = GetVURNGameSession();
    return session && session->GetTurnPlayer() != player;
}

void AI::StealBlueTechTreeNode::UpdateGameState(Brask::Ptr<PlayerImage>* parentImages,
                                                Brask::Ptr<CardRowImage> parentCardRow,
                                                Brask::Ptr<PreparedEvents> parentEvents, Transaction* scratch) {
    ShareParentView(parentImages, std::move(parentCardRow), std::move(parentEvents));
    const int code = GetActionCode();
    // A chosen type is only recorded. The technologies change hands together in the END_TURN node,
    // through one transaction.
    if (code == Turn::STEAL_BLUE_TECH) {
        const int type = description->GetValue1();
        if (type >= 0 && type < (int)chosen.size())
            chosen[(size_t)type] = true;
        return;
    }
    UnresolvedAction* war = GetCurrWar();
    if (code != Turn::END_TURN || !war || !scratch)
        return;
    // Both sides change; the acting image is one of them (and copied even if it were not).
    GetOwnImage(seatOf(war->GetInitiatior()));
    GetOwnImage(seatOf(war->GetTargetPlayer()));
    PlayerImage* image = GetOwnImage(GetActingSeat());
    // The copy holds its own record of the war.
    war = GetCurrWar();
    // Fetched after the copying, so the transaction writes to the copy and not to the parent's
    // image.
    PlayerImage* opponent = GetWarOpponent();
    if (!image || !war || !opponent || opponent == image)
        return;
    image->ResolveWarOverTechnologyTransaction(scratch, war, opponent, chosen.data(), false);
    PerformTransaction(Brask::Ptr<Transaction>(scratch), false);
    scratch->atomics.clear();
    RecountAllStats();
}

// ---- colonisation -------------------------------------------------------------------

AI::ColonizationTreeNode::ColonizationTreeNode(AI* owner, Brask::Ptr<CardRowImage> cardRow,
                                               Brask::Ptr<PreparedEvents> preparedEvents, int strengthNeeded)
    : TreeNode(owner, std::move(cardRow), std::move(preparedEvents)), strengthNeeded(strengthNeeded) {}

// Both numbers describe the state after this step, already adjusted by the parent's Expand: a lent
// strength of 2 turns a need of 7 into 5, and a card that is not a bonus card raises otherCards by
// one.
AI::ColonizationTreeNode::ColonizationTreeNode(AI* owner, Brask::Ptr<TurnDescription> previous,
                                               TurnDescription::Action action, int value1, int strengthNeeded,
                                               int otherCards)
    : TreeNode(owner, std::move(previous), 0, action, value1, -1, false), strengthNeeded(strengthNeeded),
      otherCards(otherCards) {}

// False for the turn player and for the one who plays right after him; true for any other seat.
bool AI::ColonizationTreeNode::ResolveEventImmidiately(const Player* seat) {
    GameSession* session = GetVURNGameSession();
    if (!session || !seat || session->IsTurnPlayer(seat))
        return false;
    return seat != session->GetNextPlayer(session->GetTurnPlayer());
}

bool AI::ColonizationTreeNode::ResolveEventImmidiately(Brask::Ptr<TreeNode>) {
    return ResolveEventImmidiately(player);
}

// Closes the line once the strength suffices and otherwise offers one more payment: a worker, a
// card or lent strength. Strength is measured anew at each node, after its own step was simulated.
bool AI::ColonizationTreeNode::Expand() {
    PlayerImage* image = GetActingImage();
    if (!image)
        return false;
    Timer::Start(Timer::EXPAND);
    const int strength = image->GetStrengthForColonisation(false, false);
    // A strength of at least 1 is required even when the need has dropped below that: a need of 2
    // with 3 lent becomes -1, yet a strength of zero still does not take the colony.
    if (strength >= 1 && strength >= strengthNeeded) {
        // Strong enough: disband what is marked and take the colony.
        AddChildAction(1, Turn::END_TURN, -888, -1, false)->SetColonisation(true);
        Timer::Stop(Timer::EXPAND);
        return true;
    }
    auto add = [&](TurnDescription::Action action, int value1, int need, int others) {
        AddChild(new ColonizationTreeNode(owner, description, action, value1, need, others));
    };
    // One more worker of a unit sacrificed.
    for (int slot = 0; slot < PlayerImage::kSlotCount; ++slot) {
        // The marks must stay below the number of people in the slot, so a line cannot give up
        // more workers than there are: with 3 people a fourth step is not offered.
        const TechSlot& place = image->techSlots[(size_t)slot];
        if (place.developed && place.civil && place.civil->IsUnit() && place.markedWorkers < place.GetNPeople(UCM_ALL))
            add(Turn::DESTROY_2, slot, strengthNeeded, otherCards);
    }
    // A card from the hand: a defence card, or under "TRAVO_VOSKER" up to two others along a line.
    if (strength > 0) {
        // Reached only when there is some strength already, so a card cannot open a line that has
        // none.
        const bool vosker = image->HasALeader("TRAVO_VOSKER");
        for (int index = 0; index < (int)image->militaryHand.size(); ++index) {
            const MilInHand& entry = image->militaryHand[(size_t)index];
            if (!entry.military || entry.used)
                continue;
            // Bonus cards leave the counter alone; the others raise it, and at 2 no further one is
            // offered.
            if (entry.military->IsBonus())
                add(Turn::DISCARD, index, strengthNeeded, otherCards);
            else if (vosker && otherCards <= 1)
                add(Turn::DISCARD, index, strengthNeeded, otherCards + 1);
        }
    }
    // "KORDANNE" lends strength for resources, once along a line.
    if (image->HasALeader("KORDANNE") && !chainHas(description.get(), Turn::USE_KORDANNE))
        for (int bonus = 1; bonus <= 3; ++bonus)
            if (image->resources >= PlayerImage::GetKordaneColonisationBonusCost(bonus))
                add(Turn::USE_KORDANNE, bonus, strengthNeeded - bonus, otherCards);
    std::erase_if(children, [](const Brask::Ptr<TreeNode>& child) { return !child->IsOrderCorrect(); });
    Timer::Stop(Timer::EXPAND);
    // False tells the caller that no payment remains to be tried from here.
    return !children.empty();
}

// ---- discarding ---------------------------------------------------------------------

AI::MilDiscardTreeNode::MilDiscardTreeNode(AI* owner, Brask::Ptr<CardRowImage> cardRow,
                                           Brask::Ptr<PreparedEvents> preparedEvents, int cardsToDiscard)
    : TreeNode(owner, std::move(cardRow), std::move(preparedEvents)), cardsToDiscard(cardsToDiscard) {}

// The count is what remains to be chosen after this card, so the node at zero is the one that
// closes the line.
AI::MilDiscardTreeNode::MilDiscardTreeNode(AI* owner, Brask::Ptr<TurnDescription> previous, int handIndex,
                                           int cardsToDiscard)
    : TreeNode(owner, std::move(previous), 0, Turn::DISCARD, handIndex, -1, false), cardsToDiscard(cardsToDiscard) {}

bool AI::MilDiscardTreeNode::Expand() {
    const PlayerImage* image = GetActingImage();
    if (!image)
        return false;
    Timer::Start(Timer::EXPAND);
    if (cardsToDiscard > 0) {
        // Each set of cards once: indices rise along a line, and enough are left for the rest.
        const int first = description ? description->GetValue1() + 1 : 0;
        // DISCARD only marks cards, so the hand keeps its size and the indices mean the same along
        // the whole line. With 5 cards and 2 to go the last index tried is 3, because 4 would
        // leave none for the second.
        const int hand = (int)image->militaryHand.size();
        for (int index = std::max(first, 0); index <= hand - cardsToDiscard; ++index)
            if (!image->militaryHand[(size_t)index].used)
                AddChild(new MilDiscardTreeNode(owner, description, index, cardsToDiscard - 1));
    } else {
        // Selects the ending that discards the marked cards and still lets a happy civilisation
        // produce.
        AddChildAction(1, Turn::END_TURN, -777, -1, false);
    }
    Timer::Stop(Timer::EXPAND);
    return true;
}

} // namespace VURN
