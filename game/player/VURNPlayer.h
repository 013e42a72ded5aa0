#pragma once
// One seat of the game: the session player with its rules model and
// everything the board shows for it (desk, board camera, tableau, hands,
// token banks, reminder bar, avatar) and its computer opponent. Every change
// of the player's civilisation runs through the seat's transactions, which
// change the rules model and the board together.
#include "BraskSoftLink.h"
#include "QORArea.h"
#include "QORLogArea.h"
#include "QORPlayer.h"
#include "QORToken.h"
#include "VURNAI.h"
#include "VURNAtomicWorld.h"
#include "VURNButtonRound.h"
#include "VURNPlayerImage.h"
#include "VURNReminder.h"
#include "VURNSessionConfig.h"
#include "VURNTransaction.h"

#include <array>
#include <vector>

namespace Brask {
class Camera3D;
}

namespace QOR {
class Area;
class Log;
class LogArea;
class BMLabel;
class Component;
} // namespace QOR

namespace VURN {

class Avatar;
class ButtonRound;
class CivilCard;
class Deck;
class HandManager;
class MilitaryCard;
class NationRatingsArea;
class PlayerArea;
class Reminder;
class SeatBoard;
class TacticToken;
class TokenBanks;

class Player : public QOR::Player, public AtomicWorld {
public:
    // A seat without configured player, colour or seat index (an online
    // game gives them afterwards).
    explicit Player(Brask::GameSession* session = nullptr);
    // A seat of a game built from a configuration: its seat index (0 first;
    // the colour is index + 1) and its configured player (may be null),
    // whose flags the seat reads.
    Player(int index, ConfigPlayer* record, Brask::GameSession* session);
    ~Player() override;

    // ---- seat ----
    int GetSeatIndex() const { return seatIndex; }
    void SetSeatIndex(int index) { seatIndex = index; }
    // Builds the desk with the board, tableau, hands, token banks, reminder
    // bar and info panel, and puts the starting cards on the board.
    void CreateComponents();
    // Puts the token banks onto the desk in front of the hands; nothing when
    // they are there already.
    void PlaceTokenBanks(bool animated);
    // Lays the desk out for the canvas's present shape, as CreateComponents
    // does: its size, the landscape, the reminder bar, the hands, the banks
    // and the tableau's fitting, keeping the cards where they belong.
    void LayOutDesk();
    // A starting technology goes into play; other cards are ignored.
    void AddStartingCardOnBoard(Brask::Ptr<CivilCard> card);
    // Attaches a computer opponent of the level (0-2; 3, the training
    // opponent, plays as 0), replacing any earlier one, and keeps the level.
    void CreateAI(int level);
    bool HasAI() const override { return ai != nullptr; }
    // Marks the opponent removed and releases it.
    void RemoveAI() override;
    AI* GetAI() const { return ai.get(); }
    // Attaches an opponent built elsewhere (a scripted one), keeping the level.
    void SetAI(Brask::Ptr<AI> opponent, int level) {
        ai = opponent;
        aiLevel = opponent ? level : -1;
    }
    // The level given to CreateAI; -1 for a seat a person plays.
    int GetAILevel() const { return ai ? aiLevel : -1; }
    // An online seat whose login marks it as the server's computer player.
    bool IsOnlineAI() const { return onlineAI; }
    void SetOnlineAI(bool value) { onlineAI = value; }

    PlayerImage* GetPlayerImage() const { return image.get(); }
    // The seat's area on the board; null until the components are built.
    PlayerArea* GetPlayerArea() const { return playerArea.get(); }
    void SetPlayerArea(PlayerArea* area);
    // The seat's full-screen desk that holds its components.
    QOR::Area* GetPlayerDesk() const { return desk.get(); }
    // The prototype camera of the board and of the cards put on it.
    Brask::Camera3D* Get3DCam() const { return boardCamera.get(); }
    QOR::Component* GetBoard() const { return board.get(); }
    QOR::Area* GetBottomLandscape() const { return bottomLandscape.get(); }
    TokenBanks* GetTokenBanks() const { return tokenBanks.get(); }
    HandManager* GetHandManager() const { return handManager.get(); }
    QOR::Area* GetReminderBar() const { return reminderBar.get(); }
    QOR::Area* GetInfoPanel() const { return infoPanel.get(); }
    QOR::BMLabel* GetInfoLabel() const { return infoLabel.get(); }
    Brask::Ptr<Avatar> GetPlayerAvatar() const;
    void SetPlayerAvatar(Brask::Ptr<Avatar> avatar);
    void SetExtraNationRatingsArea(Brask::Ptr<NationRatingsArea> area);
    void ClearExtraNationRatingsArea();
    NationRatingsArea* GetExtraNationRatingsArea() const { return extraNationRatingsArea.get(); }
    // The token banks' free workers; 0 before the banks exist.
    int GetFreeWorkersCount() const;
    // Military cards of an age (0 to 4) the player has not seen; an age out
    // of range gives an empty list.
    std::vector<Military*>& GetUnseenMilitaries(int age);
    bool IsVisible() const { return visible; }
    void SetVisibility(bool value) { visible = value; }
    void SetDoesNotDiscardMilitary(bool value) { doesNotDiscardMilitary = value; }
    bool DoesNotDiscardMilitary() const { return doesNotDiscardMilitary; }
    bool MustSkipNextPolitics() const { return skipNextPolitics; }
    // The configured player is the training opponent.
    bool IsAIA() const;

