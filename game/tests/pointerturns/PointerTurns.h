#pragma once
// A seeded game against a level-0 computer opponent whose seat 0 is played
// on this device by pointer actions alone: a level-0 controller for the
// seat picks each move, the move is found on the board by the components
// that show it (BoardMoves) and made with the pointer. The turn tests and
// the tests of set-up positions share it.
#include <gtest/gtest.h>

#include "SessionWire.h"
#include "BraskConfig.h"
#include "BraskEventManagers.h"
#include "BoardMoves.h"
#include "MovePointer.h"
#include "PointerGame.h"
#include "VURNAI.h"
#include "VURNColonisationDialog.h"
#include "VURNColonisationSacrificeUnitsDialog.h"
#include "VURNGameEvent.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"
#include "VURNSessionConfig.h"
#include "VURNPlayerImage.h"
#include "VURNMilitaryCard.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace VURNTest {
// Every field of a seat's rules image as text (the rules tests' description).
std::string Describe(const VURN::PlayerImage& image);
} // namespace VURNTest

namespace PointerTurnsTest {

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
        else if (event)
            othersSent.push_back(event);
        SinglePlayerEventManager::ProcessEvent(event);
    }
    Brask::PlayerID seat;
    bool capturing = false;
    std::vector<Brask::Ptr<Brask::BaseEvent>> captured;
    std::vector<Brask::Ptr<Brask::BaseEvent>> sent;
    // What the other seats send, in order.
    std::vector<Brask::Ptr<Brask::BaseEvent>> othersSent;
};

using ManagerAccess = VURNTest::SessionManagerAccess;

class PointerTurns {
public:
    explicit PointerTurns(uint32_t seed) : game(seed) {}

