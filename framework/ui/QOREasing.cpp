/*
 * Computes easing curves: each Get maps progress `t`, normally 0 to 1, to an eased value that
 * starts at 0 and ends at 1. The in-out forms double `t` and switch formula at the midpoint. The
 * multi-segment curves share one segment search and differ only in how they evaluate the segment
 * it finds.
 */
#include "QOREasing.h"

#include <cmath>

namespace QOR {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kEpsilon = 1.1920929e-7f;

bool near(float a, float b) { return std::fabs(a - b) < kEpsilon; }

// Four parabolas that meet at 1. `k` is 2.75 squared, so the first arc reaches exactly 1 at t =
// 1/2.75; the later ones dip to 0.75, 0.9375 and 0.984375 and rise back to 1.
float bounceOut(float t) {
    const float k = 7.5625f;
    if (t < 1.0f / 2.75f)
        return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

// The segment search shared by the multi-segment curves: the first point
// with t <= x ends the segment, which starts at the point before it (or at
// the origin). Beyond the last point: straight on to (1, 1).
template <typename Point, typename Eval>
float segmented(const std::vector<Point>& points, float t, Eval eval) {
    if (points.empty())
        return t;
    float sx = 0, sy = 0;
    // Points must be sorted by rising x. If two share an x, the second is stepped over but its y
    // starts the next segment, which makes a jump.
    for (const Point& p : points) {
        if (t <= p.x)
            return eval(p, sx, sy);
        sx = p.x;
        sy = p.y;
    }
    const Point& last = points.back();
    // Also keeps the division below from hitting zero. With a last point of (0.5, 0.8), t = 0.75
    // gives 0.8 + 0.2 * 0.25 / 0.5 = 0.9.
    if (last.x >= 1.0f)
        return 1.0f;
    return last.y + (1.0f - last.y) * (t - last.x) / (1.0f - last.x);
}

} // namespace

float EasingLinear::Get(float t) { return t; }
float EasingQuadIn::Get(float t) { return t * t; }
float EasingQuadOut::Get(float t) { return -t * (t - 2.0f); }
// The halves mirror each other: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float EasingQuad::Get(float t) {
    float u = 2.0f * t;
    if (u < 1.0f)
        return u * u / 2.0f;
    return -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}
