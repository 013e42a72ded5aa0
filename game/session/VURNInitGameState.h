#pragma once
// The first state of every game: the scene makes it current when the board
// is built. Here it records that the game entered it and waits; dealing the
// opening cards and handing over to the first round come with the turn flow.
#include "QORState.h"
#include "VURNGameSession.h"

namespace VURN {

class GameScene;

class GameSession::InitGameState : public QOR::State {
public:
    explicit InitGameState(GameScene* scene);
    ~InitGameState() override;

    void Init() override;
    void OneStep(float ms) override;

    bool WasEntered() const { return entered; }
    GameScene* GetScene() const { return scene; }

private:
    // The scene lives as long as the session that holds this state.
    GameScene* scene;
    bool entered = false;
};

} // namespace VURN
