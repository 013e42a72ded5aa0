// The lobby's parts that come with their own changes: the session detail,
// the create dialog and the hints. Until they do, their hooks make none
// and the scene leaves them out.
#include "QORCreateSessionDialog.h"
#include "QORMultiplayerLobbyV2.h"
#include "QOROnlineMultiplayerHelp.h"
#include "QORSessionDetail.h"

namespace QOR {

CreateSessionDialog* MultiplayerLobbyV2::CreateCreateDialog() { return nullptr; }

SessionDetail* MultiplayerLobbyV2::CreateSessionDetail(MultiplayerSession*) { return nullptr; }

OnlineMultiplayerHelp* MultiplayerLobbyV2::CreateOnlineMultiplayerHelp() { return nullptr; }

// Without a help object no hint is shown.
void MultiplayerLobbyV2::OnLobbyEnterHints() {}
void MultiplayerLobbyV2::OnCreateSessionShown() {}
void MultiplayerLobbyV2::OnSessionJoin() {}
void MultiplayerLobbyV2::OnPutSessionOnDetail() {}

} // namespace QOR
