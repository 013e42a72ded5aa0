/*
 * Holds single cards in slots and lines slots up in a row. A slot records its card and places it
 * by the card's pivot, then fits it by size or by scale. The row creates its slots once, and its
 * setters for sample, spacing and direction all end in RecountSize, which derives slot sizes,
 * positions and the row's own size from the sample image and the factors.
 */
#include "QORCardSlot.h"

#include "BraskTexture.h"

namespace QOR {

const char* const CardSlot::CLASS_NAME = "CardSlot";

CardSlot::CardSlot() : Area(BgNone) {}

CardSlot::CardSlot(Brask::Texture* image) : Area(BgNone), slotImage(image) {}

CardSlot::~CardSlot() = default;

bool CardSlot::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

void CardSlot::Place(Card* newCard) {
    card = newCard;
    // Callers have ruled out null. Only a pivot of exactly 0.5, 0.5 gets the slot's middle, so a
    // 100 x 150 slot places the card at 50.5, 75.5; any other pivot gets 0, 0.
    const CIwFVec2 pivot = newCard->GetPivot();
    const bool centred = pivot.x == 0.5f && pivot.y == 0.5f;
    const float x = centred ? GetWidth() * 0.5f + 0.5f : 0.0f;
    const float y = centred ? GetHeight() * 0.5f + 0.5f : 0.0f;
    PlaceCard(Brask::Ptr<Card>(newCard), x, y, placedCardAngle);
}

void CardSlot::PutCard(Card* newCard) {
    if (!newCard)
        return;
    Place(newCard);
    newCard->SetSize(GetWidth(), GetHeight());
}

void CardSlot::PutCardScale(Card* newCard) {
    if (!newCard)
        return;
    Place(newCard);
    newCard->SetScaleBySize(GetWidth(), GetHeight());
}

Brask::Ptr<Card> CardSlot::RemoveCard() {
    if (!card)
        return nullptr;
    Brask::Ptr<Card> removed = std::move(card);
    // The slot reads as empty before the card is detached, while the local Ptr holds the card for
    // the caller.
    card = nullptr;
    removed->ChangeParent(nullptr, true);
    return removed;
}

void CardSlot::DrawContent(DrawParams params) {
    Area::DrawContent(params);
    if (slotImage && params.renderer)
        DrawComponentTexture(params.renderer, slotImage.get(), params.color, params.highlight);
}

// ---- Row of slots ----

CardRow::CardRow(int n) : Area(BgNone), slotCount(n > 0 ? n : 0) {
    // A negative n was clamped to 0 above, giving a row without slots. Each slot goes both into
    // the list, for access by index, and among the children.
    for (int i = 0; i < slotCount; ++i) {
        Brask::Ptr<CardSlot> slot(new CardSlot());
        slots.push_back(slot);
        Add(Brask::Ptr<Component>(slot.get()));
    }
    RecountSize();
}

CardRow::~CardRow() = default;

void CardRow::SetSampleCard(Brask::Texture* sample) {
    sampleImage = sample;
    RecountSize();
}

void CardRow::SetSpacing(float gapValue, float horizontalMargin, float verticalMargin) {
    gapFactor = gapValue;
    hmarginFactor = horizontalMargin;
    vmarginFactor = verticalMargin;
    RecountSize();
}

void CardRow::SetDirection(Direction value) {
    direction = value;
    RecountSize();
}

void CardRow::SetDirection(Direction value, float gapValue, float horizontalMargin, float verticalMargin) {
    // Stored first, because SetSpacing recounts the layout with it.
    direction = value;
    SetSpacing(gapValue, horizontalMargin, verticalMargin);
}

void CardRow::SetCardFacing(Card::Facing facing) {
    for (const Brask::Ptr<CardSlot>& slot : slots)
        if (Brask::Ptr<Card> held = slot->GetCard())
            held->SetFacing(facing);
}

Brask::Ptr<CardSlot> CardRow::GetSlot(int index) const {
    return index >= 0 && index < slotCount ? slots[size_t(index)] : nullptr;
}

Brask::Ptr<Card> CardRow::GetCard(int index) const {
    Brask::Ptr<CardSlot> slot = GetSlot(index);
    return slot ? slot->GetCard() : nullptr;
}

void CardRow::RecountSize() {
    // Without a sample the last known sizes stay in use.
    if (sampleImage) {
        sampleWidth = float(sampleImage->getVirtualWidth());
        sampleHeight = float(sampleImage->getVirtualHeight());
    }
    const bool vertical = direction == TOP_TO_BOTTOM || direction == BOTTOM_TO_TOP;
    const float base = vertical ? sampleHeight : sampleWidth;
    // The gap and both margins scale with the sample's length along the row. For 5 slots in a
    // horizontal row, a 100 x 150 sample, gap factor 0.1 and margin factors 0.2, the gap is 10 and
    // the margins 20, so the row is 500 + 40 + 40 = 580 wide and 150 + 40 = 190 high.
    gap = base * gapFactor;
    hmargin = base * hmarginFactor;
    vmargin = base * vmarginFactor;
    const float n = float(slotCount);
    // An empty row would otherwise count -1 gaps and come out too small.
    const float gaps = slotCount > 0 ? (n - 1) * gap : 0.0f;
    float width, height;
    if (vertical) {
        width = sampleWidth + 2 * hmargin;
        height = n * sampleHeight + gaps + 2 * vmargin;
    } else {
        width = n * sampleWidth + gaps + 2 * hmargin;
        height = sampleHeight + 2 * vmargin;
    }
    for (int k = 0; k < slotCount; ++k) {
        CardSlot& slot = *slots[size_t(k)];
        slot.SetSlotImage(sampleImage.get());
        // Slots take the sample's size so that their image and cards fit.
        slot.SetSize(sampleWidth, sampleHeight);
        // Mirrors the place but not the index: in that row, RIGHT_TO_LEFT puts slot 0 at 20 + 4 *
        // 110 = 460, and its right edge at 560 leaves the margin of 20.
        const float reversed = float(slotCount - 1 - k);
        switch (direction) {
        case LEFT_TO_RIGHT: slot.SetPosition(hmargin + float(k) * (sampleWidth + gap), vmargin); break;
        case TOP_TO_BOTTOM: slot.SetPosition(hmargin, vmargin + float(k) * (sampleHeight + gap)); break;
        case RIGHT_TO_LEFT: slot.SetPosition(hmargin + reversed * (sampleWidth + gap), vmargin); break;
        case BOTTOM_TO_TOP: slot.SetPosition(hmargin, vmargin + reversed * (sampleHeight + gap)); break;
        }
    }
    SetSize(width, height);
}

} // namespace QOR
