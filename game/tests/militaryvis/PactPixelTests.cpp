// The pact offer drawn for real: OpenGL through Mesa's software renderer
// under SDL's offscreen driver, with the build's pictures and fonts. The
// side switch shows the offerer's and the partner's colours under the
// letters, and swaps them when tapped. Frames are saved beside the test
// program as PNG.
#include "BraskRenderer.h"
#include "MilitaryVisWorld.h"
#include "OverviewWorld.h"
#include "ScenePixels.h"
#include "VURNChoosePactPartnerDialog.h"
#include "VURNPactSwitch.h"
#include "images/GLOffscreen.h"

#include <bgfx/bgfx.h>

#include <memory>
#include <string>

using Brask::Ptr;
using namespace ScenePixels;

namespace {

struct PixelWorld : private OverviewTest::RomDrive, public MilitaryVisTest::MilitaryVisWorld {};

class PactPixels : public ::testing::Test {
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
    // The colour in the middle of a switch mark.
    static Pixel MarkColour(QOR::Area* mark) {
        const CIwFVec2 centre = mark->GetWorldPosOfCenter2();
        return At(centre.x, centre.y);
    }
    static bool Reddish(const Pixel& p) { return p[0] > 150 && p[1] < 90 && p[2] < 90; }
    static bool Bluish(const Pixel& p) { return p[2] > 150 && p[0] < 90; }

    ImageFixtures::GLOffscreen frame;
    std::unique_ptr<PixelWorld> world;
    Ptr<Brask::Renderer> renderer;
};

TEST_F(PactPixels, TheSwitchShowsBothColoursUnderItsLettersAndSwapsThem) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->session->SetThisPlayer(&world->Seat(0));
    Ptr<VURN::MilitaryCard> card = world->Deal(world->Seat(0), "PACT_I");
    Ptr<VURN::ChoosePactPartnerDialog> dialog(new VURN::ChoosePactPartnerDialog(card.get(), &world->Seat(0)));
    world->scene->GetRootArea()->Add(dialog);
    dialog->Show();
    world->Settle();
    world->Tap(*dialog->GetPartnerRow(&world->Seat(1)));
    DrawAndSave("pact_offer.png");
    VURN::PactSwitch* sides = dialog->GetPactSwitch();
    ASSERT_NE(sides, nullptr);
    // The offerer (red) on side A, left; the partner (blue) right.
    const Pixel left = MarkColour(sides->GetMarkA()), right = MarkColour(sides->GetMarkB());
    EXPECT_TRUE(Reddish(left)) << int(left[0]) << "," << int(left[1]) << "," << int(left[2]);
    EXPECT_TRUE(Bluish(right)) << int(right[0]) << "," << int(right[1]) << "," << int(right[2]);

    world->Tap(*sides);
    DrawAndSave("pact_offer_swapped.png");
    const Pixel leftAfter = MarkColour(sides->GetMarkA()), rightAfter = MarkColour(sides->GetMarkB());
    EXPECT_TRUE(Bluish(leftAfter)) << int(leftAfter[0]) << "," << int(leftAfter[1]) << "," << int(leftAfter[2]);
    EXPECT_TRUE(Reddish(rightAfter)) << int(rightAfter[0]) << "," << int(rightAfter[1]) << "," << int(rightAfter[2]);
}

} // namespace
