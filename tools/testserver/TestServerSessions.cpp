// Online sessions on the game endpoint: sessions made by the control
// command "create_session", loaded and started by their members, their
// game events numbered from 0 and relayed in order to every connected
// member, turns and finalize messages recorded, and the account messages
// the client sends beside them. "act_as" makes a virtual member send.
#include "TestServerSessions.h"

#include "BraskBaseEventFactory.h"
#include "BraskEventArchive.h"
#include "TestServerLog.h"
#include "support/TestServerEventLine.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace TestServer {

namespace {

// The state of a session locked at a member's request.
constexpr int kLockedSessionState = 6;

} // namespace

// Gives the user an id on the first call and the same id afterwards. With nextUserId at 5 a new
// user gets 5 and the counter moves to 6; a second call returns 5 again. The id lives in the
// user's state, the counter in the book.
int SessionUserId(SessionBook& book, User& user)
{
    book.knownUsers.insert(user.name);
    if (!user.state->HasKey("userID"))
        user.state->Set("userID", book.nextUserId++);
    return user.state->GetValueAsInt("userID", 0);
}

namespace {

int userIdOf(SessionBook& book, User& user) { return SessionUserId(book, user); }

// Returns null when the message has no "data" map, so callers check before use. The pointer leads
// into the message and must not be kept longer than it.
Brask::ConfigMapping* dataOf(Brask::ConfigMapping& message)
{
    return message.HasMap("data") ? &message.GetValue("data")->AsMapping() : nullptr;
}

// One stored event as the session-load answer carries it: an unused byte,
// the protocol version, then the event's archive record.
bool eventRecord(int version, const EventMessage& stored, std::string& out)
{
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter(&stream);
    // The true flag makes the serializer write; EventFromHex passes false to read.
    Brask::Serializer serializer{&formatter, version, true, Brask::QOR_APP_2};
    unsigned char unused = 0;
    int written = version;
    Brask::SessionId session(stored.sessionId);
    // The order of these conditions is the order of bytes in the record, so they must not be
    // swapped. The first failure ends the chain and leaves out untouched.
    if (formatter.Transfer(unused, true) != Brask::SERIALIZATION_OK ||
        formatter.Transfer(written, true) != Brask::SERIALIZATION_OK ||
        Brask::SaveEventToArchive(stored.event.get(), serializer, stored.timestamp, session) != Brask::SERIALIZATION_OK)
        return false;
    // The record is binary and may contain zero bytes, so its length is passed along and not left
    // to a terminator.
    out.assign(reinterpret_cast<const char*>(stream.GetData()), stream.GetNumberOfBytesUsed());
    return true;
}

// The session's users, each marked "on_turn" as the server holds it, so
// that a client loading the game resumes a running turn.
Brask::Ptr<Brask::ConfigSequence> usersWithTurns(const Session& session)
{
    Brask::Ptr<Brask::ConfigSequence> users = new Brask::ConfigSequence();
    // Without a list of users the client still gets an empty list and not a missing key.
    if (!session.users || !session.users->IsSeq())
        return users;
    for (const Brask::Ptr<Brask::Config>& entry : session.users->AsSequence().GetItems()) {
        if (!entry || !entry->IsMap()) {
            users->Add(entry.get());
            continue;
        }
        // The entry is copied because the mark belongs to this answer alone; the session's own
        // list stays as it was given. With user 4 on turn, entries 3 and 4 come out marked false
        // and true.
        auto* marked = new Brask::ConfigMapping(entry->AsMapping());
        const int id = marked->GetValueAsInt("userID", 0);
        // A fresh node: the copy shares its values with the stored entry.
        marked->Remove("on_turn");
        marked->Add("on_turn", new Brask::ConfigScalar(std::find(session.onTurn.begin(), session.onTurn.end(), id) !=
                                                       session.onTurn.end()));
        users->Add(marked);
    }
    return users;
}

// A refusal travels in the same "session_loaded" query as a success; the "error" key and the
// absence of the session's data tell them apart.
Brask::Ptr<Brask::ConfigMapping> loadError(int sessionId, const char* error)
{
    Brask::Ptr<Brask::ConfigMapping> data = new Brask::ConfigMapping();
    data->Set("sessionID", sessionId);
    data->Set("error", error);
    return data;
}

} // namespace

