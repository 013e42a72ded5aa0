// Bitmap fonts from their descriptions and outline fonts through FreeType.
#include "RenderFixture.h"

#include "BraskFontFT.h"
#include "BraskResFontBM.h"
#include "BraskResFontFT.h"
#include "BraskResourceManager.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>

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

// A font of fixed bitmaps (1 bit a pixel) with the given characters: each
// a name, a code point, an advance, a box and its rows in hexadecimal (no
// rows: a glyph without pixels).
struct BitmapChar {
    const char* name;
    int code, advance, width, height;
    std::vector<const char*> rows;
};

std::string bitmapFontFile(const std::vector<BitmapChar>& chars) {
    std::string text = "STARTFONT 2.1\nFONT -test-fixed-medium-r-normal--8-80-75-75-c-60-iso10646-1\n"
                       "SIZE 8 75 75\nFONTBOUNDINGBOX 13 8 0 -1\nSTARTPROPERTIES 2\nFONT_ASCENT 7\n"
                       "FONT_DESCENT 1\nENDPROPERTIES\nCHARS " +
                       std::to_string(chars.size()) + "\n";
    for (const BitmapChar& c : chars) {
        text += std::string("STARTCHAR ") + c.name + "\nENCODING " + std::to_string(c.code) + "\nSWIDTH 750 0\n" +
                "DWIDTH " + std::to_string(c.advance) + " 0\nBBX " + std::to_string(c.width) + " " +
                std::to_string(c.height) + " 0 0\n";
        if (!c.rows.empty()) {
            text += "BITMAP\n";
            for (const char* row : c.rows)
                text += std::string(row) + "\n";
        }
        text += "ENDCHAR\n";
    }
    return text + "ENDFONT\n";
}

// A hand-made FreeType bitmap over storage of its own.
struct TestBitmap {
    std::vector<unsigned char> bytes;
    FT_Bitmap bitmap{};
};

// `pattern` (0 or 255 a pixel, rows of `width`) in the pixel mode, with
// rows `pitch` bytes apart (negative: stored bottom-up) and the padding
// filled with junk.
TestBitmap encode(const std::vector<unsigned char>& pattern, unsigned width, unsigned char mode, int pitch) {
    const unsigned rows = (unsigned)pattern.size() / width;
    const unsigned stored = mode == FT_PIXEL_MODE_LCD_V ? rows * 3 : rows;
    TestBitmap out;
    out.bytes.assign((size_t)std::abs(pitch) * stored, 0xA5);
    for (unsigned y = 0; y < stored; ++y) {
        const unsigned memoryRow = pitch < 0 ? stored - 1 - y : y;
        unsigned char* row = &out.bytes[(size_t)memoryRow * std::abs(pitch)];
        const unsigned patternRow = mode == FT_PIXEL_MODE_LCD_V ? y / 3 : y;
        for (unsigned x = 0; x < width; ++x) {
            const unsigned char v = pattern[patternRow * width + x];
            const bool on = v != 0;
            switch (mode) {
            case FT_PIXEL_MODE_MONO:
                row[x / 8] = (unsigned char)((x % 8 == 0 ? 0 : row[x / 8]) | (on ? 0x80 >> (x % 8) : 0));
                break;
            case FT_PIXEL_MODE_GRAY2:
                row[x / 4] = (unsigned char)((x % 4 == 0 ? 0 : row[x / 4]) | (on ? 3 << (6 - 2 * (x % 4)) : 0));
                break;
            case FT_PIXEL_MODE_GRAY4:
                row[x / 2] = (unsigned char)((x % 2 == 0 ? 0 : row[x / 2]) | (on ? 15 << (4 - 4 * (x % 2)) : 0));
                break;
            case FT_PIXEL_MODE_LCD: std::memset(&row[3 * x], v, 3); break;
            case FT_PIXEL_MODE_BGRA: std::memset(&row[4 * x], v, 4); break;
            default: row[x] = v; break;
            }
        }
    }
    out.bitmap.rows = stored;
    out.bitmap.width = mode == FT_PIXEL_MODE_LCD ? width * 3 : width;
    out.bitmap.pitch = pitch;
    out.bitmap.buffer = out.bytes.data();
    out.bitmap.num_grays = 256;
    out.bitmap.pixel_mode = mode;
    return out;
}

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

