#pragma once
// The event-sourced game session: nothing about a game changes except by
// events. Every event is sent into the session, handed to an event manager
// (a local queue or the game server), taken from the queue once a frame,
// applied through the current game-flow state and appended to the event log
// on disk. Replaying the log through the same path rebuilds the game.
#include "BraskBaseEventManager.h"
#include "BraskConfig.h"
#include "BraskDataModules.h"
#include "BraskGameSession.h"
#include "BraskNetMessagesListener.h"
#include "QOREventSaver.h"
#include "QORFriendItemData.h"
#include "QORPlayer.h"
#include "QORState.h"
#include "QORTurnMessage.h"

#include <deque>
#include <functional>
#include <vector>

namespace Brask {
class EventChatMessage;
class EventPlayerLeftSession;
class EventPlayerReplacedByAI;
class PlayerReplacedEvent;
} // namespace Brask

namespace QOR {

class BaseGameEvent;
class InfoMessage;
class LobbyOnlineAccount;
class LobbyUserEvent;
class MultiplayerSession;
class OnlineSessionDescription;
class Player;
class PuppetMasterMsg;

// Hot-seat play: answers which seat the device passes to next.
class INextPlayerCalc {
public:
    virtual ~INextPlayerCalc() = default;
    virtual Brask::PlayerID GetNextPlayerID() = 0;
};

class EventSession : public Brask::GameSession, public Brask::DataListener, public Brask::NetMessagesListener {
public:
    enum LoadingState { LOADING_NONE = 0, LOADING_REPLAY = 1, LOADING_ANIMATED = 2 };
    // Kinds of time limits: 1 and 9 a turn, 2 a longer turn, 3 the time
    // reserve, 4 a poll.
    enum TimePeriodType { TPT_TURN = 1, TPT_LONG_TURN = 2, TPT_RESERVE = 3, TPT_POLL = 4, TPT_FIRST_TURN = 9 };

    // Re-stepping a state that never asks for a delay nor for input stops
    // after this many steps in one frame, so a faulty state cannot hang it.
    static constexpr int kMaxStateStepsPerFrame = 10000;

    // Null: the running game.
    explicit EventSession(Brask::BaseGame* game = nullptr);
    ~EventSession() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    bool update(float ms) override;
    virtual void ProcessEvent(Brask::Ptr<Brask::BaseEvent> event);
    void Init() override;
    void Release() override {}
    void ProcessUserReplacedWithAI(Brask::Ptr<Brask::EventPlayerReplacedByAI> event) override;
    void ProcessUserLeftSession(Brask::Ptr<Brask::EventPlayerLeftSession> event) override;
    void ProcessPlayerReplaced(Brask::Ptr<Brask::PlayerReplacedEvent> event) override;
    void ProcessChatMessage(Brask::Ptr<Brask::EventChatMessage>) override {}
    bool IsLoading() const override { return loadingState != LOADING_NONE; }

    // Players replaced, resigned or driven by the computer.
    virtual Brask::Ptr<Player> CreateReplacementPlayer(Player*) { return nullptr; }
    virtual void ResignPlayer(Player* player);
    virtual bool AddReplacedPlayer(Player* player);
    virtual void OnThisPlayerReplaced() {}
    virtual bool LeaveSessionWhenThisPlayerReplacedByAI() { return true; }
    virtual void ReplacePlayerWithAI(int, int) {}
    virtual void ReleaseAllAI();

    // The event pipeline.
    virtual void SendEvent(Brask::Ptr<Brask::BaseEvent> event, const Brask::PlayerID& sender);
    virtual bool IsAnimLoadingAllowed() { return online; }
    // By the chat mode: 0 off, 1 on, 2 the active profile's choice.
    virtual bool IsChatEnabled();
    virtual void SetUI(bool ui);
    virtual bool IsControlEventValid(Brask::Ptr<BaseGameEvent> event, const Brask::PlayerID& sender);
    // False when the game's session-info file could not be written.
    virtual bool SaveSessionInfoToFile(const Brask::String&) { return true; }
    virtual void OnAnimLoadingStart() {}
    virtual void OnAnimLoadingFinished() { OnLoadingFinished(); }
    virtual void OnLoadingFinished() {}
    // The game builds its single-player or multiplayer manager here.
    virtual void CreateEventManager() { eventManager = nullptr; }
    // An online session as the server describes it: takes its id, rules
    // version, seed, name and the user's seen events, then the event manager.
    virtual void InitializeOnlineSession(const OnlineSessionDescription& description);
    const Brask::String& GetSessionName() const { return sessionName; }

