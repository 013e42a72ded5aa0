// Carrying atomic changes out on the rules images through the seat:
// every change type forwards and backwards, hand indices as built, and
// changes with bad indices or players reported and left out.
#include <gtest/gtest.h>

#include <functional>

#include "VURNImageAtomicExecutor.h"
#include "VURNMilitary.h"
#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;
using VURN::UnresolvedAction;

namespace {

// Builds one rules world with three seats for each test and fills the images of seats 0 and 1 with
// cards, tokens, a pact and a war, so that the changes under test have something to act on. Tests
// build a transaction, carry it out through a seat and compare images or text snapshots before and
// after. Hand positions, token counts and points set here are quoted as plain numbers in the
// tests, so a change to the setup has to be followed through there.
class ExecutorTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.reset(new VURNTest::RulesWorld(300, nullptr, 3));
        VURNTest::RulesWorld& w = *world;
        PlayerImage& me = w.Image(0);
        PlayerImage& them = w.Image(1);
        // The order fixes the indices the tests use: RICH_LAND 0, PANDRO 1, IRON 2, PYRAMIDS 3,
        // ENGINEERING_GENIUS 4, MONARCHY 5. With six cards, index 6 is the first one past the end.
        for (const char* id : {"RICH_LAND", "PANDRO", "IRON", "PYRAMIDS", "ENGINEERING_GENIUS", "MONARCHY"})
            me.AddCivilToHand(w.Civ(id), false, -1);
        // One card carries a flag that differs from its neighbours, so undoing its play has to
        // bring back the flag as well as the card.
        me.civilHand[0]->newlyTaken = true;
        // These too are addressed by position, from LEGION at 0 and RAID_1 at 1 to
        // DEFENCE_COLONISATION_1 at 4 and KIDNAPPING at 5.
        for (const char* id :
             {"LEGION", "RAID_1", "WAR_OVER_CULTURE", "FERTILE_TERRITORY_1", "DEFENCE_COLONISATION_1", "KIDNAPPING"})
            me.AddMilToHand(w.Mil(id), -1);
        // Row 35 discards this very card, so its undo starts from a card with the mark set.
        me.militaryHand[4].used = true;
        // The last number is the blue tokens on the card. The cards hold 2, 3, 2, 0, 0 and 1 of
        // them, which the token shortage in ChangesTheRulesBindTogether relies on.
        w.Develop(0, "AGRICULTURE", 2, 2);
        w.Develop(0, "IRRIGATION", 1, 3);
        w.Develop(0, "BRONZE", 2, 2);
        w.Develop(0, "PHILOSOPHY", 1, 0);
        w.Develop(0, "WARRIORS", 2, 0);
        w.Develop(0, "NATURAL_SCIENCE", 1, 1);
        me.DevelopTech(w.Civ("DESPOTISM"));
        me.PlayLeader(w.Civ("KALVIRANDUS"));
        // A wonder under way with one stage built gives the build, finish and destroy rows
        // something to work on. The row that starts TAJ_MAHAL also runs with this one in place.
        me.StartBuildingWonder(w.Civ("COLOSSUS"));
        me.wonderStagesBuilt = 1;
        me.finishedWonders = {w.Civ("SILK_ROAD"), w.Civ("HANGING_GARDENS")};
        me.PlayTactic(w.Mil("FIGHTING_BAND"), false);
        me.colonies = {w.Mil("WEALTHY_TERRITORY_1")};
        // Both images get the same pact object, so cancelling it from one side has to clear it
        // from the other too.
        Ptr<VURN::ConcludedPact> pact(
            new VURN::ConcludedPact(w.Mil("OPEN_BORDERS_AGREEMENT"), w.Seat(0), w.Seat(1), w.Seat(0)));
        me.InsertPact(pact, -1);
        them.InsertPact(pact, -1);
        me.AddUnresolvedAction(new UnresolvedAction(UnresolvedAction::Aggression, w.Mil("RAID_2"), w.Seat(1), w.Seat(0), 9));
        // The war is a single object entered in both images, and the local Ptr holds it until both
        // have been given it. It takes place 0 in their war lists, so a war declared by a test
        // lands at index 1.
        Ptr<UnresolvedAction> war(
            new UnresolvedAction(UnresolvedAction::War, w.Mil("WAR_OVER_TERRITORY"), w.Seat(0), w.Seat(1), 0));
        me.AddUnresolvedAction(war.get());
        them.AddUnresolvedAction(war.get());
        // Fewer tokens than the 9 that the tests take away, so the loss has to reach past the bank
        // to the cards.
        me.blueBank = 6;
        me.yellowBank = 10;
        me.freeWorkers = 2;
        // Kept small so that the rows taking 8 science and 30 culture ask for more than there is.
        // Undo must come back to exactly 5 and 10, however the forward step dealt with the
        // shortfall.
        me.sciencePoints = 5;
        me.culturePoints = 10;
        me.louvreTokens = 2;
        me.finishedWonders.push_back(w.Civ("LOUVRE"));

