// The widget fixture with a font of one fixed advance, so that text widths
// are exact: every character is as wide and one line as high as the font
// size step the text is drawn at (10 units at the font's own size).
#pragma once

#include "BraskResFontBM.h"
#include "WidgetFixture.h"

namespace ViewsTest {

class FixedFont : public Brask::FontSimple {
public:
    FixedFont() { Init("fixed", 10, 10, 10); }
    bool LoadGlyph(int codePoint, Brask::Glyph& glyph) override {
        glyph.codePoint = codePoint;
        glyph.width = glyph.height = 10;
        glyph.yOffset = -10;
        glyph.xAdvance = 10;
        return true;
    }
};

// Filed under the name "fixed" as a bitmap font would be.
class FixedFontResource : public Brask::ResFontBM {
public:
    FixedFontResource() : Brask::ResFontBM("fixed") { font = new FixedFont(); }
    void _Load() override {}
    void _Unload() override {}
};

// The fixed font is also the user-interface manager's default font.
class Fixture : public WidgetTest::Fixture {
protected:
    void SetUp() override {
        WidgetTest::Fixture::SetUp();
        resources->Add(new FixedFontResource());
        Manager().SetDefaultFont("fixed");
    }
    // `n` characters of the fixed font at its own size.
    static float Chars(int n) { return 10.0f * float(n); }
};

} // namespace ViewsTest