    // ---- what the rules model asks of the seat ----
    // The seat's set-up record with its per-player rule flags; may be null.
    // Also reads the seat's rating bonuses from its flags.
    void SetConfigPlayer(Brask::Ptr<ConfigPlayer> record);
    bool HasFlag(const char* name) const { return configPlayer && configPlayer->HasFlag(name); }
    int GetFlagIntValue(const char* name) const { return configPlayer ? configPlayer->GetFlagIntValue(name) : 0; }
    Brask::String GetFlagStringValue(const char* name) const {
        return configPlayer ? configPlayer->GetFlagStringValue(name) : Brask::String();
    }
    // Rating bonuses of the seat: "bonusScience", "bonusCulture" and
    // "bonusStrength" (or "geometricStrength" when present), read when the
    // record is set; scenario rules may change the strength bonus later.
    int GetScienceBonus() const { return scienceBonus; }
    int GetCultureBonus() const { return cultureBonus; }
    // Raised for a moment by the statistics log to see what the bonus hides.
    void SetCultureBonus(int value) { cultureBonus = value; }
    int GetStrengthBonus() const { return strengthBonus; }
    void SetStrengthBonus(int value) { strengthBonus = value; }
    // What the leader "DICTATOR" counts in the strength rating.
    int GetDictatorStrength() const { return dictatorStrength; }
    void SetDictatorStrength(int value) { dictatorStrength = value; }
    // What the seat knows of a military event card: 1 when one of its
    // prepared events is that card, plus 2 when it is the event the seat
    // knows in advance (0 to 3).
    int KnowledgeOfEvent(const Military* card) const;
    // The event the seat looked at on top of the current events (the leader
    // "SAVETTE_OF_VELLOR"); forgotten at the start of its next turn.
    const Military* GetKnownEvent() const { return knownEvent; }
    void SetKnownEvent(const Military* card) { knownEvent = card; }
    // The culture of "UNITED_NATIONS" when this seat finished it.
    int32_t unitedNationsValue = 0;
    // The end-of-turn bonus picked in the leader ULMARID's menu (0 none, 1
    // strength, 2 science and culture or a civil action) while the end-of-turn
    // warnings wait for their confirmation, which sends it.
    int32_t pendingUlmaridChoice = 0;
    // Queues the decision on the image (with `next`, right behind the one
    // being answered) and shows its reminder at the same place; nothing when
    // the image already holds it.
    void AddUnresolvedAction(UnresolvedAction* action, bool next);
    // Resolves the head of the image's first queue and steps its resolution index back (not below 0).
    void ResolveCurrentAction();
    // Changes the blue bank; tokens missing for a negative result first come off the cards.
    void DoChangeBlueBank(int change);
    // The board the image is rebuilt from: the seat's tableau; none until it exists.
    virtual const SeatBoard* GetSeatBoard() const;
    // Rebuilds the image from the board (when there is one).
    void CopyState();
    // Compares the image with the board (when there is one) after a
    // transaction is performed, undone or redone; the image takes the
    // board's special technologies over. The answer is not used here.
    void CheckState();

    // AtomicWorld: the other seats' images and what lies outside the images.
    PlayerImage* GetImageOfPlayer(int32_t playerId) override;
    int GetImageCount() override;
    PlayerImage* GetImageAt(int index) override;
    void CarryOutOutside(Atomic& atomic, PlayerImage& target, bool forward, bool redo) override;
    void TargetFinished(PlayerImage& target) override;
    bool SameTacticCard(PlayerImage& image, PlayerImage& other) override;

    // Runs the transaction's atomic changes forwards on the rules images and
    // the board, checks the image against the board, refreshes the shown
    // values and keeps the transaction for undo (an irreversible one empties
    // the done list instead); whatever was undone can no longer be redone.
    void PerformTransaction(Transaction* transaction);
    // Forwards first to last (`redo` on a redo), backwards last to first;
    // the target switches of the transaction aim the changes between them
    // at another seat, whose shown values refresh when the switch ends.
    void EvaluateAtomicActions(Transaction* transaction, bool redo);
    void UndoAtomicActions(Transaction* transaction);
    // Undoes the latest step (a transaction with the pieces joined to it,
    // last first) and returns its first transaction; null when there was
    // nothing to undo. A joined piece whose predecessor was cleared away is
    // undone alone, without the check and the refresh, and null comes back.
    Brask::Ptr<Transaction> UndoLastTransaction();
    // The last transaction of the done list after redoing; null when there was nothing to redo.
    Brask::Ptr<Transaction> RedoTransaction();
    void ClearTransactionsForUndoRedo();
    int DoneTransactionsCount() const { return (int)done.size(); }
    int UndoneTransactionsCount() const { return (int)undone.size(); }
    bool CanUndo() const { return !done.empty(); }
    bool CanRedo() const { return !undone.empty(); }

    // Carries one atomic change out on this seat, forwards or backwards:
    // the rules images through the image executor, then the board.
    void DoOrUndoAtomicAction(Brask::Ptr<Atomic> atomic, Brask::Ptr<Transaction> transaction, bool forward,
                              bool redo);
    // The political card played this turn and the "feat_manhattan_project"
    // progress, as the atomic changes leave them.
    MilitaryCard* GetPlayedPoliticalCard() const { return playedPoliticalCard.get(); }
    int GetManhattanCounter() const { return manhattanCounter; }
    // Refreshes the shown values (ratings, happiness faces, avatar, ratings
    // areas) on the board; the flags change nothing.
    virtual void UpdateInfo(bool, bool);

