// The statistics log: line format and context, the one-shot player
// override, the set-up lines a new game writes, items carried by
// transactions through undo and redo, and a byte-identical log from two
// runs of one seeded script.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BraskRandom.h"
#include "VURNCardsTestWorld.h"
#include "VURNGameStats.h"
#include "VURNGraphStats.h"
#include "VURNPlayer.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Civil;
using VURN::GameStats;
using VURN::GameStatsItem;
using VURN::Military;
using VURNTest::YamlTree;

namespace {

// Checks the log by comparing the exact text of its lines, which read age, round, seat on turn,
// seat concerned, tag and then the arguments. Building and logging are separate steps: Get and
// CreateItem make an item and use up a waiting seat override, while AddItem or a performed
// transaction puts it into the log. The later tests run on a SeatedGame, whose session owns the
// log that its seats' transactions write to, and end with a seeded script played several times
// over.
std::string Text(const Ptr<GameStatsItem>& item) { return item->GetText().c_str(); }

Ptr<Civil> CivilCard(const char* id, int statId) {
    return Ptr<Civil>(new Civil(*YamlTree("{id: " + std::string(id) + ", statId: " + std::to_string(statId) + "}")));
}

Ptr<Military> MilitaryCard(const char* id, int statId) {
    return Ptr<Military>(
        new Military(*YamlTree("{id: " + std::string(id) + ", statId: " + std::to_string(statId) + "}")));
}

std::vector<std::string> Lines(const GameStats& stats) {
    std::vector<std::string> lines;
    for (const auto& item : stats.GetItems())
        lines.push_back(Text(item));
    return lines;
}

// A running game with `seats` players seated in a session, each with its
// seat index as the game's set-up gives it.
class SeatedGame {
public:
    // Ids and seat indexes both run from 0, so players[i] is the seat shown as i in the log. The
    // session gets a raw pointer, while players keeps a Ptr to each seat.
    explicit SeatedGame(int seats, int seed = 1234) : world(new VURNTest::CardsWorld(300, seed)) {
        for (int id = 0; id < seats; ++id) {
            Ptr<VURN::Player> seat(new VURN::Player(world->session.get()));
            seat->SetSeatIndex(id);
            seat->SetID(Brask::PlayerID(id));
            world->session->AddPlayer(seat.get());
            players.push_back(seat);
        }
    }
    // Runs while session and seats both still exist. The undo stacks are emptied first, then the
    // session lets go of the seats before players releases them.
    ~SeatedGame() {
        for (auto& seat : players)
            seat->ClearTransactionsForUndoRedo();
        world->session->RemoveAllPlayers();
    }
    VURN::GameSession& session() { return *world->session; }
    GameStats& stats() { return *world->session->GetStats(); }
    VURN::SessionConfig& config() { return *world->session->GetSessionConfig(); }

