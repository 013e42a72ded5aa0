#pragma once
// The game's yes-or-no question of the lobby (kicking a player, dropping a
// game): the framework's question window in the game's frame, with the
// game's buttons and captions and the click sound. "No" is on the left.
#include "QORLobbyNotices.h"

namespace VURN {

class VURNConfirmDialog : public QOR::ConfirmDialog {
public:
    // The question is markup: callers escape what came from outside.
    explicit VURNConfirmDialog(const char* question);
    ~VURNConfirmDialog() override;

    // The question above two 200 x 100 buttons.
    void SetSize(float width, float height) override;
    using QOR::ConfirmDialog::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void InitUI() override;
};

} // namespace VURN
