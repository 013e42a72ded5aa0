#pragma once
// The process-wide sound system: an OpenAL output with a fixed set of
// sound channels. Playing named sounds comes with the sound subsystem.
#include <cstdint>
#include <vector>

namespace Brask {

class SoundSystem {
public:
    static SoundSystem* GetInstance();
    static SoundSystem* CreateInstance();
    static void DestroyInstance();

    // Opens the output (or shares the one the platform's music opened) with
    // `channels` sound channels; false when there is no audio device.
    bool Init(int channels);
    void Update(float ms);
    // Silences every channel.
    void Stop();
    void Release();

    bool IsInitialized() const { return initialized; }
    int GetChannelCount() const { return (int)sources.size(); }

private:
    SoundSystem() = default;
    ~SoundSystem();

    static SoundSystem* instance;
    bool initialized = false;
    bool ownsContext = false;
    void* device = nullptr;
    void* context = nullptr;
    std::vector<uint32_t> sources;
};

} // namespace Brask
