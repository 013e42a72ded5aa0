// The timer back end: the system's monotonic clock and the C library's time
// zone.
#include <time.h>

#include "s3eDevice_internal.h"

namespace {
int64 s_UTCOffset = 0;
}

uint64 s3eTimerGetClockMs_platform()
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint64)now.tv_sec * 1000u + (uint64)now.tv_nsec / 1000000u;
}

uint64 s3eTimerGetUSTNanoseconds()
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint64)now.tv_sec * 1000000000u + (uint64)now.tv_nsec;
}

s3eResult s3eTimerInit_platform()
{
    if (SDL_WasInit(SDL_INIT_TIMER))
        return S3E_RESULT_SUCCESS;
    const int rslt = SDL_InitSubSystem(SDL_INIT_TIMER);
    if (rslt != 0) {
        IwAssertMsg(SDL, (rslt == 0), ("Could not initilize SDL timer."));
        return S3E_RESULT_ERROR;
    }
    return S3E_RESULT_SUCCESS;
}

void s3eTimerTerminate_platform()
{
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

int64 s3eTimerGetUTC_platform()
{
    const int64 t = (int64)s3eTimerGetClockMs_platform();
    if (s_UTCOffset == 0) {
        // The wall clock to the millisecond: time() alone would leave the
        // offset up to a second off, and times stamped here would not
        // compare with a server's.
        struct timespec wall;
        clock_gettime(CLOCK_REALTIME, &wall);
        s_UTCOffset = (int64)wall.tv_sec * 1000 + (int64)wall.tv_nsec / 1000000 - t;
    }
    return t + s_UTCOffset;
}

int64 s3eTimerGetLocaltimeOffset_platform(const int64* utcMs)
{
    const time_t when = utcMs ? (time_t)(*utcMs / 1000) : time(nullptr);
    struct tm local;
    if (!localtime_r(&when, &local))
        return 0;
    return (int64)local.tm_gmtoff * 1000;
}

int32 s3eTimerGetInt_platform(int32 property)
{
    if (property == 0)
        return 1;
    s3eErrorSet_internal(S3E_MODULE_TIMER, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
    return -1;
}
