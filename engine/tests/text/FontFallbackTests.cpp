// A font without a glyph asks its fallback font and keeps the glyph scaled
// to its own size; fonts that draw differently are never chained.
#include "BraskFontSimple.h"

#include <gtest/gtest.h>

namespace {

// Makes a square glyph of its own size for each code point it is given.
class SquareFont : public Brask::FontSimple {
public:
    SquareFont(int fontSize, std::u32string own, bool distanceField = false) : own(std::move(own)) {
        Init("square", fontSize, fontSize, fontSize);
        SetSDF(distanceField);
    }
    bool LoadGlyph(int codePoint, Brask::Glyph& glyph) override {
        if (own.find((char32_t)codePoint) == std::u32string::npos)
            return false;
        glyph.width = glyph.height = glyph.xAdvance = (int16_t)GetSize();
        glyph.yOffset = (int16_t)-GetSize();
        glyph.xOffset = 2;
        return true;
    }

private:
    std::u32string own;
};

TEST(FontFallback, MissingGlyphsComeFromTheFallbackAtThisFontsSize) {
    Brask::Ptr<SquareFont> digits(new SquareFont(48, U"0123456789"));
    Brask::Ptr<SquareFont> outline(new SquareFont(96, U"0a文한"));
    EXPECT_EQ(nullptr, digits->GetGlyph(U'文')) << "no fallback yet";
    ASSERT_TRUE(digits->SetFallback(outline.get()));

    struct Case {
        char32_t codePoint;
        int width; // 0: no glyph
        int xOffset;
    };
    const Case cases[] = {{U'7', 48, 2}, {U'0', 48, 2}, {U'a', 48, 1}, {U'文', 48, 1}, {U'한', 48, 1}, {U'?', 0, 0}};
    for (const Case& c : cases) {
        const Brask::Glyph* glyph = digits->GetGlyph((int)c.codePoint);
        if (!c.width) {
            EXPECT_EQ(nullptr, glyph) << (int)c.codePoint;
            continue;
        }
        ASSERT_NE(nullptr, glyph) << (int)c.codePoint;
        EXPECT_EQ((int)c.codePoint, glyph->codePoint);
        EXPECT_EQ(c.width, glyph->width) << (int)c.codePoint;
        EXPECT_EQ(c.width, glyph->xAdvance) << (int)c.codePoint;
        EXPECT_EQ(-c.width, glyph->yOffset) << (int)c.codePoint;
        EXPECT_EQ(c.xOffset, glyph->xOffset) << (int)c.codePoint;
    }
    EXPECT_EQ(96, outline->GetGlyph(U'文')->width) << "the fallback keeps its own size";
}

TEST(FontFallback, DistanceFieldsDoNotMixAndAChainBackEnds) {
    Brask::Ptr<SquareFont> plain(new SquareFont(32, U"1"));
    Brask::Ptr<SquareFont> field(new SquareFont(32, U"2", true));
    Brask::Ptr<SquareFont> other(new SquareFont(32, U"3"));
    EXPECT_FALSE(plain->SetFallback(field.get()));
    EXPECT_FALSE(plain->SetFallback(plain.get()));
    EXPECT_EQ(nullptr, plain->GetFallback());
    ASSERT_TRUE(plain->SetFallback(other.get()));
    ASSERT_TRUE(other->SetFallback(plain.get()));
    EXPECT_NE(nullptr, plain->GetGlyph(U'3'));
    EXPECT_NE(nullptr, other->GetGlyph(U'1'));
    EXPECT_EQ(nullptr, plain->GetGlyph(U'x')) << "each font asks once, then gives up";
    // The two hold each other: break the ring so both are freed.
    other->SetFallback(nullptr);
}

} // namespace
