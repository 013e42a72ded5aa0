// Taking civil cards from the card row and raising population: the atomic
// changes, the statistics items and the same rules changes with the log off.
#include <gtest/gtest.h>

#include <string>

#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNGraphStats.h"
#include "VURNRulesTestBuilders.h"
#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;

using VURNTest::HasStat;

namespace {

void putOnRow(VURNTest::RulesWorld& world, int slot, const char* id) {
    world.session->GetCardRow()->PutCardToSlotByIndex(Ptr<VURN::CivilCard>(new VURN::CivilCard(world.Civ(id))), slot);
}

} // namespace

TEST(Taking, UskavelTakesFromACheapSlotForNothing) {
    for (int version : {272, 273}) {
        VURNTest::RulesWorld world(version);
        PlayerImage& im = world.Image(0);
        im.PlayLeader(world.Civ("USKAVEL"));
        im.civilActions = 0;
        im.civilActionsSpent = 4;
        putOnRow(world, 0, "NATURAL_SCIENCE");
        Ptr<Transaction> t(new Transaction());
        im.CardTakingTransactionPI(t.get(), world.Civ("NATURAL_SCIENCE"), 0, true, true);
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0)
            << (world.session->GetConsistencyMessages().empty() ? "" : world.session->GetConsistencyMessages()[0].c_str());
        ASSERT_GE(t->atomics.size(), 3u);
        EXPECT_EQ(t->atomics[0]->type, Atomic::AUsedUskavel);
        EXPECT_EQ(t->atomics[1]->type, Atomic::ASpendCivilActions);
        EXPECT_EQ(t->atomics[1]->value1, 0);
        EXPECT_EQ(t->atomics[2]->type, Atomic::ATakeCard);
        EXPECT_TRUE(HasStat(*t, "USK_TAKE", " 1"));
        bool culture = false;
        for (const auto& a : t->atomics)
            culture |= a->type == Atomic::AChangeCulture;
        EXPECT_EQ(culture, version >= 273) << version;
        EXPECT_EQ(im.civilActionDiscount, 0);
    }
}

TEST(Taking, CardRowIsConsultedOnlyWithTheLogOn) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    Ptr<Transaction> quiet(new Transaction());
    im.CardTakingTransactionPI(quiet.get(), world.Civ("IRRIGATION"), 2, false, false);
    EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0);
    // The live row does not hold the card: reported, and the building goes on.
    Ptr<Transaction> live(new Transaction());
    im.CardTakingTransactionPI(live.get(), world.Civ("IRRIGATION"), 2, false, true);
    EXPECT_EQ(world.session->GetConsistencyFailureCount(), 1);
    EXPECT_EQ(VURNTest::RuleChanges(*live), VURNTest::RuleChanges(*quiet));
}

// Every builder of this file, over a table of situations: with the log off
// the same rule changes in the same order as with it on.
TEST(Taking, LogOnAndOffMakeTheSameRuleChanges) {
    struct Situation {
        const char* name;
        const char* leader;
        const char* card;
        int slot;
        bool uskavel;
        const char* actionCard; // for a population increase
        bool tradeRoutes;
    };
    const Situation situations[] = {
        {"plain taking", nullptr, "IRRIGATION", 3, false, nullptr, false},
        {"leader taken with SELIVORUS", "SELIVORUS", "MENISTRAL", 6, false, nullptr, false},
        {"technology with MENISTRAL", "MENISTRAL", "NATURAL_SCIENCE", 7, false, nullptr, false},
        {"wonder with TOSSIVERNO_2", "TOSSIVERNO_2", "GREAT_WALL", 1, false, nullptr, false},
        {"USKAVEL taking", "USKAVEL", "NATURAL_SCIENCE", 0, true, nullptr, false},
        {"population", nullptr, nullptr, 0, false, nullptr, false},
        {"population with trade routes", nullptr, nullptr, 0, false, nullptr, true},
        {"frugality with ROVENA_GALINDE", "ROVENA_GALINDE", nullptr, 0, false, "FRUGALITY", false},
        {"frugality with ELDOVAN", "ELDOVAN", nullptr, 0, false, "FRUGALITY", false},
    };
    for (int version : {232, 300})
        for (const Situation& s : situations) {
            SCOPED_TRACE(testing::Message() << s.name << " at " << version);
            VURNTest::RulesWorld world(version);
            PlayerImage& im = world.Image(0);
            world.Develop(0, "AGRICULTURE", 2, 2);
            world.Develop(0, "IRRIGATION", 1, 1);
            world.Develop(0, "BRONZE", 2, 3);
            im.blueBank = 6;
            im.yellowBank = 10;
            im.civilActions = 4;
            im.militaryActions = 2;
            im.RecountFood();
            im.RecountResources();
            if (s.leader)
                im.PlayLeader(world.Civ(s.leader));
            if (s.tradeRoutes)
                im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), world.Seat(1), world.Seat(0), world.Seat(1));
            int index = -1;
            if (s.actionCard) {
                im.AddCivilToHand(world.Civ(s.actionCard), false, -1);
                index = (int)im.civilHand.size() - 1;
            }
            const std::string before = VURNTest::Describe(im);
            Ptr<Transaction> on(new Transaction());
            Ptr<Transaction> off(new Transaction());
            if (s.card) {
                putOnRow(world, s.slot, s.card);
                im.CardTakingTransactionPI(on.get(), world.Civ(s.card), s.slot, s.uskavel, true);
                im.CardTakingTransactionPI(off.get(), world.Civ(s.card), s.slot, s.uskavel, false);
            } else {
                VURN::Civil* action = s.actionCard ? world.Civ(s.actionCard) : nullptr;
                im.PopulationIncreasingTransactionPI(on.get(), action, index, true, s.tradeRoutes);
                im.PopulationIncreasingTransactionPI(off.get(), action, index, false, s.tradeRoutes);
            }
            EXPECT_EQ(VURNTest::Describe(im), before);
            EXPECT_FALSE(on->atomics.empty());
            EXPECT_EQ(VURNTest::RuleChanges(*on), VURNTest::RuleChanges(*off));
            EXPECT_TRUE(off->logLines.empty());
            EXPECT_TRUE(VURNTest::StatsOf(*off).empty());
            EXPECT_FALSE(on->logLines.empty());
        }
}

TEST(Taking, KidnappedCardGivesCultureAndMarksTheGraphs) {
    for (bool log : {true, false}) {
        VURNTest::RulesWorld world;
        PlayerImage& im = world.Image(0);
        VURN::Civil* card = world.Civ("FRUGALITY");
        im.AddCivilToHand(card, false, -1);
        im.kidnappedCivil = card;
        Ptr<Transaction> t(new Transaction());
        im.AddActionCardPlaying(t.get(), card, 0, log, -1);
        ASSERT_GE(t->atomics.size(), 3u);
        EXPECT_EQ(t->atomics[0]->type, Atomic::APlayActionCard);
        EXPECT_EQ(t->atomics[1]->type, Atomic::AChangeCulture);
        EXPECT_EQ(t->atomics[1]->value1, world.Mil("KIDNAPPING")->GetGenericEffect(0));
        EXPECT_EQ(t->atomics[2]->type, Atomic::ASetKidnappedCivil);
        EXPECT_TRUE(world.session->GetGraphStats()->kidnapPending);
        EXPECT_EQ(HasStat(*t, "AGGR_KIDN_C", ""), log);
    }
}
