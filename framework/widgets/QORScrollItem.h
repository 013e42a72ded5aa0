#pragma once
// One entry of a ScrollArea: an area that holds the entry's component, a
// background behind it that marks the selection, and a mapping of free
// data for the entry's owner.
#include "BraskConfig.h"
#include "QORArea.h"

namespace QOR {

class ScrollItem : public Area {
public:
    static const char* const CLASS_NAME; // "ScrollItem"

    ScrollItem();
    ScrollItem(float width, float height);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The entry shows `component` at (x, y), scaled down uniformly when it
    // is larger than the item; the background takes the item's size.
    void PutComponent(Component* component, float x, float y);
    // Scales the current content down uniformly to fit the item.
    void ScaleItemComponent();

    Component* GetContent() const { return content.get(); }
    Area* GetBackground() const { return background.get(); }
    Brask::ConfigMapping* GetData() const { return data.get(); }

    Brask::Ptr<Component> content;
    Brask::Ptr<Area> background;
    Brask::Ptr<Brask::ConfigMapping> data;

private:
    void Init(float width, float height);
};

} // namespace QOR
