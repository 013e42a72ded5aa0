/*
 * Builds a question whose height follows its text, and shows it over a darkened board. The
 * constructor measures the text in a tall provisional box, shrinks the dialog to it, and only then
 * places the two buttons by the final height. Show and Hide put up and take down the darkening
 * along with the dialog.
 */
#include "VURNGameConfirmDialog.h"

#include "VURNGame.h"
#include "VURNLabel.h"

namespace VURN {

const char* const GameConfirmDialog::CLASS_NAME = "GameConfirmDialog";

namespace {

constexpr float kGameConfirmDialogWidth = 1400;
constexpr float kGameConfirmDialogHeight = 1000;
constexpr float kMargin = 80;
constexpr float kButtonRoom = 100;
constexpr float kGameConfirmDialogButtonWidth = 500;

// Without a game the key itself is shown, so the dialog can still be built.
Brask::String GameTextOf(const Brask::String& key) {
    Game* game = GetVURNGame();
    return game ? game->GetGText(key.c_str()) : key;
}

Brask::Ptr<ButtonRound> AnswerButton(const Brask::String& key) {
    Brask::Ptr<ButtonRound> button(new ButtonRound(GameTextOf(key), kGameConfirmDialogButtonWidth, ButtonRound::Standard));
    button->SetPivot(0.5f, 0.5f);
    return button;
}

} // namespace

GameConfirmDialog::GameConfirmDialog(const Brask::String& questionName, const Brask::String& title,
                                     const Brask::String& textKey, const Brask::String& confirmKey,
                                     const Brask::String& cancelKey)
    : name(questionName), titleKey(title) {
    // Provisional size: the text is first measured in a box 1240 wide and 840 high.
    SetSize(kGameConfirmDialogWidth, kGameConfirmDialogHeight);
    Brask::Ptr<Label> text(
        new Label(GameTextOf(textKey).c_str(), kMargin, kMargin, Label::STYLE_BASIC, kGameConfirmDialogWidth - 2 * kMargin, 50));
    text->SetSize(text->GetWidth(), kGameConfirmDialogHeight - 2 * kMargin);
    text->SetTextAutoresizing(true);
    Add(text, kMargin, kMargin);

    // The dialog is as high as its text: one line gives line height + 180.
    text->CheckMinimalRealHeight();
    text->SetSize(text->GetWidth(), text->GetTextHeight());
    text->CheckMinimalRealHeight();
    SetSize(kGameConfirmDialogWidth, text->GetTextHeight() + kMargin + kButtonRoom);

    cancelButton = AnswerButton(cancelKey);
    // GetHeight must be read after the final SetSize. With the centred pivot half of each button
    // hangs below the edge; the centres at 350 and 1050 leave 200 units between buttons 500 wide.
    Add(cancelButton, kGameConfirmDialogWidth * 0.25f, GetHeight());
    confirmButton = AnswerButton(confirmKey);
    Add(confirmButton, kGameConfirmDialogWidth * 0.75f, GetHeight());
    minimizeButton->SetVisible(false);
    // Must follow the creation of both buttons, which SetAcceptingEvents uses without a check.
    SetAcceptingEvents();
}

GameConfirmDialog::~GameConfirmDialog() = default;

// Compares addresses, not letters, so callers should pass the class's own CLASS_NAME rather than a
// string of the same text.
bool GameConfirmDialog::Is(const char* className) const { return className == CLASS_NAME || Dialog::Is(className); }

void GameConfirmDialog::Show() {
    // The board darkens below the top layer, where the control bar and the
    // top bar stay bright; the question itself draws on the top layer.
    ShowDarkening(6, 0.7f, 0.5f);
    Dialog::Show();
    SetLayersToAll(7);
}

void GameConfirmDialog::Hide(bool removeWhenDone) {
    // The darkening was put up separately in Show, so it has to be taken down separately here.
    HideDarkening(0.5f);
    Dialog::Hide(removeWhenDone);
}

void GameConfirmDialog::SetAcceptingEvents() {
    confirmButton->AcceptTap(false);
    cancelButton->AcceptTap(false);
    Dialog::SetAcceptingEvents();
}

} // namespace VURN
