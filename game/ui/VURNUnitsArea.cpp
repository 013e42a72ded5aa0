/*
 * Shows a player's units as slots kept by unit type and then by age, laid out either in one row or
 * in overlapping rows by age. LoadFromPlayer empties the slots it has, refills or creates them
 * from the tableau's cards, adds new ones as children and arranges the lot. Both layouts finish by
 * calling SetSize on the slots, which makes each slot arrange its own picture and markers.
 */
#include "VURNUnitsArea.h"

#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNUnitSlot.h"

#include <array>
#include <vector>

namespace VURN {

namespace {

// Relative heights are indexed by row, counted from the bottom, whereas the widths below are
// indexed by age.
constexpr float kHFraction[4] = {1.2f, 1.0f, 0.75f, 0.6f};
constexpr float kWFraction[4] = {0.667f, 0.5f, 0.333f, 0.25f};
constexpr int kFirstUnitType = Civil::TT_INFANTRY;
constexpr int kLastUnitType = Civil::TT_AIR_FORCE;

// Ages index arrays of four, so values outside 0 to 3 must be stopped beforehand.
bool ValidAge(int age) { return age >= 0 && age <= 3; }

} // namespace

UnitsArea::UnitsArea(UnitAreaArrangeType type) : arrangeType(type) { SetSize(400, 350); }

UnitsArea::~UnitsArea() = default;

void UnitsArea::LoadFromPlayer(Player* player, PlayerMilitaryVis* display) {
    // Emptied slots stay in the map for reuse. Clearing also drops their markers, whose numbers
    // are written only on creation, so a new card gets fresh ones.
    for (auto& byType : slots)
        for (auto& entry : byType.second)
            if (entry.second)
                entry.second->SetCivilCard(nullptr);
    PlayerArea* tableau = player ? player->GetPlayerArea() : nullptr;
    if (!tableau)
        return;
    for (int t = kFirstUnitType; t <= kLastUnitType; ++t)
        for (int a = 0; a <= 3; ++a) {
            // Each type takes four consecutive places, one per age: type 5 at age 2 would be 22.
            Brask::Ptr<CivilCard> card = tableau->GetTechCard(a + 4 * t);
            Civil* civil = card ? card->GetCivil() : nullptr;
            // A card without units gets no slot and leaves an existing one cleared.
            if (!civil || card->GetYellowTokensCount() == 0 || !ValidAge(civil->GetAge()))
                continue;
            Brask::Ptr<UnitSlot>& slot = slots[civil->GetTechType()][civil->GetAge()];
            if (slot) {
                slot->SetCivilCard(card);
            } else {
                slot = new UnitSlot(card);
                slot->militaryVis = display;
            }
        }
    for (int a = 3; a >= 0; --a)
        for (int t = kFirstUnitType; t <= kLastUnitType; ++t) {
            // Looked up with find, as indexing would insert empty entries.
            auto byType = slots.find(t);
            if (byType == slots.end())
                continue;
            auto found = byType->second.find(a);
            if (found != byType->second.end() && found->second && found->second->GetParent() != this)
                Add(found->second);
        }
    ArrangeUnits();
}

void UnitsArea::ArrangeUnits() {
    if (arrangeType == UAATSingleRow)
        arrangeSingleRow();
    else
        arrangeAgeRows();
}

void UnitsArea::arrangeSingleRow() {
    const float W = GetWidth(), H = GetHeight();
    std::vector<UnitSlot*> listed;
    for (auto& byType : slots)
        for (auto& entry : byType.second) {
            UnitSlot* slot = entry.second.get();
            if (!slot)
                continue;
            const bool shown = slot->GetCivil() && slot->HasUnits();
            slot->SetVisible(shown);
            if (shown)
                listed.push_back(slot);
        }
    const size_t n = listed.size();
    if (n == 0)
        return;
    // Slots are 200 wide until they no longer fit: three in a width of 400 shrink to about 133.
    const float w = float(n) * 200 > W ? W / float(n) : 200;
    for (size_t i = 0; i < n; ++i) {
        listed[i]->SetPivot(0.5f, 0.5f);
        // Centred at 0.59 H with a height of 0.82 H, a slot reaches from 0.18 H down to the area's
        // foot.
        listed[i]->SetPosition(w / 2 + float(i) * w, 0.59f * H);
        listed[i]->SetSize(w, 0.82f * H);
    }
}

void UnitsArea::arrangeAgeRows() {
    const float W = GetWidth(), H = GetHeight();
    std::array<bool, 4> present{};
    for (auto& byType : slots)
        for (auto& entry : byType.second)
            if (entry.second && entry.second->GetCivil() && ValidAge(entry.second->GetCivil()->GetAge()))
                present[(size_t)entry.second->GetCivil()->GetAge()] = true;
    std::array<int, 4> row{};
    int count = 0;
    // Ages without a slot take no row: with ages 1 and 3 present, they become rows 0 and 1.
    for (int a = 0; a <= 3; ++a)
        if (present[(size_t)a])
            row[(size_t)a] = count++;
    if (count == 0)
        return;
    const int last = count - 1;
    float total = kHFraction[last];
    // Every row but the top one adds only 0.6 of its height, because 0.4 of it overlaps the row
    // above.
    for (int k = 0; k < last; ++k)
        total += 0.6f * kHFraction[k];
    std::array<float, 4> top{};
    // Works down from the top row at 0. With two rows the total is 1.0 + 0.72 = 1.72, so row 0
    // starts at 0.52 / 1.72 = 0.30 H, is 0.70 H high and ends at the foot.
    for (int k = last - 1; k >= 0; --k)
        top[(size_t)k] = top[(size_t)k + 1] + (kHFraction[k + 1] - 0.4f * kHFraction[k]) * H / total;
    for (auto& byType : slots)
        for (auto& entry : byType.second) {
            UnitSlot* slot = entry.second.get();
            Civil* civil = slot ? slot->GetCivil() : nullptr;
            if (!civil || !ValidAge(civil->GetAge()))
                continue;
            const int a = civil->GetAge(), k = row[(size_t)a], t = civil->GetTechType();
            const float u = kWFraction[a] * W, h = kHFraction[k] * H / total;
            slot->SetPivot(0.5f, 0.5f);
            // Types run from right to left, the first one touching the right edge.
            slot->SetPosition(W - float(t - kFirstUnitType) * u - u / 2, top[(size_t)k] + h / 2);
            slot->SetSize(u, h);
        }
}

} // namespace VURN
