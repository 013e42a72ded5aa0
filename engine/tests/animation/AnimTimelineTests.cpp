// Animation instances and timelines: delays, repeats, once-per-frame
// advancing, callback order, clearing and removal inside callbacks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BraskAnimTimeline.h"

using namespace Brask;

namespace {

// Drives animation instances through timelines frame by frame and compares the values and
// notifications that reach a recording target. A helper makes a playing 0 to 100 animation, so the
// expected value is the percentage of the pass completed. Another helper starts a new frame in the
// static run counter before updating; without that step a timeline only applies its values again.
// An instance waits out its delay, starts, shows its final value in one frame and ends and leaves
// the timeline in a later one. These key constants must be passed as the same pointers throughout,
// because lookup goes by address.
const char* const kPosition = "position";
const char* const kAlpha = "alpha";

// Records every value applied and every notification, in order.
class Recorder : public IAnimTarget {
public:
    // The key is kept for every type, but the value is read only from float animations, since the
    // cast would be wrong for another frame type.
    void UpdateFromAnimation(AnimInstance* instance) override {
        ++applied;
        lastKey = instance->getTargetPropertyHash();
        if (instance->getAnimation()->getType() == AnimFrame::ANIM_TYPE_FLOAT)
            value = static_cast<AnimFrameFloat*>(instance->getCurrentData())->value;
        log.push_back("apply");
    }
    void OnStart() { log.push_back("start"); }
    void OnEnd() { log.push_back("end"); }
    void OnRepeat() { log.push_back("repeat"); }

    // The delegates hold a plain pointer to this recorder, so it must outlive any instance that
    // may still call them.
    fastdelegate::FastDelegate0<void> Start() { return fastdelegate::MakeDelegate(this, &Recorder::OnStart); }
    fastdelegate::FastDelegate0<void> End() { return fastdelegate::MakeDelegate(this, &Recorder::OnEnd); }
    fastdelegate::FastDelegate0<void> Repeat() { return fastdelegate::MakeDelegate(this, &Recorder::OnRepeat); }

    int applied = 0;
    // Outside the 0 to 100 range of the helper's animation, so -1 means nothing has been applied
    // yet.
    float value = -1.0f;
    const char* lastKey = nullptr;
    std::vector<std::string> log;
};

// A float from 0 to 100 over `seconds`, linear, playing.
AnimInstance* makeInstance(Recorder& target, float seconds, int repeats, float delay, const char* key = kPosition)
{
    // The arguments after the key are the repeat count, the delta flag, the delay in seconds and
    // the interpolation flag.
    AnimInstance* instance = AnimUtil::createAnimInstance(
        AnimUtil::createFloatAnim(0.0f, 100.0f, seconds, ANIM_EASE_LINEAR, 0), &target, key, repeats, false, delay,
        true);
    instance->setStartCallback(target.Start());
    instance->setEndCallback(target.End());
    instance->setRepeatCallback(target.Repeat());
    // Needed before the first update: a timeline drops an instance that is not playing, unless it
    // is paused.
    instance->play();
    return instance;
}

// Takes milliseconds, while durations and delays are in seconds.
void nextFrame(AnimTimeline& timeline, float ms)
{
    AnimTimeline::updateRunCount();
    timeline.update(ms, nullptr);
}

} // namespace

