#include "BraskUtilsData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Brask::Utils {

static bool grow(char** buffer, unsigned int* capacity, unsigned int needed) {
    unsigned int next = *capacity ? *capacity : 4096;
    while (next < needed)
        next = next > 0x7FFFFFFFu ? needed : next * 2;
    char* grown = static_cast<char*>(std::realloc(*buffer, next));
    if (!grown)
        return false;
    *buffer = grown;
    *capacity = next;
    return true;
}

// Appends `count` bytes of `bytes` (taken over) to the caller's output: a
// null pointer, or an existing allocation of *outSize bytes. On a failure
// the caller's output stays as it was.
static bool appendOutput(char** out, unsigned int* outSize, char* bytes, unsigned int count) {
    if (!*out) {
        *out = bytes;
        *outSize = count;
        return true;
    }
    char* grown = count <= 0xFFFFFFFFu - *outSize ? static_cast<char*>(std::realloc(*out, *outSize + count)) : nullptr;
    if (!grown) {
        std::free(bytes);
        return false;
    }
    std::memcpy(grown + *outSize, bytes, count);
    std::free(bytes);
    *out = grown;
    *outSize += count;
    return true;
}

namespace {
// One deflate state per thread, reset for each call: setting one up costs
// some 256 KB of allocation, which small inputs (a message's tree, a frame)
// would pay every time. A reset stream writes the same bytes as a new one.
struct Deflater {
    Deflater() {
        std::memset(&stream, 0, sizeof stream);
        ready = deflateInit(&stream, 9) == Z_OK;
    }
    ~Deflater() {
        if (ready)
            deflateEnd(&stream);
    }
    z_stream stream;
    bool ready = false;
};
} // namespace

bool CompressString(const char* data, unsigned int size, char** out, unsigned int* outSize) {
    thread_local Deflater deflater;
    if (!deflater.ready || deflateReset(&deflater.stream) != Z_OK)
        return false;
    z_stream& stream = deflater.stream;
    unsigned int capacity = 0;
    char* buffer = nullptr;
    if (!grow(&buffer, &capacity, (unsigned int)deflateBound(&stream, size)))
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = size;
    int status;
    do {
        if (stream.total_out == capacity && !grow(&buffer, &capacity, capacity + 1)) {
            std::free(buffer);
            return false;
        }
        stream.next_out = reinterpret_cast<Bytef*>(buffer + stream.total_out);
        stream.avail_out = capacity - (unsigned int)stream.total_out;
        status = deflate(&stream, Z_FINISH);
    } while (status == Z_OK || status == Z_BUF_ERROR);
    if (status != Z_STREAM_END) {
        std::free(buffer);
        return false;
    }
    return appendOutput(out, outSize, buffer, (unsigned int)stream.total_out);
}

namespace {

constexpr uint32_t kAdlerBase = 65521;
// Bytes that can be summed before s2 may overflow 32 bits (as zlib's NMAX).
constexpr size_t kAdlerBlock = 5552;

void adlerScalar(const unsigned char* p, size_t n, uint32_t& s1, uint32_t& s2) {
    for (size_t i = 0; i < n; ++i) {
        s1 += p[i];
        s2 += s1;
    }
}

#if defined(__SSE2__)
// Sixteen bytes a step: s1 gains their sum, s2 gains 16 times the s1 before
// the step plus the bytes weighted 16 down to 1. Blocks stay short enough
// that no lane overflows.
void adlerBlock(const unsigned char* p, size_t n, uint32_t& s1, uint32_t& s2) {
    size_t steps = n / 16;
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsHigh = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i weightsLow = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i sums = zero, priorSums = zero, weighted = zero;
    for (size_t i = 0; i < steps; ++i) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        priorSums = _mm_add_epi32(priorSums, sums);
        sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weightsHigh));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weightsLow));
    }
    auto total = [](__m128i v) {
        alignas(16) uint32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
        return (uint64_t)lanes[0] + lanes[1] + lanes[2] + lanes[3];
    };
    uint64_t b2 = (uint64_t)s2 + 16 * (uint64_t)steps * s1 + 16 * total(priorSums) + total(weighted);
    uint64_t b1 = (uint64_t)s1 + total(sums);
    s1 = (uint32_t)(b1 % kAdlerBase);
    s2 = (uint32_t)(b2 % kAdlerBase);
    adlerScalar(p + 16 * steps, n % 16, s1, s2);
}
#else
void adlerBlock(const unsigned char* p, size_t n, uint32_t& s1, uint32_t& s2) { adlerScalar(p, n, s1, s2); }
#endif

} // namespace

