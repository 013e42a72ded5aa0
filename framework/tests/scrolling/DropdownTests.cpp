// The dropdown: its list opened over the container, the colours of its
// states, choosing and closing, and dropdowns made by layout files.
#include "ScrollFixture.h"

#include "QORComponentsLoader.h"
#include "QORUIDropdown.h"
#include "QORUIStringAdapter.h"
#include "QORUITextArea.h"
#include "QORUITextAreaSetter.h"

using Brask::Ptr;
using QOR::UIDropdown;

namespace {

// The container takes 100 to 500 across and 50 to 350 down, and the dropdown 600 to 800 by 600 to
// 640, so a point can be on one without touching the other.
class Dropdowns : public ScrollTest::Fixture {
protected:
    void SetUp() override {
        ScrollTest::Fixture::SetUp();
        root = new QOR::Area(QOR::Area::BgNone);
        root->SetSize(1024, 768);
        container = new QOR::Area(30, 30, 30, 255);
        container->SetSize(400, 300);
        // Hidden from the start, so a visible container in a test can only be the work of the
        // opened dropdown.
        container->SetVisible(false);
        root->Add(Ptr<QOR::Component>(container.get()), 100, 50);
        dropdown = new UIDropdown(100, 150, 200, 255, UIDropdown::ALIGN_TOP);
        dropdown->SetSize(200, 40);
        root->Add(Ptr<QOR::Component>(dropdown.get()), 600, 600);
        dropdown->SetAdapter(new QOR::UIStringDropdownAdapter({"Despotism", "Monarchy", "Republic"}, "#sans"));
        dropdown->SetListContainer(container.get());
        recorder = new ScrollTest::PositionRecorder();
        // All five kinds of event are noted in one list, so comparing it checks their order and
        // that none of the others came.
        recorder->Listen(*dropdown, {QOR::UIOnSelectEvent::CLASS_NAME, QOR::UIOnNothingSelectedEvent::CLASS_NAME,
                                     QOR::UIDisabledTapEvent::CLASS_NAME, QOR::UIPreOpenEvent::CLASS_NAME,
                                     QOR::UIOpenEvent::CLASS_NAME});
        Frame(Ptr<QOR::Component>(root.get()));
    }
    void TearDown() override {
        // The members are let go before the base fixture is taken down; a test may already have
        // emptied `dropdown`, which does no harm.
        recorder = nullptr;
        dropdown = nullptr;
        container = nullptr;
        root = nullptr;
        ScrollTest::Fixture::TearDown();
    }
    template <typename Event> bool Drag(float x, float y) { return DragAt<Event>(*dropdown, x, y); }
    const char* PreviewText() const {
        // The cast is not checked; it holds for the string adapter from SetUp, whose previews are
        // text areas.
        return static_cast<QOR::UITextArea*>(dropdown->GetPreview())->GetText().c_str();
    }

    Ptr<QOR::Area> root;
    Ptr<QOR::Area> container;
    Ptr<UIDropdown> dropdown;
    Ptr<ScrollTest::PositionRecorder> recorder;
};

TEST_F(Dropdowns, OpensOverTheContainerAndTakesEveryTouch) {
    ASSERT_TRUE(Drag<Brask::DragStartGestureEvent>(650, 620));
    ASSERT_TRUE(Drag<Brask::DragEndGestureEvent>(650, 620));
    ASSERT_TRUE(dropdown->IsOpened());
    QOR::UIScrollList* list = dropdown->GetList();
    // The list is not put inside the container but beside it, as a child of the container's
    // parent, and takes over the container's place and size.
    EXPECT_EQ(list->GetParent(), root.get());
    EXPECT_FLOAT_EQ(list->GetX(), 100);
    EXPECT_FLOAT_EQ(list->GetY(), 50);
    EXPECT_FLOAT_EQ(list->GetWidth(), 400);
    EXPECT_FLOAT_EQ(list->GetHeight(), 300);
    // Left, top, right, bottom: what is missing from the list to the edges of the root. Right is
    // 1024 - 100 - 400 = 524 and bottom 768 - 50 - 300 = 418. Together they cover the whole root,
    // so touches beside the list reach it too.
    const float expected[4] = {100, 50, 524, 418};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(list->touchExtension[i], expected[i]) << i;
    EXPECT_TRUE(container->IsVisible());
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"UIPreOpenEvent", "UIOpenEvent"}));

    // Closing undoes all three: the list leaves the root, gives up its touch area and the
    // container hides. The dropdown keeps the list itself, so the pointer is still good
    // afterwards.
    dropdown->Close();
    EXPECT_EQ(list->GetParent(), nullptr);
    for (float side : list->touchExtension)
        EXPECT_FLOAT_EQ(side, 0);
    EXPECT_FALSE(container->IsVisible());
}

