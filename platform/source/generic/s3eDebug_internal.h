// The debug module's state block (trace, trace file, assertion and error-box
// settings), shared by the trace and the assertion code.
#ifndef S3E_DEBUG_INTERNAL_H
#define S3E_DEBUG_INTERNAL_H

#include <stdio.h>

#include "s3eDevice_internal.h"

// A cache of channel answers keyed by the address of the channel's name.
struct s3eChannelCacheEntry {
    const char* m_Channel;   // null: free
    int32 m_Level;
    int32 m_Value;
};

#define S3E_TRACE_CACHE_SIZE 128
#define S3E_ASSERT_CACHE_SIZE 256

struct s3eDebugGlobals {
    char m_Message[2048];
    int32 m_UID;
    uint8 m_InBox;
    int32 m_ErrorMode;      // 0 show the box, 1 go on, 2 end the process
    int16 m_AssertMode;     // 0 show the box, 1 continue, 2 stop
    uint8 m_TraceToFileDefault;
    uint8 m_TraceEnabled;
    uint8 m_TraceFileOpen;
    uint8 m_TraceToConsole;
    char m_TraceFilePath[1024];
    int32 m_TraceConfigState;   // 0 unknown, 1 to be read, 16 + n: "all" is n
    s3eChannelCacheEntry m_TraceCache[S3E_TRACE_CACHE_SIZE];
    int32 m_TraceCachePos;
    uint8 m_AssertEnabled;
    s3eChannelCacheEntry m_AssertCache[S3E_ASSERT_CACHE_SIZE];
    int32 m_AssertCachePos;
    char m_Report[2048];
    char m_Solution[1024];
    const char* m_AssertChannel;
    IwAssertCallback m_AssertCallback;
    IwAssertTextCallback m_AssertTextCallback;
    IwDebugErrorCallback m_ErrorCallback;
    IwDebugCallstackCallback m_CallstackCallback;
    s3eDebugErrorDisplayFunc m_ErrorDisplayFunc;
};

extern s3eDebugGlobals g_s3eDebugGlobals;

// Zeroes the block (start-up, before the configuration is read).
void s3eDebugResetGlobals();

// Opens `path` as the trace file with the size rule: a file above 750000
// bytes keeps only its last 375000. Falls back to /tmp. 0 on success.
s3eResult s3eDebugTraceOpenFile(const char* path);
void s3eDebugTraceClose();
const char* s3eDebugTraceFilePath();

// Masks the values of secret-looking names ("password=...", "token: ...")
// in `text`, in place. True when something was masked.
bool s3eDebugRedactSecrets(char* text);
// Whether a setting or field name names a secret or personal identifier.
bool s3eDebugIsSecretName(const char* name);

// Looks a channel up in a cache (-1 when absent) / adds an answer.
int32 s3eDebugCacheFind(const s3eChannelCacheEntry* cache, int32 size, const char* channel, int32 level);
void s3eDebugCacheAdd(s3eChannelCacheEntry* cache, int32 size, int32* pos, const char* channel,
                      int32 level, int32 value);
void s3eDebugCacheRemove(s3eChannelCacheEntry* cache, int32 size, const char* channel);

// The answer of a message box for the id of the button pressed (-1 when it
// was closed without one).
int32 s3eDebugBoxAnswer(int pressed);

#endif
