#include "VURNShowInfoDialogState.h"

#include "VURNGame.h"
#include "VURNGameScene.h"

namespace VURN {

const char* const GameSession::ShowInfoDialogState::CLASS_NAME = "GameSession::ShowInfoDialogState";

namespace {
constexpr float kPollMs = 100;
}

GameSession::ShowInfoDialogState::ShowInfoDialogState(GameScene* owner, Brask::Ptr<Dialog> shown)
    : BaseState(owner), dialog(shown) {}

GameSession::ShowInfoDialogState::~ShowInfoDialogState() = default;

bool GameSession::ShowInfoDialogState::Is(const char* className) const {
    return className == CLASS_NAME || BaseState::Is(className);
}

void GameSession::ShowInfoDialogState::Init() {
    QOR::State::Init();
    if (!dialog) {
        closed = true;
        return;
    }
    if (session && session->GetLoadingState() == QOR::EventSession::LOADING_REPLAY) {
        closed = true;
        if (dialog->IsShown())
            dialog->Hide(true);
    } else {
        // The dialog says what is up; the header line is cleared under it.
        SetInfo("");
        if (scene && scene->GetRootArea())
            scene->GetRootArea()->Add(dialog);
        dialog->stateLink = this;
        dialog->Show();
    }
    // Nobody at the table to close it: it stays five seconds for those who
    // watch computer players, or a replay shown move by move (which takes
    // no taps while it loads), then goes; a headless game has no watcher.
    Game* game = GetVURNGame();
    if (game && game->IsHeadless()) {
        closed = true;
    } else if (session && session->IsUnattended()) {
        closed = true;
        Delay(kUnattendedCloseMs);
    }
}

void GameSession::ShowInfoDialogState::OneStep(float) {
    Delay(kPollMs);
    if (!closed)
        return;
    if (dialog && dialog->IsShown())
        dialog->Hide(true);
    if (session)
        session->SwitchBackState(true);
}

} // namespace VURN
