#pragma once
// The panel of the session selected in the lobby: its name, one row per
// seat (avatar, seat kind, name, a Join button), the players without a
// numbered seat, and the actions the signed-in player may take now: delete
// or start his own open game, join or leave one, drop or load a running or
// finished one, take a seat, look at a player's profile, and kick a player
// out of his own game. Every action is a request of the lobby data or of
// the game object; the panel never changes the session itself and follows
// it through the lobby events the scene forwards. Without a signed-in
// account it shows no action and sends nothing. Tooltips, the profile and
// kick buttons and the confirmations live in the scene's root area. The
// lobby scene makes the panel through its CreateSessionDetail hook, calls
// InitUI and puts it into its detail holder. Main thread only.
#include "BraskSoftLink.h"
#include "QORAvatar.h"
#include "QORLobbyNotices.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORMultiplayerSession.h"
#include "QORUIBigPreviewDropdown.h"
#include "QORUIComponent.h"
#include "QORUIDialog.h"
#include "QORUIScrollList.h"

#include <vector>

namespace QOR {

class LobbyData;
class LobbySessionEvent;
class LobbyUserEvent;
class Scene;
class SessionEventAdaper;

// Sent to the panel's listeners after a join request from "Join Game".
class OnJoinEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };
// Sent to the panel's listeners when "Load Game" is pressed.
class OnSendSessionLoadEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };

class SessionDetail : public UIComponent {
public:
    using SlotStatus = MultiplayerLobbyV2::SlotStatus;

    // Builds no widget yet.
    SessionDetail(Scene* scene, LobbyData* data, MultiplayerSession* session);
    ~SessionDetail() override;

    void SetSize(float width, float height) override;
    void OnParentChange() override;
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // The player's flags, the action buttons that apply, the seat rows.
    void UpdateUIState() override;

    virtual void InitUI();
    // True when the panel hid its tooltip.
    virtual bool ProcessBackButton();
    virtual void UpdatePlayersDefault();
    virtual void UpdatePlayersSlots();
    virtual Avatar* GetAvatar() { return new Avatar(); }
    virtual void SetSlotType(int row, SlotStatus status);
    virtual ConfirmDialog* CreateKickConfirmDialog();
    virtual ConfirmDialog* CreateDropConfirmDialog();
    virtual void DisplayOwnerTooltip();
    virtual void DisplayRequiredTooltip();
    virtual void DisplayOptionalTooltip();
    virtual void DisplayReservedTooltip();
    virtual void DisplayClosedTooltip();
    virtual void ShowProfileWindow(int userId);
    // Asked before "Join Game" sends its request.
    virtual bool OnJoin() { return true; }

    void DisplayTooltip(UIBigPreviewDropdown* adapter);
    void ProcessSessionUpdate(LobbySessionEvent* event);
    void ProcessUserUpdate(LobbyUserEvent* event);
    // Takes what the panel put into the scene's root away again.
    void SafelyClose();
    void StartSession();

