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

} // namespace QOR
