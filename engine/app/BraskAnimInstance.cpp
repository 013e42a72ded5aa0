// One key-frame animation played over time against a target.
#include "BraskAnimTimeline.h"

namespace Brask {

// The animation and its value buffer belong to the instance; the target does not and is left
// alone.
AnimInstance::~AnimInstance()
{
    delete currentData;
    delete animation;
}

void AnimInstance::setAnimation(Anim* value)
{
    // Setting the same animation again must stop here, or the deletes below would free the object
    // about to be stored.
    if (value == animation)
        return;
    delete currentData;
    delete animation;
    animation = value;
    currentData = animation ? AnimFrame::Create(animation->getType()) : nullptr;
    // The new buffer holds no computed value yet. The clock and pass count carry on unchanged.
    currentDataValid = false;
}

void AnimInstance::setTarget(IAnimTarget* value, const char* key)
{
    target = value;
    // Only the pointer is kept, so the key's text must outlive the instance.
    propertyKey = key;
}

void AnimInstance::stop()
{
    state = STATE_STOPPED;
    currentTime = 0.0f;
    started = false;
    passCounter = 0;
}

// A configured delay is waited out again, since started is cleared.
void AnimInstance::restart()
{
    state = STATE_PLAYING;
    currentTime = 0.0f;
    started = false;
    passCounter = 0;
}

void AnimInstance::computeCurrentData()
{
    if (!animation || !currentData)
        return;
    animation->calculateCurrentData(currentTime, currentData, interpolation);
    currentDataValid = true;
}

void AnimInstance::applyToTarget(IAnimTarget* given)
{
    IAnimTarget* to = given ? given : target;
    if (!to || !currentData)
        return;
    // Computes only when nothing was computed since setAnimation. A time set through
    // setCurrentTime therefore shows after the next update, not here.
    if (!currentDataValid)
        computeCurrentData();
    to->UpdateFromAnimation(this);
}

void AnimInstance::update(float elapsedMs, IAnimTarget* given)
{
    if (state != STATE_PLAYING)
        return;
    // Chosen before any callback runs, so a callback that changes the target takes effect from the
    // next update.
    IAnimTarget* to = given ? given : target;

    // The last pass showed its final value in the previous update.
    if (repeatCount > 0 && passCounter >= repeatCount) {
        // Stopped before onEnd, so an end callback can call restart() and keep the instance alive.
        // play() alone would end again at the next update, as passCounter stays full.
        state = STATE_STOPPED;
        onEnd();
        return;
    }

    const float seconds = elapsedMs / 1000.0f;
    if (!started) {
        currentTime += seconds;
        if (currentTime < delay)
            return;
        // The overshoot past the delay is dropped; the whole frame then plays.
        started = true;
        // With a 0.5 s delay, a clock at 0.49 and a 0.016 s frame, the animation begins at 0.016,
        // not at 0.006.
        currentTime = 0.0f;
        onStart();
    }
    currentTime += seconds;

    const float duration = animation ? animation->getDuration() : 0.0f;
    // Subtracting the duration keeps the overshoot: 1.01 s into a 1 s animation becomes 0.01. At
    // most one wrap happens per update. A repeat count of 0 or less loops without end.
    if (currentTime >= duration) {
        if (repeatCount <= 0) {
            onRepeat();
            currentTime -= duration;
        } else {
            // On the last pass the clock is left past the end, so the final value is computed and
            // shown below; the next update then stops the instance.
            ++passCounter;
            if (passCounter < repeatCount) {
                onRepeat();
                currentTime -= duration;
            }
        }
    }

    computeCurrentData();
    if (to && currentDataValid)
        to->UpdateFromAnimation(this);
}

void AnimInstance::updateTargetOnly(IAnimTarget* given)
{
    if (state == STATE_PLAYING)
        applyToTarget(given);
}

void AnimInstance::forceUpdateTargetOnly(IAnimTarget* given)
{
    applyToTarget(given);
}

// Start and end notifications are unbound before they run, so a callback
// that binds a new one keeps it.
void AnimInstance::onStart()
{
    if (startCallback) {
        auto callback = startCallback;
        startCallback.clear();
        callback();
    }
    if (startFunction) {
        auto function = std::move(startFunction);
        startFunction = nullptr;
        function();
    }
}

void AnimInstance::onEnd()
{
    if (endCallback) {
        auto callback = endCallback;
        endCallback.clear();
        callback();
    }
    if (endFunction) {
        auto function = std::move(endFunction);
        endFunction = nullptr;
        function();
    }
}

void AnimInstance::onRepeat()
{
    if (repeatCallback) {
        // The callback runs from a copy, so it may rebind or clear repeatCallback; unlike the
        // other two it stays bound.
        auto callback = repeatCallback;
        callback();
    }
}

} // namespace Brask
