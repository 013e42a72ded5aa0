#include "VURNSimplePopupMessage.h"

#include "BraskGestureEvent.h"
#include "VURNGame.h"
#include "VURNGameShortcuts.h"
#include "VURNSounds.h"

namespace VURN {

namespace {

constexpr float kAnimationSeconds = 0.3f;

} // namespace

SimplePopupMessage::SimplePopupMessage(QOR::Scene*, const Brask::String& text, float width, float height)
    : Window(width, height, false) {
    Brask::Ptr<ButtonRound> ok(new ButtonRound(commonText("ok"), ButtonRound::Standard));
    ok->SetPivot(0.5f, 0.5f);
    Add(ok, width * 0.5f, height);
    okButton = ok.get();
    messageLabel = new Label(text.c_str(), 50, 50, Label::STYLE_BASIC, 800, 50);
    messageLabel->SetSize(width - 100, height - 150);
    Add(messageLabel);
    SetVisible(false);
    SetScaleXY(0, 0);
    for (float& margin : touchExtension)
        margin = 1000;
    SetPivot(0.5f, 0.5f);
    messageLabel->SetText(text.c_str());
}

SimplePopupMessage::~SimplePopupMessage() = default;

void SimplePopupMessage::SetText(const Brask::String& text) { messageLabel->SetText(text.c_str()); }

void SimplePopupMessage::Show() {
    shown = true;
    BeginAnimation();
    const float scale = GameUIScaling();
    SetScaleXY(scale, scale);
    SetVisible(true);
    AddAnimationKeyframe(kAnimationSeconds, Brask::AnimEaseType(0), Brask::AnimEaseType(2));
    okButton->AcceptTap(false);
    AcceptMouseover(false);
}

void SimplePopupMessage::Hide() {
    shown = false;
    BeginAnimation();
    SetScaleXY(0, 0);
    SetVisible(false);
    AddAnimationKeyframe(kAnimationSeconds, Brask::AnimEaseType(0), Brask::AnimEaseType(2));
}

bool SimplePopupMessage::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    if (accepter && accepter == static_cast<Brask::GestureAccepter*>(okButton) &&
        event->Is(Brask::TapGestureEvent_ClassName)) {
        okButton->SetPushedWithReturnToState(okButton->GetState(), 400);
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
        Hide();
        return true;
    }
    if (shown)
        return !event->Is(Brask::MouseoverGestureEvent_ClassName);
    return false;
}

} // namespace VURN
