// The platform clock and the one-shot timers. Times are 64-bit milliseconds
// since the platform started, so the clock never wraps.
#include <string.h>

#include "s3eDevice_internal.h"

namespace {

struct TimerEntry {
    uint64 m_Due;
    s3eCallback m_Callback;
    void* m_UserData;
};

struct TimerGlobals {
    int64 m_LocalOffset;
    uint64 m_LocalOffsetTime;   // 0: nothing cached
    TimerEntry m_Timers[S3E_TIMER_MAX_TIMERS];
    uint8 m_Count;
};

TimerGlobals s_Timer;

bool CheckStarted()
{
    if (s3eDeviceIsInitialised(S3E_DEVICE_INIT_TIMER))
        return true;
    IwAssertReportUID(S3E_INTERNAL, "s3eDeviceIsInitialised(S3E_DEVICE_INIT_TIMER)", 0, ("%s", ""));
    return false;
}

void RemoveAt(int i)
{
    TimerGlobals& g = s_Timer;
    memmove(&g.m_Timers[i], &g.m_Timers[i + 1], sizeof(TimerEntry) * (size_t)(g.m_Count - i - 1));
    g.m_Count--;
    memset(&g.m_Timers[g.m_Count], 0, sizeof(TimerEntry));
}

uint64 PlatformClock()
{
    return s3eTimerGetClockMs_platform();
}

// The first reading of the clock in this process, whoever asks first: kept
// outside the module's state, so that neither a restart of the module nor
// one of SDL moves the zero point and the clock never goes back.
uint64 StartTime()
{
    static const uint64 start = PlatformClock();
    return start;
}

}

namespace {
int64 (*s_ClockOverride)() = nullptr;
}

void s3eTimerSetClockOverride_internal(int64 (*clock)())
{
    s_ClockOverride = clock;
}

int64 s3eTimerGetMs_internal()
{
    if (s_ClockOverride)
        return s_ClockOverride();
    const uint64 start = StartTime();
    return (int64)(PlatformClock() - start);
}

uint64 s3eTimerGetMs()
{
    return (uint64)s3eTimerGetMs_internal();
}

int64 s3eTimerGetUST()
{
    return s3eTimerGetMs_internal();
}

int64 s3eTimerGetUTC()
{
    // Under a test clock, wall time moves with it from the real time of the
    // platform's start.
    if (s_ClockOverride) {
        static const int64 utcAtStart = s3eTimerGetUTC_platform() - (int64)(PlatformClock() - StartTime());
        return utcAtStart + s_ClockOverride();
    }
    return s3eTimerGetUTC_platform();
}

int64 s3eTimerGetLocaltimeOffset(const int64* utcMs)
{
    if (utcMs && s3eDeviceVersionCheck(4, 33))
        return s3eTimerGetLocaltimeOffset_platform(utcMs);
    const uint64 now = (uint64)s3eTimerGetMs_internal();
    TimerGlobals& g = s_Timer;
    if (g.m_LocalOffsetTime != 0 && now <= g.m_LocalOffsetTime + 1000)
        return g.m_LocalOffset;
    g.m_LocalOffset = s3eTimerGetLocaltimeOffset_platform(nullptr);
    // A reading in the very first millisecond must still count as cached.
    g.m_LocalOffsetTime = now ? now : 1;
    return g.m_LocalOffset;
}

int32 s3eTimerGetInt(int32 property)
{
    return s3eTimerGetInt_platform(property);
}

s3eResult s3eTimerSetTimer(uint32 ms, s3eCallback callback, void* userData)
{
    if (!CheckStarted()) {
        s3eErrorSet_internal(S3E_MODULE_TIMER, S3E_ERROR_UNINITIALISED, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    s3eErrorDisable();
    s3eTimerCancelTimer(callback, userData);
    s3eErrorEnable();
    if (!callback) {
        s3eErrorSet_internal(S3E_MODULE_TIMER, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    TimerGlobals& g = s_Timer;
    if (g.m_Count >= S3E_TIMER_MAX_TIMERS) {
        s3eErrorSet_internal(S3E_MODULE_TIMER, S3E_ERROR_TOO_MANY, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    const uint64 due = (uint64)s3eTimerGetMs_internal() + ms;
    int at = 0;
    while (at < g.m_Count && g.m_Timers[at].m_Due <= due)
        ++at;   // equal due times keep the order in which they were set
    memmove(&g.m_Timers[at + 1], &g.m_Timers[at], sizeof(TimerEntry) * (size_t)(g.m_Count - at));
    g.m_Timers[at] = TimerEntry{due, callback, userData};
    g.m_Count++;
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eTimerCancelTimer(s3eCallback callback, void* userData)
{
    if (!CheckStarted()) {
        s3eErrorSet_internal(S3E_MODULE_TIMER, S3E_ERROR_UNINITIALISED, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    if (!callback) {
        s3eErrorSet_internal(S3E_MODULE_TIMER, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    TimerGlobals& g = s_Timer;
    for (int i = 0; i < g.m_Count; ++i) {
        if (g.m_Timers[i].m_Callback == callback && g.m_Timers[i].m_UserData == userData) {
            RemoveAt(i);
            return S3E_RESULT_SUCCESS;
        }
    }
    s3eErrorSet_internal(S3E_MODULE_TIMER, S3E_ERROR_NOT_FOUND, S3E_ERROR_PRI_NORMAL);
    return S3E_RESULT_ERROR;
}

int32 s3eTimerGetTimeToNextActivation(int32 now)
{
    if (!CheckStarted()) {
        s3eErrorSet_internal(S3E_MODULE_TIMER, S3E_ERROR_UNINITIALISED, S3E_ERROR_PRI_NORMAL);
        return -1;
    }
    if (s_Timer.m_Count == 0)
        return 0x7fffffff;
    // Low 32 bits in signed arithmetic: right across the 32-bit wrap too.
    const int32 left = (int32)((uint32)s_Timer.m_Timers[0].m_Due - (uint32)now);
    return left < 0 ? 0 : left;
}

void s3eTimerTick(uint64 now)
{
    if (!CheckStarted())
        return;
    TimerGlobals& g = s_Timer;
    while (g.m_Count > 0 && g.m_Timers[0].m_Due <= now) {
        const TimerEntry fired = g.m_Timers[0];
        // Removed before the call, so the callback may set itself again.
        RemoveAt(0);
        fired.m_Callback(nullptr, fired.m_UserData);
        s3eDeviceNotifyEvent();
    }
}

int32 s3eTimerGetError()
{
    return s3eErrorGet(S3E_MODULE_TIMER);
}

const char* s3eTimerGetErrorString()
{
    return s3eErrorGetString(S3E_MODULE_TIMER);
}

s3eResult s3eTimerInit()
{
    s3eFreeGlobals(S3E_GLOBALS_TIMER, nullptr, 0);
    s3eInitGlobals(S3E_GLOBALS_TIMER, &s_Timer, sizeof s_Timer);
    const s3eResult result = s3eTimerInit_platform();
    StartTime();
    s3eDeviceSetLastYieldTime((uint64)s3eTimerGetMs_internal());
    return result;
}

void s3eTimerTerminate()
{
    s3eTimerTerminate_platform();
    s3eFreeGlobals(S3E_GLOBALS_TIMER, &s_Timer, sizeof s_Timer);
}
