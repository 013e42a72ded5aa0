#pragma once
// A gesture recogniser: fed every change of every contact by the gesture
// engine, it finds accepters through the dispatchers and delivers typed
// events to them through the dispatcher that found them.
#include <map>
#include <vector>

#include "BraskGestureAccepter.h"
#include "BraskGestureEvent.h"

namespace Brask {

class GestureEngine;

// One tracked contact, in device (surface) pixels.
struct TouchPoint {
    enum TouchState {
        TOUCH_PRESSED = 0,
        TOUCH_MOVED = 1,
        TOUCH_RELEASED = 2,
        TOUCH_WHEEL_UP = 3,
        TOUCH_WHEEL_DOWN = 4
    };

    int id = 0;   // -1 for the mouse position and the wheel
    int x = 0;
    int y = 0;
    TouchState state = TOUCH_PRESSED;
};

class Gesture {
public:
    // Contacts that are down, by ascending touch id.
    typedef std::map<int, TouchPoint*> TouchTable;
    typedef std::vector<GestureDispatcher*> DispatcherList;

    explicit Gesture(GestureEngine* engine) : engine(engine) {}
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    virtual ~Gesture() = default;

    // One change of one contact.
    virtual void processChange(TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers) = 0;
    // Forgets everything in progress.
    virtual void reset() = 0;
    virtual void resetAccepter(GestureAccepter* accepter) = 0;
    virtual void resetScene(BaseScene* scene) = 0;
    virtual void update(float) {}

    // Delivers through the dispatcher that found `accepter`; false when
    // there is none or the event was refused.
    static bool ProcessGestureEvent(GestureAccepter* accepter, const GestureEvent& event);
    // Empties the link when it leads to `accepter` (null: to a destroyed one).
    static void resetA(SoftLinkPtr<GestureAccepter>& link, GestureAccepter* accepter);
    // Empties the link when its live target was found in `scene`.
    static void resetS(SoftLinkPtr<GestureAccepter>& link, BaseScene* scene);
    // The first dispatcher's answer, recorded in the accepter; null if none.
    static GestureAccepter* FindAccepter(const DispatcherList& dispatchers, float x, float y, const char* name);
    // True when the accepter and the dispatcher that found it still exist.
    static bool IsLive(const SoftLinkPtr<GestureAccepter>& link);

protected:
    GestureEngine* engine;
};

} // namespace Brask
