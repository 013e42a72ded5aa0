#pragma once
// A seat of a game at the table played as a person plays it: whenever the
// board asks the seat for a decision, a computer opponent's controller of
// the seat (level 0, seeded as the game seeds it) picks the move, and the
// move is made with the board's pointer actions (BoardMoves) delivered as
// mouse events through SDL's queue. What the board sends for the seat is
// kept, so that it can be compared with what the controller chose.
#include "BoardMoves.h"
#include "TableDriver.h"

#include "BraskBaseEvent.h"
#include "BraskEventManagers.h"
#include "BraskNetClient.h"

#include <map>
#include <string>
#include <vector>

namespace VURN {
class AI;
class Dialog;
class Player;
} // namespace VURN

namespace TableTest {

// The game of the program at the table, as the board's moves see it.
class TableBoard : public PointerTest::BoardHost {
public:
    explicit TableBoard(TableDriver& table) : table(table) {}
    VURN::GameScene* Scene() const override;
    VURN::GameSession* Session() const override;
    Brask::GestureEngine& Engine() override;
    bool RunUntil(const std::function<bool()>& done, int maxFrames) override;

private:
    TableDriver& table;
};

// The session's queue, which also keeps what each seat sends; in capture
// mode what it is given is kept aside and never applied. Given a net
// client, it sends as the online game's manager does and queues what the
// server sends back.
class SentEvents : public Brask::BaseEventManager {
public:
    SentEvents() = default;
    explicit SentEvents(Brask::NetClient* online) : online(online) {}
    void ProcessEvent(Brask::Ptr<Brask::BaseEvent> event) override;
    void ProcessEventFromNetwork(Brask::Ptr<Brask::BaseEvent> event) override;
    void LoadEvent(Brask::Ptr<Brask::BaseEvent> event) override;
    // Events a seat sent that the server has not sent back yet.
    int Unanswered(int seatId) const;

    bool capturing = false;
    std::vector<Brask::Ptr<Brask::BaseEvent>> captured;
    // By the sending seat's id.
    std::map<int, std::vector<Brask::Ptr<Brask::BaseEvent>>> sent;

private:
    Brask::Ptr<Brask::NetClient> online;
    std::map<int, int> answered;
};

class TableSeat {
public:
    TableSeat(TableDriver& table, VURN::Player& seat, SentEvents& events);
    ~TableSeat();

    // The board asks this seat for a decision now and shows what asks it.
    bool Asked() const;
    // An information dialog of this seat that waits for its OK.
    VURN::Dialog* Informing() const;
    // The move the controller picks now, as the board sends it; null when
    // it picks none.
    Brask::Ptr<Brask::BaseEvent> ControllerMove();
    // The move made with the pointer; false with `Problem` set when the
    // board could not be driven to it.
    bool Make(Brask::BaseEvent& move);
    // The information dialog closed with its OK or close button.
    bool Acknowledge(VURN::Dialog& dialog);
    const std::string& Problem() const { return problem; }
    // What the game waits for, for a failure message.
    std::string Situation() const;

    const std::vector<Brask::Ptr<Brask::BaseEvent>>& Sent() const;
    // The moves the board made for the seat: those sent, and those an
    // online turn holds to send together.
    size_t Made() const;
    VURN::Player& Seat() const { return seat; }

private:
    TableDriver& table;
    VURN::Player& seat;
    SentEvents& events;
    TableBoard board;
    Brask::Ptr<VURN::AI> controller;
    std::string problem;
};

// The seats of the session, rules state seat by seat, as text.
std::string DescribeSeats(VURN::GameSession& session);

} // namespace TableTest
