/*
 * Turns the framework's confirm dialog into one with three answers, by relabelling its two buttons
 * and adding a third. A tap arrives in ProcessGesture, which plays the click, sends the usage
 * event and has MarkProfile store the answer. The two inherited buttons then go on to the base
 * class, while the added one is finished here. SetSize places everything from top to bottom and
 * derives the height from the result.
 */
#include "VURNRateUsDialog.h"

#include "QORArea.h"
#include "QORProfiles.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "VURNExitDialog.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNSounds.h"
#include "VURNWindow.h"


namespace VURN {

const char* const RateUsDialog::CLASS_NAME = "RateUsDialog";

namespace {

constexpr float kButtonWidth = 200;
constexpr float kRateUsButtonHeight = 100;
// The separator is centred on the title's bottom edge; the message begins
// this far below that edge.
constexpr float kSeparatorHalf = 30;
constexpr float kTitleGap = 20;

void StyleButton(QOR::UITextButton& button, const char* key) {
    StyleDialogButton(button);
    button.SetText(Window::commonText(key).c_str());
}

// A text that shrinks until it fits its box, whatever the language; the
// padding keeps it off the separator between title and message.
Brask::Ptr<QOR::UITextArea> MakeText(const char* key, float top, float bottom) {
    Brask::Ptr<QOR::UITextArea> text(
        new QOR::UITextArea(Window::commonText(key), QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW, FontKeys::kTitle));
    text->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    text->SetPadding(top, 0, bottom, 0);
    return text;
}

// Every answer saves the active profile's rating mark and the store.
void MarkProfile(void (QOR::Profile::*mark)()) {
    Game* game = GetVURNGame();
    Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    if (profile)
        ((*profile).*mark)();
    // Saved after the mark is set, otherwise the stored profiles would miss the answer. The store
    // is saved even when there is no active profile to mark.
    if (Brask::Ptr<QOR::Profiles> profiles = game ? game->GetProfiles() : nullptr)
        profiles->SaveProfilesToMemory();
}

} // namespace

RateUsDialog::RateUsDialog() {
    SetDrawLayerToAll(7);
    SetAnimLayerToAll(7);
    panel->SetTexture(Window::FRAME_PICTURE);
    panel->SetBgType(Bg9Patch);
    panel->SetBgColor(255, 255, 255, 255);

    separator = new QOR::Area("achievements/separator.png", QOR::Area::BgImage);
    title = MakeText("rateus_title", 0, kSeparatorHalf);
    // The separator reaches 30 below the title's bottom edge and the message box starts 20 below
    // it, so they overlap by 10. The top padding of 30 - 20 = 10 keeps the text clear of it.
    message = MakeText("rateus_text", kSeparatorHalf - kTitleGap, 0);
    Add(separator);
    Add(title);
    Add(message);

    StyleButton(*submitButton, "rateus_yes");
    StyleButton(*noButton, "rateus_later");
    neverButton = new QOR::UITextButton("", QOR::UITextArea::FIT_SHRINK_TEXT, FontKeys::kTitle);
    StyleButton(*neverButton, "rateus_no");
    // The added button needs this dialog as its listener, or its taps would not reach
    // ProcessGesture.
    neverButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    Add(neverButton);
    // Counted when the object is built, whether or not it is shown afterwards.
    if (Game* game = GetVURNGame())
        game->GetAnalytics().RateUsDialogOpen();
}

RateUsDialog::~RateUsDialog() = default;

bool RateUsDialog::Is(const char* className) const {
    return className == CLASS_NAME || QOR::UIConfirmDialog::Is(className);
}

// The height passed in is ignored. Each part is placed from the bottom of the one before, so the
// order of the calls matters: the title spans 80 to 160, the separator 130 to 190, the message 180
// to 380 and the buttons 400 to 500, which makes the dialog 580 high at any width.
void RateUsDialog::SetSize(float width, float) {
    title->SetPosition(80, 80);
    title->SetSize(width - 160, 80);
    separator->SetPosition(title->GetX(), title->GetBottom() - kSeparatorHalf);
    separator->SetSize(title->GetWidth(), 2 * kSeparatorHalf);
    message->SetPosition(80, title->GetBottom() + kTitleGap);
    message->SetSize(width - 160, 200);
    const float buttonsY = message->GetBottom() + 20;
    submitButton->SetSize(kButtonWidth, kRateUsButtonHeight);
    submitButton->SetPosition(80, buttonsY);
    neverButton->SetSize(kButtonWidth, kRateUsButtonHeight);
    // The middle button is centred and the right one ends 80 before the edge. At a width of 800
    // the buttons start at 80, 300 and 520 with gaps of 20; below 760 they would overlap.
    neverButton->SetPosition(width / 2 - 100, buttonsY);
    noButton->SetSize(kButtonWidth, kRateUsButtonHeight);
    noButton->SetPosition(width - 280, buttonsY);
    QOR::UIConfirmDialog::SetSize(width, noButton->GetBottom() + 80);
}

bool RateUsDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    // A null event and anything that is not a button event go straight to the base class, without
    // a click sound.
    if (!event || !event->Is(QOR::UIButtonEvent::CLASS_NAME))
        return QOR::UIConfirmDialog::ProcessGesture(sender, event);
    Game* game = GetVURNGame();
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
    // The button is converted to the type of sender, so that both sides are addresses of the same
    // base class part.
    if (sender == static_cast<Brask::GestureAccepter*>(submitButton.get())) {
        if (game) {
            game->GetAnalytics().RateUsDialogYes();
            game->RateUsExecLink();
        }
        MarkProfile(&QOR::Profile::SetRated);
    } else if (sender == static_cast<Brask::GestureAccepter*>(noButton.get())) {
        if (game)
            game->GetAnalytics().RateUsDialogLater();
        MarkProfile(&QOR::Profile::SetRateLater);
    } else if (sender == static_cast<Brask::GestureAccepter*>(neverButton.get())) {
        if (game)
            game->GetAnalytics().RateUsDialogNo();
        MarkProfile(&QOR::Profile::SetDoNotWantRate);
        // The base class does not know this button, so the branch closes the window and reports
        // the gesture as handled itself.
        CloseWindow(true);
        return true;
    }
    return QOR::UIConfirmDialog::ProcessGesture(sender, event);
}

} // namespace VURN
