#pragma once
// The itemised breakdown behind one rating or production of a player: one
// localised line per contributing card or rule, joined into one rich text
// for the details popup of the rating panels. The rules model fills one
// collector per request and reads it once with BuildText.
//
// Every line is formatted from the "gameStrings" table: the signed value is
// the first string argument, card operands follow as their coloured names
// and ages as their localised names; plain ints are number arguments and a
// player fills the player slot (names are escaped by the table). In the
// WithCardColor members the last card only gives the line its colour.
#include "BraskRefCount.h"
#include "BraskString.h"

#include <initializer_list>
#include <vector>

namespace VURN {

class Civil;
class Military;
class Player;

class RatingDetails : public Brask::RefCount {
public:
    explicit RatingDetails(Player* owner) : player(owner) {}
    ~RatingDetails() override = default;

    void Clear() { lines.clear(); }
    const std::vector<Brask::String>& GetLines() const { return lines; }
    Player* GetPlayer() const { return player; }

    void Add(int value, const Brask::String& key);
    void Add(int value, const Brask::String& key, Civil* a);
    void Add(int value, const Brask::String& key, Civil* a, Civil* b);
    void Add(int value, const Brask::String& key, Civil* a, Civil* b, Civil* d);
    void Add(int value, const Brask::String& key, Civil* a, int n);
    void Add(int value, const Brask::String& key, Civil* a, int n, int m);
    void Add(int value, const Brask::String& key, Military* a);
    void Add(int value, const Brask::String& key, Military* a, Player* p);
    void Add(int value, const Brask::String& key, int n, Military* a);
    void Add(int value, const Brask::String& key, int n, Military* a, Civil* b);
    void Add(int value, const Brask::String& key, int n, Military* a, Civil* b, Civil* d);

    void AddWithCardColor(int value, const Brask::String& key, Civil* c);
    void AddWithCardColor(int value, const Brask::String& key, int n, Civil* c);
    void AddWithCardColor(int value, const Brask::String& key, Civil* a, Civil* c);
    void AddWithCardColor(int value, const Brask::String& key, Military* c);
    void AddWithCardColor(int value, const Brask::String& key, Civil* a, Military* c);
    void AddWithCardColor(int value, const Brask::String& key, Civil* a, Civil* c, int n);
    void AddWithCardColor(int value, const Brask::String& key, Civil* a, Civil* c, int n, int m);
    void AddWithCardColor(int value, const Brask::String& key, Civil* a, Civil* b, Civil* c);
    void AddWithCardColor(int value, const Brask::String& key, Civil* a, Civil* b, Civil* d, Civil* c);
    void AddWithCardColor(int value, const Brask::String& key, Civil* a, int n, Civil* c);

    void AddWithAge(int value, const Brask::String& key, Civil* a, int age);
    void AddWithAge(int value, const Brask::String& key, int n, Military* a, int age);
    void AddWithAge(int value, const Brask::String& key, int n, Military* a, Civil* b, int age);

    void AddWithAgeAndCardColor(int value, const Brask::String& key, Civil* a, int age, Civil* c);
    void AddWithAgeAndCardColor(int value, const Brask::String& key, int n, int age, Civil* c);
    void AddWithAgeAndCardColor(int value, const Brask::String& key, int n, int age, Civil* a, Civil* c);
    void AddWithAgeAndCardColor(int value, const Brask::String& key, int n, int age, Civil* a, Civil* b,
                                Civil* c);

    // The text of the key with no arguments.
    void AddText(const Brask::String& key);
    // The indentation prefix followed by the text as it stands.
    void AddBuiltAddition(const Brask::String& text);
    // Indented: the message with the value as its number argument and the cards' names.
    void AddAddition(int value, const Brask::String& key, Civil* card);
    void AddAddition(int value, const Brask::String& key, Civil* card, Civil* second);
    // The wonder bonus of the leader "TOSSIVERNO"; nothing below 1 or without that card.
    void AddAdditionTossiverno(int value, bool withBasilica);

    // The lines joined with "<br />", or the text of `emptyKey` ("" for an
    // empty key) when there are none. Empties the collector.
    Brask::String BuildText(const Brask::String& emptyKey);

    static const char* const kAdditionPrefix;

private:
    // One formatted line: the numbers and the player fill their slots; the
    // strings follow the signed value; a colour card colours the result.
    void line(const Brask::String& key, std::initializer_list<int> numbers, const Player* p,
              std::initializer_list<Brask::String> strings, const char* colour);
    void valueLine(int value, const Brask::String& key, std::initializer_list<int> numbers, const Player* p,
                   std::initializer_list<Brask::String> strings, const char* colour);

    Player* player;
    std::vector<Brask::String> lines;
};

} // namespace VURN
