/*
 * Builds dropdown views from its own copy of the entries: an area with a title and a description
 * for a list item, and one label with the short name for the preview. Both builders reuse the view
 * passed in if it has the right shape, then write texts, sizes and style again, so that a view can
 * move from one entry to another. A position outside the entries yields no view.
 */
#include "QORUIBigPreviewDropdown.h"

#include "QORBMLabel.h"
#include "QORUIComponent.h"
#include "QORUIManager.h"

namespace QOR {

namespace {

Brask::String Text(const char* value) { return Brask::String(value ? value : ""); }

// A checked cast that also accepts null, so callers need to test only the result.
BMLabel* AsLabel(Component* component) {
    return (component && component->Is(BMLabel::CLASS_NAME)) ? static_cast<BMLabel*>(component) : nullptr;
}

void ShowCentred(BMLabel& label, const Brask::String& text, int size) {
    label.SetText(text.c_str());
    label.SetFontSize2Scale(size);
    label.SetHAlign(Brask::TextStyle::H_CENTER);
    label.SetVAlign(Brask::TextStyle::V_MIDDLE);
    // Fitting comes last so that it works with the new text and font size.
    label.ResizeTextToFitBMLabel();
}

} // namespace

// The parameters take extraB before extraA, while the struct declares extraA first; arguments
// passed in member order would land in the wrong fields.
UIBIgPreviewData::UIBIgPreviewData(const char* shortName, const char* title, const char* description,
                                   const char* extraB, const char* extraA)
    : shortName(Text(shortName)), extraA(Text(extraA)), title(Text(title)), description(Text(description)),
      extraB(Text(extraB)) {}

UIBigPreviewDropdown::UIBigPreviewDropdown(const std::vector<UIBIgPreviewData>& list, const char* font)
    : items(list) {
    // The manager is asked only when the caller gave no font. If that yields none either, the name
    // stays empty and the adapter is not ready, even with items.
    if (!font)
        if (UIManager* manager = UIManager::GetInstance())
            font = manager->GetDefaultFont();
    fontName = font ? font : "";
    ready = font != nullptr && !items.empty();
}

const UIBIgPreviewData& UIBigPreviewDropdown::GetItem(int position) const {
    // One shared empty entry lets the method return a reference for a bad position too. A
    // reference to a real entry is valid only as long as this adapter's items.
    static const UIBIgPreviewData empty;
    return (position >= 0 && size_t(position) < items.size()) ? items[size_t(position)] : empty;
}

Brask::Ptr<Component> UIBigPreviewDropdown::GetComponent(int position, Component* view, Component* parent, bool) {
    if (position < 0 || size_t(position) >= items.size())
        return nullptr;
    Brask::Ptr<Area> area;
    BMLabel* title = nullptr;
    BMLabel* description = nullptr;
    // Only an area with exactly two children, both labels, is reused; the first is taken as the
    // title and the second as the description. Anything else leads to a new area below.
    if (view && view->Is(Area::CLASS_NAME) && view->GetChildren().size() == 2) {
        title = AsLabel(view->GetChildren().front().get());
        description = AsLabel(view->GetChildren().back().get());
        if (title && description)
            area = static_cast<Area*>(view);
    }
    if (!area) {
        area = new Area(Area::BgNone);
        Brask::Ptr<BMLabel> made[2];
        for (int i = 0; i < 2; ++i) {
            // The centres lie at y 50 and 150. With a height of 100 and the pivot in the middle,
            // the title covers 0 to 100 and the description 100 to 200, which fills the item's
            // height of 200.
            made[i] = new BMLabel(fontName.c_str(), 750, 50 + 100.0f * float(i), 1000, 100, "", false);
            made[i]->SetPivot(0.5f, 0.5f);
            area->Add(Brask::RefCountedPtr<Component>(made[i].get()));
        }
        // The plain pointers stay valid after the local array is gone, because the area holds the
        // labels as children.
        title = made[0].get();
        description = made[1].get();
    }
    const UIBIgPreviewData& item = items[size_t(position)];
    area->SetPosition(0, 0);
    // The width must be set before the labels are placed, since their x is half of it: 1500 gives
    // 750. Without a parent the width is 0.
    area->SetSize(parent ? parent->GetWidth() : 0.0f, 200);
    // Without a description the title takes the middle of the item. The
    // title's y is set for every entry, also in a reused view: kept from an
    // earlier entry without a description, the title (then 50 to 150) would
    // lie over the description (100 to 200).
    title->SetPosition(area->GetWidth() / 2, item.description.isEmpty() ? 100.0f : 50.0f);
    // Only x follows the width; y keeps the value from creation.
    description->SetPosition(area->GetWidth() / 2, description->GetY());
    ShowCentred(*title, item.title, 50);
    ShowCentred(*description, item.description, 35);
    area->SetBgType(Area::BgColor);
    // Even positions get the lighter grey and odd ones the darker, so neighbours differ. It is set
    // on every call because a reused view may come from a position of the other kind.
    const uint8_t grey = position % 2 == 0 ? 40 : 10;
    area->SetBgColor(grey, grey, grey, 255);
    return Brask::Ptr<Component>(area.get());
}

Brask::Ptr<Component> UIBigPreviewDropdown::GetPreviewComponent(int position, Component* view, UIComponent* parent,
                                                                bool) {
    if (position < 0 || size_t(position) >= items.size())
        return nullptr;
    const float width = parent ? parent->GetWidth() : 0.0f, height = parent ? parent->GetHeight() : 0.0f;
    // A missing view, or one that is not a label, gives null here and leads to a new label.
    Brask::Ptr<BMLabel> label(AsLabel(view));
    if (!label)
        label = new BMLabel(fontName.c_str(), 0, 0, width, height, "", false);
    // New and reused labels both run through these steps, so a reused one takes on the parent's
    // present size.
    label->SetSize(width, height);
    label->SetFontSize2Scale(50);
    label->SetTextAutoresizing(true);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetText(items[size_t(position)].shortName.c_str());
    return Brask::Ptr<Component>(label.get());
}

} // namespace QOR
