#pragma once
// The on-screen marker of one decision a player still owes (an event to
// answer, an aggression, a pact offer, a war, a shortage, ...): a picture
// chosen by the decision's kind in the seat's reminder bar. Tapping it is
// the game scene's business; the reminder only shows its state: pressed
// and disabled reminders are drawn translucent.
#include "VURNButton.h"

namespace VURN {

class Player;
class UnresolvedAction;

class Reminder : public Button {
public:
    static const char* const CLASS_NAME; // "Reminder"

    // Dresses the reminder for the action's kind; `owner` is the seat whose
    // bar shows it (a war shows the other side's colour). The action is not
    // owned: the queues of the rules image hold it.
    Reminder(UnresolvedAction* action, Player* owner);
    ~Reminder() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    UnresolvedAction* GetAction() const { return action; }

    // The button's state change, then the alpha: 255 normal, 153 pressed, 76 disabled.
    void SetNormal() override;
    void SetPushed() override;
    void SetDisabled() override;
    // Sets or clears the pulsing visual state.
    void SetPulsing(bool on);

private:
    void dress(Player* owner);
    void addWarIcon();
    void addPactPicture();

    UnresolvedAction* action = nullptr;
};

} // namespace VURN
