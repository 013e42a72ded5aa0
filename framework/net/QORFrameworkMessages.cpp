/*
 * Registers three message classes by type name. RegisterNetMessages enters the same three, so
 * either function may run first, or both.
 */
#include "QORFrameworkMessages.h"

#include "BraskMessageFactory.h"
#include "QORLockSessionRequestMessage.h"
#include "QORPuppetMasterMsg.h"
#include "QORServerUpdateUserRankResponseMessage.h"

namespace QOR {

void RegisterFrameworkMessages() {
    Brask::RegisterMessageClass<PuppetMasterMsg>(PuppetMasterMsg_ClassName);
    Brask::RegisterMessageClass<LockSessionRequestMessage>(LockSessionRequestMessage_ClassName);
    Brask::RegisterMessageClass<ServerUpdateUserRankResponseMessage>(ServerUpdateUserRankResponseMessage_ClassName);
}

} // namespace QOR
