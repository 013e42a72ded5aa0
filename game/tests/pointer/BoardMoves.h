#pragma once
// A move of the seat this device plays, made as a person makes it: the
// gestures on the components that show the move (a card of the row or of
// the hand, a token bank, a building on the board, a button of the control
// area), then the rows of the menus and dialogs the first gesture opens,
// until the board has sent the move. The moves are game events as a
// controller of the seat would send them; the turn tests and the table
// driver share this mapping.
#include "MovePointer.h"
#include "VURNGameSessionStates.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace VURN {
class AI;
class ActionButton;
class BaseGameEvent;
class BaseUnitSacrificingDialog;
class Dialog;
class DialogWithMilitaryHand;
class EventAggresionDefense;
class EventChangeTacticNew;
class EventColonisationBid;
class EventSacrificeUnits;
class HimejiCastleSacrificeDialog;
class GameScene;
class GameSession;
class Player;
} // namespace VURN

namespace Brask {
class GestureEngine;
}
namespace QOR {
class UIScrollList;
}

namespace PointerTest {

// The game the moves are made in: its board and session, the gesture
// engine the pointer reaches, and its frames (a test's own game, or the
// whole program at the table).
class BoardHost {
public:
    virtual ~BoardHost() = default;
    virtual VURN::GameScene* Scene() const = 0;
    virtual VURN::GameSession* Session() const = 0;
    virtual Brask::GestureEngine& Engine() = 0;
    // Frames until `done` holds; false when `maxFrames` ran out first.
    virtual bool RunUntil(const std::function<bool()>& done, int maxFrames) = 0;
};

class BoardMoves {
public:
    // `sentCount` tells how many events the board has sent for the seat so far.
    BoardMoves(BoardHost& game, PointerDelivery& delivery, VURN::Player& seat, std::function<size_t()> sentCount);

    // True when the board sent an event for the move; otherwise `Problem`
    // says which step found nothing to touch.
    bool Make(const VURN::BaseGameEvent& move);
    const std::string& Problem() const { return problem; }
    // What the last move touched, in order (the names the failures use).
    const std::vector<std::string>& Touched() const { return touched; }
    // The same, as one line.
    std::string TouchedSteps() const;
    // An information dialog that waits for the person closed with its OK or
    // close button; false when it shows neither.
    bool Acknowledge(VURN::Dialog& dialog);

    // A tap or double tap where `target` shows and takes it; false, with
    // `Problem` set, when there is no target.
    bool Tap(QOR::Component* target, const char* what);
    bool DoubleTap(QOR::Component* target, const char* what);
    QOR::Component* HandMilitary(int index) const;

private:
    // The first gesture of the move; false when its component is not shown.
    bool Start(const VURN::BaseGameEvent& move);
    // After the first gesture: the menu row or dialog control that goes on
    // with the move; false when nothing shown takes it further.
    bool Continue(const VURN::BaseGameEvent& move);

    // The row of an event choice (or the building to lose), the defence
    // cards and the defence dialog's button.
    bool Answer(int answer);
    void LetTheBoardSettle();
    // Whether the row of a scrolled list shows inside the list.
    bool Shows(QOR::Component& list, QOR::Component& row) const;
    // The list dragged up until the row shows in it (a few drags at most).
    void ScrollIntoView(QOR::UIScrollList* list, QOR::Component& row);
    // The bid stepped to with the auction's arrows and confirmed, or a pass.
    bool Bid(const VURN::EventColonisationBid& move);
    // A tap on the open card detail closes it; true when none is open after.
    bool CloseCardDetail();
    // A card of the hand marked to discard from its detail's menu.
    bool MarkToDiscard(int index);
    bool Defend(const VURN::EventAggresionDefense& move);
    // The seat's tactic token dragged in the army's zoom onto the common tactic.
    bool AdoptTactic(const VURN::EventChangeTacticNew& move);
    // The army's zoom opened by a tap on a unit on the board; true when it shows.
    bool OpenArmyZoom();
    // Whether some point of `target` takes `gesture` itself.
    bool Takes(QOR::Component& target, const char* gesture) const;
    // The colonisation winner's units, leader's strength and bonus cards
    // given up in the sacrifice dialog, then its confirm button.
    bool Sacrifice(const VURN::EventSacrificeUnits& move);
    // The attacker's unit (none for "") given up to the castle, then confirm.
    bool SacrificeToCastle(VURN::HimejiCastleSacrificeDialog& dialog, const std::string& unitId);
    // One unit of the card dragged from the kept units up into the sacrifice.
    bool GiveUpUnit(VURN::BaseUnitSacrificingDialog& dialog, const std::string& unitId);
    // The card at `index` of the military hand dragged from the dialog's own
    // row onto its chosen row.
    bool ChooseCard(VURN::DialogWithMilitaryHand& dialog, int index, const char* what);

