/*
 * Scrolls one content component inside a view, by finger, scrollbar, wheel or call, with a rubber
 * band past the ends and a glide after a quick release. Geometry and position are kept apart:
 * OnStructureChanged derives the viewport, the scroll ends and the tracks, then OnScrollChanged
 * places the content and handles from the offset, so it has to run second. The state decides who
 * moves the offset: the finger while Touching, Update while Animating or Settling. The offset may
 * lie outside the range in those states and is clamped in Idle.
 */
#include "QORScrollView.h"

#include "BraskCamera.h"
#include "s3eTimer.h"

#include <algorithm>
#include <cmath>

namespace QOR {

const char* const ScrollView::CLASS_NAME = "ScrollView";

namespace {

// How far past either end a fling's target may lie before the content settles back.
constexpr float kOvershoot = 50.0f;
// A release at this speed or slower just stops the content.
constexpr float kFlingMinSpeed = 200.0f; // units per second
constexpr float kWheelStep = 100.0f;

// An ease type without a function falls back to linear motion.
float Ease(Brask::AnimEaseType type, float t) {
    Brask::AnimEaseFunction f = Brask::GetAnimEaseTypeFunction(type);
    return f ? f(t) : t;
}

float LengthSq(const CIwFVec2& v) { return v.x * v.x + v.y * v.y; }

// The near edges belong to the rectangle and the far ones do not, so a point on the border of two
// neighbours hits one of them. A width or height of 0 contains nothing.
bool Inside(const CIwFVec2& p, float x, float y, float w, float h) {
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
}

} // namespace

ScrollView::Scroll::~Scroll() {
    handle = nullptr;
    track = nullptr;
}

ScrollView::ScrollView() {
    SetAcceptingEvent(Brask::TouchGestureEvent_ClassName, false);
    SetAcceptingEvent(Brask::ScrollGestureEvent_ClassName, false);
}

ScrollView::~ScrollView() {
    hScroll.handle = nullptr;
    hScroll.track = nullptr;
    vScroll.handle = nullptr;
    vScroll.track = nullptr;
    content = nullptr;
}

bool ScrollView::Is(const char* className) const { return className == CLASS_NAME || UIComponent::Is(className); }

uint64_t ScrollView::NowMs() const { return s3eTimerGetMs(); }

// Null takes the present content out. The new content goes in as the first child, ahead of the
// tracks. Its size is noted at once so that the next Update does not take it for a change.
void ScrollView::SetScrolledComponent(Component* component) {
    if (component != content.get()) {
        if (content)
            content->RemoveFromParent();
        content = component;
        if (content) {
            AddAsFirst(content);
            seenContentSize = CIwFVec2(content->GetWidth(), content->GetHeight());
        }
    }
    OnStructureChanged();
    OnScrollChanged();
}

void ScrollView::SetScrolledComponentAlignment(const CIwFVec2& value) {
    alignment = value;
    OnStructureChanged();
    OnScrollChanged();
}

// Clipping does not affect the scroll range, so the geometry need not be rebuilt.
void ScrollView::SetCanvasScissoring(bool on) {
    canvasScissoring = on;
    OnScrollChanged();
}

void ScrollView::SetScissorPadding(const Brask::Insets& padding) {
    scissorPadding = padding;
    OnStructureChanged();
    OnScrollChanged();
}

// A thickness of 0 or less removes the bar and its insets. Otherwise the old track and handle are
// taken out before new ones are made, and OnStructureChanged puts the new track into the view.
void ScrollView::EnableScrollbar(ScrollbarDirection direction, ScrollbarSide side, float thickness,
                                 const Brask::String& trackImage, const Brask::String& handleImage,
                                 const Brask::Insets& insets) {
    Scroll& bar = direction == Vertical ? vScroll : hScroll;
    bar.side = side;
    bar.thickness = thickness > 0 ? thickness : 0.0f;
    bar.insets = thickness > 0 ? insets : Brask::Insets{};
    if (bar.handle)
        bar.handle->RemoveFromParent();
    if (bar.track)
        bar.track->RemoveFromParent();
    bar.handle = nullptr;
    bar.track = nullptr;
    if (thickness > 0) {
        bar.track = Area::Create9Patch(trackImage.c_str(), 0.5f, 0.5f, 0.333333f, 0.666666f);
        bar.handle = Area::Create9Patch(handleImage.c_str(), 0.5f, 0.5f, 0.333333f, 0.666666f);
        // The handle is a child of the track, so its position is relative to the track; TouchBar
        // adds the two.
        bar.track->Add(Brask::Ptr<Component>(bar.handle.get()));
    }
    OnStructureChanged();
    OnScrollChanged();
}

void ScrollView::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    OnStructureChanged();
    OnScrollChanged();
}

