// Contact tracking, coordinate mapping and the fixed list of recognisers.
#include "BraskGestureEngine.h"

#include <algorithm>
#include <cmath>

#include "BraskBasicGesture.h"
#include "BraskDragTapRotateGesture.h"
#include "BraskMouseoverGesture.h"
#include "BraskMultiPointDragGesture.h"
#include "BraskPinchGesture.h"
#include "BraskRawGesture.h"
#include "BraskScrollGesture.h"
#include "BraskSwipeGesture.h"
#include "s3ePointer.h"
#include "s3eTimer.h"

namespace Brask {

namespace {
uint64_t platformClock()
{
    return (uint64_t)s3eTimerGetMs();
}

GestureEngine* engineOf(void* userData)
{
    return static_cast<GestureEngine*>(userData);
}
} // namespace

// The identity matrix makes virtual coordinates equal device pixels until SetScreenToVirtualMatrix
// is called.
GestureEngine::GestureEngine() : screenToVirtual(1.0f), clock(platformClock) {}

GestureEngine::~GestureEngine()
{
    release();
}

void GestureEngine::init()
{
    init(s3ePointerGetInt(S3E_POINTER_MULTI_TOUCH_AVAILABLE) == 1);
}

void GestureEngine::init(bool touchDevicesPresent)
{
    // Must come before multiTouch changes, because release unregisters the callbacks of the mode
    // that multiTouch names. It also lets init be called again without doubling the recognisers.
    release();
    // What the device can do, kept apart from multiTouch, the mode in use, which SetMouseMode and
    // SetTabletMode switch.
    touchDevices = touchDevicesPresent;
    multiTouch = touchDevicesPresent;
    registerCallbacks(multiTouch);

    // The engine owns these objects, and feed and update visit them in this order.
    gestures.push_back(new RawGesture(this));
    gestures.push_back(new BasicGesture(this));
    gestures.push_back(new MultiPointDragGesture(this));
    gestures.push_back(new DragTapRotateGesture(this));
    gestures.push_back(new SwipeGesture(this));
    gestures.push_back(new PinchGesture(this));
    gestures.push_back(new MouseoverGesture(this));
    gestures.push_back(new ScrollGesture(this));

    mouseOver = new TouchPoint();
    mouseOver->id = -1;
}

// Can run twice, as it does when the destructor follows an explicit call: the lists are then
// empty, mouseOver is null and callbacksRegistered is false. The dispatchers are not owned and
// stay in their list.
void GestureEngine::release()
{
    for (Gesture* gesture : gestures)
        delete gesture;
    gestures.clear();
    for (auto& entry : touches)
        delete entry.second;
    touches.clear();
    delete mouseOver;
    mouseOver = nullptr;
    if (callbacksRegistered)
        unregisterCallbacks(multiTouch);
}

// The callbacks get this engine as user data, so they have to be unregistered before it is
// destroyed; release does that.
void GestureEngine::registerCallbacks(bool touchMode)
{
    if (touchMode) {
        s3ePointerRegister(S3E_POINTER_TOUCH_EVENT, multiTouchButtonCB, this);
        s3ePointerRegister(S3E_POINTER_TOUCH_MOTION_EVENT, multiTouchMotionCB, this);
    } else {
        s3ePointerRegister(S3E_POINTER_BUTTON_EVENT, singleTouchButtonCB, this);
        s3ePointerRegister(S3E_POINTER_MOTION_EVENT, singleTouchMotionCB, this);
    }
    callbacksRegistered = true;
}

void GestureEngine::unregisterCallbacks(bool touchMode)
{
    if (touchMode) {
        s3ePointerUnRegister(S3E_POINTER_TOUCH_EVENT, multiTouchButtonCB);
        s3ePointerUnRegister(S3E_POINTER_TOUCH_MOTION_EVENT, multiTouchMotionCB);
    } else {
        s3ePointerUnRegister(S3E_POINTER_BUTTON_EVENT, singleTouchButtonCB);
        s3ePointerUnRegister(S3E_POINTER_MOTION_EVENT, singleTouchMotionCB);
    }
    callbacksRegistered = false;
}

int32_t GestureEngine::multiTouchButtonCB(void* data, void* userData)
{
    const auto* event = static_cast<const s3ePointerTouchEvent*>(data);
    if (event && userData)
        engineOf(userData)->processTouchPoint((int)event->m_TouchID, event->m_x, event->m_y,
                                              event->m_Pressed ? TouchPoint::TOUCH_PRESSED
                                                               : TouchPoint::TOUCH_RELEASED);
    return 0;
}

int32_t GestureEngine::multiTouchMotionCB(void* data, void* userData)
{
    const auto* event = static_cast<const s3ePointerTouchMotionEvent*>(data);
    if (event && userData)
        engineOf(userData)->processTouchPoint((int)event->m_TouchID, event->m_x, event->m_y,
                                              TouchPoint::TOUCH_MOVED);
    return 0;
}

int32_t GestureEngine::singleTouchButtonCB(void* data, void* userData)
{
    const auto* event = static_cast<const s3ePointerEvent*>(data);
    if (!event || !userData)
        return 0;
    // Each wheel step arrives as a press and a release of button 3 or 4;
    // both become a step of the mouse position.
    if (event->m_Button == S3E_POINTER_BUTTON_MOUSEWHEELUP || event->m_Button == S3E_POINTER_BUTTON_MOUSEWHEELDOWN) {
        engineOf(userData)->processTouchPoint(-1, event->m_x, event->m_y,
                                              event->m_Button == S3E_POINTER_BUTTON_MOUSEWHEELUP
                                                  ? TouchPoint::TOUCH_WHEEL_UP
                                                  : TouchPoint::TOUCH_WHEEL_DOWN);
        return 0;
    }
    // Mouse buttons stand in for fingers: holding the left button (0) and clicking the right one
    // (1) gives two contacts, enough for a rotation gesture unless singleTouch is set.
    int id = 0;
    switch (event->m_Button) {
    case S3E_POINTER_BUTTON_RIGHTMOUSE: id = 1; break;
    case S3E_POINTER_BUTTON_MIDDLEMOUSE: id = 2; break;
    case S3E_POINTER_BUTTON_5: id = 3; break;
    default: id = 0; break;
    }
    engineOf(userData)->processTouchPoint(id, event->m_x, event->m_y,
                                          event->m_Pressed ? TouchPoint::TOUCH_PRESSED : TouchPoint::TOUCH_RELEASED);
    return 0;
}

// Mouse motion carries id 0, so it moves only the left button's contact. Contacts of other buttons
// keep their press position until the release brings a new one.
int32_t GestureEngine::singleTouchMotionCB(void* data, void* userData)
{
    const auto* event = static_cast<const s3ePointerMotionEvent*>(data);
    if (event && userData)
        engineOf(userData)->processTouchPoint(0, event->m_x, event->m_y, TouchPoint::TOUCH_MOVED);
    return 0;
}

// All recognisers get the same point by reference, so a change made by one is seen by those after
// it.
void GestureEngine::feed(TouchPoint& point)
{
    for (size_t i = 0; i < gestures.size(); ++i)
        gestures[i]->processChange(touches, point, dispatchers);
}

// A change runs through up to three stages: the console may take a press, in mouse mode a move or
// wheel step updates the mouse position, and then the contact with this id is changed or created.
// A wheel step has id -1, which is never in the table, and so ends after the second stage.
void GestureEngine::processTouchPoint(int id, int x, int y, TouchPoint::TouchState state)
{
    // Asked for every change but heeded only for a press, so a contact that began earlier still
    // gets its moves and its release. The release after a swallowed press finds no contact and is
    // dropped.
    const bool consoleWants = mouseCapture && mouseCapture(x, y);
    if (state == TouchPoint::TOUCH_PRESSED && consoleWants)
        return;   // the press belongs to the developer console

    if (!multiTouch && mouseOver
        && (state == TouchPoint::TOUCH_MOVED || state == TouchPoint::TOUCH_WHEEL_UP
            || state == TouchPoint::TOUCH_WHEEL_DOWN)) {
        mouseOver->x = x;
        mouseOver->y = y;
        mouseOver->state = state;
        // While the left button is held, one mouse move reaches the recognisers twice, first with
        // id -1 and then with id 0. They tell the two apart by the id.
        TouchPoint copy = *mouseOver;
        feed(copy);
    }

    auto it = touches.find(id);
    if (it != touches.end()) {
        // Recognisers see the new position while the table still holds the old.
        TouchPoint change = *it->second;
        change.x = x;
        change.y = y;
        change.state = state;
        feed(change);
        // Looked up again because a recogniser's handler may have led to release, which empties
        // the table and would leave the old iterator dangling.
        it = touches.find(id);
        if (it == touches.end())
            return;
        it->second->x = x;
        it->second->y = y;
        it->second->state = state;
        // Removed only after feeding: when one of two fingers lifts, the recognisers still count
        // two contacts during that change.
        if (state == TouchPoint::TOUCH_RELEASED) {
            delete it->second;
            touches.erase(it);
        }
        return;
    }

    // Only a press starts a contact, and in single-touch mode only while
    // no other contact is held.
    if (state != TouchPoint::TOUCH_PRESSED || (singleTouch && !touches.empty()))
        return;
    auto* point = new TouchPoint();
    point->id = id;
    point->x = x;
    point->y = y;
    point->state = TouchPoint::TOUCH_PRESSED;
    // Entered before feeding, so the recognisers find the new finger in the table and the first
    // press shows a size of 1.
    touches[id] = point;
    // The recognisers get a copy, so nothing they do to the point alters the tracked contact.
    TouchPoint change = *point;
    feed(change);
}

void GestureEngine::update(float elapsedMs)
{
    for (size_t i = 0; i < gestures.size(); ++i)
        gestures[i]->update(elapsedMs);
}

// Only the recognisers forget. The contact table stays, so a finger still on the screen goes on
// sending its moves and its release.
void GestureEngine::reset()
{
    for (Gesture* gesture : gestures)
        gesture->reset();
}

// Drops the links to accepters found in this scene and leaves gestures aimed at other scenes
// alone.
void GestureEngine::reset(BaseScene* scene)
{
    for (Gesture* gesture : gestures)
        gesture->resetScene(scene);
}

void GestureEngine::ResetGestures(GestureAccepter* accepter)
{
    for (Gesture* gesture : gestures)
        gesture->resetAccepter(accepter);
}

// Dispatchers added earlier are asked first by FindAccepter. The pointer is raw, so a dispatcher
// has to be removed before it is destroyed.
void GestureEngine::addDispatcher(GestureDispatcher* dispatcher)
{
    dispatchers.push_back(dispatcher);
}

// Takes out one entry; a dispatcher added twice needs two calls. An unknown one is ignored.
void GestureEngine::removeDispatcher(GestureDispatcher* dispatcher)
{
    auto it = std::find(dispatchers.begin(), dispatchers.end(), dispatcher);
    if (it != dispatchers.end())
        dispatchers.erase(it);
}

// Not a pure query: the accepter found also has its dispatcher link set.
GestureAccepter* GestureEngine::FindAndAssignGestureAccepter(float x, float y, const char* eventName)
{
    return Gesture::FindAccepter(dispatchers, x, y, eventName);
}

void GestureEngine::SetDpi(int value)
{
    dpi = value;
    UpdateVirtualToMilliMeters();
}

void GestureEngine::SetScreenToVirtualMatrix(const glm::mat4x3& matrix)
{
    screenToVirtual = matrix;
    UpdateVirtualToMilliMeters();
}

// There are 25.4 mm to an inch, so 254 dpi gives 0.1 mm per pixel.
void GestureEngine::UpdateVirtualToMilliMeters()
{
    // A screen that reports no density measures nothing rather than dividing by 0.
    mmPerPixel = dpi > 0 ? 25.4f / (float)dpi : 0.0f;
}

// The matrix is indexed by column, with the offset in column 3. With a scale of 0.5 and an offset
// of 10, x = 100 becomes 60. Both results are computed before x is overwritten, since vy needs the
// old x.
void GestureEngine::ScreenToVirtual(float& x, float& y) const
{
    const glm::mat4x3& m = screenToVirtual;
    const float vx = m[0][0] * x + m[1][0] * y + m[3][0];
    const float vy = m[0][1] * x + m[1][1] * y + m[3][1];
    x = vx;
    y = vy;
}

// Takes virtual coordinates and returns millimetres. At a scale of 0.5, a virtual distance of 50
// is 100 pixels, which is 10 mm at 254 dpi. The matrix's offset cancels out in the differences,
// and a mirrored axis with a negative scale vanishes in the squares. Without a known dpi the
// result is 0 for every distance.
float GestureEngine::PhysicalDistance(float x1, float y1, float x2, float y2) const
{
    // Back to device pixels through the matrix's scale; a degenerate
    // matrix is taken as unscaled.
    const float sx = screenToVirtual[0][0] != 0.0f ? screenToVirtual[0][0] : 1.0f;
    const float sy = screenToVirtual[1][1] != 0.0f ? screenToVirtual[1][1] : 1.0f;
    const float dx = (x1 - x2) / sx;
    const float dy = (y1 - y2) / sy;
    return std::sqrt(dx * dx + dy * dy) * mmPerPixel;
}

// Refused without touch hardware. The mouse callbacks go before the touch ones are registered, so
// a contact is not reported through both.
void GestureEngine::SetTabletMode()
{
    if (multiTouch || !touchDevices)
        return;
    if (callbacksRegistered)
        unregisterCallbacks(false);
    registerCallbacks(true);
    multiTouch = true;
}

// Needs no hardware check and leaves touchDevices alone, so SetTabletMode can switch back later.
void GestureEngine::SetMouseMode()
{
    if (!multiTouch)
        return;
    if (callbacksRegistered)
        unregisterCallbacks(true);
    registerCallbacks(false);
    multiTouch = false;
}

// Tells what the device can do, not the current mode, and stays true after SetMouseMode.
bool GestureEngine::IsTabletModeAvailable() const
{
    return touchDevices;
}

bool GestureEngine::IsPointerAvailable() const
{
    return s3ePointerGetInt(S3E_POINTER_AVAILABLE) == 1;
}

// Null brings back the platform clock, so there is always a function to call.
void GestureEngine::SetClock(ClockFunction value)
{
    clock = value ? value : platformClock;
}

} // namespace Brask
