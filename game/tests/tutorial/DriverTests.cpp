// The item queue and its driver on a fake script: what runs at once, what
// waits, and what ends a wait (taps, signals, time, the turn, the quit).
#include "BraskGestureEvent.h"
#include "TutorialWorld.h"

using TutorialTest::ScriptedTutorial;
using TutorialTest::TutorialSceneWorld;
using Item = VURN::TutorialTools;

namespace {

// A step that holds the script where it is.
void Hold(ScriptedTutorial& t) { t.AddWaitForSignal("never"); }

// Start works through the queue as long as the head item needs no waiting. The caption and the
// pause are carried out and removed within that one call, and it stops at the line, which stays at
// the head until a tap.
TEST(TutorialDriver, InstantItemsRunInOneCallAndTheLineWaitsForATap) {
    TutorialSceneWorld world;
    // Scripted takes the steps as a list of functions, and phase is the index of the step being
    // played. The second step is Hold, so a script that moves on comes to rest in phase 1, where
    // the test can look at it.
    auto tutorial = world.Scripted({[](ScriptedTutorial& t) {
                                        t.SetSpeaker(t.GetScene()->GetRootArea());
                                        t.AddCaption("caption_round");
                                        t.AddPause();
                                        t.AddLineString("Hi");
                                    },
                                    Hold});
    tutorial->Start();
    EXPECT_TRUE(world.session->IsPaused()) << "the pause ran with the caption";
    ASSERT_EQ(tutorial->GetItems().size(), 1u);
    EXPECT_EQ(tutorial->GetItems().front()->type, Item::TILine);
    ASSERT_NE(tutorial->GetBubble(), nullptr);
    EXPECT_TRUE(tutorial->WaitsForTap());
    // 100 frames of 16 ms are 1.6 seconds. Time alone must not remove the line, however long the
    // player looks at it.
    for (int frame = 0; frame < 100; ++frame)
        tutorial->Update(16);
    EXPECT_EQ(tutorial->phase, 0) << "only a tap ends a line";
    // One tap is enough here, while a line that is still being typed takes two, as the next test
    // shows.
    tutorial->ApplyTap();
    EXPECT_EQ(tutorial->phase, 1);
    EXPECT_EQ(tutorial->GetBubble(), nullptr) << "the line's bubble leaves with it";
}

TEST(TutorialDriver, TheFirstTapCompletesATypingLineTheSecondMovesOn) {
    TutorialSceneWorld world;
    auto tutorial = world.Scripted({[](ScriptedTutorial& t) {
                                        t.SetSpeaker(t.GetScene()->GetRootArea());
                                        // The text is long so that it is still being typed when
                                        // the first tap comes. No frame is played between Start
                                        // and that tap.
                                        t.AddLineString("Your people wait for your first word, leader.");
                                        t.AddPause();
                                    },
                                    Hold});
    tutorial->Start();
    ASSERT_NE(tutorial->GetBubble(), nullptr);
    EXPECT_FALSE(tutorial->GetBubble()->IsFinished());
    tutorial->ApplyTap();
    ASSERT_NE(tutorial->GetBubble(), nullptr);
    EXPECT_TRUE(tutorial->GetBubble()->IsFinished());
    // The line and the pause behind it are both still queued: the first tap changed only the
    // bubble, so the session is not paused yet.
    EXPECT_EQ(tutorial->GetItems().size(), 2u);
    EXPECT_FALSE(world.session->IsPaused());
    // This one call removes the line, runs the pause, finds the queue empty and starts step 1.
    // Nothing in that chain waits for a further frame.
    tutorial->ApplyTap();
    EXPECT_TRUE(world.session->IsPaused()) << "the pause after the line ran";
    EXPECT_EQ(tutorial->phase, 1) << "and the emptied queue started the next step";
}

TEST(TutorialDriver, AWaitEndsOnlyOnItsOwnSignalOutsideLoading) {
    TutorialSceneWorld world;
    auto tutorial = world.Scripted({[](ScriptedTutorial& t) { t.AddWaitForSignal("shifting-end"); }, Hold});
    tutorial->Start();
    // A signal is compared by name with the one the head item waits for. Another name leaves the
    // wait as it is.
    tutorial->ApplySignal("dealt");
    EXPECT_EQ(tutorial->phase, 0);
    // The right name is sent while the session is loading and has to be ignored, or a replayed
    // game would push the script ahead of the player.
    world.session->SetIsLoading(true);
    tutorial->ApplySignal("shifting-end");
    EXPECT_EQ(tutorial->phase, 0) << "replayed events send no signals";
    world.session->SetIsLoading(false);
    tutorial->ApplySignal("shifting-end");
    EXPECT_EQ(tutorial->phase, 1);
    // Step 1 waits for "never", so this repeat finds no wait of its own name. It is dropped and
    // does not help a later wait either.
    tutorial->ApplySignal("shifting-end");
    EXPECT_EQ(tutorial->phase, 1) << "signals are not stored";
}

TEST(TutorialDriver, ADelayEndsInTheFrameThatUsesItUp) {
    struct Case {
        float delay, frame;
        // The expected frame is delay divided by frame, rounded up. 1000 / 16 is 62.5, so frame 63
        // ends it; 32 / 16 is exactly 2, and the frame that reaches zero already counts; a delay
        // of 10 is used up by the first frame of 16.
        int endsInFrame;
    } cases[] = {{1000, 16, 63}, {32, 16, 2}, {16, 16, 1}, {10, 16, 1}};
    for (const Case& c : cases) {
        TutorialSceneWorld world;
        auto tutorial = world.Scripted({[&](ScriptedTutorial& t) { t.AddDelay(c.delay); }, Hold});
        tutorial->Start();
        ASSERT_NE(tutorial->GetTapEater(), nullptr);
        EXPECT_TRUE(tutorial->GetTapEater()->IsVisible()) << "a delay eats the taps";
        int frame = 0;
        // The limit of 1000 frames keeps a delay that does not end from hanging the run. The
        // comparison below then fails with 1000.
        while (tutorial->phase == 0 && frame < 1000) {
            ++frame;
            tutorial->Update(c.frame);
        }
        EXPECT_EQ(frame, c.endsInFrame) << c.delay;
        // Step 1 has started by now, and its wait for a signal leaves the taps to the board.
        EXPECT_FALSE(tutorial->GetTapEater()->IsVisible());
    }
}

TEST(TutorialDriver, ATapEndsADelayAtOnceAndADelayOfZeroWaitsForIt) {
    // Ten frames use up 160 ms, which leaves the delay of 1000 far from its end. The delay of 0
    // does not count as already over: it has no end in time and stands until the tap.
    for (float delay : {1000.0f, 0.0f}) {
        TutorialSceneWorld world;
        auto tutorial = world.Scripted({[&](ScriptedTutorial& t) { t.AddDelay(delay); }, Hold});
        tutorial->Start();
        for (int frame = 0; frame < 10; ++frame)
            tutorial->Update(16);
        EXPECT_EQ(tutorial->phase, 0);
        EXPECT_TRUE(tutorial->WaitsForTap());
        tutorial->ApplyTap();
        EXPECT_EQ(tutorial->phase, 1) << delay;
        // The tap also clears what was left of the long delay, so nothing of it carries over into
        // the next step.
        EXPECT_EQ(tutorial->GetDelayRemaining(), 0);
    }
}

TEST(TutorialDriver, AWaitForTheTurnEndsInTheActionOrPoliticsPhase) {
    TutorialSceneWorld world;
    auto tutorial = world.Scripted({[](ScriptedTutorial& t) { t.AddWaitForTurn(); }, Hold});
    tutorial->Start();
    tutorial->Update(16);
    EXPECT_EQ(tutorial->phase, 0);
    // No signal and no tap follow. The state of the session and one more frame are enough to end
    // the wait.
    world.session->SetPoliticsAndActionsPhase(11, false);
    tutorial->Update(16);
    EXPECT_EQ(tutorial->phase, 1);
}

TEST(TutorialDriver, ALineThatWaitsForAnActionLetsTheBoardTakeTaps) {
    TutorialSceneWorld world;
    auto tutorial = world.Scripted({[](ScriptedTutorial& t) {
                                        t.SetSpeaker(t.GetScene()->GetRootArea());
                                        t.AddLineString("Build a farm.");
                                        // Both modifiers change the item queued last, so they have
                                        // to come directly after the line they are meant for.
                                        t.LastItemWaitsWithHint("tut-hint-pop");
                                        t.LastItemIsFragile();
                                    },
                                    Hold});
    // SetUI is called before Start so that the tap eater can be seen with nothing queued. Start
    // then puts the line at the head, and because that line waits for an action the eater has to
    // give way, or the player could not reach the board.
    tutorial->SetUI();
    ASSERT_NE(tutorial->GetTapEater(), nullptr);
    EXPECT_TRUE(tutorial->GetTapEater()->IsVisible()) << "an empty queue eats the taps";
    tutorial->Start();
    EXPECT_FALSE(tutorial->GetTapEater()->IsVisible());
    EXPECT_FALSE(tutorial->WaitsForTap());
    EXPECT_TRUE(tutorial->WaitsForAction());
    EXPECT_TRUE(tutorial->GetItems().front()->fragile);
    // The filter finishes the line on the next frame.
    tutorial->StepFinished();
    // StepFinished only notes that the step is done. The phase changes in the next Update, so code
    // that calls it still finds the old step.
    EXPECT_EQ(tutorial->phase, 0);
    tutorial->Update(16);
    EXPECT_EQ(tutorial->phase, 1);
}

TEST(TutorialDriver, ReplaceLineTurnsTheHeadHintIntoALine) {
    TutorialSceneWorld world;
    auto tutorial = world.Scripted({[](ScriptedTutorial& t) {
                                        t.SetSpeaker(t.GetScene()->GetRootArea());
                                        t.AddHint("tut-hint-pop");
                                    },
                                    Hold});
    tutorial->Start();
    EXPECT_EQ(tutorial->GetBubble(), nullptr);
    // The head item is changed in place and the queue keeps its length. The hint was queued
    // without the fragile mark, so the mark found below comes from this call.
    tutorial->ReplaceLine("tut-hint-gen", true);
    ASSERT_EQ(tutorial->GetItems().size(), 1u);
    const auto& head = *tutorial->GetItems().front();
    EXPECT_EQ(head.type, Item::TILine);
    EXPECT_TRUE(head.fragile);
    EXPECT_TRUE(head.waitsWithHint) << "it still waits for the action";
    // The hint key stays the one the item was queued with, although the line was made from another
    // key.
    EXPECT_EQ(head.hint, "tut-hint-pop");
    EXPECT_NE(tutorial->GetBubble(), nullptr);
    tutorial->HideBubble();
    EXPECT_EQ(tutorial->GetBubble(), nullptr);
    EXPECT_TRUE(tutorial->bubbleHidden);
    EXPECT_EQ(tutorial->GetItems().size(), 1u) << "hiding the bubble keeps the line";
}

TEST(TutorialDriver, ModifiersOnAnEmptyQueueAndItemsOfGoneComponentsDoNothing) {
    TutorialSceneWorld world;
    Brask::Ptr<QOR::Area> target(new QOR::Area());
    world.scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(target.get()));
    auto tutorial = world.Scripted({[&](ScriptedTutorial& t) {
                                        // Nothing is queued yet, so neither modifier has an item
                                        // to change. They must not be remembered for the item
                                        // added next, which is checked below.
                                        t.LastItemWaitsWithHint("tut-hint-pop");
                                        t.LastItemIsFragile();
                                        t.AddEmphasizing(target.get(), 0);
                                        t.AddComponentPulsing(target.get());
                                    },
                                    Hold});
    // The step is called directly instead of through Start, so its two items are queued but not
    // yet run. That leaves room to take the target away between the two.
    tutorial->steps[0](*tutorial);
    ASSERT_EQ(tutorial->GetItems().size(), 2u);
    EXPECT_FALSE(tutorial->GetItems().front()->waitsWithHint);
    // The scene and the test each hold the target, and both have to let go. Leaving the parent
    // comes first because it needs the pointer that the next line clears.
    target->RemoveFromParent();
    target = nullptr;
    // Both items now refer to a component that no longer exists. They have to run through without
    // adding a frame or a pulsing entry.
    tutorial->ProcessActItem();
    EXPECT_TRUE(tutorial->GetEmphasisFrames().empty());
    EXPECT_TRUE(tutorial->GetPulsingComponents().empty());
}

TEST(TutorialDriver, ShowElementEventAndAnimationItemsRunAndTheQueueGoesOn) {
    TutorialSceneWorld world;
    auto tutorial = world.Scripted({[](ScriptedTutorial& t) {
                                        t.AddShowUIElement("log");
                                        t.AddAnim("card_peek");
                                        t.AddStopAutosave();
                                        t.DisablePulsing();
                                    },
                                    Hold});
    // Saving is switched on first. Otherwise the check that it is off would pass even if the item
    // did nothing.
    world.session->GetEventSaver().SetSavingEnabled(true);
    tutorial->Start();
    ASSERT_EQ(tutorial->shown.size(), 1u);
    EXPECT_EQ(tutorial->shown[0], "log");
    ASSERT_EQ(tutorial->anims.size(), 1u);
    EXPECT_FALSE(world.session->GetEventSaver().IsSavingEnabled());
    EXPECT_TRUE(tutorial->pulsingDisabled);
    // None of these items waits, so Start empties the queue in one go and reaches the next step
    // without a frame or a tap.
    EXPECT_EQ(tutorial->phase, 1);
}

} // namespace
