/*
 * Decodes Ogg Vorbis to PCM by handing libvorbisfile a source pointer and four callbacks, one set
 * for a memory stream and one for an s3e file. Both Init overloads release the previous decoder,
 * prepare their source and meet in open, which sets up the state that the queries and decode
 * methods read. Closing goes through ov_clear, which ends the source by its close callback.
 */
#include "BraskOggStream.h"

#include "s3eFile.h"

#include <climits>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Brask {

// Decoder callbacks over the engine's memory stream.
size_t ms_ov_read_func(void* buffer, size_t itemSize, size_t itemCount, void* source) {
    return static_cast<MemoryStream*>(source)->Read(buffer, itemSize, itemCount);
}

int ms_ov_seek_func(void* source, ogg_int64_t offset, int origin) {
    // libvorbisfile passes 64-bit offsets; one that does not fit an int is refused, since the cast
    // would turn it into a wrong position.
    if (offset < INT_MIN || offset > INT_MAX)
        return -1;
    return static_cast<MemoryStream*>(source)->Seek((int)offset, origin);
}

int ms_ov_close_func(void* source) {
    // The block belongs to the caller, so closing frees nothing and only rewinds.
    static_cast<MemoryStream*>(source)->Seek(0, 0);
    return 0;
}

long ms_ov_tell_func(void* source) { return (long)static_cast<MemoryStream*>(source)->GetPosition(); }

// Decoder callbacks over a file of the drives.
size_t file_ov_read_func(void* buffer, size_t itemSize, size_t itemCount, void* source) {
    // s3eFileRead takes 32-bit sizes, so larger ones read nothing instead of being truncated.
    if (itemSize == 0 || itemCount > UINT32_MAX || itemSize > UINT32_MAX)
        return 0;
    return s3eFileRead(buffer, (uint32)itemSize, (uint32)itemCount, static_cast<s3eFile*>(source));
}

int file_ov_seek_func(void* source, ogg_int64_t offset, int origin) {
    if (offset < INT_MIN || offset > INT_MAX)
        return -1;
    s3eFileSeekOrigin from = origin == SEEK_CUR ? S3E_FILESEEK_CUR : origin == SEEK_END ? S3E_FILESEEK_END : S3E_FILESEEK_SET;
    return s3eFileSeek(static_cast<s3eFile*>(source), (int32)offset, from) == S3E_RESULT_SUCCESS ? 0 : -1;
}

int file_ov_close_func(void* source) {
    s3eFileClose(static_cast<s3eFile*>(source));
    return 0;
}

long file_ov_tell_func(void* source) { return (long)s3eFileTell(static_cast<s3eFile*>(source)); }

namespace {
const ov_callbacks kMemoryCallbacks = {ms_ov_read_func, ms_ov_seek_func, ms_ov_close_func, ms_ov_tell_func};
const ov_callbacks kFileCallbacks = {file_ov_read_func, file_ov_seek_func, file_ov_close_func, file_ov_tell_func};
} // namespace

OggStream::OggStream() : vorbisFile(new OggVorbis_File()) {}

// Defined here because the unique_ptr can delete OggVorbis_File only where that type is complete.
OggStream::~OggStream() { Release(); }

void OggStream::Release() {
    if (!closed)
        ov_clear(vorbisFile.get()); // closes the source through its callback
    *vorbisFile = OggVorbis_File();
    // info pointed into the decoder state just cleared, and the close callback has already closed
    // an open file, so both pointers are only dropped.
    info = nullptr;
    file = nullptr;
    closed = true;
    endOfStream = false;
}

bool OggStream::open(void* source, bool fromFile) {
    closed = false;
    endOfStream = false;
    currentSection = 0;
    int result = ov_open_callbacks(source, vorbisFile.get(), nullptr, 0, fromFile ? kFileCallbacks : kMemoryCallbacks);
    if (result < 0) {
        // A failed open leaves the source with the caller: libvorbisfile
        // does not close it.
        *vorbisFile = OggVorbis_File();
        closed = true;
        return false;
    }
    ov_comment(vorbisFile.get(), -1);
    info = ov_info(vorbisFile.get(), -1);
    return true;
}

