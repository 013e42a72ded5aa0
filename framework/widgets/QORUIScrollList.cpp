/*
 * Shows an adapter's items on a scrolling canvas and holds views only for those in or near the
 * visible part. RefreshPositions turns item sizes into start and end offsets along the list's
 * axis; views are found, placed and dropped by these, so it must run before UpdateList or
 * UpdateViewport when data or size change. CheckVisibleViews follows scroll moves, while
 * UpdateViewport carries views over to their items' new indexes. A reversed list hangs the canvas
 * in a mirror and turns touch and wheel input round to match.
 */
#include "QORUIScrollList.h"

#include "BraskCamera.h"
#include "BraskGestureEvent.h"

#include <algorithm>
#include <cmath>

namespace QOR {

const char* const UIScrollList::CLASS_NAME = "UIScrollList";
const char* const UIOnSelectConfirmEvent::CLASS_NAME = "UIOnSelectConfirmEvent";
const char* const UIOnNothingSelectedEvent::CLASS_NAME = "UIOnNothingSelectedEvent";

namespace {

constexpr Brask::AnimEaseType kLinear = Brask::AnimEaseType(0);

// A view's position is that of its pivot, so PositionView has to know which kind it has. 0.5 is
// exact in floating point, so the comparison needs no tolerance.
bool CentredPivot(const Component& view) { return view.GetPivot().x == 0.5f && view.GetPivot().y == 0.5f; }

} // namespace

UIScrollList::UIScrollList(ListType type, bool isVertical, bool isReversed)
    : listType(type), vertical(isVertical), reversed(isReversed) {
    InitList();
}

UIScrollList::UIScrollList(Brask::Texture* texture, ListType type, bool isVertical, bool isReversed)
    : UIScrollArea(texture), listType(type), vertical(isVertical), reversed(isReversed) {
    InitList();
}

UIScrollList::UIScrollList(const char* image, ListType type, bool isVertical, bool isReversed)
    : UIScrollArea(image), listType(type), vertical(isVertical), reversed(isReversed) {
    InitList();
}

UIScrollList::UIScrollList(uint8_t r, uint8_t g, uint8_t b, uint8_t a, ListType type, bool isVertical,
                           bool isReversed)
    : UIScrollArea(r, g, b, a), listType(type), vertical(isVertical), reversed(isReversed) {
    InitList();
}

// The adapter holds this list as an observer and must not notify it once it is gone.
UIScrollList::~UIScrollList() {
    if (adapter)
        adapter->UnregisterDataSetObserver(this);
}

// The pointers are compared here, not the letters, so pass the CLASS_NAME constant itself.
bool UIScrollList::Is(const char* className) const { return className == CLASS_NAME || UIScrollArea::Is(className); }

void UIScrollList::InitList() {
    horizontalScroll = !vertical;
    verticalScroll = vertical;
    selectedIndex = -1;
    lookAhead = 300;
    requestedSelection = -1;
    lastSelectionTime = -1;
    rescrollToStart = true;
    scrollToEnd = false;
    // Every move of the own canvas comes back to ProcessGesture.
    RegisterListener(UIOnScrollMoveEvent::CLASS_NAME, this);
    if (reversed) {
        // The canvas hangs in a mirror; each view is mirrored back by its
        // own negative scale.
        flipArea = new Area(Area::BgNone);
        flipArea->SetScaleXY(vertical ? 1.0f : -1.0f, vertical ? -1.0f : 1.0f);
        Brask::Ptr<Area> hold = canvas;
        canvas->RemoveFromParent();
        flipArea->Add(Brask::RefCountedPtr<Component>(canvas.get()));
        // Added to the list itself: UIScrollArea::Add would put the mirror on the canvas, which
        // already hangs inside it.
        Component::Add(Brask::RefCountedPtr<Component>(flipArea.get()));
    }
    struct Key {
        const char* name;
        int code;
    };
    // ProcessHotkey compares these names letter for letter; a name changed only here leaves its
    // key without effect on the scrolling.
    for (const Key& key : {Key{"right", 11}, Key{"left", 9}, Key{"up", 10}, Key{"down", 12}, Key{"home", 119},
                           Key{"end", 122}, Key{"pageUp", 120}, Key{"pageDown", 121}})
        focusHotkeys.push_back(HotKey(key.name, "focus", s3eKey(key.code), this, true));
}

void UIScrollList::SetSize(float width, float height) {
    UIScrollArea::SetSize(width, height);
    if (flipArea) {
        flipArea->SetPosition(vertical ? 0.0f : width, vertical ? height : 0.0f);
        flipArea->SetSize(width, height / 2);
    }
    // Across its axis the canvas takes the list's size; along it the old length stays until
    // RefreshPositions sums the items. That call returns early without a ready adapter, and then
    // this is the only resize.
    if (vertical)
        SetCanvasSize(width, canvas->GetHeight());
    else
        SetCanvasSize(canvas->GetWidth(), height);
    RefreshPositions();
    UpdateViewport();
}

// ---- Positions ----

float UIScrollList::ShownMainPos() const {
    float x = 0, y = 0;
    GetCurrentCanvasPos(x, y);
    return vertical ? y : x;
}

// The adapter's count can change before the list is notified and the offsets are rebuilt. The
// smaller of the two counts keeps each index below it valid for both.
int UIScrollList::PlacedCount() {
    if (!adapter)
        return 0;
    return std::min(adapter->GetCount(), int(itemStarts.size()));
}

// Guesses the index from the average size, then walks back to an item that starts at or before the
// offset. With sizes 200, 20 and 20 the average is 80: offset 170 gives guess 2, and the starts
// 220 and 200 lie past it, so the result is 0. It never walks forward, so the result can be
// earlier than the item at the offset, but not later.
int UIScrollList::FirstIndexAt(float offset) const {
    const int count = int(itemStarts.size());
    if (count == 0)
        return 0;
    int first = averageItemSize > 0 ? int(offset / averageItemSize) : 0;
    first = std::clamp(first, 0, count - 1);
    while (first > 0 && itemStarts[size_t(first)] > offset)
        --first;
    return first;
}

float UIScrollList::FarEdge(const Component& view) const {
    // A mirrored view's bottom lies above its top.
    return vertical ? std::max(view.GetTop(), view.GetBottom()) : std::max(view.GetLeft(), view.GetRight());
}

// Sizes 100, 50 and 100 with a spacing of 10 give starts 0, 110, 170, ends 100, 160, 270 and an
// average of 90, spacing included. Without a ready adapter the offsets stay empty, so PlacedCount
// is 0 and no views are made.
void UIScrollList::RefreshPositions() {
    itemStarts.clear();
    itemEnds.clear();
    if (!adapter || !adapter->IsReady())
        return;
    const int count = adapter->GetCount();
    float total = 0;
    averageItemSize = 0;
    if (count >= 1) {
        itemStarts.reserve(size_t(count));
        itemEnds.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            float width = 0, height = 0;
            // Width and height start at 0, so an item whose size the adapter leaves unset takes no
            // length.
            adapter->GetComponentSize(i, width, height, this, false);
            if (i > 0)
                total += itemSpacing;
            itemStarts.push_back(total);
            total += vertical ? height : width;
            itemEnds.push_back(total);
        }
        averageItemSize = total / float(count);
    }
    // With no items the total is 0 and the canvas shrinks to nothing along the axis.
    if (vertical)
        SetCanvasSize(GetWidth(), total);
    else
        SetCanvasSize(total, GetHeight());
    if (count < 1)
        return;
    // rescrollToStart wins over scrollToEnd. While it is set, as it is after InitList, a refresh
    // with items goes back to the first one, and SetSize refreshes too.
    if (rescrollToStart)
        ScrollToLeadingEdge(itemStarts.front());
    else if (scrollToEnd)
        ScrollToLeadingEdge(itemStarts.back());
}

