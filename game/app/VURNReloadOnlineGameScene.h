#pragma once
// Current while the running online game is rebuilt from the server: it
// shows nothing of its own and asks the server for the session when it
// loads and again after every reconnection, until the loaded session
// replaces it.
#include "BraskPlayerID.h"
#include "QORScene.h"

namespace VURN {

class ReloadOnlineGameScene : public QOR::Scene {
public:
    static const char* const CLASS_NAME; // "ReloadOnlineGameScene"

    explicit ReloadOnlineGameScene(Brask::SessionId sessionId) : sessionId(sessionId) {}
    ~ReloadOnlineGameScene() override = default;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    void OnConnectionEstablished() override;

    Brask::SessionId GetSessionId() const { return sessionId; }

private:
    // Enters the session as a player; the net client adds the last event
    // it has seen when it is the session last played.
    void requestSession();

    Brask::SessionId sessionId;
};

} // namespace VURN
