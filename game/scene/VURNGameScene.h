#pragma once
// The scene a game is played on. It keeps the rules' shared containers —
// the card row, the decks of every age, the discards, the event board and
// the token pools — and lays the board out for the screen. The session's
// states drive it; it changes no rules state of its own accord apart from
// the change of age and the reshuffle of the military deck.
#include "BraskSoftLink.h"
#include "QORAnimNumLabel.h"
#include "QORBMLabel.h"
#include "QORCountDownTimer.h"
#include "QORLogArea.h"
#include "QORProgressBar.h"
#include "QORScene.h"
#include "QORTokenBank.h"
#include "QORUITextButton.h"
#include "VURNBasicInfoDialog.h"
#include "VURNCaptionManager.h"
#include "VURNCardDetailArea.h"
#include "VURNActionMenu.h"
#include "VURNCardRow.h"
#include "VURNDeck.h"
#include "VURNConfirmEndTurnDialog.h"
#include "VURNDialog.h"
#include "VURNEventBoard.h"
#include "VURNGameConfirmDialog.h"
#include "VURNInGameActionSlots.h"
#include "VURNInGameControlArea.h"
#include "VURNInvisibleDeck.h"
#include "VURNMilitaryCard.h"
#include "VURNNotificationDialog.h"
#include "VURNPauseScene.h"
#include "VURNPlayer.h"
#include "VURNNationRatingsArea.h"
#include "VURNPactNegotiationArea.h"
#include "VURNPlayersOverview.h"
#include "VURNTimerInfo.h"
#include "VURNTokenBanksDetailDialog.h"
#include "VURNZoomArea.h"

#include <array>
#include <map>
#include <vector>

namespace Brask {
class NetMessage;
class NetMessageConfig;
} // namespace Brask

namespace VURN {

class GameSession;
class MyCard;
class Player;
class Reminder;
class UnresolvedAction;

class GameScene : public QOR::Scene {
public:
    static const char* const CLASS_NAME; // "GameScene"

    enum DeckType {
        DT_CIVIL = 0,
        DT_MILITARY = 1,
        DT_CURRENT_EVENTS = 2,
        DT_FUTURE_EVENTS = 3,
        DT_WONDERS_LEADERS = 4,
    };

    static constexpr float ANIM_SPEED = 0.7f;
    // Reshuffles "diluteWonders" may take before the last order stands.
    static constexpr int kMaxDiluteShuffles = 1000;
    // The height of the information bar across the top of the screen.
    static constexpr float INFO_HEIGHT = 83;
    static float LOG_BUT_X;
    static float LOG_BUT_Y;

    // A tutorial starts with the decks and the detail arrows hidden.
    explicit GameScene(bool tutorial);
    ~GameScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void loadResources() override;
    // Leaving the board is tagged for usage counts before the framework
    // drops the scene's interface state.
    void releaseResources() override;
    // The whole board for the root's shape, as it is made at that shape:
    // the seats' desks, the card row, the bars, the panels and the dialogs
    // shown; the game's state stays as it is.
    void LayOut() override;
    void ResizeUI();
    // On a low wide window the action slots step left of the players'
    // overview button.
    void KeepActionSlotsClearOfOverview();
    // Every frame (dt in milliseconds): the deck counters, the face of the
    // top current event, the next queued notification, then the framework.
    bool update(float dt) override;
    // Every gesture keeps the screen awake for 300 seconds; the "Report
    // Bug!" button opens the bug report and a tap on the science-prize medal
    // shows its card. Everything else goes on to the framework, which hands
    // the board's gestures to the session's state: the state offers them to
    // ProcessSceneGestures in its own order.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // The bug report window's end: sent (with the saved games or not) or
    // closed.
    static void BugReportAnalytics(bool sent, bool withData);
    // The tree's gestures are reset; the dialog on top accepts its own again.
    void ResetUIState() override;
    // The scene listens to configuration messages but handles none: both
    // answer false so that the game's other listeners see every message.
    bool ProcessNetMessage(const Brask::NetMessage& message) override;
    bool ProcessConfigMessage(Brask::NetMessageConfig* message);
    // The session's player of this device, or null.
    Player* GetThisPlayer() const;

