// The built-in visual states: pulsing and flashing animations, the fade and
// highlight looks, the glow behind a component, and the class defaults of
// their parameters.
#include "ComponentFixture.h"

#include "QORState.h"
#include "QORVisualStateParams.h"

using Brask::Ptr;
using ComponentTest::Quad;
using QOR::Area;
using QOR::Component;
using QOR::VisualStateParams;

namespace {

class ComponentVisualState : public ComponentTest::Fixture {
protected:
    // The texture is kept in the fixture's member because the area is made from a bare pointer;
    // this holds a reference for as long as the test runs. A second call in one test would replace
    // it.
    Ptr<Area> WhiteImage(Ptr<Component> parent, float w, float h) {
        white = SolidTexture(4, 4, CIwColour(255, 255, 255, 255));
        Ptr<Area> area(Area::CreateImage(white.get()));
        area->SetSize(w, h);
        parent->Add(Ptr<Component>(area), 50, 50);
        return area;
    }
    // Null has two causes: no pulse was ever started, so there is no timeline, or the timeline no
    // longer holds the animation.
    static Brask::AnimInstance* Pulse(Component& c) {
        return c.pulsingTimeline ? c.pulsingTimeline->GetAnimation(Component::VISUAL_STATE_ANIM_PULSING_HASH)
                                 : nullptr;
    }
    Ptr<Brask::Texture> white;
};

} // namespace

TEST_F(ComponentVisualState, PulsingStartsAQuarterInAndEndsAtTheSetScale) {
    Ptr<Area> root = Root();
    Ptr<Component> c = root->Add(Ptr<Component>(new Component()));
    c->SetSize(10, 10);
    c->SetScaleXY(2, 2);
    c->SetVisualState(Component::Pulsing, false);
    c->SetVisualState(Component::Pulsing, false); // no second animation
    ASSERT_NE(nullptr, Pulse(*c));
    EXPECT_EQ(1, c->pulsingTimeline->getCount());
    // A frame of no length writes the animation's starting values without moving it on.
    Frame(root, 0);
    const float shown = c->animValues.Get(Component::SCALEX);
    EXPECT_GT(shown, 2.0f) << "a quarter into the cycle the pulse is under way";
    EXPECT_LT(shown, 2.2f);
    // The first half of the cycle climbs from 1.0 to 1.1. A quarter of the whole cycle is the
    // middle of that climb, where the easing gives exactly one half: 1.05, times the set scale of
    // 2, is 2.1.
    EXPECT_FLOAT_EQ(2.0f * 1.05f, shown) << "half way up the first half of the cycle (cubic in-out)";
    EXPECT_FLOAT_EQ(2.0f, c->values.Get(Component::SCALEX)) << "the set scale is untouched";

    // Clearing the state does not cut the animation off: the running cycle is played to its end,
    // so the scale does not jump.
    c->SetVisualState(Component::Pulsing, true);
    // The bound of 100 frames, 10 seconds in all, turns an animation that never ends into a failed
    // check and not a hanging test.
    for (int i = 0; i < 100 && Pulse(*c); ++i)
        Frame(root, 100);
    EXPECT_EQ(nullptr, Pulse(*c)) << "the cycle finished and the instance was dropped";
    EXPECT_FLOAT_EQ(2.0f, c->animValues.Get(Component::SCALEX));
    EXPECT_FLOAT_EQ(2.0f, c->animValues.Get(Component::SCALEY));
}

TEST_F(ComponentVisualState, SeveralStatesAtOnceStartNoAnimation) {
    Component c;
    // The flags are stored together, but an animation starts at once only when a single state is
    // set. The timelines are made on demand, so null means that nothing was started.
    c.SetVisualState(Component::Pulsing | Component::Flashing, false);
    EXPECT_TRUE(c.HasVisualState(Component::Pulsing));
    EXPECT_TRUE(c.HasVisualState(Component::Flashing));
    EXPECT_EQ(nullptr, c.pulsingTimeline.get());
    EXPECT_EQ(nullptr, c.flashingTimeline.get());
    c.ApplyVisualState(0); // all of them
    EXPECT_NE(nullptr, c.pulsingTimeline.get());
    EXPECT_NE(nullptr, c.flashingTimeline.get());
}

