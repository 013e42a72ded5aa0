#pragma once
// One larger content component seen through a rectangular viewport and
// moved in two axes: by a finger (with a rubber band beyond the ends), by a
// fling that glides from the finger's speed and may overshoot an end by up
// to 50 units before it settles back, by the mouse wheel and by animated
// scrolls. Each axis can have a bar (a track with a draggable handle). The
// content is clipped to the viewport.
//
// Offsets grow as the content moves up or left: 0 shows its top-left
// corner. Durations given to operations are seconds; Update takes the
// frame's elapsed milliseconds.
#include "BraskAnim.h"
#include "BraskInsets.h"
#include "BraskRect.h"
#include "QORFingerSpeedCalculator.h"
#include "QORUIComponent.h"

namespace QOR {

class ScrollView : public UIComponent {
public:
    static const char* const CLASS_NAME; // "ScrollView"

    enum ScrollbarDirection { Vertical = 0, Horizontal = 1 };
    // 0: left of a vertical bar, top of a horizontal one; else the end side.
    enum ScrollbarSide { SideStart = 0, SideEnd = 1 };
    enum State { Idle = 0, Touching = 1, Settling = 2, Animating = 3 };

    struct Scroll {
        ~Scroll();
        float thickness = 0.0f;
        Brask::Insets insets;
        int32_t side = SideStart;
        Brask::Ptr<Area> track;
        Brask::Ptr<Area> handle;
        float start = 0.0f; // content position at offset 0
        float end = 0.0f;   // content position at the largest offset
        float visibleRatio = 1.0f;
        bool dragging = false;
        float Range() const { return start - end; }
    };

    ScrollView();
    ~ScrollView() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    bool Update(float dt) override;
    // At work every frame: scrolling follows every frame.
    bool HasFrameWork() const override { return true; }
    bool ProcessGesture(const Brask::GestureEvent* event) override;
    using UIComponent::ProcessGesture;
    // Places the viewport, the content's range and the bars.
    virtual void OnStructureChanged();
    // Shows the offset: content position, handles and clipping.
    virtual void OnScrollChanged();

    void SetScrolledComponent(Component* component);
    Component* GetScrolledComponent() const { return content.get(); }
    void SetScrolledComponentAlignment(const CIwFVec2& alignment);
    void SetCanvasScissoring(bool on);
    void SetScissorPadding(const Brask::Insets& padding);
    // A thickness of 0 or less removes the bar.
    void EnableScrollbar(ScrollbarDirection direction, ScrollbarSide side, float thickness,
                         const Brask::String& trackImage, const Brask::String& handleImage,
                         const Brask::Insets& insets);

    // Each returns false when there is nothing to move.
    bool ScrollTo(float x, float y, float seconds, Brask::AnimEaseType ease);
    bool ScrollBy(float dx, float dy, float seconds, Brask::AnimEaseType ease);
    // Scrolls a rectangle of content coordinates into view.
    bool ScrollToShow(const Brask::RectT<float>& rect, bool centre, float seconds, Brask::AnimEaseType ease);

    CIwFVec2 GetMaxScroll() const;
    CIwFVec2 ClampScroll(const CIwFVec2& offset) const;
    static CIwFVec2 ClampScroll(const CIwFVec2& value, const CIwFVec2& max);
    CIwFVec2 GetAvailableCanvasSize() const;
    // The viewport less the scissor padding, in the content's coordinates.
    Brask::RectT<float> GetScrolledComponentVisibleRegion() const;
    void CancelGesture(int touchId);

    CIwFVec2 GetScrollOffset() const { return offset; }
    CIwFVec2 GetTargetOffset() const { return target; }
    float GetAnimationDuration() const { return animDuration; }
    int GetState() const { return state; }
    const Brask::RectT<float>& GetViewport() const { return viewport; }
    const Scroll& GetScroll(ScrollbarDirection direction) const {
        return direction == Vertical ? vScroll : hScroll;
    }

protected:
    // The clock of the finger's speed.
    virtual uint64_t NowMs() const;
    // The common end of the scroll operations.
    bool StartScroll(const CIwFVec2& to, float seconds, Brask::AnimEaseType ease);
    // The shown offset on one axis: the raw one inside the range, pulled by
    // the rubber band outside it.
    static float Displayed(float offset, float range);

    Brask::Ptr<Component> content;
    CIwFVec2 seenContentSize{0, 0};
    Brask::RectT<float> viewport;
    CIwFVec2 alignment{0, 0};
    CIwFVec2 offset{0, 0};
    CIwFVec2 animStart{0, 0};
    CIwFVec2 target{0, 0};
    float animDuration = 0.0f; // milliseconds
    float animElapsed = 0.0f;
    Brask::AnimEaseType easeType = Brask::AnimEaseType(0);
    int32_t state = Idle;
    int32_t touchId = -1;
    CIwFVec2 lastTouch{0, 0};
    FingerSpeedCalculator fingerSpeed;
    bool canvasScissoring = true;
    Brask::Insets scissorPadding;
    Scroll vScroll;
    Scroll hScroll;

private:
    CIwFVec2 ToLocal(float x, float y);
    void TouchStart(const CIwFVec2& position);
    // True when the touch landed on a bar's handle.
    bool TouchBar(Scroll& bar, bool vertical, const CIwFVec2& position);
    void TouchMove(const CIwFVec2& position);
    void TouchEnd();
    void Fling();
    void Wheel(bool up);
    void PlaceHandle(Scroll& bar, bool vertical, float offsetOnAxis, float clampedOnAxis);
};

} // namespace QOR
