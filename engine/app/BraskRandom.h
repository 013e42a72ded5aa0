#pragma once
// A small serialisable generator: a 31-bit linear congruential sequence
// whose state is saved with a game so that the same draws repeat.
#include "BraskSerializer.h"

#include <cstdint>

namespace Brask {

class Random {
public:
    // Seeded from the clock: milliseconds since 1970, truncated to 32 bits.
    Random();
    explicit Random(unsigned int seed);
    virtual ~Random() = default;

    void Randomize();
    void SetSeed(unsigned int value) { state = seed = value; }
    unsigned int GetSeed() const { return seed; }
    unsigned int GetState() const { return state; }

    // Advances the state; a number in [0, 1).
    float GetRand() const;

    // The state alone: reading restores the sequence from the saved point.
    virtual SerializationResult Serialize(Serializer& serializer);

    // The clock's seed: milliseconds since 1970, truncated to 32 bits.
    static unsigned int NextClockSeed();

private:
    mutable uint32_t state;
    uint32_t seed;
};

} // namespace Brask
