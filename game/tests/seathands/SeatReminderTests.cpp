// The seat's reminders of owed decisions: they follow the rules image's
// queues (wars first, then by priority), wait while arrangement is held,
// lead the bar when a resolution is undone, and carry the
// declared war card to the discard and back. Seats built as the game's
// set-up builds them, on the tableau's headless world.
#include <gtest/gtest.h>

#include "SeatWorld.h"
#include "VURNGameSessionStates.h"
#include "VURNInvisibleDeck.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNReminder.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>

using Brask::Ptr;
using VURN::UnresolvedAction;

namespace {

// Two seats share one headless world, and the tests drive the first through its calls for adding,
// resolving and undoing actions. The rules image keeps wars and other decisions in separate
// queues, and the bar merges them into one row of reminders. Resolving takes an action out of its
// queue into the seat's resolved list, and undoing brings the latest one back and puts its
// reminder in front. Shown turns the bar into a list of actions, so most checks compare whole
// orders. Some tests change the image or run transactions directly to show that the bar follows
// either way.
class SeatReminderTest : public ::testing::Test {
protected:
    SeatReminderTest() : seat(world.AddSeat(0)), other(world.AddSeat(1)) {}

    // Without a card name the action gets a null military card, as the kinds that stem from no
    // card have.
    Ptr<UnresolvedAction> Action(UnresolvedAction::Type kind, const char* card = nullptr) {
        return Ptr<UnresolvedAction>(new UnresolvedAction(kind, card ? world.Mil(card) : nullptr));
    }
    Ptr<UnresolvedAction> War(const char* card, VURN::Player& initiator, VURN::Player& target) {
        return Ptr<UnresolvedAction>(new UnresolvedAction(UnresolvedAction::War, world.Mil(card), &initiator, &target, 0));
    }
    // The actions of the reminders, in the bar's order.
    std::vector<UnresolvedAction*> Shown() const {
        // The list holds plain pointers; the tests keep the actions alive through their own
        // handles.
        std::vector<UnresolvedAction*> shown;
        for (int i = 0; i < seat.GetRemindersCount(); ++i)
            shown.push_back(seat.GetReminderOnIndex(i)->GetAction());
        return shown;
    }
    // The search goes by the card object itself, so another card of the same kind would not count
    // as known.
    static bool Knows(const VURN::Player& player, const VURN::MilitaryCard* card) {
        const auto& known = player.GetMyMilitaryDiscard();
        return std::any_of(known.begin(), known.end(), [card](const auto& entry) { return entry.get() == card; });
    }

