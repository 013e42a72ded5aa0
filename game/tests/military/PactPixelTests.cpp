// Military cards drawn for real on OpenGL (SDL's offscreen driver, Mesa):
// a pact card whose side marks, given solid red and blue pictures of the
// test's own, show at the card's left and right edges over the face; and a
// tactic carrying two players' tokens beside cards of other kinds. The
// frames are saved as pact_card.png and military_cards.png beside the test
// program.
#include <gtest/gtest.h>

#include "GLFrameFixture.h"
#include "MilitaryFixture.h"
#include "VURNTacticToken.h"

using Brask::Ptr;
using ComponentTest::Pixel;
using VURN::MilitaryCard;

namespace {

class PactPixelTest : public ComponentTest::GLFrameFixture<MilitaryTest::Fixture> {
protected:
    void DrawTwice(const Ptr<QOR::Area>& root) {
        for (int frame = 0; frame < 2; ++frame) {
            Frame(Ptr<QOR::Component>(root.get()), 0);
            BeginFrame(CIwColour(0, 0, 0, 255));
            DrawTree(Ptr<QOR::Component>(root.get()), 0);
        }
    }
};

TEST_F(PactPixelTest, SideMarksInTheirColoursAtBothEdges) {
    Solid("Cards/img/military/pactA_red.png", CIwColour(255, 0, 0, 255));
    Solid("Cards/img/military/pactB_blue.png", CIwColour(0, 0, 255, 255));
    Ptr<QOR::Area> root = Root();
    Ptr<MilitaryCard> card = Card(Mil("OPEN_BORDERS_AGREEMENT"));
    card->SetPactProperties(Brask::COLOR_RED, Brask::COLOR_RED, Brask::COLOR_BLUE);
    card->SetBig();
    card->SetFacing(QOR::Card::FACE_UP);
    const float scale = 0.7f, left = 20, top = 10;
    card->SetScaleXY(scale, scale);
    root->Add(card, left, top);

    DrawTwice(root);
    SaveFrame("pact_card.png");

    // Inside each mark: 385 to 539 units down the designed card, 104 wide.
    const float y = 460 * k, inset = 50 * k, W = card->GetWidth();
    const Pixel a = At(int(left + inset * scale), int(top + y * scale));
    const Pixel b = At(int(left + (W - inset) * scale), int(top + y * scale));
    EXPECT_GT(a[0], 200);
    EXPECT_LT(a[1], 60);
    EXPECT_LT(a[2], 60);
    EXPECT_LT(b[0], 60);
    EXPECT_LT(b[1], 60);
    EXPECT_GT(b[2], 200);
    // Between the marks the face shows neither side's colour.
    const Pixel middle = At(int(left + W / 2 * scale), int(top + y * scale));
    EXPECT_FALSE(middle[0] > 200 && middle[1] < 60 && middle[2] < 60);
    EXPECT_FALSE(middle[2] > 200 && middle[0] < 60 && middle[1] < 60);
}

TEST_F(PactPixelTest, TacticTokensInTheirPlayersColoursAlongTheTop) {
    Ptr<QOR::Area> root = Root();
    Ptr<MilitaryCard> tactic = Card(Mil("LINE_INFANTRY"));
    tactic->SetFacing(QOR::Card::FACE_UP);
    std::vector<Ptr<VURN::TacticToken>> tokens;
    for (int i : {0, 1}) {
        Ptr<VURN::TacticToken> token(new VURN::TacticToken());
        token->SetPlayer(players[size_t(i)].get());
        tactic->PutTacticToken(token.get());
        tokens.push_back(token);
    }
    const float scale = 0.6f, left = 10, top = 10;
    tactic->SetScaleXY(scale, scale);
    root->Add(tactic, left, top);
    // Other kinds beside it, for a person to look at.
    struct Other {
        const char* id;
        bool small;
        float x, y;
    } others[] = {{"DEFENCE_COLONISATION_1", false, 180, 10}, {"OPEN_BORDERS_AGREEMENT", true, 290, 10}};
    for (const Other& o : others) {
        Ptr<MilitaryCard> card = Card(Mil(o.id));
        if (o.small)
            card->SetSmall();
        card->SetFacing(QOR::Card::FACE_UP);
        card->SetScaleXY(0.4f, 0.4f);
        root->Add(card, o.x, o.y);
    }
    DrawTwice(root);
    SaveFrame("military_cards.png");

    // A little below each token's top, in its body: the first red, the second blue.
    const float W = tactic->GetWidth(), y = top + (0.045f * W + 0.3f * W * 336 / 160 * 0.12f) * scale;
    const Pixel red = At(int(left + 0.19f * W * scale), int(y));
    const Pixel blue = At(int(left + 0.39f * W * scale), int(y));
    EXPECT_GT(red[0], red[2] + 80);
    EXPECT_GT(blue[2], blue[0] + 80);
}

} // namespace