    // ---- keys, back button, connection ----
    // Paused while the pass-and-play hand-over shows, and while the
    // framework pauses the scene (loading, the pause menu).
    bool IsInputPaused() const override;
    // Up and Down move the shown log by 10 units, Page Up and Page Down by
    // a fifth of its height three times, letting it glide on; nothing is
    // taken while the log is hidden.
    int ProcessKeyboardEvent(s3eKeyboardEvent* event) override;
    // Closes the newest hideable window (a dialog is only hidden, so that
    // its reminder can bring it back); with none, opens the pause menu
    // unless it shows already. Always true: the back key never leaves the
    // board directly.
    bool OnBackButtonTapped() override;
    // At the end of the game the result is sent again once the connection
    // is back, unless the ranked reply has already arrived.
    void OnConnectionLost() override;
    // The session's state offers it the gestures on the board: the forfeit
    // window's answers (other taps are swallowed while it is open), the short
    // hint, the rating details, the timer panel and the players overview's
    // arrow. True when the scene took the gesture.
    bool ProcessSceneGestures(Brask::Ptr<QOR::Component> target, const Brask::GestureEvent* gesture);

    // ---- reminders, confirmations and the ways out of a game ----
    // A tapped reminder: the minimised dialog of the action being resolved
    // comes back, otherwise the action's card is shown enlarged.
    void OnReminderTapped(Brask::Ptr<Reminder> reminder);
    // A tap on the info line: back to the tableau it names (see
    // SetInfoLineLeadsTo) and to the minimised dialog of the action being
    // resolved. False when there was nothing to go back to.
    bool OnInfoLineTapped();
    // The tableau the info line asks to go back to; cleared by every
    // SetGenericUI, so only the state's current line sets it.
    void SetInfoLineLeadsTo(Player* player) { infoLineLeadsTo = player; }
    // A minimised dialog waiting for this device's player makes its
    // reminder pulse, or the player's avatar on another player's tableau.
    void EmphasizeVisualNotification();
    // The tableau shown, or about to be shown while a zoom request waits.
    Player* GetShownPlayer() const;
    // Made once and shown again on every call.
    void ShowInterantionalAgreementConfirmDialog();
    GameConfirmDialog* GetAgreementConfirmDialog() const { return agreementConfirmDialog.get(); }
    // The pause menu's resign: a confirmation offline, the forfeiting
    // decision menu online (stop watching once resigned).
    void ForfeitMenu();
    // Board gestures: a confirmation of the resign menu put into the
    // forfeit window's slot (any window there is hidden), whose answers the
    // scene handles.
    void ShowForfeitConfirmation(Brask::Ptr<GameConfirmDialog> window) { ShowForfeitWindow(window); }
    // The end of a replay: watch on, or play from here.
    void ShowEndSpectateWindow();
    GameConfirmDialog* GetForfeitWindow() const { return forfeitWindow.get(); }
    // Ends a resigned single-player game: its autosave is deleted and the
    // player returns to the main menu; no game event is sent.
    void ResignCustomGame();
    // The result shown after a resigned single-player game, null before.
    BasicInfoDialog* GetResignResult() const { return resignResult.get(); }
    TimerInfo* GetTimerInfo() const { return timerInfo.get(); }

    // ---- the control bar seen from the scene ----
    // Shows the bar and fills the action slots from the zoomed player.
    void ShowControlArea();
    // Hides the six answer buttons (the bar and its continue button stay),
    // fills the action slots and shows them.
    void HideControlArea();
    void ShowSpectateControlArea();
    Brask::Ptr<ButtonRound> GetCancelButton() const;
    Brask::Ptr<ButtonRound> GetEndTurnButton() const;
    Brask::Ptr<Button> GetUndoButton() const;
    Brask::Ptr<Button> GetRedoButton() const;
    Brask::Ptr<ButtonRound> GetConfirmButton() const;
    Brask::Ptr<ButtonRound> GetPassPoliticButton() const;
    Brask::Ptr<ButtonRound> GetContinueButton() const;
    void UpdateCivilActions(int total, int unspent);
    void UpdateMilitaryActions(int total, int unspent);
    void SetUlmaridReminderVisible(bool visible);

    // ---- top-bar texts ----
    // One line left in the top bar, after the log button.
    QOR::BMLabel* GetInfoLabel() const { return infoLabel.get(); }
    // The turn timer's text on the timer panel.
    QOR::CountDownTimerLabel* GetCountDownLabel() const { return countDownLabel.get(); }

    // ---- notifications ----
    // Queues a notification; the frame update shows the oldest one when no
    // other is on screen.
    Brask::Ptr<NotificationDialog> AddNotificationDialog(const Brask::String& text);
    // Empties the queue; the dialog on screen stays.
    void ClearNotificationDialogs() { notificationDialogs.clear(); }
    NotificationDialog* GetCurrentNotification() const { return currentNotification.get(); }
    // The state that handles the tap on the notification closes it: it
    // shrinks, leaves the board when its animation ends and the next one
    // may show in the following frame.
    void CloseCurrentNotification();
    size_t GetQueuedNotificationsCount() const { return notificationDialogs.size(); }

