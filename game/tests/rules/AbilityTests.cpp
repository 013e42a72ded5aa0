// Abilities a player triggers by a dedicated action: the ocean liner,
// leaders with a once-per-turn or once-per-game choice, the tokens of the
// LOUVRE and the colonies of BALTHEMAR_FARNWICK and SUEZ.
#include <gtest/gtest.h>

#include "LogParity.h"
#include "RulesTestChecks.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;
using namespace VURNTest;

// Seat 1 is weaker (2 against 5) and has a token, so it loses it in both rows. With three seats,
// seat 0 goes from 3 to 4. The fourth seat is weaker too but has nothing to give, and then seat 0
// stays at 3 although seat 1 has still paid.
TEST(Ability, NolvenneTakesFromStrictlyWeakerPlayersWithAYellowToken) {
    struct Case {
        int seats;
        bool gain;
    };
    for (const Case& c : {Case{4, false}, Case{3, true}}) {
        SCOPED_TRACE(c.seats);
        RulesWorld world(300, nullptr, c.seats);
        // The two log texts are replaced by short marks, so HasLine can tell which outcome was
        // logged.
        world.game->SetText("gameStrings", "log-nolvenne-expansion-gain", "gain");
        world.game->SetText("gameStrings", "log-nolvenne-expansion-nogain", "nogain");
        PlayerImage& im = world.Image(0);
        im.PlayLeader(world.Civ("NOLVENNE"));
        im.strengthRating = 5;
        im.yellowBank = 3;
        world.Image(1).strengthRating = 2; // weaker, one token
        world.Image(1).yellowBank = 1;
        world.Image(2).strengthRating = 5; // equal: never taken from
        world.Image(2).yellowBank = 4;
        if (c.seats == 4) {
            world.Image(3).strengthRating = 1; // weaker, no token
            world.Image(3).yellowBank = 0;
        }
        // The lambda takes the log flag from the parity helper, so the action can be built with
        // and without a log. r.on is the one whose lines are read and which is then performed.
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) { im.UseNolvenneTransactionPI(t, log); });
        EXPECT_TRUE(HasLine(*r.on, c.gain ? "gain" : "nogain"));
        world.Seat(0)->PerformTransaction(r.on.get());
        EXPECT_EQ(world.Image(1).yellowBank, 0);
        EXPECT_EQ(world.Image(2).yellowBank, 4);
        EXPECT_EQ(im.yellowBank, c.gain ? 4 : 3);
        EXPECT_TRUE(im.nolvenneUsed);
        // Undo has to bring back the used flag as well as the tokens, or the ability would stay
        // spent for a move that was taken back.
        world.Seat(0)->UndoLastTransaction();
        EXPECT_EQ(world.Image(1).yellowBank, 1);
        EXPECT_EQ(im.yellowBank, 3);
        EXPECT_FALSE(im.nolvenneUsed);
    }
}

TEST(Ability, LouvreTokensOnePerTurnBefore280) {
    // 279 and 280 are the two sides of the rule change, played with the same position.
    for (int version : {279, 280}) {
        RulesWorld world(version);
        world.Develop(0, "BRONZE", 1, 0);
        // IRON is what lets the token pay in full: with BRONZE alone, as in the shortage test
        // below, the same token yields 1 of its 2 resources.
        world.Develop(0, "IRON", 1, 0);
        PlayerImage& im = world.Image(0);
        im.finishedWonders.push_back(world.Civ("LOUVRE"));
        im.louvreTokens = 2;
        // Each token is worth two resources, so two tokens count as 4.
        EXPECT_EQ(im.CountAvailableResourcesFromLouvre(), 4);
        ASSERT_TRUE(im.CanUseLouvre());
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) { im.UseLouvreTransaction(t, log); });
        EXPECT_TRUE(HasStat(*r.on, "LOUV_RES", " 2 2"));
        world.Seat(0)->PerformTransaction(r.on.get());
        EXPECT_EQ(im.louvreTokens, 1);
        EXPECT_EQ(im.CountResources(), 2);
        // One token is still left here, so a refusal can only come from the once-per-turn limit
        // and not from an empty stock.
        EXPECT_EQ(im.CanUseLouvre(), version >= 280) << version;
        world.Seat(0)->UndoLastTransaction();
        EXPECT_EQ(im.louvreTokens, 2);
        // True for both versions: below 280 this shows that undo also lifts the limit for the
        // turn.
        EXPECT_TRUE(im.CanUseLouvre());
    }
}

