#pragma once
// The states of the rules. Every state of a game is a
// GameSession::BaseState: it sends the events built from the player's
// choices, handles the events every state accepts (edits, tutorial
// commands, resignations), offers a gesture to the board's handlers and
// answers small questions about the local and the turn player. The
// concrete states below add their own steps.
#include "BraskNetMessagesListener.h"
#include "BraskDataModules.h"
#include "QORState.h"
#include "VURNDialog.h"
#include "VURNGameSession.h"

#include <functional>
#include <vector>

namespace Brask {
class GestureEvent;
class NetMessage;
}

namespace QOR {
class Area;
class BaseGameEvent;
class Component;
class Log;
class PlayerHand;
class StringManager;
} // namespace QOR

namespace VURN {

class ActionButton;
class ActionMenu;
class BaseGameEvent;
class ButtonRound;
class CivilCard;
class ColonisationDialog;
class Civil;
class EventColonisationBid;
class EventSacrificeUnits;
class ColonisationSacrificeUnitsDialog;
class EventEditCard;
class EventEditCubes;
class EventEditValues;
class EndOfGameDialog;
class RateUsDialog;
class GameScene;
class Military;
class MilitaryCard;
class MyCard;
class Transaction;
class UnresolvedAction;
class VURNFinalizeGameSessionMessage;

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
    // The running game's "gameStrings" table; null without a game.
    static Brask::Ptr<QOR::StringManager> GStrings();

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
    virtual bool ProcessStateSpecificGestures(Target, Gesture);
    virtual bool ProcessAnimLoadingEnabledGestures(Target, Gesture) { return false; }
    virtual bool ProcessGestureLog(Target, Gesture);
    virtual bool ProcessGestureAvatars(Target, Gesture);
    virtual bool ProcessGestureActionButton(Target, Gesture);
    virtual bool ProcessGestureBuildingImage(Target, Gesture);
    virtual bool ProcessGestureSpectate(Target, Gesture);
    virtual bool ProcessGestureYellowTokens(Target, Gesture) { return false; }
    virtual bool ProcessGestureFreeWorkers(Target, Gesture) { return false; }
    virtual bool ProcessGestureBlueTokens(Target, Gesture) { return false; }
    virtual bool ProcessGestureCivilCards(Target, Gesture);
    virtual bool ProcessGestureMilitaryCards(Target, Gesture);
    virtual bool ProcessGestureReminder(Target, Gesture);
    virtual bool ProcessGestureZoomArea(Target, Gesture);
    virtual bool ProcessGestureActuallyZoomedPlayer(Target, Gesture);
    virtual bool CivilCardTapped(Brask::Ptr<CivilCard>);
    virtual bool MilitaryCardTapped(Brask::Ptr<MilitaryCard>);
    // Whether the replay of `player`'s moves waits between them.
    virtual bool SlowDownTurnReplay(Player* player);
    // ---- board gestures ----
    // The board's router: tutorial gating and the spectate controls first,
    // then the handlers above in a fixed order; the first that consumes the
    // gesture ends it.
    bool ProcessEvent(Brask::Ptr<QOR::Component> target, const Brask::GestureEvent* event) override;
    // A tap on a deck area opens the card list on that deck, a second tap closes it.
    bool ProcessGestureCivilCardsDeckArea(Target, Gesture);
    bool ProcessGestureMilitaryCardsDeckArea(Target, Gesture);
    // A military card on a board: its zoom view, else its enlarged card.
    void MilitaryMapObjectTapped(Brask::Ptr<MilitaryCard> card);
    // Hover emphasis of a hand's card, and its end when the pointer leaves the hand.
    void CheckAndCancelEmphasize(QOR::PlayerHand* hand, Gesture event);
    void CheckAndEmphasizeHand(QOR::PlayerHand* hand, MyCard* card, Gesture event);
    // Opens or closes the game log (the tutorial may refuse either).
    void LogTapped();
    // A drag this state started is cut off by an arriving event or by a
    // change of state: its piece goes back where it came from. The base
    // lays the board out again; a state that moves pieces by hand puts
    // its own piece back (and calls the base).
    virtual void PutBackDraggedPiece();
    // A handler of this state took the start of a drag that has not ended.
    bool IsDragInProgress() const { return dragInProgress; }
    // A drag under way is cut off: PutBackDraggedPiece, once.
    void CutOffDrag();

    // ---- events ----
    // Sends an event built from this device's player's choice (nothing
    // while spectating). Events that others must answer, or after which the
    // player's decision is final, send the batch queue first.
    void TestAndSendEvent(Brask::Ptr<BaseGameEvent> event);
    void TestAndSendEventContinue();
    // Whether the queue goes out before this event.
    bool CommitsQueueFirst(const BaseGameEvent& event) const;
    // Drops the event waiting for a decision and the events queued before it.
    void DropPendingEvent();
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
    // The game session's own refresh: the state's look, the computer's
    // thinking icons and the tutorial's emphasis.
    void SetUI();
    void Cancel() { SetUI(); }
    // The info line: kept, and written into the scene's info label with the
    // player colours darkened; unchanged while a tutorial runs.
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

    // screen wiring (session)
    // Parts of the board take the inactive (faded) look; nothing clears it
    // here, the next interface refresh does.
    void SetProductingInactive(Player* player);
    void SetUrbansInactive(Player* player);
    void SetUnitsInactive(Player* player);
    void SetOtherCardsInactive(Player* player);
    void SetPlayerAreaInactive(Player* player);
    void SetCivilHandInactive(Player* player);
    void SetMilitaryHandInactive(Player* player);
    void SetCardRowInactive();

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
    // Board gestures: a drag whose start this state consumed has not ended,
    // and the session's event count when it started.
    bool dragInProgress = false;
    int dragStartEvents = 0;
    bool tradeRoutesDecisionOffered = false;
    Brask::String info;

private:
    // Makes the menu (or none) the scene's decision menu and shows it;
    // false without a menu.
    bool OfferDecision(Brask::Ptr<ActionMenu> menu);
    // Board gestures: the gates, then the board's handlers.
    bool Route(Target c, Gesture g);
    bool RouteToBoard(Target c, Gesture g);
    bool CutsOffStaleDrag(Gesture g);
    void FollowDrag(Gesture g, bool consumed);
    bool TutorialRefuses(const char* action, QOR::Component* subject = nullptr);
    void ShowCommonTacticsHelp();
    char RatingOfPart(QOR::Component* part, Player* zoomed) const;
    bool BaseActionButtonTapped(ActionButton& button, Player& local);
    bool DeckAreaTapped(int deck, const char* tutorialKey);
    bool CivilCardOnBoardTapped(Brask::Ptr<CivilCard> card);
    // Forgets this state as the owner of the device's drag when it goes.
    struct DragWatch {
        BaseState* owner;
        ~DragWatch();
    } dragWatch{this};
};

