#pragma once
// The rows of the friend list panel: incoming friend requests first, then,
// when there are both, one separator row, then the friends (or, for the
// game chat, its members). Kept in step with the relations provider's
// events, ordered (requests by login, friends unread first, online next,
// offline by when they were last seen), with the old position of every
// row kept across a reordering so that the list can move its views.
#include "BraskOnlineAccount.h"
#include "QORChatGroup.h"
#include "QORFriendItemData.h"
#include "QORUIListAdapter.h"

#include <functional>
#include <map>
#include <vector>

namespace QOR {

class EventSession;
class FriendList;
class FriendListSettings;

class FriendAdapter : public UIListAdapter {
public:
    using SortFunction = std::function<bool(const FriendItemData&, const FriendItemData&)>;
    using RelationsMap = std::map<int32_t, std::map<int32_t, Brask::Ptr<Relation>>>;

    // What the reference look-ups answer when nothing matches.
    static FriendItemData NullItem;

    explicit FriendAdapter(FriendList* panel);
    ~FriendAdapter() override;

    int GetCount() override;
    Brask::Ptr<Component> GetComponent(int index, Component* reuse, Component* parent, bool selected) override;
    void GetComponentSize(int index, float& width, float& height, Component* parent, bool selected) override;
    int GetOldPosition(int index) const override;
    int GetNewPosition(int oldIndex) const override;
    // The separator and negative indexes clear the selection and refuse.
    bool Select(int index) override;
    // Requests by login, friends by the sort function (both unstable);
    // with `resetPositions` the rows keep no old places to move from.
    virtual void SortItems(bool resetPositions);

    // Unread first (online before offline), then online in this game,
    // online elsewhere, each by login; offline by last login, latest first.
    void SetDefaultFriendsSortFunction();
    void SetSortFunction(SortFunction function) { sortFunction = std::move(function); }
    void SaveOldPos();

    // ---- relation updates (the panel's data events) ----
    void ProcessRelationsMap(const RelationsMap& map);
    void AddFriendRequest(Relation* relation);
    void FriendRequestAccepted(Relation* relation);
    void FriendResponseACK(Relation* relation, bool accepted);
    void FriendshipRemoved(Relation* relation);
    void FriendStatusChanged(Relation* relation);
    void UserStatusChanged(int userId, int onlineState, int gameId, const Brask::SessionId& sessionId);
    // Binds the friend row holding this record to its private chat group;
    // null when no friend row holds it.
    FriendItemData* SetFriendRelationGroup(Relation* relation, const ChatGroup& group);
    // The game chat members of the session become the rows; their number.
    int getIngameMembers(EventSession* session);
    // Both sequences emptied; the selection stays.
    void Clear();

    void SetAllSeen();
    void SetOneReqSeen();
    int GetUnreadPrivateMsgsCount() const;
    int GetNumOfUnseenFRequests() const;

    // ---- look-ups ----
    FriendItemData* GetItemDataByUserID(int userId);
    FriendItemData& GetFriendItemData(int userId);
    int GetUserPosition(int userId) const;
    bool IsFriend(int userId) const;
    FriendItemData& GetFriendItemDatabyGroupID(int groupId);
    bool IsItemWithGroupIDAvailable(int groupId) const;
    // Friend rows only.
    FriendItemData* GetItemData(int index);
    // Request or friend rows.
    FriendItemData* GetItemDataWithRequest(int index);

    // ---- drag-out marks ----
    // Whether any flag changed; no notification.
    bool SetDraggedOutItems(const std::vector<int>& userIds);
    void ReturnAllFriends();

    // The separator's index, or -1 without one.
    int GetSeparatorIndex() const;
    // The list index of the first friend row.
    int GetFriendsStart() const { return requests.empty() ? 0 : int(requests.size()) + 1; }
    int GetSelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int index) { selectedIndex = index; }
    // The row height of the panel's settings and interface scale.
    float GetRowHeight() const;

    std::vector<FriendItemData>& GetRequests() { return requests; }
    std::vector<FriendItemData>& GetFriends() { return friends; }
    FriendList* GetPanel() const { return panel; }

    // The engine's string order of two rows' logins (longer first, then
    // ascending bytes); false when either has no account.
    static bool LoginBefore(const FriendItemData& a, const FriendItemData& b);

private:
    // The row at a list index, or null for the separator and out of range.
    FriendItemData* RowAt(int index);
    void AfterChange();

    std::vector<FriendItemData> requests;
    std::vector<FriendItemData> friends;
    int selectedIndex = -1;
    Brask::Ptr<FriendListSettings> settings;
    FriendList* panel; // not counted: the owner
    SortFunction sortFunction;
};

} // namespace QOR
