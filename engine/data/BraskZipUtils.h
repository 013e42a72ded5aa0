#pragma once
// Small wrappers over minizip's writer and reader, on platform drive paths.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct tm_zip_s;

namespace ziputils {

class zipper {
public:
    zipper() = default;
    ~zipper();
    zipper(const zipper&) = delete;
    zipper& operator=(const zipper&) = delete;

    // A new archive, or added to an existing one with `append`.
    bool open(const char* path, bool append);
    void close();
    bool isOpen() const { return zipFile != nullptr; }

    // A deflated entry stamped with the local time; leading separators of
    // the name are dropped.
    bool addEntry(const char* name);
    void closeEntry();
    bool isOpenEntry() const { return entryOpen; }
    // Copies the stream into the open entry.
    zipper& operator<<(std::istream& stream);
    void getTime(tm_zip_s& time);

private:
    void* zipFile = nullptr;
    bool entryOpen = false;
};

class unzipper {
public:
    unzipper() = default;
    ~unzipper();
    unzipper(const unzipper&) = delete;
    unzipper& operator=(const unzipper&) = delete;

    bool open(const char* path);
    void close();
    bool isOpen() const { return zipFile != nullptr; }

    const std::vector<std::string>& getFilenames() const { return files; }
    const std::vector<std::string>& getFolders() const { return folders; }

    bool openEntry(const char* name);
    void closeEntry();
    bool isOpenEntry() const { return entryOpen; }
    unsigned long long getEntrySize();
    // Writes the whole open entry to the stream; entries larger than the
    // unpacking cap are refused.
    unzipper& operator>>(std::ostream& stream);

private:
    void readEntries();
    void* zipFile = nullptr;
    bool entryOpen = false;
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

} // namespace ziputils
