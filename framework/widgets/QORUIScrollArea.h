#pragma once
// The scrollable view: a widget of fixed size that shows a larger content
// layer, the canvas, through a clipped window. The canvas follows a finger,
// flings on release (slowing down along a logarithmic curve), springs back
// when dragged past its bounds, steps with the mouse wheel, and follows the
// thumb of an optional scroll bar. Code scrolls it with ScrollTo (animated)
// or MoveCanvasTo (at once) and tells it the canvas size, from which each
// axis decides whether it scrolls.
//
// Tree: scroll area -> scissor area (clips) -> canvas -> content; scroll
// area -> track -> thumb for each bar, drawn over the content.
// Main thread only.
#include "QORUIComponent.h"
#include "IwGeomFVec4.h"

#include <deque>

namespace QOR {

// Sent after every ScrollTo that moves the canvas.
class UIOnScrollEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };

// Sent on every finger move of the canvas and every frame of its animation.
class UIOnScrollMoveEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
    bool fromAnimation = false;
};

class UIScrollArea : public UIComponent {
public:
    static const char* const CLASS_NAME; // "UIScrollArea"

    // One recorded finger move: screen units since the previous touch event
    // and milliseconds since the previous recorded move (or touch start).
    struct DistanceStamp {
        float dx = 0, dy = 0;
        int32_t dt = 0;
    };

