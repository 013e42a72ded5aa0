#pragma once
// One achievement of the game: its name and the number of objectives met.
#include "BraskRefCount.h"
#include "BraskString.h"

#include <cstdint>

namespace QOR {

class Achievement : public Brask::RefCount {
public:
    explicit Achievement(const Brask::String& name) : name(name) {}

    const Brask::String& GetName() const { return name; }
    int32_t GetProgress() const { return progress; }
    // Raises the progress by one.
    void AchieveObjective() { ++progress; }
    // An attempt at a multi-objective achievement: the best value attempted
    // so far is kept for the game's progress to be applied from.
    void SetObjectivesAttempt(int value) { bestAttempt = value > bestAttempt ? value : bestAttempt; }
    int32_t GetBestAttempt() const { return bestAttempt; }

private:
    Brask::String name;
    int32_t progress = 0;
    int32_t bestAttempt = 0;
};

} // namespace QOR
