// The dialogs on the board and the reminders that bring them back: the
// stack of shown dialogs, a tapped reminder reopening the minimised dialog
// of the action being resolved or showing the action's card, and the
// pulse that leads the player back to a waiting decision.
#include "InputWorld.h"

#include "VURNActionMenu.h"
#include "VURNAvatar.h"
#include "VURNCardDetailArea.h"
#include "VURNGameEvent.h"
#include "VURNGameSessionStates.h"
#include "VURNMilitary.h"
#include "VURNPlayerImage.h"
#include "VURNReminder.h"
#include "VURNUnresolvedAction.h"

#include <memory>

using Brask::Ptr;
using SceneInputTest::InputWorld;
using VURN::UnresolvedAction;

namespace {

// Two seats share one board: me is the first player, other the second, both plain pointers into
// the world and valid only as long as it lives. The state is the session's current one and names
// the action being resolved, which ties a dialog to its reminder.
class SceneReminders : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<InputWorld>();
        me = world->players[0].get();
        other = world->players[1].get();
        state = new VURN::GameSession::BaseState(world->scene.get());
        world->session->SetCurrentState(state);
    }
    void TearDown() override {
        // The state was built on the world's scene, so the fixture lets go of it before the world
        // is destroyed.
        state = nullptr;
        world.reset();
    }
    // An action queued for the seat, with its reminder.
    UnresolvedAction* Owe(VURN::Player& seat, UnresolvedAction::Type kind, const char* card) {
        // Kinds without a card pass null and get a null military card.
        VURN::Military* military = card ? VURN::BaseGameEvent::GetMilitaryByID(card) : nullptr;
        // A war also needs its two players, and their order counts: with me second, the reminder
        // card's test expects the text for the defender.
        Ptr<UnresolvedAction> action(kind == UnresolvedAction::War
                                         ? new UnresolvedAction(kind, military, other, me, 0)
                                         : new UnresolvedAction(kind, military));
        seat.AddUnresolvedAction(action.get(), false);
        // The local Ptr ends here, so the caller's plain pointer relies on the seat holding the
        // action until RemoveUnresolvedAction.
        return action.get();
    }
    // Finds the reminder by the identity of its action, not by kind or card. Null if the seat has
    // none for it; one action owed by two seats has a separate reminder at each.
    Ptr<VURN::Reminder> ReminderOf(VURN::Player& seat, UnresolvedAction* action) {
        for (int i = 0; i < seat.GetRemindersCount(); ++i)
            if (seat.GetReminderOnIndex(i)->GetAction() == action)
                return Ptr<VURN::Reminder>(seat.GetReminderOnIndex(i));
        return nullptr;
    }
    // The action's dialog, shown and then minimised by the back key.
    Ptr<VURN::Dialog> MinimisedDialogFor(UnresolvedAction* action) {
        // The action has to be current first, because SetDialogForCurrentUnresolvedAction is given
        // only the dialog. The back key comes last: it closes the newest window, which is then
        // this dialog.
        state->SetCurrentlyResolvedAction(action);
        Ptr<VURN::Dialog> dialog = world->ShowDialog();
        world->scene->SetDialogForCurrentUnresolvedAction(dialog);
        world->BackKey();
        return dialog;
    }

    std::unique_ptr<InputWorld> world;
    VURN::Player* me = nullptr;
    VURN::Player* other = nullptr;
    Ptr<VURN::GameSession::BaseState> state;
};

TEST_F(SceneReminders, TheStackKeepsTheOthersOrderWhenOneIsHidden) {
    Ptr<VURN::Dialog> a = world->ShowDialog();
    Ptr<VURN::Dialog> b = world->ShowDialog();
    ASSERT_EQ(2u, world->scene->GetShownDialogs().size());
    // The older dialog is hidden first, so the newer one must stay on the stack although it was
    // not the one on top.
    a->Hide(false);
    ASSERT_EQ(1u, world->scene->GetShownDialogs().size());
    EXPECT_EQ(b, world->scene->GetShownDialogs().back());
    a->Hide(false);
    EXPECT_EQ(1u, world->scene->GetShownDialogs().size()) << "a dialog not on the stack changes nothing";
    b->Hide(false);
    EXPECT_TRUE(world->scene->GetShownDialogs().empty());
}

