#pragma once
// The front end that plays sound effects: a sound resource, named or given,
// on a free channel with play options. Keeps the plays under way, runs
// their fades, starts delayed plays when their time has come, pauses,
// resumes and stops them. A member of the sound system; main thread only.
#include "BraskRefCount.h"
#include "BraskSoftLink.h"
#include "BraskSoundInstance.h"

#include <vector>

namespace Brask {

class Resource;
class ResSound;
class SoundChannel;

class SoundPlayer : public RefCount {
public:
    struct Options {
        bool loop = false;
        unsigned fadeInMs = 0;
        unsigned fadeOutMs = 0;
        float volume = -1.0f; // negative: the player's volume
        bool startPaused = false;
        float pitch = 1.0f;
        SoundChannel* channel = nullptr; // null: the first free channel
    };

    struct DelayedSound {
        SoftLinkPtr<Resource> resource;
        float delayMs = 0.0f;
        Options options;
    };

    SoundPlayer();
    ~SoundPlayer() override;

    // Never null: an instance that does not play when there is no sound or
    // no free channel.
    Ptr<SoundInstance> Play(Resource* resource, const Options& options);
    Ptr<SoundInstance> Play(Resource* resource) { return Play(resource, defaultOptions); }
    Ptr<SoundInstance> Play(Resource* resource, bool loop, unsigned fadeInMs, unsigned fadeOutMs, float volume,
                            bool startPaused, SoundChannel* channel);
    // The sound resource of that name from the resource manager; null only
    // when the manager gives none.
    Ptr<SoundInstance> Play(const String& name, const Options& options);
    Ptr<SoundInstance> Play(const String& name) { return Play(name, defaultOptions); }
    Ptr<SoundInstance> Play(const String& name, bool loop, unsigned fadeInMs, unsigned fadeOutMs, float volume,
                            bool startPaused, SoundChannel* channel);

    // Plays after `delayMs` of frame time (at once for 0).
    void PlayDelayed(Resource* resource, float delayMs, const Options& options);
    void PlayDelayed(Resource* resource, float delayMs) { PlayDelayed(resource, delayMs, defaultOptions); }
    // False when the resource manager gives no resource of that name.
    bool PlayDelayed(const String& name, float delayMs, const Options& options);
    bool PlayDelayed(const String& name, float delayMs) { return PlayDelayed(name, delayMs, defaultOptions); }

    // While paused, fades and delays do not advance.
    void Pause();
    void Resume();
    // Stops every play; waiting delayed plays stay queued.
    void Stop();
    void StopByID(const String& id);
    // Stops and drops every play of the resource's sound at once.
    void StopByResSound(ResSound* resource);
    void Update(float elapsedMs);

    void SetVolume(float value);
    float GetVolume() const { return volume; }
    bool IsPaused() const { return paused; }
    void RemoveSoundInstance(SoundInstance* instance);
    SoundInstance* GetSoundByIndex(int index) { return instances[(size_t)index].get(); }
    int GetSoundCount() const { return (int)instances.size(); }
    int GetDelayedCount() const { return (int)delayed.size(); }
    const Options& GetDefaultOptions() const { return defaultOptions; }

    // The channel callbacks; userData is the instance.
    void _OnSoundDone(void* userData, SoundChannel* channel, const Sound_Desc& desc);
    void _OnSoundAboutDone(void* userData, SoundChannel* channel, const Sound_Desc& desc);

    // Hooks for derived players.
    virtual void Initialize() {}
    virtual void Free() {}
    virtual void OnSoundAboutDone(SoundInstance*, SoundChannel*, const Sound_Desc&) {}

private:
    static Resource* resourceByName(const String& name);
    void takeChannelFromOthers(SoundChannel* channel);

    float volume = 1.0f;
    std::vector<Ptr<SoundInstance>> instances;
    bool paused = false;
    Options defaultOptions;
    std::vector<DelayedSound> delayed;
};

} // namespace Brask
