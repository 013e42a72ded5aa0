// Trace lines on named channels, debug output, the trace file, assertion
// reports and error boxes.
//
// Channels are switched by group "trace" of the configuration ("all" and
// one key per channel) and assertion channels by group "Assert". The caches
// key a channel by the address of its name text, so a call site passes the
// same constant text every time (the macros below do).
#ifndef S3E_DEBUG_H
#define S3E_DEBUG_H

#include <stdarg.h>

#include "s3eTypes.h"

// ---- Trace ----
s3eBool IwDebugTraceIsChannelOn(const char* channel, int32 level);
void IwDebugTraceSetTraceChannel(const char* channel);
void IwDebugTraceLinePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void IwDebugTraceLineVPrintf(const char* format, va_list args);
void IwDebugTraceChannelOverride(const char* channel, s3eBool on);
void IwDebugTraceChannelOverrideReset(const char* channel);
void s3eDebugTraceChannelOverride(const char* channel, s3eBool on);
void s3eDebugTraceChannelOverrideReset(const char* channel);
void IwDebugTraceChannelSwitch(const char* channel, s3eBool on);
void s3eDebugTraceChannelSwitch(const char* channel, s3eBool on);
// Empties the channel caches so that the configuration is read again.
void IwDebugClearConfigCache();
void IwDebugTraceDisable(s3eBool disable);

