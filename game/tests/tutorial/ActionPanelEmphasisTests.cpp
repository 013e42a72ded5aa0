// The frames the tutorial puts on the action panel: a frame meant for the
// civil or military actions stands over the slots the row shows, however
// many there are, not on the empty board beside them.
#include "EngineDriveFixture.h"
#include "ShippedTutorial.h"
#include "VURNInGameActionSlots.h"

#include <algorithm>
#include <string>

namespace {

struct Extent {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// The world rectangle around the slots a row shows.
Extent ShownSlots(QOR::Area& row) {
    Extent e;
    bool any = false;
    for (const auto& slot : row.GetChildren()) {
        const CIwFVec2 p = slot->GetWorldPos2(CIwFVec2(0, 0));
        const float w = slot->GetWidth() * slot->GetWorldScaleX(), h = slot->GetHeight() * slot->GetWorldScaleY();
        e.left = any ? std::min(e.left, p.x) : p.x;
        e.right = any ? std::max(e.right, p.x + w) : p.x + w;
        e.top = any ? std::min(e.top, p.y) : p.y;
        e.bottom = any ? std::max(e.bottom, p.y + h) : p.y + h;
        any = true;
    }
    return e;
}

class TutorialActionPanelEmphasis : public EngineDriveTest {};

// The line that names the civil actions, as the script reaches it: its frame
// is over the white discs at the bottom right.
TEST_F(TutorialActionPanelEmphasis, TheCivilActionsLineFramesTheDiscs) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    ASSERT_TRUE(world.Deal());
    VURN::Tutorial* tutorial = world.tutorial();
    tutorial->SetPhase(4);
    tutorial->NextPhase();
    ASSERT_EQ(tutorial->GetPhase(), 5);
    const std::string line = tutorial->FormatText("tut-round1-civil-action").c_str();
    for (int tap = 0; tap < 30 && !(tutorial->GetItems().front()->text.c_str() == line); ++tap) {
        world.session->TutorialTakesTap();
        for (int i = 0; i < 5; ++i)
            world.Frame();
    }
    ASSERT_EQ(std::string(tutorial->GetItems().front()->text.c_str()), line);
    for (int i = 0; i < 60; ++i)
        world.Frame();
    ASSERT_EQ(tutorial->GetEmphasisFrames().size(), 1u);
    QOR::Area* row = world.scene->GetActionSlots()->GetCivilSlots();
    ASSERT_FALSE(row->GetChildren().empty()) << "the row shows its slots";
    const Extent discs = ShownSlots(*row);
    const CIwFVec2 centre = tutorial->GetEmphasisFrames().front()->GetWorldPosOfCenter2();
    EXPECT_GE(centre.x, discs.left);
    EXPECT_LE(centre.x, discs.right);
    EXPECT_GE(centre.y, discs.top - 40);
    EXPECT_LE(centre.y, discs.bottom + 40);
}

// Either row, with few or many actions: the frame's middle lies over the
// row's shown slots.
TEST_F(TutorialActionPanelEmphasis, APanelFrameStandsOverTheRowForAnyCount) {
    TutorialTest::ShippedTutorialWorld world(Brask::COLOR_YELLOW);
    ASSERT_TRUE(world.Deal());
    VURN::Tutorial* tutorial = world.tutorial();
    VURN::InGameActionSlots* panel = world.scene->GetActionSlots();
    ASSERT_NE(panel, nullptr);
    struct Case {
        bool military;
        unsigned count;
        float dy;
    };
    for (const Case& c : {Case{false, 1, -25}, Case{false, 4, -25}, Case{false, 7, -25}, Case{true, 1, 37},
                          Case{true, 3, 37}, Case{true, 6, 37}}) {
        const std::string what = std::string(c.military ? "military " : "civil ") + std::to_string(c.count);
        if (c.military)
            panel->SetMilitaryActions(c.count, c.count);
        else
            panel->SetCivilActions(c.count, c.count);
        tutorial->DoDeleteAllEmphasizings();
        const float dx = c.military ? tutorial->GetMilitaryActionsOffset(2) : tutorial->GetCivilActionsOffset(2);
        tutorial->DoCreateEmphasize(0, panel, 2, dx, c.dy);
        ASSERT_EQ(tutorial->GetEmphasisFrames().size(), 1u) << what;
        QOR::Area* row = c.military ? panel->GetMilitarySlots() : panel->GetCivilSlots();
        ASSERT_EQ(row->GetChildren().size(), (size_t)c.count) << what;
        const Extent slots = ShownSlots(*row);
        // Within its bounce of twenty units.
        const float x = tutorial->GetEmphasisFrames().front()->GetWorldPosOfCenter2().x;
        EXPECT_GE(x, slots.left - 25) << what;
        EXPECT_LE(x, slots.right + 25) << what;
        EXPECT_NEAR(x, (slots.left + slots.right) / 2, 25) << what;
    }
}

} // namespace
