// Seat 0 of a seeded game against a level-0 computer opponent plays its
// turns by pointer actions alone: a level-0 controller for the seat picks
// each move, the move is found on the board (the row card, the end-turn
// button, the pass button) and made with the pointer, and the event the
// board sends must be the one the controller would have sent.
#include <gtest/gtest.h>

#include "SessionWire.h"
#include "BraskEventManagers.h"
#include "BraskSerializer.h"
#include "MovePointer.h"
#include "PointerGame.h"
#include "VURNAI.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNConfirmEndTurnDialog.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEvent.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

using PointerTest::PointerGame;
using Phase = VURN::GameSession::PoliticsAndActions::Phase;

// The session's queue, which also keeps what this device's seat sends; in
// capture mode what it is given is kept aside and never applied.
class SeatEvents : public Brask::SinglePlayerEventManager {
public:
    explicit SeatEvents(Brask::PlayerID seat) : seat(seat) {}
    void ProcessEvent(Brask::Ptr<Brask::BaseEvent> event) override {
        if (capturing) {
            captured.push_back(event);
            return;
        }
        if (event && event->GetSendingPlayerID().id == seat.id)
            sent.push_back(event);
        SinglePlayerEventManager::ProcessEvent(event);
    }
    Brask::PlayerID seat;
    bool capturing = false;
    std::vector<Brask::Ptr<Brask::BaseEvent>> captured;
    std::vector<Brask::Ptr<Brask::BaseEvent>> sent;
};

using ManagerAccess = VURNTest::SessionManagerAccess;

using VURNTest::Wire;

class PointerTurns {
public:
    explicit PointerTurns(uint32_t seed) : game(seed) {}

    bool Start() {
        if (!game.Started() || !game.Session())
            return false;
        seat = game.Seat(0);
        events = new SeatEvents(seat->GetID());
        ManagerAccess::Set(*game.Session(), Brask::Ptr<Brask::BaseEventManager>(events.get()));
        controller = new VURN::AI(seat, 0);
        return true;
    }
    ~PointerTurns() {
        controller = nullptr;
        if (game.Session())
            ManagerAccess::Set(*game.Session(), Brask::Ptr<Brask::BaseEventManager>(new Brask::SinglePlayerEventManager()));
    }

