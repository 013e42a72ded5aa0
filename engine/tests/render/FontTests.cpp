// Bitmap fonts from their descriptions and outline fonts through FreeType.
#include "RenderFixture.h"

#include "BraskFontFT.h"
#include "BraskResFontBM.h"
#include "BraskResFontFT.h"
#include "BraskResourceManager.h"

using namespace Brask;

namespace {

class FontTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        startNoop();
        ResFontFT::InitLibrary();
    }
    void TearDown() override {
        resources.clear();
        RenderTest::TearDown();
    }
    // A bitmap font from a description written to ram://.
    FontSimple* bitmapFont(const std::string& body) {
        writeHost("ram/font.fnt", "<?xml version=\"1.0\"?><font><info size=\"32\"/>"
                                  "<common lineHeight=\"40\" base=\"30\"/>" +
                                      body + "</font>");
        ResFontBM* resource = ResFontBM::Create("ram://font.fnt");
        resources.push_back(resource);
        bmResource = resource;
        return resource ? resource->GetFont(nullptr, 0) : nullptr;
    }
    ResFontFT* outlineFont(bool sdf) {
        ResFontFT* resource = ResFontFT::Create("test", sdf);
        resources.push_back(resource);
        return resource;
    }
    static std::string chars(const std::string& inner) { return "<chars>" + inner + "</chars>"; }
    static constexpr const char* kSans = "rom://fonts/dejavusans.ttf";
    static constexpr const char* kSerif = "rom://fonts/dejavuserif.ttf";

    std::vector<Ptr<Resource>> resources;
    ResFontBM* bmResource = nullptr;
};

const char* const kTwoPages = "<pages><page id=\"0\" file=\"a.png\"/><page id=\"1\" file=\"b.png\"/></pages>";

} // namespace

TEST_F(FontTest, BitmapFontReadsMetricsPagesGlyphsAndKerning) {
    FontSimple* font = bitmapFont(std::string(kTwoPages) +
                                  chars("<char id=\"65\" x=\"0\" y=\"0\" width=\"20\" height=\"28\" xoffset=\"1\" "
                                        "yoffset=\"4\" xadvance=\"22\" page=\"1\"/>"
                                        "<char id=\"66\" width=\"18\" height=\"28\" xadvance=\"20\" page=\"0\"/>") +
                                  "<kernings><kerning first=\"65\" second=\"66\" amount=\"-3\"/>"
                                  "<kerning first=\"66\" second=\"65\" amount=\"2\"/></kernings>");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetSize(), 32);
    EXPECT_EQ(font->GetBaselineDistance(), 40);
    EXPECT_EQ(font->GetLineHeight(), 32 + 40 - 30);
    EXPECT_FALSE(font->IsSDF());
    ASSERT_EQ(bmResource->GetPages().size(), 2u);
    EXPECT_TRUE(bmResource->GetPages()[0]->GetName().EndsWith("a.png"));
    EXPECT_TRUE(bmResource->GetPages()[1]->GetName().EndsWith("b.png"));
    const Glyph* a = font->GetGlyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->yOffset, 4 - 30);
    EXPECT_EQ(a->xAdvance, 22);
    EXPECT_EQ(a->kerning.at('B'), 2);
    EXPECT_EQ(font->GetGlyph('B')->kerning.at('A'), -3);
    // A missing code point is null at once and adds nothing.
    EXPECT_EQ(font->GetGlyph('Z'), nullptr);
    EXPECT_EQ(font->GetGlyphCount(), 2);
}

TEST_F(FontTest, BitmapFontTakesSingleElementsAsListsAndSkipsBrokenEntries) {
    FontSimple* font = bitmapFont("<info size=\"32\" sdf=\"1\"/><pages><page id=\"0\" file=\"a.png\"/></pages>" +
                                  chars("<char id=\"65\" width=\"20\" height=\"28\" xadvance=\"22\" page=\"0\"/>") +
                                  "<kernings><kerning first=\"66\" second=\"65\" amount=\"-3\"/></kernings>");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->FindGlyph('A'), nullptr);
    EXPECT_EQ(font->FindGlyph('A')->kerning.at('B'), -3);
    EXPECT_EQ(bmResource->GetPages().size(), 1u);

    font = bitmapFont(std::string("<pages><page id=\"0\" file=\"a.png\"/></pages>") +
                      chars("<char id=\"65\" page=\"0\"/><char id=\"66\" page=\"3\"/>") +
                      "<kernings><kerning first=\"65\" second=\"67\" amount=\"1\"/></kernings>");
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->FindGlyph('A'), nullptr);
    EXPECT_EQ(font->FindGlyph('B'), nullptr); // names no page
    EXPECT_EQ(font->GetGlyphCount(), 1);
}

TEST_F(FontTest, BitmapFontWithAnUnreadableDescriptionHasNoFont) {
    writeHost("ram/bad.fnt", "<font><info size=\"3\"");
    Ptr<ResFontBM> resource = ResFontBM::Create("ram://bad.fnt");
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->GetFont(nullptr, 0), nullptr);
}

