// The tableau in motion: civil cards played, replaced, discarded and
// taken back; wonders started and finished; tactics, colonies and pacts;
// the starting workers and the caduceus tokens. The rules have already
// changed; the tableau moves card components, places and pictures only.
#include "VURNPlayerArea.h"

#include "BraskResourceManager.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNTokenBanks.h"
#include "VURNZoomArea.h"
#include "VURNTokenBanks.h"

#include <algorithm>

namespace VURN {

namespace {

// Entries are compared by address, so two cards with the same content count as different.
template <typename T, typename U> bool Contains(const std::vector<Brask::Ptr<T>>& list, const U* item) {
    return std::any_of(list.begin(), list.end(), [&](const Brask::Ptr<T>& entry) { return entry.get() == item; });
}

// Drops every entry with this address and keeps the order of the rest; a missing item changes
// nothing. The list's reference goes with the entry, so a caller that still needs the object holds
// one of its own.
template <typename T, typename U> void Erase(std::vector<Brask::Ptr<T>>& list, const U* item) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Brask::Ptr<T>& entry) { return entry.get() == item; }),
               list.end());
}

// Null and cards of another kind both give null, so callers can test the result without checking
// the kind first.
CivilCard* AsCivil(MyCard* card) {
    return card && card->Is(CivilCard::ClassName()) ? static_cast<CivilCard*>(card) : nullptr;
}

MilitaryCard* AsMilitary(MyCard* card) {
    return card && card->Is(MilitaryCard::ClassName()) ? static_cast<MilitaryCard*>(card) : nullptr;
}

// Type 2 of age 1 lands in slot 9, type 10 of age 3 in slot 43, the last of the 44. Valid only for
// cards that pass HasTechSlot.
int TechIndex(const Civil* civil) { return civil->GetAge() + 4 * civil->GetTechType(); }

// Guards TechIndex. Without the age limits a card would fall into the next type's group: type 2
// with age 4 would give 12, the slot of type 3, age 0.
bool HasTechSlot(const Civil* civil) {
    return civil->IsBuildable() && civil->GetTechType() < Civil::TT_NONE && civil->GetAge() >= 0 &&
           civil->GetAge() < 4;
}

} // namespace

// ---- places of cards ------------------------------------------------------------------

Brask::Ptr<MapObject> PlayerArea::GetCardRightMapObject(MyCard* card) {
    if (!card)
        return nullptr;
    // A card that is already stored keeps its place. This pass must come before the pact branch,
    // which would otherwise build a second place for the same pact on a repeated call.
    for (const auto& place : mapObjects)
        if (place->GetStoredCard() == card)
            return place;
    if (CivilCard* civil = AsCivil(card)) {
        const Civil* def = civil->GetCivil();
        if (def && def->IsGovernment())
            return governmentMapObject;
        if (def && def->IsLeader())
            return leaderMapObject;
    } else if (MilitaryCard* military = AsMilitary(card)) {
        const Military* def = military->GetMilitary();
        if (def && def->IsColony())
            return Brask::Ptr<MapObject>(coloniesMapObject.get());
        // This lookup has a side effect: the new place is entered in the lists. A null result is
        // returned as it is, without trying the general search below.
        if (def && def->IsPact())
            return MakePactPlace(*military);
        if (def && def->IsTactic())
            return Brask::Ptr<MapObject>(tacticMapObject.get());
    }
    Brask::Ptr<MyCard> counted(card);
    // Wonders, special technologies, buildings and units arrive here. The first place in list
    // order that accepts the card wins.
    for (const auto& place : mapObjects)
        if (place->HasRightCivilOrMilitary(counted))
            return place;
    return nullptr;
}

// Nothing on the card changes until a place is found. The alpha of 0 set here is put back to 255
// by RemoveCivilCard and RemoveColony when the card leaves.
Brask::Ptr<MapObject> PlayerArea::PutCardToRightMapObject(MyCard* card) {
    Brask::Ptr<MapObject> place = GetCardRightMapObject(card);
    if (!place)
        return nullptr;
    place->PutCardScale(card);
    card->SetStatus(MyCard::CSInPlay);
    card->SetOwner(GetOwner());
    card->SetFacing(QOR::Card::FACE_UP);
    card->SetAlpha(0);
    place->UpdateImage();
    return place;
}

