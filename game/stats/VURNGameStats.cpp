/*
 * Builds the entries of a game's statistics log, keeps them in order and writes them out as text,
 * one line per entry. The usual path is an optional SetPlayerForNext, then a Get that creates an
 * item from the current age, round and player and fills in its values, then AddItem to put it in
 * the log. Get alone does not log anything. The overloads of Get differ only in the cards and
 * numbers they accept and share one template. Entries can be taken back, and GetAsStr and
 * SaveToFile read the log without changing it.
 */
#include "VURNGameStats.h"

#include "BraskFile.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "s3eDebug.h"

#include <cstring>

namespace VURN {

namespace {

// One overload per kind of value, so the template below can pass a mixed list and the compiler
// picks the right call for each argument.
void append(GameStatsItem& item, int value) { item.AddInt(value); }
void append(GameStatsItem& item, Civil* card) { item.AddCiv(card); }
void append(GameStatsItem& item, Military* card) { item.AddMil(card); }

// The fold over the comma operator appends the arguments strictly from left to right, so the order
// in the item is the order in the call. With no arguments it expands to nothing and the item holds
// just its code.
template <typename... Args>
Brask::Ptr<GameStatsItem> build(GameStats& stats, const char* code, Args... args) {
    Brask::Ptr<GameStatsItem> item = stats.CreateItem(code);
    (append(*item, args), ...);
    return item;
}

} // namespace

// The seat's fixed index, not its place among the seats still playing: a
// resignation moves the places, and the log would then give one seat two
// numbers and name another seat with the number of the resigned one.
void GameStats::SetPlayerForNext(Player* seat) { playerForNext = SeatIndexOf(seat); }

// A null image is handed on as a null seat, through the overload that takes a player.
void GameStats::SetPlayerForNext(PlayerImage* image) { SetPlayerForNext(image ? image->GetPlayer() : nullptr); }

// The seat set for the next item is used once and then cleared. With `player` 0 and
// `playerForNext` 2, this item gets 0 and 2, and the one after it 0 and 0. It is used up on
// creation, even if the item is never added to the log.
Brask::Ptr<GameStatsItem> GameStats::CreateItem(const char* code) {
    int itemPlayer = player;
    if (playerForNext != -1) {
        itemPlayer = playerForNext;
        playerForNext = -1;
    }
    return Brask::Ptr<GameStatsItem>(new GameStatsItem(age, round, player, itemPlayer, code));
}

// This and the overloads after it return a new item that the caller still has to pass to AddItem.
// Because each goes through CreateItem, each also uses up the seat set by SetPlayerForNext.
Brask::Ptr<GameStatsItem> GameStats::Get(const char* code) {
    return build(*this, code);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, int a) {
    return build(*this, code, a);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, int a, int b) {
    return build(*this, code, a, b);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, int a, int b, int c) {
    return build(*this, code, a, b, c);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, int a, int b, int c, int d) {
    return build(*this, code, a, b, c, d);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, int a, int b, int c, int d, int e) {
    return build(*this, code, a, b, c, d, e);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, int a, int b, int c, int d, int e, int f) {
    return build(*this, code, a, b, c, d, e, f);
}

// Cards stand before numbers in all the overloads, so an item's values begin with its cards.
Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1) {
    return build(*this, code, c1);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, int a) {
    return build(*this, code, c1, a);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, int a, int b) {
    return build(*this, code, c1, a, b);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, int a, int b, int c) {
    return build(*this, code, c1, a, b, c);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, int a, int b, int c, int d) {
    return build(*this, code, c1, a, b, c, d);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, int a, int b, int c, int d, int e) {
    return build(*this, code, c1, a, b, c, d, e);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, Civil* c2) {
    return build(*this, code, c1, c2);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, Civil* c2, int a) {
    return build(*this, code, c1, c2, a);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, Civil* c2, int a, int b) {
    return build(*this, code, c1, c2, a, b);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, Civil* c2, int a, int b, int c) {
    return build(*this, code, c1, c2, a, b, c);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, Civil* c2, int a, int b, int c, int d) {
    return build(*this, code, c1, c2, a, b, c, d);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, Civil* c2, Civil* c3) {
    return build(*this, code, c1, c2, c3);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, Civil* c2, Civil* c3, int a) {
    return build(*this, code, c1, c2, c3, a);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, Civil* c2, Civil* c3, int a, int b) {
    return build(*this, code, c1, c2, c3, a, b);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, Civil* c2, Civil* c3, int a, int b, int c) {
    return build(*this, code, c1, c2, c3, a, b, c);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, Civil* c2, Civil* c3, Civil* c4) {
    return build(*this, code, c1, c2, c3, c4);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Civil* c1, Civil* c2, Civil* c3, Civil* c4, Civil* c5) {
    return build(*this, code, c1, c2, c3, c4, c5);
}

