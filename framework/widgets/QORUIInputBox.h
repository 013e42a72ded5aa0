#pragma once
// The single-field text editor: a text area that keeps a text-input session
// of the platform open while it holds the focus. The platform owns the
// edit buffer and reports every change; the box draws the text, a cursor, a
// selection highlight and a composition underline, shows a hint while empty
// and unfocused, masks passwords, and tells its listeners of taps, changes
// and Return. Positions are byte offsets into the UTF-8 text.
#include "QORUITextArea.h"

#include "s3eTextInput.h"

namespace QOR {

class UIInputBox : public UITextArea, public s3eTextInputDelegate {
public:
    static const char* const CLASS_NAME; // "UIInputBox"

    enum InputType : int32_t { TYPE_TEXT = 0, TYPE_NUMBER = 1, TYPE_PASSWORD = 2, TYPE_WORD = 3,
                               TYPE_NONCHINESE = 4, TYPE_ASCII = 5 };

    UIInputBox();
    UIInputBox(const char* hint, TextfitType fit, const char* fontName);
    UIInputBox(const char* hint, Brask::Texture* background, TextfitType fit, const char* fontName);
    UIInputBox(const char* hint, const char* backgroundImage, TextfitType fit, const char* fontName);
    UIInputBox(const char* hint, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit, const char* fontName);
    // Ends the box's session.
    ~UIInputBox() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    bool SetFocus(bool focus) override;
    bool IsFocusable() const override { return true; }
    void UpdateUIState() override;
    // Escape gives up the focus.
    bool ProcessKeyEvent(s3eKeyboardEvent event) override;

    // The cursor goes to the end; listeners are not told.
    void SetText(const char* text) override;
    void UpdateLabel(LayoutPadding padding) override;
    void SetInputType(InputType type);
    InputType GetInputType() const { return inputType; }
    void SetMultiline(Brask::TextStyle::Multiline mode) override;
    void SetBgColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    CIwColour GetNormalBgColor() const { return normalBgColor; }
    void SetCursorColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetCursorColor(const CIwColour& colour);
    CIwColour GetCursorColor() const;
    void SetMaxLength(int length);
    void SetHint(const char* hint);
    const Brask::String& GetHint() const { return hint; }
    int GetMaxLength() const { return maxLength; }
    BMLabel* GetHintLabel() const { return hintLabel.get(); }
    // A button at the right end that empties the box; it replaces any
    // earlier one. The image form shrinks its caption into the button.
    void SetClearButton(const char* text, const char* imageName, Area::BgType bgType);
    void SetClearButton(const char* text, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    UITextButton* GetClearButton() const { return clearButton.get(); }
    void SetCursorPositionByCoordinates(float x, float y);
    void GetCursorDisplayPosition(int index, float& x, float& y, float& height);
    // True when the fit type lets a too-wide text be refused.
    bool ShouldGuardTextOverflow() const { return textFit == FIT_NONE || textFit > FIT_SCROLL_IF_OVERFLOW; }

    // False when the text was refused.
    bool SetTextInternal(const char* value, int selStart, int selEnd, int compStart, int compEnd,
                         bool notifyListeners, bool notifyPlatform, bool guardOverflow);
    void SetCursorPositionInternal(int selStart, int selEnd, int compStart, int compEnd, bool notifyPlatform);
    void UpdateCursorDisplayPosition();
    // On: the cursor blinks, shown for the first half of each period;
    // off: it hides.
    void SetCursorVisibleInternal(bool on);
    bool IsCursorBlinking() const { return cursorBlinking; }

    int GetSelectionStart() const { return selectionStart; }
    int GetSelectionEnd() const { return selectionEnd; }
    bool IsSessionActive() const { return sessionActive; }
    Area* GetCursor() const { return cursor.get(); }
    Area* GetSelectionHighlight() const { return selectionHighlight.get(); }
    Area* GetCompositionUnderline() const { return compositionUnderline.get(); }
    const s3eTextInputSessionProperties& GetSessionProperties() const { return properties; }

    // The platform's delegate.
    void onSessionStart() override;
    void onBufferChange(const char* text, int32 selStart, int32 selEnd, int32 compStart, int32 compEnd) override;
    void onSelectionChange(int32 selStart, int32 selEnd, int32 compStart, int32 compEnd) override;
    s3eTextInputRect getInputScreenRect() override;
    s3eTextInputRect getCharacterScreenRect(int32 position) override;
    int32 onShortcut(s3eTextInputShortcut shortcut) override;
    void onSessionEnd() override;

    // The clear button shows (and takes room) only while focused.
    bool clearButtonOnlyWhenFocused = false;

protected:
    void InitInputBox(const char* hint);
    void ReplaceClearButton(UITextButton* button);
    // Shows or hides the clear button and widens the right padding by the
    // room it takes.
    void PlaceClearButton(LayoutPadding& value);
    // Scrolling fit: a cursor beyond the right edge comes to 0.8 of the
    // width, one before the left edge to 0.4, in 0.2 s.
    void ScrollToCursor(float left, float right);
    bool Clamp(int& value) const;

    int32_t selectionStart = 0, selectionEnd = 0;
    int32_t compositionStart = 0, compositionEnd = 0;
    int32_t maxLength = -1;
    Brask::Ptr<BMLabel> hintLabel;
    Brask::String hint;
    InputType inputType = TYPE_TEXT;
    CIwColour normalBgColor{0, 0, 0, 0};
    Brask::Ptr<UITextButton> clearButton;
    float clearButtonMargin = 10;
    float clearButtonExtraRoom = 0;
    UIInputCursorEvent cursorEvent;
    UIInputSubmitEvent submitEvent;
    UIInputChangeEvent changeEvent;
    Brask::Ptr<Area> cursor;
    Brask::Ptr<Area> selectionHighlight;
    Brask::Ptr<Area> compositionUnderline;
    float blinkPeriod = 0.7f; // seconds
    bool cursorBlinking = false;
    s3eTextInputSessionProperties properties{};
    bool sessionActive = false;
    bool reopenRequested = false;
};

} // namespace QOR
