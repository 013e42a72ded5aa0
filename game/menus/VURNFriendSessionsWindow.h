#pragma once
// The running online games of one user (a friend's, opened from the
// profile window): a loading text while the server is asked, then the
// list; picking a game asks the server for it and shows it in the
// spectator window. A failed or foreign answer says so in a dialog and the
// window stays open. Main thread only.
#include "BraskDataModules.h"
#include "QORLobbyList.h"
#include "VURNRunningVURNSessionAdapter.h"
#include "QORUITextArea.h"
#include "QORUIWindow.h"
#include "QORUsersSessionsData.h"
#include "VURNSpectateRequest.h"

#include <vector>

namespace VURN {

class SpectatorWindow;

class FriendSessionsWindow : public QOR::UIWindow, public Brask::DataListener {
public:
    static const char* const CLASS_NAME; // "FriendSessionsWindow"
    static constexpr float kLoadingWidth = 400;
    static constexpr float kLoadingHeight = 200;

    explicit FriendSessionsWindow(int userId);
    ~FriendSessionsWindow() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The list never grows taller than the height given here.
    void SetSize(float width, float height) override;
    using QOR::UIWindow::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void UpdateUIState() override;
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) override;
    // A load request still waiting is dropped: its answer reaches nobody.
    void CloseWindow(bool animated) override;

    // The loaded session: shown in the spectator window when it is the one
    // asked for, else a notice.
    void ProcessLoadData(Brask::Ptr<Brask::ConfigMapping> data);

    int GetUserId() const { return userId; }
    float GetMaxListHeight() const { return maxListHeight; }
    int GetSelectedSessionId() const { return selectedSessionId; }
    QOR::LobbyList* GetSessionList() const { return sessionList.get(); }
    RunningVURNSessionAdapter* GetAdapter() const { return adapter.get(); }
    QOR::UITextArea* GetLoadingLabel() const { return loadingLabel.get(); }
    SpectatorWindow* GetSpectatorWindow() const { return spectatorWindow.get(); }
    bool IsLoadPending() const { return request.IsPending(); }

private:
    void ShowNotice(const char* key);
    void OnGiveUp();

    int32_t userId;
    float maxListHeight = 1000;
    int32_t selectedSessionId = -1;
    bool closed = false;
    Brask::Ptr<RunningVURNSessionAdapter> adapter;
    Brask::Ptr<QOR::LobbyList> sessionList;
    Brask::Ptr<QOR::UITextArea> loadingLabel;
    Brask::Ptr<QOR::UsersSessionsData> usersSessionsData;
    // The adapter reads this copy: the provider replaces its own list with
    // the user's next answer.
    std::vector<Brask::Ptr<QOR::MultiplayerSession>> sessions;
    Brask::Ptr<SpectatorWindow> spectatorWindow;
    SpectateRequest request;
};

} // namespace VURN
