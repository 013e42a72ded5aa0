/*
 * Ties together the label that draws the text, the platform's text input session and the widget's
 * listeners. Typed text arrives through the session callbacks and goes into SetTextInternal or
 * SetCursorPositionInternal, which keep the text, selection and composition range and notify the
 * platform when the caller asks for it. Focus drives the session: UpdateUIState begins or ends it,
 * while onSessionStart and onSessionEnd keep sessionActive in step. UpdateLabel lays out the
 * label, hint, clear button and cursor again after a change. A null cursor marks a box still under
 * construction.
 */
#include "QORUIInputBox.h"

#include "BraskGestureEvent.h"
#include "QORUIManager.h"
#include "QORUIScrollArea.h"

#include <algorithm>
#include <climits>

namespace QOR {

const char* const UIInputBox::CLASS_NAME = "UIInputBox";

namespace {

constexpr int kEscape = 1;

Brask::Ptr<Area> Decoration(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Brask::Ptr<Area> area(Area::CreateColor(r, g, b, a));
    area->SetVisible(false);
    return area;
}

// The product is an int, so it is capped before the cast instead of wrapping: 60 gives 120, 200
// gives 255.
uint8_t Doubled(uint8_t value) { return uint8_t(std::min(255, value * 2)); }

} // namespace

UIInputBox::UIInputBox() : UITextArea("", FIT_NONE, nullptr) { InitInputBox(""); }

// The base is given an empty text and not the hint, which has a label of its own and must not
// count as content.
UIInputBox::UIInputBox(const char* hintText, TextfitType fit, const char* fontName)
    : UITextArea("", fit, fontName) {
    InitInputBox(hintText);
}

UIInputBox::UIInputBox(const char* hintText, Brask::Texture* background, TextfitType fit, const char* fontName)
    : UITextArea("", background, fit, fontName) {
    InitInputBox(hintText);
}

UIInputBox::UIInputBox(const char* hintText, const char* backgroundImage, TextfitType fit, const char* fontName)
    : UITextArea("", backgroundImage, fit, fontName) {
    InitInputBox(hintText);
}

UIInputBox::UIInputBox(const char* hintText, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit,
                       const char* fontName)
    : UITextArea("", r, g, b, a, fit, fontName), normalBgColor(r, g, b, a) {
    InitInputBox(hintText);
}

UIInputBox::~UIInputBox() {
    // Ends the session while the box is still whole, because the platform holds it as its delegate
    // and would otherwise call back into a destroyed object.
    s3eTextInputEnd(this);
    if (clearButton)
        clearButton->RemoveListener(UIButtonEvent::CLASS_NAME, this);
}

void UIInputBox::InitInputBox(const char* hintText) {
    textMode = Brask::TEXT_MODE_PLAIN;
    keyboardInput = true;
    hint = hintText ? hintText : "";
    // With cursor still null, this call stops after the base's layout and leaves the hint and the
    // decorations for later.
    UpdateLabel(padding); // makes the text label
    cursor = Decoration(0, 0, 0, 150);
    // Half the width as pivot centres the bar on the gap between two characters.
    cursor->SetPivot(0.5f, 0);
    selectionHighlight = Decoration(27, 110, 252, 150);
    compositionUnderline = Decoration(27, 252, 203, 150);
    // As children of the text label, the three parts can be placed directly with the coordinates
    // the label reports for a character index.
    for (Area* part : {cursor.get(), selectionHighlight.get(), compositionUnderline.get()})
        textLabel->Add(Brask::RefCountedPtr<Component>(part));
    textLabel->SetHAlign(Brask::TextStyle::H_LEFT);
    SetAcceptingEvent(Brask::PreventKeyboardCloseEvent_ClassName, false);
    // Needs the cursor to exist, because UpdateUIState returns at once without it.
    Enable();
    UpdateLabel(padding);
}

bool UIInputBox::Is(const char* className) const { return className == CLASS_NAME || UITextArea::Is(className); }

// ---- State ----

void UIInputBox::UpdateUIState() {
    if (!cursor)
        return; // still being built
    bool focused = false;
    if (enabled) {
        AcceptTap(false);
        SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
        SetAcceptingEvent(Brask::SwipeGestureEvent_ClassName, false);
        AcceptTouch(false);
        if (clearButton && !clearButton->IsEnabled())
            clearButton->Enable();
        focused = IsFocused();
    } else {
        // focused stays false on this path, so the end of the method also closes a running
        // session.
        ClearAcceptingEvent();
        UIComponent::SetFocus(false);
    }
    if (bgType == BgColor) {
        if (!enabled)
            bgColor = CIwColour(100, 100, 100, 255);
        else if (focused)
            bgColor = CIwColour(Doubled(normalBgColor.r), Doubled(normalBgColor.g), Doubled(normalBgColor.b),
                                Doubled(normalBgColor.a));
        else
            bgColor = normalBgColor;
    }
    // A first setting that goes by focus alone; UpdateLabel then corrects it for the session and
    // for a selected range.
    SetCursorVisibleInternal(focused);
    UpdateLabel(padding);
    // sessionActive is changed by the session callbacks, not here. A focused box without a session
    // begins one, and one that lost the focus ends it. The middle case serves a tap on a box that
    // already has the focus: SetFocus(true) succeeds at once and sets reopenRequested, and this
    // method then asks the platform to reopen the input.
    if (focused && !sessionActive) {
        properties.rightToLeft = 0;
        s3eTextInputBegin(this, text.c_str(), selectionStart, selectionEnd, properties);
        reopenRequested = false;
    } else if (focused && sessionActive && reopenRequested) {
        s3eTextInputReopen(this);
        reopenRequested = false;
    } else if (!focused && sessionActive) {
        s3eTextInputEnd(this);
    }
}

bool UIInputBox::SetFocus(bool focus) {
    const bool accepted = UIComponent::SetFocus(focus);
    if (focus && accepted)
        reopenRequested = true;
    return accepted;
}

void UIInputBox::SetInputType(InputType type) {
    // The type is stored in any case, but a value above TYPE_ASCII leaves the platform properties
    // as they were.
    inputType = type;
    if (type > TYPE_ASCII)
        return;
    properties.keyboardType = type == TYPE_NUMBER ? S3E_TEXTINPUT_KEYBOARD_NUMBER_PAD : S3E_TEXTINPUT_KEYBOARD_DEFAULT;
    // Besides the platform's input, this decides how the box draws its text: UpdateLabel switches
    // to password mode by this flag at the next layout.
    properties.secure = type == TYPE_PASSWORD;
    properties.asciiOnly = type == TYPE_PASSWORD || type == TYPE_NONCHINESE || type == TYPE_ASCII;
}

void UIInputBox::SetMultiline(Brask::TextStyle::Multiline mode) {
    UITextArea::SetMultiline(mode);
    properties.multiLine = mode != 0;
}

void UIInputBox::SetBgColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Area::SetBgColor(r, g, b, a);
    // Must be stored before the update, which computes bgColor from normalBgColor and would
    // otherwise bring the old colour back.
    normalBgColor = GetBgColor();
    UpdateUIState();
}

