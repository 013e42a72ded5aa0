#pragma once
// Game timers: counted in the game's scaled frame time and registered with
// the running game's timer manager for their whole life.
#include "BraskString.h"
#include "FastDelegate.h"

#include <functional>

namespace Brask {

class TimerManager;

class Timer {
public:
    Timer();
    explicit Timer(const String& tag);
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Fires at most once per call, however long the frame.
    void Update(float ms);
    virtual void OnTime();

    // A one-shot timer that has fired and stopped, or one that was stopped
    // before it counted any time: either counts as finished.
    bool WantsDelete() const { return deleteWhenDone && elapsed == 0 && !running; }

    void Start() { running = true; }
    void Stop() { running = false; }
    void Reset() { elapsed = 0; }

    fastdelegate::FastDelegate0<void> callback;
    std::function<void()> function;
    bool deleteWhenDone = false;
    bool running = false;
    float duration = 0;
    float elapsed = 0;
    bool repeat = false;
    String tag;

    unsigned long long GetCreationNumber() const { return creationNumber; }

private:
    friend class TimerManager;
    friend void CallWithDelay(std::function<void()>, float, const String&);
    friend void CallWithDelay(fastdelegate::FastDelegate0<void>, float, const String&);
    TimerManager* manager = nullptr;
    unsigned long long creationNumber = 0;
};

template <typename... Unused>
class Timer2 : public Timer {
public:
    explicit Timer2(const String& tag) : Timer(tag) {}
    void OnTime() override {
        if (second)
            second();
    }
    std::function<void()> second;
};

// Fires f once, `seconds` later in scaled game time; the timer then deletes
// itself through the manager. The caller keeps nothing.
void CallWithDelay(std::function<void()> f, float seconds, const String& tag = String());
void CallWithDelay(fastdelegate::FastDelegate0<void> d, float seconds, const String& tag = String());

template <typename F>
void CallMultipleTimes(unsigned long count, F f) {
    for (unsigned long i = 0; i < count; ++i)
        f();
}

} // namespace Brask
