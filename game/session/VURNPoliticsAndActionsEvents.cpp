// The politics-and-actions state applies the game events of a turn: every
// event is turned into one transaction (or a chain that undo treats as one
// step) on the acting seat, performed, and shown; the phase change it
// implies follows. An event from a peer or a stored log is checked again
// before it is applied (the sender drives the seat, indices are in range,
// the rules allow it), so a hostile or corrupt event can not change the
// game: a refused one is recorded and dropped.
#include "BraskConsoleLog.h"
#include "QORLog.h"
#include "QORLogArea.h"
#include "QORPlayerHand.h"
#include "VURNHandManager.h"
#include "VURNEvents.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNTurnFlowScreens.h"
#include "VURNSeatSender.h"
#include "VURNPlayer.h"
#include "VURNTransaction.h"

namespace VURN {

namespace {

using Exit = GameSession::PoliticsAndActions::EventExit;

bool isEditEvent(Brask::EventType type) {
    return type == VURNGEvent::VURNETEventEditCard || type == VURNGEvent::VURNETEventEditCubes ||
           type == VURNGEvent::VURNETEventEditValues;
}

// What every state handles alike (sacrifices, answers and bids of the
// sub-states, edits, tutorial commands, resignations) and ids of no game
// event of ours: the base state's handler takes them.
bool goesToBaseState(Brask::EventType type) {
    switch (type) {
    case VURNGEvent::VURNETEventSacrificeUnits:
    case VURNGEvent::VURNETEventStealFoodAndResources:
    case VURNGEvent::VURNETEventSetSacrificeUnitState:
    case VURNGEvent::VURNETEventAnex:
    case VURNGEvent::VURNETEventDestroyOpponentBuildings:
    case VURNGEvent::VURNETEventRespondPact:
    case VURNGEvent::VURNETEventColonisationBid:
    case VURNGEvent::VURNETEventEditCard:
    case VURNGEvent::VURNETEventEditCubes:
    case VURNGEvent::VURNETEventEditValues:
    case VURNGEvent::VURNETEventTutorialCommand:
    case VURNGEvent::VURNETEventResign:
        return true;
    default:
        return type < VURNGEvent::kFirstType || type > VURNGEvent::kLastType;
    }
}

// The events of the action phase that change the acting seat's own civilisation.
bool isCivilActionEvent(Brask::EventType type) {
    switch (type) {
    case VURNGEvent::VURNETEventTakeCard:
    case VURNGEvent::VURNETEventPlayTechnology:
    case VURNGEvent::VURNETEventPlayLeader:
    case VURNGEvent::VURNETEventPlayActionCard:
    case VURNGEvent::VURNETEventBuildWonder:
    case VURNGEvent::VURNETEventBuildStuff:
    case VURNGEvent::VURNETEventIncreasePopulation:
    case VURNGEvent::VURNETEventDestroyStuff:
    case VURNGEvent::VURNETEventUpgradeStuff:
    case VURNGEvent::VURNETEventMolvedari:
    case VURNGEvent::VURNETEventLiner:
    case VURNGEvent::VURNETEventHaldeck:
    case VURNGEvent::VURNETEventPlayTactic:
    case VURNGEvent::VURNETEventChangeTactic:
    case VURNGEvent::VURNETEventUskavelTake:
    case VURNGEvent::VURNETEventUskavelDevelop:
    case VURNGEvent::VURNETEventUskavelBuild:
    case VURNGEvent::VURNETEventUskavelUpgrade:
    case VURNGEvent::VURNETEventUseLouvre:
    case VURNGEvent::VURNETEventPlayTechnologyWennick:
    case VURNGEvent::VURNETEventBuildWonderOtherPl:
    case VURNGEvent::VURNETEventDevelopUskavel:
    case VURNGEvent::VURNETEventBuildUskavel:
    case VURNGEvent::VURNETEventUpgradeUskavel:
    case VURNGEvent::VURNETEventUseLouvreN:
    case VURNGEvent::VURNETEventChangeTacticNew:
        return true;
    default:
        return false;
    }
}

QOR::Log* gameLog(GameScene* scene) {
    QOR::LogArea* area = scene ? scene->GetLogArea() : nullptr;
    return area ? area->GetLog() : nullptr;
}

} // namespace

// ---- entry ------------------------------------------------------------------------

void GameSession::PoliticsAndActions::ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> received) {
    // A card or token still held by the finger goes back before the event
    // changes the board, so the board shows the rules' counts.
    CancelDrag();
    PutLiftedTokenBack();
    BaseGameEvent* event = dynamic_cast<BaseGameEvent*>(received.get());
    if (!event || !session) {
        BaseState::ProcessGameEvent(received);
        return;
    }
    const Brask::EventType type = event->GetType();
    const bool tutorial = session->IsTutorial();
    if (!tutorial && !CheckPoliticsPhase(received))
        return;
    Brask::Ptr<Player> player(event->GetPlayer());
    const bool base = goesToBaseState(type);
    if (!tutorial) {
        // Only the seat itself (or this device, for a seat it drives) may
        // act for a seat: anything else is dropped before it touches the rules.
        if (player && !SenderDrivesSeat(*event, player.get())) {
            aiActionPending = false;
            RefuseEvent(*event, "the sender does not drive the acting seat");
            return;
        }
        if (!isEditEvent(type) && session->GetVersion() >= 249 && player.get() != actingPlayer.get())
            session->ConsistencyCheck(false, player ? "RECEIVED EVENT BY WRONG PLAYER!" : "NO PLAYER ASSIGNED TO EVENT!");
    }
    if (!player && !base) {
        // Nothing to apply the event to.
        aiActionPending = false;
        RefuseEvent(*event, "no seat acts in it");
        return;
    }
    // A hand revealed by the reveal ability stays visible until the next event.
    if (Player* revealed = session->GetZorrickRevealedPlayer()) {
        HandManager* hands = revealed->GetHandManager();
        if (hands && hands->GetMilitaryHand())
            hands->GetMilitaryHand()->SetCardsFacing(QOR::Card::FACE_OWNER);
        session->SetZorrickRevealedPlayer(nullptr);
    }
    if (player && player.get() == session->GetTurnPlayer() && !session->IsZoomedPlayer(player.get())) {
        if (scene)
            scene->ZoomInPlayer(player.get(), false);
        session->SetZoomedPlayer(player.get());
    }
    aiActionPending = false;

    slowDown = SlowDownTurnReplay(player.get());
    const int replaySpeed = session->GetCurrentTurnReplaySpeed();
    QOR::Log* log = gameLog(scene);
    if (slowDown && (replaySpeed == 3 || replaySpeed == 4)) {
        if (log) {
            log->transcriptEnabled = true;
            log->transcript = Brask::String();
        }
    } else if (replayTextBox) {
        replayTextBox->RemoveFromParent();
        replayTextBox = nullptr;
    }

    // Until the case names the object it changed, the replay's text stands
    // by the national ratings.
    focusObject = scene ? Brask::Ptr<QOR::Component>(scene->GetNationRatingsArea()) : nullptr;
    transaction = Brask::Ptr<Transaction>(new Transaction());
    if (base) {
        transaction = nullptr;
        focusObject = nullptr;
        BaseState::ProcessGameEvent(received);
        if (log)
            log->transcriptEnabled = false;
        return;
    }
    Brask::Ptr<BaseGameEvent> hold(event);
    FinishEvent(DispatchEvent(event, player.get()), player.get());
}

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::DispatchEvent(BaseGameEvent* event,
                                                                                          Player* player) {
    const Brask::EventType type = event->GetType();
    if (type == VURNGEvent::VURNETEventUndo || type == VURNGEvent::VURNETEventRedo)
        return ApplyUndoOrRedo(player, type == VURNGEvent::VURNETEventUndo);
    if (isCivilActionEvent(type))
        return ApplyCivilActionEvent(event, player);
    return ApplyTurnAndPoliticsEvent(event, player);
}

