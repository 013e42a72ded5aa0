/*
 * Feeds the list view from an achievements adapter: SetAchievements keeps it here and hands it to
 * the base list, and the two overrides ask it for item views and their height.
 */
#include "QORAchievementList.h"

namespace QOR {

void AchievementList::SetAchievements(AchievementsAdapter* adapter) {
    achievements = adapter;
    SetAdapterInternal(adapter);
}

Brask::Ptr<Component> AchievementList::CreateItemComponent(int32_t index, float width, float height,
                                                           Brask::Ptr<Component>) {
    // A missing adapter, an index out of range and an empty entry all give a null view; the empty
    // entry must be caught before it is dereferenced below.
    if (!achievements || index < 0 || index >= achievements->GetCount() || !achievements->GetItem(index))
        return nullptr;
    return achievements->CreateAchievementView(GetCanvas(), width, height, *achievements->GetItem(index));
}

void AchievementList::DetermineDisplayedSizes(float breadth) {
    if (!achievements || displayed.empty())
        return;
    const float height = achievements->GetAchievementViewHeight(breadth);
    for (DisplayedView& view : displayed) {
        view.width = breadth;
        view.height = height;
    }
}

} // namespace QOR