void UIInputBox::SetCursorColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    SetCursorColor(CIwColour(r, g, b, a));
}

void UIInputBox::SetCursorColor(const CIwColour& colour) {
    if (cursor)
        cursor->SetBgColor(colour);
}

CIwColour UIInputBox::GetCursorColor() const { return cursor ? cursor->GetBgColor() : CIwColour(255, 255, 255, 255); }

void UIInputBox::SetMaxLength(int length) {
    // The limit is passed to the platform, with a negative length sent as 0. SetTextInternal does
    // not apply it, so text set by code may be longer.
    maxLength = length;
    properties.maxLength = uint32(std::max(length, 0));
}

void UIInputBox::SetHint(const char* hintText) {
    hint = hintText ? hintText : "";
    // The hint label is made by the first full layout; before that the string is just kept for it.
    if (hintLabel)
        hintLabel->SetText(hint, Brask::TEXT_MODE_PLAIN);
    UpdateLabel(padding);
}

// ---- Text and cursor ----

bool UIInputBox::Clamp(int& value) const {
    // The length itself is a valid position, the one after the last character. With a length of 5,
    // 9 becomes 5 and -1 becomes 0.
    const int length = text.getLength();
    value = std::clamp(value, 0, length);
    return true;
}

void UIInputBox::SetText(const char* value) {
    // INT_MAX is clamped to the text's length, which puts the cursor at the end. Change listeners
    // are not called for text set by code, but a running session is told.
    SetTextInternal(value, INT_MAX, INT_MAX, 0, 0, false, true, false);
}

