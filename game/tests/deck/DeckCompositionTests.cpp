// Civil and military decks of the small test catalogue for every card set,
// two to four players and the session's flags; the same seed deals the
// same decks.
#include <gtest/gtest.h>

#include "VURNCardsTestWorld.h"

using VURN::Civil;
using VURN::GameSession;
using VURNTest::CardsWorld;
using VURNTest::Copies;
using VURNTest::Identifiers;
using VURNTest::Identity;
using VURNTest::IdentifiersOf;
using Strings = std::vector<std::string>;
using CopyMap = std::map<std::string, int>;

namespace {

// Counts copies by identifier. The cast holds for civil decks alone, so a military deck must not
// be passed. Cards that weren't dealt have no entry, so comparing whole maps also catches a card
// that should not be there.
CopyMap withoutLeadersAndWonders(const VURN::Deck& deck) {
    CopyMap copies;
    for (const auto& card : deck.GetCards()) {
        auto* civil = static_cast<VURN::CivilCard*>(card.get())->GetCivil();
        if (!civil->IsLeader() && !civil->IsWonder())
            ++copies[civil->GetIdentifier().c_str()];
    }
    return copies;
}

// Kept in the order of the card file, because several tests compare whole sequences with it and
// not just the members.
const Strings kAllPlainLeaders = {"LEADER_A", "LEADER_B", "LEADER_C", "LEADER_D",
                                  "LEADER_E", "LEADER_F", "LEADER_G", "TOSSIVERNO"};
const Strings kAllPlainWonders = {"WONDER_A", "WONDER_B", "WONDER_C", "WONDER_D", "WONDER_E", "WONDER_F"};

// Deals age 1 for each row and compares the complete set of other cards. Copies depend on the
// number of players and need not grow with it: MINE_I has 2, 1 and 3 copies for two, three and
// four players in the original set. Five players get the same cards as two. Outside the original
// set TEMPLE_I_2 takes the place of TEMPLE_I.
TEST(CivilDeckTest, OtherCardsPerSetAndPlayers) {
    struct Case {
        // An int and not the enum, so that a row can hold the plain number 4; it is cast at the
        // call.
        int set;
        short players;
        CopyMap expected;
    } cases[] = {
        {GameSession::CS_ORIGINAL, 2,
         {{"FARM_I", 1}, {"MINE_I", 2}, {"TEMPLE_I", 1}, {"ENGINEERING_GENIUS_I", 1}, {"SHORT_COUNT_I", 1}}},
        {GameSession::CS_ORIGINAL, 3,
         {{"FARM_I", 1}, {"MINE_I", 1}, {"TEMPLE_I", 1}, {"ENGINEERING_GENIUS_I", 1}, {"RICH_LAND_I", 1}}},
        {GameSession::CS_ORIGINAL, 4,
         {{"FARM_I", 2}, {"MINE_I", 3}, {"TEMPLE_I", 1}, {"ENGINEERING_GENIUS_I", 1}, {"RICH_LAND_I", 2}}},
        {GameSession::CS_ORIGINAL, 5,
         {{"FARM_I", 1}, {"MINE_I", 2}, {"TEMPLE_I", 1}, {"ENGINEERING_GENIUS_I", 1}, {"SHORT_COUNT_I", 1}}},
        {GameSession::CS_REBALANCED, 3,
         {{"FARM_I", 1}, {"MINE_I", 2}, {"TEMPLE_I_2", 2}, {"ENGINEERING_GENIUS_I", 1}, {"RICH_LAND_I", 1}}},
        {GameSession::CS_EXPANSION, 4,
         {{"FARM_I", 2},
          {"MINE_I", 2},
          {"TEMPLE_I_2", 2},
          {"EXP_ARENA_I", 1},
          {"ENGINEERING_GENIUS_I", 1},
          {"RICH_LAND_I", 2}}},
        {GameSession::CS_MIX, 2,
         {{"FARM_I", 1}, {"MINE_I", 2}, {"TEMPLE_I_2", 2}, {"EXP_ARENA_I", 1}, {"ENGINEERING_GENIUS_I", 1},
          {"SHORT_COUNT_I", 1}}},
        // Set 4 plays as expansion in ages A and I.
        {4, 4,
         {{"FARM_I", 2},
          {"MINE_I", 2},
          {"TEMPLE_I_2", 2},
          {"EXP_ARENA_I", 1},
          {"ENGINEERING_GENIUS_I", 1},
          {"RICH_LAND_I", 2}}},
    };
    for (const Case& c : cases) {
        // A new world for each row, because dealing records cards in the session and the next row
        // would inherit them.
        CardsWorld world;
        auto deck = world.loader->GetCivDeck(1, c.players, (GameSession::CardSet)c.set, nullptr);
        EXPECT_EQ(withoutLeadersAndWonders(*deck), c.expected) << "set " << c.set << ", players " << c.players;
    }
}

// The second world is the contrast: with the same age and players the expansion set deals
// EXP_FARM_II, which set 4 must not contain at this age.
TEST(CivilDeckTest, SetFourPlaysAsOriginalInLaterAges) {
    CardsWorld world;
    auto deck = world.loader->GetCivDeck(2, 3, (GameSession::CardSet)4, nullptr);
    EXPECT_EQ(Copies(*deck), (CopyMap{{"FARM_II", 1}, {"CORVAN_QUARVIN", 1}}));
    CardsWorld expansion;
    auto expansionDeck = expansion.loader->GetCivDeck(2, 3, GameSession::CS_EXPANSION, nullptr);
    EXPECT_EQ(Copies(*expansionDeck), (CopyMap{{"FARM_II", 1}, {"EXP_FARM_II", 1}}));
}

TEST(CivilDeckTest, OriginalAndRebalancedDealEveryLeaderAndWonderInFileOrder) {
    for (int set : {GameSession::CS_ORIGINAL, GameSession::CS_REBALANCED}) {
        CardsWorld world;
        auto deck = world.loader->GetCivDeck(1, 3, (GameSession::CardSet)set, nullptr);
        // Compares order as well as members, so a shuffle or a random draw at this point would
        // fail.
        EXPECT_EQ(IdentifiersOf(*deck, &Civil::IsLeader), kAllPlainLeaders);
        EXPECT_EQ(IdentifiersOf(*deck, &Civil::IsWonder), kAllPlainWonders);
        // Other cards first, then the leaders, then the wonders; the top card is the last wonder.
        EXPECT_EQ(Identifiers(*deck).back(), "WONDER_F");
    }
}

// The list has one entry per copy: EXP_LEADER_1 is dealt twice, which makes three entries from two
// leaders. No plain leader or wonder fills up the deck, even though there are so few.
TEST(CivilDeckTest, ExpansionPlaysOnlyItsOwnLeadersAndWonders) {
    CardsWorld world;
    auto deck = world.loader->GetCivDeck(1, 2, GameSession::CS_EXPANSION, nullptr);
    EXPECT_EQ(IdentifiersOf(*deck, &Civil::IsLeader), (Strings{"EXP_LEADER_1", "EXP_LEADER_1", "EXP_LEADER_2"}));
    EXPECT_EQ(IdentifiersOf(*deck, &Civil::IsWonder), (Strings{"EXP_WONDER_1"}));
}

// Three or four players get 7 leaders and 5 wonders, two players get 6 and 4. A starting leader
// takes one of the leader places: 7 becomes 6, and with allLeaders 11 becomes 10. Wonders are not
// affected by it. The flags for all leaders and all wonders work separately, as the last row still
// has 5 wonders.
TEST(CivilDeckTest, MixDrawsMarkedCardsFirstThenAtRandom) {
    struct Case {
        short players;
        const char* flags;
        // One entry per player, null for a player without flags.
        std::vector<const char*> playerFlags;
        size_t leaders, wonders;
    } cases[] = {
        {3, nullptr, {}, 7, 5},
        {4, nullptr, {}, 7, 5},
        {2, nullptr, {}, 6, 4},
        {3, nullptr, {"{startingLeader: LEADER_D}", nullptr}, 6, 5},
        // All eleven leaders and seven wonders of the catalogue are fewer than 12 and 8.
        {3, "{allLeaders: 1, allWonders: 1}", {}, 11, 7},
        {3, "{allLeaders: 1}", {"{startingLeader: LEADER_D}"}, 10, 5},
    };
    for (const Case& c : cases) {
        CardsWorld world(300, 99, c.flags, c.playerFlags);
        auto deck = world.loader->GetCivDeck(1, c.players, GameSession::CS_MIX, nullptr);
        Strings leaders = IdentifiersOf(*deck, &Civil::IsLeader);
        Strings wonders = IdentifiersOf(*deck, &Civil::IsWonder);
        EXPECT_EQ(leaders.size(), c.leaders) << c.players << (c.flags ? c.flags : "");
        EXPECT_EQ(wonders.size(), c.wonders) << c.players << (c.flags ? c.flags : "");
        // The marked ones lead, in file order.
        ASSERT_GE(leaders.size(), 3u);
        EXPECT_EQ(Strings(leaders.begin(), leaders.begin() + 3), (Strings{"LEADER_A", "LEADER_B", "LEADER_C"}));
        EXPECT_EQ(wonders.front(), "WONDER_A");
        if (!c.playerFlags.empty()) {
            // The starting leader belongs to a player from the beginning, so neither the marked
            // cards nor the random draw may bring it into the deck.
            EXPECT_EQ(std::count(leaders.begin(), leaders.end(), "LEADER_D"), 0);
        }
    }
}

// The leader leaves the deck but still has to be listed among the civils in the game, exactly
// once. The other leaders are dealt as usual: 8 plain ones less 1 gives 7.
TEST(CivilDeckTest, AStartingLeaderIsRecordedInTheGameAndNotDealt) {
    CardsWorld world(300, 5, nullptr, {"{startingLeader: LEADER_D}"});
    auto deck = world.loader->GetCivDeck(1, 3, GameSession::CS_ORIGINAL, nullptr);
    Strings leaders = IdentifiersOf(*deck, &Civil::IsLeader);
    EXPECT_EQ(std::count(leaders.begin(), leaders.end(), "LEADER_D"), 0);
    EXPECT_EQ(leaders.size(), kAllPlainLeaders.size() - 1);
    auto& inGame = world.session->GetCivilsInGame();
    EXPECT_EQ(std::count_if(inGame.begin(), inGame.end(),
                            [](Civil* c) { return c->GetIdentifier() == "LEADER_D"; }),
              1);
}

// The expected numbers build on the two-player deck of the original set. FARM_I goes from 1 to 2
// with one extra technology card, RICH_LAND_I from 0 to 2 with two extra action cards, and
// ENGINEERING_GENIUS_I from 1 to 3. The row without flags shows that TOSSIVERNO is normally dealt,
// so its removal means something.
TEST(CivilDeckTest, FlagsChangeCopies) {
    struct Case {
        const char* flags;
        const char* id;
        int copies;
    } cases[] = {
        {"{extraTechCards: 1}", "RICH_LAND_I", 0},          // an action card is no technology
        {"{extraTechCards: 1}", "FARM_I", 2},
        {"{extraTechCards: 1}", "NO_COUNT_I", 1},            // plain count missing: the extra copy only
        {"{extraActionCards: 2}", "RICH_LAND_I", 2},
        {"{extraActionCards: 2}", "ENGINEERING_GENIUS_I", 3},
        {"{extraEngineeringGenius: 1}", "ENGINEERING_GENIUS_I", 2},
        {"{removeTossiverno: 1}", "TOSSIVERNO", 0},
        {nullptr, "TOSSIVERNO", 1},
    };
    for (const Case& c : cases) {
        CardsWorld world(300, 1, c.flags);
        auto deck = world.loader->GetCivDeck(1, 2, GameSession::CS_ORIGINAL, nullptr);
        // Indexing the map gives 0 for a card that wasn't dealt, which is how the rows with 0
        // copies are checked.
        EXPECT_EQ(Copies(*deck)[c.id], c.copies) << (c.flags ? c.flags : "none") << " " << c.id;
    }
}

// A hostile session configuration: extras at the ends of the integer range
// neither overflow nor deal without end.
TEST(DeckCompositionTest, HugeExtrasAreBounded) {
    // FARM_I has one plain copy, so adding 2147483647 would pass the end of a 32-bit int; the deck
    // has to stop at 255 copies. The second row puts two such extras on one card and expects the
    // same bound. A negative extra or multiplier ends at 0 copies, not below.
    struct Case {
        bool military;
        const char* flags;
        const char* id;
        int copies;
    } cases[] = {
        {false, "{extraTechCards: 2147483647}", "FARM_I", 255},
        {false, "{extraActionCards: 2147483647, extraEngineeringGenius: 2147483647}", "ENGINEERING_GENIUS_I", 255},
        {false, "{extraTechCards: -2147483648}", "FARM_I", 0},
        {true, "{extraStrengthEvents: 2147483647}", "RAIDERS", 255},
        {true, "{infiltrateMultiplier: 2147483647}", "INFILTRATE", 255},
        {true, "{infiltrateMultiplier: -2147483648}", "INFILTRATE", 0},
    };
    for (const Case& c : cases) {
        CardsWorld world(300, 1, c.flags);
        // Both kinds of deck are dealt for age 1 and two players, so the rows differ just in the
        // flags and the card counted.
        auto deck = c.military ? world.loader->GetMilDeck(1, 2, GameSession::CS_ORIGINAL)
                               : world.loader->GetCivDeck(1, 2, GameSession::CS_ORIGINAL, nullptr);
        EXPECT_EQ(Copies(*deck)[c.id], c.copies) << c.flags;
    }
}

// Age 0 deals nothing, yet the two starting cards are listed in the session after the call. They
// come in a deck of their own, whose top card is the last one in the list.
TEST(CivilDeckTest, VirtualCardsAreRecordedInTheGameAndNeverDealt) {
    CardsWorld world;
    auto deck = world.loader->GetCivDeck(0, 2, GameSession::CS_ORIGINAL, nullptr);
    EXPECT_EQ(deck->GetCardsCount(), 0);
    EXPECT_EQ(world.session->GetCivilsInGame().size(), 2u);
    auto starting = world.loader->GetStartingCivilCards();
    EXPECT_EQ(Identifiers(*starting), (Strings{"STARTING_FARM", "STARTING_GOVERNMENT"}));
    EXPECT_EQ(Identity(starting->GetTopCard()).GetIDString(), "STARTING_GOVERNMENT");
}

TEST(CivilDeckTest, SameSeedSameDecksAndRegistryKeys) {
    // Builds both decks in one world, so the draws for age 2 continue from the state that age 1
    // left behind. Dealing the ages in another order could give other cards for the same seed.
    auto compose = [](int seed) {
        CardsWorld world(300, seed);
        Strings ids = Identifiers(*world.loader->GetCivDeck(1, 3, GameSession::CS_MIX, nullptr));
        Strings more = Identifiers(*world.loader->GetCivDeck(2, 3, GameSession::CS_MIX, nullptr));
        ids.insert(ids.end(), more.begin(), more.end());
        // The state of the generator is part of the result: one draw more or less shows up here
        // even when the cards happen to be equal.
        ids.push_back(std::to_string(world.game->GetRandom().GetState()));
        return ids;
    };
    Strings first = compose(7);
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(compose(7), first);
    // One differing seed among 1 to 5 is enough, and the loop stops at the first. Asking that each
    // seed differ would be too strict, as two seeds may lead to the same result.
    bool anyDiffers = false;
    for (int seed = 1; seed < 6 && !anyDiffers; ++seed)
        anyDiffers = compose(seed) != first;
    EXPECT_TRUE(anyDiffers) << "the seed should steer the draw";
}

// Copies of one card need different keys in the registry: the first copy has the plain identifier
// and the next one gets a number, so two of MINE_I become MINE_I and MINE_I1.
TEST(CivilDeckTest, ComponentsAreRegisteredAndRecordedInDealingOrder) {
    CardsWorld world;
    auto deck = world.loader->GetCivDeck(1, 2, GameSession::CS_ORIGINAL, nullptr);
    const auto& cards = deck->GetCards();
    EXPECT_EQ(Identity(cards[0]).GetIDString(), "FARM_I");
    EXPECT_EQ(Identity(cards[1]).GetIDString(), "MINE_I");
    EXPECT_EQ(Identity(cards[2]).GetIDString(), "MINE_I1");
    auto* registry = world.session->GetCardManager();
    // Equal totals show that no copy replaced another under the same key; the loop then shows that
    // each key leads back to its own component.
    EXPECT_EQ(registry->GetCount(), cards.size());
    for (const auto& card : cards)
        EXPECT_EQ(registry->GetCardByID(Identity(card).GetIDString()), card);
    // The session's list follows the deck: one entry per dealt copy.
    auto& inGame = world.session->GetCivilsInGame();
    // The loop below indexes both lists with one counter, so they must be equally long.
    ASSERT_EQ(inGame.size(), cards.size());
    for (size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(inGame[i], static_cast<VURN::CivilCard*>(cards[i].get())->GetCivil());
}

// A deck dealt for four players is built again for two with the first one passed in. A new deal
// for two would have 6 leaders and 4 wonders, but the 7 and 5 of the first deck are kept in their
// order. The other cards do follow the new number of players, and FARM_I falls from 2 copies to 1.
TEST(CivilDeckTest, RebuildingKeepsThePreviousWondersAndLeaders) {
    CardsWorld world(300, 31);
    auto first = world.loader->GetCivDeck(1, 4, GameSession::CS_MIX, nullptr);
    // The earlier deck is passed as a plain pointer; the variable above keeps it alive during the
    // call and for the comparisons after it.
    auto rebuilt = world.loader->GetCivDeck(1, 2, GameSession::CS_MIX, first.get());
    EXPECT_EQ(IdentifiersOf(*rebuilt, &Civil::IsLeader), IdentifiersOf(*first, &Civil::IsLeader));
    EXPECT_EQ(IdentifiersOf(*rebuilt, &Civil::IsWonder), IdentifiersOf(*first, &Civil::IsWonder));
    EXPECT_EQ(Copies(*first)["FARM_I"], 2);
    EXPECT_EQ(Copies(*rebuilt)["FARM_I"], 1);
}

// Version 287 and the mix rows below use the older composition, while the other tests run at 300.
// The clearest difference is the expansion set: here plain leaders and wonders fill it up to 6 and
// 4, where version 300 deals just the expansion's own cards.
TEST(CivilDeckTest, OlderCompositionForOldRulesVersions) {
    {
        // Original: everything dealt at once, in file order.
        CardsWorld world(287);
        auto deck = world.loader->GetCivDeck(1, 2, GameSession::CS_ORIGINAL, nullptr);
        // The full sequence with repeated cards: the two copies of MINE_I lie next to each other,
        // and leaders and wonders come after the other cards.
        Strings expected = {"FARM_I", "MINE_I", "MINE_I", "TEMPLE_I", "ENGINEERING_GENIUS_I", "SHORT_COUNT_I"};
        expected.insert(expected.end(), kAllPlainLeaders.begin(), kAllPlainLeaders.end());
        expected.insert(expected.end(), kAllPlainWonders.begin(), kAllPlainWonders.end());
        EXPECT_EQ(Identifiers(*deck), expected);
        EXPECT_EQ(IdentifiersOf(*deck, &Civil::IsWonder), kAllPlainWonders);
    }
    {
        // Expansion: expansion leaders first, then the marked others; 6 leaders, 4 wonders.
        CardsWorld world(287);
        auto deck = world.loader->GetCivDeck(1, 2, GameSession::CS_EXPANSION, nullptr);
        // Both copies of EXP_LEADER_1 count towards the 6, which leaves three places, and the
        // three marked leaders fill them.
        EXPECT_EQ(IdentifiersOf(*deck, &Civil::IsLeader),
                  (Strings{"EXP_LEADER_1", "EXP_LEADER_1", "EXP_LEADER_2", "LEADER_A", "LEADER_B", "LEADER_C"}));
        Strings wonders = IdentifiersOf(*deck, &Civil::IsWonder);
        ASSERT_EQ(wonders.size(), 4u);
        EXPECT_EQ(wonders[0], "EXP_WONDER_1");
        // The expansion wonder and the marked one have fixed places. The remaining two are not
        // named, because they depend on the draw.
        EXPECT_EQ(wonders[1], "WONDER_A");
    }
    // The rows sit on both sides of each change. From 278 to 279 three players go from 6 leaders
    // and 4 wonders to 7 and 5. From 284 to 285 two players go from 7 and 5 down to 6 and 4, while
    // three players keep 7 and 5.
    struct Case {
        int version;
        short players;
        size_t leaders, wonders;
    } mixCases[] = {{278, 3, 6, 4}, {279, 3, 7, 5}, {284, 2, 7, 5}, {285, 2, 6, 4}, {285, 3, 7, 5}};
    for (const Case& c : mixCases) {
        CardsWorld world(c.version);
        auto deck = world.loader->GetCivDeck(1, c.players, GameSession::CS_MIX, nullptr);
        EXPECT_EQ(IdentifiersOf(*deck, &Civil::IsLeader).size(), c.leaders) << c.version << "/" << c.players;
        EXPECT_EQ(IdentifiersOf(*deck, &Civil::IsWonder).size(), c.wonders) << c.version << "/" << c.players;
    }
}

// Calls the drawing step directly with a handmade list, to cover three cases: more marked
// candidates than places, fewer marked than places, and as many places as candidates.
TEST(RandomSubsetTest, PreferredCandidatesAndDraws) {
    CardsWorld world;
    // Builds a civil from one line of YAML; the status "p" is what marks it as preferred. The
    // caller has to take ownership of the returned pointer, which the list below does.
    auto make = [&](const char* id, bool marked) {
        return new Civil(*VURNTest::YamlTree(std::string("{id: ") + id + (marked ? ", status: p}" : "}")));
    };
    std::vector<Brask::Ptr<Civil>> owned = {make("M1", true), make("M2", true), make("M3", true),
                                            make("M4", true), make("U1", false)};
    // Plain pointers into the owning list, so an entry there must outlive its use here.
    std::vector<Civil*> candidates;
    for (auto& civil : owned)
        candidates.push_back(civil.get());

    Brask::Ptr<VURN::Deck> deck(new VURN::Deck());
    world.loader->AddRandomSubsetToCivilDeck(deck.get(), candidates, 3, true, false);
    Strings ids = Identifiers(*deck);
    EXPECT_EQ(ids.size(), 3u);
    // Four marked candidates compete for three places, so the unmarked U1 has no chance, whichever
    // three are drawn.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "U1"), 0);

    // Two marked: both in list order, then one drawn from the rest.
    owned[2] = make("U2", false);
    owned[3] = make("U3", false);
    // Built anew because replacing two owners above let go of M3 and M4, and the old list still
    // pointed at them.
    candidates = {owned[0].get(), owned[1].get(), owned[2].get(), owned[3].get(), owned[4].get()};
    deck = new VURN::Deck();
    world.loader->AddRandomSubsetToCivilDeck(deck.get(), candidates, 3, true, false);
    ids = Identifiers(*deck);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], "M1");
    EXPECT_EQ(ids[1], "M2");
    // Any of the three unmarked cards may be drawn, so the first letter is all that can be
    // checked.
    EXPECT_EQ(ids[2][0], 'U');