        // This is the technology seat 0 steals. Seat 0 has its own IRON in hand but not developed,
        // so its slot is free to receive it.
        w.Develop(1, "IRON", 1, 1);
        // Two cards make indices 0 and 1 valid for a steal from this hand; index 2 serves as a bad
        // one.
        them.AddCivilToHand(w.Civ("IRRIGATION"), false, -1);
        them.AddCivilToHand(w.Civ("RICH_LAND"), true, -1);
        // One colony, so index 0 can be annexed and index 3 is out of range.
        them.colonies = {w.Mil("FERTILE_TERRITORY_2")};
        them.PlayTactic(w.Mil("FIGHTING_BAND"), false);
        them.culturePoints = 4;
    }

    // Joins the descriptions of all three images, each closed by a ==== line, and ends with the
    // number of statistics items. Comparing whole strings therefore also catches a change to a
    // seat the transaction was not meant to touch, or a statistic left behind by undo.
    std::string snapshot() const {
        std::string all;
        for (int i = 0; i < 3; ++i)
            all += VURNTest::Describe(world->Image(i)) + "\n====\n";
        return all + std::to_string(world->session->GetStats()->GetItems().size());
    }

    std::unique_ptr<VURNTest::RulesWorld> world;
};

// Runs each row forwards, back, forwards and back again. Every row is meant to start from the
// state SetUp left; since the snapshot checks do not stop the test, a row that fails to restore it
// can make later rows fail as well.
TEST_F(ExecutorTest, EveryChangeForwardsThenBackwardsRestoresEveryImage) {
    VURNTest::RulesWorld& w = *world;
    VURN::Player* other = w.Seat(1);
    using Build = std::function<void(Transaction&)>;
    struct Row {
        // Used for the coverage marks and the failure text. What is carried out comes from build
        // alone, so a new row has to keep the two in step.
        int type;
        // Called once per row on an empty transaction. The lambdas capture the world by reference
        // and look cards up at that moment.
        Build build;
        // Whether the description of at least one image must differ after the forward step. False
        // rows must leave all three descriptions alike, as with the reserved types, the discard at
        // index -1 or a change that goes to the statistics.
        bool changesImages;
    } rows[] = {
        {0, [&](Transaction& t) { t.AddTakeCard(w.Civ("CROP_ROTATION"), 3); }, true},
        {1, [&](Transaction& t) { t.AddPlayActionCard(w.Civ("RICH_LAND"), 0); }, true},
        {2, [&](Transaction& t) { t.AddDrawMilitaryCards(2); }, false},
        {3, [&](Transaction& t) { t.AddPlayLeader(w.Civ("PANDRO"), 1); }, true},
        {4, [&](Transaction& t) { t.AddRemoveLeaderFromPlay(); }, true},
        {5, [&](Transaction& t) { t.AddPlayTech(w.Civ("IRON")); }, true},
        {5, [&](Transaction& t) { t.AddPlayTech(w.Civ("MONARCHY")); }, true},
        {6, [&](Transaction& t) { t.AddRemoveTechFromPlay(w.Civ("IRRIGATION")); }, true},
        {6, [&](Transaction& t) { t.AddRemoveTechFromPlay(w.Civ("DESPOTISM")); }, true},
        {7, [&](Transaction& t) { t.AddStealTech(w.Civ("IRON"), other); }, true},
        {8, [&](Transaction& t) { t.AddPlayTactic(w.Mil("LEGION"), 0); }, true},
        {9, [&](Transaction& t) { t.AddPlaySharedTactic(w.Mil("LEGION"), 0); }, true},
        {10, [&](Transaction& t) { t.AddChangePopulation(1); }, true},
        {11, [&](Transaction& t) { t.AddSimpleAction(Atomic::AReserved11); }, false},
        {12, [&](Transaction& t) { t.AddSimpleAction(Atomic::AReserved12); }, false},
        {13, [&](Transaction& t) { t.AddSimpleAction(Atomic::AReserved13); }, false},
        {14, [&](Transaction& t) { t.AddStartWonder(w.Civ("TAJ_MAHAL"), 4); }, true},
        {15, [&](Transaction& t) { t.AddWonderBuild(1); }, true},
        {16, [&](Transaction& t) { t.AddFinishWonder(); }, true},
        {17, [&](Transaction& t) { t.AddDestroyUnfinishedWonder(); }, true},
        {18, [&](Transaction& t) { t.AddChangeMilitaryResources(2); }, true},
        {19, [&](Transaction& t) { t.AddChangeMilitaryScience(2); }, true},
        {20, [&](Transaction& t) { t.AddChangeUrbanResources(2); }, true},
        {21, [&](Transaction& t) { t.AddChangeExtraMilitary(1); }, true},
        {22, [&](Transaction& t) { t.AddChangeBlueTokensFarm(1, -2); }, true},
        {23, [&](Transaction& t) { t.AddChangeBlueTokensMine(0, 1); }, true},
        {24, [&](Transaction& t) { t.AddChangeBlueTokensLab(1, -1); }, true},
        {25, [&](Transaction& t) { t.AddChangeCardYellowTokens(w.Civ("AGRICULTURE"), 1); }, true},
        {26, [&](Transaction& t) { t.AddChangeScience(-8, false); }, true},
        {26, [&](Transaction& t) { t.AddChangeScience(-3, true); }, true},
        {27, [&](Transaction& t) { t.AddChangeCulture(-30); }, true},
        {28, [&](Transaction& t) { t.AddSpendCivilActions(5); }, true},
        {29, [&](Transaction& t) { t.AddSpendMilitaryActions(1); }, true},
        {30, [&](Transaction& t) { t.AddChangeCivilActionsTotal(-5); }, true},
        {31, [&](Transaction& t) { t.AddChangeMilitaryActionsTotal(-3); }, true},
        {32, [&](Transaction& t) { t.AddChangeYellowTokensTotal(2); }, true},
        {33, [&](Transaction& t) { t.AddChangeBlueTokensTotal(-9); }, true},
        {34, [&](Transaction& t) { t.AddDiscardCivilCard(w.Civ("ENGINEERING_GENIUS"), 4); }, true},
        {34, [&](Transaction& t) { t.AddDiscardCivilCard(w.Civ("PYRAMIDS"), -1); }, false},
        {35, [&](Transaction& t) { t.AddDiscardMilitaryCard(w.Mil("DEFENCE_COLONISATION_1"), 4, true); }, true},
        {36, [&](Transaction& t) { t.AddPlayWar(w.Mil("WAR_OVER_CULTURE"), 2); }, true},
        {37, [&](Transaction& t) { t.AddSetPlayedPolitic(w.Mil("RAID_1"), 1); }, false},
        {38, [&](Transaction& t) { t.AddLeaderTaken(w.Civ("PANDRO")); }, true},
        {39, [&](Transaction& t) { t.AddSetPhase(11, false); }, false},
        {40, [&](Transaction& t) { t.AddSimpleAction(Atomic::AUsedTradePactExchange); }, true},
        {41, [&](Transaction& t) { t.AddMolvedariBuildUnit(w.Civ("WARRIORS")); }, false},
        {42, [&](Transaction& t) { t.AddSimpleAction(Atomic::AUsedOceanLinerPopulation); }, true},
        {43, [&](Transaction& t) { t.AddUsedSelivorus(); }, true},
        {44, [&](Transaction& t) { t.AddUsedQuarvin(); }, true},
        {45, [&](Transaction& t) { t.AddUsedTulmer(); }, true},
        {46, [&](Transaction& t) { t.AddUsedHaldeck(3); }, true},
        {47, [&](Transaction& t) { t.AddAppliedPandro(); }, true},
        {48, [&](Transaction& t) { t.AddAppliedMiranthe(); }, true},
        {49, [&](Transaction& t) { t.AddUsedUskavel(); }, true},
        {50, [&](Transaction& t) { t.AddUsedNolvenne(); }, true},
        {51, [&](Transaction& t) { t.AddSimpleAction(Atomic::AUsedLouvreTokens); }, true},
        {52, [&](Transaction& t) { t.AddSetLeaderDiscarded(); }, true},
        {53, [&](Transaction& t) { t.AddAdoptTactic(w.Mil("LEGION"), false, true); }, true},
        {54, [&](Transaction& t) { t.AddSetUlmaridMode(2); }, true},
        {55, [&](Transaction& t) { t.AddSetZorrickPlayer(w.Seat(2)); }, true},
        {56, [&](Transaction& t) { t.AddCountPlayedTech(); }, true},
        {57, [&](Transaction& t) { t.AddPandroizeWonder(w.Civ("SILK_ROAD")); }, true},
        {58, [&](Transaction& t) { t.AddSimpleAction(Atomic::AImproveTactic); }, true},
        {59, [&](Transaction& t) { t.AddPlayColonyFromHand(w.Mil("FERTILE_TERRITORY_1"), 3); }, true},
        {60, [&](Transaction& t) { t.AddDestroyColony(0); }, true},
        {61, [&](Transaction& t) { t.AddAnnexColony(0, other); }, true},
        {62, [&](Transaction& t) { t.AddRavageWonder(w.Civ("SILK_ROAD")); }, true},
        {63, [&](Transaction& t) { t.AddCreateUnresolvedAction(w.Mil("RATS"), 0, -1, false); }, true},
        {63, [&](Transaction& t) { t.AddCreateUnresolvedAction(w.Mil("RAID_1"), 1, 1, false); }, true},
        {64, [&](Transaction& t) { t.AddCreateUnresolvedAction(w.Mil("WAR_HYBRID"), 6, 1, true); }, true},
        {65, [&](Transaction& t) { t.AddCreateUnresolvedActionAsNext(w.Mil("RATS"), 0); }, true},
        {66, [&](Transaction& t) { t.AddCreateAggressionLootUnresolvedAction(w.Mil("RAID_1"), 1, 7); }, true},
        {67, [&](Transaction& t) { t.AddCreateShortageUnresolvedAction(w.Mil("RATS"), 2, 3); }, true},
        {68, [&](Transaction& t) { t.AddSimpleAction(Atomic::AResolveUnresolvedAction); }, true},
        {69, [&](Transaction& t) { t.AddSimpleAction(Atomic::AResolveWar); }, true},
        {70, [&](Transaction& t) { t.AddSimpleAction(Atomic::ANextStepUnresolvedAction); }, true},
        {71, [&](Transaction& t) { t.AddChangePowerInWar(4); }, true},
        {72, [&](Transaction& t) { t.AddRevealMilitaryToOpponents(w.Mil("RAID_1")); }, false},
        {73, [&](Transaction& t) { t.AddAchievement("ach", "", 1); }, false},
        {74, [&](Transaction& t) { t.AddFeat("feat"); }, false},
        {75, [&](Transaction& t) { t.AddAchManhattan(1); }, false},
        {76, [&](Transaction& t) { t.AddAchColonies(1, 2); }, false},
        {77, [&](Transaction& t) { t.AddGameStat(w.session->GetStats()->Get("A_TEST", w.Civ("IRON"), 2)); }, false},
        {78, [&](Transaction& t) { t.AddChangeTotalProducedResources(3); }, true},
        {79, [&](Transaction& t) { t.AddChangeTotalProducedScience(3); }, true},
        {80,
         [&](Transaction& t) {
             t.AddChangeCulture(1);
             // Changes between setting and resetting the target belong to the other seat. Here
             // this player goes from 10 to 15 culture (1 + 4) and the other from 4 to 6, and undo
             // must take each amount back from the seat that got it.
             t.SetTargetPlayer(other);
             t.AddChangeCulture(2);
             t.AddChangeBlueTokensTotal(1);
             t.ResetTargetPlayer();
             t.AddChangeCulture(4);
         },
         true},
        {82, [&](Transaction& t) { t.AddCancelPact(w.Mil("OPEN_BORDERS_AGREEMENT"), other, true); }, true},
        {83, [&](Transaction& t) { t.AddVorneskLeaves(); }, true},
        {84, [&](Transaction& t) { t.AddSimpleAction(Atomic::AReserved84); }, false},
        {85, [&](Transaction& t) { t.AddUsedVitramond(); }, true},
        {86, [&](Transaction& t) { t.AddSimpleAction(Atomic::ABuiltOpponentWonderStage); }, true},
        {87, [&](Transaction& t) { t.AddStealCivFromHand(other, 1); }, true},
        {88, [&](Transaction& t) { t.AddSetKidnappedCivil(w.Civ("IRON")); }, true},
        {89, [&](Transaction& t) { t.AddSkipsNextPolitics(true); }, false},
        {90, [&](Transaction& t) { t.LogZorrickMsg("seen"); }, false},
        {91, [&](Transaction& t) { t.AddPlayWonderFromHand(w.Civ("PYRAMIDS")); }, true},
        {92, [&](Transaction& t) { t.AddSimpleAction(Atomic::ACreateKidnappingCard); }, true},
        {93, [&](Transaction& t) { t.AddSimpleAction(Atomic::ARemoveKidnappingCard); }, true},
        {94, [&](Transaction& t) { t.AddSimpleAction((Atomic::AtomicType)94); }, false},
    };
    // One mark for each type number from 0 to 94.
    std::vector<bool> seen(95, false);
    VURN::Player& seat = *w.Seat(0);
    for (const Row& row : rows) {
        seen[(size_t)row.type] = true;
        const std::string before = snapshot();
        Ptr<Transaction> t(new Transaction());
        row.build(*t);
        // A builder that added nothing would pass the undo and redo checks without testing
        // anything, so this stops the test at once.
        ASSERT_FALSE(t->atomics.empty());
        seat.PerformTransaction(t.get());
        const std::string after = snapshot();
        // Cutting at the last ==== drops the statistics count and leaves the three images. The
        // test is for equality with the flag, so an unexpected image change fails just as a
        // missing one does.
        EXPECT_EQ(before.substr(0, before.rfind("====")) != after.substr(0, after.rfind("====")), row.changesImages)
            << "type " << row.type;
        seat.UndoLastTransaction();
        EXPECT_EQ(snapshot(), before) << "type " << row.type << " undone";
        // Redo must reach the same state as the first run, which shows that undo left the changes
        // fit to be carried out again.
        seat.RedoTransaction();
        EXPECT_EQ(snapshot(), after) << "type " << row.type << " redone";
        // The second undo checks the way back after a redo and returns the world to its starting
        // state for the next row.
        seat.UndoLastTransaction();
        EXPECT_EQ(snapshot(), before) << "type " << row.type << " undone again";
        // Drops the undone transaction so that the next row starts with nothing to undo or redo.
        seat.ClearTransactionsForUndoRedo();
    }
    // A type added to the range without a row fails here. Number 81 is exempt; resetting the
    // target is exercised inside the row for 80.
    for (int type = 0; type <= 94; ++type)
        EXPECT_TRUE(seen[(size_t)type] || type == 81) << "no row for type " << type;
    // All the rows count as valid input, including the discard at -1, so none of the forward or
    // backward steps may report anything.
    EXPECT_EQ(w.session->GetConsistencyFailureCount(), 0);
}

