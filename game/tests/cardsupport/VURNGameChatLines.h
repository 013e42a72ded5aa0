#pragma once
// The friends panel's game chat as a running game fills it: a panel with
// the game chat bound to the session, handed to the game object, and the
// lines it holds (text and time, oldest first).
#include "QORFriendChatAdapter.h"
#include "VURNFriendList.h"
#include "VURNGame.h"

#include <string>
#include <utility>
#include <vector>

namespace VURNTest {

inline Brask::Ptr<VURN::FriendList> AttachGameChatPanel(VURN::Game& game, QOR::EventSession* session) {
    Brask::Ptr<VURN::FriendList> panel(new VURN::FriendList(false));
    panel->InitComponents();
    // An offline session has no chat members: the game chat stays off, yet
    // its lines are kept for the session.
    panel->EnableInGameChat(session);
    game.SetFriendList(panel.get());
    return panel;
}

inline std::vector<std::pair<std::string, long long>> GameChatLines(const QOR::FriendList& panel) {
    std::vector<std::pair<std::string, long long>> lines;
    auto* adapter = dynamic_cast<QOR::FriendChatAdapter*>(panel.GetGameChatAdapter());
    for (int i = 0; adapter && i < adapter->GetCount(); ++i)
        lines.emplace_back(adapter->GetItem(i)->text.c_str(), (long long)adapter->GetItem(i)->time);
    return lines;
}

} // namespace VURNTest
