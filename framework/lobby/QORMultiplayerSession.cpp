#include "QORMultiplayerSession.h"

namespace QOR {

MultiplayerSession::MultiplayerSession(int id, const Brask::String& name) : sessionId(id) {
    sessionConfig->Add("name", new Brask::ConfigScalar(name));
}

void MultiplayerSession::SetState(int state) {
    if (sessionConfig->HasKey("state"))
        (*sessionConfig)["state"] = state;
    else
        sessionConfig->Add("state", new Brask::ConfigScalar(state));
}

int MultiplayerSession::GetState() const { return sessionConfig->GetValueAsInt("state", 0); }

bool MultiplayerSession::IsInFinishedState() const { return sessionConfig->HasKey("state") && GetState() == 2; }

bool MultiplayerSession::IsInLockedState() const { return sessionConfig->HasKey("state") && GetState() == 6; }

Brask::String MultiplayerSession::GetName() const { return sessionConfig->GetValueAsString("name", "NoName"); }

void MultiplayerSession::SetName(const Brask::String& name) {
    if (sessionConfig->HasKey("name"))
        (*sessionConfig)["name"] = name;
    else
        sessionConfig->Add("name", new Brask::ConfigScalar(name));
}

Brask::Ptr<Brask::ConfigMapping> MultiplayerSession::GetSettings() const {
    Brask::Ptr<Brask::Config> node = sessionConfig->GetValue("settings");
    if (!node || !node->IsMap())
        return nullptr;
    return Brask::Ptr<Brask::ConfigMapping>(&node->AsMapping());
}

void MultiplayerSession::SetSettings(Brask::Ptr<Brask::ConfigMapping> settings) {
    sessionConfig->Remove("settings");
    if (settings)
        sessionConfig->Add("settings", settings.get());
}

} // namespace QOR
