#include "BraskSound.h"

#include "BraskOggStream.h"

#include <AL/al.h>

#include <vector>

namespace Brask {

namespace {
// Rates outside this range are refused: no division by zero, and a short
// sound's whole buffer stays a few megabytes at most.
constexpr int kMaxSampleRate = 192000;
} // namespace

Sound::Sound() = default;

Sound::~Sound() {
    if (buffer) {
        ALuint name = buffer;
        alDeleteBuffers(1, &name);
    }
}

bool Sound::_Init(OggStream& stream) {
    unsigned totalSamples = 0;
    int channels = 0;
    int rate = 0;
    stream.GetDetails(&totalSamples, &channels, &rate, &durationSeconds);
    if (channels == 1)
        format = kFormatMono16;
    else if (channels == 2)
        format = kFormatStereo16;
    durationMs = (int)((float)totalSamples / (float)rate * 1000.0f);
    if (durationMs > kWholeBufferMaxMs)
        return true;
    size_t bytes = (size_t)totalSamples * (size_t)channels * 2;
    std::vector<char> pcm(bytes);
    stream.DecodeAll(pcm.data(), (int)bytes);
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, format, pcm.data(), (ALsizei)bytes, rate);
    buffer = name;
    return false;
}

// Only mono and stereo at a sensible rate can be played.
static bool isPlayable(OggStream& stream) {
    int channels = stream.GetNumChannels();
    int rate = stream.GetRate();
    return (channels == 1 || channels == 2) && rate > 0 && rate <= kMaxSampleRate;
}

bool Sound::Init(const char* bytes, unsigned size) {
    OggStream stream;
    if (!bytes || !stream.Init(bytes, size) || !isPlayable(stream))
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
    if (!file || !stream.Init(file) || !isPlayable(stream))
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
