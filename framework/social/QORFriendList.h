#pragma once
// The social panel: the signed-in user (avatar, login, status) at the top,
// the friend requests to answer with YES and NO, the friends ordered by
// what is new (unread first, online next, offline by when they were last
// seen), an input that finds a user by login and asks for friendship, an
// optional tournaments button, and, during an online game, a second tab
// with the game chat's members. The chat window slides in from the right.
// The counts of unread messages, unseen requests, unseen game-chat lines
// and open tournaments go to the panel's listeners as one total
// (UINotifNumberEvent, kind FRIENDS_TOTAL).
//
// The panel listens to the relations, the chat data, the lobby and the net
// client; the game object creates it with its settings record and may
// derive it to give its own avatars, buttons, tabs and colours. Main thread
// only.
#include "BraskBaseEvent.h"
#include "BraskDataModules.h"
#include "BraskHttpRequest.h"
#include "BraskOnlineAccount.h"
#include "QORFriendAdapter.h"
#include "QORChatWindow.h"
#include "QORFriendListSettings.h"
#include "QORNotifCircle.h"
#include "QORUIComponent.h"
#include "QORUITextArea.h"
#include "QORUIWindow.h"

#include <vector>

namespace Brask {
class EventChatMessage;
}

namespace QOR {

class Avatar;
class ChatCommunicationData;
class EventSession;
class FriendItemUI;
class FriendScrollList;
class NetChatMessage;
class Player;
class UserFindAutocomplete;
class UserRelations;

class FriendList : public UIComponent, public Brask::DataListener {
public:
    // The header's own avatar (1) or a row's (0); a game's avatar hook may
    // draw them differently.
    enum AvatarStyle : int32_t { AVATAR_ROW = 0, AVATAR_HEADER = 1 };

    // The page the tournaments button opens before the server names one.
    static const char* const DEFAULT_TOURNAMENTS_PAGE;
    // The tournaments count is asked again after this many milliseconds of
    // update time, until the server's "interval" replaces it.
    static constexpr float TOURNAMENTS_PERIOD_MS = 600000.0f;

    FriendList(FriendListSettings* settings, bool dragOutEnabled);
    ~FriendList() override;

    static Brask::Ptr<FriendListSettings> CreateDefaultSettings();
    // The login when shorter than `max` UTF-8 characters, else its first
    // max - 1 characters and `ellipsis`.
    static Brask::String GetLoginMaxLength(const Brask::String& login, int max, const Brask::String& ellipsis);

    // ---- component ----
    void SetSize(float width, float height) override;
    bool Update(float dt) override;
    // The tournaments timer runs every frame.
    bool HasFrameWork() const override { return tournamentsButton && tournamentsPeriod > 0; }
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void UpdateUIState() override {}
    Brask::RefCount* ReinterpretUIListenerAsRefCount() override { return UIComponent::ReinterpretUIListenerAsRefCount(); }

