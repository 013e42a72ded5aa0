/*
 * Derives the server's and the user's time from one base: the last server time plus the seconds
 * Update has counted since, plus the zone offset for the user. Update also runs two countdowns,
 * one to the next look at the device's zone and one to local midnight. The midnight countdown is a
 * snapshot of that derived time, so the code that replaces the base or the offset arms it again. A
 * new offset or lower limit is stored before listeners are told, so they read the new value.
 */
#include "QORUserTimeController.h"

#include "BraskBaseGame.h"
#include "BraskUtils.h"
#include "QORNoticeMessages.h"

#include <cmath>

namespace QOR {

const char* const OnLeastAllowedUserTimeChangedEvent::CLASS_NAME = "OnLeastAllowedUserTimeChangedEvent";
const char* const OnTimezoneChangedEvent::CLASS_NAME = "OnTimezoneChangedEvent";
const char* const OnMidnightEvent::CLASS_NAME = "OnMidnightEvent";
const char* const UserTimeController::CLASS_NAME = "UserTimeController";

// Compares addresses, not characters: a caller has to pass the CLASS_NAME constant itself for a
// sure match.
bool OnLeastAllowedUserTimeChangedEvent::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataEvent::Is(className);
}

bool OnTimezoneChangedEvent::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataEvent::Is(className);
}

bool OnMidnightEvent::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataEvent::Is(className);
}

UserTimeController::UserTimeController() = default;

UserTimeController::UserTimeController(int64_t serverTime, int32_t offset)
    : timezoneOffset(offset), serverTime(serverTime) {
    ArmMidnight();
}

UserTimeController::UserTimeController(int64_t serverTime, int32_t offset, int64_t leastAllowedUserTime)
    : UserTimeController(serverTime, offset) {
    if (leastAllowedUserTime != 0)
        OnLeastAllowedUserTimeChanged(leastAllowedUserTime);
}

bool UserTimeController::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataProvider::Is(className);
}

void UserTimeController::Update(float milliseconds) {
    if (paused)
        return;
    elapsedMs += milliseconds;
    timezoneCountdown -= milliseconds;
    if (timezoneCountdown <= 0) {
        CheckTimezoneChange();
        // Set afresh, not added to, so one frame of 25000 ms leads to a single check and then a
        // full wait of 10000 ms.
        timezoneCountdown = kTimezoneCheckPeriod * 1000.0f;
    }
    midnightCountdown -= milliseconds;
    if (midnightCountdown <= 0) {
        OnMidnight();
        ArmMidnight();
    }
}

void UserTimeController::OnNewServerTimeDataUpdate(int64_t time, int32_t offset) {
    serverTime = time;
    timezoneOffset = offset;
    // Cleared before arming, since the new base replaces the old one together with the time
    // counted on top of it.
    elapsedMs = 0;
    ArmMidnight();
}

void UserTimeController::OnLeastAllowedUserTimeChanged(int64_t time) {
    if (time == leastAllowedUserTime)
        return;
    leastAllowedUserTime = time;
    Brask::Ptr<Brask::DataEvent> event(new OnLeastAllowedUserTimeChangedEvent());
    InvokeListeners(event.get());
}

void UserTimeController::CheckTimezoneChange() {
    const int32_t offset = int32_t(Brask::Utils::GetLocalTimeOffsetInMS() / 1000);
    if (offset != timezoneOffset)
        OnTimezoneChanged(offset);
}

void UserTimeController::OnTimezoneChanged(int32_t offset) {
    // Stored first: the next check compares against it and ArmMidnight reads it. With the offset
    // 3600 s larger, a midnight that was 7200 s away is only 3600 s away.
    timezoneOffset = offset;
    ArmMidnight();
    TimezoneMessage message;
    message.offset = offset;
    SendMessageToServer(message);
    Brask::Ptr<Brask::DataEvent> event(new OnTimezoneChangedEvent());
    InvokeListeners(event.get());
}

void UserTimeController::OnMidnight() {
    OnMidnightMessage message;
    SendMessageToServer(message);
    Brask::Ptr<Brask::DataEvent> event(new OnMidnightEvent());
    InvokeListeners(event.get());
}

int64_t UserTimeController::ElapsedSeconds() const { return int64_t(std::llround(elapsedMs / 1000.0)); }

int64_t UserTimeController::GetCurrentServerTimeInSeconds() const { return serverTime + ElapsedSeconds(); }

int64_t UserTimeController::GetCurrentUserTimeInSecondsInternal() const {
    return serverTime + timezoneOffset + ElapsedSeconds();
}

int64_t UserTimeController::GetCurrentUserTimeInSeconds() const {
    const int64_t userTime = GetCurrentUserTimeInSecondsInternal();
    return userTime > leastAllowedUserTime ? userTime : leastAllowedUserTime;
}

// Works on the time without the lower limit, which could hold the clock still. The result runs
// from 1 to 86400: 90000 is 3600 s into its day and gives 82800, -1 becomes 86399 and gives 1, and
// midnight itself gives a full day, so arming there does not fire again at once.
int64_t UserTimeController::GetSecondsToUserMidnight() const {
    // A positive remainder also before 1970 in local time.
    int64_t intoDay = GetCurrentUserTimeInSecondsInternal() % kDayLength;
    if (intoDay < 0)
        intoDay += kDayLength;
    return kDayLength - intoDay;
}

void UserTimeController::ArmMidnight() { midnightCountdown = double(GetSecondsToUserMidnight()) * 1000.0; }

void UserTimeController::SendMessageToServer(Brask::NetMessageObject& message) const {
    if (Brask::BaseGame* game = Brask::GetGame())
        game->SendMessageObject(message, nullptr, false);
}

} // namespace QOR
