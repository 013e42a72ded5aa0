/*
 * Runs the lobby's chat panel, from gestures and incoming messages to the rows on screen.
 * ChatHolder keeps a view for each chat type and one input box; the view named by currentChat
 * decides which list is visible and where typed text goes. Session lines can also reach a
 * ChatWidget straight from the chat data it listens to. Either way they end in a ChatAdapter,
 * which stores a bounded number of rows and notifies the scroll list. InitUI has to come before
 * SetSize, because it creates everything that SetSize lays out.
 */
#include "QORLobbyComponents.h"

#include "BraskGestureEvent.h"
#include "QORBMLabel.h"
#include "QORChatCommunicationData.h"
#include "QORGame.h"
#include "QORLobbyData.h"
#include "QORMultiplayerSession.h"
#include "QORUIInputBox.h"
#include "QORUIScrollList.h"
#include "QORUITextButton.h"
#include "QORUsersData.h"

#include <iterator>

namespace QOR {

namespace {

// ChatHolder::SetSize writes sums of these as plain numbers: 160 is three margins plus the input
// height, 120 is the input height plus one margin, and 240 is two margins plus the send width. A
// change here has to be carried over there.
constexpr float kPanelMargin = 20;
constexpr float kInputHeight = 100;
constexpr float kSendWidth = 200;
constexpr float kTitleHeight = 100;
constexpr float kLineHeight = 60;
constexpr int kMaxInputLength = 200;
// Session messages asked for on opening a session's chat.
constexpr int kSessionHistory = 100;

const CIwColour kLobbyTabColour{212, 167, 106, 255};
const CIwColour kSessionTabColour{212, 106, 106, 255};

} // namespace

// ---- the panel ----

ChatHolder::ChatHolder(MultiplayerLobbyV2* scene, LobbyData* data) : scene(scene), lobbyData(data) {}

ChatHolder::~ChatHolder() {
    sendButton = nullptr;
    inputBox = nullptr;
    views.clear();
}

// Gives null both for a type without an entry and for an entry that holds no widget, so callers
// need one check for the two cases.
ChatWidget* ChatHolder::GetView(int chatType) const {
    auto found = views.find(chatType);
    return found == views.end() ? nullptr : found->second.get();
}

ChatWidget* ChatHolder::CreateChatWidget(ChatType type) {
    if (type != LOBBY_CHAT && type != SESSION_CHAT)
        return nullptr;
    return new ChatWidget(CreateChatAdapter(type));
}

ChatAdapter* ChatHolder::CreateChatAdapter(ChatType type) { return new ChatAdapter(type); }

void ChatHolder::InitUI() {
    SetBgType(BgColor);
    SetBgColor(170, 121, 57, 255);
    currentChat = lastOrderedChat = LOBBY_CHAT;
    for (ChatType type : {LOBBY_CHAT, SESSION_CHAT}) {
        Brask::Ptr<ChatWidget> view(CreateChatWidget(type));
        // The entry is stored even when no widget was made. The map then still has one entry per
        // type, and the tab indexes counted over it stay the same.
        views[type] = view;
        if (!view)
            continue;
        // Session chat starts hidden, which is why displayedChats begins at 1 below although two
        // views exist.
        if (type == SESSION_CHAT)
            view->SetVisible(false);
        Add(Brask::RefCountedPtr<Component>(view.get()));
        view->RegisterListener(UIOnSelectEvent::CLASS_NAME, this);
    }
    displayedChats = 1;

    inputBox = new UIInputBox("", kLobbyTabColour.r, kLobbyTabColour.g, kLobbyTabColour.b, kLobbyTabColour.a,
                              UITextArea::FIT_NONE, nullptr);
    inputBox->RegisterListener(UIInputSubmitEvent::CLASS_NAME, this);
    inputBox->SetPadding(10, 10, 10, 10);
    inputBox->SetTextColor(0, 0, 0, 255);
    inputBox->SetTextfitType(UITextArea::FIT_SCROLL_IF_OVERFLOW);
    inputBox->UpdateLabel(inputBox->GetPadding());
    inputBox->SetMaxLength(kMaxInputLength);
    Add(Brask::RefCountedPtr<Component>(inputBox.get()));

    sendButton = new UITextButton("Send", 128, 82, 21, 255, UITextArea::FIT_NONE, nullptr);
    sendButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    sendButton->SetTextColor(0, 0, 0, 255);
    sendButton->pushAnywhere = true;
    sendButton->Set3PatchU(1.0f / 3, 2.0f / 3);
    sendButton->SetBgType(Bg3Patch);
    sendButton->SetPadding(30, 30, 30, 30);
    Add(Brask::RefCountedPtr<Component>(sendButton.get()));
    Enable();
}

// For a panel of 1000 by 800, each view sits at (20, 20) and measures 960 by 640, ending at y 660.
// The input box starts at y 680 and is 760 wide, so it ends at x 780, and the send button fills
// the next 200 up to x 980. A margin of 20 remains on the right and at the bottom.
void ChatHolder::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    int index = 0;
    for (auto& [type, view] : views) {
        if (view) {
            view->SetPosition(kPanelMargin, kPanelMargin);
            view->SetSize(width - 2 * kPanelMargin, height - 160);
            // Has to follow the view's SetSize, which puts the title back to full width at x 0;
            // this call narrows it to its tab again.
            view->NotifyNumberOfDisplaedChats(displayedChats, index);
        }
        ++index;
    }
    if (inputBox) {
        inputBox->SetPosition(kPanelMargin, height - 120);
        inputBox->SetSize(width - 240, kInputHeight);
    }
    if (sendButton && inputBox) {
        sendButton->SetPosition(inputBox->GetRight(), height - 120);
        sendButton->SetSize(kSendWidth, kInputHeight);
    }
}

