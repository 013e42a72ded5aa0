/*
 * Lays out a row with a stock at each side and the moved amount in the middle. The constructor
 * does it all: MovedAmount clamps the request, and that one result drives both counts, the arrow
 * and the middle figure, so one side gains exactly what the other loses. SetValueTaken later
 * rewrites the middle text alone.
 */
#include "VURNLootAnimation.h"

#include "BraskTexture.h"
#include "QORArea.h"
#include "VURNPaperInk.h"

#include <algorithm>
#include <cstdlib>

namespace VURN {

namespace {

constexpr const char* kNumberFont = "fonts/myriadNums.fnt";
constexpr const char* kArrow = "GameScene/arrow_events.png";
constexpr float kLootAnimationHeight = 100;
constexpr float kIconWidth = 100;
constexpr int kFontSize = 80;
constexpr float kCountSeconds = 1;
// With an arrow, the amount stands above it in the upper part of the row
// and the arrow in the lower part, so that neither covers the other.
constexpr float kAmountHeight = 46;
constexpr float kArrowWidth = 87;
constexpr float kArrowHeight = 50;
// Centred at 74 and 50 high, the arrow spans 49 to 99: below the amount's 46 and inside the row's
// 100.
constexpr float kArrowMiddle = 74;

Brask::Ptr<QOR::AnimNumLabel> StockLabel(float x, int value) {
    Brask::Ptr<QOR::AnimNumLabel> label(
        new QOR::AnimNumLabel(kNumberFont, x, 0, 100, kLootAnimationHeight, 0, false, value, QOR::AnimNumLabel::STYLE_PLAIN));
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetFontSize2Scale(kFontSize);
    label->SetTextAutoresizing(true);
    label->SetColor(FiguresOnPaper());
    return label;
}

Brask::Ptr<QOR::Area> Icon(const char* image) {
    Brask::Ptr<QOR::Area> icon(new QOR::Area(image ? image : "", QOR::Area::BgImage));
    const Brask::Texture* texture = icon->GetTexture();
    const float w = texture ? float(texture->getVirtualWidth()) : 0;
    // The height follows the picture's proportions: 200 x 100 becomes 100 x 50. Without a texture
    // the icon is a square, and nothing is divided by zero.
    const float h = w > 0 ? kIconWidth * float(texture->getVirtualHeight()) / w : kIconWidth;
    icon->SetSize(kIconWidth, h);
    icon->SetPivot(0.5f, 0.5f);
    return icon;
}

} // namespace

int LootAnimation::MovedAmount(int attackerValue, int defenderValue, int amount) {
    // With 3 in the defender's stock a request of 5 moves 3. The outer max turns a negative stock
    // into 0.
    if (amount >= 0)
        return std::max(0, std::min(amount, defenderValue));
    // Here the attacker gives: with 2 in stock a request of -4 moves -2.
    return std::min(0, std::max(amount, -attackerValue));
}

LootAnimation::LootAnimation(const char* icon, int attackerValue, int defenderValue, int amount, float width,
                             float delay) {
    SetSize(width, kLootAnimationHeight);
    const int moved = MovedAmount(attackerValue, defenderValue, amount);
    // Each label is 100 wide and ends where its icon begins: at a width of 600 the left label
    // covers 0 to 100 and the icon 100 to 200.
    attackerLabel = StockLabel(width / 6 - 100, attackerValue);
    defenderLabel = StockLabel(5 * width / 6 - 100, defenderValue);
    Add(attackerLabel);
    Add(defenderLabel);
    if (delay >= 0) {
        for (QOR::AnimNumLabel* label : {attackerLabel.get(), defenderLabel.get()})
            label->delay = delay * 1000;
        attackerLabel->SetValWithAnimationTime(attackerValue + moved, kCountSeconds);
        defenderLabel->SetValWithAnimationTime(defenderValue - moved, kCountSeconds);
    }
    Add(Icon(icon), width / 6 + 50, kLootAnimationHeight / 2);
    Add(Icon(icon), 5 * width / 6 + 50, kLootAnimationHeight / 2);
    if (moved != 0) {
        arrow = new QOR::Area(kArrow, QOR::Area::BgImage);
        arrow->SetPivot(0.5f, 0.5f);
        arrow->SetSize(kArrowWidth, kArrowHeight);
        // A nonzero moved has the sign of amount, so either could be tested. The scale of -1
        // mirrors the arrow about its centred pivot, which keeps it in place.
        if (amount > 0)
            arrow->SetScaleXY(-1, 1);
        Add(arrow, width / 2, kArrowMiddle);
    }
    const float amountHeight = arrow ? kAmountHeight : kLootAnimationHeight;
    amountLabel = new QOR::BMLabel(kNumberFont, 0, 0, 100, amountHeight, "", false);
    amountLabel->SetPivot(0.5f, 0.5f);
    amountLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    amountLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    amountLabel->SetFontSize2Scale(kFontSize);
    amountLabel->SetTextAutoresizing(true);
    amountLabel->SetColor(FiguresOnPaper());
    // The sign is dropped because the arrow already shows the direction.
    amountLabel->SetText(moved != 0 ? Brask::String::Format("%d", std::abs(moved)) : Brask::String("-"),
                         Brask::TEXT_MODE_PLAIN);
    Add(amountLabel, width / 2, amountHeight / 2);
}

LootAnimation::~LootAnimation() = default;

void LootAnimation::SetValueTaken(int value) {
    amountLabel->SetText(Brask::String::Format("%d", value), Brask::TEXT_MODE_PLAIN);
}

} // namespace VURN
