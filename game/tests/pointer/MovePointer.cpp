/*
 * Plays one pointer action as timed contacts on a delivery, with game frames in between. The
 * helpers for components only work out window positions, so an action carries coordinates fixed
 * when it is built and does not follow a component that moves later. Perform turns the action into
 * moves, presses and releases, then runs further frames before it returns.
 */
#include "MovePointer.h"

#include "PointerGame.h"

namespace PointerTest {

namespace {

constexpr float kFrameMs = 16;
// A drag moves over this many frames; a swipe is over in three.
constexpr int kDragSteps = 12;
// Three steps of 16 ms cover the way in 48 ms, while a drag takes 192 ms for it.
constexpr int kSwipeSteps = 3;
// Frames after an action: the double-tap wait, events out and back, animations.
constexpr int kSettleFrames = 40;

void Frames(PointerDelivery& delivery, int count) {
    for (int i = 0; i < count; ++i)
        delivery.Frame(kFrameMs);
}

// Reckoned in floats: from x 100 to x 220 in 12 steps, step 1 gives 110 and step 12 gives 220.
CIwFVec2 Between(CIwFVec2 from, CIwFVec2 to, int step, int steps) {
    return CIwFVec2(from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps);
}

// The loop starts at step 1 because the press already stands at `from`; its last step reaches
// `to`, so the release happens where the pointer already is.
void Stroke(PointerDelivery& delivery, CIwFVec2 from, CIwFVec2 to, int steps) {
    delivery.Move(from);
    delivery.Frame(kFrameMs);
    delivery.Press(from);
    delivery.Frame(kFrameMs);
    for (int step = 1; step <= steps; ++step) {
        delivery.Move(Between(from, to, step, steps));
        delivery.Frame(kFrameMs);
    }
    delivery.Release(to);
}

} // namespace

// SDL takes whole pixels, so the fraction is cut: 640.5 becomes 640.
void SdlDelivery::Press(CIwFVec2 at) { PointerGame::PushButton(true, int(at.x), int(at.y)); }
void SdlDelivery::Move(CIwFVec2 at) { PointerGame::PushMotion(int(at.x), int(at.y)); }
void SdlDelivery::Release(CIwFVec2 at) { PointerGame::PushButton(false, int(at.x), int(at.y)); }
void SdlDelivery::Frame(float ms) { game.Frame(ms); }

void Perform(PointerDelivery& delivery, const PointerAction& action) {
    switch (action.kind) {
    case PointerAction::Kind::Tap:
    case PointerAction::Kind::DoubleTap: {
        const int clicks = action.kind == PointerAction::Kind::Tap ? 1 : 2;
        delivery.Move(action.from);
        delivery.Frame(kFrameMs);
        // A click lasts 2 frames down and 3 up, so the second press of a double tap comes 5
        // frames, or 80 ms, after the first.
        for (int click = 0; click < clicks; ++click) {
            delivery.Press(action.from);
            Frames(delivery, 2);
            delivery.Release(action.from);
            Frames(delivery, 3);
        }
        break;
    }
    case PointerAction::Kind::Drag: Stroke(delivery, action.from, action.to, kDragSteps); break;
    case PointerAction::Kind::Swipe: Stroke(delivery, action.from, action.to, kSwipeSteps); break;
    }
    Frames(delivery, kSettleFrames);
}

CIwFVec2 OnScreen(QOR::Component& component) {
    // Surface pixels are window pixels when nothing scales the window.
    const Brask::RectT<int> r = component.GetRectInSurfacePixels(0, 0, 0, 0, false);
    return CIwFVec2(r.x + r.width / 2.0f, r.y + r.height / 2.0f);
}

// The result is a plain pointer, good only while the tree keeps the component.
QOR::Component* FindByName(QOR::Component& root, const char* name) {
    std::vector<Brask::Ptr<QOR::Component>> found;
    root.GetChildrenByName(Brask::String(name), found, true);
    for (const Brask::Ptr<QOR::Component>& each : found)
        if (each && each->IsVisible())
            return each.get();
    return nullptr;
}

PointerAction TapOn(QOR::Component& target) { return {PointerAction::Kind::Tap, OnScreen(target), {}}; }
PointerAction DoubleTapOn(QOR::Component& target) {
    return {PointerAction::Kind::DoubleTap, OnScreen(target), {}};
}
PointerAction DragOnto(QOR::Component& piece, CIwFVec2 to) { return {PointerAction::Kind::Drag, OnScreen(piece), to}; }
PointerAction DragOnto(QOR::Component& piece, QOR::Component& target) { return DragOnto(piece, OnScreen(target)); }
PointerAction SwipeBetween(CIwFVec2 from, CIwFVec2 to) { return {PointerAction::Kind::Swipe, from, to}; }

} // namespace PointerTest
