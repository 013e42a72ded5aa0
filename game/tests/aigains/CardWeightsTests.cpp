// Which cards the estimate weighs and with what weight: the hand, the
// leader in play, the card row and the deck, within the civil actions the
// horizon leaves for taking cards.
#include "GainsWorld.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace {

using AITest::GainsWorld;
using TreeNode = VURN::AI::TreeNode;
using Ratings = TreeNode::Ratings;

// Plenty of civil actions: no limit on taking.
Ratings Plenty() {
    Ratings r;
    r.civilActions() = 100.0f;
    return r;
}

// The weights keep their cards in the engine string's order of the
// identifiers, then by statistics id, and find each, whether or not the
// identifiers' first bytes tell two cards apart: the whole catalogue, and
// made-up cards whose identifiers share their first bytes, differ only in
// length or in a byte above 127, or are too long for the quick compare.
TEST_F(GainsWorld, WeightsKeepTheIdentifierOrderThenTheStatisticsId) {
    Position({.seats = 2, .age = 1});
    const std::string longId(300, 'Q');
    const std::string made[][2] = {
        {"ABCDEFGH1", "1"},       {"ABCDEFGH2", "2"},           {"ABCDEFGH2", "3"},
        {"ABCDEFG", "4"},         {"ABCDEFGX", "5"},            {"ABCDEFH", "6"},
        {longId, "7"},            {longId + "Q", "8"},          {longId + "A", "9"},
        {longId.substr(0, 254), "10"}, {longId.substr(0, 255), "11"}, {"\\xff", "12"},
        {"A", "13"},
    };
    std::vector<Brask::Ptr<VURN::Civil>> own;
    for (const auto& [id, statId] : made)
        own.emplace_back(new VURN::Civil(*VURNTest::YamlTree("{id: \"" + id + "\", statId: " + statId + "}")));
    std::vector<VURN::Civil*> cards;
    for (const auto& card : own)
        cards.push_back(card.get());
    for (const auto& card : loader->GetCivils())
        cards.push_back(card.get());
    ASSERT_GT(cards.size(), own.size() + 100);
    ASSERT_EQ(own[6]->GetIdentifier().getLength(), 300);
    ASSERT_EQ((unsigned char)own[11]->GetIdentifier().c_str()[0], 0xc3u);

    auto before = [](const VURN::Civil* a, const VURN::Civil* b) {
        const Brask::String& x = a->GetIdentifier();
        const Brask::String& y = b->GetIdentifier();
        return x < y || (x == y && a->GetStatId() < b->GetStatId());
    };
    // Inserted from both ends towards the middle, each with its index.
    CardWeights weights;
    for (size_t i = 0, j = cards.size() - 1; i <= j; ++i, --j) {
        weights.try_emplace(cards[i], (float)i);
        weights.try_emplace(cards[j], (float)j);
    }
    ASSERT_EQ(weights.size(), cards.size());
    for (auto at = weights.begin(); at + 1 != weights.end(); ++at)
        ASSERT_TRUE(before(at->first, (at + 1)->first))
            << at->first->GetIdentifier().c_str() << " / " << (at + 1)->first->GetIdentifier().c_str();
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto found = weights.find(cards[i]);
        ASSERT_NE(found, weights.end()) << cards[i]->GetIdentifier().c_str();
        EXPECT_EQ(found->first, cards[i]);
        EXPECT_EQ(found->second, (float)i);
        EXPECT_FALSE(weights.try_emplace(cards[i], -1.0f).second);
    }
    const TreeNode::CardOrder order;
    EXPECT_TRUE(order(nullptr, cards[0]));
    EXPECT_FALSE(order(cards[0], nullptr));
}

