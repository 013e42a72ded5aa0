#pragma once
// Touch, tap, double tap, hold and drag of the first finger (or the main
// mouse button), for whatever lies under the touch-down point.
#include "BraskGesture.h"

namespace Brask {

class BasicGesture : public Gesture {
public:
    static const int kSlots = 3;
    static constexpr float kDoubleTapRadiusMm = 8.0f;
    static constexpr float kSlopMm = 5.0f;
    static constexpr float kDoubleTapWindowMs = 300.0f;
    static constexpr float kTapTimeoutMs = 500.0f;
    static constexpr float kHoldMs = 1000.0f;

    // One followed contact.
    struct TouchData {
        int id = -1;
        float downX = 0.0f;
        float downY = 0.0f;
        float elapsed = 0.0f;   // ms since touch-down, or since release while waiting
        SoftLinkPtr<GestureAccepter> touch;
        SoftLinkPtr<GestureAccepter> tap;
        SoftLinkPtr<GestureAccepter> doubleTap;
        SoftLinkPtr<GestureAccepter> hold;
        SoftLinkPtr<GestureAccepter> drag;
        bool waitingForSecondTap = false;
        bool secondTap = false;
        bool dragging = false;
        float lastX = 0.0f;
        float lastY = 0.0f;

        void Reset();
        bool AnyLinkAlive() const;
    };

    explicit BasicGesture(GestureEngine* engine) : Gesture(engine) {}
    ~BasicGesture() override;

    void processChange(TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers) override;
    // While a change or an update runs, the reset waits for its end.
    void reset() override;
    void resetAccepter(GestureAccepter* accepter) override;
    void resetScene(BaseScene* scene) override;
    void update(float elapsedMs) override;

    void SuspendReset(bool suspend);
    void RemoveTouchData(int slot);

    int GetSlotCount() const { return slotCount; }
    int GetFingersDown() const { return fingersDown; }
    const TouchData& GetSlot(int slot) const { return slots[slot]; }

private:
    void processChangeInternal(const TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers);
    void updateInternal(float elapsedMs);
    void press(int id, float x, float y, int contactsDown, DispatcherList& dispatchers);
    void moveOrRelease(const TouchPoint& point, float x, float y);
    // Lets a touch-down close the on-screen keyboard; true when it did.
    bool closesKeyboard(float x, float y, DispatcherList& dispatchers);
    // Starts a pending drag at the touch-down point.
    void startDrag(TouchData& slot);
    void resetNow();

    TouchStartGestureEvent touchStart;
    TouchMoveGestureEvent touchMove;
    TouchEndGestureEvent touchEnd;
    TapGestureEvent tapEvent;
    DoubleTapGestureEvent doubleTapEvent;
    HoldGestureEvent holdEvent;
    DragStartGestureEvent dragStart;
    DragMoveGestureEvent dragMove;
    DragEndGestureEvent dragEnd;
    PreventKeyboardCloseEvent preventKeyboardClose;

    TouchData slots[kSlots];
    int slotCount = 0;
    int fingersDown = 0;
    bool busy = false;
    bool resetPending = false;
};

} // namespace Brask