TEST_F(FontTest, BitmapFontReadsGlyphsAndKerningOnlyFromListsAndSkipsBrokenEntries) {
    // A single page loads; a single char or kerning element is not a list.
    FontSimple* font = bitmapFont("<info size=\"32\" sdf=\"1\"/><pages><page id=\"0\" file=\"a.png\"/></pages>" +
                                  chars("<char id=\"65\" width=\"20\" height=\"28\" xadvance=\"22\" page=\"0\"/>") +
                                  "<kernings><kerning first=\"66\" second=\"65\" amount=\"-3\"/></kernings>");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(bmResource->GetPages().size(), 1u);
    EXPECT_EQ(font->FindGlyph('A'), nullptr);
    EXPECT_EQ(font->GetGlyphCount(), 0);

    font = bitmapFont(std::string("<pages><page id=\"0\" file=\"a.png\"/></pages>") +
                      chars("<char id=\"65\" page=\"0\"/><char id=\"66\" page=\"0\"/>") +
                      "<kernings><kerning first=\"66\" second=\"65\" amount=\"-3\"/></kernings>");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->FindGlyph('A'), nullptr);
    EXPECT_TRUE(font->FindGlyph('A')->kerning.empty());

    font = bitmapFont(std::string("<pages><page id=\"0\" file=\"a.png\"/></pages>") +
                      chars("<char id=\"65\" page=\"0\"/><char id=\"66\" page=\"3\"/>") +
                      "<kernings><kerning first=\"66\" second=\"65\" amount=\"-3\"/>"
                      "<kerning first=\"65\" second=\"67\" amount=\"1\"/></kernings>");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->FindGlyph('A'), nullptr);
    EXPECT_EQ(font->FindGlyph('A')->kerning.at('B'), -3);
    EXPECT_EQ(font->FindGlyph('B'), nullptr); // names no page
    EXPECT_EQ(font->GetGlyphCount(), 1);
}

TEST_F(FontTest, BitmapFontWithAnUnreadableDescriptionHasNoFont) {
    writeHost("ram/bad.fnt", "<font><info size=\"3\"");
    Ptr<ResFontBM> resource = ResFontBM::Create("ram://bad.fnt");
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->GetFont(nullptr, 0), nullptr);
}

