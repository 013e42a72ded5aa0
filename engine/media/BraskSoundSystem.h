#pragma once
// The process-wide sound system: one OpenAL output, a fixed list of sound
// channels, a master volume and the sound player through which the program
// plays its sounds. Made by the application object with 16 channels and
// updated once a frame; all calls come from the main thread.
#include "BraskSingleton.h"
#include "BraskSoundChannel.h"
#include "BraskSoundPlayer.h"

#include <memory>

namespace Brask {

class Sound;

class SoundSystem : public Singleton<SoundSystem> {
public:
    // Bytes of 16-bit PCM decoded at most by one refill of a stream buffer.
    static constexpr int BUFF_SIZE = 12000;

    SoundSystem();
    ~SoundSystem() override;

    // The instance the application owns (made when there is none).
    static SoundSystem* CreateInstance();
    static void DestroyInstance();

    // Opens the default output (or shares the context the platform's music
    // made current: one process has one current context) and makes
    // `channelCount` channels. Without a device there are no channels.
    void Init(int channelCount);
    // Destroys the channels and closes the output it opened.
    void Release();
    bool IsAvailable() const { return context != nullptr; }
    void SetContext();

    void Pause();
    void Resume();
    void Stop();
    // Every source's gain becomes its channel volume times this.
    void SetVolume(float volume);
    float GetVolume() const { return masterVolume; }

    // The caller owns what these return; null without an output.
    // From Ogg Vorbis bytes: a sound even when the bytes do not open (it
    // then plays nothing).
    Sound* CreateSound(const char* data, unsigned size);
    // From 16-bit mono PCM beginning 36 bytes into `data`, which holds
    // `available` bytes; null when that is shorter than 36 + `size`.
    Sound* CreateSoundWAV(const char* data, unsigned size, unsigned sampleRate, unsigned long available);
    // From an Ogg Vorbis file; null when it does not open.
    Sound* CreateSound(const char* path);

    // Channels first, then the player. Nothing without a device.
    void Update(float elapsedMs);
    int GetFreeChannelsNum() const;
    // The first free channel in index order, or null.
    SoundChannel* GetFreeChannel();
    SoundChannel* GetChannel(int channelIndex);
    int GetChannelCount() const { return channelCount; }
    SoundPlayer& GetPlayer() { return player; }

    static void WrapSourceQueueBuffers(unsigned source, int count, const unsigned* buffers);
    static void WrapSourceUnqueueBuffers(unsigned source, int count, unsigned* buffers);
    // OpenAL errors are not read.
    void Check() {}

private:
    std::unique_ptr<SoundChannel[]> channels;
    int channelCount = 0;
    float masterVolume = 1.0f;
    void* device = nullptr;
    void* context = nullptr;
    bool ownsContext = false;
    SoundPlayer player;
};

} // namespace Brask
