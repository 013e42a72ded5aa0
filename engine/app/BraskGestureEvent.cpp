// Identity of the gesture events and the swipe measures.
#include <cmath>

#include "BraskGestureEvent.h"

namespace Brask {

// The header declares these pointers extern; without that, a const at namespace scope would be
// private to this file and other files could not link to it. Each one is set from a string literal
// at compile time, so the names are ready even while other global objects are still being
// constructed.
const char* const GestureEvent_ClassName = "GestureEvent";
const char* const TouchGestureEvent_ClassName = "TouchGestureEvent";
const char* const TouchStartGestureEvent_ClassName = "TouchStartGestureEvent";
const char* const TouchMoveGestureEvent_ClassName = "TouchMoveGestureEvent";
const char* const TouchEndGestureEvent_ClassName = "TouchEndGestureEvent";
const char* const TapGestureEvent_ClassName = "TapGestureEvent";
const char* const DoubleTapGestureEvent_ClassName = "DoubleTapGestureEvent";
const char* const HoldGestureEvent_ClassName = "HoldGestureEvent";
// A family has one name for the whole and one for each phase, here start, move and end. Asking for
// the family name matches all three phases; asking for a phase name matches that phase alone.
const char* const DragGestureEvent_ClassName = "DragGestureEvent";
const char* const DragStartGestureEvent_ClassName = "DragStartGestureEvent";
const char* const DragMoveGestureEvent_ClassName = "DragMoveGestureEvent";
const char* const DragEndGestureEvent_ClassName = "DragEndGestureEvent";
const char* const PreventKeyboardCloseEvent_ClassName = "PreventKeyboardCloseEvent";
const char* const RawGestureEvent_ClassName = "RawGestureEvent";
const char* const RawStartGestureEvent_ClassName = "RawStartGestureEvent";
const char* const RawMoveGestureEvent_ClassName = "RawMoveGestureEvent";
const char* const RawEndGestureEvent_ClassName = "RawEndGestureEvent";
const char* const MouseoverGestureEvent_ClassName = "MouseoverGestureEvent";
const char* const MouseoverStartGestureEvent_ClassName = "MouseoverStartGestureEvent";
const char* const MouseoverMoveGestureEvent_ClassName = "MouseoverMoveGestureEvent";
const char* const MouseoverEndGestureEvent_ClassName = "MouseoverEndGestureEvent";
const char* const ScrollGestureEvent_ClassName = "ScrollGestureEvent";
const char* const ScrollUpGestureEvent_ClassName = "ScrollUpGestureEvent";
const char* const ScrollDownGestureEvent_ClassName = "ScrollDownGestureEvent";
const char* const SwipeGestureEvent_ClassName = "SwipeGestureEvent";
const char* const PinchGestureEvent_ClassName = "PinchGestureEvent";
const char* const PinchStartGestureEvent_ClassName = "PinchStartGestureEvent";
const char* const PinchMoveGestureEvent_ClassName = "PinchMoveGestureEvent";
const char* const PinchEndGestureEvent_ClassName = "PinchEndGestureEvent";
const char* const MultiPointDragGestureEvent_ClassName = "MultiPointDragGestureEvent";
const char* const MultiPointDragStartGestureEvent_ClassName = "MultiPointDragStartGestureEvent";
const char* const MultiPointDragMoveGestureEvent_ClassName = "MultiPointDragMoveGestureEvent";
const char* const MultiPointDragEndGestureEvent_ClassName = "MultiPointDragEndGestureEvent";
// A new kind needs a constant in this list, an extern line and a class in the header, and both
// identity methods below. Leaving out a definition shows up as a link error once the class is
// used.
const char* const DragTapRotateGestureEvent_ClassName = "DragTapRotateGestureEvent";

// The test compares pointers and not text, so callers have to pass the constant itself: a literal
// with the same letters may sit at another address and give false. A null name gives false too, as
// no constant is null.
bool GestureEvent::Is(const char* name) const { return name == GestureEvent_ClassName; }
// Called through a GestureEvent pointer, this gives the name of the object's actual class. The
// result is one of the constants above, so it can be handed straight to Is and must not be freed.
const char* GestureEvent::GetQORClassName() const { return GestureEvent_ClassName; }

// Own name first, then the parent's test. The qualified call bypasses virtual dispatch; a plain
// Is(name) would call this same method again without end.
bool TouchGestureEvent::Is(const char* name) const { return name == TouchGestureEvent_ClassName || GestureEvent::Is(name); }
const char* TouchGestureEvent::GetQORClassName() const { return TouchGestureEvent_ClassName; }
// Asked for TouchGestureEvent_ClassName, a start event fails on its own name, matches in the
// parent call and gives true. Asked for TouchMoveGestureEvent_ClassName, it fails at all three
// levels and gives false.
bool TouchStartGestureEvent::Is(const char* name) const { return name == TouchStartGestureEvent_ClassName || TouchGestureEvent::Is(name); }
const char* TouchStartGestureEvent::GetQORClassName() const { return TouchStartGestureEvent_ClassName; }
bool TouchMoveGestureEvent::Is(const char* name) const { return name == TouchMoveGestureEvent_ClassName || TouchGestureEvent::Is(name); }
const char* TouchMoveGestureEvent::GetQORClassName() const { return TouchMoveGestureEvent_ClassName; }
bool TouchEndGestureEvent::Is(const char* name) const { return name == TouchEndGestureEvent_ClassName || TouchGestureEvent::Is(name); }
const char* TouchEndGestureEvent::GetQORClassName() const { return TouchEndGestureEvent_ClassName; }
bool TapGestureEvent::Is(const char* name) const { return name == TapGestureEvent_ClassName || GestureEvent::Is(name); }
const char* TapGestureEvent::GetQORClassName() const { return TapGestureEvent_ClassName; }
// Goes straight to the root, so a double tap does not answer to the tap name; a receiver that
// wants both has to ask for both.
bool DoubleTapGestureEvent::Is(const char* name) const { return name == DoubleTapGestureEvent_ClassName || GestureEvent::Is(name); }
const char* DoubleTapGestureEvent::GetQORClassName() const { return DoubleTapGestureEvent_ClassName; }
bool HoldGestureEvent::Is(const char* name) const { return name == HoldGestureEvent_ClassName || GestureEvent::Is(name); }
const char* HoldGestureEvent::GetQORClassName() const { return HoldGestureEvent_ClassName; }
bool DragGestureEvent::Is(const char* name) const { return name == DragGestureEvent_ClassName || GestureEvent::Is(name); }
const char* DragGestureEvent::GetQORClassName() const { return DragGestureEvent_ClassName; }
// The parent call has to name the drag family. Going directly to GestureEvent::Is would compile,
// but a receiver asking for drags in general would then miss this phase.
bool DragStartGestureEvent::Is(const char* name) const { return name == DragStartGestureEvent_ClassName || DragGestureEvent::Is(name); }
const char* DragStartGestureEvent::GetQORClassName() const { return DragStartGestureEvent_ClassName; }
bool DragMoveGestureEvent::Is(const char* name) const { return name == DragMoveGestureEvent_ClassName || DragGestureEvent::Is(name); }
const char* DragMoveGestureEvent::GetQORClassName() const { return DragMoveGestureEvent_ClassName; }
bool DragEndGestureEvent::Is(const char* name) const { return name == DragEndGestureEvent_ClassName || DragGestureEvent::Is(name); }
const char* DragEndGestureEvent::GetQORClassName() const { return DragEndGestureEvent_ClassName; }
// This event has no fields, so its identity is all that a receiver can read from it.
bool PreventKeyboardCloseEvent::Is(const char* name) const { return name == PreventKeyboardCloseEvent_ClassName || GestureEvent::Is(name); }
const char* PreventKeyboardCloseEvent::GetQORClassName() const { return PreventKeyboardCloseEvent_ClassName; }
// Raw events form a family of their own: a raw start is not a touch start, although both carry an
// id and a position.
bool RawGestureEvent::Is(const char* name) const { return name == RawGestureEvent_ClassName || GestureEvent::Is(name); }
const char* RawGestureEvent::GetQORClassName() const { return RawGestureEvent_ClassName; }
bool RawStartGestureEvent::Is(const char* name) const { return name == RawStartGestureEvent_ClassName || RawGestureEvent::Is(name); }
const char* RawStartGestureEvent::GetQORClassName() const { return RawStartGestureEvent_ClassName; }
bool RawMoveGestureEvent::Is(const char* name) const { return name == RawMoveGestureEvent_ClassName || RawGestureEvent::Is(name); }
const char* RawMoveGestureEvent::GetQORClassName() const { return RawMoveGestureEvent_ClassName; }
bool RawEndGestureEvent::Is(const char* name) const { return name == RawEndGestureEvent_ClassName || RawGestureEvent::Is(name); }
const char* RawEndGestureEvent::GetQORClassName() const { return RawEndGestureEvent_ClassName; }
// MouseoverGesture searches for accepters by this family name and then sends them the start, move
// and end kinds, which pass this test through their parent call.
bool MouseoverGestureEvent::Is(const char* name) const { return name == MouseoverGestureEvent_ClassName || GestureEvent::Is(name); }
const char* MouseoverGestureEvent::GetQORClassName() const { return MouseoverGestureEvent_ClassName; }
bool MouseoverStartGestureEvent::Is(const char* name) const { return name == MouseoverStartGestureEvent_ClassName || MouseoverGestureEvent::Is(name); }
const char* MouseoverStartGestureEvent::GetQORClassName() const { return MouseoverStartGestureEvent_ClassName; }
bool MouseoverMoveGestureEvent::Is(const char* name) const { return name == MouseoverMoveGestureEvent_ClassName || MouseoverGestureEvent::Is(name); }
const char* MouseoverMoveGestureEvent::GetQORClassName() const { return MouseoverMoveGestureEvent_ClassName; }
bool MouseoverEndGestureEvent::Is(const char* name) const { return name == MouseoverEndGestureEvent_ClassName || MouseoverGestureEvent::Is(name); }
const char* MouseoverEndGestureEvent::GetQORClassName() const { return MouseoverEndGestureEvent_ClassName; }
bool ScrollGestureEvent::Is(const char* name) const { return name == ScrollGestureEvent_ClassName || GestureEvent::Is(name); }
const char* ScrollGestureEvent::GetQORClassName() const { return ScrollGestureEvent_ClassName; }
// The direction of a scroll lies in the class and not in a field, so a receiver tells up from down
// by asking for these two names.
bool ScrollUpGestureEvent::Is(const char* name) const { return name == ScrollUpGestureEvent_ClassName || ScrollGestureEvent::Is(name); }
const char* ScrollUpGestureEvent::GetQORClassName() const { return ScrollUpGestureEvent_ClassName; }
bool ScrollDownGestureEvent::Is(const char* name) const { return name == ScrollDownGestureEvent_ClassName || ScrollGestureEvent::Is(name); }
const char* ScrollDownGestureEvent::GetQORClassName() const { return ScrollDownGestureEvent_ClassName; }
// A swipe has no phases; one event carries both end points and the duration.
bool SwipeGestureEvent::Is(const char* name) const { return name == SwipeGestureEvent_ClassName || GestureEvent::Is(name); }
const char* SwipeGestureEvent::GetQORClassName() const { return SwipeGestureEvent_ClassName; }
bool PinchGestureEvent::Is(const char* name) const { return name == PinchGestureEvent_ClassName || GestureEvent::Is(name); }
const char* PinchGestureEvent::GetQORClassName() const { return PinchGestureEvent_ClassName; }
bool PinchStartGestureEvent::Is(const char* name) const { return name == PinchStartGestureEvent_ClassName || PinchGestureEvent::Is(name); }
const char* PinchStartGestureEvent::GetQORClassName() const { return PinchStartGestureEvent_ClassName; }
// Passing as PinchGestureEvent only promises a centre. The distance change exists in the move and
// end kinds, so check for one of those names before casting to reach it.
bool PinchMoveGestureEvent::Is(const char* name) const { return name == PinchMoveGestureEvent_ClassName || PinchGestureEvent::Is(name); }
const char* PinchMoveGestureEvent::GetQORClassName() const { return PinchMoveGestureEvent_ClassName; }
bool PinchEndGestureEvent::Is(const char* name) const { return name == PinchEndGestureEvent_ClassName || PinchGestureEvent::Is(name); }
const char* PinchEndGestureEvent::GetQORClassName() const { return PinchEndGestureEvent_ClassName; }
// This family does not descend from the drag events. Is(DragGestureEvent_ClassName) gives false
// here, and a cast to DragGestureEvent would be invalid in spite of the similar name.
bool MultiPointDragGestureEvent::Is(const char* name) const { return name == MultiPointDragGestureEvent_ClassName || GestureEvent::Is(name); }
const char* MultiPointDragGestureEvent::GetQORClassName() const { return MultiPointDragGestureEvent_ClassName; }
bool MultiPointDragStartGestureEvent::Is(const char* name) const { return name == MultiPointDragStartGestureEvent_ClassName || MultiPointDragGestureEvent::Is(name); }
const char* MultiPointDragStartGestureEvent::GetQORClassName() const { return MultiPointDragStartGestureEvent_ClassName; }
bool MultiPointDragMoveGestureEvent::Is(const char* name) const { return name == MultiPointDragMoveGestureEvent_ClassName || MultiPointDragGestureEvent::Is(name); }
const char* MultiPointDragMoveGestureEvent::GetQORClassName() const { return MultiPointDragMoveGestureEvent_ClassName; }
bool MultiPointDragEndGestureEvent::Is(const char* name) const { return name == MultiPointDragEndGestureEvent_ClassName || MultiPointDragGestureEvent::Is(name); }
const char* MultiPointDragEndGestureEvent::GetQORClassName() const { return MultiPointDragEndGestureEvent_ClassName; }
// Another direct child of the root: it answers to neither the drag name nor the tap name.
bool DragTapRotateGestureEvent::Is(const char* name) const { return name == DragTapRotateGestureEvent_ClassName || GestureEvent::Is(name); }
const char* DragTapRotateGestureEvent::GetQORClassName() const { return DragTapRotateGestureEvent_ClassName; }

namespace {
// The divisor shared by the three speeds. Without the zero case, a swipe that neither moved nor
// took time would divide zero by zero and give not-a-number.
float swipeMilliseconds(uint64_t duration)
{
    // A float holds whole milliseconds exactly up to 16777216, over four and a half hours; longer
    // durations are rounded.
    return duration == 0 ? 1.0f : (float)duration;
}
} // namespace

// Measures the straight line between the end points, so a curved swipe counts as shorter than the
// path the finger took. From (100, 100) to (400, 500) in 250 ms the differences are 300 and 400,
// the length is 500 and the speed is 2.
float SwipeGestureEvent::getVelocity() const
{
    float dx = endX - startX;
    float dy = endY - startY;
    return std::sqrt(dx * dx + dy * dy) / swipeMilliseconds(duration);
}

// Signed, unlike getVelocity: negative when the swipe ends at a smaller x than it began. The swipe
// in the example above gives 300 / 250 = 1.2.
float SwipeGestureEvent::getVelocityX() const
{
    return (endX - startX) / swipeMilliseconds(duration);
}

// Signed in the same way. The example gives 400 / 250 = 1.6, and 1.2 and 1.6 combine to the total
// speed of 2.
float SwipeGestureEvent::getVelocityY() const
{
    return (endY - startY) / swipeMilliseconds(duration);
}

// The angle runs from the positive y axis towards positive x, between -pi and pi: growing y gives
// 0, growing x gives pi/2 and shrinking x gives -pi/2. Differences of 300 and 400 give about 0.64.
// To turn the angle back into a vector, take the sine for x and the cosine for y.
float SwipeGestureEvent::getDirection() const
{
    // Horizontal difference first, as the widgets expect.
    return std::atan2(endX - startX, endY - startY);
}

} // namespace Brask
