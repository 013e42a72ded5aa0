// Easing curves: progress in, bent progress out, all in single precision so
// every participant computes the same values.
#include <cmath>

#include "BraskAnim.h"

namespace Brask {

namespace {
const float kPi = 3.14159265358979f;
// Width of the end tests in the elastic curves: an input this close to 0 or 1 returns the exact
// end value.
const float kEpsilon = 1.1920929e-7f;
// Sets how far the back curves swing past their ends: anim_BackIn dips to about -0.1 near x =
// 0.42.
const float kBack = 1.70158f;
// Larger than kBack because each half of the in-out curve is scaled by a half; the dip is again
// about -0.1, near x = 0.24.
const float kBackInOut = 2.5949094f;   // 1.70158 * 1.525
const float kElasticPeriod = 0.3f;
const float kElasticPhase = 0.075f;

// The phase is a quarter of the period, so the sine is exactly at its trough, -1, when a is 0. The
// elastic curves rely on that to meet 1, 0 or one half there.
float elasticWave(float a)
{
    return std::sin((a - kElasticPhase) * (2.0f * kPi) / kElasticPeriod);
}
} // namespace

float anim_Identity(float x) { return x; }

float anim_QuadEaseIn(float x) { return x * x; }
float anim_QuadEaseOut(float x) { return -x * (x - 2.0f); }
float anim_QuadEaseInOut(float x)
{
    float t = 2.0f * x;
    if (t < 1.0f)
        return t * t / 2.0f;
    // This half shifts by 1, not by 2 as the higher powers do. At x = 0.75, a is 0.5 and the
    // result is (1 + 0.75) / 2 = 0.875.
    float a = t - 1.0f;
    return (1.0f - a * (a - 2.0f)) / 2.0f;
}

float anim_CubEaseIn(float x) { return x * x * x; }
float anim_CubEaseOut(float x)
{
    float a = x - 1.0f;
    return a * a * a + 1.0f;
}
float anim_CubEaseInOut(float x)
{
    float t = 2.0f * x;
    if (t < 1.0f)
        return t * t * t / 2.0f;
    // Measured back from the end, so a runs from -1 to 0. At x = 0.75 it is -0.5 and the result is
    // (-0.125 + 2) / 2 = 0.9375.
    float a = t - 2.0f;
    return (a * a * a + 2.0f) / 2.0f;
}

float anim_QuartEaseIn(float x) { return x * x * x * x; }
float anim_QuartEaseOut(float x)
{
    float a = x - 1.0f;
    // An even power loses the sign of a, so it is subtracted from 1; the cubic and quintic
    // versions add their negative power instead.
    return 1.0f - a * a * a * a;
}
float anim_QuartEaseInOut(float x)
{
    float t = 2.0f * x;
    if (t < 1.0f)
        return t * t * t * t / 2.0f;
    float a = t - 2.0f;
    return (2.0f - a * a * a * a) / 2.0f;
}

float anim_QuintEaseIn(float x) { return x * x * x * x * x; }
float anim_QuintEaseOut(float x)
{
    float a = x - 1.0f;
    return a * a * a * a * a + 1.0f;
}
float anim_QuintEaseInOut(float x)
{
    float t = 2.0f * x;
    if (t < 1.0f)
        return t * t * t * t * t / 2.0f;
    float a = t - 2.0f;
    return (a * a * a * a * a + 2.0f) / 2.0f;
}

float anim_SinEaseIn(float x) { return 1.0f - std::cos(x * kPi / 2.0f); }
float anim_SinEaseOut(float x) { return std::sin(x * kPi / 2.0f); }
float anim_SinEaseInOut(float x) { return (1.0f - std::cos(kPi * x)) / 2.0f; }

// No special case at the ends: 2^-10 at 0 for the in curve is intended.
float anim_ExpEaseIn(float x) { return std::pow(2.0f, 10.0f * (x - 1.0f)); }
// Starts at exactly 0 but ends at 1 - 2^-10, about 0.999, not at 1.
float anim_ExpEaseOut(float x) { return 1.0f - std::pow(2.0f, -10.0f * x); }
float anim_ExpEaseInOut(float x)
{
    float t = 2.0f * x;
    if (t < 1.0f)
        return std::pow(2.0f, 10.0f * (t - 1.0f)) / 2.0f;
    return (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f))) / 2.0f;
}

