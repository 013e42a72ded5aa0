/*
 * Shows a window onto a larger canvas: children go onto the canvas, the canvas lies in a clipping
 * scissor area, and scrolling means moving the canvas to negative positions. SetCanvasSize decides
 * which axes scroll; touches, the wheel and thumb drags then move the canvas through ScrollTo,
 * which clamps and can animate, or MoveCanvasTo, which does neither. A touch runs from
 * OnTouchStart through OnTouchMove, which collects distance stamps, to OnTouchEnd, which turns
 * them into a fling or a spring-back. The stamps also tell ScrollTo that it is serving a fling.
 * The scroll bars follow the canvas, except for a thumb being dragged, which leads it.
 */
#include "QORUIScrollArea.h"

#include "BraskGestureEvent.h"
#include "s3eTimer.h"

#include <algorithm>
#include <cmath>

namespace QOR {

const char* const UIScrollArea::CLASS_NAME = "UIScrollArea";
const char* const UIOnScrollEvent::CLASS_NAME = "UIOnScrollEvent";
const char* const UIOnScrollMoveEvent::CLASS_NAME = "UIOnScrollMoveEvent";

namespace {

constexpr Brask::AnimEaseType kLinear = Brask::AnimEaseType(0);
constexpr Brask::AnimEaseType kQuadOut = Brask::AnimEaseType(17);

// A thumb's offset along its track: the scroll fraction over `length`,
// kept within the track's free length.
float ThumbOffset(float fraction, float length, float freeLength) {
    // std::clamp needs its upper bound not to be below its lower one, and a thumb longer than its
    // track would give a negative free length.
    const float limit = std::max(freeLength, 0.0f);
    return std::clamp(fraction * length, 0.0f, limit);
}

// The scroll fraction of a canvas edge; 0 when the canvas does not exceed
// the view.
float ScrollFraction(float edge, float canvasLength, float viewLength) {
    const float range = canvasLength - viewLength;
    // A canvas of 1000 in a view of 400 has a range of 600, so an edge at -150 gives 0.25. A
    // canvas dragged past its start gives a negative fraction, which ThumbOffset raises to 0.
    return range > 0 ? -edge / range : 0.0f;
}

} // namespace

UIScrollArea::UIScrollArea() { Init(); }
UIScrollArea::UIScrollArea(Brask::Texture* texture) : UIComponent(texture) { Init(); }
UIScrollArea::UIScrollArea(const char* image) : UIComponent(image) { Init(); }
UIScrollArea::UIScrollArea(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : UIComponent(r, g, b, a) { Init(); }

UIScrollArea::~UIScrollArea() = default;

// Names are compared by address, so callers pass the CLASS_NAME constant itself; an equal text
// stored elsewhere need not match.
bool UIScrollArea::Is(const char* className) const { return className == CLASS_NAME || UIComponent::Is(className); }

void UIScrollArea::Init() {
    swipeEnabled = true;
    wheelStep = 15;
    Enable();
    scissorArea = new Component();
    scissorArea->SetSize(GetWidth(), GetHeight());
    scissorArea->SetPosition(0, 0);
    // The base Add is named on purpose: this class's own Add forwards to the canvas, which does
    // not exist yet at this point.
    Component::Add(Brask::RefCountedPtr<Component>(scissorArea.get()));
    scissorArea->SetClip(true, true);
    canvas = new Area(Area::BgNone);
    canvas->SetSize(GetWidth(), GetHeight());
    canvas->SetPosition(0, 0);
    scissorArea->Add(Brask::RefCountedPtr<Component>(canvas.get()));
}

// Milliseconds. Stamps and the release delay are differences between two of these readings.
uint64_t UIScrollArea::NowMs() const { return s3eTimerGetMs(); }

// Sends children to the canvas so that they scroll with it. Parts that must stay put, the scissor
// area and the bars, go through Component::Add instead.
Brask::RefCountedPtr<Component> UIScrollArea::Add(Brask::RefCountedPtr<Component> child) {
    return canvas->Add(std::move(child));
}

// Resizes the scissor area and the bars but not the canvas, and does not work out the scroll flags
// again; SetCanvasSize does that.
void UIScrollArea::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    SetScissorAreaSizeAndPos();
    SetVerticalBarSize();
    SetHorizontalBarSize();
}

void UIScrollArea::SetScissorAreaSizeAndPos() {
    // The padding is ordered left, top, right, bottom: an area of 100 by 50 with padding 5, 10, 5,
    // 10 leaves 90 by 30 at (5, 10).
    scissorArea->SetSize(GetWidth() - scissorPadding[0] - scissorPadding[2],
                         GetHeight() - scissorPadding[1] - scissorPadding[3]);
    scissorArea->SetPosition(scissorPadding[0], scissorPadding[1]);
}

void UIScrollArea::SetScissorPadding(const CIwFVec4& padding) {
    scissorPadding[0] = padding.x;
    scissorPadding[1] = padding.y;
    scissorPadding[2] = padding.z;
    scissorPadding[3] = padding.w;
    SetScissorAreaSizeAndPos();
}

void UIScrollArea::SetScissoringEnabled(bool on) { scissorArea->SetClip(on, true); }

void UIScrollArea::SetCanvasSize(float width, float height) {
    canvas->SetSize(width, height);
    const float viewWidth = GetWidth(), viewHeight = GetHeight();
    // An axis on which the canvas overflows keeps its position and becomes scrollable. One on
    // which it fits is parked at 0 or centred: a height of 300 in a view of 400 is centred at y
    // 50. The bars come last because their layout reads these flags.
    if (viewHeight < height) {
        verticalScroll = true;
    } else {
        canvas->SetPosition(canvas->GetX(), valignCenter ? (viewHeight - height) / 2 : 0.0f);
        verticalScroll = false;
    }
    if (viewWidth < width) {
        horizontalScroll = true;
    } else {
        canvas->SetPosition(halignCenter ? (viewWidth - width) / 2 : 0.0f, canvas->GetY());
        horizontalScroll = false;
    }
    SetVerticalBarSize();
    SetHorizontalBarSize();
}

void UIScrollArea::ClearCanvas() {
    canvas->RemoveAllChildren();
    canvas->clearAnimations();
    // The canvas keeps its size when emptied; the call with unchanged numbers puts a canvas that
    // fits back in its resting place and lays out the bars again.
    SetCanvasSize(canvas->GetWidth(), canvas->GetHeight());
}

void UIScrollArea::SetValignCenter(bool on) {
    valignCenter = on;
    // Passing the same size applies the new alignment at once. It shows just where the canvas
    // fits, since an overflowing axis is not aligned.
    SetCanvasSize(canvas->GetWidth(), canvas->GetHeight());
}

void UIScrollArea::SetHalignCenter(bool on) {
    halignCenter = on;
    SetCanvasSize(canvas->GetWidth(), canvas->GetHeight());
}

// The flag dates from the last SetCanvasSize, so the present sizes are compared too: a view that
// has since grown past its canvas no longer scrolls.
bool UIScrollArea::ScrollsX() const { return horizontalScroll && canvas->GetWidth() > GetWidth(); }
bool UIScrollArea::ScrollsY() const { return verticalScroll && canvas->GetHeight() > GetHeight(); }

// The upper bound 0 is tested first.
float UIScrollArea::ClampX(float x) const {
    if (x > 0)
        return 0;
    // The callers test ScrollsX first, so this bound is negative. With a view of 400 and a canvas
    // of 1000 it is -600: a request for -700 gives -600, one for 100 gives 0.
    const float low = GetWidth() - canvas->GetWidth();
    return x < low ? low : x;
}

float UIScrollArea::ClampY(float y) const {
    if (y > 0)
        return 0;
    const float low = GetHeight() - canvas->GetHeight();
    return y < low ? low : y;
}

bool UIScrollArea::BarsMeasurable() const {
    // Guards the bar layout, which divides by the canvas's size.
    return GetWidth() > 0 && GetHeight() > 0 && canvas->GetWidth() > 0 && canvas->GetHeight() > 0;
}

// ---- Scrolling ----

void UIScrollArea::ScrollTo(float x, float y, float duration, Brask::AnimEaseType ease) {
    // An axis that does not scroll keeps its present position as the target, whatever was asked
    // for it.
    const float cx = canvas->GetX(), cy = canvas->GetY();
    bool clamped = false;
    float tx = cx, ty = cy;
    if (ScrollsX()) {
        tx = ClampX(x);
        clamped = clamped || tx != x;
    }
    if (ScrollsY()) {
        ty = ClampY(y);
        clamped = clamped || ty != y;
    }
    if (clamped) {
        // A fling that would leave the bounds stops at the bound after the
        // matching share of its time; a short spring-back takes half.
        const float requested = std::hypot(x - cx, y - cy);
        const float reached = std::hypot(tx - cx, ty - cy);
        // Stamps left from a touch mark a fling. From y -500 with a lower bound of -600, a request
        // for -900 covers 100 of 400, so a quarter of the time remains. They stay after a
        // successful fling until the next touch starts.
        if (!distanceStamps.empty()) {
            if (requested > 0) // a zero request keeps the duration
                duration *= reached / requested;
        } else if (reached < 100 && requested == 0) {
            // A spring-back asks for the canvas's own position, hence the zero request. A canvas
            // dragged to y 40 is clamped to 0, and the 0.4 passed by OnTouchEnd becomes 0.2.
            duration *= 0.5f;
        }
    }
    // Nothing to move, so the bars stay and no scroll event is sent.
    if (tx == cx && ty == cy)
        return;
    if (duration > 0) {
        canvas->BeginAnimation();
        canvas->SetPosition(tx, ty);
        canvas->CommitAnimation(duration, ease);
    } else {
        canvas->SetPosition(tx, ty);
    }
    UpdateVerticalBarPos(duration, ease);
    UpdateHorizontalBarPos(duration, ease);
    // Sent when the move is set up, not when its animation ends; Update reports the course of the
    // animation.
    InvokeListeners(UIOnScrollEvent::CLASS_NAME, &scrollEvent);
}

void UIScrollArea::MoveCanvasTo(float x, float y) {
    // Places the canvas at once, without clamping and without telling listeners; callers do both
    // where they want it. A dragged thumb is skipped below because DragThumb has already placed it
    // under the finger.
    canvas->SetPosition(x, y);
    if (!BarsMeasurable())
        return;
    if (verticalBarPresent && !verticalThumbDragged)
        verticalThumb->SetPosition(verticalThumb->GetX(), VerticalThumbPos());
    if (horizontalBarPresent && !horizontalThumbDragged)
        horizontalThumb->SetPosition(HorizontalThumbPos(), horizontalThumb->GetY());
}

// The vertical fraction runs over the view's height less the thumb, the
// horizontal one over the track's free length.
float UIScrollArea::VerticalThumbPos() const {
    const float fraction = ScrollFraction(canvas->GetTop(), canvas->GetHeight(), GetHeight());
    // With a view of 400, margins of 10 and 10 and a canvas of 1000, the track is 380 and the
    // thumb 152. Half way down the offset is 124; at the end the 248 is held to the free 228.
    return ThumbOffset(fraction, GetHeight() - verticalThumb->GetHeight(),
                       verticalTrack->GetHeight() - verticalThumb->GetHeight());
}

float UIScrollArea::HorizontalThumbPos() const {
    const float fraction = ScrollFraction(canvas->GetLeft(), canvas->GetWidth(), GetWidth());
    const float freeLength = horizontalTrack->GetWidth() - horizontalThumb->GetWidth();
    return ThumbOffset(fraction, freeLength, freeLength);
}

void UIScrollArea::GetCurrentCanvasPos(float& x, float& y) const {
    // While an animation runs, the position on screen is in animValues; reading values then would
    // miss where the user sees the canvas.
    const AnimatedValues& shown = canvas->IsAnimating() ? canvas->animValues : canvas->values;
    x = shown.Get(X);
    y = shown.Get(Y);
}

Brask::RectT<float> UIScrollArea::GetViewedRect() const {
    // Within its bounds a scrolling canvas lies at zero or below, so the absolute value is the
    // offset into the content: y -150 means the view begins at 150.
    return {std::fabs(canvas->GetX()), std::fabs(canvas->GetY()), GetWidth(), GetHeight()};
}

float UIScrollArea::GetSwipeDeceleration(float velocity) const {
    // The shared logarithm behind fling time and distance. At zero velocity it is minus infinity,
    // which exp turns into 0 for a deceleration rate above 1, so an axis without motion is not
    // flung.
    return std::log(swipeInflection * std::fabs(velocity) / (swipeFriction * swipePhysicalCoefficient));
}

float UIScrollArea::GetSwipeFlingDuration(float velocity) const {
    return std::exp(GetSwipeDeceleration(velocity) / (swipeDecelerationRate - 1.0f));
}

float UIScrollArea::GetSwipeFlingDistance(float velocity) const {
    const float rate = swipeDecelerationRate;
    // Distance grows faster than duration: with a rate of 2, twice the speed would give twice the
    // time but four times the way. The result has no sign; Swipe adds the direction.
    return swipeFriction * swipePhysicalCoefficient * std::exp(rate / (rate - 1.0f) * GetSwipeDeceleration(velocity));
}

bool UIScrollArea::Swipe(int delay) {
    // False tells OnTouchEnd to try a spring-back instead. The delay is the time since the last
    // recorded move, so a finger that rested too long before lifting does not fling.
    if (!swipeEnabled || distanceStamps.empty() || delay > maxFlingDelay)
        return false;
    const float cx = canvas->GetX(), cy = canvas->GetY();
    // A canvas past its bounds springs back instead.
    if (ScrollsX() && (cx > 0 || cx < GetWidth() - canvas->GetWidth()))
        return false;
    if (ScrollsY() && (cy > 0 || cy < GetHeight() - canvas->GetHeight()))
        return false;
    float sumX = 0, sumY = 0;
    // Starting from the delay makes a pause before release lower the speed. Moves of 30 and 50 in
    // 16 ms each, released 8 ms later, give 80 in 40 ms, or 2000 a second.
    int64_t total = delay;
    for (const DistanceStamp& stamp : distanceStamps) {
        sumX += stamp.dx;
        sumY += stamp.dy;
        total += stamp.dt;
    }
    // Moves that took no time at all give no speed to fling with.
    if (total <= 0)
        return false;
    const float seconds = float(total) / 1000.0f;
    const float vx = sumX / seconds, vy = sumY / seconds;
    const float speed = std::sqrt(vx * vx + vy * vy);
    // Each axis has its own distance, but both share one duration taken from the combined speed,
    // so they end together.
    const float distanceX = GetSwipeFlingDistance(vx), distanceY = GetSwipeFlingDistance(vy);
    const float duration = GetSwipeFlingDuration(speed);
    const float targetX = cx + distanceX * (vx >= 0 ? 1.0f : -1.0f);
    const float targetY = cy + distanceY * (vy >= 0 ? 1.0f : -1.0f);
    // The target may lie far outside the bounds; ScrollTo cuts it back and shortens the time to
    // match.
    ScrollTo(targetX, targetY, duration, kQuadOut);
    return true;
}

// ---- Scroll bars ----

void UIScrollArea::RemoveBar(Brask::Ptr<Area>& thumb, Brask::Ptr<Area>& track) {
    // Takes either part as null. Clearing both pointers goes with clearing the bar's present flag,
    // which the bar code tests before it uses them.
    if (thumb)
        thumb->RemoveFromParent();
    if (track)
        track->RemoveFromParent();
    thumb = nullptr;
    track = nullptr;
}

void UIScrollArea::AttachBar(Area* track, Area* thumb, bool vertical) {
    Brask::Ptr<Area>& ownTrack = vertical ? verticalTrack : horizontalTrack;
    Brask::Ptr<Area>& ownThumb = vertical ? verticalThumb : horizontalThumb;
    // Both pointers must be set before the sizing call below, and the caller must already have set
    // the present flag and thickness; without the flag that call returns at once. If the view or
    // canvas has no size yet, the layout waits for a later SetSize or SetCanvasSize.
    ownTrack = track;
    ownThumb = thumb;
    // Beside the scissor area, not on the canvas: the bar stays put.
    Component::Add(Brask::RefCountedPtr<Component>(track));
    track->Add(Brask::RefCountedPtr<Component>(thumb));
    if (vertical)
        SetVerticalBarSize();
    else
        SetHorizontalBarSize();
}

void UIScrollArea::SetVerticalScrollbar(int r, int g, int b, int a, float thickness, bool hides, bool secondFlag) {
    verticalBarHides = hides;
    verticalBarSecondFlag = secondFlag;
    // Must come before the flag is set: it removes an earlier bar and clears the flag. The colour
    // given is the thumb's; the track is a fixed grey.
    DisableVerticalScrollbar();
    verticalBarPresent = true;
    verticalBarThickness = thickness;
    AttachBar(new Area(100, 100, 100, 255), new Area(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)), true);
}

