#include "VURNColonisationSacrificeUnitsDialog.h"

#include "VURNCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

namespace VURN {

const char* const ColonisationSacrificeUnitsDialog::CLASS_NAME = "ColonisationSacrificeUnitsDialog";

namespace {

constexpr float kWidth = 1200;
constexpr float kHeight = 800;
constexpr const char* kLeaderWithBoughtStrength = "KORDANNE";
constexpr int kMostLeaderUses = 3;

// Every unit slot, ages A to III within each unit type.
template <typename F>
void ForEachUnitSlot(PlayerImage& image, F&& visit) {
    for (int type = CivilConsts::TT_INFANTRY; type <= CivilConsts::TT_AIR_FORCE; ++type)
        for (int age = 0; age < PlayerImage::kAges; ++age)
            visit(image.GetSlot(type, age));
}

} // namespace

SacrificeStrength CountSacrificeStrength(PlayerImage& image, int cardSum, int leaderUses) {
    SacrificeStrength strength;
    ForEachUnitSlot(image, [&](const TechSlot& slot) {
        if (slot.developed && slot.civil)
            strength.units += slot.markedWorkers * slot.civil->GetStrength();
    });
    strength.armies = (int)image.GetListOfArmiesFromTactic(UCM_MARKED).size();
    if (strength.armies > 0)
        strength.tactic = image.CountStrengthFromCurrentTactics(UCM_MARKED, false);
    strength.cards = cardSum;
    strength.leaderUses = leaderUses;
    strength.bonus = image.explorationBonus;
    return strength;
}

int SacrificedCardStrength(const Military* card) {
    if (!card)
        return 0;
    return card->IsBonus() ? card->GetAge() : 1;
}

ColonisationSacrificeUnitsDialog::ColonisationSacrificeUnitsDialog(GameScene*, Player* seat, int amount,
                                                                   Military* card)
    : player(seat), bid(amount), territory(card) {
    SetSize(kWidth, kHeight);
    CreateTitle(card ? card->GetMsgName().c_str() : "", true);
    strengthLabel = new QOR::BMLabel("#merri", 100, 120, kWidth - 200, 200, "", true);
    strengthLabel->SetFontSize2Scale(40);
    strengthLabel->SetColor(50, 50, 50, 255);
    strengthLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    strengthLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    Add(strengthLabel);
    confirmButton = new ButtonRound(GameText("btn-confirm"), 300, ButtonRound::Standard);
    confirmButton->SetPivot(0.5f, 0.5f);
    Add(confirmButton, kWidth / 2, kHeight);
    confirmButton->AcceptTap(false);
    UpdateData();
}

ColonisationSacrificeUnitsDialog::~ColonisationSacrificeUnitsDialog() = default;

bool ColonisationSacrificeUnitsDialog::Is(const char* className) const {
    return className == CLASS_NAME || Dialog::Is(className);
}

bool ColonisationSacrificeUnitsDialog::MarkUnit(const Civil* unit) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    TechSlot* slot = image && unit && unit->IsUnit() ? image->GetTechSlotForTech(unit) : nullptr;
    if (!slot || !slot->developed || slot->civil != unit || slot->markedWorkers >= slot->workers)
        return false;
    ++slot->markedWorkers;
    UpdateData();
    return true;
}

bool ColonisationSacrificeUnitsDialog::UnmarkUnit(const Civil* unit) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    TechSlot* slot = image && unit && unit->IsUnit() ? image->GetTechSlotForTech(unit) : nullptr;
    if (!slot || slot->civil != unit || slot->markedWorkers <= 0)
        return false;
    --slot->markedWorkers;
    UpdateData();
    return true;
}

bool ColonisationSacrificeUnitsDialog::MarkCard(const Military* card) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || !image->CanSacrificeCardForColonisation(card))
        return false;
    for (MilInHand& entry : image->militaryHand)
        if (entry.military == card && !entry.used) {
            entry.used = true;
            UpdateData();
            return true;
        }
    return false;
}

bool ColonisationSacrificeUnitsDialog::UnmarkCard(const Military* card) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image)
        return false;
    for (MilInHand& entry : image->militaryHand)
        if (entry.military == card && entry.used) {
            entry.used = false;
            UpdateData();
            return true;
        }
    return false;
}

bool ColonisationSacrificeUnitsDialog::AddLeaderUse() {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || !image->HasALeader(kLeaderWithBoughtStrength) || leaderUses >= kMostLeaderUses ||
        image->resources < PlayerImage::GetKordaneColonisationBonusCost(leaderUses + 1))
        return false;
    ++leaderUses;
    UpdateData();
    return true;
}

bool ColonisationSacrificeUnitsDialog::RemoveLeaderUse() {
    if (leaderUses <= 0)
        return false;
    --leaderUses;
    UpdateData();
    return true;
}

int ColonisationSacrificeUnitsDialog::GetChosenStrength() const {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image)
        return 0;
    int cardSum = 0;
    for (const MilInHand& entry : image->militaryHand)
        if (entry.used)
            cardSum += SacrificedCardStrength(entry.military);
    return CountSacrificeStrength(*image, cardSum, leaderUses).Total();
}

bool ColonisationSacrificeUnitsDialog::HasUnits() const {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    bool any = false;
    if (image)
        ForEachUnitSlot(*image, [&](const TechSlot& slot) { any = any || (slot.developed && slot.markedWorkers > 0); });
    return any;
}

void ColonisationSacrificeUnitsDialog::FillEventSacrificeUnits(EventSacrificeUnits* event) const {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!event || !image)
        return;
    event->SetPlayer(player.get());
    ForEachUnitSlot(*image, [&](const TechSlot& slot) {
        if (slot.developed && slot.civil)
            event->sacrificedCardIDs.insert(event->sacrificedCardIDs.end(), (size_t)std::max<int>(slot.markedWorkers, 0),
                                            slot.civil->GetIdentifier());
    });
    event->sacrificedCardIDs.insert(event->sacrificedCardIDs.end(), (size_t)leaderUses,
                                    Brask::String(kLeaderWithBoughtStrength));
    for (const MilInHand& entry : image->militaryHand)
        if (entry.used && entry.military)
            event->bonusCardIDs.push_back(entry.military->GetIdentifier());
}

bool ColonisationSacrificeUnitsDialog::IsConfirmButton(const QOR::Component* component) const {
    return component && component == confirmButton.get();
}

void ColonisationSacrificeUnitsDialog::UpdateData() {
    const int chosen = GetChosenStrength();
    strengthLabel->SetText(Brask::String::Format("%d / %d", chosen, bid).c_str());
    if (chosen >= bid && HasUnits())
        confirmButton->SetNormal();
    else
        confirmButton->SetDisabled();
}

} // namespace VURN
