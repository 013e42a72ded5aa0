// Easing curves, key frames and the value of an animation at a time.
#include <cmath>

#include <gtest/gtest.h>

#include "BraskAnim.h"
#include "BraskAnimTimeline.h"

using namespace Brask;

namespace {

// Checks easing curves against hand-worked values, then the frame lookup and blending of
// animations that use them. One constant table pairs each curve number with its function and
// drives the first two tests, so a row added there gets the lookup, end-point and midpoint checks
// at once. The frame tests build small animations, hand them heap-allocated frames they do not
// delete, and ask calculateCurrentData for the value at a time. The tests share no changing state,
// so their order does not matter.
struct CurveCase {
    AnimEaseType type;
    AnimEaseFunction function;
    float atHalf;   // a worked value at x = 0.5
};

// The power curves give 0.5^n at one half, and each out curve is one minus its in curve: cubic
// 0.125 in, 0.875 out. The exponential value is 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125. The back
// curve dips below zero first: 0.25 * (1.35079 - 1.70158) is about -0.088.
const CurveCase kCurves[] = {
    {ANIM_EASE_QUAD_INOUT, anim_QuadEaseInOut, 0.5f},
    {ANIM_EASE_CUB_INOUT, anim_CubEaseInOut, 0.5f},
    {ANIM_EASE_QUART_INOUT, anim_QuartEaseInOut, 0.5f},
    {ANIM_EASE_QUINT_INOUT, anim_QuintEaseInOut, 0.5f},
    {ANIM_EASE_SIN_INOUT, anim_SinEaseInOut, 0.5f},
    {ANIM_EASE_EXP_INOUT, anim_ExpEaseInOut, 0.5f},
    {ANIM_EASE_CIRC_INOUT, anim_CircEaseInOut, 0.5f},
    {ANIM_EASE_BACK_INOUT, anim_BackInOut, 0.5f},
    {ANIM_EASE_QUAD_IN, anim_QuadEaseIn, 0.25f},
    {ANIM_EASE_CUB_IN, anim_CubEaseIn, 0.125f},
    {ANIM_EASE_QUART_IN, anim_QuartEaseIn, 0.0625f},
    {ANIM_EASE_QUINT_IN, anim_QuintEaseIn, 0.03125f},
    {ANIM_EASE_SIN_IN, anim_SinEaseIn, 1.0f - std::sqrt(0.5f)},
    {ANIM_EASE_EXP_IN, anim_ExpEaseIn, 0.03125f},
    {ANIM_EASE_CIRC_IN, anim_CircEaseIn, 1.0f - std::sqrt(0.75f)},
    {ANIM_EASE_BACK_IN, anim_BackIn, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {ANIM_EASE_QUAD_OUT, anim_QuadEaseOut, 0.75f},
    {ANIM_EASE_CUB_OUT, anim_CubEaseOut, 0.875f},
    {ANIM_EASE_QUART_OUT, anim_QuartEaseOut, 0.9375f},
    {ANIM_EASE_QUINT_OUT, anim_QuintEaseOut, 0.96875f},
    {ANIM_EASE_SIN_OUT, anim_SinEaseOut, std::sqrt(0.5f)},
    {ANIM_EASE_EXP_OUT, anim_ExpEaseOut, 0.96875f},
    {ANIM_EASE_CIRC_OUT, anim_CircEaseOut, std::sqrt(0.75f)},
    {ANIM_EASE_BACK_OUT, anim_BackOut, 1.0f + 0.25f * (-2.70158f * 0.5f + 1.70158f)},
    // 2^-5 * sin(2.8333 pi) = -(1/32) * 0.5, mirrored for the out curve
    {ANIM_EASE_ELASTIC_IN, anim_ElasticIn, -0.015625f},
    {ANIM_EASE_ELASTIC_OUT, anim_ElasticOut, 1.015625f},
    {ANIM_EASE_ELASTIC, anim_Elastic, 0.5f},   // 0.5 sin(-pi/2) + 1
};

// Picks out the curves that miss 0 or 1 at an end by up to 1/1024, far more than the 1e-6 allowed
// to the others.
bool isExponential(AnimEaseType type)
{
    return type == ANIM_EASE_EXP_IN || type == ANIM_EASE_EXP_OUT || type == ANIM_EASE_EXP_INOUT;
}

} // namespace

TEST(AnimEase, NumberingSelectsCurveAndOthersAreLinear)
{
    for (const CurveCase& c : kCurves)
        EXPECT_EQ(GetAnimEaseTypeFunction(c.type), c.function) << "type " << c.type;
    // Numbers without a curve, negative ones included, must give the identity function and not a
    // null pointer, so the result can be called unchecked.
    for (int other : {0, 28, -1, 1000})
        EXPECT_EQ(GetAnimEaseTypeFunction((AnimEaseType)other), anim_Identity) << "type " << other;
}

TEST(AnimEase, EndPointsAndWorkedValues)
{
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        // Only the end points are skipped for the exponential curves; their midpoint is still
        // checked below.
        if (!isExponential(c.type)) {
            EXPECT_NEAR(c.function(0.0f), 0.0f, 1e-6f);
            EXPECT_NEAR(c.function(1.0f), 1.0f, 1e-6f);
        }
        EXPECT_NEAR(c.function(0.5f), c.atHalf, 1e-5f);
    }
    // The exponential curves have no special case at their ends.
    EXPECT_FLOAT_EQ(anim_ExpEaseIn(0.0f), 1.0f / 1024.0f);
    // The out curve mirrors the in curve, so the 2^-10 left over at the start of one is what the
    // other lacks at its end.
    EXPECT_FLOAT_EQ(anim_ExpEaseOut(1.0f), 1.0f - 1.0f / 1024.0f);
    // Each half of the in-out curve is scaled by 0.5, which halves the leftover too.
    EXPECT_FLOAT_EQ(anim_ExpEaseInOut(0.0f), 0.5f / 1024.0f);
}

