#pragma once
// The tables printed on the token banks: food consumed by the population
// for the yellow tokens left in the yellow bank, resources lost to
// corruption for the blue tokens left in the blue bank, and the food price
// of one more worker. Pure functions, shared by the rules and the banks.

namespace VURN::TokenBankTables {

// 0 -> 6; 1-4 (and any negative count) -> 4; 5-8 -> 3; 9-12 -> 2; 13-16 -> 1; 17+ -> 0.
int GetConsumption(int yellowTokens);
// 0 or fewer -> 6; 1-5 -> 4; 6-10 -> 2; 11+ -> 0.
int GetCorruption(int blueTokens);
// 0 or fewer -> 100 (no worker can be raised); 1-4 -> 7; 5-8 -> 5; 9-12 -> 4; 13-16 -> 3; 17+ -> 2.
int GetPopulationCost(int yellowTokens);
// Between whole counts the tables read as lines, as the computer opponent
// estimates: T(c) + (T(c - 1) - T(c)) (c - x), c = x rounded up.
float GetConsumptionAsFloat(float yellowTokens);
float GetPopulationCostAsFloat(float yellowTokens);
// A population cost at or above this cannot be paid.
constexpr int kImpossibleCost = 100;

} // namespace VURN::TokenBankTables
