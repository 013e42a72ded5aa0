// The decisions the politics state puts before the person at this device
// when it takes up the next queued one: the defence dialog of an aggression
// against him, the event-choice dialog for the answers given in a dialog (the loot of a plunder and the international
// agreement at the start of a turn among them), nothing for the decisions
// that other steps carry, and nothing for a seat this device does not
// drive: a computer seat or a seat of another device.
#include "StateScreensWorld.h"

#include "VURNButtonWithCost.h"
#include "VURNEventChoiceDialog.h"
#include "VURNGameEvent.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

using StateScreensTest::StateScreens;
using StateScreensTest::TurnState;
using VURN::UnresolvedAction;

namespace {

TEST_F(StateScreens, TheNextDecisionOpensItsDialogForThisDevicesPersonOnly) {
    enum Driver { Here, ComputerHere, OtherDevice };
    enum Shown { Nothing, Choice, Defence };
    const struct {
        const char* name;
        UnresolvedAction::Type kind;
        const char* card;
        TurnState::Phase phase;
        Driver driver;
        Shown dialog;
    } cases[] = {
        {"an aggression against this device's seat", UnresolvedAction::Aggression, "RAID_1",
         TurnState::PoliticsResolution, Here, Defence},
        {"the same against a computer seat", UnresolvedAction::Aggression, "RAID_1", TurnState::PoliticsResolution,
         ComputerHere, Nothing},
        {"a population gain", UnresolvedAction::PopulationGain, nullptr, TurnState::Actions, Here, Choice},
        {"the same for a computer seat", UnresolvedAction::PopulationGain, nullptr, TurnState::Actions, ComputerHere,
         Nothing},
        {"the same for another device's seat", UnresolvedAction::PopulationGain, nullptr, TurnState::Actions,
         OtherDevice, Nothing},
        {"the loot of a plunder", UnresolvedAction::AggressionLoot, "PLUNDER_1", TurnState::PoliticsResolution, Here,
         Choice},
        {"the agreement at the start of the turn", UnresolvedAction::MilitaryCardDecision, "INTERNATIONAL_AGREEMENT",
         TurnState::InternationalAgreement, Here, Choice},
        {"the same for a computer seat", UnresolvedAction::MilitaryCardDecision, "INTERNATIONAL_AGREEMENT",
         TurnState::InternationalAgreement, ComputerHere, Nothing},
        {"a pact offer, answered in its own step", UnresolvedAction::PactProposal, nullptr, TurnState::PoliticsResolution,
         Here, Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(StateScreensTest::Viewers()[0]);
        if (c.driver == ComputerHere)
            world.Seat(0).CreateAI(1);
        if (c.driver == OtherDevice)
            world.session->SetThisPlayer(&world.Seat(1));
        VURN::Military* card = c.card ? VURN::BaseGameEvent::GetMilitaryByID(c.card) : nullptr;
        // An aggression waits for its target, every other decision for its initiator.
        const bool defending = c.kind == UnresolvedAction::Aggression;
        Brask::Ptr<UnresolvedAction> action(new UnresolvedAction(c.kind, card, &world.Seat(defending ? 1 : 0),
                                                                 &world.Seat(defending ? 0 : 1), 3));
        world.Image(0).unresolvedActions.insert(world.Image(0).unresolvedActions.begin(), action);
        state->Put(c.phase, &world.Seat(0));
        state->InitEventEvaluation();
        Brask::Ptr<VURN::Dialog> open = world.scene->GetDialogForCurrentUnresolvedAction();
        auto* choice = dynamic_cast<VURN::EventChoiceDialog*>(open.get());
        EXPECT_EQ(choice != nullptr, c.dialog == Choice);
        EXPECT_EQ(open && open->Is(VURN::PlayDefenseCardsDialog::CLASS_NAME), c.dialog == Defence);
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
