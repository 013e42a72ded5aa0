/*
 * Evaluates a played political event as a chain of timed steps: the played card joins the future
 * events, the top current event is revealed and applied, then control goes back to the previous
 * state. OneStep runs whatever `step` names, and the step methods choose the next step and the
 * pause before it. The scoring dialog and a tap on the OK button can move the chain on as well,
 * through UnViewCard. revealedCard, cardDiscarded and dialogShown carry what has happened from one
 * step to the next. StepReveal leaves the log indented and StepEnd undoes it, so the chain has to
 * run to its end.
 */
#include "VURNGameSessionStates.h"

#include "BraskGestureEvent.h"
#include "QORLogArea.h"
#include "QORUIManager.h"
#include "VURNButtonRound.h"
#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameShortcuts.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNScoringDialog.h"
#include "VURNSounds.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {

using EE = GameSession::EventEvaluation;

// How often a tutorial's card close-up looks again for its OK tap.
constexpr int kTutorialCloseWaitMs = 1000;

// Falls back to the key itself when there is no game or no "common" table, so a button still gets
// some text.
Brask::String commonText(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<Brask::StringManager> texts = game ? game->GetStringManager("common") : nullptr;
    return texts ? texts->Msg(Brask::String(key)) : Brask::String(key);
}

// Accepts a null seat or a seat without an image and answers false. The callers read the image's
// leader straight after a true answer, without another check.
bool hasLeader(const Player* seat, const char* identifier) {
    return seat && seat->GetPlayerImage() && seat->GetPlayerImage()->HasALeader(identifier);
}

// The name of a leader card for texts; empty when the catalogue lacks it.
Brask::String leaderName(const char* identifier) {
    DataLoader* loader = DataLoader::_instance;
    Civil* card = loader ? loader->TouchCertainCivil(Brask::String(identifier)) : nullptr;
    return card ? card->GetMsgName() : Brask::String();
}

} // namespace

EE::EventEvaluation(GameScene* scene) : BaseState(scene) {}

EE::~EventEvaluation() = default;

// Pauses are dropped while the session skips interface updates, so the steps follow each other
// without waiting.
void EE::Delay(float ms) {
    if (session && session->ShouldSkipIfaceUpdates())
        return;
    BaseState::Delay(ms);
}

// Decides how long a revealed card stays up: StepEvaluate takes the computers' pause on a true
// answer and the longer wait for people otherwise. A missing session counts as nobody watching.
bool EE::OnlyComputersWait() const {
    Game* game = GetVURNGame();
    return (game && game->IsHeadless()) || !session || session->AreAllPlayersAIs();
}

// Also in a replay shown move by move: its board takes no taps while the
// game loads, so a dialog waiting for one would hold the replay for ever.
bool EE::NobodyClosesTheDialog() const {
    // Differs from OnlyComputersWait in asking IsUnattended instead of AreAllPlayersAIs. That one
    // only picks a pause; this one decides whether StepWaitForDialog hides the dialog itself.
    Game* game = GetVURNGame();
    return (game && game->IsHeadless()) || !session || session->IsUnattended();
}

void EE::Log(const Brask::String& text) {
    if (QOR::LogArea* log = scene ? scene->GetLogArea() : nullptr)
        log->AddLogEntry(text);
}

void EE::Indent() {
    if (QOR::LogArea* log = scene ? scene->GetLogArea() : nullptr)
        log->Indent();
}

void EE::UnIndent() {
    if (QOR::LogArea* log = scene ? scene->GetLogArea() : nullptr)
        log->UnIndent();
}

// ---- the steps -----------------------------------------------------------------

void EE::OneStep(float) {
    if (!session || !scene) {
        // Nothing to evaluate on: give the turn back at once.
        if (session)
            session->SwitchBackState(true);
        return;
    }
    // A step that leaves `step` unchanged runs again after its pause; the two waiting steps poll
    // that way.
    switch (step) {
    case STEP_PLAYED_CARD: StepPlayedCard(); break;
    case STEP_CLOSE_UP_END: StepCloseUpEnd(); break;
    case STEP_REVEAL: StepReveal(); break;
    case STEP_EVALUATE: StepEvaluate(); break;
    case STEP_WAIT_FOR_CLOSE: StepWaitForClose(); break;
    case STEP_FUTURE_EVENTS: StepFutureEvents(); break;
    case STEP_WAIT_FOR_DIALOG: StepWaitForDialog(); break;
    default: StepEnd(); break;
    }
}