float EasingCubicIn::Get(float t) { return t * t * t; }
float EasingCubicOut::Get(float t) {
    float v = t - 1.0f;
    return v * v * v + 1.0f;
}
float EasingCubic::Get(float t) {
    float u = 2.0f * t;
    if (u < 1.0f)
        return u * u * u / 2.0f;
    float v = u - 2.0f;
    return (v * v * v + 2.0f) / 2.0f;
}
float EasingQuartIn::Get(float t) { return t * t * t * t; }
// An even power loses the sign of `v`, so it is subtracted from 1, where the cubic and quintic
// forms add theirs.
float EasingQuartOut::Get(float t) {
    float v = t - 1.0f;
    return 1.0f - v * v * v * v;
}
float EasingQuart::Get(float t) {
    float u = 2.0f * t;
    if (u < 1.0f)
        return u * u * u * u / 2.0f;
    float v = u - 2.0f;
    return -0.5f * (v * v * v * v - 2.0f);
}
float EasingQuintIn::Get(float t) { return t * t * t * t * t; }
float EasingQuintOut::Get(float t) {
    float v = t - 1.0f;
    return v * v * v * v * v + 1.0f;
}
float EasingQuint::Get(float t) {
    float u = 2.0f * t;
    if (u < 1.0f)
        return u * u * u * u * u / 2.0f;
    float v = u - 2.0f;
    return (v * v * v * v * v + 2.0f) / 2.0f;
}
float EasingSinIn::Get(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float EasingSinOut::Get(float t) { return std::sin(t * kPi * 0.5f); }
float EasingSin::Get(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }
// The formula alone would give 2^-10 at t = 0, so that end is pinned to 0; EasingExpoOut pins t =
// 1 in the same way.
float EasingExpoIn::Get(float t) { return std::fabs(t) < kEpsilon ? 0.0f : std::exp2(10.0f * (t - 1.0f)); }
float EasingExpoOut::Get(float t) { return near(t, 1.0f) ? 1.0f : 1.0f - std::exp2(-10.0f * t); }
float EasingExpo::Get(float t) {
    if (std::fabs(t) < kEpsilon)
        return 0.0f;
    if (near(t, 1.0f))
        return 1.0f;
    float u = 2.0f * t;
    if (u < 1.0f)
        return 0.5f * std::exp2(10.0f * (u - 1.0f));
    return 0.5f * (2.0f - std::exp2(-10.0f * (u - 1.0f)));
}
// Needs `t` within -1 to 1, or the square root is NaN.
float EasingCircIn::Get(float t) { return -(std::sqrt(1.0f - t * t) - 1.0f); }
float EasingCircOut::Get(float t) {
    float v = t - 1.0f;
    return std::sqrt(1.0f - v * v);
}
float EasingCirc::Get(float t) {
    float u = 2.0f * t;
    if (u < 1.0f)
        return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
    float v = u - 2.0f;
    return 0.5f * (std::sqrt(1.0f - v * v) + 1.0f);
}
float EasingBackIn::Get(float t) { return t * t * ((back + 1.0f) * t - back); }
float EasingBackOut::Get(float t) {
    float v = t - 1.0f;
    return v * v * ((back + 1.0f) * v + back) + 1.0f;
}
// Both halves use the same `s` and meet at 0.5 whatever its value.
float EasingBack::Get(float t) {
    float s = 1.525f * back;
    float u = 2.0f * t;
    if (u < 1.0f)
        return 0.5f * u * u * ((s + 1.0f) * u - s);
    float v = u - 2.0f;
    return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
}
// The shift of 0.075 is a quarter of the 0.3 period, so the sine is 1 as `t` reaches 1 and the
// curve arrives there without a jump.
float EasingElasticIn::Get(float t) {
    if (std::fabs(t) < kEpsilon)
        return 0.0f;
    if (near(t, 1.0f))
        return 1.0f;
    float v = t - 1.0f;
    return std::exp2(10.0f * v) * std::sin((v - 0.075f) * -kTwoPi / 0.3f);
}
float EasingElasticOut::Get(float t) {
    if (std::fabs(t) < kEpsilon)
        return 0.0f;
    if (near(t, 1.0f))
        return 1.0f;
    return std::exp2(-10.0f * t) * std::sin((t - 0.075f) * kTwoPi / 0.3f) + 1.0f;
}
float EasingElastic::Get(float t) {
    if (std::fabs(t) < kEpsilon)
        return 0.0f;
    if (near(t, 1.0f))
        return 1.0f;
    float u = 2.0f * t;
    float v = u - 1.0f;
    float w = (v - 0.075f) * kTwoPi / 0.3f;
    if (u < 1.0f)
        return -0.5f * std::exp2(10.0f * v) * std::sin(w);
    // At the midpoint `v` is 0 and the sine is -1, so both branches give 0.5.
    return 0.5f * std::exp2(-10.0f * v) * std::sin(w) + 1.0f;
}
float EasingBounceOut::Get(float t) { return bounceOut(t); }
// The out curve turned round in both time and value.
float EasingBounceIn::Get(float t) { return 1.0f - bounceOut(1.0f - t); }
float EasingBounce::Get(float t) {
    float u = 2.0f * t;
    if (u < 1.0f)
        return 0.5f * (1.0f - bounceOut(1.0f - u));
    return 0.5f * bounceOut(u - 1.0f) + 0.5f;
}

// Four Newton steps, starting from `x` itself, look for the curve parameter whose x equals `x`. A
// zero slope ends the search early, as the step would divide by it.
float EasingBezier::GetTForX(float x, float x1, float x2) {
    float p = x;
    for (int i = 0; i < 4; ++i) {
        float slope = GetSlope(p, x1, x2);
        if (slope == 0.0f)
            return p;
        p -= (CalcBezier(p, x1, x2) - x) / slope;
    }
    return p;
}

float EasingBezier::Get(float t, float x1, float y1, float x2, float y2) {
    // Control points on the diagonal give a straight line, so no solving is needed.
    if (x1 == y1 && x2 == y2)
        return t;
    return CalcBezier(GetTForX(t, x1, x2), y1, y2);
}

float EasingMultiBezier::Get(float t) {
    return segmented(points, t, [t](const Point& p, float sx, float sy) {
        float dx = p.x - sx, dy = p.y - sy;
        // Control points are stored in whole-curve coordinates and rescaled to the segment. From
        // (0.5, 0.2) to (1, 1), a control point at (0.75, 0.6) becomes (0.5, 0.5).
        float tn = (t - sx) / dx;
        float c1x = (p.c1x - sx) / dx, c1y = (p.c1y - sy) / dy;
        float c2x = (p.c2x - sx) / dx, c2y = (p.c2y - sy) / dy;
        if (c1x == c1y && c2x == c2y)
            return sy + dy * tn;
        return sy + dy * EasingBezier::Get(tn, c1x, c1y, c2x, c2y);
    });
}

float EasingComposite::Get(float t) {
    return segmented(points, t, [t](const Point& p, float sx, float sy) {
        // The nested curve sees its own 0 to 1 range: in a segment from 0.5 to 1, t = 0.75 becomes
        // 0.5.
        float tn = (t - sx) / (p.x - sx);
        return sy + (p.y - sy) * (p.easing ? p.easing->Get(tn) : tn); // no curve: linear
    });
}

} // namespace QOR