TEST_F(SceneReminders, BackMinimisesTheDialogAndItsReminderBringsItBack) {
    world->scene->ZoomInPlayer(me, true);
    UnresolvedAction* loss = Owe(*me, UnresolvedAction::PopulationLoss, nullptr);
    Ptr<VURN::Dialog> dialog = MinimisedDialogFor(loss);
    ASSERT_FALSE(dialog->IsShown());
    EXPECT_EQ(world->scene->GetRootArea(), dialog->GetParent());
    // The back key was used up by the dialog and did not go on to the pause menu.
    EXPECT_FALSE(world->Pause().IsPauseMenuShown());

    world->scene->OnReminderTapped(ReminderOf(*me, loss));
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog, world->scene->GetShownDialogs().back());
    // The reminder is looked up again after the tap instead of being kept from before it.
    EXPECT_EQ(VURN::Button::Pushed, ReminderOf(*me, loss)->GetState()) << "pushed, back to normal later";
}

TEST_F(SceneReminders, AWarOnAnotherTableauShowsTheCardButAColonyAuctionReopens) {
    struct Case {
        UnresolvedAction::Type kind;
        const char* card;
        bool reopens;
    };
    // Both actions have a minimised dialog and are tapped while the other tableau is shown; only
    // the kind of action decides whether the dialog or the card appears.
    for (const Case& c : {Case{UnresolvedAction::War, "WAR_I", false},
                          Case{UnresolvedAction::MilitaryCardDecision, "COLONY_I", true}}) {
        SCOPED_TRACE(c.card);
        // The auction's decision is every seat's current one; the war is mine.
        UnresolvedAction* action = Owe(*me, c.kind, c.card);
        // The same action object is given to the second seat, which thereby gets its own reminder
        // for it.
        if (c.kind != UnresolvedAction::War)
            other->AddUnresolvedAction(action, false);
        world->scene->ZoomInPlayer(me, true);
        Ptr<VURN::Dialog> dialog = MinimisedDialogFor(action);
        // The tableau changes only after the dialog has been minimised, so the dialog belongs to a
        // decision begun on the own tableau.
        world->scene->ZoomInPlayer(other, true);
        // The war has a reminder only at my seat; for the auction the one tapped is that of the
        // seat being shown.
        Ptr<VURN::Reminder> reminder = ReminderOf(c.kind == UnresolvedAction::War ? *me : *other, action);
        ASSERT_NE(nullptr, reminder);
        world->scene->OnReminderTapped(reminder);
        EXPECT_EQ(c.reopens, dialog->IsShown());
        VURN::CardDetailArea* detail = world->scene->GetCardDetailArea();
        // Exactly one of the two opens: the card for the war, the dialog for the auction.
        EXPECT_EQ(!c.reopens, detail->IsShown()) << "the card grows from the reminder instead";
        if (!c.reopens) {
            ASSERT_NE(nullptr, detail->GetCard());
            EXPECT_TRUE(detail->GetCard()->HasStatus(VURN::MyCard::CSReminderCard));
            // Left open, the card would fail the auction's case, which expects no card to be
            // shown.
            detail->Hide(false);
        }
        dialog->Hide(false);
        // The next case starts with no action owed. The war was never given to the other seat, so
        // the second call has nothing to remove there.
        me->RemoveUnresolvedAction(action);
        other->RemoveUnresolvedAction(action);
    }
}

// The card opened from a reminder belongs to the shown tableau's player and
// its menu tells what the pending action waits for, not what the card does.
TEST_F(SceneReminders, AReminderCardTellsWhatItsPendingActionWaitsFor) {
    // The test sets the texts itself, so the strings compared below do not depend on the game's
    // own texts.
    world->game->GetGTexts()->SetText("desc-reminder-war-you-defender", "The war waits for you");
    world->game->GetGTexts()->SetText("desc-reminder-war-cont-other", "It goes on");
    // No dialog is made for this war, so the tap can only lead to the card.
    UnresolvedAction* war = Owe(*me, UnresolvedAction::War, "WAR_I");
    world->scene->ZoomInPlayer(other, true);
    world->scene->OnReminderTapped(ReminderOf(*me, war));
    VURN::CardDetailArea* detail = world->scene->GetCardDetailArea();
    ASSERT_TRUE(detail->IsShown());
    // The action is mine, but the card goes to the player whose tableau is shown.
    EXPECT_EQ(other, detail->GetCard()->GetOwner());
    VURN::ActionMenu* menu = detail->GetActionMenu();
    ASSERT_NE(nullptr, menu);
    EXPECT_STREQ("The war waits for you", menu->GetDescription().c_str());
    EXPECT_STREQ("It goes on", menu->GetAdditionalDescription().c_str());
    // The card only informs: it offers no action to choose.
    EXPECT_TRUE(menu->GetButtons().empty());
    // The action resolved meanwhile: a refresh still reads it.
    me->RemoveUnresolvedAction(war);
    detail->SetGenericUI();
    // The menu is fetched again, since the pointer taken before the refresh need not be the
    // current one.
    EXPECT_STREQ("The war waits for you", detail->GetActionMenu()->GetDescription().c_str());
    detail->Hide(false);
}

