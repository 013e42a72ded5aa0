// The friend list panel's side of the chat window and of the chat line
// adapters: what the panel tells them when rows, groups, sessions and the
// connection change.
#include "QORFriendList.h"

#include "QORChatGroup.h"
#include "QORChatWindow.h"
#include "QORFriendChatAdapter.h"

namespace QOR {

namespace {

// A game's panel may give a window or adapters of its own making; only the
// framework's chat window and line adapters are told anything.
ChatWindow* ChatWindowOf(UIComponent* window) { return dynamic_cast<ChatWindow*>(window); }
// A dynamic_cast of null gives null, so an empty pointer and a game's own adapter look the same to
// the callers: one test covers both, and in both cases nothing happens.
FriendChatAdapter* LinesOf(UIListAdapter* adapter) { return dynamic_cast<FriendChatAdapter*>(adapter); }

FriendChatAdapter::Item::Type LineKind(bool gameChat) {
    return gameChat ? FriendChatAdapter::Item::GAME_CHAT : FriendChatAdapter::Item::PRIVATE_CHAT;
}

// Passes over a null or foreign adapter, so the callers below hand in rows and game chat without
// testing them first.
void SizeLines(UIListAdapter* adapter, float width, float height) {
    if (FriendChatAdapter* lines = LinesOf(adapter)) {
        lines->SetLineWidth(width);
        lines->SetLineHeight(height);
    }
}

} // namespace

Brask::Ptr<UIComponent> FriendList::CreateChatWindow() {
    Brask::Ptr<ChatWindow> window(new ChatWindow(this, settings.get()));
    window->InitComponents();
    // The result is a second Ptr made from the raw pointer while the local one still holds the
    // window. This relies on the count living in the object itself, so both share it.
    return Brask::Ptr<UIComponent>(window.get());
}

// Unlike CreateChatWindow, it does not call InitComponents on the new window.
Brask::Ptr<UIComponent> FriendList::GenerateChatWindowBground() {
    return Brask::Ptr<UIComponent>(new ChatWindow(this, settings.get()));
}

Brask::Ptr<UIListAdapter> FriendList::CreateChatAdapter() {
    Brask::Ptr<UIListAdapter> adapter(new FriendChatAdapter(this));
    // The same width UpdateLayout gives to existing lines, so a new adapter fits before the next
    // layout. A panel 1920 wide with a list of 640 and a margin of 20 leaves 1260.
    SizeLines(adapter.get(), GetWidth() - listWidth - margin, settings->chatLineHeight);
    return adapter;
}

void FriendList::ChatWindowConnection(bool isOnline) {
    if (ChatWindow* window = ChatWindowOf(chatWindow.get())) {
        if (isOnline)
            window->SetOnline();
        else
            window->SetOffline();
    }
}

void FriendList::ChatWindowDownloading(bool downloading) {
    if (ChatWindow* window = ChatWindowOf(chatWindow.get())) {
        if (downloading)
            window->SetDownloading();
        else
            window->SetDownloadFinished();
    }
}

void FriendList::ChatWindowHeader(Relation* relation) {
    if (ChatWindow* window = ChatWindowOf(chatWindow.get()))
        window->SetHeader(relation);
}

void FriendList::ChatWindowShowRow(FriendItemData& row) {
    ChatWindow* window = ChatWindowOf(chatWindow.get());
    if (!window)
        return;
    // The row's lines may date from another panel size, so they are sized before the window gets
    // them. A row without an adapter is skipped here, and the window is then given null.
    SizeLines(row.chatAdapter.get(), GetWidth() - listWidth - margin, settings->chatLineHeight);
    window->SetAdapter(row.chatAdapter.get());
    // Also before the group is known: a line typed meanwhile must not go to
    // the friend whose chat was shown before.
    window->SetChatGroupID(row.chatGroupId);
}

void FriendList::ChatWindowShowGameChat() {
    if (ChatWindow* window = ChatWindowOf(chatWindow.get())) {
        window->SetAdapter(gameChatAdapter.get());
        window->SetSession(gameChatSession);
    }
}

// With a session the window keeps its adapter, and the caller chooses the lines. Without one the
// adapter is taken away too, so the lines of the last chat don't stay behind.
void FriendList::ChatWindowSession(EventSession* session) {
    ChatWindow* window = ChatWindowOf(chatWindow.get());
    if (!window)
        return;
    window->SetSession(session);
    if (!session)
        window->SetAdapter(nullptr);
}

void FriendList::ChatWindowScrollToEnd() {
    if (ChatWindow* window = ChatWindowOf(chatWindow.get()))
        window->ScrollToEnd();
}

void FriendList::ChatWindowMargin(float value) {
    if (ChatWindow* window = ChatWindowOf(chatWindow.get()))
        window->SetMargin(value);
}

void FriendList::ChatWindowLines(float width, float height) {
    // The game chat's lines don't depend on the friend rows, so they are sized even while
    // friendsAdapter is still null.
    SizeLines(gameChatAdapter.get(), width, height);
    if (!friendsAdapter)
        return;
    // The loop runs over pointers to the two lists, so the adapter's own rows are reached and
    // neither list is copied.
    for (auto* rows : {&friendsAdapter->GetRequests(), &friendsAdapter->GetFriends()})
        for (FriendItemData& row : *rows)
            SizeLines(row.chatAdapter.get(), width, height);
}

void FriendList::ChatWindowVisuals() {
    if (ChatWindow* window = ChatWindowOf(chatWindow.get()))
        window->UpdateVisuals();
}

void FriendList::ChatWindowLanguageChanged() {
    if (ChatWindow* window = ChatWindowOf(chatWindow.get()))
        window->OnLanguageChanged();
}

bool FriendList::ChatWindowHasAdapter() const {
    ChatWindow* window = ChatWindowOf(chatWindow.get());
    return window && window->GetMessageList()->GetAdapter();
}

bool FriendList::IsChatWindowShowing(const UIListAdapter* adapter) const {
    ChatWindow* window = ChatWindowOf(chatWindow.get());
    // A null adapter never counts as shown. Without that test, null would equal the empty adapter
    // of a window that shows nothing.
    return window && adapter && window->GetMessageList()->GetAdapter() == adapter;
}

void FriendList::ClearChatAdapter(UIListAdapter* adapter) {
    if (FriendChatAdapter* lines = LinesOf(adapter))
        lines->Clear();
}

void FriendList::AddChatLine(UIListAdapter* adapter, const NetChatMessage& message, bool gameChat) {
    if (FriendChatAdapter* lines = LinesOf(adapter))
        lines->AddChatMsg(message, LineKind(gameChat));
}

// Takes no adapter, unlike the other calls that add lines: events go to the game chat and never to
// a friend's row.
void FriendList::AddChatEventLine(Brask::EventChatMessage* event) {
    if (FriendChatAdapter* lines = LinesOf(gameChatAdapter.get()))
        lines->AddChatEvent(event);
}

void FriendList::AddChatInfoLine(UIListAdapter* adapter, const Brask::String& text, long long time) {
    if (FriendChatAdapter* lines = LinesOf(adapter))
        lines->AddInfoText(text, time);
}

// Replaces the message lines with the group's present messages. Since the old ones go first,
// filling the same adapter again does not double them.
void FriendList::FillChatAdapter(UIListAdapter* adapter, const ChatGroup& group, bool gameChat) {
    FriendChatAdapter* lines = LinesOf(adapter);
    if (!lines)
        return;
    // The game's information lines ("the game has begun") are no messages
    // of the group: cleared with them, a reconnection lost them for good.
    lines->ClearMessages();
    lines->AddChatMessages(group.GetMessages(), LineKind(gameChat));
}

void FriendList::SetPredefinedChatMessages(const std::vector<NetChatMessage>& messages) {
    if (ChatWindow* window = ChatWindowOf(chatWindow.get()))
        window->SetPredefinedChatMessages(messages);
}

// Tells the window the same as ChatWindowDownloading(false).
void FriendList::CurrentChatDownloaded() {
    if (ChatWindow* window = ChatWindowOf(chatWindow.get()))
        window->SetDownloadFinished();
}

} // namespace QOR
