/*
 * Runs a game session as a queue of events applied to a stack of states. SendEvent passes an event
 * to the event manager, ProcessEvents takes queued events when the current state is ready for
 * them, and ProcessEvent applies each and hands it to eventSaver. After a load or an undo, update
 * pushes the stored log through the same path with loadingState set, which keeps those events from
 * being logged again. The event marked lastLoaded ends the loading. Control events bypass queue
 * and log and go straight to the current state.
 */
#include "QOREventSession.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskEvents.h"
#include "BraskNetClient.h"
#include "QORAchievements.h"
#include "QOREvents.h"
#include "QORGame.h"
#include "QORLobbyData.h"
#include "QOROnlineSessionDescription.h"
#include "QORPlayer.h"
#include "QORPuppetMasterMsg.h"

namespace QOR {

const char* const EventSession_ClassName = "EventSession";

Brask::Ptr<EventSession> GetEventSession() {
    Brask::BaseGame* game = Brask::currentGame;
    if (!game || game->IsDestroying())
        return nullptr;
    Brask::Ptr<Brask::GameSession> session = game->getGameSession();
    // The class check has to precede the cast, which tests nothing itself; another kind of session
    // yields null.
    if (!session || !session->Is(EventSession_ClassName))
        return nullptr;
    return Brask::Ptr<EventSession>(static_cast<EventSession*>(session.get()));
}

EventSession::EventSession(Brask::BaseGame* owner) : Brask::GameSession(owner ? owner : Brask::currentGame) {
    if (!game)
        return;
    if (Brask::NetClient* client = game->GetNetClient())
        client->RegisterNetMsgListener(PuppetMasterMsg_ClassName, this, 0);
    if (Brask::Ptr<Brask::DataProvider> lobby = game->GetDataProvider(LobbyData_ClassName)) {
        lobby->RegisterListener(Brask::WeakPtr<Brask::DataListener>(this));
        RegisterProvider(lobby);
    }
}

EventSession::~EventSession() {
    eventManager = nullptr;
    eventSaver.Clear();
    suspendedStates.clear();
    previousState = nullptr;
    currentState = nullptr;
    replacedPlayers.clear();
    resignedPlayers.clear();
}

bool EventSession::Is(const char* className) const {
    // Compares addresses, so callers must pass one of these constants and not a string with equal
    // text.
    return className == EventSession_ClassName || className == Brask::GameSession_ClassName;
}

const char* EventSession::GetQORClassName() const { return EventSession_ClassName; }

void EventSession::Init() {
    if (!eventManager)
        CreateEventManager();
}

void EventSession::InitializeOnlineSession(const OnlineSessionDescription& description) {
    sessionId = Brask::SessionId(description.sessionId);
    version = description.version;
    seed = description.seed;
    sessionName = description.sessionName;
    userEventsSeen = description.userEventsSeen;
    // Comes after the description's fields are in place. Unlike Init, it does not ask whether a
    // manager exists already.
    CreateEventManager();
}

void EventSession::reportStateInconsistency(const char* where) {
    ++stateInconsistencies;
    Brask::ConsoleLog::Error("EventSession",
                             Brask::String::Format("inconsistent game flow: state %s never settled (%s)",
                                                   currentState ? currentState->GetQORClassName() : "none", where));
}

// ---- sending ---------------------------------------------------------------

void EventSession::SendEvent(Brask::Ptr<Brask::BaseEvent> event, const Brask::PlayerID& sender) {
    if (!event)
        return;
    event->SetSendingPlayerID(Brask::PlayerID(sender.id));
    if (Brask::Ptr<Brask::Player> player = GetPlayerByID(sender))
        event->SetUserID(player->userId);
    SendEventToManager(event);
    if (IsLoading())
        return;
    if (online)
        if (Game* framework = GetQORGame())
            framework->ShowConnectionScene(true, false);
    // Applied at once instead of waiting for the queue. When the queued event comes round,
    // ProcessNextEvent recognises its local sender and does not apply it twice. While loading,
    // this point is not reached and the queue alone applies it.
    if (event->isLocallyProcessedImmediately)
        ProcessEvent(event);
}

void EventSession::SendEventToManager(Brask::Ptr<Brask::BaseEvent> event) {
    Brask::Ptr<Brask::BaseEventManager> manager = eventManager;
    if (!manager)
        return;
    Game* framework = GetQORGame();
    // LoadEvent serves a plain load only; a session reload uses ProcessEvent although it is
    // loading too.
    if (!IsLoading() || (framework && framework->IsReloadingSession()))
        manager->ProcessEvent(event);
    else
        manager->LoadEvent(event);
}

// ---- taking events from the queue -----------------------------------------

namespace {
bool passesInAnyState(const Brask::BaseEvent* event) {
    return event && (event->GetType() == EVENT_QOR_ACHIEVEMENT || event->GetType() == Brask::EVENT_CHAT_MESSAGE);
}
} // namespace

void EventSession::ProcessEvents(float ms) {
    // The delay counts down only in animated loading and is 0 otherwise. After a delay of 500 with
    // frames of 16, 31 calls leave 4, so the 32nd handles the next event.
    if (loadingState == LOADING_ANIMATED && eventDelay > 0)
        eventDelay -= ms;
    else
        eventDelay = 0;
    Brask::Ptr<Brask::BaseEventManager> manager = eventManager;
    if (manager && manager->GetEventsCount() > 0 && eventDelay <= 0) {
        // Read before processing takes the event off the queue; it is the pause that follows this
        // event.
        eventDelay = manager->GetEventFromStack()->delay;
        ProcessGameEvents();
    }
}

void EventSession::ProcessGameEvents() {
    Brask::Ptr<Brask::BaseEventManager> manager = eventManager;
    if (!manager)
        return;
    if (!currentState) {
        while (manager->GetEventsCount() > 0)
            ProcessNextEvent();
        return;
    }
    if (loadingState == LOADING_REPLAY) {
        // Every event must meet the state in which it was made: step the
        // non-interactive states in between with no waiting.
        int steps = 0;
        // loadingState is tested on each round because ProcessNextEvent can end the loading or
        // switch it to the animated kind, which goes on at one event per call.
        while (manager->GetEventsCount() > 0 && loadingState == LOADING_REPLAY) {
            Brask::Ptr<Brask::BaseEvent> head = manager->GetEventFromStack();
            Brask::Ptr<State> state = currentState;
            if (passesInAnyState(head.get()) || !state || state->IsInteractive()) {
                ProcessNextEvent();
                steps = 0;
                continue;
            }
            // The count restarts with each event, so the limit covers the steps between two events
            // and not the whole replay. A state that never turns interactive would otherwise hang
            // the loop.
            if (++steps > kMaxStateStepsPerFrame) {
                reportStateInconsistency("replay");
                return;
            }
            state->ResetDelay(0);
            state->Update(0);
        }
        return;
    }
    if (manager->GetEventsCount() == 0)
        return;
    Brask::Ptr<State> state = currentState;
    // Takes at most one event per call. While the state is blocked or not interactive, the event
    // stays at the head of the queue unless it may pass in any state.
    if (state->IsInteractive() && !state->IsEventBlocked())
        ProcessNextEvent();
    else if (passesInAnyState(manager->GetEventFromStack().get()))
        ProcessNextEvent();
}

void EventSession::ProcessNextEvent() {
    Brask::Ptr<Brask::BaseEventManager> manager = eventManager;
    if (!manager)
        return;
    Brask::Ptr<Brask::BaseEvent> event = manager->TakeEventFromStack();
    if (!event)
        return;
    bool alreadyApplied = false;
    // SendEvent has already applied an immediate event of a local player, but not during loading,
    // when it returns early.
    if (!IsLoading() && event->isLocallyProcessedImmediately) {
        Brask::Ptr<Brask::Player> sender = GetPlayerByID(event->GetSendingPlayerID());
        alreadyApplied = sender && sender->local;
    }
    if (!alreadyApplied) {
        if (IsAnimLoadingAllowed() && IsLoading() && userEventsSeen >= 0) {
            // With userEventsSeen at 2, the first two events are replayed quickly; the third finds
            // 0 and starts animated loading before it is applied. The value is then -1, which
            // stops the counting.
            int before = userEventsSeen--;
            if (before == 0)
                SetAnimLoading(true);
        }
        ProcessEvent(event);
    }
    // Events applied early in SendEvent are counted here as well, since that path does not count
    // them.
    if (event->IsSavable())
        ++processedEventCount;
    CheckLastLoadedEvent(event);
}

void EventSession::CheckLastLoadedEvent(Brask::Ptr<Brask::BaseEvent>& event) {
    if (!event || !event->lastLoaded)
        return;
    bool wasLoading = IsLoading();
    int oldState = loadingState;
    // Reset before the hooks run, so they no longer find the session loading; oldState is kept to
    // choose the hook.
    loadingState = LOADING_NONE;
    if (wasLoading) {
        if (oldState == LOADING_ANIMATED)
            OnAnimLoadingFinished();
        else
            OnLoadingFinished();
        NotifyStateAbouFinishedLoading();
        if (Game* framework = GetQORGame())
            framework->OnSessionLoadingFinished();
    }
    // A mark left on the event would end a later replay too early once newer events follow it.
    event->lastLoaded = false;
    if (game && !game->IsDestroying()) {
        game->HideLoadingScene();
        // A play list asked for while the events loaded starts now.
        if (Brask::MusicManager* music = game->GetMusicManager())
            music->LoadingStopped();
    }
}

// ---- applying --------------------------------------------------------------

namespace {
// One observer serves all sessions; setting another replaces it, and an empty one is not called.
EventSession::EventAppliedObserver& appliedObserver() {
    static EventSession::EventAppliedObserver observer;
    return observer;
}
} // namespace

void EventSession::SetEventAppliedObserver(EventAppliedObserver observer) { appliedObserver() = std::move(observer); }

void EventSession::ProcessEvent(Brask::Ptr<Brask::BaseEvent> event) {
    if (!event)
        return;
    event->Receive(this);
    if (const EventAppliedObserver& observer = appliedObserver())
        observer(*this, *event);
    if (event->GetType() != EVENT_QOR_ACHIEVEMENT)
        if (Game* framework = GetQORGame())
            if (Brask::Ptr<Achievements> achievements = framework->GetAchievements())
                achievements->SetLoadedAchievementCalls(0);
    // Replayed events are in the log already.
    if (IsLoading())
        return;
    // A result of 1 means the log file was just begun, so the session information is written once
    // for each beginning, under the same name.
    if (eventSaver.SaveEvent(event) == 1)
        SaveSessionInfoToFile(eventSaver.GetSaveName());
}

// ---- control events --------------------------------------------------------

bool EventSession::IsControlEventValid(Brask::Ptr<BaseGameEvent> event, const Brask::PlayerID& sender) {
    // Offline only this device's player steers the state; online there is
    // no sender test (control events never leave the device).
    if (!online && GetPlayerByID(sender).get() != GetThisPlayer().get())
        return false;
    Brask::Ptr<State> state = currentState;
    return !state || state->IsControlEventValid(event);
}

void EventSession::SendControlEvent(Brask::Ptr<BaseGameEvent> event, const Brask::PlayerID& sender) {
    if (!event)
        return;
    // Flag and sender are set before the check, because the state is asked about the event itself.
    event->isControlEvent = true;
    event->SetSendingPlayerID(Brask::PlayerID(sender.id));
    if (!IsControlEventValid(event, sender)) {
        Brask::ConsoleLog::Info("EventSession", Brask::String::Format("control event of type %d from player %d refused",
                                                                      (int)event->GetType(), (int)sender.id));
        return;
    }
    if (Brask::Ptr<State> state = currentState)
        state->ProcessControlEvent(event);
}

// ---- per-frame update ------------------------------------------------------

bool EventSession::update(float ms) {
    // Read before GetNotSentEventsNum, which clears the flag for an empty log; the test for a
    // replay of no events below depends on the earlier value.
    bool replayPending = eventSaver.IsReplayPending();
    if (GetNotSentEventsNum() != 0) {
        // A loaded or shortened log: every stored event enters the queue now.
        loadingState = LOADING_REPLAY;
        // Ends because SendEvent either advances the replay or finishes it, even when only
        // held-back events remain.
        while (GetNotSentEventsNum() >= 1)
            eventSaver.SendEvent();
        return true;
    }
    if (replayPending && loadingState == LOADING_REPLAY && (!eventManager || eventManager->GetEventsCount() == 0)) {
        // A replay of no events: no event carries the last-loaded mark, so
        // nothing else would ever end the loading.
        SetIsLoading(false);
        if (game && !game->IsDestroying())
            game->HideLoadingScene();
    }

    Brask::Ptr<Brask::Player> device = GetThisPlayer();
    // Waits for an empty queue, so that events already in it are processed before players are
    // replaced.
    if ((device && device->puppetMaster) || puppetMasterWithoutSeat)
        if (eventManager && eventManager->GetEventsCount() == 0)
            ReplacePlayersWithAI();

    int steps = 0;
    // Steps through states that neither wait nor need input, each with the full ms. Update may
    // replace currentState, hence the local reference and the fresh look at the member afterwards.
    while (currentState && !paused) {
        Brask::Ptr<State> state = currentState;
        state->Update(ms);
        if (!currentState || currentState->IsDelayed() || currentState->IsInteractive())
            break;
        previousState = nullptr;
        if (++steps >= kMaxStateStepsPerFrame) {
            reportStateInconsistency("update");
            break;
        }
    }
    return true;
}

// ---- loading ---------------------------------------------------------------

void EventSession::SetIsLoading(bool loading) {
    bool wasLoading = IsLoading();
    int oldState = loadingState;
    loadingState = loading ? LOADING_REPLAY : LOADING_NONE;
    // Only the change from loading to not loading runs the closing steps below.
    if (!wasLoading || loading)
        return;
    if (oldState == LOADING_ANIMATED)
        OnAnimLoadingFinished();
    else
        OnLoadingFinished();
    NotifyStateAbouFinishedLoading();
    if (Game* framework = GetQORGame())
        framework->OnSessionLoadingFinished();
}

void EventSession::SetAnimLoading(bool animated) {
    // Turning the animation off goes back to the quick replay; it does not end the loading.
    if (!animated) {
        loadingState = LOADING_REPLAY;
        return;
    }
    if (loadingState == LOADING_ANIMATED)
        return;
    loadingState = LOADING_ANIMATED;
    if (game && !game->IsDestroying())
        game->HideLoadingScene();
    OnAnimLoadingStart();
}

void EventSession::NotifyStateAbouFinishedLoading() {
    if (Brask::Ptr<State> state = currentState)
        state->OnLoadingFinished();
}

void EventSession::SendWaitingEvent() {
    if (GetNotSentEventsNum() >= 1)
        eventSaver.SendEvent();
}

bool EventSession::SaveSessionToFile(const Brask::String& name) {
    bool infoSaved = SaveSessionInfoToFile(name);
    // Save stands first in the condition, so the log is written even when the information file
    // failed.
    return eventSaver.Save(name) && infoSaved;
}

// ---- the state stack -------------------------------------------------------

void EventSession::SetState(Brask::Ptr<State> state, bool ui) {
    // Suspended states are dropped from the top down without being resumed.
    while (!suspendedStates.empty())
        suspendedStates.pop_back();
    ChangeState(state, ui);
}

void EventSession::ChangeState(Brask::Ptr<State> state, bool ui) {
    previousState = currentState;
    // Made current before Init, so that code run by Init already finds it in currentState.
    currentState = state;
    if (state) {
        state->Init();
        SetUI(ui);
    }
}

void EventSession::SetSubState(Brask::Ptr<State> state, bool ui) {
    // Unlike ChangeState, this leaves previousState alone; the current state waits on the stack,
    // even if it is null.
    suspendedStates.push_back(currentState);
    currentState = state;
    if (state) {
        state->Init();
        SetUI(ui);
    }
}

void EventSession::SwitchBackState(bool ui) {
    if (suspendedStates.empty())
        return;
    previousState = currentState;
    currentState = suspendedStates.back();
    suspendedStates.pop_back();
    // A returning state is resumed, not initialised again.
    if (Brask::Ptr<State> state = currentState)
        state->OnResume();
    SetUI(ui);
}

void EventSession::ClearStates() {
    suspendedStates.clear();
    previousState = currentState;
    currentState = nullptr;
}

void EventSession::SetUI(bool ui) {
    // The scene is reset first, so that what the state then sets up is not undone.
    ResetUIState();
    if (Brask::Ptr<State> state = currentState)
        state->SetStateUI(ui);
}

void EventSession::ResetUIState() {
    if (!game || game->IsDestroying())
        return;
    if (Brask::Ptr<Brask::BaseScene> scene = game->getCurrentScene())
        scene->ResetUIState();
}

} // namespace QOR

namespace Brask {

Ptr<GameSession> GetGameSession() {
    // Unlike GetEventSession, this tests neither for a game being destroyed nor for the kind of
    // session.
    BaseGame* game = currentGame;
    return game ? game->getGameSession() : nullptr;
}

} // namespace Brask