CIwFVec2 ScrollView::GetMaxScroll() const { return CIwFVec2(hScroll.Range(), vScroll.Range()); }

CIwFVec2 ScrollView::ClampScroll(const CIwFVec2& value, const CIwFVec2& max) {
    // The lower bound last, so that a negative maximum gives 0.
    return CIwFVec2(std::max(std::min(value.x, max.x), 0.0f), std::max(std::min(value.y, max.y), 0.0f));
}

CIwFVec2 ScrollView::ClampScroll(const CIwFVec2& value) const { return ClampScroll(value, GetMaxScroll()); }

// The strip a bar takes from the view: its thickness plus the insets on both sides across it. A
// thickness of 10 with insets 2 and 3 takes 15; no bar takes 0.
static float Span(const ScrollView::Scroll& bar, bool vertical) {
    if (bar.thickness <= 0)
        return 0.0f;
    return bar.thickness + (vertical ? bar.insets.left + bar.insets.right : bar.insets.top + bar.insets.bottom);
}

// At least a fifth of the view is left however thick the bar: a span of 90 in a width of 100
// counts as 80 and leaves 20.
CIwFVec2 ScrollView::GetAvailableCanvasSize() const {
    const float w = GetWidth(), h = GetHeight();
    return CIwFVec2(w - std::min(Span(vScroll, true), 0.8f * w), h - std::min(Span(hScroll, false), 0.8f * h));
}

// The result is in the content's own coordinates, hence the subtraction of its position: with the
// viewport at 0 and the content at -40, the region begins at 40. It is right after the content has
// been placed.
Brask::RectT<float> ScrollView::GetScrolledComponentVisibleRegion() const {
    Brask::RectT<float> r{viewport.x + scissorPadding.left, viewport.y + scissorPadding.top,
                          viewport.width - scissorPadding.left - scissorPadding.right,
                          viewport.height - scissorPadding.top - scissorPadding.bottom};
    if (content) {
        r.x -= content->GetX();
        r.y -= content->GetY();
    }
    return r;
}

// Another finger's cancel is ignored. Freeing touchId lets the next touch start a gesture.
void ScrollView::CancelGesture(int id) {
    if (id != touchId)
        return;
    state = Idle;
    touchId = -1;
    vScroll.dragging = hScroll.dragging = false;
}

// Must run after a change of size, content, alignment, padding or bars, as the scroll range comes
// from what it stores. Without content the tracks leave the view and the earlier geometry stays.
void ScrollView::OnStructureChanged() {
    if (!content) {
        for (Scroll* bar : {&vScroll, &hScroll})
            if (bar->track)
                bar->track->RemoveFromParent();
        return;
    }
    for (Scroll* bar : {&vScroll, &hScroll})
        if (bar->track && !bar->track->GetParent())
            Add(Brask::Ptr<Component>(bar->track.get()));
    const float w = GetWidth(), h = GetHeight();
    // Here a bar may take at most half the view, so the viewport keeps the other half.
    const float spanV = std::min(Span(vScroll, true), w * 0.5f);
    const float spanH = std::min(Span(hScroll, false), h * 0.5f);
    viewport.x = spanV > 0 && vScroll.side == SideStart ? spanV : 0.0f;
    viewport.y = spanH > 0 && hScroll.side == SideStart ? spanH : 0.0f;
    viewport.width = w - std::max(spanV, 0.0f);
    viewport.height = h - std::max(spanH, 0.0f);

    // start is the content's position at offset 0 and end the one where its far edge meets the
    // viewport's. With a viewport of 90 from 0, a view of 100 and content of 300, start is 0, end
    // is -210 and the visible ratio a third. Whether content scrolls is decided against the whole
    // view's length, not the viewport's.
    auto axis = [](Scroll& bar, float vpStart, float vpLength, float contentLength, float viewLength, float align) {
        bar.end = vpStart + vpLength - contentLength;
        if (contentLength > viewLength) {
            bar.start = vpStart;
            bar.visibleRatio = viewLength / contentLength;
        } else {
            // Content that fits gets one resting place, chosen by the alignment: content of 40 in
            // a viewport of 100 at alignment 0.5 rests at 30.
            bar.start = bar.end = vpStart + align * (bar.end - vpStart);
            bar.visibleRatio = 1.0f;
        }
    };
    axis(hScroll, viewport.x, viewport.width, content->GetWidth(), w, alignment.x);
    axis(vScroll, viewport.y, viewport.height, content->GetHeight(), h, alignment.y);

    if (vScroll.track) {
        const Brask::Insets& in = vScroll.insets;
        // In a view 200 wide, a bar 10 thick with insets 2 and 3 on the far side has its track at
        // 2 + 185 = 187, leaving 3 beyond it. The track also gives way to the horizontal bar, so
        // the two do not cross.
        vScroll.track->SetPosition(in.left + (vScroll.side != SideStart ? w - spanV : 0.0f),
                                   in.top + (hScroll.side == SideStart ? spanH : 0.0f));
        vScroll.track->SetSize(vScroll.thickness, h - spanH - in.top - in.bottom);
    }
    if (hScroll.track) {
        const Brask::Insets& in = hScroll.insets;
        hScroll.track->SetPosition(in.left + (vScroll.side == SideStart ? spanV : 0.0f),
                                   in.top + (hScroll.side != SideStart ? h - spanH : 0.0f));
        hScroll.track->SetSize(w - spanV - in.left - in.right, hScroll.thickness);
    }
}

