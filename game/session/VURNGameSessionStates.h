#pragma once
// The states of the rules. Every state of a game is a
// GameSession::BaseState: it sends the events built from the player's
// choices, handles the events every state accepts (edits, tutorial
// commands, resignations), offers a gesture to the board's handlers and
// answers small questions about the local and the turn player. The
// concrete states below add their own steps.
#include "QORState.h"
#include "VURNDialog.h"
#include "VURNGameSession.h"

#include <vector>

namespace Brask {
class GestureEvent;
}

namespace QOR {
class Area;
class BaseGameEvent;
class Component;
class Log;
} // namespace QOR

namespace VURN {

class BaseGameEvent;
class CivilCard;
class EventEditCard;
class EventEditCubes;
class EventEditValues;
class GameScene;
class MilitaryCard;
class MyCard;
class UnresolvedAction;

// A dialog shown by a state closes it through the owner link (`closed`).
class GameSession::BaseState : public QOR::State, public DialogOwnerState {
public:
    static const char* const CLASS_NAME; // "GameSession::BaseState"

    using Gesture = const Brask::GestureEvent*;
    using Target = Brask::Ptr<QOR::Component>;

    explicit BaseState(GameScene* scene);
    ~BaseState() override;

    // The state as a game state when it is one, else null.
    static BaseState* Of(QOR::State* state);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // Edits, tutorial commands and resignations; any other event is ignored.
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) override;
    void OnLoadingFinished() override;

    // The pass-and-play hand-over may happen while this state is current.
    virtual bool AllowsHotSeatChange() { return IsInteractive(); }
    // The device's player changed in pass-and-play.
    virtual void OnThisPlayerSwitch() {}
    // The board's gesture handlers, in the order the board offers a gesture
    // to them; each answers whether it consumed the gesture.
    virtual bool ProcessStateSpecificGestures(Target, Gesture) { return false; }
    virtual bool ProcessAnimLoadingEnabledGestures(Target, Gesture) { return false; }
    virtual bool ProcessGestureLog(Target, Gesture) { return false; }
    virtual bool ProcessGestureAvatars(Target, Gesture) { return false; }
    virtual bool ProcessGestureActionButton(Target, Gesture) { return false; }
    virtual bool ProcessGestureBuildingImage(Target, Gesture) { return false; }
    virtual bool ProcessGestureSpectate(Target, Gesture) { return false; }
    virtual bool ProcessGestureYellowTokens(Target, Gesture) { return false; }
    virtual bool ProcessGestureFreeWorkers(Target, Gesture) { return false; }
    virtual bool ProcessGestureBlueTokens(Target, Gesture) { return false; }
    virtual bool ProcessGestureCivilCards(Target, Gesture) { return false; }
    virtual bool ProcessGestureMilitaryCards(Target, Gesture) { return false; }
    virtual bool ProcessGestureReminder(Target, Gesture) { return false; }
    virtual bool ProcessGestureZoomArea(Target, Gesture) { return false; }
    virtual bool ProcessGestureActuallyZoomedPlayer(Target, Gesture) { return false; }
    virtual bool CivilCardTapped(Brask::Ptr<CivilCard>) { return false; }
    virtual bool MilitaryCardTapped(Brask::Ptr<MilitaryCard>) { return false; }
    // Whether the replay of `player`'s moves waits between them.
    virtual bool SlowDownTurnReplay(Player* player);

