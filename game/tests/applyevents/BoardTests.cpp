// The state's events on seats with their boards: a card taken from the
// board's card row, and the hand the phase emphasises.
#include "ApplyWorld.h"
#include "SeatCivilWorld.h"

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
