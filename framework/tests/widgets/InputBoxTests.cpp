// The input box driven as the platform drives it (through its delegate),
// and the number selector built on it.
#include "WidgetFixture.h"

#include "BraskGestureEvent.h"
#include "QORUIInputBox.h"
#include "QORUINumberSelect.h"

using Brask::Ptr;
using QOR::UIInputBox;
using QOR::UINumberSelect;
using WidgetTest::Recorder;

namespace {

// Drives an input box through taps, buffer changes, shortcuts and frames, and checks its text,
// focus, text session, looks and events. Each test builds its box in a shared root area, with one
// recorder listening for the cursor, change and submit events. The tests mostly compare the
// recorder's whole list, so an unexpected extra event fails them as well. Focus opens the text
// session, and the session in turn sets the cursor blinking, so most tests focus the box before
// they feed it anything.
class InputBoxes : public WidgetTest::Fixture {
protected:
    Ptr<UIInputBox> Box(float width, uint8_t a = 255) {
        Ptr<UIInputBox> box(new UIInputBox("name", 100, 60, 200, a, QOR::UITextArea::FIT_NONE, "#sans"));
        box->SetSize(width, 40);
        // The root shares the ownership of the box with the Ptr returned to the test.
        root->Add(Ptr<QOR::Component>(box.get()));
        // An update of 0 ms lays the box out without moving any animation on, so positions and
        // widths can be read straight away.
        root->UpdateComponent(0);
        for (const char* name : {QOR::UIInputCursorEvent::CLASS_NAME, QOR::UIInputChangeEvent::CLASS_NAME,
                                 QOR::UIInputSubmitEvent::CLASS_NAME})
            box->RegisterListener(name, recorder.get());
        return box;
    }
    void TearDown() override {
        // Members are destroyed only after TearDown, so the tree is let go here, before the base
        // fixture takes down what it set up.
        root = nullptr;
        WidgetTest::Fixture::TearDown();
    }
    Ptr<QOR::Area> root{new QOR::Area()};
    Ptr<Recorder> recorder{new Recorder()};
};

TEST_F(InputBoxes, TapPlacesTheCursorFocusesAndBeginsASession) {
    Ptr<UIInputBox> box = Box(300);
    box->SetText("Hello");
    EXPECT_EQ(box->GetSelectionStart(), 5) << "SetText puts the cursor at the end";
    EXPECT_TRUE(box->GetHintLabel()->IsVisible() == false);

    float x = 0, y = 0, h = 0;
    box->GetCursorDisplayPosition(2, x, y, h);
    Brask::TapGestureEvent tap;
    // One unit right of the boundary before character 2 is still nearest to that boundary, so the
    // tap should give index 2. The height 20 is the middle of the 40-high box.
    tap.x = x + 1;
    tap.y = 20;
    EXPECT_TRUE(box->ProcessGesture(&tap));
    EXPECT_EQ(box->GetSelectionStart(), 2);
    EXPECT_TRUE(box->IsFocused());
    EXPECT_TRUE(box->IsSessionActive());
    EXPECT_TRUE(s3eTextInputIsActive());
    // The recorder was already listening when SetText ran, so this also shows that neither setting
    // the text from code nor taking the focus is announced.
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIInputCursorEvent"});
    EXPECT_TRUE(box->IsCursorBlinking());

    EXPECT_TRUE(box->ProcessKeyEvent(s3eKeyboardEvent{1, 1})) << "escape gives up the focus";
    EXPECT_FALSE(box->IsFocused());
    EXPECT_FALSE(box->IsSessionActive());
}

TEST_F(InputBoxes, OverflowingTypingIsRefusedAndDeletingAlwaysWorks) {
    Ptr<UIInputBox> box = Box(80);
    box->SetText("ab");
    ASSERT_TRUE(box->SetFocus(true));
    // The 16 letters come with 16 twice, the end of the new text. The box is only 80 wide, so it
    // keeps "ab" and announces nothing.
    box->onBufferChange("abcdefghijklmnop", 16, 16, 0, 0);
    EXPECT_EQ(box->GetText(), "ab");
    EXPECT_TRUE(recorder->heard.empty());
    // A shorter text is accepted after the refusal, so a full box can still be emptied by the
    // user.
    box->onBufferChange("a", 1, 1, 0, 0);
    EXPECT_EQ(box->GetText(), "a");
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIInputChangeEvent"});
}

// The box's width less its own padding bounds the text, also where a clear
// button narrows the text label.
TEST_F(InputBoxes, OverflowIsMeasuredAgainstTheBoxLessItsPadding) {
    Ptr<UIInputBox> box = Box(300);
    box->SetClearButton("x", 200, 60, 60, 255);
    ASSERT_FLOAT_EQ(box->GetTextLabel()->GetWidth(), 260);
    // Texts as wide as the label allows and as the box allows.
    std::string underButton, tooWide;
    // Adds one W at a time and keeps the first text in each range: over 260 up to 300, and over
    // 300. SetText does not refuse wide texts, which lets the loop measure them. The limit of 60
    // characters ends the search if the font is very narrow.
    for (std::string text = "W"; text.size() < 60 && tooWide.empty(); text += "W") {
        box->SetText(text.c_str());
        const float width = box->GetTextLabel()->GetTextWidth();
        if (width > 260 && width <= 300 && underButton.empty())
            underButton = text;
        if (width > 300)
            tooWide = text;
    }
    // Without these two checks an empty sample would slip through the rest of the test and prove
    // nothing about widths.
    ASSERT_FALSE(underButton.empty());
    ASSERT_FALSE(tooWide.empty());
    // The search leaves the too wide text in the box. Feeding the shorter sample on top of it
    // would count as deleting, which is accepted whatever the width, so the box must start empty.
    box->SetText("");
    ASSERT_TRUE(box->SetFocus(true));
    box->onBufferChange(underButton.c_str(), int32(underButton.size()), int32(underButton.size()), 0, 0);
    EXPECT_EQ(box->GetText(), underButton.c_str()) << "wider than the label, not than the box";
    box->onBufferChange(tooWide.c_str(), int32(tooWide.size()), int32(tooWide.size()), 0, 0);
    EXPECT_EQ(box->GetText(), underButton.c_str()) << "wider than the box";
}

TEST_F(InputBoxes, ReturnSubmitsAndGivesUpTheFocus) {
    Ptr<UIInputBox> box = Box(300);
    ASSERT_TRUE(box->SetFocus(true));
    EXPECT_EQ(box->onShortcut(S3E_TEXTINPUT_SHORTCUT_SUBMIT), S3E_TEXTINPUT_SHORTCUT_HANDLED);
    EXPECT_FALSE(box->IsFocused());
    // Only the submit is heard: giving up the focus and leaving the text unchanged add no event of
    // their own.
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIInputSubmitEvent"});
    // A shortcut the box does not deal with is handed back for the platform's default action.
    EXPECT_EQ(box->onShortcut(S3E_TEXTINPUT_SHORTCUT_CUT), S3E_TEXTINPUT_SHORTCUT_DEFAULT);
}

TEST_F(InputBoxes, BackgroundShowsFocusAndDisabledStates) {
    Ptr<UIInputBox> box = Box(300, 128);
    // Compares the channels as ints, so that a failure prints four readable numbers, and names the
    // state that was expected.
    auto expect = [&](CIwColour c, const char* what) {
        const CIwColour shown = box->GetBgColor();
        EXPECT_EQ((std::array<int, 4>{shown.r, shown.g, shown.b, shown.a}), (std::array<int, 4>{c.r, c.g, c.b, c.a}))
            << what;
    };
    expect(CIwColour(100, 60, 200, 128), "normal");
    ASSERT_TRUE(box->SetFocus(true));
    // Each colour channel is doubled and stops at 255: 100 gives 200, 60 gives 120, and 200 would
    // give 400. The half transparent 128 becomes opaque.
    expect(CIwColour(200, 120, 255, 255), "focused");
    box->Disable();
    expect(CIwColour(100, 100, 100, 255), "disabled");
    EXPECT_FALSE(box->IsFocused());
    EXPECT_FALSE(box->IsAcceptingEvent(Brask::PreventKeyboardCloseEvent_ClassName, 0, 0));
    box->Enable();
    EXPECT_FALSE(box->IsAcceptingEvent(Brask::PreventKeyboardCloseEvent_ClassName, 0, 0))
        << "enabled again, a touch on it no longer keeps another box's keyboard open";
    EXPECT_TRUE(box->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));
    // The normal colour and not the focused one: enabling does not give back the focus that
    // disabling took away.
    expect(CIwColour(100, 60, 200, 128), "enabled again");
}

