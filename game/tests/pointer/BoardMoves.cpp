/*
 * Carries out one game move through touch gestures on the shown board, and counts it as made once
 * the number of sent events has grown. Make settles the board, lets Start perform the first
 * gesture for the move's type, then calls Continue, which reads the screen afresh for each further
 * step until something is sent or the follow-ups run out. ButtonMakes decides whether a menu row
 * stands for the move. The gesture helpers share a list of touched steps, and a failure leaves its
 * text in problem. The free functions at the end ask the controller for a move, bring its events
 * to the form the board sends, and tell when a dialog or the seat waits for input.
 */
#include "BoardMoves.h"

#include "PointerGame.h"
#include "BraskGestureEvent.h"
#include "QORTokenBank.h"
#include "VURNActionButton.h"
#include "VURNActionButtonIds.h"
#include "VURNActionMenu.h"
#include "VURNCardDetailArea.h"
#include "VURNCardRow.h"
#include "VURNChooseOpponentDialog.h"
#include "VURNChoosePactPartnerDialog.h"
#include "VURNCivilCard.h"
#include "VURNBasicInfoDialog.h"
#include "VURNColonisationDialog.h"
#include "VURNNotificationDialog.h"
#include "VURNConfirmEndTurnDialog.h"
#include "VURNGameConfirmDialog.h"
#include "VURNEventChoiceDialog.h"
#include "VURNEventChoice.h"
#include "VURNZoomArea.h"
#include "VURNTacticToken.h"
#include "VURNCivil.h"
#include "VURNPlayerImage.h"
#include "VURNColonisationSacrificeUnitsDialog.h"
#include "VURNHimejiCastleSacrificeDialog.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNUnitSlot.h"
#include "QORUIScrollList.h"
#include "VURNGameSessionStates.h"
#include "VURNShowInfoDialogState.h"
#include "VURNAI.h"
#include "VURNPactNegotiationArea.h"
#include "VURNPactSwitch.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "QORPlayerHand.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNHandManager.h"
#include "VURNMapObject.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNTokenBanks.h"
#include "SessionWire.h"

#include <algorithm>
#include <vector>
#include <cstdlib>
#include <cstring>