// The canvas moves against the offset: an item starting at 170 reaches the leading edge with the
// canvas at -170. ScrollTo clamps this, so the last items may stop short of that edge.
void UIScrollList::ScrollToLeadingEdge(float start) {
    ScrollTo(vertical ? 0.0f : -start, vertical ? -start : 0.0f, 0, kLinear);
}

// Sets a view's scale and position from its item's offsets and the shown canvas position. An index
// without offsets is ignored, so callers may pass stale ones. The two flags are not read here.
void UIScrollList::PositionView(int index, Component* view, bool, bool) {
    if (!view || index < 0 || size_t(index) >= itemStarts.size())
        return;
    const float c = ShownMainPos();
    const float offset = std::fabs(c);
    const float start = itemStarts[size_t(index)], end = itemEnds[size_t(index)];
    float place = start, fraction = 1;
    if (listType == LIST_SQUEEZED) {
        // Where the visible part ends, in canvas coordinates: with the canvas at -50 and an extent
        // of 200 it is 250. An item from 0 to 100 is then pinned at 50 with fraction 0.5, and one
        // from 200 to 300 stays at 200, also with 0.5.
        const float windowEnd = MainExtent() - c;
        if (c < 0 && start < offset) {
            // Begins above the visible part: pinned to its edge, scaled to
            // what is still seen.
            place = offset;
            fraction = (end - offset) / (end - start);
            if (end > windowEnd)
                fraction = (windowEnd - offset) / (end - offset);
        } else if (end > windowEnd) {
            fraction = (windowEnd - start) / (end - start);
        }
        // A zero-length item divides by zero above: its fraction is -inf,
        // and that counts as 0 like any other fraction not above it.
        if (!(fraction > 0))
            fraction = 0;
    }
    const float mainScale = reversed ? -fraction : fraction;
    if (vertical)
        view->SetScaleXY(1, mainScale);
    else
        view->SetScaleXY(mainScale, 1);
    const bool centred = CentredPivot(*view);
    const float viewMain = vertical ? view->GetHeight() : view->GetWidth();
    float main = place;
    // With a centred pivot the position is the middle of the scaled view, and the sign of a
    // mirrored scale does not matter.
    if (centred)
        main = place + 0.5f * viewMain * std::fabs(mainScale);
    else if (reversed)
        main = place - (vertical ? view->GetHeight() * view->GetScaleY() : view->GetWidth() * view->GetScaleX());
    float cross = 0;
    // The view is centred across the list only if that axis does not scroll: a view 100 wide in a
    // list of 300 goes to 100, or to 150 with a centred pivot.
    if (!(vertical ? horizontalScroll : verticalScroll)) {
        const float listCross = vertical ? GetWidth() : GetHeight();
        const float viewCross = vertical ? view->GetWidth() : view->GetHeight();
        cross = listCross / 2 - (centred ? 0.0f : viewCross / 2);
    }
    view->SetY(vertical ? main : cross);
    view->SetX(vertical ? cross : main);
}

