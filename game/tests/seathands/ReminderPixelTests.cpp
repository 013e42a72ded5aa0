// A pressed reminder drawn for real on OpenGL (SDL's offscreen driver,
// Mesa): its solid black picture shows at 60 % over a white screen. The
// frame is saved as pressed_reminder.png beside the test program.
#include <gtest/gtest.h>

#include "GLFrameFixture.h"
#include "MilitaryFixture.h"
#include "VURNReminder.h"
#include "VURNUnresolvedAction.h"

using Brask::Ptr;
using ComponentTest::Pixel;

namespace {

class ReminderPixelTest : public ComponentTest::GLFrameFixture<MilitaryTest::Fixture> {};

TEST_F(ReminderPixelTest, PressedReminderIsTranslucent) {
    Solid("Remainders/pop_loss.png", CIwColour(0, 0, 0, 255));
    Ptr<QOR::Area> root = Root();
    Ptr<VURN::UnresolvedAction> action(new VURN::UnresolvedAction(VURN::UnresolvedAction::PopulationLoss, nullptr));
    Ptr<VURN::Reminder> pressed(new VURN::Reminder(action.get(), players[0].get()));
    pressed->SetPushed();
    root->Add(Ptr<QOR::Component>(pressed.get()), 40, 40);
    Ptr<VURN::Reminder> normal(new VURN::Reminder(action.get(), players[0].get()));
    normal->SetNormal();
    root->Add(Ptr<QOR::Component>(normal.get()), 200, 40);

    for (int frame = 0; frame < 2; ++frame) {
        Frame(Ptr<QOR::Component>(root.get()), 0);
        BeginFrame(CIwColour(255, 255, 255, 255));
        DrawTree(Ptr<QOR::Component>(root.get()), 0);
    }
    SaveFrame("pressed_reminder.png");

    const Pixel grey = At(40 + 54, 40 + 64);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(grey[channel], 102, 2) << channel;
    const Pixel black = At(200 + 54, 40 + 64);
    EXPECT_LE(black[0], 2);
    const Pixel white = At(20, 20);
    EXPECT_GE(white[0], 253);
}

} // namespace