    // As many as there are candidates: list order and no draw.
    unsigned before = world.game->GetRandom().GetState();
    deck = new VURN::Deck();
    world.loader->AddRandomSubsetToCivilDeck(deck.get(), candidates, 5, false, false);
    // An unchanged state proves that no random number was used. A needless draw here would shift
    // later draws and so change the decks dealt from the same seed.
    EXPECT_EQ(world.game->GetRandom().GetState(), before);
    EXPECT_EQ(Identifiers(*deck), (Strings{"M1", "M2", "U2", "U3", "U1"}));
}

// Each row names the complete deck, so a flag that touches a further card is noticed. The pact
// needs three players. Removing aggressions takes out INFILTRATE, RAID_I and KIDNAPPING together,
// while specialKidnapping takes out KIDNAPPING alone. Extra strength events are added, so RAIDERS
// goes from 2 to 4 with 2 extra; the infiltrate flag multiplies, so 1 copy times 3 gives 3.
TEST(MilitaryDeckTest, CopiesPerPlayersSetAndFlags) {
    struct Case {
        int age;
        short players;
        int set;
        const char* flags;
        CopyMap expected;
    } cases[] = {
        {1, 2, GameSession::CS_ORIGINAL, nullptr,
         {{"RAIDERS", 2}, {"COLONY_I", 1}, {"BONUS_I", 2}, {"INFILTRATE", 1}, {"RAID_I", 2}, {"KIDNAPPING", 1},
          {"WAR_I", 1}}},
        {1, 3, GameSession::CS_ORIGINAL, nullptr,
         {{"RAIDERS", 2}, {"COLONY_I", 1}, {"BONUS_I", 2}, {"INFILTRATE", 1}, {"RAID_I", 2}, {"KIDNAPPING", 1},
          {"WAR_I", 1}, {"PACT_I", 1}}},
        {1, 3, GameSession::CS_EXPANSION, nullptr,
         {{"RAIDERS", 2}, {"EXP_EVENT_I", 1}, {"COLONY_I", 1}, {"BONUS_I", 2}, {"INFILTRATE", 1}, {"RAID_I", 2},
          {"KIDNAPPING", 1}, {"WAR_I", 1}, {"PACT_I", 2}}},
        // Set 4 plays like original.
        {1, 4, 4, nullptr,
         {{"RAIDERS", 2}, {"COLONY_I", 1}, {"BONUS_I", 2}, {"INFILTRATE", 1}, {"RAID_I", 2}, {"KIDNAPPING", 1},
          {"WAR_I", 1}, {"PACT_I", 1}}},
        {1, 3, GameSession::CS_ORIGINAL, "{removeWars: 1, removePacts: 1, specialKidnapping: 1}",
         {{"RAIDERS", 2}, {"COLONY_I", 1}, {"BONUS_I", 2}, {"INFILTRATE", 1}, {"RAID_I", 2}}},
        {1, 2, GameSession::CS_ORIGINAL, "{removeAggressions: 1, extraStrengthEvents: 2}",
         {{"RAIDERS", 4}, {"COLONY_I", 1}, {"BONUS_I", 2}, {"WAR_I", 1}}},
        {1, 2, GameSession::CS_ORIGINAL, "{infiltrateMultiplier: 3}",
         {{"RAIDERS", 2}, {"COLONY_I", 1}, {"BONUS_I", 2}, {"INFILTRATE", 3}, {"RAID_I", 2}, {"KIDNAPPING", 1},
          {"WAR_I", 1}}},
        // Removed cards get no extra copies either.
        {1, 2, GameSession::CS_ORIGINAL, "{removeAggressions: 1, infiltrateMultiplier: 3}",
         {{"RAIDERS", 2}, {"COLONY_I", 1}, {"BONUS_I", 2}, {"WAR_I", 1}}},
        {3, 2, GameSession::CS_ORIGINAL, "{extraAge3Tactics: 1}", {{"TACTIC_III", 2}}},
        {3, 2, GameSession::CS_MIX, "{extraAge3Tactics: 1}", {{"TACTIC_III", 2}, {"EXP_TACTIC_III", 2}}},
    };
    for (const Case& c : cases) {
        CardsWorld world(300, 1, c.flags);
        auto deck = world.loader->GetMilDeck(c.age, c.players, (GameSession::CardSet)c.set);
        EXPECT_EQ(Copies(*deck), c.expected) << "age " << c.age << ", players " << c.players << ", set " << c.set
                                             << ", flags " << (c.flags ? c.flags : "none");
    }
}

