#pragma once
// The friends panel's game chat as a running game fills it: a panel with
// the game chat bound to the session, handed to the game object, and the
// lines it holds (text and time, oldest first); the lobby's record of an
// online game with its users, whom the game chat takes as its members.
#include "QORFriendChatAdapter.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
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

// The running session as the lobby lists it, with these users (id, login).
inline void FileRunningSession(QOR::LobbyData& lobby, int sessionId,
                               const std::vector<std::pair<int, std::string>>& users) {
    Brask::Ptr<Brask::ConfigMapping> record(new Brask::ConfigMapping());
    record->Set("sessionID", sessionId);
    record->Set("sessionName", "Duel");
    Brask::Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
    for (const auto& [userId, login] : users) {
        Brask::Ptr<Brask::ConfigMapping> user(new Brask::ConfigMapping());
        user->Set("userID", userId);
        user->Set("login", login.c_str());
        list->Add(user.get());
    }
    record->Add("users", list.get());
    QOR::LobbyNewSessionUpdate update;
    update.SetSessionId(Brask::SessionId(sessionId));
    update.sessionType = 1;
    update.sessionConfig = record.get();
    lobby.RemoveSession(Brask::SessionId(sessionId));
    lobby.ProcessNetMessage(update);
    if (Brask::Ptr<QOR::MultiplayerSession> filed = lobby.GetSession(Brask::SessionId(sessionId)))
        filed->SetState(1);
}

} // namespace VURNTest
