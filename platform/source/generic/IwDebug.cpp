// Assertion reports and error boxes.
#include <stdarg.h>
#include <string.h>

#include "s3eDebug_internal.h"

namespace {

const char* BaseName(const char* file)
{
    if (!file)
        return "";
    const char* base = file;
    for (const char* p = file; *p; ++p) {
        if (*p == '/' || *p == '\\')
            base = p + 1;
    }
    return base;
}

// `prefix`, the formatted text (cut to fit) and a line feed, in `buffer`.
void FillPrefixed(char* buffer, size_t size, const char* prefix, const char* format, va_list args)
{
    const size_t len = (size_t)snprintf(buffer, size, "%s", prefix);
    // One byte stays free for the line feed.
    vsnprintf(buffer + len, size - len - 1, format, args);
    strcat(buffer, "\n");
}

void Append(char* buffer, size_t size, const char* text)
{
    // Cut to fit: a report longer than its buffer is cut.
    const size_t len = strlen(buffer);
    if (len + 1 >= size)
        return;
    size_t add = strlen(text);
    if (add > size - len - 1)
        add = size - len - 1;
    memcpy(buffer + len, text, add);
    buffer[len + add] = 0;
}

// Tells the registered debug callbacks (module 7) synchronously.
void NotifyDebugCallbacks(int32 notification, const char* text)
{
    s3eEvent event = s3eEventMake(S3E_MODULE_DEBUG, notification);
    event.m_Data = (void*)text;
    event.m_DataSize = text ? (int32)strlen(text) + 1 : 0;
    s3eCallbacksNotifyEvent(&event);
}

IwDebugCallstackCallback s_CallstackCallback = nullptr;

int32 AssertCallbackTrampoline(void* systemData, void* userData)
{
    if (s_CallstackCallback)
        s_CallstackCallback(systemData, userData);
    return 3;
}

}

s3eBool IwDebugAssertIsChannelOn(const char* channel)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    g.m_AssertChannel = channel;
    const int32 cached = s3eDebugCacheFind(g.m_AssertCache, S3E_ASSERT_CACHE_SIZE, channel, 0);
    if (cached >= 0)
        return cached != 0;
    int32 value = 1;
    s3eInternalCallBegin();
    if (!channel || s3eConfigGetInt("Assert", channel, &value) != S3E_RESULT_SUCCESS || value < 0 || value > 2)
        value = 1;
    s3eInternalCallEnd();
    s3eDebugCacheAdd(g.m_AssertCache, S3E_ASSERT_CACHE_SIZE, &g.m_AssertCachePos, channel, 0, value);
    return value != 0;
}

void IwDebugAssertSetSolution(const char* format, ...)
{
    if (!format || !*format)
        return;
    va_list args;
    va_start(args, format);
    FillPrefixed(g_s3eDebugGlobals.m_Solution, sizeof g_s3eDebugGlobals.m_Solution, "\nSolution: ", format, args);
    va_end(args);
}

void IwDebugAssertSetUID(int32 id)
{
    g_s3eDebugGlobals.m_UID = id;
}

void IwDebugAssertSetMessage(const char* format, ...)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    g.m_Message[0] = 0;
    if (format && *format) {
        va_list args;
        va_start(args, format);
        FillPrefixed(g.m_Message, sizeof g.m_Message, "Message: ", format, args);
        va_end(args);
    }
    if (g.m_AssertTextCallback) {
        const size_t len = strlen(g.m_Message);
        g.m_AssertTextCallback(g.m_Message + len, (int32)(sizeof g.m_Message - len));
    }
}

int32 IwDebugAssertShow(const char* expression, const char* file, int32 line, s3eBool allowIgnore)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    const char* channel = g.m_AssertChannel ? g.m_AssertChannel : "";
    g.m_AssertChannel = nullptr;

    char report[2048];
    if (g.m_UID)
        snprintf(report, sizeof report, "IwAssert failure (%s, %u).\n", channel, (unsigned)g.m_UID);
    else
        snprintf(report, sizeof report, "IwAssert failure:\nChannel: %s\nFile: %s\nLine: %d\nExpression: %s\n",
                 channel, BaseName(file), (int)line, expression ? expression : "");
    Append(report, sizeof report, g.m_Message);
    Append(report, sizeof report, g.m_Solution);
    g.m_Message[0] = 0;
    g.m_Solution[0] = 0;

    if (g.m_AssertCallback) {
        const int32 answer = g.m_AssertCallback(channel, expression, file, line, report, allowIgnore);
        if (answer != IW_ASSERT_DEFAULT)
            return answer;
    }
    if (s3eDebugCacheFind(g.m_AssertCache, S3E_ASSERT_CACHE_SIZE, channel, 0) == 2) {
        s3eDebugTraceLine(report);
        return IW_ASSERT_CONTINUE;
    }
    const int32 answer = s3eDebugAssertShow(allowIgnore ? 2 : 1, report);
    if (answer == IW_ASSERT_CONTINUE)
        IwTrace(DEBUG, ("Continuing..."));
    else if (answer == IW_ASSERT_STOP)
        IwTrace(DEBUG, ("Stop requested, debugger present"));
    else if (answer == IW_ASSERT_IGNORE)
        IwTrace(DEBUG, ("Ignoring..."));
    return answer;
}

