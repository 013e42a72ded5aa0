/*
 * Builds a header with a hidden scroll list below it and turns gestures from the owner into
 * selections or scrolling. Init makes both parts and fixes their places. A tap goes through the
 * list's own selection to OnItemSelect, which replaces the header and closes an open list. Drag
 * events go to the ComboList functions, which work through the scene's drag.
 */
#include "QORComboBox.h"

#include "QORScene.h"

#include <algorithm>

namespace QOR {

const char* const ComboBox::kListBackground = "multiplayerMenu/detail_without_border.png";

namespace ComboList {

void Open(Component& list) {
    list.SetVisible(true);
    list.SetScaleXY(1, 0.1f);
    list.BeginAnimation();
    list.SetScaleXY(1, 1);
    list.CommitAnimation(kDuration, Brask::AnimEaseType(0));
}

void Close(Component& list) {
    // Starts from full height, even when the list was still opening.
    list.SetScaleXY(1, 1);
    list.BeginAnimation();
    list.SetScaleXY(1, 0.1f);
    list.SetVisible(false);
    list.CommitAnimation(kDuration, Brask::AnimEaseType(0));
}

bool Drag(ScrollArea& list, Scene* scene, const Brask::GestureEvent* event) {
    if (!event->Is(Brask::DragGestureEvent_ClassName))
        return false;
    const auto* drag = static_cast<const Brask::DragGestureEvent*>(event);
    if (event->Is(Brask::DragStartGestureEvent_ClassName)) {
        list.StartDragging(drag->x, drag->y);
        // The scene's drag starts only if the list has picked an item at this point; without it
        // the later move and end steps are ignored.
        if (list.GetDraggedItem() && scene)
            scene->StartDrag(Brask::Ptr<Component>(list.GetDraggedItem()), drag->x, drag->y);
    } else if (scene && scene->IsDragging()) {
        Component* dragged = scene->GetDraggedComponent();
        // The scene may be dragging a component that is no scroll item; the list then gets null
        // instead of a wrong cast.
        ScrollItem* item = dragged && dragged->Is(ScrollItem::CLASS_NAME) ? static_cast<ScrollItem*>(dragged) : nullptr;
        if (event->Is(Brask::DragMoveGestureEvent_ClassName)) {
            list.Dragging(item, drag->x, drag->y);
        } else if (event->Is(Brask::DragEndGestureEvent_ClassName)) {
            list.EndDragging(item, drag->x, drag->y);
            scene->EndDrag(nullptr);
        }
    }
    return true;
}

} // namespace ComboList

ComboBox::ComboBox(Scene* owner, const Brask::String& name, const std::vector<Brask::Ptr<Component>>& items) {
    // Virtual calls made here reach this class's own OnItemSelected, which gives no header. A
    // derived box that makes headers has to use the default constructor and call Init from its
    // own.
    Init(owner, name, items);
}

Brask::Ptr<Component> ComboBox::OnItemSelected(const Brask::Ptr<Component>&) { return nullptr; }

void ComboBox::ShowHeader(const Brask::Ptr<Component>& item) {
    // The old header goes first, so a null result from OnItemSelected leaves the box without one.
    if (header)
        header->RemoveFromParent();
    header = OnItemSelected(item);
    if (!header)
        return;
    Add(header);
    header->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
}

void ComboBox::Init(Scene* owner, const Brask::String&, const std::vector<Brask::Ptr<Component>>& items) {
    scene.AssignPtr(owner);
    selectedIndex = 0;
    listHidden = true;
    ShowHeader(nullptr);
    const float headerWidth = header ? header->GetWidth() : 0;
    const float headerHeight = header ? header->GetHeight() : 0;
    // Without a first item there is nothing to size the list by. The list stays null, which is why
    // the other methods test it.
    if (items.empty() || !items.front()) {
        SetSize(headerWidth, headerHeight);
        return;
    }
    const Component& first = *items.front();
    list = new ScrollArea();
    // The first item sets the width and the height per item: 5 items of 100 give 500, while 20
    // would give 2000 and are cut to 1200.
    list->SetSize(first.GetWidth(), std::min(first.GetHeight() * float(items.size()), kMaxListHeight));
    list->drawLayer = GetDrawLayer(0) + 1;
    list->animLayer = GetDrawLayer(0) + 1;
    list->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    list->SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
    list->SetBgType(Area::BgImage);
    list->SetTexture(kListBackground);
    for (const Brask::Ptr<Component>& item : items)
        if (item)
            list->AddScrollItem(item.get());
    // Added items lie piled at the top; from there the list's spring back
    // settles a list that fits with its first item squashed and faded.
    // Laid out once as the list settles otherwise: from the top when it
    // fits, ending at its last item when it is longer.
    list->ArrangeComponents(nullptr, CIwFVec2(0, 0));
    list->SetVisible(false);
    Add(Brask::Ptr<Component>(list.get()), 0, headerHeight);
    // The hidden list counts too: a header of 80 and a list of 300 make 380. A later header
    // changes neither this size nor the list's place.
    SetSize(headerWidth, headerHeight + list->GetHeight());
}

void ComboBox::OnItemSelect(int index, const Brask::Ptr<Component>& item) {
    selectedIndex = index;
    ShowHeader(item);
    if (!listHidden)
        CloseList();
}

void ComboBox::SelectItemByIndex(int index) {
    selectedIndex = index;
    if (!list)
        return;
    // The list has to select first, as the header is made from its item's content. The index is
    // passed on without a range check.
    list->SelectScrollItemByIndex(index);
    ShowHeader(Brask::Ptr<Component>(list->GetScrollItemContent(index)));
}

void ComboBox::OpenList() {
    if (!list)
        return;
    listHidden = false;
    ComboList::Open(*list);
}

void ComboBox::CloseList() {
    if (!list)
        return;
    listHidden = true;
    ComboList::Close(*list);
}

bool ComboBox::ProcessGesture(const Brask::GestureEvent* event) {
    if (!event || !list)
        return false;
    if (event->Is(Brask::TapGestureEvent_ClassName)) {
        const auto* tap = static_cast<const Brask::TapGestureEvent*>(event);
        ScrollItem* item = list->SelectScrollItemByWorldPosition(CIwFVec2(tap->x, tap->y));
        if (item && item->GetContent())
            OnItemSelect(list->GetSelectedScrollItemIndex(), Brask::Ptr<Component>(item->GetContent()));
        // False even when the tap selected an item, so the result tells the owner only whether the
        // event was a drag.
        return false;
    }
    return ComboList::Drag(*list, scene.get(), event);
}

} // namespace QOR
