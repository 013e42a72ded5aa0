#pragma once
// The card row: 13 slots of civil cards, cheapest on the left. The image
// (cards/VURNCardRowImage.h) is the rules-side copy that the rules model,
// the computer opponent and the presentation player read and change without
// touching the board; the row keeps its image in step with its own cards
// and is what an image compares itself with. On the board the row deals
// cards from a deck into its empty slots, clears its front slots before a
// turn, closes the gaps, shows each slot's cost and marks taken cards.
#include "VURNCardRowImage.h"
#include "VURNCardRowSlot.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"

#include <vector>

namespace VURN {

class Deck;
class Player;

class CardRow : public QOR::Area, public CardRowBoard {
public:
    static constexpr float kSlotWidth = 146;
    static constexpr float kSlotHeight = 164;

    CardRow();
    ~CardRow() override;

    static int GetSlotCount() { return CardRowImage::kSlotCount; }
    static int GetMaxSlotIndex() { return CardRowImage::kSlotCount - 1; }
    static bool validIndex(int index) { return index >= 0 && index <= GetMaxSlotIndex(); }
    // Civil actions for taking the card of a slot: 1 for 0-4, 2 for 5-8, 3 for 9-12.
    static int GetSlotCostbyIndex(int index);
    // Front slots cleared before a turn: 3 for one player, otherwise 5 minus the players.
    static int GetNumCardsToDiscard(int players);
    // Cards the next refill deals: the cleared front slots plus the empty slots behind them.
    int CountCardsToBeRefilled(int players) const;

    // The home position (beside a screen's cut-out, below the top bar) and size.
    void SetStartPosition();
    // Slides the row out of view and hides it, or brings it back.
    void InZoomArea();
    void OutZoomArea();

    // ---- queries (null or -1 for what is not the row's) ----
    Brask::Ptr<CardRowSlot> GetSlotbyIndex(int index) const;
    int GetSlotIndex(const Brask::Ptr<CardRowSlot>& slot) const;
    Brask::Ptr<CivilCard> GetCardBySlotIndex(int index) const;
    Brask::Ptr<CivilCard> GetCardBySlot(const Brask::Ptr<CardRowSlot>& slot) const;
    // The first slot from the left holding the card; with null, the first empty slot.
    Brask::Ptr<CardRowSlot> GetSlotByCard(const Brask::Ptr<CivilCard>& card) const;
    int GetSlotIndexByCard(const Brask::Ptr<CivilCard>& card) const;
    int GetNumOfEmptySlots() const;
    Brask::Ptr<CardRowSlot> GetFirstFreeSlotFromLeft() const;
    // The first slot holding a card at or after the given one.
    Brask::Ptr<CardRowSlot> GetFirstSlotWithCardSinceSlot(const Brask::Ptr<CardRowSlot>& slot) const;
    Brask::Ptr<CardRowSlot> GetFirstSlotWithCardSinceIndex(int index) const;
    // The cost shown by the slot the card lies in; 0 for a card outside the row.
    int GetCardCivilActionCost(const Brask::Ptr<CivilCard>& card) const;
    Brask::Ptr<CardRowImage> GetCardRowImage() const { return image; }
    // The definition of the card lying in the slot; null for an empty slot.
    Civil* GetCivilInSlot(int index) const override;

    // ---- changes of the cards ----
    // Into an empty slot only: face up, small, scaled to the slot; rebuilds the image.
    void PutCardToSlot(const Brask::Ptr<CivilCard>& card, const Brask::Ptr<CardRowSlot>& slot);
    void PutCardToFirstFreeSlot(const Brask::Ptr<CivilCard>& card);
    void PutCardToSlotByIndex(const Brask::Ptr<CivilCard>& card, int index);
    // Takes the card out of its slot at scale 1; the image is not rebuilt.
    void RemoveCardFromSlot(const Brask::Ptr<CivilCard>& card);
    void MoveCardFromSlotToSlot(const Brask::Ptr<CardRowSlot>& from, const Brask::Ptr<CardRowSlot>& to);
    void AnimateMoveCardFromSlotToSlot(const Brask::Ptr<CardRowSlot>& from, const Brask::Ptr<CardRowSlot>& to);
    void CompactOneCardToLeft();
    void CompactCardsToLeft();
    // Deals the deck's top cards into the empty slots from the left, one every 0.25 s.
    void FillEmptySlotsFromDeck(Deck* deck);
    // Moves the cards of the front slots onto the deck; returns how many.
    int DiscardCardsFromTheFirstSlots(int players, Deck* deck);
    // Rebuilds the image from the slots and marks the slots cleared next.
    void UpdateCardRowImage();

    // ---- marks of taken cards ----
    // Out-of-range indexes are ignored.
    void RememberCard(int index, const Player* player);
    void ForgetCard(int index);
    void ForgetAllCards();

    // ---- costs and taps ----
    void UpdateActionCostsByZoomedPlayer();
    void UpdateActionCosts();
    void UpdateCardsTechCosts();
    void SetCardsResponseToTap();
    void SetOneCardResponseToTap(const Brask::Ptr<CivilCard>& card, int index);

private:
    void updateActionCostsFor(const Player* viewer);

    std::vector<Brask::Ptr<CardRowSlot>> slots;
    Brask::Ptr<CardRowImage> image;
};

} // namespace VURN