    // Seat 0 is asked for a move of the phase: its own turn, nothing queued,
    // no dialog in the way, the control button the phase shows ready.
    bool Asked() {
        VURN::GameScene* scene = game.Scene();
        VURN::GameSession* session = game.Session();
        if (!scene || !session || !seat->active || events->GetEventsCount() > 0 || !scene->GetShownDialogs().empty())
            return false;
        const char* button = ButtonOfPhase(session->GetPoliticsAndActionsPhase());
        QOR::Component* shown = button ? PointerTest::FindByName(*scene->GetRootArea(), button) : nullptr;
        return shown && shown->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0);
    }
    static const char* ButtonOfPhase(int phase) {
        if (phase == Phase::Actions)
            return "end_turn";
        if (phase == Phase::Politics)
            return "pass_politic";
        return nullptr;
    }

    // The move the controller picks now, as the event it would send.
    Brask::Ptr<Brask::BaseEvent> ControllerMove(bool politics) {
        events->capturing = true;
        events->captured.clear();
        for (int step = 0; step < 200000 && events->captured.empty(); ++step)
            politics ? controller->PlayPoliticAction() : controller->PlayCivilOrMilitaryAction();
        events->capturing = false;
        return events->captured.empty() ? nullptr : events->captured.front();
    }

    // The move made with the pointer; false for a kind the board cannot yet
    // be driven to here.
    bool MakeWithPointer(Brask::BaseEvent& move) {
        VURN::GameScene& scene = *game.Scene();
        PointerTest::EngineDelivery delivery(game.Engine(), [this](float ms) { game.Frame(ms); });
        switch (move.GetType()) {
        case VURN::VURNGEvent::VURNETEventTakeCard: {
            const int slot = static_cast<VURN::TakeCardEventBase&>(move).rowSlot;
            Brask::Ptr<VURN::CivilCard> card = scene.GetCardRow()->GetCardBySlotIndex(slot);
            if (!card)
                return false;
            PointerTest::Perform(delivery, PointerTest::DoubleTapOn(*card));
            return true;
        }
        case VURN::VURNGEvent::VURNETEventPlayLeader:
            return DoubleTapHandCard(delivery, static_cast<VURN::EventPlayLeader&>(move).GetCivil());
        case VURN::VURNGEvent::VURNETEventPlayTechnology:
            return DoubleTapHandCard(delivery, static_cast<VURN::TechnologyEventBase&>(move).GetCivil());
        case VURN::VURNGEvent::VURNETEventPlayActionCard:
            return DoubleTapHandCard(delivery, static_cast<VURN::EventPlayActionCard&>(move).GetAction());
        case VURN::VURNGEvent::VURNETEventIncreasePopulation:
            if (VURN::Civil* action = static_cast<VURN::EventIncreasePopulation&>(move).GetAction())
                return DoubleTapHandCard(delivery, action);
            return TapNamed(delivery, "raise_pop");
        case VURN::VURNGEvent::VURNETEventEndTurn:
            return TapNamed(delivery, "end_turn") && ConfirmEndTurn(delivery);
        case VURN::VURNGEvent::VURNETEventPassPolitic: return TapNamed(delivery, "pass_politic");
        default: return false;
        }
    }

    // A card of the seat's civil hand played by a double tap.
    bool DoubleTapHandCard(PointerTest::PointerDelivery& delivery, VURN::Civil* civil) {
        VURN::HandManager* hand = seat->GetHandManager();
        for (int i = 0; hand && civil && i < hand->GetCivilCardsCount(); ++i)
            if (VURN::CivilCard* card = hand->GetCivilCardOnIndex(i); card && card->GetCivil() == civil) {
                PointerTest::Perform(delivery, PointerTest::DoubleTapOn(*card));
                return true;
            }
        return false;
    }

    bool TapNamed(PointerTest::PointerDelivery& delivery, const char* name) {
        QOR::Component* target = PointerTest::FindByName(*game.Scene()->GetRootArea(), name);
        if (!target)
            return false;
        PointerTest::Perform(delivery, PointerTest::TapOn(*target));
        return true;
    }
    // With warnings the end of the turn asks first: its confirm button.
    bool ConfirmEndTurn(PointerTest::PointerDelivery& delivery) {
        VURN::ConfirmEndTurnDialog* confirm = game.Scene()->GetConfirmEndTurnDialog();
        if (!confirm || !confirm->IsShown())
            return true;
        return TapNamed(delivery, "warning-end-turn");
    }

    PointerGame game;
    VURN::Player* seat = nullptr;
    Brask::Ptr<SeatEvents> events;
    Brask::Ptr<VURN::AI> controller;
};

// Up to eight rounds of seat 0; the run stops at the first move the board
// cannot be driven to yet (named in the output). Seed 7 gets through round 1
// (row takes, end of turn) and into round 2 (a leader, a population rise).
TEST(PointerTurns, SeatZerosMovesAreMadeWithThePointerAsTheControllerChoseThem) {
    constexpr int kRounds = 8;
    PointerTurns turns(7);
    ASSERT_TRUE(turns.Start());
    VURN::GameSession& session = *turns.game.Session();
    int moves = 0;
    while (session.GetRound() <= kRounds) {
        ASSERT_TRUE(turns.game.RunUntil([&] { return turns.Asked() || session.GetRound() > kRounds; }, 20000))
            << "round " << session.GetRound();
        if (session.GetRound() > kRounds)
            break;
        Brask::Ptr<Brask::BaseEvent> move = turns.ControllerMove(session.GetPoliticsAndActionsPhase() == Phase::Politics);
        ASSERT_TRUE(move) << "move " << moves;
        const size_t sentBefore = turns.events->sent.size();
        if (!turns.MakeWithPointer(*move)) {
            std::cout << "stopped in round " << session.GetRound() << " at move " << moves << ": event type "
                      << move->GetType() << " is not made with the pointer yet\n";
            break;
        }
        ASSERT_EQ(turns.events->sent.size(), sentBefore + 1) << "event type " << move->GetType() << ", move " << moves;
        EXPECT_EQ(Wire(*turns.events->sent.back()), Wire(*move)) << "move " << moves;
        ++moves;
    }
    EXPECT_GE(session.GetRound(), 2) << "the first round is played through";
    EXPECT_GE(moves, 4);
}

} // namespace