// Puts four changes in one transaction, each of which reaches beyond a single field: into the
// cards' tokens, the other player's technologies, or lists held at both sides.
TEST_F(ExecutorTest, ChangesTheRulesBindTogether) {
    VURNTest::RulesWorld& w = *world;
    PlayerImage& me = w.Image(0);
    PlayerImage& them = w.Image(1);
    Ptr<Transaction> t(new Transaction());
    t->AddChangeBlueTokensTotal(-9);
    t->AddStealTech(w.Civ("IRON"), w.Seat(1));
    t->AddCreateUnresolvedAction(w.Mil("WAR_HYBRID"), UnresolvedAction::War, 1, true);
    t->AddCancelPact(w.Mil("OPEN_BORDERS_AGREEMENT"), w.Seat(1), true);
    w.Seat(0)->PerformTransaction(t.get());
    // The bank took 3 tokens off the cards, cheapest first, before it fell.
    EXPECT_EQ(me.blueBank, 0);
    // Of the 9 tokens lost the bank covers 6. The other 3 are the 2 on AGRICULTURE and the 1 on
    // NATURAL_SCIENCE, which leaves the 2 on BRONZE alone.
    EXPECT_EQ(me.GetSlot(0, 0).blueTokens, 0);
    EXPECT_EQ(me.GetSlot(2, 1).blueTokens, 0);
    EXPECT_EQ(me.GetSlot(1, 0).blueTokens, 2);
    // The technology changed sides with its science.
    EXPECT_TRUE(me.GetSlot(1, 1).developed);
    EXPECT_FALSE(them.GetSlot(1, 1).developed);
    // The sum of zero means the victim's total falls by just what the thief's rises, the
    // technology cost of IRON.
    EXPECT_EQ(me.totalProducedScience + them.totalProducedScience, 0);
    EXPECT_EQ(me.totalProducedScience, w.Civ("IRON")->GetTechnologyCost());
    // One war object at both sides, declared by this player.
    ASSERT_EQ(me.wars.size(), 2u);
    // Index 0 is the war from SetUp, index 1 the new one. The comparison is between pointers, so
    // two separate wars with equal contents would fail.
    EXPECT_EQ(me.wars[1], them.wars[1]);
    EXPECT_EQ(me.wars[1]->GetInitiatior(), w.Seat(0));
    EXPECT_EQ(me.wars[1]->GetTargetPlayer(), w.Seat(1));
    EXPECT_TRUE(me.pacts.empty());
    EXPECT_TRUE(them.pacts.empty());
}

