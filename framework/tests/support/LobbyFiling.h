#pragma once
// Files a session in the lobby data provider the way the server does: a
// new-session update with a minimal record, fed to the provider. A session
// the provider held under that id is replaced. Returns the provider's
// session.
#include "BraskConfig.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"

namespace LobbyTest {

inline Brask::Ptr<QOR::MultiplayerSession> FileSession(QOR::LobbyData& lobby, int sessionId, const char* name,
                                                       int type = 0) {
    lobby.RemoveSession(Brask::SessionId(sessionId));
    Brask::Ptr<Brask::ConfigMapping> record(new Brask::ConfigMapping());
    record->Add("sessionID", new Brask::ConfigScalar(sessionId));
    record->Add("sessionName", new Brask::ConfigScalar(name));
    QOR::LobbyNewSessionUpdate update;
    update.SetSessionId(Brask::SessionId(sessionId));
    update.sessionType = (int8_t)type;
    update.sessionConfig = record.get();
    lobby.ProcessNetMessage(update);
    return lobby.GetSession(Brask::SessionId(sessionId));
}

} // namespace LobbyTest
