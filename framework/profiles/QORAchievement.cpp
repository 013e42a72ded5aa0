#include "QORAchievement.h"

#include <algorithm>

namespace QOR {

void Achievement::AchieveObjective(const Brask::String& objective) {
    if (objectives.insert(objective).second)
        AchieveObjective();
}

void Achievement::AchieveObjectives(const Brask::String& objective, int count) {
    if (!objectives.insert(objective).second)
        return;
    for (int i = 0; i < count; ++i)
        AchieveObjective();
}

void Achievement::SetObjectivesAttempt(int count) {
    if (count < objectivesCount) {
        bestProgress = std::max(bestProgress, count);
        return;
    }
    if (count >= 1 && objectivesCount >= 1 && progress < count) {
        progress = count;
        bestProgress = std::max(bestProgress, count);
    }
}

} // namespace QOR