TEST_F(ComponentVisualState, PulsingKeepsRealTimeWhenTheGameRunsFaster) {
    // The speed factor belongs to the session's current state, so the test cannot go on without
    // one.
    Ptr<QOR::State> state = session->GetCurrentState();
    ASSERT_NE(nullptr, state.get());
    state->speedFactor = 2.0f;
    Ptr<Area> root = Root();
    Ptr<Component> c = root->Add(Ptr<Component>(new Component()));
    c->SetVisualState(Component::Pulsing, false);
    Frame(root, 400); // 400 ms of game time at double speed: 0.2 s of real time
    EXPECT_NEAR(0.25f + 0.2f, Pulse(*c)->getCurrentTime(), 1e-5);
    c->SetVisualStateOwnAnimationMultiplier(2.0f);
    // 400 ms at double speed is 0.2 s of real time, doubled by the component's own multiplier to
    // 0.4 s. The sum, 0.85 s, stays inside the cycle of one second, so the animation is still
    // there to be read.
    Frame(root, 400);
    EXPECT_NEAR(0.45f + 0.4f, Pulse(*c)->getCurrentTime(), 1e-5);
}

TEST_F(ComponentVisualState, FadeHighlightAndFlashingPasses) {
    Ptr<Area> root = Root();
    Ptr<Area> image = WhiteImage(root, 20, 20);
    image->SetVisualState(Component::Faded, false);
    std::vector<Quad> quads = Draw(root);
    // Fading changes the colour of the one quad and adds no pass of its own.
    ASSERT_EQ(1u, quads.size());
    // Faded white is 204; times the white background (a shift by 8), premultiplied.
    const uint8_t faded = uint8_t((204 * 255 >> 8) * 254 / 255);
    // In numbers: 204 * 255 >> 8 is 203, and 203 * 254 / 255 gives 202. The alpha is 255 * 255 >>
    // 8 = 254.
    EXPECT_EQ(CIwColour(faded, faded, faded, 254), quads[0].Colour());

    image->SetVisualState(Component::Faded, true);
    image->SetVisualState(Component::Highlighted, false);
    quads = Draw(root);
    ASSERT_EQ(2u, quads.size());
    // The order matters: the image is drawn first, and the highlight is added to what is already
    // there.
    EXPECT_FALSE(quads[0].additive);
    EXPECT_TRUE(quads[1].additive);
    EXPECT_EQ(CIwColour(254, 254, 254, 64), quads[1].Colour()) << "the highlight alpha in place of the colour's";

    // The state stays set, with no strength left. This also clears the way for the flashing
    // checks: the second quad found there cannot come from the highlight.
    image->visualStateParams.SetHighlight(0);
    EXPECT_EQ(1u, Draw(root).size()) << "highlight 0 draws no second pass";

    // Both ends lie outside 0 to 255 on purpose. Cut down to a byte without clamping, 400 would
    // come out as 144 and -50 as 206.
    image->visualStateParams.SetFlashing(1.0f, Brask::ANIM_EASE_LINEAR, 400.0f, -50.0f);
    image->SetVisualState(Component::Flashing, false);
    Frame(root, 500); // the middle of the cycle: 400, drawn as 255
    quads = Draw(root);
    ASSERT_EQ(2u, quads.size());
    EXPECT_TRUE(quads[1].additive);
    EXPECT_EQ(255, quads[1].Colour().a);
    Frame(root, 500); // the end of the cycle: -50, drawn as 0
    quads = Draw(root);
    // Unlike a highlight of 0, a flash at alpha 0 still draws its second quad.
    ASSERT_EQ(2u, quads.size());
    EXPECT_EQ(0, quads[1].Colour().a);
}

