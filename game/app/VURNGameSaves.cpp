// Resuming a saved game: the session is rebuilt from the save's
// session-info file; the framework then replays the event log into it.
#include "BraskConsoleLog.h"
#include "QOREventSaver.h"
#include "VURNGame.h"
#include "VURNGameSession.h"

namespace VURN {

Brask::Ptr<QOR::EventSession> Game::CreateSessionForSave(const Brask::String& name) {
    QOR::EventSaver paths;
    Brask::Ptr<SessionConfig> config = GameSession::LoadSessionConfigFromFile(paths.GetFilePath(name));
    if (!config)
        return nullptr;
    Brask::Ptr<GameSession> session(new GameSession(this));
    // The log about to be read goes back to the save it came from.
    if (!session->StartGameFromSessionConfig(config)) {
        Brask::ConsoleLog::Error("Game", Brask::String::Format("the save %s describes no game", name.c_str()));
        return nullptr;
    }
    session->GetEventSaver().SetSaveName(name);
    return Brask::Ptr<QOR::EventSession>(session.get());
}

} // namespace VURN
