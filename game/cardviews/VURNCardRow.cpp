/*
 * Keeps the cards of the row in 13 slots and derives everything else from them. PutCardToSlot
 * brings cards in, RemoveCardFromSlot takes them out, and UpdateCardRowImage copies the slots'
 * contents into the image, so code that only removes cards has to rebuild the image afterwards. A
 * refill needs the order discard, compact, fill: filling starts at the first empty slot from the
 * left and would otherwise put new cards in front of older ones. Costs and tooltips are worked out
 * per player from the session, so they are refreshed apart from the card moves.
 */
#include "VURNCardRow.h"

#include "BraskBaseGame.h"
#include "BraskCamera3D.h"
#include "BraskUtils.h"
#include "QORGame.h"
#include "QORUIManager.h"
#include "VURNDeck.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNSounds.h"

#include <algorithm>

namespace VURN {

namespace {

// Slot x positions: about 151 apart within a cost group, 182 between groups.
constexpr float kSlotX[CardRowImage::kSlotCount] = {11,  162, 313,  465,  617,  799, 950,
                                                    1101, 1253, 1435, 1586, 1737, 1889};
constexpr float kSlotY = 2;
constexpr float kRowWidth = 2048, kRowHeight = 176;
constexpr float kDealGap = 0.25f;      // seconds between two dealt cards
constexpr float kDealDuration = 1.0f;
constexpr float kDiscardStep = 0.15f;  // seconds between two discarded cards
constexpr float kDiscardDuration = 0.7f;
constexpr int kDealLayer = 4, kDiscardLayer = 6;

// The board's interface scaling; 1 while no game scene is current.
float BoardScaling() {
    GameScene* scene = GetVURNScene();
    return scene ? scene->GetUIScaling() : 1.0f;
}

// Zero stands for "no session"; UpdateCardRowImage relies on it to mark no slots.
int SessionPlayers() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetPlayersCount() : 0;
}

// The class check comes before the cast, so a null pointer and a card of another class both end as
// null and callers test only once.
Brask::Ptr<CivilCard> AsCivilCard(QOR::Card* card) {
    return card && card->Is(CivilCard::ClassName()) ? Brask::Ptr<CivilCard>(static_cast<CivilCard*>(card)) : nullptr;
}

} // namespace

// ---- the row's rules ----------------------------------------------------------

int CardRow::GetSlotCostbyIndex(int index) {
    // The borders have to agree with kSlotX, where the wider gaps lie before index 5 (617 to 799)
    // and index 9 (1253 to 1435).
    if (index < 5)
        return 1;
    return index < 9 ? 2 : 3;
}

// Two players give 3, three give 2, four give 1. Six give -1 and none give 5, so callers clamp the
// result, let a loop run zero times, or check the count of players first.
int CardRow::GetNumCardsToDiscard(int players) { return players == 1 ? 3 : 5 - players; }

int CardRow::CountCardsToBeRefilled(int players) const {
    // More than four players would clear a negative number of slots; none are cleared then.
    int cleared = std::clamp(GetNumCardsToDiscard(players), 0, GetSlotCount());
    // Cleared slots count whether they hold a card or not, since they are empty by the time of the
    // refill. With three players and slots 1, 4 and 7 empty, the result is 2 + 2 = 4; slot 1 is
    // not counted twice.
    int count = cleared;
    for (int i = cleared; i < GetSlotCount(); ++i) {
        if (!slots[(size_t)i]->GetCard())
            ++count;
    }
    return count;
}

// ---- construction and placement ------------------------------------------------

CardRow::CardRow() : QOR::Area(BgNone), image(new CardRowImage()) {
    for (int i = 0; i < GetSlotCount(); ++i) {
        Brask::Ptr<CardRowSlot> slot(new CardRowSlot());
        // Sized before the cost is set, so the balls get their size at once.
        slot->SetPosition(kSlotX[i], kSlotY);
        slot->SetSize(kSlotWidth, kSlotHeight);
        slot->SetCivilActionCost(GetSlotCostbyIndex(i));
        slot->SetBgType(BgNone);
        // The index of a slot is its place in the vector, not its place among the row's children.
        AddAsFirst(slot);
        slots.push_back(slot);
    }
}

CardRow::~CardRow() {
    image = nullptr;
    slots.clear();
}

