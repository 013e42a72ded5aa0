#pragma once
// The framework's string table: the engine's localisation store with
// message overloads that also take cards. Each card goes into the string
// slots as its message name; players and numbers into their own slots in
// argument order; every other slot counts as not given.
#include "BraskStringManager.h"

namespace QOR {

class Card;

class StringManager : public Brask::StringManager {
public:
    using Brask::StringManager::StringManager;
    using Brask::StringManager::Msg;
    using P = const Brask::BraskPlayerI*;
    using C = const Card*;

    Brask::String Msg(const Brask::String& key, P player, C card1, C card2) const;
    Brask::String Msg(const Brask::String& key, P player, int n, C card1, C card2) const;
    Brask::String Msg(const Brask::String& key, P player, C card) const;
    Brask::String Msg(const Brask::String& key, P player1, P player2, C card) const;
    Brask::String Msg(const Brask::String& key, P player, int n, C card) const;
    Brask::String Msg(const Brask::String& key, P player1, P player2, int n, C card) const;
    Brask::String Msg(const Brask::String& key, P player, int n1, int n2, C card) const;
    Brask::String Msg(const Brask::String& key, P player, int n1, int n2, C card1, C card2) const;
    Brask::String Msg(const Brask::String& key, C card) const;
    Brask::String Msg(const Brask::String& key, int n1, int n2) const;
    Brask::String Msg(const Brask::String& key, int n, C card) const;
    Brask::String Msg(const Brask::String& key, int n1, int n2, C card) const;
    Brask::String Msg(const Brask::String& key, int n, C card1, C card2) const;

private:
    Brask::String full(const Brask::String& key, P p1, P p2, int n1, int n2, C c1, C c2) const;
};

} // namespace QOR