void ChatHolder::UpdateUIState() {
    ClearAcceptingEvent();
    if (IsEnabled()) {
        SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
        SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
    }
    OrderWidgets();
}

// Only the current chat shows its list. The other views keep their titles, so their tabs can still
// be seen while their lines are hidden.
void ChatHolder::OrderWidgets() {
    int index = 0;
    for (auto& [type, view] : views) {
        if (view) {
            if (type == currentChat)
                view->ShowChatScroll(index);
            else
                view->HideChatScroll(index);
            view->NotifyNumberOfDisplaedChats(displayedChats, index);
        }
        ++index;
    }
    // The current chat is drawn above the others.
    if (ChatWidget* current = GetView(currentChat)) {
        // Removing and adding again moves the widget to the end of the parent's children. The
        // extra reference covers the moment in which the parent holds none.
        Brask::Ptr<ChatWidget> keep(current);
        current->RemoveFromParent();
        Add(Brask::RefCountedPtr<Component>(current));
    }
    lastOrderedChat = currentChat;
}

void ChatHolder::ShowSessionChat(MultiplayerSession* session) {
    if (session)
        ShowSessionChat(session->GetSessionId(), session->GetName());
}

void ChatHolder::ShowSessionChat(const Brask::SessionId& id, const Brask::String& name) {
    ChatWidget* view = GetView(SESSION_CHAT);
    if (!view)
        return; // a game without a session chat
    sessionId = id;
    // Counted only on the change from hidden to visible. Opening a second session while one is
    // shown reuses the view, and displayedChats stays at 2.
    if (!view->IsVisible()) {
        ++displayedChats;
        view->SetVisible(true);
    }
    currentChat = SESSION_CHAT;
    // Loaded before UpdateUIState, so that the tab pass there fits the label to the new session
    // name.
    view->LoadFromSession(id, name);
    UpdateUIState();
}

void ChatHolder::CloseSessionChat() {
    sessionId = Brask::SessionId(0);
    ChatWidget* view = GetView(SESSION_CHAT);
    // Closing twice must not lower displayedChats twice, so a view that is already hidden ends the
    // call here. The id above is reset in either case.
    if (!view || !view->IsVisible())
        return;
    view->SetVisible(false);
    currentChat = LOBBY_CHAT;
    --displayedChats;
    UpdateUIState();
}

void ChatHolder::AddMsg(const NetChatMessage& message, int chatType) {
    if (ChatWidget* view = GetView(chatType)) {
        view->GetAdapter()->AddMsg(message);
        view->ScrollToEndIfFull();
    }
}

