// The built-in visual states (faded, highlighted, pulsing, flashing,
// glowing): switching them and running the two looping animations.
#include "QORComponent.h"

#include "BraskResourceManager.h"

namespace QOR {

void Component::SetVisualState(uint8_t state, bool remove) {
    const uint8_t before = visualStates;
    visualStates = remove ? uint8_t(visualStates & ~state) : uint8_t(visualStates | state);
    if (visualStates != before) {
        MarkDrawChanged();
        // Gets the bits that were asked for, not the whole state. The Apply methods read
        // visualStates to tell on from off, so it has to be updated before this call.
        ApplyVisualState(state);
    }
}

void Component::ApplyVisualState(uint8_t state) {
    switch (state) {
    case Pulsing: ApplyPulsingAnim(); break;
    case Flashing: ApplyFlashingAnim(); break;
    case Glowing: ApplyGlowAnim(); break;
    // Zero brings all three effects in line with the current bits.
    case 0:
        ApplyPulsingAnim();
        ApplyFlashingAnim();
        ApplyGlowAnim();
        break;
    default: break; // fade, highlight and combinations need no animation
    }
}

void Component::ClearVisualState() {
    if (!visualStates)
        return;
    // Cleared before the two calls, which then find their bits off and let running loops end. Glow
    // has no loop to stop, so it needs no call.
    visualStates = 0;
    MarkDrawChanged();
    ApplyPulsingAnim();
    ApplyFlashingAnim();
}

void Component::SetVisualStateOwnAnimationMultiplier(float multiplier) {
    // Only the pulsing loop is affected, and only once its timeline exists.
    if (pulsingTimeline)
        pulsingTimeline->setTimeScale(multiplier);
}

void Component::ApplyLoopAnim(uint8_t state, Brask::RefCountedPtr<Brask::AnimTimeline>& timeline,
                              const char* channel, float duration, Brask::AnimEaseType ease, float low, float high,
                              float startFraction) {
    MarkForUpdate();
    const bool on = (visualStates & state) != 0;
    if (timeline) {
        // The timeline is searched first, so switching a state on again reuses the running loop
        // instead of adding a second one on the same channel.
        if (Brask::AnimInstance* running = timeline->GetAnimation(channel)) {
            // Off: the current cycle ends at the low value, then the
            // instance is dropped; on again before that: it loops on.
            running->setRepeatCount(on ? 0 : 1);
            return;
        }
    }
    if (!on)
        return;
    Brask::Anim* anim = new Brask::Anim();
    anim->setType(Brask::AnimFrame::ANIM_TYPE_FLOAT);
    anim->setDuration(duration);
    const float times[3] = {0.0f, duration * 0.5f, duration};
    // Starting and ending at the same level lets the loop repeat without a jump.
    const float levels[3] = {low, high, low};
    for (int i = 0; i < 3; ++i) {
        auto* frame = new Brask::AnimFrameFloat();
        frame->time = times[i];
        frame->value = levels[i];
        // The last frame has no segment after it and needs no easing.
        if (i < 2)
            frame->setEasing(ease, ease);
        anim->addFrame(frame);
    }
    Brask::AnimInstance* instance = Brask::AnimUtil::createAnimInstance(anim, this, channel, 1, false, 0, true);
    instance->setRepeatCount(0);
    instance->play();
    if (startFraction > 0) {
        // The first update starts the instance at time 0; start it now so
        // that the chosen phase is not lost.
        instance->update(0, this);
        // With a duration of 1000 and a fraction of 0.25 the loop starts at 250, halfway in time
        // between the low frame at 0 and the high one at 500.
        instance->setCurrentTime(duration * startFraction);
    }
    if (!timeline)
        timeline = new Brask::AnimTimeline();
    timeline->addAnimation(instance);
}

void Component::ApplyPulsingAnim() {
    // The parameters are read into a new animation only; a loop already running keeps the duration
    // and levels it was made with.
    const VisualStateParams& p = visualStateParams;
    ApplyLoopAnim(Pulsing, pulsingTimeline, VISUAL_STATE_ANIM_PULSING_HASH, p.GetPulsingDuration(),
                  p.GetPulsingEase(), p.GetPulsingLowMultiplier(), p.GetPulsingHighMultiplier(), 0.25f);
}

void Component::ApplyFlashingAnim() {
    const VisualStateParams& p = visualStateParams;
    ApplyLoopAnim(Flashing, flashingTimeline, VISUAL_STATE_ANIM_FLASHING_HASH, p.GetFlashingDuration(),
                  p.GetFlashingEase(), p.GetFlashingLowAlpha(), p.GetFlashingHighAlpha(), 0.0f);
}

void Component::ApplyGlowAnim() {
    // A texture already set is kept, so the default is fetched only when glow is on and none was
    // chosen.
    if (!(visualStates & Glowing) || visualStateParams.GetGlowTexture())
        return;
    if (Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance())
        visualStateParams.SetGlowTexture(resources->GetTexture("parts/glow.png", true));
}

void Component::ResetUIState() {
    ClearAcceptingEvent();
    ClearVisualState();
    // The size is read again on each pass, so the loop stays in range if a reset changes the
    // number of children.
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i])
            children[i]->ResetUIState();
}

} // namespace QOR
