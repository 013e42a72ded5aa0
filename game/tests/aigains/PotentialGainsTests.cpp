// The whole estimate on positions of real games: finite, repeatable, the
// position unchanged, and no more civil actions spent than the horizon has.
#include "GainsWorld.h"

#include <gtest/gtest.h>

namespace {

using AITest::GainsWorld;
using Ratings = VURN::AI::TreeNode::Ratings;

TEST_F(GainsWorld, EstimateIsFiniteRepeatableAndLeavesThePositionAlone) {
    for (int seats : {2, 4}) {
        for (int age : {0, 2, 3}) {
            // Difficulty 2: no random shifts, the same arguments give the same gains.
            Position({.seats = seats, .age = age, .difficulty = 2});
            for (int seat = 0; seat < seats; ++seat) {
                VURN::PlayerImage& image = Image(seat);
                const std::string before = VURNTest::Describe(image);
                const Ratings current(&image);
                for (int evaluatedAge : {age, 4})
                    for (bool future : {false, true})
                        for (bool strengthOnly : {false, true}) {
                            SCOPED_TRACE(testing::Message() << seats << " seats, age " << age << ", seat " << seat
                                                            << ", evaluated age " << evaluatedAge << ", future "
                                                            << future << ", strength only " << strengthOnly);
                            const Ratings a = root->CalculatePotentialGains(
                                current, &image, root->GetCardRow(), 2.5f, evaluatedAge, future, false, strengthOnly);
                            const Ratings b = root->CalculatePotentialGains(
                                current, &image, root->GetCardRow(), 2.5f, evaluatedAge, future, false, strengthOnly);
                            EXPECT_TRUE(AllFinite(a));
                            EXPECT_TRUE(a.Equals(b));
                        }
                EXPECT_EQ(VURNTest::Describe(image), before) << "seat " << seat;
            }
        }
    }
}

TEST_F(GainsWorld, GainsBeyondTheHorizonsCivilActionsAreScaledDown) {
    Position({.seats = 3, .age = 1, .difficulty = 2});
    VURN::PlayerImage& image = Image(1);
    for (float spentAlready : {0.0f, 3.0f, 12.0f}) {
        Ratings current(&image);
        current.civilActions() = 2.0f;
        current.civilActionsSpent() = spentAlready;
        Ratings gains = root->CalculatePotentialGains(current, &image, root->GetCardRow(), 1.5f, 1, false, false, false);
        const float actions = 2.0f * 1.5f;
        EXPECT_LE(gains.civilActionsSpent(), actions + 1e-4f) << spentAlready;
        EXPECT_GT(gains.civilActionCoverage(), 0.0f);
        EXPECT_LE(gains.civilActionCoverage(), 1.0f);
        if (spentAlready > actions) {
            EXPECT_NEAR(gains.civilActionsSpent(), actions, 1e-4f);
            EXPECT_LT(gains.civilActionCoverage(), 1.0f);
        }
    }
}

} // namespace