// Opens a player's turn in timed steps: the round count and its log
// heading, the end of the game after the last round, the card-row refill,
// statistics, the turn player's exclusive tactic, the per-turn marks, the
// count-down to the last round and a declared war; then hands over to the
// politics and actions.
class GameSession::InitPlayerRound : public GameSession::BaseState {
public:
    // The steps in the order they run: 0, 3, 2, 1 (only when a tactic
    // moves), 4, 5.
    enum Step {
        STEP_ROUND = 0,
        STEP_TACTICS_COMMON = 1,
        STEP_STATISTICS = 2,
        STEP_CARD_ROW = 3,
        STEP_PREPARE_TURN = 4,
        STEP_HAND_OVER = 5,
    };

    // `noNewRound`: a restarted turn that does not count a new round.
    InitPlayerRound(GameScene* scene, bool noNewRound);
    ~InitPlayerRound() override;

    void Init() override {}
    void OneStep(float ms) override;
    bool AllowsHotSeatChange() override { return false; }

    int GetStep() const { return step; }
    bool IsNewRound() const { return newRound; }
    bool IsNoNewRound() const { return noNewRound; }

protected:
    void StepRound();
    void StepCardRow();
    void StepStatistics();
    void StepTacticsCommon();
    void StepPrepareTurn();
    void StepHandOver();
    // The turn player's declared war: its strengths, and its resolution
    // when no castle can add strength.
    void PrepareDeclaredWar(Player* turnPlayer);

    // The next step is the framework state's step counter.
    bool newRound = false;
    bool zoomOpenedForTactic = false;
    bool noNewRound;
};

// Brings the card row up to date: the front slots cleared, the cards
// shifted left, the empty slots refilled, and the next age begun when the
// civil deck runs out; then pops.
class GameSession::ReplenishCards : public GameSession::BaseState {
public:
    enum Step { STEP_REMOVE = 0, STEP_SHIFT = 1, STEP_REFILL = 2, STEP_NEW_AGE = 3, STEP_AFTER_NEW_AGE = 4 };

    // Without `withDiscard` (rules above 223) the front slots keep their cards.
    ReplenishCards(GameScene* scene, bool withDiscard);
    ~ReplenishCards() override;

    void Init() override;
    void OneStep(float ms) override;
    bool AllowsHotSeatChange() override { return false; }
};

// The politics and action phases of a turn.
class GameSession::PoliticsAndActions : public GameSession::BaseState {
public:
    static const char* const CLASS_NAME; // "GameSession::PoliticsAndActions"

    // Phase interface
    // Rebuilds what this device's player sees and may touch in the current
    // phase: control bar, hint line, caption, accepted gestures, greying.
    void SetStateUI(bool) override;
    // The hint line of a player who may not act now: whom the game waits for.
    void SetMessageForOthers();
    // The caption of a newly entered phase, once, on this device's turn.
    void HandleCaptions();
    void SetStateUIWarResolution();
    void SetStateUIPolitics();
    void SetStateUIEventEvaluation();
    void SetStateUIDiscard();
    void SetStateUIActions();
    // The military cards of the acting player's hand that show a check
    // mark in a discard step; emptied when the discard is confirmed.
    std::vector<Brask::Ptr<MilitaryCard>> discardCandidates;
    // As many cards are marked as the discard asks for.
    bool discardSelectionComplete = false;
    // Parts of SetStateUI.
    void ShowUndoRedo(Player* me, Player* shown);
    void UpdateVirtualLeaderCards(Player* me);
    // Highlight, tooltip and tap hot key of a button the player may use now.
    void OfferTapHotKey(QOR::Component* component, const char* tooltip, const char* hotKey);
    // Whether the action phase offers something to do; the card row, hand
    // and token parts of SetStateUIActions.
    bool ActionsCardRow(Player* me);
    bool ActionsMilitaryHand(Player* me);
    bool ActionsCivilHand(Player* me);
    bool ActionsTableau(Player* me);
    bool ActionsTokens(Player* me);
    void ActionsHint(Player* me, bool offered);
    void SetDefenceHint(UnresolvedAction& action, Dialog& dialog);

    // Out of line: the members hold seats and transactions, complete only there.
    explicit PoliticsAndActions(GameScene* scene);
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    bool IsInteractive() override { return true; }

    // ---- phases and flow ----
    // The phases of a turn, stored as 32-bit values in saved transactions.
    enum Phase : int32_t {
        WarHimejiSacrifice = 0,
        WarOverTech = 1,
        InternationalAgreement = 2,
        ZorrickAbility = 3,
        VitramondAbility = 4,
        Politics = 5,
        SecondPolitics = 6,
        PoliticsResolution = 7,
        EventPlayed = 8,
        EventsEvaluation = 9,
        Discard = 10,
        Actions = 11,
        // A request only: back to the action phase without preparing it again.
        ActionsResumed = 12,
    };
    // Sub-steps of EventsEvaluation.
    enum SubStep : int32_t { SubStepNone = 0, SubStepPoliticsOfStrength = 1, SubStepInternationalAgreement = 2 };

