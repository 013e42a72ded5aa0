// One table of scripted pointer and touch sequences, each run against a
// recording dispatcher with a fake clock. Screen and canvas coincide and
// the screen has 254 dpi, so 10 units are 1 mm.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "GestureFixture.h"

using namespace Brask;
using namespace GestureTest;

namespace {

// Describes one Widget. RunCase builds them in table order, so a later row lies on top in its
// scene. The last three fields may be left out of a row, which then blocks and refuses nothing and
// belongs to no other widget.
struct WidgetSpec {
    const char* name;
    const char* scene;
    // The right and lower edges are outside: a widget from 0 to 200 contains x 199 but not x 200.
    float x0, y0, x1, y1;
    std::vector<const char*> accepts;
    // Blocking ends the lookup at this widget without sending it the event. "cover" blocks taps
    // above "btn", so that press logs neither a tap nor an uncaught line.
    std::vector<const char*> blocks = {};
    // The widget still receives and logs these events but answers false. The refused drag
    // therefore logs its DragStart and nothing after it.
    std::vector<const char*> refuses = {};
    // Decides whether a double tap taken by a widget underneath matters. "ok" is part of "window",
    // and its tap still comes at the release although the window takes double taps.
    const char* partOf = nullptr;   // an earlier widget's name
};

// The flags are independent. The "paused" scene sets both and still logs nothing, because the
// dispatcher leaves out paused scenes before it runs uncaught handlers.
struct SceneSpec {
    const char* name;
    bool inputPaused;
    bool logUncaughtTaps = false;
};

// One flat record for all kinds of step; the kind decides which fields RunCase reads. Pointer
// steps use id, x and y, wheel steps x and y, and the two removal steps just name.
struct Step {
    enum Kind { DOWN, MOVE, UP, WAIT, WHEEL_UP, WHEEL_DOWN, REMOVE_SCENE, DESTROY_WIDGET, OPEN_KEYBOARD };
    Kind kind;
    // A touch id on a touch screen, a button number with the mouse, and the number of milliseconds
    // for WAIT. A mouse move drops it.
    int id = 0;
    int x = 0;
    int y = 0;
    const char* name = nullptr;
};

// These helpers fill Step by position, so the order of its members must stay kind, id, x, y, name.
// Swapping two of the int members would still compile and would quietly change the scripts.
Step Down(int id, int x, int y) { return {Step::DOWN, id, x, y}; }
Step Move(int id, int x, int y) { return {Step::MOVE, id, x, y}; }
Step Up(int id, int x, int y) { return {Step::UP, id, x, y}; }
// The duration travels in the id field.
Step Wait(int ms) { return {Step::WAIT, ms}; }
// The 0 fills the id field so that x and y land in their places; RunCase doesn't read it for wheel
// steps.
Step WheelUp(int x, int y) { return {Step::WHEEL_UP, 0, x, y}; }
Step WheelDown(int x, int y) { return {Step::WHEEL_DOWN, 0, x, y}; }
Step RemoveScene(const char* name) { return {Step::REMOVE_SCENE, 0, 0, 0, name}; }
Step DestroyWidget(const char* name) { return {Step::DESTROY_WIDGET, 0, 0, 0, name}; }
Step OpenKeyboard() { return {Step::OPEN_KEYBOARD}; }

// One row of the table, filled by position like Step. The name is also what a failure message
// shows.
struct Case {
    const char* name;
    bool touchScreen;
    std::vector<SceneSpec> scenes;   // top first
    std::vector<WidgetSpec> widgets; // later ones lie above earlier ones
    std::vector<Step> steps;
    // The whole log in order, so an extra, missing or swapped event fails the case. An empty list
    // states that nothing may be sent.
    Log expected;
};

// Returns the rows by value. The bare name pointers in them refer to string literals and class
// name constants, which outlive the vector, so the rows stay valid after this function returns.
std::vector<Case> BuildCases()
{
    // Touch events come in addition to the recognised gesture and ahead of it: a quick tap logs
    // TouchStart, TouchEnd and then Tap, and a drag logs TouchMove before DragMove.
    const char* Touch = TouchGestureEvent_ClassName;
    // A tap that needs no waiting is reported at the release point: pressed at 100,100 and
    // released at 102,101 gives "Tap 102,101". One that waited for a second touch is reported
    // where it was pressed: 100,100 even after a release at 104,100.
    const char* Tap = TapGestureEvent_ClassName;
    // A second touch 50 units away after 200 ms makes one double tap at 150,100. At 90 units it is
    // too far, so both become taps: Wait(150) brings the first to 350 ms after its release, past
    // the 300 ms limit, and Wait(200) does the same for the second.
    const char* DoubleTap = DoubleTapGestureEvent_ClassName;
    // The hold case waits 600 and then 500 ms, so one update falls between the 500 ms tap limit
    // and the 1000 ms hold limit. The hold comes at 1100 ms, and the release adds no tap.
    const char* Hold = HoldGestureEvent_ClassName;
    // Where a tap is also possible, 40 units of movement still give a tap and 60 start a drag. The
    // start is reported at the touch-down point, and moves carry the change since the last
    // position: 100 to 200 is d100,0, then 200 to 220 is d20,0.
    const char* Drag = DragGestureEvent_ClassName;
    // Used just as a refused class: the widget accepts drags but answers their start with false.
    const char* DragStart = DragStartGestureEvent_ClassName;
    // With the keyboard open, a touch normally closes it and makes no gesture. The tap that was
    // already waiting still goes out, as Wait(100) and Wait(250) take it past 300 ms. A widget
    // accepting this event is asked first and then gets its tap.
    const char* Prevent = PreventKeyboardCloseEvent_ClassName;
    // The length limit is exclusive: 100 to 180 sends nothing, 100 to 181 does. In the slow case
    // the release comes at 400 ms, so the last 160 ms begin at 240. The oldest sample inside is
    // the one at 300 ms, x 400, which gives 400 to 500 in 100 ms. With no sample that recent, the
    // newest one is the start.
    const char* Swipe = SwipeGestureEvent_ClassName;
    // The d value is the finger distance minus the distance at the start of the pinch. Fingers at
    // 100 and 200 start at 100 apart; moving one to 300 makes 200, so d100 with the centre at 200.
    // The end repeats d100, as it too is measured from the start. When the first finger lifts, the
    // distance counts as 0, hence d-100.
    const char* Pinch = PinchGestureEvent_ClassName;
    // Rig::Wheel sends a press and a release, and each one scrolls, so a step logs two lines. The
    // step at 500,500 misses the list and logs none.
    const char* Scroll = ScrollGestureEvent_ClassName;
    // Mouse motion carries no button, so these events show id -1. The end reports the position
    // outside the widget, here 300,300.
    const char* Mouseover = MouseoverGestureEvent_ClassName;
    // The number after the event name is the finger count, and the point is the centre of the
    // fingers: 100 and 300 give 200. Moving one finger from 300 to 340 shifts the centre by 20,
    // logged as d20,0 while the point stays at 200,100. After the lift, moving the remaining
    // finger logs nothing.
    const char* MultiDrag = MultiPointDragGestureEvent_ClassName;
    // The first finger rests at 100,100. A short tap to its right gives cw1 and one to its left
    // cw0. On the right, moving up from 200,200 to 200,100 gives cw0, reported at the touch-down
    // point. A second finger held for 1000 ms gives no turn.
    const char* Rotate = DragTapRotateGestureEvent_ClassName;
    const char* Raw = RawGestureEvent_ClassName;
    // The usual setup: one active scene that doesn't log uncaught taps.
    const std::vector<SceneSpec> one = {{"main", false}};
    // Readable values for Case::touchScreen, which selects the platform callbacks that Rig feeds.
    const bool mouse = false, touch = true;

    // In the case with three waiting taps, all three run out in the single Wait(350) update. The
    // expected order 100, 500, 300 is therefore the order in which the engine sends them, not the
    // order of the presses.
    return {
        {"quick tap on a button sends touch start, touch end and a tap at the release", mouse, one,
         {{"btn", "main", 0, 0, 200, 200, {Tap, Touch}}},
         {Down(0, 100, 100), Up(0, 102, 101)},
         {"btn TouchStart 0 100,100", "btn TouchEnd 0 102,101", "btn Tap 102,101"}},

        {"a button on a window that takes double taps gets its tap at the release; the next click is the next one's",
         mouse, one,
         {{"window", "main", 0, 0, 800, 400, {DoubleTap}}, {"ok", "main", 0, 0, 200, 200, {Tap}, {}, {}, "window"},
          {"next", "main", 500, 0, 700, 200, {Tap, Touch}}},
         {Down(0, 100, 100), Up(0, 100, 100), Down(1, 600, 100), Up(1, 600, 100), Wait(400)},
         {"ok Tap 100,100", "next TouchStart 1 600,100", "next TouchEnd 1 600,100", "next Tap 600,100"}},

        {"a card that takes double taps on a board that takes taps keeps its double tap", mouse, one,
         {{"board", "main", 0, 0, 800, 400, {Tap}}, {"card", "main", 0, 0, 200, 200, {DoubleTap}, {}, {}, "board"}},
         {Down(0, 100, 100), Up(0, 100, 100), Wait(100), Down(1, 100, 100), Up(1, 100, 100), Wait(400),
          Down(2, 100, 100), Up(2, 100, 100), Wait(400)},
         {"card DoubleTap 100,100", "board Tap 100,100"}},

        {"second touch 5 mm away within 300 ms is a double tap, not a tap", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Tap, DoubleTap}}},
         {Down(0, 100, 100), Up(0, 100, 100), Wait(200), Down(1, 150, 100), Wait(100), Up(1, 150, 100), Wait(400)},
         {"w DoubleTap 150,100"}},

        {"second touch 9 mm away: the first tap goes 300 ms after its release at its touch-down", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Tap, DoubleTap}}},
         {Down(0, 100, 100), Up(0, 104, 100), Wait(200), Down(1, 190, 100), Up(1, 190, 100), Wait(150), Wait(200)},
         {"w Tap 100,100", "w Tap 190,100"}},

        {"second touch after the 300 ms window is a new tap", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Tap, DoubleTap}}},
         {Down(0, 100, 100), Up(0, 100, 100), Wait(310), Down(1, 100, 100), Up(1, 100, 100), Wait(310)},
         {"w Tap 100,100", "w Tap 100,100"}},

        {"hold after 1000 ms; the tap was dropped at 500 ms", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Tap, Hold}}},
         {Down(0, 100, 100), Wait(600), Wait(500), Up(0, 100, 100)},
         {"w Hold 100,100"}},

        {"moving 4 mm is still a tap", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Tap, Drag}}},
         {Down(0, 100, 100), Move(0, 140, 100), Up(0, 140, 100)},
         {"w Tap 140,100"}},

        {"moving 6 mm starts the drag at the touch-down point instead of a tap", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Tap, Drag}}},
         {Down(0, 100, 100), Move(0, 160, 100), Up(0, 160, 100)},
         {"w DragStart 0 100,100", "w DragMove 0 160,100 d60,0", "w DragEnd 0 160,100"}},

        {"a pure drag target starts at touch-down", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Drag}}},
         {Down(0, 100, 100), Move(0, 110, 100), Up(0, 110, 100)},
         {"w DragStart 0 100,100", "w DragMove 0 110,100 d10,0", "w DragEnd 0 110,100"}},

        {"pressing longer than 500 ms starts a deferred drag", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Tap, Drag}}},
         {Down(0, 100, 100), Wait(510), Move(0, 105, 100), Up(0, 105, 100)},
         {"w DragStart 0 100,100", "w DragMove 0 105,100 d5,0", "w DragEnd 0 105,100"}},

        {"a refused drag start ends the gesture", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Drag}, {}, {DragStart}}},
         {Down(0, 100, 100), Move(0, 200, 100), Up(0, 200, 100)},
         {"w DragStart 0 100,100"}},

        {"three waiting taps fill the slots and a fourth press is ignored", touch, one,
         {{"w", "main", 0, 0, 1000, 400, {Tap, DoubleTap, Touch}}},
         {Down(0, 100, 100), Up(0, 100, 100), Down(1, 300, 100), Up(1, 300, 100), Down(2, 500, 100),
          Up(2, 500, 100), Down(3, 700, 100), Up(3, 700, 100), Wait(350)},
         {"w TouchStart 0 100,100", "w TouchEnd 0 100,100", "w TouchStart 1 300,100", "w TouchEnd 1 300,100",
          "w TouchStart 2 500,100", "w TouchEnd 2 500,100", "w Tap 100,100", "w Tap 500,100", "w Tap 300,100"}},

        {"a tap blocker above a button swallows the tap without an uncaught handler", touch, {{"main", false, true}},
         {{"btn", "main", 0, 0, 200, 200, {Tap}}, {"cover", "main", 0, 0, 400, 400, {}, {Tap}}},
         {Down(0, 100, 100), Up(0, 100, 100)},
         {}},

        {"a touch on empty space runs the uncaught handlers of active scenes, top first", touch,
         {{"top", false, true}, {"paused", true, true}, {"bottom", false, true}},
         {{"btn", "bottom", 0, 0, 100, 100, {Tap}}},
         {Down(0, 500, 500), Up(0, 500, 500)},
         {"uncaught top TapGestureEvent", "uncaught bottom TapGestureEvent"}},

        {"a scene with paused input is transparent", touch, {{"top", true}, {"bottom", false}},
         {{"a", "top", 0, 0, 400, 400, {Tap}}, {"b", "bottom", 0, 0, 400, 400, {Tap}}},
         {Down(0, 100, 100), Up(0, 100, 100)},
         {"b Tap 100,100"}},

        {"a scene removed in mid-drag gets nothing more", touch, {{"top", false}, {"bottom", false}},
         {{"w", "top", 0, 0, 400, 400, {Drag}}, {"under", "bottom", 0, 0, 400, 400, {Drag}}},
         {Down(0, 100, 100), Move(0, 120, 100), RemoveScene("top"), Move(0, 140, 100), Up(0, 140, 100)},
         {"w DragStart 0 100,100", "w DragMove 0 120,100 d20,0"}},

        {"a widget destroyed in mid-drag gets nothing more", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Drag, Touch}}},
         {Down(0, 100, 100), Move(0, 120, 100), DestroyWidget("w"), Move(0, 140, 100), Up(0, 140, 100)},
         {"w TouchStart 0 100,100", "w DragStart 0 100,100", "w TouchMove 0 120,100", "w DragMove 0 120,100 d20,0"}},

        {"a touch that closes the keyboard makes no gesture and keeps a waiting tap", touch, one,
         {{"btn", "main", 0, 0, 400, 400, {Tap, DoubleTap}}},
         {Down(0, 100, 100), Up(0, 100, 100), OpenKeyboard(), Wait(100), Down(1, 100, 100), Up(1, 100, 100),
          Wait(250)},
         {"btn Tap 100,100"}},

        {"a widget that prevents closing keeps the keyboard and gets its tap", touch, one,
         {{"btn", "main", 0, 0, 400, 400, {Tap, Prevent}}},
         {OpenKeyboard(), Down(0, 100, 100), Up(0, 100, 100)},
         {"btn PreventKeyboardClose", "btn Tap 100,100"}},

        {"a second finger keeps a running drag going", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Drag, Tap, Hold}}},
         {Down(0, 100, 100), Move(0, 200, 100), Down(1, 300, 300), Move(0, 220, 100), Up(1, 300, 300),
          Up(0, 220, 100)},
         {"w DragStart 0 100,100", "w DragMove 0 200,100 d100,0", "w DragMove 0 220,100 d20,0",
          "w DragEnd 0 220,100"}},

        {"a second finger drops a pending tap and hold", touch, one,
         {{"w", "main", 0, 0, 400, 400, {Drag, Tap, Hold}}},
         {Down(0, 100, 100), Down(1, 300, 300), Up(1, 300, 300), Wait(1100), Up(0, 100, 100)},
         {}},

        {"a press of a finger already down counts once, so the next touch is a first finger again", touch, one,
         {{"btn", "main", 0, 0, 400, 400, {Tap}}},
         {Down(0, 100, 100), Down(0, 100, 100), Up(0, 100, 100), Down(1, 100, 100), Up(1, 100, 100)},
         {"btn Tap 100,100"}},

        {"a side mouse button shares the main button's contact; later clicks still tap", mouse, one,
         {{"btn", "main", 0, 0, 400, 400, {Tap}}},
         {Down(0, 100, 100), Down(7, 100, 100), Up(7, 100, 100), Up(0, 100, 100), Down(0, 100, 100),
          Up(0, 100, 100)},
         {"btn Tap 100,100"}},

        {"the right mouse button is a contact of its own without moves", mouse, one,
         {{"btn", "main", 0, 0, 400, 400, {Tap, Touch}}},
         {Down(1, 100, 100), Move(1, 120, 100), Up(1, 100, 100)},
         {"btn TouchStart 1 100,100", "btn TouchEnd 1 100,100", "btn Tap 100,100"}},

        {"a fast flick is one swipe from the press point", touch, one,
         {{"s", "main", 0, 0, 2000, 400, {Swipe}}},
         {Down(0, 100, 100), Wait(40), Move(0, 140, 100), Wait(40), Move(0, 170, 100), Wait(40), Move(0, 200, 100),
          Up(0, 200, 100)},
         {"s Swipe 100,100>200,100 120ms"}},

        {"a swipe of exactly 80 units sends nothing", touch, one,
         {{"s", "main", 0, 0, 2000, 400, {Swipe}}},
         {Down(0, 100, 100), Wait(50), Move(0, 180, 100), Up(0, 180, 100)},
         {}},

        {"a swipe of 81 units is sent", touch, one,
         {{"s", "main", 0, 0, 2000, 400, {Swipe}}},
         {Down(0, 100, 100), Wait(50), Move(0, 181, 100), Up(0, 181, 100)},
         {"s Swipe 100,100>181,100 50ms"}},

        {"a slow movement is measured over its last 160 ms", touch, one,
         {{"s", "main", 0, 0, 2000, 400, {Swipe}}},
         {Down(0, 100, 100), Wait(100), Move(0, 200, 100), Wait(100), Move(0, 300, 100), Wait(100),
          Move(0, 400, 100), Wait(100), Move(0, 500, 100), Up(0, 500, 100)},
         {"s Swipe 400,100>500,100 100ms"}},

        {"when every sample is old the newest one starts the swipe", touch, one,
         {{"s", "main", 0, 0, 2000, 400, {Swipe}}},
         {Down(0, 100, 100), Wait(50), Move(0, 300, 100), Wait(300), Up(0, 400, 100)},
         {"s Swipe 300,100>400,100 300ms"}},

        {"pinch: the next finger after a lift starts a new pinch", touch, one,
         {{"p", "main", 0, 0, 2000, 2000, {Pinch}}},
         {Down(0, 100, 100), Down(1, 200, 100), Move(1, 300, 100), Up(1, 300, 100), Down(2, 100, 300),
          Move(2, 100, 400), Up(2, 100, 400), Up(0, 100, 100)},
         {"p PinchStart 150,100", "p PinchMove 200,100 d100", "p PinchEnd 200,100 d100", "p PinchStart 100,200",
          "p PinchMove 100,250 d100", "p PinchEnd 100,250 d100"}},

        {"pinch: the first finger lifting ends at the remaining finger", touch, one,
         {{"p", "main", 0, 0, 2000, 2000, {Pinch}}},
         {Down(0, 100, 100), Down(1, 200, 100), Up(0, 100, 100), Up(1, 200, 100)},
         {"p PinchStart 150,100", "p PinchEnd 200,100 d-100"}},

        {"a wheel step scrolls once for its press and once for its release", mouse, one,
         {{"list", "main", 0, 0, 400, 400, {Scroll}}},
         {WheelUp(100, 100), WheelDown(120, 100), WheelUp(500, 500)},
         {"list ScrollUp 100,100", "list ScrollUp 100,100", "list ScrollDown 120,100", "list ScrollDown 120,100"}},

        {"mouse-over starts, moves, ends over empty space and starts again", mouse, one,
         {{"m", "main", 0, 0, 200, 200, {Mouseover}}},
         {Move(0, 50, 50), Move(0, 60, 50), Move(0, 300, 300), Move(0, 70, 70)},
         {"m MouseoverStart -1 50,50", "m MouseoverMove -1 60,50", "m MouseoverEnd -1 300,300",
          "m MouseoverStart -1 70,70"}},

        {"multi-finger drag restarts per finger and ends when one lifts", touch, one,
         {{"md", "main", 0, 0, 2000, 2000, {MultiDrag}}},
         {Down(0, 100, 100), Down(1, 300, 100), Move(1, 340, 100), Up(1, 340, 100), Move(0, 110, 100),
          Up(0, 110, 100)},
         {"md MultiPointDragStart 1 100,100", "md MultiPointDragStart 2 200,100", "md MultiPointDragMove 2 200,100 d20,0",
          "md MultiPointDragEnd 1 200,100"}},

        {"drag-tap-rotate: side and direction of the second finger give the turn", touch, one,
         {{"r", "main", 0, 0, 2000, 2000, {Rotate}}},
         {Down(0, 100, 100), Down(1, 200, 100), Wait(100), Up(1, 205, 105), Down(1, 50, 100), Up(1, 50, 100),
          Down(1, 200, 200), Move(1, 200, 150), Up(1, 200, 100), Down(1, 200, 100), Wait(1000), Up(1, 200, 100),
          Up(0, 100, 100)},
         {"r DragTapRotate cw1 100,100 200,100", "r DragTapRotate cw0 100,100 50,100",
          "r DragTapRotate cw0 100,100 200,200"}},

        {"raw contacts follow their accepter", touch, one,
         {{"raw", "main", 0, 0, 400, 400, {Raw}}},
         {Down(0, 100, 100), Move(0, 110, 100), Up(0, 120, 100)},
         {"raw RawStart 0 100,100", "raw RawMove 0 110,100", "raw RawEnd 0 120,100"}},
    };
}

