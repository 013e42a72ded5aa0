#include "VURNDeck.h"

#include "VURNMilitaryCard.h"

namespace VURN {

namespace {

MyCard* AsMyCard(QOR::Card* card) {
    return card && card->Is(MyCard::ClassName()) ? static_cast<MyCard*>(card) : nullptr;
}

} // namespace

Deck::Deck() = default;

Deck::~Deck() = default;

void Deck::ArrangeCards() {
    QOR::CardDeck::ArrangeCards();
    if (cards.empty())
        return;
    for (const Brask::Ptr<QOR::Card>& card : cards)
        card->SetColor(CIwColour(192, 192, 192, 255));
    cards.back()->SetColor(CIwColour(255, 255, 255, 255));
}

std::vector<Brask::Ptr<MyCard>> Deck::GetCards() const {
    std::vector<Brask::Ptr<MyCard>> typed;
    typed.reserve(cards.size());
    for (const Brask::Ptr<QOR::Card>& card : cards)
        typed.emplace_back(AsMyCard(card.get()));
    return typed;
}

Brask::Ptr<MyCard> Deck::GetTopCard() const { return cards.empty() ? nullptr : AsMyCard(cards.back().get()); }

Military* Deck::GetMilitaryFromTop(int fromTop) const {
    if (fromTop < 0 || fromTop >= (int)cards.size())
        return nullptr;
    QOR::Card* card = cards[cards.size() - 1 - (size_t)fromTop].get();
    return card && card->Is(MilitaryCard::ClassName()) ? static_cast<MilitaryCard*>(card)->GetMilitary() : nullptr;
}

DeskCardSlot::DeskCardSlot() {
    SetSize(135, GetHeight());
    SetSize(GetWidth(), 200);
}

DeskCardSlot::~DeskCardSlot() = default;

} // namespace VURN
