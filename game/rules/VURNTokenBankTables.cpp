/*
 * Step tables looked up by token count, with two of them also readable between whole counts by
 * joining neighbouring steps with a line.
 */
#include "VURNTokenBankTables.h"

#include <cmath>

namespace VURN::TokenBankTables {

int GetConsumption(int yellowTokens) {
    // Only exactly 0 gives 6; a negative count falls through to the next test.
    if (yellowTokens == 0)
        return 6;
    if (yellowTokens <= 4)
        return 4;
    if (yellowTokens <= 8)
        return 3;
    if (yellowTokens <= 12)
        return 2;
    return yellowTokens <= 16 ? 1 : 0;
}

int GetCorruption(int blueTokens) {
    if (blueTokens <= 0)
        return 6;
    if (blueTokens <= 5)
        return 4;
    return blueTokens <= 10 ? 2 : 0;
}

int GetPopulationCost(int yellowTokens) {
    if (yellowTokens <= 0)
        return kImpossibleCost;
    if (yellowTokens <= 4)
        return 7;
    if (yellowTokens <= 8)
        return 5;
    if (yellowTokens <= 12)
        return 4;
    return yellowTokens <= 16 ? 3 : 2;
}

namespace {

float interpolate(int (*table)(int), float x) {
    // For consumption at 4.25, c is 5 and the result is 3 + (4 - 3) * 0.75 = 3.75. A whole x makes
    // the last factor 0, so the table value comes back unchanged.
    const float c = std::ceil(x);
    const int whole = int(c);
    return float(table(whole)) + float(table(whole - 1) - table(whole)) * (c - x);
}

} // namespace

float GetConsumptionAsFloat(float yellowTokens) { return interpolate(&GetConsumption, yellowTokens); }

// Between 0 and 1 the line runs up to kImpossibleCost: 0.5 gives 7 + 93 * 0.5 = 53.5.
float GetPopulationCostAsFloat(float yellowTokens) { return interpolate(&GetPopulationCost, yellowTokens); }

} // namespace VURN::TokenBankTables
