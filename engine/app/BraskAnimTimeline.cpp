// Timelines of animation instances, the per-frame run counter and the
// builders of common animations.
#include <algorithm>

#include "BraskAnimTimeline.h"

namespace Brask {

namespace {
// Shared by all timelines. Each compares it with its own lastRun, which starts at -1 so that the
// first update advances even at count 0.
int s_RunCount = 0;
} // namespace

// Until this is called again, further updates of a timeline only reapply current values.
void AnimTimeline::updateRunCount()
{
    ++s_RunCount;
}

int AnimTimeline::getRunCount()
{
    return s_RunCount;
}

// Instances in doomed have already had their list node emptied, so nothing is deleted twice;
// deleting the empty nodes does nothing.
AnimTimeline::~AnimTimeline()
{
    for (AnimInstance* instance : instances)
        delete instance;
    for (AnimInstance* instance : doomed)
        delete instance;
}

// The timeline owns the instance from here on, so it must be listed once and in one timeline. One
// added by a callback during a pass goes to the end and waits for the next pass.
void AnimTimeline::addAnimation(AnimInstance* instance)
{
    if (!instance)
        return;
    instances.push_back(instance);
    ++count;
    instance->setManaged(true);
    instance->setParent(this);
}

void AnimTimeline::destroy(iterator it)
{
    AnimInstance* instance = *it;
    if (!instance)
        return;
    // The count drops at once, even while the emptied node is still in the list, so during a pass
    // it can be smaller than the list.
    --count;
    // Callbacks of an instance may remove it (or others) while a pass walks
    // the list: the node stays, emptied, until the pass ends.
    if (passDepth > 0) {
        *it = nullptr;
        doomed.push_back(instance);
        return;
    }
    // Outside a pass the iterator is invalid after this, so a caller that goes on walking must
    // hold a pass open.
    instances.erase(it);
    delete instance;
}

// Passes nest, for example when a callback clears the timeline during update; only the outermost
// one sweeps the list and deletes.
void AnimTimeline::endPass()
{
    if (--passDepth > 0)
        return;
    instances.remove(nullptr);
    std::vector<AnimInstance*> toDelete;
    // Taken out first, so doomed is already empty while the instance destructors run.
    toDelete.swap(doomed);
    for (AnimInstance* instance : toDelete)
        delete instance;
}

void AnimTimeline::removeAnimation(AnimInstance* instance)
{
    if (!instance)
        return;
    auto it = std::find(instances.begin(), instances.end(), instance);
    if (it != instances.end())
        destroy(it);
}

// Removes the first match only; other instances with the same key stay.
void AnimTimeline::removeAnimation(const char* propertyKey)
{
    for (auto it = instances.begin(); it != instances.end(); ++it) {
        if (*it && (*it)->getTargetPropertyHash() == propertyKey) {
            destroy(it);
            return;
        }
    }
}

AnimInstance* AnimTimeline::GetAnimation(const char* propertyKey) const
{
    for (AnimInstance* instance : instances)
        if (instance && instance->getTargetPropertyHash() == propertyKey)
            return instance;
    return nullptr;
}

// Also starts stopped instances, which new ones are. They must be playing or paused before the
// next update, which would otherwise drop them.
void AnimTimeline::play()
{
    for (AnimInstance* instance : instances)
        if (instance)
            instance->play();
}

// Applies to stopped instances too: they become paused and so are no longer dropped as finished.
void AnimTimeline::pause()
{
    for (AnimInstance* instance : instances)
        if (instance)
            instance->pause();
}

// Instances stay listed until the next update or updateTargetOnly removes them; their end
// callbacks do not run.
void AnimTimeline::stop()
{
    for (AnimInstance* instance : instances)
        if (instance)
            instance->stop();
}

void AnimTimeline::restart()
{
    for (AnimInstance* instance : instances)
        if (instance)
            instance->restart();
}

bool AnimTimeline::isPlaying() const
{
    for (AnimInstance* instance : instances)
        if (instance && instance->isPlaying())
            return true;
    return false;
}

// Only moves the clocks; targets see it at the next advancing update. For an instance still in its
// delay, the time counts towards that delay.
void AnimTimeline::setCurrentTime(float seconds)
{
    for (AnimInstance* instance : instances)
        if (instance)
            instance->setCurrentTime(seconds);
}

void AnimTimeline::setTargetElement(IAnimTarget* target)
{
    for (AnimInstance* instance : instances)
        if (instance)
            instance->setTargetElement(target);
}

void AnimTimeline::clear()
{
    // The open pass makes destroy empty the nodes instead of erasing them, which keeps the loop's
    // iterator valid.
    beginPass();
    for (auto it = instances.begin(); it != instances.end(); ++it)
        destroy(it);
    endPass();
}

// Must run inside an open pass, because the loop steps on from a node it has just destroyed.
void AnimTimeline::removeStopped()
{
    for (auto it = instances.begin(); it != instances.end(); ++it)
        if (*it && (*it)->isFinished())
            destroy(it);
}

void AnimTimeline::ClearAnimations(IAnimTarget* target)
{
    // A callback may release the last outside reference; this one keeps the timeline alive until
    // endPass has finished. A timeline whose count is 0 gets no such hold.
    Ptr<AnimTimeline> keepAlive(GetRefCount() > 0 ? this : nullptr);
    beginPass();
    // The length is fixed up front, so instances appended by callbacks are neither advanced nor
    // removed here. Nodes are not erased during the pass, so the iterator stays good.
    const size_t walk = instances.size();
    auto it = instances.begin();
    for (size_t i = 0; i < walk; ++i, ++it) {
        AnimInstance* instance = *it;
        if (!instance)
            continue;
        if (instance->animation) {
            // One more pass from the start reaches the final value; a
            // pending delay is skipped too, however long it is.
            instance->repeatCount = 1;
            instance->passCounter = 0;
            float waiting = 0.0f;
            // With a 2 s delay, the clock at 0.5 and a 1 s animation, waiting is 1.5 and the
            // update gets 2510 ms. That passes the delay and the end in one call; the extra 10 ms
            // absorbs rounding. Instances that are not playing ignore the update and are just
            // removed.
            if (!instance->started && instance->delay > instance->currentTime)
                waiting = instance->delay - instance->currentTime;
            instance->update((waiting + instance->animation->getDuration()) * 1000.0f + 10.0f, target);
        }
        // A callback may have removed this instance already. Its memory is still valid until
        // endPass, but destroying it again would list it twice.
        if (*it != instance)
            continue;
        instance->stop();
        destroy(it);
    }
    endPass();
}

// Reaches paused and stopped instances as well, and unlike updateTargetOnly drops none.
void AnimTimeline::forceUpdateTargetOnly(IAnimTarget* target)
{
    Ptr<AnimTimeline> keepAlive(GetRefCount() > 0 ? this : nullptr);
    beginPass();
    const size_t walk = instances.size();
    auto it = instances.begin();
    for (size_t i = 0; i < walk; ++i, ++it)
        if (*it)
            (*it)->forceUpdateTargetOnly(target);
    endPass();
}

void AnimTimeline::updateTargetOnly(IAnimTarget* target)
{
    Ptr<AnimTimeline> keepAlive(GetRefCount() > 0 ? this : nullptr);
    beginPass();
    const size_t walk = instances.size();
    auto it = instances.begin();
    for (size_t i = 0; i < walk; ++i, ++it)
        if (*it)
            (*it)->updateTargetOnly(target);
    // Called before endPass on purpose: the open pass is what lets it walk and destroy.
    removeStopped();
    endPass();
}

void AnimTimeline::update(float elapsedMs, IAnimTarget* target)
{
    // Several owners may update one timeline in a frame: it advances once.
    if (lastRun == s_RunCount) {
        // The second owner's target still receives the current values, but no clock moves.
        updateTargetOnly(target);
        return;
    }
    lastRun = s_RunCount;

    Ptr<AnimTimeline> keepAlive(GetRefCount() > 0 ? this : nullptr);
    // The scale stretches delays as well as playback: at 0.5 a 16 ms frame counts as 8 ms.
    const float scaled = elapsedMs * timeScale;
    beginPass();
    const size_t walk = instances.size();
    auto it = instances.begin();
    for (size_t i = 0; i < walk; ++i, ++it) {
        if (!*it)
            continue;
        (*it)->update(scaled, target);
        // Tested after the update, so an instance restarted by its own end callback stays, and one
        // removed by a callback is skipped.
        if (*it && (*it)->isFinished())
            destroy(it);
    }
    endPass();
}

void AnimTimelinesManager::addTimeline(AnimTimeline* timeline)
{
    if (timeline)
        timelines.push_back(timeline);
}

void AnimTimelinesManager::clearTimelines()
{
    std::vector<AnimTimeline*> list;
    // The member list is emptied before the deletes, so anything they trigger sees no dying
    // timelines in it.
    list.swap(timelines);
    for (AnimTimeline* timeline : list)
        delete timeline;
}

namespace AnimUtil {

namespace {
template <typename Frame, typename Value>
Frame* makeFrame(float time, const Value& value)
{
    Frame* frame = new Frame();
    frame->time = time;
    frame->value = value;
    return frame;
}

// The type passed in must match Frame, since an AnimInstance builds its value buffer from the
// animation's type. Only the first key gets the ease; the closing key keeps its default.
template <typename Frame, typename Value>
Anim* makeTwoFrameAnim(AnimFrame::eAnimType type, const Value& from, const Value& to, float duration,
                       AnimEaseType ease, int category)
{
    Anim* anim = new Anim();
    anim->setType(type);
    anim->setDuration(duration);
    anim->setCategory(category);
    Frame* first = makeFrame<Frame>(0.0f, from);
    first->setEasing(ease, ease);
    anim->addFrame(first);
    anim->addFrame(makeFrame<Frame>(duration, to));
    return anim;
}
} // namespace

Anim* createFloatAnim(float from, float to, float duration, AnimEaseType ease, int category)
{
    return makeTwoFrameAnim<AnimFrameFloat>(AnimFrame::ANIM_TYPE_FLOAT, from, to, duration, ease, category);
}

Anim* createVec2Anim(const CIwFVec2& from, const CIwFVec2& to, float duration, AnimEaseType ease, int category)
{
    return makeTwoFrameAnim<AnimFrameVec2>(AnimFrame::ANIM_TYPE_VEC2, from, to, duration, ease, category);
}

Anim* createVec2Anim(const CIwFVec2& from, const CIwFVec2& middle, const CIwFVec2& to, float middleTime,
                     float duration, AnimEaseType ease, int category)
{
    Anim* anim = new Anim();
    anim->setType(AnimFrame::ANIM_TYPE_VEC2);
    anim->setDuration(duration);
    anim->setCategory(category);
    AnimFrameVec2* first = makeFrame<AnimFrameVec2>(0.0f, from);
    first->setEasing(ease, ease);
    anim->addFrame(first);
    AnimFrameVec2* second = makeFrame<AnimFrameVec2>(middleTime, middle);
    second->setEasing(ease, ease);
    anim->addFrame(second);
    anim->addFrame(makeFrame<AnimFrameVec2>(duration, to));
    return anim;
}

Anim* createVec3Anim(const CIwFVec3& from, const CIwFVec3& to, float duration, AnimEaseType ease, int category)
{
    return makeTwoFrameAnim<AnimFrameVec3>(AnimFrame::ANIM_TYPE_VEC3, from, to, duration, ease, category);
}

Anim* createVec4Anim(const CIwFVec4& from, const CIwFVec4& to, float duration, AnimEaseType ease, int category)
{
    return makeTwoFrameAnim<AnimFrameVec4>(AnimFrame::ANIM_TYPE_VEC4, from, to, duration, ease, category);
}

AnimInstance* createAnimInstance(Anim* animation, IAnimTarget* target, const char* propertyKey, int repeatCount,
                                 bool delta, float delaySeconds, bool interpolate)
{
    AnimInstance* instance = new AnimInstance();
    instance->setAnimation(animation);
    instance->setTarget(target, propertyKey);
    instance->setRepeatCount(repeatCount);
    instance->setDelta(delta);
    instance->setDelay(delaySeconds);
    instance->setInterpolate(interpolate ? Anim::ANIM_INTERPOLATION_LINEAR : Anim::ANIM_INTERPOLATION_NONE);
    instance->setManaged(true);
    return instance;
}

// The timeline comes back with its instance stopped: call play() before the first update, or that
// update removes and deletes the instance.
AnimTimeline* createTimeline(Anim* animation, IAnimTarget* target, const char* propertyKey, int repeatCount,
                             bool delta, float delaySeconds, bool interpolate)
{
    AnimTimeline* timeline = new AnimTimeline();
    timeline->addAnimation(
        createAnimInstance(animation, target, propertyKey, repeatCount, delta, delaySeconds, interpolate));
    return timeline;
}

} // namespace AnimUtil

} // namespace Brask