TEST_F(InputBoxes, SelectionShowsTheHighlightAndPasswordsAreMasked) {
    Ptr<UIInputBox> box = Box(300);
    box->SetInputType(UIInputBox::TYPE_PASSWORD);
    box->SetText("secret");
    EXPECT_EQ(box->GetTextLabel()->GetTextMode(), Brask::TEXT_MODE_PASSWORD);
    EXPECT_TRUE(box->GetSessionProperties().secure);
    // The first two numbers are the selection, here from 1 to 4. A range that is not empty is
    // shown by the highlight in place of the cursor.
    box->SetCursorPositionInternal(1, 4, 0, 0, false);
    EXPECT_FALSE(box->GetCursor()->IsVisible());
    EXPECT_TRUE(box->GetSelectionHighlight()->IsVisible());
    EXPECT_GT(box->GetSelectionHighlight()->GetWidth(), 0);
    // The selection is empty at 2, while the composition runs from 1 to 3 and gets the underline.
    box->SetCursorPositionInternal(2, 2, 1, 3, false);
    EXPECT_TRUE(box->GetCompositionUnderline()->IsVisible());
    box->SetCursorColor(10, 20, 30, 40);
    EXPECT_EQ(box->GetCursorColor(), CIwColour(10, 20, 30, 40));
}

