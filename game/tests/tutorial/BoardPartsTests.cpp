// The board of a new tutorial game starts with its parts hidden; a named
// part comes back on the real board sliding into place, the banks at once.
#include <gtest/gtest.h>

#include "BraskAnimTimeline.h"
#include "ShippedTutorial.h"
#include "BraskGestureEvent.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivilCard.h"
#include "VURNEventBoard.h"
#include "VURNInGameActionSlots.h"
#include "VURNMapObject.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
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
        // The overview placed its slot, hidden, where it shows on this screen.
        {"players_button", GameScene::BP_PLAYERS_OVERVIEW_BUTTON,
         [&] { return scene.GetPlayersOverview()->GetArrowSlot(); }, false},
        {"blue_bank", GameScene::BP_BLUE_BANK, [&] { return Banks().GetTokenBankBlue(); }, true},
        {"yellow_bank", GameScene::BP_YELLOW_BANK, [&] { return Banks().GetTokenBankYellow(); }, true},
        {"free_workers", GameScene::BP_FREE_WORKER_POOL, [&] { return Banks().GetTokenBankFreeWorkers(); }, false},
        {"new_population", GameScene::BP_NEW_POPULATION_BUTTON,
         [&] { return Banks().GetRaisePopulationButton().get(); }, false},
        // Rebuilt hidden at the top, the action rows appear in place.
        {"civil_actions", GameScene::BP_CIVIL_ACTIONS, [&] { return scene.GetActionSlots()->GetCivilSlots(); }, false},
        {"military_actions", GameScene::BP_MILITARY_ACTIONS,
         [&] { return scene.GetActionSlots()->GetMilitarySlots(); }, false},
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

namespace {

// The seat's own government stands on its ground as a crown in the middle
// of its picture: a tap anywhere on the crown, its spikes included, or on
// the ground below finds the picture; the sky on either side of the crown
// is left to the board (a building beside the government stands there on
// some boards). The picture takes the size of the program's picture (no
// textures load here).
TEST_F(TutorialBoardParts, TheOwnGovernmentTakesATapOnItsWholeCrown) {
    VURN::Player* me = world.session->GetVURNPlayer(0);
    ASSERT_NE(me, nullptr);
    VURN::PlayerArea* area = me->GetPlayerArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->GetGovernment());
    Brask::Ptr<VURN::MapObject> place = area->GetMapObjectByCivil(area->GetGovernment()->GetCivil());
    ASSERT_TRUE(place);
    VURN::BuildingImageArea* picture = place->GetImage();
    ASSERT_NE(picture, nullptr);
    picture->SetSize(270, 200);
    place->UpdateImage();
    Play(world, 0.5f);
    ASSERT_TRUE(picture->IsVisible());
    QOR::Component* root = world.scene->GetRootArea();
    ASSERT_NE(root, nullptr);
    const struct {
        const char* what;
        float x, y; // shares of the picture's size
        bool taken;
    } cases[] = {
        {"the middle spike's point", 0.5f, 0.25f, true},
        {"a side spike", 0.38f, 0.33f, true},
        {"the crown's jewel", 0.5f, 0.52f, true},
        {"the ground below the crown", 0.5f, 0.8f, true},
        {"the sky above the crown", 0.5f, 0.1f, false},
        {"the sky left of the crown", 0.15f, 0.3f, false},
        {"the sky right of the crown", 0.85f, 0.3f, false},
    };
    for (const auto& c : cases) {
        const CIwFVec2 at = picture->GetAnimWorldPos2(CIwFVec2(picture->GetWidth() * c.x, picture->GetHeight() * c.y));
        QOR::Component::EventAccepterQueryResult found;
        root->GetEventAccepter(at.x, at.y, Brask::TapGestureEvent_ClassName, found);
        EXPECT_EQ(found.accepter == static_cast<Brask::GestureAccepter*>(picture), c.taken) << c.what;
    }
}

} // namespace
