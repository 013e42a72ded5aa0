// The start of a player's turn: round bookkeeping, the card-row refill,
// statistics, the exclusive tactic, the per-turn marks, the count-down to
// the last round and a declared war, then the hand-over to the politics
// and actions.
#include "VURNConflictResults.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNGameShortcuts.h"
#include "VURNGraphStats.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNStrings.h"
#include "VURNTransaction.h"
#include "VURNTurnFlowScreens.h"
#include "VURNTutorialTools.h"

namespace VURN {

namespace {

constexpr int kTacticShowMs = 1000;
constexpr int kTacticMovedMs = 2000;
// From this rules version PELO_RUVO keeps an exclusive tactic.
constexpr int kRuvoKeepsTacticAfter = 285;

// Gives null for a missing row or an empty slot, so the statistics can ask for a fixed set of
// slots without checking each one.
Civil* rowCivil(const CardRow* row, int slot) {
    Brask::Ptr<CivilCard> card = row ? row->GetCardBySlotIndex(slot) : nullptr;
    return card ? card->GetCivil() : nullptr;
}

} // namespace

// The flag keeps the starting player's turn from opening a new round, which also skips the
// end-of-game check and the count-down.
GameSession::InitPlayerRound::InitPlayerRound(GameScene* owner, bool noNewRoundFlag)
    : BaseState(owner), noNewRound(noNewRoundFlag) {
    step = STEP_ROUND;
}

GameSession::InitPlayerRound::~InitPlayerRound() = default;

// Runs one step per call. A step stores its successor in the step field before it returns, so a
// delay, dialog or sub-state started by it resumes at the right place. The exceptions are the two
// steps that replace this state.
void GameSession::InitPlayerRound::OneStep(float) {
    if (!session || !session->GetTurnPlayer())
        return;
    switch (step) {
    case STEP_ROUND:
        StepRound();
        break;
    case STEP_CARD_ROW:
        StepCardRow();
        break;
    case STEP_STATISTICS:
        StepStatistics();
        break;
    case STEP_TACTICS_COMMON:
        StepTacticsCommon();
        break;
    case STEP_PREPARE_TURN:
        StepPrepareTurn();
        break;
    case STEP_HAND_OVER:
        StepHandOver();
        break;
    default:
        break;
    }
}

void GameSession::InitPlayerRound::StepRound() {
    Player* p = session->GetTurnPlayer();
    session->AddLogEntry(Brask::String());
    // Kept in a member because StepPrepareTurn needs the same answer later to run the count-down
    // once per round.
    newRound = p == session->GetStartingPlayer() && !noNewRound;
    GraphStats* graph = session->GetGraphStats();
    const int origin = session->GetOriginPlayerIndex(p);
    if (newRound) {
        // The last round is over only when the turn comes back to the starting player, so the
        // other seats still get their turns in it. The return must follow at once, since changing
        // the state releases this one.
        if (session->IsLastRound()) {
            session->SetState(Brask::Ptr<QOR::State>(new EndOfGame(scene)), true);
            return;
        }
        session->SetRound(session->GetRound() + 1);
        if (session->GetRound() == 1) {
            if (Game* game = GetVURNGame())
                game->AddInfoTextToIngameChat(GameText("chat-log-start"));
            if (graph && p->GetPlayerImage()) {
                graph->SetInitPlayerStats(origin, Brask::Ptr<PlayerImage>(p->GetPlayerImage()));
                graph->AddGovernment(origin, Brask::Ptr<Civil>(p->GetPlayerImage()->government));
            }
        } else {
            if (graph)
                graph->IncrementRoundNumber();
            // Closes the indent opened under the previous round's heading. Round 1 has no earlier
            // heading, so it skips this.
            session->UnIndent();
        }
        Brask::String heading = GameText("log-round-n", session->GetRound());
        InsertColor(heading, "ffffff");
        session->AddLogEntry(heading);
        session->Indent();
    }
    if (scene && p->IsThisPlayer())
        scene->ZoomInPlayer(p, false);
    // Reaches the other seats as well: their first turn does not enter the new-round branch above,
    // so their starting values are recorded here.
    if (session->GetRound() == 1 && graph && p->GetPlayerImage())
        graph->SetInitPlayerStats(origin, Brask::Ptr<PlayerImage>(p->GetPlayerImage()));
    step = STEP_CARD_ROW;
}

void GameSession::InitPlayerRound::StepCardRow() {
    // The step advances first: the refill pops back into the next step.
    step = STEP_STATISTICS;
    // The row is not refilled in round 1; from round 2 on, the refill runs at the start of a turn,
    // before the statistics read the row.
    if (session->GetRound() >= 2)
        session->SetSubState(Brask::Ptr<QOR::State>(new ReplenishCards(scene, true)), true);
}

// Records the row and the piles as they stand after the refill, then chooses the next step: with
// no exclusive tactic, or one that the leader keeps, the move to the common tactics is skipped.
void GameSession::InitPlayerRound::StepStatistics() {
    Player* p = session->GetTurnPlayer();
    const int age = session->GetCurrentAge();
    if (GameStats* stats = session->GetStats()) {
        stats->age = age;
        stats->round = session->GetRound();
        stats->player = p->GetSeatIndex();
        const CardRow* row = session->GetCardRow();
        auto civil = [row](int slot) { return rowCivil(row, slot); };
        // The thirteen slots are reported in three groups: 0 to 4, 5 to 8 and 9 to 12. An empty
        // slot is passed as null.
        stats->AddItem(stats->Get("ROW1", civil(0), civil(1), civil(2), civil(3), civil(4)));
        stats->AddItem(stats->Get("ROW2", civil(5), civil(6), civil(7), civil(8)));
        stats->AddItem(stats->Get("ROW3", civil(9), civil(10), civil(11), civil(12)));
        const Deck* civilDeck = session->GetActCivilDeck();
        const Deck* militaryDeck = session->GetActMilitaryDeck();
        // Past age III there is no discard pile of the current age.
        const Deck* discard = scene && age < 4 ? scene->GetMilitaryDiscard(age) : nullptr;
        // A missing deck or discard pile is counted as 0.
        stats->AddItem(stats->Get("DECKS", civilDeck ? civilDeck->GetCardsCount() : 0,
                                  militaryDeck ? militaryDeck->GetCardsCount() : 0,
                                  discard ? discard->GetCardsCount() : 0));
    }

    Brask::Ptr<MilitaryCard> tactic = session->GetCurrentExclusiveTactic(p);
    if (!tactic) {
        step = STEP_PREPARE_TURN;
        return;
    }
    const bool ruvo = p->GetPlayerImage() && p->GetPlayerImage()->HasALeader("PELO_RUVO");
    if (ruvo) {
        if (GameStats* stats = session->GetStats()) {
            stats->SetPlayerForNext(p);
            stats->AddItem(stats->Get("RUVO_KEEP", tactic->GetMilitary(), session->GetExclusiveTacticsCount(p)));
        }
        // The comparison is strict: under version 285 the tactic still moves to the common ones,
        // and 286 is the first version that keeps it.
        if (session->GetVersion() > kRuvoKeepsTacticAfter) {
            step = STEP_PREPARE_TURN;
            return;
        }
    }
    // Set before the early return below, because the tactic has to move even when there is nothing
    // to show, as during loading.
    step = STEP_TACTICS_COMMON;
    if (session->IsLoading() || session->IsEquivalentTacticCommon(tactic.get()) || !scene)
        return;
    // Remembers that the zoom was closed before this display, so that StepPrepareTurn hides it
    // again.
    if (!scene->IsZoomAreaShown())
        zoomOpenedForTactic = true;
    if (Player* zoomed = scene->GetZoomedPlayer())
        scene->ShowZoomArea(zoomed, ZoomArea::VTArmy);
    Delay(kTacticShowMs);
}

// Moves the exclusive tactics one by one until none is left. The log lines stand one level further
// out than the rest of the round, hence the UnIndent and Indent pair around the loop.
void GameSession::InitPlayerRound::StepTacticsCommon() {
    Player* p = session->GetTurnPlayer();
    session->UnIndent();
    int answer = TPR_BECAME_COMMON;
    int moved = 0;
    // The card is held from before the move, since afterwards the session's current exclusive
    // tactic may be another one; its name and the check at the end of the loop need the old card.
    while (Brask::Ptr<MilitaryCard> tactic = session->GetCurrentExclusiveTactic(p)) {
        answer = session->MoveExclusiveTacticToCommon(p);
        ++moved;
        const Brask::String name = tactic->GetMilitary() ? tactic->GetMilitary()->GetMsgName() : Brask::String();
        Brask::String line =
            GameText(answer == TPR_BECAME_COMMON ? "log-tactic-becomes-common" : "log-tactic-merge", Named(p), name);
        if (answer == TPR_MERGED_IMPROVED_OWN) {
            line.Append(" ");
            line.Append(GameText("log-tactic-merge-improve-orig", name));
        } else if (answer == TPR_MERGED_IMPROVED_COMMON) {
            line.Append(" ");
            line.Append(GameText("log-tactic-merge-improve-new"));
        }
        session->AddLogEntry(line);
        // A stack that did not shrink would never end.
        if (session->GetCurrentExclusiveTactic(p) == tactic)
            break;
    }
    session->Indent();
    step = STEP_PREPARE_TURN;
    if (session->IsLoading() || !scene)
        return;
    scene->ArrangeZoomArea(true);
    // Here answer describes the last move only. A single tactic that merged without improving
    // anything needs no pause, but two moved tactics wait even if the last one merged plainly.
    if (answer == TPR_MERGED && moved == 1)
        return;
    if (answer == TPR_BECAME_COMMON)
        session->TutorialSignal(TutorialSignals::kTacticMoved);
    Delay(kTacticMovedMs);
}

void GameSession::InitPlayerRound::StepPrepareTurn() {
    Player* p = session->GetTurnPlayer();
    PlayerImage* image = p->GetPlayerImage();
    if (scene && scene->IsZoomAreaShown() && (ChangePlayerZoomOption() || zoomOpenedForTactic))
        scene->HideZoomArea();

    p->SetAllCardsAsNotNewlyTaken();
    // The event the seat looked at in its last turn is no longer sure.
    p->SetKnownEvent(nullptr);
    // Clears the marks that limit things to once per turn, so this must run before the hand-over
    // lets the player act.
    if (image) {
        image->tradeRoutesUsed = false;
        image->selivorusUsed = false;
        image->tulmerUsed = false;
        image->linerUsed = false;
        image->techsPlayedThisTurn = 0;
        image->newActionCardPlayed = false;
        image->kidnappedCivil = nullptr;
        // This mark is cleared only while the seat has that leader; otherwise it keeps its value.
        if (image->HasALeader("CORVAN_QUARVIN_2"))
            image->quarvinUsed = false;
    }

    // Counts once per round. With 2 extra rounds, the next new round leaves 1, and the one after
    // leaves 0 and sets the end flag. The third becomes the last round, and at the start of the
    // fourth StepRound ends the game.
    if (newRound) {
        if (session->GetExtraRounds() > 0) {
            session->SetExtraRounds(session->GetExtraRounds() - 1);
            if (session->GetExtraRounds() == 0)
                session->SetGameEndsAfterRound(true);
        } else if (session->GameEndsAfterRound()) {
            session->SetGameEndsAfterRound(false);
            session->SetLastRound(true);
            // A declared war is taken up at the start of its declarer's next turn, and after the
            // last round there is no such turn.
            session->SetWarsMayBeDeclared(false);
            for (const Brask::Ptr<Player>& seat : session->GetAllPlayers())
                if (seat && seat->GetPlayerArea())
                    seat->GetPlayerArea()->SetNightSkyVisible(true);
        }
    }

    // With 2 tokens the seat still gets another one; with 3 it gets none.
    if (image && image->HasALeader("QUOSIMENES") && p->GetLeaderTokens() <= 2)
        p->AddQuosimenesToken();
    PrepareDeclaredWar(p);
    step = STEP_HAND_OVER;
}

// Does nothing without a war declared by this seat or without a target. Otherwise it logs the war,
// stores both strengths in it and resolves it here, unless a castle bonus leaves a choice open.
void GameSession::InitPlayerRound::PrepareDeclaredWar(Player* p) {
    PlayerImage* image = p->GetPlayerImage();
    UnresolvedAction* war = image ? image->GetWarDeclaredByMe() : nullptr;
    Player* target = war ? war->GetTargetPlayer() : nullptr;
    if (!war || !target || !target->GetPlayerImage())
        return;
    PlayerImage* targetImage = target->GetPlayerImage();
    const Brask::String card = war->GetMilitary() ? war->GetMilitary()->GetMsgName() : Brask::String();
    session->UnIndent();
    session->AddLogEntry(GameText("log-war", Named(p), Named(target), card));
    session->Indent();
    // Both ratings are stored before the castle check, so the war carries them even when it is
    // left to the next state.
    war->firstNumber = image->GetWarStrengthRatingAttacker(target);
    war->secondNumber = targetImage->GetWarStrengthRatingDefender(p);
    // The declarer is skipped but the target is included. The loop stops at the first seat with
    // this leader, so at most one line is logged.
    for (const Brask::Ptr<Player>& other : session->GetAllPlayers()) {
        PlayerImage* otherImage = other && other != p ? other->GetPlayerImage() : nullptr;
        if (otherImage && otherImage->HasALeader("TANNERLY")) {
            const Brask::String leader = otherImage->leader ? otherImage->leader->GetMsgName() : Brask::String();
            session->AddLogEntry(GameText("log-war-bonus-tannrly", Named(target), leader));
            break;
        }
    }
    // A castle that can add strength for sacrificed units leaves the war
    // to the politics and actions, where its owner decides.
    if (image->GetMaxStrengthBonusForHimejiCastle(true) > 0 || targetImage->GetMaxStrengthBonusForHimejiCastle(false) > 0)
        return;
    // Marked irreversible because the resolution is not a move that the player can take back.
    Brask::Ptr<Transaction> transaction(new Transaction());
    transaction->irreversible = true;
    const bool decided = session->ResolveCurrentWar(transaction.get());
    // The dialog is made before the transaction is performed. When the war was not decided, it
    // stays empty and is passed on as such.
    Brask::Ptr<Dialog> result = decided ? MakeWarResult(session, scene, war) : Brask::Ptr<Dialog>();
    p->PerformTransaction(transaction.get());
    // The turn goes on once the result is closed.
    PushResultDialog(session, scene, result);
}

void GameSession::InitPlayerRound::StepHandOver() {
    Player* p = session->GetTurnPlayer();
    PlayerImage* image = p->GetPlayerImage();
    GameScene* owner = scene;
    GameSession* running = session;
    // Changing the state releases this one: nothing below reads its members.
    running->SetState(Brask::Ptr<QOR::State>(new PoliticsAndActions(owner)), true);
    if (image && image->vitramondActive) {
        image->SetActiveVitramond(false);
        if (owner)
            owner->ShowOlympicGamesIcon(false);
        running->AddLogEntry(GameText("end-olympic-games"));
    }
    // StepPrepareTurn sets this flag in the starting player's turn, so the notice appears from
    // that same turn on, for each seat that plays in the last round.
    if (running->IsLastRound()) {
        running->AddLogEntry(GameText("dt_last_turn"));
        ShowLastRoundNotice(running, owner, p);
    }
}

} // namespace VURN
