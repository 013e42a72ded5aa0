// Text buttons turn drags into presses, releases and pushes, show the look
// of their state, and take their looks from layout parameters.
#include "ViewsFixture.h"

#include "BraskGestureEvent.h"
#include "QORScene.h"
#include "QORSettingsNode.h"
#include "QORUITextButton.h"
#include "QORUITextButtonSetter.h"

#include <array>
#include <string>
#include <vector>

using Brask::Ptr;
using QOR::UITextArea;
using QOR::UITextButton;
using WidgetTest::Recorder;

namespace {

using Events = std::vector<std::string>;
// These tests send hand-made gestures straight to text buttons and compare the names of the events
// a shared recorder hears, in order. A full click gives the detailed event twice, once for the
// press and once for the release, and then the push or its disabled counterpart. Buttons made
// through Button sit in the root area and report to the recorder; those made through LaidOut are
// configured by a layout setter and stay outside both. The recorder gathers events from whichever
// registered buttons a test uses, so tests clear it between stages. Looks are checked by colour,
// texture, caption position and child visibility.
const std::string kPress = "UIButtonDetailedEvent", kPush = "UIButtonEvent", kDisabled = "UIDisabledButtonEvent";

// Widens the channels to ints in red, green, blue, alpha order, so that failures print numbers and
// index 3 picks out the alpha.
std::array<int, 4> Rgba(const CIwColour& c) { return {c.r, c.g, c.b, c.a}; }

class TextButtons : public ViewsTest::Fixture {
protected:
    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        root = Root();
    }
    // Lets go of the root and the recorder before the base fixture takes down what they depend on.
    void TearDown() override {
        root = nullptr;
        recorder = nullptr;
        ViewsTest::Fixture::TearDown();
    }
    // A 100 x 40 button at (0, 0) whose events the recorder hears.
    Ptr<UITextButton> Button(UITextButton* made) {
        // Takes the raw pointer into a counted one at once, so callers can pass a new button
        // directly. With the button placed at the root's origin, the default gesture point (50,
        // 20) is its centre and x = 300 lies well outside.
        Ptr<UITextButton> button(made);
        button->SetSize(100, 40);
        root->Add(Ptr<QOR::Component>(button.get()), 0, 0);
        for (const char* name : {QOR::UIButtonEvent::CLASS_NAME, QOR::UIButtonDetailedEvent::CLASS_NAME,
                                 QOR::UIDisabledButtonEvent::CLASS_NAME})
            button->RegisterListener(name, recorder.get());
        Frame(Ptr<QOR::Component>(root.get()), 0);
        return button;
    }
    // The colour is picked so that doubling shows both outcomes: 100 and 50 become 200 and 100,
    // while 200 and the default alpha of 128 pass the top and stop at 255.
    Ptr<UITextButton> Coloured(uint8_t a = 128) {
        return Button(new UITextButton("OK", 100, 50, 200, a, UITextArea::FIT_NONE, nullptr));
    }
    // A 100 x 40 button given a layout node's parameters by its setter.
    static Ptr<UITextButton> LaidOut(const char* parameters, Ptr<QOR::UITextButtonSetter>& setter,
                                     const char* text = nullptr) {
        // The button has no parent and no listener, so tests using it look at its appearance and
        // not at events. Text is set before the parameters are applied, so the caption is there
        // when its padding and colours arrive.
        Ptr<UITextButton> made(new UITextButton());
        made->SetSize(100, 40);
        if (text)
            made->SetText(text);
        // Handed back through the reference because tests query the setter's definitions
        // afterwards. The settings node is local and gone by then, so what reads back must be held
        // by the setter or the button.
        setter = new QOR::UITextButtonSetter();
        setter->SetComponent(Ptr<QOR::Component>(made.get()));
        QOR::SettingsNode node;
        Ptr<Brask::Config> own = Brask::Config::LoadFromYamlString(Brask::String(parameters));
        node.parameters = QOR::SettingsNode::CreateParameters(own.get());
        setter->Set(node);
        setter->Resize(node);
        return made;
    }
    // Goes directly to the button and skips the search for an accepter under the point. That is
    // why a release at x = 300 still arrives, and why a disabled button can be sent a press that
    // normal routing would not give it.
    template <typename Event> static bool Send(UITextButton& button, float x, float y) {
        Event event;
        event.x = x;
        event.y = y;
        return button.ProcessGesture(&event);
    }
    static void Press(UITextButton& b, float x = 50, float y = 20) {
        Send<Brask::DragStartGestureEvent>(b, x, y);
    }
    // Returns whether the button handled the release, which the tests use to tell a swallowed
    // release from one that was refused.
    static bool Release(UITextButton& b, float x = 50, float y = 20) {
        return Send<Brask::DragEndGestureEvent>(b, x, y);
    }

