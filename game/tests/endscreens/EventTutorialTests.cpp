// An event card's close-up in a tutorial game: the card stays until its OK
// is tapped, the tutorial may hold that tap back, and while the tutorial
// waits for a tap of its own it takes every tap on the board.
#include "EventEvalWorld.h"

#include "VURNTutorial.h"

namespace {

using EventEvalTest::EE;

// A tutorial without a script: it answers "close-event" as told.
class GateTutorial : public VURN::Tutorial {
public:
    using VURN::Tutorial::Tutorial;
    void InitTutorial() override {}
    void NextPhase() override {}
    void PerformPhase() override {}
    int CheckAction(Brask::String action, QOR::Component*) override {
        asked.push_back(action.c_str());
        return action == "close-event" && refuseClose ? 1 : 0;
    }
    bool refuseClose = false;
    std::vector<std::string> asked;
};

class EventTutorial : public EventEvalTest::EventEval {
protected:
    GateTutorial& Attach(bool refuseClose, bool waitsForTap) {
        tutorial = new GateTutorial(scene.get(), session.get());
        tutorial->refuseClose = refuseClose;
        if (waitsForTap)
            tutorial->AddDelay(600000);
        session->SetTutorial(Brask::Ptr<VURN::Tutorial>(tutorial.get()));
        return *tutorial;
    }
    Brask::Ptr<GateTutorial> tutorial;
};

TEST_F(EventTutorial, TheCardWaitsForItsOkUnlessTheTutorialHoldsTheTapBack) {
    struct Case {
        const char* what;
        bool refuseClose, tutorialWaitsForTap, cardGoes;
    };
    for (const Case& c : {Case{"the tutorial lets OK close", false, false, true},
                          Case{"the tutorial refuses the close", true, false, false},
                          Case{"the tutorial waits for its own tap", false, true, false}}) {
        SCOPED_TRACE(c.what);
        Begin();
        GateTutorial& gate = Attach(c.refuseClose, c.tutorialWaitsForTap);
        Put(CurrentEvents(), "DEVELOPMENT_OF_SCIENCE");
        Reveal();
        RunToStep(EE::STEP_WAIT_FOR_CLOSE);
        Advance(EE::kPersonWaitMs + 5000);
        EXPECT_EQ(state->step, EE::STEP_WAIT_FOR_CLOSE) << "no time limit in a tutorial";
        ASSERT_NE(state->GetOKButton(), nullptr);
        Tap(state->GetOKButton());
        EXPECT_EQ(state->step, c.cardGoes ? EE::STEP_FUTURE_EVENTS : EE::STEP_WAIT_FOR_CLOSE);
        EXPECT_EQ(std::count(gate.asked.begin(), gate.asked.end(), "close-event"),
                  c.tutorialWaitsForTap ? 0 : 1);
        if (c.tutorialWaitsForTap) {
            EXPECT_FALSE(gate.WaitsForTap()) << "the tap went to the tutorial";
        }
        session->SetTutorial(nullptr);
        EXPECT_TRUE(Finish()) << "without the tutorial the card goes on its own";
        TearDown();
        SetUp();
    }
}

} // namespace
