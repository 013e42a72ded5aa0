#include "BraskZipUtils.h"

#include "BraskFile.h"
#include "BraskZip.h"
#include "s3eFile.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace ziputils {

namespace {

// The host path of a drive path; empty when the platform has none.
std::string realPath(const char* path) {
    char buffer[512];
    if (path && s3eFileGetFileString(path, S3E_FILE_REAL_PATH, buffer, (int32)sizeof buffer) && buffer[0])
        return buffer;
    return std::string();
}

} // namespace

zipper::~zipper() {
    close();
}

bool zipper::open(const char* path, bool append) {
    close();
    std::string real = realPath(path);
    if (real.empty()) {
        Brask::File file;
        if (file.open(path, "w", true))
            file.close();
        real = realPath(path);
        if (real.empty())
            return false;
    }
    zipFile = zipOpen64(real.c_str(), append ? APPEND_STATUS_ADDINZIP : APPEND_STATUS_CREATE);
    return zipFile != nullptr;
}

void zipper::close() {
    closeEntry();
    if (zipFile)
        zipClose(static_cast<::zipFile>(zipFile), nullptr);
    zipFile = nullptr;
}

void zipper::getTime(tm_zip_s& time) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    time.tm_sec = (uInt)local.tm_sec;
    time.tm_min = (uInt)local.tm_min;
    time.tm_hour = (uInt)local.tm_hour;
    time.tm_mday = (uInt)local.tm_mday;
    time.tm_mon = (uInt)local.tm_mon;
    time.tm_year = (uInt)local.tm_year;
}

bool zipper::addEntry(const char* name) {
    if (!zipFile || !name)
        return false;
    closeEntry();
    while (*name == '/' || *name == '\\')
        ++name;
    zip_fileinfo info{};
    getTime(info.tmz_date);
    int result = zipOpenNewFileInZip(static_cast<::zipFile>(zipFile), name, &info, nullptr, 0, nullptr, 0, nullptr,
                                     Z_DEFLATED, Z_DEFAULT_COMPRESSION);
    entryOpen = result == ZIP_OK;
    return entryOpen;
}

void zipper::closeEntry() {
    if (zipFile && entryOpen)
        zipCloseFileInZip(static_cast<::zipFile>(zipFile));
    entryOpen = false;
}

zipper& zipper::operator<<(std::istream& stream) {
    if (!entryOpen)
        return *this;
    char block[2048];
    while (stream.good()) {
        stream.read(block, sizeof block);
        std::streamsize got = stream.gcount();
        if (got <= 0)
            break;
        if (zipWriteInFileInZip(static_cast<::zipFile>(zipFile), block, (unsigned)got) != ZIP_OK)
            break;
    }
    return *this;
}

unzipper::~unzipper() {
    close();
}

bool unzipper::open(const char* path) {
    close();
    std::string real = realPath(path);
    if (real.empty())
        return false;
    zipFile = unzOpen64(real.c_str());
    if (zipFile)
        readEntries();
    return zipFile != nullptr;
}

void unzipper::readEntries() {
    unsigned long count = 0;
    for (int step = unzGoToFirstFile(static_cast<unzFile>(zipFile)); step == UNZ_OK;
         step = unzGoToNextFile(static_cast<unzFile>(zipFile))) {
        if (++count > Brask::Unzip::kMaxEntries)
            break;
        char name[1024];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(static_cast<unzFile>(zipFile), &info, name, sizeof name, nullptr, 0, nullptr,
                                    0) != UNZ_OK)
            break;
        // minizip leaves a name that fills the buffer without its NUL.
        std::string entry(name, (size_t)std::min<uLong>(info.size_filename, (uLong)sizeof name));
        if (!entry.empty() && (entry.back() == '/' || entry.back() == '\\'))
            folders.push_back(entry);
        else
            files.push_back(entry);
    }
}

void unzipper::close() {
    closeEntry();
    if (zipFile)
        unzClose(static_cast<unzFile>(zipFile));
    zipFile = nullptr;
    files.clear();
    folders.clear();
}

bool unzipper::openEntry(const char* name) {
    if (!zipFile || !name)
        return false;
    closeEntry();
    if (unzLocateFile(static_cast<unzFile>(zipFile), name, 0) != UNZ_OK)
        return false;
    entryOpen = unzOpenCurrentFile(static_cast<unzFile>(zipFile)) == UNZ_OK;
    return entryOpen;
}

void unzipper::closeEntry() {
    if (zipFile && entryOpen)
        unzCloseCurrentFile(static_cast<unzFile>(zipFile));
    entryOpen = false;
}

unsigned long long unzipper::getEntrySize() {
    if (!entryOpen)
        return 0;
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(static_cast<unzFile>(zipFile), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return 0;
    return info.uncompressed_size;
}

unzipper& unzipper::operator>>(std::ostream& stream) {
    unsigned long long size = getEntrySize();
    if (!entryOpen || size > Brask::Unzip::kMaxUnpackedSize)
        return *this;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[(size_t)size + 1]);
    if (!buffer)
        return *this;
    // Read no more than the entry claims, whatever the stream holds.
    unsigned long long done = 0;
    while (done < size) {
        unsigned chunk = (unsigned)std::min<unsigned long long>(size - done, 65536);
        int got = unzReadCurrentFile(static_cast<unzFile>(zipFile), buffer.get() + done, chunk);
        if (got <= 0)
            break;
        done += (unsigned long long)got;
    }
    stream.write(buffer.get(), (std::streamsize)done);
    stream.flush();
    return *this;
}

} // namespace ziputils