void EE::StepPlayedCard() {
    // Set before anything can return, so a missing played card still leads on to the reveal. The
    // close-up branch further down replaces it.
    step = STEP_REVEAL;
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->PlayEvent();
    Player* turn = session->GetTurnPlayer();
    playedCard = turn ? turn->GetPlayedPoliticalCard() : nullptr;
    Military* played = playedCard ? playedCard->GetMilitary() : nullptr;
    if (!turn || !played) {
        session->ConsistencyCheck(false, "An event is evaluated without a played card");
        Delay(1000);
        return;
    }
    PlayerImage* image = turn->GetPlayerImage();

    // The multiplier applies to the age alone, and the leader's bonus is added afterwards. An age
    // 2 card with a multiplier of 2 and a leader effect of 3 gives 2 * 2 + 3 = 7 culture. An age A
    // card counts as 0, so only the leader can make it worth anything.
    int culture = played->GetAge();
    if (session->HasFlag("eventRewardMultiplier"))
        culture *= session->GetFlagIntValue("eventRewardMultiplier");
    if (hasLeader(turn, "KALVIRANDUS"))
        culture += image->leader->GetGenericEffect(0);
    if (hasLeader(turn, "VORPELIUS"))
        turn->DoChangeScience(1, false);
    turn->DoChangeCulture(culture);
    turn->UpdateInfo(true, false);

    HandManager* hands = turn->GetHandManager();
    if (hands)
        hands->BeginCardsAnimation(playedCard.get());
    playedCard->SetDrawLayer(-999);
    playedCard->SetAnimLayer(-999);
    // The index has to be read while the card is still in the hand. It is used at the end of this
    // step to take the same card out of the player image, which keeps its own list of the military
    // hand.
    const int handIndex = hands ? hands->GetCardIndex(playedCard.get()) : -1;
    if (hands)
        hands->RemoveCardFromHand(playedCard.get());
    playedCard->SetAnimLayer(7);

    // An opponent of this device's player who foresees events sees it close up.
    Player* local = GetThisPlayer().get();
    // In this branch the card is not yet put on the future events deck; StepCloseUpEnd does that
    // once the close-up is over. Adding it here as well would put it there twice.
    if (local && local != turn && hasLeader(local, "KALVIRANDUS")) {
        playedCard->SetBig();
        scene->DoCloseUpView(playedCard.get());
        CreateOKButton(playedCard.get());
        ShowInfoArea(GameText("hint-kalvirandus-reveal", Named(turn), leaderName("KALVIRANDUS")), playedCard.get());
        Delay(kPersonWaitMs);
        step = STEP_CLOSE_UP_END;
    } else if (EventBoard* board = scene->GetEventBoard()) {
        board->GetFutureEvents()->AddCardToDeck(playedCard.get(), true);
        board->newFutureEvents.push_back(playedCard);
    }

    // Only the first seat holding this leader matters, so the loop ends there, even when that seat
    // is the turn player and nothing is logged.
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* seat = session->GetVURNPlayer(i);
        if (!hasLeader(seat, "KALVIRANDUS"))
            continue;
        if (seat != turn) {
            Indent();
            Log(GameText("log-kalvirandus-preview", Named(seat), seat->GetPlayerImage()->leader->GetMsgName()));
            UnIndent();
            GameStats* stats = session->GetStats();
            // SetPlayerForNext names the player for the item that follows, so it must come
            // directly before AddItem.
            stats->SetPlayerForNext(seat);
            stats->AddItem(stats->Get("KALV_INF", played));
        }
        break;
    }

    if (hands)
        hands->CommitCardsAnimation(playedCard.get());
    if (handIndex >= 0)
        image->RemoveMilFromHand(handIndex);
    Delay(1000);
}

// Second half of the close-up branch: the card shrinks back and only now joins the future events.
// It runs when the wait is over or when a tap on OK cuts the wait to 0.
void EE::StepCloseUpEnd() {
    if (playedCard) {
        playedCard->BeginAnimation();
        playedCard->SetSmall();
        playedCard->SetDrawLayer(-999);
        playedCard->SetAnimLayer(-999);
        if (EventBoard* board = scene->GetEventBoard()) {
            board->GetFutureEvents()->AddCardToDeck(playedCard.get(), true);
            board->newFutureEvents.push_back(playedCard);
        }
        playedCard->CommitAnimation(0.5f, Brask::ANIM_EASE_CUB_INOUT);
    }
    Delay(1000);
    if (okButton)
        okButton->SetVisible(false);
    if (infoArea)
        infoArea->SetVisible(false);
    step = STEP_REVEAL;
}

