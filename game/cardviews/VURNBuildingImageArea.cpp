/*
 * Loads a picture when the card changes and brings its layers and tokens in line with the card's
 * counts at each update. UpdateImagesByCard is the way in: a new card passes through LoadFromFile,
 * then wonders go to showWonder, other civil cards to showCivilTokens and colonies straight to
 * DisplayAreasByMaxValue. Layer names carry the meaning: a number after the last underscore is the
 * lowest count at which the layer shows, while wonders go by the name's ending. showCivilTokens
 * leaves blueShown and tokenPictures behind for AnimateProducedResource and
 * GetLastResourceWorldPos, so those two depend on an earlier update.
 */
#include "VURNBuildingImageArea.h"

#include "BraskTexture.h"
#include "VURNAreaDecorator.h"
#include "VURNCardPictures.h"
#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace VURN {

const char* const BuildingImageArea::CLASS_NAME = "BuildingImageArea";

namespace {

constexpr float kTableauWidth = 2 * 135.0f; // twice a card place on the board
// Odd on purpose of the zigzag: with (row + i) % 2 an odd row length lets every row start on its
// upper place.
constexpr int kTokensPerRow = 9;

// Indexed by tech type minus 2, so the order must follow types 2 to 6; kUnitNames likewise follows
// types 7 to 10, and kSpecialNames the special types from 0.
const char* const kUrbanNames[] = {"lab", "temple", "library", "theater", "arena"};
const char* const kUnitNames[] = {"infantry", "cavalry", "artillery", "airforces"};
const char* const kSpecialNames[] = {"colonization", "civil", "military", "construction"};

// Null for a null card and also when the owner is not a Player, so callers test the result.
Player* OwnerOf(const MyCard* card) { return card ? dynamic_cast<Player*>(card->GetOwner()) : nullptr; }

// The number after a layer name's last "_" (the whole name without one); 0 when not a number.
int LayerNumber(const Brask::String& name) {
    std::string text = name.c_str();
    size_t underscore = text.rfind('_');
    std::string digits = underscore == std::string::npos ? text : text.substr(underscore + 1);
    // Nine digits at most keep the value inside an int for atoi; "x_12" gives 12, while "x_" and
    // "x_1a" give 0.
    if (digits.empty() || digits.size() > 9)
        return 0;
    for (char c : digits) {
        if (!std::isdigit((unsigned char)c))
            return 0;
    }
    return std::atoi(digits.c_str());
}

} // namespace

BuildingImageArea::BuildingImageArea() { SetBgType(BgNone); }

BuildingImageArea::~BuildingImageArea() = default;

// The name is compared by address, not by text, so a match here needs the CLASS_NAME pointer
// itself; anything else is left to the base class.
bool BuildingImageArea::Is(const char* className) const {
    return className == CLASS_NAME || QOR::MultiArea::Is(className);
}

Brask::Ptr<MyCard> BuildingImageArea::GetCard() const { return Brask::Ptr<MyCard>(card.get()); }

// Wonders and governments are named by identifier, the rest by kind and age: a farm of age 1 gives
// "farm_1". A type outside the ranges leaves the name null and gives "void_" with the age. A null
// card gives an empty string.
Brask::String BuildingImageArea::GetCivilFilename(const Civil* civil) {
    if (!civil)
        return Brask::String();
    const int age = civil->GetAge();
    const int tech = int(civil->GetTechType());
    const int special = int(civil->GetSpecTechType());
    const char* name = nullptr;
    switch (civil->GetGeneralCivilCardType()) {
    case CivilConsts::GCT_PRODUCTION:
        name = tech == 0 ? "farm" : tech == 1 ? "mine" : nullptr;
        break;
    case CivilConsts::GCT_URBAN:
        name = tech >= 2 && tech <= 6 ? kUrbanNames[tech - 2] : nullptr;
        break;
    case CivilConsts::GCT_UNIT:
        name = tech >= 7 && tech <= 10 ? kUnitNames[tech - 7] : nullptr;
        break;
    case CivilConsts::GCT_SPECIAL_TECH:
        name = special >= 0 && special <= 3 ? kSpecialNames[special] : nullptr;
        break;
    case CivilConsts::GCT_WONDER: return "wonder_" + civil->GetOriginalIdentifier();
    case CivilConsts::GCT_GOVERNMENT: return "government_" + civil->GetOriginalIdentifier();
    default: break;
    }
    return Brask::String::Format("%s_%d", name ? name : "void", age);
}