int32 s3eDebugAssertShow(int32 type, const char* text)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    if (g.m_InBox)
        return IW_ASSERT_CONTINUE;
    g.m_InBox = 1;
    IwTrace(DEBUG, ("s3eDebugAssertShow %p type=%d '%s'", (void*)g.m_ErrorDisplayFunc, type, text ? text : ""));
    if (text && text != g.m_Report)
        snprintf(g.m_Report, sizeof g.m_Report, "%s", text);
    int32 answer = IW_ASSERT_CONTINUE;
    if (g.m_AssertEnabled) {
        NotifyDebugCallbacks(S3E_DEBUG_ASSERT, text);
        if (g.m_AssertMode == 1) {
            answer = IW_ASSERT_CONTINUE;
        } else if (g.m_AssertMode == 2) {
            IwTrace(DEBUG, ("exiting in s3eDebugAssertShow"));
            answer = IW_ASSERT_STOP;
        } else {
            answer = s3eDebugDisplayError(type, text, true);
        }
    }
    g.m_InBox = 0;
    return answer;
}

int32 IwDebugErrorShow(const char* format, ...)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    g.m_Message[0] = 0;
    if (format && *format) {
        va_list args;
        va_start(args, format);
        vsnprintf(g.m_Message, sizeof g.m_Message, format, args);
        va_end(args);
    } else {
        snprintf(g.m_Message, sizeof g.m_Message, "Error");
    }
    char text[2048];
    snprintf(text, sizeof text, "%s", g.m_Message);
    if (g.m_ErrorCallback) {
        const int32 answer = g.m_ErrorCallback(text, g.m_Message);
        if (answer != IW_ASSERT_DEFAULT)
            return answer;
    }
    return s3eDebugErrorShow(0, text);
}

int32 s3eDebugErrorShow(int32 type, const char* text)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    if (g.m_InBox)
        return 0;
    g.m_InBox = 1;
    IwTrace(DEBUG, ("s3eDebugErrorShow %p type=%d '%s'", (void*)g.m_ErrorDisplayFunc, type, text ? text : ""));
    int32 answer = 0;
    if (g.m_ErrorMode == 2) {
        IwTrace(DEBUG, ("exiting in s3eDebugErrorShow"));
        s3eDeviceExitLoader(1);
    } else if (g.m_ErrorMode == 0) {
        answer = s3eDebugDisplayError(type, text, false);
    }
    g.m_InBox = 0;
    return answer;
}

const char* s3eDebugGetErrorTitle(s3eBool isAssertion)
{
    return isAssertion ? "Assertion Failure (Oskel v9.0.0 [])" : "Error (Oskel v9.0.0 [])";
}

IwAssertCallback IwAssertRegisterCallback(IwAssertCallback callback)
{
    IwAssertCallback previous = g_s3eDebugGlobals.m_AssertCallback;
    g_s3eDebugGlobals.m_AssertCallback = callback;
    return previous;
}

IwAssertTextCallback IwAssertRegisterTextCallback(IwAssertTextCallback callback)
{
    IwAssertTextCallback previous = g_s3eDebugGlobals.m_AssertTextCallback;
    g_s3eDebugGlobals.m_AssertTextCallback = callback;
    return previous;
}

IwDebugErrorCallback IwDebugErrorRegisterCallback(IwDebugErrorCallback callback)
{
    IwDebugErrorCallback previous = g_s3eDebugGlobals.m_ErrorCallback;
    g_s3eDebugGlobals.m_ErrorCallback = callback;
    return previous;
}

void _IwDebugSetAssertCallbackCallstack(IwDebugCallstackCallback callback)
{
    s_CallstackCallback = callback;
    g_s3eDebugGlobals.m_CallstackCallback = callback;
    s3eDebugRegister(S3E_DEBUG_ASSERT, AssertCallbackTrampoline, nullptr);
}

void s3eDebugSetErrorDisplayFunc(s3eDebugErrorDisplayFunc function)
{
    g_s3eDebugGlobals.m_ErrorDisplayFunc = function;
}
