/*
 * Shows the outcome of a war that moves a plain number of goods. The constructor asks goodsOf
 * which icon and which stock belong to the war card and feeds both players' stocks to a loot
 * animation; a card without goods gets none. Hiding the dialog starts the session's music again.
 */
#include "VURNWarResultDialog.h"

#include "VURNGameSession.h"
#include "VURNLootAnimation.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"
#include "VURNTutorialTools.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

const char* const WarResultDialog::CLASS_NAME = "WarResultDialog";

namespace {

struct WarGoods {
    const char* icon;
    // A pointer to member, so that one lookup by card serves to read the same stock from attacker
    // and defender alike.
    int PlayerImage::*stock;
};

// The goods a war card moves; null icon for a card that moves none.
WarGoods goodsOf(const Brask::String& id) {
    if (id == "WAR_OVER_TERRITORY")
        return {"Cards/img/token_yellow.png", &PlayerImage::yellowBank};
    if (id == "WAR_OVER_TECHNOLOGY")
        return {"Cards/img/science.png", &PlayerImage::sciencePoints};
    if (id == "WAR_OVER_CULTURE" || id == "WAR_HYBRID")
        return {"Cards/img/culture.png", &PlayerImage::culturePoints};
    return {nullptr, nullptr};
}

} // namespace

// Shared with WarOverTechnologyResultDialog, which calls it from its own Hide; without a session
// it does nothing.
void StartMusicAfterWarResult() {
    if (GameSession* session = GetVURNGameSession())
        session->StartCorrespondingMusic();
}

WarResultDialog::WarResultDialog(UnresolvedAction* war) : BaseWarDialog(war, GameText("dt_war_outcome")) {
    GameSession* session = GetVURNGameSession();
    if (war && attacker && defender) {
        const WarGoods goods = goodsOf(war->GetMilitaryIdentifier());
        if (goods.icon) {
            Brask::Ptr<LootAnimation> loot(new LootAnimation(
                goods.icon, attacker->GetPlayerImage()->*goods.stock, defender->GetPlayerImage()->*goods.stock,
                PlayerImage::CalculateWarGainsOrLosses(war), contentRight - contentLeft, 1));
            Add(Brask::Ptr<QOR::Component>(loot.get()), contentLeft, contentTop);
        }
    }
    // Outside the check for a war and its players, so a tutorial gets its signal even when there
    // was nothing to animate.
    if (session && session->IsTutorial())
        session->TutorialSignal(TutorialSignals::kWarEvaluated);
}

WarResultDialog::~WarResultDialog() = default;

bool WarResultDialog::Is(const char* className) const {
    return className == CLASS_NAME || BaseWarDialog::Is(className);
}

void WarResultDialog::Hide(bool removeWhenDone) {
    BaseWarDialog::Hide(removeWhenDone);
    StartMusicAfterWarResult();
}

} // namespace VURN