// Starts from the full age 2 deck, with one copy of each card, and expects a single card to be
// gone per flag. INTERNATIONAL_TOURISM can go in two ways: by its own flag or by the one for pacts
// in general.
TEST(MilitaryDeckTest, EachRemovalFlagTakesOutOnlyItsCard) {
    const CopyMap full = {{"ICONOCLASM", 1},        {"IMPACT_OF_WONDERS", 1},       {"IMPACT_OF_BALANCE", 1},
                          {"IMPACT_OF_CULTURE", 1}, {"WISDOM_OF_THE_ANCESTORS", 1}, {"INTERNATIONAL_TOURISM", 1},
                          {"CRUSADES", 1}};
    struct Case {
        const char* flags;
        const char* removed;
    } cases[] = {
        {nullptr, nullptr},
        {"{removeIconoclasm: 1}", "ICONOCLASM"},
        {"{removeImpactWonders: 1}", "IMPACT_OF_WONDERS"},
        {"{removeImpactBalance: 1}", "IMPACT_OF_BALANCE"},
        {"{removeImpactCulture: 1}", "IMPACT_OF_CULTURE"},
        {"{removeAncientKnowledge: 1}", "WISDOM_OF_THE_ANCESTORS"},
        {"{removePactWonders: 1}", "INTERNATIONAL_TOURISM"},
        {"{removePacts: 1}", "INTERNATIONAL_TOURISM"},
    };
    for (const Case& c : cases) {
        CardsWorld world(300, 1, c.flags);
        CopyMap expected = full;
        // The first row has null here and expects the untouched deck; erasing with a null key
        // would try to make a string from it.
        if (c.removed)
            expected.erase(c.removed);
        EXPECT_EQ(Copies(*world.loader->GetMilDeck(2, 3, GameSession::CS_ORIGINAL)), expected)
            << (c.flags ? c.flags : "none");
    }
    // A removal and an extra on one card: the card stays out.
    CardsWorld world(300, 1, "{removeIconoclasm: 1, extraStrengthEvents: 2}");
    CopyMap copies = Copies(*world.loader->GetMilDeck(2, 3, GameSession::CS_ORIGINAL));
    EXPECT_EQ(copies.count("ICONOCLASM"), 0u);
    // Shows that the extra did take effect in this very deck: 1 copy plus 2 gives 3, while the
    // removed card stays at none.
    EXPECT_EQ(copies["CRUSADES"], 3);
}

