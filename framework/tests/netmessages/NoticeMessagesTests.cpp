// Notices, user notifications, reports, rating data and push tokens: each
// class's name, routing and resend flag, the keys it reads and writes, and
// the registration of every framework message by its type name.
#include <gtest/gtest.h>

#include "BraskConfig.h"
#include "BraskMessageFactory.h"
#include "QORLockSessionRequestMessage.h"
#include "QORNetMessages.h"
#include "QORNoticeMessages.h"
#include "QORPuppetMasterMsg.h"
#include "QORPushTokenMessages.h"
#include "QORReportMessages.h"
#include "QORUserNotificationMessages.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Brask::Ptr;

// Callers keep the returned tree in a named variable, because the messages are handed the raw
// pointer and the tree must outlive the read.
Ptr<Brask::Config> NoticeYaml(const char* text) { return Brask::Config::LoadFromYamlString(text); }

// The keys of a written tree, in the tree's order.
std::vector<std::string> KeysOf(const Ptr<Brask::Config>& tree) {
    // A null tree, one that is no mapping and an empty mapping all give an empty list here. A row
    // that expects no keys therefore does not say which of them was written.
    std::vector<std::string> keys;
    if (tree && tree->IsMap())
        for (const auto& [key, value] : tree->AsMapping().GetNodes())
            keys.emplace_back(key.c_str());
    // Sorted, so the order of the tree does not matter, but the expected lists must be in byte
    // order: lastRateUsTimestamp before state.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// For lists whose order is not part of what is tested. Items are dereferenced without a test, so
// the sequence must hold no null entries.
std::vector<int> SortedInts(const Brask::ConfigMapping& map, const char* key) {
    std::vector<int> values;
    for (const Ptr<Brask::Config>& item : map.GetValueAsSeq(key))
        values.push_back(item->AsInt());
    std::sort(values.begin(), values.end());
    return values;
}

// One table for the facts that a new message has before it reads anything. A new notice class gets
// a row here, and its name belongs in the list of the last test as well.
TEST(NoticeMessages, EachClassNameRoutingResendAndFreshKeys) {
    // The object is made by a function so that each row gets a new one, untouched by any other
    // check.
    struct Row {
        std::function<Brask::NetMessageObject*()> make;
        const char* type;
        bool kept;
        int directive;
        std::vector<std::string> keys; // of a new message, written
    };
    using K = std::vector<std::string>;
    // The directives are 2 for messages routed to "QorGame" and -1 for the rest; the loop derives
    // the expected service from that, so the rows do not repeat it. Keys are listed in sorted
    // order to match KeysOf.
    const std::vector<Row> rows = {
        {[] { return new QOR::PuppetMasterMsg(); }, "QOR_PuppetMasterMsg", false, -1, K{"session_id"}},
        {[] { return new QOR::LockSessionRequestMessage(); }, "QOR_LockSessionRequestMessage", false, -1,
         K{"sessionId"}},
        {[] { return new QOR::TimezoneMessage(); }, "QOR_TimezoneMessage", false, 2, K{"offset"}},
        {[] { return new QOR::OnMidnightMessage(); }, "QOR_OnMidnightMessage", false, 2, K{}},
        {[] { return new QOR::LeastAllowedUserTimeChangedMessage(); }, "QOR_LeastAllowedUserTimeChangedMessage",
         false, -1, K{}},
        {[] { return new QOR::UserNotificationDataMessage(); }, "QOR_UserNotificationDataMessage", false, -1, K{}},
        {[] { return new QOR::UserNotificationBadgesUpdateMessage(); }, "QOR_UserNotificationBadgesUpdateMessage",
         false, -1, K{"badgesTotal"}},
        {[] { return new QOR::UserNotificationSeenUpdateMessage(); }, "QOR_UserNotificationSeenUpdateMessage", true,
         2, K{"data"}},
        {[] { return new QOR::UserNotificationGroupSettingsUpdateMessage(); },
         "QOR_UserNotificationGroupSettingsUpdateMessage", true, 2, K{"pushGroupData"}},
        {[] { return new QOR::ReportUserMessage(); }, "QOR_ReportUserMessage", true, 2,
         K{"addToIgnoreList", "description", "playerId", "reasonType", "reportedSessionId", "reportedUserId"}},
        {[] { return new QOR::RateUsDataForUserMessage(); }, "QOR_RateUsDataForUserMessage", true, -1,
         K{"lastRateUsTimestamp", "state"}},
        {[] { return new QOR::UserRatedUsMessage(); }, "QOR_UserRatedUsMessage", true, 2, K{"state"}},
        {[] { return new QOR::UpdateFirebaseCloudMessagingTokenMessage(); },
         "QOR_UpdateFirebaseCloudMessagingTokenMessage", true, 2,
         K{"currentToken", "language", "uploadedToken", "usersWithNoToken", "usersWithUploadedToken"}},
        {[] { return new QOR::UpdateFirebaseCloudMessagingTokenResponseMessage(); },
         "QOR_UpdateFirebaseCloudMessagingTokenResponseMessage", true, -1, K{"language", "token", "users"}},
        {[] { return new QOR::RemoveFirebaseCloudMessagingTokenMessage(); },
         "QOR_RemoveFirebaseCloudMessagingTokenMessage", true, 2, K{"token", "userId"}},
        {[] { return new QOR::RemoveFirebaseCloudMessagingTokenResponseMessage(); },
         "QOR_RemoveFirebaseCloudMessagingTokenResponseMessage", true, -1, K{"removalSuccess", "token", "userId"}},
    };
    for (const Row& row : rows) {
        // Takes ownership of the raw object, which is released at the end of the round.
        Ptr<Brask::NetMessageObject> message(row.make());
        EXPECT_STREQ(message->GetQORClassName(), row.type);
        // Is compares addresses, so this passes only if the class reports its name through the
        // same constant that its Is tests against.
        EXPECT_TRUE(message->Is(message->GetQORClassName())) << row.type;
        EXPECT_TRUE(message->Is(Brask::NetMessageObject_ClassName)) << row.type;
        EXPECT_EQ(message->IsKept(), row.kept) << row.type;
        EXPECT_EQ(message->GetRoutingDirectiveType(), row.directive) << row.type;
        EXPECT_EQ(message->GetMessageServiceType(), row.directive == 2 ? "QorGame" : "") << row.type;
        EXPECT_EQ(message->GetSessionId(), Brask::SessionId(-1)) << row.type;
        // For QOR_UserNotificationDataMessage the tree itself is null, which KeysOf turns into an
        // empty list; the dereference that other tests use would not work for that class.
        EXPECT_EQ(KeysOf(message->CreateDataConfig(0)), row.keys) << row.type;
    }
}

// Mostly the edges of single fields: which values are left out when written, and what a field
// becomes when its key is missing.
TEST(NoticeMessages, ValuesReadAndWritten) {
    QOR::LeastAllowedUserTimeChangedMessage least;
    // Zero and negative times are not written. The tree still exists and is merely empty, so its
    // size can be asked for.
    for (long long value : {0LL, -4LL}) {
        least.leastAllowedUserTime = value;
        EXPECT_EQ(least.CreateDataConfig(0)->GetSize(), 0) << value;
    }
    // The smallest kind of value that is written: positive, and then under its key as a 64-bit
    // number.
    least.leastAllowedUserTime = 5;
    EXPECT_EQ(least.CreateDataConfig(0)->AsMapping().GetValueAsLLInt("leastAllowedUserTime", 0), 5);

    QOR::UserNotificationBadgesUpdateMessage badges;
    Ptr<Brask::Config> none = NoticeYaml("other: 1");
    badges.Init(none.get());
    EXPECT_EQ(badges.badgesTotal, 0);

    QOR::RemoveFirebaseCloudMessagingTokenResponseMessage removal;
    // Without removalSuccess the answer counts as not successful, while the id beside it is read
    // as usual.
    Ptr<Brask::Config> noFlag = NoticeYaml("{token: t, userId: 5}");
    removal.Init(noFlag.get());
    EXPECT_FALSE(removal.removalSuccess);
    EXPECT_EQ(removal.userId, 5);

    // Starts with session 9 so that the reset shows: a mapping without session_id sets the session
    // back to -1 and does not keep the old one.
    QOR::PuppetMasterMsg puppet(Brask::SessionId(9));
    Ptr<Brask::Config> withoutSession = NoticeYaml("{other: 1}");
    puppet.Init(withoutSession.get());
    EXPECT_EQ(puppet.GetSessionId(), Brask::SessionId(-1));
    // The message holds the very tree it was given, not a copy, so a later change to that tree
    // would show in the message too.
    EXPECT_EQ(puppet.config.get(), withoutSession.get());

    QOR::LockSessionRequestMessage lock(Brask::SessionId(12));
    EXPECT_EQ(lock.CreateDataConfig(0)->AsMapping().GetValueAsInt("sessionId", 0), 12);

    QOR::TimezoneMessage zone;
    Ptr<Brask::Config> offset = NoticeYaml("offset: 3600");
    zone.Init(offset.get());
    EXPECT_EQ(zone.offset, 3600);
}

// Reading merges entries into the map by id, so an update may carry just the ids that changed.
TEST(NoticeMessages, SeenDataMergesById) {
    QOR::UserNotificationSeenUpdateMessage seen;
    // Id 3 is overwritten from 0 to 1, id 7 is absent from the update and stays 1, and id 12 is
    // added with 0. The value 0 is an entry like any other and removes nothing.
    seen.seenData = {{3, 0}, {7, 1}};
    Ptr<Brask::Config> update = NoticeYaml("data: {\"3\": 1, \"12\": 0}");
    seen.Init(update.get());
    EXPECT_EQ(seen.seenData, (std::map<int32_t, int32_t>{{3, 1}, {7, 1}, {12, 0}}));
    // Read back, the written mapping gives the same entries.
    Ptr<Brask::Config> written = seen.CreateDataConfig(0);
    // An empty message, since merging into one that already had entries could hide a key lost in
    // writing.
    QOR::UserNotificationSeenUpdateMessage echoed;
    echoed.Init(written.get());
    EXPECT_EQ(echoed.seenData, seen.seenData);

    QOR::UserNotificationGroupSettingsUpdateMessage groups;
    // Ids are text keys in the tree and become integers in the map, "5" turning into 5.
    Ptr<Brask::Config> settings = NoticeYaml("pushGroupData: {\"5\": 2}");
    groups.Init(settings.get());
    EXPECT_EQ(groups.pushGroupData, (std::map<int32_t, int32_t>{{5, 2}}));
}

// For these classes a missing key and an empty value can mean different things, and fields that do
// not apply are still written.
TEST(NoticeMessages, RatingConditionsReportsAndTokens) {
    // With no conditions the key is left out instead of being written as an empty list.
    QOR::RateUsDataForUserMessage rate(1, {}, 99);
    EXPECT_FALSE(rate.CreateDataConfig(0)->AsMapping().HasKey("usedVariableConditions"));
    rate.usedVariableConditions = {4, 2};
    // A tree without the list leaves the two conditions in place although the state changes to 3.
    Ptr<Brask::Config> noKey = NoticeYaml("state: 3");
    rate.Init(noKey.get());
    EXPECT_EQ(rate.usedVariableConditions.size(), 2u);
    EXPECT_EQ(rate.state, 3);
    // A list that is present but empty does clear them. Since writing drops the key for an empty
    // list, a cleared list written by this class does not clear the one a receiver already holds.
    Ptr<Brask::Config> emptyList = NoticeYaml("usedVariableConditions: []");
    rate.Init(emptyList.get());
    EXPECT_TRUE(rate.usedVariableConditions.empty());

    // A report names either a user or a player in a session, and the constructor chosen decides
    // which. The ids of the other kind stay -1.
    QOR::ReportUserMessage user(Brask::UserId(8), QOR::ReportUserMessage::ReportUserReasonType(2), "rude");
    Ptr<Brask::Config> userTree = user.CreateDataConfig(0);
    // The fallback is 0, so reading -1 proves that the key was written and is not merely missing.
    EXPECT_EQ(userTree->AsMapping().GetValueAsInt("reportedSessionId", 0), -1);
    EXPECT_EQ(userTree->AsMapping().GetValueAsInt("playerId", 0), -1);
    EXPECT_EQ(userTree->AsMapping().GetValueAsInt("reasonType", 0), 2);
    QOR::ReportUserMessage player(Brask::SessionId(30), 1, QOR::ReportUserMessage::ReportUserReasonType(1), "");
    EXPECT_EQ(player.CreateDataConfig(0)->AsMapping().GetValueAsInt("reportedUserId", 0), -1);

    QOR::UpdateFirebaseCloudMessagingTokenMessage upload;
    // The user set here is kept when the tree brings another: 6 and the received 5 are both
    // written. Token and language are single values and are taken from the tree.
    upload.usersWithNoToken = {Brask::UserId(6)};
    Ptr<Brask::Config> more = NoticeYaml("{usersWithNoToken: [5], currentToken: abc, language: DE}");
    upload.Init(more.get());
    Ptr<Brask::Config> uploadTree = upload.CreateDataConfig(0);
    EXPECT_EQ(SortedInts(uploadTree->AsMapping(), "usersWithNoToken"), (std::vector<int>{5, 6}));
    EXPECT_EQ(uploadTree->AsMapping().GetValueAsString("currentToken", ""), "abc");
    EXPECT_EQ(uploadTree->AsMapping().GetValueAsString("language", ""), "DE");
}

// The state is one record behind a pointer: without it nothing is written, and each read of a
// state builds it anew.
TEST(NoticeMessages, NotificationStateTravelsWholeOrNotAtAll) {
    QOR::UserNotificationDataMessage message;
    EXPECT_FALSE(message.CreateDataConfig(0)) << "no data, no tree";
    // Holds the odd values on purpose: a negative count, a negative session id among valid ones,
    // and a group whose setting is a list where a number is expected.
    Ptr<Brask::Config> state = NoticeYaml(R"(
user_id: 4
game_id: 2
games:
  - {game_id: 2, int_badges: {"1": -3}, sessions_badges: {"2": [42, -1, 17]}, badges_seen: {"1": 1}}
popup_data: {popup_id: 1, custom_data: {text: hi}}
group_settings_data: {push_groups: {"5": 7, "6": [1]}}
)");
    message.Init(state.get());
    ASSERT_TRUE(message.data);
    EXPECT_EQ(message.data->userId, 4);
    ASSERT_EQ(message.data->games.size(), 1u);
    // In memory the count stays -3; it is raised to 0 only in the written tree, as checked below.
    EXPECT_EQ(message.data->games[0]->intValues.at(1), -3);
    EXPECT_EQ(message.data->popupData->popupId.id, 1);
    // Group 6 came with a list and still gets an entry, with the value 1.
    EXPECT_EQ(message.data->groupSettingsData->groupSettings, (std::map<Brask::PushGroupId, int32_t>{{5, 7}, {6, 1}}));

    Ptr<Brask::Config> written = message.CreateDataConfig(0);
    // The reference points into the written tree, so that tree has to stay alive for the checks
    // that follow.
    const Brask::ConfigMapping& game = written->AsMapping().GetValueAsSeq("games")[0]->AsMapping();
    // The fallback of 9 tells a written 0 from a missing key.
    EXPECT_EQ(game.GetValue("int_badges")->AsMapping().GetValueAsInt("1", 9), 0) << "a negative count as 0";
    // Of 42, -1 and 17 the negative id is gone. Unlike the count, it was already dropped on
    // reading, as the record in memory shows.
    EXPECT_EQ(SortedInts(game.GetValue("sessions_badges")->AsMapping(), "2"), (std::vector<int>{17, 42}));
    EXPECT_EQ(message.data->games[0]->sessionValues.at(2), (QOR::UserNotificationGameData::Sessions{17, 42}));

    // A second state read replaces the record rather than adding to it.
    message.Init(state.get());
    // Adding to the old record would have given two games.
    EXPECT_EQ(message.data->games.size(), 1u);
}

// Goes from type name to object and back to the name, so a class registered under the name of
// another fails here. A missing registration gives no object and ends the test with the type in
// the message.
TEST(NoticeMessages, EveryFrameworkTypeNameMakesItsClass) {
    QOR::RegisterNetMessages();
    Ptr<Brask::MessageFactory> factory = Brask::MessageFactory::GetInstance();
    for (const char* type :
         {"QOR_PuppetMasterMsg", "QOR_RequestChangedAchievements", "QOR_SynchronizeAchievementsMsg",
          "QOR_AchievementProgressMsg", "QOR_AchievementProgressBulkMsg", "QOR_AchievementProgressIncreaseMessage",
          "QOR_ClaimAchievementRequestMessage", "QOR_ClaimAchievementResponseMessage",
          "QOR_LockSessionRequestMessage", "QOR_TimezoneMessage", "QOR_OnMidnightMessage",
          "QOR_LeastAllowedUserTimeChangedMessage", "QOR_UserNotificationDataMessage",
          "QOR_UserNotificationBadgesUpdateMessage", "QOR_UserNotificationSeenUpdateMessage",
          "QOR_UserNotificationGroupSettingsUpdateMessage", "QOR_ReportUserMessage", "QOR_RateUsDataForUserMessage",
          "QOR_UserRatedUsMessage", "QOR_UpdateFirebaseCloudMessagingTokenMessage",
          "QOR_UpdateFirebaseCloudMessagingTokenResponseMessage", "QOR_RemoveFirebaseCloudMessagingTokenMessage",
          "QOR_RemoveFirebaseCloudMessagingTokenResponseMessage", "QOR_NotificationMsg",
          "BRASK_AskUserProfileDetails", "BRASK_UserProfileDetailsResponse", "QOR_UserOffersMsg", "QOR_ControlMsg",
          "QOR_ControlCommandMsg", "QOR_ControlResponseMsg", "QOR_CacheUpdateNotificationMessage"}) {
        // Made without reading a tree, so this checks the registration alone and not the handling
        // of keys.
        Ptr<Brask::NetMessageObject> made(factory->CreateMessage(type));
        ASSERT_TRUE(made) << type;
        EXPECT_STREQ(made->GetQORClassName(), type);
    }
}

} // namespace
