/*
 * Holds the class defaults of the visual states and copies them into each new instance. The static
 * setters replace a whole group of defaults at once, the constructor reads whatever is stored at
 * that moment, and the instance setters overwrite one object's copies without touching the
 * defaults. Defaults must therefore be set before the components that need them are built.
 */
#include "QORVisualStateParams.h"

namespace QOR {

float VisualStateParams::_defaultFadeKoef = 0.8f;
uint8_t VisualStateParams::_defaultHighlightAlpha = 64;
// The constructor does not read this value: an instance's trashColor comes from its in-class
// initialiser, which repeats the same four numbers. Changing the colour that instances start with
// means editing that initialiser.
CIwColour VisualStateParams::_defaultTrashColor{255, 64, 64, 128};
float VisualStateParams::_defaultPulsingDuration = 1.0f;
Brask::AnimEaseType VisualStateParams::_defaultPulsingEase = Brask::ANIM_EASE_CUB_INOUT;
float VisualStateParams::_defaultPulsingHighMultiplier = 1.1f;
float VisualStateParams::_defaultPulsingLowMultiplier = 1.0f;
float VisualStateParams::_defaultFlashingDuration = 1.0f;
Brask::AnimEaseType VisualStateParams::_defaultFlashingEase = Brask::ANIM_EASE_CUB_INOUT;
float VisualStateParams::_defaultFlashingHighAlpha = 128.0f;
float VisualStateParams::_defaultFlashingLowAlpha = 0.0f;

VisualStateParams::VisualStateParams()
    : fadeKoef(_defaultFadeKoef), highlightAlpha(_defaultHighlightAlpha), pulsingDuration(_defaultPulsingDuration),
      pulsingEase(_defaultPulsingEase), pulsingHighMultiplier(_defaultPulsingHighMultiplier),
      pulsingLowMultiplier(_defaultPulsingLowMultiplier), flashingDuration(_defaultFlashingDuration),
      flashingEase(_defaultFlashingEase), flashingHighAlpha(_defaultFlashingHighAlpha),
      flashingLowAlpha(_defaultFlashingLowAlpha) {}

void VisualStateParams::SetDefaultPulsing(float duration, Brask::AnimEaseType ease, float high, float low) {
    _defaultPulsingDuration = duration;
    _defaultPulsingEase = ease;
    _defaultPulsingHighMultiplier = high;
    _defaultPulsingLowMultiplier = low;
}

// The two alphas are passed high before low, as the multipliers are in SetDefaultPulsing. Nothing
// reorders or checks them, so swapped arguments compile and are stored swapped.
void VisualStateParams::SetDefaultFlashing(float duration, Brask::AnimEaseType ease, float highAlpha, float lowAlpha) {
    _defaultFlashingDuration = duration;
    _defaultFlashingEase = ease;
    _defaultFlashingHighAlpha = highAlpha;
    _defaultFlashingLowAlpha = lowAlpha;
}

void VisualStateParams::SetPulsing(float duration, Brask::AnimEaseType ease, float high, float low) {
    pulsingDuration = duration;
    pulsingEase = ease;
    pulsingHighMultiplier = high;
    pulsingLowMultiplier = low;
}

void VisualStateParams::SetFlashing(float duration, Brask::AnimEaseType ease, float highAlpha, float lowAlpha) {
    flashingDuration = duration;
    flashingEase = ease;
    flashingHighAlpha = highAlpha;
    flashingLowAlpha = lowAlpha;
}

} // namespace QOR