// Weighing many cards at once gives, bit for bit, the entries (cards,
// order, sums, caps) that registering them one by one in the same order
// gives, into empty weights and into weights that hold cards already, and
// so does adding one set of weights to another. The sequences are drawn
// with repeats, weights of 0 and below, and sums above 1 of action cards
// and others.
TEST_F(GainsWorld, WeighingTogetherEqualsRegisteringOneByOne) {
    Position({.seats = 2, .age = 1});
    std::vector<VURN::Civil*> pool;
    for (const char* id : {"PYRAMIDS", "RICH_LAND", "IRRIGATION", "BRONZE", "GREAT_WALL", "ENGINEERING_GENIUS",
                           "PHILOSOPHY", "MONARCHY", "MOUNTED_KNIGHTS", "URBAN_GROWTH", "LIBRARY_OF_ALEXANDRIA"})
        pool.push_back(CivilCard(id));
    // The same identifier twice, under two statistics ids.
    Brask::Ptr<VURN::Civil> twinA(new VURN::Civil(*VURNTest::YamlTree("{id: TWIN, statId: 1, type: action}")));
    Brask::Ptr<VURN::Civil> twinB(new VURN::Civil(*VURNTest::YamlTree("{id: TWIN, statId: 2}")));
    pool.push_back(twinA.get());
    pool.push_back(twinB.get());
    const float weights[] = {0.0f, -0.25f, 0.05f, 0.3f, 0.45f, 0.7f, 0.95f, 1.2f};

    auto same = [](const CardWeights& a, const CardWeights& b) {
        if (a.size() != b.size())
            return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x->first != y->first || std::bit_cast<uint32_t>(x->second) != std::bit_cast<uint32_t>(y->second))
                return false;
        return true;
    };
    std::mt19937 draw(66);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::vector<CardWeights::Entry> pending;
        const size_t length = draw() % 40;
        for (size_t i = 0; i < length; ++i)
            pending.emplace_back(pool[draw() % pool.size()], weights[draw() % std::size(weights)]);
        CardWeights oneByOne, together;
        // Every other round starts from weights that hold cards already.
        for (size_t i = 0; round % 2 == 1 && i < 4; ++i) {
            VURN::Civil* card = pool[draw() % pool.size()];
            const float w = weights[draw() % std::size(weights)];
            TreeNode::RegisterCardTakingProbability(oneByOne, card, w);
            TreeNode::RegisterCardTakingProbability(together, card, w);
        }
        CardWeights before = oneByOne;
        CardWeights listed = oneByOne;
        for (const auto& [card, w] : pending)
            TreeNode::RegisterCardTakingProbability(oneByOne, card, w);
        together.RegisterAll(pending);
        ASSERT_TRUE(same(oneByOne, together));

        // The same cards as a first part and a kept list (with nulls) merged
        // in its stored order.
        const size_t split = length == 0 ? 0 : draw() % (length + 1);
        const std::vector<CardWeights::Entry> first(pending.begin(), pending.begin() + (std::ptrdiff_t)split);
        std::vector<VURN::Civil*> list;
        std::vector<float> listWeights;
        for (size_t i = split; i < length; ++i) {
            if (draw() % 5 == 0) {
                list.push_back(nullptr);
                listWeights.push_back(0.5f);
            }
            list.push_back(pending[i].first);
            listWeights.push_back(pending[i].second);
        }
        std::vector<uint32_t> order;
        CardWeights::SortedOrder(list, order);
        listed.RegisterAll(first, list, listWeights, order);
        ASSERT_TRUE(same(oneByOne, listed));

        // Adding the weights to others.
        CardWeights added = before;
        for (const auto& [card, w] : oneByOne)
            TreeNode::RegisterCardTakingProbability(added, card, w);
        before.RegisterAll(together);
        ASSERT_TRUE(same(added, before));
    }
}

TEST_F(GainsWorld, RegisteredWeightsAddUpCappedAtOneButForActionCards) {
    Position({.seats = 2, .age = 1});
    VURN::Civil* wonder = CivilCard("PYRAMIDS");
    VURN::Civil* action = CivilCard("RICH_LAND");
    TreeNode::CardWeights weights;
    TreeNode::RegisterCardTakingProbability(weights, wonder, 0.0f);
    TreeNode::RegisterCardTakingProbability(weights, action, -0.5f);
    EXPECT_TRUE(weights.empty()) << "no weight, no entry";
    for (float p : {0.7f, 0.6f}) {
        TreeNode::RegisterCardTakingProbability(weights, wonder, p);
        TreeNode::RegisterCardTakingProbability(weights, action, p);
    }
    EXPECT_FLOAT_EQ(weights[wonder], 1.0f);
    EXPECT_FLOAT_EQ(weights[action], 1.3f) << "an expected number of action cards";
}

