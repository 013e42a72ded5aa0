#pragma once
// The engine's file object over the platform's file module. Paths carry a
// drive ("rom://", "ram://", ...). A path that is an HTTP address is
// downloaded through the engine's HTTP manager and then read from memory;
// until that manager installs its download hooks such paths answer "not
// available" (error 5). HTTP and HTTPS addresses are both fetched.
#include "BraskString.h"
#include "s3eFile.h"

namespace Brask {

struct FilePathComponents {
    String folder;
    String name;
    String extension;
};

class File {
public:
    enum Error {
        ERROR_NONE = 0,
        ERROR_OPEN = 2,
        ERROR_ALREADY_OPEN = 3,
        ERROR_NO_MODE = 4,
        ERROR_DOWNLOAD = 5,
    };
    using AvailableCallback = void (*)(File* file, void* userData);
    // Installed by the HTTP manager: starts fetching `url` for `file` (which
    // later receives fileReceived), advances all downloads by one step, and
    // forgets a file whose download is abandoned (timed out or destroyed).
    using DownloadStart = bool (*)(File* file, const String& url);
    using DownloadUpdate = void (*)();
    using DownloadCancel = void (*)(File* file);

    File();
    explicit File(const char* path);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    void setName(const char* text) { name = text; }
    void setFilename(const char* text) { filename = text; }
    const String& getName() const { return name; }
    const String& getFilename() const { return filename; }
    void setAvailableCallback(AvailableCallback callback, void* data) {
        availableCallback = callback;
        userData = data;
    }

    bool open(const char* path, const char* mode, bool wait);
    bool open(void* buffer, int size);
    void close();
    bool read(void* buffer, int size);
    bool write(const void* buffer, int size);
    bool seek(int offset, s3eFileSeekOrigin origin);
    int tell() const;
    int getFileSize() const;
    const char* getContent() const;
    int getContentLength() const;
    void download();
    void notifyAvailable();
    // Completion of a download: the body on success, null when it failed.
    void fileReceived(const String* body);

    int getError() const { return error; }
    bool isAvailable() const { return available; }
    bool isFromMemory() const { return fromMemory; }
    bool isOpen() const { return handle != nullptr; }

    static bool isHttp(const char* text, int length);
    static bool isFile(const char* text, int length);
    static bool fileExists(const char* path);
    static bool fileDelete(const char* path);
    static int fileRename(const char* from, const char* to);
    static void fileCreateEmpty(const char* path);
    static long long getLastModTime(const char* path);
    static String getRealPath(const char* path);
    static void getComponents(const char* path, FilePathComponents& components);
    static bool getFileType(const char* path, String& type);

    // Writes `size` bytes to `path` through a temporary file that then
    // replaces it, so a failed save never leaves a half-written file.
    static bool saveAtomically(const char* path, const void* data, int size);

    static void SetDownloadHooks(DownloadStart start, DownloadUpdate update, DownloadCancel cancel = nullptr);

private:
    bool downloaded = false; // a request was made for this file
    String body;             // the downloaded content, kept for getContent
    s3eFile* handle = nullptr;
    String name;
    String filename;
    AvailableCallback availableCallback = nullptr;
    void* userData = nullptr;
    int error = 0;
    bool available = false;
    bool fromMemory = false;
};

// A read-only cursor over a block of memory.
class MemoryStream {
public:
    MemoryStream(const void* data, unsigned int size) : data(static_cast<const unsigned char*>(data)), size(size) {}
    unsigned long Read(void* destination, unsigned long itemSize, unsigned long count);
    int Seek(int offset, int origin);
    unsigned int GetPosition() const { return position; }
    const void* GetBegin() const { return data; }

private:
    const unsigned char* data;
    unsigned int size;
    unsigned int position = 0;
};

} // namespace Brask