// Builds the answer for loading and starting a session. It also changes the member: all events
// count as seen afterwards. Pass -1 as lastEvent to get the whole history.
Brask::Ptr<Brask::ConfigMapping> LoadedAnswer(Server& server, SessionBook& book, Session& session, Member& member,
                                              int lastEvent)
{
    Brask::Ptr<Brask::ConfigMapping> data = new Brask::ConfigMapping();
    data->Set("sessionID", session.id);
    data->Set("sessionName", session.name.c_str());
    data->Set("version", session.version);
    data->Set("seed", session.seed);
    data->Set("state", session.state);
    // Read before the count is raised at the end, so the client learns how many events it had seen
    // before this load.
    data->Set("user_events_seen", member.eventsSeen);
    data->Set("spectating", WatchSetting(session, "spectating"));
    data->Set("spectating_finished", WatchSetting(session, "spectating_finished"));
    data->Add("users", usersWithTurns(session).get());
    // An unset part is answered as an empty value of the expected kind: a map for settings and
    // server data, a list for slots.
    data->Add("settings", session.settings ? session.settings.get() : new Brask::ConfigMapping());
    data->Add("slots", session.slots ? session.slots.get() : new Brask::ConfigSequence());
    data->Add("server_data", session.serverData ? session.serverData.get() : new Brask::ConfigMapping());
    // The list starts after the client's last event; its first id says where.
    int first = std::clamp(lastEvent + 1, 0, (int)session.events.size());
    // With 10 stored events a lastEvent of 6 gives first 7 and sends events 7, 8 and 9; -1 gives 0
    // and sends all. A lastEvent of 50 is clamped to 10, which gives an empty list.
    data->Set("firstEventId", first);
    Brask::Ptr<Brask::ConfigSequence> events = new Brask::ConfigSequence();
    for (size_t i = size_t(first); i < session.events.size(); ++i) {
        std::string record;
        if (eventRecord(server.Protocol(), session.events[i], record))
            events->Add(Brask::ConfigScalar::MakeString(record.data(), record.size()));
        else
            Log("event " + std::to_string(i) + " of session " + std::to_string(session.id) + " cannot be written");
    }
    data->Add("events", events.get());
    data->Set("loadTimeStamp", book.loadStamp());
    // The stamp is the one rememberStamp took from the member's latest turn message that had one;
    // without any, both keys are left out.
    if (member.stamped) {
        data->Set("info_msg_id", member.lastStamp.eventId);
        data->Set("info_msg_order", member.lastStamp.order);
    }
    // Raised for the whole list, whatever part of it was sent, since the client said it already
    // has the events before first.
    member.eventsSeen = (int)session.events.size();
    return data;
}

