// Scroll lists: item layout, views kept only near what is seen, selection
// by taps, squeezed and reversed lists, and the check list.
#include "ScrollFixture.h"

#include "QORUICheckList.h"
#include "QORUIStringAdapter.h"

#include <algorithm>
#include <set>

using Brask::Ptr;
using QOR::UIScrollList;
using ScrollTest::ClockedList;
using ScrollTest::PositionRecorder;
using ScrollTest::SizedAdapter;

namespace {

// A view that keeps every place it is given.
class PlaceRecorder : public QOR::Area {
public:
    PlaceRecorder() : QOR::Area(QOR::Area::BgNone) {}
    // The place is stored before it is forwarded, so `places` holds the calls in order, repeats
    // included, and not just the final position.
    void SetPosition(float x, float y) override {
        places.emplace_back(x, y);
        QOR::Area::SetPosition(x, y);
    }
    std::vector<std::pair<float, float>> places;
};

// Items 100 x 50 that record their places.
class NarrowAdapter : public QOR::UIListAdapter {
public:
    NarrowAdapter() { ready = true; }
    int GetCount() override { return 5; }
    // A view handed in is used again and a new one is made only when there is none, so each view
    // of this adapter is a PlaceRecorder and a test may cast to it. The second and later
    // parameters that would change the look are ignored.
    Ptr<QOR::Component> GetComponent(int, QOR::Component* view, QOR::Component*, bool) override {
        Ptr<QOR::Component> out(view ? view : new PlaceRecorder());
        out->SetSize(100, 50);
        return out;
    }
};

class ScrollLists : public ScrollTest::Fixture {
protected:
    // Spacing and size are set before the adapter, because the list builds its items and views
    // when it receives one and needs both values for that. With the default size of 400 x 300 a
    // vertical list sees 300 units at a time, the figure behind the ranges in the tests below.
    static Ptr<ClockedList> MakeList(std::vector<float> lengths, UIScrollList::ListType type = UIScrollList::LIST_PLAIN,
                                     bool reversed = false, float spacing = 0) {
        Ptr<ClockedList> list(new ClockedList(type, true, reversed));
        list->itemSpacing = spacing;
        list->SetSize(400, 300);
        list->SetAdapter(new SizedAdapter(std::move(lengths)));
        return list;
    }
    // Entries that hold no view are left out, so the result tells which items really have one. A
    // set makes it comparable with Range().
    static std::set<int> HeldIndices(const UIScrollList& list) {
        std::set<int> out;
        for (const auto& [index, view] : list.GetViews())
            if (view)
                out.insert(index);
        return out;
    }
    // Both ends are included: Range(0, 9) holds ten indices. It is empty when `last` is smaller
    // than `first`.
    static std::set<int> Range(int first, int last) {
        std::set<int> out;
        for (int i = first; i <= last; ++i)
            out.insert(i);
        return out;
    }
    // Drags the canvas by `dy` in steps of at most 100, as a finger does.
    static void Scroll(ClockedList& list, float dy) {
        Start(list, 200, 150);
        float y = 150;
        // The loop ends on an exact zero: once the rest lies within 100, clamp returns the rest
        // itself and the subtraction leaves 0. A `dy` of -250 gives the steps -100, -100 and -50,
        // and a `dy` of 0 gives no move.
        for (float left = dy; left != 0;) {
            const float step = std::clamp(left, -100.0f, 100.0f);
            y += step;
            left -= step;
            // The clock is advanced by hand between moves, since a ClockedList takes its time from
            // `now`.
            list.now += 16;
            Move(list, 200, y);
        }
        list.now += 200; // a late release: no fling
        End(list, 200, y);
    }
};

TEST_F(ScrollLists, ItemsFollowOneAnotherWithTheSpacing) {
    // Ten items of 50 with gaps of 10 start at 0, 60, 120 and so on up to 540, and the last one
    // ends at 590.
    Ptr<ClockedList> list = MakeList(std::vector<float>(10, 50), UIScrollList::LIST_PLAIN, false, 10);
    ASSERT_EQ(list->GetItemStarts().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(list->GetItemStarts()[size_t(i)], 60.0f * float(i));
        EXPECT_FLOAT_EQ(list->GetItemEnds()[size_t(i)], 60.0f * float(i) + 50);
    }
    // Spacing counts between items only, with none after the last: ten times 50 plus nine times 10
    // is 590, and a tenth of that is 59.
    EXPECT_FLOAT_EQ(list->GetAverageItemSize(), 59);
    EXPECT_FLOAT_EQ(list->GetCanvas()->GetHeight(), 590);
    EXPECT_FLOAT_EQ(list->GetContentSize(), 590);
    EXPECT_TRUE(list->IsVerticalScroll());
    EXPECT_FLOAT_EQ(list->GetViews().at(3)->GetY(), 180);
    EXPECT_EQ(list->GetViews().at(3)->GetParent(), list->GetCanvas());
}

TEST_F(ScrollLists, KeepsViewsOnlyNearWhatIsSeen) {
    Ptr<ClockedList> list = MakeList(std::vector<float>(40, 60)); // 2,400 long
    // The kept range reaches one screen of 300 beyond the visible part. At the top that is 0 to
    // 600, so item 9 at [540, 600] is the last one; item 10 starts exactly at 600 and merely
    // touching the edge is not enough.
    EXPECT_EQ(HeldIndices(*list), Range(0, 9)) << "a screen and the look-ahead below it";
    Scroll(*list, -1000);
    ASSERT_FLOAT_EQ(list->GetCanvas()->GetY(), -1000);
    // Seen: 1,000 to 1,300; kept: the items meeting 700 to 1,600, from
    // [660, 720] to [1560, 1620].
    EXPECT_EQ(HeldIndices(*list), Range(11, 26));
    // This is the first item that has a view, not the first one on screen: at 1,000 the top edge
    // of the visible part cuts item 16, which spans [960, 1020].
    EXPECT_EQ(list->GetFirstDisplayedPos(), 11);
    EXPECT_EQ(list->GetCanvas()->GetChildren().size(), 16u) << "dropped views left the canvas";

    // A jump far down makes views around the target only.
    Ptr<ClockedList> longList = MakeList(std::vector<float>(10000, 50));
    auto* adapter = static_cast<SizedAdapter*>(longList->GetAdapter());
    // Reset after the list was built, so that only views made by the jump are counted.
    adapter->made = 0;
    longList->ScrollToPos(9000);
    // Item 9,000 starts at 9,000 times 50, and the canvas moves up by that much.
    EXPECT_FLOAT_EQ(longList->GetCanvas()->GetY(), -450000);
    EXPECT_TRUE(HeldIndices(*longList).count(9000));
    // One screen and its two margins are 900 long, room for about 18 items of 50. The limits here
    // and below leave some slack, yet would be far exceeded if the jump made views for the items
    // it passes.
    EXPECT_LT(longList->GetViews().size(), 30u);
    EXPECT_LT(adapter->made, 60);
}

TEST_F(ScrollLists, TapsSelectConfirmAndSelectAgain) {
    Ptr<ClockedList> list = MakeList(std::vector<float>(10, 50));
    Ptr<PositionRecorder> recorder(new PositionRecorder());
    // The nothing-selected event is listened to as well, so that the exact list of heard events
    // also proves it was not sent.
    recorder->Listen(*list, {QOR::UIOnSelectEvent::CLASS_NAME, QOR::UIOnSelectConfirmEvent::CLASS_NAME,
                             QOR::UIOnNothingSelectedEvent::CLASS_NAME});
    Frame(Ptr<QOR::Component>(list.get()));
    // The later taps are timed from this one value, so time that passes inside Tap does not add
    // up.
    const uint64_t start = list->now;
    EXPECT_TRUE(Tap(*list, 200, 175));
    // Height 175 lies in item 3, [150, 200]. A second tap on it 500 ms after the first confirms
    // the selection; the third follows 1,500 ms after the second, too late to confirm, and selects
    // again.
    list->now = start + 500;
    Tap(*list, 200, 175);
    list->now = start + 2000;
    Tap(*list, 200, 175);
    EXPECT_EQ(recorder->heard,
              (std::vector<std::string>{"UIOnSelectEvent", "UIOnSelectConfirmEvent", "UIOnSelectEvent"}));
    EXPECT_EQ(recorder->positions, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(list->GetSelectedIndex(), 3);
    EXPECT_EQ(list->GetSelectedView(), list->GetViews().at(3).get());
    EXPECT_EQ(static_cast<QOR::Area*>(list->GetViews().at(3).get())->GetBgColor().r, 200) << "shown selected";
    EXPECT_TRUE(list->IsFocused()) << "a tap focuses the list";

    // Cleared so that the next check sees only the tap on item 1, [50, 100].
    recorder->Clear();
    Tap(*list, 200, 75);
    EXPECT_EQ(recorder->positions, std::vector<int>{1});
    EXPECT_EQ(static_cast<QOR::Area*>(list->GetViews().at(3).get())->GetBgColor().r, 40) << "3 shown unselected";
}

TEST_F(ScrollLists, SelectingAnItemWithoutAViewLeavesTheViewsAsTheyAre) {
    Ptr<ClockedList> list = MakeList(std::vector<float>(40, 60));
    Scroll(*list, -1000);
    ASSERT_EQ(HeldIndices(*list), Range(11, 26));
    // Item 2 spans [120, 180], far above the kept items 11 to 26, so the index must change
    // although there is no view to redraw.
    list->SetSelected(2, false);
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    // Looking the view up with operator[] would insert an empty entry for 2; count() finds such an
    // entry even though it holds no view.
    EXPECT_EQ(list->GetViews().count(2), 0u) << "no empty entry for the item without a view";
    EXPECT_EQ(list->GetFirstDisplayedPos(), 11);
    // Item 15 does have a view, so this time the selection must also show in its colour.
    list->SetSelected(15, false);
    EXPECT_EQ(list->GetSelectedView(), list->GetViews().at(15).get());
    EXPECT_EQ(static_cast<QOR::Area*>(list->GetViews().at(15).get())->GetBgColor().r, 200);
}

TEST_F(ScrollLists, AfterARebuildTheSelectionMovesWithoutLeavingAViewBehind) {
    Ptr<ClockedList> list = MakeList(std::vector<float>(10, 50));
    Frame(Ptr<QOR::Component>(list.get()));
    Tap(*list, 200, 175);
    ASSERT_EQ(list->GetSelectedIndex(), 3);
    list->NotifyDataSetInvalid(); // rebuilt: every view made again
    EXPECT_EQ(list->GetSelectedView(), list->GetViews().at(3).get()) << "the new view of the selected item";
    // The clock moves on by two seconds so that the next tap stands apart from the first.
    list->now += 2000;
    Frame(Ptr<QOR::Component>(list.get()));
    Tap(*list, 200, 75);
    ASSERT_EQ(list->GetSelectedIndex(), 1);
    // Each child of the canvas must be a view the map knows. One left behind by the rebuild would
    // make the canvas hold more children than there are held indices.
    EXPECT_EQ(list->GetCanvas()->GetChildren().size(), HeldIndices(*list).size()) << "a view outside the map";
    // The canvas children are counted rather than the map entries, because a stale view still
    // drawn as selected would be found only there. Each match adds 1.
    int shownSelected = 0;
    for (const auto& child : list->GetCanvas()->GetChildren())
        shownSelected += static_cast<QOR::Area*>(child.get())->GetBgColor().r == 200;
    EXPECT_EQ(shownSelected, 1);
    EXPECT_EQ(static_cast<QOR::Area*>(list->GetViews().at(3).get())->GetBgColor().r, 40);

    // An adapter that is no longer ready empties the list; a selection made
    // then brings no earlier view back.
    list->GetAdapter()->NotifyDataSetInvalid();
    // The emptied canvas is a precondition for the next step: otherwise a view found afterwards
    // could simply be one that never went away.
    ASSERT_TRUE(list->GetCanvas()->GetChildren().empty());
    list->SetSelected(4, false);
    EXPECT_TRUE(list->GetCanvas()->GetChildren().empty());
}

TEST_F(ScrollLists, AScrollMoveFromAnySenderRefreshesTheViews) {
    Ptr<ClockedList> list = MakeList(std::vector<float>(40, 60));
    list->MoveCanvasTo(0, -1000); // tells nobody
    // The canvas already stands at -1,000 while the views still belong to the top, which shows
    // that moving the canvas alone refreshes nothing.
    ASSERT_EQ(HeldIndices(*list), Range(0, 9));
    Ptr<ScrollTest::ClockedArea> other = MakeArea(400, 1000);
    QOR::UIOnScrollMoveEvent move;
    // The event goes straight to the list with an unrelated area as its sender. The views must
    // follow the canvas position whoever reports the move, here to items 11 to 26.
    EXPECT_TRUE(list->ProcessGesture(static_cast<Brask::GestureAccepter*>(other.get()), &move));
    EXPECT_EQ(HeldIndices(*list), Range(11, 26));
}

TEST_F(ScrollLists, AMoveTheReversedListIgnoresLeavesTheDragAsItWas) {
    struct Case {
        const char* what;
        int id;
        float x, y;
    };
    for (const Case& c : {Case{"another finger", 2, 200, 400}, Case{"a move at (0, 0)", 1, 0, 0}}) {
        Ptr<ClockedList> list = MakeList(std::vector<float>(40, 50), UIScrollList::LIST_PLAIN, true);
        // Starting in the middle of the 2,000 long list leaves room both ways, so no end stop can
        // hide a wrong step.
        list->MoveCanvasTo(0, -500);
        Start(*list, 200, 150);
        Move(*list, 200, 160);
        // This is the move that has to be ignored. Were it taken as the last finger position, the
        // next step would be measured from it: from 400 to 180 is -220 instead of the 20 from 160
        // to 180.
        Move(*list, c.x, c.y, c.id);
        Move(*list, 200, 180);
        // The finger went from 150 to 180 in total, and a reversed list turns that 30 around: -500
        // - 30 = -530.
        EXPECT_FLOAT_EQ(list->GetCanvas()->GetY(), -530) << c.what;
    }
}

TEST_F(ScrollLists, AViewIsPlacedAlongTheListThenAcrossIt) {
    // Built by hand because MakeList always attaches a SizedAdapter, whose views do not record
    // their places.
    Ptr<ClockedList> list(new ClockedList(UIScrollList::LIST_PLAIN, true, false));
    list->SetSize(400, 300);
    list->SetAdapter(new NarrowAdapter());
    auto* second = static_cast<PlaceRecorder*>(list->GetViews().at(1).get());
    // Fewer than two places would put the end of the range copied below past the end of the
    // vector, so the test stops here in that case.
    ASSERT_GE(second->places.size(), 2u);
    // Across a list that does not scroll sideways the view is centred: x 150.
    const std::vector<std::pair<float, float>> firstPlacing(second->places.begin(), second->places.begin() + 2);
    // The first call sets the place along the list with x still 0, the second adds the centring
    // across it: (400 - 100) / 2 = 150. Later placings are not compared.
    EXPECT_EQ(firstPlacing, (std::vector<std::pair<float, float>>{{0, 50}, {150, 50}}));
}

TEST_F(ScrollLists, TapsBesideTheItems) {
    struct Case {
        int selected;
        bool announce;
        std::vector<std::string> heard;
    };
    // A tap on free space reports that nothing is selected only when that is so. With item 2
    // selected it stays silent, unless the list is told to announce the selection again.
    const Case cases[] = {
        {-1, false, {"UIOnNothingSelectedEvent"}},
        {2, false, {}},
        {2, true, {"UIOnSelectEvent"}},
    };
    for (const Case& c : cases) {
        Ptr<ClockedList> list = MakeList(std::vector<float>(3, 50)); // 150 of 300 filled
        list->announceSelectionOnEmptyTap = c.announce;
        if (c.selected >= 0)
            list->SetSelected(c.selected, false);
        // The recorder is attached after the selection is set, so only the tap itself can be
        // heard. The tap at 250 lies below the last item, which ends at 150.
        Ptr<PositionRecorder> recorder(new PositionRecorder());
        recorder->Listen(*list, {QOR::UIOnSelectEvent::CLASS_NAME, QOR::UIOnNothingSelectedEvent::CLASS_NAME});
        Frame(Ptr<QOR::Component>(list.get()));
        EXPECT_TRUE(Tap(*list, 200, 250)) << "consumed";
        EXPECT_EQ(recorder->heard, c.heard) << c.selected << c.announce;
        if (c.announce) {
            EXPECT_EQ(recorder->positions, std::vector<int>{2});
        }
    }
}

TEST_F(ScrollLists, SqueezedItemsShrinkToWhatIsSeen) {
    Ptr<ClockedList> list = MakeList(std::vector<float>(10, 100), UIScrollList::LIST_SQUEEZED);
    list->MoveCanvasTo(0, -50);
    // MoveCanvasTo does not tell the list, so the scales have to be brought up to date by hand
    // before they are read.
    list->CheckVisibleViews();
    // The visible part is [50, 350]. Item 0 shows 50 of its 100, items 1 and 2 show all, item 3 at
    // [300, 400] shows 50 and item 4 nothing, though its view is kept at scale 0.
    QOR::Component* top = list->GetViews().at(0).get();
    EXPECT_FLOAT_EQ(top->GetScaleY(), 0.5f) << "half scrolled out of the top";
    EXPECT_FLOAT_EQ(top->GetY(), 50) << "at the top edge of the visible part";
    EXPECT_FLOAT_EQ(list->GetViews().at(1)->GetScaleY(), 1);
    EXPECT_FLOAT_EQ(list->GetViews().at(3)->GetScaleY(), 0.5f) << "half below the bottom";
    EXPECT_FLOAT_EQ(list->GetViews().at(4)->GetScaleY(), 0) << "all below";
}

TEST_F(ScrollLists, ASqueezedZeroLengthItemOutsideTheVisiblePartIsScaledToNothing) {
    // Items 1 [100, 100] and 6 [500, 500]; the visible part is [150, 450].
    Ptr<ClockedList> list =
        MakeList({100, 0, 100, 100, 100, 100, 0, 100, 100, 100}, UIScrollList::LIST_SQUEEZED);
    // A scale taken as visible length over full length would be 0 / 0 for an empty item, so such
    // items need a result of their own. The ordinary item 3, at [200, 300], is checked beside
    // them.
    list->MoveCanvasTo(0, -150);
    list->CheckVisibleViews();
    struct Case {
        int index;
        float y, scale;
        const char* where;
    };
    for (const Case& c : {Case{1, 150, 0, "above: pinned to the top edge"}, Case{3, 200, 1, "inside"},
                          Case{6, 500, 0, "below: at its own place"}}) {
        // at() throws on a missing key, so the entry is checked first to get a readable failure.
        ASSERT_TRUE(list->GetViews().count(c.index)) << c.where;
        const QOR::Component& view = *list->GetViews().at(c.index);
        EXPECT_FLOAT_EQ(view.GetY(), c.y) << c.where;
        EXPECT_FLOAT_EQ(view.GetScaleY(), c.scale) << c.where;
    }
}

TEST_F(ScrollLists, ReversedListsInvertFingerAndWheel) {
    struct Case {
        bool reversed;
        float afterDrag, afterWheel;
    };
    // The drag is 30 and one wheel step is 15. From -500 the plain list goes to -470 and then
    // -455, the reversed one to -530 and then -545.
    for (const Case& c : {Case{false, -470, -455}, Case{true, -530, -545}}) {
        Ptr<ClockedList> list = MakeList(std::vector<float>(40, 50), UIScrollList::LIST_PLAIN, c.reversed);
        list->MoveCanvasTo(0, -500);
        Start(*list, 200, 150);
        Move(*list, 200, 160);
        Move(*list, 200, 180);
        EXPECT_FLOAT_EQ(list->GetCanvas()->GetY(), c.afterDrag) << c.reversed;
        // A pause before the release, so that no fling moves the canvas between the drag and the
        // wheel step.
        list->now += 500;
        End(*list, 200, 180);
        Wheel(*list, true);
        EXPECT_FLOAT_EQ(list->GetCanvas()->GetY(), c.afterWheel) << c.reversed;
    }
    // Item 0 of a reversed list lies at the bottom of the view.
    Ptr<ClockedList> list = MakeList(std::vector<float>(3, 50), UIScrollList::LIST_PLAIN, true);
    Frame(Ptr<QOR::Component>(list.get()));
    // World positions are compared because they show where an item ends up on screen. In a view
    // 300 high, item 0 takes the lowest 50 and starts at 250, with item 1 above it at 200.
    const CIwFVec2 first = list->GetViews().at(0)->GetWorldPos2(CIwFVec2(0, 0));
    const CIwFVec2 second = list->GetViews().at(1)->GetWorldPos2(CIwFVec2(0, 0));
    EXPECT_FLOAT_EQ(first.y, 250);
    EXPECT_FLOAT_EQ(second.y, 200);
}

TEST_F(ScrollLists, DataChangesReuseViewsAndKeepTheRequestedSelection) {
    // Already in the adapter's order (equal lengths, descending bytes).
    std::vector<Brask::String> words;
    for (int i = 29; i >= 0; --i)
        words.push_back(Brask::String::Format("word %02d", i));
    Ptr<QOR::UIStringAdapter> adapter(new QOR::UIStringAdapter(words, "#sans"));
    adapter->itemHeight = 50;
    Ptr<ClockedList> list(new ClockedList(UIScrollList::LIST_PLAIN, true, false));
    list->SetSize(400, 300);
    // The selection is asked for while the list has no items yet. The list has to remember the
    // request and apply it when the adapter arrives.
    list->SetSelected(4, true);
    list->SetAdapter(adapter.get());
    // Holding the view here keeps it alive, so its address cannot be given to a new view and the
    // comparison below proves real reuse.
    const Ptr<QOR::Component> firstView = list->GetViews().at(0);
    EXPECT_EQ(list->GetSelectedIndex(), 4);

    // Two shorter strings sort in front: every view moves down two places.
    adapter->AddStrings({"a", "b"}, true);
    EXPECT_EQ(list->GetViews().at(2), firstView) << "the view of old item 0 is reused for item 2";
    EXPECT_EQ(HeldIndices(*list), Range(0, 11)) << "no gap in front";
    // The request is for a position, not for a string: position 4 now shows the string that was at
    // 2 before the insertion.
    EXPECT_EQ(list->GetSelectedIndex(), 4) << "the requested selection";
    // Kept are 600 units of items 50 long, which makes 12 views. More children would mean that
    // views pushed out of the range stayed on the canvas.
    EXPECT_EQ(list->GetCanvas()->GetChildren().size(), 12u);
    // Handling the change must not register the list with its adapter a second time.
    EXPECT_EQ(adapter->GetObservers().size(), 1u);
    // This drops the test's hold on the list while the adapter lives on in its own Ptr, so the
    // list has to remove itself from the observers as it dies.
    list = nullptr;
    EXPECT_TRUE(adapter->GetObservers().empty()) << "a dead list left its adapter";
}

TEST_F(ScrollLists, CheckListTogglesEachTappedItem) {
    Ptr<ScrollTest::Clocked<QOR::UICheckList>> list(
        new ScrollTest::Clocked<QOR::UICheckList>(UIScrollList::LIST_PLAIN));
    list->SetSize(400, 300);
    Ptr<SizedAdapter> adapter(new SizedAdapter(std::vector<float>(5, 50)));
    list->SetAdapter(adapter.get());
    Frame(Ptr<QOR::Component>(list.get()));
    Tap(*list, 200, 25);
    // The wait keeps the taps apart. It matters most for the second tap on item 2 further down,
    // which would otherwise confirm the item instead of selecting it again, and it is the
    // selecting that toggles the check.
    list->now += 1500;
    Tap(*list, 200, 125);
    EXPECT_TRUE(list->IsSelected(0));
    EXPECT_TRUE(list->IsSelected(2));
    EXPECT_FALSE(list->IsSelected(1));
    EXPECT_EQ(list->GetCheckedCount(), 2);
    list->now += 1500;
    Tap(*list, 200, 125);
    EXPECT_FALSE(list->IsSelected(2)) << "re-selected a second later: unchecked";
    EXPECT_EQ(list->GetCheckedCount(), 1);
    // Item 0 is still checked at this point, so the change of data has a mark to clear.
    adapter->NotifyDataSetChanged();
    EXPECT_EQ(list->GetCheckedCount(), 0);
    EXPECT_FALSE(list->IsSelected(0));
}

} // namespace

namespace {

TEST_F(ScrollLists, KeysScrollTheFocusedList) {
    Ptr<ClockedList> list = MakeList(std::vector<float>(40, 50)); // 2,000 long, 300 seen
    EXPECT_EQ(list->GetFocusHotkeys().size(), 8u);
    struct Case {
        const char* key;
        float y;
    };
    const Case cases[] = {{"pageDown", -300}, {"down", -315}, {"up", -300}, {"end", -1700},
                          {"pageDown", -1700}, {"home", 0}, {"right", 0}, {"pageUp", 0}};
    for (const Case& c : cases) {
        list->ProcessHotkey(QOR::HotKey(c.key, "focus", s3eKey(0), list.get(), true));
        EXPECT_FLOAT_EQ(list->GetCanvas()->GetY(), c.y) << c.key;
    }
}

TEST_F(ScrollLists, WhereADataChangeLeavesTheCanvas) {
    struct Case {
        const char* what;
        std::function<void(UIScrollList&)> set;
        float y;
    };
    // The change leaves 41 items of 50, so the canvas is 2,050 long and its end is reached at 300
    // - 2,050 = -1,750. Without any setting the list goes back to the top.
    const Case cases[] = {
        {"back to the first item", [](UIScrollList&) {}, 0},
        {"kept", [](UIScrollList& l) { l.DisableRescrollAfterChange(false); }, -500},
        {"at the end", [](UIScrollList& l) { l.EnableScrollToEndAfterChange(true); }, -1750},
    };
    for (const Case& c : cases) {
        Ptr<QOR::UIStringAdapter> adapter(new QOR::UIStringAdapter({"a", "b"}, "#sans"));
        adapter->itemHeight = 50;
        // Equal strings stay separate items: with "a" and "b" they make the 40 items the places
        // above are worked out from.
        std::vector<Brask::String> more(38, "c");
        adapter->AddStrings(more, false);
        Ptr<ClockedList> list(new ClockedList(UIScrollList::LIST_PLAIN, true, false));
        list->SetSize(400, 300);
        list->SetAdapter(adapter.get());
        // The setting is made after the adapter is attached and before the scroll, so only the
        // later AddString is handled under it.
        c.set(*list);
        list->ScrollTo(0, -500, 0, Brask::AnimEaseType(0));
        adapter->AddString("d", false);
        EXPECT_FLOAT_EQ(list->GetCanvas()->GetY(), c.y) << c.what;
    }
}

} // namespace