    // ---- events ----
    // Sends an event built from this device's player's choice (nothing
    // while spectating). Events that others must answer, or after which the
    // player's decision is final, send the batch queue first.
    void TestAndSendEvent(Brask::Ptr<BaseGameEvent> event);
    void TestAndSendEventContinue();
    // Whether the queue goes out before this event.
    bool CommitsQueueFirst(const BaseGameEvent& event) const;
    // The resignation of a seat: a local resignation during an animated
    // replay replays the rest of the log without animation.
    void ProcessEventResign(BaseGameEvent* event);
    // Edit mode (offline, for testers): a card turned into the next or
    // previous definition of its kind, a token put on or taken off a card
    // in play, a counter of a seat changed. Read only the event's fields;
    // applied at once, outside any transaction, so they cannot be undone.
    void ProcessEventEditCard(EventEditCard* event);
    void ProcessEventEditCubes(EventEditCubes* event);
    void ProcessEventEditValues(EventEditValues* event);
    // The card pictures of the ages after the current one, once per state.
    void LoadCardsForEdit();
    bool AreCardsForEditLoaded() const { return cardsForEditLoaded; }

    // ---- user interface ----
    void SetUI();
    void Cancel() { SetUI(); }
    // The info line (kept for the scene's info label); unchanged while a
    // tutorial runs.
    void SetInfo(const char* text);
    void SetInfo(const Brask::String& text);
    const Brask::String& GetInfo() const { return info; }
    void SetCurrentlyResolvedAction(UnresolvedAction* action);
    UnresolvedAction* GetCurrentlyResolvedAction() const { return resolvedAction.get(); }

    // ---- questions ----
    // This device's seat (none while spectating) and the turn player.
    Brask::Ptr<Player> GetThisPlayer() const;
    Brask::Ptr<Player> GetTurnPlayer() const;
    // With no such seat, true exactly for none.
    bool IsThisPlayer(Brask::Ptr<Player> player) const;
    bool IsTurnPlayer(Brask::Ptr<Player> player) const;
    bool PlaySoundsOfActions(Player* player) const;

protected:
    bool cardsForEditLoaded = false;
    GameScene* scene;
    // The game session; the framework state's own link is its event session.
    GameSession* session;
    Brask::Ptr<BaseGameEvent> pendingEvent;
    std::vector<Brask::Ptr<BaseGameEvent>> eventsToSendFirst;
    Brask::Ptr<MyCard> dragSourceCard;
    Brask::Ptr<UnresolvedAction> resolvedAction;
    bool leaderDecisionOffered = false;
    bool tradeRoutesDecisionOffered = false;
    Brask::String info;
};

// The start of a player's turn.
class GameSession::InitPlayerRound : public GameSession::BaseState {
public:
    InitPlayerRound(GameScene* scene, bool flag) : BaseState(scene), firstRound(flag) {}
    void Init() override {}
    bool AllowsHotSeatChange() override { return false; }

protected:
    bool firstRound;
};

// The refill of the card row and the change of age.
class GameSession::ReplenishCards : public GameSession::BaseState {
public:
    explicit ReplenishCards(GameScene* scene) : BaseState(scene) {}
    bool AllowsHotSeatChange() override { return false; }
};

// The politics and action phases of a turn.
class GameSession::PoliticsAndActions : public GameSession::BaseState {
public:
    explicit PoliticsAndActions(GameScene* scene) : BaseState(scene) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    bool IsInteractive() override { return true; }

    // ---- phases and flow ----

    // ---- end of turn and computer turns ----

    // ---- wonder completion and the politics-phase check ----

    // ---- applying events: dispatch and checks ----

    // ---- civil action events ----

    // ---- end-of-turn, politics, military and decision events ----

    // ---- aggression evaluation ----

    // ---- decisions, hand emphasis and commit flags ----

protected:
    // Phases and flow.

    // End of turn and computer turns.

    // Wonder completion and the politics-phase check.

    // Applying events.

    // Civil action events.

    // End-of-turn, politics, military and decision events.

    // Aggression evaluation.

    // Decisions, hand emphasis and commit flags.
};

