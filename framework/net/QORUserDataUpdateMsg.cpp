/*
 * Sends changes to a user's data as a tree that leaves out unset strings and an unset colour, and
 * reads such a tree back. Strings count as set when they are not empty, while the colour carries
 * its own flag. The routing is fixed in the constructor, before any field is filled.
 */
#include "QORUserDataUpdateMsg.h"

#include "BraskUtils.h"
#include "QORMessageReading.h"

namespace QOR {

const char* const UserDataUpdateMsg_ClassName = "BRASK_UserDataUpdateMsg";
bool UserDataUpdateMsg::_registeredInMessageFactory = false;

UserDataUpdateMsg::UserDataUpdateMsg() : Brask::NetMessageObject(Brask::SessionId(), true) {
    SetRoutingDirectiveType(2);
    SetMessageServiceType("QorGame");
}

bool UserDataUpdateMsg::Is(const char* className) const {
    return className == UserDataUpdateMsg_ClassName || Brask::NetMessageObject::Is(className);
}
const char* UserDataUpdateMsg::GetQORClassName() const { return UserDataUpdateMsg_ClassName; }

Brask::String UserDataUpdateMsg::GetColorAsStr() const { return Brask::Utils::GetColorAsString((Brask::Color)color); }

void UserDataUpdateMsg::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* data = MessageReading::Mapping(tree);
    if (!data)
        return;
    // Avatar, sex and colour are reset when their keys are missing, whereas custom keeps its old
    // value.
    avatar = data->GetValueAsString("avatar", "");
    sex = data->GetValueAsString("sex", "");
    colorSet = data->HasKey("color");
    color = colorSet ? data->GetValueAsInt("color", 0) : 0;
    MessageReading::ReadString(*data, "key", key);
    if (data->HasKey("custom"))
        custom = data->GetValue("custom");
}

Brask::Ptr<Brask::Config> UserDataUpdateMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    if (!avatar.isEmpty())
        out.AddScalar("avatar", avatar);
    if (!sex.isEmpty())
        out.AddScalar("sex", sex);
    // The number alone cannot show whether a colour was chosen, so the flag decides: after
    // SetColor(0) the key is written with 0, while an untouched message leaves it out.
    if (colorSet)
        out.AddScalar("color", (int)color);
    if (!key.isEmpty())
        out.AddScalar("key", key);
    out.Add("custom", custom.get());
    return tree;
}

} // namespace QOR
