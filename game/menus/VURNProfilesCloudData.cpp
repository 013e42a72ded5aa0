#include "VURNProfilesCloudData.h"

#include "BraskConsoleLog.h"
#include "BraskMessageFactory.h"
#include "BraskNetMessageObject.h"
#include "VURNGame.h"

namespace VURN {

const char* const ProfilesCloudData::CLASS_NAME = "ProfilesCloudData";

bool ProfilesCloudData::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataProvider::Is(className);
}

bool ProfilesCloudData::JustLinked() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    if (!profile || !profile->linked)
        return false;
    // The message class is registered with the profile store's messages.
    Brask::Ptr<Brask::NetMessageObject> ask(Brask::MessageFactory::GetInstance()->CreateMessage("QOR_AskProfilesList"));
    if (!ask) {
        Brask::ConsoleLog::Error("ProfilesCloudData", "QOR_AskProfilesList is not registered: no profile list asked");
        return false;
    }
    return game->SendMessageObject(*ask, nullptr, true);
}

} // namespace VURN
