/*
 * Lets a seat at the running table tell whether it is asked for a move, get one from its
 * controller and play it with the board's pointer actions. SentEvents sits on the event path:
 * normally it records events by sender and passes them on, but while its capturing flag is set it
 * only keeps them, which is how ControllerMove learns a move without playing it. Make then plays a
 * move through mouse input, and Made counts what has come of it. Situation and DescribeSeats turn
 * the game's state into text.
 */
#include "TableSeat.h"

#include "BraskBaseApp.h"
#include "BraskGestureEvent.h"
#include "MovePointer.h"
#include "VURNAI.h"
#include "VURNCivil.h"
#include "VURNColonisationDialog.h"
#include "VURNColonisationSacrificeUnitsDialog.h"
#include "VURNGame.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

namespace VURNTest {
// Every field of a seat's rules image as text (the rules tests' description).
std::string Describe(const VURN::PlayerImage& image);
} // namespace VURNTest

namespace TableTest {

namespace {

// Steps the controller may take before it sends its move.
constexpr int kControllerSteps = 200000;

// Null without a session, and also when the session is in another state, so a chain of these calls
// picks the branch for the present state. The pointer is borrowed from the session.
template <typename State>
State* Current(VURN::GameSession* session) {
    return session ? dynamic_cast<State*>(session->GetCurrentState().get()) : nullptr;
}

} // namespace

VURN::GameScene* TableBoard::Scene() const {
    VURN::GameSession* session = Session();
    return session ? session->GetVURNGameScene().get() : nullptr;
}

VURN::GameSession* TableBoard::Session() const { return table.Game().GetVURNGameSession().get(); }

Brask::GestureEngine& TableBoard::Engine() { return *Brask::BaseApp::GetGestureEngine(); }

// Leaves WaitFor's minimum real time at 0, so the frame count alone decides when to give up.
bool TableBoard::RunUntil(const std::function<bool()>& done, int maxFrames) { return table.WaitFor(done, maxFrames); }

// Captured events go no further: they are neither recorded as sent nor applied, so asking the
// controller leaves the game's event queue alone.
void SentEvents::ProcessEvent(Brask::Ptr<Brask::BaseEvent> event) {
    if (capturing) {
        captured.push_back(event);
        return;
    }
    if (!event)
        return;
    sent[event->GetSendingPlayerID().id].push_back(event);
    // Online the event is not queued here; it takes effect when it arrives through
    // ProcessEventFromNetwork.
    if (online)
        online->SendGameEventToServer(event.get(), nullptr, true);
    else
        AddEvent(event);
}

void SentEvents::ProcessEventFromNetwork(Brask::Ptr<Brask::BaseEvent> event) {
    if (!event)
        return;
    const int seat = event->GetSendingPlayerID().id;
    // Counts an arrival only against a send still open, so events the seat did not send through
    // here cannot push the balance below zero.
    if (Unanswered(seat) > 0)
        ++answered[seat];
    AddEvent(event);
}

// Online a loaded event is queued without counting as sent or answered; offline it takes the usual
// path and is recorded, or captured.
void SentEvents::LoadEvent(Brask::Ptr<Brask::BaseEvent> event) {
    if (online)
        AddEvent(event);
    else
        ProcessEvent(event);
}

// Events sent less events come back: 3 sent and 2 answered leave 1. Offline nothing is awaited, so
// it is 0.
int SentEvents::Unanswered(int seatId) const {
    if (!online)
        return 0;
    auto mine = sent.find(seatId);
    auto back = answered.find(seatId);
    return (mine == sent.end() ? 0 : int(mine->second.size())) - (back == answered.end() ? 0 : back->second);
}

TableSeat::TableSeat(TableDriver& table, VURN::Player& seat, SentEvents& events)
    : table(table), seat(seat), events(events), board(table), controller(new VURN::AI(&seat, 0)) {}

TableSeat::~TableSeat() = default;

const std::vector<Brask::Ptr<Brask::BaseEvent>>& TableSeat::Sent() const { return events.sent[seat.GetID().id]; }

// Queued or unanswered events mean the screen may still change, so the seat does not count as
// asked until both are gone.
bool TableSeat::Asked() const {
    VURN::GameSession* session = board.Session();
    VURN::GameScene* scene = board.Scene();
    if (!session || !scene || !seat.active || events.GetEventsCount() > 0 || events.Unanswered(seat.GetID().id) > 0)
        return false;
    return PointerTest::SeatIsAsked(*session, *scene, seat);
}

VURN::Dialog* TableSeat::Informing() const { return PointerTest::InformingDialog(board.Session(), board.Scene()); }

Brask::Ptr<Brask::BaseEvent> TableSeat::ControllerMove() {
    VURN::GameSession* session = board.Session();
    // An online session puts up its overlay for every move it sends, until
    // the server answers; a captured move is never sent, so its overlay
    // is taken down again.
    const bool overlayBefore = table.Game().GetConnectionScene() != nullptr;
    events.capturing = true;
    events.captured.clear();
    // One step may send nothing, so the controller is stepped until an event is captured or the
    // limit is reached.
    auto ask = [&](const std::function<void()>& step) {
        for (int i = 0; i < kControllerSteps && events.captured.empty(); ++i)
            step();
    };
    // A pact answer is asked for once, without the stepping the other states use.
    if (auto* offer = Current<VURN::GameSession::PactProposalState>(session)) {
        controller->RespondToPactOffer(offer->GetPactCard()->GetMilitary(), offer->GetOfferer(),
                                       offer->GetSideA() == &seat);
    } else if (auto* auction = Current<VURN::GameSession::ColonisationState>(session)) {
        std::vector<VURN::Player*> bidders;
        // A single-round auction takes the initial bidders, any other the current ones.
        for (const Brask::Ptr<VURN::Player>& bidder :
             auction->IsSingleRound() ? auction->GetInitialBidders() : auction->GetBidders())
            bidders.push_back(bidder.get());
        ask([&] {
            controller->BidForAColony(auction->GetTerritoryCard()->GetMilitary(), auction->GetHighestBid(),
                                      auction->IsSingleRound(), bidders);
        });
    } else if (auto* sacrifice = Current<VURN::GameSession::ColonisationUnitSacrificingState>(session)) {
        ask([&] { controller->ResolveColonization(sacrifice->GetBid(), sacrifice->GetTerritoryCard()->GetMilitary()); });
    } else if (auto* turn = Current<VURN::GameSession::PoliticsAndActions>(session)) {
        ask([&] { PointerTest::AskForTurnMove(*controller, *turn); });
    }
    // Capturing must end before play resumes, or the seat's real moves would be kept here and
    // never reach the game.
    events.capturing = false;
    if (!overlayBefore && table.Game().GetConnectionScene())
        table.Game().HideConnectionScene(false);
    // Only the first captured event is the move; the rest are dropped. It is null when no state
    // matched or the steps ran out.
    Brask::Ptr<Brask::BaseEvent> move = events.captured.empty() ? nullptr : events.captured.front();
    events.captured.clear();
    move = PointerTest::AsTheBoardSendsIt(move, seat);
    if (move)
        PointerTest::ReadAsTheRulesDo(*move);
    return move;
}

// With 4 events sent and a queue of 3, of which 1 has been sent, 2 are held and the result is 6.
size_t TableSeat::Made() const {
    // Online, a turn's moves are applied at once and held until the turn
    // sends them together: they count as made.
    VURN::GameSession* session = board.Session();
    const size_t held = session ? session->GetEventQueue().size() - session->GetSentQueuedEventCount() : 0;
    return Sent().size() + held;
}

// The cast is unchecked, so the move must be a BaseGameEvent. Each call overwrites the problem
// text of the one before.
bool TableSeat::Make(Brask::BaseEvent& move) {
    TableDelivery delivery(table);
    PointerTest::BoardMoves moves(board, delivery, seat, [this] { return Made(); });
    const bool made = moves.Make(static_cast<VURN::BaseGameEvent&>(move));
    problem = moves.Problem();
    return made;
}

bool TableSeat::Acknowledge(VURN::Dialog& dialog) {
    TableDelivery delivery(table);
    // Closing a dialog is not a move, so the count handed over stays at 0.
    PointerTest::BoardMoves moves(board, delivery, seat, [] { return size_t(0); });
    const bool closed = moves.Acknowledge(dialog);
    problem = moves.Problem();
    return closed;
}

// Works without a session, state or scene, leaving out what is absent. A turn may read ", round 3
// phase 1 step 0 blocked".
std::string TableSeat::Situation() const {
    VURN::GameSession* session = board.Session();
    Brask::Ptr<QOR::State> state = session ? session->GetCurrentState() : nullptr;
    std::string out = std::string("state ") + (state ? state->GetQORClassName() : "none");
    if (session)
        out += ", round " + std::to_string(session->GetRound());
    if (auto* turn = Current<VURN::GameSession::PoliticsAndActions>(session))
        out += " phase " + std::to_string(turn->GetPhase()) + " step " + std::to_string(turn->GetSubStep()) +
               (turn->IsEventBlocked() ? " blocked" : "");
    out += std::string(", seat ") + seat.GetName().c_str() + (seat.active ? " active" : " waiting") + ", queued " +
           std::to_string(events.GetEventsCount());
    if (VURN::GameScene* scene = board.Scene()) {
        for (const char* button : {"end_turn", "pass_politic", "confirm", "cancel", "continue"})
            if (PointerTest::FindByName(*scene->GetRootArea(), button))
                out += std::string(", shows ") + button;
        for (const Brask::Ptr<VURN::Dialog>& dialog : scene->GetShownDialogs())
            out += std::string(", dialog ") + (dialog ? dialog->GetQORClassName() : "?");
    }
    return out;
}

std::string DescribeSeats(VURN::GameSession& session) {
    std::string out;
    // An empty seat is skipped but keeps its number, so the labels match the session's indices.
    for (int i = 0; i < session.GetPlayersCount(); ++i)
        if (VURN::Player* each = session.GetVURNPlayer(i))
            out += "seat " + std::to_string(i) + "\n" + VURNTest::Describe(*each->GetPlayerImage()) + "\n";
    return out;
}

} // namespace TableTest
