#pragma once
// Day arithmetic on calendar times and on time stamps in seconds; the day
// number of a stamp is the stamp divided by SECONDS_IN_DAY.
#include "BraskTime.h"

namespace Brask {

class TimeUtils {
public:
    static int SECONDS_IN_DAY;

    static Time CopyTime(const Time& time, const char* pattern);
    static int GetTimeDiffInDays(const Time& a, const Time& b);
    static long long GetTimeDiffInDays(long long a, long long b);
    static bool IsTheSameDay(const Time& a, const Time& b);
    static bool IsTheSameDay(long long a, long long b);
    // b lies before a on an earlier calendar day.
    static bool IsNewerDay(const Time& a, const Time& b);
    static bool IsNewerDay(long long a, long long b);
    // b lies on the calendar day before a.
    static bool IsNextDay(const Time& a, const Time& b);
    static bool IsNextDay(long long a, long long b);
};

} // namespace Brask
