/*
 * Builds a log line purely by appending: the constructor writes the first number bare, and what
 * follows brings its own leading space, so arguments must be added in the order they are to be
 * read.
 */
#include "VURNGameStatsItem.h"

#include "VURNCivil.h"
#include "VURNMilitary.h"

#include <charconv>

namespace VURN {

namespace {

// Plain decimal digits, whatever the process locale.
void appendInt(Brask::String& text, int value) {
    // A 32-bit int takes at most 11 characters (-2147483648); to_chars adds no terminator, hence
    // the explicit length below.
    char digits[16];
    std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    text.Append(digits, (int)(end.ptr - digits));
}

} // namespace

GameStatsItem::GameStatsItem(int age, int round, int player, int itemPlayer, const char* code) {
    appendInt(text, age);
    AddInt(round);
    AddInt(player);
    AddInt(itemPlayer);
    text.Append(' ');
    text.Append(code ? code : "");
}

void GameStatsItem::AddInt(int value) {
    text.Append(' ');
    appendInt(text, value);
}

void GameStatsItem::AddCiv(Civil* card) { AddInt(card ? card->GetStatId() : 0); }

void GameStatsItem::AddMil(Military* card) { AddInt(card ? card->GetStatId() : 0); }

} // namespace VURN