    // ---- what the change of age and the military reshuffle ask of the seat ----
    // The seat's board carries these out; a seat without one has nothing to change.
    // The last yellow token of the seat's yellow bank, taken off the board;
    // null when the bank shows none.
    virtual Brask::Ptr<QOR::Token> TakeLastYellowToken();
    // Civil cards in hand two or more ages older than the new age go to the
    // civil discard (one "EOA_CC" statistics item each); their names are appended.
    virtual void DoDiscardOldCivilCardsWhenChangingAge(int age, std::vector<Brask::String>& texts);
    // Military cards in hand at least two ages older than the new age go
    // to their discard piles; returns how many went.
    virtual int DoDiscardOldMilitaryCardsWhenChangingAge(int age);
    // Appends every card of the deck to the unseen cards of the age.
    virtual void InitUnseenMilitaries(int age, Deck* deck);
    // Forgets the known discards of the session's current age (its
    // discard pile has just become the deck again).
    virtual void ClearMyMilitaryDiscard();

    // The token the seat marks its tactic with; null until the board makes it.
    Brask::Ptr<TacticToken> GetTacticToken() const;
    void SetTacticToken(Brask::Ptr<TacticToken> token);


    // The next event that will surely come, as this seat knows it (through
    // its prepared events, or the revealed future events of KALVIRANDUS);
    // null when nothing is sure. A seat without a board knows none.
    virtual Brask::Ptr<MilitaryCard> GetSureEvent() const;
    virtual Brask::Ptr<MilitaryCard> GetSureEventKalvirandus() const;

    // Online: the game server counts this seat's time now.
    bool IsOnTurnOnline() const { return onTurnOnline; }
    // The seat's online count-down timer runs exactly while the flag is set
    // (not while a saved game loads).
    void SetOnTurnOnline(bool value);

    // Feats of the game the seat has earned, each registered once.
    void RegisterFeat(const char* name);
    void UnregisterFeat(const char* name);
    bool HasFeat(const char* name) const;

    // The rich-text colour code (RRGGBB) messages write a seat colour's
    // names in; empty for a colour no seat takes.
    static const char* MessageColourOf(Brask::Color seat);
    // Swaps the rich-text codes of the four player colours for the darker
    // ones that stay readable on light card faces, plates and bars.
    static void DarkenPlayerColors(Brask::String& text);
    // The same dark ink of a seat colour, for texts drawn in a plain
    // colour; false for a colour no seat takes (the ink is left as it is).
    static bool DarkInkOf(Brask::Color seat, CIwColour& ink);
    // The same names lighter, for the dark title bars of dialogs.
    static void LightenPlayerColors(Brask::String& text);

    // ---- set-up, identity and shown values ----
    // The flag is present and its text is `value`.
    bool HasStringFlag(const char* name, const Brask::String& value) const;
    // Start-of-game set-up for the place in the starting order (0 first):
    // bonuses from the flags, spent military actions, civil actions cut to
    // place + 1, and the feat "noCult".
    void InitGame(int seat);
    // Starting leader, culture, military actions, free workers and yellow
    // tokens from the flags.
    void ApplyFlags();
    // This device's player counting the spectated one, and the player on
    // turn; false without session. (This device's player alone is the
    // inherited IsThisPlayer.)
    bool IsThisPlayerWithSpectate() const;
    bool IsTurnPlayer() const;
    void SetActive(bool active) override;
    // The avatar's reminders of the used leaders and of the castle.
    void UpdatePlayerAvatar();
    void UpdateExtraNationRatingsArea();
    // The escaped name in a run of the player's message colour.
    Brask::String GetMsgName() const override;
    // Each call spends (n > 0) or gives back (n < 0) one action |n| times.
    void DoSpendMilitaryActions(int n);
    void DoSpendCivilActions(int n);
    // Culture and science points never drop below 0; the produced-science
    // total takes the whole change.
    void DoChangeCulture(int n);
    void DoScoreScience(int n);
    // Empty without feats; else "<name>'s feats: a, b".
    Brask::String GetFeatsDesc() const;
    bool HadOnceALeader(const Brask::String& identifier) const;
    // Every leader the seat had in play, oldest first.
    const std::vector<Civil*>& GetLeadersOnceInPlay() const { return leadersEverInPlay; }
    // Also finds a wonder that was ravaged.
    bool HadOnceAWonder(const Brask::String& identifier) const;
    // Clears the newly-taken marks of the civil hand, then the image's own.
    void InitActionPhase();
    void SetAllCardsAsNotNewlyTaken();

