// A two-seat game played by script through the states, headless: each turn
// passes the politics, takes what the card row offers, raises population
// when it can and ends; every reversible move is undone and redone on the
// way, and must leave the seats exactly as before and after it.
#include <string>

#include "TurnFlowWorld.h"
#include "VURNEvents.h"
#include "VURNPlayerImage.h"
#include "VURNRulesTestWorld.h"

using TurnFlowTest::TurnFlowWorld;
using VURN::GameSession;
using PA = VURN::GameSession::PoliticsAndActions;

namespace {

class ScriptedGame : public TurnFlowWorld {
protected:
    PA* Turn() const { return Current<PA>(); }

    // Both seats' rules state, the card row and the phase, as one text.
    std::string Snapshot() const {
        std::string text;
        for (int i = 0; i < 2; ++i)
            text += VURNTest::Describe(*Seat(i)->GetPlayerImage()) + "\n";
        VURN::CardRowImage* row = session->GetCardRow()->GetCardRowImage().get();
        for (int slot = 0; slot < row->GetSlotCount(); ++slot)
            text += row->GetCivil(slot) ? row->GetCivil(slot)->GetIdentifier().c_str() + std::string(",") : ",";
        text += "\nphase " + std::to_string(Turn() ? int(Turn()->GetPhase()) : -1);
        return text;
    }

    // Sends the event as its seat sends it and lets the session deliver it
    // (an opponent's move is shown for a while before the next is taken).
    void Send(VURN::BaseGameEvent* event, VURN::Player* seat) {
        Brask::Ptr<Brask::BaseEvent> held(event);
        session->SendEvent(held, seat->GetID());
        for (float waited = 0; waited < 30000 && session->GetEventManager()->GetEventsCount() > 0; waited += kFrameMs)
            Frame();
        Frame();
    }

    // A reversible move is undone and redone; the seats must come back exactly.
    void SendAndCheckUndo(VURN::BaseGameEvent* event, VURN::Player* seat) {
        const std::string before = Snapshot();
        const int done = seat->DoneTransactionsCount();
        Send(event, seat);
        if (seat->DoneTransactionsCount() <= done)
            return;
        ++reversibleMoves;
        const std::string after = Snapshot();
        ASSERT_NE(after, before) << "the move changed nothing";
        Send(new VURN::EventUndo(seat), seat);
        ASSERT_EQ(Snapshot(), before) << "undo of move " << reversibleMoves << ": "
                                      << session->GetConsistencyMessageText().c_str();
        Send(new VURN::EventRedo(seat), seat);
        ASSERT_EQ(Snapshot(), after) << "redo of move " << reversibleMoves;
    }

    // The first card of the row the turn player may take; -1 when none.
    int TakeableSlot(VURN::PlayerImage& image) const {
        VURN::CardRowImage* row = session->GetCardRow()->GetCardRowImage().get();
        for (int slot = 0; slot < row->GetSlotCount(); ++slot)
            if (VURN::Civil* card = row->GetCivil(slot);
                card && image.CanTakeCivilFromCardRow(card, VURN::CardRow::GetSlotCostbyIndex(slot)))
                return slot;
        return -1;
    }

    // One turn of the turn player by script; false when the turn does not end.
    bool PlayTurn() {
        VURN::Player* seat = session->GetTurnPlayer();
        int taken = 0;
        bool grown = false;
        for (int step = 0; step < 40 && Turn() && session->GetTurnPlayer() == seat; ++step) {
            PA* turn = Turn();
            VURN::Player* acting = turn->GetActingPlayer() ? turn->GetActingPlayer() : seat;
            VURN::PlayerImage& image = *acting->GetPlayerImage();
            if (turn->IsPoliticsPhase()) {
                Send(new VURN::EventPassPolitic(acting), acting);
            } else if (turn->IsEventEvaluationPhase()) {
                Send(new VURN::EventSendAnswer(acting, 0), acting);
            } else if (turn->IsDiscardPhase()) {
                auto* discard = new VURN::EventDiscardMilitaryCards(acting);
                for (int i = 0; i < turn->GetMilitaryToDiscard(); ++i)
                    discard->PutDiscardedCard(i);
                Send(discard, acting);
            } else if (turn->GetPhase() == PA::Actions) {
                const int slot = taken < 2 ? TakeableSlot(image) : -1;
                VURN::CardRowImage* row = session->GetCardRow()->GetCardRowImage().get();
                if (slot >= 0) {
                    ++taken;
                    SendAndCheckUndo(new VURN::EventTakeCard(acting, row->GetCivil(slot), slot), acting);
                } else if (!grown && image.CanDoPopulationIncreasingAction(false)) {
                    grown = true;
                    SendAndCheckUndo(new VURN::EventIncreasePopulation(acting, nullptr, -1, false), acting);
                } else {
                    Send(new VURN::EventEndTurn(acting), acting);
                }
            } else {
                Advance(kFrameMs);
            }
            if (HasFatalFailure())
                return false;
        }
        return !Turn() || session->GetTurnPlayer() != seat;
    }

    // The end-of-turn production runs and hands over to the next seat's turn.
    bool NextTurn(VURN::Player* ended) {
        for (float waited = 0; waited < 60000; waited += kFrameMs) {
            if (Turn() && session->GetTurnPlayer() != ended)
                return true;
            Frame();
        }
        return false;
    }

    int reversibleMoves = 0;
};

TEST_F(ScriptedGame, TwoSeatsPlayTenRoundsAndEveryReversibleMoveUndoesExactly) {
    Start({.seats = 2});
    ASSERT_TRUE(RunUntil<PA>());
    const int failures = session->GetConsistencyFailureCount();
    int turns = 0;
    while (session->GetRound() <= 10) {
        VURN::Player* seat = session->GetTurnPlayer();
        ASSERT_TRUE(PlayTurn()) << "turn " << turns << " of seat " << session->GetPlayerIndex(seat) << " did not end";
        ++turns;
        ASSERT_TRUE(NextTurn(seat)) << "no turn after turn " << turns;
        ASSERT_NE(session->GetTurnPlayer(), seat);
    }
    EXPECT_EQ(turns, 20);
    EXPECT_GT(reversibleMoves, 20);
    EXPECT_EQ(session->GetConsistencyFailureCount(), failures) << session->GetConsistencyMessageText().c_str();
    // Both seats built up their hands from the row.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(Seat(i)->GetPlayerImage()->civilHand.empty()) << "seat " << i;
}

} // namespace
