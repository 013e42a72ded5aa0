/*
 * Shows a player's military units in slots by technology type and age, beside the army slot of his
 * tactic. LoadFromPlayer hands the player to both parts, and PutUnitToCorrectSlot adds single
 * units afterwards. The slots live in the units area's nested map, which the queries and the
 * accept switches walk through forEachSlot.
 */
#include "VURNPlayerMilitaryVis.h"

#include "VURNCivil.h"
#include "VURNMilitaryArmyVisSlot.h"
#include "VURNPlayer.h"
#include "VURNUnitSlot.h"

namespace VURN {

const char* const PlayerMilitaryVis::CLASS_NAME = "PlayerMilitaryVis";

PlayerMilitaryVis::PlayerMilitaryVis(float width, float height, UnitAreaArrangeType type) {
    SetSize(width, height);
    armyVisSlot = new MilitaryArmyVisSlot();
    // The army slot is placed first, as its x is the width left for the units. In a width of 1000,
    // a 200 wide slot sits at 760 and the units area gets 760.
    Add(armyVisSlot, width - armyVisSlot->GetWidth() - 40, 0);
    if (armyVisSlot->GetHeight() > height)
        armyVisSlot->SetSize(armyVisSlot->GetWidth(), height);
    unitsArea = new UnitsArea(type);
    unitsArea->SetSize(armyVisSlot->GetX(), height);
    Add(unitsArea, 0, 0);
}

PlayerMilitaryVis::~PlayerMilitaryVis() = default;

bool PlayerMilitaryVis::Is(const char* className) const {
    return className == CLASS_NAME || QOR::Component::Is(className);
}

void PlayerMilitaryVis::LoadFromPlayer(Player* value) {
    player = value;
    unitsArea->LoadFromPlayer(value, this);
    armyVisSlot->LoadFromPlayer(value);
}

void PlayerMilitaryVis::PutUnitToCorrectSlot(Civil* unit) {
    if (!unit)
        return;
    // The lookup creates a missing entry, and the reference lets the new slot be stored right in
    // the map.
    Brask::Ptr<UnitSlot>& slot = unitsArea->GetUnitSlots()[unit->GetTechType()][unit->GetAge()];
    if (!slot) {
        slot = new UnitSlot(unit);
        slot->militaryVis = this;
        slot->AddUnit();
        unitsArea->Add(slot);
    } else {
        slot->AddUnit();
    }
    unitsArea->ArrangeUnits();
}

// Searches with find, so that asking for an absent slot adds no empty entry to the map.
UnitSlot* PlayerMilitaryVis::GetSlotByCivil(Civil* unit) const {
    if (!unit)
        return nullptr;
    UnitsArea::Slots& slots = unitsArea->GetUnitSlots();
    auto byType = slots.find(unit->GetTechType());
    if (byType == slots.end())
        return nullptr;
    auto found = byType->second.find(unit->GetAge());
    return found == byType->second.end() ? nullptr : found->second.get();
}

Brask::Ptr<MilitaryArmyVisSlot> PlayerMilitaryVis::GetMilitaryArmyVisSlot() const { return armyVisSlot; }

// Entries without a slot are skipped, so the callbacks can take a reference.
template <typename F> void PlayerMilitaryVis::forEachSlot(F&& f) const {
    for (auto& byType : unitsArea->GetUnitSlots())
        for (auto& entry : byType.second)
            if (entry.second)
                f(*entry.second);
}

bool PlayerMilitaryVis::HasUnits() const {
    bool any = false;
    forEachSlot([&any](UnitSlot& slot) { any = any || slot.HasUnits(); });
    return any;
}

Civil* PlayerMilitaryVis::GetFirstUnit() const {
    Civil* first = nullptr;
    forEachSlot([&first](UnitSlot& slot) {
        // The walk cannot be stopped early; testing first keeps the earliest hit.
        if (!first && slot.HasUnits())
            first = slot.GetCivil();
    });
    return first;
}

// The component's accept operations take "stop accepting".
void PlayerMilitaryVis::SetUnitsAcceptDrag(bool accept) {
    forEachSlot([accept](UnitSlot& slot) { slot.AcceptDrag(!accept); });
}

void PlayerMilitaryVis::SetUnitsAcceptTap(bool accept) {
    forEachSlot([accept](UnitSlot& slot) { slot.AcceptTap(!accept); });
}

void PlayerMilitaryVis::SetUnitsAcceptGestures(bool accept) {
    SetUnitsAcceptDrag(accept);
    SetUnitsAcceptTap(accept);
}

} // namespace VURN
