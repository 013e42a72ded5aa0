#pragma once
// The numbers and the image behind a component's built-in visual states:
// fade, highlight, pulsing, flashing and glow, plus a trash colour that the
// states themselves never draw. Every component holds one by value; a new
// instance copies the class defaults of that moment, so changing a default
// reaches only components created afterwards. Setters store values as
// given, unchecked. Main thread only.
#include "BraskAnim.h"
#include "BraskRefCount.h"
#include "BraskTexture.h"
#include "IwColour.h"

#include <cstdint>

namespace QOR {

class VisualStateParams {
public:
    VisualStateParams();

    // Class defaults (process-wide).
    static void SetDefaultFade(float koef) { _defaultFadeKoef = koef; }
    static float GetDefaultFadeKoef() { return _defaultFadeKoef; }
    static void SetDefaultHighlight(uint8_t alpha) { _defaultHighlightAlpha = alpha; }
    static uint8_t GetDefaultHightlightAlpha() { return _defaultHighlightAlpha; }
    // Kept for callers that read it; new instances start from their own
    // fixed trash colour all the same.
    static void SetDefaultTrash(const CIwColour& colour) { _defaultTrashColor = colour; }
    static CIwColour GetDefaultTrash() { return _defaultTrashColor; }
    static void SetDefaultPulsing(float duration, Brask::AnimEaseType ease, float high, float low);
    static float GetDefaultPulsingDuration() { return _defaultPulsingDuration; }
    static Brask::AnimEaseType GetDefaultPulsingEase() { return _defaultPulsingEase; }
    static float GetDefaultPulsingHighMultiplier() { return _defaultPulsingHighMultiplier; }
    static float GetDefaultPulsingLowMultiplier() { return _defaultPulsingLowMultiplier; }
    static void SetDefaultFlashing(float duration, Brask::AnimEaseType ease, float highAlpha, float lowAlpha);
    static float GetDefaultFlashingDuration() { return _defaultFlashingDuration; }
    static Brask::AnimEaseType GetDefaultFlashingEase() { return _defaultFlashingEase; }
    static float GetDefaultFlashingHighAlpha() { return _defaultFlashingHighAlpha; }
    static float GetDefaultFlashingLowAlpha() { return _defaultFlashingLowAlpha; }

    void SetFade(float koef) { fadeKoef = koef; }
    float GetFadeKoef() const { return fadeKoef; }
    void SetHighlight(uint8_t alpha) { highlightAlpha = alpha; }
    uint8_t GetHighlightAlpha() const { return highlightAlpha; }
    void SetGlow(const CIwColour& colour) { glowColor = colour; }
    CIwColour GetGlowColor() const { return glowColor; }
    // Null releases the held texture; setting the held one again is safe.
    void SetGlowTexture(Brask::Texture* texture) { glowTexture = texture; }
    Brask::Texture* GetGlowTexture() const { return glowTexture.get(); }
    void SetTrash(const CIwColour& colour) { trashColor = colour; }
    CIwColour GetTrashColor() const { return trashColor; }
    void SetPulsing(float duration, Brask::AnimEaseType ease, float high, float low);
    float GetPulsingDuration() const { return pulsingDuration; }
    Brask::AnimEaseType GetPulsingEase() const { return pulsingEase; }
    float GetPulsingHighMultiplier() const { return pulsingHighMultiplier; }
    float GetPulsingLowMultiplier() const { return pulsingLowMultiplier; }
    void SetFlashing(float duration, Brask::AnimEaseType ease, float highAlpha, float lowAlpha);
    float GetFlashingDuration() const { return flashingDuration; }
    Brask::AnimEaseType GetFlashingEase() const { return flashingEase; }
    float GetFlashingHighAlpha() const { return flashingHighAlpha; }
    float GetFlashingLowAlpha() const { return flashingLowAlpha; }

private:
    static float _defaultFadeKoef;
    static uint8_t _defaultHighlightAlpha;
    static CIwColour _defaultTrashColor;
    static float _defaultPulsingDuration;
    static Brask::AnimEaseType _defaultPulsingEase;
    static float _defaultPulsingHighMultiplier;
    static float _defaultPulsingLowMultiplier;
    static float _defaultFlashingDuration;
    static Brask::AnimEaseType _defaultFlashingEase;
    static float _defaultFlashingHighAlpha;
    static float _defaultFlashingLowAlpha;

    float fadeKoef;
    Brask::Ptr<Brask::Texture> glowTexture;
    CIwColour glowColor{255, 255, 255, 255};
    uint8_t highlightAlpha;
    CIwColour trashColor{255, 64, 64, 128};
    float pulsingDuration;
    Brask::AnimEaseType pulsingEase;
    float pulsingHighMultiplier;
    float pulsingLowMultiplier;
    float flashingDuration;
    Brask::AnimEaseType flashingEase;
    float flashingHighAlpha;
    float flashingLowAlpha;
};

} // namespace QOR
