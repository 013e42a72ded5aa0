#pragma once
// The lobby's chat panel: the lobby chat (the server's lobby information
// and the players' lobby lines) and, while a session is open in the detail,
// that session's chat, shown side by side as tabs over one text input and
// a "Send" button. Main thread only.
#include "BraskDataModules.h"
#include "QORChatMessages.h"
#include "QORUIComponent.h"
#include "QORUIListAdapter.h"

#include <map>
#include <set>
#include <vector>

namespace QOR {

class ChatAdapter;
class ChatCommunicationData;
class ChatWidget;
class LobbyData;
class MultiplayerLobbyV2;
class MultiplayerSession;
class UIInputBox;
class UIScrollList;
class UITextArea;
class UITextButton;

class ChatHolder : public UIComponent {
public:
    enum ChatType : int32_t { LOBBY_CHAT = 0, SESSION_CHAT = 1 };

    // Builds nothing until InitUI.
    ChatHolder(MultiplayerLobbyV2* scene, LobbyData* data);
    ~ChatHolder() override;

    void SetSize(float width, float height) override;
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void UpdateUIState() override;
    virtual void AddLobbyMsg(const NetChatMessage& message);
    virtual void AddSessionMsg(const NetChatMessage& message);
    // The lines of one server answer: one change of the list.
    virtual void AddLobbyMsgs(const std::vector<NetChatMessage>& lines);
    virtual void InitUI();
    virtual void OrderWidgets();
    // None for a type without a view.
    virtual ChatWidget* CreateChatWidget(ChatType type);
    virtual ChatAdapter* CreateChatAdapter(ChatType type);

    void ShowSessionChat(MultiplayerSession* session);
    void ShowSessionChat(const Brask::SessionId& id, const Brask::String& name);
    void CloseSessionChat();
    void AddMsg(const NetChatMessage& message, int chatType);
    void AddMsgs(const std::vector<NetChatMessage>& lines, int chatType);
    // Toggles between the chats shown.
    void CycleChat();
    // To the current chat through the game object; shown when it comes back.
    void SendMsg(const Brask::String& text);

    ChatWidget* GetView(int chatType) const;
    int GetCurrentChat() const { return currentChat; }
    int GetDisplayedChats() const { return displayedChats; }
    UIInputBox* GetInputBox() const { return inputBox.get(); }
    UITextButton* GetSendButton() const { return sendButton.get(); }
    const Brask::SessionId& GetSessionId() const { return sessionId; }

protected:
    // Sends the box's text and empties it; false for an empty box.
    bool SendInput();

    std::map<int32_t, Brask::Ptr<ChatWidget>> views;
    int32_t currentChat = LOBBY_CHAT;
    int32_t lastOrderedChat = LOBBY_CHAT;
    int32_t displayedChats = 0;
    Brask::Ptr<UIInputBox> inputBox;
    Brask::Ptr<UITextButton> sendButton;
    MultiplayerLobbyV2* scene; // not owned
    LobbyData* lobbyData;      // not owned
    Brask::SessionId sessionId = Brask::SessionId(0);
};

// One chat: its tab and its lines. The session chat follows the chat data
// of its session.
class ChatWidget : public UIComponent, public Brask::DataListener {
public:
    explicit ChatWidget(ChatAdapter* adapter);
    ~ChatWidget() override;

    void SetSize(float width, float height) override;
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void UpdateUIState() override {}
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) override;
    // The tab's width and place among `count` tabs.
    virtual void NotifyNumberOfDisplaedChats(int count, int index);
    virtual void LoadFromSession(MultiplayerSession* session);
    virtual void LoadFromSession(const Brask::SessionId& id, const Brask::String& title);
    virtual void HideChatScroll(int);
    virtual void ShowChatScroll(int);

    void AddMsg(const NetChatMessage& message);
    // Scrolls at once to the last line when the lines overflow the list.
    void ScrollToEndIfFull();

    UIScrollList* GetList() const { return scrollList.get(); }
    ChatAdapter* GetAdapter() const { return adapter.get(); }
    UITextArea* GetTitle() const { return title.get(); }
    const Brask::SessionId& GetSessionId() const { return sessionId; }

protected:
    Brask::Ptr<UIScrollList> scrollList;
    Brask::Ptr<ChatAdapter> adapter;
    Brask::Ptr<UITextArea> title;
    Brask::SessionId sessionId = Brask::SessionId(0);
    Brask::Ptr<ChatCommunicationData> chatData;
};

// The lines of one chat as rich-text rows: the newest kChatLinesKept, the
// oldest dropped first. Each row is measured once for a list width, so a
// new line lays out only itself and the rows in view.
class ChatAdapter : public UIListAdapter {
public:
    ChatAdapter() : ChatAdapter(ChatHolder::LOBBY_CHAT) {}
    explicit ChatAdapter(int32_t chatType);

    int GetCount() override { return int(messages.size()); }
    bool isEmpty() override { return messages.empty(); }
    Brask::Ptr<Component> GetComponent(int index, Component* view, Component* parent, bool selected) override;
    void GetComponentSize(int index, float& width, float& height, Component* parent, bool selected) override;
    int GetOldPosition(int index) const override;
    int GetNewPosition(int oldIndex) const override;
    void RefreshPositions() override;
    virtual void AddMsg(const NetChatMessage& message);
    virtual void AddMsgs(const std::set<NetChatMessage>& batch);
    // In order, with one notification.
    void AddLines(const std::vector<NetChatMessage>& batch);
    // Lobby lines are markup from the game object; session lines are
    // built here from the sender's name and the text, both escaped.
    virtual Brask::String CreateMsgText(const NetChatMessage& message);
    void Clear(bool notify);

    int32_t GetChatType() const { return chatType; }
    const std::vector<NetChatMessage>& GetMessages() const { return messages; }

protected:
    int32_t chatType;
    std::vector<NetChatMessage> messages;
    std::vector<int32_t> positions;

private:
    // A row's size for the list width it was measured at; negative until
    // measured.
    struct RowSize {
        float width = -1;
        float height = -1;
    };
    // The last `count` lines of [first, last) after the kept ones, the
    // oldest dropped beyond the bound; no notification.
    template <typename Iterator> void Append(Iterator first, Iterator last, size_t count);
    // A session line's name and text cut to their bounds; lobby lines are
    // markup made from bounded parts.
    NetChatMessage Bounded(const NetChatMessage& message) const;

    std::vector<RowSize> rowSizes; // one per message
    float measuredWidth = -1;
    // Lines dropped from the front: rows keep their stripe as lines go.
    size_t droppedLines = 0;
};

} // namespace QOR
