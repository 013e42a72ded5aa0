// Two checks around the events of the politics-and-actions state: what a
// finished wonder sets off, and the screening of political events, which
// are taken only in the politics phases.
#include "BraskHttpRequest.h"
#include "VURNCivil.h"
#include "VURNConflictResults.h"
#include "VURNEvents.h"
#include "VURNGameSessionStates.h"
#include "VURNGraphStats.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNSounds.h"
#include "VURNTurnFlowScreens.h"

namespace VURN {

void GameSession::PoliticsAndActions::CheckWonderFinishing(Player* player, bool slowDownReplay) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || image->HasUnfinishedWonder() || image->finishedWonders.empty())
        return;
    Civil* wonder = image->finishedWonders.back();
    const int replaySpeed = session ? session->GetCurrentTurnReplaySpeed() : 0;
    const bool fastReplay = slowDownReplay && (replaySpeed == 3 || replaySpeed == 4);
    if (wonder->GetAge() == 3 && !fastReplay) {
        // The state goes on when the scoring is closed; where nobody watches,
        // at once.
        if (!PushResultDialog(session, scene, MakeWonderScoring(session, scene, wonder, player)))
            OnResume();
    } else if (player == actingPlayer.get() && image->HasUnresolvedActions()) {
        InitEventEvaluation();
    }
    if (Sounds* sounds = PlaySoundsOfActions(player) ? Sounds::GetInstance() : nullptr)
        sounds->FinishWonder(wonder);
    if (session)
        session->GetGraphStats()->AddFinishedWonder(SeatIndexOf(player), Brask::Ptr<Civil>(wonder));
}

const char* GameSession::PoliticsAndActions::GetPoliticalEventName(int type) {
    switch (type) {
    case VURNGEvent::VURNETEventPlayEvent:
    case VURNGEvent::VURNETEventPassPolitic:
    case VURNGEvent::VURNETEventPlayAggressionOrWar:
    case VURNGEvent::VURNETEventOfferPact:
    case VURNGEvent::VURNETEventColonizeWithFarnwick:
    case VURNGEvent::VURNETEventConquerWithDemarion:
    case VURNGEvent::VURNETEventCancelPact:
    case VURNGEvent::VURNETEventPlayAggressionWithSacrifice:
    case VURNGEvent::VURNETEventNolvennesExpansion:
    case VURNGEvent::VURNETEventVitramondOlympic:
        return VURNGEvent::GetTypeName(type);
    default:
        return nullptr;
    }
}

bool GameSession::PoliticsAndActions::CheckPoliticsPhase(Brask::Ptr<QOR::BaseGameEvent> event) {
    if (IsPoliticsPhase() || !event)
        return true;
    const char* name = GetPoliticalEventName(event->GetType());
    if (!name)
        return true;
    // Refused without a trace in the game: only the report goes out.
    if (session) {
        Brask::Ptr<Brask::HttpRequest> report = session->CreateInconsistencyReportRequest();
        report->setFormData("Status", "REDUNDANT_POLITICS_SKIPPED");
        report->setFormData("event", name);
        report->setFormData("eventId", Brask::String::Format("%lu", (unsigned long)session->GetEventsNum()));
        session->SendInconsistencyReport(report, "REDUNDANT_POLITICS_SKIPPED");
    }
    return false;
}

} // namespace VURN
