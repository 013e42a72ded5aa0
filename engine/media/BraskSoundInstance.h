#pragma once
// One play of the sound player: its channel while it plays, its volume and
// pitch, and the fades the player runs on it each frame.
#include "BraskRefCount.h"
#include "BraskSoundChannel.h"

namespace Brask {

class SoundPlayer;
class SoundInstance;

// Handed to an instance's listeners: kind 1 finished, 0 about done.
struct SoundEvent {
    enum Kind { AboutDone = 0, Finished = 1 };
    int kind = Finished;
    SoundInstance* instance = nullptr;
};

class SoundInstance : public RefCount {
public:
    enum FadeState { FadingIn = 0, FadingOut = 1, Full = 2 };
    using Listener = fastdelegate::FastDelegate1<const SoundEvent&>;

    explicit SoundInstance(SoundPlayer* player) : player(player) {}
    ~SoundInstance() override = default;

    // The channel finished by itself.
    void Finished();
    // A streamed sound has decoded its end.
    void AboutDone();
    // Runs the fades; stops the channel when a fade-out has run out.
    void Update(float elapsedMs);
    // Stops the channel (without its end callback) and forgets it.
    void Stop();
    void FadeOut(int ms);

    bool IsPlaying() const { return channel != nullptr; }
    SoundChannel* GetChannel() const { return channel; }
    void SetVolume(float value);
    void SetPitch(float value);
    float GetVolume() const { return volume; }
    float GetPitch() const { return pitch; }
    int GetFadeState() const { return fadeState; }
    int GetDuration() const;
    int GetDurationMs() const;
    int GetPosition() const { return 0; }
    const Sound_Desc& GetDesc() const { return desc; }

    Listener onFinished;
    Listener onAboutDone;

private:
    friend class SoundPlayer;
    void tell(const Listener& listener, int kind);

    SoundPlayer* player;
    SoundChannel* channel = nullptr;
    Sound_Desc desc;
    float volume = 1.0f;
    float pitch = 1.0f;
    float elapsedMs = 0.0f;
    int fadeInBeginMs = 0;
    int fadeOutBeginMs = 0;
    int fadeInMs = 0;
    int fadeOutMs = 0;
    int fadeState = Full;
};

} // namespace Brask
