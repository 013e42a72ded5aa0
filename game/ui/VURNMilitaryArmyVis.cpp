/*
 * Draws one army as a strip of unit icons with a strength picture beneath. Init has to come first,
 * because the other methods fill the strip and the picture it creates. Loading a tactic appends to
 * unitIcons, sets the strength to 0 and spreads the icons, so a strength must be set after the
 * tactic.
 */
#include "VURNMilitaryArmyVis.h"

#include "VURNAreaDecorator.h"
#include "VURNMilitaryCard.h"

namespace VURN {

namespace {

Brask::Ptr<QOR::Area> Picture(const char* path, float w, float h) {
    Brask::Ptr<QOR::Area> area(new QOR::Area(path, QOR::Area::BgImage));
    area->SetSize(w, h);
    return area;
}

} // namespace

MilitaryArmyVis::MilitaryArmyVis() { Init(); }

MilitaryArmyVis::MilitaryArmyVis(Brask::Ptr<MilitaryCard> card) {
    Init();
    if (!card)
        return;
    military = card->GetMilitary();
    background->RemoveAllChildren();
    LoadTacticVisFromMilitary();
}

MilitaryArmyVis::MilitaryArmyVis(Brask::Ptr<Military> definition) {
    Init();
    if (!definition)
        return;
    military = definition;
    background->RemoveAllChildren();
    LoadTacticVisFromMilitary();
}

MilitaryArmyVis::~MilitaryArmyVis() = default;

void MilitaryArmyVis::Init() {
    SetSize(100, 400);
    background = Picture("GameScene/tactic_yellow.png", 100, 300);
    Add(background, 0, 0);
    // Reaches 5 below the visual's lower edge.
    strengthIcon = Picture("Cards/img/strength.png", 100, 105);
    Add(strengthIcon, 0, 300);
}

// A count of 0 adds nothing. The icons are only listed here; ArrangeIcons puts them on the strip.
void MilitaryArmyVis::appendIcons(int count, const char* picture) {
    for (int i = 0; i < count; ++i)
        unitIcons.push_back(Picture(picture, 70, 70));
}

void MilitaryArmyVis::LoadTacticVisFromMilitary() {
    if (!military || !background)
        return;
    // A definition that is no tactic answers 0 for every unit kind.
    appendIcons(military->GetTacticInfantry(), "Cards/img/Infantry_icon.png");
    appendIcons(military->GetTacticCavalery(), "Cards/img/Cavalry_icon.png");
    appendIcons(military->GetTacticArtillery(), "Cards/img/Artilery_icon.png");
    SetStrength(0);
    ArrangeIcons();
}

void MilitaryArmyVis::ArrangeIcons() {
    if (unitIcons.empty())
        return;
    const float w = background->GetWidth(), h = background->GetHeight();
    // One gap more than there are icons keeps both ends free: on a strip 300 high two icons get a
    // step of 73 and stand at 103 and 176.
    const float step = 0.73f * h / float(unitIcons.size() + 1);
    float y = 0.1f * h;
    for (const Brask::Ptr<QOR::Area>& icon : unitIcons) {
        y += step;
        icon->SetPivot(0.5f, 0.5f);
        // An icon from an earlier layout leaves its parent before it is added again at its new
        // height.
        icon->RemoveFromParent();
        background->Add(icon, w / 2, y);
    }
}

void MilitaryArmyVis::SetStrength(int value) {
    strength = value;
    // The old digits are children of the picture and would otherwise stay there with the new ones.
    strengthIcon->RemoveAllChildren();
    AreaDecorator::SetNumber(value, strengthIcon.get(), strengthIcon->GetWidth() / 2, strengthIcon->GetHeight() / 2,
                             "Cards/img/big_", 0.5f, false, false);
}

void MilitaryArmyVis::ClearTaqticIcons() {
    // Clearing the list alone would leave the icons on the strip.
    for (const Brask::Ptr<QOR::Area>& icon : unitIcons)
        icon->RemoveFromParent();
    unitIcons.clear();
}

void MilitaryArmyVis::SetMilitary(Brask::Ptr<Military> value) {
    military = value;
    if (!background)
        return;
    background->RemoveAllChildren();
    LoadTacticVisFromMilitary();
}

} // namespace VURN