    // ---- tokens and resources ----
    // Every count the board aims at is read from the rules model. A move
    // that needs a token the board does not show reports the inconsistency
    // and moves nothing. Delays are in seconds.
    // One blue token from the blue bank onto the card (nothing when the bank is empty).
    void DoPutBlueToken(Brask::Ptr<CivilCard> card, float delay);
    // One blue token from the card into the blue bank.
    void DoReturnBlueToken(Brask::Ptr<CivilCard> card, float delay);
    // One free worker onto the card, and back.
    void DoPutYellowToken(Brask::Ptr<CivilCard> card);
    void DoReturnYellowToken(Brask::Ptr<CivilCard> card);
    // One yellow token between the yellow bank and the card (the edit mode's moves).
    void DoPutYellowTokenFromYellowBank(Brask::Ptr<CivilCard> card);
    void DoReturnYellowTokenToYellowBank(Brask::Ptr<CivilCard> card);
    // One yellow token from the yellow bank to the free workers, and back.
    void DoPutFreeWorker();
    void DoReturnFreeWorker();
    // One token between the scene's pool and the seat's bank.
    void DoAddYellowTokenToBank();
    void DoRemoveYellowTokenFromBank();
    void DoAddBlueTokenToBank();
    void DoRemoveBlueTokenFromBank();
    // The card shows the slot's blue tokens; with `noAdding` surplus tokens
    // go back but missing ones are not put.
    void DoUpdateCardBlueTokensByImage(Brask::Ptr<CivilCard> card, const TechSlot* slot, bool noAdding);
    // The card shows the slot's workers.
    void DoUpdateCardYellowTokensByImage(Brask::Ptr<CivilCard> card, const TechSlot* slot);
    // Farms, mines and labs of every age show their blue tokens: surplus
    // tokens return first, then missing ones are put.
    void DoUpdateProdBuildingsBlueTokensByImage();
    // The bank shows the rules model's bank count.
    void DoUpdateYellowTokenBankByImage();
    void DoUpdateBlueTokenBankByImage();
    // The start delay of the next token move: 0 unless the stagger is on,
    // then 0.25 s more than the previous one (the first is 0).
    float GetCurrentTokenAnimDelay();
    void StartTokenAnimDelay();
    void StopTokenAnimDelay();
    bool IsTokenAnimDelayOn() const { return tokenAnimDelayOn; }
    // The upkeep steps of the rules model, then the production buildings
    // refreshed with staggered token moves; each returns the step's result.
    int DoHarvest();
    int DoConsumption();
    int DoProduction();
    int DoCorruption();
    // Blue tokens between the bank and the card's slot (its own reverse with -n).
    void DoChangeBlueTokens(Brask::Ptr<CivilCard> card, int n);
    // Workers between the free workers and the definition's slot.
    void DoChangeYellowTokens(Civil* civil, int n);
    void DoChangeYellowBank(int n);
    // One worker from the card back to the yellow bank (unit sacrifice).
    void DoSacrificeYellowTokenToBank(Brask::Ptr<CivilCard> card);
    // Gains (n > 0) or pays; the amount gained, negative when paid.
    int DoChangeResources(int n);
    int DoChangeFood(int n);
    // Yellow tokens between the yellow bank and the free workers.
    void DoChangePopulation(int n);
    // Science points never fall below 0; the game's science total counts
    // only what really changed, unless `noTotal`.
    void DoChangeScience(int n, bool noTotal);
    // Gives back n spent actions (a negative n spends); each step only while there is one to move.
    void DoUnspendCivilActions(int n);
    void DoUnspendMilitaryActions(int n);
    void DoRefeshCivilActions();
    void DoRefeshMilitaryActions();
    int GetCountTechsThisTurn() const;
    // This seat is the one the scene's zoom area shows.
    bool IsInZoomArea() const;

    // ---- reminders of unresolved actions ----
    // Takes the action out of the image's queues and drops its reminder.
    void RemoveUnresolvedAction(UnresolvedAction* action);
    // Moves the action to the resolved list (for undo) and drops its reminder.
    void ResolveAction(UnresolvedAction* action);
    // Resolves the head of the war queue.
    void ResolveCurrentWar();
    // Puts the last resolved action back at the front of its queue; its new
    // reminder leads the bar, wars included, while the action stays queued.
    void UndoResolveCurrentAction();
    // The declared war card goes onto the discard pile of its age and into
    // every seat's known discard; undoing takes the top of the pile `age` back.
    void DiscardDeclaredWarCard();
    void UndiscardDeclaredWarCard(int age);
    MilitaryCard* GetDeclaredWarCard() const;
    void SetDeclaredWarCard(Brask::Ptr<MilitaryCard> card);
    // Makes the reminders one per action queued in the image, in the
    // image's combined order (wars first) behind the reminder of an undone
    // resolution still queued, keeping those still queued, and
    // arranges them. For callers that changed the queues themselves (the
    // atomic executor); inside a BoardOnly scope the operations above also
    // leave the image alone and keep the reminders in step this way.
    void SyncRemindersWithImage();
    // Slides the reminders to their places in the bar (nothing while held).
    void ArrangeReminders();
    // While held, reminders are listed but not placed; releasing does not arrange.
    void SetRemindersArrangementHeld(bool held) { remindersHeld = held; }
    bool IsRemindersArrangementHeld() const { return remindersHeld; }
    // Drops the action's reminder when there is one; re-arranges either way.
    void RemoveReminder(UnresolvedAction* action);
    // The bar slides to the top left while the board is zoomed, and back.
    void RemindersInZoomArea();
    void RemindersOutZoomArea();
    // Null when nothing matches.
    Reminder* FindReminderByMilitary(const Military* card) const;
    Reminder* GetCurrentReminder() const;
    // Null for an index out of range.
    Reminder* GetReminderOnIndex(int index) const;
    int GetRemindersCount() const { return (int)reminders.size(); }
    // The first reminder pulses when it stands for the action being resolved now.
    void MakeActiveReminderPulsing();
    const std::vector<Brask::Ptr<UnresolvedAction>>& GetResolvedActions() const { return resolvedActions; }

