#pragma once
// The colonisation auction's dialog. The colony card at the top left, a
// column of bidders (turn order from the turn player) with their bids or
// bid statuses, a ship with the bid selector (Down, the number, Up) under
// the card, and on the right one panel per player, one visible at a time:
// this device's player tries out units and cards in the unit-sacrifice
// picture and the selector follows their strength; the other panels show
// units, a landscape and the military hand. Pass, OK and Confirm along the
// bottom, the rules in force and a help button at the top right. The
// dialog sends nothing: the state reads the selected bid and handles the
// taps on Confirm and Pass.
#include "QORBMLabel.h"
#include "VURNAvatarWithBid.h"
#include "VURNBaseUnitSacrificingDialog.h"
#include "VURNButtonRound.h"

#include <map>

namespace VURN {

class Avatar;
class ColonisationHelpDialog;
class GameScene;
class Label;
class Military;
class Player;

class ColonisationDialog : public BaseUnitSacrificingDialog {
public:
    static const char* const CLASS_NAME; // "ColonisationDialog"

    ColonisationDialog(GameScene* scene, bool digitalRules, Military* colony);
    ~ColonisationDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // ---- construction and panels ----
    void Init();
    // Rebuilds every player's panel; in the results this device's player's
    // panel shows his units and hand like the others.
    void RefreshPlayerUIs(bool resultsMode);
    // Another player's panel hand: copies only shown, all his military
    // cards (this device's player's: defence cards unless his leader
    // lets him give any).
    void CopyPlayersMilitaryHand(QOR::PlayerHand* hand, Player* player);
    using BaseUnitSacrificingDialog::CopyPlayersMilitaryHand;
    // The unit display of the player's panel; null when it has none.
    QOR::Component* GetOtherPlayerMilitary(Player* player) const;
    void SwitchViewToPlayer(Player* player);
    // The avatar widget inside the player's bidder entry.
    Avatar* GetAvatar(Player* player) const;
    AvatarWithBid* GetBidderAvatar(Player* player) const;
    QOR::Component* GetPanel(Player* player) const;

    // ---- showing ----
    void Show() override;
    void Hide(bool removeWhenDone) override;
    void TryToShowHelp();
    void ShowHelp();
    void SetAcceptingEvents() override;
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;

    // ---- controls ----
    Brask::Ptr<ButtonRound> GetConfirmButton() const { return confirmButton; }
    Brask::Ptr<ButtonRound> GetPassButton() const { return passButton; }
    Brask::Ptr<Button> GetCloseButton() const { return minimizeButton; }
    bool IsConfirmButton(const QOR::Component* component) const;
    bool IsPassButton(const QOR::Component* component) const;
    void ShowButtons(bool visible);
    void ShowConfirmButton(bool visible);
    void ShowPassButton(bool visible);

    // ---- bidding ----
    // Selects the bid: the circle shows it, Confirm names it.
    void SetMyBid(int bid);
    // Shows a number in the circle without selecting it.
    void SetDisplayedBid(int bid);
    void SetBiddingRange(int low, int high);
    int GetLow() const { return lowestBid; }
    int GetHigh() const { return highestBid; }
    // The auction's highest bid so far; the circle shows it from 1 on while
    // this device selects no bid (UpdateData).
    void SetAuctionHighestBid(int bid) { auctionHighestBid = bid; }
    int GetAuctionHighestBid() const { return auctionHighestBid; }
    void SetBiddingEnabled(bool enabled);
    void UpdateButtonsState();
    void UpdateData();
    void SetPlayerBidStatus(Player* player, AvatarWithBid::BidStatus status);
    void SetPlayerBid(Player* player, int bid);
    void OnSacrificedStateChanged() override;
    bool CanCardBeChosen(Military* card) override;
    bool IsHimejiDialog() const override { return false; }
    // The results; `winner` null when everybody passed.
    void SwitchToShowResultsMode(Player* winner);

    int GetSelectedBid() const { return selectedBid; }
    int GetTestStrength() const { return testStrength; }
    bool IsBiddingEnabled() const { return biddingEnabled; }
    bool IsDigitalRules() const { return digitalRules; }
    bool IsShowingResults() const { return showingResults; }
    Military* GetColony() const { return colony; }
    Label* GetBidLabel() const { return bidLabel.get(); }
    Button* GetUpButton() const { return upButton.get(); }
    Button* GetDownButton() const { return downButton.get(); }
    Button* GetHelpButton() const { return helpButton.get(); }
    ButtonRound* GetOkButton() const { return okButton; }
    QOR::BMLabel* GetRulesLabel() const { return rulesLabel.get(); }
    Label* GetTestUnitsLabel() const { return testUnitsLabel.get(); }
    ColonisationHelpDialog* GetHelpDialog() const { return helpDialog.get(); }
    QOR::Area* GetShip() const { return ship.get(); }
    float GetPanelWidth() const { return bidLayoutValue; }

private:
    void buildLocalPanel(Player* seat, QOR::Component* panel);
    void buildOtherPanel(Player* seat, QOR::Component* panel);
    bool refused(const char* action, QOR::Component* component) const;
    // This device plays the panel's seat (not a spectator, not the computer).
    bool DrivesLocalSeat() const;
    void onStepTap(Button* button, int step, const char* action);

    bool digitalRules;
    std::map<Player*, Brask::Ptr<AvatarWithBid>> avatars;
    std::map<Player*, Brask::Ptr<QOR::Component>> playerPanels;
    Brask::Ptr<Label> bidLabel;
    Brask::Ptr<ButtonRound> confirmButton;
    Brask::Ptr<ButtonRound> passButton;
    int selectedBid = 0;
    int lowestBid = 0;
    int highestBid = 0;
    int auctionHighestBid = 0;
    Brask::Ptr<Button> upButton;
    Brask::Ptr<Button> downButton;
    bool biddingEnabled = true;
    Brask::Ptr<QOR::BMLabel> rulesLabel;
    Brask::Ptr<Label> testUnitsLabel;
    Military* colony;
    int testStrength = 0;
    Brask::Ptr<Button> helpButton;
    ButtonRound* okButton = nullptr;
    Brask::Ptr<ColonisationHelpDialog> helpDialog;
    bool helpOffered = false;
    bool showingResults = false;
    Brask::Ptr<QOR::Area> ship;
};

} // namespace VURN