    ~PoliticsAndActions() override;
    // The start-of-turn checks: leader bonuses, the first phase of the turn
    // (or the war resolution), then the acting player alone active.
    void Init() override;
    // A sub-state popped (or Init finished): the next phase after an event
    // card or a pact offer, then the resolution of a queued choice.
    void OnResume() override;
    // A loaded game's replay asked no person: a defence, a war's castle
    // sacrifice or the choice of a war over technology still awaited from
    // this device's person is asked again, then the interface is refreshed.
    void OnLoadingFinished() override;
    void OnThisPlayerSwitch() override;
    // After the acting player's last transaction was undone or redone.
    void OnUndoRedo();
    // Only the atomic change that sets the turn phase calls this (forwards,
    // or with `undoing` when it is undone).
    void SetPhase(Phase phase, bool showCaption, bool undoing);
    Phase GetPhase() const { return phase; }
    int32_t GetSubStep() const { return subStep; }
    Phase GetNextPhase() const { return nextPhase; }
    Player* GetActingPlayer() const { return actingPlayer.get(); }
    int32_t GetMilitaryToDiscard() const { return militaryToDiscard; }
    bool IsInternationalAgreementPending() const { return internationalAgreementPending; }
    bool IsAIActionPending() const { return aiActionPending; }
    bool ShowsPhaseCaption() const { return showPhaseCaption; }

    // Phase predicates.
    bool IsEventEvaluationPhase() const;
    bool IsPoliticsPhase() const { return phase == Politics || phase == SecondPolitics; }
    bool IsWarOverTechPhase() const { return phase == WarOverTech; }
    bool IsWarHimejiSacrificePhase() const { return phase == WarHimejiSacrifice; }
    bool IsActionPhase() const { return phase == Actions || IsInternationalAgreementPhase(); }
    bool IsDiscardPhase() const { return phase == Discard || IsPoliticsOfStrengthPhase(); }
    bool IsInternationalAgreementPhase() const {
        return phase == EventsEvaluation && subStep == SubStepInternationalAgreement;
    }
    bool IsPoliticsOfStrengthPhase() const { return phase == EventsEvaluation && subStep == SubStepPoliticsOfStrength; }

    // Appends the politics phase (and, with "specialKidnapping", the
    // kidnapping card for the turn player).
    void AddSetPoliticsPhase(Transaction* transaction);
    // Appends the start-of-action-phase effects and the change to the
    // action phase; with `chooseOnly` only records the phase in nextPhase.
    // The transaction may be performed and replaced on the way.
    void ProcessStartOfActionPhase(Player* player, Brask::Ptr<Transaction>& transaction, PlayerImage* image,
                                   bool chooseOnly);
    // Append the phase after a political step and perform the transaction on `player`.
    void ChooseNextPhaseAfterPolitics(Player* player, Brask::Ptr<Transaction> transaction, bool noSecondPolitics);
    void ChooseNextPhaseAfterPoliticsPart2(Player* player, Brask::Ptr<Transaction> transaction,
                                           bool noSecondPolitics, PlayerImage* turnImage, bool canUseQuarvin);
    // The two war phases are entered directly, outside transactions.
    void InitialiseWarHimejiSacrifice();
    void InitialiseWarOverTechResolution();
    // Sets up the resolution of the next unresolved action.
    void InitEventEvaluation();
    // Moves the acting player on to the next player who has unresolved actions.
    bool CheckForUnresolvedActions();
    // Closes the choice and appends its resolution (or its next step).
    void CompleteEventChoice(Transaction* transaction, Player* player);
    void MakeTurnPlayerActive();
    // The defender's dialog of the aggression being resolved, created,
    // registered and shown when this device drives the defender (no
    // computer seat, no headless game, no spectator); false otherwise.
    bool CreateDefenseCardsDialog();
    // This device's person decides for the seat: a dialog may be shown.
    bool DevicePersonDecides(const Player* seat) const;
    // The target dialog of an aggression or war card of this device's
    // person; false (nothing shown) for anyone else.
    bool ShowMilitaryOpponentSelection(MilitaryCard* card);
    // The castle sacrifice of the war's acting seat, when this device's
    // person decides for it; false otherwise.
    bool CreateWarCastleDialog();
    // Adds, registers and shows the dialog of the unresolved action.
    void showDecisionDialog(Brask::Ptr<Dialog> dialog);

    // ---- end of turn and computer turns ----
    // Hands the turn over to the end-of-turn production and records the
    // turn's statistics.
    void EndTurn();
    // Whether applying the turn player's `event` now ends the turn there
    // and then (EndTurn): an end of turn in the action phase with no
    // military cards to discard, or the discard that follows one.
    bool EndsTurn(const BaseGameEvent& event) const;
    // The seats on turn online once EndTurn has run: the next seat (none
    // after the last round's last turn); nothing while a war that the next
    // seat declared holds the hand-over up.
    std::optional<std::vector<Player*>> OnlineTurnAfterItsEnd() const;
    // Drives a computer seat through the phase: the milliseconds until it
    // is asked again (500 while its event is on its way, else 10).
    int ProcessPlayer(Brask::Ptr<QOR::Player> player) override;
    void DestroyUnresolvedActionDialog();
    // The event choice dialog of the current unresolved action, when this
    // device's player resolves it.
    void CreateEventChoiceDialog();

    // ---- wonder completion and the politics-phase check ----
    // After stages were built on the player's wonder: a finished wonder is
    // shown (an age III wonder's scoring), sounded and recorded; decisions
    // it left pending start their resolution.
    void CheckWonderFinishing(Player* player, bool slowDown);
    // Political events are taken only in the two politics phases; outside
    // them they are dropped and reported. True when the event may be applied.
    bool CheckPoliticsPhase(Brask::Ptr<QOR::BaseGameEvent> event);
    // The name a political event is reported by; null for any other type.
    static const char* GetPoliticalEventName(int type);