// Turns the raw offset into the one shown. Inside the range they are equal; beyond it the excess
// grows by a logarithm, so the content resists more the further it is pulled: 100 past an end
// shows as about 70.
float ScrollView::Displayed(float s, float range) {
    if (s < 0)
        return -100.0f * std::log((101.0f - s) / 100.0f);
    if (s > range)
        return range + 100.0f * std::log((s - range + 101.0f) / 100.0f);
    return s;
}

void ScrollView::PlaceHandle(Scroll& bar, bool vertical, float s, float clamped) {
    if (!bar.track || !bar.handle)
        return;
    const float range = bar.Range();
    const float trackLength = vertical ? bar.track->GetHeight() : bar.track->GetWidth();
    const float overshoot = s < 0 ? -s : (s > range ? s - range : 0.0f);
    // The handle shows the visible share of the content and shrinks as the content is pulled past
    // an end. A share of 0.25 on a track of 400 gives 100; pulled 250 too far it becomes 100 *
    // 1000 / 1250 = 80. The limits of 2.5 and then 1.5 thicknesses keep it large enough to grab.
    float length = std::max(2.5f * bar.thickness, bar.visibleRatio * trackLength) * 1000.0f / (overshoot + 1000.0f);
    length = std::max(length, 1.5f * bar.thickness);
    // The clamped offset keeps the handle on its track during an overshoot. A range of 0 would
    // divide by zero and puts it at the start.
    const float pos = range > 0 ? clamped / range * (trackLength - length) : 0.0f;
    if (vertical) {
        bar.handle->SetPosition(0, pos);
        bar.handle->SetSize(bar.track->GetWidth(), length);
    } else {
        bar.handle->SetPosition(pos, 0);
        bar.handle->SetSize(length, bar.track->GetHeight());
    }
}

void ScrollView::OnScrollChanged() {
    const CIwFVec2 clamped = ClampScroll(offset);
    // While a finger holds or the content settles, the offset may stay outside the range and the
    // target becomes the nearest place inside. Animating changes neither, which lets a fling keep
    // its target past the end.
    if (state == Touching || state == Settling)
        target = clamped;
    else if (state == Idle)
        offset = clamped;
    if (!content)
        return;
    const float dx = Displayed(offset.x, hScroll.Range());
    const float dy = Displayed(offset.y, vScroll.Range());
    content->SetPosition(hScroll.start - dx, vScroll.start - dy);
    PlaceHandle(vScroll, true, offset.y, clamped.y);
    PlaceHandle(hScroll, false, offset.x, clamped.x);
    if (canvasScissoring) {
        content->SetClip(true, false);
        // The region depends on the content's position, so it is taken after SetPosition above.
        content->clipRect = GetScrolledComponentVisibleRegion();
    } else {
        content->SetClip(false, false);
    }
}

