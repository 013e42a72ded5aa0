// The graph window drawn for real after a three-seat game: OpenGL through
// Mesa's software renderer under SDL's offscreen driver, the shipped
// pictures, the graph font and the interface fonts. The frame is saved
// beside the test program as PNG.
#include "GraphWindowWorld.h"

#include "BraskRenderer.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "images/GLOffscreen.h"
#include "s3eSurface.h"
#include "s3eWindow.h"

#include <SDL.h>

#include <bgfx/bgfx.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

using namespace ScenePixels;

namespace {

class GraphWindowPixels : public ::testing::Test {
protected:
    // The vector layer draws in surface pixels: the window's surface is the
    // frame.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        ASSERT_EQ(s3eCreateWindow(kWidth, kHeight), S3E_RESULT_SUCCESS);
        ASSERT_EQ(s3eSurfaceInit(), S3E_RESULT_SUCCESS);
        surfaceStarted = true;
        ASSERT_EQ(s3eSurfaceGetWidth(), kWidth);
        world = std::make_unique<GraphTest::GraphWindowWorld>(3, SceneTest::Surface{kWidth, kHeight});
        world->game->LoadDefaultCommonResources();
        renderer = new Brask::Renderer();
        renderer->Initialize();
    }
    void TearDown() override {
        renderer = nullptr;
        world.reset();
        if (surfaceStarted)
            s3eSurfaceTerminate();
        s3eDestroyWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    // Six rounds of culture, governments, leaders and wonders of three seats.
    Brask::Ptr<VURN::GraphStats> Game() {
        auto stats = world->Series(6);
        const char* governments[] = {"DESPOTISM", "MONARCHY", "REPUBLIC"};
        for (int p = 0; p < 3; ++p) {
            auto& seat = *stats->players[size_t(p)];
            seat.AddGovernment(0, GraphTest::MadeCard("DESPOTISM", 0));
            seat.AddGovernment(2 + p, GraphTest::MadeCard(governments[1 + p % 2], 1 + p % 2));
            seat.AddLeader(1, p, GraphTest::MadeCard(p ? "MOSES" : "HOMER", 0));
            seat.AddLeader(3 + p / 2, p, GraphTest::MadeCard("CAESAR", 1));
            seat.AddWonder(2 + p, GraphTest::MadeCard(p == 1 ? "COLOSSUS" : "PYRAMIDS", 0));
            for (int r = 0; r < 6; ++r)
                seat.AddCulture(r, p, 5 * r * r / 2 + 4 * p + r);
            for (int value : {60, 64, 67})
                seat.AddFinalizationCulture(value + 5 * p);
        }
        stats->AddAge(1, 1);
        return stats;
    }

    bool surfaceStarted = false;
    std::unique_ptr<GraphTest::GraphWindowWorld> world;
    Brask::Ptr<Brask::Renderer> renderer;
};

TEST_F(GraphWindowPixels, ThreeSeatsWithCultureAndTimeline) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::GraphStatsArea& window = world->OpenWindow(Game());
    for (int i = 0; i < 10; ++i)
        world->Frame(25);
    Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255), &window);
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/graph_window.png", kWidth, kHeight, true);
    // The two graphs' plot areas are black with coloured curves and bars;
    // the player column shows its framed portraits.
    int coloured = 0;
    for (float y = 100; y < 1400; y += 8)
        for (float x = 200; x < 1650; x += 8) {
            const Pixel p = At(x, y);
            coloured += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60;
        }
    EXPECT_GT(coloured, 800);
    int column = 0;
    for (const auto& box : window.GetPlayerBoxes()) {
        const CIwFVec2 c = box->GetWorldPosOfCenter2();
        const Pixel p = At(c.x, c.y);
        column += p[0] + p[1] + p[2] > 60;
    }
    EXPECT_EQ(column, 3);
    // Each seat's last leader bar shows in its lane in the seat's colour
    // (red, blue and green bars: red, blue and green channels stand out).
    const auto& timeline = static_cast<VURN::GraphStatsCanvasLeaders&>(*window.GetCanvases()[5]);
    const float end = timeline.GetWidth() / 7 * 6;
    const int channels[] = {0, 2, 1};
    for (int seat = 0; seat < 3; ++seat) {
        const auto& bar = timeline.GetLeaderRects()[size_t(seat)].back();
        const float x = timeline.GetX() + end - 20;
        const float y = timeline.GetY() + bar.y + bar.height / 2;
        const Pixel p = At(x, y);
        const int c = channels[seat];
        EXPECT_GT(p[size_t(c)], p[size_t((c + 1) % 3)] + 40) << "seat " << seat;
        EXPECT_GT(p[size_t(c)], p[size_t((c + 2) % 3)] + 40) << "seat " << seat;
    }
    // The final scoring column of the timeline stays free of leader bars.
    const auto& bar = timeline.GetLeaderRects()[0].back();
    const Pixel beyond = At(timeline.GetX() + end + 40, timeline.GetY() + bar.y + bar.height / 2);
    EXPECT_LT(std::abs(beyond[0] - beyond[2]), 60) << "no red bar in the final column";
}

// The window's titles, axis figures and names: each inside its label and
// the window, readable, and none written over another.
TEST_F(GraphWindowPixels, EveryAxisLabelAndTitleStandsClearAndReads) {
    VURN::GraphStatsArea& window = world->OpenWindow(Game());
    for (int i = 0; i < 10; ++i)
        world->Frame(25);
    Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255), &window);
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/graph_window_legibility.png", kWidth, kHeight, true);
    const TextLegibility::Box frame{0, 0, 2048, 1536};
    for (const std::string& fault : TextLegibility::Faults(*window.GetRootArea(), frame))
        ADD_FAILURE() << fault;
    for (const std::string& fault : TextLegibility::Collisions(*window.GetRootArea()))
        ADD_FAILURE() << fault;
}

} // namespace
