/*
 * Adds the outcome of an account's creation to the keys of CreateUserMessage. Reading and writing
 * both run the base class first and then handle the added keys in the same flat mapping, so the
 * names of the two classes must not collide.
 */
#include "QORCreateUserResponseMsg.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const CreateUserResponse_ClassName = "BRASK_CreateUserResponseMessage";
bool CreateUserResponse::_registeredInMessageFactory = false;

bool CreateUserResponse::Is(const char* className) const {
    return className == CreateUserResponse_ClassName || CreateUserMessage::Is(className);
}
const char* CreateUserResponse::GetQORClassName() const { return CreateUserResponse_ClassName; }

void CreateUserResponse::Init(Brask::Config* tree) {
    // Returns nothing, so a tree of the wrong kind goes unreported and the mapping has to be
    // tested again below.
    CreateUserMessage::Init(tree);
    const Brask::ConfigMapping* data = MessageReading::Mapping(tree);
    if (!data)
        return;
    MessageReading::ReadString(*data, "usedLoginName", usedLoginName);
    MessageReading::ReadInt(*data, "rank", rank);
    MessageReading::ReadInt(*data, "rankScore", rankScore);
    MessageReading::ReadInt(*data, "scoreToNextRank", scoreToNextRank);
    MessageReading::ReadInt(*data, "scoreToPrevRank", scoreToPrevRank);
    MessageReading::ReadInt(*data, "userID", userId);
    MessageReading::ReadBool(*data, "success", success);
    // The cast keeps the low 8 bits: 300 would be stored as 44. Without the key the field keeps
    // its value, 6 on a fresh message.
    if (data->HasKey("responseType"))
        responseType = (int8_t)data->GetValueAsInt("responseType", 0);
    // Tests for a scalar and not just for the key, so a nested value under this name leaves
    // serverVersion as it was.
    if (data->HasScalar("server_version"))
        serverVersion = data->GetValueAsInt("server_version", 0);
}

Brask::Ptr<Brask::Config> CreateUserResponse::CreateDataConfig(int messageVersion) {
    Brask::Ptr<Brask::Config> tree = CreateUserMessage::CreateDataConfig(messageVersion);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    out.AddScalar("usedLoginName", usedLoginName);
    out.AddScalar("rank", (int)rank);
    out.AddScalar("rankScore", (int)rankScore);
    out.AddScalar("scoreToNextRank", (int)scoreToNextRank);
    out.AddScalar("scoreToPrevRank", (int)scoreToPrevRank);
    out.AddScalar("userID", (int)userId);
    out.AddScalar("success", success);
    out.AddScalar("responseType", (int)responseType);
    out.AddScalar("server_version", (int)serverVersion);
    return tree;
}

} // namespace QOR
