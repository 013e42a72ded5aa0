/*
 * Builds a caption button with a hidden list of texts below it, and keeps the caption in step with
 * the selected entry. The owner reports button taps through OnButtonTaped and passes gestures to
 * ProcessGesture; a tap that hits an entry ends in OnItemSelect, which also hides the list. The
 * animations and the drag steps are shared with the other combo box through ComboList.
 */
#include "QORComboBoxText.h"

#include "BraskResourceManager.h"
#include "QORComboBox.h"
#include "QORScene.h"
#include "QORUIManager.h"

namespace QOR {

ComboBoxText::ComboBoxText(Scene* owner, const Brask::String& buttonImage, const Brask::String& caption,
                           const std::vector<Brask::String>& items) {
    scene.AssignPtr(owner);
    const UIManager* manager = UIManager::GetInstance();
    const char* font = manager && manager->GetDefaultFont() ? manager->GetDefaultFont() : "";
    ButtonUtils::CreateButtonHelper(this, button, 0, buttonImage.c_str(), 0, 0, false, nullptr);
    // The button starts with the given caption and not with the first entry, although
    // selectedIndex is already 0.
    if (button)
        button->SetCaption(caption, Brask::String(font), kFontSize);
    const float buttonWidth = button ? button->GetWidth() : 0;
    const float buttonHeight = button ? button->GetHeight() : 0;

    // As high as its entries together, with no upper limit: 15 entries give 1500.
    list = new TextScrollArea(buttonWidth, float(items.size()) * kEntryHeight);
    list->drawLayer = GetDrawLayer(0) + 1;
    list->animLayer = GetDrawLayer(0) + 1;
    list->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    list->SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
    if (*font)
        list->SetFont(Brask::Ptr<Brask::FontSimple>(Brask::ResourceManager::GetFont(font)));
    list->SetFontSize(kFontSize);
    list->SetTextFormating(Brask::TextStyle::H_CENTER, Brask::TextStyle::V_MIDDLE);
    list->SetBgType(Area::BgColor);
    list->SetBgColor(70, 70, 70, 230);
    // Has to stay the height used for the list's size above, or the entries no longer match it.
    list->lineHeight = kEntryHeight;
    for (const Brask::String& text : items)
        list->AddAreaEntry(text);
    // Laid out once, as in the combo box of components: left piled, a list
    // that fits would settle with its first entry squashed and faded.
    list->ArrangeComponents(nullptr, CIwFVec2(0, 0));
    list->SetVisible(false);
    Add(Brask::Ptr<Component>(list.get()), 0, buttonHeight);
    SetSize(buttonWidth, buttonHeight + list->GetHeight());
}

void ComboBoxText::OnButtonTaped() {
    // Does not toggle: a tap on the button while the list is open changes nothing.
    if (!list || !listHidden)
        return;
    listHidden = false;
    ComboList::Open(*list);
}

void ComboBoxText::HideList() {
    // Lets OnItemSelect call this at any time without replaying the closing animation on a hidden
    // list.
    if (!list || listHidden)
        return;
    listHidden = true;
    ComboList::Close(*list);
}

void ComboBoxText::OnItemSelect(int index, const Brask::String& text) {
    selectedIndex = index;
    if (button)
        button->SetCaptionText(text);
    HideList();
}

void ComboBoxText::SelectItemByIndex(int index) {
    selectedIndex = index;
    list->SelectScrollItemByIndex(index);
    // The text is read back from the list, so the selection above has to come first.
    if (button)
        button->SetCaptionText(list->GetSelectedTextItem());
}

bool ComboBoxText::ProcessGesture(const Brask::GestureEvent* event) {
    if (!event || !list)
        return false;
    if (event->Is(Brask::TapGestureEvent_ClassName)) {
        const auto* tap = static_cast<const Brask::TapGestureEvent*>(event);
        // The hit test also stores the selection in the list, from which the index and the text
        // are then read; a miss leaves the caption alone.
        if (list->SelectScrollItemByWorldPosition(CIwFVec2(tap->x, tap->y)))
            OnItemSelect(list->GetSelectedScrollItemIndex(), list->GetSelectedTextItem());
        return false;
    }
    return ComboList::Drag(*list, scene.get(), event);
}

} // namespace QOR
