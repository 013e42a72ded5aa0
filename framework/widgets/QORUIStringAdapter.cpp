/*
 * Turns lists of strings into one-line text rows for lists and dropdowns, and for the first
 * adapter keeps a table saying where each row stood before the last change. Adding strings first
 * resets that table to the identity, then appends new rows as -1, sorts both vectors by one
 * permutation when asked, and notifies last, so observers see strings and table already in step.
 * Both adapters build their rows through one shared helper and differ only in the look they pass.
 */
#include "QORUIStringAdapter.h"

#include "QORUIManager.h"
#include "QORUITextArea.h"

namespace QOR {

namespace {

// The font name, else the manager's default font; false when neither.
bool ResolveFont(const char* font, Brask::String& out) {
    if (!font)
        if (UIManager* manager = UIManager::GetInstance())
            font = manager->GetDefaultFont();
    // A null pointer cannot be assigned to the string, so a missing font leaves the name empty and
    // the return value tells the caller.
    out = font ? font : "";
    return font != nullptr;
}

// The parts of a row's look in which the two adapters differ; the rest is fixed in StringView.
struct StringViewLook {
    float padding;
    float height;
    uint8_t selectedGrey;
};

// A one-line text area filling the list's width; `view` is reused when it
// is a text area.
Brask::Ptr<Component> StringView(const Brask::String& text, int position, Component* view, Component* parent,
                                 bool selected, const StringViewLook& look) {
    Brask::Ptr<UITextArea> area;
    if (view && view->Is(UITextArea::CLASS_NAME))
        area = static_cast<UITextArea*>(view);
    else
        area = new UITextArea("", UITextArea::FIT_NONE, nullptr);
    // A reused view still carries another item's text, stripe and selection, so everything is set
    // again for old and new areas alike.
    area->SetTextColor(CIwColour(255, 255, 255, 255));
    area->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    area->SetPadding(look.padding, look.padding, look.padding, look.padding);
    area->GetTextLabel()->SetHAlign(Brask::TextStyle::H_LEFT);
    area->SetTextfitType(UITextArea::FIT_SHRINK_TEXT);
    area->SetSize(parent ? parent->GetWidth() : 0.0f, look.height);
    area->SetBgType(Area::BgColor);
    // Selection overrides the stripe: unselected, position 0 gets grey 40 and position 1 gets 10.
    const uint8_t grey = selected ? look.selectedGrey : (position % 2 == 0 ? 40 : 10);
    area->SetBgColor(grey, grey, grey, 255);
    area->SetText(text.c_str());
    return Brask::Ptr<Component>(area.get());
}

bool InRange(int position, size_t count) { return position >= 0 && size_t(position) < count; }

} // namespace

// ---- String adapter ----

UIStringAdapter::UIStringAdapter(const std::vector<Brask::String>& list, const char* font)
    : oldPositions(list.size(), -1), strings(list) {
    ready = ResolveFont(font, fontName);
}

UIStringAdapter::UIStringAdapter(const char* font) { ready = ResolveFont(font, fontName); }

Brask::Ptr<Component> UIStringAdapter::GetComponent(int position, Component* view, Component* parent, bool selected) {
    if (!InRange(position, strings.size()))
        return nullptr;
    // Padding grows with the row: the default height of 100 gives 15.
    return StringView(strings[size_t(position)], position, view, parent, selected,
                      StringViewLook{0.15f * itemHeight, itemHeight, 120});
}

int UIStringAdapter::GetOldPosition(int position) const {
    if (oldPositions.empty())
        return position; // nothing recorded since the strings were cleared
    return InRange(position, oldPositions.size()) ? oldPositions[size_t(position)] : -1;
}

// Inverse of GetOldPosition by linear search; -1 means the old item is gone. The shorter length
// bounds the search because GetData lets callers resize the strings alone.
int UIStringAdapter::GetNewPosition(int oldPosition) const {
    const size_t count = std::min(strings.size(), oldPositions.size());
    for (size_t p = 0; p < count; ++p)
        if (oldPositions[p] == oldPosition)
            return int(p);
    return -1;
}

void UIStringAdapter::RefreshPositions() {
    for (size_t i = 0; i < oldPositions.size(); ++i)
        oldPositions[i] = int32_t(i);
}

void UIStringAdapter::AddString(Brask::String value, bool sort) {
    // With "a", "ccc" and a sorted "bb", the table goes from 0, 1 to 0, -1, 1: "ccc" is now at 2
    // and came from 1.
    RefreshPositions(); // the positions before the change are exact
    strings.push_back(std::move(value));
    oldPositions.push_back(-1);
    if (sort || keepSorted)
        Sort();
    NotifyDataSetChanged();
}

void UIStringAdapter::AddStrings(const std::vector<Brask::String>& list, bool sort) {
    RefreshPositions();
    for (const Brask::String& value : list) {
        strings.push_back(value);
        oldPositions.push_back(-1);
    }
    if (sort || keepSorted)
        Sort();
    // One notification covers the whole batch, so observers compare against the list as it was
    // before the first addition.
    NotifyDataSetChanged();
}

void UIStringAdapter::ClearStrings() {
    strings.clear();
    oldPositions.clear();
    NotifyDataSetChanged();
}

// Does not notify; a direct caller has to do that.
void UIStringAdapter::Sort() {
    // The engine's string order ranks longer strings first; the list shows
    // that order reversed.
    const std::vector<size_t> order =
        SortPermutation(strings, [](const Brask::String& a, const Brask::String& b) { return b < a; });
    ApplyPermutationInPlace(strings, order);
    // Strings added through GetData have no entry yet; they count as new, and the lengths must
    // match before the shared permutation is applied.
    oldPositions.resize(strings.size(), -1);
    ApplyPermutationInPlace(oldPositions, order);
}

// ---- String dropdown adapter ----

UIStringDropdownAdapter::UIStringDropdownAdapter(const std::vector<Brask::String>& list, const char* font)
    : strings(list) {
    ready = ResolveFont(font, fontName);
}

UIStringDropdownAdapter::UIStringDropdownAdapter(const char* font) { ready = ResolveFont(font, fontName); }

Brask::Ptr<Component> UIStringDropdownAdapter::GetComponent(int position, Component* view, Component* parent,
                                                            bool selected) {
    if (!InRange(position, strings.size()))
        return nullptr;
    return StringView(strings[size_t(position)], position, view, parent, selected, StringViewLook{15, 100, 125});
}

Brask::Ptr<Component> UIStringDropdownAdapter::GetPreviewComponent(int position, Component* view,
                                                                   UIComponent* parent, bool) {
    // The caller's flag is ignored, so the preview has the selected grey of 125 at even and odd
    // positions.
    return GetComponent(position, view, parent, true);
}

} // namespace QOR
