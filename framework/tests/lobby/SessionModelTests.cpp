// The lobby's session model read from session records: seats, required
// players, reservations, users joining and leaving, who may join, turn
// timers and replacements; with the bounds on what a server may send.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "BraskBaseGame.h"
#include "QORLobbyMessages.h"
#include "QORMultiplayerSession.h"
#include "QORUsersData.h"
#include "s3eDebug.h"
#include "s3eDebug_internal.h"
#include "s3eDevice_internal.h"
#include "s3eTimer.h"

using Brask::Config;
using Brask::ConfigMapping;
using Brask::Ptr;
using QOR::LobbySlot;
using QOR::MultiplayerSession;

namespace {

// The smallest game: the session model only asks it for data providers.
class LobbyTestGame : public Brask::BaseGame {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QORApp(0); }
    void OnNetClientFailed() override {}
};

// A game that holds the users' cache, which lobby users take their
// accounts from.
class SessionModel : public ::testing::Test {
protected:
    // The test framework builds the fixture anew for each test, so each one gets its own game and
    // its own users' cache.
    void SetUp() override { game->AddDataProvider(new QOR::UsersData()); }

    static Ptr<Config> Json(const std::string& text) { return Config::LoadFromJsonString(Brask::String(text.c_str())); }

    // Sessions read here have the type OPEN; a test that needs another type builds its
    // MultiplayerSession directly. The parsed record is held only by a local pointer, so callers
    // work with the session after Read has let go of the tree.
    static Ptr<MultiplayerSession> Read(const std::string& record) {
        Ptr<Config> tree = Json(record);
        EXPECT_TRUE(tree && tree->IsMap()) << record;
        return Ptr<MultiplayerSession>(new MultiplayerSession(&tree->AsMapping(), MultiplayerSession::OPEN));
    }

    // Each seat as "status:reserved login:user id", in order.
    static std::string Seats(const MultiplayerSession& session) {
        std::string text;
        // A user object's own id wins over the seat's userId, so a seat that knows only a number
        // still shows it. An empty, unreserved seat with status 0 reads "0::-1"; with ann reserved
        // and seated as user 7 it reads "1:ann:7".
        for (const LobbySlot& seat : session.GetSlots())
            text += (text.empty() ? "" : " ") + std::to_string(seat.status) + ":" + seat.reservedLogin.c_str() + ":" +
                    std::to_string(seat.user ? seat.user->GetUserId() : seat.userId);
        return text;
    }

    Ptr<Brask::BaseGame> game{new LobbyTestGame()};
};

// The platform clock at whole seconds `second` of the test's own epoch.
int64_t sessionClockMs = 0;
// The override is a plain function pointer and can carry no state, so the time it returns lives in
// a variable outside the fixture class.
int64_t SessionClock() { return sessionClockMs; }

// Holds the platform clock still for the length of a scope. Time moves only when At is called, so
// timer results are exact numbers and do not depend on how fast the test runs.
class SessionClockFixture {
public:
    SessionClockFixture() {
        s3eTimerSetClockOverride_internal(&SessionClock);
        sessionClockMs = 0;
        // Read with the override in place and the clock at 0, so this is the UTC value that
        // belongs to clock zero. Read any earlier it would include the real clock, and each time
        // set by At would be off by that much.
        utcAtZero = s3eTimerGetUTC();
    }
    // Runs also when a failed ASSERT leaves the test early, so the stopped clock does not reach
    // the next test.
    ~SessionClockFixture() { s3eTimerSetClockOverride_internal(nullptr); }
    // Works back from the wanted UTC to the clock value: At(1000) wants 1700001000000 ms, so the
    // clock is set to that less utcAtZero. Going back to an earlier second is allowed.
    void At(int64_t second) { sessionClockMs = (1700000000 + second) * 1000 - utcAtZero; }

private:
    int64_t utcAtZero = 0;
};

} // namespace

