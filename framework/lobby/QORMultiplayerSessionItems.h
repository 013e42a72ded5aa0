#pragma once
// Two plain session items that show a session's name; no list of the
// lobby uses them, a game may.
#include "QORMultiArea.h"
#include "QORMultiplayerSession.h"

namespace QOR {

class BMLabel;

class OpenMultiplayerSession : public MultiArea {
public:
    OpenMultiplayerSession();
    // Nothing without a session.
    void LoadFromMultiplayerSession(const Brask::Ptr<MultiplayerSession>& session, bool);
    BMLabel* GetLabel() const { return label.get(); }
    Brask::SessionId GetSessionId() const { return sessionId; }

private:
    Brask::Ptr<BMLabel> label;
    Brask::SessionId sessionId = Brask::SessionId(0);
};

class RunningMultiplayerSession : public MultiArea {
public:
    RunningMultiplayerSession();
    // Nothing without a session.
    void LoadFromMultiplayerSession(const Brask::Ptr<MultiplayerSession>& session);
    BMLabel* GetLabel() const { return label.get(); }
    Brask::SessionId GetSessionId() const { return sessionId; }

private:
    Brask::Ptr<BMLabel> label;
    Brask::SessionId sessionId = Brask::SessionId(0);
};

} // namespace QOR
