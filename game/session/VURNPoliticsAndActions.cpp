// The politics-and-actions state: its phases, the start-of-turn checks that
// choose the first phase of a turn, and the way it resumes after a
// sub-state. The phase itself changes only through the turn-phase atomic of
// a transaction (so undo, redo and replay restore it with its cause); the
// two war phases are the exception and are entered directly.
#include "VURNGameSessionStates.h"

#include "BraskBaseGame.h"
#include "QORLog.h"
#include "QORLogArea.h"
#include "VURNPlayerArea.h"
#include "VURNAI.h"
#include "VURNCivil.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameShortcuts.h"
#include "VURNGameStats.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNShowInfoDialogState.h"
#include "VURNTheDictatorDialog.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

namespace {

using PA = GameSession::PoliticsAndActions;

constexpr int32_t kRulesTairwenOld = 290;   // up to here the old start-of-turn rules
constexpr int32_t kRulesSkipRaised = 352;   // from here a skipped political phase keeps the checks
constexpr int32_t kRulesAgreementFirst = 352;
constexpr int32_t kRulesZorrickBeforeAgreement = 356;
constexpr int32_t kRulesZorrickTwoPlayers = 272;
constexpr int32_t kRulesZorrickSeatList = 473;
constexpr int32_t kRulesVitramond = 286;

const char* const kAgreement = "INTERNATIONAL_AGREEMENT";

Brask::Ptr<Transaction> newTransaction() { return Brask::Ptr<Transaction>(new Transaction()); }

// The war the turn player declared and has still to resolve; null when none.
UnresolvedAction* declaredWar(const GameSession* session) {
    Player* turnPlayer = session ? session->GetTurnPlayer() : nullptr;
    PlayerImage* image = turnPlayer ? turnPlayer->GetPlayerImage() : nullptr;
    return image ? image->GetWarDeclaredByMe() : nullptr;
}

Brask::String leaderName(const PlayerImage* image) {
    return image && image->leader ? image->leader->GetMsgName() : Brask::String();
}

} // namespace

PA::PoliticsAndActions(GameScene* gameScene) : BaseState(gameScene) {}

PA::~PoliticsAndActions() {
    replayTextBox = nullptr;
    eventChoiceDialog = nullptr;
    actingPlayer = nullptr;
}

// ---- phases --------------------------------------------------------------------

bool PA::IsEventEvaluationPhase() const {
    // InternationalAgreement, ZorrickAbility, VitramondAbility,
    // PoliticsResolution and EventsEvaluation, without a sub-step.
    constexpr uint32_t kFamily = 0x29C;
    return phase < Discard && ((kFamily >> uint32_t(phase)) & 1u) != 0 && subStep == SubStepNone;
}

void PA::PublishPhase() {
    if (!session)
        return;
    session->SetPoliticsAndActionsPhase(phase, IsInternationalAgreementPhase());
    session->SetDiscardPhase(phase == Discard, IsPoliticsOfStrengthPhase());
}

void PA::SetPhase(Phase value, bool showCaption, bool undoing) {
    phase = value;
    subStep = SubStepNone;
    // A new phase asks the computer player anew.
    aiActionPending = false;
    Player* turnPlayer = session ? session->GetTurnPlayer() : nullptr;
    switch (value) {
    case Politics:
        if (turnPlayer && turnPlayer->GetPlayerImage() &&
            turnPlayer->GetPlayerImage()->HasALeader("SAVETTE_OF_VELLOR")) {
            PlayerImage* image = turnPlayer->GetPlayerImage();
            // Counted once per look: the mark stays until the event is evaluated.
            if (!image->savetteEventKnown) {
                if (GameStats* stats = session->GetStats())
                    stats->AddItem(stats->Get("SAVETTE_USED"));
                turnPlayer->RegisterFeat("savette");
            }
            image->savetteEventKnown = true;
            // The leader's look at the next event: the seat knows it in advance.
            Brask::Ptr<MilitaryCard> top = scene ? scene->TouchTopEvent() : nullptr;
            turnPlayer->SetKnownEvent(top ? top->GetMilitary() : nullptr);
        }
        break;
    case Discard:
        if (actingPlayer && actingPlayer->GetPlayerImage()) {
            PlayerImage* image = actingPlayer->GetPlayerImage();
            militaryToDiscard = (int32_t)image->militaryHand.size() - image->GetMilitaryHandLimit();
            if (scene && scene->IsZoomAreaShown() && session->IsZoomedPlayer(actingPlayer.get()))
                scene->HideZoomArea();
        }
        break;
    case Actions:
        if (!undoing && turnPlayer)
            turnPlayer->InitActionPhase();
        break;
    case ActionsResumed:
        phase = Actions;
        break;
    default:
        break;
    }
    showPhaseCaption = showCaption;
    PublishPhase();
    UpdateHandEmphasizeType();
}

