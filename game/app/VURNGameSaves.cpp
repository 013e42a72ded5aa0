// Game sessions made by the application object: from a save's session-info
// file (the framework then replays the event log into it), a restart of the
// running game, the tutorial, and how far an autosave has progressed.
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskUtils.h"
#include "QOREventSaver.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNProfile.h"
#include "VURNSessionConfig.h"
#include "VURNTutorialConfig.h"

namespace VURN {

namespace {

// Long enough to be read when it comes up over the screen the player is looking at.
constexpr int kUnreadableSaveNoticeMs = 6000;
// Events per player above which an autosave counts as far advanced.
constexpr double kAdvancedEventsPerPlayer = 50.0;

void DeleteIfExists(const Brask::String& path) {
    if (Brask::File::fileExists(path.c_str()))
        Brask::File::fileDelete(path.c_str());
}

void DeleteTutorialAutosave(const Brask::String& stem) {
    for (const char* extension : {".info", ".v2", ".info2", ".events"})
        DeleteIfExists(stem + extension);
}

// The chapter's session information, newest form first.
const char* ChapterInfoExtension(const Brask::String& chapter) {
    for (const char* extension : {".v2", ".info2"})
        if (Brask::File::fileExists((chapter + extension).c_str()))
            return extension;
    return ".info";
}

} // namespace

Brask::Ptr<QOR::EventSession> Game::CreateSessionFromFile(const Brask::String& name) {
    QOR::EventSaver paths;
    Brask::Ptr<SessionConfig> config = GameSession::LoadSessionConfigFromFile(paths.GetFilePath(name));
    Brask::Ptr<GameSession> session;
    if (config) {
        session = new GameSession(this);
        if (!session->StartGameFromSessionConfig(config))
            session = nullptr;
    }
    // A default record is never started as if it had been loaded.
    if (!session) {
        Brask::ConsoleLog::Error("Game", Brask::String::Format("the save %s cannot be read", name.c_str()));
        ShowCommonNotice("save_unreadable", name, kUnreadableSaveNoticeMs);
        return nullptr;
    }
    // The log about to be read goes back to the save it came from, except a
    // tutorial's: a chapter save is where that chapter starts again, so the
    // game played on from it goes to the tutorial's own autosave.
    session->GetEventSaver().SetSaveName(config->isTutorial || config->gameType == GameSession::GTTutorial
                                             ? GameSession::GetSaveNameForConfig(*config)
                                             : name);
    return Brask::Ptr<QOR::EventSession>(session.get());
}

void Game::RestartGame() {
    Brask::Ptr<GameSession> current = GetVURNGameSession();
    Brask::Ptr<SessionConfig> config(current ? current->GetSessionConfig() : nullptr);
    if (!config)
        return;
    Brask::Ptr<GameSession> fresh(new GameSession(this));
    changeGameSession(Brask::Ptr<Brask::GameSession>(fresh.get()), true);
    fresh->StartGameFromSessionConfig(config);
}

void Game::StartTutorial(int chapter) {
    const Brask::String folder = QOR::EventSaver().GetSaveFolderPath();
    const Brask::String chapterName = GetTutorialChapterSaveFile(chapter);
    const Brask::String chap = folder + chapterName;
    const Brask::String tut = folder + "autosavetutorial";
    DeleteTutorialAutosave(tut);
    if (chapter > 1 && Brask::File::fileExists((chap + ".events").c_str())) {
        const char* info = ChapterInfoExtension(chap);
        Brask::Utils::CopyFileTo((chap + info).c_str(), (tut + info).c_str());
        Brask::Utils::CopyFileTo((chap + ".events").c_str(), (tut + ".events").c_str());
        if (LoadGameFromFile(chapterName))
            return;
        // The notice is up; the copy would come back as a game to continue
        // that cannot load either, and a game already cleaned up for the
        // chapter gives way to the main menu.
        Brask::ConsoleLog::Error("Game", Brask::String::Format("chapter %d of the tutorial cannot be started from %s",
                                                               chapter, chapterName.c_str()));
        DeleteTutorialAutosave(tut);
        if (Brask::Ptr<Brask::BaseScene> current = getCurrentScene(); current && current->Is(GameScene::CLASS_NAME))
            QuitGame();
        return;
    }
    Brask::Ptr<Profile> profile = GetActiveVURNProfile();
    if (!profile) {
        Brask::ConsoleLog::Error("Game", "a tutorial needs an active profile");
        return;
    }
    Brask::Ptr<SessionConfig> config = NewTutorialConfig(
        profile->name, profile->gender, profile->avatar, profile->favouriteColor);
    Brask::Ptr<GameSession> session(new GameSession(this));
    changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
    session->StartGameFromSessionConfig(config);
}

bool Game::IsGameInAdvancedState(int gameType) const {
    const Brask::String name = Brask::String("autosave") + GameSession::GetNameOfTypeGame(gameType);
    QOR::EventSaver saver;
    Brask::Ptr<SessionConfig> config = GameSession::LoadSessionConfigFromFile(saver.GetFilePath(name));
    const size_t players = config ? config->configPlayers.size() : 0;
    if (players == 0)
        return false;
    saver.LoadEvents(name);
    return (double)saver.GetEventsNum() / (double)players > kAdvancedEventsPerPlayer;
}

} // namespace VURN