// The answer selects both the file extension and the way LoadFromFile loads it, so the two cannot
// disagree. Card types not listed fall to the default and count as layered unless ravaged.
bool BuildingImageArea::HasAssetsInPsd(const Civil* civil) {
    if (!civil)
        return false;
    switch (civil->GetGeneralCivilCardType()) {
    case CivilConsts::GCT_PRODUCTION:
    case CivilConsts::GCT_URBAN:
    case CivilConsts::GCT_UNIT: return true;
    case CivilConsts::GCT_SPECIAL_TECH:
    case CivilConsts::GCT_GOVERNMENT: return false;
    default: return !civil->IsRavagedWonder();
    }
}

Brask::String BuildingImageArea::GetCivilPicturePath(const Civil* civil) {
    Brask::String name = GetCivilFilename(civil);
    // Identifiers go into the path, so a name with a dot, slash or space yields no path at all.
    // The empty name of a null card is stopped here too.
    if (!CardPictures::IsPlainName(name))
        return Brask::String();
    return "buildings/billboard_" + CardPictures::Lower(name) + (HasAssetsInPsd(civil) ? ".psd" : ".png");
}

// ---- loading ----------------------------------------------------------------

void BuildingImageArea::LoadFromFile() {
    // The old layers go first, so each early return below leaves none of the previous card's
    // layers behind.
    RemoveAllAreas();
    MyCard* shown = card.get();
    if (!shown)
        return;
    if (shown->Is(CivilCard::ClassName())) {
        const Civil* civil = static_cast<CivilCard*>(shown)->GetCivil();
        if (!civil)
            return;
        // Leaders have no picture here; the whole area is hidden instead.
        if (civil->IsLeader()) {
            SetVisible(false);
            return;
        }
        const Brask::String path = GetCivilPicturePath(civil);
        if (path.isEmpty() || !CardPictures::Exists(path))
            return;
        if (HasAssetsInPsd(civil)) {
            LoadFromPsd(path.c_str());
        } else {
            SetBgType(BgImage);
            SetTexture(path.c_str());
            // The texture's own size matters only for its proportions, since the end of the method
            // scales the area to the tableau width.
            if (Brask::Texture* picture = GetTexture())
                SetSize(float(picture->getVirtualWidth()), float(picture->getVirtualHeight()));
        }
    } else if (shown->Is(MilitaryCard::ClassName())) {
        const Military* military = static_cast<MilitaryCard*>(shown)->GetMilitary();
        if (!military)
            return;
        if (military->IsTactic()) {
            loadTactic(shown);
        } else if (military->IsPact()) {
            // The pact reminder stands in for the card on the partners' tableaus.
            SetSize(650, 650);
            shown->SetVisible(false);
            if (Brask::Ptr<QOR::Area> reminder = static_cast<MilitaryCard*>(shown)->CreatePactRemainder()) {
                reminder->SetPivot(0.5f, 0.5f);
                Add(reminder, GetWidth() * 0.5f, GetHeight() - 60);
            }
            SetTouchExtension(100, 100, 100, 100);
            AcceptTap(true);
            // Returns before the scaling below, so the area stays 650 by 650 and the reminder's
            // centre stays at 325, 590.
            return;
        } else if (military->IsColony()) {
            if (CardPictures::Exists("buildings/billboard_colonies.psd"))
                LoadFromPsd("buildings/billboard_colonies.psd");
        }
    }
    // Fixes the width at 270 and keeps the proportions: a 600 by 400 picture becomes 270 by 180.
    // The test also avoids a division by zero when nothing gave the area a width.
    if (GetWidth() > 0)
        SetSize(kTableauWidth, kTableauWidth * GetHeight() / GetWidth());
}

