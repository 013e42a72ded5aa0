#pragma once
// The colonisation auction's dialog: the territory, one avatar per player
// with his bid status (passed, waiting, bid made, bidding now) and his bid,
// the highest bid so far, and for this device's player a bid selector
// (minus, value, plus) with the Confirm and Pass buttons. After the auction
// it shows the result: the winner with his price, or that nobody bid; a tap
// on OK then finishes the state that shows it.
#include "BraskSoftLink.h"
#include "QORBMLabel.h"
#include "VURNButtonRound.h"
#include "VURNDialog.h"

#include <vector>

namespace VURN {

class GameScene;
class Military;
class Player;

// One player's place in the auction dialog.
class AvatarWithBid : public QOR::Area {
public:
    enum BidStatus : int32_t { Passed = 0, Waiting = 1, BidMade = 2, BiddingNow = 3 };

    explicit AvatarWithBid(Player* player);
    ~AvatarWithBid() override;

    void SetStatus(BidStatus value);
    // The bid shown beside the avatar.
    void SetBid(int value);
    BidStatus GetStatus() const { return status; }
    int GetBid() const { return bid; }
    Player* GetPlayer() const { return player.get(); }
    // The mark of the status: a cross, a question mark or the bid.
    Brask::String GetMarkText() const;

private:
    void Refresh();

    Brask::SoftLinkPtr<Player> player;
    BidStatus status = Waiting;
    int bid = 0;
    Brask::Ptr<QOR::BMLabel> nameLabel;
    Brask::Ptr<QOR::BMLabel> markLabel;
};

class ColonisationDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "ColonisationDialog"

    ColonisationDialog(GameScene* scene, bool singleRound, Military* territory);
    ~ColonisationDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The selector's minus and plus move the displayed bid inside the range;
    // in the results mode OK finishes the owner state. Confirm and Pass are
    // the state's to handle.
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;

    // ---- bidding controls ----
    void SetBiddingEnabled(bool enabled);
    void ShowButtons(bool show);
    bool IsBiddingEnabled() const { return biddingEnabled; }
    bool AreButtonsShown() const { return buttonsShown; }
    ButtonRound* GetPassButton() const { return passButton.get(); }
    ButtonRound* GetConfirmButton() const { return confirmButton.get(); }
    bool IsPassButton(const QOR::Component* component) const;
    bool IsConfirmButton(const QOR::Component* component) const;
    // The value of the bid selector, kept inside the range when one is set.
    void SetDisplayedBid(int value);
    int GetDisplayedBid() const { return displayedBid; }
    // The selector runs from `lowest` to `highest`; an empty range (highest
    // below lowest) leaves the displayed value alone.
    void SetBiddingRange(int lowest, int highest);
    int GetLowestBid() const { return lowestBid; }
    int GetHighestPossibleBid() const { return highestPossibleBid; }

    // ---- the players ----
    void SetPlayerBidStatus(Player* player, AvatarWithBid::BidStatus status);
    void SetPlayerBid(Player* player, int bid);
    // The avatar of a player; null for a player not at the table.
    AvatarWithBid* GetAvatar(const Player* player) const;
    // The avatar of this device's player is the one the selector belongs to.
    void SwitchViewToPlayer(Player* player);
    Player* GetViewedPlayer() const { return viewedPlayer.get(); }
    void RefreshPlayerUIs(bool animate);

    // ---- the auction's values and the result ----
    void SetHighestBid(int value) { highestBid = value; }
    int GetHighestBid() const { return highestBid; }
    // Redraws the texts from the values set.
    void UpdateData();
    // The result: the winner and his price, or nobody (null).
    void SwitchToShowResultsMode(Player* winner);
    bool IsShowingResults() const { return showingResults; }
    Player* GetWinner() const { return winner.get(); }
    bool IsSingleRound() const { return singleRound; }
    Military* GetTerritory() const { return territory; }
    ButtonRound* GetOkButton() const { return okButton.get(); }
    const Brask::String& GetStatusText() const { return statusText; }

private:
    void ChangeDisplayedBid(int delta);

    bool singleRound;
    Military* territory;
    std::vector<Brask::Ptr<AvatarWithBid>> avatars;
    Brask::SoftLinkPtr<Player> viewedPlayer;
    Brask::SoftLinkPtr<Player> winner;
    Brask::Ptr<ButtonRound> confirmButton;
    Brask::Ptr<ButtonRound> passButton;
    Brask::Ptr<ButtonRound> okButton;
    Brask::Ptr<Button> minusButton;
    Brask::Ptr<Button> plusButton;
    Brask::Ptr<QOR::BMLabel> bidLabel;
    Brask::Ptr<QOR::BMLabel> statusLabel;
    Brask::String statusText;
    bool biddingEnabled = false;
    bool buttonsShown = false;
    bool showingResults = false;
    int displayedBid = 0;
    int lowestBid = 1;
    int highestPossibleBid = 0;
    int highestBid = 0;
};

} // namespace VURN
