#pragma once
// One player's military units: the units area (a slot per unit card that
// has units, by age rows or in one row) and, at the right, the army
// visual slot of the player's tactic. It reads the tableau and never
// changes the rules: the units it shows are counts on its slots' own copies
// of the unit cards, and the sacrifice dialogs decide what they mean.
#include "QORComponent.h"
#include "VURNUnitsArea.h"

namespace VURN {

class Civil;
class MilitaryArmyVisSlot;
class Player;
class UnitSlot;

class PlayerMilitaryVis : public QOR::Component {
public:
    static const char* const CLASS_NAME; // "PlayerMilitaryVis"

    PlayerMilitaryVis(float width, float height, UnitAreaArrangeType type);
    ~PlayerMilitaryVis() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void LoadFromPlayer(Player* player);
    // One unit of the card into its slot (made when missing), then re-arranged.
    void PutUnitToCorrectSlot(Civil* unit);
    // Null when the card's type and age have no slot.
    UnitSlot* GetSlotByCivil(Civil* unit) const;
    UnitsArea::Slots& GetUnitSlots() { return unitsArea->GetUnitSlots(); }
    UnitsArea* GetUnitsArea() const { return unitsArea.get(); }
    Brask::Ptr<MilitaryArmyVisSlot> GetMilitaryArmyVisSlot() const;
    bool HasUnits() const;
    // The unit card of the first slot (type, then age) that holds units.
    Civil* GetFirstUnit() const;
    void SetUnitsAcceptDrag(bool accept);
    void SetUnitsAcceptTap(bool accept);
    void SetUnitsAcceptGestures(bool accept);
    Player* GetPlayer() const { return player.get(); }

private:
    template <typename F> void forEachSlot(F&& f) const;

    Brask::Ptr<UnitsArea> unitsArea;
    Brask::Ptr<MilitaryArmyVisSlot> armyVisSlot;
    Brask::SoftLinkPtr<Player> player;
};

} // namespace VURN
