// Pointer module: button and touch states (live, and a frame copy taken
// by s3ePointerUpdate), the touch-number map and the pointer events.
#include "s3ePointer.h"

#include <string.h>

#include <SDL.h>

#include "s3eDevice_internal.h"
#include "s3ePointer_internal.h"

namespace {

// The live position is held in 16 bits, so setLivePosition narrows what it is given.
struct Point16 {
    int16 x;
    int16 y;
};

// The live fields are written as events arrive, and the frame fields are what the getters read.
// Apart from the position before the first update, live values reach the frame fields only in
// s3ePointerUpdate. Slot i of touchIds holds the system's id of touch number i.
struct PointerGlobals {
    uint8 frameButtons[S3E_POINTER_BUTTON_MAX];
    uint8 liveButtons[S3E_POINTER_BUTTON_MAX];
    int32 frameX;
    int32 frameY;
    int32 framePressure;
    uint64 touchIds[S3E_POINTER_TOUCH_MAX];
    uint8 frameTouches[S3E_POINTER_TOUCH_MAX];
    uint8 liveTouches[S3E_POINTER_TOUCH_MAX];
    int32 frameTouchX[S3E_POINTER_TOUCH_MAX];
    int32 frameTouchY[S3E_POINTER_TOUCH_MAX];
    int32 frameTouchPressure[S3E_POINTER_TOUCH_MAX];
    int32 liveTouchX[S3E_POINTER_TOUCH_MAX];
    int32 liveTouchY[S3E_POINTER_TOUCH_MAX];
    int32 liveTouchPressure[S3E_POINTER_TOUCH_MAX];
    Point16 livePos;
    int32 livePressure;
    uint8 updated;
};

PointerGlobals g_Pointer;
// Marks an unused slot in touchIds. Zero cannot serve, since it may be a real touch id;
// s3ePointerMapOSTouchID refuses this value as an id.
constexpr uint64 kFreeTouch = ~uint64(0);

// The start-up code sets this bit only after s3ePointerInit has returned, so the setters ignore
// changes until then.
bool isStarted() {
    return s3eDeviceIsInitialised(S3E_DEVICE_INIT_POINTER);
}

void queue(int32 notification, const void* data, int32 size) {
    s3eCallbacksEnqueue(S3E_MODULE_POINTER, notification, const_cast<void*>(data), size, nullptr, S3E_FALSE,
                        nullptr, nullptr);
}

void queueButton(int32 button, int32 pressed, int32 x, int32 y, int32 pressure) {
    s3ePointerEvent event = {button, pressed, x, y, pressure};
    queue(S3E_POINTER_BUTTON_EVENT, &event, sizeof event);
}

// Live position, and the frame position too until the first update.
void setLivePosition(int32 x, int32 y, int32 pressure) {
    g_Pointer.livePos.x = int16(x);
    g_Pointer.livePos.y = int16(y);
    g_Pointer.livePressure = pressure;
    // Lets a caller that has not yet called s3ePointerUpdate read a current position. Pressure is
    // not mirrored, so framePressure stays at -1 until the first update.
    if (!g_Pointer.updated) {
        g_Pointer.frameX = g_Pointer.livePos.x;
        g_Pointer.frameY = g_Pointer.livePos.y;
    }
}

}  // namespace

s3eResult s3ePointerInit() {
    s3eInitGlobals(S3E_GLOBALS_POINTER, &g_Pointer, sizeof g_Pointer);
    memset(&g_Pointer, 0, sizeof g_Pointer);
    // The memset left every slot at id 0, which would look like a mapped touch, so the slots are
    // marked free here. A pressure of -1 is also what mouse moves report.
    for (int i = 0; i < S3E_POINTER_TOUCH_MAX; ++i) {
        g_Pointer.touchIds[i] = kFreeTouch;
        g_Pointer.frameTouchPressure[i] = -1;
        g_Pointer.liveTouchPressure[i] = -1;
    }
    g_Pointer.framePressure = -1;
    g_Pointer.livePressure = -1;
    // Comes last, so that the handler finds the state already set up.
    s3eDeviceRegisterSDLEventHandler(40, s3ePointerHandleSDLEvent);
    return S3E_RESULT_SUCCESS;
}

