#include "BraskUtilsData.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <zlib.h>

namespace Brask::Utils {

static bool grow(char** buffer, unsigned int* capacity, unsigned int needed) {
    unsigned int next = *capacity ? *capacity : 4096;
    while (next < needed)
        next = next > 0x7FFFFFFFu ? needed : next * 2;
    char* grown = static_cast<char*>(std::realloc(*buffer, next));
    if (!grown)
        return false;
    *buffer = grown;
    *capacity = next;
    return true;
}

bool CompressString(const char* data, unsigned int size, char** out, unsigned int* outSize) {
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (deflateInit(&stream, 9) != Z_OK)
        return false;
    unsigned int capacity = 0;
    char* buffer = nullptr;
    if (!grow(&buffer, &capacity, (unsigned int)deflateBound(&stream, size))) {
        deflateEnd(&stream);
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = size;
    int status;
    do {
        if (stream.total_out == capacity && !grow(&buffer, &capacity, capacity + 1)) {
            std::free(buffer);
            deflateEnd(&stream);
            return false;
        }
        stream.next_out = reinterpret_cast<Bytef*>(buffer + stream.total_out);
        stream.avail_out = capacity - (unsigned int)stream.total_out;
        status = deflate(&stream, Z_FINISH);
    } while (status == Z_OK || status == Z_BUF_ERROR);
    bool ok = status == Z_STREAM_END;
    *outSize = (unsigned int)stream.total_out;
    deflateEnd(&stream);
    if (!ok) {
        std::free(buffer);
        return false;
    }
    std::free(*out);
    *out = buffer;
    return true;
}

bool UncompressString(const char* data, unsigned int size, char** out, unsigned int* outSize) {
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit(&stream) != Z_OK)
        return false;
    unsigned int capacity = 0;
    char* buffer = nullptr;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = size;
    int status = Z_OK;
    bool ok = true;
    while (status != Z_STREAM_END) {
        if (stream.total_out >= kMaxUncompressedSize) {
            ok = false;
            break;
        }
        if (stream.total_out == capacity && !grow(&buffer, &capacity, capacity + 1)) {
            ok = false;
            break;
        }
        stream.next_out = reinterpret_cast<Bytef*>(buffer + stream.total_out);
        stream.avail_out = capacity - (unsigned int)stream.total_out;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            ok = false; // input ended before the stream's end: truncated data
            break;
        }
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            ok = false;
            break;
        }
    }
    *outSize = (unsigned int)stream.total_out;
    inflateEnd(&stream);
    if (!ok) {
        std::free(buffer);
        return false;
    }
    std::free(*out);
    *out = buffer;
    return true;
}

} // namespace Brask::Utils

#include "s3eFile.h"

namespace Brask::Utils {

void CreateDirectories(const char* path) {
    if (!path || !*path)
        return;
    std::string text(path);
    size_t last = text.find_last_of("/\\");
    if (last == std::string::npos)
        return;
    // Skip a drive prefix: the folders are made below it.
    size_t start = 0;
    size_t drive = text.find("://");
    if (drive != std::string::npos && drive < last)
        start = drive + 3;
    std::string prefix = start ? text.substr(0, start) : std::string("ram://");
    for (size_t at = text.find_first_of("/\\", start); at != std::string::npos && at <= last;
         at = text.find_first_of("/\\", at + 1)) {
        if (at == start)
            continue;
        std::string folder = prefix + text.substr(start, at - start);
        if (!s3eFileCheckExists(folder.c_str()) && s3eFileGetFileInt(folder.c_str(), S3E_FILE_ISDIR) != 1)
            s3eFileMakeDirectory(folder.c_str());
    }
}

} // namespace Brask::Utils
