// The gesture engine's coordinates and contacts, accepter names, routing
// helpers and event identity.
#include <cmath>
#include <string>

#include <glm/mat4x3.hpp>
#include <gtest/gtest.h>

#include "BraskBasicGesture.h"
#include "GestureFixture.h"

using namespace Brask;
using namespace GestureTest;

TEST(GestureEngine, MillimetresFollowDensityAndCanvasScale)
{
    GestureEngine engine;
    EXPECT_EQ(engine.GetDpi(), 150);
    EXPECT_EQ(engine.PhysicalDistance(0, 0, 100, 0), 0.0f);   // nothing measured before a density is set

    engine.SetDpi(254);
    // An inch is 25.4 mm, so 254 dots per inch make 10 pixels a millimetre. The next distance is a
    // 3-4-5 triangle: 5 pixels, half a millimetre.
    EXPECT_FLOAT_EQ(engine.PhysicalDistance(0, 0, 10, 0), 1.0f);
    EXPECT_FLOAT_EQ(engine.PhysicalDistance(3, 4, 0, 0), 0.5f);

    // A canvas at half the device size, shifted by (7, -3).
    glm::mat4x3 half(0.0f);
    // glm indexes the column first, so half[3] holds the shift and the diagonal holds the scale.
    half[0][0] = 0.5f;
    half[1][1] = 0.5f;
    half[2][2] = 1.0f;
    half[3][0] = 7.0f;
    half[3][1] = -3.0f;
    engine.SetScreenToVirtualMatrix(half);
    float ax = 0, ay = 0, bx = 10, by = 0;
    // ScreenToVirtual changes its arguments in place: x = 10 becomes 10 * 0.5 + 7 = 12, and x = 0
    // becomes 7.
    engine.ScreenToVirtual(ax, ay);
    engine.ScreenToVirtual(bx, by);
    EXPECT_FLOAT_EQ(ax, 7.0f);
    EXPECT_FLOAT_EQ(ay, -3.0f);
    EXPECT_FLOAT_EQ(bx - ax, 5.0f);
    // The distance is taken between canvas points and the scale is undone: 5 canvas units are 10
    // device pixels, again 1 mm. The shift cancels out.
    EXPECT_FLOAT_EQ(engine.PhysicalDistance(ax, ay, bx, by), 1.0f);

    engine.SetDpi(0);   // a screen without a density measures nothing
    EXPECT_EQ(engine.PhysicalDistance(ax, ay, bx, by), 0.0f);
}

TEST(GestureEngine, ContactsStartOnlyWithAPress)
{
    Rig rig(true);
    GestureEngine& e = rig.engine;
    // An id that has not been pressed is ignored, so a stray move or release leaves no contact
    // behind.
    e.processTouchPoint(5, 10, 10, TouchPoint::TOUCH_MOVED);
    e.processTouchPoint(5, 10, 10, TouchPoint::TOUCH_RELEASED);
    EXPECT_TRUE(e.GetTouches().empty());

    e.processTouchPoint(7, 10, 10, TouchPoint::TOUCH_PRESSED);
    e.processTouchPoint(2, 20, 20, TouchPoint::TOUCH_PRESSED);
    e.processTouchPoint(7, 15, 16, TouchPoint::TOUCH_MOVED);
    ASSERT_EQ(e.GetTouches().size(), 2u);
    // Contacts are ordered by id, not by time: 7 was pressed before 2, yet 2 comes first.
    EXPECT_EQ(e.GetTouches().begin()->first, 2);   // ascending ids
    EXPECT_EQ(e.GetTouches().at(7)->x, 15);
    EXPECT_EQ(e.GetTouches().at(7)->state, TouchPoint::TOUCH_MOVED);
    e.processTouchPoint(7, 15, 16, TouchPoint::TOUCH_RELEASED);
    EXPECT_EQ(e.GetTouches().count(7), 0u);
    // A wheel step is no contact.
    e.processTouchPoint(-1, 1, 1, TouchPoint::TOUCH_WHEEL_UP);
    EXPECT_EQ(e.GetTouches().size(), 1u);
}

