/*
 * Tells the message factory which class to create for which received type name.
 * RegisterNetMessages enters the connection, session, notice and profile messages one by one,
 * names MessageQuery as the type for plain queries, and ends by calling RegisterRewardMessages.
 * The entries are keyed by name, so a derived class needs its own line even when its base has one.
 */
#include "QORNetMessages.h"

#include "BraskMessageFactory.h"
#include "QORAchievementMessages.h"
#include "QORAskAutocompleteLoginMsg.h"
#include "QORAskUserProfileDetailsMsg.h"
#include "QORAutocompleteLoginResponseMsg.h"
#include "QORCacheUpdateNotificationMessage.h"
#include "QORClientConnectedMsg.h"
#include "QORConnectClientMsg.h"
#include "QORConnectionFailedMsg.h"
#include "QORControlMsg.h"
#include "QORCreateUserResponseMsg.h"
#include "QORCustomClientDialogMsg.h"
#include "QORDisconnectAllClientsMsg.h"
#include "QORDisconnectByOtherClientMsg.h"
#include "QORDisconnectClientMsg.h"
#include "QOREndTurnMessage.h"
#include "QORLoadSessionMsg.h"
#include "QORLockSessionRequestMessage.h"
#include "QORMessageQuery.h"
#include "QORNoticeMessages.h"
#include "QORNotificationMessage.h"
#include "QOROffersMessages.h"
#include "QORPuppetMasterMsg.h"
#include "QORPushTokenMessages.h"
#include "QORReportMessages.h"
#include "QORRewardMessages.h"
#include "QORServerUpdateUserRankResponseMessage.h"
#include "QORStartSessionMsg.h"
#include "QORStartTurnMessage.h"
#include "QORUserCacheUpdateNotificationMsg.h"
#include "QORUserDataUpdateMsg.h"
#include "QORUserNotificationMessages.h"
#include "QORUserProfileDetailsResponseMsg.h"

