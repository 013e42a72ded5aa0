// A raid result and the war-over-technology choice drawn for real: OpenGL
// through Mesa's software renderer under SDL's offscreen driver, with the
// build's pictures and fonts. Frames are saved beside the test program as PNG.
#include "BraskRenderer.h"
#include "BraskVirtualScreen.h"
#include "QORAchievement.h"
#include "QORPopupScene.h"
#include "OverviewWorld.h"
#include "ResultsWorld.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "VURNAggressionResultDialog.h"
#include "VURNAvatar.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameEvent.h"
#include "VURNWarOverTechnologyDialog.h"
#include "images/GLOffscreen.h"

#include <bgfx/bgfx.h>

#include <functional>
#include <memory>
#include <string>

using Brask::Ptr;
using namespace ScenePixels;

namespace {

struct PixelWorld : private OverviewTest::RomDrive, public ResultsTest::ResultsWorld {
    PixelWorld() : ResultsWorld(2) {}
};

class ResultPixels : public ::testing::Test {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        world = std::make_unique<PixelWorld>();
        world->game->LoadDefaultCommonResources();
        renderer = new Brask::Renderer();
        renderer->Initialize();
    }
    void TearDown() override {
        renderer = nullptr;
        world.reset();
        frame.Close();
    }
    void Open(Ptr<VURN::Dialog> dialog) {
        world->scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->Show();
        world->Settle();
    }
    // After the animations (the loot counts after its delay).
    void Save(const char* name) {
        world->Ticks(160, 25);
        Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, true);
    }
    static int Sum(const Pixel& p) { return int(p[0]) + p[1] + p[2]; }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<PixelWorld> world;
    Ptr<Brask::Renderer> renderer;
};

TEST_F(ResultPixels, ARaidResultShowsTheThreeDestroyedBuildingsUnderTheDefender) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    std::vector<VURN::Civil*> buildings;
    for (const char* id : {"MINE_I", "FARM_I", "TEMPLE_I"})
        buildings.push_back(VURN::BaseGameEvent::GetCivilByID(id));
    Ptr<VURN::AggressionResultDialog> dialog(new VURN::AggressionResultDialog(
        world->Aggression("RAID_1", 1), &world->Seat(0), &world->Seat(1), 8, false, 0, 0, buildings, nullptr));
    Open(Ptr<VURN::Dialog>(dialog.get()));
    Save("raid_result.png");
    // Every building picture is drawn (not the dialog's plain paper) and the gain label stands on the paper.
    for (VURN::BuildingImageArea* picture : ResultsTest::ChildrenOf<VURN::BuildingImageArea>(*dialog)) {
        const CIwFVec2 c = picture->GetWorldPosOfCenter2();
        EXPECT_GT(Sum(At(c.x, c.y)), 0);
    }
    ASSERT_NE(dialog->GetGainLabel(), nullptr);
    // The raider's gain ("+N" resources) reads on the paper.
    EXPECT_EQ('+', dialog->GetGainLabel()->GetText()[0]);
    for (const std::string& fault : TextLegibility::Faults(*dialog->GetGainLabel(), TextLegibility::WorldBox(*dialog)))
        ADD_FAILURE() << fault;
}

