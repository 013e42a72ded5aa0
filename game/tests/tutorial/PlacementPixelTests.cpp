// A tutorial line pointing at a card of the defender's dialog, drawn for
// real: OpenGL through Mesa's software renderer under SDL's offscreen
// driver, saved beside the test program as defence_bubble.png.
#include "AggressionWorld.h"
#include "OverviewWorld.h"
#include "TutorialWorld.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "WorldPixels.h"

#include <bgfx/bgfx.h>

#include <string>

using Brask::Ptr;
using namespace ScenePixels;

namespace {

// Draws a tutorial line over an open defence dialog and checks, by position and by colour, that
// the line is above the card and not hidden by the dialog. RomDrive is the first base, so it is
// constructed before the AggressionWorld and destroyed after it. The dialog is shown and settled
// before the line is aimed at its card, and the pixels are read only after the drawing.
struct PixelWorld : private OverviewTest::RomDrive, public AggressionTest::AggressionWorld {};

using PlacementPixels = ScenePixels::WorldPixels<PixelWorld>;

TEST_F(PlacementPixels, ALineAboutADefenceCardStandsAboveItInFrontOfTheDialog) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::UnresolvedAction* action = world->Aggression("RAID_I", 1, 0, 7, 3, 3, {"BONUS_I", "RAID_I", "COLONY_I"});
    Ptr<VURN::PlayDefenseCardsDialog> dialog(new VURN::PlayDefenseCardsDialog(action, world->scene.get()));
    world->scene->GetRootArea()->Add(dialog);
    dialog->CenterDialog();
    dialog->Show();
    world->Settle();
    Ptr<TutorialTest::ScriptedTutorial> tools(new TutorialTest::ScriptedTutorial(world->scene.get(), world->session.get()));
    // The first card of the hand, which must not be empty. The raw pointer is used only while the
    // dialog is held here.
    QOR::Component* card = dialog->GetMyHand()->GetCards().front().get();
    const CIwFVec2 point = card->GetWorldPos2(CIwFVec2(0, 0));
    tools->ShowLine(card, "Drag the defence card up onto a free slot.", "");
    VURN::TutorialTools::SpeakingBubble* bubble = tools->GetBubble();
    ASSERT_NE(bubble, nullptr);
    bubble->Animate(10000);
    world->Ticks(20, 25);
    Draw(*world->game, *renderer, kBlack);
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/defence_bubble.png", kWidth, kHeight, true);

    // Above the card, and its brown letters drawn over the dialog.
    QOR::BMLabel* label = bubble->GetLabel();
    const CIwFVec2 at = label->GetWorldPos2(CIwFVec2(0, 0));
    // A smaller y is higher up, so the label's top must lie above the card's origin, measured once
    // the dialog had settled.
    EXPECT_LT(at.y, point.y);
    int letters = 0;
    for (float y = at.y; y < at.y + label->GetTextHeight(); y += kUnitsPerPixel)
        for (float x = at.x; x < at.x + label->GetTextWidth(); x += kUnitsPerPixel) {
            const Pixel p = At(x, y);
            // The test adds 1 or 0 per sample. A grey such as (55, 50, 50) is inside the three
            // ranges but fails the last condition, since 55 is not above 70.
            letters += p[0] > 50 && p[0] < 110 && p[1] > 30 && p[1] < 80 && p[2] < 60 && p[0] > p[2] + 20;
        }
    EXPECT_GT(letters, 40) << "the line's text is drawn in front of the dialog";
    // Takes the bubble out of the scene before the locals go, the tools first and then the dialog.
    bubble->RemoveFromParent();
}

} // namespace