bool ScrollView::Update(float dt) {
    if (!content)
        return UIComponent::Update(dt);
    bool changed = false;
    // The content's size is polled, so content that grows or shrinks by itself gets a new range.
    // That frame makes no animation step.
    const CIwFVec2 size(content->GetWidth(), content->GetHeight());
    if (size.x != seenContentSize.x || size.y != seenContentSize.y) {
        seenContentSize = size;
        OnStructureChanged();
        changed = true;
    } else if (state == Animating) {
        animElapsed += dt;
        // Times are in milliseconds. A duration of 0 counts as finished instead of dividing by
        // zero.
        const float t = animDuration > 0 ? animElapsed / animDuration : 1.0f;
        if (t >= 1.0f) {
            offset = target;
            animDuration = animElapsed = 0.0f;
            const CIwFVec2 clamped = ClampScroll(target);
            // An animation that ended past the range goes on to settle at the nearest end.
            if (clamped.x != target.x || clamped.y != target.y) {
                target = clamped;
                state = Settling;
            } else {
                state = Idle;
            }
        } else {
            const float e = Ease(easeType, t);
            offset = CIwFVec2(animStart.x * (1 - e) + target.x * e, animStart.y * (1 - e) + target.y * e);
        }
        changed = true;
    } else if (state == Settling) {
        // The remaining distance decays exponentially: 50 ms leave about 37 percent of it. Two
        // frames of 25 ms give the same result as one of 50, so the speed does not depend on the
        // frame rate.
        const float k = std::exp(-20.0f * dt / 1000.0f);
        offset = CIwFVec2(target.x + (offset.x - target.x) * k, target.y + (offset.y - target.y) * k);
        const CIwFVec2 rest(offset.x - target.x, offset.y - target.y);
        // The decay by itself only approaches the target, so the last unit is skipped to let the
        // state become Idle.
        if (LengthSq(rest) < 1.0f) {
            offset = target;
            state = Idle;
        }
        changed = true;
    }
    if (changed)
        OnScrollChanged();
    return UIComponent::Update(dt);
}

// The target is clamped first: with a range of 200, a request for 500 goes to 200. Returns false
// if the view is already there. A duration of 0 or a distance of at most one unit is applied at
// once; otherwise Update does the moving.
bool ScrollView::StartScroll(const CIwFVec2& to, float seconds, Brask::AnimEaseType ease) {
    animStart = offset;
    target = ClampScroll(to);
    animElapsed = 0.0f;
    animDuration = seconds * 1000.0f;
    if (target.x == offset.x && target.y == offset.y) {
        state = Idle;
        return false;
    }
    const CIwFVec2 distance(target.x - offset.x, target.y - offset.y);
    if (animDuration > 0 && LengthSq(distance) > 1.0f) {
        state = Animating;
        easeType = ease;
    } else {
        offset = target;
        state = Idle;
        OnScrollChanged();
    }
    return true;
}

bool ScrollView::ScrollTo(float x, float y, float seconds, Brask::AnimEaseType ease) {
    return StartScroll(CIwFVec2(x, y), seconds, ease);
}

// Counts from the present offset, even in mid-animation, so repeated calls do not add up the way
// wheel steps do.
bool ScrollView::ScrollBy(float dx, float dy, float seconds, Brask::AnimEaseType ease) {
    return StartScroll(CIwFVec2(offset.x + dx, offset.y + dy), seconds, ease);
}

// The rectangle is in the content's coordinates. Without centring, the view moves no further than
// needed: at offset 0 with a canvas of 100, a rectangle at 150 of width 30 needs 150 + 30 - 100 =
// 80, while one at 20 needs no move.
bool ScrollView::ScrollToShow(const Brask::RectT<float>& rect, bool centre, float seconds,
                              Brask::AnimEaseType ease) {
    const CIwFVec2 canvas = GetAvailableCanvasSize();
    CIwFVec2 to;
    if (centre) {
        to = CIwFVec2(rect.x + rect.width / 2 - canvas.x / 2, rect.y + rect.height / 2 - canvas.y / 2);
    } else {
        // A rectangle wider than the canvas is aligned at its far edge.
        to.x = std::max(std::min(rect.x, offset.x), rect.x + rect.width - canvas.x);
        to.y = std::max(std::min(rect.y, offset.y), rect.y + rect.height - canvas.y);
    }
    return StartScroll(to, seconds, ease);
}

// Goes from screen to world to the view's own space, the one the tracks are placed in. Without a
// camera the point is taken as a world point.
CIwFVec2 ScrollView::ToLocal(float x, float y) {
    Brask::Camera* camera = GetCamera();
    const CIwFVec2 world = camera ? camera->ScreenToWorldCoords(x, y, true) : CIwFVec2(x, y);
    return GetModelPos2(world);
}

