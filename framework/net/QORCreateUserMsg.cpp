/*
 * Maps a new account's data to and from a config mapping. Init fills the fields from a received
 * tree, and CreateDataConfig writes the same eight keys into the base message's tree, so a key
 * renamed on one side must be renamed on the other.
 */
#include "QORCreateUserMsg.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const CreateUserMessage_ClassName = "BRASK_CreateUserMessage";
bool CreateUserMessage::_registeredInMessageFactory = false;

// Compares addresses, not text: a caller has to pass the CreateUserMessage_ClassName constant
// itself.
bool CreateUserMessage::Is(const char* className) const {
    return className == CreateUserMessage_ClassName || Brask::NetMessageObject::Is(className);
}
const char* CreateUserMessage::GetQORClassName() const { return CreateUserMessage_ClassName; }

void CreateUserMessage::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* data = MessageReading::Mapping(tree);
    if (!data)
        return;
    MessageReading::ReadInt(*data, "version", version);
    MessageReading::ReadInt(*data, "gameID", gameId);
    MessageReading::ReadString(*data, "login", login);
    MessageReading::ReadString(*data, "email", email);
    MessageReading::ReadString(*data, "password", password);
    if (data->HasKey("sex"))
        gender = Brask::Utils::GetStrAsGender(data->GetValueAsString("sex", ""));
    if (data->HasKey("color"))
        color = Brask::Utils::GetStrAsColor(data->GetValueAsString("color", ""));
    MessageReading::ReadString(*data, "avatar", avatar);
}

// The parameter is called messageVersion because the name version would hide the field, and the
// "version" key would then carry the argument.
Brask::Ptr<Brask::Config> CreateUserMessage::CreateDataConfig(int messageVersion) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(messageVersion);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    out.AddScalar("version", (int)version);
    out.AddScalar("gameID", (int)gameId);
    out.AddScalar("login", login);
    out.AddScalar("email", email);
    out.AddScalar("password", password);
    // Written as text, since Init parses "sex" and "color" from strings.
    out.AddScalar("sex", Brask::Utils::GetGenderAsStr((Brask::Gender)gender));
    out.AddScalar("color", Brask::Utils::GetColorAsString((Brask::Color)color));
    out.AddScalar("avatar", avatar);
    return tree;
}

} // namespace QOR
