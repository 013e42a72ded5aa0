/*
 * Keeps the rows of the friend list in two vectors, requests and friends, and presents them to a
 * list view as one run of indexes: requests first, then a separator when both vectors hold rows,
 * then friends. A single update goes through SaveOldPos, the change itself and SortItems(false),
 * which sorts, moves the selection along with its row and notifies the list. Bulk loads go through
 * SortItems(true), which takes the sorted order as the new starting point. Sizes, views and
 * look-ups depend on the same index arithmetic, so the count, the separator index and the start of
 * the friends must change together.
 */
#include "QORFriendAdapter.h"

#include "QOREventSession.h"
#include "QORFriendItemUI.h"
#include "QORFriendList.h"

#include <algorithm>

namespace QOR {

// Shared answer of the look-ups that return a reference and find nothing. Callers can recognise it
// by its address and must not write to it, as the change would show up in each later failed
// look-up.
FriendItemData FriendAdapter::NullItem;

// The panel may be null: sizes then fall back to defaults and the notifications are skipped.
FriendAdapter::FriendAdapter(FriendList* panel) : settings(panel ? panel->GetSettings() : nullptr), panel(panel) {
    ready = true;
}

FriendAdapter::~FriendAdapter() = default;

// With 3 requests and 5 friends the count is 9: requests at 0 to 2, the separator at 3, friends at
// 4 to 8. With one vector empty there is no separator, and the count is the size of the other.
int FriendAdapter::GetCount() {
    const int r = int(requests.size()), f = int(friends.size());
    if (r == 0)
        return f;
    if (f == 0)
        return r;
    return r + 1 + f;
}

int FriendAdapter::GetSeparatorIndex() const {
    return !requests.empty() && !friends.empty() ? int(requests.size()) : -1;
}

// Gives null for the separator and for an index outside the list. The pointer leads into a vector,
// so adding, erasing or sorting rows makes it stale.
FriendItemData* FriendAdapter::RowAt(int index) {
    if (index < 0)
        return nullptr;
    const int r = int(requests.size());
    if (index < r)
        return &requests[size_t(index)];
    const int f = index - GetFriendsStart();
    if (index == GetSeparatorIndex() || f < 0 || f >= int(friends.size()))
        return nullptr;
    return &friends[size_t(f)];
}

float FriendAdapter::GetRowHeight() const {
    const float s = panel ? panel->GetUIScaling() : 1.0f;
    const float adjust = settings ? settings->rowHeightAdjust : 0.0f;
    // The scale is damped, so rows shrink more slowly than the rest of the panel. With no
    // adjustment, a scale of 1 gives 140, and a scale of 0.25 gives 140 * (1 - 0.75 / 1.5) = 70.
    return (adjust + 140.0f) * (1.0f - (1.0f - s) / 1.5f);
}

void FriendAdapter::GetComponentSize(int index, float& width, float& height, Component* parent, bool) {
    width = parent ? parent->GetWidth() : 0.0f;
    height = index == GetSeparatorIndex() ? 20.0f : GetRowHeight();
}

Brask::Ptr<Component> FriendAdapter::GetComponent(int index, Component* reuse, Component* parent, bool) {
    const float width = (parent ? parent->GetWidth() : 0.0f) - 20.0f;
    // The id check is what makes the static_cast valid: a view of another kind is left alone and a
    // new one is built.
    Brask::Ptr<FriendItemUI> view(reuse && reuse->GetComponentId() == FriendItemUI::COMPONENT_ID
                                      ? static_cast<FriendItemUI*>(reuse)
                                      : new FriendItemUI(panel, width));
    view->SetSize(width, GetRowHeight());
    if (index == GetSeparatorIndex()) {
        view->Refresh(nullptr, index == selectedIndex, true, 0);
        return Brask::Ptr<Component>(view.get());
    }
    FriendItemData* row = RowAt(index);
    if (!row)
        return nullptr;
    // Cleared as the row is handed to its view; later changes to the row set it again.
    row->refresh = false;
    view->Refresh(row, index == selectedIndex, true, row->unreadCount);
    return Brask::Ptr<Component>(view.get());
}

// The index the row had at the last SaveOldPos, looked up by its present index. The separator has
// none and gives -1.
int FriendAdapter::GetOldPosition(int index) const {
    if (index == GetSeparatorIndex())
        return -1;
    const int r = int(requests.size());
    if (index >= 0 && index < r)
        return requests[size_t(index)].oldPosition;
    const int f = index - GetFriendsStart();
    if (f >= 0 && f < int(friends.size()))
        return friends[size_t(f)].oldPosition;
    return -1;
}

// The reverse of GetOldPosition: finds where the row that used to be at oldIndex is now. It gives
// -1 if that row is gone, which is how the selection is dropped when the selected row is removed.
int FriendAdapter::GetNewPosition(int oldIndex) const {
    if (oldIndex < 0)
        return -1;
    for (size_t i = 0; i < requests.size(); ++i)
        if (requests[i].oldPosition == oldIndex)
            return int(i);
    for (size_t i = 0; i < friends.size(); ++i)
        if (friends[i].oldPosition == oldIndex)
            return GetFriendsStart() + int(i);
    return -1;
}

// Choosing the separator or a negative index clears the selection and answers false.
bool FriendAdapter::Select(int index) {
    if (index < 0 || index == GetSeparatorIndex()) {
        selectedIndex = -1;
        return false;
    }
    selectedIndex = index;
    return true;
}

// A row without an account never goes before another, but every row with
// one goes before it: answering false both ways would make it equal to all
// rows while they differ among themselves, which is no order the sort may
// be given (it may then read past the rows).
bool FriendAdapter::LoginBefore(const FriendItemData& a, const FriendItemData& b) {
    const Brask::OnlineAccount* x = a.relation ? a.relation->account.get() : nullptr;
    const Brask::OnlineAccount* y = b.relation ? b.relation->account.get() : nullptr;
    if (!x || !y)
        return x && !y;
    return x->login < y->login;
}

void FriendAdapter::SetDefaultFriendsSortFunction() {
    // Order of friends: by category first, then by login for rows that are unread or online, and
    // otherwise by last login with the latest first, so a time of 500 goes before 300.
    sortFunction = [](const FriendItemData& a, const FriendItemData& b) {
        const Brask::OnlineAccount* x = a.relation ? a.relation->account.get() : nullptr;
        const Brask::OnlineAccount* y = b.relation ? b.relation->account.get() : nullptr;
        if (!x || !y)
            return x && !y; // as in LoginBefore
        const int ca = a.GetSortingCategory(), cb = b.GetSortingCategory();
        if (ca != cb)
            return ca < cb;
        // Only a is tested here, so a consistent order depends on rows of one category giving the
        // same answer to this test.
        if (a.unreadCount > 0 || x->onlineState != Brask::BraskOnlineState::OFFLINE)
            return x->login < y->login;
        return x->lastLoginTime > y->lastLoginTime;
    };
}

// Must run before the vectors change. Friends are numbered with the requests and separator counted
// in: a first request arriving moves the first friend from 0 to 2, and the recorded 0 is what ties
// the two together.
void FriendAdapter::SaveOldPos() {
    for (size_t i = 0; i < requests.size(); ++i)
        requests[i].oldPosition = int(i);
    const int start = GetFriendsStart();
    for (size_t i = 0; i < friends.size(); ++i)
        friends[i].oldPosition = start + int(i);
}

// With resetPositions each row is marked for redrawing and the sorted order becomes the old
// positions, while the selected index stays as it is. Without it the old positions must come from
// a SaveOldPos made before the change: a selected row recorded at 4 and sorted to 6 moves the
// selection to 6.
void FriendAdapter::SortItems(bool resetPositions) {
    // The engine's sort is not stable either: rows that compare equal may
    // change places.
    std::sort(requests.begin(), requests.end(), LoginBefore);
    // A sort function set earlier is kept; the default is installed only when there is none.
    if (!sortFunction)
        SetDefaultFriendsSortFunction();
    std::sort(friends.begin(), friends.end(), sortFunction);
    if (resetPositions) {
        for (std::vector<FriendItemData>* rows : {&requests, &friends})
            for (FriendItemData& row : *rows)
                row.refresh = true;
        SaveOldPos();
    } else if (selectedIndex >= 0) {
        selectedIndex = GetNewPosition(selectedIndex);
    }
    NotifyDataSetChanged();
}

// ---- Relation updates ----

void FriendAdapter::AfterChange() { SortItems(false); }

// Merges by user id and removes nothing: rows absent from the map stay. Relation types other than
// a request to this user or a friend are skipped.
void FriendAdapter::ProcessRelationsMap(const RelationsMap& map) {
    for (const auto& [type, list] : map) {
        std::vector<FriendItemData>* rows = type == Relation::REQUEST_FOR_ME ? &requests
                                            : type == Relation::FRIEND       ? &friends
                                                                             : nullptr;
        if (!rows)
            continue;
        for (const auto& [userId, relation] : list) {
            // (A named copy: C++20 lets a lambda capture a structured binding,
            // clang before 16 does not.)
            const auto id = userId;
            auto found = std::find_if(rows->begin(), rows->end(), [&](const FriendItemData& row) {
                return row.relation && row.relation->userId == id;
            });
            if (found != rows->end()) {
                // Only the relation is replaced, so the row keeps its unread count, chat group and
                // chat adapter.
                found->relation = relation;
                found->refresh = true;
            } else {
                rows->push_back(FriendItemData(relation.get()));
            }
        }
    }
    SortItems(true);
    if (panel)
        panel->UnseenMsgsNotification();
}

void FriendAdapter::AddFriendRequest(Relation* relation) {
    SaveOldPos();
    requests.push_back(FriendItemData(relation));
    AfterChange();
    if (panel)
        panel->UnseenMsgsNotification();
}

// Adds a friend without touching the requests, unlike FriendResponseACK, which moves a row from
// one vector to the other.
void FriendAdapter::FriendRequestAccepted(Relation* relation) {
    SaveOldPos();
    friends.push_back(FriendItemData(relation));
    AfterChange();
}

void FriendAdapter::FriendResponseACK(Relation* relation, bool accepted) {
    auto found = std::find_if(requests.begin(), requests.end(),
                              [&](const FriendItemData& row) { return row.relation.get() == relation; });
    if (found == requests.end())
        return;
    SaveOldPos();
    if (accepted) {
        // The copy carries the old position recorded just above, so a selected request stays
        // selected once it is among the friends. It must be taken before the erase, which
        // invalidates found.
        FriendItemData moved = *found;
        moved.refresh = true;
        friends.push_back(moved);
    }
    requests.erase(found);
    AfterChange();
    // An answered request no longer counts.
    if (panel)
        panel->UnseenMsgsNotification();
}

void FriendAdapter::FriendshipRemoved(Relation* relation) {
    if (!relation)
        return;
    SaveOldPos();
    // The panel is told while the row is still among the friends.
    if (panel)
        panel->OnFriendRemoved(relation);
    // A copy, so the predicate does not read relation while remove_if overwrites rows that may
    // hold it.
    const int userId = relation->userId;
    friends.erase(std::remove_if(friends.begin(), friends.end(),
                                 [&](const FriendItemData& row) { return row.relation && row.relation->userId == userId; }),
                  friends.end());
    AfterChange();
    // The former friend's unread lines no longer count.
    if (panel)
        panel->UnseenMsgsNotification();
}

void FriendAdapter::FriendStatusChanged(Relation* relation) {
    if (!relation)
        return;
    SaveOldPos();
    for (FriendItemData& row : friends)
        if (row.relation && row.relation->userId == relation->userId) {
            // The match is by user id, since the update may bring a different Relation object for
            // the same user.
            row.relation = relation;
            row.refresh = true;
            break;
        }
    AfterChange();
}

// Writes into the account the relation points to, so other holders of that account see the new
// state too. The list is sorted again because the online state takes part in the order.
void FriendAdapter::UserStatusChanged(int userId, int onlineState, int gameId, const Brask::SessionId& sessionId) {
    SaveOldPos();
    for (FriendItemData& row : friends)
        if (row.relation && row.relation->userId == userId && row.relation->account) {
            row.relation->account->onlineState = onlineState;
            row.relation->account->gameId = gameId;
            row.relation->account->sessionId = sessionId.id;
            row.refresh = true;
            break;
        }
    AfterChange();
}

// Matches the Relation object itself, not the user id. It neither sorts nor notifies, and the
// returned pointer is valid only until the friends change or are sorted.
FriendItemData* FriendAdapter::SetFriendRelationGroup(Relation* relation, const ChatGroup& group) {
    auto found = std::find_if(friends.begin(), friends.end(),
                              [&](const FriendItemData& row) { return row.relation.get() == relation; });
    if (found == friends.end())
        return nullptr;
    found->chatGroupId = group.GetGroupId();
    // The group's count is -1 while the server gave none: nothing unread.
    found->unreadCount = std::max(0, group.GetUnseenMsgsCnt());
    if (!group.IsDownloaded())
        return &*found;
    // The chat adapter is created once, when the group's messages are first there, and filled
    // again on later calls.
    if (!found->chatAdapter && panel)
        found->chatAdapter = panel->CreateChatAdapter();
    if (found->chatAdapter && panel)
        panel->FillChatAdapter(found->chatAdapter.get(), group, false);
    return &*found;
}

// Replaces both vectors with the members of the session's chat; a null session leaves the list
// empty. Fewer than two rows need no sorting, so the list is only notified.
int FriendAdapter::getIngameMembers(EventSession* session) {
    requests.clear();
    friends.clear();
    if (session)
        friends = session->GetIngameChatMembers();
    if (friends.size() < 2)
        NotifyDataSetChanged();
    else
        SortItems(true);
    return int(friends.size());
}

void FriendAdapter::Clear() {
    requests.clear();
    friends.clear();
    NotifyDataSetChanged();
}

// ---- Seen marks and counts ----

void FriendAdapter::SetAllSeen() {
    for (std::vector<FriendItemData>* rows : {&requests, &friends})
        for (FriendItemData& row : *rows)
            if (row.relation)
                row.relation->seen = true;
    // Friends' seen marks do not enter the count of unseen requests, so without requests there is
    // nothing to report.
    if (!requests.empty() && panel)
        panel->UnseenMsgsNotification();
}

void FriendAdapter::SetOneReqSeen() {
    if (requests.empty())
        return;
    // Marks the first unseen request in the present sorted order, one per call.
    for (FriendItemData& row : requests)
        if (row.relation && !row.relation->seen) {
            row.relation->seen = true;
            break;
        }
    if (panel)
        panel->UnseenMsgsNotification();
}

int FriendAdapter::GetUnreadPrivateMsgsCount() const {
    int sum = 0;
    for (const FriendItemData& row : friends)
        sum += row.unreadCount;
    return sum;
}

int FriendAdapter::GetNumOfUnseenFRequests() const {
    return int(std::count_if(requests.begin(), requests.end(),
                             [](const FriendItemData& row) { return row.relation && !row.relation->seen; }));
}

// ---- Look-ups ----

FriendItemData* FriendAdapter::GetItemDataByUserID(int userId) {
    // Requests are searched first, so a user present in both vectors gives the request row.
    for (std::vector<FriendItemData>* rows : {&requests, &friends})
        for (FriendItemData& row : *rows)
            if (row.relation && row.relation->userId == userId)
                return &row;
    return nullptr;
}

FriendItemData& FriendAdapter::GetFriendItemData(int userId) {
    for (FriendItemData& row : friends)
        if (row.relation && row.relation->userId == userId)
            return row;
    return NullItem;
}

int FriendAdapter::GetUserPosition(int userId) const {
    for (size_t i = 0; i < requests.size(); ++i)
        if (requests[i].relation && requests[i].relation->userId == userId)
            return int(i);
    for (size_t i = 0; i < friends.size(); ++i)
        if (friends[i].relation && friends[i].relation->userId == userId)
            return GetFriendsStart() + int(i);
    return -1;
}

bool FriendAdapter::IsFriend(int userId) const {
    return std::any_of(friends.begin(), friends.end(),
                       [&](const FriendItemData& row) { return row.relation && row.relation->userId == userId; });
}

FriendItemData& FriendAdapter::GetFriendItemDatabyGroupID(int groupId) {
    for (FriendItemData& row : friends)
        if (row.chatGroupId == groupId)
            return row;
    return NullItem;
}

bool FriendAdapter::IsItemWithGroupIDAvailable(int groupId) const {
    return std::any_of(friends.begin(), friends.end(),
                       [&](const FriendItemData& row) { return row.chatGroupId == groupId; });
}

FriendItemData* FriendAdapter::GetItemData(int index) {
    // Answers for friends only: a request, the separator or a negative index gives null.
    return index >= int(requests.size()) ? RowAt(index) : nullptr;
}

FriendItemData* FriendAdapter::GetItemDataWithRequest(int index) { return RowAt(index); }

// ---- Drag-out marks ----

bool FriendAdapter::SetDraggedOutItems(const std::vector<int>& userIds) {
    bool changed = false;
    for (FriendItemData& row : friends) {
        const bool out = row.relation &&
                         std::find(userIds.begin(), userIds.end(), row.relation->userId) != userIds.end();
        if (row.draggedOut != out) {
            row.draggedOut = out;
            row.refresh = true;
            changed = true;
        }
    }
    return changed;
}

void FriendAdapter::ReturnAllFriends() {
    for (FriendItemData& row : friends)
        row.draggedOut = false;
    NotifyDataSetChanged();
}

} // namespace QOR