TEST_F(SessionModel, SeatsAndRequiredPlayersFollowTheRecordWithinBounds) {
    struct Case {
        const char* record;
        size_t seats;
        int required;
    };
    // Twenty entries, four more than the sixteen seats a session may have, so the bound is tested
    // on listed seats as well as on maxPlayers.
    std::string manySlots = "[";
    for (int i = 0; i < 20; ++i)
        manySlots += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i) + "}";
    manySlots += "]";
    // Kept in a named string because the case table stores only its character pointer, which has
    // to stay valid until the loop is done.
    const std::string slotsRecord = R"({"maxPlayers": 2, "slots": )" + manySlots + "}";
    // With maxPlayers 0, an empty settings map gives four seats and no settings at all gives none.
    // Two players are required by default; "user_3": "required" makes that three, but adds nothing
    // to a required_players of 3. Counts of 1000000 and 99 stop at 16, and -3 becomes 0.
    const Case cases[] = {
        {R"({"maxPlayers": 0})", 0, 2},
        {R"({"maxPlayers": 0, "settings": {}})", 4, 2},
        {R"({"maxPlayers": 0, "settings": {"user_3": "required", "user_4": "optional"}})", 4, 3},
        {R"({"maxPlayers": 3, "settings": {"required_players": 3, "user_3": "required"}})", 3, 3},
        {R"({"maxPlayers": 1000000})", 16, 2},
        {R"({"maxPlayers": -3})", 0, 2},
        {R"({"maxPlayers": 0, "settings": {"maxPlayers": 99}})", 16, 2},
        {slotsRecord.c_str(), 16, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Ptr<MultiplayerSession> session = Read(c.record);
        EXPECT_EQ(session->GetSlots().size(), c.seats);
        EXPECT_EQ(session->GetRequiredPlayers(), c.required);
    }
}

// The decision time is the server's value, whatever its size: a timestamp in
// milliseconds reads back whole; without the key it is not known.
TEST_F(SessionModel, TheDecisionTimeIsTheServersValue) {
    struct Case {
        const char* record;
        bool known;
        int64_t value;
    };
    // 1700000000000 does not fit in 32 bits, so that case fails if the value passes through an int
    // anywhere. A negative time still counts as known: only the missing key makes it unknown,
    // which is why the flag is checked apart from the value.
    const Case cases[] = {
        {R"({"state": 1})", false, 0},
        {R"({"state": 1, "time_for_decision": 120})", true, 120},
        {R"({"state": 1, "time_for_decision": 1700000000000})", true, 1700000000000LL},
        {R"({"state": 1, "time_for_decision": -5})", true, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Ptr<MultiplayerSession> session = Read(c.record);
        EXPECT_EQ(session->IsDecisionTimeKnown(), c.known);
        EXPECT_EQ(session->GetDecisionTime(), c.value);
    }
}

TEST_F(SessionModel, AnOversizedSeatCountIsLoggedOnce) {
    // The process id in the name keeps test processes running side by side from writing to the
    // same trace file.
    const std::filesystem::path trace =
        std::filesystem::temp_directory_path() / ("lobby_trace_" + std::to_string(getpid()) + ".txt");
    ASSERT_EQ(s3eDebugTraceOpenFile(trace.c_str()), S3E_RESULT_SUCCESS);
    s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, 1);
    Ptr<MultiplayerSession> session = Read(R"({"maxPlayers": 1000000, "sessionName": "big"})");
    // Closed before the file is read, so that everything traced while the record was parsed is in
    // it.
    s3eDebugTraceClose();
    std::ifstream in(trace);
    std::string line;
    int lines = 0;
    // Counts the lines that name the rejected number. One line is expected for the whole record,
    // not one for each seat left out.
    while (std::getline(in, line))
        lines += line.find("maxPlayers 1000000") != std::string::npos ? 1 : 0;
    std::filesystem::remove(trace);
    EXPECT_EQ(lines, 1);
    // The rest of the record applies.
    EXPECT_STREQ(session->GetName().c_str(), "big");
}

TEST_F(SessionModel, ReservationsTakeSeatsInTheRecordsKeyOrder) {
    struct Case {
        const char* record;
        const char* seats;
    };
    // The first number of a seat is 0 for one that must be filled, 1 for a reserved one and 2 for
    // the rest. A reserved seat counts towards the required ones: in the first case two are
    // required, ann's is one of them, so a single 0 follows and the last two seats are 2.
    const Case cases[] = {
        // A reservation without seat takes the first empty unnamed seat;
        // the required seats follow, passing over reserved ones.
        {R"({"maxPlayers": 4, "settings": {"required_players": 2},
             "reservations": {"7": {"login": "ann", "slotID": -1}}})",
         "1:ann:-1 0::-1 2::-1 2::-1"},
        // Plain strings are reservations without seat; longer keys first.
        {R"({"maxPlayers": 3, "settings": {"required_players": 1}, "reservations": {"9": "cy", "10": "bob"}})",
         "1:bob:-1 1:cy:-1 2::-1"},
        // A seat given by position; one beyond the seats reserves none.
        {R"({"maxPlayers": 2, "reservations": {"5": {"login": "dan", "slotID": 1}, "6": {"login": "eve", "slotID": 8}}})",
         "0::-1 1:dan:-1"},
        // No free seat: the reservation gets a seat of its own.
        {R"({"maxPlayers": 1, "slots": [{"id": 0, "name": "north"}], "reservations": {"5": "fay"}})", "0::-1 1:fay:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Ptr<MultiplayerSession> session = Read(c.record);
        EXPECT_EQ(Seats(*session), c.seats);
    }
    // Only the seating ignores eve's position 8. Her reservation stays in the session with the
    // number as the server sent it, so it can still be looked up by user id.
    Ptr<MultiplayerSession> session = Read(cases[2].record);
    ASSERT_TRUE(session->GetReservation(6));
    EXPECT_EQ(session->GetReservation(6)->slotId, 8);
}

