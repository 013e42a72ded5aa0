// The politics-and-actions state choosing what comes next: the start of
// the action phase with its leader effects, the phase after a political
// step, and the resolution of the next queued decision. Every choice is
// appended to the caller's transaction and performed on the acting seat,
// so undo and replay carry it with the step that caused it.
#include "VURNGameSessionStates.h"

#include "VURNCivil.h"
#include "VURNGameScene.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesLog.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

namespace {

using PA = GameSession::PoliticsAndActions;

// These thresholds are compared with the session's version, so one build can run a game by older
// or newer rules. Mind the comparison used at each place: the Tairwen and Rovena values are the
// last version of the older rule and are tested with "above", so 259 still ranks the old way and
// 260 the new way. The agreement and Vitramond values from 286, 352 and 356 are the first version
// of the newer rule, while 351 is the last of the older order.
constexpr int32_t kRulesTairwenRanking = 259;  // above: strong unless one of the two weakest
constexpr int32_t kRulesTairwenGeneric = 264;  // above: the leader's own amount and its statistics
constexpr int32_t kRulesRovenaAtStart = 283;
constexpr int32_t kRulesRovenaOwnTransaction = 452;
constexpr int32_t kRulesRovenaRetarget = 454;
constexpr int32_t kRulesAgreementFirst = 352;
constexpr int32_t kRulesAgreementPending = 356;
constexpr int32_t kRulesOldAgreement = 351;
constexpr int32_t kRulesVitramond = 286;

const char* const kAgreement = "INTERNATIONAL_AGREEMENT";

// How this device's person answers a decision: by tapping the building to
// lose on the board, in the event-choice dialog, or not here at all (wars,
// pacts and the end of the game have their own steps).
enum class Answering { OnBoard, InDialog, Elsewhere };

// Only asked for a decision of this device's own person. Elsewhere makes InitEventEvaluation open
// neither the board buttons nor the dialog, so a new kind of decision that needs an answer here
// must be added to one of the two groups above the default.
Answering answeringOf(int kind, const Brask::String& id) {
    using UA = UnresolvedAction;
    switch (kind) {
    case UA::MilitaryCardDecision:
        return id == "BORDER_CONFLICT" || id == "RAVAGES_OF_TIME" || id == "TERRORISM" ? Answering::OnBoard
                                                                                        : Answering::InDialog;
    case UA::AggressionLoot:
        return id.StartsWith("RAID_", true) ? Answering::OnBoard : Answering::InDialog;
    case UA::PopulationLoss:
        return Answering::OnBoard;
    case UA::PopulationGain:
    case UA::Shortage:
    case UA::WonderBlueShortage:
    case UA::TairwenEffect:
    case UA::SuezDecision:
    case UA::UnitedNationsDecision:
    case UA::ZorrickOption:
    case UA::OlympicGames:
    case UA::AutonomousTerritory:
    case UA::AutonomousTerritorySuez:
        return Answering::InDialog;
    default:
        return Answering::Elsewhere;
    }
}

bool isAgreement(const UnresolvedAction* action) {
    return action && action->GetType() == UnresolvedAction::MilitaryCardDecision &&
           action->GetMilitaryIdentifier() == kAgreement;
}

// Performs what the transaction holds so far and starts a new one with the same undo mark.
void performAndRenew(Player* player, Brask::Ptr<Transaction>& transaction) {
    // The caller's pointer is replaced, so anything appended later goes into the new transaction.
    // Only the irreversible mark is carried over: a target player set on the old one is gone and
    // has to be set again.
    player->PerformTransaction(transaction.get());
    Brask::Ptr<Transaction> next(new Transaction());
    next->irreversible = transaction->irreversible;
    transaction = next;
}

bool hasMilitaryInHand(const PlayerImage* image, const char* identifier) {
    for (const MilInHand& entry : image->militaryHand)
        if (entry.military && entry.military->GetIdentifier() == identifier)
            return true;
    return false;
}

} // namespace

// With the kidnapping flag the turn player also gets the card as the phase opens;
// ProcessStartOfActionPhase takes it out again if it is still in hand when the actions begin. The
// target stays set on return, so anything appended afterwards needs its own target.
void PA::AddSetPoliticsPhase(Transaction* transaction) {
    if (!transaction)
        return;
    transaction->AddSetPhase(Politics, true);
    if (session && session->HasFlag("specialKidnapping")) {
        transaction->SetTargetPlayer(session->GetTurnPlayer());
        transaction->AddSimpleAction(Atomic::ACreateKidnappingCard);
    }
}