size_t FirstInflateCapacity(size_t size) {
    // The output seldom outgrows this many times the input; beyond the
    // largest first guess the caller's buffer grows as needed.
    constexpr size_t kFirstGuessRatio = 32;
    constexpr size_t kLargestFirstGuess = 16u << 20;
    return std::clamp<size_t>(size * kFirstGuessRatio, 4096, kLargestFirstGuess);
}

bool IsZlibHeader(const void* data, size_t size) {
    auto p = static_cast<const unsigned char*>(data);
    if (size < 2)
        return false;
    unsigned cmf = p[0], flg = p[1];
    return (cmf & 15) == Z_DEFLATED && (cmf >> 4) + 8 <= 15 && (cmf * 256 + flg) % 31 == 0 && !(flg & 0x20);
}

uint32_t Adler32(uint32_t adler, const void* data, size_t length) {
    auto p = static_cast<const unsigned char*>(data);
    uint32_t s1 = adler & 0xFFFF, s2 = adler >> 16;
    while (length > 0) {
        size_t n = std::min(length, kAdlerBlock);
        adlerBlock(p, n, s1, s2);
        s1 %= kAdlerBase;
        s2 %= kAdlerBase;
        p += n;
        length -= n;
    }
    return (s2 << 16) | s1;
}

// The zlib framing is read here and the deflate data inflated raw, so that
// the checksum is computed by Adler32 above, several times faster than
// zlib's own; the results and the refusals are zlib's.
bool UncompressString(const char* data, unsigned int size, char** out, unsigned int* outSize) {
    return UncompressString(data, size, out, outSize, kMaxUncompressedSize);
}

bool UncompressString(const char* data, unsigned int size, char** out, unsigned int* outSize, unsigned int limit) {
    auto input = reinterpret_cast<const unsigned char*>(data);
    if (!data || !IsZlibHeader(input, size))
        return false;
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    unsigned int capacity = 0;
    char* buffer = nullptr;
    stream.next_in = const_cast<Bytef*>(input + 2);
    stream.avail_in = size - 2;
    int status = Z_OK;
    bool ok = grow(&buffer, &capacity, (unsigned int)std::min<size_t>(FirstInflateCapacity(size), limit));
    while (ok && status != Z_STREAM_END) {
        if (stream.total_out >= limit) {
            ok = false;
            break;
        }
        if (stream.total_out == capacity && !grow(&buffer, &capacity, capacity + 1)) {
            ok = false;
            break;
        }
        stream.next_out = reinterpret_cast<Bytef*>(buffer + stream.total_out);
        stream.avail_out = capacity - (unsigned int)stream.total_out;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            ok = false; // input ended before the stream's end: truncated data
            break;
        }
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            ok = false;
            break;
        }
    }
    unsigned int produced = (unsigned int)stream.total_out;
    if (produced > limit)
        ok = false;
    // The stored checksum follows the deflate data, most significant byte first.
    if (ok) {
        const unsigned char* check = stream.next_in;
        ok = stream.avail_in >= 4 &&
             Adler32(1, buffer, produced) ==
                 ((uint32_t)check[0] << 24 | (uint32_t)check[1] << 16 | (uint32_t)check[2] << 8 | check[3]);
    }
    inflateEnd(&stream);
    if (!ok) {
        std::free(buffer);
        return false;
    }
    return appendOutput(out, outSize, buffer, produced);
}

} // namespace Brask::Utils

#include "s3eFile.h"

namespace Brask::Utils {

void CreateDirectories(const char* path) {
    if (!path || !*path)
        return;
    std::string text(path);
    size_t last = text.find_last_of("/\\");
    if (last == std::string::npos)
        return;
    // Skip a drive prefix: the folders are made below it.
    size_t start = 0;
    size_t drive = text.find("://");
    if (drive != std::string::npos && drive < last)
        start = drive + 3;
    std::string prefix = start ? text.substr(0, start) : std::string("ram://");
    for (size_t at = text.find_first_of("/\\", start); at != std::string::npos && at <= last;
         at = text.find_first_of("/\\", at + 1)) {
        if (at == start)
            continue;
        std::string folder = prefix + text.substr(start, at - start);
        if (!s3eFileCheckExists(folder.c_str()) && s3eFileGetFileInt(folder.c_str(), S3E_FILE_ISDIR) != 1)
            s3eFileMakeDirectory(folder.c_str());
    }
}

} // namespace Brask::Utils
