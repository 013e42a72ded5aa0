// The user-interface manager: Tab order, keyboard listeners, the lift of
// the focused widget above the on-screen keyboard, and losing the focus.
#include "WidgetFixture.h"

#include "QORScene.h"

using Brask::Ptr;
using QOR::UIManager;
using WidgetTest::FocusWidget;
using WidgetTest::Recorder;

namespace {

// Gives each test a scene whose tab list the manager walks, widgets registered in that list, and a
// way to send key events. The tests then check the focus and the value returned for the key.
class TabOrder : public WidgetTest::Fixture {
protected:
    void SetUp() override {
        WidgetTest::Fixture::SetUp();
        scene = new QOR::Scene();
        // Makes the manager use this scene's tab list without the scene having to be shown in the
        // game.
        Manager().SetTabSceneOverride(scene.get());
    }
    void TearDown() override {
        // The widgets go first, while the scene they are registered under still exists.
        widgets.clear();
        scene = nullptr;
        WidgetTest::Fixture::TearDown();
    }
    // The vector keeps the widget alive, so tests can work with the bare pointer until TearDown.
    FocusWidget* Tabbed(int position) {
        Ptr<FocusWidget> widget(new FocusWidget());
        widget->RegisterForTabbing(scene.get(), position);
        widgets.push_back(widget);
        return widget.get();
    }
    // In these tests code 2 is the Tab key. The result is 2 when Tab moved the focus, 1 when a
    // listener took the key and 0 when the key was not used.
    int Key(int code, int pressed = 1) {
        s3eKeyboardEvent event{code, pressed};
        return Manager().ProcessKeyEvent(&event);
    }
    Ptr<QOR::Scene> scene;
    std::vector<Ptr<FocusWidget>> widgets;
};

TEST_F(TabOrder, TabWalksTheSceneListInPositionOrder) {
    // Registered first but at position 1, so a walk in order of registration would show up as
    // wrong.
    FocusWidget* b = Tabbed(1);
    FocusWidget* a = Tabbed(0);
    ASSERT_TRUE(a->SetFocus(true));
    EXPECT_EQ(Key(2), 2);
    EXPECT_TRUE(b->IsFocused());
    // From the last widget Tab wraps round to the first.
    EXPECT_EQ(Key(2), 2);
    EXPECT_TRUE(a->IsFocused());
    EXPECT_EQ(Key(2, 0), 0) << "a release is never used";
    EXPECT_TRUE(a->IsFocused());
}

TEST_F(TabOrder, TabFromAWidgetWithANegativePositionStartsAtTheFirst) {
    FocusWidget* a = Tabbed(-1);
    FocusWidget* b = Tabbed(-1);
    FocusWidget* c = Tabbed(0);
    ASSERT_TRUE(b->SetFocus(true));
    // The negative position of b gives no place to go on from, so the search starts at the head of
    // the list and finds a. The next Tab starts there again, passes over a and lands on b, so c is
    // not reached.
    EXPECT_EQ(Key(2), 2);
    EXPECT_TRUE(a->IsFocused()) << "not the widget after b";
    EXPECT_FALSE(c->IsFocused());
    EXPECT_EQ(Key(2), 2);
    EXPECT_TRUE(b->IsFocused()) << "from a again the first one, a, is skipped as the focused one";
}

TEST_F(TabOrder, TabSkipsHiddenAndDisabledWidgets) {
    FocusWidget* a = Tabbed(0);
    FocusWidget* hidden = Tabbed(1);
    FocusWidget* underHidden = Tabbed(2);
    FocusWidget* disabled = Tabbed(3);
    FocusWidget* d = Tabbed(4);
    hidden->SetVisible(false);
    // This widget is visible itself but sits under a hidden parent, which must count as hidden
    // too.
    Ptr<QOR::Component> hiddenParent(new QOR::Component());
    hiddenParent->SetVisible(false);
    hiddenParent->Add(Ptr<QOR::Component>(underHidden));
    disabled->Disable();
    // A disabled widget leaves the list; put it back to see SetFocus refuse.
    Manager().RegisterForTab(disabled, scene.get());
    ASSERT_TRUE(a->SetFocus(true));
    // One key press goes from position 0 to 4, over one hidden widget, one under a hidden parent
    // and one disabled.
    EXPECT_EQ(Key(2), 2);
    EXPECT_TRUE(d->IsFocused());
}

TEST_F(TabOrder, KeysGoToListenersWhenTabCannotMove) {
    FocusWidget* only = Tabbed(0);
    ASSERT_TRUE(only->SetFocus(true));
    Ptr<Recorder> first(new Recorder()), second(new Recorder());
    Manager().RegisterKeyboardListener(first.get());
    // The repeated registration must not count, or first would hear the key twice.
    Manager().RegisterKeyboardListener(first.get());
    Manager().RegisterKeyboardListener(second.get());
    // Tab has nowhere to go, so the key is offered to the listeners. Both hear it and neither
    // takes it, which gives 0.
    EXPECT_EQ(Key(2), 0) << "one widget: Tab is not used";
    EXPECT_EQ(first->keys, std::vector<int>{2});
    EXPECT_EQ(second->keys, std::vector<int>{2});
    second->takesKeys = true;
    EXPECT_EQ(Key(30), 1);
    EXPECT_TRUE(Manager().RemoveKeyboardListener(first.get()));
    EXPECT_FALSE(Manager().RemoveKeyboardListener(first.get()));
}

TEST_F(TabOrder, FocusOfAKeyboardWidgetMakesItAKeyboardListener) {
    Ptr<FocusWidget> field(new FocusWidget(true));
    Ptr<Recorder> other(new Recorder());
    Manager().RegisterKeyboardListener(other.get());
    ASSERT_TRUE(field->SetFocus(true));
    // The field joined the listener that was already there. Losing the focus takes out the field
    // alone.
    EXPECT_EQ(Manager().GetKeyboardListeners().size(), 2u);
    ASSERT_TRUE(field->SetFocus(false));
    ASSERT_EQ(Manager().GetKeyboardListeners().size(), 1u);
    EXPECT_EQ(Manager().GetKeyboardListeners()[0], other.get());
}

// Screen 768 high; the keyboard reports 300 (320 with the gap).
class Keyboard : public TabOrder {
protected:
    void SetUp() override {
        TabOrder::SetUp();
        game->UseScreen(1024, 768);
        root = new QOR::Area();
        root->SetSize(1024, 768);
        field = new FocusWidget();
        root->Add(Ptr<QOR::Component>(field.get()));
    }
    void TearDown() override {
        // The field and its root are released before the scene set up by the base class.
        field = nullptr;
        root = nullptr;
        TabOrder::TearDown();
    }
    // The root's shown y after the lift's animation ran out.
    float SettledY() {
        // 40 frames of 16 ms make 640 ms, which has to stay longer than the animation.
        for (int i = 0; i < 40; ++i)
            ComponentTest::Fixture::Frame(Ptr<QOR::Component>(root.get()), 16.0f);
        // The animated value trails behind, while GetY already gives the target as soon as the
        // keyboard height is reported.
        return root->animValues.Get(QOR::Component::Y);
    }
    Ptr<QOR::Area> root;
    Ptr<FocusWidget> field;
};

TEST_F(Keyboard, LiftsTheFocusedWidgetAboveTheKeyboard) {
    struct Case {
        float y;
        float rootY;
    };
    // The keyboard and its gap leave 768 - 320 = 448 rows. A field at y 550 starts below them, so
    // the root moves to -152. A field at 300 needs no lift and the root stays at 0.
    for (const Case& c : {Case{550, -152}, Case{300, 0}}) {
        SCOPED_TRACE(c.y);
        field->SetPosition(0, c.y);
        root->UpdateComponent(0);
        ASSERT_TRUE(field->SetFocus(true));
        Manager().OnKeyboardHeightChanged(300);
        EXPECT_FLOAT_EQ(Manager().GetCameraShift(), c.rootY);
        EXPECT_FLOAT_EQ(root->GetY(), c.rootY);
        EXPECT_NEAR(SettledY(), c.rootY, 0.01f);
        // Height 0 means closed. It brings the root back, so the next case starts from an
        // unshifted tree.
        Manager().OnKeyboardHeightChanged(0);
        EXPECT_FLOAT_EQ(root->GetY(), 0);
        field->SetFocus(false);
    }
}

TEST_F(Keyboard, SecondReportMovesOnceAndClosingTakes400Ms) {
    field->SetPosition(0, 550);
    root->UpdateComponent(0);
    ASSERT_TRUE(field->SetFocus(true));
    Manager().OnKeyboardHeightChanged(300);
    // Runs the first lift to its end. Otherwise the check after the second report could still see
    // the first animation.
    SettledY();
    Manager().OnKeyboardHeightChanged(300);
    EXPECT_FALSE(root->IsAnimating()) << "the same height moves nothing";

    Manager().OnKeyboardHeightChanged(0);
    ComponentTest::Fixture::Frame(Ptr<QOR::Component>(root.get()), 200.0f);
    const float halfway = root->animValues.Get(QOR::Component::Y);
    // Only that the root is under way is checked, not the exact value, so the shape of the
    // animation curve stays open.
    EXPECT_GT(halfway, -152.0f);
    EXPECT_LT(halfway, 0.0f);
    ComponentTest::Fixture::Frame(Ptr<QOR::Component>(root.get()), 200.0f);
    // The two frames of 200 ms use up the 400 ms, and this short one lets the final value settle.
    ComponentTest::Fixture::Frame(Ptr<QOR::Component>(root.get()), 16.0f);
    EXPECT_NEAR(root->animValues.Get(QOR::Component::Y), 0.0f, 0.01f);
    EXPECT_TRUE(field->IsFocused()) << "closing the keyboard keeps the focus";
}

TEST_F(Keyboard, CloseVirtualKeyboardDropsFocusOnlyWhenOpen) {
    ASSERT_TRUE(field->SetFocus(true));
    // No height has been reported, so the keyboard counts as closed: the call reports false and
    // the focus stays.
    EXPECT_FALSE(Manager().CloseVirtualKeyboard());
    EXPECT_TRUE(field->IsFocused());
    Manager().OnKeyboardHeightChanged(300);
    EXPECT_TRUE(Manager().CloseVirtualKeyboard());
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(Keyboard, HiddenFocusedWidgetLosesFocusAtTheNextUpdate) {
    Ptr<Recorder> recorder(new Recorder());
    field->RegisterListener(QOR::UIOnFocusEvent::CLASS_NAME, recorder.get());
    ASSERT_TRUE(field->SetFocus(true));
    // Hides the parent, not the field. The focus survives this and goes only when the manager's
    // Update finds the field no longer shown.
    root->SetVisible(false);
    EXPECT_TRUE(field->IsFocused());
    Manager().Update(16);
    EXPECT_FALSE(field->IsFocused());
    // One event for gaining the focus and one for losing it.
    EXPECT_EQ(recorder->heard.size(), 2u);
}

} // namespace