    MultiplayerSession* GetSession() const { return session.get(); }
    UITextButton* GetTitleButton() const { return titleButton.get(); }
    UITextButton* GetCloseButton() const { return closeButton.get(); }
    UITextButton* GetDeleteButton() const { return deleteButton.get(); }
    UITextButton* GetStartButton() const { return startButton.get(); }
    UITextButton* GetJoinButton() const { return joinButton.get(); }
    UITextButton* GetLeaveButton() const { return leaveButton.get(); }
    UITextButton* GetDropButton() const { return dropButton.get(); }
    UITextButton* GetLoadButton() const { return loadButton.get(); }
    UITextButton* GetProfileButton() const { return profileButton.get(); }
    UITextButton* GetKickButton() const { return kickButton.get(); }
    UITextButton* GetUnassignedJoinButton() const { return unassignedJoinButton.get(); }
    // Why a live game offers no Join to a player already seated in another.
    UITextArea* GetOneLiveGameNote() const { return oneLiveGameNote.get(); }
    UIScrollList* GetShadeList() const { return shadeList.get(); }
    UIScrollList* GetEventList() const { return eventList.get(); }
    Area* GetUnassignedArea() const { return unassignedArea.get(); }
    ConfirmDialog* GetKickDialog() const { return kickDialog.get(); }
    ConfirmDialog* GetDropDialog() const { return dropDialog.get(); }
    UIBigPreviewDropdown* GetTooltipAdapter() const { return tooltipAdapter.get(); }
    size_t GetRowCount() const { return avatars.size(); }
    Avatar* GetSeatAvatar(size_t row) const { return row < avatars.size() ? avatars[row].get() : nullptr; }
    UITextButton* GetSeatButton(size_t row) const { return row < seatButtons.size() ? seatButtons[row].get() : nullptr; }
    UITextArea* GetSeatName(size_t row) const { return row < seatNames.size() ? seatNames[row].get() : nullptr; }
    UITextButton* GetSeatJoinButton(size_t row) const {
        return row < seatJoinButtons.size() ? seatJoinButtons[row].get() : nullptr;
    }
    const std::vector<Brask::Ptr<Avatar>>& GetUnassignedAvatars() const { return unassignedAvatars; }
    int GetTooltipUserId() const { return tooltipUserId; }
    int GetPendingMove() const { return pendingMove; }

protected:
    int OwnUserId() const;
    Brask::Ptr<Brask::OnlineAccount> Account() const;
    Area* RootArea() const;
    MultiplayerLobbyV2* Lobby() const;
    void HideTooltip();
    void OpenConfirmation(Brask::Ptr<ConfirmDialog>& held, ConfirmDialog* dialog);
    void ShowSeatTooltip(size_t seat);
    void RequestMove(int slotId);
    void ShowSeatUser(size_t row, const LobbySlot& seat);
    void ShowSeatAccount(Avatar& avatar, const LobbySlot& seat) const;
    Avatar* NewUnassignedAvatar(int row, float width);
    void CloseMe();
    bool ProcessAction(Brask::GestureAccepter* sender);
    // canJoin and inOtherLiveGame for the signed-in player, now.
    void ReadJoinRule();

    Brask::Ptr<UITextButton> titleButton;
    Brask::Ptr<UITextButton> deleteButton;
    Brask::Ptr<UITextButton> startButton;
    Brask::Ptr<UITextButton> joinButton;
    Brask::Ptr<UITextButton> leaveButton;
    Brask::Ptr<UITextButton> dropButton;
    Brask::Ptr<UITextButton> loadButton;
    OnSendSessionLoadEvent loadEvent;
    OnJoinEvent joinEvent;
    UIWindowCloseEvent closeEvent;
    Brask::Ptr<UITextButton> closeButton;
    Brask::Ptr<ConfirmDialog> dropDialog;
    Brask::Ptr<UIScrollList> shadeList;
    Brask::Ptr<UIBigPreviewDropdown> tooltipAdapter;
    Brask::Ptr<UITextButton> profileButton;
    Brask::Ptr<UITextButton> kickButton;
    int32_t tooltipUserId = -1;
    float margin = 20;
    Brask::Ptr<MultiplayerSession> session;
    bool isOwner = false;
    bool isRunning = false;
    bool isFinished = false;
    bool isMember = false;
    bool hasReservation = false;
    bool canJoin = false;
    // Join withheld only because the player sits in another live game.
    bool inOtherLiveGame = false;
    std::vector<Brask::Ptr<Avatar>> avatars;
    std::vector<Brask::Ptr<UITextButton>> seatButtons;
    std::vector<Brask::Ptr<UITextArea>> seatNames;
    std::vector<Brask::Ptr<UITextButton>> seatJoinButtons;
    Brask::Ptr<UITextButton> unassignedJoinButton;
    Brask::Ptr<UITextArea> oneLiveGameNote;
    Brask::Ptr<Area> unassignedArea;
    std::vector<Brask::Ptr<Avatar>> unassignedAvatars;
    Brask::Ptr<LobbyData> lobbyData;
    Brask::SoftLinkPtr<Scene> scene;
    Brask::Ptr<UIScrollList> eventList;
    Brask::Ptr<SessionEventAdaper> eventAdapter;
    Brask::Ptr<ConfirmDialog> kickDialog;
    // Taken when the kick button is pressed: the question and the request
    // name this user even if the tooltip changes meanwhile.
    int32_t kickUserId = -1;
    int32_t pendingMove = -1;
};

} // namespace QOR
