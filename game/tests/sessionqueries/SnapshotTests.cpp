// The snapshot of a seat in the statistics log: the order of its items,
// the slots of a technology type, what only the end of the game writes and
// what it leaves out, the tactic's id and the leader items.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StatsItems.h"
#include "VURNRulesTestWorld.h"

using QueriesTest::Bodies;
using QueriesTest::Code;
using Strings = std::vector<std::string>;

namespace {

// Remembers how many items the log held before the call and reads only those added after it, so a
// test can take several snapshots of one world and compare each alone. The context numbers are
// already cut off; a test that needs them has to read the log itself.
Strings Snapshot(VURNTest::RulesWorld& world, int seat, bool endOfGame) {
    VURN::GameStats& stats = *world.session->GetStats();
    const size_t from = stats.GetItems().size();
    world.session->PlayerStateLoggingForStats(world.Seat(seat), endOfGame);
    return Bodies(stats, from);
}

// Keeps the order and any repeats, so comparing the result with a list checks the sequence of the
// lines and not just their presence.
Strings Codes(const Strings& bodies) {
    Strings codes;
    for (const std::string& body : bodies)
        codes.push_back(Code(body));
    return codes;
}

bool Has(const Strings& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The bare seat: only the given farm, no other technology.
void OnlyFarms(VURNTest::RulesWorld& world, int seat, int workers) {
    VURN::PlayerImage& im = world.Image(seat);
    // The clearing has to come before Develop, since the loop would switch the farm off as well.
    // It resets only the flag; whatever else a slot holds stays.
    for (VURN::TechSlot& slot : im.techSlots)
        slot.developed = false;
    world.Develop(seat, "AGRICULTURE", workers);
}

} // namespace

TEST(Snapshot, DuringPlayTheItemsComeInTheirFixedOrder) {
    VURNTest::RulesWorld world;
    OnlyFarms(world, 0, 2);
    VURN::PlayerImage& im = world.Image(0);
    im.extraMilitaryActions = 2;
    im.militaryActionsSpent = 1;
    im.PlayTactic(world.Mil("LEGION"), true);
    const Strings items = Snapshot(world, 0, false);
    EXPECT_EQ(Codes(items), (Strings{"ET_RATES", "ET_STUFF", "ET_ACT", "ET_EXMIL", "ET_YTOK", "ET_BTOK", "ET_HAPPY",
                                     "ET_CHAND", "ET_STATE", "ET_FARM", "ET_TACTIC"}));
    // Two extra military actions with one spent leave the 1 in the first value.
    EXPECT_TRUE(Has(items, "ET_EXMIL 1 0 0 0"));
    // Only the age A farm is developed; a type with nothing developed writes no line.
    EXPECT_TRUE(Has(items, "ET_FARM 2 -1 -1 -1"));
    // A tactic played as a shared copy is written with a negative id.
    const std::string tactic = items.back();
    // rfind with position 0 asks whether the line starts with the text. The space at the end keeps
    // a longer id from matching: for id 5 the line must start with "ET_TACTIC -5 ", which
    // "ET_TACTIC -51 " does not.
    EXPECT_EQ(tactic.rfind("ET_TACTIC -" + std::to_string(world.Mil("LEGION")->GetStatId()) + " ", 0), 0u) << tactic;

    // Without extra military actions or reserves there is no "ET_EXMIL".
    im.extraMilitaryActions = 0;
    // The log still holds the earlier "ET_EXMIL" line; this works because Snapshot returns only
    // what its own call wrote. The spent action is still 1 here, so it alone does not bring the
    // line back.
    EXPECT_FALSE(Has(Codes(Snapshot(world, 0, false)), "ET_EXMIL"));
}

TEST(Snapshot, TheEndOfTheGameListsTheHandAndLeavesOutWhatOnlyPlayUses) {
    VURNTest::RulesWorld world;
    world.session->SetRound(7);
    VURN::PlayerImage& im = world.Image(1);
    OnlyFarms(world, 1, 1);
    im.PlayLeader(world.Civ("PELLUCK"));
    im.extraMilitaryActions = 1;
    im.AddCivilToHand(world.Civ("PYRAMIDS"), false, -1);
    im.AddMilToHand(world.Mil("LEGION"), -1);

    // The control for the second half: the same seat writes all four codes during play, so their
    // absence later comes from the end-of-game flag and not from a world that lacks the leader,
    // the hand or the actions.
    const Strings during = Codes(Snapshot(world, 1, false));
    for (const char* code : {"ET_EXMIL", "ET_CHAND", "PELL_CULT", "PELL_HF"})
        EXPECT_TRUE(Has(during, code)) << code;

    VURN::GameStats& stats = *world.session->GetStats();
    // Taken again after the first snapshot, because the loop below needs the whole lines with
    // their context, which Snapshot strips.
    const size_t from = stats.GetItems().size();
    const Strings end = Snapshot(world, 1, true);
    // Every end-of-game line must carry age 5, the round 7 set above, and seat 1 both as turn
    // player and as the item's player.
    for (size_t i = from; i < stats.GetItems().size(); ++i)
        EXPECT_EQ(QueriesTest::Line(*stats.GetItems()[i]).rfind("5 7 1 1 ", 0), 0u) << QueriesTest::Line(*stats.GetItems()[i]);
    for (const char* code : {"ET_EXMIL", "ET_CHAND", "PELL_CULT", "PELL_HF"})
        EXPECT_FALSE(Has(Codes(end), code)) << code;
    // Stops the test before end.size() - 2 could wrap round on a shorter list.
    ASSERT_GE(end.size(), 2u);
    // The hand closes the snapshot, the civil card before the military one.
    EXPECT_EQ(end[end.size() - 2], "EOG_CC " + std::to_string(world.Civ("PYRAMIDS")->GetStatId()));
    EXPECT_EQ(end.back(), "EOG_MC " + std::to_string(world.Mil("LEGION")->GetStatId()));
}

TEST(Snapshot, BelcaroComparesStrengthWithTheOtherSeats) {
    // The value is the strongest other seat minus the leader's own strength: with 4, 9 and 1 it is
    // 9 - 4 = 5, and with 6 and 2 it is 2 - 6 = -4. A seat with no opponents gets -999.
    struct Case {
        int seats;
        std::vector<int> strengths;
        std::string expected;
    } cases[] = {
        {1, {4}, "BELCARO_DIFF -999"},
        {3, {4, 9, 1}, "BELCARO_DIFF 5"},
        {2, {6, 2}, "BELCARO_DIFF -4"},
    };
    for (const Case& c : cases) {
        VURNTest::RulesWorld world(300, nullptr, c.seats);
        for (int seat = 0; seat < c.seats; ++seat)
            world.Image(seat).strengthRating = c.strengths[(size_t)seat];
        world.Image(0).PlayLeader(world.Civ("SOLVARI_BELCARO_2"));
        EXPECT_TRUE(Has(Snapshot(world, 0, false), c.expected)) << c.expected;
    }
}

TEST(Snapshot, SlotsOfATypeShowTheirPeopleAndMarkUndevelopedOnes) {
    VURNTest::RulesWorld world;
    VURN::PlayerImage& im = world.Image(0);
    VURN::GameStats& stats = *world.session->GetStats();
    // The pointer to the age 0 slot is used as an array, so the four slots of a type must lie next
    // to each other in age order.
    VURN::TechSlot* mines = &im.GetSlot(VURN::CivilConsts::TT_MINE, 0);
    for (int age = 0; age < 4; ++age)
        mines[age].developed = false;
    world.session->SlotStateLogging("ET_MINE", mines);
    EXPECT_TRUE(stats.GetItems().empty());
    mines[0].developed = true;
    mines[0].workers = 2;
    mines[2].developed = true;
    mines[2].workers = 0;
    world.session->SlotStateLogging("ET_MINE", mines);
    // A developed mine without people shows 0, while -1 means that the age is not developed. The
    // first call, with all four undeveloped, left nothing in the log, so this is the only line.
    EXPECT_EQ(Bodies(stats), (Strings{"ET_MINE 2 -1 0 -1"}));
}

// The items whose values follow a rule of their own, read during play.
TEST(Snapshot, WonderAndLeaderUseItemsFollowTheirRules) {
    // In the FORC_HF rows, with s the missing faces, the values are s up to 2, s, the idle
    // workers, s less those workers but not below 0, and d. For an empty bank, 5 faces and 1
    // worker: d = 5 - 8 = -3, s = 3, giving 2 3 1 2 -3.
    struct Case {
        const char* what;
        int yellowBank, happyFaces, freeWorkers, militaryResources, militaryScience;
        // The HALD_RS_USE values come in two pairs that each add up to 3, resources first: 5
        // resources count as 3 and give 0 3, 1 science gives 2 1.
        std::string expected;
    } cases[] = {
        // d = happy faces - faces the yellow bank calls for (8 at 0, 3 at 9-10, 0 from 17).
        {"three faces short", 0, 5, 1, 0, 0, "FORC_HF 2 3 1 2 -3"},
        {"two faces short", 9, 1, 3, 0, 0, "FORC_HF 2 2 3 0 -2"},
        {"one face short", 10, 2, 0, 0, 0, "FORC_HF 1 1 0 1 -1"},
        {"faces to spare", 17, 4, 2, 0, 0, "FORC_HF 0 0 2 0 4"},
        {"reserves over three", 17, 4, 0, 5, 1, "HALD_RS_USE 0 3 2 1"},
        {"no reserves", 17, 4, 0, 0, 0, "HALD_RS_USE 3 0 3 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VURNTest::RulesWorld world;
        VURN::PlayerImage& im = world.Image(0);
        // Every row gets both the wonder and the used leader, whichever item it expects; Has looks
        // for the one line and ignores the others.
        im.finishedWonders.push_back(world.Civ("FORBIDDEN_CITY"));
        im.haldeckUsed = 1;
        im.yellowBank = c.yellowBank;
        im.happyFaces = c.happyFaces;
        im.freeWorkers = c.freeWorkers;
        im.militaryResources = c.militaryResources;
        im.militaryScience = c.militaryScience;
        const Strings items = Snapshot(world, 0, false);
        EXPECT_TRUE(Has(items, c.expected)) << testing::PrintToString(items);
    }

    // The basilica's faces, cut by what the untrimmed happiness leaves
    // below nine.
    for (int temples : {0, 12}) {
        SCOPED_TRACE(temples);
        VURNTest::RulesWorld world;
        VURN::PlayerImage& im = world.Image(0);
        im.finishedWonders.push_back(world.Civ("ST_PETERS_BASILICA"));
        world.Develop(0, "RELIGION", temples);
        const Strings items = Snapshot(world, 0, false);
        const auto happy = std::find_if(items.begin(), items.end(), [](const std::string& s) { return Code(s) == "ET_HAPPY"; });
        ASSERT_NE(happy, items.end());
        // stoi stops at the first character that is not part of the number, so only the first
        // value of the line is read.
        const int untrimmed = std::stoi(happy->substr(std::string("ET_HAPPY ").size()));
        const int b = im.CountHappyFacesFromBasilica();
        // Guards the test itself: no temples must stay under nine and twelve must reach it, or one
        // branch of the formula below would go unchecked.
        EXPECT_EQ(temples > 0, untrimmed >= 9) << "both sides of the cut are seen";
        // From nine on the formula equals 8 - (untrimmed - b), never below 0. With b = 2, an
        // untrimmed 9 shows 1 and an untrimmed 10 shows 0.
        const int shown = untrimmed < 9 ? b : std::max(b - untrimmed + 8, 0);
        EXPECT_TRUE(Has(items, "BASIL_HF " + std::to_string(b) + " " + std::to_string(shown)))
            << testing::PrintToString(items);
    }
}