void UIScrollArea::SetVerticalScrollbar(const Brask::String& thumbImage, const Brask::String& trackImage,
                                        float thickness, bool hides, bool secondFlag) {
    verticalBarHides = hides;
    verticalBarSecondFlag = secondFlag;
    DisableVerticalScrollbar();
    verticalBarPresent = true;
    verticalBarThickness = thickness;
    // The parameters name the thumb image first, while AttachBar takes the track first.
    AttachBar(Area::Create9Patch(trackImage.c_str(), 0.5f, 0.5f, 0.333333f, 0.666666f),
              Area::Create9Patch(thumbImage.c_str(), 0.5f, 0.5f, 0.333333f, 0.666666f), true);
}

void UIScrollArea::DisableVerticalScrollbar() {
    if (!verticalBarPresent)
        return;
    RemoveBar(verticalThumb, verticalTrack);
    verticalBarPresent = false;
}

void UIScrollArea::SetVerticalScrollbarMargin(float top, float bottom) {
    verticalBarMargins[0] = top;
    verticalBarMargins[1] = bottom;
    SetVerticalBarSize();
}

void UIScrollArea::OffsetVerticalScrollbar(float offset) {
    // A positive offset moves the bar right, past the area's edge: width 300, thickness 10 and
    // offset 15 put the track at x 305.
    verticalBarOffset = offset;
    SetVerticalBarSize();
}

