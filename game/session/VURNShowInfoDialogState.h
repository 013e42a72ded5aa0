#pragma once
// A sub-state that shows one information dialog and returns to the state
// below once the dialog reports that it was closed.
#include "QORState.h"
#include "VURNDialog.h"
#include "VURNGameSession.h"

namespace VURN {

class GameScene;

class GameSession::ShowInfoDialogState : public QOR::State, public DialogOwnerState {
public:
    static const char* const CLASS_NAME; // "GameSession::ShowInfoDialogState"

    ShowInfoDialogState(GameScene* scene, Brask::Ptr<Dialog> dialog);
    ~ShowInfoDialogState() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Puts the dialog on the board, becomes its owner and shows it.
    void Init() override;
    // Polls every 100 ms; once closed, hides a still shown dialog and pops.
    void OneStep(float ms) override;

    Dialog* GetDialog() const { return dialog.get(); }

private:
    GameScene* scene;
    Brask::Ptr<Dialog> dialog;
};

} // namespace VURN
