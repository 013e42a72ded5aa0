#pragma once
// Easing curves: normalised time (0 at a segment's start, 1 at its end) to
// normalised progress. The component animation names its curves by the
// engine's ease type numbers; these classes are the toolkit's own curves,
// including Bézier and composite ones built from other curves.
#include "BraskRefCount.h"

#include <vector>

namespace QOR {

class IEasing : public Brask::RefCount {
public:
    ~IEasing() override = default;
    virtual float Get(float t) = 0;

    float GetValue(float t, float from, float to) { return from + (to - from) * Get(t); }
    float GetValue(float time, float duration, float from, float to) {
        return from + (to - from) * Get(time / duration);
    }
    float GetValue(float x, float x0, float x1, float from, float to) {
        return from + (to - from) * Get((x - x0) / (x1 - x0));
    }
};

#define QOR_EASING_CLASS(Name)              \
    class Name : public IEasing {           \
    public:                                 \
        float Get(float t) override;        \
    };
QOR_EASING_CLASS(EasingLinear)
QOR_EASING_CLASS(EasingQuadIn)
QOR_EASING_CLASS(EasingQuadOut)
QOR_EASING_CLASS(EasingQuad)
QOR_EASING_CLASS(EasingCubicIn)
QOR_EASING_CLASS(EasingCubicOut)
QOR_EASING_CLASS(EasingCubic)
QOR_EASING_CLASS(EasingQuartIn)
QOR_EASING_CLASS(EasingQuartOut)
QOR_EASING_CLASS(EasingQuart)
QOR_EASING_CLASS(EasingQuintIn)
QOR_EASING_CLASS(EasingQuintOut)
QOR_EASING_CLASS(EasingQuint)
QOR_EASING_CLASS(EasingSinIn)
QOR_EASING_CLASS(EasingSinOut)
QOR_EASING_CLASS(EasingSin)
QOR_EASING_CLASS(EasingExpoIn)
QOR_EASING_CLASS(EasingExpoOut)
QOR_EASING_CLASS(EasingExpo)
QOR_EASING_CLASS(EasingCircIn)
QOR_EASING_CLASS(EasingCircOut)
QOR_EASING_CLASS(EasingCirc)
QOR_EASING_CLASS(EasingBounceOut)
QOR_EASING_CLASS(EasingBounceIn)
QOR_EASING_CLASS(EasingBounce)
#undef QOR_EASING_CLASS

// The back curves overshoot by `back` (the engine's ease types use 1.70158,
// which is also the default here).
class EasingBackBase : public IEasing {
public:
    void SetBack(float value) { back = value; }

protected:
    float back = 1.70158f;
};
class EasingBackIn : public EasingBackBase {
public:
    float Get(float t) override;
};
class EasingBackOut : public EasingBackBase {
public:
    float Get(float t) override;
};
class EasingBack : public EasingBackBase {
public:
    float Get(float t) override;
};

// The elastic curves keep a value they never read (period 0.3, phase 0.075
// and amplitude 1 are fixed).
class EasingElasticBase : public IEasing {
public:
    void SetBack(float value) { back = value; }

protected:
    float back = 0.0f;
};
class EasingElasticIn : public EasingElasticBase {
public:
    float Get(float t) override;
};
class EasingElasticOut : public EasingElasticBase {
public:
    float Get(float t) override;
};
class EasingElastic : public EasingElasticBase {
public:
    float Get(float t) override;
};

// A cubic Bézier from (0, 0) to (1, 1) with inner control points (x1, y1)
// and (x2, y2); x is solved for the curve parameter by four tangent steps.
class EasingBezier : public IEasing {
public:
    EasingBezier() = default;
    EasingBezier(float x1, float y1, float x2, float y2) : x1(x1), y1(y1), x2(x2), y2(y2) {}
    void SetControlPoints(float ax1, float ay1, float ax2, float ay2) {
        x1 = ax1;
        y1 = ay1;
        x2 = ax2;
        y2 = ay2;
    }
    float Get(float t) override { return Get(t, x1, y1, x2, y2); }

    static float Get(float t, float x1, float y1, float x2, float y2);
    static float A(float a1, float a2) { return 1.0f - 3.0f * a2 + 3.0f * a1; }
    static float B(float a1, float a2) { return 3.0f * a2 - 6.0f * a1; }
    static float C(float a1) { return 3.0f * a1; }
    static float CalcBezier(float t, float a1, float a2) { return ((A(a1, a2) * t + B(a1, a2)) * t + C(a1)) * t; }
    static float GetSlope(float t, float a1, float a2) {
        return 3.0f * A(a1, a2) * t * t + 2.0f * B(a1, a2) * t + C(a1);
    }
    static float GetTForX(float x, float x1, float x2);

private:
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
};

// Segments of Bézier curves, each point the segment's end (x, y) and its
// two inner control points in absolute coordinates; points in rising x.
// Beyond the last point the curve runs straight to (1, 1).
class EasingMultiBezier : public IEasing {
public:
    void AddPoint(float x, float y, float c1x, float c1y, float c2x, float c2y) {
        points.push_back({x, y, c1x, c1y, c2x, c2y});
    }
    float Get(float t) override;

private:
    struct Point {
        float x, y, c1x, c1y, c2x, c2y;
    };
    std::vector<Point> points;
};

// Segments each eased by a curve of their own; points in rising x.
class EasingComposite : public IEasing {
public:
    // Takes a reference to the curve.
    void AddPoint(float x, float y, IEasing* easing) { points.push_back({x, y, easing}); }
    float Get(float t) override;

private:
    struct Point {
        float x, y;
        Brask::Ptr<IEasing> easing;
    };
    std::vector<Point> points;
};

} // namespace QOR