void UIScrollArea::SetHorizontalScrollbar(int r, int g, int b, int a, float thickness, bool hides, bool secondFlag) {
    horizontalBarHides = hides;
    horizontalBarSecondFlag = secondFlag;
    DisableHorizontalScrollbar();
    horizontalBarPresent = true;
    horizontalBarThickness = thickness;
    AttachBar(new Area(100, 100, 100, 255), new Area(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)), false);
}

void UIScrollArea::SetHorizontalScrollbar(const Brask::String& thumbImage, const Brask::String& trackImage,
                                          float thickness, bool hides, bool secondFlag) {
    horizontalBarHides = hides;
    horizontalBarSecondFlag = secondFlag;
    // As for the vertical bar, removal precedes setting the flag, because it clears that flag.
    DisableHorizontalScrollbar();
    horizontalBarPresent = true;
    horizontalBarThickness = thickness;
    AttachBar(Area::Create9Patch(trackImage.c_str(), 0.5f, 0.5f, 0.333333f, 0.666666f),
              Area::Create9Patch(thumbImage.c_str(), 0.5f, 0.5f, 0.333333f, 0.666666f), false);
}

void UIScrollArea::DisableHorizontalScrollbar() {
    if (!horizontalBarPresent)
        return;
    RemoveBar(horizontalThumb, horizontalTrack);
    horizontalBarPresent = false;
}

