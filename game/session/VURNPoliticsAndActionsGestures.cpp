// The politics-and-actions state's own controls: the close buttons of the
// destroy-building step, the raise-population button, undo and redo, the
// end of the turn with its confirmations, passing politics, confirming a
// discard, the Red Cross reminders on the avatars and the tactic token
// dragged onto a common tactic. Cards, tokens and action buttons have their
// own handlers.
#include "VURNGameSessionStates.h"

#include "BraskGestureEvent.h"
#include "QORArea.h"
#include "VURNActionMenu.h"
#include "VURNDecisionAsking.h"
#include "VURNAvatar.h"
#include "VURNCivilCard.h"
#include "VURNConfirmEndTurnDialog.h"
#include "VURNGameConfirmDialog.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameShortcuts.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNSounds.h"
#include "VURNTacticToken.h"
#include "VURNTokenBanks.h"
#include "VURNZoomArea.h"

namespace VURN {

using PA = GameSession::PoliticsAndActions;

namespace {

// Milliseconds for which Push holds a tapped button down before it returns to Normal by itself.
constexpr float kPushedMs = 400;
// A tactic token being dragged draws above the board and the zoom area.
constexpr int kDraggedLayer = 7;
// Written to both layers when a drag ends. It replaces kDraggedLayer, so a dropped token stops
// drawing above the board.
constexpr int kInheritLayer = -999;
// Adopting a common tactic costs two military actions, whichever the card's mark.
constexpr int kAdoptTacticMilitaryActions = 2;

// Accepts null, because callers pass the results of getters and of a dynamic_cast that may find no
// button.
void Push(Button* button) {
    if (button)
        button->SetPushedWithReturnToState(Button::Normal, kPushedMs);
}

// Compares identity, not equality. Both sides must exist: without the two null tests a missing
// button would match a missing component, and the wrong control would answer the tap.
template <typename Control> bool Same(const QOR::Component* component, const Brask::Ptr<Control>& button) {
    return component && button && component == button.get();
}

} // namespace

// Returns true when the gesture was consumed here and false when other handlers may still take it.
// The order of the tests decides who may use what: destroy-building buttons work without a local
// player, raising population needs one, the turn controls need one who is active, and the Red
// Cross reminders answer to everybody.
bool PA::ProcessStateSpecificGestures(Target component, Gesture gesture) {
    // This guard is what lets the handlers below use session, scene and component without testing
    // them again.
    if (!component || !gesture || !session || !scene)
        return false;
    if (gesture->Is(Brask::DragGestureEvent_ClassName))
        return ProcessTacticTokenDrag(component, gesture);
    if (!gesture->Is(Brask::TapGestureEvent_ClassName))
        return false;
    // Tested before the local player is looked up, since a device without one must still be able
    // to close this step.
    if (ProcessDestroyBuildingTap(component))
        return true;
    Brask::Ptr<Player> local = GetThisPlayer();
    if (!local)
        return ProcessRedCrossTap(component);
    TokenBanks* banks = local->GetTokenBanks();
    // Stands before the active test, so a player who is waiting can still tap the button and learn
    // why it is disabled. The component is not null here, so a match also proves that the button
    // exists.
    if (banks && component.get() == banks->GetRaisePopulationButton().get())
        return ProcessRaisePopulationTap(*local);
    if (!local->active)
        return ProcessRedCrossTap(component);
    return ProcessControlTap(component, *local) || ProcessRedCrossTap(component);
}

// ---- taps -------------------------------------------------------------------------------

bool PA::ProcessDestroyBuildingTap(const Target& component) {
    // The buttons belong to one step only. In another phase, or once a sub-step runs, the tap is
    // left to the other handlers.
    if (!IsEventEvaluationPhase() || subStep != SubStepNone)
        return false;
    size_t index = 0;
    // A button's position in the list is also the number of the event choice it stands for.
    // Tapping the third button gives index 2, which picks choice 2 below and is sent as answer 2.
    while (index < destroyBuildingButtons.size() && destroyBuildingButtons[index].get() != component.get())
        ++index;
    if (index == destroyBuildingButtons.size())
        return false;
    Brask::Ptr<Player> local = GetThisPlayer();
    // The target and the index are both settled before the buttons are cleared, so emptying the
    // list loses nothing that is needed afterwards.
    Player* target = GetDestroyBuildingTarget();
    ClearDestroyBuildingButtons();
    PlayerImage* image = actingPlayer ? actingPlayer->GetPlayerImage() : nullptr;
    // The choices are those of the acting player, who need not be the local one. If the index has
    // no choice, building stays null: the sound and the particles are skipped, but the answer is
    // still sent.
    Civil* building = image && index < image->GetEventChoices().size()
                          ? image->GetEventChoices()[index].GetTargetCivil()
                          : nullptr;
    if (building) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->DestroyBuilding(building);
        if (PlayerArea* tableau = target ? target->GetPlayerArea() : nullptr)
            tableau->PlayDestructionParticleEffect(building);
    }
    // A spectator's tap only closes the step on its own screen.
    if (local)
        session->CustomSendEvent(new EventSendAnswer(local.get(), (int)index), local.get(),
                                 session->IsEventChoiceDefinitive((int)index));
    return true;
}

