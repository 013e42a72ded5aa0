// The scroll area with scroll items: layout with cut and faded edge
// entries, spring back, fling, selection, indentation, dragging by finger.
#include "WidgetFixture.h"

#include "BraskGestureEvent.h"
#include "QORScrollArea.h"
#include "s3eDevice_internal.h"

#include <cmath>

using Brask::Ptr;
using QOR::Area;
using QOR::Component;
using QOR::ScrollArea;
using QOR::ScrollItem;

namespace {

// Time in milliseconds, moved by hand. It is a global because the timer override takes a plain
// function pointer.
int64 g_now = 0;
int64 TestClock() { return g_now; }

// The list is 200 wide and 100 high. Most tests lay it out by naming a reference entry and its y
// position, then read the y, scale, alpha and visibility the other entries got from it. Entry
// positions are relative to the list, finger and pointer positions to the world.
class ScrollAreas : public WidgetTest::Fixture {
protected:
    void SetUp() override {
        WidgetTest::Fixture::SetUp();
        list = new ScrollArea();
        list->SetSize(200, 100);
    }
    void TearDown() override {
        list = nullptr;
        // The override is state of the timer, not of the list, so it is removed after each test,
        // also after those that never set it. A later test would otherwise run on a clock that
        // stands still.
        s3eTimerSetClockOverride_internal(nullptr);
        WidgetTest::Fixture::TearDown();
    }
    // Appends entries 150 wide. The names start again at entry0 with each call, so after a second
    // call a name can occur twice while the indices run on.
    void Fill(int count, float height) {
        for (int i = 0; i < count; ++i) {
            Ptr<Area> entry(Area::CreateColor(200, 200, 200, 255));
            entry->SetSize(150, height);
            entry->SetName(Brask::String::Format("entry%d", i));
            list->AddScrollItem(entry.get());
        }
    }
    ScrollItem* Item(int i) const { return list->GetScrollItem(i); }

    Ptr<ScrollArea> list;
};

TEST_F(ScrollAreas, ListsThatFitStartAtTheTopAndLongerOnesEndAtTheBottom) {
    Fill(3, 30);
    // Without a reference entry the list picks its own place. Three entries take 90 of the 100, so
    // they start at 0, 30 and 60 with nothing cut.
    list->ArrangeComponents(nullptr, CIwFVec2(0, 0));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Item(i)->IsVisible());
        EXPECT_FLOAT_EQ(Item(i)->GetY(), 30.0f * i);
        EXPECT_EQ(Item(i)->GetColor().a, 255);
    }

    Fill(1, 30); // 120 in 100
    list->ArrangeComponents(nullptr, CIwFVec2(0, 0));
    EXPECT_TRUE(Item(0)->IsVisible());
    EXPECT_FLOAT_EQ(Item(0)->GetY(), 0);
    // 51 is a fifth of 255 although a third of the entry shows, so the alpha at the top edge is
    // not simply the shown part, as it is at the bottom edge in the next test.
    EXPECT_EQ(Item(0)->GetColor().a, 51) << "the cut top entry is faded";
    EXPECT_FLOAT_EQ(Item(0)->GetScaleY(), 10.0f / 30) << "squashed to its shown part";
    // The 120 of content exceed the area by 20, which the first entry gives up: it keeps 10 of its
    // 30, and the others follow whole at 10, 40 and 70.
    EXPECT_FLOAT_EQ(Item(1)->GetY(), 10);
    EXPECT_FLOAT_EQ(Item(3)->GetY() + 30, 100) << "the last entry ends at the bottom";
    EXPECT_EQ(Item(3)->GetColor().a, 255);
}

TEST_F(ScrollAreas, AReferenceWithTooLittleRoomBelowIsTheCutBottomEntry) {
    Fill(6, 30);
    struct Case {
        float at;
        float scale;
        uint8_t alpha;
    };
    // At least a tenth of the entry shows, with the alpha of its part.
    for (const Case c : {Case{85, 0.5f, 127}, Case{98, 0.1f, 25}, Case{97, 0.1f, 25}}) {
        list->ArrangeComponents(Item(3), CIwFVec2(0, c.at));
        EXPECT_TRUE(Item(3)->IsVisible()) << c.at;
        EXPECT_FLOAT_EQ(Item(3)->GetY(), c.at);
        EXPECT_NEAR(Item(3)->GetScaleY(), c.scale, 1e-6) << c.at;
        EXPECT_EQ(Item(3)->GetColor().a, c.alpha) << c.at;
        EXPECT_FALSE(Item(4)->IsVisible()) << "nothing below the cut entry";
        EXPECT_FLOAT_EQ(Item(2)->GetY() + 30, c.at) << "the entries above lead up to it";
    }
    list->ArrangeComponents(Item(3), CIwFVec2(0, 101));
    EXPECT_FLOAT_EQ(Item(3)->GetY(), 97) << "a position below the area changes nothing";
    // With room again the reference entry is whole: it takes 20 to 50, entry 4 follows at 50 and
    // entry 5 at 80, where it reaches past the bottom.
    list->ArrangeComponents(Item(3), CIwFVec2(0, 20));
    EXPECT_FLOAT_EQ(Item(3)->GetScaleY(), 1);
    EXPECT_FLOAT_EQ(Item(5)->GetY(), 80);
}

