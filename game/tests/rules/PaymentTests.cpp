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

struct Change {
    int type, value1, value2;
    bool operator==(const Change&) const = default;
};

std::vector<Change> changesOf(const Transaction& t) {
    std::vector<Change> out;
    for (const auto& a : t.atomics)
        out.push_back({(int)a->type, a->value1, a->value2});
    return out;
}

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
    im.AddFoodPaymentToTransaction(t.get(), 3);
    EXPECT_EQ(VURNTest::Describe(im), before);
    EXPECT_EQ(changesOf(*t), (std::vector<Change>{{Atomic::AChangeBlueTokensFarm, 1, -2},
                                                  {Atomic::AChangeBlueTokensFarm, 0, 1}}));
    EXPECT_EQ(im.PayFood(3), 3);
    EXPECT_EQ(im.GetSlot(0, 1).blueTokens, 0);
    EXPECT_EQ(im.GetSlot(0, 0).blueTokens, 1);
    EXPECT_EQ(im.blueBank, 1);
    EXPECT_EQ(im.PayFood(0), 0);
}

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
    EXPECT_EQ(im.GainResources(4), 4);
    EXPECT_EQ(im.GetSlot(1, 2).blueTokens, 1);
    EXPECT_EQ(im.GetSlot(1, 0).blueTokens, 1);
    im.blueBank = 0;
    EXPECT_EQ(im.GainResources(4), 0);
    EXPECT_EQ(im.GainFood(2), 0);

    // Under "PEMMO_PRUVEL" a lab stands in for a missing mine of the age below it.
    VURNTest::RulesWorld pemmo;
    PlayerImage& p = pemmo.Image(0);
    pemmo.Develop(0, "COMPUTING", 1, 0);
    p.PlayLeader(pemmo.Civ("PEMMO_PRUVEL"));
    p.blueBank = 4;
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
    const auto [food, resources] = im.AddFoodAndResourceGainToTransaction(t.get(), 3, 3);
    EXPECT_EQ(food, 0);
    EXPECT_EQ(resources, 2);
    EXPECT_EQ(changesOf(*t), (std::vector<Change>{{Atomic::AChangeBlueTokensMine, 0, 2},
                                                  {Atomic::AChangeTotalProducedResources, 2, 0}}));
    EXPECT_EQ(im.blueBank, 2);
}

TEST(Payment, EveryTransactionFormLeavesTheImageAsItWas) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 1, 3);
    world.Develop(0, "IRRIGATION", 1, 1);
    world.Develop(0, "BRONZE", 1, 2);
    world.Develop(0, "DEEP_SHAFT_MINING", 1, 2);
    world.Develop(0, "NATURAL_SCIENCE", 1, 1);
    im.PlayLeader(world.Civ("PEMMO_PRUVEL"));
    im.blueBank = 6;
    // A caller's own save level stays untouched.
    ASSERT_TRUE(im.StoreResourcesAndFood());
    im.blueBank = 7;
    using Form = std::function<void(Transaction*)>;
    struct Case {
        const char* name;
        Form form;
        size_t changes;
    } cases[] = {
        // Farm A loses 2 (one back as change), farm I loses 1.
        {"food payment", [&](Transaction* t) { im.AddFoodPaymentToTransaction(t, 4); }, 2},
        // Mine A, mine II and lab I each lose one (change of 1 back on mine A).
        {"resource payment", [&](Transaction* t) { im.AddResourcePaymentToTransaction(t, 5, true); }, 3},
        {"resource payment off the total", [&](Transaction* t) { im.AddResourcePaymentToTransaction(t, 5, false); },
         4},
        {"food gain", [&](Transaction* t) { im.AddFoodGainToTransaction(t, 3); }, 2},
        {"resource gain", [&](Transaction* t) { im.AddResourceGainToTransaction(t, 4); }, 3},
        {"combined gain", [&](Transaction* t) { im.AddFoodAndResourceGainToTransaction(t, 2, 4); }, 4},
    };
    for (const Case& c : cases) {
        const std::string before = VURNTest::Describe(im);
        Ptr<Transaction> t(new Transaction());
        c.form(t.get());
        EXPECT_EQ(VURNTest::Describe(im), before) << c.name;
        EXPECT_EQ(t->atomics.size(), c.changes) << c.name;
        EXPECT_TRUE(t->logLines.empty()) << c.name;
    }
    EXPECT_EQ(im.storedBlueBank, 6);
}

TEST(Payment, MissingBlueTokensComeOffTheCardsInTheFixedOrder) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 1, 1);
    world.Develop(0, "NATURAL_SCIENCE", 1, 1);
    world.Develop(0, "BRONZE", 1, 2);
    world.Develop(0, "IRRIGATION", 1, 3);
    Ptr<Transaction> t(new Transaction());
    int food = -1, resources = -1;
    EXPECT_EQ(im.AddBlueTokenShortageSolution(t.get(), 5, food, resources), 0);
    EXPECT_EQ(changesOf(*t), (std::vector<Change>{{Atomic::AChangeBlueTokensFarm, 0, -1},
                                                  {Atomic::AChangeBlueTokensLab, 1, -1},
                                                  {Atomic::AChangeBlueTokensMine, 0, -2},
                                                  {Atomic::AChangeBlueTokensFarm, 1, -1}}));
    EXPECT_EQ(food, 1 + 2);
    EXPECT_EQ(resources, 1 + 2);
    EXPECT_EQ(im.AddBlueTokenShortageSolution(t.get(), 0, food, resources), 0);
    EXPECT_EQ(food + resources, 0);

    // Released at once: only the tokens found on cards reach the bank.
    im.ReleaseMissingBlueTokens(4);
    EXPECT_EQ(im.blueBank, 4);
    EXPECT_EQ(im.CountAllBlueTokens(), 7);
    im.ReleaseMissingBlueTokens(10);
    EXPECT_EQ(im.blueBank, 7);
    EXPECT_EQ(im.CountAllBlueTokens(), 7);
}

TEST(Payment, CivilCardColoursCountTheKindsInHand) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    EXPECT_EQ(im.GetCivilCardColors(), 0);
    for (const char* id : {"IRRIGATION", "IRON", "PYRAMIDS"})
        im.AddCivilToHand(world.Civ(id), false, -1);
    EXPECT_EQ(im.GetCivilCardColors(), 2);
}

} // namespace
