#pragma once
// One achievement of the game: its name, its objective count and the
// progress made towards it (objectives met, named objectives, the best
// attempt at a counted objective that fell short).
#include "BraskRefCount.h"
#include "BraskString.h"

#include <cstdint>
#include <set>

namespace QOR {

class Achievement : public Brask::RefCount {
public:
    // `objectivesCount` 0: a plain achievement, done with its first objective.
    explicit Achievement(const Brask::String& name, int32_t objectivesCount = 0)
        : name(name), objectivesCount(objectivesCount) {}

    const Brask::String& GetName() const { return name; }
    int32_t GetProgress() const { return progress; }
    int32_t GetObjectivesCount() const { return objectivesCount; }
    // The best attempt that fell short of the objective count.
    int32_t GetBestProgress() const { return bestProgress; }
    bool IsCompleted() const { return progress >= objectivesCount; }
    bool HasObjective(const Brask::String& objective) const { return objectives.count(objective) != 0; }

    // Raises the progress by one.
    void AchieveObjective() { ++progress; }
    // Marks the named objective met; a name met before changes nothing.
    void AchieveObjective(const Brask::String& objective);
    // Marks the named objective met with `count` objectives (none below 1);
    // a name met before changes nothing.
    void AchieveObjectives(const Brask::String& objective, int count);
    // An attempt at a counted achievement: below the objective count it only
    // raises the best attempt; at or above it the attempt is the progress.
    void SetObjectivesAttempt(int count);
    // Back to no progress: nothing met, no best attempt.
    void Reset() {
        progress = 0;
        bestProgress = 0;
        objectives.clear();
    }

private:
    Brask::String name;
    int32_t objectivesCount = 0;
    int32_t progress = 0;
    int32_t bestProgress = 0;
    std::set<Brask::String> objectives;
};

} // namespace QOR
