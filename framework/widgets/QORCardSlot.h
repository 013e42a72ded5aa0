#pragma once
// CardSlot: an area that holds one card, sized or scaled to the slot and
// drawn over an optional slot image. CardRow: a row or column of such
// slots spaced for a sample card image.
#include "QORCard.h"

#include <vector>

namespace QOR {

class CardSlot : public Area {
public:
    static const char* const CLASS_NAME; // "CardSlot"

    CardSlot();
    explicit CardSlot(Brask::Texture* slotImage);
    ~CardSlot() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Makes the card a child, placed at the slot's centre when its pivot
    // is the centre (else at the corner), and gives it the slot's size.
    void PutCard(Card* card);
    // The same, scaling the card to the slot instead of resizing it.
    void PutCardScale(Card* card);
    // Detaches and returns the card; null for an empty slot.
    Brask::Ptr<Card> RemoveCard();

    Brask::Ptr<Card> GetCard() const { return card; }
    void SetSlotImage(Brask::Texture* image) { slotImage = image; }
    Brask::Texture* GetSlotImage() const { return slotImage.get(); }
    void SetPlacedCardAngle(float angle) { placedCardAngle = angle; }

    void DrawContent(DrawParams params) override;

protected:
    void Place(Card* newCard);

    Brask::Ptr<Card> card;
    Brask::Ptr<Brask::Texture> slotImage;
    float placedCardAngle = 0;
};

class CardRow : public Area {
public:
    // 0 left to right, 1 top to bottom, 2 right to left, 3 bottom to top.
    enum Direction : int32_t { LEFT_TO_RIGHT = 0, TOP_TO_BOTTOM = 1, RIGHT_TO_LEFT = 2, BOTTOM_TO_TOP = 3 };

    explicit CardRow(int slotCount);
    ~CardRow() override;

    // Each lays the row out again at once.
    void SetSampleCard(Brask::Texture* sample);
    void SetSpacing(float gap, float horizontalMargin, float verticalMargin);
    void SetDirection(Direction value);
    void SetDirection(Direction value, float gap, float horizontalMargin, float verticalMargin);

    // Every slot's card; empty slots are skipped.
    void SetCardFacing(Card::Facing facing);
    Brask::Ptr<CardSlot> GetSlot(int index) const;
    Brask::Ptr<Card> GetCard(int index) const;
    int GetSlotCount() const { return slotCount; }

    // Sample size, then the row's size and its slots' places.
    void RecountSize();

private:
    const int slotCount;
    Direction direction = LEFT_TO_RIGHT;
    std::vector<Brask::Ptr<CardSlot>> slots;
    Brask::Ptr<Brask::Texture> sampleImage;
    float sampleWidth = 0, sampleHeight = 0;
    float gapFactor = 0.1f, hmarginFactor = 0.1f, vmarginFactor = 0.1f;
    float gap = 0, hmargin = 0, vmargin = 0;
};

} // namespace QOR
