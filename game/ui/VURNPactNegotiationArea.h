#pragma once
// The partner's window on a pact offer: the pact card with its text and
// marks, the two avatars with the pact picture between them, the switch of
// a pact with sides, the pact in force that the new one would replace, and
// "deal" / "no_thanks". The answer goes out once as the partner's game
// event; then both buttons stay disabled until the session hides the
// window. Players and the card are held weakly.
#include "BraskSoftLink.h"
#include "VURNButtonRound.h"
#include "VURNDialog.h"

namespace VURN {

class Avatar;
class MilitaryCard;
class PactSwitch;
class Player;

class PactNegotiationArea : public Dialog {
public:
    static constexpr float kWidth = 1440;
    static constexpr float kHeight = 820;

    PactNegotiationArea(MilitaryCard* pact, Player* offerer, Player* partner, bool partnerIsSideA);
    ~PactNegotiationArea() override;

    // A tap on "deal" or "no_thanks" sends the answer once; once they are
    // disabled, a tap on them goes to the dialog like any other.
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;
    void SetAcceptingEvents() override;
    void Answer(bool accept);

    ButtonRound* GetDealButton() const { return dealButton.get(); }
    ButtonRound* GetRefuseButton() const { return refuseButton.get(); }
    Avatar* GetOffererAvatar() const { return offererAvatar.get(); }
    Avatar* GetPartnerAvatar() const { return partnerAvatar.get(); }
    PactSwitch* GetPactSwitch() const { return pactSwitch.get(); }
    QOR::Area* GetPactPicture() const { return pactPicture.get(); }
    bool HasAnswered() const { return answered; }
    bool IsPartnerSideA() const { return partnerIsSideA; }

private:
    float addOldPact(float left, float span, float y);

    Brask::SoftLinkPtr<MilitaryCard> pact;
    Brask::SoftLinkPtr<Player> offerer;
    Brask::SoftLinkPtr<Player> partner;
    bool partnerIsSideA;
    bool answered = false;
    Brask::Ptr<Avatar> offererAvatar;
    Brask::Ptr<Avatar> partnerAvatar;
    Brask::Ptr<QOR::Area> pactPicture;
    Brask::Ptr<ButtonRound> dealButton;
    Brask::Ptr<ButtonRound> refuseButton;
    Brask::Ptr<PactSwitch> pactSwitch;
};

} // namespace VURN
