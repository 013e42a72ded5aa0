#include "VURNConfirmDialog.h"

#include "VURNGameShortcuts.h"
#include "VURNLobbyTableTexts.h"

namespace VURN {

namespace {

// The frame buttons of the lobby's windows.
void StyleConfirmButton(QOR::UITextButton& button, int layer) {
    button.SetNormalTexture(Brask::String("common/frames/normal_but.png"));
    button.SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
    button.SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
    button.SetBgType(QOR::Area::Bg3Patch);
    button.Set3PatchU(1.0f / 3, 2.0f / 3);
    button.SetBgColor(255, 255, 255, 255);
    button.SetNormalBgColor(CIwColour{255, 255, 255, 255});
    button.SetTextfitType(QOR::UITextArea::FIT_SHRINK_TEXT);
    button.SetTextColor(CIwColour{246, 241, 255, 255});
    button.SetPadding(20, 30, 30, 30);
    button.UpdateLabel(button.GetPadding());
    button.SetDrawLayer(layer + 1);
    button.SetAnimLayer(layer + 1);
}

} // namespace

VURNConfirmDialog::VURNConfirmDialog(const char* question) : QOR::ConfirmDialog(question) {
    noButton->SetText(LobbyStringsText("confirm_dialog_no").c_str());
    submitButton->SetText(LobbyStringsText("confirm_dialog_yes").c_str());
}

VURNConfirmDialog::~VURNConfirmDialog() = default;

void VURNConfirmDialog::InitUI() {
    QOR::ConfirmDialog::InitUI();
    panel->SetTexture("common/frames/fancy_window.png");
    panel->SetBgType(QOR::Area::Bg9Patch);
    panel->Set9PatchUV(1.0f / 3, 2.0f / 3, 1.0f / 3, 2.0f / 3);
    panel->SetBgColor(255, 255, 255, 255);
    for (QOR::UITextButton* button : {noButton.get(), submitButton.get()})
        StyleConfirmButton(*button, GetDrawLayer(0));
}

void VURNConfirmDialog::SetSize(float width, float height) {
    QOR::ConfirmDialog::SetSize(width, height);
    textArea->SetPosition(75, 75);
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