TEST_F(SessionModel, UsersSitByJoinTimeAndKeepTheirReservedSeatWhenTheyLeave) {
    Ptr<MultiplayerSession> session = Read(R"({"maxPlayers": 4, "ownerID": 1, "settings": {"required_players": 2},
        "users": [{"userID": 7, "login": "ann", "joined_at": 20}, {"userID": 1, "login": "own", "joined_at": 10,
                   "on_turn": true, "is_ai": true}],
        "reservations": {"7": {"login": "ann", "slotID": -1}}})");
    // The owner joined at 10 and sits first although the record lists ann first. Ann joined at 20
    // and sits on her reserved seat, which shows status 1 and her id together. These two fill the
    // required seats, so the others have status 2.
    EXPECT_EQ(Seats(*session), "0::1 1:ann:7 2::-1 2::-1");
    EXPECT_EQ(session->GetUsersOnTurn(), std::set<int32_t>{1});
    EXPECT_EQ(session->GetAIUsers(), std::set<int32_t>{1});

    session->RemoveOnlineUser(7);
    EXPECT_FALSE(session->HasOnlineUser(7));
    // This refers to a seat inside the session, so it is read before AddOnlineUser below changes
    // the seats.
    const LobbySlot& kept = session->GetSlots()[1];
    EXPECT_STREQ(kept.reservedLogin.c_str(), "ann");
    EXPECT_FALSE(kept.user);
    // Leaving has to clear both the user object and the number; a leftover 7 here would make the
    // seat look taken. The reserved login stays, and it is what leads ann back to this seat.
    EXPECT_EQ(kept.userId, -1);
    EXPECT_EQ(session->GetSlots().size(), 4u);

    // Back in: the reserved seat takes the user again.
    Ptr<QOR::LobbyOnlineAccount> ann(new QOR::LobbyOnlineAccount(&Json(R"({"userID": 7, "login": "ann", "joined_at": 20})")->AsMapping()));
    // The -1 asks for no particular seat.
    session->AddOnlineUser(ann, -1);
    EXPECT_EQ(Seats(*session), "0::1 1:ann:7 2::-1 2::-1");
    // Asked for the seat it already has (no id): nothing moves.
    session->ChangeSlot(7, -1);
    EXPECT_EQ(Seats(*session), "0::1 1:ann:7 2::-1 2::-1");
}

TEST_F(SessionModel, SortedSeatsPutServerSeatsFirstThenUsersByJoinTimeThenStatus) {
    // The server lists seat 5 before seat 2, so the expected order 2, 5 can only come from sorting
    // by id. Seats that did not come from the server have the id -1 and still go behind them.
    Ptr<MultiplayerSession> session = Read(R"({"maxPlayers": 0, "settings": {"maxPlayers": 2, "required_players": 0},
        "slots": [{"id": 5, "name": "x"}, {"id": 2, "name": "y"}],
        "users": [{"userID": 3, "login": "c", "joined_at": 30}, {"userID": 4, "login": "d", "joined_at": 10}],
        "reservations": {"8": "h"}})");
    session->AddOnlineUser(session->GetOnlineUserByID(3), -1); // present already: nothing
    // A plain online account, without the join time or turn data that a lobby account reads from a
    // session record. The session has to take this kind too.
    Ptr<Brask::OnlineAccount> late = Brask::OnlineAccount::CreateEmpty();
    late->userId = 9;
    late->login = "i";
    session->AddOnlineUser(late, -1);
    // Has to stop the test on failure, because seats 2 and 3 are read by index below.
    ASSERT_EQ(session->GetSlots().size(), 4u);
    std::vector<int32_t> ids;
    for (const LobbySlot& seat : session->GetSlots())
        ids.push_back(seat.id);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 5, -1, -1}));
    // Of the two seats without a server id, the one with a user comes before the one that is only
    // reserved.
    EXPECT_EQ(session->GetSlots()[2].user->GetUserId(), 9);
    EXPECT_STREQ(session->GetSlots()[3].reservedLogin.c_str(), "h");
}