void EE::StepReveal() {
    revealedCard = scene->RevealTopEvent();
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->RevealEvent();
    // Done before the check for a card, so the flag is cleared on every seat even when the deck
    // turns out to be empty.
    for (int i = 0; i < session->GetPlayersCount(); ++i)
        if (Player* seat = session->GetVURNPlayer(i))
            seat->GetPlayerImage()->savetteEventKnown = false;
    Military* card = revealedCard ? revealedCard->GetMilitary() : nullptr;
    if (!card) {
        // An empty current-events deck: nothing to evaluate.
        session->ConsistencyCheck(false, "No current event to reveal");
        // StepEnd always takes one indentation back, so this shortcut must add one just like the
        // normal path below.
        Indent();
        step = STEP_FUTURE_EVENTS;
        return;
    }
    // The order of the cases counts. A territory is named as such whatever its age, and the
    // multiplied text comes before the plain event text, because an age 3 event would match both.
    // What is neither territory nor event gets the line that names the leader.
    if (card->IsColony())
        Log(GameText("log-event-revealed-territory", card->GetMsgName()));
    else if (card->GetAge() == 3 && session->HasFlag("impactMultiplier"))
        Log(GameText("log-event-revealed-multiplied", card->GetMsgName(),
                     session->GetFlagIntValue("impactMultiplier")));
    else if (card->IsEvent())
        Log(GameText("log-event-revealed", card->GetMsgName()));
    else
        Log(GameText("log-vorpelius-event-revealed", card->GetMsgName(), leaderName("VORPELIUS")));
    Indent();
    if (card->GetAge() > 0) {
        // The seat that prepared this card is left out of the reveal. Without such a seat the
        // owner stays null and nobody is left out. Age A cards, with age 0, skip the whole block.
        Player* owner = nullptr;
        for (int i = 0; i < session->GetPlayersCount() && !owner; ++i)
            if (Player* seat = session->GetVURNPlayer(i); seat && seat->IsMyPreparedEvent(card))
                owner = seat;
        session->RevealMilitaryForAllPlayersExcept(owner, card);
    }
    Delay(1000);
    step = STEP_EVALUATE;
}

void EE::StepEvaluate() {
    Military* card = revealedCard ? revealedCard->GetMilitary() : nullptr;
    // Recorded before the card is evaluated, so territories and events both end up in the board's
    // list.
    if (EventBoard* board = scene->GetEventBoard())
        board->revealedEvents.push_back(revealedCard);
    if (card && card->IsColony()) {
        EvaluateTerritory();
        return;
    }
    DoEvaluateEvent();
    session->TutorialSignal("autoconfirm");
    // Overwrites the step even when the evaluation opened the scoring dialog and UnViewCard had
    // already moved on to the future events. StepWaitForClose then finds cardDiscarded set and
    // moves on again. In that case no pause is added here, because UnViewCard has set its own.
    step = STEP_WAIT_FOR_CLOSE;
    if (!dialogShown)
        Delay(OnlyComputersWait() ? kComputerWaitMs : kPersonWaitMs);
}

void EE::EvaluateTerritory() {
    Military* card = revealedCard->GetMilitary();
    bool anyone = false;
    // One player able to colonise is enough, so the search stops at the first.
    for (int i = 0; i < session->GetPlayersCount() && !anyone; ++i)
        if (Player* seat = session->GetVURNPlayer(i))
            anyone = seat->CanDoColonisation();
    const bool singleRound = session->GetSessionConfig() && session->GetSessionConfig()->isColonizationSingleRounded;
    GameStats* stats = session->GetStats();
    stats->AddItem(stats->Get(singleRound ? "COL_FAST" : "COL_STD", card));
    if (!anyone) {
        Indent();
        Log(GameText("log-colonisation-none"));
        UnIndent();
        stats->AddItem(stats->Get(singleRound ? "COL_FNO" : "COL_SNO", card, 1));
        // The button must exist before the text: ShowInfoArea returns at once without it and takes
        // its position and layers from it.
        CreateOKButton(revealedCard.get());
        ShowInfoArea(GameText("log-colonisation-none", card->GetMsgName()), revealedCard.get());
        step = STEP_WAIT_FOR_CLOSE;
        if (!dialogShown)
            Delay(kPersonWaitMs);
        return;
    }
    // Clears the card away and sets the step to the future events before the colonisation takes
    // over, so this state is already past the territory when it continues.
    UnViewCard();
    session->SetSubState(Brask::Ptr<QOR::State>(new ColonisationState(scene, revealedCard.get())), true);
}

