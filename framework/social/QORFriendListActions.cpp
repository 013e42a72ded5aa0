// The friend list panel's taps, tabs, chat window slides, game chat,
// counts and tournaments.
#include "QORFriendList.h"

#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "QORAvatar.h"
#include "QORChatCommunicationData.h"
#include "QOREventSession.h"
#include "QORFriendItemUI.h"
#include "QORGame.h"
#include "QORImGuiConsoleWidget.h"
#include "QORSocialResourceGroup.h"
#include "QORUINotifNumberEvent.h"
#include "QORUserFindAutocomplete.h"
#include "QORUserRelations.h"
#include "s3eOSExec.h"

#include <algorithm>

namespace QOR {

namespace {

constexpr const char* kLogCategory = "FriendList";

// Only position 0 is tested, so an address counts only if it begins with one of the two lower-case
// prefixes; an empty string gives false. Both the login server's host and the tournaments page
// must pass this before they are used.
bool IsWebAddress(const Brask::String& url) {
    const std::string text = url.c_str();
    return text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0;
}

} // namespace

// ---- Taps and input ----

bool FriendList::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    // The sender is compared as a GestureAccepter, so the component is cast to that same base
    // first. A null component never matches, so optional parts such as the tournaments button need
    // no check of their own.
    auto from = [&](const Component* component) {
        return component && sender == static_cast<const Brask::GestureAccepter*>(component);
    };
    if (event->Is(UIInputChangeEvent::CLASS_NAME)) {
        if (!from(findFriendInput.get()))
            return false;
        // New text makes the earlier choice stale: Add waits for a fresh selection, and a pending
        // add is dropped so that it cannot fire for a login the player has since changed.
        addFriendButton->Disable();
        addWhenAnswered = false;
        return true;
    }
    if (event->Is(UIOnSelectEvent::CLASS_NAME)) {
        if (from(findFriendInput.get())) {
            addFriendButton->Enable();
            // Add was tapped before the search had answered; now that a user is selected, the
            // request goes out without a second tap.
            if (addWhenAnswered) {
                addWhenAnswered = false;
                OnAddFriend();
            }
            return true;
        }
        if (!from(friendsList.get()))
            return false;
        OnFriendsListSelect(static_cast<const UIOnSelectEvent*>(event)->position);
        return true;
    }
    if (event->Is(UIOnNothingSelectedEvent::CLASS_NAME)) {
        if (from(findFriendInput.get())) {
            // Someone may have the login in another case, or be left out
            // (a friend, an ignored user): the list shows whom.
            if (addWhenAnswered && !findFriendInput->AnswerHoldsTypedLogin())
                ShowNoSuchPlayer();
            // The pending add ends with this answer whether or not the popup was shown, otherwise
            // a later selection would send a request by itself.
            addWhenAnswered = false;
            return true;
        }
        if (!from(friendsList.get()))
            return false;
        // While the game chat is showing, the window belongs to the whole session and not to a
        // row, so losing the selection must not close it.
        if (!showingGameChat)
            HideChatWindow(true);
        return true;
    }
    // Add is disabled until a login is chosen from the search, so a tap in that state arrives as
    // this event and takes the typed-login path.
    if (event->Is(UIDisabledButtonEvent::CLASS_NAME)) {
        if (!from(addFriendButton.get()))
            return false;
        OnAddTypedLogin();
        return true;
    }
    if (event->Is(UIButtonEvent::CLASS_NAME)) {
        if (from(addFriendButton.get())) {
            OnAddFriend();
        } else if (from(friendsTab.get())) {
            FlipToMyFriends();
        } else if (from(gameChatTab.get())) {
            FlipToGroupChat();
        } else if (from(tournamentsButton.get())) {
            OpenTournaments();
        } else if (from(myAvatar.get()) || from(myNameButton.get())) {
            // The profile opens only for a signed-in account with a live connection; otherwise the
            // tap is still consumed but does nothing.
            if (account && online)
                if (Game* game = GetQORGame())
                    game->ShowProfileWindow(account->userId);
        } else {
            return false;
        }
        return true;
    }
    // Drags are passed on to the panel's own listeners; the panel itself does nothing with them
    // here.
    if (event->Is(UIFriendDragEvent::CLASS_NAME)) {
        InvokeListeners(UIFriendDragEvent::CLASS_NAME, event);
        return true;
    }
    return false;
}

