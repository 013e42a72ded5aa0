// A windows test world that draws for real: a 1024 x 768 OpenGL frame
// through Mesa's software renderer under SDL's offscreen driver, a renderer
// and the game's interface fonts; frames are saved beside the test program.
#pragma once

#include "ScenePixels.h"
#include "WindowsWorld.h"

#include "BraskRenderer.h"
#include "QORComponent.h"

#include <cstdlib>
#include <string>

namespace WindowsTest {

class PixelWorld : public World {
protected:
    // Clipped pictures and lists are cut in surface pixels: worlds that draw
    // them set the surface to the frame.
    explicit PixelWorld(bool frameSurface = false) : frameSurface(frameSurface) {}

    void SetUp() override {
        frame.Open(ScenePixels::kWidth, ScenePixels::kHeight);
        if (HasFatalFailure())
            return;
        World::SetUp();
        if (frameSurface)
            UseSurface(ScenePixels::kWidth, ScenePixels::kHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources(); // the interface fonts among them
    }
    void TearDown() override {
        renderer = nullptr;
        World::TearDown();
        frame.Close();
    }

    // Pixels of a world rectangle that differ from `background` by more
    // than `tolerance` in some channel.
    static int Differing(float x0, float y0, float x1, float y1, CIwColour background, int tolerance) {
        int count = 0;
        for (float y = y0; y < y1; y += ScenePixels::kUnitsPerPixel)
            for (float x = x0; x < x1; x += ScenePixels::kUnitsPerPixel) {
                const ScenePixels::Pixel p = ScenePixels::At(x, y);
                count += std::abs(p[0] - background.r) > tolerance || std::abs(p[1] - background.g) > tolerance ||
                         std::abs(p[2] - background.b) > tolerance;
            }
        return count;
    }
    static int Differing(QOR::Component& c, CIwColour background, int tolerance) {
        const CIwFVec2 a = c.GetWorldPosCenter2(CIwFVec2(0, 0));
        const CIwFVec2 b = c.GetWorldPosCenter2(CIwFVec2(c.GetWidth(), c.GetHeight()));
        return Differing(a.x, a.y, b.x, b.y, background, tolerance);
    }
    static void SaveFrame(const char* name) {
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, ScenePixels::kWidth,
                                   ScenePixels::kHeight, true);
    }

    ImageFixtures::GLOffscreen frame;
    Brask::Ptr<Brask::Renderer> renderer;

private:
    const bool frameSurface;
};

} // namespace WindowsTest