namespace PointerTest {

namespace {

namespace Id = VURN::ButtonIds;
using Type = VURN::VURNGEvent::Type;
using VURN::BaseGameEvent;

// A menu row or dialog control per step; a move never needs more.
constexpr int kMaxFollowUps = 4;
// The planning choice offers three cards; the answer after them passes.
constexpr int kPlanningPassAnswer = 3;

// The cast is unchecked: the caller must have established from GetType() that the move really is
// an Event, or the fields read through the reference are meaningless.
template <typename Event>
const Event& As(const BaseGameEvent& move) {
    return static_cast<const Event&>(move);
}

// The action card a move of event class `Event` plays along.
template <typename Event>
bool ActionCardFields(const BaseGameEvent& move, Brask::String& card, int& index) {
    // Works for event classes that name these fields actionCardID and actionCardIndex. The
    // constant true lets the switch in ActionCardOf return the call directly.
    const auto& e = As<Event>(move);
    card = e.actionCardID;
    index = e.actionCardIndex;
    return true;
}

// The action card a move plays along ("" for none) and its hand position.
bool ActionCardOf(const BaseGameEvent& move, Brask::String& card, int& index) {
    // True means that this type of move can carry an action card, even when the ID comes back
    // empty because none is played along. On false the two outputs are left as the caller set
    // them, so callers start with an empty string and -1.
    switch (move.GetType()) {
    case Type::VURNETEventPlayTechnology:
    case Type::VURNETEventPlayTechnologyWennick:
    case Type::VURNETEventDevelopUskavel: return ActionCardFields<VURN::TechnologyEventBase>(move, card, index);
    case Type::VURNETEventBuildStuff:
    case Type::VURNETEventBuildUskavel: return ActionCardFields<VURN::BuildEventBase>(move, card, index);
    case Type::VURNETEventUpgradeStuff:
    case Type::VURNETEventUpgradeUskavel: return ActionCardFields<VURN::UpgradeEventBase>(move, card, index);
    case Type::VURNETEventBuildWonder: return ActionCardFields<VURN::EventBuildWonder>(move, card, index);
    case Type::VURNETEventIncreasePopulation: return ActionCardFields<VURN::EventIncreasePopulation>(move, card, index);
    case Type::VURNETEventPlayActionCard: return ActionCardFields<VURN::EventPlayActionCard>(move, card, index);
    default: return false;
    }
}

// The trade-routes flag of the moves that carry one.
bool TradeRoutesOf(const BaseGameEvent& move, bool& flag) {
    // The return value and the flag say different things: false means the move has no such flag at
    // all, while true with flag == false means a move that declines the trade routes.
    switch (move.GetType()) {
    case Type::VURNETEventBuildStuff:
    case Type::VURNETEventBuildUskavel: flag = As<VURN::BuildEventBase>(move).usingTradeRoutes; return true;
    case Type::VURNETEventUpgradeStuff:
    case Type::VURNETEventUpgradeUskavel: flag = As<VURN::UpgradeEventBase>(move).usingTradeRoutes; return true;
    case Type::VURNETEventBuildWonder: flag = As<VURN::EventBuildWonder>(move).usingTradeRoutes; return true;
    case Type::VURNETEventIncreasePopulation: flag = As<VURN::EventIncreasePopulation>(move).usingTradeRoutes; return true;
    case Type::VURNETEventMolvedari:
    case Type::VURNETEventUskavelBuild: flag = As<VURN::CardWithTradeRoutesEventBase>(move).usingTradeRoutes; return true;
    case Type::VURNETEventUskavelUpgrade: flag = As<VURN::EventUskavelUpgrade>(move).usingTradeRoutes; return true;
    default: return false;
    }
}

// Accepts null. A menu with no parent does not count as shown, even if its own visible flag is
// set.
bool IsShownMenu(VURN::ActionMenu* menu) { return menu && menu->IsVisible() && menu->GetParent(); }

} // namespace

// Compares the data stored in a row with the fields of the wanted move and touches nothing. Fields
// that a later step settles, such as the target of an aggression or the trade routes of a build,
// are left out of the comparison, so a match means that this row leads towards the move, not that
// tapping it completes the move.
bool ButtonMakes(const VURN::ActionButton& button, const BaseGameEvent& move, VURN::Player& seat) {
    // A disabled row is refused before anything is compared, so Continue reports it in its failure
    // text instead of tapping it.
    if (button.IsDisabled())
        return false;
    const Brask::String& id = button.id;
    // Cards are compared by their ID strings, the form in which the events name them.
    const Brask::String card = BaseGameEvent::CardID(button.card);
    const Brask::String second = BaseGameEvent::CardID(button.secondCard);
    const Brask::String military = BaseGameEvent::CardID(button.military);
    // The trade-routes question follows the row that named the action card.
    bool tradeRoutes = false;
    // Decided ahead of the action-card comparison, so this row is matched on its option alone. A
    // build with usingTradeRoutes true matches the row whose option is true; a move type without
    // the flag matches neither answer.
    if (id == Id::kTradeRoutes)
        return TradeRoutesOf(move, tradeRoutes) && button.option == tradeRoutes;
    // For a move type that can carry an action card, the button must name the same card. The hand
    // position counts only when there is a card: with two copies at positions 2 and 4, a move
    // naming position 4 refuses the row made for position 2. Types for which ActionCardOf returns
    // false skip this test.
    Brask::String actionCard;
    int actionIndex = -1;
    // A move without an action card matches only a button without one.
    if (ActionCardOf(move, actionCard, actionIndex) &&
        (BaseGameEvent::CardID(button.GetAction(&seat)) != actionCard ||
         (!actionCard.isEmpty() && button.actionHandIndex != actionIndex)))
        return false;
    switch (move.GetType()) {
    case Type::VURNETEventTakeCard:
    case Type::VURNETEventUskavelTake: {
        const auto& e = As<VURN::TakeCardEventBase>(move);
        // Both ways of taking a card share the same event fields, so the button's id is what tells
        // them apart. The slot is compared as well as the card.
        const char* want = move.GetType() == Type::VURNETEventTakeCard ? Id::kTakeCivil : Id::kUskavelTake;
        return id == want && card == e.cardID && button.value == e.rowSlot;
    }
    case Type::VURNETEventPlayTechnology:
    case Type::VURNETEventPlayTechnologyWennick: {
        const auto& e = As<VURN::TechnologyEventBase>(move);
        const bool wennick = move.GetType() == Type::VURNETEventPlayTechnologyWennick;
        // Two flags select one of four ids. A revolution by the plain event wants kRevolution,
        // while the Wennick event without a revolution wants kDevelopWennick.
        const char* want = wennick ? (e.revolution ? Id::kRevolutionWennick : Id::kDevelopWennick)
                                   : (e.revolution ? Id::kRevolution : Id::kDevelop);
        return id == want && card == e.cardID;
    }
    case Type::VURNETEventDevelopUskavel:
        return id == Id::kDevelopUskavel && card == As<VURN::TechnologyEventBase>(move).cardID;
    case Type::VURNETEventPlayLeader: {
        const auto& e = As<VURN::EventPlayLeader>(move);
        // All four parts must agree, since the same leader may be offered with different targets
        // or with and without the military action.
        return id == Id::kPlayLeader && card == e.cardID && second == e.targetCardID &&
               button.option == e.withMilitaryAction;
    }
    case Type::VURNETEventPlayActionCard:
        // Which card is played has already been checked by the action-card comparison above, so
        // only the choice made on it remains.
        return id == Id::kPlayAction && button.value == As<VURN::EventPlayActionCard>(move).choice;

    case Type::VURNETEventBuildWonder:
        // Rows for the same wonder differ in the number of stages: a move of 2 stages passes over
        // the row whose value is 1.
        return id == Id::kWonder && button.value == As<VURN::EventBuildWonder>(move).stages;
    case Type::VURNETEventBuildWonderOtherPl:
        return id == Id::kWonderOther &&
               BaseGameEvent::GetPlayerID(button.otherPlayer).id ==
                   As<VURN::EventBuildWonderOtherPl>(move).targetPlayerID.id;
    case Type::VURNETEventBuildStuff:
        // The trade-routes flag is not compared here. If the board asks about it, the question
        // appears as rows of its own, which the kTradeRoutes branch answers on a later step.
        return id == Id::kBuild && card == As<VURN::BuildEventBase>(move).cardID;
    case Type::VURNETEventBuildUskavel:
        return id == Id::kBuildUskavel && card == As<VURN::BuildEventBase>(move).cardID;
    case Type::VURNETEventUpgradeStuff:
    case Type::VURNETEventUpgradeUskavel: {
        const auto& e = As<VURN::UpgradeEventBase>(move);
        const char* want = move.GetType() == Type::VURNETEventUpgradeStuff ? Id::kUpgrade : Id::kUpgradeUskavel;
        // The card upgraded from and the card upgraded to must both agree, because one building
        // may have several upgrades.
        return id == want && card == e.cardID && second == e.targetCardID;
    }
    case Type::VURNETEventDestroyStuff:
        return id == Id::kDestroy && card == As<VURN::CivilCardEventBase>(move).cardID;
    // The id is enough: an action card played along has been compared already, and the move names
    // no other card here.
    case Type::VURNETEventIncreasePopulation: return id == Id::kPopulation;
    case Type::VURNETEventMolvedari:
        return id == Id::kMolvedari && card == As<VURN::CardWithTradeRoutesEventBase>(move).cardID;
    case Type::VURNETEventLiner: return id == Id::kLiner;
    case Type::VURNETEventHaldeck: return id == Id::kHaldeck && button.value == As<VURN::EventHaldeck>(move).choice;
    case Type::VURNETEventPlayTactic:
    case Type::VURNETEventPlayEvent:
    case Type::VURNETEventColonizeWithFarnwick: {
        const auto& e = As<VURN::MilitaryCardEventBase>(move);
        const char* want = move.GetType() == Type::VURNETEventPlayTactic ? Id::kPlayTactic
                           : move.GetType() == Type::VURNETEventPlayEvent ? Id::kEvent
                                                                          : Id::kFarnwick;
        // ID and hand position are both compared, so a second copy of the same military card
        // elsewhere in the hand does not match.
        return id == want && military == e.militaryCardID && button.militaryHandIndex == e.handIndex;
    }
    case Type::VURNETEventChangeTacticNew: {
        const auto& e = As<VURN::EventChangeTacticNew>(move);
        // The improved and the plain form of a tactic share one card ID, and the option separates
        // them.
        return id == Id::kTacticAdopt && military == e.militaryCardID && button.option == e.improved;
    }
    case Type::VURNETEventPlayAggressionOrWar:
    case Type::VURNETEventPlayAggressionWithSacrifice:
        // One event class covers aggressions and wars, so either id will do and the hand position
        // identifies the card. The target is not part of the row: Continue chooses it in the
        // opponent dialog that follows.
        return (id == Id::kAggression || id == Id::kWar) &&
               button.militaryHandIndex == As<VURN::EventPlayAggressionOrWar>(move).handIndex;
    case Type::VURNETEventOfferPact:
        return id == Id::kPact && button.militaryHandIndex == As<VURN::EventOfferPact>(move).handIndex;
    case Type::VURNETEventCancelPact: {
        const auto& e = As<VURN::EventCancelPact>(move);
        // The card ID alone would not settle which pact is meant, so the other player and the side
        // that played it have to agree too.
        return id == Id::kPactCancel && military == e.militaryCardID &&
               BaseGameEvent::GetPlayerID(button.otherPlayer).id == e.targetPlayerID.id &&
               button.option == e.cancellerPlayedPact;
    }
    case Type::VURNETEventConquerWithDemarion: return id == Id::kDemarion;
    case Type::VURNETEventNolvennesExpansion: return id == Id::kNolvenne;
    case Type::VURNETEventVitramondOlympic: return id == Id::kVitramond;
    case Type::VURNETEventEndTurnWithUlmarid:
        return id == Id::kUlmarid && button.value == As<VURN::EventEndTurnWithUlmarid>(move).choice;
    case Type::VURNETEventUseLouvreN: return id == Id::kLouvre && button.value == As<VURN::EventUseLouvreN>(move).count;
    // Moves made without a menu row, such as ending the turn or bidding, match no button.
    default: return false;
    }
}

// sentCount must hold a callable, since Make calls it without testing. It is the sole measure of
// success: its value before the gestures is compared with its value after them.
BoardMoves::BoardMoves(BoardHost& game, PointerDelivery& delivery, VURN::Player& seat,
                       std::function<size_t()> sentCount)
    : game(game), delivery(delivery), seat(seat), sentCount(std::move(sentCount)) {}

// Returning false lets callers write "return Fail(...)" or "condition || Fail(...)" and so leave
// the reason and the result in one expression.
bool BoardMoves::Fail(std::string what) {
    problem = std::move(what);
    return false;
}

// True means that the count of sent events grew, not that the event sent equals the move; a caller
// that needs equality has to compare the event itself. On false the reason is in problem.
bool BoardMoves::Make(const BaseGameEvent& move) {
    // Both records are emptied so that a failure text describes this move only and not steps of an
    // earlier one.
    problem.clear();
    touched.clear();
    // Read before any gesture, because some moves are sent by the very first one, and Continue
    // must then not run at all.
    const size_t before = sentCount();
    LetTheBoardSettle();
    // A zoom left open over the board is closed with a tap on it first.
    if (VURN::ZoomArea* zoom = game.Scene()->GetZoomArea(); zoom && zoom->IsShown()) {
        if (!Tap(zoom, "open zoom"))
            return false;
        LetTheBoardSettle();
        // An open zoom lies over the board and would take the gestures meant for it, so the move
        // is given up here rather than begun on the wrong component.
        if (zoom->IsShown())
            return Fail("the zoom stays open");
    }
    if (!Start(move))
        return false;
    // Each round is one Continue. The longest path fits the limit exactly: an aggression with a
    // sacrifice needs the menu row, the target's slot, the target dialog's confirm and the
    // castle's confirm, which makes 4. The count is checked before each round, so nothing is
    // tapped after the move has gone out.
    for (int step = 0; step < kMaxFollowUps && sentCount() == before; ++step)
        if (!Continue(move))
            return Fail(problem + " [after: " + TouchedSteps() + "]");
    if (sentCount() > before)
        return true;
    return Fail("the board sent nothing after: " + TouchedSteps());
}

std::string BoardMoves::TouchedSteps() const {
    std::string steps;
    // Gives the steps in the order they were made, for example "card in the hand, menu row". An
    // empty list gives an empty string.
    for (const std::string& step : touched)
        steps += (steps.empty() ? "" : ", ") + step;
    return steps;
}

// Closes a dialog that only informs, trying its specific buttons before the general close button.
// Touched steps are not cleared here, only the problem text, so the taps are added to those of the
// last Make.
bool BoardMoves::Acknowledge(VURN::Dialog& dialog) {
    problem.clear();
    LetTheBoardSettle();
    // The auction's OK button must also be visible. While it is hidden the auction falls through
    // to the tests below, and unless one of them finds a button the call fails instead of touching
    // something that does not show.
    if (auto* auction = dynamic_cast<VURN::ColonisationDialog*>(&dialog);
        auction && auction->GetOkButton() && auction->GetOkButton()->IsVisible())
        return Tap(auction->GetOkButton(), "OK of the auction's result");
    if (auto* info = dynamic_cast<VURN::BasicInfoDialog*>(&dialog); info && info->GetOkButton())
        return Tap(info->GetOkButton(), "OK of the information");
    if (auto* note = dynamic_cast<VURN::NotificationDialog*>(&dialog); note && note->GetOkButton())
        return Tap(note->GetOkButton(), "OK of the notification");
    if (VURN::Button* close = dialog.GetMinimizeButton(); close && close->IsVisible())
        return Tap(close, "close button of the dialog");
    return Fail(std::string("no way to close the ") + dialog.GetQORClassName());
}

// ---- components -------------------------------------------------------------

CIwFVec2 BoardMoves::TouchPoint(QOR::Component& target, const char* gesture) const {
    // The result of the search is ignored on purpose of this signature: a target that nowhere
    // takes the gesture yields its middle. Callers that must know the difference ask again, as
    // Takes does.
    CIwFVec2 at;
    FindTouchPoint(target, gesture, at);
    return at;
}

// Finds where to touch a target in up to three stages: wait for it to stand still if moves is set,
// probe it once, then keep probing while frames run. It does not fail. When no point is found it
// returns the last middle and adds a note to the touched steps, so a move that then sends nothing
// shows the cause in its text. The argument what serves only that note.
CIwFVec2 BoardMoves::ReachablePoint(QOR::Component& target, const char* gesture, const char* what, bool moves) {
    // Something passing over the target (a card flying to a board, a sliding
    // dialog) takes its gestures for a moment: a person waits until it shows.
    // A target that leaves the screen meanwhile (a notice closing by itself)
    // is touched where it was, as before the wait.
    // A card still sliding (a row shifting at a turn's start) would move
    // between a double tap's taps, or from under a drag: a person picks it
    // up once it stands still. A tap is quick enough.
    constexpr int kWaitFrames = 180;
    // Stillness means this many unchanged readings in a row, not in total.
    constexpr int kStillFrames = 3;
    // Frames run inside this method, and the board may drop the component meanwhile; this pointer
    // holds on to it so that the reference stays usable.
    const Brask::Ptr<QOR::Component> held(&target);
    if (moves) {
        // The whole rectangle is compared, size included, so a card that is growing or shrinking
        // in place also counts as moving.
        Brask::RectT<int> last = target.GetRectInSurfacePixels(0, 0, 0, 0, false);
        int still = 0;
        game.RunUntil(
            [&] {
                const Brask::RectT<int> now = target.GetRectInSurfacePixels(0, 0, 0, 0, false);
                const bool same =
                    now.x == last.x && now.y == last.y && now.width == last.width && now.height == last.height;
                last = now;
                // Any change sets the count back to zero. Readings of same, same, moved, same,
                // same, same count 1, 2, 0, 1, 2, 3 and end the wait at the sixth. If the frames
                // run out first, the method goes on with the target as it then stands.
                return same ? ++still >= kStillFrames : (still = 0, false);
            },
            kWaitFrames);
    }
    CIwFVec2 at;
    // The usual case ends here, without any further frames.
    if (FindTouchPoint(target, gesture, at))
        return at;
    // Walks up to the outermost ancestor. A different result later means that the target has been
    // taken out of its tree or moved to another one.
    auto top = [&target] {
        const QOR::Component* c = &target;
        while (c->GetParent())
            c = c->GetParent();
        return c;
    };
    // Every ancestor is asked as well, because a component whose own flag is set still does not
    // show under a hidden parent.
    auto shown = [&target] {
        for (const QOR::Component* c = &target; c; c = c->GetParent())
            if (!c->IsVisible())
                return false;
        return true;
    };
    // Taken before the frames run, as the reference for noticing that the target has left the
    // tree.
    const QOR::Component* root = top();
    // RunUntil can end for several reasons: the target left its tree, was hidden, became
    // reachable, or the frames ran out. This flag records the one good outcome. When the target
    // has gone, the short circuit skips the probe, so the point keeps the middle found by the last
    // probe.
    bool found = false;
    game.RunUntil([&] { return top() != root || !shown() || (found = FindTouchPoint(target, gesture, at)); },
                  kWaitFrames);
    if (!found)
        touched.push_back(std::string("(nothing of the ") + what + " takes the touch)");
    return at;
}

// Writes the point in both cases: the first spot that takes the gesture on true, the middle of the
// target on false.
bool BoardMoves::FindTouchPoint(QOR::Component& target, const char* gesture, CIwFVec2& point) const {
    // Cards of a hand overlap: a person touches the part that shows. The
    // drawn rectangle is probed on a grid, from its middle outwards, for a
    // point whose gesture the engine gives to the target itself.
    const CIwFVec2 middle = OnScreen(target);
    const Brask::RectT<int> r = target.GetRectInSurfacePixels(0, 0, 0, 0, false);
    // Offsets are ninths of the size, and the outermost ring is 4, so probes stay inside the
    // rectangle. For a card 90 pixels wide, ring 1 lies 10 pixels from the middle and ring 4 lies
    // 40, which is 5 short of the edge.
    constexpr int kSteps = 8;
    for (int ring = 0; ring <= kSteps / 2; ++ring)
        for (int i = -ring; i <= ring; ++i)
            for (int j = -ring; j <= ring; ++j) {
                // Only the border of each ring is probed, since its inner points were tried in the
                // rings before. Rings 0 to 4 add 1, 8, 16, 24 and 32 points, so each of the 81
                // grid points is tried at most once.
                if (std::max(std::abs(i), std::abs(j)) != ring)
                    continue;
                const CIwFVec2 at(middle.x + r.width * i / float(kSteps + 1), middle.y + r.height * j / float(kSteps + 1));
                // ScreenToVirtual changes its arguments in place. The copies go to the engine,
                // while the untouched screen position is the one returned for the gesture.
                float x = at.x, y = at.y;
                game.Engine().ScreenToVirtual(x, y);
                // The accepter must be the target itself. A point where a neighbour lying over it,
                // or a child inside it, would take the gesture is passed over.
                if (dynamic_cast<QOR::Component*>(game.Engine().FindAndAssignGestureAccepter(x, y, gesture)) == &target) {
                    point = at;
                    return true;
                }
            }
    point = middle;
    return false;
}

// Only pictures that come after the target in the seat's tableau count as obstacles. A target that
// is not in the tableau, such as a token bank or a dialog's row, is dropped on in its middle, and
// so is a building with every probed point covered.
CIwFVec2 BoardMoves::DropPoint(QOR::Component& target) const {
    // Buildings on the board overlap and the later one in the tableau takes
    // a drop: a person lets go where the target shows, clear of those.
    const CIwFVec2 middle = OnScreen(target);
    VURN::PlayerArea* tableau = seat.GetPlayerArea();
    if (!tableau)
        return middle;
    std::vector<QOR::Component*> later;
    bool after = false;
    for (const Brask::Ptr<VURN::MapObject>& object : tableau->GetMapObjects()) {
        QOR::Component* picture = object ? object->GetImage() : nullptr;
        if (after && picture)
            later.push_back(picture);
        // The flag is raised after the list has been extended, so the target itself is not put
        // among its own obstacles. In the other order every point on the target would count as
        // covered and the middle would always be the answer.
        after = after || picture == &target;
    }
    if (!after)
        return middle;
    const Brask::RectT<int> r = target.GetRectInSurfacePixels(0, 0, 0, 0, false);
    constexpr int kSteps = 8;
    // The same grid from the middle outwards as in FindTouchPoint, so the drop lands as near the
    // middle as the overlap allows.
    for (int ring = 0; ring <= kSteps / 2; ++ring)
        for (int i = -ring; i <= ring; ++i)
            for (int j = -ring; j <= ring; ++j) {
                if (std::max(std::abs(i), std::abs(j)) != ring)
                    continue;
                const CIwFVec2 at(middle.x + r.width * i / float(kSteps + 1), middle.y + r.height * j / float(kSteps + 1));
                float x = at.x, y = at.y;
                game.Engine().ScreenToVirtual(x, y);
                // A point within the drawn rectangle need not lie on the component, so the target
                // is asked itself, in the virtual coordinates IsOn is given throughout.
                if (!target.IsOn(x, y))
                    continue;
                if (std::none_of(later.begin(), later.end(), [x, y](QOR::Component* c) { return c->IsOn(x, y); }))
                    return at;
            }
    return middle;
}

// True says that the tap was performed, not that the board reacted to it; callers for which that
// matters look at the board afterwards. A null target is a normal input: lookups that find nothing
// pass it on, and it becomes the failure text here.
bool BoardMoves::Tap(QOR::Component* target, const char* what) {
    if (!target)
        return Fail(std::string("no ") + what + " to tap");
    // Recorded before the point is sought, so that a note that nothing takes the touch follows the
    // step it belongs to.
    touched.push_back(what);
    Perform(delivery, {PointerAction::Kind::Tap, ReachablePoint(*target, Brask::TapGestureEvent_ClassName, what, false), {}});
    return true;
}

// Unlike Tap it waits for the target to stand still, because both taps have to land on the same
// component.
bool BoardMoves::DoubleTap(QOR::Component* target, const char* what) {
    if (!target)
        return Fail(std::string("no ") + what + " to double-tap");
    touched.push_back(what);
    Perform(delivery,
            {PointerAction::Kind::DoubleTap, ReachablePoint(*target, Brask::DoubleTapGestureEvent_ClassName, what, true), {}});
    return true;
}

// Fails if either end is missing, with one text for both. As with Tap, true only means that the
// drag was performed.
bool BoardMoves::Drag(QOR::Component* piece, QOR::Component* onto, const char* what) {
    if (!piece || !onto)
        return Fail(std::string("no ") + what + " to drag");
    touched.push_back(what);
    const Brask::Ptr<QOR::Component> keep(onto); // frames may run before the drag
    const CIwFVec2 from = ReachablePoint(*piece, Brask::DragGestureEvent_ClassName, what, true);
    // The drop point is worked out after the start point, because finding the start may have let
    // many frames pass in which the destination moved.
    Perform(delivery, {PointerAction::Kind::Drag, from, DropPoint(*onto)});
    return true;
}

// The name is both the key for the search below the root area and the label in the touched steps
// and failure text, so a missing button is reported by its name.
bool BoardMoves::TapNamed(const char* name) {
    VURN::GameScene* scene = game.Scene();
    return Tap(scene ? FindByName(*scene->GetRootArea(), name) : nullptr, name);
}

// An index outside the hand, or a missing hand manager, gives null, which the gesture helpers turn
// into a failure. With 5 cards, 0 to 4 are accepted and -1 and 5 are not.
QOR::Component* BoardMoves::HandCivil(int index) const {
    VURN::HandManager* hand = seat.GetHandManager();
    return hand && index >= 0 && index < hand->GetCivilCardsCount() ? hand->GetCivilCardOnIndex(index) : nullptr;
}

// Has the same range check as HandCivil, but counts the military cards, whose positions the
// military events carry.
QOR::Component* BoardMoves::HandMilitary(int index) const {
    VURN::HandManager* hand = seat.GetHandManager();
    return hand && index >= 0 && index < hand->GetMilitaryCardsCount() ? hand->GetMilitaryCardOnIndex(index)
                                                                        : nullptr;
}

// Returns the first card whose identifier equals the text, or null when that ability is not in the
// hand, for example because its leader is not in play.
QOR::Component* BoardMoves::AbilityCard(const char* identifier) const {
    // The ability of the leader in play stands in the military hand as a card of its own.
    VURN::HandManager* hand = seat.GetHandManager();
    for (int i = 0; hand && i < hand->GetMilitaryCardsCount(); ++i)
        if (VURN::MilitaryCard* card = hand->GetMilitaryCardOnIndex(i);
            card && card->GetMilitary() && card->GetMilitary()->GetIdentifier() == identifier)
            return card;
    return nullptr;
}

// Goes from the card ID to the card's definition, from there to the seat's map object, and on to
// its picture. A gap at any point of that chain gives null, including a card which exists but is
// not on this seat's board.
QOR::Component* BoardMoves::OnBoard(const char* cardId) const {
    VURN::PlayerArea* tableau = seat.GetPlayerArea();
    VURN::Civil* civil = BaseGameEvent::GetCivilByID(Brask::String(cardId));
    Brask::Ptr<VURN::MapObject> object = tableau && civil ? tableau->GetMapObjectByCivil(civil) : nullptr;
    return object ? object->GetImage() : nullptr;
}

// Serves as either end of a drag: workers are taken from this bank to build and brought back to it
// to destroy.
QOR::Component* BoardMoves::FreeWorkers() const {
    VURN::TokenBanks* banks = seat.GetTokenBanks();
    return banks ? banks->GetTokenBankFreeWorkers() : nullptr;
}

// ---- the first gesture --------------------------------------------------------

bool BoardMoves::Start(const BaseGameEvent& move) {
    // Makes the opening gesture that the move's type calls for. Simple moves may already be sent
    // by it; others open a menu or dialog that Continue takes further. Decisions such as bids,
    // answers and defences are carried through to their last button within the method called here.
    VURN::GameScene& scene = *game.Scene();
    // A move that plays an action card along starts on that card: its
    // detail's menu offers the actions it helps with.
    Brask::String actionCard;
    int actionIndex = -1;
    // This also serves the plain play of an action card, whose own ID is in the same field, which
    // is why the switch below has no case for it. A move of these types with an empty ID goes on
    // to the switch.
    if (ActionCardOf(move, actionCard, actionIndex) && !actionCard.isEmpty())
        return DoubleTap(HandCivil(actionIndex), "action card in the hand");

    switch (move.GetType()) {
    case Type::VURNETEventTakeCard:
    case Type::VURNETEventUskavelTake: {
        Brask::Ptr<VURN::CardRow> row = scene.GetCardRow();
        // Both event types carry the slot in the row, and the card is fetched by that slot. An
        // empty slot or a missing row ends as a failure in DoubleTap.
        const int slot = As<VURN::TakeCardEventBase>(move).rowSlot;
        return DoubleTap(row ? row->GetCardBySlotIndex(slot).get() : nullptr, "card in the row");
    }
    case Type::VURNETEventPlayTechnology:
    case Type::VURNETEventPlayTechnologyWennick:
    case Type::VURNETEventPlayLeader: {
        VURN::HandManager* hand = seat.GetHandManager();
        const bool leader = move.GetType() == Type::VURNETEventPlayLeader;
        const Brask::String& id = leader ? As<VURN::EventPlayLeader>(move).cardID
                                         : As<VURN::TechnologyEventBase>(move).cardID;
        // The card is looked up by ID, and the first copy found is used. A technology that is
        // developed with an action card has been dealt with above and does not reach this search.
        for (int i = 0; hand && i < hand->GetCivilCardsCount(); ++i)
            if (VURN::CivilCard* card = hand->GetCivilCardOnIndex(i);
                card && BaseGameEvent::CardID(card->GetCivil()) == id) {
                // A revolution, or a development by the leader's ability, is chosen in the
                // card's detail; a double tap develops the plain way.
                if (!leader && (move.GetType() == Type::VURNETEventPlayTechnologyWennick ||
                                As<VURN::TechnologyEventBase>(move).revolution))
                    return Tap(card, "card in the hand");
                return DoubleTap(card, "card in the hand");
            }
        // Lists the IDs in the hand for the failure text, which shows whether the move and the
        // board disagree about the hand.
        std::string held;
        for (int i = 0; hand && i < hand->GetCivilCardsCount(); ++i)
            held += std::string(" ") + BaseGameEvent::CardID(hand->GetCivilCardOnIndex(i)->GetCivil()).c_str();
        return Fail("the card " + std::string(id.c_str()) + " is not in the hand:" + held);
    }
    // Only the button is tapped; when a choice opens, Continue finds the row for this move through
    // ButtonMakes.
    case Type::VURNETEventIncreasePopulation: return TapNamed("raise_pop");
    // With a liner wonder the population button opens the choice of the
    // liner's way or the plain one.
    case Type::VURNETEventLiner: return TapNamed("raise_pop");
    case Type::VURNETEventBuildStuff:
        return Drag(FreeWorkers(), OnBoard(As<VURN::BuildEventBase>(move).cardID.c_str()), "worker onto the building");
    case Type::VURNETEventUpgradeStuff: {
        const auto& e = As<VURN::UpgradeEventBase>(move);
        // The drag goes from the card being upgraded to the card it becomes, both looked up on the
        // seat's own board.
        return Drag(OnBoard(e.cardID.c_str()), OnBoard(e.targetCardID.c_str()), "worker onto the upgrade");
    }
    case Type::VURNETEventDestroyStuff:
        // The reverse of the drag that builds: it begins on the building and ends on the bank of
        // free workers.
        return Drag(OnBoard(As<VURN::CivilCardEventBase>(move).cardID.c_str()), FreeWorkers(),
                    "worker off the building");
    case Type::VURNETEventMolvedari: {
        const auto& e = As<VURN::CardWithTradeRoutesEventBase>(move);
        // A yellow token dropped on the unit builds it with the leader's
        // ability. The trade routes are offered only by the menu of the
        // unit's card: the unit on the board opens the zoom on the units,
        // where its card opens the detail with that menu.
        if (!e.usingTradeRoutes) {
            VURN::TokenBanks* banks = seat.GetTokenBanks();
            return Drag(banks ? banks->GetTokenBankYellow() : nullptr, OnBoard(e.cardID.c_str()),
                        "yellow token onto the unit");
        }
        // Nothing is sent by this tap. Continue then taps the unit's card in the zoom, picks the
        // ability's row in the detail, and answers the trade-routes row if it is asked.
        return Tap(OnBoard(e.cardID.c_str()), "unit on the board");
    }
    case Type::VURNETEventBuildWonder: {
        VURN::TokenBanks* banks = seat.GetTokenBanks();
        VURN::PlayerArea* tableau = seat.GetPlayerArea();
        // May be null when no wonder is under construction; the null goes on into Tap or Drag,
        // which report it.
        Brask::Ptr<VURN::MapObject> wonder = tableau ? tableau->GetUnfinishedWonderMapObject() : nullptr;
        // With every blue token in use the bank has none to drag: the
        // wonder's card, tapped on the board, offers its stages in its menu.
        if (banks && banks->GetTokenBankBlue() && banks->GetTokenBankBlue()->GetTokenCount() == 0)
            return Tap(wonder ? wonder->GetImage() : nullptr, "wonder under construction");
        // The drag does not say how many stages are meant. If a menu offers the stages,
        // ButtonMakes picks the row whose value equals the number in the move.
        return Drag(banks ? banks->GetTokenBankBlue() : nullptr, wonder ? wonder->GetImage() : nullptr,
                    "blue token onto the wonder");
    }
    // A territory settled by the leader's ability: the card's double tap
    // asks whether to settle it so or play it as an event.
    case Type::VURNETEventPlayTactic:
    case Type::VURNETEventPlayEvent:
    case Type::VURNETEventColonizeWithFarnwick:
        return DoubleTap(HandMilitary(As<VURN::MilitaryCardEventBase>(move).handIndex), "military card in the hand");
    case Type::VURNETEventPlayAggressionOrWar:
    case Type::VURNETEventPlayAggressionWithSacrifice:
        return DoubleTap(HandMilitary(As<VURN::EventPlayAggressionOrWar>(move).handIndex), "military card in the hand");
    case Type::VURNETEventOfferPact:
        return DoubleTap(HandMilitary(As<VURN::EventOfferPact>(move).handIndex), "pact in the hand");
    case Type::VURNETEventCancelPact: {
        // The pact in force stands on the seat's board; its tap opens the
        // zoom on it, whose card opens the detail with the cancel row.
        VURN::PlayerArea* tableau = seat.GetPlayerArea();
        // The pact is found by its card alone. The other player and the side that played it are
        // compared later, when ButtonMakes examines the cancel row.
        const Brask::String& pact = As<VURN::EventCancelPact>(move).militaryCardID;
        for (const Brask::Ptr<VURN::MapObject>& place :
             tableau ? tableau->GetPactsMapObjects() : std::vector<Brask::Ptr<VURN::MapObject>>())
            if (place && place->GetMilitary() && place->GetMilitary()->GetIdentifier() == pact)
                return Tap(place->GetImage(), "pact on the board");
        return Fail("no pact " + std::string(pact.c_str()) + " on the board");
    }
    // The three ability cards are found by fixed identifiers rather than by a hand position, as
    // these moves carry no position that is read here.
    case Type::VURNETEventConquerWithDemarion: return DoubleTap(AbilityCard("DEMARIONS_CONQUEST"), "leader's ability card");
    case Type::VURNETEventNolvennesExpansion: return DoubleTap(AbilityCard("NOLVENNES_EXPANSION"), "leader's ability card");
    case Type::VURNETEventVitramondOlympic: return DoubleTap(AbilityCard("VITRAMOND_OLYMPIC"), "leader's ability card");
    case Type::VURNETEventChangeTacticNew: return AdoptTactic(As<VURN::EventChangeTacticNew>(move));
    case Type::VURNETEventSendAnswer: return Answer(As<VURN::EventSendAnswer>(move).answer);
    case Type::VURNETEventAggresionDefense:
    case Type::VURNETEventAggresionDefenseWithSacrifice: return Defend(As<VURN::EventAggresionDefense>(move));
    case Type::VURNETEventDiscardMilitaryCards: {
        // Each card to discard is tapped and marked from its detail's menu;
        // then the confirm button, shown once enough are marked.
        for (int index : As<VURN::EventDiscardMilitaryCards>(move).discardIndexes)
            if (!MarkToDiscard(index))
                return false;
        // The detail of the last marked card is still open at this point, so it is closed before
        // the button is tapped. If closing fails, its own failure text stays in place.
        return CloseCardDetail() && TapNamed("confirm");
    }
    case Type::VURNETEventRespondPact: {
        // The partner's window on the offer: "deal" or "no_thanks".
        for (const Brask::Ptr<VURN::Dialog>& dialog : scene.GetShownDialogs())
            if (auto* window = dynamic_cast<VURN::PactNegotiationArea*>(dialog.get()))
                return Tap(As<VURN::EventRespondPact>(move).accept ? window->GetDealButton() : window->GetRefuseButton(),
                           "answer to the pact offer");
        return Fail("no window on the pact offer");
    }
    case Type::VURNETEventColonisationBid: return Bid(As<VURN::EventColonisationBid>(move));
    case Type::VURNETEventSacrificeUnits: return Sacrifice(As<VURN::EventSacrificeUnits>(move));
    case Type::VURNETEventEndTurn: return TapNamed("end_turn");
    case Type::VURNETEventPassPolitic: return TapNamed("pass_politic");
    // The number of the type is the only thing known about such a move here, so it goes into the
    // text.
    default: return Fail("no gestures for event type " + std::to_string(move.GetType()));
    }
}

// TouchPoint returns the middle even when nothing there takes the gesture, so the point is put to
// the engine once more. A target that is covered everywhere therefore gives false.
bool BoardMoves::Takes(QOR::Component& target, const char* gesture) const {
    float x = 0, y = 0;
    const CIwFVec2 at = TouchPoint(target, gesture);
    x = at.x;
    y = at.y;
    game.Engine().ScreenToVirtual(x, y);
    return dynamic_cast<QOR::Component*>(game.Engine().FindAndAssignGestureAccepter(x, y, gesture)) == &target;
}

// Leaves the zoom open on the army and returns true at once if it already is. AdoptTactic depends
// on this, because the tactic token is dragged out of that zoom.
bool BoardMoves::OpenArmyZoom() {
    VURN::GameScene& scene = *game.Scene();
    VURN::ZoomArea* zoom = scene.GetZoomArea();
    if (zoom && zoom->IsShown() && zoom->GetViewType() == VURN::ZoomArea::VTArmy)
        return true;
    // A unit on the board opens the army's zoom; units lying under the
    // token banks are passed over for one that shows. With none showing, a
    // building opens the zoom on the buildings, and sideways swipes turn it
    // to the army.
    VURN::PlayerArea* tableau = seat.GetPlayerArea();
    // Two passes over the same objects: the first accepts units, the second buildable cards. The
    // test for an empty opener keeps the first hit, so a building is used only if no unit takes a
    // tap. With neither, Tap gets null and reports it.
    QOR::Component* opener = nullptr;
    for (bool units : {true, false})
        for (const Brask::Ptr<VURN::MapObject>& object :
             tableau ? tableau->GetMapObjects() : std::vector<Brask::Ptr<VURN::MapObject>>())
            if (auto* card = object ? dynamic_cast<VURN::CivilCard*>(object->GetStoredCard()) : nullptr;
                !opener && card && card->GetCivil() && object->GetImage() &&
                (units ? card->GetCivil()->IsUnit() : card->GetCivil()->IsBuildable()) &&
                Takes(*object->GetImage(), Brask::TapGestureEvent_ClassName))
                opener = object->GetImage();
    if (!Tap(opener, "unit or building on the board"))
        return false;
    LetTheBoardSettle();
    constexpr int kMaxTurns = 6;
    // The view is read again after every swipe, so the turning stops as soon as the army shows, or
    // when the zoom has closed. After six swipes without the army the check below reports the
    // failure.
    for (int turn = 0; turn < kMaxTurns && zoom && zoom->IsShown() && zoom->GetViewType() != VURN::ZoomArea::VTArmy;
         ++turn) {
        const Brask::RectT<int> r = zoom->GetRectInSurfacePixels(0, 0, 0, 0, false);
        const CIwFVec2 middle = OnScreen(*zoom);
        touched.push_back("zoom swiped");
        // The swipe goes leftwards over a third of the zoom's width, centred on its middle: on a
        // zoom 600 pixels wide, from 100 right of the middle to 100 left of it.
        Perform(delivery, {PointerAction::Kind::Swipe, CIwFVec2(middle.x + r.width / 6.0f, middle.y),
                           CIwFVec2(middle.x - r.width / 6.0f, middle.y)});
        LetTheBoardSettle();
    }
    return (zoom && zoom->IsShown() && zoom->GetViewType() == VURN::ZoomArea::VTArmy) ||
           Fail("no army zoom opened from the board");
}

// The order matters: the token can be taken hold of only after the army zoom is open, so that
// comes first and its failure ends the move.
bool BoardMoves::AdoptTactic(const VURN::EventChangeTacticNew& move) {
    if (!OpenArmyZoom())
        return false;
    // The seat's tactic token dragged from the zoom onto the common tactic.
    VURN::GameSession* session = game.Session();
    // Both the card ID and the improved flag must agree, since a tactic can lie there in either
    // form. If none does, Drag receives null and fails.
    QOR::Component* common = nullptr;
    for (const Brask::Ptr<VURN::MilitaryCard>& card : session ? session->GetCommonTactics() : std::vector<Brask::Ptr<VURN::MilitaryCard>>())
        if (!common && card && card->GetMilitary() && BaseGameEvent::CardID(card->GetMilitary()) == move.militaryCardID &&
            card->IsImproved() == move.improved)
            common = card.get();
    Brask::Ptr<VURN::TacticToken> token = seat.GetTacticToken();
    return Drag(token.get(), common, "tactic token onto the common tactic");
}

// A detail that is not open counts as success, so callers can use this before any step that needs
// a clear view of the hand.
bool BoardMoves::CloseCardDetail() {
    VURN::CardDetailArea* detail = game.Scene()->GetCardDetailArea();
    if (!detail || !detail->IsShown())
        return true;
    if (!Tap(detail, "card detail"))
        return false;
    return !detail->IsShown() || Fail("the card detail stays open");
}

// Marks one card and leaves its detail open; the next call closes it, and after the last card the
// caller does. The indexes stay valid between calls because marking does not by itself discard
// anything.
bool BoardMoves::MarkToDiscard(int index) {
    // The index lookup can give null, which the cast keeps. Tap refuses it two lines on, so the
    // card is known to exist wherever it is used later.
    auto* card = static_cast<VURN::MilitaryCard*>(HandMilitary(index));
    // The detail of the card marked before stays open over the hand: it is
    // closed with a tap on it first.
    if (!CloseCardDetail() || !Tap(card, "military card to discard"))
        return false;
    VURN::CardDetailArea* detail = game.Scene()->GetCardDetailArea();
    // Fetched only after the tap, which is what brings the detail up for this card.
    VURN::ActionMenu* menu = detail && detail->IsShown() ? detail->GetActionMenu() : nullptr;
    if (!IsShownMenu(menu))
        return Fail("no menu on hand card " + std::to_string(index) + " to discard");
    for (const Brask::Ptr<VURN::ActionButton>& button : menu->GetButtons())
        if (button && button->id == Id::kMark && !button->IsDisabled()) {
            if (!Tap(button.get(), "mark row"))
                return false;
            // The tap alone proves nothing, so the card is asked for its mark. Without this check
            // an unmarked card would show up only later, as a confirm button that is missing.
            return card->IsMarkedToDiscard() || Fail("hand card " + std::to_string(index) + " is not marked");
        }
    return Fail("no mark row on the card to discard");
}

// ---- answers to the decisions of an unresolved action ------------------------------

void BoardMoves::LetTheBoardSettle() {
    // Cards fly into the row and hands, dialogs slide and fade in; a person
    // touches them once they stand still.
    constexpr int kSettleFrames = 60;
    // The condition is never true, so the wait runs for the full number of frames whether or not
    // anything is moving.
    game.RunUntil([] { return false; }, kSettleFrames);
}

// The upper bounds are exclusive: a list at y 100 with height 200 takes rows whose middle lies
// from 100 up to, but not including, 300. A row that is partly cut off still counts as shown if
// its middle is inside.
bool BoardMoves::Shows(QOR::Component& list, QOR::Component& row) const {
    // The row's middle lies inside the list's drawn rectangle.
    const Brask::RectT<int> r = list.GetRectInSurfacePixels(0, 0, 0, 0, false);
    const CIwFVec2 at = OnScreen(row);
    return at.x >= r.x && at.x < r.x + r.width && at.y >= r.y && at.y < r.y + r.height;
}

void BoardMoves::ScrollIntoView(QOR::UIScrollList* list, QOR::Component& row) {
    // A row below the list's visible part is scrolled up into it.
    constexpr int kMaxScrolls = 6;
    // The row's place is measured again before every drag, so scrolling stops once it shows. A
    // null list or a row already in view means no gesture at all. Nothing is reported if the row
    // is still outside after the last drag; the tap that follows then brings that to light.
    for (int scroll = 0; list && scroll < kMaxScrolls && !Shows(*list, row); ++scroll) {
        const Brask::RectT<int> r = list->GetRectInSurfacePixels(0, 0, 0, 0, false);
        const CIwFVec2 middle = OnScreen(*list);
        touched.push_back("list scrolled");
        // Each drag runs from a quarter of the height below the middle to a quarter above it, so
        // on a list 400 pixels high it covers 200.
        Perform(delivery, {PointerAction::Kind::Drag, CIwFVec2(middle.x, middle.y + r.height / 4.0f),
                           CIwFVec2(middle.x, middle.y - r.height / 4.0f)});
    }
}

// Handles three forms of the same event: a building to lose on the board, the planning choice with
// offered cards, and an ordinary list of rows. The answer is an index from zero in each of them,
// and an index that does not exist ends as a failure.
bool BoardMoves::Answer(int answer) {
    LetTheBoardSettle();
    VURN::GameSession* session = game.Session();
    auto* state = session ? dynamic_cast<VURN::GameSession::PoliticsAndActions*>(session->GetCurrentState().get())
                          : nullptr;
    // A building to lose is tapped on the board.
    if (state && state->IsDestroyBuildingStep()) {
        // The buttons are in the order of the answers. An index out of range becomes null and is
        // reported by Tap.
        const auto& closers = state->GetDestroyBuildingButtons();
        return Tap(answer >= 0 && answer < (int)closers.size() ? closers[(size_t)answer].get() : nullptr,
                   "destroy-building button");
    }
    auto* dialog = dynamic_cast<VURN::EventChoiceDialog*>(game.Scene()->GetDialogForCurrentUnresolvedAction().get());
    if (!dialog)
        return Fail("no event-choice dialog");
    // The presence of this hand is what marks the planning choice; other event choices return null
    // here and go on to the rows.
    if (QOR::PlayerHand* offered = dialog->GetPlanningHand()) {
        // The planning choice: the card offered for the answer is tapped;
        // the answer after the offered cards is the pass button.
        const std::vector<VURN::EventChoice> choices = seat.GetPlayerImage()->GetEventChoices();
        VURN::Military* wanted =
            answer >= 0 && answer < (int)choices.size() ? choices[(size_t)answer].GetTargetMilitary() : nullptr;
        // The offered cards stand in the order of the answers; copies of
        // one card are told apart by that order.
        int copiesBefore = 0;
        for (int i = 0; wanted && i < answer; ++i)
            copiesBefore += choices[(size_t)i].GetTargetMilitary() == wanted ? 1 : 0;
        // The countdown stands last in the condition, so it runs only for cards that equal the
        // wanted one. Moved further forward it would also count other cards, and the wrong copy
        // would be taken.
        for (const Brask::Ptr<QOR::Card>& card : offered->GetCards())
            if (auto* shown = dynamic_cast<VURN::MilitaryCard*>(card.get());
                wanted && shown && shown->GetMilitary() == wanted && copiesBefore-- == 0) {
                if (!Tap(card.get(), "offered card"))
                    return false;
                // The dialog itself is asked, because a tap that lands on nothing looks the same
                // to the gesture helper as one that was accepted.
                return dialog->IsAnswered() || Fail("the offered card " + std::to_string(answer) + " took no tap");
            }
        // Reached when no offered card fits. Only the pass answer may go on; any other index fails
        // here, so that a card missing from the offer is not turned into a pass.
        if (answer != kPlanningPassAnswer)
            return Fail("no offered card for the answer " + std::to_string(answer));
        if (!Tap(dialog->GetPassButton(), "pass button of the planning choice"))
            return false;
        return dialog->IsAnswered() || Fail("the pass button of the planning choice took no tap");
    }
    const auto& rows = dialog->GetChoiceButtons();
    if (answer < 0)
        return Fail("no choice row for the answer " + std::to_string(answer));
    // An index past the last row gives null as well, so the test below covers both a short list
    // and an empty entry.
    QOR::Component* row = answer < (int)rows.size() ? rows[(size_t)answer].get() : nullptr;
    if (!row)
        return Fail("no choice row " + std::to_string(answer));
    // Has to come before the tap: a row outside the visible part of the list cannot be touched
    // there.
    ScrollIntoView(dialog->GetChoiceList(), *row);
    if (!Tap(row, "choice row"))
        return false;
    return dialog->IsAnswered() ||
           Fail("choice row " + std::to_string(answer) + " of " + std::to_string(rows.size()) + " took no tap" +
                (dialog->IsSelectedChoiceValid(answer) ? "" : " (not a valid choice on the board)"));
}

// Carries out the whole defence in one call. The cards are placed first and the button is tapped
// last, because the button ends the dialog with whatever has been chosen by then.
bool BoardMoves::Defend(const VURN::EventAggresionDefense& move) {
    LetTheBoardSettle();
    // The castle's owner answers in the castle's dialog: the unit given up,
    // the defence cards, then defend (confirm) or concede (cancel).
    if (auto* castle = dynamic_cast<VURN::HimejiCastleSacrificeDialog*>(
            game.Scene()->GetDialogForCurrentUnresolvedAction().get());
        castle && !castle->IsAttackerSide()) {
        // The type is tested before the cast, since only this form has a sacrificed card. An empty
        // ID means that no unit is given up.
        if (move.GetType() == Type::VURNETEventAggresionDefenseWithSacrifice) {
            const Brask::String& unit = As<VURN::EventAggresionDefenseWithSacrifice>(move).sacrificedCardID;
            if (!unit.isEmpty() && !GiveUpUnit(*castle, unit.c_str()))
                return false;
        }
        // Any card that cannot be placed stops the defence before a button is touched, so no
        // partial defence is sent.
        for (int index : move.defenceCardIndexes)
            if (!ChooseCard(*castle, index, "defence card"))
                return false;
        return move.defend ? Tap(castle->GetConfirmButton(), "confirm button of the castle")
                           : Tap(castle->GetCancelButton(), "concede button of the castle");
    }
    auto* dialog =
        dynamic_cast<VURN::PlayDefenseCardsDialog*>(game.Scene()->GetDialogForCurrentUnresolvedAction().get());
    if (!dialog)
        return Fail("no defence dialog");
    // Each defence card is dragged up from the own row onto the chosen row.
    for (int index : move.defenceCardIndexes)
        if (!ChooseCard(*dialog, index, "defence card"))
            return false;
    // Conceding takes the same path, normally with an empty list of cards, and differs only in the
    // button.
    return Tap(move.defend ? dialog->GetDefendButton() : dialog->GetConcedeButton(), "defence dialog's button");
}

// The index counts places in the seat's military hand, not in the dialog's row. The dialog is
// therefore asked for the hand index of each card it shows until one equals it. If none does, the
// drag fails with the given label.
bool BoardMoves::ChooseCard(VURN::DialogWithMilitaryHand& dialog, int index, const char* what) {
    QOR::Component* card = nullptr;
    if (QOR::PlayerHand* own = dialog.GetMyHand())
        for (const Brask::Ptr<QOR::Card>& each : own->GetCards())
            if (each && each->Is(VURN::MilitaryCard::ClassName()) &&
                dialog.GetHandIndex(static_cast<VURN::MilitaryCard*>(each.get())) == index)
                card = each.get();
    return Drag(card, dialog.GetChosenHand(), what);
}

// Moves exactly one unit, and names it by card rather than by figure. To give up two of the same
// kind it is called twice, and the expected count goes from 0 to 1 and then from 1 to 2.
bool BoardMoves::GiveUpUnit(VURN::BaseUnitSacrificingDialog& dialog, const std::string& unitId) {
    VURN::Civil* unit = BaseGameEvent::GetCivilByID(Brask::String(unitId.c_str()));
    VURN::PlayerMilitaryVis* kept = dialog.GetRemainingDisplay();
    VURN::PlayerMilitaryVis* given = dialog.GetSacrificedDisplay();
    // Counts the units of this kind already given up. A kind that has no slot on that side yet
    // counts as 0.
    const int before = given && unit && given->GetSlotByCivil(unit) ? given->GetSlotByCivil(unit)->GetUnitsCount() : 0;
    QOR::Component* slot = kept && unit ? kept->GetSlotByCivil(unit) : nullptr;
    if (!slot)
        return Fail("no kept unit " + unitId + " to give up");
    if (!Drag(slot, given, "unit to give up"))
        return false;
    // Looked up anew, because the slot for this kind may have come into being only with the drag.
    VURN::UnitSlot* now = given && unit ? given->GetSlotByCivil(unit) : nullptr;
    return (now && now->GetUnitsCount() == before + 1) || Fail("the unit " + unitId + " did not reach the sacrifice");
}

// Follows the order of the dialog: units first, then the leader's strength, then the bonus cards,
// and the confirm button once all of them are in place. A failure at any step returns before the
// confirm.
bool BoardMoves::Sacrifice(const VURN::EventSacrificeUnits& move) {
    LetTheBoardSettle();
    VURN::ColonisationSacrificeUnitsDialog* dialog = nullptr;
    for (const Brask::Ptr<VURN::Dialog>& shown : game.Scene()->GetShownDialogs())
        if (auto* sacrifice = dynamic_cast<VURN::ColonisationSacrificeUnitsDialog*>(shown.get()))
            dialog = sacrifice;
    if (!dialog)
        return Fail("no colonisation sacrifice dialog");
    // The leader stands in the list once per point of strength it buys:
    // that many points are chosen with its buttons.
    VURN::PlayerArea* tableau = seat.GetPlayerArea();
    // Without a leader the ID stays empty, and the loop below then treats every entry as a unit.
    Brask::Ptr<VURN::CivilCard> leader = tableau ? tableau->GetLeader() : nullptr;
    const Brask::String leaderId =
        leader && leader->GetCivil() ? leader->GetCivil()->GetIdentifier() : Brask::String();
    // Entries naming the leader are counted and not dragged. For a unit followed by the leader
    // twice, one unit is dragged and the button for 2 is tapped once.
    int leaderUses = 0;
    for (const Brask::String& id : move.sacrificedCardIDs) {
        if (!leaderId.isEmpty() && id == leaderId) {
            ++leaderUses;
            continue;
        }
        if (!GiveUpUnit(*dialog, id.c_str()))
            return false;
    }
    if (leaderUses > 0 && !Tap(dialog->GetKordaneButton(leaderUses), "leader's strength button"))
        return false;
    // The bonus cards, by their places in the military hand.
    std::vector<bool> taken((size_t)std::max(0, seat.GetHandManager()->GetMilitaryCardsCount()), false);
    // The event names cards by ID, while the dialog needs hand positions. Each ID takes the first
    // free position holding it: the same ID listed twice, with copies at positions 1 and 4, gives
    // 1 and then 4.
    for (const Brask::String& id : move.bonusCardIDs) {
        int index = -1;
        for (int i = 0; i < (int)taken.size() && index < 0; ++i)
            if (VURN::MilitaryCard* card = seat.GetHandManager()->GetMilitaryCardOnIndex(i);
                !taken[(size_t)i] && card && card->GetMilitary() && card->GetMilitary()->GetIdentifier() == id)
                index = i;
        if (index < 0)
            return Fail("no bonus card " + std::string(id.c_str()) + " in the hand");
        // Without this mark a second copy would be looked for at the first one's place, which has
        // already been moved to the chosen row.
        taken[(size_t)index] = true;
        if (!ChooseCard(*dialog, index, "bonus card"))
            return false;
    }
    return Tap(dialog->GetConfirmButton(), "confirm button of the sacrifice");
}

// An empty unit ID is a valid choice: the dialog is then confirmed with nothing given up.
bool BoardMoves::SacrificeToCastle(VURN::HimejiCastleSacrificeDialog& dialog, const std::string& unitId) {
    if (!unitId.empty() && !GiveUpUnit(dialog, unitId))
        return false;
    return Tap(dialog.GetConfirmButton(), "confirm button of the castle");
}

// Passing needs no bid to be set, so it is settled before the arrows are used.
bool BoardMoves::Bid(const VURN::EventColonisationBid& move) {
    LetTheBoardSettle();
    VURN::ColonisationDialog* dialog = nullptr;
    for (const Brask::Ptr<VURN::Dialog>& shown : game.Scene()->GetShownDialogs())
        if (auto* auction = dynamic_cast<VURN::ColonisationDialog*>(shown.get()))
            dialog = auction;
    if (!dialog)
        return Fail("no colonisation dialog");
    if (move.pass)
        return Tap(dialog->GetPassButton().get(), "pass button of the auction");
    // The arrows step the bid shown in the circle to the one to make.
    constexpr int kMaxSteps = 40;
    // The shown bid is read again for every tap, which also decides the direction. From 3 to 5 the
    // up arrow is tapped twice and the loop ends. The step limit keeps a bid that the arrows
    // cannot reach from looping for ever.
    for (int step = 0; step < kMaxSteps && dialog->GetSelectedBid() != move.bid; ++step)
        if (!Tap(dialog->GetSelectedBid() < move.bid ? dialog->GetUpButton() : dialog->GetDownButton(), "bid arrow"))
            return false;
    // Checked once more before confirming, since the loop may also have ended by its limit, and a
    // confirm would then send another bid.
    if (dialog->GetSelectedBid() != move.bid)
        return Fail("the arrows do not reach the bid " + std::to_string(move.bid));
    return Tap(dialog->GetConfirmButton().get(), "confirm button of the auction");
}

// ---- what the first gesture opened ----------------------------------------------

bool BoardMoves::Continue(const BaseGameEvent& move) {
    // Takes one step on from whatever is on the screen and keeps no state between calls. The order
    // of the tests is a priority: a menu is answered before a zoom, a zoom for the unit's ability
    // before the end-turn question, and the castle's sacrifice before the dialog that chose the
    // target.
    VURN::GameScene& scene = *game.Scene();
    // The rows of the decision menu, else of the card detail's menu.
    VURN::ActionMenu* menu = IsShownMenu(scene.GetDecisionMenu()) ? scene.GetDecisionMenu() : nullptr;
    VURN::CardDetailArea* detail = scene.GetCardDetailArea();
    if (!menu && detail && detail->IsShown() && IsShownMenu(detail->GetActionMenu()))
        menu = detail->GetActionMenu();
    if (menu) {
        // The first enabled row that matches is tapped, after being scrolled into view if needed.
        // One shown menu settles the step: if no row matches, the call fails without looking at
        // any zoom or dialog.
        for (const Brask::Ptr<VURN::ActionButton>& button : menu->GetButtons())
            if (button && ButtonMakes(*button, move, seat)) {
                ScrollIntoView(menu->GetList(), *button);
                return Tap(button.get(), "menu row");
            }
        // Collects every row with its values and disabled state, so the failure text shows what
        // the board offered beside what the move wanted.
        std::string rows;
        for (const Brask::Ptr<VURN::ActionButton>& button : menu->GetButtons())
            if (button)
                rows += std::string(" ") + button->id.c_str() + "(value " + std::to_string(button->value) + ", action " +
                        BaseGameEvent::CardID(button->GetAction(&seat)).c_str() + " at " +
                        std::to_string(button->actionHandIndex) + (button->IsDisabled() ? ", disabled)" : ")");
        Brask::String card;
        int index = -1;
        // The result is not needed: for a move without an action card the text simply shows an
        // empty name at -1.
        ActionCardOf(move, card, index);
        return Fail("no row of the shown menu makes the move (action " + std::string(card.c_str()) + " at " +
                    std::to_string(index) + "); rows:" + rows);
    }
    if (VURN::ZoomArea* zoom = scene.GetZoomArea();
        zoom && zoom->IsVisible() && zoom->GetParent() && move.GetType() == Type::VURNETEventMolvedari) {
        const Brask::String& unit = As<VURN::CardWithTradeRoutesEventBase>(move).cardID;
        for (const Brask::Ptr<VURN::MyCard>& card : zoom->GetCards())
            if (auto* civil = dynamic_cast<VURN::CivilCard*>(card.get());
                civil && civil->GetCivil() && civil->GetCivil()->GetIdentifier() == unit) {
                // The zoom may still be opening after the tap on the board, so it gets time to
                // come to rest before its card is touched.
                LetTheBoardSettle();
                return Tap(civil, "unit's card in the zoom");
            }
        std::string shown;
        for (const Brask::Ptr<VURN::MyCard>& card : zoom->GetCards())
            if (auto* civil = dynamic_cast<VURN::CivilCard*>(card.get()); civil && civil->GetCivil())
                shown += std::string(" ") + civil->GetCivil()->GetIdentifier().c_str();
        return Fail("the zoom (view " + std::to_string(zoom->GetViewType()) + ") shows no card of the unit " +
                    std::string(unit.c_str()) + ":" + shown);
    }
    // Answered for whatever move is being made, as the question blocks the board until it is dealt
    // with.
    if (VURN::ConfirmEndTurnDialog* confirm = scene.GetConfirmEndTurnDialog(); confirm && confirm->IsShown())
        return TapNamed("warning-end-turn");
    // Ending the actions an agreement gave while some are left asks first.
    for (const Brask::Ptr<VURN::Dialog>& dialog : scene.GetShownDialogs())
        if (auto* question = dynamic_cast<VURN::GameConfirmDialog*>(dialog.get());
            question && question->IsShown() && move.GetType() == Type::VURNETEventEndTurn) {
            LetTheBoardSettle();
            return Tap(question->confirmButton.get(), "confirm button of the question");
        }
    if (VURN::ZoomArea* zoom = scene.GetZoomArea();
        zoom && zoom->IsVisible() && zoom->GetParent() && move.GetType() == Type::VURNETEventCancelPact) {
        // Same path as for the unit above, but by the pact's military card. The tap opens its
        // detail, and the next call finds the cancel row there.
        const Brask::String& pact = As<VURN::EventCancelPact>(move).militaryCardID;
        for (const Brask::Ptr<VURN::MyCard>& card : zoom->GetCards())
            if (auto* shown = dynamic_cast<VURN::MilitaryCard*>(card.get());
                shown && shown->GetMilitary() && shown->GetMilitary()->GetIdentifier() == pact) {
                LetTheBoardSettle();
                return Tap(shown, "pact's card in the zoom");
            }
        return Fail("the zoom (view " + std::to_string(zoom->GetViewType()) + ") shows no card of the pact " +
                    std::string(pact.c_str()));
    }
    // The castle's sacrifice follows the target's choice, over its dialog.
    for (const Brask::Ptr<VURN::Dialog>& dialog : scene.GetShownDialogs())
        if (auto* castle = dynamic_cast<VURN::HimejiCastleSacrificeDialog*>(dialog.get());
            castle && castle->IsAttackerSide() && move.GetType() == Type::VURNETEventPlayAggressionWithSacrifice) {
            // The target dialog may still be among the shown ones beneath. This loop therefore
            // runs over all dialogs before the next one starts; otherwise the confirm button
            // underneath would be tapped again.
            LetTheBoardSettle();
            return SacrificeToCastle(*castle,
                                     As<VURN::EventPlayAggressionWithSacrifice>(move).sacrificedCardID.c_str());
        }
    for (const Brask::Ptr<VURN::Dialog>& dialog : scene.GetShownDialogs()) {
        if (auto* choose = dynamic_cast<VURN::ChooseOpponentDialog*>(dialog.get())) {
            VURN::Player* target =
                BaseGameEvent::GetPlayerByID(As<VURN::EventPlayAggressionOrWar>(move).targetPlayerID);
            // Choosing and confirming are separate calls: the first taps the slot, the next finds
            // the target selected and taps the button.
            if (choose->GetSelectedTarget() != target)
                return Tap(target ? choose->GetSlot(target) : nullptr, "target's slot");
            return Tap(choose->GetOkButton(), "target dialog's confirm button");
        }
        if (auto* pact = dynamic_cast<VURN::ChoosePactPartnerDialog*>(dialog.get())) {
            const auto& offer = As<VURN::EventOfferPact>(move);
            VURN::Player* partner = BaseGameEvent::GetPlayerByID(offer.targetPlayerID);
            // Settles one difference per call: the partner, then the side, then the confirm. With
            // the menu row before them that makes four follow-ups, just what Make allows. A
            // partner or side that is already right costs no step.
            if (pact->GetPartner() != partner)
                return Tap(partner ? pact->GetPartnerRow(partner) : nullptr, "partner's row");
            // The switch of a pact with two sides puts the offerer on the side the move names.
            if (VURN::PactSwitch* sides = pact->GetPactSwitch();
                sides && sides->IsVisible() && (sides->GetSideAPlayer() == &seat) != offer.offererIsSideA)
                return Tap(sides, "pact's side switch");
            return Tap(pact->GetConfirmButton(), "pact dialog's confirm button");
        }
    }
    // Reached when the screen shows nothing that fits the move, for example because the first
    // gesture had no effect; the text tells what was open.
    return Fail(std::string("nothing shown goes on with the move (card detail ") +
                (detail && detail->IsShown() ? "open" : "closed") + ", " + std::to_string(scene.GetShownDialogs().size()) +
                " dialogs)");
}

void AskForTurnMove(VURN::AI& controller, VURN::GameSession::PoliticsAndActions& turn) {
    using Phase = VURN::GameSession::PoliticsAndActions::Phase;
    // Chooses the controller's method that fits the decision the turn is waiting for. Returns
    // nothing: what the controller decides goes out by its own way.
    switch (turn.GetPhase()) {
    case Phase::WarHimejiSacrifice: controller.ResolveWarHimejiSacrifice(); break;
    case Phase::WarOverTech: controller.ResolveWarChoice(); break;
    case Phase::Politics:
    case Phase::SecondPolitics: controller.PlayPoliticAction(); break;
    case Phase::Discard: controller.DiscardCards(turn.GetMilitaryToDiscard()); break;
    case Phase::Actions: controller.PlayCivilOrMilitaryAction(); break;
    case Phase::EventsEvaluation:
        // The evaluation of events is split further by its sub-step: 1 is a discard, 2 an extra
        // action, and any other step a choice. SeatIsAsked draws the same lines, so the two must
        // be changed together.
        if (turn.GetSubStep() == 1)
            controller.DiscardCards(turn.GetMilitaryToDiscard());
        else if (turn.GetSubStep() == 2)
            controller.PlayCivilOrMilitaryAction();
        else
            controller.ResolveEventChoice();
        break;
    default: controller.ResolveEventChoice(); break;
    }
}

// A build, upgrade or wonder stage that costs nothing pays nothing the
// trade routes could exchange: the rules read its trade-routes flag as
// unset, and the board asks about the routes only when there is a payment.
// The controller picks the food of a reserves card as choice 1 or 2; the
// rules read every choice but 0 as food, and the card's food row sends 1.
void ReadAsTheRulesDo(Brask::BaseEvent& move) {
    // Changes the event in place. A move that is not a game event, or has no player or player
    // image, is left as it is where a cost would be needed.
    auto* game = dynamic_cast<BaseGameEvent*>(&move);
    VURN::Player* player = game ? game->GetPlayer() : nullptr;
    VURN::PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (image && move.GetType() == VURN::VURNGEvent::VURNETEventUpgradeStuff) {
        // The cost is asked together with the action card, because the card may be what brings it
        // down to zero. Only a cost of exactly zero clears the flag; otherwise the controller's
        // choice stands.
        auto& upgrade = static_cast<VURN::UpgradeEventBase&>(move);
        if (upgrade.GetCivil() && upgrade.GetTargetCivil() &&
            image->GetUpgradeTechCost(upgrade.GetCivil(), upgrade.GetTargetCivil(), upgrade.GetAction()) == 0)
            upgrade.usingTradeRoutes = false;
        return;
    }
    if (image && move.GetType() == VURN::VURNGEvent::VURNETEventBuildStuff) {
        auto& build = static_cast<VURN::BuildEventBase&>(move);
        if (build.GetCivil() && image->GetBuildingCost(build.GetCivil(), build.GetAction()) == 0)
            build.usingTradeRoutes = false;
        return;
    }
    if (image && move.GetType() == VURN::VURNGEvent::VURNETEventBuildWonder) {
        auto& stages = static_cast<VURN::EventBuildWonder&>(move);
        // The cost is taken for all stages of the move together, so the flag survives if any
        // payment remains in total.
        if (image->GetWonderBuildingCost(stages.stages, stages.GetAction()) == 0)
            stages.usingTradeRoutes = false;
        return;
    }
    if (move.GetType() != VURN::VURNGEvent::VURNETEventPlayActionCard)
        return;
    auto& play = static_cast<VURN::EventPlayActionCard&>(move);
    // Restricted to the reserves card, because the choice may mean something else on other cards.
    // A choice of 2 becomes 1, while 0 and 1 stay as they are.
    VURN::Civil* card = play.GetAction();
    if (card && card->IsAction() && card->GetActionType() == VURN::Civil::AT_RESERVES && play.choice > 1)
        play.choice = 1;
}

// The controller sends each aggression in the form with a sacrifice, naming
// no unit where it gives none; the board sends that form only from the
// castle's dialog, and the plain play otherwise. The rules apply both alike.
// The same holds for the defence: the board sends the plain defence from
// its dialog unless the castle takes a unit, and the castle's dialog
// concedes with the plain form too.
Brask::Ptr<Brask::BaseEvent> AsTheBoardSendsIt(Brask::Ptr<Brask::BaseEvent> move, VURN::Player& seat) {
    // The controller offers a pact without sides with the offerer on side A;
    // the offer dialog shows no side switch for it and sends the partner on
    // side A. Both sides of such a pact are alike.
    if (move && move->GetType() == VURN::VURNGEvent::VURNETEventOfferPact) {
        // This case alters the event that was passed in and returns the same pointer. The cases
        // below leave the original alone and return a new event when the form has to change.
        auto& offer = static_cast<VURN::EventOfferPact&>(*move);
        const VURN::Military* pact = VURN::BaseGameEvent::GetMilitaryByID(offer.militaryCardID);
        if (pact && !pact->IsAsymmetricPact())
            offer.offererIsSideA = false;
        return move;
    }
    if (move && move->GetType() == VURN::VURNGEvent::VURNETEventAggresionDefenseWithSacrifice) {
        auto& defence = static_cast<VURN::EventAggresionDefenseWithSacrifice&>(*move);
        // The form with a sacrifice stays when a unit is named, or when the seat defends and the
        // castle could add at least 1 strength. Conceding without a unit therefore becomes the
        // plain form, even if the castle could have helped.
        if (!defence.sacrificedCardID.isEmpty() ||
            (defence.defend && seat.GetPlayerImage()->GetMaxStrengthBonusForHimejiCastle(false) >= 1))
            return move;
        Brask::Ptr<VURN::EventAggresionDefense> plain(new VURN::EventAggresionDefense(&seat, defence.defend));
        plain->defenceCardIndexes = defence.defenceCardIndexes;
        // The new event starts without the sender's data, so the three IDs are carried over;
        // otherwise it would differ from the original in more than its type.
        plain->SetSendingPlayerID(move->GetSendingPlayerID());
        plain->SetAppId(move->GetAppId());
        plain->SetUserID(move->GetUserID());
        return Brask::Ptr<Brask::BaseEvent>(plain.get());
    }
    // Null passes through here, as do all move types not treated in this function.
    if (!move || move->GetType() != VURN::VURNGEvent::VURNETEventPlayAggressionWithSacrifice)
        return move;
    auto& aggression = static_cast<VURN::EventPlayAggressionWithSacrifice&>(*move);
    // The same test for the attacking side: a named unit or a possible castle bonus of at least 1
    // keeps the form, since the castle's dialog is then the one that sends it.
    if (!aggression.sacrificedCardID.isEmpty() || seat.GetPlayerImage()->GetMaxStrengthBonusForHimejiCastle(true) >= 1)
        return move;
    // The constructor takes objects and not IDs, so the target and the card are looked up again
    // from the IDs in the old event.
    Brask::Ptr<Brask::BaseEvent> plain(new VURN::EventPlayAggressionOrWar(
        &seat, VURN::BaseGameEvent::GetPlayerByID(aggression.targetPlayerID),
        VURN::BaseGameEvent::GetMilitaryByID(aggression.militaryCardID), aggression.handIndex));
    plain->SetSendingPlayerID(move->GetSendingPlayerID());
    plain->SetAppId(move->GetAppId());
    plain->SetUserID(move->GetUserID());
    return plain;
}

} // namespace PointerTest

