#include "VURNConfirmEndTurnDialog.h"

#include "VURNGame.h"

namespace VURN {

const char* const ConfirmEndTurnDialog::CLASS_NAME = "ConfirmEndTurnDialog";

namespace {

Brask::String GameText(const char* key) {
    Game* game = GetVURNGame();
    return game ? game->GetGText(key) : Brask::String(key);
}

} // namespace

ConfirmEndTurnDialog::ConfirmEndTurnDialog() {
    SetSize(1400, 880);
    confirmButton = new ButtonRound(GameText("but-confirm"), 400, ButtonRound::Standard);
    cancelButton = new ButtonRound(GameText("but-cancel"), 400, ButtonRound::Secondary);
    for (ButtonRound* button : {confirmButton.get(), cancelButton.get()})
        button->SetPivot(0.5f, 0.5f);
    Add(cancelButton, GetWidth() * 0.3f, GetHeight());
    Add(confirmButton, GetWidth() * 0.7f, GetHeight());
}

ConfirmEndTurnDialog::~ConfirmEndTurnDialog() = default;

bool ConfirmEndTurnDialog::Is(const char* className) const {
    return className == CLASS_NAME || Dialog::Is(className);
}

} // namespace VURN
