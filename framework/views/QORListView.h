#pragma once
// A scroll view over the items of a data adapter, in one or more columns,
// that keeps item components only for the items on screen (plus a preload
// margin). Components of items that leave go into a small recycle box and
// are handed back, by item type, to items that need one. The list stays
// pinned to its start, its end or an item across data changes. Abstract:
// a subclass makes the item components and decides the item sizes.
#include "QORDataAdapter.h"
#include "QORScrollView.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace QOR {

class ListView : public ScrollView {
public:
    static const char* const CLASS_NAME; // "ListView"

    enum EdgeEffect { EdgeNone = 0, EdgeSqueeze = 1, EdgeStack = 2 };
    enum Flags : uint8_t { FlagReversed = 1, FlagAlignEnd = 2, FlagMirrorX = 4 };

    struct Config {
        int32_t edgeEffect = EdgeNone;
        int32_t orientation = 0; // 0 vertical, else horizontal
        uint8_t flags = 0;
        int32_t columns = 1; // 0: as many as fit
        float minimumBreadth = 100.0f;
        float leadingSpace = 0.0f;
        float trailingSpace = 0.0f;
        float sideMargin = 0.0f;
        float rowSpacing = 0.0f;
        float columnSpacing = 0.0f;
        float preloadMargin = 100.0f;
    };

    struct DisplayedView {
        uint64_t itemId = 0;
        int32_t itemType = 0; // 0: never handed to another item
        float width = 0.0f;
        float height = 0.0f;
        bool shownBefore = false;
        float x = 0.0f;
        float y = 0.0f;
        Brask::Ptr<Component> component;

        Brask::RectT<float> GetVisibleRect(const Brask::RectT<float>& rect) const;
        bool IsComponentVisible() const { return component && component->GetParent(); }
    };

    // Spare components by item type, at most 32.
    class RecycleBox {
    public:
        static constexpr int kSlots = 32;
        ~RecycleBox() { Clear(); }
        // Releases the spare components, the last slot first.
        void Clear();
        // Takes the component out of its parent and keeps it when its type
        // is not 0 and a slot is free; otherwise it is only dropped here.
        void PutAndRemoveFromParent(const Brask::Ptr<Component>& component, int32_t type);
        Brask::Ptr<Component> Retrieve(int32_t type);
        int Count() const { return count; }

    private:
        struct Slot {
            Brask::Ptr<Component> component;
            int32_t type = 0;
        };
        std::array<Slot, kSlots> slots;
        uint8_t count = 0;
    };

    explicit ListView(const Config& config);
    ~ListView() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool Update(float dt) override;
    // At work every frame: scrolling and item recycling follow every frame.
    bool HasFrameWork() const override { return true; }
    bool ProcessGesture(const Brask::GestureEvent* event) override;
    using ScrollView::ProcessGesture;
    bool IsFocusable() const override { return true; }
    void ProcessHotkey(const HotKey& hotKey) override;
    void OnStructureChanged() override;
    void OnScrollChanged() override;

    virtual int32_t GetItemType(int32_t) { return 0; }
    // Returns the component of an item, given a recycled one or none.
    virtual Brask::Ptr<Component> CreateItemComponent(int32_t index, float width, float height,
                                                      Brask::Ptr<Component> recycled) = 0;
    virtual void UpdateVisualsAfterChanges(int32_t, Component*, bool) {}
    // All bits set when no item was hit.
    virtual void OnItemTapped(uint64_t) {}
    virtual void OnDataChanged() {}
    // Sets every displayed view's width and height for an item breadth.
    virtual void DetermineDisplayedSizes(float breadth) = 0;
    virtual void BeginLayoutAnimationFor(int32_t, Component*, bool) {}
    virtual void CommitLayoutAnimationFor(int32_t, Component*, bool) {}

    void SetAdapterInternal(DataAdapter* adapter);
    DataAdapter* GetAdapter() const { return adapter.get(); }
    // Applies adapter changes not seen yet.
    void CheckForModifications();
    void DisableRescrollAfterChange(bool rescroll) { rescrollToStart = rescroll; }
    void EnableScrollToEndAfterChange(bool toEnd) {
        rescrollToStart = false;
        scrollToEnd = toEnd;
    }
    bool ScrollToStart(float seconds, Brask::AnimEaseType ease);
    bool ScrollToEnd(float seconds, Brask::AnimEaseType ease);
    bool ScrollToPos(int32_t index, bool centre, float seconds, Brask::AnimEaseType ease);

    Component* GetItemComponent(int32_t index, bool create);
    int32_t GetFirstDisplayedPos() const;
    int32_t GetVisibleElementIndexAtLocalCoords(const CIwFVec2& point) const;
    CIwFVec2 InputToLocalCoords(float x, float y);
    float GetContentSize() const;

    Component* GetCanvas() const { return canvas.get(); }
    int32_t GetColumnsInUse() const { return columnsInUse; }
    const std::vector<DisplayedView>& GetDisplayedViews() const { return displayed; }
    const RecycleBox& GetRecycleBox() const { return recycleBox; }
    float GetScrollAnchor() const { return scrollAnchor; }

protected:
    bool Horizontal() const { return config.orientation != 0; }
    void UpdateViewportComponents(bool dataChanged, bool animate);
    void RebuildDisplayed(bool force);
    void LayoutDisplayed();
    void ShowDisplayed(bool force, bool animate);

    Config config;
    int32_t columnsInUse = 1;
    Brask::Ptr<Component> canvas;
    std::vector<DisplayedView> displayed;

private:
    Brask::RectT<float> ItemRect(const DisplayedView& view) const { return {view.x, view.y, view.width, view.height}; }
    void PlaceItem(int32_t index, DisplayedView& view, const Brask::RectT<float>& region, bool changed,
                   bool animate);
    bool ShowItemAt(int32_t index, bool centre, float seconds, Brask::AnimEaseType ease);

    Brask::RectT<float> lastShownRegion{0, 0, -1, -1};
    bool rescrollToStart = true;
    bool scrollToEnd = false;
    RecycleBox recycleBox;
    float scrollAnchor;
    bool inScrollChanged = false;
    Brask::Ptr<DataAdapter> adapter;
    uint32_t seenChangeCount = 0;
};

// The old displayed views of a list by item id, so that a rebuilt list
// keeps the components (and places) of items that are still there.
class RecycleLookup {
public:
    explicit RecycleLookup(std::vector<ListView::DisplayedView>&& old);
    ListView::DisplayedView RecycleOrCreateByID(uint64_t id, int32_t type);
    // The old views not taken, from the first to one past the last that
    // had a component.
    std::vector<ListView::DisplayedView>& Old() { return old; }
    size_t RangeStart() const { return rangeStart; }
    size_t RangeEnd() const { return rangeEnd; }

private:
    std::vector<ListView::DisplayedView> old;
    std::unordered_map<uint64_t, size_t> byId;
    size_t rangeStart = 0;
    size_t rangeEnd = 0;
};

} // namespace QOR