// Military components follow the same key rule as civil ones, with RAIDERS for the first copy and
// RAIDERS1 for the second, and the session gets one entry per copy.
TEST(MilitaryDeckTest, CardsAreSmallRegisteredAndRecorded) {
    CardsWorld world;
    auto deck = world.loader->GetMilDeck(1, 2, GameSession::CS_ORIGINAL);
    const auto& cards = deck->GetCards();
    ASSERT_GE(cards.size(), 2u);
    EXPECT_EQ(Identity(cards[0]).GetIDString(), "RAIDERS");
    EXPECT_EQ(Identity(cards[1]).GetIDString(), "RAIDERS1");
    for (const auto& card : cards)
        EXPECT_TRUE(static_cast<VURN::MilitaryCard*>(card.get())->IsSmall());
    EXPECT_EQ(world.session->GetMilitariesInGame().size(), cards.size());
    // The numbered key leads to the same catalogue entry as a search by identifier, so the copies
    // share one entry and differ only as components.
    EXPECT_EQ(world.session->GetCardManager()->GetMilitaryByID("RAIDERS1"),
              world.loader->TouchCertainMilitary("RAIDERS"));
}

// A search by type and age takes the first match in the file until a matching card is in play.
// Skipped items can't be found, and a search without a match gives null.
TEST(DataLoaderTest, SearchesPreferCardsInPlay) {
    CardsWorld world;
    auto* loader = world.loader.get();
    EXPECT_EQ(loader->TouchCertainCivil(Brask::String("FARM_I"))->GetIdentifier(), "FARM_I");
    EXPECT_EQ(loader->TouchCertainCivil(Brask::String("SKIPPED_I")), nullptr);
    EXPECT_EQ(loader->TouchCertainMilitary("SKIPPED_MIL_I"), nullptr);
    EXPECT_EQ(loader->TouchCertainCivil(Civil::AT_WONDER_DISCOUNT, 1)->GetIdentifier(), "ENGINEERING_GENIUS_I");
    EXPECT_EQ(loader->TouchCertainCivil(Civil::AT_WONDER_DISCOUNT, 2), nullptr);
    // TEMPLE_I comes first in the file; once the rebalanced card is in play it is found first.
    EXPECT_EQ(loader->TouchCertainCivil(Civil::TT_TEMPLE, 1)->GetIdentifier(), "TEMPLE_I");
    // The returned deck is dropped on purpose. What counts is that dealing records its cards in
    // the session, which changes the answer of the same search below.
    loader->GetCivDeck(1, 2, GameSession::CS_REBALANCED, nullptr);
    EXPECT_EQ(loader->TouchCertainCivil(Civil::TT_TEMPLE, 1)->GetIdentifier(), "TEMPLE_I_2");
    EXPECT_EQ(loader->TouchCertainCivil(Civil::STT_CONSTRUCTION, 1), nullptr);
    EXPECT_EQ(loader->CreateCivilCard(nullptr), nullptr);
    EXPECT_EQ(loader->CreateMilitaryCard(nullptr), nullptr);
}

