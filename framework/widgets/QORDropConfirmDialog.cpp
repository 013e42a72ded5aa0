/*
 * Builds a hidden panel with one message and two image buttons, then moves its scale, visibility
 * and alpha between a shown and a hidden state. The constructor leaves the panel in the state that
 * Hide ends in, so a first animated Show grows it from scale 0. Both buttons come from MakeButton,
 * which returns the button and stores its label through the reference it is given.
 */
#include "QORDropConfirmDialog.h"

#include "BraskGestureEvent.h"
#include "QORUIManager.h"

namespace QOR {

namespace {

constexpr float kWidth = 1000;
constexpr float kHeight = 500;
constexpr float kButtonWidth = 400;
constexpr float kButtonHeight = 150;
constexpr int kFontSize = 50;
const char* const kButtonImage = "common/button.png";

const char* DefaultFont() {
    UIManager* manager = UIManager::GetInstance();
    return manager ? manager->GetDefaultFont() : "";
}

void StyleLabel(BMLabel& label) {
    label.SetFontSize2Scale(kFontSize);
    label.SetVAlign(Brask::TextStyle::V_MIDDLE);
    label.SetHAlign(Brask::TextStyle::H_CENTER);
    label.SetTextAutoresizing(true);
}

} // namespace

DropConfirmDialog::DropConfirmDialog() : Area(BgNone) {
    SetSize(kWidth, kHeight);
    SetTouchExtension(kWidth, kWidth, kWidth, kWidth);
    SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);

    messageLabel = new BMLabel(DefaultFont(), 20, 50, GetWidth() - 40, 250,
                               "You really want to delete this session?", false);
    StyleLabel(*messageLabel);
    Add(Brask::Ptr<Component>(messageLabel.get()));

    // Placed by their centres and 400 wide, the buttons span x 50 to 450 and 550 to 950 of the
    // 1000 wide panel.
    cancelButton = MakeButton(250, "cancel", cancelLabel);
    dropButton = MakeButton(GetWidth() - 250, "drop game", dropLabel);

    SetScaleXY(0, 0);
    SetVisible(false);
    SetAlpha(0);
}

Brask::Ptr<Area> DropConfirmDialog::MakeButton(float x, const char* caption, Brask::Ptr<BMLabel>& label) {
    Brask::Ptr<Area> button(new Area(kButtonImage, BgImage));
    Add(Brask::Ptr<Component>(button.get()), x, GetHeight() - 100);
    button->SetSize(kButtonWidth, kButtonHeight);
    button->SetPivot(0.5f, 0.5f);
    button->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    // Must follow SetSize: the label is measured from the button, here 360 by 110 after a margin
    // of 20 on each side.
    label = new BMLabel(DefaultFont(), 20, 20, button->GetWidth() - 40, button->GetHeight() - 40, caption, false);
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    StyleLabel(*label);
    button->Add(Brask::Ptr<Component>(label.get()));
    return button;
}

void DropConfirmDialog::Show(bool animated) {
    if (animated) {
        clearAnimations();
        // Set before BeginAnimation, so the panel is visible from the start of the growth. Hide
        // sets visibility after BeginAnimation instead, as part of the animated change, since
        // hiding first would leave no shrinking to see.
        SetVisible(true);
        BeginAnimation();
        SetScaleXY(1, 1);
        SetAlpha(255);
        AddAnimationKeyframe(0.3f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        return;
    }
    SetVisible(true);
    SetScaleXY(1, 1);
    SetAlpha(255);
}

void DropConfirmDialog::Hide(bool animated) {
    if (animated) {
        clearAnimations();
        BeginAnimation();
        SetScaleXY(0, 0);
        SetVisible(false);
        SetAlpha(0);
        AddAnimationKeyframe(ANIM_DURATION, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        return;
    }
    SetScaleXY(0, 0);
    SetVisible(false);
    SetAlpha(0);
}

} // namespace QOR
