/*
 * Finds where a running time falls on a value's key frames and groups such values under one clock.
 * A value's duration is cached and worked out again only when marked dirty. GetNormalizedTime
 * applies speed, transition and repeat count, and IsFinished takes its answer from there. The
 * animation passes its clock to its values and is finished once none of them still runs.
 */
#include "QORAnim.h"

#include <cstring>

namespace QOR {

void IAnimValue::AddKeyFrame(IAnimFrame* frame) {
    keyFrames.push_back(frame);
    dirty = true;
}

void IAnimValue::UpdateDirty() const {
    // Frames are not sorted, so they have to be added in rising time: times 0, 2, 1 give a
    // duration of 1.
    duration = keyFrames.empty() || !keyFrames.back() ? 0.0f : keyFrames.back()->time;
    dirty = false;
}

float IAnimValue::GetDuration() const {
    if (dirty)
        UpdateDirty();
    return duration;
}

bool IAnimValue::IsFinished(float time) const {
    float normalized = 0;
    bool finished = false;
    GetNormalizedTime(time, &normalized, &finished);
    return finished;
}

void IAnimValue::GetNormalizedTime(float time, float* normalizedTime, bool* finished) const {
    const float a = GetDuration();
    if (a == 0.0f) {
        *normalizedTime = 0;
        *finished = repeatCount != 0;
        return;
    }
    const float c = speed * time;
    const float d = (transition == ForwardBackward || transition == BackwardForward) ? 2.0f * a : a;
    const float q = c / d;
    // A negative quotient must not be converted to unsigned, so a time before the start counts as
    // period 0.
    const unsigned n = q > 0.0f ? unsigned(q) : 0u;
    const float r = c - float(n) * d;
    float t = r;
    // With two forward passes of 2 seconds at time 4, n is 2 and r is 0; this becomes t = 2 with 1
    // completed, so the value still stands on its last frame and is not yet finished.
    unsigned completed = n;
    // Exactly on the end of period n: the end of that period, not the
    // start of the next.
    if (r < 1.1920929e-7f && n != 0) {
        t = d;
        completed = n - 1;
    }
    *finished = repeatCount - 1u < completed;
    if (!*finished) {
        switch (transition) {
        case Forward: *normalizedTime = t; break;
        case Backward: *normalizedTime = d - t; break;
        case ForwardBackward: *normalizedTime = t < a ? t : d - t; break;
        case BackwardForward: *normalizedTime = t < a ? a - t : t - a; break;
        }
        return;
    }
    switch (transition) {
    case Forward:
    case BackwardForward: *normalizedTime = a; break;
    case Backward:
    case ForwardBackward: *normalizedTime = 0; break;
    }
}

int Anim::AddAnimValue(IAnimValue* value, const char* id) {
    if (value && id)
        value->SetId(id);
    values.push_back(value);
    return int(values.size()) - 1;
}

IAnimValue* Anim::GetAnimValue(unsigned index) const { return index < values.size() ? values[index].get() : nullptr; }

IAnimValue* Anim::GetAnimValue(const char* id) const {
    int index = GetIndexById(id);
    return index < 0 ? nullptr : values[size_t(index)].get();
}

int Anim::GetIndexById(const char* id) const {
    if (!id)
        return -1;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] && std::strcmp(values[i]->GetId(), id) == 0)
            return int(i);
    return -1;
}

void Anim::RemoveAnimValue(const char* id) {
    int index = GetIndexById(id);
    // Later values move down by one index; if several share the id, only the first is removed.
    if (index >= 0)
        values.erase(values.begin() + index);
}

float Anim::GetDuration() const {
    // Compares plain key frame times; speed and repeat count do not enter.
    float longest = 0;
    for (const auto& value : values)
        if (value && value->GetDuration() > longest)
            longest = value->GetDuration();
    return longest;
}

bool Anim::IsFinished() const {
    for (const auto& value : values)
        if (value && !value->IsFinished(time))
            return false;
    return true;
}

} // namespace QOR