TEST(AnimEase, InOutCurvesMeetAtTheMiddle)
{
    for (AnimEaseFunction f : {anim_QuadEaseInOut, anim_CubEaseInOut, anim_QuartEaseInOut, anim_QuintEaseInOut,
                               anim_CircEaseInOut, anim_BackInOut, anim_ExpEaseInOut}) {
        // Samples just below the middle, where a wrong offset between the two halves would show as
        // a jump. The looser tolerance leaves room for the slope of the steep curves.
        EXPECT_NEAR(f(0.4999999f), 0.5f, 1e-3f);
        EXPECT_NEAR(f(0.5f), 0.5f, 1e-6f);
    }
}

namespace {

// Builds a float animation from (time, value) pairs; the caller owns the result. Give at least one
// pair, because an empty animation has no last frame to read the duration from, and put the latest
// pair last.
Anim* makeFloatAnim(std::initializer_list<std::pair<float, float>> frames)
{
    Anim* anim = new Anim();
    anim->setType(AnimFrame::ANIM_TYPE_FLOAT);
    for (auto& f : frames) {
        auto* frame = new AnimFrameFloat();
        frame->time = f.first;
        frame->value = f.second;
        anim->addFrame(frame);
    }
    anim->setDuration(anim->getLastFrame()->time);
    return anim;
}

float valueAt(const Anim& anim, float time, Anim::eAnimInterpolation mode)
{
    AnimFrameFloat out;
    // A value no test expects, so a call that leaves the output untouched cannot pass by accident.
    out.value = -999.0f;
    anim.calculateCurrentData(time, &out, mode);
    return out.value;
}

} // namespace

