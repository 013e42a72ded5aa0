// The civil actions row under the tutorial's frames: a step that refreshes
// the board before it frames the row frames the row that shows.
#include "StepProbe.h"
#include "VURNGameScene.h"
#include "VURNInGameActionSlots.h"

#include <vector>

using TutorialTest::StepWorld;
using VURN::Tutorial;

namespace {

// The discard step at the end of the ninth round clears the pulsing parts,
// which refreshes the board and with it the action slots, and then frames
// three slots of the civil row: the frames go to the row the board shows,
// the one it showed before the step (held here, so that a row the refresh
// replaced stays readable instead of freed).
TEST(TutorialActionRow, TheDiscardStepFramesTheCivilRowThatShows) {
    StepWorld world;
    ASSERT_TRUE(world.dealt);
    VURN::InGameActionSlots* slots = world.scene->GetActionSlots();
    ASSERT_NE(slots, nullptr);
    const Brask::Ptr<QOR::Area> before(slots->GetCivilSlots());
    ASSERT_TRUE(before);
    world.probe->Run(132);
    EXPECT_EQ(slots->GetCivilSlots(), before.get());
    std::vector<QOR::Component*> framed;
    for (const auto& item : world.probe->GetItems())
        if (item->type == Tutorial::TIEmphasize)
            framed.push_back(item->component.get());
    ASSERT_GE(framed.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(framed[i], nullptr) << "frame " << i;
        EXPECT_EQ(framed[i], (QOR::Component*)slots->GetCivilSlots()) << "frame " << i;
        EXPECT_EQ(framed[i]->GetParent(), slots) << "frame " << i;
    }
}

} // namespace
