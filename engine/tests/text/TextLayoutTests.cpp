// Laying text out: wrapping at permitted breaks, hard breaks, character
// modes, alignment, display size and when a box lays out again.
#include "TextFixture.h"

#include "BraskTextAligner.h"
#include "BraskTextLineBreak.h"

using namespace Brask;

TEST(TextLineBreak, BreaksAtSpacesAndAfterIdeographsUnlessForbidden) {
    struct Case {
        unsigned prev, next;
        bool expected;
    } cases[] = {
        {'a', 'b', false},   {'a', ',', false},   {',', 'b', false}, {',', ' ', true},
        {' ', 'b', true},    {'-', 'b', false},   {0x4E00, 0x4E01, true}, {0x4E00, 'a', true},
        {0x4E00, 0x3002, false}, // an ideographic full stop never begins a line
        {0x3008, 0x4E00, false}, // an opening bracket never ends one
        {'(', ' ', true},    {'a', 0x4E00, false}, {0x2A6DF, 0x4E00, true}, {0xFF08, 0x4E00, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanBreakLineBetween(c.prev, c.next), c.expected) << std::hex << c.prev << " " << c.next;
    EXPECT_TRUE(IsCollapsibleWhitespace(' '));
    EXPECT_FALSE(IsCollapsibleWhitespace(0xA0));
    EXPECT_TRUE(std::is_sorted(std::begin(FORBIDDEN_LINE_START_CODEPOINTS), std::end(FORBIDDEN_LINE_START_CODEPOINTS)));
    EXPECT_TRUE(std::is_sorted(std::begin(FORBIDDEN_LINE_END_CODEPOINTS), std::end(FORBIDDEN_LINE_END_CODEPOINTS)));
}

TEST_F(TextTest, WrapsAtThePermittedBreaksOfEachMode) {
    struct Case {
        const char* text;
        float width;
        int mode;
        std::vector<std::string> expected;
    } cases[] = {
        // "one two" fits 90 units, "one two t" does not: the break follows
        // the second space, which stays at the end of the first line.
        {"one two three", 90, 2, {"one two ", "three"}},
        {"one two three", 90, 1, {"one two ", "three"}},
        // A word wider than the box overflows in mode 2 and breaks before the
        // first character that overflows in mode 1.
        {"abcdefghijkl", 50, 2, {"abcdefghijkl"}},
        {"abcdefghijkl", 50, 1, {"abcd", "efgh", "ijkl"}},
        // After a wrap the new line has no break of its own until a space.
        {"a bcdefghijkl", 50, 2, {"a ", "bcdefghijkl"}},
        {"ab cdefghijkl mn", 50, 2, {"ab ", "cdefghijkl", " mn"}},
        {"a,b", 25, 2, {"a,b"}},
        {"a, b", 25, 2, {"a, ", "b"}},
        // Two spaces at a break: the one that would begin a line is dropped
        // but stays in the text where the line begins.
        {"aaaa  bb", 55, 2, {"aaaa ", " bb"}},
        // Mode 0 never wraps.
        {"one two three", 90, 0, {"one two three"}},
    };
    for (const Case& c : cases) {
        TextSimple* b = box(c.text, TEXT_MODE_PLAIN, c.width, c.mode);
        EXPECT_EQ(lines(b), c.expected) << c.text << " mode " << c.mode;
        EXPECT_EQ(b->GetLinesCount(), (int)c.expected.size()) << c.text;
    }
}

TEST_F(TextTest, IdeographsBreakBetweenThemButNotBeforeAFullStop) {
    // U+4E00 U+4E8C U+4E09 U+3002: the fixed font draws them as "?", and
    // breaks follow their own code points.
    TextSimple* b = box("\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE3\x80\x82", TEXT_MODE_PLAIN, 40, 2);
    const std::vector<std::string> got = lines(b);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "??");
    EXPECT_EQ(got[1], "??"); // the full stop went along with the ideograph before it
}

TEST_F(TextTest, LineFeedsBreakInEveryModeAndAFinalOneAddsALine) {
    TextSimple* plain = box("ab");
    TextSimple* ended = box("ab\n");
    EXPECT_EQ(plain->GetLinesCount(), 1);
    EXPECT_EQ(ended->GetLinesCount(), 2);
    EXPECT_FLOAT_EQ(ended->GetTextHeight(), 2 * plain->GetTextHeight());
    EXPECT_FLOAT_EQ(plain->GetTextHeight(), (float)font->GetBaselineDistance());
    for (int mode : {0, 1, 2}) {
        TextSimple* b = box("one two\nthree", TEXT_MODE_PLAIN, 1000, mode);
        EXPECT_EQ(lines(b), (std::vector<std::string>{"one two", "three"})) << mode;
    }
}