    void SendEventToManager(Brask::Ptr<Brask::BaseEvent> event);
    void ProcessEvents(float ms);
    void ProcessGameEvents();
    void ProcessNextEvent();
    void CheckLastLoadedEvent(Brask::Ptr<Brask::BaseEvent>& event);
    void SendControlEvent(Brask::Ptr<BaseGameEvent> event, const Brask::PlayerID& sender);
    void SetIsLoading(bool loading);
    void SetAnimLoading(bool animated);
    void NotifyStateAbouFinishedLoading();
    int GetNotSentEventsNum() { return eventSaver.GetNotSentEventsNum(); }
    void SendWaitingEvent();
    int GetEventsNum() const { return eventSaver.GetEventsNum(); }
    void ClearEventSaver() { eventSaver.Clear(); }
    // False when the log file could not be written.
    bool SaveSessionToFile(const Brask::String& name);

    // The state stack.
    void SetState(Brask::Ptr<State> state, bool ui);
    void ChangeState(Brask::Ptr<State> state, bool ui);
    void SetSubState(Brask::Ptr<State> state, bool ui);
    void SwitchBackState(bool ui);
    void ClearStates();
    void ResetUIState();
    Brask::Ptr<State> GetCurrentState() const { return currentState; }
    Brask::Ptr<State> GetPreviousState() const { return previousState; }
    const std::deque<Brask::Ptr<State>>& GetSuspendedStates() const { return suspendedStates; }

    // Seats and their users.
    Brask::Ptr<Player> GetPlayerByUserID(unsigned userId) const;
    Brask::Ptr<Player> GetReplacementPlayer(Player* player) const;
    int GetReplacedPlayerIndex(Player* player) const;
    std::vector<Brask::Ptr<Player>> GetOtherPlayers() const;
    void ReplacePlayersWithAI();
    void SetNextPlayer(INextPlayerCalc* calc);
    void SetNextPlayer(const Brask::PlayerID& id);
    void ProcessPuppetMasterMsg(const PuppetMasterMsg& message);
    void SetThisPlayerPuppetMaster();
    void RemovePuppetMaster();
    const std::vector<Brask::Ptr<Brask::Player>>& GetReplacedPlayers() const { return replacedPlayers; }
    const std::vector<Brask::Ptr<Brask::Player>>& GetResignedPlayers() const { return resignedPlayers; }

    // Online turns: seconds allowed for a kind of time limit (600 for a
    // turn, 1200 for a longer one, 300 otherwise; games override it).
    virtual int GetTimeForAction(TimePeriodType period);
    // "sessionID", "in_game_state", "time" (start only) and "users".
    Brask::Ptr<Brask::ConfigMapping> GetConfigDataForStartTurnMessage(int inGameState, const std::vector<int>& users,
                                                                      TimePeriodType period);
    Brask::Ptr<Brask::ConfigMapping> GetConfigDataForEndTurnMessage(int inGameState, const std::vector<int>& users);
    // Tell the game server whose turn starts (with its time and whether the
    // time reserves reset) or ends. A replay announces no old turn: while
    // loading nothing is sent unless the next queued event is the last one
    // loaded. False when nothing was sent.
    virtual bool SendStartTurnConfigEvent(int inGameState, const std::vector<int>& users, TimePeriodType period,
                                          Brask::Config* data, bool resetReserve);
    virtual bool SendEndTurnConfigEvent(int inGameState, const std::vector<int>& users, Brask::Config* data);
    // The messages those two send, unstamped.
    Brask::Ptr<TurnMessage> MakeStartTurnMessage(int inGameState, const std::vector<int>& users, TimePeriodType period,
                                                 Brask::Config* data, bool resetReserve);
    Brask::Ptr<TurnMessage> MakeEndTurnMessage(int inGameState, const std::vector<int>& users, Brask::Config* data);
    // The turn messages that this device's moves still waiting for their
    // echo (`moves`, oldest first) will send once applied: the turn's end
    // and the next seat's start. A board left before the echo holds them
    // with the moves, or the server would keep the seat on turn. None in
    // the base: the game knows its turns.
    virtual std::vector<Brask::Ptr<TurnMessage>> TurnMessagesAfterUnechoedMoves(
        const std::vector<Brask::Ptr<Brask::BaseEvent>>& moves);
    // Whether moves of this device have been sent and not come back yet;
    // false in the base, which applies nothing before its echo.
    virtual bool AwaitsOwnEcho() const { return false; }

