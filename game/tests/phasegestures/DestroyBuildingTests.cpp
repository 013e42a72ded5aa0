// The destroy-building step: close buttons on the buildings of the tableau,
// one per event choice, the tapped one sending its index as the answer;
// when some choice names no building shown there the event-choice dialog
// answers instead.
#include "PhaseWorld.h"

#include "InPlayBoard.h"
#include "VURNCivilCard.h"
#include "VURNEventChoice.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

namespace {

using PA = VURN::GameSession::PoliticsAndActions;
using PhaseTest::PhaseWorld;
using PhaseTest::Wire;

// Seat 0 answers a border conflict with farm and mine laid on its tableau.
struct DestroyWorld : PhaseWorld {
    DestroyWorld() {
        for (const char* id : {"AGRICULTURE", "BRONZE"}) {
            Brask::Ptr<VURN::CivilCard> card = MenuTest::InPlay(*this, 0, id);
            players[0]->GetPlayerArea()->AddCivilCard(card);
            players[0]->GetPlayerArea()->PutCardToRightMapObject(card.get());
        }
        action = new VURN::UnresolvedAction(VURN::UnresolvedAction::MilitaryCardDecision, Military("BORDER_CONFLICT"));
        state->Resolving(action.get());
        state->Set(PA::EventsEvaluation, PA::SubStepNone, players[0].get());
        Frame();
    }
    void Choices(std::initializer_list<const char*> buildings) {
        VURN::PlayerImage& image = Image(0);
        image.ClearEventChoices();
        for (const char* id : buildings)
            image.AddEventChoice(id ? VURN::EventChoice(Civil(id), "", true) : VURN::EventChoice(false, true, "none"));
    }
    Brask::Ptr<VURN::UnresolvedAction> action;
};

TEST(PhaseDestroyBuilding, TheTappedCloseButtonAnswersWithItsChoicesIndexAndEndsTheStep) {
    for (int tapped : {0, 1}) {
        SCOPED_TRACE(tapped);
        DestroyWorld world;
        world.Choices({"AGRICULTURE", "BRONZE"});
        world.state->PrepareDestroyBuildingUI();
        ASSERT_EQ(world.state->GetDestroyBuildingButtons().size(), 2u);
        Brask::Ptr<QOR::Area> button = world.state->GetDestroyBuildingButtons()[(size_t)tapped];
        EXPECT_TRUE(world.HandTap(*button));
        VURN::EventSendAnswer expected(world.players[0].get(), tapped);
        EXPECT_EQ(world.SentWire(), std::vector<std::string>{Wire(expected)});
        EXPECT_FALSE(world.state->IsDestroyBuildingStep());
        EXPECT_EQ(button->GetParent(), nullptr) << "the buttons leave the tableau";
    }
}

TEST(PhaseDestroyBuilding, AChoiceWithoutABuildingOnTheTableauSendsTheDecisionToTheDialog) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> choices;
        bool onTableau;
    };
    const Case cases[] = {
        {"every choice on the tableau", {"AGRICULTURE", "BRONZE"}, true},
        {"a building not laid", {"AGRICULTURE", "IRRIGATION"}, false},
        {"a choice naming no building", {"BRONZE", nullptr}, false},
        {"the only choice names no building", {nullptr}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DestroyWorld world;
        world.Choices(c.choices);
        world.state->PrepareDestroyBuildingUI();
        EXPECT_EQ(world.state->IsDestroyBuildingStep(), c.onTableau);
        EXPECT_EQ(world.scene->GetDialogForCurrentUnresolvedAction() != nullptr, !c.onTableau);
    }
}

} // namespace
