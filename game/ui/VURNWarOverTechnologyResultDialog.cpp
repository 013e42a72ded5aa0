/*
 * Shows what a war over technology moved: the technologies taken, as pictures in the players'
 * columns, and the science points left besides them. The constructor goes through the types twice,
 * because columnX needs each column's final count before the first picture can be placed. The
 * second pass places the pictures and takes each cost off the gain, so the loot animation has to
 * come last.
 */
#include "VURNWarOverTechnologyResultDialog.h"

#include "VURNAvatar.h"
#include "VURNCivil.h"
#include "VURNLootAnimation.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNUnresolvedAction.h"
#include "VURNWarResultDialog.h"

namespace VURN {

const char* const WarOverTechnologyResultDialog::CLASS_NAME = "WarOverTechnologyResultDialog";

namespace {

constexpr float kSpread = 80;
constexpr float kFirstRow = 200;
constexpr float kSecondRow = 100;
constexpr float kMilitaryLower = 140;
constexpr int kTypes = 4;

// Two pictures side by side per row; a lone one, and the third of three,
// stand on the column's line.
float columnX(float centre, int index, int count) {
    // Around a centre of 300, a lone picture stands at 300, two at 220 and 380, and a third at 300
    // again, in the second row.
    if (count == 1 || (count == 3 && index == 2))
        return centre;
    return index % 2 == 0 ? centre - kSpread : centre + kSpread;
}

// A technology of the same age as the winner's own is no upgrade; having none of that type makes
// any taken one an upgrade.
bool isUpgrade(const Civil* taken, const Civil* own) { return !own || own->GetAge() < taken->GetAge(); }

} // namespace

WarOverTechnologyResultDialog::WarOverTechnologyResultDialog(UnresolvedAction* war, const bool* stolen)
    : BaseWarDialog(war, GameText("dt_war_outcome")) {
    if (!war || !attacker || !defender)
        return;
    int gain = PlayerImage::CalculateWarGainsOrLosses(war);
    const bool attackerWon = gain >= 1;
    Player* winner = attackerWon ? attacker.get() : defender.get();
    Player* loser = attackerWon ? defender.get() : attacker.get();
    const float winnerX = (attackerWon ? attackerAvatar : defenderAvatar)->GetX();
    const float loserX = (attackerWon ? defenderAvatar : attackerAvatar)->GetX();
    // The gain is positive for a winning attacker and negative otherwise, so costs are applied
    // with the opposite sign: 12 with a cost of 5 becomes 7, and -12 becomes -7.
    const int sign = attackerWon ? -1 : 1;
    const PlayerImage& won = *winner->GetPlayerImage();
    const PlayerImage& lost = *loser->GetPlayerImage();

    int lostCount = 0, upgrades = 0;
    // A null `stolen` skips both loops, and the whole gain is then shown as science points.
    for (int k = 0; k < kTypes && stolen; ++k) {
        const Civil* taken = lost.specialTechs[(size_t)k];
        if (!stolen[k] || !taken)
            continue;
        ++lostCount;
        if (isUpgrade(taken, won.specialTechs[(size_t)k]))
            ++upgrades;
    }
    int i = 0, j = 0;
    for (int k = 0; k < kTypes && stolen; ++k) {
        Civil* taken = lost.specialTechs[(size_t)k];
        if (!stolen[k] || !taken)
            continue;
        // Every technology taken brings the rest of the gain closer to 0.
        gain += sign * taken->GetTechnologyCost();
        const float lower = k == Civil::STT_MILITARY ? kMilitaryLower : 0;
        auto rowY = [&](int index) { return contentTop + kFirstRow + (index >= 2 ? kSecondRow : 0) + lower; };
        // The loser's column shows what he lost, whoever attacked.
        PlaceBuildingImage(taken, loser, columnX(loserX, i, lostCount), rowY(i), true, true);
        ++i;
        // The winner's column counts with its own index, so a taken technology that is no upgrade
        // leaves no gap there.
        if (isUpgrade(taken, won.specialTechs[(size_t)k])) {
            PlaceBuildingImage(taken, winner, columnX(winnerX, j, upgrades), rowY(j), true, false);
            ++j;
        }
    }
    // The stocks go in as attacker and defender, not winner and loser, to match the sign of the
    // gain.
    Brask::Ptr<LootAnimation> loot(new LootAnimation("Cards/img/science.png", attacker->GetPlayerImage()->sciencePoints,
                                                     defender->GetPlayerImage()->sciencePoints, gain,
                                                     contentRight - contentLeft, 1));
    Add(Brask::Ptr<QOR::Component>(loot.get()), contentLeft, contentTop);
}

WarOverTechnologyResultDialog::~WarOverTechnologyResultDialog() = default;

bool WarOverTechnologyResultDialog::Is(const char* className) const {
    return className == CLASS_NAME || BaseWarDialog::Is(className);
}

void WarOverTechnologyResultDialog::Hide(bool removeWhenDone) {
    BaseWarDialog::Hide(removeWhenDone);
    StartMusicAfterWarResult();
}

} // namespace VURN