void ChatHolder::AddMsgs(const std::vector<NetChatMessage>& lines, int chatType) {
    if (ChatWidget* view = GetView(chatType)) {
        view->GetAdapter()->AddLines(lines);
        view->ScrollToEndIfFull();
    }
}

void ChatHolder::AddLobbyMsg(const NetChatMessage& message) { AddMsg(message, LOBBY_CHAT); }

void ChatHolder::AddLobbyMsgs(const std::vector<NetChatMessage>& lines) { AddMsgs(lines, LOBBY_CHAT); }

void ChatHolder::AddSessionMsg(const NetChatMessage& message) { AddMsg(message, SESSION_CHAT); }

void ChatHolder::CycleChat() {
    if (views.empty() || displayedChats <= 1)
        return;
    const int count = int(views.size());
    // Steps through the chat types as consecutive numbers from 0 and wraps around: with two views,
    // 0 leads to 1 and 1 leads back to 0. It depends on the map's keys being 0 to count - 1.
    auto next = [count](int c) { return c + 1 < count && c < 2 ? c + 1 : 0; };
    int d = next(currentChat);
    if (!GetView(d))
        return;
    // At most one full turn: every view may be hidden.
    for (int steps = 0; steps < count && !(GetView(d) && GetView(d)->IsVisible()); ++steps)
        d = next(d);
    if (!GetView(d) || !GetView(d)->IsVisible())
        return;
    currentChat = d;
    UpdateUIState();
}

void ChatHolder::SendMsg(const Brask::String& text) {
    Game* game = GetQORGame();
    if (!game)
        return;
    if (currentChat == SESSION_CHAT)
        game->SendLobbySessionChat(sessionId, text, nullptr);
    else if (currentChat == LOBBY_CHAT)
        game->SendLobbyChat(game->GetGameID(), lobbyData ? lobbyData->GetOnlineUserID() : -1, text);
}

bool ChatHolder::SendInput() {
    if (!inputBox || inputBox->GetText().isEmpty())
        return false;
    // Copied before the box is emptied below.
    const Brask::String text = inputBox->GetText();
    SendMsg(text);
    inputBox->SetTextInternal("", 0, 0, -1, -1, false, true, false);
    return true;
}

// Class names are compared by address, not by text, so an event matches only if it returns the
// very same constant. A null event gives a null name and falls through to false.
bool ChatHolder::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    const char* name = event ? event->GetQORClassName() : nullptr;
    if (name == Brask::TapGestureEvent_ClassName) {
        UpdateUIState();
        CycleChat();
        return true;
    }
    if (name == Brask::DragStartGestureEvent_ClassName || name == Brask::DragMoveGestureEvent_ClassName ||
        name == Brask::DragEndGestureEvent_ClassName)
        return true;
    if (name == UIOnSelectEvent::CLASS_NAME) {
        CycleChat();
        return true;
    }
    // An empty box makes this report the submit as not handled, whereas the button branch below
    // reports its event as handled in every case.
    if (name == UIInputSubmitEvent::CLASS_NAME)
        return SendInput();
    if (name == UIButtonEvent::CLASS_NAME) {
        if (sendButton && sender == static_cast<Brask::GestureAccepter*>(sendButton.get()))
            SendInput();
        return true;
    }
    return false;
}

// ---- one chat ----

