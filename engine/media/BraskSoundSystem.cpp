/*
 * Owns the OpenAL output and the channels, and drives both them and the player each frame. Init
 * joins the current context or opens one, then gives each channel its own source; Release undoes
 * this in reverse. A non-null context is the mark of a working output: sounds are not created and
 * Update does nothing without it.
 */
#include "BraskSoundSystem.h"

#include "BraskSound.h"
#include "s3eAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace Brask {

namespace {
// The instance the application made through CreateInstance.
SoundSystem* g_Owned = nullptr;
} // namespace

SoundSystem::SoundSystem() = default;

SoundSystem::~SoundSystem() {
    // Instances still held by callers must not reach the channels.
    player.Stop();
    Release();
}

// An instance made elsewhere is returned but not recorded as owned, so DestroyInstance leaves it
// alone.
SoundSystem* SoundSystem::CreateInstance() {
    if (!GetInstance())
        g_Owned = new SoundSystem();
    return GetInstance();
}

void SoundSystem::DestroyInstance() {
    delete g_Owned;
    g_Owned = nullptr;
}

void SoundSystem::Init(int count) {
    // Once a context is set, further calls change nothing until Release.
    if (context || count <= 0)
        return;
    if (ALCcontext* current = alcGetCurrentContext()) {
        // A borrowed context leaves `ownsContext` false and `device` null, so Release neither
        // destroys nor closes anything it did not open.
        context = current;
    } else {
        ALCdevice* dev = static_cast<ALCdevice*>(s3eAudioOpenOutputDevice());
        if (!dev)
            return;
        device = dev;
        ALCcontext* ctx = alcCreateContext(dev, nullptr);
        if (!ctx)
            return; // the device stays open, no channels
        context = ctx;
        ownsContext = true;
        // Must come before the sources are made, since OpenAL calls act on the current context.
        alcMakeContextCurrent(ctx);
    }
    channels.reset(new SoundChannel[count]);
    channelCount = count;
    for (int i = 0; i < count; ++i) {
        // Stays 0 if OpenAL makes no source, and Release then has nothing to delete for that
        // channel.
        ALuint source = 0;
        alGenSources(1, &source);
        channels[i].Init(this, i, source);
    }
}

void SoundSystem::Release() {
    // Sources and channels go while the context still exists, then the context, then the device: a
    // device cannot be closed while it has contexts.
    for (int i = 0; i < channelCount; ++i) {
        channels[i].Stop();
        ALuint source = channels[i].GetSource();
        if (source)
            alDeleteSources(1, &source);
    }
    channels.reset();
    channelCount = 0;
    if (ownsContext) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context));
    }
    // Tested apart from the context, because Init can leave a device open when creating the
    // context failed.
    if (device)
        alcCloseDevice(static_cast<ALCdevice*>(device));
    device = nullptr;
    context = nullptr;
    ownsContext = false;
}

void SoundSystem::SetContext() {
    if (context)
        alcMakeContextCurrent(static_cast<ALCcontext*>(context));
}

void SoundSystem::Pause() {
    for (int i = 0; i < channelCount; ++i)
        channels[i].Pause();
}

void SoundSystem::Resume() {
    for (int i = 0; i < channelCount; ++i)
        channels[i].Resume();
}

void SoundSystem::Stop() {
    for (int i = 0; i < channelCount; ++i)
        channels[i].Stop();
}

void SoundSystem::SetVolume(float volume) {
    masterVolume = volume;
    for (int i = 0; i < channelCount; ++i)
        channels[i]._UpdateMasterVolume(volume);
}

Sound* SoundSystem::CreateSound(const char* data, unsigned size) {
    if (!context)
        return nullptr;
    Sound* sound = new Sound();
    sound->Init(data, size);
    return sound;
}

Sound* SoundSystem::CreateSoundWAV(const char* data, unsigned size, unsigned sampleRate, unsigned long available) {
    if (!context)
        return nullptr;
    Sound* sound = new Sound();
    // On failure the new object is deleted here, so the caller has nothing to free.
    if (!sound->InitWAV(data, size, sampleRate, available)) {
        delete sound;
        return nullptr;
    }
    return sound;
}

Sound* SoundSystem::CreateSound(const char* path) {
    if (!context)
        return nullptr;
    Sound* sound = new Sound();
    if (!sound->Init(path)) {
        delete sound;
        return nullptr;
    }
    return sound;
}

void SoundSystem::Update(float elapsedMs) {
    if (!context)
        return;
    // Channels run first so that a play ending in this frame has lost its channel by the time the
    // player looks, and is dropped in the same frame.
    for (int i = 0; i < channelCount; ++i)
        channels[i].Update();
    player.Update(elapsedMs);
}

int SoundSystem::GetFreeChannelsNum() const {
    int count = 0;
    for (int i = 0; i < channelCount; ++i)
        count += channels[i].IsFree() ? 1 : 0;
    return count;
}

// Finding a channel does not reserve it: a second call before a sound is played on it returns the
// same one.
SoundChannel* SoundSystem::GetFreeChannel() {
    for (int i = 0; i < channelCount; ++i)
        if (channels[i].IsFree())
            return &channels[i];
    return nullptr;
}

SoundChannel* SoundSystem::GetChannel(int channelIndex) {
    return channelIndex >= 0 && channelIndex < channelCount ? &channels[channelIndex] : nullptr;
}

void SoundSystem::WrapSourceQueueBuffers(unsigned source, int count, const unsigned* buffers) {
    if (count != 0)
        alSourceQueueBuffers(source, count, buffers);
}

// OpenAL writes the names of the removed buffers into `buffers`, which needs room for `count` of
// them.
void SoundSystem::WrapSourceUnqueueBuffers(unsigned source, int count, unsigned* buffers) {
    if (count != 0)
        alSourceUnqueueBuffers(source, count, buffers);
}

} // namespace Brask