    // Declared before players and therefore destroyed after them, since each seat was built with a
    // raw pointer to this world's session.
    std::unique_ptr<VURNTest::CardsWorld> world;
    std::vector<Ptr<VURN::Player>> players;
};

TEST(StatsLog, NewGameWritesStartAndOnePlayerLinePerSeat) {
    SeatedGame game(3);
    // Leftover values that InitStats has to reset: the START line must still begin with 0 0 -1 -1.
    game.stats().age = 3;
    game.stats().player = 2;
    game.session().InitStats();
    // The 3 after 300 is the number of seats. PLAYER lines name their seat in the fourth column,
    // while the third stays -1 because nobody is on turn yet.
    EXPECT_EQ(Lines(game.stats()), (std::vector<std::string>{"0 0 -1 -1 START 300 3 0 0", "0 0 -1 0 PLAYER -1",
                                                             "0 0 -1 1 PLAYER -1", "0 0 -1 2 PLAYER -1"}));
    // The first turn's context, as the turn's start sets it.
    GameStats& stats = game.stats();
    stats.age = 0;
    stats.round = 1;
    stats.player = 0;
    stats.AddItem(stats.Get("DECKS", 30, 22, 0));
    EXPECT_EQ(Lines(stats).back(), "0 1 0 0 DECKS 30 22 0");
}

TEST(StatsLog, StartLineCarriesEventsRuleCardSetAndComputerLevels) {
    SeatedGame game(2);
    // The card set ends the START line and the events flag stands before it, so 2 1 2 reads as two
    // seats, flag on, card set 2.
    game.config().cardSet = 2;
    game.config().areEventsResolvedBeforePlayerTurn = true;
    game.config().AddConfigPlayer("Ann", false, Brask::GENDER_FEMALE, "", Brask::COLOR_RED, true, false, false,
                                  false, false, 1, nullptr);
    game.config().AddConfigPlayer("", true, Brask::GENDER_MALE, "", Brask::COLOR_BLUE, false, false, false, true,
                                  false, 2, nullptr);
    game.session().StartFromConfig(&game.config());
    // A stale override does not reach the set-up lines.
    game.stats().playerForNext = 1;
    // Writes the set-up lines and creates the graph statistics with one entry per seat. The
    // override set just above would put a 1 in the fourth column of START if it were not dropped.
    game.session().InitGame();
    EXPECT_EQ(Lines(game.stats()),
              (std::vector<std::string>{"0 0 -1 -1 START 300 2 1 2", "0 0 -1 0 PLAYER -1", "0 0 -1 1 PLAYER 1"}));
    ASSERT_NE(game.session().GetGraphStats(), nullptr);
    EXPECT_EQ(game.session().GetGraphStats()->players.size(), 2u);
}

TEST(StatsLog, OverrideAppliesToExactlyOneItemEvenOneThrownAway) {
    SeatedGame game(3);
    GameStats& stats = game.stats();
    stats.age = 1;
    stats.round = 4;
    stats.player = 0;
    stats.SetPlayerForNext(game.players[2].get());
    // The cast picks the form that takes a Civil card, and a null card prints as 0. The override
    // changes just the fourth column to 2; the third keeps seat 0, who is on turn.
    EXPECT_EQ(Text(stats.Get("A_TAKE", static_cast<Civil*>(nullptr), 1, 2, 3)), "1 4 0 2 A_TAKE 0 1 2 3");
    EXPECT_EQ(Text(stats.Get("A_TAKE")), "1 4 0 0 A_TAKE");
    // Thrown away: the override is still used up by the item that was built.
    stats.SetPlayerForNext(game.players[1]->GetPlayerImage());
    (void)stats.CreateItem("UNUSED");
    // The discarded item took the override with it, so this line names seat 0 again and not seat
    // 1.
    EXPECT_EQ(Text(stats.Get("P_DEMA", 5)), "1 4 0 0 P_DEMA 5");
    // A seat never given a place at the table sets no override.
    Ptr<VURN::Player> stranger(new VURN::Player(nullptr));
    stats.SetPlayerForNext(stranger.get());
    EXPECT_EQ(stats.playerForNext, -1);
    // A null player is accepted and leaves no override, so the next item falls back to the seat on
    // turn.
    stats.SetPlayerForNext(static_cast<VURN::Player*>(nullptr));
    EXPECT_EQ(Text(stats.Get("EOA", 1)), "1 4 0 0 EOA 1");
    // Nothing of this reached the log.
    EXPECT_TRUE(stats.GetItems().empty());
}

TEST(StatsLog, ArgumentsFollowTheCardsInOrder) {
    Ptr<Civil> pyramids = CivilCard("PYRAMIDS", 17), leader = CivilCard("LEADER_A", 204);
    // The second card has statId 0 and so prints like a missing card: the X line below shows 55 0
    // 0, one zero for this card and one for the null.
    Ptr<Military> raid = MilitaryCard("RAID_1", 55), pact = MilitaryCard("PACT_1", 0);
    // Typed null pointers, so that the call picks the Civil or the Military form. Each null still
    // prints its 0, which keeps the later arguments in their columns.
    Civil* none = nullptr;
    Military* noMilitary = nullptr;
    Ptr<GameStats> stats(new GameStats());
    stats->age = 2;
    stats->round = 7;
    stats->player = 1;
    struct Case {
        Ptr<GameStatsItem> item;
        const char* line;
    };
    const Case cases[] = {
        {stats->Get("P_VITR"), "2 7 1 1 P_VITR"},
        {stats->Get("ET_YTOK", 1, -2, 3, 4, 5, 6), "2 7 1 1 ET_YTOK 1 -2 3 4 5 6"},
        {stats->Get("A_TAKE", pyramids.get(), 3, 1, 0), "2 7 1 1 A_TAKE 17 3 1 0"},
        {stats->Get("A_UPG", pyramids.get(), none, leader.get(), -1), "2 7 1 1 A_UPG 17 0 204 -1"},
        {stats->Get("ROW1", pyramids.get(), none, none, leader.get(), none), "2 7 1 1 ROW1 17 0 0 204 0"},
        {stats->Get("TULMER_USED", leader.get(), leader.get()), "2 7 1 1 TULMER_USED 204 204"},
        {stats->Get("E2_RIW_A", raid.get(), noMilitary, 9), "2 7 1 1 E2_RIW_A 55 0 9"},
        {stats->Get("P_AGGR", raid.get(), 2, 1, -3, 1), "2 7 1 1 P_AGGR 55 2 1 -3 1"},
        {stats->Get("X", raid.get(), pact.get(), noMilitary, 1, 2, 3), "2 7 1 1 X 55 0 0 1 2 3"},
        {stats->Get("DSC", noMilitary), "2 7 1 1 DSC 0"},
        {stats->Get("BIG", INT32_MIN, INT32_MAX), "2 7 1 1 BIG -2147483648 2147483647"},
        {stats->CreateItem("EMPTY"), "2 7 1 1 EMPTY"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.item), c.line);
    // A GameStats made without a session reports the same number that the START lines above carry.
    EXPECT_EQ(stats->GetVersion(), 300);
}

TEST(StatsLog, TextEndsEveryLineAndUndoRemovesTheRightItem) {
    Ptr<GameStats> stats(new GameStats());
    EXPECT_EQ(stats->GetAsStr(), "");
    // Removing from an empty log must do nothing.
    stats->RemoveLastItem();
    EXPECT_TRUE(stats->GetItems().empty());

    Ptr<GameStatsItem> first = stats->Get("A", 1), second = stats->Get("B", 2), third = stats->Get("C", 3);
    stats->AddItem(first);
    stats->AddItem(second);
    stats->AddItem(third);
    // A null item is skipped, so the text below has three lines and no blank one.
    stats->AddItem(nullptr);
    EXPECT_EQ(stats->GetAsStr(), "0 0 -1 -1 A 1\n0 0 -1 -1 B 2\n0 0 -1 -1 C 3\n");
    // Taking back an action's own item leaves later items of other writers.
    EXPECT_TRUE(stats->RemoveItem(second));
    EXPECT_EQ(stats->GetAsStr(), "0 0 -1 -1 A 1\n0 0 -1 -1 C 3\n");
    // The item is no longer in the log, so the call returns false and leaves the other two alone.
    EXPECT_FALSE(stats->RemoveItem(second));
    EXPECT_EQ(stats->GetItems().size(), 2u);
    // An item appended twice loses its last occurrence.
    stats->AddItem(first);
    // The log is A, C, A at this point. Removing the last match leaves A, C; removing the first
    // would leave C, A.
    EXPECT_TRUE(stats->RemoveItem(first));
    EXPECT_EQ(stats->GetAsStr(), "0 0 -1 -1 A 1\n0 0 -1 -1 C 3\n");
    stats->RemoveLastItem();
    EXPECT_EQ(stats->GetAsStr(), "0 0 -1 -1 A 1\n");
}

// A seat whose statistics atomics reach the running session's log.
class TransactionLog : public ::testing::Test {
protected:
    // The culture change gives the transaction an effect on the seat, so a test can check the game
    // state as well as the log.
    Ptr<VURN::Transaction> withItem(const Ptr<GameStatsItem>& item) {
        Ptr<VURN::Transaction> t(new VURN::Transaction());
        t->AddChangeCulture(1);
        t->AddGameStat(item);
        return t;
    }
    SeatedGame game{2};
};

TEST_F(TransactionLog, UndoTakesBackItsOwnItemAndRedoAppendsItAgain) {
    GameStats& stats = game.stats();
    VURN::Player& seat = *game.players[0];
    stats.player = 0;
    seat.PerformTransaction(withItem(stats.Get("A_BLD", 1)).get());
    // A line written directly after the action, by another writer.
    stats.AddItem(stats.Get("DRAW", 9));
    // The action's line is no longer the last one. Removing simply the last line would take DRAW
    // away and keep A_BLD.
    seat.UndoLastTransaction();
    EXPECT_EQ(stats.GetAsStr(), "0 0 0 0 DRAW 9\n");
    seat.RedoTransaction();
    // Redo appends at the end and does not restore the old position, so the action now stands
    // after DRAW.
    EXPECT_EQ(stats.GetAsStr(), "0 0 0 0 DRAW 9\n0 0 0 0 A_BLD 1\n");
    EXPECT_EQ(seat.GetPlayerImage()->culturePoints, 1);
}

// Plays a script of transactions, undos, redos and direct lines drawn from
// a seeded generator; the log text must not depend on anything else.
std::string PlayScript(unsigned seed) {
    // The same seed feeds the game world and the script's own generator.
    SeatedGame game(3, (int)seed);
    game.session().InitGame();
    GameStats& stats = game.stats();
    Ptr<Civil> wonder = CivilCard("PYRAMIDS", 17);
    Ptr<Military> raid = MilitaryCard("RAID_1", 55);
    Brask::Random random(seed);
    // Cuts a scaled draw down to an int. Indexing players with pick(3) relies on the draw staying
    // below 1, as exactly 1 would give index 3.
    auto pick = [&random](int n) { return (int)(random.GetRand() * (float)n); };
    for (int turn = 0; turn < 60; ++turn) {
        int seat = turn % 3;
        // Three turns make a round: turns 0 to 2 are round 1, and turn 59 is round 20 for seat 2.
        stats.round = turn / 3 + 1;
        stats.player = seat;
        VURN::Player& player = *game.players[(size_t)seat];
        // Empties the seat's stacks at the start of its turn, so undo and redo below can't reach
        // into an earlier turn.
        player.ClearTransactionsForUndoRedo();
        for (int step = 0; step < 6; ++step) {
            switch (pick(5)) {
            case 0: {
                Ptr<VURN::Transaction> t(new VURN::Transaction());
                t->AddChangeScience(pick(4), false);
                // The override must be set before Get builds the item. The seat it names is drawn
                // freely and may differ from the one performing the transaction.
                stats.SetPlayerForNext(game.players[(size_t)pick(3)]->GetPlayerImage());
                // C++ leaves open which of the two pick calls runs first, so the exact numbers can
                // differ between compilers. Comparing runs of one build does not depend on that.
                t->AddGameStat(stats.Get("A_TAKE", wonder.get(), pick(3), pick(9)));
                player.PerformTransaction(t.get());
                break;
            }
            case 1:
                // The script does not check whether there is anything to undo; the same goes for
                // redo.
                player.UndoLastTransaction();
                break;
            case 2:
                player.RedoTransaction();
                break;
            case 3:
                // The last draw runs from -3 to 3, so negative arguments get into the log too.
                stats.AddItem(stats.Get("P_AGGR", raid.get(), pick(3), 1, pick(7) - 3, 1));
                break;
            default:
                stats.AddItem(stats.Get("DECKS", pick(40), pick(30), 0));
                break;
            }
        }
    }
    return stats.GetAsStr().c_str();
}

TEST(StatsLog, OneSeedGivesOneLogOnEveryRun) {
    std::string first = PlayScript(20261214);
    std::string second = PlayScript(20261214);
    EXPECT_EQ(first, second);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the log begins with this text.
    EXPECT_EQ(first.rfind("0 0 -1 -1 START 300 3 0 0\n0 0 -1 0 PLAYER -1\n", 0), 0u);
    EXPECT_EQ(first.back(), '\n');
    // Another seed has to change the log. Otherwise the equality above would also hold for a
    // script that ignored its seed.
    EXPECT_NE(first, PlayScript(7));
}

} // namespace
