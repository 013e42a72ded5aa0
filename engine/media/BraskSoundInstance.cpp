/*
 * Ages one play by frame time and turns its fades into channel volumes. Update moves the fade
 * state from fading in through full to fading out, and the play ends either there or when the
 * channel reports its own end through Finished. A null channel means the play is over, and Update
 * then does nothing.
 */
#include "BraskSoundInstance.h"

#include "BraskSound.h"

namespace Brask {

void SoundInstance::tell(const Listener& listener, int kind) {
    if (!listener)
        return;
    SoundEvent event;
    event.kind = kind;
    event.instance = this;
    listener(event);
}

void SoundInstance::Finished() {
    channel = nullptr;
    // With a fade-out the end was told when the fade began.
    if (fadeOutMs == 0)
        tell(onFinished, SoundEvent::Finished);
}

void SoundInstance::AboutDone() { tell(onAboutDone, SoundEvent::AboutDone); }

void SoundInstance::Stop() {
    if (!channel)
        return;
    // The member is cleared first, so the instance already reports not playing while the channel
    // stops.
    SoundChannel* playing = channel;
    channel = nullptr;
    playing->Stop();
}

void SoundInstance::FadeOut(int ms) {
    fadeOutBeginMs = (int)elapsedMs;
    fadeOutMs = ms;
    fadeState = FadingOut;
}

void SoundInstance::Update(float dt) {
    if (!channel)
        return;
    elapsedMs += dt;
    int t = (int)elapsedMs;
    if (fadeState == FadingIn) {
        // Play enters this state with a nonzero fade length, so the division holds. With 400 ms, t
        // = 100 gives a quarter of the volume.
        float f = (float)(t - fadeInBeginMs) / (float)fadeInMs;
        if (f >= 1.0f) {
            fadeState = Full;
            f = 1.0f;
        }
        channel->SetVolume(f * volume);
    }
    if (fadeState == Full) {
        if (desc.loop)
            return;
        if (fadeOutMs != 0 && t >= fadeOutBeginMs) {
            fadeState = FadingOut;
            tell(onFinished, SoundEvent::Finished);
        }
    }
    if (fadeState == FadingOut) {
        // A zero length ends at the next whole millisecond and is never divided by. With a 500 ms
        // fade begun at 2000, t = 2250 gives half volume, 2500 silence, and 2501 stops.
        bool over = fadeOutMs == 0 ? t > fadeOutBeginMs
                                   : (float)(t - fadeOutBeginMs) / (float)fadeOutMs > 1.0f;
        if (over) {
            Stop();
            if (fadeOutMs == 0)
                tell(onFinished, SoundEvent::Finished);
        } else if (fadeOutMs != 0) {
            float f = (float)(t - fadeOutBeginMs) / (float)fadeOutMs;
            channel->SetVolume((1.0f - f) * volume);
        }
    }
}

void SoundInstance::SetVolume(float value) {
    volume = value;
    if (channel)
        channel->SetVolume(value);
}

void SoundInstance::SetPitch(float value) {
    pitch = value;
    if (channel)
        channel->SetPitch(value);
}

int SoundInstance::GetDuration() const { return desc.sound ? desc.sound->GetDuration() : 0; }

int SoundInstance::GetDurationMs() const { return desc.sound ? desc.sound->GetDurationMs() : 0; }

} // namespace Brask
