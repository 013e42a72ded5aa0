// The end of a turn (hand-over to the end-of-turn production, the turn's
// statistics) and the driver of computer seats through the phases.
#include "VURNGameSessionStates.h"

#include "QORAchievements.h"
#include "VURNAI.h"
#include "VURNCivil.h"
#include "VURNGameScene.h"
#include "VURNGraphStats.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesLog.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

namespace {

using PA = GameSession::PoliticsAndActions;

// How long a computer seat waits: while its sent event is on its way, and between decisions.
constexpr int kPendingPollMs = 500;
constexpr int kDecisionPollMs = 10;

// The next turn player's declared war opens with a castle sacrifice or a
// choice of the defender, so the online hand-over waits for its resolution.
bool warDelaysHandOver(const Player* next) {
    const PlayerImage* image = next ? next->GetPlayerImage() : nullptr;
    const UnresolvedAction* war = image ? image->GetWarDeclaredByMe() : nullptr;
    if (!war)
        return false;
    const Player* target = war->GetTargetPlayer();
    if (target && target->GetPlayerImage() && target->GetPlayerImage()->HasAWonder("HIMEJI_CASTLE"))
        return true;
    return war->GetMilitaryIdentifier() == "WAR_OVER_TECHNOLOGY" && war->GetFirstNumber() < war->GetSecondNumber();
}

// The seat whose turn follows the turn player's; none after the last round's last turn.
Player* nextTurnPlayer(const GameSession& session) {
    Player* player = session.GetTurnPlayer();
    Player* next = player ? session.GetNextPlayer(player) : nullptr;
    if (session.IsLastRound() && next == session.GetStartingPlayer())
        next = nullptr;
    return next;
}

} // namespace

bool PA::EndsTurn(const BaseGameEvent& event) const {
    Player* turn = session ? session->GetTurnPlayer() : nullptr;
    if (!turn || event.GetActingPlayerID() != turn->GetID())
        return false;
    switch (event.GetType()) {
    case VURNGEvent::VURNETEventEndTurn:
    case VURNGEvent::VURNETEventEndTurnWithUlmarid:
        // As ApplyEndTurn: an international agreement's end goes on with the turn.
        return IsActionPhase() && !IsInternationalAgreementPhase() && !turn->HasToDiscardMilitary();
    case VURNGEvent::VURNETEventDiscardMilitaryCards:
        // As ApplyDiscardMilitary: the politics of strength's discard is a choice.
        return phase == Discard;
    default:
        return false;
    }
}

std::optional<std::vector<Player*>> PA::OnlineTurnAfterItsEnd() const {
    Player* next = nextTurnPlayer(*session);
    if (warDelaysHandOver(next))
        return std::nullopt;
    std::vector<Player*> onTurn;
    if (next)
        onTurn.push_back(next);
    return onTurn;
}

void PA::EndTurn() {
    if (replayTextBox) {
        replayTextBox->RemoveFromParent();
        replayTextBox = nullptr;
    }
    if (Brask::Ptr<QOR::Achievements> achievements = Rules::GameAchievements()) {
        // A replayed turn has been counted when it was played.
        if (session->IsLoading())
            achievements->ClearStoredProgresses();
        else
            achievements->ApplyStoredProgresses();
    }
    Brask::Ptr<Player> player(session->GetTurnPlayer());
    if (Player* next = nextTurnPlayer(*session))
        session->UpdateTurnPlayerInSessionSettings(next);
    if (std::optional<std::vector<Player*>> onTurn = OnlineTurnAfterItsEnd(); onTurn && session->IsOnline())
        session->StartMultiplePlayersTurnOnlineAndEndOthers(*onTurn);
    session->UpdateLeadersInSessionSettings();
    if (player)
        player->ClearTransactionsForUndoRedo();

    // This state stays alive through the caller's reference until the event is done.
    Brask::Ptr<QOR::State> self(this);
    session->SetPoliticsAndActionsPhase(-1, false);
    session->SetState(Brask::Ptr<QOR::State>(new EconomyAndUpdate(scene)), true);
    PlayerProceeded(Brask::Ptr<QOR::Player>(player.get()));

    if (player && player.get() == session->GetThisVURNPlayer())
        if (HandManager* hands = player->GetHandManager())
            hands->SetEmphasizeType(HandManager::EmphasizeNone);

    GraphStats* graph = session->GetGraphStats();
    if (!graph)
        return;
    const int turnSeat = session->GetOriginPlayerIndex(player.get());
    if (player && player->GetPlayerImage()) {
        PlayerImage* image = player->GetPlayerImage();
        graph->AddBasicPlayerStats(turnSeat, Brask::Ptr<PlayerImage>(image));
        graph->AddGovernment(turnSeat, Brask::Ptr<Civil>(image->government));
    }
    graph->ResolveKidnapAggression();
    graph->ClearUndoRedoStack(turnSeat);
    for (const Brask::Ptr<Player>& seat : session->GetAllPlayers())
        if (seat && seat->GetPlayerImage())
            graph->AddPlayerStatsDependentOnPlayerOnTurn(session->GetOriginPlayerIndex(seat.get()),
                                                         Brask::Ptr<PlayerImage>(seat->GetPlayerImage()), turnSeat);
}

int PA::ProcessPlayer(Brask::Ptr<QOR::Player> qorPlayer) {
    if (!session || session->IsTutorial())
        return 0;
    Player* player = dynamic_cast<Player*>(qorPlayer.get());
    if (!player || !player->active)
        return 0;
    AI* ai = player->GetAI();
    if (!ai) {
        session->ProcessHotSeat();
        return 0;
    }
    if (aiActionPending)
        return kPendingPollMs;
    bool sent = false;
    switch (phase) {
    case WarHimejiSacrifice: sent = ai->ResolveWarHimejiSacrifice(); break;
    case WarOverTech: sent = ai->ResolveWarChoice(); break;
    case InternationalAgreement:
    case ZorrickAbility:
    case VitramondAbility:
    case PoliticsResolution:
        if (subStep == SubStepNone)
            sent = ai->ResolveEventChoice();
        break;
    case EventsEvaluation:
        if (subStep == SubStepNone)
            sent = ai->ResolveEventChoice();
        else if (subStep == SubStepPoliticsOfStrength)
            sent = ai->DiscardCards(militaryToDiscard);
        else if (subStep == SubStepInternationalAgreement)
            sent = ai->PlayCivilOrMilitaryAction();
        break;
    case Politics:
    case SecondPolitics: sent = ai->PlayPoliticAction(); break;
    case Discard: sent = ai->DiscardCards(militaryToDiscard); break;
    case Actions: sent = ai->PlayCivilOrMilitaryAction(); break;
    default: break;
    }
    if (sent)
        aiActionPending = true;
    return kDecisionPollMs;
}

void PA::DestroyUnresolvedActionDialog() {
    if (scene)
        if (Brask::Ptr<Dialog> dialog = scene->GetDialogForCurrentUnresolvedAction()) {
            dialog->Hide(true);
            scene->SetDialogForCurrentUnresolvedAction(nullptr);
        }
    eventChoiceDialog = nullptr;
}

} // namespace VURN
