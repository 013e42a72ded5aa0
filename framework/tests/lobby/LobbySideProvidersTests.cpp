// The users' sessions provider and the session quotas, fed through the
// message registry: one request per user under way, answers kept per user
// and served while fresh, failures on a lost connection; quotas counted off
// and refilled by their clocks.
#include "BraskNetMessageConfig.h"
#include "BraskNetMessages.h"
#include "BraskOnlineAccount.h"
#include "LobbyTestGame.h"
#include "QORLobbyMessages.h"
#include "QORSessionsRestrictionsData.h"
#include "QORUsersData.h"
#include "QORUsersSessionsData.h"
#include "s3eTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace QOR;
using Brask::Ptr;

namespace {

// "user:ok/failed:count" of each users' sessions event; class names otherwise.
class SideLog : public Brask::DataListener {
public:
    // Adds one element to both vectors per event, so they run in step until a test clears the
    // entries alone. After that the indexes differ, and tests reach the newest event through
    // events.back().
    void ProcessDataEvent(const Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        events.push_back(event);
        if (event->Is(UserSessionsEvent::CLASS_NAME)) {
            const auto& e = static_cast<const UserSessionsEvent&>(*event);
            entries.push_back(std::to_string(e.userId) + (e.failed ? ":failed:" : ":ok:") +
                              std::to_string(e.sessions.size()));
        } else {
            entries.push_back(event->GetQORClassName());
        }
    }
    // Holding the events keeps them alive after dispatch, so tests can look into their session
    // lists later.
    std::vector<Ptr<Brask::DataEvent>> events;
    std::vector<std::string> entries;
};

using Entries = std::vector<std::string>;

class SideProviders : public ::testing::Test {
protected:
    // The fixtures derived from this one need the game and the account in place before they create
    // a provider, so their SetUp has to call this one first.
    void SetUp() override {
        RegisterLobbyMessages();
        game = new LobbyTest::LobbyGame();
        game->AddDataProvider(new UsersData());
        me = Brask::OnlineAccount::CreateEmpty();
        me->userId = 1001;
    }
    // Sends a server message by the route a real one takes: the YAML text becomes the message
    // data, and the registry passes it to whatever listeners the provider registered for that
    // type. A provider that has not called RegisterMessages gets nothing.
    void Receive(const char* type, const std::string& yaml) {
        Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig("", Brask::SessionId(), false));
        message->SetMessageID(type);
        message->SetData(Brask::Config::LoadFromYamlString(Brask::String(yaml.c_str())).get());
        registry.InvokeListeners(*message);
    }

    Ptr<LobbyTest::LobbyGame> game;
    Brask::NetMessages registry;
    SideLog log;
    Ptr<Brask::OnlineAccount> me;
};

class UsersSessions : public SideProviders {
protected:
    void SetUp() override {
        SideProviders::SetUp();
        data = new UsersSessionsData();
        data->RegisterMessages(registry);
        data->RegisterListener(&log);
        data->ChangeOnlineAccount(me);
        // With an account and a connection in place, AskUsersSessions sends a request; without an
        // account it reports a failure, as the offline provider below shows.
        game->client->FakeConnection();
    }
    // Both arguments are the inside of a YAML list. Answer(-1, "{sessionID: 1}", "") yields a
    // running list with one session and an empty finished list, for user -1.
    void Answer(int userId, const std::string& running, const std::string& finished) {
        Receive(LobbyGetListResponse::CLASS_NAME, "{_userID: " + std::to_string(userId) +
                                                      ", timestamp: 5, session_list: {running_sessions: [" + running +
                                                      "], finished_sessions: [" + finished + "]}}");
    }
    // Declared in the derived fixture, so this reference is released before the log and the
    // registry, which the provider was registered with.
    Ptr<UsersSessionsData> data;
};

} // namespace

