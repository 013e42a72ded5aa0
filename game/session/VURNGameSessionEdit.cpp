// Edit mode: a tester changes an offline game by hand. A card turns into
// another definition of the card data, tokens go onto or off a card in
// play, a seat's counters change. The edits act on the board and the rules
// state at once, outside any transaction, so they cannot be undone.
#include "BraskTextureAtlasHelper.h"
#include "VURNCardManager.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNEvents.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <vector>

namespace VURN {

namespace {

// The definition an edit of `operation` turns the one at `index` into, in a
// list of `types` (one type per definition, in load order). 1 and -1 step
// to the neighbour; 2 jumps to the next definition of another type, -2 to
// the previous one. Every move wraps round the list.
int editedIndex(const std::vector<int>& types, int index, int operation) {
    const int count = (int)types.size();
    const int last = count - 1;
    if (index < 0 || index >= count)
        return last;
    int next = last;
    switch (operation) {
    case 1:
        next = index + 1;
        break;
    case -1:
        next = index - 1;
        break;
    case 2:
        next = 0;
        for (int i = index + 1; i < count; ++i)
            if (types[(size_t)i] != types[(size_t)index]) {
                next = i;
                break;
            }
        break;
    case -2:
        next = last;
        for (int i = index == 0 ? last : index - 1; i >= 0; --i)
            if (types[(size_t)i] != types[(size_t)index]) {
                next = i;
                break;
            }
        break;
    default:
        break;
    }
    if (next < 0)
        return last;
    return next > last ? 0 : next;
}

template <typename Definition, typename TypeOf>
Definition* editedDefinition(const std::vector<Brask::Ptr<Definition>>& all, const Definition* current, int operation,
                             TypeOf typeOf) {
    if (all.empty())
        return nullptr;
    std::vector<int> types;
    types.reserve(all.size());
    int index = -1;
    for (size_t i = 0; i < all.size(); ++i) {
        types.push_back((int)typeOf(*all[i]));
        if (all[i].get() == current)
            index = (int)i;
    }
    return all[(size_t)editedIndex(types, index, operation)].get();
}

Player* seatOf(Brask::PlayerID id) { return BaseGameEvent::GetPlayerByID(id); }

} // namespace

void GameSession::BaseState::LoadCardsForEdit() {
    if (cardsForEditLoaded)
        return;
    const int age = session ? session->GetCurrentAge() : 0;
    // The pictures of the current and earlier ages are loaded already.
    for (int later = age + 1; later <= 3; ++later) {
        struct Atlas {
            const char* prefix;
            const char* imageExtension;
        };
        for (const Atlas& atlas : {Atlas{"Atlases/civil", ".jpg"}, Atlas{"Atlases/military", ".png"},
                                   Atlas{"Atlases/buildings", ".png"}}) {
            const Brask::String pack = Brask::String::Format("%s%d.pack", atlas.prefix, later);
            const Brask::String image = Brask::String::Format("%s%d%s", atlas.prefix, later, atlas.imageExtension);
            Brask::TextureAtlasHelper::LoadAtlas(pack.c_str(), image.c_str(), true, "");
        }
    }
    cardsForEditLoaded = true;
}

// The card is found from the event's fields alone, never from the card the
// detail area happens to show: a log replayed on another device, or later,
// must edit the same cards as the tester did, whatever its screen showed.
void GameSession::BaseState::ProcessEventEditCard(EventEditCard* event) {
    DataLoader* loader = DataLoader::GetInstance();
    if (!event || !session || !loader)
        return;
    LoadCardsForEdit();
    Player* holder = seatOf(event->ownerID);
    HandManager* hands = holder ? holder->GetHandManager() : nullptr;
    const int index = event->cardIndex;
    if (event->kind == 'm') {
        if (event->status != MyCard::CSInHand || !hands)
            return;
        Brask::Ptr<MilitaryCard> card = hands->GetMilitaryCardOnIndex(index);
        if (!card || !card->GetMilitary())
            return;
        Military* next = editedDefinition(loader->GetMilitaries(), card->GetMilitary(), event->operation,
                                          [](const Military& m) { return m.GetType(); });
        card->ChangeByMilitary(next);
        card->SetSmall();
        std::vector<MilInHand>& hand = holder->GetPlayerImage()->militaryHand;
        if (index >= 0 && index < (int)hand.size())
            hand[(size_t)index].military = next;
        return;
    }
    if (event->kind != 'c')
        return;
    Brask::Ptr<CivilCard> card;
    if (event->status == MyCard::CSInCardRow)
        card = session->GetCardRow() ? session->GetCardRow()->GetCardBySlotIndex(index) : nullptr;
    else if (event->status == MyCard::CSInHand && hands)
        card = hands->GetCivilCardOnIndex(index);
    if (!card || !card->GetCivil())
        return;
    Civil* next = editedDefinition(loader->GetCivils(), card->GetCivil(), event->operation,
                                   [](const Civil& c) { return c.GetGeneralCivilCardType(); });
    card->ChangeByCivil(next);
    card->SetSmall();
    if (event->status == MyCard::CSInCardRow) {
        session->GetCardRow()->UpdateCardRowImage();
        return;
    }
    // A new entry in the card's place: entries are shared with copies, whose
    // cards stay as they were.
    std::vector<Brask::Ptr<CivInHand>>& hand = holder->GetPlayerImage()->civilHand;
    if (index >= 0 && index < (int)hand.size())
        hand[(size_t)index] = Brask::Ptr<CivInHand>::Adopt(new CivInHand(next, hand[(size_t)index]->newlyTaken));
}

void GameSession::BaseState::ProcessEventEditCubes(EventEditCubes* event) {
    CardManager* cards = session ? session->GetCardManager() : nullptr;
    Player* holder = event ? seatOf(event->ownerID) : nullptr;
    Brask::Ptr<CivilCard> card = cards && holder ? cards->GetCivilCardByID(event->cardID) : nullptr;
    PlayerImage* image = holder ? holder->GetPlayerImage() : nullptr;
    TechSlot* slot = card && image ? image->GetCorrespondingSlot(card->GetCivil()) : nullptr;
    // Tokens go only onto a technology in play: a worker put on a slot not
    // developed is counted nowhere and is wiped when the technology comes
    // into play, so it would be lost from the population for good.
    if (!slot || !slot->developed)
        return;
    const int amount = event->amount;
    if (event->kind == 'y') {
        const int workers = slot->GetNPeople(2) + amount;
        // A negative worker count or yellow bank is a corrupt civilisation
        // (every count of people and every payment trusts them): refused.
        if (workers < 0 || image->yellowBank - amount < 0)
            return;
        if (amount == -1)
            holder->DoReturnYellowTokenToYellowBank(card);
        else if (amount == 1)
            holder->DoPutYellowTokenFromYellowBank(card);
        slot->workers = (int8_t)workers;
        image->yellowBank -= amount;
    } else if (event->kind == 'b') {
        const int tokens = slot->blueTokens + amount;
        // Likewise a negative blue-token count on the card or in the bank.
        if (tokens < 0 || image->blueBank - amount < 0)
            return;
        if (amount == -1)
            holder->DoReturnBlueToken(card, 0);
        else if (amount == 1)
            holder->DoPutBlueToken(card, 0);
        slot->blueTokens = (int8_t)tokens;
        image->blueBank -= amount;
    }
    holder->UpdateInfo(false, false);
}

void GameSession::BaseState::ProcessEventEditValues(EventEditValues* event) {
    Player* holder = event ? seatOf(event->ownerID) : nullptr;
    if (!holder)
        return;
    PlayerImage* image = holder->GetPlayerImage();
    const int amount = event->amount;
    switch (event->kind) {
    case 'a':
        if (amount >= 1)
            holder->DoUnspendCivilActions(amount);
        else
            holder->DoSpendCivilActions(-amount);
        break;
    case 'b':
        // What the bank lacks comes off the buildings' blue tokens.
        holder->DoChangeBlueBank(amount);
        break;
    case 'c':
        holder->DoChangeCulture(amount);
        break;
    case 's':
        holder->DoChangeScience(amount, false);
        break;
    case 'w':
        // New workers come out of the yellow bank. Removed ones go back from
        // the idle workers only: taking more than are idle would leave a
        // negative idle-worker count, a corrupt civilisation, so it is refused.
        if (image->yellowBank >= amount && image->freeWorkers + amount >= 0)
            holder->DoChangePopulation(amount);
        break;
    case 'y':
        if (image->yellowBank + amount >= 0)
            holder->DoChangeYellowBank(amount);
        break;
    default:
        return;
    }
    holder->UpdateInfo(false, false);
}

} // namespace VURN