// What a tap does depends on the list being shown. In the game chat's list a friend leads to the
// private chat and another member to the profile; in the friends list a friend's row opens the
// chat, while other rows close it and open the profile.
void FriendList::OnFriendsListSelect(int position) {
    Game* game = GetQORGame();
    if (showingGameChat) {
        const int requests = int(membersAdapter->GetRequests().size());
        // Requests, when there are any, take up their own rows plus one more above the members.
        // With 2 requests the offset is 3, so position 5 is member 2; with none, position 5 is
        // member 5. A tap on the rows above gives a negative index and is ignored.
        const int index = position - (requests > 0 ? requests + 1 : 0);
        std::vector<FriendItemData>& members = membersAdapter->GetFriends();
        if (index < 0 || index >= int(members.size()) || !members[size_t(index)].relation)
            return;
        // A counted copy keeps the relation alive while the adapters are swapped and sorted below.
        const Brask::Ptr<Relation> relation = members[size_t(index)].relation;
        if (relation->type != Relation::FRIEND) {
            if (game)
                game->ShowProfileWindow(relation->userId);
            return;
        }
        showingGameChat = false;
        friendsList->SetAdapter(friendsAdapter.get());
        FlipTabVisualsToMyFriends();
        // Sorting can move the friend's row, so the selection is handed to the adapter before the
        // sort and read back from it afterwards. Without the second SetSelected the list could
        // highlight whichever row now has the old position.
        friendsList->SetSelected(friendsAdapter->GetUserPosition(relation->userId), false);
        friendsAdapter->SetAllSeen();
        friendsAdapter->SetSelectedIndex(friendsList->GetSelectedIndex());
        friendsAdapter->SortItems(true);
        friendsList->SetSelected(friendsAdapter->GetSelectedIndex(), false);
        ShowFriendChat(relation->userId);
        return;
    }
    FriendItemData* row = friendsAdapter->GetItemDataWithRequest(position);
    if (!row || !row->relation) {
        HideChatWindow(true);
        return;
    }
    if (row->relation->type == Relation::FRIEND) {
        ShowFriendChat(row->relation->userId);
        return;
    }
    HideChatWindow(true);
    if (game)
        game->ShowProfileWindow(row->relation->userId);
}

void FriendList::OnAddFriend() {
    // No user is selected when the id is 0 or less, and nothing is sent. The login is read from
    // the input for the request, so the input may be emptied only after that.
    const int userId = findFriendInput->GetSelectedUserId();
    if (userId <= 0)
        return;
    SendFriendRequest(userId, findFriendInput->GetText());
    findFriendInput->SetText("");
    addFriendButton->Disable();
}

void FriendList::OnAddTypedLogin() {
    // Trimming makes an input of spaces count as empty, and no search is started for it.
    Brask::String typed = findFriendInput->GetText();
    typed.Trim();
    if (typed.isEmpty())
        return;
    // With no answer yet, the flag is raised before the search is sent; ProcessGesture then
    // finishes the job when the input reports a selection or that nothing was selected.
    if (!findFriendInput->IsAnswered()) {
        // The answer decides: the login's user is asked, or the player told.
        addWhenAnswered = true;
        findFriendInput->SendAskAutocompleteLogin();
        return;
    }
    // A login that differs only in case, or a user the search leaves out
    // (a friend, an ignored user): someone has it, and the list shows whom.
    if (!findFriendInput->AnswerHoldsTypedLogin())
        ShowNoSuchPlayer();
}

