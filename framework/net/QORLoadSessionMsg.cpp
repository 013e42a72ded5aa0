/*
 * Builds and reads the request to load a session. The inherited session id travels as
 * "sessionToLoad", next to the last event known and two optional flags.
 */
#include "QORLoadSessionMsg.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const LoadSessionMsg_ClassName = "BRASK_LoadSessionMsg";
bool LoadSessionMsg::_registeredInMessageFactory = false;

LoadSessionMsg::LoadSessionMsg() {
    SetRoutingDirectiveType(2);
    SetMessageServiceType("QorGame");
}

bool LoadSessionMsg::Is(const char* className) const {
    return className == LoadSessionMsg_ClassName || Brask::NetMessageObject::Is(className);
}
const char* LoadSessionMsg::GetQORClassName() const { return LoadSessionMsg_ClassName; }

void LoadSessionMsg::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* data = MessageReading::Mapping(tree);
    if (!data)
        return;
    MessageReading::ReadInt(*data, "sessionToLoad", sessionId.id);
    MessageReading::ReadInt(*data, "lastSessionEvent", lastSessionEvent);
    // A missing flag leaves the field alone, so it means false on a fresh message only; a reused
    // one keeps a flag set earlier.
    MessageReading::ReadBool(*data, "_spectateEnabledForce", spectateEnabledForce);
    MessageReading::ReadBool(*data, "_doNotEnter", doNotEnter);
}

Brask::Ptr<Brask::Config> LoadSessionMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    out.AddScalar("sessionToLoad", (int)sessionId.id);
    // Written even at its default of -1, unlike the flags below.
    out.AddScalar("lastSessionEvent", (int)lastSessionEvent);
    // The key is present only with the value true, which matches how Init treats its absence.
    if (spectateEnabledForce)
        out.AddScalar("_spectateEnabledForce", true);
    if (doNotEnter)
        out.AddScalar("_doNotEnter", true);
    return tree;
}

} // namespace QOR