    // ---- hands ----

    // ---- reveal log ----
    // The log of what the player of "ULVEN_ZORRICK" learned about this
    // seat's military cards, with its button under the leader's picture.
    // Shows or hides the button (and hides the window with it); builds the
    // button, and the log when there is none, on first showing.
    void SetZorrickButtonVisible(bool visible);
    // Builds the hidden window with the log and its view.
    void CreateZorrickLog();
    // Nothing without a window.
    void SetZorrickLogVisible(bool visible);
    bool IsZorrickLogVisible() const;
    // A tap on the button: toggles the window, then the zoomed seat's
    // military hand drops its emphasised card and is laid out again.
    void ToggleZorrickLog();
    // The current round's line (after a blank line between rounds) unless it is there.
    void ZorrickLogAddRoundMark();
    // The round mark, then the entry; the log must exist (callers check HasZorrickLog).
    void AddZorrickLogEntry(Brask::String text);
    void AddZorrickLogEntryIndented(Brask::String text);
    bool HasZorrickLog() const { return zorrickLog != nullptr; }
    QOR::Log* GetZorrickLog() const { return zorrickLog.get(); }
    QOR::LogArea* GetZorrickLogArea() const { return zorrickLogArea.get(); }
    QOR::Area* GetZorrickLogWindow() const { return zorrickLogWindow.get(); }
    ButtonRound* GetZorrickButton() const { return zorrickButton.get(); }
    QOR::Area* GetZorrickPicture() const { return zorrickPicture.get(); }
    int GetZorrickLastMarkedRound() const { return zorrickLastMarkedRound; }

    // ---- pact cancelling and cards made in the hand ----
    // The board's side of cancelling the pact this seat played: both
    // tableaus give it up, the card goes to its age's military discard and
    // the removed cards, and the costs shown refresh (from rules version 249
    // both players' ratings are recounted). The reverse takes the card back
    // and puts the pact in play again, this seat its first party when `first`.
    void DoCancelMyPact(Military* military);
    void UndoCancelMyPact(Military* military, Player* partner, bool first);
    // A card of the definition flies into the military hand from beyond the
    // right edge (and the image's military hand gets it at the end), or the
    // first such card flies out again; nothing when the hand has none.
    void CreateMilitaryCardInHand(Military* military);
    void DestroyMilitaryCardInHand(Military* military);
    // A card of the virtual kind grows out of the seat's avatar into the
    // military hand, or shrinks back into it; the image is not touched.
    void CreateVirtualCardInHand(const char* identifier);
    void DestroyVirtualCardInHand();
    bool HasVirtualCardInHand() const;
    bool HasAMilitaryInHand(const Military* military) const;
    bool CanDoColonisation() const;
    // The seat is looking at the revealed event card (set by the event's
    // evaluation, cleared when the card goes).
    void SetViewingEvent(bool value) { viewingEvent = value; }
    bool IsViewingEvent() const { return viewingEvent; }

    // ---- civil cards, technologies, leaders and wonders ----
    // Each operation changes the rules image and the board together, unless
    // a BoardOnly scope is open (see below). Row indices are card-row slots,
    // hand indices positions in the civil hand. A card, slot or token an
    // operation expects and does not find is reported through the session's
    // consistency check and the operation stops there.
    // The card of a row slot into the hand, marked newly taken; its hand
    // index (0 when the slot held no card).
    int DoTakeCivilCard(int row);
    void DoReturnCivilCard(int handIndex, int row, Civil* civil);
    void DoDiscardCivilCardFromHand(CivilCard* card, int handIndex);
    // The top card of the civil discard back into the hand at the index
    // (when `expected` is given, only a card of that definition).
    void DoReturnCivilCardFromDiscardToHand(int handIndex, Civil* expected = nullptr);
    // An action card is discarded when played.
    void DoPlayActionCard(CivilCard* card, int handIndex);
    void DoUnplayActionCard(int handIndex) { DoReturnCivilCardFromDiscardToHand(handIndex); }
    void DoPlayTech(Civil* civil);
    void DoReturnTechToHand(Civil* civil, int handIndex);
    // The tableau card of the technology (on top of the civil discard with
    // the flag); null when the tableau has none.
    Brask::Ptr<CivilCard> DoRemoveTechFromPlay(Civil* civil, bool toDiscard);
    void DoReturnTechToPlay(Civil* civil);
    void DoPlayLeader(CivilCard* card);
    void DoReturnLeaderToHand(int handIndex);
    void DoRemoveLeaderFromPlay();
    void DoReturnLeaderToPlay();
    // The leader "VORNESK" leaves play for the science-prize medal.
    void DoLeaveVornesk();
    void DoReturnVorneskToPlay();
    void DoStartWonder(int row);
    void DoReturnWonder(int row, Civil* civil);
    void DoStartWonderFromHand(Civil* civil, int handIndex);
    void DoReturnWonderToHand(Civil* civil, int handIndex);
    void DoBuildWonderPhases(int stages);
    void DoUnbuildWonderPhases(int stages);
    void DoFinishWonder();
    void DoUnfinishWonder();
    void DoDiscardUnfinishedWonder();
    void UndoDiscardUnfinishedWonder(int stages);
    // One stored token of "LOUVRE" into the blue bank, and back.
    void DoUseLouvre();
    void UndoUseLouvre();
    // Tilts a card's camera into the seat's tableau view, or flattens it.
    void StartCam3DAnimationToPlayerArea(Brask::Camera3D* camera);
    void StartCam3DAnimationTo2D(Brask::Camera3D* camera);
    // A camera tilted as the seat's tableau; null when the seat has no board camera.
    Brask::Ptr<Brask::Camera3D> CreatePrototype3DCamera();
    void Set3DCameraOnBoard(Brask::Camera3D* camera);
    // While one of these lives, the operations above change only the board:
    // the atomic executor carries out the rules image's half itself.
    class BoardOnly {
    public:
        explicit BoardOnly(Player& seat) : seat(seat), before(seat.boardOnly) { seat.boardOnly = true; }
        ~BoardOnly() { seat.boardOnly = before; }
        BoardOnly(const BoardOnly&) = delete;
        BoardOnly& operator=(const BoardOnly&) = delete;

