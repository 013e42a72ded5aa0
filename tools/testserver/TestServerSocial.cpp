// Who is who, and the online states: a user is in the lobby from the
// opening of their game connection, offline when the last one ends, and
// wherever "set_client_online_state" says in between. Changes go to related
// users and to those who said they are in the lobby: a connection that never
// said where it is (most tests' connections) hears nobody else's.
#include "TestServerSocial.h"

#include "BraskUtils.h"
#include "TestServerLog.h"

#include <chrono>

namespace TestServer {

int Social::Know(User& user) {
    const int id = user.state->GetValueAsInt("userID", 0);
    if (id > 0)
        names[id] = user.name;
    return id;
}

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

void Social::SetRelation(int owner, int other, int type, bool seen) {
    relations[owner][other] = SocialRelation{type, seen, NowMs()};
}

int Social::RelationType(int owner, int other) const {
    auto list = relations.find(owner);
    if (list == relations.end())
        return 0;
    auto found = list->second.find(other);
    return found == list->second.end() ? 0 : found->second.type;
}

void Social::TellPresence(int userId) {
    const Presence& where = presence[userId];
    Brask::Ptr<Brask::ConfigMapping> update(new Brask::ConfigMapping());
    update->Set("userID", userId);
    update->Set("timestamp", std::to_string(NowMs()).c_str());
    update->Set("state", where.state);
    update->Set("gameID", where.gameId);
    update->Set("online_session_id", where.sessionId);
    for (const auto& [id, name] : names) {
        if (id == userId || !IsOnline(id))
            continue;
        const bool related = relations[id].count(userId) != 0 || relations[userId].count(id) != 0;
        if (related || (presence[id].state == 0 && presence[id].told))
            server.SendTyped(*UserById(id), "QOR_LobbyUserStatusUpdate", update.get());
    }
}

namespace {

// Who is who and the friends and ignore lists; the online states are the
// connections' and start over.
void keepFriends(Server& server, const std::shared_ptr<Social>& social) {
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
    auto social = std::make_shared<Social>(server);
    keepFriends(server, social);
    InstallChat(server, social);
    InstallRelations(server, social);

    server.OnConnected([social](User& user) {
        if (const int id = social->Know(user)) {
            social->presence[id] = Presence{0, social->presence[id].gameId, -1, false};
            social->TellPresence(id);
        }
    });
    server.OnDisconnected([social](User& user) {
        if (const int id = social->Know(user)) {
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
    server.OnMessage("set_client_online_state", [social](User& user, Brask::ConfigMapping& message) {
        const int id = social->Know(user);
        Brask::Ptr<Brask::Config> data = message.GetValue("data");
        if (!id || !data || !data->IsMap()) {
            Log("online state from " + user.name + " without a user id or data: ignored");
            return;
        }
        const int state = data->AsMapping().GetValueAsInt("client_online_state", -1);
        if (state < 0 || state > 2) {
            Log("online state " + std::to_string(state) + " from " + user.name + " refused");
            return;
        }
        Presence& where = social->presence[id];
        where.state = state;
        where.told = true;
        where.gameId = data->AsMapping().GetValueAsInt("gameID", where.gameId);
        social->TellPresence(id);
    });
}

} // namespace TestServer