// Asks where a card is, not where it would go, so unlike GetCardRightMapObject it creates no
// place. A colony gets the colonies' place only while it is listed in colonies.
Brask::Ptr<MapObject> PlayerArea::GetCardMapObject(MyCard* card) const {
    if (!card)
        return nullptr;
    if (MilitaryCard* military = AsMilitary(card)) {
        const Military* def = military->GetMilitary();
        if (def && def->IsColony() && Contains(colonies, military))
            return Brask::Ptr<MapObject>(coloniesMapObject.get());
        if (def && def->IsTactic())
            return Brask::Ptr<MapObject>(tacticMapObject.get());
    }
    for (const auto& place : mapObjects)
        if (place->GetCard().get() == card)
            return place;
    return nullptr;
}

// ---- civil cards ----------------------------------------------------------------------

void PlayerArea::DoAddCivilCard(Brask::Ptr<CivilCard> card) {
    // The order matters: the replaced card goes, the new one gets its place, AddCivilCard enters
    // it in the lists, and only then are age, columns, zoom and zoom area brought up to date.
    Civil* def = card ? card->GetCivil() : nullptr;
    if (!def)
        return;
    // What the card replaces leaves first.
    switch (def->GetGeneralCivilCardType()) {
    case GCT_SPECIAL_TECH:
        // specTechs is empty until AddCivilCard sizes it, hence the bound check. An empty slot
        // passes null, which DoDiscardCivilCard ignores.
        if (def->GetSpecTechType() < (int)specTechs.size())
            DoDiscardCivilCard(specTechs[(size_t)def->GetSpecTechType()]);
        break;
    // The card is passed by value, so the copy keeps it alive while RemoveCivilCard clears the
    // leader member. The government works the same way.
    case GCT_LEADER: DoDiscardCivilCard(leader); break;
    case GCT_GOVERNMENT: DoDiscardCivilCard(government); break;
    case GCT_WONDER: {
        // Starting a wonder finishes the one under way, which moves its place to the finished list
        // and leaves the member null, so a new place is made below. When an unfinished wonder was
        // removed instead, its empty place is still there and is used again.
        DoFinishWonder();
        if (!unfinishedWonderMapObject) {
            unfinishedWonderMapObject = MakePlace(cardLayer.get());
            unfinishedWonderMapObject->SetOwner(GetOwner());
            unfinishedWonderMapObject->SetCivilType(GCT_WONDER);
            if (QOR::Area* row = GetContainerByAge(4))
                row->Add(Brask::Ptr<QOR::Component>(unfinishedWonderMapObject.get()));
        }
        break;
    }
    default:
        if (HasTechSlot(def))
            DoDiscardCivilCard(techCards[(size_t)TechIndex(def)]);
        break;
    }
    // Without a place the method stops before AddCivilCard, so the lists that the rules read do
    // not learn of a card that stands nowhere.
    Brask::Ptr<MapObject> place = PutCardToRightMapObject(card.get());
    if (!place)
        return;
    card->SetAngle(0);
    card->SetFacing(QOR::Card::FACE_UP);
    AddCivilCard(card);
    if (def->IsBuildable()) {
        // Playing a card can only raise the age and append a type. With types {0, 1}, a first card
        // of type 5 gives {0, 1, 5} and a second one adds nothing. Lowering either is left to
        // RecalculateMaxAgeAndDevelopedUrbans.
        maxAge = std::max(maxAge, def->GetAge());
        if (def->IsUrbanBuilding() &&
            std::find(buildingTypes.begin(), buildingTypes.end(), (int32_t)def->GetTechType()) == buildingTypes.end())
            buildingTypes.push_back(def->GetTechType());
    }
    place->UpdateImage();
    PositionMapObject(place);
    place->ArrangeCardSlot();
    RecalculateMapZoom(true);
    // The numbers are the zoom area's view types. View 0 is refreshed by tactics too, and 5 by
    // colonies; a leader refreshes none.
    switch (def->GetGeneralCivilCardType()) {
    case GCT_PRODUCTION:
    case GCT_URBAN: CheckAndRefreshZoomArea(1); break;
    case GCT_UNIT: CheckAndRefreshZoomArea(0); break;
    case GCT_SPECIAL_TECH:
    case GCT_GOVERNMENT: CheckAndRefreshZoomArea(2); break;
    case GCT_WONDER: CheckAndRefreshZoomArea(4); break;
    default: break;
    }
}

