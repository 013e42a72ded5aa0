// The process's arguments, kept for the configuration reader, and the
// process's environment and working folder.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "s3eDevice_internal.h"

namespace {
// Start-up fills this list once, and a later query joins it back into a single quoted line, so
// s3eInitCommandLine has to run first or that line comes out empty. The other functions ask the C
// library directly and keep no state.
std::vector<std::string> s_Arguments;
}

void s3eInitCommandLine(int argc, char** argv)
{
    s_Arguments.clear();
    for (int i = 0; argv && i < argc; ++i)
        s_Arguments.push_back(argv[i] ? argv[i] : "");
}

int32 s3eDesktopGetCommandLine(char* buffer, int32 size)
{
    if (!buffer || size <= 0)
        return 0;
    std::string text;
    // Index 0, the program's own name, is left out.
    for (size_t i = 1; i < s_Arguments.size(); ++i) {
        const std::string& arg = s_Arguments[i];
        // An argument that already holds a quote goes in unchanged: x and k="a b" give "x" k="a b"
        // and a closing space.
        if (arg.find('"') != std::string::npos)
            text += arg;
        else
            text += "\"" + arg + "\"";
        text += " ";
    }
    const size_t len = text.size() < (size_t)size - 1 ? text.size() : (size_t)size - 1;
    memcpy(buffer, text.data(), len);
    buffer[len] = 0;
    return (int32)len;
}

int32 s3eDesktopGetEnvironmentVariable(const char* name, char* buffer, int32 size)
{
    const char* value = name ? getenv(name) : nullptr;
    if (buffer && size > 0)
        snprintf(buffer, (size_t)size, "%s", value ? value : "");
    return value ? 0 : 1;
}

int32 s3eDesktopGetFileAttributes(const char* path)
{
    struct stat info;
    if (!path || stat(path, &info) != 0)
        return 1;
    return S_ISDIR(info.st_mode) ? 16 : 0;
}

char* s3eDesktopGetWorkingDirectory(char* buffer, int32 size)
{
    if (!buffer || size <= 0)
        return nullptr;
    if (!getcwd(buffer, (size_t)size)) {
        // After a failed getcwd the buffer's contents are undefined, so it is emptied.
        buffer[0] = 0;
        return nullptr;
    }
    return buffer;
}
