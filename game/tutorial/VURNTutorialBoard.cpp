// The board parts the tutorial's steps point at, each looked up when a
// step starts; a part that is missing is null and the item that names it
// does nothing.
#include "VURNCardDetailArea.h"
#include "VURNCardRow.h"
#include "VURNHandManager.h"
#include "VURNPlayerImage.h"
#include "VURNZoomArea.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGameScene.h"
#include "VURNInGameActionSlots.h"
#include "VURNMapObject.h"
#include "VURNNationRatingsArea.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"
#include "VURNTokenBanks.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {

// Looks the technology up by type and age in the shared card data. The result is null when there
// is no loader, so callers test it before they use it as a key.
Civil* TechOf(CivilConsts::TechType type, int age) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainCivil(type, age) : nullptr;
}

// A negative index and one past the end both give null: with two tokens, indexes 0 and 1 are valid
// and 2 is not. The raw pointer does not keep the token alive; the card's list does.
QOR::Component* TokenAt(const MyCard::TokenList& tokens, int index) {
    return index >= 0 && index < (int)tokens.size() ? tokens[(size_t)index].get() : nullptr;
}

// The emphasis of the civil actions sits on the action-token panel, moved
// left onto the tokens and up.
constexpr int kPanelEmphasis = 2;
constexpr float kCivilActionsDy = -25;

} // namespace

// Slots count from 0, so RowCard(4) is the fifth slot. The card is the one lying there at the
// moment of the call, so a step that needs it after the row has moved must fetch it first.
QOR::Component* Tutorial::RowCard(int slot) const {
    GameScene* gameScene = scene.get();
    Brask::Ptr<CardRow> row = gameScene ? gameScene->GetCardRow() : nullptr;
    if (!row || slot < 0 || slot >= CardRow::GetSlotCount())
        return nullptr;
    return row->GetCardBySlotIndex(slot).get();
}

// Joins two lookups: the card data gives the technology, and the player's area gives the card that
// shows it. Either one failing gives null, which WorkerOf() and BlueTokenOf() accept.
MyCard* Tutorial::MyTechCard(CivilConsts::TechType type, int age) const {
    PlayerArea* area = MyArea();
    Civil* civil = TechOf(type, age);
    return area && civil ? area->GetCardByCivil(civil).get() : nullptr;
}

// The counterpart of MyTechCard() for the unzoomed board: the same technology, but the building on
// the map instead of its card.
QOR::Component* Tutorial::MyTechMapObject(CivilConsts::TechType type, int age) const {
    PlayerArea* area = MyArea();
    Civil* civil = TechOf(type, age);
    return area && civil ? area->GetMapObjectByCivil(civil).get() : nullptr;
}

// For buildings named by id instead of by type and age, such as the government in chapter 1.
QOR::Component* Tutorial::MyMapObject(const char* id) const {
    DataLoader* loader = DataLoader::GetInstance();
    PlayerArea* area = MyArea();
    Civil* civil = loader ? loader->TouchCertainCivil(Brask::String(id)) : nullptr;
    return area && civil ? area->GetMapObjectByCivil(civil).get() : nullptr;
}

// Takes a null card, so the result of MyTechCard() can be passed on unchecked. The index counts
// from 0 in the order of the card's yellow tokens.
QOR::Component* Tutorial::WorkerOf(MyCard* card, int index) {
    return card ? TokenAt(card->GetYellowTokens(), index) : nullptr;
}

QOR::Component* Tutorial::BlueTokenOf(MyCard* card, int index) {
    return card ? TokenAt(card->GetBlueTokens(), index) : nullptr;
}

TokenBanks* Tutorial::MyBanks() const {
    Player* me = Me();
    return me ? me->GetTokenBanks() : nullptr;
}

// The pool must be known to hold a token before front() or back() is called, as both are undefined
// on an empty container. With a single free worker, both values of the flag give the same token.
QOR::Component* Tutorial::FreeWorker(bool last) const {
    TokenBanks* banks = MyBanks();
    QOR::TokenBank* pool = banks ? banks->GetTokenBankFreeWorkers() : nullptr;
    if (!pool || pool->GetTokens().empty())
        return nullptr;
    return last ? pool->GetTokens().back().get() : pool->GetTokens().front().get();
}

// The return after the switch covers a value outside the four ratings, so the caller gets null,
// just as when the ratings area is missing.
QOR::Component* Tutorial::RatingLabel(Rating rating) const {
    GameScene* gameScene = scene.get();
    NationRatingsArea* ratings = gameScene ? gameScene->GetNationRatingsArea() : nullptr;
    if (!ratings)
        return nullptr;
    switch (rating) {
    case kFoodRating:
        return ratings->GetFoodValue();
    case kResourcesRating:
        return ratings->GetResourcesValue();
    case kScienceRating:
        return ratings->GetScienceValue();
    case kCultureRating:
        return ratings->GetCultureValue();
    }
    return nullptr;
}

QOR::Component* Tutorial::FirstSmile() const {
    TokenBanks* banks = MyBanks();
    return banks ? banks->GetFace(0) : nullptr;
}

