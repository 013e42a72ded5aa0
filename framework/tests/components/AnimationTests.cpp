// The per-frame side of component animation: the warp that shows values
// set outside a transaction, and the values running animations write.
#include "ComponentFixture.h"

using Brask::Ptr;
using QOR::Component;

namespace {

// Puts hand-made instances on a component's timeline, without the transaction calls, so the tests
// here see only what a frame does with a running channel.
class ComponentAnimation : public ComponentTest::Fixture {
protected:
    // Plays `anim` on the component's timeline for `channel`.
    static Brask::AnimInstance* Play(Component& c, Brask::Anim* anim, const char* channel) {
        Brask::AnimInstance* instance = Brask::AnimUtil::createAnimInstance(anim, &c, channel, 1, false, 0, true);
        instance->play();
        // The component may have no timeline yet, so one is made on first use; later calls add
        // their channels to the same one.
        if (!c.animTimeline)
            c.animTimeline = new Brask::AnimTimeline();
        c.animTimeline->addAnimation(instance);
        return instance;
    }

public:
    // The counter's callback has to be public: a test body is a class derived from this one, and
    // C++ does not let it form &ComponentAnimation::Stopped for a protected member.
    int stops = 0;
    void Stopped() { ++stops; }
};

} // namespace

TEST_F(ComponentAnimation, AValueSetOutsideATransactionShowsAtTheNextFrame) {
    Ptr<Component> root = Root();
    Ptr<Component> c = root->Add(Ptr<Component>(new Component()), 10, 10);
    c->SetSize(20, 20);
    Frame(root);
    EXPECT_FLOAT_EQ(10, c->animValues.Get(Component::X));
    EXPECT_FLOAT_EQ(20, c->committedValues.Get(Component::WIDTH));

    Play(*c, Brask::AnimUtil::createVec2Anim(CIwFVec2(10, 10), CIwFVec2(110, 10), 1.0f, Brask::ANIM_EASE_LINEAR, 0),
         Component::ANIM_POSITION_HASH);
    // 500 ms of a 1 second linear move from 10 to 110 gives 10 + 100 x 0.5 = 60.
    Frame(root, 500);
    EXPECT_NEAR(60, c->animValues.Get(Component::X), 1e-3) << "half way";
    EXPECT_TRUE(c->IsAnimating());
    EXPECT_NEAR(60, c->GetAnimWorldPos(CIwFVec3(0, 0, 0)).x, 1e-3) << "the shown family follows while it plays";
    EXPECT_FLOAT_EQ(10, c->GetWorldPos(CIwFVec3(0, 0, 0)).x) << "the set family does not";

    c->SetPosition(5, 5); // cuts the running animation off
    // This is set on the component and not on the instance, and no transaction is open to pass it
    // on, so the next frame's warp has to call it and then clear it.
    c->animStoppedCallback = fastdelegate::MakeDelegate(this, &ComponentAnimation::Stopped);
    Frame(root);
    EXPECT_EQ(nullptr, c->animTimeline->GetAnimation(Component::ANIM_POSITION_HASH));
    EXPECT_FLOAT_EQ(5, c->animValues.Get(Component::X));
    EXPECT_EQ(1, stops) << "a pending stopped callback is called by the warp";
    EXPECT_FALSE(c->animStoppedCallback);
    EXPECT_FALSE(c->IsAnimating());
    EXPECT_FLOAT_EQ(5, c->GetAnimWorldPos(CIwFVec3(0, 0, 0)).x);
}

TEST_F(ComponentAnimation, ChannelsWriteTheShownValues) {
    Ptr<Component> root = Root();
    Ptr<Component> c = root->Add(Ptr<Component>(new Component()));
    // Start and end are equal here and for the angle, so the expected values do not depend on how
    // far the frame moves the animation.
    Play(*c,
         Brask::AnimUtil::createVec4Anim(CIwFVec4(300, -5, 127.9f, 255), CIwFVec4(300, -5, 127.9f, 255), 1.0f,
                                         Brask::ANIM_EASE_LINEAR, 0),
         Component::ANIM_COLOR_HASH);
    Play(*c, Brask::AnimUtil::createFloatAnim(0.5f, 0.5f, 1.0f, Brask::ANIM_EASE_LINEAR, 0),
         Component::ANIM_ANGLE_HASH);
    Play(*c, Brask::AnimUtil::createFloatAnim(1, 0, 1.0f, Brask::ANIM_EASE_LINEAR, 0), Component::ANIM_VISIBLE_HASH);
    Frame(root, 100);
    // 300 is held at 255, -5 at 0, and 127.9 loses its fraction to become 127.
    EXPECT_EQ(CIwColour(255, 0, 127, 255), c->animValues.color) << "clamped and truncated bytes";
    EXPECT_EQ(CIwColour(255, 255, 255, 255), c->values.color) << "the set colour stays";
    EXPECT_FLOAT_EQ(0.5f, c->animValues.Get(Component::ANGLE));
    EXPECT_TRUE(c->IsVisible()) << "visible until the value reaches 0";
    // Twelve more steps bring the total to 1.3 seconds, past the 1 second the visibility channel
    // needs to reach 0.
    for (int i = 0; i < 12; ++i)
        Frame(root, 100);
    EXPECT_FALSE(c->IsVisible());

    c->SetVisualState(Component::Pulsing, false);
    Play(*c, Brask::AnimUtil::createFloatAnim(3, 3, 5.0f, Brask::ANIM_EASE_LINEAR, 0), Component::ANIM_SCALEX_HASH);
    // A frame of zero length still refreshes the shown values but adds no time. The expected
    // factor of 1.05 multiplies the channel's 3 for SCALEX, and the plain set scale of 1 for
    // SCALEY, which has no running channel.
    Frame(root, 0);
    EXPECT_NEAR(3 * 1.05f, c->animValues.Get(Component::SCALEX), 1e-4) << "pulsing on top of a running scale";
    EXPECT_NEAR(1.05f, c->animValues.Get(Component::SCALEY), 1e-4) << "and of the set one";

    c->clearAnimations();
    EXPECT_EQ(0, c->animTimeline->getCount());
}
