#pragma once
// A board world drawn for real: the 1024 x 768 OpenGL frame opened before
// the world (the world's resources then load into it), the interface fonts
// and a renderer; frames played out, drawn on black and saved beside the
// test program as PNG. `Drawn` counts the lit pixels of a component.
#include "BraskRenderer.h"
#include "QORComponent.h"
#include "ScenePixels.h"
#include "images/GLOffscreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ScenePixels {

const CIwColour kBlack(0, 0, 0, 255);

// Pixels of a component's rectangle brighter than the black clear colour.
inline int Drawn(QOR::Component& c) {
    const CIwFVec2 a = c.GetWorldPosCenter2(CIwFVec2(0, 0));
    const CIwFVec2 b = c.GetWorldPosCenter2(CIwFVec2(c.GetWidth(), c.GetHeight()));
    int count = 0;
    for (float y = a.y; y < b.y; y += kUnitsPerPixel)
        for (float x = a.x; x < b.x; x += kUnitsPerPixel) {
            const Pixel p = At(x, y);
            count += p[0] + p[1] + p[2] > 30;
        }
    return count;
}

template <typename World> class WorldPixels : public ::testing::Test {
protected:
    virtual std::unique_ptr<World> MakeWorld() { return std::make_unique<World>(); }

    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        world = MakeWorld();
        world->game->LoadDefaultCommonResources(); // the interface fonts among them
        renderer = new Brask::Renderer();
        renderer->Initialize();
    }
    void TearDown() override {
        renderer = nullptr;
        world.reset();
        frame.Close();
    }
    void DrawAndSave(const char* name) {
        for (int i = 0; i < 40; ++i)
            world->Frame(25);
        Draw(*world->game, *renderer, kBlack);
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, true);
    }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<World> world;
    Brask::Ptr<Brask::Renderer> renderer;
};

} // namespace ScenePixels
