/*
 * Turns drags and taps into an integer value and draws that value along a track. Gestures arrive
 * through ProcessGesture; RawValueAt converts their screen position to a fractional value, and
 * both the drag and the tap path end in SetProgress. SetProgress clamps the value and moves fill,
 * point and bubble together, so changes of value should go through it.
 */
#include "VURNSlider.h"

#include "BraskCamera.h"
#include "BraskGestureEvent.h"
#include "BraskString.h"
#include "VURNButton.h"
#include "VURNLabel.h"

#include <algorithm>
#include <cmath>

namespace VURN {

const char* const Slider::CLASS_NAME = "Slider";

namespace {

constexpr float kSliderHeight = 115;
constexpr float kTrackLeft = 260;

Brask::String Number(int value) { return Brask::String::Format("%d", value); }

Brask::Ptr<QOR::Area> Piece(const char* picture, float x, float width) {
    Brask::Ptr<QOR::Area> piece(new QOR::Area(picture, QOR::Area::BgImage));
    piece->SetSize(width, kSliderHeight);
    piece->SetPosition(x, 0);
    return piece;
}

Brask::Ptr<Label> BoundLabel(int value, float x) {
    Brask::Ptr<Label> label(new Label(Number(value).c_str(), x, kSliderHeight * 0.5f, Label::STYLE_BASIC, 200, 50));
    label->SetPivot(0.5f, 0.5f);
    return label;
}

} // namespace

Slider::Slider(float width, int minimum, int maximum, int step, int value, bool bubbleShown)
    : minimum(minimum), maximum(maximum), step(step), progress(value), bubbleShown(bubbleShown) {
    SetSize(width, kSliderHeight);
    leftCap = Piece("common/slider_left1.png", 200, 60);
    // The pieces join without gaps: at width 1000 the left cap covers 200 to 260, the track 260 to
    // 740 and the right cap 740 to 800. The fixed parts take 520, so the slider must be wider than
    // that to have a track.
    track = Piece("common/slider_center1.png", kTrackLeft, width - 400 - 120);
    rightCap = Piece("common/slider_right1.png", width - 260, 60);
    fill = Piece("common/slider_fill1.png", kTrackLeft - 1, 1);
    for (const Brask::Ptr<QOR::Area>& piece : {leftCap, track, rightCap, fill})
        Add(piece);

    slidingPoint = new Button("common/slidingPoint.png");
    slidingPoint->SetSize(148, 148);
    slidingPoint->SetPivot(0.5f, 0.5f);
    slidingPoint->SetPosition(kTrackLeft, kSliderHeight * 0.5f);
    slidingPoint->AcceptTouch(false);
    Add(slidingPoint);

    bubble = new QOR::Area("common/progressLabel.png", QOR::Area::BgImage);
    bubble->SetSize(200, 214);
    bubble->SetPivot(0.5f, 0.5f);
    // With its pivot in the middle, a bubble 214 high centred at -107 has its lower edge on the
    // slider's top edge.
    bubble->SetPosition(kTrackLeft, -bubble->GetHeight() * 0.5f);
    Add(bubble);
    valueText = new QOR::BMLabel("#merri", 0, 0, 200, 170, "0", false);
    valueText->SetVAlign(Brask::TextStyle::V_MIDDLE);
    valueText->SetHAlign(Brask::TextStyle::H_CENTER);
    bubble->Add(valueText);

    minLabel = BoundLabel(minimum, 100);
    maxLabel = BoundLabel(maximum, rightCap->GetX() + rightCap->GetWidth() + 100);
    Add(minLabel);
    Add(maxLabel);

    valueText->SetText(Number(value).c_str());
    AcceptTap(false);
    bubble->SetVisible(bubbleShown);
    for (float& margin : touchExtension)
        margin = 15;
}

Slider::~Slider() = default;

// The first test compares addresses, not characters, so callers should pass CLASS_NAME itself.
bool Slider::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

// Track length per unit of value: 480 over a range of 0 to 100 gives 4.8. The test also keeps an
// empty range from dividing by zero.
float Slider::GetUnit() const {
    return maximum > minimum ? track->GetWidth() / float(maximum - minimum) : 0.0f;
}

void Slider::SetProgress(int value) {
    // Clamped: one step from 99 on a 0 to 100 slider of step 2 ends at 100,
    // not at 101, a music volume the options would store as 1.01.
    progress = maximum > minimum ? std::clamp(value, minimum, maximum) : minimum;
    // Measured from the minimum: at 4.8 per unit, value 25 on 0 to 100 gives an offset of 120 and
    // puts the point at 380.
    const float offset = GetUnit() * float(progress - minimum);
    fill->SetSize(offset, fill->GetHeight());
    slidingPoint->SetPosition(kTrackLeft + offset, GetHeight() * 0.5f);
    bubble->SetPosition(slidingPoint->GetX(), bubble->GetY());
    valueText->SetText(Number(progress).c_str());
    bubble->SetVisible(bubbleShown);
}

// Converts screen to world to track coordinates, then takes the fraction of the track's width: 120
// of 480 on 0 to 100 reads 25. Positions left of the track read 0.001 of the range, here 0.1,
// which a drag truncates to 0.
float Slider::RawValueAt(float x, float y) {
    Brask::Camera* camera = track->GetCamera();
    const CIwFVec2 world = camera ? camera->ScreenToWorldCoords(x, y, true) : CIwFVec2(x, y);
    const float local = track->GetModelPos2(world).x;
    const float width = track->GetWidth();
    // An empty range or track has no position to read.
    float fraction = 0;
    if (maximum > minimum && width > 0)
        fraction = local <= 0 ? 0.001f : local > width ? 1.0f : local / width;
    return float(minimum) + fraction * float(maximum - minimum);
}

void Slider::SetSliderProgressByGesturePosition(float x, float y) {
    int value = (int)RawValueAt(x, y);
    if (snapToStep && step > 0) {
        // Rounds to a multiple of step counted from 0, not from the minimum, and an exact half
        // goes down. With step 10, 45 becomes 40 and 46 becomes 50. SetProgress then clamps a
        // multiple that falls outside the range.
        const int q = value / step;
        const int remainder = value - q * step;
        value = q * step + (remainder > step / 2 ? step : 0);
    }
    SetProgress(value);
}

bool Slider::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    if (accepter == static_cast<Brask::GestureAccepter*>(slidingPoint.get())) {
        if (event->Is(Brask::TouchStartGestureEvent_ClassName) || event->Is(Brask::TouchMoveGestureEvent_ClassName) ||
            event->Is(Brask::TouchEndGestureEvent_ClassName)) {
            const auto* touch = static_cast<const Brask::TouchGestureEvent*>(event);
            SetSliderProgressByGesturePosition(touch->x, touch->y);
            releasedPoint = event->Is(Brask::TouchEndGestureEvent_ClassName);
            releaseX = touch->x;
            releaseY = touch->y;
        }
        return true;
    }
    if (accepter != static_cast<Brask::GestureAccepter*>(this) || !event->Is(Brask::TapGestureEvent_ClassName))
        return false;
    const auto* tap = static_cast<const Brask::TapGestureEvent*>(event);
    // The release of the point also comes as a tap: the drag chose the value.
    const bool endOfDrag = releasedPoint && tap->x == releaseX && tap->y == releaseY;
    // Cleared at the first tap after a release, so a later tap on the same spot moves the point
    // again.
    releasedPoint = false;
    if (endOfDrag)
        return true;
    const float raw = RawValueAt(tap->x, tap->y);
    // Rounds away from the current value so that a fraction still shows the direction. At 40 with
    // step 2, a tap reading 55.3 gives target 56 and moves to 42: one step, however far away the
    // tap was.
    const float target = raw < float(progress) ? std::floor(raw) : std::ceil(raw);
    SetProgress(float(progress) < target ? progress + step : progress - step);
    return true;
}

// Does not clamp the value: 80 on a range cut to 0 to 50 stays 80 until SetProgress runs.
void Slider::SetRange(int newMinimum, int newMaximum) {
    minimum = newMinimum;
    maximum = newMaximum;
    minLabel->SetText(Number(minimum).c_str());
    maxLabel->SetText(Number(maximum).c_str());
}

void Slider::ShowLabel(bool shown) {
    // Stored because SetProgress applies it again; hiding only the bubble would last until the
    // next change of value.
    bubbleShown = shown;
    bubble->SetVisible(shown);
}

void Slider::SetProgressLabelSize(float size) {
    bubble->SetSize(size, 1.07f * size);
    // Keeps the lower edge on the slider's top: size 100 gives a height of 107 and y = -53.5.
    bubble->SetPosition(bubble->GetX(), -0.5f * 1.07f * size);
    valueText->SetSize(size, 0.8f * size);
}

void Slider::HideMinMaxValues() {
    minLabel->SetVisible(false);
    maxLabel->SetVisible(false);
}

void Slider::SetAcceptingEvents(bool accepting) {
    // Both setters take the negated flag, so false is what switches the gesture on.
    AcceptTap(!accepting);
    slidingPoint->AcceptTouch(!accepting);
}

} // namespace VURN
