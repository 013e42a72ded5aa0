// The framed window: its close button in the corner, the darkening it lays
// over the current scene, its scale on the screen; and the information
// dialog built on the framework's confirmation dialog.
#include "WindowsWorld.h"

#include "BraskGestureEvent.h"
#include "QORUITextArea.h"
#include "VURNDialog.h"
#include "VURNUIInfoDialog.h"
#include "VURNWindow.h"

using Brask::Ptr;
using WindowsTest::World;

namespace {

// Adds nothing to World. SetUp builds a new game, host scene and 2048 x 1536 surface for each
// test, so a surface changed in one test does not carry over to the next; only the gesture clock
// runs on.
class Windows : public World {};

// The button's position is its centre. A gap of a quarter of its width plus half its width puts
// that centre 0.75 of the width in from the right and top edges.
TEST_F(Windows, CloseButtonSitsAQuarterOfItsWidthInFromTheCorner) {
    struct Case {
        const char* name;
        bool closeButton;
        bool sized;
        float size, x, y;
    };
    // With w the window's width and s the button's size, x is w - 0.75 s and y is 0.75 s. For 900
    // and 122 that gives 900 - 91.5 = 808.5 and 91.5; for width 0 and 100 it gives -75 and 75. The
    // last row's numbers are never read, since that case ends once the button is found to be null.
    const Case cases[] = {
        {"just made: 100 x 100 for the width 0", true, false, 100, 0 - 75, 75},
        {"sized 900 x 600: 122 x 122", true, true, 122, 808.5f, 91.5f},
        {"without the flag", false, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<VURN::Window> window(new VURN::Window(c.closeButton));
        if (c.sized)
            window->SetSize(900, 600);
        EXPECT_EQ(VURN::Window::FRAME_PICTURE, Brask::String("common/frames/fancy_window.png"));
        EXPECT_EQ(QOR::Area::Bg9Patch, window->GetBgType());
        EXPECT_FLOAT_EQ(128, window->patchCornerMax);
        Ptr<VURN::Button> button = window->GetCloseBtn();
        if (!c.closeButton) {
            EXPECT_EQ(nullptr, button.get());
            continue;
        }
        // An ASSERT, because the lines below dereference the button.
        ASSERT_NE(nullptr, button.get());
        EXPECT_EQ(window.get(), button->GetParent());
        EXPECT_FLOAT_EQ(c.size, button->GetWidth());
        EXPECT_FLOAT_EQ(c.size, button->GetHeight());
        EXPECT_FLOAT_EQ(c.x, button->GetX());
        EXPECT_FLOAT_EQ(c.y, button->GetY());
        // The constructor has already made the button when SetSize runs, so this also shows that
        // sizing moves the existing button and adds no other child.
        EXPECT_EQ(1u, window->GetChildren().size()) << "one close button, never a second";
    }

    // A scaled button keeps its edge a quarter of its width from the corner.
    Ptr<VURN::Window> window(new VURN::Window(900, 600, true));
    // Half of 122 is 61 as drawn, so the centre moves to 900 - 45.75 = 854.25 and 15.25 + 30.5 =
    // 45.75.
    window->ScaleCloseButton(0.5f);
    EXPECT_FLOAT_EQ(900 - 0.75f * 61, window->GetCloseBtn()->GetX());
    EXPECT_FLOAT_EQ(0.25f * 61 + 0.5f * 61, window->GetCloseBtn()->GetY());

    // Sizing again places the button by its own 122 x 122: the scale it
    // keeps does not move it out of the usual corner spot.
    window->SetSize(1200, 800);
    EXPECT_FLOAT_EQ(0.5f, window->GetCloseBtn()->GetScaleX());
    // GetWidth leaves the scale out: it stays 122 while the button is drawn 61 wide.
    EXPECT_FLOAT_EQ(122, window->GetCloseBtn()->GetWidth());
    EXPECT_FLOAT_EQ(1200 - 91.5f, window->GetCloseBtn()->GetX());
    EXPECT_FLOAT_EQ(91.5f, window->GetCloseBtn()->GetY());

    window->SetBgVisible(false);
    EXPECT_EQ(QOR::Area::BgNone, window->GetBgType());
    window->SetBgVisible(true);
    EXPECT_EQ(QOR::Area::Bg9Patch, window->GetBgType());
}

TEST_F(Windows, DarkeningFadesInLinearlyOverTheSceneAndLeavesAfterItsFadeOut) {
    Ptr<VURN::Window> window(new VURN::Window(900, 600, false));
    window->ShowDarkening(6, 0.8f, 0.5f);
    QOR::Area* dark = window->GetDarkening();
    ASSERT_NE(nullptr, dark);
    EXPECT_EQ(scene->GetRootArea(), dark->GetParent());
    EXPECT_EQ(6, dark->GetDrawLayer(-5));
    EXPECT_EQ(6, dark->GetAnimLayer(-5));
    EXPECT_FLOAT_EQ(scene->GetRootArea()->GetWidth(), dark->GetWidth());
    EXPECT_FLOAT_EQ(scene->GetRootArea()->GetHeight(), dark->GetHeight());
    EXPECT_EQ(CIwColour(0, 0, 0, 255), dark->GetBgColor());
    // The colour holds the final opacity as soon as ShowDarkening returns; the fade is read
    // separately, through the animated colour.
    EXPECT_EQ(204, dark->GetColor().a) << "0.8 x 255 truncated";
    // The fade lasts 0.5 s up to alpha 204, so 0.125 s is a quarter of the way: 204 / 4 = 51. At
    // 0.7 s the fade is over and the alpha must hold. No frame runs here; the animation is asked
    // for its value at each time.
    const struct {
        float at;
        int alpha;
    } fade[] = {{0, 0}, {0.125f, 51}, {0.25f, 102}, {0.5f, 204}, {0.7f, 204}};
    for (const auto& point : fade)
        EXPECT_NEAR(point.alpha, dark->GetAnimatedColorInTime(point.at, false).a, 1) << point.at << " s";

    // Opacity is held within 0 to 1 before it becomes an alpha: 1.2 counts as 1 and -0.5 as 0. 0.5
    // x 255 = 127.5 is cut to 127, not rounded up.
    const struct {
        float opacity;
        int alpha;
    } clamped[] = {{1.2f, 255}, {-0.5f, 0}, {0.5f, 127}};
    for (const auto& c : clamped) {
        window->ShowDarkening(5, c.opacity, 0.3f);
        EXPECT_EQ(dark, window->GetDarkening()) << "one darkening, reused";
        EXPECT_EQ(c.alpha, dark->GetColor().a) << c.opacity;
        EXPECT_EQ(5, dark->GetDrawLayer(-5));
        // The reused area must also not be added to the root area a second time, so its entries
        // among the children are counted.
        EXPECT_EQ(1, std::count_if(scene->GetRootArea()->GetChildren().begin(),
                                   scene->GetRootArea()->GetChildren().end(),
                                   [&](const auto& child) { return child.get() == dark; }));
    }

    // The fade takes 300 ms and a frame 16 ms: after 10 frames 160 ms have passed and the area
    // must still be attached; after 20 more, 480 ms, it must be gone.
    window->HideDarkening(0.3f);
    Frames(10);
    EXPECT_NE(nullptr, dark->GetParent()) << "still fading";
    Frames(20);
    EXPECT_EQ(nullptr, dark->GetParent()) << "gone with its fade";
}

TEST_F(Windows, ScaleIsTheInterfaceScaleWithinNinetyFivePercentOfTheScreenHeight) {
    struct Case {
        const char* name;
        int surfaceWidth, surfaceHeight;
        float windowHeight, scale;
    };
    // The first window is under 0.95 x 1536 = 1459.2, so nothing limits it. In the second, 95 % of
    // the 1000 high canvas is 950, and 950 / 1200 shrinks the window to about 0.79.
    const Case cases[] = {
        {"fits: the interface scale", 2048, 1536, 1000, 1.0f},
        {"canvas 1000 high, window 1200", 1024, 500, 1200, 950.0f / 1200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSurface(c.surfaceWidth, c.surfaceHeight);
        // With the interface scale fixed at 1, a smaller result can come only from the height
        // limit.
        ASSERT_FLOAT_EQ(1.0f, game->GetUIScaling());
        Ptr<VURN::Window> window(new VURN::Window(800, c.windowHeight, false));
        window->SetAppropriateScale();
        EXPECT_FLOAT_EQ(c.scale, window->GetScaleX());
        EXPECT_FLOAT_EQ(c.scale, window->GetScaleY());
    }
}

TEST_F(Windows, TheGameDialogIsAFramedWindowWithoutACloseButton) {
    Ptr<VURN::Dialog> dialog(new VURN::Dialog());
    dialog->SetSize(800, 600);
    EXPECT_TRUE(dialog->Is(QOR::MultiArea::CLASS_NAME));
    EXPECT_EQ(QOR::Area::Bg9Patch, dialog->GetBgType());
    EXPECT_EQ(nullptr, dialog->GetCloseBtn().get());
}

TEST_F(Windows, InformationDialogShowsTheTextOverItsOkButtonAndATapOnOkClosesIt) {
    Ptr<QOR::UIComponent> parent(new QOR::UIComponent());
    parent->SetSize(2048, 1536);
    scene->GetRootArea()->Add(parent);
    int closes = 0;
    // Counts the window close events that reach the dialog's owner, and returns false so that it
    // reports no gesture as handled.
    struct Listener : QOR::UIComponent {
        int* count = nullptr;
        bool ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) override {
            if (event && event->Is(QOR::UIWindowCloseEvent::CLASS_NAME))
                ++*count;
            return false;
        }
    };
    Ptr<Listener> owner(new Listener());
    owner->count = &closes;
    owner->SetSize(2048, 1536);
    owner->Enable();
    scene->GetRootArea()->Add(owner);

    // Without an owner no dialog is made, and the caller gets null.
    EXPECT_EQ(nullptr, VURN::UIInfoDialog::CreateAndShow(nullptr, "x", false).get());
    Ptr<VURN::UIInfoDialog> dialog = VURN::UIInfoDialog::CreateAndShow(owner.get(), "The game was saved.", true);
    ASSERT_NE(nullptr, dialog.get());
    EXPECT_TRUE(dialog->Is("UIConfirmDialog"));
    EXPECT_EQ(7, dialog->GetDrawLayer(-5)) << "layer 8 asked for: the top layer";
    QOR::UITextButton* ok = dialog->GetOkButton();
    EXPECT_STREQ("OK", ok->GetText().c_str()) << "the text of \"ok\", not the key";
    EXPECT_FLOAT_EQ(300, ok->GetWidth());
    EXPECT_FLOAT_EQ(100, ok->GetHeight());
    QOR::UITextArea* text = dialog->GetTextArea();
    EXPECT_FLOAT_EQ(100, text->GetX());
    EXPECT_FLOAT_EQ(80, text->GetY());
    // The panel is 1400 wide: 100 is left free on the left and 80 on the right, which makes 1220
    // for the text.
    EXPECT_FLOAT_EQ(1400 - 180, text->GetWidth());
    EXPECT_FLOAT_EQ(text->GetY() + text->GetHeight() + 50, ok->GetY()) << "50 below the text";
    // Unlike the close button of the framed window, this button is placed by its left edge: 550
    // leaves 550 on both sides.
    EXPECT_FLOAT_EQ((1400 - 300) / 2.0f, ok->GetX());
    // The panel ends 50 below the button's top, so the lower half of the 100 high button hangs out
    // under the panel.
    EXPECT_FLOAT_EQ(ok->GetY() + 100 - 50, dialog->GetPanel()->GetHeight());
    Frames(30);

    // On this surface virtual units are pixels, so the world position goes to Tap unconverted.
    const CIwFVec2 at = CentreOf(*ok);
    // 30 below the centre is still on the button, whose half height is 50, but already past the
    // panel's bottom edge. The tap must reach the button there too.
    Tap(at.x, at.y + 30); // on the half below the frame
    EXPECT_TRUE(dialog->submitted) << "the push of ok answered";
    EXPECT_EQ(1, closes) << "the owner heard the close";
    Frames(30);
    // The test's own Ptr keeps the dialog alive after its removal, so its parent can still be
    // read.
    EXPECT_EQ(nullptr, dialog->GetParent()) << "removed when closed";
}

// The OK answers a tap at its centre and on its half below the frame,
// with the light backdrop and without one (the friends' sessions window
// opens its notices without).
TEST_F(Windows, TheInformationDialogsOkAnswersATapWithOrWithoutABackdrop) {
    struct Case {
        const char* what;
        bool backdrop;
        float below;
    };
    for (const Case& c : {Case{"backdrop, centre", true, 0}, Case{"no backdrop, centre", false, 0},
                          Case{"no backdrop, lower half", false, 30}}) {
        SCOPED_TRACE(c.what);
        Ptr<QOR::UIComponent> owner(new QOR::UIComponent());
        owner->SetSize(2048, 1536);
        owner->Enable();
        scene->GetRootArea()->Add(owner);
        Ptr<VURN::UIInfoDialog> dialog = VURN::UIInfoDialog::CreateAndShow(owner.get(), "Nothing to watch.", c.backdrop);
        ASSERT_NE(nullptr, dialog.get());
        Frames(30);
        const CIwFVec2 at = CentreOf(*dialog->GetOkButton());
        Tap(at.x, at.y + c.below);
        EXPECT_TRUE(dialog->submitted) << "the OK answered";
        Frames(30);
        EXPECT_EQ(nullptr, dialog->GetParent()) << "closed";
        // Each owner covers the whole canvas, so it is taken away before the next case adds its
        // own.
        owner->RemoveFromParent();
    }
}

// A scene that paused its input still gets the message's OK: the dialog
// wakes the input of the screen it is shown over.
TEST_F(Windows, TheInformationDialogWakesTheInputOfTheSceneUnderIt) {
    Ptr<QOR::UIComponent> owner(new QOR::UIComponent());
    owner->SetSize(2048, 1536);
    owner->Enable();
    scene->GetRootArea()->Add(owner);
    scene->PauseInput();
    // Makes sure the pause took hold; otherwise the check after the dialog opens would pass
    // without the dialog waking anything.
    ASSERT_TRUE(scene->IsInputPaused());
    Ptr<VURN::UIInfoDialog> dialog = VURN::UIInfoDialog::CreateAndShow(owner.get(), "Synchronised.", true);
    ASSERT_NE(nullptr, dialog.get());
    // Checked before any frame runs: the input must be awake once CreateAndShow returns.
    EXPECT_FALSE(scene->IsInputPaused());
    Frames(30);
    const CIwFVec2 at = CentreOf(*dialog->GetOkButton());
    Tap(at.x, at.y);
    EXPECT_TRUE(dialog->submitted) << "the OK answered";
}

} // namespace
