/*
 * Restyles the framework's question window and places its parts by fixed margins. Each override
 * lets the base do its work first and then changes the result, except ProcessGesture, which plays
 * the sound before the base acts on the button.
 */
#include "VURNConfirmDialog.h"

#include "VURNGameShortcuts.h"
#include "VURNLobbyLook.h"
#include "VURNLobbyTableTexts.h"

namespace VURN {


VURNConfirmDialog::VURNConfirmDialog(const char* question) : QOR::ConfirmDialog(question) {
    noButton->SetText(LobbyStringsText("confirm_dialog_no").c_str());
    submitButton->SetText(LobbyStringsText("confirm_dialog_yes").c_str());
}

VURNConfirmDialog::~VURNConfirmDialog() = default;

void VURNConfirmDialog::InitUI() {
    QOR::ConfirmDialog::InitUI();
    StyleLobbyFancyPanel(*panel);
    // Both buttons go one layer above the dialog's own.
    const int layer = GetDrawLayer(0) + 1;
    for (QOR::UITextButton* button : {noButton.get(), submitButton.get()}) {
        StyleLobbyFrameButton(*button, CIwColour{246, 241, 255, 255});
        button->SetTextfitType(QOR::UITextArea::FIT_SHRINK_TEXT);
        button->SetDrawLayer(layer);
        button->SetAnimLayer(layer);
    }
}

void VURNConfirmDialog::SetSize(float width, float height) {
    QOR::ConfirmDialog::SetSize(width, height);
    textArea->SetPosition(75, 75);
    // The text ends at height - 175, just where the buttons begin. The buttons stay apart only
    // from a width of 550 upwards, as each takes 275 from its side.
    textArea->SetSize(width - 150, height - 250);
    textArea->SetTextfitType(QOR::UITextArea::FIT_SHRINK_TEXT);
    noButton->SetPosition(75, height - 175);
    noButton->SetSize(200, 100);
    submitButton->SetPosition(width - 275, height - 175);
    submitButton->SetSize(200, 100);
}

bool VURNConfirmDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME))
        PlayClick();
    return QOR::ConfirmDialog::ProcessGesture(sender, event);
}

} // namespace VURN