bool ScrollView::ProcessGesture(const Brask::GestureEvent* event) {
    if (!event)
        return false;
    if (event->Is(Brask::TouchGestureEvent_ClassName)) {
        const auto* touch = static_cast<const Brask::TouchGestureEvent*>(event);
        const CIwFVec2 position = ToLocal(touch->x, touch->y);
        if (event->Is(Brask::TouchStartGestureEvent_ClassName)) {
            // A touchId of -1 means that no finger holds the view; TouchEnd and CancelGesture set
            // it back. Touches of other fingers are still consumed, so they do not reach the base
            // class.
            if (touchId != -1)
                return true; // a second finger is ignored
            touchId = touch->id;
            TouchStart(position);
        } else if (touch->id == touchId) {
            if (event->Is(Brask::TouchMoveGestureEvent_ClassName))
                TouchMove(position);
            else if (event->Is(Brask::TouchEndGestureEvent_ClassName))
                TouchEnd();
        }
        return true;
    }
    if (event->Is(Brask::ScrollGestureEvent_ClassName)) {
        Wheel(event->Is(Brask::ScrollUpGestureEvent_ClassName));
        return true;
    }
    return UIComponent::ProcessGesture(event);
}

// Sets the bar's dragging flag, which TouchMove and TouchEnd go by. The result is true just for a
// touch on the handle itself.
bool ScrollView::TouchBar(Scroll& bar, bool vertical, const CIwFVec2& p) {
    if (!bar.track || !bar.handle)
        return false;
    const Area& track = *bar.track;
    const Brask::Insets& in = bar.insets;
    // The insets count as part of the touch area, which makes a thin bar easier to hit.
    if (!Inside(p, track.GetX() - in.left, track.GetY() - in.top, track.GetWidth() + in.left + in.right,
                track.GetHeight() + in.top + in.bottom)) {
        bar.dragging = false;
        return false;
    }
    bar.dragging = true;
    const Area& handle = *bar.handle;
    if (Inside(p, track.GetX() + handle.GetX(), track.GetY() + handle.GetY(), handle.GetWidth(),
               handle.GetHeight()))
        return true;
    // A touch on the track beside the handle jumps there.
    const float trackPos = vertical ? track.GetY() : track.GetX();
    const float trackLength = vertical ? track.GetHeight() : track.GetWidth();
    const float handleLength = vertical ? handle.GetHeight() : handle.GetWidth();
    const float free = trackLength - handleLength;
    // The handle's middle goes to the finger: on a track of 400 with a handle of 100, a touch at
    // 200 gives (200 - 50) / 300 = 0.5, half the range. The bar stays held, so the same finger can
    // drag on from there.
    const float ratio =
        free > 0 ? std::clamp(((vertical ? p.y : p.x) - (trackPos + handleLength * 0.5f)) / free, 0.0f, 1.0f) : 0.0f;
    (vertical ? offset.y : offset.x) = bar.Range() * ratio;
    OnScrollChanged();
    return false;
}

// Entering Touching stops a running glide or settling, since Update moves the offset in neither
// case any more. It is set before TouchBar, which may call OnScrollChanged.
void ScrollView::TouchStart(const CIwFVec2& position) {
    state = Touching;
    lastTouch = position;
    fingerSpeed.OnDragStart(position, NowMs());
    TouchBar(vScroll, true, position);
    TouchBar(hScroll, false, position);
}

void ScrollView::TouchMove(const CIwFVec2& position) {
    const CIwFVec2 movement(position.x - lastTouch.x, position.y - lastTouch.y);
    lastTouch = position;
    const CIwFVec2 range = GetMaxScroll();
    // Where the two bars' touch areas overlap one finger holds both handles,
    // and both follow it.
    const bool vHandle = vScroll.dragging && vScroll.track && vScroll.handle;
    const bool hHandle = hScroll.dragging && hScroll.track && hScroll.handle;
    // A handle as long as its track, or longer, has no room to move: dividing
    // by that room would stop or reverse the drag.
    if (vHandle) {
        const float free = vScroll.track->GetHeight() - vScroll.handle->GetHeight();
        // Handle travel is scaled up to content travel: with a range of 600 and 300 of free track,
        // moving 10 scrolls 20. The sign is the reverse of dragging the content, which follows the
        // finger.
        if (free > 0)
            offset.y += range.y * movement.y / free;
        offset = ClampScroll(offset);
    }
    if (hHandle) {
        const float free = hScroll.track->GetWidth() - hScroll.handle->GetWidth();
        if (free > 0)
            offset.x += range.x * movement.x / free;
        offset = ClampScroll(offset);
    }
    if (!vHandle && !hHandle) {
        // No clamping: the rubber band shows the excess.
        if (range.x != 0)
            offset.x -= movement.x;
        if (range.y != 0)
            offset.y -= movement.y;
        // Speed is sampled while the content itself is dragged; releasing a handle does not fling.
        fingerSpeed.OnDrag(position, NowMs());
    }
    OnScrollChanged();
}

