// A label and captioned buttons in their states drawn for real: the OpenGL
// back end through Mesa's software renderer under SDL's offscreen driver,
// read back and saved beside the test program for a person to look at.
#include "WidgetFixture.h"

#include "GLFrameFixture.h"
#include "QORButton.h"
#include "QORUIInputBox.h"

using Brask::Ptr;
using QOR::Area;
using QOR::BMLabel;
using QOR::Button;
using QOR::Component;

namespace {

using ComponentTest::Pixel;

// Draws widgets into a real frame and judges them by its pixels. The helpers scan a rectangle for
// text, whose exact pixels depend on the font, while flat faces are checked at single points.
class WidgetPixels : public ComponentTest::GLFrameFixture<WidgetTest::Fixture> {
protected:
    // Pixels of the rectangle brighter than `level` in every channel.
    static int Bright(int x0, int y0, int x1, int y1, int level) {
        // The right and bottom edges are not included. A pixel counts only if its weakest channel
        // passes the level, so a strong but coloured pixel does not pass for white.
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Pixel p = At(x, y);
                count += p[0] > level && p[1] > level && p[2] > level;
            }
        return count;
    }
    // The pixel of the rectangle with the largest channel sum.
    static Pixel Brightest(int x0, int y0, int x1, int y1) {
        // Starts from black, so an entirely black rectangle gives black. Of several equal pixels
        // the first one found is kept.
        Pixel best{0, 0, 0};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Pixel p = At(x, y);
                if (p[0] + p[1] + p[2] > best[0] + best[1] + best[2])
                    best = p;
            }
        return best;
    }
    // Builds a button of 160 by 50 with graphics for three states, puts it into the given state
    // and adds it to the root, which keeps it when a caller ignores the result.
    Ptr<Button> CaptionButton(Ptr<Component> root, Brask::Texture* face, float x, float y, const char* text,
                              Button::EButtonState state) {
        Ptr<Button> button(new Button(1));
        button->SetSize(160, 50);
        button->SetupGraphicsState(Button::Normal, face, CIwColour(255, 255, 255, 255));
        // No texture is given for this state, so the Normal face is drawn in the first colour. The
        // second colour is that of the caption.
        button->SetupGraphicsState(Button::Pressed, nullptr, CIwColour(150, 150, 150, 255),
                                   CIwColour(255, 230, 120, 255));
        button->SetupGraphicsState(Button::Disabled, nullptr, CIwColour(80, 80, 80, 255),
                                   CIwColour(140, 140, 140, 255));
        button->SetCaptionFont(sans);
        button->SetCaptionText(text);
        button->SetState(state);
        root->Add(Ptr<Component>(button.get()), x, y);
        return button;
    }
};

} // namespace

TEST_F(WidgetPixels, LabelAndCaptionedButtonsInTheirStates) {
    // The checks below expect pixels drawn by this back end, so the test stops here on any other.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<Area> root(new Area(Area::BgNone));
    root->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);

    Ptr<Area> strip(Area::CreateColor(40, 90, 60, 255));
    strip->SetSize(360, 50);
    root->Add(Ptr<Component>(strip.get()), 20, 20);
    Ptr<BMLabel> label(new BMLabel(sans, 10, 0, 340, 50, "Trade routes: 3", false));
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetColor(255, 255, 255, 255);
    strip->Add(Ptr<Component>(label.get()));

    // One flat colour, so a sample anywhere on a face away from the caption gives the same value.
    Ptr<Brask::Texture> face = SolidTexture(8, 8, CIwColour(30, 60, 160, 255));
    CaptionButton(root, face.get(), 20, 100, "Build", Button::Normal);
    CaptionButton(root, face.get(), 220, 100, "Build", Button::Pressed);
    Ptr<Button> disabled = CaptionButton(root, face.get(), 20, 180, "Trade", Button::Disabled);
    CaptionButton(root, face.get(), 220, 180, "Wonder", Button::Activated);

    // A focused input box with a selection over "rth".
    Ptr<QOR::UIInputBox> box(new QOR::UIInputBox("city", 120, 120, 110, 255, QOR::UITextArea::FIT_NONE, "#sans"));
    box->SetSize(360, 44);
    box->SetPadding(0, 8, 0, 8);
    root->Add(Ptr<Component>(box.get()), 20, 246);
    box->GetTextLabel()->SetColor(20, 20, 20, 255);
    box->SetText("Carthage");
    // The focus comes before the selection, and the pixel checks at the end depend on both.
    ASSERT_TRUE(box->SetFocus(true));
    // The end is not included: in "Carthage" the indices 2, 3 and 4 are r, t and h.
    box->SetCursorPositionInternal(2, 5, 0, 0, false);

    Frame(root);
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(root, 0);
    SaveFrame("widgets_label_button.png");

    // Each point lies 5 pixels in from its button's top left corner, on the face and clear of the
    // centred caption. The button at 20, 100 is read at 25, 105.
    const Pixel normal = At(25, 105), pressed = At(225, 105), off = At(25, 185);
    // The face's blue of 160 is scaled by the tint: 160 * 255 / 256 gives 159 here, and 160 * 150
    // / 256 gives 93 for the pressed one.
    EXPECT_NEAR(normal[2], 160 * 255 / 256, 3) << "normal face";
    EXPECT_NEAR(pressed[2], 160 * 150 / 256, 3) << "pressed: the normal texture in the pressed tint";
    EXPECT_LT(off[2], pressed[2]) << "disabled is darker still";
    // The strip behind the label has no channel above 90, so what passes 200 is text. The count is
    // a low floor, not an exact figure.
    EXPECT_GT(Bright(30, 25, 300, 65, 200), 40) << "the label's white text";
    EXPECT_GT(Bright(60, 105, 140, 145, 200), 20) << "the normal button's white caption";
    // The caption's grey is 140, well under the level of 200, so not one pixel may pass.
    EXPECT_EQ(Bright(60, 185, 140, 225, 200), 0) << "the disabled caption is grey";
    // Glyph edges are blended with the face. The brightest pixel is the one nearest to the pure
    // caption colour, so it can be compared with the colour that was set.
    const Pixel pressedCaption = Brightest(260, 105, 340, 145), offCaption = Brightest(60, 185, 140, 225);
    EXPECT_NEAR(pressedCaption[0], 255, 6);
    EXPECT_NEAR(pressedCaption[1], 230, 6);
    EXPECT_NEAR(pressedCaption[2], 120, 6);
    EXPECT_NEAR(offCaption[0], 140, 6);
    float x = 0, y = 0, h = 0;
    // Position 3 lies inside the selection from 2 to 5. The result is relative to the text, so the
    // box's place and its padding of 8 are added to reach the screen.
    box->GetCursorDisplayPosition(3, x, y, h);
    const Pixel selected = At(int(20 + 8 + x), int(246 + y + h / 2));
    EXPECT_GT(selected[2], selected[0] + 40) << "the selection is blue over the focused box";
    // Close to the right end of the box, which spans x 20 to 380, and so beyond the short text and
    // its selection.
    const Pixel field = At(370, 250);
    EXPECT_EQ(field[0], 238) << "the focused box is drawn at twice its colour";
}
