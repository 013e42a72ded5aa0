// A fanned hand of two-sided cards and a progress bar with its edge glow,
// drawn for real on OpenGL (Mesa under SDL's offscreen driver), read back
// and saved beside the test program for a person to look at.
#include "WidgetFixture.h"

#include "BraskResTexture.h"
#include "GLFrameFixture.h"
#include "QORCard.h"
#include "QORPlayerHand.h"
#include "QORProgressBar.h"

using Brask::Ptr;
using QOR::Area;
using QOR::Card;
using QOR::Component;

namespace {

using ComponentTest::Pixel;

// Renders one scene and judges it by its pixels, since the look of a fan cannot be checked from
// component values. The hand and the bar are built under one root, two frames are run, then the
// tree is drawn and saved, and Near and At sample the result. Near counts matching pixels in a
// rectangle, which leaves room for tilt and overlap; At reads single points where the colour is
// known exactly. Solid textures in clearly different colours make each part recognisable.
class PanelPixels : public ComponentTest::GLFrameFixture<WidgetTest::Fixture> {
protected:
    // Pixels of the rectangle close to a colour.
    static int Near(int x0, int y0, int x1, int y1, Pixel colour, int tolerance) {
        // The right and bottom edges are not counted, and alpha is ignored; a pixel counts when
        // red, green and blue are each within the tolerance.
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Pixel p = At(x, y);
                count += std::abs(p[0] - colour[0]) <= tolerance && std::abs(p[1] - colour[1]) <= tolerance &&
                         std::abs(p[2] - colour[2]) <= tolerance;
            }
        return count;
    }
};

TEST_F(PanelPixels, AFannedHandOfTwoSidedCardsAndAProgressBarWithItsGlow) {
    // The test stops here on another renderer, since the pixels below are expected of OpenGL.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<Area> root(new Area(20, 30, 40, 255));
    root->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);

    Ptr<Brask::Texture> front = SolidTexture(8, 8, CIwColour(200, 40, 40, 255));
    Ptr<Brask::Texture> back = SolidTexture(8, 8, CIwColour(40, 60, 200, 255));
    Ptr<Brask::Texture> emblem = SolidTexture(4, 4, CIwColour(250, 220, 40, 255));
    Ptr<QOR::PlayerHand> hand(new QOR::PlayerHand(QOR::PlayerHand::FAN_TILTED, QOR::PlayerHand::ALIGN_CENTER));
    hand->SetSize(360, 170);
    hand->SetKeepCardFacing(true);
    root->Add(Ptr<Component>(hand.get()), 20, 10);
    for (int i = 0; i < 5; ++i) {
        Ptr<QOR::CompositeCard> card(new QOR::CompositeCard());
        card->SetSize(60, 90);
        card->SetFrontTexture(front.get());
        card->SetBackTexture(back.get());
        Ptr<Area> mark(new Area(emblem.get(), Area::BgImage));
        mark->SetSize(24, 24);
        card->AddToFront(mark.get(), 18, 12);
        // The facing is set before the card joins the hand, which was told to keep it. The last of
        // the five cards therefore shows its back and hides its emblem.
        card->SetFacing(i == 4 ? Card::FACE_DOWN : Card::FACE_UP);
        hand->AddCard(Ptr<Card>(card.get()), 0);
    }

    Ptr<Brask::Texture> glowTexture = SolidTexture(8, 8, CIwColour(255, 250, 200, 255));
    glowTexture->ref.resolvePtr()->flags |= Brask::TextureData::PREMULTIPLIED; // opaque: the same either way
    Ptr<Brask::ResTexture> glowImage(Brask::ResTexture::CreateFromTexture(glowTexture.get(), "panel_glow"));
    // The bar is given its glow by name, so the image has to be among the resources before
    // AddEdgeGlowEffect asks for it.
    resources->Add(glowImage.get());
    Ptr<QOR::ProgressBar> bar(QOR::ProgressBar::CreateMonocolored(320, 30, 60, 60, 60, 40, 200, 60, 20, 90, 30));
    bar->AddEdgeGlowEffect("panel_glow", 16, 44, true, 0.9f, 1.0f);
    bar->SetProgress(60);
    bar->SetNewProgress(75);
    root->Add(Ptr<Component>(bar.get()), 40, 230);

    Frame(root);
    Frame(root);
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(root, 0);
    SaveFrame("panels_hand_progress.png");

    // The limits are far below the full areas because cards overlap: one card covers 60 * 90 =
    // 5400 pixels, and four emblems 4 * 24 * 24 = 2304, of which 1200 must show.
    EXPECT_GT(Near(20, 10, 380, 180, {200, 40, 40}, 12), 3000) << "four fronts";
    EXPECT_GT(Near(20, 10, 380, 180, {250, 220, 40}, 12), 1200) << "their emblems on the front sides";
    EXPECT_GT(Near(20, 10, 380, 180, {40, 60, 200}, 12), 1500) << "one back";
    EXPECT_EQ(0, Near(20, 200, 380, 225, {200, 40, 40}, 12)) << "the fan stays clear of the bar";

    // The bar starts at x 40 and is 320 wide, so the fill ends at 192 and the new progress at 240
    // within it. Offsets 60, 210 and 300 fall into the three zones, and y 245 is the middle of its
    // 30 rows.
    const Pixel filled = At(40 + 60, 245), newer = At(40 + 210, 245), empty = At(40 + 300, 245);
    EXPECT_NEAR(200, filled[1], 6) << "the fill up to 60 %";
    EXPECT_NEAR(90, newer[1], 6) << "the new progress up to 75 %";
    EXPECT_NEAR(60, empty[0], 6) << "the background beyond";
    // Offset 240 is the edge at 75 %. None of the bar's own colours has a red above 60 or a blue
    // above 60, so values this bright can come from the glow alone.
    const Pixel glow = At(40 + 240, 245);
    EXPECT_GT(glow[0], 200) << "the glow on the new fill's edge";
    EXPECT_GT(glow[2], 150);
}

} // namespace
