// The ratings strip and the players overview drawn for real: OpenGL through
// Mesa's software renderer under SDL's offscreen driver, the shipped
// pictures and the interface fonts. The frames are saved beside the test
// program as PNG.
#include "OverviewWorld.h"

#include "BraskRenderer.h"
#include "ScenePixels.h"
#include "VURNNationRatingsArea.h"
#include "VURNPlayersOverview.h"
#include "images/GLOffscreen.h"

#include <bgfx/bgfx.h>

#include <cstdlib>
#include <memory>
#include <string>

using Brask::Ptr;
using OverviewTest::OverviewWorld;
using namespace ScenePixels;

namespace {

const CIwColour kClear(0, 0, 0, 255);

// Pixels of a component's rectangle that are not the clear colour.
int Drawn(QOR::Component& c) {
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

class OverviewPixels : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        world = std::make_unique<OverviewWorld>(SceneTest::Surface{}, 3);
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
        Draw(*world->game, *renderer, kClear);
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, true);
    }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<OverviewWorld> world;
    Ptr<Brask::Renderer> renderer;
};

TEST_F(OverviewPixels, TheRatingsStripAndTheOpenOverviewDraw) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->session->SetThisPlayer(&world->Seat(0));
    world->Image(0).culturePoints = 17;
    world->Image(0).sciencePoints = 5;
    world->scene->CreatePlayersOverview();
    VURN::NationRatingsArea* strip = world->scene->GetNationRatingsArea();
    ASSERT_NE(nullptr, strip);
    strip->UpdateFromPlayer(&world->Seat(0));
    DrawAndSave("overview_strip.png");
    EXPECT_GT(Drawn(*strip), 200) << "the strip's pictures and figures";

    world->scene->ShowOrHidePlayerOverviews();
    DrawAndSave("overview_open.png");
    VURN::PlayersOverview* overview = world->scene->GetPlayersOverview();
    ASSERT_NE(nullptr, overview);
    ASSERT_FALSE(overview->GetAvatars().empty());
    EXPECT_GT(Drawn(*overview->GetAvatars().front()), 200) << "the first avatar of the column";
}

} // namespace
