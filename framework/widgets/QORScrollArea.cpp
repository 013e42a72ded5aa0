/*
 * Keeps a list of wrapped components and shows the part of it that fits by moving, squashing and
 * hiding entries. Layouts go through ArrangeComponents, which hides all entries and then places
 * those around a reference entry. A drag remembers where the finger holds an entry and lays the
 * list out around it. Update copies that entry to flingItem, so that after release FlingStep can
 * carry on with the measured velocity or spring the list back. Adding or removing entries only
 * changes the list, so a layout has to follow.
 */
#include "QORScrollArea.h"

#include "BraskCamera.h"
#include "BraskGestureEvent.h"
#include "QORScene.h"

#include <algorithm>
#include <cmath>

namespace QOR {

const char* const ScrollArea::CLASS_NAME = "ScrollArea";

namespace {

const CIwColour kWhite(255, 255, 255, 255);
// Below this a fling has ended.
constexpr float kMinVelocity = 0.001f;
// The spring back halves the overshoot every 10 ms, the fling its velocity
// every 400 ms.
constexpr float kSpringHalfLife = 10;
constexpr float kFlingHalfLife = 400;

// Converting a float outside the range of uint8_t is undefined, so both ends are caught first; the
// negated test also turns a NaN into 0. A fraction of 0.5 gives 127.
uint8_t AlphaOf(float fraction) {
    const float a = fraction * 255;
    if (!(a > 0))
        return 0;
    return uint8_t(std::min(a, 255.0f));
}

void Unmark(ScrollItem* item) {
    if (!item)
        return;
    item->GetBackground()->SetBgType(Area::BgNone);
    item->GetBackground()->SetBgColor(kWhite);
}

} // namespace

ScrollArea::ScrollArea() : Area(BgNone) {
    SetBgColor(kWhite);
    SetSize(400, 400);
}

ScrollArea::ScrollArea(Brask::Texture* texture) : Area(texture, BgImage) { SetBgColor(kWhite); }

ScrollArea::ScrollArea(const char* imageFile) : Area(imageFile, BgImage) { SetBgColor(kWhite); }

// The test here compares addresses, not text, so it matches only the CLASS_NAME pointer itself;
// other strings are left to the base class.
bool ScrollArea::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

// ---- Entries ----

Brask::Ptr<ScrollItem> ScrollArea::WrapComponent(Component* c) {
    // The component must not be null; both adding methods turn null away first. The entry's size
    // is taken from the component as it is now, and nothing here follows later changes.
    Brask::Ptr<ScrollItem> item(new ScrollItem());
    const float indent = float(indentLevel) * indentWidth;
    if (orientation == 1) {
        item->SetSize(item->GetWidth(), GetHeight() * GetScaleY() - bottomInset);
        const float h = item->GetHeight();
        const float needed = c->GetHeight() * c->GetScaleY();
        if (h < needed)
            c->SetScaleXY(h / needed, h / needed);
        item->SetSize(indent + c->GetWidth() * c->GetScaleX(), h);
    } else {
        item->SetSize(GetWidth(), item->GetHeight());
        const float w = item->GetWidth();
        const float needed = indent + c->GetWidth() * c->GetScaleX();
        if (w < needed)
            c->SetScaleXY(w / needed, w / needed);
        item->SetSize(w, c->GetHeight() * c->GetScaleY());
    }
    item->PutComponent(c, indent, 0);
    return item;
}

Brask::Ptr<ScrollItem> ScrollArea::AddScrollItem(Component* component) {
    if (!component)
        return nullptr;
    Brask::Ptr<ScrollItem> item = WrapComponent(component);
    // The entry waits at the origin until the next layout; its place in items decides where it is
    // shown then.
    Add(Brask::Ptr<Component>(item.get()), 0, 0);
    items.push_back(item);
    return item;
}

bool ScrollArea::AddScrollItemToIndex(Component* component, int index) {
    // An index equal to the count is valid and appends.
    if (!component || index < 0 || index > int(items.size()))
        return false;
    Brask::Ptr<ScrollItem> item = WrapComponent(component);
    Add(Brask::Ptr<Component>(item.get()), 0, 0);
    items.insert(items.begin() + index, item);
    return true;
}

ScrollItem* ScrollArea::GetScrollItem(int index) const {
    if (index < 0 || index >= int(items.size()))
        return nullptr;
    return items[size_t(index)].get();
}

ScrollItem* ScrollArea::GetLastScrollItem() const { return items.empty() ? nullptr : items.back().get(); }

// Compares by identity, so null or an entry of another list gives -1.
int ScrollArea::GetScrollItemIndex(const ScrollItem* item) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == item)
            return int(i);
    return -1;
}

