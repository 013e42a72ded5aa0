#include "QORGame.h"

#include "BraskNetClient.h"
#include "QORAchievements.h"
#include "QOREventSession.h"
#include "QOREvents.h"
#include "QORProfiles.h"
#include "QORPuppetMasterMsg.h"

namespace QOR {

Game::Game() {
    BaseGameEvent::RegisterAllEvents();
    // The remote-control message reaches the running session through here.
    if (Brask::NetClient* client = GetNetClient())
        client->RegisterNetMsgListener(PuppetMasterMsg_ClassName, this, 0);
}

Game::~Game() = default;

Game* GetQORGame() {
    Brask::BaseGame* game = Brask::currentGame;
    if (!game || game->IsDestroying())
        return nullptr;
    return dynamic_cast<Game*>(game);
}

bool Game::ProcessNetMessage(const Brask::NetMessage& message) {
    if (message.Is(PuppetMasterMsg_ClassName)) {
        if (Brask::Ptr<EventSession> current = GetEventSession())
            current->ProcessPuppetMasterMsg(static_cast<const PuppetMasterMsg&>(message));
        return false;
    }
    return Brask::BaseGame::ProcessNetMessage(message);
}

void Game::ProcessEvents(float ms) {
    if (Brask::Ptr<EventSession> current = GetEventSession())
        current->ProcessEvents(ms);
}

bool Game::update(float ms) {
    if (Brask::Ptr<EventSession> current = GetEventSession())
        if (Brask::Ptr<State> state = current->GetCurrentState())
            ms *= state->GetSpeedFactor();
    return Brask::BaseGame::update(ms);
}

void Game::ShowConnectionScene(bool waitForEvent, bool waitForSessionLoad) {
    connectionWaitsForEvent = connectionWaitsForEvent || waitForEvent;
    connectionWaitsForSessionLoad = connectionWaitsForSessionLoad || waitForSessionLoad;
}

void Game::HideConnectionScene(bool keepWhileWaiting) {
    if (keepWhileWaiting && (connectionWaitsForEvent || connectionWaitsForSessionLoad))
        return;
    connectionWaitsForEvent = false;
    connectionWaitsForSessionLoad = false;
}

void Game::OnConnectionLost() {
    Brask::Ptr<EventSession> current = GetEventSession();
    if (current && current->IsOnline()) {
        current->ReleaseAllAI();
        current->RemovePuppetMaster();
    }
}

bool Game::LoadGameFromFile(const Brask::String& name) {
    return LoadGameFromFileWithEventsCnt(name, -1);
}

bool Game::LoadGameFromFileWithEventsCnt(const Brask::String& name, int n) {
    Brask::Ptr<EventSession> loaded = CreateSessionForSave(name);
    if (!loaded)
        return false;
    // Read before switching: a save that cannot be read leaves the running
    // game as it was.
    EventSaver& log = loaded->GetEventSaver();
    EventSaver::LoadResult result = log.LoadEvents(name);
    if (result == EventSaver::LOAD_NO_FILE || result == EventSaver::LOAD_BAD_HEADER)
        return false;
    changeGameSession(Brask::Ptr<Brask::GameSession>(loaded.get()), true);
    if (n >= 0)
        log.EraseEventsFromIndex(n);
    loaded->SetIsLoading(true);
    return true;
}

Brask::Ptr<Achievements> Game::GetAchievements() {
    Brask::Ptr<Brask::DataProvider> provider = GetDataProvider(Achievements_ClassName);
    return Brask::Ptr<Achievements>(static_cast<Achievements*>(provider.get()));
}

Brask::Ptr<Profile> Game::GetActiveProfile() const { return profiles ? profiles->GetActiveProfile() : nullptr; }

} // namespace QOR