void BuildingImageArea::loadTactic(MyCard* shown) {
    SetSize(100, 100);
    // The tent is made once and reused; it is detached before being added again, and its children
    // are dropped so that an earlier tactic's icons do not remain under the new ones.
    if (!tent) {
        tent = new QOR::Area("buildings/billboard_tactic_tent.png", BgImage);
        tent->SetSize(300, 300);
    }
    tent->RemoveFromParent();
    Add(tent, 0, 0);
    tent->RemoveAllChildren();
    Brask::Ptr<QOR::Area> requirements(new QOR::Area(BgNone));
    requirements->SetSize(90, 25);
    // The units the tactic asks for, one icon each, in one row.
    auto* tactic = static_cast<MilitaryCard*>(shown);
    if (const Military* military = tactic->GetMilitary()) {
        // Each call gets its own count, the number of icons placed before it and the total. With 2
        // infantry, 1 cavalry and 1 artillery the rows start at 0, 2 and 3 of 4.
        const int infantry = military->GetTacticInfantry(), cavalry = military->GetTacticCavalery(),
                  artillery = military->GetTacticArtillery();
        const int total = infantry + cavalry + artillery;
        constexpr float kIcon = 25;
        tactic->AddTacticsRequirement(requirements.get(), infantry, 0, total, "Cards/img/Infantry_icon.png", kIcon,
                                      1.0f);
        tactic->AddTacticsRequirement(requirements.get(), cavalry, infantry, total, "Cards/img/Cavalry_icon.png",
                                      kIcon, 1.0f);
        tactic->AddTacticsRequirement(requirements.get(), artillery, infantry + cavalry, total,
                                      "Cards/img/Artilery_icon.png", kIcon, 1.0f);
    }
    tent->Add(requirements, 115, 89);
}

// ---- showing the card's state -------------------------------------------------

void BuildingImageArea::UpdateImagesByCard(MyCard* value) {
    if (!value) {
        card.Reset();
        RemoveAllAreas();
        RemoveAllChildren();
        SetBgType(BgNone);
        return;
    }
    // Loading happens only for a different card; for the same one the layers stay and just the
    // state below is applied again.
    if (value != card.get()) {
        card.AssignPtr(value);
        LoadFromFile();
    }
    if (value->Is(CivilCard::ClassName())) {
        const Civil* civil = static_cast<CivilCard*>(value)->GetCivil();
        if (!civil)
            return;
        if (civil->IsWonder())
            showWonder(value, civil);
        else
            showCivilTokens(value, civil);
    } else if (value->Is(MilitaryCard::ClassName())) {
        const Military* military = static_cast<MilitaryCard*>(value)->GetMilitary();
        Player* owner = OwnerOf(value);
        // A territory's layers follow the number of colonies in the owner's area, not tokens on
        // the card. Without an owner or a player area the layers are left as loaded.
        if (military && military->IsColony() && owner && owner->GetPlayerArea())
            DisplayAreasByMaxValue(int(owner->GetPlayerArea()->GetColonies().size()));
    }
}

