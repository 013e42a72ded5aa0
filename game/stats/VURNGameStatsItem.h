#pragma once
// One item of a game's statistics log: one line of plain text, complete
// when it is built. The caller builds it when an action's transaction is
// built; the transaction carries it so that undoing the action also takes
// the entry back.
#include "BraskRefCount.h"
#include "BraskString.h"

namespace VURN {

class Civil;
class Military;

class GameStatsItem : public Brask::RefCount {
public:
    GameStatsItem() = default;
    // The four context numbers and the code.
    GameStatsItem(int age, int round, int player, int itemPlayer, const char* code);
    ~GameStatsItem() override = default;

    void AddInt(int value);
    // The card's statistics id; 0 for none.
    void AddCiv(const Civil* civil);
    void AddMil(const Military* military);

    Brask::String text;
};

} // namespace VURN