// The leader effects go to the turn player even when another seat performs the transaction. The
// transaction is passed by reference because it may be performed and replaced halfway; the caller
// must perform whatever it holds on return. With chooseOnly the phase is only noted in nextPhase
// and no phase change is appended.
void PA::ProcessStartOfActionPhase(Player* player, Brask::Ptr<Transaction>& transaction, PlayerImage* image,
                                   bool chooseOnly) {
    Player* turnPlayer = session ? session->GetTurnPlayer() : nullptr;
    if (!player || !transaction || !image || !turnPlayer)
        return;
    const int32_t version = session->GetVersion();
    const UnresolvedAction* current = image->GetCurrentUnresolvedAction();
    // While the leader's own choice is the current decision the effect counts as handled. Without
    // this test, going on to the actions after the choice would queue the same choice again.
    const bool tairwen = image->HasALeader("TAIRWEN") &&
                         !(current && current->GetType() == UnresolvedAction::TairwenEffect);
    const char* suffix = version <= kRulesTairwenRanking ? "-old" : session->GetPlayersCount() == 2 ? "-2p" : "";
    const Brask::BraskPlayerI* who = turnPlayer;
    const Brask::String leader = image->leader ? image->leader->GetMsgName() : Brask::String();
    if (tairwen) {
        // What was decided before is performed first, so that the strengths compared below already
        // include it. An empty transaction is left as it is.
        if (!transaction->atomics.empty())
            performAndRenew(player, transaction);
        bool strong = false;
        if (version > kRulesTairwenRanking) {
            strong = !session->IsOneOf2WeakestPlayers(turnPlayer);
        } else {
            // The old ranking counts seats that are strictly weaker; a tie does not count. With
            // strengths 10, 7 and 12 the seat with 10 has one weaker seat and is strong. With four
            // seats two are needed, so 10 against 7, 10 and 12 is not strong.
            const int own = image->strengthRating;
            int weaker = 0;
            for (int i = 0; i < session->GetPlayersCount(); ++i) {
                Player* seat = session->GetVURNPlayer(i);
                if (seat && seat != turnPlayer && seat->GetPlayerImage() &&
                    seat->GetPlayerImage()->strengthRating < own)
                    ++weaker;
            }
            strong = weaker >= 1 && (session->GetPlayersCount() < 4 || weaker > 1);
        }
        // A strong seat gets a decision to make instead of a fixed bonus. The method returns with
        // the phase set to PoliticsResolution, so the steps further down and the change to Actions
        // do not happen in this call.
        if (strong) {
            if (chooseOnly)
                nextPhase = PoliticsResolution;
            else
                transaction->AddSetPhase(PoliticsResolution, true);
            transaction->SetTargetPlayer(turnPlayer);
            transaction->AddCreateUnresolvedAction(nullptr, UnresolvedAction::TairwenEffect, -1, false);
            transaction->ResetTargetPlayer();
            transaction->LogMsg(GameText((Brask::String("log-tairwen-strong") + suffix).c_str(), who, leader));
            return;
        }
    }
    transaction->SetTargetPlayer(turnPlayer);
    if (tairwen) {
        // A weak seat gets military resources at once, without a decision. Above version 264 the
        // amount comes from the leader card and is also entered in the statistics; up to 264 it is
        // a flat 1.
        const int bonus = image->leader ? image->leader->GetGenericEffect(0) : 0;
        if (version > kRulesTairwenGeneric) {
            transaction->AddChangeMilitaryResources(bonus);
            Rules::AddStat(transaction.get(), "TAIR_EFF", bonus);
            image->tairwenBonusGiven = true;
        } else {
            transaction->AddChangeMilitaryResources(1);
        }
        transaction->LogMsg(GameText((Brask::String("log-tairwen-weak") + suffix).c_str(), who, bonus, leader));
    }
    // One of the two weakest seats gets 3 military resources, any other seat 1. Above version 452
    // the pending steps are performed before the ranking is asked for, so a change they make can
    // count in it.
    if (version > kRulesRovenaAtStart && image->HasALeader("ROVENA_GALINDE")) {
        if (version > kRulesRovenaOwnTransaction && !transaction->atomics.empty()) {
            performAndRenew(player, transaction);
            // The renewed transaction has no target yet. Versions 453 and 454 go on without one,
            // and only later versions name the turn player again; the difference is kept by
            // version because it belongs to how those games were played.
            if (version > kRulesRovenaRetarget)
                transaction->SetTargetPlayer(turnPlayer);
        }
        const int bonus = session->IsOneOf2WeakestPlayers(turnPlayer) ? 3 : 1;
        transaction->AddChangeMilitaryResources(bonus);
        image->leaderBonusThisTurn = bonus;
    }
    if (session->HasFlag("specialKidnapping") && turnPlayer->GetPlayerImage() &&
        hasMilitaryInHand(turnPlayer->GetPlayerImage(), "KIDNAPPING"))
        transaction->AddSimpleAction(Atomic::ARemoveKidnappingCard);
    if (Civil* wonder = image->FindAWonderInHand(); wonder && session->HasFlag("cardsDelay")) {
        transaction->AddPlayWonderFromHand(wonder);
        transaction->LogUnindent();
        transaction->LogMsg(GameText("scenario-log-wonder-from-hand", who, wonder->GetMsgName()));
        transaction->LogIndent();
    }
    if (phase == EventsEvaluation && !session->AreEventsResolvedBeforePlayerTurn())
        transaction->LogUnindent();
    transaction->ResetTargetPlayer();
    // The target has been reset just before, so the phase change is not tied to a seat.
    if (chooseOnly)
        nextPhase = Actions;
    else
        transaction->AddSetPhase(Actions, true);
}