    Ptr<QOR::Area> root;
    Ptr<Recorder> recorder{new Recorder()};
};

TEST_F(TextButtons, PressAndReleaseGiveExactEventLists) {
    struct Case {
        const char* what;
        bool pushAnywhere;
        float moveBy; // with cancel on move; 0: no move
        float releaseX;
        Events heard;
    };
    const Case cases[] = {
        {"release over the button", false, 0, 50, {kPress, kPress, kPush}},
        {"release outside", false, 0, 300, {kPress, kPress}},
        {"release outside, push anywhere", true, 0, 300, {kPress, kPress, kPush}},
        {"a move of exactly 20 keeps the press", false, 20, 50, {kPress, kPress, kPush}},
        {"a move of 25 cancels it", false, 25, 50, {kPress}},
    };
    for (const Case& c : cases) {
        recorder->heard.clear();
        Ptr<UITextButton> button = Coloured();
        button->pushAnywhere = c.pushAnywhere;
        // Cancelling is switched on just for the rows that move, so the release outside in the
        // second row shows the plain rule: no push, though both detailed events still come.
        button->cancelOnMove = c.moveBy > 0;
        Press(*button);
        EXPECT_TRUE(button->pressed) << c.what;
        if (c.moveBy > 0) {
            // The move is straight down from the press point, so its length equals moveBy. The
            // limit is exclusive: 20 keeps the press and 25 cancels it.
            EXPECT_TRUE(Send<Brask::DragMoveGestureEvent>(*button, 50, 20 + c.moveBy));
            const bool cancelled = c.moveBy > 20;
            EXPECT_EQ(button->IsCancelled(), cancelled) << c.what;
            // Alpha alone is enough to tell the looks apart: 128 is the normal face and 255 the
            // doubled, pressed one. A cancelled button goes back to its normal look before the
            // finger lifts.
            EXPECT_EQ(Rgba(button->GetBgColor())[3], cancelled ? 128 : 255) << c.what << ": the look while down";
        }
        // True for the cancelled row as well: the release is consumed although it sends no event.
        EXPECT_TRUE(Release(*button, c.releaseX, 20)) << c.what;
        EXPECT_EQ(recorder->heard, c.heard) << c.what;
        EXPECT_FALSE(button->IsHeld()) << c.what;
        // Takes the button out of the root so that the next row does not stack its own on top.
        button->RemoveFromParent();
    }
}

TEST_F(TextButtons, AStayPressedButtonIgnoresPressesUntilReleasedByCode) {
    Ptr<UITextButton> button = Coloured();
    button->stayPressed = true;
    Press(*button);
    // It is the push that starts the hold. After it the button stays pressed although the finger
    // is up.
    Release(*button);
    EXPECT_EQ(recorder->heard, (Events{kPress, kPress, kPush}));
    EXPECT_TRUE(button->pressed);
    EXPECT_TRUE(button->IsHeld());
    Press(*button);
    Release(*button);
    button->SimulateTap();
    EXPECT_EQ(recorder->heard.size(), 3u) << "held: presses, releases and taps do nothing";
    // Ends the hold without an event, so the count stays at three until the next press.
    button->ReleaseHold();
    EXPECT_FALSE(button->pressed);
    Press(*button);
    // The press and the outside release add two detailed events to the earlier three, and no push.
    // Without a push the button does not stay down, even though stayPressed is still set.
    Release(*button, 300, 20);
    EXPECT_FALSE(button->pressed) << "released off the button: back to normal";
    EXPECT_FALSE(button->IsHeld());
    EXPECT_EQ(recorder->heard.size(), 5u);
}

