#pragma once
// The window of one chat inside the friend list panel: a header with the
// other user's avatar (or the icon of the game that user plays), name,
// status, a profile button and a close button; the list of chat lines; a
// single-line input with a send button; and a notice while the messages
// download or the user is offline. It serves a friend chat (bound to a chat
// group) and the chat of the running game (bound to the session). The
// window sends what is typed and adds no line itself: lines come only from
// the chat data the panel feeds to the adapter. A close request goes to
// the listeners as "UIWindowCloseEvent".
#include "BraskSoftLink.h"
#include "QORChatMessages.h"
#include "QORRelation.h"
#include "QORUIInputBox.h"
#include "QORUIScrollList.h"
#include "QORUIWindow.h"

#include <vector>

namespace QOR {

class Avatar;
class EventSession;
class FriendList;
class FriendListSettings;

// A predefined message was chosen in the predefined chat window.
class UIPredefinedMsgEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };

// The window of predefined messages that a game's panel may give the chat
// window (the framework's panel gives none). The chat window hands it the
// messages to offer; what it shows of them, and how it tells that one was
// chosen ("UIPredefinedMsgEvent"), is the game's.
class PredefinedChatWindow : public UIWindow {
public:
    static const char* const CLASS_NAME; // "PredefinedChatWindow"

    using UIWindow::UIWindow;
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    virtual void SetMessages(const std::vector<NetChatMessage>& list) { messages = list; }
    const std::vector<NetChatMessage>& GetMessages() const { return messages; }

protected:
    std::vector<NetChatMessage> messages;
};

class ChatWindow : public UIComponent {
public:
    static const char* const INPUT_ID; // "FRIENDLIST_CHAT_INPUT_BOX"
    static constexpr int kMaxInputLength = 200;

    ChatWindow(FriendList* panel, FriendListSettings* settings);
    ~ChatWindow() override;

    void SetSize(float width, float height) override;
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // Enables the send button.
    void UpdateUIState() override;
    virtual void UpdateVisuals();

    // Once: the panel's send button.
    void InitComponents();
    void OnLanguageChanged();
    void SetAdapter(UIListAdapter* adapter) { messageList->SetAdapter(adapter); }
    void ScrollToEnd() { messageList->ScrollToEnd(); }
    void SetMargin(float value);
    // The running game's chat: group -1.
    void SetSession(EventSession* session);
    // A friend chat: no session.
    void SetChatGroupID(int groupId);
    // None for the game chat.
    void SetHeader(Relation* relation);
    // "Downloading..." while connected; offline the offline line stays.
    void SetDownloading();
    void SetDownloadFinished();
    void SetOnline();
    // The input keeps taking keys and what was typed: sending waits for
    // the connection, which a line above the input says.
    void SetOffline();
    void SetPredefinedChatMessages(const std::vector<NetChatMessage>& messages);
    void CreatePredefinedChatWindow();
    void SendSessionChatMsg();
    void SendChatGroupMsg();
    void ShowProfileWindow();

    bool IsSessionMode() const { return sessionMode; }
    EventSession* GetSession() const { return session; }
    int GetChatGroupID() const { return chatGroupId; }
    Relation* GetRelation() const { return relation.get(); }
    float GetMargin() const { return margin; }
    UIScrollList* GetMessageList() const { return messageList.get(); }
    UIInputBox* GetInputBox() const { return inputBox.get(); }
    UITextButton* GetSendButton() const { return sendButton.get(); }
    UITextButton* GetPredefinedButton() const { return predefinedButton.get(); }
    PredefinedChatWindow* GetPredefinedWindow() const { return predefinedWindow.get(); }
    UITextArea* GetDownloadNotice() const { return downloadNotice.get(); }
    UITextArea* GetOfflineNotice() const { return offlineNotice.get(); }
    bool IsConnected() const { return connected; }
    Area* GetHeader() const { return header.get(); }
    Avatar* GetAvatar() const { return avatar.get(); }
    Area* GetAppIcon() const { return appIcon.get(); }
    UITextArea* GetTitle() const { return title.get(); }
    UITextArea* GetStatus() const { return status.get(); }
    UITextButton* GetProfileButton() const { return profileButton.get(); }
    UITextButton* GetCloseButton() const { return closeButton.get(); }

private:
    // The relation while its user's account is known.
    Brask::OnlineAccount* LiveAccount() const;
    void UpdateHeaderPicture(Brask::OnlineAccount* account);
    void LayoutHeader(float width);
    void LayoutInput(float width, float height, float s);
    void Relayout();
    Brask::String Text(const char* key) const;
    // The table's text, or the English one where the table has none.
    Brask::String Text(const char* key, const char* english) const;

    bool sessionMode = true;
    EventSession* session = nullptr; // not counted: the running game's
    FriendList* panel;                // not counted: the panel owns the window
    int32_t chatGroupId = -1;
    Brask::Ptr<UIScrollList> messageList;
    Brask::Ptr<UIInputBox> inputBox;
    Brask::Ptr<UITextButton> sendButton;
    Brask::Ptr<UITextButton> predefinedButton;
    Brask::Ptr<PredefinedChatWindow> predefinedWindow;
    Brask::Ptr<UITextArea> downloadNotice;
    Brask::Ptr<UITextArea> offlineNotice;
    bool connected = true;
    float margin = 30;
    Brask::Ptr<FriendListSettings> settings;
    Brask::SoftLinkPtr<Relation> relation;
    Brask::Ptr<Area> header;
    Brask::Ptr<Avatar> avatar;
    Brask::Ptr<Area> appIcon;
    Brask::Ptr<UITextArea> title;
    Brask::Ptr<UITextArea> status;
    Brask::Ptr<UITextButton> profileButton;
    Brask::Ptr<UITextButton> closeButton;
    UIWindowCloseEvent closeEvent;
};

} // namespace QOR