// Consumes the tap on every path: the tutorial takes it, a hint explains the faded button, a
// decision menu opens, or the event is sent.
bool PA::ProcessRaisePopulationTap(Player& local) {
    if (session->TutorialCheckAction("population"))
        return true;
    PlayClick();
    scene->ClearOpenedWindows(true, nullptr);
    Brask::Ptr<QOR::Area> button = local.GetTokenBanks()->GetRaisePopulationButton();
    // A faded button still receives taps. It answers with the reasons next to itself and sends no
    // event.
    if (button->HasVisualState(QOR::Component::Faded)) {
        PlayerImage* image = local.GetPlayerImage();
        const CIwFVec2 at = button->GetWorldPos2(CIwFVec2(0, 0));
        scene->ShowFastHintForArea(at.x, at.y, button->GetScaledWidth(), button->GetScaledHeight(),
                                   image ? image->GetDisabledReasonsRaisePopulation() : Brask::String());
        SetUI();
        return true;
    }
    // The event goes out directly only when no menu was offered. Otherwise the player has a choice
    // to make first, and sending here would skip it.
    if (!OfferDecisionMenu(scene, &local, ActionMenu::TryToPrepareDecisionMenuForPopulation(&local)))
        TestAndSendEvent(Brask::Ptr<BaseGameEvent>(new EventIncreasePopulation(&local, nullptr, -1, false)));
    return true;
}