namespace {

// ---- Messages ---------------------------------------------------------------

void loadSession(Server& server, SessionBook& book, User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = dataOf(message);
    // The hook sees the request before any lookup and may take it over: when it returns true,
    // nothing is answered here. It is not called for a message without data.
    if (data && book.watchLoad && book.watchLoad(user, *data))
        return;
    int id = data ? data->GetValueAsInt("sessionToLoad", -1) : -1;
    Session* session = book.find(id);
    Member* member = session ? session->member(user.name) : nullptr;
    // An unknown session and a known one the user is no member of get different errors.
    // LoadedAnswer is reached just when both session and member were found.
    Brask::Ptr<Brask::ConfigMapping> answer;
    if (!session)
        answer = loadError(id, "ErrDoesntExist");
    else if (!member)
        answer = loadError(id, "ErrUserPrivacySetting");
    else
        answer = LoadedAnswer(server, book, *session, *member, data->GetValueAsInt("lastSessionEvent", -1));
    // A server that answers wrongly: another game named, or a record of the
    // list that cannot be read.
    if (user.faults.loadAnswer == "other_session")
        answer->Set("sessionID", id + 1000);
    else if (user.faults.loadAnswer == "unreadable_events" && answer->HasSeq("events"))
        answer->GetValueAsSeq("events").push_back(Brask::ConfigScalar::MakeString("abc", 3));
    server.SendQuery(user, "session_loaded", answer.get());
}

// Works like a load, but always answers with the full event list and moves a new session to the
// running state first.
void startSession(Server& server, SessionBook& book, User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = dataOf(message);
    int id = data ? data->GetValueAsInt("sessionToStart", -1) : -1;
    Session* session = book.find(id);
    Member* member = session ? session->member(user.name) : nullptr;
    if (!session || !member) {
        server.SendQuery(user, "session_loaded", loadError(id, session ? "ErrUserPrivacySetting" : "ErrDoesntExist").get());
        return;
    }
    // The state can rise to 1 here but not fall: 0 becomes 1, while a finalized session stays at 2
    // and a locked one at 6.
    session->state = std::max(session->state, 1);
    server.SendQuery(user, "session_loaded", LoadedAnswer(server, book, *session, *member, -1).get());
}

// The session a member's message is about, or null (logged).
Session* sessionOfMember(SessionBook& book, User& user, Brask::ConfigMapping* data, const char* what)
{
    // Callers dereference data after a non-null result. Missing data looks up id -1, so -1 must
    // stay unused as a session id.
    int id = data ? data->GetValueAsInt("sessionID", -1) : -1;
    Session* session = book.find(id);
    if (session && session->member(user.name))
        return session;
    Log(std::string(what) + " from " + user.name + " for session " + std::to_string(id) + " ignored: not a member");
    return nullptr;
}

// Keeps the stamp for the member's next load answer. A message without one leaves the earlier
// stamp in place.
void rememberStamp(Member& member, Brask::ConfigMapping& data)
{
    if (!data.HasMap("info_msg_id"))
        return;
    Brask::ConfigMapping& stamp = data.GetValue("info_msg_id")->AsMapping();
    member.stamped = true;
    member.lastStamp = {stamp.GetValueAsInt("info_game_event_id", 0), stamp.GetValueAsInt("info_order", 0)};
}

// Handles both ends of a turn, with starts telling them apart. Any member may report for any
// users: the ids come from the message's "users" list, not from the sender.
void takeTurn(SessionBook& book, User& user, Brask::ConfigMapping& message, bool starts)
{
    Brask::ConfigMapping* data = dataOf(message);
    Session* session = sessionOfMember(book, user, data, starts ? "start of turn" : "end of turn");
    if (!session)
        return;
    // The member lookup cannot give null here, because sessionOfMember returned the session only
    // after finding this user in it.
    rememberStamp(*session->member(user.name), *data);
    std::vector<int> users;
    if (data->HasSeq("users"))
        for (const auto& item : data->GetValueAsSeq("users"))
            users.push_back(item ? item->AsInt() : 0);
    std::vector<int>& onTurn = session->onTurn;
    if (starts) {
        // A start replaces the list, so users still on turn from before are off it unless the
        // message names them again.
        onTurn = users;
        // The message gives the time in seconds and the deadline is in milliseconds: a time of 90
        // adds 90000 to the current time. Without a time the deadline is now.
        session->turnUntil = book.now() + 1000LL * data->GetValueAsLLInt("time", 0);
    } else {
        // An end removes the named users and leaves the others: {3, 4, 5} without {4} becomes {3,
        // 5}. Ids that are not on turn are ignored.
        onTurn.erase(std::remove_if(onTurn.begin(), onTurn.end(),
                                    [&](int id) { return std::find(users.begin(), users.end(), id) != users.end(); }),
                     onTurn.end());
        // The deadline is shared, so it stays while at least one user is still on turn.
        if (onTurn.empty())
            session->turnUntil = 0;
    }
    // Called last, so the hook finds the list and the deadline already updated.
    if (book.turnTaken)
        book.turnTaken(user, *session, *data, starts);
}

// Closes the session and answers the sender with a rank update. Each member's finalize message
// passes through here, so the hooks may run several times for one session.
void finalizeSession(Server& server, SessionBook& book, User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = dataOf(message);
    Session* session = sessionOfMember(book, user, data, "finalize");
    if (!session)
        return;
    // From state 2 on the session is missing from the running-games summary, and startSession does
    // not bring it back.
    session->state = 2;
    if (book.finalized)
        book.finalized(user, *session, *data);
    // Both a missing builder and a null result lead to an empty "updateConfig", so the client gets
    // its answer in either case.
    Brask::Ptr<Brask::Config> update = book.rankUpdate ? book.rankUpdate(user, *data) : nullptr;
    Brask::Ptr<Brask::ConfigMapping> main = new Brask::ConfigMapping();
    main->Add("updateConfig", update ? update.get() : new Brask::ConfigMapping());
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    answer->Add("main", main.get());
    server.SendTyped(user, "BRASK_ServerUpdateUserRankResponseMessage", answer.get());
}

// The member is marked and not removed. Its events are dropped and no more are sent to it as a
// member, yet it is still found in the session and may load it.
void userDroppedGame(SessionBook& book, User& user, Brask::ConfigMapping& message)
{
    if (Session* session = sessionOfMember(book, user, dataOf(message), "user_dropped_game"))
        session->member(user.name)->gone = true;
}

// Takes over only what the message brings; absent fields keep their recorded values, so a client
// may send a single change.
void updateUserData(User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = dataOf(message);
    if (!data)
        return;
    // For these two an empty string counts as absent and cannot clear a stored value. The color is
    // tested by its key, so 0 is accepted.
    for (const char* key : {"avatar", "sex"})
        if (!data->GetValueAsString(key, "").isEmpty())
            user.state->Set(key, data->GetValueAsString(key, ""));
    if (data->HasKey("color"))
        user.state->Set("color", data->GetValueAsInt("color", 0));
    Brask::String key = data->GetValueAsString("key", "");
    // A custom value is filed under the name the message gives in "key", next to values sent
    // earlier under other names. Without a name it is ignored.
    if (!key.isEmpty() && data->HasKey("custom")) {
        if (!user.state->HasMap("custom"))
            user.state->Add("custom", new Brask::ConfigMapping());
        user.state->GetValue("custom")->AsMapping().Add(key.c_str(), data->GetValue("custom").get());
    }
}

// A member asks to lock a session it cannot play on consistently.
void lockSession(SessionBook& book, User& user, Brask::ConfigMapping& message)
{
    // This message spells its key "sessionId", unlike the "sessionID" of the turn messages, so the
    // lookup is done here and not through sessionOfMember.
    Brask::ConfigMapping* data = dataOf(message);
    Session* session = data ? book.find(data->GetValueAsInt("sessionId", -1)) : nullptr;
    if (!session || !session->member(user.name)) {
        Log("lock request of " + user.name + " for a session it is not a member of: ignored");
        return;
    }
    // No answer is sent. Members find the new state in their next load answer, and the session
    // leaves the running-games summary because its state is no longer 1.
    session->state = kLockedSessionState;
    Log("session " + std::to_string(session->id) + " locked at the request of " + user.name);
}

// ---- Game events ------------------------------------------------------------

// Numbers the member's events in arrival order and relays each to every
// connected member, the sender included; others are dropped and counted.
void relayEvents(Server& server, SessionBook& book, User& sender, std::vector<EventMessage>& events)
{
    for (EventMessage& event : events) {
        // The session is looked up for each event, so one batch may mix sessions, and a dropped
        // event does not stop those after it.
        Session* session = book.find(event.sessionId);
        Member* member = session ? session->member(sender.name) : nullptr;
        if (!member || member->gone) {
            // This counter is also how actAs learns that its event was refused.
            ++book.droppedEvents;
            Log("game event from " + sender.name + " for session " + std::to_string(event.sessionId) +
                " dropped: not a member");
            continue;
        }
        RelaySessionEvent(server, *session, event);
    }
}

} // namespace

