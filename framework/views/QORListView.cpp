#include "QORListView.h"

#include "BraskCamera.h"
#include "s3eKeyboard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QOR {

const char* const ListView::CLASS_NAME = "ListView";

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr auto kEaseCubic = Brask::AnimEaseType(2);
constexpr uint64_t kNoItem = ~uint64_t(0);

bool Overlaps(const Brask::RectT<float>& a, const Brask::RectT<float>& b) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > 0 &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > 0;
}

bool SameRect(const Brask::RectT<float>& a, const Brask::RectT<float>& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

// ---- Displayed views, recycle box, lookup ----

Brask::RectT<float> ListView::DisplayedView::GetVisibleRect(const Brask::RectT<float>& rect) const {
    const float left = std::max(x, rect.x), top = std::max(y, rect.y);
    const float right = std::min(x + width, rect.x + rect.width), bottom = std::min(y + height, rect.y + rect.height);
    return {left, top, right - left, bottom - top};
}

void ListView::RecycleBox::Clear() {
    for (int i = kSlots; i-- > 0;)
        slots[size_t(i)] = Slot{};
    count = 0;
}

void ListView::RecycleBox::PutAndRemoveFromParent(const Brask::Ptr<Component>& component, int32_t type) {
    if (!component)
        return;
    component->RemoveFromParent();
    if (type != 0 && count < kSlots)
        slots[count++] = Slot{component, type};
}

Brask::Ptr<Component> ListView::RecycleBox::Retrieve(int32_t type) {
    if (type == 0)
        return nullptr;
    for (uint8_t i = 0; i < count; ++i) {
        if (slots[i].type != type)
            continue;
        Brask::Ptr<Component> taken = slots[i].component;
        slots[i] = slots[count - 1];
        slots[count - 1] = Slot{};
        --count;
        return taken;
    }
    return nullptr;
}

RecycleLookup::RecycleLookup(std::vector<ListView::DisplayedView>&& views) : old(std::move(views)) {
    bool any = false;
    for (size_t i = 0; i < old.size(); ++i) {
        if (!old[i].component)
            continue;
        byId[old[i].itemId] = i;
        if (!any)
            rangeStart = i;
        rangeEnd = i + 1;
        any = true;
    }
}

ListView::DisplayedView RecycleLookup::RecycleOrCreateByID(uint64_t id, int32_t type) {
    ListView::DisplayedView fresh;
    fresh.itemId = id;
    fresh.itemType = type;
    auto found = byId.find(id);
    if (found == byId.end())
        return fresh;
    const size_t index = found->second;
    byId.erase(found);
    ListView::DisplayedView& view = old[index];
    if (index < rangeStart || index >= rangeEnd || !view.component || view.itemType != type)
        return fresh;
    ListView::DisplayedView taken = view;
    taken.itemId = id;
    taken.itemType = type;
    view.component = nullptr;
    if (index == rangeStart)
        ++rangeStart;
    return taken;
}

// ---- List view ----

ListView::ListView(const Config& configuration) : config(configuration), scrollAnchor(-kInf) {
    if (config.flags & FlagAlignEnd)
        alignment = CIwFVec2(1, 1);
    struct Key {
        const char* name;
        int code;
    };
    static const Key keys[] = {{"right", 11}, {"left", 9},     {"up", 10},       {"down", 12},
                               {"home", 119}, {"end", 122},    {"pageUp", 120},  {"pageDown", 121}};
    for (const Key& key : keys)
        focusHotkeys.push_back(HotKey(key.name, "focus", s3eKey(key.code), this, true));
    // Taps pick items.
    SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    canvas = new Component();
    canvas->SetName("QOR::ListView::Canvas");
    SetScrolledComponent(canvas.get());
}

ListView::~ListView() {
    adapter = nullptr;
    recycleBox.Clear();
    displayed.clear();
    canvas = nullptr;
}

bool ListView::Is(const char* className) const { return className == CLASS_NAME || ScrollView::Is(className); }

void ListView::SetAdapterInternal(DataAdapter* newAdapter) {
    adapter = newAdapter;
    seenChangeCount = 0;
    for (DisplayedView& view : displayed)
        if (view.component)
            recycleBox.PutAndRemoveFromParent(view.component, view.itemType);
    displayed.clear();
    UpdateViewportComponents(true, false);
}

void ListView::CheckForModifications() {
    if (!adapter || adapter->GetChangeCount() == seenChangeCount)
        return;
    seenChangeCount = adapter->GetChangeCount();
    UpdateViewportComponents(true, true);
}

bool ListView::Update(float dt) {
    CheckForModifications();
    return ScrollView::Update(dt);
}

void ListView::UpdateViewportComponents(bool dataChanged, bool animate) {
    RebuildDisplayed(dataChanged);
    if (displayed.empty())
        return;
    LayoutDisplayed();
    if (!dataChanged) {
        ShowDisplayed(false, animate);
        return;
    }
    ScrollView::OnStructureChanged();
    ScrollView::OnScrollChanged();
    ShowDisplayed(true, animate);
    OnDataChanged();
    if (rescrollToStart) {
        scrollAnchor = std::numeric_limits<float>::quiet_NaN();
        CheckForModifications();
        ScrollToStart(0, Brask::AnimEaseType(0));
        scrollAnchor = -kInf;
    } else if (scrollToEnd) {
        scrollAnchor = std::numeric_limits<float>::quiet_NaN();
        CheckForModifications();
        ScrollToEnd(0, Brask::AnimEaseType(0));
        scrollAnchor = kInf;
    }
}

void ListView::RebuildDisplayed(bool force) {
    const int32_t n = adapter ? adapter->GetCount() : 0;
    if (force || size_t(n) != displayed.size()) {
        RecycleLookup lookup(std::move(displayed));
        displayed.clear();
        displayed.reserve(size_t(n));
        for (int32_t i = 0; i < n; ++i)
            displayed.push_back(lookup.RecycleOrCreateByID(adapter->GetItemID(i), GetItemType(i)));
        auto& old = lookup.Old();
        for (size_t i = lookup.RangeStart(); i < lookup.RangeEnd(); ++i)
            if (old[i].component)
                recycleBox.PutAndRemoveFromParent(old[i].component, old[i].itemType);
    }
    if (n <= 0)
        return;
    const CIwFVec2 available = GetAvailableCanvasSize();
    const float breadth = (Horizontal() ? available.y : available.x) - 2 * config.sideMargin;
    columnsInUse = config.columns;
    if (columnsInUse == 0) {
        const float fit = std::trunc((breadth - config.minimumBreadth) / (config.minimumBreadth + config.columnSpacing));
        columnsInUse = std::max(1, int32_t(fit) + 1);
    }
    columnsInUse = std::max(columnsInUse, 1);
    DetermineDisplayedSizes((breadth - float(columnsInUse - 1) * config.columnSpacing) / float(columnsInUse));
}

void ListView::LayoutDisplayed() {
    if (displayed.empty())
        return;
    const bool horizontal = Horizontal();
    const bool reversed = (config.flags & FlagReversed) != 0;
    const size_t n = displayed.size();
    float main = config.leadingSpace;
    float cross = config.sideMargin;
    float rowMax = 0;
    for (size_t k = 0; k < n; ++k) {
        DisplayedView& view = displayed[reversed ? n - 1 - k : k];
        if (k > 0 && k % size_t(columnsInUse) == 0)
            main += config.rowSpacing;
        const float mainSize = horizontal ? view.width : view.height;
        const float crossSize = horizontal ? view.height : view.width;
        (horizontal ? view.x : view.y) = main;
        (horizontal ? view.y : view.x) = cross;
        rowMax = std::max(rowMax, mainSize);
        if ((k + 1) % size_t(columnsInUse) == 0 || k + 1 == n) {
            main += rowMax;
            rowMax = 0;
            cross = config.sideMargin;
        } else {
            cross += crossSize + config.columnSpacing;
        }
    }
    main += config.trailingSpace;
    const CIwFVec2 available = GetAvailableCanvasSize();
    if (config.flags & FlagMirrorX) {
        const float edge = horizontal ? main : available.x;
        for (DisplayedView& view : displayed)
            view.x = edge - view.x - view.width;
    }
    if (horizontal)
        canvas->SetSize(main, available.y);
    else
        canvas->SetSize(available.x, main);
}

void ListView::ShowDisplayed(bool force, bool animate) {
    const Brask::RectT<float> visible = GetScrolledComponentVisibleRegion();
    Brask::RectT<float> region = visible;
    if (config.edgeEffect == EdgeStack) {
        (Horizontal() ? region.x : region.y) -= config.rowSpacing;
        (Horizontal() ? region.width : region.height) += 2 * config.rowSpacing;
    }
    if (!force && SameRect(region, lastShownRegion))
        return;
    lastShownRegion = region;
    const float m = config.preloadMargin;
    const Brask::RectT<float> kept{region.x - m, region.y - m, region.width + 2 * m, region.height + 2 * m};

    size_t first = displayed.size(), last = 0;
    for (size_t i = 0; i < displayed.size(); ++i) {
        DisplayedView& view = displayed[i];
        if (Overlaps(ItemRect(view), kept)) {
            first = std::min(first, i);
            last = i + 1;
            continue;
        }
        if (view.component) {
            recycleBox.PutAndRemoveFromParent(view.component, view.itemType);
            view.component = nullptr;
        }
        view.shownBefore = true;
    }
    for (size_t i = first; i < last; ++i) {
        DisplayedView& view = displayed[i];
        if (!Overlaps(ItemRect(view), region))
            continue;
        bool changed = false;
        if (!view.component || force) {
            Brask::Ptr<Component> offered = view.component ? view.component : recycleBox.Retrieve(view.itemType);
            const bool fresh = !view.component;
            Brask::Ptr<Component> made = CreateItemComponent(int32_t(i), view.width, view.height, offered);
            if (offered && offered != made)
                offered->RemoveFromParent();
            view.component = made;
            if (made && (fresh || made->GetParent() != canvas.get()))
                canvas->Add(made);
            changed = true;
        }
        if (view.component)
            PlaceItem(int32_t(i), view, visible, changed, animate);
        view.shownBefore = true;
    }
}

void ListView::PlaceItem(int32_t index, DisplayedView& view, const Brask::RectT<float>& region, bool changed,
                         bool animate) {
    Component* component = view.component.get();
    const bool firstTime = !view.shownBefore;
    if (animate)
        BeginLayoutAnimationFor(index, component, firstTime);
    const bool horizontal = Horizontal();
    float x = view.x, y = view.y;
    const float mainStart = horizontal ? region.x : region.y;
    const float mainEnd = mainStart + (horizontal ? region.width : region.height);
    const float mainPos = horizontal ? x : y;
    const float mainSize = horizontal ? view.width : view.height;
    if (config.edgeEffect == EdgeStack && mainSize > 0) {
        // The item stops at the edge, shrinks and darkens as it goes under.
        const float clamped = std::max(mainStart, std::min(mainPos, mainEnd - mainSize));
        const float t = std::clamp(1.0f - std::fabs(clamped - mainPos) / mainSize, 0.0f, 1.0f);
        component->SetPivot(0.5f, 0.5f);
        component->SetScaleXY(0.9f + 0.1f * t, 0.9f + 0.1f * t);
        const auto grey = uint8_t(std::trunc((0.8f + 0.2f * t) * 255.0f));
        component->SetColor(CIwColour(grey, grey, grey, 255));
        if (t < 1)
            canvas->MoveChildToIndex(component, 0);
        (horizontal ? x : y) = clamped;
    } else if (config.edgeEffect == EdgeSqueeze && mainSize > 0) {
        // The item is squeezed to its visible part.
        const float visible = std::min(mainPos + mainSize, mainEnd) - std::max(mainPos, mainStart);
        const float scale = std::clamp(visible / mainSize, 0.0f, 1.0f);
        const float pivot = mainPos < mainStart ? 1.0f : 0.0f;
        component->SetScaleXY(horizontal ? scale : 1.0f, horizontal ? 1.0f : scale);
        component->SetPivot(horizontal ? pivot : 0.0f, horizontal ? 0.0f : pivot);
    }
    const CIwFVec2 pivot = component->GetPivot();
    const float px = x + pivot.x * view.width, py = y + pivot.y * view.height;
    if (component->GetX() != px || component->GetY() != py)
        component->SetPosition(px, py);
    if (component->GetWidth() != view.width || component->GetHeight() != view.height)
        component->SetSize(view.width, view.height);
    UpdateVisualsAfterChanges(index, component, changed);
    if (animate)
        CommitLayoutAnimationFor(index, component, firstTime);
}

void ListView::OnStructureChanged() {
    bool dataChanged = false;
    if (adapter && adapter->GetChangeCount() != seenChangeCount) {
        seenChangeCount = adapter->GetChangeCount();
        dataChanged = true;
    }
    UpdateViewportComponents(dataChanged, false);
    ScrollView::OnStructureChanged();
}

void ListView::OnScrollChanged() {
    if (inScrollChanged)
        return;
    inScrollChanged = true;
    if (state == Touching || state == Settling || state == Animating) {
        scrollAnchor = std::numeric_limits<float>::quiet_NaN();
    } else if (scrollAnchor == -kInf) {
        ScrollToStart(0, Brask::AnimEaseType(0));
    } else if (scrollAnchor == kInf) {
        ScrollToEnd(0, Brask::AnimEaseType(0));
    } else if (scrollAnchor >= 0) {
        CheckForModifications();
        if (!displayed.empty()) {
            const auto k = int32_t(std::clamp(std::trunc(scrollAnchor), 0.0f, float(displayed.size() - 1)));
            const bool centre = scrollAnchor - float(k) > 0.4f;
            ScrollToShow(ItemRect(displayed[size_t(k)]), centre, 0, Brask::AnimEaseType(0));
            scrollAnchor = float(k) + (centre ? 0.5f : 0.0f);
        }
    }
    inScrollChanged = false;
    ScrollView::OnScrollChanged();
    ShowDisplayed(false, false);
}

bool ListView::ShowItemAt(int32_t index, bool centre, float seconds, Brask::AnimEaseType ease) {
    return ScrollToShow(ItemRect(displayed[size_t(index)]), centre, seconds, ease);
}

bool ListView::ScrollToStart(float seconds, Brask::AnimEaseType ease) {
    scrollAnchor = std::numeric_limits<float>::quiet_NaN();
    CheckForModifications();
    bool started = false;
    if (!displayed.empty())
        started = ShowItemAt((config.flags & FlagReversed) ? int32_t(displayed.size()) - 1 : 0, true, seconds, ease);
    scrollAnchor = -kInf;
    return started;
}

bool ListView::ScrollToEnd(float seconds, Brask::AnimEaseType ease) {
    scrollAnchor = std::numeric_limits<float>::quiet_NaN();
    CheckForModifications();
    bool started = false;
    if (!displayed.empty())
        started = ShowItemAt((config.flags & FlagReversed) ? 0 : int32_t(displayed.size()) - 1, true, seconds, ease);
    scrollAnchor = kInf;
    return started;
}

bool ListView::ScrollToPos(int32_t index, bool centre, float seconds, Brask::AnimEaseType ease) {
    scrollAnchor = std::numeric_limits<float>::quiet_NaN();
    CheckForModifications();
    if (displayed.empty())
        return false;
    index = std::clamp(index, 0, int32_t(displayed.size()) - 1);
    const bool started = ShowItemAt(index, centre, seconds, ease);
    scrollAnchor = float(index) + (centre ? 0.5f : 0.0f);
    return started;
}

Component* ListView::GetItemComponent(int32_t index, bool create) {
    CheckForModifications();
    if (index < 0 || size_t(index) >= displayed.size())
        return nullptr;
    DisplayedView& view = displayed[size_t(index)];
    if (!view.component && create) {
        Brask::Ptr<Component> offered = recycleBox.Retrieve(view.itemType);
        view.component = CreateItemComponent(index, view.width, view.height, offered);
        if (Component* c = view.component.get()) {
            const CIwFVec2 pivot = c->GetPivot();
            c->SetPosition(view.x + pivot.x * view.width, view.y + pivot.y * view.height);
            c->SetSize(view.width, view.height);
        }
    }
    return view.component.get();
}

int32_t ListView::GetFirstDisplayedPos() const {
    for (size_t i = 0; i < displayed.size(); ++i)
        if (displayed[i].IsComponentVisible())
            return int32_t(i);
    return 0;
}

int32_t ListView::GetVisibleElementIndexAtLocalCoords(const CIwFVec2& p) const {
    const Brask::RectT<float> region = GetScrolledComponentVisibleRegion();
    auto contains = [&p](float x, float y, float w, float h) {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    };
    if (!contains(region.x, region.y, region.width, region.height))
        return -1;
    for (size_t i = 0; i < displayed.size(); ++i) {
        const DisplayedView& view = displayed[i];
        if (view.IsComponentVisible() && contains(view.x, view.y, view.width, view.height))
            return int32_t(i);
    }
    return -1;
}

CIwFVec2 ListView::InputToLocalCoords(float x, float y) { return canvas->GetModelPos2(CIwFVec2(x, y)); }

float ListView::GetContentSize() const { return Horizontal() ? canvas->GetWidth() : canvas->GetHeight(); }

void ListView::ProcessHotkey(const HotKey& hotKey) {
    const Brask::String& name = hotKey.name;
    const auto step = [this](float dx, float dy) { ScrollBy(dx, dy, 0.1f, kEaseCubic); };
    if (name == "right")
        step(15, 0);
    else if (name == "left")
        step(-15, 0);
    else if (name == "up")
        step(0, -15);
    else if (name == "down")
        step(0, 15);
    else if (name == "pageUp")
        step(0, -viewport.height);
    else if (name == "pageDown")
        step(0, viewport.height);
    else if (name == "home")
        ScrollTo(0, 0, 0.4f, kEaseCubic);
    else if (name == "end")
        ScrollTo(canvas->GetWidth(), canvas->GetHeight(), 0.4f, kEaseCubic);
}

bool ListView::ProcessGesture(const Brask::GestureEvent* event) {
    if (!event || !event->Is(Brask::TapGestureEvent_ClassName))
        return ScrollView::ProcessGesture(event);
    const auto* tap = static_cast<const Brask::TapGestureEvent*>(event);
    SetFocus(true);
    Brask::Camera* camera = GetCamera();
    const CIwFVec2 world = camera ? camera->ScreenToWorldCoords(tap->x, tap->y, true) : CIwFVec2(tap->x, tap->y);
    const int32_t index = GetVisibleElementIndexAtLocalCoords(InputToLocalCoords(world.x, world.y));
    OnItemTapped(index < 0 ? kNoItem : uint64_t(index));
    return true;
}

} // namespace QOR
