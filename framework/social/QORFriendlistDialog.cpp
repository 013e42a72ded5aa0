/*
 * Asks a player without an online account what to do and turns the three buttons into a single
 * answer. Init builds the message and buttons once, SetSize stacks them according to the measured
 * text, and ProcessGesture hands a press to Answer, which closes the window and informs the
 * listeners. Init has to run before SetSize, or the size goes straight to the base class and
 * nothing is laid out.
 */
#include "QORFriendlistDialog.h"

#include "QORGame.h"

namespace QOR {

const char* const FriendlistDialogEvent::CLASS_NAME = "FriendlistDialogEvent";

FriendlistDialog::FriendlistDialog(StringManager* strings) : strings(strings) {
    CloseOnInsideGesture(true);
    closeOnTap = true;
    closeButton->SetVisible(false);
}

FriendlistDialog::~FriendlistDialog() {
    message = nullptr;
    noButton = yesButton = haveOneButton = nullptr;
}

// Looks the key up for the active gender, with 0 when there is no game; the fallback is used only
// when there is no string manager.
Brask::String FriendlistDialog::Text(const char* key, const char* fallback) const {
    if (!strings)
        return fallback;
    Game* game = GetQORGame();
    return strings->Msg(key, game ? game->GetActiveGender() : 0);
}

Brask::Ptr<UITextButton> FriendlistDialog::MakeButton(const Settings& settings, const char* key,
                                                     const char* fallback) {
    Brask::Ptr<UITextButton> button(new UITextButton(Text(key, fallback).c_str(), settings.buttonTexture.c_str(),
                                                     UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr));
    // Presses come back to this dialog's ProcessGesture, which tells the buttons apart by pointer.
    button->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    button->SetBgType(settings.buttonBgType);
    // A scale of 0, the default, leaves the label's own font size.
    if (settings.buttonFontSizeScale > 0)
        button->GetTextLabel()->SetFontSize2Scale(settings.buttonFontSizeScale);
    button->SetTextColor(settings.buttonTextColor);
    // The settings declare the left padding first, but it is passed last here: top, right, bottom,
    // left.
    button->SetPadding(settings.buttonPaddingTop, settings.buttonPaddingRight, settings.buttonPaddingBottom,
                       settings.buttonPaddingLeft);
    Add(Brask::RefCountedPtr<Component>(button.get()));
    return button;
}

void FriendlistDialog::Init(const Settings& settings) {
    // A second build would add the parts again, so settings passed to later calls have no effect.
    if (built)
        return;
    built = true;
    // An empty name keeps the texture the panel already has.
    if (!settings.frameTexture.isEmpty())
        panel->SetTexture(settings.frameTexture.c_str());
    panel->SetBgType(settings.frameBgType);
    panel->Set9PatchUV(settings.frameU0, settings.frameU1, settings.frameV0, settings.frameV1);

    message = new UITextArea(Text("no_online_account_dialog",
                                  "To use online features like friend list and chat, you need an online account. "
                                  "Do you want one? ")
                                 .c_str(),
                             UITextArea::FIT_NONE, nullptr);
    Add(Brask::RefCountedPtr<Component>(message.get()));
    if (!settings.messageBgTexture.isEmpty())
        message->SetTexture(settings.messageBgTexture.c_str());
    message->SetPadding(20, 20, 35, 20);
    message->SetBgType(settings.messageBgType);
    message->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    message->GetTextLabel()->SetLinesOffset(23);
    message->SetTextColor(settings.messageTextColor);

    noButton = MakeButton(settings, "no_online_account_no", "No");
    yesButton = MakeButton(settings, "no_online_account_yes", "Yes");
    haveOneButton = MakeButton(settings, "no_online_account_have_one", "I have one");
}

void FriendlistDialog::SetSize(float width, float height) {
    if (!message) {
        UIDialog::SetSize(width, height);
        return;
    }
    BMLabel* label = message->GetTextLabel();
    label->SetFontSize2Scale(messageFontSizeScale);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_TOP);
    message->SetPosition(50, 50);
    // The first call fixes the width so the text can wrap; only then is its height measured for
    // the second call. At a width of 1400 the message is 1300 wide, and a text 200 high makes it
    // 255 high, which puts buttonsY at 50 + 255 + 120 = 425.
    message->SetSize(width - 100, 255);
    message->SetSize(width - 100, label->GetTextHeight() + 55);

    const float buttonsY = message->GetY() + message->GetHeight() + 120;
    // These are button centres, as the pivot below is the middle: a width of 1400 gives 280, 700
    // and 1120.
    const std::pair<UITextButton*, float> places[] = {
        {noButton.get(), width / 5}, {haveOneButton.get(), width * 0.5f}, {yesButton.get(), width * 0.8f}};
    for (const auto& [button, x] : places) {
        button->SetSize(buttonWidth, buttonHeight);
        button->SetPivot(0.5f, 0.5f);
        button->SetPosition(x, buttonsY);
    }
    UIDialog::SetSize(width, noButton->GetBottom() + 50);
}

void FriendlistDialog::OpenWindow(bool animated) { UIDialog::OpenWindow(animated); }

void FriendlistDialog::CloseWindow(bool animated) { UIWindow::CloseWindow(animated); }

void FriendlistDialog::Answer(int32_t answer) {
    // The window starts closing before listeners hear the answer, so a listener may open something
    // else. "No" comes in as 0 and ends after the close.
    CloseWindow(true);
    if (answer == 0)
        return;
    // The event is a member reused for each answer, so a listener should read the value during the
    // call and not keep the pointer.
    answerEvent.answer = answer;
    InvokeListeners(FriendlistDialogEvent::CLASS_NAME, &answerEvent);
}

bool FriendlistDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    // Before Init the button pointers are null, and a null sender would match the first of them;
    // the built test rules that out.
    if (event && event->Is(UIButtonEvent::CLASS_NAME) && built) {
        if (sender == static_cast<Brask::GestureAccepter*>(yesButton.get()))
            Answer(FriendlistDialogEvent::YES);
        else if (sender == static_cast<Brask::GestureAccepter*>(haveOneButton.get()))
            Answer(FriendlistDialogEvent::HAVE_ONE);
        else if (sender == static_cast<Brask::GestureAccepter*>(noButton.get()))
            Answer(0);
    }
    return UIDialog::ProcessGesture(sender, event);
}

} // namespace QOR
