// A tap on an action button sends the event its id selects: for every id
// the computer opponent also has a move for, the event, its fields and its
// commit flag equal the opponent's event for the same move. The ids that
// open a dialog or only answer a decision, and the ids of no row, are
// checked by what they leave behind.
#include "CardPlayWorld.h"

#include "VURNAIMoveEvents.h"
#include "VURNChooseOpponentDialog.h"
#include "VURNChoosePactPartnerDialog.h"
#include "VURNConcludedPact.h"
#include "VURNGameEventsMilitary.h"
#include "VURNRulesText.h"

#include <functional>

namespace {

using CardPlayTest::CardPlayWorld;
using Move = VURN::AI::TurnDescription::Action;

// Builds the move as the computer opponent would describe it and turns it into an event for seat
// 0. Political moves and actions are translated by different functions, which `politics` selects.
// The new event is handed to the returned pointer; if there is none, the failure is recorded and
// the pointer is null.
Brask::Ptr<VURN::BaseGameEvent> OpponentEvent(CardPlayWorld& world, Move action, int a, int b, bool flag,
                                              bool politics) {
    Brask::Ptr<VURN::AI::TurnDescription> move(new VURN::AI::TurnDescription(nullptr, action, a, b, flag));
    VURN::Player* seat = world.players[0].get();
    VURN::PlayerImage& image = *seat->GetPlayerImage();
    VURN::BaseGameEvent* event = politics
                                     ? VURN::AIMoveEvents::Politics(seat, image, world.session.get(), *move, nullptr)
                                     : VURN::AIMoveEvents::Action(seat, image, world.session.get(), *move);
    EXPECT_NE(event, nullptr);
    return Brask::Ptr<VURN::BaseGameEvent>(event);
}

// Counts only direct children of the root area, which is where the dialogs are expected; one
// nested deeper would not be found.
template <typename Dialog> size_t CountOnRoot(CardPlayWorld& world) {
    size_t count = 0;
    for (const auto& child : world.scene->GetRootArea()->GetChildren())
        if (dynamic_cast<Dialog*>(child.get()))
            ++count;
    return count;
}

// One id and the opponent's move it must equal. `arrange` sets up the tap, while move, a, b and
// flag describe the same move for the opponent; `politics` says which of its translations applies.
// A negative a is a marker that the test resolves once the world is arranged.
struct Row {
    const char* id;
    // Fills the button's fields (and the seat's cards they name).
    std::function<void(CardPlayWorld&, VURN::ActionButton&)> arrange;
    Move move;
    int a;
    int b;
    bool flag;
    bool politics;
};

TEST(ActionButtonTable, EachIdSendsWhatTheComputerOpponentSendsForTheSameMove) {
    using W = CardPlayWorld;
    using B = VURN::ActionButton;
    const Row rows[] = {
        {"take_civil", [](W& w, B& b) { b.card = w.Civil("PHILOSOPHY"), b.value = 3, w.InRow(3, "PHILOSOPHY"); },
         Move::TAKE_CARD, 3, -1, false, false},
        {"uskavel_take", [](W& w, B& b) { b.card = w.Civil("PHILOSOPHY"), b.value = 3, w.InRow(3, "PHILOSOPHY"); },
         Move::USKAVEL_TAKE_CARD, 3, -1, false, false},
        {"wonder",
         [](W& w, B& b) {
             // Cards take their hand places in the order they are added. ENGINEERING_GENIUS comes
             // second and so has index 1, which is both the button's actionHandIndex and the row's
             // b.
             w.InHand(0, "PHILOSOPHY"), w.InHand(0, "ENGINEERING_GENIUS");
             b.value = 2, b.actionHandIndex = 1;
         },
         Move::BUILD_WONDER, 2, 1, false, false},
        {"wonder-other", [](W& w, B& b) { b.otherPlayer = w.players[1].get(); }, Move::BUILD_OPPONENTS_WONDER,
         -7, -1, false, false},
        {"build",
         [](W& w, B& b) {
             // The slot returned here is dropped; the marker -2 asks for it again after the
             // arrangement.
             w.SlotOf("AGRICULTURE");
             b.card = w.Civil("AGRICULTURE");
         },
         Move::BUILD, -2, -1, false, false},
        {"build_uskavel",
         [](W& w, B& b) {
             w.InHand(0, "ENGINEERING_GENIUS");
             b.card = w.Civil("PHILOSOPHY"), b.actionHandIndex = 0;
         },
         Move::USKAVEL_BUILD, -3, 0, false, false},
        {"molvedari", [](W&, B& b) { b.card = nullptr; }, Move::MOLVEDARI_BUILD, -4, -1, false, false},
        {"liner", [](W&, B&) {}, Move::RAISE_POPULATION_LINER, 0, -1, false, false},
        {"destroy", [](W& w, B& b) { b.card = w.Civil("BRONZE"); }, Move::DESTROY, -5, -1, false, false},
        {"upgrade",
         [](W& w, B& b) { b.card = w.Civil("AGRICULTURE"), b.secondCard = w.Civil("IRRIGATION"); },
         Move::UPGRADE, -6, -1, false, false},
        {"upgrade_uskavel",
         [](W& w, B& b) {
             w.InHand(0, "EFFICIENT_UPGRADE");
             b.card = w.Civil("AGRICULTURE"), b.secondCard = w.Civil("IRRIGATION"), b.actionHandIndex = 0;
         },
         Move::USKAVEL_UPGRADE, -6, 0, false, false},
        {"develop", [](W& w, B& b) { w.InHand(0, "IRRIGATION"), b.card = w.Civil("IRRIGATION"); }, Move::PLAY_TECH,
         0, -1, false, false},
        {"revolution",
         [](W& w, B& b) {
             // The government stands at hand place 0 and the action card at 1, giving a = 0 and b
             // = 1. Swapping the two calls would make the row wrong.
             w.InHand(0, "MONARCHY"), w.InHand(0, "BREAKTHROUGH");
             b.card = w.Civil("MONARCHY"), b.actionHandIndex = 1;
         },
         Move::DO_REVOLUTION, 0, 1, false, false},
        {"develop-wennick", [](W& w, B& b) { w.InHand(0, "IRRIGATION"), b.card = w.Civil("IRRIGATION"); },
         Move::WENNICK_PLAY_TECH, 0, -1, false, false},
        {"revolution-wennick", [](W& w, B& b) { w.InHand(0, "MONARCHY"), b.card = w.Civil("MONARCHY"); },
         Move::WENNICK_DO_REVOLUTION, 0, -1, false, false},
        {"develop_uskavel",
         [](W& w, B& b) {
             w.InHand(0, "PHILOSOPHY"), w.InHand(0, "BREAKTHROUGH");
             b.card = w.Civil("PHILOSOPHY"), b.actionHandIndex = 1;
         },
         Move::USKAVEL_PLAY_TECH, 0, 1, false, false},
        {"play_action", [](W& w, B& b) { w.InHand(0, "RICH_LAND"), b.actionHandIndex = 0, b.value = 2; },
         Move::PLAY_BOOSTER_CARD, 2, 0, false, false},
        {"play_leader", [](W& w, B& b) { w.InHand(0, "ULMARID"), b.card = w.Civil("ULMARID"); }, Move::PLAY_LEADER,
         0, -1, false, false},
        {"population", [](W& w, B& b) { w.InHand(0, "FRUGALITY"), b.actionHandIndex = 0; }, Move::RAISE_POPULATION,
         0, 0, false, false},
        {"haldeck", [](W&, B& b) { b.value = 1; }, Move::USE_HALDECK, 1, -1, false, false},
        {"ulmarid",
         [](W& w, B& b) {
             w.Image().leader = w.Civil("ULMARID"), b.value = 2;
             w.Image().civilActions = 0; // no warning to confirm
         },
         Move::END_TURN, 2, -1, false, false},
        {"play_tactic",
         [](W& w, B& b) {
             // The tactic to play is deliberately the second card, so an event that always named
             // the first one would not match a = 1.
             w.Deal(0, "RAID_1"), w.Deal(0, "FIGHTING_BAND");
             b.military = w.Military("FIGHTING_BAND"), b.militaryHandIndex = 1;
         },
         Move::PLAY_TACTIC, 1, -1, false, false},
        {"event",
         [](W& w, B& b) { w.Deal(0, "RATS"), b.military = w.Military("RATS"), b.militaryHandIndex = 0; },
         Move::PREPARE_EVENT, 0, -1, false, true},
        {"farnwick",
         [](W& w, B& b) {
             // As with the tactic, the territory is put second in the hand, and the move must name
             // index 1. This row is a political move.
             w.Deal(0, "RATS"), w.Deal(0, "FERTILE_TERRITORY_1");
             b.military = w.Military("FERTILE_TERRITORY_1"), b.militaryHandIndex = 1;
         },
         Move::COLONIZE, 1, -1, false, true},
        {"demarion", [](W&, B&) {}, Move::SACRIFICE_DEMARION, 0, -1, false, true},
        {"nolvenne", [](W&, B&) {}, Move::CONQUER_WITH_NOLVENNE, 0, -1, false, true},
        {"vitramond", [](W&, B&) {}, Move::VITRAMOND_OLYMPICS, 0, -1, false, true},
        {"pact_cancel",
         [](W& w, B& b) {
             // Both sides hold the same ConcludedPact object, as its two partners. Seat 0 cancels
             // it, and a = 0 is its place among that seat's pacts.
             VURN::Military* pact = w.Military("OPEN_BORDERS_AGREEMENT");
             Brask::Ptr<VURN::ConcludedPact> concluded(
                 new VURN::ConcludedPact(pact, w.players[1].get(), w.players[0].get(), w.players[1].get()));
             w.Image(0).pacts.push_back(concluded);
             w.Image(1).pacts.push_back(concluded);
             b.military = pact, b.militaryHandIndex = 0, b.otherPlayer = w.players[1].get(), b.option = false;
         },
         Move::CANCEL_PACT, 0, -1, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Each row gets a new world, so cards, slots and sent events of one row can't reach the
        // next.
        CardPlayWorld world;
        // The seat numbers are set before anything else because the marker -7 reads seat 1's
        // number.
        for (size_t i = 0; i < world.players.size(); ++i)
            world.players[i]->SetSeatIndex(int(i));
        Brask::Ptr<VURN::ActionButton> button(new VURN::ActionButton());
        button->id = row.id;
        // The arrangement has to run before the markers are resolved, since they ask for slots in
        // the world it leaves.
        row.arrange(world, *button);
        // Negative values name technology slots: -2 the farm, -3 the lab,
        // -4 the warriors, -5 the mine, -6 the farm line's upgrade; -7 is
        // seat 1.
        int a = row.a;
        if (a == -7)
            a = world.players[1]->GetSeatIndex();
        else if (a == -2)
            a = world.SlotOf("AGRICULTURE");
        else if (a == -3)
            a = world.SlotOf("PHILOSOPHY");
        else if (a == -4) {
            // The row for the warriors leaves the card null; it is filled in here, together with
            // the slot the opponent's move names.
            a = world.SlotOf("WARRIORS");
            button->card = world.Civil("WARRIORS");
        } else if (a == -5)
            a = world.SlotOf("BRONZE");
        else if (a == -6) {
            const int target = world.SlotOf("IRRIGATION");
            world.SlotOf("AGRICULTURE");
            // A technology line has three slots. The search finds which of them holds AGRICULTURE,
            // the card to be upgraded; testing the bound first keeps the read inside the line, and
            // the assertion stops the row if the card isn't there.
            const VURN::TechSlot* line = world.Image().GetCorrespondingSlots(world.Civil("IRRIGATION"));
            ASSERT_NE(line, nullptr);
            int source = 0;
            while (source < 3 && line[source].civil != world.Civil("AGRICULTURE"))
                ++source;
            ASSERT_LT(source, 3);
            // Target slot and source place are packed into one number, with the source, 0 to 2, as
            // the remainder. Target 5 and source 1 would give 16.
            a = target * 3 + source;
        }
        // The opponent's event is made before the tap, so both read the same hand and board.
        Brask::Ptr<VURN::BaseGameEvent> expected = OpponentEvent(world, row.move, a, row.b, row.flag, row.politics);
        ASSERT_TRUE(world.Tap(*button));
        EXPECT_EQ(world.TakeSent(), world.AsSent({expected}));
    }
}

// The leader's rows the computer opponent has no move for: each sends its
// event with the button's cards.
TEST(ActionButtonTable, TheUskavelRowsSendTheirEvents) {
    using W = CardPlayWorld;
    using B = VURN::ActionButton;
    using Event = Brask::Ptr<VURN::BaseGameEvent>;
    // These rows state the expected event outright. It is built from the same world after the
    // arrangement, so its player and cards are the ones the button names.
    struct Case {
        const char* id;
        std::function<void(W&, B&)> arrange;
        std::function<Event(W&)> expected;
    } cases[] = {
        {"uskavel_develop", [](W& w, B& b) { b.card = w.Civil("PHILOSOPHY"); },
         [](W& w) -> Event { return new VURN::EventUskavelDevelop(w.players[0].get(), w.Civil("PHILOSOPHY")); }},
        {"uskavel_build", [](W& w, B& b) { b.card = w.Civil("PHILOSOPHY"); },
         [](W& w) -> Event { return new VURN::EventUskavelBuild(w.players[0].get(), w.Civil("PHILOSOPHY"), false); }},
        {"uskavel_upgrade",
         [](W& w, B& b) { b.card = w.Civil("PHILOSOPHY"), b.secondCard = w.Civil("SCIENTIFIC_METHOD"); },
         [](W& w) -> Event {
             return new VURN::EventUskavelUpgrade(w.players[0].get(), w.Civil("PHILOSOPHY"), w.Civil("SCIENTIFIC_METHOD"), false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CardPlayWorld world;
        Brask::Ptr<VURN::ActionButton> button(new VURN::ActionButton());
        button->id = c.id;
        c.arrange(world, *button);
        Event expected = c.expected(world);
        ASSERT_TRUE(world.Tap(*button));
        EXPECT_EQ(world.TakeSent(), world.AsSent({expected}));
    }
}

// Ids whose row sends nothing by itself, and what each leaves behind.
TEST(ActionButtonTable, RowsWithoutAnEvent) {
    // `button` prepares the world and returns the button to tap. The loop checks for every case
    // that the tap is taken and nothing is sent; `check` then looks at what is particular to the
    // case.
    struct Case {
        const char* name;
        std::function<Brask::Ptr<VURN::ActionButton>(CardPlayWorld&)> button;
        std::function<void(CardPlayWorld&)> check;
    } cases[] = {
        {"an id of no row",
         [](CardPlayWorld&) {
             Brask::Ptr<VURN::ActionButton> b(new VURN::ActionButton());
             b->id = "no_such_action";
             return b;
         },
         [](CardPlayWorld& w) { EXPECT_EQ(CountOnRoot<VURN::ChooseOpponentDialog>(w), 0u); }},
        {"an event without its card",
         [](CardPlayWorld&) {
             Brask::Ptr<VURN::ActionButton> b(new VURN::ActionButton());
             b->id = "event";
             // An index of -1 means that no hand card is named; the tap is still taken, but no
             // event results.
             b->militaryHandIndex = -1;
             return b;
         },
         [](CardPlayWorld&) {}},
        {"aggression opens the target choice",
         [](CardPlayWorld& w) {
             // The political phase is set before the card is dealt and the button filled in,
             // because aggressions and pacts are offered in that phase.
             w.PoliticsPhase();
             w.Deal(0, "RAID_1");
             Brask::Ptr<VURN::ActionButton> b(new VURN::ActionButton());
             b->id = "aggression";
             b->military = w.Military("RAID_1");
             b->militaryHandIndex = 0;
             return b;
         },
         [](CardPlayWorld& w) { EXPECT_EQ(CountOnRoot<VURN::ChooseOpponentDialog>(w), 1u); }},
        {"pact opens the partner choice with its hint",
         [](CardPlayWorld& w) {
             w.PoliticsPhase();
             w.Deal(0, "OPEN_BORDERS_AGREEMENT");
             Brask::Ptr<VURN::ActionButton> b(new VURN::ActionButton());
             b->id = "pact";
             b->military = w.Military("OPEN_BORDERS_AGREEMENT");
             b->militaryHandIndex = 0;
             return b;
         },
         [](CardPlayWorld& w) {
             EXPECT_EQ(CountOnRoot<VURN::ChoosePactPartnerDialog>(w), 1u);
             // Besides the dialog, the decision's info line must carry the hint for offering a
             // pact.
             EXPECT_EQ(DecisionTest::Str(w.state->GetInfo()), DecisionTest::Str(VURN::GameText("hint-pact-offer")));
         }},
        {"the leader's end-of-turn choice waits for the warnings' confirmation",
         [](CardPlayWorld& w) {
             w.Image().leader = w.Civil("ULMARID");
             w.Image().freeWorkers = 3; // unused workers warn at the end of the turn
             // Checks the setup itself: without a warning the turn would end directly, and the
             // case would not test the waiting.
             EXPECT_TRUE(w.Image().HasEndTurnWarnings());
             Brask::Ptr<VURN::ActionButton> b(new VURN::ActionButton());
             b->id = "ulmarid";
             b->value = 2;
             return b;
         },
         [](CardPlayWorld& w) {
             // The chosen value 2 is kept as pending while the dialog is up. The assertion
             // protects the visibility check after it from a null dialog.
             EXPECT_EQ(w.state->GetPendingUlmaridChoice(), 2);
             ASSERT_NE(w.scene->GetConfirmEndTurnDialog(), nullptr);
             EXPECT_TRUE(w.scene->GetConfirmEndTurnDialog()->IsVisible());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardPlayWorld world;
        Brask::Ptr<VURN::ActionButton> button = c.button(world);
        // Even the unknown id counts as taken. That separates these cases from a tap by a seat
        // that may not act, which Tap answers with false.
        EXPECT_TRUE(world.Tap(*button));
        EXPECT_TRUE(world.TakeSent().empty());
        c.check(world);
    }
}

// A hand card lifted out of its place (as a drag leaves it) glides back
// there in the hands' 0.2 s re-arrangement after the tap; `tap` taps a
// button the world holds.
void ExpectHandsRearranged(CardPlayWorld& world, Brask::Ptr<VURN::MyCard> card,
                           const std::function<void()>& tap) {
    // The hand is laid out and given 60 ticks to come to rest, so `home` is the final place and
    // not a point on the way there.
    world.players[0]->GetHandManager()->ArrangeHands(false, false);
    world.Ticks(60);
    const CIwFVec2 home = CardPlayWorld::Centre(*card);
    // Only the position is changed; the card still belongs to the hand, so a new layout must bring
    // it back to `home`.
    card->SetPosition(card->GetX() + 300, card->GetY() - 200);
    tap();
    // One tick is enough to see that the card moves. A jump straight back to its place would fail
    // here, though it would end in the same spot.
    world.Ticks(1);
    EXPECT_TRUE(card->IsAnimating()) << "the card glides back";
    // With the first tick this makes 15 ticks of 16 ms, 0.24 s, which leaves two ticks to spare
    // beyond the 0.2 s.
    world.Ticks(14); // 0.24 s in all
    EXPECT_FALSE(card->IsAnimating()) << "within 0.2 s";
    const CIwFVec2 now = CardPlayWorld::Centre(*card);
    EXPECT_NEAR(now.x, home.x, 1.0f);
    EXPECT_NEAR(now.y, home.y, 1.0f);
}

// The trade-routes answer while no event waits for it: the menu closes and
// the hands are laid out again, nothing is sent.
TEST(ActionButtonTable, ATradeRoutesAnswerWithNothingPendingClosesTheMenuAndArrangesTheHands) {
    // Both hands are tried, each with the card at its second place, since one card was added to
    // each before.
    for (bool civil : {true, false}) {
        SCOPED_TRACE(civil ? "civil hand" : "military hand");
        CardPlayWorld world;
        world.InHand(0, "PHILOSOPHY");
        world.Deal(0, "RAID_1");
        // Both branches are converted to a pointer to the common card type, because the two hands
        // give different card types.
        Brask::Ptr<VURN::MyCard> card = civil ? Brask::Ptr<VURN::MyCard>(world.InHand(0, "IRRIGATION").get())
                                              : Brask::Ptr<VURN::MyCard>(world.Deal(0, "FIGHTING_BAND").get());
        Brask::Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
        Brask::Ptr<VURN::ActionButton> answer = menu->AddButton("trade_routes", "", "use", false);
        // The menu is registered and shown first, so that its closing can be seen. The scene's
        // pointer and the menu's parent are both checked afterwards; the local `menu` keeps the
        // object alive for the second check.
        world.scene->SetDecisionMenu(menu);
        world.scene->ShowDecisionMenu();
        ASSERT_EQ(world.state->GetPendingEvent(), nullptr);
        ExpectHandsRearranged(world, card, [&] { EXPECT_TRUE(world.Tap(*answer)); });
        EXPECT_EQ(world.scene->GetDecisionMenu(), nullptr);
        EXPECT_EQ(menu->GetParent(), nullptr);
        EXPECT_TRUE(world.TakeSent().empty());
    }
}

// Choosing the target of an aggression lays the military hand out again
// within 0.2 s, the played card back in its place.
TEST(ActionButtonTable, TheTargetChoiceArrangesTheMilitaryHand) {
    CardPlayWorld world;
    world.PoliticsPhase();
    world.Deal(0, "FIGHTING_BAND");
    // The aggression is dealt second, which makes its hand index 1 and gives it a neighbour to be
    // arranged beside.
    Brask::Ptr<VURN::MilitaryCard> card = world.Deal(0, "RAID_1");
    Brask::Ptr<VURN::ActionButton> button(new VURN::ActionButton());
    button->id = "aggression";
    button->military = world.Military("RAID_1");
    button->militaryHandIndex = 1;
    ExpectHandsRearranged(world, Brask::Ptr<VURN::MyCard>(card.get()), [&] { EXPECT_TRUE(world.Tap(*button)); });
    EXPECT_EQ(CountOnRoot<VURN::ChooseOpponentDialog>(world), 1u);
}

// The leader's question asked before an event: declining (-1) queues
// nothing and the waiting event goes on; a choice goes ahead of it.
TEST(ActionButtonTable, HaldeckAnswerQueuesTheAbilityOnlyWhenChosen) {
    // The value -1 is the answer that declines; 0 is a real choice and is passed on in the
    // ability's event.
    for (int value : {-1, 0}) {
        SCOPED_TRACE(value);
        CardPlayWorld world;
        // The leader in play, the ability unused and enough resources are the setting in which the
        // question comes up; the assertion on the menu confirms that it did.
        world.Image().leader = world.Civil("ORVEL_HALDECK");
        world.Image().haldeckUsed = 0;
        world.Image().resources = 20;
        Brask::Ptr<VURN::BaseGameEvent> build(
            new VURN::EventBuildStuff(world.players[0].get(), world.Civil("WARRIORS"), nullptr, -1, false));
        // Sending the build event does not send it yet: it waits while the menu asks about the
        // leader.
        world.state->TestAndSendEvent(build);
        VURN::ActionMenu* menu = world.scene->GetDecisionMenu();
        ASSERT_NE(menu, nullptr);
        VURN::ActionButton* answer = nullptr;
        // The id alone doesn't tell the answers apart, so the value is compared as well.
        for (const auto& each : menu->GetButtons())
            if (each->id == "haldeck-dec" && each->value == value)
                answer = each.get();
        ASSERT_NE(answer, nullptr);
        ASSERT_TRUE(world.Tap(*answer));
        // For -1 only the build event is expected. For 0 the ability's event comes first and the
        // build second; the order matters because the lists are compared entry by entry.
        std::vector<Brask::Ptr<VURN::BaseGameEvent>> expected;
        if (value >= 0)
            expected.push_back(new VURN::EventHaldeck(world.players[0].get(), value));
        expected.push_back(
            new VURN::EventBuildStuff(world.players[0].get(), world.Civil("WARRIORS"), nullptr, -1, false));
        EXPECT_EQ(world.TakeSent(), world.AsSent(expected));
        // Whichever answer was given, the waiting event is used up, so a later answer can't send
        // it again.
        EXPECT_EQ(world.state->GetPendingEvent(), nullptr);
    }
}

// Only the seat this device drives acts: a tap while another seat acts, or
// while spectating, is not taken and sends nothing.
TEST(ActionButtonTable, OnlyTheSeatThisDeviceDrivesSends) {
    for (bool spectating : {false, true}) {
        SCOPED_TRACE(spectating);
        CardPlayWorld world;
        // Two ways for the device to have no say: it has no player at all, or seat 1 acts while
        // the device drives seat 0.
        if (spectating)
            world.session->SetThisPlayer(nullptr);
        else
            world.state->SetActing(world.players[1].get());
        Brask::Ptr<VURN::ActionButton> button(new VURN::ActionButton());
        // This id needs no card or other field and sends its event in the table above, so a
        // refusal here can only come from the seat.
        button->id = "liner";
        EXPECT_FALSE(world.Tap(*button));
        EXPECT_TRUE(world.TakeSent().empty());
    }
}

} // namespace
