// Turns, time-outs and results of the online sessions: each session's time
// parameters, each member's turn clock (the turn's own time, then the
// reserve), the lobby's turn updates, the replacement of a member whose
// time ran out by the computer (an event for every member and the remote
// control of that seat for one connected other member), the finalize
// results, and each member's summary of running games after every change.
// The clock is the server's own: "advance_clock" moves it on.
#include "TestServerSessions.h"

#include "BraskEvents.h"
#include "TestServerLobby.h"
#include "TestServerLog.h"

#include <algorithm>

namespace TestServer {

namespace {

// The game id passed to SendOnlineGamesInfo for every summary sent by Turns.
constexpr int kTurnsGameId = 2;
// The status that finalized() puts in the lobby update. The clocks are enforced only while
// session.state is 1, see checkTimeouts().
constexpr int kFinishedState = 2;

// The pointer is borrowed from the message and must not outlive it; null when "data" is absent or
// not a mapping, so callers check it first.
Brask::ConfigMapping* turnDataOf(Brask::ConfigMapping& message)
{
    return message.HasMap("data") ? &message.GetValue("data")->AsMapping() : nullptr;
}

// Entries that are null or not scalars are skipped and duplicates are kept. Without a "users"
// sequence the list is empty, and the callers' loops then touch no clock.
std::vector<int> turnUsersOf(Brask::ConfigMapping& data)
{
    std::vector<int> users;
    if (data.HasSeq("users"))
        for (const auto& item : data.GetValueAsSeq("users"))
            if (item && item->IsScalar())
                users.push_back(item->AsInt());
    return users;
}

// The numbered key of the time parameters travels in an attached object,
// or, in the client's form, beside the message's data.
int messageNumberOf(Brask::ConfigMapping& message, Brask::ConfigMapping& data)
{
    // The places are tried in a fixed order and the first that holds the key wins: the data, then
    // each attached object in turn, then the message itself. With 7 in the data and 9 beside it
    // the result is 7; with the key nowhere it is 0.
    if (data.HasKey("message_number"))
        return data.GetValueAsInt("message_number", 0);
    if (data.HasSeq("attached"))
        for (const auto& entry : data.GetValueAsSeq("attached"))
            if (entry && entry->IsMap() && entry->AsMapping().HasMap("object")) {
                // An attached object without the key does not end the search; the next entry is
                // tried.
                Brask::ConfigMapping& object = entry->AsMapping().GetValue("object")->AsMapping();
                if (object.HasKey("message_number"))
                    return object.GetValueAsInt("message_number", 0);
            }
    return message.GetValueAsInt("message_number", 0);
}

// Works on the clocks and results kept in each Session of the shared book and has no state of its
// own, so all handlers see the same figures. The public methods are the entry points wired up by
// InstallTurnFeatures().
class Turns {
public:
    Turns(Server& server, std::shared_ptr<SessionBook> book) : server(server), book(std::move(book)) {}

    // Any member may send these and the last message wins. A new reserve does not reach clocks
    // that already have one; turnTaken() copies it in at a user's first turn or on
    // "reset_reserve".
    void timeParameters(User& user, Brask::ConfigMapping& message)
    {
        Brask::ConfigMapping* data = turnDataOf(message);
        Session* session = memberSession(user, data, "session_time_parameters");
        if (!session)
            return;
        SessionTurns& turns = session->turns;
        // Both times are in seconds, and a negative value counts as 0.
        turns.timeReserveSeconds = std::max(0LL, data->GetValueAsLLInt("time_reserve", 0));
        turns.timeForPollSeconds = std::max(0LL, data->GetValueAsLLInt("time_for_poll", 0));
        turns.timeParametersNumber = messageNumberOf(message, *data);
        const int sender = SessionUserId(*book, user);
        // Each sender is listed once, however often it repeats the message, in the order of first
        // arrival.
        if (std::find(turns.timeParametersFrom.begin(), turns.timeParametersFrom.end(), sender) ==
            turns.timeParametersFrom.end())
            turns.timeParametersFrom.push_back(sender);
    }