// ---- Views ----

void UIScrollList::DropView(const Brask::Ptr<Component>& view) {
    if (!view)
        return;
    // Forgotten here so that a later change of selection does not bring a dropped view back to the
    // canvas.
    if (selectedView == view)
        selectedView = nullptr;
    view->RemoveFromParent();
}

Component* UIScrollList::MakeView(int index, bool isNew, bool animate) {
    Brask::Ptr<Component> view = adapter->GetComponent(index, nullptr, this, IsSelected(index));
    PositionView(index, view.get(), isNew, animate);
    // A view already held for this index leaves the canvas first; once its entry is overwritten,
    // nothing in the map could remove it.
    auto held = views.find(index);
    if (held != views.end() && held->second)
        held->second->RemoveFromParent();
    // Stored even if the adapter gave no view. CheckVisibleViews passes over such an entry;
    // UpdateViewport rebuilds the map without it and can ask the adapter again.
    views[index] = view;
    if (view)
        UIScrollArea::Add(Brask::RefCountedPtr<Component>(view.get()));
    if (IsSelected(index))
        selectedView = view;
    return view.get();
}

// Starts from nothing: all views are discarded and made anew, none offered to the adapter for
// reuse.
void UIScrollList::UpdateList() {
    ClearCanvas();
    views.clear();
    // The selected view left the canvas with the others; the selected item's
    // new view takes its place. Kept, the next change of selection would put
    // the old one back beside the new one, which would then stay drawn
    // outside the view map.
    selectedView = nullptr;
    if (!adapter || GetWidth() == 0 || GetHeight() == 0 || !adapter->IsReady())
        return;
    const int count = PlacedCount();
    if (count < 1)
        return;
    // A canvas that does not scroll may be centred, and its position is then no scroll distance:
    // 200 long in a view of 400 it can sit at 100, yet the items must be filled from offset 0.
    const float offset = MainScrollable() ? std::fabs(vertical ? canvas->GetY() : canvas->GetX()) : 0.0f;
    const int first = FirstIndexAt(offset);
    firstDisplayedIndex = first;
    const float limit = offset + lookAhead + MainExtent();
    for (int i = first; i < count; ++i) {
        const Brask::Ptr<Component> view = adapter->GetComponent(i, nullptr, this, IsSelected(i));
        if (!view)
            continue;
        PositionView(i, view.get());
        lastDisplayedIndex = i;
        views[i] = view;
        UIScrollArea::Add(Brask::RefCountedPtr<Component>(view.get()));
        if (IsSelected(i))
            selectedView = view;
        // The view that reaches the limit is still kept. With offset 500, look-ahead 300 and
        // extent 400 the limit is 1200.
        if (FarEdge(*view) >= limit)
            break;
    }
}

