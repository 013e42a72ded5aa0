// The board of a new tutorial game starts with its parts hidden; a named
// part comes back on the real board sliding into place, the banks at once.
#include <gtest/gtest.h>

#include "BraskAnimTimeline.h"
#include "ShippedTutorial.h"
#include "VURNEventBoard.h"
#include "VURNInGameActionSlots.h"
#include "VURNNationRatingsArea.h"
#include "VURNPlayersOverview.h"
#include "VURNTokenBanks.h"

#include <functional>

using TutorialTest::ShippedTutorialWorld;
using VURN::GameScene;

namespace {

// Where the component stands on the screen this frame, animation included.
CIwFVec2 Shown(QOR::Component& c) { return c.GetAnimWorldPos2(CIwFVec2(0, 0)); }

void Play(ShippedTutorialWorld& world, float seconds) {
    for (float t = 0; t < seconds; t += 0.016f) {
        Brask::AnimTimeline::updateRunCount();
        world.Frame(16);
    }
}

class TutorialBoardParts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.Deal());
        ASSERT_NE(world.scene->GetZoomedPlayerTokenBanks(), nullptr);
    }
    VURN::TokenBanks& Banks() const { return *world.scene->GetZoomedPlayerTokenBanks(); }

    ShippedTutorialWorld world{Brask::COLOR_RED};
};

TEST_F(TutorialBoardParts, ANamedPartComesBackOnTheBoardSlidingIntoPlace) {
    GameScene& scene = *world.scene;
    using Find = std::function<QOR::Component*()>;
    const struct {
        const char* name;
        GameScene::BoardPart part;
        Find component;
        bool slides;
    } cases[] = {
        {"log", GameScene::BP_LOG_BUTTON, [&] { return scene.GetLogButton(); }, true},
        {"ratings", GameScene::BP_NATION_RATINGS, [&] { return scene.GetNationRatingsArea(); }, true},
        {"players_button", GameScene::BP_PLAYERS_OVERVIEW_BUTTON,
         [&] { return scene.GetPlayersOverview()->GetArrowSlot(); }, true},
        {"blue_bank", GameScene::BP_BLUE_BANK, [&] { return Banks().GetTokenBankBlue(); }, true},
        {"yellow_bank", GameScene::BP_YELLOW_BANK, [&] { return Banks().GetTokenBankYellow(); }, true},
        {"free_workers", GameScene::BP_FREE_WORKER_POOL, [&] { return Banks().GetTokenBankFreeWorkers(); }, false},
        {"new_population", GameScene::BP_NEW_POPULATION_BUTTON,
         [&] { return Banks().GetRaisePopulationButton().get(); }, false},
        {"civil_actions", GameScene::BP_CIVIL_ACTIONS, [&] { return scene.GetActionSlots()->GetCivilSlots(); }, true},
        {"military_actions", GameScene::BP_MILITARY_ACTIONS,
         [&] { return scene.GetActionSlots()->GetMilitarySlots(); }, true},
        {"civil_deck", GameScene::BP_CIVIL_DECK, [&] { return scene.GetActCivilDeck(); }, false},
        {"military_deck", GameScene::BP_MILITARY_DECK, [&] { return scene.GetActMilitaryDeck(); }, false},
        {"events_deck", GameScene::BP_EVENT_DECKS, [&] { return scene.GetEventBoard(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QOR::Component* component = c.component();
        ASSERT_NE(component, nullptr);
        EXPECT_FALSE(scene.IsBoardPartVisible(c.part)) << "hidden since the tutorial began";
        EXPECT_FALSE(component->IsVisible()) << "hidden since the tutorial began";
        world.tutorial()->ShowUIComponent(c.name);
        EXPECT_TRUE(scene.IsBoardPartVisible(c.part));
        Play(world, 0.1f);
        const CIwFVec2 moving = Shown(*component);
        Play(world, 1.5f);
        EXPECT_TRUE(component->IsVisible());
        const CIwFVec2 settled = Shown(*component);
        if (c.slides) {
            EXPECT_TRUE(moving.x != settled.x || moving.y != settled.y) << "slides in";
        }
        Play(world, 0.5f);
        EXPECT_EQ(Shown(*component).x, settled.x) << "at rest";
        EXPECT_EQ(Shown(*component).y, settled.y) << "at rest";
    }
}

TEST_F(TutorialBoardParts, TheBanksComeBackAtOnceAndAnUnknownNameChangesNothing) {
    GameScene& scene = *world.scene;
    world.tutorial()->ShowUIComponent("banks");
    world.tutorial()->ShowUIComponent("");
    for (int part = 0; part < GameScene::BP_COUNT; ++part)
        EXPECT_FALSE(scene.IsBoardPartVisible(GameScene::BoardPart(part))) << part;

    world.tutorial()->ShowBanks();
    QOR::Component* const shown[] = {Banks().GetTokenBankBlue(), Banks().GetTokenBankYellow(),
                                     Banks().GetTokenBankFreeWorkers(), Banks().GetRaisePopulationButton().get()};
    std::vector<CIwFVec2> now;
    for (QOR::Component* component : shown) {
        ASSERT_NE(component, nullptr);
        EXPECT_TRUE(component->IsVisible());
        now.push_back(Shown(*component));
    }
    Play(world, 1.5f);
    for (size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(Shown(*shown[i]).x, now[i].x) << i << " stood in place at once";
        EXPECT_EQ(Shown(*shown[i]).y, now[i].y) << i << " stood in place at once";
    }
    EXPECT_FALSE(scene.IsBoardPartVisible(GameScene::BP_LOG_BUTTON)) << "only the banks";
}

} // namespace