    // Where on `target` a person touches for `gesture` (a gesture class name).
    CIwFVec2 TouchPoint(QOR::Component& target, const char* gesture) const;
    // False, with the target's middle, when no point of it takes the gesture.
    bool FindTouchPoint(QOR::Component& target, const char* gesture, CIwFVec2& point) const;
    // TouchPoint after waiting for what covers the target to go, and for a
    // target that `moves` (a card picked up or double-tapped) to stand
    // still; the wait in vain is written among the touched things.
    CIwFVec2 ReachablePoint(QOR::Component& target, const char* gesture, const char* what, bool moves);
    // Where a piece dragged onto `target` is let go so that the target takes it.
    CIwFVec2 DropPoint(QOR::Component& target) const;
    bool Drag(QOR::Component* piece, QOR::Component* onto, const char* what);
    bool TapNamed(const char* name);
    QOR::Component* HandCivil(int index) const;
    // The card of a leader's ability in the military hand, by its identifier.
    QOR::Component* AbilityCard(const char* identifier) const;
    // The picture of a card in play on the seat's board.
    QOR::Component* OnBoard(const char* cardId) const;
    QOR::Component* FreeWorkers() const;
    bool Fail(std::string what);

    BoardHost& game;
    PointerDelivery& delivery;
    VURN::Player& seat;
    std::function<size_t()> sentCount;
    std::string problem;
    std::vector<std::string> touched;
};

// Whether tapping `button` goes on with `move` for `seat`: the button's id
// and fields name the move's action, card, action card and numbers.
bool ButtonMakes(const VURN::ActionButton& button, const VURN::BaseGameEvent& move, VURN::Player& seat);

// Asks the controller for the move of the turn's current phase (the
// computer opponent's own question for that phase).
void AskForTurnMove(VURN::AI& controller, VURN::GameSession::PoliticsAndActions& turn);

// The controller's move in the form the board sends for it: its aggressions
// and defences come "with sacrifice" even when none is given, while the
// board sends the plain form unless a unit is given up or the castle applies.
// A pact without sides is offered with the partner on side A.
Brask::Ptr<Brask::BaseEvent> AsTheBoardSendsIt(Brask::Ptr<Brask::BaseEvent> move, VURN::Player& seat);
// A reserves card's food choice as the rules read it (every choice but 0 is
// food; the card's food row sends 1), and the trade-routes flag of a build,
// upgrade or wonder stage that costs nothing as unset.
void ReadAsTheRulesDo(Brask::BaseEvent& move);

// The event's wire form as the rules read it: the units and bonus cards
// given up for a colony count per card (the sacrifice dialog lists them in
// its own order, the controller in its own), so they are compared sorted;
// every other event as it stands.
std::string WireAsTheRulesReadIt(Brask::BaseEvent& event);

// Whether the board shows `seat` something it must answer now: an offered
// pact, its turn to bid or give up units for a colony, in its action and
// political phases the phase's control button (no dialog in the way), in a
// discard the check marks on the hand, for a choice its dialog or the
// buildings to lose, for an aggression the defence dialog. The caller checks
// first that the seat is active and no event waits to be delivered.
bool SeatIsAsked(VURN::GameSession& session, VURN::GameScene& scene, VURN::Player& seat);
// The information dialog the game waits on until a person closes it, or an
// information or notice shown over the board; null when none shows.
VURN::Dialog* InformingDialog(VURN::GameSession* session, VURN::GameScene* scene);

} // namespace PointerTest
