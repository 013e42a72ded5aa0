// The state's events on seats with their boards: a card taken from the
// board's card row, the hand the phase emphasises, and another seat's move
// replayed with its text beside what it changed.
#include "ApplyWorld.h"
#include "BraskGestureEvent.h"
#include "QORProfiles.h"
#include "SeatCivilWorld.h"
#include <algorithm>
#include "VURNNationRatingsArea.h"
#include "VURNProfile.h"

using namespace ApplyTest;
using SeatCivilTest::SeatCivilWorld;
using VURN::GameSession;
using VURN::HandManager;

namespace {

// The seat-and-board world with the politics-and-actions state current in
// the action phase of seat 0, which is active.
class BoardWorld : public SeatCivilWorld {
public:
    BoardWorld() {
        state = StartActionPhase(*session, scene.get(), players);
        reportsAtStart = Reports();
    }
    ~BoardWorld() { session->SetState(nullptr, false); }
    void Apply(VURN::BaseGameEvent* event, int seat = 0) {
        Ptr<VURN::BaseGameEvent> held(event);
        event->SetPlayer(players[(size_t)seat].get());
        event->SetSendingPlayerID(Brask::PlayerID(seat));
        state->ProcessGameEvent(Ptr<QOR::BaseGameEvent>(event));
    }
    Ptr<State> state;
    int reportsAtStart = 0;
};

// Seat 1's turn in a game against the computer, replayed on seat 0's device
// at the profile's speed; seat 1 has the leader whose ability names no
// board object of its own.
class ReplayWorld : public BoardWorld {
public:
    explicit ReplayWorld(VURN::Profile::TurnReplaySpeed speed) {
        session->GetSessionConfig()->gameType = GameSession::GTSinglePlayer;
        profile->name = "Ann";
        profile->turnReplaySpeedAI = speed;
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
        scene->CreatePlayersOverview();
        session->SetTurnPlayer(&Seat(1));
        state->Act(&Seat(1));
        Image(1).leader = Civ("ORVEL_HALDECK");
    }
    ~ReplayWorld() { game->SetProfiles(nullptr); }
    void UseLeader() { Apply(new VURN::EventHaldeck(nullptr, 0), 1); }

    Ptr<VURN::Profile> profile{new VURN::Profile()};
    Ptr<QOR::Profiles> profiles{new QOR::Profiles()};
};

} // namespace

TEST(BoardEvents, ACardTakenFromTheRowReachesTheHandAndUndoPutsItBack) {
    BoardWorld world;
    VURN::Civil* iron = world.Civ("IRON");
    Ptr<VURN::CivilCard> card = world.PutInRow(iron, 2);

    // Another slot than the card's is refused.
    world.Apply(new VURN::EventTakeCard(nullptr, iron, 3));
    EXPECT_TRUE(world.HandIds().empty());
    EXPECT_EQ(world.Reports(), world.reportsAtStart + 1);

    world.Apply(new VURN::EventTakeCard(nullptr, iron, 2));
    EXPECT_EQ(world.HandIds(), std::vector<std::string>{"IRON"});
    EXPECT_EQ(world.scene->GetCardRow()->GetCardBySlotIndex(2), nullptr);
    EXPECT_EQ(world.Reports(), world.reportsAtStart + 1) << world.session->GetConsistencyMessageText().c_str();

    world.Apply(new VURN::EventUndo(nullptr));
    EXPECT_TRUE(world.HandIds().empty());
    EXPECT_EQ(world.scene->GetCardRow()->GetCardBySlotIndex(2), card);
}

// The event names its card by identifier, which names the catalogue's
// first definition: a second one under that identifier lying in the slot
// is not the card the event takes.
TEST(BoardEvents, TheCardTakenIsTheOneTheIdentifierNames) {
    BoardWorld world;
    world.loader->AddCivilsFromConfig(*VURNTest::YamlTree(
        "- {id: IRON, statId: 901, age: 2, type: mine, count: ['1', '1', '1'], technology_cost: [5, 0],"
        " building_cost: 5, effect: {R: 2}}\n"));
    VURN::Civil* second = world.loader->GetCivils().back().get();
    ASSERT_NE(second, world.Civ("IRON"));
    world.PutInRow(second, 2);
    world.Apply(new VURN::EventTakeCard(nullptr, second, 2));
    EXPECT_TRUE(world.HandIds().empty());
    EXPECT_EQ(world.Reports(), world.reportsAtStart + 1);
    EXPECT_NE(world.session->GetConsistencyMessageText().find("cannot be taken from that slot"), std::string::npos)
        << world.session->GetConsistencyMessageText().c_str();
}

