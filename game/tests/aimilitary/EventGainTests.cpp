// The expected gains of the coming events for every player: the shares of
// being strongest, weakest or first in culture, the rules of single cards,
// and the conversion of one-time gains into production.
#include "EvalWorld.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using AITest::EvalWorld;
using AITest::PositionSetup;
using VURN::Civil;
using VURN::PlayerImage;
using Ratings = VURN::AI::TreeNode::Ratings;

class EventGains : public EvalWorld {
protected:
    std::vector<PlayerImage*> Models(size_t n) {
        std::vector<PlayerImage*> models;
        for (size_t i = 0; i < n; ++i)
            models.push_back(&Image((int)i));
        return models;
    }

    // The weighted gains of the cards (each with its chance) for the records
    // `R` of the first seats, which are increased by them.
    std::vector<Ratings> AllGains(const std::vector<std::pair<const char*, float>>& cards, std::vector<Ratings>& R,
                                  float spread = 1.0f, bool convert = false, float weight = 1.0f) {
        VURN::AI::PreparedEvents::Weights events;
        for (const auto& [id, chance] : cards)
            events[MilitaryDefinition(id)] = chance;
        std::vector<PlayerImage*> models = Models(R.size());
        return root->CalculateAllEventsGain(events, (unsigned)R.size(), session->GetCurrentAge(), R.data(),
                                            models.data(), weight, spread, 0.0f, convert, 1.0f);
    }

    // One card's gains for the records `R`, every share 1 unless given.
    std::vector<Ratings> CardGains(const char* id, const std::vector<Ratings>& R, std::vector<float> colonyShare = {}) {
        const size_t n = R.size();
        std::vector<float> ones(n, 1.0f);
        if (colonyShare.empty())
            colonyShare = ones;
        std::vector<Ratings> gains(n);
        std::vector<PlayerImage*> models = Models(n);
        root->CalculateGainsByEvent(MilitaryDefinition(id), (unsigned)n, R.data(), models.data(), gains.data(),
                                    ones.data(), ones.data(), ones.data(), ones.data(), ones.data(), ones.data(),
                                    colonyShare.data());
        return gains;
    }

    static Ratings Strength(float strength) { return Record({{Ratings::kUnitStrength, strength}}); }
};

// Two equal players both have raw shares of 1. The evaluated player (first)
// counts itself less likely the strongest and more likely the weakest.
TEST_F(EventGains, EqualStrengthsShareSkewedAgainstTheEvaluatedPlayer) {
    StartEval({.seats = 2, .age = 2, .difficulty = 2});
    std::vector<Ratings> R = {Strength(5), Strength(5)};
    // "COLD_WAR": 6 science times being one of the two strongest (the
    // strongest with two players); "REIGN_OF_TERROR": a worker times being the weakest.
    const std::vector<Ratings> gains = AllGains({{"COLD_WAR", 1.0f}, {"REIGN_OF_TERROR", 1.0f}}, R);
    const float root2 = std::sqrt(0.5f);
    EXPECT_FLOAT_EQ(gains[0].sciencePoints(), 6.0f * 0.25f);
    EXPECT_FLOAT_EQ(gains[1].sciencePoints(), 6.0f * root2);
    EXPECT_FLOAT_EQ(gains[0].freeWorkers(), -root2);
    EXPECT_FLOAT_EQ(gains[1].freeWorkers(), -0.25f);
    // Both records take their gains.
    EXPECT_FLOAT_EQ(R[0].sciencePoints(), 1.5f);
    EXPECT_FLOAT_EQ(R[1].yellowTokens(), 0.25f);
}

TEST_F(EventGains, TwoStrongestAndTwoWeakestAmongThree) {
    StartEval({.seats = 3, .age = 2, .difficulty = 2});
    std::vector<Ratings> R = {Strength(0), Strength(5), Strength(10)};
    const std::vector<Ratings> gains = AllGains({{"COLD_WAR", 1.0f}, {"RAIDERS", 1.0f}}, R);
    const float strongest2[] = {0.0f, 6.0f, 6.0f};
    const float weakest2[] = {-1.0f, -1.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(gains[(size_t)i].sciencePoints(), strongest2[i]) << "position " << i;
        EXPECT_FLOAT_EQ(gains[(size_t)i].food(), weakest2[i]) << "position " << i;
    }
}

