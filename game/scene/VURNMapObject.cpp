/*
 * Ties a card to its place on a player's map: the card lies in a slot that hangs on the owner
 * component, while picture, type sign, cost label and particle effects are children of this area.
 * PutCardScale stores the card and takes over its definition, whose kind then steers picture, tap
 * area, tooltip and hotkey. Two references to the card exist: the token methods ask the slot,
 * picture and tooltip ask the stored card, and the two can differ while a card is away.
 * PutCardScale does not redraw, so UpdateImage has to follow it.
 */
#include "VURNMapObject.h"

#include "BraskResourceManager.h"
#include "BraskStringManager.h"
#include "QORCardDeck.h"
#include "VURNCivilCard.h"
#include "VURNConcludedPact.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"

namespace VURN {

const char* const MapObject::CLASS_NAME = "MapObject";

namespace {

// Lives as long as the program, so the token getters can return a reference even when no card lies
// in the slot.
const std::vector<Brask::Ptr<QOR::Token>> kNoTokens;

Brask::Ptr<Brask::StringManager> Tooltips() {
    Game* game = GetVURNGame();
    return game ? game->GetStringManager("tooltips") : nullptr;
}

bool ZoomAreaShown() {
    Brask::Ptr<GameScene> scene = GetSessionScene();
    return scene && scene->IsZoomAreaShown();
}

// Null for a null card or a card of another kind, so callers can try one kind after the other.
CivilCard* AsCivilCard(MyCard* card) {
    return card && card->Is(CivilCard::ClassName()) ? static_cast<CivilCard*>(card) : nullptr;
}

MilitaryCard* AsMilitaryCard(MyCard* card) {
    return card && card->Is(MilitaryCard::ClassName()) ? static_cast<MilitaryCard*>(card) : nullptr;
}

} // namespace

MapObject::MapObject(QOR::Component* owner) : QOR::Area(BgNone), ownerComponent(owner) {
    SetSize(270, 270);
    SetPivot(0.5f, 0.5f);
    // The slot becomes a child of the owner, not of this area, and so does not move with it;
    // ArrangeCardSlot has to bring it to the right spot.
    cardContainer = new QOR::CardSlot();
    cardContainer->SetSize(CARD_SLOT_W, CARD_SLOT_H);
    cardContainer->SetPivot(0.5f, 0.5f);
    cardContainer->SetDrawLayer(LAYER_INHERIT);
    cardContainer->SetAnimLayer(LAYER_INHERIT);
    if (owner)
        owner->Add(Brask::Ptr<QOR::Component>(cardContainer.get()));
}

MapObject::~MapObject() {
    controlElements.clear();
    typeSign = nullptr;
    costLabel = nullptr;
    image = nullptr;
    cardContainer = nullptr;
    backParticle = nullptr;
    frontParticle = nullptr;
}

bool MapObject::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

// Taps, drags and other events are handled by the picture. A call made before UpdateImage has
// created one is lost, and a picture created anew does not inherit earlier calls.
void MapObject::AcceptTap(bool remove) {
    if (image)
        image->AcceptTap(remove);
}

void MapObject::AcceptDrag(bool remove) {
    if (image)
        image->AcceptDrag(remove);
}

void MapObject::SetAcceptingEvent(const char* eventName, bool remove) {
    if (image)
        image->SetAcceptingEvent(eventName, remove);
}

void MapObject::ClearAcceptingEvent() {
    if (image)
        image->ClearAcceptingEvent();
}

// ---- cards ----------------------------------------------------------------------------

void MapObject::PutCardScale(MyCard* card) {
    if (!card)
        return;
    cardContainer->PutCardScale(card);
    storedCard = card;
    // Only the definition that matches the card is replaced; a card that is neither military nor
    // civil leaves both as they were.
    if (MilitaryCard* mil = AsMilitaryCard(card))
        SetMilitary(mil->GetMilitary());
    else if (CivilCard* civ = AsCivilCard(card))
        SetCivil(civ->GetCivil());
    SetControlElementsVisible(true);
}

// Null also when the slot holds a card that is not a MyCard.
Brask::Ptr<MyCard> MapObject::GetCard() const {
    Brask::Ptr<QOR::Card> card = cardContainer->GetCard();
    return card && card->Is(MyCard::ClassName()) ? Brask::Ptr<MyCard>(static_cast<MyCard*>(card.get())) : nullptr;
}

// Empties the slot only. The stored card, the picture and the definitions stay, so the map goes on
// showing the building while its card is elsewhere.
void MapObject::TakeCardNotTouchingBillboard() { cardContainer->RemoveCard(); }

// Clears picture, sign, stored card and slot, but keeps the definitions and their types, so that
// HasRightCivilOrMilitary can still tell which card belongs here.
void MapObject::RemoveCard() {
    if (image) {
        image->RemoveFromParent();
        image = nullptr;
    }
    if (typeSign) {
        typeSign->RemoveFromParent();
        typeSign = nullptr;
    }
    storedCard.Reset();
    cardContainer->RemoveCard();
}

bool MapObject::HasRightCivilOrMilitary(Brask::Ptr<MyCard> card) {
    // A military card must carry the very definition of this place; a card without one is refused,
    // even where the place has none either.
    if (MilitaryCard* mil = AsMilitaryCard(card.get()))
        return mil->GetMilitary() && mil->GetMilitary() == military.get();
    CivilCard* civ = AsCivilCard(card.get());
    if (!civ || !civ->GetCivil())
        return false;
    const Civil* def = civ->GetCivil();
    const int32_t kind = def->GetGeneralCivilCardType();
    // A card that is not a special technology carries type 99, which no
    // special-technology place has.
    auto asSpecTech = [&] { return civilType == Civil::GCT_SPECIAL_TECH && specTechType == def->GetSpecTechType(); };
    // A wonder place counts as open while its slot is empty. Leaders and governments use this test
    // too, so they may also go to an open wonder place.
    auto asWonder = [&] { return (civilType == Civil::GCT_WONDER && !GetCard()) || asSpecTech(); };
    switch (kind) {
    case Civil::GCT_PRODUCTION:
    case Civil::GCT_URBAN:
    case Civil::GCT_UNIT:
        // These kinds need the same definition object, not just the same kind or age.
        return def == civil.get();
    case Civil::GCT_SPECIAL_TECH:
        return asSpecTech();
    case Civil::GCT_WONDER:
        return asWonder();
    case Civil::GCT_LEADER:
        return civilType == Civil::GCT_LEADER || asWonder();
    case Civil::GCT_GOVERNMENT:
        // The rule is one-sided: a government is accepted by a leader place, but a leader is
        // refused by a government place.
        return civilType == Civil::GCT_GOVERNMENT || civilType == Civil::GCT_LEADER || asWonder();
    default:
        return false;
    }
}

MyCard* MapObject::GetStoredCard() const { return storedCard.get(); }

QOR::Component* MapObject::GetCardContainer() const { return cardContainer.get(); }

// Null clears the definition but keeps civilType, so an emptied place still has its kind for the
// tap area, the hotkey and the card test.
void MapObject::SetCivil(Civil* value) {
    civil = value;
    if (value)
        civilType = value->GetGeneralCivilCardType();
}

// As with SetCivil, the type outlives a definition that is set to null.
void MapObject::SetMilitary(Military* value) {
    military = value;
    if (value)
        militaryType = value->GetType();
}

// ---- tokens ---------------------------------------------------------------------------

const std::vector<Brask::Ptr<QOR::Token>>& MapObject::GetYellowTokens() const {
    Brask::Ptr<MyCard> card = GetCard();
    return card ? card->GetYellowTokens() : kNoTokens;
}

int MapObject::GetYellowTokensCount() const {
    Brask::Ptr<MyCard> card = GetCard();
    return card ? card->GetYellowTokensCount() : 0;
}

// Without a card in the slot nothing happens, and the token stays where the caller has it.
void MapObject::PutYellowToken(QOR::Token* token) {
    if (Brask::Ptr<MyCard> card = GetCard())
        card->PutYellowToken(token);
}

// Looks at the last token of the list without taking it off the card; null when there is none.
Brask::Ptr<QOR::Token> MapObject::GetYellowToken() const {
    const auto& tokens = GetYellowTokens();
    return tokens.empty() ? nullptr : tokens.back();
}

Brask::Ptr<QOR::Token> MapObject::TakeYellowToken() {
    Brask::Ptr<MyCard> card = GetCard();
    return card ? card->TakeYellowToken() : nullptr;
}

const std::vector<Brask::Ptr<QOR::Token>>& MapObject::GetBlueTokens() const {
    Brask::Ptr<MyCard> card = GetCard();
    return card ? card->GetBlueTokens() : kNoTokens;
}

int MapObject::GetBlueTokensCount() const {
    Brask::Ptr<MyCard> card = GetCard();
    return card ? card->GetBlueTokensCount() : 0;
}

void MapObject::PutBlueToken(QOR::Token* token) {
    if (Brask::Ptr<MyCard> card = GetCard())
        card->PutBlueToken(token);
}

Brask::Ptr<QOR::Token> MapObject::GetBlueToken() const {
    const auto& tokens = GetBlueTokens();
    return tokens.empty() ? nullptr : tokens.back();
}

Brask::Ptr<QOR::Token> MapObject::TakeBlueToken() {
    Brask::Ptr<MyCard> card = GetCard();
    return card ? card->TakeBlueToken() : nullptr;
}

// ---- card container -------------------------------------------------------------------

void MapObject::ArrangeCardSlot() {
    QOR::Component* container = GetCardContainer();
    QOR::Component* owner = ownerComponent.get();
    if (!container || !owner)
        return;
    CIwFVec2 centre = GetWorldPosOfCenter2();
    // Places other than colonies add a quarter of their scaled height: 67.5 for a height of 270 at
    // scale 1.
    if (militaryType != Military::MCT_COLONY)
        centre.y += GetHeight() * GetScaleY() * 0.25f;
    // The cards belong to the card layer, which has a camera of its own.
    Brask::Camera* camera = owner->GetCamera();
    // Turns the centre into the coordinates of the owner's camera; without a camera it is used
    // unchanged.
    CIwFVec2 target = camera ? camera->ScreenToWorldCoords(centre.x, centre.y, false) : centre;
    container->SetPosition(target.x, target.y);
}

void MapObject::SetCardSlotScale(float s) {
    if (QOR::Component* container = GetCardContainer())
        container->SetScaleXY(s, s);
}

// ---- picture --------------------------------------------------------------------------

Player* MapObject::GetOwnerPlayer() const { return dynamic_cast<Player*>(GetOwner()); }

// Looks exactly one age ahead: for a card of age 1 a developed age 2 counts, while a developed age
// 3 alone does not.
bool MapObject::HasNewerTechnology() const {
    Player* owner = GetOwnerPlayer();
    const Civil* def = civil.get();
    // Age 3 has no next age; leaving here also keeps the slot index below 4.
    if (!owner || !def || def->GetAge() >= 3)
        return false;
    const PlayerImage* rules = owner->GetPlayerImage();
    const int next = def->GetAge() + 1;
    // Units count as one family: any developed unit type of the next age will do, so cavalry of
    // age 2 outdates infantry of age 1.
    if (def->IsUnit()) {
        for (int type = Civil::TT_INFANTRY; type <= Civil::TT_AIR_FORCE; ++type)
            if (rules->GetSlot(type, next).developed)
                return true;
        return false;
    }
    const int type = def->GetTechType();
    // The range is tested first, because the type is used as a slot index.
    return type >= 0 && type < Civil::TT_NONE && rules->GetSlot(type, next).developed;
}

bool MapObject::IsOwnersNewestTechnology() const {
    Player* owner = GetOwnerPlayer();
    const Civil* def = civil.get();
    if (!owner || !def || def->GetTechType() >= Civil::TT_NONE)
        return false;
    const PlayerImage* rules = owner->GetPlayerImage();
    // Goes from the newest age down and lets the first developed slot decide. With ages 0 and 2
    // developed, the card of age 2 gives true and the one of age 0 gives false.
    for (int age = 3; age >= 0; --age) {
        const TechSlot& slot = rules->GetSlot(def->GetTechType(), age);
        if (slot.developed)
            return slot.civil == def;
    }
    return false;
}

namespace {
// A government's picture is a crown standing in the middle of its ground:
// from 22% of the picture's height down, between 34% and 66% of its width.
// Its tap area follows the crown, spikes included, and leaves the sky on
// either side to the buildings standing there.
constexpr float kMapObjectCrownTop = 0.2f;
constexpr float kMapObjectCrownSides = 0.3f;
} // namespace

// The share of the picture's width taken off the tap area on each side.
float MapObject::GetTapSideCut() const { return civilType == Civil::GCT_GOVERNMENT ? kMapObjectCrownSides : 0; }

// The share of the picture's height taken off the top of the tap area. The order of the tests
// matters, since the first match wins.
float MapObject::GetTapCut() const {
    if (civilType == Civil::GCT_GOVERNMENT)
        return kMapObjectCrownTop;
    const Civil* def = civil.get();
    // Comes before the tests by kind: a unit with no unit of the next age developed gets 0.4 here,
    // and only an outdated one reaches the 0.65 below.
    if (def && (def->GetAge() == 3 || !HasNewerTechnology()))
        return 0.4f;
    if (civilType == Civil::GCT_UNIT)
        return 0.65f;
    if (civilType == Civil::GCT_SPECIAL_TECH) {
        Game* game = GetVURNGame();
        if (game && game->IsWideScreen())
            return 0.2f;
    }
    if (militaryType == Military::MCT_COLONY)
        return 0;
    if (militaryType == Military::MCT_TACTIC) {
        Player* owner = GetOwnerPlayer();
        // The tap area of a tactic gives way further, 0.6 instead of 0.2, once its owner has
        // developed cavalry of age 1.
        return owner && owner->GetPlayerImage()->GetSlot(Civil::TT_CAVALRY, 1).developed ? 0.6f : 0.2f;
    }
    return 0.5f;
}

void MapObject::UpdateImage() {
    MyCard* stored = GetStoredCard();
    // Nothing to draw for an empty place or a leader. An existing picture is only hidden, so it
    // can be used again by a later call.
    if (!stored || civilType == Civil::GCT_LEADER) {
        if (image)
            image->SetVisible(false);
        return;
    }
    if (image) {
        image->UpdateImagesByCard(stored);
    } else {
        image = new BuildingImageArea();
        // The scale is chosen only when the picture is created; a later update changes the images
        // but not the scale.
        const float scale = civil && (civil->IsFarm() || civil->IsMine()) ? 0.72f : IMAGE_SCALE;
        image->SetScaleXY(scale, scale);
        image->UpdateImagesByCard(stored);
        Add(Brask::Ptr<QOR::Component>(image.get()));
        // After the picture was added, so that the sign is the later child and is drawn in front
        // of it.
        CreateTypeSign();
    }
    // Negative extensions shrink the tap area. A government picture of 300 x 200 gets 0.3 * 300 =
    // 90 off each side and 0.2 * 200 = 40 off the top; the bottom edge stays.
    const float cut = GetTapCut();
    const float sides = -GetTapSideCut() * image->GetWidth();
    image->SetTouchExtension(sides, -cut * image->GetHeight(), sides, 0);
    image->CenterX();
    // Colonies are centred. For others y falls as the scaled height grows: in an area 270 high, a
    // picture 200 high at scale 0.5 gets 135 + 85.6 - 100 = 120.6.
    if (militaryType == Military::MCT_COLONY)
        image->CenterY();
    else
        image->SetY(GetHeight() * 0.5f + 85.6f - image->GetHeight() * image->GetScaleY());
    // The sign shows only while no yellow token is on the card and no later age of the same
    // technology is developed. Kinds that are not buildable have no sign.
    if (typeSign)
        typeSign->SetVisible(stored->GetYellowTokensCount() == 0 && IsOwnersNewestTechnology());
    GameSession* session = GetVURNGameSession();
    Player* owner = GetOwnerPlayer();
    // Visible only when this owner is the player the session is zoomed on; with no session, or an
    // owner that is not a Player, it is hidden.
    image->SetVisible(session && owner && session->IsZoomedPlayer(owner));
}

// The stored card stays, so the next UpdateImage builds a fresh picture with its scale chosen
// anew.
void MapObject::InvalidateImage() {
    if (!image)
        return;
    image->RemoveFromParent();
    image = nullptr;
}

void MapObject::SetImageVisibility(bool visible) {
    // A request to show is honoured only with a stored card; a request to hide always is.
    if (image)
        image->SetVisible(visible && HasStoredCard());
}

void MapObject::CreateTypeSign() {
    if (!civil || !civil->IsBuildable())
        return;
    // A fresh picture calls this again, so the sign of the earlier one has to go first.
    if (typeSign)
        typeSign->RemoveFromParent();
    typeSign = new QOR::Area("GameScene/empty_sign.png", BgImage);
    typeSign->SetPivot(0.5f, 0.5f);
    // A picture without width would divide by zero; the sign is then square.
    const float ratio = typeSign->GetWidth() > 0 ? typeSign->GetHeight() / typeSign->GetWidth() : 1.0f;
    typeSign->SetSize(54, 54 * ratio);
    // Hidden until UpdateImage has checked tokens and technologies.
    typeSign->SetVisible(false);

    Brask::Ptr<QOR::Area> icon(new QOR::Area(civil->GetTypeIconFilename().c_str(), BgImage));
    const float iconRatio = icon->GetHeight() > 0 ? icon->GetWidth() / icon->GetHeight() : 1.0f;
    icon->SetSize(64 * iconRatio, 64);
    icon->SetPivot(0.5f, 0.5f);
    // Positions on the sign are given for a width of 256 and scaled by g. At width 54, g is about
    // 0.21: the icon's middle lands at 27, 23.6 and its height of 64 shrinks to about 24.
    const float g = typeSign->GetWidth() / 256;
    icon->SetAlpha(204);
    icon->SetScaleXY(1.8f * g, 1.8f * g);
    typeSign->Add(Brask::Ptr<QOR::Component>(icon.get()), 128 * g, 112 * g);
    Add(Brask::Ptr<QOR::Component>(typeSign.get()), GetWidth() * 0.5f, GetHeight() * 0.5f + 34.56f);
}

// ---- control elements -----------------------------------------------------------------

void MapObject::AddControlElement(QOR::Component* element) {
    if (!element)
        return;
    controlElements.push_back(element);
    // A new element takes the visibility the others already have, whatever it had before.
    element->SetVisible(controlElementsVisible);
    element->SetMinimalRealSize(0, 0.2f);
    element->SetPivot(0.5f, 0.5f);
    // Lays out all elements again, not just the new one, since the positions follow from the order
    // in the list.
    if (ZoomAreaShown())
        PlaceControlElementsOnCard();
    else
        PlaceControlElementsOnMapObject();
}

void MapObject::SetControlElementsVisible(bool visible) {
    controlElementsVisible = visible;
    for (auto& element : controlElements)
        element->SetVisible(visible);
}

// Stacks the elements down the card's right edge, 20 away from it. On a card 400 wide, elements of
// 60 x 40 have their middles at x 350 and at y 170, 220 and so on.
void MapObject::PlaceControlElementsOnCard() {
    MyCard* card = GetStoredCard();
    if (!card)
        return;
    float y = 170;
    for (auto& element : controlElements) {
        card->Add(element, card->GetWidth() - element->GetWidth() * 0.5f - 20, y);
        // Takes back the scale and the raised layers that PlaceControlElementsOnMapObject gives,
        // as the same elements move between card and map.
        element->SetScaleXY(1, 1);
        element->SetDrawLayer(LAYER_INHERIT);
        element->SetAnimLayer(LAYER_INHERIT);
        y += element->GetHeight() + 10;
    }
}

void MapObject::PlaceControlElementsOnMapObject() {
    float x = GetWidth() * 0.5f + 60;
    float y = GetHeight() * 0.5f;
    // Over the buildings the picture shows, the first button's middle on
    // their top edge. Our building pictures are wider than the buildings
    // they show: at the middle + 60 a lab's destroy button stood beside the
    // temple next to it, so that the X a player tapped by the temple
    // destroyed the lab, and at mid-height each X hid its building.
    float left = 0, top = 0, right = 0, bottom = 0;
    if (image && image->GetShownBuildingsBox(left, top, right, bottom)) {
        const float sx = image->GetScaleX(), sy = image->GetScaleY();
        // The picture's left edge in this area's coordinates. With x 135, pivot 0.5, width 200 and
        // scale 0.5 it is 85; a buildings box from 40 to 120 then puts the buttons at 85 + 80 *
        // 0.5 = 125.
        const float originX = image->GetX() - image->GetPivot().x * image->GetWidth() * sx;
        const float originY = image->GetY() - image->GetPivot().y * image->GetHeight() * sy;
        x = originX + (left + right) * 0.5f * sx;
        y = originY + top * sy;
    }
    // The inverse of the area's own scale, so the buttons keep their size on a shrunken map
    // object: 0.5 gives 2. A scale of zero falls back to 1.
    const float scale = GetScaleY() != 0 ? 1 / GetScaleY() : 1;
    for (auto& element : controlElements) {
        Add(element, x, y);
        element->SetScaleXY(scale, scale);
        // Raised above the area's layer, so that neighbouring pictures do not cover the buttons.
        element->SetDrawLayer(GetDrawLayer(1) + 1);
        element->SetAnimLayer(GetDrawLayer(1) + 1);
        y += element->GetHeight() + 10;
    }
}

void MapObject::ClearControlElements() {
    // Taken off their parents first: clearing the list alone would leave them on the card or the
    // map.
    for (auto& element : controlElements)
        element->RemoveFromParent();
    controlElements.clear();
}

// Compares identity. Null gives false, because AddControlElement lets no null into the list.
bool MapObject::IsControlElementOfThis(QOR::Component* element) const {
    for (const auto& own : controlElements)
        if (own.get() == element)
            return true;
    return false;
}

void MapObject::MakeControlElementsTapable() {
    // The argument means "remove", so false switches tapping on.
    for (auto& element : controlElements)
        element->AcceptTap(false);
}

// ---- cost label -----------------------------------------------------------------------

void MapObject::PlaceCostOfBuildingLabelOnMapObject() {
    if (!costLabel)
        return;
    costLabel->SetPivot(0.5f, 0.5f);
    // Makes the label a quarter as wide as the area and cancels the area's scale: width 270, a
    // label 135 wide and scale 0.5 give 67.5 / 135 / 0.5 = 1. Zero width or scale falls back to 1.
    const float s = costLabel->GetWidth() > 0 && GetScaleY() != 0
                        ? GetWidth() * 0.25f / costLabel->GetWidth() / GetScaleY()
                        : 1.0f;
    costLabel->SetScaleXY(s, s);
    costLabel->SetDrawLayer(GetDrawLayer(1) + 1);
    costLabel->SetAnimLayer(GetDrawLayer(1) + 1);
    // Must be set before BeginAnimation: the label starts transparent, and the 255 set inside the
    // animation is the value it fades to, after a delay of 0.2.
    costLabel->SetAlpha(0);
    Add(costLabel, GetWidth() * 0.7f, GetHeight() * 0.75f);
    costLabel->BeginAnimation();
    costLabel->AddAnimationDelay(0.2f);
    costLabel->SetAlpha(255);
    costLabel->CommitAnimation(0.3f, Brask::ANIM_EASE_LINEAR);
}

// Fades the label out and leaves taking it off the map to the animation's end. The costLabel
// reference is kept, so the same label can be placed again.
void MapObject::RemoveCostOfBuildingLabelFromMapObject() {
    if (!costLabel)
        return;
    costLabel->BeginAnimation();
    costLabel->SetAlpha(0);
    costLabel->AddAnimationKeyframe(0.3f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    costLabel->SetAnimationAutoRemoveCallback();
    costLabel->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
}

// ---- effects --------------------------------------------------------------------------

namespace {

Brask::Ptr<QOR::Particle> MakeParticle(const QOR::Area& place) {
    Brask::Ptr<QOR::Particle> particle(new QOR::Particle());
    particle->SetSize(place.GetWidth(), place.GetHeight());
    particle->SetScaleXY(0.8f, 0.8f);
    particle->SetPivot(0.5f, 0.5f);
    return particle;
}

Brask::ResParticleLib* ParticleLibrary(const char* path) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    return resources ? resources->GetParticleLib(path) : nullptr;
}

bool SessionIsLoading() {
    GameSession* session = GetVURNGameSession();
    return session && session->IsLoading();
}

} // namespace

void MapObject::CheckAndCreateFrontParticleEffect() {
    // Created and positioned once; later calls only attach it again.
    if (!frontParticle) {
        frontParticle = MakeParticle(*this);
        // A fifth of the scaled picture height above its bottom edge: bottom 220 and height 100
        // give y 200. Without a picture it is the area's middle.
        const float bottom = image ? image->GetBottom() : GetHeight() * 0.5f;
        const float height = image ? image->GetHeight() * image->GetScaleY() : 0;
        frontParticle->SetPosition(GetWidth() * 0.5f, bottom - 0.2f * height);
    }
    // Drawn in front of the picture: the last child.
    frontParticle->RemoveFromParent();
    Add(Brask::Ptr<QOR::Component>(frontParticle.get()));
}

void MapObject::CheckAndCreateBackParticleEffect() {
    // Unlike the front one it stays where it was first put, among the children as well as on the
    // map.
    if (backParticle)
        return;
    backParticle = MakeParticle(*this);
    if (image) {
        backParticle->SetPosition(GetWidth() * 0.5f, image->GetY() + (0.5f - image->GetPivot().y) * image->GetHeight());
        // Before the picture among the children, so the smoke is drawn behind it.
        AddBefore(Brask::Ptr<QOR::Component>(backParticle.get()), Brask::Ptr<QOR::Component>(image.get()));
    } else {
        backParticle->SetPosition(GetWidth() * 0.5f, GetHeight() * 0.5f);
        AddAsFirst(Brask::Ptr<QOR::Component>(backParticle.get()));
    }
}

void MapObject::PlayConstructionParticleEffect() {
    // No smoke while the session is loading, and none for units at any time.
    if (SessionIsLoading() || civilType == Civil::GCT_UNIT)
        return;
    Brask::ResParticleLib* library = ParticleLibrary("GameScene/particles/construction.xml");
    // Both calls have to come before AddEffect, because the particles do not exist until the first
    // effect is played.
    CheckAndCreateFrontParticleEffect();
    CheckAndCreateBackParticleEffect();
    frontParticle->AddEffect(library, "A-build_smoke_front", 0, 0, -1, -1);
    backParticle->AddEffect(library, "A-build_smoke_back", 0, 0, -1, -1);
}

// Names both the library and the effect in it, so the two stay matched: ages 1 and 2 give
// "destruction-stone.xml" and "building_destruction_stone". A new material needs both.
const char* MapObject::DestructionMaterial(int age) {
    if (age == 0)
        return "wood";
    return age == 3 ? "glass" : "stone";
}

Brask::String MapObject::DestructionLibraryPath(int age) {
    return Brask::String::Format("GameScene/particles/destruction-%s.xml", DestructionMaterial(age));
}

Brask::String MapObject::DestructionEffectName(int age) {
    return Brask::String::Format("building_destruction_%s", DestructionMaterial(age));
}

void MapObject::PlayDestructionParticleEffect() {
    if (SessionIsLoading() || civilType == Civil::GCT_UNIT)
        return;
    // Without a civil definition the place counts as age 1 and breaks like stone.
    const int age = civil ? civil->GetAge() : 1;
    Brask::ResParticleLib* library = ParticleLibrary(DestructionLibraryPath(age).c_str());
    CheckAndCreateFrontParticleEffect();
    frontParticle->AddEffect(library, DestructionEffectName(age).c_str(), 0, 0, -1, -1);
}

// ---- texts ----------------------------------------------------------------------------

Brask::String MapObject::GetCivilTooltipKey(int workers, int& n) const {
    // The string tables name these tooltips by a short word for the card's kind.
    Brask::String key("tooltip_map_");
    // The type within the card's group, for texts that differ by it; it stays 0 for production,
    // wonders and governments.
    n = 0;
    const Civil* def = civil.get();
    if (!def)
        return key;
    switch (def->GetGeneralCivilCardType()) {
    case Civil::GCT_PRODUCTION:
        key.Append(def->GetTechType() == Civil::TT_MINE ? "mine" : "farm");
        break;
    case Civil::GCT_URBAN:
        key.Append("urban");
        // Counted from the first type of the group, so a lab gives 0; units are counted from
        // infantry in the same way.
        n = def->GetTechType() - Civil::TT_LAB;
        break;
    case Civil::GCT_UNIT:
        key.Append("unit");
        n = def->GetTechType() - Civil::TT_INFANTRY;
        break;
    case Civil::GCT_SPECIAL_TECH:
        key.Append("spec");
        n = def->GetSpecTechType();
        break;
    case Civil::GCT_WONDER: {
        key.Append("wonder_");
        Player* owner = GetOwnerPlayer();
        const bool unfinished = owner && owner->GetPlayerImage()->wonderUnderConstruction == def;
        // A ravaged wonder is "crumbled" even if it is also the one under construction, because
        // that test comes first.
        key.Append(def->IsRavagedWonder() ? "crumbled" : unfinished ? "unfinished" : "finished");
        break;
    }
    case Civil::GCT_GOVERNMENT:
        key.Append("gov");
        break;
    default:
        break;
    }
    // The suffix picks the wording by number of workers: a buildable farm gives
    // "tooltip_map_farm0", "tooltip_map_farm1" and, from two on, "tooltip_map_farmN".
    if (def->IsBuildable())
        key.Append(workers == 0 ? "0" : workers == 1 ? "1" : "N");
    return key;
}

Brask::String MapObject::GetTooltip() {
    Brask::Ptr<Brask::StringManager> tips = Tooltips();
    if (!tips)
        return Brask::String();
    if (civil) {
        // The yellow tokens on the stored card are the workers; a kind that is not buildable, or a
        // place without a card, counts as 0.
        const int t = civil->IsBuildable() && GetStoredCard() ? GetStoredCard()->GetYellowTokensCount() : 0;
        int n = 0;
        const Brask::String key = GetCivilTooltipKey(t, n);
        Brask::String name = civil->GetName();
        // Units need their name in a grammatical case: genitive after a number of them, accusative
        // when there are none.
        if (civil->IsUnit())
            name = t > 0 ? civil->GetMsgGenitive(t) : civil->GetMsgAccusative();
        Game* game = GetVURNGame();
        Brask::String age = game ? game->GetGText("age") : Brask::String("age");
        age.Append(Brask::String::Format("%d", civil->GetAge()));
        Brask::String icon = "<img src='" + civil->GetTypeIconFilename() + "' h='f'/>";
        // The table's texts refer to these values by position, so their order is part of the
        // contract with every civil tooltip.
        return tips->Msg(key, n, t, age, name, icon);
    }
    if (militaryType == Military::MCT_TACTIC) {
        MilitaryCard* tactic = AsMilitaryCard(GetStoredCard());
        Military* def = tactic ? tactic->GetMilitary() : nullptr;
        if (!def)
            return Brask::String();
        // The two tactic texts take their values in different orders: name and one effect for age
        // 1, two effects and then the name for the other ages.
        if (def->GetAge() == 1)
            return tips->Msg("tooltip_map_tactic_simple", def->GetName(), (int)def->GetGenericEffect(0));
        return tips->Msg("tooltip_map_tactic_double", (int)def->GetGenericEffect(0), (int)def->GetGenericEffect(1),
                         def->GetName());
    }
    if (militaryType == Military::MCT_COLONY) {
        Player* owner = GetOwnerPlayer();
        const int k = owner ? (int)owner->GetPlayerImage()->colonies.size() : 0;
        // The count is the owner's whole number of colonies, not this place's; below two, the text
        // without a number is used.
        return k < 2 ? tips->Msg("tooltip_map_colony") : tips->Msg("tooltip_map_colonyN", k);
    }
    if (militaryType == Military::MCT_PACT)
        return GetPactTooltip(*tips);
    return Brask::String();
}

Brask::String MapObject::GetPactTooltip(Brask::StringManager& tips) const {
    Player* owner = GetOwnerPlayer();
    MyCard* card = GetStoredCard();
    if (!owner || !card)
        return Brask::String();
    // No pact in force with this card (it is being cancelled): no text.
    ConcludedPact* pact = owner->GetPlayerImage()->GetPact(card->GetIdentifier().c_str());
    if (!pact)
        return Brask::String();
    const Brask::String name = military ? military->GetName() : Brask::String();
    Brask::String text = tips.Msg("tooltip_map_pact", static_cast<const Brask::BraskPlayerI*>(pact->owner.get()),
                                  static_cast<const Brask::BraskPlayerI*>(pact->GetOtherPlayer(owner)), name);
    // Works on the finished text in place, so it has to run after Msg has put the players in.
    Player::DarkenPlayerColors(text);
    return text;
}

Brask::String MapObject::GetHotkey() const {
    // The kind alone is enough, so a place whose civil definition was cleared keeps its hotkey.
    // The military type is looked at only where there is neither.
    if (civil || civilType != Civil::GCT_NONE) {
        switch (civilType) {
        case Civil::GCT_PRODUCTION:
        case Civil::GCT_URBAN: return "show_buildings";
        case Civil::GCT_UNIT: return "show_units";
        case Civil::GCT_SPECIAL_TECH:
        case Civil::GCT_GOVERNMENT: return "show_spec";
        case Civil::GCT_WONDER: return "show_wonders";
        default: return "";
        }
    }
    switch (militaryType) {
    // A tactic place has a hotkey only with a stored card; colonies and pacts have theirs even
    // when empty.
    case Military::MCT_TACTIC: return GetStoredCard() ? "show_units" : "";
    case Military::MCT_COLONY: return "show_colonies";
    case Military::MCT_PACT: return "show_pacts";
    default: return "";
    }
}

} // namespace VURN
