/*
 * Carries a UserOffers list as the whole message tree, leaving the reading and writing of each
 * offer to that class.
 */
#include "QOROffersMessages.h"

namespace QOR {

const char* const UserOffersMsg::CLASS_NAME = "QOR_UserOffersMsg";
bool UserOffersMsg::_registeredInMessageFactory = false;

bool UserOffersMsg::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

// A second Init on the same message adds to the first one's offers; a non-sequence leaves them
// alone.
void UserOffersMsg::Init(Brask::Config* config) { offers.Import(config); }

Brask::Ptr<Brask::Config> UserOffersMsg::CreateDataConfig(int) {
    return Brask::Ptr<Brask::Config>(offers.Export().get());
}

} // namespace QOR
