#pragma once
// The game's online lobby: the framework's lobby scene in the game's look.
// A landscape under transparent lists, a plate in the top-right corner
// carrying the close and "New Game" buttons and the counters of players
// online and games running, a spectate button, the running list shrunk to
// what it holds, and the chat beside the session detail. Everything a
// lobby does is the framework's; this scene only builds its own parts
// through the framework's factory hooks. Main thread only.
#include "BraskSoftLink.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORStringManager.h"

namespace QOR {
class FriendScene;
class UITextArea;
} // namespace QOR

namespace VURN {

class MultiplayerLobbyV2 : public QOR::MultiplayerLobbyV2 {
public:
    static const char* const CLASS_NAME; // "MultiplayerLobbyV2"

    MultiplayerLobbyV2();
    ~MultiplayerLobbyV2() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    // The framework's layout, then the game's parts over it.
    void LayOut() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    void OnOverlayDisplayed() override;
    void OnOverlayHide() override;
    void OnListUpdate() override;
    void OnSessionUpdateStatus(QOR::LobbySessionEvent* event) override;
    void OnSessionCanceled(QOR::LobbySessionEvent* event) override;
    void OnLobbyNumbersUpdate(QOR::LobbyEvent* event) override;
    // Tags the exit and opens a fresh main menu.
    void CloseLobbyPressed() override;

    QOR::ChatHolder* CreateChatHolder() override;
    QOR::SessionAdapter* CreateOpenSessionAdapter() override;
    QOR::SessionAdapter* CreateRunningSessionAdapter() override;
    QOR::CreateSessionDialog* CreateCreateDialog() override;
    QOR::SessionDetail* CreateSessionDetail(QOR::MultiplayerSession* session) override;
    QOR::Area* CreateConnectionOverlay() override;
    QOR::UIWindow* CreateLockedSessionNotif() override;
    QOR::UIWindow* CreateTimeoutNotif() override;
    Brask::String GetOneLiveGameText() const override;

    // The game's interface scale, for windows the lobby opens.
    static float GetLobbyUIScaling();

    void CreateRightTopCorner();
    void PlaceRightTopCorner();
    // The running list shrinks to its rows; the chat takes what it gives up.
    void ResizeRunningSessions();
    void ToggleFriendIcon();

    // The friend scene the game put over the lobby; none leaves its icon out.
    void SetFriendScene(QOR::FriendScene* scene);
    QOR::FriendScene* GetFriendScene() const;

    QOR::UITextArea* GetOnlineUsersCounter() const { return onlineUsersCounter.get(); }
    QOR::UITextArea* GetRunningSessionsCounter() const { return runningSessionsCounter.get(); }
    QOR::UITextButton* GetSpectateButton() const { return spectateButton.get(); }
    QOR::Area* GetCornerPlate() const { return cornerPlate.get(); }
    QOR::Area* GetBackground() const { return background.get(); }

protected:
    Brask::Ptr<QOR::UITextArea> onlineUsersCounter;
    Brask::Ptr<QOR::UITextArea> runningSessionsCounter;
    Brask::Ptr<QOR::UITextButton> spectateButton;
    // The friend scene lives on the game's stack; the link lapses with it.
    Brask::SoftLinkPtr<Brask::BaseScene> friendScene;
    Brask::Ptr<QOR::StringManager> lobbyTexts;
    Brask::Ptr<QOR::Area> cornerPlate;
    Brask::Ptr<QOR::Area> background;

private:
    void BuildCounters();
    void PlaceCounters();
    void SetCounterTexts(int usersOnline, int runningSessions);
};

} // namespace VURN
