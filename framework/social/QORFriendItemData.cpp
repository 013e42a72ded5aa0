/*
 * Ranks a row for sorting by unread messages first, then by presence and game.
 */
#include "QORFriendItemData.h"

#include "BraskBaseGame.h"

namespace QOR {

int FriendItemData::GetSortingCategory() const {
    const Brask::OnlineAccount* account = relation ? relation->account.get() : nullptr;
    if (!account)
        return 99;
    const bool offline = account->onlineState == Brask::BraskOnlineState::OFFLINE;
    // Tested before presence alone: an offline friend with 3 unread messages gets 2, ahead of any
    // online friend with none.
    if (unreadCount > 0)
        return offline ? 2 : 1;
    if (offline)
        return 99;
    const Brask::BaseGame* game = Brask::GetGame();
    if (game && account->gameId == int32_t(game->GetGameID()))
        return 3;
    return 4;
}

} // namespace QOR
