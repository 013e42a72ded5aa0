#include "VURNMiniCard.h"

#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"

namespace VURN {

namespace {

constexpr const char* kDefaultBack = "Cards/images/ageMil1.png";

} // namespace

MiniCard::MiniCard(MilitaryCard* card) {
    SetSize(kWidth, kHeight);
    SetFrontTexture(kDefaultBack);
    LoadFromMilitaryCard(card, false);
}

MiniCard::~MiniCard() = default;

void MiniCard::Init() {
    SetSize(kWidth, kHeight);
    SetFrontTexture(kDefaultBack);
}

void MiniCard::LoadFromMilitaryCard(MilitaryCard* card, bool) {
    Military* military = card ? card->GetMilitary() : nullptr;
    if (!military)
        return;
    // Antiquity's back is drawn as "ageMilA.png"; the age number alone
    // would name "ageMil0.png", a picture that does not exist.
    static const char* const kBacks[] = {"Cards/images/ageMilA.png", "Cards/images/ageMil1.png",
                                         "Cards/images/ageMil2.png", "Cards/images/ageMil3.png"};
    const int age = military->GetAge();
    if (age >= 0 && age <= 3)
        SetFrontTexture(kBacks[age]);
}

} // namespace VURN
