#include "BraskVirtualScreen.h"

#include "BraskRenderer.h"

#include "s3eScreenInsets.h"
#include "s3eSurface.h"

#include <SDL.h>
#include <algorithm>

namespace Brask {

VirtualScreen::VirtualScreen(float w, float h, int fit, int origin)
    : canvasWidth(w), canvasHeight(h), fitMode(fit), originMode(origin) {}

void VirtualScreen::setVirtualTransform(float w, float h, int fit, int origin) {
    canvasWidth = w;
    canvasHeight = h;
    fitMode = fit;
    originMode = origin;
    recompute = true;
}

bool VirtualScreen::update() {
    int sw = s3eSurfaceGetInt(S3E_SURFACE_WIDTH);
    int sh = s3eSurfaceGetInt(S3E_SURFACE_HEIGHT);
    s3eScreenInsetsCallbackData insets = s3eScreenInsetsGet();
    float keyboard = (float)insets.keyboardInsets.bottom;
    if (!recompute && sw == surfaceWidth && sh == surfaceHeight && keyboard == keyboardHeight)
        return false;
    recompute = false;
    surfaceWidth = sw;
    surfaceHeight = sh;
    keyboardHeight = keyboard;

    float left = 0, top = 0, availableW = (float)sw, availableH = (float)sh;
    if (useSafeArea) {
        left = (float)insets.screenInsets.left;
        top = (float)insets.screenInsets.top;
        availableW -= left + (float)insets.screenInsets.right;
        availableH -= top + (float)insets.screenInsets.bottom;
    }
    if (canvasWidth <= 0 || canvasHeight <= 0 || availableW <= 0 || availableH <= 0) {
        width = std::max(availableW, 0.0f);
        height = std::max(availableH, 0.0f);
        scale = 1;
        offsetX = left;
        offsetY = top;
        return true;
    }
    scale = std::min(availableW / canvasWidth, availableH / canvasHeight);
    width = canvasWidth;
    height = canvasHeight;
    offsetX = left + (availableW - canvasWidth * scale) * 0.5f;
    offsetY = top + (availableH - canvasHeight * scale) * 0.5f;
    return true;
}

void VirtualScreen::applyScissor(Renderer& renderer) const {
    RectT<int> bounds{renderer.viewport[0], renderer.viewport[1], renderer.viewport[2], renderer.viewport[3]};
    RectT<int> visible{(int)offsetX, (int)offsetY, (int)(width * scale), (int)(height * scale)};
    renderer.currentState.SetCurrentClipRect(bounds, visible, false, nullptr);
}

float VirtualScreen::GetScreenDPI() {
    float diagonal = 0, horizontal = 0, vertical = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) != 0)
        return 240.0f;
    auto sane = [](float dpi) { return dpi >= 50.0f && dpi <= 5000.0f; };
    if (sane(horizontal) && sane(vertical))
        return (horizontal + vertical) * 0.5f;
    if (sane(diagonal))
        return diagonal * 0.7f;
    return 240.0f;
}

} // namespace Brask
