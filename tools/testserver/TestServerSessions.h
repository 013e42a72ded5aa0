#pragma once
// The online sessions the game endpoint keeps (TestServerSessions.cpp):
// members, stored game events, turns, and the clock that turns and
// time-outs run on. Shared with the turns and results (TestServerTurns.cpp).
#include "TestServer.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace QOR {
class LobbyMsg;
}

namespace TestServer {

// One user's turn clock in a session.
struct TurnUser {
    bool onTurn = false;
    long long turnStartMs = 0;
    long long timeoutMs = 0;  // the turn's own time
    long long reserveMs = -1; // -1: the session's reserve, not set yet
    bool replaced = false;    // played by the computer after a time-out
};

// A clock's time left at `now`: of the turn's own time, then of the reserve.
inline long long TimeoutLeftMs(const TurnUser& clock, long long now)
{
    if (!clock.onTurn)
        return 0;
    return std::max(0LL, clock.timeoutMs - (now - clock.turnStartMs));
}
inline long long ReserveLeftMs(const TurnUser& clock, long long now)
{
    const long long reserve = std::max(0LL, clock.reserveMs);
    if (!clock.onTurn)
        return reserve;
    const long long over = now - clock.turnStartMs - clock.timeoutMs;
    return std::max(0LL, reserve - std::max(0LL, over));
}

// What the turns keep of a session: its time parameters, each user's
// turn clock and the results of the finalize messages.
struct SessionTurns {
    long long timeReserveSeconds = -1; // -1: never told
    long long timeForPollSeconds = -1;
    int timeParametersNumber = 0;      // "message_number" of the last ones
    std::map<int, TurnUser> users;     // by user id
    std::vector<Brask::Ptr<Brask::Config>> finalizeStats; // "stats" of the finalize kept
    std::vector<int> timeParametersFrom; // user ids that sent the time parameters
};

struct InfoStamp {
    int eventId = 0;
    int order = 0;
};

struct Member {
    std::string name;
    bool gone = false;        // dropped the game
    int eventsSeen = 0;       // events sent to the member so far
    bool stamped = false;     // an info stamp was received
    InfoStamp lastStamp;
};

struct Session {
    int id = 0;
    std::string name;
    int seed = 0;
    int version = 0;
    int state = 0; // 0 open, 1 running, 2 finished, 6 locked
    std::vector<Member> members;
    Brask::Ptr<Brask::Config> users;
    Brask::Ptr<Brask::Config> settings;
    Brask::Ptr<Brask::Config> slots;
    Brask::Ptr<Brask::Config> serverData;
    std::vector<EventMessage> events;
    std::vector<int> onTurn;   // user ids
    long long turnUntil = 0;   // ms since 1970; 0 without a running turn
    SessionTurns turns;        // TestServerTurns.cpp
    std::set<std::string> watchers; // users watching, not playing (TestServerSpectate.cpp)

    Member* member(const std::string& user)
    {
        for (Member& m : members)
            if (m.name == user)
                return &m;
        return nullptr;
    }
};

// Whether others may watch: a game that says nothing may be watched while
// it runs (as a client reads a description without the key), and only
// then.
inline bool WatchSetting(const Session& session, const char* key)
{
    const bool fallback = std::string(key) == "spectating";
    return session.settings && session.settings->IsMap() ? session.settings->AsMapping().GetValueAsBool(key, fallback)
                                                         : fallback;
}

inline long long nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct SessionBook {
    std::map<int, Session> sessions;
    int nextSessionId = 1;
    int nextUserId = 2001;
    int droppedEvents = 0; // from non-members or for unknown sessions
    long long lastLoadStamp = 0;
    std::set<std::string> knownUsers;
    RankUpdateBuilder rankUpdate;
    // Takes a load request ("data" of the message) before the members'
    // handling does; true when it answered (TestServerSpectate.cpp).
    std::function<bool(User&, Brask::ConfigMapping& data)> watchLoad;
    // The server's clock for turns and time-outs: the system's, moved on
    // by the command "advance_clock".
    long long clockOffsetMs = 0;
    long long now() const { return nowMs() + clockOffsetMs; }
    // Called after a member's start or end of turn (data of the message)
    // and after a finalize message was taken.
    std::function<void(User&, Session&, Brask::ConfigMapping&, bool starts)> turnTaken;
    std::function<void(User&, Session&, Brask::ConfigMapping&)> finalized;
    // Set by the lobby: passes a status or turn update of a session it
    // started to every client that lists it and returns them, so the
    // members are not told twice; none for the sessions it did not start.
    std::function<std::vector<User*>(int sessionId, QOR::LobbyMsg& update)> tellLobby;

    Session* find(int id)
    {
        auto it = sessions.find(id);
        return it == sessions.end() ? nullptr : &it->second;
    }
    // Strictly rising, so that a client ignores no answer as old.
    long long loadStamp() { return lastLoadStamp = std::max(nowMs(), lastLoadStamp + 1); }
};


// The "session_loaded" answer for a member (or one who watches as a
// member would), with the events after `lastEvent`.
Brask::Ptr<Brask::ConfigMapping> LoadedAnswer(Server& server, SessionBook& book, Session& session, Member& member,
                                              int lastEvent);
// The user's numeric id, kept in its state; given on first use.
int SessionUserId(SessionBook& book, User& user);
// Stores a game event the server makes (numbered next) and relays it to
// every connected member.
void RelaySessionEvent(Server& server, Session& session, EventMessage& event);
// "user_online_games_info": the user's running sessions ("runningSessions"
// [{sessionID, session_name}]), those the user is on turn in ("sessionIDs",
// "on_turn_count") and the first of them.
void SendOnlineGamesInfo(Server& server, SessionBook& book, User& user, int gameId);
// The server's session book, for sessions the lobby starts; null before
// the session features are installed.
std::shared_ptr<SessionBook> SessionBookOf(Server& server);
// {"type": n, "hex": the event's fields as the frames carry them}: a game
// event of the game's application; false with the reason in `error`.
bool EventFromHex(Server& server, const Brask::ConfigMapping& described, EventMessage& out, std::string& error);
// The book's sessions, their events and turns, and its counters kept in
// the state folder (TestServerSessionState.cpp).
void KeepSessionState(Server& server, const std::shared_ptr<SessionBook>& book);
// Time parameters, turn clocks and time-outs, results (TestServerTurns.cpp).
void InstallTurnFeatures(Server& server, const std::shared_ptr<SessionBook>& book);

} // namespace TestServer
