// What the client tells the server about itself, kept for the tests to read:
// every notice query with its data per user, the game-centre account it
// links; the account host's list of connected accounts, answered as a test
// seeds it; and lobby information lines sent to a user on command.
#include "TestServer.h"

#include "TestServerLog.h"

#include <memory>
#include <set>

namespace TestServer {

namespace {

// The queries of the client's configuration notices.
const std::set<std::string> kNoticeQueries = {
    "set_client_online_state", "user_dropped_game", "chat_lobby_msg", "user_is_in_session", "report_lobby_chat",
    "report_session_chat",     "move_to_slot",      "connect_gamecenter"};

struct NoticeBook {
    // Per user name: {"query", "data"} of each notice, in order.
    std::map<std::string, Brask::Ptr<Brask::ConfigSequence>> notices;
    // What "/connected_accounts.php" answers, and the forms it was sent.
    Brask::Ptr<Brask::Config> connectedAnswer = new Brask::ConfigSequence();
    Brask::Ptr<Brask::ConfigSequence> connectedRequests = new Brask::ConfigSequence();
};

std::string commandText(Brask::ConfigMapping& command, const char* key)
{
    return command.GetValueAsString(key, "").c_str();
}

void recordNotice(NoticeBook& book, User& user, Brask::ConfigMapping& message)
{
    const std::string query = message.GetValueAsString("query", "").c_str();
    if (!kNoticeQueries.count(query))
        return;
    Brask::Ptr<Brask::ConfigSequence>& list = book.notices[user.name];
    if (!list)
        list = new Brask::ConfigSequence();
    Brask::Ptr<Brask::ConfigMapping> entry = new Brask::ConfigMapping();
    entry->Set("query", query.c_str());
    entry->Add("data", message.HasMap("data") ? message.GetValue("data").get() : new Brask::ConfigMapping());
    list->Add(entry.get());
}

HttpAnswer connectedAccounts(NoticeBook& book, const HttpRequest& request)
{
    if (request.method != "POST")
        return ErrorAnswer(405, "connected accounts take a POST");
    Brask::Ptr<Brask::ConfigMapping> form = new Brask::ConfigMapping();
    for (const auto& [name, value] : ParseFormFields(request.body))
        form->Set(name.c_str(), value.c_str());
    book.connectedRequests->Add(form.get());
    Log("connected accounts asked");
    return JsonAnswer(*book.connectedAnswer);
}

} // namespace

void InstallNoticeFeatures(Server& server)
{
    auto book = std::make_shared<NoticeBook>();
    server.OnEveryMessage([book](User& user, Brask::ConfigMapping& message) { recordNotice(*book, user, message); });
    // The other notices are recorded only, or answered by their own features.
    server.OnMessage("connect_gamecenter", [](User& user, Brask::ConfigMapping& message) {
        if (message.HasMap("data"))
            user.state->Add("gamecenter", message.GetValue("data").get());
    });

    // {user} -> {"notices": [{"query", "data"}...], "gamecenter": the linked account (when one was)}
    server.OnControl("notices", [&server, book](Brask::ConfigMapping& command) {
        User* user = server.FindUser(commandText(command, "user"));
        if (!user)
            return ErrorAnswer(404, "unknown user");
        Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
        answer->Set("ok", true);
        Brask::Ptr<Brask::ConfigSequence> list = book->notices[user->name];
        answer->Add("notices", list ? list.get() : new Brask::ConfigSequence());
        if (user->state->HasMap("gamecenter"))
            answer->Add("gamecenter", user->state->GetValue("gamecenter").get());
        return JsonAnswer(*answer);
    });
    // {answer (optional): what later requests get} -> {"requests": the forms sent so far}
    server.OnControl("connected_accounts", [book](Brask::ConfigMapping& command) {
        if (command.HasKey("answer"))
            book->connectedAnswer = command.GetValue("answer");
        Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
        answer->Set("ok", true);
        answer->Add("requests", book->connectedRequests.get());
        return JsonAnswer(*answer);
    });
    // {user, messages: [entries], batch (false)}: the lobby information, now.
    server.OnControl("server_lobby_info", [&server](Brask::ConfigMapping& command) {
        User* user = server.FindUser(commandText(command, "user"));
        if (!user)
            return ErrorAnswer(404, "unknown user");
        if (!command.HasSeq("messages"))
            return ErrorAnswer(400, "server_lobby_info takes messages");
        Brask::Ptr<Brask::ConfigMapping> data = new Brask::ConfigMapping();
        data->Add("messages", command.GetValue("messages").get());
        const bool batch = command.GetValueAsBool("batch", false);
        server.SendQuery(*user, batch ? "server_lobby_info_batch" : "server_lobby_info", data.get());
        Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
        answer->Set("ok", true);
        return JsonAnswer(*answer);
    });
    server.OnRoute("/connected_accounts.php",
                   [book](const HttpRequest& request) { return connectedAccounts(*book, request); });
}

} // namespace TestServer
