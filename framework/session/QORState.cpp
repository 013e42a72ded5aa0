#include "QORState.h"

#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "QOREventSession.h"
#include "QORPlayer.h"

#include <algorithm>
#include <cmath>

namespace QOR {

const char* const State_ClassName = "State";

State::State(EventSession* owner) : session(owner) {
    if (session)
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            if (Brask::Ptr<Brask::Player> player = session->GetPlayer(i))
                if (Player* seat = dynamic_cast<Player*>(player.get()))
                    playersToProceed.push_back({Brask::SoftLinkPtr<Player>(seat), 0});
    State::Init();
}

State::~State() { playersToProceed.clear(); }

bool State::Is(const char* className) const { return className == State_ClassName; }

const char* State::GetQORClassName() const { return State_ClassName; }

void State::Init() {
    delay = 0;
    step = 0;
    value2 = 0;
}

void State::Update(float ms) {
    if (session && session->IsPaused())
        return;
    delay -= ms;
    if (!ProcessPlayers(ms)) {
        // A replay never waits for a state's delays.
        bool replaying = session && session->GetLoadingState() == EventSession::LOADING_REPLAY;
        if (replaying || delay <= 0) {
            delay = 0;
            OneStep(ms);
        }
    }
    if (eventBlockTimer >= 0) {
        eventBlockTimer -= ms;
        if (eventBlockTimer <= 0)
            eventBlock = false;
    }
}

void State::AddPlayerToProceed(const Brask::Ptr<Player>& player) {
    if (!player)
        return;
    for (const PlayerProceedInfo& entry : playersToProceed)
        if (entry.player.get() == player.get())
            return;
    playersToProceed.push_back({Brask::SoftLinkPtr<Player>(player.get()), 0});
}

void State::PlayerProceeded(const Brask::Ptr<Player>& player) {
    playersToProceed.erase(std::remove_if(playersToProceed.begin(), playersToProceed.end(),
                                          [&](const PlayerProceedInfo& entry) { return entry.player.get() == player.get(); }),
                           playersToProceed.end());
}

namespace {

// Idle: nothing replaying, nothing queued, and no event sent to the server
// still waiting for its acknowledgement (a player driven now would decide
// on a game the server may not hold yet). Only an online session waits for
// the server: what an earlier online game left unacknowledged must not hold
// up a game played on this device alone.
bool sessionIsIdle(EventSession* session) {
    if (!session || session->IsLoading())
        return false;
    Brask::BaseEventManager* manager = session->GetEventManager();
    if (manager && manager->GetEventsCount() != 0)
        return false;
    if (!session->IsOnline())
        return true;
    Brask::BaseGame* game = Brask::GetGame();
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    return !client || client->GetUnackedEventsCount() == 0;
}

} // namespace

bool State::ProcessPlayers(float ms) {
    if (!sessionIsIdle(session) && !IsProcessPlayerEnabledWhileLoading())
        return false;
    if (playersToProceed.empty())
        return false;
    int elapsed = (int)ms;
    // ProcessPlayer may add or remove entries: walk by index over a snapshot size.
    for (size_t i = 0; i < playersToProceed.size(); ++i) {
        PlayerProceedInfo& entry = playersToProceed[i];
        bool drive = entry.wait < 1;
        if (!drive) {
            entry.wait -= elapsed;
            drive = entry.wait <= 0;
        }
        if (!drive)
            continue;
        Player* seat = entry.player.get();
        if (!seat) {
            entry.wait = 0; // the seat is gone
            continue;
        }
        int wait = ProcessPlayer(Brask::Ptr<Player>(seat));
        if (i < playersToProceed.size())
            playersToProceed[i].wait = wait;
    }
    playersToProceed.erase(std::remove_if(playersToProceed.begin(), playersToProceed.end(),
                                          [](const PlayerProceedInfo& entry) { return entry.wait <= 0; }),
                           playersToProceed.end());
    return true;
}

} // namespace QOR
