#pragma once
// Search nodes of the decisions that are not actions of the turn: which
// military cards to discard down to the hand limit, which special
// technologies to take after a won war over technology, what to sacrifice
// for a colony, how a tried aggression may end, and how much a pact offer
// is worth. Each replaces move generation (and, where needed, simulation)
// of the plain node.
#include "VURNAITreeNode.h"

#include <array>
#include <cstdint>

namespace VURN {

class Civil;
class Player;
class UnresolvedAction;

// A pact offer, its value scaled by how likely the partner is to accept.
class AI::WeightedTreeNode : public AI::TreeNode {
public:
    // `weight` in (0, 1].
    WeightedTreeNode(AI* owner, Brask::Ptr<TurnDescription> previous, int level, TurnDescription::Action action,
                     int value1, int value2, bool flag, float weight);
    float GetWeightedValue(float rootEvaluation) override;
    float GetWeight() const { return weight; }

private:
    float weight;
};

// A tried aggression: it succeeds (first child, PLAY_AGGRESSION) with the
// node's probability, else the defender answers (second child, FAIL_AGGRESSION).
class AI::AggressionTreeNode : public AI::TreeNode {
public:
    // `sacrificedUnit`: the unit the attacker gives up for the wonder
    // "HIMEJI_CASTLE"'s bonus, or null.
    AggressionTreeNode(AI* owner, Brask::Ptr<TurnDescription> previous, int level, TurnDescription::Action action,
                       int value1, int value2, float probability, Civil* sacrificedUnit);
    float GetWeightedValue(float rootEvaluation) override;
    bool Expand() override;
    void UpdateGameState(Brask::Ptr<PlayerImage>* parentImages, Brask::Ptr<CardRowImage> parentCardRow,
                         Brask::Ptr<PreparedEvents> parentEvents, Transaction* scratch) override;
    float GetProbability() const { return probability; }
    Civil* GetSacrificedUnit() const { return sacrificedUnit; }

private:
    float probability;
    Civil* sacrificedUnit;
};

// Which special technologies to take from the loser of a war over
// technology, within the science the war won.
class AI::StealBlueTechTreeNode : public AI::TreeNode {
public:
    using ChosenTypes = std::array<bool, 4>;

    // A root: the science to take is what the acting image's next war gives.
    StealBlueTechTreeNode(AI* owner, Brask::Ptr<CardRowImage> cardRow, Brask::Ptr<PreparedEvents> preparedEvents);
    // A child: STEAL_BLUE_TECH of special technology type `value1`, or the END_TURN that resolves the war.
    StealBlueTechTreeNode(AI* owner, Brask::Ptr<TurnDescription> previous, TurnDescription::Action action, int value1,
                          int science, const ChosenTypes& chosen);

    bool IsOrderCorrect() override { return true; }
    bool Expand() override;
    bool ResolveEventImmidiately(Brask::Ptr<TreeNode> leaf) override;
    bool IsWarEvaluation() override { return true; }
    void UpdateGameState(Brask::Ptr<PlayerImage>* parentImages, Brask::Ptr<CardRowImage> parentCardRow,
                         Brask::Ptr<PreparedEvents> parentEvents, Transaction* scratch) override;

    // The acting image's next war to be resolved; null without one.
    UnresolvedAction* GetCurrWar() const;
    // The node's image of the war's other side; null without a war.
    PlayerImage* GetWarOpponent() const;
    int GetScience() const { return science; }
    const ChosenTypes& GetChosenTypes() const { return chosen; }

private:
    int32_t science = 0;
    ChosenTypes chosen{};
};

// What to sacrifice for a colony until the strength reaches the need.
class AI::ColonizationTreeNode : public AI::TreeNode {
public:
    ColonizationTreeNode(AI* owner, Brask::Ptr<CardRowImage> cardRow, Brask::Ptr<PreparedEvents> preparedEvents,
                         int strengthNeeded);
    // A child (level 0): `otherCards` counts the non-defence cards chosen along the line.
    ColonizationTreeNode(AI* owner, Brask::Ptr<TurnDescription> previous, TurnDescription::Action action, int value1,
                         int strengthNeeded, int otherCards);

    bool Expand() override;
    bool ResolveEventImmidiately(Brask::Ptr<TreeNode> leaf) override;
    // Whether the next event counts as resolved for `seat`'s evaluation: not
    // for the turn player, nor for the player after him; yes for the others.
    static bool ResolveEventImmidiately(const Player* seat);
    bool IsColonisation() override { return true; }

    int GetStrengthNeeded() const { return strengthNeeded; }
    int GetOtherCardsUsed() const { return otherCards; }

private:
    int32_t strengthNeeded = 0;
    int32_t otherCards = 0;
};

// Which military cards to discard: every set of the required size once,
// in increasing index order.
class AI::MilDiscardTreeNode : public AI::TreeNode {
public:
    MilDiscardTreeNode(AI* owner, Brask::Ptr<CardRowImage> cardRow, Brask::Ptr<PreparedEvents> preparedEvents,
                       int cardsToDiscard);
    // A child: DISCARD of military hand index `handIndex` (level 0).
    MilDiscardTreeNode(AI* owner, Brask::Ptr<TurnDescription> previous, int handIndex, int cardsToDiscard);

    bool IsOrderCorrect() override { return true; }
    bool Expand() override;
    bool ResolveEventImmidiately(Brask::Ptr<TreeNode>) override { return true; }
    bool IsDiscardPhase() override { return true; }

    int GetCardsToDiscard() const { return cardsToDiscard; }

private:
    int32_t cardsToDiscard = 0;
};

} // namespace VURN