// Numbers, stores and sends one event. It does not check who sent it; relayEvents does that before
// calling. The event is changed in place and carries its id and timestamp afterwards.
void RelaySessionEvent(Server& server, Session& session, EventMessage& event)
{
    // The id is the list's size before the append: with 3 events stored, 0 to 2, the next gets 3.
    // Id and index thus stay equal, which LoadedAnswer needs to cut the list after a given event.
    event.eventId = (int32_t)session.events.size();
    // Zero means no time was given; a timestamp that is already set is kept.
    if (event.timestamp == 0)
        event.timestamp = nowMs();
    session.events.push_back(event);
    for (Member& to : session.members) {
        User* user = server.FindUser(to.name);
        // Members who are unknown, gone or offline are skipped and their seen count stays. The
        // event is already stored, so a later load can bring it.
        if (!user || to.gone || user->connections == 0)
            continue;
        server.SendEvent(*user, event);
        // Event id 4 makes the count 5, as ids start at 0. The max keeps the count from going
        // back.
        to.eventsSeen = std::max(to.eventsSeen, event.eventId + 1);
    }
    // Watchers get the same events, but no seen count is kept for them.
    for (const std::string& name : session.watchers) {
        User* user = server.FindUser(name);
        if (user && user->connections > 0)
            server.SendEvent(*user, event);
    }
}

