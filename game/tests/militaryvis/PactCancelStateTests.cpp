// A pact cancelled in the politics phase: the state applies the event and,
// where someone watches this device, announces it with the cancellation
// dialog and goes on when the dialog is closed; a headless game or a game
// of computer seats only goes on at once, as before.
#include "StateScreensWorld.h"

#include "VURNCancelPactDialog.h"
#include "VURNConcludedPact.h"
#include "VURNGameEventsMilitary.h"
#include "VURNLabel.h"

#include <string>

namespace {

using StateScreensTest::StateScreens;
using StateScreensTest::TurnState;
using StateScreensTest::Viewer;
using StateScreensTest::Viewers;

TEST_F(StateScreens, ACancelledPactIsAnnouncedWhereSomeoneWatchesThenTheStateGoesOn) {
    world.game->GetStringManager("gameStrings")->SetText("log-pact-canceled", "[P] cancels [s] with [P1].");
    world.Seat(0).SetName("Ann");
    world.Seat(1).SetName("Bob");
    for (const Viewer& viewer : Viewers()) {
        SCOPED_TRACE(viewer.name);
        Arrange(viewer);
        VURN::Military* pact = VURN::BaseGameEvent::GetMilitaryByID("INTERNATIONAL_TOURISM");
        ASSERT_NE(pact, nullptr);
        Brask::Ptr<VURN::ConcludedPact> inForce(new VURN::ConcludedPact(pact, &world.Seat(0), &world.Seat(1),
                                                                        &world.Seat(0)));
        world.Image(0).pacts = {inForce};
        world.Image(1).pacts = {inForce};
        state->Put(TurnState::Politics, &world.Seat(0));

        VURN::EventCancelPact cancel(&world.Seat(0), &world.Seat(1), pact, 0, true);
        EXPECT_EQ(state->Apply(cancel), TurnState::EventExit::Show);
        EXPECT_EQ(world.Image(0).GetPact("INTERNATIONAL_TOURISM"), nullptr) << "the pact is gone";

        auto* announced = Shown<VURN::CancelPactDialog>();
        ASSERT_EQ(announced != nullptr, viewer.watched);
        if (!announced) {
            EXPECT_EQ(state->resumed, 1) << "goes on at once";
            EXPECT_EQ(world.session->GetCurrentState().get(), state.get());
            continue;
        }
        EXPECT_EQ(state->resumed, 0) << "waits for the announcement";
        ASSERT_NE(announced->GetTextLabel(), nullptr);
        const std::string line = announced->GetTextLabel()->GetText();
        const size_t canceller = line.find("Ann"), partner = line.find("Bob");
        ASSERT_NE(canceller, std::string::npos) << line;
        ASSERT_NE(partner, std::string::npos) << line;
        EXPECT_LT(canceller, partner) << "the canceller first: " << line;
        EXPECT_NE(line.find("INTERNATIONAL_TOURISM"), std::string::npos) << "the pact named: " << line;

        announced->Close();
        RunSession();
        EXPECT_EQ(world.session->GetCurrentState().get(), state.get());
        EXPECT_EQ(state->resumed, 1) << "once";
    }
}

} // namespace
