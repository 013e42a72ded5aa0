/*
 * Reads the civil and military card catalogues and composes decks from them. Definitions are
 * loaded on first need and kept in two lists, and cards made later point back to them. Composing a
 * deck walks a whole list, filters by age, set and session flags, works out a number of copies,
 * and then makes one component per copy. Civil leaders and wonders may be gathered first and drawn
 * at random, because their number depends on the players and not on the single card. Most of the
 * choices come from the running session, so it has to exist and carry its flags before a civil
 * deck is requested.
 */
#include "VURNDataLoader.h"

#include "BraskBaseGame.h"
#include "BraskConfigLoader.h"
#include "BraskFile.h"
#include "VURNCardIdentity.h"
#include "VURNCardMaker.h"
#include "s3eDebug.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

namespace VURN {

DataLoader* DataLoader::_instance = nullptr;

namespace {

// These names carry no ".v2". readCardList appends it for its own file checks and hands the bare
// path to the configuration loader.
const char* const kCivilCardsPath = "rom://Cards/CivilCards";
const char* const kMilitaryCardsPath = "rom://Cards/MilitaryCards";

// The older civil deck composition stays for games of these rules versions.
const int32_t kLastOlderCompositionVersion = 287;

// An entry is left out when its status is "x" in either case. An entry without a status is kept,
// so the key is optional.
bool isSkippedItem(const Brask::Config& item) {
    if (!item.HasKey("status"))
        return false;
    Brask::String status = item["status"].AsString();
    return status.toLower() == "x";
}

// Copies of one card after the session's extras: a configuration with huge
// extras or multipliers must not overflow or deal without end. Real decks
// hold a handful; each further copy's registry key is one character longer.
const int64_t kMaxCopies = 255;

// Takes a 64-bit count so that sums and products of flag values arrive here before being narrowed.
// A result of -2 becomes 0, 12 stays 12, and 300 becomes 255 with a trace.
int clampCopies(int64_t copies, const Brask::String& identifier) {
    if (copies <= kMaxCopies)
        return (int)std::max<int64_t>(copies, 0);
    IwTrace(CARDS, ("Card %s would get %lld copies; dealt %d", identifier.c_str(), (long long)copies, (int)kMaxCopies));
    return (int)kMaxCopies;
}

// Uses the game's own generator. Without a game the result is 0, which makes the shuffle below a
// fixed reordering: A, B, C becomes B, A, C and then C, A, B.
float nextRandom() {
    Brask::BaseGame* game = Brask::GetGame();
    return game ? game->GetRandom().GetRand() : 0.0f;
}

} // namespace

// The check keeps the destruction of one loader from clearing a pointer that refers to another.
DataLoader::~DataLoader() {
    if (_instance == this)
        _instance = nullptr;
}

// ---- loading ------------------------------------------------------------

void DataLoader::LoadCivilsFromYaml() {
    // The percentages are refreshed on each call, even when the cards are already loaded, since a
    // different session may be running. A missing session or flag sets them back to 0, so that no
    // scaling carries over from an earlier game.
    GameSession* session = GetVURNGameSession();
    auto percentage = [session](const char* flag) {
        return session && session->HasFlag(flag) ? session->GetFlagIntValue(flag) : 0;
    };
    Civil::_techCostPercentage = percentage("techCostPercentage");
    Civil::_resCostPercentage = percentage("resCostPercentage");
    Civil::_foodCostPercentage = percentage("foodCostPercentage");
    // An empty list also means that an earlier read failed, so the next request tries the file
    // again.
    if (civils.empty())
        LoadCivilsFromYaml(kCivilCardsPath);
}

void DataLoader::LoadMilitaryFromYaml() {
    if (militaries.empty())
        LoadMilitaryFromYaml(kMilitaryCardsPath);
}

// Checks run from the cheapest to the most specific, and the first failure decides the message in
// loadError. The caller gets either a tree that is known to be a sequence or null, so it can walk
// the items without testing the form again.
Brask::Ptr<Brask::Config> DataLoader::readCardList(const char* path, const char* kind) {
    // Card files are stored in the binary form, named with ".v2" appended.
    const std::string file = std::string(path ? path : "") + ".v2";
    Brask::Ptr<Brask::Config> tree;
    Brask::File reader;
    if (!Brask::File::fileExists(file.c_str()))
        loadError = file + ": the file is missing";
    else if (!reader.open(file.c_str(), "rb", true))
        loadError = file + ": the file cannot be opened";
    else if (!(tree = Brask::ConfigLoader::Load(path, "yaml", Brask::Config::COMPRESSION_ZLIB_TWOFISH)))
        loadError = file + ": the file is damaged or cut short";
    else if (!tree->IsSeq())
        loadError = file + ": the file holds no list of cards";
    else
        loadError.clear();
    // loadError doubles as the result of the chain above. The last branch has to clear it, because
    // a message left from an earlier failed read would otherwise make a good file look unreadable.
    if (!loadError.empty()) {
        IwTrace(CARDS, ("%s card catalogue unreadable: %s", kind, loadError.c_str()));
        return nullptr;
    }
    return tree;
}

// Adds to the definitions already held and does not replace them. The result tells whether the
// file could be read, not whether it contributed any cards.
bool DataLoader::LoadCivilsFromYaml(const char* path) {
    Brask::Ptr<Brask::Config> tree = readCardList(path, "Civil");
    if (tree)
        AddCivilsFromConfig(*tree);
    return tree != nullptr;
}

bool DataLoader::LoadMilitaryFromYaml(const char* path) {
    Brask::Ptr<Brask::Config> tree = readCardList(path, "Military");
    if (tree)
        AddMilitaryFromConfig(*tree);
    return tree != nullptr;
}

namespace {

// Game events and saves name a card by its identifier alone, and the first
// definition with it is the one found: a second one could never be played.
template <typename Definition>
void addDefinitions(const Brask::Config& items, std::vector<Brask::Ptr<Definition>>& into, const char* kind) {
    // Starts with the identifiers already held, so that a repeat is noticed across separate reads
    // and not just within one list.
    std::set<std::string> known;
    for (const Brask::Ptr<Definition>& held : into)
        known.insert(held->GetIdentifier().c_str());
    for (const auto& item : items.AsSeq()) {
        if (!item || isSkippedItem(*item))
            continue;
        Brask::Ptr<Definition> definition(new Definition(*item));
        // The insertion reports whether the identifier was new. A repeated definition is traced
        // but still stored, so code that walks the whole list meets it, while a search by
        // identifier stops at the first.
        if (!known.insert(definition->GetIdentifier().c_str()).second)
            IwTrace(CARDS, ("%s card %s is defined twice; only the first definition can be named", kind,
                            definition->GetIdentifier().c_str()));
        into.push_back(definition);
    }
}

} // namespace

void DataLoader::AddCivilsFromConfig(const Brask::Config& items) { addDefinitions(items, civils, "Civil"); }

void DataLoader::AddMilitaryFromConfig(const Brask::Config& items) { addDefinitions(items, militaries, "Military"); }

// ---- card components ----------------------------------------------------

Brask::Ptr<QOR::Card> DataLoader::CreateCivilCard(Civil* civil) {
    if (!civil)
        return nullptr;
    // The component is registered with the session's card manager before it is returned. Without a
    // session it is still created, but stays unregistered.
    Brask::Ptr<QOR::Card> card = CardMaker::MakeCivilCard(civil);
    if (GameSession* session = GetVURNGameSession())
        session->GetCardManager()->AddCard(card);
    return card;
}

// Makes and registers a single card. Unlike GetMilDeck it does not report the definition through
// AddMilitaryToGame, so a caller that needs this must do it.
Brask::Ptr<QOR::Card> DataLoader::CreateMilitaryCard(Military* military) {
    if (!military)
        return nullptr;
    Brask::Ptr<QOR::Card> card = CardMaker::MakeMilitaryCard(military, false);
    if (GameSession* session = GetVURNGameSession())
        session->GetCardManager()->AddCard(card);
    return card;
}

// Three steps belong together here: make and register the component, report its definition to the
// session, and put the component in the deck. Calling CreateCivilCard alone leaves out the second.
void DataLoader::CreateAndAddCivilCard(Deck* deck, Civil* civil) {
    if (!deck || !civil)
        return;
    Brask::Ptr<QOR::Card> card = CreateCivilCard(civil);
    if (GameSession* session = GetVURNGameSession())
        session->AddCivilToGame(civil);
    deck->AddCardToDeck(card.get(), false);
}

// ---- civil decks --------------------------------------------------------

int DataLoader::CountForPlayers(const Civil& civil, int players, bool adjusted) {
    // Three players use entry 1, four use entry 2, and any other number falls back to entry 0.
    // With counts {2, 3} a four-player game asks for entry 2, which does not exist, and the card
    // gets no copies.
    size_t index = players == 3 ? 1 : players == 4 ? 2 : 0;
    const std::vector<int16_t>& counts = civil.GetCounts(adjusted);
    if (index >= counts.size()) {
        // A card file fault: the card is left out and the composition goes on.
        IwTrace(CARDS, ("Civil card %s has no count for %d players; no copies dealt", civil.GetIdentifier().c_str(),
                        players));
        return 0;
    }
    return counts[index];
}

// Set value 4 mixes by age: ages 0 and 1 follow the expansion rules and later ages the original
// ones. Other values pass through unchanged. Deck code must use this result, not the raw set, when
// it compares sets.
int DataLoader::effectiveSet(int age, int set) const {
    if (set == 4)
        return age <= 1 ? GameSession::CS_EXPANSION : GameSession::CS_ORIGINAL;
    return set;
}

// Repeats the leaders and wonders of an earlier deck by creating new components from the same
// definitions. The earlier deck is only read, and its cards of other kinds, or without a civil
// definition, are passed over.
void DataLoader::dealPreviousWondersAndLeaders(Deck* deck, Deck* previous) {
    for (const auto& card : previous->GetCards()) {
        CardIdentity* identity = CardIdentity::Of(card.get());
        Civil* civil = identity ? identity->GetCivil() : nullptr;
        if (civil && (civil->IsLeader() || civil->IsWonder()))
            CreateAndAddCivilCard(deck, civil);
    }
}

// "O1" cards belong to the original set alone, "R1" cards to all sets but the original, and "E1"
// cards to sets that are neither original nor rebalanced. The argument must already have gone
// through effectiveSet.
static bool excludedBySet(const Civil& civil, int e) {
    const Brask::String& marker = civil.GetSet();
    return (marker == "O1" && e != GameSession::CS_ORIGINAL) || (marker == "R1" && e == GameSession::CS_ORIGINAL) ||
           (marker == "E1" && (e == GameSession::CS_ORIGINAL || e == GameSession::CS_REBALANCED));
}

// The extras add up. An age 1 wonder discount action with extraActionCards at 2 and
// extraEngineeringGenius at 1 gets 3 more copies. They are added even when the card's own count is
// 0, and action cards of age 0 get none from extraActionCards.
static int64_t extraCopies(const Civil& civil, GameSession& session) {
    int64_t extra = 0;
    if (session.HasFlag("extraActionCards") && civil.IsAction() && civil.GetAge() >= 1)
        extra += session.GetFlagIntValue("extraActionCards");
    if (session.HasFlag("extraEngineeringGenius") && civil.IsThisAction(CivilConsts::AT_WONDER_DISCOUNT))
        extra += session.GetFlagIntValue("extraEngineeringGenius");
    if (session.HasFlag("extraTechCards") && civil.IsTech())
        extra += session.GetFlagIntValue("extraTechCards");
    return extra;
}

Brask::Ptr<Deck> DataLoader::GetCivDeck(int age, short players, GameSession::CardSet set, Deck* previous) {
    GameSession* session = GetVURNGameSession();
    if (!session) {
        IwTrace(CARDS, ("A civil deck is composed only for a running game"));
        return Brask::Ptr<Deck>(new Deck());
    }
    // Sessions up to this version keep the older composition, so that their decks follow the rules
    // they were started with. The session has been checked by now, and getCivDeck286 relies on
    // that.
    if (session->GetVersion() <= kLastOlderCompositionVersion)
        return getCivDeck286(age, players, set, previous);

    LoadCivilsFromYaml();
    const int e = effectiveSet(age, set);
    Brask::Ptr<Deck> deck(new Deck());
    // Leaders and wonders are gathered here, since how many are dealt is settled after the whole
    // list is known. Other kinds go straight into the deck.
    std::vector<Civil*> startingLeaders, leaders, wonders;

    for (const auto& held : civils) {
        Civil* c = held.get();
        if (c->GetAge() != age)
            continue;
        if (c->IsVirtual()) {
            session->AddCivilToGame(c);
            continue;
        }
        int k = clampCopies(CountForPlayers(*c, players, e != GameSession::CS_ORIGINAL) + extraCopies(*c, *session),
                            c->GetIdentifier());
        // The leader is noted before the set filters run, so it lowers the mixed set's draw even
        // if those filters drop the card. In the mixed set its copies go to 0 to keep it out of
        // the draw; in other sets it stays among the leaders and is sorted out at the end.
        if (c->IsLeader() && session->AnyoneHasThisStringFlag("startingLeader", c->GetIdentifier().c_str())) {
            startingLeaders.push_back(c);
            if (e == GameSession::CS_MIX)
                k = 0;
        }
        if (c->GetOriginalIdentifier() == "TOSSIVERNO" && session->HasFlag("removeTossiverno"))
            k = 0;
        if (excludedBySet(*c, e))
            continue;
        // The expansion set plays only its own wonders and leaders.
        if (e == GameSession::CS_EXPANSION && (c->IsLeader() || c->IsWonder()) && c->GetSet() != "E1")
            continue;
        // A card with several copies enters the candidate list several times, so each copy can be
        // drawn separately.
        for (int i = 0; i < k; ++i) {
            if (c->IsLeader())
                leaders.push_back(c);
            else if (c->IsWonder())
                wonders.push_back(c);
            else
                CreateAndAddCivilCard(deck.get(), c);
        }
    }

    // An earlier deck takes the place of any new choice, so the candidates gathered above are not
    // used in this branch.
    if (previous) {
        dealPreviousWondersAndLeaders(deck.get(), previous);
    } else if (e == GameSession::CS_MIX) {
        // Starting leaders count towards the quota: three players with two of them draw 7 - 2 = 5
        // more, two players draw 6 - 2 = 4. The flag allLeaders sets 12 without this subtraction.
        // A quota below zero deals no leaders.
        int leaderCount = session->HasFlag("allLeaders") ? 12 : (players > 2 ? 7 : 6) - (int)startingLeaders.size();
        int wonderCount = session->HasFlag("allWonders") ? 8 : (players > 2 ? 5 : 4);
        for (Civil* leader : startingLeaders)
            session->AddCivilToGame(leader);
        AddRandomSubsetToCivilDeck(deck.get(), leaders, leaderCount, true, false);
        AddRandomSubsetToCivilDeck(deck.get(), wonders, wonderCount, true, false);
    } else {
        // Outside the mixed set all candidates are dealt without a draw. A starting leader is
        // reported to the session but gets no card, since it must not turn up in the deck as well.
        for (Civil* leader : leaders) {
            bool starting = std::find(startingLeaders.begin(), startingLeaders.end(), leader) != startingLeaders.end();
            if (starting)
                session->AddCivilToGame(leader);
            else
                CreateAndAddCivilCard(deck.get(), leader);
        }
        for (Civil* wonder : wonders)
            CreateAndAddCivilCard(deck.get(), wonder);
    }
    deck->ArrangeCards();
    return deck;
}

// Differs from the newer composition in two main ways: leaders and wonders are drawn at random for
// the expansion set as well as the mixed one, and starting leaders do not reduce the number drawn.
// It uses the session without a check, so call it through GetCivDeck.
Brask::Ptr<Deck> DataLoader::getCivDeck286(int age, short players, GameSession::CardSet set, Deck* previous) {
    GameSession* session = GetVURNGameSession();
    LoadCivilsFromYaml();
    const int e = effectiveSet(age, set);
    const bool drawsWondersAndLeaders = e == GameSession::CS_EXPANSION || e == GameSession::CS_MIX;
    Brask::Ptr<Deck> deck(new Deck());
    std::vector<Civil*> leaders, wonders;

    for (const auto& held : civils) {
        Civil* c = held.get();
        if (c->GetAge() != age)
            continue;
        if (c->IsVirtual()) {
            session->AddCivilToGame(c);
            continue;
        }
        int k = clampCopies(CountForPlayers(*c, players, e != GameSession::CS_ORIGINAL) + extraCopies(*c, *session),
                            c->GetIdentifier());
        // The leader is reported at once and loses its copies in all sets. This stands before the
        // set filter, so the report is made even for a leader which that filter drops.
        if (c->IsLeader() && session->AnyoneHasThisStringFlag("startingLeader", c->GetIdentifier().c_str())) {
            session->AddCivilToGame(c);
            k = 0;
        }
        if (c->GetIdentifier() == "TOSSIVERNO" && session->HasFlag("removeTossiverno"))
            k = 0;
        if (excludedBySet(*c, e))
            continue;
        // In sets without a draw, leaders and wonders take the last branch and are dealt like
        // other cards, with their full number of copies.
        for (int i = 0; i < k; ++i) {
            if (drawsWondersAndLeaders && c->IsLeader())
                leaders.push_back(c);
            else if (drawsWondersAndLeaders && c->IsWonder())
                wonders.push_back(c);
            else
                CreateAndAddCivilCard(deck.get(), c);
        }
    }

    if (drawsWondersAndLeaders) {
        if (previous) {
            dealPreviousWondersAndLeaders(deck.get(), previous);
        } else {
            const int32_t version = session->GetVersion();
            int wonderCount = 4, leaderCount = 6;
            // The larger draw depends on both version and player count. In the mixed set, version
            // 280 draws 5 wonders and 7 leaders for any number of players, version 286 does so for
            // three or more but draws 4 and 6 for two, and version 278 draws 4 and 6 throughout.
            // The flags below override either result.
            if (e == GameSession::CS_MIX && version >= 279 && !(players <= 2 && version >= 285)) {
                wonderCount = 5;
                leaderCount = 7;
            }
            if (session->HasFlag("allWonders"))
                wonderCount = 8;
            if (session->HasFlag("allLeaders"))
                leaderCount = 12;
            bool preferExpansion = e == GameSession::CS_EXPANSION;
            AddRandomSubsetToCivilDeck(deck.get(), leaders, leaderCount, true, preferExpansion);
            AddRandomSubsetToCivilDeck(deck.get(), wonders, wonderCount, true, preferExpansion);
        }
    }
    deck->ArrangeCards();
    return deck;
}

// Deals n random candidates, using up preferred groups first. With both preferences on, the order
// is marked expansion cards, other expansion cards, marked cards outside the expansion, then the
// rest. For n = 4 with groups of 2, 1 and 3, the first two groups are dealt whole and one card is
// drawn from the third. The caller's list may be reordered.
void DataLoader::AddRandomSubsetToCivilDeck(Deck* deck, std::vector<Civil*>& candidates, int n, bool preferMarked,
                                            bool preferExpansion) {
    // With no more candidates than places there is nothing to choose, so all are dealt in their
    // present order and no random numbers are used.
    if (n >= (int)candidates.size()) {
        for (Civil* civil : candidates)
            CreateAndAddCivilCard(deck, civil);
        return;
    }
    if (preferMarked || preferExpansion) {
        std::vector<Civil*> preferred, others;
        for (Civil* civil : candidates) {
            // A preference that is switched off counts as met by each card, so only the active
            // ones split the list.
            bool marked = civil->IsPreferred() || !preferMarked;
            bool expansion = civil->IsFromExpansion() || !preferExpansion;
            (marked && expansion ? preferred : others).push_back(civil);
        }
        // Both preferences are off in this call, which leads to a plain draw. It deals at most n
        // cards, and the next call fills the remaining places by changing the flags, which moves
        // on to the next group and ends once both are off.
        AddRandomSubsetToCivilDeck(deck, preferred, n, false, false);
        if ((int)preferred.size() < n)
            AddRandomSubsetToCivilDeck(deck, others, n - (int)preferred.size(), !preferMarked,
                                       preferMarked && preferExpansion);
        return;
    }
    // Shuffles in place by swapping each entry with one at a position from 0 to i. For i = 3 and a
    // random value of 0.5, j is 0.5 * 4 = 2. The factor i + 1 lets an entry stay where it is,
    // which an even shuffle needs.
    for (size_t i = 1; i < candidates.size(); ++i) {
        size_t j = (size_t)(nextRandom() * (float)(i + 1));
        // A generator at the very top of its range must not reach past i.
        if (j > i)
            j = i;
        std::swap(candidates[i], candidates[j]);
    }
    // The early return guarantees that n is below the list size here, so the index stays in range.
    // A zero or negative n deals nothing.
    for (int i = 0; i < n; ++i)
        CreateAndAddCivilCard(deck, candidates[(size_t)i]);
}

// ---- military decks -----------------------------------------------------

static bool removedByFlags(const Military& m, GameSession& session) {
    // Any one matching line removes the card. The tests by identifier apply whatever the card's
    // kind, except INTERNATIONAL_TOURISM, which must also be a pact.
    const Brask::String& id = m.GetIdentifier();
    return (m.IsWar() && session.HasFlag("removeWars")) ||
           (m.IsAggression() && session.HasFlag("removeAggressions")) ||
           (m.IsPact() && session.HasFlag("removePacts")) ||
           (id == "KIDNAPPING" && session.HasFlag("specialKidnapping")) ||
           (m.IsPact() && id == "INTERNATIONAL_TOURISM" && session.HasFlag("removePactWonders")) ||
           (id == "ICONOCLASM" && session.HasFlag("removeIconoclasm")) ||
           (id == "IMPACT_OF_WONDERS" && session.HasFlag("removeImpactWonders")) ||
           (id == "IMPACT_OF_BALANCE" && session.HasFlag("removeImpactBalance")) ||
           (id == "IMPACT_OF_CULTURE" && session.HasFlag("removeImpactCulture")) ||
           (id == "WISDOM_OF_THE_ANCESTORS" && session.HasFlag("removeAncientKnowledge"));
}

// Unlike the civil decks, this one is also composed without a session. The flags are then ignored,
// and the cards are neither registered nor reported.
Brask::Ptr<Deck> DataLoader::GetMilDeck(int age, short players, GameSession::CardSet set) {
    LoadMilitaryFromYaml();
    GameSession* session = GetVURNGameSession();
    CardManager* registry = session ? session->GetCardManager() : nullptr;
    // Clearing the lowest bit makes two set values that differ just in that bit give the same
    // answer.
    const bool expansionSet = ((int)set & ~1) == GameSession::CS_EXPANSION;
    Brask::Ptr<Deck> deck(new Deck());

    for (const auto& held : militaries) {
        Military* m = held.get();
        // Pacts are left out of games with two players or fewer, before counts or flags are looked
        // at.
        if ((players <= 2 && m->IsPact()) || m->GetAge() != age)
            continue;
        if (!m->HasCount())
            IwTrace(CARDS, ("Military card %s has no count; no copies dealt", m->GetIdentifier().c_str()));
        int64_t k = m->GetCount(expansionSet);
        // Extra copies only for cards the game keeps: a card that the set or
        // the session's flags leave out gets none.
        bool excluded = (m->IsFromExpansion() && !expansionSet) || (session && removedByFlags(*m, *session));
        if (excluded) {
            k = 0;
        } else if (session) {
            if (m->IsStrengthBasedEvent() && session->HasFlag("extraStrengthEvents"))
                k += session->GetFlagIntValue("extraStrengthEvents");
            if (m->IsTactic() && m->GetAge() == 3 && session->HasFlag("extraAge3Tactics"))
                k += session->GetFlagIntValue("extraAge3Tactics");
            // The multiplier works on the count after any extras. The count is limited first so
            // that the product fits in 64 bits; a count of 2 with a multiplier of 200 gives 400,
            // which clampCopies then cuts to 255.
            if (m->IsAggression() && m->GetIdentifier() == "INFILTRATE" && session->HasFlag("infiltrateMultiplier"))
                k = std::clamp<int64_t>(k, -kMaxCopies, kMaxCopies) * session->GetFlagIntValue("infiltrateMultiplier");
        }
        const int copies = clampCopies(k, m->GetIdentifier());
        for (int i = 0; i < copies; ++i) {
            // Each copy needs its own component, while all copies share the one definition.
            Brask::Ptr<QOR::Card> card = CardMaker::MakeMilitaryCard(m, true);
            if (registry)
                registry->AddCard(card);
            if (session)
                session->AddMilitaryToGame(m);
            deck->AddCardToDeck(card.get(), false);
        }
    }
    deck->ArrangeCards();
    return deck;
}

// ---- starting cards -----------------------------------------------------

Brask::Ptr<Deck> DataLoader::GetStartingCivilCards() {
    // Gathers one card for each virtual definition, whatever its age, without consulting counts,
    // sets or flags. The components are registered through CreateCivilCard, but the definitions
    // are not reported to the session here.
    LoadCivilsFromYaml();
    Brask::Ptr<Deck> deck(new Deck());
    for (const auto& held : civils) {
        if (held->IsVirtual())
            deck->AddCardToDeck(CreateCivilCard(held.get()).get(), false);
    }
    deck->ArrangeCards();
    return deck;
}

// ---- searches -----------------------------------------------------------

Civil* DataLoader::TouchCertainCivil(const Brask::String& id) const {
    // Returns the first match in load order, or null for an unknown identifier. The pointer refers
    // to a definition held by the loader's list, so the caller must not delete it.
    for (const auto& civil : civils) {
        if (civil->GetIdentifier() == id)
            return civil.get();
    }
    return nullptr;
}

Military* DataLoader::TouchCertainMilitary(Brask::String id) const {
    for (const auto& military : militaries) {
        if (military->GetIdentifier() == id)
            return military.get();
    }
    return nullptr;
}

// Returns the first definition accepted by the test, or null. Without a session, or without a
// match among its cards, the search goes on through the whole catalogue in load order, so a card
// not in play can be returned.
template <typename Match>
Civil* DataLoader::findCivil(Match match) const {
    // The cards in play first: where several card sets define such a card,
    // the one of this game is meant.
    if (GameSession* session = GetVURNGameSession()) {
        for (Civil* civil : session->GetCivilsInGame()) {
            if (civil && match(*civil))
                return civil;
        }
    }
    for (const auto& civil : civils) {
        if (match(*civil))
            return civil.get();
    }
    return nullptr;
}

// Type and age must both match, and the kind must be action, because IsThisAction checks it.
Civil* DataLoader::TouchCertainCivil(CivilConsts::ActionType type, int age) const {
    return findCivil([&](const Civil& c) { return c.IsThisAction(type, age); });
}

// This compares the type alone and not the kind. Asking for TT_NONE therefore finds the first card
// of that age that has no technology type.
Civil* DataLoader::TouchCertainCivil(CivilConsts::TechType type, int age) const {
    return findCivil([&](const Civil& c) { return c.GetTechType() == type && c.GetAge() == age; });
}

Civil* DataLoader::TouchCertainCivil(CivilConsts::SpecTechType type, int age) const {
    return findCivil([&](const Civil& c) { return c.GetSpecTechType() == type && c.GetAge() == age; });
}

} // namespace VURN
