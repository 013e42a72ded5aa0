// The user's notification records: the id names, the badge totals and the
// game list operations.
#include "QORUserNotificationData.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using QOR::UserNotification;
using QOR::UserNotificationData;
using QOR::UserNotificationGameData;

namespace {

// The on-turn value is what the game adds to the badge totals; the default of 0 adds nothing.
Brask::Ptr<UserNotificationGameData> gameOf(int32_t id, int32_t onTurn = 0) {
    Brask::Ptr<UserNotificationGameData> game(new UserNotificationGameData());
    game->gameId = id;
    game->SetIntValue(UserNotification::BADGE_ON_TURN, onTurn);
    return game;
}

// Keeps the list's order and its duplicates, so the tests can check positions as well as
// membership.
std::vector<int32_t> gameIds(const UserNotificationData& data) {
    std::vector<int32_t> ids;
    for (const auto& game : data.games)
        ids.push_back(game->gameId);
    return ids;
}

} // namespace

TEST(UserNotificationNames, ValuesAndNamesBothWaysWithFallbacks) {
    struct Row {
        int32_t value;
        const char* badge;
        const char* push;
    };
    // Badge and push names differ in two rows: 3 is friendly_start as a badge but friendly_started
    // as a push, and 4 exists only as a push. The values -1 and 5 lie just outside the range and
    // fall back to none.
    const Row rows[] = {{0, "none", "none"},
                        {1, "on_turn", "on_turn"},
                        {2, "friendly_reserved", "friendly_reserved"},
                        {3, "friendly_start", "friendly_started"},
                        {4, "none", "friend_request"},
                        {-1, "none", "none"},
                        {5, "none", "none"}};
    for (const Row& row : rows) {
        EXPECT_EQ(std::string(UserNotification::GetBadgeIdString(row.value).c_str()), row.badge) << row.value;
        EXPECT_EQ(std::string(UserNotification::GetPushIdString(row.value).c_str()), row.push) << row.value;
    }
    // The failure flag describes the latest badge lookup, so it is read right after each one. The
    // flag is needed because a failed lookup gives id 0, the value that is also named none.
    EXPECT_EQ(UserNotification::GetBadgeId("friendly_start").id, 3);
    EXPECT_FALSE(UserNotification::LastBadgeLookupFailed());
    EXPECT_EQ(UserNotification::GetBadgeId("On_Turn").id, 0) << "names are compared exactly";
    EXPECT_TRUE(UserNotification::LastBadgeLookupFailed());
    EXPECT_EQ(UserNotification::GetPushId("friend_request").id, 4);
    EXPECT_EQ(UserNotification::GetPushGroupIdString(7), "none");
    EXPECT_EQ(UserNotification::GetPushGroupId("none").id, 0);

    for (int32_t badge : {-1, 0, 1, 2, 3, 4}) {
        // Only 1 to 3 are badges. The value 4 is the telling case, since it is a valid push id but
        // not a badge, and so gets data type 0.
        const bool valid = badge >= 1 && badge <= 3;
        EXPECT_EQ(UserNotification::IsBadgeIdValid(badge), valid) << badge;
        EXPECT_EQ(UserNotification::GetBadgeIdDataType(badge), valid ? 2 : 0) << badge;
    }
    EXPECT_EQ(UserNotification::GetBadgeIdDataType("friendly_reserved"), 2);
    EXPECT_EQ(UserNotification::GetBadgeIdDataType("nonsense"), 0);
    EXPECT_TRUE(UserNotification::IsPopupIdValid(1));
    EXPECT_FALSE(UserNotification::IsPopupIdValid(0));
}

// The checks are settled by types alone and call no lookup, as decltype does not evaluate its
// operand. The extra parentheses are needed because the macro would otherwise split its argument
// at the comma between the template arguments.
TEST(UserNotificationIds, EachKindOfIdHasATypeOfItsOwn) {
    // A push id or a game id passed where a badge is meant does not compile.
    EXPECT_FALSE((std::is_convertible_v<Brask::PushId, Brask::BadgeId>));
    EXPECT_FALSE((std::is_convertible_v<Brask::BadgeId, Brask::PushGroupId>));
    EXPECT_FALSE((std::is_convertible_v<Brask::PopupId, Brask::PushId>));
    EXPECT_FALSE((std::is_convertible_v<Brask::GameId, Brask::BadgeId>));
    EXPECT_TRUE((std::is_same_v<decltype(UserNotification::GetBadgeId("on_turn")), Brask::BadgeId>));
    EXPECT_TRUE((std::is_same_v<decltype(UserNotification::GetPushId("on_turn")), Brask::PushId>));
    EXPECT_TRUE((std::is_same_v<decltype(UserNotification::GetPushGroupId("none")), Brask::PushGroupId>));
    EXPECT_TRUE((std::is_same_v<decltype(UserNotification::GetPopupId(UserNotification::POPUP_FIRST)), Brask::PopupId>));
    EXPECT_TRUE((std::is_same_v<decltype(UserNotificationGameData::gameId), Brask::GameId>));
    EXPECT_TRUE((std::is_same_v<decltype(UserNotificationGameData::intValues)::key_type, Brask::BadgeId>));
    EXPECT_TRUE((std::is_same_v<decltype(UserNotificationGameData::sessionValues)::mapped_type::key_type,
                                Brask::SessionId>));
    EXPECT_TRUE((std::is_same_v<decltype(QOR::UserNotificationPopupData::popupId), Brask::PopupId>));
    EXPECT_TRUE((std::is_same_v<decltype(QOR::UserNotificationGroupSettingsData::groupSettings)::key_type,
                                Brask::PushGroupId>));
    // A fresh record starts with -1, so an id that was never filled in differs from 0 and from the
    // positive ids used here.
    EXPECT_EQ(UserNotificationGameData().gameId.id, -1);
    EXPECT_EQ(QOR::UserNotificationPopupData().popupId.id, -1);
}

