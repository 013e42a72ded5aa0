/*
 * Moves a float, currentValue, towards targetValue frame by frame and rewrites the text only when
 * its whole part changes. The setters choose target and speed, Update does the counting and the
 * pulse, and HasFrameWork reports whether either is still due.
 */
#include "QORAnimNumLabel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QOR {

namespace {
constexpr float kPulseScale = 1.3f;
}

AnimNumLabel::AnimNumLabel(const char* fontName, float x, float y, float width, float height,
                           float millisecondsPerUnit, bool showPlusSign, int value, AnimNumLabelStyle style)
    : BMLabel(fontName, x, y, width, height, "", false), showPlusSign(showPlusSign), style(style),
      millisecondsPerUnit(millisecondsPerUnit), currentValue(float(value)), targetValue(value) {
    SetText(NumToStr(value), Brask::TEXT_MODE_PLAIN);
}

void AnimNumLabel::SetValWithAnimationTime(int value, float seconds) {
    targetValue = value;
    const float distance = std::fabs(float(value) - currentValue);
    // Turns the time into a speed: from 10 to 60 in 2 seconds gives 2000 / 50 = 40 ms per unit.
    // The test avoids a division by zero.
    if (distance > 0)
        millisecondsPerUnit = seconds * 1000.0f / distance;
    MarkForUpdate();
}

void AnimNumLabel::SetValNoAnim(int value) {
    targetValue = value;
    currentValue = float(value);
    delay = 0;
    SetText(NumToStr(value), Brask::TEXT_MODE_PLAIN);
}

Brask::String AnimNumLabel::NumToStr(int value) const {
    Brask::String out = prefix;
    if (value > 0 && showPlusSign)
        out.Append("+", 1);
    out.AppendFormat("%d", value);
    out.Append(suffix.c_str(), suffix.getLength());
    return out;
}

bool AnimNumLabel::HasFrameWork() const {
    return delay > 0 || currentValue != float(targetValue) || (style == STYLE_PULSE && GetScaleX() != 1.0f);
}

bool AnimNumLabel::Update(float dt) {
    if (delay > 0) {
        // The rest of a frame is not carried over: with 10 ms left, a frame of 16 ms leaves -6,
        // and counting starts in the next frame.
        delay -= dt;
        return true;
    }
    delay = 0;
    if (currentValue == float(targetValue) && GetScaleX() == 1.0f)
        return true;
    const int shown = int(currentValue);
    // No speed (0 or less) lands on the target at once, as the unbounded
    // step of dt / 0 does; dividing would give a step of NaN in a frame of
    // 0 ms and a step away from the target for a negative speed.
    const float step = millisecondsPerUnit > 0 ? dt / millisecondsPerUnit : std::numeric_limits<float>::infinity();
    const float target = float(targetValue);
    // The clamp stops at the target, so the equality tests above and in HasFrameWork can become
    // true.
    currentValue = currentValue < target ? std::min(currentValue + step, target) : std::max(currentValue - step, target);
    // The cast drops the fraction: counting up from 9, 9.5 still shows 9, while counting down from
    // 10 it shows 9 already.
    if (int(currentValue) != shown) {
        SetText(NumToStr(int(currentValue)), Brask::TEXT_MODE_PLAIN);
        if (style == STYLE_PULSE)
            SetScaleXY(kPulseScale, kPulseScale);
    } else if (style == STYLE_PULSE) {
        // Shrinks by 0.3 per unit counted, so a pulse from 1.3 is back at 1 after the time of one
        // unit.
        const float scale = std::max(1.0f, GetScaleX() - 0.3f * step);
        SetScaleXY(scale, scale);
    }
    return true;
}

} // namespace QOR
