#include "QORPuppetMasterMsg.h"

namespace QOR {

const char* const PuppetMasterMsg_ClassName = "QOR_PuppetMasterMsg";
bool PuppetMasterMsg::_registeredInMessageFactory = false;

bool PuppetMasterMsg::Is(const char* className) const {
    return className == PuppetMasterMsg_ClassName || Brask::NetMessageObject::Is(className);
}

const char* PuppetMasterMsg::GetQORClassName() const { return PuppetMasterMsg_ClassName; }

} // namespace QOR