// Shows that an index names a place in the hand as it was when the transaction was built, even
// after earlier changes in the same transaction have removed or added cards.
TEST_F(ExecutorTest, HandIndicesMeanTheHandAsBuilt) {
    VURNTest::RulesWorld& w = *world;
    PlayerImage& me = w.Image(0);
    const std::string before = VURNTest::Describe(me);
    Ptr<Transaction> t(new Transaction());
    t->AddTakeCard(w.Civ("CROP_ROTATION"), 2);
    t->AddPlayActionCard(w.Civ("RICH_LAND"), 0);
    t->AddPlayTech(w.Civ("IRON"));
    // By now RICH_LAND and IRON have left, so place 4 of the shrunken hand would be CROP_ROTATION.
    // The index still means ENGINEERING_GENIUS, which was fifth when the transaction was built.
    t->AddDiscardCivilCard(w.Civ("ENGINEERING_GENIUS"), 4);
    // Likewise 1 still means PANDRO, although that card now stands first. This also replaces the
    // leader already in play.
    t->AddPlayLeader(w.Civ("PANDRO"), 1);
    w.Seat(0)->PerformTransaction(t.get());
    std::vector<std::string> hand;
    for (const auto& entry : me.civilHand)
        hand.push_back(entry->civil->GetIdentifier().c_str());
    // Built places 0, 1, 2 and 4 are gone, so places 3 and 5 remain in their old order, followed
    // by the card taken during the transaction.
    EXPECT_EQ(hand, (std::vector<std::string>{"PYRAMIDS", "MONARCHY", "CROP_ROTATION"}));
    EXPECT_TRUE(me.civilHand[2]->newlyTaken);
    EXPECT_EQ(me.leader, w.Civ("PANDRO"));
    EXPECT_TRUE(me.newActionCardPlayed);
    w.Seat(0)->UndoLastTransaction();
    EXPECT_EQ(VURNTest::Describe(me), before);
    EXPECT_TRUE(me.civilHand[0]->newlyTaken);
}

