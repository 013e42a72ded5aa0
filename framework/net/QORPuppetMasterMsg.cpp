/*
 * Takes the session id out of a received mapping and keeps the mapping itself for its other keys.
 * Writing is narrower than reading: only the session id goes out.
 */
#include "QORPuppetMasterMsg.h"

namespace QOR {

const char* const PuppetMasterMsg_ClassName = "QOR_PuppetMasterMsg";
bool PuppetMasterMsg::_registeredInMessageFactory = false;

bool PuppetMasterMsg::Is(const char* className) const {
    return className == PuppetMasterMsg_ClassName || Brask::NetMessageObject::Is(className);
}

const char* PuppetMasterMsg::GetQORClassName() const { return PuppetMasterMsg_ClassName; }

void PuppetMasterMsg::Init(Brask::Config* tree) {
    // A null or non-mapping tree keeps the session given at construction.
    if (!tree || !tree->IsMap())
        return;
    // The member holds a reference, so the tree outlives this call.
    config = tree;
    sessionId = Brask::SessionId(tree->AsMapping().GetValueAsInt("session_id", -1));
}

Brask::Ptr<Brask::Config> PuppetMasterMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    // A message read with session_id 12 and further keys is written with session_id 12 alone.
    map->AddScalar("session_id", (int)sessionId.id);
    return Brask::Ptr<Brask::Config>(map.get());
}

} // namespace QOR
