// Every event is checked again when it reaches the politics-and-actions
// state: who sent it, whose seat it acts for, and whether the rules allow
// it now. A refused event is recorded and leaves the seats as they were.
#include "ApplyWorld.h"
#include "QORProfiles.h"
#include "VURNProfile.h"
#include "VURNTutorial.h"

#include <functional>

using namespace ApplyTest;
using VURN::GameSession;

namespace {

// Spending no token of the wonder: an empty step the seat keeps for undo,
// so "applied" is one more done transaction.
VURN::BaseGameEvent* NoUse() { return new VURN::EventUseLouvreN(nullptr, 0); }

} // namespace

// Seat 0 is local in each row and seat 1 only where senderOnThisDevice is set, so the rows differ
// in who sends and from which device. When seat 1 sends for seat 0, the event is refused while
// seat 1 is remote, and applied once seat 1 is local or the game is a tutorial.
TEST(ReceiptChecks, OnlyTheSeatOrADeviceDrivingItMayActForIt) {
    struct Case {
        const char* name;
        int version;
        bool tutorial;
        bool senderOnThisDevice;
        int seat;
        int sender;
        bool applied;
        const char* report; // nullptr: nothing recorded
    };
    // Being applied and being recorded are separate results. At version 249 seat 1 acting out of
    // turn raises its count by one and also leaves one report; at 248 the count rises the same way
    // and Reports() stays 0.
    const Case cases[] = {
        {"own seat", 300, false, false, 0, 0, true, nullptr},
        {"another device's seat for this one", 300, false, false, 0, 1, false, "the sender does not drive"},
        {"this device for its other seat", 300, false, true, 0, 1, true, nullptr},
        {"unknown sender", 300, false, true, 0, 7, false, "the sender does not drive"},
        {"tutorial", 300, true, false, 0, 1, true, nullptr},
        // A seat acting out of turn is recorded from 249 on, and applied.
        {"out of turn, 248", 248, false, false, 1, 1, true, nullptr},
        {"out of turn, 249", 249, false, false, 1, 1, true, "RECEIVED EVENT BY WRONG PLAYER!"},
        {"out of turn, sent by another", 300, false, false, 1, 0, false, "the sender does not drive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyWorld world(c.version, nullptr, c.tutorial);
        // A tutorial game runs its tutorial.
        if (c.tutorial)
            world.session->SetTutorial(new VURN::Tutorial(nullptr, world.session.get()));
        world.Seat(1)->local = c.senderOnThisDevice;
        world.Seat(0)->local = true;
        const int before = world.Seat(c.seat)->DoneTransactionsCount();
        world.Apply(NoUse(), c.seat, c.sender);
        EXPECT_EQ(world.Seat(c.seat)->DoneTransactionsCount(), before + (c.applied ? 1 : 0));
        if (c.report) {
            EXPECT_EQ(world.Reports(), 1);
            EXPECT_NE(world.Messages().find(c.report), std::string::npos) << world.Messages();
        } else {
            EXPECT_EQ(world.Reports(), 0) << world.Messages();
        }
    }
}

// Seat 1 would be out of turn at version 300, where the test above has such events recorded. The
// edit must not bring that message; another report would not fail this test, as only the text is
// searched.
TEST(ReceiptChecks, EditsOfAnySeatAreNeverCountedAsOutOfTurn) {
    ApplyWorld world(300);
    Ptr<VURN::EventEditValues> edit(new VURN::EventEditValues());
    world.Apply(edit.get(), 1);
    EXPECT_EQ(world.Messages().find("WRONG PLAYER"), std::string::npos) << world.Messages();
}

TEST(ReceiptChecks, AnEventOfNoSeatIsRecordedAndDropped) {
    ApplyWorld world(300);
    Ptr<VURN::BaseGameEvent> event(NoUse());
    event->SetSendingPlayerID(Brask::PlayerID(0));
    // The event goes straight to the state, since world.Apply takes a seat for it. Its sender is
    // the known player 0, so what is lacking is the seat it acts for. Two Ptrs now hold the same
    // raw event, which works because the count is kept in the event itself.
    world.state->ProcessGameEvent(Ptr<QOR::BaseGameEvent>(event.get()));
    EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 0);
    EXPECT_NE(world.Messages().find("NO PLAYER ASSIGNED TO EVENT!"), std::string::npos) << world.Messages();
}

