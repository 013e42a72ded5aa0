/*
 * Plays one sound request at a time on an OpenAL source, either from the sound's single whole
 * buffer or from a small ring of buffers refilled by the decoder. Play starts a request, repeated
 * Update calls keep a stream fed and notice its end, and Stop frees the channel for reuse. The
 * request's callbacks run inside Update and may call back into the channel, so its state is
 * checked again after onAboutDone.
 */
#include "BraskSoundChannel.h"

#include "BraskOggStream.h"
#include "BraskSound.h"
#include "BraskSoundSystem.h"

#include <AL/al.h>

namespace Brask {

namespace {
ALint sourceInt(unsigned source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}
} // namespace

SoundChannel::SoundChannel() : stream(new OggStream()) {}

SoundChannel::~SoundChannel() = default;

void SoundChannel::Init(SoundSystem* system, int channelIndex, unsigned sourceName) {
    owner = system;
    index = channelIndex;
    source = sourceName;
}

// The request keeps its own volume and only the gain is scaled: a master of 0.5 and a volume of
// 0.8 give 0.4.
void SoundChannel::applyRequest(const Sound_Desc& request) {
    desc = request;
    float master = owner ? owner->GetVolume() : 1.0f;
    alSourcef(source, AL_GAIN, master * desc.volume);
    alSourcef(source, AL_PITCH, desc.pitch);
}

void SoundChannel::closeStream() { stream->Release(); }

void SoundChannel::Play(const Sound_Desc& request) {
    // A busy channel (a play on a given channel) lets go of its old sound
    // quietly, so no buffer stays queued under the new one.
    if (!free)
        Stop();
    free = false;
    closeStream();
    applyRequest(request);
    if (desc.sound && !desc.sound->IsStreamed()) {
        streaming = false;
        alSourcei(source, AL_BUFFER, (ALint)desc.sound->GetBuffer());
        alSourcei(source, AL_LOOPING, desc.loop ? AL_TRUE : AL_FALSE);
    } else {
        streaming = true;
        alSourcei(source, AL_LOOPING, AL_FALSE); // the decoder loops a stream
        if (desc.sound)
            desc.sound->InitStream(*stream);
        alGenBuffers(kStreamBuffers, streamBuffers);
        int filled = 0;
        // Filling ends at the first block that yields no data, so a very short stream queues only
        // the buffers that hold sound.
        while (filled < kStreamBuffers && _UpdateFromStream(stream.get(), streamBuffers[filled]))
            ++filled;
        SoundSystem::WrapSourceQueueBuffers(source, filled, streamBuffers);
    }
    if (!desc.startPaused)
        alSourcePlay(source);
}

// Leaves the source and its queue alone: blocks already queued play out, and later refills come
// from the new sound. This lets onAboutDone chain sounds without a break.
void SoundChannel::ContinuePlay(const Sound_Desc& request) {
    applyRequest(request);
    if (desc.sound)
        desc.sound->InitStream(*stream);
    else
        closeStream();
}

// False means the buffer was not written and must not be queued. The block can be shared by the
// channels of a thread because alBufferData copies it.
bool SoundChannel::_UpdateFromStream(OggStream* from, unsigned buffer) {
    static thread_local char block[SoundSystem::BUFF_SIZE];
    int bytes = from->DecodeNextBlock(desc.loop, block, SoundSystem::BUFF_SIZE);
    if (bytes <= 0)
        return false;
    ALenum format = from->GetNumChannels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, block, bytes, from->GetRate());
    return true;
}

void SoundChannel::UpdateStreamBuffers(unsigned* buffers, int count) {
    int filled = 0;
    while (filled < count && _UpdateFromStream(stream.get(), buffers[filled]))
        ++filled;
    SoundSystem::WrapSourceQueueBuffers(source, filled, buffers);
}

