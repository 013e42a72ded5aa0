// The board's hardware keys: the game log scrolled by keys, the device's
// back button, the input pause of the pass-and-play hand-over and the loss
// of the server connection.
#include "VURNGameScene.h"

#include "BraskGestureEvent.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"

namespace VURN {

namespace {

// The time one key step stands for when the log glides on after it.
constexpr float kKeyStepMs = 16;

// How far one key moves the log and in how many finger steps.
struct LogScroll {
    float step = 0;
    int moves = 0;
};

LogScroll ScrollForKey(s3eKey key, float logHeight) {
    switch (key) {
    case s3eKeyUp:
        return {10, 1};
    case s3eKeyDown:
        return {-10, 1};
    case s3eKeyPageUp:
        return {0.2f * logHeight, 3};
    case s3eKeyPageDown:
        return {-0.2f * logHeight, 3};
    default:
        return {};
    }
}

} // namespace

// Only the hand-over screen stops the board's input. While a game loads the
// board still takes gestures: the router lets the log, a shown dialog and
// the replay's own taps through and keeps the rest of the board still.
bool GameScene::IsInputPaused() const {
    GameSession* session = Session();
    return session && session->IsNextPlayerSceneShown();
}

// The keys imitate a finger dragging the log across its centre, so the list
// keeps its limits and glides on with the speed of the last steps.
int GameScene::ProcessKeyboardEvent(s3eKeyboardEvent* event) {
    if (ProcessTapHotKey(event))
        return Brask::KEY_HANDLED;
    if (!event || !event->m_Pressed || !logArea || !logArea->IsVisible())
        return Brask::KEY_NOT_HANDLED;
    const LogScroll scroll = ScrollForKey(s3eKey(event->m_Key), logArea->GetHeight());
    if (scroll.moves == 0 || scroll.step == 0)
        return Brask::KEY_NOT_HANDLED;
    // The scroll area ignores a drag that takes the grabbed line outside the
    // area. Three page steps from the centre (six tenths of the height)
    // would leave it there on the last one, so the stroke is laid across the
    // centre, half of it on either side, and stays inside.
    const CIwFVec2 centre = logArea->GetWorldPosOfCenter2();
    const float startY = centre.y - scroll.step * float(scroll.moves) / 2;
    if (!logArea->StartDragging(centre.x, startY))
        return Brask::KEY_HANDLED;
    Brask::Ptr<QOR::ScrollItem> item(logArea->GetDraggedItem());
    float y = startY;
    for (int move = 0; move < scroll.moves; ++move) {
        y += scroll.step;
        logArea->Dragging(item.get(), centre.x, y);
    }
    logArea->EndDragging(item.get(), centre.x, y);
    // The steps come in one instant, which a finger cannot do: they count
    // as one frame each, so the list glides on at that finger's speed.
    logArea->flingItem = item;
    logArea->flingVelocity = CIwFVec2(0, (y - startY) / (kKeyStepMs * (float)scroll.moves));
    logArea->MarkForUpdate();
    return Brask::KEY_HANDLED_REPEAT;
}

bool GameScene::OnBackButtonTapped() {
    GameSession* session = Session();
    // The result of a resigned game is the last window: the back key is its OK.
    if (resignResult && resignResult->IsShown() && !(forfeitWindow && forfeitWindow->IsShown())) {
        resignResult->Close();
        return true;
    }
    if (!session || session->GetHideables().empty()) {
        // An open log is the topmost window: the key closes it (as its button
        // does, which the tutorial may refuse) instead of pausing over it.
        Brask::Ptr<QOR::State> state = session ? session->GetCurrentState() : nullptr;
        if (logArea && logArea->IsVisible() && state && state->Is(GameSession::BaseState::CLASS_NAME)) {
            static_cast<GameSession::BaseState*>(state.get())->LogTapped();
            return true;
        }
        if (pauseScene && !pauseScene->IsPauseMenuShown())
            pauseScene->ShowPauseMenu();
        return true;
    }
    Brask::Ptr<QOR::Component> newest = session->GetHideables().back();
    if (newest->Is(Dialog::CLASS_NAME)) {
        static_cast<Dialog*>(newest.get())->Hide(false);
    } else if (newest->Is(ZoomArea::CLASS_NAME)) {
        if (zoomArea && zoomArea->IsShown()) {
            zoomArea->Hide();
            ControlsOutZoom();
        }
    } else if (newest->Is(CardDetailArea::CLASS_NAME)) {
        static_cast<CardDetailArea*>(newest.get())->Hide(true);
    }
    return true;
}

void GameScene::OnConnectionLost() {
    GameSession* session = Session();
    Brask::Ptr<QOR::State> state = session ? session->GetCurrentState() : nullptr;
    if (!state || !state->Is(GameSession::EndOfGame::CLASS_NAME))
        return;
    auto* end = static_cast<GameSession::EndOfGame*>(state.get());
    end->SetResendPending(end->GetRankedData() == nullptr);
}

// ---- the scene's own gestures ----

bool GameScene::ProcessSceneGestures(Brask::Ptr<QOR::Component> target, const Brask::GestureEvent* gesture) {
    if (!target || !gesture)
        return false;
    const bool tap = gesture->Is(Brask::TapGestureEvent_ClassName);
    QOR::Component* hit = target.get();
    if (forfeitWindow && tap)
        return ProcessForfeitWindowTap(hit);
    if (fastHint && (hit == fastHint.get() || hit == fastHintBackdrop.get())) {
        HideFastHint();
        return true;
    }
    if (ratingDetails && (hit == ratingDetails.get() || hit == ratingDetailsBackdrop.get())) {
        // The tutorial is told; the details close whatever it answers.
        if (GameSession* session = Session())
            session->TutorialCheckAction("details-hide");
        HideRatingDetails();
        return true;
    }
    // Players asked for the info line's tap to bring back what it names.
    if (tap && infoLabel && hit == infoLabel.get())
        return OnInfoLineTapped();
    if (timerArea && hit == timerArea.get()) {
        if (!tap)
            return false;
        OpenTimerInfo();
        return true;
    }
    if (tap && playersOverview && hit == playersOverview->GetButton().get()) {
        GameSession* session = Session();
        if (session && session->TutorialCheckAction("player_overview"))
            return true;
        playersOverview->GetButton()->SetPushedWithReturnToState(Button::Normal, 400);
        ShowOrHidePlayerOverviews();
        return true;
    }
    return false;
}

// While the window is open every tap is its: the two buttons answer it,
// any other tap is swallowed.
bool GameScene::ProcessForfeitWindowTap(QOR::Component* target) {
    auto within = [target](QOR::Component* button) {
        for (QOR::Component* c = target; c; c = c->GetParent())
            if (c == button)
                return true;
        return false;
    };
    if (within(forfeitWindow->confirmButton.get()))
        AnswerForfeitWindow(true);
    else if (within(forfeitWindow->cancelButton.get()))
        AnswerForfeitWindow(false);
    return true;
}

// Made on the first tap on the timer panel, opened on every one.
void GameScene::OpenTimerInfo() {
    if (!timerInfo && rootArea) {
        timerInfo = new TimerInfo();
        timerInfo->CloseWindow(false);
        timerInfo->SetSize(900, 800);
        rootArea->Add(timerInfo);
    }
    if (timerInfo)
        timerInfo->OpenWindow(true);
}

} // namespace VURN
