#pragma once
// Bounds for what a game-server frame may inflate to: a small hostile body
// must not claim hundreds of megabytes.
#include "BraskConfig.h"

#include <string>

namespace Brask {

constexpr unsigned int kMaxNetInflatedSize = 8u * 1024u * 1024u;

// One complete zlib stream inflated into `out`; false for a broken stream
// or one above kMaxNetInflatedSize.
bool InflateNetBody(const char* data, size_t size, std::string& out);
// A tree in the zlib binary string form, inflated within the same bound;
// null when it is none.
Ptr<Config> LoadNetTree(const String& bytes);

} // namespace Brask
