#pragma once
// Playing key-frame animations over time: instances that wait, advance,
// repeat and drive a target's property, and timelines that advance a list
// of instances together once per frame.
#include <functional>
#include <list>
#include <vector>

#include "BraskAnim.h"
#include "BraskRefCount.h"
#include "FastDelegate.h"

namespace Brask {

class AnimInstance;
class AnimTimeline;

// Everything key-frame animation drives.
class IAnimTarget {
public:
    virtual ~IAnimTarget() = default;
    // `instance` holds a valid current value for its property key.
    virtual void UpdateFromAnimation(AnimInstance* instance) = 0;
};

class AnimInstance {
public:
    enum State { STATE_STOPPED = 0, STATE_PLAYING = 1, STATE_PAUSED = 2 };

    AnimInstance() = default;
    AnimInstance(const AnimInstance&) = delete;
    AnimInstance& operator=(const AnimInstance&) = delete;
    virtual ~AnimInstance();

    // Takes the animation and builds the current value of its kind.
    void setAnimation(Anim* animation);
    Anim* getAnimation() const { return animation; }

    void setTarget(IAnimTarget* target, const char* propertyKey);
    void setTargetElement(IAnimTarget* value) { target = value; }
    IAnimTarget* getTargetElement() const { return target; }
    const char* getTargetPropertyHash() const { return propertyKey; }

    void setDelay(float seconds) { delay = seconds; }
    float getDelay() const { return delay; }
    void setRepeatCount(int count) { repeatCount = count; }
    int getRepeatCount() const { return repeatCount; }
    void setCurrentTime(float seconds) { currentTime = seconds; }
    float getCurrentTime() const { return currentTime; }
    void setDelta(bool value) { delta = value; }
    bool isDelta() const { return delta; }
    void setManaged(bool value) { managed = value; }
    bool isManaged() const { return managed; }
    void setParent(AnimTimeline* value) { parent = value; }
    AnimTimeline* getParent() const { return parent; }
    AnimFrame* getCurrentData() const { return currentData; }
    bool isCurrentDataValid() const { return currentDataValid; }
    int getPassCount() const { return passCounter; }

    void setInterpolate(Anim::eAnimInterpolation mode) { interpolation = mode; }
    void setNoInterpolation() { interpolation = Anim::ANIM_INTERPOLATION_NONE; }
    void setLinearInterpolation() { interpolation = Anim::ANIM_INTERPOLATION_LINEAR; }
    void setCatmullRomInterpolation() { interpolation = Anim::ANIM_INTERPOLATION_CATMULLROM; }
    Anim::eAnimInterpolation getInterpolated() const { return interpolation; }
    bool isInterpolated() const { return interpolation != Anim::ANIM_INTERPOLATION_NONE; }

    // Start and end notifications fire once per binding; repeat at every wrap.
    void setStartCallback(const fastdelegate::FastDelegate0<void>& d) { startCallback = d; }
    void setEndCallback(const fastdelegate::FastDelegate0<void>& d) { endCallback = d; }
    void setRepeatCallback(const fastdelegate::FastDelegate0<void>& d) { repeatCallback = d; }
    void setStartFunction(std::function<void()> f) { startFunction = std::move(f); }
    void setEndFunction(std::function<void()> f) { endFunction = std::move(f); }
    const fastdelegate::FastDelegate0<void>& getStartCallback() const { return startCallback; }
    const fastdelegate::FastDelegate0<void>& getEndCallback() const { return endCallback; }
    const fastdelegate::FastDelegate0<void>& getRepeatCallback() const { return repeatCallback; }

    void play() { state = STATE_PLAYING; }
    void pause() { state = STATE_PAUSED; }
    void stop();
    void restart();
    bool isPlaying() const { return state == STATE_PLAYING; }
    bool isPaused() const { return state == STATE_PAUSED; }
    bool isFinished() const { return state == STATE_STOPPED; }
    bool isDelayed() const { return !started; }

    // Advances by `elapsedMs` and applies the value; null means the own target.
    virtual void update(float elapsedMs, IAnimTarget* target);
    // Re-applies the value while playing.
    virtual void updateTargetOnly(IAnimTarget* target);
    // Re-applies the value in every state.
    virtual void forceUpdateTargetOnly(IAnimTarget* target);
    virtual void onStart();
    virtual void onEnd();
    virtual void onRepeat();

private:
    friend class AnimTimeline;
    void applyToTarget(IAnimTarget* target);
    void computeCurrentData();