TEST_F(SessionModel, JoiningLeavesASeatForTheOwnerAndTheReservations) {
    struct Case {
        const char* users;
        int32_t joining;
        bool can;
    };
    // Four seats, one of them kept for user 9. With two users inside, 3 may join, as 2 + 1 + 1 =
    // 4. With three inside, the last seat is 9's, so 3 is refused and 9 let in. User 2 is refused
    // for being inside already, and with four inside even 9 is too late.
    const Case cases[] = {
        {R"([{"userID": 1}, {"userID": 2}])", 3, true},
        {R"([{"userID": 1}, {"userID": 2}, {"userID": 4}])", 3, false},
        {R"([{"userID": 1}, {"userID": 2}, {"userID": 4}])", 9, true},
        {R"([{"userID": 1}, {"userID": 2}])", 2, false},
        {R"([{"userID": 1}, {"userID": 2}, {"userID": 4}, {"userID": 5}])", 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.users) + " + " + std::to_string(c.joining));
        Ptr<MultiplayerSession> session = Read(std::string(R"({"maxPlayers": 4, "ownerID": 1, "users": )") + c.users +
                                               R"(, "reservations": {"9": "zed"}})");
        EXPECT_EQ(session->CanJoinSession(c.joining), c.can);
    }
}

TEST_F(SessionModel, TurnTimeRunsOutBeforeTheReserve) {
    SessionClockFixture clock;
    // Set before the user gets its times, because both setters count from the moment they are
    // called.
    clock.At(1000);
    QOR::LobbyOnlineAccount user(Brask::OnlineAccount::CreateEmpty());
    user.onTurn = true;
    user.SetTimeoutIn(60);
    user.SetTimeReserve(300);
    struct Case {
        int64_t second, timeout, reserve;
    };
    // The turn's 60 seconds end at second 1060. At 1030, 30 are left and the reserve is whole; at
    // 1100 the reserve has run for 40 of its 300 seconds, leaving 260; at 1500 it would be 440
    // over, so both read 0 and not a negative number.
    for (const Case& c : {Case{1030, 30, 300}, Case{1100, 0, 260}, Case{1500, 0, 0}}) {
        clock.At(c.second);
        EXPECT_EQ(user.GetTimeoutIn(), c.timeout) << c.second;
        EXPECT_EQ(user.GetTimeReserve(), c.reserve) << c.second;
    }
    // The clock goes back to a second when time was left. That works because the remaining times
    // are worked out from the clock on each call, not counted down.
    clock.At(1030);
    user.FrezeTimer();
    // Without the freeze, both times would have run out long before this second.
    clock.At(5000);
    EXPECT_EQ(user.GetTimeoutIn(), 30);
    EXPECT_EQ(user.GetTimeReserve(), 300);

    // A user not on turn: the reserve does not run. Times beyond ten years
    // are clamped before any sum.
    Ptr<Config> entry = Json(R"({"userID": 3, "timeout_in_seconds": 120, "time_reserve": 9000000000000000000})");
    // Created while the clock stands at 5000, so its 120 seconds end at 5120 and 20 are left at
    // 5100.
    QOR::LobbyOnlineAccount waiting(&entry->AsMapping());
    clock.At(5100);
    EXPECT_EQ(waiting.GetTimeoutIn(), 20);
    EXPECT_EQ(waiting.GetTimeReserve(), QOR::LobbyOnlineAccount::MAX_SECONDS);
}

