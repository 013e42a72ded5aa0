/*
 * Reads and writes a message holding one session id, and separately maps LoadSessionResult values
 * to names and back. Both lookups go through the table built in CreateConverter, so a name changed
 * there changes both directions. The table is built anew for each lookup, and nothing is shared
 * between calls.
 */
#include "QORStartSessionMsg.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const StartSessionMsg_ClassName = "BRASK_StartSessionMsg";
bool StartSessionMsg::_registeredInMessageFactory = false;

bool StartSessionMsg::Is(const char* className) const {
    return className == StartSessionMsg_ClassName || Brask::NetMessageObject::Is(className);
}
const char* StartSessionMsg::GetQORClassName() const { return StartSessionMsg_ClassName; }

void StartSessionMsg::Init(Brask::Config* tree) {
    if (const Brask::ConfigMapping* data = MessageReading::Mapping(tree))
        MessageReading::ReadInt(*data, "sessionToStart", sessionToStart);
}

Brask::Ptr<Brask::Config> StartSessionMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    MessageReading::Written(tree).AddScalar("sessionToStart", (int)sessionToStart);
    return tree;
}

std::unique_ptr<Brask::EnumStringConverter<LoadSessionResult>> LoadSessionResultConverter::CreateConverter() {
    // The two arguments are the fallbacks for an unknown name and an unknown value. So 4 becomes
    // "ErrCantSpectateRunning", 9 becomes empty text, and "errwrongstate" becomes 0, the same as
    // "Enabled"; a caller that must tell those two apart has to look at the name itself.
    auto converter = std::make_unique<Brask::EnumStringConverter<LoadSessionResult>>(LOAD_SESSION_ENABLED, "");
    converter->Add(LOAD_SESSION_ENABLED, "Enabled");
    converter->Add(LOAD_SESSION_ERR_DOESNT_EXIST, "ErrDoesntExist");
    converter->Add(LOAD_SESSION_ERR_USER_PRIVACY_SETTING, "ErrUserPrivacySetting");
    converter->Add(LOAD_SESSION_ERR_TOURNAMENT_PRIVACY_SETTING, "ErrTournamentPrivacySetting");
    converter->Add(LOAD_SESSION_ERR_CANT_SPECTATE_RUNNING, "ErrCantSpectateRunning");
    converter->Add(LOAD_SESSION_ERR_WRONG_STATE, "ErrWrongState");
    converter->Add(LOAD_SESSION_ERR_SPECTATE_NOT_SUPPORTED, "ErrSpectateNotSupported");
    return converter;
}

Brask::String LoadSessionResultConverter::GetLoadSessionResultAsStr(LoadSessionResult value) {
    // The temporary converter lives until the end of this statement, which is long enough because
    // the text is returned by value.
    return CreateConverter()->ToString(value);
}

LoadSessionResult LoadSessionResultConverter::GetLoadSessionResult(const Brask::String& name) {
    return CreateConverter()->FromString(name);
}

} // namespace QOR