// Returns false for a component that is none of these controls, and the caller then tries the
// reminders. The tap comes from the local player, but undo, redo, passing and ending the turn are
// sent in the name of the acting player, so each of them copes with there being none.
bool PA::ProcessControlTap(const Target& component, Player& local) {
    QOR::Component* tapped = component.get();
    Player* acting = actingPlayer.get();
    if (Same(tapped, scene->GetUndoButton()) || Same(tapped, scene->GetRedoButton())) {
        const bool undo = Same(tapped, scene->GetUndoButton());
        if (session->TutorialCheckAction(undo ? "undo" : "redo"))
            return true;
        PlayClick();
        scene->ClearOpenedWindows(true, nullptr);
        if (undo)
            session->SendUndoEvent(acting);
        else
            session->SendRedoEvent(acting);
        // The static_cast holds because this branch is entered only when tapped is the undo or the
        // redo button.
        Push(static_cast<Button*>(tapped));
        return true;
    }
    if (Same(tapped, scene->GetEndTurnButton()))
        return EndTurnTapped(local);
    if (GameConfirmDialog* agreement = scene->GetAgreementConfirmDialog()) {
        if (Same(tapped, agreement->confirmButton)) {
            // The button disappears as soon as the end is confirmed, as on the other paths that
            // send the end of the turn.
            if (Brask::Ptr<ButtonRound> endTurn = scene->GetEndTurnButton())
                endTurn->SetVisible(false);
            if (acting)
                session->CustomSendEvent(new EventEndTurn(acting), acting, IsEndOfTurnDefinitive());
            agreement->Hide(true);
            return true;
        }
        if (Same(tapped, agreement->cancelButton)) {
            agreement->Hide(true);
            return true;
        }
    }
    if (ConfirmEndTurnDialog* confirm = scene->GetConfirmEndTurnDialog()) {
        if (confirm->IsThisConfirmButon(component)) {
            PlayClick();
            Push(confirm->GetConfirmButton().get());
            confirm->Hide(false);
            if (Brask::Ptr<ButtonRound> endTurn = scene->GetEndTurnButton())
                endTurn->SetVisible(false);
            // Goes through SendEndTurn and not a plain EventEndTurn, so that a choice already made
            // for ULMARID travels with the confirmed end.
            SendEndTurn(local, local.pendingUlmaridChoice);
            return true;
        }
        if (confirm->IsThisCancelButon(component)) {
            PlayClick();
            Push(confirm->GetCancelButton().get());
            confirm->Hide(false);
            return true;
        }
        if (confirm->IsThisDetailButton(component)) {
            PlayClick();
            // The dialog recognises its detail buttons itself, so the type is checked here. A
            // component that is no Button becomes null and Push ignores it.
            Push(dynamic_cast<Button*>(tapped));
            confirm->SwitchContent(confirm->GetDetailButtonTopic(component));
            return true;
        }
    }
    if (Same(tapped, scene->GetCancelButton())) {
        SetUI();
        PlayClick();
        Push(scene->GetCancelButton().get());
        return true;
    }
    if (Same(tapped, scene->GetPassPoliticButton())) {
        if (session->TutorialCheckAction("pass-politics"))
            return true;
        PlayClick();
        scene->ClearOpenedWindows(true, nullptr);
        scene->GetPassPoliticButton()->SetVisible(false);
        if (acting)
            session->CustomSendEvent(new EventPassPolitic(&local), acting, false);
        // The pass is no reminder: the tap stays free for the board's other handlers.
        return ProcessRedCrossTap(component);
    }
    if (Same(tapped, scene->GetConfirmButton()))
        return ConfirmTapped(component, local);
    return false;
}

// Serves two situations. Outside the discard phase it just closes the windows and refreshes the
// controls; in it, the marked cards are collected and sent as one event.
bool PA::ConfirmTapped(const Target& component, Player& local) {
    PlayClick();
    scene->ClearOpenedWindows(true, nullptr);
    if (!IsDiscardPhase()) {
        SetUI();
        return true;
    }
    HandManager* hand = actingPlayer ? actingPlayer->GetHandManager() : nullptr;
    std::vector<int> marked;
    // A missing hand ends the loop at once and leaves the list empty. Positions are gathered in
    // rising order, each once.
    for (int i = 0; hand && i < hand->GetMilitaryCardsCount(); ++i)
        if (MilitaryCard* card = hand->GetMilitaryCardOnIndex(i); card && card->IsMarkedToDiscard())
            marked.push_back(i);
    // The count must match exactly. With militaryToDiscard at 2 and one card marked, or three, no
    // event is sent and the confirm button stays, so the player can correct the marking.
    if ((int)marked.size() != militaryToDiscard)
        return ProcessRedCrossTap(component);
    if (session->TutorialCheckAction("discard-confirm"))
        return true;
    Brask::Ptr<EventDiscardMilitaryCards> event(new EventDiscardMilitaryCards(&local));
    // The event carries hand positions, not cards. ApplyDiscardMilitary checks them against the
    // hand again, so the hand must not be reordered between marking and sending.
    for (int index : marked)
        event->PutDiscardedCard(index);
    DeleteDiscardButtons();
    scene->GetConfirmButton()->SetVisible(false);
    // In the politics of strength the discard is the answer to an event, so the session decides
    // whether it is definitive. The discard before the end of a turn is definitive in any case.
    const bool commit = IsPoliticsOfStrengthPhase() ? session->IsEventChoiceDefinitive(0) : true;
    session->CustomSendEvent(event.get(), actingPlayer.get(), commit);
    return true;
}

