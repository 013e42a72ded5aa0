// How a state sends its player's events in batch mode, and the events every
// state accepts: edits, tutorial commands and resignations.
#include "BraskBaseEventManager.h"
#include "BraskConsoleLog.h"
#include "SceneWorld.h"
#include "VURNEvents.h"
#include "VURNGameSessionStates.h"

using SceneTest::SceneWorld;
using VURN::GameSession;

namespace {

// A pass-and-play game with reload (batch mode) whose politics-and-actions
// state is current; seat 0 plays on this device and has the turn.
class BatchWorld : public SceneWorld {
public:
    // Goes from the outside in: the kind of game is set before the event manager is created, and
    // the local seat and the turn are set before the state is built and made current. Each step
    // can then read what the earlier ones left.
    BatchWorld() {
        VURN::SessionConfig* config = session->GetSessionConfig();
        config->gameType = GameSession::GTHotSeat;
        config->hotseatType = 1;
        session->CreateEventManager();
        // The two colonies share age, type and count and differ only in id and effect, so when the
        // tests see them sent differently, the cost or the age cannot be the cause.
        loader->AddMilitaryFromConfig(*VURNTest::YamlTree(
            "- {id: COLONY_QUIET, age: 1, type: N, count: '1', effect: {IF: 2}}\n"
            "- {id: COLONY_DRAWS, age: 1, type: N, count: '1', effect: {IMC: 1}}\n"));
        local = players[0].get();
        session->SetThisPlayer(local);
        session->SetTurnPlayer(local);
        state = new GameSession::PoliticsAndActions(scene.get());
        session->SetState(Brask::Ptr<QOR::State>(state.get()), false);
    }
    // The event names its card by id and not by pointer, so it can also carry an id that no card
    // has; one of the cases below relies on that.
    Brask::Ptr<VURN::EventColonizeWithFarnwick> Colony(const char* card) {
        Brask::Ptr<VURN::EventColonizeWithFarnwick> event(new VURN::EventColonizeWithFarnwick());
        event->SetPlayer(local);
        event->militaryCardID = card;
        return event;
    }
    // Counts the events handed to the event manager. The session's queue is separate: a queued
    // event adds nothing here until the queue goes out.
    int sentCount() const { return session->GetEventManager()->GetEventsCount(); }

