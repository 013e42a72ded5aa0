/*
 * Checks a path from front to back: the drive prefix first, then the start of the remaining body,
 * then its segments between slashes, and refuses it at the first broken rule.
 */
#include "BraskMediaPath.h"

#include <cstring>

namespace Brask {

bool MediaPath::IsSafe(const char* path, bool allowDrive) {
    if (!path || !*path || std::strchr(path, '\\'))
        return false;
    const char* body = path;
    if (const char* marker = std::strstr(path, "://")) {
        if (!allowDrive || strncasecmp(path, "raw://", 6) == 0)
            return false;
        // Steps past the accepted prefix, whose own colon would fail the test below.
        body = marker + 3;
    }
    if (*body == '/' || std::strchr(body, ':'))
        return false;
    for (const char* segment = body; *segment;) {
        size_t length = std::strcspn(segment, "/");
        // White space around a segment is trimmed by the file module.
        size_t begin = 0;
        while (begin < length && std::strchr(" \t\r\n\v\f", segment[begin]))
            ++begin;
        size_t end = length;
        while (end > begin && std::strchr(" \t\r\n\v\f", segment[end - 1]))
            --end;
        // Compares the trimmed segment, so "a/ .. /b" is refused, while "..." and "a..b" pass.
        if (end - begin == 2 && segment[begin] == '.' && segment[begin + 1] == '.')
            return false;
        segment += length;
        if (*segment == '/')
            ++segment;
    }
    return true;
}

} // namespace Brask
