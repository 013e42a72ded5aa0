#pragma once
// A sub-state that shows one information dialog and returns to the state
// below once the dialog reports that it was closed. In a game of computer
// players only, or in a headless game, the dialog closes itself after five
// seconds of game time; a replay without animation never shows it.
#include "VURNDialog.h"
#include "VURNGameSessionStates.h"

namespace VURN {

class GameScene;

class GameSession::ShowInfoDialogState : public GameSession::BaseState {
public:
    static const char* const CLASS_NAME; // "GameSession::ShowInfoDialogState"
    static constexpr int kUnattendedCloseMs = 5000;

    ShowInfoDialogState(GameScene* scene, Brask::Ptr<Dialog> dialog);
    ~ShowInfoDialogState() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Puts the dialog on the board, becomes its owner and shows it.
    void Init() override;
    // Polls every 100 ms; once closed, hides a still shown dialog and pops.
    void OneStep(float ms) override;
    // The pass-and-play hand-over may happen while a dialog waits.
    bool AllowsHotSeatChange() override { return true; }

    Dialog* GetDialog() const { return dialog.get(); }

private:
    Brask::Ptr<Dialog> dialog;
};

} // namespace VURN