namespace QOR {

// A new message needs its header included above and a line here that pairs the class with its own
// name constant. The compiler does not check that pairing: with another class's constant, the name
// would be tied to the wrong class. A type left out still arrives, but wrapped as a MessageQuery,
// so listeners that test for its own class miss it.
void RegisterNetMessages() {
    using Brask::RegisterMessageClass;
    // Connection and account.
    RegisterMessageClass<ConnectClientMsg>(ConnectClientMsg_ClassName);
    RegisterMessageClass<ClientConnectedMsg>(ClientConnectedMsg_ClassName);
    RegisterMessageClass<ConnectionFailedMsg>(ConnectionFailedMsg_ClassName);
    // This type name and the next are spelled with "Brask_", not "BRASK_". Using the constants
    // keeps the spelling right.
    RegisterMessageClass<DisconnectClientMsg>(DisconnectClientMsg_ClassName);
    RegisterMessageClass<DisconnectAllClientsMsg>(DisconnectAllClientsMsg_ClassName);
    RegisterMessageClass<DisconnectByOtherClientMsg>(DisconnectByOtherClientMsg_ClassName);
    RegisterMessageClass<AskAutocompleteLoginMessage>(AskAutocompleteLoginMessage_ClassName);
    RegisterMessageClass<AutocompleteLoginResponseMessage>(AutocompleteLoginResponseMessage_ClassName);
    RegisterMessageClass<CreateUserMessage>(CreateUserMessage_ClassName);
    // CreateUserResponse derives from CreateUserMessage but is entered separately: a received
    // "BRASK_CreateUserResponseMessage" has to become the derived class, or "rank", "userID" and
    // its other added keys would not be read.
    RegisterMessageClass<CreateUserResponse>(CreateUserResponse_ClassName);
    RegisterMessageClass<CustomClientDialogMsg>(CustomClientDialogMsg_ClassName);
    RegisterMessageClass<UserDataUpdateMsg>(UserDataUpdateMsg_ClassName);
    // Also entered by RegisterFrameworkMessages, like PuppetMasterMsg and
    // LockSessionRequestMessage below.
    RegisterMessageClass<ServerUpdateUserRankResponseMessage>(ServerUpdateUserRankResponseMessage_ClassName);
    RegisterMessageClass<MessageQuery>(MessageQuery_ClassName);
    // Comes after the registration, so the name already has a class when it is made the query
    // type. From then on a message of an unregistered type can be wrapped under this name; the
    // result is kept in the flag.
    MessageQuery::_setAsQueryMessageInMessageFactory =
        Brask::MessageFactory::GetInstance()->SetQueryMessageType(MessageQuery_ClassName);
    // Not the same class as CacheUpdateNotificationMessage, which has its own entry further down.
    RegisterMessageClass<UserCacheUpdateNotificationMsg>(UserCacheUpdateNotificationMsg_ClassName);
    // Session and turn.
    RegisterMessageClass<StartTurnMessage>(StartTurnMessage_ClassName);
    // Inherits its reading from TurnMessage, which gets no entry of its own here; the type name is
    // what tells the end of a turn from other turn messages.
    RegisterMessageClass<EndTurnMessage>(EndTurnMessage_ClassName);
    RegisterMessageClass<LoadSessionMsg>(LoadSessionMsg_ClassName);
    // FinalizeGameSessionMessage is absent from this group because it is abstract: a game
    // registers its derived class under that class's own name.
    RegisterMessageClass<StartSessionMsg>(StartSessionMsg_ClassName);
    // Notices, achievements, user notifications, reports and push tokens.
    RegisterMessageClass<PuppetMasterMsg>(PuppetMasterMsg_ClassName);
    // Many of the classes from here on hold their type name in a static CLASS_NAME member instead
    // of a separate constant. Both forms serve as the key in the same way.
    RegisterMessageClass<RequestChangedAchievements>(RequestChangedAchievements::CLASS_NAME);
    RegisterMessageClass<SynchronizeAchievementsMsg>(SynchronizeAchievementsMsg::CLASS_NAME);
    // Single, bulk and increase messages are three types with three names, so none of these lines
    // covers for another.
    RegisterMessageClass<AchievementProgressMsg>(AchievementProgressMsg::CLASS_NAME);
    RegisterMessageClass<AchievementProgressBulkMsg>(AchievementProgressBulkMsg::CLASS_NAME);
    RegisterMessageClass<AchievementProgressIncreaseMsg>(AchievementProgressIncreaseMsg::CLASS_NAME);
    RegisterMessageClass<ClaimAchievementRequestMsg>(ClaimAchievementRequestMsg::CLASS_NAME);
    RegisterMessageClass<ClaimAchievementResponseMsg>(ClaimAchievementResponseMsg::CLASS_NAME);
    RegisterMessageClass<LockSessionRequestMessage>(LockSessionRequestMessage_ClassName);
    RegisterMessageClass<TimezoneMessage>(TimezoneMessage::CLASS_NAME);
    RegisterMessageClass<OnMidnightMessage>(OnMidnightMessage::CLASS_NAME);
    RegisterMessageClass<LeastAllowedUserTimeChangedMessage>(LeastAllowedUserTimeChangedMessage::CLASS_NAME);
    RegisterMessageClass<UserNotificationDataMessage>(UserNotificationDataMessage::CLASS_NAME);
    RegisterMessageClass<UserNotificationBadgesUpdateMessage>(UserNotificationBadgesUpdateMessage::CLASS_NAME);
    RegisterMessageClass<UserNotificationSeenUpdateMessage>(UserNotificationSeenUpdateMessage::CLASS_NAME);
    RegisterMessageClass<UserNotificationGroupSettingsUpdateMessage>(
        UserNotificationGroupSettingsUpdateMessage::CLASS_NAME);
    RegisterMessageClass<ReportUserMessage>(ReportUserMessage::CLASS_NAME);
    RegisterMessageClass<RateUsDataForUserMessage>(RateUsDataForUserMessage::CLASS_NAME);
    RegisterMessageClass<UserRatedUsMessage>(UserRatedUsMessage::CLASS_NAME);
    RegisterMessageClass<UpdateFirebaseCloudMessagingTokenMessage>(UpdateFirebaseCloudMessagingTokenMessage::CLASS_NAME);
    // The update and the removal of a token each have a response class beside the request, and all
    // four need an entry.
    RegisterMessageClass<UpdateFirebaseCloudMessagingTokenResponseMessage>(
        UpdateFirebaseCloudMessagingTokenResponseMessage::CLASS_NAME);
    RegisterMessageClass<RemoveFirebaseCloudMessagingTokenMessage>(RemoveFirebaseCloudMessagingTokenMessage::CLASS_NAME);
    RegisterMessageClass<RemoveFirebaseCloudMessagingTokenResponseMessage>(
        RemoveFirebaseCloudMessagingTokenResponseMessage::CLASS_NAME);
    // Separate from the UserNotification classes above, despite the similar name, and keyed by a
    // constant outside the class.
    RegisterMessageClass<NotificationMsg>(NotificationMsg_ClassName);
    // Profile details, offers, remote control.
    RegisterMessageClass<AskUserProfileDetails>(AskUserProfileDetails::CLASS_NAME);
    RegisterMessageClass<UserProfileDetailsResponse>(UserProfileDetailsResponse::CLASS_NAME);
    RegisterMessageClass<UserOffersMsg>(UserOffersMsg::CLASS_NAME);
    RegisterMessageClass<ControlMsg>(ControlMsg::CLASS_NAME);
    RegisterMessageClass<ControlCommandMsg>(ControlCommandMsg::CLASS_NAME);
    RegisterMessageClass<ControlResponseMsg>(ControlResponseMsg::CLASS_NAME);
    RegisterMessageClass<CacheUpdateNotificationMessage>(CacheUpdateNotificationMessage::CLASS_NAME);
    // Rewards.
    RegisterRewardMessages();
}

} // namespace QOR
