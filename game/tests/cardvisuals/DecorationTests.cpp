// The game label's styles and text treatment, and the decorations built
// from pictures: numbers of digit images, rows of tokens and wonder stages.
#include <gtest/gtest.h>

#include "BraskResourceManager.h"
#include "CardVisualFixture.h"
#include "VURNAreaDecorator.h"
#include "VURNLabel.h"

#include <cmath>

using Brask::Ptr;
using VURN::AreaDecorator;
using VURN::Label;

namespace {

// Checks labels and picture-built decorations by the values they end up with. Label tests make a
// label in one style and read its properties or treated text, including what a later style leaves
// untouched. Decoration tests let AreaDecorator fill or build an area, then read its children in
// the order they were added, comparing texture, size and position. Most tests run a table of
// cases, where the expected widths and offsets spell out the layout arithmetic.
class DecorationTest : public CardVisualTest::Fixture {
protected:
    static Brask::Texture* Picture(const char* path) {
        return Brask::ResourceManager::GetInstance()->GetTexture(path, true);
    }
    // The target's children as areas, in the order they were added.
    static std::vector<QOR::Area*> Pieces(const QOR::Area& target) {
        // Order matters to the callers: the number test takes the digits from the front and the
        // sign from the back. Each child is cast without a check, so all must be areas.
        std::vector<QOR::Area*> out;
        for (const auto& child : target.GetChildren())
            out.push_back(static_cast<QOR::Area*>(child.get()));
        return out;
    }
};

// ---- labels ----------------------------------------------------------------

TEST_F(DecorationTest, StylesSetOnlyWhatTheirRowNames) {
    struct Case {
        Label::Style style;
        int step;
        CIwColour colour;
        Brask::TextStyle::HorizontalAlign h;
        Brask::TextStyle::VerticalAlign v;
        int multiline; // -1: left as a new label has it
        bool autoresize, centred;
        float height; // the label is made 50 high
    } cases[] = {
        {Label::STYLE_NICE, 51, {51, 29, 11, 255}, Brask::TextStyle::H_CENTER, Brask::TextStyle::V_MIDDLE, -1, false, false, 150},
        {Label::STYLE_NOTE, 30, {51, 29, 11, 255}, Brask::TextStyle::H_LEFT, Brask::TextStyle::V_BOTTOM, -1, false, false, 50},
        {Label::STYLE_CARD_TEXT, 15, {0, 0, 0, 255}, Brask::TextStyle::H_CENTER, Brask::TextStyle::V_MIDDLE, 2, true, true, 50},
        {Label::STYLE_CARD_TITLE, 28, {0, 0, 0, 255}, Brask::TextStyle::H_CENTER, Brask::TextStyle::V_TOP, 2, true, true, 50},
        {Label::STYLE_SMALL_NOTE, 15, {51, 29, 11, 255}, Brask::TextStyle::H_LEFT, Brask::TextStyle::V_MIDDLE, 2, true, false, 50},
        {Label::STYLE_WHITE, 50, {255, 255, 255, 255}, Brask::TextStyle::H_CENTER, Brask::TextStyle::V_MIDDLE, 0, true, false, 50},
        {Label::STYLE_AI_NOTE, 28, {0x6B, 0x4F, 0x2C, 255}, Brask::TextStyle::H_LEFT, Brask::TextStyle::V_TOP, -1, false, false, 50},
    };
    for (const Case& c : cases) {
        Ptr<Label> label(new Label("", 10, 20, c.style, 300, 50));
        SCOPED_TRACE(int(c.style));
        EXPECT_EQ(label->GetStyle(), c.style);
        // The font step is compared only for styles of fixed text size. An autoresizing label fits
        // its text itself, so the step in its row is not checked.
        if (!c.autoresize) {
            EXPECT_EQ(label->GetFontSize2Scale(), c.step);
        }
        EXPECT_EQ(label->IsTextAutoresizing(), c.autoresize);
        CIwColour colour = label->GetTextColor();
        EXPECT_EQ(colour.r, c.colour.r);
        EXPECT_EQ(colour.g, c.colour.g);
        EXPECT_EQ(colour.b, c.colour.b);
        EXPECT_EQ(label->GetHAlign(), c.h);
        EXPECT_EQ(label->GetVAlign(), c.v);
        if (c.multiline >= 0) {
            EXPECT_EQ(label->GetMultiline(), c.multiline);
        }
        // Only the nice style brings its own height, 150; the other rows leave the 50 given to the
        // constructor.
        EXPECT_FLOAT_EQ(label->GetHeight(), c.height);
        EXPECT_FLOAT_EQ(label->GetWidth(), 300);
        // The pivot shows whether a style centres the label: 0.5 if so, 0 as on a new label
        // otherwise.
        EXPECT_FLOAT_EQ(label->GetPivot().x, c.centred ? 0.5f : 0.0f);
    }
    // A later style keeps what its row leaves alone: the card text's pivot.
    Ptr<Label> label(new Label("", 0, 0, Label::STYLE_CARD_TEXT, 300, 50));
    // Styles add up on one label. A new note label has pivot 0 and no autoresizing, but after the
    // card text style it keeps 0.5 and true, so the order of SetStyle calls shows in the result.
    label->SetStyle(Label::STYLE_NOTE);
    EXPECT_FLOAT_EQ(label->GetPivot().x, 0.5f);
    EXPECT_TRUE(label->IsTextAutoresizing());
}

TEST_F(DecorationTest, TextIsTreatedByTheStyleOfItsTime) {
    struct Case {
        Label::Style style;
        const char* text;
        const char* shown;
    } cases[] = {
        {Label::STYLE_CARD_TEXT, "gain 2 <img s='a.png'/> and 1 <img s='b.png'/>",
         "gain 2<n /><img s='a.png'/> and 1<n /><img s='b.png'/>"},
        {Label::STYLE_CARD_TEXT, " <img s='a.png'/> then <img s='b.png'/>", " <img s='a.png'/> then <img s='b.png'/>"},
        {Label::STYLE_AI_TEXT, "x <img s='a.png'/>", "x<n /><img s='a.png'/>"},
        {Label::STYLE_NOTE, "x <img s='a.png'/>", "x <img s='a.png'/>"},
        {Label::STYLE_NICE, "Title",
         "<img s='common/labelLeft.png' valign='middle' height='fit' /> Title <img s='common/labelRight.png' "
         "valign='middle' height='fit'/>"},
        {Label::STYLE_CARD_TITLE, nullptr, ""},
    };
    // In card and AI texts the space before a picture becomes "<n />", so "x <img" turns into "x<n
    // /><img". A text that begins with " <img" is left whole, its second picture included. The
    // note style changes nothing, and the nice style puts a picture on either side of the text.
    for (const Case& c : cases) {
        Ptr<Label> label(new Label("", 0, 0, c.style, 300, 50));
        // The style is set by the constructor and the text comes afterwards, so this call does the
        // treatment. A null text is allowed and reads back as an empty string.
        label->SetText(c.text);
        EXPECT_STREQ(label->GetText(), c.shown) << c.style;
        EXPECT_EQ(label->GetTextMode(), Brask::TEXT_MODE_RICH);
    }
    // Switching the style does not treat the text again.
    Ptr<Label> label(new Label("a <img s='a.png'/>", 0, 0, Label::STYLE_NOTE, 300, 50));
    // The text went in under the note style, which leaves it alone. To get the card text treatment
    // it would have to be set again after this call.
    label->SetStyle(Label::STYLE_CARD_TEXT);
    EXPECT_STREQ(label->GetText(), "a <img s='a.png'/>");
}

TEST_F(DecorationTest, GameLabelIsItsOwnClass) {
    Ptr<Label> label(new Label());
    EXPECT_TRUE(label->Is(Label::CLASS_NAME));
    EXPECT_TRUE(label->Is(QOR::BMLabel::CLASS_NAME));
    EXPECT_TRUE(label->Is(QOR::Label::CLASS_NAME));
    EXPECT_TRUE(label->Is(QOR::Area::CLASS_NAME));
    // The name alone says just "Label", so code that needs the game's label has to ask Is with the
    // class constant and not compare names.
    EXPECT_STREQ(label->GetQORClassName(), "Label");
    // The framework's label names itself "Label" too, yet a framework label
    // is not the game's.
    Ptr<QOR::BMLabel> plain(new QOR::BMLabel());
    EXPECT_TRUE(plain->Is(QOR::Label::CLASS_NAME));
    EXPECT_FALSE(plain->Is(Label::CLASS_NAME));
    // What the constructor without arguments gives: the note style, 800 wide and 50 high.
    EXPECT_EQ(label->GetStyle(), Label::STYLE_NOTE);
    EXPECT_FLOAT_EQ(label->GetWidth(), 800);
    EXPECT_FLOAT_EQ(label->GetHeight(), 50);
}

// ---- numbers -----------------------------------------------------------------

TEST_F(DecorationTest, NumbersPlaceTheirDigitsAndSigns) {
    // Offsets are in digit widths, so the table holds whatever size the pictures have. In 105 the
    // "1" is centred at -1.5 and ends at -1, the "0" at -1 + 1/3 = -0.667 and ends at -0.167, and
    // the "5" at -0.167 + 0.4 = 0.233.
    struct Digit {
        const char* picture;
        float x; // centre, in units of the digit's scaled width from the given x
    };
    struct Case {
        int number;
        const char* prefix;
        bool detail, plus;
        float height;
        std::vector<Digit> digits;
        const char* sign; // after the digits, or null
    } cases[] = {
        {7, "Cards/img/cost_", false, false, 63, {{"Cards/img/cost_7.png", 0}}, nullptr},
        {-7, "Cards/img/cost_", false, false, 63, {{"Cards/img/cost_7_minus.png", 0}}, "Cards/img/minus.png"},
        // A digit's centre follows the right edge of the one before by its width over 3 for a "0",
        // over 2.5 for the others.
        {10, "Cards/img/red_", false, false, 93, {{"Cards/img/red_1.png", -0.5f}, {"Cards/img/red_0.png", 1 / 3.0f}}, nullptr},
        {12, "Cards/img/big_", false, true, 127, {{"Cards/img/big_1.png", -0.5f}, {"Cards/img/big_2.png", 1 / 2.5f}}, "Cards/img/plus.png"},
        {105, "Cards/img/tech_cost_", false, false, 59,
         {{"Cards/img/tech_cost_1.png", -1.5f}, {"Cards/img/tech_cost_0.png", -1 + 1 / 3.0f},
          {"Cards/img/tech_cost_5.png", -0.5f + 1 / 3.0f + 1 / 2.5f}}, nullptr},
        {0, "Cards/img/big_", false, true, 127, {{"Cards/img/big_0.png", 0}}, nullptr},
        // The detail look draws non-negative "big" numbers with the cost digits, at the big height.
        {4, "Cards/img/big_", true, false, 127, {{"Cards/img/cost_4.png", 0}}, nullptr},
        {-4, "Cards/img/big_", true, false, 127, {{"Cards/img/big_4_minus.png", 0}}, "Cards/img/minus.png"},
    };
    // A scale other than 1 makes the checks tell scaled from unscaled widths. For 12 with digits
    // 40 wide, a width counts as 20, so the centres lie at 200 - 10 = 190 and 200 + 8 = 208.
    const float x = 200, y = 50, scale = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Ptr<QOR::Area> target(new QOR::Area(QOR::Area::BgNone));
        AreaDecorator::SetNumber(c.number, target.get(), x, y, c.prefix, scale, c.detail, c.plus);
        std::vector<QOR::Area*> pieces = Pieces(*target);
        // The exact count also shows that no sign is drawn where none is due, as for 0 with the
        // plus flag set.
        ASSERT_EQ(pieces.size(), c.digits.size() + (c.sign ? 1 : 0));
        for (size_t i = 0; i < c.digits.size(); ++i) {
            QOR::Area* digit = pieces[i];
            ASSERT_NE(Picture(c.digits[i].picture), nullptr) << c.digits[i].picture;
            EXPECT_EQ(digit->GetTexture(), Picture(c.digits[i].picture)) << c.digits[i].picture;
            // The height belongs to the digit set and is read before scaling; the scale is kept
            // apart on the piece.
            EXPECT_FLOAT_EQ(digit->GetHeight(), c.height);
            EXPECT_FLOAT_EQ(digit->GetScaleX(), scale);
            EXPECT_FLOAT_EQ(digit->GetY(), y);
            EXPECT_NEAR(digit->GetX(), x + c.digits[i].x * digit->GetWidth() * scale, 1e-3f);
        }
        if (c.sign) {
            // The sign is added after the digits although it stands to their left, so it is the
            // last child.
            QOR::Area* sign = pieces.back();
            QOR::Area* first = pieces.front();
            EXPECT_EQ(sign->GetTexture(), Picture(c.sign));
            // The distance is the sign's own width with no scale factor, unlike the offsets
            // between digits.
            EXPECT_NEAR(sign->GetX(), first->GetX() - sign->GetWidth(), 1e-3f) << "left of the first digit";
        }
    }
}

