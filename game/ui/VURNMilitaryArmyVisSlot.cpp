/*
 * Keeps a list of army visuals and places them in a row on itself. The methods that add or remove
 * a visual end in ArrangeVisuals, so the places always follow the list's order and length.
 * LoadFromPlayer takes over the player's tactic and then builds one visual for each army strength
 * through UpdateByArmies and AddVisual.
 */
#include "VURNMilitaryArmyVisSlot.h"

#include "VURNPlayer.h"

#include <algorithm>

namespace VURN {

namespace {

// Counts every unit of the player, as the strength rating does.
constexpr int kAllUnits = 2;

} // namespace

MilitaryArmyVisSlot::MilitaryArmyVisSlot() : QOR::Area(QOR::Area::BgNone) { Init(); }

MilitaryArmyVisSlot::~MilitaryArmyVisSlot() = default;

void MilitaryArmyVisSlot::Init() { SetSize(120, 450); }

void MilitaryArmyVisSlot::AddVisual(int strength) {
    if (!tactic)
        return;
    Brask::Ptr<MilitaryArmyVis> visual(new MilitaryArmyVis(tactic));
    // Building the visual from a tactic sets its strength to 0, so the real value has to come
    // afterwards.
    visual->SetStrength(strength);
    visuals.push_back(visual);
    ArrangeVisuals();
}

void MilitaryArmyVisSlot::ArrangeVisuals() {
    if (visuals.empty())
        return;
    const float w = GetWidth(), h = GetHeight();
    // A visual is 400 high by itself: a slot 200 high halves it, while one of 450 leaves it at
    // full size, since the scale stops at 1.
    const float scale = std::min(h / 400.0f, 1.0f);
    const float n = float(visuals.size());
    for (size_t k = 0; k < visuals.size(); ++k) {
        const float i = float(k + 1);
        MilitaryArmyVis* visual = visuals[k].get();
        visual->SetScaleXY(scale, scale);
        visual->SetPivot(0.5f, 0.5f);
        visual->RemoveFromParent();
        // In a slot of 120 x 450 two visuals have their centres at (40, 230) and (80, 235).
        Add(visuals[k], w * i / (n + 1), h / 2 + 5 * i);
    }
}

void MilitaryArmyVisSlot::PutVisual(Brask::Ptr<MilitaryArmyVis> visual) {
    // A visual listed twice would be counted twice in the spacing, though it can stand in one
    // place only.
    if (!visual || std::find(visuals.begin(), visuals.end(), visual) != visuals.end())
        return;
    visuals.push_back(visual);
    ArrangeVisuals();
}

Brask::Ptr<MilitaryArmyVis> MilitaryArmyVisSlot::GetVisual(int strength) const {
    for (const Brask::Ptr<MilitaryArmyVis>& visual : visuals) {
        if (visual->GetStrength() == strength)
            return visual;
    }
    return nullptr;
}

Brask::Ptr<MilitaryArmyVis> MilitaryArmyVisSlot::RemoveVisual(Brask::Ptr<MilitaryArmyVis> visual) {
    auto it = std::find(visuals.begin(), visuals.end(), visual);
    if (!visual || it == visuals.end())
        return nullptr;
    // The parameter is a pointer of its own, so it still refers to the visual after the list entry
    // is gone.
    visuals.erase(it);
    visual->RemoveFromParent();
    ArrangeVisuals();
    return visual;
}

void MilitaryArmyVisSlot::ClearVisuals() {
    for (const Brask::Ptr<MilitaryArmyVis>& visual : visuals)
        visual->RemoveFromParent();
    visuals.clear();
    ArrangeVisuals();
}

void MilitaryArmyVisSlot::UpdateByArmies(const std::vector<int>& strengths) {
    ClearVisuals();
    for (int strength : strengths)
        AddVisual(strength);
}

void MilitaryArmyVisSlot::LoadFromPlayer(Player* player) {
    if (!player)
        return;
    // Clearing comes before the checks, so a player without a tactic leaves the slot empty.
    ClearVisuals();
    PlayerImage* image = player->GetPlayerImage();
    if (!image || !image->tactic)
        return;
    // AddVisual reads this field, so it has to be set before the armies are built.
    tactic = image->tactic;
    // The one mark the rules model keeps with the tactic: PlayTactic's
    // second argument, the mark a common-area card passes on when adopted.
    commonTactic = image->tacticImproved;
    const std::vector<int> strengths = image->GetListOfArmiesFromTactic(kAllUnits);
    UpdateByArmies(strengths);
}

} // namespace VURN