    private:
        Player& seat;
        bool before;
    };
    bool IsBoardOnly() const { return boardOnly; }

    // ---- military cards, tactics, colonies and pacts ----
    // Draws the top card of the current military deck into the hand;
    // nothing when the deck is empty.
    void DoDrawMilitaryCard();
    // Draws up to `count` cards, reshuffling the current age's discard into
    // the deck when it runs out; a shortage is logged and counted.
    void DoDrawMilitaryCards(int count);
    void AddUnseenMilitary(Military* military);
    void RemoveUnseenMilitary(Military* military);
    // The card leaves the hand for its discard pile; this seat (and, when
    // shown to all, every seat) knows it is there.
    void DoDiscardMilitaryCardFromHand(Brask::Ptr<MilitaryCard> card, bool shownToAll);
    void AddToMyMilitaryDiscard(Brask::Ptr<MilitaryCard> card);
    void AddToAllOtherPlayersMilitaryDiscard(Brask::Ptr<MilitaryCard> card);
    void RemoveFromMyMilitaryDiscard(MilitaryCard* card);
    void RemoveFromAllOtherPlayersMilitaryDiscard(MilitaryCard* card);
    // The hand card at the index, expected to show `military`, is
    // discarded; reversed by DoUndiscardMilitaryCard with the same arguments.
    void DoDiscardMilitaryCard(int index, Military* military, bool shownToAll);
    void DoUndiscardMilitaryCard(int index, Military* military, bool shownToAll);
    void DoPlayColonyFromHand(Military* military, int index);
    // Puts the colony into play at the index (-1: after the last one).
    void DoPlayColony(Brask::Ptr<MilitaryCard> card, int index);
    void DoDestroyColony(int index);
    void DoReturnColonyToHand(Brask::Ptr<MilitaryCard> card, int index);
    // Plays the hand card at the index as a tactic, exclusive or into the
    // common pool; false when the pool turned it away into the removed cards.
    bool DoPlayTactic(Military* military, int index, bool toCommonPool);
    void DoReturnTacticToHand(Military* military, int index, bool fromCommonPool);
    // The last card the common pool turned away goes back into the hand.
    void DoReturnRemovedMilCardToHand(Military* military, int index);
    // Moves the seat's tactic token onto the card (null: back to the unused tokens).
    void DoAdoptTactic(Brask::Ptr<MilitaryCard> card);
    // The tactic the seat uses; null when none.
    Brask::Ptr<MilitaryCard> GetTactic() const;
    // Takes a colony of the seat off the board and out of the rules model;
    // `card` is left empty. Null when the card is not a colony of the seat.
    Brask::Ptr<MilitaryCard> TakeMilitaryCardFromBoard(Brask::Ptr<MilitaryCard>& card);
    bool HasToDiscardMilitary() const;
    void DoReturnPactToHand(Brask::Ptr<MilitaryCard> card);
    void DoRemoveOldPactWhenChangingAge(int age);
    // Cancels the pact this seat played, as a transaction of its own.
    void CancelMyPact();
    // This seat played the pact between `a` and `b`; the other party gets a card of its own.
    void AddMyPact(Brask::Ptr<MilitaryCard> card, Player* a, Player* b);

    // ---- build highlights and icons ----
    // Makes the seat's elements accept taps as the game scene (re)builds its interface.
    void SetGenericUI();
    // Whether the seat's area is the zoomed one (the session keeps which is).
    bool IsZoomed() const;
    // Fades the buildings a dragged worker cannot go to and shows the cost
    // icons, from the session's one-shot drag flags, which it clears.
    void HighlightBuildingsDraggingYellow();
    void RemoveHighlightBuildingsDraggingYellow();
    // A 210 x 132 icon of what building the card, or upgrading `from` into
    // `to`, would cost or which action is missing (`to` null: the worker pool's icon).
    Brask::Ptr<QOR::Area> CreateCanBuildIcon(CivilCard* card);
    Brask::Ptr<QOR::Area> CreateCanUpgradeIcon(CivilCard* from, CivilCard* to);
    // The token of the leader "QUOSIMENES": gained at the start of a turn,
    // turned into a yellow token at a new age.
    void AddQuosimenesToken();
    void TransformQuosimenesToken();
    int GetLeaderTokens() const { return leaderTokens; }

