/*
 * Hands the message factory the finalize-session message class under its class name, enabling
 * creation by name.
 */
#include "VURNGameMessages.h"

#include "BraskMessageFactory.h"
#include "VURNFinalizeGameSessionMessage.h"

namespace VURN {

void RegisterGameMessages() {
    Brask::RegisterMessageClass<VURNFinalizeGameSessionMessage>(VURNFinalizeGameSessionMessage_ClassName);
}

} // namespace VURN