void FriendList::ShowNoSuchPlayer() {
    // The text stays, so that the player can mend it.
    if (Game* game = GetQORGame())
        game->CreateAndShowUserNotFoundPopup(findFriendInput->GetText());
}

// ---- The chat window ----

void FriendList::ShowFriendChat(int userId) {
    // A user without a friend row is ignored. The first opening, when the row has no chat adapter
    // yet, asks for the messages and shows the window as downloading; later openings mark the
    // messages as seen and clear the row's unread count.
    FriendItemData* row = friendsAdapter->GetItemDataByUserID(userId);
    if (!row)
        return;
    if (!row->chatAdapter) {
        if (chatData)
            chatData->AskMessages(userId, 100, -1);
        ChatWindowShowRow(*row);
        ShowChatWindow(row->relation.get(), true);
        return;
    }
    ChatWindowShowRow(*row);
    if (chatData)
        chatData->MarkGroupMsgsAsSeen(row->chatGroupId);
    if (row->unreadCount != 0) {
        row->unreadCount = 0;
        row->refresh = true;
        ResortFriends();
        UnseenMsgsNotification();
        // The re-sort may have moved the rows, so the old pointer could now point at another
        // friend; the row is looked up again by user id before it is used below.
        row = friendsAdapter->GetItemDataByUserID(userId);
    }
    const bool downloading = chatData && !chatData->GetChatGroup(row->chatGroupId)->IsDownloaded();
    ShowChatWindow(row->relation.get(), downloading);
}

void FriendList::ShowChatWindow(Relation* headerRelation, bool downloading) {
    if (!chatWindow)
        return;
    // Header and downloading state are set before the early return, so switching friends in an
    // open window updates it without sliding it in again.
    ChatWindowHeader(headerRelation);
    ChatWindowDownloading(downloading);
    if (chatWindowOpen || !chatWindowAllowed)
        return;
    chatWindowOpen = true;
    chatWindow->SetVisible(true);
    // Hiding may still be in progress, since chatWindowOpen turns false when the slide out starts;
    // its leftover animation must go before the slide in begins.
    chatWindow->clearAnimations();
    ChatWindowScrollToEnd();
    chatWindow->BeginAnimation();
    chatWindow->SetPosition(listWidth + settings->chatWindowOffsetX, chatWindow->GetY());
    chatWindow->AddAnimPosKeyframe(1.0f, Brask::ANIM_EASE_QUINT_OUT, Brask::ANIM_EASE_QUINT_OUT);
}