// The one place where text, selection and composition change together. It returns false just when
// the guard refuses a text as too wide, and the old text, selection and composition then remain.
// The flags say who must hear of the change: a caller passing on what the platform reported leaves
// notifyPlatform off, so that the report is not echoed.
bool UIInputBox::SetTextInternal(const char* value, int selStart, int selEnd, int compStart, int compEnd,
                                 bool notifyListeners, bool notifyPlatform, bool guardOverflow) {
    const Brask::String next(value ? value : "");
    const bool differs = !(next == text);
    if (differs) {
        // A shorter text passes unmeasured even if it is still too wide; otherwise a box that
        // already overflows would refuse deletions.
        if (guardOverflow && ShouldGuardTextOverflow() && next.getLength() >= text.getLength()) {
            const Brask::String old = text;
            // Put in on trial, because the width can be measured only after the label has been
            // laid out with the new text.
            text = next;
            UpdateLabel(padding);
            // Against the box's own padding; a clear button's room is not
            // taken off.
            float side[4];
            // Fills side in the order top, right, bottom, left. A box 200 wide with 10 on the left
            // and right refuses a text wider than 180.
            PaddingValues(padding, side);
            if (textLabel->GetTextWidth() > GetWidth() - side[3] - side[1]) {
                text = old;
                UpdateLabel(padding);
                return false;
            }
        } else {
            text = next;
        }
    }
    // Has to follow the assignment of the text, since the limit is the length of the new one.
    Clamp(selStart);
    Clamp(selEnd);
    Clamp(compStart);
    Clamp(compEnd);
    if (!differs && selStart == selectionStart && selEnd == selectionEnd && compStart == compositionStart &&
        compEnd == compositionEnd)
        return true;
    selectionStart = selStart;
    selectionEnd = selEnd;
    compositionStart = compStart;
    compositionEnd = compEnd;
    if (notifyPlatform && sessionActive) {
        if (differs)
            s3eTextInputNotifyChange(this, text.c_str(), selectionStart, selectionEnd);
        else
            s3eTextInputNotifyChange(this, selectionStart, selectionEnd);
    }
    // Listeners run with text and selection already updated. The layout comes after them, so it
    // also covers a change they make to the box.
    if (differs && notifyListeners)
        InvokeListeners(UIInputChangeEvent::CLASS_NAME, &changeEvent);
    UpdateLabel(padding);
    return true;
}

void UIInputBox::SetCursorPositionInternal(int selStart, int selEnd, int compStart, int compEnd,
                                           bool notifyPlatform) {
    if (cursorBlinking)
        SetCursorVisibleInternal(true); // shows at once after a move
    Clamp(selStart);
    Clamp(selEnd);
    Clamp(compStart);
    Clamp(compEnd);
    if (selStart == selectionStart && selEnd == selectionEnd && compStart == compositionStart &&
        compEnd == compositionEnd)
        return;
    selectionStart = selStart;
    selectionEnd = selEnd;
    compositionStart = compStart;
    compositionEnd = compEnd;
    // Off when the move was reported by the platform itself, which would otherwise get its own
    // message back.
    if (notifyPlatform && sessionActive)
        s3eTextInputNotifyChange(this, selectionStart, selectionEnd);
    UpdateLabel(padding);
}

