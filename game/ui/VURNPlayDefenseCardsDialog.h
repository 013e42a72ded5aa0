#pragma once
// The target of an aggression answers it: the attack and the defence
// strengths face each other over the aggression icon, a row of empty slots
// takes the cards the defender may play, dragged up from his military
// hand. A defence card adds twice its age, any other military card 1.
// "defend" is usable only while the defence reaches the attack; either
// button sends the defender's one answer and closes the dialog.
#include "QORBMLabel.h"
#include "QORPlayerHand.h"
#include "VURNButtonRound.h"
#include "VURNDialogWithMilitaryHand.h"

namespace VURN {

class Avatar;
class UnresolvedAction;

// The strengths facing each other over the aggression icon: a panel centred
// on the dialog's top edge with both avatars and both numbers.
struct StrengthPanel {
    Brask::Ptr<QOR::Area> panel;
    Brask::Ptr<Avatar> attackerAvatar;
    Brask::Ptr<Avatar> defenderAvatar;
    Brask::Ptr<QOR::BMLabel> attackLabel;
    Brask::Ptr<QOR::BMLabel> defenceLabel;
};
StrengthPanel AddStrengthPanel(Dialog& dialog, Player* attacker, Player* defender, int attack, int defence);

class PlayDefenseCardsDialog : public DialogWithMilitaryHand {
public:
    static const char* const CLASS_NAME; // "PlayDefenseCardsDialog"

    PlayDefenseCardsDialog(UnresolvedAction* aggression, GameScene* scene);
    ~PlayDefenseCardsDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The darkening fades in behind it / out.
    void Show() override;
    void Hide(bool removeWhenDone) override;
    void SetAcceptingEvents() override;
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;

    void OnChosenCardAdded(Military* card, int handIndex) override;
    void OnChosenCardRemoved(Military* card, int handIndex) override;
    // While a slot is free; the card's kind does not matter.
    bool CanCardBeChosen(Military* card) override;

    // The choice complete flag, the defend button, the defence label.
    void UpdateUI();
    // The slot at that index; null outside the row.
    QOR::Component* GetSlot(int index) const;
    // What a chosen card adds: a defence card twice its age, any other 1.
    static int CardValue(const Military* card);

    Player* GetDefender() const { return defender.get(); }
    Avatar* GetAttackerAvatar() const { return attackerAvatar.get(); }
    Avatar* GetDefenderAvatar() const { return defenderAvatar.get(); }
    bool IsAnswered() const { return answered; }
    int GetAttackStrength() const { return attackStrength; }
    int GetDefenceStrength() const { return defenceStrength; }
    ButtonRound* GetDefendButton() const { return defendButton.get(); }
    ButtonRound* GetConcedeButton() const { return concedeButton.get(); }
    QOR::BMLabel* GetAttackLabel() const { return attackLabel.get(); }
    QOR::BMLabel* GetDefenceLabel() const { return defenceLabel.get(); }
    QOR::PlayerHand* GetSlotHand() const { return slotHand.get(); }

private:
    void build(UnresolvedAction* aggression);
    // The defender's answer, once; only while this device drives the seat.
    void answer(bool defend);
    bool drivesDefender() const;

    Brask::SoftLinkPtr<Player> defender;
    Brask::Ptr<Avatar> attackerAvatar;
    Brask::Ptr<Avatar> defenderAvatar;
    int attackStrength = 0;
    int defenceStrength = 0;
    bool answered = false;
    Brask::Ptr<ButtonRound> defendButton;
    Brask::Ptr<ButtonRound> concedeButton;
    Brask::Ptr<QOR::BMLabel> attackLabel;
    Brask::Ptr<QOR::BMLabel> defenceLabel;
    Brask::Ptr<QOR::PlayerHand> slotHand;
};

} // namespace VURN