bool OggStream::Init(const void* data, unsigned size) {
    Release();
    // Replaced only after Release, whose close callback still seeks in the old stream. The decoder
    // keeps the address of this member, so the object must not move while it is open.
    memory = MemoryStream(data, data ? size : 0);
    return open(&memory, false);
}

bool OggStream::Init(const char* path) {
    Release();
    if (!path)
        return false;
    // The drives resolve the name; host paths are not opened from here.
    file = s3eFileOpen(path, "rb");
    if (!file)
        return false;
    if (!open(file, true)) {
        s3eFileClose(file);
        file = nullptr;
        return false;
    }
    return true;
}

void OggStream::GetDetails(unsigned* totalSamples, int* channels, int* sampleRate, int* seconds) {
    bool ready = !closed && info;
    if (totalSamples) {
        // The decoder gives a negative total for a source it cannot seek, which becomes 0; a total
        // above UINT_MAX is held at that value.
        ogg_int64_t total = ready ? ov_pcm_total(vorbisFile.get(), -1) : 0;
        *totalSamples = total <= 0 ? 0 : total > (ogg_int64_t)UINT_MAX ? UINT_MAX : (unsigned)total;
    }
    if (channels)
        *channels = ready ? info->channels : 0;
    if (sampleRate)
        *sampleRate = ready ? (int)info->rate : 0;
    if (seconds) {
        double time = ready ? ov_time_total(vorbisFile.get(), -1) : 0.0;
        *seconds = time > 0.0 && time < (double)INT_MAX ? (int)time : 0;
    }
}

int OggStream::GetRate() const { return info ? (int)info->rate : 0; }

int OggStream::GetNumChannels() const { return info ? info->channels : 0; }

long long OggStream::GetCurrentPCM() { return closed ? 0 : (long long)ov_pcm_tell(vorbisFile.get()); }

long long OggStream::GetTotalPCM() { return closed ? 0 : (long long)ov_pcm_total(vorbisFile.get(), -1); }

long OggStream::DecodeAll(void* buffer, int size) {
    char* out = static_cast<char*>(buffer);
    long result = 0;
    while (!closed && size > 0) {
        // One call may return far less than asked, hence the loop. The arguments after size ask
        // for little-endian, 2-byte, signed samples.
        result = ov_read(vorbisFile.get(), out, size, 0, 2, 1, &currentSection);
        if (result <= 0)
            break;
        out += result;
        size -= (int)result;
    }
    endOfStream = true;
    return result;
}

int OggStream::DecodeNextBlock(bool loop, void* buffer, int size) {
    char* out = static_cast<char*>(buffer);
    int total = 0;
    if (closed) {
        endOfStream = true;
        return 0;
    }
    // A stream that yields nothing right after starting over would wrap
    // for ever: it counts as ended instead.
    bool producedSinceWrap = true;
    while (size > 0) {
        long result = ov_read(vorbisFile.get(), out, size, 0, 2, 1, &currentSection);
        if (result > 0) {
            out += result;
            total += (int)result;
            size -= (int)result;
            producedSinceWrap = true;
            continue;
        }
        // Only a result of 0 starts over; a negative one ends the block even with loop set. With
        // 4096 bytes asked and 1000 left in the data, 1000 are written, the seek goes back to
        // sample 0 and the other 3096 come from the start.
        if (result == 0 && loop && producedSinceWrap && ov_pcm_seek(vorbisFile.get(), 0) == 0) {
            producedSinceWrap = false;
            continue;
        }
        endOfStream = true;
        break;
    }
    return total;
}

void OggStream::Reset() {
    if (!closed)
        ov_pcm_seek(vorbisFile.get(), 0);
    endOfStream = false;
}

} // namespace Brask