// A held handle simply stops. Content pulled past an end settles back without a fling, whatever
// the speed, and the rest depends on how fast the finger was.
void ScrollView::TouchEnd() {
    touchId = -1;
    if (vScroll.dragging || hScroll.dragging) {
        vScroll.dragging = hScroll.dragging = false;
        state = Idle;
        return;
    }
    const CIwFVec2 clamped = ClampScroll(offset);
    if (clamped.x != offset.x || clamped.y != offset.y) {
        state = Settling;
        target = clamped;
        return;
    }
    const CIwFVec2 speed = fingerSpeed.GetSpeed(NowMs());
    // The finger's speed is per millisecond: 0.3 becomes 300 per second, above the limit of 200.
    const float perSecond = std::sqrt(LengthSq(speed)) * 1000.0f;
    if (perSecond > kFlingMinSpeed)
        Fling();
    else
        state = Idle;
}

void ScrollView::Fling() {
    const CIwFVec2 speed = fingerSpeed.GetSpeed(NowMs());
    // The offset grows as the finger moves back, hence the negative factor.
    const CIwFVec2 v(speed.x * -1000.0f, speed.y * -1000.0f);
    auto distance = [](float axis) {
        // An axis without speed gives the logarithm of 0, minus infinity, and so a glide of 0. At
        // about 1765 units per second along one axis the logarithm is 0: the glide is about 618
        // units and lasts one second.
        const float d = 617.7405f * std::exp(1.7362685f * std::log(0.35f * std::fabs(axis) / 617.7405f));
        return axis < 0 ? -d : d;
    };
    const CIwFVec2 glide(distance(v.x), distance(v.y));
    const float seconds = std::exp(std::log(0.35f * std::sqrt(LengthSq(v)) / 617.7405f) / 1.3582001f);
    const CIwFVec2 start = offset;
    const CIwFVec2 end(offset.x + glide.x, offset.y + glide.y);
    if (!ScrollTo(end.x, end.y, seconds, Brask::AnimEaseType(17)))
        return;
    // The glide may run past an end by a little and settle back from there.
    const CIwFVec2 range = GetMaxScroll();
    // ScrollTo has clamped the target to the range, so the overshoot has to be put in after that
    // call.
    if (range.x != 0)
        target.x = std::clamp(end.x, -kOvershoot, range.x + kOvershoot);
    if (range.y != 0)
        target.y = std::clamp(end.y, -kOvershoot, range.y + kOvershoot);
    const float glideLength = std::sqrt(LengthSq(glide));
    // A glide cut short by an end takes proportionally less time: 150 of 600 units get a quarter
    // of the duration, so the content does not crawl to the end.
    if (glideLength > 0)
        animDuration *= std::sqrt(LengthSq(CIwFVec2(target.x - start.x, target.y - start.y))) / glideLength;
}

void ScrollView::Wheel(bool up) {
    if (state == Touching)
        return;
    // Steps made during an animation add to its target, so quick turns of the wheel are not lost.
    // With the offset at 40 on its way to 100, another step aims at 200 and covers 160 units in
    // 160 ms.
    const CIwFVec2 base = state == Animating ? target : offset;
    const float step = up ? -kWheelStep : kWheelStep;
    const CIwFVec2 range = GetMaxScroll();
    CIwFVec2 to = base;
    // The wheel scrolls sideways when there is nothing to scroll vertically.
    if (range.y != 0)
        to.y += step;
    else
        to.x += step;
    to = ClampScroll(to);
    const CIwFVec2 distance(to.x - offset.x, to.y - offset.y);
    const float length = std::sqrt(LengthSq(distance));
    animStart = offset;
    target = to;
    animElapsed = 0.0f;
    animDuration = length; // 1000 units per second
    if (animDuration > 0 && LengthSq(distance) > 1.0f) {
        state = Animating;
        easeType = Brask::AnimEaseType(0);
    } else if (length > 0) {
        offset = to;
        state = Idle;
        OnScrollChanged();
    } else {
        state = Idle;
    }
}

} // namespace QOR
