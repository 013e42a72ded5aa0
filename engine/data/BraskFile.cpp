#include "BraskFile.h"

#include "s3eDebug.h"
#include "s3eDevice.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace Brask {

namespace {

File::DownloadStart downloadStart = nullptr;
File::DownloadUpdate downloadUpdate = nullptr;
File::DownloadCancel downloadCancel = nullptr;
constexpr int kDownloadWaitSeconds = 60;

} // namespace

void File::SetDownloadHooks(DownloadStart start, DownloadUpdate update, DownloadCancel cancel) {
    downloadStart = start;
    downloadUpdate = update;
    downloadCancel = cancel;
}

File::File() = default;

File::File(const char* path) : filename(path) {}

File::~File() {
    // A download still in flight must not complete into a destroyed file.
    if (downloaded && !available && downloadCancel)
        downloadCancel(this);
    close();
}

bool File::open(const char* path, const char* mode, bool wait) {
    available = false;
    fromMemory = false;
    if (handle) {
        error = ERROR_ALREADY_OPEN;
        return false;
    }
    if (path)
        filename = path;
    if (isHttp(filename.c_str(), filename.getLength())) {
        download();
        if (!wait)
            return true;
        // A download that never finishes must not hang the caller.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kDownloadWaitSeconds);
        while (!available && downloadUpdate) {
            if (std::chrono::steady_clock::now() >= deadline) {
                IwTraceChannel("FILE", "download timed out after %d s", kDownloadWaitSeconds);
                if (downloadCancel)
                    downloadCancel(this);
                error = ERROR_DOWNLOAD;
                return false;
            }
            downloadUpdate();
            s3eDeviceYield(0);
        }
        return available && error == 0;
    }
    if (!mode) {
        error = ERROR_NO_MODE;
        return false;
    }
    handle = s3eFileOpen(filename.c_str(), mode);
    if (!handle) {
        error = ERROR_OPEN;
        return false;
    }
    error = 0;
    notifyAvailable();
    return true;
}

bool File::open(void* buffer, int size) {
    available = false;
    fromMemory = true;
    if (handle) {
        error = ERROR_ALREADY_OPEN;
        return false;
    }
    handle = size >= 0 ? s3eFileOpenFromMemory(buffer, (uint32)size) : nullptr;
    if (!handle) {
        error = ERROR_OPEN;
        return false;
    }
    available = true;
    return true;
}

void File::close() {
    if (handle) {
        s3eFileClose(handle);
        handle = nullptr;
    }
}

bool File::read(void* buffer, int size) {
    if (!handle || size < 0)
        return false;
    if (size == 0)
        return true;
    if (s3eFileRead(buffer, (uint32)size, 1, handle) == 1)
        return true;
    close();
    return false;
}

bool File::write(const void* buffer, int size) {
    if (!handle || size < 0)
        return false;
    if (size == 0)
        return true;
    return s3eFileWrite(buffer, (uint32)size, 1, handle) == 1;
}

bool File::seek(int offset, s3eFileSeekOrigin origin) {
    return handle && s3eFileSeek(handle, offset, origin) == S3E_RESULT_SUCCESS;
}

int File::tell() const { return handle ? s3eFileTell(handle) : -1; }

int File::getFileSize() const { return handle ? s3eFileGetSize(handle) : -1; }

const char* File::getContent() const { return downloaded && available && error != ERROR_DOWNLOAD ? body.c_str() : nullptr; }

int File::getContentLength() const { return downloaded && available && error != ERROR_DOWNLOAD ? body.getLength() : -1; }

void File::download() {
    available = false;
    downloaded = true;
    if (!downloadStart || !downloadStart(this, filename)) {
        IwTraceChannel("FILE", "download not available: %s", downloadStart ? "the request was refused" : "no HTTP manager");
        error = ERROR_DOWNLOAD;
        notifyAvailable();
    }
}

void File::notifyAvailable() {
    available = true;
    if (availableCallback)
        availableCallback(this, userData);
}

void File::fileReceived(const String* content) {
    error = 0;
    if (!content) {
        error = ERROR_DOWNLOAD;
    } else {
        body = *content;
        close();
        fromMemory = true;
        handle = s3eFileOpenFromMemory(const_cast<char*>(body.str()), (uint32)body.getLength());
        if (!handle)
            error = ERROR_OPEN;
    }
    notifyAvailable();
}

bool File::isHttp(const char* text, int length) {
    if (!text || length < 10)
        return false;
    if (std::strncmp(text, "http", 4) != 0 && std::strncmp(text, "HTTP", 4) != 0)
        return false;
    return text[4] == ':' || text[5] == ':';
}