// Each case must raise exactly one report, however many changes it holds, and undoing it must
// restore the snapshot even though part of it was left out.
TEST_F(ExecutorTest, BadIndicesAndPlayersAreReportedAndLeftOut) {
    VURNTest::RulesWorld& w = *world;
    using Build = std::function<void(Transaction&)>;
    // The cases cover indices just past the end or below zero, null cards and players, cards that
    // do not match their index, and pacts or seats that are not there.
    const Build bad[] = {
        [&](Transaction& t) { t.AddTakeCard(w.Civ("IRON"), 13); },
        [&](Transaction& t) { t.AddTakeCard(nullptr, 2); },
        [&](Transaction& t) { t.AddPlayActionCard(w.Civ("RICH_LAND"), 6); },
        [&](Transaction& t) { t.AddPlayActionCard(w.Civ("RICH_LAND"), -1); },
        [&](Transaction& t) { t.AddPlayLeader(nullptr, 1); },
        [&](Transaction& t) { t.AddPlayLeader(w.Civ("ELDOVAN"), 1); },
        [&](Transaction& t) { t.AddPlayTactic(w.Mil("LEGION"), 6); },
        [&](Transaction& t) { t.AddChangeBlueTokensFarm(4, 1); },
        [&](Transaction& t) { t.AddChangeBlueTokensMine(-1, 1); },
        [&](Transaction& t) { t.AddChangeCardYellowTokens(w.Civ("PYRAMIDS"), 1); },
        [&](Transaction& t) {
            t.AddTakeCard(w.Civ("IRON"), 1);
            // The card just taken stands at index 6 of the live hand, but the hand as built ends
            // at 5. This counts as one report, whereas index 6 without such a take counts none in
            // ADiscardAtAnIndexHoldingNoCardChangesNothing.
            t.AddDiscardCivilCard(w.Civ("IRON"), 6);
        },
        [&](Transaction& t) {
            t.AddPlayActionCard(w.Civ("RICH_LAND"), 0);
            // The first change has already used up built index 0, so the second finds its card
            // gone even though another card now stands first.
            t.AddDiscardCivilCard(w.Civ("RICH_LAND"), 0);
        },
        [&](Transaction& t) { t.AddStealTech(w.Civ("IRON"), nullptr); },
        [&](Transaction& t) { t.AddDestroyColony(1); },
        [&](Transaction& t) { t.AddAnnexColony(3, w.Seat(1)); },
        [&](Transaction& t) { t.AddCreateUnresolvedAction(w.Mil("RATS"), 17, -1, false); },
        [&](Transaction& t) { t.AddCreateAggressionLootUnresolvedAction(w.Mil("RAID_1"), 9, 2); },
        [&](Transaction& t) { t.AddCancelPact(w.Mil("TRADE_ROUTES_AGREEMENT"), w.Seat(1), true); },
        [&](Transaction& t) { t.AddStealCivFromHand(w.Seat(1), 2); },
        [&](Transaction& t) { t.AddSetZorrickPlayer(nullptr), t.atomics.back()->value1 = 8; },
        [&](Transaction& t) {
            t.AddChangeCulture(1);
            // Built by hand because SetTargetPlayer takes a seat, and no seat has the id 8. The
            // culture change that follows must not add a second report.
            t.atomics.emplace_back(new Atomic(Atomic::ASetTargetPlayer, 8));
            t.AddChangeCulture(5);
            t.ResetTargetPlayer();
        },
    };
    int expectedFailures = 0;
    for (size_t i = 0; i < std::size(bad); ++i) {
        const std::string before = snapshot();
        Ptr<Transaction> t(new Transaction());
        bad[i](*t);
        w.Seat(0)->PerformTransaction(t.get());
        ++expectedFailures;
        EXPECT_EQ(w.session->GetConsistencyFailureCount(), expectedFailures) << "case " << i;
        // Taking the real count here keeps one wrong case from failing all those after it. It is
        // read before the undo, so a report raised by undoing shows up as a surplus in the next
        // case.
        expectedFailures = w.session->GetConsistencyFailureCount();
        w.Seat(0)->UndoLastTransaction();
        EXPECT_EQ(snapshot(), before) << "case " << i;
    }
    EXPECT_FALSE(w.session->GetConsistencyMessages().empty());
}

