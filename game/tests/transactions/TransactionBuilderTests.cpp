// Every transaction builder records its atomic change with the fields the
// executors read, in order; log lines and markers are kept in order.
#include <gtest/gtest.h>

#include <functional>

#include "VURNCardsTestWorld.h"
#include "VURNPlayer.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::Transaction;

namespace {

// Holds the arguments the table's lambdas pass to the builders. One instance serves every case, so
// the loop can compare the recorded card pointers with the very objects the builders received.
struct Fixture {
    Ptr<VURN::Civil> civil{new VURN::Civil(*VURNTest::YamlTree("{id: C, type: W}"))};
    Ptr<VURN::Military> military{new VURN::Military(*VURNTest::YamlTree("{id: M, type: T}"))};
    Ptr<VURN::Player> other{new VURN::Player()};
    // The ID 7 is what a builder leaves behind when it records a player: StealTech and CancelPact
    // put it in value1, AnnexColony and StealCivFromHand in value2. Changing it means changing
    // those rows too. The 7 in CreateUnresolvedBoth and AggressionLoot is a plain argument and has
    // nothing to do with this ID.
    Fixture() { other->SetID(Brask::PlayerID(7)); }
};

// One row of the table: a call and the atomic it must leave. Rows are filled by position, so the
// order of these fields matters; swapping two of the same type would still compile and would
// silently change what is checked.
struct BuilderCase {
    const char* name;
    // Takes the transaction as a parameter because the loop runs the same call twice, once on a
    // fresh transaction and once on the collecting one.
    std::function<void(Transaction&, Fixture&)> build;
    // The number behind the atomic's type, written as a literal and not as the enum name, so that
    // inserting or reordering enum entries makes the test fail instead of moving along with it.
    int type;
    // Flags are recorded as 0 or 1: AddChangeScience(5, true) gives 5 and 1, AddAdoptTactic(card,
    // true, false) gives 1 and 0. An argument the builder does not take shows up as 0.
    int value1, value2;
    bool hasCivil, hasMilitary;
    // Empty where the builder records no text, and also for AddFeat(nullptr), where a null pointer
    // has to become an empty string.
    const char* text1;
};

// Runs each row on its own transaction to check the fields in isolation, then compares the
// collected transaction with the table to check the order of appending.
TEST(TransactionBuilderTest, EachBuilderRecordsItsAtomicChange) {
    using T = Transaction;
    using F = Fixture;
    // Sorted by type number. Some types appear twice to show two forms of one change: 55 with a
    // player (7) and without one (-1), 74 with a text and with null, 90 plain (value1 0) and
    // indented (value1 1). AddCreateUnresolvedAction goes the other way: its last argument picks
    // the type, 63 for false and 64 for true. A new row may stand anywhere, since the order check
    // below reads the expected types from this same table.
    const BuilderCase cases[] = {
        {"TakeCard", [](T& t, F& f) { t.AddTakeCard(f.civil.get(), 4); }, 0, 4, 0, true, false, ""},
        {"PlayActionCard", [](T& t, F& f) { t.AddPlayActionCard(f.civil.get(), 2); }, 1, 2, 0, true, false, ""},
        {"DrawMilitaryCards", [](T& t, F&) { t.AddDrawMilitaryCards(3); }, 2, 3, 0, false, false, ""},
        {"PlayLeader", [](T& t, F& f) { t.AddPlayLeader(f.civil.get(), 1); }, 3, 1, 0, true, false, ""},
        {"RemoveLeaderFromPlay", [](T& t, F&) { t.AddRemoveLeaderFromPlay(); }, 4, 0, 0, false, false, ""},
        {"PlayTech", [](T& t, F& f) { t.AddPlayTech(f.civil.get()); }, 5, 0, 0, true, false, ""},
        {"RemoveTechFromPlay", [](T& t, F& f) { t.AddRemoveTechFromPlay(f.civil.get()); }, 6, 0, 0, true, false, ""},
        {"StealTech", [](T& t, F& f) { t.AddStealTech(f.civil.get(), f.other.get()); }, 7, 7, 0, true, false, ""},
        {"PlayTactic", [](T& t, F& f) { t.AddPlayTactic(f.military.get(), 2); }, 8, 2, 0, false, true, ""},
        {"PlaySharedTactic", [](T& t, F& f) { t.AddPlaySharedTactic(f.military.get(), 3); }, 9, 3, 0, false, true, ""},
        {"ChangePopulation", [](T& t, F&) { t.AddChangePopulation(-2); }, 10, -2, 0, false, false, ""},
        {"StartWonder", [](T& t, F& f) { t.AddStartWonder(f.civil.get(), 11); }, 14, 11, 0, true, false, ""},
        {"WonderBuild", [](T& t, F&) { t.AddWonderBuild(2); }, 15, 2, 0, false, false, ""},
        {"FinishWonder", [](T& t, F&) { t.AddFinishWonder(); }, 16, 0, 0, false, false, ""},
        {"DestroyUnfinishedWonder", [](T& t, F&) { t.AddDestroyUnfinishedWonder(); }, 17, 0, 0, false, false, ""},
        {"ChangeMilitaryResources", [](T& t, F&) { t.AddChangeMilitaryResources(2); }, 18, 2, 0, false, false, ""},
        {"ChangeMilitaryScience", [](T& t, F&) { t.AddChangeMilitaryScience(3); }, 19, 3, 0, false, false, ""},
        {"ChangeUrbanResources", [](T& t, F&) { t.AddChangeUrbanResources(4); }, 20, 4, 0, false, false, ""},
        {"ChangeExtraMilitary", [](T& t, F&) { t.AddChangeExtraMilitary(1); }, 21, 1, 0, false, false, ""},
        {"ChangeBlueTokensFarm", [](T& t, F&) { t.AddChangeBlueTokensFarm(2, -1); }, 22, 2, -1, false, false, ""},
        {"ChangeBlueTokensMine", [](T& t, F&) { t.AddChangeBlueTokensMine(1, 3); }, 23, 1, 3, false, false, ""},
        {"ChangeBlueTokensLab", [](T& t, F&) { t.AddChangeBlueTokensLab(3, 2); }, 24, 3, 2, false, false, ""},
        {"ChangeCardYellowTokens", [](T& t, F& f) { t.AddChangeCardYellowTokens(f.civil.get(), 1); }, 25, 1, 0,
         true, false, ""},
        {"ChangeScience", [](T& t, F&) { t.AddChangeScience(5, true); }, 26, 5, 1, false, false, ""},
        {"ChangeCulture", [](T& t, F&) { t.AddChangeCulture(-4); }, 27, -4, 0, false, false, ""},
        {"SpendCivilActions", [](T& t, F&) { t.AddSpendCivilActions(2); }, 28, 2, 0, false, false, ""},
        {"SpendMilitaryActions", [](T& t, F&) { t.AddSpendMilitaryActions(1); }, 29, 1, 0, false, false, ""},
        {"ChangeCivilActionsTotal", [](T& t, F&) { t.AddChangeCivilActionsTotal(-1); }, 30, -1, 0, false, false, ""},
        {"ChangeMilitaryActionsTotal", [](T& t, F&) { t.AddChangeMilitaryActionsTotal(1); }, 31, 1, 0, false, false,
         ""},
        {"ChangeYellowTokensTotal", [](T& t, F&) { t.AddChangeYellowTokensTotal(2); }, 32, 2, 0, false, false, ""},
        {"ChangeBlueTokensTotal", [](T& t, F&) { t.AddChangeBlueTokensTotal(-3); }, 33, -3, 0, false, false, ""},
        {"DiscardCivilCard", [](T& t, F& f) { t.AddDiscardCivilCard(f.civil.get(), 5); }, 34, 5, 0, true, false, ""},
        {"DiscardMilitaryCard", [](T& t, F& f) { t.AddDiscardMilitaryCard(f.military.get(), 1, true); }, 35, 1, 1,
         false, true, ""},
        {"PlayWar", [](T& t, F& f) { t.AddPlayWar(f.military.get(), 2); }, 36, 2, 0, false, true, ""},
        {"SetPlayedPolitic", [](T& t, F& f) { t.AddSetPlayedPolitic(f.military.get(), 0); }, 37, 0, 0, false, true,
         ""},
        {"LeaderTaken", [](T& t, F& f) { t.AddLeaderTaken(f.civil.get()); }, 38, 0, 0, true, false, ""},
        {"SetPhaseQuiet", [](T& t, F&) { t.AddSetPhase(11, false); }, 39, 11, 0, false, false, ""},
        {"Simple40", [](T& t, F&) { t.AddSimpleAction(Atomic::AUsedTradePactExchange); }, 40, 0, 0, false, false,
         ""},
        {"MolvedariBuildUnit", [](T& t, F& f) { t.AddMolvedariBuildUnit(f.civil.get()); }, 41, 0, 0, true, false,
         ""},
        {"UsedSelivorus", [](T& t, F&) { t.AddUsedSelivorus(); }, 43, 0, 0, false, false, ""},
        {"UsedQuarvin", [](T& t, F&) { t.AddUsedQuarvin(); }, 44, 0, 0, false, false, ""},
        {"UsedTulmer", [](T& t, F&) { t.AddUsedTulmer(); }, 45, 0, 0, false, false, ""},
        {"UsedHaldeck", [](T& t, F&) { t.AddUsedHaldeck(2); }, 46, 2, 0, false, false, ""},
        {"AppliedPandro", [](T& t, F&) { t.AddAppliedPandro(); }, 47, 0, 0, false, false, ""},
        {"AppliedMiranthe", [](T& t, F&) { t.AddAppliedMiranthe(); }, 48, 0, 0, false, false, ""},
        {"UsedUskavel", [](T& t, F&) { t.AddUsedUskavel(); }, 49, 0, 0, false, false, ""},
        {"UsedNolvenne", [](T& t, F&) { t.AddUsedNolvenne(); }, 50, 0, 0, false, false, ""},
        {"SetLeaderDiscarded", [](T& t, F&) { t.AddSetLeaderDiscarded(); }, 52, 0, 0, false, false, ""},
        {"AdoptTactic", [](T& t, F& f) { t.AddAdoptTactic(f.military.get(), true, false); }, 53, 1, 0, false, true,
         ""},
        {"SetUlmaridMode", [](T& t, F&) { t.AddSetUlmaridMode(2); }, 54, 2, 0, false, false, ""},
        {"SetZorrickPlayer", [](T& t, F& f) { t.AddSetZorrickPlayer(f.other.get()); }, 55, 7, 0, false, false, ""},
        {"SetZorrickPlayerNone", [](T& t, F&) { t.AddSetZorrickPlayer(nullptr); }, 55, -1, 0, false, false, ""},
        {"CountPlayedTech", [](T& t, F&) { t.AddCountPlayedTech(); }, 56, 0, 0, false, false, ""},
        {"PandroizeWonder", [](T& t, F& f) { t.AddPandroizeWonder(f.civil.get()); }, 57, 0, 0, true, false, ""},
        {"PlayColonyFromHand", [](T& t, F& f) { t.AddPlayColonyFromHand(f.military.get(), 3); }, 59, 3, 0, false,
         true, ""},
        {"DestroyColony", [](T& t, F&) { t.AddDestroyColony(1); }, 60, 1, 0, false, false, ""},
        {"AnnexColony", [](T& t, F& f) { t.AddAnnexColony(2, f.other.get()); }, 61, 2, 7, false, false, ""},
        {"RavageWonder", [](T& t, F& f) { t.AddRavageWonder(f.civil.get()); }, 62, 0, 0, true, false, ""},
        {"CreateUnresolved", [](T& t, F& f) { t.AddCreateUnresolvedAction(f.military.get(), 6, -1, false); }, 63, 6,
         -1, false, true, ""},
        {"CreateUnresolvedBoth", [](T& t, F& f) { t.AddCreateUnresolvedAction(f.military.get(), 3, 7, true); }, 64,
         3, 7, false, true, ""},
        {"CreateUnresolvedAsNext", [](T& t, F& f) { t.AddCreateUnresolvedActionAsNext(f.military.get(), 4); }, 65, 4,
         0, false, true, ""},
        {"AggressionLoot", [](T& t, F& f) { t.AddCreateAggressionLootUnresolvedAction(f.military.get(), 7, 3); }, 66,
         7, 3, false, true, ""},
        {"Shortage", [](T& t, F& f) { t.AddCreateShortageUnresolvedAction(f.military.get(), 1, 2); }, 67, 1, 2,
         false, true, ""},
        {"ChangePowerInWar", [](T& t, F&) { t.AddChangePowerInWar(-3); }, 71, -3, 0, false, false, ""},
        {"RevealMilitary", [](T& t, F& f) { t.AddRevealMilitaryToOpponents(f.military.get()); }, 72, 0, 0, false,
         true, ""},
        {"Achievement", [](T& t, F&) { t.AddAchievement("ach", "obj", 2); }, 73, 2, 0, false, false, "ach"},
        {"Feat", [](T& t, F&) { t.AddFeat("feat_x"); }, 74, 0, 0, false, false, "feat_x"},
        {"FeatNull", [](T& t, F&) { t.AddFeat(nullptr); }, 74, 0, 0, false, false, ""},
        {"AchManhattan", [](T& t, F&) { t.AddAchManhattan(3); }, 75, 3, 0, false, false, ""},
        {"AchColonies", [](T& t, F&) { t.AddAchColonies(1, 2); }, 76, 1, 2, false, false, ""},
        {"TotalProducedResources", [](T& t, F&) { t.AddChangeTotalProducedResources(6); }, 78, 6, 0, false, false,
         ""},
        {"TotalProducedScience", [](T& t, F&) { t.AddChangeTotalProducedScience(-2); }, 79, -2, 0, false, false,
         ""},
        {"SetTargetPlayer", [](T& t, F& f) { t.SetTargetPlayer(f.other.get()); }, 80, 7, 0, false, false, ""},
        {"ResetTargetPlayer", [](T& t, F&) { t.ResetTargetPlayer(); }, 81, 0, 0, false, false, ""},
        {"CancelPact", [](T& t, F& f) { t.AddCancelPact(f.military.get(), f.other.get(), true); }, 82, 7, 1, false,
         true, ""},
        {"VorneskLeaves", [](T& t, F&) { t.AddVorneskLeaves(); }, 83, 0, 0, false, false, ""},
        {"UsedVitramond", [](T& t, F&) { t.AddUsedVitramond(); }, 85, 0, 0, false, false, ""},
        {"StealCivFromHand", [](T& t, F& f) { t.AddStealCivFromHand(f.other.get(), 4); }, 87, 4, 7, false, false,
         ""},
        {"SetKidnappedCivil", [](T& t, F& f) { t.AddSetKidnappedCivil(f.civil.get()); }, 88, 0, 0, true, false, ""},
        {"SkipsNextPolitics", [](T& t, F&) { t.AddSkipsNextPolitics(true); }, 89, 1, 0, false, false, ""},
        {"ZorrickLog", [](T& t, F&) { t.LogZorrickMsg("seen"); }, 90, 0, 0, false, false, "seen"},
        {"ZorrickLogIndented", [](T& t, F&) { t.LogZorrickMsgIndented("seen"); }, 90, 1, 0, false, false, "seen"},
        {"PlayWonderFromHand", [](T& t, F& f) { t.AddPlayWonderFromHand(f.civil.get()); }, 91, 0, 0, true, false,
         ""},
        {"Simple93", [](T& t, F&) { t.AddSimpleAction(Atomic::ARemoveKidnappingCard); }, 93, 0, 0, false, false, ""},
    };
    // Lives as long as both transactions, so the pointers compared below still refer to existing
    // cards.
    Fixture fixture;
    // Collects the result of the whole table; it is examined after the loop.
    Transaction all;
    for (const BuilderCase& c : cases) {
        // Fresh in each round, so a size of one means that this builder added exactly one atomic,
        // and index 0 is the atomic it added.
        Transaction single;
        c.build(single, fixture);
        c.build(all, fixture);
        // A fatal check, because the next line reads element 0 and would go out of bounds on an
        // empty list.
        ASSERT_EQ(single.atomics.size(), 1u) << c.name;
        const Atomic& a = *single.atomics[0];
        EXPECT_EQ((int)a.type, c.type) << c.name;
        EXPECT_EQ(a.value1, c.value1) << c.name;
        EXPECT_EQ(a.value2, c.value2) << c.name;
        // Compares addresses, so a builder that stored another card, or filled the civil slot with
        // a military one, fails here. Rows with both flags false expect both slots to stay null.
        EXPECT_EQ(a.civil, c.hasCivil ? fixture.civil.get() : nullptr) << c.name;
        EXPECT_EQ(a.military, c.hasMilitary ? fixture.military.get() : nullptr) << c.name;
        EXPECT_EQ(a.text1, c.text1) << c.name;
        // The bitwise OR is zero only when all three memos are zero, negative values included. A
        // builder describes the change and must leave the memos at their initial value.
        EXPECT_EQ(a.memo1 | a.memo2 | a.memo3, 0) << c.name;
        EXPECT_EQ(a.civilMemo, nullptr) << c.name;
        // Building an atomic writes no log line. The SetPhase row passes false for its log flag to
        // meet this, since with true the same builder does write lines. The two LogZorrickMsg rows
        // also pass, because their text travels in the atomic's text1.
        EXPECT_TRUE(single.logLines.empty()) << c.name;
    }
    // Appended in call order.
    ASSERT_EQ(all.atomics.size(), std::size(cases));
    // The size check above keeps both indexes in range. Comparing types is enough here, as the
    // other fields were checked on the single transactions.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ((int)all.atomics[i]->type, cases[i].type) << i;
    // None of the builders in the table may raise these two flags as a side effect, even after all
    // of them have run on one transaction.
    EXPECT_FALSE(all.irreversible);
    EXPECT_FALSE(all.continuesPrevious);
}

// Covers what the table leaves out: the second text of an achievement, which must be empty and not
// a crash when the argument is null, and the statistics atomic, which carries an object in place
// of numbers.
TEST(TransactionBuilderTest, AchievementAndStatisticsArguments) {
    Transaction t;
    t.AddAchievement("wonders", nullptr, 1);
    Ptr<VURN::GameStatsItem> item(new VURN::GameStatsItem());
    t.AddGameStat(item);
    EXPECT_EQ(t.atomics[0]->text2, "");
    EXPECT_EQ((int)t.atomics[1]->type, 77);
    EXPECT_EQ(t.atomics[1]->statsItem, item);
    // One reference is the local item, the other the atomic's. A count of 1 would mean that the
    // transaction does not keep the item alive once the caller lets go of it.
    EXPECT_EQ(item->GetRefCount(), 2);
}

// Seven calls give nine entries, because LogMsgIndented adds three: the marker #indent, the
// message and #unindent. The big markers are separate entries with their own names, and LogMsg
// adds no marker around its text.
TEST(TransactionBuilderTest, LogLinesAndMarkersInOrder) {
    Transaction t;
    t.LogMsg("a");
    t.LogMsgIndented("b");
    t.LogBigIndent();
    t.LogMsg("c");
    t.LogBigUnindent();
    t.LogIndent();
    t.LogUnindent();
    std::vector<std::string> lines;
    // Copies the lines into standard strings, so the whole list can be compared at once and is
    // printed readably on a failure.
    for (const auto& line : t.logLines)
        lines.push_back(line.c_str());
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "#indent", "b", "#unindent", "#bigindent", "c",
                                               "#bigunindent", "#indent", "#unindent"}));
    // These log calls stay out of the atomics, unlike LogZorrickMsg, which records an atomic of
    // type 90.
    EXPECT_TRUE(t.atomics.empty());
}