ChatWidget::ChatWidget(ChatAdapter* chatAdapter) : adapter(chatAdapter) {
    if (Game* game = GetQORGame()) {
        Brask::Ptr<Brask::DataProvider> provider = game->GetDataProvider(ChatCommunicationData::CLASS_NAME);
        // The Is check comes before the cast because GetDataProvider returns the general provider
        // type. If it fails, chatData stays null, and later uses test for that.
        if (provider && provider->Is(ChatCommunicationData::CLASS_NAME))
            chatData = static_cast<ChatCommunicationData*>(provider.get());
        game->RegisterDataListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)),
                                   ChatCommunicationData::CLASS_NAME);
    }
    title = new UITextArea("Lobby", kLobbyTabColour.r, kLobbyTabColour.g, kLobbyTabColour.b, kLobbyTabColour.a,
                           UITextArea::FIT_SHRINK_TEXT, nullptr);
    Add(Brask::RefCountedPtr<Component>(title.get()));
    scrollList = new UIScrollList(kLobbyTabColour.r, kLobbyTabColour.g, kLobbyTabColour.b, kLobbyTabColour.a,
                                  UIScrollList::LIST_PLAIN, true, false);
    scrollList->RegisterListener(UIOnSelectEvent::CLASS_NAME, this);
    // New lines scroll the list to its end; a jump to the first line before
    // would lay out the rows there for nothing.
    scrollList->DisableRescrollAfterChange(false);
    Add(Brask::RefCountedPtr<Component>(scrollList.get()));
    scrollList->SetAdapter(adapter.get());
}

ChatWidget::~ChatWidget() {
    title = nullptr;
    adapter = nullptr;
    scrollList = nullptr;
}

// The title takes the top 100 and the list the rest: a view of 960 by 640 leaves 540 for the
// lines.
void ChatWidget::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    title->SetPosition(0, 0);
    title->SetSize(width, kTitleHeight);
    title->SetPadding(10, 10, 10, 10);
    scrollList->SetPosition(0, kTitleHeight);
    scrollList->SetSize(width, height - kTitleHeight);
}

void ChatWidget::LoadFromSession(MultiplayerSession* session) {
    if (session)
        LoadFromSession(session->GetSessionId(), session->GetName());
}

void ChatWidget::LoadFromSession(const Brask::SessionId& id, const Brask::String& name) {
    // The old lines go and the new id is stored before messages are requested. ProcessDataEvent
    // compares events with this id, so an answer is matched to the new session and lands in an
    // empty list.
    adapter->Clear(true);
    sessionId = id;
    if (chatData) {
        chatData->AskSessionMessages(id, kSessionHistory, -1);
        chatData->MarkSessionMsgsAsSeen(id);
    }
    title->SetText(Brask::String::escapeHTML(name.c_str()).c_str());
    title->SetBgColor(kSessionTabColour);
    scrollList->SetBgColor(kSessionTabColour);
}

// Splits the view's width evenly: at width 960 with two chats shown, index 1 gets a tab 480 wide
// at x 480. The title's height and y are kept, so SetSize must have set them before.
void ChatWidget::NotifyNumberOfDisplaedChats(int count, int index) {
    const float tab = count > 1 ? GetWidth() / float(count) : GetWidth();
    title->SetSize(tab, title->GetHeight());
    if (BMLabel* label = title->GetTextLabel())
        label->ResizeTextToFitBMLabel();
    title->SetPosition(tab * float(index), title->GetY());
}

void ChatWidget::HideChatScroll(int) { scrollList->SetVisible(false); }

void ChatWidget::ShowChatScroll(int) { scrollList->SetVisible(true); }

bool ChatWidget::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->GetQORClassName() == UIOnSelectEvent::CLASS_NAME) {
        // Passes a selection in the list on to the holder, which registered for it in InitUI and
        // answers by switching chats. A tap on a line therefore acts like a tap on the panel.
        InvokeListeners(UIOnSelectEvent::CLASS_NAME, event);
        return true;
    }
    return UIComponent::ProcessGesture(sender, event);
}

// Offsets are negative when scrolled down: 800 of content in a list 540 high scrolls to -260.
// Content that fits is left where it is.
void ChatWidget::ScrollToEndIfFull() {
    const float content = scrollList->GetContentSize();
    if (content > scrollList->GetHeight()) {
        scrollList->ScrollTo(0, scrollList->GetHeight() - content, 0, Brask::AnimEaseType(0));
        // The rows now in view are made at once, not in the next frame.
        scrollList->CheckVisibleViews();
    }
}

void ChatWidget::AddMsg(const NetChatMessage& message) {
    adapter->AddMsg(message);
    ScrollToEndIfFull();
}