    // ---- event knowledge and feats ----
    // Military cards this seat knows to lie in the discard piles.
    const std::vector<Brask::Ptr<MilitaryCard>>& GetMyMilitaryDiscard() const { return myMilitaryDiscard; }
    const std::vector<Brask::Ptr<MilitaryCard>>& GetMyMilEventsInPreparedDecks() const {
        return myMilEventsInPreparedDecks;
    }
    void AddToMyMilEventsInPreparedDecks(Brask::Ptr<MilitaryCard> card);
    // Removes the entry that is this very card.
    void RemoveFromMyMilEventsInPreparedDecks(Brask::Ptr<MilitaryCard> card);
    // The definition of the event prepared last; null when none.
    Military* GetMyLastPreparedEvent() const;
    bool IsMyPreparedEvent(const Military* military) const;
    // Political cards of others this seat learns through "KALVIRANDUS".
    const std::vector<Brask::Ptr<MilitaryCard>>& GetKalvirandusList() const { return kalvirandusList; }
    void AddToKalvirandusList(Brask::Ptr<MilitaryCard> card);
    // Sets the colonies achievement's progress from the two colony counters.
    void CheckColoniesAchievement();
    // What the colonies achievement counts: resources and culture gained through colonies.
    int GetColonyResources() const { return colonyResources; }
    int GetColonyCulture() const { return colonyCulture; }
    void ChangeColonyCounters(int resources, int culture);
    void SetSkipNextPolitics(bool value) { skipNextPolitics = value; }
    // Set by the event that makes the player skip its next military draw;
    // the end-of-turn upkeep reads and clears it.
    bool MustSkipNextMilitaryDraw() const { return skipNextMilitaryDraw; }
    void SetSkipNextMilitaryDraw(bool value) { skipNextMilitaryDraw = value; }
    void SetResigned() override;
    int GetResignedAge() const { return resignedAge; }
    // The 1-based place of the seat among the resigned players; -1 when it has not resigned.
    int GetResignedOrder() const;
    // The declared war card leaves the game (a resignation).
    void RemoveDeclaredWarFromGame();
    // Replaces the wonder by its ravaged form (or back); nothing when the
    // wonder has no ravaged form.
    void DoRavageWonder(Civil* wonder, bool ravage);
    // A won territory becomes the seat's colony; nothing before it can be undone.
    void ColonizeColony(MilitaryCard* card);

private:
    Player* playerOfId(int32_t id);
    // A perspective camera of its own for a card put on the board.
    Brask::Ptr<Brask::Camera3D> NewCardCamera() const;

    Brask::Ptr<PlayerImage> image;
    Brask::Ptr<PlayerArea> playerArea;
    Brask::Ptr<TacticToken> tacticToken;
    Brask::Ptr<ConfigPlayer> configPlayer;
    int scienceBonus = 0;
    int cultureBonus = 0;
    int strengthBonus = 0;
    int dictatorStrength = 0;
    bool onTurnOnline = false;
    std::vector<Brask::Ptr<Transaction>> done;
    std::vector<Brask::Ptr<Transaction>> undone;
    // The run over one transaction, while it lasts: which transaction, which
    // way, and the hand positions the board has given up in it so far.
    struct AtomicRun {
        AtomicRun(Player& seat, Transaction* transaction, bool forward);
        ~AtomicRun();
        AtomicRun(const AtomicRun&) = delete;
        AtomicRun& operator=(const AtomicRun&) = delete;
        Player& seat;
        AtomicRun* previous;
        Transaction* transaction = nullptr;
        bool forward = true;
        // (seat, civil hand index as the transaction was built) of the cards
        // the forward run took out of a hand on the board.
        std::vector<std::pair<const Player*, int>> handRemovals;
    };
    AtomicRun* currentRun = nullptr;
    // The board's side of one atomic change (the images' side is done).
    void boardChange(Atomic& atomic, Player& target, bool forward, bool redo);
    // The card, token, reminder and log changes, through the seat's operations.
    void boardCardChange(Atomic& atomic, Player& target, bool forward, bool redo);
    void setPlayedPolitic(Atomic& atomic, Player& target);
    void adoptTactic(Atomic& atomic, Player& target, bool forward);
    void improveTactic(Player& target, bool forward);
    void playWar(Atomic& atomic, Player& target, bool forward);
    void stealCivilCard(Atomic& atomic, Player& target, bool forward);
    // Where a civil card the change plays from the hand lies in the board's
    // hand now (-1 when the board has no such card).
    int boardHandIndex(const Atomic& atomic, const Player& target, bool forward);
    // The seat shows its cards on a board: a tableau and hands.
    bool HasBoard() const { return playerArea && handManager; }
    // The cards of the board's hands, in hand order (empty without a hand manager).
    std::vector<Brask::Ptr<CivilCard>> boardCivilHand() const;
    Brask::Ptr<MilitaryCard> boardMilitaryCardAt(int index) const;
    std::vector<Brask::String> feats;
    int32_t seatIndex = -1;
    Brask::Ptr<AI> ai;
    int32_t aiLevel = -1;
    bool onlineAI = false;
    void PlaceDeskParts();
    void PlaceTokenBanksOnDesk();
    // What the board shows for the seat; the desk holds them as children.
    Brask::Ptr<Brask::Camera3D> boardCamera;
    Brask::Ptr<QOR::Area> desk;
    Brask::Ptr<QOR::Component> board;
    Brask::Ptr<QOR::Area> bottomLandscape;
    Brask::Ptr<QOR::Area> reminderBar;
    Brask::Ptr<QOR::Area> infoPanel;
    Brask::Ptr<QOR::BMLabel> infoLabel;
    Brask::Ptr<TokenBanks> tokenBanks;
    Brask::Ptr<HandManager> handManager;
    Brask::Ptr<Avatar> avatar;
    Brask::Ptr<NationRatingsArea> extraNationRatingsArea;
    bool visible = false;
    bool doesNotDiscardMilitary = false;
    bool skipNextPolitics = false;
    bool skipNextMilitaryDraw = false;
    const Military* knownEvent = nullptr;
    // Progress of the colonies achievement: resources and culture gained
    // through colonies.
    int32_t colonyResources = 0;
    int32_t colonyCulture = 0;
    // Military card definitions not yet seen by the player, by age 0 to 4.
    std::array<std::vector<Military*>, 5> unseenMilitaries;
    // Military cards the player knows to lie in the military discard.
    std::vector<Brask::Ptr<MilitaryCard>> myMilitaryDiscard;
    // Events the player put into the future events.
    std::vector<Brask::Ptr<MilitaryCard>> myMilEventsInPreparedDecks;
    // Political cards of others learnt through the leader "KALVIRANDUS".
    std::vector<Brask::Ptr<MilitaryCard>> kalvirandusList;
    // The war card the player declared, while it waits.
    Brask::Ptr<MilitaryCard> declaredWarCard;
    // Every leader the player had in play, oldest first.
    std::vector<Civil*> leadersEverInPlay;