TEST_F(FontTest, OutlineGlyphsKernBothWaysButNeverWithThemselves) {
    FontFT* font = outlineFont(false)->AddFont(kSans, 40, 0)->GetFont();
    EXPECT_GT(font->GetBaselineDistance(), 40);
    const Glyph* a = font->GetGlyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->texture, nullptr);
    EXPECT_GT(a->width, 10);
    EXPECT_LT(a->yOffset, 0);
    const Glyph* v = font->GetGlyph('V');
    ASSERT_NE(v, nullptr);
    ASSERT_NE(font->GetKerning('A', 'V'), 0);
    EXPECT_EQ(v->kerning.at('A'), font->GetKerning('A', 'V'));
    EXPECT_EQ(font->FindGlyph('A')->kerning.at('V'), font->GetKerning('V', 'A'));
    EXPECT_EQ(font->FindGlyph('A')->kerning.count('A'), 0u);
    // A space has no image but keeps its advance.
    const Glyph* space = font->GetGlyph(' ');
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->texture, nullptr);
    EXPECT_GT(space->xAdvance, 0);
    // Glyphs share one page, of white premultiplied by coverage: a faded
    // text must draw with the premultiplied variant to fade.
    EXPECT_EQ(v->texture.get(), a->texture.get());
    EXPECT_TRUE(a->texture->ref.resolve()->flags & TextureData::PREMULTIPLIED);
}

TEST_F(FontTest, OutlineFontFilesAreSearchedInOrderAndTheFirstSetsTheMetrics) {
    ResFontFT* resource = outlineFont(false);
    FontFT* font = resource->GetFont();
    // A file that lacks the code point hands it to the next; the mono face
    // has no Hebrew alef, the sans face has.
    resource->AddFont("rom://fonts/missing.ttf", 30, 0);
    resource->AddFont(kSans, 30, 5);
    EXPECT_EQ(font->GetBaselineDistance(), 0); // the first file could not be opened
    const Glyph* alef = font->GetGlyph(0x05D0);
    ASSERT_NE(alef, nullptr);
    EXPECT_EQ(font->GetGlyph(0x10FFFD), nullptr); // no file has it

    ResFontFT* other = outlineFont(false)->AddFont(kSans, 30, 0);
    const int baseline = other->GetFont()->GetBaselineDistance();
    other->AddPriorityFont(kSerif, 60, 7);
    EXPECT_EQ(other->GetFont()->GetBaselineDistance(), baseline);
    const Glyph* a = other->GetFont()->GetGlyph('a');
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->height, 20); // drawn by the 60-pixel priority file
    const Glyph* space = other->GetFont()->GetGlyph(' ');
    EXPECT_EQ(space->yOffset, 7); // the file's offset applies to empty glyphs too
}

TEST_F(FontTest, DistanceFieldGlyphsGrowByAMarginAndFallFromInsideToOutside) {
    FontFT* plain = outlineFont(false)->AddFont(kSans, 64, 0)->GetFont();
    FontFT* field = outlineFont(true)->AddFont(kSans, 64, 0)->GetFont();
    EXPECT_TRUE(field->IsSDF());
    const Glyph* p = plain->GetGlyph('O');
    const Glyph* f = field->GetGlyph('O');
    ASSERT_NE(p, nullptr);
    ASSERT_NE(f, nullptr);
    const int mx = (int)(p->width * 0.2f + 0.5f), my = (int)(p->height * 0.2f + 0.5f);
    EXPECT_EQ(f->width, p->width + 2 * mx);
    EXPECT_EQ(f->height, p->height + 2 * my);
    EXPECT_EQ(f->xOffset, p->xOffset - mx);
    EXPECT_EQ(f->yOffset, p->yOffset - my);

    // One covered pixel: below 0.5 inside, above it around, 1 far away.
    std::vector<float> map(9 * 9, 0.0f);
    map[4 * 9 + 4] = 1.0f;
    FontFT::FontFTInternal::make_distance_mapd(map.data(), 9, 9);
    EXPECT_LT(map[4 * 9 + 4], 0.5f);  // inside
    EXPECT_GT(map[4 * 9 + 5], 0.5f);  // just outside
    EXPECT_FLOAT_EQ(map[0], 1.0f); // five or more pixels outside: clamped
}

TEST_F(FontTest, TheBuildsNumbersFontHasItsDigitsAndSigns) {
    ResourceManager manager;
    FontSimple* font = ResourceManager::GetFont("fonts/myriadNums.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetSize(), 96);
    EXPECT_FALSE(font->IsSDF());
    // 0 1 5 9 + - / and the minus sign
    for (int c : {0x30, 0x31, 0x35, 0x39, 0x2B, 0x2D, 0x2F, 0x2212}) {
        const Glyph* glyph = font->GetGlyph(c);
        ASSERT_NE(glyph, nullptr) << c;
        ASSERT_NE(glyph->texture, nullptr) << c;
        EXPECT_GT(glyph->texture->getVirtualWidth(), 0) << c;
        EXPECT_GT(glyph->width, 0) << c;
        EXPECT_LT(glyph->yOffset, 0) << c; // above the baseline
    }
    // Digits share one advance, so numbers line up in columns.
    EXPECT_EQ(font->GetGlyph('1')->xAdvance, font->GetGlyph('8')->xAdvance);
    EXPECT_EQ(font->GetGlyph('A'), nullptr);
}