void ChatWidget::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    // Both views register for chat data, but the lobby view's id stays 0, so it drops out here.
    // Only a view with a loaded session goes on.
    if (sessionId.id <= 0 || !event)
        return;
    const bool downloaded = event->Is(ChatMessagesDownloaded::CLASS_NAME);
    const bool received = event->Is(ChatMessageReceived::CLASS_NAME);
    if (!downloaded && !received)
        return;
    const ChatGroupEvent& groupEvent = static_cast<const ChatGroupEvent&>(*event);
    if (!groupEvent.group || !ChatCommunicationData::IsSessionGroup(sessionId, *groupEvent.group))
        return;
    if (downloaded) {
        adapter->AddMsgs(groupEvent.group->GetMessages());
        scrollList->ScrollToEnd();
    } else {
        const ChatMessageReceived& one = static_cast<const ChatMessageReceived&>(*event);
        if (!one.message)
            return;
        adapter->AddMsg(*one.message);
        ScrollToEndIfFull();
    }
    // A hidden view still takes in its session's lines but leaves them unseen until the chat is
    // opened again.
    if (IsVisible() && chatData)
        chatData->MarkSessionMsgsAsSeen(sessionId);
}

// ---- the lines ----

ChatAdapter::ChatAdapter(int32_t type) : chatType(type) { SetReady(true); }

Brask::Ptr<Component> ChatAdapter::GetComponent(int index, Component* view, Component* parent, bool) {
    if (index < 0 || index >= GetCount())
        return nullptr;
    UITextArea* line = view ? static_cast<UITextArea*>(view) : nullptr;
    // Only lasting properties are set on a new row. Size, stripe and text are set below for each
    // use, since a recycled row still carries those of another line.
    if (!line) {
        line = new UITextArea("", UITextArea::FIT_NONE, nullptr);
        if (BMLabel* label = line->GetTextLabel()) {
            label->SetHAlign(Brask::TextStyle::H_LEFT);
            label->SetVAlign(Brask::TextStyle::V_MIDDLE);
        }
        line->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
        line->SetPadding(10, 10, 10, 10);
    }
    Brask::Ptr<Component> held(line);
    line->SetSize(parent ? parent->GetWidth() : 0.0f, kLineHeight);
    line->SetTextColor(0, 0, 0, 255);
    line->SetBgType(Area::BgColor);
    // Counting dropped lines keeps a row's shade when it moves up: the row at index 3 becomes
    // index 0 after three drops, and 3 + 0 is odd just as 0 + 3 was.
    line->SetBgColor(0, 0, 0, (droppedLines + size_t(index)) % 2 == 0 ? 40 : 0);
    line->SetHtml(true);
    if (BMLabel* label = line->GetTextLabel())
        label->SetFontSize2Scale(40);
    line->SetText(CreateMsgText(messages[size_t(index)]).c_str());
    if (BMLabel* label = line->GetTextLabel()) {
        const float textHeight = label->GetTextHeight();
        // Text up to 40 high keeps the standard row of 60. Taller text gets its height plus the
        // padding of 10 above and below, so 90 gives a row of 110.
        if (textHeight > 40)
            line->SetSize(line->GetWidth(), textHeight + 20);
    }
    return held;
}

void ChatAdapter::GetComponentSize(int index, float& width, float& height, Component* parent, bool selected) {
    const float listWidth = parent ? parent->GetWidth() : 0.0f;
    // The width decides where text wraps, so a new one voids every stored size. The selected flag
    // needs no such reset, because GetComponent ignores it.
    if (listWidth != measuredWidth) {
        rowSizes.assign(rowSizes.size(), RowSize());
        measuredWidth = listWidth;
    }
    if (index < 0 || size_t(index) >= rowSizes.size()) {
        UIListAdapter::GetComponentSize(index, width, height, parent, selected);
        return;
    }
    RowSize& row = rowSizes[size_t(index)];
    if (row.height < 0)
        UIListAdapter::GetComponentSize(index, row.width, row.height, parent, selected);
    width = row.width;
    height = row.height;
}

