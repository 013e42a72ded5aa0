#include "BraskNetInflate.h"

#include "BraskUtilsData.h"

#include <cstdlib>

namespace Brask {

bool InflateNetBody(const char* data, size_t size, std::string& out) {
    if (size > 0xFFFFFFFFu)
        return false;
    char* inflated = nullptr;
    unsigned int length = 0;
    if (!Utils::UncompressString(data, (unsigned int)size, &inflated, &length, kMaxNetInflatedSize))
        return false;
    out.assign(inflated, length);
    std::free(inflated);
    return true;
}

Ptr<Config> LoadNetTree(const String& bytes) {
    std::string payload;
    if (!InflateNetBody(bytes.c_str(), (size_t)bytes.getLength(), payload) || payload.empty())
        return nullptr;
    return Config::LoadFromBinaryString(String(payload.data(), (int)payload.size()), Config::COMPRESSION_NONE);
}

} // namespace Brask
