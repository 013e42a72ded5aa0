// The token banks of a seat: the step tables, the banks' markers and
// arrangement, the overflow scale, the happiness faces, the worker price
// and the two layouts.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "VURNCivil.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBankTables.h"
#include "VURNTokenBanks.h"

#include <cmath>

using Brask::Ptr;
using VURN::TokenBanks;

namespace {

// The rows sit on both sides of the steps: from 4 to 5 tokens left, consumption falls from 4 to 3
// and the population cost from 7 to 5. A count below zero is accepted, and it is not the same as
// zero for consumption: -1 gives 4, 0 gives 6.
TEST(TokenBankSteps, TablesByTokensLeft) {
    struct Row {
        int left, corruption, consumption, populationCost;
    };
    const Row rows[] = {{-1, 6, 4, 100}, {0, 6, 6, 100}, {1, 4, 4, 7},  {4, 4, 4, 7},   {5, 4, 3, 5},
                        {8, 2, 3, 5},    {10, 2, 2, 4},  {12, 0, 2, 4}, {16, 0, 1, 3}, {17, 0, 0, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.left);
        EXPECT_EQ(TokenBanks::GetCorruption(row.left), row.corruption);
        EXPECT_EQ(TokenBanks::GetConsumption(row.left), row.consumption);
        EXPECT_EQ(TokenBanks::GetPopulationCost(row.left), row.populationCost);
    }
}

// Between two whole counts the value is interpolated: 4.75 lies three quarters of the way from 4
// to 3, so 3.25, and 0.5 lies midway between 100 and 7, so 53.5. On whole counts, also below zero
// and past the last step, it must equal the integer table.
TEST(TokenBankSteps, FloatFormsRunLinearlyBetweenSteps) {
    EXPECT_FLOAT_EQ(TokenBanks::GetConsuptionAsFloat(4.5f), 3.5f);
    EXPECT_FLOAT_EQ(TokenBanks::GetPopulationCostAsFloat(0.5f), 53.5f);
    EXPECT_FLOAT_EQ(TokenBanks::GetConsuptionAsFloat(4.75f), 3.25f);
    for (int left = -1; left <= 20; ++left) {
        EXPECT_FLOAT_EQ(TokenBanks::GetConsuptionAsFloat(float(left)), float(TokenBanks::GetConsumption(left)));
        EXPECT_FLOAT_EQ(TokenBanks::GetPopulationCostAsFloat(float(left)),
                        float(TokenBanks::GetPopulationCost(left)));
    }
}

class TokenBanksTest : public ::testing::Test {
protected:
    // The defaults let plain tests build the fixture, while derived fixtures pass another surface
    // or the tutorial flag. Both must reach the world before the banks are made, as the banks are
    // built against it.
    explicit TokenBanksTest(SceneTest::Surface surface = {}, bool tutorial = false) : world(surface, tutorial) {
        banks = new TokenBanks();
        banks->SetOwner(world.players[0].get());
    }
    VURN::PlayerImage& Image() { return *world.players[0]->GetPlayerImage(); }
    // A rules card of this identifier, finished by the seat.
    void FinishWonder(const char* id) {
        Ptr<VURN::Civil> wonder(
            new VURN::Civil(*VURNTest::YamlTree((std::string("{id: ") + id + ", type: wonder, age: 3}").c_str())));
        // The fixture keeps its own reference, so the card lives through the test however the
        // image's list holds it.
        wonders.push_back(wonder);
        Image().finishedWonders.push_back(wonder.get());
    }

