// The politics state shows the aggression results through the information
// dialog state: a repelled aggression to everybody but the defender on his
// own device, a resolved one with what it took, counted from the stocks
// before the rules took them. Headless games and games of computer seats
// only go on at once.
#include <gtest/gtest.h>

#include <functional>

#include "ResultsWorld.h"
#include "VURNAggressionDefendedResultDialog.h"
#include "VURNAggressionResultDialog.h"
#include "VURNGame.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNLootAnimation.h"
#include "VURNShowInfoDialogState.h"
#include "VURNTransaction.h"
#include "VURNWarOverTechnologyDialog.h"
#include "VURNWarOverTechnologyResultDialog.h"

using Brask::Ptr;
using ResultsTest::ResultsWorld;
using VURN::GameSession;

namespace {

// The state at the aggression's resolution, put there by the test.
class ResolvingState : public GameSession::PoliticsAndActions {
public:
    explicit ResolvingState(VURN::GameScene* scene) : PoliticsAndActions(scene) {}
    // Keeps the phase's normal start from running, so the state stays as it is until Put or a test
    // sets it.
    void Init() override {}
    // Sets the state as if play had reached the resolution of an aggression, with the given player
    // to answer. The phase is published last, when the acting player and the awaited action are
    // already in place.
    void Put(VURN::Player* acting, VURN::UnresolvedAction* awaited) {
        phase = PoliticsResolution;
        subStep = SubStepNone;
        actingPlayer = Ptr<VURN::Player>(acting);
        resolvedAction = Ptr<VURN::UnresolvedAction>(awaited);
        PublishPhase();
    }
    // Runs an event through the turn rules in the name of the player it carries. Each call gets a
    // new transaction, so nothing recorded for an earlier event mixes with this one.
    EventExit Apply(VURN::BaseGameEvent& event) {
        transaction = new VURN::Transaction();
        return ApplyTurnAndPoliticsEvent(&event, event.GetPlayer());
    }
    void StartWarChoice() { InitialiseWarOverTechResolution(); }
    // Goes straight to the outcome of an aggression, without a defence being played first; the
    // tests then look at which state and dialog it leaves behind.
    void Evaluate(VURN::Military* card, VURN::Player* attacker, VURN::Player* defender) {
        Ptr<VURN::Transaction> t(new VURN::Transaction());
        DoEvaluateAgression(t.get(), card, attacker, defender, 9, true);
    }
};

class ResultState : public ::testing::Test {
protected:
    // Starts from a game in which results may be shown: not headless, and with several devices.
    // Seat 1 has the turn because it is the attacker in the aggression tests; the war tests give
    // the turn to seat 0.
    void SetUp() override {
        world.game->SetHeadless(false);
        world.session->GetSessionConfig()->gameType = GameSession::GTMultiPlayer;
        world.session->SetTurnPlayer(&world.Seat(1));
        Restart();
    }
    // Undo records and computer players are removed while the session still has its states; the
    // states are cleared last.
    void TearDown() override {
        for (int i = 0; i < 2; ++i) {
            world.Seat(i).ClearTransactionsForUndoRedo();
            world.Seat(i).RemoveAI();
        }
        world.game->SetHeadless(true);
        world.session->ClearStates();
    }
    // Gives the session a fresh resolving state. Earlier states are cleared first, so that an
    // information dialog left by the last case cannot be taken for the result of the next one.
    void Restart() {
        world.session->ClearStates();
        state = new ResolvingState(world.scene.get());
        world.session->SetState(Ptr<QOR::State>(state.get()), false);
    }
    // The dialog of the information state now running, or null.
    template <typename T> T* ShownResult() const {
        // Null has two meanings here: the session is in some other state, or the dialog shown is
        // not of type T. The tests use it both to find a dialog and to prove that none was opened.
        auto* shown = dynamic_cast<GameSession::ShowInfoDialogState*>(world.session->GetCurrentState().get());
        return shown ? dynamic_cast<T*>(shown->GetDialog()) : nullptr;
    }

