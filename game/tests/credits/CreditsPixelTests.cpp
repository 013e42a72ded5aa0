// The credits page drawn for real (OpenGL through Mesa under SDL's offscreen
// driver) after it was opened from the main menu and scrolled a little: the
// backdrop, the close button, the headings and the framed portraits. The
// frame is saved beside the test program as PNG for a person to look at.
#include "CreditsWorld.h"

#include "BraskRenderer.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "VURNAvatar.h"

#include <png.h>

#include <cstdlib>
#include <string>

using Brask::Ptr;
using namespace ScenePixels;

namespace CreditsTest {

class CreditsPixels : public CreditsWorld {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        CreditsWorld::SetUp();
        UseSurface(kWidth, kHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
    }
    void TearDown() override {
        renderer = nullptr;
        CreditsWorld::TearDown();
        frame.Close();
    }
    static Pixel PicturePixel(const char* picture, int x, int y) {
        return ScenePixels::PicturePixel(VURN_ROM_DIR, picture, x, y);
    }
    static bool Near(const Pixel& a, const Pixel& b, int tolerance) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > tolerance)
                return false;
        return true;
    }

    ImageFixtures::GLOffscreen frame;
    Ptr<Brask::Renderer> renderer;
};

TEST_F(CreditsPixels, TheOpenedPageShowsTheBackdropTheCloseButtonAndFramedPortraits) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::CreditsScene* credits = OpenCredits();
    ASSERT_NE(nullptr, credits);
    // Up until the first category's entries are on screen.
    Frames(200, 40);
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/credits_page.png", kWidth, kHeight, true);

    // The wooden band of the backdrop across the top, away from the button.
    const Pixel band = At(kWidth * 0.3f, 40);
    const Pixel wood = PicturePixel("credits/credits_bg_nahore.png", 300, 20);
    ASSERT_NE(-1, wood[0]);
    EXPECT_TRUE(Near(wood, band, 30)) << band[0] << "," << band[1] << "," << band[2];
    // The parchment below it where no name stands.
    const Pixel paper = At(60, kHeight * 0.6f);
    EXPECT_GT(paper[0], 150);
    EXPECT_GT(paper[0], paper[2]);
    // The close button is drawn where it stands, not the backdrop.
    const CIwFVec2 close = CentreOf(*credits->GetCloseButton());
    const Pixel button = At(close.x, close.y);
    EXPECT_FALSE(Near(button, band, 30)) << button[0] << "," << button[1] << "," << button[2];
    // A portrait on screen shows its frame's colour, not the parchment.
    bool portraitSeen = false;
    for (const auto& entry : credits->GetEntries()) {
        VURN::Avatar& avatar = *entry->GetAvatar();
        const CIwFVec2 at = CentreOf(avatar);
        if (!avatar.IsVisible() || at.y < 300 || at.y > kHeight - 100)
            continue;
        portraitSeen = true;
        const Pixel middle = At(at.x, at.y);
        EXPECT_FALSE(Near(middle, paper, 20)) << middle[0] << "," << middle[1] << "," << middle[2];
    }
    EXPECT_TRUE(portraitSeen);
    // Each portrait's drawn part (its clipped window) stays inside its frame.
    for (const auto& entry : credits->GetEntries()) {
        VURN::Avatar& avatar = *entry->GetAvatar();
        if (!avatar.IsVisible() || !avatar.GetPicture() || !avatar.GetFrame())
            continue;
        QOR::Area& shown = *avatar.GetPicture();
        const TextLegibility::Box picture =
            shown.clipEnabled ? TextLegibility::WorldBox(shown, shown.clipRect.x, shown.clipRect.y,
                                                         shown.clipRect.x + shown.clipRect.width,
                                                         shown.clipRect.y + shown.clipRect.height)
                              : TextLegibility::WorldBox(shown);
        const TextLegibility::Box frame = TextLegibility::WorldBox(*avatar.GetFrame());
        EXPECT_TRUE(TextLegibility::Inside(picture, frame))
            << "portrait " << picture.x0 << "," << picture.y0 << " - " << picture.x1 << "," << picture.y1
            << " frame " << frame.x0 << "," << frame.y0 << " - " << frame.x1 << "," << frame.y1;
    }
    // Every heading and name on screen lies inside its label and reads.
    for (const std::string& fault : TextLegibility::Faults(*credits->GetRootArea(), {0, 0, 2048, 1536}))
        ADD_FAILURE() << fault;
}

} // namespace CreditsTest
