// The installation identifier on the Linux desktop. A phone keeps it where
// it survives reinstalling; a desktop keeps it in the program's writable
// documents folder, which is the installation here.
#include "s3eHWUDID.h"

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <random>
#include <string>

#include "s3eDebug.h"
#include "s3eFile.h"
#include "s3eHWUDID_internal.h"
#include "s3eMD5.h"

namespace {

const char* const kIdentifierFile = "device_id";
const int32 kRamDrive = 1;

std::string s_Identifier;

// 32 lower-case hexadecimal digits, then 1 to 10 decimal digits.
bool IsIdentifier(const std::string& text)
{
    if (text.size() < 33 || text.size() > 42)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        if (i < 32 ? !(digit || (c >= 'a' && c <= 'f')) : !digit)
            return false;
    }
    return true;
}

// The MD5 digest of a fresh random (version 4) UUID's text, then a random
// unsigned number below 2^32 - 1.
std::string MakeIdentifier()
{
    std::random_device device;
    unsigned char bytes[16];
    for (unsigned char& b : bytes)
        b = (unsigned char)device();
    bytes[6] = (unsigned char)((bytes[6] & 0x0f) | 0x40);
    bytes[8] = (unsigned char)((bytes[8] & 0x3f) | 0x80);
    char uuid[37];
    int at = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            uuid[at++] = '-';
        at += snprintf(uuid + at, sizeof uuid - at, "%02X", bytes[i]);
    }
    unsigned char digest[16];
    md5_csum((const unsigned char*)uuid, at, digest);
    char text[48];
    at = 0;
    for (unsigned char b : digest)
        at += snprintf(text + at, sizeof text - at, "%02x", b);
    const uint32 number = (uint32)(((uint64)device() << 16 ^ device()) % 4294967295u);
    snprintf(text + at, sizeof text - at, "%u", number);
    return text;
}

std::string HostPath()
{
    const char* folder = s3eFileGetDrivePrefix(kRamDrive);
    return folder && *folder ? std::string(folder) + "/" + kIdentifierFile : std::string();
}

std::string ReadStored(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    char text[64];
    const ssize_t n = read(fd, text, sizeof text);
    close(fd);
    return n > 0 ? std::string(text, (size_t)n) : std::string();
}

// A temporary file of mode 0600, then a rename: a reader never sees half
// an identifier, and nobody else can read it.
bool Store(const std::string& path, const std::string& identifier)
{
    const std::string temporary = path + ".tmp";
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = write(fd, identifier.data(), identifier.size()) == (ssize_t)identifier.size() &&
                         fsync(fd) == 0;
    close(fd);
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}

const char* s3eHWUDID_internal()
{
    if (s_Identifier.empty()) {
        const std::string path = HostPath();
        std::string stored = path.empty() ? std::string() : ReadStored(path);
        if (IsIdentifier(stored)) {
            s_Identifier = stored;
        } else {
            s_Identifier = MakeIdentifier();
            if (path.empty() || !Store(path, s_Identifier))
                IwTraceChannel("DEVICE", "The installation identifier cannot be kept; it lasts for this run");
        }
    }
    return s_Identifier.c_str();
}

void s3eHWUDIDForget_internal()
{
    s_Identifier.clear();
}

s3eBool hwudidAvailable()
{
    return S3E_TRUE;
}

void GetHWUDID(char* buffer, int32& size)
{
    if (!buffer)
        return;
    const char* identifier = s3eHWUDID_internal();
    const size_t length = strlen(identifier);
    if (size > 0 && length < (size_t)size)
        memcpy(buffer, identifier, length + 1);
}