namespace {

// ---- Commands ---------------------------------------------------------------

std::string textOf(Brask::ConfigMapping& command, const char* key)
{
    return command.GetValueAsString(key, "").c_str();
}

Brask::Ptr<Brask::ConfigMapping> okAnswer()
{
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    answer->Set("ok", true);
    return answer;
}

// {"members": [user names], "name", "seed", "version", "users", "settings",
// "slots", "server_data"}: a new open session; answers its "sessionID".
HttpAnswer createSession(Server& server, SessionBook& book, Brask::ConfigMapping& command)
{
    // An absent, wrongly typed or empty member list is refused before an id is taken.
    if (!command.HasSeq("members") || command.GetValueAsSeq("members").empty())
        return ErrorAnswer(400, "create_session takes members");
    // Built as a local and moved into the book at the end, so an error return on the way adds no
    // session.
    Session session;
    session.id = book.nextSessionId++;
    session.name = command.GetValueAsString("name", "Multiplayer Session").c_str();
    session.seed = command.GetValueAsInt("seed", 1);
    session.version = command.GetValueAsInt("version", 0);
    Brask::Ptr<Brask::ConfigSequence> users = new Brask::ConfigSequence();
    for (const auto& item : command.GetValueAsSeq("members")) {
        std::string name = item ? item->AsString().c_str() : "";
        if (name.empty())
            return ErrorAnswer(400, "a member without a name");
        // Members need not have connected before: the user record is fetched here, and userIdOf
        // below gives it an id that it keeps when it connects later.
        User& user = server.GetUser(name);
        Member member;
        member.name = name;
        session.members.push_back(member);
        Brask::Ptr<Brask::ConfigMapping> entry = new Brask::ConfigMapping();
        entry->Set("userID", userIdOf(book, user));
        entry->Set("login", (user.login.empty() ? name : user.login).c_str());
        users->Add(entry.get());
    }
    // A "users" list in the command replaces the one built from the members; the members
    // themselves still come from "members".
    session.users = command.HasSeq("users") ? command.GetValue("users") : Brask::Ptr<Brask::Config>(users.get());
    if (command.HasMap("settings"))
        session.settings = command.GetValue("settings");
    if (command.HasSeq("slots"))
        session.slots = command.GetValue("slots");
    if (command.HasMap("server_data"))
        session.serverData = command.GetValue("server_data");
    // Copied because the session is moved away in the next step, while the log line and the answer
    // still need its id.
    int id = session.id;
    book.sessions[id] = std::move(session);
    Log("session " + std::to_string(id) + " created");
    Brask::Ptr<Brask::ConfigMapping> answer = okAnswer();
    answer->Set("sessionID", id);
    return JsonAnswer(*answer);
}

// {"session": id} that session; {"user": name} the user's recorded data.
HttpAnswer sessionState(Server& server, SessionBook& book, Brask::ConfigMapping& command)
{
    Brask::Ptr<Brask::ConfigMapping> answer = okAnswer();
    answer->Set("droppedEvents", book.droppedEvents);
    // An unknown user is no error; the answer then simply has no "user" key.
    if (User* user = server.FindUser(textOf(command, "user")))
        answer->Add("user", user->state.get());
    Session* session = book.find(command.GetValueAsInt("session", -1));
    // Without a "session" key the general part is a complete answer. A key that names no known
    // session gives 404.
    if (!session)
        return command.HasKey("session") ? ErrorAnswer(404, "unknown session") : JsonAnswer(*answer);
    answer->Set("state", session->state);
    answer->Set("events", (int)session->events.size());
    answer->Set("turnUntil", session->turnUntil);
    Brask::Ptr<Brask::ConfigSequence> onTurn = new Brask::ConfigSequence();
    for (int id : session->onTurn)
        onTurn->AddScalar(id);
    answer->Add("onTurn", onTurn.get());
    Brask::Ptr<Brask::ConfigSequence> gone = new Brask::ConfigSequence();
    for (const Member& member : session->members)
        if (member.gone)
            gone->AddScalar(member.name.c_str());
    answer->Add("gone", gone.get());
    // With "with_events": every stored event as "<type>:<fields in hex>",
    // the fields as the frames carry them, for comparison with the clients'.
    if (command.GetValueAsBool("with_events", false)) {
        Brask::Ptr<Brask::ConfigSequence> list = new Brask::ConfigSequence();
        for (const EventMessage& stored : session->events)
            list->AddScalar(TestServerEvents::EventLine(stored.event.get(), server.Protocol()).c_str());
        answer->Add("eventList", list.get());
    }
    return JsonAnswer(*answer);
}

} // namespace