// ---- the common exit ----------------------------------------------------------------

void GameSession::PoliticsAndActions::FinishEvent(EventExit exit, Player* player) {
    if (exit == EventExit::Resume)
        OnResume();
    if (exit != EventExit::Quiet) {
        if (slowDown)
            PresentTurnReplay(player);
        RefreshOverviews(scene, session);
        SetUI();
    }
    // A refused or turn-ending event leaves no capture running.
    if (QOR::Log* log = gameLog(scene))
        log->transcriptEnabled = false;
    transaction = nullptr;
    focusObject = nullptr;
}

int GameSession::PoliticsAndActions::GetReplayBaseDelay(int replaySpeed, int gameSpeed) {
    switch (replaySpeed) {
    case 0:
        return 0;
    case 1:
        return 1000;
    case 2:
        return 2500;
    case 3:
        return 2000;
    case 4:
        return gameSpeed <= 1 ? 15000 : gameSpeed <= 3 ? 30000 : 60000;
    default:
        return 1000;
    }
}

void GameSession::PoliticsAndActions::PresentTurnReplay(Player* player) {
    const int speed = session->GetCurrentTurnReplaySpeed();
    int pause = GetReplayBaseDelay(speed, session->GetSpeed());
    bool paused = true;
    if ((speed == 3 || speed == 4) && focusObject) {
        QOR::Log* log = gameLog(scene);
        Brask::String text;
        if (log) {
            log->transcriptEnabled = false;
            text = log->transcript;
        }
        if (text.isEmpty()) {
            // Nothing was written: no box, no pause.
            if (replayTextBox) {
                replayTextBox->RemoveFromParent();
                replayTextBox = nullptr;
            }
            paused = false;
        } else {
            replayTextBox = PlaceReplayTextBox(scene, player, focusObject.get(), text, replayTextBox.get());
            if (speed == 4 && !session->IsAnimLoadingAllowed()) {
                // Waits for the player's tap rather than a timer; the tap
                // must reach the state although the replay's events are
                // still queued, so gestures stop waiting for them.
                pause = -999;
                gesturesWaitForEvents = false;
            } else if (replayTextBox) {
                pause = ReplayTextPauseMs(*replayTextBox, pause);
            }
        }
    }
    if (paused) {
        eventBlock = true;
        eventBlockTimer = (float)pause;
    }
    if (speed >= 2 && scene)
        if (QOR::Area* main = scene->GetRootArea())
            main->AcceptTap(false);
}

