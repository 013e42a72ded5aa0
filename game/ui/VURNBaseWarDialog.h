#pragma once
// The frame of the war dialogs: the aggression and war frame with the war
// icon in the attacker's colour. Built from a war being resolved, the
// badges show the strengths the rules recorded for it; built from a card
// and two seats, it announces a declared war.
#include "VURNBaseAggressionOrWarDialog.h"

namespace VURN {

class UnresolvedAction;

class BaseWarDialog : public BaseAggressionOrWarDialog {
public:
    static const char* const CLASS_NAME; // "BaseWarDialog"

    BaseWarDialog(UnresolvedAction* war, const Brask::String& title);
    BaseWarDialog(Military* card, Player* attacker, Player* defender, const Brask::String& title);
    ~BaseWarDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    Player* GetAttacker() const { return attacker.get(); }
    Player* GetDefender() const { return defender.get(); }

protected:
    Brask::Ptr<Player> attacker;
    Brask::Ptr<Player> defender;
};

} // namespace VURN