void UIScrollArea::SetHorizontalScrollbarMargin(float left, float right) {
    horizontalBarMargins[0] = left;
    horizontalBarMargins[1] = right;
    SetHorizontalBarSize();
}

void UIScrollArea::SetVerticalBarSize() {
    if (!verticalBarPresent || !BarsMeasurable())
        return;
    const float trackLength = GetHeight() - verticalBarMargins[0] - verticalBarMargins[1];
    verticalTrack->SetPosition(GetWidth() - verticalBarThickness + verticalBarOffset, verticalBarMargins[0]);
    verticalTrack->SetSize(verticalBarThickness, trackLength);
    float thumbLength = trackLength, fraction = 0;
    if (verticalScroll) {
        // The thumb takes the share of the track that the view takes of the canvas: a track of 380
        // with a view of 400 on a canvas of 1000 gives 152. Without scrolling it fills the track,
        // and the bar is hidden only if it was set up to hide.
        thumbLength = trackLength * GetHeight() / canvas->GetHeight();
        fraction = ScrollFraction(canvas->GetTop(), canvas->GetHeight(), GetHeight());
        verticalTrack->SetVisible(true);
        verticalThumb->SetVisible(true);
        // A bar standing outside the area still takes its touches.
        if (verticalBarOffset > 0)
            touchExtension[2] = verticalBarOffset;
    } else if (verticalBarHides) {
        verticalTrack->SetVisible(false);
        verticalThumb->SetVisible(false);
        touchExtension[2] = 0;
    }
    verticalThumb->SetPosition(0, fraction * (GetHeight() - thumbLength));
    verticalThumb->SetSize(verticalBarThickness, thumbLength);
}