void GameSession::SetTurnPhase(int32_t value, bool showCaption, bool undoing) {
    // Undone back to before any turn.
    if (value == -1 && undoing) {
        SetPoliticsAndActionsPhase(-1, false);
        return;
    }
    if (value < PoliticsAndActions::WarHimejiSacrifice || value > PoliticsAndActions::ActionsResumed) {
        ConsistencyCheck(false, "turn phase out of range");
        return;
    }
    QOR::State* state = GetCurrentState().get();
    if (state && state->Is(PoliticsAndActions::CLASS_NAME)) {
        static_cast<PoliticsAndActions*>(state)->SetPhase(PoliticsAndActions::Phase(value), showCaption, undoing);
        return;
    }
    // No turn running (a rules test, a seat's look-ahead): only the phase the rules read.
    SetPoliticsAndActionsPhase(value == PoliticsAndActions::ActionsResumed ? PoliticsAndActions::Actions : value,
                               false);
}

// ---- the start of a turn --------------------------------------------------------

void PA::Init() {
    Player* player = session ? session->GetTurnPlayer() : nullptr;
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    aiActionPending = false;
    if (!player || !image) {
        PublishPhase();
        return;
    }
    const int32_t version = session->GetVersion();
    actingPlayer = Brask::Ptr<Player>(player);
    // Developers see on the avatar how hopeless the strongest opponent would judge the position.
    if (Brask::BaseGame* game = Brask::GetGame(); game && game->IsDebugMode()) {
        Brask::Ptr<AI> judge(new AI(player, 2));
        judge->EvalResignation();
    }
    if (player == session->GetThisVURNPlayer() && scene && scene->IsZoomAreaShown())
        scene->HideZoomArea();

    // Nothing of this turn is marked for discarding yet.
    if (HandManager* hands = player->GetHandManager())
        for (int i = 0; i < hands->GetMilitaryCardsCount(); ++i)
            if (MilitaryCard* card = hands->GetMilitaryCardOnIndex(i))
                card->SetMarkedToDiscard(false);
    player->SetDoesNotDiscardMilitary(false);

    // Leader bonuses of the turn's start, straight into the image: no undo reaches back before the turn.
    if (image->HasALeader("PANDRO"))
        image->militaryResources += 1;
    else if (image->HasALeader("MIRANTHE"))
        image->urbanResources += 1;
    image->leaderBonusThisTurn = 0;
    if (version <= kRulesTairwenOld && image->HasALeader("ROVENA_GALINDE") && player->MustSkipNextPolitics()) {
        const int bonus = session->IsOneOf2WeakestPlayers(player) ? 3 : 1;
        image->militaryResources += bonus;
        image->leaderBonusThisTurn = bonus;
    }
    image->tairwenBonusGiven = false;
    internationalAgreementPending = false;

    UnresolvedAction* agreement = image->FindUnresolvedAction(UnresolvedAction::MilitaryCardDecision, kAgreement);
    const bool noPolitics = (player->MustSkipNextPolitics() && version < kRulesSkipRaised) ||
                            session->GetRound() < 3 || !session->TutorialHasPoliticalPhase();
    auto startWithoutPolitics = [&]() {
        if (image->HasUnresolvedActions()) {
            nextPhase = EventsEvaluation;
        } else if (version > kRulesTairwenOld) {
            Brask::Ptr<Transaction> t = newTransaction();
            ProcessStartOfActionPhase(player, t, image, true);
            player->PerformTransaction(t.get());
        } else {
            nextPhase = Actions;
            Civil* wonder = image->FindAWonderInHand();
            if (session->HasFlag("cardsDelay") && wonder) {
                Brask::Ptr<Transaction> t = newTransaction();
                t->AddPlayWonderFromHand(wonder);
                t->LogUnindent();
                t->LogMsg(GameText("scenario-log-wonder-from-hand", Named(player), wonder->GetMsgName()));
                t->LogIndent();
                player->PerformTransaction(t.get());
            }
        }
    };
    if (noPolitics) {
        player->SetSkipNextPolitics(false);
        startWithoutPolitics();
    } else if (agreement && version <= 351) {
        nextPhase = InternationalAgreement;
        internationalAgreementPending = true;
    } else if (image->HasALeader("ULVEN_ZORRICK")) {
        Player* viewed = image->GetLastPlViewedWithZorrick();
        bool alreadyViewed = false;
        if (version < kRulesZorrickSeatList) {
            alreadyViewed = viewed != nullptr;
        } else {
            Player* firstOther = nullptr;
            for (int i = 0; i < session->GetPlayersCount() && !firstOther; ++i)
                if (Player* seat = session->GetVURNPlayer(i); seat && seat != player)
                    firstOther = seat;
            alreadyViewed = viewed && viewed == firstOther;
        }
        if (version >= kRulesZorrickTwoPlayers && session->GetPlayersCount() == 2 && alreadyViewed) {
            nextPhase = Politics;
            image->zorrickPlayer = nullptr;
            session->AddLogEntry(GameText("log-zorrick-no-use", Named(player), leaderName(image)));
        } else {
            nextPhase = ZorrickAbility;
            player->AddUnresolvedAction(new UnresolvedAction(UnresolvedAction::ZorrickOption, nullptr), false);
        }
    } else if (image->HasALeader("VITRAMOND") && !image->vitramondUsed && version >= kRulesVitramond) {
        nextPhase = VitramondAbility;
        player->AddUnresolvedAction(new UnresolvedAction(UnresolvedAction::OlympicGames, nullptr), false);
    } else if (agreement) {
        nextPhase = InternationalAgreement;
        internationalAgreementPending = true;
    } else if (!player->MustSkipNextPolitics()) {
        nextPhase = Politics;
    } else {
        player->SetSkipNextPolitics(false);
        startWithoutPolitics();
    }

    // From these rules on the agreement goes before the leaders' choices.
    if (agreement && version >= kRulesAgreementFirst && nextPhase != VitramondAbility &&
        !(nextPhase == ZorrickAbility && version >= kRulesZorrickBeforeAgreement)) {
        nextPhase = InternationalAgreement;
        internationalAgreementPending = true;
    }

    if (UnresolvedAction* war = image->GetWarDeclaredByMe()) {
        session->UpdateGameSituation(7, player);
        // Either side's castle opens the war with its sacrifice: the
        // attacker's own, or the one of the seat the war is declared on.
        const Player* target = war->GetTargetPlayer();
        const PlayerImage* targetImage = target ? target->GetPlayerImage() : nullptr;
        if (image->GetMaxStrengthBonusForHimejiCastle(true) > 0 ||
            (targetImage && targetImage->GetMaxStrengthBonusForHimejiCastle(false) >= 1))
            InitialiseWarHimejiSacrifice();
        else
            InitialiseWarOverTechResolution();
    } else {
        Brask::Ptr<Transaction> t = newTransaction();
        if (nextPhase == Politics)
            AddSetPoliticsPhase(t.get());
        else
            t->AddSetPhase(nextPhase, true);
        player->PerformTransaction(t.get());
        // The start of a turn cannot be undone.
        player->ClearTransactionsForUndoRedo();
        OnResume();
        session->UpdateGameSituation(session->GetRound() <= 2 ? 1 : 0, player);
    }

    // Only the active seat is asked to act, and a war's first decision may be
    // another seat's (the winning defender, or the defender's castle): made
    // inactive, that seat (a computer's too) would never be asked and the
    // turn would stall.
    const bool warDecision = phase == WarOverTech || phase == WarHimejiSacrifice;
    session->SetMainPlayerAndOtherInactive(warDecision && actingPlayer ? actingPlayer.get() : player);
    if (image->HasALeader("DICTATOR") && session->GetRound() > 1)
        session->EvaluateDictator();
}