// A discard aimed at an index that holds no card changes nothing, and the
// live game counts no inconsistency for it.
TEST_F(ExecutorTest, ADiscardAtAnIndexHoldingNoCardChangesNothing) {
    VURNTest::RulesWorld& w = *world;
    // The baseline is taken from the session, and the count has to stay there through all three
    // indices.
    const int failures = w.session->GetConsistencyFailureCount();
    // One past the end of the six-card hand, far past it, and negative.
    for (const int index : {6, 40, -1}) {
        const std::string before = snapshot();
        Ptr<Transaction> t(new Transaction());
        t->AddDiscardCivilCard(w.Civ("COLOSSUS"), index);
        // A second, valid change shows that the walk goes on after the empty discard: culture goes
        // from 10 to 11.
        t->AddChangeCulture(1);
        w.Seat(0)->PerformTransaction(t.get());
        EXPECT_EQ(w.Image(0).civilHand.size(), 6u) << "index " << index;
        EXPECT_EQ(w.Image(0).culturePoints, 11) << "the rest is carried out; index " << index;
        EXPECT_EQ(w.session->GetConsistencyFailureCount(), failures) << "index " << index;
        w.Seat(0)->UndoLastTransaction();
        EXPECT_EQ(snapshot(), before) << "index " << index;
    }
}

