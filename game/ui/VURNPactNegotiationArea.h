#pragma once
// The partner's window on a pact offer: the pact, who offers it and which
// side the partner would take, with "deal" and "no_thanks". The answer goes
// out as the partner's game event.
#include "BraskSoftLink.h"
#include "VURNButtonRound.h"
#include "VURNDialog.h"

namespace VURN {

class MilitaryCard;
class Player;

class PactNegotiationArea : public Dialog {
public:
    static const char* const CLASS_NAME; // "PactNegotiationArea"

    PactNegotiationArea(MilitaryCard* pact, Player* offerer, Player* partner, bool partnerIsSideA);
    ~PactNegotiationArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // A tap on "deal" or "no_thanks" sends the answer once.
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;
    void Answer(bool accept);

    ButtonRound* GetDealButton() const { return dealButton.get(); }
    ButtonRound* GetRefuseButton() const { return refuseButton.get(); }
    bool HasAnswered() const { return answered; }
    bool IsPartnerSideA() const { return partnerIsSideA; }

private:
    Brask::Ptr<MilitaryCard> pact;
    Brask::SoftLinkPtr<Player> offerer;
    Brask::SoftLinkPtr<Player> partner;
    bool partnerIsSideA;
    bool answered = false;
    Brask::Ptr<ButtonRound> dealButton;
    Brask::Ptr<ButtonRound> refuseButton;
};

} // namespace VURN
