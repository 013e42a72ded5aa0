#include "QORServerUpdateUserRankResponseMessage.h"

namespace QOR {

const char* const ServerUpdateUserRankResponseMessage_ClassName = "BRASK_ServerUpdateUserRankResponseMessage";
bool ServerUpdateUserRankResponseMessage::_registeredInMessageFactory = false;

bool ServerUpdateUserRankResponseMessage::Is(const char* className) const {
    return className == ServerUpdateUserRankResponseMessage_ClassName || Brask::NetMessageObject::Is(className);
}

const char* ServerUpdateUserRankResponseMessage::GetQORClassName() const {
    return ServerUpdateUserRankResponseMessage_ClassName;
}

Brask::Ptr<Brask::Config> ServerUpdateUserRankResponseMessage::GetUpdateConfig() const {
    return updateConfig ? updateConfig : Brask::Ptr<Brask::Config>(new Brask::ConfigMapping());
}

} // namespace QOR
