/*
 * Dresses a confirm dialog as a question: the constructor gives the inherited panel its frame,
 * adds the message and styles the two inherited buttons. Places and sizes come from SetSize, which
 * has to run before the dialog is laid out. ProcessGesture adds a sound and leaves the answer to
 * the base class.
 */
#include "VURNLoadTutorialDialog.h"

#include "QORUIEvents.h"
#include "VURNSounds.h"
#include "VURNWindow.h"

namespace VURN {

namespace {

constexpr float kButtonWidth = 300;
constexpr float kButtonHeight = 120;
constexpr int kButtonFontSize = 40;
constexpr float kCaptionPadding = 30;

// The plain three-patch button look with the caption of a common key.
void StyleButton(QOR::UITextButton* button, const char* key) {
    button->SetNormalTexture(Brask::String("common/frames/normal_but.png"));
    button->SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
    button->SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
    button->SetBgType(QOR::Area::Bg3Patch);
    button->Set3PatchU(1.0f / 3, 2.0f / 3);
    button->SetText(Window::commonText(key).c_str());
    button->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    button->SetTextColor(229, 217, 189, 255);
}

} // namespace

LoadTutorialDialog::LoadTutorialDialog() {
    panel->SetTexture(Window::FRAME_PICTURE);
    panel->SetBgType(QOR::Area::Bg9Patch);
    messageLabel = new Label(Window::commonText("tut_load_dialog").c_str(), 0, 0, Label::STYLE_BASIC, 800, 50);
    Add(messageLabel);
    StyleButton(noButton.get(), "tut_cancel_btn");
    StyleButton(submitButton.get(), "tut_load_btn");
    // A closed dialog leaves the menu rather than staying hidden in it.
    removeOnClose = true;
}

LoadTutorialDialog::~LoadTutorialDialog() { messageLabel = nullptr; }

void LoadTutorialDialog::SetSize(float width, float height) {
    QOR::UIConfirmDialog::SetSize(width, height);
    if (messageLabel) {
        // The message ends 300 above the dialog's lower edge and the buttons start 200 above it,
        // which leaves 100 between them.
        messageLabel->SetPosition(150, 150);
        messageLabel->SetSize(width - 300, height - 450);
    }
    QOR::UITextButton* buttons[] = {noButton.get(), submitButton.get()};
    for (int i = 0; i < 2; ++i) {
        if (!buttons[i])
            continue;
        // The caption's size first: the button's layout then shrinks a
        // caption too wide for it, inside the frame's ends.
        if (QOR::BMLabel* caption = buttons[i]->GetTextLabel())
            caption->SetFontSize2Scale(kButtonFontSize);
        buttons[i]->SetPaddingLeft(QOR::LayoutSize(kCaptionPadding, false));
        buttons[i]->SetPaddingRight(QOR::LayoutSize(kCaptionPadding, false));
        buttons[i]->SetSize(kButtonWidth, kButtonHeight);
        // The centres stand at one and two thirds of the width: at 1200 they are 400 and 800, so
        // the buttons start at 250 and 650. Below a width of 900 they would overlap.
        buttons[i]->SetPosition(width * (i + 1) / 3 - kButtonWidth / 2, height - 200);
    }
}

bool LoadTutorialDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    // The sound is optional: without a Sounds instance the gesture still goes on to the base
    // class.
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME))
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
    return QOR::UIConfirmDialog::ProcessGesture(sender, event);
}

} // namespace VURN
