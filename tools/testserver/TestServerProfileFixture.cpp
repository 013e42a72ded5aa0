// Every test user's public profile and rewards come from one fixture: the
// account site's user information (every detail key, the account page on
// the loopback host) unless a test stored its own, the game server's reward
// list, and the notification state a test sends with
// "notification_data" {user}.
#include "TestServer.h"

#include "BraskConfig.h"
#include "TestServerLog.h"

namespace TestServer {

namespace {

// "%d" is the user id.
const char* const kProfileFixture = R"({
  "detail": {
    "friendsCount": 3,
    "accountUrl": "https://127.0.0.1/account/%d",
    "gamesList": [2, 301, 305],
    "gameID": 2,
    "achievementsTotalCount": 40,
    "completedAchievementsCount": 12,
    "lastCompletedAchi": "first_achievements",
    "finishedOnlineGames": 17,
    "currentlyPlaying": 2,
    "favoriteSpeeds": ["liveBlitz", "asyncLong"],
    "favoritePlayersCount": [2, 4],
    "onlineRank": 14,
    "gender": "Female",
    "favoriteColor": "blue",
    "avatarFile": "",
    "badges": [
      {"name": "Veteran", "description": "Finished a hundred online games.", "image": "veteran"},
      {"name": "Builder", "description": "Built every wonder of an age.", "image": "builder"},
      {"name": "Warlord", "description": "Won ten wars.", "image": "warlord"},
      {"name": "Diplomat", "description": "Kept five pacts to the end.", "image": "diplomat"},
      {"name": "Smith", "description": "Mined a thousand resources.", "image": "smith"}
    ],
    "superbadges": [
      {"name": "Champion", "description": "Won a tournament.", "image": "champion"},
      {"name": "Founder", "description": "Played in the first season.", "image": "founder"}
    ]
  },
  "rewards": [
    {"id": "gold", "amount": 3, "last_change": "1700000000000"},
    {"id": "gems", "amount": 5, "last_change": "1700000100000"}
  ],
  "notifications": {
    "games": [{"game_id": 2, "int_badges": {"1": 2}, "sessions_badges": {"2": [17, 42]}, "badges_seen": {}}],
    "popup_data": {"popup_id": 1, "custom_data": {}},
    "group_settings_data": {"push_groups": {"0": 1}}
  }
})";

Brask::Ptr<Brask::ConfigMapping> FixturePart(int userId, const char* key) {
    const std::string text = Brask::String::Format(kProfileFixture, userId).c_str();
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(Brask::String(text.c_str()));
    Brask::Ptr<Brask::Config> part = tree && tree->IsMap() ? tree->AsMapping().GetValue(key) : nullptr;
    if (part && part->IsMap())
        return Brask::Ptr<Brask::ConfigMapping>(&part->AsMapping());
    Brask::Ptr<Brask::ConfigMapping> holder = new Brask::ConfigMapping();
    if (part)
        holder->Add(key, part.get());
    return holder;
}

int UserIdOf(User& user) { return user.state ? user.state->GetValueAsInt("userID", 0) : 0; }

} // namespace

std::string FixtureUserDetail(int userId) {
    Brask::Ptr<Brask::ConfigMapping> detail = FixturePart(userId, "detail");
    detail->Set("userID", userId);
    Brask::String text;
    return detail->SaveAsJsonString(text, false) ? std::string(text.c_str()) : std::string();
}

void InstallProfileFixtureFeatures(Server& server) {
    // The fixture's rewards of whoever asks, whatever user id the request names.
    server.OnMessage("QOR_RewardGetListMsg", [&server](User& user, Brask::ConfigMapping&) {
        Brask::Ptr<Brask::ConfigMapping> answer = FixturePart(UserIdOf(user), "rewards");
        Brask::Ptr<Brask::ConfigMapping> data = new Brask::ConfigMapping();
        data->Add("reward_list", answer->GetValue("rewards").get());
        server.SendTyped(user, "QOR_RewardGetListResponse", Brask::Ptr<Brask::Config>(data.get()));
    });
    // {user}: the fixture's notification state, as the server pushes it.
    server.OnControl("notification_data", [&server](Brask::ConfigMapping& command) {
        const std::string name = command.GetValueAsString("user", "").c_str();
        if (name.empty())
            return ErrorAnswer(400, "notification_data takes user");
        User& user = server.GetUser(name);
        if (user.connections == 0)
            return ErrorAnswer(409, name + " is not connected");
        Brask::Ptr<Brask::ConfigMapping> data = FixturePart(UserIdOf(user), "notifications");
        data->Set("user_id", UserIdOf(user));
        data->Set("game_id", 2);
        server.SendTyped(user, "QOR_UserNotificationDataMessage", Brask::Ptr<Brask::Config>(data.get()));
        Brask::Ptr<Brask::ConfigMapping> ok = new Brask::ConfigMapping();
        ok->Set("ok", true);
        return JsonAnswer(*ok);
    });
}

} // namespace TestServer
