#pragma once
// The military displays drawn for real: OpenGL through Mesa's software
// renderer under SDL's offscreen driver, over the shipped catalogue's board
// with the build's pictures and fonts. Frames are saved beside the test
// program as PNG for a person to look at.
#include "BraskRenderer.h"
#include "CatalogueVisWorld.h"
#include "OverviewWorld.h"
#include "ScenePixels.h"
#include "images/GLOffscreen.h"

#include <bgfx/bgfx.h>

#include <memory>
#include <string>

namespace MilitaryVisTest {

struct PixelWorld : private OverviewTest::RomDrive, public CatalogueVisWorld {
    explicit PixelWorld(int seats) : CatalogueVisWorld(seats) {}
};

class VisPixels : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Open(ScenePixels::kWidth, ScenePixels::kHeight);
        if (HasFatalFailure())
            return;
        world = std::make_unique<PixelWorld>(2);
        world->game->LoadDefaultCommonResources();
        world->Seat(0).SetName("Ann");
        world->Seat(1).SetName("Bob");
        renderer = new Brask::Renderer();
        renderer->Initialize();
    }
    void TearDown() override {
        renderer = nullptr;
        world.reset();
        frame.Close();
    }
    void DrawAndSave(const char* name, CIwColour clear = CIwColour(0, 0, 0, 255)) {
        world->Ticks(20, 25);
        ScenePixels::Draw(*world->game, *renderer, clear);
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, ScenePixels::kWidth,
                                   ScenePixels::kHeight, true);
    }
    static ScenePixels::Pixel Centre(QOR::Component& c) {
        const CIwFVec2 centre = c.GetWorldPosOfCenter2();
        return ScenePixels::At(centre.x, centre.y);
    }
    static int Distance(const ScenePixels::Pixel& a, const ScenePixels::Pixel& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
    static std::string Rgb(const ScenePixels::Pixel& p) {
        return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<PixelWorld> world;
    Brask::Ptr<Brask::Renderer> renderer;
};

} // namespace MilitaryVisTest