void PlayerArea::AddCivilCard(Brask::Ptr<CivilCard> card) {
    // Enters the card in the lists without placing it or laying anything out; DoAddCivilCard does
    // that around this call.
    Civil* def = card ? card->GetCivil() : nullptr;
    if (!def)
        return;
    card->SetStatus(MyCard::CSInPlay);
    card->SetFacing(QOR::Card::FACE_UP);
    civilCards.push_back(card);
    switch (def->GetGeneralCivilCardType()) {
    case GCT_PRODUCTION:
    case GCT_URBAN:
    case GCT_UNIT:
        // The slot is what the rules, the starting tokens and later replacements go by. A card
        // without a slot is still kept in civilCards.
        if (HasTechSlot(def))
            techCards[(size_t)TechIndex(def)] = card;
        card->SetCanHaveYellowTokens();
        if (def->IsProdBuilding())
            card->SetCanHaveBlueTokens();
        // The tactic's picture is redrawn after the slot is filled; RemoveCivilCard does the same
        // after clearing it.
        if (def->IsUnit() && tacticMapObject)
            tacticMapObject->UpdateImage();
        break;
    case GCT_SPECIAL_TECH:
        if (def->GetSpecTechType() < 4) {
            // The index is the special technology's type, so the vector gets its full size at
            // once. A first card of type 2 gives null, null, card, null.
            if (specTechs.size() < 4)
                specTechs.resize(4);
            specTechs[(size_t)def->GetSpecTechType()] = card;
        }
        break;
    case GCT_WONDER:
        unfinishedWonder = card;
        card->SetCanHaveBlueTokens();
        break;
    case GCT_LEADER: leader = card; break;
    case GCT_GOVERNMENT: government = card; break;
    default: break;
    }
    if (def->IsBuildable())
        UpdateLowerBuildingImage(def);
    card->SetOwner(GetOwner());
}

void PlayerArea::UpdateLowerBuildingImage(Civil* civil) {
    // Age 0 has no age below it.
    if (!civil || civil->GetAge() == 0)
        return;
    for (const auto& place : mapObjects) {
        const Civil* other = place->GetCivil();
        if (!other || other->GetAge() != civil->GetAge() - 1)
            continue;
        // A unit refreshes all units one age below, whatever their type, while a building
        // refreshes only its own type. An age 2 building of type 3 redraws places with age 1 and
        // type 3. The TT_NONE test keeps cards without a type from matching each other.
        const bool sameKind = (other->IsUnit() && civil->IsUnit()) ||
                              (other->GetTechType() == civil->GetTechType() && civil->GetTechType() < TT_NONE);
        if (sameKind)
            place->UpdateImage();
    }
}

void PlayerArea::RemoveCivilCard(Brask::Ptr<CivilCard> card) {
    Civil* def = card ? card->GetCivil() : nullptr;
    if (!def)
        return;
    card->SetAlpha(255);
    Erase(civilCards, card.get());
    // Found while the card is still stored there. The local reference also keeps a finished
    // wonder's place alive when the branch below drops it from its list.
    Brask::Ptr<MapObject> place = GetCardRightMapObject(card.get());
    switch (def->GetGeneralCivilCardType()) {
    case GCT_UNIT:
        // The slot is cleared only if it still holds this very card, so removing an old card
        // cannot wipe out a successor already entered. The other branches make the same test.
        if (HasTechSlot(def) && techCards[(size_t)TechIndex(def)] == card)
            techCards[(size_t)TechIndex(def)] = nullptr;
        if (tacticMapObject)
            tacticMapObject->UpdateImage();
        break;
    case GCT_SPECIAL_TECH:
        if (def->GetSpecTechType() < (int)specTechs.size() && specTechs[(size_t)def->GetSpecTechType()] == card)
            specTechs[(size_t)def->GetSpecTechType()] = nullptr;
        break;
    case GCT_WONDER:
        // Only the card is forgotten. The place stays in unfinishedWonderMapObject, ready for the
        // next wonder.
        if (unfinishedWonder == card) {
            unfinishedWonder = nullptr;
        } else {
            // The finished wonder that was removed leaves with its own place,
            // not the newest: the rules read the finished wonders from these
            // lists, and dropping the newest would keep the removed wonder
            // and lose one still built.
            auto found = std::find(finishedWonders.begin(), finishedWonders.end(), card);
            if (found != finishedWonders.end()) {
                // Wonders and their places run in parallel, so one index serves both. Removing the
                // second of three erases index 1 in each list and leaves the first and third
                // paired.
                const size_t index = size_t(found - finishedWonders.begin());
                finishedWonders.erase(found);
                if (index < finishedWonderMapObjects.size())
                    finishedWonderMapObjects.erase(finishedWonderMapObjects.begin() + (long)index);
            }
        }
        break;
    case GCT_LEADER:
        if (leader == card)
            leader = nullptr;
        break;
    case GCT_GOVERNMENT:
        if (government == card)
            government = nullptr;
        break;
    default:
        if (HasTechSlot(def) && techCards[(size_t)TechIndex(def)] == card)
            techCards[(size_t)TechIndex(def)] = nullptr;
        break;
    }
    if (place)
        place->RemoveCard();
    // This must follow RemoveCard, because the recalculation counts only places that still store a
    // card. It also refits the zoom itself, so only the other branch calls RecalculateMapZoom
    // directly.
    if (def->IsBuildable()) {
        RecalculateMaxAgeAndDevelopedUrbans();
        UpdateLowerBuildingImage(def);
    } else {
        RecalculateMapZoom(true);
    }
    RemoveCardFormZoomArea(card.get());
}

