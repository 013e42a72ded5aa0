// Deciding a declared war at the start of the attacker's turn: what moves
// between the two sides, the log and statistics it leaves, the graphs, and
// the achievements and feats behind the session's gates.
#include <gtest/gtest.h>

#include "RulesTestChecks.h"
#include "VURNGraphStats.h"
#include "VURNTutorial.h"
#include "WarTable.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::GameSession;
using VURN::PlayerImage;
using VURN::Transaction;
using VURN::UnresolvedAction;
using namespace VURNTest;

namespace {

using Lines = std::vector<std::string>;

// Both sides hold 5 yellow tokens, 6 culture and 9 science; seat 1 has
// the special technology CIVIC_LAW (cost 6).
void stockBothSides(RulesWorld& world) {
    // The sums are small on purpose: with 6 culture a war that asks for 9 takes all there is,
    // while 5 tokens and 9 science cover what the cases below take from them.
    for (int seat : {0, 1}) {
        world.Image(seat).yellowBank = 5;
        world.Image(seat).culturePoints = 6;
        world.Image(seat).sciencePoints = 9;
    }
    // Only the defender gets the technology, so a technology war won by seat 0 has one to take. A
    // case that also gives it to seat 0 leaves nothing to take, and the war pays out in science
    // instead.
    world.Image(1).DevelopTech(world.Civ("CIVIC_LAW"));
}

} // namespace

// Each case declares one war with fixed strengths and follows it in two stages. ResolveCurrentWar
// fills the transaction with log lines and atomics and writes the statistics; the tokens, culture
// and science are compared after PerformTransaction has run.
TEST(WarResolution, TheStrengthsDecideWhatMovesAndWhatIsLogged) {
    struct Case {
        const char* name;
        const char* card;
        int attacker, defender;
        bool winnerOwnsTheTechnology; // seat 0 has CIVIC_LAW already
        // The expected return value of ResolveCurrentWar. It is false while the winner still has
        // to choose between a technology and science; the war then stays with both sides and
        // nothing has moved yet.
        bool resolved;
        Lines log;
        // The second number is the attacker's strength minus the defender's, so it carries a sign:
        // 12 against 3 gives 9, and 3 against 12 gives -9. The log line for the same war shows the
        // margin without the sign.
        const char* warItem; // arguments of "WAR" after the card
        Lines spoils;        // the item of the card's spoils, "player: loser amount n"
        // What each seat holds at the end, from a start of 5, 6 and 9. Territory by 9 moves 9 / 5
        // + 1 = 2 tokens, so 7 and 3. Culture by 4 asks for 4 + 5 = 9 but finds 6, so 12 and 0.
        // Technology by 6 with nothing to take moves 6 science, so 15 and 3.
        int yellow0, yellow1, culture0, culture1, science0, science1;
    };
    const Case cases[] = {
        {"a draw moves nothing", "WAR_OVER_TERRITORY", 7, 7, false, true, {"log-war-draw 7 7"}, "1 0", {},
         5, 5, 6, 6, 9, 9},
        {"territory 12 against 3: 9 / 5 + 1", "WAR_OVER_TERRITORY", 12, 3, false, true,
         {"log-war-victory 9 12 3", "log-war-territory 2"}, "1 9", {"0: 1 2 2"}, 7, 3, 6, 6, 9, 9},
        {"territory 3 against 12: the defender takes 2", "WAR_OVER_TERRITORY", 3, 12, false, true,
         {"log-war-victory 9 3 12", "log-war-territory 2"}, "1 -9", {"1: 0 2 2"}, 3, 7, 6, 6, 9, 9},
        {"culture won by 4: 9 wanted, all 6 taken", "WAR_OVER_CULTURE", 10, 6, false, true,
         {"log-war-victory 4 10 6", "log-war-culture-all 6"}, "1 4", {"0: 1 9 6"}, 5, 5, 12, 0, 9, 9},
        {"technology won by 6 with a technology to take: the winner chooses", "WAR_OVER_TECHNOLOGY", 11, 5, false,
         false, {"log-war-victory 6 11 5"}, "1 6", {}, 5, 5, 6, 6, 9, 9},
        {"technology won by 6, nothing to take: science", "WAR_OVER_TECHNOLOGY", 11, 5, true, true,
         {"log-war-victory 6 11 5", "log-war-technology-sci 6"}, "1 6", {"0: 1 6 6"}, 5, 5, 6, 6, 15, 3},
    };
    // A new table for each case keeps the statistics log and both images from carrying over; the
    // exact comparisons below would fail on leftovers of an earlier war.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarTable table;
        RulesWorld& world = table.world;
        stockBothSides(world);
        if (c.winnerOwnsTheTechnology)
            world.Image(0).DevelopTech(world.Civ("CIVIC_LAW"));
        Ptr<UnresolvedAction> war = world.DeclareWar(c.card, c.attacker, c.defender);
        Ptr<Transaction> t(new Transaction());
        EXPECT_EQ(world.session->ResolveCurrentWar(t.get()), c.resolved);
        Lines log;
        // Lines that begin with '#' are left out of the comparison. The others must match in
        // number, text and order.
        for (const auto& line : t->logLines)
            if (line.c_str()[0] != '#')
                log.push_back(line.c_str());
        EXPECT_EQ(log, c.log);
        // The id is read from the card, so the expected text follows the catalogue. The item for
        // the war itself stands under player -1 whoever wins, unlike the spoils, which stand under
        // the winner.
        const std::string statId = std::to_string(world.Mil(c.card)->GetStatId());
        EXPECT_EQ(table.Stats("WAR"), Lines{"-1: " + statId + " " + c.warItem});
        // The card name is wrapped in a std::string because == on two const char* would compare
        // addresses, not text. The result points to a string literal and so outlives these
        // temporaries.
        const char* spoilsCode = std::string(c.card) == "WAR_OVER_TERRITORY" ? "WAR_TER"
                                 : std::string(c.card) == "WAR_OVER_CULTURE" ? "WAR_CULT"
                                                                             : "WAR_SCI";
        // Empty for the draw and for the war whose winner still has to choose: the spoils are
        // recorded when something is settled, not when the strengths are compared.
        EXPECT_EQ(table.Stats(spoilsCode), c.spoils);
        // Both sides end the war (atomic 69), the owner discarding the card.
        EXPECT_EQ(AtomicsOf(*t, Atomic::AResolveWar).size(), c.resolved ? 2u : 0u);
        // One call on seat 0 applies the whole transaction, the loser's changes included, so both
        // images can be checked after it.
        world.Seat(0)->PerformTransaction(t.get());
        EXPECT_EQ(world.Image(0).yellowBank, c.yellow0);
        EXPECT_EQ(world.Image(1).yellowBank, c.yellow1);
        EXPECT_EQ(world.Image(0).culturePoints, c.culture0);
        EXPECT_EQ(world.Image(1).culturePoints, c.culture1);
        EXPECT_EQ(world.Image(0).sciencePoints, c.science0);
        EXPECT_EQ(world.Image(1).sciencePoints, c.science1);
        EXPECT_EQ(world.Image(0).wars.empty(), c.resolved);
        EXPECT_EQ(world.Image(1).wars.empty(), c.resolved);
    }
}

