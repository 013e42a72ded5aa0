/*
 * Keeps a vector of achievements sorted by their order value and answers identities, the count of
 * new ones and the category name from it.
 */
#include "QORAchievementsAdapter.h"

#include <algorithm>

namespace QOR {

bool AchievementOrderComparator::operator()(const Brask::Ptr<Achievement>& a, const Brask::Ptr<Achievement>& b) const {
    // Two empty entries compare as false, as the strict ordering that the sort needs demands.
    if (!a || !b)
        return a && !b;
    return a->GetOrder() < b->GetOrder();
}

uint64_t AchievementsAdapter::GetItemID(int32_t index) const {
    if (index < 0 || size_t(index) >= achievements.size())
        return 0;
    return uint64_t(reinterpret_cast<uintptr_t>(achievements[size_t(index)].get()));
}

int AchievementsAdapter::GetNewCount() const {
    return int(std::count_if(achievements.begin(), achievements.end(), [](const Brask::Ptr<Achievement>& a) {
        return a && a->IsCompleted() && a->IsNew();
    }));
}

void AchievementsAdapter::AddAchiev(Brask::Ptr<Achievement> achievement) {
    achievements.push_back(std::move(achievement));
    // Stable, so equal orders stay as added: 5, 2 and a second 2 end as 2, 2, 5 with the earlier 2
    // first. Sorting precedes the mark, so the change is announced with the order settled.
    std::stable_sort(achievements.begin(), achievements.end(), AchievementOrderComparator());
    MarkChanged();
}

Brask::String AchievementsAdapter::GetCategoryName() const {
    return achievements.empty() || !achievements.front() ? Brask::String() : achievements.front()->GetCategory();
}

} // namespace QOR
