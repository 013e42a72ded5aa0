// Listener lists, enabling down the tree, and the reset that disables.
#include "WidgetFixture.h"

using Brask::Ptr;
using QOR::UIButtonEvent;
using QOR::UIComponent;
using WidgetTest::Recorder;

namespace {

// The fixture holds one widget and one button event, and the tests drive them through
// registration, sending, enabling and focus. Recorders are registered by bare pointer while the
// test holds the Ptr, so a test can end a listener's life simply by clearing its Ptr.
class Listeners : public WidgetTest::Fixture {
protected:
    Ptr<UIComponent> widget{new UIComponent()};
    UIButtonEvent event;
    // Sends the same event object each time. The result tells whether a listener answered true.
    bool Send() { return widget->InvokeListeners(UIButtonEvent::CLASS_NAME, &event); }
};

TEST_F(Listeners, EachListenerOncePerNameAndEveryOneCalled) {
    Ptr<Recorder> a(new Recorder()), b(new Recorder());
    widget->RegisterListener(UIButtonEvent::CLASS_NAME, a.get());
    widget->RegisterListener(UIButtonEvent::CLASS_NAME, a.get());
    widget->RegisterListener(UIButtonEvent::CLASS_NAME, b.get());
    // A different pointer to equal text is a different key.
    std::string copy = "UIButtonEvent";
    widget->RegisterListener(copy.c_str(), b.get());

    // Four registrations lead to two calls: the repeat of a is dropped, and b's entry under the
    // copied name is not reached by this send.
    a->answer = true;
    EXPECT_TRUE(Send());
    EXPECT_EQ(a->heard, std::vector<std::string>{"UIButtonEvent"});
    EXPECT_EQ(b->heard.size(), 1u) << "called after a listener said true";
    // The cast turns the widget into the base type under which the sender is compared, so both
    // sides are the same kind of pointer.
    EXPECT_EQ(a->senders[0], static_cast<Brask::GestureAccepter*>(widget.get()));

    a->answer = false;
    EXPECT_FALSE(Send());
    // The first removal finds the entry. The second finds it gone, and the third asks under a name
    // that a was never registered for, so both report false.
    EXPECT_TRUE(widget->RemoveListener(UIButtonEvent::CLASS_NAME, a.get()));
    EXPECT_FALSE(widget->RemoveListener(UIButtonEvent::CLASS_NAME, a.get()));
    EXPECT_FALSE(widget->RemoveListener(QOR::UIOnFocusEvent::CLASS_NAME, a.get()));
}

TEST_F(Listeners, WalkRunsOverACopyAndSkipsTheDead) {
    Ptr<Recorder> first(new Recorder()), second(new Recorder()), late(new Recorder());
    Ptr<Recorder> dead(new Recorder());
    widget->RegisterListener(UIButtonEvent::CLASS_NAME, first.get());
    widget->RegisterListener(UIButtonEvent::CLASS_NAME, dead.get());
    widget->RegisterListener(UIButtonEvent::CLASS_NAME, second.get());
    // This drops the test's only Ptr to the recorder while its registration stays in the list
    // between first and second. The walk has to get past that entry to reach second.
    dead = nullptr;
    // The first listener removes the second and adds another mid-walk.
    first->onEvent = [&] {
        widget->RemoveListener(UIButtonEvent::CLASS_NAME, second.get());
        widget->RegisterListener(UIButtonEvent::CLASS_NAME, late.get());
        // The callback drops itself, so the list is changed during the first Send only.
        first->onEvent = nullptr;
    };
    Send();
    EXPECT_EQ(second->heard.size(), 1u) << "removed during the walk, still called in it";
    EXPECT_TRUE(late->heard.empty()) << "registered during the walk, first called next time";
    // This walk sees the changed list: first is heard a second time, late for the first time, and
    // second stays at one.
    Send();
    EXPECT_EQ(second->heard.size(), 1u);
    EXPECT_EQ(late->heard.size(), 1u);
    EXPECT_EQ(first->heard.size(), 2u);
}

TEST_F(Listeners, DisablingReachesWidgetsButOnlySwitchesPlainChildren) {
    Ptr<UIComponent> parent(new UIComponent());
    Ptr<QOR::Component> plain(new QOR::Component());
    Ptr<UIComponent> child(new UIComponent()), belowPlain(new UIComponent());
    // The tree is parent with two children, plain and child, and belowPlain sits under plain. Only
    // child is a widget directly under a widget.
    parent->Add(plain);
    parent->Add(child);
    plain->Add(belowPlain);
    // Both widgets are enabled beforehand, so that a later false shows that the parent's Disable
    // got there, and a later true that it did not.
    child->Enable();
    belowPlain->Enable();

    parent->Disable();
    EXPECT_TRUE(plain->HasFlag(QOR::Component::FLAG_GESTURES_DISABLED));
    EXPECT_FALSE(child->IsEnabled());
    EXPECT_TRUE(belowPlain->IsEnabled()) << "a widget under a plain child is not visited";

    parent->Enable();
    EXPECT_FALSE(plain->HasFlag(QOR::Component::FLAG_GESTURES_DISABLED));
    EXPECT_TRUE(child->IsEnabled());
}

TEST_F(Listeners, ResetWidgetTakesNoFocusUntilEnabled) {
    Ptr<WidgetTest::FocusWidget> field(new WidgetTest::FocusWidget());
    // The reset leaves the widget disabled, which is why SetFocus reports false and changes
    // nothing until Enable is called.
    field->ResetUIState();
    EXPECT_FALSE(field->SetFocus(true));
    EXPECT_FALSE(field->IsFocused());
    field->Enable();
    EXPECT_TRUE(field->SetFocus(true));
    EXPECT_TRUE(field->IsFocused());
}

TEST_F(Listeners, FocusChangesAreToldAndReachInnerWidgets) {
    Ptr<WidgetTest::FocusWidget> field(new WidgetTest::FocusWidget());
    Ptr<UIComponent> inner(new UIComponent());
    field->Add(inner);
    Ptr<Recorder> recorder(new Recorder());
    field->RegisterListener(QOR::UIOnFocusEvent::CLASS_NAME, recorder.get());
    std::vector<bool> focused;
    // Reads the state from inside the callback, so the list also proves that the focus has already
    // changed when listeners are told.
    recorder->onEvent = [&] { focused.push_back(field->IsFocused()); };

    EXPECT_TRUE(field->SetFocus(true));
    EXPECT_TRUE(inner->IsFocused()) << "inside the focused widget";
    EXPECT_TRUE(field->SetFocus(true)) << "already focused: nothing changes";
    EXPECT_TRUE(field->SetFocus(false));
    // Three SetFocus calls give two events, because the repeated true is not announced.
    EXPECT_EQ(focused, (std::vector<bool>{true, false}));
}

TEST_F(Listeners, DestroyedWidgetLeavesFocusTabListsAndKeyboardListeners) {
    // The scene serves here only as the key of a tab list, so no real one is built. Code on this
    // path that reads through the pointer would break the test.
    QOR::Scene* scene = reinterpret_cast<QOR::Scene*>(0x10);
    Ptr<WidgetTest::FocusWidget> field(new WidgetTest::FocusWidget());
    Ptr<WidgetTest::FocusWidget> listener(new WidgetTest::FocusWidget());
    field->RegisterForTabbing(scene, 0);
    ASSERT_TRUE(field->SetFocus(true));
    // A keyboard listener that never held the focus.
    Manager().RegisterKeyboardListener(listener.get());
    // One widget leaves while focused and in a tab list, the other while only a keyboard listener,
    // so the checks below cover the manager's three separate records.
    field = nullptr;
    listener = nullptr;
    EXPECT_EQ(Manager().GetFocused(), nullptr);
    EXPECT_TRUE(Manager().GetKeyboardListeners().empty());
    EXPECT_TRUE(Manager().GetTabList(scene).empty());
}

} // namespace
