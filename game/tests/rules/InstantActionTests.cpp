// Action cards played on their own: the effect of each kind, the silk-road
// bonus, the amounts that count the opponents ahead, shortages of the bank,
// and the payment and playing of the card.
#include <gtest/gtest.h>

#include <string>

#include "VURNRulesTestTransactions.h"
#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;
using VURNTest::HasStat;

namespace {

// The rule changes as (type, value1), in order.
std::vector<std::pair<int, int>> changesOf(const Transaction& t) { return VURNTest::TypesAndValues(t, false); }

// Every statistics item, for the failure message.
std::string stats(const Transaction& t) {
    // Joined into one text so that a failed check shows what was recorded instead.
    std::string out;
    for (const std::string& item : VURNTest::StatsOf(t))
        out += item + "\n";
    return out;
}

// The log lines without the indentation markers.
std::vector<std::string> lines(const Transaction& t) {
    std::vector<std::string> out;
    for (const auto& line : t.logLines) {
        const std::string text = line.c_str();
        // Searching backwards from position 0 can match just at the start, so this drops lines
        // that begin with "#" and keeps those with the sign further in.
        if (text.rfind("#", 0) != 0)
            out.push_back(text);
    }
    return out;
}

// A plain substring search: a key also matches a longer key that begins with it, so
// "log-ada-silk-effect" is found in "log-ada-silk-effects" as well.
bool logged(const Transaction& t, const std::string& key) {
    return VURNTest::LogText(t).find(key) != std::string::npos;
}

// The card goes into the hand first because the transaction is given its index there. For a
// reserves card variant 0 takes resources and 1 takes food. The tests read the recorded changes
// from the returned transaction.
Ptr<Transaction> play(PlayerImage& im, VURN::Civil* card, int variant = 0) {
    im.AddCivilToHand(card, false, -1);
    Ptr<Transaction> t(new Transaction());
    im.InstantActionCardTransactionPI(t.get(), card, im.GetCivilInHandIndex(card), true, variant);
    return t;
}

} // namespace

// The amount of MILITARY_BUILD_UP and ENDOWMENT_FOR_THE_ARTS counts the
// opponents strictly ahead; the silk road adds one once from 288 on, and
// one per opponent ahead before.
TEST(InstantAction, AmountsCountTheOpponentsAhead) {
    // With 2 per opponent, two ahead and the silk road, version 287 gives 2 * (2 + 1) = 6 and
    // version 288 gives 2 * 2 + 1 = 5. With nobody ahead the bonus is 0 before 288 and 1 from then
    // on.
    struct Case {
        const char* card;
        int version;
        bool silkRoad;
        int ahead; // of the two opponents, how many are strictly ahead (the other ties)
        int amount;
    };
    // Both cards of age I/II carry 2 at every table size.
    const Case cases[] = {
        {"MILITARY_BUILD_UP", 300, false, 0, 0},  {"MILITARY_BUILD_UP", 288, true, 0, 1},
        {"MILITARY_BUILD_UP", 287, true, 0, 0},   {"MILITARY_BUILD_UP", 287, true, 2, 6},
        {"MILITARY_BUILD_UP", 288, true, 2, 5},   {"MILITARY_BUILD_UP", 300, false, 1, 2},
        {"ENDOWMENT_FOR_THE_ARTS", 288, true, 1, 3}, {"ENDOWMENT_FOR_THE_ARTS", 287, false, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " at " << c.version << " silk " << c.silkRoad << " ahead "
                                        << c.ahead);
        VURNTest::RulesWorld world(c.version, nullptr, 3);
        PlayerImage& im = world.Image(0);
        const bool strength = std::string(c.card) == "MILITARY_BUILD_UP";
        // The expected amounts are built on this 2. If the card data changes, the test stops here
        // instead of failing with puzzling sums.
        ASSERT_EQ(world.Civ(c.card)->GetGenericEffect(1), 2);
        im.strengthRating = 5;
        im.culturePoints = 5;
        for (int seat = 1; seat <= 2; ++seat) {
            // With ahead at 1, seat 1 gets 6 and seat 2 gets 5. The tie with the player's own 5
            // must not count.
            const int value = seat <= c.ahead ? 6 : 5;
            world.Image(seat).strengthRating = value;
            world.Image(seat).culturePoints = value;
        }
        if (c.silkRoad)
            im.finishedWonders.push_back(world.Civ("SILK_ROAD"));
        Ptr<Transaction> t = play(im, world.Civ(c.card));
        const int changed = strength ? Atomic::AChangeMilitaryResources : Atomic::AChangeCulture;
        const auto changes = changesOf(*t);
        // The checks below index the list, so a shorter one has to end the test here.
        ASSERT_GE(changes.size(), 3u);
        EXPECT_EQ(changes[0], std::make_pair((int)Atomic::ASpendCivilActions, 1));
        EXPECT_EQ(changes[1], std::make_pair(changed, c.amount));
        EXPECT_EQ(changes[2].first, Atomic::APlayActionCard);
        // Written even when nothing is gained.
        EXPECT_TRUE(HasStat(*t, strength ? "A_AMB" : "A_ACB",
                            " " + std::to_string(c.amount) + " " + std::to_string(c.ahead) + " 3"))
            << stats(*t);
        EXPECT_TRUE(logged(*t, strength ? "log-ada-mil-boost" : "log-ada-cult-boost"));
        // The line depends on owning the wonder and not on its gain: at 287 with nobody ahead it
        // is logged although the amount is 0.
        EXPECT_EQ(logged(*t, "log-ada-silk-effect"), c.silkRoad);
    }
}