    bool Start() {
        if (!game.Started() || !game.Session())
            return false;
        // The whole game of three ages: its first eight rounds reach into age II.
        game.Session()->GetSessionConfig()->agesToPlay = 3;
        // Saves go to a folder of the test's own drive.
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("savePath", "ram://");
        game.App().SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
        game.Session()->GetEventSaver().SetSaveName("pointer_turns");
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

    VURN::GameSession::PactProposalState* Offer() const {
        VURN::GameSession* session = game.Session();
        return session ? dynamic_cast<VURN::GameSession::PactProposalState*>(session->GetCurrentState().get())
                       : nullptr;
    }
    VURN::GameSession::ColonisationState* Auction() const {
        VURN::GameSession* session = game.Session();
        return session ? dynamic_cast<VURN::GameSession::ColonisationState*>(session->GetCurrentState().get())
                       : nullptr;
    }
    VURN::GameSession::ColonisationUnitSacrificingState* Sacrifice() const {
        VURN::GameSession* session = game.Session();
        return session ? dynamic_cast<VURN::GameSession::ColonisationUnitSacrificingState*>(
                             session->GetCurrentState().get())
                       : nullptr;
    }
    VURN::GameSession::PoliticsAndActions* Turn() const {
        VURN::GameSession* session = game.Session();
        return session ? dynamic_cast<VURN::GameSession::PoliticsAndActions*>(session->GetCurrentState().get())
                       : nullptr;
    }

    // Seat 0 is asked for a decision and the board shows what asks it: in
    // its action and political phases the phase's control button (no dialog
    // in the way), in a discard the check marks on the hand, for a choice its dialog
    // or the buildings to lose, for an aggression the defence dialog.
    bool Asked() {
        VURN::GameScene* scene = game.Scene();
        VURN::GameSession* session = game.Session();
        if (!scene || !session || !seat->active || events->GetEventsCount() > 0)
            return false;
        return PointerTest::SeatIsAsked(*session, *scene, *seat);
    }

    // Every seat's rules state as text, seat by seat.
    static std::string Seats(VURN::GameSession& session) {
        std::string out;
        for (int i = 0; i < session.GetPlayersCount(); ++i)
            if (VURN::Player* each = session.GetVURNPlayer(i))
                out += "seat " + std::to_string(i) + "\n" + VURNTest::Describe(*each->GetPlayerImage()) + "\n";
        return out;
    }

    // The game saved, loaded back from its files and its log replayed up to
    // the same event, then run on to where it waits for this device's seat,
    // closing each information on the way as in the played game (a change
    // of age after the last event shows its dialog again after the load);
    // the seats then, or "" when the replay did not get there.
    std::string SeatsReplayed() {
        VURN::GameSession& played = *game.Session();
        const int events = played.GetEventsNum();
        const Brask::String name = played.GetEventSaver().GetSaveName();
        if (!played.SaveSessionToFile(name) || !game.App().LoadGameFromFile(name))
            return "";
        // A loaded game holds its whole log first and replays it over the
        // next frames; then it waits for this device's seat again.
        for (int closed = 0; closed <= kMaxInformationInARow; ++closed) {
            if (!game.RunUntil(
                    [&] {
                        VURN::GameSession* loaded = game.Session();
                        return loaded && loaded != &played && !loaded->IsLoading() &&
                               !loaded->GetEventSaver().IsReplayPending() && loaded->GetEventsNum() == events &&
                               ((loaded->GetVURNPlayer(0) && loaded->GetVURNPlayer(0)->active) || Informing());
                    },
                    40000))
                return "";
            VURN::GameSession& loaded = *game.Session();
            if (!Informing())
                return Seats(loaded);
            if (!CloseInformation(*loaded.GetVURNPlayer(0)))
                return "";
        }
        return "";
    }

    // Frames until the game waits for a decision of seat 0, each information
    // on the way closed with its OK; false when the game gets nowhere.
    bool RunUntilAsked() {
        for (int closed = 0; closed <= kMaxInformationInARow; ++closed) {
            if (!game.RunUntil([&] { return Asked() || Informing(); }, 20000))
                return false;
            if (!Informing())
                return true;
            if (!CloseInformation(*seat))
                return false;
        }
        return false;
    }

    // The information shown now closed with the pointer, as a person closes it.
    bool CloseInformation(VURN::Player& player) {
        VURN::Dialog* shown = Informing();
        if (!shown)
            return true;
        PointerTest::EngineDelivery delivery(game.Engine(), [this](float ms) { game.Frame(ms); });
        PointerTest::BoardMoves board(game, delivery, player, [] { return size_t(0); });
        if (board.Acknowledge(*shown))
            return true;
        std::cout << board.Problem() << "\n";
        return false;
    }

    // An information dialog the game waits on until the person closes it,
    // or an information or notice shown over the board.
    VURN::Dialog* Informing() const { return PointerTest::InformingDialog(game.Session(), game.Scene()); }

    // What the game waits for, for a failure message.
    std::string Situation() const {
        VURN::GameSession* session = game.Session();
        Brask::Ptr<QOR::State> state = session ? session->GetCurrentState() : nullptr;
        std::string out = std::string("state ") + (state ? state->GetQORClassName() : "none");
        if (VURN::GameSession::PoliticsAndActions* turn = Turn())
            out += " phase " + std::to_string(turn->GetPhase()) + " step " + std::to_string(turn->GetSubStep()) +
                   (turn->IsEventBlocked() ? " blocked" : "");
        if (VURN::GameSession::ColonisationState* auction = Auction()) {
            Brask::Ptr<VURN::ColonisationDialog> dialog = auction->GetColonisationDialog();
            out += std::string(" bidding ") + (auction->IsPlayerBidding(seat) ? "yes" : "no") + " dialog " +
                   (dialog && dialog->IsShown() ? "shown" : "hidden") + " bids " +
                   (dialog && dialog->IsBiddingEnabled() ? "on" : "off");
        }
        out += std::string(", seat 0 ") + (seat->active ? "active" : "waiting") + ", queued " +
               std::to_string(events->GetEventsCount());
        if (VURN::GameScene* scene = game.Scene()) {
            for (const char* button : {"end_turn", "pass_politic", "confirm", "cancel"})
                if (PointerTest::FindByName(*scene->GetRootArea(), button))
                    out += std::string(", shows ") + button;
            for (const Brask::Ptr<VURN::Dialog>& dialog : scene->GetShownDialogs())
                out += std::string(", dialog ") + (dialog ? dialog->GetQORClassName() : "?");
        }
        return out;
    }

    // The move the controller picks now for the seat's decision, asked as
    // the session asks a computer seat, as the event it would send.
    Brask::Ptr<Brask::BaseEvent> ControllerMove() {
        events->capturing = true;
        events->captured.clear();
        if (VURN::GameSession::PactProposalState* offer = Offer()) {
            controller->RespondToPactOffer(offer->GetPactCard()->GetMilitary(), offer->GetOfferer(),
                                           offer->GetSideA() == seat);
            events->capturing = false;
            return events->captured.empty() ? nullptr : events->captured.front();
        }
        if (VURN::GameSession::ColonisationState* auction = Auction()) {
            std::vector<VURN::Player*> bidders;
            for (const Brask::Ptr<VURN::Player>& bidder :
                 auction->IsSingleRound() ? auction->GetInitialBidders() : auction->GetBidders())
                bidders.push_back(bidder.get());
            for (int step = 0; step < 200000 && events->captured.empty(); ++step)
                controller->BidForAColony(auction->GetTerritoryCard()->GetMilitary(), auction->GetHighestBid(),
                                          auction->IsSingleRound(), bidders);
            events->capturing = false;
            return events->captured.empty() ? nullptr : events->captured.front();
        }
        if (VURN::GameSession::ColonisationUnitSacrificingState* sacrifice = Sacrifice()) {
            for (int step = 0; step < 200000 && events->captured.empty(); ++step)
                controller->ResolveColonization(sacrifice->GetBid(), sacrifice->GetTerritoryCard()->GetMilitary());
            events->capturing = false;
            return events->captured.empty() ? nullptr : events->captured.front();
        }
        VURN::GameSession::PoliticsAndActions* turn = Turn();
        if (!turn) {
            events->capturing = false;
            return nullptr;
        }
        for (int step = 0; step < 200000 && events->captured.empty(); ++step)
            PointerTest::AskForTurnMove(*controller, *turn);
        events->capturing = false;
        return events->captured.empty() ? nullptr : events->captured.front();
    }

    // The move made with the pointer; false, with the step that found
    // nothing to touch, for a move the board cannot be driven to.
    // `kind` names the move's event type and, where the board offers more
    // than one way, the way it took.
    bool MakeWithPointer(Brask::BaseEvent& move, std::string& problem, std::string* kind = nullptr) {
        PointerTest::EngineDelivery delivery(game.Engine(), [this](float ms) { game.Frame(ms); });
        PointerTest::BoardMoves board(game, delivery, *seat, [this] { return events->sent.size(); });
        const bool made = board.Make(static_cast<VURN::BaseGameEvent&>(move));
        problem = board.Problem();
        if (kind) {
            *kind = VURN::VURNGEvent::GetTypeName(move.GetType());
            const std::vector<std::string>& touched = board.Touched();
            for (const auto& [what, way] : std::vector<std::pair<const char*, const char*>>{
                     {"warning-end-turn", " after the warning"},
                     {"destroy-building button", " (building lost on the board)"},
                     {"offered card", " (planning)"},
                     {"pass button of the planning choice", " (planning)"},
                     {"confirm button of the castle", " (castle)"},
                     {"concede button of the castle", " (castle)"},
                     {"defence card", " (with cards)"},
                     {"yellow token onto the unit", " (yellow token)"},
                     {"unit's card in the zoom", " (zoom)"},
                     {"wonder under construction", " (card menu)"},
                     {"zoom swiped", " (zoom turned by swipes)"}})
                if (std::find(touched.begin(), touched.end(), what) != touched.end() &&
                    kind->find(way) == std::string::npos)
                    *kind += way;
        }
        return made;
    }

    // More information dialogs than this one after another mean a game stuck
    // on one that does not close.
    static constexpr int kMaxInformationInARow = 8;

    PointerGame game;
    VURN::Player* seat = nullptr;
    Brask::Ptr<SeatEvents> events;
    Brask::Ptr<VURN::AI> controller;
};

// Seat 0's moves made with the pointer until the controller picks one that
// `stop` accepts, which is returned unmade; null when the eight rounds end
// first, the game gets nowhere or a move cannot be made.
inline Brask::Ptr<Brask::BaseEvent> PlayUntil(PointerTurns& turns,
                                              const std::function<bool(const Brask::BaseEvent&)>& stop) {
    VURN::GameSession& session = *turns.game.Session();
    constexpr int kRounds = 8;
    while (session.GetRound() <= kRounds) {
        if (!turns.game.RunUntil([&] { return turns.Asked() || turns.Informing(); }, 20000))
            return nullptr;
        PointerTest::EngineDelivery delivery(turns.game.Engine(), [&](float ms) { turns.game.Frame(ms); });
        if (VURN::Dialog* shown = turns.Informing()) {
            PointerTest::BoardMoves board(turns.game, delivery, *turns.seat, [] { return size_t(0); });
            if (!board.Acknowledge(*shown))
                return nullptr;
            continue;
        }
        Brask::Ptr<Brask::BaseEvent> move = PointerTest::AsTheBoardSendsIt(turns.ControllerMove(), *turns.seat);
        if (!move)
            return nullptr;
        PointerTest::ReadAsTheRulesDo(*move);
        if (stop(*move))
            return move;
        std::string problem;
        if (!turns.MakeWithPointer(*move, problem))
            return nullptr;
    }
    return nullptr;
}

// The same until the controller picks a move of `type`.
inline Brask::Ptr<Brask::BaseEvent> PlayUntilTheControllerPicks(PointerTurns& turns, Brask::EventType type) {
    return PlayUntil(turns, [type](const Brask::BaseEvent& move) { return move.GetType() == type; });
}

} // namespace PointerTurnsTest
