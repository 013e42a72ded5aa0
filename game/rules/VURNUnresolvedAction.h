#pragma once
// A decision that a player still owes the game: the answer to an event, a
// defence, the spoils of an aggression, a pact offer, a population change,
// a shortage, a wonder's or leader's decision, the end of the game, a war.
// One object may stand in the queues of several players (a war at both its
// sides). Its players are weak links to seats: an action never keeps a
// seat alive.
#include "BraskRefCount.h"
#include "BraskSoftLink.h"
#include "BraskString.h"
#include "VURNEventChoice.h"

#include <cstdint>
#include <vector>

namespace VURN {

class Military;
class Player;

class UnresolvedAction : public Brask::RefCount {
public:
    // The values are fixed: transactions carry them as numbers.
    enum Type : int32_t {
        MilitaryCardDecision = 0,
        Aggression = 1,
        AggressionLoot = 2,
        PactProposal = 3,
        PopulationLoss = 4,
        PopulationGain = 5,
        War = 6,
        Shortage = 7,
        WonderBlueShortage = 8,
        EndOfGame = 9,
        TairwenEffect = 10,
        SuezDecision = 11,
        UnitedNationsDecision = 12,
        ZorrickOption = 13,
        OlympicGames = 14,
        AutonomousTerritory = 15,
        AutonomousTerritorySuez = 16,
    };
    static constexpr int kTypeCount = 17;

    UnresolvedAction(Type kind, Military* card);
    // A null text gives an empty one.
    UnresolvedAction(Type kind, Military* card, const char* code);
    // A pact offered by the initiator to the target; sideA takes the pact's A side.
    UnresolvedAction(Military* card, Player* initiator, Player* target, Player* sideA);
    UnresolvedAction(Type kind, Military* card, Player* initiator, Player* target, int number);
    // A shortage: the food and the resources on offer.
    UnresolvedAction(Military* card, int foodOffered, int resourcesOffered);
    // A copy of everything but the text, which the copy leaves empty.
    explicit UnresolvedAction(const UnresolvedAction* source);
    ~UnresolvedAction() override = default;

    // Makes this action a copy of the source, as the copying constructor does.
    void CopyFrom(const UnresolvedAction& source);

    Type GetType() const { return type; }
    Military* GetMilitary() const { return card; }
    Player* GetInitiatior() const { return initiator.get(); }
    Player* GetTargetPlayer() const { return targetPlayer.get(); }
    Player* GetPactSideA() const { return pactSideA.get(); }
    // The card's identifier; empty without card.
    Brask::String GetMilitaryIdentifier() const;
    int GetFirstNumber() const { return firstNumber; }
    int GetSecondNumber() const { return secondNumber; }
    const Brask::String& GetText() const { return text; }

    void AddTargetForTerrorism(Player* player);
    void RemoveTargetForTerrorism(Player* player);
    // The target at position step; null at or past the end.
    Player* GetCurrentTerrorismTarget() const;
    const std::vector<Brask::WeakPtr<Player>>& GetTerrorismTargets() const { return terrorismTargets; }

    int GetStep() const { return step; }
    void NextStep() { ++step; }
    // Never below 0: a step back from the first step stays there.
    void PrevStep() {
        if (step > 0)
            --step;
    }
    // Overwrites the choice of the current step (dropping later ones) or appends.
    void AddPreviousChoice(const EventChoice& choice);
    const std::vector<EventChoice>& GetPreviousChoices() const { return previousChoices; }
    bool HasMoreSteps() const;
    // Lower is answered first; see the queue of the image.
    unsigned GetPriority() const;

    Type type;
    Military* card = nullptr;
    Brask::WeakPtr<Player> initiator;
    Brask::WeakPtr<Player> targetPlayer;
    Brask::WeakPtr<Player> pactSideA;
    std::vector<Brask::WeakPtr<Player>> terrorismTargets;
    std::vector<EventChoice> previousChoices;
    // For population changes: the statistics code recorded with the answer.
    Brask::String text;
    // Kept whole: an attack strength does not fit 8 bits.
    int32_t firstNumber = 0;
    int32_t secondNumber = 0;
    int32_t step = 0;
};

} // namespace VURN
