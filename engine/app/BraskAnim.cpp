// Key frames and the value of an animation at a time.
#include <cmath>

#include "BraskAnim.h"

namespace Brask {

// The caller owns the new frame until it hands it to addFrame. A null result for an unknown kind
// can be passed on as it is, since addFrame ignores null.
AnimFrame* AnimFrame::Create(eAnimType type)
{
    switch (type) {
    case ANIM_TYPE_BOOL: return new AnimFrameBool();
    case ANIM_TYPE_FLOAT: return new AnimFrameFloat();
    case ANIM_TYPE_VEC2: return new AnimFrameVec2();
    case ANIM_TYPE_VEC3: return new AnimFrameVec3();
    case ANIM_TYPE_VEC4: return new AnimFrameVec4();
    case ANIM_TYPE_STRING: return new AnimFrameString();
    default: return nullptr;
    }
}

void AnimFrame::setEasing(AnimEaseType both)
{
    setEasing(both, both);
}

// The curves are looked up here, once, so that evaluating a frame only calls a stored function
// pointer.
void AnimFrame::setEasing(AnimEaseType firstHalf, AnimEaseType secondHalf)
{
    easeIn = GetAnimEaseTypeFunction(firstHalf);
    easeOut = GetAnimEaseTypeFunction(secondHalf);
}

void AnimFrame::setEasing(AnimEaseFunction both)
{
    setEasing(both, both);
}

// Null is allowed for either half and leaves progress unbent there, because calculateCurrentData
// skips a missing curve.
void AnimFrame::setEasing(AnimEaseFunction firstHalf, AnimEaseFunction secondHalf)
{
    easeIn = firstHalf;
    easeOut = secondHalf;
}

// Takes ownership and appends without sorting. findSegment scans in stored order, so frames added
// out of time order would give wrong segments.
void Anim::addFrame(AnimFrame* frame)
{
    if (frame)
        frames.emplace_back(frame);
}

AnimFrame* Anim::getFrame(int i) const
{
    if (i < 0 || i >= (int)frames.size())
        return nullptr;
    return frames[(size_t)i].get();
}

AnimFrame* Anim::getLastFrame() const
{
    return frames.empty() ? nullptr : frames.back().get();
}

// Finds the two frames around a time by linear scan. With frames at 0, 1 and 3, time 1 gives
// segment 1 to 2, time -1 gives 0 to 0 and time 5 gives 2 to 2. Equal indices mean there is
// nothing to blend and that frame's value holds.
bool Anim::findSegment(float time, int& start, int& end) const
{
    const int count = (int)frames.size();
    if (count == 0)
        return false;
    if (count == 1 || time < frames[0]->time) {
        start = end = 0;
        return true;
    }
    // A frame whose time equals `time` starts the segment.
    for (int i = 1; i < count; ++i) {
        // The strict comparison makes the end frame later than the requested time, while the start
        // frame is at or before it. The segment therefore has a length above zero, and
        // calculateCurrentData can divide by it. Of several frames with the same time, the last
        // one becomes the start.
        if (frames[(size_t)i]->time > time) {
            start = i - 1;
            end = i;
            return true;
        }
    }
    start = end = count - 1;
    return true;
}

// The returned pointers stay owned by the animation. When it has no frames the result is false and
// the outputs are left untouched.
bool Anim::getCurrentFrame(AnimFrame** from, AnimFrame** to, float time) const
{
    int start = 0, end = 0;
    if (!findSegment(time, start, end))
        return false;
    *from = frames[(size_t)start].get();
    *to = frames[(size_t)end].get();
    return true;
}

bool Anim::getCurrentFrame4(AnimFrame** p0, AnimFrame** p1, AnimFrame** p2, AnimFrame** p3, float time) const
{
    int start = 0, end = 0;
    if (!findSegment(time, start, end))
        return false;
    const int last = (int)frames.size() - 1;
    int before = start, after = end;
    // Within a real segment the outer points are the neighbouring frames, and at either end of the
    // animation the segment's own frame is repeated. Before the first or after the last frame, all
    // four outputs are the same frame.
    if (start != end) {
        before = start > 0 ? start - 1 : start;
        after = end < last ? end + 1 : end;
    }
    *p0 = frames[(size_t)before].get();
    *p1 = frames[(size_t)start].get();
    *p2 = frames[(size_t)end].get();
    *p3 = frames[(size_t)after].get();
    return true;
}

namespace {

// Passes through p1 at u = 0 and p2 at u = 1, with p0 and p3 shaping only the slope. The curve can
// leave the range of its points: 0, 10, 10, 0 at u = 0.5 gives 11.25.
float catmullRom(float p0, float p1, float p2, float p3, float u)
{
    float u2 = u * u;
    float u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2
                   + (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

float lerp(float a, float b, float u)
{
    return a + u * (b - a);
}

// Blends the float components of four frames; `mode` 0 keeps p1.
template <typename Frame, typename Blend>
void blendFrames(const AnimFrame* p0, const AnimFrame* p1, const AnimFrame* p2, const AnimFrame* p3,
                 AnimFrame* out, Blend blend)
{
    // The casts are unchecked, so all five frames must really be of the type Frame; the switch on
    // the animation's type in calculateCurrentData picks it.
    static_cast<Frame*>(out)->value = blend(static_cast<const Frame*>(p0)->value,
                                            static_cast<const Frame*>(p1)->value,
                                            static_cast<const Frame*>(p2)->value,
                                            static_cast<const Frame*>(p3)->value);
}

template <typename Frame>
void copyValue(const AnimFrame* from, AnimFrame* out)
{
    static_cast<Frame*>(out)->value = static_cast<const Frame*>(from)->value;
}

void copyFrameValue(AnimFrame::eAnimType type, const AnimFrame* from, AnimFrame* out)
{
    switch (type) {
    case AnimFrame::ANIM_TYPE_BOOL: copyValue<AnimFrameBool>(from, out); break;
    case AnimFrame::ANIM_TYPE_FLOAT: copyValue<AnimFrameFloat>(from, out); break;
    case AnimFrame::ANIM_TYPE_VEC2: copyValue<AnimFrameVec2>(from, out); break;
    case AnimFrame::ANIM_TYPE_VEC3: copyValue<AnimFrameVec3>(from, out); break;
    case AnimFrame::ANIM_TYPE_VEC4: copyValue<AnimFrameVec4>(from, out); break;
    case AnimFrame::ANIM_TYPE_STRING: copyValue<AnimFrameString>(from, out); break;
    default: break;
    }
}

} // namespace

// Finds the segment, turns time into eased progress and blends by value kind. Without frames or
// without an output frame nothing is written, so the caller's old value remains. Only the value is
// written; the time and easing of the output frame stay as they were.
void Anim::calculateCurrentData(float time, AnimFrame* out, eAnimInterpolation mode) const
{
    int start = 0, end = 0;
    if (!out || !findSegment(time, start, end))
        return;
    const AnimFrame* from = frames[(size_t)start].get();
    const AnimFrame* to = frames[(size_t)end].get();
    // Steps, bools and strings never blend.
    if (start == end || mode == ANIM_INTERPOLATION_NONE || type == AnimFrame::ANIM_TYPE_BOOL
        || type == AnimFrame::ANIM_TYPE_STRING) {
        // The start frame's value holds until the next frame's time is reached. This exit also
        // covers equal indices, where the division below would be by zero.
        copyFrameValue(type, from, out);
        return;
    }

    // Progress runs from 0 up to but not including 1: time 1.5 between frames at 1 and 3 gives
    // 0.25.
    float u = (time - from->time) / (to->time - from->time);
    // The curve comes from the frame the segment starts at, chosen by the progress before easing.
    // The chosen curve receives the full progress, not one rescaled to its half, so two different
    // curves can make the value jump at 0.5.
    AnimEaseFunction ease = u < 0.5f ? from->easeIn : from->easeOut;
    if (ease)
        u = ease(u);

    const AnimFrame* p0 = from;
    const AnimFrame* p3 = to;
    const bool spline = mode == ANIM_INTERPOLATION_CATMULLROM;
    if (spline) {
        const int last = (int)frames.size() - 1;
        p0 = frames[(size_t)(start > 0 ? start - 1 : start)].get();
        p3 = frames[(size_t)(end < last ? end + 1 : end)].get();
    }
    // Vectors reuse this per component. Linear mode ignores the outer points, which then merely
    // repeat the segment's own frames.
    auto blend1 = [&](float a, float b, float c, float d) {
        return spline ? catmullRom(a, b, c, d, u) : lerp(b, c, u);
    };

    switch (type) {
    case AnimFrame::ANIM_TYPE_FLOAT:
        blendFrames<AnimFrameFloat>(p0, from, to, p3, out, blend1);
        break;
    case AnimFrame::ANIM_TYPE_VEC2:
        blendFrames<AnimFrameVec2>(p0, from, to, p3, out,
            [&](const CIwFVec2& a, const CIwFVec2& b, const CIwFVec2& c, const CIwFVec2& d) {
                return CIwFVec2(blend1(a.x, b.x, c.x, d.x), blend1(a.y, b.y, c.y, d.y));
            });
        break;
    case AnimFrame::ANIM_TYPE_VEC3:
        blendFrames<AnimFrameVec3>(p0, from, to, p3, out,
            [&](const CIwFVec3& a, const CIwFVec3& b, const CIwFVec3& c, const CIwFVec3& d) {
                return CIwFVec3(blend1(a.x, b.x, c.x, d.x), blend1(a.y, b.y, c.y, d.y),
                                blend1(a.z, b.z, c.z, d.z));
            });
        break;
    case AnimFrame::ANIM_TYPE_VEC4:
        blendFrames<AnimFrameVec4>(p0, from, to, p3, out,
            [&](const CIwFVec4& a, const CIwFVec4& b, const CIwFVec4& c, const CIwFVec4& d) {
                // The spline result keeps its fractions; only the linear path below truncates, so
                // halfway from 0 to 255 gives 127, not 127.5.
                if (spline)
                    return Utils::CatmullRom(a, b, c, d, u);
                // Colour channels are whole numbers: truncate toward zero.
                return CIwFVec4(std::trunc(lerp(b.x, c.x, u)), std::trunc(lerp(b.y, c.y, u)),
                                std::trunc(lerp(b.z, c.z, u)), std::trunc(lerp(b.w, c.w, u)));
            });
        break;
    default:
        break;
    }
}

namespace Utils {

CIwFVec4 CatmullRom(const CIwFVec4& p0, const CIwFVec4& p1, const CIwFVec4& p2, const CIwFVec4& p3, float u)
{
    return CIwFVec4(catmullRom(p0.x, p1.x, p2.x, p3.x, u), catmullRom(p0.y, p1.y, p2.y, p3.y, u),
                    catmullRom(p0.z, p1.z, p2.z, p3.z, u), catmullRom(p0.w, p1.w, p2.w, p3.w, u));
}

} // namespace Utils

} // namespace Brask