    ResultsWorld world;
    Ptr<ResolvingState> state;
};

// One row of a table about who sees a dialog: arrange changes the common starting position to that
// viewer's, and shown is the answer expected.
struct Viewer {
    const char* name;
    std::function<void(ResultsWorld&)> arrange;
    bool shown;
};

TEST_F(ResultState, ARepelledAggressionIsShownToAllButTheDefendersOwnDevice) {
    const Viewer cases[] = {
        {"the defender's own device", [](ResultsWorld&) {}, false},
        {"the attacker's device", [](ResultsWorld& w) { w.session->SetThisPlayer(&w.Seat(1)); }, true},
        {"pass and play at the defender's turn",
         [](ResultsWorld& w) { w.session->GetSessionConfig()->gameType = GameSession::GTHotSeat; }, true},
        {"a headless game", [](ResultsWorld& w) { w.session->SetThisPlayer(&w.Seat(1)); w.game->SetHeadless(true); },
         false},
        {"computer seats only",
         [](ResultsWorld& w) {
             w.session->SetThisPlayer(&w.Seat(1));
             w.Seat(0).CreateAI(1);
             w.Seat(1).CreateAI(1);
         },
         true},
    };
    for (const Viewer& c : cases) {
        SCOPED_TRACE(c.name);
        // These three lines undo what the arrange step of the case before may have changed. A new
        // case that alters another setting needs its own reset here or at the end of the loop.
        world.session->SetThisPlayer(&world.Seat(0));
        world.session->GetSessionConfig()->gameType = GameSession::GTMultiPlayer;
        world.game->SetHeadless(false);
        c.arrange(world);
        // Comes after the arrangement, so that the new state starts in the game as this viewer has
        // it.
        Restart();
        // The defender is far stronger: defending without cards succeeds.
        world.Image(0).strengthRating = 20;
        // Seat 1 attacks seat 0 with 6 against 20, so the defence stands with no card played and
        // the hand in the dialog is expected to be empty.
        VURN::UnresolvedAction* action = world.AggressionWorld::Aggression("RAID_I", 1, 0, 6, 20, 2, {});
        state->Put(&world.Seat(0), action);
        VURN::EventAggresionDefense defence(&world.Seat(0), true);
        state->Apply(defence);
        auto* dialog = ShownResult<VURN::AggressionDefendedResultDialog>();
        EXPECT_EQ(dialog != nullptr, c.shown);
        if (dialog) {
            EXPECT_TRUE(dialog->IsShown());
            ASSERT_NE(dialog->GetCardsHand(), nullptr);
            EXPECT_TRUE(dialog->GetCardsHand()->GetCards().empty());
        }
        world.Seat(0).RemoveAI();
        world.Seat(1).RemoveAI();
        // The action was added to the defender's list for this case; left there, it would still be
        // waiting when the next one starts.
        world.Image(0).unresolvedActions.clear();
    }
}

// The intervention moves 7 culture from 12. A dialog built after the rules had run would show 5
// for the defender and 10 for the attacker instead of 12 and 3.
TEST_F(ResultState, AResolvedAggressionCountsFromTheStocksBeforeTheRulesTookThem) {
    world.session->SetThisPlayer(&world.Seat(0));
    world.Image(0).culturePoints = 12;
    world.Image(1).culturePoints = 3;
    state->Evaluate(world.Aggression("ARMED_INTERVENTION"), &world.Seat(1), &world.Seat(0));
    auto* dialog = ShownResult<VURN::AggressionResultDialog>();
    ASSERT_NE(dialog, nullptr);
    std::vector<VURN::LootAnimation*> loot = ResultsTest::ChildrenOf<VURN::LootAnimation>(*dialog);
    ASSERT_EQ(loot.size(), 1u);
    EXPECT_STREQ(loot[0]->GetAttackerLabel()->GetText(), "3");
    EXPECT_STREQ(loot[0]->GetDefenderLabel()->GetText(), "12");
    EXPECT_STREQ(loot[0]->GetAmountLabel()->GetText(), "7");
}

TEST_F(ResultState, TheLootChoiceIsExplainedOnTheRaidersDeviceOnly) {
    world.session->SetThisPlayer(&world.Seat(0));
    const struct {
        const char* name;
        bool raiderHere, headless, explained;
    } cases[] = {{"the raider's device", true, false, true},
                 {"another device", false, false, false},
                 {"a headless game", true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.game->SetHeadless(c.headless);
        // Whether the raider sits at this device is told by this flag alone, as the device's own
        // player stays seat 0 in all three cases.
        world.Seat(1).local = c.raiderHere;
        Restart();
        state->Evaluate(world.Aggression("RAID_9"), &world.Seat(1), &world.Seat(0));
        auto* dialog = ShownResult<VURN::AggressionResultDialog>();
        EXPECT_EQ(dialog != nullptr, c.explained);
        if (!dialog) {
            // With no explanation to show, the game must not pass through an information state at
            // all: the resolving state is still the current one.
            EXPECT_EQ(world.session->GetCurrentState().get(), state.get());
        }
        world.Image(1).unresolvedActions.clear();
    }
    world.Seat(1).local = true;
}

TEST_F(ResultState, TheWarOverTechnologyChoiceOpensForThisDevicesPersonAndItsEventEndsIt) {
    const Viewer cases[] = {
        {"this device's winner", [](ResultsWorld&) {}, true},
        {"a computer winner", [](ResultsWorld& w) { w.Seat(0).CreateAI(1); }, false},
        {"another device's winner", [](ResultsWorld& w) { w.session->SetThisPlayer(&w.Seat(1)); }, false},
        {"a headless game", [](ResultsWorld& w) { w.game->SetHeadless(true); }, false},
    };
    world.session->SetTurnPlayer(&world.Seat(0));
    world.SpecialTech(1, "CIVIC_LAW", "civil", 1, 4);
    for (const Viewer& c : cases) {
        SCOPED_TRACE(c.name);
        world.session->SetThisPlayer(&world.Seat(0));
        world.game->SetHeadless(false);
        c.arrange(world);
        Restart();
        // Each round declares a new war, and clearing both lists first leaves it the only one to
        // be resolved.
        world.Image(0).wars.clear();
        world.Image(1).wars.clear();
        world.War("WAR_OVER_TECHNOLOGY", 9, 4);
        state->StartWarChoice();
        EXPECT_TRUE(state->IsWarOverTechPhase());
        Ptr<VURN::Dialog> open = world.scene->GetDialogForCurrentUnresolvedAction();
        // The pointer is tested before the class is asked for, so a viewer without a dialog gives
        // false, which is what the three other cases expect.
        EXPECT_EQ(open && open->Is(VURN::WarOverTechnologyDialog::CLASS_NAME), c.shown);
        if (open) {
            EXPECT_EQ(open->GetParent(), world.scene->GetRootArea());
            // Its answer, applied, closes the choice and leaves the war phase.
            VURN::EventStealBlueTechs steal(&world.Seat(0));
            // The flags are indexed by the type of technology; 1 is the slot of CIVIC_LAW, the one
            // card the loser has been given here.
            steal.takeSpecialTech[1] = true;
            state->Apply(steal);
            EXPECT_FALSE(state->IsWarOverTechPhase());
            // The winner's own device shows no result of his choice.
            EXPECT_EQ(world.session->GetCurrentState().get(), state.get());
            EXPECT_EQ(world.scene->GetDialogForCurrentUnresolvedAction(), nullptr);
        }
        // Runs for the viewers without a dialog as well, so that each round begins with none open.
        state->DestroyUnresolvedActionDialog();
        world.Seat(0).RemoveAI();
    }
}

// A game saved while this device's winner chose his technologies: the
// replay opens no dialog, the end of the loading asks him again.
TEST_F(ResultState, TheWarOverTechnologyChoiceAwaitedWhenTheReplayEndsIsAskedAgain) {
    world.session->SetTurnPlayer(&world.Seat(0));
    world.session->SetThisPlayer(&world.Seat(0));
    world.SpecialTech(1, "CIVIC_LAW", "civil", 1, 4);
    world.Image(0).wars.clear();
    world.Image(1).wars.clear();
    world.War("WAR_OVER_TECHNOLOGY", 9, 4);
    // The flag has to be set before the choice starts. The phase is then entered as usual and only
    // the dialog is held back.
    world.session->SetIsLoading(true);
    state->StartWarChoice();
    EXPECT_TRUE(state->IsWarOverTechPhase());
    EXPECT_EQ(world.scene->GetDialogForCurrentUnresolvedAction(), nullptr) << "the replay shows no dialog";
    // Ending the loading is what opens the dialog: the test makes no other call between this line
    // and the lookup.
    world.session->SetIsLoading(false);
    Ptr<VURN::Dialog> open = world.scene->GetDialogForCurrentUnresolvedAction();
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->Is(VURN::WarOverTechnologyDialog::CLASS_NAME));
    EXPECT_EQ(static_cast<VURN::WarOverTechnologyDialog*>(open.get())->GetWinner(), &world.Seat(0));
    state->DestroyUnresolvedActionDialog();
}

TEST_F(ResultState, TheOtherDevicesSeeTheTechnologiesTakenCountedFromBefore) {
    world.session->SetTurnPlayer(&world.Seat(0));
    // The device now belongs to seat 1, the loser, while seat 0 makes the choice; this is the
    // viewer who gets to see the result.
    world.session->SetThisPlayer(&world.Seat(1));
    world.SpecialTech(1, "CIVIC_LAW", "civil", 1, 4);
    world.Image(0).sciencePoints = 0;
    world.Image(1).sciencePoints = 10;
    world.War("WAR_OVER_TECHNOLOGY", 9, 4);
    state->StartWarChoice();
    VURN::EventStealBlueTechs steal(&world.Seat(0));
    steal.takeSpecialTech[1] = true;
    state->Apply(steal);
    auto* dialog = ShownResult<VURN::WarOverTechnologyResultDialog>();
    ASSERT_NE(dialog, nullptr);
    // Built before the outcome: 5 won, 4 paid in the technology, 1 point moves from 10.
    std::vector<VURN::LootAnimation*> loot = ResultsTest::ChildrenOf<VURN::LootAnimation>(*dialog);
    ASSERT_EQ(loot.size(), 1u);
    // The defender's label must still say 10, the science he had before the event was applied, and
    // not the 9 left to him afterwards.
    EXPECT_STREQ(loot[0]->GetDefenderLabel()->GetText(), "10");
    EXPECT_STREQ(loot[0]->GetAmountLabel()->GetText(), "1");
}

} // namespace