TEST_F(GainsWorld, CopiesOfACardShareOneEntry) {
    Position({.seats = 2, .age = 1, .difficulty = 2});
    SetTurnPlayer(0);
    // A technology in hand and in the deck (later turns), an action card in
    // hand and on the row (this turn).
    struct Case {
        const char* id;
        bool future;
    };
    for (const Case& c : {Case{"IRRIGATION", true}, Case{"RICH_LAND", false}}) {
        SCOPED_TRACE(c.id);
        VURN::Civil* card = CivilCard(c.id);
        SetCivilDeckSize(1, 0);
        row->ClearCivils();
        if (c.future)
            scene->GetCivilDeck(1)->AddCardToDeck(new VURN::CivilCard(card), false);
        else
            row->PutCivil(6, card);
        VURN::PlayerImage& image = BareImage(1);
        AddToHand(image, card);
        const State state = Weigh(1, Plenty(), 1.0f, 1, c.future);
        const float weight = WeightOf(state, card);
        if (card->IsAction())
            EXPECT_GT(weight, 1.0f) << "an expected number of copies";
        else
            EXPECT_FLOAT_EQ(weight, 1.0f);
        EXPECT_EQ(state.candidates.size(), 1u);
    }
}

TEST_F(GainsWorld, CurrentTurnRowWalkSkipsWhatGoesBeforeThePlayersTurn) {
    struct Case {
        int seats;
        int position;
        int turnSeat;
        bool weighed;
    };
    // Seat 1 plays right after seat 0; on its own turn the row has moved
    // a full round before it comes again.
    const Case cases[] = {
        {4, 0, 0, false}, {4, 1, 0, true}, {2, 2, 0, false}, {2, 3, 0, true}, {2, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seats << " seats, position " << c.position << ", seat "
                                        << c.turnSeat << " on turn");
        Position({.seats = c.seats, .age = 1, .difficulty = 2});
        SetCivilDeckSize(1, 0);
        SetTurnPlayer(c.turnSeat);
        BareImage(1);
        VURN::Civil* card = CivilCard("IRRIGATION");
        row->PutCivil(c.position, card);
        const State state = Weigh(1, Plenty(), 1.0f, 1, false);
        const float weight = WeightOf(state, card);
        if (!c.weighed) {
            EXPECT_LT(weight, 0.0f);
            continue;
        }
        // The only card on the row: the first counted position.
        const int pos = 5 - c.seats;
        EXPECT_FLOAT_EQ(weight, (float)(9 - c.seats) * 0.03f * (float)pos / 13.0f);
    }
}

TEST_F(GainsWorld, TakingAboveAThirdOfTheHorizonsActionsIsScaledDown) {
    Position({.seats = 3, .age = 1, .difficulty = 2});
    SetTurnPlayer(0);
    BareImage(1);
    ASSERT_GT(CivilDeckSize(1), 5);
    const State free = Weigh(1, Plenty(), 2.0f, 1, false);
    const float spent = free.result[Ratings::kCivilActionsSpent];
    Ratings few;
    few.civilActions() = 1.0f;
    const float limit = 1.0f * 2.0f * 0.32f;
    ASSERT_GT(spent, limit) << "the deck alone asks for more";

    const State limited = Weigh(1, few, 2.0f, 1, false);
    EXPECT_NEAR(limited.result[Ratings::kCivilActionsSpent], limit, 1e-5f);
    ASSERT_EQ(limited.candidates.size(), free.candidates.size());
    for (const auto& [card, weight] : free.candidates)
        EXPECT_NEAR(WeightOf(limited, card), weight * limit / spent, 1e-6f) << card->GetIdentifier().c_str();
}

