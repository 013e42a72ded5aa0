// Trace channels, trace lines, console output, the trace file and the debug
// module's settings.
#include <ctype.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <mutex>
#include <string>

#include "s3eDebug_internal.h"

// Decides which trace channels are on, builds time-stamped lines, masks secret values and writes
// the result to the console and a trace file. A formatted line passes through
// IwDebugTraceLineVPrintf to s3eDebugTraceLine, which asks which outputs want it, masks a copy and
// writes that. The s3eDebugOutputString path differs in that the console gets the text
// unconditionally. Settings and channel caches live in g_s3eDebugGlobals; the open stream and the
// lock are held beside it. s3eDebugInit acts on the trace flag already in the globals,
// s3eDebugReadConfig can change the settings later, and s3eDebugTerminate writes its last line
// before closing the file and freeing the globals.
s3eDebugGlobals g_s3eDebugGlobals;

namespace {

// Null means that no file is open, and WriteFile then drops its text. The stream is not part of
// g_s3eDebugGlobals, so freeing the globals does not close it.
FILE* s_TraceFile = nullptr;
// Trace lines may come from any thread (a callback queued from another
// thread traces): the caches and the output are used under one lock, and
// the line being built belongs to its thread.
std::recursive_mutex s_TraceLock;
// Set while this thread builds and writes a line. A trace raised by something called in between is
// dropped instead of recursing.
thread_local bool t_FormattingLine = false;
// Names the channel for the next formatted line of this thread only. The pointer is kept, not the
// text, so the name must stay valid until that line is traced.
thread_local const char* t_TraceChannel = nullptr;
bool s_WritingFile = false;      // a line being written to the trace file

// Both sizes are in bytes. They are applied when the file is opened, not while lines are being
// written, so a long run can exceed the limit.
const size_t kTraceFileLimit = 750000;
const size_t kTraceFileKeep = 375000;

bool Quiet()
{
    return getenv("S3E_QUIET") != nullptr;
}

// Console output always ends with a line feed.
void WriteConsole(const char* text)
{
    // A text that already ends in a line feed passes through at any length. Others are cut to 510
    // characters, which leaves room in the 512 bytes for the line feed and the terminator. An
    // empty text becomes a single line feed.
    size_t len = strlen(text);
    if (len > 0 && text[len - 1] == '\n') {
        s3eDebugOutputString_platform(text);
        return;
    }
    char buffer[512];
    if (len > 510)
        len = 510;
    memcpy(buffer, text, len);
    buffer[len] = '\n';
    buffer[len + 1] = 0;
    s3eDebugOutputString_platform(buffer);
}

// Callers hold s_TraceLock, but that lock is recursive and does not stop the same thread from
// coming back in; s_WritingFile does, by dropping the nested text.
void WriteFile(const char* text)
{
    if (!s_TraceFile || s_WritingFile)
        return;
    s_WritingFile = true;
    const size_t len = strlen(text);
    if (fwrite(text, 1, len, s_TraceFile) < len)
        clearerr(s_TraceFile);   // a full disk must not stop the program
    if (len == 0 || text[len - 1] != '\n')
        fputc('\n', s_TraceFile);
    // Flushing after each line hands it to the system at once, so the last lines before a crash of
    // the program are still in the file.
    fflush(s_TraceFile);
    s_WritingFile = false;
}

// No secret or device identifier in a log or trace: the console may be
// recorded and the trace file outlives the run and is read by others, so
// every line written to either is copied whole with the values of
// secret-looking names masked.
std::string Redacted(const char* text)
{
    std::string copy(text);
    // Masking replaces characters one for one and never lengthens the text, so it can work
    // directly in the string's own buffer.
    s3eDebugRedactSecrets(copy.data());
    return copy;
}

// ASCII only: trace text is not decoded.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c + ('a' - 'A')) : c;
}