    UIScrollArea();
    explicit UIScrollArea(Brask::Texture* texture);
    explicit UIScrollArea(const char* image);
    UIScrollArea(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    ~UIScrollArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // ---- Set-up ----
    // Content goes on the canvas.
    Brask::RefCountedPtr<Component> Add(Brask::RefCountedPtr<Component> child) override;
    // The scissor area and the bars follow; the canvas keeps its size.
    void SetSize(float width, float height) override;
    void SetScissorAreaSizeAndPos();
    // x left, y top, z right, w bottom.
    void SetScissorPadding(const CIwFVec4& padding);
    CIwFVec4 GetScissorPadding() const { return CIwFVec4(scissorPadding[0], scissorPadding[1], scissorPadding[2], scissorPadding[3]); }
    void SetScissoringEnabled(bool on);
    // Decides the scroll flags: an axis scrolls when the canvas is strictly
    // larger than the view along it; a smaller canvas is placed at 0 or
    // centred.
    virtual void SetCanvasSize(float width, float height);
    virtual void SetCanvasSize(CIwFVec2 size) { SetCanvasSize(size.x, size.y); }
    // Removes the content; the canvas keeps its size.
    void ClearCanvas();
    void SetValignCenter(bool on);
    void SetHalignCenter(bool on);
    // Last until the next SetCanvasSize.
    void SetVerticalScroll(bool on) { verticalScroll = on; }
    void SetHorizontalScroll(bool on) { horizontalScroll = on; }
    void SetVerticalScrollBlock(bool on) { verticalScrollBlock = on; }
    void SetHorizontalScrollBlock(bool on) { horizontalScrollBlock = on; }
    void DisableSwipe(bool disable) { swipeEnabled = !disable; }

    bool IsVerticalScroll() const { return verticalScroll; }
    bool IsHorizontalScroll() const { return horizontalScroll; }
    bool IsValignCenter() const { return valignCenter; }
    bool IsHalignCenter() const { return halignCenter; }
    Area* GetCanvas() const { return canvas.get(); }
    Component* GetScissorArea() const { return scissorArea.get(); }
    float GetWheelStep() const { return wheelStep; }
    void SetWheelStep(float step) { wheelStep = step; }

    // ---- Scrolling ----
    // Animated move clamped to the bounds; sends "UIOnScrollEvent" when the
    // canvas moves.
    void ScrollTo(float x, float y, float duration, Brask::AnimEaseType ease);
    // At once, unclamped, no event.
    void MoveCanvasTo(float x, float y);
    // The shown position (the animated one while the canvas animates).
    void GetCurrentCanvasPos(float& x, float& y) const;
    // (|cx|, |cy|, W, H).
    Brask::RectT<float> GetViewedRect() const;
    // `delay`: ms from the last recorded move to the release. True when a
    // fling started.
    bool Swipe(int delay);
    float GetSwipeDeceleration(float velocity) const;
    float GetSwipeFlingDuration(float velocity) const;
    float GetSwipeFlingDistance(float velocity) const;
    const std::deque<DistanceStamp>& GetDistanceStamps() const { return distanceStamps; }
    int32_t GetActiveTouch() const { return activeTouch; }

    // ---- Scroll bars ----
    void SetVerticalScrollbar(int r, int g, int b, int a, float thickness, bool hides, bool secondFlag);
    void SetVerticalScrollbar(const Brask::String& thumbImage, const Brask::String& trackImage, float thickness,
                              bool hides, bool secondFlag);
    void DisableVerticalScrollbar();
    void SetVerticalScrollbarMargin(float top, float bottom);
    void OffsetVerticalScrollbar(float offset);
    void SetHorizontalScrollbar(int r, int g, int b, int a, float thickness, bool hides, bool secondFlag);
    void SetHorizontalScrollbar(const Brask::String& thumbImage, const Brask::String& trackImage, float thickness,
                                bool hides, bool secondFlag);
    void DisableHorizontalScrollbar();
    void SetHorizontalScrollbarMargin(float left, float right);
    void SetVerticalBarSize();
    void SetHorizontalBarSize();
    void UpdateVerticalBarPos(float duration, Brask::AnimEaseType ease);
    void UpdateHorizontalBarPos(float duration, Brask::AnimEaseType ease);

    bool HasVerticalScrollbar() const { return verticalBarPresent; }
    float GetVerticalBarMarginTop() const { return verticalBarMargins[0]; }
    float GetVerticalBarMarginBottom() const { return verticalBarMargins[1]; }
    Area* GetVerticalThumb() const { return verticalThumb.get(); }
    Area* GetVerticalTrack() const { return verticalTrack.get(); }
    Area* GetHorizontalThumb() const { return horizontalThumb.get(); }
    Area* GetHorizontalTrack() const { return horizontalTrack.get(); }

    // ---- Widget ----
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    bool Update(float dt) override;
    // At work every frame: scrolling follows every frame.
    bool HasFrameWork() const override { return true; }
    void UpdateUIState() override;

protected:
    void Init();
    // The platform clock; a seam for tests that step time themselves.
    virtual uint64_t NowMs() const;
    // The axis scrolls and the canvas is larger than the view along it.
    bool ScrollsX() const;
    bool ScrollsY() const;
    float ClampX(float x) const;
    float ClampY(float y) const;
    // W, H and the canvas's size are all positive.
    bool BarsMeasurable() const;
    // Where the thumb sits for the canvas's target position, over the
    // track's free length.
    float VerticalThumbPos() const;
    float HorizontalThumbPos() const;
    void RemoveBar(Brask::Ptr<Area>& thumb, Brask::Ptr<Area>& track);
    void AttachBar(Area* track, Area* thumb, bool vertical);
    void SendScrollMove(bool fromAnimation);

    bool OnTouchStart(const Brask::TouchGestureEvent& touch);
    bool OnTouchMove(const Brask::TouchGestureEvent& touch);
    bool OnTouchEnd(const Brask::TouchGestureEvent& touch);
    bool OnWheel(const Brask::GestureEvent& event);
    // The finger holds a thumb: the canvas follows it.
    void DragThumb(bool vertical, float delta);

    Brask::Ptr<Area> canvas;
    Brask::Ptr<Component> scissorArea;
    float scissorPadding[4] = {0, 0, 0, 0}; // left, top, right, bottom
    bool verticalScroll = true;
    bool horizontalScroll = true;
    bool verticalScrollBlock = false;
    bool horizontalScrollBlock = false;
    CIwFVec2 lastTouchPosition{0, 0};
    float wheelStep = 15;
    int64_t lastMoveTime = 0;
    bool valignCenter = false;
    bool halignCenter = false;
    float swipeDecelerationRate = 2.358201742172241f; // ln 0.78 / ln 0.9
    float swipeInflection = 0.35f;
    float swipePhysicalCoefficient = 617.740478515625f; // 9.80665 * 39.37 * 1.6
    float swipeFriction = 1.0f;
    int32_t activeTouch = -1;
    bool swipeEnabled = true;
    bool verticalBarPresent = false;
    bool verticalBarHides = false;
    bool verticalBarSecondFlag = false;
    float verticalBarThickness = 0;
    float verticalBarMargins[2] = {0, 0}; // top, bottom
    bool verticalThumbDragged = false;
    float verticalBarOffset = 0;
    bool horizontalBarPresent = false;
    bool horizontalBarHides = false;
    bool horizontalBarSecondFlag = false;
    float horizontalBarThickness = 0;
    float horizontalBarMargins[2] = {0, 0}; // left, right
    bool horizontalThumbDragged = false;
    Brask::Ptr<Area> verticalThumb, verticalTrack, horizontalThumb, horizontalTrack;
    UIOnScrollEvent scrollEvent;
    UIOnScrollMoveEvent scrollMoveEvent;
    int32_t maxFlingDelay = 100;
    std::deque<DistanceStamp> distanceStamps;
    int32_t maxStampCount = 10;
};

} // namespace QOR