// A description that is not there still makes the resource, without a
// font or pages, under the name it was asked by.
TEST_F(FontTest, BitmapFontOfAMissingDescriptionIsAResourceWithoutAFont) {
    for (const char* path : {"ram://nowhere.fnt", "", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(path ? path : "null");
        Ptr<ResFontBM> resource = ResFontBM::Create(path);
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(resource->GetFont(nullptr, 0), nullptr);
        EXPECT_TRUE(resource->GetPages().empty());
        EXPECT_STREQ(resource->GetName().c_str(), path ? path : "");
        resource->Load();
        resource->Unload();
    }
}

// Whatever its name, an outline-font resource starts with an empty font
// that takes its files afterwards.
TEST_F(FontTest, OutlineFontOfAnEmptyOrNullNameStartsWithoutFiles) {
    for (const char* name : {"", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(name ? "empty" : "null");
        Ptr<ResFontFT> resource = ResFontFT::Create(name, false);
        ASSERT_NE(resource, nullptr);
        EXPECT_STREQ(resource->GetName().c_str(), "");
        ASSERT_NE(resource->GetFont(), nullptr);
        EXPECT_TRUE(resource->GetFont()->GetFiles().empty());
        EXPECT_EQ(resource->GetFont()->GetGlyph('A'), nullptr);
        resource->AddFont(kSans, 30, 0);
        EXPECT_NE(resource->GetFont()->GetGlyph('A'), nullptr);
    }
}

TEST_F(FontTest, BitmapFontNumbersAreTakenAsWrittenUnlessTheyCannotBeKept) {
    // Font-wide numbers: any size, line height and base gives the font of
    // the glyphs described, a negative size (match the glyphs' height)
    // and a size beyond 16 bits included. Only numbers that could
    // overflow the font's line height, size + lineHeight - base, are
    // refused.
    struct Case {
        const char* info;
        const char* common;
        bool font;
        int size, baselineDistance, lineHeight;
    };
    for (const Case& c : {Case{"size=\"32\"", "lineHeight=\"40\" base=\"30\"", true, 32, 40, 42},
                          Case{"size=\"-32\"", "lineHeight=\"40\" base=\"30\"", true, -32, 40, -22},
                          Case{"size=\"40000\"", "lineHeight=\"40\" base=\"30\"", true, 40000, 40, 40010},
                          Case{"size=\"8\"", "lineHeight=\"-12\" base=\"-20\"", true, 8, -12, 16},
                          Case{"size=\"2147483647\"", "lineHeight=\"10\" base=\"0\"", false, 0, 0, 0},
                          Case{"size=\"8\"", "lineHeight=\"-2147483647\" base=\"0\"", false, 0, 0, 0},
                          Case{"size=\"8\"", "lineHeight=\"10\" base=\"-2147483648\"", false, 0, 0, 0}}) {
        SCOPED_TRACE(std::string(c.info) + " " + c.common);
        writeHost("ram/far.fnt", std::string("<font><info ") + c.info + "/><common " + c.common + "/>" +
                                     "<pages><page id=\"0\" file=\"a.png\"/></pages>" +
                                     chars("<char id=\"65\" width=\"5\" height=\"7\" page=\"0\"/>"
                                           "<char id=\"66\" width=\"6\" height=\"7\" page=\"0\"/>") +
                                     "</font>");
        Ptr<ResFontBM> resource = ResFontBM::Create("ram://far.fnt");
        ASSERT_NE(resource, nullptr);
        FontSimple* font = resource->GetFont(nullptr, 0);
        if (!c.font) {
            EXPECT_EQ(font, nullptr);
            continue;
        }
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->GetSize(), c.size);
        EXPECT_EQ(font->GetBaselineDistance(), c.baselineDistance);
        EXPECT_EQ(font->GetLineHeight(), c.lineHeight);
        EXPECT_NE(font->FindGlyph('A'), nullptr);
        EXPECT_NE(font->FindGlyph('B'), nullptr);
    }
    // A glyph or kerning pair is left out only for a number its 16-bit
    // field cannot hold or a negative image size; the rest of the font
    // stays, and page positions are any integers.
    FontSimple* font = bitmapFont(
        "<pages><page id=\"0\" file=\"a.png\"/></pages>" +
        chars("<char id=\"65\" width=\"5\" height=\"7\" yoffset=\"2\" xadvance=\"6\" page=\"0\"/>"
              "<char id=\"66\" width=\"5\" yoffset=\"-2147483648\" xadvance=\"6\" page=\"0\"/>"
              "<char id=\"67\" width=\"5\" xadvance=\"40000\" page=\"0\"/>"
              "<char id=\"68\" width=\"-1\" page=\"0\"/>"
              "<char id=\"69\" x=\"70000\" y=\"-3\" width=\"5\" page=\"0\"/>"
              "<char id=\"70\" width=\"5\" xoffset=\"-32768\" yoffset=\"-32738\" xadvance=\"32767\" page=\"0\"/>") +
        "<kernings><kerning first=\"66\" second=\"65\" amount=\"1000000000\"/>"
        "<kerning first=\"67\" second=\"65\" amount=\"-2\"/></kernings>");
    ASSERT_NE(font, nullptr);
    const Glyph* a = font->GetGlyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->yOffset, 2 - 30);
    EXPECT_EQ(a->kerning.count('B'), 0u);
    EXPECT_EQ(a->kerning.at('C'), -2);
    for (int refused : {'B', 'C', 'D'})
        EXPECT_EQ(font->FindGlyph(refused), nullptr) << (char)refused;
    const Glyph* e = font->FindGlyph('E');
    ASSERT_NE(e, nullptr);
    const float w = e->texture ? (float)std::max(1, e->texture->getVirtualWidth()) : 1.0f;
    const float h = e->texture ? (float)std::max(1, e->texture->getVirtualHeight()) : 1.0f;
    EXPECT_FLOAT_EQ(e->texRect[0], 70000.0f / w);
    EXPECT_FLOAT_EQ(e->texRect[1], -3.0f / h);
    const Glyph* f = font->FindGlyph('F');
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->xOffset, -32768);
    EXPECT_EQ(f->yOffset, -32768);
    EXPECT_EQ(f->xAdvance, 32767);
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

