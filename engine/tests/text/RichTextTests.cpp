// Rich-text markup: runs, breaks, non-breaking spaces, inline pictures in
// every spelling the screens write, colours, and markup that does not parse.
#include "TextFixture.h"

#include "BraskResFontFT.h"
#include "BraskTextAligner.h"

using namespace Brask;

namespace {

// Fixture for the markup tests. Each test runs a string through a rich-text box, then inspects the
// node tree or the placed symbols that the box yields. Nodes are returned as plain pointers into a
// box's tree. The inherited list of boxes keeps them valid until TearDown, provided the box is not
// given another text.
class RichTextTest : public TextTest {
protected:
    void SetUp() override {
        // The base set-up goes first because it creates the temporary rom folder that the picture
        // is written into.
        TextTest::SetUp();
        writePicture("GameScene/token.png", 100, 50, CIwColour(255, 255, 255, 255));
    }
    // The first picture node below a node, depth first.
    static text::ImgNode* picture(text::Node* node) {
        // A null node gives an empty loop and so a null result. Each child is tested before its
        // own subtree and the subtree before the next sibling, so the result is the first picture
        // in document order.
        for (text::Node* child = node ? node->firstChild.get() : nullptr; child; child = child->nextSibling.get()) {
            if (auto* img = dynamic_cast<text::ImgNode*>(child))
                return img;
            if (text::ImgNode* found = picture(child))
                return found;
        }
        return nullptr;
    }
    text::ImgNode* laidOutPicture(const std::string& markup) {
        // Setting the text only marks the box; asking for the root node is what builds and lays
        // out the tree, so glyph and symbol values can be read from the result.
        TextSimple* b = box(markup, TEXT_MODE_RICH);
        return picture(b->GetRootNode());
    }
};

} // namespace

TEST(RichTextValues, ColoursAndIntegers) {
    struct Case {
        const char* text;
        uint32_t expected; // bytes red, green, blue, alpha from the low end
    } colours[] = {
        {"ff8000", 0xFF0080FFu},   {"80ff8000", 0x800080FFu}, {"#ff8000", 0x00000000u}, // the sign stops reading
        {"fff", 0xFFFFFFFFu},      {"00000000", 0x00000000u}, {"F1730A", 0xFF0A73F1u},
        {"12zz56", 0xFF120000u}, // reading stops at the first non-digit; six characters stay opaque
    };
    // Eight digits put alpha first: "80ff8000" is alpha 80, red ff, green 80, blue 00. The digits
    // form one number, so "12zz56" reads as 0x12 and lands in the blue byte. "#ff8000" has seven
    // characters, so it misses the opaque alpha that six bring and ends as 0.
    for (const Case& c : colours)
        EXPECT_EQ(Hex2color(c.text), c.expected) << c.text;
    EXPECT_EQ(Hex2color(nullptr), 0xFFFFFFFFu);
    // Starting from true shows that the flag is cleared even for a null attribute, not just left
    // alone.
    bool percent = true;
    EXPECT_EQ(attrToInt(nullptr, percent), 0);
    EXPECT_FALSE(percent);
    EXPECT_EQ(attrToInt("70%", percent), 70);
    EXPECT_TRUE(percent);
    EXPECT_EQ(attrToInt("-12", percent), -12);
    EXPECT_FALSE(percent);
}

