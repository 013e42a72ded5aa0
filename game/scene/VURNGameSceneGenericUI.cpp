// Which parts of the board accept which gestures, before the current state
// adds what its phase lets the player touch. An open window that must be
// answered first (short hint, resign question, rating details, decision
// menu, dialog) takes the gestures and the rest of the board takes none.
#include "BraskGestureEvent.h"
#include "VURNAvatar.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNPactNegotiationArea.h"
#include "VURNPlayer.h"
#include "VURNTokenBanks.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {

void AcceptTapBlockDrag(QOR::Component* component) {
    if (!component)
        return;
    component->AcceptTap(false);
    component->SetBlockingEvent(Brask::DragGestureEvent_ClassName, false);
}

void AcceptTap(QOR::Component* component) {
    if (component)
        component->AcceptTap(false);
}

// A dialog on screen that must be answered before anything else.
bool TakesOverGestures(Dialog* dialog) {
    if (!dialog || !dialog->IsShown())
        return false;
    dialog->SetAcceptingEvents();
    return true;
}

} // namespace

void GameScene::SetGenericUI() {
    GameSession* session = Session();
    Game* game = GetVURNGame();
    Player* zoomed = zoomedPlayer.get();
    TokenBanks* banks = GetZoomedPlayerTokenBanks();

    if (fastHintBackdrop) {
        AcceptTap(fastHintBackdrop.get());
        AcceptTap(fastHint.get());
        return;
    }
    if (TakesOverGestures(forfeitWindow.get()) || TakesOverGestures(agreementConfirmDialog.get()))
        return;

    if (game && game->GetEditMode()) {
        AcceptTap(nationRatingsArea.get());
    } else {
        if (nationRatingsArea)
            nationRatingsArea->SetAreasClickable();
        if (zoomed)
            AcceptTapBlockDrag(zoomed->GetPlayerAvatar().get());
        if (banks)
            AcceptTapBlockDrag(banks->GetFaceRowArea());
        if (ratingDetails) {
            AcceptTap(ratingDetailsBackdrop.get());
            AcceptTap(ratingDetails.get());
            return;
        }
    }

    AcceptTap(timerArea.get());
    if (Tutorial* tutorial = session ? session->GetTutorial() : nullptr)
        tutorial->SetUI();
    AcceptTap(logButton.get());
    if (QOR::LogArea* log = logArea.get()) {
        log->AcceptTap(false);
        log->AcceptDrag(false);
        log->SetAcceptingEvent(Brask::ScrollGestureEvent_ClassName, false);
        log->SetBlockingEvent(Brask::MouseoverGestureEvent_ClassName, false);
    }
    if (decisionMenu) {
        decisionMenu->ArrangeAndShow(true);
        decisionMenu->SetGenericUI();
        return;
    }

    if (playersOverview)
        AcceptTap(playersOverview->GetButton().get());
    if (currentNotification) {
        currentNotification->AcceptTap(false);
        currentNotification->AcceptDrag(false);
        currentNotification->AcceptSwipe(false);
    }
    if (cardRow)
        cardRow->UpdateCardsTechCosts();
    if (HandManager* hand = zoomed ? zoomed->GetHandManager() : nullptr)
        hand->RefreshCivilCardsCost();
    EmphasizeVisualNotification();
    if (!shownDialogs.empty() && shownDialogs.back()) {
        shownDialogs.back()->SetAcceptingEvents();
        return;
    }

    if (IsZoomAreaShown())
        zoomArea->SetGenericUI();
    if (IsCardDetailShown())
        cardDetailArea->SetGenericUI();
    // The pact negotiation window lies on the board as the resolving dialog.
    if (unresolvedActionDialog && unresolvedActionDialog->Is(PactNegotiationArea::CLASS_NAME))
        unresolvedActionDialog->SetAcceptingEvents();
    // The four kinds of every game have an entry from here on (null until
    // their deck is on the board).
    for (DeckType kind : {DT_CIVIL, DT_MILITARY, DT_CURRENT_EVENTS, DT_FUTURE_EVENTS})
        onScreenDecks[kind];
    for (auto& [kind, deck] : onScreenDecks)
        AcceptTap(deck.get());

    // The state shows the control buttons it needs afterwards.
    HideControlArea();
    if (session && session->IsSpectate() && controlArea)
        controlArea->ShowSpectateControls();
    if (cardRow)
        cardRow->SetCardsResponseToTap();
    if (session)
        for (Player* player : session->GetAllPlayers())
            if (player)
                player->SetGenericUI();
    if (HandManager* hand = zoomed ? zoomed->GetHandManager() : nullptr) {
        if (QOR::PlayerHand* civil = hand->GetCivilHand())
            civil->AcceptMouseover(false);
        if (QOR::PlayerHand* military = hand->GetMilitaryHand())
            military->AcceptMouseover(false);
    }
    AcceptTap(vorneskMedal.get());
    if (session)
        for (int seat = 0; seat < session->GetPlayersCount(); ++seat)
            if (Player* player = session->GetVURNPlayer(seat))
                if (Brask::Ptr<Avatar> avatar = player->GetPlayerAvatar())
                    avatar->SetRedCrossReminderVisible(false);
}

} // namespace VURN
