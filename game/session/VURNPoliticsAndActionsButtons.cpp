// Taps on the buttons of action menus: each button id selects the event
// the tap sends (or the dialog it opens), and the answers of the decision
// menus asked while a built event waits to be sent.
#include "BraskGestureEvent.h"
#include "QORArea.h"
#include "VURNActionMenu.h"
#include "QORPlayerHand.h"
#include "QORUIEvents.h"
#include "QORUIScrollList.h"
#include "VURNCardDetailArea.h"
#include "VURNConfirmEndTurnDialog.h"
#include "VURNGameEventsMilitary.h"
#include "VURNHandManager.h"
#include "VURNPlayerImage.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"

#include <algorithm>

namespace VURN {

namespace {

// A selection in a menu's scroll list stands for a tap on the button it shows.
Brask::Ptr<QOR::Component> SelectedButton(Brask::Ptr<QOR::Component> target, const Brask::GestureEvent* gesture) {
    if (!target || !target->Is(QOR::UIScrollList::CLASS_NAME) || !gesture->Is(QOR::UIOnSelectEvent::CLASS_NAME))
        return target;
    auto* list = static_cast<QOR::UIScrollList*>(target.get());
    QOR::UIListAdapter* adapter = list->GetAdapter();
    const int position = static_cast<const QOR::UIOnSelectEvent*>(gesture)->position;
    return adapter ? adapter->GetComponent(position, nullptr, list, false) : nullptr;
}

bool IsTapOrSelection(const Brask::GestureEvent* gesture) {
    return gesture->Is(Brask::TapGestureEvent_ClassName) || gesture->Is(QOR::UIOnSelectEvent::CLASS_NAME);
}

bool Either(const Brask::String& id, const char* one, const char* other) { return id == one || id == other; }

// The event of a button that plays a civil action, or null for another id.
Brask::Ptr<BaseGameEvent> CivilActionEvent(const ActionButton& button, Player* p) {
    namespace Id = ButtonIds;
    const Brask::String& id = button.id;
    Civil* action = button.GetAction(p);
    const int index = button.actionHandIndex;
    if (id == Id::kTakeCivil)
        return new EventTakeCard(p, button.card, button.value);
    if (id == Id::kWonder)
        return new EventBuildWonder(p, button.value, action, index, false);
    if (id == Id::kWonderOther)
        return new EventBuildWonderOtherPl(p, button.otherPlayer);
    if (id == Id::kBuild)
        return new EventBuildStuff(p, button.card, action, index, false);
    if (id == Id::kMolvedari)
        return new EventMolvedari(p, button.card, false);
    if (id == Id::kLiner)
        return new EventLiner(p);
    if (id == Id::kUpgrade)
        return new EventUpgradeStuff(p, button.card, button.secondCard, action, index, false);
    if (id == Id::kDestroy)
        return new EventDestroyStuff(p, button.card);
    if (Either(id, Id::kDevelop, Id::kRevolution))
        return new EventPlayTechnology(p, button.card, id == Id::kRevolution, action, index);
    if (Either(id, Id::kDevelopWennick, Id::kRevolutionWennick))
        return new EventPlayTechnologyWennick(p, button.card, id == Id::kRevolutionWennick, action, index);
    if (id == Id::kPlayAction)
        return new EventPlayActionCard(p, action, index, button.value);
    if (id == Id::kPlayLeader)
        return new EventPlayLeader(p, button.card, button.option, button.secondCard);
    if (id == Id::kPopulation)
        return new EventIncreasePopulation(p, action, index, false);
    if (id == Id::kHaldeck)
        return new EventHaldeck(p, button.value);
    if (id == Id::kUskavelTake)
        return new EventUskavelTake(p, button.card, button.value);
    if (id == Id::kUskavelDevelop)
        return new EventUskavelDevelop(p, button.card);
    if (id == Id::kUskavelBuild)
        return new EventUskavelBuild(p, button.card, false);
    if (id == Id::kUskavelUpgrade)
        return new EventUskavelUpgrade(p, button.card, button.secondCard, false);
    if (id == Id::kDevelopUskavel)
        return new EventDevelopUskavel(p, button.card, false, action, index);
    if (id == Id::kBuildUskavel)
        return new EventBuildUskavel(p, button.card, action, index, false);
    if (id == Id::kUpgradeUskavel)
        return new EventUpgradeUskavel(p, button.card, button.secondCard, action, index, false);
    if (id == Id::kLouvre)
        return new EventUseLouvreN(p, button.value);
    return nullptr;
}

// The event of a button that plays a military card or a leader's political
// ability, or null for another id.
Brask::Ptr<BaseGameEvent> MilitaryActionEvent(const ActionButton& button, Player* p) {
    namespace Id = ButtonIds;
    const Brask::String& id = button.id;
    if (id == Id::kPlayTactic)
        return new EventPlayTactic(p, button.military, button.militaryHandIndex);
    if (id == Id::kTacticAdopt)
        return new EventChangeTacticNew(p, button.military, button.option);
    if (id == Id::kEvent)
        return new EventPlayEvent(p, button.military, button.militaryHandIndex);
    if (id == Id::kFarnwick)
        return new EventColonizeWithFarnwick(p, button.military, button.militaryHandIndex);
    if (id == Id::kDemarion)
        return new EventConquerWithDemarion(p);
    if (id == Id::kNolvenne)
        return new EventNolvennesExpansion(p);
    if (id == Id::kVitramond)
        return new EventVitramondOlympic(p);
    if (id == Id::kPactCancel)
        return new EventCancelPact(p, button.otherPlayer, button.military, button.militaryHandIndex, button.option);
    return nullptr;
}

} // namespace

bool GameSession::PoliticsAndActions::ProcessGestureActionButton(Target target, Gesture gesture) {
    if (!gesture)
        return false;
    target = SelectedButton(target, gesture);
    if (BaseState::ProcessGestureActionButton(target, gesture))
        return true;
    if (!target || !target->Is(ActionButton::CLASS_NAME) || !IsTapOrSelection(gesture))
        return false;
    // A device sends only for the seat it owns: while another seat acts its
    // taps send nothing (a receiver would refuse an event sent for a seat its
    // sender does not drive); a spectator's taps send nothing either.
    Brask::Ptr<Player> player = GetThisPlayer();
    if (!player || !scene || (actingPlayer && actingPlayer != player))
        return false;
    // The menu may go with the tap; keep the button and what it says.
    Brask::Ptr<ActionButton> button(static_cast<ActionButton*>(target.get()));
    if (ProcessDecisionButton(button.get()))
        return true;
    return ApplyActionButton(*button, player.get());
}

bool GameSession::PoliticsAndActions::ApplyActionButton(ActionButton& button, Player* player) {
    namespace Id = ButtonIds;
    const Brask::String id = button.id;
    if (id == Id::kEvent && (button.militaryHandIndex < 0 || !button.military))
        return true; // the menu stays open
    // With end-of-turn warnings the leader's choice waits for their confirmation.
    const bool ulmaridConfirm = id == Id::kUlmarid && player->GetPlayerImage()->HasEndTurnWarnings();
    const bool opensDialog = Either(id, Id::kWar, Id::kAggression) || id == Id::kPact;
    Brask::Ptr<BaseGameEvent> event;
    if (id == Id::kUlmarid && !ulmaridConfirm)
        event = new EventEndTurnWithUlmarid(player, button.value);
    else if (!(event = CivilActionEvent(button, player)))
        event = MilitaryActionEvent(button, player);
    if (!event && !opensDialog && !ulmaridConfirm)
        return true; // an id of no row: nothing at all
    CloseMenuOf(button);
    bool targetChoiceShown = false;
    if (id == Id::kPact)
        ShowChoosePactPartnerDialog(button.GetHandMilitaryCard(player));
    else if (opensDialog)
        targetChoiceShown = ShowMilitaryOpponentSelection(button.GetHandMilitaryCard(player));
    if (ulmaridConfirm) {
        // Stored before the warnings are built: they count the choice. The
        // dialog's confirm sends the end of turn with it.
        player->pendingUlmaridChoice = button.value;
        if (ConfirmEndTurnDialog* confirm = scene->GetConfirmEndTurnDialog())
            confirm->Show(GetTurnPlayer().get());
    }
    if (event)
        TestAndSendEvent(event);
    else if (pendingEvent)
        TestAndSendEventContinue();
    else if (id != Id::kPact && !targetChoiceShown) // those dialogs arranged the hand and set their hint
        RearrangeHandsOf(player);
    return true;
}

int32_t GameSession::PoliticsAndActions::GetPendingUlmaridChoice() const {
    Brask::Ptr<Player> local = GetThisPlayer();
    return local ? local->pendingUlmaridChoice : 0;
}

void GameSession::PoliticsAndActions::CloseMenuOf(ActionButton& button) {
    ActionMenu* menu = button.GetMenu();
    if (menu && menu == scene->GetDecisionMenu())
        scene->HideDecisionMenu();
    else if (CardDetailArea* detail = scene->GetCardDetailArea())
        detail->Hide(true);
}

void GameSession::PoliticsAndActions::RearrangeHandsOf(Player* player) {
    if (HandManager* hands = player ? player->GetHandManager() : nullptr) {
        if (QOR::PlayerHand* military = hands->GetMilitaryHand())
            military->ArrangeCards(kHandArrangeSeconds);
        if (QOR::PlayerHand* civil = hands->GetCivilHand())
            civil->ArrangeCards(kHandArrangeSeconds);
    }
    SetUI();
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
    if (id == ButtonIds::kTradeRoutes && !pendingEvent) {
        // Nothing waits for the answer: only the menu goes and the hands are laid out again.
        Brask::Ptr<ActionButton> held(button);
        CloseMenuOf(*held);
        RearrangeHandsOf(GetThisPlayer().get());
        return true;
    }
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