TEST_F(ScrollAreas, APulledListSpringsBackHalvingTheGapEvery10ms) {
    Fill(10, 30);
    list->ArrangeComponents(Item(0), CIwFVec2(0, 40));
    // The last step goes from 1.25 straight to 0 instead of 0.625. Without such an end the halving
    // would go on and the list would never be still.
    for (float expected : {20.0f, 10.0f, 5.0f, 2.5f, 1.25f, 0.0f}) {
        list->Update(10);
        EXPECT_FLOAT_EQ(Item(0)->GetY(), expected);
    }
    EXPECT_FLOAT_EQ(Item(1)->GetY(), 30);

    // Pulled up past the last entry: back until it ends at the bottom.
    list->ArrangeComponents(Item(9), CIwFVec2(0, 30));
    list->Update(10);
    EXPECT_FLOAT_EQ(Item(9)->GetY(), 70 - 20);
    for (int i = 0; i < 6; ++i)
        list->Update(10);
    EXPECT_FLOAT_EQ(Item(9)->GetY(), 70);
}

TEST_F(ScrollAreas, AFlingHalvesItsVelocityEvery400msAndStops) {
    // The list is 4,000 high so that the fling does not run into its end: even at full speed
    // before each halving, 800 + 400 + 200 and so on stay below 1,600.
    Fill(400, 10);
    list->ArrangeComponentsToFirst();
    list->flingItem = Item(0);
    list->flingVelocity = CIwFVec2(0, -2);
    float expected = -2;
    for (int step = 1; step <= 10; ++step) {
        // Ten halvings leave 2 / 1024, about 0.00195, which is still above the limit. The eleventh
        // update, after the loop, gives about 0.00098 and sets the velocity to 0; the fling entry
        // is dropped only by the twelfth.
        list->Update(400);
        expected /= 2;
        EXPECT_FLOAT_EQ(list->flingVelocity.y, expected) << step;
        ASSERT_TRUE(list->flingItem);
    }
    // The fling entry is replaced on the way by later ones, as the first ones leave the area.
    EXPECT_GT(list->GetScrollItemIndex(list->flingItem.get()), 100) << "the list moved on";
    EXPECT_FALSE(Item(0)->IsVisible());
    list->Update(400);
    EXPECT_EQ(list->flingVelocity.y, 0) << "below 0.001 the fling stops";
    list->Update(400);
    EXPECT_FALSE(list->flingItem);
}

// A list in a tree lets the tree rest while nothing moves in it: after a
// spring back, a fling or a drag the tree rests once the list is still,
// and not a frame before.
TEST_F(ScrollAreas, AListLetsItsTreeRestOnlyWhileNothingMoves) {
    Ptr<Area> root = Root();
    root->Add(Ptr<Component>(list.get()), 50, 100);
    Fill(400, 10);
    list->ArrangeComponentsToFirst();
    // Gives the number of the first frame after which the tree is at rest, or -1 if it is still
    // awake after 100, so that a list that never settles fails the test instead of hanging it.
    auto framesUntilRest = [&](float ms) {
        for (int frame = 1; frame <= 100; ++frame) {
            Frame(root, ms);
            if (root->IsUpdateIdle())
                return frame;
        }
        return -1;
    };
    // A new tree settles over its first frames; a list at its first entry
    // then rests.
    ASSERT_GT(framesUntilRest(16), 0);
    // One more frame, to show that the rest lasts and was not a single idle frame.
    Frame(root, 16);
    EXPECT_TRUE(root->IsUpdateIdle()) << "a list at its first entry rests";

    // Pulled 40 down: 20, 10, 5, 2.5, 1.25, then 0 in 10 ms frames.
    list->ArrangeComponents(Item(0), CIwFVec2(0, 40));
    EXPECT_EQ(framesUntilRest(10), 6);
    EXPECT_FLOAT_EQ(Item(0)->GetY(), 0);

    // A fling set on the resting list: it moves until below 0.001 and is
    // forgotten on the frame after (see the fling test above).
    list->flingItem = Item(0);
    list->flingVelocity = CIwFVec2(0, -2);
    // The fling was set through the fields, which tells the tree nothing, so the list has to be
    // woken by hand. ArrangeComponents above needed no such call.
    list->MarkForUpdate();
    // Eleven frames until the velocity is 0, and one in which the fling entry is dropped.
    EXPECT_EQ(framesUntilRest(400), 12);
    EXPECT_FALSE(list->flingItem);
    const float restingY = Item(200)->GetY();
    Frame(root, 400);
    EXPECT_FLOAT_EQ(Item(200)->GetY(), restingY) << "a resting list does not move";

    // Held by a finger that does not move: awake until let go.
    ASSERT_TRUE(list->StartDragging(60, 145));
    for (int frame = 0; frame < 3; ++frame) {
        Frame(root, 16);
        EXPECT_FALSE(root->IsUpdateIdle()) << "while dragged";
    }
}