TEST_F(SessionModel, ReplacementsEndAtTheActiveUserOrWhereTheyCycle) {
    struct Case {
        const char* users;
        int32_t asked;
        int32_t expected;
    };
    // The link is stored on the newcomer, so the search looks for whoever names the current id in
    // replacementFor: 5 is replaced by 6, and 6 by 7, who is still playing. In the second case 5
    // and 6 name each other, and the search must stop at 5 instead of looping. A user without
    // replacement, or one the session does not know, is returned unchanged.
    const Case cases[] = {
        {R"([{"userID": 5, "left_game": true}, {"userID": 6, "left_game": true, "replacementFor": 5},
             {"userID": 7, "replacementFor": 6}])",
         5, 7},
        {R"([{"userID": 5, "left_game": true, "replacementFor": 6}, {"userID": 6, "left_game": true, "replacementFor": 5}])",
         5, 5},
        {R"([{"userID": 5, "left_game": true}])", 5, 5},
        {R"([{"userID": 5}])", 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.users);
        Ptr<MultiplayerSession> session = Read(std::string(R"({"maxPlayers": 4, "users": )") + c.users + "}");
        EXPECT_EQ(session->GetIdOfReplacement(c.asked), c.expected);
    }
}

TEST_F(SessionModel, SeatEntriesReadJsonSettingsAndWriteBackTheirUser) {
    Ptr<MultiplayerSession> session = Read(R"({"maxPlayers": 2, "users": [{"userID": 5, "login": "e"}],
        "slots": [{"id": 0, "name": "north", "lock": true, "settings": "{\"colour\": 2}", "user_id": 5}, {}]})");
    // Both seats end up with the id 0, so this lookup has to return the first one in the list.
    const LobbySlot& north = session->GetSlot(0);
    ASSERT_TRUE(north.settings && north.settings->IsMap());
    EXPECT_EQ(north.settings->AsMapping().GetValueAsInt("colour", 0), 2);
    Brask::String text;
    ASSERT_TRUE(north.CreateDataConfig()->SaveAsJsonString(text, false));
    // The whole text is compared, key order included. The settings came in as a JSON string and go
    // out as a map, with the number 2 now written as the string "2".
    EXPECT_STREQ(text.c_str(), R"({"settings":{"colour":"2"},"user_id":5,"lock":true,"name":"north","id":0})");
    EXPECT_TRUE(session->HasSlot(5));
    // Compares addresses: an unknown id gives the one shared invalid seat, so callers can test for
    // it without a null check.
    EXPECT_EQ(&session->GetSlot(42), &LobbySlot::invalidSlot());
    // An entry without "id" reads 0, so the second seat shares the id.
    EXPECT_EQ(session->GetSlots()[1].id, 0);
}

TEST_F(SessionModel, TheStartUpdateRebuildsTheSeats) {
    Ptr<MultiplayerSession> session = Read(R"({"maxPlayers": 3, "users": [{"userID": 5, "joined_at": 9},
        {"userID": 6, "joined_at": 2}]})");
    // The entries carry no id, so a seat's position becomes its id. The 7 is not a map but still
    // uses up a position, as a seat with user id 0; if it were skipped, user 6 would have seat 1
    // and not 2.
    Ptr<Config> entries = Json(R"([{"name": "a", "user_id": 5}, 7, {"user_id": 6, "settings": "raw"}])");
    session->UpdateSlotsAfterStart(entries.get());
    EXPECT_EQ(Seats(*session), "0::5 0::0 0::6");
    EXPECT_EQ(session->GetSlotIdForUser(6), 2);
    // "raw" is not JSON, so the settings stay the plain string that was sent.
    EXPECT_EQ(session->GetSlots()[2].settings->GetType(), Config::TYPE_STRING);
    EXPECT_TRUE(session->AreSlotsKnown());
}

