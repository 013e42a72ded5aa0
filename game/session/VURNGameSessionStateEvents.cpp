// What every rules state does with events: sending the events built from
// the player's choices, and handling edits, tutorial commands and
// resignations, which every state accepts.
#include "BraskConsoleLog.h"
#include "VURNActionMenu.h"
#include "VURNDecisionAsking.h"
#include "VURNEvents.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"

namespace VURN {

namespace {

void refuse(const BaseGameEvent& event, const char* why) {
    Brask::ConsoleLog::Error("GameSession", Brask::String::Format("event of type %d from player %d refused: %s",
                                                                  (int)event.GetType(),
                                                                  (int)event.GetSendingPlayerID().id, why));
}

bool isEditEvent(Brask::EventType type) {
    return type == VURNGEvent::VURNETEventEditCard || type == VURNGEvent::VURNETEventEditCubes ||
           type == VURNGEvent::VURNETEventEditValues;
}

} // namespace

// ---- sending -------------------------------------------------------------------

void GameSession::BaseState::TestAndSendEvent(Brask::Ptr<BaseGameEvent> event) {
    if (!GetThisPlayer())
        return;
    pendingEvent = event;
    while (!eventsToSendFirst.empty())
        eventsToSendFirst.pop_back();
    leaderDecisionOffered = false;
    tradeRoutesDecisionOffered = false;
    TestAndSendEventContinue();
}

void GameSession::BaseState::TestAndSendEventContinue() {
    Brask::Ptr<Player> player = GetThisPlayer();
    if (!player || !pendingEvent || !session)
        return;
    // Only a person playing on this device is asked; a computer seat and a
    // game without a screen send at once, since nobody would answer the menu
    // and the move would wait for ever. Either way the question asked before
    // is taken off the screen.
    const bool asks = AsksPerson(scene, player.get());
    if (!leaderDecisionOffered) {
        leaderDecisionOffered = true;
        if (OfferDecision(asks ? ActionMenu::TryToPrepareDecisionMenuForHaldec(player.get(), pendingEvent.get())
                               : Brask::Ptr<ActionMenu>()))
            return;
    }
    if (!tradeRoutesDecisionOffered) {
        tradeRoutesDecisionOffered = true;
        if (OfferDecision(asks ? ActionMenu::TryToPrepareDecisionMenuForTradeRoutes(player.get(), pendingEvent.get())
                               : Brask::Ptr<ActionMenu>()))
            return;
    }
    for (const Brask::Ptr<BaseGameEvent>& first : eventsToSendFirst)
        session->CustomSendEvent(first.get(), player.get(), false);
    Brask::Ptr<BaseGameEvent> event = pendingEvent;
    pendingEvent = nullptr;
    session->CustomSendEvent(event.get(), player.get(), CommitsQueueFirst(*event));
}

bool AsksPerson(const GameScene* scene, const Player* player) {
    const Game* game = GetVURNGame();
    return scene && player && !player->HasAI() && !(game && game->IsHeadless());
}

bool OfferDecisionMenu(GameScene* scene, const Player* player, Brask::Ptr<ActionMenu> menu) {
    if (!scene)
        return false;
    // A seat nobody answers on this screen takes the plain way.
    if (!AsksPerson(scene, player))
        menu = nullptr;
    scene->SetDecisionMenu(menu);
    if (!menu)
        return false;
    scene->ShowDecisionMenu();
    return true;
}

bool GameSession::BaseState::OfferDecision(Brask::Ptr<ActionMenu> menu) {
    return OfferDecisionMenu(scene, GetThisPlayer().get(), menu);
}

void GameSession::BaseState::DropPendingEvent() {
    pendingEvent = nullptr;
    while (!eventsToSendFirst.empty())
        eventsToSendFirst.pop_back();
}

bool GameSession::BaseState::CommitsQueueFirst(const BaseGameEvent& event) const {
    switch (event.GetType()) {
    case VURNGEvent::VURNETEventPlayEvent:
    case VURNGEvent::VURNETEventResign:
        return true;
    case VURNGEvent::VURNETEventColonizeWithFarnwick: {
        // A colony that draws military cards reveals them: the moves before it become final.
        const Military* card = static_cast<const EventColonizeWithFarnwick&>(event).GetMilitary();
        return card && card->GetInstantMilitaryCards() >= 1;
    }
    case VURNGEvent::VURNETEventEndTurnWithUlmarid: {
        const Player* turn = session ? session->GetTurnPlayer() : nullptr;
        return !(turn && turn->HasToDiscardMilitary());
    }
    default:
        return false;
    }
}

// ---- the events every state accepts -----------------------------------------

void GameSession::BaseState::ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> received) {
    BaseGameEvent* event = dynamic_cast<BaseGameEvent*>(received.get());
    if (!event || !session)
        return;
    const Brask::EventType type = event->GetType();
    if (isEditEvent(type)) {
        // Edit mode is a switch of this device, not part of the game: a saved
        // game replays its edits whether the switch is on or not. Online no
        // device sends edits, so one from another device comes from a peer
        // that does not own the game it would change; like any event from a
        // peer it is checked before it is applied, and dropped.
        Player* local = session->GetThisVURNPlayer();
        if (session->IsOnline() && (!local || event->GetSendingPlayerID().id != local->GetID().id)) {
            refuse(*event, "an edit from another device in an online game");
            return;
        }
        if (auto* card = dynamic_cast<EventEditCard*>(event))
            ProcessEventEditCard(card);
        else if (auto* cubes = dynamic_cast<EventEditCubes*>(event))
            ProcessEventEditCubes(cubes);
        else if (auto* values = dynamic_cast<EventEditValues*>(event))
            ProcessEventEditValues(values);
        return;
    }
    if (type == VURNGEvent::VURNETEventTutorialCommand) {
        auto* command = dynamic_cast<EventTutorialCommand*>(event);
        if (!session->IsTutorial() || !session->GetTutorial() || !command)
            refuse(*event, "no tutorial runs");
        else
            session->TutorialPerformCommand(command->command);
        return;
    }
    if (type == VURNGEvent::VURNETEventResign) {
        // Only the device or computer opponent that drives a seat may resign
        // it: an event from a peer or a stored log is checked again before it
        // is applied, so a hostile or corrupt event can not end another's game.
        if (event->GetSendingPlayerID().id != event->GetActingPlayerID().id) {
            refuse(*event, "the sender does not drive the resigning seat");
            return;
        }
        ProcessEventResign(event);
    }
}

void GameSession::BaseState::ProcessEventResign(BaseGameEvent* event) {
    Player* player = event ? event->GetPlayer() : nullptr;
    if (!player || !session)
        return;
    Player* local = session->IsSpectate() ? nullptr : session->GetThisVURNPlayer();
    if (player == local && session->IsLoading()) {
        // The rest of the log is replayed without animation.
        session->SetAnimLoading(false);
        session->SetUserEventsSeen(session->GetEventsNum());
    }
    session->ResignPlayer(player);
}

} // namespace VURN