// Also the target of OutZoomArea, so a change here moves the place the row slides back to as well.
void CardRow::SetStartPosition() {
    SetPosition(Brask::Utils::IsDisplayWithScreenCutouts() ? 90.0f : 0.0f, 85.0f * BoardScaling());
    SetSize(kRowWidth, kRowHeight);
}

void CardRow::InZoomArea() {
    // An earlier slide may still be running when the zoom changes; it is dropped so that only the
    // new one moves the row.
    clearAnimations();
    BeginAnimation();
    // The foot of the row ends at 86 scaled units: at scaling 1 and a height of 176 the y is 86 -
    // 176 = -90.
    SetPosition(GetX(), 86.0f * BoardScaling() - GetHeight());
    AddAnimationKeyframe(0.6f, Brask::AnimEaseType(1), Brask::AnimEaseType(1));
    // Hidden only in the second keyframe, after the slide, so the row can be seen moving away.
    SetVisible(false);
    AddAnimationKeyframe(0.5f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    // `true` takes the tap off the list: the hidden row takes none.
    AcceptTap(true);
}

void CardRow::OutZoomArea() {
    clearAnimations();
    BeginAnimation();
    // Shown before the position changes, so the way back is visible from its start.
    SetVisible(true);
    SetStartPosition();
    AddAnimationKeyframe(0.6f, Brask::AnimEaseType(1), Brask::AnimEaseType(1));
    CommitAnimation(ANIM_DURATION, Brask::AnimEaseType(0));
    AcceptTap(false);
}

// ---- queries --------------------------------------------------------------------

Brask::Ptr<CardRowSlot> CardRow::GetSlotbyIndex(int index) const {
    return validIndex(index) ? slots[(size_t)index] : nullptr;
}

int CardRow::GetSlotIndex(const Brask::Ptr<CardRowSlot>& slot) const {
    // A null slot fails the loop condition at once and gives -1.
    for (int i = 0; slot && i < GetSlotCount(); ++i) {
        if (slots[(size_t)i] == slot)
            return i;
    }
    return -1;
}

Brask::Ptr<CivilCard> CardRow::GetCardBySlotIndex(int index) const {
    return validIndex(index) ? AsCivilCard(slots[(size_t)index]->GetCard().get()) : nullptr;
}

Civil* CardRow::GetCivilInSlot(int index) const {
    Brask::Ptr<CivilCard> card = GetCardBySlotIndex(index);
    return card ? card->GetCivil() : nullptr;
}

Brask::Ptr<CivilCard> CardRow::GetCardBySlot(const Brask::Ptr<CardRowSlot>& slot) const {
    return slot ? AsCivilCard(slot->GetCard().get()) : nullptr;
}

Brask::Ptr<CardRowSlot> CardRow::GetSlotByCard(const Brask::Ptr<CivilCard>& card) const {
    int index = GetSlotIndexByCard(card);
    return index >= 0 ? slots[(size_t)index] : nullptr;
}

// Compares pointers, so the same card object has to be passed, not another card with the same
// definition. A null card equals the null of an empty slot, which is how GetFirstFreeSlotFromLeft
// finds a gap.
int CardRow::GetSlotIndexByCard(const Brask::Ptr<CivilCard>& card) const {
    for (int i = 0; i < GetSlotCount(); ++i) {
        if (slots[(size_t)i]->GetCard().get() == static_cast<QOR::Card*>(card.get()))
            return i;
    }
    return -1;
}

int CardRow::GetNumOfEmptySlots() const {
    return (int)std::count_if(slots.begin(), slots.end(),
                              [](const Brask::Ptr<CardRowSlot>& slot) { return !slot->GetCard(); });
}

Brask::Ptr<CardRowSlot> CardRow::GetFirstFreeSlotFromLeft() const { return GetSlotByCard(nullptr); }

// The search includes the given slot. The compacting methods pass an empty one, so for them a hit
// always lies to its right.
Brask::Ptr<CardRowSlot> CardRow::GetFirstSlotWithCardSinceSlot(const Brask::Ptr<CardRowSlot>& slot) const {
    int index = GetSlotIndex(slot);
    return index >= 0 ? GetFirstSlotWithCardSinceIndex(index) : nullptr;
}

Brask::Ptr<CardRowSlot> CardRow::GetFirstSlotWithCardSinceIndex(int index) const {
    if (index < 0)
        return nullptr;
    for (int i = index; i < GetSlotCount(); ++i) {
        if (slots[(size_t)i]->GetCard())
            return slots[(size_t)i];
    }
    return nullptr;
}

int CardRow::GetCardCivilActionCost(const Brask::Ptr<CivilCard>& card) const {
    // Null has to be caught here, because GetSlotByCard would answer it with the first empty slot
    // and its cost.
    Brask::Ptr<CardRowSlot> slot = card ? GetSlotByCard(card) : nullptr;
    return slot ? slot->GetCivilActionCost() : 0;
}

// ---- changes of the cards ---------------------------------------------------------

void CardRow::PutCardToSlot(const Brask::Ptr<CivilCard>& card, const Brask::Ptr<CardRowSlot>& slot) {
    // An occupied slot is left alone: the card in it stays and the new one is not placed anywhere.
    if (!card || !slot || slot->GetCard())
        return;
    slot->PutCardScale(card.get());
    // The status has to be set before SetSmall, which rebuilds the technology cost: the price for
    // the zoomed player is used only for a card with the status CSInCardRow.
    card->SetStatus(MyCard::CSInCardRow);
    card->SetFacing(QOR::Card::FACE_UP);
    card->SetSmall();
    // Measured after SetSmall has set the card's size. A card 292 wide would get 146 / 292 = 0.5
    // on both axes.
    const float scale = slot->GetWidth() / card->GetWidth();
    card->SetScaleXY(scale, scale);
    slot->ForgetPlayerImage();
    UpdateCardRowImage();
}

void CardRow::PutCardToFirstFreeSlot(const Brask::Ptr<CivilCard>& card) {
    Brask::Ptr<CardRowSlot> slot = GetFirstFreeSlotFromLeft();
    if (!slot)
        return;
    PutCardToSlot(card, slot);
    UpdateCardRowImage();
}

void CardRow::PutCardToSlotByIndex(const Brask::Ptr<CivilCard>& card, int index) {
    if (!validIndex(index))
        return;
    PutCardToSlot(card, slots[(size_t)index]);
    UpdateCardRowImage();
}

void CardRow::RemoveCardFromSlot(const Brask::Ptr<CivilCard>& card) {
    if (!card)
        return;
    // Undoes the scale PutCardToSlot gave, so the card has its own size wherever it goes next.
    card->SetScaleXY(1, 1);
    for (const Brask::Ptr<CardRowSlot>& slot : slots) {
        if (slot->GetCard().get() == static_cast<QOR::Card*>(card.get()))
            slot->RemoveCard();
    }
}

void CardRow::MoveCardFromSlotToSlot(const Brask::Ptr<CardRowSlot>& from, const Brask::Ptr<CardRowSlot>& to) {
    if (!from || !to || !from->GetCard() || to->GetCard())
        return;
    // The card keeps its scale, which still fits because the constructor gives every slot the same
    // size. The image is left to the caller.
    Brask::Ptr<QOR::Card> card = from->RemoveCard();
    to->PutCardScale(card.get());
    to->ForgetPlayerImage();
}

void CardRow::AnimateMoveCardFromSlotToSlot(const Brask::Ptr<CardRowSlot>& from, const Brask::Ptr<CardRowSlot>& to) {
    if (!from || !to || !from->GetCard() || to->GetCard())
        return;
    Brask::Ptr<QOR::Card> card = from->GetCard();
    // The animation begins while the card is still in its old slot and is committed once it is in
    // the new one, so it runs between the two places.
    card->BeginAnimation();
    MoveCardFromSlotToSlot(from, to);
    to->ForgetPlayerImage();
    card->CommitAnimation(ANIM_DURATION, Brask::AnimEaseType(0));
}

void CardRow::CompactOneCardToLeft() {
    Brask::Ptr<CardRowSlot> gap = GetFirstFreeSlotFromLeft();
    if (!gap)
        return;
    Brask::Ptr<CardRowSlot> source = GetFirstSlotWithCardSinceSlot(gap);
    if (!source)
        return;
    AnimateMoveCardFromSlotToSlot(source, gap);
    UpdateCardRowImage();
}

// Keeps the order of the cards. With cards in slots 0, 3 and 5, the card of 3 goes to 1 and then
// the card of 5 goes to 2. Each pass moves one card further left, so the loop ends when no card is
// left behind the first gap.
void CardRow::CompactCardsToLeft() {
    Brask::Ptr<CardRowSlot> gap = GetFirstFreeSlotFromLeft();
    if (!gap)
        return;
    Brask::Ptr<CardRowSlot> source = GetFirstSlotWithCardSinceSlot(gap);
    while (source) {
        CompactOneCardToLeft();
        gap = GetFirstFreeSlotFromLeft();
        source = gap ? GetFirstSlotWithCardSinceSlot(gap) : nullptr;
    }
    UpdateCardRowImage();
}

void CardRow::FillEmptySlotsFromDeck(Deck* deck) {
    if (!deck)
        return;
    int dealt = 0;
    Brask::Ptr<CardRowSlot> slot = GetFirstFreeSlotFromLeft();
    Brask::BaseGame* game = Brask::GetGame();
    while (slot && deck->GetCardsCount() > 0) {
        // A top card that is not a civil card ends the dealing, leaving the remaining slots empty.
        Brask::Ptr<CivilCard> card = AsCivilCard(deck->GetTopCard().get());
        if (!card)
            break;
        // Its own perspective camera draws the card's turn in depth.
        if (game && game->GetVirtualScreen())
            card->SetCamera(new Brask::Camera3D(game->GetVirtualScreen()));
        card->SetAnimLayer(kDealLayer);
        card->BeginAnimation();
        // The first card starts at once, the third after 2 x 0.25 = 0.5 s; the sound gets the same
        // delay and stays with its card.
        const float delay = float(dealt) * kDealGap;
        card->animDelay = delay;
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->DealCard(delay);
        // The card leaves the deck before it enters the slot. Both loop conditions depend on this
        // pair: the deck gets smaller and the next free slot moves on.
        deck->RemoveCardFromDeck(card.get(), true);
        PutCardToSlot(card, slot);
        card->CommitAnimation(kDealDuration, Brask::AnimEaseType(1));
        ++dealt;
        slot = GetFirstFreeSlotFromLeft();
    }
    deck->ArrangeCards();
    UpdateCardRowImage();
}

int CardRow::DiscardCardsFromTheFirstSlots(int players, Deck* deck) {
    // More than five players make this negative, and the loop then does nothing.
    const int n = std::min(GetNumCardsToDiscard(players), GetSlotCount());
    int count = 0;
    for (int i = 0; i < n; ++i) {
        Brask::Ptr<CivilCard> card = GetCardBySlotIndex(i);
        if (!card)
            continue;
        card->SetAnimLayer(kDiscardLayer);
        card->BeginAnimation();
        // The local pointer holds the card while it lies in neither the slot nor the deck.
        RemoveCardFromSlot(card);
        if (deck)
            deck->AddCardToDeck(card.get(), true);
        // The rightmost card leaves first: slot 2 starts at once, slot 1 after 0.15 s and slot 0
        // after 0.3 s.
        card->animDelay = float(2 - i) * kDiscardStep;
        card->CommitAnimation(kDiscardDuration, Brask::AnimEaseType(0));
        // The session is told about wonders only, and after the card has reached the deck.
        if (card->GetCivil() && card->GetCivil()->IsWonder()) {
            if (GameSession* session = GetVURNGameSession())
                session->WonderWasDiscarded(card->GetCivil());
        }
        ++count;
    }
    return count;
}

void CardRow::UpdateCardRowImage() {
    // Emptied first, because the loop writes only the slots that hold a card.
    image->ClearCivils();
    const int players = SessionPlayers();
    // Without a running game no slot is marked for clearing.
    const int marked = players > 0 ? GetNumCardsToDiscard(players) : 0;
    for (int i = 0; i < GetSlotCount(); ++i) {
        Brask::Ptr<CivilCard> card = GetCardBySlotIndex(i);
        if (card)
            image->PutCivil(i, card->GetCivil());
        // Repeated on each update on purpose: AddRedCross adds the cross again, so it comes to lie
        // above a card placed since.
        if (i < marked)
            slots[(size_t)i]->AddRedCross();
    }
}

// ---- marks of taken cards ---------------------------------------------------------

void CardRow::RememberCard(int index, const Player* player) {
    if (!validIndex(index))
        return;
    const Brask::Ptr<CardRowSlot>& slot = slots[(size_t)index];
    // Works only while the card is still in its slot, so the mark has to be made before the card
    // is removed.
    if (!GetCardBySlotIndex(index))
        return;
    // The slot looks empty at once, the taker's colour along its foot: a
    // picture left in it read as a card still there, without its title.
    slot->SetSlotImage(nullptr);
    slot->SetPlayerImage(player);
}

void CardRow::ForgetCard(int index) {
    if (!validIndex(index))
        return;
    slots[(size_t)index]->SetSlotImage(nullptr);
    slots[(size_t)index]->ForgetPlayerImage();
}

void CardRow::ForgetAllCards() {
    for (int i = 0; i < GetSlotCount(); ++i)
        ForgetCard(i);
}

// ---- costs and taps -------------------------------------------------------------------

void CardRow::updateActionCostsFor(const Player* viewer) {
    // Without a viewer, or without his image, the slots show their base costs.
    PlayerImage* rules = viewer ? viewer->GetPlayerImage() : nullptr;
    for (int i = 0; i < GetSlotCount(); ++i) {
        const Brask::Ptr<CardRowSlot>& slot = slots[(size_t)i];
        Brask::Ptr<CivilCard> card = GetCardBySlotIndex(i);
        if (card) {
            const int base = GetSlotCostbyIndex(i);
            slot->SetCivilActionCost(rules ? rules->GetCivilTakingCost(card->GetCivil(), base) : base);
        } else {
            // Also brings the image up to date for a card that RemoveCardFromSlot took out without
            // a rebuild.
            image->PutCivil(i, nullptr);
            // A slot whose card was just taken keeps showing what it cost.
            if (!slot->GetTint())
                slot->SetCivilActionCost(0);
        }
    }
}

// Writes the same balls as UpdateActionCosts, but for the player being looked at rather than the
// one at this device; whichever ran last is what the slots show.
void CardRow::UpdateActionCostsByZoomedPlayer() {
    GameSession* session = GetVURNGameSession();
    updateActionCostsFor(session ? session->GetZoomedPlayer() : nullptr);
}

void CardRow::UpdateActionCosts() {
    GameSession* session = GetVURNGameSession();
    updateActionCostsFor(session ? session->GetThisVURNPlayer() : nullptr);
}

void CardRow::UpdateCardsTechCosts() {
    for (int i = 0; i < GetSlotCount(); ++i) {
        // SetSmall places all pieces again and so works out the technology price anew for the
        // zoomed player.
        if (Brask::Ptr<CivilCard> card = GetCardBySlotIndex(i))
            card->SetSmall();
    }
    UpdateActionCostsByZoomedPlayer();
}

void CardRow::SetCardsResponseToTap() {
    for (int i = 0; i < GetSlotCount(); ++i) {
        if (Brask::Ptr<CivilCard> card = GetCardBySlotIndex(i))
            SetOneCardResponseToTap(card, i);
    }
}

void CardRow::SetOneCardResponseToTap(const Brask::Ptr<CivilCard>& card, int index) {
    if (!card)
        return;
    // The card takes a tap itself: the state opens it with its action menu
    // (drags and double taps, which take it, are the state's to allow).
    card->AcceptTap(false);
    GameSession* session = GetVURNGameSession();
    QOR::UIManager* manager = QOR::UIManager::GetInstance();
    if (manager && session && session->GameElemHighlightingEnabled())
        manager->RegisterHighlightable(card.get(), nullptr);
    Brask::String text = card->GetTooltip();
    Player* self = session ? session->GetThisVURNPlayer() : nullptr;
    // The hint needs all of this at once: the local player is active, in his action phase, looking
    // at his own board and allowed to take the card. The rules get the slot's base cost, as in
    // updateActionCostsFor, not the cost already adjusted for display.
    if (self && self->active && session->IsActionPhase(true) && session->IsZoomedPlayer(self) &&
        self->GetPlayerImage() &&
        self->GetPlayerImage()->CanTakeCivilFromCardRow(card->GetCivil(), GetSlotCostbyIndex(index))) {
        QOR::Game* game = QOR::GetQORGame();
        Brask::Ptr<Brask::StringManager> tips = game ? game->GetStringManager("tooltips") : nullptr;
        text.Append("\n[");
        if (tips)
            text.Append(tips->Msg("tooltip_card_action_take"));
        text.Append("]");
    }
    if (manager)
        manager->SetTooltip(text, card.get(), nullptr, 1000);
}

} // namespace VURN
