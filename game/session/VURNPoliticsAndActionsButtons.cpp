// Taps on the buttons of action menus: the answers of the decision menus
// asked while a built event waits to be sent, and the pact offer, which
// opens the choice of the partner.
#include "BraskGestureEvent.h"
#include "QORArea.h"
#include "VURNActionMenu.h"
#include "VURNChoosePactPartnerDialog.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"

#include <algorithm>

namespace VURN {

bool GameSession::PoliticsAndActions::ProcessGestureActionButton(Target target, Gesture gesture) {
    if (!target || !target->Is(ActionButton::CLASS_NAME) || !gesture || !gesture->Is(Brask::TapGestureEvent_ClassName))
        return false;
    auto* button = static_cast<ActionButton*>(target.get());
    if (ProcessDecisionButton(button))
        return true;
    Brask::Ptr<Player> player = GetThisPlayer();
    if (button->id == ButtonIds::kPact && player && scene) {
        MilitaryCard* card = button->GetHandMilitaryCard(player.get());
        QOR::Area* root = scene->GetRootArea();
        if (!card || !root)
            return true;
        Brask::Ptr<ChoosePactPartnerDialog> dialog(new ChoosePactPartnerDialog(card, player.get()));
        root->Add(dialog);
        dialog->Show();
        return true;
    }
    return false;
}

namespace {

bool IsAnswer(const Brask::String& id) {
    return id == ButtonIds::kHaldeckDecision || id == ButtonIds::kTradeRoutes || id == ButtonIds::kCancel;
}

// The ways a decision menu offers; the same ids on a card's own menu are
// left to the handlers of that menu.
bool IsDecisionAction(const Brask::String& id) {
    return id == ButtonIds::kWonder || id == ButtonIds::kPopulation || id == ButtonIds::kLiner ||
           id == ButtonIds::kBuild || id == ButtonIds::kBuildUskavel || id == ButtonIds::kUpgrade ||
           id == ButtonIds::kUpgradeUskavel;
}

// The event of a way chosen in a decision menu, with the button's action card.
Brask::Ptr<BaseGameEvent> DecisionEvent(const ActionButton& button, Player* player) {
    Civil* action = button.GetAction(player);
    const int index = action ? button.actionHandIndex : -1;
    if (button.id == ButtonIds::kWonder)
        return new EventBuildWonder(player, button.value, action, index, false);
    if (button.id == ButtonIds::kPopulation)
        return new EventIncreasePopulation(player, action, index, false);
    if (button.id == ButtonIds::kBuild)
        return new EventBuildStuff(player, button.card, action, index, false);
    if (button.id == ButtonIds::kBuildUskavel)
        return new EventBuildUskavel(player, button.card, action, index, false);
    if (button.id == ButtonIds::kUpgrade)
        return new EventUpgradeStuff(player, button.card, button.secondCard, action, index, false);
    if (button.id == ButtonIds::kUpgradeUskavel)
        return new EventUpgradeUskavel(player, button.card, button.secondCard, action, index, false);
    return new EventLiner(player);
}

} // namespace

bool GameSession::PoliticsAndActions::ProcessDecisionButton(ActionButton* button) {
    const Brask::String& id = button->id;
    if (!IsAnswer(id) && !IsDecisionAction(id))
        return false;
    // Only the menu on screen answers; a button of a menu already replaced does nothing.
    ActionMenu* menu = scene ? scene->GetDecisionMenu() : nullptr;
    if (!menu || std::none_of(menu->GetButtons().begin(), menu->GetButtons().end(),
                              [button](const Brask::Ptr<ActionButton>& each) { return each.get() == button; }))
        return IsAnswer(id);
    Brask::Ptr<Player> player = GetThisPlayer();
    // The menu goes with the tap; keep what the button says first.
    Brask::Ptr<ActionButton> held(button);
    scene->HideDecisionMenu();
    if (IsDecisionAction(id)) {
        if (player)
            TestAndSendEvent(DecisionEvent(*held, player.get()));
        return true;
    }
    if (id == ButtonIds::kCancel || !player || !pendingEvent) {
        DropPendingEvent();
        return true;
    }
    if (id == ButtonIds::kHaldeckDecision) {
        if (held->value >= 0)
            eventsToSendFirst.push_back(Brask::Ptr<BaseGameEvent>(new EventHaldeck(player.get(), held->value)));
    } else {
        pendingEvent->SetUsingTradeRoutes(held->option);
    }
    TestAndSendEventContinue();
    return true;
}

} // namespace VURN