void PlayerArea::DoDiscardCivilCard(Brask::Ptr<CivilCard> card) {
    if (!card)
        return;
    // Opened before the card leaves its place and committed after the deck has taken it, so the
    // whole move belongs to one animation. Without a scene the card still leaves the tableau but
    // enters no deck.
    card->BeginAnimation();
    RemoveCivilCard(card);
    Brask::Ptr<GameScene> scene = GetSessionScene();
    if (scene && scene->GetCivilDiscard())
        scene->GetCivilDiscard()->AddCardToDeck(card.get(), true);
    card->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
}

void PlayerArea::ReplacePlayedCard(Civil* oldCivil, Civil* newCivil) {
    Brask::Ptr<MapObject> place = GetMapObjectByCivil(oldCivil);
    if (!place || !newCivil)
        return;
    // The card component stays the same object and only its definition changes, so the lists that
    // point to it need no update.
    place->SetCivil(newCivil);
    if (CivilCard* stored = AsCivil(place->GetStoredCard())) {
        stored->ChangeByCivil(newCivil);
        stored->SetBig();
    }
    place->InvalidateImage();
    place->UpdateImage();
}

// The highest age and the types cannot be lowered from the removed card alone, as another card may
// share them, so both are gathered afresh from the places.
void PlayerArea::RecalculateMaxAgeAndDevelopedUrbans() {
    int32_t highest = 0;
    std::vector<int32_t> collected;
    for (const auto& place : mapObjects) {
        // A place can have a civil without storing a card; such a place does not count as built.
        const Civil* civil = place->GetCivil();
        if (!place->HasStoredCard() || !civil || !civil->IsBuildable())
            continue;
        highest = std::max(highest, civil->GetAge());
        if (civil->IsUrbanBuilding() &&
            std::find(collected.begin(), collected.end(), (int32_t)civil->GetTechType()) == collected.end())
            collected.push_back(civil->GetTechType());
    }
    maxAge = highest;
    // Surviving types keep their order and so their columns: {0, 1, 5, 7} with only 0, 1 and 7
    // built becomes {0, 1, 7}. The loop runs backwards so that an erase does not shift entries
    // still to be tested, and it stops before touching indices 0 and 1.
    if (collected.size() != buildingTypes.size()) {
        // Lab and temple keep their columns.
        for (size_t i = buildingTypes.size(); i > 2; --i)
            if (std::find(collected.begin(), collected.end(), buildingTypes[i - 1]) == collected.end())
                buildingTypes.erase(buildingTypes.begin() + (long)(i - 1));
        // Types that are built but not yet listed go to the end, leaving the existing columns
        // alone.
        for (int32_t type : collected)
            if (std::find(buildingTypes.begin(), buildingTypes.end(), type) == buildingTypes.end())
                buildingTypes.push_back(type);
    }
    RecalculateMapZoom(true);
}

// ---- wonders --------------------------------------------------------------------------

