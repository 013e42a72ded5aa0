/*
 * Sets up an entry with its own background and an empty mapping, and later takes in one component.
 * The item's size drives both the fitting of the component and the background, so it has to be set
 * before PutComponent is called.
 */
#include "QORScrollItem.h"

#include <algorithm>

namespace QOR {

const char* const ScrollItem::CLASS_NAME = "ScrollItem";

ScrollItem::ScrollItem() : Area(BgNone) { Init(200, 200); }

ScrollItem::ScrollItem(float width, float height) : Area(BgNone) { Init(width, height); }

void ScrollItem::Init(float width, float height) {
    SetSize(width, height);
    background = new Area(BgNone);
    background->SetSize(width, height);
    // Added during construction, so the background is a child before any content is.
    Add(Brask::Ptr<Component>(background.get()), 0, 0);
    data = new Brask::ConfigMapping();
}

bool ScrollItem::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

void ScrollItem::ScaleItemComponent() {
    if (!content)
        return;
    const float contentWidth = content->GetWidth() * content->GetScaleX();
    const float contentHeight = content->GetHeight() * content->GetScaleY();
    const float rx = contentWidth > GetWidth() ? GetWidth() / contentWidth : 1.0f;
    const float ry = contentHeight > GetHeight() ? GetHeight() / contentHeight : 1.0f;
    if (rx < 1 || ry < 1) {
        const float r = std::max(rx, ry);
        content->SetScaleXY(r, r);
    }
}

void ScrollItem::PutComponent(Component* component, float x, float y) {
    content = component;
    ScaleItemComponent();
    if (content)
        Add(content, x, y);
    // Init gave the background the size of that moment; an item resized since then would otherwise
    // show a selection mark of the wrong size.
    background->SetSize(GetWidth(), GetHeight());
}

} // namespace QOR
