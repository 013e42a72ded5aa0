#pragma once
// A widget with one text label inside padding. The label is centred both
// ways on one line; the text-fit type decides whether the text keeps its
// size, shrinks into the box, gives the box its width, or scrolls. Every
// change of size, padding, text, markup switch or font lays the label out
// again. The text is rich text (markup) unless SetHtml(false) switches the
// area to plain text: callers that show outside text escape it first.
#include "QORBMLabel.h"
#include "QORComponentLayout.h"
#include "QORUIComponent.h"

namespace QOR {

class UITextArea : public UIComponent {
public:
    static const char* const CLASS_NAME; // "UITextArea"

    // Layout key "text_fit"; scrolling (4) is set from code only.
    enum TextfitType : int32_t {
        FIT_NONE = 0,
        FIT_SHRINK_TEXT = 1,
        FIT_ADJUST_WIDTH = 2,
        FIT_SHRINK_IF_OVERFLOW = 3,
        FIT_SCROLL_IF_OVERFLOW = 4,
    };

    UITextArea();
    // A null text is empty; a null font is the user-interface manager's
    // default font, taken at the first layout. The name is copied.
    UITextArea(const char* text, TextfitType fit, const char* font);
    UITextArea(const Brask::String& text, TextfitType fit, const char* font);
    UITextArea(const char* text, Brask::Texture* texture, TextfitType fit, const char* font);
    UITextArea(const char* text, const char* image, TextfitType fit, const char* font);
    UITextArea(const char* text, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit, const char* font);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    // Lays the label out again.
    void UpdateUIState() override;

    // Stored and handed to the label; no new layout.
    virtual void SetTextColor(const CIwColour& colour);
    virtual void SetTextColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    CIwColour GetTextColor() const { return textColor; }
    // Handed to the label only; no new layout.
    virtual void SetMultiline(Brask::TextStyle::Multiline mode);
    // Absolute sizes, top, right, bottom, left.
    virtual void SetPadding(float top, float right, float bottom, float left);
    // Lays out again even when the text is unchanged.
    virtual void SetText(const char* text);
    // The layout itself; the area's own operations pass its own padding.
    virtual void UpdateLabel(LayoutPadding value);

    const Brask::String& GetText() const { return text; }
    // True: markup; false: every character shown as it stands.
    void SetHtml(bool markup);
    Brask::TextMode GetTextMode() const { return textMode; }
    void SetFont(const char* font);
    const Brask::String& GetFontName() const { return fontName; }
    void SetPadding(const LayoutPadding& value);
    void SetPaddingTop(const LayoutSize& value);
    void SetPaddingRight(const LayoutSize& value);
    void SetPaddingBottom(const LayoutSize& value);
    void SetPaddingLeft(const LayoutSize& value);
    LayoutPadding GetPadding() const { return padding; }
    void SetTextfitType(TextfitType fit);
    TextfitType GetTextfitType() const { return textFit; }
    // The font's own size for the label; no new layout.
    void SetDefaultFontSize();
    // Lays out again and makes the text black.
    void Init();
    bool isLTR() const { return true; }
    BMLabel* GetTextLabel() const { return textLabel.get(); }

protected:
    void InitTextArea(const char* value, TextfitType fit, const char* font);
    // The padding's four sides in units of this box: top, right, bottom, left.
    void PaddingValues(const LayoutPadding& value, float out[4]) const;
    // Shrinking for fit types 1 and 3, shared with the input box's hint.
    static void ShrinkToFit(BMLabel& label, TextfitType fit);

    Brask::String text;
    Brask::TextMode textMode = Brask::TEXT_MODE_RICH;
    Brask::String fontName; // empty: the default font
    Brask::Ptr<BMLabel> textLabel;
    CIwColour textColor{0, 0, 0, 255};
    TextfitType textFit = FIT_NONE;
    LayoutPadding padding;
};

} // namespace QOR

// Most users of text areas build text buttons as well.
#include "QORUITextButton.h"
