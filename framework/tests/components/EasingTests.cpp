// Easing curves: end points, known values of the bounce, Bézier and
// multi-segment curves, and agreement with the engine's ease types.
#include "BraskAnim.h"
#include "QOREasing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using Brask::Ptr;
using namespace QOR;

namespace {

// Pairs a curve with the label printed when a check on it fails. The label is a string literal, so
// only the curve needs an owner, and the Ptr is that owner.
struct Named {
    const char* name;
    Ptr<IEasing> curve;
};

// Builds a fresh set on each call. A new curve class gets its end points checked by adding it
// here, since the test below only walks this list.
std::vector<Named> AllCurves() {
    return {{"Linear", new EasingLinear()},       {"QuadIn", new EasingQuadIn()},
            {"QuadOut", new EasingQuadOut()},     {"Quad", new EasingQuad()},
            {"CubicIn", new EasingCubicIn()},     {"CubicOut", new EasingCubicOut()},
            {"Cubic", new EasingCubic()},         {"QuartIn", new EasingQuartIn()},
            {"QuartOut", new EasingQuartOut()},   {"Quart", new EasingQuart()},
            {"QuintIn", new EasingQuintIn()},     {"QuintOut", new EasingQuintOut()},
            {"Quint", new EasingQuint()},         {"SinIn", new EasingSinIn()},
            {"SinOut", new EasingSinOut()},       {"Sin", new EasingSin()},
            {"ExpoIn", new EasingExpoIn()},       {"ExpoOut", new EasingExpoOut()},
            {"Expo", new EasingExpo()},           {"CircIn", new EasingCircIn()},
            {"CircOut", new EasingCircOut()},     {"Circ", new EasingCirc()},
            {"BackIn", new EasingBackIn()},       {"BackOut", new EasingBackOut()},
            {"Back", new EasingBack()},           {"ElasticIn", new EasingElasticIn()},
            {"ElasticOut", new EasingElasticOut()}, {"Elastic", new EasingElastic()},
            {"BounceIn", new EasingBounceIn()},   {"BounceOut", new EasingBounceOut()},
            {"Bounce", new EasingBounce()},       {"Bezier", new EasingBezier(0.25f, 0.1f, 0.25f, 1.0f)}};
}

} // namespace

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    // The temporary vector lives until the loop ends, so the references into it and the curves
    // they hold stay valid throughout.
    for (const Named& c : AllCurves()) {
        // The tolerance is tight enough to catch a plain exponential: 2^-10 at the start is about
        // 0.00098, so the Expo curves have to meet their end points exactly or nearly so.
        EXPECT_NEAR(0.0f, c.curve->Get(0.0f), 1e-6) << c.name;
        EXPECT_NEAR(1.0f, c.curve->Get(1.0f), 1e-6) << c.name;
    }
}

TEST(Easing, KnownValues) {
    EasingBounceOut bounce;
    // 0.5 lies in the second arc, between 1/2.75 and 2/2.75: 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 =
    // 0.015625 + 0.75.
    EXPECT_FLOAT_EQ(0.765625f, bounce.Get(0.5f));
    const float knee = 1.0f / 2.75f;
    // nextafter gives the largest float below the knee, which still belongs to the first arc,
    // while the knee itself may fall in the second. Both formulas give 1 there: 7.5625 / 2.75^2,
    // and 0.25 + 0.75.
    EXPECT_NEAR(1.0f, bounce.Get(std::nextafter(knee, 0.0f)), 1e-5) << "continuous at the first bounce";
    EXPECT_NEAR(1.0f, bounce.Get(knee), 1e-5);

    EasingBezier bezier(0.25f, 0.1f, 0.25f, 1.0f);
    // Get works in two steps: find the parameter at which the curve's x is 0.5, then evaluate y
    // there. The next check pins the first step at 0.6996, and putting that into the y polynomial
    // gives 0.8024.
    EXPECT_NEAR(0.8024f, bezier.Get(0.5f), 1e-4);
    EXPECT_NEAR(0.6996f, EasingBezier::GetTForX(0.5f, 0.25f, 0.25f), 1e-4);
    // With x and y equal at both control points the two polynomials are the same, so the result is
    // the input.
    EXPECT_FLOAT_EQ(0.3f, EasingBezier(0.2f, 0.2f, 0.7f, 0.7f).Get(0.3f)) << "control points on the line";

    Ptr<EasingComposite> composite(new EasingComposite());
    // Each point ends a segment that starts at the previous point, or at (0, 0) for the first, and
    // the curve is applied inside that segment. At 0.25 the first is half done: 0.5^2 * 0.8 = 0.2.
    // At 0.75 the second is half done: 0.8 + 0.5 * 0.2 = 0.9.
    composite->AddPoint(0.5f, 0.8f, new EasingQuadIn());
    composite->AddPoint(1.0f, 1.0f, new EasingLinear());
    EXPECT_FLOAT_EQ(0.2f, composite->Get(0.25f));
    EXPECT_FLOAT_EQ(0.9f, composite->Get(0.75f));

    EasingMultiBezier multi;
    EXPECT_FLOAT_EQ(0.4f, multi.Get(0.4f)) << "no points: linear";
    multi.AddPoint(0.6f, 0.5f, 0.1f, 0.1f, 0.5f, 0.4f);
    // 0.8 is halfway from 0.6 to 1, so the value is halfway from 0.5 to 1.
    EXPECT_FLOAT_EQ(0.75f, multi.Get(0.8f)) << "straight on to (1, 1) after the last point";

    // The three overloads take a fraction, an elapsed time with a duration, and a time with its
    // start and end. All describe the halfway point here: 0.5, 1 of 2, and 3 between 2 and 4.
    EXPECT_FLOAT_EQ(15.0f, EasingLinear().GetValue(0.5f, 10.0f, 20.0f));
    EXPECT_FLOAT_EQ(15.0f, EasingLinear().GetValue(1.0f, 2.0f, 10.0f, 20.0f));
    EXPECT_FLOAT_EQ(15.0f, EasingLinear().GetValue(3.0f, 2.0f, 4.0f, 10.0f, 20.0f));
}

