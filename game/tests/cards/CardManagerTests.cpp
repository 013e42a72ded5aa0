// The card registry's keys and typed lookups.
#include <gtest/gtest.h>

#include "VURNCardManager.h"
#include "VURNCardsTestWorld.h"
#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"

using Brask::Ptr;

namespace {

// Exercises the registry that gives each card a unique string key and finds cards and definitions
// by it. Cards are built from minimal definitions that carry just an identifier, since the key is
// derived from that. Adding a card writes the key into the card, so the tests read it back from
// there and then look it up through the general and the typed getters.
Ptr<VURN::Civil> civilDef(const char* id) { return new VURN::Civil(*VURNTest::YamlTree(std::string("{id: ") + id + "}")); }
Ptr<VURN::Military> militaryDef(const char* id) {
    return new VURN::Military(*VURNTest::YamlTree(std::string("{id: ") + id + "}"));
}

TEST(CardManagerTest, KeysAppendOnesAndReuseFreedKeys) {
    auto x = civilDef("X");
    VURN::CardManager registry;
    std::vector<Ptr<VURN::CivilCard>> cards;
    for (int i = 0; i < 4; ++i) {
        cards.emplace_back(new VURN::CivilCard(x.get()));
        registry.AddCard(cards.back());
    }
    EXPECT_EQ(cards[0]->GetIDString(), "X");
    EXPECT_EQ(cards[1]->GetIDString(), "X1");
    EXPECT_EQ(cards[2]->GetIDString(), "X11");
    EXPECT_EQ(cards[3]->GetIDString(), "X111");

    // Frees a key in the middle of the chain. The next card finds "X" taken and settles on "X1",
    // the first free key, although "X11" and "X111" are still held. The count is back at 4 after
    // one removal and one addition.
    registry.RemoveCard(cards[1]);
    EXPECT_EQ(registry.GetCardByID("X1"), nullptr);
    Ptr<VURN::CivilCard> again(new VURN::CivilCard(x.get()));
    registry.AddCard(again);
    EXPECT_EQ(again->GetIDString(), "X1");
    EXPECT_EQ(registry.GetCount(), 4u);
}

TEST(CardManagerTest, AnIdentifierEndingInOneDoesNotCollide) {
    auto x = civilDef("X");
    auto x1 = civilDef("X1");
    VURN::CardManager registry;
    Ptr<VURN::CivilCard> a(new VURN::CivilCard(x.get())), b(new VURN::CivilCard(x.get())),
        c(new VURN::CivilCard(x1.get()));
    // The order matters: the second card has already claimed "X1" when the card whose own
    // identifier is "X1" arrives, so that one moves on to "X11". Its definition must come from the
    // card itself, as the key text could equally belong to a third "X".
    registry.AddCard(a);
    registry.AddCard(b);
    registry.AddCard(c);
    EXPECT_EQ(c->GetIDString(), "X11");
    EXPECT_EQ(registry.GetCivilByID("X11"), x1.get());
}

TEST(CardManagerTest, TypedLookups) {
    auto civil = civilDef("FARM");
    auto military = militaryDef("RAIDERS");
    VURN::CardManager registry;
    Ptr<VURN::CivilCard> civilCard(new VURN::CivilCard(civil.get()));
    Ptr<VURN::MilitaryCard> militaryCard(new VURN::MilitaryCard(military.get()));
    // A card with no definition still gets a key, the placeholder identifier, but the civil lookup
    // must not return it.
    Ptr<VURN::MyCard> plain(new VURN::MyCard());
    registry.AddCard(civilCard);
    registry.AddCard(militaryCard);
    registry.AddCard(plain);
    EXPECT_EQ(plain->GetIDString(), "NO_IDENT");

    EXPECT_EQ(registry.GetCivilCardByID("FARM"), civilCard);
    EXPECT_EQ(registry.GetCivilByID("FARM"), civil.get());
    EXPECT_EQ(registry.GetMilitaryCardByID("FARM"), nullptr);
    EXPECT_EQ(registry.GetMilitaryByID("FARM"), nullptr);
    EXPECT_EQ(registry.GetCivilCardByID("RAIDERS"), nullptr);
    EXPECT_EQ(registry.GetCardByID("RAIDERS").get(), militaryCard.get());
    EXPECT_EQ(registry.GetMilitaryByID("RAIDERS"), military.get());
    EXPECT_EQ(registry.GetCivilCardByID("NO_IDENT"), nullptr);
    // Keys match exactly: an empty key, an unused suffix and a different letter case all find
    // nothing.
    for (const char* missing : {"", "FARM1", "farm"}) {
        EXPECT_EQ(registry.GetCardByID(missing), nullptr);
        EXPECT_EQ(registry.GetCivilByID(missing), nullptr);
        EXPECT_EQ(registry.GetMilitaryByID(missing), nullptr);
    }
    registry.Clear();
    EXPECT_EQ(registry.GetCardByID("FARM"), nullptr);
}

TEST(CardManagerTest, RemovingAStaleCardLeavesTheHolderOfItsKey) {
    auto x = civilDef("X");
    VURN::CardManager registry;
    Ptr<VURN::CivilCard> first(new VURN::CivilCard(x.get()));
    registry.AddCard(first);
    registry.RemoveCard(first);
    Ptr<VURN::CivilCard> second(new VURN::CivilCard(x.get()));
    registry.AddCard(second);
    // The first card still says "X", but "X" now belongs to the second.
    registry.RemoveCard(first);
    // Removal has to compare the card as well as the key; going by key alone would drop the second
    // card here.
    EXPECT_EQ(registry.GetCivilCardByID("X"), second);
}

} // namespace
