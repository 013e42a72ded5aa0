// The rules of the steps of the first four rounds: the card row and the
// first card taken, the leader, building and undoing, the wonder, the log,
// population, the lab and the hand limit.
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"
#include "VURNTutorial.h"
#include "VURNActionButtonIds.h"
#include "VURNTutorialFilterRules.h"

namespace VURN::TutorialFilter {

namespace {

// The civil card at index `number` of the local player's hand.
bool HandCardAt(const Tutorial& tutorial, QOR::Component* component, const Rule& rule) {
    // Compares pointers, so the component must be the card object itself and not merely an equal
    // card. Indices start at 0, and a missing player or hand means no match.
    Player* me = tutorial.Me();
    HandManager* hand = me ? me->GetHandManager() : nullptr;
    return hand && hand->GetCivilCardOnIndex(rule.number) == component;
}

// The local player has undone `number` transactions.
bool UndoneCountIs(const Tutorial& tutorial, QOR::Component*, const Rule& rule) {
    // The count is read before the undo being filtered takes effect. In kUndoThree the first undo
    // therefore sees 0 and shows "undo2", the second sees 1 and shows "undo1", and the third sees
    // 2, matches neither row and finishes the step.
    Player* me = tutorial.Me();
    return me && me->UndoneTransactionsCount() == rule.number;
}

// Only zooming MENISTRAL finishes. Zooming another card has no row here and is left to the
// fallback, while ending the turn gets a message of its own.
constexpr Rule kMenistral[] = {
    {.action = "zoom-card", .test = CivilCardIs, .id = "MENISTRAL", .effects = kClearFinish},
    {.action = "start-card-row"},
    {.action = "drag-cancel"},
    {.action = "endturn", .effects = kCorrectBlink, .key = "tut-round1-error-endturn"},
};
// The button row has no test, so it answers whichever action button is tapped on the zoomed card;
// closing the card is the way on.
constexpr Rule kMenistralZoomed[] = {
    {.action = "unzoom-card", .effects = kFinish},
    {.action = "ab", .effects = kCorrectBlink, .key = "tut-round1-error-menistral"},
};
// Rows are tried from the top, so those for TUTOR_A must stand before the general rows of the same
// action. In the other order, taking the right card would be refused as "other". The zoom and
// unzoom rows only change the hint and what pulses, so the player can look at cards without
// leaving the step.
constexpr Rule kTakeTutor[] = {
    {.action = "start-card-row"},
    {.action = "drag-cancel"},
    {.action = "take-card", .test = CivilCardIs, .id = "TUTOR_A", .effects = kClearFinish},
    {.action = "take-card", .effects = kCorrectRefuse, .key = "tut-round1-error-other"},
    {.action = "zoom-card", .test = CivilCardIs, .id = "TUTOR_A", .effects = kErasePulsing | kInfo,
     .key = "tut-hint-take-card"},
    {.action = "zoom-card", .effects = kInfo, .key = "tut-hint-unzoom-card"},
    {.action = "unzoom-card", .effects = kInfo | kPulseSlot, .key = "tut-hint-zoom-jorvo", .slot = 0},
    {.action = "ab", .test = ButtonIs, .number = 0, .effects = kFinish},
    {.action = "ab", .effects = kCorrectRefuse, .key = "tut-round1-error-other"},
    {.action = "endturn", .effects = kCorrectBlink, .key = "tut-round1-error-endturn"},
};
// Undo is refused with its own message, because it would take back what the steps before have just
// done.
constexpr Rule kFirstEndTurn[] = {
    {.action = "endturn", .effects = kFinish},
    {.action = "undo", .effects = kCorrectRefuse, .key = "tut-round1-error-undo"},
};
// The leader can be played with the button or by playing the card from the hand, and either
// finishes. The rows without effects let the player look at cards and begin a drag.
constexpr Rule kTutorialFilterEarlyPlayLeader[] = {
    {.action = "zoom-card"},
    {.action = "unzoom-card"},
    {.action = "start-card-hand"},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kPlayLeader, .effects = kFinish},
    {.action = "play-card", .effects = kFinish},
};
// The kind is given as a pointer to a member of Civil, so the rule accepts a farm by its nature
// and not by one identifier. The Destroy button has a row of its own to get a fitting message.
constexpr Rule kBuildFarm[] = {
    {.action = "zoom-card", .test = CivilCardIs, .kind = &Civil::IsFarm, .effects = kAddHint | kClearFinish,
     .key = "tut-hint-build-farm-button"},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kBuild, .kind = &Civil::IsFarm, .effects = kClearFinish},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kDestroy, .effects = kCorrectBlink, .key = "tut-round2-error-destroy"},
};
constexpr Rule kTutorialFilterEarlyUndo[] = {{.action = "undo", .effects = kClearFinish}};
// The worker's drag has three outcomes: begun, cancelled, or dropped on a mine. A build on another
// kind of card fails the IsMine test and does not finish. Undo and redo are answered separately,
// as the step before was about undoing.
constexpr Rule kBuildMine[] = {
    {.action = "undo", .effects = kCorrectBlink, .key = "tut-round2-error-undo-more"},
    {.action = "redo", .effects = kCorrectBlink, .key = "tut-round2-error-redo"},
    {.action = "free-worker-start", .effects = kDragBegun},
    {.action = "drag-cancel", .effects = kDragCancelled},
    {.action = "build", .test = CivilCardIs, .kind = &Civil::IsMine, .effects = kDragBegunFinish},
};
// Action cards are told apart by type and age here, so both must fit: an urban growth card of a
// later age does not finish the step.
constexpr Rule kSwipeUrbanGrowth[] = {
    {.action = "start-card-row", .effects = kDragBegun},
    {.action = "drag-cancel", .effects = kDragCancelled},
    {.action = "take-card", .test = ActionCardOfType, .number = CivilConsts::AT_URBAN_GROWTH, .age = 0,
     .effects = kErasePulsing | kDragBegunFinish},
};
// PYRAMIDS must come before the bare zoom row, or its hint would never be shown. Other cards may
// be zoomed without effect. The card itself is checked by identifier, but the button only by being
// a wonder's.
constexpr Rule kTakePyramids[] = {
    {.action = "start-card-row"},
    {.action = "take-card", .test = CivilCardIs, .id = "PYRAMIDS", .effects = kFinish},
    {.action = "zoom-card", .test = NotCivilCard},
    {.action = "zoom-card", .test = CivilCardIs, .id = "PYRAMIDS", .effects = kErasePulsing | kInfo,
     .key = "tut-hint-start-wonder"},
    {.action = "zoom-card"},
    {.action = "unzoom-card", .effects = kInfo | kPulseSlot, .key = "tut-hint-take-pyramids", .slot = 2},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kTakeCivil, .kind = &Civil::IsWonder, .effects = kFinish},
};
constexpr Rule kZoomPyramids[] = {
    {.action = "zoom-card", .test = CivilCardIs, .id = "PYRAMIDS", .effects = kFinish},
};
// Differs from kCloseCard further down only in its effect, kFinish against kClearFinish, so the
// two are not interchangeable.
constexpr Rule kUnzoomCard[] = {{.action = "unzoom-card", .effects = kFinish}};
constexpr Rule kTutorialFilterEarlyEndTurn[] = {{.action = "endturn", .effects = kFinish}};
constexpr Rule kZoomFirstHandCard[] = {
    {.action = "zoom-card", .test = HandCardAt, .number = 0, .effects = kClearFinish},
};
// The step wants a tap on a button that is disabled. That arrives as an action of its own, so a
// tap on an enabled button, reported as "ab", does not match.
constexpr Rule kDisabledButton[] = {{.action = "ab-disabled", .effects = kFinish}};
constexpr Rule kCloseCard[] = {{.action = "unzoom-card", .effects = kClearFinish}};
constexpr Rule kPopulation[] = {{.action = "population", .effects = kClearFinish}};
// Same shape as kBuildMine without the undo rows; only the kind of the target card decides whether
// the build finishes.
constexpr Rule kBuildLab[] = {
    {.action = "free-worker-start", .effects = kDragBegun},
    {.action = "drag-cancel", .effects = kDragCancelled},
    {.action = "build", .test = CivilCardIs, .kind = &Civil::IsLab, .effects = kDragBegunFinish},
};
// No button identifier is given, so the test on the use of the hand decides alone.
constexpr Rule kDecideWithHandCard[] = {{.action = "ab", .test = ButtonUsesHand, .effects = kClearFinish}};
// The stage can be built by dragging a blue token or with the button. Zooming is allowed for
// PYRAMIDS because that is where the button is reached.
constexpr Rule kWonderStage[] = {
    {.action = "blue-token-start"},
    {.action = "build-wonder", .effects = kFinish},
    {.action = "zoom-card", .test = CivilCardIs, .id = "PYRAMIDS"},
    {.action = "ab", .test = ButtonIs, .id = ButtonIds::kWonder, .effects = kFinish},
};
// Three undos: the hint counts down until the third finishes the step.
constexpr Rule kUndoThree[] = {
    {.action = "undo", .when = UndoneCountIs, .number = 1, .effects = kInfo, .key = "tut-hint-undo1"},
    {.action = "undo", .when = UndoneCountIs, .number = 0, .effects = kInfo, .key = "tut-hint-undo2"},
    {.action = "undo", .effects = kClearFinish},
};
constexpr Rule kBuildOrangeFarm[] = {
    {.action = "free-worker-start", .effects = kDragBegun},
    {.action = "drag-cancel", .effects = kDragCancelled},
    {.action = "build", .test = CivilCardIs, .kind = &Civil::IsFarm, .effects = kDragBegunFinish},
};
// Differs from kBuildOrangeFarm only in the kind, so a change to how the drag is handled belongs
// in both, and in kBuildLab as well.
constexpr Rule kBuildOrangeTemple[] = {
    {.action = "free-worker-start", .effects = kDragBegun},
    {.action = "drag-cancel", .effects = kDragCancelled},
    {.action = "build", .test = CivilCardIs, .kind = &Civil::IsTemple, .effects = kDragBegunFinish},
};