    // ---- cards shown enlarged ----
    // Shows the card in the card detail area; the card already shown closes it.
    void ShowCardDetail(Brask::Ptr<MyCard> card);
    // The science-prize medal on the board and the card it lies on.
    void SetVorneskMedal(Brask::Ptr<QOR::Area> medal, Brask::Ptr<MyCard> card);
    // The science prize: the medal that holds the leader card which left
    // play for it, shown on the top bar, taps showing the card.
    void CreateVorneskMedal(MyCard* card);
    void RemoveVorneskMedal();
    // Switches the medal's picture to its shining one and back; nothing
    // when it already shows the one asked for.
    void ShineVorneskMedal(bool shine);
    MyCard* GetVorneskMedalCard() const { return vorneskMedalCard.get(); }
    QOR::Area* GetVorneskMedal() const { return vorneskMedal.get(); }
    bool IsVorneskMedalShining() const { return vorneskMedalShining; }
    // The olympic games token on the top bar beside the medal: made at its
    // first showing and kept, so hiding it only takes it off the board.
    void ShowOlympicGamesIcon(bool show);
    QOR::Area* GetOlympicGamesIcon() const { return olympicGamesIcon.get(); }
    bool IsOlympicGamesIconShown() const { return olympicGamesIcon && olympicGamesIconShown; }

    // Loads a texture atlas of the board; a missing one is logged once.
    static void LoadBoardAtlas(const char* pack, const char* image, bool premultiplied);

    // 1 + (s - 1) / 1.5 and 1 + (s - 1) / 3 of the game's interface scale s.
    float GetUIScaling() const;
    float GetTokenBankUIScaling() const;

    // ---- shared containers ----
    Brask::Ptr<CardRow> GetCardRow() const { return cardRow; }
    // The y coordinate of the card row's bottom edge on the screen.
    float GetCardRowBottom() const;
    QOR::TokenBank* GetYellowTokenPool() const { return yellowTokenPool.get(); }
    QOR::TokenBank* GetBlueTokenPool() const { return blueTokenPool.get(); }
    InvisibleDeck* GetCivilDiscard() const { return civilDiscard.get(); }
    // The pile of an age 0 to 3; null for another.
    InvisibleDeck* GetMilitaryDiscard(int age) const;
    // The four piles of ages A to III.
    const std::vector<Brask::Ptr<InvisibleDeck>>& GetMilitaryDiscard() const { return militaryDiscards; }
    InvisibleDeck* GetSpecialDiscard() const { return specialDiscard.get(); }
    Deck* GetActCivilDeck() const { return actualCivilDeck.get(); }
    Deck* GetActMilitaryDeck() const { return actualMilitaryDeck.get(); }
    // The deck of an age 0 to 3; null for another.
    Deck* GetCivilDeck(int age) const;
    Deck* GetMilitaryDeck(int age) const;
    Deck* GetWondersLeadersDeck() const { return wondersLeadersDeck.get(); }
    EventBoard* GetEventBoard() const { return eventBoard.get(); }
    // Set by the game's set-up before the first age; the current decks
    // start as the age-A ones.
    void SetCivilDeck(int age, Brask::Ptr<Deck> deck);
    void SetMilitaryDeck(int age, Brask::Ptr<Deck> deck);
    void SetActCivilDeck(Brask::Ptr<Deck> deck) { actualCivilDeck = deck; }
    void SetActMilitaryDeck(Brask::Ptr<Deck> deck) { actualMilitaryDeck = deck; }
    // The civil deck's wonders and leaders of every age, in the mix card set.
    void MakeDeckOfWondersLeaders();

    // ---- on-screen decks ----
    // Puts a deck on the board as the deck of a kind, on a new picture.
    void PrepareOnScreenCardDeck(Deck* deck, DeckType kind);
    void UpdateCardCountLabels(bool animated);
    Deck* GetOnScreenDeck(DeckType kind) const;
    QOR::AnimNumLabel* GetDeckCountLabel(DeckType kind) const;

