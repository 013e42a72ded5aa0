/*
 * Shows what a successful aggression brought the attacker and cost the defender. The constructor
 * places the icons and the attacker's strength, then picks the display by the card's identifier:
 * loot animations, raided buildings, a card taken over, or a plain gain label. Where the card
 * leaves a decision that is still pending, an explaining text takes the place of the result.
 * Stocks are read from the players' models while the dialog is being built, and nothing here
 * writes to those models. The Show helpers rely on the avatars and content bounds of the base
 * class, so they can run only after it is constructed.
 */
#include "VURNAggressionResultDialog.h"

#include "VURNPaperInk.h"

#include "VURNAvatar.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGameShortcuts.h"
#include "VURNLootAnimation.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

#include <algorithm>

namespace VURN {

const char* const AggressionResultDialog::CLASS_NAME = "AggressionResultDialog";

namespace {

constexpr const char* kNumbersFont = "fonts/myriadNums.fnt";
constexpr const char* kResourceIcon = "Cards/img/resource_small.png";
constexpr const char* kFoodIcon = "Cards/img/food.png";
constexpr const char* kScienceIcon = "Cards/img/science.png";
constexpr const char* kCultureIcon = "Cards/img/culture.png";
// Of two or more raided buildings the first two stand this far to either side of the defender's x,
// 160 apart; the third goes to the second line.
constexpr float kRaidSpread = 80;
constexpr float kRaidSecondLine = 140;
constexpr float kTakenCardWidth = 200;

// The result is markup, so it shows as a picture only in a label set to rich text, as
// MakeResultNumberLabel does.
Brask::String iconMarkup(const char* icon) { return Brask::String::Format("<img src='%s' h='f'/>", icon); }

// One goods of a player's rules model.
enum class Goods { Resources, Food, Science, Culture };

// A missing player or model counts as an empty stock, so the loot rows can be built without
// checking the seats first.
int stock(const Player* seat, Goods goods) {
    const PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    if (!image)
        return 0;
    switch (goods) {
    case Goods::Resources: return image->resources;
    case Goods::Food: return image->food;
    case Goods::Science: return image->sciencePoints;
    case Goods::Culture: return image->culturePoints;
    }
    return 0;
}

} // namespace

// The label belongs to no parent yet; the caller has to add it, as AddNumberLabel does. Rich mode
// is needed because the texts mix numbers with icon markup.
Brask::Ptr<QOR::BMLabel> MakeResultNumberLabel(const Brask::String& text, float x, float y, float width,
                                               float height) {
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(kNumbersFont, x, y, width, height, "", true));
    label->SetText(text, Brask::TEXT_MODE_RICH);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetFontSize2Scale(80);
    label->SetTextAutoresizing(true);
    label->SetColor(FiguresOnPaper());
    return label;
}

