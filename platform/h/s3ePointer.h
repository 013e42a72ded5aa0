// Pointer and touch: the mouse-style pointer (position, six buttons) and up
// to ten simultaneous touches, as states read once per frame and as events
// for registered callbacks. The first touch doubles as the pointer and its
// left button. Positions are surface pixels.
#ifndef S3E_POINTER_H
#define S3E_POINTER_H

#include "s3eTypes.h"

typedef enum s3ePointerButton {
    S3E_POINTER_BUTTON_SELECT = 0,       // left, and the first touch
    S3E_POINTER_BUTTON_RIGHTMOUSE = 1,
    S3E_POINTER_BUTTON_MIDDLEMOUSE = 2,
    S3E_POINTER_BUTTON_MOUSEWHEELUP = 3,
    S3E_POINTER_BUTTON_MOUSEWHEELDOWN = 4,
    S3E_POINTER_BUTTON_5 = 5,
    S3E_POINTER_BUTTON_MAX = 6
} s3ePointerButton;

#define S3E_POINTER_TOUCH_MAX 10

// Button and touch states, as for keys.
typedef enum s3ePointerState {
    S3E_POINTER_STATE_UP = 0,
    S3E_POINTER_STATE_DOWN = 1,
    S3E_POINTER_STATE_PRESSED = 2,
    S3E_POINTER_STATE_RELEASED = 4,
    S3E_POINTER_STATE_UNKNOWN = 5   // button or touch number out of range
} s3ePointerState;

typedef enum s3ePointerProperty {
    S3E_POINTER_AVAILABLE = 0,
    S3E_POINTER_HIDE_CURSOR = 1,
    S3E_POINTER_TYPE = 2,
    S3E_POINTER_STYLUS_TYPE = 3,
    S3E_POINTER_MULTI_TOUCH_AVAILABLE = 4,
    S3E_POINTER_TOUCH_TYPE = 5,
    S3E_POINTER_MAX_TOUCHES = 6,
    S3E_POINTER_PRESSURE_MIN = 7,
    S3E_POINTER_PRESSURE_MAX = 8
} s3ePointerProperty;

typedef enum s3ePointerCallback {
    S3E_POINTER_BUTTON_EVENT = 0,
    S3E_POINTER_MOTION_EVENT = 1,
    S3E_POINTER_TOUCH_EVENT = 2,
    S3E_POINTER_TOUCH_MOTION_EVENT = 3,
    S3E_POINTER_WHEEL_CHANGED_EVENT = 4,
    S3E_POINTER_CALLBACK_MAX = 5
} s3ePointerCallback;

struct s3ePointerEvent {
    int32 m_Button;
    int32 m_Pressed;
    int32 m_x;
    int32 m_y;
    int32 m_Pressure;   // 0 for mouse buttons
};

struct s3ePointerMotionEvent {
    int32 m_x;
    int32 m_y;
    int32 m_Pressure;
};

struct s3ePointerTouchEvent {
    uint32 m_TouchID;
    int32 m_Pressed;
    int32 m_x;
    int32 m_y;
    int32 m_Pressure;
};

struct s3ePointerTouchMotionEvent {
    uint32 m_TouchID;
    int32 m_x;
    int32 m_y;
    int32 m_Pressure;
};

struct s3ePointerWheelChangedEvent {
    int32 m_Delta;
};

// The mouse as opposed to a touch (s3ePointerSetPos).
#define S3E_POINTER_MOUSE_ID (~uint64(0))

s3eResult s3ePointerInit();
void s3ePointerTerminate();

s3eResult s3ePointerRegister(s3ePointerCallback notification, s3eCallback callback, void* userData);
s3eResult s3ePointerUnRegister(s3ePointerCallback notification, s3eCallback callback);

int32 s3ePointerGetInt(s3ePointerProperty property);
s3eResult s3ePointerSetInt(s3ePointerProperty property, int32 value);

// Starts a new frame; 1 while the module is stopped.
s3eResult s3ePointerUpdate();
int32 s3ePointerGetState(s3ePointerButton button);
int32 s3ePointerGetTouchState(uint32 touch);
int32 s3ePointerGetX();
int32 s3ePointerGetY();
int32 s3ePointerGetPressure();
int32 s3ePointerGetTouchX(uint32 touch);
int32 s3ePointerGetTouchY(uint32 touch);
int32 s3ePointerGetTouchPressure(uint32 touch);

// Changes, from the event pump. -1 coordinates keep the current position.
void s3ePointerSetButtonState(int32 button, bool pressed, int32 x, int32 y);
void s3ePointerSetTouchState(uint64 osTouchId, bool pressed, int32 x, int32 y, int32 pressure);
void s3ePointerSetPos(int32 x, int32 y, uint64 osTouchId, int32 pressure);
void s3ePointerSetReleasedAll();
void s3ePointerSetWheelChange(int32 delta);

// Touch numbers of the operating system's touch ids; -1 when none.
int32 s3ePointerMapOSTouchID(uint64 osTouchId, bool create);
void s3ePointerUnmapOSTouch(uint64 osTouchId);

int32 s3ePointerGetError();
const char* s3ePointerGetErrorString();

#endif