// Past the guards every path performs the transaction, here or in part 2, so the caller must not
// perform it again. The cases are tested in order: the leader abilities that precede politics, an
// unfinished resolution, a pending agreement, the second politics phase, and then part 2 for
// queued decisions and the actions.
void PA::ChooseNextPhaseAfterPolitics(Player* player, Brask::Ptr<Transaction> transaction, bool noSecondPolitics) {
    Player* turnPlayer = session ? session->GetTurnPlayer() : nullptr;
    if (!player || !transaction || !turnPlayer || !turnPlayer->GetPlayerImage())
        return;
    PlayerImage* turnImage = turnPlayer->GetPlayerImage();
    const int32_t version = session->GetVersion();
    // Read once, before anything is performed, and handed on to part 2 so that both decide alike.
    // Excluding SecondPolitics keeps the extra phase from following itself.
    const bool quarvin = turnImage->CanUseQuarvin() && phase != SecondPolitics;
    PlayerImage* acting = actingPlayer && actingPlayer->GetPlayerImage() ? actingPlayer->GetPlayerImage() : turnImage;

    if (phase == ZorrickAbility || phase == VitramondAbility) {
        if (version >= kRulesAgreementFirst && isAgreement(acting->GetNextUnresolvedAction())) {
            transaction->AddSetPhase(InternationalAgreement, true);
            // The politics step is still to come at this point. The mark tells the
            // InternationalAgreement case below to lead on to politics when the agreement is over.
            if (version >= kRulesAgreementPending)
                internationalAgreementPending = true;
        } else if (!(actingPlayer ? actingPlayer.get() : turnPlayer)->MustSkipNextPolitics()) {
            AddSetPoliticsPhase(transaction.get());
        } else {
            // From version 356 the skip is used up here, so it does not also cost the seat a later
            // politics phase.
            if (version >= kRulesAgreementPending)
                transaction->AddSkipsNextPolitics(false);
            ChooseNextPhaseAfterPoliticsPart2(player, transaction, noSecondPolitics, turnImage, quarvin);
            return;
        }
        player->PerformTransaction(transaction.get());
        return;
    }
    if (phase == PoliticsResolution) {
        const UnresolvedAction* action = GetCurrentlyResolvedAction();
        // The loot just built may have queued a token shortage; its mark is
        // set while the transaction is built, before the queue holds it.
        const PlayerImage* image = player->GetPlayerImage();
        // No phase change is appended, so the state stays in PoliticsResolution for the next step
        // or for the shortage.
        if ((action && action->HasMoreSteps()) || (image && image->shortageCreated)) {
            player->PerformTransaction(transaction.get());
            return;
        }
    } else if (phase == InternationalAgreement && internationalAgreementPending) {
        // Up to version 351 the agreement came before the leader abilities, so they are queued
        // only now. From 352 the order is reversed: the abilities come first and the branch above
        // moves on to the agreement. In version 300, for example, Vitramond's unused ability is
        // offered here; in 285 politics follows directly.
        if (turnImage->HasALeader("ULVEN_ZORRICK") && version <= kRulesOldAgreement) {
            transaction->AddCreateUnresolvedAction(nullptr, UnresolvedAction::ZorrickOption, -1, false);
            transaction->AddSetPhase(ZorrickAbility, true);
        } else if (turnImage->HasALeader("VITRAMOND") && !turnImage->vitramondUsed && version >= kRulesVitramond &&
                   version <= kRulesOldAgreement) {
            transaction->AddCreateUnresolvedAction(nullptr, UnresolvedAction::OlympicGames, -1, false);
            transaction->AddSetPhase(VitramondAbility, true);
        } else {
            AddSetPoliticsPhase(transaction.get());
        }
        player->PerformTransaction(transaction.get());
        return;
    }
    // Where events are resolved before the player's turn, the second politics phase opens here. In
    // other games part 2 opens it, once no seat owes a decision any more.
    if (quarvin && !noSecondPolitics && session->AreEventsResolvedBeforePlayerTurn() &&
        phase != InternationalAgreement && phase != EventsEvaluation) {
        transaction->AddSetPhase(SecondPolitics, true);
        player->PerformTransaction(transaction.get());
        session->UpdateGameSituation(0, turnPlayer);
        MakeTurnPlayerActive();
        SetCurrentlyResolvedAction(nullptr);
        return;
    }
    ChooseNextPhaseAfterPoliticsPart2(player, transaction, noSecondPolitics, turnImage, quarvin);
}

