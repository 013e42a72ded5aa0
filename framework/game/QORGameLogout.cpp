// Signing the active profile out of the online service.
#include "QORGame.h"

#include "BraskNetClient.h"
#include "QORProfile.h"
#include "QORProfiles.h"

namespace QOR {

void Game::LogoutOnline() {
    Brask::Ptr<Profile> profile = GetActiveProfile();
    if (profile && !profile->linked && profile->onlineAccount) {
        profile->onlineAccount = nullptr;
        if (profiles)
            profiles->SaveProfilesToMemory();
    }
    if (Brask::NetClient* client = GetNetClient())
        client->CloseConnection();
}

} // namespace QOR