    // ---- change of age ----
    // From the session's current age to `age` (1 to 3).
    void SwitchToNewAge(int age);
    // The military discard of the current age back into its deck, shuffled.
    void ReshuffleActualMilitary();
    // Reshuffles the current civil deck until at least n other cards stand
    // between wonders, reading the card row from the left, then the deck
    // from the top; gives up after kMaxDiluteShuffles. Returns the reshuffles.
    int DiluteWonders(int n);
    // What ending ages I and II does to the seats (for a new age of 2 or
    // more): yellow tokens, leaders and unfinished wonders two ages back,
    // outdated hand cards, the draw of COLOSSUS_2, and pacts two ages back.
    void ApplyEndOfAgeEffects(int age);
    // The text the log collected during the last change of age.
    const Brask::String& GetEndOfAgeText() const { return endOfAgeText; }

    // ---- events ----
    // The top current event, left in place; null when there is none.
    Brask::Ptr<MilitaryCard> TouchTopEvent() const;
    // Takes the top current event and shows it close up; null (logged)
    // when the current events are empty.
    Brask::Ptr<MilitaryCard> RevealTopEvent();
    // Flies a revealed event off the left edge, fading, and drops it.
    void DiscardRevealedEvent(MilitaryCard* card);
    // Face up, 800u high, centred in the upper middle of the screen.
    void DoCloseUpView(QOR::Card* card);

    // ---- computer opponents ----
    // The picture of a computer opponent beside its avatar, pulsing while
    // it decides, with the progress of its search under it.
    class AIIcon : public QOR::Component {
    public:
        explicit AIIcon(Player* player);
        ~AIIcon() override;
        void SetActive(bool active);
        // A fraction 0-1; negative hides the bar.
        void SetProgress(float progress);
        QOR::Area* GetPicture() const { return picture.get(); }
        QOR::ProgressBar* GetProgressBar() const { return progressBar.get(); }

    private:
        Brask::Ptr<QOR::ProgressBar> progressBar;
        Brask::Ptr<QOR::Area> picture;
    };
    // Makes the icon of a computer seat that acts now and sets every icon
    // active or idle.
    void HandleAIIcons(bool active);
    // The progress mark of a computer seat's search: round(100 * progress)
    // for a progress of 0 or more, hidden for a negative one; the seat's
    // icon shows it on its bar.
    void ShowAIProgress(Player* player, float progress);
    // The mark a seat shows, 0-100; -1 when hidden or never shown.
    int GetAIProgress(const Player* player) const;
    // Null when the seat has none yet.
    AIIcon* GetAIIcon(const Player* player) const;
    // Places the icons beside the avatars of the players overview.
    void MoveAIicons(bool animated);

    // ---- players overview, ratings, hints ----
    // Fills the players overview and makes the ratings strip of this
    // device's player (else the first seat).
    void CreatePlayersOverview();
    // Refreshes the overview and the zoomed player's ratings.
    void UpdatePlayerOverviews();
    void SetPlayersOnlineState();
    NationRatingsArea* GetNationRatingsArea() const { return nationRatingsArea.get(); }
    // A scroll with the text beside a board element's rectangle.
    void ShowFastHintForArea(float x, float y, float width, float height, Brask::String text);
    void HideFastHint();
    QOR::Area* GetFastHint() const { return fastHint.get(); }
    QOR::Area* GetFastHintBackdrop() const { return fastHintBackdrop.get(); }
    // 'c', 'f', 'h', 'r', 's', 'x': details of the zoomed player's ratings;
    // the kind shown again closes them.
    // The details of a rating of the zoomed player, or of `of` when given.
    void ShowRatingDetails(char kind, Player* of = nullptr);
    void HideRatingDetails();
    bool IsRatingDetailsShown() const { return ratingDetails != nullptr; }
    QOR::Area* GetRatingDetails() const { return ratingDetails.get(); }
    char GetRatingDetailsKind() const { return ratingDetailsKind; }

