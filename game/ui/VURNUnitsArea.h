#pragma once
// The unit slots of a player's military display, one per unit card, laid
// out by age rows (newest age on top, older ages below and in front) or in
// one row of the slots that hold units.
#include "QORComponent.h"

#include <map>

namespace VURN {

class Player;
class PlayerMilitaryVis;
class UnitSlot;

enum UnitAreaArrangeType : int32_t { UAATAgeRows = 0, UAATSingleRow = 1 };

class UnitsArea : public QOR::Component {
public:
    // By unit type (7 infantry to 10 air force), then age (0 = A to 3 = III).
    using Slots = std::map<int, std::map<int, Brask::Ptr<UnitSlot>>>;

    explicit UnitsArea(UnitAreaArrangeType type);
    ~UnitsArea() override;

    // Every slot cleared, then one slot per unit card of the tableau that
    // holds units, with as many units.
    void LoadFromPlayer(Player* player, PlayerMilitaryVis* display);
    void ArrangeUnits();
    Slots& GetUnitSlots() { return slots; }
    UnitAreaArrangeType GetArrangeType() const { return arrangeType; }

private:
    void arrangeSingleRow();
    void arrangeAgeRows();

    Slots slots;
    UnitAreaArrangeType arrangeType;
};

} // namespace VURN
