// Leaving the current screen: screens, dialogs and session states only
// store a scene-change code; the next frame's update cleans the finished
// game up and carries the change out, outside any scene's own update.
#include "VURNGame.h"

#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskNetClient.h"
#include "BraskParticleEffectManager.h"
#include "VURNGameSession.h"
#include "VURNMenuScene1.h"
#include "VURNSessionConfig.h"

#include <cstring>

namespace VURN {

namespace {

// The progress file of a card set's challenges, in the profile's folder.
const char* ChallengeStateFile(int cardSet) {
    switch (cardSet) {
    case GameSession::CS_EXPANSION:
        return "saves/challenges_exp_state";
    case GameSession::CS_MIX:
        return "saves/challenges_mix_state";
    default:
        return "saves/challenges_state";
    }
}

// The binary form first, else the readable one.
Brask::Ptr<Brask::Config> ReadChallengeState(const Brask::String& path) {
    Brask::Ptr<Brask::Config> tree;
    if (Brask::ConfigLoader::FileExist(path.c_str(), "yaml"))
        tree = Brask::ConfigLoader::Load(path.c_str(), "yaml", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    if (!tree) {
        const Brask::String yaml = path + ".yaml";
        if (Brask::File::fileExists(yaml.c_str()))
            tree = Brask::Config::LoadFromFile(yaml.c_str(), Brask::Config::COMPRESSION_LZ4);
    }
    return tree && tree->IsMap() ? tree : nullptr;
}

// A save name from outside: no separator, no parent folder, no drive.
bool IsPlainSaveName(const Brask::String& name) {
    const char* text = name.c_str();
    return !name.isEmpty() && !std::strchr(text, '/') && !std::strchr(text, '\\') && !std::strchr(text, ':') &&
           !std::strstr(text, "..");
}

// The "activeChallenge" of the card set's progress file; empty without one.
Brask::String LastChallengeSaveName(const QOR::Profile* profile, int cardSet) {
    if (!profile)
        return Brask::String();
    Brask::Ptr<Brask::Config> state = ReadChallengeState(profile->GetProfileDirectory() + ChallengeStateFile(cardSet));
    if (!state || !state->HasScalar("activeChallenge"))
        return Brask::String();
    return (*state)["activeChallenge"].AsString();
}

} // namespace

void Game::QuitGame() {
    HideConnectionScene(false);
    pendingSceneChange = CST_MAIN_MENU;
}

bool Game::UpdateSceneChange() {
    if (pendingTutorialChapter > 0 && pendingSceneChange == CST_NONE) {
        const int chapter = pendingTutorialChapter;
        pendingTutorialChapter = 0;
        if (Brask::Ptr<GameSession> session = GetVURNGameSession())
            session->CleanUp();
        GameCleanUp();
        StartTutorial(chapter);
        return true;
    }
    // A scene change asked for in the same frame wins over a chapter.
    pendingTutorialChapter = 0;
    if (pendingSceneChange == CST_NONE)
        return false;
    // Cleared first: a request made while the change runs waits for the next frame.
    const ChangeSceneType code = pendingSceneChange;
    pendingSceneChange = CST_NONE;
    GoTo(code);
    return true;
}

void Game::GoTo(ChangeSceneType code) {
    if (code == CST_NONE)
        return;
    int cardSet = GameSession::CS_ORIGINAL;
    if (Brask::Ptr<GameSession> session = GetVURNGameSession()) {
        if (const SessionConfig* config = session->GetSessionConfig())
            cardSet = config->cardSet;
        session->CleanUp();
    }
    GameCleanUp();
    switch (code) {
    case CST_MAIN_MENU:
        OpenMainMenu();
        return;
    case CST_CHALLENGES:
    case CST_CHALLENGES_EXP:
    case CST_CHALLENGES_MIX:
        Brask::ConsoleLog::Error("Game", "the challenges screen is not available; back to the main menu");
        OpenMainMenu();
        return;
    case CST_LAST_SINGLEPLAYER:
        LoadSavedGameOrMenu(Brask::String("autosave") + GameSession::GetNameOfTypeGame(GameSession::GTSinglePlayer));
        return;
    case CST_LAST_CHALLENGE:
        LoadLastChallenge(cardSet);
        return;
    case CST_LOBBY:
    case CST_RELOAD_ONLINE_GAME:
        Brask::ConsoleLog::Error("Game", Brask::String::Format("scene change %d needs the online client", (int)code));
        return;
    default:
        Brask::ConsoleLog::Error("Game", Brask::String::Format("unknown scene change %d", (int)code));
        return;
    }
}

void Game::GameCleanUp() {
    if (Brask::ParticleEffectManager* effects = Brask::ParticleEffectManager::GetInstance())
        effects->Clear();
    changeGameSession(nullptr, true);
    if (Brask::NetClient* client = GetNetClient())
        client->SetLastSessionEventID(-1);
}

void Game::OpenMainMenu() {
    ApplyResolutionOption();
    changeScene(Brask::Ptr<Brask::BaseScene>(MenuScene1::Create().get()));
}

// A save that cannot be loaded would leave a game screen without a game.
void Game::LoadSavedGameOrMenu(const Brask::String& name) {
    if (LoadGameFromFile(name))
        return;
    Brask::ConsoleLog::Error("Game", Brask::String::Format("the saved game %s cannot be loaded", name.c_str()));
    OpenMainMenu();
}

// The name comes from a file in the profile's folder: it may only name a
// save of the save folder itself.
void Game::LoadLastChallenge(int cardSet) {
    const Brask::String name = LastChallengeSaveName(GetActiveProfile().get(), cardSet);
    if (!IsPlainSaveName(name)) {
        Brask::ConsoleLog::Error("Game", "the last challenge names no save of the save folder");
        OpenMainMenu();
        return;
    }
    LoadSavedGameOrMenu(name);
}

} // namespace VURN