TEST_F(ScrollAreas, SelectionMarksOneEntryAndRestoresTheOther) {
    Fill(3, 30);
    list->SetColorOfSelected(10, 20, 30, 255);
    EXPECT_EQ(list->SelectScrollItemByIndex(0), Item(0));
    EXPECT_EQ(Item(0)->GetBackground()->GetBgType(), Area::BgColor);
    EXPECT_EQ(Item(0)->GetBackground()->GetBgColor(), CIwColour(10, 20, 30, 255));
    // Looked up by the name of the content that Fill put in, not by a name of the scroll item
    // around it. The entry selected before gets back no background and the colour white.
    EXPECT_EQ(list->SelectScrollItemByComponentName("entry2"), Item(2));
    EXPECT_EQ(Item(0)->GetBackground()->GetBgType(), Area::BgNone);
    EXPECT_EQ(Item(0)->GetBackground()->GetBgColor(), CIwColour(255, 255, 255, 255));
    EXPECT_EQ(list->GetSelectedScrollItemIndex(), 2);
    EXPECT_EQ(list->SelectScrollItemByIndex(7), nullptr);
    EXPECT_EQ(list->GetSelectedScrollItemIndex(), 2) << "an index outside the list changes nothing";
    // Removes the selected entry itself, so the selection must end and not pass to a neighbour.
    list->RemoveScrollItem(2);
    EXPECT_EQ(list->GetSelectedScrollItemContent(), nullptr) << "the selection left the list";
}

TEST_F(ScrollAreas, ClearingForgetsTheEntriesThatPointedIntoTheList) {
    Fill(4, 30);
    list->ArrangeComponentsToFirst();
    list->SelectScrollItemByIndex(1);
    // Set by hand, so that selection and fling both point at entries when the list is cleared.
    list->flingItem = Item(2);
    list->flingVelocity = CIwFVec2(0, -1);
    list->ClearScrollItems();
    EXPECT_EQ(list->GetScrollItemsCount(), 0);
    EXPECT_EQ(list->GetSelectedScrollItem(), nullptr);
    EXPECT_FALSE(list->flingItem);
    EXPECT_EQ(list->GetDraggedItem(), nullptr);
    EXPECT_TRUE(list->GetChildren().empty());
    Fill(5, 30);
    list->ArrangeComponentsToFirst();
    // The old index 1 must not select the second of the new entries.
    EXPECT_EQ(list->GetSelectedScrollItemIndex(), -1);

    // An entry that left the list while it flung ends the fling; the list
    // is not laid out around it (which would hide every entry).
    list->flingItem = Item(4);
    list->flingVelocity = CIwFVec2(0, -1);
    // The removal leaves the fling set; the next update notices that its entry is no longer in the
    // list and ends it.
    list->RemoveScrollItem(4);
    list->Update(16);
    EXPECT_FALSE(list->flingItem);
    EXPECT_EQ(list->flingVelocity.y, 0);
    EXPECT_TRUE(Item(0)->IsVisible());
    EXPECT_FLOAT_EQ(Item(0)->GetY(), 0);
}

