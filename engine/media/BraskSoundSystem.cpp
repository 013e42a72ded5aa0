#include "BraskSoundSystem.h"

#include "s3eDebug.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace Brask {

SoundSystem* SoundSystem::instance = nullptr;

SoundSystem* SoundSystem::GetInstance() { return instance; }

SoundSystem* SoundSystem::CreateInstance() {
    if (!instance)
        instance = new SoundSystem();
    return instance;
}

void SoundSystem::DestroyInstance() {
    delete instance;
    instance = nullptr;
}

SoundSystem::~SoundSystem() { Release(); }

bool SoundSystem::Init(int channels) {
    if (initialized)
        return true;
    // The platform's music output makes its context current; one process
    // has one current context, so the sounds share it when it exists.
    ALCcontext* current = alcGetCurrentContext();
    if (!current) {
        ALCdevice* dev = alcOpenDevice(nullptr);
        if (!dev) {
            s3eDebugTraceLine("SoundSystem: no audio output device");
            return false;
        }
        ALCcontext* ctx = alcCreateContext(dev, nullptr);
        if (!ctx || !alcMakeContextCurrent(ctx)) {
            s3eDebugTraceLine("SoundSystem: could not create an OpenAL context");
            if (ctx)
                alcDestroyContext(ctx);
            alcCloseDevice(dev);
            return false;
        }
        device = dev;
        context = ctx;
        ownsContext = true;
    }
    for (int i = 0; i < channels; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            break;
        sources.push_back(source);
    }
    initialized = true;
    return true;
}

void SoundSystem::Update(float) {}

void SoundSystem::Stop() {
    for (uint32_t source : sources)
        alSourceStop(source);
}

void SoundSystem::Release() {
    if (!initialized)
        return;
    Stop();
    for (uint32_t source : sources) {
        ALuint s = source;
        alDeleteSources(1, &s);
    }
    sources.clear();
    if (ownsContext) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context));
        alcCloseDevice(static_cast<ALCdevice*>(device));
    }
    ownsContext = false;
    device = context = nullptr;
    initialized = false;
}

} // namespace Brask
