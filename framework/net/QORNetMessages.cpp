#include "QORNetMessages.h"

#include "BraskMessageFactory.h"
#include "QORAskAutocompleteLoginMsg.h"
#include "QORAutocompleteLoginResponseMsg.h"
#include "QORClientConnectedMsg.h"
#include "QORConnectClientMsg.h"
#include "QORConnectionFailedMsg.h"
#include "QORCreateUserResponseMsg.h"
#include "QORCustomClientDialogMsg.h"
#include "QORDisconnectAllClientsMsg.h"
#include "QORDisconnectByOtherClientMsg.h"
#include "QORDisconnectClientMsg.h"
#include "QOREndTurnMessage.h"
#include "QORLoadSessionMsg.h"
#include "QORLockSessionRequestMessage.h"
#include "QORMessageQuery.h"
#include "QORNotificationMessage.h"
#include "QORPuppetMasterMsg.h"
#include "QORServerUpdateUserRankResponseMessage.h"
#include "QORStartSessionMsg.h"
#include "QORStartTurnMessage.h"
#include "QORUserCacheUpdateNotificationMsg.h"
#include "QORUserDataUpdateMsg.h"

namespace QOR {

void RegisterNetMessages() {
    using Brask::RegisterMessageClass;
    // Connection and account.
    RegisterMessageClass<ConnectClientMsg>(ConnectClientMsg_ClassName);
    RegisterMessageClass<ClientConnectedMsg>(ClientConnectedMsg_ClassName);
    RegisterMessageClass<ConnectionFailedMsg>(ConnectionFailedMsg_ClassName);
    RegisterMessageClass<DisconnectClientMsg>(DisconnectClientMsg_ClassName);
    RegisterMessageClass<DisconnectAllClientsMsg>(DisconnectAllClientsMsg_ClassName);
    RegisterMessageClass<DisconnectByOtherClientMsg>(DisconnectByOtherClientMsg_ClassName);
    RegisterMessageClass<AskAutocompleteLoginMessage>(AskAutocompleteLoginMessage_ClassName);
    RegisterMessageClass<AutocompleteLoginResponseMessage>(AutocompleteLoginResponseMessage_ClassName);
    RegisterMessageClass<CreateUserMessage>(CreateUserMessage_ClassName);
    RegisterMessageClass<CreateUserResponse>(CreateUserResponse_ClassName);
    RegisterMessageClass<CustomClientDialogMsg>(CustomClientDialogMsg_ClassName);
    RegisterMessageClass<UserDataUpdateMsg>(UserDataUpdateMsg_ClassName);
    RegisterMessageClass<ServerUpdateUserRankResponseMessage>(ServerUpdateUserRankResponseMessage_ClassName);
    RegisterMessageClass<MessageQuery>(MessageQuery_ClassName);
    MessageQuery::_setAsQueryMessageInMessageFactory =
        Brask::MessageFactory::GetInstance()->SetQueryMessageType(MessageQuery_ClassName);
    RegisterMessageClass<UserCacheUpdateNotificationMsg>(UserCacheUpdateNotificationMsg_ClassName);
    // Session and turn.
    RegisterMessageClass<StartTurnMessage>(StartTurnMessage_ClassName);
    RegisterMessageClass<EndTurnMessage>(EndTurnMessage_ClassName);
    RegisterMessageClass<LoadSessionMsg>(LoadSessionMsg_ClassName);
    RegisterMessageClass<StartSessionMsg>(StartSessionMsg_ClassName);
    // Notices.
    RegisterMessageClass<PuppetMasterMsg>(PuppetMasterMsg_ClassName);
    RegisterMessageClass<LockSessionRequestMessage>(LockSessionRequestMessage_ClassName);
    RegisterMessageClass<NotificationMsg>(NotificationMsg_ClassName);
}

} // namespace QOR
