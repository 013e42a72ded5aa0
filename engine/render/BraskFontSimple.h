#pragma once
// A font: a glyph table by code point and the metrics text layout reads.
// Glyphs a derived font can make are made on first use and kerned against
// every glyph made before.
#include "BraskGlyph.h"
#include "BraskString.h"

#include <unordered_map>

namespace Brask {

class FontSimple : public RefCount {
public:
    FontSimple();
    ~FontSimple() override = default;

    // Fills a glyph for a code point not yet in the table; false when the
    // font has none.
    virtual bool LoadGlyph(int codePoint, Glyph& glyph);
    // Extra advance in font pixels when `second` follows `first`.
    virtual int GetKerning(int first, int second) const;

    void Init(const char* name, int size, int baselineDistance, int lineHeight);
    // The glyph, made on first use; null when the font has none.
    const Glyph* GetGlyph(int codePoint) const;
    // Lookup only.
    const Glyph* FindGlyph(int codePoint) const;
    // Keeps an existing entry for the code point.
    void AddGlyph(const Glyph& glyph);

    const String& GetName() const { return name; }
    int GetSize() const { return size; }
    int GetBaselineDistance() const { return baselineDistance; }
    int GetLineHeight() const { return lineHeight; }
    float GetScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { scaleFactor = value; }
    bool IsSDF() const { return sdf; }
    void SetSDF(bool value) { sdf = value; }
    int GetGlyphCount() const { return (int)glyphs.size(); }
    Glyph* FindGlyphForEdit(int codePoint);


protected:
    String name;
    mutable std::unordered_map<int, Glyph> glyphs;
    float scaleFactor = 1.0f;
    int size = 0;
    int baselineDistance = 0;
    int lineHeight = 0;
    bool sdf = false;
};

} // namespace Brask
