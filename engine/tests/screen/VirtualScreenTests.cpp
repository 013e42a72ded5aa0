// Fitting the virtual canvas into surfaces of several shapes.
#include "BraskRenderer.h"
#include "BraskVirtualScreen.h"

#include <gtest/gtest.h>

#include <cmath>

using Brask::VirtualScreen;

namespace {

// Updates without any insets, passing true, and returns whether the screen took the new values.
bool compute(VirtualScreen& vs, int width, int height) {
    return vs.update(width, height, s3eScreenInsetsCallbackData{}, true);
}

} // namespace

// The canvas keeps its 2048 units of width and its height follows the surface, cut to a whole
// number: 2048 * 2048 / 2732 = 1535.27 gives 1535, and 2048 * 1125 / 2436 = 945.8 gives 945. The
// vertical scale is then taken from the cut height, so the canvas still fills the surface and both
// margins are 0.
TEST(VirtualScreen, FitWidthKeepsTheWidthAndFollowsTheSurfaceAspect) {
    struct Case {
        int surfaceW, surfaceH;
        // INFINITY sets no bound. With 1.5 the height becomes 2048 / 1.5 = 1365, and the two
        // scales differ: about 1.19 across and 0.82 down.
        float maxAspect;
        float canvasH, scaleX, scaleY;
    };
    const Case cases[] = {
        {2732, 2048, INFINITY, 1535, 2732.0f / 2048, 2048.0f / 1535},
        {2436, 1125, INFINITY, 945, 2436.0f / 2048, 1125.0f / 945},
        // The aspect 2048 / 945 is held at 1.5: a taller canvas, stretched.
        {2436, 1125, 1.5f, 1365, 2436.0f / 2048, 1125.0f / 1365},
    };
    for (const Case& c : cases) {
        VirtualScreen vs;
        vs.setVirtualTransform(2048, 1536, VirtualScreen::FitWidth, VirtualScreen::OriginTopLeft);
        vs.maxAspect = c.maxAspect;
        ASSERT_TRUE(compute(vs, c.surfaceW, c.surfaceH));
        SCOPED_TRACE(testing::Message() << c.surfaceW << "x" << c.surfaceH << " max " << c.maxAspect);
        EXPECT_EQ(vs.canvasWidth, 2048);
        EXPECT_EQ(vs.canvasHeight, c.canvasH);
        EXPECT_FLOAT_EQ(vs.scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(vs.scaleY, c.scaleY);
        EXPECT_EQ(vs.marginLeft, 0);
        EXPECT_EQ(vs.marginTop, 0);
        EXPECT_EQ(vs.surfaceVirtualWidth, 2048);
    }
    VirtualScreen vs;
    vs.setVirtualTransform(2048, 1536, VirtualScreen::FitWidth, VirtualScreen::OriginTopLeft);
    compute(vs, 2732, 2048);
    EXPECT_NEAR(vs.scaleX, 1.333984f, 1e-6f);
}

// At one pixel per unit the canvas overhangs: (800 - 1000) / 2 and (600 - 800) / 2 are both -100.
// The negative value must be kept in the margins, the far insets and the transform, since clamping
// it to 0 would push the canvas off centre.
TEST(VirtualScreen, ExactCanvasLargerThanTheSurfaceIsCentredWithNegativeMargins) {
    VirtualScreen vs;
    vs.setVirtualTransform(1000, 800, VirtualScreen::FitPixel, VirtualScreen::OriginCenter);
    ASSERT_TRUE(compute(vs, 800, 600));
    EXPECT_EQ(vs.scaleX, 1.0f);
    EXPECT_EQ(vs.marginLeft, -100.0f);
    EXPECT_EQ(vs.marginTop, -100.0f);
    EXPECT_EQ(vs.insets[2], -100.0f);
    EXPECT_EQ(vs.insets[3], -100.0f);
    EXPECT_EQ(vs.virtualToSurface.t.x, -100.0f);
}

TEST(VirtualScreen, IntegerScaleIsWholeAndNeverZero) {
    struct Case {
        int surfaceW, surfaceH;
        float scale;
    };
    // Twice the canvas; a little under three times; less than half of it.
    const Case cases[] = {{2048, 1536, 2}, {3000, 2250, 3}, {400, 300, 1}};
    for (const Case& c : cases) {
        VirtualScreen vs;
        vs.setVirtualTransform(1024, 768, VirtualScreen::FitIntegerScale, VirtualScreen::OriginTopLeft);
        compute(vs, c.surfaceW, c.surfaceH);
        EXPECT_EQ(vs.scaleX, c.scale) << c.surfaceW;
        EXPECT_EQ(vs.scaleY, c.scale) << c.surfaceW;
    }
}

// The free space is 200 across and 100 down; each origin puts none, half or all of it before the
// canvas. The value 9 names no origin and gives the same margins as 5, the top left.
TEST(VirtualScreen, OriginPlacesTheCanvasAndUnknownOriginsActAsTopLeft) {
    struct Case {
        int origin;
        float left, top;
    };
    // A 100 × 100 canvas at one pixel per unit on 300 × 200: margins 200 and 100.
    const Case cases[] = {{0, 100, 50}, {1, 100, 0}, {2, 200, 50}, {3, 100, 100}, {4, 0, 50},
                          {5, 0, 0},   {6, 200, 0}, {7, 200, 100}, {8, 0, 100}, {9, 0, 0}};
    for (const Case& c : cases) {
        VirtualScreen vs;
        // The cast lets the table pass plain numbers, including the one that is no origin.
        vs.setVirtualTransform(100, 100, VirtualScreen::FitPixel, (VirtualScreen::CanvasOrigin)c.origin);
        compute(vs, 300, 200);
        EXPECT_EQ(vs.marginLeft, c.left) << c.origin;
        EXPECT_EQ(vs.marginTop, c.top) << c.origin;
    }
}

// A canvas of 1000 units at scale 1 leaves 1000 of the 2000 pixels free, 500 on each side.
TEST(VirtualScreen, ModesWithTheirOwnScaleKeepIt) {
    VirtualScreen vs;
    vs.setVirtualTransform(1000, 1000, VirtualScreen::FitInside, VirtualScreen::OriginCenter);
    compute(vs, 2000, 1000);
    EXPECT_EQ(vs.scaleX, 1.0f);
    EXPECT_EQ(vs.scaleY, 1.0f);
    EXPECT_EQ(vs.marginLeft, 500.0f);
}

TEST(VirtualScreen, StretchAndExpandFillTheSurface) {
    VirtualScreen stretch;
    // With both flags false each axis is scaled on its own: 2000 / 1000 = 2 and 2000 / 500 = 4, so
    // shapes are distorted.
    stretch.setVirtualTransform(1000, 500, false, false, VirtualScreen::OriginCenter);
    compute(stretch, 2000, 2000);
    EXPECT_EQ(stretch.scaleX, 2.0f);
    EXPECT_EQ(stretch.scaleY, 4.0f);

    VirtualScreen expand;
    // Expanding keeps one scale for both axes and enlarges the canvas instead: at scale 2 the 2000
    // pixels of height need 1000 units, not the 500 asked for.
    expand.setVirtualTransform(1000, 500, VirtualScreen::FitExpand, VirtualScreen::OriginCenter);
    compute(expand, 2000, 2000);
    EXPECT_EQ(expand.canvasWidth, 1000);
    EXPECT_EQ(expand.canvasHeight, 1000);
    EXPECT_EQ(expand.scaleY, 2.0f);
}

// With false, an update at an unchanged size does nothing and returns false. A change of maxInset
// needs the values worked out again, which the test asks for with true.
TEST(VirtualScreen, RecomputesOnlyOnChangeAndMaxInsetCutsTheVisibleArea) {
    VirtualScreen vs;
    vs.setVirtualTransform(100, 100, VirtualScreen::FitPixel, VirtualScreen::OriginCenter);
    EXPECT_TRUE(vs.update(300, 200, {}, false));
    EXPECT_FALSE(vs.update(300, 200, {}, false));
    vs.maxInset = 30;
    EXPECT_TRUE(vs.update(300, 200, {}, true));
    // The margins are 100 and 50, and each inset is capped at 30. The visible area therefore
    // starts at 100 - 30 = 70 and 50 - 30 = 20, and measures 30 + 100 + 30 = 160 both ways.
    EXPECT_EQ(vs.insets[0], 30);
    EXPECT_EQ(vs.visibleRect[0], 70);
    EXPECT_EQ(vs.visibleRect[1], 20);
    EXPECT_EQ(vs.visibleRect[2], 160);
    EXPECT_EQ(vs.visibleRect[3], 160);
}

// The safe area moves the canvas, here from 0 to 40, but the keyboard does not. 100 pixels lie
// below the canvas, so a keyboard of 150 covers only 150 - 100 = 50 of it.
TEST(VirtualScreen, SafeAreaAndKeyboardInsets) {
    VirtualScreen vs;
    vs.applyInsets = true;
    vs.setVirtualTransform(100, 100, VirtualScreen::FitPixel, VirtualScreen::OriginTopLeft);
    s3eScreenInsetsCallbackData insets{};
    insets.screenInsets.left = 40;
    insets.keyboardInsets.bottom = 150;
    vs.update(300, 200, insets, true);
    EXPECT_EQ(vs.marginLeft, 40);
    EXPECT_EQ(vs.insets[3], 100);
    EXPECT_EQ(vs.GetKeyboardHeight(), 50); // the part beyond the canvas's bottom edge
}

// Either side below 100 is enough to refuse the surface, even when true is passed. The last good
// size stays in force, so such a surface cannot collapse the layout.
TEST(VirtualScreen, SurfacesUnderOneHundredPixelsChangeNothing) {
    VirtualScreen vs;
    vs.setVirtualTransform(100, 100, VirtualScreen::FitPixel, VirtualScreen::OriginTopLeft);
    compute(vs, 300, 200);
    EXPECT_FALSE(vs.update(99, 500, {}, true));
    EXPECT_FALSE(vs.update(500, 99, {}, true));
    EXPECT_EQ(vs.surfaceWidth, 300);
    EXPECT_EQ(vs.surfaceHeight, 200);
}

// The visible area clips the renderer only once something is cut from it;
// gesture insets count beyond the canvas; lengths convert at the screen's
// density.
TEST(VirtualScreen, ScissorGestureInsetsAndInches) {
    VirtualScreen vs;
    vs.setVirtualTransform(100, 100, VirtualScreen::FitPixel, VirtualScreen::OriginCenter);
    s3eScreenInsetsCallbackData insets{};
    insets.reserved.left = 130; // 100 of them lie beside the canvas already
    insets.reserved.bottom = 20;
    ASSERT_TRUE(vs.update(300, 200, insets, true));
    // 130 - 100 = 30 remain on the left. At the bottom the 50-pixel margin swallows the 20, and
    // the result stops at 0 rather than going negative.
    EXPECT_EQ(vs.gestureInsets[0], 30);
    EXPECT_EQ(vs.gestureInsets[3], 0);

    Brask::Renderer renderer;
    renderer.viewport[2] = 300;
    renderer.viewport[3] = 200;
    vs.applyScissor(&renderer);
    EXPECT_FALSE(renderer.currentState.clipEnabled) << "nothing is cut while the inset is unlimited";
    vs.maxInset = 30;
    vs.update(300, 200, insets, true);
    vs.applyScissor(&renderer);
    EXPECT_TRUE(renderer.currentState.clipEnabled);
    // The clip equals the visible area. It is centred vertically, 20 pixels from either edge, so
    // this check alone does not tell from which edge y is counted.
    EXPECT_EQ(renderer.currentState.clipRect.x, 70);
    EXPECT_EQ(renderer.currentState.clipRect.y, 20);
    EXPECT_EQ(renderer.currentState.clipRect.width, 160);
    EXPECT_EQ(renderer.currentState.clipRect.height, 160);

    // The canvas is at one pixel per unit here, so as many units as the density are one inch. The
    // bigger-of helpers return the larger of the given length and the given inches.
    const float dpi = VirtualScreen::GetScreenDPI();
    EXPECT_FLOAT_EQ(1.0f, vs.ConvertVirtualWidthToInches(dpi));
    EXPECT_FLOAT_EQ(0.5f, vs.ConvertVirtualHeightToInches(dpi / 2));
    EXPECT_FLOAT_EQ(dpi, vs.GetBiggerWidth(10, 1.0f)) << "raised to an inch";
    EXPECT_FLOAT_EQ(2 * dpi, vs.GetBiggerHeight(2 * dpi, 0.5f)) << "already longer";
}
