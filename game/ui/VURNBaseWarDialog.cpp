/*
 * Adds the war icon, the two seats and, for a war being resolved, its recorded strengths to the
 * shared aggression and war frame.
 */
#include "VURNBaseWarDialog.h"

#include "VURNAvatar.h"
#include "VURNPlayer.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

const char* const BaseWarDialog::CLASS_NAME = "BaseWarDialog";

namespace {

constexpr const char* kWarIcon = "Remainders/war/war_";

} // namespace

BaseWarDialog::BaseWarDialog(UnresolvedAction* war, const Brask::String& title)
    : BaseWarDialog(war ? war->GetMilitary() : nullptr, war ? war->GetInitiatior() : nullptr,
                    war ? war->GetTargetPlayer() : nullptr, title) {
    // The delegated constructor has already run, with null card and seats if there is no war; only
    // the strengths are left out then.
    if (!war)
        return;
    // The first number belongs to the attacker, the second to the defender.
    attackerAvatar->SetStrengthValue(war->GetFirstNumber());
    defenderAvatar->SetStrengthValue(war->GetSecondNumber());
}

BaseWarDialog::BaseWarDialog(Military* card, Player* warAttacker, Player* warDefender, const Brask::String& title)
    : BaseAggressionOrWarDialog(card, warAttacker, warDefender, title), attacker(warAttacker), defender(warDefender) {
    PlaceConflictIcon(kWarIcon, warAttacker);
}

BaseWarDialog::~BaseWarDialog() = default;

bool BaseWarDialog::Is(const char* className) const {
    return className == CLASS_NAME || BaseAggressionOrWarDialog::Is(className);
}

} // namespace VURN
