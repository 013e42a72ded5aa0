#pragma once
// A label showing an integer that counts to a new value one whole number
// at a time, optionally after a delay and with a pulse of its scale on
// every change. Users set the delay, target, prefix and suffix directly;
// one that sets the delay or target of a label at rest marks it
// (MarkForUpdate), as SetValWithAnimationTime does, so that its tree no
// longer counts as resting.
#include "QORBMLabel.h"

namespace QOR {

class AnimNumLabel : public BMLabel {
public:
    enum AnimNumLabelStyle { STYLE_PLAIN = 0, STYLE_PULSE = 1 };

    AnimNumLabel(const char* fontName, float x, float y, float width, float height, float millisecondsPerUnit,
                 bool showPlusSign, int value, AnimNumLabelStyle style);

    // Counts to `value` in `seconds`; a value equal to the current one keeps
    // the previous speed.
    void SetValWithAnimationTime(int value, float seconds);
    void SetValNoAnim(int value);
    Brask::String NumToStr(int value) const;
    bool Update(float dt) override;
    // At work while a delay runs, the shown value differs from the target
    // or a pulse shrinks back.
    bool HasFrameWork() const override;

    bool showPlusSign;
    AnimNumLabelStyle style;
    // 0 or less: a count lands on its target in one frame.
    float millisecondsPerUnit;
    float currentValue;
    Brask::String suffix;
    Brask::String prefix;
    float delay = 0;
    int32_t targetValue;
};

} // namespace QOR
