/*
 * Shows an item through the subclass's SetVisuals and derives the line scale: a panel scaling of
 * 0.5 gives 0.75.
 */
#include "QORChatLine.h"

#include "QORFriendList.h"

namespace QOR {

const char* const ChatLine::CLASS_NAME = "ChatLine";

void ChatLine::Init(FriendChatAdapter::Item* item, FriendList* panel) {
    shown = item;
    SetVisuals(item, panel);
}

void ChatLine::SetUIScale(FriendList* panel) {
    if (panel)
        lineScale = 1 - (1 - panel->GetUIScaling()) / 2;
}

} // namespace QOR