bool GameSession::PoliticsAndActions::SlowDownTurnReplay(Player* player) {
    return BaseState::SlowDownTurnReplay(player) && phase == Actions;
}

bool GameSession::PoliticsAndActions::SenderDrivesSeat(const BaseGameEvent& event, const Player* seat) const {
    return VURN::SenderDrivesSeat(session, event, seat);
}

bool SenderDrivesSeat(const GameSession* session, const BaseGameEvent& event, const Player* seat) {
    if (!seat)
        return false;
    const Brask::PlayerID sender = event.GetSendingPlayerID();
    if (sender.id == seat->GetID().id)
        return true;
    // A device may act for any seat it drives itself (pass-and-play, its
    // computer opponents), never for a seat driven elsewhere.
    Brask::Ptr<Brask::Player> from = session ? session->GetPlayerByID(sender) : nullptr;
    return from && from->local && seat->local;
}

// ---- undo and redo -------------------------------------------------------------------

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::ApplyUndoOrRedo(Player* player,
                                                                                            bool undo) {
    ClearDestroyBuildingButtons();
    if (undo) {
        if (phase == EventsEvaluation && subStep == SubStepInternationalAgreement) {
            // Nothing of the agreement's actions used yet: its mode ends.
            PlayerImage* image = actingPlayer ? actingPlayer->GetPlayerImage() : nullptr;
            if (image && image->GetCivilActions() == 5) {
                image->useEventCivilActions = false;
                subStep = SubStepNone;
            }
        } else {
            subStep = SubStepNone;
        }
    }
    PublishPhase();
    if (undo)
        player->UndoLastTransaction();
    else
        player->RedoTransaction();
    OnUndoRedo();
    return EventExit::Show;
}

// ---- performing --------------------------------------------------------------------------

void GameSession::PoliticsAndActions::PerformTransaction(Player* player, Transaction* t) {
    if (!player || !t)
        return;
    player->PerformTransaction(t);
    if (!session || session->GetLoadingState() != QOR::EventSession::LOADING_REPLAY)
        SetUI();
}

Brask::Ptr<Transaction> GameSession::PoliticsAndActions::PartialyEvaluateTransaction(Player* player, Transaction* t) {
    Brask::Ptr<Transaction> next(new Transaction());
    next->continuesPrevious = true;
    if (!t)
        return next;
    next->irreversible = t->irreversible;
    if (player)
        player->PerformTransaction(t);
    return next;
}

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::RefuseEvent(const BaseGameEvent& event,
                                                                                       const char* why) {
    aiActionPending = false;
    const Brask::String message =
        Brask::String::Format("%s refused: %s", VURNGEvent::GetTypeName(event.GetType()), why ? why : "");
    Brask::ConsoleLog::Error("GameSession", message);
    if (session)
        session->ConsistencyCheck(false, message.c_str());
    return EventExit::Quiet;
}

} // namespace VURN
