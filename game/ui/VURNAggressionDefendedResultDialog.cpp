/*
 * Builds the whole picture of a repelled aggression in the constructor; afterwards the object just
 * hands out pointers to what was built. The base class receives the card, both players and the
 * title, then the constructor adds the conflict icons and the two strengths. From there it takes
 * one of two layouts: a strip of the sacrificed unit and the cards, or a hand of card visuals.
 * Both hang below contentTop and take their position and size from the info text placed first.
 */
#include "VURNAggressionDefendedResultDialog.h"

#include "VURNAvatar.h"
#include "VURNCivil.h"
#include "VURNGameShortcuts.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNRulesBuilders.h"
#include "VURNRulesText.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

const char* const AggressionDefendedResultDialog::CLASS_NAME = "AggressionDefendedResultDialog";

AggressionDefendedResultDialog::AggressionDefendedResultDialog(UnresolvedAction* aggression,
                                                               const std::vector<Military*>& defenceCards,
                                                               Civil* sacrificedUnit)
    : BaseAggressionOrWarDialog(aggression ? aggression->GetMilitary() : nullptr,
                                aggression ? aggression->GetInitiatior() : nullptr,
                                aggression ? aggression->GetTargetPlayer() : nullptr, GameText("dt_aggression_failed")) {
    // The base was then built from null players and a null card, so nothing below may run; the
    // label, hand and strip stay null.
    if (!aggression)
        return;
    Player* attacker = aggression->GetInitiatior();
    Player* defender = aggression->GetTargetPlayer();
    PlaceConflictIcon("Remainders/aggression/defender_", defender);
    PlaceConflictIcon("Remainders/aggression/sword_broken_", attacker);
    attackerAvatar->SetStrengthValue(aggression->GetFirstNumber());
    defenderAvatar->SetStrengthValue(aggression->GetSecondNumber());

    if (sacrificedUnit) {
        defenceText = AddInfoText(contentTop,
                                  GameText("dt-aggression-himeji-defense", Named(defender), (int)defenceCards.size(),
                                           Rules::CardName("HIMEJI_CASTLE")),
                                  false);
        std::vector<Brask::String> units{sacrificedUnit->GetIdentifier()};
        std::vector<Brask::String> cards;
        for (Military* card : defenceCards)
            if (card)
                cards.push_back(card->GetIdentifier());
        // The strip starts 80 left of the text and is 80 wider, so both end at the same right
        // edge; its bottom lies 100 above the dialog's.
        const float top = defenceText->GetY() - 20;
        strip = PlaceUnitsAndCards(units, cards, defenceText->GetX() - 80, top, defenceText->GetWidth() + 80,
                                   GetHeight() - 80 - defenceText->GetY());
        return;
    }

    defenceText = AddInfoText(contentTop, GameText("dt_aggression_cards", Named(defender)), false);
    const float below = defenceText->GetBottom() + 20;
    cardsHand = new QOR::PlayerHand(QOR::PlayerHand::ROW, QOR::PlayerHand::ALIGN_CENTER);
    cardsHand->SetKeepCardFacing(true);
    cardsHand->SetGaps(-0.2f, 0.2f);
    // With a dialog height of 800 and the text ending at 300, the hand starts at 320 and is 360
    // high, leaving 120 free below it.
    cardsHand->SetSize(defenceText->GetWidth(), GetHeight() - defenceText->GetBottom() - 140);
    Add(cardsHand, defenceText->GetX(), below);
    for (Military* card : defenceCards) {
        if (!card)
            continue;
        Brask::Ptr<MilitaryCard> visual(new MilitaryCard(card));
        visual->SetBig();
        // Bonus cards lie open and any other card lies face down, which is why the hand was told
        // to keep each card's facing.
        visual->SetFacing(card->GetType() == Military::MCT_BONUS ? QOR::Card::FACE_UP : QOR::Card::FACE_DOWN);
        cardsHand->AddCard(Brask::Ptr<QOR::Card>(visual.get()), 0);
    }
}

AggressionDefendedResultDialog::~AggressionDefendedResultDialog() = default;

// Compares addresses, not letters, so callers should pass the CLASS_NAME constant itself.
bool AggressionDefendedResultDialog::Is(const char* className) const {
    return className == CLASS_NAME || BaseAggressionOrWarDialog::Is(className);
}

} // namespace VURN
