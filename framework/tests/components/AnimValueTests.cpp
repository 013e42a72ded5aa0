// The toolkit's animated values: where a value stands in its key frames
// for each transition, when it has finished, and the animation's list.
#include "QORAnim.h"

#include <gtest/gtest.h>

using Brask::Ptr;
using QOR::Anim;
using QOR::IAnimFrame;
using QOR::IAnimValue;

namespace {

// Builds a value whose key frames carry a time and nothing else, which is all the clock maths
// under test reads from them. The last time is the length of one pass: {0, 2} gives a pass of 2
// seconds, whatever the transition or the repeat count.
Ptr<IAnimValue> ValueWithFrames(std::initializer_list<float> times, IAnimValue::Tran transition, unsigned repeats) {
    Ptr<IAnimValue> value(new IAnimValue());
    for (float t : times) {
        Ptr<IAnimFrame> frame(new IAnimFrame());
        frame->time = t;
        value->AddKeyFrame(frame.get());
    }
    value->SetTransition(transition);
    value->SetRepeatCount(repeats);
    return value;
}

} // namespace

TEST(AnimatedValues, NormalizedTimeByTransitionAndRepeats) {
    struct Case {
        const char* what;
        Ptr<IAnimValue> value;
        float time, normalized;
        bool finished;
    };
    // A there-and-back pass takes twice the last key frame time, here 4 seconds. The inner frame
    // at 0.5 must have no influence on the result.
    Ptr<IAnimValue> there = ValueWithFrames({0, 0.5f, 2}, IAnimValue::ForwardBackward, 1);
    Ptr<IAnimValue> twice = ValueWithFrames({0, 2}, IAnimValue::Forward, 2);
    Ptr<IAnimValue> back = ValueWithFrames({0, 2}, IAnimValue::Backward, 1);
    Ptr<IAnimValue> backThen = ValueWithFrames({0, 2}, IAnimValue::BackwardForward, 1);
    Ptr<IAnimValue> endless = ValueWithFrames({0, 2}, IAnimValue::Forward, 0);
    // Time 3 in the 4 second round trip lies 1 second into the way back, so 2 - 1 = 1. An end
    // still belongs to its own period: time 2 of "twice" gives 2, not a wrap to 0, and only a time
    // beyond the total counts as finished. The endless value wraps: 1000.5 modulo 2 is 0.5.
    const Case cases[] = {
        {"on the way back", there, 3, 1, false},
        {"exactly at the end", there, 4, 0, false},
        {"past the end", there, 4.1f, 0, true},
        {"end of the first period", twice, 2, 2, false},
        {"end of the last period", twice, 4, 2, false},
        {"after the last period", twice, 4.5f, 2, true},
        {"backward", back, 0.5f, 1.5f, false},
        {"backward finished", back, 3, 0, true},
        {"backward then forward", backThen, 0.5f, 1.5f, false},
        {"... forward half", backThen, 3, 1, false},
        {"endless", endless, 1000.5f, 0.5f, false},
    };
    for (const Case& c : cases) {
        // Both outputs start with values no case expects, so a call that leaves one of them
        // unwritten fails.
        float normalized = -1;
        bool finished = !c.finished;
        c.value->GetNormalizedTime(c.time, &normalized, &finished);
        EXPECT_NEAR(c.normalized, normalized, 1e-4) << c.what;
        EXPECT_EQ(c.finished, finished) << c.what;
        EXPECT_EQ(c.finished, c.value->IsFinished(c.time)) << c.what;
    }
    Ptr<IAnimValue> none(new IAnimValue());
    EXPECT_TRUE(none->IsFinished(0)) << "no key frames: finished";
    none->SetRepeatCount(0);
    EXPECT_FALSE(none->IsFinished(10)) << "unless it repeats without end";
    // At speed 2 the time 1.5 counts as 3, past the last frame at 2; at speed 1 it would still be
    // running.
    Ptr<IAnimValue> fast = ValueWithFrames({0, 2}, IAnimValue::Forward, 1);
    fast->SetSpeed(2);
    EXPECT_TRUE(fast->IsFinished(1.5f));
}

TEST(AnimatedValues, AnAnimationListsFindsAndRemovesValues) {
    Ptr<Anim> anim(new Anim());
    EXPECT_FLOAT_EQ(0, anim->GetDuration());
    EXPECT_TRUE(anim->IsFinished()) << "no values: finished";
    EXPECT_EQ(0, anim->AddAnimValue(ValueWithFrames({0, 1}, IAnimValue::Forward, 1).get(), "short"));
    EXPECT_EQ(1, anim->AddAnimValue(ValueWithFrames({0, 3}, IAnimValue::Forward, 1).get(), "long"));
    // The duration is that of the longest value, not the sum, which would be 4.
    EXPECT_FLOAT_EQ(3, anim->GetDuration());
    EXPECT_EQ(1, anim->GetIndexById("long"));
    EXPECT_EQ(-1, anim->GetIndexById("missing"));
    EXPECT_EQ(nullptr, anim->GetAnimValue(5u)) << "out of range: null";
    anim->RemoveAnimValue("missing");
    EXPECT_NE(nullptr, anim->GetAnimValue(1u));
    // Time 1 at speed 2 falls short of the 3 seconds of "long". After the added 1.1 the plain time
    // is only 2.1, so finishing there shows that the speed counts.
    anim->SetSpeed(2);
    anim->SetTime(1);
    EXPECT_FALSE(anim->IsFinished()) << "the long value runs on";
    anim->AddTime(1.1f);
    EXPECT_TRUE(anim->IsFinished());
    anim->RemoveAnimValue("short");
    // Removal closes the gap, so an index kept from before it may be stale: "long" moves from 1 to
    // 0.
    EXPECT_EQ(0, anim->GetIndexById("long"));
    EXPECT_TRUE(anim->HasAnimValue("long"));
    anim->ClearAnimValues();
    EXPECT_FALSE(anim->HasAnimValue("long"));
}
