#pragma once
// The panel of the session selected in the lobby: its seats and the actions
// the signed-in player may take on it. The lobby scene makes it through its
// CreateSessionDetail hook, calls InitUI, puts it into its detail holder and
// forwards the lobby events about its session. Main thread only.
//
// What the lobby scene calls; the panel itself comes with the session
// detail's own change.
#include "QORMultiplayerSession.h"
#include "QORUIComponent.h"

namespace QOR {

class LobbyData;
class LobbySessionEvent;
class LobbyUserEvent;
class MultiplayerSession;
class Scene;
class UITextButton;

// Sent to the panel's listeners when the player joined its session.
class OnJoinEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };

class SessionDetail : public UIComponent {
public:
    SessionDetail(Scene* scene, LobbyData* data, MultiplayerSession* session);

    virtual void InitUI();
    // True when the panel used the back button itself.
    virtual bool ProcessBackButton();

    void ProcessSessionUpdate(LobbySessionEvent* event);
    void ProcessUserUpdate(LobbyUserEvent* event);
    // Takes what the panel put into the scene's root away again.
    void SafelyClose();

    MultiplayerSession* GetSession() const { return session.get(); }
    UITextButton* GetStartButton() const { return startButton.get(); }
    UITextButton* GetJoinButton() const { return joinButton.get(); }

protected:
    Brask::Ptr<UITextButton> startButton;
    Brask::Ptr<UITextButton> joinButton;
    Brask::Ptr<MultiplayerSession> session;
};

} // namespace QOR
