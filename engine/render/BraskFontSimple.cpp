/*
 * Keeps a font's glyph table and line metrics and makes missing glyphs on demand. GetGlyph looks
 * in the table, then asks the LoadGlyph override, kerns the new glyph against those present and
 * stores it. The base class loads nothing and has no kerning.
 */
#include "BraskFontSimple.h"

#include "BraskTexture.h"

namespace Brask {

FontSimple::FontSimple() { glyphs.max_load_factor(1.0f); }

bool FontSimple::LoadGlyph(int, Glyph&) { return false; }

int FontSimple::GetKerning(int, int) const { return 0; }

void FontSimple::Init(const char* fontName, int fontSize, int baseline, int height) {
    name = fontName ? fontName : "";
    size = fontSize;
    baselineDistance = baseline;
    lineHeight = height;
}

const Glyph* FontSimple::FindGlyph(int codePoint) const {
    auto it = glyphs.find(codePoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

Glyph* FontSimple::FindGlyphForEdit(int codePoint) {
    auto it = glyphs.find(codePoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

const Glyph* FontSimple::GetGlyph(int codePoint) const {
    if (const Glyph* glyph = FindGlyph(codePoint))
        return glyph;
    // Loading fills the table lazily: it is part of the font's cache, not its
    // observable state.
    FontSimple* self = const_cast<FontSimple*>(this);
    Glyph glyph;
    if (!self->LoadGlyph(codePoint, glyph))
        return nullptr;
    glyph.codePoint = codePoint;
    // Both orders of a pair are asked, and each amount goes into the glyph that comes second; a
    // zero amount takes no entry.
    for (auto& [other, existing] : glyphs) {
        if (int amount = GetKerning(other, codePoint))
            glyph.kerning[other] = amount;
        if (int amount = GetKerning(codePoint, other))
            existing.kerning[codePoint] = amount;
    }
    self->AddGlyph(glyph);
    // Looked up again because the local glyph dies here; an unordered_map keeps its elements'
    // addresses when it rehashes.
    return FindGlyph(codePoint);
}

void FontSimple::AddGlyph(const Glyph& glyph) { glyphs.emplace(glyph.codePoint, glyph); }

} // namespace Brask