    SceneTest::SceneWorld world;
    Ptr<TokenBanks> banks;
    std::vector<Ptr<VURN::Civil>> wonders;
};

// Sections count from 0 at the left and empty from the right. With 10 tokens, section 2 is the
// first empty one and shows -2; with 5 it is section 1 with -4, and with none section 0 with -6.
// From 11 up no section is empty and the marker is hidden.
TEST_F(TokenBanksTest, BlueMarkerStandsInTheFirstEmptySection) {
    TokenBanks::BlueTokenBank& blue = *banks->GetTokenBankBlue();
    const float w = blue.GetWidth();
    // Counts with the marker's text and section; "" for no marker.
    struct Case {
        int count;
        const char* text;
        int section;
    };
    // Taken down from a full bank, as the game empties it.
    const Case cases[] = {{16, "", 0}, {11, "", 0},  {10, "-2", 2}, {6, "-2", 2},
                          {5, "-4", 1}, {1, "-4", 1}, {0, "-6", 0}};
    banks->CreateBlueTokens(16);
    for (const Case& c : cases) {
        // Tokens are only taken here, never added, so the cases have to stay in falling order of
        // count.
        while (banks->GetBlueTokensCount() > c.count)
            banks->TakeBlueToken();
        SCOPED_TRACE(c.count);
        ASSERT_EQ(banks->GetBlueTokensCount(), c.count);
        const bool shown = *c.text != 0;
        EXPECT_EQ(blue.GetCorruptionLabel()->IsVisible(), shown);
        EXPECT_EQ(blue.GetCorruptionIcon()->IsVisible(), shown);
        if (!shown)
            continue;
        EXPECT_STREQ(blue.GetCorruptionLabel()->GetText(), c.text);
        // Sections are 0.258 of the width apart, so the label for section 2 is expected at 0.516w
        // + 0.02w = 0.536w.
        EXPECT_NEAR(blue.GetCorruptionLabel()->GetX(), 0.258f * w * float(c.section) + 0.02f * w, 0.01f);
        EXPECT_NEAR(blue.GetCorruptionIcon()->GetX(), 0.258f * w * float(c.section) + 0.44f * 0.244f * w, 0.01f);
    }
}

TEST_F(TokenBanksTest, BlueTokensFillTwoSectionsOfFiveThenPairs) {
    TokenBanks::BlueTokenBank& blue = *banks->GetTokenBankBlue();
    const float w = blue.GetWidth(), h = blue.GetHeight();
    // A section of 0.244w holds three columns of tokens of side s with four equal gaps e around
    // them. c is the step from column to column, d the step from section to section.
    const float s = 0.7f * h, e = (0.244f * w - 3 * s) / 4, c = s + e, d = 0.258f * w;
    const float top = -0.21f * h, bottom = 0.19f * h, middle = (top + bottom) / 2;
    banks->CreateBlueTokens(13);
    struct Place {
        int index;
        float x, y;
    };
    // In the first two sections a lone token stands halfway up in the first column, followed by
    // two pairs, top before bottom. The third section has no lone lead: 10 and 11 form a pair, and
    // 12, still without a partner, stands at the bottom.
    const Place places[] = {{0, e, middle},         {1, e + c, top},         {4, e + 2 * c, bottom},
                            {5, d + e, middle},     {9, d + e + 2 * c, bottom}, {10, 2 * d + e, top},
                            {11, 2 * d + e, bottom}, {12, 2 * d + e + c, bottom}};
    for (const Place& place : places) {
        SCOPED_TRACE(place.index);
        const QOR::Token& token = *blue.GetToken(place.index);
        EXPECT_NEAR(token.GetX(), place.x, 0.01f);
        EXPECT_NEAR(token.GetY(), place.y, 0.01f);
        EXPECT_NEAR(token.GetWidth(), s, 0.01f);
    }
    // Eleven tokens: the lone eleventh drops to the bottom row of the third section.
    banks->TakeBlueToken();
    // Token 10 stood in the top row as long as 11 lay below it, so taking a token also rearranges
    // those that remain.
    banks->TakeBlueToken();
    EXPECT_NEAR(blue.GetToken(10)->GetY(), bottom, 0.01f);
}

TEST_F(TokenBanksTest, ConsumptionMarkerFollowsTheSectionsInUse) {
    TokenBanks::YellowTokenBank& yellow = *banks->GetTokenBankYellow();
    const float w = yellow.GetWidth();
    banks->CreateYellowTokens(18);
    EXPECT_FALSE(yellow.GetConsumptionLabel()->IsVisible());
    EXPECT_FALSE(yellow.GetConsumptionSack()->IsVisible());
    // Two tokens fewer make 16, the count at which the consumption table goes from 0 to 1, so the
    // marker appears with -1, far to the right.
    banks->TakeYellowToken();
    banks->TakeYellowToken();
    EXPECT_TRUE(yellow.GetConsumptionLabel()->IsVisible());
    EXPECT_STREQ(yellow.GetConsumptionLabel()->GetText(), "-1");
    EXPECT_NEAR(yellow.GetConsumptionLabel()->GetX(), 0.82f * w, 0.01f);
    // Drains the bank; the loop ends on the null that an empty bank returns. The marker has then
    // moved to the left end and shows -6, the table's value for 0.
    while (banks->TakeYellowToken()) {
    }
    EXPECT_STREQ(yellow.GetConsumptionLabel()->GetText(), "-6");
    EXPECT_NEAR(yellow.GetConsumptionLabel()->GetX(), 0.02f * w, 0.01f);
    EXPECT_TRUE(yellow.GetConsumptionSack()->IsVisible());
    EXPECT_EQ(banks->TakeYellowToken(), nullptr);
}

TEST_F(TokenBanksTest, YellowTokensLieFourToASection) {
    TokenBanks::YellowTokenBank& yellow = *banks->GetTokenBankYellow();
    const float w = yellow.GetWidth(), h = yellow.GetHeight();
    // a is the width of one section. The five sections leave 0.04w for the four gaps between them,
    // so d, the step to the next section, is 0.202w.
    const float a = 0.192f * w, d = a + (w - 5 * a) / 4;
    banks->CreateYellowTokens(1);
    // A lone token stands in the bottom row.
    EXPECT_NEAR(yellow.GetToken(0)->GetY(), -0.04f * h, 0.01f);
    // Adds to the token already there, making six. Token 0 now has a partner and rises to the top
    // row, where it had stood at the bottom alone.
    banks->CreateYellowTokens(5);
    const float s = 1.133f * h;
    struct Place {
        int index;
        float x, y;
    };
    // The tokens, of side s, are taller than the bank. The left pair starts 0.01w before its
    // section and the right pair ends 0.01w after it; tokens 4 and 5 begin the next section.
    const Place places[] = {{0, -0.01f * w, -0.627f * h},      {1, -0.01f * w, -0.04f * h},
                            {2, a + 0.01f * w - s, -0.627f * h}, {3, a + 0.01f * w - s, -0.04f * h},
                            {4, d - 0.01f * w, -0.627f * h},     {5, d - 0.01f * w, -0.04f * h}};
    for (const Place& place : places) {
        SCOPED_TRACE(place.index);
        EXPECT_NEAR(yellow.GetToken(place.index)->GetX(), place.x, 0.01f);
        EXPECT_NEAR(yellow.GetToken(place.index)->GetY(), place.y, 0.01f);
    }
    // The detail look lays them smaller, inside the bank.
    banks->ChangeTokensVisualMode(true);
    EXPECT_NEAR(yellow.GetToken(0)->GetY(), -0.21f * h, 0.01f);
    EXPECT_NEAR(yellow.GetToken(0)->GetWidth(), 0.66f * h, 0.01f);
    EXPECT_NEAR(yellow.GetToken(0)->GetX(), 0.02f * w, 0.01f);
}

TEST_F(TokenBanksTest, FullYellowBankShrinksToFit) {
    // Up to 20 tokens the scale is 1. Beyond that it is 10 divided by the number of pairs, a lone
    // token counting as a pair: 21 and 22 make 11, 23 makes 12.
    const std::pair<int, float> cases[] = {{20, 1.0f}, {21, 10.0f / 11}, {22, 10.0f / 11}, {23, 10.0f / 12}};
    int count = 0;
    for (const auto& [n, scale] : cases) {
        // CreateYellowTokens adds, so just the difference to the last case is passed.
        banks->CreateYellowTokens(n - count);
        count = n;
        EXPECT_FLOAT_EQ(banks->GetTokenBankYellow()->GetScaleX(), scale) << n;
        EXPECT_FLOAT_EQ(banks->GetTokenBankYellow()->GetScaleY(), scale) << n;
    }
    // Three tokens fewer bring 23 back to 20, and the scale must return to 1 by itself.
    banks->TakeYellowToken();
    banks->TakeYellowToken();
    banks->TakeYellowToken();
    EXPECT_FLOAT_EQ(banks->GetTokenBankYellow()->GetScaleX(), 1.0f);
}

TEST_F(TokenBanksTest, FacesShowHappyDiscontentAndUnhappy) {
    Image().yellowBank = 3; // the population needs six faces
    Image().happyFaces = 3;
    banks->CreateFreeWorkers(2);
    using S = TokenBanks::SmileType;
    // Three happy faces fill 0 to 2, the two idle workers cover 3 and 4, and the sixth needed face
    // has nobody, so it is unhappy. Faces 6 and 7 are not needed and stay hidden.
    const S expected[] = {S::Happy,     S::Happy,   S::Happy,  S::Discontent,
                          S::Discontent, S::Unhappy, S::Hidden, S::Hidden};
    for (int k = 0; k < TokenBanks::kFaces; ++k) {
        EXPECT_EQ(banks->GetFaceType(k), expected[k]) << k;
        EXPECT_EQ(banks->GetFace(k)->IsVisible(), expected[k] != S::Hidden) << k;
    }
    for (const auto& worker : banks->GetTokenBankFreeWorkers()->GetTokens())
        EXPECT_EQ(worker->GetColor(), CIwColour(241, 115, 10, 255));

    // With more happy faces fewer workers idle; a taken worker turns white again.
    banks->CreateFreeWorkers(1);
    // The third idle worker covers face 5, so no unhappy face is left.
    EXPECT_EQ(banks->GetFaceType(5), S::Discontent);
    Image().happyFaces = 5;
    // The take also brings the faces up to date with the happy count written just before. Six
    // faces are needed and five are happy, so of the two workers left one is tinted and the other
    // turns white.
    Ptr<QOR::Token> taken = banks->TakeFreeWorker();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetColor(), CIwColour(255, 255, 255, 255));
    EXPECT_EQ(banks->GetFaceType(4), S::Happy);
    EXPECT_EQ(banks->GetFaceType(5), S::Discontent);
    QOR::TokenBank& pool = *banks->GetTokenBankFreeWorkers();
    EXPECT_EQ(pool.GetToken(0)->GetColor(), CIwColour(241, 115, 10, 255));
    EXPECT_EQ(pool.GetToken(1)->GetColor(), CIwColour(255, 255, 255, 255));
}