TEST_F(RichTextTest, WhiteSpaceBetweenElementsVanishesButANonBreakingSpaceStays) {
    EXPECT_EQ(lines(box("<div c='ff0000'>ab</div> <div c='00ff00'>cd</div>", TEXT_MODE_RICH)),
              std::vector<std::string>{"abcd"});
    TextSimple* kept = box("<div c='ff0000'>ab</div><n /><div c='00ff00'>cd</div>", TEXT_MODE_RICH);
    const std::vector<const Symbol*> s = symbols(kept);
    ASSERT_EQ(s.size(), 4u); // the non-breaking space is placed but not reported
    // One advance is b's own and the other belongs to the unreported space: 24 units in all.
    EXPECT_EQ(s[2]->x - s[1]->x, 2 * kAdvance);
    // A non-breaking space is no break position and never dropped.
    TextSimple* joined = box("aaa<n/>bbb", TEXT_MODE_RICH, 60, 2);
    // Seven characters of 12 units need 84, more than the 60-unit box, and mode 2 would have
    // wrapped at an ordinary space.
    EXPECT_EQ(joined->GetLinesCount(), 1);
    EXPECT_EQ(lines(box("<br/>ab<br/>c", TEXT_MODE_RICH, 1000, 0)), (std::vector<std::string>{"ab", "c"}));
    // The leading break makes an empty first line. It holds no symbols, so the grouping by
    // baseline above cannot show it, but the line count includes it.
    EXPECT_EQ(box("<br/>ab<br/>c", TEXT_MODE_RICH)->GetLinesCount(), 3);
}

TEST_F(RichTextTest, ThePiecesTagSpellingsBuildTheSameNode) {
    const char* spellings[] = {
        "<img src='GameScene/token.png' valign='middle' height='fit' />",
        "<img s=\"GameScene/token.png\" valign=\"middle\" height=\"fit\"/>",
        "<IMG Source='GameScene/token.png' V='M' H='F'/>",
        "<img src='GameScene/token.png' v='m' h='f'/>",
    };
    for (const char* markup : spellings) {
        text::ImgNode* img = laidOutPicture(markup);
        ASSERT_NE(img, nullptr) << markup;
        EXPECT_NE(img->glyph.texture, nullptr) << markup;
        EXPECT_EQ(img->valign, text::ImgNode::MIDDLE) << markup;
        // -1 is the stored mark for a height that fits the line; 0, in the cases below, means that
        // no height was given.
        EXPECT_EQ(img->height, -1) << markup;
        EXPECT_EQ(img->colorMode, text::ImgNode::COLOR_DEFAULT) << markup;
    }
    struct Case {
        const char* attributes;
        int valign, height;
    } cases[] = {
        {"h='55' valign='b'", text::ImgNode::BOTTOM, 55},  {"height='128' v='baseline'", text::ImgNode::BASELINE, 128},
        {"h='70%' v='t'", text::ImgNode::TOP, 70},          {"v='line'", text::ImgNode::BASELINE, 0},
        {"v='sideways'", text::ImgNode::NONE, 0},
    };
    // The percent sign leaves no trace in the height: "70%" is stored as 70, like a bare number.
    // An unknown alignment word gives NONE, while "line" is another word for the baseline.
    for (const Case& c : cases) {
        text::ImgNode* img = laidOutPicture(std::string("<img src='GameScene/token.png' ") + c.attributes + "/>");
        ASSERT_NE(img, nullptr) << c.attributes;
        EXPECT_EQ(img->valign, c.valign) << c.attributes;
        EXPECT_EQ(img->height, c.height) << c.attributes;
    }
}

