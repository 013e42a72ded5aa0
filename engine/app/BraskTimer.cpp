#include "BraskTimer.h"

#include "BraskBaseGame.h"
#include "BraskTimerManager.h"

namespace Brask {

Timer::Timer() : Timer(String()) {}

Timer::Timer(const String& name) : tag(name) {
    if (BaseGame* game = GetGame())
        game->GetTimerManager().AddTimer(this);
}

Timer::~Timer() {
    // The manager clears `manager` of every timer it still knows when it goes,
    // so a set pointer is a live manager, also while its game is being torn
    // down (a scene or session holding timers dies inside the game's
    // destructor, before the manager does).
    if (manager)
        manager->ReleaseTimer(this);
}

void Timer::Update(float ms) {
    if (!running)
        return;
    elapsed += ms;
    if (elapsed < duration)
        return;
    elapsed = 0;
    running = repeat;
    OnTime();
}

void Timer::OnTime() {
    if (callback)
        callback();
    else if (function)
        function();
}

void CallWithDelay(std::function<void()> f, float seconds, const String& tag) {
    auto* timer = new Timer2<>(tag);
    timer->second = std::move(f);
    timer->duration = seconds * 1000.0f;
    timer->deleteWhenDone = true;
    timer->running = true;
    if (!timer->manager)
        delete timer; // no running game: nothing would ever fire or free it
}

void CallWithDelay(fastdelegate::FastDelegate0<void> d, float seconds, const String& tag) {
    auto* timer = new Timer(tag);
    timer->callback = d;
    timer->duration = seconds * 1000.0f;
    timer->deleteWhenDone = true;
    timer->running = true;
    if (!timer->manager)
        delete timer;
}

} // namespace Brask
