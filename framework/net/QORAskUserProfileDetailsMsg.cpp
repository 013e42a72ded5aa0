/*
 * Carries one user id to the game service as "_targetUserID", with the route set on construction.
 */
#include "QORAskUserProfileDetailsMsg.h"

namespace QOR {

const char* const AskUserProfileDetails::CLASS_NAME = "BRASK_AskUserProfileDetails";
bool AskUserProfileDetails::_registeredInMessageFactory = false;

AskUserProfileDetails::AskUserProfileDetails() {
    routingDirectiveType = 2;
    messageServiceType = "QorGame";
}

bool AskUserProfileDetails::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void AskUserProfileDetails::Init(Brask::Config* config) {
    // The present id serves as the default, so a missing key or a non-mapping config keeps it.
    if (config && config->IsMap())
        targetUserId = config->AsMapping().GetValueAsInt("_targetUserID", targetUserId);
}

// Builds a fresh mapping without calling the base, so none of the engine's keys are in it.
Brask::Ptr<Brask::Config> AskUserProfileDetails::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("_targetUserID", targetUserId);
    return Brask::Ptr<Brask::Config>(map.get());
}

} // namespace QOR