// Looks through all seats, because a reminder on an opponent's avatar can be tapped too. The tap
// is consumed even when that seat has no unfinished wonder to show.
bool PA::ProcessRedCrossTap(const Target& component) {
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* seat = session->GetVURNPlayer(i);
        Brask::Ptr<Avatar> avatar = seat ? seat->GetPlayerAvatar() : nullptr;
        QOR::Area* reminder = avatar ? avatar->GetRedCrossReminder() : nullptr;
        if (!reminder || reminder != component.get())
            continue;
        if (PlayerArea* tableau = seat->GetPlayerArea())
            if (Brask::Ptr<CivilCard> wonder = tableau->GetUnfinishedWonder())
                scene->ShowCardDetail(Brask::Ptr<MyCard>(wonder.get()));
        SetUI();
        return true;
    }
    return false;
}

// ---- the end of a turn ------------------------------------------------------------------

bool PA::EndTurnTapped(Player& local) {
    // Ending the turn may need one more step first: a confirmation during an international
    // agreement, the menu for ULMARID, or the dialog of warnings. Those paths return without
    // sending anything, and the event follows from their own buttons. The remaining cases reach
    // the bottom and send it at once.
    if (session->TutorialCheckAction("endturn"))
        return true;
    scene->ClearOpenedWindows(true, nullptr);
    PlayClick();
    Brask::Ptr<ButtonRound> endTurn = scene->GetEndTurnButton();
    Push(endTurn.get());
    PlayerImage* image = local.GetPlayerImage();
    if (IsInternationalAgreementPhase()) {
        PlayerImage* acting = actingPlayer ? actingPlayer->GetPlayerImage() : nullptr;
        // Leftover civil actions would be lost, so they ask for a confirmation. With 2 left the
        // dialog opens; with 0 left the code falls through and ends the agreement directly.
        if (acting && acting->GetCivilActions() > 0) {
            scene->ShowInterantionalAgreementConfirmDialog();
            return true;
        }
    } else if (image && image->HasALeader("ULMARID")) {
        // ULMARID's holder has to choose before the turn can end, so the menu replaces both the
        // warnings and the direct event.
        scene->SetDecisionMenu(ActionMenu::PrepareDecisionMenuForUlmarid(&local));
        scene->ShowDecisionMenu();
        if (endTurn)
            endTurn->SetVisible(false);
        return true;
    } else {
        // The warnings are those of the player whose turn it is, not of the one who tapped. During
        // a tutorial they are left out.
        Player* turnPlayer = session->GetTurnPlayer();
        PlayerImage* turnImage = turnPlayer ? turnPlayer->GetPlayerImage() : nullptr;
        ConfirmEndTurnDialog* confirm = scene->GetConfirmEndTurnDialog();
        if (confirm && turnImage && !session->GetTutorial() && turnImage->HasEndTurnWarnings()) {
            confirm->Show(turnPlayer);
            return true;
        }
    }
    if (endTurn)
        endTurn->SetVisible(false);
    // A plain EventEndTurn is enough here: a holder of ULMARID gets this far only during an
    // agreement, where ApplyEndTurn returns before it would use the choice.
    if (Player* acting = actingPlayer.get())
        session->CustomSendEvent(new EventEndTurn(acting), acting, IsEndOfTurnDefinitive());
    return true;
}

// The leader is looked up on the local player, while the event is sent for the acting one. Without
// an acting player nothing is sent.
void PA::SendEndTurn(Player& local, int ulmaridChoice) {
    Player* acting = actingPlayer.get();
    if (!acting)
        return;
    PlayerImage* image = local.GetPlayerImage();
    // The cast gives both arms of the conditional the same pointer type.
    BaseGameEvent* event = image && image->HasALeader("ULMARID")
                               ? static_cast<BaseGameEvent*>(new EventEndTurnWithUlmarid(acting, ulmaridChoice))
                               : new EventEndTurn(acting);
    session->CustomSendEvent(event, acting, IsEndOfTurnDefinitive());
}