// The same set for military cards; no overload mixes the two kinds. A bare nullptr fits both card
// types and does not compile, so a null card must be passed as a typed pointer.
Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1) {
    return build(*this, code, m1);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, int a) {
    return build(*this, code, m1, a);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, int a, int b) {
    return build(*this, code, m1, a, b);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, int a, int b, int c) {
    return build(*this, code, m1, a, b, c);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, int a, int b, int c, int d) {
    return build(*this, code, m1, a, b, c, d);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, int a, int b, int c, int d, int e) {
    return build(*this, code, m1, a, b, c, d, e);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, Military* m2) {
    return build(*this, code, m1, m2);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, Military* m2, int a) {
    return build(*this, code, m1, m2, a);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, Military* m2, int a, int b) {
    return build(*this, code, m1, m2, a, b);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, Military* m2, int a, int b, int c) {
    return build(*this, code, m1, m2, a, b, c);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, Military* m2, int a, int b, int c, int d) {
    return build(*this, code, m1, m2, a, b, c, d);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, Military* m2, Military* m3) {
    return build(*this, code, m1, m2, m3);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, Military* m2, Military* m3, int a) {
    return build(*this, code, m1, m2, m3, a);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, Military* m2, Military* m3, int a, int b) {
    return build(*this, code, m1, m2, m3, a, b);
}

Brask::Ptr<GameStatsItem> GameStats::Get(const char* code, Military* m1, Military* m2, Military* m3, int a, int b,
                                         int c) {
    return build(*this, code, m1, m2, m3, a, b, c);
}

// A null item is ignored, so GetAsStr can read every entry without a check.
void GameStats::AddItem(Brask::Ptr<GameStatsItem> item) {
    if (item)
        items.push_back(std::move(item));
}

// Removes the newest entry, whichever item it is; RemoveItem takes back a particular one. On an
// empty log it does nothing.
void GameStats::RemoveLastItem() {
    if (!items.empty())
        items.pop_back();
}

bool GameStats::RemoveItem(const Brask::Ptr<GameStatsItem>& item) {
    // Searches from the newest entry back, so if an item was added twice, the later one goes. The
    // test lowers `i` before the body uses it, which lets an unsigned index stop after 0.
    for (size_t i = items.size(); i-- > 0;) {
        if (items[i] == item) {
            // Erasing moves the later entries down by one and keeps their order.
            items.erase(items.begin() + (std::ptrdiff_t)i);
            return true;
        }
    }
    IwTrace(GAME, ("Statistics item to take back is not in the log; the log is left as it is"));
    return false;
}

// Works in two passes: the first adds up the exact size, the second copies into a buffer of that
// size. Entries "ab" and "c" need 3 + 2 = 5 characters and give "ab\nc\n". The last line ends with
// a newline too.
Brask::String GameStats::GetAsStr() const {
    size_t total = 0;
    for (const Brask::Ptr<GameStatsItem>& item : items)
        total += (size_t)item->GetText().getLength() + 1;
    Brask::String text;
    // Each entry counts at least its newline, so a total of 0 means that the log is empty.
    if (total == 0)
        return text;
    char* out = text.setLength(total);
    for (const Brask::Ptr<GameStatsItem>& item : items) {
        const Brask::String& line = item->GetText();
        // Copies without a length check of its own, so the texts must be the same length as in the
        // first pass.
        std::memcpy(out, line.c_str(), (size_t)line.getLength());
        out += line.getLength();
        *out++ = '\n';
    }
    return text;
}

// Returns false for a null path or a failed write and traces both; the log in memory stays as it
// was. An empty log is still handed on to be saved.
bool GameStats::SaveToFile(const char* path) const {
    Brask::String text = GetAsStr();
    // The path is tested first, so the save is not tried with null. The trace swaps in a text for
    // the same reason, as "%s" must not be given a null pointer.
    if (!path || !Brask::File::saveAtomically(path, text.c_str(), text.getLength())) {
        IwTrace(GAME, ("Statistics log could not be saved to %s", path ? path : "(no path)"));
        return false;
    }
    return true;
}

} // namespace VURN