    // ---- applying events: dispatch and checks ----
    // How the handling of one event ends. Show: the turn replay's pause
    // (when the event is slowed down), then the overviews and the user
    // interface are refreshed. Quiet: nothing more (a refused event, or an
    // event that ended the turn). Resume: OnResume, then as Show.
    enum class EventExit { Show, Quiet, Resume };
    // Checks every event on receipt and applies it to the acting seat as one
    // transaction (or one chain), then the phase change it implies. Events
    // this state does not apply go to the base state.
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) override;
    // Only the moves of the action phase are slowed down in a turn replay.
    bool SlowDownTurnReplay(Player* player) override;
    // Performs `t` for the seat, then refreshes the user interface (not
    // while a saved game replays without animation).
    void PerformTransaction(Player* player, Transaction* t);
    // Performs `t` for the seat without refreshing the interface and returns
    // the next, empty transaction of the chain: chained to `t`, irreversible
    // when `t` was. The chain is undone and redone as one step.
    Brask::Ptr<Transaction> PartialyEvaluateTransaction(Player* player, Transaction* t);
    // Whoever sent the event drives its acting seat: the seat itself (as the
    // server stamps it), or a seat of this device acting for another seat
    // of this device.
    bool SenderDrivesSeat(const BaseGameEvent& event, const Player* seat) const;
    // The pause after a replayed move, in ms, by the replay speed (and, at
    // speed 4, the game speed).
    static int GetReplayBaseDelay(int replaySpeed, int gameSpeed);

    // ---- civil action events ----

    // ---- end-of-turn, politics, military and decision events ----
    // The value recorded for the leader ROSTAVEL at the end of a turn with
    // `cards` military cards against the hand limit: 2 at or over the
    // limit, 1 exactly one below it, else 0.
    static int GetRostavelHandMark(int cards, int limit);
    // Whether a defence of value `defence` (cards and sacrificed unit)
    // repels an attack: only when the defender defends, and equal strengths
    // defend.
    static bool IsAggressionDefended(bool defend, int attack, int defenceStrength, int defence);

    // ---- aggression evaluation ----
    // Carries out an aggression that was not repelled: the attacker's rules
    // resolve it into `t`; a loot choice left to the attacker moves the
    // turn to the politics resolution, else the next phase follows. The
    // aggression is recorded in the graph statistics. `atOnce`: the
    // defender could not survive it, so it was never answered.
    void DoEvaluateAgression(Transaction* t, Military* card, Player* attacker, Player* defender, int attackStrength,
                             bool atOnce);

    // ---- decisions, hand emphasis and commit flags ----
    // Emphasises the hand the phase plays from: the military hand in the
    // politics phases (1), tilted for discarding (2), else the civil hand (0).
    void UpdateHandEmphasizeType();
    // The seat whose buildings the destroy-building step shows: the loser
    // of a loot, else the current target of a multi-target event, else the
    // acting player.
    Player* GetDestroyBuildingTarget() const;
    // Puts one close button on the building of each event choice of the
    // acting player; the button's index is the answer sent when it is
    // tapped. When some choice names no building shown on the tableau the
    // event-choice dialog opens instead, and no button is put.
    void PrepareDestroyBuildingUI();
    void ClearDestroyBuildingButtons();
    bool IsDestroyBuildingStep() const { return !destroyBuildingButtons.empty(); }
    const std::vector<Brask::Ptr<QOR::Area>>& GetDestroyBuildingButtons() const { return destroyBuildingButtons; }
    // Whether an end of turn goes out at once (committing the batch queue).
    bool IsEndOfTurnDefinitive() const;

    // ---- action buttons ----
    // A tap on a button of an action menu: the answers of the decision menus
    // asked while an event waits to be sent, and the pact offer.
    bool ProcessGestureActionButton(Target target, Gesture gesture) override;
    // Card plays and action buttons
    // Hand re-arrangements after a refused or cancelled play animate this long.
    static constexpr float kHandArrangeSeconds = 0.2f;
    // The row of the action-button table the button's id selects: the event
    // sent, the dialog opened or the effect; an unknown id does nothing.
    bool ApplyActionButton(ActionButton& button, Player* player);
    // The decision menu holding the button hides; any other menu's card detail too.
    void CloseMenuOf(ActionButton& button);
    // The seat's military and civil hands laid out again, the interface refreshed.
    void RearrangeHandsOf(Player* player);
    // Drags and double taps: card-row cards taken, hand cards played, a
    // worker dragged off a card in play onto another card (upgrade) or the
    // free-worker pool (destroy), and military hand cards played.
    bool ProcessGestureCivilCards(Target target, Gesture gesture) override;
    bool ProcessGestureMilitaryCards(Target target, Gesture gesture) override;
    // The tap that resumes a turn replay paused without a timer.
    bool ProcessAnimLoadingEnabledGestures(Target target, Gesture gesture) override;
    // Takes the card-row card for this device's player; a lab or library
    // the leader USKAVEL could take opens its detail to choose how.
    void CheckAndTakeCardFromRow(CivilCard* card);
    // Whether the card was played (or its choice opened); false puts it back
    // into the hand.
    bool PlayCivilCard(Player* player, CivilCard* card);
    bool PlayMilitaryCard(Player* player, MilitaryCard* card);
    // The partner choice of this device's pact card.
    void ShowChoosePactPartnerDialog(MilitaryCard* card);
    // The ULMARID choice that the end-turn confirmation will send (0: none),
    // kept on this device's seat while the warnings wait.
    int32_t GetPendingUlmaridChoice() const;
    // The worker dragged off a card, dropped at (x, y) by the player: an
    // upgrade onto another card, a destroy onto the free-worker pool, else
    // back onto its card.
    void DropWorker(Player* player, float x, float y);
    // A drag that a state change or an arriving event cut off: the dragged
    // card goes back to its slot or hand, a worker back onto its card.
    void CancelDrag();
    // The board's router cut a drag off: the card or token held goes back.
    void PutBackDraggedPiece() override;
    // The parts of a civil-card gesture (its kind as the gesture handler
    // numbers it) by where the card lies: in play (its worker), in the card
    // row, in the hand.
    bool WorkerGesture(Player* local, CivilCard* card, int kind, CIwFVec2 at);
    bool RowCardGesture(CivilCard* card, int kind, CIwFVec2 at);
    bool HandCardGesture(Player* local, CivilCard* card, int kind, CIwFVec2 at);
    // The worker drag's marks cleared, the worker back on its parent's layer.
    void EndWorkerDrag(QOR::Component* dragged);
    // The cards of the leaders' political abilities: sent, or the card's
    // detail when the ability cannot be used now.
    void PlayLeaderAbilityCard(Player* player, MilitaryCard* card);
    // The answer of a decision menu; false for another id.
    bool ProcessDecisionButton(ActionButton* button);

    // ---- results of aggressions and wars ----
    // The war-over-technology choice of the war's winner, created,
    // registered and shown when this device's person decides for him;
    // false otherwise.
    bool CreateWarOverTechDialog();

    // Gestures, tokens and decision dialogs
    // The state's own controls: destroy-building close buttons, raise
    // population, undo, redo, end of turn and its confirmations, pass
    // politics, discard confirmation, Red Cross reminders, and the tactic
    // token dragged onto a common tactic.
    bool ProcessStateSpecificGestures(Target component, Gesture gesture) override;
    // Tokens dragged out of the shown token banks: a yellow token onto the
    // free-worker pool or a unit, a free worker onto a building or unit, a
    // blue token onto the wonder under construction. A tap on a bank is
    // consumed; a drop that leads nowhere puts the token back.
    bool ProcessGestureYellowTokens(Target component, Gesture gesture) override;
    bool ProcessGestureFreeWorkers(Target component, Gesture gesture) override;
    bool ProcessGestureBlueTokens(Target component, Gesture gesture) override;
    // The card of the player's tableau picture under (x, y), the later one
    // of overlapping pictures; wonders only `withWonders`.
    CivilCard* GetCivilCardFromMapObjectByXY(Player* player, float x, float y, bool withWonders) const;
    // Clears the discard marks and check marks of the acting player's hand.
    void DeleteDiscardButtons();
    // A token lifted out of a bank goes back into it and the drag ends: a
    // drag cut off by an arriving event or a state change leaves the banks
    // showing the rules' counts.
    void PutLiftedTokenBack();
    bool IsFreeWorkerDragActive() const { return liftedToken && liftedKind == LiftedWorker; }
    QOR::Component* GetLiftedToken() const { return liftedToken.get(); }

