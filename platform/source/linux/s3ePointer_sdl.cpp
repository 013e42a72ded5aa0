// Mouse and finger events of SDL to pointer and touch changes, in surface
// pixels.
#include <math.h>

#include "s3eDevice_internal.h"
#include "s3ePointer.h"
#include "s3ePointer_internal.h"
#include "s3eSurface.h"

namespace {

// Turns SDL mouse and finger events into pointer and touch changes. Mouse positions arrive in
// window coordinates and are scaled here by the surface-to-window ratio, then rounded: at a ratio
// of 2, 100.0 becomes 200. Finger positions arrive as fractions of the window and are scaled by
// the surface size instead, so they must not pass through this function.
int32 toSurface(float windowCoordinate) {
    return int32(lroundf(windowCoordinate * s3eSurfaceToWindowRatio()));
}

}  // namespace

// Returns true for the event types it knows, including mouse events dropped as copies of touches,
// and false for others.
bool s3ePointerHandleSDLEvent(const SDL_Event* event) {
    switch (event->type) {
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events; the finger events
        // below already drive the first touch and button 0.
        if (event->motion.which == SDL_TOUCH_MOUSEID) return true;
        s3ePointerSetPos(toSurface(float(event->motion.x)), toSurface(float(event->motion.y)), S3E_POINTER_MOUSE_ID,
                         -1);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event->button.which == SDL_TOUCH_MOUSEID) return true;
        bool down = event->type == SDL_MOUSEBUTTONDOWN;
        int32 x = toSurface(float(event->button.x));
        int32 y = toSurface(float(event->button.y));
        IwTrace(DEVICE_VERBOSE, ("Mouse button: id=%d btn=%d %s (%d, %d)", int(event->button.which),
                                 int(event->button.button), down ? "down" : "up", x, y));
        // Buttons other than middle and right, extra side buttons included, count as the select
        // button.
        int32 button = event->button.button == SDL_BUTTON_MIDDLE  ? S3E_POINTER_BUTTON_MIDDLEMOUSE
                       : event->button.button == SDL_BUTTON_RIGHT ? S3E_POINTER_BUTTON_RIGHTMOUSE
                                                                  : S3E_POINTER_BUTTON_SELECT;
        s3ePointerSetButtonState(button, down, x, y);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (event->wheel.which == SDL_TOUCH_MOUSEID) return true;
        int32 button = event->wheel.y < 0 ? S3E_POINTER_BUTTON_MOUSEWHEELDOWN : S3E_POINTER_BUTTON_MOUSEWHEELUP;
        // A wheel step has no release of its own, so press and release are sent together;
        // otherwise the button would stay down. The -1 pair stands in for a position, which is not
        // read from the event.
        s3ePointerSetButtonState(button, true, -1, -1);
        s3ePointerSetButtonState(button, false, -1, -1);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
        // A fraction of 0.5 on a surface 1080 wide gives x = 540. The finger id tells simultaneous
        // touches apart, and motion events use the same id.
        s3ePointerSetTouchState(uint64(event->tfinger.fingerId), event->type == SDL_FINGERDOWN,
                                int32(lroundf(event->tfinger.x * float(s3eSurfaceGetWidth()))),
                                int32(lroundf(event->tfinger.y * float(s3eSurfaceGetHeight()))),
                                int32(event->tfinger.pressure));
        return true;
    case SDL_FINGERMOTION:
        s3ePointerSetPos(int32(lroundf(event->tfinger.x * float(s3eSurfaceGetWidth()))),
                         int32(lroundf(event->tfinger.y * float(s3eSurfaceGetHeight()))),
                         uint64(event->tfinger.fingerId), int32(event->tfinger.pressure));
        return true;
    default:
        return false;
    }
}
