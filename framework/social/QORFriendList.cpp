/*
 * Runs the friend list panel: builds its widgets, turns relation, chat, lobby and connection
 * events into changes of the rows, and keeps unread counts and the chat window in step. The
 * constructor makes the window and the adapters and leaves the panel offline; InitComponents later
 * adds the chat window and the scroll list, once. From then on ProcessDataEvent hands relation
 * events to the friends' adapter and the others to handlers here. Rows are changed in place,
 * flagged for refresh and then sorted, so a row must be looked up again after a sort.
 */
#include "QORFriendList.h"

#include "BraskConsoleLog.h"
#include "BraskGameIds.h"
#include "BraskHttpManager.h"
#include "BraskNetClientEvents.h"
#include "QORAvatar.h"
#include "QORChatCommunicationData.h"
#include "QORChatMessages.h"
#include "QORChatWindow.h"
#include "QOREventSession.h"
#include "QORFriendItemUI.h"
#include "QORGame.h"
#include "QORLobbyData.h"
#include "QORSocialResourceGroup.h"
#include "QORUIManager.h"
#include "QORUserFindAutocomplete.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"

namespace QOR {

const char* const FriendList::DEFAULT_TOURNAMENTS_PAGE = "https://www.vurn-game.net/tournaments";

namespace {

// Looks a provider up by its class name. The cast is unchecked, so T must be the class that goes
// by that name; the Is() test turns a provider of another kind into null, just as a missing game
// or provider gives null.
template <typename T> T* ProviderOf(const char* name) {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::DataProvider> provider = game ? game->GetDataProvider(name) : nullptr;
    return provider && provider->Is(name) ? static_cast<T*>(provider.get()) : nullptr;
}

Brask::Ptr<Brask::OnlineAccount> ActiveAccount() {
    Game* game = GetQORGame();
    return game ? game->GetActiveProfileOnlineAccount() : nullptr;
}

} // namespace

Brask::Ptr<FriendListSettings> FriendList::CreateDefaultSettings() {
    Brask::Ptr<FriendListSettings> s(new FriendListSettings());
    s->listWidth = 640;
    s->listMargin = 20;
    s->headerColour = CIwColour(231, 191, 149, 255);
    s->windowColour = CIwColour(198, 153, 107, 255);
    s->selectedTabColour = CIwColour(249, 236, 221, 255);
    s->rowHighlightColour = CIwColour(255, 255, 241, 255);
    s->chatListColour = CIwColour(249, 236, 221, 255);
    s->friendNameColour = CIwColour(140, 67, 51, 255);
    s->friendNameOfflineColour = CIwColour(183, 140, 126, 255);
    s->rowSubtextColour = CIwColour(0, 0, 0, 255);
    s->rowSubtextOfflineColour = CIwColour(160, 160, 160, 255);
    s->tabTextColour = CIwColour(0, 0, 0, 255);
    s->ownChatNameColour = CIwColour(0, 0, 0, 255);
    s->otherChatNameColour = CIwColour(0, 0, 0, 255);
    const UIManager* manager = UIManager::GetInstance();
    // Without a manager or a default font the name falls back to an empty string, so the string is
    // never built from a null pointer.
    const Brask::String font = manager && manager->GetDefaultFont() ? manager->GetDefaultFont() : "";
    for (Brask::String* field : {&s->nameFont, &s->rowSubtextFont, &s->tabFont, &s->chatLineFont, &s->gameFont})
        *field = font;
    FriendlistDialog::Settings& dialog = s->dialogSettings;
    dialog.frameTexture = "common/frames/fancy_window.png";
    dialog.frameBgType = Area::Bg9Patch;
    dialog.unusedText1 = font;
    dialog.buttonTexture = "common/button_normal.png";
    dialog.buttonBgType = Area::BgImage;
    dialog.buttonFontSizeScale = 45;
    dialog.messageTextColor = CIwColour(0, 0, 0, 255);
    dialog.buttonTextColor = CIwColour(243, 229, 197, 255);
    return s;
}

// Returns a login of fewer than max characters as it is; a longer one keeps its first max - 1
// characters, the ellipsis taking the last place. With max 5, "abcdefg" becomes "abcd" and the
// ellipsis. For a login with any text, a max of 1 or less leaves the ellipsis alone.
Brask::String FriendList::GetLoginMaxLength(const Brask::String& login, int max, const Brask::String& ellipsis) {
    // Counted in UTF-8 characters: continuation bytes start no character.
    const char* text = login.c_str();
    int characters = 0;
    size_t cut = 0;
    for (size_t i = 0; text[i]; ++i) {
        if ((uint8_t(text[i]) & 0xC0) == 0x80)
            continue;
        // Remembers the byte where character number max starts. As this is a lead byte, cutting
        // before it never splits a character: with max 3 and three two-byte letters, the cut is at
        // byte 4, after two whole letters.
        if (characters == max - 1)
            cut = i;
        ++characters;
    }
    if (characters < max)
        return login;
    return Brask::String(std::string(text, cut).c_str()) + ellipsis;
}

// Null settings are replaced by a plain FriendListSettings, not by the values of
// CreateDefaultSettings. The rows' list and the chat window are not made here, so handlers that
// may run before InitComponents have to allow for their absence.
FriendList::FriendList(FriendListSettings* given, bool dragOutEnabled)
    : settings(given ? given : new FriendListSettings()), dragOutEnabled(dragOutEnabled) {
    const SocialPermanentGroup permanent;
    tournamentsPageAddress = DEFAULT_TOURNAMENTS_PAGE;
    chatWindowAllowed = settings->chatWindowEnabled;
    listWidth = settings->listWidth;
    margin = settings->listMargin;

    relations = ProviderOf<UserRelations>(UserRelations::CLASS_NAME);
    chatData = ProviderOf<ChatCommunicationData>(ChatCommunicationData::CLASS_NAME);

    listWindow = GenerateListWindowBground();
    Add(Brask::Ptr<Component>(listWindow.get()));
    if (!settings->shadowImage.isEmpty()) {
        shadow = Area::CreateImage(settings->shadowImage.c_str());
        shadow->SetName("shadow");
        // The shadow is placed relative to the list window, which therefore has to be a child of
        // the panel already.
        AddBefore(Brask::Ptr<Component>(shadow.get()), Brask::Ptr<Component>(listWindow.get()));
    }
    header = new Area(Area::BgColor);
    listWindow->Add(Brask::Ptr<Component>(header.get()));

    findFriendInput = new UserFindAutocomplete(UserFindAutocomplete::NEW_FRIEND, 255, 255, 255, 255);
    if (UITextButton* clear = findFriendInput->GetClearButton()) {
        clear->RemoveFromParent();
        findFriendInput->clearButtonOnlyWhenFocused = true;
        clear->SetVisible(false);
    }
    findFriendInput->SetTextfitType(UITextArea::FIT_SHRINK_TEXT);
    if (BMLabel* label = findFriendInput->GetTextLabel())
        label->SetFontScaleToHeight(40);
    if (BMLabel* hint = findFriendInput->GetHintLabel())
        hint->SetFontScaleToHeight(35);
    findFriendInput->SetAutocompleteLineHeight(50);
    findFriendInput->SetPadding(settings->inputPaddingTop, settings->inputPaddingRight, settings->inputPaddingBottom,
                                settings->inputPaddingLeft);
    findFriendInput->RegisterListener(UIInputChangeEvent::CLASS_NAME, this);
    findFriendInput->RegisterListener(UIOnSelectEvent::CLASS_NAME, this);
    findFriendInput->RegisterListener(UIOnNothingSelectedEvent::CLASS_NAME, this);
    listWindow->Add(Brask::Ptr<Component>(findFriendInput.get()));

    addFriendButton = new UITextButton(settings->Text("fr_add_btn").c_str(), settings->buttonImage.c_str(),
                                       UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    addFriendButton->SetBgType(Area::Bg3Patch);
    addFriendButton->Set3PatchU(0.3f, 0.7f);
    if (BMLabel* label = addFriendButton->GetTextLabel())
        label->SetFontScaleToHeight(30);
    addFriendButton->SetPadding(0, 15, 10, 15);
    addFriendButton->SetTextColor(settings->buttonTextColour);
    addFriendButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    // A press before a login was chosen is answered too (OnAddTypedLogin).
    addFriendButton->RegisterListener(UIDisabledButtonEvent::CLASS_NAME, this);
    addFriendButton->EnableDisabledButtonEvent();
    addFriendButton->Disable();
    listWindow->Add(Brask::Ptr<Component>(addFriendButton.get()));

    findFriendInput->SetHint(settings->Text("fr_find_friend").c_str());
    findFriendInput->UpdateLabel(findFriendInput->GetPadding());

    // Without this setting the button, its icon and its circle stay null, so later code has to
    // test the button before using it, as OnLanguageChanged does.
    if (settings->tournamentsButton) {
        tournamentsButton = new UITextButton(settings->Text("fr_tournaments").c_str(), settings->buttonImage.c_str(),
                                             UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
        tournamentsButton->SetBgType(Area::Bg3Patch);
        if (BMLabel* label = tournamentsButton->GetTextLabel())
            label->SetFontScaleToHeight(30);
        tournamentsButton->SetPadding(0, 40, 10, 15);
        tournamentsButton->SetTextColor(settings->buttonTextColour);
        tournamentsButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
        listWindow->Add(Brask::Ptr<Component>(tournamentsButton.get()));
        externalLinkIcon = Area::CreateImage("common/icon_for_button_external_link.png");
        tournamentsButton->Add(Brask::Ptr<Component>(externalLinkIcon.get()));
        tournamentsCircle = new NotifCircle(settings->circleImage);
        tournamentsButton->Add(Brask::Ptr<Component>(tournamentsCircle.get()));
    }

    myAvatar = nullptr;
    account = nullptr;
    myNameButton = new UITextButton("", UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    myNameButton->SetHtml(false); // a login is outside text, never markup
    myNameButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    header->Add(Brask::Ptr<Component>(myNameButton.get()));
    statusText = new UITextArea(settings->Text("fr_status_online").c_str(), UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    header->Add(Brask::Ptr<Component>(statusText.get()));

    // There may be no active account yet; the input then gets its own user id in OnConnected.
    account = ActiveAccount();
    if (account)
        findFriendInput->ownUserId = account->userId;

    // Two sets of rows for one scroll list: friends and requests in the first, the members of the
    // game in the second. Relation events change the first, lobby status updates the second,
    // whichever of them is on screen.
    friendsAdapter = new FriendAdapter(this);
    membersAdapter = new FriendAdapter(this);

    if (Brask::BaseGame* game = Brask::GetGame()) {
        // Registered through a weak pointer, so that listening does not by itself keep the panel
        // alive.
        const Brask::WeakPtr<Brask::DataListener> self(this);
        for (const char* name : {LobbyData_ClassName, UserRelations::CLASS_NAME, ChatCommunicationData::CLASS_NAME,
                                 Brask::DataProvider_ClassName})
            game->RegisterDataListener(self, name);
    }
    // Sets the starting state, even if an account is active already: the panel counts as online
    // only after OnConnected. The call uses the status text and the name button, so it must come
    // after both are made. There is no chat window yet; InitComponents passes the state on to it.
    OnConnectionLost();
    Enable();
}

FriendList::~FriendList() { DropTournamentRequest(); }

// Takes a pending request back from the HTTP manager and forgets it. Used when the panel is
// destroyed and when the user changes; a second call finds the pointer null and has nothing to
// remove.
void FriendList::DropTournamentRequest() {
    if (tournamentsRequest)
        if (Brask::HttpManager* manager = Brask::HttpManager::GetInstance())
            manager->removeRequest(tournamentsRequest);
    tournamentsRequest = nullptr;
}

void FriendList::InitComponents() {
    if (initialised)
        return;
    // Set before the work starts, so a nested call from any step below returns at once instead of
    // building a second chat window and list.
    initialised = true;
    const SocialPermanentGroup permanent;
    chatWindow = CreateChatWindow();
    if (chatWindow) {
        AddAsFirst(Brask::Ptr<Component>(chatWindow.get()));
        chatWindow->SetVisible(false);
    }
    // Made even if there is no chat window: lines of the game chat are collected here whether or
    // not they can be shown.
    gameChatAdapter = CreateChatAdapter();
    // The adapter and the connection state are set only on a window of this class; with another
    // kind of window, or none, the cast gives null and the step is skipped.
    if (ChatWindow* window = dynamic_cast<ChatWindow*>(chatWindow.get())) {
        window->SetAdapter(gameChatAdapter.get());
        // The panel's connection as it stands: a panel already online must
        // not leave its chat silenced until the next connection.
        if (online)
            window->SetOnline();
        else
            window->SetOffline();
        window->InitComponents();
    }
    // Until this point friendsList is null, which is why OnChatMessagesDownloaded and
    // ResetDraggedOutItems test it. The list starts with the friends' rows.
    friendsList = new FriendScrollList();
    friendsList->DisableRescrollAfterChange(false);
    friendsList->SetAdapter(friendsAdapter.get());
    listWindow->AddBefore(Brask::Ptr<Component>(friendsList.get()), Brask::Ptr<Component>(findFriendInput.get()));
    friendsList->RegisterListener(UIOnSelectEvent::CLASS_NAME, this);
    friendsList->RegisterListener(UIOnNothingSelectedEvent::CLASS_NAME, this);
}

// ---- Data events ----

void FriendList::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    if (!event)
        return;
    const Brask::DataEvent& e = *event;
    // Casts without a check, so it may be called only in branches where Is() has shown the event
    // to be a relation event. The relation it returns can still be null.
    auto relation = [&]() { return static_cast<const RelationEvent&>(e).relation.get(); };
    if (e.Is(RelationsMapDE::CLASS_NAME)) {
        if (const RelationsMapDE::Map* map = static_cast<const RelationsMapDE&>(e).relations)
            friendsAdapter->ProcessRelationsMap(*map);
        // Asked for after the rows have been handed over, because OnChatGroupsInfo attaches each
        // group to an existing friend's row. The request goes out even if the event carried no
        // map.
        if (chatData)
            chatData->AskGroupsInfo();
    } else if (e.Is(NewRequestForMeDE::CLASS_NAME)) {
        friendsAdapter->AddFriendRequest(relation());
    } else if (e.Is(MyRequestAcceptedDE::CLASS_NAME)) {
        friendsAdapter->FriendRequestAccepted(relation());
    } else if (e.Is(MyRequestDeclinedDE::CLASS_NAME)) {
        // A declined request of one's own changes no row, so the event ends here.
        return;
    } else if (e.Is(RequestAnswerACKDE::CLASS_NAME)) {
        friendsAdapter->FriendResponseACK(relation(), static_cast<const RequestAnswerACKDE&>(e).accepted);
    } else if (e.Is(FriendshipRemovedDE::CLASS_NAME)) {
        friendsAdapter->FriendshipRemoved(relation());
    } else if (e.Is(RelationStatusChangeDE::CLASS_NAME)) {
        // Only friends have a status to update; a change for a pending request, or an event
        // without a relation, is dropped.
        if (relation() && relation()->type == Relation::FRIEND)
            friendsAdapter->FriendStatusChanged(relation());
    } else if (e.Is(ChatGroupsInfoAvailable::CLASS_NAME)) {
        OnChatGroupsInfo();
    } else if (e.Is(ChatMessagesDownloaded::CLASS_NAME)) {
        OnChatMessagesDownloaded(static_cast<const ChatGroupEvent&>(e).group.get());
    } else if (e.Is(ChatMessageReceived::CLASS_NAME)) {
        const auto& received = static_cast<const ChatMessageReceived&>(e);
        OnChatMessageReceived(received.group.get(), received.message);
    } else if (e.Is(Brask::ConnectionEstablishedEvent_ClassName)) {
        OnConnected();
    } else if (e.Is(Brask::ConnectionClosedEvent_ClassName)) {
        OnConnectionClosed();
    } else if (e.Is(LobbyUserEvent::CLASS_NAME)) {
        const auto& update = static_cast<const LobbyUserEvent&>(e);
        // Serves the rows of the game's members only. The friends' rows get their status from
        // RelationStatusChangeDE above.
        if (update.type == LobbyUserEvent::STATUS_UPDATE)
            membersAdapter->UserStatusChanged(update.userId, update.onlineState, update.gameId, update.onlineSessionId);
    }
}

void FriendList::OnConnected() {
    Brask::Ptr<Brask::OnlineAccount> active = ActiveAccount();
    if (!active)
        return;
    // Users are compared by id, not by account object. OnConnectionClosed sets the account to
    // null, so the same user coming back after it also takes this branch and starts with cleared
    // rows.
    if (!account || account->userId != active->userId) {
        friendsAdapter->Clear();
        // The count is the new user's: asked again at the next update.
        DropTournamentRequest();
        tournamentsDue = true;
    }
    account = active;
    findFriendInput->ownUserId = account->userId;
    SetOnline();
    UpdateVisuals(false);
    UpdateLayout();
    // A game chat that is still on is asked for again after each connection. The answer arrives as
    // an event and is put into the adapter by OnChatMessagesDownloaded.
    if (inGameChatOn && gameChatSession && chatData)
        chatData->AskSessionMessages(gameChatSession->GetSessionId(), 100, -1);
}

// The rows belong to the account, so both go together. While the account is null,
// OnChatMessagesDownloaded ignores answers that come in late, and the next OnConnected treats its
// user as a new one.
void FriendList::OnConnectionClosed() {
    account = nullptr;
    findFriendInput->ownUserId = 0;
    friendsAdapter->Clear();
    UpdateVisuals(false);
}

void FriendList::SetOnline() {
    online = true;
    statusText->SetTextColor(settings->onlineStatusColour);
    myNameButton->SetTextColor(GetMyNameColor());
    // While online the settings decide whether the status line shows; OnConnectionLost shows it
    // regardless of them.
    statusText->SetVisible(settings->showOnlineStatus);
    statusText->SetText("ONLINE");
    ChatWindowConnection(true);
}

void FriendList::OnConnectionLost() {
    online = false;
    statusText->SetText("OFFLINE");
    statusText->SetTextColor(settings->offlineStatusColour);
    myNameButton->SetTextColor(GetMyNameColor());
    statusText->SetVisible(true);
    KeepStatusAboveTabs();
    ChatWindowConnection(false);
}

// Joins the friends known to the relations with their direct chat groups, and asks for the
// messages of groups not yet downloaded. Friends without a group are passed over.
void FriendList::OnChatGroupsInfo() {
    if (!relations || !chatData)
        return;
    bool any = false;
    for (const auto& [userId, relation] : relations->GetRelationList(Relation::FRIEND)) {
        if (!relation || !chatData->IsDirectChatGroupAvailable(userId))
            continue;
        any = true;
        Brask::Ptr<ChatGroup> group = chatData->GetDirectChatGroup(userId);
        FriendItemData* row = friendsAdapter->SetFriendRelationGroup(relation.get(), *group);
        // The row is null if the adapter has none for this friend. The window shows the loading
        // state only if it is open on this very chat, as the loop asks for the chats of many
        // friends at once.
        if (row && row->chatAdapter && !group->IsDownloaded()) {
            chatData->AskMessages(userId, 100, group->GetOldestMsgID());
            if (chatWindowOpen && IsChatWindowShowing(row->chatAdapter.get()))
                ChatWindowDownloading(true);
        }
    }
    // No friend has a group, so neither the counts nor the order can have changed.
    if (!any)
        return;
    UnseenMsgsNotification();
    ResortFriends();
}

// Recognises the chat of the current game by the group name derived from the session id. False
// without a session or while the game chat is off, even if the name would fit.
bool FriendList::IsGameChatGroup(const ChatGroup* group) const {
    return group && gameChatSession && inGameChatOn &&
           group->GetName() == AskChatMessagesMsg::GetSessionChatGroupName(gameChatSession->GetSessionId());
}

// Takes one downloaded group, either the game's chat or a direct chat with a friend; all others
// are ignored. The game chat is tested first, and the rest of the method deals with friends' rows
// only.
void FriendList::OnChatMessagesDownloaded(ChatGroup* group) {
    if (!account || !group)
        return;
    if (IsGameChatGroup(group)) {
        gameChatDownloaded = true;
        FillChatAdapter(gameChatAdapter.get(), *group, true);
        // With the window open on the game chat the messages count as read at once: the session is
        // marked as seen and the count is zero. Otherwise the group's own count is taken over.
        if (chatWindowOpen && gameChatAdapter && IsChatWindowShowing(gameChatAdapter.get())) {
            gameChatAdapter->NotifyDataSetChanged();
            ChatWindowScrollToEnd();
            if (chatData)
                chatData->MarkSessionMsgsAsSeen(gameChatSession->GetSessionId());
            unseenGameChatCount = 0;
        } else {
            // -1 is "no count": taken as it is it would lower the total.
            unseenGameChatCount = std::max(0, group->GetUnseenMsgsCnt());
        }
        UnseenMsgsNotification();
        return;
    }
    // A direct chat has exactly two private users and no session; a session id of 1 or more marks
    // a game's group.
    const std::vector<int32_t>& members = group->GetPrivateUsers();
    if (members.size() != 2 || group->GetSessionId() >= 1)
        return;
    // Picks the member who is not this user: for user 7 both {7, 12} and {12, 7} give 12.
    const int other = members[0] == account->userId ? members[1] : members[0];
    // This test must come before the row look-up below, which answers an unknown user with the
    // shared NullItem; writing to that would change the record that stands for "no row".
    if (other <= 0 || !friendsAdapter->IsFriend(other))
        return;
    // Only a list of the friends' rows has a friend's row selected; while it
    // shows the game's members the window stays on the game chat.
    const bool friendsShown = friendsList && friendsList->GetAdapter() == friendsAdapter.get();
    const int selected = friendsShown ? friendsList->GetSelectedIndex() : -1;
    // A pointer, not a reference, because it has to be set anew after the sort.
    FriendItemData* row = &friendsAdapter->GetFriendItemData(other);
    if (row->chatGroupId < 0) {
        row->chatGroupId = group->GetGroupId();
        row->refresh = true;
    }
    if (!row->chatAdapter) {
        row->chatAdapter = CreateChatAdapter();
        row->refresh = true;
    }
    FillChatAdapter(row->chatAdapter.get(), *group, false);
    // -1 is "no count": nothing unread, not one less in the total.
    row->unreadCount = std::max(0, group->GetUnseenMsgsCnt());
    if (row->unreadCount != 0) {
        row->refresh = true;
        friendsAdapter->SaveOldPos();
        friendsAdapter->SortItems(false);
        // Sorting may have moved the records, so the old pointer could now point at another
        // friend's row.
        row = &friendsAdapter->GetFriendItemData(other);
        UnseenMsgsNotification();
    }
    // Other friends' messages are only stored; the window follows the selected friend alone. The
    // index read before the sort just tells whether anything was selected, and the positions
    // compared here are both read after it. With the game's members on screen the index is -1 and
    // the method ends here.
    if (selected < 0 || friendsAdapter->GetUserPosition(other) != friendsAdapter->GetSelectedIndex())
        return;
    ChatWindowShowRow(*row);
    if (chatData)
        chatData->MarkGroupMsgsAsSeen(row->chatGroupId);
    ChatWindowDownloading(false);
    ChatWindowScrollToEnd();
}

// Adds one new line to the chat it belongs to. A line that is on screen only scrolls the window
// down; a hidden one raises an unread count and the total.
void FriendList::OnChatMessageReceived(ChatGroup* group, const NetChatMessage* message) {
    if (!group || !message)
        return;
    if (IsGameChatGroup(group)) {
        AddChatLine(gameChatAdapter.get(), *message, true);
        if (chatWindowOpen && gameChatAdapter && IsChatWindowShowing(gameChatAdapter.get())) {
            gameChatAdapter->NotifyDataSetChanged();
            ChatWindowScrollToEnd();
            return;
        }
        // -1 is "no count" (an own line without an id leaves the group so):
        // taken as it is it would lower the total.
        unseenGameChatCount = std::max(0, group->GetUnseenMsgsCnt());
        UnseenMsgsNotification();
        return;
    }
    // A group without a row is no friend's chat known here, so its message is dropped before the
    // look-up by group id.
    if (!friendsAdapter->IsItemWithGroupIDAvailable(group->GetGroupId()))
        return;
    FriendItemData& row = friendsAdapter->GetFriendItemDatabyGroupID(group->GetGroupId());
    if (row.chatAdapter) {
        AddChatLine(row.chatAdapter.get(), *message, false);
        row.chatAdapter->NotifyDataSetChanged();
    }
    // Copied now because ResortFriends below may move the rows: after it, the reference could name
    // another friend, and the wrong group would be marked as seen.
    const int groupId = row.chatGroupId;
    if (chatWindowOpen && row.chatAdapter && IsChatWindowShowing(row.chatAdapter.get())) {
        row.unreadCount = 0;
        row.refresh = true;
        UnseenMsgsNotification();
        ResortFriends();
        if (chatData)
            chatData->MarkGroupMsgsAsSeen(groupId);
        ChatWindowScrollToEnd();
        return;
    }
    // Counted before the total is worked out and before the sort, so both see the new number: a
    // row with 2 unread messages goes in with 3. The reference is not used after the sort.
    row.unreadCount += 1;
    row.refresh = true;
    UnseenMsgsNotification();
    ResortFriends();
}

// Handles a line that comes as a game event instead of through a chat group. The line is stored in
// either case, but only a window showing the game chat marks the session as seen and clears the
// count.
void FriendList::ProcessChatMessage(Brask::EventChatMessage* event) {
    AddChatEventLine(event);
    if (ChatWindowHasAdapter() && showingGameChat) {
        if (gameChatAdapter)
            gameChatAdapter->NotifyDataSetChanged();
        ChatWindowScrollToEnd();
        if (gameChatSession && chatData)
            chatData->MarkSessionMsgsAsSeen(gameChatSession->GetSessionId());
        unseenGameChatCount = 0;
    }
    UnseenMsgsNotification();
}

// The old places must be saved first, since the sort overwrites the order they are read from.
// Callers must drop any row reference they hold.
void FriendList::ResortFriends() {
    friendsAdapter->SaveOldPos();
    friendsAdapter->SortItems(false);
}

// ---- Relations and look-ups ----

void FriendList::SendFriendRequest(int userId, const Brask::String& login) {
    if (relations)
        relations->SendFriendRequest(userId);
    if (Game* game = GetQORGame())
        game->CreateAndShowFriendReqPopup(login);
}

// Sends the answer only. The row changes later, when RequestAnswerACKDE brings the result to the
// friends' adapter; RejectFriendRequest works the same way.
void FriendList::AcceptFriendRequest(int userId) {
    if (relations)
        relations->AcceptRequest(userId);
}

void FriendList::RejectFriendRequest(int userId) {
    if (relations)
        relations->RejectRequest(userId);
}

// The adapter answers an unknown user with its shared NullItem, recognised here by its address.
// Callers get null instead, and so cannot write to the shared record by mistake.
FriendItemData* FriendList::GetFriendItemData(int userId) {
    FriendItemData& row = friendsAdapter->GetFriendItemData(userId);
    return &row == &FriendAdapter::NullItem ? nullptr : &row;
}

// Tries the user's own account, then the players of the event session, then the relations. A
// player in the session is thus found without being a friend; if no source knows the id the result
// is empty.
Brask::String FriendList::GetLogin(int userId) {
    if (account && account->userId == userId)
        return account->login;
    if (Brask::Ptr<EventSession> session = GetEventSession())
        if (Brask::Ptr<Player> player = session->GetPlayerByUserID(unsigned(userId)))
            return player->GetName();
    if (relations)
        if (Brask::Ptr<Relation> relation = relations->GetRelation(userId))
            if (relation->account)
                return relation->account->login;
    return Brask::String();
}

// Unlike GetLogin this does not ask the session, so a player who is neither the user nor a
// relation gives null. Without an account the answer is null for everyone.
Brask::Ptr<Brask::OnlineAccount> FriendList::GetOAinfoById(int userId) {
    if (!account)
        return nullptr;
    if (account->userId == userId)
        return account;
    Brask::Ptr<Relation> relation = relations ? relations->GetRelation(userId) : nullptr;
    return relation ? relation->account : nullptr;
}

bool FriendList::IsCurrentSession(const Brask::SessionId& id) const {
    return gameChatSession && gameChatSession->GetSessionId() == id;
}

// Finds the player in the game chat's session and passes the work to the overload that takes a
// player. Null without a session or if the user is not in it.
Brask::Ptr<Avatar> FriendList::GeneratePlayerAvatar(int userId, bool flag, Avatar* avatar) {
    if (!gameChatSession)
        return nullptr;
    Brask::Ptr<Player> player = gameChatSession->GetPlayerByUserID(unsigned(userId));
    return player ? GeneratePlayerAvatar(player.get(), flag, avatar) : nullptr;
}

Brask::Ptr<Area> FriendList::CreateAppIcon(Brask::QORApp app) {
    const char* image = app == Brask::QOR_APP_1   ? "appsIcons/fm.png"
                        : app == Brask::QOR_APP_2 ? "appsIcons/vurn.png"
                        : app == Brask::QOR_APP_3 ? "appsIcons/omberlin.png"
                                                  : "";
    // An app without a picture still gets an area, empty but of the same size, so callers need no
    // test for null.
    Brask::Ptr<Area> icon(*image ? Area::CreateImage(image) : new Area(Area::BgImage));
    icon->SetSize(100, 100);
    return icon;
}

// The text is empty if the relation or the users' provider is absent; otherwise the provider words
// it with the panel's string manager.
Brask::String FriendList::AssembleFriendSubtext(Relation* relation) {
    const UsersData* users = ProviderOf<UsersData>(UsersData::CLASS_NAME);
    if (!relation || !users)
        return Brask::String();
    return users->GetUserOnlineStatus(relation->userId, settings->stringManager.get());
}

// Closes the chat window if it shows the removed friend. The friend's row must still be in the
// adapter at this time: once it is gone the look-up gives NullItem and the window stays open.
void FriendList::OnFriendRemoved(Relation* relation) {
    if (!relation || !chatWindowOpen)
        return;
    const FriendItemData& row = friendsAdapter->GetFriendItemData(relation->userId);
    if (&row != &FriendAdapter::NullItem && row.chatAdapter && IsChatWindowShowing(row.chatAdapter.get()))
        HideChatWindow(true);
}

void FriendList::OnLanguageChanged() {
    if (!settings->stringManager)
        return;
    if (findFriendInput) {
        findFriendInput->SetHint(settings->Text("fr_find_friend").c_str());
        findFriendInput->UpdateLabel(findFriendInput->GetPadding());
    }
    if (addFriendButton)
        addFriendButton->SetText(settings->Text("fr_add_btn").c_str());
    if (tournamentsButton)
        tournamentsButton->SetText(settings->Text("fr_tournaments").c_str());
    // The rows' texts (request line, status lines) are written when a row
    // is refreshed.
    for (FriendAdapter* adapter : {friendsAdapter.get(), membersAdapter.get()}) {
        if (!adapter)
            continue;
        // Requests and friends of both adapters are flagged, including the adapter not on screen,
        // so its rows are in the new language when it is shown. The flags must be set before the
        // adapter is notified.
        for (auto* rows : {&adapter->GetRequests(), &adapter->GetFriends()})
            for (FriendItemData& row : *rows)
                row.refresh = true;
        adapter->NotifyDataSetChanged();
    }
    ChatWindowLanguageChanged();
    // New captions take their places (a panel not yet shown lays out then).
    if (IsInitialised())
        UpdateLayout();
}

// ---- Dragging friends out ----

void FriendList::SetDraggedAvatar(int userId) {
    FriendItemData* row = GetFriendItemData(userId);
    if (!row)
        return;
    // The mark is kept in the record, not in the row's widget, because the scroll list reuses its
    // widgets for other indexes.
    row->draggedOut = true;
    row->refresh = true;
    friendsAdapter->NotifyDataSetChanged();
}

// Undoes SetDraggedAvatar; a user without a row is ignored in both.
void FriendList::ReturnDraggedAvatar(int userId) {
    FriendItemData* row = GetFriendItemData(userId);
    if (!row)
        return;
    row->draggedOut = false;
    row->refresh = true;
    friendsAdapter->NotifyDataSetChanged();
}

void FriendList::SetDraggedOutItems(const std::vector<int>& userIds) {
    // The list is told only if the adapter reports a change, which spares it an update when the
    // same marks are set again.
    if (friendsAdapter->SetDraggedOutItems(userIds))
        friendsAdapter->NotifyDataSetChanged();
}

// Goes through the scroll list, so before InitComponents has made it the call does nothing.
void FriendList::ResetDraggedOutItems() {
    if (friendsList)
        friendsList->ResetDraggedOutItems();
}

} // namespace QOR