void EE::StepWaitForClose() {
    // A card the scoring dialog already discarded is discarded again (which
    // leaves it where it is) and the usual pause follows; its OK button is
    // gone, so nothing waits for a tap on it.
    if (cardDiscarded) {
        UnViewCard();
        return;
    }
    // A tutorial keeps the card until its OK is tapped; a loading game
    // never waits.
    if (session->GetTutorial() && !session->IsLoading()) {
        // The step stays the same, so this check repeats until a tap on OK calls UnViewCard, which
        // changes the step.
        Delay(kTutorialCloseWaitMs);
        return;
    }
    UnViewCard();
}

void EE::StepFutureEvents() {
    EventBoard* board = scene->GetEventBoard();
    // Revealing the last current event empties that deck, and the future events then take its
    // place. This happens after the evaluation, so the card just played can be among them.
    if (board && board->GetCurrentEvents()->GetCardsCount() == 0) {
        board->DoShiftEvents();
        Log(GameText("future_events_are_current"));
        Delay(1000);
    }
    // dialogShown is set once the scoring dialog has been put up and is not cleared here, so the
    // turn is held until StepWaitForDialog sees no dialog left.
    if (dialogShown) {
        step = STEP_WAIT_FOR_DIALOG;
        if (NobodyClosesTheDialog())
            Delay(kUnattendedDialogMs);
    } else {
        step = STEP_END;
    }
}

// Polls every 100 ms until the scene shows no dialog. When nobody can close them, each pass hides
// the last one in the list, so several dialogs go one after another.
void EE::StepWaitForDialog() {
    const std::vector<Brask::Ptr<Dialog>>& shown = scene->GetShownDialogs();
    if (shown.empty()) {
        step = STEP_END;
        return;
    }
    if (NobodyClosesTheDialog())
        shown.back()->Hide(true);
    Delay(100);
}

void EE::StepEnd() {
    // Sessions below version 250 refresh the turn player only; from 250 on every seat is
    // refreshed.
    if (session->GetVersion() < 250) {
        if (Player* turn = session->GetTurnPlayer())
            turn->UpdateInfo(true, false);
    } else {
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            if (Player* seat = session->GetVURNPlayer(i))
                seat->UpdateInfo(true, false);
    }
    UnIndent();
    session->SwitchBackState(true);
}

// ---- the card on screen --------------------------------------------------------

void EE::UnViewCard() {
    // Can be reached from a tap, from the wait running out, from the scoring dialog and from a
    // territory, and more than once for the same card. Everything here must therefore bear
    // repeating; cardDiscarded guards the one part that does not.
    if (session)
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            if (Player* seat = session->GetVURNPlayer(i)) {
                seat->SetViewingEvent(false);
                seat->ArrangeReminders();
            }
    // The card leaves the board once, however many ways lead here.
    if (scene && revealedCard && !cardDiscarded)
        scene->DiscardRevealedEvent(revealedCard.get());
    cardDiscarded = true;
    // Replaces the wait still running, so a tap on OK moves the game on after half a second
    // instead of the full reading time.
    ResetDelay(500);
    step = STEP_FUTURE_EVENTS;
    if (okButton)
        okButton->SetVisible(false);
    if (infoArea)
        infoArea->SetVisible(false);
}

void EE::CreateOKButton(QOR::Component* card) {
    QOR::Component* root = scene ? scene->GetRootArea() : nullptr;
    if (!root || !card)
        return;
    // The close-up of the played card and the revealed event can each ask for a button in the same
    // evaluation. The earlier one is taken off the screen before its pointer is replaced.
    if (okButton)
        okButton->RemoveFromParent();
    okButton = new ButtonRound(commonText("ok"), ButtonRound::Standard);
    const float s = scene->GetUIScaling();
    okButton->SetPosition(okButton->GetX(), card->GetBottom() + 40 * s);
    okButton->SetScaleXY(s, s);
    root->Add(Brask::Ptr<QOR::Component>(okButton.get()));
    okButton->CenterX();
    okButton->SetDrawLayer(card->GetDrawLayer(0));
    okButton->SetAnimLayer(card->GetDrawLayer(0));
    // Taps reach the state's gesture handler, which knows the button.
    okButton->AcceptTap(false);
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance()) {
        manager->RegisterHighlightable(okButton.get(), scene);
        manager->RegisterTapHotkey("ok", okButton.get(), scene);
    }
}

