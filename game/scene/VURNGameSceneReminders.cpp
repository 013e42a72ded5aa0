// The reminders of the decisions a player owes, seen from the board: a tap
// on one brings back the minimised dialog of the action being resolved, or
// shows the action's card enlarged; a minimised dialog that waits for this
// device's player makes a reminder or the player's avatar pulse.
#include "VURNGameScene.h"

#include "VURNAvatar.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNReminder.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

namespace {

constexpr float kPushMs = 400;
constexpr float kReminderCardScale = 0.25f;

UnresolvedAction* CurrentlyResolvedAction(GameSession* session) {
    GameSession::BaseState* state = session ? GameSession::BaseState::Of(session->GetCurrentState().get()) : nullptr;
    return state ? state->GetCurrentlyResolvedAction() : nullptr;
}

} // namespace

// While a zoom request waits, the tableau about to be shown counts.
Player* GameScene::GetShownPlayer() const {
    return zoomDelay > 0 && pendingZoomPlayer ? pendingZoomPlayer.get() : zoomedPlayer.get();
}

void GameScene::OnReminderTapped(Brask::Ptr<Reminder> reminder) {
    if (!reminder)
        return;
    reminder->SetPushedWithReturnToState(Button::Normal, kPushMs);
    UnresolvedAction* action = reminder->GetAction();
    GameSession* session = Session();
    if (action && action->GetType() == UnresolvedAction::EndOfGame) {
        // The end of the game has its dialog; without one there is nothing to show.
        if (unresolvedActionDialog)
            unresolvedActionDialog->Show();
    } else if (action && ReopensResolvingDialog(action)) {
        unresolvedActionDialog->Show();
    } else if (action && action->GetMilitary()) {
        ShowReminderCard(*reminder, action);
    }
    if (session)
        session->SetUI();
}

// The dialog of the action being resolved comes back when the tap concerns
// the shown player's own part in it: a war the player fights or the
// player's current decision, and on another player's tableau only for the
// colonisation auction, which concerns every player.
bool GameScene::ReopensResolvingDialog(UnresolvedAction* action) const {
    GameSession* session = Session();
    if (!unresolvedActionDialog || action != CurrentlyResolvedAction(session))
        return false;
    Player* zoomed = zoomedPlayer.get();
    PlayerImage* image = zoomed ? zoomed->GetPlayerImage() : nullptr;
    if (!image)
        return false;
    const bool concerns = (action->GetType() == UnresolvedAction::War && image->IsInSpecificWar(action)) ||
                          image->GetCurrentUnresolvedAction() == action;
    const Military* card = action->GetMilitary();
    const bool forEveryone = card && card->IsColony();
    return concerns && (GetShownPlayer() == GetThisPlayer() || forEveryone);
}

// The action's card grows from the reminder into the card detail with the
// action's menu.
void GameScene::ShowReminderCard(Reminder& reminder, UnresolvedAction* action) {
    if (!cardDetailArea)
        return;
    Brask::Ptr<MilitaryCard> card(new MilitaryCard(action->GetMilitary()));
    // The zoomed player's: the reminder's texts are written for its owner.
    card->SetOwner(zoomedPlayer.get());
    card->SetStatus(MyCard::CSReminderCard);
    card->SetPivot(0.5f, 0.5f);
    const CIwFVec2 from = reminder.GetWorldPosOfCenter2();
    card->SetPosition(from.x, from.y);
    card->SetScaleXY(kReminderCardScale, kReminderCardScale);
    cardDetailArea->Show(card.get(), true, action);
}

// The info line asks for this tap ("Tap here to go back ..."): the tableau
// it names comes back, and with it the minimised dialog of the action being
// resolved, on the own tableau unless the action concerns every player.
bool GameScene::OnInfoLineTapped() {
    GameSession* session = Session();
    if (!session || session->GetTutorial())
        return false;
    Player* local = GetThisPlayer();
    UnresolvedAction* action = CurrentlyResolvedAction(session);
    // The scene keeps the dialog only while its action waits to be resolved.
    const bool minimised = unresolvedActionDialog && !unresolvedActionDialog->IsShown();
    const Military* card = action ? action->GetMilitary() : nullptr;
    Player* back = infoLineLeadsTo.get();
    if (minimised && local && !(card && card->IsColony()))
        back = local;
    bool acted = false;
    if (back && GetShownPlayer() != back) {
        ZoomInPlayer(back, true);
        acted = true;
    }
    if (minimised) {
        unresolvedActionDialog->Show();
        session->SetUI();
        acted = true;
    }
    return acted;
}

void GameScene::EmphasizeVisualNotification() {
    GameSession* session = Session();
    UnresolvedAction* action = CurrentlyResolvedAction(session);
    Player* local = GetThisPlayer();
    PlayerImage* own = local ? local->GetPlayerImage() : nullptr;
    if (!own || !action || own->GetCurrentUnresolvedAction() != action)
        return;
    if (!unresolvedActionDialog || unresolvedActionDialog->IsShown())
        return;
    Player* zoomed = zoomedPlayer.get();
    PlayerImage* zoomedImage = zoomed ? zoomed->GetPlayerImage() : nullptr;
    if (GetShownPlayer() == local) {
        local->MakeActiveReminderPulsing();
    } else if (zoomedImage && zoomedImage->GetCurrentUnresolvedAction() == action) {
        zoomed->MakeActiveReminderPulsing();
    } else if (Brask::Ptr<Avatar> avatar = local->GetPlayerAvatar()) {
        // Leads the player back to the own tableau.
        avatar->SetVisualState(QOR::Component::Pulsing, false);
    }
}

} // namespace VURN
