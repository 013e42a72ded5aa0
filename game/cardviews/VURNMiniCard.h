#pragma once
// A small card showing the back of a military card of one age, 120 x 180,
// its back picture drawn as the front. It answers to the framework card's
// class name.
#include "QORCard.h"

namespace VURN {

class MilitaryCard;

class MiniCard : public QOR::Card {
public:
    static constexpr float kWidth = 120;
    static constexpr float kHeight = 180;

    // The back of the card's age; the age I back without a card.
    explicit MiniCard(MilitaryCard* card);
    ~MiniCard() override;

    // The size and the age I back.
    void Init();
    // The back of the age of the card's definition; the flag has no use.
    void LoadFromMilitaryCard(MilitaryCard* card, bool unused);
};

} // namespace VURN