TEST_F(InputBoxes, NumberSelectorClampsAndSteps) {
    // The numbers are the lower bound 2, the upper bound 5 and the start value 9. The start is cut
    // to 5, which is why plus is disabled and minus is not.
    Ptr<UINumberSelect> plain(new UINumberSelect(2, 5, 9, "", "", -1));
    EXPECT_EQ(plain->GetInputBox()->GetText(), "5");
    EXPECT_FALSE(plain->GetPlusButton()->IsEnabled());
    EXPECT_TRUE(plain->GetMinusButton()->IsEnabled());

    Ptr<UINumberSelect> named(new UINumberSelect(2, 5, 9, "", "max", -1));
    EXPECT_EQ(named->GetInputBox()->GetText(), "max");
    // While the name replaces the number, reading gives -1 and not 5.
    EXPECT_EQ(named->GetNumber(), -1);
    Ptr<Recorder> listener(new Recorder());
    named->RegisterListener(QOR::UINumberChangedEvent::CLASS_NAME, listener.get());
    // Minus still counts from the upper bound behind the name: 5 - 1 = 4, not a step down from the
    // -1 that reading gave.
    named->GetMinusButton()->SimulateTap();
    EXPECT_EQ(named->GetInputBox()->GetText(), "4");
    EXPECT_EQ(listener->heard, std::vector<std::string>{"UINumberChangedEvent"});

    named->GetInputBox()->SetText("");
    named->GetPlusButton()->SimulateTap();
    EXPECT_EQ(named->GetInputBox()->GetText(), "0") << "plus does not apply the lower bound";

    named->GetInputBox()->SetText("99999999999");
    // The text is far above 2147483647. Reading limits it to the int range only, not to the
    // selector's own upper bound of 5.
    EXPECT_EQ(named->GetNumber(), INT_MAX) << "numbers are clamped to the int range";

    // A button event from elsewhere is declined, after both buttons came back.
    ASSERT_FALSE(plain->GetPlusButton()->IsEnabled());
    Ptr<QOR::UIComponent> stranger(new QOR::UIComponent());
    QOR::UIButtonEvent pressed;
    EXPECT_FALSE(plain->ProcessGesture(stranger.get(), &pressed));
    EXPECT_TRUE(plain->GetPlusButton()->IsEnabled());
    EXPECT_EQ(plain->GetInputBox()->GetText(), "5");
}

TEST_F(InputBoxes, TheCursorBlinksWhileFocusedWithASession) {
    Ptr<UIInputBox> box = Box(300);
    box->SetText("Rome");
    EXPECT_FALSE(box->IsCursorBlinking());
    ASSERT_TRUE(box->SetFocus(true));
    ASSERT_TRUE(box->IsSessionActive());
    // The box was laid out before its session began: the session's start
    // sets the cursor blinking.
    EXPECT_TRUE(box->IsCursorBlinking());
    QOR::Area* cursor = box->GetCursor();
    // Shown for the first half of each 0.7 s period, hidden for the second.
    struct Step {
        float ms;
        bool shown;
    };
    // The times add up to 100, 300, 400, 600, 800 and 1100 ms. The change comes at 350, so 300 is
    // still shown and 400 is hidden; 800 is 100 ms into the second period and 1100 is 400 ms into
    // it.
    for (const Step& s : {Step{100, true}, Step{200, true}, Step{100, false}, Step{200, false}, Step{200, true},
                          Step{300, false}}) {
        Frame(root, s.ms);
        EXPECT_EQ(cursor->IsVisible(), s.shown) << "after " << s.ms;
    }
    // The period has to start again here: 10 ms more on the old one would be 410 ms into it, where
    // the cursor is hidden.
    box->SetCursorPositionInternal(1, 1, 0, 0, false);
    Frame(root, 10);
    EXPECT_TRUE(cursor->IsVisible()) << "a move shows the cursor at once";
    box->SetCursorPositionInternal(0, 2, 0, 0, false);
    Frame(root, 10);
    EXPECT_FALSE(box->IsCursorBlinking()) << "a selection hides it";
    EXPECT_FALSE(cursor->IsVisible());
    // Closing the selection to a single position brings the blinking back without a new focus or
    // session.
    box->SetCursorPositionInternal(2, 2, 0, 0, false);
    EXPECT_TRUE(box->IsCursorBlinking());
    ASSERT_TRUE(box->SetFocus(false));
    Frame(root, 10);
    EXPECT_FALSE(box->IsCursorBlinking());
    EXPECT_FALSE(cursor->IsVisible()) << "no focus, no cursor";
}