void s3ePointerTerminate() {
    // The handler goes first, so that no event reaches the state while it is being released.
    s3eDeviceUnregisterSDLEventHandler(s3ePointerHandleSDLEvent);
    if (s3eDeviceCheckQuitRequest()) {
        s3eCallbacksUnRegisterDevice(S3E_MODULE_POINTER, nullptr);
    }
    s3eFreeGlobals(S3E_GLOBALS_POINTER, &g_Pointer, sizeof g_Pointer);
}

s3eResult s3ePointerRegister(s3ePointerCallback notification, s3eCallback callback, void* userData) {
    return s3eCallbacksRegister(S3E_MODULE_POINTER, S3E_POINTER_CALLBACK_MAX, notification, callback, userData,
                                S3E_FALSE);
}

s3eResult s3ePointerUnRegister(s3ePointerCallback notification, s3eCallback callback) {
    return s3eCallbacksUnRegister(S3E_MODULE_POINTER, S3E_POINTER_CALLBACK_MAX, notification, callback, nullptr);
}

// Answers even when the module is not started. A result of -1 is not by itself a failure: the
// pressure limits return it too, and only an unknown property also sets the error.
int32 s3ePointerGetInt(s3ePointerProperty property) {
    switch (property) {
    case S3E_POINTER_AVAILABLE: return isStarted() ? 1 : 0;
    case S3E_POINTER_HIDE_CURSOR: return SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE ? 1 : 0;
    case S3E_POINTER_TYPE:
    case S3E_POINTER_STYLUS_TYPE:
    case S3E_POINTER_TOUCH_TYPE:
        return 0;
    case S3E_POINTER_MULTI_TOUCH_AVAILABLE: return SDL_GetNumTouchDevices() > 0 ? 1 : 0;
    case S3E_POINTER_PRESSURE_MIN:
    case S3E_POINTER_PRESSURE_MAX:
        return -1;
    default:
        s3eErrorSet_internal(S3E_MODULE_POINTER, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
        return -1;
    }
}

s3eResult s3ePointerSetInt(s3ePointerProperty property, int32 value) {
    if (property == S3E_POINTER_HIDE_CURSOR) {
        // The property says hide, so a nonzero value turns the cursor off.
        SDL_ShowCursor(value ? SDL_DISABLE : SDL_ENABLE);
        return S3E_RESULT_SUCCESS;
    }
    s3eErrorSet_internal(S3E_MODULE_POINTER, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
    return S3E_RESULT_ERROR;
}

// Takes the frame copy; call it once per frame before reading states. Until the next call the
// getters keep returning the same values, whatever events arrive.
s3eResult s3ePointerUpdate() {
    if (!isStarted()) {
        return S3E_RESULT_ERROR;
    }
    PointerGlobals& g = g_Pointer;
    g.updated = 1;
    g.frameX = g.livePos.x;
    g.frameY = g.livePos.y;
    g.framePressure = g.livePressure;
    for (int i = 0; i < S3E_POINTER_BUTTON_MAX; ++i) {
        g.frameButtons[i] = g.liveButtons[i];
        // Only the down flag survives the copy, so a press or release shows for exactly one frame.
        // A button pressed and released between two updates appears once with both flags and
        // without down, and as 0 in the next frame.
        g.liveButtons[i] &= S3E_POINTER_STATE_DOWN;
    }
    for (int i = 0; i < S3E_POINTER_TOUCH_MAX; ++i) {
        g.frameTouches[i] = g.liveTouches[i];
        g.liveTouches[i] &= S3E_POINTER_STATE_DOWN;
        g.frameTouchX[i] = g.liveTouchX[i];
        g.frameTouchY[i] = g.liveTouchY[i];
        g.frameTouchPressure[i] = g.liveTouchPressure[i];
    }
    return S3E_RESULT_SUCCESS;
}

int32 s3ePointerGetState(s3ePointerButton button) {
    if (!isStarted()) {
        return 0;
    }
    if (button < 0 || button >= S3E_POINTER_BUTTON_MAX) {
        return S3E_POINTER_STATE_UNKNOWN;
    }
    return g_Pointer.frameButtons[button];
}

int32 s3ePointerGetTouchState(uint32 touch) {
    if (!isStarted()) {
        return 0;
    }
    // Touch 0 and the left button share one state, so a mouse click also reads as touch 0.
    if (touch == 0) {
        return g_Pointer.frameButtons[0];
    }
    if (touch >= S3E_POINTER_TOUCH_MAX) {
        return S3E_POINTER_STATE_UNKNOWN;
    }
    return g_Pointer.frameTouches[touch];
}

static int32 framePosition(bool wantX) {
    if (!isStarted()) {
        s3eErrorSet_internal(S3E_MODULE_POINTER, S3E_ERROR_UNINITIALISED, S3E_ERROR_PRI_NORMAL);
        return 0;
    }
    // Only a trace: the value returned is still usable, because setLivePosition fills the frame
    // position until the first update.
    if (!g_Pointer.updated) {
        IwTrace(S3E, ("s3ePointerUpdate() must be invoked before s3ePointerGetX/s3ePointerGetY() is called!"));
    }
    return wantX ? g_Pointer.frameX : g_Pointer.frameY;
}

int32 s3ePointerGetX() {
    return framePosition(true);
}

int32 s3ePointerGetY() {
    return framePosition(false);
}

int32 s3ePointerGetPressure() {
    return g_Pointer.framePressure;
}

static int32 touchCoordinate(uint32 touch, bool wantX) {
    if (!isStarted()) {
        s3eErrorSet_internal(S3E_MODULE_POINTER, S3E_ERROR_UNINITIALISED, S3E_ERROR_PRI_NORMAL);
        return 0;
    }
    // Touch 0 is answered with the pointer position, so it follows the mouse too. A touch number
    // out of range gives 0 and sets no error.
    if (touch == 0) {
        return framePosition(wantX);
    }
    if (touch >= S3E_POINTER_TOUCH_MAX) {
        return 0;
    }
    return wantX ? g_Pointer.frameTouchX[touch] : g_Pointer.frameTouchY[touch];
}

int32 s3ePointerGetTouchX(uint32 touch) {
    return touchCoordinate(touch, true);
}

int32 s3ePointerGetTouchY(uint32 touch) {
    return touchCoordinate(touch, false);
}

int32 s3ePointerGetTouchPressure(uint32 touch) {
    // As with the coordinates, touch 0 reads the pointer's own value.
    if (touch == 0) {
        return g_Pointer.framePressure;
    }
    if (touch >= S3E_POINTER_TOUCH_MAX) {
        return 0;
    }
    return g_Pointer.frameTouchPressure[touch];
}

// ---- Changes ----

void s3ePointerSetButtonState(int32 button, bool pressed, int32 x, int32 y) {
    if (!isStarted()) {
        return;
    }
    IwTrace(POINTER_VERBOSE, ("s3ePointerSetButtonState(button:%d, down:%d, x:%d, y:%d)", button, pressed, x, y));
    if (button < 0 || button >= S3E_POINTER_BUTTON_MAX) {
        IwAssertReportUID(S3E, "button < S3E_POINTER_BUTTON_MAX", 0, ("invalid button: %d", button));
        return;
    }
    // A -1 in either coordinate means the position is unknown and leaves the pointer where it is.
    // Moving first queues the motion event ahead of the button event.
    if (x != -1 && y != -1) {
        s3ePointerSetPos(x, y, S3E_POINTER_MOUSE_ID, -1);
    }
    uint8& state = g_Pointer.liveButtons[button];
    if (pressed) {
        // The wheel counts as two buttons that may be pressed again without a release, so each
        // press is reported. For other buttons a press while already down is dropped without an
        // event.
        bool wheel = button == S3E_POINTER_BUTTON_MOUSEWHEELUP || button == S3E_POINTER_BUTTON_MOUSEWHEELDOWN;
        if (!wheel && (state & S3E_POINTER_STATE_DOWN)) {
            return;
        }
        state |= S3E_POINTER_STATE_DOWN | S3E_POINTER_STATE_PRESSED;
    } else {
        state = uint8((state & ~S3E_POINTER_STATE_DOWN) | S3E_POINTER_STATE_RELEASED);
    }
    // The live position is sent rather than x and y, which may be -1.
    queueButton(button, pressed ? 1 : 0, g_Pointer.livePos.x, g_Pointer.livePos.y, 0);
}

void s3ePointerSetTouchState(uint64 osTouchId, bool pressed, int32 x, int32 y, int32 pressure) {
    if (!isStarted()) {
        return;
    }
    // Only a press may claim a slot. A release for an id that was never mapped ends here, with a
    // trace and no event.
    int32 n = s3ePointerMapOSTouchID(osTouchId, pressed);
    if (n < 0) {
        IwTrace(POINTER, ("s3ePointerSetTouchState(%lu,%u,%d,%d,%d) - no touchID", (unsigned long)osTouchId,
                          unsigned(pressed), x, y, pressure));
        return;
    }
    // The slot is freed at once, while n stays valid for the rest of the call. Example: ids 7 and
    // 9 hold slots 0 and 1; when 7 lifts, a new id 11 takes slot 0 and drives the pointer.
    if (!pressed) {
        s3ePointerUnmapOSTouch(osTouchId);
    }
    IwTrace(POINTER_VERBOSE, ("touch id %u (OS id %lu) %s (%d, %d) tapCount = %u pressure = %d", unsigned(n),
                              (unsigned long)osTouchId, pressed ? "started" : "ended", x, y, 1u, pressure));
    PointerGlobals& g = g_Pointer;
    g.liveTouchX[n] = x;
    g.liveTouchY[n] = y;
    g.liveTouchPressure[n] = pressure;
    s3ePointerTouchEvent event = {uint32(n), pressed ? 1 : 0, x, y, pressure};
    // Queued ahead of the checks below, so a repeated press still sends a touch event while the
    // flags, and for touch 0 the left button, stay as they are.
    queue(S3E_POINTER_TOUCH_EVENT, &event, sizeof event);
    uint8& state = g.liveTouches[n];
    if (pressed) {
        if (state & S3E_POINTER_STATE_DOWN) {
            return;
        }
        state |= S3E_POINTER_STATE_DOWN | S3E_POINTER_STATE_PRESSED;
    } else {
        if (!(state & S3E_POINTER_STATE_DOWN)) {
            return;
        }
        state = uint8((state & ~S3E_POINTER_STATE_DOWN) | S3E_POINTER_STATE_RELEASED);
    }
    if (n == 0) {
        // The first touch is also the pointer and its left button.
        g.liveButtons[0] = state;
        // Moves the pointer without a motion event; the button event below carries the position.
        setLivePosition(x, y, pressure);
        IwTrace(POINTER_VERBOSE, ("(old-style)touch id %u %s (%d, %d) tapCount = %u pressure %d", 0u,
                                  pressed ? "started" : "ended", x, y, 1u, pressure));
        queueButton(0, pressed ? 1 : 0, x, y, pressure);
    }
}

void s3ePointerSetPos(int32 x, int32 y, uint64 osTouchId, int32 pressure) {
    if (!isStarted()) {
        return;
    }
    PointerGlobals& g = g_Pointer;
    int32 n = -1;
    if (osTouchId != S3E_POINTER_MOUSE_ID) {
        // A move never claims a slot, so one for an unmapped touch is traced and then ignored.
        n = s3ePointerMapOSTouchID(osTouchId, false);
        if (x == -1 && n >= 0) x = g.liveTouchX[n];
        if (y == -1 && n >= 0) y = g.liveTouchY[n];
    } else {
        if (x == -1) x = g.livePos.x;
        if (y == -1) y = g.livePos.y;
    }
    // Must follow the replacement of -1 above, which means keep this coordinate. With the mouse at
    // (120, 40), a move to (-1, 50) gives (120, 50), while one to (-5, 50) gives (0, 50).
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (osTouchId != S3E_POINTER_MOUSE_ID) {
        IwTrace(POINTER_VERBOSE, ("move: touch id %u (OS ID = %lu) (%d %d) pressure: %d", unsigned(n),
                                  (unsigned long)osTouchId, x, y, pressure));
        if (n < 0) {
            return;
        }
        // A change of pressure alone is neither stored for the touch nor sent as a touch motion
        // event.
        if (x != g.liveTouchX[n] || y != g.liveTouchY[n]) {
            g.liveTouchX[n] = x;
            g.liveTouchY[n] = y;
            g.liveTouchPressure[n] = pressure;
            s3ePointerTouchMotionEvent event = {uint32(n), x, y, pressure};
            queue(S3E_POINTER_TOUCH_MOTION_EVENT, &event, sizeof event);
        }
        // Touch 0 goes on to move the pointer as well; other touches are done.
        if (n != 0) {
            return;
        }
    } else if (x == g.livePos.x && y == g.livePos.y) {
        return;
    }
    setLivePosition(x, y, pressure);
    s3ePointerMotionEvent event = {x, y, pressure};
    queue(S3E_POINTER_MOTION_EVENT, &event, sizeof event);
}

void s3ePointerSetReleasedAll() {
    for (int32 button = 0; button < S3E_POINTER_BUTTON_MAX; ++button) {
        if (g_Pointer.frameButtons[button] & S3E_POINTER_STATE_DOWN) {
            s3ePointerSetButtonState(button, false, 0, 0);
        }
    }
    // Each release also unmaps its id, so the slots come out free. s3ePointerMapOSTouchID relies
    // on this when it runs out of them.
    for (int32 i = 0; i < S3E_POINTER_TOUCH_MAX; ++i) {
        if (g_Pointer.touchIds[i] != kFreeTouch) {
            s3ePointerSetTouchState(g_Pointer.touchIds[i], false, 0, 0, -1);
        }
    }
}

// The change is only sent as an event; no state keeps it, so no getter can return it.
void s3ePointerSetWheelChange(int32 delta) {
    s3ePointerWheelChangedEvent event = {delta};
    queue(S3E_POINTER_WHEEL_CHANGED_EVENT, &event, sizeof event);
}

// Returns the touch number of a system id, or -1. A known id keeps its slot even when create is
// set, so a repeated press does not take a second one.
int32 s3ePointerMapOSTouchID(uint64 osTouchId, bool create) {
    if (osTouchId == kFreeTouch) {
        IwTrace(POINTER_VERBOSE, ("s3ePointerMapOSTouchID OSTouchID==-1 - return -1"));
        return -1;
    }
    for (int32 i = 0; i < S3E_POINTER_TOUCH_MAX; ++i) {
        if (g_Pointer.touchIds[i] == osTouchId) {
            return i;
        }
    }
    if (!create) {
        IwTrace(POINTER_VERBOSE, ("s3ePointerMapOSTouchID OSTouchID==%lu not found, return -1",
                                  (unsigned long)osTouchId));
        return -1;
    }
    // The second pass runs only when no slot was free, after everything has been released, and
    // then normally takes slot 0. The releases call back into this function with create false, so
    // they cannot start another round.
    for (int pass = 0; pass < 2; ++pass) {
        for (int32 i = 0; i < S3E_POINTER_TOUCH_MAX; ++i) {
            if (g_Pointer.touchIds[i] == kFreeTouch) {
                g_Pointer.touchIds[i] = osTouchId;
                IwTrace(POINTER_VERBOSE, ("Mapping OS Touch ID %lu to S3E ID %lu", (unsigned long)osTouchId,
                                          (unsigned long)i));
                return i;
            }
        }
        // Never fail a new touch: release everything and map again.
        IwTrace(POINTER, ("Out of OS touch -> S3E touch id mappings!"));
        s3ePointerSetReleasedAll();
    }
    // Reached only if the release freed nothing, as when the module is not started and
    // s3ePointerSetTouchState returns early.
    return -1;
}

void s3ePointerUnmapOSTouch(uint64 osTouchId) {
    bool found = false;
    for (int32 i = 0; i < S3E_POINTER_TOUCH_MAX; ++i) {
        if (g_Pointer.touchIds[i] == osTouchId) {
            g_Pointer.touchIds[i] = kFreeTouch;
            IwTrace(POINTER_VERBOSE, ("Unmapping OS Touch ID %lu and S3E ID %lu", (unsigned long)osTouchId,
                                      (unsigned long)i));
            found = true;
        }
    }
    if (!found) {
        IwTrace(POINTER, ("Unknown OS touch ID %lu", (unsigned long)osTouchId));
    }
}

// Reports the error kept under this module's id, which the property and position calls above set.
int32 s3ePointerGetError() {
    return s3eErrorGet(S3E_MODULE_POINTER);
}

const char* s3ePointerGetErrorString() {
    return s3eErrorGetString(S3E_MODULE_POINTER);
}
