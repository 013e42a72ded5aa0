/*
 * Asks a question with two buttons, or shows a message with one, and stores the result for its
 * owner to pick up. The constructor builds it hidden, and the text is set afterwards by key or
 * directly. ProcessGesture matches a tap to a button, plays the click and writes the answer; its
 * return value tells the owner whether there is a new answer to read. The owner shows the dialog
 * and sets the open flag, which Close clears.
 */
#include "VURNConfirmDialog.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskVirtualScreen.h"
#include "VURNGame.h"
#include "VURNGameShortcuts.h"
#include "VURNSounds.h"

namespace VURN {

const char* const ConfirmDialog::CLASS_NAME = "ConfirmDialog";

namespace {

constexpr float kButtonHeight = 100;
constexpr float kTouchMargin = 1000;

float HalfCanvasWidth() {
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // Without a screen this falls back to 1024, half of a canvas 2048 wide.
    return screen ? float(int(screen->canvasWidth)) / 2 : 1024.0f;
}

} // namespace

ConfirmDialog::ConfirmDialog(QOR::Scene*, float width, float height, const char* keyPrefix, bool withCloseButton)
    : Window(width, height, withCloseButton), requestedWidth(width), requestedHeight(height) {
    SetPivot(0.5f, 0.5f);
    SetVisible(false);
    SetPosition(HalfCanvasWidth(), 100);
    SetDrawLayer(7);
    SetAnimLayer(7);
    // The mouse-over is taken by name: the component's AcceptMouseover adds
    // nothing, and a hover over the question would reach what lies under it.
    AcceptTap(false);
    SetAcceptingEvent(Brask::MouseoverGestureEvent_ClassName, false);
    for (float& margin : touchExtension)
        margin = kTouchMargin;
    if (Game* game = GetVURNGame())
        strings = game->GetCommonTexts();

    messageLabel = new Label("", 125, 30, Label::STYLE_BASIC, width - 300, 50);
    // Sized to end above the buttons: at height 600 the label is 420 high and centred on 225, so
    // it ends at 435, while buttons 100 high start at 450.
    messageLabel->SetSize(width - 250, height - 180);
    messageLabel->SetPivot(0.5f, 0.5f);
    Add(messageLabel, width * 0.5f, height * 0.5f - 75);

    const float buttonWidth = width < 1800 ? 400 : 500;
    // The prefix is joined as it stands, so it must bring its own separator: "quit_" looks up
    // "quit_yes". Without a string table the buttons stay blank.
    const Brask::String prefix = keyPrefix ? keyPrefix : "";
    auto text = [&](const char* key) { return strings ? strings->GetText(prefix + key) : Brask::String(); };
    yesButton = new ButtonRound(text("yes"), buttonWidth, kButtonHeight, ButtonRound::Standard);
    yesButton->AcceptTap(false);
    Add(yesButton, width - yesButton->GetWidth() - 200, height - yesButton->GetHeight() - 50);
    noButton = new ButtonRound(text("no"), buttonWidth, kButtonHeight, ButtonRound::Standard);
    noButton->AcceptTap(false);
    Add(noButton, 200, height - noButton->GetHeight() - 50);
}

ConfirmDialog::~ConfirmDialog() = default;

bool ConfirmDialog::Is(const char* className) const { return className == CLASS_NAME || Window::Is(className); }

void ConfirmDialog::OnlyOK(bool value) {
    okOnly = value;
    noButton->SetVisible(false);
    noButton->RemoveFromParent();
    // Position now means the button's centre: at height 600 a button 100 high is centred on 500
    // and covers 450 to 550, the same band as before.
    yesButton->SetPivot(0.5f, 0.5f);
    yesButton->SetText(strings ? strings->GetText("ok").c_str() : "");
    yesButton->SetPosition(requestedWidth * 0.5f, requestedHeight - yesButton->GetHeight());
}

// The key is remembered even when there is no string table and the message becomes empty.
void ConfirmDialog::SetTextIdentifier(const Brask::String& key) {
    textKey = key;
    messageLabel->SetText(strings ? strings->GetText(key).c_str() : "");
}

// Leaves textKey alone, so GetTextKey reports the last key set, not necessarily the text on show.
void ConfirmDialog::SetText(const Brask::String& text) { messageLabel->SetText(text.c_str()); }

void ConfirmDialog::Close() {
    open = false;
    SetVisible(false);
}

bool ConfirmDialog::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!accepter || !event || !event->Is(Brask::TapGestureEvent_ClassName))
        return false;
    Brask::Ptr<Button> close = GetCloseBtn();
    if (accepter == static_cast<Brask::GestureAccepter*>(yesButton.get())) {
        PlayClick();
        answer = Yes;
        // With only OK, open is already false when this returns true, so the owner has to go by
        // the return value and the answer, not by open.
        if (okOnly)
            Close();
        return true;
    }
    if (!okOnly && accepter == static_cast<Brask::GestureAccepter*>(noButton.get())) {
        PlayClick();
        answer = No;
        return true;
    }
    if (close && accepter == static_cast<Brask::GestureAccepter*>(close.get())) {
        PlayClick();
        Close();
        answer = Closed;
        return true;
    }
    // A tap elsewhere leaves the previous answer standing, so answer means something only after a
    // true result.
    return false;
}

} // namespace VURN
