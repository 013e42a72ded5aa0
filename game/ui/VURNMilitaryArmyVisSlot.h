#pragma once
// A row of the armies a tactic forms, left to right, each a little lower
// than the one before: the player's military display and the unit
// sacrifice dialogs show a player's armies in one.
#include "QORArea.h"
#include "VURNMilitaryArmyVis.h"

#include <vector>

namespace VURN {

class Player;

class MilitaryArmyVisSlot : public QOR::Area {
public:
    // 120 x 450, no background.
    MilitaryArmyVisSlot();
    ~MilitaryArmyVisSlot() override;

    void Init();
    // Every army added later shows this tactic's units.
    void SetTactic(Military* value) { tactic = value; }
    Military* GetTactic() const { return tactic.get(); }
    bool IsCommonTactic() const { return commonTactic; }

    // A new army of the tactic with that strength; nothing without a tactic.
    void AddVisual(int strength);
    void ArrangeVisuals();
    // Appends a visual the slot does not hold yet.
    void PutVisual(Brask::Ptr<MilitaryArmyVis> visual);
    // The first army of that strength, or null.
    Brask::Ptr<MilitaryArmyVis> GetVisual(int strength) const;
    // Takes the visual out of the slot; null when the slot does not hold it.
    Brask::Ptr<MilitaryArmyVis> RemoveVisual(Brask::Ptr<MilitaryArmyVis> visual);
    void ClearVisuals();
    const std::vector<Brask::Ptr<MilitaryArmyVis>>& GetVisuals() const { return visuals; }
    // One army per strength, in order.
    void UpdateByArmies(const std::vector<int>& strengths);
    // The armies of the player's current tactic from all of the player's
    // units; empty for a player without a tactic. Null is ignored.
    void LoadFromPlayer(Player* player);

private:
    std::vector<Brask::Ptr<MilitaryArmyVis>> visuals;
    Brask::Ptr<Military> tactic;
    bool commonTactic = false;
};

} // namespace VURN
