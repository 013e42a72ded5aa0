#include "QORAchievements.h"

#include <algorithm>
#include <utility>

namespace QOR {

const char* const Achievements_ClassName = "Achievements";

bool Achievements::Is(const char* className) const {
    return className == Achievements_ClassName || Brask::DataProvider::Is(className);
}

const char* Achievements::GetQORClassName() const { return Achievements_ClassName; }

void Achievements::AddAchievement(Brask::Ptr<Achievement> achievement) {
    if (achievement)
        achievements.push_back(std::move(achievement));
}

Achievement* Achievements::GetAchievement(const char* name) const {
    for (const Brask::Ptr<Achievement>& achievement : achievements)
        if (name && achievement->GetName() == name)
            return achievement.get();
    return nullptr;
}

void Achievements::StoreAchievementObjectives(const char* name, const char* objective, int count) {
    if (name)
        storedObjectives[Brask::String(name)][Brask::String(objective ? objective : "")] += count;
}

void Achievements::UnstoreAchievementObjectives(const char* name, const char* objective, int count) {
    auto byName = name ? storedObjectives.find(Brask::String(name)) : storedObjectives.end();
    if (byName == storedObjectives.end())
        return;
    auto stored = byName->second.find(Brask::String(objective ? objective : ""));
    if (stored == byName->second.end())
        return;
    stored->second = std::max(0, stored->second - count);
    if (stored->second == 0)
        byName->second.erase(stored);
    if (byName->second.empty())
        storedObjectives.erase(byName);
}

int Achievements::GetStoredObjectives(const char* name, const char* objective) const {
    auto byName = name ? storedObjectives.find(Brask::String(name)) : storedObjectives.end();
    if (byName == storedObjectives.end())
        return 0;
    auto stored = byName->second.find(Brask::String(objective ? objective : ""));
    return stored == byName->second.end() ? 0 : stored->second;
}

void Achievements::ApplyStoredProgresses() {
    for (const auto& [name, byObjective] : storedObjectives) {
        Achievement* achievement = GetAchievement(name.c_str());
        if (!achievement)
            continue;
        for (const auto& [objective, count] : byObjective) {
            if (!objective.isEmpty()) {
                achievement->AchieveObjectives(objective, count);
                continue;
            }
            for (int i = 0; i < count; ++i)
                achievement->AchieveObjective();
        }
    }
    storedObjectives.clear();
}

void Achievements::Reset() {
    for (const Brask::Ptr<Achievement>& achievement : achievements)
        achievement->Reset();
    storedObjectives.clear();
    syncEnabled = false;
}

} // namespace QOR
