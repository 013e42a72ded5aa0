// Acknowledgements of the client's messages, as the net client reports them.
#include "QORGame.h"

#include "BraskNetClient.h"
#include "QORAchievements.h"

namespace QOR {

void Game::OnNetMessageAck(unsigned id) {
    Brask::NetClient* client = GetNetClient();
    if (!client || !client->IsConnected())
        return;
    if (Brask::Ptr<Achievements> achievements = GetAchievements())
        achievements->OnAckMessage((uint16_t)id);
}

} // namespace QOR