TEST(GestureEngine, SingleTouchIgnoresFurtherPointsWhileOneIsHeld)
{
    Rig rig(true);
    GestureEngine& e = rig.engine;
    e.SetSingleTouch(true);
    e.processTouchPoint(7, 10, 10, TouchPoint::TOUCH_PRESSED);
    // While 7 is held, a second point is dropped along with its moves and its release.
    e.processTouchPoint(2, 20, 20, TouchPoint::TOUCH_PRESSED);
    e.processTouchPoint(2, 25, 25, TouchPoint::TOUCH_MOVED);
    ASSERT_EQ(e.GetTouches().size(), 1u);
    EXPECT_EQ(e.GetTouches().count(7), 1u);
    e.processTouchPoint(2, 25, 25, TouchPoint::TOUCH_RELEASED);
    EXPECT_EQ(e.GetTouches().count(7), 1u) << "the ignored point's release ends nothing";
    e.processTouchPoint(7, 10, 10, TouchPoint::TOUCH_RELEASED);
    e.processTouchPoint(2, 20, 20, TouchPoint::TOUCH_PRESSED);
    EXPECT_EQ(e.GetTouches().count(2), 1u) << "free again once the first is lifted";
}

TEST(GestureEngine, PressForTheConsoleIsSwallowedWithItsRelease)
{
    Rig rig(false);
    Ptr<Scene> scene(new Scene("main", &rig.log));
    Widget button("btn", 0, 0, 400, 400);
    button.SetAcceptingEvent(TapGestureEvent_ClassName, false);
    scene->widgets.push_back(&button);
    rig.dispatcher.scenes.push_back(scene);

    static int asked = 0;
    // The query captures nothing, so its counter is static, and it is reset here because a static
    // keeps its value when the test is repeated in one process.
    asked = 0;
    rig.engine.SetMouseCaptureQuery([](int x, int) {
        ++asked;
        return x < 50;
    });
    rig.Down(0, 10, 10);
    // At x = 100 the query answers false, but the release follows its press, which was taken at x
    // = 10. Passed on alone, it would reach the recognisers as the end of a touch they did not see
    // start.
    rig.Up(0, 100, 100);   // over the game, but its press went to the console
    EXPECT_TRUE(rig.engine.GetTouches().empty());
    EXPECT_TRUE(rig.log.empty());
    EXPECT_EQ(asked, 2);   // asked for every change, also the release

    rig.Down(0, 100, 100);
    rig.Up(0, 100, 100);
    // A tap follows once press and release both miss the console, so the earlier swallowing leaves
    // nothing behind.
    Log expected = {"btn Tap 100,100"};
    EXPECT_EQ(rig.log, expected);
}

TEST(GestureEngine, RecognisersLookUpInTheirFixedOrder)
{
    Rig rig(true);
    Ptr<Scene> top(new Scene("top", &rig.log));
    Ptr<Scene> bottom(new Scene("bottom", &rig.log));
    top->uncaughtLog = Scene::UNCAUGHT_ALL;
    bottom->uncaughtLog = Scene::UNCAUGHT_ALL;
    rig.dispatcher.scenes = {top, bottom};
    rig.Down(0, 10, 10);
    Log expected;
    // Neither scene has a widget, so each lookup falls through and is logged. A name is tried on
    // the top scene and then on the bottom one before the next name gets its turn. Changing the
    // order of the recognisers changes this list.
    for (const char* name : {"RawGestureEvent", "PreventKeyboardCloseEvent", "TouchGestureEvent", "TapGestureEvent",
                             "DoubleTapGestureEvent", "HoldGestureEvent", "DragGestureEvent",
                             "MultiPointDragGestureEvent", "DragTapRotateGestureEvent", "SwipeGestureEvent"}) {
        expected.push_back(std::string("uncaught top ") + name);
        expected.push_back(std::string("uncaught bottom ") + name);
    }
    EXPECT_EQ(rig.log, expected);
}