// A toast shown as the game shows it before an aggression's result opens
// (an achievement reached with it, a notice): it moves off the result's
// title once the result is up, stays in the window, and returns when the
// result closes. Saved as aggression_result_<shot>.png.
void ExpectToastOffTheResultsTitle(PixelWorld& world, Brask::Renderer& renderer, const std::function<void()>& show,
                                   const std::string& shot) {
    show();
    QOR::PopupScene* popups = world.game->GetPopupScene();
    ASSERT_NE(popups, nullptr);
    QOR::Component* toast = popups->GetCurrentPopup();
    ASSERT_NE(toast, nullptr);
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            world.Tick(16);
            popups->update(16);
        }
    };
    frames(10);
    const float alone = toast->GetY();

    std::vector<VURN::Civil*> buildings{VURN::BaseGameEvent::GetCivilByID("FARM_I")};
    Ptr<VURN::AggressionResultDialog> dialog(new VURN::AggressionResultDialog(
        world.Aggression("RAID_1", 1), &world.Seat(0), &world.Seat(1), 8, false, 0, 0, buildings, nullptr));
    world.scene->GetRootArea()->Add(Ptr<QOR::Component>(dialog.get()));
    dialog->CenterDialog();
    dialog->Show();
    world.Settle();
    frames(20);
    // Drawn at once: the toast shows for a few seconds only.
    Draw(*world.game, renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/aggression_result_" + shot + ".png", kWidth, kHeight,
                               true);
    ASSERT_NE(dialog->GetTitleBar(), nullptr);
    const TextLegibility::Box title = TextLegibility::WorldBox(*dialog->GetTitleBar());
    // As tall as it grows to be (its height's scale grows into its width's).
    const float centre = toast->GetWorldPosOfCenter2().y;
    const float half = toast->GetHeight() * toast->GetScaleX() * 0.5f;
    const TextLegibility::Box shown{0, centre - half, 0, centre + half};
    EXPECT_TRUE(shown.y1 <= title.y0 || shown.y0 >= title.y1)
        << "toast " << shown.y0 << " to " << shown.y1 << ", title " << title.y0 << " to " << title.y1;
    const Brask::VirtualScreen* screen = world.game->GetVirtualScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_LE(shown.y1, screen->canvasHeight + 1) << "in the window";
    EXPECT_GE(shown.y0, -1) << "in the window";

    dialog->Hide(true);
    world.Settle();
    frames(10);
    ASSERT_EQ(toast, popups->GetCurrentPopup()) << "still shown";
    EXPECT_FLOAT_EQ(toast->GetY(), alone) << "back where it was placed";
}

TEST_F(ResultPixels, AnAchievementsToastKeepsOffTheAggressionResultsTitle) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    QOR::Achievement reached("first_colony", 1);
    ExpectToastOffTheResultsTitle(*world, *renderer, [&] { world->game->ShowAchievementPopup(&reached); },
                                  "toast");
}

TEST_F(ResultPixels, ANoticeKeepsOffTheAggressionResultsTitle) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    ExpectToastOffTheResultsTitle(*world, *renderer,
                                  [&] { world->game->ShowPopupNotification("A notice of the game", 5000); }, "notice");
}

TEST_F(ResultPixels, TheWarOverTechnologyChoiceShowsRowsWithTheirButtons) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->SpecialTech(1, "CIVIC_LAW", "civil", 1, 4, "{I: 1}");
    world->SpecialTech(1, "WARFARE", "milit", 1, 5, "{M: 1}");
    world->SpecialTech(0, "CARTOGRAPHY", "expl", 1, 4);
    world->SpecialTech(1, "OCEAN_NAVIGATION", "expl", 2, 7);
    world->Image(0).sciencePoints = 3;
    world->Image(1).sciencePoints = 12;
    Ptr<VURN::WarOverTechnologyDialog> dialog(
        new VURN::WarOverTechnologyDialog(world->War("WAR_OVER_TECHNOLOGY", 14, 5)));
    ASSERT_EQ(dialog->GetRowCount(), 3u);
    Open(Ptr<VURN::Dialog>(dialog.get()));
    world->Tap(*dialog->GetRowButton(1));
    Save("war_over_technology.png");
    EXPECT_EQ(dialog->GetSciencePoints(), 5);
    for (size_t row = 0; row < dialog->GetRowCount(); ++row) {
        const CIwFVec2 c = dialog->GetTechCard(row)->GetWorldPosOfCenter2();
        EXPECT_GT(Sum(At(c.x, c.y)), 0) << row;
    }
}

} // namespace