// One trace line on `CHANNEL` (a bare word), when the channel is on:
//   IwTrace(DEVICE, ("Initialising %s", name));
#define IwTrace(CHANNEL, ARGS)                                 \
    do {                                                       \
        if (IwDebugTraceIsChannelOn(#CHANNEL, 1)) {            \
            IwDebugTraceSetTraceChannel(#CHANNEL);             \
            IwDebugTraceLinePrintf ARGS;                       \
        }                                                      \
    } while (0)

// The same with the channel given as a text.
#define IwTraceChannel(CHANNEL_TEXT, ...)                      \
    do {                                                       \
        if (IwDebugTraceIsChannelOn(CHANNEL_TEXT, 1)) {        \
            IwDebugTraceSetTraceChannel(CHANNEL_TEXT);         \
            IwDebugTraceLinePrintf(__VA_ARGS__);               \
        }                                                      \
    } while (0)

// ---- Output ----
void s3eDebugTraceLine(const char* text);
void s3eDebugTraceLinef(const char* format, ...) __attribute__((format(printf, 1, 2)));
void s3eDebugOutputString(const char* text);
void s3eDebugOutputPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void s3eDebugTraceLinePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void s3eDebugTraceFlush();
void s3eDebugTraceClearFile();

// Properties: 0 trace enabled, 1 trace file open, 2 assertions enabled,
// 3 always 1.
typedef enum s3eDebugProperty {
    S3E_DEBUG_TRACE_ENABLED = 0,
    S3E_DEBUG_TRACE_TO_FILE = 1,
    S3E_DEBUG_ASSERT_ENABLED = 2,
    S3E_DEBUG_AVAILABLE = 3
} s3eDebugProperty;

int32 s3eDebugGetInt(int32 property);
s3eResult s3eDebugSetInt(int32 property, int32 value);
int32 s3eDebugGetError();
const char* s3eDebugGetErrorString();
s3eBool s3eDebugIsDebuggerPresent();

// Debug notifications (callback module 7): 0 = an assertion is shown.
typedef enum s3eDebugCallback {
    S3E_DEBUG_ASSERT = 0,
    S3E_DEBUG_ERROR = 1,
    S3E_DEBUG_CALLBACK_MAX = 2
} s3eDebugCallback;
s3eResult s3eDebugRegister(int32 notification, s3eCallback callback, void* userData);
s3eResult s3eDebugUnRegister(int32 notification, s3eCallback callback);

s3eResult s3eDebugInit();
void s3eDebugReadConfig(bool onlyAssertSettings);
void s3eDebugTerminate();

// ---- Assertions ----
// Answers of an assertion report.
typedef enum IwAssertResult {
    IW_ASSERT_CONTINUE = 0,
    IW_ASSERT_STOP = 1,
    IW_ASSERT_IGNORE = 2,
    IW_ASSERT_DEFAULT = 3   // a callback's "not handled, go on as usual"
} IwAssertResult;

s3eBool IwDebugAssertIsChannelOn(const char* channel);
void IwDebugAssertSetSolution(const char* format, ...) __attribute__((format(printf, 1, 2)));
void IwDebugAssertSetUID(int32 id);
// An empty format, or one that formats to nothing, empties the message.
void IwDebugAssertSetMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
int32 IwDebugAssertShow(const char* expression, const char* file, int32 line, s3eBool allowIgnore);

// Takes over assertion reports: answers other than 3 are the report's answer.
typedef int32 (*IwAssertCallback)(const char* channel, const char* expression, const char* file,
                                  int32 line, const char* report, s3eBool allowIgnore);
// May append text at `position` (the end of the message buffer).
typedef void (*IwAssertTextCallback)(char* position, int32 spaceLeft);
// Takes over error boxes: answers other than 3 are the box's answer.
typedef int32 (*IwDebugErrorCallback)(const char* text, char* messageBuffer);
typedef int32 (*IwDebugCallstackCallback)(void* systemData, void* userData);
typedef void (*s3eDebugErrorDisplayFunc)(int32 type, const char* text);

IwAssertCallback IwAssertRegisterCallback(IwAssertCallback callback);
IwAssertTextCallback IwAssertRegisterTextCallback(IwAssertTextCallback callback);
IwDebugErrorCallback IwDebugErrorRegisterCallback(IwDebugErrorCallback callback);
void _IwDebugSetAssertCallbackCallstack(IwDebugCallstackCallback callback);
void s3eDebugSetErrorDisplayFunc(s3eDebugErrorDisplayFunc function);

// Error box with one button (honours "SysErrorDontStop"). 0 continue.
int32 IwDebugErrorShow(const char* format, ...) __attribute__((format(printf, 1, 2)));
// type: 0 Continue; 1 Continue, Stop; 2 Continue, Stop, Ignore.
int32 s3eDebugErrorShow(int32 type, const char* text);
int32 s3eDebugAssertShow(int32 type, const char* text);
const char* s3eDebugGetErrorTitle(s3eBool isAssertion);

// One assertion site: reported when `EXPR` is false, the channel is on and
// the site has not been ignored. ARGS is a parenthesised printf list.
//   IwAssertMsg(S3E, ms >= 0, ("negative time (%d)", ms));
#define IwAssertMsgUID(CHANNEL, EXPR, UID, ARGS)                                     \
    do {                                                                             \
        static bool s_iwAssertIgnored = false;                                       \
        if (!(EXPR) && !s_iwAssertIgnored && IwDebugAssertIsChannelOn(#CHANNEL)) {   \
            IwDebugAssertSetUID(UID);                                                \
            IwDebugAssertSetMessage ARGS;                                            \
            if (IwDebugAssertShow(#EXPR, __FILE__, __LINE__, S3E_TRUE) == IW_ASSERT_IGNORE) \
                s_iwAssertIgnored = true;                                            \
            IwDebugAssertSetUID(0);                                                  \
        }                                                                            \
    } while (0)

#define IwAssertMsg(CHANNEL, EXPR, ARGS) IwAssertMsgUID(CHANNEL, EXPR, 0, ARGS)
#define IwAssert(CHANNEL, EXPR) IwAssertMsgUID(CHANNEL, EXPR, 0, ("%s", ""))

// An assertion report whose expression text is given separately (for
// reports that are not the test of an expression at hand).
#define IwAssertReportUID(CHANNEL, EXPR_TEXT, UID, ARGS)                             \
    do {                                                                             \
        static bool s_iwAssertIgnored = false;                                       \
        if (!s_iwAssertIgnored && IwDebugAssertIsChannelOn(#CHANNEL)) {              \
            IwDebugAssertSetUID(UID);                                                \
            IwDebugAssertSetMessage ARGS;                                            \
            if (IwDebugAssertShow(EXPR_TEXT, __FILE__, __LINE__, S3E_TRUE) == IW_ASSERT_IGNORE) \
                s_iwAssertIgnored = true;                                            \
            IwDebugAssertSetUID(0);                                                  \
        }                                                                            \
    } while (0)

#define IwError(ARGS) IwDebugErrorShow ARGS

#endif
