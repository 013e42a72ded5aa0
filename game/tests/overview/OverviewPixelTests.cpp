// The ratings strip and the players overview drawn for real: OpenGL through
// Mesa's software renderer under SDL's offscreen driver, the shipped
// pictures and the interface fonts. The frames are saved beside the test
// program as PNG.
#include "OverviewWorld.h"

#include "VURNNationRatingsArea.h"
#include "VURNPlayersOverview.h"
#include "WorldPixels.h"

#include <bgfx/bgfx.h>

#include <cstdlib>
#include <memory>
#include <string>

using Brask::Ptr;
using OverviewTest::OverviewWorld;
using namespace ScenePixels;

namespace {

class OverviewPixels : public WorldPixels<OverviewWorld> {
protected:
    std::unique_ptr<OverviewWorld> MakeWorld() override { return std::make_unique<OverviewWorld>(SceneTest::Surface{}, 3); }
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