// The input must stay within -1 to 1; beyond that the root is of a negative number and the result
// is NaN.
float anim_CircEaseIn(float x) { return 1.0f - std::sqrt(1.0f - x * x); }
float anim_CircEaseOut(float x)
{
    float a = x - 1.0f;
    return std::sqrt(1.0f - a * a);
}
float anim_CircEaseInOut(float x)
{
    float t = 2.0f * x;
    if (t < 1.0f)
        return (1.0f - std::sqrt(1.0f - t * t)) / 2.0f;
    float a = t - 2.0f;
    return (std::sqrt(1.0f - a * a) + 1.0f) / 2.0f;
}

float anim_BackIn(float x) { return x * x * ((kBack + 1.0f) * x - kBack); }
float anim_BackOut(float x)
{
    float a = x - 1.0f;
    return a * a * ((kBack + 1.0f) * a + kBack) + 1.0f;
}
float anim_BackInOut(float x)
{
    float t = 2.0f * x;
    if (t < 1.0f)
        return t * t * ((kBackInOut + 1.0f) * t - kBackInOut) / 2.0f;
    float a = t - 2.0f;
    return (a * a * ((kBackInOut + 1.0f) * a + kBackInOut) + 2.0f) / 2.0f;
}

// Without the end tests the curve would start at about -0.0005. Near 1 the wave reaches -1 and the
// leading minus turns it into 1.
float anim_ElasticIn(float x)
{
    if (std::fabs(x) < kEpsilon)
        return 0.0f;
    if (std::fabs(x - 1.0f) < kEpsilon)
        return 1.0f;
    float a = x - 1.0f;
    return -std::pow(2.0f, 10.0f * a) * elasticWave(a);
}

float anim_ElasticOut(float x)
{
    if (std::fabs(x) < kEpsilon)
        return 0.0f;
    if (std::fabs(x - 1.0f) < kEpsilon)
        return 1.0f;
    return std::pow(2.0f, -10.0f * x) * elasticWave(x) + 1.0f;
}

float anim_Elastic(float x)
{
    if (std::fabs(x) < kEpsilon)
        return 0.0f;
    if (std::fabs(x - 1.0f) < kEpsilon)
        return 1.0f;
    // Runs from -1 to 1 across the curve. Both branches give 0.5 at a = 0, so the halves join
    // without a jump.
    float a = 2.0f * x - 1.0f;
    if (2.0f * x < 1.0f)
        return -0.5f * std::pow(2.0f, 10.0f * a) * elasticWave(a);
    return 0.5f * std::pow(2.0f, -10.0f * a) * elasticWave(a) + 1.0f;
}

// The table order must follow the values of AnimEaseType: 1 to 8 are in-out, 9 to 16 in, 17 to 24
// out, 25 to 27 elastic. So 10 gives anim_CubEaseIn and 18 anim_CubEaseOut. Values out of range
// get the identity, so the result is never null.
AnimEaseFunction GetAnimEaseTypeFunction(AnimEaseType type)
{
    static const AnimEaseFunction table[28] = {
        anim_Identity,
        anim_QuadEaseInOut, anim_CubEaseInOut, anim_QuartEaseInOut, anim_QuintEaseInOut,
        anim_SinEaseInOut, anim_ExpEaseInOut, anim_CircEaseInOut, anim_BackInOut,
        anim_QuadEaseIn, anim_CubEaseIn, anim_QuartEaseIn, anim_QuintEaseIn,
        anim_SinEaseIn, anim_ExpEaseIn, anim_CircEaseIn, anim_BackIn,
        anim_QuadEaseOut, anim_CubEaseOut, anim_QuartEaseOut, anim_QuintEaseOut,
        anim_SinEaseOut, anim_ExpEaseOut, anim_CircEaseOut, anim_BackOut,
        anim_ElasticIn, anim_ElasticOut, anim_Elastic,
    };
    int index = (int)type;
    if (index < 1 || index > 27)
        return anim_Identity;
    return table[index];
}

} // namespace Brask