// Builds the scenes and widgets of one case, plays its steps and compares the log. The rig is
// local, so the engine, the clock and the log start fresh for each case.
void RunCase(const Case& c)
{
    Rig rig(c.touchScreen);
    // Owns the widgets; scenes hold bare pointers to them. Declared after rig, so the widgets are
    // destroyed first, while the engine still exists.
    std::vector<std::unique_ptr<Widget>> widgets;
    for (const SceneSpec& s : c.scenes) {
        Ptr<Scene> scene(new Scene(s.name, &rig.log));
        if (s.inputPaused)
            scene->PauseInput();
        if (s.logUncaughtTaps)
            scene->uncaughtLog = Scene::UNCAUGHT_TAPS;
        // Keeps the table order, which makes the first scene the top one for the dispatcher.
        rig.dispatcher.scenes.push_back(scene);
    }
    // Compares the text of the names and returns null for a name that is unknown or already
    // removed.
    auto sceneNamed = [&](const char* name) -> Scene* {
        for (auto& scene : rig.dispatcher.scenes)
            if (scene->name == name)
                return scene.get();
        return nullptr;
    };
    for (const WidgetSpec& w : c.widgets) {
        auto widget = std::make_unique<Widget>(w.name, w.x0, w.y0, w.x1, w.y1);
        for (const char* name : w.accepts)
            widget->SetAcceptingEvent(name, false);
        for (const char* name : w.blocks)
            widget->SetBlockingEvent(name, false);
        widget->refused = w.refuses;
        // Looks only at widgets built before this one, so a chain of parts can't loop and
        // Widget::IsPartOf comes to an end.
        for (auto& earlier : widgets)
            if (w.partOf && earlier->name == w.partOf)
                widget->whole = earlier.get();
        Scene* scene = sceneNamed(w.scene);
        // A failed ASSERT leaves RunCase but not the test, so the remaining cases still run.
        ASSERT_NE(scene, nullptr) << w.scene;
        // The bare pointer has to be taken before the move below, which leaves widget null.
        scene->widgets.push_back(widget.get());
        widgets.push_back(std::move(widget));
    }

    // No time passes between steps except in WAIT, so Down followed by Up is a press of 0 ms.
    for (const Step& step : c.steps) {
        switch (step.kind) {
        case Step::DOWN: rig.Down(step.id, step.x, step.y); break;
        case Step::MOVE: rig.Move(step.id, step.x, step.y); break;
        case Step::UP: rig.Up(step.id, step.x, step.y); break;
        case Step::WAIT: rig.Wait(step.id); break;
        case Step::WHEEL_UP: rig.Wheel(true, step.x, step.y); break;
        case Step::WHEEL_DOWN: rig.Wheel(false, step.x, step.y); break;
        // Just sets the flag; it is cleared when CloseVirtualKeyboard is called on the dispatcher.
        case Step::OPEN_KEYBOARD: rig.dispatcher.keyboardOpen = true; break;
        case Step::REMOVE_SCENE: {
            // As the game object does: drop the scene's links, then the scene.
            Scene* scene = sceneNamed(step.name);
            // Must come before the erase, which may destroy the scene this bare pointer refers to.
            // The scene's widgets live on, as the widgets vector owns them.
            rig.engine.reset(scene);
            auto& scenes = rig.dispatcher.scenes;
            scenes.erase(std::remove_if(scenes.begin(), scenes.end(),
                                        [&](const Ptr<Scene>& s) { return s.get() == scene; }),
                         scenes.end());
            break;
        }
        case Step::DESTROY_WIDGET:
            for (auto& w : widgets) {
                // A destroyed widget leaves a null entry behind, so later searches have to test w
                // before reading its name.
                if (w && w->name == step.name) {
                    // The pointer is taken out of the scenes first, so no lookup can reach the
                    // widget after the reset. The engine isn't told here: the case checks that
                    // destroying the widget is enough to end its drag.
                    for (auto& scene : rig.dispatcher.scenes) {
                        auto& list = scene->widgets;
                        list.erase(std::remove(list.begin(), list.end(), w.get()), list.end());
                    }
                    w.reset();
                }
            }
            break;
        }
    }
    EXPECT_EQ(rig.log, c.expected);
}

} // namespace

TEST(GestureScripts, EverySequenceSendsExactlyItsEvents)
{
    // The vector returned by BuildCases lives until the loop ends, so the references into it stay
    // valid.
    for (const Case& c : BuildCases()) {
        // Adds the case name to failures inside RunCase, which would otherwise all point at the
        // same line.
        SCOPED_TRACE(c.name);
        RunCase(c);
    }
}
