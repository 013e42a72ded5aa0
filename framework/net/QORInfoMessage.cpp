/*
 * Handles the stamp shared by the client's notices: the id is a nested value under "info_msg_id"
 * that reads and writes itself. The session is taken from the running game at construction, so the
 * notice belongs to the session current at that moment.
 */
#include "QORInfoMessage.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const InfoMessage_ClassName = "BRASK_InfoMessage";

InfoMessage::InfoMessage(bool resend)
    : Brask::NetMessageObject(Brask::NetMessage::GetSessionIDFromGameSingleton(), resend) {
    SetRoutingDirectiveType(2);
    SetMessageServiceType("QorGame");
}

bool InfoMessage::Is(const char* className) const {
    return className == InfoMessage_ClassName || Brask::NetMessageObject::Is(className);
}
const char* InfoMessage::GetQORClassName() const { return InfoMessage_ClassName; }

void InfoMessage::Init(Brask::Config* tree) {
    // The null test has to stand before HasKey. Without the key the id keeps its value, {0, 0} if
    // never stamped.
    if (const Brask::ConfigMapping* data = MessageReading::Mapping(tree); data && data->HasKey("info_msg_id"))
        infoMsgId.Init(data->GetValue("info_msg_id").get());
}

Brask::Ptr<Brask::Config> InfoMessage::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    MessageReading::Written(tree).Add("info_msg_id", infoMsgId.CreateDataConfig(version).get());
    return tree;
}

} // namespace QOR
