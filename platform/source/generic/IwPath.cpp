#include "IwPath.h"

#include <ctype.h>
#include <string.h>

#include "s3eFile_internal.h"

namespace
{

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool isTrailingSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Removes `count` characters at `at` from a NUL-terminated text.
void eraseAt(char* text, size_t at, size_t count)
{
    memmove(text + at, text + at + count, strlen(text + at + count) + 1);
}

// ".." followed by '/' or the end of the text.
bool isDotDotSegmentAt(const char* p)
{
    return p[0] == '.' && p[1] == '.' && (p[2] == '/' || p[2] == '\0');
}

// Removes the first "segment/.." of `body` that may go; false when none may.
bool collapseOneParent(char* body, bool hasDriveLetter)
{
    size_t start = 0;
    for (;;)
    {
        const char* slash = strchr(body + start, '/');
        if (!slash)
            return false;
        size_t end = (size_t)(slash - body);
        size_t length = end - start;
        bool isDotDot = length == 2 && body[start] == '.' && body[start + 1] == '.';
        bool isLetterDrive = hasDriveLetter && length >= 2 && body[start + 1] == ':';
        if (!isDotDot && !isLetterDrive && isDotDotSegmentAt(slash + 1))
        {
            size_t removeEnd = end + 3;
            if (body[removeEnd] == '/')
                removeEnd++;
            eraseAt(body, start, removeEnd - start);
            return true;
        }
        start = end + 1;
    }
}

} // namespace

char* IwPathGetExtension(const char* filename, char* ext)
{
    IwAssert(CORE, filename);
    IwAssert(CORE, ext);
    if (!filename || !ext)
        return ext;
    const char* path = filename;
    char* extension = ext;

    size_t length = strlen(path);
    extension[0] = '\0';
    if (length < 2 || path[length - 1] == '.')
        return extension;
    for (size_t i = length - 1; i-- > 0;)
    {
        if (path[i] == '.')
        {
            memmove(extension, path + i + 1, length - i);
            return extension;
        }
    }
    return extension;
}

char* IwPathGetFilename(const char* filename, char* leaf, bool keepExtension)
{
    IwAssert(CORE, filename);
    IwAssert(CORE, leaf);
    if (!filename || !leaf)
        return leaf;
    const char* path = filename;

    const char* start = path;
    for (const char* p = path; *p; ++p)
        if (isSeparator(*p))
            start = p + 1;
    s3eFileStrlcpy(leaf, start, IW_PATH_MAX);
    if (!keepExtension)
    {
        char* dot = strchr(leaf, '.');
        if (dot)
            *dot = '\0';
    }
    return leaf;
}

char* IwPathGetDirname(const char* filename, char* dirname)
{
    IwAssertMsgUID(CORE, filename, 1756, ("IwPathGetDirname pass NULL input"));
    IwAssertMsgUID(CORE, dirname, 1757, ("IwPathGetDirname pass NULL input"));
    if (!filename || !dirname)
        return dirname;
    const char* path = filename;
    char* folder = dirname;

    long last = -1;
    for (long i = 0; path[i]; ++i)
        if (isSeparator(path[i]))
            last = i;
    if (last <= 0)
    {
        folder[0] = '\0';
        return folder;
    }
    long runStart = last;
    while (runStart > 0 && isSeparator(path[runStart - 1]))
        runStart--;
    size_t keep = runStart > 1 ? (size_t)runStart : 1;
    memmove(folder, path, keep);
    folder[keep] = '\0';
    return folder;
}

char* IwPathGetDrive(const char* path, char* drive)
{
    const char* marker = path ? strstr(path, "://") : nullptr;
    if (!marker)
    {
        drive[0] = '\0';
        return drive;
    }
    size_t length = (size_t)(marker - path) + 3;
    memmove(drive, path, length);
    drive[length] = '\0';
    return drive;
}

int IwPathHasDrive(const char* path)
{
    return path && strstr(path, "://") ? 1 : 0;
}

char* IwPathStripDrive(char* path)
{
    char* marker = path ? strstr(path, "://") : nullptr;
    if (marker)
        eraseAt(path, 0, (size_t)(marker - path) + 3);
    return path;
}

char* IwPathJoin(char* path, const char* addition, size_t size)
{
    if (size == 0)
        return path;
    size_t length = strlen(path);
    if (length + 1 >= size)
    {
        path[size - 1] = '\0';
        return path;
    }
    if (length > 0 && addition[0] != '\0')
    {
        bool pathEnds = isSeparator(path[length - 1]);
        bool additionStarts = isSeparator(addition[0]);
        if (pathEnds && additionStarts)
            addition++;
        else if (!pathEnds && !additionStarts)
            s3eFileStrlcat(path, "/", size);
    }
    s3eFileStrlcat(path, addition, size);
    if (strlen(path) >= size - 1)
        IwTrace(CORE, ("IwPathJoin overlow occured"));
    return path;
}

char* IwPathNorm(char* path, bool keepCase)
{
    if (!path || path[0] == '\0')
        return path;

    for (char* p = path; *p; ++p)
    {
        if (*p == '\\')
            *p = '/';
        else if (!keepCase)
            *p = (char)tolower((unsigned char)*p);
    }

    const char* marker = strstr(path, "://");
    bool hasDrive = marker != nullptr;
    char* body = hasDrive ? path + (marker - path) + 3 : path;
    char firstChar = body[0];

    // Leading separators.
    size_t leading = 0;
    while (body[leading] == '/')
        leading++;
    eraseAt(body, 0, leading);

    // "/." segments.
    for (size_t i = 0; body[i];)
    {
        if (body[i] == '/' && body[i + 1] == '.' && (body[i + 2] == '/' || body[i + 2] == '\0'))
            eraseAt(body, i, 2);
        else
            i++;
    }
    if (body[0] == '.' && body[1] == '/')
        eraseAt(body, 0, 2);
    if (strcmp(body, ".") == 0)
        body[0] = '\0';

    // Runs of separators.
    for (size_t i = 0; body[i];)
    {
        if (body[i] == '/' && body[i + 1] == '/')
            eraseAt(body, i, 1);
        else
            i++;
    }
    bool hasDriveLetter = body[0] != '\0' && body[1] == ':';

    while (strlen(body) >= 3 && collapseOneParent(body, hasDriveLetter))
    {
    }

    size_t length = strlen(body);
    while (length > 0 && (isTrailingSpace(body[length - 1]) || body[length - 1] == '/'))
        body[--length] = '\0';

    if (!hasDrive && length == 0)
    {
        body[0] = firstChar == '/' ? '/' : '.';
        body[1] = '\0';
    }
    if (strlen(path) >= IW_PATH_MAX && strlen(body) > IW_PATH_MAX - 1)
        body[IW_PATH_MAX - 1] = '\0';
    return path;
}
