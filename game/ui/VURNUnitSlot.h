#pragma once
// One unit technology of a player's military display: the card's building
// picture with one figure per unit and one strength marker per unit,
// running diagonally. The slot counts its units as yellow tokens on its
// own private copy of the card, which never shows.
#include "QORArea.h"

#include <vector>

namespace VURN {

class BuildingImageArea;
class Civil;
class CivilCard;
class PlayerMilitaryVis;

class UnitSlot : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "UnitSlot"

    // A slot with as many units as the source card has yellow tokens.
    explicit UnitSlot(Brask::Ptr<CivilCard> source);
    // A slot of the unit card without units.
    explicit UnitSlot(Civil* unit);
    ~UnitSlot() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The upper third of the slot takes no touches; the slot lays itself out.
    void SetSize(float width, float height) override;

    // With a card: a fresh copy with the source's units. With null: cleared.
    void SetCivilCard(Brask::Ptr<CivilCard> source);
    void ArrangeUnits();
    void UpdateStrength();
    void AddUnit();
    // One unit out, and the picture of one unit figure to drag (null when
    // the building picture has no such layer).
    Brask::Ptr<QOR::Area> TakeUnit();
    void ClearUnits();
    bool HasUnits() const { return GetUnitsCount() > 0; }
    int GetUnitsCount() const;
    // Null in a cleared slot.
    Civil* GetCivil() const;
    int CountStrengthAsSummOfStrengths() const;
    int GetStrength() const { return strength; }
    const std::vector<Brask::Ptr<QOR::Area>>& GetStrengthMarkers() const { return strengthMarkers; }
    QOR::Component* GetStrengthHolder() const { return strengthHolder.get(); }
    BuildingImageArea* GetBuildingImage() const { return buildingImage.get(); }

    // The display the slot belongs to (weak: the display owns the slot).
    PlayerMilitaryVis* militaryVis = nullptr;

private:
    void init();

    Brask::Ptr<BuildingImageArea> buildingImage;
    Brask::Ptr<CivilCard> card;
    std::vector<Brask::Ptr<QOR::Area>> strengthMarkers;
    Brask::Ptr<QOR::Component> strengthHolder;
    int strength = 0;
};

} // namespace VURN