TEST_F(TokenBanksTest, FacesStandUnderTheSectionsEmptiedFirst) {
    const float w = banks->GetTokenBankYellow()->GetWidth();
    // Face 0 is the rightmost and the numbers run to the left, as the yellow tokens at the right
    // end are taken first. The faces are children of the yellow bank, so x is relative to it.
    const float x[] = {0.867f, 0.667f, 0.516f, 0.416f, 0.316f, 0.216f, 0.116f, 0.016f};
    for (int k = 0; k < TokenBanks::kFaces; ++k) {
        EXPECT_NEAR(banks->GetFace(k)->GetX(), x[k] * w, 0.01f) << k;
        EXPECT_EQ(banks->GetFace(k)->GetParent(), banks->GetTokenBankYellow());
    }
}

TEST_F(TokenBanksTest, WorkerPriceAndTheLiner) {
    // The price follows the image's count, not the tokens lying in the bank, of which this test
    // makes none. The field is written directly, so UpdateRaisePopLabel has to be called to show
    // the change: 10 left costs 4.
    Image().yellowBank = 10;
    banks->UpdateRaisePopLabel();
    QOR::BMLabel& label = *banks->GetPopulationCostLabel();
    EXPECT_TRUE(label.IsVisible());
    EXPECT_STREQ(label.GetText(), "4");
    const float y = label.GetY();
    // The icon does not exist until the seat has finished the wonder.
    EXPECT_EQ(banks->GetLinerIcon(), nullptr);

    // No yellow token left: no worker can be raised, the liner still shows.
    Image().yellowBank = 0;
    FinishWonder("OCEAN_LINER_SERVICE");
    Image().linerUsed = true;
    banks->UpdateRaisePopLabel();
    EXPECT_FALSE(label.IsVisible());
    EXPECT_FALSE(banks->GetSackIcon()->IsVisible());
    ASSERT_NE(banks->GetLinerIcon(), nullptr);
    EXPECT_TRUE(banks->GetLinerIcon()->IsVisible());
    // The label is moved up although it is hidden at this moment, so its height is right when it
    // shows again.
    EXPECT_FLOAT_EQ(label.GetY(), y - 30) << "the liner lifts the cost";
    EXPECT_FLOAT_EQ(banks->GetLinerIcon()->GetY(), 100);
}