TEST_F(UsersSessions, OneRequestPerUserAndOnlyTheAnswerProducesAnEvent) {
    // The second call finds user 7 already pending and must not send again, which is why exactly
    // one request is expected.
    data->AskUsersSessions(7);
    data->AskUsersSessions(7);
    ASSERT_EQ(game->sent, (std::vector<std::string>{LobbyGetListRequest::CLASS_NAME}));
    const Brask::ConfigMapping& ask = game->trees[0]->AsMapping();
    EXPECT_EQ(ask.GetValueAsInt("_forUserID", 0), 7);
    EXPECT_EQ(ask.GetValueAsInt("finished_day_limit", 0), 14);
    EXPECT_EQ(ask.GetValueAsInt("finished_limit", 0), -1);
    // The tolerance of 60000 is one minute in milliseconds; a timestamp in seconds would miss it
    // by far.
    EXPECT_NEAR((double)ask.GetValueAsLLInt("timestamp", 0), (double)s3eTimerGetUTC(), 60000.0) << "UTC ms";
    EXPECT_TRUE(log.entries.empty());

    // An answer for user -1 must neither raise an event nor end the wait of user 7, so answers are
    // matched by their user id.
    Answer(-1, "{sessionID: 1}", "");
    EXPECT_TRUE(log.entries.empty()) << "the lobby's own answer";
    EXPECT_TRUE(data->IsPending(7));
    // Two running sessions and one finished make the count of 3 in "7:ok:3".
    Answer(7, "{sessionID: 1, state: 1, updated_at: 10}, {sessionID: 2, state: 1, updated_at: 20}",
           "{sessionID: 3, state: 2}");
    EXPECT_EQ(log.entries, (Entries{"7:ok:3"}));
    EXPECT_FALSE(data->IsPending(7));
    // Refers into the first logged event, which the log keeps alive to the end of the test.
    const auto& held = static_cast<const UserSessionsEvent&>(*log.events[0]).sessions;
    EXPECT_EQ(held.back()->GetSessionType(), MultiplayerSession::FINISHED) << "finished ones last";

    game->ClearSent();
    data->AskUsersSessions(7);
    EXPECT_TRUE(game->sent.empty()) << "a fresh answer is served from the cache";
    EXPECT_EQ(log.entries.back(), "7:ok:3");
    // Compares addresses, so a copy of the list with the same sessions would fail.
    EXPECT_EQ(&static_cast<const UserSessionsEvent&>(*log.events.back()).sessions, &held) << "the same list";
}

TEST_F(UsersSessions, ALostConnectionFailsThePendingUsersInOrder) {
    // User 7 is asked for before user 3, yet the failures arrive as 3, then 7: the order is that
    // of the user ids, not of the requests.
    data->AskUsersSessions(7);
    data->AskUsersSessions(3);
    data->OnConnectionLost();
    EXPECT_EQ(log.entries, (Entries{"3:failed:0", "7:failed:0"}));
    game->ClearSent();
    // The failure must also have ended the pending state; otherwise this call would count as a
    // repeat and send nothing.
    data->AskUsersSessions(7);
    EXPECT_EQ(game->sent.size(), 1u) << "asked again once connected";

    Ptr<UsersSessionsData> offline(new UsersSessionsData());
    SideLog offlineLog;
    offline->RegisterListener(&offlineLog);
    offline->AskUsersSessions(9);
    EXPECT_EQ(offlineLog.entries, (Entries{"9:failed:0"})) << "no account";
}

