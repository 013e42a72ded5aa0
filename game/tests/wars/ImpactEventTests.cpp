// The culture the age III impact events give: the measures, the rules
// version and multiplier that change them, and what granting it leaves in
// the game log, the statistics and the achievements.
#include <gtest/gtest.h>

#include "RulesTestChecks.h"
#include "VURNGameScene.h"
#include "WarTable.h"

#include <map>

using VURN::Player;
using VURN::PlayerImage;
using namespace VURNTest;

namespace {

using Values = std::map<Player*, int>;

// The values of the world's seats in seat order; -999 for a seat without one.
std::vector<int> valuesOf(RulesWorld& world, const Values& values) {
    std::vector<int> out;
    for (int seat = 0; seat < world.session->GetPlayersCount(); ++seat) {
        const auto found = values.find(world.Seat(seat));
        out.push_back(found == values.end() ? -999 : found->second);
    }
    return out;
}

// A seat with that many workers, every one content.
void workers(RulesWorld& world, int seat, int count) {
    PlayerImage& im = world.Image(seat);
    im.yellowBank = 18; // a population this large needs no happy face
    im.freeWorkers = count - im.GetPeopleInTechSlotsCount(0, PlayerImage::kSlotCount);
}

// Happy faces from temples of the age II (3 faces a worker) and age A (1
// each), and a yellow bank that leaves `needed` faces to be met.
void happiness(RulesWorld& world, int seat, int threeFaceTemples, int oneFaceTemples, int yellowBank) {
    if (threeFaceTemples)
        world.Develop(seat, "SCHOLASTIC_THEOLOGY", threeFaceTemples);
    if (oneFaceTemples)
        world.Develop(seat, "RELIGION", oneFaceTemples);
    world.Image(seat).yellowBank = yellowBank;
    world.Image(seat).RecountStats(false, false);
}

} // namespace

TEST(ImpactEvents, PopulationCountsTheWorkersBeyondTen) {
    WarTable table;
    workers(table.world, 0, 10);
    workers(table.world, 1, 11);
    const Values values = table.world.session->EvaluateAge3Event(table.world.Mil("IMPACT_OF_POPULATION"), false);
    EXPECT_EQ(values, (Values{{table.world.Seat(0), 0}, {table.world.Seat(1), 2}}));
}

