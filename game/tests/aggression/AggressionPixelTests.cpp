// The defence and target dialogs drawn for real: OpenGL through Mesa's software
// renderer under SDL's offscreen driver, with the build's pictures and
// fonts: two cards chosen onto the slots; three target slots. Frames are saved beside the
// test program as PNG.
#include "AggressionWorld.h"
#include "BraskRenderer.h"
#include "OverviewWorld.h"
#include "QORCard.h"
#include "ScenePixels.h"
#include "VURNChooseOpponentDialog.h"
#include "VURNHandManager.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "images/GLOffscreen.h"

#include <bgfx/bgfx.h>

#include <functional>
#include <memory>
#include <string>

using Brask::Ptr;
using namespace ScenePixels;

namespace {

struct PixelWorld : private OverviewTest::RomDrive, public AggressionTest::AggressionWorld {
    PixelWorld() : AggressionWorld(4) {}
};

class AggressionPixels : public ::testing::Test {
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
    void DrawAndSave(const char* name) {
        world->Ticks(20, 25);
        Draw(*world->game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + name, kWidth, kHeight, true);
    }
    static bool Dark(const Pixel& p) { return p[0] < 40 && p[1] < 40 && p[2] < 40; }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<PixelWorld> world;
    Ptr<Brask::Renderer> renderer;
};

TEST_F(AggressionPixels, TwoChosenCardsLieOnTheSlotsAboveTheHand) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::UnresolvedAction* action =
        world->Aggression("RAID_I", 1, 0, 7, 3, 3, {"BONUS_I", "RAIDERS", "RAID_I", "COLONY_I"});
    Ptr<VURN::PlayDefenseCardsDialog> dialog(new VURN::PlayDefenseCardsDialog(action, world->scene.get()));
    world->scene->GetRootArea()->Add(dialog);
    dialog->CenterDialog();
    dialog->Show();
    world->Settle();
    ASSERT_TRUE(world->DragBy(dialog->GetMyHand(), "BONUS_I", 0, -400));
    ASSERT_TRUE(world->DragBy(dialog->GetMyHand(), "RAID_I", 0, -400));
    ASSERT_EQ(dialog->GetDefenceStrength(), 6);
    DrawAndSave("defence_dialog.png");
    // Both chosen cards and the free third slot are drawn, not the board's black.
    for (int i = 0; i < 3; ++i) {
        const CIwFVec2 c = dialog->GetSlot(i)->GetWorldPosOfCenter2();
        const Pixel p = At(c.x, c.y);
        EXPECT_FALSE(Dark(p)) << "slot " << i << ": " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
    }
    const CIwFVec2 button = dialog->GetConcedeButton()->GetWorldPosOfCenter2();
    EXPECT_FALSE(Dark(At(button.x, button.y)));
}

// The two strengths facing each other on the top panel are measured in the
// build's score font and stay inside their boxes, short and long numbers alike.
TEST_F(AggressionPixels, TheStrengthsOnTheTopPanelStayInsideTheirBoxes) {
    const struct {
        int attack, defence;
    } cases[] = {{3, 1}, {33, 21}, {188, 107}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attack);
        VURN::UnresolvedAction* action = world->Aggression("RAID_I", 1, 0, c.attack, c.defence, 0, {"BONUS_I"});
        Ptr<VURN::PlayDefenseCardsDialog> dialog(new VURN::PlayDefenseCardsDialog(action, world->scene.get()));
        for (QOR::BMLabel* label : {dialog->GetAttackLabel(), dialog->GetDefenceLabel()}) {
            ASSERT_NE(label, nullptr);
            EXPECT_GT(label->GetTextHeight(), 0.0f) << "the number is measured";
            EXPECT_LE(label->GetTextHeight(), label->GetHeight()) << label->GetText();
            EXPECT_LE(label->GetTextWidth(), label->GetWidth()) << label->GetText();
        }
        world->Image(0).unresolvedActions.clear();
    }
}

// Every plain picture of the defence dialog is drawn in its own picture's
// proportions: none is squeezed into a box of another shape.
TEST_F(AggressionPixels, TheDefencePicturesAreDrawnInTheirOwnProportions) {
    VURN::UnresolvedAction* action = world->Aggression("RAID_I", 1, 0, 7, 3, 3, {"BONUS_I", "RAIDERS"});
    Ptr<VURN::PlayDefenseCardsDialog> dialog(new VURN::PlayDefenseCardsDialog(action, world->scene.get()));
    world->scene->GetRootArea()->Add(dialog);
    dialog->CenterDialog();
    dialog->Show();
    world->Settle();
    int pictures = 0;
    std::function<void(QOR::Component&)> look = [&](QOR::Component& c) {
        auto* area = dynamic_cast<QOR::Area*>(&c);
        if (area && area->GetBgType() == QOR::Area::BgImage && area->GetTexture() && area->GetHeight() > 0) {
            ++pictures;
            const float drawn = area->GetWidth() / area->GetHeight(), own = area->GetImageRatio();
            EXPECT_NEAR(drawn / own, 1.0f, 0.15f)
                << c.GetQORClassName() << " \"" << c.GetName().c_str() << "\" in "
                << (c.GetParent() ? c.GetParent()->GetQORClassName() : "nothing") << " drawn " << area->GetWidth()
                << " x " << area->GetHeight() << ", its picture " << own << " : 1";
        }
        // The cards' own faces are the cards' look, not the dialog's.
        if (!dynamic_cast<QOR::Card*>(&c))
            for (const auto& child : c.GetChildren())
                look(*child);
    };
    look(*dialog);
    EXPECT_GE(pictures, 3) << "the shield, the arrow and the top panel at least";
}

TEST_F(AggressionPixels, TheTargetDialogOfFourSeatsShowsThreeSlotsTheSelectedOneHighlighted) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    for (int i = 0; i < 4; ++i) {
        world->Image(i).strengthRating = 2 + i;
        world->Image(i).resources = 3 * i;
        world->Image(i).food = i;
        world->DealAny(i, "BONUS_I");
    }
    world->Image(0).strengthRating = 4;
    world->Image(2).strengthRating = 2;
    world->DealAny(2, "RAID_I");
    world->DealAny(0, "{id: PLUNDER_1, age: 1, type: A}");
    VURN::HandManager* hand = world->Seat(0).GetHandManager();
    Ptr<VURN::ChooseOpponentDialog> dialog(new VURN::ChooseOpponentDialog(
        hand->GetMilitaryCardOnIndex(hand->GetMilitaryCardsCount() - 1), &world->Seat(0)));
    world->scene->GetRootArea()->Add(dialog);
    dialog->CenterDialog();
    dialog->Show();
    world->Settle();
    world->Tap(*dialog->GetSlot(&world->Seat(1)));
    DrawAndSave("target_dialog.png");
    ASSERT_EQ(dialog->GetSelectedTarget(), &world->Seat(1));
    // Seat 3 (strength 5) is stronger than the attacker (4): veiled, paler than a free slot.
    const CIwFVec2 free = dialog->GetSlot(&world->Seat(2))->GetWorldPosOfCenter2();
    const CIwFVec2 veiled = dialog->GetSlot(&world->Seat(3))->GetWorldPosOfCenter2();
    const Pixel a = At(free.x + 200, free.y), b = At(veiled.x + 200, veiled.y);
    EXPECT_GT(int(b[0]) + b[1] + b[2], int(a[0]) + a[1] + a[2]);
}

} // namespace
