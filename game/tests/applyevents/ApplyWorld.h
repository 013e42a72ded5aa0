#pragma once
// A two-seat game of the shipped catalogue whose politics-and-actions state
// is current in the action phase of seat 0's turn, on a headless game
// scene. The seats have no board (their images are filled by hand, as in
// the rules tests), so a transaction changes the images only; events reach
// the state as they arrive from the session, stamped with their sender.
#include <gtest/gtest.h>

#include <string>

#include "BraskResourceManager.h"
#include "SceneWorld.h"
#include "VURNEvents.h"
#include "VURNGameSessionStates.h"
#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"

namespace ApplyTest {

using Brask::Ptr;
using VURN::GameSession;

// The state with its phase and acting seat set directly by the tests.
class State : public GameSession::PoliticsAndActions {
public:
    using GameSession::PoliticsAndActions::PoliticsAndActions;
    void Force(Phase value, int32_t step = SubStepNone) {
        phase = value;
        subStep = step;
        PublishPhase();
    }
    void Act(VURN::Player* seat) { actingPlayer = Ptr<VURN::Player>(seat); }
    void Resolving(VURN::UnresolvedAction* action) { resolvedAction = Ptr<VURN::UnresolvedAction>(action); }
    const Ptr<VURN::Transaction>& CurrentTransaction() const { return transaction; }
    QOR::Component* ReplayBox() const { return replayTextBox.get(); }
};

// A seat without a board that notes each change of its wonder after a
// transaction it performs, undoes or redoes: the stages built, or -1 once
// the wonder is finished.
class TestSeat : public VURNTest::RulesSeat {
public:
    using VURNTest::RulesSeat::RulesSeat;
    void UpdateInfo(bool, bool) override {
        const int now = wonder();
        if (now != last)
            stagesSeen.push_back(now);
        last = now;
    }
    // Starts noting from the wonder as it stands.
    void WatchWonder() {
        stagesSeen.clear();
        last = wonder();
    }
    std::vector<int> stagesSeen;

private:
    int wonder() const {
        const VURN::PlayerImage* image = GetPlayerImage();
        return image->wonderUnderConstruction ? image->wonderStagesBuilt : -1;
    }
    int last = 0;
};

class Session : public GameSession {
public:
    using GameSession::GameSession;
    void UseScene(VURN::GameScene* value) { gameScene = value; }
    void ResolveEventsBeforeTurn(bool value) { eventsResolvedBeforePlayerTurn = value; }
};

// Makes the state current in the action phase of seat 0's turn in round 4,
// seat 0 acting and active; the seats' undo lists start empty.
template <typename Seats> Ptr<State> StartActionPhase(GameSession& session, VURN::GameScene* scene, Seats& seats) {
    session.SetTurnPlayer(seats[0].get());
    session.SetRound(4);
    Ptr<State> state(new State(scene));
    session.SetState(Ptr<QOR::State>(state.get()), false);
    state->Force(GameSession::PoliticsAndActions::Actions);
    state->Act(seats[0].get());
    session.SetMainPlayerAndOtherInactive(seats[0].get());
    // What the start of the turn did is not the tests' business.
    for (auto& seat : seats)
        seat->ClearTransactionsForUndoRedo();
    return state;
}

class ApplyWorld : public VURNTest::GameWorld<SceneTest::ScreenGame, Session, TestSeat> {
public:
    // `civils`: extra civil card definitions (YAML) added to the catalogue.
    explicit ApplyWorld(int version = 300, const char* civils = nullptr, bool tutorial = false) {
        game = SceneTest::ScreenGame::Headless();
        LoadCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"), VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        if (civils)
            loader->AddCivilsFromConfig(*VURNTest::YamlTree(civils));
        Start(new Session(game.get()), VURNTest::NewSessionConfig(version, 7, nullptr, tutorial));
        for (int i = 0; i < 2; ++i)
            Join(new TestSeat(session.get()), i);
        session->SetThisPlayer(players[0].get());
        scene = new VURN::GameScene(tutorial);
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
        session->UseScene(scene.get());
        state = StartActionPhase(*session, scene.get(), players);
        reportsAtStart = session->GetConsistencyFailureCount();
    }

    ~ApplyWorld() {
        session->SetState(nullptr, false);
        state = nullptr;
        ClearUndoLists();
        session->UseScene(nullptr);
        scene = nullptr;
        Close();
    }

    TestSeat* Seat(int i) const { return players[(size_t)i].get(); }
    VURN::PlayerImage& Image(int i) const { return *players[(size_t)i]->GetPlayerImage(); }
    VURN::Civil* Civ(const char* id) const { return VURNTest::CertainCivil(*loader, id); }
    VURN::Military* Mil(const char* id) const { return VURNTest::CertainMilitary(*loader, id); }
    // The special technology of a type and age.
    VURN::Civil* SpecTech(int type, int age) const {
        for (const Ptr<VURN::Civil>& civil : loader->GetCivils())
            if (civil->IsSpecTech() && (int)civil->GetSpecTechType() == type && civil->GetAge() == age)
                return civil.get();
        ADD_FAILURE() << "no special technology of type " << type << " and age " << age;
        return nullptr;
    }
    // Puts a technology in play on its slot with workers and blue tokens.
    void Develop(int seat, const char* id, int workers = 0, int tokens = 0) const {
        VURN::Civil* card = Civ(id);
        VURN::PlayerImage& image = Image(seat);
        image.DevelopTech(card);
        if (VURN::TechSlot* slot = image.GetTechSlotForTech(card)) {
            slot->workers = (int8_t)workers;
            slot->blueTokens = (int8_t)tokens;
        }
        image.RecountResources();
        image.RecountFood();
    }

    // The event as the session hands it to the state: acting for `seat`,
    // sent by `sender` (the seat itself unless given).
    void Apply(VURN::BaseGameEvent* event, int seat = 0, int sender = -2) {
        Ptr<VURN::BaseGameEvent> held(event);
        event->SetPlayer(Seat(seat));
        event->SetSendingPlayerID(Brask::PlayerID(sender == -2 ? seat : sender));
        state->ProcessGameEvent(Ptr<QOR::BaseGameEvent>(event));
    }

    // What was recorded since the world was built, the messages joined by "|".
    int Reports() const { return session->GetConsistencyFailureCount() - reportsAtStart; }
    std::string Messages() const {
        std::string text;
        const auto& kept = session->GetConsistencyMessages();
        for (size_t i = (size_t)reportsAtStart; i < kept.size(); ++i)
            text += (text.empty() ? "" : "|") + std::string(kept[i].c_str());
        return text;
    }
    std::string Describe(int seat) const { return VURNTest::Describe(Image(seat)); }

    Brask::ResourceManager resources;
    Ptr<VURN::GameScene> scene;
    Ptr<State> state;
    int reportsAtStart = 0;
};

} // namespace ApplyTest
