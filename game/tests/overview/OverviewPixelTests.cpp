// The ratings strip and the players overview drawn for real: OpenGL through
// Mesa's software renderer under SDL's offscreen driver, the shipped
// pictures and the interface fonts. The frames are saved beside the test
// program as PNG.
#include "OverviewWorld.h"

#include "TextLegibility.h"
#include "QORLogArea.h"
#include "VURNMyCard.h"
#include "VURNNationRatingsArea.h"
#include "VURNPlayersOverview.h"
#include "VURNRulesText.h"
#include "WorldPixels.h"

#include <bgfx/bgfx.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

// The science-prize medal and the sport-games token in the column beside
// the strip. Saved as overview_strip_icons.png.
TEST_F(OverviewPixels, TheMedalAndTheGamesTokenDrawBesideTheStrip) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->session->SetThisPlayer(&world->Seat(0));
    world->scene->CreatePlayersOverview();
    world->scene->CreateVorneskMedal(nullptr);
    world->scene->ShowOlympicGamesIcon(true);
    DrawAndSave("overview_strip_icons.png");
    EXPECT_GT(Drawn(*world->scene->GetVorneskMedal()), 500) << "the medal";
    EXPECT_GT(Drawn(*world->scene->GetOlympicGamesIcon()), 500) << "the token";
}

// The board as a player sees it after opening the overview by its arrow
// and tapping the culture figure: the rows of the players beside the
// avatars and the culture details under the strip.
TEST_F(OverviewPixels, TheBoardWithTheOverviewOpenAndCultureDetailsShown) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    // The test world's tables answer with their keys; dropped, the shipped
    // English tables of the rom tree load on first use, as in the game.
    world->game->ChangeLanguage("");
    world->session->SetThisPlayer(&world->Seat(0));
    world->Image(0).culturePoints = 23;
    world->Image(0).cultureRating = 4;
    world->scene->CreatePlayersOverview();
    world->scene->DoZoomInPlayer(&world->Seat(0));
    world->SetActionsPhase();
    world->Frame(700);
    VURN::PlayersOverview& overview = *world->scene->GetPlayersOverview();
    VURN::NationRatingsArea& strip = *world->scene->GetNationRatingsArea();

    world->TapCentreOf(*overview.GetButton());
    ASSERT_TRUE(world->scene->IsPlayersOverviewShown());
    world->TapCentreOf(*strip.GetCultureArea());
    ASSERT_TRUE(world->scene->IsRatingDetailsShown());
    EXPECT_EQ('c', world->scene->GetRatingDetailsKind());
    DrawAndSave("overview_board_details.png");
    EXPECT_GT(Drawn(*world->scene->GetRatingDetails()), 1000) << "the details box and its text";
    EXPECT_GT(Drawn(*overview.GetInformationWindow()), 1000) << "the overview's window";
    const std::string details = world->Image(0).GetCultureRatingDetails().c_str();
    EXPECT_EQ(std::string::npos, details.find("det-cult")) << details << ": words, not a key";
}

// Each seat colour draws its own stripe: beside the food icon, where no
// figure is written, the frame shows the stripe picture of that colour.
TEST_F(OverviewPixels, TheRatingsStripDrawsInEachSeatColour) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    struct Case {
        Brask::Color colour;
        const char* name;
    };
    const Case cases[] = {{Brask::COLOR_RED, "red"},
                          {Brask::COLOR_BLUE, "blue"},
                          {Brask::COLOR_GREEN, "green"},
                          {Brask::COLOR_YELLOW, "yellow"}};
    world->session->SetThisPlayer(&world->Seat(0));
    world->scene->CreatePlayersOverview();
    VURN::NationRatingsArea* strip = world->scene->GetNationRatingsArea();
    ASSERT_NE(nullptr, strip);
    // A point of the stripe left of the food figure, in the picture's own
    // pixels (750 x 75, the strip's size) and on the frame.
    const int px = 12, py = 60;
    std::vector<ScenePixels::Pixel> seen;
    // The reserved amounts under the figures too: "+2" military resources,
    // "+1" urban ones, "+2" military science.
    world->Image(0).militaryResources = 2;
    world->Image(0).urbanResources = 1;
    world->Image(0).militaryScience = 2;
    for (const Case& c : cases) {
        world->Seat(0).SetPlayerColor(c.colour);
        strip->UpdateFromPlayer(&world->Seat(0));
        DrawAndSave((std::string("overview_strip_") + c.name + ".png").c_str());
        const CIwFVec2 at = strip->GetStripe()->GetWorldPosCenter2(CIwFVec2((float)px, (float)py));
        const Pixel drawn = At(at.x, at.y);
        const Pixel picture =
            PicturePixel(VURN_ROM_DIR, ("gamescene/stripe_" + std::string(c.name) + ".png").c_str(), px, py);
        ASSERT_GE(picture[0], 0) << c.name << ": the stripe picture is in the rom tree";
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(picture[k], drawn[k], 24) << c.name << " channel " << k;
        seen.push_back(drawn);
        // Every figure reads on the stripe of each colour: the stocks, the
        // gains beside them ("+2") and the reserves under them.
        for (const std::string& fault : TextLegibility::Faults(*strip, {0, 0, 2048, 1536}))
            ADD_FAILURE() << c.name << ": " << fault;
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_NE(seen[i], seen[j]) << cases[i].name << " and " << cases[j].name << " look alike";
}

