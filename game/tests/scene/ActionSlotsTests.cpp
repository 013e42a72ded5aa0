// The action slots: one slot per action of the turn, a ball in each slot
// still unused, counts beyond the slots showing bare balls.
#include "SceneWorld.h"

using SceneTest::SceneWorld;

namespace {

int Balls(QOR::Component& slot) { return (int)slot.GetChildren().size(); }

TEST(ActionSlots, OneSlotPerActionAndABallPerUnusedOne) {
    struct Case {
        unsigned overall, unused;
        int slots;
        std::vector<bool> pictured, ball; // by slot, rightmost first
    };
    const Case cases[] = {
        {4, 2, 4, {true, true, true, true}, {true, true, false, false}},
        {3, 5, 5, {true, true, true, false, false}, {true, true, true, true, true}},
        {0, 0, 0, {}, {}},
    };
    SceneWorld world;
    VURN::InGameActionSlots& slots = *world.scene->GetActionSlots();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.overall << "/" << c.unused);
        slots.SetCivilActions(c.overall, c.unused);
        QOR::Area& row = *slots.GetCivilSlots();
        ASSERT_EQ((size_t)c.slots, row.GetChildren().size());
        float previousX = 1e9f;
        for (int i = 0; i < c.slots; ++i) {
            auto* slot = static_cast<QOR::Area*>(row.GetChildren()[(size_t)i].get());
            EXPECT_EQ(c.pictured[(size_t)i], slot->GetBgType() == QOR::Area::BgImage) << i;
            EXPECT_EQ(c.ball[(size_t)i] ? 1 : 0, Balls(*slot)) << i;
            EXPECT_LT(slot->GetX(), previousX) << "slot 0 is the rightmost";
            previousX = slot->GetX();
        }
    }
    // The first civil ball sits 9 lower on a normal screen.
    slots.SetCivilActions(2, 2);
    QOR::Area& row = *slots.GetCivilSlots();
    EXPECT_FLOAT_EQ(22, row.GetChildren()[0]->GetChildren()[0]->GetY());
    EXPECT_FLOAT_EQ(13, row.GetChildren()[1]->GetChildren()[0]->GetY());
    EXPECT_FLOAT_EQ(slots.GetWidth() - 94, row.GetChildren()[0]->GetX());
}

// A change of the counts refills the two rows in place: a row handed out
// before (to a visibility setter, to a tutorial frame) is still the one
// shown, with the new slots, at the top whether shown or hidden; the
// reminder token stays a single child above the rows.
TEST(ActionSlots, ARebuildKeepsBothRowsAndTheirPlace) {
    struct Case {
        unsigned civil, military;
        bool civilShown, militaryShown;
    };
    const Case cases[] = {
        {3, 2, true, true},
        {5, 0, false, true},
        {0, 4, true, false},
        {2, 2, false, false},
    };
    SceneWorld world;
    VURN::InGameActionSlots& slots = *world.scene->GetActionSlots();
    slots.SetUlmaridReminderVisible(true);
    const Brask::Ptr<QOR::Area> civil(slots.GetCivilSlots());
    const Brask::Ptr<QOR::Area> military(slots.GetMilitarySlots());
    ASSERT_TRUE(civil && military);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.civil << "/" << c.military << " " << c.civilShown << c.militaryShown);
        slots.civilVisible = c.civilShown;
        slots.militaryVisible = c.militaryShown;
        slots.SetCivilActions(c.civil, c.civil);
        slots.SetMilitaryActions(c.military, c.military);
        EXPECT_EQ(slots.GetCivilSlots(), civil.get());
        EXPECT_EQ(slots.GetMilitarySlots(), military.get());
        EXPECT_EQ(civil->GetParent(), &slots);
        EXPECT_EQ(military->GetParent(), &slots);
        EXPECT_EQ(civil->GetChildren().size(), (size_t)c.civil);
        EXPECT_EQ(military->GetChildren().size(), (size_t)c.military);
        EXPECT_EQ(civil->IsVisible(), c.civilShown);
        EXPECT_EQ(military->IsVisible(), c.militaryShown);
        for (QOR::Area* row : {civil.get(), military.get()}) {
            EXPECT_FLOAT_EQ(row->GetX(), 0);
            EXPECT_FLOAT_EQ(row->GetY(), 0);
        }
        ASSERT_EQ(slots.GetChildren().size(), 3u) << "two rows and the token";
        EXPECT_EQ(slots.GetChildren().back()->GetParent(), &slots);
        EXPECT_NE(slots.GetChildren().back().get(), (QOR::Component*)civil.get());
        EXPECT_NE(slots.GetChildren().back().get(), (QOR::Component*)military.get());
    }
}

TEST(ActionSlots, ABrokenCountBuildsNoMoreThanTheCap) {
    SceneWorld world;
    VURN::InGameActionSlots& slots = *world.scene->GetActionSlots();
    slots.SetMilitaryActions(4000000000u, 7);
    EXPECT_EQ(VURN::InGameActionSlots::kMaxSlots, slots.GetMilitarySlots()->GetChildren().size());
}

// Events replayed without animation leave the picture for the next update;
// a replay watched with its animations shows every change.
TEST(ActionSlots, OnlyAReplayWithoutAnimationLeavesThePictureAsItWas) {
    const struct {
        QOR::EventSession::LoadingState loading;
        size_t shown;
    } cases[] = {{QOR::EventSession::LOADING_REPLAY, 2u}, {QOR::EventSession::LOADING_ANIMATED, 4u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loading);
        SceneWorld world;
        VURN::InGameActionSlots& slots = *world.scene->GetActionSlots();
        slots.SetCivilActions(2, 2);
        world.session->SetLoadingState(c.loading);
        slots.SetCivilActions(4, 1);
        EXPECT_EQ(c.shown, slots.GetCivilSlots()->GetChildren().size());
        world.session->SetLoadingState(QOR::EventSession::LOADING_NONE);
        slots.UpdateUI();
        EXPECT_EQ(4u, slots.GetCivilSlots()->GetChildren().size());
    }
}

TEST(ActionSlots, ATutorialBuildsBothRowsHidden) {
    SceneWorld world({}, true);
    VURN::InGameActionSlots& slots = *world.scene->GetActionSlots();
    slots.SetCivilActions(3, 3);
    EXPECT_EQ(3u, slots.GetCivilSlots()->GetChildren().size());
    EXPECT_FALSE(slots.GetCivilSlots()->IsVisible());
    EXPECT_FALSE(slots.GetMilitarySlots()->IsVisible());
}

TEST(ActionSlots, StandAboveTheControlBarScaledLikeTheTokenBanks) {
    SceneWorld world({2436, 1125});
    VURN::GameScene& scene = *world.scene;
    VURN::InGameActionSlots& slots = *scene.GetActionSlots();
    EXPECT_FLOAT_EQ(0.9f, slots.GetScaleX());
    EXPECT_FLOAT_EQ(scene.GetControlAreaRight() - 200 * 0.9f, slots.GetX());
    EXPECT_FLOAT_EQ(scene.GetControlAreaTop() + scene.GetControlsOffset(), slots.GetY() + 150 * 0.9f);
}

} // namespace