private:
    enum LiftedKind { LiftedNone, LiftedYellow, LiftedWorker, LiftedBlue };
    bool ProcessDestroyBuildingTap(const Target& component);
    bool ProcessRaisePopulationTap(Player& local);
    bool ProcessControlTap(const Target& component, Player& local);
    bool ConfirmTapped(const Target& component, Player& local);
    bool ProcessRedCrossTap(const Target& component);
    bool EndTurnTapped(Player& local);
    void SendEndTurn(Player& local, int ulmaridChoice);
    bool ProcessTacticTokenDrag(const Target& component, Gesture gesture);
    bool DropTacticToken(Player& local, float x, float y);
    // 1 consumed, 0 not handled, -1 the handler's own drag rules apply.
    int TokenGestureEntry(const Target& component, Gesture gesture, const QOR::Component* bank) const;
    // The seat whose token banks the board shows, or none.
    Player* ShownBanksOwner() const;
    // Lifts the token of `owner`'s bank into the scene's root area centred
    // on (x, y) and starts dragging it.
    void LiftToken(Brask::Ptr<QOR::Component> token, LiftedKind kind, Player* owner, float x, float y);
    // The start and the moves of a drag of a free worker or a blue token out
    // of `local`'s banks: 1 handled, 0 the bank had no token, -1 the gesture
    // is neither (the drop is the handler's own).
    int DragFromBank(const char* tutorialKey, LiftedKind kind, Player& local, Gesture gesture);
    CivilCard* DropTarget(Player* local, float x, float y) const;
    void OfferOrSend(Brask::Ptr<ActionMenu> menu, BaseGameEvent* event);
    Brask::Ptr<QOR::Component> liftedToken;
    Brask::Ptr<Player> liftedFrom;
    LiftedKind liftedKind = LiftedNone;

protected:
    // Phases and flow.
    // The session's copy of the phase that the rules model reads.
    void PublishPhase();
    Phase phase = Politics;
    int32_t subStep = SubStepNone;
    Phase nextPhase = Politics;
    bool showPhaseCaption = true;
    // The player who acts now: the turn player or the one resolving a choice.
    Brask::Ptr<Player> actingPlayer;
    int32_t militaryToDiscard = 0;
    bool internationalAgreementPending = false;
    Brask::Ptr<Dialog> eventChoiceDialog;
    bool aiActionPending = false;
    // The log-style text box of a slowly replayed turn.
    Brask::Ptr<QOR::Component> replayTextBox;

    // End of turn and computer turns.

    // Wonder completion and the politics-phase check.

    // Applying events.
    // A check on receipt failed: recorded through ConsistencyCheck as
    // "<type name> refused: <why>", nothing applied; answers Quiet.
    EventExit RefuseEvent(const BaseGameEvent& event, const char* why);
    static bool IndexInRange(int index, size_t count) { return index >= 0 && (size_t)index < count; }
    EventExit DispatchEvent(BaseGameEvent* event, Player* player);
    EventExit ApplyUndoOrRedo(Player* player, bool undo);
    void FinishEvent(EventExit exit, Player* player);
    // The pause and the text box that show a replayed move.
    void PresentTurnReplay(Player* player);
    // Per event: the transaction being built (replaced along a chain), the
    // board object the event changed, and whether its replay is slowed down.
    Brask::Ptr<Transaction> transaction;
    Brask::Ptr<QOR::Component> focusObject;
    bool slowDown = false;

    // Civil action events.
    // The events of the action phase that change the acting seat's own
    // civilisation; re-checked on receipt with the rules' predicates.
    EventExit ApplyCivilActionEvent(BaseGameEvent* event, Player* player);
    EventExit ApplyTakeCard(BaseGameEvent* event, Player* player, bool uskavel);
    EventExit ApplyBuildWonder(BaseGameEvent* event, Player* player);
    EventExit ApplyUseLouvre(BaseGameEvent* event, Player* player, int uses);
    // Stops the chain of wonder stages at a wonder decision: the event
    // evaluation starts. False when no decision is pending.
    bool StartWonderDecision(Player* player);

    // End-of-turn, politics, military and decision events.
    // The events that end a turn, discard military cards, play political
    // cards, answer decisions, defend and finish wars; each is checked again
    // on receipt and refused through RefuseEvent when it does not fit.
    EventExit ApplyTurnAndPoliticsEvent(BaseGameEvent* event, Player* player);
    EventExit ApplyEndTurn(BaseGameEvent* event, Player* player);
    EventExit ApplyDiscardMilitary(BaseGameEvent* event, Player* player);
    EventExit ApplyPlayEvent(BaseGameEvent* event, Player* player);
    EventExit ApplyPassPolitics(BaseGameEvent* event, Player* player);
    EventExit ApplyPoliticalAbility(BaseGameEvent* event, Player* player);
    EventExit ApplyColonizeWithFarnwick(BaseGameEvent* event, Player* player);
    EventExit ApplyAggressionOrWar(BaseGameEvent* event, Player* player);
    EventExit ApplyDefence(BaseGameEvent* event, Player* player);
    EventExit ApplyOfferPact(BaseGameEvent* event, Player* player);
    EventExit ApplyCancelPact(BaseGameEvent* event, Player* player);
    EventExit ApplyAnswer(BaseGameEvent* event, Player* player);
    EventExit ApplyStealTechnologies(BaseGameEvent* event, Player* player);
    EventExit ApplySacrificeUnitInWar(BaseGameEvent* event, Player* player);
    // The end-of-turn statistics of the military hand, recorded at once.
    void RecordEndTurnHandStats(Player* player);

    // Aggression evaluation.

    // Decisions, hand emphasis and commit flags.
    // The close buttons of the destroy-building step, in the order of the
    // acting player's event choices; not empty exactly while the step runs.
    std::vector<Brask::Ptr<QOR::Area>> destroyBuildingButtons;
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
    // The step's hint by its text key, after the prefix that names whose
    // turn ends ("You: ..." or the other player's name).
    void ShowHint(const char* key);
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