// Several steps may share one row, as the plain end of turn does for 23, 36, 48 and 56. Changing
// such a rule set changes all the steps listed with it; give a step its own row and rules if it
// alone must differ.
const StepRules kTutorialFilterEarlyTable[] = {
    {.steps = {5}, .rules = kMenistral},
    {.steps = {6}, .rules = kMenistralZoomed},
    {.steps = {7}, .rules = kTakeTutor},
    {.steps = {8}, .rules = kFirstEndTurn},
    {.steps = {10}, .rules = kTutorialFilterEarlyPlayLeader},
    {.steps = {12}, .rules = kBuildFarm},
    {.steps = {14, 43}, .rules = kTutorialFilterEarlyUndo},
    {.steps = {15}, .rules = kBuildMine},
    {.steps = {16}, .rules = kSwipeUrbanGrowth},
    {.steps = {17}, .rules = kTakePyramids},
    {.steps = {18}, .rules = kZoomPyramids},
    {.steps = {20}, .rules = kUnzoomCard},
    {.steps = {23, 36, 48, 56}, .rules = kTutorialFilterEarlyEndTurn},
    {.steps = {25}, .rules = kZoomFirstHandCard},
    {.steps = {26}, .rules = kDisabledButton},
    {.steps = {28}, .rules = kCloseCard},
    {.steps = {29, 41}, .rules = kPopulation},
    {.steps = {31}, .rules = kBuildLab},
    {.steps = {32}, .rules = kDecideWithHandCard},
    {.steps = {38}, .rules = kWonderStage},
    {.steps = {40}, .rules = kUndoThree},
    {.steps = {42}, .rules = kBuildOrangeFarm},
    {.steps = {44}, .rules = kBuildOrangeTemple},
};

} // namespace

// Hands out a view of the static table, so nothing is copied and the caller has nothing to free.
std::span<const StepRules> TableBEarly() { return kTutorialFilterEarlyTable; }

} // namespace VURN::TutorialFilter
