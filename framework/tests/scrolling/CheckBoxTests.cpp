// The check box: toggled by a press and release on it, its colours and
// the state word it takes as its name, icons beside the text, and its
// layout parameters.
#include "ScrollFixture.h"

#include "QORComponentsLoader.h"
#include "QORSettingsNode.h"
#include "QORUICheckBox.h"
#include "QORUICheckBoxSetter.h"
#include "QORUITextAreaSetter.h"

using Brask::Ptr;
using QOR::UICheckBox;

namespace {

// The box is 200 by 40 and sits at the root's 0, 0, so the points in the tests read the same for
// the box and for the root.
class CheckBoxes : public ScrollTest::Fixture {
protected:
    void SetUp() override {
        ScrollTest::Fixture::SetUp();
        root = Root();
        box = new UICheckBox("Show hints", 60, 100, 200, 255, QOR::UITextArea::FIT_NONE, "#sans");
        box->SetSize(200, 40);
        root->Add(Ptr<QOR::Component>(box.get()), 0, 0);
        recorder = new WidgetTest::Recorder();
        box->RegisterListener(QOR::UICheckBoxEvent::CLASS_NAME, recorder.get());
        Frame(Ptr<QOR::Component>(root.get()));
    }
    void TearDown() override {
        // Members die only with the fixture object, which is after TearDown. Letting go here makes
        // sure the widgets are released before the base fixture is taken down.
        recorder = nullptr;
        box = nullptr;
        root = nullptr;
        ScrollTest::Fixture::TearDown();
    }
    template <typename Event> bool Drag(float x, float y) { return DragAt<Event>(*box, x, y); }