TEST(Ability, LouvreWithoutRoomLogsTheShortage) {
    RulesWorld world;
    world.game->SetText("gameStrings", "log-louvre-shortage", "short");
    PlayerImage& im = world.Image(0);
    im.finishedWonders.push_back(world.Civ("LOUVRE"));
    im.louvreTokens = 1;
    // Only the starting mine: the token pays out one resource of the two.
    world.Develop(0, "BRONZE", 1, 0);
    // Built with the log on and never performed, since only the log line and the statistic matter.
    // The statistic gives what was due and then what was paid: 2 and 1.
    Ptr<Transaction> t(new Transaction());
    im.UseLouvreTransaction(t.get(), true);
    EXPECT_TRUE(HasLine(*t, "short"));
    EXPECT_TRUE(HasStat(*t, "LOUV_RES", " 2 1"));
}

TEST(Ability, UlmaridsEconomicModeAddsOneCivilActionOnce) {
    RulesWorld world(300);
    PlayerImage& im = world.Image(0);
    im.PlayLeader(world.Civ("ULMARID"));
    const int total = im.GetCivilActionsTotal();
    // Nothing is undone between the steps, so each starts from the mode before it. The repeated 2
    // shows that the bonus doesn't add up (total + 1, not total + 2), and the 0 that leaving the
    // mode takes it away again.
    for (int mode : {2, 2, 0}) {
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) { im.UlmaridTransactionPI(t, mode, log); });
        world.Seat(0)->PerformTransaction(r.on.get());
        EXPECT_EQ(im.ulmaridMode, mode);
        EXPECT_EQ(im.GetCivilActionsTotal(), total + (mode == 2 ? 1 : 0)) << mode;
    }
    // Before 266 the mode gives science and culture instead.
    RulesWorld old(265);
    // The older rules are read from the atomics alone: this transaction isn't performed, and mode
    // 2 must contain 1 science and 2 culture.
    old.Image(0).PlayLeader(old.Civ("ULMARID"));
    Ptr<Transaction> t(new Transaction());
    old.Image(0).UlmaridTransactionPI(t.get(), 2, false);
    EXPECT_EQ(SumOf(*t, Atomic::AChangeScience), 1);
    EXPECT_EQ(SumOf(*t, Atomic::AChangeCulture), 2);
}

TEST(Ability, HaldecksChoiceIsOncePerTurn) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.PlayLeader(world.Civ("ORVEL_HALDECK"));
    // Option 0 gives 3 military resources and option 1 gives 3 culture, each without the other.
    for (int option : {0, 1}) {
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) { im.HaldeckTransactionPI(t, option, log); });
        EXPECT_EQ(SumOf(*r.on, Atomic::AChangeCulture), option == 1 ? 3 : 0);
        EXPECT_EQ(SumOf(*r.on, Atomic::AChangeMilitaryResources), option == 0 ? 3 : 0);
        world.Seat(0)->PerformTransaction(r.on.get());
        // The field stores the option plus one, which keeps 0 free to mean that no choice was made
        // this turn.
        EXPECT_EQ(im.haldeckUsed, option + 1);
        // Used: a second use this turn is a broken rule.
        Ptr<Transaction> again(new Transaction());
        // Building the transaction is enough to trip the consistency check; it is never performed.
        im.HaldeckTransactionPI(again.get(), option, false);
        // The failure count runs on over both passes: 1 after option 0, 2 after option 1. It
        // equals option + 1 only because the options are played in this order.
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), option + 1);
        // The next turn it is there again.
        im.InitActionPhase();
        EXPECT_EQ(im.haldeckUsed, 0);
    }
}

