// What a translated text must keep of its English text: the values the
// caller fills in and shows, and the choices made by the caller's data.
// Grammar is free per language: gender and count branches, pronouns and
// plural endings may be added or dropped, as long as they only read slots
// the English text reads too (any other slot is never filled and shows
// "???").
#pragma once

#include <set>
#include <string>
#include <vector>

namespace Keyscan {

struct TextSlots {
    // Values shown, in the written form of the slot's first name: "[p]",
    // "[p1]", "[n]" (also for [+n], [h], [num], [numth]), "[f]", "[s]",
    // "[vecP]", "[vecS]", and pictures with their path "[i(food.png)]".
    std::set<std::string> fields;
    // Branches the caller's data decides: "[b]", "[s1(lose|win)]" (with the
    // sorted keys), "[v]", "[vplatform(else|win)]".
    std::set<std::string> choices;
    // Every slot read by any construct: "p", "p1", "n", "f", "s", "b",
    // "lp" (the player list), "ls" (the string list).
    std::set<std::string> reads;
};

// The slots of a text, found as the string manager reads its constructs
// (the same names, the same capital forms, the same order of recognition,
// and the alternatives of the gender, count and key branches).
TextSlots SlotsOf(const std::string& text);

// How a translation differs from its English text: a field dropped, a
// choice dropped or added, a slot read that the English text never reads
// (the caller does not fill it). Empty when it keeps them.
std::vector<std::string> SlotMismatches(const std::string& english, const std::string& translated);

} // namespace Keyscan
