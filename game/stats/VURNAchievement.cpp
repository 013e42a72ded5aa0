/*
 * Keeps an achievement's stored progress in line with its named objectives and supplies its texts.
 * Each objective achieved goes to the framework's class first and is then followed by
 * CheckConsistency, which may rewrite the progress and the best count through RepairProgress.
 */
#include "VURNAchievement.h"

#include <algorithm>
#include <iterator>

namespace VURN {

namespace {

// Achievements whose progress only counts within one game.
const char* const kWithinOneGame[] = {
    "first_warnings",  "feat_total_war",  "feat_game_score", "feat_game_difference",     "feat_big_culture",
    "feat_big_science", "feat_big_economy", "feat_game_wonders", "feat_hollywood",          "feat_internet",
    "feat_space_flight", "feat_fast_food", "challenges_max_domination", "challenges_max_domination2",
};

bool CountsWithinOneGame(const Brask::String& name, const Brask::String& category) {
    return category == "history" || std::any_of(std::begin(kWithinOneGame), std::end(kWithinOneGame),
                                                [&](const char* listed) { return name == listed; });
}

} // namespace

void Achievement::AchieveObjective(const Brask::String& objective) {
    QOR::Achievement::AchieveObjective(objective);
    CheckConsistency();
}

void Achievement::CheckConsistency() {
    const int named = (int)GetObjectives().size();
    // The best count follows only when it equalled the old progress. With three objectives named
    // and progress 2, a best of 2 becomes 3, while a best of 5 stays 5.
    if (named > 0 && named != GetProgress())
        RepairProgress(named, GetBestCompletedObjectivesCount() == GetProgress() ? named : GetBestCompletedObjectivesCount());
    // Runs after the repair above, so progress just raised there is cleared too: an uncompleted
    // one-game achievement at 3 drops to 0 and keeps its best count.
    if (!IsCompleted() && GetProgress() >= 1 && CountsWithinOneGame(GetName(), GetCategory()))
        RepairProgress(0, GetBestCompletedObjectivesCount());
}

void Achievement::SetCustomDataFromConfig(const Brask::ConfigMapping& entry) {
    if (entry.HasScalar("set"))
        set = entry.GetValueAsString("set", "");
}

Brask::String Achievement::GetTitle(const Brask::StringManager& texts) const { return texts.Msg(GetName()); }

Brask::String Achievement::GetDescription(const Brask::StringManager& texts, Brask::Gender gender) const {
    return texts.Msg(GetCurrentText(), gender, (int)GetObjectivesCount());
}

} // namespace VURN
