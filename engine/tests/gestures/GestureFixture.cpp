/*
 * Stands in for the framework around the gesture engine and writes what the engine sends into a
 * text log. Input calls on the rig build platform event structs and pass them to the engine's
 * callbacks. The engine then asks the dispatcher which widget is at a point, and later hands it
 * events for that widget. The dispatcher routes both through the scenes, and the chosen scene logs
 * the event as text. Time moves on only through Wait, so a script gives the same log on each run.
 */
#include "GestureFixture.h"

#include <cstdio>
#include <cstring>

#include "s3ePointer.h"

using namespace Brask;

namespace GestureTest {

// Static because Now is handed to the engine as a plain function. Rigs alive at the same time
// would share this time, and constructing one sets it back to 1000.
uint64_t Rig::clock = 0;

namespace {

std::string number(float v)
{
    char text[32];
    // %g drops trailing zeros and keeps six significant digits, so 100.0 becomes "100" and 0.5
    // stays "0.5". Expected lines can therefore use whole numbers.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string point(float x, float y)
{
    return number(x) + "," + number(y);
}

std::string shortName(const GestureEvent* event)
{
    std::string name = event->GetQORClassName();
    // The longer suffix is tried first. "TapGestureEvent" becomes "Tap"; with "Event" first it
    // would become "TapGesture".
    for (const char* suffix : {"GestureEvent", "Event"}) {
        size_t at = name.rfind(suffix);
        // The match must end the name, so a suffix word in the middle is left alone.
        if (at != std::string::npos && at + std::strlen(suffix) == name.size())
            return name.substr(0, at);
    }
    return name;
}

} // namespace

std::string Describe(const GestureEvent* event)
{
    std::string text = shortName(event);
    if (auto* e = dynamic_cast<const TouchGestureEvent*>(event))
        return text + " " + std::to_string(e->id) + " " + point(e->x, e->y);
    if (auto* e = dynamic_cast<const TapGestureEvent*>(event))
        return text + " " + point(e->x, e->y);
    if (auto* e = dynamic_cast<const DoubleTapGestureEvent*>(event))
        return text + " " + point(e->x, e->y);
    if (auto* e = dynamic_cast<const HoldGestureEvent*>(event))
        return text + " " + point(e->x, e->y);
    // A dynamic_cast also matches derived classes, so casts that print a delta stand before the
    // plain drag cast. A move event derived from the plain drag would otherwise lose its "d60,0".
    if (auto* e = dynamic_cast<const DragMoveGestureEvent*>(event))
        return text + " " + std::to_string(e->id) + " " + point(e->x, e->y) + " d" + point(e->dx, e->dy);
    if (auto* e = dynamic_cast<const DragGestureEvent*>(event))
        return text + " " + std::to_string(e->id) + " " + point(e->x, e->y);
    if (auto* e = dynamic_cast<const RawGestureEvent*>(event))
        return text + " " + std::to_string(e->id) + " " + point(e->x, e->y);
    if (auto* e = dynamic_cast<const MouseoverGestureEvent*>(event))
        return text + " " + std::to_string(e->id) + " " + point(e->x, e->y);
    if (auto* e = dynamic_cast<const ScrollGestureEvent*>(event))
        return text + " " + point(e->x, e->y);
    if (auto* e = dynamic_cast<const SwipeGestureEvent*>(event))
        return text + " " + point(e->startX, e->startY) + ">" + point(e->endX, e->endY) + " "
               + std::to_string(e->duration) + "ms";
    // The same order holds for pinches: move and end print the change in distance, and what is
    // left for the plain cast, such as a start, prints just the centre.
    if (auto* e = dynamic_cast<const PinchMoveGestureEvent*>(event))
        return text + " " + point(e->centreX, e->centreY) + " d" + number(e->distanceChange);
    if (auto* e = dynamic_cast<const PinchEndGestureEvent*>(event))
        return text + " " + point(e->centreX, e->centreY) + " d" + number(e->distanceChange);
    if (auto* e = dynamic_cast<const PinchGestureEvent*>(event))
        return text + " " + point(e->centreX, e->centreY);
    if (auto* e = dynamic_cast<const MultiPointDragMoveGestureEvent*>(event))
        return text + " " + std::to_string(e->fingerCount) + " " + point(e->x, e->y) + " d" + point(e->dx, e->dy);
    if (auto* e = dynamic_cast<const MultiPointDragGestureEvent*>(event))
        return text + " " + std::to_string(e->fingerCount) + " " + point(e->x, e->y);
    if (auto* e = dynamic_cast<const DragTapRotateGestureEvent*>(event))
        return text + " cw" + std::to_string(e->clockwise) + " " + point(e->x1, e->y1) + " " + point(e->x2, e->y2);
    // Events without a branch, such as PreventKeyboardClose, are logged by name alone.
    return text;
}

GestureAccepter* Scene::GetGestureAccepter(float x, float y, const char* eventName)
{
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        Widget* w = *it;
        // A blocker is returned as well as an accepter, so the dispatcher can tell "swallowed"
        // from "nothing here". A widget that does neither is passed over and the search goes on
        // below it.
        if (w->Contains(x, y) && (w->IsBlockingEvent(eventName) || w->IsAcceptingEvent(eventName, x, y)))
            return w;
    }
    return nullptr;
}

bool Scene::ProcessGesture(GestureAccepter* accepter, const GestureEvent* event)
{
    auto* widget = static_cast<Widget*>(accepter);
    // Logged before the refusal check, so a refused event still shows up in the log.
    log->push_back(widget->name + " " + Describe(event));
    for (const char* refused : widget->refused)
        if (event->Is(refused))
            return false;
    return true;
}

void Scene::ProcessUncaughtGesture(float, float, const char* eventName)
{
    // The name is compared by address, so the tap filter matches callers that pass the class name
    // constant itself.
    if (uncaughtLog == UNCAUGHT_ALL || (uncaughtLog == UNCAUGHT_TAPS && eventName == TapGestureEvent_ClassName))
        log->push_back("uncaught " + name + " " + eventName);
}

GestureAccepter* Dispatcher::GetGestureAccepter(float x, float y, const char* eventName)
{
    for (auto& scene : scenes) {
        if (scene->IsInputPaused() || scene->IsStopped())
            continue;
        GestureAccepter* found = scene->GetGestureAccepter(x, y, eventName);
        if (!found)
            continue;
        // A blocker swallows the gesture.
        if (!found->IsAcceptingEvent(eventName, x, y))
            return nullptr;
        // Remembers the scene on the widget, because ProcessGesture gets no coordinates and finds
        // its scene through this link.
        found->SetGestureScene(scene.get());
        return found;
    }
    // Reached when no active scene had an accepter or a blocker at the point.
    for (auto& scene : scenes)
        if (!scene->IsInputPaused() && !scene->IsStopped())
            scene->ProcessUncaughtGesture(x, y, eventName);
    return nullptr;
}

bool Dispatcher::ProcessGesture(GestureAccepter* accepter, const GestureEvent* event)
{
    BaseScene* scene = accepter->GetGestureScene();
    // Checked again here because a scene may have been paused, stopped or unlinked since the
    // lookup.
    if (!scene || scene->IsInputPaused() || scene->IsStopped())
        return false;
    return scene->ProcessGesture(accepter, event);
}

bool Dispatcher::CloseVirtualKeyboard()
{
    bool wasOpen = keyboardOpen;
    keyboardOpen = false;
    return wasOpen;
}

Rig::Rig(bool touchScreen, int dpi) : touchScreen(touchScreen)
{
    // Set before the engine gets the clock, so the engine never reads a time left over from an
    // earlier rig.
    clock = 1000;
    engine.init(touchScreen);
    engine.SetDpi(dpi);
    engine.SetClock(&Rig::Now);
    engine.addDispatcher(&dispatcher);
}

Rig::~Rig()
{
    // Done while both members are still alive, since dispatcher is declared after engine and is
    // destroyed before it.
    engine.removeDispatcher(&dispatcher);
    engine.release();
}

uint64_t Rig::Now()
{
    return clock;
}

void Rig::Down(int id, int x, int y)
{
    if (touchScreen) {
        s3ePointerTouchEvent e{(uint32)id, 1, x, y, 0};
        GestureEngine::multiTouchButtonCB(&e, &engine);
    } else {
        s3ePointerEvent e{id, 1, x, y, 0};
        GestureEngine::singleTouchButtonCB(&e, &engine);
    }
}

void Rig::Up(int id, int x, int y)
{
    if (touchScreen) {
        s3ePointerTouchEvent e{(uint32)id, 0, x, y, 0};
        GestureEngine::multiTouchButtonCB(&e, &engine);
    } else {
        s3ePointerEvent e{id, 0, x, y, 0};
        GestureEngine::singleTouchButtonCB(&e, &engine);
    }
}

void Rig::Move(int id, int x, int y)
{
    if (touchScreen) {
        s3ePointerTouchMotionEvent e{(uint32)id, x, y, 0};
        GestureEngine::multiTouchMotionCB(&e, &engine);
    } else {
        // The mouse reports motion without a button.
        s3ePointerMotionEvent e{x, y, 0};
        GestureEngine::singleTouchMotionCB(&e, &engine);
    }
}

void Rig::Wheel(bool up, int x, int y)
{
    const int button = up ? S3E_POINTER_BUTTON_MOUSEWHEELUP : S3E_POINTER_BUTTON_MOUSEWHEELDOWN;
    s3ePointerEvent press{button, 1, x, y, 0};
    s3ePointerEvent release{button, 0, x, y, 0};
    // A wheel step is a button press and release at one spot, sent through the mouse callback
    // whatever touchScreen says.
    GestureEngine::singleTouchButtonCB(&press, &engine);
    GestureEngine::singleTouchButtonCB(&release, &engine);
}

void Rig::Wait(int ms)
{
    // The clock moves before the update, so the engine sees the new time in it. Wait(600) is a
    // single 600 ms update, not many small ones.
    clock += (uint64_t)ms;
    engine.update((float)ms);
}

} // namespace GestureTest