struct WideBanks : TokenBanksTest {
    // The surface has to be given at construction, since the banks are laid out for the world they
    // are created in.
    WideBanks() : TokenBanksTest(SceneTest::Surface{2048, 1152}) {}
};

TEST_F(WideBanks, WideScreensTakeTheFlatLayout) {
    EXPECT_FLOAT_EQ(banks->GetWidth(), 1340);
    EXPECT_FLOAT_EQ(banks->GetHeight(), 122);
    EXPECT_FLOAT_EQ(banks->GetTokenBankBlue()->GetX(), 805);
    EXPECT_FLOAT_EQ(banks->GetTokenBankYellow()->GetWidth(), 583);
    EXPECT_FLOAT_EQ(banks->GetPoolHomeX(), 705);
    EXPECT_FLOAT_EQ(banks->GetRaisePopulationButton()->GetScaleX(), 0.55f);
}

struct TutorialBanks : TokenBanksTest {
    TutorialBanks() : TokenBanksTest(SceneTest::Surface{}, true) {}
};

TEST_F(TutorialBanks, FirstTutorialRoundHidesTheBanks) {
    EXPECT_FALSE(banks->GetTokenBankFreeWorkers()->IsVisible());
    EXPECT_FALSE(banks->GetRaisePopulationButton()->IsVisible());
    EXPECT_FALSE(banks->GetTokenBankBlue()->IsVisible());
    EXPECT_FALSE(banks->GetTokenBankYellow()->IsVisible());
    // The face row is the one part checked here that stays visible while the pool, the button and
    // both banks are hidden.
    EXPECT_TRUE(banks->GetFaceRowArea()->IsVisible());
}