// ---- resuming ---------------------------------------------------------------------

void PA::OnResume() {
    // A drag that a sub-state cut off puts its token back.
    PutLiftedTokenBack();
    aiActionPending = false;
    if (phase == EventPlayed && session) {
        // The event card or the pact offer is settled: the active seat goes on.
        Player* start = actingPlayer ? actingPlayer.get() : session->GetTurnPlayer();
        Player* seat = start;
        for (int i = 0; seat && i < session->GetPlayersCount() && !seat->active; ++i)
            seat = session->GetNextPlayer(seat);
        if (!seat || !seat->active) {
            session->ConsistencyCheck(false, "no active player after an event card or a pact offer");
            seat = session->GetTurnPlayer();
            if (seat)
                session->SetMainPlayerAndOtherInactive(seat);
        }
        actingPlayer = Brask::Ptr<Player>(seat);
        if (seat) {
            ChooseNextPhaseAfterPolitics(seat, newTransaction(), false);
            seat->ClearTransactionsForUndoRedo();
        }
    }
    if (IsEventEvaluationPhase())
        InitEventEvaluation();
    if (scene)
        if (QOR::Component* controls = scene->GetControlArea()) {
            controls->SetDrawLayer(7);
            controls->SetAnimLayer(7);
        }
}

void PA::OnLoadingFinished() {
    // Each asks only this device's person and keeps a dialog already open.
    if (phase == PoliticsResolution && subStep == SubStepNone)
        CreateDefenseCardsDialog();
    else if (phase == WarHimejiSacrifice)
        CreateWarCastleDialog();
    else if (phase == WarOverTech)
        CreateWarOverTechDialog();
    BaseState::OnLoadingFinished();
}