namespace PointerTest {

// Gives a text for comparing two events. For a sacrifice the order of the cards is taken out, so
// one listing units B, A and one listing A, B give the same text; other events are written
// unchanged.
std::string WireAsTheRulesReadIt(Brask::BaseEvent& event) {
    if (event.GetType() != VURN::VURNGEvent::VURNETEventSacrificeUnits)
        return VURNTest::Wire(event);
    // The units and bonus cards are sorted for the wire form and put back as sent.
    auto& sacrifice = static_cast<VURN::EventSacrificeUnits&>(event);
    // Copies, not references, because the event's own lists are sorted next and must be restored
    // afterwards. The event is changed for a moment, so nothing else may read it during the call.
    const std::vector<Brask::String> given = sacrifice.sacrificedCardIDs;
    const std::vector<Brask::String> bonus = sacrifice.bonusCardIDs;
    // Compares bytes, so the order does not depend on the locale. It only has to be the same for
    // both events being compared.
    const auto byName = [](const Brask::String& a, const Brask::String& b) { return std::strcmp(a.c_str(), b.c_str()) < 0; };
    std::sort(sacrifice.sacrificedCardIDs.begin(), sacrifice.sacrificedCardIDs.end(), byName);
    std::sort(sacrifice.bonusCardIDs.begin(), sacrifice.bonusCardIDs.end(), byName);
    const std::string wire = VURNTest::Wire(event);
    // The original order is put back before returning, so the event that goes on to its receiver
    // is the one that was sent.
    sacrifice.sacrificedCardIDs = given;
    sacrifice.bonusCardIDs = bonus;
    return wire;
}

// Finds a dialog that has to be closed before play goes on, or returns null. The session's own
// information state is asked first; accepts null for both arguments.
VURN::Dialog* InformingDialog(VURN::GameSession* session, VURN::GameScene* scene) {
    auto* info = session ? dynamic_cast<VURN::GameSession::ShowInfoDialogState*>(session->GetCurrentState().get())
                         : nullptr;
    VURN::Dialog* dialog = info ? info->GetDialog() : nullptr;
    if (dialog && dialog->IsShown())
        return dialog;
    // An information or notice over the board waits for its OK too.
    if (!scene || scene->GetShownDialogs().empty())
        return nullptr;
    // Only the last dialog in the list is considered, and only if it is of an informing kind. A
    // dialog that asks for a decision gives null, so it is not closed by mistake for a notice.
    VURN::Dialog* top = scene->GetShownDialogs().back().get();
    return top && top->IsShown() &&
                   (dynamic_cast<VURN::BasicInfoDialog*>(top) || dynamic_cast<VURN::NotificationDialog*>(top))
               ? top
               : nullptr;
}

// Tells whether the seat can act on the screen now, which is more than the session state expecting
// it: the dialog or button needed must already be there. Until then it returns false, and the
// caller can ask again after more frames. Each special state returns its own answer, and only the
// ordinary turn reaches the lower half.
bool SeatIsAsked(VURN::GameSession& session, VURN::GameScene& scene, VURN::Player& seat) {
    using Phase = VURN::GameSession::PoliticsAndActions::Phase;
    Brask::Ptr<QOR::State> state = session.GetCurrentState();
    if (auto* offer = dynamic_cast<VURN::GameSession::PactProposalState*>(state.get()))
        return offer->GetPactAcceptor() == &seat && !scene.GetShownDialogs().empty();
    // Both conditions are needed, as the auction stays open while others bid and the seat must not
    // touch it then.
    if (auto* auction = dynamic_cast<VURN::GameSession::ColonisationState*>(state.get())) {
        Brask::Ptr<VURN::ColonisationDialog> dialog = auction->GetColonisationDialog();
        // The seat's turn to bid: the pass button is offered (bids too, when it can bid).
        return auction->IsPlayerBidding(&seat) && dialog && dialog->IsShown() && dialog->GetPassButton() &&
               dialog->GetPassButton()->IsVisible();
    }
    if (auto* sacrifice = dynamic_cast<VURN::GameSession::ColonisationUnitSacrificingState*>(state.get()))
        // The colony won: its sacrifice dialog waits for the units.
        return sacrifice->GetPlayer() == &seat && sacrifice->GetDialog() && sacrifice->GetDialog()->IsShown();
    auto* turn = dynamic_cast<VURN::GameSession::PoliticsAndActions*>(state.get());
    // A turn whose events are blocked does not ask anything yet, whatever its phase says.
    if (!turn || turn->IsEventBlocked())
        return false;
    const int phase = turn->GetPhase();
    const int step = turn->GetSubStep();
    if (phase == Phase::Discard || (phase == Phase::EventsEvaluation && step == 1)) {
        // The hand's cards carry the check marks to tap.
        VURN::MilitaryCard* first = seat.GetHandManager()->GetMilitaryCardOnIndex(0);
        return scene.GetShownDialogs().empty() && first && first->GetCheckMark() && first->GetCheckMark()->IsVisible();
    }
    // Stays null in phases that are answered in a dialog, and these go on to the test at the end.
    const char* button = nullptr;
    if (phase == Phase::Actions || (phase == Phase::EventsEvaluation && step == 2))
        button = "end_turn";
    else if (phase == Phase::Politics || phase == Phase::SecondPolitics)
        button = "pass_politic";
    if (button) {
        // Finding the button is not enough. It must accept a tap, and no dialog may be shown,
        // since one could lie over it.
        QOR::Component* shown = FindByName(*scene.GetRootArea(), button);
        return scene.GetShownDialogs().empty() && shown &&
               shown->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0);
    }
    Brask::Ptr<VURN::Dialog> dialog = scene.GetDialogForCurrentUnresolvedAction();
    // Losing a building is answered on the board, so that step needs no dialog; any other decision
    // waits until its dialog is shown.
    return turn->IsDestroyBuildingStep() || (dialog && dialog->IsShown());
}

} // namespace PointerTest