// ---- rows of tokens ------------------------------------------------------------

TEST_F(DecorationTest, ActionRowsCountTheirTokens) {
    // A row is 105 + (count - 1) * step * 105 wide, with the count taken without its sign. Three
    // tokens at 0.58 give 105 + 2 * 60.9 = 226.8, and none give 105 - 60.9 = 44.1. Happy faces use
    // 0.48 (50.4) and bank tokens 0.8 (84) whatever step the caller passes.
    struct Case {
        int count;
        AreaDecorator::TokenType kind;
        bool detail, number;
        float step; // the caller's
        const char* picture;
        size_t tokens;
        bool minus;
        float width; // for scale 1
    } cases[] = {
        {3, AreaDecorator::TT_CIVIL_ACTIONS, true, false, 0.58f, "GameScene/action_ball_civil.png", 3, false, 105 + 2 * 60.9f},
        {2, AreaDecorator::TT_MILITARY_ACTIONS, false, false, 0.58f, "Cards/img/token_red.png", 2, false, 105 + 60.9f},
        // Unhappy faces are counted without a sign, at the faces' own step.
        {-2, AreaDecorator::TT_HAPPY_FACES, false, false, 0.58f, "GameScene/smile_discontent.png", 2, false, 105 + 50.4f},
        {-2, AreaDecorator::TT_BLUE_TOKENS, false, false, 0.58f, "GameScene/TokenBlue.png", 2, true, 105 + 60.9f},
        {2, AreaDecorator::TT_YELLOW_BANK_TOKENS, false, false, 0.1f, "GameScene/TokenYellow.png", 2, false, 105 + 84},
        {0, AreaDecorator::TT_CIVIL_ACTIONS, false, true, 0.58f, nullptr, 0, false, 105 * (1 - 0.58f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " of kind " << c.kind);
        Ptr<QOR::Area> row = AreaDecorator::MakeActionsArea(c.count, c.kind, c.detail, c.number, 1.0f, 0, c.step);
        EXPECT_NEAR(row->GetWidth(), c.width, 1e-3f);
        EXPECT_FLOAT_EQ(row->GetHeight(), 105);
        std::vector<QOR::Area*> pieces = Pieces(*row);
        size_t tokens = 0;
        bool minus = false, zero = false;
        for (QOR::Area* piece : pieces) {
            // The row without tokens names no picture, so there is nothing to look up or count for
            // it.
            if (c.picture && piece->GetTexture() == Picture(c.picture))
                ++tokens;
            minus = minus || piece->GetTexture() == Picture("Cards/img/minus.png");
            zero = zero || piece->GetTexture() == Picture("Cards/img/big_0.png");
        }
        EXPECT_EQ(tokens, c.tokens);
        // Only the negative blue tokens get a minus sign, and it does not widen the row: the width
        // is the same as for two tokens without a sign.
        EXPECT_EQ(minus, c.minus);
        EXPECT_EQ(zero, c.number) << "the number flag draws the count";
        // Tokens, sign and number must account for every child, so an extra piece fails the test
        // even if its picture is not one of those counted above.
        EXPECT_EQ(pieces.size(), c.tokens + (c.minus ? 1 : 0) + (c.number ? 1 : 0));
    }
    // Tinted yellow tokens, rotated tokens.
    Ptr<QOR::Area> tinted = AreaDecorator::MakeActionsArea(1, AreaDecorator::TT_YELLOW_TINTED, false, false, 1, 0.5f, 1);
    // The row has a single token, so the first child is the one that carries the tint and the
    // angle; neither is read from the row itself.
    QOR::Area* token = Pieces(*tinted).front();
    EXPECT_EQ(token->GetColor().r, 241);
    EXPECT_EQ(token->GetColor().g, 115);
    EXPECT_EQ(token->GetColor().b, 10);
    EXPECT_FLOAT_EQ(token->GetAngle(), 0.5f);
}

TEST_F(DecorationTest, WonderStagesAndPaintings) {
    // Three stages with one built, 40 for each: 3 * 40 = 120 wide. The built ones come first and
    // the rest show the empty token.
    Ptr<QOR::Area> stages = AreaDecorator::MakeWonderPhasesArea(3, 1, 40);
    EXPECT_FLOAT_EQ(stages->GetWidth(), 120);
    EXPECT_FLOAT_EQ(stages->GetHeight(), 40);
    EXPECT_FLOAT_EQ(stages->GetPivot().x, 0.5f);
    std::vector<QOR::Area*> tokens = Pieces(*stages);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0]->GetTexture(), Picture("GameScene/TokenBlue.png"));
    EXPECT_EQ(tokens[1]->GetTexture(), Picture("GameScene/TokenBlue_empty.png"));
    EXPECT_EQ(tokens[2]->GetTexture(), Picture("GameScene/TokenBlue_empty.png"));
    EXPECT_FLOAT_EQ(tokens[2]->GetX(), 84);

    // Room is kept for all four paintings, 4 * 45 = 180, but only the two held are drawn; there
    // are no empty placeholders as there are for wonder stages.
    Ptr<QOR::Area> paintings = AreaDecorator::MakeLouvreTokensArea(4, 2, 45);
    EXPECT_FLOAT_EQ(paintings->GetWidth(), 180);
    std::vector<QOR::Area*> shown = Pieces(*paintings);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[1]->GetWidth(), 38);
    // The second painting is centred in its 45 wide slot: 45 + 22.5 = 67.5, and 22.5 down.
    EXPECT_FLOAT_EQ(shown[1]->GetX(), 67.5f);
    EXPECT_FLOAT_EQ(shown[1]->GetY(), 22.5f);
}

} // namespace