// "KALVIRANDUS" counts 2 more strength against being the weakest.
TEST_F(EventGains, KalvirandusEscapesBeingTheWeakest) {
    StartEval({.seats = 2, .age = 1, .difficulty = 2});
    for (bool withLeader : {false, true}) {
        Image(0).leader = withLeader ? CivilCard("KALVIRANDUS") : nullptr;
        std::vector<Ratings> R = {Strength(0), Strength(1)};
        const std::vector<Ratings> gains = AllGains({{"REIGN_OF_TERROR", 1.0f}}, R);
        EXPECT_FLOAT_EQ(gains[0].freeWorkers(), withLeader ? 0.0f : -1.0f) << "with the leader " << withLeader;
        EXPECT_FLOAT_EQ(gains[1].freeWorkers(), withLeader ? -1.0f : 0.0f) << "with the leader " << withLeader;
    }
}

// Without any spread only the leader of a comparison has a share; nothing
// divides by zero.
TEST_F(EventGains, NoSpreadLeavesTheLeaderAloneAndEveryValueFinite) {
    StartEval({.seats = 2, .age = 2, .difficulty = 2});
    std::vector<Ratings> R = {Strength(3), Strength(8)};
    const std::vector<Ratings> gains =
        AllGains({{"COLD_WAR", 1.0f}, {"NATIONAL_PRIDE", 1.0f}, {"FERTILE_TERRITORY_2", 1.0f}}, R, 0.0f, true);
    EXPECT_EQ(gains[0].sciencePoints(), 0.0f);
    EXPECT_FLOAT_EQ(gains[1].sciencePoints(), 6.0f);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(AllFinite(gains[i])) << "gains of " << i;
        EXPECT_TRUE(AllFinite(R[i])) << "record of " << i;
    }
}

// Every card reads the records as they were on entry; chances weight cards.
TEST_F(EventGains, CardsReadTheEntryRecordsAndAreWeightedByTheirChance) {
    StartEval({.seats = 2, .age = 1});
    std::vector<Ratings> R = {Record({{Ratings::kSciencePoints, 6}}), Record({{Ratings::kSciencePoints, 6}})};
    // "DEVELOPMENT_OF_SCIENCE" (+2) comes first; "DARK_AGES" must still see 6 (-1, not -2).
    std::vector<Ratings> gains = AllGains({{"DEVELOPMENT_OF_SCIENCE", 1.0f}, {"DARK_AGES", 1.0f}}, R);
    EXPECT_FLOAT_EQ(gains[0].sciencePoints(), 1.0f);
    EXPECT_FLOAT_EQ(R[1].sciencePoints(), 7.0f);

    R = {Ratings(), Ratings()};
    gains = AllGains({{"DEVELOPMENT_OF_CRAFTS", 0.25f}}, R, 1.0f, false, 2.0f);
    EXPECT_FLOAT_EQ(gains[1].resources(), 2.0f * 0.25f * 2.0f);

    // No cards: zero gains and unchanged records, converted or not.
    R = {Strength(4), Strength(2)};
    gains = AllGains({}, R, 1.0f, true);
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_TRUE(gains[0].Equals(Ratings()));
    EXPECT_TRUE(R[1].Equals(Strength(2)));
}

