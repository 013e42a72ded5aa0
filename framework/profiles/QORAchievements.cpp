#include "QORAchievements.h"

namespace QOR {

const char* const Achievements_ClassName = "Achievements";

bool Achievements::Is(const char* className) const {
    return className == Achievements_ClassName || Brask::DataProvider::Is(className);
}

const char* Achievements::GetQORClassName() const { return Achievements_ClassName; }

} // namespace QOR