TEST_F(Dropdowns, ColoursOfItsStates) {
    EXPECT_EQ(dropdown->GetBgColor(), CIwColour(100, 150, 200, 255));
    Drag<Brask::DragStartGestureEvent>(650, 620);
    // Here the channels are doubled and capped at 255: 100 gives 200, while 150 and 200 end at
    // 255.
    EXPECT_EQ(dropdown->GetBgColor(), CIwColour(200, 255, 255, 255)) << "pressed";
    // Released far from the dropdown: it neither opens nor keeps the pressed colour.
    Drag<Brask::DragEndGestureEvent>(10, 10);
    EXPECT_FALSE(dropdown->IsOpened()) << "released beside it";
    EXPECT_EQ(dropdown->GetBgColor(), CIwColour(100, 150, 200, 255));

    dropdown->Disable();
    EXPECT_EQ(dropdown->GetBgColor(), CIwColour(100, 100, 100, 255));
    Brask::TapGestureEvent tap;
    EXPECT_FALSE(dropdown->IsAcceptingEvent(Brask::DragGestureEvent_ClassName, 0, 0));
    // A disabled dropdown refuses drags, so it cannot be pressed or opened, but still takes taps
    // in order to report them with an event of their own.
    EXPECT_TRUE(dropdown->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));
    // Handed straight to the dropdown, without the search for a component under a point.
    dropdown->ProcessGesture(&tap);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIDisabledTapEvent"}) << "and nothing else";
}

TEST_F(Dropdowns, ChoosingAnItemClosesTheListAndPassesItOn) {
    EXPECT_STREQ(PreviewText(), "Despotism") << "item 0 is chosen at first";
    dropdown->Open();
    Frame(Ptr<QOR::Component>(root.get()));
    // Forgets the events of opening, so the next comparison shows only what the tap caused.
    recorder->Clear();
    // Items are 100 high from the list's top at 50: item 2 spans 250 to 350.
    EXPECT_TRUE(Tap(*dropdown->GetList(), 300, 300));
    EXPECT_FALSE(dropdown->IsOpened());
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIOnSelectEvent"});
    EXPECT_EQ(recorder->positions, std::vector<int>{2});
    EXPECT_STREQ(PreviewText(), "Republic");

    // A quick second tap on the chosen item only confirms it in the list,
    // which the dropdown does not hear: the list stays open.
    dropdown->Open();
    Frame(Ptr<QOR::Component>(root.get()));
    recorder->Clear();
    Tap(*dropdown->GetList(), 300, 300);
    EXPECT_TRUE(dropdown->IsOpened());
    EXPECT_TRUE(recorder->heard.empty());

    // A tap anywhere beside the items closes it, sending the selection.
    Tap(*dropdown->GetList(), 900, 700);
    // The tap at 900, 700 is far outside the list's 100 to 500 by 50 to 350 and reached it only
    // through the extended touch area. Item 2 is sent again although it was chosen before, so
    // listeners must cope with a repeated selection.
    EXPECT_FALSE(dropdown->IsOpened());
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIOnSelectEvent"});
    EXPECT_EQ(recorder->positions, std::vector<int>{2});
}