void UIScrollArea::SetHorizontalBarSize() {
    // A thumb being dragged is left alone, so a new layout does not pull it from under the finger.
    if (!horizontalBarPresent || horizontalThumbDragged || !BarsMeasurable())
        return;
    const float trackLength = GetWidth() - horizontalBarMargins[0] - horizontalBarMargins[1];
    horizontalTrack->SetPosition(horizontalBarMargins[0], GetHeight() - horizontalBarThickness);
    horizontalTrack->SetSize(trackLength, horizontalBarThickness);
    float thumbLength = trackLength, fraction = 0;
    if (horizontalScroll) {
        thumbLength = trackLength * GetWidth() / canvas->GetWidth();
        fraction = ScrollFraction(canvas->GetLeft(), canvas->GetWidth(), GetWidth());
        horizontalTrack->SetVisible(true);
        horizontalThumb->SetVisible(true);
    } else if (horizontalBarHides) {
        horizontalTrack->SetVisible(false);
        horizontalThumb->SetVisible(false);
    }
    horizontalThumb->SetPosition(fraction * (trackLength - thumbLength), 0);
    horizontalThumb->SetSize(thumbLength, horizontalBarThickness);
}

// The transaction is the scroll area's own, not the thumb's: the thumb takes
// its new place at once.
void UIScrollArea::UpdateVerticalBarPos(float duration, Brask::AnimEaseType ease) {
    // A dragged thumb sets the canvas's position, not the other way round, so it is not moved
    // here.
    if (!verticalBarPresent || verticalThumbDragged || !BarsMeasurable())
        return;
    // Tests the same condition as the commit below, so that each BeginAnimation gets its
    // CommitAnimation.
    if (duration > 0)
        BeginAnimation();
    verticalThumb->SetPosition(verticalThumb->GetX(), VerticalThumbPos());
    if (duration > 0)
        CommitAnimation(duration, ease);
}