    // Runs for both the start and the end of a turn. The clocks are changed first, then the lobby
    // is told, then time-outs are checked, so the updates sent describe the new state.
    void turnTaken(Session& session, Brask::ConfigMapping& data, bool starts)
    {
        // Read once, so that all users of one message start or end at the same instant.
        const long long now = book->now();
        const std::vector<int> users = turnUsersOf(data);
        SessionTurns& turns = session.turns;
        if (starts) {
            // The message counts in seconds, the clocks in milliseconds: a "time" of 30 becomes
            // 30000.
            const long long timeMs = 1000LL * std::max(0LL, data.GetValueAsLLInt("time", 0));
            const bool resetReserve = data.GetValueAsBool("reset_reserve", false);
            for (int id : users) {
                TurnUser& clock = turns.users[id];
                // A negative reserve marks a clock that has not been given one yet. Otherwise what
                // earlier turns left is carried over, unless the message asks for a reset.
                if (clock.reserveMs < 0 || resetReserve)
                    clock.reserveMs = 1000LL * std::max(0LL, turns.timeReserveSeconds);
                // The flag `replaced` is left as it is, so a user already played by the computer
                // does not time out again.
                clock.onTurn = true;
                clock.turnStartMs = now;
                clock.timeoutMs = timeMs;
            }
            postStartTurn(session, users, now);
        } else {
            for (int id : users)
                endTurn(turns.users[id], now);
            postEndTurn(session, users);
        }
        // This also catches other users whose time ran out meanwhile. A turn started with time 0
        // and no reserve has run out at once, as its end equals `now`.
        checkTimeouts(session);
        sendGamesInfo(session);
    }

    void finalized(Session& session, Brask::ConfigMapping& data)
    {
        // Every member's client reports the same end; the first report is
        // the session's result.
        if (!session.turns.finalizeStats.empty()) {
            Log("session " + std::to_string(session.id) + ": a further finalize kept out");
            return;
        }
        // An empty sequence stands in for missing stats, so that the list is no longer empty and
        // the check above still keeps out the next report.
        session.turns.finalizeStats.push_back(data.HasSeq("stats") ? data.GetValue("stats")
                                                                    : Brask::Ptr<Brask::Config>(new Brask::ConfigSequence()));
        QOR::LobbyStatusUpdate status;
        status.SetSessionId(Brask::SessionId(session.id));
        status.status = kFinishedState;
        tellListersAndMembers(session, status);
        sendGamesInfo(session);
    }

    // {"seconds": n} or {"ms": n}: the clock moves on and every running
    // turn that ran out is taken over by the computer.
    HttpAnswer advanceClock(Brask::ConfigMapping& command)
    {
        // The two units add up: {"ms": 500, "seconds": 2} moves the clock on by 2500 ms.
        long long ms = command.GetValueAsLLInt("ms", 0) + 1000LL * command.GetValueAsLLInt("seconds", 0);
        // Only the sum is tested. A sum of 0 is accepted and just runs the time-out check.
        if (ms < 0)
            return ErrorAnswer(400, "the clock only moves on");
        // The offset must be raised before the loop, because checkTimeouts() reads book->now() for
        // itself. No timer runs in this class: a turn that ran out is noticed here or at the next
        // turn message.
        book->clockOffsetMs += ms;
        for (auto& entry : book->sessions)
            checkTimeouts(entry.second);
        Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
        answer->Set("ok", true);
        answer->Set("now", book->now());
        return JsonAnswer(*answer);
    }