Brask::String ChatAdapter::CreateMsgText(const NetChatMessage& message) {
    if (chatType == ChatHolder::LOBBY_CHAT)
        return message.text;
    // The login carried by the message is the fallback; it is replaced when the users' data knows
    // the author's account.
    Brask::String name = message.login;
    Game* game = GetQORGame();
    if (game) {
        Brask::Ptr<Brask::DataProvider> provider = game->GetDataProvider(UsersData::CLASS_NAME);
        if (provider && provider->Is(UsersData::CLASS_NAME))
            if (Brask::Ptr<Brask::OnlineAccount> sender =
                    static_cast<UsersData*>(provider.get())->GetOnlineUser(message.authorId))
                name = sender->login;
    }
    Brask::String body = game ? game->LocalizeServerMsg(message) : message.text;
    if (!message.customData)
        body = Brask::String::escapeHTML(body.c_str());
    // The login is text from outside like the message.
    return "<div color='00ccff'>" + Brask::String::escapeHTML(name.c_str()) + "</div>: " + body;
}

// After two of five rows are dropped and two added, positions reads 2, 3, 4, -1, -1. Index 0 was
// row 2 before, and -1 marks a row that is new. Without any rows the index is returned unchanged.
int ChatAdapter::GetOldPosition(int index) const {
    if (positions.empty())
        return index;
    return index >= 0 && size_t(index) < positions.size() ? positions[size_t(index)] : -1;
}

// The reverse lookup: in the same example old row 2 is now 0, while old row 1 gives -1 because it
// was dropped.
int ChatAdapter::GetNewPosition(int oldIndex) const {
    const size_t limit = std::min(messages.size(), positions.size());
    for (size_t i = 0; i < limit; ++i)
        if (positions[i] == oldIndex)
            return int(i);
    return -1;
}

void ChatAdapter::RefreshPositions() {
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = int32_t(i);
}

NetChatMessage ChatAdapter::Bounded(const NetChatMessage& message) const {
    NetChatMessage line = message;
    if (chatType != ChatHolder::LOBBY_CHAT) {
        line.text = CutChatText(message.text, kChatTextChars);
        line.login = CutChatText(message.login, kChatLoginChars);
    }
    return line;
}

// The count must equal the distance between the iterators, since it decides how many old rows make
// room.
template <typename Iterator> void ChatAdapter::Append(Iterator first, Iterator last, size_t count) {
    if (count > kChatLinesKept) {
        // Lines that would be dropped at once are never copied.
        std::advance(first, count - kChatLinesKept);
        count = kChatLinesKept;
    }
    // Numbers the rows before any are erased, so each survivor carries its index from before this
    // change.
    RefreshPositions();
    const size_t total = messages.size() + count;
    if (total > kChatLinesKept) {
        // The kept rows remember their old index for the list.
        const long drop = long(total - kChatLinesKept);
        // Messages, positions and rowSizes run in parallel and must lose the same rows. The drop
        // never exceeds the rows held, because count was limited to kChatLinesKept above.
        messages.erase(messages.begin(), messages.begin() + drop);
        positions.erase(positions.begin(), positions.begin() + drop);
        rowSizes.erase(rowSizes.begin(), rowSizes.begin() + drop);
        droppedLines += size_t(drop);
    }
    for (; first != last; ++first) {
        messages.push_back(Bounded(*first));
        positions.push_back(-1);
        rowSizes.push_back(RowSize());
    }
}

// The message must not be one of this adapter's own lines: Append may erase old rows before it
// copies the new one.
void ChatAdapter::AddMsg(const NetChatMessage& message) {
    Append(&message, &message + 1, 1);
    NotifyDataSetChanged();
}

void ChatAdapter::AddMsgs(const std::set<NetChatMessage>& batch) {
    Append(batch.begin(), batch.end(), batch.size());
    NotifyDataSetChanged();
}

void ChatAdapter::AddLines(const std::vector<NetChatMessage>& batch) {
    Append(batch.begin(), batch.end(), batch.size());
    NotifyDataSetChanged();
}

// Stripes start afresh with the count of dropped lines. Without notify the list is not told, and
// the caller has to see to that.
void ChatAdapter::Clear(bool notify) {
    messages.clear();
    positions.clear();
    rowSizes.clear();
    droppedLines = 0;
    if (notify)
        NotifyDataSetChanged();
}

} // namespace QOR
