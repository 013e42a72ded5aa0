// What an aggression or a war is worth to both sides, as records of
// expected changes: the spoils, the losses, the castle's sacrifice and the
// limits set by what the losing side has.
#include "EvalWorld.h"

#include <map>
#include <string>
#include <tuple>

namespace {

using AITest::EvalWorld;
using VURN::Civil;
using VURN::PlayerImage;
using Ratings = VURN::AI::TreeNode::Ratings;
using TreeNode = VURN::AI::TreeNode;

// Every field as given, every other field 0.
void ExpectRecord(const Ratings& actual, const std::map<int, float>& fields, const std::string& what) {
    for (int i = 0; i < Ratings::kCount; ++i) {
        const auto found = fields.find(i);
        EXPECT_FLOAT_EQ(actual[i], found == fields.end() ? 0.0f : found->second) << what << ", field " << i;
    }
}

class AggressionRating : public EvalWorld {
protected:
    void SetUp() override {
        EvalWorld::SetUp();
        StartEval({.seats = 2, .age = 2});
    }

    // The records of the aggression by seat 0 on seat 1 at the weight.
    std::pair<Ratings, Ratings> Rate(const char* card, float weight = 1.0f) {
        Ratings attacker, defender;
        TreeNode::GetRatingOfPlayingAggression(&Image(0), &Image(1), MilitaryDefinition(card), attacker, defender,
                                               weight);
        return {attacker, defender};
    }
    float Cost(const char* card) {
        return (float)Image(0).GetWarOrAggressionMilitaryCost(MilitaryDefinition(card), &Image(1));
    }
    // Only the given urban buildings are manned, one worker each.
    void UrbanBuildings(std::initializer_list<std::pair<int, int>> typeAndAge) {
        PlayerImage& defender = Image(1);
        for (int type = Civil::TT_LAB; type <= Civil::TT_ARENA; ++type)
            for (int age = 0; age < PlayerImage::kAges; ++age)
                Undevelop(defender, type, age);
        for (const auto& [type, age] : typeAndAge)
            Develop(defender, type, age, 1);
    }
    int BuildingCost(int type, int age) { return Image(1).GetSlot(type, age).civil->GetBuildingCost(); }
};

// Each pass of the raid takes the most expensive manned building of its age
// or below again: one age-I library counts in both passes of an age-II raid.
TEST_F(AggressionRating, RaidTakesTheDearestBuildingOfEachAge) {
    UrbanBuildings({{Civil::TT_LIBRARY, 1}});
    const int library = BuildingCost(Civil::TT_LIBRARY, 1);
    auto [attacker, defender] = Rate("RAID_2");
    ExpectRecord(attacker, {{Ratings::kResources, (float)library}, {Ratings::kMilitaryActionsSpent, Cost("RAID_2")}},
                 "attacker");
    ExpectRecord(defender, {{Ratings::kResources, -2.0f * (float)library}, {Ratings::kCivilActionsSpent, 2.0f}},
                 "defender");

    // Library I, theater I and lab II: the theater in the first pass, the lab
    // in the second; the attacker's half is rounded up.
    UrbanBuildings({{Civil::TT_LIBRARY, 1}, {Civil::TT_THEATER, 1}, {Civil::TT_LAB, 2}});
    const int raided = BuildingCost(Civil::TT_THEATER, 1) + BuildingCost(Civil::TT_LAB, 2);
    std::tie(attacker, defender) = Rate("RAID_2", 0.5f);
    EXPECT_FLOAT_EQ(attacker.resources(), (float)((raided + 1) / 2) * 0.5f);
    EXPECT_FLOAT_EQ(defender.resources(), -(float)raided * 0.5f);
    EXPECT_FLOAT_EQ(defender.civilActionsSpent(), 1.0f);

    UrbanBuildings({});
    std::tie(attacker, defender) = Rate("RAID_1");
    EXPECT_EQ(attacker.resources(), 0.0f) << "nothing manned, nothing raided";
    EXPECT_EQ(defender.civilActionsSpent(), 1.0f);
}

TEST_F(AggressionRating, SpoilsOfTheOtherAggressions) {
    PlayerImage& defender = Image(1);
    defender.sciencePoints = 7;
    defender.culturePoints = 10;
    defender.resources = 2;
    defender.food = 5;
    defender.freeWorkers = 1;
    struct Case {
        const char* card;
        std::map<int, float> attacker, defender;
    };
    const Case cases[] = {
        {"PLUNDER_1", {{Ratings::kResources, 1.5f}, {Ratings::kFood, 1.5f}}, {{Ratings::kResources, -1.5f}, {Ratings::kFood, -1.5f}}},
        {"ENSLAVE_1", {{Ratings::kResources, 2}, {Ratings::kFood, 2}}, {{Ratings::kFreeWorkers, -1}}},
        {"SPY", {{Ratings::kSciencePoints, 5}}, {{Ratings::kSciencePoints, -5}}}, // at most 5
        {"ARMED_INTERVENTION", {{Ratings::kCulturePoints, 7}}, {{Ratings::kCulturePoints, -7}}},
        {"KIDNAPPING", {{Ratings::kCulturePoints, 3}}, {{Ratings::kSciencePoints, -2}}},
        {"EXPLOITING",
         {{Ratings::kCulturePoints, 3}, {Ratings::kResources, 2}, {Ratings::kFood, 3}, {Ratings::kSciencePoints, 3}},
         {{Ratings::kCulturePoints, -3}, {Ratings::kResources, -2}, {Ratings::kFood, -3}, {Ratings::kSciencePoints, -3}}},
        {"ANNEX", {}, {}}, // no colony to take
    };
    for (const Case& c : cases) {
        auto [attacker, loser] = Rate(c.card);
        std::map<int, float> gain = c.attacker;
        gain[Ratings::kMilitaryActionsSpent] = Cost(c.card);
        ExpectRecord(attacker, gain, std::string(c.card) + " attacker");
        ExpectRecord(loser, c.defender, std::string(c.card) + " defender");
    }

    // Enslaving a civilisation without free workers costs it a building's worth.
    defender.freeWorkers = 0;
    ExpectRecord(Rate("ENSLAVE_1").second, {{Ratings::kFreeWorkers, -1}, {Ratings::kResources, -2}, {Ratings::kCivilActionsSpent, 1}},
                 "ENSLAVE_1 without free workers");
}

TEST_F(AggressionRating, AnnexTakesTheAverageColony) {
    PlayerImage& defender = Image(1);
    VURN::Military* fertile = MilitaryDefinition("FERTILE_TERRITORY_1");
    VURN::Military* historic = MilitaryDefinition("HISTORIC_TERRITORY_1");
    defender.colonies = {fertile, historic};
    Ratings average = TreeNode::GetRatingOfColony(fertile);
    average.Add(TreeNode::GetRatingOfColony(historic));
    average.Multiply(0.5f);
    ASSERT_EQ(average.colonies(), 1.0f);

    auto [attacker, loser] = Rate("ANNEX", 2.0f);
    for (int i = 0; i < Ratings::kCount; ++i) {
        const float expected = i == Ratings::kMilitaryActionsSpent ? Cost("ANNEX") + average[i] : average[i];
        EXPECT_FLOAT_EQ(attacker[i], 2.0f * expected) << "field " << i;
        EXPECT_FLOAT_EQ(loser[i], -2.0f * average[i]) << "field " << i;
    }
}

// The loss mark is a share, never scaled by the weight.
TEST_F(AggressionRating, InfiltrationMarksTheLossWhateverItTakes) {
    PlayerImage& defender = Image(1);
    defender.leader = nullptr;
    defender.wonderUnderConstruction = nullptr;
    auto [attacker, loser] = Rate("INFILTRATE", 0.3f);
    EXPECT_EQ(attacker.culturePoints(), 0.0f) << "neither leader nor wonder";
    EXPECT_EQ(loser.leaderOrWonderLoss(), 1.0f);
    EXPECT_EQ(loser.cultureRating(), 0.0f);

    defender.leader = CivilCard("KORDANNE"); // age I
    std::tie(attacker, loser) = Rate("INFILTRATE", 0.5f);
    EXPECT_FLOAT_EQ(attacker.culturePoints(), 1.5f);
    defender.wonderUnderConstruction = CivilCard("HIMEJI_CASTLE"); // also age I: the leader's age stands
    std::tie(attacker, loser) = Rate("INFILTRATE", 1.0f);
    EXPECT_FLOAT_EQ(attacker.culturePoints(), 3.0f);
    defender.leader = nullptr;
    std::tie(attacker, loser) = Rate("INFILTRATE", 1.0f);
    EXPECT_FLOAT_EQ(attacker.culturePoints(), 3.0f) << "the wonder under construction";
    EXPECT_EQ(loser.leaderOrWonderLoss(), 1.0f);
}

TEST_F(AggressionRating, NoWeightNoChange) {
    Ratings attacker, defender;
    attacker.culturePoints() = 4.0f;
    for (float weight : {0.0f, -1.0f})
        TreeNode::GetRatingOfPlayingAggression(&Image(0), &Image(1), MilitaryDefinition("ARMED_INTERVENTION"),
                                               attacker, defender, weight);
    ExpectRecord(attacker, {{Ratings::kCulturePoints, 4.0f}}, "attacker");
    ExpectRecord(defender, {}, "defender");
}

// ---- wars ----

class WarRating : public AggressionRating {
protected:
    std::pair<Ratings, Ratings> War(const char* card, int ours, int theirs, float weight = 1.0f) {
        Ratings our, their;
        TreeNode::GetRatingOfWar(MilitaryDefinition(card), ours, theirs, our, their, &Image(0), &Image(1), true,
                                 weight);
        return {our, their};
    }
};

// What a war moves is limited by what the losing side has.
TEST_F(WarRating, TheLoserGivesAtMostWhatItHas) {
    PlayerImage& ours = Image(0);
    PlayerImage& theirs = Image(1);
    ours.culturePoints = 3;
    theirs.culturePoints = 7;
    ours.yellowBank = 1;
    theirs.yellowBank = 4;
    ours.sciencePoints = 2;
    theirs.sciencePoints = 20;
    for (int type = 0; type < 4; ++type)
        ours.specialTechs[(size_t)type] = theirs.specialTechs[(size_t)type] = nullptr;
    struct Case {
        const char* card;
        int ours, theirs;
        int field;
        float moved;
    };
    const Case cases[] = {
        {"WAR_OVER_CULTURE", 10, 4, Ratings::kCulturePoints, 7.0f},   // 6 + 5 won, 7 held
        {"WAR_OVER_CULTURE", 4, 10, Ratings::kCulturePoints, -3.0f},  // 11 lost, 3 held
        {"WAR_OVER_CULTURE", 6, 6, Ratings::kCulturePoints, 0.0f},
        {"WAR_OVER_TERRITORY", 21, 5, Ratings::kYellowTokens, 4.0f},   // 16 / 5 + 1
        {"WAR_OVER_TERRITORY", 4, 10, Ratings::kYellowTokens, -1.0f},  // 2 lost, 1 in the bank
        {"WAR_OVER_TECHNOLOGY", 4, 10, Ratings::kSciencePoints, -2.0f}, // 6 lost, 2 held
        {"WAR_OVER_TECHNOLOGY", 12, 4, Ratings::kSciencePoints, 8.0f},
    };
    for (const Case& c : cases) {
        auto [our, their] = War(c.card, c.ours, c.theirs, 0.5f);
        ExpectRecord(our, {{c.field, c.moved * 0.5f}}, std::string(c.card) + " ours");
        ExpectRecord(their, {{c.field, -c.moved * 0.5f}}, std::string(c.card) + " theirs");
    }

    // The loser's special technologies count as science it can give.
    theirs.specialTechs[0] = Image(1).GetSlot(Civil::TT_LAB, 1).civil; // any card with a science cost
    const int cost = theirs.specialTechs[0]->GetTechnologyCost();
    EXPECT_FLOAT_EQ(War("WAR_OVER_TECHNOLOGY", 100, 0).first.sciencePoints(), (float)(20 + cost));
}

// With "HIMEJI_CASTLE" a side sacrifices its best unit: the unit and its
// strength go, its worker returns, and the attacker earns culture.
TEST_F(WarRating, CastleSacrificesTheBestUnit) {
    PlayerImage& ours = Image(0);
    ours.finishedWonders.push_back(CivilCard("HIMEJI_CASTLE"));
    Develop(ours, Civil::TT_INFANTRY, 0, 1);
    ASSERT_GT(ours.GetMaxStrengthBonusForHimejiCastle(true), 0);

    Ratings record;
    record.unitsByAge()[0] = 2.0f;
    record.unitsByAge()[2] = 1.0f;
    record.unitStrength() = 5.0f;
    const int bonus = TreeNode::CheckAndSacrificeUnitInWar(record, &ours, true, 0.5f);
    EXPECT_EQ(bonus, ours.GetMaxStrengthBonusForHimejiCastle(true));
    EXPECT_FLOAT_EQ(record.unitsByAge()[2], 0.5f) << "the age-II unit goes";
    EXPECT_FLOAT_EQ(record.unitsByAge()[0], 2.0f);
    EXPECT_FLOAT_EQ(record.unitStrength(), 5.0f - 3.0f * 0.5f);
    EXPECT_FLOAT_EQ(record.yellowTokens(), 0.5f);
    EXPECT_FLOAT_EQ(record.culturePoints(), 1.5f);

    Ratings defender;
    defender.unitsByAge()[3] = 1.0f;
    TreeNode::CheckAndSacrificeUnitInWar(defender, &ours, false, 1.0f);
    EXPECT_FLOAT_EQ(defender.unitStrength(), -5.0f);
    EXPECT_EQ(defender.culturePoints(), 0.0f) << "no culture for the defender";

    Ratings none;
    TreeNode::CheckAndSacrificeUnitInWar(none, &ours, true, 1.0f);
    ExpectRecord(none, {}, "no unit in the record");

    // Without the castle nothing is sacrificed.
    EXPECT_EQ(TreeNode::CheckAndSacrificeUnitInWar(defender, &Image(1), true, 1.0f), 0);

    // In a war: our castle sacrifices with the declarer's culture; theirs does not.
    Ratings our, their;
    our.unitsByAge()[1] = 1.0f;
    their.unitsByAge()[1] = 1.0f;
    TreeNode::GetRatingOfWar(MilitaryDefinition("WAR_OVER_CULTURE"), 5, 5, our, their, &ours, &Image(1), true, 1.0f);
    EXPECT_FLOAT_EQ(our.unitStrength(), -2.0f);
    EXPECT_FLOAT_EQ(our.culturePoints(), 3.0f);
    EXPECT_EQ(their.unitsByAge()[1], 1.0f);
}

} // namespace