TEST(ImpactEvents, HappinessGivesTwoAFaceAndTakesTwoADiscontentWorker) {
    struct Case {
        const char* name;
        int threeFace, oneFace, yellowBank;
        int faces, discontent;
        int value;
        int cultureAfter; // from 3
    };
    const Case cases[] = {
        {"every face, nobody discontent", 3, 0, 18, 8, 0, 16, 19},
        {"five faces where eight are needed", 1, 2, 0, 5, 3, 4, 7},
        {"no face, two discontent: culture not below 0", 0, 0, 11, 0, 2, -4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarTable table;
        RulesWorld& world = table.world;
        happiness(world, 0, c.threeFace, c.oneFace, c.yellowBank);
        ASSERT_EQ(world.Image(0).happyFaces, c.faces);
        ASSERT_EQ(world.Image(0).GetDiscontentWorkersCount(), c.discontent);
        world.Image(0).culturePoints = 3;
        const Values values = world.session->EvaluateAge3Event(world.Mil("IMPACT_OF_HAPPINESS"), true);
        EXPECT_EQ(values.at(world.Seat(0)), c.value);
        EXPECT_EQ(world.Image(0).culturePoints, c.cultureAfter);
    }
}

TEST(ImpactEvents, GrantingLogsRecordsAndGivesInSeatOrderAndPreviewingDoesNothing) {
    WarTable table(3);
    RulesWorld& world = table.world;
    world.session->InitGame();
    QOR::LogArea& log = *world.session->GetVURNGameScene()->GetLogArea();
    const int entries = log.GetEntriesCount();
    const size_t items = world.session->GetStats()->GetItems().size();
    for (int seat : {0, 1, 2})
        world.Image(seat).AddColony(world.Mil("WEALTHY_TERRITORY_1"), -1);
    world.Image(2).AddColony(world.Mil("WEALTHY_TERRITORY_1"), -1);
    VURN::Military* colonies = world.Mil("IMPACT_OF_COLONIES");
    const std::string before = AllImages(world);

    const Values preview = world.session->EvaluateAge3Event(colonies, false);
    EXPECT_EQ(valuesOf(world, preview), (std::vector<int>{3, 3, 6}));
    EXPECT_EQ(AllImages(world), before);
    EXPECT_EQ(log.GetEntriesCount(), entries);
    EXPECT_EQ(world.session->GetStats()->GetItems().size(), items);
    EXPECT_EQ(table.Achievement("first_impact_won").GetProgress(), 0);

    const Values granted = world.session->EvaluateAge3Event(colonies, true);
    EXPECT_EQ(granted, preview);
    // One log line and one statistics item per seat, in seat order whatever
    // the order of the map, so that every device writes the same logs.
    ASSERT_EQ(log.GetEntriesCount(), entries + 3);
    for (int seat : {0, 1, 2})
        EXPECT_EQ(std::string(log.GetEntryText(entries + seat).c_str()),
                  "log-event-gain-culture " + std::to_string(granted.at(world.Seat(seat))));
    const std::string statId = std::to_string(colonies->GetStatId());
    EXPECT_EQ(world.Image(2).culturePoints, 6);
    EXPECT_EQ(table.Stats("E3_IMP"),
              (std::vector<std::string>{"0: " + statId + " 0 3", "1: " + statId + " 0 3", "2: " + statId + " 0 6"}));
    // Seat 2 alone is on top, but the achievement is this device's (seat 0).
    EXPECT_EQ(table.Achievement("first_impact_won").GetProgress(), 0);
}

TEST(ImpactEvents, TheSingleTopSeatWinsTheAchievementAndTheFeat) {
    struct Case {
        const char* name;
        int workers0, workers1;
        bool won;        // this device's seat 0 alone on top
        bool feat0, feat1;
    };
    const Case cases[] = {
        {"this device on top", 13, 11, true, true, false},
        {"the other seat on top: the feat only", 11, 12, false, false, true},
        {"a shared top: neither", 12, 12, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarTable table;
        workers(table.world, 0, c.workers0);
        workers(table.world, 1, c.workers1);
        table.world.session->EvaluateAge3Event(table.world.Mil("IMPACT_OF_POPULATION"), true);
        EXPECT_EQ(table.Achievement("first_impact_won").GetProgress(), c.won ? 1 : 0);
        EXPECT_EQ(table.world.Seat(0)->HasFeat("populationMatters"), c.feat0);
        EXPECT_EQ(table.world.Seat(1)->HasFeat("populationMatters"), c.feat1);
    }
}

TEST(ImpactEvents, TheMultiplierScalesEveryValueButNotTheColonyCounter) {
    for (const char* flags : {"{}", "{impactMultiplier: 2}"}) {
        SCOPED_TRACE(flags);
        WarTable table(2, flags);
        RulesWorld& world = table.world;
        const int factor = world.session->HasFlag("impactMultiplier") ? 2 : 1;
        workers(world, 0, 13);
        workers(world, 1, 9);
        for (int i = 0; i < 2; ++i)
            world.Image(0).AddColony(world.Mil("WEALTHY_TERRITORY_1"), -1);
        EXPECT_EQ(valuesOf(world, world.session->EvaluateAge3Event(world.Mil("IMPACT_OF_POPULATION"), false)),
                  (std::vector<int>{6 * factor, 0}));
        EXPECT_EQ(valuesOf(world, world.session->EvaluateAge3Event(world.Mil("IMPACT_OF_COLONIES"), true)),
                  (std::vector<int>{6 * factor, 0}));
        EXPECT_EQ(world.Image(0).culturePoints, 6 * factor);
        // The colonies feat counts the colonies' own culture.
        EXPECT_EQ(world.Seat(0)->GetColonyCulture(), 6);
        EXPECT_EQ(world.Seat(1)->GetColonyCulture(), 0);
    }
}

TEST(ImpactEvents, GovernmentSubtractsTheExtraMilitaryActionsFromVersion454) {
    for (int version : {453, 454}) {
        SCOPED_TRACE(version);
        WarTable table(2, nullptr, version);
        PlayerImage& im = table.world.Image(0);
        im.extraMilitaryActions = 1;
        const int expected =
            im.GetMilitaryActionsTotal() + 2 * im.GetCivilActionsTotal() - (version >= 454 ? 1 : 0);
        const Values values =
            table.world.session->EvaluateAge3Event(table.world.Mil("IMPACT_OF_GOVERNMENT"), false);
        EXPECT_EQ(values.at(table.world.Seat(0)), expected);
    }
}
