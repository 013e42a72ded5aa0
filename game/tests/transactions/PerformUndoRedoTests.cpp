// Performing, undoing and redoing transactions on a seat: joined pieces
// move as one step, irreversible steps end the history, target switches
// are walked back on undo, and changes cut at zero undo what they applied.
#include <gtest/gtest.h>

#include "VURNCardsTestWorld.h"
#include "VURNPlayer.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Transaction;

namespace {

// Replaces the refresh of the seat's display by a counter, so a test can see whether a seat was
// told of a change.
class CountingPlayer : public VURN::Player {
public:
    using VURN::Player::Player;
    void UpdateInfo(bool, bool) override { ++updates; }
    int updates = 0;
};

class PerformTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.reset(new VURNTest::CardsWorld());
        for (int id : {0, 1}) {
            Ptr<CountingPlayer> seat(new CountingPlayer(world->session.get()));
            seat->SetID(Brask::PlayerID(id));
            world->session->AddPlayer(seat.get());
            seats.push_back(seat);
        }
    }
    // The histories are emptied while both seats are still in the session, and then the session
    // lets the players go.
    void TearDown() override {
        for (auto& seat : seats)
            seat->ClearTransactionsForUndoRedo();
        world->session->RemoveAllPlayers();
    }
    // The false passed to AddChangeScience lets the amount count towards totalProducedScience too.
    // A piece with continues set belongs to the step before it, and an irreversible one closes the
    // history.
    Ptr<Transaction> science(int amount, bool continues = false, bool irreversible = false) {
        Ptr<Transaction> t(new Transaction());
        t->AddChangeScience(amount, false);
        t->continuesPrevious = continues;
        t->irreversible = irreversible;
        return t;
    }
    VURN::PlayerImage& image(int seat) { return *seats[(size_t)seat]->GetPlayerImage(); }

    // Declared before the seats and so destroyed after them, as they were constructed with its
    // session.
    std::unique_ptr<VURNTest::CardsWorld> world;
    std::vector<Ptr<CountingPlayer>> seats;
};

TEST_F(PerformTest, IrreversibleEndsTheHistory) {
    auto& seat = *seats[0];
    seat.PerformTransaction(science(1).get());
    seat.PerformTransaction(science(2).get());
    EXPECT_EQ(seat.DoneTransactionsCount(), 2);
    // The irreversible step is applied like the others, 1 + 2 + 3 = 6, but it also throws away the
    // two steps done before it, not just itself.
    seat.PerformTransaction(science(3, false, true).get());
    EXPECT_FALSE(seat.CanUndo());
    EXPECT_FALSE(seat.CanRedo());
    EXPECT_EQ(seat.DoneTransactionsCount(), 0);
    EXPECT_EQ(image(0).sciencePoints, 6);
    // With an empty history undo returns null and leaves the points alone.
    EXPECT_EQ(seat.UndoLastTransaction(), nullptr);
    EXPECT_EQ(image(0).sciencePoints, 6);
}

TEST_F(PerformTest, ANewStepDropsWhatWasUndone) {
    auto& seat = *seats[0];
    seat.PerformTransaction(science(1).get());
    seat.UndoLastTransaction();
    EXPECT_TRUE(seat.CanRedo());
    seat.PerformTransaction(science(2).get());
    EXPECT_FALSE(seat.CanRedo());
    EXPECT_EQ(seat.RedoTransaction(), nullptr);
    // Only the second step counts: the first was undone, and a new step makes it impossible to
    // bring back.
    EXPECT_EQ(image(0).sciencePoints, 2);
}

TEST_F(PerformTest, JoinedPiecesUndoAndRedoAsOneStep) {
    auto& seat = *seats[0];
    seat.PerformTransaction(science(100).get());
    // Each amount fills a decimal digit of its own, so the total tells which pieces are applied:
    // 1111 is 100, 1, 10 and 1000 together.
    auto first = science(1), second = science(10, true), third = science(1000, true);
    seat.PerformTransaction(first.get());
    seat.PerformTransaction(second.get());
    seat.PerformTransaction(third.get());
    EXPECT_EQ(image(0).sciencePoints, 1111);

    // Undo goes back through the joined pieces up to the one that does not continue another, and
    // returns that first piece. Redo goes the other way and returns the last.
    EXPECT_EQ(seat.UndoLastTransaction(), first);
    EXPECT_EQ(image(0).sciencePoints, 100);
    EXPECT_EQ(seat.DoneTransactionsCount(), 1);
    // The counts are in pieces, not steps: one undo moved three transactions across.
    EXPECT_EQ(seat.UndoneTransactionsCount(), 3);

    EXPECT_EQ(seat.RedoTransaction(), third);
    EXPECT_EQ(image(0).sciencePoints, 1111);
    EXPECT_EQ(seat.DoneTransactionsCount(), 4);
    EXPECT_FALSE(seat.CanRedo());

    // Undo everything, then redo twice: the plain step first, then the joined group.
    seat.UndoLastTransaction();
    seat.UndoLastTransaction();
    EXPECT_EQ(image(0).sciencePoints, 0);
    EXPECT_EQ(seat.RedoTransaction()->atomics[0]->value1, 100);
    EXPECT_EQ(image(0).sciencePoints, 100);
    EXPECT_EQ(seat.RedoTransaction(), third);
    EXPECT_EQ(image(0).sciencePoints, 1111);

    seat.ClearTransactionsForUndoRedo();
    EXPECT_FALSE(seat.CanUndo());
    EXPECT_FALSE(seat.CanRedo());
}

