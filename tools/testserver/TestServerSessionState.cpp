// The session book in the state folder: "sessions.json" holds the counters
// (next session and user ids, the server's clock offset), and each session
// its own "sessions-<id>.json": members, settings, the ordered game events
// as the frames carry them, whose turn it is and each member's turn clock.
#include "TestServerSessions.h"

#include "support/TestServerEventLine.h"

#include <map>
#include <memory>
#include <string>

namespace TestServer {

namespace {

// A null value leaves the key out altogether, and treeOf turns a missing key back into null. A
// session saved without settings is thus read back without them, not with an empty map.
void addTree(Brask::ConfigMapping& tree, const char* key, const Brask::Ptr<Brask::Config>& value)
{
    if (value)
        tree.Add(key, value.get());
}

Brask::Ptr<Brask::Config> treeOf(const Brask::ConfigMapping& tree, const char* key)
{
    return tree.HasKey(key) ? tree.GetValue(key) : nullptr;
}

// Renders one event as an entry that EventFromHex can rebuild: the type number for the event
// factory and the fields as hex digits. Session id and event id are left out because readSession
// derives them from the file and the position in the list.
Brask::Ptr<Brask::ConfigMapping> eventTree(Server& server, const EventMessage& stored)
{
    const std::string line = TestServerEvents::EventLine(stored.event.get(), server.Protocol());
    // The line has the form type, colon, hex digits, so "12:0a0b" gives "0a0b". Without a colon
    // find returns npos, npos + 1 wraps to 0 and the whole line is kept.
    const size_t colon = line.find(':');
    Brask::Ptr<Brask::ConfigMapping> entry = new Brask::ConfigMapping();
    entry->Set("type", stored.event ? int(stored.event->GetType()) : -1);
    entry->Set("hex", line.substr(colon + 1).c_str());
    entry->Set("timestamp", (long long)stored.timestamp);
    // This is the event's own timestamp, apart from the message's timestamp above. The key is
    // written just when the event has one, so the reader can tell an unset value from 0.
    if (stored.event && stored.event->HasTimestamp())
        entry->Set("event_timestamp", stored.event->GetTimestamp());
    return entry;
}

// Stored events never change: each is written out once and kept so.
using EventTrees = std::vector<Brask::Ptr<Brask::ConfigMapping>>;

// Builds the session's tree anew at each save, except for the event entries: those come from
// written, which the caller keeps per session from one save to the next.
Brask::Ptr<Brask::ConfigMapping> sessionTree(Server& server, const Session& session, EventTrees& written)
{
    Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
    tree->Set("id", session.id);
    tree->Set("name", session.name.c_str());
    tree->Set("seed", session.seed);
    tree->Set("version", session.version);
    tree->Set("state", session.state);
    // The tree takes the node first and the loop fills it through the raw pointer afterwards. The
    // other lists and the clocks map below are built the same way.
    auto* members = new Brask::ConfigSequence();
    tree->Add("members", members);
    for (const Member& member : session.members) {
        auto* entry = new Brask::ConfigMapping();
        entry->Set("name", member.name.c_str());
        entry->Set("gone", member.gone);
        entry->Set("events_seen", member.eventsSeen);
        entry->Set("stamped", member.stamped);
        entry->Set("stamp_event", member.lastStamp.eventId);
        entry->Set("stamp_order", member.lastStamp.order);
        members->Add(entry);
    }
    addTree(*tree, "users", session.users);
    addTree(*tree, "settings", session.settings);
    addTree(*tree, "slots", session.slots);
    addTree(*tree, "server_data", session.serverData);
    auto* events = new Brask::ConfigSequence();
    tree->Add("events", events);
    // More cached entries than events means the cache belongs to another list, so it starts over.
    // With 5 cached and 3 events all 3 are rendered again; with 3 cached and 5 events the loop
    // renders just events 3 and 4.
    if (written.size() > session.events.size())
        written.clear();
    for (size_t i = written.size(); i < session.events.size(); ++i)
        written.push_back(eventTree(server, session.events[i]));
    for (const Brask::Ptr<Brask::ConfigMapping>& entry : written)
        events->Add(entry.get());
    // The list is a temporary that ends with this statement, so the tree must hold its own
    // reference by then.
    tree->Add("on_turn", StateIntList(session.onTurn).get());
    tree->Set("turn_until", session.turnUntil);
    auto* watchers = new Brask::ConfigSequence();
    tree->Add("watchers", watchers);
    for (const std::string& name : session.watchers)
        watchers->AddScalar(name.c_str());

    const SessionTurns& turns = session.turns;
    auto* clocks = new Brask::ConfigMapping();
    tree->Add("turns", clocks);
    clocks->Set("time_reserve", turns.timeReserveSeconds);
    clocks->Set("time_for_poll", turns.timeForPollSeconds);
    clocks->Set("message_number", turns.timeParametersNumber);
    clocks->Add("time_parameters_from", StateIntList(turns.timeParametersFrom).get());
    auto* users = new Brask::ConfigSequence();
    clocks->Add("users", users);
    for (const auto& [id, clock] : turns.users) {
        auto* entry = new Brask::ConfigMapping();
        entry->Set("user_id", id);
        entry->Set("on_turn", clock.onTurn);
        entry->Set("turn_start_ms", clock.turnStartMs);
        entry->Set("timeout_ms", clock.timeoutMs);
        entry->Set("reserve_ms", clock.reserveMs);
        entry->Set("replaced", clock.replaced);
        users->Add(entry);
    }
    auto* stats = new Brask::ConfigSequence();
    clocks->Add("finalize_stats", stats);
    for (const Brask::Ptr<Brask::Config>& entry : turns.finalizeStats)
        stats->Add(entry.get());
    return tree;
}

// Reads what sessionTree wrote under "turns". On false the error is set and turns may already be
// partly filled; load then drops the whole session, so the partial clocks go with it.
bool readTurns(const Brask::ConfigMapping& tree, SessionTurns& turns, std::string& error)
{
    std::vector<Brask::ConfigMapping*> users;
    if (!StateInts(tree, "time_parameters_from", turns.timeParametersFrom) || !StateList(tree, "users", users) ||
        (tree.HasKey("finalize_stats") && !tree.HasSeq("finalize_stats"))) {
        error = "turns hold lists of senders, clocks and results";
        return false;
    }
    // A missing reserve or poll time reads as -1, which keeps it apart from a stored 0. The
    // per-user reserve_ms below follows the same rule.
    turns.timeReserveSeconds = tree.GetValueAsLLInt("time_reserve", -1);
    turns.timeForPollSeconds = tree.GetValueAsLLInt("time_for_poll", -1);
    turns.timeParametersNumber = tree.GetValueAsInt("message_number", 0);
    for (Brask::ConfigMapping* entry : users) {
        // The index operator creates the clock on first use, so two entries with the same user_id
        // end up as one clock holding the later entry's values.
        TurnUser& clock = turns.users[entry->GetValueAsInt("user_id", 0)];
        clock.onTurn = entry->GetValueAsBool("on_turn", false);
        clock.turnStartMs = entry->GetValueAsLLInt("turn_start_ms", 0);
        clock.timeoutMs = entry->GetValueAsLLInt("timeout_ms", 0);
        clock.reserveMs = entry->GetValueAsLLInt("reserve_ms", -1);
        clock.replaced = entry->GetValueAsBool("replaced", false);
    }
    if (tree.HasSeq("finalize_stats"))
        for (const Brask::Ptr<Brask::Config>& entry : tree.GetValueAsSeq("finalize_stats"))
            turns.finalizeStats.push_back(entry);
    return true;
}

// Fills a fresh session from its file. It stops at the first bad member, event or turn entry with
// error set, and the caller must discard the session then.
bool readSession(Server& server, const Brask::ConfigMapping& tree, Session& session, std::string& error)
{
    session.id = tree.GetValueAsInt("id", 0);
    std::vector<Brask::ConfigMapping*> members, events;
    // A missing id reads as 0 and is refused with the negative ones. Watchers and turns may be
    // absent, but a value of the wrong kind under either key is an error.
    if (session.id <= 0 || !StateList(tree, "members", members) || !StateList(tree, "events", events) ||
        !StateInts(tree, "on_turn", session.onTurn) || (tree.HasKey("watchers") && !tree.HasSeq("watchers")) ||
        (tree.HasKey("turns") && !tree.HasMap("turns"))) {
        error = "a session needs an id, lists of members, events and users on turn";
        return false;
    }
    session.name = tree.GetValueAsString("name", "").c_str();
    session.seed = tree.GetValueAsInt("seed", 0);
    session.version = tree.GetValueAsInt("version", 0);
    session.state = tree.GetValueAsInt("state", 0);
    for (Brask::ConfigMapping* entry : members) {
        Member member;
        member.name = entry->GetValueAsString("name", "").c_str();
        if (member.name.empty()) {
            error = "a member without a name";
            return false;
        }
        member.gone = entry->GetValueAsBool("gone", false);
        member.eventsSeen = entry->GetValueAsInt("events_seen", 0);
        member.stamped = entry->GetValueAsBool("stamped", false);
        member.lastStamp = {entry->GetValueAsInt("stamp_event", 0), entry->GetValueAsInt("stamp_order", 0)};
        session.members.push_back(member);
    }
    // These four stay null when absent; LoadedAnswer puts empty values in their place when it
    // answers a client.
    session.users = treeOf(tree, "users");
    session.settings = treeOf(tree, "settings");
    session.slots = treeOf(tree, "slots");
    session.serverData = treeOf(tree, "server_data");
    for (Brask::ConfigMapping* entry : events) {
        EventMessage stored;
        std::string why;
        if (!EventFromHex(server, *entry, stored, why)) {
            // Only events that were read are appended, so the list's size is the index of the
            // failing one: after two good entries the text starts with "event 2: ".
            error = "event " + std::to_string(session.events.size()) + ": " + why;
            return false;
        }
        stored.sessionId = session.id;
        // The position in the file is the event id, the same rule RelaySessionEvent follows for
        // new events. Reordering or removing entries would renumber the events behind them.
        stored.eventId = int32_t(session.events.size());
        stored.timestamp = entry->GetValueAsLLInt("timestamp", 0);
        if (entry->HasKey("event_timestamp"))
            stored.event->SetTimestamp(entry->GetValueAsLLInt("event_timestamp", 0));
        session.events.push_back(stored);
    }
    session.turnUntil = tree.GetValueAsLLInt("turn_until", 0);
    if (tree.HasSeq("watchers"))
        for (const Brask::Ptr<Brask::Config>& item : tree.GetValueAsSeq("watchers"))
            if (item && item->IsScalar())
                session.watchers.insert(item->AsString().c_str());
    // A file without turns is complete and leaves the session's default clocks; otherwise the
    // result of readTurns decides.
    return !tree.HasMap("turns") || readTurns(tree.GetValue("turns")->AsMapping(), session.turns, error);
}

void save(Server& server, const SessionBook& book, std::map<int, EventTrees>& written, StateFiles& files)
{
    Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
    tree->Set("next_session_id", book.nextSessionId);
    tree->Set("next_user_id", book.nextUserId);
    tree->Set("dropped_events", book.droppedEvents);
    tree->Set("clock_offset_ms", book.clockOffsetMs);
    auto* known = new Brask::ConfigSequence();
    tree->Add("known_users", known);
    for (const std::string& name : book.knownUsers)
        known->AddScalar(name.c_str());
    files[""] = tree.get();
    // The key is the bare id as text, which load compares with the id inside the file. The first
    // save of a session makes an empty cache here and renders its whole history; later saves add
    // the new events.
    for (const auto& [id, session] : book.sessions)
        files[std::to_string(id)] = sessionTree(server, session, written[id]).get();
}

// Reads the counters first, then the session files. The book is filled along the way, so after a
// false return it can hold part of the state.
bool load(Server& server, SessionBook& book, const StateFiles& files, std::string& error)
{
    const Brask::ConfigMapping* tree = StateTree(files, "", error);
    if (!tree)
        return false;
    // Both counters are required because new ids are taken from them: starting again at a lower
    // number could hand out an id that a stored session or user already has.
    if (!tree->HasScalar("next_session_id") || !tree->HasScalar("next_user_id") ||
        (tree->HasKey("known_users") && !tree->HasSeq("known_users"))) {
        error = "sessions.json needs the next session and user ids";
        return false;
    }
    book.nextSessionId = tree->GetValueAsInt("next_session_id", book.nextSessionId);
    book.nextUserId = tree->GetValueAsInt("next_user_id", book.nextUserId);
    book.droppedEvents = tree->GetValueAsInt("dropped_events", 0);
    book.clockOffsetMs = tree->GetValueAsLLInt("clock_offset_ms", 0);
    if (tree->HasSeq("known_users"))
        for (const Brask::Ptr<Brask::Config>& item : tree->GetValueAsSeq("known_users"))
            if (item && item->IsScalar())
                book.knownUsers.insert(item->AsString().c_str());
    for (const auto& [key, file] : files) {
        if (key.empty())
            continue;
        Session session;
        std::string why;
        // The key must match the id exactly as to_string writes it, so key "7" with id 8 is
        // refused, and so is "07" with id 7. In both cases why is empty and the fallback text is
        // used.
        if (!file || !file->IsMap() || !readSession(server, file->AsMapping(), session, why) ||
            key != std::to_string(session.id)) {
            error = "session file " + key + ": " + (why.empty() ? "its id is not its name's" : why);
            return false;
        }
        const int id = session.id;
        book.sessions[id] = std::move(session);
    }
    return true;
}

} // namespace

// Registers the save and load callbacks under "sessions". Both hold the same book as the message
// handlers, so loaded sessions are visible to them at once. The server is captured by reference
// and must outlive the callbacks.
void KeepSessionState(Server& server, const std::shared_ptr<SessionBook>& book)
{
    // Shared by pointer so that the event cache lives as long as the save callback and serves each
    // later save.
    auto written = std::make_shared<std::map<int, EventTrees>>();
    server.KeepState(
        "sessions", [&server, book, written](StateFiles& files) { save(server, *book, *written, files); },
        [&server, book](const StateFiles& files, std::string& error) { return load(server, *book, files, error); });
}

} // namespace TestServer
