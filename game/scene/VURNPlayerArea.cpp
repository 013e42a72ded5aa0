// The tableau's structure: the landscape, every place, the accessors and
// what the rules read of it.
#include "VURNPlayerArea.h"

#include "s3eDebug.h"
#include "BraskUtils.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGame.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNTokenBanks.h"

namespace VURN {

const char* const PlayerArea::CLASS_NAME = "PlayerArea";

// One link for all tableaus; being soft, it does not own the place.
Brask::SoftLinkPtr<TacticMapObject> PlayerArea::_lastShownTacticMapObject;

PlayerArea::PlayerArea() { init(); }

// The texture is not used; the landscape is loaded in CreateComponents.
PlayerArea::PlayerArea(Brask::Texture*) { init(); }

// The owner should be set before CreateComponents, which picks the landscape by the owner's colour
// and passes the owner on to the places.
PlayerArea::PlayerArea(Brask::Player* owner) {
    init();
    SetOwner(owner);
}

void PlayerArea::init() {
    SetDrawLayer(1);
    SetAnimLayer(1);
}

PlayerArea::~PlayerArea() {
    // The typed lists and pointers let go first; mapObjects, which also lists the places made in
    // this class, goes last.
    quosimenesTokens.clear();
    nightSky = nullptr;
    warSky = nullptr;
    pactsMapObjects.clear();
    specTechMapObjects.clear();
    coloniesMapObject = nullptr;
    urbanMapObjects.clear();
    productionMapObjects.clear();
    unitMapObjects.clear();
    finishedWonderMapObjects.clear();
    leaderMapObject = nullptr;
    tacticMapObject = nullptr;
    governmentMapObject = nullptr;
    unfinishedWonderMapObject = nullptr;
    mapObjects.clear();
}

bool PlayerArea::Is(const char* className) const {
    return className == CLASS_NAME || QOR::MultiArea::Is(className);
}

// Null without an owner, or when the owner is not a VURN Player, so callers check the result.
Player* PlayerArea::GetPlayer() const { return dynamic_cast<Player*>(GetOwner()); }

// The layers are named by their number. Layers 0 to 3 carry the technology places of that age, 0
// also the tactic, 4 the unfinished wonder and the colonies, and 6 the two extra skies.
QOR::Area* PlayerArea::GetContainerByAge(int n) const {
    return GetArea(Brask::String::Format("%d", n)).get();
}

void PlayerArea::SetTokenBanks(Brask::Ptr<TokenBanks> banks) { tokenBanks = banks; }

Brask::String PlayerArea::ColourName() const {
    Player* owner = GetPlayer();
    // The fallback keeps the landscape path well formed when there is no owner.
    return owner ? owner->GetPlayerColorAsString() : Brask::String("red");
}

// Lists the place in mapObjects, so that the calls that go over all places reach it. The caller
// still has to set its kind and add it to a parent area; containerOwner receives only the card
// container.
Brask::Ptr<MapObject> PlayerArea::MakePlace(QOR::Component* containerOwner) {
    Brask::Ptr<MapObject> place(new MapObject(containerOwner));
    mapObjects.push_back(place);
    return place;
}

void PlayerArea::CreateComponents(QOR::Component* layer, QOR::Area* bottomPanel, QOR::Area* screenArea) {
    SetSize(kWidth, kHeight);
    const Brask::String path = "GameScene/landscapes/" + ColourName() + ".psd";
    if (!LoadFromPsd(path.c_str()))
        IwTrace(GAME, ("No landscape %s: empty layers stand in", path.c_str()));
    // Without the picture the layers are empty areas of the landscape's
    // size, so the layout comes out the same.
    for (int n = 0; n <= 6; ++n) {
        // Checked layer by layer, so a picture that brings just some of them keeps those. After
        // this loop the code below can use layers 0 to 6 without a null check.
        if (GetContainerByAge(n))
            continue;
        Brask::Ptr<QOR::Area> empty(new QOR::Area(BgNone));
        empty->SetSize(kWidth, n == 6 ? kSkyHeight : kHeight);
        AddArea(empty.get(), Brask::String::Format("%d", n));
    }

    nightSky = new QOR::Area(BgNone);
    warSky = new QOR::Area(BgNone);
    // Both skies start fully transparent, so layer 6 shows its own picture until their alpha is
    // raised.
    for (QOR::Area* sky : {nightSky.get(), warSky.get()}) {
        sky->SetSize(kWidth, kSkyHeight);
        sky->SetAlpha(0);
        GetContainerByAge(6)->Add(Brask::Ptr<QOR::Component>(sky));
    }
    for (int n : {4, 5}) {
        QOR::Area* layerArea = GetContainerByAge(n);
        Brask::Ptr<QOR::Area> cover(new QOR::Area(BgNone));
        cover->SetSize(layerArea->GetWidth(), layerArea->GetHeight());
        cover->SetAlpha(0);
        layerArea->Add(Brask::Ptr<QOR::Component>(cover.get()));
    }
    // The front ground's last rows drawn on below it: in a window taller
    // than the landscape is fitted for, the tableau ends above the window's
    // foot, and the strip beside the plinth would show nothing.
    if (QOR::Area* front = GetContainerByAge(0); front && front->GetTexture()) {
        Brask::Ptr<QOR::Area> foot(new QOR::Area(BgImage));
        foot->SetTexture(front->GetTexture());
        // For a front ground 400 high, row is 2 / 400 = 0.005, so the strip is cut from 0.995 to 1
        // of the picture's height. The test also keeps a height of zero out of the division.
        const float row = front->GetHeight() > 2 ? 2 / front->GetHeight() : 0;
        foot->SetImageUVs(0, 1, 1 - row, 1);
        foot->SetSize(front->GetWidth(), kHeight);
        // Starts one unit above the front ground's lower edge, so the two overlap and no gap opens
        // between them.
        front->Add(Brask::Ptr<QOR::Component>(foot.get()), 0, front->GetHeight() - 1);
    }
    for (int n = 0; n <= 5; ++n) {
        QOR::Area* layerArea = GetContainerByAge(n);
        layerArea->SetTouchExtension(100, 100, 100, 100);
        // Keeps the y each layer starts with; the colonies' position below is worked out from it.
        layerY[(size_t)n] = layerArea->GetY();
    }

    buildingTypes = {TT_LAB, TT_TEMPLE};
    // Four null slots, matching the four special technology places made below.
    specTechs.assign(4, nullptr);

    banksUnitsBuildings = new QOR::Area(BgNone);
    banksUnitsBuildings->SetSize(1800, 800);
    Add(Brask::Ptr<QOR::Component>(banksUnitsBuildings.get()), 0, 0);
    banksUnitsBuildings->SetOwner(GetOwner());
    banksUnitsBuildings->SetName("_banksUnitsBuildings");

    ArrangeCards(false);
    // Must be set before CreateTechnologyPlaces, which gives this layer to each place it makes as
    // the home of its card container.
    cardLayer = layer;
    CreateTechnologyPlaces();

    specialArea = bottomPanel;
    if (specialArea)
        specialArea->SetTouchExtension(0, 250, 0, 0);
    specTechMapObjects.clear();
    for (int t = 0; t < 4; ++t) {
        // The place itself stands in the bottom panel, while its card container goes to the card
        // layer. Without a bottom panel the place is still made and listed, only without a parent.
        Brask::Ptr<MapObject> place = MakePlace(layer);
        place->SetCivilType(GCT_SPECIAL_TECH);
        place->SetSpecTechType(t);
        specTechMapObjects.push_back(place);
        if (specialArea)
            specialArea->Add(Brask::Ptr<QOR::Component>(place.get()));
    }
    governmentMapObject = MakePlace(layer);
    governmentMapObject->SetCivilType(GCT_GOVERNMENT);
    if (specialArea)
        specialArea->Add(Brask::Ptr<QOR::Component>(governmentMapObject.get()));

    unfinishedWonderMapObject = MakePlace(layer);
    unfinishedWonderMapObject->SetCivilType(GCT_WONDER);
    GetContainerByAge(4)->Add(Brask::Ptr<QOR::Component>(unfinishedWonderMapObject.get()));

    // The leader's card lives in the screen area, beside the avatar.
    leaderMapObject = MakePlace(screenArea);
    leaderMapObject->SetCivilType(GCT_LEADER);
    if (screenArea)
        screenArea->Add(Brask::Ptr<QOR::Component>(leaderMapObject.get()));

    tacticMapObject = new TacticMapObject(layer);
    // This place is of a derived class and so does not come from MakePlace; it has to be listed by
    // hand, or the loops over all places would miss it.
    mapObjects.push_back(Brask::Ptr<MapObject>(tacticMapObject.get()));
    tacticMapObject->SetMilitaryType(Military::MCT_TACTIC);
    tacticMapObject->SetDrawLayer(GetDrawLayer(1) + 1);
    tacticMapObject->SetAnimLayer(GetDrawLayer(1) + 1);
    GetContainerByAge(0)->Add(Brask::Ptr<QOR::Component>(tacticMapObject.get()));

    // The colonies place does not exist yet at this point, so it gets its owner separately below.
    for (auto& place : mapObjects)
        place->SetOwner(GetOwner());

    const float cutout = Brask::Utils::IsDisplayWithScreenCutouts() ? 130.0f : 30.0f;
    // For a width of 2100 the first part is 1900 / 9.5 * 0.5 * 1.14 = 114, so x is 144, or 244 on
    // a display with screen cutouts.
    tacticMapObject->SetPosition((GetWidth() - 200) / 9.5f * 0.5f * 1.14f + cutout, -12);
    tacticMapObject->SetScaleXY(1.14f, 1.14f);
    tacticMapObject->SetCardSlotScale(1);
    // Comes after position and scale, because it lays the container over the place as it stands at
    // the time of the call.
    tacticMapObject->ArrangeCardSlot();

    coloniesMapObject = new MultiMapObject(layer);
    coloniesMapObject->SetOwner(GetOwner());
    coloniesMapObject->SetMilitaryType(Military::MCT_COLONY);
    mapObjects.push_back(Brask::Ptr<MapObject>(coloniesMapObject.get()));
    GetContainerByAge(4)->Add(Brask::Ptr<QOR::Component>(coloniesMapObject.get()));
    coloniesMapObject->SetPivot(0.5f, 0.5f);
    // Turns a y of the landscape into one inside layer 4: if that layer starts at 150, the place
    // gets y 290 there, which is 440 on the landscape.
    coloniesMapObject->SetPosition(380, 440 - layerY[4]);
    coloniesMapObject->SetScaleXY(2.12f, 2.12f);
    coloniesMapObject->ArrangeCardSlot();
}

// Makes one place for each pair of type and age that the loader has a definition for. It needs
// cardLayer and layers 0 to 3 to be ready; without a data loader there are no technology places at
// all.
void PlayerArea::CreateTechnologyPlaces() {
    DataLoader* loader = DataLoader::GetInstance();
    if (!loader)
        return;
    // From the newest age down, so each of the three lists starts with its highest age and ends
    // with age 0.
    for (int age = 3; age >= 0; --age) {
        for (int type = TT_FARM; type <= TT_AIR_FORCE; ++type) {
            Civil* civil = loader->TouchCertainCivil((TechType)type, age);
            if (!civil)
                continue;
            Brask::Ptr<MapObject> place = MakePlace(cardLayer.get());
            place->SetCivil(civil);
            // Sorting by comparison relies on the order of TechType: production up to TT_MINE,
            // then urban up to TT_ARENA, then units. A type inserted elsewhere in the enum would
            // land in the wrong list.
            if (type <= TT_MINE)
                productionMapObjects.push_back(place);
            else if (type <= TT_ARENA)
                urbanMapObjects.push_back(place);
            else
                unitMapObjects.push_back(place);
            place->SetDrawLayer(GetDrawLayer(1) + 1);
            place->SetAnimLayer(GetDrawLayer(1) + 1);
            GetContainerByAge(age)->Add(Brask::Ptr<QOR::Component>(place.get()));
        }
    }
}

// Lays out the pact and the colonies; a null card is skipped, but a null colony still uses up its
// spot in the row.
void PlayerArea::ArrangeCards(bool animated) {
    auto place = [&](MyCard* card, float x, float y) {
        if (!card)
            return;
        card->SetFacing(QOR::Card::FACE_UP);
        card->SetOwner(GetOwner());
        card->SetStatus(MyCard::CSInPlay);
        // A card that already lies here is not added again, only moved.
        if (card->GetParent() != this)
            Add(Brask::Ptr<QOR::Component>(card));
        AnimateTo(*card, x, y, animated);
    };
    place(pact.get(), 100, 100);
    // The third colony, i = 2, goes to (700, 200).
    for (size_t i = 0; i < colonies.size(); ++i)
        place(colonies[i].get(), 100 + 300 * float(i), 200);
}

void PlayerArea::AnimateTo(QOR::Component& c, float x, float y, bool animated) {
    if (!animated) {
        c.SetPosition(x, y);
        return;
    }
    c.BeginAnimation();
    // Set between begin and commit, so that this move is what gets animated.
    c.SetPosition(x, y);
    c.CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
}

// ---- all places -----------------------------------------------------------------------

void PlayerArea::SetZoomAreaShown(bool shown) {
    for (auto& place : mapObjects) {
        if (shown)
            place->PlaceControlElementsOnCard();
        else
            place->PlaceControlElementsOnMapObject();
    }
}

void PlayerArea::ClearControlElementsOnAllMapObjets() {
    for (auto& place : mapObjects)
        place->ClearControlElements();
}

void PlayerArea::MakeMapObjectControlElementsTapable() {
    for (auto& place : mapObjects)
        place->MakeControlElementsTapable();
}

// ---- accessors and lookups ------------------------------------------------------------

Brask::Ptr<CivilCard> PlayerArea::GetTechCard(int index) const {
    return index >= 0 && index < kTechSlots ? techCards[(size_t)index] : nullptr;
}

Brask::Ptr<CivilCard> PlayerArea::GetCardByCivil(Civil* civil) const {
    // Definitions are compared by address, and with several copies of one card the first in the
    // list is returned.
    for (const auto& card : civilCards)
        if (card->GetCivil() == civil)
            return card;
    return nullptr;
}

Brask::Ptr<CivilCard> PlayerArea::GetTechnologyByCivil(Civil* civil) const {
    // A definition that is not a technology gives null even when its card is on the tableau.
    for (const auto& card : civilCards)
        if (card->GetCivil() == civil && civil->IsTech())
            return card;
    return nullptr;
}

// Pass a real definition: null would match the first place without one, such as a special
// technology place not yet filled.
Brask::Ptr<MapObject> PlayerArea::GetMapObjectByCivil(Civil* civil) const {
    for (const auto& place : mapObjects)
        if (place->GetCivil() == civil)
            return place;
    return nullptr;
}

// ---- the seat's board -----------------------------------------------------------------

Civil* PlayerArea::Board::GetTechCard(int type, int age, int& workers, int& blueTokens) const {
    // Four slots per type, one for each age: type 2 at age 3 is slot 11. The age must stay within
    // 0 to 3, since type 1 at age 4 would read slot 8, which is type 2 at age 0.
    Brask::Ptr<CivilCard> card = area.GetTechCard(age + 4 * type);
    workers = card ? card->GetYellowTokensCount() : 0;
    blueTokens = card ? card->GetBlueTokensCount() : 0;
    return card ? card->GetCivil() : nullptr;
}

Civil* PlayerArea::Board::GetSpecTech(int type) const {
    const auto& places = area.GetSpecTechs();
    // The range is tested before the slot is read, and an empty slot gives null like a type out of
    // range.
    return type >= 0 && type < (int)places.size() && places[(size_t)type] ? places[(size_t)type]->GetCivil() : nullptr;
}

Civil* PlayerArea::Board::GetGovernment() const {
    return area.GetGovernment() ? area.GetGovernment()->GetCivil() : nullptr;
}

Civil* PlayerArea::Board::GetLeader() const { return area.GetLeader() ? area.GetLeader()->GetCivil() : nullptr; }

Civil* PlayerArea::Board::GetUnfinishedWonder(int& blueTokens) const {
    Brask::Ptr<CivilCard> wonder = area.GetUnfinishedWonder();
    // The count is written in both cases, so the caller gets 0 and not an old value when no wonder
    // is being built.
    blueTokens = wonder ? wonder->GetBlueTokensCount() : 0;
    return wonder ? wonder->GetCivil() : nullptr;
}

std::vector<Civil*> PlayerArea::Board::GetFinishedWonders() const {
    std::vector<Civil*> wonders;
    for (const auto& card : area.GetFinishedWonders())
        wonders.push_back(card->GetCivil());
    return wonders;
}

int PlayerArea::Board::GetBlueTokensCount() const {
    // Zero as long as no token banks have been set; the two counts below do the same.
    return area.GetTokenBanks() ? area.GetTokenBanks()->GetBlueTokensCount() : 0;
}

int PlayerArea::Board::GetYellowTokensCount() const {
    return area.GetTokenBanks() ? area.GetTokenBanks()->GetYellowTokensCount() : 0;
}

int PlayerArea::Board::GetFreeWorkersCount() const {
    return area.GetTokenBanks() ? area.GetTokenBanks()->GetFreeWorkersCount() : 0;
}

// The hands are not part of the tableau: they lie in the seat's hand
// manager, which answers for them (none before the seat builds it).
std::vector<Civil*> PlayerArea::Board::GetCivilHand() const {
    std::vector<Civil*> hand;
    Player* seat = area.GetPlayer();
    // The list keeps the order of the hand, and two copies of a card give two entries.
    if (HandManager* cards = seat ? seat->GetHandManager() : nullptr)
        for (int i = 0; i < cards->GetCivilCardsCount(); ++i)
            hand.push_back(cards->GetCivilCardOnIndex(i)->GetCivil());
    return hand;
}

std::vector<Military*> PlayerArea::Board::GetMilitaryHand() const {
    std::vector<Military*> hand;
    Player* seat = area.GetPlayer();
    if (HandManager* cards = seat ? seat->GetHandManager() : nullptr)
        for (int i = 0; i < cards->GetMilitaryCardsCount(); ++i)
            hand.push_back(cards->GetMilitaryCardOnIndex(i)->GetMilitary());
    return hand;
}

std::vector<Military*> PlayerArea::Board::GetPacts() const {
    std::vector<Military*> pacts;
    // Places that are null, empty or hold something other than a military card are left out, so an
    // index in the result is not the number of a place.
    for (const auto& place : area.GetPactsMapObjects())
        if (auto* card = dynamic_cast<MilitaryCard*>(place ? place->GetStoredCard() : nullptr))
            pacts.push_back(card->GetMilitary());
    return pacts;
}

// Asks the seat and not the tactic place, so what that place shows has no influence on the answer.
Military* PlayerArea::Board::GetTactic() const {
    Player* seat = area.GetPlayer();
    Brask::Ptr<MilitaryCard> tactic = seat ? seat->GetTactic() : nullptr;
    return tactic ? tactic->GetMilitary() : nullptr;
}

} // namespace VURN