void UIInputBox::SetCursorPositionByCoordinates(float x, float y) {
    const int index = textLabel->GetCursorIndexByCoordinates(x, y);
    // Equal start and end make a bare cursor without a selection, and 0, 0 stands for no
    // composition.
    SetCursorPositionInternal(index, index, 0, 0, true);
}

void UIInputBox::GetCursorDisplayPosition(int index, float& x, float& y, float& height) {
    textLabel->GetCursorCoordinatesByIndex(index, x, y, height);
}

// ---- Layout ----

void UIInputBox::SetClearButton(const char* label, const char* imageName, Area::BgType bgType) {
    Brask::Ptr<UITextButton> button(
        new UITextButton(label, imageName, FIT_SHRINK_TEXT, fontName.isEmpty() ? nullptr : fontName.c_str()));
    button->SetBgType(bgType);
    ReplaceClearButton(button.get());
}

void UIInputBox::SetClearButton(const char* label, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Brask::Ptr<UITextButton> button(new UITextButton(label, r, g, b, a, FIT_NONE, nullptr));
    ReplaceClearButton(button.get());
}

// The button must not be null. The old one is unhooked as well as removed, because someone else
// may still hold it.
void UIInputBox::ReplaceClearButton(UITextButton* button) {
    if (clearButton) {
        clearButton->RemoveListener(UIButtonEvent::CLASS_NAME, this);
        clearButton->RemoveFromParent();
    }
    clearButton = button;
    clearButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    clearButton->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    clearButton->GetTextLabel()->SetVAlign(Brask::TextStyle::V_MIDDLE);
    Add(Brask::RefCountedPtr<Component>(clearButton.get()));
    UpdateLabel(padding);
}

// Puts the button into a square at the right end and widens the right padding so the text stays
// clear of it. In a box of 300 by 40 with margin 5 and extra room 10, the padding becomes at least
// 50, the button sits at 265, 5 with a size of 30 by 30, and the touch extension brings the touch
// area back to 40 by 40. A hidden button asks for no room, so the text may use that space.
void UIInputBox::PlaceClearButton(LayoutPadding& value) {
    const bool visible = !clearButtonOnlyWhenFocused || IsFocused();
    const float width = GetWidth(), height = GetHeight(), margin = clearButtonMargin;
    const float room = visible ? height + clearButtonExtraRoom : 0.0f;
    value.right = LayoutSize(std::max(value.right.GetValue(width), room), false);
    clearButton->SetPosition(width - height + margin, margin);
    clearButton->SetSize(height - 2 * margin, height - 2 * margin);
    clearButton->SetTouchExtension(margin, margin, margin, margin);
    clearButton->SetVisible(visible);
}

