#pragma once
// The castle owner's sacrifice in an aggression or a war: one unit at most
// given up for its strength and the castle's bonus, and on the defender's
// side of an aggression also defence cards. The top panel shows both
// strengths; the player's own number follows the running total, which
// must reach "required" in an aggression. Confirm and cancel ("defend" /
// "concede", "pass" in a war) send the one event that settles the step.
#include "VURNBaseUnitSacrificingDialog.h"
#include "VURNButtonRound.h"

namespace VURN {

class HimejiCastleSacrificeDialog : public BaseUnitSacrificingDialog {
public:
    static const char* const CLASS_NAME; // "HimejiCastleSacrificeDialog"

    // `handIndex`: the card's index in the attacker's military hand (-1 when not given).
    HimejiCastleSacrificeDialog(GameScene* scene, Player* attacker, Player* defender, bool attackerSide,
                                Military* card, int handIndex);
    ~HimejiCastleSacrificeDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Also clears the castle hint of the target dialog.
    void Hide(bool removeWhenDone) override;
    void SetAcceptingEvents() override;
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;
    // While the chosen row holds fewer cards than the defence-card limit.
    bool CanCardBeChosen(Military* card) override;
    // A second unit sends the first one back: one unit at most.
    void AddColonisingUnitAndCheckAndResolveArmies(Civil* unit) override;
    void OnSacrificedStateChanged() override;
    bool IsHimejiDialog() const override;

    int GetMyStrength() const { return myStrength; }
    int GetTotal() const { return total; }
    int GetRequired() const { return required; }
    bool IsWar() const { return war; }
    bool IsAttackerSide() const { return attackerSide; }
    ButtonRound* GetConfirmButton() const { return confirmButton.get(); }
    ButtonRound* GetCancelButton() const { return cancelButton.get(); }
    QOR::BMLabel* GetMyStrengthLabel() const { return myStrengthLabel.get(); }
    QOR::BMLabel* GetRemainingLabel() const { return remainingLabel.get(); }

private:
    void buildTop(Player* attacker, Player* defender, int attack, int defence);
    void cancel();
    void confirm();
    bool warSendsDirectly(int bonus) const;
    bool drivesPlayer() const;

    int myStrength = 0;
    int total = 0;
    int required = 0;
    bool war = false;
    bool attackerSide = false;
    Military* card = nullptr;
    int handIndex = -1;
    Brask::SoftLinkPtr<Player> opponent;
    bool answered = false;
    Brask::Ptr<QOR::BMLabel> myStrengthLabel;
    Brask::Ptr<QOR::BMLabel> otherStrengthLabel;
    Brask::Ptr<ButtonRound> confirmButton;
    Brask::Ptr<ButtonRound> cancelButton;
    Brask::Ptr<QOR::BMLabel> remainingLabel;
};

} // namespace VURN
