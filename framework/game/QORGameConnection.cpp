// The framework game object's connection overlay and crash report scene.
#include "QORGame.h"

#include "QORCrashReportScene.h"
#include "QORReconnectScene.h"

namespace QOR {

void Game::ShowConnectionScene(bool waitForEvent, bool waitForSessionLoad) {
    if (!connectionSceneEnabled)
        return;
    if (!connectionScene) {
        connectionScene = new ReconnectScene(*this, reconnectSettings);
        connectionScene->SetBlockingAllowed(connectionSceneBlocksInput);
        if (waitForEvent)
            connectionScene->SetWaitingForEvent();
        if (waitForSessionLoad)
            connectionScene->SetWaitingForSessionLoad();
        AddScene(connectionScene.get());
    } else {
        connectionScene->SetBlockingAllowed(connectionSceneBlocksInput);
        if (waitForEvent)
            connectionScene->SetWaitingForEvent();
    }
    connectionScene->ShowConnecting();
}

void Game::HideConnectionScene(bool keepWhileWaiting) {
    if (!connectionScene || (keepWhileWaiting && connectionScene->IsWaitingForEvent()))
        return;
    RemoveSceneSafely(connectionScene.get());
    connectionScene = nullptr;
}

void Game::QuitGame() {
    if (!connectionScene)
        return;
    Brask::Ptr<ReconnectScene> leaving = connectionScene;
    connectionScene = nullptr;
    RemoveScene(leaving.get(), false);
}

bool Game::IsConnectionSceneWaitingForEvent() const {
    return connectionScene && connectionScene->IsWaitingForEvent();
}

bool Game::IsConnectionSceneWaitingForSessionLoad() const {
    return connectionScene && connectionScene->IsWaitingForSessionLoad();
}

void Game::ShowCrashReportScene(const std::vector<Brask::String>& files) {
    if (!crashReportUploader)
        return;
    Brask::Ptr<CrashReportScene> scene(new CrashReportScene(crashReportUploader.get(), files));
    AddScene(scene.get());
}

void Game::CreateCrashReportUploader() {
    Brask::Config* config = GetConfig();
    if (!config || !config->IsMap() || !config->AsMapping().HasKey("crashReport"))
        return;
    crashReportUploader = std::make_unique<Brask::SavedFilesUploader>();
    Brask::Ptr<Brask::Config> report = config->AsMapping().GetValue("crashReport");
    if (!report || !report->IsMap())
        return;
    const Brask::ConfigMapping& mapping = report->AsMapping();
    if (mapping.HasKey("url"))
        crashReportUploader->url = mapping.GetValueAsString("url", "");
    if (mapping.HasKey("gameID"))
        crashReportUploader->gameID = mapping.GetValueAsString("gameID", "");
}

} // namespace QOR