TEST(Ability, LinerRaisesPopulationOncePerTurn) {
    RulesWorld world(266);
    PlayerImage& im = world.Image(0);
    im.yellowBank = 3;
    // Tokens are in the bank already, so it is the missing wonder that makes the answer no.
    EXPECT_FALSE(im.CanUseLiner());
    im.finishedWonders.push_back(world.Civ("OCEAN_LINER_SERVICE"));
    ASSERT_TRUE(im.CanUseLiner());
    im.PlayLeader(world.Civ("ROVENA_GALINDE"));
    auto r = ExpectLogParity(im, [&](Transaction* t, bool log) { im.LinerTransactionPI(t, log); });
    // With this leader in play, the one action carries a culture point beside the new worker.
    EXPECT_EQ(SumOf(*r.on, Atomic::AChangePopulation), 1);
    EXPECT_EQ(SumOf(*r.on, Atomic::AChangeCulture), 1);
    world.Seat(0)->PerformTransaction(r.on.get());
    EXPECT_FALSE(im.CanUseLiner());
    EXPECT_EQ(im.freeWorkers, 1);
    world.Seat(0)->UndoLastTransaction();
    EXPECT_TRUE(im.CanUseLiner());
}

TEST(Ability, FarnwickAndSuezPlantAColonyFromTheHand) {
    // Both ways to the same colony share one method; byLeader picks the leader's or the wonder's,
    // and with it the name of the statistic.
    for (bool byLeader : {true, false}) {
        SCOPED_TRACE(byLeader);
        RulesWorld world;
        PlayerImage& im = world.Image(0);
        world.Develop(0, "BRONZE", 1, 0);
        im.blueBank = 0;
        if (byLeader)
            im.PlayLeader(world.Civ("BALTHEMAR_FARNWICK"));
        im.AddMilToHand(world.Mil("WEALTHY_TERRITORY_1"), -1);
        auto r = ExpectLogParity(im, [&](Transaction* t, bool log) {
            im.ColonizeWithFarnwickOrSuezTransactionPI(t, world.Mil("WEALTHY_TERRITORY_1"), 0, byLeader, log);
        });
        EXPECT_TRUE(HasStat(*r.on, byLeader ? "P_FARNW" : "SUEZ_GAIN", " 3 1"));
        // The same transaction is performed again right after this check, so the check has to
        // leave the world as it found it.
        ExpectUndoRestores(world, 0, r.on.get());
        world.Seat(0)->PerformTransaction(r.on.get());
        EXPECT_EQ(im.colonies.size(), 1u);
        EXPECT_TRUE(im.militaryHand.empty());
        // Going through the leader uses him up. The other row never had one, so there is nothing
        // to check.
        if (byLeader) {
            EXPECT_EQ(im.leader, nullptr);
        }
    }
}

TEST(Ability, VitramondAndDemarion) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.PlayLeader(world.Civ("VITRAMOND"));
    auto olympic = ExpectLogParity(im, [&](Transaction* t, bool log) { im.UseVitramondTransactionPI(t, log); });
    // The expected culture is read from the card's own effect, so a change of the card's value
    // doesn't break the test.
    EXPECT_EQ(SumOf(*olympic.on, Atomic::AChangeCulture), world.Civ("VITRAMOND")->GetGenericEffect(0));
    world.Seat(0)->PerformTransaction(olympic.on.get());
    EXPECT_TRUE(im.vitramondActive);
    // Taken back before the next leader is played, so the second half doesn't start with the first
    // ability active.
    world.Seat(0)->UndoLastTransaction();
    EXPECT_FALSE(im.vitramondActive);

    im.PlayLeader(world.Civ("DEMARION_THE_GREAT"));
    im.yellowBank = 2;
    auto conquest = ExpectLogParity(im, [&](Transaction* t, bool log) { im.UseDemarionTransactionPI(t, log); });
    EXPECT_TRUE(HasStat(*conquest.on, "P_DEMA", " 3"));
    ExpectUndoRestores(world, 0, conquest.on.get());
}