TEST(BoardEvents, ThePhaseEmphasisesTheHandItPlaysFrom) {
    using P = GameSession::PoliticsAndActions;
    struct Case {
        P::Phase phase;
        int32_t step;
        HandManager::EmphasizeType type;
    };
    const Case cases[] = {
        {P::Politics, P::SubStepNone, HandManager::EmphasizeMilitary},
        {P::SecondPolitics, P::SubStepNone, HandManager::EmphasizeMilitary},
        {P::Discard, P::SubStepNone, HandManager::EmphasizeMilitaryTilted},
        {P::EventsEvaluation, P::SubStepPoliticsOfStrength, HandManager::EmphasizeMilitaryTilted},
        {P::EventsEvaluation, P::SubStepNone, HandManager::EmphasizeCivil},
        {P::PoliticsResolution, P::SubStepNone, HandManager::EmphasizeCivil},
        {P::Actions, P::SubStepNone, HandManager::EmphasizeCivil},
    };
    BoardWorld world;
    for (const Case& c : cases) {
        world.Hand().SetEmphasizeType(HandManager::EmphasizeNone);
        world.state->Force(c.phase, c.step);
        world.state->UpdateHandEmphasizeType();
        EXPECT_EQ(world.Hand().GetEmphasizeType(), c.type) << c.phase << "/" << c.step;
    }
    // Nothing for a seat that is not active, or while the game is watched.
    world.Hand().SetEmphasizeType(HandManager::EmphasizeNone);
    world.state->Force(P::Politics);
    world.Seat(0).active = false;
    world.state->UpdateHandEmphasizeType();
    EXPECT_EQ(world.Hand().GetEmphasizeType(), HandManager::EmphasizeNone);
    world.Seat(0).active = true;
    world.session->SetSpectate(true);
    world.state->UpdateHandEmphasizeType();
    EXPECT_EQ(world.Hand().GetEmphasizeType(), HandManager::EmphasizeNone);
}

TEST(ReplayedMoves, AMoveThatNamesNoObjectShowsItsTextByTheNationalRatings) {
    ReplayWorld world(VURN::Profile::TRS_MEDIUM_INFO);
    VURN::NationRatingsArea* ratings = world.scene->GetNationRatingsArea();
    ASSERT_NE(ratings, nullptr);
    world.UseLeader();
    ASSERT_EQ(world.Reports(), world.reportsAtStart) << world.session->GetConsistencyMessageText().c_str();
    QOR::Component* box = world.state->ReplayBox();
    ASSERT_NE(box, nullptr) << "the move's log lines are shown";
    EXPECT_TRUE(world.state->IsEventBlocked());
    // Centred under (or over) the panel, unless the screen's edge stops it.
    const QOR::Area* main = world.scene->GetRootArea();
    const float width = box->GetScaledWidth();
    float left = ratings->GetWorldPosOfCenter2().x - width / 2;
    left = std::clamp(left, 0.0f, main->GetWidth() - width);
    EXPECT_NEAR(box->GetX(), left, 0.5f);
    const float half = ratings->GetHeight() * ratings->GetWorldScaleY() / 2;
    const float below = ratings->GetWorldPosOfCenter2().y + half + 20;
    const float above = ratings->GetWorldPosOfCenter2().y - half - 20 - box->GetScaledHeight();
    EXPECT_NEAR(box->GetY(), below + box->GetScaledHeight() > main->GetHeight() ? above : below, 0.5f);
}

// "On tap" offline waits without a timer for a tap, which must reach the
// state while the replay's next events are still queued.
TEST(ReplayedMoves, AReplayWaitingForATapTakesItWhileEventsAreQueued) {
    ReplayWorld world(VURN::Profile::TRS_ON_TAP);
    ASSERT_FALSE(world.session->IsAnimLoadingAllowed());
    world.UseLeader();
    ASSERT_TRUE(world.state->IsEventBlocked());
    EXPECT_EQ(world.state->eventBlockTimer, -999.0f);
    EXPECT_FALSE(world.state->gesturesWaitForEvents);

    Brask::Ptr<Brask::BaseEvent> next(new VURN::EventUseLouvreN(&world.Seat(1), 0));
    world.session->GetEventManager()->AddEvent(next);
    Brask::TapGestureEvent tap;
    EXPECT_TRUE(world.scene->ProcessGesture(world.scene->GetRootArea(), &tap));
    EXPECT_FALSE(world.state->IsEventBlocked()) << "the replay goes on";
    EXPECT_TRUE(world.state->gesturesWaitForEvents) << "gestures wait for events again";
}