TEST(InstantAction, ReservesGainWhatTheBankGives) {
    VURNTest::RulesWorld world;
    // A text with the [n] placeholder is supplied so that the final line shows which number was
    // filled in.
    world.game->SetText("gameStrings", "log-shortage-res-gain", "only [n] gained");
    PlayerImage& im = world.Image(0);
    world.Develop(0, "BRONZE", 1, 0);
    // The bank has 2 tokens while the card promises 3, so the gain is cut to 2.
    im.blueBank = 2;
    VURN::Civil* reserves = VURNTest::ActionCard(world, VURN::CivilConsts::AT_RESERVES, 1);
    ASSERT_EQ(reserves->GetGenericEffect(0), 3);
    Ptr<Transaction> t = play(im, reserves, 0);
    EXPECT_EQ(changesOf(*t), (std::vector<std::pair<int, int>>{{Atomic::ASpendCivilActions, 1},
                                                                    {Atomic::AChangeBlueTokensMine, 0},
                                                                    {Atomic::AChangeTotalProducedResources, 2},
                                                                    {Atomic::APlayActionCard, 0}}));
    // The entry directly after the payment is the mine's change: its first value is the age, its
    // second the 2 tokens really placed.
    EXPECT_EQ(t->atomics[1]->value2, 2);
    // The record has the promised resources and food first and then what was gained: 3 and 0
    // promised, 2 and 0 received.
    EXPECT_TRUE(HasStat(*t, "A_ARF", " 3 0 2 0")) << stats(*t);
    const std::vector<std::string> text = lines(*t);
    ASSERT_EQ(text.size(), 3u);
    EXPECT_NE(text[1].find("log-ada-resources"), std::string::npos);
    EXPECT_EQ(text[2], "only 2 gained");
}

// The food goes on the farms as a gain places it, most valuable first: one
// blue-token change per farm that received tokens, in age order.
TEST(InstantAction, ReservesAsFoodChangeOnlyTheFarmsThatReceive) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 1, 0);
    world.Develop(0, "IRRIGATION", 1, 0);
    world.Develop(0, "CROP_ROTATION", 1, 0);
    // Eight tokens are more than enough, so the distribution is decided by the farms and not by a
    // shortage.
    im.blueBank = 8;
    VURN::Civil* reserves = VURNTest::ActionCard(world, VURN::CivilConsts::AT_RESERVES, 2);
    ASSERT_EQ(reserves->GetGenericEffect(1), 4);
    Ptr<Transaction> t = play(im, reserves, 1);
    std::vector<std::pair<int, int>> farms;
    for (const auto& a : t->atomics)
        if (a->type == Atomic::AChangeBlueTokensFarm)
            farms.push_back({a->value1, a->value2});
    // One token on the age 2 farm and one on the age 0 farm make up the 4 food. IRRIGATION gets
    // nothing and therefore has no entry, not even one with 0.
    EXPECT_EQ(farms, (std::vector<std::pair<int, int>>{{0, 1}, {2, 1}}));
    EXPECT_TRUE(HasStat(*t, "A_ARF", " 0 4 0 4")) << stats(*t);
    EXPECT_FALSE(logged(*t, "log-shortage-food-gain"));
}

TEST(InstantAction, PatriotismWithAndWithoutTheSilkRoad) {
    for (bool silk : {false, true}) {
        SCOPED_TRACE(silk);
        VURNTest::RulesWorld world;
        PlayerImage& im = world.Image(0);
        if (silk)
            im.finishedWonders.push_back(world.Civ("SILK_ROAD"));
        VURN::Civil* card = world.Civ("PATRIOTISM");
        // The silk road raises both effects of this card by one: the military resources and the
        // extra military actions.
        const int first = card->GetGenericEffect(0) + (silk ? 1 : 0);
        const int extra = silk ? 2 : 1;
        Ptr<Transaction> t = play(im, card);
        // The extra actions are recorded twice, once as extra and once in the total, and the two
        // amounts must agree.
        EXPECT_EQ(changesOf(*t), (std::vector<std::pair<int, int>>{{Atomic::ASpendCivilActions, 1},
                                                                        {Atomic::AChangeMilitaryResources, first},
                                                                        {Atomic::AChangeExtraMilitary, extra},
                                                                        {Atomic::AChangeMilitaryActionsTotal, extra},
                                                                        {Atomic::APlayActionCard, 0}}));
        EXPECT_TRUE(HasStat(*t, "A_AMR", " " + std::to_string(first))) << stats(*t);
        EXPECT_EQ(logged(*t, "log-ada-silk-effects"), silk);
    }
}