// Only `text` is lowered, so `word` must be given in lower case. If `text` ends first, its
// terminator differs from the next letter of `word` and the loop stops without reading past it.
bool StartsWithNoCase(const char* text, const char* word)
{
    for (; *word; ++word, ++text) {
        if (Lower(*text) != *word)
            return false;
    }
    return true;
}

// Names of secrets and personal identifiers, grouped by their first letter:
// one look-up per character of a text finds the few words worth comparing
// there. Null for a letter that begins none.
const char* const* SecretWordsStartingWith(char lower)
{
    // Each list ends with a null pointer. A new word must be in lower case and stand in the list
    // of its first letter, because SecretWordAt compares from the second letter on. A new first
    // letter also needs its case in the switch.
    static const char* const kA[] = {"apikey", "api_key", "authorization", nullptr};
    static const char* const kC[] = {"credential", "cookie", nullptr};
    static const char* const kP[] = {"password", "passwd", "phone", nullptr};
    static const char* const kS[] = {"secret", "sessionkey", "session_key", nullptr};
    static const char* const kT[] = {"token", nullptr};
    static const char* const kU[] = {"udid", "uniqueid", "unique_id", nullptr};
    switch (lower) {
    case 'a': return kA;
    case 'c': return kC;
    case 'p': return kP;
    case 's': return kS;
    case 't': return kT;
    case 'u': return kU;
    default: return nullptr;
    }
}

// The secret word that begins at `p`, or null.
const char* SecretWordAt(const char* p)
{
    const char* const* words = SecretWordsStartingWith(Lower(*p));
    if (!words)
        return nullptr;
    for (; *words; ++words) {
        if (StartsWithNoCase(p + 1, *words + 1))
            return *words;
    }
    return nullptr;
}

bool IsNameChar(char c)
{
    // The cast is needed because isalnum is undefined for negative values, which bytes above 127
    // become where char is signed.
    return isalnum((unsigned char)c) || c == '_' || c == '-';
}

// While the debug module runs its trace-to-console flag decides; before it
// starts and after it ends, lines go to the console unless S3E_QUIET is set.
bool ConsoleTakesTraceLines()
{
    if (s3eDeviceIsInitialised(S3E_DEVICE_INIT_DEBUG))
        return g_s3eDebugGlobals.m_TraceToConsole != 0;
    return !Quiet();
}

bool FileTakesTraceLines()
{
    return g_s3eDebugGlobals.m_TraceEnabled && s_TraceFile && !s_WritingFile;
}

// Whether a trace line written now would reach an output. Asked before a
// line is formatted or searched for secrets, so that lines nobody reads
// cost next to nothing.
bool TraceHasOutput()
{
    // The answer may be out of date once the lock is released, so it only saves work.
    // s3eDebugTraceLine asks again under the lock it holds while writing.
    std::lock_guard<std::recursive_mutex> lock(s_TraceLock);
    return FileTakesTraceLines() || ConsoleTakesTraceLines();
}

// The trace file: iwtrace.txt in the user's Documents folder.
void TraceOpen()
{
    char path[1024];
    const char* home = getenv("HOME");
    if (home)
        snprintf(path, sizeof path, "%s/Documents/iwtrace.txt", home);
    else
        snprintf(path, sizeof path, "iwtrace.txt");
    s3eDebugTraceOpenFile(path);
}

