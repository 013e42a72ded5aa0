// The combo box: its list of suggestions below or above the box, sized by
// the room above the box, and choosing a suggestion.
#include "ScrollFixture.h"

#include "QORUIComboBox.h"

using Brask::Ptr;
using QOR::UIComboBox;

namespace {

// SetUp makes only the root, since position and number of suggestions differ by test; each test
// calls MakeBox for the rest.
class ComboBoxes : public ScrollTest::Fixture {
protected:
    void SetUp() override {
        ScrollTest::Fixture::SetUp();
        root = Root();
    }
    void TearDown() override {
        box = nullptr;
        adapter = nullptr;
        root = nullptr;
        ScrollTest::Fixture::TearDown();
    }
    // A focused box at world y `y` with `count` suggestions 40 high.
    void MakeBox(float y, int count) {
        // Replaces the box of an earlier call only in the member. The root still holds that one,
        // so the caller has to remove it first.
        box = new UIComboBox("city", QOR::UITextArea::FIT_NONE, "#sans");
        box->SetSize(300, 40);
        root->Add(Ptr<QOR::Component>(box.get()), 50, y);
        adapter = new QOR::UIStringAdapter("#sans");
        // Set before the box gets the adapter, so its list is measured in rows of 40 from the
        // start.
        adapter->itemHeight = 40;
        box->SetAdapter(adapter.get());
        // Focus and text come before the suggestions, because the list shows only for a focused
        // box with text. A failed ASSERT leaves just this helper, not the test.
        ASSERT_TRUE(box->SetFocus(true));
        box->SetText("Ath");
        std::vector<Brask::String> cities;
        for (int i = 0; i < count; ++i)
            cities.push_back(Brask::String::Format("Athens %d", i));
        adapter->AddStrings(cities, false);
    }

    Ptr<QOR::Area> root;
    Ptr<UIComboBox> box;
    Ptr<QOR::UIStringAdapter> adapter;
};

TEST_F(ComboBoxes, ListGrowsWithItsContentWithinTheRoomAbove) {
    struct Case {
        float y;
        int count;
        float height;
    };
    // Heights end in half a row of 40. Of 400, nine and a half rows take 380, and ten and a half
    // would need 420. A room of 50 is less than the least height, so 60 wins. Three rows need just
    // 120.
    const Case cases[] = {
        {500, 30, 380}, // room min(490, 400): nine and a half rows
        {60, 30, 60},   // room 50: at least one and a half rows
        {500, 3, 120},  // the content fits
    };
    for (const Case& c : cases) {
        MakeBox(c.y, c.count);
        QOR::UIScrollList* list = box->GetList();
        EXPECT_TRUE(list->IsVisible()) << c.y;
        EXPECT_FLOAT_EQ(list->GetHeight(), c.height) << c.y << " " << c.count;
        EXPECT_FLOAT_EQ(list->GetWidth(), 300);
        EXPECT_FLOAT_EQ(list->GetY(), 40) << "below the box";
        // The list hangs outside the box's own 40, so the box's touch area has to grow by the
        // list's height. Index 3 is the lower side, index 1 the upper.
        EXPECT_FLOAT_EQ(box->touchExtension[3], c.height);
        box->RemoveFromParent();
    }
    // Works on the last box of the loop, 120 high with three rows; it has left the root, but the
    // member still holds it.
    box->SetExpandDirection(UIComboBox::EXPAND_UP);
    EXPECT_FLOAT_EQ(box->GetList()->GetY(), -120);
    EXPECT_FLOAT_EQ(box->touchExtension[1], 120);
    EXPECT_FLOAT_EQ(box->touchExtension[3], 0);
}

TEST_F(ComboBoxes, ChoosingASuggestionFillsTheBox) {
    MakeBox(100, 5);
    Ptr<ScrollTest::PositionRecorder> recorder(new ScrollTest::PositionRecorder());
    recorder->Listen(*box, {QOR::UIOnSelectEvent::CLASS_NAME});
    Frame(Ptr<QOR::Component>(root.get()));
    // The list spans 140 to 200 (a row and a half); the second suggestion
    // starts at 180.
    EXPECT_FLOAT_EQ(box->GetList()->GetHeight(), 60);
    // 190 falls in the visible half of the second row, which runs from 180 to 220, hence position
    // 1 and "Athens 1".
    EXPECT_TRUE(Tap(*box->GetList(), 200, 190));
    EXPECT_STREQ(box->GetText().c_str(), "Athens 1");
    EXPECT_FALSE(box->IsFocused());
    EXPECT_FALSE(box->GetList()->IsVisible());
    EXPECT_FLOAT_EQ(box->touchExtension[3], 0);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIOnSelectEvent"});
    EXPECT_EQ(recorder->positions, std::vector<int>{1});
}

TEST_F(ComboBoxes, EmptyingTheTextEmptiesTheSuggestions) {
    MakeBox(100, 5);
    ASSERT_TRUE(box->GetList()->IsVisible());
    box->SetTextInternal("", 0, 0, 0, 0, true, false, false);
    EXPECT_FALSE(box->GetList()->IsVisible());
    // The suggestions are really gone, not just hidden, so the next text cannot bring back old
    // ones.
    EXPECT_EQ(adapter->GetCount(), 0);
    EXPECT_TRUE(box->GetList()->GetViews().empty());

    box->SetTextInternal("Sp", 2, 2, 0, 0, true, false, false);
    // The box kept its focus, so text and one new suggestion are enough to open the list again.
    adapter->AddString("Sparta", false);
    EXPECT_TRUE(box->GetList()->IsVisible());
    box->SetFocus(false);
    EXPECT_FALSE(box->GetList()->IsVisible()) << "losing the focus hides the list";
    // The root and the member both hold the box. Both must let go before it is destroyed and
    // leaves the adapter, which outlives it here.
    box->RemoveFromParent();
    box = nullptr;
    EXPECT_TRUE(adapter->GetObservers().empty()) << "box and list left the adapter";
}

} // namespace
