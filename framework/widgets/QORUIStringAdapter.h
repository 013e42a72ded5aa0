#pragma once
// Adapters of plain strings: the string adapter of combo boxes and lists,
// which records where each item came from across a change, and the string
// adapter of dropdowns. Their views are one-line text areas on a dark
// background striped by position, lighter when selected.
#include "BraskString.h"
#include "QORUIListAdapter.h"

namespace QOR {

class UIStringAdapter : public UIListAdapter {
public:
    // A null font is the user-interface manager's default font; the
    // adapter is ready when there is a font.
    UIStringAdapter(const std::vector<Brask::String>& strings, const char* font);
    explicit UIStringAdapter(const char* font);

    int GetCount() override { return int(strings.size()); }
    bool isEmpty() override { return strings.empty(); }
    Brask::Ptr<Component> GetComponent(int position, Component* view, Component* parent, bool selected) override;
    int GetOldPosition(int position) const override;
    int GetNewPosition(int oldPosition) const override;
    void RefreshPositions() override;

    // For callers that edit the strings themselves and then notify.
    std::vector<Brask::String>& GetData() { return strings; }
    void AddString(Brask::String value, bool sort);
    void AddStrings(const std::vector<Brask::String>& list, bool sort);
    void ClearStrings();
    // Shorter strings first, strings of equal length by descending bytes;
    // equal strings keep their order. The old positions move along.
    void Sort();

    bool keepSorted = false;
    float itemHeight = 100;

protected:
    std::vector<int32_t> oldPositions;
    std::vector<Brask::String> strings;
    Brask::String fontName;
};

class UIStringDropdownAdapter : public UIDropdownAdapter {
public:
    UIStringDropdownAdapter(const std::vector<Brask::String>& strings, const char* font);
    explicit UIStringDropdownAdapter(const char* font);

    int GetCount() override { return int(strings.size()); }
    bool isEmpty() override { return strings.empty(); }
    Brask::Ptr<Component> GetComponent(int position, Component* view, Component* parent, bool selected) override;
    // The item's view, as selected.
    Brask::Ptr<Component> GetPreviewComponent(int position, Component* view, UIComponent* parent,
                                              bool selected) override;
    std::vector<Brask::String>& GetData() { return strings; }

protected:
    std::vector<Brask::String> strings;
    Brask::String fontName;
};

} // namespace QOR