    // {"session": id}: the time parameters, each user's clock and the results.
    HttpAnswer turnState(Brask::ConfigMapping& command)
    {
        Session* session = book->find(command.GetValueAsInt("session", -1));
        if (!session)
            return ErrorAnswer(404, "unknown session");
        // One reading for all users, so that the clocks in the answer can be compared with each
        // other.
        const long long now = book->now();
        const SessionTurns& turns = session->turns;
        Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
        answer->Set("ok", true);
        answer->Set("state", session->state);
        answer->Set("time_reserve", turns.timeReserveSeconds);
        answer->Set("time_for_poll", turns.timeForPollSeconds);
        answer->Set("message_number", turns.timeParametersNumber);
        Brask::Ptr<Brask::ConfigSequence> senders = new Brask::ConfigSequence();
        for (int id : turns.timeParametersFrom)
            senders->AddScalar(id);
        answer->Add("time_parameters_from", senders.get());
        Brask::Ptr<Brask::ConfigSequence> users = new Brask::ConfigSequence();
        for (const auto& [id, clock] : turns.users) {
            Brask::Ptr<Brask::ConfigMapping> entry = new Brask::ConfigMapping();
            entry->Set("userID", id);
            entry->Set("on_turn", clock.onTurn);
            // The stored fields of a running clock date from the turn's start, so what is left is
            // worked out for `now` instead of being read from them.
            entry->Set("timeout_ms", TimeoutLeftMs(clock, now));
            entry->Set("reserve_ms", ReserveLeftMs(clock, now));
            entry->Set("replaced", clock.replaced);
            users->Add(entry.get());
        }
        answer->Add("users", users.get());
        Brask::Ptr<Brask::ConfigSequence> results = new Brask::ConfigSequence();
        for (const Brask::Ptr<Brask::Config>& stats : turns.finalizeStats)
            results->Add(stats.get());
        answer->Add("finalize_stats", results.get());
        return JsonAnswer(*answer);
    }

private:
    // Null data, an unknown session and a user who is not a member all end in the same log line
    // and null. `what` serves that log line only.
    Session* memberSession(User& user, Brask::ConfigMapping* data, const char* what)
    {
        Session* session = data ? book->find(data->GetValueAsInt("sessionID", -1)) : nullptr;
        if (session && session->member(user.name))
            return session;
        Log(std::string(what) + " from " + user.name + " ignored: not a member of that session");
        return nullptr;
    }

    static void endTurn(TurnUser& clock, long long now)
    {
        // A second end of the same turn must not charge the reserve again.
        if (!clock.onTurn)
            return;
        // Taken before the clock is stopped and stored for the next turn. The turn's own time goes
        // first: 30 s with a reserve of 60 s, ended after 40 s, leaves 50 s.
        clock.reserveMs = ReserveLeftMs(clock, now);
        clock.onTurn = false;
    }

    // Connected members that have not left, but `except`.
    std::vector<User*> connectedMembers(Session& session, const std::string& except)
    {
        // The order is that of session.members, which decides whom replaceByComputer() picks. The
        // pointers belong to the server.
        std::vector<User*> found;
        for (const Member& member : session.members) {
            User* user = server.FindUser(member.name);
            if (user && !member.gone && user->connections > 0 && member.name != except)
                found.push_back(user);
        }
        return found;
    }

    // The lobby tells those who list a session it started; the members it
    // did not reach hear it here.
    void tellListersAndMembers(Session& session, QOR::LobbyMsg& update)
    {
        // Without a tellLobby hook nobody counts as told, and every connected member gets the
        // update from the loop below.
        const std::vector<User*> told = book->tellLobby ? book->tellLobby(session.id, update) : std::vector<User*>();
        for (User* member : connectedMembers(session, ""))
            if (std::find(told.begin(), told.end(), member) == told.end())
                SendLobbyMessage(server, *member, update);
    }

    // Members are stored by name while turns go by user id, so each member's id is looked up
    // through SessionUserId(). Null when no known user has that id.
    User* memberWithId(Session& session, int userId)
    {
        for (const Member& member : session.members)
            if (User* user = server.FindUser(member.name); user && SessionUserId(*book, *user) == userId)
                return user;
        return nullptr;
    }

    // The times left as at the turn's start, `now`: read again a moment
    // later they would lose a second to the division.
    void postStartTurn(Session& session, const std::vector<int>& users, long long now)
    {
        // The three lists run in parallel: index i of users, timeouts and reserves is the same
        // user. Times go out in whole seconds, rounded down, so 29999 ms is sent as 29.
        QOR::LobbyStartTurnUpdate update;
        update.SetSessionId(Brask::SessionId(session.id));
        for (int id : users) {
            const TurnUser& clock = session.turns.users[id];
            update.users.push_back(id);
            update.timeouts.push_back(TimeoutLeftMs(clock, now) / 1000);
            update.reserves.push_back(ReserveLeftMs(clock, now) / 1000);
        }
        tellListersAndMembers(session, update);
    }

    // Also used by replaceByComputer(), so a turn lost to the clock ends for the lobby just like
    // one that was played.
    void postEndTurn(Session& session, const std::vector<int>& users)
    {
        QOR::LobbyEndTurnUpdate update;
        update.SetSessionId(Brask::SessionId(session.id));
        update.users = users;
        tellListersAndMembers(session, update);
    }

