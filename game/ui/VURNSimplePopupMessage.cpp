/*
 * Runs a reusable message window that starts hidden at scale zero. Each new text passes through
 * FitText, which sizes window, label and button together. Show and Hide switch the shown flag and
 * animate the scale, and ProcessGesture uses that flag to decide whether to swallow what the owner
 * hands it.
 */
#include "VURNSimplePopupMessage.h"

#include "BraskGestureEvent.h"
#include "QORUIManager.h"
#include "VURNGame.h"
#include "VURNGameShortcuts.h"
#include "VURNSounds.h"

#include <algorithm>

namespace VURN {

namespace {

constexpr float kAnimationSeconds = 0.3f;
// The text's margins: 50 above and at the sides, 100 below for OK, which
// stands on the bottom edge.
constexpr float kTextMargin = 50;
constexpr float kOkBand = 100;

} // namespace

SimplePopupMessage::SimplePopupMessage(QOR::Scene* owner, const Brask::String& text, float width, float height)
    : Window(width, height, false), builtHeight(height), scene(owner) {
    Brask::Ptr<ButtonRound> ok(new ButtonRound(commonText("ok"), ButtonRound::Standard));
    ok->SetPivot(0.5f, 0.5f);
    Add(ok, width * 0.5f, height);
    // A plain pointer: the local Ptr ends with the constructor, so the button has to stay a child
    // of the popup for as long as okButton is used.
    okButton = ok.get();
    messageLabel = new Label(text.c_str(), kTextMargin, kTextMargin, Label::STYLE_BASIC, 800, 50);
    messageLabel->SetSize(width - 2 * kTextMargin, height - kTextMargin - kOkBand);
    Add(messageLabel);
    SetVisible(false);
    SetScaleXY(0, 0);
    for (float& margin : touchExtension)
        margin = 1000;
    SetPivot(0.5f, 0.5f);
    // Comes last because FitText uses both the label and the button.
    SetText(text);
}

SimplePopupMessage::~SimplePopupMessage() = default;

void SimplePopupMessage::SetText(const Brask::String& text) {
    messageLabel->SetText(text.c_str());
    FitText();
}

void SimplePopupMessage::FitText() {
    // Measured in the label's final width, so the wrapped height is the drawn one.
    const float width = GetWidth();
    // Starts from the built height, not the current one, so a short text after a long one shrinks
    // the window again. Built 400 high, a text of 300 needs 300 + 50 + 100 = 450 and the window
    // grows to 450; a text of 200 needs 350 and it stays at 400.
    messageLabel->SetSize(width - 2 * kTextMargin, builtHeight - kTextMargin - kOkBand);
    const float needed = messageLabel->GetTextHeight() + kTextMargin + kOkBand;
    const float height = std::max(builtHeight, needed);
    SetSize(width, height);
    messageLabel->SetSize(width - 2 * kTextMargin, height - kTextMargin - kOkBand);
    okButton->SetPosition(width * 0.5f, height);
}

void SimplePopupMessage::Show() {
    shown = true;
    BeginAnimation();
    const float scale = GameUIScaling();
    SetScaleXY(scale, scale);
    SetVisible(true);
    AddAnimationKeyframe(kAnimationSeconds, Brask::AnimEaseType(0), Brask::AnimEaseType(2));
    // Passing false turns tapping on here, and likewise for mouse-over below.
    okButton->AcceptTap(false);
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance()) {
        manager->RegisterHighlightable(okButton, scene.get());
        manager->RegisterTapHotkey("ok", okButton, scene.get());
    }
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
    // Tested before the modal rule below, which would otherwise swallow the tap on OK and leave
    // the popup open.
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
