/*
 * Computes where the canvas lies on the surface and at what scale, and derives the matrices,
 * insets and visible rectangle from that. setVirtualTransform only records a request; update()
 * fetches the surface size and cleaned insets and hands them to the longer update, which rebuilds
 * the whole result in one pass or returns early when its input is unchanged. applyScissor and the
 * inch conversions read that stored result, so they are meaningful only after a successful update.
 */
#include "BraskVirtualScreen.h"

#include "BraskRenderer.h"

#include "s3eSurface.h"
#include "s3eTimer.h"
#include "s3eWindow.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace Brask {

namespace {

// Halves away from zero.
int roundInt(float v) { return (int)std::lround(v); }

void valuesToArray(const s3eScreenInsetsValues& v, int out[4]) {
    out[0] = (int)v.left;
    out[1] = (int)v.top;
    out[2] = (int)v.right;
    out[3] = (int)v.bottom;
}

bool sameInsets(const s3eScreenInsetsCallbackData& a, const s3eScreenInsetsCallbackData& b) {
    auto same = [](const s3eScreenInsetsValues& x, const s3eScreenInsetsValues& y) {
        return x.left == y.left && x.top == y.top && x.right == y.right && x.bottom == y.bottom;
    };
    return same(a.screenInsets, b.screenInsets) && same(a.reserved, b.reserved) &&
           same(a.keyboardInsets, b.keyboardInsets);
}

// Drops an inset that covers more than a quarter of the surface: no real
// device has one, and taking it would squeeze the canvas to nothing.
void dropImplausible(s3eScreenInsetsValues& v, int width, int height) {
    if ((int)v.left > width / 4)
        v.left = 0;
    if ((int)v.right > width / 4)
        v.right = 0;
    if ((int)v.top > height / 4)
        v.top = 0;
    if ((int)v.bottom > height / 4)
        v.bottom = 0;
}

// Subtracts as signed numbers, so taking 30 from 20 gives 0 instead of wrapping to a huge unsigned
// value.
uint32 reduced(uint32 value, int reduction) { return (uint32)std::max(0, (int)value - reduction); }

// The canvas offset inside the available area for margins p and q.
void originOffset(VirtualScreen::CanvasOrigin origin, int p, int q, int& x, int& y) {
    // Margins are negative when the canvas is larger than the area; centring with p = -100 starts
    // it at -50 and crops both sides.
    switch (origin) {
    case VirtualScreen::OriginCenter: x = p / 2; y = q / 2; break;
    case VirtualScreen::OriginTop: x = p / 2; y = 0; break;
    case VirtualScreen::OriginRight: x = p; y = q / 2; break;
    case VirtualScreen::OriginBottom: x = p / 2; y = q; break;
    case VirtualScreen::OriginLeft: x = 0; y = q / 2; break;
    case VirtualScreen::OriginTopRight: x = p; y = 0; break;
    case VirtualScreen::OriginBottomRight: x = p; y = q; break;
    case VirtualScreen::OriginBottomLeft: x = 0; y = q; break;
    default: x = 0; y = 0; break;
    }
}

// Whole-number scale that best fills the available area (at least 1, so a
// small window still shows the canvas, cropped, instead of nothing).
int integerScale(int r, int t, int h, int i) {
    // On the axis with the smaller relative leftover, the next scale wins if it overshoots by no
    // more than the current one leaves free. A 640x360 canvas in 1900x1000 has k = 2; the vertical
    // leftover is 280, while 3 overshoots by 80, so the result is 3, slightly cropped.
    int k = std::min(r / h, t / i);
    int rx = std::abs(r - k * h), ry = std::abs(t - k * i);
    bool horizontal = rx < ry * r / t;
    int length = horizontal ? r : t, size = horizontal ? h : i, remainder = horizontal ? rx : ry;
    int d = std::abs(length - (k + 1) * size);
    return std::max(1, remainder >= d ? k + 1 : k);
}

} // namespace

void VirtualScreen::setVirtualTransform(int width, int height, CanvasFit fitMode, CanvasOrigin originMode) {
    virtualWidth = width;
    virtualHeight = height;
    fit = fitMode;
    origin = originMode;
    dirty = true;
}

void VirtualScreen::setVirtualTransform(int width, int height, bool keepAspect, bool byWidth,
                                        CanvasOrigin originMode) {
    setVirtualTransform(width, height, !keepAspect ? FitStretch : (byWidth ? FitWidth : FitHeight), originMode);
}

bool VirtualScreen::update() {
    int width = s3eSurfaceGetInt(S3E_SURFACE_WIDTH);
    int height = s3eSurfaceGetInt(S3E_SURFACE_HEIGHT);
    if (width < 100 || height < 100)
        return false;
    s3eScreenInsetsCallbackData data = s3eScreenInsetsGet();
    // Checked before the reduction, or a bogus inset could shrink below the limit and pass.
    // Keyboard insets are not checked, as a keyboard can well cover more than a quarter.
    dropImplausible(data.screenInsets, width, height);
    dropImplausible(data.reserved, width, height);
    data.screenInsets.left = reduced(data.screenInsets.left, insetReduction[0]);
    data.screenInsets.top = reduced(data.screenInsets.top, insetReduction[1]);
    data.screenInsets.right = reduced(data.screenInsets.right, insetReduction[2]);
    data.screenInsets.bottom = reduced(data.screenInsets.bottom, insetReduction[3]);
    return update(width, height, data, false);
}

