#include "QORAchievements.h"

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

Brask::String Achievements::storeKey(const char* name, const char* objective) {
    Brask::String key(name ? name : "");
    if (objective && *objective) {
        key.Append("/");
        key.Append(objective);
    }
    return key;
}

void Achievements::StoreAchievementObjectives(const char* name, int count) {
    StoreAchievementObjectives(name, nullptr, count);
}

void Achievements::StoreAchievementObjectives(const char* name, const char* objective, int count) {
    const Brask::String key = storeKey(name, objective);
    for (auto& [stored, value] : storedObjectives)
        if (stored == key) {
            value += count;
            return;
        }
    storedObjectives.emplace_back(key, count);
}

void Achievements::UnstoreAchievementObjectives(const char* name, int count) {
    UnstoreAchievementObjectives(name, nullptr, count);
}

void Achievements::UnstoreAchievementObjectives(const char* name, const char* objective, int count) {
    const Brask::String key = storeKey(name, objective);
    for (size_t i = 0; i < storedObjectives.size(); ++i)
        if (storedObjectives[i].first == key) {
            storedObjectives[i].second -= count;
            if (storedObjectives[i].second <= 0)
                storedObjectives.erase(storedObjectives.begin() + (std::ptrdiff_t)i);
            return;
        }
}

int Achievements::GetStoredObjectives(const char* name, const char* objective) const {
    const Brask::String key = storeKey(name, objective);
    for (const auto& [stored, value] : storedObjectives)
        if (stored == key)
            return value;
    return 0;
}

} // namespace QOR