// One-time gains become production over the rounds left: 20 - round
// rounds, or 1 from round 19 on, weighted -0.02 r^2 + 0.88 r + 0.14.
TEST_F(EventGains, ConversionSpreadsOneTimeGainsOverTheRoundsLeft) {
    StartEval({.seats = 2, .age = 0});
    struct Case {
        int round;
        float divisor;
    };
    const Case cases[] = {{19, 1.0f}, {25, 1.0f}, {0, 9.74f}, {10, 6.94f}};
    for (const Case& c : cases) {
        SetRound(c.round);
        std::vector<Ratings> R = {Ratings(), Ratings()};
        const std::vector<Ratings> gains = AllGains({{"DEVELOPMENT_OF_SCIENCE", 1.0f}}, R, 1.0f, true);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(gains[i].scienceRating(), 2.0f / c.divisor, 1e-5f) << "round " << c.round;
            EXPECT_FLOAT_EQ(gains[i].sciencePoints(), 2.0f) << "the points stay";
        }
        // The evaluated player's record takes the gains before conversion.
        EXPECT_EQ(R[0].scienceRating(), 0.0f);
        EXPECT_NEAR(R[1].scienceRating(), 2.0f / c.divisor, 1e-5f);
    }
}

TEST_F(EventGains, ImpactOfScienceAndCultureRankTheRatings) {
    StartEval({.seats = 3, .age = 3});
    struct Case {
        const char* card;
        int field;
        float values[3];
        float culture[3];
    };
    const Case cases[] = {
        {"IMPACT_OF_SCIENCE", Ratings::kScienceRating, {2, 4, 6}, {0, 7, 14}},
        {"IMPACT_OF_SCIENCE", Ratings::kScienceRating, {6, 2, 3}, {14, 0, 3.5f}},
        {"IMPACT_OF_SCIENCE", Ratings::kScienceRating, {5, 5, 5}, {7, 7, 7}},
        {"IMPACT_OF_CULTURE", Ratings::kCultureRating, {1, 1, 3}, {0, 0, 14}},
    };
    for (const Case& c : cases) {
        std::vector<Ratings> R(3);
        for (int i = 0; i < 3; ++i)
            R[(size_t)i][c.field] = c.values[i];
        const std::vector<Ratings> gains = CardGains(c.card, R);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(gains[(size_t)i].culturePoints(), c.culture[i]) << c.card << " position " << i;
    }
}

TEST_F(EventGains, ImmigrationGoesToTheHappiestAfterRounding) {
    StartEval({.seats = 3, .age = 1});
    struct Case {
        float happy[3];
        bool worker[3];
    };
    const Case cases[] = {
        {{2.4f, 1.6f, 2.0f}, {true, true, true}}, // all round to 2
        {{3.0f, 2.0f, 2.5f}, {true, false, true}}, // 2.5 rounds up
        {{0.0f, 0.0f, 1.0f}, {false, false, true}},
    };
    for (const Case& c : cases) {
        std::vector<Ratings> R(3);
        for (int i = 0; i < 3; ++i)
            R[(size_t)i].happyFaces() = c.happy[i];
        const std::vector<Ratings> gains = CardGains("IMMIGRATION", R);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(gains[(size_t)i].freeWorkers(), c.worker[i] ? 1.0f : 0.0f) << c.happy[i];
            EXPECT_EQ(gains[(size_t)i].yellowTokens(), c.worker[i] ? -1.0f : 0.0f) << c.happy[i];
        }
    }
}

TEST_F(EventGains, ArmsIndustryRewardsTheBestOfEachUnitType) {
    StartEval({.seats = 2, .age = 2});
    for (int seat = 0; seat < 2; ++seat)
        for (int type = Civil::TT_INFANTRY; type <= Civil::TT_ARTILLERY; ++type)
            for (int age = 0; age < PlayerImage::kAges; ++age)
                Undevelop(Image(seat), type, age);
    Develop(Image(0), Civil::TT_INFANTRY, 0, 1);
    Develop(Image(1), Civil::TT_INFANTRY, 0, 0); // developed, no unit: still counts
    Develop(Image(0), Civil::TT_CAVALRY, 1, 0);
    // Nobody has artillery: nobody gains for it.
    const std::vector<Ratings> gains = CardGains("ARMS_INDUSTRY", {Ratings(), Ratings()});
    EXPECT_EQ(gains[0].resources(), 4.0f);
    EXPECT_EQ(gains[1].resources(), 2.0f);
}

