// Steps of the seat's transaction history on seats without a board: the
// order in which joined pieces run both ways, what undo returns, the
// refresh of a seat a transaction switched to, and the atomic changes whose
// effects live outside the images (graph series, statistics, phase, feats).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "VURNGameStats.h"
#include "VURNGraphStats.h"
#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::Transaction;

namespace {

// Records every atomic change the seat carries out and every refresh of its shown values.
class RecordingSeat : public VURN::Player {
public:
    using VURN::Player::Player;
    // Only counts and does not call the base, so a refresh shows up as a higher number and the
    // displayed values are left alone.
    void UpdateInfo(bool, bool) override { ++refreshes; }
    void CarryOutOutside(Atomic& atomic, VURN::PlayerImage& image, bool forward, bool redo) override {
        // The entry is made before the base class runs the change, so the list keeps the order of
        // execution. The base call must stay, because it is what carries the change out.
        runs.emplace_back(atomic.value1, forward);
        VURN::Player::CarryOutOutside(atomic, image, forward, redo);
    }
    std::vector<std::pair<int, bool>> runs;
    int refreshes = 0;
};

// Two recording seats with ids 0 and 1 share one world. The same objects are held twice, as plain
// players in the world and by their recording type in seats, so a test can read the log without a
// cast.
class SeatSteps : public ::testing::Test {
protected:
    SeatSteps() : world(300, nullptr, 0) {
        for (int id : {0, 1}) {
            Ptr<RecordingSeat> seat(new RecordingSeat(world.session.get()));
            seat->SetID(Brask::PlayerID(id));
            seat->SetSeatIndex(id);
            world.session->AddPlayer(seat.get());
            seat->GetPlayerImage()->InitData();
            world.players.push_back(seat);
            seats.push_back(seat);
        }
    }
    // A joined piece belongs to the same action as the transaction performed before it. The amount
    // also serves as the piece's label, since it is the value the seat logs in runs.
    Ptr<Transaction> culture(int amount, bool joined = false) {
        Ptr<Transaction> t(new Transaction());
        t->AddChangeCulture(amount);
        t->continuesPrevious = joined;
        return t;
    }
    VURN::PlayerImage& image(int seat) { return *seats[(size_t)seat]->GetPlayerImage(); }

