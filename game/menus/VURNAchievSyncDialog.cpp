/*
 * Puts the account question as a small state machine: `state` picks the text, the visible buttons
 * and the starting size. The constructor styles the widgets, reports the question to analytics and
 * calls UpdateByState, which ends in SetSize so that the layout is measured from the text just
 * set. After that ProcessGesture moves the state: "Yes" leads from either question to 3, while
 * "No" leads from 0 to 2 but closes the window from 1. Listeners get `submitEvent` on the answer
 * itself, before the OK of a notice is pressed.
 */
#include "VURNAchievSyncDialog.h"

#include "BraskOnlineAccount.h"
#include "QORBMLabel.h"
#include "QORUIEvents.h"
#include "QORUITextButton.h"
#include "VURNExitDialog.h"
#include "VURNGame.h"
#include "VURNWindow.h"

namespace VURN {

namespace {

constexpr float kSyncButtonWidth = 300, kSyncButtonHeight = 100;

// Cuts first and escapes second, so that an escape sequence is not split in the middle. The result
// can thus be longer than 200, as a "&" grows into several characters.
Brask::String Escaped200(const Brask::String& text) {
    Brask::String cut = text.getLength() > 200 ? text.getSubStringUTF8(0, 200) : text;
    cut.escapeHTML();
    return cut;
}

} // namespace

AchievSyncDialog::AchievSyncDialog(bool firstQuestion) : QOR::UIConfirmDialogText(""), state(firstQuestion ? 0 : 1) {
    panel->SetTexture(Window::FRAME_PICTURE);
    panel->SetBgType(Bg9Patch);
    panel->SetBgColor(255, 255, 255, 255);
    textArea->SetText("Info text");
    textArea->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    if (QOR::BMLabel* label = textArea->GetTextLabel()) {
        label->SetFontSize2Scale(35);
        label->SetHAlign(Brask::TextStyle::H_LEFT);
    }
    StyleDialogButton(*submitButton);
    StyleDialogButton(*noButton);
    // Counted on construction, so creating the dialog already reports the question as asked.
    if (Game* game = GetVURNGame())
        firstQuestion ? game->GetAnalytics().SyncWFirst() : game->GetAnalytics().SyncW();
    // Comes last because SetSize, reached from here, measures the text with the font size set
    // above. The virtual SetSize resolves to this class's own, even inside the constructor.
    UpdateByState();
}

AchievSyncDialog::~AchievSyncDialog() = default;

void AchievSyncDialog::UpdateByState() {
    Game* game = GetVURNGame();
    // Without a game or its texts the lambdas below return the key itself, so the dialog still
    // lays out and shows keys for words. A missing profile or account gives an empty name or
    // login.
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    const Brask::String name = Escaped200(profile ? profile->name : Brask::String());
    const Brask::String login = Escaped200(profile && profile->onlineAccount ? profile->onlineAccount->login : Brask::String());
    const auto msg = [&](const char* key) { return texts ? texts->Msg(key, name, login) : Brask::String(key); };
    const auto text = [&](const char* key) { return texts ? texts->GetText(key) : Brask::String(key); };
    QOR::BMLabel* label = textArea->GetTextLabel();
    // The two notices keep different buttons: the refusal keeps `noButton` as its OK, the
    // acceptance keeps `submitButton`. ProcessGesture and the centring in SetSize rely on the same
    // pairing.
    submitButton->SetVisible(state != 2);
    noButton->SetVisible(state != 3);
    float width = 900, height = 600;
    switch (state) {
    case 0:
    case 1:
        textArea->SetText(msg(state == 0 ? "prof_link_account_first" : "prof_link_account").c_str());
        submitButton->SetText(text("prof_link_yes").c_str());
        noButton->SetText(text("prof_link_no").c_str());
        width = state == 0 ? 1200 : 1050;
        height = 900;
        break;
    case 2:
        textArea->SetText(text("prof_link_refuse").c_str());
        noButton->SetText(text("prof_link_ok").c_str());
        break;
    default:
        textArea->SetText(texts ? texts->Msg("prof_link_accept", login).c_str() : "prof_link_accept");
        submitButton->SetText(text("prof_link_ok").c_str());
        break;
    }
    if (label)
        label->SetHAlign(state >= 2 ? Brask::TextStyle::H_CENTER : Brask::TextStyle::H_LEFT);
    // Must follow the SetText calls, since the window's height comes from the label's new text.
    SetSize(width, height);
}

// `height` matters just when the text area has no label; otherwise the text's own height replaces
// it.
void AchievSyncDialog::SetSize(float width, float height) {
    textArea->SetPosition(100, 80);
    // The width is set before the height is read, as the wrapping depends on it. A width of 1200
    // leaves 1020 for the text.
    textArea->SetSize(width - 180, height - 290);
    if (QOR::BMLabel* label = textArea->GetTextLabel())
        textArea->SetSize(width - 180, label->GetTextHeight());
    // Everything below the text hangs on its height: with a text 300 high the buttons start at 80
    // + 300 + 50 = 430 and the window ends at 430 + 100 + 80 = 610.
    const float buttonsY = textArea->GetY() + textArea->GetHeight() + 50;
    submitButton->SetSize(kSyncButtonWidth, kSyncButtonHeight);
    noButton->SetSize(kSyncButtonWidth, kSyncButtonHeight);
    // A notice's one button sits in the middle.
    const float centred = (width - kSyncButtonWidth) * 0.5f;
    // 380 is the button's 300 and a right margin of 80, mirroring the 80 on the left of
    // `noButton`. In a notice 900 wide the single button starts at (900 - 300) / 2 = 300.
    submitButton->SetPosition(state == 3 ? centred : width - 380, buttonsY);
    noButton->SetPosition(state == 2 ? centred : 80, buttonsY);
    // Calls the base by name, because a plain SetSize would enter this override again.
    QOR::UIWindow::SetSize(width, noButton->GetY() + noButton->GetHeight() + 80);
    Game* game = GetVURNGame();
    const float scale = game ? game->GetUIScaling() : 1.0f;
    // Scales the whole panel at the end, so the measures above are all in unscaled units.
    panel->SetScaleXY(scale, scale);
}

bool AchievSyncDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event || !event->Is(QOR::UIButtonEvent::CLASS_NAME))
        return QOR::UIConfirmDialogText::ProcessGesture(sender, event);
    Game* game = GetVURNGame();
    Analytics* tags = game ? &game->GetAnalytics() : nullptr;
    // The buttons are cast to the sender's type so that both sides of the comparison point to the
    // same base part of the object.
    const bool yes = sender == static_cast<Brask::GestureAccepter*>(submitButton.get());
    const bool no = sender == static_cast<Brask::GestureAccepter*>(noButton.get());
    if ((state == 0 || state == 1) && yes) {
        if (tags)
            state == 0 ? tags->SyncYFirst() : tags->SyncY();
        // The state, the notice and `confirmed` are all updated before the listeners run, so a
        // listener that asks GetState or GetAnswer sees 3 and true.
        state = 3;
        UpdateByState();
        confirmed = true;
        InvokeListeners(QOR::UIDialogSubmitEvent::CLASS_NAME, &submitEvent);
        return true;
    }
    if (state == 0 && no) {
        if (tags)
            tags->SyncNFirst();
        // Same order as for "Yes": a listener finds the refusal notice in place and GetAnswer
        // false. The window stays open until the notice's OK.
        state = 2;
        UpdateByState();
        confirmed = false;
        InvokeListeners(QOR::UIDialogSubmitEvent::CLASS_NAME, &submitEvent);
        return true;
    }
    if (state == 1 && no) {
        if (tags)
            tags->SyncN();
        submitted = true;
        // CloseWindow may drop the last other reference to the dialog. `keep` holds it until the
        // listeners, which are called on this object with its own `submitEvent`, have returned.
        Brask::Ptr<AchievSyncDialog> keep(this);
        CloseWindow(true);
        InvokeListeners(QOR::UIDialogSubmitEvent::CLASS_NAME, &submitEvent);
        return true;
    }
    // The OK of a notice just closes the window; the answer went out when the question was
    // answered.
    if ((state == 2 && no) || (state == 3 && yes)) {
        CloseWindow(true);
        return true;
    }
    return QOR::UIConfirmDialogText::ProcessGesture(sender, event);
}

} // namespace VURN