void PlayerArea::DoFinishWonder() {
    if (!unfinishedWonder)
        return;
    // Wonder and place are pushed together, even if the place is null, so that the two lists stay
    // in step. The card stays in civilCards, since it is still on the tableau.
    finishedWonders.push_back(unfinishedWonder);
    finishedWonderMapObjects.push_back(unfinishedWonderMapObject);
    unfinishedWonder = nullptr;
    unfinishedWonderMapObject = nullptr;
    if (finishedWonderMapObjects.back())
        finishedWonderMapObjects.back()->UpdateImage();
}

bool PlayerArea::DoUnfinishLastWonder() {
    // Both lists are tested before anything changes, as one entry is taken from the back of each.
    if (finishedWonders.empty() || finishedWonderMapObjects.empty())
        return false;
    unfinishedWonder = finishedWonders.back();
    // The empty place made for a next wonder leaves the list but stays a
    // child of its row: the wonder returns to its own place.
    if (unfinishedWonderMapObject)
        Erase(mapObjects, unfinishedWonderMapObject.get());
    unfinishedWonderMapObject = finishedWonderMapObjects.back();
    finishedWonders.pop_back();
    finishedWonderMapObjects.pop_back();
    return true;
}

// ---- tactics --------------------------------------------------------------------------

void PlayerArea::PlayTactic(MilitaryCard* card) {
    // Takes the steps of PutCardToRightMapObject directly on the tactic place. No card list is
    // updated here; the place itself holds the tactic.
    if (!card || !tacticMapObject)
        return;
    tacticMapObject->PutCardScale(card);
    card->SetStatus(MyCard::CSInPlay);
    card->SetOwner(GetOwner());
    card->SetFacing(QOR::Card::FACE_UP);
    card->SetAlpha(0);
    tacticMapObject->UpdateImage();
    CheckAndRefreshZoomArea(0);
}

void PlayerArea::RemoveTactic(MilitaryCard* card) {
    if (!card || !tacticMapObject)
        return;
    tacticMapObject->RemoveCard(card);
    tacticMapObject->UpdateImage();
    card->SetAlpha(255);
    RemoveCardFormZoomArea(card);
}

// ---- colonies -------------------------------------------------------------------------

void PlayerArea::AddColony(MilitaryCard* card, int index) {
    if (!card)
        return;
    // With three colonies, -1 and 7 both become 3 and append, while 1 inserts before the second.
    // Clamping keeps the insert within the vector.
    if (index < 0 || index > (int)colonies.size())
        index = (int)colonies.size();
    colonies.insert(colonies.begin() + index, Brask::Ptr<MilitaryCard>(card));
    card->SetBig();
    PutCardToRightMapObject(card);
    CheckAndRefreshZoomArea(5);
}

void PlayerArea::RemoveColony(MilitaryCard* card, bool keep) {
    // A card that is not in colonies leaves the lists alone and only has the picture redrawn.
    if (card && Contains(colonies, card)) {
        // The destroyed list takes its own reference before colonies lets go of the card. It works
        // as a stack, with PopLastDestroyedColony taking from the same end.
        if (keep)
            destroyedColonies.push_back(card);
        if (coloniesMapObject)
            coloniesMapObject->RemoveCard(card);
        card->SetAlpha(255);
        Erase(colonies, card);
        RemoveCardFormZoomArea(card);
    }
    if (coloniesMapObject)
        coloniesMapObject->UpdateImage();
}

Brask::Ptr<MilitaryCard> PlayerArea::PopLastDestroyedColony() {
    // Only hands the card back; returning it to the tableau takes a separate AddColony.
    if (destroyedColonies.empty())
        return nullptr;
    Brask::Ptr<MilitaryCard> last = destroyedColonies.back();
    destroyedColonies.pop_back();
    return last;
}

// ---- pacts ----------------------------------------------------------------------------

namespace {

// The holder's colour, then side A's and side B's.
void PactColours(const MilitaryCard& card, Brask::Color out[3]) {
    out[0] = card.GetHolderColor();
    out[1] = card.GetSideAColor();
    out[2] = card.GetSideBColor();
}

// The first colour and the other side's: the second, or the third when the
// second is the first.
void PactSides(const MilitaryCard& card, Brask::Color& first, Brask::Color& second) {
    Brask::Color colours[3];
    PactColours(card, colours);
    first = colours[0];
    // Holder red with sides red and blue gives red, blue; sides blue and red give the same pair.
    // The order of the sides therefore does not matter when pacts are compared.
    second = colours[1] == colours[0] ? colours[2] : colours[1];
}

} // namespace

