#pragma once
// The framework's text label: an area that owns one engine text object and
// draws it inside its own rectangle. Beyond the text object it keeps a
// minimal physical line height (the font size grows until one line is tall
// enough on this screen, remembered per font and height for every label)
// and can fit its text into its rectangle by bisecting the font size.
#include "BraskFontSimple.h"
#include "BraskTextSimple.h"
#include "BraskTextStyle.h"
#include "QORArea.h"

#include <map>

namespace QOR {

class Label : public Area {
public:
    static const char* const CLASS_NAME; // "Label"

    Label() : Area(BgNone) {}
    bool Is(const char* className) const override;
    virtual void SetText(const char* text) = 0;
    virtual const char* GetText() const = 0;
};

class BMLabel : public Label {
public:
    static const char* const CLASS_NAME; // "BMLabel"
    // Growth of the font size for the minimal height stops here.
    static constexpr int kMaxMinimalHeightSize = 1000;

    BMLabel();
    BMLabel(Brask::Ptr<Brask::FontSimple> font, const char* text, bool richText);
    BMLabel(const char* fontName, const char* text, bool richText);
    BMLabel(float x, float y, float width, float height, const char* text, bool richText);
    BMLabel(Brask::Ptr<Brask::FontSimple> font, float x, float y, float width, float height, const char* text,
            bool richText);
    BMLabel(const char* fontName, float x, float y, float width, float height, const char* text, bool richText);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Creates and frees the shared table of sizes found for minimal heights.
    static void Init();
    static void Terminate();
    // The size step found for a font and minimal height, or -1.
    static int GetStoredMinimalHeightSize(const Brask::String& fontName, float minimalHeight);

    void SetText(const char* text) override;
    void SetText(const Brask::String& text, Brask::TextMode mode);
    void SetText(Brask::String&& text, Brask::TextMode mode);
    const char* GetText() const override { return text->GetText().c_str(); }
    Brask::TextMode GetTextMode() const { return text->GetTextMode(); }

    void SetFont(Brask::Ptr<Brask::FontSimple> font);
    // No minimal-height check until the next text, size or transform change.
    // A name the resource manager does not know (or none) leaves the label
    // without a font.
    void SetFont(const char* name);
    Brask::FontSimple* GetFont() const { return text->GetFont(); }
    void SetFontSize2Scale(int size);
    int GetFontSize2Scale() const { return text->GetStyleBlock().displaySize; }
    int GetExplicitFontSize() const { return explicitFontSize; }
    // The glyph "0" is drawn `height` units high.
    void SetFontScaleToHeight(float height);
    int GetDefaultFontSize2Scale() const;

    void SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { text->SetColor(r, g, b, a); }
    void SetColor(const CIwColour& colour) { text->SetColor(colour.r, colour.g, colour.b, colour.a); }
    CIwColour GetTextColor() const { return text->GetStyleBlock().color; }
    void SetVAlign(Brask::TextStyle::VerticalAlign align) { text->SetVAlign(align); }
    Brask::TextStyle::VerticalAlign GetVAlign() const {
        return Brask::TextStyle::VerticalAlign(text->GetStyleBlock().vAlign);
    }
    void SetHAlign(Brask::TextStyle::HorizontalAlign align) { text->SetHAlign(align); }
    Brask::TextStyle::HorizontalAlign GetHAlign() const {
        return Brask::TextStyle::HorizontalAlign(text->GetStyleBlock().hAlign);
    }
    void SetMultiline(Brask::TextStyle::Multiline mode);
    int GetMultiline() const { return text->GetStyleBlock().multiline; }
    void SetLinesOffset(int offset);
    void SetKerning(int kerning);
    // When on, fits the text at once.
    void SetTextAutoresizing(bool on);
    bool IsTextAutoresizing() const { return autoresize; }
    // The flag belongs to the shared font: every text in it changes.
    void SetSDF(uint8_t r, uint8_t g, uint8_t b, uint8_t a, float p1, float p2, float p3, float p4);
    void SetNoSDF();

    void SetPosition(float x, float y) override;
    void SetSize(float width, float height) override;
    void RebuildTransform(bool anim, uint32_t stamp) override;
    void DrawContent(DrawParams params) override;

    float GetTextWidth() { return text->GetTextWidth(); }
    float GetTextHeight() { return text->GetTextHeight(); }
    int GetLinesCount() { return text->GetLinesCount(); }
    int GetCursorIndexByCoordinates(float x, float y) { return text->GetCursorIndexByCoordinates(x, y); }
    void GetCursorCoordinatesByIndex(int index, float& x, float& y, float& height) {
        text->GetCursorCoordinatesByIndex(index, x, y, height);
    }
    Brask::TextSimple* GetTextObject() const { return text.get(); }

    void CheckMinimalRealHeight();
    // Bisects the font size until the text fits the label's size.
    void ResizeTextToFitBMLabel();

    // Inches; above 0 switches the minimal-height rule on. A writer marks
    // the transform as changed so that the next rebuild checks it.
    float minimalRealHeight = 0;

protected:
    void InitText();
    // One line's height on this screen, in inches.
    float RealLineHeight();

    Brask::Ptr<Brask::TextSimple> text;
    bool autoresize = false;
    int32_t explicitFontSize = -1;
};

} // namespace QOR
