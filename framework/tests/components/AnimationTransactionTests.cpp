// Animation transactions (begin, setters, commit), keyframe segments and
// the callbacks of running instances.
#include "ComponentFixture.h"

using Brask::Ptr;
using QOR::Component;

namespace {

// Shares the helpers and counters for transactions on children of one root. A test changes a child
// between begin and commit, looks at the instances on its timeline, then steps frames to see the
// shown values follow.
class AnimationTransactions : public ComponentTest::TreeFixture {
protected:
    // The frame at the end lets the shown and committed values catch up with the position and size
    // just set. Without it a following transaction would not start from a settled state.
    Ptr<Component> AddChild(float x, float y) {
        Ptr<Component> c = root->Add(Ptr<Component>(new Component()), x, y);
        c->SetSize(20, 20);
        Frame(root);
        return c;
    }
    // A component that never animated may have no timeline at all, so null here means either no
    // timeline or no instance on that channel.
    static Brask::AnimInstance* Instance(Component& c, const char* channel) {
        return c.animTimeline ? c.animTimeline->GetAnimation(channel) : nullptr;
    }
    // Counts only the entries that are not null, because the timeline's range can contain empty
    // slots.
    static int InstanceCount(Component& c) {
        int n = 0;
        if (c.animTimeline)
            for (auto it = c.animTimeline->begin(); it != c.animTimeline->end(); ++it)
                n += *it != nullptr;
        return n;
    }

public:
    int started = 0, stopped = 0;
    void Started() { ++started; }
    void Stopped() { ++stopped; }
};

} // namespace

TEST_F(AnimationTransactions, AnEmptyTransactionMakesNoInstanceAndItsStoppedCallbackRunsAtTheNextWarp) {
    Ptr<Component> c = AddChild(10, 10);
    c->BeginAnimation();
    c->animStartedCallback = fastdelegate::MakeDelegate(this, &AnimationTransactions::Started);
    c->animStoppedCallback = fastdelegate::MakeDelegate(this, &AnimationTransactions::Stopped);
    // Nothing was set since the begin, so there is no changed channel to make an instance for, and
    // so nothing that could take over the two callbacks.
    c->CommitAnimation(Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    EXPECT_EQ(0, InstanceCount(*c));
    EXPECT_EQ(0, stopped);
    // Only the stopped callback is served by the warp. A started callback waits for a real
    // instance, so it is neither called nor cleared here.
    Frame(root);
    EXPECT_EQ(1, stopped) << "the warp calls a stopped callback no commit handed on";
    EXPECT_EQ(0, started);
    EXPECT_TRUE(c->animStartedCallback) << "the started callback stays pending";
}

TEST_F(AnimationTransactions, AMoveInsideATransactionAnimatesAndASetOutsideCutsItOff) {
    Ptr<Component> c = AddChild(10, 10);
    c->BeginAnimation();
    c->SetPosition(110, 10);
    c->CommitAnimation(1.0f, Brask::ANIM_EASE_LINEAR);
    ASSERT_NE(nullptr, Instance(*c, Component::ANIM_POSITION_HASH));
    EXPECT_FLOAT_EQ(10, c->animValues.Get(Component::X)) << "nothing moves before the timeline runs";
    Frame(root, 500);
    // An exact linear run would show 60 here; the limits of 40 and 80 only check that the move is
    // well under way and not finished.
    const float halfway = c->animValues.Get(Component::X);
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 80);
    EXPECT_FLOAT_EQ(110, c->GetX()) << "the target is set at once";

    c->SetPosition(0, 0); // no transaction: shown next frame, the animation cut off
    Frame(root);
    EXPECT_EQ(nullptr, Instance(*c, Component::ANIM_POSITION_HASH));
    EXPECT_FLOAT_EQ(0, c->animValues.Get(Component::X));

    // Two commits in a row: the second starts from what is shown.
    c->BeginAnimation();
    // This move starts at 0, where the cut left the component, and is interrupted half way by the
    // second commit.
    c->SetPosition(100, 0);
    c->CommitAnimation(1.0f, Brask::ANIM_EASE_LINEAR);
    Frame(root, 500);
    const float shown = c->animValues.Get(Component::X);
    c->BeginAnimation();
    c->SetPosition(200, 0);
    c->CommitAnimation(1.0f, Brask::ANIM_EASE_LINEAR);
    EXPECT_EQ(1, InstanceCount(*c)) << "the new instance replaces the running one";
    // Time 0 of the new instance must equal the value on screen just before the commit. Starting
    // from the first target, 100, would make the component jump.
    EXPECT_NEAR(shown, c->GetAnimatedPosInTime(0, false).x, 1e-3);
    EXPECT_NEAR(200, c->GetAnimatedPosInTime(1.0f, false).x, 1e-3);
}