    fastdelegate::FastDelegate0<void> startCallback;
    fastdelegate::FastDelegate0<void> endCallback;
    fastdelegate::FastDelegate0<void> repeatCallback;
    std::function<void()> endFunction;
    std::function<void()> startFunction;
    AnimTimeline* parent = nullptr;
    Anim* animation = nullptr;
    bool managed = false;
    int repeatCount = 0;
    float currentTime = 0.0f;
    AnimFrame* currentData = nullptr;
    int state = STATE_STOPPED;
    IAnimTarget* target = nullptr;
    const char* propertyKey = nullptr;
    float delay = 0.0f;
    bool started = false;
    bool currentDataValid = false;
    bool delta = false;
    Anim::eAnimInterpolation interpolation = Anim::ANIM_INTERPOLATION_LINEAR;
    int passCounter = 0;
};

// Instances played, paused, advanced and cleared together under one time
// scale; a stopped instance is dropped at the next update.
class AnimTimeline : public RefCount {
public:
    typedef std::list<AnimInstance*>::iterator iterator;

    AnimTimeline() = default;
    AnimTimeline(const AnimTimeline&) = delete;
    AnimTimeline& operator=(const AnimTimeline&) = delete;
    ~AnimTimeline() override;

    // Raised once a frame by the game object.
    static void updateRunCount();
    static int getRunCount();

    void addAnimation(AnimInstance* instance);
    void removeAnimation(AnimInstance* instance);
    // Compares the key by address, never by text.
    void removeAnimation(const char* propertyKey);
    AnimInstance* GetAnimation(const char* propertyKey) const;

    void play();
    void pause();
    void stop();
    void restart();
    bool isPlaying() const;
    void setCurrentTime(float seconds);
    void setTargetElement(IAnimTarget* target);
    void setTimeScale(float scale) { timeScale = scale; }
    float getTimeScale() const { return timeScale; }
    int getCount() const { return count; }

    void clear();
    // Jumps every instance to its final value, then removes them all
    // without end notifications.
    void ClearAnimations(IAnimTarget* target);

    iterator begin() { return instances.begin(); }
    iterator end() { return instances.end(); }

    virtual void forceUpdateTargetOnly(IAnimTarget* target);
    virtual void updateTargetOnly(IAnimTarget* target);
    virtual void update(float elapsedMs, IAnimTarget* target);

private:
    // Unlinks and destroys; during a pass the destruction waits for its end.
    void destroy(iterator it);
    void removeStopped();
    void beginPass() { ++passDepth; }
    void endPass();

    std::list<AnimInstance*> instances;
    int count = 0;
    float timeScale = 1.0f;
    int lastRun = -1;
    int passDepth = 0;
    std::vector<AnimInstance*> doomed;
};

// A plain list of timelines; nothing in the program builds one.
class AnimTimelinesManager {
public:
    AnimTimelinesManager() = default;
    AnimTimelinesManager(const AnimTimelinesManager&) = delete;
    AnimTimelinesManager& operator=(const AnimTimelinesManager&) = delete;
    ~AnimTimelinesManager() { clearTimelines(); }

    // Keeps the timeline without taking a reference.
    void addTimeline(AnimTimeline* timeline);
    // Deletes every listed timeline outright.
    void clearTimelines();
    int getCount() const { return (int)timelines.size(); }

private:
    std::vector<AnimTimeline*> timelines;
};

namespace AnimUtil {
Anim* createFloatAnim(float from, float to, float duration, AnimEaseType ease, int category);
Anim* createVec2Anim(const CIwFVec2& from, const CIwFVec2& to, float duration, AnimEaseType ease, int category);
Anim* createVec2Anim(const CIwFVec2& from, const CIwFVec2& middle, const CIwFVec2& to, float middleTime,
                     float duration, AnimEaseType ease, int category);
Anim* createVec3Anim(const CIwFVec3& from, const CIwFVec3& to, float duration, AnimEaseType ease, int category);
Anim* createVec4Anim(const CIwFVec4& from, const CIwFVec4& to, float duration, AnimEaseType ease, int category);
// A stopped, managed instance owning `animation`; the caller plays it.
AnimInstance* createAnimInstance(Anim* animation, IAnimTarget* target, const char* propertyKey, int repeatCount,
                                 bool delta, float delaySeconds, bool interpolate);
AnimTimeline* createTimeline(Anim* animation, IAnimTarget* target, const char* propertyKey, int repeatCount,
                             bool delta, float delaySeconds, bool interpolate);
} // namespace AnimUtil

} // namespace Brask
