#pragma once
// An Ogg Vorbis decoder over a block of memory or a file on the drives,
// giving 16-bit little-endian PCM whole or block by block.
#include "BraskFile.h"

#include <memory>

struct OggVorbis_File;
struct vorbis_info;
struct s3eFile;

namespace Brask {

class OggStream {
public:
    OggStream();
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // Opens a decoder on the block, which must outlive the stream; false
    // when the data is not Ogg Vorbis (the stream stays closed).
    bool Init(const void* data, unsigned size);
    // Opens a decoder on a file of the drives; false when it cannot be
    // opened or is not Ogg Vorbis.
    bool Init(const char* path);
    // Closes the decoder (and its file); safe on a closed stream.
    void Release();

    bool IsClosed() const { return closed; }
    bool IsEndOfStream() const { return endOfStream; }

    // Fills each non-null argument: samples per channel, channels, sample
    // rate and whole seconds of the open stream (zeros when closed).
    void GetDetails(unsigned* totalSamples, int* channels, int* sampleRate, int* seconds);
    int GetRate() const;
    int GetNumChannels() const;
    long long GetCurrentPCM();
    long long GetTotalPCM();

    // Decodes until the end or until `size` bytes are written; sets the end
    // of stream. The last decoder result (0 at the end, negative on error).
    long DecodeAll(void* buffer, int size);
    // Fills one block; with `loop` the data starts over at its end, so the
    // block is always full. Bytes written; fewer than asked at the end.
    int DecodeNextBlock(bool loop, void* buffer, int size);
    // Back to the first sample.
    void Reset();

private:
    bool open(void* source, bool fromFile);

    bool closed = true;
    bool endOfStream = false;
    MemoryStream memory{nullptr, 0};
    std::unique_ptr<OggVorbis_File> vorbisFile;
    vorbis_info* info = nullptr;
    s3eFile* file = nullptr;
    int currentSection = 0;
};

} // namespace Brask
