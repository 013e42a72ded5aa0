// The game's image button: its states, the timed return and the disabled look.
#include <gtest/gtest.h>

#include "BraskGestureEvent.h"
#include "SceneWorld.h"
#include "VURNButton.h"

using Brask::Ptr;
using VURN::Button;

namespace {

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() : button(new Button("common/b.png", "common/b_pushed.png", "common/b_off.png")) {
        button->SetPosition(100, 50);
    }
    // Declared before the button, so the world is built first and destroyed last.
    SceneTest::SceneWorld world;
    Ptr<Button> button;
};

TEST_F(ButtonTest, PushedReturnsAfterItsTime) {
    // 300 of the 400 pass, leaving 100; the next step of 250 overshoots that and still ends in
    // Normal.
    button->SetPushedWithReturnToState(Button::Normal, 400);
    EXPECT_EQ(button->GetState(), Button::Pushed);
    button->Update(300);
    EXPECT_EQ(button->GetState(), Button::Pushed);
    // A frame longer than what remains ends the wait in that frame.
    button->Update(250);
    EXPECT_EQ(button->GetState(), Button::Normal);
    EXPECT_FALSE(button->IsTimerActive());

    // Entering a state directly cancels a pending return.
    button->SetPushedWithReturnToState(Button::Normal, 400);
    // The 500 that follow are longer than the cancelled 400, so a return still pending would show
    // as Normal.
    button->SetDisabled();
    button->Update(500);
    EXPECT_EQ(button->GetState(), Button::Disabled);
}

// The first call leaves a return to Pushed pending. The second asks for a return to Normal, but
// the pending target wins.
TEST_F(ButtonTest, PendingReturnToPushedIsKept) {
    button->SetToStataAndReturnToState(Button::Normal, Button::Pushed, 100);
    button->SetPushedWithReturnToState(Button::Normal, 100);
    EXPECT_EQ(button->GetReturnState(), Button::Pushed);
    button->Update(100);
    EXPECT_EQ(button->GetState(), Button::Pushed);
}

TEST_F(ButtonTest, PushedAutoShiftsAndTintsUntilItReturns) {
    button->SetPushedAutoWithReturnToNormal(200);
    EXPECT_EQ(button->GetState(), Button::PushedAuto);
    // The shift is relative to the fixture's y: 50 becomes 52 while pushed and must come back to
    // exactly 50, or repeated pushes would let the button creep.
    EXPECT_FLOAT_EQ(button->GetY(), 52);
    EXPECT_EQ(button->GetColor(), CIwColour(217, 217, 217, 255));
    button->Update(200);
    EXPECT_EQ(button->GetState(), Button::Normal);
    EXPECT_FLOAT_EQ(button->GetY(), 50);
    EXPECT_EQ(button->GetColor(), CIwColour(255, 255, 255, 255));
}

TEST_F(ButtonTest, DisabledOnlyLooksDark) {
    button->AcceptTap(false);
    button->SetVisible(false);
    // Enable(false) shows the hidden button again and changes its colour, but unlike SetDisabled
    // it leaves the state at Normal and taps accepted.
    button->Enable(false);
    EXPECT_TRUE(button->IsVisible());
    EXPECT_EQ(button->GetColor(), CIwColour(128, 96, 64, 240));
    EXPECT_EQ(button->GetState(), Button::Normal);
    EXPECT_TRUE(button->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 100, 50));
    button->Enable(true);
    EXPECT_EQ(button->GetColor(), CIwColour(255, 255, 255, 255));
    // States above the second disabled look cannot be requested.
    button->SetState(Button::PushedAuto);
    // The request is dropped and the state stays as it was; SetPushedAutoWithReturnToNormal is the
    // way in used above.
    EXPECT_EQ(button->GetState(), Button::Normal);
}

} // namespace
