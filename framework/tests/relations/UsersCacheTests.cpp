// The users cache: who the session lists add or replace, and the status and
// "time ago" lines made from a cached account.
#include "BraskTime.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessages.h"
#include "QORLobbyMessages.h"
#include "QORStringManager.h"
#include "QORUsersData.h"
#include "SocialTestGame.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace QOR;

namespace {

// Every key shows itself, with its number where it takes one.
Brask::Ptr<StringManager> keyTexts() {
    // Each text is its own key in angle brackets, so an expected value such as
    // "<status_now_playing><omberlin_app_name>" shows which keys were joined and in which order.
    Brask::Ptr<StringManager> strings(new StringManager());
    for (const char* key : {"status_last_online", "status_now_playing", "status_menu", "status_in_session",
                            "status_lobby", "fallowmere_app_name", "vurn_app_name", "omberlin_app_name",
                            "at_unknown_time", "less_than_minute", "more_than_year", "march_short"})
        strings->SetText(key, Brask::String("<") + key + ">");
    // The number takes the place of the whole "[n]", brackets included: with n = 1 the first text
    // reads "<minutes_ago 1>".
    for (const char* key : {"minutes_ago", "hours_ago", "days_ago"})
        strings->SetText(key, Brask::String("<") + key + " [n]>");
    return strings;
}

// TimeAgo of now + `offset` seconds, made again when the clock's second
// turned meanwhile (the result would then be one second off).
std::string timeAgoAt(long long offset, const StringManager* strings) {
    // The only way out is the return below; a retry reads `before` afresh, so the offset is
    // measured from the new second.
    for (;;) {
        const std::time_t before = std::time(nullptr);
        // TimeAgo takes milliseconds, hence the factor 1000 on a sum of seconds.
        Brask::String text = UsersData::TimeAgo((before + offset) * 1000, strings);
        if (std::time(nullptr) == before)
            return text.c_str();
    }
}

// Gives null both when the text yields no tree and when its top is not a sequence. The returned
// Ptr takes its own reference before the local `tree` lets go of its one.
Brask::Ptr<Brask::ConfigSequence> sessionsYaml(const char* text) {
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(Brask::String(text));
    return Brask::Ptr<Brask::ConfigSequence>(tree && tree->IsSeq() ? &tree->AsSequence() : nullptr);
}

} // namespace

TEST(UsersCacheLines, TimeAgoByTheDistanceToNow) {
    Brask::Ptr<StringManager> strings = keyTexts();
    // The rows stand at the edges of the ranges. Counts are cut, not rounded: 3599 seconds are 59
    // whole minutes, and 2551391 seconds are 29.53 days, which read as 29. A moment even one
    // second ahead has no "ago" and gets the unknown text; 31536000 seconds are exactly 365 days.
    const std::pair<long long, const char*> cases[] = {
        {1, "<at_unknown_time>"},
        {0, "<less_than_minute>"},
        {-59, "<less_than_minute>"},
        {-60, "<minutes_ago 1>"},
        {-3599, "<minutes_ago 59>"},
        {-3600, "<hours_ago 1>"},
        {-86400, "<days_ago 1>"},
        {-2551391, "<days_ago 29>"},
        {-31536000, "<more_than_year>"},
    };
    for (const auto& [offset, expected] : cases)
        EXPECT_EQ(timeAgoAt(offset, strings.get()), expected) << offset;

    // From 29.53 days to a year: the date, with the year when it is not this one.
    const std::time_t now = std::time(nullptr);
    // Both ends of the date range: the first is one second past the last "days ago" row above. The
    // second stays ten seconds short of 365 days, so a second passing between this clock reading
    // and TimeAgo's own cannot tip it into "more than a year".
    for (long long offset : {-2551392LL, -31535990LL}) {
        std::time_t moment = now + (std::time_t)offset;
        std::tm local{};
        localtime_r(&moment, &local);
        std::tm today{};
        localtime_r(&now, &today);
        std::string text = UsersData::TimeAgo((long long)moment * 1000, strings.get()).c_str();
        // The date opens with a blank, the day without a leading zero, a dot and a blank, as in "
        // 7. ". Asking rfind for position 0 makes it a test of how the text starts.
        const std::string day = " " + std::to_string(local.tm_mday) + ". ";
        EXPECT_EQ(text.rfind(day, 0), 0u) << text;
        // The year must show exactly when it differs from today's, so what is expected depends on
        // the day of the run: the near offset can reach into last year only in January. tm_year
        // counts from 1900.
        const bool otherYear = local.tm_year != today.tm_year;
        EXPECT_EQ(text.find(" " + std::to_string(local.tm_year + 1900)) != std::string::npos, otherYear) << text;
    }
}