TEST_F(RichTextTest, APictureFitsTheLineWithItsPadding) {
    // 100 x 50 in a font whose baseline distance is the test font's.
    const int baseline = font->GetBaselineDistance();
    text::ImgNode* fit = laidOutPicture("<img src='GameScene/token.png' h='f' pl='10%'/>");
    ASSERT_NE(fit, nullptr);
    // Scaled in float and cut to a whole number only at the end; dividing baseline by 50 in
    // integers would lose the fraction.
    const int width = (int)((float)baseline / 50 * 100);
    EXPECT_EQ(fit->glyph.height, baseline);
    EXPECT_EQ(fit->glyph.width, width);
    EXPECT_EQ(fit->glyph.yOffset, -baseline);
    // A percentage padding is taken from the scaled width, not from the box or the source picture.
    // Left padding shifts the picture and also widens its advance.
    EXPECT_EQ(fit->glyph.xOffset, (int)(0.1f * (float)width));
    EXPECT_EQ(fit->glyph.xAdvance, width + (int)(0.1f * (float)width));

    // The values of the example: baseline distance 40 gives 80 x 40, a left
    // padding of 8 and an advance of 88.
    text::Aligner aligner;
    Ptr<FontSimple> forty = new FontSimple();
    forty->Init("forty", 32, 40, 40);
    aligner.font = forty;
    aligner.boxWidth = 1000;
    aligner.Begin();
    // Resizing overwrites the node's glyph in place, so the same picture now follows the new font:
    // 40 / 50 * 100 = 80 wide, with 10% of 80 as padding.
    fit->_Resize(aligner);
    EXPECT_EQ(fit->glyph.width, 80);
    EXPECT_EQ(fit->glyph.height, 40);
    EXPECT_EQ(fit->glyph.xOffset, 8);
    EXPECT_EQ(fit->glyph.xAdvance, 88);

    // The height is 70 units, not 70% of the picture's 50, and the width follows as 140. Right
    // padding adds to the advance alone: 140 + 6 = 146.
    text::ImgNode* seventy = laidOutPicture("<img src='GameScene/token.png' h='70%' pr='6'/>");
    EXPECT_EQ(seventy->glyph.height, 70);
    EXPECT_EQ(seventy->glyph.width, 140);
    EXPECT_EQ(seventy->glyph.xAdvance, 146);
    text::ImgNode* own = laidOutPicture("<img src='GameScene/token.png'/>");
    EXPECT_EQ(own->glyph.width, 100);
    EXPECT_EQ(own->glyph.height, 50);
    EXPECT_EQ(own->symbol.codePoint, 0u);
}

TEST_F(RichTextTest, PicturesCountInTheIndexAndFlowLikeGlyphs) {
    TextSimple* b = box("ab<img src='GameScene/token.png' h='20'/>c&amp;", TEXT_MODE_RICH);
    EXPECT_EQ(b->GetRenderableGlyphs(), 5u); // a, b, the picture, c, &
    text::ImgNode* img = picture(b->GetRootNode());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->symbol.index, 2u);
    const std::vector<const Symbol*> s = symbols(b);
    ASSERT_EQ(s.size(), 4u);
    // The symbol list leaves the picture out, so c is its third entry, yet c has index 3 because
    // the picture took index 2.
    EXPECT_EQ(s[2]->index, 3u);
    EXPECT_EQ(s[3]->codePoint, (uint32_t)'&');
    EXPECT_EQ(s[2]->x, img->symbol.x + 40 + font->FindGlyph('c')->xOffset); // the picture is 40 wide
    // Vertical alignment moves the picture, not the text.
    const int top = laidOutPicture("<img src='GameScene/token.png' h='10' v='top'/>")->symbol.y;
    const int base = laidOutPicture("<img src='GameScene/token.png' h='10' v='baseline'/>")->symbol.y;
    // y grows downwards. A top-aligned picture starts a full baseline distance above the baseline,
    // the other only its own height of 10, so with a distance of 40 the difference would be -30.
    EXPECT_EQ(top - base, 10 - font->GetBaselineDistance());
}

TEST_F(RichTextTest, PictureSourcesStayInsideTheReadOnlyData) {
    // A real, readable picture is placed outside rom, so a null texture for it comes from its path
    // and not from bad image data.
    writeHost("ram/outside.png", readHost("rom/gamescene/token.png"));
    for (const char* source : {"../ram/outside.png", "ram://outside.png", "/etc/passwd", "GameScene\\token.png",
                               "GameScene/missing.png", "outside.png", ""}) {
        text::ImgNode* img = laidOutPicture(std::string("ab<img src='") + source + "'/>cd");
        ASSERT_NE(img, nullptr) << source;
        EXPECT_EQ(img->glyph.texture, nullptr) << source;
        EXPECT_EQ(img->symbol.glyph, nullptr) << source;
    }
    // Without a picture the element takes no room but still counts.
    TextSimple* b = box("ab<img/>cd", TEXT_MODE_RICH);
    EXPECT_EQ(lines(b), std::vector<std::string>{"abcd"});
    // c sits one plain advance after b, so the empty element adds no width.
    EXPECT_EQ(symbols(b)[2]->x - symbols(b)[1]->x, kAdvance);
    EXPECT_EQ(b->GetRenderableGlyphs(), 5u);
}