// The first two lines are output (console and trace) at the start, traced
// otherwise.
void TraceVersionInfo(bool atStart)
{
    if (atStart) {
        s3eDebugOutputString("");
        s3eDebugOutputString("VURN platform layer, " __DATE__);
    } else {
        s3eDebugTraceLine("");
        s3eDebugTraceLine("VURN platform layer, " __DATE__);
    }
    const int32 osVersion = s3eDeviceGetInt(S3E_DEVICE_OS_VERSION);
    // The major version is in the upper 16 bits and the minor in the lower: 0x00040002 prints as
    // 4.2. An unknown version, -1, is turned into 0 so that it prints as 0.0 and not as
    // 65535.65535.
    const int32 v = osVersion == -1 ? 0 : osVersion;
    s3eDebugTraceLinef("System Info:");
    s3eDebugTraceLinef(" OS           : %s (%ld)", s3eDeviceGetString(S3E_DEVICE_OS), (long)s3eDeviceGetInt(S3E_DEVICE_OS));
    s3eDebugTraceLinef(" OS Version   : %s (%d.%d)", s3eDeviceGetString(S3E_DEVICE_OS_VERSION), (v >> 16) & 0xffff, v & 0xffff);
    s3eDebugTraceLinef(" Device ID    : %s (%#lx)", s3eDeviceGetString(S3E_DEVICE_ID), (unsigned long)(uint32)s3eDeviceGetInt(S3E_DEVICE_ID));
    s3eDebugTraceLinef(" Device Class : %s (%ld)", s3eDeviceGetString(S3E_DEVICE_CLASS), (long)s3eDeviceGetInt(S3E_DEVICE_CLASS));
    // No device identifier in a log or trace: the phone number, the unique
    // id and the device name identify the player, and the trace is read by
    // others.
    s3eDebugTraceLinef(" Phone Number : <redacted>");
    s3eDebugTraceLinef(" Unique ID    : <redacted>");
    s3eDebugTraceLinef(" Device Name  : <redacted>");
    const int32 freeMem = s3eDeviceGetInt(S3E_DEVICE_MEM_FREE);
    if (freeMem != -1)
        s3eDebugTraceLinef(" Memory       : %dKiB", freeMem);
}

// Acts on the change between the wanted state and m_TraceFileOpen. Asking for a file that is
// already on only traces the version information again, and switching off one that is already off
// does nothing.
void ApplyTraceToFile(bool want)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    if (want && !g.m_TraceFileOpen) {
        g.m_TraceFileOpen = 1;
        TraceOpen();
        s3eDebugTraceLine("-- START TRACE TO FILE --");
        // Comes after TraceOpen because the path is filled in there and may be the fallback path.
        s3eDebugOutputPrintf("tracing to: '%s'", g.m_TraceFilePath);
        TraceVersionInfo(false);
    } else if (!want && g.m_TraceFileOpen) {
        // Must precede the close, or the line could not reach the file it is about.
        s3eDebugTraceLine("-- TRACING TO FILE STOPPED --");
        s3eDebugTraceClose();
        g.m_TraceFileOpen = 0;
    } else if (want) {
        TraceVersionInfo(false);
    }
}

}

// ---- Channel caches ----

int32 s3eDebugCacheFind(const s3eChannelCacheEntry* cache, int32 size, const char* channel, int32 level)
{
    // Channels are compared by pointer, not by text, so the same name held at another address has
    // entries of its own. Cached values are 0 or 1, which leaves -1 free to mean "not found".
    for (int32 i = 0; i < size; ++i) {
        if (cache[i].m_Channel == channel && cache[i].m_Level == level)
            return cache[i].m_Value;
    }
    return -1;
}

void s3eDebugCacheAdd(s3eChannelCacheEntry* cache, int32 size, int32* pos, const char* channel,
                      int32 level, int32 value)
{
    // A full ring reuses its oldest entry.
    s3eChannelCacheEntry& e = cache[*pos];
    // No check is made for an entry with the same channel and level. Callers add only after a
    // failed look-up or a removal; otherwise the look-up would return whichever of the two has the
    // lower index.
    e.m_Channel = channel;
    e.m_Level = level;
    e.m_Value = value;
    *pos = (*pos + 1) % size;
}

void s3eDebugCacheRemove(s3eChannelCacheEntry* cache, int32 size, const char* channel)
{
    // Clears the entries of every level but does not move the others or the write position. The
    // gaps are filled when the ring comes round to them.
    for (int32 i = 0; i < size; ++i) {
        if (cache[i].m_Channel == channel)
            cache[i].m_Channel = nullptr;
    }
}

