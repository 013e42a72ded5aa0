#pragma once
// One sound channel: an OpenAL source that plays a whole-buffer sound or
// streams a long one through three refilled buffers, and reports the end
// of a play through the request's callbacks.
#include "BraskString.h"
#include "FastDelegate.h"

#include <memory>

namespace Brask {

class OggStream;
class Sound;
class SoundChannel;
class SoundSystem;

// One play request; a channel keeps its own copy while it plays.
struct Sound_Desc {
    using Callback = fastdelegate::FastDelegate3<void*, SoundChannel*, const Sound_Desc&>;

    Sound* sound = nullptr; // not owned
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool startPaused = false;
    String id;
    Callback onDone;      // once, when the channel has finished playing
    Callback onAboutDone; // once, when a stream has decoded its last block
    void* userData = nullptr;
};

class SoundChannel {
public:
    static constexpr int kStreamBuffers = 3;

    SoundChannel();
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    void Init(SoundSystem* owner, int index, unsigned source);

    void Play(const Sound_Desc& desc);
    // Takes a new request on a streaming channel without a gap: the queued
    // buffers play out and the next refills come from the new sound.
    void ContinuePlay(const Sound_Desc& desc);
    void Pause();
    void Resume();
    // Ends the play without calling onDone.
    void Stop();
    // As Stop, without stopping the source first.
    void Reset();
    // Calls onDone once, then stops.
    void Finished();
    // One frame's work: refills streams, detects the end. False for a free
    // or paused channel.
    bool Update();

    void SetVolume(float volume);
    void SetPitch(float pitch);
    void _UpdateMasterVolume(float master);
    float GetVolume() const { return desc.volume; }
    float GetPitch() const { return desc.pitch; }
    Sound* GetSound() const { return desc.sound; }
    const Sound_Desc& GetDesc() const { return desc; }
    bool IsFree() const { return free; }
    bool IsPaused() const { return paused; }
    bool IsStreaming() const { return streaming; }
    int GetIndex() const { return index; }
    unsigned GetSource() const { return source; }
    int GetPosition() const { return 0; }

    // Decodes one block into `buffer`; false when nothing came.
    bool _UpdateFromStream(OggStream* stream, unsigned buffer);
    // Refills buffers in order until one gets no data, then queues those
    // that were filled.
    void UpdateStreamBuffers(unsigned* buffers, int count);

private:
    void applyRequest(const Sound_Desc& request);
    void closeStream();
    int unqueueProcessed(unsigned* buffers);

    SoundSystem* owner = nullptr;
    int index = 0;
    unsigned source = 0;
    Sound_Desc desc;
    bool free = true;
    bool paused = false;
    bool streaming = false;
    std::unique_ptr<OggStream> stream;
    unsigned streamBuffers[kStreamBuffers] = {};
};

} // namespace Brask