bool VirtualScreen::update(int width, int height, s3eScreenInsetsCallbackData data, bool force) {
    // A minimised or half-made window: keep the last good layout.
    if (width < 100 || height < 100)
        return false;
    if (manualInsets) {
        data = manualInsetsData;
    } else if (animatedInsets) {
        // These insets swing between 0 and 150 pixels and replace only screenInsets, while the
        // manual ones above replace all three groups.
        float tau = (float)s3eTimerGetMs() / 2000.0f;
        auto wave = [](float v) { return (uint32)roundInt(std::max(0.0f, std::sin(v)) * 150.0f); };
        data.screenInsets.bottom = wave(tau);
        data.screenInsets.top = wave(1.1f * tau + 1.0f);
        data.screenInsets.left = wave(1.2f * tau + 2.0f);
        data.screenInsets.right = wave(1.3f * tau + 3.0f);
    }
    const int D = std::max(1, width), E = std::max(1, height);
    // Compares after the developer settings have replaced the data, so switching those is noticed.
    // A direct write to fit, origin, applyInsets, maxInset or the aspect limits is not; it needs
    // dirty or force.
    if (!force && !dirty && D == surfaceWidth && E == surfaceHeight && sameInsets(data, lastInsets))
        return false;
    surfaceWidth = D;
    surfaceHeight = E;
    lastInsets = data;
    dirty = false;

    int mandatory[4], gesture[4], ime[4];
    valuesToArray(data.screenInsets, mandatory);
    valuesToArray(data.reserved, gesture);
    valuesToArray(data.keyboardInsets, ime);

    int r = D, t = E;
    if (applyInsets) {
        r = D - (mandatory[0] + mandatory[2]);
        t = E - (mandatory[1] + mandatory[3]);
    }
    r = std::max(1, r);
    t = std::max(1, t);

    int H = virtualWidth, I = virtualHeight;
    // A width of -50 in an area of 1080 pixels becomes 540 units; a requested 0 ends up as 1
    // below.
    if (H < 0)
        H = -(r * H) / 100;
    if (I < 0)
        I = -(t * I) / 100;
    H = std::max(1, H);
    I = std::max(1, I);

    const float sx = (float)r / (float)H, sy = (float)t / (float)I;
    float sX = 1.0f, sY = 1.0f;
    bool exact = false; // the mode's scale stands even when the canvas does not fill the area
    switch (fit) {
    case FitPixel: exact = true; break;
    case FitStretch: sX = sx; sY = sy; break;
    case FitWidth: {
        // Keeps the requested width and lets the height follow the area: 1280 in 1920x1080 gives
        // 720.
        int i2 = std::max(1, H * t / r);
        float a = (float)H / (float)i2;
        if (a >= minAspect && a <= maxAspect) {
            I = i2;
            sX = sY = sx;
        } else {
            // Outside the limits the aspect is clamped and the axes scale separately: with
            // maxAspect 1.5 that case gets a height of 853 and scales of 1.5 and about 1.27.
            a = a < minAspect ? minAspect : maxAspect;
            I = std::max(1, roundInt((float)H / a));
            sX = sx;
            sY = (float)t / (float)I;
        }
        break;
    }
    case FitHeight: {
        int h2 = std::max(1, I * r / t);
        float a = (float)h2 / (float)I;
        if (a >= minAspect && a <= maxAspect) {
            H = h2;
            sX = sY = sy;
        } else {
            a = a < minAspect ? minAspect : maxAspect;
            H = std::max(1, roundInt(a * (float)I));
            sX = (float)r / (float)H;
            sY = sy;
        }
        break;
    }
    case FitExpand:
        // The requested size is a minimum and the roomier axis grows: 1280x720 in 1000x1000
        // becomes 1280x1280 at a scale of about 0.78.
        if (sx < sy) {
            I = std::max(1, H * t / r);
            sX = sY = sx;
        } else {
            H = std::max(1, I * r / t);
            sX = sY = sy;
        }
        break;
    case FitIntegerScale: sX = sY = (float)integerScale(r, t, H, I); exact = true; break;
    // These modes keep their own scale, like the exact ones, so the canvas is
    // never stretched over an area it was not scaled for.
    case FitScaleWidth: sX = sY = sx; exact = true; break;
    case FitScaleHeight: sX = sY = sy; exact = true; break;
    case FitInside: sX = sY = std::min(sx, sy); exact = true; break;
    default: exact = true; break;
    }

    int N = std::max(1, roundInt(sX * (float)H)), O = std::max(1, roundInt(sY * (float)I));
    if (!exact) {
        N = std::min(N, r);
        O = std::min(O, t);
        sX = (float)r / (float)H;
        sY = (float)t / (float)I;
    }

    const int P = r - N, Q = t - O;
    int offX, offY;
    originOffset(origin, P, Q, offX, offY);
    if (applyInsets) {
        offX += mandatory[0];
        offY += mandatory[1];
    }

    insets[0] = (float)offX / sX;
    insets[1] = (float)offY / sY;
    // The space outside the canvas less the left offset. With D = 1000, applied insets 40 and 20,
    // and N = 900, P is 40, a centred offX is 60 and 40 pixels remain.
    insets[2] = (float)(D + P - r - offX) / sX;
    insets[3] = (float)(E + Q - t - offY) / sY;
    // Taken before the maxInset cap, so the margins keep the full distance.
    marginLeft = insets[0];
    marginTop = insets[1];

    const float axisScale[4] = {sX, sY, sX, sY};
    for (int side = 0; side < 4; ++side) {
        // Only the part reaching into the canvas counts, measured before the cap: a 600-pixel
        // keyboard at scale 2 over a bottom inset of 50 gives 250.
        gestureInsets[side] = std::max(0.0f, (float)gesture[side] / axisScale[side] - insets[side]);
        imeInsets[side] = std::max(0.0f, (float)ime[side] / axisScale[side] - insets[side]);
    }

    int cut[4] = {0, 0, 0, 0};
    for (int side = 0; side < 4; ++side) {
        if (insets[side] > maxInset) {
            // What exceeds maxInset is cut from the visible area in pixels: an inset of 100 capped
            // at 60 cuts 80 at scale 2.
            cut[side] = roundInt(axisScale[side] * (insets[side] - maxInset));
            insets[side] = maxInset;
        }
    }
    visibleRect[0] = cut[0];
    visibleRect[1] = cut[1];
    visibleRect[2] = D - cut[0] - cut[2];
    visibleRect[3] = E - cut[1] - cut[3];

    virtualToSurface = CIwFMat();
    virtualToSurface.m[0][0] = sX;
    virtualToSurface.m[1][1] = sY;
    virtualToSurface.m[2][2] = 1.0f;
    virtualToSurface.t = CIwFVec3((float)offX, (float)offY, -1.0f);
    surfaceToVirtual = CIwFMat();
    surfaceToVirtual.m[0][0] = 1.0f / sX;
    surfaceToVirtual.m[1][1] = 1.0f / sY;
    surfaceToVirtual.m[2][2] = 1.0f;
    // The inverse offset, in z as well: at scale 2 and offset 60, virtual 10 maps to 80, and 80 /
    // 2 - 30 is 10 again.
    surfaceToVirtual.t = CIwFVec3(-(float)offX / sX, -(float)offY / sY, 1.0f);

    surfaceVirtualWidth = roundInt((float)D / sX);
    surfaceVirtualHeight = roundInt((float)E / sY);
    canvasWidth = (float)H;
    canvasHeight = (float)I;
    scaleX = sX;
    scaleY = sY;
    ++changeCount;
    return true;
}

