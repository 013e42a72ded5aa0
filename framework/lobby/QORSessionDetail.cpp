#include "QORSessionDetail.h"

#include "QORLobbyData.h"

namespace QOR {

const char* const OnJoinEvent::CLASS_NAME = "OnJoinEvent";

void SessionDetail::ProcessSessionUpdate(LobbySessionEvent*) { UpdateUIState(); }

void SessionDetail::ProcessUserUpdate(LobbyUserEvent* event) {
    if (event && event->type >= LobbyUserEvent::AVATAR_UPDATE && event->type <= LobbyUserEvent::COLOR_UPDATE)
        UpdateUIState();
}

// The panel puts nothing into the scene's root yet.
void SessionDetail::SafelyClose() {}

} // namespace QOR