TEST_F(SceneReminders, AnEndOfGameReminderWithoutItsDialogDoesNothing) {
    world->scene->ZoomInPlayer(me, true);
    UnresolvedAction* end = Owe(*me, UnresolvedAction::EndOfGame, nullptr);
    // The action has neither a dialog nor a card, so the tap must open neither.
    world->scene->OnReminderTapped(ReminderOf(*me, end));
    EXPECT_TRUE(world->scene->GetShownDialogs().empty());
    EXPECT_FALSE(world->scene->GetCardDetailArea()->IsShown());
}

TEST_F(SceneReminders, AWaitingMinimisedDialogPulsesTheReminderOrTheAvatar) {
    // Without the overview the seats have no avatar, and the check for one below would fail.
    world->scene->CreatePlayersOverview(); // the seats' avatars
    world->scene->ZoomInPlayer(me, true);
    UnresolvedAction* loss = Owe(*me, UnresolvedAction::PopulationLoss, nullptr);
    Ptr<VURN::Dialog> dialog = MinimisedDialogFor(loss);
    Ptr<VURN::Reminder> reminder = ReminderOf(*me, loss);
    world->scene->EmphasizeVisualNotification();
    EXPECT_TRUE(reminder->HasVisualState(QOR::Component::Pulsing)) << "on the own tableau";

    // Cleared by hand, so that a pulse seen after the next call could only come from that call.
    reminder->SetPulsing(false);
    Ptr<VURN::Avatar> avatar = me->GetPlayerAvatar();
    ASSERT_NE(nullptr, avatar);
    world->scene->ZoomInPlayer(other, true);
    world->scene->EmphasizeVisualNotification();
    EXPECT_FALSE(reminder->HasVisualState(QOR::Component::Pulsing));
    EXPECT_TRUE(avatar->HasVisualState(QOR::Component::Pulsing)) << "leads back to the own tableau";

    // Set by hand first: the call must take the pulse away while the dialog shows, not merely
    // refrain from starting one.
    avatar->SetVisualState(QOR::Component::Pulsing, true);
    dialog->Show();
    world->scene->EmphasizeVisualNotification();
    EXPECT_FALSE(avatar->HasVisualState(QOR::Component::Pulsing)) << "nothing while the dialog shows";
}

// The info line of a minimised dialog asks to be tapped ("Tap here to go
// back ..."): a click on it brings the dialog back, on the own tableau
// unless the action concerns every player.
TEST_F(SceneReminders, AClickOnTheInfoLineBringsBackTheMinimisedDialog) {
    // otherShown tells whether the other tableau is in view when the line is clicked,
    // backOnOwnTableau whose tableau must be in view afterwards.
    struct Case {
        const char* what;
        UnresolvedAction::Type kind;
        const char* card;
        bool otherShown;
        bool backOnOwnTableau;
    };
    for (const Case& c : {Case{"a loss on the own tableau", UnresolvedAction::PopulationLoss, nullptr, false, true},
                          Case{"a war seen from another tableau", UnresolvedAction::War, "WAR_I", true, true},
                          Case{"a colony auction seen from another tableau", UnresolvedAction::MilitaryCardDecision,
                               "COLONY_I", true, false}}) {
        SCOPED_TRACE(c.what);
        UnresolvedAction* action = Owe(*me, c.kind, c.card);
        if (c.kind == UnresolvedAction::MilitaryCardDecision)
            other->AddUnresolvedAction(action, false);
        world->scene->ZoomInPlayer(me, true);
        // Time passes after each change of tableau, so that the next step does not fall into the
        // middle of it.
        world->Ticks(40, 50);
        Ptr<VURN::Dialog> dialog = MinimisedDialogFor(action);
        if (c.otherShown)
            world->scene->ZoomInPlayer(other, true);
        world->Ticks(40, 50);
        ASSERT_FALSE(dialog->IsShown());
        world->scene->SetGenericUI(); // as every state's refresh does
        // A real tap on the label, so the input's whole way to the scene is tested and not just a
        // handler.
        world->Tap(*world->scene->GetInfoLabel());
        EXPECT_TRUE(dialog->IsShown());
        // The war's click leads from the other tableau back to mine; the auction's dialog opens
        // over the other one, which stays.
        EXPECT_EQ(c.backOnOwnTableau ? me : other, world->scene->GetShownPlayer());
        dialog->Hide(false);
        // The dialog is hidden and given time before the action goes, so the next case begins with
        // a clear board.
        world->Ticks(20, 50);
        me->RemoveUnresolvedAction(action);
        other->RemoveUnresolvedAction(action);
    }
}

} // namespace