// Badge 1 counts 5 but is seen, badge 2 counts 2 and badge 3 counts -4, so the first total is 0 +
// 2 + 0 = 2.
TEST(UserNotificationTotals, SeenCountsAndSessionSetsWithTheNoSessionId) {
    UserNotificationGameData game;
    game.SetIntValue(1, 5);
    game.SetSeenFlag(1, 1);
    game.SetIntValue(2, 2);
    game.SetIntValue(3, -4);
    EXPECT_EQ(game.GetBadgesTotal(), 2) << "a seen badge and a negative count add nothing";

    // The set for badge 3 holds -1 beside two real sessions, and while -1 is there the whole set
    // counts as nothing, so the total stays at 2.
    game.SetSessionsValue(3, {-1, 17, 42});
    EXPECT_EQ(game.GetBadgesTotal(), 2) << "a set holding -1 adds nothing";
    Brask::Ptr<Brask::ConfigMapping> written = game.ToConfig();
    std::vector<int> sessions;
    for (const auto& item : written->GetValue("sessions_badges")->AsMapping().GetValueAsSeq("3"))
        sessions.push_back(item->AsInt());
    // The written list leaves -1 out.
    EXPECT_EQ(sessions, (std::vector<int>{17, 42}));
    EXPECT_EQ(game.GetSessionsValue(3), (UserNotificationGameData::Sessions{17, 42}));
    // After the game was written, the stored set has lost its -1 as well, so its two sessions now
    // count: 2 + 2 = 4. The same call gave 2 before, so the order of these steps matters.
    EXPECT_EQ(game.GetBadgesTotal(), 4);
    EXPECT_EQ(game.GetIntValue(9), 0);
    EXPECT_EQ(game.GetSeenFlag(2), 0);

    // Setting several values merges them into the stored ones: badge 2 drops from 2 to 1 while
    // badge 1 stays at 5.
    game.SetIntValues({{2, 1}});
    EXPECT_EQ(game.GetIntValue(1), 5) << "a badge not in the map keeps its value";
    EXPECT_EQ(game.GetIntValue(2), 1);
}

TEST(UserNotificationGames, ReplaceInPlaceRemoveOthersAndTotals) {
    UserNotificationData data;
    // Game 2 is listed twice on purpose, and each game's on-turn value equals its id. The total is
    // 1 + 2 + 3 + 2 = 8, and leaving out game 2 removes both entries, which gives 4.
    for (int32_t id : {1, 2, 3, 2})
        data.games.push_back(gameOf(id, id));
    EXPECT_EQ(data.GetBadgeNotificationsTotal(), 8);
    EXPECT_EQ(data.GetBadgeNotificationsTotalExcept(2), 4);

    Brask::Ptr<UserNotificationGameData> replacement = gameOf(2, 10);
    // Only the first entry with id 2 is replaced, at its own position; the duplicate at the end
    // stays. A lookup by id also returns the first match, so it finds the replacement.
    data.AddGameData(replacement);
    EXPECT_EQ(gameIds(data), (std::vector<int32_t>{1, 2, 3, 2}));
    EXPECT_EQ(data.games[1].get(), replacement.get()) << "the first entry of the game is replaced";
    EXPECT_EQ(data.GetGameData(2).get(), replacement.get());
    // An id not yet in the list is appended at the end.
    data.AddGameData(gameOf(7));
    EXPECT_EQ(gameIds(data), (std::vector<int32_t>{1, 2, 3, 2, 7}));
    EXPECT_FALSE(data.HasGameData(9));

    // Keeps each entry with the given id, so both entries of game 2 survive, not just the first.
    data.RemoveGameDataExcept(2);
    EXPECT_EQ(gameIds(data), (std::vector<int32_t>{2, 2}));
}