// ---- the tactic token -------------------------------------------------------------------

bool PA::ProcessTacticTokenDrag(const Target& component, Gesture gesture) {
    // Handles the start, the moves and the end of one drag, with the scene holding the state
    // between the calls. The tests are repeated for each gesture, so a drag goes on only while the
    // zoom area shows armies and the component is a tactic token.
    ZoomArea* zoom = scene->GetZoomArea();
    if (!zoom || !scene->IsZoomAreaShown() || zoom->GetViewType() != ZoomArea::VTArmy ||
        !component->Is(TacticToken::ClassName()))
        return false;
    auto* drag = static_cast<const Brask::DragGestureEvent*>(gesture);
    if (gesture->Is(Brask::DragStartGestureEvent_ClassName)) {
        // Hangs the token so that the pointer is at half its width and a third of its height,
        // counted in scaled size. A token of 60 by 90 at scale 1, picked up at (200, 300), is
        // placed at (170, 270).
        const float x = drag->x - component->GetWidth() * component->GetScaleX() / 2;
        const float y = drag->y - component->GetHeight() * component->GetScaleY() / 3;
        // Looked up before the token leaves its parent, so a missing root leaves the token where
        // it was.
        QOR::Area* root = scene->GetRootArea();
        if (!root)
            return false;
        component->RemoveFromParent();
        root->Add(component, x, y);
        component->SetDrawLayer(kDraggedLayer);
        component->SetAnimLayer(kDraggedLayer);
        scene->StartDrag(component, drag->x, drag->y);
        SetUI();
        return true;
    }
    // Moves and ends count only after a start was accepted here.
    if (!scene->IsDragging())
        return false;
    if (gesture->Is(Brask::DragMoveGestureEvent_ClassName)) {
        scene->Drag(drag->x, drag->y);
        return true;
    }
    if (!gesture->Is(Brask::DragEndGestureEvent_ClassName))
        return false;
    // Taken and held before EndDrag, because the token is still needed afterwards if it has to go
    // back.
    Brask::Ptr<QOR::Component> token(scene->GetDraggedComponent());
    if (token) {
        token->SetDrawLayer(kInheritLayer);
        token->SetAnimLayer(kInheritLayer);
    }
    scene->EndDrag(nullptr);
    Brask::Ptr<Player> local = GetThisPlayer();
    // Without a valid drop the token returns to the player's current tactic card or, if there is
    // none, is arranged with the unused tokens.
    if (!local || !DropTacticToken(*local, drag->x, drag->y)) {
        Brask::Ptr<MilitaryCard> current = local ? session->GetPlayerTactic(local.get()) : nullptr;
        auto* tactic = dynamic_cast<TacticToken*>(token.get());
        if (current && tactic)
            current->PutTacticToken(tactic);
        else
            zoom->ArrangeUnusedTacticTokens();
    }
    SetUI();
    return true;
}

// Returns true only when a change of tactic was sent. A player who has already adopted one, or who
// cannot pay, is turned away before any card is looked at.
bool PA::DropTacticToken(Player& local, float x, float y) {
    PlayerImage* image = local.GetPlayerImage();
    if (!image || image->tacticAdopted || !image->CanPayMilitaryActions(kAdoptTacticMilitaryActions))
        return false;
    Brask::Ptr<MilitaryCard> current = session->GetPlayerTactic(&local);
    for (const Brask::Ptr<MilitaryCard>& card : session->GetCommonTactics()) {
        if (!card || !card->IsOn(x, y))
            continue;
        // The player's tactic is recognised by the card itself, or by the same rules card with the
        // same improved mark. A common card that differs only in that mark counts as another
        // tactic and can be adopted.
        const bool ownTactic = card == current || (card->GetMilitary() == image->tactic &&
                                                    card->IsImproved() == image->tacticImproved);
        if (ownTactic)
            continue;
        session->CustomSendEvent(new EventChangeTacticNew(&local, card->GetMilitary(), card->IsImproved()), &local,
                                 false);
        return true;
    }
    return false;
}

} // namespace VURN
