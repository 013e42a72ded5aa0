// The per-card helpers of the estimate: taking probabilities, which
// technologies are worth a look, and what a technology, building, upgrade
// or tactic adds.
#include "GainsWorld.h"

#include "VURNMilitary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using AITest::GainsWorld;
using TreeNode = VURN::AI::TreeNode;
using Ratings = TreeNode::Ratings;
using VURN::CivilConsts;

// The last row shows the second way to 0: with no wonder to come there is nothing to take,
// whatever the player can afford.
TEST_F(GainsWorld, WonderTakingProbabilityVanishesWhenItsCostExceedsTheTurnsActions) {
    struct Case {
        int finishedWonders; // each one raises the taking cost by 1
        int wondersToCome;
        bool zero;
    };
    // Four civil actions a turn: a cost of 5 or more is out of reach.
    const Case cases[] = {{0, 3, false}, {4, 3, false}, {5, 3, true}, {7, 3, true}, {0, 0, true}};
    Position({.seats = 3, .age = 1, .difficulty = 2});
    VURN::Civil* wonder = CivilCard("GREAT_WALL");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finishedWonders << " wonders, " << c.wondersToCome << " to come");
        VURN::PlayerImage& image = BareImage(0);
        // The full turn of four actions, none of them spent, is the limit the rising cost is
        // measured against, so the threshold lies between the rows with four and five finished
        // wonders.
        image.civilActions = 4;
        image.civilActionsSpent = 0;
        // A wonder under construction lowers the probability as well, which would hide the effect
        // of the cost.
        image.wonderUnderConstruction = nullptr;
        // Copies of one card are enough, because each entry of the list raises the cost, whichever
        // wonder it is.
        image.finishedWonders.assign((size_t)c.finishedWonders, CivilCard("PYRAMIDS"));
        const float p = root->GetWonderTakingProbability(wonder, &image, 3.0f, false, c.wondersToCome);
        if (c.zero) {
            EXPECT_EQ(p, 0.0f);
        } else {
            EXPECT_GT(p, 0.0f);
            EXPECT_LE(p, 0.25f);
        }
    }
}

TEST_F(GainsWorld, TakingProbabilitiesStayWithinTheirBounds) {
    Position({.seats = 4, .age = 1, .difficulty = 2});
    VURN::PlayerImage& image = BareImage(0);
    // Building a wonder already: this turn's chance fades with a short horizon.
    image.wonderUnderConstruction = CivilCard("PYRAMIDS");
    // The same card, image and count of wonders to come are rated twice, so only the horizon makes
    // the difference: 2 rounds leave no chance while a wonder is being built, 5 rounds do.
    EXPECT_EQ(root->GetWonderTakingProbability(CivilCard("GREAT_WALL"), &image, 2.0f, false, 3), 0.0f);
    EXPECT_GT(root->GetWonderTakingProbability(CivilCard("GREAT_WALL"), &image, 5.0f, false, 3), 0.0f);
    for (int toCome : {0, 1, 4}) {
        for (bool future : {false, true}) {
            // The chance is shared among the leaders to come, or among a fixed 6 for a future age.
            // With 4 to come now the bounds are 0.2 x 0.8 / 4 = 0.04 and 0.8 / 4 = 0.2. With none
            // to come the divisor is held at 1, so the probability stays finite.
            const float n = future ? 6.0f : (float)std::max(toCome, 1);
            const float p = root->GetLeaderTakingProbability(CivilCard("WELMAR_TEMRIC"), &image, future, toCome);
            // The small tolerance allows for float rounding when the result lies exactly on a
            // bound.
            EXPECT_GE(p, 0.2f * 0.8f / n - 1e-7f);
            EXPECT_LE(p, 0.8f / n + 1e-7f);
        }
    }
}

