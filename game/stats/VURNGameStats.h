#pragma once
// The plain-text log of one game: one line per item, in game order, each
// stamped with the context the session keeps up to date (age, round, the
// turn player) and the item's player. The text is meant to be the same on
// every peer and in every replay of the same seed: integers and statistics
// ids only, seats by index, nothing that depends on pointers, locale or
// time. The session owns one log per game; the rules write to it.
#include "VURNGameStatsItem.h"

#include <cstdint>
#include <vector>

namespace VURN {

class Player;
class PlayerImage;

class GameStats : public Brask::RefCount {
public:
    // The format version, written first in the "START" item.
    static constexpr int kVersion = 300;

    GameStats() = default;
    ~GameStats() override = default;

    int GetVersion() const { return kVersion; }

    // The next item built (and that one only) carries this seat's fixed
    // index as its player, resigned or not; the image's owner for an image.
    void SetPlayerForNext(Player* seat);
    void SetPlayerForNext(PlayerImage* image);

    // Build a new item in the current context with the code and arguments,
    // cards first; the log itself is unchanged. A null card is written "0".
    Brask::Ptr<GameStatsItem> Get(const char* code);
    Brask::Ptr<GameStatsItem> Get(const char* code, int a);
    Brask::Ptr<GameStatsItem> Get(const char* code, int a, int b);
    Brask::Ptr<GameStatsItem> Get(const char* code, int a, int b, int c);
    Brask::Ptr<GameStatsItem> Get(const char* code, int a, int b, int c, int d);
    Brask::Ptr<GameStatsItem> Get(const char* code, int a, int b, int c, int d, int e);
    Brask::Ptr<GameStatsItem> Get(const char* code, int a, int b, int c, int d, int e, int f);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, int a);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, int a, int b);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, int a, int b, int c);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, int a, int b, int c, int d);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, int a, int b, int c, int d, int e);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, Civil* c2);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, Civil* c2, int a);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, Civil* c2, int a, int b);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, Civil* c2, int a, int b, int c);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, Civil* c2, int a, int b, int c, int d);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, Civil* c2, Civil* c3);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, Civil* c2, Civil* c3, int a);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, Civil* c2, Civil* c3, int a, int b);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, Civil* c2, Civil* c3, int a, int b, int c);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, Civil* c2, Civil* c3, Civil* c4);
    Brask::Ptr<GameStatsItem> Get(const char* code, Civil* c1, Civil* c2, Civil* c3, Civil* c4, Civil* c5);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, int a);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, int a, int b);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, int a, int b, int c);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, int a, int b, int c, int d);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, int a, int b, int c, int d, int e);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, Military* m2);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, Military* m2, int a);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, Military* m2, int a, int b);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, Military* m2, int a, int b, int c);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, Military* m2, int a, int b, int c, int d);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, Military* m2, Military* m3);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, Military* m2, Military* m3, int a);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, Military* m2, Military* m3, int a, int b);
    Brask::Ptr<GameStatsItem> Get(const char* code, Military* m1, Military* m2, Military* m3, int a, int b, int c);
    // The same as Get(code).
    Brask::Ptr<GameStatsItem> CreateItem(const char* code);

    void AddItem(Brask::Ptr<GameStatsItem> item);
    // Drops the last item, whichever it is; nothing on an empty log.
    void RemoveLastItem();
    // Drops the last occurrence of this item (the undo of the action that
    // added it), leaving items of other writers in place; false when the
    // log does not hold it.
    bool RemoveItem(const Brask::Ptr<GameStatsItem>& item);

    const std::vector<Brask::Ptr<GameStatsItem>>& GetItems() const { return items; }
    // Every item's line followed by "\n", in order; "" for an empty log.
    Brask::String GetAsStr() const;
    // Writes GetAsStr() to the file through a temporary file; false when
    // the save failed.
    bool SaveToFile(const char* path) const;

    // The context the session sets directly: age (5 during the final
    // scoring), round, and the seat whose turn it is (-1 for none).
    int32_t age = 0;
    int32_t round = 0;
    int32_t player = -1;
    // A one-shot override of the next item's player; -1 for none.
    int32_t playerForNext = -1;

private:
    std::vector<Brask::Ptr<GameStatsItem>> items;
};

} // namespace VURN
