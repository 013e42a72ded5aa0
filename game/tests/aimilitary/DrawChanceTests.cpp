// The chances of drawing cards of two kinds without replacement.
#include "VURNAI.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using VURN::AI;

double choose(int n, int k) {
    if (k < 0 || k > n)
        return 0.0;
    double value = 1.0;
    for (int i = 1; i <= k; ++i)
        value = value * (double)(n - k + i) / (double)i;
    return value;
}

// The closed form: C(nA, kA) C(nB, kB) / C(nA + nB, kA + kB).
double hypergeometric(int kA, int kB, int nA, int nB) {
    if (kA > nA || kB > nB)
        return 0.0;
    return choose(nA, kA) * choose(nB, kB) / choose(nA + nB, kA + kB);
}

TEST(DrawChances, ExactDrawsOfTwoKinds) {
    struct Case {
        int kA, kB, nA, nB;
        float chance;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1.0f},   {0, 0, 5, 7, 1.0f}, // nothing to draw is certain
        {1, 0, 1, 3, 0.25f},  {0, 2, 1, 3, 0.5f}, {2, 0, 1, 3, 0.0f}, // more than the pool holds
        {0, 4, 1, 3, 0.0f},   {1, 3, 1, 3, 1.0f}, // the whole pool
        {-1, 2, 3, 3, 0.0f},  {2, -1, 3, 3, 0.0f}, // a negative count is never drawn
        {1, 1, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(AI::GetPstOfDrawingExactCards(c.kA, c.kB, c.nA, c.nB), c.chance)
            << c.kA << "," << c.kB << " of " << c.nA << "," << c.nB;
        EXPECT_FLOAT_EQ(AI::GetPstOfDrawingExactCardsPlain(c.kA, c.kB, c.nA, c.nB), c.chance)
            << "plain " << c.kA << "," << c.kB << " of " << c.nA << "," << c.nB;
    }
}

// The remembered form answers the recursion's own single-precision value,
// bit for bit, asked twice or once, and both are the hypergeometric chance.
TEST(DrawChances, RememberedValuesAreThePlainRecursionsBitForBit) {
    for (int pass = 0; pass < 2; ++pass)
        for (int kA = 0; kA <= 5; ++kA)
            for (int kB = 0; kB <= 5; ++kB)
                for (int nA = 0; nA <= 7; ++nA)
                    for (int nB = 0; nB <= 7; ++nB) {
                        const float plain = AI::GetPstOfDrawingExactCardsPlain(kA, kB, nA, nB);
                        const float remembered = AI::GetPstOfDrawingExactCards(kA, kB, nA, nB);
                        ASSERT_EQ(plain, remembered) << kA << "," << kB << " of " << nA << "," << nB;
                        ASSERT_NEAR(plain, hypergeometric(kA, kB, nA, nB), 1e-6);
                    }
}

// Forty cards at once would take the plain recursion about 10^11 steps.
TEST(DrawChances, LargeDrawsStayCheapAndClose) {
    const float chance = AI::GetPstOfDrawingExactCards(20, 20, 30, 30);
    const double expected = hypergeometric(20, 20, 30, 30);
    EXPECT_NEAR(chance, expected, expected * 1e-4);
    EXPECT_EQ(AI::GetPstOfDrawingExactCards(20, 20, 30, 30), chance);
}

TEST(DrawChances, AtLeastKSpecialCards) {
    struct Case {
        int drawn, k, special, pool;
        float chance;
    };
    const Case cases[] = {
        {1, 1, 1, 4, 0.25f},       // one draw, one special card in four
        {2, 1, 1, 4, 0.5f},        //
        {2, 1, 2, 4, 1.0f - 1.0f / 6.0f},
        {4, 1, 1, 4, 1.0f},        // the whole pool
        {3, 0, 0, 5, 1.0f},        // at least none
        {3, -2, 0, 5, 1.0f},       //
        {1, 2, 3, 5, 0.0f},        // fewer drawn than wanted
        {3, 2, 1, 5, 0.0f},        // fewer special than wanted
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AI::GetPstOfDrawingCards(c.drawn, c.k, c.special, c.pool), c.chance)
            << c.k << " of " << c.drawn << " drawn, " << c.special << " special in " << c.pool;
}

} // namespace
