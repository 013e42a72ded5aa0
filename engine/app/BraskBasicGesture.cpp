// Tap, double tap, hold and drag recognition. Distances are millimetres on
// the glass, times the frame milliseconds the engine passes to update.
#include "BraskBasicGesture.h"

#include <algorithm>

#include "BraskGestureEngine.h"

namespace Brask {

// Assigning a fresh object returns every field to its initializer, so a field added later is
// covered without a change here.
void BasicGesture::TouchData::Reset()
{
    *this = TouchData();
}

bool BasicGesture::TouchData::AnyLinkAlive() const
{
    // Soft links go null when their accepter is destroyed, so a slot can run out of receivers
    // without any touch change.
    return touch.get() || tap.get() || doubleTap.get() || hold.get() || drag.get();
}

BasicGesture::~BasicGesture()
{
    for (TouchData& slot : slots)
        slot.Reset();
}

// While `busy` is set, a receiver that calls reset() from inside a delivery only leaves
// resetPending behind. Clearing the slots at once would pull them from under press and
// moveOrRelease, which hold references into the array.
void BasicGesture::processChange(TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers)
{
    busy = true;
    processChangeInternal(touches, point, dispatchers);
    busy = false;
    if (resetPending)
        resetNow();
}

void BasicGesture::update(float elapsedMs)
{
    busy = true;
    updateInternal(elapsedMs);
    busy = false;
    if (resetPending)
        resetNow();
}

void BasicGesture::reset()
{
    if (busy) {
        resetPending = true;
        return;
    }
    resetNow();
}

void BasicGesture::resetNow()
{
    for (int i = 0; i < slotCount; ++i)
        slots[i].Reset();
    slotCount = 0;
    fingersDown = 0;
    resetPending = false;
}

// Lets a caller hold resets back over a longer stretch; releasing it performs a reset requested
// meanwhile.
void BasicGesture::SuspendReset(bool suspend)
{
    busy = suspend;
    if (!suspend && resetPending)
        resetNow();
}

void BasicGesture::resetAccepter(GestureAccepter* accepter)
{
    for (int i = 0; i < slotCount; ++i) {
        TouchData& s = slots[i];
        resetA(s.touch, accepter);
        resetA(s.tap, accepter);
        resetA(s.doubleTap, accepter);
        resetA(s.hold, accepter);
        resetA(s.drag, accepter);
    }
}

void BasicGesture::resetScene(BaseScene* scene)
{
    for (int i = 0; i < slotCount; ++i) {
        TouchData& s = slots[i];
        resetS(s.touch, scene);
        resetS(s.tap, scene);
        resetS(s.doubleTap, scene);
        resetS(s.hold, scene);
        resetS(s.drag, scene);
    }
}

// Fills the hole with the last slot, so order is not kept: removing slot 0 of 3 copies slot 2 into
// 0 and leaves a count of 2. References and indexes to either slot are stale afterwards.
void BasicGesture::RemoveTouchData(int slot)
{
    if (slot < 0 || slot >= slotCount)
        return;
    const int last = slotCount - 1;
    if (slot != last)
        slots[slot] = slots[last];
    slots[last].Reset();
    --slotCount;
}

void BasicGesture::processChangeInternal(const TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers)
{
    float x = (float)point.x;
    float y = (float)point.y;
    // From here on x and y are virtual coordinates; only PhysicalDistance turns them into
    // millimetres.
    engine->ScreenToVirtual(x, y);
    switch (point.state) {
    case TouchPoint::TOUCH_PRESSED:
        press(point.id, x, y, (int)touches.size(), dispatchers);
        break;
    case TouchPoint::TOUCH_MOVED:
    case TouchPoint::TOUCH_RELEASED:
        moveOrRelease(point, x, y);
        break;
    default:
        break;   // wheel steps are not ours
    }
}

bool BasicGesture::closesKeyboard(float x, float y, DispatcherList& dispatchers)
{
    // The accepter under the finger is asked first: if it takes the event, the keyboard stays open
    // and the touch goes on as normal.
    GestureAccepter* preventer = engine->FindAndAssignGestureAccepter(x, y, PreventKeyboardCloseEvent_ClassName);
    if (ProcessGestureEvent(preventer, preventKeyboardClose))
        return false;
    bool closed = false;
    // No early exit: each dispatcher gets the call even after one has closed its keyboard.
    for (GestureDispatcher* dispatcher : dispatchers)
        if (dispatcher && dispatcher->CloseVirtualKeyboard())
            closed = true;
    return closed;
}

void BasicGesture::press(int id, float x, float y, int contactsDown, DispatcherList& dispatchers)
{
    // Example: one finger is counted, its release was lost and it presses again. The table holds 1
    // contact, so min(2, 1) keeps the count at 1 and the next release brings it to 0.
    const int before = fingersDown;
    // The table already holds this press. A press of a contact that is down
    // already (a lost release) must not count twice: its one release would
    // leave a finger down for good, and no later touch would be a first one.
    fingersDown = std::max(std::min(before + 1, contactsDown), 1);
    if (before > 0) {
        // An extra finger gets no slot; it only ends what a tap would mean.
        for (int i = 0; i < slotCount; ++i) {
            TouchData& s = slots[i];
            // A waiting slot belongs to a tap already completed, so the extra finger does not
            // cancel it. In the other slots a running drag and the touch link survive, while a
            // drag not yet started is dropped.
            if (s.waitingForSecondTap)
                continue;
            s.tap.Reset();
            s.doubleTap.Reset();
            s.hold.Reset();
            if (!s.dragging)
                s.drag.Reset();
        }
        return;
    }

    // A press within 8 mm of a waiting tap, the limit included, continues that tap's slot.
    int slot = -1;
    for (int i = 0; i < slotCount; ++i) {
        const TouchData& s = slots[i];
        if (s.waitingForSecondTap
            && engine->PhysicalDistance(s.downX, s.downY, x, y) <= kDoubleTapRadiusMm) {
            slot = i;
            break;
        }
    }
    const bool secondTap = slot >= 0;
    if (!secondTap) {
        // Slots can fill up with waiting taps, since each stays until its window ends. With all
        // three taken the touch is ignored, though its finger is already counted.
        if (slotCount >= kSlots)
            return;
        slot = slotCount;
    }

    // Checked before the slot changes, so a touch that only closes the
    // keyboard leaves a waiting first tap as it was.
    if (closesKeyboard(x, y, dispatchers))
        return;

    TouchData& s = slots[slot];
    // The second tap keeps the double tap receiver found by the first, even if another accepter
    // now lies under the finger. A new lookup is made further down only if that receiver is gone.
    SoftLinkPtr<GestureAccepter> pendingDoubleTap = secondTap ? s.doubleTap : SoftLinkPtr<GestureAccepter>();
    if (!secondTap)
        s.Reset();
    s.id = id;
    // Ends the wait, so updateInternal no longer delivers the first tap as a single one.
    s.waitingForSecondTap = false;
    s.secondTap = secondTap;
    s.downX = s.lastX = x;
    s.downY = s.lastY = y;
    s.elapsed = 0.0f;
    s.dragging = false;
    if (slot >= slotCount)
        slotCount = slot + 1;

    // Soft links: a receiver may destroy an accepter while we deliver.
    SoftLinkPtr<GestureAccepter> touch(engine->FindAndAssignGestureAccepter(x, y, TouchGestureEvent_ClassName));
    // A receiver that refuses the start is dropped and gets no move or end for this touch.
    if (touch.get()) {
        touchStart.id = id;
        touchStart.x = x;
        touchStart.y = y;
        if (!ProcessGestureEvent(touch.get(), touchStart))
            touch.Reset();
    }
    SoftLinkPtr<GestureAccepter> tap;
    if (!secondTap)
        tap.AssignPtr(engine->FindAndAssignGestureAccepter(x, y, TapGestureEvent_ClassName));
    SoftLinkPtr<GestureAccepter> doubleTap = pendingDoubleTap;
    if (!doubleTap.get())
        doubleTap.AssignPtr(engine->FindAndAssignGestureAccepter(x, y, DoubleTapGestureEvent_ClassName));
    // A button on a window that takes double taps gets its tap at the
    // release: held back, it would still be pending when the next click
    // lands, on the window the tap then closes. A tap of the whole behind a
    // part that takes double taps (the board behind a card) still waits.
    if (!secondTap && tap.get() && doubleTap.get() && tap.get() != doubleTap.get()
        && tap->IsPartOf(doubleTap.get()))
        doubleTap.Reset();
    SoftLinkPtr<GestureAccepter> hold(engine->FindAndAssignGestureAccepter(x, y, HoldGestureEvent_ClassName));
    SoftLinkPtr<GestureAccepter> drag(engine->FindAndAssignGestureAccepter(x, y, DragGestureEvent_ClassName));
    bool dragging = false;
    // A pure drag target starts at once; one that also takes taps waits
    // for movement or time.
    GestureAccepter* dragTarget = drag.get();
    if (dragTarget && !dragTarget->IsAcceptingEvent(TapGestureEvent_ClassName, x, y)
        && !dragTarget->IsAcceptingEvent(DoubleTapGestureEvent_ClassName, x, y)) {
        dragStart.id = id;
        dragStart.x = x;
        dragStart.y = y;
        if (ProcessGestureEvent(dragTarget, dragStart))
            dragging = true;
        else
            drag.Reset();
    }

    // Nobody wants this touch, so the slot counted above is given back.
    if (!touch.get() && !tap.get() && !doubleTap.get() && !hold.get() && !drag.get()) {
        RemoveTouchData(slot);
        return;
    }
    s.touch = touch;
    s.tap = tap;
    s.doubleTap = doubleTap;
    s.hold = hold;
    s.drag = drag;
    s.dragging = dragging;
}

// Turns a pending drag into a running one, or drops it when a second finger is down or the
// receiver refuses. Either way the question is settled once per touch.
void BasicGesture::startDrag(TouchData& s)
{
    if (s.dragging || !s.drag.get())
        return;
    if (fingersDown < 2) {
        dragStart.id = s.id;
        dragStart.x = s.downX;
        dragStart.y = s.downY;
        if (ProcessGestureEvent(s.drag.get(), dragStart)) {
            s.dragging = true;
            return;
        }
    }
    s.drag.Reset();
}

void BasicGesture::moveOrRelease(const TouchPoint& point, float x, float y)
{
    const bool released = point.state == TouchPoint::TOUCH_RELEASED;
    // Counted before the slot lookup, because an extra finger has no slot but its release must
    // still lower the count.
    if (released && fingersDown > 0)
        --fingersDown;

    int slot = -1;
    for (int i = 0; i < slotCount; ++i) {
        // A waiting slot still carries the id of its lifted finger. Skipping it keeps a new
        // contact that reuses the id from being matched to the old tap.
        if (slots[i].id == point.id && !slots[i].waitingForSecondTap) {
            slot = i;
            break;
        }
    }
    if (slot < 0)
        return;
    TouchData& s = slots[slot];

    if (!released) {
        touchMove.id = point.id;
        touchMove.x = x;
        touchMove.y = y;
        if (!ProcessGestureEvent(s.touch.get(), touchMove))
            s.touch.Reset();
    }

    // Also runs on release, so a quick flick without move events becomes a drag instead of a tap.
    // Exactly 5 mm still counts as a tap.
    if (engine->PhysicalDistance(s.downX, s.downY, x, y) > kSlopMm) {
        s.tap.Reset();
        s.doubleTap.Reset();
        s.hold.Reset();
        s.secondTap = false;
        startDrag(s);
    }

    // lastX and lastY stay at the touch-down point until a drag runs, so the first move carries
    // the whole distance: down at x 100, slop passed at 130, gives a start at 100 and then dx 30.
    if (s.dragging && (x != s.lastX || y != s.lastY)) {
        dragMove.id = point.id;
        dragMove.x = x;
        dragMove.y = y;
        dragMove.dx = x - s.lastX;
        dragMove.dy = y - s.lastY;
        s.lastX = x;
        s.lastY = y;
        if (!ProcessGestureEvent(s.drag.get(), dragMove)) {
            s.dragging = false;
            s.drag.Reset();
        }
    }

    if (released) {
        touchEnd.id = point.id;
        touchEnd.x = x;
        touchEnd.y = y;
        ProcessGestureEvent(s.touch.get(), touchEnd);
        s.touch.Reset();
        if (s.dragging) {
            dragEnd.id = point.id;
            dragEnd.x = x;
            dragEnd.y = y;
            ProcessGestureEvent(s.drag.get(), dragEnd);
            s.dragging = false;
        }
        s.drag.Reset();
        if (s.secondTap) {
            // The released finger is already off the count, so 1 here means one other finger is
            // still down.
            if (fingersDown <= 1) {
                doubleTapEvent.x = x;
                doubleTapEvent.y = y;
                ProcessGestureEvent(s.doubleTap.get(), doubleTapEvent);
            }
            s.doubleTap.Reset();
        } else if (s.doubleTap.get()) {
            // The tap waits for a possible second one.
            s.waitingForSecondTap = true;
            s.elapsed = 0.0f;
        } else {
            if (fingersDown <= 1) {
                tapEvent.x = x;
                tapEvent.y = y;
                ProcessGestureEvent(s.tap.get(), tapEvent);
            }
            s.tap.Reset();
        }
        s.hold.Reset();
    }

    if (!s.AnyLinkAlive())
        RemoveTouchData(slot);
}

// Runs the timed decisions: waiting taps, holds and taps pressed too long. The index advances only
// when the slot stays.
void BasicGesture::updateInternal(float elapsedMs)
{
    int i = 0;
    while (i < slotCount) {
        TouchData& s = slots[i];
        s.elapsed += elapsedMs;
        if (s.waitingForSecondTap) {
            // No second tap came in time, so the first is delivered now, at its touch-down point.
            // With 16 ms frames the wait ends on the 19th, at 304 ms.
            if (s.elapsed > kDoubleTapWindowMs) {
                if (fingersDown <= 1) {
                    tapEvent.x = s.downX;
                    tapEvent.y = s.downY;
                    ProcessGestureEvent(s.tap.get(), tapEvent);
                }
                s.tap.Reset();
                s.doubleTap.Reset();
                RemoveTouchData(i);
                continue;   // the slot moved here is examined next
            }
            ++i;
            continue;
        }

        // Fires at most once per touch, as the link is cleared either way. It is checked before
        // the tap timeout, so one long frame passing both limits delivers the hold before a drag
        // can start.
        if (s.hold.get() && s.elapsed >= kHoldMs) {
            if (fingersDown < 2) {
                holdEvent.x = s.downX;
                holdEvent.y = s.downY;
                ProcessGestureEvent(s.hold.get(), holdEvent);
            }
            s.hold.Reset();
        }
        const bool tapTimedOut = s.tap.get() && s.elapsed > kTapTimeoutMs;
        // The slot of a second press has no tap link, so it needs its own test to stop a long
        // second press from counting as a double tap.
        const bool secondTapTimedOut = !s.tap.get() && s.secondTap && s.doubleTap.get() && s.elapsed > kTapTimeoutMs;
        if (tapTimedOut || secondTapTimedOut) {
            s.tap.Reset();
            s.doubleTap.Reset();
            s.secondTap = false;
            // Holding still past 500 ms rules out a tap, so a drag target that also takes taps
            // starts here without movement.
            startDrag(s);
        }
        if (!s.AnyLinkAlive()) {
            RemoveTouchData(i);
            continue;
        }
        ++i;
    }
}

} // namespace Brask
