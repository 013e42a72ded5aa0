#pragma once
// A scroll area whose entries are lines or paragraphs of rich text: each a
// multi-line label as wide as the area, sharing one font, size, colour and
// alignment. Entries are always drawn opaque.
#include "BraskFontSimple.h"
#include "BraskTextStyle.h"
#include "QORScrollArea.h"

namespace QOR {

class BMLabel;

class TextScrollArea : public ScrollArea {
public:
    TextScrollArea();
    explicit TextScrollArea(Brask::Ptr<Brask::FontSimple> font);
    TextScrollArea(float width, float height);

    // Adds a line at the end; the list is not laid out. The text is rich
    // text: callers escape text that came from outside.
    Brask::Ptr<ScrollItem> AddAreaEntry(const Brask::String& text);
    // Removes the last line and lays the list out to end at the bottom.
    void DeleteAreaLastEntry();
    void SetFont(const char* name);
    void SetFont(Brask::Ptr<Brask::FontSimple> value) { font = std::move(value); }
    Brask::FontSimple* GetFont() const { return font.get(); }
    // Applies to lines added or re-styled later; alpha is not used.
    void SetTextColor(int r, int g, int b, int a);
    CIwColour GetTextColor() const { return textColor; }
    // Applies to lines added later.
    void SetTextFormating(Brask::TextStyle::HorizontalAlign h, Brask::TextStyle::VerticalAlign v);
    void SetFontSize(int size) { fontSize = size; }
    int GetFontSize() const { return fontSize; }
    // Re-styles every label line (font, width, size, colour, height) and
    // centres it vertically; items keep their size.
    void UpdateAllScrollItems();
    // The selected line's text, or empty.
    Brask::String GetSelectedTextItem() const;

    // The height a line is given first; taller texts grow.
    int lineHeight = 10;
    // Kept clear at the right end of every line: a line is this much
    // narrower than the area (never below 0).
    float rightMargin = 0;

protected:
    // Font, width, size, colour and height of one line.
    void StyleLine(BMLabel* label);

    Brask::Ptr<Brask::FontSimple> font;
    int fontSize = 30;
    CIwColour textColor{255, 255, 255, 255};
    Brask::TextStyle::HorizontalAlign hAlign = Brask::TextStyle::H_LEFT;
    Brask::TextStyle::VerticalAlign vAlign = Brask::TextStyle::V_MIDDLE;
};

} // namespace QOR
