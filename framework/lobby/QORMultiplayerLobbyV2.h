#pragma once
// The lobby scene as the game object reaches it: the lines of the lobby
// chat, to which the server's lobby information is added. The chat holder
// that shows them comes with the rest of the scene. Main thread only.
#include "QORChatMessages.h"
#include "QORScene.h"

#include <vector>

namespace QOR {

class MultiplayerLobbyV2 : public Scene {
public:
    static const char* const CLASS_NAME; // "MultiplayerLobbyV2"

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // A line of the server's lobby information: a lobby chat line. The text
    // is markup; the sender escapes what came from outside.
    void ProcessServerLobbyInfo(const Brask::String& text) { AddLobbyMsg(text); }
    // A chat line without sender, id or time.
    virtual void AddLobbyMsg(const Brask::String& text);
    const std::vector<NetChatMessage>& GetLobbyMsgs() const { return lobbyMsgs; }

private:
    std::vector<NetChatMessage> lobbyMsgs;
};

} // namespace QOR
