// The game buttons: the cost button's two columns, the pushed-auto look
// left by every way out of it, the round button's width rule.
#include "KitWorld.h"

#include "BraskUtils.h"

#include "VURNButton.h"
#include "VURNButtonRound.h"
#include "VURNButtonWithCost.h"

using Brask::Ptr;

namespace {

// Builds single buttons, drives them through their public calls and reads back geometry, state,
// colour and texture, so no rendered picture is compared. Tests that follow a button's place add
// it to the fixture's root area or position it directly. The last test also changes a screen
// setting shared beyond the button, and puts it back when its cases are done.
class Buttons : public KitTest::World {};

struct Rect {
    float x, y, width, height;
};

Rect RectOf(const QOR::Component& c) { return {c.GetX(), c.GetY(), c.GetWidth(), c.GetHeight()}; }

// The four checks do not stop at the first failure, so one run shows every side that is off; the
// text names the rectangle meant.
void ExpectRect(const Rect& want, const QOR::Component& c, const char* what) {
    const Rect got = RectOf(c);
    EXPECT_FLOAT_EQ(want.x, got.x) << what;
    EXPECT_FLOAT_EQ(want.y, got.y) << what;
    EXPECT_FLOAT_EQ(want.width, got.width) << what;
    EXPECT_FLOAT_EQ(want.height, got.height) << what;
}

TEST_F(Buttons, CostButtonLaysOutItsColumnsInsideTheMargin) {
    Ptr<VURN::ButtonWithCost> button(new VURN::ButtonWithCost());
    kit->GetRootArea()->Add(button);
    button->SetSize(500, 120);
    button->SetCost("12");
    button->SetText("Build a farm");

    // Visibility follows the column width, not the text: the cost "12" is set, yet a width of 0
    // hides its label. The text then gets 500 less a margin of 20 on each side, 460, and 120 less
    // 5 above and below, 110.
    button->SetCostWidth(0);
    EXPECT_FALSE(button->GetCostLabel()->IsVisible());
    ExpectRect({20, 5, 460, 110}, *button->GetTextLabel(), "text over the whole inner width");

    // The cost column spans 20 to 80, a gap of 20 follows, and the text runs from 100 to the right
    // margin at 480, which leaves it 380.
    button->SetCostWidth(60);
    EXPECT_TRUE(button->GetCostLabel()->IsVisible());
    ExpectRect({20, 5, 60, 110}, *button->GetCostLabel(), "cost column");
    ExpectRect({100, 5, 380, 110}, *button->GetTextLabel(), "text after the gap");
}

// The cost button's own SetText fills the text label; the plain button's,
// reached through the Button interface, fills the button's centred label.
TEST_F(Buttons, CostButtonTextGoesToTheTextLabelAndTheButtonsTextToItsOwnLabel) {
    Ptr<VURN::ButtonWithCost> button(new VURN::ButtonWithCost());
    button->SetText("Build a farm");
    EXPECT_STREQ("Build a farm", button->GetTextLabel()->GetText());
    EXPECT_STREQ("", button->GetLabel()->GetText());

    // The type of the reference picks the SetText here, not the type of the object. An overriding
    // virtual SetText would send this text to the text label and fail the checks below.
    VURN::Button& plain = *button;
    plain.SetText("through the button");
    EXPECT_STREQ("through the button", button->GetLabel()->GetText());
    EXPECT_STREQ("Build a farm", button->GetTextLabel()->GetText());
    EXPECT_STREQ("", button->GetCostLabel()->GetText());
}

TEST_F(Buttons, CostRequiredWidthFollowsTheCostText) {
    Ptr<VURN::ButtonWithCost> button(new VURN::ButtonWithCost());
    button->SetSize(500, 120);
    EXPECT_EQ(0, button->GetCostRequiredWidth()) << "no cost";
    button->SetCost("7");
    // Just the difference between the two widths is measured exactly, so a fixed padding cancels
    // out: two more characters at 21.6 each make 43.2.
    const float one = button->GetCostRequiredWidth();
    button->SetCost("777");
    const float three = button->GetCostRequiredWidth();
    EXPECT_GT(one, 0);
    // A fixed-metric face: each more character adds one advance, 0.6 of
    // the size step 36.
    EXPECT_NEAR(2 * 0.6f * 36, three - one, 0.5f);
}

TEST_F(Buttons, CostButtonIsTranslucentOnlyWhileDisabled) {
    Ptr<VURN::ButtonWithCost> button(new VURN::ButtonWithCost());
    EXPECT_EQ(255, button->GetColor().a);
    button->SetDisabled();
    EXPECT_EQ(191, button->GetColor().a);
    // Pushed is entered straight from disabled here, without passing through normal, so the
    // lowered alpha is carried along until SetNormal brings back 255.
    button->SetPushed();
    EXPECT_EQ(191, button->GetColor().a) << "other states keep the alpha";
    button->SetNormal();
    EXPECT_EQ(255, button->GetColor().a);
}

// However the pushed-auto look is left, the button stands at its own y
// again, white, showing the entered state's picture; asking twice shifts
// once.
TEST_F(Buttons, EveryWayOutOfThePushedAutoLookUndoesItsShiftOnce) {
    struct Case {
        const char* name;
        std::function<void(VURN::Button&)> leave;
        VURN::Button::State state;
        const char* image;
    };
    // The timer row runs 500 against the 400 asked for, so the look ends by itself. The row that
    // returns to a state after 100 is checked before any time has passed, so it must still be
    // disabled.
    const Case cases[] = {
        {"SetDisabled", [](VURN::Button& b) { b.SetDisabled(); }, VURN::Button::Disabled,
         "common/frames/normal_but_dis.png"},
        {"SetPushed", [](VURN::Button& b) { b.SetPushed(); }, VURN::Button::Pushed,
         "common/frames/normal_but_pressed.png"},
        {"SetNormal", [](VURN::Button& b) { b.SetNormal(); }, VURN::Button::Normal, "common/frames/normal_but.png"},
        {"SetState(Normal)", [](VURN::Button& b) { b.SetState(VURN::Button::Normal); }, VURN::Button::Normal,
         "common/frames/normal_but.png"},
        {"SetDisabledWithReturnToState", [](VURN::Button& b) { b.SetDisabledWithReturnToState(VURN::Button::Normal, 100); },
         VURN::Button::Disabled, "common/frames/normal_but_dis.png"},
        {"the timer", [](VURN::Button& b) { b.Update(500); }, VURN::Button::Normal, "common/frames/normal_but.png"},
    };
    for (const Case& c : cases) {
        Ptr<VURN::Button> button(new VURN::Button("common/frames/normal_but.png", "common/frames/normal_but_pressed.png",
                                                  "common/frames/normal_but_dis.png"));
        kit->GetRootArea()->Add(button, 100, 300);
        button->SetPushedAutoWithReturnToNormal(400);
        // The second request arrives while the button is already shifted from 300 to 302; a shift
        // added again would put it at 304.
        button->SetPushedAutoWithReturnToNormal(400);
        EXPECT_FLOAT_EQ(302, button->GetY()) << c.name << ": shifted once";
        EXPECT_EQ(217, button->GetColor().r) << c.name;
        c.leave(*button);
        EXPECT_FLOAT_EQ(300, button->GetY()) << c.name;
        EXPECT_EQ(255, button->GetColor().r) << c.name;
        EXPECT_EQ(c.state, button->GetState()) << c.name;
        // An area made from the expected picture supplies the texture to compare with, which
        // relies on the same picture name giving both the same texture.
        Ptr<QOR::Area> shown(new QOR::Area(c.image, QOR::Area::BgImage));
        EXPECT_EQ(shown->GetTexture(), button->GetTexture()) << c.name;
        // The shift is already undone at this point, so a second undo would show as 298.
        button->SetNormal();
        EXPECT_FLOAT_EQ(300, button->GetY()) << c.name << ": never undone twice";
        button->RemoveFromParent();
    }
}

// A round button is at least two heights wide; the bare three-patch that
// CreateBut makes takes the size asked for.
TEST_F(Buttons, RoundButtonsAreAtLeastTwoHeightsWide) {
    struct Case {
        float width, height, expected;
    };
    // A width below two heights becomes two heights plus 10: 200 by 123 gives 256, and 0 by 60
    // gives 130. Exactly two heights, 246 by 123, is not below the limit and stays as it is.
    for (const Case& c : {Case{200, 123, 256}, Case{246, 123, 246}, Case{500, 100, 500}, Case{0, 60, 130}}) {
        VURN::ButtonRound button(Brask::String("OK"), c.width, c.height, VURN::ButtonRound::Standard);
        EXPECT_FLOAT_EQ(c.expected, button.GetWidth()) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(c.expected, button.GetFrame()->GetWidth());
        Ptr<QOR::Area> made = VURN::ButtonRound::CreateBut("OK", c.width, c.height);
        EXPECT_EQ(QOR::Area::Bg3Patch, made->GetBgType());
        EXPECT_FLOAT_EQ(c.width, made->GetWidth()) << "CreateBut " << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(c.height, made->GetHeight());
    }
}

TEST_F(Buttons, MenuVisualPlacesTheLabelByDisplayAndKind) {
    struct Case {
        int cutouts;
        bool menu;
        float width, labelX, labelWidth;
    };
    // With a cutout the button shrinks to three quarters, 600 to 450, and its label from three
    // quarters of the button to five eighths, 281.25. A menu label starts a quarter of the width
    // in, at 150 or 112.5; the other kind starts at 0, or an eighth in, 56.25, with a cutout.
    const Case cases[] = {
        {0, true, 600, 150, 450},
        {0, false, 600, 0, 450},
        {1, true, 450, 112.5f, 281.25f},
        {1, false, 450, 56.25f, 281.25f},
    };
    for (const Case& c : cases) {
        Brask::Utils::SetScreenCutoutsOverride_internal(c.cutouts);
        Ptr<VURN::Button> button(new VURN::Button("common/frames/normal_but.png"));
        button->SetSize(600, 180);
        button->SetPosition(400, 0);
        // Called after the size and position, because it works from both: with a cutout the 600
        // becomes 450, and a menu button's x goes from 400 to 300.
        button->SetMenuVisual(c.menu);
        EXPECT_FLOAT_EQ(c.width, button->GetWidth()) << c.cutouts << c.menu;
        EXPECT_FLOAT_EQ(c.labelX, button->GetLabel()->GetX()) << c.cutouts << c.menu;
        EXPECT_FLOAT_EQ(40, button->GetLabel()->GetY());
        EXPECT_FLOAT_EQ(c.labelWidth, button->GetLabel()->GetWidth()) << c.cutouts << c.menu;
        EXPECT_FLOAT_EQ(c.cutouts && c.menu ? 300 : 400, button->GetX()) << "a menu button moves left by 100";
        EXPECT_EQ(CIwColour(236, 221, 192, 255).r, button->GetLabel()->GetTextColor().r);
        // The alpha of 200 differs from the opaque colour before it, so the comparison also shows
        // that alpha is carried through.
        button->SetTextColor(CIwColour(51, 29, 11, 200));
        EXPECT_EQ(CIwColour(51, 29, 11, 200), button->GetLabel()->GetTextColor()) << "a colour as one value";
    }
    // Otherwise the last case's value of 1 would stay in force for tests run later in the same
    // process. The checks above do not end the test when they fail, so this line is still reached.
    Brask::Utils::SetScreenCutoutsOverride_internal(-1);
}

} // namespace