TEST(Easing, EngineEaseTypesAreTheseCurves) {
    // The engine's exponential types have no exact end points.
    struct Case {
        Brask::AnimEaseType type;
        Ptr<IEasing> curve;
    };
    // The last entry is a number outside the named types and must fall back to linear instead of
    // giving a null function.
    const Case cases[] = {
        {Brask::ANIM_EASE_QUAD_INOUT, new EasingQuad()},   {Brask::ANIM_EASE_CUB_INOUT, new EasingCubic()},
        {Brask::ANIM_EASE_QUART_INOUT, new EasingQuart()}, {Brask::ANIM_EASE_QUINT_INOUT, new EasingQuint()},
        {Brask::ANIM_EASE_SIN_INOUT, new EasingSin()},     {Brask::ANIM_EASE_CIRC_INOUT, new EasingCirc()},
        {Brask::ANIM_EASE_BACK_INOUT, new EasingBack()},   {Brask::ANIM_EASE_QUAD_IN, new EasingQuadIn()},
        {Brask::ANIM_EASE_CUB_IN, new EasingCubicIn()},    {Brask::ANIM_EASE_QUART_IN, new EasingQuartIn()},
        {Brask::ANIM_EASE_QUINT_IN, new EasingQuintIn()},  {Brask::ANIM_EASE_SIN_IN, new EasingSinIn()},
        {Brask::ANIM_EASE_CIRC_IN, new EasingCircIn()},    {Brask::ANIM_EASE_BACK_IN, new EasingBackIn()},
        {Brask::ANIM_EASE_QUAD_OUT, new EasingQuadOut()},  {Brask::ANIM_EASE_CUB_OUT, new EasingCubicOut()},
        {Brask::ANIM_EASE_QUART_OUT, new EasingQuartOut()}, {Brask::ANIM_EASE_QUINT_OUT, new EasingQuintOut()},
        {Brask::ANIM_EASE_SIN_OUT, new EasingSinOut()},    {Brask::ANIM_EASE_CIRC_OUT, new EasingCircOut()},
        {Brask::ANIM_EASE_BACK_OUT, new EasingBackOut()},  {Brask::ANIM_EASE_ELASTIC_IN, new EasingElasticIn()},
        {Brask::ANIM_EASE_ELASTIC_OUT, new EasingElasticOut()}, {Brask::ANIM_EASE_ELASTIC, new EasingElastic()},
        {Brask::ANIM_EASE_LINEAR, new EasingLinear()},     {Brask::AnimEaseType(99), new EasingLinear()},
    };
    for (const Case& c : cases) {
        Brask::AnimEaseFunction f = Brask::GetAnimEaseTypeFunction(c.type);
        // An ASSERT, because the function is called right below and a null pointer would crash the
        // whole test program.
        ASSERT_NE(nullptr, f) << c.type;
        // Samples the inside of the range only, from 0.05 to about 0.95.
        for (float t = 0.05f; t < 1.0f; t += 0.1f)
            EXPECT_NEAR(c.curve->Get(t), f(t), 1e-5) << "type " << c.type << " at " << t;
    }
    const struct {
        Brask::AnimEaseType type;
        float at0, at1;
    } exponential[] = {
        {Brask::ANIM_EASE_EXP_IN, std::exp2(-10.0f), 1.0f},
        {Brask::ANIM_EASE_EXP_OUT, 0.0f, 1.0f - std::exp2(-10.0f)},
        {Brask::ANIM_EASE_EXP_INOUT, std::exp2(-11.0f), 1.0f - std::exp2(-11.0f)},
    };
    // The expected ends are the raw powers: 2^-10 for the one-sided types and half of that, 2^-11,
    // for the two-sided one.
    for (const auto& e : exponential) {
        Brask::AnimEaseFunction f = Brask::GetAnimEaseTypeFunction(e.type);
        EXPECT_NEAR(e.at0, f(0.0f), 1e-7) << e.type;
        EXPECT_NEAR(e.at1, f(1.0f), 1e-7) << e.type;
    }
    // Away from the ends both sides use the same formula: 2^(20 * 0.3 - 10) / 2 = 0.03125.
    EXPECT_NEAR(EasingExpo().Get(0.3f), Brask::GetAnimEaseTypeFunction(Brask::ANIM_EASE_EXP_INOUT)(0.3f), 1e-6);
}
