#pragma once
// The online lobby screen: the signed-in player's running sessions, the
// open sessions he may join, "New Game", the lobby and session chat and the
// detail of one selected session, kept in step with the lobby data
// provider's events. A connection overlay covers it while the lists load;
// two notices tell of a locked session and of a game lost on time.
//
// Every part a game may want to look different comes from a virtual
// factory hook; a hook that returns none leaves its part out. Main thread
// only.
#include "BraskDataModules.h"
#include "QORChatMessages.h"
#include "QORMultiplayerSession.h"
#include "QORScene.h"

#include <memory>
#include <vector>

namespace Brask {
class ConfigSequence;
}

namespace QOR {

class ChatCommunicationData;

class ChatHolder;
class CreateSessionDialog;
class LobbyData;
class LobbyEvent;
class LobbySessionEvent;
class LobbyUserEvent;
class OnlineMultiplayerHelp;
class SessionAdapter;
class SessionDetail;
class UIScrollList;
class UITextButton;
class UIWindow;

class MultiplayerLobbyV2 : public Scene, public Brask::DataListener {
public:
    static const char* const CLASS_NAME; // "MultiplayerLobbyV2"

    // Seat kinds of the session detail, the create dialog and the avatars.
    enum SlotStatus : int32_t { REQUIRED = 0, RESERVED = 1, OPTIONAL = 2, CLOSED = 3, AI = 4 };
    // Unknown texts are optional seats.
    static SlotStatus GetSlotStatusFromString(const Brask::String& text);

    MultiplayerLobbyV2();
    ~MultiplayerLobbyV2() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Configuration messages are taken and ignored; never consumed.
    bool ProcessNetMessage(const Brask::NetMessage& message) override;
    bool update(float dt) override;
    void loadResources() override;
    // Places the lists, buttons, chat and detail for the root's shape.
    void LayOut() override;
    void releaseResources() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // Always handled.
    bool OnBackButtonTapped() override;

    // ---- lobby data events ----
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) override;
    virtual void DisplayLockedSessionNotif();
    virtual void DisplayTimeoutNotif();
    // Why a player seated in a live game gets no other: the detail of a
    // live game and the create dialog say it in the same words.
    virtual Brask::String GetOneLiveGameText() const;
    // -1 when no session is shown.
    virtual Brask::SessionId GetSessionDetailID() const;
    virtual void OnLobbyEnterHints();
    virtual void OnCreateSessionShown();
    virtual void OnSessionJoin();
    virtual void OnPutSessionOnDetail();
    virtual void OnOverlayDisplayed() {}
    virtual void OnOverlayHide() {}
    virtual void OnListLoading();
    virtual void OnListUpdate();
    virtual void OnLobbyMsg(LobbyEvent*) {}
    virtual void OnSessionCanceled(LobbySessionEvent* event);
    virtual void OnSessionCreated(LobbySessionEvent* event);
    virtual void OnSessionUpdateStatus(LobbySessionEvent* event);
    virtual void OnSessionUpdateSettings(LobbySessionEvent* event);
    virtual void OnSessionUpdateTurn(LobbySessionEvent* event);
    virtual void OnSessionUpdateCancel(LobbySessionEvent* event);
    virtual void OnSessionUpdateStarted(LobbySessionEvent* event);
    virtual void OnSessionUpdateUserJoin(LobbySessionEvent* event);
    virtual void OnSessionUpdateUserLeft(LobbySessionEvent* event);
    virtual void OnSessionUpdateUserGameLeft(LobbySessionEvent* event);
    virtual void OnSessionUpdateUserExpired(LobbySessionEvent* event);
    virtual void OnSessionUpdateUserDecision(LobbySessionEvent* event);
    virtual void OnSessionUpdateUserSlotChange(LobbySessionEvent* event);
    virtual void OnSessionUpdateUserOwnerChange(LobbySessionEvent* event);
    virtual void OnLobbyNumbersUpdate(LobbyEvent*) {}
    virtual void OnSessionChatUnseenUpdate(LobbySessionEvent* event);
    virtual void OnUserUpdateAvatar(LobbyUserEvent*) {}
    virtual void OnUserUpdateLogin(LobbyUserEvent*) {}
    virtual void OnUserUpdateRank(LobbyUserEvent*) {}
    virtual void OnUserUpdateStatus(LobbyUserEvent*) {}
    virtual void OnUserUpdateSex(LobbyUserEvent*) {}
    virtual void OnUserUpdateColor(LobbyUserEvent*) {}
    // The game's lobby returns to its main menu here.
    virtual void CloseLobbyPressed() {}
    // A chat line without sender, id or time. The text is markup: whoever
    // passes outside text escapes it.
    virtual void AddLobbyMsg(const Brask::String& text);
    virtual void AddSessionMsg(const Brask::String& text);
    virtual void ClearSessionChat() {}
    virtual void PutSessionOffDetail(const Brask::SessionId& id);
    virtual void PutSessionOnDetail(const Brask::SessionId& id);

    // ---- factory hooks (none leaves the part out) ----
    virtual ChatHolder* CreateChatHolder();
    virtual SessionAdapter* CreateOpenSessionAdapter();
    virtual SessionAdapter* CreateRunningSessionAdapter();
    virtual CreateSessionDialog* CreateCreateDialog();
    virtual SessionDetail* CreateSessionDetail(MultiplayerSession* session);
    virtual UIScrollList* CreateLobbyList(bool running);
    virtual Area* CreateConnectionOverlay();
    virtual UIWindow* CreateLockedSessionNotif();
    virtual UIWindow* CreateTimeoutNotif();
    virtual OnlineMultiplayerHelp* CreateOnlineMultiplayerHelp();