TEST_F(TextButtons, ADisabledButtonReportsPressesOnlyWhenAskedAndPushesFromCode) {
    Ptr<UITextButton> silent = Coloured();
    silent->Disable();
    EXPECT_FALSE(silent->IsAcceptingEvent(Brask::DragGestureEvent_ClassName, 50, 20)) << "passes through";
    EXPECT_FALSE(silent->IsBlockingEvent(Brask::TapGestureEvent_ClassName));
    // Sent past the acceptance check on purpose: even when a press does reach a silent disabled
    // button, it sends nothing and its release is refused.
    Press(*silent);
    EXPECT_FALSE(Release(*silent));
    EXPECT_TRUE(recorder->heard.empty());

    Ptr<UITextButton> reporting = Coloured();
    reporting->Disable();
    // With reporting on, the button accepts drags again and follows the usual sequence, but ends
    // with the disabled event in place of the push.
    reporting->EnableDisabledButtonEvent();
    EXPECT_TRUE(reporting->IsAcceptingEvent(Brask::DragGestureEvent_ClassName, 50, 20));
    Press(*reporting);
    EXPECT_TRUE(Release(*reporting));
    EXPECT_EQ(recorder->heard, (Events{kPress, kPress, kDisabled}));

    recorder->heard.clear();
    // A simulated tap gives one detailed event and then the push, one fewer than a press and
    // release by finger.
    silent->SimulateTap();
    EXPECT_EQ(recorder->heard, (Events{kPress, kPush})) << "a push from code ignores the enabled flag";
}

TEST_F(TextButtons, ColourLooksDoubleWhilePressedAndGreyWhenDisabled) {
    Ptr<UITextButton> button = Coloured();
    EXPECT_TRUE(button->IsBlockingEvent(Brask::TapGestureEvent_ClassName)) << "taps never reach what lies below";
    Press(*button);
    EXPECT_EQ(Rgba(button->GetBgColor()), (std::array<int, 4>{200, 100, 255, 255}));
    Release(*button);
    EXPECT_EQ(Rgba(button->GetBgColor()), (std::array<int, 4>{100, 50, 200, 128}));
    button->Disable();
    // The disabled look replaces the alpha too, from 128 to fully opaque. A button with alpha 0 is
    // exempt, as the next check shows; otherwise an invisible button would turn into a grey box
    // when disabled.
    EXPECT_EQ(Rgba(button->GetBgColor()), (std::array<int, 4>{100, 100, 100, 255}));

    Ptr<UITextButton> clear = Coloured(0);
    clear->Disable();
    EXPECT_EQ(Rgba(clear->GetBgColor()), (std::array<int, 4>{100, 50, 200, 0})) << "alpha 0 keeps its colour";

    // Made without a background or text colours, so there is no pressed text colour to switch to.
    Ptr<UITextButton> plain = Button(new UITextButton("OK", UITextArea::FIT_NONE, nullptr));
    Press(*plain);
    EXPECT_EQ(Rgba(plain->GetTextLabel()->GetTextColor()), (std::array<int, 4>{0, 0, 0, 255}))
        << "no text colours set: the caption stays black";
}

TEST_F(TextButtons, ImagesAndTextColoursFollowTheLook) {
    Ptr<Brask::Texture> face = SolidTexture(4, 4, CIwColour(9, 9, 9, 255));
    Ptr<Brask::Texture> down = SolidTexture(4, 4, CIwColour(200, 9, 9, 255));
    Ptr<Brask::Texture> off = SolidTexture(4, 4, CIwColour(90, 90, 90, 255));
    Ptr<UITextButton> button = Button(new UITextButton("Go", face.get(), UITextArea::FIT_NONE, nullptr));
    button->SetTextColor(CIwColour(10, 20, 30, 255));
    // Stores the pressed look and also takes the image now showing as the normal one. The face
    // therefore has to be in place before this call, or the release would have nothing to return
    // to.
    button->SetPressedTextureAndColor(down.get(), 250, 240, 230, 255);
    EXPECT_EQ(button->GetNormalTexture(), face.get()) << "the shown image becomes the normal one";
    button->SetDisabledTexture(off.get());

    Press(*button);
    // Compares texture pointers, so it is the identity of the image that counts and not its
    // pixels.
    EXPECT_EQ(button->GetTexture(), down.get());
    EXPECT_EQ(Rgba(button->GetTextLabel()->GetTextColor()), (std::array<int, 4>{250, 240, 230, 255}));
    Release(*button);
    EXPECT_EQ(button->GetTexture(), face.get());
    EXPECT_EQ(Rgba(button->GetTextLabel()->GetTextColor()), (std::array<int, 4>{10, 20, 30, 255}));
    button->Disable();
    EXPECT_EQ(button->GetTexture(), off.get());
}