QOR::Component* Tutorial::RaisePopulationButton() const {
    TokenBanks* banks = MyBanks();
    return banks ? banks->GetRaisePopulationButton().get() : nullptr;
}

QOR::Component* Tutorial::UndoButton() const {
    GameScene* gameScene = scene.get();
    return gameScene ? gameScene->GetUndoButton().get() : nullptr;
}

QOR::Component* Tutorial::CivilDeckOnBoard() const {
    GameScene* gameScene = scene.get();
    return gameScene ? gameScene->GetOnScreenDeck(GameScene::DT_CIVIL) : nullptr;
}

// Only queues the mark. It has to be removed with AddDelEmphasizing() like the others, and the
// panel must be on the screen by the time the mark plays.
void Tutorial::EmphasizeCivilActions(float delay) {
    GameScene* gameScene = scene.get();
    AddEmphasizing(delay, gameScene ? gameScene->GetActionSlots() : nullptr, kPanelEmphasis,
                   GetCivilActionsOffset(2), kCivilActionsDy);
}

// The enlarged copy the player reads: the card it was opened from stays
// small on its board (or hidden under a building), so marks placed by it
// would stand away from the text they point at.
QOR::Component* Tutorial::CardDetailCard() const {
    // The enlarged copy is tried first, and the card held by the detail area is used only when
    // there is no such copy.
    GameScene* gameScene = scene.get();
    CardDetailArea* detail = gameScene ? gameScene->GetCardDetailArea() : nullptr;
    if (!detail)
        return nullptr;
    if (MyCard* copy = detail->GetEnlargedCard())
        return copy;
    return detail->GetCard();
}

// Goes through the opponent's own slot for the type and age, not through the card data as
// MyTechCard() does. A slot without a technology therefore ends in null before the area is asked.
MyCard* Tutorial::OppTechCard(CivilConsts::TechType type, int age) const {
    PlayerImage* image = OppImage();
    PlayerArea* area = OppArea();
    Civil* civil = image ? image->GetSlot(type, age).civil : nullptr;
    return area && civil ? area->GetCardByCivil(civil).get() : nullptr;
}

// Gives the card as drawn in the hand, for marks and speakers. MilitaryInHand() gives the card's
// data, which game events need.
QOR::Component* Tutorial::MilitaryHandCard(Player* player, int index) {
    HandManager* hand = player ? player->GetHandManager() : nullptr;
    return hand ? (QOR::Component*)hand->GetMilitaryCardOnIndex(index) : nullptr;
}

// Reads the player's game state, not the drawn hand. The bounds check matters because scripted
// moves name a fixed position: with three cards in the hand, index 3 gives null and the caller can
// leave the move out.
Military* Tutorial::MilitaryInHand(Player* player, int index) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || index < 0 || index >= (int)image->militaryHand.size())
        return nullptr;
    return image->militaryHand[(size_t)index].military;
}

// True means that an open zoom area was closed by this call; false means that there was nothing to
// close. The session's UI is refreshed after the area is hidden, so it is brought up to date with
// the new view.
bool Tutorial::CloseZoomArea() {
    GameScene* gameScene = scene.get();
    if (!gameScene || !gameScene->IsZoomAreaShown())
        return false;
    gameScene->HideZoomArea();
    RefreshSessionUI();
    return true;
}

// Packs both counts into one number: with a weight of 10, two civil actions and one military
// action give 21. A missing opponent gives 0, the same as one with no actions left.
int Tutorial::OppActionsLeft(int civilWeight) const {
    PlayerImage* image = OppImage();
    return image ? civilWeight * image->GetCivilActions() + image->GetMilitaryActions() : 0;
}

void Tutorial::SetGuestSpeakerCard(const char* id) {
    // The old card leaves the board first: a line still pointing at it
    // finds its soft link empty.
    if (guestCard)
        guestCard->RemoveFromParent();
    guestCard = nullptr;
    DataLoader* loader = DataLoader::GetInstance();
    Civil* civil = loader ? loader->TouchCertainCivil(Brask::String(id)) : nullptr;
    // A found card implies a loader, so the loader needs no second check here. An unknown id
    // leaves the old card removed and no new one in its place.
    if (civil)
        guestCard = Brask::Ptr<QOR::Component>(loader->CreateCivilCard(civil).get());
    // guestCard holds the card, and this link follows it. It is set even when no card was made, so
    // it never keeps pointing at the previous guest.
    guestSpeakerCard = guestCard.get();
}

// Finds the one leader this tutorial deals to the player, by id, so its position in the hand does
// not matter. Null once it is no longer there.
QOR::Component* Tutorial::LeaderInHand() const {
    Player* me = Me();
    HandManager* hand = me ? me->GetHandManager() : nullptr;
    DataLoader* loader = DataLoader::GetInstance();
    Civil* leader = loader ? loader->TouchCertainCivil(Brask::String("GORVADEL_DA_MELVASI")) : nullptr;
    return hand && leader ? (QOR::Component*)hand->GetCivilCardByCivil(leader) : nullptr;
}

} // namespace VURN