TEST_F(SideProviders, AQuotaCountsOffAndRefillsAfterItsInterval) {
    Ptr<SessionsRestrictionsData> quotas(new SessionsRestrictionsData());
    quotas->RegisterMessages(registry);
    // Setting the account is what triggers the request for the quotas, which carries that
    // account's user id, 1001.
    quotas->ChangeOnlineAccount(me);
    ASSERT_EQ(game->sent, (std::vector<std::string>{AskSessionsRestrictionsMsg::CLASS_NAME}));
    EXPECT_EQ(game->trees[0]->AsMapping().GetValueAsInt("user_id", 0), 1001);
    quotas->RegisterListener(&log);
    EXPECT_TRUE(log.entries.empty()) << "no list yet";

    // Two entries share session type 1, the first with a count of 0, to show which one is kept.
    // The last unlock is quoted, so it arrives as decimal text.
    const auto list = [](int count, long long lastUnlock) {
        return "{restrictions: [{session_type: 1, unlocked_count: 0}, {session_type: 1, unlocked_count: " +
               std::to_string(count) + ", max_unlocked: 2, time_interval: 3600, amount_to_unlock: 1, last_unlock: '" +
               std::to_string(lastUnlock) + "'}]}";
    };
    Receive(SessionsRestrictionsListMsg::CLASS_NAME, list(2, 0));
    EXPECT_EQ(log.entries, (Entries{"SessionsRestrictionsListEvent"}));
    EXPECT_EQ(quotas->GetUnlockedSessionsCnt(1), 2) << "the later entry of a type wins";

    // Read before the call, so the stamp can be compared with a time close to it.
    const int64_t used = (int64_t)s3eTimerGetUTC();
    quotas->SessionUsed(1);
    EXPECT_EQ(quotas->GetUnlockedSessionsCnt(1), 1);
    // The list gave 0 as last unlock. Had the stamp not been renewed when the count fell from 2 to
    // 1, the interval would count as long over and the next Update would refill at once.
    EXPECT_NEAR((double)quotas->GetRestriction(1).lastUnlock, (double)used, 5000.0) << "left the maximum: stamped";
    log.entries.clear();
    quotas->Update(1.5f);
    EXPECT_EQ(quotas->GetUnlockedSessionsCnt(1), 1) << "not due yet";
    EXPECT_TRUE(log.entries.empty());

    // The same quota an interval later.
    Receive(SessionsRestrictionsListMsg::CLASS_NAME, list(1, used - 3601000));
    log.entries.clear();
    quotas->Update(1.5f);
    EXPECT_EQ(quotas->GetUnlockedSessionsCnt(1), 2);
    ASSERT_EQ(log.entries, (Entries{"SessionsUnlockedEvent"}));
    EXPECT_EQ(static_cast<const SessionsUnlockedEvent&>(*log.events.back()).restriction.unlockedCount, 2);
    quotas->Update(1.5f);
    EXPECT_EQ(log.entries.size(), 1u) << "at its maximum nothing more unlocks";

    log.entries.clear();
    // Type 5 is in no list. Using it still notifies listeners, but must not make a session
    // available.
    quotas->SessionUsed(5);
    EXPECT_EQ(log.entries, (Entries{"SessionsRestrictionsListEvent"})) << "also for a type without quota";
    EXPECT_FALSE(quotas->IsSessionAvailable(5));
}

TEST(SessionQuota, CountsStayBetweenZeroAndTheMaximum) {
    struct Case {
        const char* name;
        int count, max, interval, amount;
        int afterUnlock;
    };
    // Adding 2 to a count of 2 would give 4 and is cut to 3; a full quota remains at 3.
    const Case cases[] = {
        {"refills by the amount", 0, 3, 10, 2, 2},
        {"capped at the maximum", 2, 3, 10, 2, 3},
        {"full stays full", 3, 3, 10, 2, 3},
    };
    for (const Case& c : cases) {
        SessionRestriction quota;
        quota.unlockedCount = c.count;
        quota.maxUnlocked = c.max;
        quota.timeInterval = c.interval;
        quota.amountToUnlock = c.amount;
        // The return value tells whether the count changed, so it must be false for the full
        // quota.
        EXPECT_EQ(quota.Unlock(100), c.count < c.max) << c.name;
        EXPECT_EQ(quota.unlockedCount, c.afterUnlock) << c.name;
    }
    SessionRestriction empty;
    EXPECT_FALSE(empty.Use());
    // With nothing left to use, the stamp of 50 must not be taken over either: count and last
    // unlock both stay 0.
    empty.UseAndSetTimestamp(50);
    EXPECT_EQ(empty.unlockedCount, 0);
    EXPECT_EQ(empty.lastUnlock, 0);

    // The value needs more than 32 bits, so a narrower conversion on writing or reading would show
    // up in the comparison.
    SessionRestriction written;
    written.lastUnlock = 1700000000123LL;
    written.sessionType = 4;
    SessionRestriction read;
    read.Init(written.CreateDataConfig().get());
    EXPECT_EQ(read.lastUnlock, 1700000000123LL) << "64-bit stamps survive the decimal text";
    EXPECT_EQ(read.sessionType, 4);
}