// A later file is a fallback for other scripts, often megabytes: it is not
// read while the files before it answer, and then changes nothing of their
// glyphs or kerning; the first glyph that falls through opens it.
TEST_F(FontTest, AFallbackFileOpensOnlyWhenAGlyphFallsThroughToIt) {
    FontFT* alone = outlineFont(false)->AddFont(kSans, 30, 0)->GetFont();
    ResFontFT* resource = outlineFont(false)->AddFont(kSans, 30, 0);
    resource->AddFont("rom://fonts/dejavusansmono.ttf", 30, 0);
    FontFT* font = resource->GetFont();
    ASSERT_EQ(font->GetFiles().size(), 2u);
    EXPECT_TRUE(font->GetFiles()[0]->IsOpened());
    const Glyph* a = font->GetGlyph('a');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->xAdvance, alone->GetGlyph('a')->xAdvance);
    EXPECT_EQ(font->GetKerning('A', 'V'), alone->GetKerning('A', 'V'));
    EXPECT_FALSE(font->GetFiles()[1]->IsOpened());
    EXPECT_EQ(font->GetGlyph(0x10FFFD), nullptr); // no file has it
    EXPECT_TRUE(font->GetFiles()[1]->IsOpened());
}

TEST_F(FontTest, DistanceFieldGlyphsGrowByAMarginAndFallFromInsideToOutside) {
    FontFT* plain = outlineFont(false)->AddFont(kSans, 64, 0)->GetFont();
    FontFT* field = outlineFont(true)->AddFont(kSans, 64, 0)->GetFont();
    EXPECT_TRUE(field->IsSDF());
    // A fifth of the glyph's width and height on each side, rounded.
    for (int c : {'O', 'l', '.', 'W', '-'}) {
        const Glyph* p = plain->GetGlyph(c);
        const Glyph* f = field->GetGlyph(c);
        ASSERT_NE(p, nullptr) << c;
        ASSERT_NE(f, nullptr) << c;
        const int mx = (int)(p->width * 0.2f + 0.5f), my = (int)(p->height * 0.2f + 0.5f);
        EXPECT_EQ(f->width, p->width + 2 * mx) << c;
        EXPECT_EQ(f->height, p->height + 2 * my) << c;
        EXPECT_EQ(f->xOffset, p->xOffset - mx) << c;
        EXPECT_EQ(f->yOffset, p->yOffset - my) << c;
    }
}

// The stored value of a signed distance d in pixels (negative inside).
float StoredDistance(double d) { return float((std::clamp(d, -5.0, 5.0) + 5.0) / 10.0); }

// Coverage images whose distances to the edge are known: every pixel of
// the map is the signed distance of its centre to the edge.
TEST_F(FontTest, TheDistanceMapOfAStraightEdgeIsTheDistanceToIt) {
    // Columns left of 6 covered, column 6 covered from its left by `a`: the
    // edge runs down at x = 5.5 + a.
    const int w = 16, h = 5;
    for (double a : {1.0, 0.75, 0.5, 0.25}) {
        std::vector<float> map(size_t(w) * h, 0.0f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x <= 6; ++x)
                map[size_t(y) * w + x] = x < 6 ? 1.0f : float(a);
        FontFT::FontFTInternal::make_distance_mapd(map.data(), w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_NEAR(StoredDistance(x - (5.5 + a)), map[size_t(y) * w + x], 1e-6)
                    << "coverage " << a << " at " << x << ", " << y;
    }
}

TEST_F(FontTest, TheDistanceMapOfOnePixelRunsToTheEdgeFacingEachPixel) {
    // Around one covered pixel each centre is as far from it as its offset
    // (dx, dy) is long, less the half of |dx| + |dy| along it to the
    // pixel's edge; the pixel's own centre lies half a pixel inside.
    const int n = 11, c = 5;
    std::vector<float> map(size_t(n) * n, 0.0f);
    map[size_t(c) * n + c] = 1.0f;
    FontFT::FontFTInternal::make_distance_mapd(map.data(), n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const double dx = x - c, dy = y - c, length = std::sqrt(dx * dx + dy * dy);
            const double d = length == 0 ? -0.5 : length - 0.5 * (std::fabs(dx) + std::fabs(dy)) / length;
            ASSERT_NEAR(StoredDistance(d), map[size_t(y) * n + x], 1e-6) << x << ", " << y;
        }
    }
    EXPECT_FLOAT_EQ(0.45f, map[size_t(c) * n + c]);
    EXPECT_FLOAT_EQ(0.55f, map[size_t(c) * n + c + 1]);
    EXPECT_NEAR(0.93f, map[size_t(c + 4) * n + c + 3], 1e-6); // 5 long, 4.3 to the edge
}