    // ---- hooks (the game's panel overrides several) ----
    virtual Brask::Ptr<Avatar> GeneratePlayerAvatar(Player* player, bool, Avatar* avatar);
    virtual Brask::Ptr<Avatar> GenerateUserAvatar(Brask::OnlineAccount* account, Avatar* avatar, bool, AvatarStyle style);
    virtual Brask::Ptr<UITextButton> GenerateFRapproveButton(UITextButton* button);
    virtual Brask::Ptr<UITextButton> GenerateFRrejectButton(UITextButton* button);
    virtual Brask::Ptr<UITextButton> GenerateMyFriendsTab();
    virtual Brask::Ptr<UITextButton> GenerateInGameChatTab();
    virtual Brask::Ptr<UIComponent> GenerateChatWindowBground();
    virtual Brask::Ptr<Component> GenerateFriendItemShadow() { return nullptr; }
    // The status line of a row: where the user is, or when last seen.
    virtual Brask::String AssembleFriendSubtext(Relation* relation);
    virtual Brask::String GetPredefinedChatMsgTxt(Brask::EventChatMessage*) { return Brask::String(); }
    virtual Brask::Ptr<PredefinedChatWindow> GeneratePredefinedChatWindow() { return nullptr; }
    virtual CIwColour GetMyNameColor();
    virtual CIwColour GetFriendNameColor(int userId);
    virtual CIwColour GetFriendNameOfflineColor(int userId);
    virtual CIwColour GetFriendNameSelectedColor(int userId, bool online);
    virtual CIwColour GetFriendNameHeaderColor(int userId, bool online);
    virtual CIwColour GetIngameChatTextColor(int userId);
    virtual CIwColour GetIngameChatNameColor(int userId);
    virtual CIwColour GetFriendChatTextColor(int userId) { return GetIngameChatTextColor(userId); }
    virtual CIwColour GetFriendChatNameColor(int userId) { return GetIngameChatNameColor(userId); }
    virtual float GetUIScaling() { return 1.0f; }
    virtual Brask::Ptr<UITextButton> CreateChatSendBtn();
    // The chat window and the chat line adapters; none in the framework
    // until the chat window exists, and the panel then skips them.
    virtual Brask::Ptr<UIComponent> CreateChatWindow();
    virtual Brask::Ptr<UIListAdapter> CreateChatAdapter();
    // There is a signed-in account; the friend scene shows the panel only then.
    virtual bool IsAbleToShow() { return account != nullptr; }
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) override;
    virtual void ProcessChatMessage(Brask::EventChatMessage* event);
    virtual void UpdateLayout();
    virtual void AcceptFriendRequest(int userId);
    virtual void RejectFriendRequest(int userId);
    virtual void OnLanguageChanged();
    virtual bool OnDragStartEnableCheck(Relation*) { return true; }
    // Once: the chat window, the game chat adapter and the friend list.
    virtual void InitComponents();
    virtual void CustomVisualsUpdate(bool) {}

    // ---- layout (see the .cpp of the layout) ----
    // The list part's width (scaled by the interface scale) and margin.
    void SetWindowWidth(float width, float margin);
    void UpdateVisuals(bool markSeen);
    Brask::Ptr<Area> GenerateListWindowBground();
    void FlipTabVisualsToMyFriends();
    void FlipTabVisualsToGroupChat();

    // ---- chats and tabs ----
    // Opens the private chat with a user who has a request or friend row.
    void ShowFriendChat(int userId);
    void ShowChatWindow(Relation* header, bool downloading);
    void HideChatWindow(bool animated);
    void FlipToMyFriends();
    void FlipToGroupChat();
    // Turns the game chat on for a session with chat members; false (and
    // nothing changed) for one without.
    bool EnableInGameChat(EventSession* session);
    void DisableInGameChat();
    void AddGameChatInfoText(const Brask::String& text, long long time);
    void SetPredefinedChatMessages(const std::vector<NetChatMessage>& messages);
    void CurrentChatDownloaded();
    void SenIngameMsgsAsSeen();

    // ---- relations ----
    void SendFriendRequest(int userId, const Brask::String& login);
    bool IsFriend(int userId) const { return friendsAdapter && friendsAdapter->IsFriend(userId); }
    // None when the user has no friend row.
    FriendItemData* GetFriendItemData(int userId);
    Brask::String GetLogin(int userId);
    Brask::Ptr<Brask::OnlineAccount> GetOAinfoById(int userId);
    bool IsCurrentSession(const Brask::SessionId& id) const;
    // The avatar of the game chat session's player with that user id.
    Brask::Ptr<Avatar> GeneratePlayerAvatar(int userId, bool flag, Avatar* avatar);
    // A 100 x 100 image of the application a user plays.
    Brask::Ptr<Area> CreateAppIcon(Brask::QORApp app);
    // The adapter tells the panel that a friendship ended.
    void OnFriendRemoved(Relation* relation);

    // ---- dragging friends out of the list ----
    void SetDraggedAvatar(int userId);
    void ReturnDraggedAvatar(int userId);
    void SetDraggedOutItems(const std::vector<int>& userIds);
    void ResetDraggedOutItems();