// Each event names something the rules do not allow now; nothing of it is applied.
TEST(ReceiptChecks, ACivilActionTheRulesRefuseChangesNothing) {
    // make runs against the row's own new world, because the events point at cards and seats of
    // that world and some rows must first arrange its hand or bank.
    struct Case {
        const char* name;
        std::function<VURN::BaseGameEvent*(ApplyWorld&)> make;
        const char* typeName;
    };
    const Case cases[] = {
        {"technology not in hand",
         [](ApplyWorld& w) { return new VURN::EventPlayTechnology(nullptr, w.Civ("IRON"), false, nullptr, -1); },
         "VURNETEventPlayTechnology"},
        {"action card index past the hand",
         [](ApplyWorld& w) {
             // With IRON in hand this row gets past the reason of the row before it, so that index
             // 5 of the action card is what gets tested.
             w.Image(0).AddCivilToHand(w.Civ("IRON"), false, -1);
             return new VURN::EventPlayTechnology(nullptr, w.Civ("IRON"), false, w.Civ("ENGINEERING_GENIUS"), 5);
         },
         "VURNETEventPlayTechnology"},
        {"building of an undeveloped technology",
         [](ApplyWorld& w) { return new VURN::EventBuildStuff(nullptr, w.Civ("IRON"), nullptr, -1, false); },
         "VURNETEventBuildStuff"},
        {"destroying what is not built",
         [](ApplyWorld& w) { return new VURN::EventDestroyStuff(nullptr, w.Civ("IRON")); },
         "VURNETEventDestroyStuff"},
        {"leader not in hand",
         [](ApplyWorld& w) { return new VURN::EventPlayLeader(nullptr, w.Civ("VORNESK"), false, nullptr); },
         "VURNETEventPlayLeader"},
        {"leader's option out of range",
         [](ApplyWorld&) { return new VURN::EventHaldeck(nullptr, 2); }, "VURNETEventHaldeck"},
        {"tactic at no hand position",
         [](ApplyWorld& w) { return new VURN::EventPlayTactic(nullptr, w.Mil("FIGHTING_BAND"), 3); },
         "VURNETEventPlayTactic"},
        {"tactic not among the common ones",
         [](ApplyWorld& w) { return new VURN::EventChangeTacticNew(nullptr, w.Mil("FIGHTING_BAND"), false); },
         "VURNETEventChangeTacticNew"},
        {"a stage on one's own wonder as another's",
         [](ApplyWorld& w) { return new VURN::EventBuildWonderOtherPl(nullptr, w.Seat(0)); },
         "VURNETEventBuildWonderOtherPl"},
        {"card not in the row slot",
         [](ApplyWorld& w) { return new VURN::EventTakeCard(nullptr, w.Civ("IRON"), 2); }, "VURNETEventTakeCard"},
        {"population without food or yellow tokens",
         [](ApplyWorld& w) {
             w.Image(0).yellowBank = 0;
             return new VURN::EventIncreasePopulation(nullptr, nullptr, -1, false);
         },
         "VURNETEventIncreasePopulation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyWorld world;
        VURN::BaseGameEvent* event = c.make(world);
        // The snapshot comes after make, which may add IRON to the hand or empty the bank. Taken
        // earlier, it would differ from the later description even where the refused event changed
        // nothing.
        const std::string before = world.Describe(0);
        world.Apply(event);
        EXPECT_EQ(world.Describe(0), before);
        EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 0);
        ASSERT_EQ(world.Reports(), 1) << world.Messages();
        // rfind from position 0 can match only at the very start, so this is a prefix test: the
        // text must begin with the type name and the word refused, and the reason after it is left
        // open.
        EXPECT_EQ(world.Messages().rfind(std::string(c.typeName) + " refused: ", 0), 0u) << world.Messages();
    }
}

TEST(ReceiptChecks, CivilActionsWaitForTheActionPhase) {
    for (auto phase : {GameSession::PoliticsAndActions::Politics, GameSession::PoliticsAndActions::Discard,
                       GameSession::PoliticsAndActions::EventsEvaluation}) {
        ApplyWorld world;
        world.state->Force(phase);
        world.Apply(NoUse());
        EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 0) << phase;
        EXPECT_NE(world.Messages().find("not in the action phase"), std::string::npos) << world.Messages();
    }
    // The international agreement's own action phase takes them.
    ApplyWorld world;
    // The main phase is the same EventsEvaluation that was refused in the loop. The sub-step alone
    // turns the answer round, so a check of the main phase by itself would refuse these actions
    // too.
    world.state->Force(GameSession::PoliticsAndActions::EventsEvaluation,
                       GameSession::PoliticsAndActions::SubStepInternationalAgreement);
    world.Apply(NoUse());
    EXPECT_EQ(world.Seat(0)->DoneTransactionsCount(), 1);
}

TEST(ReceiptChecks, AnotherSeatsActionPausesTheReplayByTheProfilesSpeed) {
    struct Case {
        int replaySpeed;
        int seat;
        float pause; // below 0: no pause
    };
    // Speeds 1 and 2 pause for 1000 and 2500 when seat 1 acts, speed 0 gives no pause, and seat 0
    // gets none even at speed 1.
    const Case cases[] = {{1, 1, 1000}, {2, 1, 2500}, {0, 1, -1}, {1, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replaySpeed * 10 + c.seat);
        ApplyWorld world;
        world.session->GetSessionConfig()->gameType = GameSession::GTSinglePlayer;
        Ptr<VURN::Profile> profile(new VURN::Profile());
        profile->turnReplaySpeedAI = (VURN::Profile::TurnReplaySpeed)c.replaySpeed;
        Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profile->name = "Ann";
        profiles->AddProfile(profile.get(), true);
        world.game->SetProfiles(profiles);
        // The turn and the acting seat are both moved to the row's seat, so that seat 1's action
        // is not out of turn when it is applied.
        world.session->SetTurnPlayer(world.Seat(c.seat));
        world.state->Act(world.Seat(c.seat));
        world.Apply(NoUse(), c.seat);
        EXPECT_EQ(world.state->IsEventBlocked(), c.pause >= 0);
        if (c.pause >= 0) {
            // No frame runs between Apply and this read, so the timer still holds its full
            // starting value and can be compared exactly. Where pause is -1 the timer is not
            // looked at.
            EXPECT_EQ(world.state->eventBlockTimer, c.pause);
        }
    }
}
