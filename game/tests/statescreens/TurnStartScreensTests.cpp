// What the start of a turn shows: the result of the turn player's war
// decided before his turn, the notice of the last round for the person on
// turn at this device, the tutorial's signals when a tactic became common
// and while the card row is refilled, and a tutorial's say on whether the
// turn has a political phase.
#include "StateScreensWorld.h"

#include "VURNBasicInfoDialog.h"
#include "VURNLabel.h"
#include "VURNLastRoundDialog.h"
#include "VURNMilitaryCard.h"
#include "VURNDeck.h"
#include "VURNWarResultDialog.h"
#include "VURNPlayersOverview.h"

using StateScreensTest::StateScreens;
using StateScreensTest::TurnState;
using VURN::GameSession;

namespace {

// The start of a turn from a chosen step.
class StartAt : public GameSession::InitPlayerRound {
public:
    // The step is set in the body because it belongs to the base class and can't be named in this
    // initialiser list. The next OneStep then runs the chosen step directly, skipping the ones
    // before it.
    StartAt(VURN::GameScene* scene, Step from) : InitPlayerRound(scene, false) { step = from; }
};

// Notices are recognised by the text key in their title, which works because the fixture's SetUp
// makes texts equal their keys. With real texts loaded, this would find nothing.
std::vector<VURN::BasicInfoDialog*> LastRoundNotices(VURN::GameScene& scene) {
    std::vector<VURN::BasicInfoDialog*> found;
    for (VURN::BasicInfoDialog* dialog : ResultsTest::ChildrenOf<VURN::BasicInfoDialog>(*scene.GetRootArea()))
        if (dialog->GetTitle() == "dt_last_turn")
            found.push_back(dialog);
    return found;
}

// Each case changes one thing about who is on turn or who is watching. The notice needs all of it
// at once: a person, at this device, in a live game that is drawn.
TEST_F(StateScreens, TheLastRoundIsAnnouncedToThePersonOnTurnAtThisDevice) {
    const struct {
        const char* name;
        std::function<void(ResultsTest::ResultsWorld&)> arrange;
        bool announced;
    } cases[] = {
        {"this device's seat", [](ResultsTest::ResultsWorld&) {}, true},
        {"another device's seat", [](ResultsTest::ResultsWorld& w) { w.session->SetThisPlayer(&w.Seat(1)); }, false},
        {"a computer seat here", [](ResultsTest::ResultsWorld& w) { w.Seat(0).CreateAI(1); }, false},
        {"a loaded game replayed", [](ResultsTest::ResultsWorld& w) { w.session->SetLoadingState(1); }, false},
        {"a headless game", [](ResultsTest::ResultsWorld& w) { w.game->SetHeadless(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Arrange first restores seat 0 as this device's seat and turns headless off, then applies
        // the case's change, so these settings don't leak from case to case. It doesn't read the
        // final true.
        Arrange({c.name, c.arrange, true});
        world.session->SetLastRound(true);
        world.session->SetState(Brask::Ptr<QOR::State>(new StartAt(world.scene.get(), StartAt::STEP_HAND_OVER)), false);
        world.session->GetCurrentState()->OneStep(0);
        // Arrange doesn't touch the loading state, so it is put back here, once the step that
        // depends on it has run.
        world.session->SetLoadingState(0);
        // The turn goes on underneath, notice or not.
        ASSERT_NE(dynamic_cast<GameSession::PoliticsAndActions*>(world.session->GetCurrentState().get()), nullptr);
        std::vector<VURN::BasicInfoDialog*> notices = LastRoundNotices(*world.scene);
        // This has to be an ASSERT: the code below takes notices[0], and a wrong count must end
        // the test first.
        ASSERT_EQ(notices.size(), c.announced ? 1u : 0u);
        if (notices.empty())
            continue;
        VURN::BasicInfoDialog* notice = notices[0];
        EXPECT_TRUE(notice->IsShown());
        EXPECT_FLOAT_EQ(notice->GetWidth(), VURN::kLastRoundDialogWidth);
        EXPECT_FLOAT_EQ(notice->GetHeight(), VURN::kLastRoundDialogHeight);
        ASSERT_NE(notice->GetTextLabel(), nullptr);
        EXPECT_STREQ(notice->GetTextLabel()->GetText(), "dt_last_turn_info");
        // The pointer is kept for comparing identity: after the notice closes, the very same turn
        // state must still be current, not a new one of the same type.
        const QOR::State* turn = world.session->GetCurrentState().get();
        notice->Close();
        RunSession();
        EXPECT_EQ(world.session->GetCurrentState().get(), turn) << "closing changes nothing of the turn";
        // The scene is shared by all the cases, so a notice left in the root area could be counted
        // again by the next one.
        notice->RemoveFromParent();
    }
    world.session->SetLastRound(false);
}

// The tutorial's phase is the probe: it starts at 0 and becomes 1 once the awaited signal is
// heard.
TEST_F(StateScreens, TheTutorialHearsOfATacticThatBecameCommonOnly) {
    const struct {
        const char* name;
        bool tactic, alreadyCommon, signalled;
    } cases[] = {
        {"a tactic became common", true, false, true},
        {"a tactic merged into the same common one", true, true, false},
        {"a turn without a tactic", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(StateScreensTest::Viewers()[0]);
        Brask::Ptr<DialogTest::GateTutorial> tutorial = world.StartTutorial(false);
        tutorial->AddWaitForSignal("tactic-moved");
        VURN::Military* band = world.Mil("{id: FIGHTING_BAND, age: 1, type: T}");
        // Putting the same band into the common pool first makes the seat's exclusive tactic merge
        // with it instead of becoming a new common one, so no signal is due.
        if (c.alreadyCommon)
            world.session->PutTacticCardToCommonPool(Brask::Ptr<VURN::MilitaryCard>(new VURN::MilitaryCard(band)));
        if (c.tactic)
            world.session->AddExclusiveTactic(&world.Seat(0),
                                              Brask::Ptr<VURN::MilitaryCard>(new VURN::MilitaryCard(band)));
        Brask::Ptr<StartAt> start(new StartAt(world.scene.get(), c.tactic ? StartAt::STEP_TACTICS_COMMON
                                                                           : StartAt::STEP_PREPARE_TURN));
        world.session->SetState(Brask::Ptr<QOR::State>(start.get()), false);
        start->OneStep(0);
        // A start at STEP_TACTICS_COMMON may have reached STEP_PREPARE_TURN by now, and that step
        // is run too. In the case without a tactic it has already run, and the step has normally
        // moved on.
        if (start->GetStep() == StartAt::STEP_PREPARE_TURN)
            start->OneStep(0);
        EXPECT_EQ(tutorial->phase, c.signalled ? 1 : 0);
        world.session->SetTutorial(nullptr);
        // Neither Reset nor Arrange empties the common pool. A band left by the first case would
        // still be there when the second puts in its own.
        world.session->GetCommonTactics().clear();
    }
}

// A viewer who watches gets the dialog, while a headless game gets none. Either way the war is
// resolved in the same step and the turn reaches politics and actions.
TEST_F(StateScreens, AWarDecidedBeforeTheTurnShowsItsResultThenTheTurnBegins) {
    for (const StateScreensTest::Viewer& viewer : StateScreensTest::Viewers()) {
        SCOPED_TRACE(viewer.name);
        Arrange(viewer);
        // The world is shared by the viewers, so wars and culture are set afresh before each war
        // is declared.
        world.Image(0).wars.clear();
        world.Image(1).wars.clear();
        world.Image(0).culturePoints = 20;
        world.Image(1).culturePoints = 30;
        world.War("WAR_OVER_CULTURE", 12, 4);
        Brask::Ptr<StartAt> start(new StartAt(world.scene.get(), StartAt::STEP_PREPARE_TURN));
        world.session->SetState(Brask::Ptr<QOR::State>(start.get()), false);
        // One step settles the war and, for a watched game, puts the information state on top.
        // That is why Shown can find the dialog through the current state.
        start->OneStep(0);
        EXPECT_TRUE(world.Image(0).wars.empty()) << "decided before the turn";
        auto* result = Shown<VURN::WarResultDialog>();
        ASSERT_EQ(result != nullptr, viewer.watched);
        if (result) {
            // The dialog says what is up; the header line under it is cleared.
            EXPECT_FALSE(result->GetTitleText().isEmpty());
            EXPECT_STREQ("", world.scene->GetInfoLabel()->GetText());
            EXPECT_EQ(result->GetAttacker(), &world.Seat(0));
            EXPECT_EQ(result->GetDefender(), &world.Seat(1));
            result->Close();
        }
        // The hand-over follows, as without the dialog.
        EXPECT_EQ(start->GetStep(), StartAt::STEP_HAND_OVER);
        // These frames let the closed dialog's state go and the hand-over run. Checking the step
        // before this shows that the start had already moved on while the dialog was up.
        RunSession();
        EXPECT_NE(dynamic_cast<GameSession::PoliticsAndActions*>(world.session->GetCurrentState().get()), nullptr);
    }
}

TEST_F(StateScreens, TheTutorialHearsTheRowShiftedThenRefilled) {
    world.SceneTest::SceneWorld::Deal(2);
    world.session->SetCurrentAge(1);
    Brask::Ptr<VURN::Deck> deck(world.scene->GetCivilDeck(1));
    world.scene->SetActCivilDeck(deck);
    // Scene and session each hold an active civil deck, so both are given the same one before the
    // refill draws on it.
    world.session->SetActCivilDeck(deck);
    Brask::Ptr<DialogTest::GateTutorial> tutorial = world.StartTutorial(false);
    tutorial->AddWaitForSignal("shifting-end");
    tutorial->AddWaitForSignal("replenishing-end");
    // The refill is a sub-state on top of the fixture's TurnState, so that state must be current
    // again once the refill ends.
    world.session->SetSubState(
        Brask::Ptr<QOR::State>(new GameSession::ReplenishCards(world.scene.get(), true)), true);
    // Pairs of step and signals still awaited before it. Both are open before steps 0 and 1, step
    // 1 brings "shifting-end" and leaves one, and step 2 brings "replenishing-end", which moves
    // the phase to 1.
    const std::vector<std::pair<int, size_t>> waits = {{0, 2}, {1, 2}, {2, 1}};
    for (const auto& [step, waiting] : waits) {
        auto* refill = dynamic_cast<GameSession::ReplenishCards*>(world.session->GetCurrentState().get());
        ASSERT_NE(refill, nullptr) << step;
        EXPECT_EQ(tutorial->GetItems().size(), waiting) << "before step " << step;
        refill->OneStep(0);
    }
    EXPECT_EQ(tutorial->phase, 1) << "both heard, in order";
    EXPECT_EQ(world.session->GetCurrentState().get(), state.get()) << "the refill popped";
    world.session->SetTutorial(nullptr);
}

// Round 5 appears twice, with and without a tutorial, so the difference comes from the tutorial
// and not from the round number. The round stands for the chapter.
TEST_F(StateScreens, ATutorialDecidesWhetherTheTurnHasAPoliticalPhase) {
    const struct {
        const char* name;
        bool tutorial;
        int round;
        bool politics;
    } cases[] = {
        {"a game in round 5", false, 5, true},
        {"a tutorial in its fifth chapter", true, 5, false},
        {"a tutorial in its eighth chapter", true, 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(StateScreensTest::Viewers()[0]);
        world.session->SetRound(c.round);
        if (c.tutorial)
            world.StartTutorial(false);
        Brask::Ptr<GameSession::PoliticsAndActions> turn(new GameSession::PoliticsAndActions(world.scene.get()));
        world.session->SetState(Brask::Ptr<QOR::State>(turn.get()), true);
        EXPECT_EQ(turn->IsPoliticsPhase(), c.politics);
        EXPECT_EQ(turn->IsActionPhase(), !c.politics);
        // Arrange leaves the tutorial in place, so without this it would also govern the next
        // case.
        world.session->SetTutorial(nullptr);
    }
}

} // namespace