    // The world has to be declared before the two references, since members are initialised in
    // this order and AddSeat needs a finished world.
    SeatTest::SeatWorld world;
    VURN::Player& seat;
    VURN::Player& other;
};

TEST_F(SeatReminderTest, RemindersFollowTheQueuesWarsFirst) {
    Ptr<UnresolvedAction> loss = Action(UnresolvedAction::PopulationLoss);
    Ptr<UnresolvedAction> aggression = Action(UnresolvedAction::Aggression, "RAID_1");
    Ptr<UnresolvedAction> secondLoss = Action(UnresolvedAction::PopulationLoss);
    Ptr<UnresolvedAction> war = War("WAR_OVER_TERRITORY", other, seat);
    Ptr<UnresolvedAction> next = Action(UnresolvedAction::Shortage);

    // The arrival order differs from the expected one on purpose: the loss comes first, yet the
    // aggression is to stand before it.
    seat.AddUnresolvedAction(loss.get(), false);
    seat.AddUnresolvedAction(aggression.get(), false);
    seat.AddUnresolvedAction(secondLoss.get(), false);
    EXPECT_FALSE(seat.GetPlayerArea()->IsWarSkyShown());
    seat.AddUnresolvedAction(war.get(), false);
    // The sky appears with the first queued war; the three actions before it left it off.
    EXPECT_TRUE(seat.GetPlayerArea()->IsWarSkyShown());
    // Equal priorities keep their arrival order; the war shows first though it came last.
    EXPECT_EQ(Shown(), (std::vector<UnresolvedAction*>{war.get(), aggression.get(), loss.get(), secondLoss.get()}));

    // With the next flag: right behind the action being resolved.
    seat.AddUnresolvedAction(next.get(), true);
    // The aggression is the action being resolved, so the shortage goes directly behind it and
    // ahead of both losses. The war keeps its lead, as the flag only concerns the other queue.
    const std::vector<UnresolvedAction*> expected{war.get(), aggression.get(), next.get(), loss.get(), secondLoss.get()};
    EXPECT_EQ(Shown(), expected);
    // Queued ones are not queued twice.
    seat.AddUnresolvedAction(loss.get(), false);
    // Repeating an add is harmless in both queues: neither the war nor the loss gets a second
    // reminder.
    seat.AddUnresolvedAction(war.get(), false);
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(seat.GetReminderOnIndex(-1), nullptr);
    // Five reminders make 4 the last valid index, so 5 is the first one past the end.
    EXPECT_EQ(seat.GetReminderOnIndex(5), nullptr);
    EXPECT_EQ(seat.FindReminderByMilitary(world.Mil("RAID_1")), seat.GetReminderOnIndex(1));
    EXPECT_EQ(seat.FindReminderByMilitary(world.Mil("LEGION")), nullptr);

    seat.RemoveUnresolvedAction(war.get());
    EXPECT_FALSE(seat.GetPlayerArea()->IsWarSkyShown());
    EXPECT_EQ(Shown(), (std::vector<UnresolvedAction*>{aggression.get(), next.get(), loss.get(), secondLoss.get()}));
    // Removing the war does not touch this queue, which still holds the four other decisions.
    EXPECT_EQ(seat.GetPlayerImage()->unresolvedActions.size(), 4u);
}

TEST_F(SeatReminderTest, HeldArrangementListsButPlacesOnRelease) {
    QOR::Area& bar = *seat.GetReminderBar();
    seat.SetRemindersArrangementHeld(true);
    Ptr<UnresolvedAction> loss = Action(UnresolvedAction::PopulationLoss);
    Ptr<UnresolvedAction> shortage = Action(UnresolvedAction::Shortage);
    seat.AddUnresolvedAction(loss.get(), false);
    seat.AddUnresolvedAction(shortage.get(), false);
    // The list already grows while arrangement is held; only the placing waits, which the missing
    // parents below show.
    ASSERT_EQ(seat.GetRemindersCount(), 2);
    EXPECT_EQ(seat.GetReminderOnIndex(0)->GetParent(), nullptr);
    EXPECT_EQ(seat.GetReminderOnIndex(1)->GetParent(), nullptr);

    seat.SetRemindersArrangementHeld(false);
    seat.ArrangeReminders();
    // Scaled to the bar's height, side by side with a gap of 20, centred on their places.
    const float H = bar.GetHeight();
    // A reminder is 128 high before scaling. For a bar 64 high s is 0.5, so the first is centred
    // at 89 · 0.5 / 2 = 22.25 and the second at 44.5 + 20 + 27 = 91.5; the gap is not scaled.
    const float s = H / 128;
    const VURN::Reminder& first = *seat.GetReminderOnIndex(0);  // the shortage: priority 1, 89 wide
    const VURN::Reminder& second = *seat.GetReminderOnIndex(1); // the loss: 108 wide
    EXPECT_EQ(first.GetAction(), shortage.get());
    EXPECT_EQ(first.GetParent(), &bar);
    EXPECT_EQ(second.GetParent(), &bar);
    EXPECT_FLOAT_EQ(first.GetScaleX(), s);
    EXPECT_FLOAT_EQ(first.GetX(), 89 * s / 2);
    EXPECT_FLOAT_EQ(second.GetX(), 89 * s + 20 + 108 * s / 2);
    EXPECT_FLOAT_EQ(first.GetY(), H / 2);
    EXPECT_EQ(first.GetColor().a, 255);
}

TEST_F(SeatReminderTest, ResolvingStepsTheIndexBackButNotBelowZero) {
    // From 2 the index steps back to 1; from 0 it would become -1 and has to stay at 0.
    for (int index : {0, 2}) {
        SCOPED_TRACE(index);
        Ptr<UnresolvedAction> head = Action(UnresolvedAction::Aggression, "RAID_1");
        seat.AddUnresolvedAction(head.get(), false);
        // The action comes from a temporary handle, so it lives on only through the queue's own
        // reference.
        seat.AddUnresolvedAction(Action(UnresolvedAction::PopulationLoss).get(), false);
        // The index is written straight into the image, because the test is about the step back
        // and not about how the index got there.
        seat.GetPlayerImage()->nextUnresolvedIndex = index;
        seat.ResolveCurrentAction();
        EXPECT_EQ(seat.GetPlayerImage()->nextUnresolvedIndex, std::max(0, index - 1));
        EXPECT_EQ(seat.GetResolvedActions().back(), head);
        EXPECT_FALSE(seat.GetPlayerImage()->HasUnresolvedAction(head.get()));
        EXPECT_EQ(seat.GetRemindersCount(), 1);
        // The leftover loss is resolved too, so that the next round starts with empty queues on
        // the same seat.
        seat.ResolveCurrentAction();
    }
}

TEST_F(SeatReminderTest, UndoneResolutionLeadsTheBarWhateverItsKind) {
    Ptr<UnresolvedAction> aggression = Action(UnresolvedAction::Aggression, "RAID_1");
    Ptr<UnresolvedAction> loss = Action(UnresolvedAction::PopulationLoss);
    Ptr<UnresolvedAction> war = War("WAR_OVER_CULTURE", other, seat);
    seat.AddUnresolvedAction(aggression.get(), false);
    seat.AddUnresolvedAction(loss.get(), false);
    seat.AddUnresolvedAction(war.get(), false);

    // The war stands first on the bar, but this call takes from the other queue, so the aggression
    // goes and the war stays.
    seat.ResolveCurrentAction();
    EXPECT_EQ(Shown(), (std::vector<UnresolvedAction*>{war.get(), loss.get()}));
    seat.UndoResolveCurrentAction();
    // In front of the waiting war, though the war stays first in the queues.
    EXPECT_EQ(Shown(), (std::vector<UnresolvedAction*>{aggression.get(), war.get(), loss.get()}));
    // The lead is a matter of the bar alone. The image still names the war as the next war and the
    // aggression as the current action.
    EXPECT_EQ(seat.GetPlayerImage()->GetNextWarToBeResolved(), war.get());
    EXPECT_EQ(seat.GetPlayerImage()->GetCurrentUnresolvedAction(), aggression.get());
    // Undoing takes the action off the resolved list again, so it can be resolved anew.
    EXPECT_TRUE(seat.GetResolvedActions().empty());

    // A resolved war goes into the same list as other decisions, which is why the same undo call
    // brings it back.
    seat.ResolveCurrentWar();
    EXPECT_FALSE(seat.GetPlayerArea()->IsWarSkyShown());
    seat.UndoResolveCurrentAction();
    // The war now leads as the action undone last, and the sky returns with it.
    EXPECT_EQ(Shown(), (std::vector<UnresolvedAction*>{war.get(), aggression.get(), loss.get()}));
    EXPECT_TRUE(seat.GetPlayerArea()->IsWarSkyShown());
}

// The game undoes a resolution only by undoing its transaction; the bar
// then follows the image's queues, and the undone decision still leads it.
TEST(SeatReminders, ResolutionUndoneWithItsTransactionLeadsTheBar) {
    // Each row names the atomic step that resolves and the action it concerns: one takes from the
    // decisions, the other from the wars.
    const struct {
        const char* name;
        VURN::Atomic::AtomicType resolution;
        bool warUndone;
    } rows[] = {
        {"decision", VURN::Atomic::AResolveUnresolvedAction, false},
        {"war", VURN::Atomic::AResolveWar, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets its own world, so transactions and consistency counts of one do not reach
        // the other.
        SeatTest::SeatWorld w;
        VURN::Player& me = w.AddSeat(0);
        VURN::Player& foe = w.AddSeat(1);
        Ptr<UnresolvedAction> aggression(new UnresolvedAction(UnresolvedAction::Aggression, w.Mil("RAID_1")));
        Ptr<UnresolvedAction> loss(new UnresolvedAction(UnresolvedAction::PopulationLoss, nullptr));
        Ptr<UnresolvedAction> war(new UnresolvedAction(UnresolvedAction::War, w.Mil("WAR_OVER_CULTURE"), &foe, &me, 0));
        me.AddUnresolvedAction(aggression.get(), false);
        me.AddUnresolvedAction(loss.get(), false);
        me.AddUnresolvedAction(war.get(), false);
        auto shown = [&me] {
            std::vector<UnresolvedAction*> actions;
            for (int i = 0; i < me.GetRemindersCount(); ++i)
                actions.push_back(me.GetReminderOnIndex(i)->GetAction());
            return actions;
        };
        // Whichever action the step resolves, the other one of the pair stays queued and must
        // stand before the loss.
        UnresolvedAction* undone = r.warUndone ? war.get() : aggression.get();
        UnresolvedAction* kept = r.warUndone ? aggression.get() : war.get();

        Ptr<VURN::Transaction> resolve(new VURN::Transaction());
        // The transaction holds nothing but the resolution, so undoing it reverses exactly this
        // one step.
        resolve->AddSimpleAction(r.resolution);
        me.PerformTransaction(resolve.get());
        EXPECT_EQ(shown(), (std::vector<UnresolvedAction*>{kept, loss.get()}));
        me.UndoLastTransaction();
        // In the decision row this is aggression, war, loss, which differs from the queues' order
        // and so shows the lead. In the war row both orders are the same.
        const std::vector<UnresolvedAction*> led{undone, kept, loss.get()};
        EXPECT_EQ(shown(), led);
        // Bringing the bar in step again keeps the lead while the decision waits.
        me.SyncRemindersWithImage();
        EXPECT_EQ(shown(), led);
        // The count of 0 means that performing, undoing and syncing led to no report that board
        // and rules image disagree.
        EXPECT_EQ(w.session->GetConsistencyFailureCount(), 0);

        // Resolved again, it leaves the bar in the queues' order.
        Ptr<VURN::Transaction> again(new VURN::Transaction());
        again->AddSimpleAction(r.resolution);
        me.PerformTransaction(again.get());
        // The lead ends with the second resolution: the order is the same as after the first.
        EXPECT_EQ(shown(), (std::vector<UnresolvedAction*>{kept, loss.get()}));
    }
}

TEST_F(SeatReminderTest, DeclaredWarGoesToTheDiscardAndComesBack) {
    Ptr<VURN::MilitaryCard> card = world.MilCard("WAR_OVER_TERRITORY");
    Ptr<UnresolvedAction> war = War("WAR_OVER_TERRITORY", seat, other);
    seat.AddUnresolvedAction(war.get(), false);
    // The seat holds the declared card apart from the queued action, so resolving the war and
    // moving the card are two separate calls.
    seat.SetDeclaredWarCard(card);
    VURN::InvisibleDeck& pile = *world.scene->GetMilitaryDiscard(2);
    // The size is kept to show later that the card was taken back out and not merely uncovered
    // elsewhere.
    const int before = pile.GetDeckSize();

    seat.ResolveCurrentWar();
    seat.DiscardDeclaredWarCard();
    EXPECT_EQ(seat.GetDeclaredWarCard(), nullptr);
    EXPECT_EQ(pile.GetTopCard(), card);
    // The discarded card is entered in the list of every player in the session, not only of the
    // seat that declared the war.
    for (const auto& player : world.session->GetAllPlayers())
        EXPECT_TRUE(Knows(*player, card.get())) << player->GetID();

    // The resolution is undone first, because the returned war carries the military card whose age
    // names the pile to take from.
    seat.UndoResolveCurrentAction();
    VURN::UnresolvedAction* back = seat.GetPlayerImage()->GetNextWarToBeResolved();
    ASSERT_EQ(back, war.get());
    ASSERT_EQ(back->GetInitiatior(), &seat);
    seat.UndiscardDeclaredWarCard(back->GetMilitary()->GetAge());
    EXPECT_EQ(seat.GetDeclaredWarCard(), card);
    EXPECT_EQ(pile.GetDeckSize(), before);
    // Taking the card back also removes it from each player's list, so nobody keeps knowing a card
    // that is no longer discarded.
    for (const auto& player : world.session->GetAllPlayers())
        EXPECT_FALSE(Knows(*player, card.get())) << player->GetID();
    EXPECT_EQ(Shown(), (std::vector<UnresolvedAction*>{war.get()}));
}

TEST_F(SeatReminderTest, BoardOnlyCallsKeepTheReminderOfEachQueuedAction) {
    Ptr<UnresolvedAction> aggression = Action(UnresolvedAction::Aggression, "RAID_1");
    Ptr<UnresolvedAction> loss = Action(UnresolvedAction::PopulationLoss);
    seat.AddUnresolvedAction(aggression.get(), false);
    seat.AddUnresolvedAction(loss.get(), false);
    // The pointer is kept to check later that the loss still has the same reminder object and not
    // a new one for the same action.
    VURN::Reminder* lossReminder = seat.GetReminderOnIndex(1);

    // The image's queues change first, as the atomic executor changes them.
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    Ptr<UnresolvedAction> war = War("WAR_OVER_TERRITORY", other, seat);
    // The aggression leaves and a war arrives before the board hears of either, so the call below
    // has to catch up with two changes at once.
    image.RemoveUnresolvedAction(aggression.get());
    image.AddUnresolvedAction(war.get());
    {
        // While this object lives, the seat's calls touch the board only. The block ends its life
        // before the checks.
        VURN::Player::BoardOnly scope(seat);
        seat.ResolveCurrentAction();
    }
    EXPECT_EQ(Shown(), (std::vector<UnresolvedAction*>{war.get(), loss.get()}));
    EXPECT_EQ(seat.GetReminderOnIndex(1), lossReminder);
    // The resolved list stays empty, and the loss is still queued: a full call would have resolved
    // it, as it is now the current action.
    EXPECT_TRUE(seat.GetResolvedActions().empty());
    EXPECT_EQ(image.unresolvedActions.size(), 1u);
    // The sky is brought up to date too, though the war was added to the image alone.
    EXPECT_TRUE(seat.GetPlayerArea()->IsWarSkyShown());
}

TEST_F(SeatReminderTest, CurrentReminderIsTheOneTheSessionResolves) {
    Ptr<UnresolvedAction> aggression = Action(UnresolvedAction::Aggression, "RAID_1");
    Ptr<UnresolvedAction> loss = Action(UnresolvedAction::PopulationLoss);
    seat.AddUnresolvedAction(aggression.get(), false);
    seat.AddUnresolvedAction(loss.get(), false);
    // Without a session state nothing is being resolved, so there is no current reminder, and the
    // pulsing call has to cope with that.
    EXPECT_EQ(seat.GetCurrentReminder(), nullptr);
    seat.MakeActiveReminderPulsing();

    Ptr<VURN::GameSession::BaseState> state(new VURN::GameSession::BaseState(world.scene.get()));
    world.session->SetState(Ptr<QOR::State>(state.get()), false);
    // The state names the loss, which stands second, so the current reminder need not be the first
    // on the bar.
    state->SetCurrentlyResolvedAction(loss.get());
    EXPECT_EQ(seat.GetCurrentReminder(), seat.GetReminderOnIndex(1));
    // Only the first reminder pulses, and only when it is the resolved one.
    seat.MakeActiveReminderPulsing();
    EXPECT_FALSE(seat.GetReminderOnIndex(0)->HasVisualState(QOR::Component::Pulsing));
    EXPECT_FALSE(seat.GetReminderOnIndex(1)->HasVisualState(QOR::Component::Pulsing));
    // Now the resolved action and the first reminder are the same, and the same call starts the
    // pulsing.
    state->SetCurrentlyResolvedAction(aggression.get());
    seat.MakeActiveReminderPulsing();
    EXPECT_TRUE(seat.GetReminderOnIndex(0)->HasVisualState(QOR::Component::Pulsing));
    // The state was built on this world's scene and is taken off the session while that scene
    // still exists.
    world.session->ClearStates();
}

TEST_F(SeatReminderTest, BarSlidesToTheZoomedBoardAndBack) {
    QOR::Area& bar = *seat.GetReminderBar();
    const VURN::CardRow& row = *world.scene->GetCardRow();
    const float u = world.scene->GetUIScaling();
    seat.RemindersInZoomArea();
    // In the zoomed place the offsets are fixed, and only the left edge of the card row moves the
    // bar.
    EXPECT_FLOAT_EQ(bar.GetX(), row.GetLeft() + 10);
    EXPECT_FLOAT_EQ(bar.GetY(), 100);
    seat.RemindersOutZoomArea();
    // Of the sideways offset only the 190 grows with the interface scaling: a scaling of 0.5 puts
    // the bar 60 + 95 = 155 right of the row's edge. The 18 below the row is not scaled.
    EXPECT_FLOAT_EQ(bar.GetX(), row.GetLeft() + 60 + 190 * u);
    EXPECT_FLOAT_EQ(bar.GetY(), row.GetBottom() + 18);
}

} // namespace