    void checkTimeouts(Session& session)
    {
        // Clocks of a session in any other state may pass their end without effect.
        if (session.state != 1)
            return;
        const long long now = book->now();
        // The ids are gathered first, because replaceByComputer() changes the clocks this loop
        // tests.
        std::vector<int> ranOut;
        // The end itself counts as run out: started at 0 with 30000 ms and a reserve of 60000 ms,
        // the turn is lost from 90000 on.
        for (const auto& [id, clock] : session.turns.users)
            if (clock.onTurn && !clock.replaced && now >= clock.turnStartMs + clock.timeoutMs + clock.reserveMs)
                ranOut.push_back(id);
        for (int id : ranOut)
            replaceByComputer(session, id);
        // One summary after all replacements, not one for each user.
        if (!ranOut.empty())
            sendGamesInfo(session);
    }

    // The seat goes to the computer on every client; one connected other
    // member's client plays it from now on.
    void replaceByComputer(Session& session, int userId)
    {
        TurnUser& clock = session.turns.users[userId];
        // Stops the clock and books the used reserve, so turn_state shows the seat as off turn.
        endTurn(clock, book->now());
        clock.replaced = true;
        // The session keeps its own list of users on turn beside the clocks; both must drop the
        // user or the two would disagree.
        session.onTurn.erase(std::remove(session.onTurn.begin(), session.onTurn.end(), userId), session.onTurn.end());
        // With nobody left on turn there is no end time to wait for.
        if (session.onTurn.empty())
            session.turnUntil = 0;
        Brask::Ptr<Brask::EventPlayerReplacedByAI> replaced(new Brask::EventPlayerReplacedByAI());
        replaced->sessionId = session.id;
        replaced->SetUserID(userId);
        EventMessage event;
        event.sessionId = session.id;
        event.event = replaced.get();
        RelaySessionEvent(server, session, event);
        postEndTurn(session, {userId});
        // The replaced user must not get control of its own seat. If no user is found for the id,
        // the empty name excludes nobody.
        User* timedOut = memberWithId(session, userId);
        std::vector<User*> others = connectedMembers(session, timedOut ? timedOut->name : "");
        Log("session " + std::to_string(session.id) + ": user " + std::to_string(userId) +
            " ran out of time and is played by the computer");
        // The seat is already marked and the event relayed; with no other member connected there
        // is just nobody to hand the control to.
        if (others.empty())
            return;
        Brask::Ptr<Brask::ConfigMapping> control = new Brask::ConfigMapping();
        control->Set("session_id", session.id);
        // Exactly one client gets the control, the first in member order, so that two clients do
        // not both play the seat.
        server.SendTyped(*others.front(), "QOR_PuppetMasterMsg", control.get());
    }

    // Each member's running games and those on turn, after every change.
    void sendGamesInfo(Session& changed)
    {
        for (const Member& member : changed.members) {
            User* user = server.FindUser(member.name);
            // Members who left or have no connection are passed over.
            if (!user || member.gone || user->connections == 0)
                continue;
            SendOnlineGamesInfo(server, *book, *user, kTurnsGameId);
        }
    }

    // Held by reference, so the server must outlive this object and the handlers that share it.
    Server& server;
    std::shared_ptr<SessionBook> book;
};

} // namespace

// The book's hooks bring in turns and results that arrive elsewhere, while the time parameters and
// the two control commands are registered with the server directly.
void InstallTurnFeatures(Server& server, const std::shared_ptr<SessionBook>& book)
{
    // Each lambda holds a share of this object, which keeps it alive after this function returns.
    auto turns = std::make_shared<Turns>(server, book);
    book->turnTaken = [turns](User&, Session& session, Brask::ConfigMapping& data, bool starts) {
        turns->turnTaken(session, data, starts);
    };
    book->finalized = [turns](User&, Session& session, Brask::ConfigMapping& data) { turns->finalized(session, data); };
    server.OnMessage("session_time_parameters",
                     [turns](User& user, Brask::ConfigMapping& message) { turns->timeParameters(user, message); });
    server.OnControl("advance_clock", [turns](Brask::ConfigMapping& command) { return turns->advanceClock(command); });
    server.OnControl("turn_state", [turns](Brask::ConfigMapping& command) { return turns->turnState(command); });
}

} // namespace TestServer
