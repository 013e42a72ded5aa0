// Civil card definitions read from card items: counts, kinds, action
// types, costs scaled by the session's percentages, sets and texts.
#include <gtest/gtest.h>

#include "VURNCardsTestWorld.h"
#include "VURNCivil.h"

using VURN::Civil;
using VURNTest::YamlTree;

namespace {

// Builds civil card definitions from short YAML snippets and checks what their getters report.
// Parsing comes first: counts, defaults, kind codes and identifier prefixes. Costs follow; they
// are scaled when read, by static percentages that all definitions share, so a test can change a
// percentage after building a card and see the new cost. Names and descriptions come last, and
// those need a world with text tables.
Brask::Ptr<Civil> civilOf(const std::string& yaml) { return new Civil(*YamlTree(yaml)); }

// Restores the process-wide percentages whatever a test set.
class CivilTest : public ::testing::Test {
protected:
    // The percentages are static members, so a leftover value would reach each later test in the
    // process: with 50 still set, a cost of 7 would read as 11. Google Test runs this even after a
    // failed assertion.
    void TearDown() override {
        Civil::_techCostPercentage = 0;
        Civil::_resCostPercentage = 0;
        Civil::_foodCostPercentage = 0;
    }
};

// The text is a base number and an optional signed adjustment. "3-1" gives a plain count of 3 and
// an adjusted count of 2, while "4+" has nothing after the sign and stays at 4. Text that is not a
// number gives 0 for both.
TEST_F(CivilTest, CountSyntaxGivesPlainAndAdjustedCounts) {
    struct Case {
        const char* text;
        int16_t plain, adjusted;
    } cases[] = {
        {"2", 2, 2}, {"2+1", 2, 3}, {"3-1", 3, 2}, {"1+1", 1, 2}, {"0+2", 0, 2},
        {"x", 0, 0}, {"", 0, 0},    {"4+", 4, 4},  {"2+1-1", 2, 2},
    };
    for (const Case& c : cases) {
        // Starting from -9, a value no case expects, shows that both outputs are written even when
        // the text is empty or unreadable.
        int16_t plain = -9, adjusted = -9;
        VURN::ReadCardCount(c.text, plain, adjusted);
        EXPECT_EQ(plain, c.plain) << c.text;
        EXPECT_EQ(adjusted, c.adjusted) << c.text;
    }
}

TEST_F(CivilTest, CountListKeepsItemOrder) {
    auto civil = civilOf("{id: X, count: ['2', '1+1', '3-1']}");
    EXPECT_EQ(civil->GetCounts(false), (std::vector<int16_t>{2, 1, 3}));
    // Passing true selects the adjusted counts: '1+1' becomes 2 and '3-1' becomes 2, each at its
    // own position in the list.
    EXPECT_EQ(civil->GetCounts(true), (std::vector<int16_t>{2, 2, 2}));
}

TEST_F(CivilTest, DefaultsForMissingKeysAndNonMappings) {
    auto empty = civilOf("{}");
    EXPECT_EQ(empty->GetIdentifier(), "No_Identifier");
    EXPECT_EQ(empty->GetAge(), 99);
    EXPECT_EQ(empty->GetStatId(), -1);
    EXPECT_EQ(empty->GetGeneralCivilCardType(), Civil::GCT_NONE);
    EXPECT_EQ(empty->GetTechType(), Civil::TT_NONE);
    EXPECT_EQ(empty->GetSpecTechType(), Civil::STT_NONE);
    EXPECT_EQ(empty->GetActionType(), Civil::AT_NONE);
    EXPECT_TRUE(empty->GetCounts(false).empty());
    EXPECT_EQ(empty->GetTitle(), "No Title");

    // A root node that is a sequence has no keys at all and must behave like an empty mapping.
    auto sequence = civilOf("[1, 2]");
    EXPECT_EQ(sequence->GetIdentifier(), "No_Identifier");

    // Wrong node kinds count as missing.
    auto wrong = civilOf("{id: [A], age: {x: 1}, count: '2', technology_cost: 5, effect: [1]}");
    EXPECT_EQ(wrong->GetIdentifier(), "No_Identifier");
    EXPECT_EQ(wrong->GetAge(), 99);
    EXPECT_TRUE(wrong->GetCounts(true).empty());
    // The technology cost is expected as a list, so a bare 5 is ignored and the cost reads 0. The
    // bare count '2' above is dropped in the same way.
    EXPECT_EQ(wrong->GetTechnologyCost(), 0);
}

// An age of -1 marks a virtual card but is reported as 0, so age alone cannot tell it from a real
// age 0 card; callers have to ask IsVirtual.
TEST_F(CivilTest, VirtualCardsAreAgeZero) {
    auto civil = civilOf("{id: V, age: -1}");
    EXPECT_EQ(civil->GetAge(), 0);
    EXPECT_TRUE(civil->IsVirtual());
    EXPECT_FALSE(civilOf("{id: V, age: 0}")->IsVirtual());
}

TEST_F(CivilTest, KindCodes) {
    // Each code sets the general kind and at most one of the two finer kinds; the other stays
    // NONE. Codes are case-sensitive, which matters because "W" is a wonder while "w" is nothing.
    struct Case {
        const char* code;
        Civil::GeneralCivilCardType general;
        Civil::TechType tech;
        Civil::SpecTechType special;
    } cases[] = {
        {"farm", Civil::GCT_PRODUCTION, Civil::TT_FARM, Civil::STT_NONE},
        {"mine", Civil::GCT_PRODUCTION, Civil::TT_MINE, Civil::STT_NONE},
        {"lab", Civil::GCT_URBAN, Civil::TT_LAB, Civil::STT_NONE},
        {"temple", Civil::GCT_URBAN, Civil::TT_TEMPLE, Civil::STT_NONE},
        {"library", Civil::GCT_URBAN, Civil::TT_LIBRARY, Civil::STT_NONE},
        {"theater", Civil::GCT_URBAN, Civil::TT_THEATER, Civil::STT_NONE},
        {"arena", Civil::GCT_URBAN, Civil::TT_ARENA, Civil::STT_NONE},
        {"inf", Civil::GCT_UNIT, Civil::TT_INFANTRY, Civil::STT_NONE},
        {"cav", Civil::GCT_UNIT, Civil::TT_CAVALRY, Civil::STT_NONE},
        {"art", Civil::GCT_UNIT, Civil::TT_ARTILLERY, Civil::STT_NONE},
        {"air", Civil::GCT_UNIT, Civil::TT_AIR_FORCE, Civil::STT_NONE},
        {"expl", Civil::GCT_SPECIAL_TECH, Civil::TT_NONE, Civil::STT_EXPLORATION},
        {"civil", Civil::GCT_SPECIAL_TECH, Civil::TT_NONE, Civil::STT_CIVIL},
        {"milit", Civil::GCT_SPECIAL_TECH, Civil::TT_NONE, Civil::STT_MILITARY},
        {"build", Civil::GCT_SPECIAL_TECH, Civil::TT_NONE, Civil::STT_CONSTRUCTION},
        {"W", Civil::GCT_WONDER, Civil::TT_NONE, Civil::STT_NONE},
        {"P", Civil::GCT_LEADER, Civil::TT_NONE, Civil::STT_NONE},
        {"G", Civil::GCT_GOVERNMENT, Civil::TT_NONE, Civil::STT_NONE},
        {"A", Civil::GCT_ACTION, Civil::TT_NONE, Civil::STT_NONE},
        {"Farm", Civil::GCT_NONE, Civil::TT_NONE, Civil::STT_NONE},
        {"w", Civil::GCT_NONE, Civil::TT_NONE, Civil::STT_NONE},
    };
    for (const Case& c : cases) {
        auto civil = civilOf(std::string("{id: X, type: ") + c.code + "}");
        EXPECT_EQ(civil->GetGeneralCivilCardType(), c.general) << c.code;
        EXPECT_EQ(civil->GetTechType(), c.tech) << c.code;
        EXPECT_EQ(civil->GetSpecTechType(), c.special) << c.code;
    }
}

TEST_F(CivilTest, KindPredicates) {
    auto government = civilOf("{id: G, type: G}");
    EXPECT_TRUE(government->IsTech());
    // A government counts as a technology but is not buildable, whereas a unit is buildable
    // without being a building. Code that picks cards by one of these predicates cannot swap in
    // another.
    EXPECT_FALSE(government->IsBuildable());
    auto unit = civilOf("{id: U, type: cav, age: 2}");
    EXPECT_TRUE(unit->IsBuildable());
    EXPECT_FALSE(unit->IsAnyBuilding());
    EXPECT_TRUE(unit->IsCavalry());
    EXPECT_EQ(unit->GetTypeIconFilename(), "Cards/img/Cavalry_icon.png");
    EXPECT_EQ(civilOf("{id: T, type: temple}")->GetTypeIconFilename(), "Cards/img/Temple_icon.png");
    EXPECT_EQ(civilOf("{id: W, type: W}")->GetTypeIconFilename(), "");
    EXPECT_FALSE(civilOf("{id: W, type: W}")->IsTech());
    EXPECT_TRUE(civilOf("{id: W, type: W, age: 3}")->IsOneTimeEffectWonder());
    // This wonder is singled out by its identifier: the next line has the same type and age, and
    // that one is permanent.
    EXPECT_FALSE(civilOf("{id: OCEAN_LINER_SERVICE, type: W, age: 2}")->IsPermanentEffectWonder());
    EXPECT_TRUE(civilOf("{id: PYRAMIDS, type: W, age: 2}")->IsPermanentEffectWonder());
    EXPECT_TRUE(civilOf("{id: COLOSSUS_RAVAGED, type: W}")->IsRavagedWonder());
    EXPECT_FALSE(civilOf("{id: BRANNOC_MOLVEDARI, type: P}")->IsPermanentEffectLeader());
    // The same identifier gives opposite answers depending on the set. In set R1 the numeric
    // suffix is not part of the leader's base identifier; elsewhere it is, and the name no longer
    // matches.
    EXPECT_TRUE(civilOf("{id: TAIRWEN_2, type: P, set: R1}")->IsFemaleLeader());
    EXPECT_FALSE(civilOf("{id: TAIRWEN_2, type: P}")->IsFemaleLeader());
}

TEST_F(CivilTest, ActionTypeComesFromIdentifierPrefix) {
    // The match is made at the start of the identifier and is case-sensitive, so suffixes such as
    // "_1" are harmless while "GREAT_RESERVES" and "rich_land" give no type. Two different
    // prefixes share the military boost type. Four recognised types have an empty short name, so
    // an empty name does not mean that the type is NONE.
    struct Case {
        const char* id;
        Civil::ActionType type;
        const char* shortName;
    } cases[] = {
        {"RICH_LAND_1", Civil::AT_PROD_DISCOUNT, "ProdDiscount"},
        {"IDEAL_BUILDING_SITE", Civil::AT_BUILD_DISCOUNT, "BuildDiscount"},
        {"ENGINEERING_GENIUS_2", Civil::AT_WONDER_DISCOUNT, "WonderDiscount"},
        {"EFFICIENT_UPGRADE", Civil::AT_UPGRADE_DISCOUNT, "UpgradeDiscount"},
        {"FRUGALITY", Civil::AT_POP_KEEP, "PopKeep"},
        {"BREAKTHROUGH", Civil::AT_ADV_KEEP, "AdvKeep"},
        {"WORK_OF_ART", Civil::AT_CULTURE, "Culture"},
        {"REVOLUTIONARY_IDEA", Civil::AT_SCIENCE, "Science"},
        {"MINERAL_DEPOSITS", Civil::AT_RESOURCES, "Resources"},
        {"BOUNTIFUL_HARVEST", Civil::AT_FOOD, "Food"},
        {"PATRIOTISM", Civil::AT_MIL_DISCOUNT, "MilDiscount"},
        {"MILITARY_BUILD_UP_3", Civil::AT_MIL_BOOST, "MilBoost"},
        {"WAVE_OF_NATIONALISM", Civil::AT_MIL_BOOST, "MilBoost"},
        {"ENDOWMENT_FOR_THE_ARTS", Civil::AT_CULT_BOOST, "CultBoost"},
        {"URBAN_GROWTH", Civil::AT_URBAN_GROWTH, ""},
        {"CULTURAL_HERITAGE", Civil::AT_CULTURAL_HERITAGE, ""},
        {"STOCK_PILE", Civil::AT_STOCK_PILE, ""},
        {"RESERVES_1", Civil::AT_RESERVES, ""},
        {"GREAT_RESERVES", Civil::AT_NONE, ""},
        {"rich_land", Civil::AT_NONE, ""},
        {"NOTHING", Civil::AT_NONE, ""},
    };
    for (const Case& c : cases) {
        auto civil = civilOf(std::string("{id: ") + c.id + ", type: A}");
        EXPECT_EQ(civil->GetActionType(), c.type) << c.id;
        EXPECT_STREQ(civil->GetActionTypeAsString(), c.shortName) << c.id;
    }
    // The prefix counts only for action cards.
    EXPECT_EQ(civilOf("{id: RICH_LAND, type: farm}")->GetActionType(), Civil::AT_NONE);
}

TEST_F(CivilTest, ActionsForBuildingAndUpgrading) {
    auto richLand = civilOf("{id: RICH_LAND, type: A}");
    auto urbanGrowth = civilOf("{id: URBAN_GROWTH, type: A}");
    auto upgrade = civilOf("{id: EFFICIENT_UPGRADE, type: A}");
    auto farm = civilOf("{id: F, type: farm}");
    auto lab = civilOf("{id: L, type: lab}");
    auto unit = civilOf("{id: U, type: inf}");
    // Each action covers its own kind: one serves production buildings, another urban ones, and
    // the upgrade card serves upgrades of both but neither new buildings nor units. The last check
    // asks a farm, which is no action card and so enables nothing.
    EXPECT_TRUE(richLand->IsActionForBuildingThis(farm.get()));
    EXPECT_FALSE(richLand->IsActionForBuildingThis(lab.get()));
    EXPECT_TRUE(urbanGrowth->IsActionForBuildingThis(lab.get()));
    EXPECT_FALSE(upgrade->IsActionForBuildingThis(farm.get()));
    EXPECT_TRUE(upgrade->IsActionForUpgradingThis(farm.get()));
    EXPECT_TRUE(upgrade->IsActionForUpgradingThis(lab.get()));
    EXPECT_FALSE(upgrade->IsActionForUpgradingThis(unit.get()));
    EXPECT_FALSE(farm->IsActionForBuildingThis(farm.get()));
}

TEST_F(CivilTest, CostsAndEffects) {
    auto civil = civilOf(
        "{id: X, statId: 17, type: G, build_limit: 3, technology_cost: [5, 3, 9], building_cost: 7,"
        " effect: {R: 1, x: 2, E: 3, M: 4, I: 5, D: 6, Y: 7, C: 8, H: 9, S: 10, U: 11, F: 12,"
        " generic_effects: [4, 8]}}");
    EXPECT_EQ(civil->GetStatId(), 17);
    EXPECT_EQ(civil->GetUrbanLimit(), 3);
    // The first entry of the technology cost list is the normal cost and the second the one
    // returned by GetTechnologyCostRev. Neither getter picks up the third.
    EXPECT_EQ(civil->GetTechnologyCost(), 5);
    EXPECT_EQ(civil->GetTechnologyCostRev(), 3);
    EXPECT_EQ(civil->GetBuildingCost(), 7);
    // The getters stand in the order of the effect values 1 to 12, so each must return its index
    // plus one. As all the values differ, two swapped effect letters would show up at once.
    int got[] = {civil->GetResources(), civil->GetStrength(), civil->GetExplore(), civil->GetMilitaryActions(),
                 civil->GetCivilActions(), civil->GetBlueTokens(), civil->GetYellowTokens(), civil->GetCulture(),
                 civil->GetSmiles(), civil->GetScience(), civil->GetUnhappy(), civil->GetFood()};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(got[i], i + 1);
    // The index defaults to 0. Indices outside the list, negative ones included, return 0, so
    // callers need not know its length.
    EXPECT_EQ(civil->GetGenericEffect(), 4);
    EXPECT_EQ(civil->GetGenericEffect(1), 8);
    EXPECT_EQ(civil->GetGenericEffect(5), 0);
    EXPECT_EQ(civil->GetGenericEffect(-1), 0);
}

TEST_F(CivilTest, CostScaling) {
    // Costs round to the nearest whole number, with halves going up: 7 at 20 percent is 8.4 and
    // gives 8, 3 at 50 percent is 4.5 and gives 5, and 7 at -50 percent is 3.5 and gives 4.
    struct Case {
        int cost, percentage, expected;
    } cases[] = {
        {7, 0, 7}, {7, 20, 8}, {7, -50, 4}, {3, 0, 3}, {3, 10, 3}, {3, 50, 5}, {0, 30, 0}, {10, -100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Civil::ScaleCost(c.cost, c.percentage), c.expected) << c.cost << " at " << c.percentage;

    auto civil = civilOf("{id: X, technology_cost: [3, 7], building_cost: 7}");
    // Set after the definition was built, so the costs must be scaled on reading. Both technology
    // costs follow one percentage (3 becomes 5, 7 becomes 11) and the building cost follows the
    // other (7 becomes 4).
    Civil::_techCostPercentage = 50;
    Civil::_resCostPercentage = -50;
    EXPECT_EQ(civil->GetTechnologyCost(), 5);
    EXPECT_EQ(civil->GetTechnologyCostRev(), 11);
    EXPECT_EQ(civil->GetBuildingCost(), 4);
    // Hostile percentages do not overflow.
    Civil::_resCostPercentage = 2000000000;
    EXPECT_GT((int64_t)civil->GetBuildingCost(), 0);
}

TEST_F(CivilTest, HostilePercentagesSaturateCosts) {
    // Results outside the 32-bit range are clamped to its nearer end. 2000 at 2000000000 percent
    // would be 40000002000 and becomes INT32_MAX. The last case uses the same percentage but fits,
    // as 7 times 20000001 is 140000007, and so must stay exact.
    struct Case {
        int cost, percentage, expected;
    } cases[] = {
        {2000, 2000000000, INT32_MAX},
        {2000, INT32_MAX, INT32_MAX},
        {2000, INT32_MIN, INT32_MIN},
        {INT32_MAX, INT32_MAX, INT32_MAX},
        {INT32_MIN, INT32_MAX, INT32_MIN},
        {7, 2000000000, 140000007},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Civil::ScaleCost(c.cost, c.percentage), c.expected) << c.cost << " at " << c.percentage;

    // Stage costs near the 32-bit limit: each stage and the total saturate
    // instead of wrapping to negative or small values.
    auto wonder = civilOf("{id: W, type: W, wonder_cost: [2000000000, 2000000000, 2000000000]}");
    Civil::_resCostPercentage = 0;
    // Even with no scaling the sum of the stages is 6000000000, so the total needs its own clamp.
    EXPECT_EQ(wonder->GetWonderTotalCost(), INT32_MAX);
    Civil::_resCostPercentage = 2000000000;
    // Each stage must be clamped separately. Were the running totals clamped before being
    // subtracted, the second and third stages would come out as 0.
    EXPECT_EQ(wonder->GetWonderCosts(), (std::vector<int32_t>{INT32_MAX, INT32_MAX, INT32_MAX}));
    EXPECT_EQ(wonder->GetWonderTotalCost(), INT32_MAX);
    Civil::_resCostPercentage = INT32_MIN;
    EXPECT_EQ(wonder->GetWonderCosts(), (std::vector<int32_t>{INT32_MIN, INT32_MIN, INT32_MIN}));
    EXPECT_EQ(wonder->GetWonderTotalCost(), INT32_MIN);
    // Ordinary stages under a large percentage stay exact.
    auto small = civilOf("{id: S, type: W, wonder_cost: [3, 4]}");
    Civil::_resCostPercentage = 1000000;
    // The factor is 10001, so the stages are 3 * 10001 and 4 * 10001, and their sum agrees with
    // the total.
    EXPECT_EQ(small->GetWonderCosts(), (std::vector<int32_t>{30003, 40004}));
    EXPECT_EQ(small->GetWonderTotalCost(), 70007);
}

TEST_F(CivilTest, WonderStagesScaleAsDifferencesOfTheRunningTotal) {
    // The running total is scaled and rounded, and a stage is the step between two such totals.
    // For [2, 2, 2] at 25 percent the totals 2, 4, 6 become 3, 5, 8, giving stages 3, 2, 3.
    // Rounding each stage by itself would give 3, 3, 3 and charge 9 instead of 8.
    struct Case {
        const char* stages;
        int percentage;
        std::vector<int32_t> expected;
    } cases[] = {
        {"[2, 2, 2]", 25, {3, 2, 3}},
        {"[1, 1, 1, 1]", 50, {2, 1, 2, 1}},
        {"[1, 1, 1, 1]", 0, {1, 1, 1, 1}},
        {"[]", 50, {}},
    };
    for (const Case& c : cases) {
        auto wonder = civilOf(std::string("{id: W, type: W, wonder_cost: ") + c.stages + "}");
        Civil::_resCostPercentage = c.percentage;
        EXPECT_EQ(wonder->GetWonderCosts(), c.expected) << c.stages;
        int total = 0;
        for (int32_t stage : c.expected)
            total += stage;
        // The stages paid one by one must add up to the total, whatever the rounding. An empty
        // list gives a total of 0 and no phases.
        EXPECT_EQ(wonder->GetWonderTotalCost(), total);
        EXPECT_EQ(wonder->GetNumOfPhases(), (int)c.expected.size());
    }
    // The cache follows a changed percentage.
    auto wonder = civilOf("{id: W, type: W, wonder_cost: [2, 2, 2]}");
    Civil::_resCostPercentage = 25;
    EXPECT_EQ(wonder->GetWonderTotalCost(), 8);
    Civil::_resCostPercentage = 50;
    EXPECT_EQ(wonder->GetWonderCosts(), (std::vector<int32_t>{3, 3, 3}));
    // Going back to 0 has to refresh the stages too; zero cannot be taken to mean that nothing
    // changed.
    Civil::_resCostPercentage = 0;
    EXPECT_EQ(wonder->GetWonderCosts(), (std::vector<int32_t>{2, 2, 2}));
}

TEST_F(CivilTest, CardSetsAndStatus) {
    auto rebalanced = civilOf("{id: LEADER_7, set: R1}");
    // The numeric suffix is cut off in set R1 alone. With no set, or in another set, it belongs to
    // the identifier and stays.
    EXPECT_EQ(rebalanced->GetOriginalIdentifier(), "LEADER");
    EXPECT_EQ(civilOf("{id: LEADER_7}")->GetOriginalIdentifier(), "LEADER_7");
    EXPECT_EQ(civilOf("{id: LEADER_7, set: E1}")->GetOriginalIdentifier(), "LEADER_7");
    EXPECT_TRUE(civilOf("{id: X, set: E1}")->IsFromExpansion());
    EXPECT_FALSE(civilOf("{id: X, set: e1}")->IsFromExpansion());
    // A set given as a list is the wrong node kind and reads as empty, so the card does not count
    // as part of the expansion.
    EXPECT_EQ(civilOf("{id: X, set: [E1]}")->GetSet(), "");
    EXPECT_TRUE(civilOf("{id: X, status: p}")->IsPreferred());
    EXPECT_FALSE(civilOf("{id: X, status: P}")->IsPreferred());
}

TEST_F(CivilTest, PlainTexts) {
    EXPECT_STREQ(civilOf("{id: X, age: 2}")->GetMsgAge(), "II");
    // The missing age defaults to 99, which has no numeral, so a placeholder text is returned.
    EXPECT_STREQ(civilOf("{id: X}")->GetMsgAge(), "????");
    EXPECT_STREQ(civilOf("{id: X, type: W}")->GetMsgColor(), "cc66ff");
    EXPECT_STREQ(civilOf("{id: X}")->GetMsgColor(), "ffffff");
    EXPECT_STREQ(civilOf("{id: X, type: mine}")->GetProductionTypeAsString(), "Mine");
    EXPECT_STREQ(civilOf("{id: X, type: air}")->GetUnitTypeAsString(), "AirForces");
    EXPECT_STREQ(civilOf("{id: X, type: build}")->GetSpecTechTypeAsString(), "ConstructionTechnology");
    // A farm is a production card, so asking for its urban type gives an empty string, not a null
    // pointer.
    EXPECT_STREQ(civilOf("{id: X, type: farm}")->GetUrbanTypeAsString(), "");
}

TEST_F(CivilTest, NamesComeFromTheNamesTableWhenThereIsOne) {
    // Both definitions are built before the world exists and still pick up its texts below, so a
    // name is looked up at each call and not stored when the card is read.
    auto action = civilOf("{id: WORK_OF_ART, type: A, age: 2}");
    auto farm = civilOf("{id: FARM_I, type: farm, age: 1}");
    VURNTest::CardsWorld world;
    // No names table: the identifier.
    EXPECT_EQ(farm->GetName(), "FARM_I");
    world.game->SetText("civNames", "FARM_I", "Irrigation");
    world.game->SetText("civNames", "WORK_OF_ART", "Work of Art");
    world.game->SetText("gameStrings", "desc-cardtype-action", "Action card");
    EXPECT_EQ(farm->GetName(), "Irrigation");
    // Action cards carry their age numeral after the name; the farm above has an age as well but
    // shows its name alone.
    EXPECT_EQ(action->GetName(), "Work of Art II");
    EXPECT_EQ(farm->GetMsgName(), "<div color='cc9955'>Irrigation</div>");
    EXPECT_EQ(action->GetMsgCardDesc(), "Action card");
}

} // namespace
