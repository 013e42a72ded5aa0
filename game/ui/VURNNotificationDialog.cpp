/*
 * Shows one text and a round button in a box that grows in and shrinks away through its alpha and
 * scale. Show and Hide each call the base Dialog first, then clear the running animations and set
 * up their own.
 */
#include "VURNNotificationDialog.h"

#include "BraskGestureEvent.h"

namespace VURN {

NotificationDialog::NotificationDialog() = default;
NotificationDialog::~NotificationDialog() = default;

void NotificationDialog::Init(const Brask::String& text) {
    SetSize(600, 500);
    textLabel = new QOR::BMLabel("#merri", 100, 100, GetWidth() - 200, GetHeight() - 200, text.c_str(), false);
    textLabel->SetFontSize2Scale(30);
    textLabel->SetColor(50, 50, 50, 255);
    textLabel->SetTextAutoresizing(true);
    textLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    textLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    Add(textLabel);
    okButton = new ButtonRound("OK", 250, ButtonRound::Standard);
    okButton->SetPivot(0.5f, 0.5f);
    // With its pivot in the middle the button is centred at (300, 500), so its lower half hangs
    // out of the box.
    Add(okButton, 0.5f * GetWidth(), GetHeight());
    okButton->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
}

// The scene decides where a notification stands: the base's centring and
// growth give way to the pop-up.
void NotificationDialog::Show() {
    // Read before Dialog::Show, which moves the box, and put back afterwards.
    const float x = GetX(), y = GetY();
    Dialog::Show();
    clearAnimations();
    SetPosition(x, y);
    // The state set before BeginAnimation is where the growth starts; the values set after it are
    // the keyframe's goal.
    SetScaleXY(0, 0);
    SetAlpha(0);
    SetVisible(true);
    WarpAnimation();
    BeginAnimation();
    AddAnimationDelay(0.2f);
    SetAlpha(255);
    SetScaleXY(1, 1);
    AddAnimationKeyframe(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

void NotificationDialog::Hide() {
    Dialog::Hide(false);
    clearAnimations();
    BeginAnimation();
    SetAlpha(0);
    SetScaleXY(0, 0);
    SetVisible(false);
    AddAnimationKeyframe(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

} // namespace VURN