TEST_F(ComponentVisualState, GlowSpansTheRectangleAndALittleMore) {
    Ptr<Area> root = Root();
    Ptr<Component> c = root->Add(Ptr<Component>(new Component()), 0, 0);
    c->SetSize(100, 40);
    Ptr<Brask::Texture> glow = SolidTexture(2, 2, CIwColour(255, 255, 0, 255));
    c->visualStateParams.SetGlowTexture(glow.get());
    c->visualStateParams.SetGlow(CIwColour(255, 0, 0, 255));
    c->SetVisualState(Component::Glowing, false);
    std::vector<Quad> quads = Draw(root);
    // The component draws nothing itself, so the single quad is the glow.
    ASSERT_EQ(1u, quads.size());
    // The glow reaches past each edge by 2.5 % of that side: 100 * 0.025 = 2.5 across and 40 *
    // 0.025 = 1 up and down. Placed at 0, 0, the component lets these margins be read directly.
    EXPECT_FLOAT_EQ(-2.5f, quads[0].Left());
    EXPECT_FLOAT_EQ(-1.0f, quads[0].Top());
    EXPECT_FLOAT_EQ(102.5f, quads[0].Right());
    EXPECT_FLOAT_EQ(41.0f, quads[0].Bottom());
    // The quad carries the glow colour and not the texture's yellow. Its 255 arrives whole,
    // without the shift by 8 that turns the image's white into 254.
    EXPECT_EQ(CIwColour(255, 0, 0, 255), quads[0].Colour());
    c->visualStateParams.SetGlowTexture(nullptr);
    EXPECT_EQ(nullptr, c->visualStateParams.GetGlowTexture());
}

TEST(VisualStateParameters, NewDefaultsReachOnlyNewComponents) {
    Component before;
    // The defaults are static and shared by the whole program. An instance takes them over when it
    // is built, so this change falls between the two constructions.
    VisualStateParams::SetDefaultPulsing(0.5f, Brask::ANIM_EASE_QUAD_INOUT, 1.2f, 0.9f);
    VisualStateParams::SetDefaultFade(0.5f);
    VisualStateParams::SetDefaultTrash(CIwColour(1, 2, 3, 4));
    Component after;
    // The usual values are put back before the checks, so that no other test meets the changed
    // ones.
    VisualStateParams::SetDefaultPulsing(1.0f, Brask::ANIM_EASE_CUB_INOUT, 1.1f, 1.0f);
    VisualStateParams::SetDefaultFade(0.8f);
    VisualStateParams::SetDefaultTrash(CIwColour(255, 64, 64, 128));
    EXPECT_FLOAT_EQ(1.0f, before.visualStateParams.GetPulsingDuration());
    EXPECT_FLOAT_EQ(1.1f, before.visualStateParams.GetPulsingHighMultiplier());
    EXPECT_FLOAT_EQ(0.8f, before.visualStateParams.GetFadeKoef());
    // The class defaults are back to 1.0 by now, yet this instance still has 0.5: it holds its own
    // copy and does not look the defaults up.
    EXPECT_FLOAT_EQ(0.5f, after.visualStateParams.GetPulsingDuration());
    EXPECT_EQ(Brask::ANIM_EASE_QUAD_INOUT, after.visualStateParams.GetPulsingEase());
    EXPECT_FLOAT_EQ(1.2f, after.visualStateParams.GetPulsingHighMultiplier());
    EXPECT_FLOAT_EQ(0.9f, after.visualStateParams.GetPulsingLowMultiplier());
    EXPECT_FLOAT_EQ(0.5f, after.visualStateParams.GetFadeKoef());
    EXPECT_EQ(CIwColour(255, 64, 64, 128), after.visualStateParams.GetTrashColor())
        << "the trash colour of a new instance is fixed";
    EXPECT_EQ(64, after.visualStateParams.GetHighlightAlpha());
}
