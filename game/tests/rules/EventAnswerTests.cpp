// The transactions of chosen answers: event cards, the spoils of
// aggressions, territories, and answers outside the offered list.
#include <gtest/gtest.h>

#include "RulesTestChecks.h"
#include "VURNDeck.h"
#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNRulesTestTransactions.h"
#include "VURNRulesTestWorld.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::EventChoice;
using VURN::PlayerImage;
using VURN::Transaction;
using VURN::UnresolvedAction;
using VURNTest::RulesWorld;

namespace {

// The action goes to the front because CreateEventChoices works on the current decision. The raw
// pointer is returned so that the test can pass the same action on to answer().
UnresolvedAction* decide(PlayerImage& im, UnresolvedAction* action) {
    im.AddUnresolvedActionToFront(action);
    return action;
}

UnresolvedAction* loot(const RulesWorld& world, const char* card) {
    return decide(world.Image(0), new UnresolvedAction(UnresolvedAction::AggressionLoot, world.Mil(card),
                                                       world.Seat(0), world.Seat(1), 0));
}

// Only fills a new transaction and does not apply it, so a test can try several answers against
// the same state. The index refers to im.eventChoices, so that list has to be created or set
// before the call.
Ptr<Transaction> answer(PlayerImage& im, UnresolvedAction* action, int index, bool log = true) {
    Ptr<Transaction> t(new Transaction());
    im.ResolveEventChoiceTransaction(t.get(), action, index, log);
    return t;
}

// The recorded number adds up the reasons: -1 for having no free worker and -2 for the temple
// limit. With neither it is 0, and with no worker and 9 temple workers it is -3.
TEST(EventAnswers, ReligionRefusedAtTheTempleLimitWithoutWorkersRecordsBothReasons) {
    struct Case {
        int freeWorkers, templeWorkers;
        const char* tail;
    } cases[] = {
        {1, 0, " 0"},
        {0, 0, " -1"},
        {1, 9, " -2"},
        {0, 9, " -3"},
    };
    for (const Case& c : cases) {
        RulesWorld world;
        PlayerImage& im = world.Image(0);
        world.Develop(0, "RELIGION", c.templeWorkers, 0);
        im.freeWorkers = c.freeWorkers;
        UnresolvedAction* action =
            decide(im, new UnresolvedAction(UnresolvedAction::MilitaryCardDecision, world.Mil("DEVELOPMENT_OF_RELIGION")));
        im.CreateEventChoices(nullptr, false);
        ASSERT_EQ(im.eventChoices.size(), 2u);
        // Index 1 is the last of the two options, and it is chosen in each row, even in the first
        // where nothing stands in the way. It must change nothing in the game, so only the
        // recorded reason differs between the rows.
        Ptr<Transaction> t = answer(im, action, 1);
        EXPECT_TRUE(VURNTest::HasStat(*t, "EA_TEM", c.tail)) << c.tail;
        EXPECT_TRUE(VURNTest::RuleChanges(*t).empty());
    }
}

// The last card added lies on top, so the options run opposite to the order of adding: politics at
// 0, markets at 1, science at 2, and the pass at 3.
TEST(EventAnswers, PlanningResolvesTheChosenCardOrQueuesIt) {
    RulesWorld world;
    VURNTest::MidGame(world);
    PlayerImage& im = world.Image(0);
    VURN::Deck* deck = world.session->GetMilitaryDeck(0);
    for (const char* id : {"DEVELOPMENT_OF_SCIENCE", "DEVELOPMENT_OF_MARKETS", "DEVELOPMENT_OF_POLITICS"})
        deck->AddCardToDeck(Ptr<VURN::MyCard>(new VURN::MilitaryCard(world.Mil(id))).get(), false);
    UnresolvedAction* action =
        decide(im, new UnresolvedAction(UnresolvedAction::MilitaryCardDecision, world.Mil("DEVELOPMENT_OF_PLANNING")));
    im.CreateEventChoices(nullptr, true);
    ASSERT_EQ(im.eventChoices.size(), 4u);

    Ptr<Transaction> politics = answer(im, action, 0);
    EXPECT_TRUE(politics->irreversible);
    EXPECT_EQ(VURNTest::RuleChanges(*politics), (std::vector<std::string>{"2:3:0:-"}));
    // The first number follows the answer given, while the other three stay the same for the whole
    // offer. Choosing index 0 therefore repeats 1007, and the pass below puts 0 in its place.
    EXPECT_TRUE(VURNTest::HasStat(*politics, "EA_PLAN", " 1007 1007 1008 1002"));

    // Markets leaves one rule change and draws no cards, and unlike politics it can be undone.
    Ptr<Transaction> markets = answer(im, action, 1);
    EXPECT_FALSE(markets->irreversible);
    EXPECT_EQ(VURNTest::AtomicsOf(*markets, Atomic::ADrawMilitaryCards).size(), 0u);
    EXPECT_EQ(VURNTest::RuleChanges(*markets).size(), 1u);

    // Science takes effect within the same transaction: the 2 points are already in it, without a
    // further decision.
    Ptr<Transaction> science = answer(im, action, 2);
    EXPECT_EQ(VURNTest::SumOf(*science, Atomic::AChangeScience), 2);

    Ptr<Transaction> pass = answer(im, action, 3);
    EXPECT_TRUE(VURNTest::RuleChanges(*pass).empty());
    EXPECT_TRUE(VURNTest::HasStat(*pass, "EA_PLAN", " 0 1007 1008 1002"));
}

// Both tested values lie just outside the list: -1 before its start, and the size, which is the
// first index past its end. Neither may leave an atomic or a log line behind.
TEST(EventAnswers, AnAnswerOutsideTheListIsReportedAndAddsNothing) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    UnresolvedAction* action =
        decide(im, new UnresolvedAction(UnresolvedAction::MilitaryCardDecision, world.Mil("RAIDERS")));
    im.CreateEventChoices(nullptr, true);
    for (int index : {-1, (int)im.eventChoices.size()}) {
        Ptr<Transaction> t = answer(im, action, index);
        EXPECT_TRUE(t->atomics.empty()) << index;
        EXPECT_TRUE(t->logLines.empty()) << index;
    }
    EXPECT_EQ(VURNTest::FirstInconsistency(world),
              "ResolveEventChoiceTransaction - answer outside the offered choices");
}

