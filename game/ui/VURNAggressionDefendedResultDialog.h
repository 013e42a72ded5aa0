#pragma once
// An aggression the defender repelled: the strengths of both sides, and the
// defence cards played, or the unit sacrificed to the castle with them.
#include "QORPlayerHand.h"
#include "VURNBaseAggressionOrWarDialog.h"

#include <vector>

namespace VURN {

class UnresolvedAction;

class AggressionDefendedResultDialog : public BaseAggressionOrWarDialog {
public:
    static const char* const CLASS_NAME; // "AggressionDefendedResultDialog"

    // `sacrificedUnit`: the unit given up to the castle, or null.
    AggressionDefendedResultDialog(UnresolvedAction* aggression, const std::vector<Military*>& defenceCards,
                                   Civil* sacrificedUnit);
    ~AggressionDefendedResultDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    QOR::BMLabel* GetDefenceText() const { return defenceText; }
    // The played cards (null with a sacrificed unit: those go in a strip).
    QOR::PlayerHand* GetCardsHand() const { return cardsHand.get(); }
    QOR::Component* GetStrip() const { return strip.get(); }

private:
    QOR::BMLabel* defenceText = nullptr;
    Brask::Ptr<QOR::PlayerHand> cardsHand;
    Brask::Ptr<QOR::Component> strip;
};

} // namespace VURN
