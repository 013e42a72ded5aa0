#include "QORLobbyData.h"

namespace QOR {

const char* const LobbyEvent::CLASS_NAME = "LobbyEvent";
const char* const LobbySessionEvent::CLASS_NAME = "LobbySessionEvent";
const char* const LobbyUserEvent::CLASS_NAME = "LobbyUserEvent";
const char* const LobbyLiveSessionJoinEvent::CLASS_NAME = "LobbyLiveSessionJoinEvent";

bool LobbyEvent::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataEvent::Is(className);
}

bool LobbySessionEvent::Is(const char* className) const {
    return className == CLASS_NAME || LobbyEvent::Is(className);
}

LobbyUserEvent::LobbyUserEvent(Type type, int userId) : userId(userId) { this->type = type; }

bool LobbyUserEvent::Is(const char* className) const {
    return className == CLASS_NAME || LobbyEvent::Is(className);
}

bool LobbyLiveSessionJoinEvent::Is(const char* className) const {
    return className == CLASS_NAME || LobbyEvent::Is(className);
}

const char* const LobbyData_ClassName = "LobbyData";

bool LobbyData::Is(const char* className) const {
    return className == LobbyData_ClassName || Brask::DataProvider::Is(className);
}

const char* LobbyData::GetQORClassName() const { return LobbyData_ClassName; }

Brask::Ptr<MultiplayerSession> LobbyData::GetSession(const Brask::SessionId& id) const {
    for (const Brask::Ptr<MultiplayerSession>& session : sessions)
        if (session->GetSessionId() == id)
            return session;
    return nullptr;
}

void LobbyData::AddSession(Brask::Ptr<MultiplayerSession> session) {
    if (!session)
        return;
    for (Brask::Ptr<MultiplayerSession>& known : sessions)
        if (known->GetSessionId() == session->GetSessionId()) {
            known = session;
            return;
        }
    sessions.push_back(session);
}

void LobbyData::UpdateSessionSettings(const Brask::SessionId& id, const Brask::String& key,
                                      const Brask::String& value) {
    Brask::Ptr<MultiplayerSession> session = GetSession(id);
    if (!session)
        return;
    Brask::Ptr<Brask::ConfigMapping> settings = session->GetSettings();
    if (!settings) {
        settings = new Brask::ConfigMapping();
        session->SetSettings(settings);
    }
    settings->Remove(key.c_str());
    settings->Add(key.c_str(), new Brask::ConfigScalar(value));
}

} // namespace QOR