Brask::Ptr<MapObject> PlayerArea::MakePactPlace(MilitaryCard& card) {
    Brask::Color colours[3];
    PactColours(card, colours);
    // A colour of 0 counts as not set. Testing before the place is built keeps half-described
    // pacts out of both lists.
    if (!colours[0] || !colours[1] || !colours[2])
        return nullptr;
    Brask::Ptr<MapObject> place(new MapObject(cardLayer.get()));
    place->SetOwner(GetOwner());
    place->SetMilitary(card.GetMilitary());
    // Both lists are needed: mapObjects serves the general card lookups, pactsMapObjects the
    // removal of a pact by its definition and colours.
    pactsMapObjects.push_back(place);
    mapObjects.push_back(place);
    if (specialArea)
        specialArea->Add(Brask::Ptr<QOR::Component>(place.get()));
    return place;
}

void PlayerArea::AddPact(MilitaryCard* card, bool holder) {
    if (!card)
        return;
    card->SetFacing(QOR::Card::FACE_UP);
    card->SetStatus(MyCard::CSInPlay);
    card->SetOwner(GetOwner());
    // A pact without its colours has no place and stays off the tableau.
    Brask::Ptr<MapObject> place = PutCardToRightMapObject(card);
    if (!place)
        return;
    // Only the holder's tableau remembers the pact. The partner's shows it in a place too, but its
    // pact member is left as it was.
    if (holder)
        pact = card;
    place->UpdateImage();
    PositionMapObject(place);
    place->ArrangeCardSlot();
}

// Only forgets the holder's card, whichever card is passed. Its place is taken down by
// RemovePactByMilitary.
void PlayerArea::RemovePact(MilitaryCard*) { pact = nullptr; }

void PlayerArea::RemovePactByMilitary(Brask::Ptr<Military> military, bool holder, Brask::Color partner) {
    Player* owner = GetPlayer();
    // Without an owner the colour is 0. Pact places are made only for cards whose three colours
    // are set, so nothing matches then.
    const Brask::Color own = owner ? owner->GetPlayerColor() : Brask::Color(0);
    for (const auto& place : pactsMapObjects) {
        MilitaryCard* card = AsMilitary(place->GetStoredCard());
        if (!card || place->GetMilitary() != military.get())
            continue;
        Brask::Color first, second;
        PactSides(*card, first, second);
        // For a pact held by red with blue, red's tableau is called with holder true and partner
        // blue, and blue's with holder false and partner red. Both calls find the same pair, red
        // then blue.
        const bool matches = holder ? first == own && second == partner : first == partner && second == own;
        if (!matches)
            continue;
        // These two references outlive the removal below. The loop variable refers into
        // pactsMapObjects and is no longer valid once the entry is erased, which is also why the
        // loop ends right after the first match.
        Brask::Ptr<MilitaryCard> removed(card);
        Brask::Ptr<MapObject> keep = place;
        removed->RemovePactProperties();
        keep->RemoveCard();
        // Only the holder's side hands the card to the session and the discard, so a pact shown on
        // two tableaus is not recorded twice.
        if (holder) {
            GameSession* session = GetVURNGameSession();
            Brask::Ptr<GameScene> scene = GetSessionScene();
            const int age = military ? military->GetAge() : 0;
            InvisibleDeck* discard = scene ? scene->GetMilitaryDiscard(age) : nullptr;
            // The pact leaves its parent before the discard takes it: taken
            // off afterwards, it would stay in the discard's list but be no
            // child of it, and a deck's children are its list.
            if (pact)
                pact->RemoveFromParent();
            pact = nullptr;
            // Up to rules version 4002 the card goes on top of its age's
            // military discard as well.
            if (session && discard && session->GetVersion() <= 4002)
                discard->AddCardToDeck(removed.get(), true);
            if (session)
                session->AddToRemovedCards(removed);
        }
        // RemoveMapObject erases from the list it is given and no other, so mapObjects needs its
        // own erase.
        RemoveMapObject(pactsMapObjects, keep.get());
        Erase(mapObjects, keep.get());
        break;
    }
    if (!pactsMapObjects.empty())
        PositionMapObject(pactsMapObjects.front());
}

