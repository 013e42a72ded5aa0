/*
 * Declares the event hierarchy and the two virtual methods that tell its kinds apart. A sender
 * fills in the plain public fields; a receiver asks Is for the class it handles, casts down to it
 * and reads them. Family bases hold the fields their phases share, and a phase class adds only
 * what is special to it. One macro declares the identity methods for every class below the root.
 * Apart from identity, only the swipe event computes anything, deriving speeds and a direction
 * from its fields.
 */
#pragma once
// The gesture events that recognisers send and touchable objects receive.
// Each recogniser owns one instance per event kind and overwrites it, so a
// receiver must not keep the pointer. Coordinates are virtual canvas units.
// Events are named by their class-name constants, compared by address.
#include <cstdint>

namespace Brask {

// Each pointer is defined once, so every file that includes this header compares against the same
// address. Defining them here without extern would give each file its own pointers, and equal text
// does not guarantee equal addresses.
extern const char* const GestureEvent_ClassName;
extern const char* const TouchGestureEvent_ClassName;
extern const char* const TouchStartGestureEvent_ClassName;
extern const char* const TouchMoveGestureEvent_ClassName;
extern const char* const TouchEndGestureEvent_ClassName;
extern const char* const TapGestureEvent_ClassName;
extern const char* const DoubleTapGestureEvent_ClassName;
extern const char* const HoldGestureEvent_ClassName;
extern const char* const DragGestureEvent_ClassName;
extern const char* const DragStartGestureEvent_ClassName;
extern const char* const DragMoveGestureEvent_ClassName;
extern const char* const DragEndGestureEvent_ClassName;
extern const char* const PreventKeyboardCloseEvent_ClassName;
extern const char* const RawGestureEvent_ClassName;
extern const char* const RawStartGestureEvent_ClassName;
extern const char* const RawMoveGestureEvent_ClassName;
extern const char* const RawEndGestureEvent_ClassName;
extern const char* const MouseoverGestureEvent_ClassName;
extern const char* const MouseoverStartGestureEvent_ClassName;
extern const char* const MouseoverMoveGestureEvent_ClassName;
extern const char* const MouseoverEndGestureEvent_ClassName;
extern const char* const ScrollGestureEvent_ClassName;
extern const char* const ScrollUpGestureEvent_ClassName;
extern const char* const ScrollDownGestureEvent_ClassName;
extern const char* const SwipeGestureEvent_ClassName;
extern const char* const PinchGestureEvent_ClassName;
extern const char* const PinchStartGestureEvent_ClassName;
extern const char* const PinchMoveGestureEvent_ClassName;
extern const char* const PinchEndGestureEvent_ClassName;
extern const char* const MultiPointDragGestureEvent_ClassName;
extern const char* const MultiPointDragStartGestureEvent_ClassName;
extern const char* const MultiPointDragMoveGestureEvent_ClassName;
extern const char* const MultiPointDragEndGestureEvent_ClassName;
extern const char* const DragTapRotateGestureEvent_ClassName;

// Holds no data. Copying an event through a reference to this type keeps only this empty part, so
// a receiver that wants the values later must copy the concrete class.
class GestureEvent {
public:
    // True for the object's own class and for each of its ancestors, so a true answer means that
    // the object can be cast with static_cast to the class of that name.
    virtual bool Is(const char* name) const;
    virtual const char* GetQORClassName() const;
    virtual ~GestureEvent() = default;
};

// A class without this line would inherit its parent's answers and pass as its parent. The macro
// brings its own semicolons, and override turns a changed signature in the root into a compile
// error.
#define BRASK_GESTURE_EVENT_IDENTITY                      \
    bool Is(const char* name) const override;             \
    const char* GetQORClassName() const override;

class TouchGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
};
class TouchStartGestureEvent : public TouchGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };
class TouchMoveGestureEvent : public TouchGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };
class TouchEndGestureEvent : public TouchGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };

// There is no contact id here, unlike in the touch and drag events, so a receiver cannot tell
// which finger tapped.
class TapGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    float x = 0.0f;
    float y = 0.0f;
};

class DoubleTapGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    float x = 0.0f;
    float y = 0.0f;
};

class HoldGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    float x = 0.0f;
    float y = 0.0f;
};

class DragGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
};
class DragStartGestureEvent : public DragGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };
// The change covers one move only; a receiver that needs the distance since the start must add the
// changes up or remember the start position.
class DragMoveGestureEvent : public DragGestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    float dx = 0.0f;   // change since the previous drag position
    float dy = 0.0f;
};
class DragEndGestureEvent : public DragGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };

// Asks whether a touch-down may close the on-screen keyboard.
class PreventKeyboardCloseEvent : public GestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };

class RawGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
};
class RawStartGestureEvent : public RawGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };
class RawMoveGestureEvent : public RawGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };
class RawEndGestureEvent : public RawGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };

class MouseoverGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
};
class MouseoverStartGestureEvent : public MouseoverGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };
class MouseoverMoveGestureEvent : public MouseoverGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };
// The position is where the pointer has gone, a point that no longer finds the accepter being
// left, so do not expect it to lie within that accepter.
class MouseoverEndGestureEvent : public MouseoverGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };

class ScrollGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    float x = 0.0f;   // mouse position
    float y = 0.0f;
};
class ScrollUpGestureEvent : public ScrollGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };
class ScrollDownGestureEvent : public ScrollGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };

class SwipeGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    // Virtual units per millisecond; a swipe within one millisecond counts
    // as lasting one, so flings never see an infinite speed.
    float getVelocity() const;
    float getVelocityX() const;
    float getVelocityY() const;
    // Radians: atan2 of the horizontal and the vertical difference.
    float getDirection() const;

    // The methods above read these fields afresh on each call and cache nothing, so all of them
    // must be set before a speed or direction is asked for.
    float startX = 0.0f;
    float startY = 0.0f;
    float endX = 0.0f;
    float endY = 0.0f;
    uint64_t duration = 0;   // milliseconds
};

class PinchGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    float centreX = 0.0f;
    float centreY = 0.0f;
};
class PinchStartGestureEvent : public PinchGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };
// The start event has no distance change, which is why the field sits here and in the end event
// instead of in the shared base.
class PinchMoveGestureEvent : public PinchGestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    float distanceChange = 0.0f;
};
class PinchEndGestureEvent : public PinchGestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    float distanceChange = 0.0f;
};

// The count is the number of contacts held when the event is sent. Each new finger sends another
// start, so a receiver can see several starts before one end and should take the count from the
// latest.
class MultiPointDragGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    int fingerCount = 0;
    float x = 0.0f;
    float y = 0.0f;
};
class MultiPointDragStartGestureEvent : public MultiPointDragGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };
// MultiPointDragGesture sends the centroid before the move as the position, so x plus dx is the
// current one: x 100 with dx 10 means 110.
class MultiPointDragMoveGestureEvent : public MultiPointDragGestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    float dx = 0.0f;
    float dy = 0.0f;
};
class MultiPointDragEndGestureEvent : public MultiPointDragGestureEvent { public: BRASK_GESTURE_EVENT_IDENTITY };

// The two points are told apart by role; no contact ids are passed on.
class DragTapRotateGestureEvent : public GestureEvent {
public:
    BRASK_GESTURE_EVENT_IDENTITY
    int clockwise = 0;
    float x1 = 0.0f;   // the held finger
    float y1 = 0.0f;
    float x2 = 0.0f;   // where the second finger went down
    float y2 = 0.0f;
};

#undef BRASK_GESTURE_EVENT_IDENTITY

} // namespace Brask
