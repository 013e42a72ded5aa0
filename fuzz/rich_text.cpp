// Rich-text markup laid out in a box: the input's first bytes choose the box
// width and wrapping mode, the rest is the text. Every symbol lands inside
// the text's bytes and the cursor questions answer positions in the text.
#include "FuzzSupport.h"

#include "BraskTextSimple.h"

namespace {

// Printable ASCII, 10 units across, 16 above the baseline, no pages.
Brask::FontSimple* MakeFont() {
    Brask::FontSimple* font = new Brask::FontSimple();
    font->Init("fuzz", 20, 24, 24);
    for (int c = 32; c < 127; ++c) {
        Brask::Glyph glyph;
        glyph.codePoint = c;
        glyph.width = c == ' ' ? 0 : 8;
        glyph.height = c == ' ' ? 0 : 16;
        glyph.xOffset = 1;
        glyph.yOffset = -16;
        glyph.xAdvance = 10;
        if (c == 'V')
            glyph.kerning['A'] = -3;
        font->AddGlyph(glyph);
    }
    return font;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Drives();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Brask::Ptr<Brask::FontSimple> font = MakeFont();
    if (size < 2 || size > (1u << 16))
        return 0;
    Brask::Ptr<Brask::TextSimple> box = new Brask::TextSimple();
    box->SetFont(font);
    box->SetSize((float)(data[0] * 4), 400);
    box->SetMultiline(data[1] % 3);
    box->SetHAlign(data[1] / 3 % 4);
    const Brask::String text(reinterpret_cast<const char*>(data + 2), (int)size - 2);
    box->SetText(text, Brask::TEXT_MODE_RICH);
    Brask::text::Node* root = box->GetRootNode();
    fuzz::Check(root != nullptr, "a box with a font has no tree");
    fuzz::Check(box->GetLinesCount() >= 1, "a laid-out box has no line");
    fuzz::Check(box->GetRenderableGlyphs() <= (unsigned)text.getLength() + 1 + (unsigned)text.getLength() / 4,
                "more index units than the text can hold");
    std::vector<const Brask::Symbol*> symbols;
    root->GetSymbols(symbols);
    for (const Brask::Symbol* s : symbols)
        fuzz::Check(s->index <= (unsigned)text.getLength(), "a symbol beyond the text");
    const int index = box->GetCursorIndexByCoordinates((float)data[0], (float)data[1]);
    fuzz::Check(index >= 0 && index <= text.getLength(), "a cursor index outside the text");
    float x = 0, y = 0, lineHeight = 0;
    box->GetCursorCoordinatesByIndex(index, x, y, lineHeight);
    fuzz::Check(lineHeight >= 0, "a negative line height");
    return 0;
}
