// The decisions the politics state puts before the person at this device
// when it takes up the next queued one: the event-choice dialog for the
// answers given in a dialog (the loot of a plunder and the international
// agreement at the start of a turn among them), nothing for the decisions
// that other steps carry, and nothing for a seat this device does not
// drive: a computer seat or a seat of another device.
#include "StateScreensWorld.h"

#include "VURNButtonWithCost.h"
#include "VURNEventChoiceDialog.h"
#include "VURNGameEvent.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

using StateScreensTest::StateScreens;
using StateScreensTest::TurnState;
using VURN::UnresolvedAction;

namespace {

TEST_F(StateScreens, TheNextDecisionOpensItsChoiceDialogForThisDevicesPersonOnly) {
    enum Driver { Here, ComputerHere, OtherDevice };
    const struct {
        const char* name;
        UnresolvedAction::Type kind;
        const char* card;
        TurnState::Phase phase;
        Driver driver;
        bool dialog;
    } cases[] = {
        {"a population gain", UnresolvedAction::PopulationGain, nullptr, TurnState::Actions, Here, true},
        {"the same for a computer seat", UnresolvedAction::PopulationGain, nullptr, TurnState::Actions, ComputerHere,
         false},
        {"the same for another device's seat", UnresolvedAction::PopulationGain, nullptr, TurnState::Actions,
         OtherDevice, false},
        {"the loot of a plunder", UnresolvedAction::AggressionLoot, "PLUNDER_1", TurnState::PoliticsResolution, Here,
         true},
        {"the agreement at the start of the turn", UnresolvedAction::MilitaryCardDecision, "INTERNATIONAL_AGREEMENT",
         TurnState::InternationalAgreement, Here, true},
        {"the same for a computer seat", UnresolvedAction::MilitaryCardDecision, "INTERNATIONAL_AGREEMENT",
         TurnState::InternationalAgreement, ComputerHere, false},
        {"a pact offer, answered in its own step", UnresolvedAction::PactProposal, nullptr, TurnState::PoliticsResolution,
         Here, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(StateScreensTest::Viewers()[0]);
        if (c.driver == ComputerHere)
            world.Seat(0).CreateAI(1);
        if (c.driver == OtherDevice)
            world.session->SetThisPlayer(&world.Seat(1));
        VURN::Military* card = c.card ? VURN::BaseGameEvent::GetMilitaryByID(c.card) : nullptr;
        Brask::Ptr<UnresolvedAction> action(new UnresolvedAction(c.kind, card, &world.Seat(0), &world.Seat(1), 3));
        world.Image(0).unresolvedActions.insert(world.Image(0).unresolvedActions.begin(), action);
        state->Put(c.phase, &world.Seat(0));
        state->InitEventEvaluation();
        Brask::Ptr<VURN::Dialog> open = world.scene->GetDialogForCurrentUnresolvedAction();
        auto* choice = dynamic_cast<VURN::EventChoiceDialog*>(open.get());
        EXPECT_EQ(choice != nullptr, c.dialog);
        if (choice) {
            EXPECT_TRUE(choice->IsShown());
            EXPECT_EQ(choice->GetParent(), world.scene->GetRootArea());
            EXPECT_EQ(choice->GetChoiceButtons().size(), world.Image(0).GetEventChoices().size());
        }
        state->DestroyUnresolvedActionDialog();
        EXPECT_EQ(world.scene->GetDialogForCurrentUnresolvedAction(), nullptr);
    }
}

} // namespace