TEST_F(InputBoxes, AStateUpdateOfAFocusedBoxStartsTheBlinkAgainWithTheCursorShown) {
    struct Case {
        const char* name;
        void (*update)(UIInputBox&);
    };
    // None of these changes what is shown: the colour is the one the box already has, and the box
    // is already enabled. The blink must start again all the same.
    const Case cases[] = {
        {"SetBgColor", [](UIInputBox& b) { b.SetBgColor(100, 60, 200, 255); }},
        {"Enable", [](UIInputBox& b) { b.Enable(); }},
        {"UpdateUIState", [](UIInputBox& b) { b.UpdateUIState(); }},
    };
    for (const Case& c : cases) {
        Ptr<UIInputBox> box = Box(300);
        box->SetText("Rome");
        ASSERT_TRUE(box->SetFocus(true));
        ASSERT_TRUE(box->IsSessionActive());
        QOR::Area* cursor = box->GetCursor();
        Frame(root, 400);
        ASSERT_FALSE(cursor->IsVisible()) << c.name << ": the second half of the period";
        c.update(*box);
        // Without a new period this frame would end at 410 ms, still in the hidden half.
        Frame(root, 10);
        EXPECT_TRUE(box->IsCursorBlinking()) << c.name;
        EXPECT_TRUE(cursor->IsVisible()) << c.name << ": shown at once";
        // 10 + 390 = 400 ms into the new period, past the change at 350. This shows that the
        // cursor still blinks and was not just switched on.
        Frame(root, 390);
        EXPECT_FALSE(cursor->IsVisible()) << c.name << ": the new period's second half";
        // The focus is given up and the box removed, so the next case has the text session and the
        // root to itself.
        ASSERT_TRUE(box->SetFocus(false));
        root->RemoveAllChildren();
    }
}

TEST_F(InputBoxes, TheClearButtonEmptiesTheBoxAndTakesRoomAtItsEnd) {
    Ptr<UIInputBox> box = Box(300);
    box->SetClearButton("x", 200, 60, 60, 255);
    QOR::UITextButton* clear = box->GetClearButton();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->GetParent(), box.get());
    // A 40-high box: the button is 20 wide at 300 - 40 + 10, inset by 10.
    EXPECT_FLOAT_EQ(clear->GetX(), 270);
    EXPECT_FLOAT_EQ(clear->GetY(), 10);
    EXPECT_FLOAT_EQ(clear->GetWidth(), 20);
    EXPECT_FLOAT_EQ(box->GetTextLabel()->GetWidth(), 260) << "the text ends where the button's room begins";
    EXPECT_EQ(clear->GetTextLabel()->GetHAlign(), Brask::TextStyle::H_CENTER);

    box->SetText("Babylon");
    clear->SimulateTap();
    EXPECT_EQ(box->GetText(), "");
    EXPECT_EQ(box->GetSelectionStart(), 0);
    EXPECT_TRUE(box->IsFocused()) << "the box takes the focus";
    // The tap is announced as a change of text only, although the cursor moved to 0 as well.
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIInputChangeEvent"});

    // This is a plain field. The change of focus that follows is what hides the button and lays
    // the text out again.
    box->clearButtonOnlyWhenFocused = true;
    ASSERT_TRUE(box->SetFocus(false));
    EXPECT_FALSE(clear->IsVisible());
    EXPECT_FLOAT_EQ(box->GetTextLabel()->GetWidth(), 300) << "hidden, it takes no room";
    ASSERT_TRUE(box->SetFocus(true));
    EXPECT_TRUE(clear->IsVisible());

    // Keeps the old button alive past its replacement, so that its parent can still be asked for.
    Ptr<QOR::UITextButton> old(clear);
    box->SetClearButton("clear", "buttons/none.png", QOR::Area::BgImage);
    EXPECT_EQ(old->GetParent(), nullptr) << "a new button replaces the old one";
    EXPECT_EQ(box->GetClearButton()->GetTextfitType(), QOR::UITextArea::FIT_SHRINK_TEXT);
}

} // namespace