// Runs on each scroll move. It drops held views outside the window, then fills gaps and both ends,
// so a small move costs only a few adapter calls.
void UIScrollList::CheckVisibleViews() {
    if (!adapter || !adapter->IsReady())
        return;
    const int count = PlacedCount();
    if (count <= 0)
        return;
    const float c = ShownMainPos();
    const float canvasExtent = vertical ? canvas->GetHeight() : canvas->GetWidth();
    // The window is the visible part plus lookAhead on both sides. With the canvas at -500, extent
    // 400, look-ahead 300 and length 2000 it runs from 200 to 1200. Dragged past the start (c
    // above 0), it begins at 0.
    const float windowStart = (c > 0 || std::fabs(c) - lookAhead < 0) ? 0.0f : std::fabs(c) - lookAhead;
    const float windowEnd = std::min(MainExtent() - c + lookAhead, canvasExtent);
    // An empty range, first above last, stays so if no view survives the loop; the test after it
    // relies on that.
    int first = count, last = 0;
    for (auto it = views.begin(); it != views.end();) {
        const int index = it->first;
        Component* view = it->second.get();
        if (!view) {
            ++it;
            continue;
        }
        PositionView(index, view);
        // The index test must come first: it keeps an index past the end from reading the offsets.
        if (index >= count || itemStarts[size_t(index)] > windowEnd || itemEnds[size_t(index)] < windowStart) {
            DropView(it->second);
            it = views.erase(it);
            continue;
        }
        first = std::min(first, index);
        last = std::max(last, index);
        ++it;
    }
    if (first > last) {
        // Nothing held survived (a jump): start again from the item at the
        // window's start instead of walking in from the ends of the list.
        const int seed = FirstIndexAt(windowStart);
        if (itemStarts[size_t(seed)] > windowEnd)
            return;
        MakeView(seed);
        first = last = seed;
    }
    // Items between two survivors can lack an entry. The loop stops before last, which is held by
    // definition.
    for (int i = first; i < last; ++i)
        if (views.find(i) == views.end())
            MakeView(i);
    // Grows outwards one item at a time, so first to last stays one unbroken range. The offsets
    // end the loops, not the views, so an item without a view does not stop them.
    while (first >= 1 && itemEnds[size_t(first - 1)] > windowStart)
        MakeView(--first);
    while (last + 1 < count && itemStarts[size_t(last + 1)] < windowEnd)
        MakeView(++last);
    firstDisplayedIndex = first;
    lastDisplayedIndex = last;
}