// Rebuilds an event from its type and hex fields, for stored state as well as for act_as. On
// success it sets out.event alone; session id, event id and timestamps are left to the caller. On
// failure out is unchanged and error says why.
bool EventFromHex(Server& server, const Brask::ConfigMapping& described, EventMessage& out, std::string& error)
{
    Brask::Ptr<Brask::BaseEvent> event =
        Brask::BaseEventFactory::GetInstance()->CreateEvent(Brask::QOR_APP_2, described.GetValueAsInt("type", -1));
    if (!event) {
        error = "no event of that type";
        return false;
    }
    std::string bytes;
    if (!HexBytes(described.GetValueAsString("hex", "").c_str(), bytes)) {
        error = "hex takes hexadecimal digits, two a byte";
        return false;
    }
    // Without bytes nothing is read, and the event stays as the factory made it.
    if (!bytes.empty()) {
        Brask::BitStream stream(reinterpret_cast<unsigned char*>(bytes.data()), (unsigned int)bytes.size(), true);
        Brask::BitStreamFormatter formatter(&stream);
        // Fields are read with the server's protocol version, the same one eventTree writes them
        // with, so both sides agree on the layout.
        Brask::Serializer serializer{&formatter, server.Protocol(), false, Brask::QOR_APP_2};
        if (event->Serialize(serializer) != Brask::SERIALIZATION_OK) {
            error = "the event's fields do not read";
            return false;
        }
    }
    out.event = event;
    return true;
}

