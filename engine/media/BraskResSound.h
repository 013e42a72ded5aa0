#pragma once
// A sound resource: names a sound file (or holds Ogg Vorbis or raw PCM
// bytes in memory) and makes its sound through the sound system on first
// use. A name outside its drive's rules makes no resource at all.
#include "BraskResource.h"

namespace Brask {

class Sound;
class SoundSystem;

class ResSound : public Resource {
public:
    // A file resource; null for a missing name or one that would leave its
    // drive. Nothing is read yet.
    static ResSound* Create(const char* name, bool streamFromFile);
    // Over Ogg Vorbis bytes that must outlive the resource (not copied).
    static ResSound* Create(const char* data, unsigned long size);
    // Over a 36-byte header followed by 16-bit mono PCM; `size` counts both.
    static ResSound* CreateWAV(const char* data, unsigned long size, unsigned sampleRate);

    ~ResSound() override;

    bool Init(const char* name, SoundSystem* system, bool streamFromFile);
    bool Init(const char* data, unsigned long size, SoundSystem* system);
    bool InitWAV(const char* data, unsigned long size, unsigned sampleRate, SoundSystem* system);

    // Made on the first call; null when it cannot be made (the next call
    // tries again).
    Sound* GetSound();
    // The sound if it was made, without making it.
    Sound* GetLoadedSound() const { return sound; }

    String GetName() const override { return name; }
    void SetName(const char* value) { name = value ? value : ""; }
    void _Load() override {}
    void _Unload() override {}
    bool IsStreamed() const { return streamFromFile; }

private:
    ResSound() = default;

    SoundSystem* system = nullptr;
    String name;
    bool isWAV = false;
    const char* data = nullptr;
    unsigned long long dataSize = 0;
    unsigned wavSampleRate = 0;
    bool streamFromFile = false;
    Sound* sound = nullptr;
};

} // namespace Brask
