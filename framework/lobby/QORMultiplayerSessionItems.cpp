/*
 * Two items of fixed size, each with one name label made by a shared helper in the constructor and
 * filled by another on load. The label reads "No Name" until a session is loaded, and loading an
 * empty pointer keeps what was shown before.
 */
#include "QORMultiplayerSessionItems.h"

#include "QORBMLabel.h"
#include "QORSessionAdapter.h"

namespace QOR {

namespace {

Brask::Ptr<BMLabel> MakeNameLabel(MultiArea& item, float x) {
    Brask::Ptr<BMLabel> label(new BMLabel(LobbyDefaultFont(), x, 20, 300, 60, "No Name", true));
    label->SetFontSize2Scale(40);
    item.Add(Brask::RefCountedPtr<Component>(label.get()));
    return label;
}

void ShowSession(BMLabel& label, Brask::SessionId& id, const MultiplayerSession& session) {
    id = session.GetSessionId();
    // Escaped because the label reads rich text: a name with < in it shows as typed.
    label.SetText(Brask::String::escapeHTML(session.GetName().c_str()), Brask::TEXT_MODE_RICH);
}

} // namespace

OpenMultiplayerSession::OpenMultiplayerSession() {
    SetSize(400, 100);
    label = MakeNameLabel(*this, 30);
}

void OpenMultiplayerSession::LoadFromMultiplayerSession(const Brask::Ptr<MultiplayerSession>& session, bool) {
    if (session)
        ShowSession(*label, sessionId, *session);
}

RunningMultiplayerSession::RunningMultiplayerSession() {
    SetSize(1200, 150);
    label = MakeNameLabel(*this, 100);
}

void RunningMultiplayerSession::LoadFromMultiplayerSession(const Brask::Ptr<MultiplayerSession>& session) {
    if (session)
        ShowSession(*label, sessionId, *session);
}

} // namespace QOR
