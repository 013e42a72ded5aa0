#pragma once
// One line of a game's statistics log: four context numbers (age, round,
// turn player, the item's player), a code and its arguments, each after one
// space. The line is complete when the item reaches the log and is never
// edited afterwards. Cards are written by their statistics id, "0" for none.
#include "BraskRefCount.h"
#include "BraskString.h"

namespace VURN {

class Civil;
class Military;

class GameStatsItem : public Brask::RefCount {
public:
    GameStatsItem() = default;
    GameStatsItem(int age, int round, int player, int itemPlayer, const char* code);
    ~GameStatsItem() override = default;

    void AddInt(int value);
    void AddCiv(Civil* card);
    void AddMil(Military* card);

    // The line without a line break.
    const Brask::String& GetText() const { return text; }

private:
    Brask::String text;
};

} // namespace VURN
