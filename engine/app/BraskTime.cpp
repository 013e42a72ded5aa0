#include "BraskTime.h"

#include <cstdlib>
#include <cstring>

namespace Brask {

std::tm Time::CreateTimeInfo() {
    std::tm t;
    std::memset(&t, 0, sizeof t);
    return t;
}

std::tm Time::CreateTimeInfo(int seconds) {
    std::tm t = CreateTimeInfo();
    t.tm_sec = seconds;
    return t;
}

Time::Time(const String& value, const String& pattern) {
    info = CreateTimeInfo();
    Set(value, pattern);
}

std::time_t Time::stamp() const {
    std::tm copy = info;
    return std::mktime(&copy);
}

void Time::normalise() {
    Validate();
    std::mktime(&info);
}

void Time::Set(const String& value, const String& pattern) {
    const char* text = value.c_str();
    const int length = value.getLength();
    const char* format = pattern.c_str();
    const int formatLength = pattern.getLength();
    int p = 0;
    for (int i = 0; i < formatLength && p < length; ++i) {
        if (format[i] != '%') {
            ++p;
            continue;
        }
        if (++i >= formatLength)
            break;
        // Advance by what strtol consumed: a value written with leading
        // zeros ("07/01/2024") keeps the following fields in place.
        char* end = nullptr;
        long number = std::strtol(text + p, &end, 10);
        SetValue(format[i], (int)number);
        // Nothing numeric there: the field is 0 and, like a written "0",
        // takes one character.
        p = end == text + p ? p + 1 : (int)(end - text);
    }
    normalise();
}

void Time::SetEpoch1970() { Set("0:0 1/1/1970", "%S:%M %m/%d/%y"); }

void Time::SetByTimestamp(int seconds) {
    SetEpoch1970();
    info.tm_sec += seconds;
    std::mktime(&info);
}

void Time::SetCurrentUTC() {
    std::time_t now = std::time(nullptr);
    gmtime_r(&now, &info);
}

void Time::SetCurrentLocal() {
    std::time_t now = std::time(nullptr);
    localtime_r(&now, &info);
}

void Time::SetValue(char field, int value) {
    switch (field) {
    case 'H': info.tm_hour = value; break;
    case 'M': info.tm_min = value; break;
    case 'S': info.tm_sec = value; break;
    case 'd': info.tm_mday = value; break;
    case 'm': info.tm_mon = value - 1; break;
    case 'y': info.tm_year = value - 1900; break;
    default: break;
    }
}

void Time::ValidateSeconds() {
    if (info.tm_sec > 59) {
        info.tm_min += info.tm_sec / 60;
        info.tm_sec %= 60;
    }
}

void Time::ValidateMinutes() {
    if (info.tm_min > 59) {
        info.tm_hour += info.tm_min / 60;
        info.tm_min %= 60;
    }
}

void Time::ValidateHours() {
    if (info.tm_hour > 23) {
        info.tm_mday += info.tm_hour / 24;
        info.tm_hour %= 24;
    }
}

void Time::ValidateMonths() {
    if (info.tm_mon > 11) {
        info.tm_year += info.tm_mon / 12;
        info.tm_mon %= 12;
    }
}

void Time::Validate() {
    ValidateSeconds();
    ValidateMinutes();
    ValidateHours();
    ValidateMonths();
}

int Time::DiffSeconds(Time other) const { return (int)std::difftime(stamp(), other.stamp()); }

int Time::GetSecondsFromEpoch1970() const {
    Time epoch;
    epoch.SetEpoch1970();
    return DiffSeconds(epoch);
}

int Time::GetSecondsDiffFromNowUTC() const {
    Time now;
    // Both sides are read back as local time as they stand, so the zone and
    // its summer time cancel out.
    now.SetCurrentUTC();
    return DiffSeconds(now);
}

String Time::GetFormated(const String& pattern) const {
    String out = pattern;
    const int values[6] = {info.tm_sec, info.tm_min, info.tm_hour, info.tm_mday, info.tm_mon + 1,
                           info.tm_year + 1900};
    const char* keys[6] = {"%S", "%M", "%H", "%d", "%m", "%y"};
    for (int i = 0; i < 6; ++i)
        out.replace(keys[i], String::Format("%d", values[i]).c_str(), true);
    return out;
}

} // namespace Brask