// Half of the total is taken, rounded up. IRON alone gives 3, which fits a cost of 5 or 6.
// Together with PRINTING_PRESS it gives 4, which fits a sum of 7 or 8.
TEST(EventAnswers, ARaidGainsHalfTheCostOfTheBuildingsLostRoundedUp) {
    struct Case {
        std::vector<const char*> lost;
        int gain;
    } cases[] = {
        {{"PRINTING_PRESS", "IRRIGATION"}, 4},
        {{"IRON"}, 3},
        {{"PRINTING_PRESS", "IRON"}, 4},
        {{}, 0},
    };
    for (const Case& c : cases) {
        RulesWorld world;
        VURNTest::MidGame(world);
        PlayerImage& im = world.Image(0);
        UnresolvedAction* action = loot(world, "RAID_2");
        Ptr<Transaction> first, last;
        // The raid is answered in two steps, and the gain is settled only in the second, when both
        // lost buildings are known.
        for (int step = 0; step < 2; ++step) {
            // The buildings the victim chose to lose, as the offered list held them.
            im.eventChoices.clear();
            // A null target stands for no building at that step. The IRON row has one at the
            // second step, and the empty row at both.
            im.eventChoices.push_back(EventChoice(step < (int)c.lost.size() ? world.Civ(c.lost[(size_t)step]) : nullptr,
                                                  "", true));
            (step == 0 ? first : last) = answer(im, action, 0);
            // The step moves on only after the answer, so the second answer is given while the
            // action stands on its last step.
            action->NextStep();
        }
        EXPECT_TRUE(VURNTest::StatsOf(*first).empty()) << "no gain at the first step";
        EXPECT_FALSE(VURNTest::HasLine(*first, "aggresion_raid_result"));
        EXPECT_TRUE(VURNTest::HasLine(*last, "aggresion_raid_result")) << c.gain;
        // The gain closes the stat twice, so a gain of 4 ends it with " 4 4". The row without
        // losses is still reported, with " 0 0".
        const std::string tail = " " + std::to_string(c.gain) + " " + std::to_string(c.gain);
        EXPECT_TRUE(VURNTest::HasStat(*last, "AGGR_RAID", tail)) << c.gain;
    }
}

