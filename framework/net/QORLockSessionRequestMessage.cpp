/*
 * Reads and writes the one key of a lock request, "sessionId", straight from the inherited session
 * id.
 */
#include "QORLockSessionRequestMessage.h"

namespace QOR {

const char* const LockSessionRequestMessage_ClassName = "QOR_LockSessionRequestMessage";
bool LockSessionRequestMessage::_registeredInMessageFactory = false;

bool LockSessionRequestMessage::Is(const char* className) const {
    return className == LockSessionRequestMessage_ClassName || Brask::NetMessageObject::Is(className);
}

const char* LockSessionRequestMessage::GetQORClassName() const { return LockSessionRequestMessage_ClassName; }

void LockSessionRequestMessage::Init(Brask::Config* config) {
    // The current id is the fallback, so a mapping without the key leaves the session unchanged.
    if (config && config->IsMap())
        sessionId = Brask::SessionId(config->AsMapping().GetValueAsInt("sessionId", sessionId.id));
}

// Starts from a new mapping instead of the base class's tree, so "sessionId" is the only key
// written.
Brask::Ptr<Brask::Config> LockSessionRequestMessage::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("sessionId", (int)sessionId.id);
    // Two Ptr objects share the mapping through a raw pointer here, which needs a reference count
    // kept in the object itself.
    return Brask::Ptr<Brask::Config>(map.get());
}

} // namespace QOR