// Which arguments matter depends on the card: the two amounts serve plunder, `civils` serves raid,
// infiltration and kidnapping, and `colony` serves annexing. The remaining cards use amounts fixed
// in their branches. An identifier that matches no branch leaves the icons and the attacker's
// strength without further content.
AggressionResultDialog::AggressionResultDialog(Military* card, Player* attacker, Player* defender,
                                               int attackerStrength, bool choicePending, int amount1, int amount2,
                                               const std::vector<Civil*>& civils, Military* colony)
    : BaseAggressionOrWarDialog(card, attacker, defender, GameText("dt_aggression_successful")),
      attackerSeat(attacker), defenderSeat(defender) {
    // A result naming no known card has nothing to tell but its frame.
    if (!card)
        return;
    PlaceConflictIcon("Remainders/aggression/shield_broken_", defender);
    PlaceConflictIcon("Remainders/aggression/attacker_", attacker);
    attackerAvatar->SetStrengthValue(attackerStrength);

    const Brask::String& id = card->GetIdentifier();
    const float y0 = contentTop;
    const float a = attackerAvatar->GetX();
    const float d = defenderAvatar->GetX();
    auto explain = [&](const Brask::String& text) { AddInfoText(y0, text, true); };

    // Plunder and raid are matched by prefix, so whatever follows the underscore makes no
    // difference; the other cards need the exact identifier.
    if (id.StartsWith("PLUNDER_")) {
        if (choicePending) {
            explain(GameText("dt_choice_plunder"));
            return;
        }
        // The first amount is resources and the second food. The food row lies 140 lower and gets
        // a delay of 2.5 instead of 1, so the two rows don't start together.
        ShowLoot(kResourceIcon, stock(attacker, Goods::Resources), stock(defender, Goods::Resources), amount1, y0, 1);
        ShowLoot(kFoodIcon, stock(attacker, Goods::Food), stock(defender, Goods::Food), amount2, y0 + 140, 2.5f);
    } else if (id.StartsWith("RAID_")) {
        if (choicePending) {
            explain(GameText("dt_choice_raid", (int)card->GetAge()));
            return;
        }
        ShowRaid(civils);
    } else if (id == "ENSLAVE_1") {
        // The label is 200 wide and starts 100 left of the attacker's x, which centres it there;
        // the other gain labels use the same offset.
        gainLabel = AddNumberLabel(Brask::String("+2") + iconMarkup(kResourceIcon) + " +2" + iconMarkup(kFoodIcon), a - 100, y0, 200,
                                   200);
        Brask::Ptr<QOR::Area> worker(new QOR::Area("GameScene/TokenYellowX.png", QOR::Area::BgImage));
        worker->SetSize(100, 100);
        worker->SetPivot(0.5f, 0.5f);
        Add(worker, d, y0 + 50);
    } else if (id == "SPY") {
        ShowLoot(kScienceIcon, stock(attacker, Goods::Science), stock(defender, Goods::Science), 5, y0, 1);
    } else if (id == "ANNEX") {
        if (choicePending) {
            explain(GameText("dt_choice_annex"));
            return;
        }
        // Two separate visuals of the same colony are needed, because each gets its own place and
        // just the defender's one is crossed out.
        if (colony)
            ShowTakenCard(Brask::Ptr<MyCard>(new MilitaryCard(colony)), Brask::Ptr<MyCard>(new MilitaryCard(colony)));
    } else if (id == "ARMED_INTERVENTION") {
        ShowLoot(kCultureIcon, stock(attacker, Goods::Culture), stock(defender, Goods::Culture), 7, y0, 1);
    } else if (id == "INFILTRATE") {
        if (choicePending) {
            explain(GameText("dt_choice_infiltrate", Named(defender)));
            return;
        }
        ShowInfiltration(civils);
    } else if (id == "KIDNAPPING") {
        if (choicePending) {
            explain(GameText("dt-choice-kidnapping"));
            return;
        }
        // Without a kidnapped leader there is nothing to show under the avatars.
        if (!civils.empty() && civils.front()) {
            // Both card visuals are made from this one leader; entries after the first are
            // ignored.
            Brask::Ptr<Civil> leader(civils.front());
            ShowTakenCard(Brask::Ptr<MyCard>(new CivilCard(leader)), Brask::Ptr<MyCard>(new CivilCard(leader)));
        }
    } else if (id == "EXPLOITING") {
        const struct {
            const char* icon;
            Goods goods;
        } rows[] = {{kResourceIcon, Goods::Resources},
                    {kFoodIcon, Goods::Food},
                    {kScienceIcon, Goods::Science},
                    {kCultureIcon, Goods::Culture}};
        // The rows start at y0 and follow 120 apart, with delays of 1, 2.5, 4 and 5.5, so the
        // goods appear one after another from top to bottom.
        for (int i = 0; i < 4; ++i)
            ShowLoot(rows[i].icon, stock(attacker, rows[i].goods), stock(defender, rows[i].goods), 3, y0 + 120.0f * i,
                     1 + 1.5f * i);
    }
}

AggressionResultDialog::~AggressionResultDialog() = default;

bool AggressionResultDialog::Is(const char* className) const {
    return className == CLASS_NAME || BaseAggressionOrWarDialog::Is(className);
}

// The animation spans the full content width and gets both stocks as plain numbers, so later
// changes in the models don't reach it.
void AggressionResultDialog::ShowLoot(const char* icon, int attackerValue, int defenderValue, int amount, float y,
                                      float delay) {
    Brask::Ptr<LootAnimation> loot(
        new LootAnimation(icon, attackerValue, defenderValue, amount, contentRight - contentLeft, delay));
    Add(loot, contentLeft, y);
}