// The loser has nothing to give: strengths of 9 and 3 ask for 6 / 5 + 1 = 2 tokens and 0 are
// there. The war still counts as resolved, and its item keeps both numbers, wanted and taken, as
// "0: 1 2 0".
TEST(WarResolution, ALoserWithoutYellowTokensIsLoggedAndOpenBordersAreNoted) {
    WarTable table;
    RulesWorld& world = table.world;
    // The pact joins the two seats that go to war, which is what brings the open borders line and
    // its PC_OB_USED item.
    world.Image(0).AddPact(world.Mil("OPEN_BORDERS_AGREEMENT"), world.Seat(0), world.Seat(1), world.Seat(0));
    world.Image(1).yellowBank = 0;
    world.DeclareWar("WAR_OVER_TERRITORY", 9, 3);
    Ptr<Transaction> t(new Transaction());
    ASSERT_TRUE(world.session->ResolveCurrentWar(t.get()));
    EXPECT_TRUE(HasLine(*t, "log-war-open-borders"));
    EXPECT_TRUE(HasLine(*t, "log-no-yellow-tokens-to-take"));
    EXPECT_FALSE(HasLine(*t, "log-war-territory"));
    EXPECT_EQ(table.Stats("PC_OB_USED").size(), 1u);
    EXPECT_EQ(table.Stats("WAR_TER"), Lines{"0: 1 2 0"});
}