// The game log opened by its button over the board reads on its panel:
// the production's lines with their gains ("+2", a loss, nothing gained)
// and the seats' names in their colours. Saved as game_log.png.
TEST_F(OverviewPixels, TheGameLogReadsOnItsPanel) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->game->ChangeLanguage("");
    world->session->SetThisPlayer(&world->Seat(0));
    world->scene->DoZoomInPlayer(&world->Seat(0));
    world->SetActionsPhase();
    for (int seat = 0; seat < 3; ++seat) {
        world->Seat(seat).SetName(std::string(1, char('A' + seat)).append("nn").c_str());
        for (int gain : {2, -1, 0})
            world->scene->GetLogArea()->AddLogEntry(
                VURN::GameText("log-upkeep-res-prod", (const Brask::BraskPlayerI*)&world->Seat(seat), 5,
                               VURN::GetBonusNumber(gain)));
    }
    world->Frame(700);
    world->TapCentreOf(*world->scene->GetLogButton());
    QOR::LogArea* log = world->scene->GetLogArea();
    ASSERT_TRUE(log && log->IsVisible());
    DrawAndSave("game_log.png");
    for (const std::string& fault : TextLegibility::Faults(*log, TextLegibility::WorldBox(*world->scene->GetLogBackground())))
        ADD_FAILURE() << fault;
}

// The log opened over the card row hides it: its panel is opaque, so no
// card's name shows between or under the log's lines, and the lines stand
// inside the panel's gold frame. A striped stand-in for the card row lies
// under the panel, in the card row's layer. Saved as game_log_cover.png.
TEST_F(OverviewPixels, TheGameLogsPanelHidesTheCardRowUnderIt) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->game->ChangeLanguage("");
    world->session->SetThisPlayer(&world->Seat(0));
    world->scene->DoZoomInPlayer(&world->Seat(0));
    world->SetActionsPhase();
    world->scene->GetLogArea()->AddLogEntry("Round 1");
    QOR::Area* panel = world->scene->GetLogBackground();
    ASSERT_NE(nullptr, panel);
    const TextLegibility::Box box = TextLegibility::WorldBox(*panel);
    for (float x = box.x0; x < box.x1; x += 80) {
        Ptr<QOR::Area> stripe(QOR::Area::CreateColor(250, 250, 250, 255));
        stripe->SetSize(40, box.y1 - box.y0);
        stripe->SetDrawLayer(3);
        world->scene->GetRootArea()->Add(stripe, x, box.y0);
    }
    world->Frame(700);
    world->TapCentreOf(*world->scene->GetLogButton());
    QOR::LogArea* log = world->scene->GetLogArea();
    ASSERT_TRUE(log && log->IsVisible());
    DrawAndSave("game_log_cover.png");
    // Right of the line and below it, the panel is one colour (the pause
    // menu's version lines, shown while the log is open, stand at its foot).
    const Pixel ground = At(box.x1 - 60, box.y0 + 300);
    int through = 0, seen = 0;
    for (float y = box.y0 + 120; y < box.y1 - 240; y += 16)
        for (float x = box.x0 + 400; x < box.x1 - 30; x += 16) {
            const Pixel p = At(x, y);
            ++seen;
            through += std::abs(p[0] - ground[0]) + std::abs(p[1] - ground[1]) + std::abs(p[2] - ground[2]) > 24;
        }
    ASSERT_GT(seen, 100);
    EXPECT_EQ(0, through) << "of " << seen << " points of the panel, the stripes under it show";
    // The frame's gold line takes the panel's outer 12 units.
    const TextLegibility::Box inner{box.x0 + 12, box.y0 + 12, box.x1 - 12, box.y1 - 12};
    for (const std::string& fault : TextLegibility::Faults(*log, inner))
        ADD_FAILURE() << fault;
}

} // namespace
