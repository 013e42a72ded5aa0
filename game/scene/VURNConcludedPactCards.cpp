// A pact in force drawn for the screens: its card visual in the pact's
// colours, or only the seal that visual draws.
#include "VURNConcludedPact.h"

#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"

namespace VURN {

namespace {

Brask::Ptr<MilitaryCard> pactCard(const ConcludedPact& pact) {
    if (!pact.military)
        return nullptr;
    Brask::Ptr<MilitaryCard> card(new MilitaryCard(pact.military));
    card->SetPactProperties(pact.owner.get(), pact.sideA.get(), pact.sideB.get());
    return card;
}

} // namespace

Brask::Ptr<MilitaryCard> ConcludedPact::ShowPactAsCard() const {
    Brask::Ptr<MilitaryCard> card = pactCard(*this);
    if (!card)
        return nullptr;
    card->SetExtraText(GetPactDescription());
    card->SetSmall();
    return card;
}

Brask::Ptr<QOR::Area> ConcludedPact::ShowPactAsSignet() const {
    Brask::Ptr<MilitaryCard> card = pactCard(*this);
    return card ? card->CreatePactRemainder() : nullptr;
}

} // namespace VURN
