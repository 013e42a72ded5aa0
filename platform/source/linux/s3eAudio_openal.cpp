// Music back end: Ogg Vorbis decoded with vorbisfile and streamed through
// OpenAL Soft. A service thread keeps each playing channel's buffer queue
// filled and reports the end of a track with s3eAudioDidStop; while nothing
// plays it sleeps until a track starts.
#include <stdio.h>
#include <string.h>

#include <AL/al.h>
#include <AL/alc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "s3eAudio_internal.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

namespace {

// Four full buffers hold 65536 bytes, about 370 ms of 44.1 kHz stereo (176400 bytes a second). One
// buffer lasts about 93 ms, so a service step every 10 ms has time to refill it.
constexpr int kBufferCount = 4;
constexpr size_t kBufferBytes = 16384;
// Tracks read into memory through the file module (no host path) are capped.
constexpr int32 kMaxMemoryTrack = 64 * 1024 * 1024;
// Counted over the whole track, repeats included; good data in between does not reset the count.
// The 17th error ends the track.
constexpr int kMaxDecodeErrors = 16;

// A view of bytes owned elsewhere, with `position` never beyond `size`. Vorbisfile keeps a pointer
// to this object, so it must neither move nor die while the stream is open.
struct MemoryStream {
    const uint8* data = nullptr;
    size_t size = 0;
    size_t position = 0;
};

// Follows fread: the result counts whole items, though the bytes of a cut-off last item are copied
// too. With 10 bytes left, a request for 3 items of 4 copies 10 and returns 2. At the end it
// returns 0.
size_t memoryRead(void* out, size_t size, size_t count, void* source) {
    MemoryStream* stream = static_cast<MemoryStream*>(source);
    size_t wanted = size * count;
    size_t left = stream->size - stream->position;
    size_t n = wanted < left ? wanted : left;
    memcpy(out, stream->data + stream->position, n);
    stream->position += n;
    return size ? n / size : 0;
}

// Follows fseek. Seeking exactly to the end is allowed, which vorbisfile uses to learn the length;
// a target outside the data returns -1 and leaves the position alone. With 100 bytes, offset -10
// from the end gives 90.
int memorySeek(void* source, ogg_int64_t offset, int whence) {
    MemoryStream* stream = static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(stream->position)
                                                                    : ogg_int64_t(stream->size);
    ogg_int64_t target = base + offset;
    if (target < 0 || target > ogg_int64_t(stream->size)) {
        return -1;
    }
    stream->position = size_t(target);
    return 0;
}

long memoryTell(void* source) {
    return long(static_cast<MemoryStream*>(source)->position);
}

// With no close function, ov_clear leaves the bytes alone: they belong to the player's ownedData
// or to the caller.
const ov_callbacks kMemoryCallbacks = {memoryRead, memorySeek, nullptr, memoryTell};

// One channel. The source and buffers live as long as the back end, the other fields describe the
// current track. `vorbis` holds a usable stream only while `open` is true. Once the service thread
// runs, the back end's mutex guards it all.
struct Player {
    ALuint source = 0;
    ALuint buffers[kBufferCount] = {};
    bool open = false;           // a track is loaded (playing or paused)
    int32 status = S3E_AUDIO_STOPPED;
    OggVorbis_File vorbis;
    FILE* file = nullptr;
    // The bytes `memory` points to when the track came through the file module; empty for host
    // files and caller buffers.
    std::vector<uint8> ownedData;
    MemoryStream memory;
    bool forever = false;
    // Passes still to play, the current one included. A repeat count of 3 goes 3, 2, 1, and the
    // end of the pass at 1 finishes the track.
    uint32 playsLeft = 0;
    bool decoderDone = false;
    int decodeErrors = 0;
    ALenum format = AL_FORMAT_STEREO16;
    long rate = 44100;
    // Size of one sample across all channels: 2 for mono, 4 for 16-bit stereo.
    int bytesPerSample = 4;
    // Runs on across repeats, so a position within the track needs the remainder by totalSamples.
    int64 processedSamples = 0;  // samples of buffers already played
    int64 totalSamples = 0;      // one pass of the track; 0 when unknown
    float gain = 1.0f;
};

struct AudioBackend {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    Player players[S3E_AUDIO_MAX_CHANNELS];
    // Stored unchecked by s3eAudioSetChannel_platform, so it can be out of range; currentPlayer
    // and the stop function test it before indexing.
    int32 channel = 0;
    // Guards the players against the service thread. It is not recursive, so it must be free
    // whenever s3eAudioDidStop is called.
    std::mutex mutex;
    std::condition_variable wake; // a track started, or the back end stops
    std::thread service;
    std::atomic<bool> running{false};
};

AudioBackend* g_Backend = nullptr;

// Decodes into one AL buffer; false when nothing more comes.
bool fillBuffer(Player& player, ALuint buffer) {
    // Scratch space only: alBufferData copies it. It is per thread because both the service thread
    // and the threads calling play or seek decode.
    static thread_local char pcm[kBufferBytes];
    size_t filled = 0;
    // ov_read usually returns less than asked, so it is called until the buffer is full or the
    // track ends. A repeat continues in the same buffer, which leaves no gap between passes.
    while (filled < kBufferBytes && !player.decoderDone) {
        int bitstream = 0;
        long n = ov_read(&player.vorbis, pcm + filled, int(kBufferBytes - filled), 0, 2, 1, &bitstream);
        if (n > 0) {
            filled += size_t(n);
        } else if (n == 0) {
            // End of the track: another pass while repeats remain.
            bool again = player.forever || player.playsLeft > 1;
            // A failed rewind ends the track, even one set to repeat forever.
            if (again && ov_pcm_seek(&player.vorbis, 0) == 0) {
                if (!player.forever) --player.playsLeft;
            } else {
                player.decoderDone = true;
            }
        } else if (++player.decodeErrors > kMaxDecodeErrors) {
            // Up to the limit, a negative result is skipped and decoding goes on with the next
            // data.
            IwTrace(AUDIO, ("Ogg Vorbis stream damaged (%ld), stopping", n));
            player.decoderDone = true;
        }
    }
    // A partly filled last buffer is still queued. With nothing decoded, the buffer stays off the
    // queue, and that is how the queue runs empty at the end.
    if (filled == 0) {
        return false;
    }
    alBufferData(buffer, player.format, pcm, ALsizei(filled), ALsizei(player.rate));
    alSourceQueueBuffers(player.source, 1, &buffer);
    return true;
}

// Also fine on a channel with nothing loaded. The source must stop before its queue can be
// detached, and only detached buffers may be refilled or deleted. Callers hold the mutex, except
// at termination, when the service thread is gone.
void closeTrack(Player& player) {
    alSourceStop(player.source);
    alSourcei(player.source, AL_BUFFER, 0);
    if (player.open) {
        ov_clear(&player.vorbis);  // closes the FILE* too
    }
    player.file = nullptr;
    player.ownedData.clear();
    // clear() alone keeps the capacity, which can be up to 64 MB for a track read into memory.
    player.ownedData.shrink_to_fit();
    player.open = false;
    player.status = S3E_AUDIO_STOPPED;
}

// Starts queuing a freshly opened track.
void startTrack(Player& player, uint32 repeatCount) {
    // Expects an opened stream, an empty source queue and the mutex held.
    vorbis_info* info = ov_info(&player.vorbis, -1);
    player.rate = info ? info->rate : 44100;
    bool mono = info && info->channels == 1;
    player.format = mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    player.bytesPerSample = mono ? 2 : 4;
    ogg_int64_t total = ov_pcm_total(&player.vorbis, -1);
    // vorbisfile answers a negative total for a stream it cannot seek in; 0 then turns off the
    // position wrap and the clamp when seeking.
    player.totalSamples = total > 0 ? int64(total) : 0;
    // A repeat count of 0 means endless, and playsLeft is then not used.
    player.forever = repeatCount == 0;
    player.playsLeft = repeatCount;
    player.decoderDone = false;
    player.decodeErrors = 0;
    player.processedSamples = 0;
    player.open = true;
    alSourcef(player.source, AL_GAIN, player.gain);
    for (ALuint buffer : player.buffers) {
        // A short track needs fewer buffers: 40000 bytes fill 16384, 16384 and 7232, and the
        // fourth call finds nothing.
        if (!fillBuffer(player, buffer)) break;
    }
    alSourcePlay(player.source);
    player.status = S3E_AUDIO_PLAYING;
    // While nothing plays, the service thread waits without a timeout, so without this the queue
    // would never be refilled.
    g_Backend->wake.notify_all();
}

// One service step of a playing channel; true when its track has ended.
bool serviceChannel(Player& player) {
    // Takes the played buffers off the queue, counts their samples and refills them, then looks at
    // whether the source still runs.
    ALint processed = 0;
    alGetSourcei(player.source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(player.source, 1, &buffer);
        ALint size = 0;
        // Read before the refill, which changes the buffer's size. A full stereo buffer counts
        // 16384 / 4 = 4096 samples.
        alGetBufferi(buffer, AL_SIZE, &size);
        player.processedSamples += size / player.bytesPerSample;
        fillBuffer(player, buffer);
    }
    ALint queued = 0;
    ALint state = AL_STOPPED;
    alGetSourcei(player.source, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(player.source, AL_SOURCE_STATE, &state);
    // OpenAL stops a source that has played its whole queue. Buffers queued again mean decoding
    // came too late, so it is restarted; an empty queue with the decoder done is the real end.
    if (state != AL_PLAYING) {
        if (queued > 0) {
            alSourcePlay(player.source);  // ran dry while we were decoding
        } else if (player.decoderDone) {
            return true;
        }
    }
    return false;
}

// Call with the mutex held. Paused channels do not count, so the service thread can sleep while
// everything is paused.
bool anyPlaying(const AudioBackend& backend) {
    for (const Player& player : backend.players) {
        if (player.open && player.status == S3E_AUDIO_PLAYING)
            return true;
    }
    return false;
}

void serviceLoop(AudioBackend* backend) {
    // Held throughout, except during the waits and while ended tracks are reported.
    std::unique_lock<std::mutex> lock(backend->mutex);
    while (backend->running.load()) {
        std::vector<int32> ended;
        for (int32 channel = 0; channel < S3E_AUDIO_MAX_CHANNELS; ++channel) {
            Player& player = backend->players[channel];
            if (player.open && player.status == S3E_AUDIO_PLAYING && serviceChannel(player)) {
                // Closed before the report, so the channel already reads as stopped when
                // s3eAudioDidStop runs.
                closeTrack(player);
                ended.push_back(channel);
            }
        }
        if (!ended.empty()) {
            // Released so that a call back into this back end from s3eAudioDidStop can take the
            // mutex instead of deadlocking.
            lock.unlock();
            for (int32 channel : ended) {
                s3eAudioDidStop(channel);
            }
            lock.lock();
        }
        // Playing queues are topped up every 10 ms; an idle player costs
        // nothing until a track starts.
        auto stopping = [backend] { return !backend->running.load(); };
        if (anyPlaying(*backend)) {
            // Only stopping cuts this wait short; a track started meanwhile is first serviced
            // within about 10 ms, with its buffers already queued by startTrack.
            backend->wake.wait_for(lock, std::chrono::milliseconds(10), stopping);
        } else {
            // The condition is tested under the mutex before sleeping, so a track started while
            // the lock was released above is not missed.
            backend->wake.wait(lock, [&] { return stopping() || anyPlaying(*backend); });
        }
    }
}

// The selected channel's player, or null with a wrong-state error recorded. Taken without the
// mutex; callers lock before they touch the player.
Player* currentPlayer() {
    if (!g_Backend || g_Backend->channel < 0 || g_Backend->channel >= S3E_AUDIO_MAX_CHANNELS) {
        s3eErrorSet_internal(S3E_MODULE_AUDIO, S3E_AUDIO_ERR_WRONG_STATE, S3E_ERROR_PRI_NORMAL);
        return nullptr;
    }
    return &g_Backend->players[g_Backend->channel];
}

// Reads a whole track through the file module (for files without a host path).
bool readThroughFileModule(const char* path, std::vector<uint8>& out) {
    s3eFile* file = s3eFileOpen(path, "rb");
    if (!file) {
        return false;
    }
    int32 size = s3eFileGetSize(file);
    // Refuses an empty file and anything above 67108864 bytes before memory is reserved.
    bool ok = size > 0 && size <= kMaxMemoryTrack;
    if (ok) {
        out.resize(size_t(size));
        ok = s3eFileRead(out.data(), 1, uint32(size), file) == uint32(size);
    }
    s3eFileClose(file);
    return ok;
}

// A stream that does not open leaves the channel stopped: error 1000 when
// it is no Ogg Vorbis stream (or a damaged one), 6 when it cannot be read.
s3eResult playOpened(Player& player, int openResult, uint32 repeatCount) {
    // A failed open leaves nothing for ov_clear to release, and `open` is still false, so
    // closeTrack will not call it.
    if (openResult != 0) {
        IwTrace(AUDIO, ("not an Ogg Vorbis stream (%d)", openResult));
        player.ownedData.clear();
        player.status = S3E_AUDIO_STOPPED;
        const bool format = openResult == OV_ENOTVORBIS || openResult == OV_EBADHEADER || openResult == OV_EVERSION;
        s3eErrorSet_internal(S3E_MODULE_AUDIO, format ? S3E_AUDIO_ERR_DATA_FORMAT : S3E_AUDIO_ERR_DEVICE,
                             S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    startTrack(player, repeatCount);
    return S3E_RESULT_SUCCESS;
}

// Whole milliseconds of one pass of an opened stream; -1 when unknown.
int32 durationOf(OggVorbis_File& vorbis) {
    // vorbisfile gives a negative value when the length is unknown. The fraction is dropped:
    // 2.3456 s becomes 2345.
    const double seconds = ov_time_total(&vorbis, -1);
    return seconds >= 0 ? int32(seconds * 1000.0) : -1;
}

float gainOf(int32 volume) {
    // A volume of 256 is gain 1.0, 128 is 0.5, and a negative one is silence. There is no upper
    // limit here.
    return float(volume < 0 ? 0 : volume) / 256.0f;
}

}  // namespace

s3eResult s3eAudioInit_platform() {
    ALCdevice* device = static_cast<ALCdevice*>(s3eAudioOpenOutputDevice());
    if (!device) {
        IwTrace(AUDIO, ("no audio output device"));
        return S3E_RESULT_ERROR;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        IwTrace(AUDIO, ("could not create an OpenAL context"));
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return S3E_RESULT_ERROR;
    }
    g_Backend = new AudioBackend;
    g_Backend->device = device;
    g_Backend->context = context;
    // Sources and buffers are created in the current context, so this has to follow
    // alcMakeContextCurrent.
    for (Player& player : g_Backend->players) {
        alGenSources(1, &player.source);
        alGenBuffers(kBufferCount, player.buffers);
    }
    // Set before the thread starts, or its loop could end at once.
    g_Backend->running = true;
    g_Backend->service = std::thread(serviceLoop, g_Backend);
    return S3E_RESULT_SUCCESS;
}

void s3eAudioTerminate_platform() {
    if (!g_Backend) {
        return;
    }
    {
        // Changed under the mutex so that the service thread cannot test the flag, miss the change
        // and then sleep through the notification.
        std::lock_guard<std::mutex> lock(g_Backend->mutex);
        g_Backend->running = false;
    }
    g_Backend->wake.notify_all();
    // From here on no other thread uses the players, so they are closed without the lock. Tracks
    // cut off here are not reported through s3eAudioDidStop.
    g_Backend->service.join();
    for (Player& player : g_Backend->players) {
        closeTrack(player);
        alDeleteSources(1, &player.source);
        alDeleteBuffers(kBufferCount, player.buffers);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(g_Backend->context);
    alcCloseDevice(g_Backend->device);
    delete g_Backend;
    g_Backend = nullptr;
}

s3eResult s3eAudioPlay_platform(const char* path, uint32 repeatCount, s3eAudioCodec codec) {
    Player* player = currentPlayer();
    if (!player) {
        return S3E_RESULT_ERROR;
    }
    // Tested before the stop below, so a refused codec leaves the current track playing.
    if (codec != S3E_AUDIO_CODEC_OGG) {
        s3eErrorSet_internal(S3E_MODULE_AUDIO, S3E_AUDIO_ERR_DATA_FORMAT, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    // From here the old track is gone, even if the new one cannot be opened.
    s3eAudioStop_platform();
    std::vector<uint8> data;
    // The path is tried as a host file first and streamed from there; only when that fails is the
    // whole track read through the file module. This happens before the lock, so slow reading does
    // not hold up other channels.
    FILE* file = fopen(path, "rb");
    if (!file) {
        s3eInternalCallBegin();
        bool read = readThroughFileModule(path, data);
        s3eInternalCallEnd();
        if (!read) {
            s3eErrorSet_internal(S3E_MODULE_AUDIO, S3E_AUDIO_ERR_DEVICE, S3E_ERROR_PRI_NORMAL);
            return S3E_RESULT_ERROR;
        }
    }
    std::lock_guard<std::mutex> lock(g_Backend->mutex);
    player->gain = gainOf(s3eAudioGetChannelVolume_internal(g_Backend->channel));
    int result;
    if (file) {
        result = ov_open_callbacks(file, &player->vorbis, nullptr, 0, OV_CALLBACKS_DEFAULT);
        // vorbisfile takes over the file only when the open succeeds.
        if (result != 0) fclose(file);
    } else {
        // Moved into the player before its address is taken, because the stream reads from these
        // bytes until closeTrack.
        player->ownedData = std::move(data);
        player->memory = MemoryStream{player->ownedData.data(), player->ownedData.size(), 0};
        result = ov_open_callbacks(&player->memory, &player->vorbis, nullptr, 0, kMemoryCallbacks);
    }
    return playOpened(*player, result, repeatCount);
}

s3eResult s3eAudioPlayFromBuffer_platform(void* buffer, uint32 length, uint32 repeatCount, s3eAudioCodec codec) {
    Player* player = currentPlayer();
    if (!player) {
        return S3E_RESULT_ERROR;
    }
    if (codec != S3E_AUDIO_CODEC_OGG || !buffer) {
        s3eErrorSet_internal(S3E_MODULE_AUDIO, S3E_AUDIO_ERR_DATA_FORMAT, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    s3eAudioStop_platform();
    std::lock_guard<std::mutex> lock(g_Backend->mutex);
    player->gain = gainOf(s3eAudioGetChannelVolume_internal(g_Backend->channel));
    // The caller keeps the buffer valid while it plays.
    player->memory = MemoryStream{static_cast<const uint8*>(buffer), length, 0};
    int result = ov_open_callbacks(&player->memory, &player->vorbis, nullptr, 0, kMemoryCallbacks);
    return playOpened(*player, result, repeatCount);
}

// A paused track counts as loaded and is reported as stopped. With nothing loaded the call still
// succeeds, but without a report.
s3eResult s3eAudioStop_platform() {
    // Without a channel there is nothing to stop, and nothing is recorded.
    if (!g_Backend || g_Backend->channel < 0 || g_Backend->channel >= S3E_AUDIO_MAX_CHANNELS) {
        return S3E_RESULT_ERROR;
    }
    Player* player = &g_Backend->players[g_Backend->channel];
    bool wasLoaded;
    {
        std::lock_guard<std::mutex> lock(g_Backend->mutex);
        // Read under the lock before closeTrack clears it. If the service thread has just ended
        // the track, this is false and the end is reported only once.
        wasLoaded = player->open;
        closeTrack(*player);
    }
    if (wasLoaded) {
        s3eAudioDidStop(g_Backend->channel);
    }
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eAudioPause_platform() {
    Player* player = currentPlayer();
    if (!player) {
        return S3E_RESULT_ERROR;
    }
    std::lock_guard<std::mutex> lock(g_Backend->mutex);
    if (player->status != S3E_AUDIO_PLAYING) {
        s3eErrorSet_internal(S3E_MODULE_AUDIO, S3E_AUDIO_ERR_WRONG_STATE, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    // The queued buffers stay in place, and the service loop passes over the channel until it is
    // resumed.
    alSourcePause(player->source);
    player->status = S3E_AUDIO_PAUSED;
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eAudioResume_platform() {
    Player* player = currentPlayer();
    if (!player) {
        return S3E_RESULT_ERROR;
    }
    std::lock_guard<std::mutex> lock(g_Backend->mutex);
    if (player->status != S3E_AUDIO_PAUSED) {
        s3eErrorSet_internal(S3E_MODULE_AUDIO, S3E_AUDIO_ERR_WRONG_STATE, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    alSourcePlay(player->source);
    player->status = S3E_AUDIO_PLAYING;
    // The service thread may be in its wait without a timeout if this was the only track.
    g_Backend->wake.notify_all();
    return S3E_RESULT_SUCCESS;
}

int32 s3eAudioGetInt_platform(int32 property) {
    Player* player = currentPlayer();
    if (!player) {
        // currentPlayer has already recorded the error; these are the answers given without a
        // usable channel.
        if (property == S3E_AUDIO_STATUS) return S3E_AUDIO_FAILED;
        return property == S3E_AUDIO_POSITION || property == S3E_AUDIO_DURATION ? 0 : -1;
    }
    std::lock_guard<std::mutex> lock(g_Backend->mutex);
    switch (property) {
    case S3E_AUDIO_STATUS:
        return player->status;
    case S3E_AUDIO_POSITION: {
        if (!player->open) return 0;
        ALint offset = 0;
        alGetSourcei(player->source, AL_SAMPLE_OFFSET, &offset);
        // The offset counts from the front of the queue, so the samples of buffers already removed
        // are added. For a 441000-sample track at 44100 Hz, 458752 removed plus 4410 is 463162;
        // less one pass that leaves 22162, or 502 ms.
        int64 samples = player->processedSamples + offset;
        if (player->totalSamples > 0) samples %= player->totalSamples;
        return int32(samples * 1000 / player->rate);
    }
    case S3E_AUDIO_DURATION:  // while a track is loaded, paused or not
        // The length of a single pass, however often the track repeats.
        if (!player->open || player->totalSamples == 0) return 0;
        return int32(player->totalSamples * 1000 / player->rate);
    case S3E_AUDIO_PLAYBACK_FROM_HTTP_AVAILABLE:
        return 0;
    default:
        s3eErrorSet_internal(S3E_MODULE_AUDIO, S3E_AUDIO_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
        return -1;
    }
}

s3eResult s3eAudioSetInt_platform(int32 property, int32 value) {
    Player* player = currentPlayer();
    if (!player) {
        return S3E_RESULT_ERROR;
    }
    std::lock_guard<std::mutex> lock(g_Backend->mutex);
    switch (property) {
    case S3E_AUDIO_VOLUME:
        player->gain = gainOf(value);
        // Takes effect at once and also works with no track loaded; the play functions read the
        // channel's volume afresh.
        alSourcef(player->source, AL_GAIN, player->gain);
        return S3E_RESULT_SUCCESS;
    case S3E_AUDIO_POSITION: {
        if (!player->open) return S3E_RESULT_SUCCESS;  // nothing to move
        // Clamped to the track: before the start is the start, past the end the end.
        int64 sample = int64(std::max<int32>(value, 0)) * player->rate / 1000;
        // At 44100 Hz, 500 ms is sample 22050. On a 20000-sample track that becomes 20000.
        if (player->totalSamples > 0) sample = std::min<int64>(sample, player->totalSamples);
        // Comes before the queue is touched, so after a failed seek the sound already queued plays
        // on.
        if (ov_pcm_seek(&player->vorbis, sample) != 0) return S3E_RESULT_ERROR;
        // Drop what was queued from the old position and refill from the new one.
        bool paused = player->status == S3E_AUDIO_PAUSED;
        alSourceStop(player->source);
        alSourcei(player->source, AL_BUFFER, 0);
        player->processedSamples = sample;
        // The decoder may have reached the end while its last buffers were still playing; without
        // this reset nothing would be decoded from the new position.
        player->decoderDone = false;
        for (ALuint buffer : player->buffers) {
            if (!fillBuffer(*player, buffer)) break;
        }
        // A paused track stays silent with its new buffers queued, and resume starts it from
        // there. If a seek to the end queued nothing, the next service step ends the track.
        if (!paused) alSourcePlay(player->source);
        return S3E_RESULT_SUCCESS;
    }
    case S3E_AUDIO_CHANNEL:
        // Accepted without effect; the channel is changed by s3eAudioSetChannel_platform.
        return S3E_RESULT_SUCCESS;
    default:
        s3eErrorSet_internal(S3E_MODULE_AUDIO, S3E_AUDIO_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
}

// Opens its own stream and touches no player, so it works without an output device and while music
// plays. The result is -1 when the file cannot be opened or is no Vorbis stream.
int32 s3eAudioFileGetDuration(const char* path) {
    FILE* file = path ? fopen(path, "rb") : nullptr;
    if (!file) {
        return -1;
    }
    OggVorbis_File vorbis;
    if (ov_open_callbacks(file, &vorbis, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        fclose(file);
        return -1;
    }
    const int32 duration = durationOf(vorbis);
    ov_clear(&vorbis);  // closes the file too
    return duration;
}

int32 s3eAudioBufferGetDuration(const void* data, uint32 length) {
    if (!data) {
        return -1;
    }
    // The bytes are read in place and needed only for the duration of this call.
    MemoryStream memory{static_cast<const uint8*>(data), length, 0};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&memory, &vorbis, nullptr, 0, kMemoryCallbacks) != 0) {
        return -1;
    }
    const int32 duration = durationOf(vorbis);
    ov_clear(&vorbis);
    return duration;
}

bool s3eAudioIsCodecSupported_platform(s3eAudioCodec codec) {
    return codec == S3E_AUDIO_CODEC_OGG;
}

void s3eAudioSetChannel_platform(int32 channel) {
    if (g_Backend) {
        // Only selects the player for later calls; a track on the previous channel plays on.
        g_Backend->channel = channel;
    }
}

void s3eAudioRequestCategory_platform(const char* category) {
    // A desktop has no audio-session categories.
    IwTrace(AUDIO_VERBOSE, ("audio category %s (no effect on this system)", category));
}
