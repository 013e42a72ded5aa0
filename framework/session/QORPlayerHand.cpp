/*
 * Keeps the cards of a hand in order and computes position, scale and angle for them from the
 * hand's size. Most changes end in ArrangeCards, which lays out the whole hand anew, at once or
 * animated when given a positive time. The vector and the child components are kept in the same
 * order, so that each card lies over the one before it. A card width of 0 means the size is not
 * known yet; the first card added through AddCard or AddCardOnIndex supplies it, and the scales
 * divide by it.
 */
#include "QORPlayerHand.h"

#include "QORCardDeck.h"

#include <algorithm>
#include <cmath>

namespace QOR {

const char* const PlayerHand::CLASS_NAME = "PlayerHand";

namespace {

constexpr float kPi = 3.1415927f;

} // namespace

PlayerHand::PlayerHand() : PlayerHand(ROW, ALIGN_CENTER) {}

PlayerHand::PlayerHand(HandDisplayType display, HandAlignType align) : displayType(display), alignType(align) {
    // The hand is still empty here, so the ArrangeCards call inside SetSize returns before it
    // needs a card size.
    SetSize(400, 400);
}

PlayerHand::~PlayerHand() = default;

bool PlayerHand::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

void PlayerHand::SetSize(float width, float height) {
    Area::SetSize(width, height);
    ArrangeCards(0);
}

void PlayerHand::SetDefaultKoefs() {
    fitGap = -0.5f;
    spacingGap = -0.1f;
    tapDirection = 0;
    cardWidth = cardHeight = 0;
    fanFraction = 0.2f;
    SetSize(400, 400);
    emphasisScale = 1.2f;
    emphasisLift = 0.5f;
}

void PlayerHand::SetDisplayType(HandDisplayType value) {
    displayType = value;
    ArrangeCards(0);
}

void PlayerHand::SetCardSize(float width, float height) {
    cardWidth = width;
    cardHeight = height;
    ArrangeCards(0);
}

void PlayerHand::SetTapDirection(int value) {
    if (value == tapDirection)
        return;
    tapDirection = value;
    ArrangeCards(0);
}

void PlayerHand::SetTapped() { SetTapDirection(-1); }

void PlayerHand::SetCardsFacing(Card::Facing facing) {
    cardsFacing = facing;
    for (const Brask::Ptr<Card>& card : cards)
        card->SetFacing(facing);
}

void PlayerHand::EmphasizeCard(Brask::Ptr<Card> card) {
    // Null, or a card that is not in the hand, gives -1 and ends the emphasis. What is stored is a
    // position, so the emphasis stays with the place and not with the card when the order changes.
    emphasizedIndex = card ? GetCardIndex(card) : -1;
    ArrangeCards(0);
}

bool PlayerHand::TakeCardSize(const Card& card) {
    if (cardWidth != 0)
        return false;
    cardWidth = card.GetWidth();
    cardHeight = card.GetHeight();
    return true;
}

void PlayerHand::AddCard(Brask::Ptr<Card> card, float seconds) {
    if (!card)
        return;
    card->SetOwner(GetOwner());
    if (cardWidth == 0) {
        if (seconds > 0)
            card->BeginAnimation();
        TakeCardSize(*card);
        ArrangeCards(0);
        if (seconds > 0)
            card->CommitAnimation(seconds, Brask::AnimEaseType(0));
    }
    cards.push_back(card);
    if (!keepCardFacing)
        card->SetFacing(cardsFacing);
    // Vector and parent both receive the card at the end, which keeps the two orders equal;
    // arranging comes last so that the new card is counted.
    Add(Brask::Ptr<Component>(card.get()));
    ArrangeCards(seconds);
}

void PlayerHand::AddCardOnIndex(Brask::Ptr<Card> card, int index) {
    // An index equal to the hand size is allowed and appends the card.
    if (!card || index < 0 || index > GetHandSize())
        return;
    TakeCardSize(*card);
    // The neighbour on the left decides the place among the children: index 2 goes after cards[1],
    // while index 0 has no neighbour and uses AddAsFirst.
    const Brask::Ptr<Card> before = index > 0 ? cards[size_t(index - 1)] : nullptr;
    cards.insert(cards.begin() + index, card);
    if (!keepCardFacing)
        card->SetFacing(cardsFacing);
    if (before)
        AddAfter(Brask::Ptr<Component>(card.get()), Brask::Ptr<Component>(before.get()));
    else
        AddAsFirst(Brask::Ptr<Component>(card.get()));
    ArrangeCards(0);
}

// Only records the card: parent, facing, card size and layout are left to the caller.
void PlayerHand::AddCardToVector(Brask::Ptr<Card> card) {
    if (card)
        cards.push_back(std::move(card));
}

void PlayerHand::RemoveCardFromHand(Brask::Ptr<Card> card) {
    if (!card)
        return;
    auto found = std::find(cards.begin(), cards.end(), card);
    if (found != cards.end())
        cards.erase(found);
    // This and the resets below also run for a card that was not in the hand. They undo the scale
    // and uncovered width a hand sets, so the card arrives elsewhere without them.
    card->RemoveFromParent();
    card->SetScaleXY(1, 1);
    card->SetUncoveredWidth(0);
    ArrangeCards(0);
}

Brask::Ptr<Card> PlayerHand::TakeCard(Brask::Ptr<Card> card) {
    // Unlike RemoveCardFromHand, this leaves a card that is not in the hand untouched and returns
    // null.
    if (!card || !HasCard(card.get()))
        return nullptr;
    RemoveCardFromHand(card);
    return card;
}

// An index out of range becomes a null card, which TakeCard answers with null.
Brask::Ptr<Card> PlayerHand::TakeCardOnIndex(int index) { return TakeCard(GetCardOnIndex(index)); }

void PlayerHand::DiscardCard(Brask::Ptr<Card> card, Brask::Ptr<CardDeck> deck) {
    if (!card)
        return;
    RemoveCardFromHand(card);
    card->SetScaleXY(1, 1);
    if (deck)
        deck->AddCardToDeck(card.get(), true);
}

Brask::Ptr<Card> PlayerHand::GetCardOnIndex(int index) const {
    return index >= 0 && index < GetHandSize() ? cards[size_t(index)] : nullptr;
}

int PlayerHand::GetCardIndex(const Brask::Ptr<Card>& card) const {
    auto found = std::find(cards.begin(), cards.end(), card);
    return found == cards.end() ? -1 : int(found - cards.begin());
}

bool PlayerHand::HasCard(const Card* card) const {
    return std::any_of(cards.begin(), cards.end(), [card](const Brask::Ptr<Card>& c) { return c.get() == card; });
}

void PlayerHand::BeginAnimationOnAllCards() {
    for (const Brask::Ptr<Card>& card : cards)
        card->BeginAnimation();
}

void PlayerHand::CommitAnimationOnAllCards(float seconds, Brask::AnimEaseType ease) {
    for (const Brask::Ptr<Card>& card : cards)
        card->CommitAnimation(seconds, ease);
}

// Places the only card of a hand, which needs its own path because ArrangeCards divides by the
// number of cards less one. The pivot is the centre, so alignment adds half the scaled width: in a
// hand 400 wide, a card 100 wide at scale 2 has x 100 on the left, 200 in the centre and 300 on
// the right.
void PlayerHand::ArrangeOne(Card& card, float seconds, float baseScale, float cw) {
    const float W = GetWidth();
    const float H = GetHeight();
    if (seconds > 0)
        card.BeginAnimation();
    card.SetPivot(0.5f, 0.5f);
    float x = W / 2;
    if (alignType == ALIGN_LEFT)
        x = cw * baseScale / 2;
    else if (alignType == ALIGN_RIGHT)
        x = W - cw * baseScale / 2;
    card.SetPosition(x, H / 2);
    card.SetScaleXY(baseScale, baseScale);
    card.SetAngle(cardRotation);
    if (seconds > 0)
        card.CommitAnimation(seconds, Brask::AnimEaseType(0));
}

void PlayerHand::ArrangeCards(float seconds) {
    const size_t count = cards.size();
    if (count == 0)
        return;
    const float W = GetWidth();
    const float H = GetHeight();
    const bool turned = tapDirection == 1 || tapDirection == -1;
    // A turned card takes up its height across the hand and its width downwards, so the two swap
    // for all sizes below.
    const float cw = turned ? cardHeight : cardWidth;
    const float ch = turned ? cardWidth : cardHeight;
    const float fanH = H * fanFraction;
    // A row uses the full height; the other displays keep fanH free for the curve. With H 400,
    // fanFraction 0.2 and cards 160 high, the scale is 2.5 for a row and 320 / 160 = 2 otherwise.
    const float baseScale = displayType == ROW ? H / ch : (H - fanH) / ch;
    if (count == 1) {
        ArrangeOne(*cards[0], seconds, baseScale, cw);
        cards[0]->SetUncoveredWidth(0);
        return;
    }

    const float n = float(count);
    // Caps the card width by the hand's width. Five cards in 400 with fitGap -0.5 give 80 / 0.5 =
    // 160, so a card 100 wide drops from scale 2 to 1.6. fitGap must stay above -1.
    const float largestWidth = (W / n) / (fitGap + 1);
    const float scale = cw * baseScale > largestWidth ? largestWidth / cw : baseScale;
    const float cardW = cw * scale;
    const float cardH = ch * scale;
    const bool emphasis = emphasizedIndex >= 0 && emphasizedIndex < int(count);
    // B is the wanted distance between the first and last card centres and R the distance
    // available. With cards 160 wide and spacingGap -0.1, five cards want 0.9 * 160 * 4 = 576 but
    // have 240, so S becomes 240, E 80, and the centres run from 80 to 320 in steps of 60.
    float B = (spacingGap + 1) * cardW * (n - 1);
    if (emphasis)
        B += cardW * (emphasisScale - 1);
    const float R = W - cardW;
    float S, F, E;
    if (R > B) {
        S = B;
        // F is the share of the curve a loosely filled hand covers; M below centres that share, so
        // F 0.9 runs from 0.05 to 0.95.
        F = B / R;
        if (alignType == ALIGN_RIGHT)
            E = W - cardW / 2 - B;
        else if (alignType == ALIGN_CENTER)
            E = W / 2 - B / 2;
        else
            E = cardW / 2;
    } else {
        S = R;
        F = 1;
        E = cardW / 2;
    }

    // v is half the extra width of the emphasized card as a fraction of the spread, and J scales
    // the ordinary steps down to make room. J never falls below 0.1, so those steps keep their
    // direction.
    const float v = cardW * (emphasisScale - 1) / (2 * S);
    const float J = v < 0.9f ? 1 - v : 0.1f;
    const float H2 = count == 2 && emphasizedIndex == 1 ? 0.0f : cardW * (emphasisScale + 1) * 0.95f / (2 * S);
    const float I = count > 2 ? n - 1 : 1;
    const float N = H / 2 - fanH / 2;
    const int e = emphasizedIndex;

    for (size_t k = 0; k < count; ++k) {
        Card& card = *cards[k];
        const int i = int(k);
        card.SetAnimLayer(card.GetDrawLayer(LAYER_INHERIT));
        if (seconds > 0)
            card.BeginAnimation();
        float L;
        if (!emphasis)
            L = float(i) / (n - 1);
        else if (i < e)
            L = J * float(i) / I;
        else if (i == e)
            L = v + J * float(e) / I;
        else
            L = H2 + v + J * float(i - 1) / I;
        const float M = L * F + (1 - F) / 2;
        const float x = E + L * S;
        float y = 0;
        switch (displayType) {
        case FAN_TILTED:
        case FAN:
            // With H 400 and fanH 80, N is 160: the ends of the fan lie at y 240 and the middle at
            // 160. Cards 320 high then reach exactly from 0 to 400.
            y = (std::sin(-kPi * M) + 1) * fanH + N;
            // The tilt runs evenly from pi / 12 (15 degrees) at M 0 through none in the middle to
            // -pi / 12 at M 1.
            card.SetAngle(displayType == FAN_TILTED ? (1 - M) * kPi / 6 - kPi / 12 : cardRotation);
            break;
        case RISING:
            y = fanH * M + N;
            card.SetAngle(cardRotation);
            break;
        case FALLING:
            y = fanH * (1 - M) + N;
            card.SetAngle(cardRotation);
            break;
        case ROW:
            y = H / 2;
            card.SetAngle(cardRotation);
            break;
        default: break;
        }
        card.SetPivot(0.5f, 0.5f);
        if (emphasis && i == e) {
            // Scaling about the centre adds half the extra height above and half below. A lift of
            // 0.5 leaves it so, 0 keeps the top edge in place and 1 keeps the bottom edge.
            y += (emphasisScale - 1) * cardH * (0.5f - emphasisLift);
            card.SetScaleXY(scale * emphasisScale, scale * emphasisScale);
        } else {
            card.SetScaleXY(scale, scale);
        }
        card.SetPosition(x, y);
        if (!keepCardFacing)
            card.SetFacing(cardsFacing);
        if (seconds > 0)
            card.CommitAnimation(seconds, Brask::AnimEaseType(0));
    }
    // Has to follow the loop, because each width depends on the next card's final place and scale.
    TellUncoveredWidths();
}

// Each card but the last lies under the next one from that card's left
// edge on; turned or tilted cards cover in ways a width does not tell.
void PlayerHand::TellUncoveredWidths() {
    for (size_t k = 0; k < cards.size(); ++k) {
        Card& card = *cards[k];
        const bool straight = tapDirection != 1 && tapDirection != -1 && card.GetAngle() == 0.0f;
        // The last card has nothing over it. A width of 0 stands for every case without a plain
        // partial cover.
        if (k + 1 == cards.size() || !straight || card.GetScaleX() <= 0) {
            card.SetUncoveredWidth(0);
            continue;
        }
        const Card& next = *cards[k + 1];
        const float left = card.GetX() - card.GetScaledWidth() * card.GetPivot().x;
        const float nextLeft = next.GetX() - next.GetScaledWidth() * next.GetPivot().x;
        // Dividing by the scale gives the width in the card's own units: equal cards at scale 1.6
        // with left edges 60 apart show 37.5 of their 100.
        const float shown = (nextLeft - left) / card.GetScaleX();
        card.SetUncoveredWidth(shown > 0 && shown < card.GetWidth() ? shown : 0);
    }
}

} // namespace QOR