TEST(WarResolution, DecidedWarsAreDrawnInTheGraphsOfTheirKind) {
    WarTable table(3);
    RulesWorld& world = table.world;
    world.session->InitGame();
    VURN::GraphStats& graphs = *world.session->GetGraphStats();
    // The wars are filed in the maps by round, so the round is read once after InitGame and serves
    // as the key for all the checks at the end.
    const int round = graphs.round;
    struct Case {
        const char* card;
        int attacker, defender;
        const VURN::GraphStats::WarMap* map;
    };
    const Case cases[] = {
        {"WAR_OVER_TERRITORY", 3, 12, &graphs.territoryWars}, {"WAR_OVER_CULTURE", 9, 2, &graphs.cultureWars},
        {"WAR_HYBRID", 9, 2, &graphs.hybridWars},             {"WAR_OVER_TECHNOLOGY", 9, 2, &graphs.technologyWars},
        {"WAR_OVER_CULTURE", 4, 4, &graphs.cultureWars},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        world.DeclareWar(c.card, c.attacker, c.defender);
        Ptr<Transaction> t(new Transaction());
        ASSERT_TRUE(world.session->ResolveCurrentWar(t.get()));
        // Performing the transaction takes the decided war away from both sides, so the next turn
        // of the loop resolves the war it has just declared and not this one.
        world.Seat(0)->PerformTransaction(t.get());
    }
    // The attacker and defender by their places at the table, whoever won;
    // the draw draws nothing.
    for (const auto* map : {&graphs.territoryWars, &graphs.cultureWars, &graphs.hybridWars, &graphs.technologyWars}) {
        ASSERT_EQ(map->count(round), 1u);
        // Two culture wars were fought, 9 against 2 and 4 against 4. A size of 1 shows that the
        // draw left no entry beside the first.
        ASSERT_EQ(map->at(round).size(), 1u);
        // The territory war was lost by its attacker, 3 against 12, and must still name seat 0 as
        // the attacker.
        EXPECT_EQ(map->at(round)[0].attacker, 0);
        EXPECT_EQ(map->at(round)[0].defender, 1);
    }
}