TEST_F(GainsWorld, HandWeightsShareNewerGovernmentsAndHoldLeadersBack) {
    Position({.seats = 2, .age = 1, .difficulty = 2});
    SetCivilDeckSize(1, 0);
    VURN::PlayerImage& image = BareImage(1);
    VURN::Civil* monarchy = CivilCard("MONARCHY");
    VURN::Civil* theocracy = CivilCard("THEOCRACY");
    VURN::Civil* leader = CivilCard("WELMAR_TEMRIC");
    for (VURN::Civil* card : {monarchy, theocracy, leader})
        AddToHand(image, card);

    const State now = Weigh(1, Plenty(), 1.0f, 1, false);
    EXPECT_FLOAT_EQ(WeightOf(now, monarchy), 0.5f);
    EXPECT_FLOAT_EQ(WeightOf(now, theocracy), 0.5f);
    EXPECT_FLOAT_EQ(WeightOf(now, leader), 0.8f);
    EXPECT_EQ(now.newerGovernments.size(), 2u);

    // Later turns: what the player can afford now would be played already;
    // a leader in hand counts only under the one-leader rule.
    Ratings covered = Plenty();
    covered.scienceCoverage() = 0.5f;
    covered.civilActionCoverage() = 0.5f;
    const State later = Weigh(1, covered, 1.0f, 1, true);
    EXPECT_FLOAT_EQ(WeightOf(later, monarchy), 0.75f / 2.0f);
    EXPECT_LT(WeightOf(later, leader), 0.0f);
}

TEST_F(GainsWorld, LeaderInPlayKeepsTheChanceNotToBeReplaced) {
    struct Case {
        const char* leader;
        int difficulty;
        bool future;
        float weight;
    };
    // Loss chance 0.25; an age-A leader is old in age II but for the
    // weakest opponent.
    const Case cases[] = {
        {"WELMAR_TEMRIC", 2, false, 0.75f}, {"WELMAR_TEMRIC", 2, true, 0.6f}, {"ELDOVAN", 2, false, 0.0f},
        {"ELDOVAN", 0, false, 0.75f},       {"PANDRO", 0, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leader << " difficulty " << c.difficulty << " future " << c.future);
        Position({.seats = 2, .age = 2, .difficulty = c.difficulty});
        SetCivilDeckSize(2, 0);
        VURN::PlayerImage& image = BareImage(0);
        image.leader = CivilCard(c.leader);
        Ratings current = Plenty();
        current.leaderOrWonderLoss() = 0.25f;
        const State state = Weigh(0, current, 1.0f, 2, c.future);
        EXPECT_FLOAT_EQ(WeightOf(state, image.leader), c.weight);
    }
}

TEST_F(GainsWorld, MilitaryActionEstimateCountsThisTurnAndLaterRounds) {
    struct Case {
        float actions;
        float spent;
        float horizon;
        bool future;
        int estimate;
    };
    const Case cases[] = {
        {2, 0, 1.0f, false, 2}, // this turn only
        {2, 1, 3.0f, false, 5}, // 1 left now, 2 in each of 2 rounds
        {5, 0, 1.5f, false, 5}, // 3 a round at most: 1.5 + 3 rounds up
        {2, 0, 1.0f, true, 4},  // a later round and this turn's unspent ones
    };
    Position({.seats = 2, .age = 1, .difficulty = 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.actions << " " << c.spent << " " << c.horizon << " " << c.future);
        Ratings current = Plenty();
        current.militaryActions() = c.actions;
        current.militaryActionsSpent() = c.spent;
        State state;
        root->SetUpGains(state, current, &Image(0), row.get(), c.horizon, 1, c.future, false, false);
        EXPECT_EQ(state.militaryActionEstimate, c.estimate);
    }
}

TEST_F(GainsWorld, PastTheLastAgeOnlyWhatStillScoresIsWeighed) {
    Position({.seats = 2, .age = 3, .difficulty = 2});
    State state;
    root->SetUpGains(state, Plenty(), &Image(0), row.get(), 1.0f, 4, false, false, false);
    EXPECT_FALSE(state.evaluateAll);
    EXPECT_FALSE(state.PassesFilter(CivilCard("COMPUTING")));
    EXPECT_TRUE(state.PassesFilter(CivilCard("MOTION_PICTURES")));
    EXPECT_TRUE(state.PassesFilter(CivilCard("HOLLYWOOD")));
    root->SetUpGains(state, Plenty(), &Image(0), row.get(), 1.0f, 4, false, false, true);
    EXPECT_TRUE(state.PassesFilter(CivilCard("MODERN_INFANTRY"))) << "strength only";
    EXPECT_FALSE(state.PassesFilter(CivilCard("MOTION_PICTURES")));
}

} // namespace
