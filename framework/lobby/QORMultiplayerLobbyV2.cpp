#include "QORMultiplayerLobbyV2.h"

namespace QOR {

const char* const MultiplayerLobbyV2::CLASS_NAME = "MultiplayerLobbyV2";

bool MultiplayerLobbyV2::Is(const char* className) const { return className == CLASS_NAME || Scene::Is(className); }

void MultiplayerLobbyV2::AddLobbyMsg(const Brask::String& text) {
    NetChatMessage line;
    line.text = text;
    lobbyMsgs.push_back(line);
}

} // namespace QOR