TEST_F(EventGains, DarkAgesTakeHalfTheScienceAboveFour) {
    StartEval({.seats = 2, .age = 1});
    struct Case {
        float science, gain;
    };
    const Case cases[] = {{7, -2}, {8, -2}, {9, -3}, {4, 0}, {2, 0}};
    for (const Case& c : cases) {
        const std::vector<Ratings> R = {Record({{Ratings::kSciencePoints, c.science}}), Ratings()};
        EXPECT_EQ(CardGains("DARK_AGES", R)[0].sciencePoints(), c.gain) << c.science << " science points";
    }
}

TEST_F(EventGains, ColonyCardsCarryTheColonyAtItsShare) {
    StartEval({.seats = 2, .age = 1});
    Image(1).leader = CivilCard("KORDANNE");
    VURN::Military* colony = MilitaryDefinition("WEALTHY_TERRITORY_1");
    const std::vector<Ratings> gains = CardGains("WEALTHY_TERRITORY_1", {Ratings(), Ratings()}, {1.0f, 0.5f});

    Ratings expected = VURN::AI::TreeNode::GetRatingOfColony(colony);
    expected.yellowTokens() = (float)colony->GetYellowTokens() + 1.0f;
    expected.unitStrength() = -1.0f;
    EXPECT_TRUE(gains[0].Equals(expected));
    expected.resources() -= 2.0f; // "KORDANNE"
    expected.Multiply(0.5f);
    EXPECT_TRUE(gains[1].Equals(expected));
    EXPECT_FLOAT_EQ(gains[1].resources(), ((float)colony->GetInstantResources() - 2.0f) * 0.5f);

    // Any other military card that is no event is a little science.
    const std::vector<Ratings> tactic = CardGains("COMBINED_ARMS", {Ratings(), Ratings()});
    EXPECT_TRUE(tactic[1].Equals(Record({{Ratings::kSciencePoints, 1.0f}})));
}

// "impactMultiplier" multiplies the culture that cards of age III give, and
// nothing else.
TEST_F(EventGains, ImpactMultiplierDoublesCultureOfAgeThreeCards) {
    const std::vector<const char*> cards = {"IMPACT_OF_AGRICULTURE", "COMBINED_ARMS", "POPULARIZATION_OF_SCIENCE", "IMPACT_OF_STRENGTH"};
    std::vector<std::vector<Ratings>> plain, doubled;
    for (const char* flags : {(const char*)nullptr, "{impactMultiplier: 2}"}) {
        PositionSetup setup{.seats = 2, .age = 3};
        setup.flags = flags;
        if (flags)
            Restart(setup);
        else
            StartEval(setup);
        std::vector<Ratings> R = {
            Record({{Ratings::kFoodProduction, 5}, {Ratings::kYellowTokens, 12}, {Ratings::kScienceRating, 3}}),
            Record({{Ratings::kFoodProduction, 2}, {Ratings::kScienceRating, 1}})};
        for (const char* card : cards)
            (flags ? doubled : plain).push_back(CardGains(card, R));
    }
    for (size_t c = 0; c < cards.size(); ++c)
        for (size_t i = 0; i < 2; ++i)
            for (int field = 0; field < Ratings::kCount; ++field) {
                const bool ageThree = MilitaryDefinition(cards[c])->GetAge() == 3;
                const float factor = field == Ratings::kCulturePoints && ageThree ? 2.0f : 1.0f;
                EXPECT_FLOAT_EQ(doubled[c][i][field], plain[c][i][field] * factor)
                    << cards[c] << " position " << i << " field " << field;
            }
    EXPECT_GT(plain[0][0].culturePoints(), 0.0f) << "the age-III card gives culture to double";
    EXPECT_GT(plain[2][0].culturePoints(), 0.0f) << "the age-II card gives culture that stays";
    EXPECT_EQ(doubled[3][0].culturePoints(), 14.0f);
}

} // namespace
