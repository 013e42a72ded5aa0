#pragma once
// Keeps the server's time and the user's time-zone offset running between
// server updates, checks the device's time zone every 10 s of unpaused
// frames and announces the user's local midnight: the game server hears of
// both through a message, the provider's listeners through an event.
// Paused until OnLogin. Main thread only.
#include "BraskDataModules.h"
#include "BraskNetMessageObject.h"

#include <cstdint>

namespace QOR {

class OnLeastAllowedUserTimeChangedEvent : public Brask::DataEvent {
public:
    static const char* const CLASS_NAME; // "OnLeastAllowedUserTimeChangedEvent"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

class OnTimezoneChangedEvent : public Brask::DataEvent {
public:
    static const char* const CLASS_NAME; // "OnTimezoneChangedEvent"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

class OnMidnightEvent : public Brask::DataEvent {
public:
    static const char* const CLASS_NAME; // "OnMidnightEvent"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

class UserTimeController : public Brask::DataProvider {
public:
    static const char* const CLASS_NAME; // "UserTimeController"
    static constexpr int32_t kDayLength = 86400;
    static constexpr int32_t kTimezoneCheckPeriod = 10;

    // The midnight countdown stays 0: the first unpaused frame is midnight
    // unless a server time comes first.
    UserTimeController();
    UserTimeController(int64_t serverTime, int32_t offset);
    // A least allowed time other than 0 is announced.
    UserTimeController(int64_t serverTime, int32_t offset, int64_t leastAllowedUserTime);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}
    void Update(float milliseconds) override;

    void OnNewServerTimeDataUpdate(int64_t serverTime, int32_t offset);
    void OnLeastAllowedUserTimeChanged(int64_t time);
    void OnLogin() { paused = false; }
    void OnConnectionLost() { paused = true; }
    void CheckTimezoneChange();
    void OnTimezoneChanged(int32_t offset);
    void OnMidnight();

    int64_t GetCurrentServerTimeInSeconds() const;
    int64_t GetCurrentUserTimeInSecondsInternal() const;
    // Never before the least allowed user time.
    int64_t GetCurrentUserTimeInSeconds() const;
    int64_t GetSecondsToUserMidnight() const;
    // Through the running game; nothing without one.
    void SendMessageToServer(Brask::NetMessageObject& message) const;

    bool IsPaused() const { return paused; }
    int32_t GetTimezoneOffset() const { return timezoneOffset; }
    double GetMidnightCountdownMs() const { return midnightCountdown; }

private:
    // Elapsed milliseconds as whole seconds, halves away from zero.
    int64_t ElapsedSeconds() const;
    void ArmMidnight();

    float timezoneCountdown = kTimezoneCheckPeriod * 1000.0f;
    double midnightCountdown = 0;
    int32_t timezoneOffset = 0;
    int64_t serverTime = 0;
    int64_t leastAllowedUserTime = 0;
    double elapsedMs = 0;
    bool paused = true;
};

} // namespace QOR
