/*
 * Stacks a player's avatar, the title bar, a text box and the OK button, and fits the dialog's
 * height to them. All of it happens in the constructor: the base class's parts are hidden except
 * the bar and the button, then the new parts are made and placed from top to bottom.
 */
#include "VURNPlayerNoticeDialog.h"

#include "QORArea.h"
#include "VURNAvatar.h"

namespace VURN {

const char* const PlayerNoticeDialog::CLASS_NAME = "PlayerNoticeDialog";

namespace {
constexpr float kWidth = 1400;
constexpr float kHeight = 880;
constexpr float kTextWidth = 1200;
} // namespace

PlayerNoticeDialog::PlayerNoticeDialog(const Brask::String& title, Player* player, const Brask::String& noticeText)
    : BasicInfoDialog(title, kWidth, kHeight), text(noticeText) {
    // No frame: only the title bar and OK of what the base made stay shown.
    SetBgVisible(false);
    // Runs before the text box and the avatar are made, so it hides the base class's children and
    // not these.
    for (const Brask::Ptr<QOR::Component>& child : GetChildren())
        if (child)
            child->SetVisible(false);
    if (GetTitleBar())
        GetTitleBar()->SetVisible(true);
    okButton->SetVisible(true);

    textBox = CreateLogStyleTextBox(text, kTextWidth);
    avatar = new Avatar();
    if (player)
        avatar->SetFromPlayer(player, true);
    avatar->SetBig(1);
    avatar->SetVisibleName(false);
    avatar->SetVisibleColonizationBonus(false);
    Add(avatar, (GetWidth() - avatar->GetWidth()) / 2, 0);

    QOR::Area* bar = GetTitleBar();
    const float barHeight = bar ? bar->GetHeight() : 0;
    // The 90 sums up the offsets used below: the bar starts 150 above the avatar's bottom, and the
    // text and the button each follow after 30, so -150 + 30 + 30 = -90. Change them together.
    SetSize(GetWidth(), avatar->GetHeight() + barHeight + textBox->GetHeight() + okButton->GetHeight() - 90);
    float y = avatar->GetBottom() - 150;
    if (bar) {
        bar->SetPosition(bar->GetX(), y);
        y = bar->GetBottom();
    }
    textBox->SetPosition((GetWidth() - textBox->GetWidth()) / 2, y + 30);
    okButton->SetPosition(okButton->GetX(), textBox->GetBottom() + 30 + okButton->GetHeight() / 2);
}

PlayerNoticeDialog::~PlayerNoticeDialog() = default;

bool PlayerNoticeDialog::Is(const char* className) const {
    return className == CLASS_NAME || BasicInfoDialog::Is(className);
}

} // namespace VURN
