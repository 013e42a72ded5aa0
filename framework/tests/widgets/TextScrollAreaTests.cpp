// Text scroll areas: lines as tall as their text, opaque in the area's
// colour, aligned as set when added and centred again when re-styled.
#include "WidgetFixture.h"

#include "QORTextScrollArea.h"

#include <algorithm>
#include <set>

using Brask::Ptr;
using Brask::TextStyle;
using QOR::BMLabel;
using QOR::TextScrollArea;

namespace {

class TextScrollAreas : public WidgetTest::Fixture {
protected:
    // The base comes first because it loads the font that the area is constructed with.
    void SetUp() override {
        WidgetTest::Fixture::SetUp();
        area = new TextScrollArea(sans);
        area->SetSize(300, 200);
        area->SetFontSize(20);
    }
    // The area is let go before the base terminates the label table and drops the font, so its
    // labels do not outlive what they were set up with.
    void TearDown() override {
        area = nullptr;
        WidgetTest::Fixture::TearDown();
    }
    // The cast is unchecked: the index must belong to an entry whose content is a label, as those
    // made by AddAreaEntry are here.
    BMLabel* Line(int i) const { return static_cast<BMLabel*>(area->GetScrollItemContent(i)); }

    Ptr<TextScrollArea> area;
};

TEST_F(TextScrollAreas, ALineIsAsWideAsTheAreaAndAsTallAsItsText) {
    // A line height below that of the text lets the text decide; the height of an entry is the
    // larger of the two.
    area->lineHeight = 10;
    area->AddAreaEntry("Pass");
    area->AddAreaEntry("Rome<br />builds<br />a temple");
    BMLabel* one = Line(0);
    BMLabel* three = Line(1);
    ASSERT_TRUE(one && three);
    EXPECT_FLOAT_EQ(three->GetWidth(), 300);
    EXPECT_EQ(three->GetLinesCount(), 3);
    EXPECT_FLOAT_EQ(three->GetHeight(), three->GetTextHeight());
    // A factor of 2.5 shows that the height grows with the number of lines without asking for
    // exactly three times the height of one.
    EXPECT_GT(three->GetHeight(), 2.5f * one->GetHeight()) << "three lines, not the line height";
    EXPECT_FLOAT_EQ(area->GetScrollItem(1)->GetHeight(), three->GetHeight()) << "the item takes the label's height";

    area->lineHeight = 80;
    area->AddAreaEntry("Pass");
    EXPECT_FLOAT_EQ(Line(2)->GetHeight(), 80) << "a short text keeps the line height";
}

// An entry wraps at the spaces between words and never breaks a word that
// fits a line; only a word wider than the whole area is broken, so no
// entry runs past the area's edge.
TEST_F(TextScrollAreas, EntriesWrapBetweenWordsAndStayInsideTheArea) {
    const std::string words = "Rome builds a temple while Carthage trades grain across the sea";
    area->AddAreaEntry(words.c_str());
    BMLabel* line = Line(0);
    ASSERT_TRUE(line);
    EXPECT_GE(line->GetLinesCount(), 3);
    EXPECT_LE(line->GetTextWidth(), 300);
    // The caret after a glyph lies on the glyph's line (the caret at a
    // break still belongs to the line before it).
    Brask::TextSimple* text = line->GetTextObject();
    // Only y matters here, as it tells lines apart; x and h are there because the call fills them
    // in.
    auto lineAfter = [text](size_t index) {
        float x = 0, y = 0, h = 0;
        text->GetCursorCoordinatesByIndex(int(index), x, y, h);
        return y;
    };
    std::set<float> lineTops;
    // Compares the caret after a word's first glyph with the caret after its last: for "Rome", 1
    // and 4. Caret 0 of a word would not do, since after a break it still counts to the line
    // before. No space follows the last word, so the search result is cut to the text's length,
    // and the next start lies past the end and stops the loop.
    for (size_t start = 0; start < words.size();) {
        const size_t end = std::min(words.find(' ', start), words.size());
        EXPECT_FLOAT_EQ(lineAfter(start + 1), lineAfter(end)) << "the word at " << start << " is whole";
        lineTops.insert(lineAfter(end));
        start = end + 1;
    }
    // Each different y is one line that holds a word, so a line without words would make the
    // counts differ.
    EXPECT_EQ(lineTops.size(), size_t(line->GetLinesCount()));

    const std::string longWord(80, 'm');
    area->AddAreaEntry(longWord.c_str());
    EXPECT_GE(Line(1)->GetLinesCount(), 2) << "a word wider than the area is broken";
    EXPECT_LE(Line(1)->GetTextWidth(), 300);
}

TEST_F(TextScrollAreas, LinesAreDrawnOpaqueInTheAreaColour) {
    // The alpha of 0 is given on purpose: the line must still come out with 255.
    area->SetTextColor(10, 20, 30, 0);
    area->AddAreaEntry("Trade");
    EXPECT_EQ(Line(0)->GetTextColor(), CIwColour(10, 20, 30, 255));
    EXPECT_EQ(Line(0)->GetTextMode(), Brask::TEXT_MODE_RICH);
    area->SetTextColor(200, 0, 0, 255);
    EXPECT_EQ(Line(0)->GetTextColor(), CIwColour(10, 20, 30, 255)) << "only later lines or a re-style";
    area->UpdateAllScrollItems();
    EXPECT_EQ(Line(0)->GetTextColor(), CIwColour(200, 0, 0, 255));
}

TEST_F(TextScrollAreas, AlignmentAppliesToNewLinesAndRestylingCentresVertically) {
    area->AddAreaEntry("before");
    area->SetTextFormating(TextStyle::H_RIGHT, TextStyle::V_TOP);
    area->AddAreaEntry("after");
    EXPECT_EQ(Line(0)->GetHAlign(), TextStyle::H_LEFT);
    EXPECT_EQ(Line(0)->GetVAlign(), TextStyle::V_MIDDLE);
    EXPECT_EQ(Line(1)->GetHAlign(), TextStyle::H_RIGHT);
    EXPECT_EQ(Line(1)->GetVAlign(), TextStyle::V_TOP);
    // Styling again keeps the horizontal alignment that was set but puts the vertical one back to
    // the middle, even though V_TOP was asked for.
    area->UpdateAllScrollItems();
    EXPECT_EQ(Line(1)->GetVAlign(), TextStyle::V_MIDDLE);
    EXPECT_EQ(Line(1)->GetHAlign(), TextStyle::H_RIGHT);
}

TEST_F(TextScrollAreas, SelectedTextAndDeletingTheLastLine) {
    EXPECT_STREQ(area->GetSelectedTextItem().c_str(), "");
    area->AddAreaEntry("first");
    area->AddAreaEntry("second");
    // Adding entries selects none of them, so the text stays empty just as it does without
    // entries.
    EXPECT_STREQ(area->GetSelectedTextItem().c_str(), "");
    area->SelectScrollItemByIndex(1);
    EXPECT_STREQ(area->GetSelectedTextItem().c_str(), "second");
    // The entry deleted is also the selected one; the entry that remains must still be visible and
    // placed at the top.
    area->DeleteAreaLastEntry();
    EXPECT_EQ(area->GetScrollItemsCount(), 1);
    EXPECT_TRUE(area->GetScrollItem(0)->IsVisible());
    EXPECT_FLOAT_EQ(area->GetScrollItem(0)->GetY(), 0) << "laid out again from the top";
}

} // namespace
