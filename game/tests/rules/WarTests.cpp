// War ratings, the margin a war card turns into gains, the spoils of a war
// over technology, the castle sacrifice during a war and the session's
// resolution of a declared war.
#include <gtest/gtest.h>

#include <vector>

#include "LogParity.h"
#include "RulesTestChecks.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;
using VURN::UnresolvedAction;
using namespace VURNTest;

TEST(War, MarginFormula) {
    struct Case {
        const char* card;
        int attacker;
        int defender;
        int result;
    };
    // Results are signed from the attacker's side. Territory yields margin / 5 + 1 in whole
    // numbers, so 12 against 5 gives 7 / 5 + 1 = 2 and 9 against 5 gives 4 / 5 + 1 = 1. Culture
    // adds 5 to the margin, so 7 against 6 gives 6. Technology and the hybrid war pass the margin
    // on unchanged, and RAID_1 yields 0 in spite of its margin of 7.
    const Case cases[] = {
        {"WAR_OVER_TERRITORY", 12, 5, 2},  {"WAR_OVER_TERRITORY", 5, 12, -2}, {"WAR_OVER_TERRITORY", 9, 5, 1},
        {"WAR_OVER_TERRITORY", 6, 7, -1},  {"WAR_OVER_CULTURE", 7, 6, 6},     {"WAR_OVER_CULTURE", 6, 7, -6},
        {"WAR_OVER_TECHNOLOGY", 10, 3, 7}, {"WAR_HYBRID", 3, 10, -7},         {"RAID_1", 10, 3, 0},
    };
    RulesWorld world;
    for (const Case& c : cases)
        EXPECT_EQ(PlayerImage::CalculateWarGainsOrLosses(world.Mil(c.card), c.attacker, c.defender), c.result)
            << c.card << " " << c.attacker << ":" << c.defender;
    // A draw must skip the fixed parts of the formulas; otherwise territory would still give 0 / 5
    // + 1 = 1 and culture 5.
    for (const char* card : {"WAR_OVER_TERRITORY", "WAR_OVER_CULTURE", "WAR_OVER_TECHNOLOGY", "WAR_HYBRID"})
        EXPECT_EQ(PlayerImage::CalculateWarGainsOrLosses(world.Mil(card), 8, 8), 0) << card;
    // The overload that takes a declared war works from the two strengths stored in it and must
    // agree with the 7 against 6 row above.
    Ptr<UnresolvedAction> war = world.DeclareWar("WAR_OVER_CULTURE", 7, 6);
    EXPECT_EQ(PlayerImage::CalculateWarGainsOrLosses(war.get()), 6);
}

TEST(War, RatingsCountOpenBordersForTheAttackerAndTannerlyForItsOwnDefender) {
    RulesWorld world;
    PlayerImage& attacker = world.Image(0);
    PlayerImage& defender = world.Image(1);
    attacker.strengthRating = 6;
    defender.strengthRating = 4;
    EXPECT_EQ(attacker.GetWarStrengthRatingAttacker(world.Seat(1)), 6);
    // The pact is worth 2 to an attack on this partner: 6 becomes 8, while strengthRating itself
    // stays as set.
    attacker.AddPact(world.Mil("OPEN_BORDERS_AGREEMENT"), world.Seat(0), world.Seat(1), world.Seat(0));
    EXPECT_EQ(attacker.GetWarStrengthRatingAttacker(world.Seat(1)), 8);
    // The leader on the attacker's side must leave the defence at the plain 4.
    attacker.PlayLeader(world.Civ("TANNERLY"));
    EXPECT_EQ(defender.GetWarStrengthRatingDefender(world.Seat(0)), 4);
    // Now both sides hold the leader. The defender's own copy still adds its 5, so 4 becomes 9.
    defender.PlayLeader(world.Civ("TANNERLY"));
    EXPECT_EQ(defender.GetWarStrengthRatingDefender(world.Seat(0)), 9);
}