// What follows the play of an event card, for every player at once, in
// timed steps: the played card goes onto the future events and earns its
// culture, the top current event is revealed and evaluated (a territory
// starts the colonisation auction), the revealed card stays on screen with
// an OK button until it is closed or its time is up, then it is discarded,
// the future events become current when the current ones ran out, and the
// state pops. Game events that arrive meanwhile are ignored.
class GameSession::EventEvaluation : public GameSession::BaseState {
public:
    enum Step {
        STEP_PLAYED_CARD = 0,
        STEP_CLOSE_UP_END = 1,
        STEP_REVEAL = 2,
        STEP_EVALUATE = 3,
        STEP_WAIT_FOR_CLOSE = 4,
        STEP_FUTURE_EVENTS = 5,
        STEP_WAIT_FOR_DIALOG = 6,
        STEP_END = 7,
    };
    // How long a revealed card stays: with a person at the table, and in a
    // game of computer players only (or headless).
    static constexpr int kPersonWaitMs = 20000;
    static constexpr int kComputerWaitMs = 3500;
    // A scoring dialog in a game of computer players only is hidden after this.
    static constexpr int kUnattendedDialogMs = 7000;

    explicit EventEvaluation(GameScene* scene);
    ~EventEvaluation() override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init() override {}
    void OneStep(float ms) override;
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent>) override {}
    bool AllowsHotSeatChange() override { return false; }
    // No pause is added while a saved game replays without animation.
    void Delay(float ms) override;
    void Delay(int ms) override { Delay((float)ms); }
    // Tutorial taps and the OK button; every gesture is consumed.
    bool ProcessAnimLoadingEnabledGestures(Target component, Gesture gesture) override;

    // Clears every seat's viewing mark, discards the revealed card, waits
    // 500 ms and goes on with the future events; hides the OK button and
    // the info text when they exist.
    void UnViewCard();
    // The OK button under the card (replacing an earlier one).
    void CreateOKButton(QOR::Component* card);
    // The info text box above the OK button; with a component, both are
    // moved up (and the component with them) to stay on the screen.
    void ShowInfoArea(const Brask::String& text, QOR::Component* component);
    // The scoring dialog of the revealed card with the points per seat; then the card is discarded. Nothing while a saved game
    // replays without animation.
    void ShowScoringDialog(const std::map<Player*, int>& points);
    // Lines of effects that wait for the players' own turns; all silent
    // unless the session resolves events before the player's turn.
    void LogPostponedEventInit();
    void LogPostponedEventAdd(Player* player);
    void LogPostponedEventForPlayer(Player* player);
    void LogPostponedEventForAll();
    void LogPostponedEventFinish();

    // Applies the revealed card to every player (VURNEventEffects.cpp).
    void DoEvaluateEvent();

    MilitaryCard* GetRevealedCard() const { return revealedCard.get(); }
    MilitaryCard* GetPlayedCard() const { return playedCard.get(); }
    ButtonRound* GetOKButton() const { return okButton.get(); }
    QOR::Component* GetInfoArea() const { return infoArea.get(); }
    bool IsDialogShown() const { return dialogShown; }
    // A dialog of the card's own is up: the evaluation waits for it to close.
    void SetDialogShown(bool value) { dialogShown = value; }
    const std::vector<Brask::Ptr<Player>>& GetPostponedPlayers() const { return postponedPlayers; }
    GameScene* GetScene() const { return scene; }

protected:
    void StepPlayedCard();
    void StepCloseUpEnd();
    void StepReveal();
    void StepEvaluate();
    void StepWaitForClose();
    void StepFutureEvents();
    void StepWaitForDialog();
    void StepEnd();
    // The territory branch of the evaluation.
    void EvaluateTerritory();
    // The game's log: one line, one step further in, one step back.
    void Log(const Brask::String& text);
    void Indent();
    void UnIndent();
    // Every seat is a computer player (or the game runs headless).
    bool OnlyComputersWait() const;
    // The same, or a replay shown move by move: a shown dialog then stays
    // the unattended pause and goes by itself.
    bool NobodyClosesTheDialog() const;

    std::vector<Brask::Ptr<Player>> postponedPlayers;
    bool dialogShown = false;
    Brask::Ptr<ButtonRound> okButton;
    Brask::Ptr<QOR::Component> infoArea;
    Brask::Ptr<MilitaryCard> revealedCard;
    // The card the turn player played, between the close-up and the deck.
    Brask::Ptr<MilitaryCard> playedCard;
    // The revealed card has left the board.
    bool cardDiscarded = false;
};

// Waits for the partner's answer to a pact offer. The answer brings the
// pact into force (or not), is logged and recorded, and the state gives
// way to the dialog that shows the result.
class GameSession::PactProposalState : public GameSession::BaseState {
public:
    // The offer names the offering player, the partner and side A.
    PactProposalState(GameScene* scene, MilitaryCard* pactCard, UnresolvedAction* offer);
    ~PactProposalState() override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // Logs the offer; opens the negotiation window on the partner's device.
    void Init() override;
    bool IsInteractive() override { return true; }
    // Applies the partner's answer; every event then goes to the base state.
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) override;
    void SetStateUI(bool) override;
    // Asks the partner: the hand-over for a person, the answer of a computer.
    int ProcessPlayer(Brask::Ptr<QOR::Player> player) override;
    bool ProcessStateSpecificGestures(Target, Gesture) override { return false; }

    void SendResponseEvent(Brask::Ptr<Player> player, bool accept);
    Player* GetPactAcceptor() const { return partner.get(); }
    Player* GetOfferer() const { return offerer.get(); }
    Player* GetSideA() const { return sideA.get(); }
    Player* GetSideB() const { return sideB.get(); }
    MilitaryCard* GetPactCard() const { return pactCard.get(); }