void PA::ChooseNextPhaseAfterPoliticsPart2(Player* player, Brask::Ptr<Transaction> transaction, bool noSecondPolitics,
                                           PlayerImage* turnImage, bool canUseQuarvin) {
    Player* turnPlayer = session ? session->GetTurnPlayer() : nullptr;
    if (!player || !transaction || !turnPlayer)
        return;
    // The check may move actingPlayer to another seat, so the next decision has to be read from
    // actingPlayer after it, not before.
    if (CheckForUnresolvedActions()) {
        const UnresolvedAction* next =
            actingPlayer && actingPlayer->GetPlayerImage() ? actingPlayer->GetPlayerImage()->GetNextUnresolvedAction()
                                                           : nullptr;
        // The kind of the next decision picks the phase. If EventsEvaluation is already running no
        // phase change is appended, and the evaluation simply passes to the next decision or seat.
        if (isAgreement(next))
            transaction->AddSetPhase(InternationalAgreement, true);
        else if (next && next->GetType() == UnresolvedAction::AutonomousTerritory)
            transaction->AddSetPhase(PoliticsResolution, true);
        else if (phase != EventsEvaluation)
            transaction->AddSetPhase(EventsEvaluation, true);
        player->PerformTransaction(transaction.get());
        return;
    }
    if (!canUseQuarvin || noSecondPolitics || session->AreEventsResolvedBeforePlayerTurn())
        ProcessStartOfActionPhase(player, transaction, turnImage, false);
    else
        transaction->AddSetPhase(SecondPolitics, true);
    // ProcessStartOfActionPhase may have replaced the transaction, so this performs the remaining
    // part. Decisions may have left another seat acting, which is why the turn player is made
    // active again before the last decision is cleared.
    player->PerformTransaction(transaction.get());
    session->UpdateGameSituation(1, turnPlayer);
    MakeTurnPlayerActive();
    SetCurrentlyResolvedAction(nullptr);
}

// More than a query: the search moves actingPlayer along the table. With A on turn, B acting and
// only C owing a decision, it returns true with C acting. If nobody owes one, it returns false
// with A acting. Where events are resolved before the player's turn, only the acting seat is
// looked at and actingPlayer stays.
bool PA::CheckForUnresolvedActions() {
    if (!session)
        return false;
    auto hasActions = [](const Player* seat) {
        return seat && seat->GetPlayerImage() && seat->GetPlayerImage()->HasUnresolvedActions();
    };
    if (hasActions(actingPlayer.get()))
        return true;
    if (session->AreEventsResolvedBeforePlayerTurn())
        return false;
    Player* turnPlayer = session->GetTurnPlayer();
    Player* seat = actingPlayer ? actingPlayer.get() : turnPlayer;
    // Once round the table at most: stop at the turn player or at the first seat that owes a decision.
    for (int i = 0; seat && i < session->GetPlayersCount(); ++i) {
        seat = session->GetNextPlayer(seat);
        actingPlayer = Brask::Ptr<Player>(seat);
        if (!seat || seat == turnPlayer)
            return false;
        if (hasActions(seat))
            return true;
    }
    return false;
}

