#pragma once
// One entry of the colonisation auction's column of bidders: the player's
// avatar with its colonisation-bonus and strength badges, the bonus
// picture and a label with his bid or bid status over a translucent band.
// Hidden mode shows the avatar alone (sealed bids); the winner's band
// lights up.
#include "BraskSoftLink.h"
#include "QORArea.h"

namespace VURN {

class Avatar;
class Label;
class Player;

class AvatarWithBid : public QOR::Component {
public:
    static const char* const CLASS_NAME; // "AvatarWithBid"

    enum BidStatus : int32_t { BSPassed = 0, BSUnknown = 1, BSBid = 2, BSBidding = 3 };

    AvatarWithBid();
    ~AvatarWithBid() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void LoadFromPlayer(Player* player);
    // Passed shows a cross, unknown and bidding "?", a bid the number set.
    void SetStatus(BidStatus value);
    void SetBid(int bid);
    // The thinking mark of the player whose bid is awaited.
    void SetActive(bool active);
    // Hidden: the avatar alone, centred.
    void SetHiddenMode(bool hidden);
    // A light band; under the digital rules the price is followed by "+".
    void HighlightWinner();

    BidStatus GetStatus() const { return status; }
    Player* GetPlayer() const { return player.get(); }
    Avatar* GetAvatar() const { return avatar.get(); }
    Label* GetBidLabel() const { return bidLabel.get(); }
    QOR::Area* GetBonusPicture() const { return bonusPicture.get(); }
    QOR::Area* GetBackground() const { return background.get(); }

private:
    Brask::Ptr<Avatar> avatar;
    Brask::Ptr<QOR::Area> bonusPicture;
    Brask::Ptr<Label> bidLabel;
    BidStatus status = BSUnknown;
    Brask::SoftLinkPtr<Player> player;
    Brask::Ptr<QOR::Area> background;
};

} // namespace VURN
