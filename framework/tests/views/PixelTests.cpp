// A confirmation dialog drawn for real: the OpenGL back end through Mesa's
// software renderer under SDL's offscreen driver, read back and saved
// beside the test program for a person to look at.
#include "ViewsFixture.h"

#include "BraskGestureEvent.h"
#include "GLFrameFixture.h"
#include "QORUIDialog.h"

using Brask::Ptr;
using ComponentTest::Pixel;
using QOR::Component;

namespace {

class DialogPixels : public ComponentTest::GLFrameFixture<ViewsTest::Fixture> {
protected:
    void SetUp() override {
        ComponentTest::GLFrameFixture<ViewsTest::Fixture>::SetUp();
        Manager().SetDefaultFont("#sans");
    }
    void Shoot(Ptr<Component> root, const char* file) {
        Frame(root);
        BeginFrame(CIwColour(0, 0, 0, 255));
        DrawTree(root, 0);
        SaveFrame(file);
    }
    // Within 2: tints multiply bytes shifted down by 8 bits (255 x 255 is
    // 254), so an opaque face lets 1/255 of what lies below through.
    static void ExpectGrey(const Pixel& p, int level, const char* what) {
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(p[channel], level, 2) << what << ", channel " << channel;
    }
};

TEST_F(DialogPixels, AGreyConfirmationOverADimmedScreen) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<QOR::Area> root(QOR::Area::CreateColor(255, 255, 255, 255));
    root->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);

    Ptr<QOR::UIConfirmDialogText> dialog(new QOR::UIConfirmDialogText("Found a new city here?"));
    root->Add(Ptr<Component>(dialog.get()));
    dialog->SetBackdrop(0, 0, 0, 150, true);
    dialog->SetSize(360, 240); // the panel spans (20, 30) to (380, 270)
    dialog->InitUI();
    // Smaller answers than the text dialog's own, to fit this screen.
    dialog->GetNoButton()->SetPosition(20, 140);
    dialog->GetNoButton()->SetSize(150, 80);
    dialog->GetYesButton()->SetPosition(190, 140);
    dialog->GetYesButton()->SetSize(150, 80);
    dialog->OpenWindow(false);

    Shoot(Ptr<Component>(root.get()), "views_confirm_dialog.png");
    ExpectGrey(At(5, 5), 105, "white under the backdrop");
    ExpectGrey(At(30, 40), 150, "the panel");
    ExpectGrey(At(215, 175), 180, "Yes");
    ExpectGrey(At(45, 175), 180, "No");

    Brask::DragStartGestureEvent press;
    press.x = 280;
    press.y = 210;
    ASSERT_TRUE(dialog->GetYesButton()->ProcessGesture(&press));
    Shoot(Ptr<Component>(root.get()), "views_confirm_dialog_pressed.png");
    ExpectGrey(At(215, 175), 255, "Yes while pressed");
    ExpectGrey(At(45, 175), 180, "No stays");
}

} // namespace