// Carries out a single change with no transaction around it, so its index applies to the hand as
// it stands.
TEST_F(ExecutorTest, OneChangeOutsideATransactionWalk) {
    VURNTest::RulesWorld& w = *world;
    PlayerImage& me = w.Image(0);
    const std::string before = VURNTest::Describe(me);
    Ptr<Atomic> play(new Atomic(Atomic::APlayActionCard, w.Civ("RICH_LAND"), 0));
    w.Seat(0)->DoOrUndoAtomicAction(play, nullptr, true, false);
    EXPECT_EQ(me.civilHand.size(), 5u);
    // The same Atomic object goes back in, now with the forward flag false. Undo has to restore
    // the card at its place from what the atomic and the image hold, as there is no transaction to
    // consult.
    w.Seat(0)->DoOrUndoAtomicAction(play, nullptr, false, false);
    EXPECT_EQ(VURNTest::Describe(me), before);
}

// Runs the executor directly on copies of the images, to show that it finds players through the
// world it was given and leaves the live game alone.
TEST_F(ExecutorTest, TheSameChangesOnAnImageCopyWithoutASeatBoard) {
    VURNTest::RulesWorld& w = *world;
    // A search world: the copies of the seats' images, found by player id.
    class CopyWorld : public VURN::AtomicWorld {
    public:
        // An id outside the copies gives null. Ids serve as positions in the vector, so the copies
        // have to be stored in seat order.
        VURN::PlayerImage* GetImageOfPlayer(int32_t id) override {
            return id >= 0 && id < (int)images.size() ? images[(size_t)id].get() : nullptr;
        }
        int GetImageCount() override { return (int)images.size(); }
        VURN::PlayerImage* GetImageAt(int index) override { return GetImageOfPlayer(index); }
        // Counts the calls instead of doing anything: one up going forwards, one down going
        // backwards, so a full undo ends at zero.
        void CarryOutOutside(Atomic& atomic, VURN::PlayerImage&, bool forward, bool) override {
            outside += forward ? 1 : -1;
            (void)atomic;
        }
        std::vector<Ptr<VURN::PlayerImage>> images;
        int outside = 0;
    } search;
    // Copies all three images in order 0, 1, 2, as the lookup by id requires.
    for (int i = 0; i < 3; ++i)
        search.images.push_back(w.session->GetPlayerImagePool()->GetPlayerImageCopy(&w.Image(i)));
    const std::string liveBefore = snapshot();
    // The transaction acts on seats 0 and 1, so their two copies are the ones compared.
    const std::string copyBefore = VURNTest::Describe(*search.images[0]) + VURNTest::Describe(*search.images[1]);
    Ptr<Transaction> t(new Transaction());
    t->AddPlayActionCard(w.Civ("RICH_LAND"), 0);
    t->AddSpendCivilActions(1);
    // The builder is handed a live seat, yet the change must land on the copy with the same id.
    t->SetTargetPlayer(w.Seat(1));
    t->AddChangeCulture(-2);
    t->ResetTargetPlayer();
    t->AddAnnexColony(0, w.Seat(1));
    VURN::ImageAtomicExecutor executor(&search);
    executor.Perform(*t, *search.images[0], true, false);
    EXPECT_EQ(search.images[0]->civilHand.size(), 5u);
    // The target's copy goes from 4 to 2 culture; the acting player's is not the one charged.
    EXPECT_EQ(search.images[1]->culturePoints, 2);
    EXPECT_EQ(search.images[0]->colonies.size(), 2u);
    // Matches the four changes other than setting and resetting the target: the card, the civil
    // action, the culture and the colony.
    EXPECT_EQ(search.outside, 4);
    // Checked before the undo, while the copies still differ from the live images, so a change
    // that leaked into the live game would show.
    EXPECT_EQ(snapshot(), liveBefore);
    executor.Perform(*t, *search.images[0], false, false);
    EXPECT_EQ(VURNTest::Describe(*search.images[0]) + VURNTest::Describe(*search.images[1]), copyBefore);
    EXPECT_EQ(search.outside, 0);
}

} // namespace
