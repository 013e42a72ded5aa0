// Between points and byte positions of a text box, both ways.
#include "TextFixture.h"

using namespace Brask;

namespace {

class TextCursorTest : public TextTest {
protected:
    // The middle of a row, in box units.
    static float rowY(TextSimple* b, int row) {
        const float lineHeight = b->GetTextHeight() / (float)b->GetLinesCount();
        return b->GetTextY() + lineHeight * ((float)row + 0.5f);
    }
};

} // namespace

TEST_F(TextCursorTest, ABlankLineMapsToTheByteAfterItsLineFeedAndBack) {
    TextSimple* b = box("ab\n\ncd");
    ASSERT_EQ(b->GetLinesCount(), 3);
    EXPECT_EQ(b->GetCursorIndexByCoordinates(30, rowY(b, 1)), 3);
    float x = -1, y = -1, lineHeight = 0;
    b->GetCursorCoordinatesByIndex(3, x, y, lineHeight);
    EXPECT_FLOAT_EQ(lineHeight, (float)font->GetBaselineDistance());
    EXPECT_FLOAT_EQ(y, lineHeight);
    EXPECT_FLOAT_EQ(x, 0);
    // The other rows map to their glyphs.
    EXPECT_EQ(b->GetCursorIndexByCoordinates(1000, rowY(b, 2)), 6);
    EXPECT_EQ(b->GetCursorIndexByCoordinates(-50, rowY(b, 2)), 4);
    b->GetCursorCoordinatesByIndex(5, x, y, lineHeight);
    EXPECT_FLOAT_EQ(y, 2 * lineHeight);
    EXPECT_FLOAT_EQ(x, symbols(b)[2]->rect[0] + kAdvance); // after "c"
}

TEST_F(TextCursorTest, PointsMapToTheNearestGlyphEdgeOfTheirRow) {
    TextSimple* b = box("one two\nthree");
    struct Case {
        float x;
        int row;
        int expected;
    } cases[] = {
        {-20, 0, 0},  {4, 0, 0},       {9, 0, 1},  {2.5f * kAdvance - 1, 0, 2}, {500, 0, 7},
        {-20, -5, 0}, // above the text: the first row
        {500, 9, 13}, // below it: the last row
        {13, 1, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b->GetCursorIndexByCoordinates(c.x, rowY(b, c.row)), c.expected) << c.x << ", row " << c.row;
    // Back again: an index sits at the end of the glyph before it, on its row.
    float x, y, lineHeight;
    b->GetCursorCoordinatesByIndex(3, x, y, lineHeight);
    EXPECT_FLOAT_EQ(x, symbols(b)[2]->rect[0] + kAdvance);
    EXPECT_FLOAT_EQ(y, 0);
    b->GetCursorCoordinatesByIndex(0, x, y, lineHeight);
    EXPECT_FLOAT_EQ(x, symbols(b)[0]->rect[0]);
    b->GetCursorCoordinatesByIndex(10, x, y, lineHeight);
    EXPECT_FLOAT_EQ(y, lineHeight);
}

TEST_F(TextCursorTest, ACombinedCharacterIsNeverSplit) {
    // "a", then a family emoji of three people joined by U+200D (18 bytes),
    // then "e" with a combining acute accent (3 bytes), then "z".
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::string text = "a" + family + "e\xCC\x81z";
    TextSimple* b = box(text);
    const int familyEnd = 1 + (int)family.size(), accentEnd = familyEnd + 3;
    for (float x = -5; x < 120; x += 1.0f) {
        const int index = b->GetCursorIndexByCoordinates(x, rowY(b, 0));
        EXPECT_TRUE(index == 0 || index == 1 || index == familyEnd || index == accentEnd || index == accentEnd + 1)
            << "x " << x << " gave " << index;
    }
    float cx, cy, lineHeight;
    b->GetCursorCoordinatesByIndex(familyEnd, cx, cy, lineHeight);
    const std::vector<const Symbol*> s = symbols(b);
    float right = 0;
    for (const Symbol* symbol : s)
        if ((int)symbol->index < familyEnd)
            right = std::max(right, symbol->rect[0] + symbol->advance);
    EXPECT_FLOAT_EQ(cx, right);
}

TEST_F(TextCursorTest, AnEmptyTextIsPlacedByTheAlignment) {
    struct Case {
        int align;
        float x;
    } cases[] = {{TextStyle::H_NONE, 0}, {TextStyle::H_LEFT, 0}, {TextStyle::H_CENTER, 150}, {TextStyle::H_RIGHT, 300}};
    for (const Case& c : cases) {
        TextSimple* b = box("", TEXT_MODE_PLAIN, 300);
        b->SetHAlign(c.align);
        EXPECT_EQ(b->GetCursorIndexByCoordinates(50, 5), 0);
        float x = -1, y = -1, lineHeight = -1;
        b->GetCursorCoordinatesByIndex(0, x, y, lineHeight);
        EXPECT_FLOAT_EQ(x, c.x) << c.align;
        EXPECT_FLOAT_EQ(y, 0);
    }
}
