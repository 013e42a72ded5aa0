/*
 * Checks how a list view lays out rows, scrolls, and creates, reuses and releases their
 * components. Make puts a Rows list under the root and gives it an Items adapter; the list then
 * asks Rows for sizes and components, and Rows counts those requests. Cells count themselves in
 * and out, so tests can compare living components with the canvas's children. Layout is read
 * straight after Make or a scroll, but a change to the adapter is followed by a Step before its
 * effect is checked.
 */
#include "ScrollViewFixture.h"

#include "QORListView.h"

#include <cmath>

using Brask::Ptr;
using QOR::Component;
using QOR::ListView;

namespace {

// Items with ids 1000 + index; the owner changes them and marks the change.
class Items : public QOR::DataAdapter {
public:
    explicit Items(int n) : count(n) {}
    int32_t GetCount() const override { return count; }
    uint64_t GetItemID(int32_t index) const override { return 1000 + uint64_t(index); }
    void Resize(int n) {
        // The count is set before the change is marked, so whoever reacts to the mark reads the
        // new number. Ids depend on the index alone, so items that remain keep theirs.
        count = n;
        MarkChanged();
    }
    int count;
};

// Counts its living components.
class Cell : public QOR::Area {
public:
    explicit Cell(int* alive) : Area(BgColor), alive(alive) { ++*alive; }
    ~Cell() override { --*alive; }
    int* alive;
};

// Rows of the breadth it is given and a fixed height, each a counted cell.
class Rows : public ScrollViewTest::Clocked<ListView> {
public:
    Rows(const Config& config, int type, float height) : Clocked(config), type(type), height(height) {}
    ~Rows() override = default;
    int32_t GetItemType(int32_t) override { return type; }
    // A recycled component is passed back as it is and leaves alive unchanged; only a new Cell
    // raises it. calls counts both cases.
    Ptr<Component> CreateItemComponent(int32_t, float, float, Ptr<Component> recycled) override {
        ++calls;
        if (recycled) {
            ++reused;
            return recycled;
        }
        return Ptr<Component>(new Cell(&alive));
    }
    void DetermineDisplayedSizes(float breadth) override {
        // Recorded so that the column tests can check the breadth left after margins and spacing.
        lastBreadth = breadth;
        for (DisplayedView& view : displayed) {
            view.width = breadth;
            view.height = height;
        }
    }
    void OnItemTapped(uint64_t index) override { tapped.push_back(index); }