TEST(AnimInstance, DelayThenOnePassThenEnd)
{
    Recorder target;
    AnimTimeline timeline;
    AnimInstance* instance = makeInstance(target, 1.0f, 1, 0.5f);
    timeline.addAnimation(instance);
    EXPECT_TRUE(instance->isManaged());
    EXPECT_EQ(instance->getParent(), &timeline);

    // 400 ms frames: wait, start (overshoot dropped), play, final, end.
    struct Frame {
        bool started;
        // While waiting, the current time counts the delay. The second frame brings the wait to
        // 0.8 of 0.5 seconds; the extra 0.3 is discarded and the animation advances by that
        // frame's own 0.4. The time may pass the duration, as 1.2 does, while the value stops at
        // 100.
        float time;
        float value;
        const char* lastEvent;
    } frames[] = {
        {false, 0.4f, -1.0f, nullptr},
        {true, 0.4f, 40.0f, "apply"},
        {true, 0.8f, 80.0f, "apply"},
        {true, 1.2f, 100.0f, "apply"},
    };
    for (const Frame& f : frames) {
        nextFrame(timeline, 400.0f);
        ASSERT_EQ(timeline.getCount(), 1);
        EXPECT_EQ(!instance->isDelayed(), f.started);
        EXPECT_NEAR(instance->getCurrentTime(), f.time, 1e-5f);
        EXPECT_NEAR(target.value, f.value, 1e-3f);
        // The log is still empty during the delay, and calling back() on an empty vector is
        // undefined.
        if (f.lastEvent) {
            EXPECT_EQ(target.log.back(), f.lastEvent);
        }
    }
    // The final value was shown in the frame before, so this pass only sends the end notification
    // and removes the instance.
    nextFrame(timeline, 400.0f);
    EXPECT_EQ(timeline.getCount(), 0);
    std::vector<std::string> expected = {"start", "apply", "apply", "apply", "end"};
    EXPECT_EQ(target.log, expected);
}