    Ptr<QOR::Area> root;
    Ptr<UICheckBox> box;
    Ptr<WidgetTest::Recorder> recorder;
};

TEST_F(CheckBoxes, PressAndReleaseOnTheBoxToggles) {
    // The highlight is the normal colour with each channel tripled and capped at 255: 60 gives
    // 180, while 100 and 200 both end at 255.
    const CIwColour highlight(180, 255, 255, 255), normal(60, 100, 200, 255);
    EXPECT_EQ(box->GetHighlightColor(), highlight);
    EXPECT_EQ(box->GetBgColor(), normal);
    EXPECT_STREQ(box->GetName().c_str(), "unchecked");

    // The press alone changes the name and the colour, while IsChecked() keeps the old state until
    // the release.
    ASSERT_TRUE(Drag<Brask::DragStartGestureEvent>(20, 20));
    EXPECT_STREQ(box->GetName().c_str(), "checked") << "pressed looks checked";
    EXPECT_EQ(box->GetBgColor(), highlight);
    EXPECT_FALSE(box->IsChecked());
    // The release may come at another point than the press, as long as it is on the box.
    Drag<Brask::DragEndGestureEvent>(30, 20);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UICheckBoxEvent"});

    // Released beside the box: the look comes back, the state stays.
    Drag<Brask::DragStartGestureEvent>(20, 20);
    // 300, 200 lies outside the 200 by 40 box. The recorder still holding one event shows that the
    // cancelled press sent nothing.
    Drag<Brask::DragEndGestureEvent>(300, 200);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(recorder->heard.size(), 1u);
    EXPECT_FALSE(box->IsPressed());
    EXPECT_STREQ(box->GetName().c_str(), "checked");

    // A name given in code lasts until the next state update.
    box->SetName("hints");
    // State word and name share one place, so this overwrites "hints", and a search by name
    // through the parent then finds the box as "unchecked".
    box->SetChecked(false);
    EXPECT_STREQ(box->GetName().c_str(), "unchecked");
    EXPECT_EQ(root->GetChildrenByName("unchecked").get(), box.get());
    box->SetChecked(true);

    // Setting the same colour again gives the same highlight: it is worked out from the given
    // colour and does not build up.
    box->SetBgColor(60, 100, 200, 255);
    EXPECT_EQ(box->GetHighlightColor(), highlight);
    // The box is checked at this point, yet the word becomes "disabled": being disabled goes
    // before the state. Drags are then refused, so no press can begin.
    box->Disable();
    EXPECT_EQ(box->GetBgColor(), CIwColour(100, 100, 100, 255));
    EXPECT_STREQ(box->GetName().c_str(), "disabled");
    EXPECT_FALSE(box->IsAcceptingEvent(Brask::DragGestureEvent_ClassName, 0, 0));
}

TEST_F(CheckBoxes, IconsStandAsASquareBeforeTheText) {
    // The order is top, right, bottom, left. The icon's side is the height less top and bottom, 40
    // - 5 - 5 = 30. It stands at the left edge, and the text begins after the left padding, the
    // icon and the offset: 10 + 30 + 4 = 44.
    box->SetPadding(5, 0, 5, 10);
    box->SetIconLabelOffset(4);
    box->SetIcon("unchecked.png", "checked.png");
    for (QOR::Area* icon : {box->GetUncheckedIcon(), box->GetCheckedIcon()}) {
        EXPECT_FLOAT_EQ(icon->GetX(), 0);
        EXPECT_FLOAT_EQ(icon->GetY(), 5);
        EXPECT_FLOAT_EQ(icon->GetWidth(), 30);
        EXPECT_FLOAT_EQ(icon->GetHeight(), 30);
    }
    EXPECT_FLOAT_EQ(box->GetTextLabel()->GetX(), 44);
    EXPECT_TRUE(box->GetUncheckedIcon()->IsVisible());
    EXPECT_FALSE(box->GetCheckedIcon()->IsVisible());
    // The 44 is only the label's place. As the stored left padding stays 10, arranging the box
    // again does not push the text further.
    EXPECT_FLOAT_EQ(box->GetPadding().left.value, 10) << "the stored padding is never changed";

    // Name and colour already follow the press, but the icons follow the checked state and swap
    // only on the release.
    Drag<Brask::DragStartGestureEvent>(20, 20);
    EXPECT_FALSE(box->GetCheckedIcon()->IsVisible()) << "pressing does not change the icons";
    Drag<Brask::DragEndGestureEvent>(20, 20);
    EXPECT_TRUE(box->GetCheckedIcon()->IsVisible());
    EXPECT_FALSE(box->GetUncheckedIcon()->IsVisible());
}

TEST_F(CheckBoxes, LayoutParameters) {
    Ptr<QOR::UICheckBoxSetter> setter(new QOR::UICheckBoxSetter());
    setter->SetComponent(Ptr<QOR::Component>(box.get()));
    // Null can mean three things here: no parameter of that name, one that cannot be read back, or
    // one that was never set.
    auto readBack = [&](const char* key) -> Ptr<Brask::Config> {
        for (const Brask::ConfigParamDefinition& d : setter->GetSetDefinitions().GetDefinitions())
            if (d.name == key)
                return d.readBack ? d.readBack() : nullptr;
        return nullptr;
    };
    // Has to come before Set(), which gives the icons their value.
    EXPECT_FALSE(readBack("icons")) << "never set: the writer leaves it out";

    QOR::SettingsNode node;
    Ptr<Brask::Config> own = Brask::Config::LoadFromYamlString(
        Brask::String("{icons: [off.png, on.png], checked: true, icon_label_offset: 6}"));
    node.parameters = QOR::SettingsNode::CreateParameters(own.get());
    setter->Set(node);
    EXPECT_TRUE(box->IsChecked());
    ASSERT_NE(box->GetCheckedIcon(), nullptr);
    EXPECT_TRUE(box->GetCheckedIcon()->IsVisible());
    EXPECT_FLOAT_EQ(box->GetIconLabelOffset(), 6);
    // `checked: true` changed the state without an event, so listeners are not told of the state a
    // layout starts with.
    EXPECT_TRUE(recorder->heard.empty()) << "a layout's state sends nothing";
    Ptr<Brask::Config> icons = readBack("icons");
    ASSERT_TRUE(icons && icons->IsSeq());
    EXPECT_STREQ((*icons)[1].AsString().c_str(), "on.png");
}

// The screen finds a box of its layout by the layout's name, whatever
// state word the box has taken as its own name since.
TEST_F(CheckBoxes, ALayoutFindsItsBoxByTheLayoutNameInEveryState) {
    // The loader has to know the class name QORUICheckBox before it can build the box from the
    // layout.
    QOR::RegisterWidgetClasses();
    QOR::ComponentsLoader loader;
    Ptr<QOR::Component> layoutRoot(new QOR::Area(QOR::Area::BgNone));
    layoutRoot->SetSize(400, 300);
    loader.SetRootComponent(layoutRoot.get());
    loader.Load(*Brask::Config::LoadFromYamlString(
        Brask::String("[{class_name: QORUICheckBox, name: agreement, size: [200, 40], checked: true}]")));
    loader.Resize(true);
    // By now `checked: true` has already renamed the box, so this finds it only because the loader
    // keeps the layout's name apart from the component's own.
    QOR::Component* made = loader.GetComponent("agreement");
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->Is(UICheckBox::CLASS_NAME));
    EXPECT_STREQ(made->GetName().c_str(), "checked");
    static_cast<UICheckBox*>(made)->SetChecked(false);
    EXPECT_STREQ(made->GetName().c_str(), "unchecked");
    EXPECT_EQ(loader.GetComponent("agreement"), made);
}

} // namespace