// Yellow tokens select the numbered layers, blue tokens become separate pictures. Token pictures
// are created on first need, kept in tokenPictures and reused, with the index as their fixed place
// in the heap.
void BuildingImageArea::showCivilTokens(MyCard* shown, const Civil* civil) {
    yellowShown = shown->GetYellowTokensCount();
    blueShown = shown->GetBlueTokensCount();
    DisplayAreasByMaxValue(yellowShown);

    const bool farm = civil->IsFarm();
    const float w = GetWidth(), h = GetHeight();
    const float base = farm ? 0.8f : 0.85f;
    for (int i = 0; i < blueShown; ++i) {
        if (size_t(i) < tokenPictures.size()) {
            // Detached so that the loop below can add it again in drawing order.
            tokenPictures[size_t(i)]->RemoveFromParent();
        } else {
            Brask::Ptr<QOR::Area> token(new QOR::Area(farm ? "buildings/sack.png" : "buildings/stone.png", BgImage));
            const int row = i / kTokensPerRow;
            // Columns are a tenth of the width apart, and each row takes two steps of 0.06 of the
            // height, odd places sitting one step lower. On a farm, token 10 is in row 1, column
            // 1: x is 0.1 w and y is 0.8 h + 3 * 0.06 h = 0.98 h.
            token->SetPosition(w * 0.1f * float(i % kTokensPerRow),
                               h * base + h * 0.06f * float(2 * row + (row + i) % 2));
            const float width = w * (farm ? 0.22f : 0.19f);
            token->SetSize(width, width / token->GetImageRatio());
            tokenPictures.push_back(token);
        }
        tokenPictures[size_t(i)]->SetVisible(true);
    }
    // Row by row, the even places first: the lower, odd tokens of a zigzag
    // are drawn over the upper ones.
    for (int row = 0; blueShown > 0 && row <= (blueShown - 1) / kTokensPerRow; ++row) {
        for (int parity = 0; parity < 2; ++parity) {
            for (int i = kTokensPerRow * row + parity; i < kTokensPerRow * (row + 1); i += 2) {
                if (i < blueShown)
                    Add(tokenPictures[size_t(i)]);
            }
        }
    }
    // Surplus pictures are hidden rather than dropped, ready for when the count rises again.
    for (size_t i = size_t(blueShown); i < tokenPictures.size(); ++i)
        tokenPictures[i]->SetVisible(false);
}

void BuildingImageArea::showWonder(MyCard* shown, const Civil* civil) {
    if (shown->Is(CivilCard::ClassName()))
        static_cast<CivilCard*>(shown)->ShowWonderTokens(true);
    const int stages = civil->GetNumOfPhases();
    Player* owner = OwnerOf(shown);
    PlayerArea* area = owner ? owner->GetPlayerArea() : nullptr;
    // A wonder counts as under construction only while it is the owner's unfinished one;
    // otherwise, also without an owner, it is drawn with all its stages built.
    const bool building = area && area->GetUnfinishedWonder().get() == shown;
    const int built = building ? shown->GetBlueTokensCount() : stages;
    // For this wonder two built stages select the layer numbered 3.
    const int stage = civil->GetIdentifier() == "ST_PETERS_BASILICA" && built == 2 ? 3 : built;

    // The stage marker is made anew at every update.
    if (Brask::Ptr<QOR::Area> old = RemoveArea("tokens"))
        old->RemoveFromParent();
    for (const Brask::Ptr<QOR::Area>& layer : GetAreas()) {
        const Brask::String& name = layer->GetName();
        const int length = name.getLength();
        // Layers ending in "img" are shown at every stage; of the others, just those whose last
        // character equals the stage digit. Unlike DisplayAreasByMaxValue, earlier stages do not
        // stay visible.
        const bool always = length >= 3 && name.EndsWith("img");
        const bool current = length > 0 && std::isdigit((unsigned char)name.c_str()[length - 1]) &&
                             name.c_str()[length - 1] - '0' == stage;
        layer->SetVisible(always || current);
    }

    Brask::Ptr<QOR::Area> marker;
    PlayerImage* image = owner ? owner->GetPlayerImage() : nullptr;
    // Construction takes precedence, so the LOUVRE gets its own marker only when it is not being
    // built; other wonders then have none.
    if (image && image->wonderUnderConstruction == civil)
        marker = AreaDecorator::MakeWonderPhasesArea(stages, shown->GetBlueTokensCount(), 40);
    else if (civil->GetIdentifier() == "LOUVRE")
        marker = AreaDecorator::MakeLouvreTokensArea(stages, shown->GetBlueTokensCount(), 40);
    if (marker) {
        marker->SetName("tokens");
        AddArea(marker.get(), GetWidth() * 0.5f, GetHeight() - 25);
    }
}