TEST_F(AnimationTransactions, ARotationTurnsTheShortWay) {
    Ptr<Component> c = AddChild(0, 0);
    c->SetAngle(0.1f);
    Frame(root);
    c->BeginAnimation();
    c->SetAngle(6.2f);
    c->CommitAnimation(1.0f, Brask::ANIM_EASE_LINEAR);
    // 0.1 and 6.2 are almost a full turn apart, so the start is moved up by one turn: 0.1 +
    // 6.2831853 = 6.3831853. The target stays exactly as set, and the way to it is 0.1832
    // downwards instead of 6.1 upwards.
    EXPECT_FLOAT_EQ(6.3831855f, c->animValues.Get(Component::ANGLE));
    EXPECT_FLOAT_EQ(6.3831855f, c->GetAnimatedRotInTime(0, false));
    EXPECT_FLOAT_EQ(6.2f, c->GetAnimatedRotInTime(1.0f, false));
    Frame(root, 500);
    // Half of the 0.1832 is 0.0916, which is taken off the shifted start.
    EXPECT_NEAR(6.3831855f - 0.0915927f, c->animValues.Get(Component::ANGLE), 0.02f) << "0.18 backwards";
}

TEST_F(AnimationTransactions, HidingStaysVisibleToTheEndAndShowingIsAtOnce) {
    Ptr<Component> c = AddChild(0, 0);
    c->BeginAnimation();
    c->SetVisible(false);
    c->CommitAnimation(0.4f, Brask::ANIM_EASE_LINEAR);
    EXPECT_FALSE(c->IsVisible()) << "the flag itself is the target";
    // The channel falls from 1 to 0 in 0.4 seconds. At 100 ms it stands near 0.75 and at 300 ms
    // near 0.25, and anything above 0 shows the component; the three frames after that go past the
    // end.
    Frame(root, 100);
    EXPECT_TRUE(c->IsVisible()) << "the running channel shows it";
    Frame(root, 200);
    EXPECT_TRUE(c->IsVisible());
    for (int i = 0; i < 3; ++i)
        Frame(root, 100);
    EXPECT_FALSE(c->IsVisible());

    c->BeginAnimation();
    c->SetVisible(true);
    c->CommitAnimation(0.4f, Brask::ANIM_EASE_LINEAR);
    // Showing uses the same 0.4 seconds, yet one 16 ms frame is enough, as the channel is above 0
    // as soon as it starts to rise.
    Frame(root, 16);
    EXPECT_TRUE(c->IsVisible());
}

TEST_F(AnimationTransactions, AReparentedComponentAnimatesFromItsPlaceOnScreen) {
    Ptr<Component> left = AddChild(0, 0);
    Ptr<Component> right = AddChild(200, 100);
    Ptr<Component> c = left->Add(Ptr<Component>(new Component()), 30, 40);
    Frame(root);
    c->BeginAnimation();
    // The parent changes inside the transaction, so the commit has to express the old place in the
    // new parent's space: (30, 40) on screen minus the parent's (200, 100) gives (-170, -60).
    c->ChangeParent(right, false);
    c->SetPosition(5, 5);
    c->CommitAnimation(1.0f, Brask::ANIM_EASE_LINEAR);
    const CIwFVec2 start = c->GetAnimatedPosInTime(0, false);
    EXPECT_NEAR(30 - 200, start.x, 1e-3) << "where it was, in the new parent's space";
    EXPECT_NEAR(40 - 100, start.y, 1e-3);
    // The zero-length frame updates the shown world position while the move is still at its start:
    // 200 - 170 = 30.
    Frame(root, 0);
    EXPECT_NEAR(30, c->GetAnimWorldPos(CIwFVec3(0, 0, 0)).x, 1e-3) << "still on its old place on screen";
    for (int i = 0; i < 11; ++i)
        Frame(root, 100);
    // After 1.1 seconds the move is over, and the new parent's 200 plus the local 5 gives 205.
    EXPECT_NEAR(205, c->GetAnimWorldPos(CIwFVec3(0, 0, 0)).x, 1e-3);
}

