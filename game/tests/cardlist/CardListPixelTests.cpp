// The deck overview drawn for real (OpenGL through Mesa under SDL's
// offscreen driver): the military deck of age II with its notes shown and
// the events board. The frames are saved beside the test program as PNG.
#include "CardListWorld.h"

#include "VURNButton.h"
#include "VURNCardShowScene.h"
#include "VURNConcludedPact.h"
#include "VURNHandManager.h"
#include "VURNPlayerImage.h"
#include "WorldPixels.h"

#include <bgfx/bgfx.h>

#include <memory>
#include <string>

using CardListTest::CardListWorld;
using namespace ScenePixels;

namespace {

using CardListPixels = WorldPixels<CardListWorld>;

TEST_F(CardListPixels, TheMilitaryDeckWithNotesAndTheEventsBoardDraw) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Brask::Ptr<VURN::MilitaryCard> held = world->Take<VURN::MilitaryCard>(world->scene->GetActMilitaryDeck());
    world->Seat(0).GetHandManager()->AddMilitaryCard(held.get());
    VURN::CardListScene& list = world->Open(5);
    list.GetEyeButton()->SetPushed();
    list.ShowSelected();
    DrawAndSave("cardlist_military.png");
    ASSERT_FALSE(list.GetMilitaryShowList().empty());
    EXPECT_GT(Drawn(*list.GetMilitaryShowList().front()), 2000) << "the first card of the grid";
    EXPECT_GT(Drawn(*list.GetDeckAreas()[5]), 500) << "the selected deck's pile and badge";
    VURN::MilitaryCard* own = world->OverviewCard(held->GetMilitary());
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->GetPositionIcons());
    EXPECT_GT(Drawn(*own->GetPositionIcons()), 100) << "the note of the own hand";

    world->Future(1, 0);
    world->Future(2, 1);
    world->Current(1, 2);
    world->Current(0, -1);
    world->Past(1, 3);
    world->Past(0, -1);
    list.SetSelectedDeck(0);
    list.RefreshCounts();
    list.ShowSelected();
    DrawAndSave("cardlist_events.png");
    int pins = 0;
    for (const auto& pin : list.GetEventPins())
        if (pin) {
            ++pins;
            EXPECT_GT(Drawn(*pin), 50) << "a badge";
        }
    EXPECT_EQ(pins, 4);
    EXPECT_TRUE(list.GetEventArrow(0)->GetParent());
    EXPECT_GT(Drawn(*list.GetEventArrow(0)), 50);
}

// A pact in force, tapped in the overview, opens enlarged with its text
// naming both sides.
TEST_F(CardListPixels, ATappedPactInForceShowsItsSidesText) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    int age = 0;
    Brask::Ptr<VURN::MilitaryCard> pact = world->TakePact(age);
    ASSERT_TRUE(pact);
    const std::string key = std::string("desc-play-pact-") + pact->GetMilitary()->GetIdentifier().c_str();
    world->game->GetGTexts()->SetText(key.c_str(), "[P] helps [p1] in every war");
    world->Seat(1).SetName("Bo");
    world->Seat(2).SetName("Gil");
    world->Seat(1).GetPlayerImage()->pacts.push_back(Brask::Ptr<VURN::ConcludedPact>(
        new VURN::ConcludedPact(pact->GetMilitary(), &world->Seat(1), &world->Seat(2), &world->Seat(1))));
    VURN::CardListScene& list = world->Open(VURN::CardListScene::GetDeckIndex(age, false));
    VURN::MilitaryCard* own = world->OverviewCard(pact->GetMilitary());
    ASSERT_NE(own, nullptr);
    world->TapCentreOf(*own);
    ASSERT_TRUE(list.GetCardShowScene() && list.GetCardShowScene()->IsActive());
    DrawAndSave("cardlist_pact.png");
    // Each side in the darker ink of its colour, for the light card face.
    Brask::String expected = Brask::String::Format("<div color='%s'>Bo</div> helps <div color='%s'>Gil</div> in every war",
                                                   VURN::Player::MessageColourOf(world->Seat(1).GetPlayerColor()),
                                                   VURN::Player::MessageColourOf(world->Seat(2).GetPlayerColor()));
    VURN::Player::DarkenPlayerColors(expected);
    EXPECT_EQ(std::string(own->GetText().c_str()), std::string(expected.c_str()));
}

} // namespace
