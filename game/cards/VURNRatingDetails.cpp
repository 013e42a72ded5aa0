/*
 * Collects the lines that explain a rating and joins them into one marked-up text. The public Add
 * methods differ only in how they sort their arguments into numbers, names, ages and a colour;
 * nearly all end in valueLine, which puts the signed value first, and then in line, which formats
 * and stores. Additions take a shorter path, with a prefix and the value as a number. The lines
 * gather in the object until BuildText joins and clears them, so one object can serve several
 * texts in turn.
 */
#include "VURNRatingDetails.h"

#include "BraskStringManager.h"
#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNStrings.h"

namespace VURN {

// Put before each line stored by AddBuiltAddition, which sets additions apart from the ordinary
// lines they follow.
const char* const RatingDetails::kAdditionPrefix = "<div color='00000000'>.   </div>";

namespace {

// A missing card gives an empty name, so its slot is still filled and the later string arguments
// keep their numbers.
Brask::String nameOf(const Civil* card) { return card ? card->GetMsgName() : Brask::String(); }
Brask::String nameOf(const Military* card) { return card ? card->GetMsgName() : Brask::String(); }
// Null for a missing card, which line takes to mean no colouring.
const char* colourOf(const Civil* card) { return card ? card->GetMsgColor() : nullptr; }
const char* colourOf(const Military* card) { return card ? card->GetMsgColor() : nullptr; }

// Stands in for a string argument while the table formats the line: the
// table escapes what fills its string slots, and card names are markup.
Brask::String placeholder(int index) {
    // Index 2 gives the digit 2 between two control characters, a sequence that ordinary text does
    // not contain. One digit is enough, since format has only four slots.
    char text[4] = {'\x1e', (char)('0' + index), '\x1e', 0};
    return Brask::String(text);
}

// Formats in two passes: the table fills the numbers, the player and the placeholders, then the
// placeholders are exchanged for the real strings with their markup intact. Without a string table
// the key itself is returned and the arguments are dropped.
Brask::String format(const Brask::String& key, std::initializer_list<int> numbers, const Player* p,
                     std::initializer_list<Brask::String> strings) {
    Brask::StringManager* texts = GS();
    if (!texts)
        return key;
    // Unused number slots must hold the table's own marker for no value, because 0 is a legitimate
    // argument.
    int n[5];
    for (int& value : n)
        value = Brask::StringManager::FAKE_NULL_INT;
    int i = 0;
    // Numbers after the fifth are ignored, as the table call has five slots.
    for (int value : numbers)
        if (i < 5)
            n[i++] = value;
    // Only as many placeholders as there are strings; the remaining slots stay empty.
    Brask::String s[4];
    for (int k = 0; k < 4 && k < (int)strings.size(); ++k)
        s[k] = placeholder(k);
    const float noFloat = Brask::StringManager::FAKE_NULL_FLOAT;
    Brask::String text = texts->Msg(key, p, nullptr, nullptr, nullptr, nullptr, n[0], n[1], n[2], n[3], n[4],
                                    noFloat, noFloat, noFloat, noFloat, s[0], s[1], s[2], s[3], false, false,
                                    false, false, Brask::StringManager::PlayerList(),
                                    Brask::StringManager::StringList());
    // Walks the strings in the same order as the placeholders were handed out, so k must advance
    // for each string. Every occurrence is replaced, so a game text may repeat or reorder its
    // slots; a string whose slot the text does not use simply disappears.
    int k = 0;
    for (const Brask::String& value : strings) {
        if (k < 4)
            text.replaceAll(placeholder(k).c_str(), value.c_str());
        ++k;
    }
    return text;
}

} // namespace

// Every line with a signed value passes through here, and so does AddText. The colour is applied
// after the names are in place, so it is given the finished line.
void RatingDetails::line(const Brask::String& key, std::initializer_list<int> numbers, const Player* p,
                         std::initializer_list<Brask::String> strings, const char* colour) {
    Brask::String text = format(key, numbers, p, strings);
    if (colour)
        InsertColor(text, colour);
    lines.push_back(text);
}

// The game text finds the signed value in string slot 0 and the caller's strings from slot 1 on.
// An initializer_list cannot be extended at run time, so each length has its own case.
void RatingDetails::valueLine(int value, const Brask::String& key, std::initializer_list<int> numbers,
                              const Player* p, std::initializer_list<Brask::String> strings, const char* colour) {
    // The signed value always leads the string arguments.
    switch (strings.size()) {
    case 0: line(key, numbers, p, {GetBonusUncolored(value)}, colour); return;
    case 1: line(key, numbers, p, {GetBonusUncolored(value), strings.begin()[0]}, colour); return;
    case 2:
        line(key, numbers, p, {GetBonusUncolored(value), strings.begin()[0], strings.begin()[1]}, colour);
        return;
    // Meant for three strings, which together with the value fill all four slots of format; it
    // reads three items, so never call it with fewer.
    default:
        line(key, numbers, p,
             {GetBonusUncolored(value), strings.begin()[0], strings.begin()[1], strings.begin()[2]}, colour);
        return;
    }
}

// The Add overloads keep names and numbers in separate slots. With a card a and a number 4, string
// 0 is the value, string 1 the name of a and number 0 is 4, whichever order the parameters have.
void RatingDetails::Add(int value, const Brask::String& key) { valueLine(value, key, {}, nullptr, {}, nullptr); }
void RatingDetails::Add(int value, const Brask::String& key, Civil* a) {
    valueLine(value, key, {}, nullptr, {nameOf(a)}, nullptr);
}
void RatingDetails::Add(int value, const Brask::String& key, Civil* a, Civil* b) {
    valueLine(value, key, {}, nullptr, {nameOf(a), nameOf(b)}, nullptr);
}
void RatingDetails::Add(int value, const Brask::String& key, Civil* a, Civil* b, Civil* d) {
    valueLine(value, key, {}, nullptr, {nameOf(a), nameOf(b), nameOf(d)}, nullptr);
}
void RatingDetails::Add(int value, const Brask::String& key, Civil* a, int n) {
    valueLine(value, key, {n}, nullptr, {nameOf(a)}, nullptr);
}
void RatingDetails::Add(int value, const Brask::String& key, Civil* a, int n, int m) {
    valueLine(value, key, {n, m}, nullptr, {nameOf(a)}, nullptr);
}
void RatingDetails::Add(int value, const Brask::String& key, Military* a) {
    valueLine(value, key, {}, nullptr, {nameOf(a)}, nullptr);
}
// The player goes to the table as its own argument and takes up no string slot.
void RatingDetails::Add(int value, const Brask::String& key, Military* a, Player* p) {
    valueLine(value, key, {}, p, {nameOf(a)}, nullptr);
}
void RatingDetails::Add(int value, const Brask::String& key, int n, Military* a) {
    valueLine(value, key, {n}, nullptr, {nameOf(a)}, nullptr);
}
void RatingDetails::Add(int value, const Brask::String& key, int n, Military* a, Civil* b) {
    valueLine(value, key, {n}, nullptr, {nameOf(a), nameOf(b)}, nullptr);
}
void RatingDetails::Add(int value, const Brask::String& key, int n, Military* a, Civil* b, Civil* d) {
    valueLine(value, key, {n}, nullptr, {nameOf(a), nameOf(b), nameOf(d)}, nullptr);
}

// In this group the card c supplies only the colour of the line and is not named in it. If c is
// null the line stays uncoloured.
void RatingDetails::AddWithCardColor(int value, const Brask::String& key, Civil* c) {
    valueLine(value, key, {}, nullptr, {}, colourOf(c));
}
void RatingDetails::AddWithCardColor(int value, const Brask::String& key, int n, Civil* c) {
    valueLine(value, key, {n}, nullptr, {}, colourOf(c));
}
void RatingDetails::AddWithCardColor(int value, const Brask::String& key, Civil* a, Civil* c) {
    valueLine(value, key, {}, nullptr, {nameOf(a)}, colourOf(c));
}
void RatingDetails::AddWithCardColor(int value, const Brask::String& key, Military* c) {
    valueLine(value, key, {}, nullptr, {}, colourOf(c));
}
void RatingDetails::AddWithCardColor(int value, const Brask::String& key, Civil* a, Military* c) {
    valueLine(value, key, {}, nullptr, {nameOf(a)}, colourOf(c));
}
// Here the colour card stands before the numbers, unlike the overload that takes a, n and c;
// swapping the two cards still compiles but names and colours the wrong ones.
void RatingDetails::AddWithCardColor(int value, const Brask::String& key, Civil* a, Civil* c, int n) {
    valueLine(value, key, {n}, nullptr, {nameOf(a)}, colourOf(c));
}
void RatingDetails::AddWithCardColor(int value, const Brask::String& key, Civil* a, Civil* c, int n, int m) {
    valueLine(value, key, {n, m}, nullptr, {nameOf(a)}, colourOf(c));
}
void RatingDetails::AddWithCardColor(int value, const Brask::String& key, Civil* a, Civil* b, Civil* c) {
    valueLine(value, key, {}, nullptr, {nameOf(a), nameOf(b)}, colourOf(c));
}
void RatingDetails::AddWithCardColor(int value, const Brask::String& key, Civil* a, Civil* b, Civil* d, Civil* c) {
    valueLine(value, key, {}, nullptr, {nameOf(a), nameOf(b), nameOf(d)}, colourOf(c));
}
void RatingDetails::AddWithCardColor(int value, const Brask::String& key, Civil* a, int n, Civil* c) {
    valueLine(value, key, {n}, nullptr, {nameOf(a)}, colourOf(c));
}

// The age is turned into text and placed after the names, so with one card it is string 2 and with
// two cards string 3.
void RatingDetails::AddWithAge(int value, const Brask::String& key, Civil* a, int age) {
    valueLine(value, key, {}, nullptr, {nameOf(a), GetAgeString(age)}, nullptr);
}
void RatingDetails::AddWithAge(int value, const Brask::String& key, int n, Military* a, int age) {
    valueLine(value, key, {n}, nullptr, {nameOf(a), GetAgeString(age)}, nullptr);
}
void RatingDetails::AddWithAge(int value, const Brask::String& key, int n, Military* a, Civil* b, int age) {
    valueLine(value, key, {n}, nullptr, {nameOf(a), nameOf(b), GetAgeString(age)}, nullptr);
}

void RatingDetails::AddWithAgeAndCardColor(int value, const Brask::String& key, Civil* a, int age, Civil* c) {
    valueLine(value, key, {}, nullptr, {nameOf(a), GetAgeString(age)}, colourOf(c));
}
// In the overloads with a number the age comes before the names: string 1 is the age and the names
// follow from string 2. The overload above has them the other way round, so a key cannot be moved
// between them unchanged.
void RatingDetails::AddWithAgeAndCardColor(int value, const Brask::String& key, int n, int age, Civil* c) {
    valueLine(value, key, {n}, nullptr, {GetAgeString(age)}, colourOf(c));
}
void RatingDetails::AddWithAgeAndCardColor(int value, const Brask::String& key, int n, int age, Civil* a,
                                           Civil* c) {
    valueLine(value, key, {n}, nullptr, {GetAgeString(age), nameOf(a)}, colourOf(c));
}
void RatingDetails::AddWithAgeAndCardColor(int value, const Brask::String& key, int n, int age, Civil* a,
                                           Civil* b, Civil* c) {
    valueLine(value, key, {n}, nullptr, {GetAgeString(age), nameOf(a), nameOf(b)}, colourOf(c));
}

// Carries no signed value, so string slot 0 is unused.
void RatingDetails::AddText(const Brask::String& key) { line(key, {}, nullptr, {}, nullptr); }

// Takes text that is already formatted and stores it directly, without the colouring of line.
void RatingDetails::AddBuiltAddition(const Brask::String& text) {
    lines.push_back(Brask::String(kAdditionPrefix) + text);
}

// The value is number 0 here, not a signed string, so the card's name moves up to string 0. Keys
// for additions therefore number their slots differently from those used with Add.
void RatingDetails::AddAddition(int value, const Brask::String& key, Civil* card) {
    AddBuiltAddition(format(key, {value}, nullptr, {nameOf(card)}));
}

void RatingDetails::AddAddition(int value, const Brask::String& key, Civil* card, Civil* second) {
    AddBuiltAddition(format(key, {value}, nullptr, {nameOf(card), nameOf(second)}));
}

// Adds nothing for a value below 1, without a loader or when the leader's definition is not
// loaded, so callers need not test for these.
void RatingDetails::AddAdditionTossiverno(int value, bool withBasilica) {
    if (value < 1)
        return;
    DataLoader* loader = DataLoader::GetInstance();
    Civil* leader = loader ? loader->TouchCertainCivil(Brask::String("TOSSIVERNO")) : nullptr;
    if (!leader)
        return;
    // The leader is known to exist at this point; if the second definition is not found, its name
    // is left empty.
    if (withBasilica)
        AddAddition(value, "det-addition-card-with", leader,
                    loader->TouchCertainCivil(Brask::String("ST_PETERS_BASILICA")));
    else
        AddAddition(value, "det-addition-card", leader);
}

// Returns the lines in the order they were added, with breaks only between them. Without lines it
// gives the text for emptyKey, the key itself if there is no string table, or nothing if the key
// is empty.
Brask::String RatingDetails::BuildText(const Brask::String& emptyKey) {
    Brask::String text;
    if (lines.empty()) {
        if (!emptyKey.isEmpty()) {
            Brask::StringManager* texts = GS();
            text = texts ? texts->Msg(emptyKey) : emptyKey;
        }
    } else {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                text.Append("<br />");
            text.Append(lines[i]);
        }
    }
    // Building consumes the lines: a second call without new ones gives the empty text.
    lines.clear();
    return text;
}

} // namespace VURN