    VURN::Player* local;
    Brask::Ptr<GameSession::PoliticsAndActions> state;
};

// Traced through: the quiet colony leaves 1 event queued and 0 sent. The drawing colony first
// pushes that one out and then goes itself, which makes 2 sent.
TEST(StateEvents, AColonyThatDrawsCardsSendsTheQueueFirst) {
    BatchWorld world;
    world.state->TestAndSendEvent(world.Colony("COLONY_QUIET"));
    EXPECT_EQ(world.session->GetEventQueue().size(), 1u) << "queued and applied here";
    EXPECT_EQ(world.sentCount(), 0);

    world.state->TestAndSendEvent(world.Colony("COLONY_DRAWS"));
    EXPECT_EQ(world.session->GetSentQueuedEventCount(), 1u) << "the queued colony went out";
    EXPECT_EQ(world.sentCount(), 2) << "then the colony that draws";
    // A queued event stays in the queue after it is sent. What still waits is the size less the
    // sent count, here 1 - 1 = 0, so the size alone does not tell whether anything is pending.
    EXPECT_EQ(world.session->GetEventQueue().size(), 1u) << "it is not queued itself";
}

TEST(StateEvents, EndOfTurnWithTheLeadersBonusWaitsWhileTheTurnPlayerMustDiscard) {
    BatchWorld world;
    VURN::PlayerImage* image = world.local->GetPlayerImage();
    // The loop includes the limit itself: with a limit of 2 it adds 3 cards. One card fewer could
    // leave the hand exactly full, and then nothing would have to be discarded.
    for (int i = 0; i <= image->GetMilitaryHandLimit(); ++i)
        image->militaryHand.push_back(VURN::MilInHand());
    Brask::Ptr<VURN::EventEndTurnWithUlmarid> end(new VURN::EventEndTurnWithUlmarid());
    end->SetPlayer(world.local);
    // The question is asked first and the event sent afterwards, to show that TestAndSendEvent
    // follows the answer: the end of turn is queued and nothing leaves the device.
    EXPECT_FALSE(world.state->CommitsQueueFirst(*end));
    world.state->TestAndSendEvent(end);
    EXPECT_EQ(world.session->GetEventQueue().size(), 1u);
    EXPECT_EQ(world.sentCount(), 0);

    // A seat that keeps its whole military hand never has to discard.
    world.local->SetDoesNotDiscardMilitary(true);
    EXPECT_TRUE(world.state->CommitsQueueFirst(*end));
    // Switched off again so that the last answer comes from the emptied hand and not from this
    // exemption.
    world.local->SetDoesNotDiscardMilitary(false);

    image->militaryHand.clear();
    EXPECT_TRUE(world.state->CommitsQueueFirst(*end));
}

TEST(StateEvents, CommitFirstByKindOfEvent) {
    BatchWorld world;
    struct Case {
        Brask::Ptr<VURN::BaseGameEvent> event;
        bool commitFirst;
    };
    // A colony whose card is not in the catalogue is answered like a quiet one, so the lookup has
    // to cope with finding nothing.
    const Case cases[] = {
        {new VURN::EventPlayEvent(), true},
        {new VURN::EventResign(), true},
        {world.Colony("COLONY_QUIET"), false},
        {world.Colony("NO_SUCH_CARD"), false},
        {new VURN::EventUndo(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(world.state->CommitsQueueFirst(*c.event), c.commitFirst) << (int)c.event->GetType();
}

// The local seat still has the turn, and the same colony was queued in the first test. The
// spectator flag alone keeps it out of both the queue and the event manager.
TEST(StateEvents, ASpectatorSendsNothing) {
    BatchWorld world;
    world.session->SetSpectate(true);
    world.state->TestAndSendEvent(world.Colony("COLONY_QUIET"));
    EXPECT_TRUE(world.session->GetEventQueue().empty());
    EXPECT_EQ(world.sentCount(), 0);
}

// ---- events every state accepts ---------------------------------------------------

Brask::Ptr<VURN::EventResign> Resignation(VURN::Player* seat, int sender) {
    Brask::Ptr<VURN::EventResign> event(new VURN::EventResign());
    event->SetPlayer(seat);
    // Seat and sender are set separately so that a test can also build a resignation sent by
    // someone other than the seat's own player.
    event->SetSendingPlayerID(Brask::PlayerID(sender));
    return event;
}

// Both seats end up resigned. Only the local one turns the animated replay into a plain one; after
// the other seat's resignation the animation goes on.
TEST(StateEvents, ALocalResignationStopsTheAnimatedReplayAnotherDoesNot) {
    for (bool local : {true, false}) {
        BatchWorld world;
        world.session->SetIsLoading(true);
        world.session->SetAnimLoading(true);
        VURN::Player* seat = world.players[local ? 0 : 1].get();
        world.state->ProcessGameEvent(Resignation(seat, seat->GetID().id));
        EXPECT_TRUE(seat->resigned) << local;
        EXPECT_EQ(world.session->GetLoadingState(),
                  local ? QOR::EventSession::LOADING_REPLAY : QOR::EventSession::LOADING_ANIMATED)
            << local;
        if (local) {
            // The mark of what the user has seen moves to the last event, so the rest of the
            // replay counts as watched.
            EXPECT_EQ(world.session->GetUserEventsSeen(), world.session->GetEventsNum());
        }
    }
}

// The sink is a plain function with no object to keep its text in, so the lines land in this
// shared vector. A test has to empty it before it starts recording.
std::vector<std::string> errorLines;
void recordErrors(bool error, const Brask::String&, const Brask::String& text) {
    if (error)
        errorLines.push_back(text.c_str());
}

TEST(StateEvents, ResignationsTutorialCommandsAndEditsFromTheWrongPlaceAreRefused) {
    BatchWorld world;
    errorLines.clear();
    Brask::ConsoleLog::SetSink(recordErrors);
    VURN::Player* other = world.players[1].get();
    world.state->ProcessGameEvent(Resignation(other, world.local->GetID().id));
    EXPECT_FALSE(other->resigned) << "a seat is resigned only by whoever drives it";
    EXPECT_EQ(world.session->GetPlayersCount(), 2);

    // Neither a tutorial command without a tutorial nor, online, an edit from
    // another device changes anything; both are reported and dropped.
    Brask::Ptr<VURN::EventTutorialCommand> command(new VURN::EventTutorialCommand(world.local, 3));
    // The sender is right this time, which leaves the missing tutorial as the only ground for
    // refusal.
    command->SetSendingPlayerID(world.local->GetID());
    world.state->ProcessGameEvent(command);
    Brask::Ptr<VURN::EventEditValues> edit(new VURN::EventEditValues(other->GetID(), 2, 'c'));
    edit->SetPlayer(other);
    edit->SetSendingPlayerID(other->GetID());
    // Set only now, because the edit is refused for coming from another device in an online game.
    // Its player and sender agree, so the check for a wrong driver is not what stops it.
    world.session->SetOnline(true);
    const int culture = other->GetPlayerImage()->culturePoints;
    world.state->ProcessGameEvent(edit);
    // Removed before the checks, because a failing ASSERT leaves the test at once and would keep
    // the sink installed for the tests that follow.
    Brask::ConsoleLog::SetSink(nullptr);
    EXPECT_EQ(world.session->GetPlayersCount(), 2);
    EXPECT_EQ(other->GetPlayerImage()->culturePoints, culture);
    // The lines below index the vector, so a wrong count must end the test here. The order of the
    // messages follows the order in which the three events were processed.
    ASSERT_EQ(errorLines.size(), 3u);
    EXPECT_NE(errorLines[0].find("does not drive"), std::string::npos);
    EXPECT_NE(errorLines[1].find("no tutorial"), std::string::npos);
    EXPECT_NE(errorLines[2].find("another device"), std::string::npos);
}

} // namespace