void VirtualScreen::applyScissor(Renderer* renderer) const {
    if (!renderer)
        return;
    // Returning here leaves the renderer's clip state as it was.
    if (visibleRect[0] == 0 && visibleRect[1] == 0 && visibleRect[2] == surfaceWidth &&
        visibleRect[3] == surfaceHeight)
        return;
    RectT<int> bounds{renderer->viewport[0], renderer->viewport[1], renderer->viewport[2], renderer->viewport[3]};
    RectT<int> visible{visibleRect[0], visibleRect[1], visibleRect[2], visibleRect[3]};
    renderer->currentState.SetCurrentClipRect(bounds, visible, false, nullptr);
}

float VirtualScreen::GetScreenDPI() {
    float diagonal = 0, horizontal = 0, vertical = 0;
    int display = std::max(0, (int)s3eWindowGetDisplayIndex());
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0)
        return 240.0f;
    // Filters out zero and absurd readings; the diagonal is used only when either axis value
    // fails.
    auto plausible = [](float dpi) { return dpi > 50.0f && dpi < 5000.0f; };
    if (plausible(horizontal) && plausible(vertical))
        return (horizontal + vertical) * 0.5f;
    if (plausible(diagonal))
        return diagonal * 0.7f;
    return 240.0f;
}

// At scale 1.5 and 240 DPI, 480 units are 720 pixels or 3 inches.
float VirtualScreen::ConvertVirtualWidthToInches(float v) const { return v * scaleX / GetScreenDPI(); }
float VirtualScreen::ConvertVirtualHeightToInches(float v) const { return v * scaleY / GetScreenDPI(); }
float VirtualScreen::GetBiggerWidth(float v, float inches) const {
    // Half an inch at 240 DPI and scale 1.5 is 80 units, so a v of 60 grows to 80.
    return std::max(v, GetScreenDPI() * inches / scaleX);
}
float VirtualScreen::GetBiggerHeight(float v, float inches) const {
    return std::max(v, GetScreenDPI() * inches / scaleY);
}

} // namespace Brask
