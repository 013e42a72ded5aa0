#pragma once
// Zip archives: unpacking archives from memory or files into a folder, and
// collecting files and folders into a new archive.
//
// Archives come from the network, so every entry name is checked before
// anything is written: absolute names, drive prefixes, backslashes, "://"
// and ".." segments are refused, targets stay under the target folder, and
// the entry count and unpacked size are capped.
#include "BraskString.h"

#include <utility>
#include <vector>

namespace Brask {

class File;

class Unzip {
public:
    static constexpr unsigned long kMaxEntries = 10000;
    static constexpr unsigned long long kMaxUnpackedSize = 256ull * 1024 * 1024;
    static constexpr int kMaxNameLength = 255;
    // minizip's result for a refused entry (its "bad zip file").
    static constexpr int kRefused = -103;

    // True when every entry was extracted. An archive with a hostile entry
    // is refused whole: nothing of it is written. `maxUnpacked` lowers the
    // unpacked-size cap for callers that expect small archives; an archive
    // that lies about its sizes may leave part of itself written.
    static bool Unpack(const char* data, unsigned long size, const String& folder,
                       unsigned long long maxUnpacked = kMaxUnpackedSize);
    // The checks Unpack makes before it writes anything: a zip archive whose
    // every entry may be written, within the caps.
    static bool IsAcceptable(const char* data, unsigned long size, unsigned long long maxUnpacked = kMaxUnpackedSize);
    // Reads the whole open file and unpacks it with the archive's own paths.
    static bool Unpack(File& file);
    // Extracts the archive's current entry below `folder`; 0 on success,
    // a minizip error, or kRefused for a name that may not be written.
    static int Extract(void* archive, bool withoutPath, bool overwrite, const char* password, const String& folder);

    // The entry name as a relative path ('/' separated, no "." segments),
    // or false when it may not be written.
    static bool NormaliseEntryName(const String& name, String& normalised);

private:
    static int ExtractBudgeted(void* archive, bool withoutPath, const char* password, const String& folder,
                               unsigned long long& budget);
};

class Zipper {
public:
    // Entries are named relative to root; root ends with a separator.
    String root;
    std::vector<std::pair<String, String>> entries;

    void AddFile(const String& name);
    // `folder` is relative to root, empty or ending with "/".
    void AddDir(const String& folder, bool recursive);
    void ClearFiles() { entries.clear(); }
    // False when the archive cannot be opened or an entry not written.
    bool CreateZipFile(const String& path);
};

} // namespace Brask