// Production and upkeep at the end of a turn: the turn player's
// civilisation produces and pays its upkeep in timed steps (leader culture,
// uprising test, corruption, food, consumption, resources, science,
// culture, military cards), gets its actions back and, after an optional
// tap, hands the turn to the next seat. It takes no game events.
class GameSession::EconomyAndUpdate : public GameSession::BaseState {
public:
    // The steps, in the order they normally run.
    enum Step {
        kLeaderCulture = 0,
        kUprising = 1,
        kCorruption = 2,
        kFood = 3,
        kConsumption = 4,
        kResources = 5,
        kScience = 6,
        kCulture = 7,
        kMilitaryCards = 8,
        kNewActions = 9,
        kWaitForContinue = 10,
        kNextPlayer = 11,
    };

    explicit EconomyAndUpdate(GameScene* scene);
    ~EconomyAndUpdate() override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init() override;
    void OneStep(float ms) override;
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent>) override {}
    void SetStateUI(bool) override;
    bool AllowsHotSeatChange() override { return false; }
    // A tap ends the current pause, and the wait before the hand-over; in
    // pass-and-play only a tap on the continue button counts.
    bool ProcessAnimLoadingEnabledGestures(Target component, Gesture gesture) override;
    // No pause is added while a saved game replays without animation.
    void Delay(float ms) override;
    void Delay(int ms) override { Delay((float)ms); }

    // The collected log text over the player's desk while turns replay at
    // speed 3 or 4.
    void UpdateInfoBox(Player* player);
    // Pass-and-play with the turn player on this device's seat.
    bool ShowContinueButton();

    bool IsWaitingForContinue() const { return waitingForContinue; }
    QOR::Area* GetInfoBox() const { return infoBox.get(); }

protected:
    void StepLeaderCulture(Player* player);
    void StepUprising(Player* player);
    void StepCorruption(Player* player);
    void StepFood(Player* player);
    void StepConsumption(Player* player);
    void StepResources(Player* player);
    void StepScience(Player* player);
    void StepCulture(Player* player);
    void StepMilitaryCards(Player* player);
    void StepNewActions(Player* player);
    void StepWait();
    void StepNextPlayer(Player* player);
    // The feats the state of the civilisation earns at the end of the turn.
    void RegisterEndOfTurnFeats(Player* player);
    // The pause after the last production step or the draw while another
    // player's turn is replayed.
    void DelayForTurnReplay(Player* player, int extraMs);
    // 'ownMs' when the turn player is this device's player, else 'otherMs'.
    int PauseFor(Player* player, int ownMs, int otherMs) const;
    void ShowHint(const Brask::String& text);
    void Log(const Brask::String& text);
    void Indent();
    void UnIndent();
    void AddStat(Brask::Ptr<GameStatsItem> item);
    QOR::Log* GameLog() const;
    Brask::Ptr<Player> Turn() const;

    int32_t foodProduction = 0;
    int32_t foodHarvested = 0;
    int32_t foodConsumed = 0;
    int32_t famine = 0;
    int32_t resourceProduction = 0;
    int32_t resourcesProduced = 0;
    bool waitingForContinue = false;
    Brask::String hintPrefix;
    Brask::Ptr<QOR::Area> infoBox;
};

// Reveals and evaluates an event card.
class GameSession::EventEvaluation : public GameSession::BaseState {
public:
    explicit EventEvaluation(GameScene* scene) : BaseState(scene) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init() override {}
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent>) override {}
    bool AllowsHotSeatChange() override { return false; }
};

// Waits for the partner's answer to a pact offer.
class GameSession::PactProposalState : public GameSession::BaseState {
public:
    explicit PactProposalState(GameScene* scene) : BaseState(scene) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    bool IsInteractive() override { return true; }
};

// The colonisation auction.
class GameSession::ColonisationState : public GameSession::BaseState {
public:
    explicit ColonisationState(GameScene* scene) : BaseState(scene) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    bool IsInteractive() override { return true; }
};

// The winner of a colonisation sacrifices units.
class GameSession::ColonisationUnitSacrificingState : public GameSession::BaseState {
public:
    explicit ColonisationUnitSacrificingState(GameScene* scene) : BaseState(scene) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    bool IsInteractive() override { return true; }
};

} // namespace VURN