void PA::OnUndoRedo() {
    DestroyUnresolvedActionDialog();
    if (!IsInternationalAgreementPhase())
        SetCurrentlyResolvedAction(nullptr);
    if (phase == WarHimejiSacrifice)
        InitialiseWarHimejiSacrifice();
    else if (phase == WarOverTech)
        InitialiseWarOverTechResolution();
    OnResume();
}

void PA::OnThisPlayerSwitch() {
    Player* local = session ? session->GetThisVURNPlayer() : nullptr;
    if (IsEventEvaluationPhase() && local && local->active)
        InitEventEvaluation();
    // Handed over to the winner of a war over technology: his choice opens
    // now, as it opens only for a seat played on this device; otherwise
    // nobody could make it and the turn would stall.
    if (phase == WarOverTech)
        CreateWarOverTechDialog();
    UpdateHandEmphasizeType();
}

void PA::MakeTurnPlayerActive() {
    Player* turnPlayer = session ? session->GetTurnPlayer() : nullptr;
    if (actingPlayer.get() != turnPlayer)
        actingPlayer = Brask::Ptr<Player>(turnPlayer);
    if (session)
        session->SetMainPlayerAndOtherInactive(actingPlayer.get());
}

// ---- the war phases ------------------------------------------------------------------

void PA::InitialiseWarHimejiSacrifice() {
    UnresolvedAction* war = declaredWar(session);
    SetCurrentlyResolvedAction(war);
    phase = WarHimejiSacrifice;
    subStep = SubStepNone;
    PublishPhase();
    // The defender sacrifices first when its castle can give strength.
    Player* target = war ? war->GetTargetPlayer() : nullptr;
    if (target && target->GetPlayerImage() && target->GetPlayerImage()->GetMaxStrengthBonusForHimejiCastle(false) > 0)
        actingPlayer = Brask::Ptr<Player>(target);
    CreateWarCastleDialog();
}

