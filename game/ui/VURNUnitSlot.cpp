/*
 * Keeps a count of units as yellow tokens on a card and turns it into a picture with a stack of
 * strength markers. Changes to the count end in ArrangeUnits, which fits the building picture into
 * the slot, hangs the marker holder at its foot and then calls UpdateStrength to place the
 * markers. Taking the last unit also makes the surrounding UnitsArea lay itself out again, reached
 * through militaryVis.
 */
#include "VURNUnitSlot.h"

#include "QORToken.h"
#include "VURNAreaDecorator.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNUnitsArea.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace VURN {

const char* const UnitSlot::CLASS_NAME = "UnitSlot";

namespace {

constexpr float kMarkerW = 196;
constexpr float kMarkerH = 206;

// The first unit figure: a layer named "..._1" that is no shadow.
bool IsFirstFigure(const Brask::String& name) {
    // A name ending in "_1" passes, while "_11" does not, as everything after the last underscore
    // is compared. The first three letters are lowered before the test, so "Shadow_1" and
    // "SHADOW_1" are both refused.
    const std::string text = name.c_str();
    const size_t underscore = text.rfind('_');
    if (underscore == std::string::npos || text.substr(underscore + 1) != "1")
        return false;
    std::string head = text.substr(0, 3);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return head != "sha";
}

} // namespace

UnitSlot::UnitSlot(Brask::Ptr<CivilCard> source) : QOR::Area(QOR::Area::BgNone) {
    // Must come first: SetCivilCard uses buildingImage and strengthHolder at once, even for a null
    // source.
    init();
    SetCivilCard(source);
}

UnitSlot::UnitSlot(Civil* unit) : QOR::Area(QOR::Area::BgNone) {
    init();
    if (unit)
        card = new CivilCard(Brask::Ptr<Civil>(unit));
    ArrangeUnits();
}

UnitSlot::~UnitSlot() = default;

void UnitSlot::init() {
    buildingImage = new BuildingImageArea();
    Add(buildingImage);
    strengthHolder = new QOR::Component();
    strengthHolder->SetPivot(0.5f, 0.5f);
    strengthHolder->SetSize(350, 250);
    Add(strengthHolder);
    // The base class's SetSize is called directly, which skips the layout and the touch extension;
    // the latter is first set by a later UnitSlot::SetSize.
    QOR::Component::SetSize(200, 200);
}

bool UnitSlot::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

void UnitSlot::SetSize(float width, float height) {
    QOR::Component::SetSize(width, height);
    SetTouchExtension(0, -height / 3, 0, 0);
    ArrangeUnits();
}

void UnitSlot::SetCivilCard(Brask::Ptr<CivilCard> source) {
    if (!source) {
        card = nullptr;
        buildingImage->SetVisible(false);
        // Markers leave the holder and the list together; UpdateStrength relies on both having the
        // same ones.
        strengthHolder->RemoveAllChildren();
        strengthMarkers.clear();
        return;
    }
    buildingImage->SetVisible(true);
    card = new CivilCard(Brask::Ptr<Civil>(source->GetCivil()));
    // Only the number of tokens is carried over. The copy gets new ones, so adding or taking units
    // here leaves the source card's tokens alone.
    for (int i = 0; i < source->GetYellowTokensCount(); ++i)
        card->PutYellowToken(Brask::Ptr<QOR::Token>(new QOR::Token()));
    ArrangeUnits();
}

int UnitSlot::GetUnitsCount() const { return card ? card->GetYellowTokensCount() : 0; }

Civil* UnitSlot::GetCivil() const { return card ? card->GetCivil() : nullptr; }

int UnitSlot::CountStrengthAsSummOfStrengths() const {
    Civil* civil = GetCivil();
    return civil ? GetUnitsCount() * civil->GetStrength() : 0;
}