// `buffers` must have room for kStreamBuffers names; the clamp keeps the count within that.
int SoundChannel::unqueueProcessed(unsigned* buffers) {
    int processed = sourceInt(source, AL_BUFFERS_PROCESSED);
    if (processed > kStreamBuffers)
        processed = kStreamBuffers;
    SoundSystem::WrapSourceUnqueueBuffers(source, processed, buffers);
    return processed;
}

bool SoundChannel::Update() {
    if (free || paused)
        return false;
    if (!streaming) {
        if (sourceInt(source, AL_SOURCE_STATE) == AL_STOPPED)
            Finished();
        return true;
    }
    unsigned done[kStreamBuffers] = {};
    // The state is read before the queue changes, and the restart comes after refilling so that
    // the source has new data to play.
    if (!stream->IsEndOfStream()) {
        // A source that ran dry is refilled and started again.
        bool stopped = sourceInt(source, AL_SOURCE_STATE) == AL_STOPPED;
        int processed = unqueueProcessed(done);
        if (processed > 0)
            UpdateStreamBuffers(done, processed);
        if (stopped)
            alSourcePlay(source);
        return true;
    }
    bool told = false;
    if (desc.onAboutDone) {
        // Cleared first: the callback may chain a new request with its own.
        Sound_Desc::Callback aboutDone = desc.onAboutDone;
        desc.onAboutDone.clear();
        aboutDone(desc.userData, this, desc);
        told = true;
        if (free)
            return true; // the callback stopped the channel
    }
    bool open = !stream->IsClosed();
    int processed = unqueueProcessed(done);
    if (told && open) {
        if (processed > 0)
            UpdateStreamBuffers(done, processed);
        return true;
    }
    // Past the end, played buffers are taken off and not refilled. With two still queued, the
    // channel stays busy until both have played.
    if (sourceInt(source, AL_BUFFERS_QUEUED) == 0)
        Finished();
    return true;
}

// Only a natural end reaches onDone; a direct Stop does not call it. Stop comes after the
// callback, so desc.sound is still set while it runs.
void SoundChannel::Finished() {
    if (desc.onDone) {
        Sound_Desc::Callback done = desc.onDone;
        desc.onDone.clear();
        done(desc.userData, this, desc);
    }
    Stop();
}

void SoundChannel::Stop() {
    alSourceStop(source);
    Reset();
}

void SoundChannel::Reset() {
    free = true;
    paused = false;
    closeStream();
    // OpenAL refuses to delete a buffer still attached to a source, so detaching comes first. A
    // whole buffer belongs to its Sound and is not in streamBuffers; zero names are ignored by the
    // delete.
    alSourcei(source, AL_BUFFER, 0);
    alDeleteBuffers(kStreamBuffers, streamBuffers);
    for (unsigned& buffer : streamBuffers)
        buffer = 0;
    desc.sound = nullptr; // the sound may be deleted once the channel is free
}

void SoundChannel::Pause() {
    if (free)
        return;
    if (sourceInt(source, AL_SOURCE_STATE) == AL_PLAYING)
        alSourcePause(source);
    paused = true;
}

void SoundChannel::Resume() {
    if (free)
        return;
    ALint state = sourceInt(source, AL_SOURCE_STATE);
    // AL_INITIAL covers a request begun with startPaused, whose source has never played.
    if (state == AL_INITIAL || state == AL_PAUSED)
        alSourcePlay(source);
    paused = false;
}

void SoundChannel::SetVolume(float volume) {
    desc.volume = volume;
    alSourcef(source, AL_GAIN, (owner ? owner->GetVolume() : 1.0f) * volume);
}

void SoundChannel::SetPitch(float pitch) {
    desc.pitch = pitch;
    alSourcef(source, AL_PITCH, pitch);
}

// Starts from the stored volume each time, so repeated master changes do not build up.
void SoundChannel::_UpdateMasterVolume(float master) { alSourcef(source, AL_GAIN, desc.volume * master); }

} // namespace Brask