TEST_F(TextTest, CharacterModesMapCodePoints) {
    // U+1E9E is two "S" in plain, rich and upper-case mode.
    for (TextMode mode : {TEXT_MODE_PLAIN, TEXT_MODE_RICH, TEXT_MODE_UPPER}) {
        TextSimple* b = box("a\xE1\xBA\x9E", mode);
        EXPECT_EQ(lines(b), std::vector<std::string>{mode == TEXT_MODE_UPPER ? "ASS" : "aSS"}) << mode;
        EXPECT_EQ(b->GetRenderableGlyphs(), 4u);
    }
    // Password mode shows one "*" per code point, a four-byte emoji included.
    TextSimple* secret = box("a\xF0\x9F\x98\x80\xC3\xA9\xE1\xBA\x9E", TEXT_MODE_PASSWORD);
    EXPECT_EQ(lines(secret), std::vector<std::string>{"****"});
    // Broken UTF-8: a lone continuation byte is U+FFFD, a cut sequence its
    // lead byte; either is drawn as "?".
    TextSimple* broken = box("a\x80z\xE4\xB8");
    const std::vector<const Symbol*> s = symbols(broken);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[1]->codePoint, 0xFFFDu);
    EXPECT_EQ(s[3]->codePoint, 0xE4u);
    EXPECT_EQ(s[3]->index, 3u);
    EXPECT_EQ(s[4]->index, 4u);
}

TEST_F(TextTest, ColourAndPositionNeverLayOutAgain) {
    TextSimple* b = box("one two", TEXT_MODE_PLAIN, 200);
    b->GetRootNode();
    EXPECT_FALSE(b->IsLayoutDirty());
    b->SetColor(255, 0, 0, 255);
    b->SetColor(0x80FF00FFu);
    b->SetPosition(40, 50);
    b->SetSDF(glm::vec4(1), 0.4f, 0.5f, 0.1f, 0.5f);
    EXPECT_FALSE(b->IsLayoutDirty());
    EXPECT_FALSE(b->IsTextDirty());
    b->SetPosAndSize(40, 50, 200, 200); // what SetPosition and SetSize left
    EXPECT_FALSE(b->IsLayoutDirty());
    b->SetPosAndSize(41, 50, 200, 200);
    EXPECT_TRUE(b->IsLayoutDirty());
    b->GetRootNode();
    b->SetText(String("one two"), TEXT_MODE_PLAIN); // the same text
    EXPECT_FALSE(b->IsTextDirty());
    b->SetText(String("one two"), TEXT_MODE_UPPER);
    EXPECT_TRUE(b->IsTextDirty());
    b->SetKerning(0); // unchanged, still a new layout
    EXPECT_TRUE(b->IsLayoutDirty());
}

TEST_F(TextTest, AlignmentPlacesTheTextInTheBox) {
    const float width = 200, height = 100;
    const float baseline = (float)font->GetBaselineDistance();
    struct Case {
        int h, v;
        float x, y;
    } cases[] = {
        {TextStyle::H_LEFT, TextStyle::V_TOP, 0, 0},
        {TextStyle::H_RIGHT, TextStyle::V_BOTTOM, -1, height - 2 * baseline},
        {TextStyle::H_CENTER, TextStyle::V_MIDDLE, -2, (float)((int)height / 2 - (int)(2 * baseline) / 2)},
        {TextStyle::H_NONE, TextStyle::V_BASELINE, 0, -baseline},
    };
    for (const Case& c : cases) {
        TextSimple* b = box("abc\nab", TEXT_MODE_PLAIN, width, 2);
        b->SetSize(width, height);
        b->SetHAlign(c.h);
        b->SetVAlign(c.v);
        const float textWidth = b->GetTextWidth();
        const float expectedX = c.x == -1 ? width - textWidth : c.x == -2 ? (float)((int)width / 2 - (int)textWidth / 2) : c.x;
        EXPECT_FLOAT_EQ(b->GetTextX(), expectedX) << c.h;
        EXPECT_FLOAT_EQ(b->GetTextY(), c.y) << c.v;
        EXPECT_EQ(b->GetLinesCount(), 2);
        // Each line is aligned on its own: the shorter one starts further right.
        const std::vector<const Symbol*> s = symbols(b);
        if (c.h == TextStyle::H_RIGHT) {
            EXPECT_GT(s[3]->rect[0], s[0]->rect[0]);
        }
    }
}

TEST_F(TextTest, ADisplaySizeScalesFontUnitsIntoTheBox) {
    TextSimple* natural = box("wrap me here", TEXT_MODE_PLAIN, 100, 2);
    TextSimple* doubled = box("wrap me here", TEXT_MODE_PLAIN, 200, 2);
    doubled->SetFontSize2Scale(2 * font->GetSize());
    EXPECT_EQ(lines(doubled), lines(natural));
    EXPECT_FLOAT_EQ(doubled->GetTextHeight(), 2 * natural->GetTextHeight());
    EXPECT_FLOAT_EQ(doubled->GetTextWidth(), 2 * natural->GetTextWidth());
    EXPECT_FLOAT_EQ(symbols(doubled)[1]->advance, 2.0f * kAdvance);
}

TEST_F(TextTest, ExtremeNegativeKerningHoldsThePenInPlace) {
    TextSimple* b = box("aaaaaaaaaa");
    b->SetKerning(-300);
    for (const Symbol* s : symbols(b))
        EXPECT_GT(s->x, -1000 + font->FindGlyph('a')->xOffset - 1);
    EXPECT_EQ(symbols(b).back()->x, symbols(b)[5]->x); // held at the limit
}

TEST_F(TextTest, ABoxWithoutAFontReportsNothing) {
    Ptr<TextSimple> b = new TextSimple();
    b->SetText(String("text"), TEXT_MODE_PLAIN);
    EXPECT_EQ(b->GetRootNode(), nullptr);
    EXPECT_EQ(b->GetLinesCount(), -1);
    EXPECT_EQ(b->GetTextWidth(), 0.0f);
    b->Draw(renderer.get()); // nothing to draw, no crash
}
