#pragma once
// The text log of one game: one line per item, naming what happened (a
// short code), where (age, round, player) and its numbers and cards.
#include "VURNGameStatsItem.h"

#include <type_traits>
#include <vector>

namespace VURN {

class Player;
class PlayerImage;

class GameStats : public Brask::RefCount {
public:
    GameStats() = default;
    ~GameStats() override = default;

    // The next item built concerns this seat instead of the turn's player.
    void SetPlayerForNext(Player* player);
    void SetPlayerForNext(PlayerImage* image);

    // A new item of the code with its arguments in order (cards first, then
    // integers); the log itself is unchanged.
    template <typename... Args>
    Brask::Ptr<GameStatsItem> Get(const char* code, Args... args) {
        Brask::Ptr<GameStatsItem> item = newItem(code);
        (add(*item, args), ...);
        return item;
    }

    void AddItem(Brask::Ptr<GameStatsItem> item);
    void RemoveLastItem();
    const std::vector<Brask::Ptr<GameStatsItem>>& GetItems() const { return items; }

    int32_t age = 0;
    int32_t round = 0;
    // The seat index in whose turn items are written; -1 for none.
    int32_t player = -1;
    // A one-shot override of the next item's player; -1 for none.
    int32_t playerForNext = -1;

private:
    Brask::Ptr<GameStatsItem> newItem(const char* code);
    static void add(GameStatsItem& item, int value) { item.AddInt(value); }
    static void add(GameStatsItem& item, const Civil* civil) { item.AddCiv(civil); }
    static void add(GameStatsItem& item, const Military* military) { item.AddMil(military); }

    std::vector<Brask::Ptr<GameStatsItem>> items;
};

} // namespace VURN
