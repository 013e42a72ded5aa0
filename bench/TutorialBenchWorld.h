#pragma once
// A headless game with a session and a tutorial's game scene, for the
// tutorial's benchmarks.
#include "BoardBenchGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"

namespace TutorialBench {

struct World {
    World() : game(new BoardBench::BenchGame()), session(new VURN::GameSession(game.get())) {
        game->SetHeadless(true);
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        scene = new VURN::GameScene(true);
        game->SetMainScene(scene.get());
        scene->loadResources();
    }
    ~World() {
        game->SetMainScene(nullptr);
        scene = nullptr;
        game->changeGameSession(nullptr, true);
    }
    Brask::Ptr<BoardBench::BenchGame> game;
    Brask::Ptr<VURN::GameSession> session;
    Brask::Ptr<VURN::GameScene> scene;
};

} // namespace TutorialBench