TEST(GestureEngine, ModesFollowTheTouchDevices)
{
    GestureEngine noTouch;
    noTouch.init(false);
    // Without a touch device the request for tablet mode has no effect.
    noTouch.SetTabletMode();
    EXPECT_FALSE(noTouch.IsMultiTouchMode());
    EXPECT_FALSE(noTouch.IsTabletModeAvailable());
    EXPECT_EQ(noTouch.GetGestures().size(), 8u);

    GestureEngine tablet;
    tablet.init(true);
    EXPECT_TRUE(tablet.IsMultiTouchMode());
    tablet.SetMouseMode();
    EXPECT_FALSE(tablet.IsMultiTouchMode());
    tablet.SetTabletMode();
    EXPECT_TRUE(tablet.IsMultiTouchMode());
    // With touch, wheel steps and the mouse position reach nobody.
    Log log;
    Dispatcher dispatcher;
    Ptr<Scene> scene(new Scene("main", &log));
    Widget list("list", 0, 0, 400, 400);
    list.SetAcceptingEvent(ScrollGestureEvent_ClassName, false);
    scene->widgets.push_back(&list);
    dispatcher.scenes.push_back(scene);
    tablet.addDispatcher(&dispatcher);
    tablet.processTouchPoint(-1, 10, 10, TouchPoint::TOUCH_WHEEL_UP);
    EXPECT_TRUE(log.empty());
    // `dispatcher` is declared after `tablet` and so is destroyed first; it is taken off the
    // engine while it still exists.
    tablet.removeDispatcher(&dispatcher);
}

namespace {

// Resets the engine from inside a delivery, as a screen change may.
class ResettingScene : public Scene {
public:
    ResettingScene(GestureEngine* engine, Log* log) : Scene("main", log), engine(engine) {}
    bool ProcessGesture(GestureAccepter* accepter, const GestureEvent* event) override {
        // The base class handles the event first, so it is logged and delivered before the reset.
        // The reset then arrives while the engine is still busy with the same press.
        bool result = Scene::ProcessGesture(accepter, event);
        if (event->Is(TouchStartGestureEvent_ClassName))
            engine->reset();
        return result;
    }
    GestureEngine* engine;
};

} // namespace

TEST(GestureEngine, ResetInsideADeliveryWaitsForTheChangeToEnd)
{
    Rig rig(true);
    Ptr<Scene> scene(new ResettingScene(&rig.engine, &rig.log));
    Widget button("btn", 0, 0, 400, 400);
    button.SetAcceptingEvent(TapGestureEvent_ClassName, false);
    button.SetAcceptingEvent(TouchGestureEvent_ClassName, false);
    scene->widgets.push_back(&button);
    rig.dispatcher.scenes.push_back(scene);

    rig.Down(0, 100, 100);
    // The cast is unchecked and relies on the basic recogniser being at index 1. Update the index
    // if the recognisers are reordered.
    auto* basic = static_cast<BasicGesture*>(rig.engine.GetGestures()[1]);
    EXPECT_EQ(basic->GetSlotCount(), 0);
    EXPECT_EQ(basic->GetFingersDown(), 0);
    // The reset has forgotten the press, so the release gives neither a tap nor a touch end, and
    // TouchStart remains the sole entry.
    rig.Up(0, 100, 100);
    Log expected = {"btn TouchStart 0 100,100"};
    EXPECT_EQ(rig.log, expected);
}

TEST(GestureAccepter, NameSetsCompareAddresses)
{
    GestureAccepter a;
    a.SetAcceptingEvent(TapGestureEvent_ClassName, false);
    // Names form a set, not a count: added twice, the name is gone after one removal. The second
    // argument is true for removing.
    a.SetAcceptingEvent(TapGestureEvent_ClassName, false);
    a.SetAcceptingEvent(TapGestureEvent_ClassName, true);
    EXPECT_FALSE(a.IsAcceptingEvent(TapGestureEvent_ClassName, 0, 0));

    a.SetAcceptingEvent(DragGestureEvent_ClassName, false);
    std::string sameText = "DragGestureEvent";
    EXPECT_TRUE(a.IsAcceptingEvent(DragGestureEvent_ClassName, 0, 0));
    // Names are matched by address, so equal text held elsewhere is not accepted. Pass the
    // _ClassName constants.
    EXPECT_FALSE(a.IsAcceptingEvent(sameText.c_str(), 0, 0));
    a.ClearAcceptingEvent();
    EXPECT_FALSE(a.IsAcceptingEvent(DragGestureEvent_ClassName, 0, 0));

    a.SetBlockingEvent(HoldGestureEvent_ClassName, false);
    EXPECT_TRUE(a.IsBlockingEvent(HoldGestureEvent_ClassName));
    EXPECT_FALSE(a.IsBlockingEvent(TapGestureEvent_ClassName));
    a.SetBlockAllEvents(true);
    EXPECT_TRUE(a.IsBlockingEvent(TapGestureEvent_ClassName));
    // Clearing drops the single names and the block-all switch together.
    a.ClearBlockingEvent();
    EXPECT_FALSE(a.IsBlockingEvent(TapGestureEvent_ClassName));
    EXPECT_FALSE(a.IsBlockingEvent(HoldGestureEvent_ClassName));

    GestureDispatcher d;
    EXPECT_TRUE(d.Is(GestureDispatcher_ClassName));
    // Is() also answers for the base class, but not the other way round: a plain accepter is not a
    // dispatcher.
    EXPECT_TRUE(d.Is(GestureAccepter_ClassName));
    EXPECT_FALSE(a.Is(GestureDispatcher_ClassName));
}