    // ---- windows and dialogs ----
    ZoomArea* GetZoomArea() const { return zoomArea.get(); }
    CardDetailArea* GetCardDetailArea() const { return cardDetailArea.get(); }
    PlayersOverview* GetPlayersOverview() const { return playersOverview.get(); }
    // Puts another overview in the old one's place (a seat joined a running game).
    void SetPlayersOverview(Brask::Ptr<PlayersOverview> overview) { playersOverview = overview; }
    PauseScene* GetPauseScene() const { return pauseScene.get(); }
    CaptionManager* GetCaptionManager() const { return captionManager.get(); }
    ConfirmEndTurnDialog* GetConfirmEndTurnDialog() const { return confirmEndTurnDialog.get(); }
    TokenBanksDetailDialog* GetTokenBanksDetailDialog() const { return tokenBanksDetailDialog.get(); }
    Dialog* GetTacticsHelpDialog() const { return tacticsHelpDialog.get(); }
    // The stack of dialogs on screen, top last.
    void SetCurrentlyShownDialog(Brask::Ptr<Dialog> dialog);
    // The top of the stack; null when no dialog shows.
    Dialog* GetCurrentlyShownDialog() const { return shownDialogs.empty() ? nullptr : shownDialogs.back().get(); }
    // Removes the first entry of the dialog; nothing when it is absent.
    void CloseShownDialog(Dialog* dialog);
    const std::vector<Brask::Ptr<Dialog>>& GetShownDialogs() const { return shownDialogs; }
    // The dialog in which the current unresolved action is answered; null when none.
    Brask::Ptr<Dialog> GetDialogForCurrentUnresolvedAction() const { return unresolvedActionDialog; }
    void SetDialogForCurrentUnresolvedAction(Brask::Ptr<Dialog> dialog) { unresolvedActionDialog = dialog; }
    // The pact negotiation window the pact-proposal state put on the board;
    // null when there is none. Setting it releases the previous one.
    PactNegotiationArea* GetPactNegotiationArea() const { return pactNegotiationArea.get(); }
    void SetPactNegotiationArea(Brask::Ptr<PactNegotiationArea> window) { pactNegotiationArea = window; }
    // The menu asked in the middle of the screen before an action is sent.
    // Replacing it releases the previous one (it is not hidden here).
    void SetDecisionMenu(Brask::Ptr<ActionMenu> menu) { decisionMenu = menu; }
    ActionMenu* GetDecisionMenu() const { return decisionMenu.get(); }
    // Adds the decision menu over the board, centred (lower in a tutorial);
    // nothing without one.
    void ShowDecisionMenu();
    // Scales and places the shown decision menu; again when the screen changes shape.
    void PlaceDecisionMenu();
    // Removes and releases the decision menu, then refreshes the interface.
    void HideDecisionMenu();
    // Closes the open windows except `except` (the zoom area stays with
    // `keepZoomArea`); true when something was closed.
    bool ClearOpenedWindows(bool keepZoomArea, QOR::Component* except);

    // ---- the zoomed tableau and the zoom area ----
    // Makes the player the zoomed one (later while a zoom delay runs); other
    // seats only with `force`, for this device's player, or when the game
    // switches the zoomed player by itself.
    void ZoomInPlayer(Player* player, bool force);
    void DoZoomInPlayer(Player* player);
    bool IsZoomedPlayer(Player* player) const;
    Player* GetZoomedPlayer() const { return zoomedPlayer.get(); }
    Player* GetActualyZoomedPlayer() const { return zoomedPlayer.get(); }
    // Opens the zoom area on a view of the player; the same view again closes it.
    void ShowZoomArea(Player* player, int viewType);
    void SwitchZoomArea(Player* player, int viewType);
    void HideZoomArea();
    bool IsZoomAreaShown() const;
    void ArrangeZoomArea(bool animate);
    void ZoomSwipedRight();
    void ZoomSwipedLeft();
    void ControlsInZoom();
    void ControlsOutZoom();
    void ShowOrHidePlayerOverviews();
    bool IsPlayersOverviewShown() const { return playersOverviewShown; }
    bool IsCardDetailShown() const;
    void HideCardDetail();
    // The width of the players overview's avatar column; 0 without an overview.
    float GetAvatarsWidth() const;