// The fixture's records as the server lists them: every part of the record
// lands in the model.
TEST_F(SessionModel, FullRecordsFillEveryPartOfTheSession) {
    std::ifstream in(std::string(LOBBY_TEST_DATA) + "/session_records.json");
    std::stringstream text;
    text << in.rdbuf();
    Ptr<Config> records = Json(text.str());
    ASSERT_TRUE(records && records->IsSeq());

    MultiplayerSession evening(&records->AsSeq()[0]->AsMapping(), MultiplayerSession::RUNNING);
    EXPECT_EQ(evening.GetSessionId(), Brask::SessionId(301));
    EXPECT_STREQ(evening.GetName().c_str(), "evening");
    EXPECT_STREQ(evening.GetStatusText().c_str(), "waiting");
    EXPECT_EQ(evening.GetState(), 1);
    EXPECT_TRUE(evening.IsAutoStart());
    EXPECT_TRUE(evening.IsDecisionTimeKnown());
    EXPECT_EQ(evening.GetDecisionTime(), 120);
    EXPECT_EQ(evening.GetRequiredPlayers(), 3);
    EXPECT_EQ(std::vector<int>({evening.GetMinRank(), evening.GetMaxRank(), evening.GetMinRep(), evening.GetMaxRep()}),
              std::vector<int>({1, 9, -10, 100}));
    // "100" comes before "12" and "13": longer keys first.
    EXPECT_EQ(Seats(evening), "0::1 0::7 1:dan:-1 1:fay:-1 1:eve:-1");
    EXPECT_EQ(evening.GetReservedSlotCount(true), 1);
    EXPECT_EQ(evening.GetReservedSlotCount(false), 2);
    EXPECT_EQ(evening.GetUnassignedPlayerCount(), 0);
    ASSERT_EQ(evening.GetInvites().size(), 2u);
    EXPECT_TRUE(evening.HasInviteFor(14));
    EXPECT_EQ(evening.GetUsersOnTurn(), std::set<int32_t>{1});
    EXPECT_EQ(evening.GetLeftUsers(), std::set<int32_t>{8});
    EXPECT_EQ(evening.GetIdOfReplacement(8), 9);
    EXPECT_TRUE(evening.IsUserReplaced(8));
    // Ids with a reservation come first and in number order, unlike the seats, which follow the
    // text order of the keys. The joined users come after them, including 8, who has left the
    // game.
    EXPECT_EQ(evening.GetUsersWithReservationOrJoined(), (std::vector<int32_t>{12, 13, 100, 1, 7, 8, 9}));
    EXPECT_EQ(evening.GetOnlineUsersWithoutReservation().size(), 3u);
    EXPECT_EQ(evening.GetNotFilledReservations(), (std::set<Brask::String>{"dan", "eve", "fay"}));
    EXPECT_FALSE(evening.CanJoinSession(20));
    EXPECT_TRUE(evening.GetOnlineUserByID(1)->onTurn);
    EXPECT_EQ(evening.GetOnlineUserByID(1)->GetTimeoutIn(), 60);
    EXPECT_TRUE(evening.GetOnlineUserByID(7)->hasSlot);

    MultiplayerSession quick(&records->AsSeq()[1]->AsMapping(), MultiplayerSession::OPEN);
    EXPECT_STREQ(quick.GetName().c_str(), "quick");
    EXPECT_FALSE(quick.IsDecisionTimeKnown());
    EXPECT_EQ(Seats(quick), "0::3 0::2");
    // Auto start is kept under a key of the settings map, so the change has to be visible there
    // too.
    quick.SetAutoStart(true);
    EXPECT_TRUE(quick.GetSettings()->GetValueAsBool("autostart", false));
}

TEST_F(SessionModel, UsersMoveBetweenServerSeats) {
    Ptr<MultiplayerSession> session = Read(R"({"maxPlayers": 2, "slots": [{"id": 0}, {"id": 1}],
        "users": [{"userID": 5, "login": "e"}]})");
    // The user is in the session but has no seat yet: neither server seat names them in a user_id.
    EXPECT_EQ(session->GetSlotIdForUser(5), -1);
    session->ChangeSlot(5, 1);
    EXPECT_EQ(session->GetSlotIdForUser(5), 1);
    session->ChangeSlot(5, 0);
    EXPECT_EQ(session->GetSlotIdForUser(5), 0);
    // The seat left behind must lose both the user and the number, or user 5 would be found on two
    // seats.
    EXPECT_FALSE(session->GetSlot(1).user);
    EXPECT_EQ(session->GetSlot(1).userId, -1);
    EXPECT_EQ(session->GetSlots().size(), 2u);
}

TEST_F(SessionModel, ReceivedMessagesAreKeptAsCopies) {
    QOR::RegisterLobbyMessages();
    MultiplayerSession session;
    QOR::LobbyStatusUpdate status;
    status.status = 6;
    status.SetSessionId(Brask::SessionId(12));
    session.AddReceivedMsg(status);
    // Changed after the session took the message; the 6 expected below shows that the session does
    // not share this object.
    status.status = 2;
    ASSERT_EQ(session.GetLobbyMsgs().size(), 1u);
    const QOR::LobbyMsg& kept = *session.GetLobbyMsgs()[0];
    // Has to pass before the static_cast, which does no check of its own.
    ASSERT_TRUE(kept.Is(QOR::LobbyStatusUpdate::CLASS_NAME));
    EXPECT_EQ(static_cast<const QOR::LobbyStatusUpdate&>(kept).status, 6);
    EXPECT_EQ(kept.GetSessionId(), Brask::SessionId(12));
    EXPECT_EQ(kept.GetTimestamp(), status.GetTimestamp());
}
