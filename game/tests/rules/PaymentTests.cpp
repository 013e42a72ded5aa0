// Food and resources paid and gained as blue tokens on farms, mines and labs.
#include <gtest/gtest.h>

#include <functional>

#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;

namespace {

// The three numbers of an atomic that the expectations below compare. The defaulted comparison
// goes field by field, so comparing two vectors of these also checks their length and order.
struct Change {
    int type, value1, value2;
    bool operator==(const Change&) const = default;
};

// Keeps the order of the transaction's list; texts and cards held by an atomic are dropped and so
// are not compared.
std::vector<Change> changesOf(const Transaction& t) {
    std::vector<Change> out;
    for (const auto& a : t.atomics)
        out.push_back({(int)a->type, a->value1, a->value2});
    return out;
}

// GoogleTest picks this up through the type's namespace and prints readable triples when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Change& c) {
    return out << "(" << c.type << " " << c.value1 << " " << c.value2 << ")";
}

TEST(Payment, FoodIsPaidWithTheCheapestTokensAndChangeComesBack) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 1, 0);
    world.Develop(0, "IRRIGATION", 1, 2);
    Ptr<Transaction> t(new Transaction());
    const std::string before = VURNTest::Describe(im);
    // Farm A is empty, so 3 food needs both tokens of farm I: 2 x 2 = 4, and the 1 overpaid
    // returns as a token on farm A. Here this is just recorded; the image must still match its
    // earlier description.
    im.AddFoodPaymentToTransaction(t.get(), 3);
    EXPECT_EQ(VURNTest::Describe(im), before);
    EXPECT_EQ(changesOf(*t), (std::vector<Change>{{Atomic::AChangeBlueTokensFarm, 1, -2},
                                                  {Atomic::AChangeBlueTokensFarm, 0, 1}}));
    // The direct call applies the same plan to the image. Two tokens leave the farms and one goes
    // back as change, which leaves 1 in the bank.
    EXPECT_EQ(im.PayFood(3), 3);
    EXPECT_EQ(im.GetSlot(0, 1).blueTokens, 0);
    EXPECT_EQ(im.GetSlot(0, 0).blueTokens, 1);
    EXPECT_EQ(im.blueBank, 1);
    EXPECT_EQ(im.PayFood(0), 0);
}

// A token on the age II mine is worth 3. Paying 2 breaks one such token: with mine A the spare 1
// is placed there and the cost is 2, without it the spare is lost and the call reports 3.
TEST(Payment, ResourceChangeIsLostWithoutACheaperMine) {
    for (bool mineADeveloped : {true, false}) {
        VURNTest::RulesWorld world;
        PlayerImage& im = world.Image(0);
        world.Develop(0, "BRONZE", 1, 0);
        world.Develop(0, "DEEP_SHAFT_MINING", 1, 2);
        if (!mineADeveloped)
            im.RemoveTech(world.Civ("BRONZE"));
        EXPECT_EQ(im.PayResources(2), mineADeveloped ? 2 : 3);
        EXPECT_EQ(im.GetSlot(1, 2).blueTokens, 1);
        EXPECT_EQ(im.GetSlot(1, 0).blueTokens, mineADeveloped ? 1 : 0);
    }
}

TEST(Payment, GainsPlaceTheMostValuableTokensFirst) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "BRONZE", 1, 0);
    world.Develop(0, "DEEP_SHAFT_MINING", 1, 0);
    im.blueBank = 5;
    // One token worth 3 and one worth 1 make up 4, so two of the five banked tokens are used
    // instead of four on mine A.
    EXPECT_EQ(im.GainResources(4), 4);
    EXPECT_EQ(im.GetSlot(1, 2).blueTokens, 1);
    EXPECT_EQ(im.GetSlot(1, 0).blueTokens, 1);
    // Gains need tokens from the bank, so with none left the call returns 0 although the mines are
    // still there.
    im.blueBank = 0;
    EXPECT_EQ(im.GainResources(4), 0);
    EXPECT_EQ(im.GainFood(2), 0);

    // Under "PEMMO_PRUVEL" a lab stands in for a missing mine of the age below it.
    VURNTest::RulesWorld pemmo;
    PlayerImage& p = pemmo.Image(0);
    pemmo.Develop(0, "COMPUTING", 1, 0);
    p.PlayLeader(pemmo.Civ("PEMMO_PRUVEL"));
    p.blueBank = 4;
    // A single token on the age III lab counts 3, the same as one on the age II mine above.
    EXPECT_EQ(p.GainResources(3), 3);
    EXPECT_EQ(p.GetSlot(VURN::CivilConsts::TT_LAB, 3).blueTokens, 1);
}

TEST(Payment, ResourcesHaveTheFirstClaimOnACombinedGain) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 1, 0);
    world.Develop(0, "BRONZE", 1, 0);
    im.blueBank = 2;
    Ptr<Transaction> t(new Transaction());
    // Both gains draw on the same two banked tokens. Resources take them first at 1 each, so 2 of
    // the 3 asked for are met and food gets 0, with no farm change recorded.
    const auto [food, resources] = im.AddFoodAndResourceGainToTransaction(t.get(), 3, 3);
    EXPECT_EQ(food, 0);
    EXPECT_EQ(resources, 2);
    EXPECT_EQ(changesOf(*t), (std::vector<Change>{{Atomic::AChangeBlueTokensMine, 0, 2},
                                                  {Atomic::AChangeTotalProducedResources, 2, 0}}));
    // The tokens are still in the bank because the transaction has not been carried out.
    EXPECT_EQ(im.blueBank, 2);
}