// Keeps what it can: each held view is offered to the adapter for its item's new index, then
// missing items are filled in.
void UIScrollList::UpdateViewport() {
    const int count = PlacedCount();
    if (!adapter || GetWidth() == 0 || GetHeight() == 0 || count <= 0 || !adapter->IsReady()) {
        for (auto& entry : views)
            DropView(entry.second);
        views.clear();
        return;
    }
    const float offset = MainScrollable() ? std::fabs(vertical ? canvas->GetY() : canvas->GetX()) : 0.0f;
    const int first = FirstIndexAt(offset);
    firstDisplayedIndex = first;
    const float limit = offset + lookAhead + MainExtent();
    // The old map is set aside because new indexes can collide with old ones: after an insert in
    // front, item 0 becomes 1 while the old 1 is still waiting to be moved.
    std::map<int, Brask::Ptr<Component>> taken;
    taken.swap(views);
    float reached = 0;
    for (auto& [oldIndex, oldView] : taken) {
        // Nothing to offer for reuse: the adapter's view for it would be
        // stored here but never added to the canvas, held and not drawn.
        // The fill below makes the item's view and adds it.
        if (!oldView)
            continue;
        const int index = adapter->GetNewPosition(oldIndex);
        // A negative new position counts as no longer in the list. Views before the first visible
        // item, or left over once the limit is reached, go as well.
        if (index < 0 || index < first || index >= count || reached >= limit) {
            DropView(oldView);
            continue;
        }
        Brask::Ptr<Component> view = adapter->GetComponent(index, oldView.get(), this, IsSelected(index));
        if (view != oldView) {
            // An adapter that made a new view instead of updating the old.
            DropView(oldView);
            if (view)
                UIScrollArea::Add(Brask::RefCountedPtr<Component>(view.get()));
        }
        if (!view)
            continue;
        // A view that stayed moves to its new place.
        PositionView(index, view.get(), false, true);
        views[index] = view;
        if (FarEdge(*view) > reached) {
            reached = FarEdge(*view);
            lastDisplayedIndex = index;
        }
    }
    // Fill what is missing; the loop ends at the first made view that
    // reaches the limit, so items inserted in front leave no gap.
    for (int i = first; i < count && itemStarts[size_t(i)] < limit; ++i) {
        if (views.find(i) != views.end())
            continue;
        // An item new to the list may come in with an animation of its own.
        const bool fresh = adapter->GetOldPosition(i) < 0;
        Component* view = MakeView(i, fresh, fresh);
        if (!view)
            continue;
        const float edge = FarEdge(*view);
        if (edge > reached) {
            reached = edge;
            lastDisplayedIndex = i;
        }
        if (edge >= limit)
            break;
    }
}

// ---- Selection ----

void UIScrollList::SetSelected(int index, bool remember) {
    if (remember)
        requestedSelection = index;
    if (!adapter) {
        selectedIndex = index;
        return;
    }
    if (!adapter->Select(index))
        return;
    const int old = selectedIndex;
    selectedIndex = index;
    // Looked up without making an entry: an empty one would stay in the map
    // (scrolling leaves entries without a view alone), and the lowest index
    // in it would no longer be the first displayed item.
    auto held = views.find(index);
    ChangeSelectedViewTo(held != views.end() ? held->second.get() : nullptr, index, old);
}

// Callers set selectedIndex first: the test below compares it with oldIndex, and if they were
// equal the old view would not be refreshed.
void UIScrollList::ChangeSelectedViewTo(Component* view, int newIndex, int oldIndex) {
    if (!adapter)
        return;
    if (selectedIndex != oldIndex && selectedView) {
        // The previous selection is shown unselected again.
        const Brask::Ptr<Component> previous = selectedView;
        selectedView = nullptr;
        previous->RemoveFromParent();
        const Brask::Ptr<Component> refreshed =
            adapter->GetComponent(oldIndex, previous.get(), this, IsSelected(oldIndex));
        if (refreshed) {
            PositionView(oldIndex, refreshed.get());
            views[oldIndex] = refreshed;
            UIScrollArea::Add(Brask::RefCountedPtr<Component>(refreshed.get()));
        } else {
            // No entry rather than an empty one: the fills make views only
            // for items without an entry, so an empty one would stay a gap.
            views.erase(oldIndex);
        }
    }
    // Null when the new item has no view at present; MakeView sets it when the item scrolls in.
    selectedView = view;
    if (!view)
        return;
    // Keeps the view alive between leaving its parent and the adapter's answer, since the caller
    // passed only a raw pointer.
    const Brask::Ptr<Component> hold(view);
    view->RemoveFromParent();
    const Brask::Ptr<Component> refreshed = adapter->GetComponent(newIndex, view, this, IsSelected(newIndex));
    selectedView = refreshed;
    if (refreshed) {
        PositionView(newIndex, refreshed.get());
        views[newIndex] = refreshed;
        // Last among the canvas's children: drawn above the other items.
        UIScrollArea::Add(Brask::RefCountedPtr<Component>(refreshed.get()));
    } else {
        // As above: an empty entry would never be filled.
        views.erase(newIndex);
    }
}