namespace {

// {"user": a member, "session": id, "event": {"type", "hex"}} sends a game
// event as that user; {"user", "message": envelope} a message.
HttpAnswer actAs(Server& server, SessionBook& book, Brask::ConfigMapping& command)
{
    // Sends through the same paths as a real client: events go through relayEvents, messages
    // through the server's dispatch. The user needs no connection. If a command has both "event"
    // and "message", the event is taken.
    std::string name = textOf(command, "user");
    if (name.empty())
        return ErrorAnswer(400, "act_as takes a user");
    User& user = server.GetUser(name);
    book.knownUsers.insert(name);
    if (command.HasMap("event")) {
        EventMessage event;
        std::string error;
        if (!EventFromHex(server, command.GetValue("event")->AsMapping(), event, error))
            return ErrorAnswer(400, error);
        // A missing session reads as -1, finds no member and ends in the 409 below.
        event.sessionId = command.GetValueAsInt("session", -1);
        std::vector<EventMessage> events{event};
        // relayEvents returns nothing, so a refusal is seen by comparing the drop counter: 2
        // before and 3 after means this event was dropped.
        int droppedBefore = book.droppedEvents;
        relayEvents(server, book, user, events);
        if (book.droppedEvents != droppedBefore)
            return ErrorAnswer(409, name + " is not a member of that session");
    } else if (command.HasMap("message")) {
        Brask::Ptr<Brask::Config> message = command.GetValue("message");
        // These two only serve the error text, which names the message id or, if that is empty,
        // the query.
        std::string type = message->AsMapping().GetValueAsString("messageID", "").c_str();
        std::string query = message->AsMapping().GetValueAsString("query", "").c_str();
        if (!server.Dispatch(user, message->AsMapping()))
            return ErrorAnswer(404, "no handler for '" + (type.empty() ? query : type) + "'");
    } else {
        return ErrorAnswer(400, "act_as takes event or message");
    }
    return JsonAnswer(*okAnswer());
}

// ---- Remote control and the running-games summary -----------------------------

// {"user", "session"}: "QOR_PuppetMasterMsg" to a connected member: the
// session is now driven from that device.
HttpAnswer puppetMaster(Server& server, SessionBook& book, Brask::ConfigMapping& command)
{
    User* user = server.FindUser(textOf(command, "user"));
    Session* session = book.find(command.GetValueAsInt("session", -1));
    // The user, the session and the membership are checked together and share one 404. A valid
    // member who is offline gets 409 instead, as there is nobody to send to.
    if (!user || !session || !session->member(user->name))
        return ErrorAnswer(404, "puppet_master takes a member of a known session");
    if (user->connections == 0)
        return ErrorAnswer(409, user->name + " is not connected");
    Brask::Ptr<Brask::ConfigMapping> data = new Brask::ConfigMapping();
    data->Set("session_id", session->id);
    server.SendTyped(*user, "QOR_PuppetMasterMsg", data.get());
    return JsonAnswer(*okAnswer());
}

// {"user", "gameID"}: "user_online_games_info" built from the user's running
// sessions (SendOnlineGamesInfo).
HttpAnswer onlineGamesInfo(Server& server, SessionBook& book, Brask::ConfigMapping& command)
{
    User* user = server.FindUser(textOf(command, "user"));
    // Unlike puppetMaster, an unknown user and an offline one get the same 409.
    if (!user || user->connections == 0)
        return ErrorAnswer(409, "online_games_info takes a connected user");
    SendOnlineGamesInfo(server, book, *user, command.GetValueAsInt("gameID", 0));
    return JsonAnswer(*okAnswer());
}

} // namespace

// Collects the user's sessions in state 1 and sends them in one query. If sessions 3, 5 and 8 run
// and the user is on turn in 5 and 8, met in that order, "runningSessions" has all three,
// "sessionIDs" has 5 and 8, the count is 2 and "on_turn_sessionID" is 5.
void SendOnlineGamesInfo(Server& server, SessionBook& book, User& user, int gameId)
{
    const int userId = userIdOf(book, user);
    Brask::Ptr<Brask::ConfigMapping> data = new Brask::ConfigMapping();
    data->Set("userID", userId);
    data->Set("gameID", gameId);
    Brask::Ptr<Brask::ConfigSequence> ids = new Brask::ConfigSequence();
    Brask::Ptr<Brask::ConfigSequence> running = new Brask::ConfigSequence();
    int onTurnCount = 0;
    for (auto& [id, session] : book.sessions) {
        if (session.state != 1 || !session.member(user.name))
            continue;
        Brask::Ptr<Brask::ConfigMapping> entry = new Brask::ConfigMapping();
        entry->Set("sessionID", id);
        entry->Set("session_name", session.name.c_str());
        running->Add(entry.get());
        // The session is already in the running list at this point; the skip keeps it out of the
        // on-turn ids and the count.
        if (std::find(session.onTurn.begin(), session.onTurn.end(), userId) == session.onTurn.end())
            continue;
        ids->AddScalar(id);
        // The postfix increment counts each on-turn session but lets just the first one fill these
        // two keys. With none on turn they are absent and the count is 0.
        if (onTurnCount++ == 0) {
            data->Set("on_turn_sessionID", id);
            data->Set("on_turn_session_name", session.name.c_str());
        }
    }
    data->Set("on_turn_count", onTurnCount);
    data->Add("sessionIDs", ids.get());
    data->Add("runningSessions", running.get());
    server.SendQuery(user, "user_online_games_info", data.get());
}

