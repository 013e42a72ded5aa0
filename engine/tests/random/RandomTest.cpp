// The game's generator: its sequence from a seed, its serialised state and
// its seed from the clock.
#include "BraskRandom.h"
#include "BraskUtils.h"

#include <gtest/gtest.h>

using namespace Brask;

namespace {

TEST(Random, SequenceFromASeed) {
    struct Case {
        unsigned seed;
        unsigned firstState;
    } cases[] = {
        {0, 12345u},
        {1, (1103515245u + 12345u) & 0x7FFFFFFFu},
        {0xFFFFFFFFu, (0xFFFFFFFFu * 1103515245u + 12345u) & 0x7FFFFFFFu},
    };
    for (const Case& c : cases) {
        Random r(c.seed);
        float first = r.GetRand();
        EXPECT_EQ(r.GetState(), c.firstState);
        EXPECT_FLOAT_EQ(first, (float)c.firstState / 2147483648.0f);
        EXPECT_EQ(r.GetSeed(), c.seed);
    }
    // Draws stay in [0, 1) over a long run.
    Random r(42);
    for (int i = 0; i < 100000; ++i) {
        float v = r.GetRand();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}

TEST(Random, TopStateIsClampedBelowOne) {
    // Choose a state whose successor is 2^31 - 1: solve s * a + c = -1 mod 2^31.
    const uint32_t a = 1103515245u, c = 12345u;
    uint32_t inverse = 1;
    for (int i = 0; i < 31; ++i)
        inverse *= 2 - a * inverse; // Newton: a * inverse = 1 mod 2^32
    uint32_t previous = ((0x7FFFFFFFu - c) * inverse) & 0x7FFFFFFFu;
    Random r(previous);
    EXPECT_EQ(r.GetRand(), 0.99999994f);
    EXPECT_EQ(r.GetState(), 0x7FFFFFFFu);
}

TEST(Random, SerialisedStateRepeatsTheDraws) {
    Random r(2024);
    r.GetRand();
    StringStream bytes;
    StringStreamBinFormatter formatter(&bytes);
    Serializer s;
    s.formatter = &formatter;
    s.writing = true;
    ASSERT_EQ(r.Serialize(s), SERIALIZATION_OK);
    float first[10];
    for (float& v : first)
        v = r.GetRand();
    s.writing = false;
    formatter.SeekToBegRead();
    ASSERT_EQ(r.Serialize(s), SERIALIZATION_OK);
    for (float v : first)
        EXPECT_EQ(r.GetRand(), v);
}

// The seed is the clock in milliseconds since 1970, truncated to 32 bits,
// for every generator made (two made in the same millisecond start equal).
TEST(Random, TheClockSeedsEveryGenerator) {
    const auto before = (uint32_t)Utils::GetTimeSinceEpochMS();
    Random a, b, c;
    c.SetSeed(5);
    c.Randomize();
    const auto after = (uint32_t)Utils::GetTimeSinceEpochMS();
    for (const Random* r : {&a, &b, &c}) {
        EXPECT_LE(r->GetSeed() - before, after - before) << "a clock reading between " << before << " and " << after;
        EXPECT_EQ(r->GetState(), r->GetSeed());
    }
}

} // namespace