void PlayerArea::RemoveMapObject(std::vector<Brask::Ptr<MapObject>>& list, MapObject* place) {
    // A place outside this list is left untouched, card included.
    if (!place || !Contains(list, place))
        return;
    Brask::Ptr<MapObject> keep(place);
    place->RemoveCard();
    place->UpdateImage();
    Erase(list, place);
}

// ---- zoom area ------------------------------------------------------------------------

namespace {

// The scene's zoom area when it is shown for this tableau's owner.
ZoomArea* ZoomAreaOf(const PlayerArea& tableau) {
    Brask::Ptr<GameScene> scene = GetSessionScene();
    ZoomArea* zoom = scene ? scene->GetZoomArea() : nullptr;
    // One null covers all the cases: no scene, no zoom area, one that is hidden, or one showing
    // another player.
    return zoom && zoom->IsShown() && zoom->GetPlayer() == tableau.GetPlayer() ? zoom : nullptr;
}

} // namespace

void PlayerArea::CheckAndRefreshZoomArea(int viewType) {
    ZoomArea* zoom = ZoomAreaOf(*this);
    // Showing the same view again makes it pick up the change; a different open view is left
    // alone.
    if (zoom && zoom->GetViewType() == viewType)
        zoom->Show(GetPlayer(), viewType);
}

void PlayerArea::RemoveCardFormZoomArea(MyCard* card) {
    // No view type is tested here: whatever view is open for this player is told to drop the card
    // and close the gap.
    if (ZoomArea* zoom = ZoomAreaOf(*this)) {
        zoom->RemoveCard(card);
        zoom->ArrangeZoomArea(true);
    }
}

// ---- tokens ---------------------------------------------------------------------------

void PlayerArea::CreateStartingTokens() {
    // An empty slot simply gets no tokens. The indices are age + 4 x type, so 0, 4, 8 and 28 are
    // age 0 cards of types 0, 1, 2 and 7, and 43 is type 10 of age 3.
    auto put = [&](int index, int count) {
        if (Brask::Ptr<CivilCard> card = techCards[(size_t)index])
            CreateYellowTokens(card, count);
    };
    put(0, 2);
    put(4, 2);
    put(8, 1);
    Player* owner = GetPlayer();
    GameSession* session = GetVURNGameSession();
    // The flag is tested first, so it also applies in a tutorial. The last worker goes to slot 43
    // instead of 28; with all slots filled that makes 2 + 2 + 1 + 1 = 6 workers, or 5 in a
    // tutorial without the flag.
    if (owner && owner->HasFlag("startingAirForces"))
        put(43, 1);
    else if (!session || !session->IsTutorial())
        put(28, 1);
    RecalculateMapZoom(false);
}

void PlayerArea::CreateYellowTokens(Brask::Ptr<CivilCard> card, int count) {
    if (!card)
        return;
    Brask::Ptr<MapObject> place = GetCardMapObject(card.get());
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    Brask::Texture* texture = resources ? resources->GetTexture("GameScene/TokenYellow.png", true) : nullptr;
    for (int i = 0; i < count; ++i) {
        Brask::Ptr<QOR::Token> token(new QOR::Token(texture));
        // A card standing in a card slot gets its token through the place; any other card takes it
        // directly.
        const bool inSlot = card->GetParent() && card->GetParent()->Is(QOR::CardSlot::CLASS_NAME);
        if (inSlot && place)
            place->PutYellowToken(token.get());
        else
            card->PutYellowToken(token);
    }
    if (place)
        place->UpdateImage();
}

// ---- the caduceus tokens of the leader Quosimenes --------------------------------------