TEST(AnimInstance, RepeatCountsAndEndlessWrap)
{
    struct Case {
        // Counts passes in all, not extra ones; zero repeats without end.
        int repeats;
        int frames;
        // Wrapping keeps the time left over. With 700 ms frames the endless case goes 0.7, 0.4,
        // 0.1, 0.8, 0.5 and repeats in frames two, three and five. With two passes the third frame
        // reaches 1.1 and shows the final value, and the fourth ends.
        std::vector<std::string> log;
        bool alive;
    } cases[] = {
        {2, 5, {"start", "apply", "repeat", "apply", "apply", "end"}, false},
        {0, 5, {"start", "apply", "repeat", "apply", "repeat", "apply", "apply", "repeat", "apply"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "repeats " << c.repeats);
        Recorder target;
        AnimTimeline timeline;
        timeline.addAnimation(makeInstance(target, 1.0f, c.repeats, 0.0f));
        for (int i = 0; i < c.frames; ++i)
            nextFrame(timeline, 700.0f);
        EXPECT_EQ(target.log, c.log);
        EXPECT_EQ(timeline.getCount(), c.alive ? 1 : 0);
        EXPECT_EQ(timeline.isPlaying(), c.alive);
    }
}

TEST(AnimInstance, OneShotNotificationsFireOnceAndFunctionsAfterDelegates)
{
    Recorder target;
    AnimTimeline timeline;
    AnimInstance* instance = makeInstance(target, 0.5f, 1, 0.0f);
    instance->setStartFunction([&] { target.log.push_back("start function"); });
    instance->setEndFunction([&] { target.log.push_back("end function"); });
    timeline.addAnimation(instance);
    nextFrame(timeline, 100.0f);
    instance->restart();   // runs its delay and start again; bindings are used up
    nextFrame(timeline, 600.0f);
    nextFrame(timeline, 100.0f);
    std::vector<std::string> expected = {"start", "start function", "apply", "apply", "end", "end function"};
    EXPECT_EQ(target.log, expected);
    EXPECT_EQ(timeline.getCount(), 0);
}

TEST(AnimTimeline, AdvancesOncePerFrame)
{
    Recorder target;
    AnimTimeline timeline;
    AnimInstance* instance = makeInstance(target, 1.0f, 1, 0.0f);
    timeline.addAnimation(instance);
    nextFrame(timeline, 250.0f);
    EXPECT_FLOAT_EQ(target.value, 25.0f);
    const int applied = target.applied;
    // A second owner updating in the same frame only re-applies the value.
    timeline.update(250.0f, nullptr);
    EXPECT_FLOAT_EQ(instance->getCurrentTime(), 0.25f);
    EXPECT_FLOAT_EQ(target.value, 25.0f);
    EXPECT_EQ(target.applied, applied + 1);
    // The time passed to the repeated update is not made up later: the value is 50, not 75.
    nextFrame(timeline, 250.0f);
    EXPECT_FLOAT_EQ(target.value, 50.0f);
}

TEST(AnimTimeline, TimeScaleAndGivenTarget)
{
    Recorder own, other;
    AnimTimeline timeline;
    timeline.addAnimation(makeInstance(own, 1.0f, 1, 0.0f));
    timeline.setTimeScale(2.0f);
    // Called directly because the helper passes no target. A scale of 2 turns 100 ms into 200 ms,
    // which is 20 of 100, and the target given replaces the instance's own.
    AnimTimeline::updateRunCount();
    timeline.update(100.0f, &other);
    EXPECT_FLOAT_EQ(other.value, 20.0f);
    EXPECT_EQ(own.applied, 0);
}

TEST(AnimTimeline, StopPauseAndRemoval)
{
    Recorder target;
    AnimTimeline timeline;
    AnimInstance* moving = makeInstance(target, 1.0f, 1, 0.0f, kPosition);
    timeline.addAnimation(moving);
    timeline.addAnimation(makeInstance(target, 1.0f, 1, 0.0f, kAlpha));

    // Keys are compared by address: an equal text elsewhere is another key.
    std::string sameText = kPosition;
    EXPECT_EQ(timeline.GetAnimation(sameText.c_str()), nullptr);
    timeline.removeAnimation(sameText.c_str());
    EXPECT_EQ(timeline.getCount(), 2);
    EXPECT_EQ(timeline.GetAnimation(kPosition), moving);

    timeline.pause();
    nextFrame(timeline, 100.0f);
    EXPECT_EQ(timeline.getCount(), 2);   // paused instances stay
    EXPECT_FALSE(timeline.isPlaying());

    // Removal takes effect at once, even while paused, whereas stop() leaves the instance in place
    // until the next update drops it.
    timeline.removeAnimation(kAlpha);
    EXPECT_EQ(timeline.getCount(), 1);
    timeline.stop();
    nextFrame(timeline, 100.0f);
    EXPECT_EQ(timeline.getCount(), 0);
    // Pausing, removing and stopping apply no value and send no notification.
    EXPECT_EQ(target.applied, 0);
    std::vector<std::string> none;
    EXPECT_EQ(target.log, none);
}

TEST(AnimTimeline, ClearAnimationsLeavesFinalValuesWithoutEndNotifications)
{
    struct Case {
        const char* name;
        float delay;
        int repeats;
        float playedMs;
        bool pause;
        float expected;
    } cases[] = {
        {"playing", 0.0f, 1, 250.0f, false, 100.0f},
        {"endless", 0.0f, 0, 1250.0f, false, 100.0f},
        {"third of three passes", 0.0f, 3, 2250.0f, false, 100.0f},
        {"last pass shown, not yet ended", 0.0f, 1, 1000.0f, false, 100.0f},
        {"waiting for a short delay", 0.5f, 1, 250.0f, false, 100.0f},
        {"waiting for a delay longer than the animation", 5.0f, 1, 250.0f, false, 100.0f},
        {"paused", 0.0f, 1, 250.0f, true, 25.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder target;
        AnimTimeline timeline;
        timeline.addAnimation(makeInstance(target, 1.0f, c.repeats, c.delay));
        // Plays in steps of 250 ms, so 2250 is nine frames and ends a quarter into the third pass.
        for (float ms = c.playedMs; ms > 0.0f; ms -= 250.0f)
            nextFrame(timeline, 250.0f);
        ASSERT_EQ(timeline.getCount(), 1);
        if (c.pause)
            timeline.pause();
        // Passes played so far may have logged repeats, as the endless case does; only what
        // clearing itself sends is checked.
        target.log.clear();
        timeline.ClearAnimations(nullptr);
        EXPECT_EQ(timeline.getCount(), 0);
        // Clearing jumps to the final value even when the animation is endless or still waiting. A
        // paused instance is left at the 25 it had reached.
        EXPECT_NEAR(target.value, c.expected, 1e-3f);
        for (const std::string& event : target.log) {
            EXPECT_NE(event, "end");
            EXPECT_NE(event, "repeat");
        }
    }
}

TEST(AnimTimeline, CallbacksMayChangeTheTimelineDuringItsPass)
{
    Recorder target;
    auto* timeline = new AnimTimeline();
    Ptr<AnimTimeline> owner(timeline);
    AnimInstance* first = makeInstance(target, 0.1f, 1, 0.0f, kPosition);
    AnimInstance* second = makeInstance(target, 1.0f, 1, 0.0f, kAlpha);
    timeline->addAnimation(first);
    timeline->addAnimation(second);

    // The first instance's end removes the second and itself, adds a third
    // and drops the last reference to the timeline.
    AnimInstance* third = nullptr;
    // Runs while the timeline is walking its instances, so the pass has to cope with entries that
    // vanish, including the one whose callback is running, and with one that is added.
    first->setEndFunction([&] {
        timeline->removeAnimation(second);
        timeline->removeAnimation(first);
        third = makeInstance(target, 1.0f, 1, 0.0f, kAlpha);
        timeline->addAnimation(third);
        EXPECT_EQ(timeline->getCount(), 1);
        owner = nullptr;
    });
    AnimTimeline::updateRunCount();
    // Without this reference, dropping the owner inside the callback would leave none, and the
    // checks after the update would read a destroyed timeline.
    timeline->AddRef();   // observe the timeline after the callback let go
    timeline->update(200.0f, nullptr);   // first reaches its end
    AnimTimeline::updateRunCount();
    timeline->update(200.0f, nullptr);   // first ends inside this pass
    EXPECT_EQ(timeline->getCount(), 1);
    EXPECT_EQ(timeline->GetAnimation(kAlpha), third);
    EXPECT_EQ(timeline->GetAnimation(kPosition), nullptr);
    // The owner's reference is gone and only the one taken above remains; the release below gives
    // it back.
    EXPECT_EQ(timeline->GetRefCount(), 1);
    timeline->Release();
}

TEST(AnimTimeline, BuiltTimelineHoldsOneStoppedInstance)
{
    Recorder target;
    Ptr<AnimTimeline> timeline(AnimUtil::createTimeline(AnimUtil::createFloatAnim(1.0f, 2.0f, 1.0f,
                                                                                   ANIM_EASE_LINEAR, 0),
                                                        &target, kAlpha, 2, true, 0.25f, false));
    AnimInstance* instance = timeline->GetAnimation(kAlpha);
    ASSERT_NE(instance, nullptr);
    // An instance that was built but not played reports itself as finished.
    EXPECT_TRUE(instance->isFinished());
    EXPECT_TRUE(instance->isDelta());
    EXPECT_EQ(instance->getRepeatCount(), 2);
    EXPECT_FLOAT_EQ(instance->getDelay(), 0.25f);
    EXPECT_FALSE(instance->isInterpolated());
    EXPECT_EQ(instance->getTargetElement(), &target);
    EXPECT_EQ(instance->getParent(), timeline.get());
    // The buffer for the value exists from the start, so a separate flag tells whether anything
    // has been calculated into it.
    ASSERT_NE(instance->getCurrentData(), nullptr);
    EXPECT_FALSE(instance->isCurrentDataValid());
    // Not played before the next update: dropped.
    nextFrame(*timeline, 10.0f);
    EXPECT_EQ(timeline->getCount(), 0);
}

TEST(AnimTimeline, ReapplyingComputesAMissingValue)
{
    Recorder target;
    AnimTimeline timeline;
    AnimInstance* instance = makeInstance(target, 1.0f, 1, 0.0f);
    // Sets a time before any update has calculated a value. Applying must then work out 50 first,
    // without advancing the time.
    instance->setCurrentTime(0.5f);
    timeline.addAnimation(instance);
    timeline.updateTargetOnly(nullptr);
    EXPECT_FLOAT_EQ(target.value, 50.0f);
    instance->pause();
    // A paused instance is skipped here, so the count stays at 1; the forced form below applies it
    // regardless.
    timeline.updateTargetOnly(nullptr);
    EXPECT_EQ(target.applied, 1);
    timeline.forceUpdateTargetOnly(nullptr);
    EXPECT_EQ(target.applied, 2);
}