bool File::isFile(const char* text, int length) {
    if (!text || length < 3)
        return false;
    return std::memchr(text, '.', (size_t)length) != nullptr;
}

bool File::fileExists(const char* path) { return path && s3eFileCheckExists(path); }

bool File::fileDelete(const char* path) { return path && s3eFileDelete(path) == S3E_RESULT_SUCCESS; }

int File::fileRename(const char* from, const char* to) { return s3eFileRename(from, to); }

void File::fileCreateEmpty(const char* path) {
    File file;
    file.open(path, "w", false);
}

long long File::getLastModTime(const char* path) { return s3eFileGetLastWriteTime(path); }

String File::getRealPath(const char* path) {
    char buffer[512];
    if (s3eFileGetFileString(path, S3E_FILE_REAL_PATH, buffer, sizeof buffer) && buffer[0])
        return String(buffer);
    String fallback;
    if (s3eFileGetFileString("ram://", S3E_FILE_REAL_PATH, buffer, sizeof buffer))
        fallback = buffer;
    fallback.Append("/");
    fallback.Append(path);
    return fallback;
}

void File::getComponents(const char* path, FilePathComponents& components) {
    if (!path || !*path)
        return;
    String text(path);
    int dot = text.rfind('.');
    if (dot < 0) {
        components.extension = text;
        return;
    }
    components.extension = text.getSubString(dot + 1);
    if (dot == 0)
        return;
    int separator = -1;
    for (int i = dot - 1; i >= 0; --i)
        if (text[i] == '/' || text[i] == '\\') {
            separator = i;
            break;
        }
    if (separator < 0) {
        components.name = text.getSubString(0, dot);
        return;
    }
    components.name = text.getSubString(separator + 1, dot - separator - 1);
    if (separator >= 1)
        components.folder = text.getSubString(0, separator);
}

bool File::getFileType(const char* path, String& type) {
    if (!path || !*path)
        return true;
    String text(path);
    int dot = text.rfind('.');
    type = dot < 0 ? text : text.getSubString(dot + 1);
    type.toLower();
    return true;
}

bool File::saveAtomically(const char* path, const void* data, int size) {
    String temporary(path);
    temporary.Append(".tmp");
    {
        File file;
        if (!file.open(temporary.c_str(), "wb", false)) {
            IwTraceChannel("FILE", "save: cannot open %s", temporary.c_str());
            return false;
        }
        bool written = file.write(data, size) && s3eFileFlush(file.handle) == S3E_RESULT_SUCCESS;
        file.close();
        if (!written) {
            IwTraceChannel("FILE", "save: cannot write %s", temporary.c_str());
            s3eFileDelete(temporary.c_str());
            return false;
        }
    }
    // Replace the target in one step on the host: the drive's own rename
    // refuses an existing target, and delete-then-rename could lose both.
    char hostTemporary[S3E_FILE_MAX_PATH * 2];
    if (s3eFileGetFileString(temporary.c_str(), S3E_FILE_REAL_PATH, hostTemporary, sizeof hostTemporary) &&
        hostTemporary[0]) {
        size_t length = std::strlen(hostTemporary);
        if (length > 4 && std::strcmp(hostTemporary + length - 4, ".tmp") == 0) {
            std::string hostTarget(hostTemporary, length - 4);
            if (std::rename(hostTemporary, hostTarget.c_str()) == 0)
                return true;
        }
    }
    if (s3eFileCheckExists(path))
        s3eFileDelete(path);
    if (s3eFileRename(temporary.c_str(), path) != S3E_RESULT_SUCCESS) {
        IwTraceChannel("FILE", "save: cannot rename %s", temporary.c_str());
        s3eFileDelete(temporary.c_str());
        return false;
    }
    return true;
}

unsigned long MemoryStream::Read(void* destination, unsigned long itemSize, unsigned long count) {
    if (itemSize == 0)
        return 0;
    unsigned long items = std::min(count, (unsigned long)(size - position) / itemSize);
    unsigned long bytes = items * itemSize;
    std::memcpy(destination, data + position, bytes);
    position += (unsigned int)bytes;
    return bytes;
}

int MemoryStream::Seek(int offset, int origin) {
    long target;
    switch (origin) {
    case 0:
        if (offset < 0 || (unsigned)offset > size)
            return -1;
        target = offset;
        break;
    case 2:
        target = (long)size + offset;
        if (target < 0 || target > (long)size) {
            if (offset < 0 || (unsigned)offset > size)
                return -1;
            target = offset;
        }
        break;
    default:
        target = (long)position + offset;
        if (target < 0 || target >= (long)size)
            return -1;
        break;
    }
    position = (unsigned int)target;
    return 0;
}

} // namespace Brask