namespace {

// Holds weak pointers so that this registry does not keep a book alive; the handlers registered on
// the server own it. The static inside the function is created on first use.
std::map<const Server*, std::weak_ptr<SessionBook>>& booksByServer()
{
    static std::map<const Server*, std::weak_ptr<SessionBook>> books;
    return books;
}

} // namespace

// Gives null for a server without session features and also when its book is gone, since lock on
// an expired pointer returns an empty one. Callers must check.
std::shared_ptr<SessionBook> SessionBookOf(Server& server)
{
    auto found = booksByServer().find(&server);
    return found == booksByServer().end() ? nullptr : found->second.lock();
}

// Creates the one book for this server and ties every handler to it. The lambdas hold the book by
// shared pointer but the server by reference, so they must not outlive the server.
void InstallSessionFeatures(Server& server, RankUpdateBuilder rankUpdate)
{
    auto book = std::make_shared<SessionBook>();
    // From here on SessionBookOf finds the book. A second install on the same server would put a
    // new book in this place.
    booksByServer()[&server] = book;
    book->rankUpdate = std::move(rankUpdate);
    server.OnControl("create_session",
                     [&server, book](Brask::ConfigMapping& command) { return createSession(server, *book, command); });
    server.OnControl("session_state",
                     [&server, book](Brask::ConfigMapping& command) { return sessionState(server, *book, command); });
    server.OnControl("act_as", [&server, book](Brask::ConfigMapping& command) { return actAs(server, *book, command); });

    // Gives each connecting user an id up front, so that the id exists before any session names
    // the user.
    server.OnConnected([book](User& user) { userIdOf(*book, user); });
    server.OnMessage("BRASK_LoadSessionMsg", [&server, book](User& user, Brask::ConfigMapping& message) {
        loadSession(server, *book, user, message);
    });
    server.OnMessage("BRASK_StartSessionMsg", [&server, book](User& user, Brask::ConfigMapping& message) {
        startSession(server, *book, user, message);
    });
    // Start and end of a turn share takeTurn; the last argument is the one difference between the
    // two registrations.
    server.OnMessage("BRASK_StartTurnMessage",
                     [book](User& user, Brask::ConfigMapping& message) { takeTurn(*book, user, message, true); });
    server.OnMessage("BRASK_EndTurnMessage",
                     [book](User& user, Brask::ConfigMapping& message) { takeTurn(*book, user, message, false); });
    // Two message names lead to the same handling, so a client may finalize with either.
    for (const char* finalize : {"BRASK_FinalizeGameSessionMessage", "VURN_VURNFinalizeGameSessionMessage"})
        server.OnMessage(finalize, [&server, book](User& user, Brask::ConfigMapping& message) {
            finalizeSession(server, *book, user, message);
        });
    server.OnMessage("user_dropped_game",
                     [book](User& user, Brask::ConfigMapping& message) { userDroppedGame(*book, user, message); });
    server.OnMessage("BRASK_UserDataUpdateMsg",
                     [](User& user, Brask::ConfigMapping& message) { updateUserData(user, message); });
    server.OnMessage("QOR_LockSessionRequestMessage",
                     [book](User& user, Brask::ConfigMapping& message) { lockSession(*book, user, message); });
    server.OnEvents([&server, book](User& user, std::vector<EventMessage>& events) {
        relayEvents(server, *book, user, events);
    });
    server.OnControl("puppet_master",
                     [&server, book](Brask::ConfigMapping& command) { return puppetMaster(server, *book, command); });
    server.OnControl("online_games_info",
                     [&server, book](Brask::ConfigMapping& command) { return onlineGamesInfo(server, *book, command); });
    InstallTurnFeatures(server, book);
    // Hands over the same book the handlers hold, so a state load fills the sessions they work on.
    KeepSessionState(server, book);
}

} // namespace TestServer