TEST_F(AnimationTransactions, ADelayThenAKeyframeHoldsThenMoves) {
    Ptr<Component> c = AddChild(10, 10);
    c->BeginAnimation();
    // The delay adds a stretch that holds the current values, and the keyframe call below appends
    // a segment after it. For the position this makes frames at 0, 0.5 and 0.8 seconds, hence
    // three frames and a duration of 0.8.
    c->AddAnimationDelay(0.5f);
    c->SetPosition(40, 10);
    c->SetScaleXY(2, 1);
    c->AddAnimationKeyframe(0.3f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    Brask::AnimInstance* move = Instance(*c, Component::ANIM_POSITION_HASH);
    ASSERT_NE(nullptr, move);
    EXPECT_FLOAT_EQ(0.8f, move->getAnimation()->getDuration());
    EXPECT_EQ(3, move->getAnimation()->getFrameCount());
    EXPECT_NEAR(10, c->GetAnimatedPosInTime(0.4f, false).x, 1e-3) << "held";
    // Time 0.65 is 0.15 into the 0.3 second segment, so half of the way from 10 to 40 is done: 25.
    // The x scale is likewise half way from 1 to 2.
    EXPECT_NEAR(25, c->GetAnimatedPosInTime(0.65f, false).x, 1e-3) << "half way through the segment";
    EXPECT_NEAR(1.5f, c->GetAnimatedScaleXInTime(0.65f, false), 1e-3);
    EXPECT_NEAR(1, c->GetAnimatedScaleYInTime(0.65f, false), 1e-3) << "a held channel";
    EXPECT_EQ(12, InstanceCount(*c)) << "every channel got the delay";
    // The setters above were never followed by a commit, so this frame checks that the warp does
    // not take them for plain sets and cut the channels off.
    Frame(root);
    EXPECT_NE(nullptr, Instance(*c, Component::ANIM_POSITION_HASH)) << "the warp leaves keyframed channels";
}

TEST_F(AnimationTransactions, AutoRemoveWithNothingRunningLeavesAtOnceElseWhenTheLongestStops) {
    Ptr<Component> idle = AddChild(0, 0);
    // With no instance to wait for, the removal takes effect by the next frame.
    idle->SetAnimationAutoRemoveCallback();
    Frame(root);
    EXPECT_FALSE(root->HasChild(idle));

    Ptr<Component> moving = AddChild(0, 0);
    moving->BeginAnimation();
    moving->SetPosition(50, 0);
    moving->SetAlpha(0);
    moving->CommitAnimation(0.2f, Brask::ANIM_EASE_LINEAR);
    moving->SetAnimationAutoRemoveCallback();
    // 100 ms is half of the 0.2 second animation, so the component has to stay in the tree; the
    // four frames below go well past the end.
    Frame(root, 100);
    EXPECT_TRUE(root->HasChild(moving));
    for (int i = 0; i < 4; ++i)
        Frame(root, 100);
    EXPECT_FALSE(root->HasChild(moving));
}

TEST_F(AnimationTransactions, WhileReplayingWithoutAnimationCommitsApplyAtOnce) {
    Ptr<Component> c = AddChild(10, 10);
    // While the session loads, a commit copies the values straight into the shown and committed
    // sets. No instance is made, and the duration given to the commit has no effect.
    session->SetIsLoading(true);
    c->SetPosition(50, 60); // begin does not warp while loading
    c->BeginAnimation();
    EXPECT_FLOAT_EQ(10, c->animValues.Get(Component::X));
    c->SetColor(CIwColour(1, 2, 3, 4));
    c->CommitAnimation(1.0f, Brask::ANIM_EASE_LINEAR);
    EXPECT_EQ(0, InstanceCount(*c));
    EXPECT_FLOAT_EQ(50, c->animValues.Get(Component::X));
    EXPECT_FLOAT_EQ(60, c->committedValues.Get(Component::Y));
    EXPECT_EQ(CIwColour(1, 2, 3, 4), c->animValues.color);
    // The keyframe call gives back null in this state, so callers cannot count on getting an
    // instance.
    EXPECT_EQ(nullptr, c->AddAnimationKeyframe(Component::ANIM_POSITION_HASH, 1, Brask::ANIM_EASE_LINEAR,
                                               Brask::ANIM_EASE_LINEAR, true));
    session->SetIsLoading(false);
}

TEST_F(AnimationTransactions, PendingCallbacksGoToTheFirstInstanceInChannelOrder) {
    Ptr<Component> c = AddChild(0, 0);
    c->BeginAnimation();
    // The setters run in the reverse of the channel order, which shows that the order of the calls
    // does not decide who gets the callbacks.
    c->SetColor(CIwColour(0, 0, 0, 255)); // colour comes last
    c->SetPosition(30, 0);                // position after the angles and scales
    // The x scale is already 1, so only the y scale changes. That makes it the first channel in
    // order with an instance, ahead of position and colour.
    c->SetScaleXY(1, 2);                  // scaley
    c->animStartedCallback = fastdelegate::MakeDelegate(this, &AnimationTransactions::Started);
    c->animStoppedCallback = fastdelegate::MakeDelegate(this, &AnimationTransactions::Stopped);
    c->CommitAnimation(0.2f, Brask::ANIM_EASE_LINEAR);
    Brask::AnimInstance* scaley = Instance(*c, Component::ANIM_SCALEY_HASH);
    ASSERT_NE(nullptr, scaley);
    EXPECT_TRUE(scaley->getStartCallback());
    EXPECT_TRUE(scaley->getEndCallback());
    EXPECT_FALSE(Instance(*c, Component::ANIM_POSITION_HASH)->getEndCallback());
    EXPECT_FALSE(Instance(*c, Component::ANIM_COLOR_HASH)->getEndCallback());
    EXPECT_FALSE(c->animStoppedCallback);
    for (int i = 0; i < 4; ++i)
        Frame(root, 100);
    // Three instances ran to their end, but the callbacks sit on one of them, so each is called
    // once.
    EXPECT_EQ(1, started);
    EXPECT_EQ(1, stopped);
}

TEST_F(AnimationTransactions, CallbacksInterpolationRepeatsAndRemovalOnRunningInstances) {
    Ptr<Component> c = AddChild(0, 0);
    EXPECT_EQ(nullptr, c->SetAnimationStoppedCallback(fastdelegate::MakeDelegate(this, &AnimationTransactions::Stopped),
                                                      nullptr))
        << "no timeline, no instance";
    c->BeginAnimation();
    // The child is 20 x 20 already, so this starts a width channel and none for the height.
    c->SetSize(40, 20);
    c->SetColor(CIwColour(0, 0, 0, 255));
    c->CommitAnimation(0.2f, Brask::ANIM_EASE_LINEAR);
    // The segment is appended to the 0.2 seconds of the commit, which makes the colour channel 0.5
    // seconds long.
    c->AddAnimationKeyframe(Component::ANIM_COLOR_HASH, 0.3f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR, true);
    Brask::AnimInstance* colour = Instance(*c, Component::ANIM_COLOR_HASH);
    EXPECT_EQ(colour, c->GetLongestAnim()) << "0.5 s against 0.2 s";
    // A null channel picks the longest animation, here colour. The lambda below names the width
    // channel, so the two callbacks end up on different instances.
    EXPECT_EQ(colour, c->SetAnimationStoppedCallback(
                          fastdelegate::MakeDelegate(this, &AnimationTransactions::Stopped), nullptr));
    int functionStops = 0;
    EXPECT_NE(nullptr, c->SetAnimationStoppedCallback([&] { ++functionStops; }, Component::ANIM_WIDTH_HASH));
    EXPECT_EQ(colour, c->SetAnimInterpolation(Brask::Anim::ANIM_INTERPOLATION_NONE, Component::ANIM_COLOR_HASH));
    EXPECT_EQ(Brask::Anim::ANIM_INTERPOLATION_NONE, colour->getInterpolated());
    EXPECT_EQ(Brask::Anim::ANIM_INTERPOLATION_LINEAR, Instance(*c, Component::ANIM_WIDTH_HASH)->getInterpolated());
    // Three rounds make 0.6 seconds of width. The six frames below pass the colour's end at 0.5
    // but do not go beyond that total.
    c->SetAnimationRepeatCount(Component::ANIM_WIDTH_HASH, 3);
    EXPECT_EQ(3, Instance(*c, Component::ANIM_WIDTH_HASH)->getRepeatCount());
    for (int i = 0; i < 6; ++i)
        Frame(root, 100);
    EXPECT_EQ(1, stopped);
    EXPECT_EQ(0, functionStops) << "three rounds of 0.2 s are still running";
    // Null stands for every channel here. The width instance is dropped while its callback is
    // still waiting, and that callback is never called.
    c->RemoveAnimation(nullptr);
    EXPECT_EQ(0, InstanceCount(*c));
    EXPECT_EQ(0, functionStops) << "removal calls no callback";
}

TEST_F(AnimationTransactions, ApplyingTheShownValuesMakesThemTheState) {
    Ptr<Component> c = AddChild(0, 0);
    c->BeginAnimation();
    c->SetPosition(100, 0);
    c->SetAngle(1.0f);
    c->CommitAnimation(1.0f, Brask::ANIM_EASE_LINEAR);
    Frame(root, 500);
    // Half way through, the shown values replace the set targets and the committed values alike.
    // The instances stay on the timeline, so a caller that wants the component to rest there must
    // remove them as well.
    c->ApplyAnimationValues();
    EXPECT_FLOAT_EQ(c->animValues.Get(Component::X), c->GetX());
    EXPECT_FLOAT_EQ(c->animValues.Get(Component::ANGLE), c->GetAngle());
    EXPECT_FLOAT_EQ(c->animValues.Get(Component::X), c->committedValues.Get(Component::X));
    EXPECT_NE(nullptr, Instance(*c, Component::ANIM_POSITION_HASH)) << "running instances are left alone";
}
