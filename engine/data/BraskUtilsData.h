#pragma once
// The data helpers of the engine's utility set. Brask::Utils is a namespace
// so that other modules can add their helpers in their own headers.
//
// zlib helpers: zlib stream framing, level 9. The caller passes a null
// buffer and a size of 0, and frees the result with free().

namespace Brask::Utils {

bool CompressString(const char* data, unsigned int size, char** out, unsigned int* outSize);
// Data that ends before the stream's end yields what was inflated so far.
// Output beyond kMaxUncompressedSize is refused, so a small hostile stream
// cannot claim gigabytes.
bool UncompressString(const char* data, unsigned int size, char** out, unsigned int* outSize);

constexpr unsigned int kMaxUncompressedSize = 256u * 1024u * 1024u;

// Creates below "ram://" every folder of `path` up to its last '/' or '\\'
// (the last component is a file name). Failures are not reported.
void CreateDirectories(const char* path);

} // namespace Brask::Utils