TEST(UsersCacheLines, StatusByStateAndGame) {
    SocialTest::SentMessagesGame game; // its game id is 2
    Brask::Ptr<StringManager> strings = keyTexts();
    Brask::Ptr<UsersData> users(new UsersData());
    struct Case {
        int gameId;
        const char* state;
        const char* expected;
    };
    // An account in another game shows that game's name, in a lobby and in a session alike; game 7
    // has no name, so the first half stands alone. For game 2, the running one, the state picks
    // the text.
    const Case cases[] = {
        {3, "in_lobby", "<status_now_playing><omberlin_app_name>"},
        {1, "in_session", "<status_now_playing><fallowmere_app_name>"},
        {7, "in_lobby", "<status_now_playing>"},
        {2, "in_lobby", "<status_lobby>"},
        {2, "in_session", "<status_in_session>"},
        {2, "in_game", "<status_menu>"},
    };
    for (const Case& c : cases) {
        // Every round uses user 5 again, so GetOnlineUser must put the new game and state over the
        // cached ones; otherwise the second row would still read the first row's text.
        Brask::Ptr<Brask::ConfigMapping> user(new Brask::ConfigMapping());
        user->Set("userID", 5);
        user->Set("gameID", c.gameId);
        user->Set("online_state", c.state);
        users->GetOnlineUser(user.get());
        EXPECT_EQ(std::string(users->GetUserOnlineStatus(5, strings.get()).c_str()), c.expected)
            << c.gameId << " " << c.state;
    }
    Brask::Ptr<Brask::ConfigMapping> offline(new Brask::ConfigMapping());
    offline->Set("userID", 6);
    offline->Set("online_state", "offline");
    // The login time is in milliseconds too. 45 seconds back leaves 15 seconds to spare before the
    // text would turn to minutes.
    offline->Set("lastLoginTime", (long long)(std::time(nullptr) - 45) * 1000);
    users->GetOnlineUser(offline.get());
    EXPECT_EQ(std::string(users->GetUserOnlineStatus(6, strings.get()).c_str()),
              "<status_last_online><less_than_minute>");
    // An id that was never cached gives an empty text, not a status.
    EXPECT_TRUE(users->GetUserOnlineStatus(99, strings.get()).isEmpty());
}

