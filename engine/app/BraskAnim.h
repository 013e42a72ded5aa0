#pragma once
// Key-frame animation: easing curves, typed key frames and the animation that
// interpolates between them. Playing animations over time is BraskAnimTimeline.
#include <memory>
#include <vector>

#include "BraskString.h"
#include "IwGeomFVec2.h"
#include "IwGeomFVec3.h"
#include "IwGeomFVec4.h"

namespace Brask {

// Numbering of the easing curves; 0 and every value outside 1..27 is linear.
enum AnimEaseType {
    ANIM_EASE_LINEAR = 0,
    ANIM_EASE_QUAD_INOUT = 1,
    ANIM_EASE_CUB_INOUT = 2,
    ANIM_EASE_QUART_INOUT = 3,
    ANIM_EASE_QUINT_INOUT = 4,
    ANIM_EASE_SIN_INOUT = 5,
    ANIM_EASE_EXP_INOUT = 6,
    ANIM_EASE_CIRC_INOUT = 7,
    ANIM_EASE_BACK_INOUT = 8,
    ANIM_EASE_QUAD_IN = 9,
    ANIM_EASE_CUB_IN = 10,
    ANIM_EASE_QUART_IN = 11,
    ANIM_EASE_QUINT_IN = 12,
    ANIM_EASE_SIN_IN = 13,
    ANIM_EASE_EXP_IN = 14,
    ANIM_EASE_CIRC_IN = 15,
    ANIM_EASE_BACK_IN = 16,
    ANIM_EASE_QUAD_OUT = 17,
    ANIM_EASE_CUB_OUT = 18,
    ANIM_EASE_QUART_OUT = 19,
    ANIM_EASE_QUINT_OUT = 20,
    ANIM_EASE_SIN_OUT = 21,
    ANIM_EASE_EXP_OUT = 22,
    ANIM_EASE_CIRC_OUT = 23,
    ANIM_EASE_BACK_OUT = 24,
    ANIM_EASE_ELASTIC_IN = 25,
    ANIM_EASE_ELASTIC_OUT = 26,
    ANIM_EASE_ELASTIC = 27
};

typedef float (*AnimEaseFunction)(float);

float anim_Identity(float x);
float anim_QuadEaseIn(float x);
float anim_QuadEaseOut(float x);
float anim_QuadEaseInOut(float x);
float anim_CubEaseIn(float x);
float anim_CubEaseOut(float x);
float anim_CubEaseInOut(float x);
float anim_QuartEaseIn(float x);
float anim_QuartEaseOut(float x);
float anim_QuartEaseInOut(float x);
float anim_QuintEaseIn(float x);
float anim_QuintEaseOut(float x);
float anim_QuintEaseInOut(float x);
float anim_SinEaseIn(float x);
float anim_SinEaseOut(float x);
float anim_SinEaseInOut(float x);
float anim_ExpEaseIn(float x);
float anim_ExpEaseOut(float x);
float anim_ExpEaseInOut(float x);
float anim_CircEaseIn(float x);
float anim_CircEaseOut(float x);
float anim_CircEaseInOut(float x);
float anim_BackIn(float x);
float anim_BackOut(float x);
float anim_BackInOut(float x);
float anim_ElasticIn(float x);
float anim_ElasticOut(float x);
float anim_Elastic(float x);

AnimEaseFunction GetAnimEaseTypeFunction(AnimEaseType type);

class AnimFrame {
public:
    enum eAnimType {
        ANIM_TYPE_NONE = 0,
        ANIM_TYPE_BOOL = 1,
        ANIM_TYPE_FLOAT = 2,
        ANIM_TYPE_VEC2 = 3,
        ANIM_TYPE_VEC3 = 4,
        ANIM_TYPE_VEC4 = 5,
        ANIM_TYPE_STRING = 6
    };

    virtual ~AnimFrame() = default;

    // A new frame of the given kind; null for an unknown kind.
    static AnimFrame* Create(eAnimType type);

    void setEasing(AnimEaseType both);
    void setEasing(AnimEaseType firstHalf, AnimEaseType secondHalf);
    void setEasing(AnimEaseFunction both);
    void setEasing(AnimEaseFunction firstHalf, AnimEaseFunction secondHalf);

    float time = 0.0f;
    AnimEaseFunction easeIn = nullptr;   // bends progress below 0.5
    AnimEaseFunction easeOut = nullptr;  // bends progress from 0.5 on
};

class AnimFrameBool : public AnimFrame {
public:
    bool value = false;
};

class AnimFrameFloat : public AnimFrame {
public:
    float value = 0.0f;
};

class AnimFrameVec2 : public AnimFrame {
public:
    CIwFVec2 value;
};

class AnimFrameVec3 : public AnimFrame {
public:
    CIwFVec3 value;
};

class AnimFrameVec4 : public AnimFrame {
public:
    CIwFVec4 value;
};

class AnimFrameString : public AnimFrame {
public:
    String value;
};

class Anim {
public:
    enum eAnimInterpolation {
        ANIM_INTERPOLATION_NONE = 0,
        ANIM_INTERPOLATION_LINEAR = 1,
        ANIM_INTERPOLATION_CATMULLROM = 2
    };

    Anim() = default;
    Anim(const Anim&) = delete;
    Anim& operator=(const Anim&) = delete;
    virtual ~Anim() = default;

    void setType(AnimFrame::eAnimType value) { type = value; }
    AnimFrame::eAnimType getType() const { return type; }
    void setDuration(float seconds) { duration = seconds; }
    float getDuration() const { return duration; }
    void setCategory(int value) { category = value; }
    int getCategory() const { return category; }

    // Appends a frame and owns it; frames go in increasing time.
    void addFrame(AnimFrame* frame);
    int getFrameCount() const { return (int)frames.size(); }
    // Null when i is out of range.
    AnimFrame* getFrame(int i) const;
    // Null for an animation without frames.
    AnimFrame* getLastFrame() const;

    bool getCurrentFrame(AnimFrame** from, AnimFrame** to, float time) const;
    bool getCurrentFrame4(AnimFrame** p0, AnimFrame** p1, AnimFrame** p2, AnimFrame** p3, float time) const;
    // Writes the value at `time` into `out`, a frame of this animation's kind.
    void calculateCurrentData(float time, AnimFrame* out, eAnimInterpolation mode) const;

private:
    // Index of the segment's start and end frames; false without frames.
    bool findSegment(float time, int& start, int& end) const;

    AnimFrame::eAnimType type = AnimFrame::ANIM_TYPE_NONE;
    float duration = 0.0f;
    std::vector<std::unique_ptr<AnimFrame>> frames;
    int category = 0;
};

namespace Utils {
// Catmull-Rom point between p1 and p2 at u, component by component.
CIwFVec4 CatmullRom(const CIwFVec4& p0, const CIwFVec4& p1, const CIwFVec4& p2, const CIwFVec4& p3, float u);
} // namespace Utils

} // namespace Brask
