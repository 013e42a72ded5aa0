/*
 * Builds the lobby's notices as containers that each hold one text child, plus a recoloured
 * question dialog. The overlay, the message window and the scene keep a reference to their child
 * and also add it to the component tree, so it can be resized or handed out later without a
 * search. Text in the overlay and the window is placed only by SetSize.
 */
#include "QORLobbyNotices.h"

#include "BraskGestureEvent.h"
#include "QORBMLabel.h"
#include "QORSessionAdapter.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"

namespace QOR {

// ---- the question ----

ConfirmDialog::ConfirmDialog(const char* text) : UIConfirmDialogText(text) {
    panel->SetBgType(BgColor);
    panel->SetBgColor(41, 80, 109, 255);
}

// A virtual call made while the base is being constructed would not reach this override, hence the
// separate call.
void ConfirmDialog::InitUI() {
    Paint(CIwColour(41, 80, 109, 255), CIwColour(18, 54, 82, 255));
    // The captions take the padding at once.
    for (UITextButton* button : {submitButton.get(), noButton.get()})
        button->UpdateLabel(button->GetPadding());
}

// ---- the connection overlay ----

LobbyConnectionOverlay::LobbyConnectionOverlay(const Brask::String& text) : Area(0, 0, 0, 150) {
    message = new UITextArea(text, UITextArea::FIT_SHRINK_TEXT, nullptr);
    message->SetTextColor(255, 255, 255, 255);
    Add(Brask::RefCountedPtr<Component>(message.get()));
}

// Defined here because the header only forward-declares UITextArea.
LobbyConnectionOverlay::~LobbyConnectionOverlay() { message = nullptr; }

void LobbyConnectionOverlay::SetSize(float width, float height) {
    Area::SetSize(width, height);
    // At the initial height of 150 the message starts at y = 35.
    message->SetSize(width, 80);
    message->SetPosition(0, (height - 80) / 2);
}

// ---- the message window ----

TextNotif::TextNotif(const Brask::String& text) : UIWindow(0, 0, 200, 255) {
    closeOnTap = true;
    CloseOnInsideGesture(true);
    if (closeButton)
        closeButton->SetVisible(false);
    message = new UITextArea(text, UITextArea::FIT_NONE, nullptr);
    message->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    Add(Brask::RefCountedPtr<Component>(message.get()));
}

TextNotif::~TextNotif() { message = nullptr; }

// An 800 by 600 window gives a 600 by 400 message; each side must exceed 200 to leave room for
// text.
void TextNotif::SetSize(float width, float height) {
    UIWindow::SetSize(width, height);
    message->SetPosition(100, 100);
    message->SetSize(width - 200, height - 200);
}

// ---- the connecting scene ----

const char* const LobbyConnectingSceneV2::CLASS_NAME = "LobbyConnectingSceneV2";

LobbyConnectingSceneV2::~LobbyConnectingSceneV2() { label = nullptr; }

// Compares addresses, so pass the class-name constant, not equal text.
bool LobbyConnectingSceneV2::Is(const char* className) const {
    return className == CLASS_NAME || Scene::Is(className);
}

void LobbyConnectingSceneV2::loadResources() {
    Scene::loadResources();
    Area* root = GetRootArea();
    // Without a root area no label is made, and GetLabel returns null.
    if (!root)
        return;
    for (const char* gesture : {Brask::DragGestureEvent_ClassName, Brask::SwipeGestureEvent_ClassName,
                                Brask::TapGestureEvent_ClassName})
        root->SetAcceptingEvent(gesture, true);
    label = new BMLabel(LobbyDefaultFont(), 0, 0, root->GetWidth(), root->GetHeight(), "connecting to server", false);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    root->Add(Brask::RefCountedPtr<Component>(label.get()));
}

} // namespace QOR