Component* ScrollArea::GetScrollItemContent(const ScrollItem* item) const {
    return item ? item->GetContent() : nullptr;
}

Component* ScrollArea::GetScrollItemContent(int index) const { return GetScrollItemContent(GetScrollItem(index)); }

Component* ScrollArea::GetLastScrollItemContent() const { return GetScrollItemContent(GetLastScrollItem()); }

Component* ScrollArea::GetSelectedScrollItemContent() const {
    // RemoveScrollItem leaves selectedItem set, so the index test filters out a selection that is
    // no longer in the list, as well as none at all.
    return GetScrollItemIndex(selectedItem.get()) >= 0 ? selectedItem->GetContent() : nullptr;
}

int ScrollArea::GetSelectedScrollItemIndex() const {
    return selectedItem ? GetScrollItemIndex(selectedItem.get()) : -1;
}

void ScrollArea::RemoveScrollItem(ScrollItem* item) {
    const int index = GetScrollItemIndex(item);
    if (index >= 0)
        RemoveScrollItem(index);
}

void ScrollArea::RemoveScrollItemWithComponent(Component* component) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->GetContent() != component)
            continue;
        // Detached first, so that the component is not left as a child of a removed entry.
        if (component)
            items[i]->RemoveChild(Brask::Ptr<Component>(component));
        RemoveScrollItem(int(i));
        return;
    }
}

Brask::Ptr<ScrollItem> ScrollArea::RemoveScrollItem(int index) {
    if (index < 0 || index >= int(items.size()))
        return nullptr;
    // This reference keeps the entry alive for the caller once the list has let go of it. A fling
    // that holds the entry is not reset here; FlingStep notices that its entry has left.
    Brask::Ptr<ScrollItem> item = items[size_t(index)];
    items.erase(items.begin() + index);
    RemoveChild(Brask::Ptr<Component>(item.get()));
    return item;
}

Brask::Ptr<ScrollItem> ScrollArea::RemoveLastScrollItem() { return RemoveScrollItem(int(items.size()) - 1); }

void ScrollArea::RemoveScrollItemsFromIndex(int index) {
    if (index < 0 || index >= int(items.size()))
        return;
    // Removing from the back shifts no other entry: with 5 entries and index 2, entries 4, 3 and 2
    // go in that order.
    while (int(items.size()) > index)
        RemoveLastScrollItem();
}

void ScrollArea::ClearScrollItems() {
    for (const Brask::Ptr<ScrollItem>& item : items) {
        item->RemoveAllChildren();
        RemoveChild(Brask::Ptr<Component>(item.get()));
    }
    items.clear();
    // These pointed at entries that are gone.
    selectedItem = nullptr;
    draggedItem = nullptr;
    flingItem = nullptr;
}

float ScrollArea::CountHeightOfAllScrollItems() const {
    float sum = 0;
    for (const Brask::Ptr<ScrollItem>& item : items)
        sum += item->GetHeight() * item->GetScaleY();
    return sum;
}

float ScrollArea::CountWidthOfAllScrollItems() const {
    float sum = 0;
    for (const Brask::Ptr<ScrollItem>& item : items)
        sum += item->GetWidth();
    return sum;
}

void ScrollArea::ScaleScrollItemToFit(Component* c) {
    if (!c)
        return;
    const float visible = GetHeight() * GetScaleY() - bottomInset;
    const float height = c->GetHeight() * c->GetScaleY();
    const float rx = c->GetWidth() > GetWidth() ? GetWidth() / c->GetWidth() : 1.0f;
    const float ry = height > visible ? visible / height : 1.0f;
    if (rx < 1 || ry < 1) {
        const float r = std::max(rx, ry);
        c->SetScaleXY(r, r);
    }
}

