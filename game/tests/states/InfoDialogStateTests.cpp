// The state that shows an information dialog: a person closes it however
// late; with computer players only it goes by itself after five seconds, in a
// headless game at once; a replay without animation never shows it.
#include "SceneWorld.h"
#include "VURNDialog.h"
#include "VURNShowInfoDialogState.h"

using SceneTest::SceneWorld;
using VURN::GameSession;

namespace {

// One row of the table below: who sits at the game and how long the dialog may stay. `what` goes
// into each failure message, since all rows run in one test.
struct Table {
    const char* what;
    bool headless;
    bool computersOnly;
    // The game time after which it goes by itself; -1: it waits for a person.
    int closesAfterMs;
};

// A seat that counts as a computer player. Two of these in place of the world's own seats make a
// table without a person.
class ComputerSeat : public SceneTest::RecordingSeat {
public:
    using RecordingSeat::RecordingSeat;
    bool HasAI() const override { return true; }
};

// Runs frames of 100 ms until the state is gone; the game time it took, or -1.
int msUntilPopped(GameSession& session, const Brask::Ptr<QOR::State>& state, int limitMs) {
    // The state is looked for before each update, so the result is the game time already fed in:
    // gone before any update gives 0, gone in the first update gives 100, and one that ends once
    // 5000 ms have passed is noticed at 5000.
    for (int elapsed = 0; elapsed <= limitMs; elapsed += 100) {
        // Only the current state is compared, so a state covered by another one would count as
        // gone too.
        if (session.GetCurrentState() != state)
            return elapsed;
        session.update(100);
    }
    return -1;
}

TEST(InformationDialogState, WhoIsAtTheTableDecidesWhetherTheDialogWaits) {
    const Table cases[] = {
        {"a person plays", false, false, -1},
        {"computer players only", false, true, GameSession::ShowInfoDialogState::kUnattendedCloseMs},
        {"headless", true, false, 0},
        {"headless, computer players only", true, true, 0},
    };
    for (const Table& c : cases) {
        // A fresh world for each row, so that the headless flag and the swapped seats of one row
        // don't reach the next.
        SceneWorld world;
        world.game->SetHeadless(c.headless);
        GameSession& session = *world.session;
        if (c.computersOnly) {
            session.RemoveAllPlayers();
            for (int i = 0; i < 2; ++i) {
                Brask::Ptr<ComputerSeat> seat(new ComputerSeat(&session));
                seat->SetID(Brask::PlayerID(10 + i));
                session.AddPlayer(seat.get());
            }
        }
        // Kept from before the dialog's state goes on top: closing must lead back to this very
        // state.
        Brask::Ptr<QOR::State> below = session.GetCurrentState();
        Brask::Ptr<VURN::Dialog> dialog(new VURN::Dialog());
        Brask::Ptr<QOR::State> state(new GameSession::ShowInfoDialogState(world.scene.get(), dialog));
        session.SetSubState(state, true);
        // The headless rows expect this as well: the dialog opens together with the state and goes
        // only in a later update.
        EXPECT_TRUE(dialog->IsShown()) << c.what;

        int popped = msUntilPopped(session, state, 60000);
        // Zero is a real closing time (headless), so only -1 selects the waiting branch.
        if (c.closesAfterMs >= 0) {
            EXPECT_GE(popped, c.closesAfterMs) << c.what;
            // Two frames of 100 ms are allowed on top: a headless row passes with 0, 100 or 200.
            EXPECT_LE(popped, c.closesAfterMs + 200) << c.what;
            EXPECT_EQ(session.GetCurrentState(), below) << c.what;
            EXPECT_FALSE(dialog->IsShown()) << c.what;
        } else {
            EXPECT_EQ(popped, -1) << c.what << ": a minute later it still waits";
            EXPECT_TRUE(dialog->IsShown()) << c.what;
        }
    }
}

TEST(InformationDialogState, AReplayWithoutAnimationNeverShowsTheDialog) {
    SceneWorld world;
    // The same set-up as the row where a person plays, so the loading flag set next is the only
    // difference.
    world.game->SetHeadless(false);
    GameSession& session = *world.session;
    // Must be on before the state is entered, as the dialog is expected to be absent right after
    // that call.
    session.SetIsLoading(true);
    Brask::Ptr<QOR::State> below = session.GetCurrentState();
    Brask::Ptr<VURN::Dialog> dialog(new VURN::Dialog());
    Brask::Ptr<QOR::State> state(new GameSession::ShowInfoDialogState(world.scene.get(), dialog));
    session.SetSubState(state, true);
    EXPECT_FALSE(dialog->IsShown());
    // Without a parent the dialog was not merely hidden: it isn't attached to anything.
    EXPECT_EQ(dialog->GetParent(), nullptr);
    // A step of 0 ms shows that the end doesn't hang on passing time.
    session.update(0);
    EXPECT_EQ(session.GetCurrentState(), below) << "it ends at its first step";
}

TEST(InformationDialogState, ClearsTheInfoLineAndAllowsTheHandOver) {
    SceneWorld world;
    world.game->SetHeadless(false);
    Brask::Ptr<VURN::Dialog> dialog(new VURN::Dialog());
    Brask::Ptr<GameSession::ShowInfoDialogState> state(
        new GameSession::ShowInfoDialogState(world.scene.get(), dialog));
    // Filled first, so that the empty line expected after entering the state is not just its
    // initial value.
    state->SetInfo("Your turn");
    world.session->SetSubState(Brask::Ptr<QOR::State>(state.get()), true);
    EXPECT_EQ(state->GetInfo(), "");
    EXPECT_TRUE(state->AllowsHotSeatChange());
    EXPECT_TRUE(state->Is(GameSession::BaseState::CLASS_NAME));
    EXPECT_STREQ(state->GetQORClassName(), "GameSession::ShowInfoDialogState");
}

} // namespace