void PA::InitEventEvaluation() {
    if (!session || !actingPlayer)
        return;
    // The loop is bounded by the number of seats, so it ends even when nobody owes a decision; the
    // current action is then null and the method returns without opening anything.
    for (int i = 0; i < session->GetPlayersCount() && actingPlayer && actingPlayer->GetPlayerImage() &&
                    !actingPlayer->GetPlayerImage()->HasUnresolvedActions();
         ++i)
        actingPlayer = Brask::Ptr<Player>(session->GetNextPlayer(actingPlayer.get()));
    Player* seat = actingPlayer.get();
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    UnresolvedAction* action = image ? image->GetCurrentUnresolvedAction() : nullptr;
    SetCurrentlyResolvedAction(action);
    if (!action)
        return;
    const int kind = action->GetType();
    session->UpdateGameSituation(kind == UnresolvedAction::Aggression ? 5 : 6, seat);
    session->SetMainPlayerAndOtherInactive(seat);
    ClearDestroyBuildingButtons();
    if (kind == UnresolvedAction::Aggression) {
        CreateDefenseCardsDialog();
        return;
    }
    const Brask::String identifier = action->GetMilitaryIdentifier();
    if (identifier == "POLITICS_OF_STRENGTH") {
        subStep = SubStepPoliticsOfStrength;
        // A hand of five gives up three cards, a hand of two gives up both, an empty hand none.
        // ProcessPlayer passes the same count to a computer seat.
        militaryToDiscard = std::min<int32_t>((int32_t)image->militaryHand.size(), 3);
        PublishPhase();
        UpdateHandEmphasizeType();
        return;
    }
    if (identifier == kAgreement) {
        // The agreement is handled twice. In its own phase the seat chooses whether and how to
        // answer it from the event choices; in any other phase the actions themselves are played
        // as a sub-step of the evaluation.
        if (phase == InternationalAgreement) {
            image->CreateEventChoices(nullptr, true);
            if (!seat->HasAI())
                CreateEventChoiceDialog();
        } else {
            subStep = SubStepInternationalAgreement;
            // The agreement's own civil actions stand in for the seat's while it lasts.
            image->useEventCivilActions = true;
            // ApplyUndoOrRedo compares the seat's civil actions with 5 to tell that none has been
            // used and the mode may end. The two numbers must change together.
            image->eventCivilActions = 5;
            PublishPhase();
        }
        return;
    }
    // Loot and terrorism choices are drawn from the civilisation of the seat that suffers them,
    // all others from the deciding seat's own.
    PlayerImage* offered = image;
    if (kind == UnresolvedAction::AggressionLoot && action->GetTargetPlayer())
        offered = action->GetTargetPlayer()->GetPlayerImage();
    else if (Player* target = action->GetCurrentTerrorismTarget())
        offered = target->GetPlayerImage();
    // Created before the return below, so computer seats and seats on other devices have their
    // choices as well; only the dialog, the board buttons and the zoom are limited to this
    // device's person.
    image->CreateEventChoices(offered, true);
    if (seat->HasAI() || seat != session->GetThisVURNPlayer())
        return;
    const Answering answering = answeringOf(kind, identifier);
    if (answering == Answering::OnBoard)
        PrepareDestroyBuildingUI();
    else if (answering == Answering::InDialog)
        CreateEventChoiceDialog();
    if (!scene)
        return;
    if (Player* target = IsDestroyBuildingStep() ? GetDestroyBuildingTarget() : nullptr)
        scene->ZoomInPlayer(target, true);
    else
        scene->ZoomInPlayer(seat, false);
}

// Call it before the next phase is chosen on the same transaction, since that choice relies on the
// queue index moved at the end. The dialog is closed and the sub-step ended even when there is no
// transaction.
void PA::CompleteEventChoice(Transaction* transaction, Player* player) {
    DestroyUnresolvedActionDialog();
    subStep = SubStepNone;
    PublishPhase();
    UnresolvedAction* action = GetCurrentlyResolvedAction();
    if (!transaction)
        return;
    // The action stays in the queue and only moves to its next step. ChooseNextPhaseAfterPolitics
    // asks HasMoreSteps too, and gets the same answer as long as this transaction has not run.
    if (action && action->HasMoreSteps()) {
        transaction->AddSimpleAction(Atomic::ANextStepUnresolvedAction);
        return;
    }
    // With two decisions queued and the index at 0, the index is raised to 1 at once, so the phase
    // is chosen for the second decision.
    transaction->AddSimpleAction(Atomic::AResolveUnresolvedAction);
    // The choice of the next phase, made before the transaction runs, must
    // already see the queue without this action; the atomic steps it back.
    if (player && player->GetPlayerImage())
        ++player->GetPlayerImage()->nextUnresolvedIndex;
}

} // namespace VURN