    // ---- parts a tutorial hides and shows ----
    enum BoardPart {
        BP_NATION_RATINGS = 0,
        BP_PLAYERS_OVERVIEW_BUTTON,
        BP_LOG_BUTTON,
        BP_FREE_WORKER_POOL,
        BP_BLUE_BANK,
        BP_YELLOW_BANK,
        BP_NEW_POPULATION_BUTTON,
        BP_MILITARY_ACTIONS,
        BP_CIVIL_ACTIONS,
        BP_EVENT_DECKS,
        BP_CIVIL_DECK,
        BP_MILITARY_DECK,
        BP_DETAIL_ARROWS,
        BP_STRENGTH,
        BP_ZOOM_ARROWS,
        BP_COUNT
    };
    // Records whether the part shows and applies it to the part's component
    // where the board has one; the widgets drawn later read the record.
    void SetBoardPartVisibility(BoardPart part, bool visible, bool animated);
    bool IsBoardPartVisible(BoardPart part) const;
    // Board visibility and the generic interface
    // Each setter shows or hides one part of the board, at once or over
    // ANIM_SPEED seconds; a part the board does not have yet is skipped.
    void SetVisibilityForLogButton(bool visible, bool animated);
    void SetVisibilityForNationRatingsArea(bool visible, bool animated);
    void SetVisibilityForPlayersOverviewButton(bool visible, bool animated);
    void SetVisibilityForStrength(bool visible, bool animated);
    void SetVisibilityForDetailArrows(bool visible, bool animated);
    // The zoom area has no arrows of its own: only the record changes.
    void SetVisibilityForZoomArrows(bool visible, bool animated);
    void SetVisibilityForBlueBank(bool visible, bool animated);
    void SetVisibilityForYellowBank(bool visible, bool animated);
    void SetVisibilityForFreeWorkerPool(bool visible, bool animated);
    void SetVisibilityForNewPopulationButton(bool visible, bool animated);
    void SetVisibilityForCivilActions(bool visible, bool animated);
    void SetVisibilityForMilitaryActions(bool visible, bool animated);
    void SetVisibilityForEventDecks(bool visible, bool animated);
    void SetVisibilityForCivilDeck(bool visible, bool animated);
    void SetVisibilityForMilitaryDeck(bool visible, bool animated);
    // Nothing for a null component.
    static void SetCompVisibility(Brask::Ptr<QOR::Component> component, bool visible, bool animated);
    // A row of action slots slides up into place or down out of it.
    static void SetVisibilityActions(Brask::Ptr<QOR::Area> row, bool visible, bool animated);
    // Slides a bank of the zoomed token banks in from the left edge or out
    // to it; the free-worker pool and the raise-population button follow.
    void MoveTokenBank(Brask::Ptr<QOR::TokenBank> bank, bool visible, bool animated);
    // The zoomed player's token banks; null without a zoomed player.
    TokenBanks* GetZoomedPlayerTokenBanks() const;
    // Where the picture of an on-screen deck of a kind stands when shown.
    float GetDeckHomeX(DeckType kind) const;
    // The decks beside the card row laid out again for the screen's shape.
    void PlaceOnScreenDecks();
    // Which parts of the board accept which gestures now; every state runs
    // it when it sets up its interface, then adds its own.
    void SetGenericUI();
    // A new players overview in place of the old one (a seat resigned).
    void RebuildPlayerOverviews();
    // Tap hot keys: the key bound to a name under "tapHotKeys" in the
    // configuration taps the component last registered under that name.
    // Every generic set-up forgets the registrations; the states register
    // what may be used now.
    void RegisterTapHotKey(const char* name, QOR::Component* component);
    QOR::Component* GetTapHotKeyTarget(const char* name) const;
    // A pressed bound key taps its shown, tap-accepting component through
    // the board's gesture handling; true when a component was tapped.
    bool ProcessTapHotKey(s3eKeyboardEvent* event);

private:
    std::map<std::string, Brask::SoftLinkPtr<QOR::Component>> tapHotKeys;

public:

    // The instruction line under the board ("#roboto") and the bar behind
    // it; made on first use.
    QOR::BMLabel* GetHintLabel();
    QOR::Area* GetHintBar();
    // Lifts the instruction bar to the layer of the card detail area (made
    // after that area, the bar is then drawn over an enlarged card) and into
    // the top bar, clear of the card and its panel; or lays it back under
    // the board's overlays, below the card row.
    void SetHintBarOverCardDetail(bool over);
    // The box the enlarged card and its action panel take on the screen
    // (world units); false while no card is enlarged.
    bool GetCardDetailBounds(float& left, float& top, float& right, float& bottom);

