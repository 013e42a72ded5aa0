// Leaving the current screen: screens, dialogs and session states only
// store a scene-change code; the next frame's update cleans the finished
// game up and carries the change out, outside any scene's own update.
#include "VURNGame.h"

#include "BraskConsoleLog.h"
#include "BraskNetClient.h"
#include "BraskParticleEffectManager.h"
#include "QORFriendList.h"
#include "VURNMultiplayerLobbyV2.h"
#include "VURNChallenges.h"
#include "VURNChallengesScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNMenuScene1.h"
#include "VURNReloadOnlineGameScene.h"
#include "VURNSessionConfig.h"


namespace VURN {

int Game::RecordChallengeResult(int cardSet, const Brask::String& scenario, int result) {
    Brask::Ptr<Challenges> catalogue(new Challenges());
    catalogue->cardSet = cardSet;
    const int previous = catalogue->UpdateDataOnDisc(scenario, result);
    if (previous == -1) {
        if (Game* game = GetVURNGame())
            game->SetLastCompletedChallenge(scenario);
        Brask::Ptr<Challenges> lists(new Challenges());
        lists->LoadStructFromFile();
        lists->UpdateAchievements();
    }
    return previous;
}

void Game::QuitGame() {
    QOR::Game::QuitGame();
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
    // Cleared first: a request made while the change runs (a save that
    // cannot be loaded asks for the menu from inside its load) waits for
    // the next frame; dropped, it would leave the player with no screen.
    const ChangeSceneType code = pendingSceneChange;
    pendingSceneChange = CST_NONE;
    GoTo(code);
    return true;
}

void Game::GoTo(ChangeSceneType code) {
    if (code == CST_NONE)
        return;
    int cardSet = GameSession::CS_ORIGINAL;
    Brask::SessionId finishedSession(-1);
    if (Brask::Ptr<GameSession> session = GetVURNGameSession()) {
        finishedSession = session->GetSessionId();
        if (const SessionConfig* config = session->GetSessionConfig())
            cardSet = config->cardSet;
        // The board is left here: its moves the server has not taken are
        // held while its seats and state still tell the turn they end (the
        // change of scene finds nothing more to hold).
        OnLeavingSession(*session);
        session->CleanUp();
    }
    GameCleanUp();
    switch (code) {
    case CST_MAIN_MENU:
        OpenMainMenu();
        return;
    case CST_CHALLENGES:
        ChallengesScene::Open(GameSession::CS_ORIGINAL);
        return;
    case CST_CHALLENGES_EXP:
        ChallengesScene::Open(GameSession::CS_EXPANSION);
        return;
    case CST_CHALLENGES_MIX:
        ChallengesScene::Open(GameSession::CS_MIX);
        return;
    case CST_LAST_SINGLEPLAYER:
        LoadSavedGameOrMenu(Brask::String("autosave") + GameSession::GetNameOfTypeGame(GameSession::GTSinglePlayer));
        return;
    case CST_LAST_CHALLENGE:
        LoadLastChallenge(cardSet);
        return;
    case CST_LOBBY:
        changeScene(Brask::Ptr<Brask::BaseScene>(new MultiplayerLobbyV2()));
        return;
    case CST_RELOAD_ONLINE_GAME:
        changeScene(Brask::Ptr<Brask::BaseScene>(new ReloadOnlineGameScene(finishedSession)));
        return;
    default:
        Brask::ConsoleLog::Error("Game", Brask::String::Format("unknown scene change %d", (int)code));
        return;
    }
}

void Game::GameCleanUp() {
    // The game chat belongs to the game being left.
    if (friendList)
        friendList->DisableInGameChat();
    if (Brask::ParticleEffectManager* effects = Brask::ParticleEffectManager::GetInstance())
        effects->Clear();
    changeGameSession(nullptr, true);
    if (Brask::NetClient* client = GetNetClient())
        client->SetLastSessionEventID(-1);
    // The next game's chat starts empty.
    ClearIngameChat();
}

void Game::OpenMainMenu() {
    SwitchResolutionToOption();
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
// challenge of the card set's shipped list, whose save lies in the save
// folder itself.
void Game::LoadLastChallenge(int cardSet) {
    Brask::Ptr<Challenges> catalogue(new Challenges());
    catalogue->cardSet = cardSet;
    catalogue->LoadStructFromFile();
    const Brask::String name = GetActiveProfile() ? catalogue->LoadProgressFromFile(cardSet) : Brask::String();
    if (!Challenges::IsPlainId(name) || !catalogue->GetChallenge(name, cardSet)) {
        Brask::ConsoleLog::Error("Game", "the last challenge names no challenge of its list");
        OpenMainMenu();
        return;
    }
    LoadSavedGameOrMenu(name);
}

} // namespace VURN