void UIScrollArea::UpdateHorizontalBarPos(float duration, Brask::AnimEaseType ease) {
    if (!horizontalBarPresent || horizontalThumbDragged || !BarsMeasurable())
        return;
    if (duration > 0)
        BeginAnimation();
    horizontalThumb->SetPosition(HorizontalThumbPos(), horizontalThumb->GetY());
    if (duration > 0)
        CommitAnimation(duration, ease);
}

// ---- Gestures ----

void UIScrollArea::SendScrollMove(bool fromAnimation) {
    // One event object serves every send, so a listener must read the flag during the call; the
    // next send overwrites it.
    scrollMoveEvent.fromAnimation = fromAnimation;
    InvokeListeners(UIOnScrollMoveEvent::CLASS_NAME, &scrollMoveEvent);
}

bool UIScrollArea::ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) {
    if (!event || event->Is(Brask::TapGestureEvent_ClassName))
        return false;
    // The canvas follows touches, not drag gestures.
    if (event->Is(Brask::DragGestureEvent_ClassName))
        return true;
    if (event->Is(Brask::ScrollGestureEvent_ClassName))
        return OnWheel(*event);
    // These Is tests are what justify the casts to TouchGestureEvent.
    if (event->Is(Brask::TouchStartGestureEvent_ClassName))
        return OnTouchStart(static_cast<const Brask::TouchGestureEvent&>(*event));
    if (event->Is(Brask::TouchMoveGestureEvent_ClassName))
        return OnTouchMove(static_cast<const Brask::TouchGestureEvent&>(*event));
    if (event->Is(Brask::TouchEndGestureEvent_ClassName))
        return OnTouchEnd(static_cast<const Brask::TouchGestureEvent&>(*event));
    // Swipes are accepted but start nothing: the fling is worked out in OnTouchEnd from the
    // recorded moves.
    return event->Is(Brask::SwipeGestureEvent_ClassName);
}