    VURNTest::RulesWorld world;
    std::vector<Ptr<RecordingSeat>> seats;
};

TEST_F(SeatSteps, AJoinedActionUndoesLastPieceFirstAndRedoesFirstPieceFirst) {
    RecordingSeat& seat = *seats[0];
    // The amounts 1, 10 and 100 differ in every digit place, so the log tells the pieces apart and
    // a total of 111 proves that each ran exactly once.
    auto first = culture(1), second = culture(10, true), third = culture(100, true);
    for (auto* piece : {first.get(), second.get(), third.get()})
        seat.PerformTransaction(piece);
    // Performing the pieces has already filled the log; without this the comparison below would
    // see the forward runs too.
    seat.runs.clear();

    // One call goes back from the third piece through the joined ones to the piece that opens the
    // action, and returns that opening piece.
    EXPECT_EQ(seat.UndoLastTransaction(), first);
    using Run = std::pair<int, bool>;
    EXPECT_EQ(seat.runs, (std::vector<Run>{{100, false}, {10, false}, {1, false}}));
    EXPECT_EQ(image(0).culturePoints, 0);
    EXPECT_EQ(seat.DoneTransactionsCount(), 0);
    // The history counts pieces, not actions: a single undo moved three entries across.
    EXPECT_EQ(seat.UndoneTransactionsCount(), 3);
    EXPECT_TRUE(seat.CanRedo());

    seat.runs.clear();
    // Redo returns the piece it ran last, the third, whereas undo returned the first. Both return
    // the piece at which they stopped.
    EXPECT_EQ(seat.RedoTransaction(), third);
    EXPECT_EQ(seat.runs, (std::vector<Run>{{1, true}, {10, true}, {100, true}}));
    EXPECT_EQ(image(0).culturePoints, 111);
    EXPECT_EQ(seat.DoneTransactionsCount(), 3);
    EXPECT_FALSE(seat.CanRedo());
}

TEST_F(SeatSteps, AnOrphanedJoinedPieceIsUndoneAloneWithoutTheFinalRefresh) {
    RecordingSeat& seat = *seats[0];
    seat.PerformTransaction(culture(1).get());
    // The opening piece leaves the history, so the joined piece performed next has nothing before
    // it to continue.
    seat.ClearTransactionsForUndoRedo();
    // A change whose backward step refreshes nothing itself.
    Ptr<Transaction> orphan(new Transaction());
    orphan->AddChangeMilitaryResources(5);
    orphan->continuesPrevious = true;
    seat.PerformTransaction(orphan.get());
    // Read after performing, so that only refreshes caused by the undo can change the count.
    const int refreshes = seat.refreshes;

    // Null here does not mean that nothing happened. The walk back found no opening piece to
    // return, yet the orphan was undone, as the zero resources and the single undone entry show.
    EXPECT_EQ(seat.UndoLastTransaction(), nullptr);
    EXPECT_EQ(image(0).militaryResources, 0);
    EXPECT_EQ(seat.refreshes, refreshes);
    EXPECT_EQ(seat.UndoneTransactionsCount(), 1);
    // The history is now empty, and undo answers null again, this time without changing anything.
    EXPECT_EQ(seat.UndoLastTransaction(), nullptr);
    // The orphan redoes as the step it was.
    EXPECT_EQ(seat.RedoTransaction(), orphan);
    EXPECT_EQ(image(0).militaryResources, 5);
}

TEST_F(SeatSteps, ASwitchToAnotherSeatRefreshesItBothWays) {
    Ptr<Transaction> t(new Transaction());
    // The switches to seat 1 and back are atomic changes of their own around the culture change.
    // Seat 0 performs the transaction, but the 4 culture points land on seat 1.
    t->SetTargetPlayer(seats[1].get());
    t->AddChangeCulture(4);
    t->ResetTargetPlayer();
    RecordingSeat& other = *seats[1];

    int before = other.refreshes;
    seats[0]->PerformTransaction(t.get());
    EXPECT_EQ(image(1).culturePoints, 4);
    EXPECT_GT(other.refreshes, before);
    // The remembered values match the seat being left at each switch: 0 on the way out and 1 on
    // the way back.
    EXPECT_EQ(t->atomics.front()->memo1, 0);
    EXPECT_EQ(t->atomics.back()->memo1, 1);

    // Performing has already raised the count, so the undo needs a fresh starting value.
    before = other.refreshes;
    seats[0]->UndoLastTransaction();
    EXPECT_EQ(image(1).culturePoints, 0);
    EXPECT_GT(other.refreshes, before);
}

// ---- changes outside the images -------------------------------------------------

TEST_F(SeatSteps, ARedoneLeaderOrWonderIsRecordedAgainAndUndoRemovesIt) {
    VURN::GraphStats& graph = *world.session->GetGraphStats();
    // The series of both seats must exist before players[0] is read below.
    graph.Init(2);
    VURN::Civil* leader = world.Civ("NOLVENNE");
    VURN::Civil* wonder = world.Civ("COLOSSUS");
    struct Case {
        const char* name;
        // Prepares the image directly, outside the transaction, so that the change finds its
        // leader in the hand or its wonder under construction.
        std::function<void(Transaction&)> build;
        // Counts the entries under the first key only. The test for empty comes first because
        // begin() of an empty map must not be dereferenced.
        std::function<size_t()> records;
    } cases[] = {
        {"leader",
         [&](Transaction& t) {
             image(0).AddCivilToHand(leader, false, -1);
             t.AddPlayLeader(leader, 0);
         },
         [&] { return graph.players[0]->leaders.empty() ? 0 : graph.players[0]->leaders.begin()->second.size(); }},
        {"wonder",
         [&](Transaction& t) {
             image(0).StartBuildingWonder(wonder);
             t.AddFinishWonder();
         },
         [&] { return graph.players[0]->wonders.empty() ? 0 : graph.players[0]->wonders.begin()->second.size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<Transaction> t(new Transaction());
        c.build(*t);
        seats[0]->PerformTransaction(t.get());
        // Performing leaves the series alone: the session's states record the first time.
        EXPECT_EQ(c.records(), 0u);
        // Makes the first record by hand, in place of the session's states, so that the undo has
        // an entry to remove.
        if (std::string(c.name) == "leader")
            graph.AddPlayerLeader(0, 0, Ptr<VURN::Civil>(leader));
        else
            graph.AddFinishedWonder(0, Ptr<VURN::Civil>(wonder));
        EXPECT_EQ(c.records(), 1u);
        seats[0]->UndoLastTransaction();
        EXPECT_EQ(c.records(), 0u);
        // Unlike the first performance, redo writes the record itself: 0 entries before, 1 after,
        // with no call on the graph in between.
        seats[0]->RedoTransaction();
        EXPECT_EQ(c.records(), 1u);
        // A second undo shows that a record written by redo is removed just like one written from
        // outside.
        seats[0]->UndoLastTransaction();
        EXPECT_EQ(c.records(), 0u);
        // Both cases use seat 0, so the leader's undone step must not remain in the history when
        // the wonder's turn comes.
        seats[0]->ClearTransactionsForUndoRedo();
    }
}

TEST_F(SeatSteps, SessionSideChangesComeBackOnUndo) {
    VURN::GameSession& session = *world.session;
    // A starting phase other than the 11 set below, so that the undo has a distinct value to
    // restore.
    session.SetPoliticsAndActionsPhase(5, false);
    Ptr<VURN::GameStatsItem> item = session.GetStats()->Get("EOA_CC", 1);
    seats[0]->RegisterFeat("feat_a");
    // The statistics are compared as one whole text, which also catches a leftover in an entry
    // other than the one added.
    const Brask::String statsBefore = session.GetStats()->GetAsStr();

    Ptr<Transaction> t(new Transaction());
    t->AddSetPhase(11, false);
    t->AddGameStat(item);
    // The seat holds this feat already. The change has to remember that it earned nothing new, or
    // its undo would take away the earlier feat.
    t->AddFeat("feat_a");
    t->AddFeat("feat_b");
    t->AddSkipsNextPolitics(true);
    t->AddAchManhattan(3);
    seats[0]->PerformTransaction(t.get());
    EXPECT_EQ(session.GetPoliticsAndActionsPhase(), 11);
    EXPECT_NE(session.GetStats()->GetAsStr(), statsBefore);
    EXPECT_TRUE(seats[0]->HasFeat("feat_b"));
    EXPECT_TRUE(seats[0]->MustSkipNextPolitics());
    EXPECT_EQ(seats[0]->GetManhattanCounter(), 3);

    seats[0]->UndoLastTransaction();
    EXPECT_EQ(session.GetPoliticsAndActionsPhase(), 5);
    EXPECT_EQ(session.GetStats()->GetAsStr(), statsBefore);
    // A feat the seat had before stays; the one this action earned goes.
    EXPECT_TRUE(seats[0]->HasFeat("feat_a"));
    EXPECT_FALSE(seats[0]->HasFeat("feat_b"));
    EXPECT_FALSE(seats[0]->MustSkipNextPolitics());
    EXPECT_EQ(seats[0]->GetManhattanCounter(), 0);
}

TEST_F(SeatSteps, AnUnsettledDecisionAsNextHasThisSeatAsItsOnlyParty) {
    // Seat 0 (id 0) exists, so an action wrongly naming "the player of id 0" would show it.
    Ptr<Transaction> t(new Transaction());
    t->AddCreateUnresolvedActionAsNext(world.Mil("RAID_1"), 0);
    // Seat 1 performs, so the initiator and the player of id 0 are different objects. With seat 0
    // performing, a target wrongly taken from the 0 could not be told from the initiator.
    seats[1]->PerformTransaction(t.get());
    VURN::UnresolvedAction* action = image(1).GetCurrentUnresolvedAction();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->GetInitiatior(), seats[1].get());
    EXPECT_EQ(action->GetTargetPlayer(), nullptr);
    seats[1]->UndoLastTransaction();
    EXPECT_EQ(image(1).GetCurrentUnresolvedAction(), nullptr);
}

} // namespace
