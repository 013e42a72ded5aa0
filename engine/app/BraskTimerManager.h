#pragma once
// The game's timers in creation order. Running timers belong to their
// owners; the manager deletes only timers that ask for it, and never while
// it is walking them, so callbacks may create, release or fire timers.
#include "BraskString.h"

#include <vector>

namespace Brask {

class Timer;

class TimerManager {
public:
    TimerManager() = default;
    ~TimerManager();
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    void AddTimer(Timer* timer);
    void ReleaseTimer(Timer* timer);
    bool HasTimer(const Timer* timer) const;
    size_t GetCount() const;
    // Milliseconds of update time until the next running timer fires (0
    // for one due in the next update whatever its length); negative when
    // no timer runs. Stopped timers wait for a call, not for time.
    float GetTimeToNextDue() const;

    // Timers due in the same update fire in their creation order.
    void Update(float ms);
    void ReleaseByTag(const String& tag);
    void PauseByTag(const String& tag);
    void ResumeByTag(const String& tag);
    void FireByTag(const String& tag);

private:
    void compact();
    std::vector<Timer*> matching(const String& tag) const;

    std::vector<Timer*> timers; // null slots while a pass runs
    std::vector<Timer*> doomed; // released during a pass, deleted after it
    unsigned long long nextCreationNumber = 1;
    int passDepth = 0;
};

} // namespace Brask