void s3eDebugResetGlobals()
{
    s3eInitGlobals(S3E_GLOBALS_DEBUG, &g_s3eDebugGlobals, sizeof g_s3eDebugGlobals);
}

// ---- Channels ----

s3eBool IwDebugTraceIsChannelOn(const char* channel, int32 level)
{
    // In state 0 the answer depends on the level alone and is not cached, so it cannot outlast the
    // arrival of the configuration. After that the cache is asked first and the configuration only
    // on a miss.
    std::lock_guard<std::recursive_mutex> lock(s_TraceLock);
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    // Until the configuration is known every channel is on.
    if (g.m_TraceConfigState == 0)
        return level == 1;
    const int32 cached = s3eDebugCacheFind(g.m_TraceCache, S3E_TRACE_CACHE_SIZE, channel, level);
    if (cached >= 0)
        return cached != 0;

    // States from 16 up carry the "all" setting itself: all = 2 is stored as 18 and read back as
    // 18 - 16. Lower non-zero states mean that it still has to be read. A missing value or one
    // outside 0 to 2 counts as 1.
    int32 all = 1;
    if (g.m_TraceConfigState >= 16) {
        all = g.m_TraceConfigState - 16;
    } else {
        s3eInternalCallBegin();
        if (s3eConfigGetInt("trace", "all", &all) != S3E_RESULT_SUCCESS || all < 0 || all > 2)
            all = 1;
        s3eInternalCallEnd();
        g.m_TraceConfigState = 16 + all;
    }

    int32 value = -1;
    s3eInternalCallBegin();
    const bool found = channel && s3eConfigGetInt("trace", channel, &value) == S3E_RESULT_SUCCESS;
    s3eInternalCallEnd();
    // The channel's own setting wins: 1 turns it on at every level, 0 and 2 turn it off. With no
    // setting, or another value, "all" decides: 0 gives nothing, 1 gives level 1 only, 2 gives
    // every level. For example, level 2 with all = 1 is off, but a channel set to 1 is on there
    // too.
    bool on;
    if (found && value == 1)
        on = true;
    else if (found && (value == 0 || value == 2))
        on = false;
    else
        on = (level == 1 && all == 1) || all == 2;
    s3eDebugCacheAdd(g.m_TraceCache, S3E_TRACE_CACHE_SIZE, &g.m_TraceCachePos, channel, level, on ? 1 : 0);
    return on;
}

void IwDebugTraceSetTraceChannel(const char* channel)
{
    t_TraceChannel = channel;
}

// Works by planting answers in the cache for levels 0 to 2, so that IwDebugTraceIsChannelOn finds
// them before it asks the configuration. The old entries go first, since an earlier answer could
// otherwise be found instead. IwDebugClearConfigCache wipes overrides along with everything else.
void IwDebugTraceChannelOverride(const char* channel, s3eBool on)
{
    std::lock_guard<std::recursive_mutex> lock(s_TraceLock);
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    s3eDebugCacheRemove(g.m_TraceCache, S3E_TRACE_CACHE_SIZE, channel);
    for (int32 level = 0; level <= 2; ++level)
        s3eDebugCacheAdd(g.m_TraceCache, S3E_TRACE_CACHE_SIZE, &g.m_TraceCachePos, channel, level, on ? 1 : 0);
}

// With the entries gone, the next query for the channel misses the cache and takes its answer from
// the configuration again.
void IwDebugTraceChannelOverrideReset(const char* channel)
{
    std::lock_guard<std::recursive_mutex> lock(s_TraceLock);
    s3eDebugCacheRemove(g_s3eDebugGlobals.m_TraceCache, S3E_TRACE_CACHE_SIZE, channel);
}

void s3eDebugTraceChannelOverride(const char* channel, s3eBool on)
{
    IwDebugTraceChannelOverride(channel, on);
}

void s3eDebugTraceChannelOverrideReset(const char* channel)
{
    IwDebugTraceChannelOverrideReset(channel);
}