TEST(UsersCacheLists, FullAccountsStayReservationsGiveWay) {
    Brask::Ptr<UsersData> users(new UsersData());
    // A reservation has the user id as its key and either a bare login or a mapping as its value.
    // User 7 comes twice in this one list, so the rule for full accounts is already at work
    // between its sessions.
    users->AddusersFromSessionsConfig(sessionsYaml(
        "[{reservations: {'8': bea, '9': {login: cy}}},"
        " {users: [{userID: 7, login: ada, avatar: a1}, {userID: 6, login: nob}]},"
        " {users: [{userID: 7, login: changed, avatar: a2}]}]").get());
    EXPECT_EQ(std::string(users->GetOnlineUser(8)->login.c_str()), "bea");
    EXPECT_EQ(std::string(users->GetOnlineUser(9)->login.c_str()), "cy");
    // The 9 stands only in the key '9', so the number must have been read from there.
    EXPECT_EQ(users->GetOnlineUser(9)->userId, 9);
    EXPECT_EQ(std::string(users->GetOnlineUser(7)->login.c_str()), "ada") << "an account with an avatar stays";

    // Holding both old accounts keeps them alive across the next list. The comparison of pointers
    // below relies on it: a freed object's address could be given to the new one.
    Brask::Ptr<Brask::OnlineAccount> reserved = users->GetOnlineUser(8);
    Brask::Ptr<Brask::OnlineAccount> noAvatar = users->GetOnlineUser(6);
    // User 8 now comes as a full record, user 6 again without an avatar and user 7 only as a
    // reservation: the first two are replaced, the third is not.
    users->AddusersFromSessionsConfig(sessionsYaml(
        "[{users: [{userID: 8, login: bea, avatar: b}, {userID: 6, login: nob2}], reservations: {'7': other}}]").get());
    EXPECT_NE(users->GetOnlineUser(8), reserved) << "the full record replaces the reservation";
    EXPECT_EQ(std::string(users->GetOnlineUser(8)->avatar.c_str()), "b");
    EXPECT_EQ(std::string(noAvatar->login.c_str()), "nob") << "holders keep the earlier object";
    EXPECT_EQ(std::string(users->GetOnlineUser(6)->login.c_str()), "nob2");
    EXPECT_EQ(std::string(users->GetOnlineUser(7)->login.c_str()), "ada") << "a reservation never replaces";
    // A null list is accepted and does nothing the test looks at; the call only has to return.
    users->AddusersFromSessionsConfig(nullptr);
}

namespace {

// Only for literals that parse to a mapping: the tree is used without a check, unlike in
// sessionsYaml.
Brask::Ptr<Brask::ConfigMapping> oneSession(const char* yaml) {
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(Brask::String(yaml));
    return Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping());
}

// A lobby listener that looks into the cache when the list reaches it.
class LobbyAfterCache : public Brask::NetMessagesListener {
public:
    // Keeps a reference only, so the cache has to outlive the listener.
    explicit LobbyAfterCache(UsersData& users) : users(users) {}
    bool ProcessNetMessage(const Brask::NetMessage&) override {
        // Looks at the moment of the call, so users cached later would leave this false. There is
        // one id for each of the three kinds of session.
        sawUser = users.HasOnlineUser(31) && users.HasOnlineUser(32) && users.HasOnlineUser(33);
        return false;
    }
    UsersData& users;
    bool sawUser = false;
};

} // namespace

TEST(UsersCacheLists, TheSessionListFillsTheCacheBeforeTheLobbyHearsOfIt) {
    RegisterLobbyMessages();
    Brask::Ptr<UsersData> users(new UsersData());
    Brask::NetMessages registry;
    LobbyAfterCache lobby(*users);
    // The lobby registers ahead of the cache and must still be called after it, so the order
    // cannot come from who registered first.
    registry.RegisterListener(LobbyGetListResponse::CLASS_NAME, &lobby, 0);
    users->RegisterMessages(registry);

    LobbyGetListResponse list;
    list.AddOpenSession(oneSession("{users: [{userID: 31, login: a}]}"));
    list.AddRunningSession(oneSession("{users: [{userID: 32, login: b}]}"));
    list.AddFinishedSession(oneSession("{reservations: {'33': c}}"));
    Brask::Ptr<Brask::NetMessageConfig> wrapped(new Brask::NetMessageConfig());
    // This has to be the name the lobby registered for, or it would not be called and `sawUser`
    // would stay false.
    wrapped->SetMessageID(LobbyGetListResponse::CLASS_NAME);
    wrapped->SetData(list.CreateDataConfig(350).get());
    registry.InvokeListeners(*wrapped);
    EXPECT_TRUE(lobby.sawUser) << "open, running and finished sessions, before the lobby";
}
