#include "BraskRandom.h"

#include "BraskUtils.h"

namespace Brask {

unsigned int Random::NextClockSeed() { return (unsigned int)Utils::GetTimeSinceEpochMS(); }

Random::Random() { Randomize(); }

Random::Random(unsigned int value) : state(value), seed(value) {}

void Random::Randomize() { SetSeed(NextClockSeed()); }

float Random::GetRand() const {
    state = (state * 1103515245u + 12345u) & 0x7FFFFFFFu;
    float result = (float)state * (1.0f / 2147483648.0f);
    if (result >= 1.0f)
        result = 0.99999994f;
    return result;
}

SerializationResult Random::Serialize(Serializer& serializer) {
    unsigned int value = state;
    SerializationResult result = serializer.formatter->Transfer(value, serializer.writing);
    if (result == SERIALIZATION_OK && !serializer.writing)
        state = value;
    return result;
}

} // namespace Brask
