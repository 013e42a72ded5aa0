/*
 * Holds one pending decision and walks it through its steps. `step` is the shared cursor: it picks
 * the current terrorism target, the place where a choice is stored and, with the card's
 * identifier, whether another step follows. The priority is worked out on each call from the type,
 * the card and the session's version, so it is never stored.
 */
#include "VURNUnresolvedAction.h"

#include "VURNGameSession.h"
#include "VURNMilitary.h"

#include <algorithm>

namespace VURN {

UnresolvedAction::UnresolvedAction(Type kind, Military* military) : type(kind), card(military) {}

UnresolvedAction::UnresolvedAction(Type kind, Military* military, const char* code)
    : type(kind), card(military), text(code ? code : "") {}

UnresolvedAction::UnresolvedAction(Military* military, Player* from, Player* to, Player* sideA)
    : type(PactProposal), card(military), initiator(from), targetPlayer(to), pactSideA(sideA) {}

UnresolvedAction::UnresolvedAction(Type kind, Military* military, Player* from, Player* to, int number)
    : type(kind), card(military), initiator(from), targetPlayer(to), firstNumber(number) {}

UnresolvedAction::UnresolvedAction(Military* military, int foodOffered, int resourcesOffered)
    : type(Shortage), card(military), firstNumber(foodOffered), secondNumber(resourcesOffered) {}

// The base is built afresh rather than copied, so the new action starts with its own reference
// count.
UnresolvedAction::UnresolvedAction(const UnresolvedAction* source) : type(source->type) { CopyFrom(*source); }

void UnresolvedAction::CopyFrom(const UnresolvedAction& source) {
    // Without this test, copying an action onto itself would lose its text in the reset below.
    if (&source == this)
        return;
    type = source.type;
    card = source.card;
    initiator = source.initiator;
    targetPlayer = source.targetPlayer;
    pactSideA = source.pactSideA;
    terrorismTargets = source.terrorismTargets;
    previousChoices = source.previousChoices;
    text.reset();
    firstNumber = source.firstNumber;
    secondNumber = source.secondNumber;
    step = source.step;
}

Brask::String UnresolvedAction::GetMilitaryIdentifier() const {
    return card ? card->GetIdentifier() : Brask::String();
}

void UnresolvedAction::AddTargetForTerrorism(Player* player) { terrorismTargets.emplace_back(player); }

void UnresolvedAction::RemoveTargetForTerrorism(Player* player) {
    // Removes every entry for the player, duplicates included.
    std::erase(terrorismTargets, Brask::WeakPtr<Player>(player));
}

Player* UnresolvedAction::GetCurrentTerrorismTarget() const {
    return step >= 0 && step < (int)terrorismTargets.size() ? terrorismTargets[(size_t)step].get() : nullptr;
}

void UnresolvedAction::AddPreviousChoice(const EventChoice& choice) {
    // Answering an earlier step again makes the later answers stale. With three choices stored and
    // step 1, the second is replaced and the third dropped.
    if (step >= 0 && step < (int)previousChoices.size()) {
        previousChoices[(size_t)step] = choice;
        previousChoices.resize((size_t)step + 1);
    } else {
        previousChoices.push_back(choice);
    }
}

bool UnresolvedAction::HasMoreSteps() const {
    const Brask::String id = GetMilitaryIdentifier();
    // Spoils are settled here whatever the card, so the identifier tests below serve the other
    // types only.
    if (type == AggressionLoot)
        return (id == "RAID_2" || id == "RAID_3") && step == 0;
    if (id == "TERRORISM")
        return step + 1 < (int)terrorismTargets.size();
    if (id == "FREEDOM_OF_MOVEMENT")
        return step == 0 && !previousChoices.empty() && previousChoices[0].GetTargetCivil();
    if (id == "REVOLUTION_IN_WARFARE_2")
        return step == 0 && !previousChoices.empty() && previousChoices[0].GetTargetMilitary();
    return false;
}

unsigned UnresolvedAction::GetPriority() const {
    GameSession* session = GetVURNGameSession();
    // Without a session the version is 0, which selects the branches for the lowest versions.
    const int version = session ? session->GetVersion() : 0;
    switch (type) {
    case MilitaryCardDecision: {
        if (!card)
            return 4;
        // Colonies are tested before events, so they get 0 in every version.
        if (card->IsColony())
            return 0;
        if (!card->IsEvent())
            return 4;
        // Below 221 all events share the last place. From 221 on, two named cards move ahead and
        // the other events get 3.
        if (version < 221)
            return 4;
        const Brask::String& id = card->GetIdentifier();
        if (id == "INTERNATIONAL_AGREEMENT")
            return 1;
        if (id == "INTERNATIONAL_NEGOTIATIONS")
            return 0;
        return 3;
    }
    case Aggression:
    case PactProposal:
    case WonderBlueShortage:
    case SuezDecision:
    case UnitedNationsDecision:
    case ZorrickOption:
    case OlympicGames:
    case AutonomousTerritory:
    case AutonomousTerritorySuez:
        return 0;
    case AggressionLoot:
    case Shortage:
        return 1;
    case PopulationLoss:
        // From 221 to 223 a loss (3) comes before a gain (4); from 224 on both are 3, level with
        // ordinary events.
        return version < 221 ? 2 : 3;
    case PopulationGain:
        return version < 224 ? 4 : 3;
    case War:
    case EndOfGame:
    case TairwenEffect:
        return 4;
    }
    // Reached only by a number outside the enum, which then goes last.
    return 4;
}

} // namespace VURN