TEST_F(RichTextTest, MarkupThatDoesNotParseShowsItsLiteralText) {
    for (const char* markup : {"<div color='ff0000'>red", "a < b", "<b>x</c>"}) {
        TextSimple* b = box(markup, TEXT_MODE_RICH);
        EXPECT_EQ(lines(b), std::vector<std::string>{markup}) << markup;
        // The tags themselves become characters: "<b>x</c>" counts 8 glyphs, spaces and angle
        // brackets included.
        EXPECT_EQ(b->GetRenderableGlyphs(), (unsigned)strlen(markup));
    }
    // Other elements keep their text; empty ones add nothing; escaped outside
    // text shows as written.
    EXPECT_EQ(lines(box("<b>bold</b><i/>!", TEXT_MODE_RICH)), std::vector<std::string>{"bold!"});
    // The escaped name is decoded once, as text inside the outer element, so its own tag never
    // becomes an element or changes a colour.
    const String name = String::escapeHTML("<div c='ff0000'>me</div>");
    EXPECT_EQ(lines(box(std::string("<div c='00ff00'>") + name.c_str() + "</div>", TEXT_MODE_RICH)),
              std::vector<std::string>{"<div c='ff0000'>me</div>"});
}

TEST_F(RichTextTest, DeeplyNestedMarkupIsCutAndLongMarkupIsFreedWithoutRecursion) {
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "<div>";
    deep += "x";
    for (int i = 0; i < 200; ++i)
        deep += "</div>";
    TextSimple* b = box("a" + deep + "b", TEXT_MODE_RICH);
    // The x at the bottom of 200 levels is lost, but the text on both sides of the nested part
    // survives.
    EXPECT_EQ(lines(b), std::vector<std::string>{"ab"});
    std::string wide;
    for (int i = 0; i < 100000; ++i)
        wide += "<br/>";
    TextSimple* many = box(wide, TEXT_MODE_RICH);
    // The breaks are siblings, not nested, so the depth limit does not touch them; each one opens
    // a further line after the first.
    EXPECT_EQ(many->GetLinesCount(), 100001);
    many->SetText(String("gone"), TEXT_MODE_PLAIN);
    // Releasing each sibling from within the one before it would recurse 100000 deep and could
    // exhaust the stack.
    many->GetRootNode(); // drops the long sibling chain
}

TEST_F(RichTextTest, ARunInItsOwnFontKeepsTheScaleOfTheBoxFont) {
    std::filesystem::copy_file(std::filesystem::path(VURN_ROM_DIR) / "fonts/dejavusans.ttf",
                               host("rom/fonts/dejavusans.ttf"));
    ResFontFT* big = ResFontFT::Create("big", false);
    big->AddFont("rom://fonts/dejavusans.ttf", 40, 0);
    // The run finds its font by the name after the "#", so the resource has to be registered
    // before the markup is laid out.
    ASSERT_TRUE(manager->Add(big));
    // The box font is 20 units, shown at 40: s = 0.5 for every run.
    TextSimple* b = box("a<div f='#big'>W</div><div f='../fonts/fixed.fnt'>b</div>", TEXT_MODE_RICH);
    b->SetFontSize2Scale(2 * font->GetSize());
    const std::vector<const Symbol*> s = symbols(b);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1]->glyph, big->GetFont()->FindGlyph('W'));
    // The factor is 40 / 20 = 2, taken from the box font. Using the run font's own size of 40
    // would give 1 and draw W at half this width.
    EXPECT_FLOAT_EQ(s[1]->rect[2], 2.0f * s[1]->glyph->width);
    EXPECT_FLOAT_EQ(s[1]->advance, 2.0f * s[1]->glyph->xAdvance);
    // A font path that leaves the read-only data is refused: "b" keeps the box font.
    EXPECT_EQ(s[2]->glyph, font->FindGlyph('b'));
}