TEST_F(FontTest, APartlyCoveredPixelPlacesTheEdgeAcrossItsCoverageGradient) {
    // A diagonal edge: pixels with x + y < 8 covered, those on x + y = 8 a
    // quarter. The gradient across them points along the diagonal, so the
    // covered quarter is the corner triangle nearest the covered side: its
    // centre lies √2/2 − 1/2 outside the edge (not the 1/4 of an edge
    // across the pixel).
    const int n = 12;
    std::vector<float> map(size_t(n) * n, 0.0f);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            map[size_t(y) * n + x] = x + y < 8 ? 1.0f : x + y == 8 ? 0.25f : 0.0f;
    FontFT::FontFTInternal::make_distance_mapd(map.data(), n, n);
    for (int x = 1; x <= 7; ++x)
        EXPECT_NEAR(StoredDistance(std::sqrt(0.5) - 0.5), map[size_t(8 - x) * n + x], 1e-6) << x;
    EXPECT_LT(map[3 * n + 3], 0.5f) << "inside";
    EXPECT_GT(map[6 * n + 6], 0.5f) << "outside";
}

// The sweeps that carry distances from pixel to pixel leave out the first
// row going down and the last going up: an image of one row is swept
// along it too, and one of one column reads nothing past its ends.
TEST_F(FontTest, ADistanceMapOfOneRowOrOneColumnStillReachesEveryPixel) {
    for (bool row : {true, false}) {
        std::vector<float> map(7, 0.0f);
        map[2] = 1.0f;
        FontFT::FontFTInternal::make_distance_mapd(map.data(), row ? 7 : 1, row ? 1 : 7);
        for (int i = 0; i < 7; ++i)
            EXPECT_FLOAT_EQ(StoredDistance(i == 2 ? -0.5 : std::abs(i - 2) - 0.5), map[size_t(i)])
                << (row ? "row " : "column ") << i;
    }
}