// Places the destroyed buildings around the defender's x and sums their costs for the attacker's
// gain. Costs of 3 and 2 add up to 5 and give (5 + 1) / 2 = 3; an empty list gives +0. A null
// entry adds no cost but still uses up its position, since places follow the index in the list.
void AggressionResultDialog::ShowRaid(const std::vector<Civil*>& buildings) {
    const float d = defenderAvatar->GetX();
    const float y = contentTop + 50;
    int cost = 0;
    for (size_t i = 0; i < buildings.size(); ++i) {
        Civil* building = buildings[i];
        if (!building)
            continue;
        cost += building->GetBuildingCost();
        float x = d, at = y;
        // A single building stays centred under the defender; the first one moves left only when
        // the list has a second entry.
        if (i == 0 && buildings.size() >= 2)
            x = d - kRaidSpread;
        else if (i == 1)
            x = d + kRaidSpread;
        else if (i == 2)
            at = y + kRaidSecondLine;
        PlaceBuildingImage(building, defenderSeat, x, at, true, true);
    }
    // The raider gains half of what the buildings cost, rounded up.
    const int gain = (cost + 1) / 2;
    gainLabel = AddNumberLabel(Brask::String::Format("+%d", gain) + iconMarkup(kResourceIcon),
                               attackerAvatar->GetX() - 100, contentTop, 200, 100);
}

// Looks at the first entry alone. The gain label comes last, so each early return also leaves it
// out and gainLabel unset. The gain is three times the card's age as a number: age 2 shows +6.
void AggressionResultDialog::ShowInfiltration(const std::vector<Civil*>& civils) {
    Civil* lost = civils.empty() ? nullptr : civils.front();
    if (!lost)
        return;
    if (lost->IsWonder()) {
        // The wonder is drawn as it stands in the defender's area; without
        // one there is nothing that was destroyed.
        PlayerArea* area = defenderSeat ? defenderSeat->GetPlayerArea() : nullptr;
        Brask::Ptr<CivilCard> wonder = area ? area->GetUnfinishedWonder() : Brask::Ptr<CivilCard>();
        if (!wonder)
            return;
        // The local pointer ends with this block, so the dialog keeps its own reference to the
        // card whose picture it shows.
        stripCards.push_back(Brask::Ptr<MyCard>(wonder.get()));
        PlaceBuildingImage(wonder.get(), defenderAvatar->GetX(), contentTop + 66.666664f, false, true);
    } else {
        // A loss other than a wonder is shown on the defender's avatar itself: the cross is its
        // child, has its size and starts at its corner, so it covers the avatar.
        Brask::Ptr<QOR::Area> cross(new QOR::Area("common/cross.png", QOR::Area::BgImage));
        cross->SetSize(defenderAvatar->GetWidth(), defenderAvatar->GetHeight());
        defenderAvatar->Add(cross, 0, 0);
    }
    gainLabel = AddNumberLabel(Brask::String::Format("+%d ", 3 * (int)lost->GetAge()) + iconMarkup(kCultureIcon),
                               attackerAvatar->GetX() - 100, contentTop, 200, 100);
}

// Expects two different, non-null cards, the attacker's first. Each is centred in the space
// between contentTop and 80 above the dialog's bottom, under its player's avatar.
void AggressionResultDialog::ShowTakenCard(Brask::Ptr<MyCard> forAttacker, Brask::Ptr<MyCard> forDefender) {
    const float h = GetHeight() - contentTop - 80;
    const float y = contentTop + h / 2;
    int side = 0;
    for (const Brask::Ptr<MyCard>& card : {forAttacker, forDefender}) {
        card->SetBig();
        card->SetFacing(QOR::Card::FACE_UP);
        const float w = card->GetWidth(), ch = card->GetHeight();
        // The smaller ratio wins, so the card keeps its proportions and fits both limits: 400 by
        // 600 with 360 of height free gives min(0.5, 0.6) = 0.5, thus 200 by 300. A card without a
        // size keeps scale 1, which avoids dividing by zero.
        const float scale = w > 0 && ch > 0 ? std::min(kTakenCardWidth / w, h / ch) : 1.0f;
        card->SetScaleXY(scale, scale);
        card->SetPivot(0.5f, 0.5f);
        Add(card, side == 0 ? attackerAvatar->GetX() : defenderAvatar->GetX(), y);
        ++side;
    }
    // The defender's card carries the cross, centred on it.
    Brask::Ptr<QOR::Area> cross(new QOR::Area("common/cross.png", QOR::Area::BgImage));
    cross->SetSize(200, 200);
    cross->SetPivot(0.5f, 0.5f);
    // As a child of the card, the cross follows its position, and its offset is measured from the
    // card's own corner.
    forDefender->Add(cross, forDefender->GetWidth() / 2, forDefender->GetHeight() / 2);
}

// The returned pointer doesn't own the label; the dialog holds it once it is added, and callers
// keep the pointer in gainLabel.
QOR::BMLabel* AggressionResultDialog::AddNumberLabel(const Brask::String& text, float x, float y, float width,
                                                     float height) {
    Brask::Ptr<QOR::BMLabel> label = MakeResultNumberLabel(text, x, y, width, height);
    Add(label);
    return label.get();
}

} // namespace VURN