private:
    void ApplyAnswer(bool accepted);
    Military* Pact() const;
    // The offer's log line: with the offerer's side for a pact with two sides.
    const char* OfferKey() const;
    int SideCode() const;

    Brask::Ptr<Player> sideA;
    Brask::Ptr<Player> sideB; // set once the pact is accepted
    Brask::Ptr<Player> offerer;
    Brask::Ptr<Player> partner;
    Brask::Ptr<MilitaryCard> pactCard;
    bool answered = false;
};

// The colonisation auction for a territory: the able players bid military
// strength, either one after the other round the table (each bid above the
// last) or in one sealed round. The winner goes on to the sacrifice of his
// units; when everybody passes the territory is lost.
class GameSession::ColonisationState : public GameSession::BaseState, public Brask::DataListener {
public:
    ColonisationState(GameScene* scene, MilitaryCard* territoryCard);
    ~ColonisationState() override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // Sets the auction up: the bidders, the first bidder, the dialog.
    void Init() override;
    bool IsInteractive() override { return true; }
    // Applies bids and passes.
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) override;
    void SetStateUI(bool) override;
    // Asks a computer bidder; the delay before asking again.
    int ProcessPlayer(Brask::Ptr<QOR::Player> player) override;
    void OnThisPlayerSwitch() override;
    // The dialog's Confirm and Pass taps.
    bool ProcessStateSpecificGestures(Target component, Gesture gesture) override;
    // The lobby's turn update of an online sealed-bid round.
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) override;

    void SetColonisationUI();
    void SetBiddingRangeForThisPlayer();
    void SetBiddingPlayer(Player* player);
    // Ends the auction with a winner: the sacrifice state takes its place.
    void StartColonisationPhase(Player* winner);
    // The winner of the sealed round; highestBid becomes his price.
    Brask::Ptr<Player> ResolveWinnerOfSingleRoundedBidding();

    bool IsTurnBased() const;
    bool IsNewHighestBid(int bid) const;
    bool IsPlayerBidding(const Player* player) const;
    Brask::Ptr<ColonisationDialog> GetColonisationDialog() const;

    MilitaryCard* GetTerritoryCard() const { return territoryCard.get(); }
    const std::vector<Brask::Ptr<Player>>& GetBidders() const { return bidders; }
    const std::vector<Brask::Ptr<Player>>& GetInitialBidders() const { return initialBidders; }
    // The last positive bid of a player; 0 without one.
    int GetBid(const Player* player) const;
    int GetHighestBid() const { return highestBid; }
    bool IsSingleRound() const { return singleRound; }
    Player* GetBiddingPlayer() const { return biddingPlayer.get(); }
    bool IsWaitingForTurnUpdate() const { return waitingForTurnUpdate; }

private:
    Military* Territory() const;
    bool IsPassAndPlay() const;
    // Online, before the server has seen this device's last move: the
    // bidding controls wait for the lobby's turn update.
    void WaitForTurnUpdateIfUnseen();
    bool HasBid(const Player* player) const;
    void StoreBid(Player* player, int bid);
    // Only the seat whose bid is awaited, from the device that drives it,
    // and never above its colonisation strength.
    bool AcceptsBidFrom(const EventColonisationBid& bid, Player* bidder) const;
    // Goes round the table from the bidding seat to the next seat that may
    // still bid; in the sealed round the bidder's online turn ends.
    void ChooseNextBidder(Player* bidder, int bid);
    // Every seat but the winner resolves the colonisation and loses its
    // sacrifice marks.
    void ResolveForEveryPlayer(Player* winner);
    // Nobody bid: the territory is lost and the dialog shows it.
    void EndWithoutWinner();
    void FinishEvent(Brask::Ptr<QOR::BaseGameEvent> received);

    Brask::Ptr<MilitaryCard> territoryCard;
    Brask::Ptr<ColonisationDialog> dialog;
    std::vector<Brask::Ptr<Player>> bidders;        // seating order
    std::vector<Brask::Ptr<Player>> initialBidders; // as Init left them
    std::vector<std::pair<Brask::Ptr<Player>, int>> bids; // seating order
    int highestBid = 0;
    bool singleRound = false;
    bool answered = false;
    Brask::Ptr<Player> biddingPlayer;
    bool waitingForTurnUpdate = false;
};

// The last state of every game, in timed steps: the age III events left in
// the event decks are revealed and scored, the leader bonus of the end is
// paid, the players are ranked by culture (shared places for equal
// culture, resigned players after all others), this device's player gets
// its achievements, and an online game reports its result and waits for
// the ranked reply. Then it waits for the player to leave the game.
class GameSession::EndOfGame : public GameSession::BaseState, public Brask::NetMessagesListener {
public:
    static const char* const CLASS_NAME; // "GameSession::EndOfGame"

    enum Step {
        kStart = 0,
        kNextFinalEvent = 1,
        kFinalEvent = 2,
        kFinalEventShown = 3,
        kAfterFinalEvent = 4,
        kLeaderBonus = 5,
        kResults = 6,
        kOnlineResults = 7,
        kWaitForRank = 8,
        kShowExperience = 9,
        kExperienceShown = 10,
        kOfflineResults = 11,
        kChallengeResults = 12,
        kRankShown = 13,
        kAfterChallengeDialog = 15,
    };
    // Where leaving the game leads.
    enum NextScene {
        kMainMenu = 0,
        kLobby = 1,
        kChallengeResult = 2,
        kChallenges = 3,
        kChallengesExpansion = 4,
        kChallengesMix = 5,
    };
    // How long each final event stays when nobody has to tap.
    static constexpr int kUnattendedEventMs = 6000;