TEST_F(ScrollAreas, IndentationShiftsNewEntriesAndTooWideContentShrinksUniformly) {
    list->UnIndent();
    EXPECT_EQ(list->GetIndentLevel(), 0);
    // Levels stop at 0 from both sides tried here: one step back from 0 and a negative level set
    // directly.
    list->SetIndentLevel(-3);
    EXPECT_EQ(list->GetIndentLevel(), 0);
    list->Indent();
    list->Indent();
    Ptr<Area> narrow(Area::CreateColor(1, 2, 3, 255));
    narrow->SetSize(100, 30);
    list->AddScrollItem(narrow.get());
    // Two levels of 20 each. With them the content ends at 40 + 100 = 140, inside the 200, so it
    // is not scaled.
    EXPECT_FLOAT_EQ(narrow->GetX(), 40);
    EXPECT_FLOAT_EQ(narrow->GetScaleX(), 1);

    Ptr<Area> wide(Area::CreateColor(1, 2, 3, 255));
    wide->SetSize(320, 60);
    Ptr<ScrollItem> item = list->AddScrollItem(wide.get());
    // Indent and content need 360 of the 200 there are. The factor of about 0.556 applies to the
    // height too, so the item and its background become about 33.3 high instead of 60.
    const float scale = 200.0f / 360.0f; // the item's width over indent + width
    EXPECT_FLOAT_EQ(wide->GetScaleX(), scale);
    EXPECT_FLOAT_EQ(wide->GetScaleY(), scale);
    EXPECT_FLOAT_EQ(item->GetHeight(), 60 * scale);
    EXPECT_FLOAT_EQ(item->GetBackground()->GetHeight(), 60 * scale);
    // With two entries, 3 is past the end and -1 before the start. Both are refused before
    // anything is added, so the count stays 2.
    EXPECT_FALSE(list->AddScrollItemToIndex(narrow.get(), 3));
    EXPECT_FALSE(list->AddScrollItemToIndex(narrow.get(), -1));
    EXPECT_EQ(list->GetScrollItemsCount(), 2);
}

TEST_F(ScrollAreas, AFingerDragsTheListAndLeavesItFlinging) {
    s3eTimerSetClockOverride_internal(&TestClock);
    Ptr<Area> root = Root();
    root->Add(Ptr<Component>(list.get()), 50, 100);
    Fill(10, 30);
    list->ArrangeComponentsToFirst();
    // A frame of zero time places the tree, so that the world positions of the finger can be
    // matched to entries.
    Frame(root, 0);

    g_now = 1000;
    // World y 145 is 45 inside the list, on entry 1, which covers 30 to 60.
    ASSERT_TRUE(list->StartDragging(60, 145)); // on entry 1
    EXPECT_EQ(list->GetDraggedItem(), Item(1));
    g_now = 1010;
    list->Dragging(Item(1), 60, 135);
    // The finger moved up by 10 and the held entry follows exactly, from 30 to 20. Entry 0 is not
    // pushed out but stays at the top edge, squashed into the 20 that remain.
    EXPECT_FLOAT_EQ(Item(1)->GetY(), 20);
    EXPECT_FLOAT_EQ(Item(0)->GetY(), 0);
    EXPECT_NEAR(Item(0)->GetScaleY(), 20.0f / 30, 1e-6) << "the first entry is being cut";
    list->Update(16);
    EXPECT_EQ(list->flingItem.get(), Item(1)) << "the fling follows the dragged entry";
    g_now = 1020;
    list->Dragging(Item(1), 60, 115);
    EXPECT_FLOAT_EQ(Item(1)->GetY(), 0);
    // Let go at the place and time of the last move, so the speed is that of the last move, -20 in
    // 10 ms. An average over the whole drag would be -30 in 20 ms, or -1.5.
    list->EndDragging(Item(1), 60, 115);
    EXPECT_EQ(list->GetDraggedItem(), nullptr);
    EXPECT_FLOAT_EQ(list->flingVelocity.y, -20.0f / 10) << "the finger's speed over its last 10 ms";
}

TEST_F(ScrollAreas, AWheelStepMovesTheEntryUnderThePointer) {
    Ptr<Area> root = Root();
    root->Add(Ptr<Component>(list.get()), 50, 100);
    Fill(10, 30);
    list->ArrangeComponentsToFirst();
    Frame(root, 0);
    Brask::ScrollDownGestureEvent down;
    down.x = 60;
    down.y = 175; // on entry 2
    EXPECT_TRUE(list->MouseScrolling(&down, nullptr));
    // The pointer is 75 inside the list, on entry 2 at 60 to 90, and one step moves the entry by
    // 25. It then covers 35 to 65, so the second event at 50 inside the list still finds it and
    // takes the step back.
    EXPECT_FLOAT_EQ(Item(2)->GetY(), 60 - 25);
    EXPECT_EQ(list->GetDraggedItem(), nullptr) << "a wheel step leaves nothing dragged";
    Frame(root, 0);
    Brask::ScrollUpGestureEvent up;
    up.x = 60;
    up.y = 150; // entry 2 again
    list->MouseScrolling(&up, nullptr);
    EXPECT_FLOAT_EQ(Item(2)->GetY(), 60);
    // 190 inside a list only 100 high: no entry is there to be moved, so nothing changes.
    down.y = 290; // below every entry
    list->MouseScrolling(&down, nullptr);
    EXPECT_FLOAT_EQ(Item(2)->GetY(), 60);
}

} // namespace