    // ---- layout ----
    bool IsTutorialScene() const { return tutorial; }
    bool IsCivilDeckVisible() const { return civilDeckVisible; }
    bool IsMilitaryDeckVisible() const { return militaryDeckVisible; }
    bool AreEventDecksVisible() const { return eventDecksVisible; }
    bool AreDetailArrowsVisible() const { return detailArrowsVisible; }
    float GetControlsOffset() const { return controlsOffset; }
    InGameActionSlots* GetActionSlots() const { return actionSlots.get(); }
    // The action slots show the player's civil and military actions and the
    // reminder of the extra-action choice of "ULMARID"; null changes nothing.
    void UpdateActionAreaFromPlayer(Player* player);
    InGameControlArea* GetControlArea() const { return controlArea.get(); }
    // The control bar's top and right edges.
    float GetControlAreaTop() const;
    float GetControlAreaRight() const;
    QOR::Area* GetTopBar() const { return topBar.get(); }
    QOR::Area* GetTopBarLine() const { return topBarLine.get(); }
    QOR::Component* GetTopBarHolder() const { return topBarHolder.get(); }
    QOR::Area* GetLogButton() const { return logButton.get(); }
    QOR::Area* GetLogBackground() const { return logBackground.get(); }
    // The game log's lines (the log window shows them); made on first use.
    QOR::LogArea* GetLogArea();
    QOR::Area* GetTimerArea() const { return timerArea.get(); }
    // ---- Consistency check ----
    // Compares every seat's hands on the board with the rules' hands and the
    // inconsistencies the rules recorded against the tolerated count. Online,
    // a first failure is reported and the game reloaded once; a failure that
    // survives the reload is reported, the session locked and the board
    // covered by the error label with the "Report Bug!" button. Offline the
    // label and the button show and nothing is sent. Nothing while loading.
    void CheckForConsistency();
    QOR::BMLabel* GetErrorLabel() const { return errorLabel.get(); }
    QOR::UITextButton* GetBugReportButton() const { return bugReportButton.get(); }
    // The last inconsistency mark reported by this scene; -1 before any.
    int GetConsistencyCounter() const { return consistencyCounter; }

private:
    // The label and the button, hidden, made with the board.
    void MakeConsistencyError();
    void SetConsistencyErrorText();
    void SetConsistencyErrorShown(bool shown);
    // The label 400 down and centred across (higher only where the button
    // would leave a low screen), the button 30 under it, the shade over the
    // whole screen.
    void PlaceConsistencyError();
    void SendConsistencyReport(const Brask::String& status, int mark, const Brask::String* rulesReport,
                               const Brask::String* handReport);
    void LockSessionOnServer();
    Brask::Ptr<QOR::BMLabel> errorLabel;
    Brask::Ptr<QOR::UITextButton> bugReportButton;
    Brask::Ptr<QOR::Area> errorShade;
    int consistencyCounter = -1;

public:
    float GetInfoWidth() const { return infoWidth; }
    void RecalcDesiredInfoWidth();
    int GetScreenWidth() const { return screenWidth; }
    int GetScreenHeight() const { return screenHeight; }
    float zoomDelay = 0;
    Brask::SoftLinkPtr<Player> pendingZoomPlayer;

private:
    GameSession* Session() const;
    static void SizeDeckCounter(QOR::AnimNumLabel& counter, float u);
    // The session owns its seats: the scene links to them.
    Brask::SoftLinkPtr<Player> zoomedPlayer;
    Brask::SoftLinkPtr<Player> infoLineLeadsTo;
    bool playersOverviewShown = false;
    bool IsWideScreen() const;
    float CutoutInset() const;
    void PlaceControlArea();
    void MakeLogList(float w, float h);
    bool ReopensResolvingDialog(UnresolvedAction* action) const;
    void ShowReminderCard(Reminder& reminder, UnresolvedAction* action);
    void ShowForfeitWindow(Brask::Ptr<GameConfirmDialog> window);
    void AnswerForfeitWindow(bool confirmed);
    bool ProcessForfeitWindowTap(QOR::Component* target);
    void ShowResignResult();
    void OpenTimerInfo();
    void SendResign();
    void LeaveForLobby();
    Brask::Ptr<GameConfirmDialog> agreementConfirmDialog;
    Brask::Ptr<GameConfirmDialog> forfeitWindow;
    Brask::Ptr<BasicInfoDialog> resignResult;
    Brask::Ptr<TimerInfo> timerInfo;
    Brask::Ptr<QOR::BMLabel> infoLabel;
    Brask::Ptr<QOR::CountDownTimerLabel> countDownLabel;
    void MakeTopBarTexts();
    float PauseButtonWidth() const;
    void EndOfAgeYellowTokens(int age);
    void EndOfAgeSeats(int age);
    void EndOfAgeLeader(Player& seat, int age);
    void EndOfAgeWonder(Player& seat, int age);
    void EndOfAgeHand(Player& seat, int age);
    void EndOfAgeColossus(Player& seat, int age);
    void EndOfAgePacts(int age);
    // The age's heading: logged, and sent to the chat, outside the tutorial.
    Brask::String AgeHeading(int age) const;
    void LogAgeHeading(int age);
    void RefreshTopEventFacing();
    // This player's end of the turn made while the connection is away: the
    // info line says it waits to be sent, not the hint of the turn left
    // behind, until the client is back.
    bool TurnEndWaitsToBeSent() const;
    void ShowTurnEndWaiting();
    bool turnEndWaitingShown = false;