// Kept in the interface; switching is done through the configuration.
void IwDebugTraceChannelSwitch(const char*, s3eBool) {}
void s3eDebugTraceChannelSwitch(const char* channel, s3eBool on)
{
    IwDebugTraceChannelSwitch(channel, on);
}

// State 1 means that the configuration can be asked but "all" has not been read yet, so the next
// channel query reads both afresh. The lock is released before the closing trace, which takes it
// again when it needs it.
void IwDebugClearConfigCache()
{
    std::unique_lock<std::recursive_mutex> lock(s_TraceLock);
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    memset(g.m_TraceCache, 0, sizeof g.m_TraceCache);
    memset(g.m_AssertCache, 0, sizeof g.m_AssertCache);
    g.m_TraceCachePos = 0;
    g.m_AssertCachePos = 0;
    g.m_TraceConfigState = 1;
    lock.unlock();
    IwDebugTraceLinePrintf("Dynamic Tracing (re)starting");
}

// Note the inversion. The flag gates the trace file only; whether the console takes trace lines is
// decided by ConsoleTakesTraceLines.
void IwDebugTraceDisable(s3eBool disable)
{
    s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, !disable);
}

// ---- Lines ----

void IwDebugTraceLineVPrintf(const char* format, va_list args)
{
    if (t_FormattingLine)
        return;
    if (!TraceHasOutput()) {
        t_TraceChannel = nullptr;   // the named channel belonged to this line
        return;
    }
    t_FormattingLine = true;
    char line[256];
    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    // The date and time take 17 characters and the milliseconds with their space 5 more, so the
    // text starts at offset 22. A channel "NET" adds "NET: " and moves it to 27, leaving 228
    // characters for the message; the rest is cut.
    size_t len = strftime(line, sizeof line, "%d/%m/%y %H:%M:%S", &local);
    const int64 ms = s3eTimerGetUTC() % 1000;
    len += snprintf(line + len, sizeof line - len, ".%03d ", (int)ms);
    if (t_TraceChannel) {
        len += snprintf(line + len, sizeof line - len, "%s: ", t_TraceChannel);
        t_TraceChannel = nullptr;
    }
    // snprintf returns the length it wanted, not what it wrote, so a very long channel name can
    // push len past the buffer. Without this test the remaining size would wrap round to a huge
    // number.
    if (len < sizeof line)
        vsnprintf(line + len, sizeof line - len, format, args);
    // The flag stays set during the write as well, so that output code which traces cannot start
    // another line on this thread.
    s3eDebugTraceLine(line);
    t_FormattingLine = false;
}

void IwDebugTraceLinePrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    IwDebugTraceLineVPrintf(format, args);
    va_end(args);
}

// Writes the text as given, without time or channel. The lock is held from the choice of outputs
// to the last write, which keeps lines from different threads apart.
void s3eDebugTraceLine(const char* text)
{
    if (!text)
        return;
    std::lock_guard<std::recursive_mutex> lock(s_TraceLock);
    const bool toFile = FileTakesTraceLines();
    const bool toConsole = ConsoleTakesTraceLines();
    if (!toFile && !toConsole)
        return;
    // Copying and masking wait until an output is known to want the line. `text` then points into
    // `safe`, which has to live until both writes are done.
    const std::string safe = Redacted(text);
    text = safe.c_str();
    if (toFile)
        WriteFile(text);
    if (toConsole)
        WriteConsole(text);
}

void s3eDebugTraceLinef(const char* format, ...)
{
    if (!TraceHasOutput())
        return;
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    s3eDebugTraceLine(text);
}

// Goes to the console even when S3E_QUIET is set or trace-to-console is off; only the file copy
// depends on the trace flag. Masking touches nothing shared and so runs before the lock is taken.
void s3eDebugOutputString(const char* text)
{
    if (!text)
        return;
    const std::string safe = Redacted(text);
    text = safe.c_str();
    std::lock_guard<std::recursive_mutex> lock(s_TraceLock);
    WriteConsole(text);
    if (g_s3eDebugGlobals.m_TraceEnabled)
        WriteFile(text);
}

