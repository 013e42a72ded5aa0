#pragma once
// A running session of three seats ("Ann", "Bo", "Cy", green) with turn
// timers, made current on the avatar world's game object.
#include "AvatarWorld.h"

#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNSessionConfig.h"

#include <vector>

namespace AvatarTest {

// A session whose loading state a test may set.
class Session : public VURN::GameSession {
public:
    using VURN::GameSession::GameSession;
    void SetLoadingState(int state) { loadingState = state; }
};

class SeatsWorld : public World {
protected:
    void SetUp() override {
        World::SetUp();
        session = new Session(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
        config->version = 300;
        config->seed = 99;
        session->StartFromConfig(config);
        session->SetSpeed(VURN::GameSession::SPEED_LIVE_BLITZ);
        const char* names[] = {"Ann", "Bo", "Cy"};
        for (int i = 0; i < 3; ++i) {
            Brask::Ptr<VURN::Player> seat(new VURN::Player(session.get()));
            seat->SetID(Brask::PlayerID(i));
            seat->SetName(names[i]);
            seat->SetPlayerColor(Brask::COLOR_GREEN);
            seat->CreateOnlineTimer();
            session->AddPlayer(seat.get());
            seats.push_back(seat);
        }
    }
    void TearDown() override {
        session->ClearStates();
        session->RemoveAllPlayers();
        seats.clear();
        game->changeGameSession(nullptr, true);
        session = nullptr;
        World::TearDown();
    }

    Brask::Ptr<Session> session;
    std::vector<Brask::Ptr<VURN::Player>> seats;
};

} // namespace AvatarTest
