#pragma once
// Pointer actions on the board as a person makes them: a tap, a double tap,
// a drag with moves or a quick swipe from one place to another, the places
// found as a person finds them (a component of the scene's tree, by its
// name, at the middle of where it is drawn), in window pixels.
//
// A delivery carries the contacts to the game: straight into a gesture
// engine, or as mouse events through SDL's queue (PointerGame). Each
// delivery runs the game's frames between the contacts.
#include "BraskGestureEngine.h"
#include "QORComponent.h"

#include <functional>

namespace PointerTest {

class PointerGame;

struct PointerAction {
    enum class Kind { Tap, DoubleTap, Drag, Swipe };
    Kind kind = Kind::Tap;
    CIwFVec2 from;
    CIwFVec2 to; // drags and swipes only
};

// Where the contacts of an action go; `Frame` runs one game frame.
class PointerDelivery {
public:
    virtual ~PointerDelivery() = default;
    virtual void Press(CIwFVec2 at) = 0;
    virtual void Move(CIwFVec2 at) = 0;
    virtual void Release(CIwFVec2 at) = 0;
    virtual void Frame(float ms) = 0;
};

// Contacts handed to a gesture engine (`processTouchPoint`), then `frame`
// (which updates the engine and the game).
class EngineDelivery : public PointerDelivery {
public:
    EngineDelivery(Brask::GestureEngine& engine, std::function<void(float)> frame)
        : engine(engine), frame(std::move(frame)) {}
    void Press(CIwFVec2 at) override { Touch(at, Brask::TouchPoint::TOUCH_PRESSED); }
    void Move(CIwFVec2 at) override { Touch(at, Brask::TouchPoint::TOUCH_MOVED); }
    void Release(CIwFVec2 at) override { Touch(at, Brask::TouchPoint::TOUCH_RELEASED); }
    void Frame(float ms) override { frame(ms); }

private:
    void Touch(CIwFVec2 at, Brask::TouchPoint::TouchState state) {
        engine.processTouchPoint(0, int(at.x), int(at.y), state);
    }
    Brask::GestureEngine& engine;
    std::function<void(float)> frame;
};

// Mouse events in SDL's queue, taken by the game's frames.
class SdlDelivery : public PointerDelivery {
public:
    explicit SdlDelivery(PointerGame& game) : game(game) {}
    void Press(CIwFVec2 at) override;
    void Move(CIwFVec2 at) override;
    void Release(CIwFVec2 at) override;
    void Frame(float ms) override;

private:
    PointerGame& game;
};

// The action played through `delivery`, and frames after it for the
// gestures to resolve and what they started to settle.
void Perform(PointerDelivery& delivery, const PointerAction& action);

// The window pixel at the middle of where a component is drawn (through
// its camera, tilted or not).
CIwFVec2 OnScreen(QOR::Component& component);
// The first visible component named `name` in the tree under `root`, depth
// first; null when there is none.
QOR::Component* FindByName(QOR::Component& root, const char* name);

PointerAction TapOn(QOR::Component& target);
PointerAction DoubleTapOn(QOR::Component& target);
PointerAction DragOnto(QOR::Component& piece, CIwFVec2 to);
PointerAction DragOnto(QOR::Component& piece, QOR::Component& target);
PointerAction SwipeBetween(CIwFVec2 from, CIwFVec2 to);

} // namespace PointerTest