void s3eDebugOutputPrintf(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    s3eDebugOutputString(text);
}

// Ends in s3eDebugOutputString, not s3eDebugTraceLine, so the console flag does not hold this text
// back and no time stamp is added.
void s3eDebugTraceLinePrintf(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    s3eDebugOutputString(text);
}

// ---- Secrets ----

bool s3eDebugIsSecretName(const char* name)
{
    if (!name)
        return false;
    // A secret word counts anywhere in the name and in any case: "UserPassword" matches at its
    // fifth character.
    for (const char* p = name; *p; ++p) {
        if (SecretWordAt(p))
            return true;
    }
    return false;
}

// One pass over the text: at each character a table look-up by its letter
// says whether a secret word can begin there.
bool s3eDebugRedactSecrets(char* text)
{
    bool masked = false;
    for (char* p = text; *p; ++p) {
        // Masks in place, so "token=abc" becomes "token=***". The rest of a longer name is skipped
        // first, then closing quotes, brackets and spaces, so that "session_key_2" = "x" is
        // recognised too.
        const char* word = SecretWordAt(p);
        if (!word)
            continue;
        char* q = p + strlen(word);
        while (IsNameChar(*q))
            ++q;
        while (*q == ' ' || *q == '"' || *q == '\'' || *q == ']')
            ++q;
        // Without '=' or ':' the word is ordinary text. Stepping back by one makes the loop's
        // increment land on q, where another secret word may begin: in "secret token=abc" the
        // search goes on at "token".
        if (*q != '=' && *q != ':') {
            p = q - 1;
            continue;
        }
        ++q;
        while (*q == ' ' || *q == '"' || *q == '\'')
            ++q;
        // "Bearer <token>", "Basic <credentials>": the word after the
        // scheme is the secret.
        const bool scheme = StartsWithNoCase(q, "bearer ") || StartsWithNoCase(q, "basic ");
        char* value = q;
        // With a scheme both words are masked and the space between them is kept: "Authorization:
        // Bearer xyz" becomes "Authorization: ****** ***". A value ends at white space, a quote,
        // '&', ',' or ';'.
        for (int word = 0; word < (scheme ? 2 : 1); ++word) {
            if (word == 1 && *q == ' ')
                ++q;
            while (*q && !isspace((unsigned char)*q) && !strchr("&,;\"'", *q))
                *q++ = '*';
        }
        masked = masked || q != value;
        // Steps over the delimiter on the next round, but at the end of the text goes back by one
        // so that the increment lands on the terminator and not beyond it.
        p = q - (*q ? 0 : 1);
    }
    return masked;
}

// ---- Trace file ----

s3eResult s3eDebugTraceOpenFile(const char* path)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    s3eDebugTraceClose();
    FILE* f = nullptr;
    if (FILE* existing = fopen(path, "rb")) {
        // Keep the file from growing without end: above the limit only the
        // most recent half stays.
        if (fseek(existing, 0, SEEK_END) == 0) {
            // A file of 900000 bytes is read from offset 525000 to its end, and those 375000 bytes
            // become the new file. The cut is by bytes, so the first kept line may be incomplete.
            // If ftell fails, its -1 is below the limit and the file is simply appended to.
            const long size = ftell(existing);
            if (size > (long)kTraceFileLimit) {
                char* tail = (char*)malloc(kTraceFileKeep);
                size_t got = 0;
                if (tail && fseek(existing, size - (long)kTraceFileKeep, SEEK_SET) == 0)
                    got = fread(tail, 1, kTraceFileKeep, existing);
                fclose(existing);
                // Keeps the later check from closing the same stream twice.
                existing = nullptr;
                f = fopen(path, "wb");
                if (f && got)
                    fwrite(tail, 1, got, f);
                free(tail);
            }
        }
        if (existing)
            fclose(existing);
    }
    // Reached when the file is missing, small enough, or could not be rewritten. Append mode
    // creates it if needed and keeps earlier runs.
    if (!f)
        f = fopen(path, "ab");
    if (f) {
        snprintf(g.m_TraceFilePath, sizeof g.m_TraceFilePath, "%s", path);
    } else {
        // The path recorded is the one that was really opened, because s3eDebugTraceClearFile uses
        // it to reopen the file.
        const char* fallback = "/tmp/iwtrace.txt";
        f = fopen(fallback, "ab");
        if (!f) {
            char text[1100];
            snprintf(text, sizeof text, "error opening trace file: %s\n", path);
            s3eDebugOutputString_platform(text);
            return S3E_RESULT_ERROR;
        }
        snprintf(g.m_TraceFilePath, sizeof g.m_TraceFilePath, "%s", fallback);
    }
    s_TraceFile = f;
    return S3E_RESULT_SUCCESS;
}