void PlayerArea::AddQuosimenesToken() {
    if (!governmentMapObject || !leaderMapObject)
        return;
    MapObject& gov = *governmentMapObject;
    Brask::Ptr<QOR::Area> token(new QOR::Area("GameScene/caduceus.png", BgImage));
    // Keeps the picture's proportions: 100 by 200 gives 0.5, so on a government 300 high the token
    // is 25 by 50. A picture without height counts as square, which avoids a division by zero.
    const float ratio = token->GetHeight() > 0 ? token->GetWidth() / token->GetHeight() : 1.0f;
    const float height = gov.GetHeight() / 6;
    token->SetSize(height * ratio, height);
    token->SetPivot(0.5f, 0.5f);
    // Entered before the position is worked out, because its slot below comes from the new size of
    // the list.
    quosimenesTokens.push_back(token);
    // Three times bigger over the leader, then into its slot on the government.
    leaderMapObject->Add(Brask::Ptr<QOR::Component>(token.get()));
    token->SetAnimLayer(7);
    token->SetDrawLayer(gov.GetDrawLayer(1) + 1);
    token->CenterX();
    token->CenterY();
    // Alpha 0 at the leader is the starting state. The first second brings the token to full alpha
    // at scale 3 in the middle of the government, the next shrinks it into its slot.
    token->SetAlpha(0);
    token->BeginAnimation();
    token->SetScaleXY(3, 3);
    token->SetAlpha(255);
    gov.Add(Brask::Ptr<QOR::Component>(token.get()));
    token->CenterX();
    token->CenterY();
    token->AddAnimationKeyframe(1.0f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    token->SetScaleXY(1, 1);
    // The n-th token stands at n sixths of the width: on a government 600 wide the first is at
    // 100, the second at 200.
    token->SetPosition(gov.GetWidth() * float(quosimenesTokens.size()) / 6, gov.GetHeight() * 2 / 3);
    token->AddAnimationKeyframe(1.0f, Brask::ANIM_EASE_CUB_INOUT, Brask::ANIM_EASE_CUB_INOUT);
}

void PlayerArea::TransformQuosimenesToken() {
    if (quosimenesTokens.empty() || !tokenBanks || !tokenBanks->GetTokenBankYellow())
        return;
    QOR::TokenBank* bank = tokenBanks->GetTokenBankYellow();
    // The yellow token must already be in the bank. If the bank is empty, the caduceus just
    // disappears without a flight.
    Brask::Ptr<QOR::Token> yellow = bank->GetLastToken();
    Brask::Ptr<QOR::Area> caduceus = quosimenesTokens.back();
    quosimenesTokens.pop_back();
    if (!yellow) {
        caduceus->RemoveFromParent();
        return;
    }
    yellow->SetAlpha(0);
    // The caduceus flies into the yellow bank and becomes the token there.
    caduceus->BeginAnimation();
    bank->Add(Brask::Ptr<QOR::Component>(caduceus.get()));
    // Finds the yellow token's centre whatever its pivot, since the caduceus is placed by its own
    // centre. At x 10 and width 40, pivot 0 gives 30 and pivot 0.5 gives 10.
    caduceus->SetPosition(yellow->GetX() + (0.5f - yellow->GetPivot().x) * yellow->GetWidth(),
                          yellow->GetY() + (0.5f - yellow->GetPivot().y) * yellow->GetHeight());
    caduceus->SetScaleXY(2, 2);
    caduceus->AddAnimationKeyframe(1.0f, Brask::ANIM_EASE_CUB_INOUT, Brask::ANIM_EASE_CUB_INOUT);
    // Ends at the yellow token's visible height: 30 at scale 1 against a caduceus 60 high gives
    // 0.5.
    const float s =
        caduceus->GetHeight() > 0 ? yellow->GetHeight() * yellow->GetScaleY() / caduceus->GetHeight() : 1.0f;
    caduceus->SetScaleXY(s, s);
    caduceus->SetAlpha(0);
    caduceus->AddAnimationKeyframe(1.0f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    caduceus->SetAnimationAutoRemoveCallback();
    yellow->BeginAnimation();
    // The delay equals the caduceus's first keyframe, so the token fades in during the same second
    // in which the caduceus fades out.
    yellow->AddAnimationDelay(1.0f);
    yellow->SetAlpha(255);
    yellow->AddAnimationKeyframe(1.0f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

// ---- effects --------------------------------------------------------------------------

void PlayerArea::PlayConstructionParticleEffect(Civil* civil) {
    // A civil without a place on this tableau plays no effect; the destruction effect behaves
    // alike.
    if (Brask::Ptr<MapObject> place = GetMapObjectByCivil(civil))
        place->PlayConstructionParticleEffect();
}

void PlayerArea::PlayDestructionParticleEffect(Civil* civil) {
    if (Brask::Ptr<MapObject> place = GetMapObjectByCivil(civil))
        place->PlayDestructionParticleEffect();
}

} // namespace VURN