TEST(WarResolution, AchievementsAndFeatsOfADecidedWar) {
    struct Case {
        const char* name;
        const char* card;
        int attacker, defender;
        bool improvedTactic;
        bool sharedTactic;  // the winner's tactic lies among the shared ones
        bool loading;       // a replayed turn: progress is registered, not sent
        bool unevenUnits;   // the winner has only warriors, the loser modern infantry
        bool uprisingFeat;  // the winner has the feat "lastUprising"
        // In a victory, stored and best are both the margin, here 9 - 2 = 7, and not a count of
        // wars. In the replayed turn stored is still 7, since it is registered, while best stays 0
        // because nothing is sent.
        int victory, defeat, stored, best;
        bool uneven, uprising;
        Lines tactics, tacticsExp;
    };
    const Case cases[] = {
        {"this device wins", "WAR_OVER_CULTURE", 9, 2, false, false, false, false, false, 1, 0, 7, 7, false, false,
         {"FIGHTING_BAND"}, {"FIGHTING_BAND"}},
        {"with the improved tactic", "WAR_OVER_CULTURE", 9, 2, true, false, false, false, false, 1, 0, 7, 7, false,
         false, {"FIGHTING_BAND"}, {"FIGHTING_BAND"}},
        {"with a shared tactic", "WAR_OVER_CULTURE", 9, 2, false, true, false, false, false, 1, 0, 7, 7, false, false,
         {"FIGHTING_BAND"}, {"FIGHTING_BAND+ST"}},
        {"a replayed turn: the tactics only", "WAR_OVER_CULTURE", 9, 2, false, false, true, false, false, 0, 0, 7, 0,
         false, false, {"FIGHTING_BAND"}, {"FIGHTING_BAND"}},
        {"old units beat modern ones", "WAR_OVER_TERRITORY", 9, 2, false, false, false, true, false, 1, 0, 7, 7, true,
         false, {"FIGHTING_BAND"}, {"FIGHTING_BAND"}},
        {"a hybrid war after an uprising", "WAR_HYBRID", 9, 2, false, false, false, false, true, 1, 0, 7, 7, false,
         true, {"FIGHTING_BAND"}, {"FIGHTING_BAND"}},
        {"this device loses: only the defeat", "WAR_OVER_CULTURE", 2, 9, false, false, false, false, false, 0, 1, 0, 0,
         false, false, {}, {}},
        {"a draw: nothing", "WAR_OVER_CULTURE", 5, 5, false, false, false, false, false, 0, 0, 0, 0, false, false, {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarTable table;
        RulesWorld& world = table.world;
        // A draw makes this false as well, so seat 1 gets the tactic below although nobody wins.
        // The expected lists for the draw are empty, which shows that holding a tactic is not
        // enough.
        const bool deviceWins = c.attacker > c.defender;
        PlayerImage& winner = world.Image(deviceWins ? 0 : 1);
        winner.tactic = world.Mil("FIGHTING_BAND");
        winner.tacticImproved = c.improvedTactic;
        // The shared card is a new one made from the same tactic. It joins the common tactics
        // before the seat takes it up, and the extended achievement then records it as
        // FIGHTING_BAND+ST while the plain one keeps the bare name.
        if (c.sharedTactic) {
            Ptr<VURN::MilitaryCard> shared(new VURN::MilitaryCard(winner.tactic));
            world.session->GetCommonTactics().push_back(shared);
            world.session->SetPlayerTactic(world.Seat(deviceWins ? 0 : 1), shared);
        }
        // Must be set before the war is resolved, because the session decides at that point
        // whether progress is sent or only registered.
        world.session->SetIsLoading(c.loading);
        // The units go to fixed seats, so this flag fits only cases in which seat 0 wins.
        if (c.unevenUnits) {
            world.Develop(0, "WARRIORS", 1);
            world.Develop(1, "MODERN_INFANTRY", 1);
        }
        if (c.uprisingFeat)
            world.Seat(0)->RegisterFeat("lastUprising");
        world.DeclareWar(c.card, c.attacker, c.defender);
        Ptr<Transaction> t(new Transaction());
        ASSERT_TRUE(world.session->ResolveCurrentWar(t.get()));
        EXPECT_EQ(table.Achievement("first_war_victory").GetProgress(), c.victory);
        EXPECT_EQ(table.Achievement("first_war_defeat").GetProgress(), c.defeat);
        // Wars won count when the turn's progress is applied.
        EXPECT_EQ(table.achievements->GetStoredObjectives("n_wars"), c.stored);
        EXPECT_EQ(table.Achievement("feat_total_war").GetBestProgress(), c.best);
        EXPECT_EQ(table.Achievement("feat_uneven_war").GetProgress(), c.uneven ? 1 : 0);
        EXPECT_EQ(table.Achievement("first_hybrid_uprising").GetProgress(), c.uprising ? 1 : 0);
        for (const auto& [name, expected] : {std::pair{"feat_all_tactics", c.tactics}, {"feat_all_tactics_exp", c.tacticsExp}}) {
            Lines met;
            // FIGHTING_BAND+PV is asked for although no case expects it: an objective met under
            // that name, for instance with the improved tactic, would make the lists differ.
            for (const char* objective : {"FIGHTING_BAND", "FIGHTING_BAND+ST", "FIGHTING_BAND+PV"})
                if (table.Achievement(name).HasObjective(objective))
                    met.push_back(objective);
            EXPECT_EQ(met, expected) << name;
        }
        // The loser's feat is kept whichever seat lost.
        EXPECT_EQ(world.Seat(deviceWins ? 1 : 0)->HasFeat("lostWar"), c.attacker != c.defender);
    }
}

// A war over culture or a hybrid war won by the owner of the finished
// nuclear project adds the margin (5 more for culture) to its counter, never
// more than the wonder's strength.
TEST(WarResolution, TheNuclearProjectCountsTheMarginUpToItsStrength) {
    // The margin is 7 throughout. Culture counts min(7 + 5, strength): 12, 10 and 5 for strengths
    // of 20, 10 and 5. A hybrid war counts min(7, strength): 7 and 5. A territory war adds
    // nothing, written as -1.
    const struct {
        const char* card;
        int strength, counted;
    } cases[] = {{"WAR_OVER_CULTURE", 20, 12}, {"WAR_OVER_CULTURE", 10, 10}, {"WAR_OVER_CULTURE", 5, 5},
                 {"WAR_HYBRID", 20, 7},        {"WAR_HYBRID", 5, 5},         {"WAR_OVER_TERRITORY", 20, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " against a strength of " + std::to_string(c.strength));
        WarTable table;
        RulesWorld& world = table.world;
        // The wonder is built from text here so that each case can set its own strength through x.
        Ptr<VURN::Civil> project(new VURN::Civil(*VURNTest::YamlTree(
            "{id: MANHATTAN_PROJECT, statId: 148, age: 3, type: W, effect: {x: " + std::to_string(c.strength) + "}}")));
        world.Image(0).finishedWonders.push_back(project.get());
        world.DeclareWar(c.card, 9, 2); // a margin of 7
        Ptr<Transaction> t(new Transaction());
        ASSERT_TRUE(world.session->ResolveCurrentWar(t.get()));
        // Stays -1 when the transaction has no such atomic. The value is read from the transaction
        // itself, which is never performed in this test.
        int counted = -1;
        for (const Ptr<VURN::Atomic>& atomic : t->atomics)
            if (atomic->type == VURN::Atomic::AAchManhattan)
                counted = atomic->value1;
        EXPECT_EQ(counted, c.counted);
        // The project is declared after the table and so is destroyed before it. Emptying the list
        // first means the image no longer refers to the wonder when the table is taken down.
        world.Image(0).finishedWonders.clear();
    }
}

TEST(WarResolution, NoWarAchievementInAPassAndPlayGame) {
    WarTable table;
    RulesWorld& world = table.world;
    // Replaces the single-player type set by WarTable, and has to come before the war is resolved.
    // With a tactic in hand and a win by 11, the same war would otherwise count towards the
    // achievements checked below.
    world.session->GetSessionConfig()->gameType = GameSession::GTHotSeat;
    world.Image(0).tactic = world.Mil("FIGHTING_BAND");
    world.DeclareWar("WAR_OVER_CULTURE", 12, 1);
    Ptr<Transaction> t(new Transaction());
    ASSERT_TRUE(world.session->ResolveCurrentWar(t.get()));
    for (const char* name : {"first_war_victory", "feat_all_tactics", "feat_all_tactics_exp"})
        EXPECT_EQ(table.Achievement(name).GetProgress(), 0) << name;
    EXPECT_EQ(table.Achievement("feat_total_war").GetBestProgress(), 0);
    EXPECT_EQ(table.achievements->GetStoredObjectives("n_wars"), 0);
    // Feats are the game's own and are kept in every kind of game.
    EXPECT_TRUE(world.Seat(1)->HasFeat("lostWar"));
}

TEST(WarResolution, AchievementGates) {
    struct Case {
        const char* name;
        int gameType;
        int local;     // this device's seat, -1 for none
        int seat;      // the seat asked for, -1 for none
        // skipConfig lifts the refusal caused by a training opponent, as the last two cases show.
        // It does not open a pass-and-play game, a tutorial or a seat one merely watches: those
        // cases pass true and still expect false.
        bool spectate, loading, trainingAI, skipConfig;
        // The two answers differ in one case only, while loading: progress may be registered but
        // not sent.
        bool send, registers;
    };
    const Case cases[] = {
        {"this device's seat", GameSession::GTSinglePlayer, 0, 0, false, false, false, false, true, true},
        {"another seat", GameSession::GTMultiPlayer, 0, 1, false, false, false, false, false, false},
        {"while loading only registering", GameSession::GTSinglePlayer, 0, 0, false, true, false, false, false, true},
        {"pass-and-play", GameSession::GTHotSeat, 0, 0, false, false, false, true, false, false},
        {"tutorial", GameSession::GTTutorial, 0, 0, false, false, false, true, false, false},
        {"spectating: not the watched seat", GameSession::GTMultiPlayer, 0, 0, true, false, false, true, false, false},
        {"spectating: nobody", GameSession::GTMultiPlayer, 0, -1, true, false, false, true, true, true},
        {"no seat of this device: nobody", GameSession::GTMultiPlayer, -1, -1, false, false, false, true, true, true},
        {"a training opponent", GameSession::GTSinglePlayer, 0, 0, false, false, true, false, false, false},
        {"a training opponent, configuration skipped", GameSession::GTSinglePlayer, 0, 0, false, false, true, true,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarTable table;
        RulesWorld& world = table.world;
        VURN::SessionConfig& config = *world.session->GetSessionConfig();
        config.gameType = c.gameType;
        // A tutorial game runs its tutorial.
        if (c.gameType == GameSession::GTTutorial)
            world.session->SetTutorial(new VURN::Tutorial(nullptr, world.session.get()));
        if (c.trainingAI) {
            config.configPlayers.push_back(Ptr<VURN::ConfigPlayer>(new VURN::ConfigPlayer()));
            config.configPlayers.back()->isTrainingAI = true;
        }
        // Overrides the seat 0 that WarTable has set; a null player stands for a device without a
        // seat of its own.
        world.session->SetThisPlayer(c.local >= 0 ? world.Seat(c.local) : nullptr);
        world.session->SetSpectate(c.spectate);
        world.session->SetIsLoading(c.loading);
        // A null seat asks on behalf of nobody, which the gates allow for a spectator and for a
        // device without a seat.
        VURN::Player* seat = c.seat >= 0 ? world.Seat(c.seat) : nullptr;
        EXPECT_EQ(world.session->CanSendAchievements(seat, c.skipConfig), c.send);
        EXPECT_EQ(world.session->CanRegisterAchievements(seat, c.skipConfig), c.registers);
    }
}
