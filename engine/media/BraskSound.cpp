#include "BraskSound.h"

#include "BraskOggStream.h"

#include "s3eDebug.h"

#include <AL/al.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace Brask {

namespace {
// Rates outside this range are refused: no division by zero, and a short
// sound's whole buffer stays a few megabytes at most.
constexpr int kMaxSampleRate = 192000;

// Decoded bytes of the whole stream as the file states them, or -1 when
// that passes the limit.
long long decodedBytes(OggStream& stream) {
    const long long samples = std::max(0LL, stream.GetTotalPCM());
    const long long frameBytes = (long long)stream.GetNumChannels() * 2;
    if (frameBytes <= 0 || samples > Sound::kMaxDecodedBytes / frameBytes)
        return -1;
    return samples * frameBytes;
}

// Milliseconds of `samples` at `rate`, in single precision and truncated,
// so that a length matches the one the sound's data was made for (2008
// samples at 8000 Hz last 250 ms). No rate and lengths past the int range
// are caught first: converting those to int is undefined.
int durationOf(long long samples, int rate) {
    if (rate <= 0 || samples <= 0)
        return 0;
    const float ms = (float)samples / (float)rate * 1000.0f;
    return ms >= (float)INT_MAX ? INT_MAX : (int)ms;
}
} // namespace

Sound::Sound() = default;

Sound::~Sound() {
    if (buffer) {
        ALuint name = buffer;
        alDeleteBuffers(1, &name);
    }
}

bool Sound::_Init(OggStream& stream) {
    int channels = 0;
    int rate = 0;
    stream.GetDetails(nullptr, &channels, &rate, &durationSeconds);
    if (channels == 1)
        format = kFormatMono16;
    else if (channels == 2)
        format = kFormatStereo16;
    durationMs = durationOf(stream.GetTotalPCM(), rate);
    const long long bytes = decodedBytes(stream);
    if (durationMs > kWholeBufferMaxMs || bytes < 0)
        return true;
    std::vector<char> pcm((size_t)bytes);
    stream.DecodeAll(pcm.data(), (int)bytes);
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, format, pcm.data(), (ALsizei)bytes, rate);
    buffer = name;
    return false;
}

// Only mono and stereo at a sensible rate and of a bounded length can be
// played.
static bool isPlayable(OggStream& stream, const char* what) {
    int channels = stream.GetNumChannels();
    int rate = stream.GetRate();
    if (!(channels == 1 || channels == 2) || rate <= 0 || rate > kMaxSampleRate)
        return false;
    if (decodedBytes(stream) < 0) {
        IwTraceChannel("SOUND", "sound refused: %s states %lld samples, more than the %lld-byte limit", what,
                       stream.GetTotalPCM(), Sound::kMaxDecodedBytes);
        return false;
    }
    return true;
}

bool Sound::Init(const char* bytes, unsigned size) {
    OggStream stream;
    if (!bytes || !stream.Init(bytes, size) || !isPlayable(stream, "(memory)"))
        return false;
    if (_Init(stream)) {
        data.reset(new char[size]);
        std::copy(bytes, bytes + size, data.get());
        dataSize = size;
    }
    return true;
}

bool Sound::Init(const char* file) {
    path = file ? file : "";
    OggStream stream;
    if (!file || !stream.Init(file) || !isPlayable(stream, file))
        return false;
    _Init(stream);
    return true;
}

bool Sound::InitWAV(const char* bytes, unsigned size, unsigned sampleRate, unsigned long available) {
    if (!bytes || available < kWavHeaderBytes || available - kWavHeaderBytes < size || sampleRate == 0)
        return false;
    ALuint name = 0;
    alGenBuffers(1, &name);
    format = kFormatMono16;
    size &= ~1u; // whole 16-bit samples
    alBufferData(name, format, bytes + kWavHeaderBytes, (ALsizei)size, (ALsizei)sampleRate);
    buffer = name;
    durationMs = (int)((double)(size / 2) * 1000.0 / sampleRate);
    durationSeconds = durationMs / 1000;
    return true;
}

bool Sound::InitStream(OggStream& stream) const {
    if (!path.isEmpty())
        return stream.Init(path.c_str());
    if (data)
        return stream.Init(data.get(), dataSize);
    stream.Release();
    return false;
}

} // namespace Brask
