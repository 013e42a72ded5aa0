#pragma once
// Turns the platform's pointer and touch callbacks into gestures: keeps the
// contacts that are down, maps device pixels onto the virtual canvas,
// measures millimetres on the glass and feeds every change, in a fixed
// order, to a fixed list of recognisers. Main thread only.
#include <cstdint>
#include <vector>

#include <glm/mat4x3.hpp>

#include "BraskGesture.h"

struct s3ePointerEvent;
struct s3ePointerMotionEvent;
struct s3ePointerTouchEvent;
struct s3ePointerTouchMotionEvent;

namespace Brask {

class GestureEngine {
public:
    // Milliseconds of a monotonic clock (the platform timer by default).
    typedef uint64_t (*ClockFunction)();
    // Whether the developer console wants the mouse at a device point; the
    // query also moves the console's mouse, so it is asked for every change.
    typedef bool (*MouseCaptureQuery)(int x, int y);

    GestureEngine();
    GestureEngine(const GestureEngine&) = delete;
    GestureEngine& operator=(const GestureEngine&) = delete;
    ~GestureEngine();

    // Registers the callbacks of the mode the device allows and builds the
    // recognisers.
    void init();
    // The same with the answer to "are touch devices present" given.
    void init(bool touchDevicesPresent);
    void release();

    static int32_t multiTouchButtonCB(void* event, void* engine);
    static int32_t multiTouchMotionCB(void* event, void* engine);
    static int32_t singleTouchButtonCB(void* event, void* engine);
    static int32_t singleTouchMotionCB(void* event, void* engine);

    void processTouchPoint(int id, int x, int y, TouchPoint::TouchState state);
    void update(float elapsedMs);
    void reset();
    void reset(BaseScene* scene);
    void ResetGestures(GestureAccepter* accepter);

    void addDispatcher(GestureDispatcher* dispatcher);
    void removeDispatcher(GestureDispatcher* dispatcher);
    GestureAccepter* FindAndAssignGestureAccepter(float x, float y, const char* eventName);

    void SetDpi(int dpi);
    int GetDpi() const { return dpi; }
    void SetScreenToVirtualMatrix(const glm::mat4x3& matrix);
    void UpdateVirtualToMilliMeters();
    void ScreenToVirtual(float& x, float& y) const;
    // Millimetres between two points in virtual coordinates.
    float PhysicalDistance(float x1, float y1, float x2, float y2) const;

    void SetTabletMode();
    void SetMouseMode();
    bool IsTabletModeAvailable() const;
    bool IsPointerAvailable() const;
    bool IsMultiTouchMode() const { return multiTouch; }
    // While one contact is held, presses of further touch points are
    // ignored, and so is everything those points do until released.
    void SetSingleTouch(bool on) { singleTouch = on; }
    bool IsSingleTouch() const { return singleTouch; }

    void SetClock(ClockFunction clock);
    uint64_t GetTimeMs() const { return clock(); }
    void SetMouseCaptureQuery(MouseCaptureQuery query) { mouseCapture = query; }

    const Gesture::TouchTable& GetTouches() const { return touches; }
    const std::vector<Gesture*>& GetGestures() const { return gestures; }

private:
    void registerCallbacks(bool touchMode);
    void unregisterCallbacks(bool touchMode);
    void feed(TouchPoint& point);

    Gesture::TouchTable touches;
    TouchPoint* mouseOver = nullptr;
    std::vector<Gesture*> gestures;
    Gesture::DispatcherList dispatchers;
    glm::mat4x3 screenToVirtual;
    int dpi = 150;
    float mmPerPixel = 0.0f;
    bool multiTouch = false;
    bool singleTouch = false;
    bool touchDevices = false;
    bool callbacksRegistered = false;
    ClockFunction clock;
    MouseCaptureQuery mouseCapture = nullptr;
};

} // namespace Brask