// Each kind's changes and its record: science, culture with science (logged
// before its changes), food and resources, and a card that only improves
// another action.
TEST(InstantAction, EffectsByKind) {
    // A null code marks a card that has no effect of its own, and the effect list then stays
    // empty.
    struct Case {
        const char* card;
        std::vector<std::pair<int, int>> effect; // between the payment and the play
        const char* code;
        const char* numbers;
        const char* key;
    };
    const Case cases[] = {
        {"REVOLUTIONARY_IDEA", {{Atomic::AChangeScience, 1}}, "A_ASC", " 1 0", "log-ada-science"},
        {"CULTURAL_HERITAGE", {{Atomic::AChangeCulture, 1}, {Atomic::AChangeScience, 1}}, "A_ASC", " 1 1",
         "log-ada-science+culture"},
        {"STOCK_PILE",
         {{Atomic::AChangeBlueTokensMine, 0},
          {Atomic::AChangeBlueTokensFarm, 0},
          {Atomic::AChangeTotalProducedResources, 1}},
         "A_ARF", " 1 1 1 1", "log-ada-resources+food"},
        {"ENGINEERING_GENIUS", {}, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        VURNTest::RulesWorld world;
        PlayerImage& im = world.Image(0);
        // STOCK_PILE needs a mine and a farm with a worker to place its gains, and the bank must
        // have tokens for both. The other cards are not affected by this setup.
        world.Develop(0, "AGRICULTURE", 1, 0);
        world.Develop(0, "BRONZE", 1, 0);
        im.blueBank = 5;
        Ptr<Transaction> t = play(im, world.Civ(c.card));
        // The payment comes first and the playing of the card last, whatever the kind, so a case
        // lists just the part between them.
        std::vector<std::pair<int, int>> expected = {{Atomic::ASpendCivilActions, 1}};
        expected.insert(expected.end(), c.effect.begin(), c.effect.end());
        expected.push_back({Atomic::APlayActionCard, 0});
        EXPECT_EQ(changesOf(*t), expected);
        EXPECT_TRUE(logged(*t, "log-a-action"));
        // For such a card the main line is the whole log. The remaining checks are skipped because
        // their strings are null.
        if (!c.code) {
            EXPECT_EQ(lines(*t).size(), 1u);
            continue;
        }
        EXPECT_TRUE(HasStat(*t, c.code, c.numbers)) << stats(*t);
        EXPECT_TRUE(logged(*t, c.key));
    }
    // CULTURAL_HERITAGE records before it changes anything.
    VURNTest::RulesWorld world;
    // changesOf leaves statistics out, so their place among the changes can be seen just in the
    // raw list of a separate run.
    Ptr<Transaction> t = play(world.Image(0), world.Civ("CULTURAL_HERITAGE"));
    ASSERT_GE(t->atomics.size(), 3u);
    // Index 0 is the payment, so the record stands directly behind it and before the culture.
    EXPECT_EQ(t->atomics[1]->type, Atomic::AGameStat);
    EXPECT_EQ(t->atomics[2]->type, Atomic::AChangeCulture);
}

TEST(InstantAction, SelivorusPaysWhenNoCivilActionIsLeft) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.PlayLeader(world.Civ("SELIVORUS"));
    // With no civil action and one military action left, the card can be paid just through the
    // leader.
    im.civilActions = 0;
    im.militaryActions = 1;
    Ptr<Transaction> t = play(im, world.Civ("REVOLUTIONARY_IDEA"));
    const auto changes = changesOf(*t);
    ASSERT_GE(changes.size(), 3u);
    // The civil payment is still recorded, with 0, so the military payment comes second and the
    // mark that the leader was used comes third.
    EXPECT_EQ(changes[0], std::make_pair((int)Atomic::ASpendCivilActions, 0));
    EXPECT_EQ(changes[1], std::make_pair((int)Atomic::ASpendMilitaryActions, 1));
    EXPECT_EQ(changes[2].first, Atomic::AUsedSelivorus);
    ASSERT_FALSE(t->logLines.empty());
    const std::string main = t->logLines[0].c_str();
    // The main line has to begin with the text for 0 civil and 1 military action, so the log names
    // what was really paid.
    EXPECT_EQ(main.rfind(PlayerImage::LogActionsPaying(0, 1).c_str(), 0), 0u) << main;
}