// ---- Indentation ----

void ScrollArea::Indent() { ++indentLevel; }

void ScrollArea::UnIndent() { indentLevel = std::max(indentLevel - 1, 0); }

void ScrollArea::SetIndentLevel(int level) { indentLevel = std::max(level, 0); }

int ScrollArea::GetIndentLevel() const { return indentLevel; }

// ---- Selection ----

ScrollItem* ScrollArea::SelectScrollItem(ScrollItem* item) {
    // Unmarking comes first, so that choosing the selected entry again leaves it marked.
    Unmark(selectedItem.get());
    selectedItem = item;
    if (item) {
        item->GetBackground()->SetBgType(BgColor);
        item->GetBackground()->SetBgColor(selectionColor);
    }
    return selectedItem.get();
}

ScrollItem* ScrollArea::SelectScrollItemByWorldPosition(CIwFVec2 position) {
    for (const Brask::Ptr<ScrollItem>& item : items)
        if (item->IsOn(position.x, position.y))
            return SelectScrollItem(item.get());
    return nullptr;
}

ScrollItem* ScrollArea::SelectScrollItemByComponentName(const Brask::String& name) {
    for (const Brask::Ptr<ScrollItem>& item : items)
        if (item->GetContent() && item->GetContent()->HasName(name))
            return SelectScrollItem(item.get());
    return nullptr;
}

ScrollItem* ScrollArea::SelectScrollItemByIndex(int index) {
    ScrollItem* item = GetScrollItem(index);
    return item ? SelectScrollItem(item) : nullptr;
}

