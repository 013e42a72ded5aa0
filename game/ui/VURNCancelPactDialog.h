#pragma once
// Says that a player cancelled the pact in force with a partner: the pact
// card, both players' avatars with the broken pact picture between them
// and the log line of the cancellation.
#include "VURNBasicInfoDialog.h"

namespace VURN {

class Avatar;
class Military;
class Player;

class CancelPactDialog : public BasicInfoDialog {
public:
    CancelPactDialog(Military* pact, Player* canceller, Player* partner);
    ~CancelPactDialog() override;

    Avatar* GetCancellerAvatar() const { return cancellerAvatar.get(); }
    Avatar* GetPartnerAvatar() const { return partnerAvatar.get(); }
    QOR::Area* GetPactPicture() const { return pactPicture.get(); }

private:
    Brask::Ptr<Avatar> cancellerAvatar;
    Brask::Ptr<Avatar> partnerAvatar;
    Brask::Ptr<QOR::Area> pactPicture;
};

} // namespace VURN