TEST(AnimFrames, FloatValuesAroundTheFrames)
{
    std::unique_ptr<Anim> anim(makeFloatAnim({{0.0f, 10.0f}, {1.0f, 20.0f}}));
    // Times outside the frames clamp to the nearest end value, and the mode without interpolation
    // holds the start value until the next frame's time. With two frames Catmull-Rom repeats each
    // end as its missing neighbour: 0.5 * (20 + 5 + 7.5 - 2.5) = 15.
    struct Case {
        float time;
        Anim::eAnimInterpolation mode;
        float expected;
    } cases[] = {
        {0.5f, Anim::ANIM_INTERPOLATION_LINEAR, 15.0f},
        {-1.0f, Anim::ANIM_INTERPOLATION_LINEAR, 10.0f},
        {1.0f, Anim::ANIM_INTERPOLATION_LINEAR, 20.0f},
        {5.0f, Anim::ANIM_INTERPOLATION_LINEAR, 20.0f},
        {0.99f, Anim::ANIM_INTERPOLATION_NONE, 10.0f},
        {0.5f, Anim::ANIM_INTERPOLATION_CATMULLROM, 15.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(valueAt(*anim, c.time, c.mode), c.expected) << "time " << c.time << " mode " << c.mode;
}

TEST(AnimFrames, EasingOfTheStartFrameBendsEachHalf)
{
    std::unique_ptr<Anim> anim(makeFloatAnim({{0.0f, 0.0f}, {1.0f, 1.0f}}));
    // The first curve serves the first half of the segment and the second curve the rest: 0.4
    // gives 0.4 * 0.4 = 0.16, while 0.5 already gives 1 - 0.5 * 0.5 = 0.75.
    anim->getFrame(0)->setEasing(ANIM_EASE_QUAD_IN, ANIM_EASE_QUAD_OUT);
    EXPECT_NEAR(valueAt(*anim, 0.4f, Anim::ANIM_INTERPOLATION_LINEAR), 0.16f, 1e-6f);
    // The halves are not joined: the out curve is applied to the whole u.
    EXPECT_NEAR(valueAt(*anim, 0.5f, Anim::ANIM_INTERPOLATION_LINEAR), 0.75f, 1e-6f);
    // The end frame's easing plays no part in the segment before it.
    anim->getFrame(1)->setEasing(ANIM_EASE_BACK_IN);
    // The end frame's back curve would have given about -0.099 here.
    EXPECT_NEAR(valueAt(*anim, 0.4f, Anim::ANIM_INTERPOLATION_LINEAR), 0.16f, 1e-6f);
}

TEST(AnimFrames, SegmentLookup)
{
    Anim empty;
    AnimFrame* from = nullptr;
    AnimFrame* to = nullptr;
    EXPECT_FALSE(empty.getCurrentFrame(&from, &to, 0.0f));
    EXPECT_EQ(empty.getLastFrame(), nullptr);
    AnimFrameFloat untouched;
    // With no frames the calculation must leave the caller's value as it was, so 7 has to survive.
    untouched.value = 7.0f;
    empty.calculateCurrentData(0.0f, &untouched, Anim::ANIM_INTERPOLATION_LINEAR);
    EXPECT_EQ(untouched.value, 7.0f);

    std::unique_ptr<Anim> anim(makeFloatAnim({{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 20.0f}}));
    // Segments include their start and exclude their end: time 1.0 belongs to the segment from
    // frame 1 to frame 2. Before the first frame and from the last one on, both pointers name the
    // same frame, so there is nothing to blend.
    struct Case {
        float time;
        int from, to;
    } cases[] = {{-0.5f, 0, 0}, {0.0f, 0, 1}, {0.99f, 0, 1}, {1.0f, 1, 2}, {2.0f, 2, 2}, {9.0f, 2, 2}};
    for (const Case& c : cases) {
        ASSERT_TRUE(anim->getCurrentFrame(&from, &to, c.time));
        EXPECT_EQ(from, anim->getFrame(c.from)) << "time " << c.time;
        EXPECT_EQ(to, anim->getFrame(c.to)) << "time " << c.time;
    }
    // An index past either end gives null, not a clamped frame.
    EXPECT_EQ(anim->getFrame(3), nullptr);
    EXPECT_EQ(anim->getFrame(-1), nullptr);
}

TEST(AnimFrames, CatmullRomNeighbours)
{
    std::unique_ptr<Anim> anim(makeFloatAnim({{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 20.0f}}));
    AnimFrame *p0, *p1, *p2, *p3;
    // In the last segment there is no frame after the end, so the end frame stands in for P3 as
    // well.
    ASSERT_TRUE(anim->getCurrentFrame4(&p0, &p1, &p2, &p3, 1.5f));
    EXPECT_EQ(p0, anim->getFrame(0));
    EXPECT_EQ(p1, anim->getFrame(1));
    EXPECT_EQ(p2, anim->getFrame(2));
    EXPECT_EQ(p3, anim->getFrame(2));
    // P3 = P2 = 20 bends the curve: 0.5 (20 + 10 + 10/4 - 10/8).
    EXPECT_FLOAT_EQ(valueAt(*anim, 1.5f, Anim::ANIM_INTERPOLATION_CATMULLROM), 15.625f);

    auto* fourth = new AnimFrameFloat();
    fourth->time = 3.0f;
    fourth->value = 30.0f;
    // A frame added later takes part in the next lookup and replaces the repeated end.
    anim->addFrame(fourth);
    ASSERT_TRUE(anim->getCurrentFrame4(&p0, &p1, &p2, &p3, 1.5f));
    EXPECT_EQ(p3, fourth);
    // Points on a line stay on it.
    EXPECT_FLOAT_EQ(valueAt(*anim, 1.5f, Anim::ANIM_INTERPOLATION_CATMULLROM), 15.0f);
    // The first segment uses its start as P0.
    ASSERT_TRUE(anim->getCurrentFrame4(&p0, &p1, &p2, &p3, 0.5f));
    EXPECT_EQ(p0, anim->getFrame(0));
    EXPECT_EQ(p3, anim->getFrame(2));
}

TEST(AnimFrames, FourComponentLinearValuesTruncateTowardZero)
{
    Anim anim;
    anim.setType(AnimFrame::ANIM_TYPE_VEC4);
    auto* a = new AnimFrameVec4();
    auto* b = new AnimFrameVec4();
    b->time = 1.0f;
    // Halfway from zero these give 127.9, -127.9, 50 and 1.5. The negative component tells
    // truncation from rounding down, which would give -128.
    b->value = CIwFVec4(255.8f, -255.8f, 100.0f, 3.0f);
    anim.addFrame(a);
    anim.addFrame(b);
    AnimFrameVec4 out;
    anim.calculateCurrentData(0.5f, &out, Anim::ANIM_INTERPOLATION_LINEAR);
    EXPECT_EQ(out.value.x, 127.0f);
    EXPECT_EQ(out.value.y, -127.0f);
    EXPECT_EQ(out.value.z, 50.0f);
    EXPECT_EQ(out.value.w, 1.0f);
    // Catmull-Rom results keep their fraction.
    anim.calculateCurrentData(0.5f, &out, Anim::ANIM_INTERPOLATION_CATMULLROM);
    EXPECT_NE(out.value.x, std::trunc(out.value.x));
}

TEST(AnimFrames, BoolAndStringNeverBlend)
{
    Anim flags;
    flags.setType(AnimFrame::ANIM_TYPE_BOOL);
    auto* on = new AnimFrameBool();
    on->value = true;
    auto* off = new AnimFrameBool();
    off->time = 1.0f;
    flags.addFrame(on);
    flags.addFrame(off);

    Anim texts;
    texts.setType(AnimFrame::ANIM_TYPE_STRING);
    auto* first = new AnimFrameString();
    first->value = "first";
    auto* second = new AnimFrameString();
    second->time = 1.0f;
    second->value = "second";
    texts.addFrame(first);
    texts.addFrame(second);

    // The mode makes no difference for these types: at 0.99 the first frame still holds, and the
    // second takes over exactly at its own time.
    for (auto mode : {Anim::ANIM_INTERPOLATION_NONE, Anim::ANIM_INTERPOLATION_LINEAR,
                      Anim::ANIM_INTERPOLATION_CATMULLROM}) {
        AnimFrameBool b;
        flags.calculateCurrentData(0.99f, &b, mode);
        EXPECT_TRUE(b.value);
        AnimFrameString s;
        texts.calculateCurrentData(0.99f, &s, mode);
        EXPECT_STREQ(s.value.c_str(), "first");
        texts.calculateCurrentData(1.0f, &s, mode);
        EXPECT_STREQ(s.value.c_str(), "second");
    }
}

TEST(AnimFrames, BuildersMakeEasedVectorAnimations)
{
    // The two numbers are the times of the second and third frames, not segment lengths, so the
    // duration is 3 and not 4.
    std::unique_ptr<Anim> path(AnimUtil::createVec2Anim(CIwFVec2(0, 0), CIwFVec2(10, 20), CIwFVec2(30, 20), 1.0f,
                                                         3.0f, ANIM_EASE_QUAD_IN, 4));
    EXPECT_EQ(path->getType(), AnimFrame::ANIM_TYPE_VEC2);
    EXPECT_EQ(path->getFrameCount(), 3);
    EXPECT_EQ(path->getDuration(), 3.0f);
    EXPECT_EQ(path->getCategory(), 4);
    EXPECT_EQ(path->getFrame(1)->easeIn, anim_QuadEaseIn);
    // The last frame starts no segment and therefore carries no curve.
    EXPECT_EQ(path->getLastFrame()->easeIn, nullptr);
    AnimFrameVec2 at;
    path->calculateCurrentData(0.5f, &at, Anim::ANIM_INTERPOLATION_LINEAR);
    EXPECT_FLOAT_EQ(at.value.x, 2.5f);   // eased 0.25 of the way
    EXPECT_FLOAT_EQ(at.value.y, 5.0f);
    // The second segment runs from 1 to 3, so time 2 is u = 0.5: 10 + 0.25 * 20 = 15. The y values
    // of its two frames are equal, so y stays at 20.
    path->calculateCurrentData(2.0f, &at, Anim::ANIM_INTERPOLATION_LINEAR);
    EXPECT_FLOAT_EQ(at.value.x, 15.0f);  // 0.5 eased to 0.25 of 20
    EXPECT_FLOAT_EQ(at.value.y, 20.0f);

    std::unique_ptr<Anim> space(
        AnimUtil::createVec3Anim(CIwFVec3(0, 0, 0), CIwFVec3(2, 4, 8), 2.0f, ANIM_EASE_LINEAR, 0));
    AnimFrameVec3 v;
    space->calculateCurrentData(1.0f, &v, Anim::ANIM_INTERPOLATION_LINEAR);
    EXPECT_FLOAT_EQ(v.value.x, 1.0f);
    EXPECT_FLOAT_EQ(v.value.y, 2.0f);
    EXPECT_FLOAT_EQ(v.value.z, 4.0f);
}
