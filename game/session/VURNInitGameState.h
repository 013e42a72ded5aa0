#pragma once
// The first state of every game: the scene makes it current when the board
// is built. Here it records that the game entered it and waits; dealing the
// opening cards and handing over to the first round come with the turn flow.
#include "VURNGameSessionStates.h"

namespace VURN {

class GameScene;

class GameSession::InitGameState : public GameSession::BaseState {
public:
    explicit InitGameState(GameScene* scene);
    ~InitGameState() override;

    void Init() override;
    void OneStep(float ms) override;
    // Set-up takes no event and no gesture and shows no interface of its own.
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent>) override {}
    void SetStateUI(bool) override {}
    bool AllowsHotSeatChange() override { return false; }
    bool ProcessStateSpecificGestures(Target, Gesture) override { return true; }

    bool WasEntered() const { return entered; }
    GameScene* GetScene() const { return scene; }

private:
    bool entered = false;
};

} // namespace VURN
