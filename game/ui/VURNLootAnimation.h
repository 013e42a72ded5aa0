#pragma once
// One kind of goods moving between the two sides of a conflict: the
// attacker's stock on the left, the defender's on the right, each with its
// icon, and between them the amount moved above an arrow. The figures are
// written in the ink of figures on paper. The numbers count
// to their new values after a delay; with a negative delay they stay.
#include "QORAnimNumLabel.h"
#include "QORBMLabel.h"
#include "QORComponent.h"

namespace VURN {

class LootAnimation : public QOR::Component {
public:
    // A positive amount moves from the defender to the attacker, a negative
    // one back; it is clamped to what the giving side has.
    LootAnimation(const char* icon, int attackerValue, int defenderValue, int amount, float width, float delay);
    ~LootAnimation() override;

    // The middle number as the plain decimal value.
    void SetValueTaken(int value);

    // The quantity that really moves (the clamped amount).
    static int MovedAmount(int attackerValue, int defenderValue, int amount);

    QOR::BMLabel* GetAmountLabel() const { return amountLabel.get(); }
    QOR::AnimNumLabel* GetAttackerLabel() const { return attackerLabel.get(); }
    QOR::AnimNumLabel* GetDefenderLabel() const { return defenderLabel.get(); }
    // Null when nothing moves.
    QOR::Area* GetArrow() const { return arrow.get(); }

private:
    Brask::Ptr<QOR::BMLabel> amountLabel;
    Brask::Ptr<QOR::AnimNumLabel> attackerLabel;
    Brask::Ptr<QOR::AnimNumLabel> defenderLabel;
    Brask::Ptr<QOR::Area> arrow;
};

} // namespace VURN
