#pragma once
// The achievements of one category for the achievements list, in
// definition order. A game makes the item views and says their height.
#include "QORAchievement.h"
#include "QORDataAdapter.h"

#include <vector>

namespace QOR {

class Component;

// Definition order; an empty entry sorts after every achievement.
struct AchievementOrderComparator {
    bool operator()(const Brask::Ptr<Achievement>& a, const Brask::Ptr<Achievement>& b) const;
};

class AchievementsAdapter : public DataAdapter {
public:
    ~AchievementsAdapter() override = default;

    int32_t GetCount() const override { return int32_t(achievements.size()); }
    // The achievement's identity: its item stays with it across changes.
    uint64_t GetItemID(int32_t index) const override;
    // Completed achievements of this category still marked new.
    virtual int GetNewCount() const;
    virtual float GetAchievementViewHeight(float width) = 0;
    virtual Brask::Ptr<Component> CreateAchievementView(Component* parent, float width, float height,
                                                        const Achievement& achievement) = 0;

    const Brask::Ptr<Achievement>& GetItem(int32_t index) const { return achievements.at(size_t(index)); }
    // Appends, keeps the display order and marks the change.
    void AddAchiev(Brask::Ptr<Achievement> achievement);
    // The category of the first achievement; "" when empty.
    Brask::String GetCategoryName() const;
    // A change of the data shown (the list rebuilds its items).
    void Touch() { MarkChanged(); }

private:
    std::vector<Brask::Ptr<Achievement>> achievements;
};

} // namespace QOR