// Provides the session and the texts that AddSetPhase needs when it logs. The transaction is given
// no reference to this world, yet its lines follow the world's round, rules and texts, so the
// world has to be in place before linesOf is called.
class SetPhaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.reset(new VURNTest::CardsWorld());
        turnPlayer = new VURN::Player(world->session.get());
        turnPlayer->SetName("Ada");
        world->session->SetTurnPlayer(turnPlayer.get());
        // Round 1 selects the "First turn" text for phase 11; PhaseLines moves on to round 2 to
        // get "Actions".
        world->session->SetRound(1);
        // Each key gets a different text, so a line in the log tells which key the builder looked
        // up.
        world->game->SetText("gameStrings", "log-phase-politics", "Politics");
        world->game->SetText("gameStrings", "log-phase-politics2", "Politics again");
        world->game->SetText("gameStrings", "log-phase-events", "Events");
        world->game->SetText("gameStrings", "log-phase-first-turn", "First turn");
        world->game->SetText("gameStrings", "log-phase-actions", "Actions");
    }
    // Records one phase change on a new transaction, checks the atomic and returns the log lines.
    // The atomic is checked on each call, so phases that log nothing are still shown to be
    // recorded.
    std::vector<std::string> linesOf(int phase, bool log) {
        Transaction t;
        t.AddSetPhase(phase, log);
        // Not a fatal check, because the fatal macros return without a value and cannot be used in
        // a function that returns a vector.
        EXPECT_EQ(t.atomics.size(), 1u);
        EXPECT_EQ(t.atomics[0]->value1, phase);
        // The log flag is stored in the atomic as well as deciding whether lines are written now.
        EXPECT_EQ(t.atomics[0]->value2, log ? 1 : 0);
        std::vector<std::string> lines;
        for (const auto& line : t.logLines)
            lines.push_back(line.c_str());
        return lines;
    }
    std::unique_ptr<VURNTest::CardsWorld> world;
    // Declared after the world, so it is destroyed first and the fixture drops its reference to
    // the player while the session still exists.
    Ptr<VURN::Player> turnPlayer;
};

