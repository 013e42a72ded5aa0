#pragma once
// A vertical list in which every tap toggles a checked state per item;
// checked items are shown as selected.
#include "QORUIScrollList.h"

namespace QOR {

class UICheckList : public UIScrollList {
public:
    static const char* const CLASS_NAME; // "UICheckList"

    explicit UICheckList(ListType type);
    UICheckList(Brask::Texture* texture, ListType type);
    UICheckList(const char* image, ListType type);
    UICheckList(uint8_t r, uint8_t g, uint8_t b, uint8_t a, ListType type);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Every item unchecked again.
    void NotifyDataSetChanged() override;
    void NotifyDataSetInvalid() override;
    // Checked; false outside the items.
    bool IsSelected(int index) const override;
    void ProcessSelection(int index) override;

    int GetCheckedCount() const { return checkedCount; }

protected:
    std::vector<bool> checked;
    int32_t checkedCount = 0;
};

} // namespace QOR