TEST_F(TokenBanksTest, DetailLookAndDialogMode) {
    banks->InitTokens();
    EXPECT_EQ(banks->GetBlueTokensCount(), 16);
    EXPECT_EQ(banks->GetYellowTokensCount(), 18);
    EXPECT_EQ(banks->GetFreeWorkersCount(), 1);
    banks->ChangeTokensVisualMode(true);
    EXPECT_TRUE(banks->GetTokenBankYellow()->IsZoomed());
    EXPECT_EQ(banks->GetTokenBankFreeWorkers()->GetBgColor(), CIwColour(255, 255, 255, 204));
    EXPECT_EQ(banks->GetTokenBankBlue()->GetBgColor(), CIwColour(255, 255, 255, 204));
    banks->ChangeTokensVisualMode(false);
    EXPECT_EQ(banks->GetTokenBankFreeWorkers()->GetBgColor(), CIwColour(128, 128, 128, 140));

    // With 18 tokens the consumption label is hidden anyway. Going down to 16 makes it visible, so
    // the last check shows that dialog mode is what hides it.
    banks->TakeYellowToken();
    banks->TakeYellowToken();
    QOR::Area& face = *banks->GetFace(0);
    const float h = banks->GetTokenBankYellow()->GetHeight();
    // Worked out before SetDialogMode, which changes the face's size and position. Afterwards x
    // equals the old centre and not the old left edge, y is the old centre plus 20, and the width
    // is the bank's height.
    const float centreX = face.GetX() + face.GetWidth() / 2, centreY = face.GetY() + face.GetHeight() / 2;
    banks->SetDialogMode();
    EXPECT_FLOAT_EQ(face.GetX(), centreX);
    EXPECT_FLOAT_EQ(face.GetY(), centreY + 20);
    EXPECT_FLOAT_EQ(face.GetWidth(), h);
    EXPECT_FALSE(banks->GetTokenBankYellow()->GetConsumptionLabel()->IsVisible());
}

} // namespace