// The victim gets both a leader and an unfinished wonder, so both options are open: index 0 takes
// the leader and index 1 the wonder. Three culture for each age makes 6 for age II, and the wonder
// brings the same 6.
TEST(EventAnswers, InfiltrationTakesTheLeaderOrTheWonderForThreeCulturePerAge) {
    RulesWorld world;
    VURNTest::MidGame(world);
    PlayerImage& victim = world.Image(1);
    victim.PlayLeader(world.Civ("VELTRIN_MORIANDO_TULMER"));
    victim.StartBuildingWonder(world.Civ("TRANSCONTINENTAL_RAILROAD"));
    PlayerImage& im = world.Image(0);
    UnresolvedAction* action = loot(world, "INFILTRATE");
    // The options are drawn from the victim's image, so it has to be passed here and must already
    // hold both cards.
    im.CreateEventChoices(&victim, true);
    Ptr<Transaction> leader = answer(im, action, 0);
    // An age II leader gives 6.
    EXPECT_EQ(VURNTest::SumOf(*leader, Atomic::AChangeCulture), 6);
    EXPECT_EQ(VURNTest::AtomicsOf(*leader, Atomic::ARemoveLeaderFromPlay).size(), 1u);
    Ptr<Transaction> wonder = answer(im, action, 1);
    EXPECT_EQ(VURNTest::SumOf(*wonder, Atomic::AChangeCulture), 6);
    EXPECT_EQ(VURNTest::AtomicsOf(*wonder, Atomic::ADestroyUnfinishedWonder).size(), 1u);
}

TEST(EventAnswers, ATerritoryBonusAdvancesTheColoniesAchievement) {
    RulesWorld world;
    VURNTest::MidGame(world);
    PlayerImage& im = world.Image(0);
    UnresolvedAction* action =
        decide(im, new UnresolvedAction(UnresolvedAction::AutonomousTerritory, world.Mil("AUTONOMOUS_TERRITORY_2")));
    // The choice is made by hand and replaces the offered list. The test thus covers only how a
    // culture answer is turned into atomics, not which options the territory offers.
    EventChoice culture(true, true, "");
    culture.culture = 3;
    im.eventChoices = {culture};
    Ptr<Transaction> t = answer(im, action, 0);
    const auto colonies = VURNTest::AtomicsOf(*t, Atomic::AAchColonies);
    ASSERT_EQ(colonies.size(), 1u);
    EXPECT_EQ(colonies[0]->value1, 0);
    EXPECT_EQ(colonies[0]->value2, 3);
    EXPECT_EQ(VURNTest::SumOf(*t, Atomic::AChangeCulture), 3);
    // Without the log the culture comes, the achievement does not.
    Ptr<Transaction> quiet = answer(im, action, 0, false);
    EXPECT_TRUE(VURNTest::AtomicsOf(*quiet, Atomic::AAchColonies).empty());
    EXPECT_EQ(VURNTest::SumOf(*quiet, Atomic::AChangeCulture), 3);
}

// MONARCHY in hand adds two options behind the population one: index 1 develops it in the usual
// way and index 2 by revolution.
TEST(EventAnswers, CivilLifeAnswersBuildRaiseOrDevelop) {
    RulesWorld world;
    VURNTest::MidGame(world);
    PlayerImage& im = world.Image(0);
    im.AddCivilToHand(world.Civ("MONARCHY"), false, -1);
    UnresolvedAction* action = decide(
        im, new UnresolvedAction(UnresolvedAction::MilitaryCardDecision, world.Mil("DEVELOPMENT_OF_CIVIL_LIFE")));
    im.CreateEventChoices(nullptr, true);
    // Raising population pays one food less than usual.
    Ptr<Transaction> raise = answer(im, action, 0);
    EXPECT_EQ(VURNTest::SumOf(*raise, Atomic::AChangePopulation), 1);
    // A revolution spends every civil action left and pays one science less.
    Ptr<Transaction> revolution = answer(im, action, 2);
    const auto spent = VURNTest::AtomicsOf(*revolution, Atomic::ASpendCivilActions);
    // The check has to stop the test here, since the next line reads the first element.
    ASSERT_FALSE(spent.empty());
    EXPECT_EQ(spent[0]->value1, im.GetCivilActions());
    // The change is one less than the price, with a negative sign: a price of 3 would give -2. The
    // price is read from the image after the answer, which works because the transaction has not
    // been applied.
    EXPECT_EQ(VURNTest::SumOf(*revolution, Atomic::AChangeScience), 1 - im.GetTechCost(world.Civ("MONARCHY"), true, true));
    EXPECT_EQ(VURNTest::AtomicsOf(*revolution, Atomic::ARemoveTechFromPlay).size(), 1u);
    VURNTest::ExpectUndoRestores(world, 0, revolution.get());
}

} // namespace
