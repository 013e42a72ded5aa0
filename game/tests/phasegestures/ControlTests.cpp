// The state's other controls tapped through the gesture engine: undo and
// redo, cancel, pass politics, the discard confirmation, the
// raise-population button and the Red Cross reminders; only the seat this
// device drives sends, a spectator reaches only the reminders.
#include "PhaseWorld.h"

#include "InPlayBoard.h"
#include "VURNAvatar.h"
#include "VURNCardDetailArea.h"
#include "VURNCivilCard.h"
#include "VURNGameEvent.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"

#include <functional>

namespace {

using PA = VURN::GameSession::PoliticsAndActions;
using PhaseTest::PhaseWorld;
using PhaseTest::Wire;

// The five lookups share one signature, so a row of the case table can name its button as a
// function and have it found in the world built for that row.
QOR::Component* Undo(PhaseWorld& w) { return w.scene->GetUndoButton().get(); }
QOR::Component* Redo(PhaseWorld& w) { return w.scene->GetRedoButton().get(); }
QOR::Component* Cancel(PhaseWorld& w) { return w.scene->GetCancelButton().get(); }
QOR::Component* Pass(PhaseWorld& w) { return w.scene->GetPassPoliticButton().get(); }
QOR::Component* Confirm(PhaseWorld& w) { return w.scene->GetConfirmButton().get(); }

// Comparing by type name leaves the seat and the fields of an event unchecked; the tests that care
// about those compare the Wire text instead.
std::string TypeName(const Brask::Ptr<Brask::BaseEvent>& event) { return VURN::VURNGEvent::GetTypeName(event->GetType()); }

// Every row gets its own world, so a refusal, an inactive seat or a spectating session never leaks
// into the next one. The whole list of sent events is compared, which makes a surplus event fail
// as well as a lacking one.
TEST(PhaseControls, EachControlSendsItsEventOnlyForTheActiveDevicePlayer) {
    struct Case {
        const char* name;
        PA::Phase phase;
        std::function<QOR::Component*(PhaseWorld&)> control;
        // Runs after the phase is set and before the button is looked up and tapped, so it can
        // change anything the tap depends on.
        std::function<void(PhaseWorld&)> prepare;
        // Type names in sending order; an empty list means that the tap must send nothing at all.
        std::vector<std::string> sent;
    };
    auto nothing = [](PhaseWorld&) {};
    // Only the flag of the seat changes: the state still names seat 0 as its player, so the row
    // shows that the flag alone stops the event.
    auto inactive = [](PhaseWorld& w) { w.players[0]->active = false; };
    auto spectating = [](PhaseWorld& w) { w.session->SetSpectate(true); };
    // Builds a preparation for one action name. The inner lambda keeps the pointer and not a copy
    // of the text, which holds because the rows pass string literals.
    auto refusing = [](const char* action) {
        return [action](PhaseWorld& w) { w.AttachTutorial().refused.insert(action); };
    };
    // Two rows expect silence without any obstacle: the cancel tap, and the confirmation tapped in
    // the Actions phase, where there is no discard to confirm.
    const Case cases[] = {
        {"undo", PA::Actions, Undo, nothing, {"VURNETEventUndo"}},
        {"redo", PA::Actions, Redo, nothing, {"VURNETEventRedo"}},
        {"undo refused by the tutorial", PA::Actions, Undo, refusing("undo"), {}},
        {"undo by an inactive player", PA::Actions, Undo, inactive, {}},
        {"undo while spectating", PA::Actions, Undo, spectating, {}},
        {"cancel", PA::Actions, Cancel, nothing, {}},
        {"pass politics", PA::Politics, Pass, nothing, {"VURNETEventPassPolitic"}},
        {"pass politics refused by the tutorial", PA::Politics, Pass, refusing("pass-politics"), {}},
        {"pass politics while spectating", PA::Politics, Pass, spectating, {}},
        {"confirm outside a discard", PA::Actions, Confirm, nothing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhaseWorld world;
        world.state->Set(c.phase, PA::SubStepNone, world.players[0].get());
        c.prepare(world);
        QOR::Component* control = c.control(world);
        // A null control ends the whole test here, later rows included, because the next lines
        // dereference it.
        ASSERT_NE(control, nullptr);
        PhaseWorld::Touchable(*control);
        world.Tap(*control);
        std::vector<std::string> sent;
        for (const auto& event : world.capture->sent)
            sent.push_back(TypeName(event));
        EXPECT_EQ(sent, c.sent);
    }
}

TEST(PhaseControls, PassingPoliticsIsQueuedAndItsButtonGoes) {
    PhaseWorld world;
    // This call makes the difference to the other pass tests: they leave it out and find the same
    // event in the sent list straight away.
    world.session->SetOnline(true);
    world.state->Set(PA::Politics, PA::SubStepNone, world.players[0].get());
    VURN::ButtonRound& pass = *world.scene->GetPassPoliticButton();
    PhaseWorld::Touchable(pass);
    world.Tap(pass);
    VURN::EventPassPolitic expected(world.players[0].get());
    // It has to stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(world.state->applied.size(), 1u) << "not definitive: applied here, sent with the next commit";
    EXPECT_EQ(Wire(*world.state->applied[0]), Wire(expected));
    EXPECT_TRUE(world.capture->sent.empty());
    EXPECT_FALSE(pass.IsVisible());
}

// After passing, the tap is offered to the Red Cross reminders; being on
// none of them it is left to the board's other handlers.
TEST(PhaseControls, PassingPoliticsLeavesTheTapToTheOtherHandlers) {
    PhaseWorld world;
    world.state->Set(PA::Politics, PA::SubStepNone, world.players[0].get());
    Brask::Ptr<QOR::Component> pass(world.scene->GetPassPoliticButton().get());
    Brask::TapGestureEvent tap;
    // The handler is called directly, not through the gesture engine, because its return value is
    // what matters: false although the pass was handled.
    EXPECT_FALSE(world.state->ProcessStateSpecificGestures(pass, &tap));
    std::vector<std::string> sent;
    for (const auto& event : world.capture->sent)
        sent.push_back(TypeName(event));
    EXPECT_EQ(sent, std::vector<std::string>{"VURNETEventPassPolitic"}) << "the pass still goes out";
}

// Seat 0 holds three military cards in a discard step that asks for two.
struct DiscardWorld : PhaseWorld {
    // The cards are dealt before the discard step begins, in the order RATS, RAIDERS, FORAY, which
    // gives them the hand indexes 0, 1 and 2.
    DiscardWorld() {
        for (const char* id : {"RATS", "RAIDERS", "FORAY"})
            cards.push_back(Deal(0, id));
        state->Set(PA::Discard, PA::SubStepNone, players[0].get());
        state->RequireDiscards(2);
        // The check marks are put up here by hand, so that the test can later see them taken away.
        for (auto& card : cards)
            card->ShowCheckMark();
        PhaseWorld::Touchable(*scene->GetConfirmButton());
    }
    // A card's position here is also its index in the hand; the test marks cards by the one and
    // expects the other in the event.
    std::vector<Brask::Ptr<VURN::MilitaryCard>> cards;
};

// The count must match exactly: with two required, one marked card is refused and so are three.
// The accepted row marks 2 before 0, yet the event must list 0 before 2, so the order of marking
// must not show.
TEST(PhaseControls, TheDiscardConfirmationSendsTheMarkedHandIndexesOnlyWhenEnoughAreMarked) {
    struct Case {
        std::vector<int> marked;
        bool sends;
    };
    for (const Case& c : {Case{{2, 0}, true}, Case{{1}, false}, Case{{0, 1, 2}, false}}) {
        // The sizes 2, 1 and 3 differ, so the number alone tells which row failed.
        SCOPED_TRACE(c.marked.size());
        DiscardWorld world;
        for (int index : c.marked)
            world.cards[(size_t)index]->SetMarkedToDiscard(true);
        world.Tap(*world.scene->GetConfirmButton());
        if (!c.sends) {
            EXPECT_TRUE(world.capture->sent.empty());
            for (int index : c.marked)
                EXPECT_TRUE(world.cards[(size_t)index]->IsMarkedToDiscard()) << "the marks stay for another try";
            continue;
        }
        VURN::EventDiscardMilitaryCards expected(world.players[0].get());
        expected.PutDiscardedCard(0);
        expected.PutDiscardedCard(2);
        EXPECT_EQ(world.SentWire(), std::vector<std::string>{Wire(expected)}) << "ascending hand order";
        // The loop covers the unmarked RAIDERS too: its check mark must go although the card
        // itself stays out of the event.
        for (auto& card : world.cards) {
            EXPECT_FALSE(card->IsMarkedToDiscard());
            EXPECT_TRUE(!card->GetCheckMark() || !card->GetCheckMark()->GetParent()) << "check marks gone";
        }
        EXPECT_FALSE(world.scene->GetConfirmButton()->IsVisible());
    }
}

// Both runs expect the tap to be taken. A greyed button answers with a hint and sends nothing, a
// usable one sends the event without a hint being checked.
TEST(PhaseControls, TheRaisePopulationButtonExplainsWhenGreyedAndRaisesOtherwise) {
    for (bool greyed : {true, false}) {
        SCOPED_TRACE(greyed ? "greyed" : "usable");
        PhaseWorld world;
        world.state->Set(PA::Actions, PA::SubStepNone, world.players[0].get());
        world.players[0]->active = false; // the button answers an inactive player too
        QOR::Area& button = *world.players[0]->GetTokenBanks()->GetRaisePopulationButton();
        PhaseWorld::Touchable(button);
        button.SetVisualState(QOR::Component::Faded, !greyed);
        // The test board leaves the button outside its banks' frame.
        EXPECT_TRUE(world.HandTap(button));
        if (greyed) {
            EXPECT_NE(world.scene->GetFastHint(), nullptr);
            EXPECT_TRUE(world.capture->sent.empty());
            continue;
        }
        // An open menu would mean that the event still waits for a choice, so the comparison below
        // would fail for a misleading reason.
        ASSERT_EQ(world.scene->GetDecisionMenu(), nullptr) << "nothing to choose on this board";
        VURN::EventIncreasePopulation expected(world.players[0].get(), nullptr, -1, false);
        EXPECT_EQ(world.SentWire(), std::vector<std::string>{Wire(expected)});
    }
}

// The wonder belongs to seat 1 while the device's own seat 0 is inactive, so the reminder must
// work for somebody else's tableau and outside one's own turn.
TEST(PhaseControls, ARedCrossReminderShowsTheSeatsWonderEvenToASpectator) {
    for (bool spectator : {false, true}) {
        SCOPED_TRACE(spectator ? "spectator" : "inactive player");
        PhaseWorld world;
        world.state->Set(PA::Actions, PA::SubStepNone, world.players[1].get());
        world.players[0]->active = false;
        world.session->SetSpectate(spectator);
        Brask::Ptr<VURN::CivilCard> wonder = MenuTest::InPlay(world, 1, "PYRAMIDS");
        world.players[1]->GetPlayerArea()->AddCivilCard(wonder);
        // The reminder has to find this card as the unfinished wonder; checking it first separates
        // a bad setup from a reminder that fails.
        ASSERT_EQ(world.players[1]->GetPlayerArea()->GetUnfinishedWonder(), wonder);
        Brask::Ptr<VURN::Avatar> avatar(new VURN::Avatar());
        // The avatar is made by hand, so it must be hung into the root area before a tap can reach
        // its reminder.
        world.scene->GetRootArea()->Add(avatar, 600, 600);
        world.players[1]->SetPlayerAvatar(avatar);
        avatar->SetRedCrossReminderVisible(true);
        QOR::Area& reminder = *avatar->GetRedCrossReminder();
        EXPECT_TRUE(world.HandTap(reminder));
        EXPECT_EQ(world.scene->GetCardDetailArea()->GetCard(), wonder.get());
        EXPECT_TRUE(world.capture->sent.empty());
    }
}

} // namespace
