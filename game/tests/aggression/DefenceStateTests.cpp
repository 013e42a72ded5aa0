// The politics state opens the defence dialog for the defender only when a
// person on this device decides for him; headless games, computer seats
// and other devices' seats keep the path without a dialog. The dialog's
// answer is one the state applies: the attacker's turn goes on.
#include <gtest/gtest.h>

#include <functional>

#include "AggressionWorld.h"
#include "VURNGame.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNChooseOpponentDialog.h"
#include "VURNHandManager.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNTransaction.h"

using AggressionTest::AggressionWorld;
using Brask::Ptr;

namespace {

// The state at the aggression's resolution, put there by the test; its own
// resumption (and so the choice of the dialog) runs unchanged.
class ResolvingState : public VURN::GameSession::PoliticsAndActions {
public:
    explicit ResolvingState(VURN::GameScene* scene) : PoliticsAndActions(scene) {}
    // With an empty body nothing of the base state's initialisation runs, so the phase and the
    // acting player are those that Put writes.
    void Init() override {}
    // Writes the fields directly, without any event leading up to them: `acting` is the player
    // whose answer is awaited, `awaited` the action he must answer. PublishPhase comes last, once
    // the whole set is in place.
    void Put(VURN::Player* acting, VURN::UnresolvedAction* awaited) {
        phase = PoliticsResolution;
        subStep = SubStepNone;
        actingPlayer = Ptr<VURN::Player>(acting);
        resolvedAction = Ptr<VURN::UnresolvedAction>(awaited);
        PublishPhase();
    }
    // Hands the event straight to the state's own handler under a fresh transaction; the player it
    // is applied for is the one the event itself names.
    EventExit Apply(VURN::BaseGameEvent& event) {
        transaction = new VURN::Transaction();
        return ApplyTurnAndPoliticsEvent(&event, event.GetPlayer());
    }
    VURN::Player* Acting() const { return actingPlayer.get(); }
};

class DefenceState : public ::testing::Test {
protected:
    void SetUp() override {
        // The test world runs headless; a person plays here.
        world.game->SetHeadless(false);
        // Seat 1 attacks and seat 0 defends, the roles the first two tests rely on.
        world.session->SetTurnPlayer(&world.Seat(1));
        state = new ResolvingState(world.scene.get());
        world.session->SetState(Ptr<QOR::State>(state.get()), false);
        world.Image(1).strengthRating = 6;
        action = world.Aggression("RAID_I", 1, 0, 6, 2, 2, {"BONUS_I", "RAID_I"});
    }
    void TearDown() override {
        for (int i = 0; i < 2; ++i)
            world.Seat(i).ClearTransactionsForUndoRedo();
        world.game->SetHeadless(true);
        world.session->ClearStates();
    }
    // Null both when no dialog is open and when the open one is of another class. The raw pointer
    // does not keep the dialog alive, so it is good only while the scene holds it.
    VURN::PlayDefenseCardsDialog* Shown() const {
        Ptr<VURN::Dialog> dialog = world.scene->GetDialogForCurrentUnresolvedAction();
        return dialog && dialog->Is(VURN::PlayDefenseCardsDialog::CLASS_NAME)
                   ? static_cast<VURN::PlayDefenseCardsDialog*>(dialog.get())
                   : nullptr;
    }

    AggressionWorld world;
    Ptr<ResolvingState> state;
    VURN::UnresolvedAction* action = nullptr;
};

TEST_F(DefenceState, TheDialogIsShownOnlyWhenAPersonOnThisDeviceDefends) {
    const struct {
        const char* name;
        // Changes one condition of the SetUp baseline. The rows share one world, so whatever is
        // changed here has to be put back at the end of the loop.
        std::function<void(AggressionWorld&)> arrange;
        bool shown;
    } cases[] = {
        {"this device's person", [](AggressionWorld&) {}, true},
        {"a computer seat", [](AggressionWorld& w) { w.Seat(0).CreateAI(1); }, false},
        {"a headless game", [](AggressionWorld& w) { w.game->SetHeadless(true); }, false},
        {"another device's seat", [](AggressionWorld& w) { w.session->SetThisPlayer(&w.Seat(1)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(world);
        state->Put(&world.Seat(0), action);
        state->OnResume();
        VURN::PlayDefenseCardsDialog* dialog = Shown();
        EXPECT_EQ(dialog != nullptr, c.shown);
        if (dialog) {
            EXPECT_EQ(dialog->GetParent(), world.scene->GetRootArea());
            EXPECT_TRUE(dialog->IsShown());
            EXPECT_EQ(dialog->GetDefender(), &world.Seat(0));
            // Resuming again keeps the open dialog and its choice.
            state->OnResume();
            EXPECT_EQ(Shown(), dialog);
        }
        // Without this the dialog of the first row would still be found in the second, which
        // expects none.
        state->DestroyUnresolvedActionDialog();
        // Runs after every row, also those that gave the seat no computer player.
        world.Seat(0).RemoveAI();
        world.game->SetHeadless(false);
        world.session->SetThisPlayer(&world.Seat(0));
    }
}

TEST_F(DefenceState, TheConcessionSentByTheDialogIsAppliedAndTheAttackerGoesOn) {
    state->Put(&world.Seat(0), action);
    state->OnResume();
    VURN::PlayDefenseCardsDialog* dialog = Shown();
    ASSERT_NE(dialog, nullptr);
    world.Settle();
    world.Tap(*dialog->GetConcedeButton());
    std::vector<VURN::EventAggresionDefense*> sent = world.Sent<VURN::EventAggresionDefense>();
    // Must stop the test on failure, since sent[0] is read next.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(state->Apply(*sent[0]), VURN::GameSession::PoliticsAndActions::EventExit::Show);
    // Put made seat 0 the acting player; once the concession is applied it is the turn player,
    // seat 1, who acts again.
    EXPECT_EQ(state->Acting(), &world.Seat(1));
    EXPECT_EQ(world.scene->GetDialogForCurrentUnresolvedAction(), nullptr);
}

} // namespace

namespace {

TEST_F(DefenceState, TheTargetDialogOpensOnlyForThisDevicesPerson) {
    // The roles turn round here: seat 0 now plays the card and seat 1 is the possible target.
    world.session->SetTurnPlayer(&world.Seat(0));
    // 8 against the 6 that SetUp gave seat 1, so the target is the weaker one.
    world.Image(0).strengthRating = 8;
    world.DealDefined(0, "{id: SPY, age: 1, type: A}");
    VURN::HandManager* hand = world.Seat(0).GetHandManager();
    // Takes the last card of the hand as the one just dealt.
    VURN::MilitaryCard* card = hand->GetMilitaryCardOnIndex(hand->GetMilitaryCardsCount() - 1);
    // Counts afresh on each call, so the two counts below do not add up.
    auto openDialogs = [&] {
        std::vector<Ptr<QOR::Component>> found;
        world.scene->GetRootArea()->GetChildrenByType(VURN::ChooseOpponentDialog::CLASS_NAME, found, false);
        return found.size();
    };
    // The refused case goes first, while no dialog is open; the second call then differs only in
    // the computer player being gone.
    world.Seat(0).CreateAI(1);
    EXPECT_FALSE(state->ShowMilitaryOpponentSelection(card));
    world.Seat(0).RemoveAI();
    EXPECT_EQ(openDialogs(), 0u);
    EXPECT_TRUE(state->ShowMilitaryOpponentSelection(card));
    EXPECT_EQ(openDialogs(), 1u);
}

} // namespace