// Returns the list's own event object, so its position changes with the next selection; copy it to
// keep it.
UIOnSelectEvent* UIScrollList::GetSelectEvent() {
    selectEvent.position = selectedIndex;
    return &selectEvent;
}

void UIScrollList::SetAdapter(UIListAdapter* value) {
    if (adapter)
        adapter->UnregisterDataSetObserver(this);
    adapter = value;
    if (adapter)
        adapter->RegisterDataSetObserver(this);
    // Falls back to requestedSelection, where SetSelected puts an index it is told to remember.
    // Its initial -1 means nothing is selected.
    selectedIndex = requestedSelection;
    for (auto& entry : views)
        if (entry.second)
            entry.second->RemoveFromParent();
    views.clear();
    selectedView = nullptr;
    RefreshPositions();
    UpdateList();
}

// Views are carried over through UpdateViewport, so the adapter must be able to map old positions
// to new ones.
void UIScrollList::NotifyDataSetChanged() {
    selectedIndex = requestedSelection;
    selectedView = nullptr;
    RefreshPositions();
    UpdateViewport();
}

// Unlike NotifyDataSetChanged, this makes the views anew and leaves selectedIndex as it is.
void UIScrollList::NotifyDataSetInvalid() {
    RefreshPositions();
    UpdateList();
}

// ---- Scrolling to items ----

void UIScrollList::ScrollToPos(int index) {
    if (!adapter || !adapter->IsReady() || index < 0 || index >= PlacedCount())
        return;
    ScrollToLeadingEdge(itemStarts[size_t(index)]);
    CheckVisibleViews();
    UpdateViewport();
}

void UIScrollList::ScrollToStart() {
    if (PlacedCount() >= 1)
        ScrollToPos(0);
}

// Asks for the last item's start at the leading edge; the clamp in ScrollTo then leaves the canvas
// at its end. A canvas of 1000 in a view of 400 stops at -600, even if that item starts at 900.
void UIScrollList::ScrollToEnd() {
    if (PlacedCount() >= 1)
        ScrollToPos(PlacedCount() - 1);
}

// ---- Gestures and keys ----

bool UIScrollList::OnTap(const Brask::TapGestureEvent& tap) {
    SetFocus(true);
    if (!adapter)
        return true;
    CIwFVec2 world(tap.x, tap.y);
    if (Brask::Camera* camera = GetCamera())
        world = camera->ScreenToWorldCoords(tap.x, tap.y, true);
    const CIwFVec2 local = GetAnimModelPosCenter2(world);
    Brask::Ptr<Component> hitView;
    int hit = -1;
    // Views reach past the clipped window because of lookAhead, so a tap outside the list must not
    // select one of them.
    if (local.x >= 0 && local.x < GetWidth() && local.y >= 0 && local.y < GetHeight()) {
        // The map is ordered, so the lowest index wins where views overlap. A view squeezed to no
        // height cannot be hit.
        for (const auto& [index, view] : views)
            if (view && view->IsOn(tap.x, tap.y) && view->IsVisible() && view->GetTop() != view->GetBottom()) {
                hit = index;
                hitView = view;
                break;
            }
    }
    if (hit < 0) {
        if (selectedIndex < 0)
            InvokeListeners(UIOnNothingSelectedEvent::CLASS_NAME, &nothingSelectedEvent);
        else if (announceSelectionOnEmptyTap)
            InvokeListeners(UIOnSelectEvent::CLASS_NAME, GetSelectEvent());
        return true;
    }
    if (!adapter->Select(hit))
        return false;
    const int64_t now = int64_t(NowMs());
    // A first tap selects, a second on the same item confirms or re-selects. Selected at 5000 ms,
    // a tap at 5600 confirms, while one at 6000 is 1000 ms later and counts as a re-selection.
    // SetSelected does not set this time.
    if (hit != selectedIndex) {
        lastSelectionTime = now;
        const int old = selectedIndex;
        selectedIndex = hit;
        selectEvent.position = hit;
        ProcessSelection(hit);
        ChangeSelectedViewTo(hitView.get(), hit, old);
        InvokeListeners(UIOnSelectEvent::CLASS_NAME, &selectEvent);
    } else if (now - lastSelectionTime > 999) {
        // The time is not renewed: later taps keep re-selecting.
        if (reselectAfterSecond) {
            selectEvent.position = hit;
            ProcessSelection(hit);
            InvokeListeners(UIOnSelectEvent::CLASS_NAME, &selectEvent);
        }
    } else {
        confirmEvent.position = selectedIndex;
        InvokeListeners(UIOnSelectConfirmEvent::CLASS_NAME, &confirmEvent);
    }
    return true;
}

