// The questions asked while a built event waits to be sent (the leader
// ORVEL_HALDECK's ability, the trade-routes pact) and the state's flow
// around them: what is shown, what a tap on each answer sends, and that a
// computer opponent sends the same events for the same move.
#include "SessionWire.h"
#include "DecisionWorld.h"

#include "BraskBaseEventManager.h"
#include "BraskGestureEvent.h"
#include "BraskSerializer.h"
#include "VURNAI.h"
#include "VURNConcludedPact.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameScene.h"

#include <cstring>
#include <functional>

namespace {

using DecisionTest::DecisionWorld;
using DecisionTest::QuietState;
using DecisionTest::Str;
using MenuTest::Buttons;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Takes the place of the session's event manager and keeps what reaches it without carrying it
// out. Sent events therefore leave the players' values alone, and a test can look at them in the
// order they were sent.
class CapturingManager : public Brask::BaseEventManager {
public:
    // Both ways in lead to the same list, so a test need not know by which of them the session
    // hands an event over.
    void ProcessEvent(Brask::Ptr<Brask::BaseEvent> event) override { sent.push_back(event); }
    void ProcessEventFromNetwork(Brask::Ptr<Brask::BaseEvent> event) override { sent.push_back(event); }
    void LoadEvent(Brask::Ptr<Brask::BaseEvent>) override {}
    // In sending order. WireWhenSent swaps this list out for a moment and puts it back, so no
    // reference to an element should be kept across that call.
    std::vector<Brask::Ptr<Brask::BaseEvent>> sent;
};

using ManagerAccess = VURNTest::SessionManagerAccess;

using VURNTest::Wire;

// A seat 0 with the leader ORVEL_HALDECK (choice open), the trade-routes
// pact on its side A (food may pay for a resource), and a farm and a
// unit line developed with a free worker and plenty to pay with.
class PaymentWorld : public DecisionWorld {
public:
    // Gives the common starting position. Tests override single values afterwards, and most of the
    // costs they expect rest on the numbers set here.
    PaymentWorld() : capture(new CapturingManager()) {
        // A person plays seat 0 on this screen: the questions are asked.
        game->SetHeadless(false);
        ManagerAccess::Set(*session, Brask::Ptr<Brask::BaseEventManager>(capture.get()));
        VURN::PlayerImage& image = Image();
        image.leader = Civil("ORVEL_HALDECK");
        // 0 leaves the leader's choice open. Tests set 1 for a choice already made, which stops
        // the question.
        image.haldeckUsed = 0;
        image.freeWorkers = 2;
        image.resources = 20;
        image.food = 10;
        image.yellowBank = 14; // a population step costs 3 food
    }
    // Runs before the members and the base world are destroyed, so the session has let go of the
    // capturing manager by the time they go.
    ~PaymentWorld() { ManagerAccess::Set(*session, nullptr); }

