/*
 * Keeps a list of raw timer pointers, hands them frame time and carries out requests by tag. A
 * timer's `manager` pointer and its slot in the list are set and cleared together, and the timer's
 * destructor uses that pointer to sign off. Update and FireByTag raise `passDepth` while callbacks
 * may run; releases made meanwhile only empty a slot or park the timer in `doomed`. The outermost
 * pass then deletes what is due and closes the gaps.
 */
#include "BraskTimerManager.h"

#include "BraskTimer.h"

#include <algorithm>

namespace Brask {

TimerManager::~TimerManager() {
    // Pending delayed calls are owned by nobody else; other timers are
    // forgotten (their owners see that the game is gone).
    std::vector<Timer*> all;
    // The list is emptied before anything is deleted, so a destructor that calls back into the
    // manager finds no timers there. Clearing `manager` first keeps each timer's own destructor
    // from calling ReleaseTimer.
    all.swap(timers);
    for (Timer* timer : all)
        if (timer) {
            timer->manager = nullptr;
            if (timer->deleteWhenDone)
                delete timer;
        }
    for (Timer* timer : doomed) {
        timer->manager = nullptr;
        delete timer;
    }
}

void TimerManager::AddTimer(Timer* timer) {
    // Adding a timer twice keeps its one slot and its creation number.
    if (!timer || HasTimer(timer))
        return;
    timer->manager = this;
    timer->creationNumber = nextCreationNumber++;
    timers.push_back(timer);
}

void TimerManager::ReleaseTimer(Timer* timer) {
    auto it = std::find(timers.begin(), timers.end(), timer);
    if (it == timers.end())
        return;
    timer->manager = nullptr;
    // Update walks by index up to a count taken at the start; erasing here during a pass would
    // shift later timers and make it skip one.
    if (passDepth > 0)
        *it = nullptr;
    else
        timers.erase(it);
}

bool TimerManager::HasTimer(const Timer* timer) const {
    return timer && std::find(timers.begin(), timers.end(), timer) != timers.end();
}

size_t TimerManager::GetCount() const {
    return (size_t)std::count_if(timers.begin(), timers.end(), [](Timer* t) { return t != nullptr; });
}

float TimerManager::GetTimeToNextDue() const {
    float next = -1;
    for (const Timer* timer : timers) {
        if (!timer || !timer->running)
            continue;
        // With a duration of 500 and 200 elapsed, 300 is left.
        const float left = std::max(0.0f, timer->duration - timer->elapsed);
        if (next < 0 || left < next)
            next = left;
    }
    return next;
}

void TimerManager::compact() {
    timers.erase(std::remove(timers.begin(), timers.end(), nullptr), timers.end());
}

// Returns a copy, so callers can release or add timers while they go through the result.
std::vector<Timer*> TimerManager::matching(const String& tag) const {
    std::vector<Timer*> found;
    for (Timer* timer : timers)
        if (timer && timer->tag == tag)
            found.push_back(timer);
    return found;
}

void TimerManager::Update(float ms) {
    ++passDepth;
    // Timers created during the pass start counting in the next update.
    const size_t count = timers.size();
    // The slot is read afresh on every step, because a callback may have emptied it or made the
    // vector reallocate.
    for (size_t i = 0; i < count; ++i)
        if (Timer* timer = timers[i])
            timer->Update(ms);
    --passDepth;
    if (passDepth > 0)
        return;

    std::vector<Timer*> finished;
    for (Timer*& timer : timers)
        if (timer && timer->WantsDelete()) {
            finished.push_back(timer);
            // Detached before the delete, so the destructor does not come back to ReleaseTimer.
            timer->manager = nullptr;
            timer = nullptr;
        }
    finished.insert(finished.end(), doomed.begin(), doomed.end());
    doomed.clear();
    compact();
    for (Timer* timer : finished)
        delete timer;
}

void TimerManager::ReleaseByTag(const String& tag) {
    for (Timer* timer : matching(tag)) {
        ReleaseTimer(timer);
        if (passDepth > 0) {
            // A callback may be releasing its own timer: delete after the pass.
            timer->running = false;
            doomed.push_back(timer);
        } else {
            delete timer;
        }
    }
}

void TimerManager::PauseByTag(const String& tag) {
    for (Timer* timer : matching(tag))
        timer->running = false;
}

void TimerManager::ResumeByTag(const String& tag) {
    for (Timer* timer : matching(tag))
        timer->running = true;
}

void TimerManager::FireByTag(const String& tag) {
    ++passDepth;
    for (Timer* timer : matching(tag))
        timer->OnTime();
    --passDepth;
    if (passDepth == 0 && !doomed.empty()) {
        std::vector<Timer*> late;
        // Swapped out first, so destructors that release more timers do not change the list being
        // walked.
        late.swap(doomed);
        compact();
        for (Timer* timer : late)
            delete timer;
    }
    if (passDepth == 0)
        compact();
}

} // namespace Brask