    // ---- the online session's seats as the lobby sees them ----
    // Lobby data ("LobbyData") of this online session: a user's status
    // change reaches that user's seat, a turn change or a new session list
    // the turn timers. Nothing offline or for a session the lobby does not know.
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) override;
    // The lobby's model of this session; null offline, for another provider
    // or when the lobby has no record of it.
    Brask::Ptr<MultiplayerSession> GetMultiplayerSessionFromDataEvent(const Brask::Ptr<Brask::DataEvent>& event,
                                                                      Brask::DataProvider* provider);
    // A session's turn change or a new session list.
    static bool IsPlayerTimerUpdateNeeded(const Brask::Ptr<Brask::DataEvent>& event);
    // A user's status change (kind 22) to every seat of that user.
    void UpdateOnlinePlayer(LobbyUserEvent* event);
    // Every seat the lobby has as online user takes its state and its timer.
    void SetPlayersOnlineState();
    void SetOnlinePlayer(Player* player, LobbyOnlineAccount* account, bool unused);
    // The game shows a seat's online state; nothing here.
    virtual void UpdateOnlinePlayerState(Player*, Brask::BraskOnlineState::OnlineState, const Brask::SessionId&,
                                         bool) {}
    // The seat's count-down: the turn time (else the reserve) while on
    // turn, no time for a computer, stopped far away when not on turn.
    void UpdatePlayerTimer(Player* player, LobbyOnlineAccount* account, bool onTurn);
    // A seat not on turn counts down from this and stops: it never runs out.
    static constexpr long long kNotOnTurnSeconds = 1234567890;
    // The first seat without a user (user id 0) takes the account; null
    // when every seat has one.
    Brask::Ptr<Player> JoinOnlineUser(LobbyOnlineAccount* account);
    // The in-game chat's members in seat order: each seat's user that the
    // lobby has online, a computer seat only under the user it replaced.
    std::vector<FriendItemData> GetIngameChatMembers();
    // The remote-control message reaches the session through the game.
    bool ProcessNetMessage(const Brask::NetMessage&) override { return false; }

    Brask::BaseEventManager* GetEventManager() const { return eventManager.get(); }
    EventSaver& GetEventSaver() { return eventSaver; }
    const EventSaver& GetEventSaver() const { return eventSaver; }
    int GetLoadingState() const { return loadingState; }
    int GetProcessedEventCount() const { return processedEventCount; }
    // How often a state had to be cut off for never settling; 0 in a sound game.
    int GetStateInconsistencyCount() const { return stateInconsistencies; }
    bool IsOnline() const { return online; }
    void SetOnline(bool value) { online = value; }
    bool IsSpectate() const { return spectate; }
    void SetSpectate(bool value) { spectate = value; }
    bool IsPaused() const { return paused; }
    void SetPaused(bool value) { paused = value; }
    void SetUserEventsSeen(int value) { userEventsSeen = value; }
    int GetUserEventsSeen() const { return userEventsSeen; }
    bool IsPuppetMasterWithoutSeat() const { return puppetMasterWithoutSeat; }
    float GetEventDelay() const { return eventDelay; }

    // Called after every event a session applies, live or replayed, with
    // that session (the headless runner checks the game there). One for the
    // process; empty for none.
    using EventAppliedObserver = std::function<void(EventSession&, Brask::BaseEvent&)>;
    static void SetEventAppliedObserver(EventAppliedObserver observer);

