#include "VURNUIInfoDialog.h"

#include "BraskBaseGame.h"
#include "BraskBaseScene.h"
#include "QORStringManager.h"
#include "VURNGame.h"
#include "VURNGameShortcuts.h"
#include "VURNWindow.h"

#include <algorithm>

namespace VURN {

const char* const UIInfoDialog::CLASS_NAME = "UIInfoDialog";

namespace {

constexpr float kButtonWidth = 300;
constexpr float kButtonHeight = 100;
constexpr float kFootInside = 90; // from the button's bottom to the frame's foot, when the size is kept

} // namespace

UIInfoDialog::UIInfoDialog(const Brask::String& text) : QOR::UIConfirmDialogText(text.c_str()) {
    panel->SetTexture(Window::FRAME_PICTURE);
    panel->SetBgType(Bg9Patch);
    panel->SetBgColor(255, 255, 255, 255);

    textArea->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    if (QOR::BMLabel* label = textArea->GetTextLabel()) {
        label->SetFontSize2Scale(35);
        label->SetHAlign(Brask::TextStyle::H_CENTER);
    }

    QOR::UITextButton& button = *submitButton;
    button.SetBgColor(255, 255, 255, 255);
    button.SetNormalTexture(Brask::String("common/frames/normal_but.png"));
    button.SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
    button.SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
    button.SetBgType(Bg3Patch);
    button.Set3PatchU(1.0f / 3.0f, 2.0f / 3.0f);
    button.SetTextColor(CIwColour(236, 221, 192, 255));
    button.SetText(Window::commonText("ok").c_str());
    button.SetPadding(20, 30, 30, 30);
    noButton->SetVisible(false);
    noButton->AcceptTap(true);

    // The message is shown over whatever screen is up: that screen takes
    // input again, so its OK can be pushed even where the scene had paused
    // its input.
    if (Brask::BaseGame* game = Brask::GetGame())
        if (Brask::Ptr<Brask::BaseScene> scene = game->getCurrentScene())
            scene->ResumeInput();
}

UIInfoDialog::~UIInfoDialog() = default;

bool UIInfoDialog::Is(const char* className) const {
    return className == CLASS_NAME || QOR::UIConfirmDialogText::Is(className);
}

void UIInfoDialog::SetSize(float width, float height) {
    QOR::UIConfirmDialogText::SetSize(width, height);
    textArea->SetPosition(100, 80);
    textArea->SetSize(width - 180, textArea->GetHeight());
    QOR::BMLabel* label = textArea->GetTextLabel();
    const float textHeight = label ? label->GetTextHeight() : 0.0f;
    textArea->SetSize(width - 180, textHeight);
    submitButton->SetSize(kButtonWidth, kButtonHeight);
    if (keepsGivenSize) {
        const float buttonY = height - kFootInside - kButtonHeight;
        const float room = buttonY - 50 - textArea->GetY();
        textArea->SetSize(width - 180, std::min(textHeight, std::max(room, 0.0f)));
        textArea->SetPosition(100, textArea->GetY() + std::max(room - textArea->GetHeight(), 0.0f) * 0.5f);
        submitButton->SetPosition((width - kButtonWidth) * 0.5f, buttonY);
        QOR::UIWindow::SetSize(width, height);
        panel->touchExtension[3] = 0;
        touchExtension[3] = 0;
    } else {
        submitButton->SetPosition((width - kButtonWidth) * 0.5f, textArea->GetY() + textArea->GetHeight() + 50);
        const float buttonBottom = submitButton->GetY() + kButtonHeight;
        QOR::UIWindow::SetSize(width, buttonBottom - 50);
        // The button hangs 50 below the frame: its lower half takes taps too.
        // Taps are looked for only inside the window's own box, which ends
        // with the frame when there is no backdrop: without this the OK of
        // such a notice took no tap at all.
        panel->touchExtension[3] = 50;
        touchExtension[3] = 50;
    }
    const float u = GameUIScaling();
    panel->SetPatchScale(u, u);
}

Brask::Ptr<UIInfoDialog> UIInfoDialog::CreateAndShow(QOR::Component* parent, const Brask::String& text,
                                                     bool withBackdrop) {
    if (!parent)
        return nullptr;
    Brask::Ptr<UIInfoDialog> dialog(new UIInfoDialog(text));
    dialog->AcceptTouch(false);
    dialog->SetUnmovableAndCentered();
    dialog->removeOnClose = true;
    // The whole dialog: a child left to inherit would be searched for
    // gestures below the layer of its own window.
    dialog->SetDrawLayerToAll(8);
    dialog->SetAnimLayerToAll(8);
    if (withBackdrop)
        dialog->SetBackdrop(20, 20, 20, 50, true);
    parent->Add(dialog);
    dialog->SetSize(1400, 880);
    dialog->OpenWindow(true);
    if (parent->Is(QOR::UIComponent::CLASS_NAME))
        dialog->RegisterListener(QOR::UIWindowCloseEvent::CLASS_NAME, static_cast<QOR::UIComponent*>(parent));
    return dialog;
}

} // namespace VURN