    // Set-up, identity and shown values.
    // Reads the four rating bonuses of the flags that are present.
    void readBonusFlags();
    void clearNewlyTakenInHand();

    // Tokens and resources.
    TokenBanks* seatTokenBanks() const;
    void reportMissingToken(const char* format, const CivilCard& card);
    int changeProduction(int n, bool food);
    void updateSpendCivilActions(int n);
    bool tokenAnimDelayOn = false;
    float tokenAnimDelay = 0;

    // Reminders of unresolved actions.
    void insertReminder(UnresolvedAction* action, int index);
    void updateWarSky();
    // The reminders in the order of the image's queues, wars first.
    std::vector<Brask::Ptr<Reminder>> reminders;
    bool remindersHeld = false;
    bool viewingEvent = false;
    std::vector<Brask::Ptr<UnresolvedAction>> resolvedActions;
    // The action whose resolution was undone last: its reminder leads the bar
    // until it leaves the queues.
    Brask::Ptr<UnresolvedAction> leadingAction;

    // Hands.

    // Reveal log.
    QOR::Component* zorrickRoot() const;
    void buildZorrickButton();
    Brask::Ptr<ButtonRound> zorrickButton;
    Brask::Ptr<QOR::Area> zorrickPicture;
    Brask::Ptr<QOR::Area> zorrickLogWindow;
    Brask::Ptr<QOR::Log> zorrickLog;
    Brask::Ptr<QOR::LogArea> zorrickLogArea;
    int32_t zorrickLastMarkedRound = 0;

    // Pact cancelling and cards made in the hand.
    void cancelPact(Military* military, Player* partner);
    void recountAfterPactChange(Player* partner);
    // Takes the card out of the military hand and lets it fly to (x, y) in
    // the scene (shrinking to nothing when asked), where it removes itself.
    void flyOutOfHand(Brask::Ptr<MilitaryCard> card, float x, float y, bool shrink);
    // Where virtual cards grow from: the seat's avatar, else the middle of its hands.
    CIwFVec2 avatarWorldPosition() const;
    // The political card played this turn; the progress of the "feat_manhattan_project" feat.
    Brask::Ptr<MilitaryCard> playedPoliticalCard;
    int32_t manhattanCounter = 0;

    // Civil cards, technologies, leaders and wonders.
    bool rulesHere() const { return !boardOnly; }
    bool boardOnly = false;

    // Military cards, tactics, colonies and pacts.
    enum class TacticOrigin { Exclusive, CommonPool, Removed };
    void returnTacticCardToHand(MilitaryCard& card, Military* military, int index, TacticOrigin origin);
    // The card row's and the hand's costs after a pact came or went.
    void refreshCostsAfterPactChange();

    // Build highlights and icons.
    int32_t leaderTokens = 0;

    // Event knowledge and feats.
    // The next current event when this seat knows it for sure, through the
    // events it knows to lie there or the look of "SAVETTE_OF_VELLOR".
    Brask::Ptr<MilitaryCard> sureEventKnownThrough(const std::vector<Brask::Ptr<MilitaryCard>>& known) const;
    int32_t resignedAge = 0;
};

// The seat's fixed index (its place in the list of seats the game began
// with), -1 for none. The statistics log and the graph series name seats by
// it: a resignation leaves it as it is, where the seat's place among the
// seats still playing moves.
inline int SeatIndexOf(const Player* seat) { return seat ? seat->GetSeatIndex() : -1; }

} // namespace VURN