void FriendList::HideChatWindow(bool animated) {
    if (!chatWindowOpen)
        return;
    // The flag falls at once and not at the end of the slide, so a ShowChatWindow during the slide
    // is not taken for an already open window.
    chatWindowOpen = false;
    if (!chatWindow)
        return;
    // The hidden place lies past the panel's width by a whole list width and 10 more: a panel 1000
    // wide with a list width of 640 in the settings gives 1650.
    const float hiddenX = GetWidth() + settings->listWidth + 10;
    if (!animated) {
        chatWindow->clearAnimations();
        chatWindow->SetPosition(hiddenX, chatWindow->GetY());
        chatWindow->SetVisible(false);
        return;
    }
    chatWindow->clearAnimations();
    chatWindow->BeginAnimation();
    chatWindow->SetPosition(hiddenX, chatWindow->GetY());
    chatWindow->AddAnimPosKeyframe(Component::ANIM_DURATION, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    chatWindow->SetVisible(false);
    // The change of visibility has the same duration as the move, unlike the branch above, which
    // moves and hides at once.
    chatWindow->AddAnimVisibleKeyframe(Component::ANIM_DURATION, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
}

// ---- Tabs ----

void FriendList::FlipToMyFriends() {
    // This comes first because ShowFriendChat below may recount, and the recount hides the game
    // chat tab's circle while this flag is set.
    showingGameChat = false;
    if (friendsList) {
        friendsList->SetAdapter(friendsAdapter.get());
        // The friends adapter keeps its own selection while the game chat is showing. Coming back
        // reopens the chat of that row, or closes the window when nothing was selected.
        const int remembered = friendsAdapter->GetSelectedIndex();
        if (remembered < 0) {
            friendsList->SetSelected(-1, false);
            HideChatWindow(true);
        } else {
            friendsList->SetSelected(remembered, false);
            if (FriendItemData* row = friendsAdapter->GetItemData(remembered))
                if (row->relation)
                    ShowFriendChat(row->relation->userId);
        }
    }
    FlipTabVisualsToMyFriends();
    // The relations are marked as seen before the recount that follows, which asks the adapter for
    // its unseen requests.
    for (std::vector<FriendItemData>* rows : {&friendsAdapter->GetRequests(), &friendsAdapter->GetFriends()})
        for (FriendItemData& row : *rows)
            if (row.relation)
                row.relation->seen = true;
    if (!friendsAdapter->GetRequests().empty())
        UnseenMsgsNotification();
    friendsAdapter->SortItems(true);
}

void FriendList::FlipToGroupChat() {
    if (!chatWindowAllowed || !inGameChatOn)
        return;
    showingGameChat = true;
    membersAdapter->SetSelectedIndex(-1);
    if (friendsList) {
        friendsList->SetAdapter(membersAdapter.get());
        friendsList->SetSelected(-1, false);
    }
    FlipTabVisualsToGroupChat();
    ChatWindowShowGameChat();
    // The game chat belongs to no single user, so there is no relation to put in the header.
    ShowChatWindow(nullptr, false);
    if (!gameChatSession)
        return;
    // Unseen lines are cleared only once the messages are there to be read. Until then the
    // session's messages are asked for and the count stays as it is.
    if (gameChatDownloaded) {
        if (chatData)
            chatData->MarkSessionMsgsAsSeen(gameChatSession->GetSessionId());
        unseenGameChatCount = 0;
        UnseenMsgsNotification();
    } else if (chatData) {
        chatData->AskSessionMessages(gameChatSession->GetSessionId(), 100, -1);
    }
}

// ---- The game chat ----

bool FriendList::EnableInGameChat(EventSession* session) {
    // The old chat must be switched off before the new session is stored, because
    // DisableInGameChat sets gameChatSession to null.
    if (inGameChatOn)
        DisableInGameChat();
    gameChatSession = session;
    gameChatDownloaded = false;
    const int members = membersAdapter->getIngameMembers(session);
    if (members <= 0)
        return false;
    inGameChatOn = true;
    ChatWindowSession(session);
    UpdateLayout();
    if (chatData && session)
        chatData->AskSessionMessages(session->GetSessionId(), 100, -1);
    return true;
}

void FriendList::DisableInGameChat() {
    if (!inGameChatOn)
        return;
    // Leaving the game chat tab first gives the player back the friends list with its former
    // selection and private chat.
    if (showingGameChat)
        FlipToMyFriends();
    inGameChatOn = false;
    unseenGameChatCount = 0;
    showingGameChat = false;
    gameChatSession = nullptr;
    ChatWindowSession(nullptr);
    ClearChatAdapter(gameChatAdapter.get());
    if (friendsList)
        friendsList->SetAdapter(friendsAdapter.get());
    friendsAdapter->SortItems(true);
    UpdateLayout();
}

void FriendList::AddGameChatInfoText(const Brask::String& text, long long time) {
    if (gameChatAdapter && gameChatSession)
        AddChatInfoLine(gameChatAdapter.get(), text, time);
}

void FriendList::SenIngameMsgsAsSeen() {
    if (gameChatSession && chatData)
        chatData->MarkSessionMsgsAsSeen(gameChatSession->GetSessionId());
    unseenGameChatCount = 0;
    UnseenMsgsNotification();
}

// ---- Counts ----

void FriendList::CreateFriendChatTabs() {
    // An existing friends tab means the tabs were already made, so repeated layouts add nothing
    // twice.
    if (friendsTab)
        return;
    // The first layout makes the tabs, outside the panel's own building:
    // their pictures too must outlive the scene that was current.
    const SocialPermanentGroup permanent;
    friendsTab = GenerateMyFriendsTab();
    gameChatTab = GenerateInGameChatTab();
    for (UITextButton* tab : {friendsTab.get(), gameChatTab.get()}) {
        // Either hook may return no tab; that tab is then skipped here and gets no circle either.
        if (!tab)
            continue;
        tab->SetVisible(false);
        tab->RegisterListener(UIButtonEvent::CLASS_NAME, this);
        listWindow->Add(Brask::Ptr<Component>(tab));
    }
    CreateNotificationCircles();
}

// May be called any number of times: a circle is made only for a tab that exists and has none yet.
// UnseenMsgsNotification relies on this and calls it at every recount.
void FriendList::CreateNotificationCircles() {
    if (friendsTab && !friendsTabCircle) {
        friendsTabCircle = new NotifCircle(settings->circleImage);
        friendsTab->Add(Brask::Ptr<Component>(friendsTabCircle.get()));
    }
    if (gameChatTab && !gameChatTabCircle) {
        gameChatTabCircle = new NotifCircle(settings->circleImage);
        gameChatTab->Add(Brask::Ptr<Component>(gameChatTabCircle.get()));
    }
}

void FriendList::UnseenMsgsNotification() {
    const int unread = friendsAdapter->GetUnreadPrivateMsgsCount();
    const int requests = friendsAdapter->GetNumOfUnseenFRequests();
    CreateNotificationCircles();
    if (!friendsTabCircle)
        return;
    // With 3 unread messages and 1 unseen request the friends tab shows 4. If the game chat is on
    // with 2 unseen lines and 1 tournament is open, the listeners get 7; with the game chat off
    // they get 5.
    int total = unread + requests;
    friendsTabCircle->SetNumber(total, true);
    if (inGameChatOn && gameChatTabCircle) {
        gameChatTabCircle->SetNumber(unseenGameChatCount, true);
        // The circle is hidden while its own tab is showing, but its count still goes into the
        // total.
        if (showingGameChat)
            gameChatTabCircle->SetVisible(false);
        total += unseenGameChatCount;
    }
    total += tournamentsCount;
    UINotifNumberEvent report(UINotifNumberEvent::FRIENDS_TOTAL, total);
    // The starting value -1 means nothing was reported yet, so the first total never counts as
    // growth. Afterwards 4 to 7 has grown, while 7 to 7 or 7 to 2 has not.
    report.grew = lastReportedTotal != -1 && lastReportedTotal < total;
    lastReportedTotal = total;
    InvokeListeners(UINotifNumberEvent::CLASS_NAME, &report);
}

// ---- Tournaments ----

bool FriendList::Update(float dt) {
    if (tournamentsButton && tournamentsPeriod > 0) {
        if (tournamentsDue) {
            // Stays due until there is an account to ask for.
            tournamentsElapsed = 0;
            tournamentsDue = !SendTournamentRequest();
        } else {
            // The comparison below is strict. At 16 ms a frame and a period of 600000, 37500
            // frames reach exactly the period, frame 37501 makes the request due, and the next
            // Update sends it.
            tournamentsElapsed += dt;
            if (tournamentsElapsed > tournamentsPeriod)
                tournamentsDue = true;
        }
    }
    return UIComponent::Update(dt);
}

void FriendList::SetTournamentsNotifCount(int count) {
    if (tournamentsCircle)
        tournamentsCircle->SetNumber(count, true);
    // Stored before the recount, which reads it for the total.
    tournamentsCount = count;
    UnseenMsgsNotification();
}

bool FriendList::SendTournamentRequest() {
    Brask::HttpManager* manager = Brask::HttpManager::GetInstance();
    // A request still on its way counts as success, so Update starts its timer again instead of
    // sending a second one. A false result keeps the request due, and it is tried again at the
    // next Update.
    if (tournamentsRequest)
        return true;
    if (!account || !manager)
        return false;
    // The account's login server: 0 the first host, any other the second.
    const int server = account->loginServerIndex == 0 ? 0 : 1;
    const Brask::String host = Brask::LoginServer::GetLoginServerURL(server);
    if (!IsWebAddress(host))
        return false;
    Brask::Ptr<Brask::HttpRequest> request(new Brask::HttpRequest());
    request->method = Brask::HttpRequest::POST;
    // The account service's path lies on the login server's host.
    const std::string text = host.c_str();
    // The search for the path starts behind the scheme, so its own slashes are not taken for the
    // end of the host. For https the separator is at index 5 and the search starts at 8; without a
    // later slash the whole text is the base.
    const size_t hostEnd = text.find('/', text.find("://") == std::string::npos ? 0 : text.find("://") + 3);
    const std::string base = hostEnd == std::string::npos ? text : text.substr(0, hostEnd);
    request->url = Brask::String::Format("%s/api/tournamentsinfo/%d", base.c_str(), account->userId);
    request->setContentAvailableCallback(Brask::HttpRequest::Delegate(this, &FriendList::OnHTTPResponse), nullptr,
                                         true);
    if (!manager->addRequest(request))
        return false;
    // Kept only once the manager has accepted it. Storing a refused request would make every later
    // call believe that an answer is still coming.
    tournamentsRequest = request;
    return true;
}

void FriendList::OnHTTPResponse(Brask::HttpRequest* request, void*) {
    // Only the answer to the pending request is taken; any other is ignored.
    if (!request || request != tournamentsRequest.get())
        return;
    // This second reference keeps the request alive after the member is cleared and the manager
    // lets go of it, as its result is still read below.
    Brask::Ptr<Brask::HttpRequest> finished = tournamentsRequest;
    tournamentsRequest = nullptr;
    if (Brask::HttpManager* manager = Brask::HttpManager::GetInstance())
        manager->removeRequest(finished);
    IM_LOG_INFO(kLogCategory, "HTTP response");
    // A failed answer leaves count, page and period as they were. The next attempt comes after a
    // full period, since the request stopped being due when it was sent.
    if (finished->getError() != 0 || finished->getResponseCode() != 200) {
        IM_LOG_INFO(kLogCategory, "HTTP response - error");
        return;
    }
    IM_LOG_INFO(kLogCategory, "HTTP response - result ok");
    ApplyTournamentsAnswer(finished->getContent());
}

// Each key is applied on its own: one that is missing or not a scalar leaves its former value in
// place, and a body that is not a map changes nothing.
void FriendList::ApplyTournamentsAnswer(const Brask::String& body) {
    Brask::Ptr<Brask::Config> answer = Brask::Config::LoadFromJsonString(body);
    if (!answer || !answer->IsMap())
        return;
    const Brask::ConfigMapping& map = answer->AsMapping();
    auto integer = [&](const char* key, int& out) {
        Brask::Ptr<Brask::Config> value = map.GetValue(key);
        if (!value || !value->IsScalar())
            return false;
        out = value->AsInt();
        return true;
    };
    int count = 0, interval = 0;
    if (integer("count", count))
        SetTournamentsNotifCount(count);
    Brask::Ptr<Brask::Config> url = map.GetValue("url");
    if (url && url->IsScalar()) {
        // A refused address does not replace the page already known, so the button goes on opening
        // that one.
        if (IsWebAddress(url->AsString()))
            tournamentsPageAddress = url->AsString();
        else
            Brask::ConsoleLog::Error(kLogCategory, "tournaments page refused: not an http(s) address");
    }
    // Milliseconds, as the server gives them; 0 or less stops the asking.
    if (integer("interval", interval))
        tournamentsPeriod = float(interval);
}

void FriendList::OpenTournaments() {
    // The platform opens http(s) addresses only, through an argument vector.
    if (IsWebAddress(tournamentsPageAddress))
        s3eOSExecExecute(tournamentsPageAddress.c_str(), S3E_FALSE);
}

} // namespace QOR
