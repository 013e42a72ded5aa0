#pragma once
// One army that a tactic forms: the tactic's unit icons on a strip, the
// army's strength under it.
#include "QORArea.h"
#include "VURNMilitary.h"

#include <vector>

namespace VURN {

class MilitaryCard;

class MilitaryArmyVis : public QOR::Area {
public:
    MilitaryArmyVis();
    explicit MilitaryArmyVis(Brask::Ptr<MilitaryCard> card);
    explicit MilitaryArmyVis(Brask::Ptr<Military> military);
    ~MilitaryArmyVis() override;

    // 100 x 400: the strip (100 x 300) and the strength icon below it.
    void Init();
    // Appends one icon per unit of the tactic's army, infantry first, shows
    // strength 0 and lays the icons out.
    void LoadTacticVisFromMilitary();
    // Spreads the icons down the strip between 0.1 and 0.83 of its height.
    void ArrangeIcons();
    void SetStrength(int strength);
    int GetStrength() const { return strength; }
    void ClearTaqticIcons();
    // Replaces the tactic and appends its icons to those already listed.
    void SetMilitary(Brask::Ptr<Military> value);
    Military* GetMilitary() const { return military.get(); }

    const Brask::Ptr<QOR::Area>& GetBackground() const { return background; }
    const Brask::Ptr<QOR::Area>& GetStrengthIcon() const { return strengthIcon; }
    const std::vector<Brask::Ptr<QOR::Area>>& GetUnitIcons() const { return unitIcons; }

private:
    void appendIcons(int count, const char* picture);

    Brask::Ptr<Military> military;
    Brask::Ptr<QOR::Area> background;
    Brask::Ptr<QOR::Area> strengthIcon;
    std::vector<Brask::Ptr<QOR::Area>> unitIcons;
    int strength = 0;
};

} // namespace VURN
