#pragma once
// The path rules for names that come from data files (sound and music
// lists, card identifiers): no way up, no absolute path, no backslash, and
// no drive prefix unless one of the program's own drives is allowed.
namespace Brask {

struct MediaPath {
    // False for null or empty names too.
    static bool IsSafe(const char* path, bool allowDrive);
};

} // namespace Brask