// At value 2 the layers numbered 1 and 2 are shown and 3 is hidden. Layers without a number count
// as 0 and stay visible for any value from 0 up.
void BuildingImageArea::DisplayAreasByMaxValue(int value) {
    for (const Brask::Ptr<QOR::Area>& layer : GetAreas()) {
        const bool shown = value >= LayerNumber(layer->GetName());
        // Layers already in the right state are skipped, so repeated updates do not restart the
        // fade.
        if (shown == layer->IsVisible())
            continue;
        if (!shown) {
            layer->SetVisible(false);
            continue;
        }
        // Fades in after a short pause.
        layer->SetVisible(true);
        CIwColour colour = layer->GetColor();
        // The layer's own alpha is kept as the fade's target: zero is set before BeginAnimation,
        // the kept value between it and CommitAnimation.
        const uint8_t alpha = colour.a;
        colour.a = 0;
        layer->SetColor(colour);
        layer->BeginAnimation();
        layer->animDelay = 0.2f;
        colour.a = alpha;
        layer->SetColor(colour);
        layer->CommitAnimation(0.3f, Brask::AnimEaseType(0));
    }
}

// Unnumbered layers are left out, as they do not stand for a count. The four outputs are written
// only if a layer is found, so callers must check the result before using them.
bool BuildingImageArea::GetShownBuildingsBox(float& left, float& top, float& right, float& bottom) const {
    bool found = false;
    for (const Brask::Ptr<QOR::Area>& layer : GetAreas()) {
        if (!layer->IsVisible() || LayerNumber(layer->GetName()) <= 0)
            continue;
        const float w = layer->GetWidth() * layer->GetScaleX(), h = layer->GetHeight() * layer->GetScaleY();
        // The pivot is a fraction of the scaled size: at x 100, width 40 and pivot 0.5 the layer
        // spans 80 to 120.
        const float x0 = layer->GetX() - layer->GetPivot().x * w, y0 = layer->GetY() - layer->GetPivot().y * h;
        left = found ? std::min(left, x0) : x0;
        top = found ? std::min(top, y0) : y0;
        right = found ? std::max(right, x0 + w) : x0 + w;
        bottom = found ? std::max(bottom, y0 + h) : y0 + h;
        found = true;
    }
    return found;
}

// Moves the token with the highest shown index, the one a gain added last. Its resting place is
// read before it is moved to the start, because that place is the animation's target; without a
// shown token nothing happens.
void BuildingImageArea::AnimateProducedResource(CIwFVec3 from, float delay) {
    if (blueShown <= 0 || size_t(blueShown) > tokenPictures.size())
        return;
    const Brask::Ptr<QOR::Area>& token = tokenPictures[size_t(blueShown - 1)];
    const float x = token->GetX(), y = token->GetY();
    const CIwFVec2 start = GetModelPosCenter2(from);
    token->SetPosition(start.x, start.y);
    token->BeginAnimation();
    token->animDelay = delay;
    token->SetPosition(x, y);
    token->CommitAnimation(0.4f, Brask::AnimEaseType(17));
}

CIwFVec2 BuildingImageArea::GetLastResourceWorldPos() {
    if (blueShown > 0 && size_t(blueShown) <= tokenPictures.size())
        return tokenPictures[size_t(blueShown - 1)]->GetWorldPosOfCenter2();
    return GetWorldPosOfCenter2();
}

} // namespace VURN