void UnitSlot::ArrangeUnits() {
    const float w = GetWidth(), h = GetHeight();
    if (card)
        buildingImage->UpdateImagesByCard(card.get());
    buildingImage->SetScaleByMaxSize(w, 1.24f * h);
    const float scale = buildingImage->GetScaleX();
    const float pw = buildingImage->GetWidth() * scale, p = buildingImage->GetHeight() * scale;
    buildingImage->SetPivot(0, 0);
    // A picture taller than the slot stands on its bottom edge and sticks out at the top: h 200
    // and p 248 give y -48. A lower one is centred: p 160 gives y 20.
    buildingImage->SetPosition((w - pw) / 2, p > h ? h - p : (h - p) / 2);
    const float bottom = buildingImage->GetY() + p;
    // Makes the holder 0.264 of the picture's height. Its centre then sits 0.4 of its own height
    // above the picture's foot, so a tenth of it hangs below.
    const float holderScale = strengthHolder->GetHeight() > 0 ? 0.264f * p / strengthHolder->GetHeight() : 1;
    strengthHolder->SetScaleXY(holderScale, holderScale);
    strengthHolder->SetPosition(w / 2, bottom - 0.4f * 0.264f * p);
    UpdateStrength();
}

void UnitSlot::UpdateStrength() {
    strength = 0;
    const int n = GetUnitsCount();
    // At least one unit implies a card, so GetCivil is not asked on a cleared slot.
    if (n >= 1)
        strength = GetCivil()->GetStrength();
    const float hw = strengthHolder->GetWidth(), hh = strengthHolder->GetHeight();
    for (int i = 0; i < n; ++i) {
        if ((size_t)i >= strengthMarkers.size()) {
            Brask::Ptr<QOR::Area> marker(new QOR::Area("Cards/img/strength.png", QOR::Area::BgImage));
            marker->SetSize(kMarkerW, kMarkerH);
            AreaDecorator::SetNumber(strength, marker.get(), kMarkerW / 2, kMarkerH / 2, "Cards/img/big_", 1.0f,
                                     false, false);
            strengthMarkers.push_back(marker);
            strengthHolder->Add(marker);
        }
        // Spreads the markers from corner to corner: three of them get 0, 0.5 and 1, hence (0, 0),
        // (77, 22) and (154, 44) in the 350 x 250 holder. A single one is centred, which also
        // avoids dividing by n - 1 = 0.
        const float f = n == 1 ? 0.5f : float(i) / float(n - 1);
        QOR::Area& marker = *strengthMarkers[(size_t)i];
        marker.SetPosition(f * (hw - kMarkerW), f * (hh - kMarkerH));
        marker.SetVisible(true);
        // The markers lie on one another: only the top one shows its
        // number whole, a covered one's cut digits would read as others.
        for (const auto& digit : marker.GetChildren())
            digit->SetVisible(i == n - 1);
    }
    // Surplus markers are hidden, not removed, and are used again when units return.
    for (size_t i = (size_t)n; i < strengthMarkers.size(); ++i)
        strengthMarkers[i]->SetVisible(false);
}

void UnitSlot::AddUnit() {
    if (!card)
        return;
    card->PutYellowToken(Brask::Ptr<QOR::Token>(new QOR::Token()));
    ArrangeUnits();
}

Brask::Ptr<QOR::Area> UnitSlot::TakeUnit() {
    if (card && card->GetYellowTokensCount() > 0)
        card->TakeYellowToken();
    ArrangeUnits();
    // Only an emptied slot calls for a new layout of the whole area.
    if (!HasUnits() && militaryVis)
        if (UnitsArea* area = militaryVis->GetUnitsArea())
            area->ArrangeUnits();
    for (const Brask::Ptr<QOR::Area>& layer : buildingImage->GetAreas())
        if (layer && IsFirstFigure(layer->GetName())) {
            Brask::Ptr<QOR::Area> picture(new QOR::Area(layer->GetTexture(), QOR::Area::BgImage));
            // The layer's own size is taken, without the scale of the building picture.
            picture->SetSize(layer->GetWidth(), layer->GetHeight());
            return picture;
        }
    return nullptr;
}

// The card stays, so AddUnit works afterwards, unlike after SetCivilCard with null.
void UnitSlot::ClearUnits() {
    if (!card)
        return;
    while (card->GetYellowTokensCount() > 0)
        card->TakeYellowToken();
    ArrangeUnits();
}

} // namespace VURN
