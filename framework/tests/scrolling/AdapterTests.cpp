// List adapters: where items came from across a change, the sort order,
// the views of the string and big-preview adapters, readiness and
// observers.
#include "ScrollFixture.h"

#include "QORBMLabel.h"
#include "QORUIBigPreviewDropdown.h"
#include "QORUIStringAdapter.h"
#include "QORUITextArea.h"

using Brask::Ptr;
using QOR::UIStringAdapter;

namespace {

// Notes the old and new positions an adapter reports while it notifies.
class PositionWatcher : public QOR::UIDataSetObserver {
public:
    // Does not register itself: the tests do that, at the moment from which they want changes
    // noted.
    explicit PositionWatcher(QOR::UIListAdapter& adapter) : adapter(adapter) {}
    void NotifyDataSetChanged() override {
        // Emptied first, so after several changes only the positions of the last one remain.
        old.clear();
        for (int p = 0; p < adapter.GetCount(); ++p)
            old.push_back(adapter.GetOldPosition(p));
        // Tells where the item that stood first before the change stands now.
        newOfFirst = adapter.GetNewPosition(0);
    }
    void NotifyDataSetInvalid() override { ++invalid; }
    QOR::UIListAdapter& adapter;
    std::vector<int> old;
    // The adapter itself answers -1 for "no such position", so -2 still tells that no notification
    // came.
    int newOfFirst = -2;
    int invalid = 0;
};

// Meant for asking outside a notification, where the answers differ from those PositionWatcher
// gets during one.
std::vector<int> OldPositions(UIStringAdapter& adapter) {
    std::vector<int> out;
    for (int p = 0; p < adapter.GetCount(); ++p)
        out.push_back(adapter.GetOldPosition(p));
    return out;
}

std::vector<std::string> Texts(UIStringAdapter& adapter) {
    std::vector<std::string> out;
    for (const Brask::String& s : adapter.GetData())
        out.push_back(s.c_str());
    return out;
}

// The cast is not checked, so this is only for views that are Areas.
CIwColour Background(const Ptr<QOR::Component>& view) { return static_cast<QOR::Area*>(view.get())->GetBgColor(); }

using Adapters = ScrollTest::Fixture;

TEST_F(Adapters, OldPositionsAcrossAChange) {
    Ptr<UIStringAdapter> adapter(new UIStringAdapter({"aa", "bb", "cc"}, "#sans"));
    PositionWatcher watcher(*adapter);
    adapter->RegisterDataSetObserver(&watcher);
    EXPECT_EQ(OldPositions(*adapter), (std::vector<int>{-1, -1, -1})) << "until the first notification";
    // Without sorting the new string goes to the end: the first three keep 0 to 2, and "dd" had no
    // place before, hence -1. Once the notification is over, each item reports its present
    // position, so observers must ask while it runs.
    adapter->AddString("dd", false);
    EXPECT_EQ(watcher.old, (std::vector<int>{0, 1, 2, -1}));
    EXPECT_EQ(OldPositions(*adapter), (std::vector<int>{0, 1, 2, 3})) << "afterwards";

    // A new string sorted to the front of two in order.
    Ptr<UIStringAdapter> sorted(new UIStringAdapter({"cc", "bb"}, "#sans"));
    PositionWatcher front(*sorted);
    sorted->RegisterDataSetObserver(&front);
    // "a" is the shortest and goes to the front, giving a, cc, bb. The old positions are then -1,
    // 0, 1, and "cc", which was first, is now at 1.
    sorted->AddString("a", true);
    EXPECT_EQ(front.old, (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(front.newOfFirst, 1);

    sorted->ClearStrings();
    // With nothing recorded the adapter hands back the position it was asked for, even though it
    // has no items left, while the new position is -1. An adapter with items answers -1 for a
    // position beyond them, as the last check shows for 9 among four.
    EXPECT_EQ(sorted->GetOldPosition(5), 5) << "nothing recorded after clearing";
    EXPECT_EQ(sorted->GetNewPosition(0), -1);
    EXPECT_EQ(adapter->GetOldPosition(9), -1) << "outside the items";
}

TEST_F(Adapters, SortPutsShorterStringsFirstAndHigherBytesFirst) {
    Ptr<UIStringAdapter> adapter(new UIStringAdapter("#sans"));
    // Length decides first; only among strings of equal length do the bytes count, in falling
    // order.
    adapter->AddStrings({"bb", "c", "aaa"}, true);
    EXPECT_EQ(Texts(*adapter), (std::vector<std::string>{"c", "bb", "aaa"}));
    // Sorting takes in the whole list, not just the added strings: the new pair lands between "c"
    // and "bb", with "xb" before "xa".
    adapter->AddStrings({"xa", "xb"}, true);
    EXPECT_EQ(Texts(*adapter), (std::vector<std::string>{"c", "xb", "xa", "bb", "aaa"}));
    // Each old position travelled with its string.
    PositionWatcher watcher(*adapter);
    adapter->RegisterDataSetObserver(&watcher);
    // The list was c, xb, xa, bb, aaa at 0 to 4. The added "xb" goes behind its equal and reports
    // -1, so xa, bb and aaa now stand at 3 to 5 but report 2 to 4.
    adapter->AddStrings({"xb"}, true);
    EXPECT_EQ(Texts(*adapter), (std::vector<std::string>{"c", "xb", "xb", "xa", "bb", "aaa"}));
    EXPECT_EQ(watcher.old, (std::vector<int>{0, 1, -1, 2, 3, 4})) << "equal strings keep their order";
}

TEST_F(Adapters, StringViewsAreStripedAndLighterWhenSelected) {
    Ptr<QOR::Area> list(new QOR::Area(QOR::Area::BgNone));
    list->SetSize(320, 400);
    Ptr<UIStringAdapter> strings(new UIStringAdapter({"a", "b", "c", "d"}, "#sans"));
    struct Case {
        int position;
        bool selected;
        int grey;
    };
    // Odd positions are dark with 10, even ones lighter with 40, and selecting position 3 lifts it
    // from 10 to 120.
    for (const Case& c : {Case{3, false, 10}, Case{2, false, 40}, Case{3, true, 120}}) {
        const Ptr<QOR::Component> view = strings->GetComponent(c.position, nullptr, list.get(), c.selected);
        ASSERT_TRUE(view);
        EXPECT_EQ(Background(view), CIwColour(c.grey, c.grey, c.grey, 255)) << c.position << c.selected;
        // The width follows the parent's 320, while the height is the item height of 100 and not
        // the parent's 400.
        EXPECT_FLOAT_EQ(view->GetWidth(), 320);
        EXPECT_FLOAT_EQ(view->GetHeight(), 100);
    }
    const Ptr<QOR::Component> view = strings->GetComponent(1, nullptr, list.get(), false);
    auto* area = static_cast<QOR::UITextArea*>(view.get());
    EXPECT_STREQ(area->GetText().c_str(), "b");
    EXPECT_FLOAT_EQ(area->GetTextLabel()->GetX(), 15) << "padding 0.15 of the item height";
    // The view showing "b" is offered for item 0 and comes back as the same object, so nobody may
    // go on treating it as the view of item 1.
    EXPECT_EQ(strings->GetComponent(0, view.get(), list.get(), false), view) << "an offered view is reused";
    EXPECT_FALSE(strings->GetComponent(4, nullptr, list.get(), false)) << "no view outside the items";
    EXPECT_FALSE(strings->GetComponent(-1, nullptr, list.get(), false));

    Ptr<QOR::UIStringDropdownAdapter> dropdown(new QOR::UIStringDropdownAdapter({"x", "y"}, "#sans"));
    Ptr<QOR::UIComponent> parent(new QOR::UIComponent());
    parent->SetSize(200, 60);
    // The same item looks different in its two places: the closed box's preview has its own grey
    // of 125, the row in the list the usual stripe of 10.
    EXPECT_EQ(Background(dropdown->GetPreviewComponent(1, nullptr, parent.get(), false)),
              CIwColour(125, 125, 125, 255));
    EXPECT_EQ(Background(dropdown->GetComponent(1, nullptr, parent.get(), false)), CIwColour(10, 10, 10, 255));
}

TEST_F(Adapters, ReadinessAndObservers) {
    // Takes away the font an adapter without a font name would fall back on. The next adapter
    // names its font and is ready all the same.
    Manager().SetDefaultFont(nullptr);
    EXPECT_FALSE(Ptr<UIStringAdapter>(new UIStringAdapter(nullptr))->IsReady()) << "no font at all";
    Ptr<UIStringAdapter> adapter(new UIStringAdapter("#sans"));
    EXPECT_TRUE(adapter->IsReady());
    PositionWatcher watcher(*adapter);
    adapter->RegisterDataSetObserver(&watcher);
    // A second registration is not dropped: the observer stands in the list twice, and a single
    // unregistering further down removes both entries.
    adapter->RegisterDataSetObserver(&watcher);
    // Does two things: it tells the observers and takes the adapter's readiness away.
    adapter->NotifyDataSetInvalid();
    EXPECT_FALSE(adapter->IsReady());
    EXPECT_EQ(watcher.invalid, 2) << "registered twice, told twice";
    adapter->UnregisterDataSetObserver(&watcher);
    EXPECT_TRUE(adapter->GetObservers().empty());

    Ptr<QOR::UIBigPreviewDropdown> empty(new QOR::UIBigPreviewDropdown({}, "#sans"));
    EXPECT_FALSE(empty->IsReady()) << "no items";
    // An item that does not exist comes back as data with an empty title, so callers need no check
    // of the range first.
    EXPECT_TRUE(empty->GetItem(3).title.isEmpty());
}

TEST_F(Adapters, BigPreviewViews) {
    // Each item has a short name for the preview and a longer title for the list. The second has
    // no description, which moves its title.
    Ptr<QOR::UIBigPreviewDropdown> adapter(new QOR::UIBigPreviewDropdown(
        {QOR::UIBIgPreviewData("Fast", "Fast game", "Short turn timer", nullptr, nullptr),
         QOR::UIBIgPreviewData("Slow", "Slow game", nullptr, nullptr, nullptr)},
        "#sans"));
    ASSERT_TRUE(adapter->IsReady());
    Ptr<QOR::UIComponent> parent(new QOR::UIComponent());
    parent->SetSize(600, 80);
    Ptr<QOR::Component> view = adapter->GetComponent(0, nullptr, parent.get(), true);
    ASSERT_EQ(view->GetChildren().size(), 2u);
    // This plain pointer stays good for the whole test because `view` is held and reused, so the
    // checks below follow one label through three items.
    auto* title = static_cast<QOR::BMLabel*>(view->GetChildren().front().get());
    EXPECT_FLOAT_EQ(view->GetHeight(), 200);
    // The title is placed at half the width of 600. Its height is a quarter of 200 while a
    // description stands below it, and half of 200 when there is none.
    EXPECT_FLOAT_EQ(title->GetX(), 300);
    EXPECT_FLOAT_EQ(title->GetY(), 50);
    EXPECT_STREQ(title->GetText(), "Fast game");
    EXPECT_EQ(Background(view), CIwColour(40, 40, 40, 255)) << "selection does not change the look";

    // Reuse goes from an item with a description to one without and back again, so a position,
    // text or colour left over from the item before would show.
    EXPECT_EQ(adapter->GetComponent(1, view.get(), parent.get(), false), view) << "reused";
    EXPECT_FLOAT_EQ(title->GetY(), 100) << "without a description the title takes the middle";
    EXPECT_STREQ(title->GetText(), "Slow game");
    EXPECT_EQ(Background(view), CIwColour(10, 10, 10, 255));
    EXPECT_EQ(adapter->GetComponent(0, view.get(), parent.get(), false), view);
    EXPECT_FLOAT_EQ(title->GetY(), 50) << "back above the description, not over it";
    EXPECT_STREQ(title->GetText(), "Fast game");

    Ptr<QOR::Component> preview = adapter->GetPreviewComponent(1, nullptr, parent.get(), false);
    // The preview is a bare label with no Area around it, and it shows the short name "Slow"
    // instead of the title "Slow game".
    ASSERT_TRUE(preview->Is(QOR::BMLabel::CLASS_NAME));
    EXPECT_STREQ(static_cast<QOR::BMLabel*>(preview.get())->GetText(), "Slow");
    EXPECT_FLOAT_EQ(preview->GetWidth(), 600);
    EXPECT_EQ(adapter->GetPreviewComponent(0, preview.get(), parent.get(), false), preview);
    EXPECT_FALSE(adapter->GetPreviewComponent(2, nullptr, parent.get(), false));
}

} // namespace