void EE::ShowInfoArea(const Brask::String& text, QOR::Component* component) {
    QOR::Component* root = scene ? scene->GetRootArea() : nullptr;
    if (!root || !okButton)
        return;
    if (infoArea)
        infoArea->RemoveFromParent();
    const float s = scene->GetUIScaling();
    Brask::Ptr<QOR::Area> box = GameSession::CreateLogStyleTextBox(text, 950, false, true, nullptr, 0);
    infoArea = box.get();
    infoArea->SetScaleXY(s, s);
    root->Add(infoArea);
    // The text takes the place of the button, and the button then moves below it, 40 scaled units
    // under the text's lower edge.
    infoArea->SetPosition(infoArea->GetX(), okButton->GetY());
    infoArea->CenterX();
    infoArea->SetDrawLayer(okButton->GetDrawLayer(0));
    infoArea->SetAnimLayer(okButton->GetDrawLayer(0));
    okButton->SetPosition(okButton->GetX(), infoArea->GetBottom() + 40 * s);

    // Everything moves up together when the button would leave the screen.
    // The text and the button glide with the card: put up at once, they lay
    // over the card's foot until the card had come up under them.
    const float over = okButton->GetBottom() - (root->GetHeight() - 40);
    if (component && over > 0)
        for (QOR::Component* moved : {component, (QOR::Component*)infoArea.get(), (QOR::Component*)okButton.get()}) {
            moved->BeginAnimation();
            moved->SetPosition(moved->GetX(), moved->GetY() - over);
            moved->CommitAnimation(0.4f, Brask::ANIM_EASE_QUAD_INOUT);
        }
}

void EE::ShowScoringDialog(const std::map<Player*, int>& points) {
    if (!session || session->ShouldSkipIfaceUpdates() || !scene)
        return;
    Military* card = revealedCard ? revealedCard->GetMilitary() : nullptr;
    Brask::Ptr<ScoringDialog> dialog(new ScoringDialog(card, points, true));
    if (QOR::Component* root = scene->GetRootArea())
        root->Add(Brask::Ptr<QOR::Component>(dialog.get()));
    // The link to this state is set before Show, so the dialog has it from the moment it appears.
    dialog->stateLink = this;
    dialog->Show();
    dialogShown = true;
    // The dialog takes the place of the revealed card, which is discarded at once. dialogShown is
    // already set by then, so the later steps know they have to wait for the dialog.
    UnViewCard();
}

// ---- effects that wait for the players' own turns -------------------------------

void EE::LogPostponedEventInit() { postponedPlayers.clear(); }

// Collects players between LogPostponedEventInit, which empties the list, and
// LogPostponedEventFinish, which writes one line for all of them.
void EE::LogPostponedEventAdd(Player* player) {
    if (player)
        postponedPlayers.push_back(Brask::Ptr<Player>(player));
}

// Writes nothing unless the session resolves events before each player's turn, so callers need not
// check that themselves.
void EE::LogPostponedEventForPlayer(Player* player) {
    if (session && session->AreEventsResolvedBeforePlayerTurn())
        Log(GameText("log-event-postponed-one", Named(player)));
}

void EE::LogPostponedEventForAll() {
    if (session && session->AreEventsResolvedBeforePlayerTurn())
        Log(GameText("log-event-postponed-all"));
}

// One line whatever the number of players: none gives the text that nobody is affected, one is
// named alone, and two or more go into a list.
void EE::LogPostponedEventFinish() {
    if (!session || !session->AreEventsResolvedBeforePlayerTurn())
        return;
    if (postponedPlayers.size() == 1) {
        Log(GameText("log-event-postponed-one", Named(postponedPlayers.front().get())));
    } else if (postponedPlayers.empty()) {
        Log(GameText("log-event-noone-affected"));
    } else {
        Brask::StringManager::PlayerList list;
        for (const Brask::Ptr<Player>& player : postponedPlayers)
            list.push_back(Brask::Ptr<Brask::BraskPlayerI>(player.get()));
        Log(GameText("log-event-postponed-more", list));
    }
}

// ---- gestures ------------------------------------------------------------------

bool EE::ProcessAnimLoadingEnabledGestures(Target component, Gesture gesture) {
    const bool tap = gesture && gesture->Is(Brask::TapGestureEvent_ClassName);
    // A tutorial waiting for a tap takes every tap; other gestures stop here.
    if (Brask::Ptr<Tutorial> tutorial = session ? session->GetTutorial() : nullptr; tutorial && tutorial->WaitsForTap()) {
        if (tap)
            tutorial->ApplyTap();
        return true;
    }
    // A tutorial that objects to closing swallows the tap. Otherwise the same button has two
    // meanings: in the close-up it only ends the wait, and StepCloseUpEnd does the rest, while for
    // a revealed event it discards the card.
    if (tap && okButton && component.get() == okButton.get()) {
        if (session && session->TutorialCheckAction("close-event"))
            return true;
        if (step == STEP_CLOSE_UP_END)
            ResetDelay(0);
        else
            UnViewCard();
    }
    return true;
}

} // namespace VURN
