#include "VURNTokenBankTables.h"

namespace VURN::TokenBankTables {

int GetConsumption(int yellowTokens) {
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

} // namespace VURN::TokenBankTables
