#pragma once
// A scroll area whose content is a list of item views made by a list
// adapter. Items lie one after another along the main axis (vertical or
// horizontal) with an optional spacing; views exist only for the items
// within a window around the visible part (the look-ahead on each side)
// and are made and dropped as items scroll in and out. One item is
// selected: a tap selects, a second tap within a second confirms, a tap
// beside the items reports that nothing was chosen. A data change rebuilds
// the views, reusing them by the adapter's old-to-new positions. Lists can
// show their items bottom up (reversed) and scale down the items partly
// scrolled out of view (squeezed). Main thread only.
#include "QORUIListAdapter.h"
#include "QORUIScrollArea.h"

#include <map>

namespace QOR {

class UIOnSelectConfirmEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
    int32_t position = 0;
};

class UIOnNothingSelectedEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };

class UIScrollList : public UIScrollArea, public UIDataSetObserver {
public:
    static const char* const CLASS_NAME; // "UIScrollList"

    enum ListType : int32_t { LIST_PLAIN = 0, LIST_SQUEEZED = 1 };

    UIScrollList(ListType type, bool vertical, bool reversed);
    UIScrollList(Brask::Texture* texture, ListType type, bool vertical, bool reversed);
    UIScrollList(const char* image, ListType type, bool vertical, bool reversed);
    UIScrollList(uint8_t r, uint8_t g, uint8_t b, uint8_t a, ListType type, bool vertical, bool reversed);
    // Leaves the adapter's observers.
    ~UIScrollList() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void SetSize(float width, float height) override;
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    bool IsFocusable() const override { return true; }
    // Arrows step by the wheel step, home and end jump, page keys move a
    // view's height.
    void ProcessHotkey(const HotKey& hotKey) override;

    // With `remember` the index also becomes the selection after every
    // adapter change.
    virtual void SetSelected(int index, bool remember);
    void NotifyDataSetChanged() override;
    void NotifyDataSetInvalid() override;
    virtual bool IsSelected(int index) const { return index == selectedIndex; }
    // Asks the adapter for every item's size and lays the items out.
    virtual void RefreshPositions();
    // Places a view by its item and, in a squeezed list, scales it down to
    // the part that is visible. After a data change the flags say whether
    // the item is new to the list and whether to animate; this list
    // places at once, a derived list may animate.
    virtual void PositionView(int index, Component* view, bool = false, bool = false);
    // Called on every selection by tap.
    virtual void ProcessSelection(int) {}

    void SetAdapter(UIListAdapter* adapter);
    UIListAdapter* GetAdapter() const { return adapter.get(); }
    // Drops every view and makes those from the first visible item on.
    void UpdateList();
    // After a data change: reuses the views of items that stayed.
    void UpdateViewport();
    // After a scroll: drops views that left the window, makes those that
    // entered it.
    void CheckVisibleViews();
    void ChangeSelectedViewTo(Component* view, int newIndex, int oldIndex);

    void ScrollToPos(int index);
    void ScrollToStart();
    void ScrollToEnd();
    // False stops the jump to the first item after every data change.
    void DisableRescrollAfterChange(bool value) { rescrollToStart = value; }
    void EnableScrollToEndAfterChange(bool value) {
        rescrollToStart = false;
        scrollToEnd = value;
    }

    float GetContentSize() const { return itemEnds.empty() ? 0.0f : itemEnds.back(); }
    UIOnSelectEvent* GetSelectEvent();
    int GetFirstDisplayedPos() const { return views.empty() ? 0 : views.begin()->first; }
    int GetSelectedIndex() const { return selectedIndex; }
    float GetAverageItemSize() const { return averageItemSize; }
    const std::vector<float>& GetItemStarts() const { return itemStarts; }
    const std::vector<float>& GetItemEnds() const { return itemEnds; }
    const std::map<int, Brask::Ptr<Component>>& GetViews() const { return views; }
    Component* GetSelectedView() const { return selectedView.get(); }
    bool IsVertical() const { return vertical; }
    bool IsReversed() const { return reversed; }

    float itemSpacing = 0;
    // A tap beside the items re-sends the current selection.
    bool announceSelectionOnEmptyTap = false;
    // A tap on the selected item more than 999 ms after it was selected
    // sends the selection again.
    bool reselectAfterSecond = true;
    float lookAhead = 300;

protected:
    void InitList();
    float MainExtent() const { return vertical ? GetHeight() : GetWidth(); }
    bool MainScrollable() const { return vertical ? ScrollsY() : ScrollsX(); }
    // The shown canvas position along the main axis.
    float ShownMainPos() const;
    // The item count the laid-out positions cover. The adapter's count can
    // change before the next refresh, and an index beyond the laid-out
    // positions would read past the item starts and ends.
    int PlacedCount();
    // The first item at or before `offset`, from the average item size.
    int FirstIndexAt(float offset) const;
    // How far along the main axis the view reaches.
    float FarEdge(const Component& view) const;
    // Makes, places and adds the view of one item; the flags go to
    // PositionView.
    Component* MakeView(int index, bool isNew = false, bool animate = false);
    void DropView(const Brask::Ptr<Component>& view);
    bool OnTap(const Brask::TapGestureEvent& tap);
    void ScrollToLeadingEdge(float start);

    ListType listType;
    Brask::Ptr<UIListAdapter> adapter;
    std::vector<float> itemStarts;
    std::vector<float> itemEnds;
    float averageItemSize = 0;
    int32_t firstDisplayedIndex = 0;
    int32_t lastDisplayedIndex = 0;
    int32_t requestedSelection = -1;
    std::map<int, Brask::Ptr<Component>> views;
    UIOnSelectEvent selectEvent;
    UIOnSelectConfirmEvent confirmEvent;
    UIOnNothingSelectedEvent nothingSelectedEvent;
    Brask::Ptr<Area> flipArea;
    int32_t selectedIndex = -1;
    Brask::Ptr<Component> selectedView;
    bool vertical;
    bool reversed;
    bool rescrollToStart = true;
    bool scrollToEnd = false;
    int64_t lastSelectionTime = -1;
};

} // namespace QOR