TEST_F(TextButtons, ThePressedCaptionStandsExactlyItsPaddingLowerHoweverOftenRefreshed) {
    Ptr<UITextButton> button = Coloured();
    button->SetPadding(4, 0, 4, 0);
    // An absolute 3 units, added to the top padding of 4 while the button is down, so the caption
    // moves from its place at 4 to 7.
    button->SetPressedTextPadding(QOR::LayoutSize(3, false));
    const float normal = button->GetTextLabel()->GetY();
    // Three rounds with extra refreshes would expose an offset added to the stored padding: the
    // caption would sink by 3 each time instead of returning. The pressed place has to be derived
    // from the untouched padding whenever a layout runs.
    for (int i = 0; i < 3; ++i) {
        Press(*button);
        button->UpdateUIState();
        EXPECT_FLOAT_EQ(button->GetTextLabel()->GetY(), normal + 3);
        button->SetText("OK!");
        EXPECT_FLOAT_EQ(button->GetTextLabel()->GetY(), normal + 3) << "any layout keeps the pressed place";
        Release(*button);
        button->UpdateUIState();
        EXPECT_FLOAT_EQ(button->GetTextLabel()->GetY(), normal);
    }
    EXPECT_FLOAT_EQ(button->GetPadding().top.GetValue(40), 4) << "the stored padding never moves";
}

TEST_F(TextButtons, ChildrenShowByTheirState) {
    Ptr<UITextButton> button = Coloured();
    Ptr<QOR::Component> up(new QOR::Component()), down(new QOR::Component());
    up->SetName("up");
    down->SetName("down");
    button->Add(up);
    button->Add(down);
    // The button refers to its children by name, so these names must match the ones given to the
    // components above.
    button->SetNormalChildName("up");
    button->SetPressedChildName("down");
    Press(*button);
    EXPECT_TRUE(down->IsVisible());
    EXPECT_FALSE(up->IsVisible());
    Release(*button);
    EXPECT_FALSE(down->IsVisible());
    EXPECT_TRUE(up->IsVisible());
}

TEST_F(TextButtons, AListenerMayDropTheButtonDuringItsRelease) {
    // The running scene holds the pressed button while the finger is down.
    Ptr<QOR::Scene> scene(new QOR::Scene());
    game->AddScene(scene.get());
    game->SetMainScene(scene.get());
    // Button adds to whatever root points at, so from here new buttons land in the running scene,
    // whose drag tracking this test depends on.
    root = Ptr<QOR::Area>(scene->GetRootArea());

    Ptr<UITextButton> button = Coloured();
    // Used by the listener and for the release after the counted pointer is cleared. It must not
    // be used once the release has returned, because the button may be gone by then.
    UITextButton* raw = button.get();
    bool removed = false;
    recorder->onEvent = [&] {
        // Acts on the push, which is the last event of the release, and the flag limits the
        // removal to one time.
        if (recorder->heard.back() == kPush && !removed) {
            removed = true;
            raw->RemoveFromParent();
        }
    };
    Press(*raw);
    EXPECT_EQ(scene->GetDraggedComponent(), raw);
    button = nullptr; // only the root and the scene hold it now
    // The listener removes the button from the root while this call is still running inside it.
    // The scene's drag reference keeps it alive until then, and the drag has to be over by the
    // time the call returns.
    EXPECT_TRUE(Release(*raw));
    EXPECT_TRUE(removed);
    EXPECT_EQ(recorder->heard, (Events{kPress, kPress, kPush}));
    EXPECT_FALSE(scene->IsDragging());

    // Dropped while pressed: the scene's drag held the last reference.
    recorder->onEvent = nullptr;
    Ptr<UITextButton> lone = Coloured();
    Press(*lone);
    lone->RemoveFromParent();
    // Valid after the line below because the scene still holds the pressed button as its dragged
    // component. With no parent left, the button refuses the release and reports nothing.
    UITextButton* alone = lone.get();
    lone = nullptr;
    recorder->heard.clear();
    EXPECT_FALSE(Release(*alone));
    EXPECT_TRUE(recorder->heard.empty());

    // Root points at the scene's own area, so it is dropped before the scenes are cleared.
    root = nullptr;
    game->ClearScenes();
}

