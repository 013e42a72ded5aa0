#include "VURNCardRowSlot.h"

#include "VURNPlayer.h"

namespace VURN {

namespace {
constexpr int kBallLayer = 4;
constexpr uint8_t kTintAlpha = 230;
// The taker's band: this share of the slot's height, along its foot. A tint
// over the whole slot left a bright, untitled plate where the taken card had
// been, which players read as a card still on offer; the slot now looks
// empty at once and the band says who took its card.
constexpr float kTintShare = 0.1f;
} // namespace

CardRowSlot::CardRowSlot() : CardRowSlot(nullptr) {}

CardRowSlot::CardRowSlot(Brask::Texture* texture) : QOR::CardSlot(texture), costArea(new QOR::Area(QOR::Area::BgNone)) {
    Add(costArea);
}

CardRowSlot::CardRowSlot(Brask::Texture* texture, int value) : CardRowSlot(texture) { SetCivilActionCost(value); }

CardRowSlot::~CardRowSlot() {
    cross = nullptr;
    tint = nullptr;
    costArea = nullptr;
}

void CardRowSlot::SetCivilActionCost(int value) {
    cost = value;
    costArea->SetPivot(0.5f, 0.5f);
    costArea->RemoveAllChildren();
    const float ball = GetWidth() * 0.125f;
    costArea->SetPosition(GetWidth() * 0.5f, ball + GetHeight() - 10);
    costArea->SetSize(ball * float(value > 0 ? value : 0), ball);
    for (int i = 0; i < value; ++i) {
        Brask::Ptr<QOR::Area> area(new QOR::Area(kBallPicture, QOR::Area::BgImage));
        area->SetSize(ball, ball);
        area->SetDrawLayer(kBallLayer);
        area->SetAnimLayer(kBallLayer);
        costArea->Add(area, ball * float(i), 0);
    }
}

void CardRowSlot::SetPlayerImage(const Player* player) {
    if (!player)
        return;
    if (!tint) {
        tint = new QOR::Area(QOR::Area::BgNone);
        const float band = GetHeight() * kTintShare;
        tint->SetSize(GetWidth(), band);
        tint->SetScaleXY(GetScaleX(), GetScaleY());
        Add(tint, 0, GetHeight() - band);
    }
    // The colour's lowest byte is red, then green, then blue.
    const uint32_t colour = player->GetPlayerColorAsIwColour();
    tint->SetBgType(QOR::Area::BgColor);
    tint->SetBgColor(uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16), kTintAlpha);
    SetVisualState(Faded, false);
}

void CardRowSlot::ForgetPlayerImage() {
    if (!tint)
        return;
    tint->RemoveFromParent();
    tint = nullptr;
    SetVisualState(Faded, true);
}

void CardRowSlot::AddRedCross() {
    if (cross) {
        cross->RemoveFromParent();
    } else {
        cross = new QOR::Area(kCrossPicture, QOR::Area::BgImage);
        cross->SetPivot(0.5f, 0.5f);
        cross->SetPosition(GetWidth() - 12, 12);
        cross->SetSize(25, 27);
        const int layer = GetDrawLayer(0) + 1;
        cross->SetDrawLayer(layer);
        cross->SetAnimLayer(layer);
    }
    Add(cross);
}

} // namespace VURN