    // The first player given to the pact is its side A, the second its side B. On side A food may
    // pay for a resource, on side B a resource may pay for a food, so the flag decides which kind
    // of payment seat 0 may replace. Both seats hold the same pact object.
    void TradeRoutes(bool seatZeroOnSideA) {
        VURN::Player* me = players[0].get();
        VURN::Player* other = players[1].get();
        Brask::Ptr<VURN::ConcludedPact> pact(new VURN::ConcludedPact(
            Military("TRADE_ROUTES_AGREEMENT"), seatZeroOnSideA ? me : other, seatZeroOnSideA ? other : me, me));
        Image(0).pacts.push_back(pact);
        Image(1).pacts.push_back(pact);
    }
    // The raw bytes of the seat's rules values.
    std::string ImageBytes() { return DecisionTest::ImageBytes(Image()); }
    // Hands the gesture straight to the state, with no screen position involved, so even a button
    // that no menu shows can be tapped. The state must report the tap as handled in each case,
    // also when the button changes nothing.
    void Tap(QuietState& state, VURN::ActionButton& button) {
        Brask::TapGestureEvent tap;
        EXPECT_TRUE(state.ProcessGestureActionButton(Brask::Ptr<QOR::Component>(&button), &tap));
    }
    // Finds a button of the shown menu, or null when there is no menu or no match. `value` counts
    // only for "haldeck-dec" (0 takes the ability, -1 declines it) and `option` only for
    // "trade_routes" (true uses the pact). Other ids match by name alone, and the first match
    // wins.
    VURN::ActionButton* ShownButton(const char* id, int value = 0, bool option = false) {
        VURN::ActionMenu* menu = scene->GetDecisionMenu();
        if (!menu)
            return nullptr;
        for (const auto& button : menu->GetButtons())
            if (button->id == id && (button->id != "haldeck-dec" || button->value == value) &&
                (button->id != "trade_routes" || button->option == option))
                return button.get();
        return nullptr;
    }
    // Compares events by their written form, since the expected ones are separate objects and
    // comparing pointers would say nothing.
    std::vector<std::string> SentWire() {
        std::vector<std::string> out;
        for (const auto& event : capture->sent)
            out.push_back(Wire(*event));
        return out;
    }
    // The events as they leave when sent for seat 0 the way every seat's
    // events go (stamped with the sender), captured apart from the rest.
    std::vector<std::string> WireWhenSent(std::vector<Brask::Ptr<VURN::BaseGameEvent>> events) {
        // The events captured so far are set aside, because the expected ones pass through the
        // same session and manager and would otherwise be mixed with them.
        std::vector<Brask::Ptr<Brask::BaseEvent>> kept;
        kept.swap(capture->sent);
        for (const auto& event : events)
            session->CustomSendEvent(event.get(), players[0].get(), false);
        std::vector<std::string> out = SentWire();
        // Puts the test's own events back, so `sent` reads the same before and after the call. The
        // list must have been turned into text before this swap.
        capture->sent.swap(kept);
        return out;
    }
    // Makes a new event on each call, with no action card and hand index -1. An expected event is
    // thus a different object from the one handed to the state, whose trade-routes flag an answer
    // may have changed.
    Brask::Ptr<VURN::BaseGameEvent> BuildEvent(const char* id, bool tradeRoutes = false) {
        return new VURN::EventBuildStuff(players[0].get(), Civil(id), nullptr, -1, tradeRoutes);
    }

