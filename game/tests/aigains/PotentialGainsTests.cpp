// The whole estimate on positions of real games: finite, repeatable, the
// position unchanged, and no more civil actions spent than the horizon has.
#include "GainsWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using AITest::GainsWorld;
using Ratings = VURN::AI::TreeNode::Ratings;

// Two and four seats over three ages give 18 seat images, and each runs eight argument sets twice,
// so 288 estimates in all.
TEST_F(GainsWorld, EstimateIsFiniteRepeatableAndLeavesThePositionAlone) {
    for (int seats : {2, 4}) {
        for (int age : {0, 2, 3}) {
            // Difficulty 2: no random shifts, the same arguments give the same gains.
            Position({.seats = seats, .age = age, .difficulty = 2});
            for (int seat = 0; seat < seats; ++seat) {
                VURN::PlayerImage& image = Image(seat);
                // Taken once before the seat's 16 estimates and compared after the last, so a
                // mismatch names the seat but not the call that changed it.
                const std::string before = VURNTest::Describe(image);
                const Ratings current(&image);
                // Age 4 lies past the last age, where only cards that still score are weighed, or
                // strength cards alone with strengthOnly.
                for (int evaluatedAge : {age, 4})
                    for (bool future : {false, true})
                        for (bool strengthOnly : {false, true}) {
                            SCOPED_TRACE(testing::Message() << seats << " seats, age " << age << ", seat " << seat
                                                            << ", evaluated age " << evaluatedAge << ", future "
                                                            << future << ", strength only " << strengthOnly);
                            // The row is the game's own, from root: the fixture's row member is
                            // left empty by Position and would add no cards.
                            const Ratings a = root->CalculatePotentialGains(
                                current, &image, root->GetCardRow(), 2.5f, evaluatedAge, future, false, strengthOnly);
                            const Ratings b = root->CalculatePotentialGains(
                                current, &image, root->GetCardRow(), 2.5f, evaluatedAge, future, false, strengthOnly);
                            // Two infinite results could still compare equal, so being finite is
                            // checked apart from being repeatable.
                            EXPECT_TRUE(AllFinite(a));
                            EXPECT_TRUE(a.Equals(b));
                        }
                EXPECT_EQ(VURNTest::Describe(image), before) << "seat " << seat;
            }
        }
    }
}

// The opponent lends the same working state to one estimate after the
// other: nothing an estimate leaves in it may reach the next. The same
// estimates taken in the opposite order, each after a different one, give
// the same gains bit for bit.
TEST_F(GainsWorld, EstimateDoesNotDependOnTheEstimateBefore) {
    for (int age : {1, 2, 3}) {
        // Difficulty 2 matters here too: with random shifts the two passes could differ for
        // reasons other than their order.
        Position({.seats = 4, .age = age, .difficulty = 2});
        struct Call {
            int seat;
            int evaluatedAge;
            bool future;
            bool strengthOnly;
        };
        // Four seats with two evaluated ages and two values of each flag make 32 calls per age.
        std::vector<Call> calls;
        for (int seat = 0; seat < 4; ++seat)
            for (int evaluatedAge : {age, 4})
                for (bool future : {false, true})
                    for (bool strengthOnly : {false, true})
                        calls.push_back({seat, evaluatedAge, future, strengthOnly});
        // The ratings are rebuilt from the image on each call, so both passes start from equal
        // input only while no estimate changes the image.
        auto estimate = [this](const Call& call) {
            VURN::PlayerImage& image = Image(call.seat);
            return root->CalculatePotentialGains(Ratings(&image), &image, root->GetCardRow(), 2.5f, call.evaluatedAge,
                                                 call.future, false, call.strengthOnly);
        };
        std::vector<Ratings> forward;
        for (const Call& call : calls)
            forward.push_back(estimate(call));
        // The index drops before the body runs, so the unsigned i goes from 31 to 0 and the loop
        // ends without using a wrapped value. Call 5, which followed call 4 in the first pass, now
        // follows call 6.
        for (size_t i = calls.size(); i-- > 0;) {
            const Call& call = calls[i];
            SCOPED_TRACE(testing::Message() << "age " << age << ", seat " << call.seat << ", evaluated age "
                                            << call.evaluatedAge << ", future " << call.future
                                            << ", strength only " << call.strengthOnly);
            EXPECT_TRUE(estimate(call).Equals(forward[i]));
        }
    }
}

TEST_F(GainsWorld, GainsBeyondTheHorizonsCivilActionsAreScaledDown) {
    Position({.seats = 3, .age = 1, .difficulty = 2});
    VURN::PlayerImage& image = Image(1);
    // The horizon holds 2 * 1.5 = 3 actions, so the values spent beforehand lie below, exactly at
    // and well above it.
    for (float spentAlready : {0.0f, 3.0f, 12.0f}) {
        Ratings current(&image);
        current.civilActions() = 2.0f;
        current.civilActionsSpent() = spentAlready;
        Ratings gains = root->CalculatePotentialGains(current, &image, root->GetCardRow(), 1.5f, 1, false, false, false);
        const float actions = 2.0f * 1.5f;
        EXPECT_LE(gains.civilActionsSpent(), actions + 1e-4f) << spentAlready;
        EXPECT_GT(gains.civilActionCoverage(), 0.0f);
        EXPECT_LE(gains.civilActionCoverage(), 1.0f);
        // Only 12 gets here, since the comparison is strict: spending must come down to 3 and
        // coverage below 1. At exactly 3 just the general bounds above apply.
        if (spentAlready > actions) {
            EXPECT_NEAR(gains.civilActionsSpent(), actions, 1e-4f);
            EXPECT_LT(gains.civilActionCoverage(), 1.0f);
        }
    }
}

} // namespace
