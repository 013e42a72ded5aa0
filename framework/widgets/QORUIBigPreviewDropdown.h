#pragma once
// A dropdown adapter of entries with a title and a description: each item
// shows both lines, the closed dropdown the entry's short name.
#include "BraskString.h"
#include "QORUIListAdapter.h"

namespace QOR {

// One entry. The value key is free for the caller (the game keeps a
// setting's identifier there); the views show only the short name, the
// title and the description.
struct UIBIgPreviewData {
    UIBIgPreviewData() = default;
    UIBIgPreviewData(const UIBIgPreviewData&) = default;
    UIBIgPreviewData& operator=(const UIBIgPreviewData&) = default;
    // A null text gives the empty string; the value key stays empty.
    UIBIgPreviewData(const char* shortName, const char* title, const char* description, const char* extraB,
                     const char* extraA);

    Brask::String shortName;
    Brask::String extraA;
    Brask::String title;
    Brask::String description;
    Brask::String extraB;
    Brask::String valueKey;
};

class UIBigPreviewDropdown : public UIDropdownAdapter {
public:
    // Ready when there is a font (null: the manager's default) and an item.
    UIBigPreviewDropdown(const std::vector<UIBIgPreviewData>& items, const char* font);

    int GetCount() override { return int(items.size()); }
    bool isEmpty() override { return items.empty(); }
    // An empty entry for a position outside the items.
    const UIBIgPreviewData& GetItem(int position) const;
    // An area of two centred labels, 200 high; reuses an area of two labels.
    Brask::Ptr<Component> GetComponent(int position, Component* view, Component* parent, bool selected) override;
    // A label of the dropdown's size with the short name; reuses a label.
    Brask::Ptr<Component> GetPreviewComponent(int position, Component* view, UIComponent* parent,
                                              bool selected) override;

protected:
    std::vector<UIBIgPreviewData> items;
    Brask::String fontName;
};

} // namespace QOR