    // ---- counts and tournaments ----
    // Recounts and reports the total to the listeners.
    void UnseenMsgsNotification();
    void CreateFriendChatTabs();
    void CreateNotificationCircles();
    void SetTournamentsNotifCount(int count);
    // False when nothing could be asked (no account yet).
    bool SendTournamentRequest();
    void OnHTTPResponse(Brask::HttpRequest* request, void* userData);
    void OpenTournaments();

    // ---- connection ----
    void SetOnline();
    void OnConnectionLost();

    // ---- read access for the rows, the chat window and the scene ----
    FriendListSettings* GetSettings() const { return settings.get(); }
    Brask::OnlineAccount* GetAccount() const { return account.get(); }
    FriendAdapter* GetFriendsAdapter() const { return friendsAdapter.get(); }
    FriendAdapter* GetMembersAdapter() const { return membersAdapter.get(); }
    FriendScrollList* GetFriendsList() const { return friendsList.get(); }
    UIComponent* GetChatWindow() const { return chatWindow.get(); }
    UIListAdapter* GetGameChatAdapter() const { return gameChatAdapter.get(); }
    EventSession* GetGameChatSession() const { return gameChatSession; }
    Area* GetListWindow() const { return listWindow.get(); }
    Area* GetHeader() const { return header.get(); }
    Area* GetShadow() const { return shadow.get(); }
    Avatar* GetMyAvatar() const { return myAvatar.get(); }
    UITextButton* GetMyNameButton() const { return myNameButton.get(); }
    UITextArea* GetStatusText() const { return statusText.get(); }
    UserFindAutocomplete* GetFindFriendInput() const { return findFriendInput.get(); }
    UITextButton* GetAddFriendButton() const { return addFriendButton.get(); }
    UITextButton* GetTournamentsButton() const { return tournamentsButton.get(); }
    Area* GetExternalLinkIcon() const { return externalLinkIcon.get(); }
    NotifCircle* GetTournamentsCircle() const { return tournamentsCircle.get(); }
    UITextButton* GetFriendsTab() const { return friendsTab.get(); }
    UITextButton* GetGameChatTab() const { return gameChatTab.get(); }
    NotifCircle* GetFriendsTabCircle() const { return friendsTabCircle.get(); }
    NotifCircle* GetGameChatTabCircle() const { return gameChatTabCircle.get(); }
    bool IsOnline() const { return online; }
    bool IsInGameChatOn() const { return inGameChatOn; }
    bool IsShowingGameChat() const { return showingGameChat; }
    bool IsChatWindowOpen() const { return chatWindowOpen; }
    bool IsDragOutEnabled() const { return dragOutEnabled; }
    bool IsInitialised() const { return initialised; }
    int GetUnseenGameChatCount() const { return unseenGameChatCount; }
    int GetTournamentsCount() const { return tournamentsCount; }
    int GetLastReportedTotal() const { return lastReportedTotal; }
    float GetListWidth() const { return listWidth; }
    float GetMargin() const { return margin; }
    const Brask::String& GetTournamentsPageAddress() const { return tournamentsPageAddress; }
    float GetTournamentsPeriod() const { return tournamentsPeriod; }
    FriendItemUI* GetDraggedRow() const { return draggedRow; }
    void SetDraggedRow(FriendItemUI* row) { draggedRow = row; }

protected:
    void OnConnected();
    void OnConnectionClosed();
    void OnChatGroupsInfo();
    void OnChatMessagesDownloaded(ChatGroup* group);
    void OnChatMessageReceived(ChatGroup* group, const NetChatMessage* message);
    // The game chat's group of the running game chat session.
    bool IsGameChatGroup(const ChatGroup* group) const;
    void OnFriendsListSelect(int position);
    void OnAddFriend();
    // "Add" pressed before a login was chosen: the typed login is looked
    // for, and the player told when nobody has it.
    void OnAddTypedLogin();
    void ShowNoSuchPlayer();
    // Every row's old position becomes its list index, then a sort.
    void ResortFriends();
    void ApplyTournamentsAnswer(const Brask::String& body);
    void DropTournamentRequest();
    // The status under the name ends above the tab row.
    void KeepStatusAboveTabs();

