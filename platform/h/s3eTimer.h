// The platform clock and the one-shot timers that fire inside s3eDeviceYield
// on the main thread.
#ifndef S3E_TIMER_H
#define S3E_TIMER_H

#include "s3eTypes.h"

#define S3E_TIMER_MAX_TIMERS 32

// Milliseconds since the platform started (64-bit: no wrap).
uint64 s3eTimerGetMs();
int64 s3eTimerGetUST();
// The system's monotonic clock in nanoseconds, for measuring durations.
uint64 s3eTimerGetUSTNanoseconds();
// UTC time in milliseconds since 1970.
int64 s3eTimerGetUTC();
// Offset of local time from UTC in milliseconds, positive east of Greenwich.
int64 s3eTimerGetLocaltimeOffset(const int64* utcMs);

// Property 0 answers 1; others record error 1 and answer -1.
int32 s3eTimerGetInt(int32 property);

// Calls `callback` once, `ms` from now, replacing a pending timer with the
// same callback and user data. At most 32 pending timers.
s3eResult s3eTimerSetTimer(uint32 ms, s3eCallback callback, void* userData);
s3eResult s3eTimerCancelTimer(s3eCallback callback, void* userData);

// Milliseconds until the earliest timer is due (2147483647 when none).
int32 s3eTimerGetTimeToNextActivation(int32 now);
// Fires every timer due at `now` (milliseconds since start).
void s3eTimerTick(uint64 now);

int32 s3eTimerGetError();
const char* s3eTimerGetErrorString();

s3eResult s3eTimerInit();
void s3eTimerTerminate();

#endif
