#pragma once
// The card row: 13 slots of civil cards, cheapest on the left. The image is
// the rules-side copy that the rules model, the computer opponent and the
// presentation player read and change without touching the board; the row
// keeps its image in step with its own cards.
#include "VURNCivil.h"
#include "QORArea.h"
#include "VURNCivilCard.h"

#include <array>

namespace VURN {

class CardRowImage : public Brask::RefCount {
public:
    static constexpr int kSlotCount = 13;

    CardRowImage() { civils.fill(nullptr); }
    // A value copy: it shares nothing with the other image.
    explicit CardRowImage(const Brask::Ptr<CardRowImage>& other);
    ~CardRowImage() override = default;

    void ClearCivils() { civils.fill(nullptr); }
    // Indexes are not checked: callers pass 0 to 12.
    Civil* GetCivil(int index) const { return civils[(size_t)index]; }
    Civil* TakeCivil(int index);
    void PutCivil(int index, Civil* civil) { civils[(size_t)index] = civil; }
    int GetSlotCount() const { return kSlotCount; }

private:
    // Not owned: definitions live as long as the program.
    std::array<Civil*, kSlotCount> civils;
};

class CardRow : public QOR::Area {
public:
    CardRow();
    ~CardRow() override = default;

    // Home place on the board: x 90 on screens with cut-outs, else 0;
    // y 85 times the scene's interface scale; 2048 x 176.
    void SetStartPosition();

    static int GetSlotCount() { return CardRowImage::kSlotCount; }
    static int GetMaxSlotIndex() { return CardRowImage::kSlotCount - 1; }
    static bool validIndex(int index) { return index >= 0 && index <= GetMaxSlotIndex(); }
    // Civil actions for taking the card of a slot: 1 for 0-4, 2 for 5-8, 3 for 9-12.
    static int GetSlotCostbyIndex(int index);
    // Front slots cleared before a turn: 3 for one player, otherwise 5 minus the players.
    static int GetNumCardsToDiscard(int players);
    // Cards the next refill deals: the cleared front slots plus the empty slots behind them.
    int CountCardsToBeRefilled(int players) const;

    Brask::Ptr<CivilCard> GetCardBySlotIndex(int index) const;
    // Into an empty slot only; rebuilds the image.
    void PutCardToSlotByIndex(const Brask::Ptr<CivilCard>& card, int index);
    void RemoveCardFromSlot(const Brask::Ptr<CivilCard>& card);
    int GetNumOfEmptySlots() const;
    void UpdateCardRowImage();
    Brask::Ptr<CardRowImage> GetCardRowImage() const { return image; }

private:
    std::array<Brask::Ptr<CivilCard>, CardRowImage::kSlotCount> cards;
    Brask::Ptr<CardRowImage> image;
};

} // namespace VURN
