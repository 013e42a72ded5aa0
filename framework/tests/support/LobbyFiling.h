#pragma once
// Files a session in the lobby data provider the way the server does: a
// new-session update with a minimal record, fed to the provider.
#include "BraskConfig.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"

namespace LobbyTest {

inline void FileSession(QOR::LobbyData& lobby, int sessionId, const char* name, int type = 0) {
    Brask::Ptr<Brask::ConfigMapping> record(new Brask::ConfigMapping());
    record->Add("sessionID", new Brask::ConfigScalar(sessionId));
    record->Add("sessionName", new Brask::ConfigScalar(name));
    QOR::LobbyNewSessionUpdate update;
    update.SetSessionId(Brask::SessionId(sessionId));
    update.sessionType = (int8_t)type;
    update.sessionConfig = record.get();
    lobby.ProcessNetMessage(update);
}

} // namespace LobbyTest
