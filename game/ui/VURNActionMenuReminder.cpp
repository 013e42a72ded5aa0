// The reminder menu: what a pending action of a player waits for, and who
// has to act. It has no buttons; the texts differ for the player concerned
// and, for events, by the session's rule on when events are resolved.
#include "VURNActionMenu.h"
#include "VURNActionMenuParts.h"

#include "VURNDeck.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>

namespace VURN {

using MenuParts::Text;

namespace {

// The four texts of a pending action of one player: for the local player
// and for others, each in the form for events resolved before the player's
// turn and in the immediate form.
struct OwnerTexts {
    const char* you;
    const char* youImmediate;
    const char* other;
    const char* otherImmediate;
};

constexpr OwnerTexts kEventTexts{"desc-reminder-event-you", "desc-reminder-event-immediate-you",
                                 "desc-reminder-event-other", "desc-reminder-event-immediate-other"};
constexpr OwnerTexts kPopulationLossTexts{
    "desc-reminder-population-loss-you", "desc-reminder-population-loss-immediate-you",
    "desc-reminder-population-loss-other", "desc-reminder-population-loss-immediate-other"};

Brask::String ByRule(const OwnerTexts& texts, bool local, bool beforeTurn, const Player* owner) {
    const char* key = local ? (beforeTurn ? texts.you : texts.youImmediate)
                            : (beforeTurn ? texts.other : texts.otherImmediate);
    return Text(key, Named(owner));
}

// The next cards of the first military deck, one per line; only the cards
// the deck holds.
Brask::String NextMilitaryCards() {
    Brask::String text = Text("desc-reminder-event-dev-of-planning");
    GameScene* scene = GetVURNScene();
    Deck* deck = scene ? scene->GetMilitaryDeck(0) : nullptr;
    const int count = deck ? std::min(3, deck->GetCardsCount()) : 0;
    for (int i = 0; i < count; ++i) {
        if (Military* next = deck->GetMilitaryFromTop(i)) {
            text.Append(" <br/> ");
            text.Append(next->GetMsgName());
        }
    }
    return text;
}

} // namespace

void ActionMenu::PrepareActionMenuForReminder(UnresolvedAction* action, Player* owner) {
    ClearDescAndButtons();
    GameSession* session = GetVURNGameSession();
    if (!action || !session)
        return;
    // While spectating there is no local player, and every text is the one for others.
    Player* local = session->GetThisVURNPlayer();
    Player* initiator = action->GetInitiatior();
    Player* target = action->GetTargetPlayer();
    const bool localIsOwner = local && local == owner;
    const bool localIsInitiator = local && local == initiator;
    const bool localIsTarget = local && local == target;
    const bool beforeTurn = session->AreEventsResolvedBeforePlayerTurn();
    Military* military = action->GetMilitary();
    const bool territory = military && military->IsColony();

    switch (action->GetType()) {
    case UnresolvedAction::MilitaryCardDecision:
    case UnresolvedAction::PopulationGain:
        if (territory) {
            description = Text("desc-reminder-event-territory", Named(owner));
            break;
        }
        description = ByRule(kEventTexts, localIsOwner, beforeTurn, owner);
        if (military && military->GetIdentifier() == "DEVELOPMENT_OF_PLANNING")
            additionalDescription = NextMilitaryCards();
        break;
    case UnresolvedAction::Aggression:
        description = Text(localIsInitiator ? "desc-reminder-aggr-defense-you" : "desc-reminder-aggr-defense-other",
                           Named(initiator), Named(target));
        break;
    case UnresolvedAction::AggressionLoot:
        description = Text(localIsTarget ? "desc-reminder-aggr-loot-you" : "desc-reminder-aggr-loot-other",
                           Named(initiator), Named(target));
        break;
    case UnresolvedAction::PactProposal:
        description = Text(localIsInitiator ? "desc-reminder-pact-you" : "desc-reminder-pact-other", Named(initiator),
                           Named(target));
        break;
    case UnresolvedAction::PopulationLoss:
        description = ByRule(kPopulationLossTexts, localIsOwner, beforeTurn, owner);
        break;
    case UnresolvedAction::War:
        description = Text(localIsInitiator ? "desc-reminder-war-you-attacker"
                           : localIsTarget  ? "desc-reminder-war-you-defender"
                                            : "desc-reminder-war-other",
                           Named(initiator), Named(target));
        additionalDescription =
            Text(localIsInitiator ? "desc-reminder-war-cont-you" : "desc-reminder-war-cont-other", Named(initiator));
        break;
    case UnresolvedAction::Shortage:
        description = Text("desc-reminder-blue-shortage-other", Named(owner));
        break;
    case UnresolvedAction::AutonomousTerritory:
    case UnresolvedAction::AutonomousTerritorySuez:
        description = Text("desc-reminder-event-territory", Named(owner));
        break;
    default:
        description = Text("desc-reminder-generic", Named(owner));
        break;
    }
}

} // namespace VURN