namespace {

// A dispatcher that gives the same answer for any position and event name, and counts the events
// delivered to it. A null answer makes it stand for a dispatcher that finds nothing.
class Answering : public GestureDispatcher {
public:
    explicit Answering(GestureAccepter* answer) : answer(answer) {}
    GestureAccepter* GetGestureAccepter(float, float, const char*) override { return answer; }
    bool ProcessGesture(GestureAccepter*, const GestureEvent*) override { return ++delivered > 0; }
    GestureAccepter* answer;
    int delivered = 0;
};

} // namespace

TEST(GestureRouting, FirstAnsweringDispatcherFindsAndDelivers)
{
    GestureAccepter widget;
    Answering silent(nullptr);
    // On the heap, unlike its neighbours, so that it can be destroyed in the middle of the test.
    auto* second = new Answering(&widget);
    Answering third(&widget);
    GestureEngine engine;
    engine.addDispatcher(&silent);
    engine.addDispatcher(second);
    engine.addDispatcher(&third);

    TapGestureEvent tap;
    EXPECT_FALSE(Gesture::ProcessGestureEvent(nullptr, tap));
    EXPECT_FALSE(Gesture::ProcessGestureEvent(&widget, tap));   // never found: refused

    // Dispatchers are asked in the order they were added. The silent one finds nothing, the second
    // answers and is remembered on the widget, and delivery later goes through that link. The
    // third would answer too but comes after.
    EXPECT_EQ(engine.FindAndAssignGestureAccepter(1, 2, TapGestureEvent_ClassName), &widget);
    EXPECT_EQ(widget.GetGestureDispatcher(), second);
    EXPECT_TRUE(Gesture::ProcessGestureEvent(&widget, tap));
    EXPECT_EQ(second->delivered, 1);
    EXPECT_EQ(third.delivered, 0);

    // A destroyed dispatcher leaves its accepters refusing.
    engine.removeDispatcher(second);
    delete second;
    EXPECT_EQ(widget.GetGestureDispatcher(), nullptr);
    EXPECT_FALSE(Gesture::ProcessGestureEvent(&widget, tap));
    // A new lookup is what gives the widget a dispatcher again, now the third.
    EXPECT_EQ(engine.FindAndAssignGestureAccepter(1, 2, TapGestureEvent_ClassName), &widget);
    EXPECT_EQ(widget.GetGestureDispatcher(), &third);
    engine.removeDispatcher(&silent);
    engine.removeDispatcher(&third);
    EXPECT_EQ(engine.FindAndAssignGestureAccepter(1, 2, TapGestureEvent_ClassName), nullptr);
}

TEST(GestureRouting, LinksDropByAccepterAndByScene)
{
    Log log;
    Ptr<Scene> sceneA(new Scene("a", &log));
    Ptr<Scene> sceneB(new Scene("b", &log));
    GestureAccepter inA, inB;
    inA.SetGestureScene(sceneA.get());
    inB.SetGestureScene(sceneB.get());
    SoftLinkPtr<GestureAccepter> linkA(&inA), linkB(&inB), empty;

    // The link is dropped only when its accepter belongs to the scene given; inA lives in scene A,
    // so naming scene B changes nothing.
    Gesture::resetS(linkA, sceneB.get());
    EXPECT_EQ(linkA.get(), &inA);
    Gesture::resetS(linkA, sceneA.get());
    EXPECT_EQ(linkA.get(), nullptr);

    // This variant compares the accepter itself, so a link to another accepter stays.
    Gesture::resetA(linkB, &inA);
    EXPECT_EQ(linkB.get(), &inB);
    Gesture::resetA(linkB, &inB);
    EXPECT_EQ(linkB.get(), nullptr);

    // Null drops links whose accepter is gone; live ones stay.
    auto* doomed = new GestureAccepter();
    SoftLinkPtr<GestureAccepter> dead(doomed), alive(&inA);
    delete doomed;
    Gesture::resetA(dead, nullptr);
    Gesture::resetA(alive, nullptr);
    Gesture::resetA(empty, nullptr);
    EXPECT_EQ(dead.get(), nullptr);
    EXPECT_EQ(alive.get(), &inA);
    EXPECT_EQ(empty.get(), nullptr);
}

