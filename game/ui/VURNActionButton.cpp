/*
 * Builds one row of an action menu, keeps the reasons that disable it and looks up the cards it
 * refers to. The menu sizes the rows, calls PrepareCost on all of them, takes the largest
 * GetCostWidth and hands it to PrepareText, so that the texts start in one column. Both labels are
 * measured from the button's size, which has to be set before. Cards are looked up only when asked
 * for, through a stored pointer or a hand index.
 */
#include "VURNActionButton.h"

#include "VURNActionMenu.h"
#include "VURNCivilCard.h"
#include "VURNFontKeys.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNStrings.h"

#include "BraskStringManager.h"

namespace VURN {

const char* const ActionButton::CLASS_NAME = "ActionButton";

namespace {

constexpr uint8_t kDisabledAlpha = 96;

} // namespace

ActionButton::ActionButton() : ActionButton(false) {}

ActionButton::ActionButton(bool compact) : QOR::Area(compact ? QOR::Area::BgNone : QOR::Area::Bg3Patch) {
    if (compact) {
        SetSize(150, 80);
        return;
    }
    SetSize(300, 150);
    SetTexture("common/ButtonAction1.png");
    Set3PatchU(0.3333f, 0.6667f);
}

ActionButton::~ActionButton() = default;

// Compares addresses, not letters: pass a CLASS_NAME constant, since another string with the same
// text need not match.
bool ActionButton::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

Brask::Ptr<QOR::BMLabel> ActionButton::NewLabel(int size) const {
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(FontKeys::kCost, "", true));
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(Brask::TextStyle::H_LEFT);
    label->SetFontSize2Scale(size);
    label->SetColor(243, 229, 197, 255);
    return label;
}

// With a cost of its own, a 930 x 135 row gets an 880 x 115 label; a compact one fills the button
// and halves the font, 40 to 20. A repeated call replaces the label.
void ActionButton::PrepareCost(bool compact) {
    if (cost.isEmpty())
        return;
    if (costLabel)
        costLabel->RemoveFromParent();
    costLabel = NewLabel(compact ? fontSize / 2 : fontSize);
    if (compact) {
        costLabel->SetPosition(0, 0);
        costLabel->SetSize(GetWidth(), GetHeight());
    } else {
        costLabel->SetPosition(25, 10);
        costLabel->SetSize(GetWidth() - 50, GetHeight() - 20);
    }
    Add(costLabel);
    costLabel->SetText(cost, Brask::TEXT_MODE_RICH);
}

float ActionButton::GetCostWidth() {
    if (!costLabel)
        return 0;
    costLabel->CheckMinimalRealHeight();
    return costLabel->GetTextWidth();
}

void ActionButton::PrepareText(float costWidth) {
    if (textLabel)
        textLabel->RemoveFromParent();
    textLabel = NewLabel(fontSize);
    textLabel->SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);
    // The 45 is the cost label's left inset of 25 plus a gap of 20. With a cost width of 100 in a
    // 930 wide row the text starts at 145 and is 765 wide, ending 20 before the right edge.
    textLabel->SetPosition(costWidth + 45, 10);
    textLabel->SetSize(GetWidth() - costWidth - 65, GetHeight() - 20);
    Add(textLabel);
    textLabel->SetTextAutoresizing(true);
    textLabel->SetText(text, Brask::TEXT_MODE_RICH);
    textLabel->SetTextAutoresizing(true);
}

// Can be called without a reason, so ask IsDisabled rather than whether the reason list is empty.
void ActionButton::SetDisabled() {
    disabled = true;
    SetAlpha(kDisabledAlpha);
}

void ActionButton::AddDisableReason(const Brask::String& reason) {
    disableReasons.push_back(reason);
    SetDisabled();
}

Brask::String ActionButton::GetAllDisableReasons() const {
    Brask::String all;
    for (const Brask::String& reason : disableReasons) {
        // Tests the text so far, not the position: an empty first reason puts no separator before
        // the second.
        if (!all.isEmpty()) {
            all.Append("<br /><br />");
            if (Brask::StringManager* texts = GS())
                all.Append(texts->Msg("abdr-also"));
            all.Append(" ");
        }
        all.Append(reason);
    }
    return all;
}

CivilCard* ActionButton::GetActionCard(Player* player) const {
    // The direct pointer wins over the hand index, whose default of -1 means no hand card.
    if (actionCard)
        return actionCard;
    if (actionHandIndex < 0 || !player || !player->GetHandManager())
        return nullptr;
    return player->GetHandManager()->GetCivilCardOnIndex(actionHandIndex);
}

Civil* ActionButton::GetAction(Player* player) const {
    CivilCard* action = GetActionCard(player);
    return action ? action->GetCivil() : nullptr;
}

MilitaryCard* ActionButton::GetHandMilitaryCard(Player* player) const {
    if (militaryHandIndex < 0 || !player || !player->GetHandManager())
        return nullptr;
    return player->GetHandManager()->GetMilitaryCardOnIndex(militaryHandIndex);
}

ActionMenu* ActionButton::GetMenu() const {
    // Starts at the parent and climbs through the frames and the list; a button not yet added
    // anywhere gives null.
    for (QOR::Component* up = GetParent(); up; up = up->GetParent())
        if (up->Is(ActionMenu::CLASS_NAME))
            return static_cast<ActionMenu*>(up);
    return nullptr;
}

} // namespace VURN
