/*
 * Creates the game's own achievement objects and works out the progress of achievements that
 * depend on others. A consistency pass first copies objectives from the base collections to their
 * expansion counterparts, then recounts the completed achievements by category. When a visible
 * achievement completes, its popup is shown and only the recount runs. The counts are never kept
 * between calls: a recount starts from zero and walks the whole list.
 */
#include "VURNAchievements.h"

#include "VURNAchievement.h"
#include "VURNGame.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace VURN {

namespace {

// Matches the text anywhere in the name and in either letter case, so "Feat_Completion_X" matches
// too.
bool IsCompletionAchievement(const Brask::String& name) {
    std::string lower = name.c_str();
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return lower.find("completion_") != std::string::npos;
}

} // namespace

// The definition read next sets the name.
Brask::Ptr<QOR::Achievement> Achievements::CreateAchievement(const Brask::String&) {
    Brask::Ptr<QOR::Achievement> achievement(new Achievement());
    achievement->SetOwner(this);
    return achievement;
}

void Achievements::FixConsistency() {
    // Copying comes first, so a collection it completes can already enter the counts taken next.
    UpdateExpansionAchievements();
    UpdateCompletionAchievements();
}

void Achievements::OnAchievementCompleted(QOR::Achievement* achievement) {
    // The recount skips invisible achievements as well, so leaving early here misses no change in
    // the counts.
    if (!achievement || !achievement->IsVisible())
        return;
    if (Game* game = GetVURNGame())
        game->ShowAchievementPopup(achievement);
    UpdateCompletionAchievements();
}

void Achievements::UpdateExpansionAchievements() {
    const char* const pairs[][2] = {{"feat_all_leaders_exp", "feat_all_leaders"},
                                    {"feat_all_wonders_exp", "feat_all_wonders"},
                                    {"feat_all_tactics_exp", "feat_all_tactics"}};
    for (const auto& [expansion, base] : pairs) {
        QOR::Achievement* target = GetAchievement(expansion);
        const QOR::Achievement* source = GetAchievement(base);
        // A pair with either side missing is skipped; the other pairs are still copied.
        if (target && source)
            target->AchieveObjectivesFromAchievement(*source);
    }
}

void Achievements::UpdateCompletionAchievements() {
    int history = 0, historyBase = 0, feats = 0, featsBase = 0, devotion = 0;
    for (const Brask::Ptr<QOR::Achievement>& each : GetAllAchievements()) {
        // Completion achievements are left out so that they never feed the counts they are set
        // from.
        if (!each->IsVisible() || !each->IsCompleted() || IsCompletionAchievement(each->GetName()))
            continue;
        const auto* ours = dynamic_cast<const Achievement*>(each.get());
        // An achievement that is not of the game's own class counts as a base one.
        const bool base = !ours || !ours->IsExpansion();
        const Brask::String& category = each->GetCategory();
        if (category == "history") {
            ++history;
            historyBase += base;
        } else if (category == "feats") {
            ++feats;
            featsBase += base;
        } else if (category == "devotion") {
            ++devotion;
        }
    }
    // With three completed history achievements, one of them from the expansion,
    // "completion_triplets" gets 2 and "completion_triplets_exp" gets 3. Devotion has one total,
    // with no split by expansion.
    const std::pair<const char*, int> counts[] = {{"completion_triplets", historyBase},
                                                  {"completion_triplets_exp", history},
                                                  {"completion_feats", featsBase},
                                                  {"completion_feats_exp", feats},
                                                  {"completion_devotion", devotion}};
    for (const auto& [name, count] : counts)
        if (QOR::Achievement* completion = GetAchievement(name))
            completion->SetObjectivesAchieved(count);
}

} // namespace VURN
