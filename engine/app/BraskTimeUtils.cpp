#include "BraskTimeUtils.h"

namespace Brask {

int TimeUtils::SECONDS_IN_DAY = 86400;

namespace {
bool sameDate(const Time& a, const Time& b) {
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}
} // namespace

Time TimeUtils::CopyTime(const Time& time, const char* pattern) {
    return Time(time.GetFormated(pattern), pattern);
}

int TimeUtils::GetTimeDiffInDays(const Time& a, const Time& b) {
    const char* pattern = "%S:%M:%H %m/%d/%y";
    long long sa = CopyTime(a, pattern).GetSecondsFromEpoch1970();
    long long sb = CopyTime(b, pattern).GetSecondsFromEpoch1970();
    return (int)(sa / SECONDS_IN_DAY - sb / SECONDS_IN_DAY);
}

long long TimeUtils::GetTimeDiffInDays(long long a, long long b) { return a / SECONDS_IN_DAY - b / SECONDS_IN_DAY; }

bool TimeUtils::IsTheSameDay(const Time& a, const Time& b) { return sameDate(a, b); }

bool TimeUtils::IsTheSameDay(long long a, long long b) { return a / SECONDS_IN_DAY == b / SECONDS_IN_DAY; }

bool TimeUtils::IsNewerDay(const Time& a, const Time& b) {
    if (!(b < a))
        return false;
    return !sameDate(a, b);
}

bool TimeUtils::IsNewerDay(long long a, long long b) {
    if (b >= a)
        return false;
    return b / SECONDS_IN_DAY < a / SECONDS_IN_DAY;
}

bool TimeUtils::IsNextDay(const Time& a, const Time& b) {
    if (!(b < a))
        return false;
    Time next = b;
    next.GetInfo().tm_sec += SECONDS_IN_DAY;
    std::mktime(&next.GetInfo());
    return sameDate(a, next);
}

bool TimeUtils::IsNextDay(long long a, long long b) {
    if (b >= a)
        return false;
    return (b + SECONDS_IN_DAY) / SECONDS_IN_DAY == a / SECONDS_IN_DAY;
}

} // namespace Brask