bool UIScrollArea::OnWheel(const Brask::GestureEvent& event) {
    // The wheel is swallowed while a finger is down, so the two do not move the canvas against
    // each other.
    if (activeTouch != -1)
        return true;
    // Scrolling up adds to the position, bringing the start of the content nearer: y -100 becomes
    // -85 with a step of 15. If both axes scroll, both take the step.
    const float step = event.Is(Brask::ScrollUpGestureEvent_ClassName) ? wheelStep : -wheelStep;
    float x = canvas->GetX(), y = canvas->GetY();
    if (ScrollsX()) {
        x += step;
        // ScrollTo clamps in either case; clamping here first means that it sees no overshoot and
        // leaves the duration as it is.
        if (horizontalScrollBlock)
            x = ClampX(x);
    }
    if (ScrollsY()) {
        y += step;
        if (verticalScrollBlock)
            y = ClampY(y);
    }
    ScrollTo(x, y, 0.1f, kLinear);
    return true;
}

bool UIScrollArea::OnTouchStart(const Brask::TouchGestureEvent& touch) {
    if (activeTouch != -1)
        return true; // a second finger changes nothing
    activeTouch = touch.id;
    lastTouchPosition = CIwFVec2(touch.x, touch.y);
    // The first move of this touch is timed from here.
    lastMoveTime = int64_t(NowMs());
    // A running fling or scroll stops where it is seen.
    if (canvas->IsAnimating()) {
        float x = 0, y = 0;
        // Must be read before the animations are cleared, since the animated values are used just
        // while the canvas is animating. Otherwise the canvas would jump instead of stopping in
        // place.
        GetCurrentCanvasPos(x, y);
        canvas->clearAnimations();
        MoveCanvasTo(x, y);
    } else {
        canvas->clearAnimations();
    }
    verticalThumbDragged = horizontalThumbDragged = false;
    // At most one thumb is taken, the vertical one first where both lie under the finger.
    if (verticalBarPresent && verticalThumb->IsOn(touch.x, touch.y))
        verticalThumbDragged = true;
    else if (horizontalBarPresent && horizontalThumb->IsOn(touch.x, touch.y))
        horizontalThumbDragged = true;
    // Old moves must not count towards the next fling, and ScrollTo must no longer take its calls
    // for one.
    distanceStamps.clear();
    return true;
}

void UIScrollArea::DragThumb(bool vertical, float delta) {
    Area* thumb = vertical ? verticalThumb.get() : horizontalThumb.get();
    Area* track = vertical ? verticalTrack.get() : horizontalTrack.get();
    const float freeLength = vertical ? track->GetHeight() - thumb->GetHeight() : track->GetWidth() - thumb->GetWidth();
    const float current = vertical ? thumb->GetY() : thumb->GetX();
    // Holds the thumb within its track. Without free length this gives 0, and a thumb already at 0
    // leaves at the next test, before the division by freeLength.
    const float next = std::clamp(current + delta, 0.0f, std::max(freeLength, 0.0f));
    if (next == current)
        return;
    float x = 0, y = 0;
    GetCurrentCanvasPos(x, y);
    if (vertical) {
        thumb->SetPosition(thumb->GetX(), next);
        // The reverse of placing a thumb for a canvas: with a free length of 240, a canvas of 1000
        // and a view of 400, a thumb at 120 puts the canvas at -600 * 120 / 240 = -300.
        y = -(canvas->GetHeight() - GetHeight()) * next / freeLength;
    } else {
        thumb->SetPosition(next, thumb->GetY());
        x = -(canvas->GetWidth() - GetWidth()) * next / freeLength;
    }
    MoveCanvasTo(x, y);
    SendScrollMove(false);
}