void PA::InitialiseWarOverTechResolution() {
    UnresolvedAction* war = declaredWar(session);
    SetCurrentlyResolvedAction(war);
    phase = WarOverTech;
    subStep = SubStepNone;
    PublishPhase();
    if (!war)
        return;
    // The war's winner chooses: the defender when the attack was weaker.
    Player* winner = war->GetFirstNumber() < war->GetSecondNumber() ? war->GetTargetPlayer() : war->GetInitiatior();
    if (winner)
        actingPlayer = Brask::Ptr<Player>(winner);
    CreateWarOverTechDialog();
}

// ---- the scenario leader DICTATOR ------------------------------------------------------

void GameSession::EvaluateDictator() {
    Player* dictator = GetTurnPlayer();
    PlayerImage* image = dictator ? dictator->GetPlayerImage() : nullptr;
    if (!image || !image->HasALeader("DICTATOR"))
        return;
    const bool actions = IsActionPhase(false);
    if (actions)
        Indent();
    // The lines that follow are what the dictator's notice shows.
    Brask::Ptr<GameScene> scene = GetVURNGameScene();
    QOR::LogArea* logArea = scene ? scene->GetLogArea() : nullptr;
    QOR::Log* log = logArea ? logArea->GetLog() : nullptr;
    if (log) {
        log->transcript = "";
        log->transcriptEnabled = true;
    }
    // The seats after the dictator, in seat order.
    std::vector<Player*> others;
    for (Player* seat = GetNextPlayer(dictator); seat && seat != dictator; seat = GetNextPlayer(seat))
        others.push_back(seat);
    const int strength = image->strengthRating;
    Brask::String strongNames;
    for (Player* seat : others)
        if (seat->GetPlayerImage() && seat->GetPlayerImage()->strengthRating >= strength)
            strongNames = strongNames.isEmpty() ? seat->GetMsgName() : strongNames + ", " + seat->GetMsgName();
    if (strongNames.isEmpty()) {
        AddLogEntry(GameText("scenario-dictator-all-weaker", Named(dictator)));
        Indent();
        for (Player* seat : others) {
            PlayerImage* weaker = seat->GetPlayerImage();
            const int d = weaker ? strength - weaker->strengthRating : 0;
            if (d <= 0)
                continue;
            // Each step of the difference takes one more kind of wealth.
            const char* suffix = "scenario-dictator-food";
            seat->DoChangeFood(-1);
            if (d >= 2) {
                seat->DoChangeResources(-1);
                suffix = "scenario-dictator-res";
            }
            if (d >= 3) {
                seat->DoChangeScience(-1, false);
                suffix = "scenario-dictator-sci";
            }
            if (d >= 4) {
                seat->DoChangeCulture(-3);
                suffix = "scenario-dictator-cult";
            }
            if (d >= 5) {
                if (weaker->yellowBank > 0)
                    seat->DoChangeYellowBank(-1);
                suffix = "scenario-dictator-yellow";
            }
            AddLogEntry(GameText("scenario-dictator-weaker", Named(seat), d) + " " + GameText(suffix, Named(seat)));
        }
        UnIndent();
    } else {
        dictator->SetDictatorStrength(dictator->GetDictatorStrength() + GetCurrentAge());
        // The leader card on the board shows the strength gathered so far.
        if (PlayerArea* area = dictator->GetPlayerArea(); area && image->leader)
            area->ReplacePlayedCard(image->leader, image->leader);
        AddLogEntry(GameText("scenario-dictator-some-strong", Named(dictator), strongNames));
        Indent();
        AddLogEntry(GameText("scenario-dictator-strength", GetCurrentAge(), dictator->GetDictatorStrength(),
                             leaderName(image)));
        UnIndent();
        dictator->UpdateInfo(false, false);
    }
    Brask::String effects;
    if (log) {
        effects = log->transcript;
        log->transcriptEnabled = false;
    }
    if (actions)
        UnIndent();
    // A run without a screen has nobody to read the notice.
    Game* game = GetVURNGame();
    if (scene && !(game && game->IsHeadless()))
        SetSubState(Brask::Ptr<QOR::State>(new ShowInfoDialogState(
                        scene.get(), Brask::Ptr<Dialog>(new TheDictatorDialog(dictator, effects)))),
                    true);
}

} // namespace VURN