// Clearing the pointer makes a second call do nothing and makes later lines skip the file.
void s3eDebugTraceClose()
{
    if (s_TraceFile) {
        fclose(s_TraceFile);
        s_TraceFile = nullptr;
    }
}

const char* s3eDebugTraceFilePath()
{
    return g_s3eDebugGlobals.m_TraceFilePath;
}

void s3eDebugTraceFlush()
{
    if (s_TraceFile)
        fflush(s_TraceFile);
}

void s3eDebugTraceClearFile()
{
    if (!s_TraceFile)
        return;
    // The stream is closed first, and "wb" then empties the file. If it cannot be reopened the
    // pointer is null, and the line below can reach only the console.
    fclose(s_TraceFile);
    s_TraceFile = fopen(g_s3eDebugGlobals.m_TraceFilePath, "wb");
    s3eDebugTraceLine("-- TRACE FILE TRUNCATED --");
}

// ---- Properties and settings ----

int32 s3eDebugGetInt(int32 property)
{
    const s3eDebugGlobals& g = g_s3eDebugGlobals;
    switch (property) {
    case S3E_DEBUG_TRACE_ENABLED: return g.m_TraceEnabled;
    case S3E_DEBUG_TRACE_TO_FILE: return g.m_TraceFileOpen;
    case S3E_DEBUG_ASSERT_ENABLED: return g.m_AssertEnabled;
    case S3E_DEBUG_AVAILABLE: return 1;
    default:
        s3eErrorSet_internal(S3E_MODULE_DEBUG, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
        return -1;
    }
}

// Any non-zero value is stored as 1. S3E_DEBUG_AVAILABLE can be read but not set, so it ends in
// the parameter error here.
s3eResult s3eDebugSetInt(int32 property, int32 value)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    switch (property) {
    case S3E_DEBUG_TRACE_ENABLED: g.m_TraceEnabled = value != 0; return S3E_RESULT_SUCCESS;
    case S3E_DEBUG_TRACE_TO_FILE: ApplyTraceToFile(value != 0); return S3E_RESULT_SUCCESS;
    case S3E_DEBUG_ASSERT_ENABLED: g.m_AssertEnabled = value != 0; return S3E_RESULT_SUCCESS;
    default:
        s3eErrorSet_internal(S3E_MODULE_DEBUG, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
}

int32 s3eDebugGetError()
{
    return s3eErrorGet(S3E_MODULE_DEBUG);
}

const char* s3eDebugGetErrorString()
{
    return s3eErrorGetString(S3E_MODULE_DEBUG);
}

s3eBool s3eDebugIsDebuggerPresent()
{
    int32 db = 0;
    s3eInternalCallBegin();
    if (s3eConfigGetInt("commandline", "db", &db) != S3E_RESULT_SUCCESS)
        db = 0;
    s3eInternalCallEnd();
    // Only the low byte counts: a setting of 256 gives 0. A missing setting gives 0 as well.
    return (s3eBool)(db & 0xff);
}

s3eResult s3eDebugRegister(int32 notification, s3eCallback callback, void* userData)
{
    return s3eCallbacksRegister(S3E_MODULE_DEBUG, S3E_DEBUG_CALLBACK_MAX, notification, callback, userData, S3E_FALSE);
}

s3eResult s3eDebugUnRegister(int32 notification, s3eCallback callback)
{
    return s3eCallbacksUnRegister(S3E_MODULE_DEBUG, S3E_DEBUG_CALLBACK_MAX, notification, callback, nullptr);
}

// The modes start from 0 on each call, so a second read does not inherit earlier choices. With
// onlyAssertSettings the console, file and trace flags stay as they are, while the error mode and
// the automatic stop are still read.
void s3eDebugReadConfig(bool onlyAssertSettings)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    g.m_ErrorMode = 0;
    g.m_AssertMode = 0;
    g.m_TraceToFileDefault = 0;
    s3eInternalCallBegin();
    if (!onlyAssertSettings) {
        g.m_TraceToConsole = s3eConfigGetBool("SysTraceToConsole", g.m_TraceToConsole);
        // The file is switched while m_TraceEnabled still has its earlier value, so the stop line
        // can still reach a file when SysTrace is about to turn tracing off.
        ApplyTraceToFile(s3eConfigGetBool("SysTraceToFile", 0));
        g.m_TraceEnabled = s3eConfigGetBool("SysTrace", 0);
    }
    if (s3eConfigGetBool("SysAssertDontStop", 0) || s3eConfigGetBool("AssertDontStop", 0))
        g.m_AssertMode = 1;
    g.m_AssertEnabled = s3eConfigGetBool("SysAssert", 1);
    const int32 errorDontStop = s3eConfigGet("SysErrorDontStop", -1);
    // -1 is the default passed for a missing setting, so not stopping on errors is the normal
    // case. A value such as 0 leaves the mode at 0.
    if (errorDontStop == 1 || errorDontStop == -1)
        g.m_ErrorMode = 1;
    const int32 quitAfter = s3eConfigGet("SysQuitAfterTime", -1);
    const int32 autoStop = s3eConfigGet("AutoStop", -1);
    s3eInternalCallEnd();
    // The larger value wins, and -1 stands for "not set": 30 and -1 give 30, while two -1 leave
    // automatic stop alone. A result of 0 also replaces both modes chosen above with 2; 0 and 10
    // give 10 and leave them.
    const int32 stopTime = quitAfter > autoStop ? quitAfter : autoStop;
    if (stopTime >= 0) {
        IwTrace(DEVICE_VERBOSE, ("Marking for autostop %d", stopTime));
        s3eDeviceSetAutoStop(stopTime);
        if (stopTime == 0) {
            g.m_ErrorMode = 2;
            g.m_AssertMode = 2;
        }
    }
}

// Assertions are switched on even if tracing is off, but in that case no file is opened and no
// version information is written.
s3eResult s3eDebugInit()
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    g.m_AssertEnabled = 1;
    if (!g.m_TraceEnabled)
        return S3E_RESULT_SUCCESS;
    // Has to be set before the first line, as the console test may already read it. That first
    // line comes before the file is opened below, so a newly opened file does not contain it.
    g.m_TraceToConsole = !Quiet();
    s3eDebugTraceLine("-- START TRACE --");
    if (!g.m_TraceFileOpen) {
        g.m_TraceFileOpen = 1;
        TraceOpen();
        s3eDebugTraceLine("-- START TRACE TO FILE --");
        s3eDebugOutputPrintf("tracing to: '%s'", g.m_TraceFilePath);
    }
    TraceVersionInfo(true);
    return S3E_RESULT_SUCCESS;
}

// The order matters: the last line needs both the open file and the flags in the globals, so the
// globals are freed last.
void s3eDebugTerminate()
{
    s3eDebugTraceLine("-- END TRACE --");
    s3eDebugTraceClose();
    s3eFreeGlobals(S3E_GLOBALS_DEBUG, &g_s3eDebugGlobals, sizeof g_s3eDebugGlobals);
}