bool UIScrollArea::OnTouchMove(const Brask::TouchGestureEvent& touch) {
    // Moves of another finger, and one reported at exactly (0, 0), are accepted but change
    // nothing, not even the last position.
    if (touch.id != activeTouch || (touch.x == 0 && touch.y == 0))
        return true;
    float x = 0, y = 0;
    GetCurrentCanvasPos(x, y);
    const float dx = touch.x - lastTouchPosition.x, dy = touch.y - lastTouchPosition.y;
    lastTouchPosition = CIwFVec2(touch.x, touch.y);
    if (verticalThumbDragged) {
        DragThumb(true, dy);
        return true;
    }
    if (horizontalThumbDragged) {
        DragThumb(false, dx);
        return true;
    }
    // Without a block flag the canvas can be dragged past its bounds.
    if (ScrollsX()) {
        x += dx;
        if (horizontalScrollBlock)
            x = ClampX(x);
    }
    if (ScrollsY()) {
        y += dy;
        if (verticalScrollBlock)
            y = ClampY(y);
    }
    MoveCanvasTo(x, y);
    // A move without distance leaves lastMoveTime alone, so its time is added to the next stamp
    // and lowers the fling speed instead of being lost.
    if (dx != 0 || dy != 0) {
        const int64_t now = int64_t(NowMs());
        distanceStamps.push_back({dx, dy, int32_t(now - lastMoveTime)});
        // Keeps the newest stamps, so the speed at release reflects the last stretch of the drag,
        // not the whole of it.
        if (int32_t(distanceStamps.size()) > maxStampCount)
            distanceStamps.pop_front();
        lastMoveTime = now;
    }
    SendScrollMove(false);
    return true;
}

bool UIScrollArea::OnTouchEnd(const Brask::TouchGestureEvent& touch) {
    if (touch.id != activeTouch)
        return true;
    activeTouch = -1;
    // Letting go of a thumb neither flings nor springs back, because DragThumb keeps the canvas in
    // step with a thumb held inside its track.
    if (verticalThumbDragged || horizontalThumbDragged) {
        verticalThumbDragged = horizontalThumbDragged = false;
        return true;
    }
    if (!Swipe(int(int64_t(NowMs()) - lastMoveTime))) {
        // Must precede ScrollTo: with stamps left it would take the spring-back for a fling and
        // not halve its time.
        distanceStamps.clear();
        // Brings an overscrolled canvas back; nothing otherwise.
        ScrollTo(canvas->GetX(), canvas->GetY(), 0.4f, kQuadOut);
    }
    return true;
}

bool UIScrollArea::Update(float dt) {
    // ScrollTo sends its event once, so these reports let listeners follow the canvas while it is
    // animating.
    if (canvas->IsAnimating())
        SendScrollMove(true);
    return UIComponent::Update(dt);
}

void UIScrollArea::UpdateUIState() {
    // A disabled area gives up all its gestures; an enabled one accepts them by their general
    // names, and ProcessGesture tells the start, move and end of a touch apart.
    if (!enabled) {
        ClearAcceptingEvent();
        return;
    }
    for (const char* name : {Brask::TapGestureEvent_ClassName, Brask::DragGestureEvent_ClassName,
                             Brask::SwipeGestureEvent_ClassName, Brask::TouchGestureEvent_ClassName,
                             Brask::ScrollGestureEvent_ClassName})
        SetAcceptingEvent(name, false);
}

} // namespace QOR
