#pragma once
// The answer to a pact offer: the pact card, the two players' avatars with
// the concluded or rejected pact picture between them and, for a pact with
// sides, the switch and the card's text naming who takes which side.
#include "VURNBasicInfoDialog.h"

namespace VURN {

class Avatar;
class Military;
class Player;

class PactResultDialog : public BasicInfoDialog {
public:
    // `title` is a key of the game texts.
    PactResultDialog(Military* pact, Player* offerer, Player* partner, Player* sideA, const Brask::String& title,
                     bool accepted);
    ~PactResultDialog() override;

    Military* GetPact() const { return pact; }
    bool IsAccepted() const { return accepted; }
    Avatar* GetOffererAvatar() const { return offererAvatar.get(); }
    Avatar* GetPartnerAvatar() const { return partnerAvatar.get(); }
    QOR::Area* GetPactPicture() const { return pactPicture.get(); }

private:
    Military* pact;
    bool accepted;
    Brask::Ptr<Avatar> offererAvatar;
    Brask::Ptr<Avatar> partnerAvatar;
    Brask::Ptr<QOR::Area> pactPicture;
    float contentLeft = 0;
    float contentRight = 0;
    float belowAvatars = 0;
};

} // namespace VURN
