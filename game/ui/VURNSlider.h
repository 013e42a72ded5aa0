#pragma once
// A horizontal value slider built in code: end caps, a track, a fill from
// the track's left end to a draggable sliding point, a value bubble above
// the point and optional minimum and maximum labels. It raises no events:
// its owner routes gestures to ProcessGesture and reads the value. The
// value always stays within the range: a tap beside a point one step short
// of an end would otherwise step past it, and the owner would take a value
// its range does not have (a music volume of 101 of 100, stored as 1.01,
// with the fill running over the end cap).
#include "QORArea.h"
#include "QORBMLabel.h"

namespace Brask {
class GestureEvent;
}

namespace VURN {

class Button;
class Label;

class Slider : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "Slider"

    Slider(float width, int minimum, int maximum, int step, int value, bool bubbleShown);
    ~Slider() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Stores the value clamped to the range (see above) and moves fill,
    // point, bubble and value text.
    void SetProgress(int value);
    int GetProgress() const { return progress; }
    // Drag: the value under a screen position, snapped to the step when
    // snapping is on.
    void SetSliderProgressByGesturePosition(float x, float y);
    // True when the gesture belonged to the slider and was handled: touches
    // on the point drag it, a tap on the slider beside the point moves one
    // step towards it.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    // Rewrites both bound labels; the point stays until the next SetProgress.
    void SetRange(int minimum, int maximum);
    void ShowLabel(bool shown);
    void SetProgressLabelSize(float size);
    void HideMinMaxValues();
    void SetAcceptingEvents(bool accepting);
    void SetSnapToStep(bool snap) { snapToStep = snap; }

    int GetMinimum() const { return minimum; }
    int GetMaximum() const { return maximum; }
    int GetStep() const { return step; }
    // 0 for an empty range.
    float GetUnit() const;
    QOR::Area* GetTrack() const { return track.get(); }
    QOR::Area* GetFill() const { return fill.get(); }
    Button* GetSlidingPoint() const { return slidingPoint.get(); }
    QOR::Area* GetBubble() const { return bubble.get(); }
    QOR::BMLabel* GetValueText() const { return valueText.get(); }
    Label* GetMinimumLabel() const { return minLabel.get(); }
    Label* GetMaximumLabel() const { return maxLabel.get(); }

private:
    // The raw value under a screen position, within the range.
    float RawValueAt(float x, float y);

    Brask::Ptr<Label> minLabel;
    Brask::Ptr<Label> maxLabel;
    Brask::Ptr<QOR::Area> leftCap;
    Brask::Ptr<QOR::Area> track;
    Brask::Ptr<QOR::Area> rightCap;
    Brask::Ptr<Button> slidingPoint;
    Brask::Ptr<QOR::Area> fill;
    Brask::Ptr<QOR::Area> bubble;
    Brask::Ptr<QOR::BMLabel> valueText;
    bool snapToStep = false;
    int32_t minimum;
    int32_t maximum;
    int32_t step;
    int32_t progress;
    bool bubbleShown;
    // Where the point was last let go, until the next tap.
    bool releasedPoint = false;
    float releaseX = 0, releaseY = 0;
};

} // namespace VURN
