#include "QORNetMessages.h"

#include "BraskMessageFactory.h"
#include "QORLockSessionRequestMessage.h"
#include "QORNotificationMessage.h"
#include "QORPuppetMasterMsg.h"
#include "QORServerUpdateUserRankResponseMessage.h"

namespace QOR {

void RegisterNetMessages() {
    using Brask::RegisterMessageClass;
    // Notices.
    RegisterMessageClass<PuppetMasterMsg>(PuppetMasterMsg_ClassName);
    RegisterMessageClass<LockSessionRequestMessage>(LockSessionRequestMessage_ClassName);
    RegisterMessageClass<NotificationMsg>(NotificationMsg_ClassName);
    RegisterMessageClass<ServerUpdateUserRankResponseMessage>(ServerUpdateUserRankResponseMessage_ClassName);
}

} // namespace QOR
