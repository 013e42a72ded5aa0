// The tactic's tent with its unit rows and a pact's reminder on the
// tableau, drawn for real: OpenGL through Mesa's software renderer under
// SDL's offscreen driver, with the build's pictures. Frames are saved
// beside the test program as PNG.
#include <gtest/gtest.h>

#include "PhaseWorld.h"
#include "ScenePixels.h"

#include "BraskAnimTimeline.h"
#include "BraskRenderer.h"
#include "QORScene.h"
#include "VURNBuildingImageArea.h"
#include "VURNMilitaryCard.h"
#include "images/GLOffscreen.h"

#include <memory>
#include <string>
#include <vector>

using namespace ScenePixels;

namespace {

class TableauPixels : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        world = std::make_unique<PhaseTest::PhaseWorld>();
        world->game->LoadDefaultCommonResources();
        renderer = new Brask::Renderer();
        renderer->Initialize();
        // A plain scene over the board holds what is drawn.
        host = new QOR::Scene();
        world->game->AddScene(host.get());
    }
    void TearDown() override {
        renderer = nullptr;
        host = nullptr;
        world.reset();
        frame.Close();
    }
    // The picture of a card in play at (x, y), scaled.
    Brask::Ptr<VURN::BuildingImageArea> Show(VURN::MilitaryCard* card, float x, float y, float scale) {
        Brask::Ptr<VURN::BuildingImageArea> area(new VURN::BuildingImageArea());
        area->UpdateImagesByCard(card);
        area->SetScaleXY(scale, scale);
        host->GetRootArea()->Add(Brask::Ptr<QOR::Component>(area.get()), x, y);
        return area;
    }
    // The frame's pixels of a component's rectangle.
    std::vector<Pixel> Pixels(QOR::Component& c) {
        for (int i = 0; i < 40; ++i) {
            Brask::AnimTimeline::updateRunCount();
            host->update(16);
        }
        Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255), host.get());
        std::vector<Pixel> out;
        const CIwFVec2 a = c.GetWorldPosCenter2(CIwFVec2(0, 0));
        const CIwFVec2 b = c.GetWorldPosCenter2(CIwFVec2(c.GetWidth(), c.GetHeight()));
        for (float y = a.y; y < b.y; y += kUnitsPerPixel)
            for (float x = a.x; x < b.x; x += kUnitsPerPixel)
                out.push_back(At(x, y));
        return out;
    }
    static int Changed(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i] != b[i];
        return n;
    }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<PhaseTest::PhaseWorld> world;
    Brask::Ptr<Brask::Renderer> renderer;
    Brask::Ptr<QOR::Scene> host;
};

TEST_F(TableauPixels, TheTentShowsItsUnitRowsAndThePactItsReminder) {
    Brask::Ptr<VURN::MilitaryCard> tactic = world->InPlay("CONQUISTADORS");
    Brask::Ptr<VURN::MilitaryCard> pact = world->InPlay("PEACE_TREATY");
    world->players[0]->SetPlayerColor(Brask::COLOR_RED);
    world->players[1]->SetPlayerColor(Brask::COLOR_BLUE);
    pact->SetPactProperties(world->players[0].get(), world->players[0].get(), world->players[1].get());
    auto tent = Show(tactic.get(), 300, 500, 2);
    auto pactArea = Show(pact.get(), 1200, 200, 1);
    QOR::Component& rows = *tent->GetChildren()[0]->GetChildren()[0];
    QOR::Component& reminder = *pactArea->GetChildren()[0];
    ASSERT_EQ(rows.GetChildren().size(), 3u);

    const std::vector<Pixel> rowsShown = Pixels(rows), reminderShown = Pixels(reminder);
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/screenwiring_tent_and_pact.png", kWidth, kHeight,
                               true);
    rows.SetVisible(false);
    reminder.SetVisible(false);
    const std::vector<Pixel> rowsHidden = Pixels(rows), reminderHidden = Pixels(reminder);
    // The unit icons cover a good part of their strip; the reminder most of its square.
    EXPECT_GT(Changed(rowsShown, rowsHidden), int(rowsShown.size()) / 4);
    EXPECT_GT(Changed(reminderShown, reminderHidden), int(reminderShown.size()) / 4);
}

} // namespace
