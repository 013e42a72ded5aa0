#pragma once
// The virtual canvas that the game draws on, fitted into the device
// surface. The full set of fit and origin modes comes with the rendering
// subsystem; until then every mode fits the canvas inside the surface,
// keeping its aspect, centred.
#include "BraskRefCount.h"

#include <limits>

namespace Brask {

class Renderer;

class VirtualScreen : public RefCount {
public:
    VirtualScreen(float canvasWidth, float canvasHeight, int fitMode, int originMode);

    void setVirtualTransform(float canvasWidth, float canvasHeight, int fitMode, int originMode);
    // Recomputes from the surface size and insets; true when anything changed.
    bool update();
    void applyScissor(Renderer& renderer) const;
    static float GetScreenDPI();

    float GetWidth() const { return width; }
    float GetHeight() const { return height; }
    float GetScale() const { return scale; }
    float GetOffsetX() const { return offsetX; }
    float GetOffsetY() const { return offsetY; }
    int GetSurfaceWidth() const { return surfaceWidth; }
    int GetSurfaceHeight() const { return surfaceHeight; }
    float GetKeyboardHeight() const { return keyboardHeight; }
    bool IsSafeAreaUsed() const { return useSafeArea; }
    void SetSafeAreaUsed(bool use) { useSafeArea = use; recompute = true; }
    void SetRecompute() { recompute = true; }

private:
    float canvasWidth, canvasHeight;
    int fitMode, originMode;
    float limitA = std::numeric_limits<float>::infinity();
    float limitB = std::numeric_limits<float>::infinity();
    bool recompute = true;
    bool useSafeArea = false;
    float keyboardHeight = 0;
    int surfaceWidth = 0, surfaceHeight = 0;
    float width = 0, height = 0, scale = 1, offsetX = 0, offsetY = 0;
};

} // namespace Brask