bool UIScrollList::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    if (event->Is(Brask::TapGestureEvent_ClassName))
        return OnTap(static_cast<const Brask::TapGestureEvent&>(*event));
    if (event->Is(UIOnScrollMoveEvent::CLASS_NAME)) {
        CheckVisibleViews();
        return true;
    }
    if (reversed && event->Is(Brask::TouchMoveGestureEvent_ClassName)) {
        // The scroll area then sees the finger move the other way. Only for
        // a move it takes: one it ignores (another finger's, or one reported
        // at (0, 0)) would leave the mirrored last position behind, and the
        // content would jump at the dragging finger's next move.
        const auto& touch = static_cast<const Brask::TouchGestureEvent&>(*event);
        // Mirrors the last position about the new one: from 100 to 110 it becomes 120, and the
        // scroll area sees -10 instead of 10.
        if (touch.id == activeTouch && (touch.x != 0 || touch.y != 0))
            lastTouchPosition = CIwFVec2(2 * touch.x - lastTouchPosition.x, 2 * touch.y - lastTouchPosition.y);
    }
    if (reversed && event->Is(Brask::ScrollGestureEvent_ClassName)) {
        Brask::ScrollUpGestureEvent up;
        Brask::ScrollDownGestureEvent down;
        const bool wasUp = event->Is(Brask::ScrollUpGestureEvent_ClassName);
        // Up and down change places. Both events live on the stack, so the flipped one is valid
        // only during the call below.
        Brask::ScrollGestureEvent& flipped = wasUp ? static_cast<Brask::ScrollGestureEvent&>(down) : up;
        const auto& wheel = static_cast<const Brask::ScrollGestureEvent&>(*event);
        flipped.x = wheel.x;
        flipped.y = wheel.y;
        return UIScrollArea::ProcessGesture(static_cast<Brask::GestureAccepter*>(this), &flipped);
    }
    return UIScrollArea::ProcessGesture(sender, event);
}

void UIScrollList::ProcessHotkey(const HotKey& hotKey) {
    const float step = wheelStep;
    const float cx = canvas->GetX(), cy = canvas->GetY();
    const Brask::String& name = hotKey.name;
    if (name == "right" || name == "left") {
        if (horizontalScroll && canvas->GetWidth() > GetWidth()) {
            // Moving right in the content means moving the canvas left, hence the minus; down
            // works the same way. Only with the scroll block set is the target clamped before
            // ScrollTo.
            float x = name == "right" ? cx - step : cx + step;
            if (horizontalScrollBlock)
                x = ClampX(x);
            ScrollTo(x, cy, 0.1f, kLinear);
        }
    } else if (name == "up" || name == "down") {
        if (verticalScroll && canvas->GetHeight() > GetHeight()) {
            float y = name == "up" ? cy + step : cy - step;
            if (verticalScrollBlock)
                y = ClampY(y);
            ScrollTo(cx, y, 0.1f, kLinear);
        }
    } else if (name == "home") {
        ScrollTo(0, 0, 0.4f, kLinear);
    } else if (name == "end") {
        // The far end is the canvas length less the view, negated: 1000 in a view of 400 gives
        // -600. An axis that does not scroll goes to 0.
        ScrollTo(horizontalScroll ? -(canvas->GetWidth() - GetWidth()) : 0.0f,
                 verticalScroll ? -(canvas->GetHeight() - GetHeight()) : 0.0f, 0.4f, kLinear);
    } else if (name == "pageUp" || name == "pageDown") {
        if (verticalScroll && canvas->GetHeight() > GetHeight()) {
            float y = name == "pageUp" ? cy + GetHeight() : cy - GetHeight();
            if (verticalScrollBlock)
                y = ClampY(y);
            ScrollTo(cx, y, 0.4f, kLinear);
        }
    }
    UpdateUIState();
}

} // namespace QOR
