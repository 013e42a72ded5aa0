/*
 * Starts sounds on channels and keeps the list of plays under way. Play builds an instance, fills
 * in its request and hands that to a channel, whose callbacks find the instance again through
 * userData. Losing its channel is what marks a play as over, and Update then drops it from the
 * list. Update also counts down the delayed plays and starts those that are due.
 */
#include "BraskSoundPlayer.h"

#include "BraskResSound.h"
#include "BraskResourceManager.h"
#include "BraskSound.h"
#include "BraskSoundSystem.h"

namespace Brask {

SoundPlayer::SoundPlayer() = default;

// Drops the references without stopping a channel; the sound system calls Stop on its player
// before this runs.
SoundPlayer::~SoundPlayer() {
    delayed.clear();
    instances.clear();
}

Resource* SoundPlayer::resourceByName(const String& name) {
    ResourceManager* manager = ResourceManager::GetInstance();
    return manager ? manager->GetSound(name.c_str(), false) : nullptr;
}

// Without this, two listed instances would set the volume of one channel, and the older one's fade
// would disturb the new sound.
void SoundPlayer::takeChannelFromOthers(SoundChannel* channel) {
    for (Ptr<SoundInstance>& other : instances)
        if (other->channel == channel)
            other->channel = nullptr; // it reports not playing and leaves the list
}

Ptr<SoundInstance> SoundPlayer::Play(Resource* resource, const Options& options) {
    Ptr<SoundInstance> instance(new SoundInstance(this));
    // Zero is a real, silent volume; a negative one selects the player's.
    float effective = options.volume >= 0.0f ? options.volume : volume;
    // The cast gives null for a null resource as well as for one of another type, so both end in
    // an instance that does not play and is not listed.
    ResSound* res = dynamic_cast<ResSound*>(resource);
    Sound* sound = res ? res->GetSound() : nullptr;
    SoundSystem* system = SoundSystem::GetInstance();
    if (!sound || !system)
        return instance;
    SoundChannel* channel = options.channel ? options.channel : system->GetFreeChannel();
    if (!channel)
        return instance;

    Sound_Desc& desc = instance->desc;
    desc.sound = sound;
    desc.loop = options.loop;
    desc.volume = effective;
    desc.pitch = options.pitch;
    desc.startPaused = options.startPaused;
    desc.id = res->GetName();
    desc.onDone = Sound_Desc::Callback(this, &SoundPlayer::_OnSoundDone);
    desc.onAboutDone = Sound_Desc::Callback(this, &SoundPlayer::_OnSoundAboutDone);
    // A raw pointer; the reference pushed into the list below keeps the instance alive while it is
    // listed.
    desc.userData = instance.get();

    instance->fadeInBeginMs = 0;
    instance->fadeInMs = (int)options.fadeInMs;
    instance->fadeOutMs = (int)options.fadeOutMs;
    // A 5000 ms sound with an 800 ms fade-out begins fading at 4200. A loop has no end to count
    // back from, and the instance's Update leaves it playing until FadeOut is called.
    instance->fadeOutBeginMs = options.loop ? 0 : sound->GetDurationMs() - (int)options.fadeOutMs;
    instance->volume = effective;
    instance->fadeState = SoundInstance::Full;
    if (options.fadeInMs != 0) {
        instance->fadeState = SoundInstance::FadingIn;
        desc.volume = 0.0f; // the channel starts silent
    }

    // Done before the new instance is listed and given the channel, so it cannot lose it here.
    if (options.channel)
        takeChannelFromOthers(channel);
    instance->channel = channel;
    instances.push_back(instance);
    // A stream continues gaplessly on a streaming channel; anything else
    // starts afresh, so the channel always ends and frees itself.
    if (options.channel && !channel->IsFree() && channel->IsStreaming() && sound->IsStreamed())
        channel->ContinuePlay(desc);
    else
        channel->Play(desc);
    return instance;
}

// This form takes no pitch, so the pitch stays at 1.0, and the player's default options are not
// consulted.
Ptr<SoundInstance> SoundPlayer::Play(Resource* resource, bool loop, unsigned fadeInMs, unsigned fadeOutMs,
                                     float playVolume, bool startPaused, SoundChannel* channel) {
    Options options;
    options.loop = loop;
    options.fadeInMs = fadeInMs;
    options.fadeOutMs = fadeOutMs;
    options.volume = playVolume;
    options.startPaused = startPaused;
    options.channel = channel;
    return Play(resource, options);
}

Ptr<SoundInstance> SoundPlayer::Play(const String& name, const Options& options) {
    Resource* resource = resourceByName(name);
    return resource ? Play(resource, options) : nullptr;
}

Ptr<SoundInstance> SoundPlayer::Play(const String& name, bool loop, unsigned fadeInMs, unsigned fadeOutMs,
                                     float playVolume, bool startPaused, SoundChannel* channel) {
    Resource* resource = resourceByName(name);
    return resource ? Play(resource, loop, fadeInMs, fadeOutMs, playVolume, startPaused, channel) : nullptr;
}

void SoundPlayer::PlayDelayed(Resource* resource, float delayMs, const Options& options) {
    // Exactly zero starts at once, and the instance is not passed back. A negative delay is queued
    // and comes due at the next Update.
    if (delayMs == 0.0f) {
        Play(resource, options);
        return;
    }
    DelayedSound entry;
    // The entry keeps a soft link. Update asks it for the resource when the delay has run out and
    // drops the entry unplayed if it gives null.
    entry.resource = SoftLinkPtr<Resource>(resource);
    entry.delayMs = delayMs;
    entry.options = options;
    delayed.push_back(entry);
}

bool SoundPlayer::PlayDelayed(const String& name, float delayMs, const Options& options) {
    Resource* resource = resourceByName(name);
    if (!resource)
        return false;
    PlayDelayed(resource, delayMs, options);
    return true;
}

void SoundPlayer::Pause() {
    for (Ptr<SoundInstance>& instance : instances)
        if (instance->channel)
            instance->channel->Pause();
    paused = true;
}

void SoundPlayer::Resume() {
    for (Ptr<SoundInstance>& instance : instances)
        if (instance->channel)
            instance->channel->Resume();
    paused = false;
}

void SoundPlayer::Stop() {
    // The list is emptied first, so the count is already zero while the channels stop; the local
    // vector keeps the instances alive until the loop is done.
    std::vector<Ptr<SoundInstance>> stopping;
    stopping.swap(instances);
    for (Ptr<SoundInstance>& instance : stopping)
        instance->Stop();
}

// The id is the resource name that Play stored. Stopped instances stay listed until the next
// Update removes them.
void SoundPlayer::StopByID(const String& id) {
    for (Ptr<SoundInstance>& instance : instances)
        if (instance->channel && instance->desc.id == id)
            instance->Stop();
}

void SoundPlayer::StopByResSound(ResSound* resource) {
    Sound* sound = resource ? resource->GetLoadedSound() : nullptr;
    if (!sound)
        return;
    for (size_t i = 0; i < instances.size();) {
        SoundInstance* instance = instances[i].get();
        if (instance->desc.sound != sound) {
            ++i;
            continue;
        }
        instance->Stop();
        // Callers may still hold the instance; with a null sound its duration getters return 0
        // instead of reading the deleted object.
        instance->desc.sound = nullptr; // about to be deleted
        instances.erase(instances.begin() + (long)i);
    }
}

void SoundPlayer::Update(float elapsedMs) {
    float dt = paused ? 0.0f : elapsedMs;
    for (size_t i = 0; i < instances.size();) {
        Ptr<SoundInstance> instance = instances[i]; // a listener may change the list
        instance->Update(dt);
        if (instance->channel) {
            ++i;
            continue;
        }
        // The slot is compared again because a listener may already have removed the instance. If
        // the list was A, B and A is gone, index 0 now holds B, which must stay and is updated on
        // the next pass.
        if (i < instances.size() && instances[i] == instance)
            instances.erase(instances.begin() + (long)i);
    }
    for (size_t i = 0; i < delayed.size();) {
        // A 100 ms delay at 16 ms a frame has 4 ms left after six frames and plays on the seventh;
        // the 12 ms of overrun are not carried into the sound.
        delayed[i].delayMs -= dt;
        if (delayed[i].delayMs > 0.0f) {
            ++i;
            continue;
        }
        // Copied out and erased before Play, so the list is in order should starting the sound
        // queue another delay. The index stays, as the next entry has moved into this slot.
        DelayedSound due = delayed[i];
        delayed.erase(delayed.begin() + (long)i);
        if (Resource* resource = due.resource.get())
            Play(resource, due.options);
    }
}

// Also replaces the volume of listed plays that were started with their own. One in the middle of
// a fade is scaled again from the new value at its next Update.
void SoundPlayer::SetVolume(float value) {
    volume = value;
    for (Ptr<SoundInstance>& instance : instances)
        instance->SetVolume(value);
}

void SoundPlayer::RemoveSoundInstance(SoundInstance* instance) {
    for (auto it = instances.begin(); it != instances.end(); ++it)
        if (it->get() == instance) {
            instances.erase(it);
            return;
        }
}

// Runs while the channels are updated; the instance loses its channel here and leaves the list in
// the next player Update.
void SoundPlayer::_OnSoundDone(void* userData, SoundChannel*, const Sound_Desc&) {
    if (SoundInstance* instance = static_cast<SoundInstance*>(userData))
        instance->Finished();
}

void SoundPlayer::_OnSoundAboutDone(void* userData, SoundChannel* channel, const Sound_Desc& desc) {
    if (SoundInstance* instance = static_cast<SoundInstance*>(userData)) {
        instance->AboutDone();
        OnSoundAboutDone(instance, channel, desc);
    }
}

} // namespace Brask
