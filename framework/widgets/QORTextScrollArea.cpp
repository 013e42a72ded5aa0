/*
 * Turns added texts into multi-line labels, styles them from the area's stored font, size, colour
 * and width, and hands them to the base scroll area as items. The plain setters only store values;
 * StyleLine reads them when a line is added or UpdateAllScrollItems runs.
 */
#include "QORTextScrollArea.h"

#include "BraskResourceManager.h"
#include "QORBMLabel.h"
#include "QORUIManager.h"

#include <algorithm>

namespace QOR {

TextScrollArea::TextScrollArea() { SetSize(200, 200); }

TextScrollArea::TextScrollArea(Brask::Ptr<Brask::FontSimple> value) : font(std::move(value)) { SetSize(200, 200); }

TextScrollArea::TextScrollArea(float width, float height) { SetSize(width, height); }

void TextScrollArea::StyleLine(BMLabel* label) {
    // Without an own font and without a manager the label keeps the font it has.
    if (font) {
        label->SetFont(font);
    } else if (UIManager* manager = UIManager::GetInstance()) {
        // Texts made in code without a font take the default one.
        label->SetFont(manager->GetDefaultFont());
    }
    // An area 200 wide with a right margin of 20 gives a label of 180; a margin of 250 gives 0,
    // not a negative width.
    label->SetSize(std::max(0.0f, GetWidth() - rightMargin), float(lineHeight));
    label->SetFontSize2Scale(fontSize);
    label->SetColor(textColor.r, textColor.g, textColor.b, 255);
    label->CheckMinimalRealHeight();
    // The line height is a minimum: with 10, a text 36 high makes the label 36 high, while a text
    // 8 high leaves it at 10.
    if (label->GetTextHeight() > float(lineHeight)) {
        label->CheckMinimalRealHeight();
        label->SetSize(label->GetWidth(), label->GetTextHeight());
    }
}

Brask::Ptr<ScrollItem> TextScrollArea::AddAreaEntry(const Brask::String& text) {
    Brask::Ptr<BMLabel> label(new BMLabel());
    // The label's own multi-line mode: it wraps between words and breaks
    // only a word wider than the whole line, so no entry runs past the
    // area's edge (the breaks-only mode would let such a word overflow).
    label->SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);
    label->SetText(text, Brask::TEXT_MODE_RICH);
    // Styling has to follow SetText, because StyleLine picks the label's height from the height of
    // its text.
    StyleLine(label.get());
    label->SetVAlign(vAlign);
    label->SetHAlign(hAlign);
    return AddScrollItem(label.get());
}

void TextScrollArea::DeleteAreaLastEntry() {
    RemoveLastScrollItem();
    ArrangeComponents(nullptr, CIwFVec2(0, 0));
}

void TextScrollArea::SetFont(const char* name) {
    font = Brask::ResourceManager::GetFont(name ? name : "");
    // Restyles the existing lines at once, unlike the overload that takes a font object and only
    // stores it.
    UpdateAllScrollItems();
}

void TextScrollArea::SetTextColor(int r, int g, int b, int a) {
    // The casts keep the low eight bits, so 256 is stored as 0.
    textColor = CIwColour(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
}

void TextScrollArea::SetTextFormating(Brask::TextStyle::HorizontalAlign h, Brask::TextStyle::VerticalAlign v) {
    hAlign = h;
    vAlign = v;
}

void TextScrollArea::UpdateAllScrollItems() {
    for (const Brask::Ptr<ScrollItem>& item : items) {
        Component* content = item->GetContent();
        // Entries that hold something other than a label are skipped; this test is also what makes
        // the cast below valid.
        if (!content || !content->Is(BMLabel::CLASS_NAME))
            continue;
        BMLabel* label = static_cast<BMLabel*>(content);
        StyleLine(label);
        // Replaces the vertical alignment chosen with SetTextFormating on existing lines; their
        // horizontal alignment is left as it was.
        label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    }
}

Brask::String TextScrollArea::GetSelectedTextItem() const {
    const ScrollItem* selected = GetSelectedScrollItem();
    if (!selected || !selected->GetContent() || !selected->GetContent()->Is(BMLabel::CLASS_NAME))
        return Brask::String();
    return Brask::String(static_cast<BMLabel*>(selected->GetContent())->GetText());
}

} // namespace QOR
