/*
 * Replaces the single selection of a scroll list with one flag per item and a running count of the
 * set ones. ProcessSelection flips a flag, IsSelected reports it, and a data change drops them
 * all.
 */
#include "QORUICheckList.h"

namespace QOR {

const char* const UICheckList::CLASS_NAME = "UICheckList";

UICheckList::UICheckList(ListType type) : UIScrollList(type, true, false) {}
UICheckList::UICheckList(Brask::Texture* texture, ListType type) : UIScrollList(texture, type, true, false) {}
UICheckList::UICheckList(const char* image, ListType type) : UIScrollList(image, type, true, false) {}
UICheckList::UICheckList(uint8_t r, uint8_t g, uint8_t b, uint8_t a, ListType type)
    : UIScrollList(r, g, b, a, type, true, false) {}

bool UICheckList::Is(const char* className) const { return className == CLASS_NAME || UIScrollList::Is(className); }

void UICheckList::NotifyDataSetChanged() {
    checkedCount = 0;
    // No adapter or a negative count gives no flags. The reset comes before the base method, so
    // whatever that asks of IsSelected is answered for the new data.
    checked.assign(adapter ? size_t(std::max(adapter->GetCount(), 0)) : 0u, false);
    UIScrollList::NotifyDataSetChanged();
}

void UICheckList::NotifyDataSetInvalid() {
    checkedCount = 0;
    checked.clear();
    UIScrollList::NotifyDataSetInvalid();
}

bool UICheckList::IsSelected(int index) const {
    return index >= 0 && size_t(index) < checked.size() && checked[size_t(index)];
}

void UICheckList::ProcessSelection(int index) {
    // An adapter set without a data change yet has items but no flags.
    if (adapter && index >= 0 && size_t(index) >= checked.size() && index < adapter->GetCount())
        checked.resize(size_t(adapter->GetCount()), false);
    if (index < 0 || size_t(index) >= checked.size())
        return;
    checked[size_t(index)] = !checked[size_t(index)];
    // Moving by one with each flip keeps the count equal to the number of set flags: toggling
    // items 2, 5 and 2 again gives 1, 2, 1.
    checkedCount += checked[size_t(index)] ? 1 : -1;
}

} // namespace QOR
