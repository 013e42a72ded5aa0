/*
 * Joins an input box, a scroll list and a string adapter into a box with suggestions. The box
 * listens to its own input events and the list's selection and observes the adapter, so typing,
 * choosing and new data all arrive here. UpdateList decides whether the list shows, and runs again
 * with transform rebuilds, state updates and data changes; ShowList then works out its size and
 * side.
 */
#include "QORUIComboBox.h"

#include <algorithm>
#include <cmath>

namespace QOR {

const char* const UIComboBox::CLASS_NAME = "UIComboBox";

UIComboBox::UIComboBox() { InitComboBox(); }

UIComboBox::UIComboBox(const char* hint, TextfitType fit, const char* fontName) : UIInputBox(hint, fit, fontName) {
    InitComboBox();
}

UIComboBox::UIComboBox(const char* hint, Brask::Texture* background, TextfitType fit, const char* fontName)
    : UIInputBox(hint, background, fit, fontName) {
    InitComboBox();
}

UIComboBox::UIComboBox(const char* hint, const char* backgroundImage, TextfitType fit, const char* fontName)
    : UIInputBox(hint, backgroundImage, fit, fontName) {
    InitComboBox();
}

UIComboBox::UIComboBox(const char* hint, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit,
                       const char* fontName)
    : UIInputBox(hint, r, g, b, a, fit, fontName) {
    InitComboBox();
}

UIComboBox::~UIComboBox() {
    if (adapter)
        adapter->UnregisterDataSetObserver(this);
}

bool UIComboBox::Is(const char* className) const { return className == CLASS_NAME || UIInputBox::Is(className); }

void UIComboBox::InitComboBox() {
    expandDirection = EXPAND_DOWN;
    dropDownList = new UIScrollList(UIScrollList::LIST_PLAIN, true, false);
    dropDownList->RegisterListener(UIOnSelectEvent::CLASS_NAME, this);
    // As a child of the box the list is placed relative to it, which ShowList relies on.
    Add(Brask::RefCountedPtr<Component>(dropDownList.get()));
    RegisterListener(UIInputChangeEvent::CLASS_NAME, this);
    RegisterListener(UIInputSubmitEvent::CLASS_NAME, this);
    HideList();
}

void UIComboBox::SetAdapter(UIStringAdapter* value) {
    // Leaves the old adapter first, or its later changes would still reach this box. Passing null
    // just detaches.
    if (adapter)
        adapter->UnregisterDataSetObserver(this);
    adapter = value;
    dropDownList->SetAdapter(value);
    if (adapter)
        adapter->RegisterDataSetObserver(this);
}

void UIComboBox::SetExpandDirection(ExpandDirection direction) {
    if (direction == expandDirection)
        return;
    expandDirection = direction;
    UpdateList();
}

void UIComboBox::UpdateList() {
    if (!dropDownList)
        return; // still being built
    if (adapter && IsFocused() && adapter->IsReady() && !text.isEmpty())
        ShowList();
    else
        HideList();
}

void UIComboBox::HideList() {
    dropDownList->SetVisible(false);
    // ShowList extends the touch range above (1) or below (3) by the list's height; with the list
    // hidden both go back to 0.
    touchExtension[1] = 0;
    touchExtension[3] = 0;
}

void UIComboBox::ShowList() {
    dropDownList->SetVisible(true);
    const float row = dropDownList->GetAverageItemSize();
    // Ten units stay free at the top. With rows of 40, a box at y 500 has room for min(490, 400) =
    // 400, one at y 150 only for 140.
    const float y = GetWorldPos2(CIwFVec2(0, 0)).y;
    // The room is measured upwards from the box whatever the direction.
    const float room = std::min(y - 10, 10 * row);
    const float content = dropDownList->GetContentSize();
    float height = 0;
    // With rows of 40 and a room of 400, a content of 200 fits and gives 200, while 600 gives 40 *
    // (10 - 0.5) = 380. A room of 140 gives 2.5 rows, 100. The lower bound of 2 keeps at least one
    // and a half rows even when the room is smaller or negative, and the test on the row avoids
    // dividing by zero.
    if (content <= room)
        height = content;
    else if (row > 1)
        height = row * (std::floor(std::max(room / row, 2.0f)) - 0.5f); // half of a last row shows
    // Resizing lays the list out again: only when the size changes.
    if (dropDownList->GetWidth() != GetWidth() || dropDownList->GetHeight() != height)
        dropDownList->SetSize(GetWidth(), height);
    // Upwards the list starts its own height above the box, downwards at the box's lower edge. The
    // opposite extension is cleared because the direction may have changed since the last call.
    if (expandDirection == EXPAND_UP) {
        dropDownList->SetPosition(dropDownList->GetX(), -height);
        touchExtension[1] = height;
        touchExtension[3] = 0;
    } else {
        dropDownList->SetPosition(dropDownList->GetX(), GetHeight());
        touchExtension[1] = 0;
        touchExtension[3] = height;
    }
}

void UIComboBox::SetSize(float width, float height) {
    UITextArea::SetSize(width, height);
    if (!dropDownList)
        return;
    // The list keeps its height and goes below the box for now; ShowList places it by direction
    // when it next runs.
    dropDownList->SetPosition(0, height);
    dropDownList->SetSize(width, dropDownList->GetHeight());
}

void UIComboBox::RebuildTransform(bool anim, uint32_t stamp) {
    UIInputBox::RebuildTransform(anim, stamp);
    // Comes after the base call because ShowList reads the box's world position.
    UpdateList();
}

void UIComboBox::UpdateUIState() {
    UIInputBox::UpdateUIState();
    UpdateList();
}

bool UIComboBox::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    if (event->Is(UIInputChangeEvent::CLASS_NAME)) {
        if (!text.isEmpty()) {
            // Changed text starts the suggestions from the top again; without items there is
            // nothing to scroll to.
            if (adapter && adapter->GetCount() > 0)
                dropDownList->ScrollToPos(0);
        } else {
            HideList();
            if (adapter) {
                // The suggestions belonged to text that is gone. The notification comes back to
                // this box as UpdateList, which keeps the list hidden while the text is empty.
                adapter->GetData().clear();
                adapter->NotifyDataSetChanged();
            }
        }
        return true;
    }
    if (event->Is(UIInputSubmitEvent::CLASS_NAME))
        return true;
    // The box sends an event of the same name to its own listeners below, so the sender is checked
    // to take only the list's choice.
    if (event->Is(UIOnSelectEvent::CLASS_NAME) && sender == static_cast<Brask::GestureAccepter*>(dropDownList.get())) {
        const int position = dropDownList->GetSelectedIndex();
        if (adapter && position >= 0 && position < adapter->GetCount())
            SetText(adapter->GetData()[size_t(position)].c_str());
        // The focus must go as well: with text in the box and the focus kept, the next UpdateList
        // would open the list again.
        SetFocus(false);
        HideList();
        // Sent last, so listeners find the chosen text in the box and the list closed.
        InvokeListeners(UIOnSelectEvent::CLASS_NAME, event);
        return true;
    }
    return UIInputBox::ProcessGesture(sender, event);
}

} // namespace QOR