    int type;
    float height;
    int calls = 0, reused = 0, alive = 0;
    float lastBreadth = 0;
    std::vector<uint64_t> tapped;
};

class ListViews : public ScrollViewTest::Fixture {
protected:
    Ptr<Rows> Make(int items, int type, float width = 200, float height = 200, ListView::Config config = {}) {
        Ptr<Rows> list(new Rows(config, type, 50));
        root->Add(Ptr<Component>(list.get()), 0, 0);
        list->SetSize(width, height);
        // The fixture holds on to the adapter so that a test can resize it later.
        adapter = new Items(items);
        list->SetAdapterInternal(adapter.get());
        return list;
    }
    // Every view overlapping the visible region grown by the preload
    // margin has a component attached to the canvas, and no other.
    static void ExpectComponentsOnlyNearTheRegion(const ListView& list, float margin) {
        const Brask::RectT<float> r = list.GetScrolledComponentVisibleRegion();
        const auto& views = list.GetDisplayedViews();
        for (size_t i = 0; i < views.size(); ++i) {
            const auto& v = views[i];
            // Views between the region's edge and the margin are left unchecked. With a region
            // from 0 to 200 and a margin of 100, the row at 150 must have a component, the row at
            // 250 may have one and the row at 300 must not.
            const bool near = v.y + v.height > r.y - margin && v.y < r.y + r.height + margin;
            const bool inside = v.y + v.height > r.y && v.y < r.y + r.height;
            if (inside) {
                EXPECT_TRUE(v.IsComponentVisible()) << "item " << i;
            }
            if (!near) {
                EXPECT_FALSE(v.component) << "item " << i;
            }
        }
    }
    Ptr<Items> adapter;
};

TEST_F(ListViews, OnlyItemsNearTheVisibleRegionHaveComponents) {
    Ptr<Rows> list = Make(100, 1);
    EXPECT_FLOAT_EQ(5000, list->GetContentSize());
    ExpectComponentsOnlyNearTheRegion(*list, 100);
    EXPECT_EQ(4, list->alive) << "four rows fill the view";
    for (float y : {130.0f, 1000.0f, 4800.0f, 2000.0f}) {
        list->ScrollToPos(int32_t(y / 50), false, 0, Brask::AnimEaseType(0));
        ExpectComponentsOnlyNearTheRegion(*list, 100);
        // Four rows fill the view, one more may show in part, and a margin of 100 holds two rows
        // of 50 on each side.
        EXPECT_LE(int(list->GetCanvas()->GetChildren().size()), 4 + 1 + 4) << y;
    }
    EXPECT_GT(list->reused, 0) << "type 1 components come back from the box";
}

TEST_F(ListViews, TypeZeroComponentsAreReleasedNeverBoxed) {
    Ptr<Rows> list = Make(100, 0);
    const int made = list->calls;
    // Row 60 starts at 3000, far from the first rows, so their components all go and new ones must
    // be made.
    list->ScrollToPos(60, false, 0, Brask::AnimEaseType(0));
    EXPECT_EQ(0, list->GetRecycleBox().Count());
    EXPECT_EQ(0, list->reused);
    EXPECT_GT(list->calls, made);
    EXPECT_EQ(int(list->GetCanvas()->GetChildren().size()), list->alive) << "no spare component lives";
}

TEST_F(ListViews, TheBoxKeeps32AndReleasesTheRest) {
    Ptr<Rows> list = Make(400, 1, 200, 2400); // 48 rows on screen
    ASSERT_EQ(48, list->alive);
    const int reusedBefore = list->reused;
    // Row 299 starts at 14950, short of the furthest offset, 400 x 50 - 2400 = 17600, so no old
    // row stays in view. The 48 new rows take the 32 boxed components, which empties the box, and
    // 16 newly made ones.
    list->ScrollToPos(299, false, 0, Brask::AnimEaseType(0)); // all 48 leave at once
    EXPECT_EQ(32, list->reused - reusedBefore) << "the box held 32 of them";
    EXPECT_EQ(0, list->GetRecycleBox().Count());
    EXPECT_EQ(48, list->alive) << "the 16 beyond the box were released";
    EXPECT_EQ(48u, list->GetCanvas()->GetChildren().size());
}

TEST_F(ListViews, EveryDataChangeRescrollsToTheStart) {
    Ptr<Rows> list = Make(100, 1);
    list->ScrollToPos(40, false, 0, Brask::AnimEaseType(0));
    Step(*list);
    ASSERT_GT(list->GetScrollOffset().y, 1000);
    adapter->Resize(80);
    Step(*list);
    EXPECT_EQ(0.0f, list->GetScrollOffset().y);
    EXPECT_EQ(80u, list->GetDisplayedViews().size());
    EXPECT_FLOAT_EQ(4000, list->GetContentSize());

    // Passing false is what turns the rescroll off, as the check below shows. The offset of 2000
    // stays valid for 90 rows, so clamping plays no part.
    list->DisableRescrollAfterChange(false);
    list->ScrollToPos(40, false, 0, Brask::AnimEaseType(0));
    const float kept = list->GetScrollOffset().y;
    adapter->Resize(90);
    Step(*list);
    EXPECT_FLOAT_EQ(kept, list->GetScrollOffset().y) << "rescroll switched off";
}

TEST_F(ListViews, AnEmptyAdapterLeavesTheCanvasAtItsLastSize) {
    Ptr<Rows> list = Make(10, 1);
    adapter->Resize(0);
    Step(*list);
    EXPECT_TRUE(list->GetDisplayedViews().empty());
    // Still 10 x 50 from before the change, so the content size can't tell whether the list is
    // empty; the displayed views can.
    EXPECT_FLOAT_EQ(500, list->GetContentSize());
    EXPECT_EQ(0u, list->GetCanvas()->GetChildren().size());
}

TEST_F(ListViews, ColumnsZeroFitAsManyAsTheMinimumBreadthAllows) {
    ListView::Config config;
    config.columns = 0;
    config.minimumBreadth = 100;
    config.columnSpacing = 5;
    config.rowSpacing = 10;
    Ptr<Rows> list = Make(7, 1, 300, 200, config);
    // Three columns would need 3 x 100 + 2 x 5 = 310, more than 300. Two get (300 - 5) / 2 = 147.5
    // each, and the second starts at 147.5 + 5 = 152.5.
    EXPECT_EQ(2, list->GetColumnsInUse());
    EXPECT_FLOAT_EQ(147.5f, list->lastBreadth);
    const auto& views = list->GetDisplayedViews();
    EXPECT_FLOAT_EQ(0, views[0].x);
    EXPECT_FLOAT_EQ(152.5f, views[1].x);
    EXPECT_FLOAT_EQ(60, views[2].y) << "second row after the row spacing";
    // Seven items in two columns take four rows with three gaps, 230 in all.
    EXPECT_FLOAT_EQ(4 * 50 + 3 * 10, list->GetContentSize());
}

TEST_F(ListViews, LayoutFlagsReverseAndMirror) {
    ListView::Config config;
    config.columns = 2;
    config.sideMargin = 10;
    config.leadingSpace = 7;
    config.flags = ListView::FlagReversed | ListView::FlagMirrorX;
    Ptr<Rows> list = Make(3, 1, 200, 200, config);
    // Views stay indexed by item; the flags change only their positions. Item 2 takes the first
    // slot, whose x of 10 is mirrored to 100, item 1 the slot beside it, and item 0 the next row
    // at 7 + 50.
    const auto& views = list->GetDisplayedViews();
    // The two side margins leave 200 - 2 x 10 = 180, or 90 per column.
    EXPECT_FLOAT_EQ(90, list->lastBreadth);
    EXPECT_FLOAT_EQ(7, views[2].y) << "the last item comes first";
    EXPECT_FLOAT_EQ(57, views[0].y);
    EXPECT_FLOAT_EQ(200 - 10 - 90, views[2].x) << "mirrored";
    EXPECT_FLOAT_EQ(10, views[1].x);
}

TEST_F(ListViews, ATapFindsTheItemOrReportsNone) {
    ListView::Config config;
    config.rowSpacing = 20;
    Ptr<Rows> list = Make(10, 1, 200, 200, config);
    for (float y : {25.0f, 60.0f, 100.0f}) {
        Brask::TapGestureEvent tap;
        tap.x = 100;
        tap.y = y;
        EXPECT_TRUE(list->ProcessGesture(&tap));
    }
    // Rows repeat every 70: item 0 covers 0 to 50 and item 1 covers 70 to 120. The tap at 60 falls
    // in the gap and reports the all-ones index, though the gesture still counts as handled. The
    // values are indices, not the adapter's ids.
    EXPECT_EQ((std::vector<uint64_t>{0, ~uint64_t(0), 1}), list->tapped);
}

TEST_F(ListViews, ScrollToEndAndThePositionAnchorHoldAcrossResizes) {
    Ptr<Rows> list = Make(100, 1);
    EXPECT_TRUE(list->ScrollToEnd(0, Brask::AnimEaseType(0)));
    EXPECT_FLOAT_EQ(4800, list->GetScrollOffset().y);
    EXPECT_TRUE(list->ScrollToPos(20, true, 0, Brask::AnimEaseType(0)));
    // The anchor is counted in items: 20.5 is the middle of item 20, at 1025 in the content. Half
    // the view's height is taken off to centre it, giving 925 here and 875 once the view is 300
    // high.
    EXPECT_FLOAT_EQ(20.5f, list->GetScrollAnchor());
    EXPECT_FLOAT_EQ(20 * 50 + 25 - 100, list->GetScrollOffset().y);
    list->SetSize(200, 300); // the anchor keeps item 20 centred
    EXPECT_FLOAT_EQ(20 * 50 + 25 - 150, list->GetScrollOffset().y);
    Touch<Brask::TouchStartGestureEvent>(*list, 100, 100);
    Touch<Brask::TouchMoveGestureEvent>(*list, 100, 90);
    EXPECT_TRUE(std::isnan(list->GetScrollAnchor())) << "a touch releases the anchor";
}

TEST_F(ListViews, AChangeKeepsTheComponentsOfItemsStillThere) {
    Ptr<Rows> list = Make(10, 1);
    Component* first = list->GetItemComponent(0, false);
    ASSERT_TRUE(first);
    adapter->Resize(12);
    Step(*list);
    EXPECT_EQ(first, list->GetItemComponent(0, false));
    // Twelve items end at index 11, so even a request to create gives null here.
    EXPECT_EQ(nullptr, list->GetItemComponent(12, true));
    // Row 9 lies well outside the visible region and has no component until true asks for one. It
    // is placed at 9 x 50 but not added to the canvas.
    Component* far = list->GetItemComponent(9, true);
    ASSERT_TRUE(far);
    EXPECT_FLOAT_EQ(450, far->GetY());
    EXPECT_FALSE(far->GetParent()) << "made on request, not attached";
}

} // namespace