TEST(Payment, EveryTransactionFormLeavesTheImageAsItWasButItsFirstSaveLevel) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 1, 3);
    world.Develop(0, "IRRIGATION", 1, 1);
    world.Develop(0, "BRONZE", 1, 2);
    world.Develop(0, "DEEP_SHAFT_MINING", 1, 2);
    world.Develop(0, "NATURAL_SCIENCE", 1, 1);
    im.PlayLeader(world.Civ("PEMMO_PRUVEL"));
    im.blueBank = 6;
    using Form = std::function<void(Transaction*)>;
    // The slots each form stores in the first level: farms 0-3, mines and labs 4-11.
    struct Case {
        const char* name;
        // The forms capture the image by reference, so all of them work on the same one and each
        // must leave it fit for the next.
        Form form;
        // Counts atomics, not tokens. A resource gain of 4 has three: one token worth 3, one worth
        // 1 and the produced total. The payment of 5 gives up 2 + 1 + 3 = 6 and takes 1 back on
        // mine A, which is netted into one change.
        size_t changes;
        int firstSlot, lastSlot;
    } cases[] = {
        // Farm A loses 2 (one back as change), farm I loses 1.
        {"food payment", [&](Transaction* t) { im.AddFoodPaymentToTransaction(t, 4); }, 2, 0, 3},
        // Mine A, mine II and lab I each lose one (change of 1 back on mine A).
        {"resource payment", [&](Transaction* t) { im.AddResourcePaymentToTransaction(t, 5, true); }, 3, 4, 11},
        {"resource payment off the total", [&](Transaction* t) { im.AddResourcePaymentToTransaction(t, 5, false); },
         4, 4, 11},
        {"food gain", [&](Transaction* t) { im.AddFoodGainToTransaction(t, 3); }, 2, 0, 3},
        {"resource gain", [&](Transaction* t) { im.AddResourceGainToTransaction(t, 4); }, 3, 4, 11},
        {"combined gain", [&](Transaction* t) { im.AddFoodAndResourceGainToTransaction(t, 2, 4); }, 4, 0, 11},
    };
    // The value 9 matches no token count in this setup nor the bank of 6, so a save field that
    // still holds 9 was not written.
    const auto markFirstLevel = [&] {
        for (int i = 0; i < 12; ++i)
            im.techSlots[(size_t)i].storedBlueTokens = 9;
        im.storedBlueBank = 9;
    };
    for (const Case& c : cases) {
        markFirstLevel();
        const std::string before = VURNTest::Describe(im);
        Ptr<Transaction> t(new Transaction());
        c.form(t.get());
        EXPECT_EQ(t->atomics.size(), c.changes) << c.name;
        EXPECT_TRUE(t->logLines.empty()) << c.name;
        // The form took the first level: it now holds the values from before the call.
        EXPECT_EQ(im.storedBlueBank, 6) << c.name;
        // The range is inclusive, and slots inside it must be saved even when they hold no tokens.
        // Since the live counts are unchanged, they double as the values from before the call.
        for (int i = 0; i < 12; ++i) {
            const VURN::TechSlot& slot = im.techSlots[(size_t)i];
            const bool stored = i >= c.firstSlot && i <= c.lastSlot;
            EXPECT_EQ(slot.storedBlueTokens, stored ? slot.blueTokens : 9) << c.name << " slot " << i;
        }
        // Everything else is as it was.
        markFirstLevel();
        // Marking the first level again evens out the one permitted difference, so the two
        // descriptions can be compared whole.
        EXPECT_EQ(VURNTest::Describe(im), before) << c.name;
    }
}

TEST(Payment, MissingBlueTokensComeOffTheCardsInTheFixedOrder) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 1, 1);
    world.Develop(0, "NATURAL_SCIENCE", 1, 1);
    world.Develop(0, "BRONZE", 1, 2);
    world.Develop(0, "IRRIGATION", 1, 3);
    Ptr<Transaction> t(new Transaction());
    // Starting at -1 shows that the call writes both outputs itself.
    int food = -1, resources = -1;
    EXPECT_EQ(im.AddBlueTokenShortageSolution(t.get(), 5, food, resources), 0);
    EXPECT_EQ(changesOf(*t), (std::vector<Change>{{Atomic::AChangeBlueTokensFarm, 0, -1},
                                                  {Atomic::AChangeBlueTokensLab, 1, -1},
                                                  {Atomic::AChangeBlueTokensMine, 0, -2},
                                                  {Atomic::AChangeBlueTokensFarm, 1, -1}}));
    EXPECT_EQ(food, 1 + 2);
    EXPECT_EQ(resources, 1 + 2);
    // A shortage of zero resets the outputs to 0 instead of keeping the earlier sums.
    EXPECT_EQ(im.AddBlueTokenShortageSolution(t.get(), 0, food, resources), 0);
    EXPECT_EQ(food + resources, 0);

    // Released at once: the tokens come off the cards and the bank grows by
    // the count asked for.
    im.ReleaseMissingBlueTokens(4);
    EXPECT_EQ(im.blueBank, 4);
    // Seven tokens in total: 4 in the bank and 3 still on cards.
    EXPECT_EQ(im.CountAllBlueTokens(), 7);
    im.ReleaseMissingBlueTokens(10);
    EXPECT_EQ(im.blueBank, 14);
    // Ten are asked for but just three are on cards. The bank still grows by ten, so the total
    // rises from 7 to 14.
    EXPECT_EQ(im.CountAllBlueTokens(), 14);
}

TEST(Payment, CivilCardColoursCountTheKindsInHand) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    EXPECT_EQ(im.GetCivilCardColors(), 0);
    for (const char* id : {"IRRIGATION", "IRON", "PYRAMIDS"})
        im.AddCivilToHand(world.Civ(id), false, -1);
    // IRRIGATION and IRON are of the same kind, so three cards count as two.
    EXPECT_EQ(im.GetCivilCardColors(), 2);
}

} // namespace
