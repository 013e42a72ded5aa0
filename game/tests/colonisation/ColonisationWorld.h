#pragma once
// A running game of the shipped catalogue in its politics and actions, with
// the pact and colonisation states pushed on it as the politics and the
// event evaluation push them, and their events sent with their senders.
#include "TurnFlowWorld.h"
#include "VURNCardsTestWorld.h"
#include "VURNColonisationDialog.h"
#include "VURNColonisationResultDialog.h"
#include "VURNCivilCard.h"
#include "VURNPlayerArea.h"
#include "VURNEvents.h"
#include "VURNGameStats.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNShowInfoDialogState.h"
#include "VURNTechSlot.h"

#include <sstream>

namespace ColonisationTest {

using VURN::GameSession;

class ColonisationWorld : public TurnFlowTest::TurnFlowWorld {
protected:
    // A game of `seats` in the turn player's politics and actions.
    void Begin(int seats, int version = 300) {
        Start({.seats = seats, .version = version});
        ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
        for (const char* key : {"log-auction-winner", "log-auction-bid", "log-auction-pass", "log-auction-sr-tiebid",
                                "log-auction-sr-stepout", "log-auction-sr-pass", "log-auction-sr-forced-pass",
                                "log-auction-all-pass", "log-pact-concluded", "log-pact-rejected",
                                "log-resign-pact-canceled", "log-colonization-units", "log-colonization-bonus-cards"})
            texts->SetText(key, key);
    }

    VURN::Player* Turn() const { return session->GetTurnPlayer(); }
    // The seat `steps` after the turn player in turn order.
    VURN::Player* After(int steps) const {
        VURN::Player* seat = Turn();
        for (int i = 0; i < steps; ++i)
            seat = session->GetNextPlayer(seat);
        return seat;
    }

    VURN::Military* Card(const char* id) { return VURNTest::CertainMilitary(*loader, id); }

    // Infantry of age A worth `strength`, in the rules only.
    static void SetUnits(VURN::Player* seat, int units) {
        seat->GetPlayerImage()->GetSlot(VURN::CivilConsts::TT_INFANTRY, 0).workers = (int8_t)units;
    }

    // The auction for a territory, as the event evaluation pushes it.
    GameSession::ColonisationState* Auction(const char* territory = "FERTILE_TERRITORY_1") {
        territoryCard = new VURN::MilitaryCard(Card(territory));
        auction = new GameSession::ColonisationState(scene.get(), territoryCard.get());
        session->SetSubState(Brask::Ptr<QOR::State>(auction.get()), true);
        return auction.get();
    }

    // An event of a seat, sent from `sender` (the seat itself by default),
    // handed to the current state as the session hands it over.
    void Deliver(VURN::BaseGameEvent* event, VURN::Player* sender) {
        Brask::Ptr<VURN::BaseGameEvent> held(event);
        held->SetSendingPlayerID(sender->GetID());
        session->GetCurrentState()->ProcessGameEvent(held);
    }
    void Bid(VURN::Player* seat, int bid, VURN::Player* sender = nullptr) {
        Deliver(new VURN::EventColonisationBid(Brask::Ptr<VURN::Player>(seat), bid), sender ? sender : seat);
    }
    void Pass(VURN::Player* seat) { Deliver(new VURN::EventColonisationBid(Brask::Ptr<VURN::Player>(seat), true), seat); }

    // The statistics of a code, one line each: the item's seat, then the
    // arguments.
    std::vector<std::string> Stats(const char* code) const {
        std::vector<std::string> found;
        for (const auto& item : session->GetStats()->GetItems()) {
            std::istringstream line(item->GetText().c_str());
            std::string age, round, turn, player, itemCode, rest;
            line >> age >> round >> turn >> player >> itemCode;
            std::getline(line, rest);
            if (itemCode == code)
                found.push_back(player + rest);
        }
        return found;
    }
    std::string SeatNo(const VURN::Player* seat) const { return std::to_string(session->GetPlayerIndex(seat)); }

    bool Logged(const std::string& text) const {
        for (const std::string& line : LogLines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    // The state under the current one.
    template <typename State> State* Below() const {
        const auto& suspended = session->GetSuspendedStates();
        return suspended.empty() ? nullptr : dynamic_cast<State*>(suspended.back().get());
    }

    Brask::Ptr<VURN::MilitaryCard> territoryCard;
    Brask::Ptr<GameSession::ColonisationState> auction;
};

} // namespace ColonisationTest