// The order matters: the clear button comes first because it widens the padding that the label,
// hint and cursor are then placed with. value is a copy, so the stored padding keeps its own width
// and the room does not add up over repeated layouts.
void UIInputBox::UpdateLabel(LayoutPadding value) {
    if (clearButton)
        PlaceClearButton(value);
    // Set before the base's layout, which has to measure and draw the text in the right mode.
    textMode = properties.secure ? Brask::TEXT_MODE_PASSWORD : Brask::TEXT_MODE_PLAIN;
    UITextArea::UpdateLabel(value);
    if (!cursor)
        return;
    float side[4];
    PaddingValues(value, side);
    const float top = side[0], right = side[1], bottom = side[2], left = side[3];
    const float width = GetWidth(), height = GetHeight();
    const float innerWidth = std::max(width - left - right, 0.0f), innerHeight = std::max(height - top - bottom, 0.0f);
    // Made late so that it can take over the font, alignment and colour the text label has by
    // then.
    if (!hintLabel) {
        hintLabel = new BMLabel();
        if (!fontName.isEmpty())
            hintLabel->SetFont(fontName.c_str());
        hintLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
        hintLabel->SetHAlign(textLabel->GetHAlign());
        hintLabel->SetMultiline(Brask::TextStyle::SINGLE_LINE);
        hintLabel->SetColor(textLabel->GetTextColor());
        hintLabel->SetText(hint, Brask::TEXT_MODE_PLAIN);
        Add(Brask::RefCountedPtr<Component>(hintLabel.get()));
    }
    hintLabel->SetPosition(left, top);
    hintLabel->SetSize(innerWidth, innerHeight);
    if (textFit == FIT_ADJUST_WIDTH)
        hintLabel->SetSize(hintLabel->GetTextWidth(), hintLabel->GetHeight());
    else
        ShrinkToFit(*hintLabel, textFit);
    if (textFit == FIT_SCROLL_IF_OVERFLOW && scrollArea)
        scrollArea->AcceptTap(true); // taps reach the box
    UpdateCursorDisplayPosition();
    if (textFit == FIT_SCROLL_IF_OVERFLOW)
        ScrollToCursor(left, right);
    hintLabel->SetVisible(text.isEmpty() && !IsFocused());
}

void UIInputBox::ScrollToCursor(float left, float right) {
    if (!scrollArea)
        return;
    float x = 0, y = 0, h = 0;
    textLabel->GetCursorCoordinatesByIndex(selectionStart, x, y, h);
    // Where the cursor stands in the box once the canvas has moved.
    const float shown = scrollArea->GetX() + scrollArea->GetCanvas()->GetX() + textLabel->GetX() + x;
    const float width = GetWidth();
    // Take a width of 200, paddings of 10, the scroll area at 10 and the cursor at 300 in the
    // label. shown is 310, beyond 190, so the canvas is sent to 160 - 300 - 10 = -150 and the
    // cursor lands at 160, four fifths across. Past the left edge it is brought to two fifths
    // instead. Stopping short of the edge avoids a new scroll at the very next character.
    if (shown > width - right)
        scrollArea->ScrollTo(0.8f * width - x - right, 0, 0.2f, Brask::ANIM_EASE_LINEAR);
    else if (shown < left)
        scrollArea->ScrollTo(0.4f * width - x - left, 0, 0.2f, Brask::ANIM_EASE_LINEAR);
}

void UIInputBox::SetCursorVisibleInternal(bool on) {
    if (!cursor)
        return;
    // Drops a blink already running, so that the new one starts from its visible phase.
    cursor->clearAnimations();
    cursorBlinking = on;
    if (!on) {
        cursor->SetVisible(false);
        return;
    }
    // Shown at 0, hidden after half a period, still hidden at its end; repeated.
    const float half = blinkPeriod * 0.5f;
    // The order around BeginAnimation gives the blink its two ends: visible before it, hidden
    // after it.
    cursor->SetVisible(true);
    cursor->BeginAnimation();
    cursor->SetVisible(false);
    cursor->AddAnimationKeyframe(Component::ANIM_VISIBLE_HASH, half, Brask::ANIM_EASE_LINEAR,
                                 Brask::ANIM_EASE_LINEAR, true);
    cursor->AddAnimationKeyframe(Component::ANIM_VISIBLE_HASH, half, Brask::ANIM_EASE_LINEAR,
                                 Brask::ANIM_EASE_LINEAR, true);
    cursor->CommitAnimation(0, Brask::ANIM_EASE_LINEAR);
    cursor->SetAnimationRepeatCount(Component::ANIM_VISIBLE_HASH, 0);
}

