#pragma once
// One row of a friend or chat-member list: the person (through the
// relation), where the row stood before the last reordering, whether it
// needs drawing again, the private chat's group and unread count, and, for
// the members of the running game's chat, the seat's colour, the kind of
// member and the seat itself. A plain value: a copy shares the relation
// and the chat adapter.
#include "BraskSoftLink.h"
#include "QORRelation.h"
#include "QORUIListAdapter.h"

#include <cstdint>

namespace QOR {

class Player;

struct FriendItemData {
    // Members of a game's chat: a seat's own user, or the user a computer
    // seat replaced.
    enum MemberKind : int32_t { MEMBER_NONE = 0, MEMBER_PLAYER = 1, MEMBER_REPLACED = 2, MEMBER_SPECTATOR = 3 };

    FriendItemData() = default;
    explicit FriendItemData(Relation* relation) : relation(relation) {}

    Brask::Ptr<Relation> relation;
    int32_t oldPosition = -1;
    bool refresh = true;
    int32_t chatGroupId = -1;
    int32_t unreadCount = 0;
    int32_t playerNumber = 0; // the seat's colour
    int32_t memberKind = MEMBER_NONE;
    // The lines of the private chat with this friend (the panel's chat
    // adapter), made on first need.
    Brask::Ptr<UIListAdapter> chatAdapter;
    Brask::SoftLinkPtr<Player> player;
    bool draggedOut = false;

    // Smaller sorts first: unread online 1, unread offline 2, online in
    // this game 3, online elsewhere 4; offline with nothing unread, and
    // rows without an account, 99.
    int GetSortingCategory() const;
};

} // namespace QOR
