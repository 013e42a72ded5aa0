// Who is who, and the online states: a user is in the lobby from the
// opening of their game connection, offline when the last one ends, and
// wherever "set_client_online_state" says in between (in a session: the one
// it last asked to enter). Changes go to related users, to those who play or
// watch a session with the user, and to those who said they are in the
// lobby: a connection that never said where it is and shares no session
// (most tests' connections) hears nobody else's.
#include "TestServerSocial.h"

#include "BraskUtils.h"
#include "TestServerLog.h"
#include "TestServerSessions.h"

#include <chrono>

namespace TestServer {

// Notes the id under the user's name, so that UserById and TellPresence can find the user later.
// The handlers in InstallSocialFeatures call it first, because a user who was never noted is
// passed over when presence is told.
int Social::Know(User& user) {
    const int id = user.state->GetValueAsInt("userID", 0);
    if (id > 0)
        names[id] = user.name;
    return id;
}

// Goes from id to name and from name to user on each call and keeps no User pointer. A name
// restored from the state folder may have no user on the server yet, so callers must expect null
// even for a known id.
User* Social::UserById(int userId) {
    auto found = names.find(userId);
    return found == names.end() ? nullptr : server.FindUser(found->second);
}

bool Social::IsOnline(int userId) {
    User* user = UserById(userId);
    return user && user->connections > 0;
}

long long Social::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// An id without a user still gives a full record, with empty login and avatar. The presence lookup
// creates a missing entry with its defaults, so an id never seen before reads as offline (3) with
// game 2.
Brask::Ptr<Brask::ConfigMapping> Social::AccountOf(int userId) {
    Brask::Ptr<Brask::ConfigMapping> account(new Brask::ConfigMapping());
    account->Set("userID", userId);
    User* user = UserById(userId);
    account->Set("login", user ? user->login.c_str() : "");
    account->Set("avatar", user ? user->state->GetValueAsString("avatar", "").c_str() : "");
    const Presence& where = presence[userId];
    account->Set("online_state", Brask::Utils::GetOnlineStateAsStr(Brask::BraskOnlineState::OnlineState(where.state)).c_str());
    account->Set("gameID", where.gameId);
    return account;
}

// Looking up a pair without a record creates one with type 0, not seen and lastUpdate 0, and that
// entry is saved with the others from then on.
Brask::Ptr<Brask::ConfigMapping> Social::RecordOf(int owner, int other) {
    const SocialRelation& relation = relations[owner][other];
    Brask::Ptr<Brask::ConfigMapping> record(new Brask::ConfigMapping());
    record->Set("targetID", other);
    record->Set("lastUpdate", relation.lastUpdate);
    record->Set("type", relation.type);
    record->Set("seen", relation.seen);
    record->Add("onlineAccount", AccountOf(other).get());
    return record;
}

// Replaces the whole record of this one direction, with a fresh stamp even when the type stays the
// same. The other user's view of the owner is a separate entry and needs its own call.
void Social::SetRelation(int owner, int other, int type, bool seen) {
    relations[owner][other] = SocialRelation{type, seen, NowMs()};
}

// Uses find instead of the index operator, so that asking leaves no empty entry behind; no record
// reads as type 0.
int Social::RelationType(int owner, int other) const {
    auto list = relations.find(owner);
    if (list == relations.end())
        return 0;
    auto found = list->second.find(other);
    return found == list->second.end() ? 0 : found->second.type;
}

// Copies the presence into the user's own state, where code that holds only the User can read it.
// It has to run again after each change of presence; TellPresence does so before it sends
// anything.
void Social::NotePresence(int userId) {
    User* user = UserById(userId);
    if (!user)
        return;
    const Presence& where = presence[userId];
    user->state->Set(kPresenceState, where.state);
    user->state->Set(kPresenceSession, where.sessionId);
    user->state->Set(kPresenceGame, where.gameId);
}

// The server names of those who play or watch a session with the user.
std::set<std::string> Social::TableMates(int userId) {
    std::set<std::string> mates;
    User* user = UserById(userId);
    std::shared_ptr<SessionBook> book = SessionBookOf(server);
    if (!user || !book)
        return mates;
    // Members and watchers of a session count alike. With members A and B and watcher C, A gets B
    // and C, while a session without A adds nothing. Neither the session's state nor a member's
    // gone flag is looked at.
    for (auto& [id, session] : book->sessions) {
        std::set<std::string> around(session.watchers);
        for (const Member& member : session.members)
            around.insert(member.name);
        if (around.count(user->name))
            mates.insert(around.begin(), around.end());
    }
    // The user was merged in with the rest of each table and is taken out once at the end.
    mates.erase(user->name);
    return mates;
}

void Social::TellPresence(int userId) {
    NotePresence(userId);
    // This reference stays valid through the loop below although presence[id] may add entries
    // there, because inserting into a std::map does not move its elements.
    const Presence& where = presence[userId];
    const std::set<std::string> mates = TableMates(userId);
    Brask::Ptr<Brask::ConfigMapping> update(new Brask::ConfigMapping());
    update->Set("userID", userId);
    update->Set("timestamp", std::to_string(NowMs()).c_str());
    update->Set("state", where.state);
    update->Set("gameID", where.gameId);
    update->Set("online_session_id", where.sessionId);
    for (const auto& [id, name] : names) {
        // IsOnline is true only if UserById finds a user, so the dereference in the send below
        // always has a target.
        if (id == userId || !IsOnline(id))
            continue;
        // A record in either direction is enough, whatever its type; an ignored or declined user
        // counts as related here too.
        const bool related = relations[id].count(userId) != 0 || relations[userId].count(id) != 0;
        // State 0 alone does not suffice, since connecting already sets it; told becomes true only
        // once the client has sent its own state.
        if (related || mates.count(name) || (presence[id].state == 0 && presence[id].told))
            server.SendTyped(*UserById(id), "QOR_LobbyUserStatusUpdate", update.get());
    }
}

namespace {

// Who is who and the friends and ignore lists; the online states are the
// connections' and start over.
void keepFriends(Server& server, const std::shared_ptr<Social>& social) {
    // Saves both maps as flat lists in one file with the empty key, which the state folder names
    // friends.json. Presence is left out, so after a restart everyone reads as offline until they
    // connect.
    server.KeepState(
        "friends",
        [social](StateFiles& files) {
            Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
            auto* names = new Brask::ConfigSequence();
            tree->Add("names", names);
            for (const auto& [id, name] : social->names) {
                auto* entry = new Brask::ConfigMapping();
                entry->Set("user_id", id);
                entry->Set("name", name.c_str());
                names->Add(entry);
            }
            auto* relations = new Brask::ConfigSequence();
            tree->Add("relations", relations);
            for (const auto& [owner, others] : social->relations)
                for (const auto& [other, relation] : others) {
                    auto* entry = new Brask::ConfigMapping();
                    entry->Set("owner", owner);
                    entry->Set("other", other);
                    entry->Set("type", relation.type);
                    entry->Set("seen", relation.seen);
                    entry->Set("last_update", relation.lastUpdate);
                    relations->Add(entry);
                }
            files[""] = tree.get();
        },
        [social](const StateFiles& files, std::string& error) {
            const Brask::ConfigMapping* tree = StateTree(files, "", error);
            // These pointers lead into the tree held by files and are used only within this call.
            std::vector<Brask::ConfigMapping*> names, relations;
            if (!tree)
                return false;
            if (!StateList(*tree, "names", names) || !StateList(*tree, "relations", relations)) {
                error = "friends need lists of names and relations";
                return false;
            }
            for (const Brask::ConfigMapping* entry : names)
                social->names[entry->GetValueAsInt("user_id", 0)] = entry->GetValueAsString("name", "").c_str();
            for (const Brask::ConfigMapping* entry : relations) {
                // Creates the pair's record or overwrites it, so if a pair is listed twice the
                // last entry wins. Absent fields fall back to type 0, not seen and stamp 0.
                SocialRelation& relation =
                    social->relations[entry->GetValueAsInt("owner", 0)][entry->GetValueAsInt("other", 0)];
                relation.type = entry->GetValueAsInt("type", 0);
                relation.seen = entry->GetValueAsBool("seen", false);
                relation.lastUpdate = entry->GetValueAsLLInt("last_update", 0);
            }
            return true;
        });
}

} // namespace

void InstallSocialFeatures(Server& server) {
    // The callbacks below capture this shared pointer, which keeps the one Social object alive for
    // as long as any of them exists.
    auto social = std::make_shared<Social>(server);
    keepFriends(server, social);
    InstallChat(server, social);
    InstallRelations(server, social);

    server.OnConnected([social](User& user) {
        if (const int id = social->Know(user)) {
            // A new connection starts in the lobby without having told so, and any session it had
            // asked to enter is forgotten. Only the game id is carried over from before.
            social->presence[id] = Presence{0, social->presence[id].gameId, -1, false};
            social->TellPresence(id);
        }
    });
    server.OnDisconnected([social](User& user) {
        if (const int id = social->Know(user)) {
            // State, session and the game id last used are what the others are told; told and
            // entering keep their old values until the next connection resets them.
            social->presence[id].state = 3;
            social->presence[id].sessionId = -1;
            social->TellPresence(id);
        }
    });
    server.OnControl("social", [&server, social](Brask::ConfigMapping& command) {
        User* user = server.FindUser(command.GetValueAsString("user", "").c_str());
        if (!user)
            return ErrorAnswer(404, "unknown user");
        const int id = social->Know(*user);
        Brask::Ptr<Brask::ConfigMapping> answer(new Brask::ConfigMapping());
        answer->Set("ok", true);
        answer->Set("userID", id);
        answer->Set("online_state", social->presence[id].state);
        answer->Set("chatDropped", user->state->GetValueAsInt("chatDropped", 0));
        return JsonAnswer(*answer);
    });
    // The session a user enters is where its next "in a session" is.
    auto entering = [social](const char* key) {
        // Only remembers the session id and tells nobody; the presence changes when the client
        // reports state 1. A load of session 12 followed by state 1 gives sessionId 12, followed
        // by state 2 it gives -1. A message with _doNotEnter leaves the remembered id as it was.
        return [social, key](User& user, Brask::ConfigMapping& message) {
            const int id = social->Know(user);
            Brask::Ptr<Brask::Config> data = message.GetValue("data");
            if (!id || !data || !data->IsMap() || data->AsMapping().GetValueAsBool("_doNotEnter", false))
                return;
            social->presence[id].entering = data->AsMapping().GetValueAsInt(key, -1);
        };
    };
    server.AlsoOnMessage("BRASK_LoadSessionMsg", entering("sessionToLoad"));
    server.AlsoOnMessage("BRASK_StartSessionMsg", entering("sessionToStart"));
    server.OnMessage("set_client_online_state", [social](User& user, Brask::ConfigMapping& message) {
        const int id = social->Know(user);
        Brask::Ptr<Brask::Config> data = message.GetValue("data");
        if (!id || !data || !data->IsMap()) {
            Log("online state from " + user.name + " without a user id or data: ignored");
            return;
        }
        const int state = data->AsMapping().GetValueAsInt("client_online_state", -1);
        // Offline (3) is refused because only the disconnect handler sets it; a missing field
        // reads as -1 and is refused as well.
        if (state < 0 || state > 2) {
            Log("online state " + std::to_string(state) + " from " + user.name + " refused");
            return;
        }
        // The entered session is not cleared when used, so reporting state 1 again names the same
        // session. A message without gameID keeps the game known so far.
        Presence& where = social->presence[id];
        where.state = state;
        where.told = true;
        where.sessionId = state == 1 ? where.entering : -1;
        where.gameId = data->AsMapping().GetValueAsInt("gameID", where.gameId);
        social->TellPresence(id);
    });
}

} // namespace TestServer