void UIInputBox::UpdateCursorDisplayPosition() {
    if (!cursor)
        return;
    float x = 0, y = 0, h = 0;
    textLabel->GetCursorCoordinatesByIndex(selectionStart, x, y, h);
    // Equal ends show the blinking bar; otherwise the highlight replaces it.
    if (selectionStart == selectionEnd) {
        cursor->SetPosition(x, y);
        // A fifteenth of the line height, kept between 1 and 4: a height of 30 gives 2, 90 gives 4
        // and 10 gives 1.
        cursor->SetSize(std::max(std::min(h / 15.0f, 4.0f), 1.0f), h);
        const bool blink = sessionActive && IsFocused();
        // Switched just on a change, because restarting the blink at each layout would keep the
        // cursor in its visible phase.
        if (blink != cursorBlinking)
            SetCursorVisibleInternal(blink);
        selectionHighlight->SetVisible(false);
    } else {
        SetCursorVisibleInternal(false);
        float endX = 0, endY = 0, endH = 0;
        textLabel->GetCursorCoordinatesByIndex(selectionEnd, endX, endY, endH);
        selectionHighlight->SetPosition(x, y);
        selectionHighlight->SetSize(endX - x, endH);
        selectionHighlight->SetVisible(true);
    }
    if (compositionStart < compositionEnd) {
        float endX = 0, endY = 0, endH = 0, startX = 0, startY = 0, startH = 0;
        textLabel->GetCursorCoordinatesByIndex(compositionStart, startX, startY, startH);
        textLabel->GetCursorCoordinatesByIndex(compositionEnd, endX, endY, endH);
        // The bar covers the lowest twentieth of the line: with a height of 40 it starts 38 below
        // the top and is 2 thick.
        compositionUnderline->SetPosition(startX, startY + 0.95f * startH);
        compositionUnderline->SetSize(endX - startX, 0.05f * startH);
        compositionUnderline->SetVisible(true);
    } else {
        compositionUnderline->SetVisible(false);
    }
}

// ---- Gestures and keys ----

bool UIInputBox::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    if (event->Is(UIButtonEvent::CLASS_NAME)) {
        if (!clearButton || sender != static_cast<Brask::GestureAccepter*>(clearButton.get()))
            return false;
        // Clearing counts as an edit by the user, so both the listeners and the platform are told.
        // The focus follows, so a session begun by it starts with the empty text.
        SetTextInternal("", 0, 0, 0, 0, true, true, false);
        SetFocus(true);
        return true;
    }
    if (sender != static_cast<Brask::GestureAccepter*>(this))
        return false;
    if (event->Is(Brask::TapGestureEvent_ClassName)) {
        auto* tap = static_cast<const Brask::TapGestureEvent*>(event);
        // The label looks up characters in its own coordinates, so the tap is converted first.
        const CIwFVec2 local = textLabel->GetModelPos2(CIwFVec2(tap->x, tap->y));
        // The cursor is placed before the focus is taken, so a new session begins at the tapped
        // position. The explicit state update is needed for a box that already has the focus,
        // where SetFocus changes nothing but reopenRequested.
        SetCursorPositionByCoordinates(local.x, local.y);
        SetFocus(true);
        UpdateUIState();
        InvokeListeners(UIInputCursorEvent::CLASS_NAME, &cursorEvent);
        return true;
    }
    // Claimed without further action; other events from the box itself are reported as unhandled.
    return event->Is(Brask::TouchGestureEvent_ClassName) || event->Is(Brask::DragStartGestureEvent_ClassName) ||
           event->Is(Brask::DragMoveGestureEvent_ClassName) || event->Is(Brask::DragEndGestureEvent_ClassName) ||
           event->Is(Brask::PreventKeyboardCloseEvent_ClassName);
}

bool UIInputBox::ProcessKeyEvent(s3eKeyboardEvent event) {
    // Other keys are left unhandled here, since typed text arrives through onBufferChange.
    if (event.m_Pressed && event.m_Key == kEscape) {
        SetFocus(false);
        return true;
    }
    return false;
}

// ---- Delegate ----

void UIInputBox::onSessionStart() {
    sessionActive = true;
    // The state update lays the box out before it begins the session, and
    // a tap places the cursor before it: without this a box focused by a
    // tap or by Tab showed no cursor until its next layout.
    UpdateCursorDisplayPosition();
}