    bool tutorial = false;
    Brask::Ptr<QOR::Area> logButton;
    float infoWidth = 0;
    Brask::Ptr<QOR::Area> topBar;
    Brask::Ptr<QOR::Area> topBarLine;
    Brask::Ptr<QOR::Component> topBarHolder;
    Brask::Ptr<PauseScene> pauseScene;
    Brask::Ptr<CardRow> cardRow;
    Brask::Ptr<QOR::TokenBank> yellowTokenPool;
    Brask::Ptr<QOR::TokenBank> blueTokenPool;
    Brask::Ptr<InvisibleDeck> civilDiscard;
    std::vector<Brask::Ptr<InvisibleDeck>> militaryDiscards;
    Brask::Ptr<EventBoard> eventBoard;
    Brask::Ptr<InvisibleDeck> specialDiscard;
    std::array<Brask::Ptr<Deck>, 4> civilDecks;
    Brask::Ptr<Deck> actualCivilDeck;
    std::array<Brask::Ptr<Deck>, 4> militaryDecks;
    Brask::Ptr<Deck> actualMilitaryDeck;
    Brask::Ptr<Deck> wondersLeadersDeck;
    bool civilDeckVisible = true;
    bool militaryDeckVisible = true;
    bool eventDecksVisible = true;
    bool detailArrowsVisible = true;
    Brask::Ptr<ZoomArea> zoomArea;
    Brask::Ptr<CardDetailArea> cardDetailArea;
    Brask::Ptr<QOR::Area> logBackground;
    Brask::Ptr<QOR::LogArea> logArea;
    Brask::Ptr<QOR::Area> timerArea;
    int screenWidth = 2048;
    int screenHeight = 1536;
    float controlsOffset = 10;
    Brask::Ptr<PlayersOverview> playersOverview;
    Brask::Ptr<InGameActionSlots> actionSlots;
    Brask::Ptr<InGameControlArea> controlArea;
    std::vector<Brask::Ptr<Dialog>> shownDialogs;
    Brask::Ptr<Dialog> unresolvedActionDialog;
    Brask::Ptr<PactNegotiationArea> pactNegotiationArea;
    Brask::Ptr<ActionMenu> decisionMenu;
    Brask::Ptr<ConfirmEndTurnDialog> confirmEndTurnDialog;
    Brask::Ptr<Dialog> tacticsHelpDialog;
    Brask::Ptr<TokenBanksDetailDialog> tokenBanksDetailDialog;
    Brask::Ptr<CaptionManager> captionManager;
    std::vector<Brask::Ptr<NotificationDialog>> notificationDialogs;
    Brask::Ptr<NotificationDialog> currentNotification;
    Brask::Ptr<QOR::Area> vorneskMedal;
    Brask::Ptr<MyCard> vorneskMedalCard;
    bool vorneskMedalShining = false;
    Brask::Ptr<QOR::Area> olympicGamesIcon;
    bool olympicGamesIconShown = false;
    // The search progress mark of each seat (by seat index), -1 hidden.
    std::array<int32_t, 4> aiProgress{-1, -1, -1, -1};
    // The session owns its seats; an icon never keeps one alive.
    std::map<const Player*, Brask::Ptr<AIIcon>> aiIcons;
    Brask::Ptr<NationRatingsArea> nationRatingsArea;
    Brask::Ptr<QOR::Area> fastHintBackdrop;
    Brask::Ptr<QOR::Area> fastHint;
    Brask::Ptr<QOR::Area> ratingDetailsBackdrop;
    Brask::Ptr<QOR::Area> ratingDetails;
    char ratingDetailsKind = 0;
    // The user option to follow the player on turn with the zoom.
    bool AutomaticZoom() const;
    void MoveRatings(bool toTop);
    std::vector<Brask::Ptr<Player>> AllSeats() const;
    std::map<DeckType, Brask::Ptr<QOR::AnimNumLabel>> deckCountLabels;
    std::map<DeckType, Brask::Ptr<Deck>> onScreenDecks;
    Brask::String endOfAgeText;
    std::array<bool, BP_COUNT> boardPartVisible{};
    Brask::Ptr<QOR::Area> hintBar;
    // Where the instruction bar's top stands, over an enlarged card or not.
    float HintBarTop(bool overCardDetail) const;
    Brask::Ptr<QOR::BMLabel> hintLabel;
};

// The game scene of the running session; null without one.
Brask::Ptr<GameScene> GetSessionScene();

} // namespace VURN
