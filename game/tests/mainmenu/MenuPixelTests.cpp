// The main page drawn for real (OpenGL through Mesa under SDL's offscreen
// driver) after the menu has loaded: the landscape, the title and the round
// menu buttons. The frame is saved beside the test program as PNG for a
// person to look at.
#include "MenuWorld.h"

#include "BraskRenderer.h"
#include "ScenePixels.h"
#include "VURNButtonRound.h"

#include <png.h>

#include <cstdlib>
#include <string>
#include <vector>

using Brask::Ptr;
using namespace ScenePixels;

namespace MenuTest {

class MenuPixels : public MenuWorld {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        MenuWorld::SetUp();
        UseSurface(kWidth, kHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
    }
    void TearDown() override {
        renderer = nullptr;
        MenuWorld::TearDown();
        frame.Close();
    }
    // A pixel of a picture of the rom tree.
    static Pixel PicturePixel(const char* picture, int x, int y) {
        return ScenePixels::PicturePixel(VURN_ROM_DIR, picture, x, y);
    }
    static bool Near(const Pixel& a, const Pixel& b) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 12)
                return false;
        return true;
    }

    ImageFixtures::GLOffscreen frame;
    Ptr<Brask::Renderer> renderer;
};

TEST_F(MenuPixels, TheMainPageAfterLoadShowsTheGeneratedTitle) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    OpenMenu();
    Frames(30);
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/mainmenu_main_page.png", kWidth, kHeight, true);

    // The banner (1080 x 260, drawn 1620 x 390 about (1024, 245)): its plate
    // left of the lettering, and the game's title in light gold across its middle.
    const Pixel expected = PicturePixel("menuscene/title.png", 100, 130);
    ASSERT_NE(-1, expected[0]);
    const Pixel shown = At(1024 - 810 + 150, 245);
    EXPECT_TRUE(Near(expected, shown)) << shown[0] << "," << shown[1] << "," << shown[2];
    int lettering = 0;
    for (int x = 1024 - 300; x < 1024 + 300; ++x) {
        const Pixel p = At(x, 245);
        lettering += p[0] > 200 && p[1] > 150 && p[2] < 170 ? 1 : 0; // gold, not cream
    }
    EXPECT_GT(lettering, 60) << "the title is written on the banner";
    // The sky of the far layer shows beside the title, not the clear colour.
    const Pixel sky = At(20, 300);
    EXPECT_GT(sky[0] + sky[1] + sky[2], 60);
    // The local game button is drawn where it stands.
    const CIwFVec2 button = CentreOf(*menu->GetLocalGameButton());
    const Pixel face = At(button.x, button.y - 40);
    EXPECT_GT(face[0] + face[1] + face[2], 60);
}

} // namespace MenuTest
