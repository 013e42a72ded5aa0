// Taking civil cards from the card row and raising population: the atomic
// changes and the statistics items (log parity: LogParityTests).
#include <gtest/gtest.h>

#include <string>

#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNGraphStats.h"
#include "VURNRulesTestTransactions.h"
#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;

using VURNTest::HasStat;

namespace {

// Makes a card object for the row from the catalogue card of that identifier. Needed before a
// taking is built: a row that does not hold the card in that slot is counted as a consistency
// failure.
void putOnRow(VURNTest::RulesWorld& world, int slot, const char* id) {
    world.session->GetCardRow()->PutCardToSlotByIndex(Ptr<VURN::CivilCard>(new VURN::CivilCard(world.Civ(id))), slot);
}

} // namespace

TEST(Taking, UskavelTakesFromACheapSlotForNothing) {
    // The two versions stand on either side of the change under test: culture comes with the
    // taking at 273 but not at 272.
    for (int version : {272, 273}) {
        VURNTest::RulesWorld world(version);
        PlayerImage& im = world.Image(0);
        im.PlayLeader(world.Civ("USKAVEL"));
        // With no civil action left, the taking can only go through if it costs nothing.
        im.civilActions = 0;
        im.civilActionsSpent = 4;
        putOnRow(world, 0, "NATURAL_SCIENCE");
        Ptr<Transaction> t(new Transaction());
        im.CardTakingTransactionPI(t.get(), world.Civ("NATURAL_SCIENCE"), 0, true, true);
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0)
            << (world.session->GetConsistencyMessages().empty() ? "" : world.session->GetConsistencyMessages()[0].c_str());
        // Stops the test here when the list is too short, as the lines below index into it.
        ASSERT_GE(t->atomics.size(), 3u);
        EXPECT_EQ(t->atomics[0]->type, Atomic::AUsedUskavel);
        EXPECT_EQ(t->atomics[1]->type, Atomic::ASpendCivilActions);
        // The spending step is still recorded for a free taking, with 0 as its amount.
        EXPECT_EQ(t->atomics[1]->value1, 0);
        EXPECT_EQ(t->atomics[2]->type, Atomic::ATakeCard);
        EXPECT_TRUE(HasStat(*t, "USK_TAKE", " 1"));
        bool culture = false;
        for (const auto& a : t->atomics)
            culture |= a->type == Atomic::AChangeCulture;
        EXPECT_EQ(culture, version >= 273) << version;
        // The discount must not outlive the building, or it could reach a later action.
        EXPECT_EQ(im.civilActionDiscount, 0);
    }
}

TEST(Taking, TheCardRowIsConsultedWithTheLogOnOrOff) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // The live row does not hold the card: reported, and the building goes
    // on, with the log off (as on a copy of the computer opponent) too.
    Ptr<Transaction> quiet(new Transaction());
    im.CardTakingTransactionPI(quiet.get(), world.Civ("IRRIGATION"), 2, false, false);
    // The count adds up over the world's life, so one report per building gives 1 here and 2 after
    // the second. Neither transaction is carried out, so both start from the same image.
    EXPECT_EQ(world.session->GetConsistencyFailureCount(), 1);
    Ptr<Transaction> live(new Transaction());
    im.CardTakingTransactionPI(live.get(), world.Civ("IRRIGATION"), 2, false, true);
    EXPECT_EQ(world.session->GetConsistencyFailureCount(), 2);
    EXPECT_EQ(VURNTest::RuleChanges(*live), VURNTest::RuleChanges(*quiet));
}

TEST(Taking, KidnappedCardGivesCultureAndMarksTheGraphs) {
    for (bool log : {true, false}) {
        VURNTest::RulesWorld world;
        PlayerImage& im = world.Image(0);
        VURN::Civil* card = world.Civ("FRUGALITY");
        im.AddCivilToHand(card, false, -1);
        // The mark refers to the very card about to be played, which is what brings the two extra
        // changes after APlayActionCard.
        im.kidnappedCivil = card;
        Ptr<Transaction> t(new Transaction());
        im.AddActionCardPlaying(t.get(), card, 0, log, -1);
        ASSERT_GE(t->atomics.size(), 3u);
        EXPECT_EQ(t->atomics[0]->type, Atomic::APlayActionCard);
        EXPECT_EQ(t->atomics[1]->type, Atomic::AChangeCulture);
        // The expected culture is read from the KIDNAPPING card, so the check follows the
        // catalogue if its number changes.
        EXPECT_EQ(t->atomics[1]->value1, world.Mil("KIDNAPPING")->GetGenericEffect(0));
        EXPECT_EQ(t->atomics[2]->type, Atomic::ASetKidnappedCivil);
        // The graphs are marked with the log on or off, while the statistics item depends on the
        // log. A new world in each pass keeps the first pass's mark out of the second.
        EXPECT_TRUE(world.session->GetGraphStats()->kidnapPending);
        EXPECT_EQ(HasStat(*t, "AGGR_KIDN_C", ""), log);
    }
}
