// The board's gesture router: every gesture the game scene hands to the
// current state passes the tutorial's gate and the spectate controls, then
// a fixed chain of handlers, one per kind of board part; the first handler
// that consumes it ends the chain. Also here: the notification's OK button,
// the spectate controls and the drag cut off by an event or a new state.
#include "VURNGameSessionStates.h"

#include "BraskBaseEventManager.h"
#include "BraskGestureEvent.h"
#include "QORUIEvents.h"
#include "VURNCardDetailArea.h"
#include "VURNCardListScene.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNInGameControlArea.h"
#include "VURNNotificationDialog.h"
#include "VURNPlayer.h"
#include "VURNTutorial.h"
#include "VURNReplayWindow.h"

namespace VURN {

namespace {

// The state whose drag is under way on this device (one pointer drags at a
// time); cleared when the drag ends, is cut off or its state goes.
GameSession::BaseState* gDragOwner = nullptr;
// The rest of a drag that was cut off reaches nobody, up to its end.
bool gCutDragOpen = false;

bool IsDragGoingOn(const Brask::GestureEvent* g) {
    return g && (g->Is(Brask::DragMoveGestureEvent_ClassName) || g->Is(Brask::DragEndGestureEvent_ClassName));
}

} // namespace

// ---- the card list the deck areas open ----------------------------------------

Brask::Ptr<CardListScene> GameSession::GetCardListScene() const {
    return Brask::Ptr<CardListScene>(static_cast<CardListScene*>(cardListScene.get()));
}

void GameSession::SetCardListScene(Brask::Ptr<CardListScene> value) {
    cardListScene = Brask::Ptr<QOR::Scene>(value.get());
}

// ---- drags cut off -----------------------------------------------------------

void GameSession::BaseState::PutBackDraggedPiece() {
    dragSourceCard = nullptr;
    SetUI();
}

void GameSession::BaseState::CutOffDrag() {
    if (gDragOwner == this)
        gDragOwner = nullptr;
    if (!dragInProgress)
        return;
    dragInProgress = false;
    PutBackDraggedPiece();
}

GameSession::BaseState::DragWatch::~DragWatch() {
    if (gDragOwner == owner)
        gDragOwner = nullptr;
}

// A drag started under another state, or before an event arrived, ends
// here: its piece goes back and the rest of that drag reaches nobody. Let
// through, its drop would build a move on a board that changed under the
// finger, or reach a state that never saw its start.
bool GameSession::BaseState::CutsOffStaleDrag(const Brask::GestureEvent* g) {
    GameSession::BaseState* owner = gDragOwner;
    if (!owner)
        return false;
    const bool stale = owner != this || !session || session->GetEventsNum() != owner->dragStartEvents;
    if (!stale)
        return false;
    owner->CutOffDrag();
    return IsDragGoingOn(g);
}

void GameSession::BaseState::FollowDrag(const Brask::GestureEvent* g, bool consumed) {
    if (!g)
        return;
    if (g->Is(Brask::DragStartGestureEvent_ClassName) && consumed) {
        dragInProgress = true;
        dragStartEvents = session ? session->GetEventsNum() : 0;
        gDragOwner = this;
    } else if (g->Is(Brask::DragEndGestureEvent_ClassName) && gDragOwner == this) {
        dragInProgress = false;
        gDragOwner = nullptr;
    }
}

bool GameSession::BaseState::TutorialRefuses(const char* action, QOR::Component* subject) {
    return session && session->TutorialCheckAction(action, subject) != 0;
}

// ---- the router --------------------------------------------------------------

bool GameSession::BaseState::ProcessEvent(Brask::Ptr<QOR::Component> c, const Brask::GestureEvent* g) {
    if (!g)
        return false;
    const bool spectating = session && session->IsSpectate();
    if (spectating && scene && scene->GetControlArea()) {
        const int total = session->GetEventsNum();
        Brask::BaseEventManager* waiting = session->GetEventManager();
        scene->GetControlArea()->SetProgress(total - (waiting ? waiting->GetEventsCount() : 0), total);
    }
    if (session && session->GetTutorial()) {
        if (scene && c.get() == scene->GetRootArea() && TutorialRefuses("anything"))
            return true;
        if (session->GetTutorial()->WaitsForTap()) {
            // Nothing but the tap that moves the tutorial on reaches the board.
            if (g->Is(Brask::TapGestureEvent_ClassName) || g->Is(QOR::UIButtonEvent::CLASS_NAME))
                session->TutorialTakesTap();
            return true;
        }
    }
    if (g->Is(Brask::DragStartGestureEvent_ClassName))
        gCutDragOpen = false;
    if (gCutDragOpen && IsDragGoingOn(g)) {
        gCutDragOpen = !g->Is(Brask::DragEndGestureEvent_ClassName);
        return true;
    }
    if (CutsOffStaleDrag(g)) {
        gCutDragOpen = !g->Is(Brask::DragEndGestureEvent_ClassName);
        return true;
    }
    const bool consumed = Route(c, g);
    FollowDrag(g, consumed);
    return consumed;
}

// The board past the tutorial's gate.
bool GameSession::BaseState::Route(Target c, Gesture g) {
    const bool spectating = session && session->IsSpectate();
    if (!spectating && scene) {
        Player* local = scene->GetThisPlayer();
        if (local && local->resigned && scene->ProcessSceneGestures(c, g))
            return true;
    }
    if (ProcessGestureLog(c, g))
        return true;
    if (Brask::Ptr<Dialog> top = scene ? scene->GetCurrentlyShownDialog() : nullptr)
        if (top->ProcessGesture(c.get(), g))
            return true;
    if (spectating && ProcessGestureSpectate(c, g))
        return true;
    if (!(spectating && session->IsSpectatePaused())) {
        if (ProcessAnimLoadingEnabledGestures(c, g))
            return true;
        // While a saved game loads nothing below reacts.
        if (session && session->IsLoading())
            return true;
    }
    return RouteToBoard(c, g);
}

// The board's own parts, once the gates above let the gesture through.
bool GameSession::BaseState::RouteToBoard(Target c, Gesture g) {
    if (ProcessStateSpecificGestures(c, g) || ProcessGestureBuildingImage(c, g))
        return true;
    if (scene && scene->ProcessSceneGestures(c, g))
        return true;
    if (scene && scene->IsZoomAreaShown() && scene->GetZoomArea() && scene->GetZoomArea()->ProcessGesture(c, g))
        return true;
    if (ProcessGestureZoomArea(c, g) || ProcessGestureActuallyZoomedPlayer(c, g))
        return true;
    if (scene && scene->IsCardDetailShown() && scene->GetCardDetailArea() &&
        scene->GetCardDetailArea()->ProcessGesture(c, g))
        return true;
    return ProcessGestureActionButton(c, g) || ProcessGestureReminder(c, g) || ProcessGestureCivilCards(c, g) ||
           ProcessGestureMilitaryCards(c, g) || ProcessGestureAvatars(c, g) || ProcessGestureFreeWorkers(c, g) ||
           ProcessGestureBlueTokens(c, g) || ProcessGestureYellowTokens(c, g) ||
           ProcessGestureCivilCardsDeckArea(c, g) || ProcessGestureMilitaryCardsDeckArea(c, g);
}

// ---- the notification's OK button ----------------------------------------------

bool GameSession::BaseState::ProcessStateSpecificGestures(Target c, Gesture) {
    NotificationDialog* shown = scene ? scene->GetCurrentNotification() : nullptr;
    if (!shown || !c || c.get() != shown->GetOkButton())
        return false;
    if (TutorialRefuses("notification-hide"))
        return true;
    scene->CloseCurrentNotification();
    return true;
}

// ---- spectating -------------------------------------------------------------

bool GameSession::BaseState::ProcessGestureSpectate(Target c, Gesture g) {
    InGameControlArea* controls = scene ? scene->GetControlArea() : nullptr;
    if (!controls || !session || !c || !g->Is(Brask::TapGestureEvent_ClassName))
        return false;
    const bool pause = c.get() == controls->GetSpPauseButton().get();
    const bool forward = c.get() == controls->GetSpForwardButton().get();
    if (!pause && !forward)
        return false;
    if (pause && session->IsSpectatePaused()) {
        session->SetSpectateResume();
        controls->SetSpectateResumed();
        return true;
    }
    if (!session->IsSpectatePaused()) {
        session->SetSpectatePaused();
        controls->SetSpectatePaused();
    }
    if (forward)
        session->ShowSpectateReplayWindow(scene->GetRootArea());
    return true;
}

} // namespace VURN
