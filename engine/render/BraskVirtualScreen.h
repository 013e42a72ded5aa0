#pragma once
// The virtual canvas that scenes lay out on, fitted into the device surface:
// the scale from virtual units to pixels per axis (by fit mode), where the
// canvas sits (by origin mode), the insets and margins in virtual units, the
// visible part of the surface, and lengths in inches.
#include "BraskRefCount.h"

#include "IwGeomFMat.h"
#include "s3eScreenInsets.h"

#include <limits>

namespace Brask {

class Renderer;

class VirtualScreen : public RefCount {
public:
    enum CanvasFit {
        FitPixel = 0,
        FitStretch = 1,
        FitWidth = 2,
        FitScaleWidth = 3,
        FitHeight = 4,
        FitScaleHeight = 5,
        FitExpand = 6,
        FitInside = 7,
        FitIntegerScale = 8,
    };
    enum CanvasOrigin {
        OriginCenter = 0,
        OriginTop = 1,
        OriginRight = 2,
        OriginBottom = 3,
        OriginLeft = 4,
        OriginTopLeft = 5,
        OriginTopRight = 6,
        OriginBottomRight = 7,
        OriginBottomLeft = 8,
    };

    VirtualScreen() = default;

    // Recomputes from the platform surface and insets; true when anything
    // changed. A surface under 100 pixels either way changes nothing.
    bool update();
    bool update(int width, int height, s3eScreenInsetsCallbackData insets, bool force);
    // Stores the request (a negative size is that percentage of the
    // available size) and marks the screen for recomputation.
    void setVirtualTransform(int width, int height, CanvasFit fit, CanvasOrigin origin);
    void setVirtualTransform(int width, int height, bool keepAspect, bool byWidth, CanvasOrigin origin);
    // Clips the renderer to the visible area when it is not the whole surface.
    void applyScissor(Renderer* renderer) const;

    static float GetScreenDPI();
    float ConvertVirtualWidthToInches(float v) const;
    float ConvertVirtualHeightToInches(float v) const;
    float GetBiggerWidth(float virtualWidth, float inches) const;
    float GetBiggerHeight(float virtualHeight, float inches) const;

    float GetKeyboardHeight() const { return imeInsets[3]; }

    // The request.
    int virtualWidth = 0, virtualHeight = 0;
    CanvasFit fit = FitExpand;
    CanvasOrigin origin = OriginCenter;
    float minAspect = 0.0f;
    float maxAspect = std::numeric_limits<float>::infinity();
    float maxInset = std::numeric_limits<float>::infinity();
    bool applyInsets = false;
    int insetReduction[4] = {0, 0, 0, 0};
    bool dirty = true;

    // The result of the last computation.
    int surfaceWidth = 0, surfaceHeight = 0;
    s3eScreenInsetsCallbackData lastInsets = {};
    int surfaceVirtualWidth = 0, surfaceVirtualHeight = 0;
    float marginLeft = 0.0f, marginTop = 0.0f;
    float canvasWidth = 0.0f, canvasHeight = 0.0f;
    CIwFMat virtualToSurface;
    CIwFMat surfaceToVirtual;
    int visibleRect[4] = {0, 0, 0, 0};
    float insets[4] = {0, 0, 0, 0};        // left, top, right, bottom
    float gestureInsets[4] = {0, 0, 0, 0};
    float imeInsets[4] = {0, 0, 0, 0};
    float scaleX = 1.0f, scaleY = 1.0f;
    // Goes up by one whenever the result above is computed anew, so that
    // cameras that no longer update every frame know their matrices are old.
    uint32_t changeCount = 0;

    // Developer settings.
    bool manualInsets = false;
    s3eScreenInsetsCallbackData manualInsetsData = {};
    bool animatedInsets = false;
};

} // namespace Brask
