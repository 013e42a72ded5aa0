#include "VURNInitGameState.h"

#include "VURNGame.h"
#include "VURNGameScene.h"

namespace VURN {

namespace {
constexpr float kPollMs = 100;
}

GameSession::InitGameState::InitGameState(GameScene* owner) : QOR::State(GetVURNGameSession()), scene(owner) {}

GameSession::InitGameState::~InitGameState() = default;

void GameSession::InitGameState::Init() {
    QOR::State::Init();
    entered = true;
}

// Nothing of the set-up runs yet: the state waits without spinning the
// session's state loop.
void GameSession::InitGameState::OneStep(float) { Delay(kPollMs); }

} // namespace VURN
