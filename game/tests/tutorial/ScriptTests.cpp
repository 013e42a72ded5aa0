// The script frame: the step table, the way from step to step, the start
// of a new and of a loaded tutorial, the rule hooks, the board parts, and
// the session's calls into the tutorial.
#include "BraskGestureEvent.h"
#include "QORUIEvents.h"
#include "TutorialWorld.h"
#include "RecordingAnalytics.h"
#include "VURNGame.h"
#include "VURNGameSessionStates.h"

#include <string>

using TutorialTest::TutorialSceneWorld;
using VURN::GameScene;
using VURN::Tutorial;

namespace {

// The real script with a count of the steps it ran.
class CountingTutorial : public Tutorial {
public:
    using Tutorial::Tutorial;
    // The step number is stored before the base class runs the step. A step that the base starts
    // from inside this call is therefore stored after the one that led to it, and the list keeps
    // the order in which the steps began.
    void PerformPhase() override {
        ran.push_back(phase);
        Tutorial::PerformPhase();
    }
    // Step numbers in the order they ran. Setting a phase with SetPhase adds nothing here, since
    // only PerformPhase writes to the list.
    std::vector<int> ran;
};

// Builds the tutorial on the world's scene and session and hands it to the session through a
// base-class pointer. The returned pointer refers to the same object, so a test can drive the
// tutorial directly or through the session and read the result from either side.
Brask::Ptr<CountingTutorial> Attach(TutorialSceneWorld& world) {
    Brask::Ptr<CountingTutorial> tutorial(new CountingTutorial(world.scene.get(), world.session.get()));
    world.session->SetTutorial(Brask::Ptr<Tutorial>(tutorial.get()));
    return tutorial;
}

// A step's chapter follows from the first steps listed at the end, not from its name. Step 137 is
// called R10_intro but counts as chapter 9, because chapter 9 runs from 108 and chapter 10 begins
// only at 139.
TEST(TutorialScript, StepNamesAndChapters) {
    struct Case {
        int step;
        const char* name;
        int chapter;
    } cases[] = {{0, "init", 0},         {1, "intro", 1},          {9, "R1_production", 1},
                 {10, "R2_intro", 2},    {38, "R4_intro", 4},      {90, "R7_opponent", 7},
                 {108, "R9_intro", 9},   {137, "R10_intro", 9},    {139, "R10_event_played", 10},
                 {157, "End", 10},       {158, nullptr, 10},       {159, nullptr, 10},
                 {160, nullptr, 10},     {-1, nullptr, 0}};
    for (const Case& c : cases) {
        const char* name = Tutorial::GetStepIdent(c.step);
        if (c.name)
            EXPECT_STREQ(name, c.name) << c.step;
        else
            EXPECT_EQ(name, nullptr) << c.step;
        // Chapters are compared for steps 0 to 159 only. The chapter given in the table for 160
        // and -1 is never looked at; those two rows check that a number outside the script yields
        // a null name.
        if (c.step >= 0 && c.step <= 159) {
            EXPECT_EQ(Tutorial::ChapterOfStep(c.step), c.chapter) << c.step;
        }
    }
    const int firsts[] = {1, 10, 25, 38, 50, 58, 68, 91, 108, 139};
    for (int chapter = 1; chapter <= 10; ++chapter)
        EXPECT_EQ(Tutorial::FirstStepOfChapter(chapter), firsts[chapter - 1]);
}

TEST(TutorialScript, NextPhaseStopsAtTheLastStep) {
    TutorialSceneWorld world;
    auto tutorial = Attach(world);
    // SetPhase places the tutorial on step 158 without running it, which is why the list holds 159
    // alone after the first NextPhase.
    tutorial->SetPhase(158);
    tutorial->NextPhase();
    EXPECT_EQ(tutorial->ran, std::vector<int>{159});
    tutorial->NextPhase();
    EXPECT_EQ(tutorial->ran, std::vector<int>{159}) << "nothing runs after step 159";
    EXPECT_EQ(tutorial->GetPhase(), 159);
    world.session->SetTutorial(nullptr);
}

// Each step the script reaches is tagged through the usage-event facade.
TEST(TutorialScript, EveryStepIsReportedAsAUsageEvent) {
    // Declared ahead of the world, so it is destroyed after it. The game holds only a plain
    // pointer to this local object until the interface is set back to null.
    QORTest::RecordingAnalytics recording;
    TutorialSceneWorld world;
    VURN::Game* game = VURN::GetVURNGame();
    ASSERT_NE(game, nullptr);
    game->GetAnalytics().SetInterface(&recording);
    auto tutorial = Attach(world);
    tutorial->SetPhase(0);
    // Moves from step 0 to step 1, whose name is the first event expected; step 0 itself is not
    // reported. The loop that follows stops as soon as the phase leaves 1, and after four taps at
    // the latest, so a script that stays on the greeting fails the checks instead of hanging the
    // run.
    tutorial->NextPhase();
    // The greeting waits for a tap, then the short delay.
    for (int tap = 0; tap < 4 && tutorial->GetPhase() == 1; ++tap)
        tutorial->ApplyTap();
    // Detached before the checks, because a failed ASSERT returns from the test at once and would
    // leave the game pointing at a dead local.
    game->GetAnalytics().SetInterface(nullptr);
    ASSERT_EQ(recording.events.size(), 3u);
    EXPECT_EQ(recording.events[0], "TUTP step=intro");
    EXPECT_EQ(recording.events[1], "TUTP step=tut-intro") << "the greeting is a spoken line";
    EXPECT_EQ(recording.events[2], "TUTP step=intro_cards");
    for (const std::string& event : recording.events)
        EXPECT_EQ(event.rfind("TUTP step=", 0), 0u) << event;
    world.session->SetTutorial(nullptr);
}

TEST(TutorialScript, ANewTutorialHidesFifteenPartsAndWaitsForTheDeal) {
    for (bool loading : {false, true}) {
        TutorialSceneWorld world;
        auto tutorial = Attach(world);
        // The flag has to be set before InitTutorial, which decides by it whether to queue the
        // wait for the deal. The parts are hidden in both cases.
        world.session->SetIsLoading(loading);
        tutorial->InitTutorial();
        for (int part = 0; part < GameScene::BP_COUNT; ++part)
            EXPECT_FALSE(world.scene->IsBoardPartVisible(GameScene::BoardPart(part))) << part;
        if (loading) {
            EXPECT_TRUE(tutorial->GetItems().empty()) << "a loaded game's step comes from the board";
        } else {
            // A new game queues exactly one item, the wait for the signal "dealt". Sending that
            // signal through the session releases it and step 1 runs.
            ASSERT_EQ(tutorial->GetItems().size(), 1u);
            EXPECT_EQ(tutorial->GetItems().front()->name, "dealt");
            world.session->TutorialSignal("dealt");
            // Stops the test here if no step ran, since front() on an empty vector is undefined.
            // Only the first entry is checked, so steps that follow on their own do not matter.
            ASSERT_FALSE(tutorial->ran.empty());
            EXPECT_EQ(tutorial->ran.front(), 1) << "the deal starts step 1";
        }
        world.session->SetIsLoading(false);
        world.session->SetTutorial(nullptr);
    }
}

TEST(TutorialScript, ShowUIComponentShowsTheNamedPartOnly) {
    TutorialSceneWorld world;
    auto tutorial = Attach(world);
    // Hides all the parts first, so that the count of visible ones below starts from zero.
    tutorial->InitTutorial();
    const struct {
        const char* name;
        GameScene::BoardPart part;
    } cases[] = {{"ratings", GameScene::BP_NATION_RATINGS},     {"players_button", GameScene::BP_PLAYERS_OVERVIEW_BUTTON},
                 {"log", GameScene::BP_LOG_BUTTON},             {"free_workers", GameScene::BP_FREE_WORKER_POOL},
                 {"blue_bank", GameScene::BP_BLUE_BANK},        {"yellow_bank", GameScene::BP_YELLOW_BANK},
                 {"new_population", GameScene::BP_NEW_POPULATION_BUTTON},
                 {"military_actions", GameScene::BP_MILITARY_ACTIONS},
                 {"civil_actions", GameScene::BP_CIVIL_ACTIONS}, {"events_deck", GameScene::BP_EVENT_DECKS},
                 {"civil_deck", GameScene::BP_CIVIL_DECK},      {"military_deck", GameScene::BP_MILITARY_DECK},
                 {"detail_arrows", GameScene::BP_DETAIL_ARROWS}, {"strength", GameScene::BP_STRENGTH},
                 {"zoom_arrows", GameScene::BP_ZOOM_ARROWS}};
    // An unknown name must change nothing. If it showed a part, the first case would count two
    // visible parts where one is expected.
    tutorial->ShowUIComponent("no_such_part");
    int shown = 0;
    for (const auto& c : cases) {
        tutorial->ShowUIComponent(c.name);
        ++shown;
        int visible = 0;
        for (int part = 0; part < GameScene::BP_COUNT; ++part)
            visible += world.scene->IsBoardPartVisible(GameScene::BoardPart(part)) ? 1 : 0;
        EXPECT_TRUE(world.scene->IsBoardPartVisible(c.part)) << c.name;
        // Parts stay visible once shown, so the total must grow by exactly one per name: 1 after
        // "ratings", 2 after "players_button", up to 15 after "zoom_arrows". A name that also
        // showed a second part, or hid an earlier one, would break the count.
        EXPECT_EQ(visible, shown) << c.name;
    }
    world.session->SetTutorial(nullptr);
}

TEST(TutorialScript, PoliticsFromRoundEightMilitaryCardsFromRoundSeven) {
    TutorialSceneWorld world;
    auto tutorial = Attach(world);
    struct Case {
        int round;
        bool politics, military;
    } cases[] = {{1, false, false}, {6, false, false}, {7, false, true}, {8, true, true}, {10, true, true}};
    for (const Case& c : cases) {
        // Each rule is asked twice, of the tutorial and of the session, to check that the session
        // passes on the tutorial's answer. Round 7 is the one listed round where the two rules
        // differ: military cards are drawn but there are no politics yet.
        world.session->SetRound(c.round);
        EXPECT_EQ(tutorial->HasPoliticalPhase(), c.politics) << c.round;
        EXPECT_EQ(world.session->TutorialHasPoliticalPhase(), c.politics) << c.round;
        EXPECT_EQ(tutorial->DrawsMilitaryCards(), c.military) << c.round;
        EXPECT_EQ(world.session->TutorialDrawsMilitaryCards(), c.military) << c.round;
    }
    world.session->SetTutorial(nullptr);
    // Round 7 is chosen because the tutorial would refuse politics here. With no tutorial attached
    // the session answers true, so the restriction does not outlive it.
    world.session->SetRound(7);
    EXPECT_TRUE(world.session->TutorialHasPoliticalPhase()) << "other games keep their rules";
    EXPECT_TRUE(world.session->TutorialDrawsMilitaryCards());
}

TEST(TutorialScript, TheStepAfterLoadingIsReadOffTheBoard) {
    using Board = Tutorial::LoadedBoard;
    // Starts from a default board with the given round and a leader in play, then applies the
    // case's change last, so that a case can take the leader away again.
    auto board = [](int round, auto&& change) {
        Board b;
        b.round = round;
        b.hasLeader = true;
        change(b);
        return b;
    };
    // The round does not settle the chapter alone. In round 3, the player's own production gives
    // step 36, still in chapter 3 (25 to 37), while the opponent's gives 44 in chapter 4. Round 1
    // in production with one player already gives 10, the first step of chapter 2. Round 0 is
    // treated like round 1, and rounds past 10 land on the last step, 159.
    struct Case {
        const char* what;
        Board board;
        int step;
    } cases[] = {
        {"chapter 1, empty hand", board(1, [](Board& b) { b.hand = 0; }), 1},
        {"chapter 1, a card in hand", board(1, [](Board& b) { b.hand = 1; }), 8},
        {"saved before round 1", board(0, [](Board& b) { b.hand = 0; }), 1},
        {"chapter 2, no leader", board(2, [](Board& b) { b.hasLeader = false; }), 10},
        {"chapter 2, two on mine and farm", board(2, [](Board& b) { b.mineA = b.farmA = 2; }), 11},
        {"chapter 2, one action", board(2, [](Board& b) { b.civilActions = 1; }), 17},
        {"round 3 in the opponent's production",
         board(3, [](Board& b) { b.inProduction = b.othersTurn = true; b.canRedo = true; b.freeWorkers = 1; }), 44},
        {"round 3 in the own production", board(3, [](Board& b) { b.inProduction = true; b.hand = 2; }), 36},
        {"one player in production", board(1, [](Board& b) { b.inProduction = b.onePlayer = true; b.hasLeader = false; }), 10},
        {"chapter 5, no stage yet", board(5, [](Board& b) { b.hasWonderUnderConstruction = true; }), 50},
        // The action cards played bring four resources; the second mine is still to upgrade.
        {"chapter 6, actions played", board(6, [](Board& b) { b.mineIDeveloped = true; b.mineI = 1; b.resources = 4; }), 63},
        {"chapter 6, second mine upgraded",
         board(6, [](Board& b) { b.mineIDeveloped = true; b.mineI = 2; b.resources = 3; }), 64},
        // In the own action phase the government card is asked for until it is in the hand.
        {"chapter 7, government to take", board(7, [](Board& b) {
             b.infantryADeveloped = true; b.infantryA = 2; b.hasMilitarySpecial = true; b.actionPhase = true;
         }), 86},
        {"chapter 7, government taken", board(7, [](Board& b) {
             b.infantryADeveloped = true; b.infantryA = 2; b.hasMilitarySpecial = true; b.actionPhase = true;
             // The only difference from the case before: with this card held the step moves from
             // 86 to 87.
             b.holdsMonarchy = true;
         }), 87},
        {"chapter 9, the discard", board(9, [](Board& b) { b.discardPhase = true; }), 132},
        {"chapter 10", board(10, [](Board&) {}), 139},
        {"past chapter 10", board(11, [](Board&) {}), 159},
    };
    // The choice is a static function of the board passed in, so these cases need no scene,
    // session or running tutorial.
    for (const Case& c : cases)
        EXPECT_EQ(Tutorial::ChooseStepAfterLoad(c.board), c.step) << c.what;
}

TEST(TutorialScript, RestoringChapterTwoKeepsRatingsAndFreeWorkersHidden) {
    TutorialSceneWorld world;
    auto tutorial = Attach(world);
    // Starts with everything hidden, so a part seen after loading was shown by the restore.
    tutorial->InitTutorial();
    world.session->SetRound(2);
    // The fixture's seat has no leader: step 10.
    tutorial->AfterLoad();
    ASSERT_FALSE(tutorial->ran.empty());
    EXPECT_EQ(tutorial->ran.front(), 10);
    EXPECT_TRUE(world.scene->IsBoardPartVisible(GameScene::BP_CIVIL_ACTIONS));
    EXPECT_FALSE(world.scene->IsBoardPartVisible(GameScene::BP_NATION_RATINGS));
    EXPECT_FALSE(world.scene->IsBoardPartVisible(GameScene::BP_FREE_WORKER_POOL));
    EXPECT_FALSE(world.scene->IsBoardPartVisible(GameScene::BP_MILITARY_ACTIONS));
    // Step 104 lies in chapter 8 (91 to 107), so more parts come back than for step 10. The call
    // works on the board as AfterLoad left it, and a part it does not show stays hidden.
    tutorial->RestoreBoardForPhase(104, false);
    EXPECT_TRUE(world.scene->IsBoardPartVisible(GameScene::BP_EVENT_DECKS));
    EXPECT_TRUE(world.scene->IsBoardPartVisible(GameScene::BP_ZOOM_ARROWS));
    EXPECT_FALSE(world.scene->IsBoardPartVisible(GameScene::BP_PLAYERS_OVERVIEW_BUTTON)) << "left as it is";
    world.session->SetTutorial(nullptr);
}

TEST(TutorialScript, TheWelcomeBackGreetsWithOneOfThreeLines) {
    TutorialSceneWorld world;
    auto tutorial = Attach(world);
    tutorial->SetSpeaker(world.scene->GetRootArea());
    // Set by hand to ask for the greeting; DoWelcomeBack clears it again and queues a delay of
    // 1000 followed by the spoken line.
    tutorial->welcomeBackPending = true;
    tutorial->DoWelcomeBack();
    EXPECT_FALSE(tutorial->welcomeBackPending);
    ASSERT_EQ(tutorial->GetItems().size(), 2u);
    EXPECT_EQ(tutorial->GetItems()[0]->type, VURN::TutorialTools::TIDelay);
    EXPECT_EQ(tutorial->GetItems()[0]->value, 1000);
    const std::string text = tutorial->GetItems()[1]->text.c_str();
    // Finding the text at position 0 makes this a prefix test. Which of the lines is picked is not
    // fixed, so only their common beginning can be checked.
    EXPECT_EQ(text.rfind("tut-afterload", 0), 0u) << text;
    world.session->SetTutorial(nullptr);
}

// The board's router holds the tutorial's wait for a tap: a tap or a
// button's press moves the tutorial on, any other gesture is swallowed. The
// framework's special-event hook is left alone, so nothing is taken before
// the router runs.
TEST(TutorialScript, TheBoardRouterHandsTapsAndButtonPressesToTheWaitingTutorial) {
    Brask::TapGestureEvent tap;
    QOR::UIButtonEvent press;
    Brask::DragStartGestureEvent drag;
    const struct {
        const char* name;
        const Brask::GestureEvent* gesture;
        bool movesOn;
    } cases[] = {{"tap", &tap, true}, {"button press", &press, true}, {"drag", &drag, false}};
    for (const auto& c : cases) {
        // A fresh world for each gesture, since a tap or press uses up an item of the queue.
        TutorialSceneWorld world;
        auto tutorial = Attach(world);
        Brask::Ptr<VURN::GameSession::BaseState> state(new VURN::GameSession::BaseState(world.scene.get()));
        // The delay is what the gesture may end. The signal behind it is not sent, so it keeps the
        // queue from running on: one item left means that just the delay was skipped, two that
        // nothing moved.
        tutorial->AddDelay(5000);
        tutorial->AddWaitForSignal("never");
        tutorial->ProcessActItem();
        // The hook has to decline the gesture and leave both items, so that the change counted
        // after ProcessEvent can only come from the router. ProcessEvent returns true for the drag
        // as well, although it moves nothing on.
        EXPECT_FALSE(state->ProcessSpecialEvent(nullptr, c.gesture)) << c.name;
        EXPECT_EQ(tutorial->GetItems().size(), 2u) << c.name << ": the hook left the wait alone";
        EXPECT_TRUE(state->ProcessEvent(nullptr, c.gesture)) << c.name << ": swallowed while waiting";
        EXPECT_EQ(tutorial->GetItems().size(), c.movesOn ? 1u : 2u) << c.name;
        world.session->SetTutorial(nullptr);
    }
}

// A state's interface refresh is the game session's: after the board's look
// is reset, what the tutorial points at pulses again; a cancel is the same.
TEST(TutorialScript, AStatesRefreshPutsTheTutorialsPulseBack) {
    TutorialSceneWorld world;
    auto tutorial = Attach(world);
    Brask::Ptr<QOR::Area> target(new QOR::Area());
    target->SetSize(10, 10);
    // The target has to sit in the scene's root area to belong to the board whose look is
    // refreshed.
    world.scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(target.get()), 0, 0);
    tutorial->SetComponentPulsing(target.get());
    Brask::Ptr<VURN::GameSession::BaseState> state(new VURN::GameSession::BaseState(world.scene.get()));
    for (bool cancel : {false, true}) {
        target->SetVisualState(QOR::Component::Pulsing, true);
        // Both routes are run on the same target, first SetUI and then Cancel.
        cancel ? state->Cancel() : state->SetUI();
        EXPECT_TRUE(target->HasVisualState(QOR::Component::Pulsing)) << "cancel " << cancel;
    }
    world.session->SetTutorial(nullptr);
}

TEST(TutorialScript, TheQuitEndsTheTutorialOnTheSessionsNextFrame) {
    TutorialSceneWorld world;
    auto tutorial = Attach(world);
    tutorial->AddQuit();
    // Running the quit item only marks the tutorial as finished and records the request. The
    // session still holds the tutorial and its players until its next update.
    tutorial->ProcessActItem();
    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_TRUE(tutorial->QuitRequested());
    EXPECT_EQ(world.session->GetTutorial(), tutorial.get()) << "nothing is torn down inside the quit";
    EXPECT_GT(world.session->GetPlayersCount(), 0);
    // The session's update acts on the request: it lets go of the tutorial and asks the game for
    // the main menu. That is why this test does not detach the tutorial itself.
    world.session->update(16);
    EXPECT_EQ(world.session->GetTutorial(), nullptr);
    EXPECT_EQ(world.game->GetPendingSceneChange(), VURN::Game::CST_MAIN_MENU)
        << "the game cleans the session up on its next frame";
    // The test's own pointer still reaches the tutorial after the session has dropped it. A late
    // refresh on the finished tutorial must not put up a tap eater again.
    tutorial->SetUI();
    EXPECT_EQ(tutorial->GetTapEater(), nullptr);
}

} // namespace