    // Records a finished challenge: the card set, the scenario and the
    // result; answers the best result before it, -1 when there was none.
    using ChallengeRecorder = std::function<int(int cardSet, const Brask::String& scenario, int result)>;
    // Until the challenge store exists a game records its results here; with
    // none installed every challenge counts as finished for the first time.
    static void SetChallengeRecorder(ChallengeRecorder recorder);

    explicit EndOfGame(GameScene* scene);
    ~EndOfGame() override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;

    void Init() override;
    // The steps that wait for the player: 3, 7, 10, 11 and 13.
    // The board behind the dialog takes its generic taps; while the dialog
    // is minimised the info line leads back to it.
    void SetStateUI(bool) override;
    bool IsInteractive() override;
    // A requested leave is carried out at the start of the next frame.
    void Update(float ms) override;
    void OneStep(float ms) override;
    // The buttons of the dialog; every tap it handles answers true.
    bool ProcessStateSpecificGestures(Target component, Gesture gesture) override;
    // The first ranked reply is taken; anything else, or a second reply, is not.
    bool ProcessNetMessage(const Brask::NetMessage& message) override;

    // Orders the players still in the game by culture and logs the places.
    void LogFinalResults();
    // The result of every player, resigned ones included, for the server.
    Brask::Ptr<VURNFinalizeGameSessionMessage> CreateFinalizeMessage() const;
    void SendEndGameInfoEvent();
    // This device's player's lead over the best other player (-1 both when
    // behind), recorded for the scenario.
    void CheckChallengeResult(int& result, int& previous);
    void ResolveEoGCalls();
    void OnPlayersSessionEnd();
    // Asks to leave the game for `nextScene`; the game is left on the next
    // frame, and only once.
    void MoveOn();
    void DisplayChallengesResults();
    // After a won game, on a system with a store page: shows the rating
    // question when the active profile says it is due. True while it shows.
    bool AskForRating();
    RateUsDialog* GetRatingDialog() const { return ratingDialog.get(); }

    int GetStep() const { return step; }
    EndOfGameDialog* GetDialog() const { return dialog.get(); }
    const std::vector<Brask::Ptr<Player>>& GetResults() const { return results; }
    int GetNextScene() const { return nextScene; }
    bool IsAllComputer() const { return allComputer; }
    int GetFinalEventsShown() const { return finalEventsShown; }
    int GetFinalEventsTotal() const { return finalEventsTotal; }
    // The final event on show in the dialog, null between events.
    MilitaryCard* GetFinalEventCard() const { return finalEventCard.get(); }
    const RankedData* GetRankedData() const;
    int GetChallengeResult() const { return challengeResult; }
    int GetPreviousBest() const { return previousBest; }
    // The connection was lost while the ranked reply was awaited.
    void SetResendPending(bool value) { resendPending = value; }
    bool IsResendPending() const { return resendPending; }
    bool IsMoveOnRequested() const { return moveOnRequested; }
    bool HasLeftGame() const { return leftGame; }
    // The finalize messages sent so far (a lost connection sends it again).
    int GetFinalizeMessagesSent() const { return finalizeMessagesSent; }

protected:
    void StepStart();
    void StepNextFinalEvent();
    void StepFinalEvent();
    void StepAfterFinalEvent();
    void StepLeaderBonus();
    void StepResults();
    void StepWaitForRank();
    // A step that waits for a tap: the Continue button shows.
    void WaitForUser();
    void LogLine(const Brask::String& text);
    // Every seat still in the game records its culture in the graph series.
    void RecordFinalCulture();
    // The places of the players in `results`, shared by equal culture.
    void LogPlayingPlaces();
    void LogResignedPlaces();
    void OnContinue();
    // Empties the session and leaves the game for `nextScene`.
    void LeaveGame();

    Brask::Ptr<EndOfGameDialog> dialog;
    std::vector<Brask::Ptr<Player>> results;
    Brask::Ptr<MilitaryCard> finalEventCard;
    int32_t nextScene = kMainMenu;
    Brask::Ptr<RankedData> rankedData;
    int32_t finalEventsShown = 0;
    int32_t finalEventsTotal = 0;
    int32_t challengeResult = -1;
    int32_t previousBest = -1;
    Brask::Ptr<Dialog> challengeDialog;
    Brask::Ptr<RateUsDialog> ratingDialog;
    bool resendPending = false;
    bool allComputer = false;
    bool moveOnRequested = false;
    bool leftGame = false;
    bool listening = false;
    int32_t finalizeMessagesSent = 0;
};

// The winner of a colonisation auction pays his bid in military strength:
// units, bonus cards from his hand and leader uses. The state waits for his
// choice, applies it and gives him the territory as a colony.
class GameSession::ColonisationUnitSacrificingState : public GameSession::BaseState {
public:
    ColonisationUnitSacrificingState(GameScene* scene, Player* player, MilitaryCard* territoryCard, int bid);
    ~ColonisationUnitSacrificingState() override;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    bool IsInteractive() override { return true; }
    // Applies the winner's sacrifice; every other event is dropped.
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) override;
    void SetStateUI(bool) override;
    // Opens the sacrifice dialog on the winner's device.
    void OnResume() override;
    int ProcessPlayer(Brask::Ptr<QOR::Player> player) override;
    void OnThisPlayerSwitch() override { OnResume(); }
    // The dialog's Confirm tap.
    bool ProcessStateSpecificGestures(Target component, Gesture gesture) override;

    void SendSacrificingEvent();

    Player* GetPlayer() const { return player.get(); }
    MilitaryCard* GetTerritoryCard() const { return territoryCard.get(); }
    int GetBid() const { return bid; }
    ColonisationSacrificeUnitsDialog* GetDialog() const { return dialog.get(); }

private:
    Military* Territory() const;
    void ApplySacrifice(EventSacrificeUnits& event);
    // The defence cards' ages and the ages of the other cards given up
    // through the leader that gives up any card.
    void LogBonusCards(const std::vector<Brask::String>& ageTexts, const std::vector<Brask::String>& cardNames,
                       int firstAge, int secondAge);
    // One worker of each unit back to the bank; the cards off the hand.
    void GiveUp(const std::vector<Civil*>& units, const std::vector<Military*>& cards);

    Brask::Ptr<Player> player;
    Brask::Ptr<MilitaryCard> territoryCard;
    int bid = 0;
    Brask::Ptr<ColonisationSacrificeUnitsDialog> dialog;
};

} // namespace VURN
