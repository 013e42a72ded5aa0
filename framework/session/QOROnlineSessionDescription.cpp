/*
 * Turns the server's mapping into plain fields in one pass of the constructor, testing each key's
 * kind before reading it. Nested parts stay configuration nodes, held by pointer.
 */
#include "QOROnlineSessionDescription.h"

namespace QOR {

namespace {

// Points at the node inside the parsed tree instead of copying it, so a change made through the
// result shows in the source too. Callers check that the key exists first.
Brask::Ptr<Brask::Config> child(const Brask::Config& map, const char* key) {
    return Brask::Ptr<Brask::Config>(const_cast<Brask::Config*>(&map[key]));
}

} // namespace

OnlineSessionDescription::OnlineSessionDescription(const Brask::Ptr<Brask::Config>& data) {
    if (!data || !data->IsMap() || !data->HasScalar("seed"))
        return;
    const Brask::Config& map = *data;
    seed = map["seed"].AsInt();
    sessionName = map.HasScalar("sessionName") ? map["sessionName"].AsString() : Brask::String("Multiplayer Session");
    if (map.HasScalar("sessionID"))
        sessionId = map["sessionID"].AsInt();
    if (map.HasScalar("version"))
        version = map["version"].AsInt();
    if (map.HasScalar("state"))
        state = map["state"].AsInt();
    userEventsSeen = map.HasScalar("user_events_seen") ? map["user_events_seen"].AsInt() : -1;
    if (map.HasScalar("finished_session_seen"))
        finishedSessionSeen = map["finished_session_seen"].AsBool();
    // Without a user list the fields below keep their defaults, although those above are already
    // filled.
    if (!map.HasSeq("users"))
        return;
    users = child(map, "users");
    if (map.HasScalar("spectating"))
        spectating = map["spectating"].AsBool();
    // spectating starts as true, so data that lacks the key also skips this one.
    if (!spectating && map.HasScalar("spectating_finished"))
        spectatingFinished = map["spectating_finished"].AsBool();
    if (map.HasMap("settings"))
        settings = child(map, "settings");
    if (map.HasSeq("slots"))
        slots = child(map, "slots");
    if (map.HasMap("server_data"))
        serverData = child(map, "server_data");
    if (map.HasScalar("puppetMaster"))
        puppetMaster = map["puppetMaster"].AsBool();
}

} // namespace QOR
