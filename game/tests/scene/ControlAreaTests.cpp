// The control bar's buttons and the game's buttons they are made of: which
// big button shows, the spectate controls, timed returns of a button's look.
#include "SceneWorld.h"

using SceneTest::SceneWorld;
using SceneTest::Surface;

namespace {

std::vector<std::string> ChildNames(const QOR::Component& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.GetChildren())
        names.push_back(child->GetName().c_str());
    return names;
}

TEST(ControlArea, TallAndWideLayoutsPlaceTheButtonsOnTheirPlates) {
    struct Case {
        const char* name;
        Surface surface;
        float width, height, plateX, plateY;
    };
    // The tall plate's origin is what 306 by 269 leaves free in the bar: 384 - 306 = 78 across and
    // 290 - 269 = 21 down. The wide plate starts at the bar's own origin.
    const Case cases[] = {
        {"tall", {2048, 1536}, 384, 290, 384 - 306, 290 - 269},
        {"wide", {2436, 1125}, 630, 147, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneWorld world(c.surface);
        VURN::InGameControlArea& area = *world.scene->GetControlArea();
        EXPECT_FLOAT_EQ(c.width, area.GetWidth());
        EXPECT_FLOAT_EQ(c.height, area.GetHeight());
        // The names are compared in child order, so adding, renaming or reordering a child of the
        // bar means changing this list. The spectate buttons are absent because the bar makes them
        // on the first ShowSpectateControls.
        const std::vector<std::string> expected = {"undoredo_slot", "undo_slot", "undo",    "redo_slot",
                                                   "redo",          "endturn_slot", "continue", "end_turn",
                                                   "confirm",       "pass_politic", "cancel"};
        EXPECT_EQ(expected, ChildNames(area));
        // Undo and redo are placed from the plate: in the tall layout redo stands at 78 + 125 + 13
        // = 216 across, undo at 78 - 32 + 94 = 140 across and 21 + 6 + 66 = 93 down.
        EXPECT_FLOAT_EQ(c.plateX + 125 + 13, area.GetRedoButton()->GetX());
        EXPECT_FLOAT_EQ(c.plateX - 32 + 94, area.GetUndoButton()->GetX());
        EXPECT_FLOAT_EQ(c.plateY + 6 + 66, area.GetUndoButton()->GetY());
        // This button is measured from the bar's right edge instead: 384 - 183.5 = 200.5 when
        // tall, 630 - 183.5 = 446.5 when wide.
        EXPECT_FLOAT_EQ(c.width - 183.5f, area.GetEndTurnButton()->GetX());
        EXPECT_FALSE(area.GetUndoButton()->IsVisible());
        EXPECT_FALSE(area.GetContinueButton()->IsVisible());
        // The bar stands in the bottom right corner, scaled like the interface.
        EXPECT_FLOAT_EQ(world.scene->GetUIScaling(), area.GetScaleX());
        EXPECT_FLOAT_EQ(2048.0f, area.GetRight());
        EXPECT_FLOAT_EQ((float)world.scene->GetScreenHeight(), area.GetBottom());
    }
}

TEST(ControlArea, AtMostOneBigButtonShowsAndADisabledOneIsDark) {
    SceneWorld world;
    VURN::InGameControlArea& area = *world.scene->GetControlArea();
    using Show = void (VURN::InGameControlArea::*)(bool);
    const std::pair<Show, VURN::ButtonRound*> cases[] = {
        {&VURN::InGameControlArea::ShowEndTurn, area.GetEndTurnButton().get()},
        {&VURN::InGameControlArea::ShowPassPolitic, area.GetPassPoliticButton().get()},
        {&VURN::InGameControlArea::ShowConfirm, area.GetConfirmButton().get()},
    };
    const VURN::ButtonRound* all[] = {area.GetEndTurnButton().get(), area.GetPassPoliticButton().get(),
                                      area.GetConfirmButton().get(), area.GetCancelButton().get(),
                                      area.GetContinueButton().get()};
    for (const auto& [show, button] : cases) {
        // No HideBigButtons stands between the rounds, so each Show call has to hide the button of
        // the round before. Disabling keeps the button visible and changes its colour: red falls
        // from 255 to 128 and alpha to 240.
        for (bool enabled : {true, false}) {
            (area.*show)(enabled);
            for (const VURN::ButtonRound* other : all)
                EXPECT_EQ(other == button, other->IsVisible());
            const CIwColour colour = button->GetColor();
            EXPECT_EQ(enabled ? 255 : 128, colour.r);
            EXPECT_EQ(enabled ? 255 : 240, colour.a);
        }
    }
    area.HideBigButtons();
    for (const VURN::ButtonRound* button : all)
        EXPECT_FALSE(button->IsVisible());
}

TEST(ControlArea, SpectateControlsAreMadeOnceThenOnlyShownAndHidden) {
    SceneWorld world;
    VURN::InGameControlArea& area = *world.scene->GetControlArea();
    area.SetProgress(3, 10); // nothing to set yet
    EXPECT_EQ(nullptr, area.GetProgressBar());

    // A big button is put up first, so that finding it hidden afterwards is the work of
    // ShowSpectateControls.
    area.ShowConfirm(true);
    area.ShowSpectateControls();
    EXPECT_FALSE(area.GetConfirmButton()->IsVisible());
    ASSERT_TRUE(area.GetSpPauseButton());
    // Pausing and resuming share one button, which is found as "spectate_resume" even when it was
    // made for pausing.
    EXPECT_EQ(area.GetSpPauseButton(), area.GetArea("spectate_resume"));
    EXPECT_FLOAT_EQ(area.GetUndoButton()->GetX(), area.GetSpPauseButton()->GetX());
    EXPECT_FLOAT_EQ(area.GetRedoButton()->GetY(), area.GetSpForwardButton()->GetY());
    QOR::ProgressBar* bar = area.GetProgressBar();
    ASSERT_NE(nullptr, bar);
    // A new bar has a maximum of 350, so the 3 of 10 given earlier was dropped and not kept for
    // later.
    EXPECT_EQ(350, bar->maximum);
    area.SetProgress(7, 20);
    EXPECT_EQ(20, bar->maximum);
    EXPECT_EQ(7, bar->GetProgress());

    area.SetSpectatePaused();
    EXPECT_STREQ("GameScene/spectate_resume.png", area.GetSpPauseButton()->GetNormalImage().c_str());
    area.SetSpectateResumed();
    EXPECT_STREQ("GameScene/spectate_pause.png", area.GetSpPauseButton()->GetNormalImage().c_str());

    area.HideSpectateControls();
    // Taken while the controls are hidden, this pointer shows that hiding keeps the button and
    // that the second show uses the same one.
    const Brask::Ptr<VURN::Button> pause = area.GetSpPauseButton();
    area.ShowSpectateControls();
    EXPECT_EQ(pause, area.GetSpPauseButton());
    EXPECT_TRUE(pause->IsVisible());
    EXPECT_FALSE(bar->IsVisible()) << "showing again brings back the buttons only";
}

TEST(GameButton, ReturnsToItsStateAfterTheDelay) {
    SceneWorld world;
    VURN::Button button("a.png", "b.png", "c.png");
    button.SetPushedWithReturnToState(VURN::Button::Normal, 400);
    EXPECT_EQ(VURN::Button::Pushed, button.GetState());
    // The button is in no scene, so these direct calls are what moves its countdown: 399 of 400
    // leaves it pushed.
    button.Update(399);
    EXPECT_EQ(VURN::Button::Pushed, button.GetState());
    button.Update(500); // a long frame ends the countdown in that frame
    EXPECT_EQ(VURN::Button::Normal, button.GetState());
    EXPECT_FALSE(button.IsTimerActive());

    // A pending return to "pushed" survives another push.
    button.SetNormalWithReturnToState(VURN::Button::Pushed, 100);
    button.SetToStataAndReturnToState(VURN::Button::Normal, VURN::Button::Pushed, 100);
    // This asks for a return to Normal, yet the pending return to Pushed is the one kept.
    button.SetPushedWithReturnToState(VURN::Button::Normal, 100);
    EXPECT_EQ(VURN::Button::Pushed, button.GetReturnState());

    // Entering a state directly cancels the return.
    button.SetDisabledWithReturnToState(VURN::Button::Normal, 100);
    button.SetNormal();
    button.Update(200);
    EXPECT_EQ(VURN::Button::Normal, button.GetState());

    // The pushed-auto look shifts and greys, and is undone on return.
    button.SetPosition(10, 20);
    button.SetPushedAutoWithReturnToNormal(50);
    EXPECT_FLOAT_EQ(22.0f, button.GetY());
    EXPECT_EQ(217, button.GetColor().r);
    // A delay used up exactly counts as over, so 50 of 50 restores the state, the Y of 20 and the
    // full red.
    button.Update(50);
    EXPECT_FLOAT_EQ(20.0f, button.GetY());
    EXPECT_EQ(255, button.GetColor().r);
    EXPECT_EQ(VURN::Button::Normal, button.GetState());
}

TEST(GameButton, RoundButtonsAreAtLeastTwiceAsWideAsHigh) {
    SceneWorld world;
    // The height is 123, so the least width allowed is 2 x 123 = 246. Widths of 246 and 300 are
    // kept as asked, while 200 is too narrow and becomes 256, a little more than the minimum.
    const std::pair<float, float> cases[] = {{200, 256}, {246, 246}, {300, 300}};
    for (const auto& [asked, width] : cases) {
        VURN::ButtonRound button("OK", asked, VURN::ButtonRound::Standard);
        EXPECT_FLOAT_EQ(width, button.GetWidth()) << asked;
        EXPECT_FLOAT_EQ(123.0f, button.GetHeight());
    }
    VURN::ButtonRound standard(VURN::ButtonRound::Standard);
    EXPECT_EQ(standard.GetFrame(), standard.GetLabel()->GetParent());
    // The label is a child of the frame, so its position is relative to the frame. Its height is
    // 0.75 x 123 = 92.25.
    EXPECT_FLOAT_EQ(21.0f, standard.GetLabel()->GetX());
    EXPECT_NEAR(8.0f, standard.GetLabel()->GetY(), 0.01f);
    EXPECT_FLOAT_EQ(258.0f, standard.GetLabel()->GetWidth());
    EXPECT_FLOAT_EQ(92.25f, standard.GetLabel()->GetHeight());
}

} // namespace