TEST_F(FontTest, TheBuildsNumbersFontHasItsDigitsAndSigns) {
    ResourceManager manager;
    FontSimple* font = ResourceManager::GetFont("fonts/myriadNums.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetSize(), 96);
    EXPECT_FALSE(font->IsSDF());
    // 0 1 5 9 + - / ? and the minus sign: a bitmap font draws only the
    // glyphs its pages hold
    for (int c : {0x30, 0x31, 0x35, 0x39, 0x2B, 0x2D, 0x2F, 0x3F, 0x2212}) {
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

TEST_F(FontTest, GlyphBitmapsOfEveryPixelModeAndPitchGiveTheCoverageOfTheirByteForm) {
    const unsigned width = 10;
    const std::vector<unsigned char> pattern = {
        255, 0, 255, 255, 0, 0, 255, 0, 255, 255, //
        0, 255, 0, 0, 255, 255, 0, 255, 0, 255,   //
        255, 255, 255, 0, 0, 0, 0, 0, 0, 255,     //
    };
    struct Case {
        const char* name;
        unsigned char mode;
        int pitch;
    };
    const Case cases[] = {
        {"8-bit, packed", FT_PIXEL_MODE_GRAY, 10},
        {"8-bit, padded rows", FT_PIXEL_MODE_GRAY, 16},
        {"8-bit, bottom-up rows", FT_PIXEL_MODE_GRAY, -16},
        {"1-bit", FT_PIXEL_MODE_MONO, 2},
        {"1-bit, padded rows", FT_PIXEL_MODE_MONO, 4},
        {"1-bit, bottom-up rows", FT_PIXEL_MODE_MONO, -4},
        {"2-bit", FT_PIXEL_MODE_GRAY2, 3},
        {"4-bit", FT_PIXEL_MODE_GRAY4, 8},
        {"LCD thirds across", FT_PIXEL_MODE_LCD, 32},
        {"LCD thirds down", FT_PIXEL_MODE_LCD_V, 12},
        {"colour, its alpha", FT_PIXEL_MODE_BGRA, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBitmap input = encode(pattern, width, c.mode, c.pitch);
        std::vector<unsigned char> coverage;
        int w = 0, h = 0;
        ASSERT_TRUE(FontFT::FontFTInternal::CoverageOf(input.bitmap, coverage, w, h));
        EXPECT_EQ(w, 10);
        EXPECT_EQ(h, 3);
        EXPECT_EQ(coverage, pattern);
    }

    // A colour bitmap packs its rows top-down whatever its pitch.
    TestBitmap colour = encode(pattern, width, FT_PIXEL_MODE_BGRA, -48);
    std::vector<unsigned char> packed;
    ASSERT_TRUE(FontFT::FontFTInternal::PackedColour(colour.bitmap, packed));
    ASSERT_EQ(packed.size(), pattern.size() * 4);
    for (size_t i = 0; i < pattern.size(); ++i)
        EXPECT_EQ(packed[i * 4 + 3], pattern[i]) << i;

    // Refused: a mode we do not read, rows shorter than their pixels. No
    // buffer at all is an empty glyph.
    std::vector<unsigned char> coverage;
    int w = -1, h = -1;
    TestBitmap unknown = encode(pattern, width, FT_PIXEL_MODE_GRAY, 10);
    unknown.bitmap.pixel_mode = FT_PIXEL_MODE_NONE;
    EXPECT_FALSE(FontFT::FontFTInternal::CoverageOf(unknown.bitmap, coverage, w, h));
    TestBitmap shortRows = encode(pattern, width, FT_PIXEL_MODE_MONO, 2);
    shortRows.bitmap.pitch = 1;
    EXPECT_FALSE(FontFT::FontFTInternal::CoverageOf(shortRows.bitmap, coverage, w, h));
    EXPECT_FALSE(FontFT::FontFTInternal::PackedColour(shortRows.bitmap, packed)); // not colour
    TestBitmap none = encode(pattern, width, FT_PIXEL_MODE_MONO, 2);
    none.bitmap.buffer = nullptr;
    none.bitmap.pitch = 0;
    EXPECT_TRUE(FontFT::FontFTInternal::CoverageOf(none.bitmap, coverage, w, h));
    EXPECT_TRUE(coverage.empty());
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST_F(FontTest, FixedBitmapFontsDrawTheirOneBitGlyphsAndGlyphsWithoutPixelsKeepTheirAdvance) {
    // 'B' spans two bytes a row; 'A' has a box but no pixels; 'W' is far
    // wider than an 8-pixel font may draw a glyph.
    writeHost("ram/fixed.bdf",
              bitmapFontFile({{"B", 'B', 14, 13, 7, {"F008", "8800", "8800", "F000", "8800", "8800", "F000"}},
                              {"A", 'A', 6, 5, 7, {}},
                              {"W", 'W', 9, 200, 1, {std::string(50, 'F').c_str()}}}));
    for (bool sdf : {false, true}) {
        SCOPED_TRACE(sdf ? "distance field" : "coverage");
        FontFT* font = outlineFont(sdf)->AddFont("ram://fixed.bdf", 8, 0)->GetFont();
        const Glyph* b = font->GetGlyph('B');
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->texture, nullptr);
        EXPECT_EQ(b->xAdvance, 14);
        const int margin = sdf ? 2 * (int)(13 * 0.2f + 0.5f) : 0;
        EXPECT_EQ(b->width, 13 + margin);
        const Glyph* a = font->GetGlyph('A');
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->texture, nullptr);
        EXPECT_EQ(a->xAdvance, 6);
        EXPECT_EQ(a->width, 0);
        EXPECT_EQ(font->GetGlyph('W'), nullptr);
    }
}
