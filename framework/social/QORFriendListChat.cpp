// The friend list panel's side of the chat window and of the chat line
// adapters. The framework makes neither yet (CreateChatWindow and
// CreateChatAdapter give none), so each of these finds nothing to tell.
#include "QORFriendList.h"

#include "QORChatGroup.h"

namespace QOR {

Brask::Ptr<UIComponent> FriendList::CreateChatWindow() { return nullptr; }
Brask::Ptr<UIComponent> FriendList::GenerateChatWindowBground() { return nullptr; }
Brask::Ptr<UIListAdapter> FriendList::CreateChatAdapter() { return nullptr; }

void FriendList::ChatWindowConnection(bool) {}
void FriendList::ChatWindowDownloading(bool) {}
void FriendList::ChatWindowHeader(Relation*) {}
void FriendList::ChatWindowShowRow(FriendItemData&) {}
void FriendList::ChatWindowShowGameChat() {}
void FriendList::ChatWindowSession(EventSession*) {}
void FriendList::ChatWindowScrollToEnd() {}
void FriendList::ChatWindowMargin(float) {}
void FriendList::ChatWindowLines(float, float) {}
void FriendList::ChatWindowVisuals() {}
void FriendList::ChatWindowLanguageChanged() {}
bool FriendList::ChatWindowHasAdapter() const { return false; }
bool FriendList::IsChatWindowShowing(const UIListAdapter*) const { return false; }
void FriendList::ClearChatAdapter(UIListAdapter*) {}
void FriendList::AddChatLine(UIListAdapter*, const NetChatMessage&, bool) {}
void FriendList::AddChatEventLine(Brask::EventChatMessage*) {}
void FriendList::AddChatInfoLine(UIListAdapter*, const Brask::String&, long long) {}
void FriendList::FillChatAdapter(UIListAdapter*, const ChatGroup&, bool) {}
void FriendList::SetPredefinedChatMessages(const std::vector<NetChatMessage>&) {}
void FriendList::CurrentChatDownloaded() {}

} // namespace QOR
