#include "BraskFontSimple.h"

#include "BraskTexture.h"

#include <cmath>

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
    // A code point the font lacks comes from its fallback rather than being
    // null: the game ships Korean and Chinese texts that its bitmap fonts
    // lack, and without the fallback every such letter would show as "?".
    if (!self->LoadGlyph(codePoint, glyph))
        return GlyphOfFallback(codePoint);
    glyph.codePoint = codePoint;
    for (auto& [other, existing] : glyphs) {
        if (int amount = GetKerning(other, codePoint))
            glyph.kerning[other] = amount;
        if (int amount = GetKerning(codePoint, other))
            existing.kerning[codePoint] = amount;
    }
    self->AddGlyph(glyph);
    return FindGlyph(codePoint);
}

bool FontSimple::SetFallback(FontSimple* font) {
    if (font == this || (font && font->IsSDF() != sdf))
        return false;
    fallback = font;
    return true;
}

const Glyph* FontSimple::GlyphOfFallback(int codePoint) const {
    // A chain that comes back here ends: each font asks its fallback once.
    if (!fallback || askingFallback)
        return nullptr;
    askingFallback = true;
    const Glyph* found = fallback->GetGlyph(codePoint);
    askingFallback = false;
    if (!found)
        return nullptr;
    const float ratio = size > 0 && fallback->GetSize() > 0 ? float(size) / float(fallback->GetSize()) : 1.0f;
    auto scaled = [ratio](int16_t value) { return (int16_t)std::lround(value * ratio); };
    Glyph glyph = *found;
    glyph.codePoint = codePoint;
    glyph.width = scaled(found->width);
    glyph.height = scaled(found->height);
    glyph.xOffset = scaled(found->xOffset);
    glyph.yOffset = scaled(found->yOffset);
    glyph.xAdvance = scaled(found->xAdvance);
    glyph.yAdvance = scaled(found->yAdvance);
    glyph.kerning.clear();
    const_cast<FontSimple*>(this)->AddGlyph(glyph);
    return FindGlyph(codePoint);
}

void FontSimple::AddGlyph(const Glyph& glyph) { glyphs.emplace(glyph.codePoint, glyph); }

} // namespace Brask
