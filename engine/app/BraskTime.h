#pragma once
// A calendar time: the C library's broken-down time, read as local time
// whenever it becomes a time stamp.
#include "BraskString.h"

#include <ctime>

namespace Brask {

class Time {
public:
    Time() { info = CreateTimeInfo(); }
    Time(const String& value, const String& pattern);

    static std::tm CreateTimeInfo();
    static std::tm CreateTimeInfo(int seconds);

    // Fields by pattern letters %S %M %H %d %m %y; other pattern characters
    // skip one character of the value.
    void Set(const String& value, const String& pattern);
    void SetEpoch1970();
    void SetByTimestamp(int seconds);
    void SetCurrentUTC();
    void SetCurrentLocal();
    void SetValue(char field, int value);

    void Validate();
    void ValidateSeconds();
    void ValidateMinutes();
    void ValidateHours();
    void ValidateMonths();

    int GetSeconds() const { return info.tm_sec; }
    int GetMinutes() const { return info.tm_min; }
    int GetHours() const { return info.tm_hour; }
    int GetDay() const { return info.tm_mday; }
    int GetMonth() const { return info.tm_mon + 1; }
    int GetYear() const { return info.tm_year + 1900; }
    int GetWeekDay() const { return info.tm_wday; }
    bool IsWeekend() const { return info.tm_wday == 0 || info.tm_wday == 6; }

    bool operator==(const Time& other) const { return stamp() == other.stamp(); }
    bool operator!=(const Time& other) const { return stamp() != other.stamp(); }
    bool operator<(const Time& other) const { return stamp() < other.stamp(); }
    bool operator>(const Time& other) const { return stamp() > other.stamp(); }
    bool operator<=(const Time& other) const { return stamp() <= other.stamp(); }
    bool operator>=(const Time& other) const { return stamp() >= other.stamp(); }

    int DiffSeconds(Time other) const;
    int GetSecondsFromEpoch1970() const;
    int GetSecondsDiffFromNowUTC() const;

    // The first "%S", "%M", "%H", "%d", "%m", "%y" replaced by the values.
    String GetFormated(const String& pattern) const;

    const std::tm& GetInfo() const { return info; }
    std::tm& GetInfo() { return info; }

private:
    std::time_t stamp() const;
    void normalise();

    std::tm info;
};

} // namespace Brask
