#include "VURNShowInfoDialogState.h"

#include "VURNGame.h"
#include "VURNGameScene.h"

namespace VURN {

const char* const GameSession::ShowInfoDialogState::CLASS_NAME = "GameSession::ShowInfoDialogState";

namespace {
constexpr float kPollMs = 100;
}

GameSession::ShowInfoDialogState::ShowInfoDialogState(GameScene* owner, Brask::Ptr<Dialog> shown)
    : QOR::State(GetVURNGameSession()), scene(owner), dialog(shown) {}

GameSession::ShowInfoDialogState::~ShowInfoDialogState() = default;

bool GameSession::ShowInfoDialogState::Is(const char* className) const {
    return className == CLASS_NAME || QOR::State::Is(className);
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
        return;
    }
    if (scene && scene->GetRootArea())
        scene->GetRootArea()->Add(dialog);
    dialog->stateLink = this;
    dialog->Show();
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