    // The server's lobby information: a lobby chat line each.
    void ProcessServerLobbyInfo(const Brask::String& text) { AddLobbyMsg(text); }
    // The lines of one answer, in order, as one change of the chat.
    void ProcessServerLobbyInfo(const std::vector<Brask::String>& texts);
    void OpenCreateDialog();
    void UpdateOpenList();
    void UpdateRunningList();
    // The list of the session's kind.
    void NotifyCorrectAdapter(MultiplayerSession* session);

    // Fill sessions from the server's session records; nothing in the lobby
    // reads sessions this way any more, the provider has its own reader.
    static void LoadMultiplayerSessionFromConfig(Brask::Ptr<Brask::ConfigMapping>& record,
                                                 Brask::Ptr<MultiplayerSession>& session, bool);
    static void LoadSessionsFromConfig2Vector(Brask::ConfigSequence* records,
                                              std::vector<Brask::Ptr<MultiplayerSession>>& sessions,
                                              MultiplayerSession::SessionType type);

    // Every lobby chat line given, including those before the chat panel
    // was built (the game object feeds lines to a lobby not yet shown).
    const std::vector<NetChatMessage>& GetLobbyMsgs() const { return lobbyMsgs; }

    // ---- parts, for derived lobbies and tests ----
    float GetAreaWidth() const { return areaWidth; }
    float GetAreaHeight() const { return areaHeight; }
    float GetSideMargin() const { return sideMargin; }
    bool IsPortrait() const { return portrait; }
    bool IsWide() const { return wide; }
    LobbyData* GetLobbyData() const { return lobbyData.get(); }
    Area* GetMainArea() const { return mainArea.get(); }
    Area* GetHeaderArea() const { return headerArea.get(); }
    UITextButton* GetCloseButton() const { return closeButton.get(); }
    UITextButton* GetNewGameButton() const { return newGameButton.get(); }
    UIWindow* GetLockedSessionNotif() const { return lockedSessionNotif.get(); }
    UIWindow* GetTimeoutNotif() const { return timeoutNotif.get(); }
    CreateSessionDialog* GetCreateDialog() const { return createDialog.get(); }
    UIScrollList* GetOpenList() const { return openList.get(); }
    SessionAdapter* GetOpenAdapter() const { return openAdapter.get(); }
    UIScrollList* GetRunningList() const { return runningList.get(); }
    SessionAdapter* GetRunningAdapter() const { return runningAdapter.get(); }
    ChatHolder* GetChatHolder() const { return chatHolder.get(); }
    Area* GetDetailHolder() const { return detailHolder.get(); }
    SessionDetail* GetSessionDetail() const { return sessionDetail.get(); }
    Area* GetConnectionOverlay() const { return connectionOverlay.get(); }
    OnlineMultiplayerHelp* GetHelp() const { return help.get(); }

    static const char* const LOCKED_SESSION_TEXT;
    static const char* const TIMEOUT_TEXT;

protected:
    // Sizes the shown session's detail to its holder.
    void FitSessionDetail();
    // The shown session, none when the detail is closed.
    MultiplayerSession* ShownSession() const;
    void RefreshList(UIScrollList* list);
    void RefreshByKind(const MultiplayerSession* session);
    void RefreshBothLists();
    // Shows the notice over the root, making it with `make` on first use.
    void OpenNotice(Brask::Ptr<UIWindow>& notice, UIWindow* (MultiplayerLobbyV2::*make)(), bool resize);
    void ProcessSessionEvent(LobbySessionEvent* event);
    void ProcessUserEvent(LobbyUserEvent* event);
    bool ProcessListSelection(UIScrollList* list);
    int OnlineUserID() const;

    float areaWidth = 0;
    float areaHeight = 0;
    float sideMargin = 0;
    bool portrait = false;
    bool wide = false;
    Brask::Ptr<LobbyData> lobbyData;
    Brask::Ptr<Area> mainArea;
    Brask::Ptr<Area> headerArea;
    Brask::Ptr<UITextButton> closeButton;
    Brask::Ptr<UIWindow> lockedSessionNotif;
    Brask::Ptr<UIWindow> timeoutNotif;
    Brask::Ptr<UITextButton> newGameButton;
    Brask::Ptr<CreateSessionDialog> createDialog;
    Brask::Ptr<UIScrollList> openList;
    Brask::Ptr<SessionAdapter> openAdapter;
    Brask::Ptr<UIScrollList> runningList;
    Brask::Ptr<SessionAdapter> runningAdapter;
    Brask::Ptr<ChatHolder> chatHolder;
    Brask::Ptr<Area> detailHolder;
    Brask::Ptr<SessionDetail> sessionDetail;
    Brask::Ptr<Area> connectionOverlay;
    std::unique_ptr<OnlineMultiplayerHelp> help;

private:
    // The newest kChatLinesKept lines stay, for a panel made later, and in
    // the chat provider for the next lobby.
    void KeepLobbyLines(const std::vector<NetChatMessage>& lines);
    ChatCommunicationData* ChatData() const;

    std::vector<NetChatMessage> lobbyMsgs;
};

} // namespace QOR