TEST_F(GainsWorld, TechnologiesNotWorthALook) {
    Position({.seats = 2, .age = 2, .difficulty = 2});
    struct Case {
        const char* card;
        bool future;
        std::function<void(VURN::PlayerImage&)> shape;
        bool excluded;
    };
    // Returns a shape that develops a technology without putting workers on it, so having the
    // technology is what counts. The values are captured by copy because the returned function
    // outlives the parameters.
    auto develop = [](int type, int age) {
        return [type, age](VURN::PlayerImage& image) { Develop(image, type, age, 0); };
    };
    auto nothing = [](VURN::PlayerImage&) {};
    const Case cases[] = {
        {"IRRIGATION", false, develop(CivilConsts::TT_FARM, 1), true},
        {"IRRIGATION", true, develop(CivilConsts::TT_FARM, 1), false}, // early technologies stay
        {"IRRIGATION", false, [this](VURN::PlayerImage& i) { AddToHand(i, CivilCard("IRRIGATION")); }, true},
        {"CROP_ROTATION", true, develop(CivilConsts::TT_FARM, 1), true},
        {"CROP_ROTATION", true, nothing, false},
        {"OCEAN_NAVIGATION", true,
         [this](VURN::PlayerImage& i) { i.specialTechs[CivilConsts::STT_EXPLORATION] = CivilCard("CARTOGRAPHY"); },
         true},
        {"OCEAN_NAVIGATION", true, nothing, false},
        {"REPUBLIC", false, [this](VURN::PlayerImage& i) { AddToHand(i, CivilCard("CONSTITUTIONAL_MONARCHY")); },
         true},
        {"REPUBLIC", false, [this](VURN::PlayerImage& i) { i.government = CivilCard("MONARCHY"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.future ? " later" : " now"));
        // A new position for each row keeps one shape from leaking into the next. The shapes look
        // their cards up only when they are called, so those cards belong to this position.
        Position({.seats = 2, .age = 2, .difficulty = 2});
        VURN::PlayerImage& image = BareImage(0);
        c.shape(image);
        EXPECT_EQ(TreeNode::ExcludeTechFromEvaluation(c.future, &image, CivilCard(c.card)), c.excluded);
    }
}

TEST_F(GainsWorld, CardsThatCanRaiseStrength) {
    Position({.seats = 2, .age = 1});
    const std::pair<const char*, bool> cases[] = {
        {"SWORDSMEN", true}, {"RICH_LAND", true},  {"GREAT_WALL", true},         {"PANDRO", true},
        {"IRRIGATION", false}, {"MENISTRAL", false}, {"ROSTAVEL_MORTHALEN_2", true},
    };
    // Both questions take the card alone, without an image, so the answer says what the card could
    // do for some player and not what it does in this position.
    for (const auto& [id, strength] : cases)
        EXPECT_EQ(TreeNode::CanCivilIncreaseStrength(CivilCard(id)), strength) << id;
    EXPECT_TRUE(TreeNode::CanCivilIncreaseCulture(CivilCard("HOLLYWOOD")));
    EXPECT_FALSE(TreeNode::CanCivilIncreaseCulture(CivilCard("IRRIGATION")));
}

TEST_F(GainsWorld, UpgradingATechnologyRatesTheDifference) {
    Position({.seats = 2, .age = 1});
    VURN::Civil* warriors = CivilCard("WARRIORS");
    VURN::Civil* swordsmen = CivilCard("SWORDSMEN");
    Ratings unit = TreeNode::GetRatingOfUpgradingTech(swordsmen, warriors, 0.0f);
    EXPECT_FLOAT_EQ(unit.unitStrength(), (float)(swordsmen->GetStrength() - warriors->GetStrength()));
    EXPECT_FLOAT_EQ(unit.unitsByAge()[1], 1.0f);
    EXPECT_FLOAT_EQ(unit.unitsByAge()[0], -1.0f);
    EXPECT_FLOAT_EQ(unit.militaryActionsSpent(), 1.0f);
    EXPECT_FLOAT_EQ(unit.civilActionsSpent(), 0.0f);
    EXPECT_FLOAT_EQ(unit.otherStrength(), 0.0f);

    // A new lab, half the chance that "USKAVEL" pays its action.
    VURN::Civil* lab = CivilCard("NATURAL_SCIENCE");
    // Without a source card the full values count instead of differences, and no older building is
    // taken away. The action costs 1 - 0.5 = 0.5 on average.
    Ratings built = TreeNode::GetRatingOfUpgradingTech(lab, nullptr, 0.5f);
    EXPECT_FLOAT_EQ(built.scienceRating(), (float)lab->GetScience());
    EXPECT_FLOAT_EQ(built.labsByAge()[1], 1.0f);
    EXPECT_FLOAT_EQ(built.civilActionsSpent(), 0.5f);
    EXPECT_FLOAT_EQ(built.culturePoints(), 1.0f);

    VURN::Civil* masonry = CivilCard("MASONRY_GUILDS");
    VURN::Civil* structural = CivilCard("STRUCTURAL_ENGINEERING");
    // For this pair the rating adds fixed extras to the plain differences of the cards, 0.5
    // resource production and 0.05 civil actions, so it stays above the mere sum of what is
    // printed.
    Ratings special = TreeNode::GetRatingOfUpgradingTech(structural, masonry, 0.0f);
    EXPECT_FLOAT_EQ(special.resourceProduction(),
                    (float)(structural->GetResources() - masonry->GetResources()) + 0.5f);
    EXPECT_FLOAT_EQ(special.civilActions(),
                    (float)(structural->GetCivilActions() - masonry->GetCivilActions()) + 0.05f);
}

TEST_F(GainsWorld, BuildingWeightFallsAQuarterPerAgeBehind) {
    Position({.seats = 2, .age = 3});
    VURN::PlayerImage& image = BareImage(0);
    const std::pair<const char*, float> cases[] = {
        {"MECHANISED_FARMING", 1.0f}, {"CROP_ROTATION", 0.75f}, {"IRRIGATION", 0.5f}};
    for (const auto& [id, factor] : cases) {
        VURN::Civil* farm = CivilCard(id);
        Ratings gains;
        // The call adds to these totals through references, so they start at 0 for every card.
        float need = 0.0f, workers = 0.0f;
        TreeNode::UpdateRatingOfBuilding(&image, 3, farm, 0.8f, 2.0f, gains, need, workers, 0.0f);
        // For "IRRIGATION" this is 2 x 0.8 x 0.5 = 0.8 workers. The resource need and the food are
        // that same number times the card's cost and yield, so all three have to shrink together.
        EXPECT_FLOAT_EQ(workers, 2.0f * 0.8f * factor) << id;
        EXPECT_FLOAT_EQ(need, 2.0f * 0.8f * factor * (float)image.GetBuildingCost(farm)) << id;
        EXPECT_FLOAT_EQ(gains.foodProduction(), 2.0f * 0.8f * factor * (float)farm->GetFood()) << id;
    }
}

TEST_F(GainsWorld, AnUpgradeSourceCountsAtMostThreeTimesPerAge) {
    Position({.seats = 2, .age = 1});
    VURN::PlayerImage& image = BareImage(0);
    Develop(image, CivilConsts::TT_INFANTRY, 0, 5);
    VURN::Civil* swordsmen = CivilCard("SWORDSMEN");
    // The image supplies the source card and the price of the upgrade. It needs the technology
    // developed, or there would be no card to upgrade from.
    const int cost = image.GetUpgradeTechCost(image.GetSlot(CivilConsts::TT_INFANTRY, 0).civil, swordsmen, nullptr);
    // The number of units comes from the current ratings, not from the five in the image: 2 in the
    // ratings count as 2, 0 as none. At a chance of 0.5, five units are cut to 3 and give 3 x 0.5
    // = 1.5 upgrades.
    for (const auto& [units, counted] : {std::pair{5.0f, 3.0f}, std::pair{2.0f, 2.0f}, std::pair{0.0f, 0.0f}}) {
        Ratings current;
        current.unitsByAge()[0] = units;
        Ratings gains;
        float need = 0.0f;
        TreeNode::UpdateRatingOfUpgrade(&image, current, swordsmen, 0.5f, gains, need, 0.0f);
        EXPECT_FLOAT_EQ(gains.unitsByAge()[1], counted * 0.5f) << units << " units";
        EXPECT_FLOAT_EQ(need, counted * 0.5f * (float)cost) << units << " units";
    }
}

TEST_F(GainsWorld, UrbanTechnologyOfAMinimumAge) {
    Position({.seats = 2, .age = 2});
    VURN::PlayerImage& image = BareImage(0);
    TreeNode::CardWeights candidates;
    candidates[CivilCard("STAGECRAFT")] = 0.9f;
    candidates[CivilCard("OPERA_HOUSES")] = 0.4f;
    candidates[CivilCard("MOTION_PICTURES")] = 0.3f;
    EXPECT_FLOAT_EQ(TreeNode::GetPstOfUrbanTechOfMinLevel(&image, candidates, CivilConsts::TT_THEATER, 2), 0.7f);
    EXPECT_FLOAT_EQ(TreeNode::GetPstOfUrbanTechOfMinLevel(&image, candidates, CivilConsts::TT_THEATER, 1), 1.0f);
    // A theatre technology already developed makes it certain, even with no worker on it and
    // whatever the candidates say.
    Develop(image, CivilConsts::TT_THEATER, 3, 0);
    EXPECT_FLOAT_EQ(TreeNode::GetPstOfUrbanTechOfMinLevel(&image, candidates, CivilConsts::TT_THEATER, 2), 1.0f);
}

TEST_F(GainsWorld, TacticWithoutItsUnitTechnologiesRatesZero) {
    Position({.seats = 2, .age = 1});
    VURN::PlayerImage& image = BareImage(0);
    VURN::Military* host = MilitaryDefinition("MOUNTED_HOST"); // two cavalry
    Ratings reference;
    TreeNode::CardWeights candidates;
    // With no cavalry technology in play or among the candidates the result has to be exactly 0,
    // not merely small.
    EXPECT_EQ(TreeNode::GetRatingOfTactic(&image, host, false, reference, candidates, false), 0.0f);
    // The knights about to come make it worth something.
    candidates[CivilCard("MOUNTED_KNIGHTS")] = 0.6f;
    reference.unitsByAge()[1] = 2.0f;
    const float rating = TreeNode::GetRatingOfTactic(&image, host, false, reference, candidates, false);
    EXPECT_GT(rating, 0.0f);
    EXPECT_TRUE(std::isfinite(rating));
}

TEST_F(GainsWorld, PopulationGrowthSimulatesEveryStartedRound) {
    Position({.seats = 2, .age = 1});
    VURN::PlayerImage& image = BareImage(0);
    Ratings current;
    current.yellowTokens() = 10.0f;
    current.foodProduction() = 3.0f;
    Ratings result;
    // The ratings are captured by reference, so the token change further down reaches the later
    // call. Only the returned increase is compared, as all calls share one result.
    auto grow = [&](float horizon) {
        return root->EstimatePopulationIncrease(current, &image, result, 6.0f, horizon, 0.0f, 0.0f, 1, false, false);
    };
    EXPECT_FLOAT_EQ(grow(0.5f), grow(1.0f)) << "half a round is a round";
    EXPECT_GT(grow(3.0f), grow(1.0f));
    // A horizon of 0 starts no round and must not be rounded up to one as 0.5 is.
    EXPECT_NE(grow(0.0f), grow(1.0f));
    current.yellowTokens() = 0.0f;
    // An empty token bank is the edge of the growth calculation, and the estimate still has to be
    // an ordinary number there.
    EXPECT_TRUE(std::isfinite(grow(2.0f))) << "no tokens left to grow";
}

TEST_F(GainsWorld, SmallHelpers) {
    Position({.seats = 2, .age = 2});
    VURN::PlayerImage& image = BareImage(0);
    image.specialTechs[CivilConsts::STT_CONSTRUCTION] = nullptr;
    // Without a construction technology each action builds one stage, so 3 stages take 3 actions.
    // With 3 stages an action, 4 stages need a second action for the last one: the division rounds
    // up.
    EXPECT_EQ(TreeNode::CalculateActionsToBuildWonder(&image, 3), 3);
    image.specialTechs[CivilConsts::STT_CONSTRUCTION] = CivilCard("STRUCTURAL_ENGINEERING"); // 3 stages an action
    EXPECT_EQ(TreeNode::CalculateActionsToBuildWonder(&image, 4), 2);

    float needs[3] = {3.0f, 1.0f, 0.0f};
    // The discount is shared in proportion to the needs: of 2.0, three quarters go to the first
    // and one quarter to the second, leaving 3 - 1.5 = 1.5 and 1 - 0.5 = 0.5.
    TreeNode::SplitDiscount(needs, 0, 1, 2.0f);
    EXPECT_FLOAT_EQ(needs[0], 1.5f);
    EXPECT_FLOAT_EQ(needs[1], 0.5f);
    float none[2] = {0.0f, 0.0f};
    // Two needs of 0 give no proportion to share by, so this case must not divide by their sum,
    // nor push a need below 0.
    TreeNode::SplitDiscount(none, 0, 1, 2.0f);
    EXPECT_FLOAT_EQ(none[0], 0.0f) << "nothing to lower";
}

} // namespace
