// The steps of chapters 1 to 4 on the shipped tutorial game: what a step
// queues for the board it finds, the small-screen and cut-out variants,
// and the branches of a resumed step.
#include "BraskUtils.h"
#include "StepProbe.h"
#include "VURNDataLoader.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <algorithm>
#include <string>
#include <vector>

using TutorialTest::StepProbe;
using TutorialTest::StepWorld;
using VURN::Tutorial;

namespace {

// Step 35 has two shapes, decided by whether the hand is empty. With no cards it queues two spoken
// lines, and the last of them carries the hint; with one card it queues no such line and ends on a
// bare hint item. Both shapes wait with the same hint and ask for the same two cards, at row
// positions 1 and 3.
TEST(TutorialChapters, TakingTwoActionCardsAsksWithALineOnlyWhenTheHandIsEmpty) {
    for (int hand : {0, 1}) {
        StepWorld world;
        ASSERT_TRUE(world.dealt);
        world.HandOf(hand);
        world.probe->Run(35);
        const StepProbe& t = *world.probe;
        EXPECT_EQ(t.Says("tut-round3-cards"), hand == 0) << hand;
        EXPECT_EQ(t.Says("tut-round3-wonder-cards"), hand == 0) << hand;
        EXPECT_EQ(t.Last().type, hand == 0 ? Tutorial::TILine : Tutorial::TIHint) << hand;
        EXPECT_EQ(std::string(t.Last().hint.c_str()), "tut-hint-2-leftmost-actions");
        EXPECT_TRUE(t.Last().waitsWithHint);
        EXPECT_EQ(t.Last().fragile, hand == 0);
        EXPECT_EQ(t.cardsToTake, (std::vector<int>{1, 3}));
        EXPECT_EQ(t.cardsToTakeCount, 2);
    }
}

TEST(TutorialChapters, TheFirstRoundAddsTheSmallScreenLineOnlyOnSmallScreens) {
    for (bool small : {false, true}) {
        StepWorld world;
        world.probe->smallScreenTexts = small;
        world.probe->Run(5);
        EXPECT_EQ(world.probe->Says("tut-round1-small-screen"), small);
        EXPECT_EQ(std::string(world.probe->Last().hint.c_str()), "tut-hint-zoom-menistral");
        // The card to zoom pulses before the last line.
        const auto& items = world.probe->GetItems();
        // Only the presence of the pulse on row card 4 is checked, not its place in the queue.
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const auto& item) {
            return item->type == Tutorial::TIComponentPulsing && item->component.get() == world.probe->RowCard(4);
        }));
    }
}

TEST(TutorialChapters, TheTourOfTheTableauMovesItsFirstMarksOnScreensWithCutouts) {
    struct Case {
        int cutouts;
        float x, y;
    } cases[] = {{0, -110, 220}, {1, -65, 180}};
    for (const Case& c : cases) {
        StepWorld world;
        // The override is global to the program and has to be in place before Run, because the
        // step picks its offsets while it queues its items. It is set back to -1 straight after,
        // so that a failing ASSERT further down cannot leave it on for later tests.
        Brask::Utils::SetScreenCutoutsOverride_internal(c.cutouts);
        world.probe->Run(4);
        Brask::Utils::SetScreenCutoutsOverride_internal(-1);
        const auto& items = world.probe->GetItems();
        const auto first = std::find_if(items.begin(), items.end(),
                                        [](const auto& item) { return item->type == Tutorial::TIEmphasize; });
        ASSERT_NE(first, items.end());
        EXPECT_FLOAT_EQ((*first)->offsetX, c.x) << c.cutouts;
        EXPECT_FLOAT_EQ((*first)->offsetY, c.y) << c.cutouts;
        EXPECT_NE((*first)->component.get(), nullptr) << "the farm's map object";
    }
}

TEST(TutorialChapters, AResumedHandLimitStepAsksForTheUndosStillMissing) {
    // Three undoable steps are performed, so the hint names three less those already taken back:
    // with one undone it is "tut-hint-undo2". With all three undone the step has nothing left to
    // wait for.
    struct Case {
        int undone;
        const char* hint; // null: a tap goes on
    } cases[] = {{0, "tut-hint-undo3"}, {1, "tut-hint-undo2"}, {2, "tut-hint-undo1"}, {3, nullptr}};
    for (const Case& c : cases) {
        StepWorld world;
        VURN::Player& me = *world.players[0];
        TutorialTest::PerformUndoableSteps(me, 3);
        for (int i = 0; i < c.undone; ++i)
            me.UndoLastTransaction();
        world.probe->Run(40, true);
        const StepProbe& t = *world.probe;
        EXPECT_FALSE(t.welcomeBackPending);
        // This must be an ASSERT, as the next line reads the second text by index.
        ASSERT_EQ(t.Texts().size(), 2u) << "the greeting and the continuation";
        EXPECT_EQ(t.Texts()[1], "tut-round4-cont-undo");
        EXPECT_EQ(t.Last().waitsWithHint, c.hint != nullptr) << c.undone;
        if (c.hint) {
            EXPECT_EQ(std::string(t.Last().hint.c_str()), c.hint);
        }
        // Steps that were not undone are still on the player here, all three of them in the first
        // case, so they are dropped before the world goes away.
        me.ClearTransactionsForUndoRedo();
    }
}

TEST(TutorialChapters, ResumedStepsGreetOnceAndSkipTheirExplanations) {
    // Step 39 appears twice because the hand decides its shape: with three cards a line comes
    // before the hint item, with two the hint item follows the greeting directly.
    struct Case {
        int step;
        int hand;
        std::vector<std::string> lines; // after the greeting
        bool hintItemLast;
    } cases[] = {
        {13, 0, {}, false},
        {39, 3, {"tut-round4-cont-taking"}, true},
        {39, 2, {}, true},
        {30, 0, {"tut-round3-population2", "tut-round3-population-worker", "tut-round3-urban-buildings"}, false},
    };
    for (const Case& c : cases) {
        StepWorld world;
        world.HandOf(c.hand);
        world.probe->Run(c.step, true);
        std::vector<std::string> texts = world.probe->Texts();
        ASSERT_FALSE(texts.empty()) << c.step;
        const std::string greeting = texts.front();
        // Any of the three greetings may come up, so the test accepts each and then removes it,
        // which lets the remaining lines be compared exactly.
        EXPECT_TRUE(greeting == "tut-afterload" || greeting == "tut-afterload1" || greeting == "tut-afterload2")
            << greeting;
        texts.erase(texts.begin());
        EXPECT_EQ(texts, c.lines) << c.step << " with " << c.hand;
        EXPECT_EQ(world.probe->Last().type == Tutorial::TIHint, c.hintItemLast) << c.step;
    }
}

} // namespace
