#pragma once
// The list view of the achievements screen: the current category's adapter
// makes the item views, each as wide as the list and as high as the
// adapter says.
#include "QORAchievementsAdapter.h"
#include "QORListView.h"

namespace QOR {

class AchievementList : public ListView {
public:
    explicit AchievementList(const Config& config) : ListView(config) {}

    void SetAchievements(AchievementsAdapter* adapter);
    AchievementsAdapter* GetAchievements() const { return achievements.get(); }

    Brask::Ptr<Component> CreateItemComponent(int32_t index, float width, float height,
                                              Brask::Ptr<Component> recycled) override;
    void DetermineDisplayedSizes(float breadth) override;

private:
    Brask::Ptr<AchievementsAdapter> achievements;
};

} // namespace QOR