TEST_F(TextButtons, TheHotKeyPushesAndTheLayoutColourBecomesTheNormalLook) {
    Ptr<UITextButton> button = Coloured();
    ASSERT_EQ(button->GetFocusHotkeys().size(), 1u);
    EXPECT_EQ(button->GetFocusHotkeys()[0].name, "push");
    EXPECT_EQ(button->GetFocusHotkeys()[0].key, s3eKeyEnter);
    // The hot key produces the same two events as a simulated tap.
    button->ProcessHotkey(button->GetFocusHotkeys()[0]);
    EXPECT_EQ(recorder->heard, (Events{kPress, kPush}));

    Ptr<QOR::UITextButtonSetter> setter;
    Ptr<UITextButton> made =
        LaidOut("{bg_color: [200, 0, 0], image_pressed: buttons/none.png, padding_pressed: '2'}", setter);
    EXPECT_EQ(Rgba(made->GetBgColor()), (std::array<int, 4>{200, 0, 0, 255}));
    Send<Brask::DragStartGestureEvent>(*made, 50, 20);
    // 200 doubled stops at 255 and the zeros stay zero, giving pure red. Had the layout colour not
    // been taken as the normal look, the pressed colour would have been derived from some other
    // one, and the release could not restore 200.
    EXPECT_EQ(Rgba(made->GetBgColor()), (std::array<int, 4>{255, 0, 0, 255})) << "pressed: doubled, not white";
    Send<Brask::DragEndGestureEvent>(*made, 50, 20);
    EXPECT_EQ(Rgba(made->GetBgColor()), (std::array<int, 4>{200, 0, 0, 255}));
    const Brask::ConfigParamsDefinitions all = setter->GetDefinitions();
    for (const Brask::ConfigParamDefinition& d : all.GetDefinitions()) {
        if (d.name == "image_pressed") {
            EXPECT_EQ(d.readBack()->AsString(), "buttons/none.png");
        } else if (d.name == "padding_pressed" || d.name == "textcolor_pressed" || d.name == "subcomponent_normal") {
            // Counts as unwritten whether the read-back function is missing or returns null.
            EXPECT_FALSE(d.readBack && d.readBack()) << d.name.c_str() << " is never written back";
        }
    }
}

// The pressed look's caption parameters reach what their names say; the
// two factories that make them are named crosswise, and the button's seven
// parameters follow the text area's in their order.
TEST_F(TextButtons, ThePressedCaptionParametersDropAndColourThePressedText) {
    Ptr<QOR::UITextButtonSetter> setter;
    Ptr<UITextButton> made =
        LaidOut("{text_color: [1, 2, 3], padding_pressed: '6', textcolor_pressed: [40, 50, 60]}", setter, "OK");
    EXPECT_STREQ(setter->CreateColorPressedDefinition().name.c_str(), "padding_pressed");
    EXPECT_STREQ(setter->CreatePaddingPressedDefinition().name.c_str(), "textcolor_pressed");
    const auto& set = setter->GetSetDefinitions().GetDefinitions();
    // Needed before the subtraction below: the size is unsigned, so fewer than seven definitions
    // would wrap round to a huge start index.
    ASSERT_GE(set.size(), 7u);
    std::vector<std::string> last;
    for (size_t i = set.size() - 7; i < set.size(); ++i)
        last.emplace_back(set[i].name.c_str());
    EXPECT_EQ(last, (std::vector<std::string>{"image_normal", "image_disabled", "image_pressed", "padding_pressed",
                                              "textcolor_pressed", "subcomponent_normal", "subcomponent_pressed"}));
    // Measured before the press so the drop is checked as a difference of 6, whatever place the
    // layout gave the caption.
    const float released = made->GetTextLabel()->GetY();
    EXPECT_EQ(Rgba(made->GetTextLabel()->GetTextColor()), (std::array<int, 4>{1, 2, 3, 255}));
    Send<Brask::DragStartGestureEvent>(*made, 50, 20);
    EXPECT_FLOAT_EQ(made->GetTextLabel()->GetY(), released + 6) << "padding_pressed drops the caption";
    EXPECT_EQ(Rgba(made->GetTextLabel()->GetTextColor()), (std::array<int, 4>{40, 50, 60, 255}))
        << "textcolor_pressed colours it";
    Send<Brask::DragEndGestureEvent>(*made, 50, 20);
    EXPECT_FLOAT_EQ(made->GetTextLabel()->GetY(), released);
    EXPECT_EQ(Rgba(made->GetTextLabel()->GetTextColor()), (std::array<int, 4>{1, 2, 3, 255}));
}

} // namespace
