// Tokens and token banks: colours, the grid that fits the inner size, the
// scatter on the presentation generator, and the counts of an endless bank.
#include "ComponentFixture.h"
#include "QORTokenBank.h"

#include <tuple>

using Brask::Ptr;
using QOR::Token;
using QOR::TokenBank;

namespace {

// Checks tokens and the banks that hold them, from the tint of a single token to the layout and
// the counts of a bank. The expected positions are worked out from an inner area, which is the
// bank size less its padding, and a token size of 55 in the layout. An arranged bank fills a grid
// from the top left of that area, while a scattered one draws positions from the second generator.
// Taking and putting back tokens moves the taken count in opposite directions.
class Tokens : public ComponentTest::Fixture {
protected:
    // 200 x 60 inside padding 10, 20, 5, 30 (top, left, bottom, right).
    static Ptr<TokenBank> Bank(int tokens) {
        // The inner area is 250 - 20 - 30 = 200 wide and 75 - 10 - 5 = 60 high.
        Ptr<TokenBank> bank(new TokenBank());
        bank->SetPadding(10, 20, 5, 30);
        bank->SetBankSize(250, 75);
        bank->CreateTokens(tokens);
        return bank;
    }
};

TEST_F(Tokens, EachColourNumberTintsTheToken) {
    const std::tuple<Token::TokenColor, Token::TokenColor, CIwColour> cases[] = {
        {Token::WHITE, Token::WHITE, CIwColour(255, 255, 255, 255)},
        {Token::BLUE, Token::BLUE, CIwColour(24, 116, 205, 255)},
        {Token::BROWN, Token::BROWN, CIwColour(139, 90, 43, 255)},
        {Token::BLACK, Token::BLACK, CIwColour(0, 0, 0, 255)},
        {Token::TokenColor(40), Token::OTHER_COLOR, CIwColour(205, 0, 0, 255)}, // the red tint stays
    };
    for (const auto& [asked, number, tint] : cases) {
        // Starting from red matters for the last case: the unknown number 40 becomes OTHER_COLOR
        // but leaves the tint as it was.
        Token token(Token::RED);
        token.SetTokenColor(asked);
        EXPECT_EQ(number, token.GetTokenColor());
        EXPECT_EQ(tint.r, token.GetColor().r) << "colour " << asked;
        EXPECT_EQ(tint.g, token.GetColor().g) << "colour " << asked;
        EXPECT_EQ(tint.b, token.GetColor().b) << "colour " << asked;
    }
    Token plain;
    EXPECT_EQ(Token::BLUE, plain.GetTokenColor());
    EXPECT_EQ(50, plain.GetWidth());
}

TEST_F(Tokens, TheGridGrowsUntilEveryTokenHasAPlace) {
    // (tokens, single line, rows, columns, horizontal step, vertical step)
    const std::tuple<int, bool, int, int, float, float> cases[] = {
        {5, false, 2, 4, 145.0f / 3, 5},
        {5, true, 1, 5, 36.25f, 0},
        {3, false, 1, 3, 55, 0}, // room to spare: spaced by the token size
        {1, false, 1, 3, 55, 0},
    };
    for (const auto& [count, single, rows, columns, stepX, stepY] : cases) {
        Ptr<TokenBank> bank(new TokenBank());
        bank->SetPadding(10, 20, 5, 30);
        bank->SetSingleLine(single);
        bank->SetBankSize(250, 75);
        bank->CreateTokens(count);
        EXPECT_EQ(rows, bank->GetRows()) << count << " tokens";
        EXPECT_EQ(columns, bank->GetColumns()) << count << " tokens";
        const Token& first = *bank->GetToken(0);
        EXPECT_FLOAT_EQ(20, first.GetX());
        EXPECT_FLOAT_EQ(10, first.GetY());
        // A bank of one token has no second one to measure against.
        if (count > 1) {
            EXPECT_NEAR(20 + stepX, bank->GetToken(1)->GetX(), 1e-4f) << count << " tokens";
        }
        if (rows > 1) {
            // Tokens fill row by row, so the index equal to the column count is the first token of
            // the second row.
            EXPECT_NEAR(10 + stepY, bank->GetToken(columns)->GetY(), 1e-4f) << count << " tokens";
        }
    }
}

TEST_F(Tokens, AnEndlessBankMakesATokenWhenTakenWhileEmpty) {
    Ptr<TokenBank> finite = Bank(0);
    EXPECT_EQ(nullptr, finite->TakeToken().get());
    // A failed take must not be counted.
    EXPECT_EQ(0, finite->GetTakenTokens());

    Ptr<TokenBank> endless = Bank(0);
    endless->SetInfinite(true);
    Ptr<Token> made = endless->TakeToken();
    ASSERT_NE(nullptr, made.get());
    // The made token is handed over without a parent and the bank stays empty, yet it counts as
    // taken.
    EXPECT_EQ(nullptr, made->GetParent());
    EXPECT_TRUE(endless->IsEmpty());
    EXPECT_EQ(1, endless->GetTakenTokens());
}

TEST_F(Tokens, TakingAndPuttingBackKeepTheCounts) {
    Ptr<TokenBank> bank = Bank(3);
    Ptr<Token> taken = bank->TakeToken();
    EXPECT_EQ(2, bank->GetTokenCount());
    EXPECT_EQ(1, bank->GetTakenTokens());
    bank->PutToken(taken);
    EXPECT_EQ(3, bank->GetTokenCount());
    EXPECT_EQ(0, bank->GetTakenTokens());
    // A token put back goes to the end and becomes a child of the bank again.
    EXPECT_EQ(taken.get(), bank->GetLastToken().get());
    EXPECT_EQ(bank.get(), taken->GetParent());

    Ptr<TokenBank> other = Bank(0);
    other->PutToken(bank->TakeToken());
    EXPECT_EQ(1, other->GetTokenCount()) << "moving is taking from one and putting into the other";
    bank->DeleteTokens(2);
    EXPECT_TRUE(bank->IsEmpty());
    // One token moved to the other bank and two deleted: deleting counts as taking.
    EXPECT_EQ(3, bank->GetTakenTokens());

    Ptr<TokenBank> mixed = Bank(2);
    mixed->Add(Ptr<QOR::Component>(new QOR::Component()));
    mixed->RemoveAllTokens();
    EXPECT_TRUE(mixed->GetChildren().empty()) << "every child goes";
    EXPECT_EQ(0, mixed->GetTokenCount());
}

TEST_F(Tokens, AScatteredBankDrawsFromThePresentationGeneratorOnlyWhenTokensArrive) {
    // Two different seeds let the states tell which generator was drawn from.
    game->GetRandom().SetSeed(11);
    game->GetRandom2().SetSeed(22);
    Ptr<TokenBank> bank(new TokenBank());
    // Scattering is chosen before the tokens arrive, so their creation already draws positions.
    bank->SetArranged(false);
    bank->SetBankSize(200, 100);
    bank->CreateTokens(3);
    EXPECT_EQ(11u, game->GetRandom().GetState()) << "the dealing generator is never touched";
    const unsigned afterCreate = game->GetRandom2().GetState();
    EXPECT_NE(22u, afterCreate);
    for (const auto& token : bank->GetTokens()) {
        // Half a token of 27.5 is kept free at both sides: x runs from 27.5 to 200 - 27.5 = 172.5.
        EXPECT_GE(token->GetX(), 27.5f);
        EXPECT_LE(token->GetX(), 27.5f + 145);
    }
    Ptr<Token> taken = bank->TakeToken();
    EXPECT_EQ(afterCreate, game->GetRandom2().GetState()) << "taking does not re-lay a scattered bank";
    bank->PutToken(taken);
    // Putting a token back is an arrival, so new positions are drawn.
    EXPECT_NE(afterCreate, game->GetRandom2().GetState());
}

} // namespace
