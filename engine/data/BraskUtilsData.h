#pragma once
// The data helpers of the engine's utility set. Brask::Utils is a namespace
// so that other modules can add their helpers in their own headers.
//
// zlib helpers: zlib stream framing, level 9. The caller passes a null
// buffer and a size of 0, or an existing allocation and its size, to which
// the output is appended; the caller frees the result with free(). On a
// failure the buffer and the size stay as they were.

#include <cstddef>
#include <cstdint>

namespace Brask::Utils {

bool CompressString(const char* data, unsigned int size, char** out, unsigned int* outSize);
// Data that ends before the stream's end, or whose checksum differs, is
// refused. Output beyond kMaxUncompressedSize is refused, so a small hostile
// stream cannot claim gigabytes.
bool UncompressString(const char* data, unsigned int size, char** out, unsigned int* outSize);
// The same with a lower bound for the inflated size (at most kMaxUncompressedSize).
bool UncompressString(const char* data, unsigned int size, char** out, unsigned int* outSize, unsigned int limit);

// The Adler-32 checksum of zlib streams, continued from `adler` (1 to start).
uint32_t Adler32(uint32_t adler, const void* data, size_t length);
// True for a zlib header that zlib takes: deflate, a window of at most
// 32 KB, the check bits right, no preset dictionary.
bool IsZlibHeader(const void* data, size_t size);

constexpr unsigned int kMaxUncompressedSize = 256u * 1024u * 1024u;
// A first capacity for what a zlib stream of `size` bytes inflates to: a
// stream seldom outgrows it, and untouched capacity costs no memory.
size_t FirstInflateCapacity(size_t size);

// Creates below "ram://" every folder of `path` up to its last '/' or '\\'
// (the last component is a file name). Failures are not reported.
void CreateDirectories(const char* path);

} // namespace Brask::Utils