// An ordinary phase closes the previous indented block, prints its title and opens a new block.
// Phase 11 opens none after its title, and phase 7 writes nothing.
TEST_F(SetPhaseTest, PhaseLines) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(linesOf(5, true), (Lines{"#unindent", "Politics", "#indent"}));
    EXPECT_EQ(linesOf(6, true), (Lines{"#unindent", "Politics again", "#indent"}));
    // Without the rule that the next test switches on, phase 9 has no title and closes no block;
    // it just opens one.
    EXPECT_EQ(linesOf(9, true), (Lines{"#indent"}));
    EXPECT_EQ(linesOf(11, true), (Lines{"#unindent", "First turn"}));
    EXPECT_EQ(linesOf(7, true), Lines{});
    // The same phases that logged above stay silent when the flag is false, so the flag alone
    // suppresses the lines.
    for (int phase : {5, 6, 9, 11})
        EXPECT_EQ(linesOf(phase, false), Lines{});
    world->session->SetRound(2);
    EXPECT_EQ(linesOf(11, true), (Lines{"#unindent", "Actions"}));
}

// With the rule on, phase 9 behaves like phases 5 and 6: it closes the block, prints "Events" and
// opens a new block, where PhaseLines gets a lone "#indent".
TEST_F(SetPhaseTest, EventsLineFollowsTheEventsRule) {
    Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
    config->version = 300;
    config->areEventsResolvedBeforePlayerTurn = true;
    // The rule takes effect through the session, so the session has to start from this
    // configuration before the phase is recorded.
    world->session->StartFromConfig(config);
    EXPECT_EQ(linesOf(9, true), (std::vector<std::string>{"#unindent", "Events", "#indent"}));
}

} // namespace
