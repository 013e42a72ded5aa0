#pragma once
// A widget with one text label inside padding: the label is centred both
// ways on one line, and the text-fit type decides whether the text keeps
// its size, shrinks into the box, or gives the label its own width.
#include "QORBMLabel.h"
#include "QORComponentLayout.h"
#include "QORUIComponent.h"

namespace QOR {

class UITextArea : public UIComponent {
public:
    static const char* const CLASS_NAME; // "UITextArea"

    // Layout key "text_fit". Scrolling an overflowing text (4) needs the
    // scroll area; until then it lays out as "none".
    enum TextfitType : int32_t {
        FIT_NONE = 0,
        FIT_SHRINK_TEXT = 1,
        FIT_ADJUST_WIDTH = 2,
        FIT_SHRINK_IF_OVERFLOW = 3,
        FIT_SCROLL_IF_OVERFLOW = 4,
    };

    UITextArea();
    // A null font is the user-interface manager's default font.
    UITextArea(const char* text, TextfitType fit, const char* font);
    UITextArea(const char* text, Brask::Texture* texture, TextfitType fit, const char* font);
    UITextArea(const char* text, const char* image, TextfitType fit, const char* font);
    UITextArea(const char* text, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit, const char* font);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    virtual void SetText(const char* text);
    const Brask::String& GetText() const { return text; }
    void SetSize(float width, float height) override;
    // Absolute sizes, top, right, bottom, left.
    void SetPadding(float top, float right, float bottom, float left);
    void SetPadding(const LayoutPadding& value);
    LayoutPadding GetPadding() const { return padding; }
    virtual void UpdateLabel(LayoutPadding value);
    void SetTextColor(const CIwColour& colour);
    void SetMultiline(int mode);
    void SetTextfitType(TextfitType fit);
    BMLabel* GetTextLabel() const { return textLabel.get(); }

protected:
    void InitTextArea(const char* value, TextfitType fit, const char* font);
    void ApplyTextFit(BMLabel& label, TextfitType fit);

    Brask::String text;
    Brask::TextMode textMode = Brask::TEXT_MODE_PLAIN;
    Brask::String fontName;
    Brask::Ptr<BMLabel> textLabel;
    TextfitType textFit = FIT_NONE;
    LayoutPadding padding;
    CIwColour textColor{255, 255, 255, 255};
    int multiline = 0;
};

// A text area that reacts to taps and tells its listeners "UIButtonEvent".
class UITextButton : public UITextArea {
public:
    static const char* const CLASS_NAME; // "UITextButton"

    UITextButton();
    UITextButton(const char* text, const char* imageName, TextfitType fit, const char* fontName);
    UITextButton(const char* text, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit,
                 const char* fontName);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // Accepts taps only while enabled.
    void UpdateUIState() override;

protected:
    UIButtonEvent buttonEvent;
};

} // namespace QOR
