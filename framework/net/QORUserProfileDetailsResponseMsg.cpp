/*
 * Pairs a user id with a profile record that reads and writes its own subtree; this class adds the
 * two keys around them and passes the version on to the record.
 */
#include "QORUserProfileDetailsResponseMsg.h"

namespace QOR {

const char* const UserProfileDetailsResponse::CLASS_NAME = "BRASK_UserProfileDetailsResponse";
bool UserProfileDetailsResponse::_registeredInMessageFactory = false;

bool UserProfileDetailsResponse::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void UserProfileDetailsResponse::Init(Brask::Config* config) {
    if (!config || !config->IsMap())
        return;
    const Brask::ConfigMapping& map = config->AsMapping();
    // The current id doubles as the default, so a missing key leaves it unchanged.
    targetUserId = map.GetValueAsInt("_targetUserID", targetUserId);
    if (map.HasKey("_profileDetail"))
        profileDetail.Init(map.GetValue("_profileDetail").get());
}

Brask::Ptr<Brask::Config> UserProfileDetailsResponse::CreateDataConfig(int version) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("_targetUserID", targetUserId);
    // The temporary Ptr keeps the subtree alive until Add has returned.
    map->Add("_profileDetail", profileDetail.CreateDataConfig(version).get());
    return Brask::Ptr<Brask::Config>(map.get());
}

} // namespace QOR
