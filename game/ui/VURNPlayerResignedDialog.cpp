#include "VURNPlayerResignedDialog.h"

#include "BraskGestureEvent.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

const char* const PlayerResignedDialog::CLASS_NAME = "PlayerResignedDialog";

PlayerResignedDialog::PlayerResignedDialog(Player* player, const Brask::String& log) {
    const Brask::BraskPlayerI* who = player;
    text = GameText("log-player-resigned", who);
    if (!log.isEmpty())
        text = text + "<br />" + log;
    Init(text);
}

PlayerResignedDialog::~PlayerResignedDialog() = default;

bool PlayerResignedDialog::Is(const char* className) const {
    return className == CLASS_NAME || NotificationDialog::Is(className);
}

bool PlayerResignedDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (!target || target != GetOkButton() || !event || !event->Is(Brask::TapGestureEvent_ClassName))
        return NotificationDialog::ProcessGesture(target, event);
    FinishOwnerState();
    Hide();
    return true;
}

} // namespace VURN
