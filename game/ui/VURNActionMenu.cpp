#include "VURNActionMenu.h"

// The event session first: the game object's header needs it complete.
#include "QOREventSession.h"
#include "QORGame.h"

namespace VURN {

Brask::StringManager* GS() {
    QOR::Game* game = QOR::GetQORGame();
    return game ? game->GetStringManager("gameStrings").get() : nullptr;
}

} // namespace VURN