TEST_F(PerformTest, AJoinedPieceWithoutItsPredecessorIsUndoneAlone) {
    auto& seat = *seats[0];
    seat.PerformTransaction(science(1).get());
    // Clearing the history takes away the step that the next piece claims to continue.
    seat.ClearTransactionsForUndoRedo();
    auto orphan = science(2, true);
    seat.PerformTransaction(orphan.get());
    // Undone alone; the list ran empty before a first piece, so nothing comes back.
    EXPECT_EQ(seat.UndoLastTransaction(), nullptr);
    EXPECT_EQ(image(0).sciencePoints, 1);
    EXPECT_EQ(seat.UndoneTransactionsCount(), 1);
    EXPECT_FALSE(seat.CanUndo());
}

TEST_F(PerformTest, TargetSwitchesAreWalkedBack) {
    auto& seat = *seats[0];
    // The transaction becomes five atomics: a change, the switch to seat 1, a change, the reset
    // and a last change. Seat 0 gets 1 + 2 = 3 and seat 1 gets 5.
    Ptr<Transaction> t(new Transaction());
    t->AddChangeCulture(1);
    t->SetTargetPlayer(seats[1].get());
    t->AddChangeCulture(5);
    t->ResetTargetPlayer();
    t->AddChangeCulture(2);
    seat.PerformTransaction(t.get());
    EXPECT_EQ(image(0).culturePoints, 3);
    EXPECT_EQ(image(1).culturePoints, 5);
    // Performing notes the earlier target in memo1, and undo, running backwards, needs it. The
    // reset at index 3 leads back to seat 1, the 5 is taken from there, and the switch at index 1
    // leads back to seat 0.
    EXPECT_EQ(t->atomics[1]->memo1, 0);  // the target before the switch
    EXPECT_EQ(t->atomics[3]->memo1, 1);  // the target that was reset
    int otherUpdates = seats[1]->updates;

    seat.UndoLastTransaction();
    EXPECT_EQ(image(0).culturePoints, 0);
    EXPECT_EQ(image(1).culturePoints, 0);
    // The seat that was only a target must be refreshed by the undo as well, or its display would
    // keep the old culture.
    EXPECT_GT(seats[1]->updates, otherUpdates);

    seat.RedoTransaction();
    EXPECT_EQ(image(0).culturePoints, 3);
    EXPECT_EQ(image(1).culturePoints, 5);
}

// Points stop at zero, so a change may apply less than it asks for. From 2, a change of -5 applies
// -2; undoing the full amount would give 5 instead of 2.
TEST_F(PerformTest, ChangesCutAtZeroUndoWhatTheyApplied) {
    struct Case {
        int start, amount, afterForward;
        bool countsTowardsTotal;
    } cases[] = {
        {2, -5, 0, true}, {2, 3, 5, true}, {0, -1, 0, true}, {4, -5, 0, false}, {4, 6, 10, false},
    };
    for (const Case& c : cases) {
        auto& seat = *seats[0];
        image(0).sciencePoints = c.start;
        image(0).culturePoints = c.start;
        image(0).totalProducedScience = 50;
        Ptr<Transaction> t(new Transaction());
        // The flag is the reverse of the case's field: true keeps the change out of the total.
        t->AddChangeScience(c.amount, !c.countsTowardsTotal);
        t->AddChangeCulture(c.amount);
        seat.PerformTransaction(t.get());
        EXPECT_EQ(image(0).sciencePoints, c.afterForward);
        EXPECT_EQ(image(0).culturePoints, c.afterForward);
        // The total moves by what was applied, so 50 becomes 48 in the first case and stays 50
        // when 0 is cut at 0.
        int applied = c.afterForward - c.start;
        EXPECT_EQ(image(0).totalProducedScience, 50 + (c.countsTowardsTotal ? applied : 0));
        seat.UndoLastTransaction();
        EXPECT_EQ(image(0).sciencePoints, c.start) << c.start << " " << c.amount;
        EXPECT_EQ(image(0).culturePoints, c.start) << c.start << " " << c.amount;
        EXPECT_EQ(image(0).totalProducedScience, 50);
        seat.RedoTransaction();
        EXPECT_EQ(image(0).sciencePoints, c.afterForward);
        // The cases share one seat, so the history must be empty before the next one sets its own
        // starting points.
        seat.ClearTransactionsForUndoRedo();
    }
}

TEST_F(PerformTest, OpponentWonderStageMarkComesBackAsItWas) {
    auto& seat = *seats[0];
    // Two stages are built in separate steps, so the second finds the mark already set. Undoing it
    // must restore the earlier value, true, and not simply clear the mark; the second undo clears
    // it.
    for (int i = 0; i < 2; ++i) {
        Ptr<Transaction> t(new Transaction());
        t->AddSimpleAction(VURN::Atomic::ABuiltOpponentWonderStage);
        seat.PerformTransaction(t.get());
    }
    EXPECT_TRUE(image(0).opponentWonderBuilt);
    EXPECT_EQ(image(0).opponentWonderStages, 2);
    seat.UndoLastTransaction();
    EXPECT_TRUE(image(0).opponentWonderBuilt);
    EXPECT_EQ(image(0).opponentWonderStages, 1);
    seat.UndoLastTransaction();
    EXPECT_FALSE(image(0).opponentWonderBuilt);
    EXPECT_EQ(image(0).opponentWonderStages, 0);
}

} // namespace
