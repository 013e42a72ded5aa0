// The lobby information the server sends by itself: a lobby chat line to
// every signed-in client in the lobby, and the start and end of sessions.
// A client is in the lobby while its last "set_client_online_state" said 0.
#include "TestServer.h"

#include "TestServerLog.h"

#include <map>
#include <memory>

namespace TestServer {

namespace {

// Longer chat lines are refused, not cut.
constexpr size_t kMaxLobbyChatBytes = 1000;

struct LobbyInfoBook {
    std::map<std::string, int> onlineStates; // user name -> last told client online state
};

std::map<Server*, std::weak_ptr<LobbyInfoBook>>& lobbyInfoBooks()
{
    static std::map<Server*, std::weak_ptr<LobbyInfoBook>> books;
    return books;
}

void noteOnlineState(LobbyInfoBook& book, User& user, Brask::ConfigMapping& message)
{
    Brask::Ptr<Brask::Config> data = message.GetValue("data");
    if (data && data->IsMap())
        book.onlineStates[user.name] = data->AsMapping().GetValueAsInt("client_online_state", -1);
}

// The sender is the signed-in user of the connection, whatever the message claims.
void lobbyChat(Server& server, User& user, Brask::ConfigMapping& message)
{
    Brask::Ptr<Brask::Config> data = message.GetValue("data");
    const int userId = user.state->GetValueAsInt("userID", 0);
    if (!data || !data->IsMap() || userId <= 0) {
        Log("lobby chat from " + user.name + " without data or a user id: ignored");
        return;
    }
    const std::string text = data->AsMapping().GetValueAsString("msg", "").c_str();
    if (text.empty() || text.size() > kMaxLobbyChatBytes) {
        Log("lobby chat from " + user.name + " empty or too long: ignored");
        return;
    }
    Brask::Ptr<Brask::ConfigMapping> entry = new Brask::ConfigMapping();
    entry->Set("identifier", "lobby_chat");
    entry->Set("login", user.login.c_str());
    entry->Set("msg", text.c_str());
    entry->Set("userID", userId);
    TellLobbyInfo(server, entry);
}

} // namespace

void TellLobbyInfo(Server& server, Brask::Ptr<Brask::ConfigMapping> entry)
{
    auto found = lobbyInfoBooks().find(&server);
    std::shared_ptr<LobbyInfoBook> book = found == lobbyInfoBooks().end() ? nullptr : found->second.lock();
    if (!book || !entry)
        return;
    Brask::Ptr<Brask::ConfigSequence> messages = new Brask::ConfigSequence();
    messages->Add(entry.get());
    Brask::Ptr<Brask::ConfigMapping> data = new Brask::ConfigMapping();
    data->Add("messages", messages.get());
    for (const auto& [name, state] : book->onlineStates) {
        User* user = server.FindUser(name);
        if (state == 0 && user && user->connections > 0 && user->state->GetValueAsInt("userID", 0) > 0)
            server.SendQuery(*user, "server_lobby_info", data.get());
    }
}

void InstallLobbyInfoFeatures(Server& server)
{
    auto book = std::make_shared<LobbyInfoBook>();
    lobbyInfoBooks()[&server] = book;
    server.AlsoOnMessage("set_client_online_state",
                         [book](User& user, Brask::ConfigMapping& message) { noteOnlineState(*book, user, message); });
    server.OnMessage("chat_lobby_msg",
                     [&server](User& user, Brask::ConfigMapping& message) { lobbyChat(server, user, message); });
    // Recorded with the other notices; nothing is answered.
    server.OnMessage("user_is_in_session", [](User&, Brask::ConfigMapping&) {});
}

} // namespace TestServer