// The percentages are applied when costs are read, from values that loading takes over from the
// session.
TEST(DataLoaderTest, PercentagesFollowTheSession) {
    CardsWorld world(300, 1, "{techCostPercentage: 50, resCostPercentage: -50, foodCostPercentage: 10}");
    world.loader->LoadCivilsFromYaml();
    Civil* farm = world.loader->TouchCertainCivil(Brask::String("FARM_I"));
    // The plain cost is 5, as the check without a session shows; 50 percent more is 7.5, which has
    // to round up to 8.
    EXPECT_EQ(farm->GetTechnologyCost(), 8);
    EXPECT_EQ(farm->GetTechnologyCostRev(), 5);
    EXPECT_EQ(farm->GetBuildingCost(), 2);
    // A static member, shared by all civils and not tied to one loader or session, so it keeps its
    // value until a later load sets it.
    EXPECT_EQ(Civil::_foodCostPercentage, 10);
    world.game->changeGameSession(nullptr, true);
    // The cards are already loaded and none are added, but the call still renews the percentages.
    // The farm pointer from before stays valid and now gives the plain cost.
    world.loader->LoadCivilsFromYaml();
    EXPECT_EQ(farm->GetTechnologyCost(), 5);
    EXPECT_EQ(Civil::_resCostPercentage, 0);
}

// Without a session the civil deck comes back empty rather than null, so its count can be read
// straight away.
TEST(DataLoaderTest, NoSessionNoComposition) {
    CardsWorld world;
    world.game->changeGameSession(nullptr, true);
    EXPECT_EQ(world.loader->GetCivDeck(1, 2, GameSession::CS_ORIGINAL, nullptr)->GetCardsCount(), 0);
    // Military decks and component creation work without a registry.
    EXPECT_GT(world.loader->GetMilDeck(1, 2, GameSession::CS_ORIGINAL)->GetCardsCount(), 0);
    auto card = world.loader->CreateCivilCard(world.loader->TouchCertainCivil(Brask::String("FARM_I")));
    // The key comes from the registry; with none to register at, the card is still created but its
    // identity string stays empty.
    EXPECT_EQ(Identity(card).GetIDString(), "");
}

} // namespace
