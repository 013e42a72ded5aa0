#pragma once
// The tutorial game on the shipped catalogue, built by the session as a
// tutorial game starts: one seat (this device's, of the colour given), the
// game scene and the tutorial, then the set-up state.
#include "SceneWorld.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNInitGameState.h"
#include "VURNTransaction.h"
#include "VURNTutorial.h"
#include "VURNTutorialConfig.h"

namespace TutorialTest {

class ShippedTutorialWorld : public VURNTest::GameWorld<SceneTest::ScreenGame> {
public:
    explicit ShippedTutorialWorld(Brask::Color colour) {
        game = SceneTest::ScreenGame::Headless();
        LoadCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"), VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        // The configuration the program starts a tutorial from (its seat
        // configured, so that the chapter saves written here are ones the
        // program can load), on the rules version and seed this play is tuned
        // to, with the program's three ages: the military cards of age II are
        // drawn once age I has run out.
        Brask::Ptr<VURN::SessionConfig> config =
            VURN::NewTutorialConfig("P0", Brask::GENDER_MALE, "avatars/common/01.png", colour);
        config->version = 300;
        config->seed = 77;
        config->agesToPlay = 3;
        Start(new VURN::GameSession(game.get()), config);
        VURN::Player* me = Join(new VURN::Player(session.get()), 0, true,
                                [colour](VURN::Player& seat) { seat.SetPlayerColor(colour); });
        session->SetThisPlayer(me);
        session->InitGame();
        scene = session->GetVURNGameScene();
        game->SetMainScene(scene.get());
        // Adding the scene sets the game up (the set-up state), as in the program.
        game->AddScene(scene.get());
    }
    ~ShippedTutorialWorld() {
        ClearUndoLists();
        session->ClearStates();
        session->SetTutorial(nullptr);
        scene = nullptr;
        Close();
    }

    VURN::Tutorial* tutorial() const { return session->GetTutorial(); }

    // One frame of the game at a fixed frame time: the sent events are
    // taken from the queue, then the session and the board update.
    void Frame(float ms = 16) {
        session->ProcessEvents(ms);
        session->update(ms);
        scene->update(ms);
    }
    // Runs frames until the deal is done and the script has left its start.
    bool Deal() {
        for (int frame = 0; frame < 3000 && tutorial() && tutorial()->GetPhase() == 0; ++frame)
            Frame();
        return tutorial() && tutorial()->GetPhase() > 0;
    }

    Brask::Ptr<VURN::GameScene> scene;
};

// A fresh history of `count` steps the seat can take back, each a little science.
inline void PerformUndoableSteps(VURN::Player& seat, int count) {
    seat.ClearTransactionsForUndoRedo();
    for (int i = 0; i < count; ++i) {
        Brask::Ptr<VURN::Transaction> step(new VURN::Transaction());
        step->AddChangeScience(1, false);
        seat.PerformTransaction(step.get());
    }
}

} // namespace TutorialTest