TEST(GestureEvents, IdentityAndSwipeMeasures)
{
    DragMoveGestureEvent move;
    EXPECT_TRUE(move.Is(DragMoveGestureEvent_ClassName));
    // An event answers for its own class and for its bases, but not for sibling events such as
    // DragStart.
    EXPECT_TRUE(move.Is(DragGestureEvent_ClassName));
    EXPECT_TRUE(move.Is(GestureEvent_ClassName));
    EXPECT_FALSE(move.Is(DragStartGestureEvent_ClassName));
    EXPECT_FALSE(move.Is(TouchGestureEvent_ClassName));
    std::string sameText = "DragMoveGestureEvent";
    EXPECT_FALSE(move.Is(sameText.c_str()));
    EXPECT_STREQ(move.GetQORClassName(), "DragMoveGestureEvent");
    PinchEndGestureEvent pinchEnd;
    EXPECT_TRUE(pinchEnd.Is(PinchGestureEvent_ClassName));

    SwipeGestureEvent swipe;
    swipe.startX = 10;
    swipe.startY = 20;
    swipe.endX = 40;
    swipe.endY = 60;
    swipe.duration = 10;
    // From (10, 20) to (40, 60) is 30 across and 40 down, a distance of 50; over a duration of 10
    // that gives 5, or 3 and 4 per axis.
    EXPECT_FLOAT_EQ(swipe.getVelocity(), 5.0f);
    EXPECT_FLOAT_EQ(swipe.getVelocityX(), 3.0f);
    EXPECT_FLOAT_EQ(swipe.getVelocityY(), 4.0f);
    // The horizontal part is the first argument of atan2, so the angle is measured from the y
    // axis, not from the x axis.
    EXPECT_FLOAT_EQ(swipe.getDirection(), std::atan2(30.0f, 40.0f));
    swipe.duration = 0;   // within one millisecond: finite
    // A zero duration counts as 1, so the velocity is 50 / 1 and not a division by zero.
    EXPECT_FLOAT_EQ(swipe.getVelocity(), 50.0f);
    EXPECT_TRUE(std::isfinite(swipe.getVelocityX()));
}

TEST(GestureEngine, RepeatedPressOfAContactIsCountedOnce)
{
    Rig rig(true);
    Ptr<Scene> scene(new Scene("main", &rig.log));
    Widget area("md", 0, 0, 2000, 2000);
    area.SetAcceptingEvent(MultiPointDragGestureEvent_ClassName, false);
    scene->widgets.push_back(&area);
    rig.dispatcher.scenes.push_back(scene);

    // The platform may report a press of a finger that is already down.
    rig.engine.processTouchPoint(0, 100, 100, TouchPoint::TOUCH_PRESSED);
    rig.engine.processTouchPoint(0, 200, 100, TouchPoint::TOUCH_PRESSED);
    rig.engine.processTouchPoint(0, 210, 100, TouchPoint::TOUCH_MOVED);
    rig.engine.processTouchPoint(0, 210, 100, TouchPoint::TOUCH_RELEASED);
    // The second press starts the drag anew at its own position, with no end in between, and the
    // finger count stays at 1. Move and end both log the point 200,100, while d10,0 carries the
    // motion to 210. Counted twice, the finger would still appear to be down after its one
    // release.
    Log expected = {"md MultiPointDragStart 1 100,100", "md MultiPointDragStart 1 200,100",
                    "md MultiPointDragMove 1 200,100 d10,0", "md MultiPointDragEnd 0 200,100"};
    EXPECT_EQ(rig.log, expected);
    EXPECT_TRUE(rig.engine.GetTouches().empty());
}