void ScrollArea::SetColorOfSelected(int r, int g, int b, int a) {
    // The parts are cut to 8 bits, so they belong in 0 to 255; 256 would become 0. An entry
    // already marked keeps its colour until it is selected again.
    selectionColor = CIwColour(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
}

void ScrollArea::ClearSelectedItem() {
    Unmark(selectedItem.get());
    selectedItem = nullptr;
}

// ---- Dragging and wheel ----

CIwFVec2 ScrollArea::ScreenToModel(float x, float y) {
    Brask::Camera* camera = GetCamera();
    const CIwFVec2 world = camera ? camera->ScreenToWorldCoords(x, y, true) : CIwFVec2(x, y);
    return GetModelPos2(world);
}

bool ScrollArea::StartDragging(float x, float y) {
    draggedItem = nullptr;
    // Hidden entries are passed over because the layout hides them without moving them, so their
    // positions are stale.
    for (const Brask::Ptr<ScrollItem>& item : items)
        if (item->IsVisible() && item->IsOn(x, y)) {
            draggedItem = item;
            break;
        }
    if (!draggedItem)
        return false;
    // Following the finger is per-frame work from now on.
    MarkForUpdate();
    const CIwFVec2 model = ScreenToModel(x, y);
    // Remembers where within the entry the finger holds it. With the finger at y 130 on an entry
    // at 100 the offset is 30, so a finger at 170 later puts the entry at 140 instead of making it
    // jump to the finger.
    grabOffset = CIwFVec2(model.x - draggedItem->GetX(), model.y - draggedItem->GetY());
    fingerSpeed.OnDragStart(CIwFVec2(x, y));
    return true;
}

CIwFVec2 ScrollArea::GetRecountedComponentPositionWhileDragging(float x, float y) {
    if (!draggedItem)
        return CIwFVec2(0, 0);
    const CIwFVec2 model = ScreenToModel(x, y);
    return CIwFVec2(model.x - grabOffset.x, model.y - grabOffset.y);
}

bool ScrollArea::Dragging(ScrollItem* item, float x, float y) {
    // The layout ignores a position outside the visible extent, so the list then stands still
    // while the finger's speed is still recorded.
    ArrangeComponents(item, GetRecountedComponentPositionWhileDragging(x, y));
    fingerSpeed.OnDrag(CIwFVec2(x, y));
    return true;
}

bool ScrollArea::EndDragging(ScrollItem*, float, float) {
    // With no dragged entry the next Update runs FlingStep, which goes on from the entry noted in
    // flingItem during the drag.
    draggedItem = nullptr;
    grabOffset = CIwFVec2(0, 0);
    flingVelocity = fingerSpeed.GetSpeed();
    return true;
}

bool ScrollArea::MouseScrolling(const Brask::ScrollGestureEvent* event, Scene* scene) {
    if (!event)
        return true;
    // Any scroll event other than up counts as down: a pointer at y 200 acts like a finger dragged
    // to 225 or 175.
    const float step = event->Is(Brask::ScrollUpGestureEvent_ClassName) ? kWheelStep : -kWheelStep;
    const float x = event->x, y = event->y;
    if (!StartDragging(x, y))
        return true;
    Brask::Ptr<ScrollItem> item = draggedItem;
    if (scene)
        scene->StartDrag(Brask::Ptr<Component>(item.get()), x, y);
    ArrangeComponents(item.get(), GetRecountedComponentPositionWhileDragging(x, y + step));
    fingerSpeed.OnDrag(CIwFVec2(x, y + step));
    draggedItem = nullptr;
    grabOffset = CIwFVec2(0, 0);
    flingVelocity = fingerSpeed.GetSpeed();
    if (scene)
        scene->EndDrag(nullptr);
    return true;
}

// ---- Layout ----

float ScrollArea::VisibleExtent() const {
    if (orientation == 1)
        return GetWidth() * GetScaleX();
    return GetHeight() * GetScaleY() - bottomInset;
}

float ScrollArea::ItemExtent(const Component* item) const {
    if (orientation == 1)
        return item->GetWidth() * item->GetScaleX();
    return item->GetHeight() * item->GetScaleY();
}

void ScrollArea::PlaceItem(ScrollItem* item, float position, float scale, uint8_t alpha) {
    if (orientation == 1) {
        item->SetScaleXY(scale, 1);
        Add(Brask::Ptr<Component>(item), position, 0);
    } else {
        item->SetScaleXY(1, scale);
        Add(Brask::Ptr<Component>(item), 0, position);
    }
    item->SetAlpha(alpha);
    item->SetVisible(true);
}

void ScrollArea::ArrangeComponents(ScrollItem* reference, CIwFVec2 position) {
    if (orientation != 0 && orientation != 1)
        return;
    const float visible = VisibleExtent();
    const float at = orientation == 1 ? position.x : position.y;
    // Leaves before anything is hidden, so a rejected position keeps the previous layout on
    // screen.
    if (at < 0 || at > visible)
        return;
    for (const Brask::Ptr<ScrollItem>& item : items) {
        item->SetPivot(0, 0);
        item->SetAngle(0);
        // ItemExtent includes the scale, so an entry still squashed from the last layout would be
        // measured too short without this reset.
        item->SetScaleXY(1, 1);
        item->SetAlpha(0);
        item->SetVisible(false);
    }
    if (!reference) {
        ArrangeFromBottom(visible);
        return;
    }
    const int index = GetScrollItemIndex(reference);
    if (index >= 0)
        ArrangeFromReference(index, at, visible);
}

// Expects all scales reset to 1 and a position within the visible extent. With 400 visible,
// entries of 150 and entry 2 at 130, there are 270 below: entry 2 fits and entry 3 is cut to 120.
// The space below counts as used even where entries do not fill it, which keeps the reference at
// its position. That leaves 130 above, into which entry 1 is cut. The result is entry 1 at 0,
// entry 2 at 130 and entry 3 at 280.
void ScrollArea::ArrangeFromReference(int reference, float position, float visible) {
    const int count = int(items.size());
    // Down from the reference into the space below it.
    const float below = visible - position;
    float sum = 0;
    int first = reference, last = reference - 1;
    ScrollItem* cutBottom = nullptr;
    float cutBottomShown = 0;
    for (int i = reference; i < count; ++i) {
        const float extent = ItemExtent(items[size_t(i)].get());
        if (sum + extent <= below) {
            sum += extent;
            last = i;
            continue;
        }
        if (below - sum > 0) {
            cutBottom = items[size_t(i)].get();
            cutBottomShown = below - sum;
        }
        break;
    }
    // Up from the reference into what is left above.
    float used = std::max(sum, below);
    ScrollItem* cutTop = nullptr;
    float cutTopShown = 0;
    for (int i = reference - 1; i >= 0; --i) {
        const float extent = ItemExtent(items[size_t(i)].get());
        if (used + extent <= visible) {
            used += extent;
            first = i;
            continue;
        }
        if (visible - used > 0) {
            cutTop = items[size_t(i)].get();
            cutTopShown = visible - used;
        }
        break;
    }
    // Too few entries above leave a gap at the start, as when the first entry is pulled down to
    // 40; the spring back closes it.
    float y = used < visible ? visible - used : 0;
    if (cutTop)
        y = PlaceCutItem(cutTop, 0, cutTopShown);
    for (int i = first; i <= last; ++i) {
        ScrollItem* item = items[size_t(i)].get();
        PlaceItem(item, y, 1, 255);
        y += ItemExtent(item);
    }
    if (cutBottom) {
        PlaceCutItem(cutBottom, y, cutBottomShown);
        cutBottom->WarpAnimation();
    }
}

float ScrollArea::PlaceCutItem(ScrollItem* item, float position, float shown) {
    // At least a tenth of a cut entry shows, faded as much as it is cut.
    const float extent = ItemExtent(item);
    // The extent has to be read before PlaceItem changes the scale. With 80 of 100 units free, k
    // is 0.8 and the alpha 204; with 5 free, k is 0.1 and the entry takes 10 units, more than was
    // free.
    const float k = std::clamp(extent > 0 ? shown / extent : 1.0f, 0.1f, 1.0f);
    PlaceItem(item, position, k, AlphaOf(k));
    return extent * k;
}

// Fills upwards from the last entry. With 400 visible and five entries of 150, the last two take
// 300, the third is squashed into the remaining 100 at the top, and the list ends exactly at 400.
void ScrollArea::ArrangeFromBottom(float visible) {
    const int count = int(items.size());
    float sum = 0;
    int first = count;
    ScrollItem* cutTop = nullptr;
    for (int i = count - 1; i >= 0; --i) {
        const float extent = ItemExtent(items[size_t(i)].get());
        if (sum + extent <= visible) {
            sum += extent;
            first = i;
            continue;
        }
        if (visible - sum > 0)
            cutTop = items[size_t(i)].get();
        break;
    }
    float y = 0;
    if (cutTop) {
        const float shown = visible - sum;
        PlaceItem(cutTop, 0, shown / ItemExtent(cutTop), 51);
        y = shown;
    }
    for (int i = first; i < count; ++i) {
        ScrollItem* item = items[size_t(i)].get();
        PlaceItem(item, y, 1, 255);
        y += ItemExtent(item);
    }
}

void ScrollArea::ArrangeComponentsToFirst() {
    ArrangeComponents(nullptr, CIwFVec2(0, 0));
    if (!items.empty())
        ArrangeComponents(items.front().get(), CIwFVec2(0, 0));
}

void ScrollArea::ArrangeComponentsToLast() {
    ArrangeComponents(nullptr, CIwFVec2(0, 0));
    if (!items.empty())
        ArrangeComponents(items.back().get(), CIwFVec2(0, 0));
}

// ---- Fling and spring back ----

bool ScrollArea::Update(float dt) {
    Area::Update(dt);
    if (draggedItem)
        flingItem = draggedItem;
    else if (!items.empty() && (orientation == 0 || orientation == 1))
        FlingStep(dt);
    return true;
}

bool ScrollArea::HasFrameWork() const {
    if (draggedItem || flingItem)
        return true;
    if (items.empty() || (orientation != 0 && orientation != 1))
        return false;
    const bool horizontal = orientation == 1;
    const ScrollItem* first = items.front().get();
    const ScrollItem* last = items.back().get();
    // These are the same two conditions as in the spring-back branches of FlingStep. If only one
    // side were changed, the list could stop half way back or stay busy at rest.
    return (first->IsVisible() && (horizontal ? first->GetX() : first->GetY()) > 0) ||
           (last->IsVisible() && (horizontal ? last->GetX() : last->GetY()) < SpringLimit());
}

float ScrollArea::SpringLimit() const {
    const bool horizontal = orientation == 1;
    const ScrollItem* last = items.back().get();
    const float content = horizontal ? CountWidthOfAllScrollItems() : CountHeightOfAllScrollItems();
    const float lastSize = horizontal ? last->GetWidth() : last->GetHeight();
    // With 400 visible and a last entry of 100 the limit is 300. If the whole list is only 250
    // long the limit is 150, so a short list rests at the top. Needs at least one entry.
    return std::min(VisibleExtent(), content) - lastSize;
}

void ScrollArea::FlingStep(float dt) {
    const bool horizontal = orientation == 1;
    auto along = [horizontal](const Component* c) { return horizontal ? c->GetX() : c->GetY(); };
    auto across = [horizontal](const Component* c) { return horizontal ? c->GetY() : c->GetX(); };
    auto point = [horizontal](float a, float b) { return horizontal ? CIwFVec2(a, b) : CIwFVec2(b, a); };
    ScrollItem* first = items.front().get();
    ScrollItem* last = items.back().get();
    const float limit = SpringLimit();
    // The factor depends on the elapsed time, not on the number of frames: 10 ms leave half of the
    // overshoot, 20 ms a quarter.
    const float spring = std::exp2(-dt / kSpringHalfLife);

    // The first entry was pulled past the start: 40 becomes 20 after 10 ms. Halving alone would
    // approach 0 without settling, so a rest below 1 snaps to it. The spring back goes before a
    // fling and ends it.
    if (first->IsVisible() && along(first) > 0) {
        float y = along(first) * spring;
        if (std::fabs(y) < 1)
            y = 0;
        ArrangeComponents(first, point(y, across(first)));
        flingItem = nullptr;
        return;
    }
    // The same at the far end: with a limit of 300, a last entry at 260 moves to 280 after 10 ms.
    // A hidden last entry is skipped, as its position is stale.
    if (last->IsVisible() && along(last) < limit) {
        float y = limit + (along(last) - limit) * spring;
        if (std::fabs(y - limit) < 1)
            y = limit;
        ArrangeComponents(last, point(y, across(last)));
        flingItem = nullptr;
        return;
    }
    if (!flingItem)
        return;
    float& velocity = horizontal ? flingVelocity.x : flingVelocity.y;
    int t = GetScrollItemIndex(flingItem.get());
    if (std::fabs(velocity) < kMinVelocity || t < 0) {
        // Ended, or the entry it moved has left the list.
        flingItem = nullptr;
        flingVelocity = CIwFVec2(0, 0);
        return;
    }
    const float d = velocity * dt;
    float u = along(flingItem.get()) + d;
    auto size = [horizontal](const Component* c) { return horizontal ? c->GetWidth() : c->GetHeight(); };
    if (d > 0) {
        // An entry pushed past the limit hands over to the one before it, which lies its own size
        // higher. With a limit of 300 and entries of 100, entry 5 at 350 becomes entry 4 at 250:
        // the same layout, described by an entry that stays in view.
        while (u > limit && t >= 1) {
            flingItem = items[size_t(--t)];
            u -= size(flingItem.get());
        }
    } else if (d < 0) {
        while (u < 0 && t + 1 < int(items.size())) {
            flingItem = items[size_t(++t)];
            u += size(flingItem.get());
        }
    }
    // ArrangeComponents would ignore a reference outside the visible extent and the fling would
    // stall. The 0 is applied last, so it wins when the limit is negative, as with a last entry
    // larger than the visible part.
    u = std::max(std::min(u, limit), 0.0f);
    ArrangeComponents(flingItem.get(), point(u, across(flingItem.get())));

    const float decay = std::exp2(-dt / kFlingHalfLife);
    flingVelocity.x *= decay;
    flingVelocity.y *= decay;
    // On the list's axis a velocity of 0 makes the next step end the fling.
    if (std::fabs(flingVelocity.x) < kMinVelocity)
        flingVelocity.x = 0;
    if (std::fabs(flingVelocity.y) < kMinVelocity)
        flingVelocity.y = 0;
}

} // namespace QOR
