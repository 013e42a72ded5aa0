/*
 * Dresses a ready-made confirmation dialog as the question whether to quit, with the game's frame,
 * button pictures and texts. The constructor styles the panel, text area and buttons that the base
 * class supplies, and SetSize places them. Button events pass through ProcessGesture, which adds
 * the click sound before the base handles them, while the Enter key becomes a simulated tap on the
 * yes button.
 */
#include "VURNExitDialog.h"

#include "QORBMLabel.h"
#include "QORUIEvents.h"
#include "QORUITextButton.h"
#include "VURNGame.h"
#include "VURNSounds.h"
#include "VURNWindow.h"

namespace VURN {

const char* const ExitDialog::CONFIRM_HOTKEY = "confirm";

void StyleDialogButton(QOR::UITextButton& button) {
    button.SetBgColor(255, 255, 255, 255);
    button.SetNormalTexture(Brask::String("common/frames/normal_but.png"));
    button.SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
    button.SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
    button.SetBgType(QOR::Area::Bg3Patch);
    // The cuts lie at thirds of the picture's width, so the outer thirds serve as ends and the
    // middle one fills the space between.
    button.Set3PatchU(1.0f / 3.0f, 2.0f / 3.0f);
    button.SetTextColor(CIwColour(236, 221, 192, 255));
    button.SetTextfitType(QOR::UITextArea::FIT_SHRINK_TEXT);
    button.SetPadding(20, 30, 30, 30);
}

ExitDialog::ExitDialog() : QOR::UIConfirmDialogText("") {
    // Reported on construction, so showing the same dialog again adds no report here; without a
    // game it is skipped.
    if (Game* game = GetVURNGame())
        game->GetAnalytics().ExitGameDialogShown();
    panel->SetTexture(Window::FRAME_PICTURE);
    panel->SetBgType(Bg9Patch);
    panel->SetBgColor(255, 255, 255, 255);
    textArea->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    textArea->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    if (QOR::BMLabel* label = textArea->GetTextLabel()) {
        label->SetFontSize2Scale(40);
        label->SetHAlign(Brask::TextStyle::H_CENTER);
    }
    SetText(Window::commonText("exit_dialog"));
    StyleDialogButton(*submitButton);
    StyleDialogButton(*noButton);
    SetConfirmText(Window::commonText("dialog_yes"));
    SetCancelText(Window::commonText("dialog_no"));
    submitButton->SetPushHotkey(CONFIRM_HOTKEY);
}

ExitDialog::~ExitDialog() = default;

void ExitDialog::SetText(const Brask::String& text) {
    if (textArea)
        textArea->SetText(text.c_str());
}

void ExitDialog::SetConfirmText(const Brask::String& text) {
    if (submitButton)
        submitButton->SetText(text.c_str());
}

void ExitDialog::SetCancelText(const Brask::String& text) {
    if (noButton)
        noButton->SetText(text.c_str());
}

void ExitDialog::SetSize(float width, float height) {
    QOR::UIConfirmDialogText::SetSize(width, height);
    // Margins are 110 at both sides, and the text ends 5 above the buttons. At 1000 by 600 the
    // text is 780 by 340 and ends at y 395; the buttons start at y 400, "no" at x 110 and "yes" at
    // x 690. Below a width of 620 the buttons would overlap.
    textArea->SetPosition(110, 55);
    textArea->SetSize(width - 220, height - 260);
    submitButton->SetPosition(width - buttonWidth - 110, height - 200);
    submitButton->SetSize(buttonWidth, 100);
    noButton->SetPosition(110, height - 200);
    noButton->SetSize(buttonWidth, 100);
}

bool ExitDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME))
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
    return QOR::UIConfirmDialogText::ProcessGesture(sender, event);
}

bool ExitDialog::ProcessConfirmKey(const s3eKeyboardEvent& event) {
    if (event.m_Key != s3eKeyEnter && event.m_Key != s3eKeyNumPadEnter)
        return false;
    // Pressed on the release, as a tap ends.
    if (!event.m_Pressed && IsShown() && !submitted)
        submitButton->SimulateTap();
    // Also true for the press, and when the dialog is hidden or already submitted: the result
    // tells which key it was, not whether an answer was given.
    return true;
}

} // namespace VURN
