#pragma once
// Says that a player cancelled the pact in force with a partner: the pact
// card, both players' avatars with the broken pact picture between them
// and the log line of the cancellation. The frame is that of the
// aggression and war reports, with the canceller as its first player.
#include "VURNBaseAggressionOrWarDialog.h"

namespace VURN {

class Avatar;
class Military;
class Player;

class CancelPactDialog : public BaseAggressionOrWarDialog {
public:
    CancelPactDialog(Military* pact, Player* canceller, Player* partner);
    ~CancelPactDialog() override;

    Avatar* GetCancellerAvatar() const { return GetAttackerAvatar(); }
    Avatar* GetPartnerAvatar() const { return GetDefenderAvatar(); }
    QOR::Area* GetPactPicture() const { return pactPicture.get(); }

private:
    Brask::Ptr<QOR::Area> pactPicture;
};

} // namespace VURN