void UIInputBox::onBufferChange(const char* value, int32 selStart, int32 selEnd, int32 compStart, int32 compEnd) {
    if (SetTextInternal(value, selStart, selEnd, compStart, compEnd, true, false, true))
        return;
    // The text was refused as too wide, so the platform is handed the box's old text and selection
    // in its place.
    int32 start = selectionStart, end = selectionEnd;
    s3eTextInputInterceptBufferChange(this, text.c_str(), start, end);
    SetCursorPositionInternal(selStart, selEnd, compStart, compEnd, false);
}

void UIInputBox::onSelectionChange(int32 selStart, int32 selEnd, int32 compStart, int32 compEnd) {
    SetCursorPositionInternal(selStart, selEnd, compStart, compEnd, false);
}

s3eTextInputRect UIInputBox::getInputScreenRect() {
    const Brask::RectT<int> r = GetRectInSurfacePixels(0, 0, 0, 0, false);
    return s3eTextInputRect{r.x, r.y, r.width, r.height};
}

s3eTextInputRect UIInputBox::getCharacterScreenRect(int32 position) {
    float x0 = 0, y0 = 0, h0 = 0, x1 = 0, y1 = 0, h1 = 0;
    // A character spans from the cursor position before it to the one after it; top and height are
    // taken from the first of the two.
    textLabel->GetCursorCoordinatesByIndex(position, x0, y0, h0);
    textLabel->GetCursorCoordinatesByIndex(position + 1, x1, y1, h1);
    const CIwFVec2 a = textLabel->GetWorldPos2(CIwFVec2(x0, y0));
    const CIwFVec2 b = textLabel->GetWorldPos2(CIwFVec2(x1, y0 + h0));
    Brask::Camera* camera = GetCamera();
    // Without a camera there is no way to map to the surface, and the answer is an empty rectangle
    // at -1, -1.
    if (!camera)
        return s3eTextInputRect{-1, -1, 0, 0};
    const CIwFVec2 sa = camera->WorldToSurfaceCoords2(a, true), sb = camera->WorldToSurfaceCoords2(b, true);
    return s3eTextInputRect{int32(sa.x), int32(sa.y), int32(sb.x - sa.x), int32(sb.y - sa.y)};
}

int32 UIInputBox::onShortcut(s3eTextInputShortcut shortcut) {
    if (shortcut == S3E_TEXTINPUT_SHORTCUT_LINE_UP || shortcut == S3E_TEXTINPUT_SHORTCUT_LINE_DOWN) {
        float x = 0, y = 0, h = 0;
        textLabel->GetCursorCoordinatesByIndex(selectionEnd, x, y, h);
        // At least 1, so that a label reporting no lines does not cause a division by zero.
        const int lines = std::max(textLabel->GetLinesCount(), 1);
        const float line = textLabel->GetTextHeight() / float(lines);
        const float factor = shortcut == S3E_TEXTINPUT_SHORTCUT_LINE_UP ? -0.5f : 1.5f;
        const int index = textLabel->GetCursorIndexByCoordinates(x, y + line * factor);
        // The box chose this position itself, so the platform has to be told.
        SetCursorPositionInternal(index, index, 0, 0, true);
        return S3E_TEXTINPUT_SHORTCUT_HANDLED;
    }
    if (shortcut == S3E_TEXTINPUT_SHORTCUT_SUBMIT) {
        // The focus goes first, so a listener that moves it to another widget does not have its
        // choice undone afterwards.
        SetFocus(false);
        InvokeListeners(UIInputSubmitEvent::CLASS_NAME, &submitEvent);
        return S3E_TEXTINPUT_SHORTCUT_HANDLED;
    }
    return S3E_TEXTINPUT_SHORTCUT_DEFAULT;
}

void UIInputBox::onSessionEnd() {
    sessionActive = false;
    // The blink requires an active session, so this hides the cursor even if the box still has the
    // focus.
    UpdateCursorDisplayPosition();
}

} // namespace QOR