TEST_F(Dropdowns, ADestroyedDropdownTakesItsListAlong) {
    dropdown->Open();
    // Counted while open, so the number includes the list, which is a child of the root at that
    // time.
    const size_t children = root->GetChildren().size();
    // The root and the member each hold the dropdown, and both must let go before it is destroyed.
    // It then has to clean up what opening changed: take its list out of the root and hide the
    // container.
    dropdown->RemoveFromParent();
    dropdown = nullptr;
    EXPECT_EQ(root->GetChildren().size(), children - 2) << "the dropdown and its list";
    EXPECT_FALSE(container->IsVisible());
}

TEST_F(Dropdowns, LayoutFilesDescribeItemsPreviewsAndContainer) {
    // Needed before loading, as the layout names its classes by text.
    QOR::RegisterWidgetClasses();
    QOR::ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    // Items and previews belong together by their place in the two lists: "fast" goes with
    // "fast_preview", "slow" with "slow_preview".
    Ptr<Brask::Config> layout = Brask::Config::LoadFromYamlString(Brask::String(R"(
- class_name: QORUIDropdown
  name: speed
  size: [200, 40]
  list_container_area: {class_name: QORArea, name: speed_box, size: [300, 200], position: [50, 60]}
  items:
    - {class_name: QORArea, name: fast, size: [300, 50]}
    - {class_name: QORArea, name: slow, size: [300, 50]}
  items_previews:
    - {class_name: QORArea, name: fast_preview, size: [200, 40]}
    - {class_name: QORArea, name: slow_preview, size: [200, 40]}
)"));
    loader.Load(*layout);
    loader.Resize(true);
    auto* made = static_cast<UIDropdown*>(loader.GetComponent("speed"));
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->Is(UIDropdown::CLASS_NAME)) << made->GetQORClassName();
    EXPECT_EQ(made->GetDropListAlign(), UIDropdown::ALIGN_TOP) << "as layout files make them";
    // Holding the adapter here lets it outlive the dropdown, which the last checks of this test
    // need.
    Ptr<QOR::UIDropdownAdapter> adapter(made->GetAdapter());
    auto* layoutAdapter = dynamic_cast<QOR::UIDropdownCLAdapter*>(adapter.get());
    ASSERT_NE(layoutAdapter, nullptr);
    EXPECT_TRUE(adapter->IsReady());
    EXPECT_EQ(adapter->GetCount(), 2);
    ASSERT_NE(made->GetPreview(), nullptr);
    // The first item is chosen without any tap, so its preview is already in place.
    EXPECT_STREQ(made->GetPreview()->GetName().c_str(), "fast_preview");
    QOR::Component* box = made->GetListContainer();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetParent(), root.get()) << "built into the shared root";
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(box->GetDrawLayer(QOR::Component::LAYER_INHERIT), 7);

    made->Open();
    EXPECT_TRUE(made->IsOpened());
    // The 50 comes from the position of speed_box, as the list again takes the container's place.
    // Both items, 50 high each, fit into its 200, hence two views.
    EXPECT_FLOAT_EQ(made->GetList()->GetX(), 50);
    EXPECT_EQ(made->GetList()->GetViews().size(), 2u);
    made->Close();

    // The adapter holds its dropdown by a weak link.
    made->RemoveFromParent();
    loader.Load(*Brask::Config::LoadFromYamlString(Brask::String("[]"))); // the setters let go
    // A strong link would have kept the dropdown alive through the held adapter, and this would
    // not be null.
    EXPECT_EQ(layoutAdapter->GetDropdown(), nullptr);
    EXPECT_FALSE(adapter->GetComponent(5, nullptr, nullptr, false)) << "no item 5";
    // The adapter still gives out its items without a dropdown and without a parent.
    EXPECT_TRUE(adapter->GetComponent(1, nullptr, nullptr, false));
}

} // namespace
