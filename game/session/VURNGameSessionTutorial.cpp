// The session's side of a tutorial game: it creates the tutorial with the
// game scene when the game is configured as one, runs it every frame, hands
// it taps and signals, asks it about the player's actions, and lets it go
// once it has ended.
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNSessionConfig.h"
#include "VURNTutorial.h"

namespace VURN {

void GameSession::SetTutorial(Brask::Ptr<Tutorial> value) { tutorial = value; }

void GameSession::InitTutorialIfNeeded() {
    if (!sessionConfig || !sessionConfig->isTutorial)
        return;
    GameScene::LoadBoardAtlas("Atlases/Tutorial.pack", "Atlases/Tutorial.png", true);
    tutorial = new Tutorial(gameScene.get(), this);
    // Held: the script may already signal the session while it starts.
    Brask::Ptr<Tutorial> held = tutorial;
    held->InitTutorial();
}

void GameSession::StopTutorial() { tutorial = nullptr; }

int GameSession::TutorialCheckAction(const char* action, QOR::Component* component) {
    if (!tutorial)
        return 0;
    Brask::Ptr<Tutorial> held = tutorial;
    return held->CheckAction(action ? action : "", component);
}

void GameSession::TutorialSignal(const char* signal) {
    if (!tutorial || !signal)
        return;
    Brask::Ptr<Tutorial> held = tutorial;
    held->ApplySignal(signal);
}

bool GameSession::TutorialTakesTap() {
    if (!tutorial || !tutorial->WaitsForTap())
        return false;
    Brask::Ptr<Tutorial> held = tutorial;
    held->ApplyTap();
    return true;
}

void GameSession::UpdateTutorial(float ms) {
    if (!tutorial)
        return;
    // Held: the quit clears the session, and the script may run long.
    Brask::Ptr<Tutorial> held = tutorial;
    if (held->QuitRequested()) {
        held->RunQuit();
        StopTutorial();
        SetUI();
        return;
    }
    held->Update(ms);
}

bool GameSession::TutorialHasPoliticalPhase() const { return !tutorial || tutorial->HasPoliticalPhase(); }

bool GameSession::TutorialDrawsMilitaryCards() const { return !tutorial || tutorial->DrawsMilitaryCards(); }

bool GameSession::TutorialPulsingDisabled() const { return tutorial && tutorial->pulsingDisabled; }

void GameSession::TutorialPerformCommand(int command) {
    if (!tutorial)
        return;
    Brask::Ptr<Tutorial> held = tutorial;
    held->PerformEventCommand(command);
}

bool GameSession::PrepareTutorialDecks() {
    if (!tutorial)
        return false;
    Brask::Ptr<Tutorial> held = tutorial;
    held->PrepareCivilDeckA();
    held->PrepareCivilDeckI();
    held->PrepareCivilDeckII();
    held->PrepareMilDeckA();
    held->PrepareMilDeckI();
    held->PrepareMilDeckII();
    return true;
}

void GameSession::TutorialAfterLoad() {
    if (!tutorial)
        return;
    Brask::Ptr<Tutorial> held = tutorial;
    held->AfterLoad();
}

} // namespace VURN
