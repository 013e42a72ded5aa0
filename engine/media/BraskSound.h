#pragma once
// One sound ready for OpenAL: a short sound (at most 3000 ms) decoded once
// into a whole buffer, or a longer one kept for streaming (its file path or
// a private copy of its compressed bytes), which each playing channel
// decodes on its own.
#include "BraskString.h"

#include <memory>

namespace Brask {

class OggStream;

class Sound {
public:
    static constexpr int kFormatMono16 = 0x1101;
    static constexpr int kFormatStereo16 = 0x1103;
    static constexpr int kWholeBufferMaxMs = 3000;
    // The most decoded PCM a sound may state (the counterpart of the 64 MB
    // sound-file limit): about 50 minutes of 44.1 kHz stereo. Longer ones
    // are refused before anything is allocated.
    static constexpr long long kMaxDecodedBytes = 512LL << 20;
    // Wav data begins with a header of this many bytes.
    static constexpr unsigned kWavHeaderBytes = 36;

    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // From Ogg Vorbis bytes; false when they do not open as a sound this
    // system can play or state more than kMaxDecodedBytes of PCM (the sound
    // then stays silent).
    bool Init(const char* data, unsigned size);
    // From an Ogg Vorbis file of the drives; false when it does not open.
    bool Init(const char* path);
    // From 16-bit mono PCM that starts kWavHeaderBytes into `data`, which
    // must hold that header and `size` bytes; false when it is shorter.
    bool InitWAV(const char* data, unsigned size, unsigned sampleRate, unsigned long available);
    // Reads the stream's details and, for a short sound, uploads it whole.
    // True when the sound is to be streamed (a sound whose stated size
    // passes kMaxDecodedBytes is never decoded whole).
    bool _Init(OggStream& stream);
    // Opens `stream` on this sound's file or data copy.
    bool InitStream(OggStream& stream) const;

    int GetDuration() const { return durationSeconds; }
    int GetDurationMs() const { return durationMs; }
    int GetFormat() const { return format; }
    unsigned GetBuffer() const { return buffer; }
    bool IsStreamed() const { return buffer == 0; }
    const String& GetPath() const { return path; }
    unsigned GetDataSize() const { return dataSize; }
    const char* GetData() const { return data.get(); }

private:
    int format = kFormatMono16;
    int durationSeconds = 0;
    int durationMs = 0;
    String path;
    unsigned buffer = 0;
    unsigned dataSize = 0;
    std::unique_ptr<char[]> data;
};

} // namespace Brask
