// How the opponents' moves are replayed to the player (speed, texts,
// sounds, pauses), spectating an online game, and the overlays that the
// back button closes.
#include "BraskBaseGame.h"
#include "QORComponent.h"
#include "QORScene.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNInGameControlArea.h"
#include "VURNNextPlayerScene.h"
#include "VURNProfile.h"

#include <algorithm>

namespace VURN {

namespace {

// Delay of "on_tap" by game speed: the live speeds wait less.
int onTapDelay(int speed) {
    switch (speed) {
    case GameSession::SPEED_SUPER_BLITZ:
    case GameSession::SPEED_LIVE_BLITZ:
        return 15000;
    case GameSession::SPEED_LIVE_STANDARD:
    case GameSession::SPEED_LIVE_RELAXED:
        return 30000;
    default:
        return 60000;
    }
}

void acceptTapsOnBoard() {
    if (GameScene* scene = GetVURNScene())
        if (QOR::Area* root = scene->GetRootArea())
            root->AcceptTap(false);
}

} // namespace

// Picks one setting from the active profile for the replay methods below. A tutorial ignores the
// profile, and a missing profile also falls back to TRS_FAST, which gives a delay of 1000.
int GameSession::GetCurrentTurnReplaySpeed() const {
    if (IsTutorial())
        return Profile::TRS_FAST;
    Game* vurn = GetVURNGame();
    Brask::Ptr<Profile> profile = vurn ? vurn->GetActiveVURNProfile() : nullptr;
    if (!profile)
        return Profile::TRS_FAST;
    // Relies on the order of the speed constants: every value below SPEED_ASYNC_FASTER uses the
    // live setting, so a new speed must be placed on the right side of it.
    if (online)
        return speed < SPEED_ASYNC_FASTER ? profile->turnReplaySpeedLive : profile->turnReplaySpeedAsync;
    return GetGameType() != GTHotSeat ? profile->turnReplaySpeedAI : profile->turnReplaySpeedHotseat;
}

int GameSession::GetDelayBetweenOpponentsActions() const {
    switch (GetCurrentTurnReplaySpeed()) {
    case Profile::TRS_INSTANT:
        return 0;
    case Profile::TRS_MEDIUM:
        return 2500;
    case Profile::TRS_MEDIUM_INFO:
        return 2000;
    case Profile::TRS_ON_TAP:
        // The wait depends on the game speed here: 15000 at SPEED_LIVE_BLITZ, but 60000 at a speed
        // that onTapDelay does not list.
        return onTapDelay(speed);
    default:
        return 1000;
    }
}

bool GameSession::ShowTextsForOpponentsActions() const {
    int replay = GetCurrentTurnReplaySpeed();
    return replay == Profile::TRS_MEDIUM_INFO || replay == Profile::TRS_ON_TAP;
}

bool GameSession::PlaySoundsInOpponentsTurn() const { return GetCurrentTurnReplaySpeed() != Profile::TRS_INSTANT; }

// Compares by the order of the profile's constants, so the position of a new replay speed decides
// whether a tap resumes it.
bool GameSession::ResumeTurnReplayOnTap() const { return GetCurrentTurnReplaySpeed() > Profile::TRS_FAST; }

// Online games are excluded even at TRS_ON_TAP; they go on with the timed delay instead.
bool GameSession::PauseReplayAfterEachEvent() const {
    return GetCurrentTurnReplaySpeed() == Profile::TRS_ON_TAP && !online;
}

// Replay speeds below TRS_MEDIUM return true at once, even while events are blocked or the game is
// loading.
bool GameSession::GameElemHighlightingEnabled() const {
    if (GetCurrentTurnReplaySpeed() < Profile::TRS_MEDIUM)
        return true;
    if (currentState && currentState->IsEventBlocked())
        return false;
    return !IsLoading();
}

void GameSession::OnPauseMenuClosed() {
    if (!currentState || !currentState->eventBlock)
        return;
    // Starts the full delay again rather than what was left of it, for example 2500 at TRS_MEDIUM.
    // An offline game at TRS_ON_TAP keeps its timer untouched, the same case in which
    // PauseReplayAfterEachEvent holds.
    if (GetCurrentTurnReplaySpeed() != Profile::TRS_ON_TAP || online)
        currentState->eventBlockTimer = (float)GetDelayBetweenOpponentsActions();
}

bool GameSession::IsAnimLoadingAllowed() { return SendEventsAsBatch(); }

void GameSession::SetSpectatePaused() {
    spectatePaused = true;
    SetUI();
    paused = true;
}

void GameSession::SetSpectateResume() {
    spectatePaused = false;
    ResetUIState();
    acceptTapsOnBoard();
    paused = false;
}

// Undoes a spectator's pause as SetSpectateResume does, then leaves spectating for good.
void GameSession::EndSpectate() {
    if (GameScene* scene = GetVURNScene(); scene && scene->GetControlArea())
        scene->GetControlArea()->HideSpectateControls();
    spectatePaused = false;
    ResetUIState();
    acceptTapsOnBoard();
    paused = false;
    // When still loading, all events so far are marked as seen and the animated loading is
    // switched off, while the loading itself stays on.
    if (IsLoading()) {
        SetUserEventsSeen(GetEventsNum());
        SetAnimLoading(false);
        SetIsLoading(true);
    }
    // Cleared before SetUI, so that the interface is set up with spectating already over.
    spectate = false;
    SetUI(true);
}

void GameSession::AddHideable(QOR::Component* component) {
    if (!component)
        return;
    // A component is held once however often it is added, so one RemoveHideable is enough.
    auto found = std::find_if(hideables.begin(), hideables.end(),
                              [component](const Brask::Ptr<QOR::Component>& c) { return c.get() == component; });
    if (found == hideables.end())
        hideables.push_back(Brask::Ptr<QOR::Component>(component));
}

// A component that is not in the list leaves it unchanged.
void GameSession::RemoveHideable(QOR::Component* component) {
    hideables.erase(std::remove_if(hideables.begin(), hideables.end(),
                                   [component](const Brask::Ptr<QOR::Component>& c) { return c.get() == component; }),
                    hideables.end());
}

bool GameSession::IsNextPlayerSceneShown() const { return nextPlayerScene && nextPlayerScene->IsShown(); }

} // namespace VURN
