// The token banks and a card's tokens drawn for real on OpenGL (SDL's
// offscreen driver, Mesa). The frame is saved as token_banks.png beside
// the test program.
#include <gtest/gtest.h>

#include "CardVisualFixture.h"
#include "GLFrameFixture.h"
#include "VURNMyCard.h"
#include "VURNTokenBanks.h"

using Brask::Ptr;
using ComponentTest::Pixel;

namespace {

class TokenPixelTest : public ComponentTest::GLFrameFixture<CardVisualTest::Fixture> {};

TEST_F(TokenPixelTest, BanksAndCardTokensShowTheirColours) {
    Ptr<QOR::Area> root = Root();
    Ptr<VURN::TokenBanks> banks(new VURN::TokenBanks());
    banks->SetOwner(players[0].get());
    players[0]->GetPlayerImage()->yellowBank = 16;
    players[0]->GetPlayerImage()->happyFaces = 1;
    banks->InitTokens();
    banks->TakeYellowToken();
    banks->TakeYellowToken();
    banks->UpdateSmileImages();
    banks->SetScaleXY(0.35f, 0.35f);
    root->Add(banks, 10, 40);

    Ptr<VURN::MyCard> card(new VURN::MyCard());
    card->SetSize(300, 300);
    for (int i = 0; i < 3; ++i)
        card->PutYellowToken(Ptr<QOR::Token>(new QOR::Token(VURN::TokenBanks::GetYellowTokenTexture(false))));
    card->PutBlueToken(
        Ptr<QOR::Token>(new QOR::Token(Brask::ResourceManager::GetInstance()->GetTexture("GameScene/TokenBlue.png", true))));
    card->SetScaleXY(0.5f, 0.5f);
    root->Add(card, 20, 160);

    for (int frame = 0; frame < 2; ++frame) {
        Frame(Ptr<QOR::Component>(root.get()), 0);
        BeginFrame(CIwColour(0, 0, 0, 255));
        DrawTree(Ptr<QOR::Component>(root.get()), 0);
    }
    SaveFrame("token_banks.png");

    // A yellow and a blue token on the card, at their centres.
    const Pixel yellow = At(20 + 50 / 2, 160 + 170 / 2);
    EXPECT_GT(yellow[0], yellow[2]);
    EXPECT_GT(yellow[1], yellow[2]);
    const Pixel blue = At(20 + 50 / 2, 160 + 220 / 2);
    EXPECT_GT(blue[2], blue[0]);
    // The first blue token of the bank, in the middle row of its first section.
    const VURN::TokenBanks::BlueTokenBank& bank = *banks->GetTokenBankBlue();
    const QOR::Token& first = *bank.GetToken(0);
    const float s = 0.35f;
    const Pixel bankBlue = At(int(10 + (bank.GetX() + first.GetX() + first.GetWidth() / 2) * s),
                              int(40 + (bank.GetY() + first.GetY() + first.GetHeight() / 2) * s));
    EXPECT_GT(bankBlue[2], bankBlue[0]);
}

} // namespace
