#pragma once
// The game's achievements provider: the framework's, registered under
// "Achievements" at start-up, making the game's achievements and keeping
// the derived ones (expansion collections, completion counts) in step.
#include "QORAchievements.h"

namespace VURN {

class Achievements : public QOR::Achievements {
public:
    Brask::Ptr<QOR::Achievement> CreateAchievement(const Brask::String& name) override;
    // The game keeps achievement calls out of its event logs.
    bool UsesEventSystemForAchievement(const QOR::Achievement*) const override { return false; }
    void FixConsistency() override;
    void OnAchievementCompleted(QOR::Achievement* achievement) override;

    // The expansion collections receive every objective of their base ones.
    void UpdateExpansionAchievements();
    // The "completion_*" achievements rise to the number of completed
    // visible achievements they count.
    void UpdateCompletionAchievements();
};

} // namespace VURN