TEST(War, TannerlyAtAnySeatButTheAttackersStrengthensTheDefenderOnce) {
    struct Case {
        const char* name;
        std::vector<int> holders; // seats with the leader; 0 attacks 1, 2 looks on
        int defence;
    };
    // The bonus of 5 counts once however many seats qualify: two holders give 4 + 5 = 9, not 14.
    const Case cases[] = {
        {"nobody", {}, 4},
        {"the attacker", {0}, 4},
        {"the defender", {1}, 9},
        {"a third player", {2}, 9},
        {"the defender and a third player", {1, 2}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh world, because a leader played for one case would carry over to
        // the next, and a third seat for the onlooker.
        RulesWorld world(300, nullptr, 3);
        world.Image(1).strengthRating = 4;
        for (int seat : c.holders)
            world.Image(seat).PlayLeader(world.Civ("TANNERLY"));
        EXPECT_EQ(world.Image(1).GetWarStrengthRatingDefender(world.Seat(0)), c.defence);
    }
}

TEST(War, OverTechnologyStealsChosenTechnologiesThenScience) {
    struct Case {
        const char* name;
        const char* winnersOwn; // the winner's special technology of the same type
        int margin;
        bool stolen;
        int science;     // taken from the loser
        int leftStat;    // the amount left as recorded
        int scienceStat; // the smaller of the amount left and his science, as recorded
    };
    // The loser holds CIVIC_LAW (cost 6) and 9 science points.
    const Case cases[] = {
        {"steal, then science", nullptr, 10, true, 4, 4, 4},
        {"a better one of his own only discards", "PUBLIC_ADMINISTRATION", 10, false, 4, 4, 4},
        // A negative amount left takes nothing and is recorded as it is, twice.
        {"gains below the cost", nullptr, 4, true, 0, -2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world;
        PlayerImage& winner = world.Image(0);
        PlayerImage& loser = world.Image(1);
        loser.DevelopTech(world.Civ("CIVIC_LAW"));
        loser.sciencePoints = 9;
        if (c.winnersOwn)
            winner.DevelopTech(world.Civ(c.winnersOwn));
        // Adding the margin to the loser's 5 makes the war's gain equal c.margin, since technology
        // wars use the plain difference: 15 against 5 leaves 10 to spend.
        Ptr<UnresolvedAction> war = world.DeclareWar("WAR_OVER_TECHNOLOGY", 5 + c.margin, 5);
        // The entries are indexed like specialTechs, so this picks index 1, where the checks below
        // look for CIVIC_LAW.
        const bool choice[4] = {false, true, false, false};
        auto r = ExpectLogParity(winner, [&](Transaction* t, bool log) {
            winner.ResolveWarOverTechnologyTransaction(t, war.get(), &loser, choice, log);
        });
        // A steal is recorded just when the winner can use the card. The cost of 6 is spent either
        // way, which leaves 10 - 6 = 4 for science in both of the first two cases.
        EXPECT_EQ(AtomicsOf(*r.on, Atomic::AStealTech).size(), c.stolen ? 1u : 0u);
        // One change for each side, as the same war is queued in both players' lists.
        EXPECT_EQ(AtomicsOf(*r.on, Atomic::AResolveWar).size(), 2u);
        EXPECT_TRUE(HasStat(*r.on, "WAR_SCI", " " + std::to_string(c.leftStat) + " " + std::to_string(c.scienceStat)));
        // The undo check has to leave the position as it was, because the transaction is performed
        // for good right after it; a leftover effect would take the science twice.
        const std::string after = ExpectUndoRestores(world, 0, r.on.get());
        world.Seat(0)->PerformTransaction(r.on.get());
        // The loser gives up the card even when the winner merely discards it and keeps his own
        // better one.
        EXPECT_EQ(loser.specialTechs[1], nullptr);
        EXPECT_EQ(winner.specialTechs[1], world.Civ(c.winnersOwn ? c.winnersOwn : "CIVIC_LAW"));
        EXPECT_EQ(loser.sciencePoints, 9 - c.science);
        EXPECT_TRUE(winner.wars.empty());
        EXPECT_TRUE(loser.wars.empty());
    }
}

TEST(War, CastleSacrificeAddsPowerToTheSideThatMakesIt) {
    for (int version : {260, 261}) {
        RulesWorld world(version);
        world.Develop(0, "SWORDSMEN", 2);
        world.Develop(1, "SWORDSMEN", 7);
        Ptr<UnresolvedAction> war = world.DeclareWar("WAR_OVER_CULTURE", 5, 5);
        auto attack = ExpectLogParity(world.Image(0), [&](Transaction* t, bool log) {
            world.Image(0).SacrificeUnitInWarTransactionPI(t, world.Civ("SWORDSMEN"), log);
        });
        // The attacker's sacrifice brings 3 culture from version 261 on; the defender's, checked
        // further down, brings none in either version.
        EXPECT_EQ(SumOf(*attack.on, Atomic::AChangeCulture), version >= 261 ? 3 : 0);
        const int strength = world.Civ("SWORDSMEN")->GetStrength();
        EXPECT_EQ(SumOf(*attack.on, Atomic::AChangePowerInWar),
                  strength + world.Image(0).GetHimejiBonusStrengthForSacrificing(true));
        world.Seat(0)->PerformTransaction(attack.on.get());
        // DeclareWar puts one shared object in both lists, so the test's pointer sees the change.
        // The attacker's power goes to firstNumber, the defender's to secondNumber.
        EXPECT_EQ(war->firstNumber, 5 + SumOf(*attack.on, Atomic::AChangePowerInWar));

        auto defend = ExpectLogParity(world.Image(1), [&](Transaction* t, bool log) {
            world.Image(1).SacrificeUnitInWarTransactionPI(t, world.Civ("SWORDSMEN"), log);
        });
        EXPECT_EQ(SumOf(*defend.on, Atomic::AChangeCulture), 0);
        bool hero = false;
        // The defender's build may hold several feats, so one match among them is enough.
        for (const Atomic* a : AtomicsOf(*defend.on, Atomic::AFeat))
            hero |= a->text1 == "heroicDeath";
        EXPECT_TRUE(hero);
        world.Seat(1)->PerformTransaction(defend.on.get());
        EXPECT_EQ(war->secondNumber, 5 + SumOf(*defend.on, Atomic::AChangePowerInWar));
        // One sacrifice costs one worker: 7 become 6.
        EXPECT_EQ(world.Image(1).GetSlot(PlayerImage::TT_INFANTRY, 1).workers, 6);
    }
}

TEST(War, BestUnitLevelIsTheHighestMannedUnitAge) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    // With no manned unit the answer is -1, which keeps it apart from 0, the level of manned
    // WARRIORS.
    EXPECT_EQ(im.GetBestUnitLevel(), -1);
    world.Develop(0, "WARRIORS", 1);
    EXPECT_EQ(im.GetBestUnitLevel(), 0);
    // A developed unit without workers must not count, so the level stays at that of the WARRIORS.
    world.Develop(0, "DRAGOONS", 0);
    EXPECT_EQ(im.GetBestUnitLevel(), 0);
    world.Develop(0, "MOUNTED_KNIGHTS", 1);
    EXPECT_EQ(im.GetBestUnitLevel(), 1);
}

TEST(War, TheSessionResolvesTheTurnPlayersWar) {
    struct Case {
        const char* card;
        int attacker;
        int defender;
        bool resolved;
        int defenderYellow; // after carrying out
        int attackerCulture;
    };
    const Case cases[] = {
        {"WAR_OVER_TERRITORY", 7, 7, true, 5, 0},   // a draw: nothing moves
        {"WAR_OVER_TERRITORY", 12, 3, true, 3, 0},  // 9 / 5 + 1 = 2 tokens
        {"WAR_OVER_CULTURE", 10, 6, true, 5, 6},    // 4 + 5 = 9, the loser has 6
        {"WAR_OVER_TECHNOLOGY", 11, 5, false, 5, 0} // a special technology to take: the winner chooses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " " << c.attacker << ":" << c.defender);
        RulesWorld world;
        world.Image(1).yellowBank = 5;
        world.Image(1).culturePoints = 6;
        // Every case holds this card, but it matters just for the technology war, where it gives
        // the winner something to choose and so keeps the session from settling the war alone.
        world.Image(1).DevelopTech(world.Civ("CARTOGRAPHY"));
        world.DeclareWar(c.card, c.attacker, c.defender);
        Ptr<Transaction> t(new Transaction());
        EXPECT_EQ(world.session->ResolveCurrentWar(t.get()), c.resolved);
        EXPECT_EQ(AtomicsOf(*t, Atomic::AResolveWar).size(), c.resolved ? 2u : 0u);
        world.Seat(0)->PerformTransaction(t.get());
        EXPECT_EQ(world.Image(1).yellowBank, c.defenderYellow);
        EXPECT_EQ(world.Image(0).culturePoints, c.attackerCulture);
        // An undecided war has to stay queued at both sides, or the winner's later choice would
        // have nothing to resolve.
        EXPECT_EQ(world.Image(0).wars.empty(), c.resolved);
        EXPECT_EQ(world.Image(1).wars.empty(), c.resolved);
        // The feat depends on the strengths, not on the resolution: the technology war at 11
        // against 5 gives it while still open, and the draw at 7 against 7 does not.
        EXPECT_EQ(world.Seat(1)->HasFeat("lostWar"), c.attacker > c.defender);
    }
}

TEST(War, PlayersSortFromWeakToStrongWithTiesAfterTheTurnPlayer) {
    RulesWorld world(300, nullptr, 4);
    const int strengths[4] = {5, 3, 5, 2};
    for (int i = 0; i < 4; ++i)
        world.Image(i).strengthRating = strengths[i];
    world.Image(3).PlayLeader(world.Civ("KALVIRANDUS"));
    // The turn player decides the tie: counted from seat 1 the seats run 1, 2, 3, 0.
    world.session->SetTurnPlayer(world.Seat(1));
    std::vector<Brask::Ptr<VURN::Player>> plain, bonus;
    // The leader is already in play here, so the false flag alone keeps seat 3 at its plain
    // strength of 2, the weakest.
    world.session->GetPlayersSortedWeak2Strong(plain, false);
    // Seats 0 and 2 tie: seat 2 comes sooner after the turn player, so it is the stronger.
    using Seats = std::vector<Brask::Ptr<VURN::Player>>;
    EXPECT_EQ(plain, (Seats{world.Seat(3), world.Seat(1), world.Seat(0), world.Seat(2)}));
    world.session->GetPlayersSortedWeak2Strong(bonus, true);
    // The event strength of KALVIRANDUS (2) lifts seat 3 above seat 1.
    ASSERT_EQ(world.Image(3).kalvirandusValue, 2);
    // Seat 3 now counts 2 + 2 = 4, which passes seat 1 with 3 but stays below the two seats with
    // 5.
    EXPECT_EQ(bonus, (Seats{world.Seat(1), world.Seat(3), world.Seat(0), world.Seat(2)}));
}
