#include "QORSessionDetail.h"

#include "QORLobbyData.h"

namespace QOR {

const char* const OnJoinEvent::CLASS_NAME = "OnJoinEvent";

SessionDetail::SessionDetail(Scene*, LobbyData*, MultiplayerSession* shown) : session(shown) {}

// The panel's widgets come with the panel's own change.
void SessionDetail::InitUI() {}

bool SessionDetail::ProcessBackButton() { return false; }

void SessionDetail::ProcessSessionUpdate(LobbySessionEvent*) { UpdateUIState(); }

void SessionDetail::ProcessUserUpdate(LobbyUserEvent* event) {
    if (event && event->type >= LobbyUserEvent::AVATAR_UPDATE && event->type <= LobbyUserEvent::COLOR_UPDATE)
        UpdateUIState();
}

// The panel puts nothing into the scene's root yet.
void SessionDetail::SafelyClose() {}

} // namespace QOR
