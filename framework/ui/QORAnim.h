#pragma once
// A small model of named animated values of the toolkit, apart from the
// engine's animation that components play: an animation groups values,
// each value is a list of key frames with its own repeat count, speed and
// transition, and the animation keeps a clock. The classes tell which point
// of its key frames a value has reached and whether it has finished;
// evaluating between key frames is for derived classes.
#include "BraskRefCount.h"
#include "BraskString.h"

#include <cstdint>
#include <vector>

namespace QOR {

class IAnimFrame : public Brask::RefCount {
public:
    ~IAnimFrame() override = default;

    float time = 0.0f; // seconds within its value
    Brask::Ptr<Brask::RefCount> data;
    Brask::Ptr<Brask::RefCount> extra;
};

class IAnimValue : public Brask::RefCount {
public:
    enum Tran : uint8_t { Forward = 1, Backward = 2, ForwardBackward = 3, BackwardForward = 4 };
    enum Interpolation : uint8_t { InterpolationNone = 0, InterpolationLinear = 1, InterpolationSmooth = 2 };

    ~IAnimValue() override = default;

    void SetId(const char* value) { id = value; }
    const char* GetId() const { return id.c_str(); }
    void AddKeyFrame(IAnimFrame* frame);
    void SetDirty(bool value) const { dirty = value; }
    void UpdateDirty() const;
    void SetInterpolation(Interpolation value) { interpolation = value; }
    void SetTransition(Tran value) { transition = value; }
    void SetRepeatCount(unsigned value) { repeatCount = value; }
    void SetSpeed(float value) { speed = value; }
    // The time of the last key frame (0 without frames).
    float GetDuration() const;
    bool IsFinished(float time) const;
    // Maps a running time onto the key frames' time, by the transition;
    // a finished value rests at its end (or start, for the transitions
    // that end going backwards). Repeat count 0 never finishes.
    void GetNormalizedTime(float time, float* normalizedTime, bool* finished) const;

protected:
    Brask::String id;
    std::vector<Brask::Ptr<IAnimFrame>> keyFrames;
    Tran transition = Forward;
    unsigned repeatCount = 1;
    float speed = 1.0f;
    Interpolation interpolation = InterpolationSmooth;
    Brask::Ptr<Brask::RefCount> data;
    mutable bool dirty = true;
    mutable float duration = 0.0f;
};

class Anim : public Brask::RefCount {
public:
    ~Anim() override = default;

    // Names the value `id` when given; returns its index.
    int AddAnimValue(IAnimValue* value, const char* id);
    // Null for an index past the end.
    IAnimValue* GetAnimValue(unsigned index) const;
    IAnimValue* GetAnimValue(const char* id) const;
    int GetIndexById(const char* id) const;
    bool HasAnimValue(const char* id) const { return GetIndexById(id) >= 0; }
    void RemoveAnimValue(const char* id);
    void ClearAnimValues() { values.clear(); }
    // The longest of its values.
    float GetDuration() const;
    // Every value finished at the animation's time (true without values).
    bool IsFinished() const;
    void SetSpeed(float value) { speed = value; }
    void SetTime(float value) { time = speed * value; }
    void AddTime(float dt) { time += dt * speed; }
    float GetTime() const { return time; }

private:
    std::vector<Brask::Ptr<IAnimValue>> values;
    float time = 0.0f;
    float speed = 1.0f;
};

// Descriptions of values before they are made.
class IAnimFrameTemplate : public Brask::RefCount {
public:
    Brask::String id;
    int32_t value = 0;
    bool flag = false;
    Brask::Ptr<Brask::RefCount> data;
};

class AnimValueTemplate : public Brask::RefCount {
public:
    void AddKeyFrame(IAnimFrameTemplate* frame) { keyFrames.push_back(frame); }
    const std::vector<Brask::Ptr<IAnimFrameTemplate>>& GetKeyFrames() const { return keyFrames; }

    bool flag = false;

private:
    std::vector<Brask::Ptr<IAnimFrameTemplate>> keyFrames;
};

} // namespace QOR