    Brask::Ptr<CapturingManager> capture;
};

// The values in menu order. "cancel" has an entry too, so positions match those of the buttons.
std::vector<int> Values(const VURN::ActionMenu& menu) {
    std::vector<int> out;
    for (const auto& button : menu.GetButtons())
        out.push_back(button->value);
    return out;
}

TEST(HaldeckDecision, AskedOnlyForAUnitWhileTheChoiceIsOpen) {
    // "(L)" in a text marks where the leader's name belongs and is filled in at run time. A null
    // `descriptionEnd` means that no menu may come back. With 0 resources the unit can't be paid
    // without the ability, so the "none" answer is missing and two buttons remain instead of
    // three.
    struct Case {
        const char* name;
        const char* card;
        int resources;
        int counter;
        Rows buttons;
        const char* descriptionEnd;
    } cases[] = {
        {"unit payable", "WARRIORS", 20, 0,
         {{"haldeck-dec", "ab-decision-haldeck-military()"}, {"haldeck-dec", "ab-decision-haldeck-none(L)"},
          {"cancel", "ab-decision-cancel"}},
         "desc-decision-haldeck(L)"},
        {"unit payable only with the ability", "WARRIORS", 0, 0,
         {{"haldeck-dec", "ab-decision-haldeck-military()"}, {"cancel", "ab-decision-cancel"}},
         "desc-decision-haldeck-needed(L)"},
        {"a farm", "AGRICULTURE", 20, 0, {}, nullptr},
        {"choice already made", "WARRIORS", 20, 1, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentWorld world;
        // Echo texts make a message come out as its key with its arguments in brackets, so no
        // translation is involved. The entry "" gives "ab-decision-haldeck-military()", and "s"
        // puts the one text argument between the brackets. "ab-decision-cancel" has no entry here
        // and is expected as the bare key.
        MenuTest::UseEchoTexts(*world.game, {{"ab-decision-haldeck-military", ""},
                                             {"ab-decision-haldeck-none", "s"},
                                             {"desc-decision-haldeck", "s"},
                                             {"desc-decision-haldeck-needed", "s"}});
        Brask::Ptr<QOR::StringManager> texts = world.game->GetStringManager("gameStrings");
        world.Image().resources = c.resources;
        world.Image().haldeckUsed = c.counter;
        const std::string leader = Str(world.Civil("ORVEL_HALDECK")->GetMsgName());
        Brask::Ptr<VURN::BaseGameEvent> event = world.BuildEvent(c.card);
        // Taken after the row's values are in place. Working out whether the unit is payable with
        // and without the ability must leave no trace in the seat.
        const std::string before = world.ImageBytes();
        Brask::Ptr<VURN::ActionMenu> menu =
            VURN::ActionMenu::TryToPrepareDecisionMenuForHaldec(world.players[0].get(), event.get());
        EXPECT_EQ(world.ImageBytes(), before);
        if (!c.descriptionEnd) {
            EXPECT_FALSE(menu);
            continue;
        }
        ASSERT_TRUE(menu);
        Rows expected = c.buttons;
        for (auto& row : expected)
            if (auto at = row.second.find("(L)"); at != std::string::npos)
                row.second.replace(at, 3, "(" + leader + ")");
        EXPECT_EQ(Buttons(*menu), expected);
        // The state reads the answer from the button's value: 0 for the military choice, which
        // comes first, and -1 for declining, which is present only in the menu of three.
        EXPECT_EQ(Values(*menu).front(), 0);
        if (expected.size() == 3) {
            EXPECT_EQ(Values(*menu)[1], -1);
        }
        std::string end = c.descriptionEnd;
        end.replace(end.find("(L)"), 3, "(" + leader + ")");
        const std::string description = Str(menu->GetDescription());
        // Only the end of the description is compared, so text may stand before it. Without this
        // check a shorter description would make the unsigned subtraction below wrap round, and
        // substr would throw.
        ASSERT_GE(description.size(), end.size());
        EXPECT_EQ(description.substr(description.size() - end.size()), end) << description;
    }
}

TEST(TradeRoutesDecision, PopulationPaidPartlyWithAResource) {
    // A population step costs 3 food. With 5 food the seat can pay it in full, so ignoring the
    // pact is offered beside using it. With 2 food only the pact's 2 food and 1 resource can be
    // paid, the "ignore" answer is gone and the description says that the pact is needed.
    struct Case {
        int food;
        bool ignoreOffered;
        const char* description;
    } cases[] = {
        {5, true, "desc-decision-trade-routes"},
        {2, false, "desc-decision-trade-routes-needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        PaymentWorld world;
        MenuTest::UseEchoTexts(*world.game, {{"ab-decision-trade-routes-use", "s"},
                                             {"ab-decision-trade-routes-ignore", "s"},
                                             {"desc-decision-trade-routes", "s"},
                                             {"desc-decision-trade-routes-needed", "s"}});
        world.TradeRoutes(false); // side B: a resource may pay for a food
        world.Image().food = c.food;
        world.Image().resources = 4;
        VURN::PlayerImage& image = world.Image();
        // The payments expected below, 2 food and 1 resource with the pact or 3 food without it,
        // are right only at this price, so the test stops if the price differs.
        ASSERT_EQ(image.GetPopulationIncreasingCost(), 3);
        Brask::Ptr<VURN::BaseGameEvent> event(new VURN::EventIncreasePopulation(world.players[0].get(), nullptr, -1, false));
        const std::string before = world.ImageBytes();
        Brask::Ptr<VURN::ActionMenu> menu =
            VURN::ActionMenu::TryToPrepareDecisionMenuForTradeRoutes(world.players[0].get(), event.get());
        EXPECT_EQ(world.ImageBytes(), before);
        ASSERT_TRUE(menu);
        Rows expected{{"trade_routes", "ab-decision-trade-routes-use(" + Str(image.LogFoodAndOrResPaying(2, 1, false)) + ")"}};
        if (c.ignoreOffered)
            expected.push_back(
                {"trade_routes", "ab-decision-trade-routes-ignore(" + Str(image.LogFoodAndOrResPaying(3, 0, false)) + ")"});
        expected.push_back({"cancel", "ab-decision-cancel"});
        EXPECT_EQ(Buttons(*menu), expected);
        // `option` is what tells "use" from "ignore", because both buttons carry the id
        // "trade_routes".
        EXPECT_TRUE(menu->GetButtons()[0]->option);
        EXPECT_EQ(Str(menu->GetDescription()),
                  std::string(c.description) + "(" + Str(world.Military("TRADE_ROUTES_AGREEMENT")->GetMsgName()) + ")");
    }
}

TEST(TradeRoutesDecision, NoQuestionWhenThePactCannotHelp) {
    // `event` may also change the seat before it builds its event. It runs after the pact is
    // concluded, so its changes are in place when the question is considered.
    struct Case {
        const char* name;
        bool sideA;
        std::function<Brask::Ptr<VURN::BaseGameEvent>(PaymentWorld&)> event;
    } cases[] = {
        {"an upgrade that costs nothing", true,
         [](PaymentWorld& w) {
             // Upgrading a card to itself gives a price of 0, so there is no resource that food
             // could replace.
             VURN::Civil* unit = w.Civil("WARRIORS");
             EXPECT_EQ(w.Image().GetUpgradeTechCost(unit, unit, nullptr), 0);
             return Brask::Ptr<VURN::BaseGameEvent>(new VURN::EventUpgradeStuff(w.players[0].get(), unit, unit, nullptr, -1, false));
         }},
        {"an event of another kind", true,
         [](PaymentWorld& w) {
             return Brask::Ptr<VURN::BaseGameEvent>(new VURN::EventPlayTechnology(
                 w.players[0].get(), w.Civil("PHILOSOPHY"), false, nullptr, -1));
         }},
        {"a unit with BRANNOC_MOLVEDARI whose population step leaves no food to replace", false,
         [](PaymentWorld& w) {
             // With ELDOVAN and 20 in the yellow bank a step costs 1 food. The event's own food
             // reduction brings that to 0, and on side B the pact replaces food, so nothing is
             // left for it to replace.
             w.Image().leader = w.Civil("ELDOVAN"); // one food less for a population step
             w.Image().yellowBank = 20;
             EXPECT_EQ(w.Image().GetPopulationIncreasingCost(), 1);
             return Brask::Ptr<VURN::BaseGameEvent>(
                 new VURN::EventMolvedari(w.players[0].get(), w.Civil("WARRIORS"), false));
         }},
        {"an event whose card the catalogue lacks", true,
         [](PaymentWorld& w) {
             Brask::Ptr<VURN::EventBuildStuff> build(new VURN::EventBuildStuff(w.players[0].get(), w.Civil("WARRIORS"), nullptr, -1, false));
             // The id is changed after the event was built from a real card, so the card lookup
             // fails while the question is prepared. The result must be no menu.
             build->cardID = "NO_SUCH_CARD";
             return Brask::Ptr<VURN::BaseGameEvent>(build.get());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentWorld world;
        world.TradeRoutes(c.sideA);
        Brask::Ptr<VURN::BaseGameEvent> event = c.event(world);
        EXPECT_FALSE(VURN::ActionMenu::TryToPrepareDecisionMenuForTradeRoutes(world.players[0].get(), event.get()));
    }
}

// With the pact a unit built by BRANNOC_MOLVEDARI pays one food less and
// the whole building cost in resources: the question is asked only when
// that cost can be paid.
TEST(TradeRoutesDecision, UnitWithMolvedariIsAskedOnlyWhenTheWholeBuildingCostCanBePaid) {
    // The unit costs 2 resources and its population step 3 food. The event alone takes one off
    // both: 2 food and 1 resource. With the pact it is 1 food and 2 resources. At 1 resource only
    // the first can be paid, so there is nothing to ask; at 2 both can.
    struct Case {
        int resources;
        bool asked;
    } cases[] = {{1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resources);
        PaymentWorld world;
        MenuTest::UseEchoTexts(*world.game,
                               {{"ab-decision-trade-routes-use", "s"}, {"ab-decision-trade-routes-ignore", "s"}});
        world.TradeRoutes(false); // side B: a resource may pay for a food
        VURN::PlayerImage& image = world.Image();
        image.leader = world.Civil("BRANNOC_MOLVEDARI");
        image.resources = c.resources;
        VURN::Civil* unit = world.Civil("WARRIORS");
        // These three are the ground for the payments below. If one fails, the test stops here
        // instead of reporting a puzzling menu text.
        ASSERT_EQ(image.GetBuildingCost(unit), 2);
        ASSERT_EQ(image.GetPopulationIncreasingCost(), 3);
        ASSERT_TRUE(image.CanUseTradeRoutesAsFood());
        Brask::Ptr<VURN::BaseGameEvent> event(new VURN::EventMolvedari(world.players[0].get(), unit, false));
        Brask::Ptr<VURN::ActionMenu> menu =
            VURN::ActionMenu::TryToPrepareDecisionMenuForTradeRoutes(world.players[0].get(), event.get());
        // Stops the test on a mismatch in either direction, so past this point a missing menu is
        // an expected one.
        ASSERT_EQ(bool(menu), c.asked);
        if (!menu)
            continue;
        EXPECT_EQ(Buttons(*menu),
                  (Rows{{"trade_routes",
                         "ab-decision-trade-routes-use(" + Str(image.LogFoodAndOrResPaying(1, 2, false)) + ")"},
                        {"trade_routes",
                         "ab-decision-trade-routes-ignore(" + Str(image.LogFoodAndOrResPaying(2, 1, false)) + ")"},
                        {"cancel", "ab-decision-cancel"}}));
    }
}

// A unit built with BRANNOC_MOLVEDARI when a population step costs no food:
// one food off that price stops at nothing, so no payment below nothing is
// offered and no question asked.
TEST(TradeRoutesDecision, UnitWithMolvedariAndAStepOfNoFoodAsksNothing) {
    PaymentWorld world;
    world.TradeRoutes(false); // side B: a resource may pay for a food
    VURN::PlayerImage& image = world.Image();
    image.leader = world.Civil("BRANNOC_MOLVEDARI");
    // Food and resources are plentiful, so a missing question can't be put down to a payment the
    // seat is unable to make.
    image.food = 10;
    image.resources = 5;
    // This is a static value shared by the whole program, not part of this world. At -100 it takes
    // the whole food price off, which the check of the step's cost confirms.
    VURN::Civil::_foodCostPercentage = -100;
    VURN::Civil* unit = world.Civil("WARRIORS");
    EXPECT_EQ(image.GetPopulationIncreasingCost(), 0);
    Brask::Ptr<VURN::BaseGameEvent> event(new VURN::EventMolvedari(world.players[0].get(), unit, false));
    Brask::Ptr<VURN::ActionMenu> menu =
        VURN::ActionMenu::TryToPrepareDecisionMenuForTradeRoutes(world.players[0].get(), event.get());
    // Set back as soon as the menu has been prepared, since the value outlives this world and
    // would change food prices in later tests. Nothing between the two assignments may leave the
    // test early, so the check in between is an EXPECT and not an ASSERT.
    VURN::Civil::_foodCostPercentage = 0;
    EXPECT_FALSE(menu);
}

// The leader's military choice, then the pact's "use": the ability event
// goes first, then the build with its trade-routes flag, exactly as the
// computer opponent builds them for the same move.
TEST(DecisionFlow, HaldeckThenTradeRoutesSendWhatTheComputerOpponentSends) {
    // Two questions follow each other for one event. The first answer puts the ability event in
    // the queue and brings up the pact's question. The second sets the flag on the waiting build,
    // and then both leave together, ability first.
    PaymentWorld world;
    world.TradeRoutes(true);
    Brask::Ptr<QuietState> state = world.MakeStateCurrent();

    // The captured events are not carried out, so the seat must look the same at the end. A
    // difference would mean that asking or answering had itself changed the rules values.
    const std::string before = world.ImageBytes();
    state->TestAndSendEvent(world.BuildEvent("WARRIORS"));
    ASSERT_TRUE(world.ShownButton("haldeck-dec", 0));
    // Nothing may leave while a question is open, because a later "cancel" must still be able to
    // drop the whole move.
    EXPECT_TRUE(world.capture->sent.empty());
    world.Tap(*state, *world.ShownButton("haldeck-dec", 0));

    ASSERT_TRUE(world.ShownButton("trade_routes", 0, true)) << "the pact is asked next for the same event";
    EXPECT_TRUE(world.capture->sent.empty());
    world.Tap(*state, *world.ShownButton("trade_routes", 0, true));
    EXPECT_EQ(world.scene->GetDecisionMenu(), nullptr);
    EXPECT_EQ(world.ImageBytes(), before);

    // The computer opponent's events for this move: its leader choice 0 and
    // the build of the slot's card with no action card and the pact flag.
    Brask::Ptr<VURN::BaseGameEvent> haldeck(new VURN::EventHaldeck(world.players[0].get(), 0));
    // The event given to the state was built without the pact flag. Here it is true, so the
    // comparison shows that the "use" answer set it.
    Brask::Ptr<VURN::BaseGameEvent> build = world.BuildEvent("WARRIORS", true);
    EXPECT_EQ(world.SentWire(), world.WireWhenSent({haldeck, build}));
    // A pending event left behind would still be waiting for an answer after its move had gone
    // out.
    EXPECT_EQ(state->GetPendingEvent(), nullptr);
}

// No pact is concluded in this world, so declining the leader is the last answer. The build goes
// out unchanged, with no ability event before it.
TEST(DecisionFlow, DecliningTheLeaderSendsOnlyTheEvent) {
    PaymentWorld world;
    Brask::Ptr<QuietState> state = world.MakeStateCurrent();
    state->TestAndSendEvent(world.BuildEvent("WARRIORS"));
    ASSERT_TRUE(world.ShownButton("haldeck-dec", -1));
    world.Tap(*state, *world.ShownButton("haldeck-dec", -1));
    EXPECT_EQ(world.SentWire(), world.WireWhenSent({world.BuildEvent("WARRIORS")}));
}

// The first round cancels at the leader's question. The second takes the ability first and cancels
// at the pact's question, when an event is already queued. Both must end with nothing sent,
// nothing pending and no menu.
TEST(DecisionFlow, CancelAtAnyQuestionSendsNothingAndDropsTheQueue) {
    for (int answeredFirst : {0, 1}) {
        SCOPED_TRACE(answeredFirst);
        PaymentWorld world;
        world.TradeRoutes(true);
        Brask::Ptr<QuietState> state = world.MakeStateCurrent();
        state->TestAndSendEvent(world.BuildEvent("WARRIORS"));
        if (answeredFirst) {
            world.Tap(*state, *world.ShownButton("haldeck-dec", 0));
            // The ability event now waits for the rest of the move. If "cancel" left it there, it
            // could go out later without the build it was chosen for.
            EXPECT_EQ(state->GetQueuedCount(), 1u);
        }
        ASSERT_TRUE(world.ShownButton("cancel"));
        world.Tap(*state, *world.ShownButton("cancel"));
        EXPECT_TRUE(world.capture->sent.empty());
        EXPECT_EQ(state->GetPendingEvent(), nullptr);
        EXPECT_EQ(state->GetQueuedCount(), 0u);
        EXPECT_EQ(world.scene->GetDecisionMenu(), nullptr);
    }
}

// An answer counts by being a button of the shown menu, not by its id. The separate button has the
// id of a real answer and must still queue nothing and send nothing, and the question must stay
// open.
TEST(DecisionFlow, ABoardButtonThatIsNoAnswerOnScreenDoesNothing) {
    PaymentWorld world;
    Brask::Ptr<QuietState> state = world.MakeStateCurrent();
    state->TestAndSendEvent(world.BuildEvent("WARRIORS"));
    Brask::Ptr<VURN::ActionButton> stale(new VURN::ActionButton());
    stale->id = "haldeck-dec";
    world.Tap(*state, *stale);
    EXPECT_TRUE(world.capture->sent.empty());
    EXPECT_EQ(state->GetQueuedCount(), 0u);
    EXPECT_NE(world.scene->GetDecisionMenu(), nullptr);
}

TEST(DecisionFlow, SentAtOnceWhenNobodyIsToBeAsked) {
    // `arrange` runs after the pact is concluded and the state is current. The leader's choice and
    // the pact would both raise a question for this build, so a row that sends at once does so
    // because of what its `arrange` changed.
    struct Case {
        const char* name;
        std::function<void(PaymentWorld&)> arrange;
    } cases[] = {
        {"a computer seat", [](PaymentWorld& w) { w.players[0]->SetAI(new VURN::AI(w.players[0].get(), 2), 2); }},
        {"a game without a screen", [](PaymentWorld& w) { w.game->SetHeadless(true); }},
        {"no question applies",
         [](PaymentWorld& w) {
             // Both abilities count as used up, so a person at the screen has nothing left to
             // decide and the event goes out as built.
             w.Image().haldeckUsed = 1;
             w.Image().tradeRoutesUsed = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentWorld world;
        world.TradeRoutes(true);
        Brask::Ptr<QuietState> state = world.MakeStateCurrent();
        c.arrange(world);
        state->TestAndSendEvent(world.BuildEvent("WARRIORS"));
        EXPECT_EQ(world.scene->GetDecisionMenu(), nullptr);
        EXPECT_EQ(world.SentWire(), world.WireWhenSent({world.BuildEvent("WARRIORS")}));
        // Takes the computer opponent off the seat before the world is destroyed. The other rows
        // pass through here too, where the seat had none.
        world.players[0]->SetAI(nullptr, -1);
    }
}

// A way chosen in a wonder or population menu is sent as its event, with
// the button's stages and action card.
TEST(DecisionFlow, ChosenWayOfAWonderOrPopulationMenuIsSent) {
    // `value` 0 means that the id alone decides, and the first such button is taken. `expected` is
    // called after the tap and builds the event that the chosen button should have led to.
    struct Case {
        const char* name;
        const char* id;
        int value;
        std::function<Brask::Ptr<VURN::BaseGameEvent>(PaymentWorld&)> expected;
    } cases[] = {
        {"two wonder stages", "wonder", 2,
         [](PaymentWorld& w) {
             return Brask::Ptr<VURN::BaseGameEvent>(new VURN::EventBuildWonder(w.players[0].get(), 2, nullptr, -1, false));
         }},
        {"population with a frugality card", "population", 0,
         [](PaymentWorld& w) {
             // FRUGALITY is dealt second, after PHILOSOPHY, so its hand index is 1. The card in
             // front of it makes the test notice an index that was left at 0 or -1.
             return Brask::Ptr<VURN::BaseGameEvent>(
                 new VURN::EventIncreasePopulation(w.players[0].get(), w.Civil("FRUGALITY"), 1, false));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentWorld world;
        // Removes the leader set by the world's constructor, so that his ability plays no part in
        // the menu or in what follows the tap.
        world.Image().leader = nullptr;
        world.InHand(0, "PHILOSOPHY");
        world.InHand(0, "FRUGALITY");
        world.Image().wonderUnderConstruction = world.Civil("PYRAMIDS");
        world.Image().specialTechs[VURN::Civil::STT_CONSTRUCTION] = world.Civil("MASONRY_GUILDS");
        Brask::Ptr<QuietState> state = world.MakeStateCurrent();
        Brask::Ptr<VURN::ActionMenu> menu =
            std::string(c.id) == "wonder" ? VURN::ActionMenu::TryToPrepareDecisionMenuForWonder(world.players[0].get())
                                          : VURN::ActionMenu::TryToPrepareDecisionMenuForPopulation(world.players[0].get());
        ASSERT_TRUE(menu);
        // The menu is put on the scene by hand because no event is waiting: here the tapped button
        // itself decides which event is built. It must be the shown menu, since the state ignores
        // buttons that are not on it.
        world.scene->SetDecisionMenu(menu);
        world.scene->ShowDecisionMenu();
        VURN::ActionButton* chosen = nullptr;
        // Keeps the first match. For the population row that has to be the way with the frugality
        // card, as the expected event carries that card; for the wonder row the value picks the
        // button for two stages.
        for (const auto& button : menu->GetButtons())
            if (button->id == c.id && (c.value == 0 || button->value == c.value) && !chosen)
                chosen = button.get();
        ASSERT_TRUE(chosen);
        world.Tap(*state, *chosen);
        EXPECT_EQ(world.scene->GetDecisionMenu(), nullptr);
        EXPECT_EQ(world.SentWire(), world.WireWhenSent({c.expected(world)}));
    }
}

} // namespace