    // What the panel tells the chat window and the chat line adapters
    // (the .cpp of the chat); each does nothing without them.
    void ChatWindowConnection(bool isOnline);
    void ChatWindowDownloading(bool downloading);
    void ChatWindowHeader(Relation* relation);
    void ChatWindowShowRow(FriendItemData& row);
    void ChatWindowShowGameChat();
    void ChatWindowSession(EventSession* session);
    void ChatWindowScrollToEnd();
    void ChatWindowMargin(float value);
    void ChatWindowLines(float width, float height);
    void ChatWindowVisuals();
    void ChatWindowLanguageChanged();
    bool ChatWindowHasAdapter() const;
    bool IsChatWindowShowing(const UIListAdapter* adapter) const;
    void ClearChatAdapter(UIListAdapter* adapter);
    void AddChatLine(UIListAdapter* adapter, const NetChatMessage& message, bool gameChat);
    void AddChatEventLine(Brask::EventChatMessage* event);
    void AddChatInfoLine(UIListAdapter* adapter, const Brask::String& text, long long time);

public:
    // The adapter's lines become the group's messages.
    void FillChatAdapter(UIListAdapter* adapter, const ChatGroup& group, bool gameChat);

protected:

    Brask::Ptr<FriendListSettings> settings;
    UserRelations* relations = nullptr;   // not counted: the game's provider
    ChatCommunicationData* chatData = nullptr;
    Brask::Ptr<Brask::OnlineAccount> account;
    bool online = false;
    Brask::Ptr<Area> listWindow;
    Brask::Ptr<Area> shadow;
    Brask::Ptr<Area> header;
    Brask::Ptr<Avatar> myAvatar;
    Brask::Ptr<UITextButton> myNameButton;
    Brask::Ptr<UITextArea> statusText;
    Brask::Ptr<UserFindAutocomplete> findFriendInput;
    Brask::Ptr<UITextButton> addFriendButton;
    Brask::Ptr<UITextButton> tournamentsButton;
    Brask::Ptr<Area> externalLinkIcon;
    Brask::Ptr<NotifCircle> tournamentsCircle;
    Brask::Ptr<UITextButton> friendsTab;
    Brask::Ptr<UITextButton> gameChatTab;
    Brask::Ptr<NotifCircle> friendsTabCircle;
    Brask::Ptr<NotifCircle> gameChatTabCircle;
    Brask::Ptr<FriendScrollList> friendsList;
    Brask::Ptr<FriendAdapter> friendsAdapter;
    Brask::Ptr<FriendAdapter> membersAdapter;
    Brask::Ptr<UIComponent> chatWindow;
    Brask::Ptr<UIListAdapter> gameChatAdapter;
    EventSession* gameChatSession = nullptr; // not counted: the running game's
    bool inGameChatOn = false;
    bool showingGameChat = false;
    bool chatWindowOpen = false;
    // "Add" was pressed while the search for the typed login was on its way.
    bool addWhenAnswered = false;
    bool chatWindowAllowed = true;
    bool gameChatDownloaded = false;
    int unseenGameChatCount = 0;
    int tournamentsCount = 0;
    int lastReportedTotal = -1;
    float listWidth = 640;
    float margin = 20;
    bool dragOutEnabled = false;
    bool initialised = false;
    Brask::String tournamentsPageAddress;
    float tournamentsPeriod = TOURNAMENTS_PERIOD_MS;
    float tournamentsElapsed = 0;
    bool tournamentsDue = true;
    Brask::Ptr<Brask::HttpRequest> tournamentsRequest;
    FriendItemUI* draggedRow = nullptr; // the row a finger drags; not owned
};

} // namespace QOR
