#include "VURNFinalizeGameSessionMessage.h"

#include "BraskMessageFactory.h"
#include "VURNGameMessages.h"

namespace VURN {

const char* const VURNFinalizeGameSessionMessage_ClassName = "VURN_VURNFinalizeGameSessionMessage";
bool VURNFinalizeGameSessionMessage::_registeredInMessageFactory = false;

bool VURNFinalizeGameSessionMessage::Is(const char* className) const {
    return className == VURNFinalizeGameSessionMessage_ClassName || Brask::NetMessageObject::Is(className);
}

const char* VURNFinalizeGameSessionMessage::GetQORClassName() const { return VURNFinalizeGameSessionMessage_ClassName; }

// The game's one typed message so far; its registration lives beside it.
void RegisterGameMessages() {
    Brask::RegisterMessageClass<VURNFinalizeGameSessionMessage>(VURNFinalizeGameSessionMessage_ClassName);
}

} // namespace VURN