    // ---- loading an online session from the server's answer ----
    // The events of a "session_loaded" answer from id `fromId` on ("events"
    // holds byte strings numbered from "firstEventId"); a record that does
    // not read is passed over (logged).
    static void LoadBinarySessionEvents(const Brask::Ptr<Brask::ConfigMapping>& answer, int fromId,
                                        std::vector<Brask::Ptr<Brask::BaseEvent>>& out);
    // The same, all or nothing: false, and `out` unchanged, when the answer
    // has no list, when its list starts after `fromId` (events in between
    // missing) or when one of its records does not read.
    static bool LoadAllBinarySessionEvents(const Brask::Ptr<Brask::ConfigMapping>& answer, int fromId,
                                           std::vector<Brask::Ptr<Brask::BaseEvent>>& out);
    // Logs the server's events (or the game object's rebuilt list) for the
    // replay that the session's update then runs.
    virtual void ProcessLoadSession(Brask::Ptr<Brask::ConfigMapping> answer);
    // A newer answer for the running session: 0 when its new events were
    // taken; 3 when it is not newer or, with `applying`, conflicts with
    // this device's events waiting to be resent (the caller rebuilds).
    virtual int ProcessReloadSession(Brask::Ptr<Brask::ConfigMapping> answer, bool applying);
    int64_t GetLastLoadTimestamp() const { return lastLoadTimestamp; }
    bool IsWaitingForSessionLoad() const { return waitingForSessionLoad; }
    void SetWaitingForSessionLoad(bool value) { waitingForSessionLoad = value; }
    // "session_time_parameters": the reserve and poll times, numbered.
    void SendGameTimeParametersConfigEvent();
    int GetMessageNumber() const { return messageNumber; }
    // Stamped with the processed-event count; false when not sent (while a
    // replay has more than 4 logged events still to go, or by the client).
    virtual bool SendInfoMsg(InfoMessage& message);
    void SetChatMode(int mode) { chatMode = mode; }
    int GetChatMode() const { return chatMode; }
    // Chat through the event stream, shown here at once; nothing for an
    // empty text.
    void SendPredefinedChatMsg(const Brask::String& key, Brask::Ptr<Player> sender);
    void SendFreeChatMsg(const Brask::String& text, Brask::Ptr<Player> sender);
    void SendChatCommand(const Brask::String& command, Brask::Ptr<Player> sender);

protected:
    bool sendInfoMessageToServer(InfoMessage& message);
    // This device's moves just sent (a turn's end among them): written to
    // disk with the turn messages they will bring, in case the program is
    // killed before the server has them.
    void KeepUnsentMovesOnDisk();
    void sendChat(int kind, const Brask::String& text, const Brask::Ptr<Player>& sender);
    void reportStateInconsistency(const char* where);
    bool turnMessagesSuppressed() const;
    void runReplacementLoop();

    int32_t processedEventCount = 0;
    Brask::Ptr<State> currentState;
    Brask::Ptr<State> previousState;
    std::deque<Brask::Ptr<State>> suspendedStates;
    int32_t chatMode = 2;
    int32_t loadingState = LOADING_NONE;
    int64_t lastLoadTimestamp = 0;
    bool online = false;
    bool spectate = false;
    bool waitingForSessionLoad = false;
    int32_t messageNumber = 1;
    int32_t userEventsSeen = -1;
    bool paused = false;
    Brask::Ptr<Brask::BaseEventManager> eventManager;
    EventSaver eventSaver;
    float eventDelay = 0;
    bool puppetMasterWithoutSeat = false;
    std::vector<Brask::Ptr<Brask::Player>> replacedPlayers;
    std::vector<Brask::Ptr<Brask::Player>> resignedPlayers;
    Brask::String sessionName;
    int32_t version = 0;
    int32_t seed = 0;
    int stateInconsistencies = 0;
};

// The running game's session when it is an event session, otherwise null.
Brask::Ptr<EventSession> GetEventSession();

extern const char* const EventSession_ClassName;

} // namespace QOR

namespace Brask {
// The running game's session, without a type test.
Ptr<GameSession> GetGameSession();
} // namespace Brask
