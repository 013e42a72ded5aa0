// The server's side of a connection's end: the disconnection and refusal
// messages a real server sends before it closes a client's connection, and
// tokens of given bytes for logins scripted by the tests.
#include "TestServer.h"

#include "TestServerLog.h"

namespace TestServer {

namespace {

std::string commandText(Brask::ConfigMapping& command, const char* key)
{
    return command.GetValueAsString(key, "").c_str();
}

HttpAnswer connectionOk()
{
    Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
    tree->Set("ok", true);
    return JsonAnswer(*tree);
}

// {"user", "message": "client" {reason} | "all" | "failed" {reasonDesc}, "end": bool (true)}
HttpAnswer disconnect(Server& server, Brask::ConfigMapping& command)
{
    User* user = server.FindUser(commandText(command, "user"));
    if (!user)
        return ErrorAnswer(404, "disconnect takes a known user");
    if (user->connections == 0)
        return ErrorAnswer(409, user->name + " is not connected");
    const std::string kind = commandText(command, "message");
    Brask::Ptr<Brask::ConfigMapping> data = new Brask::ConfigMapping();
    std::string type;
    if (kind == "client") {
        type = "Brask_DisconnectClientMsg";
        data->Set("reason", command.GetValueAsInt("reason", 0));
    } else if (kind == "all") {
        type = "Brask_DisconnectAllClientsMsg";
    } else if (kind == "failed") {
        type = "Brask_ConnectionFailedMsg";
        data->Set("reasonDesc", commandText(command, "reasonDesc").c_str());
    } else {
        return ErrorAnswer(400, "disconnect takes message client, all or failed");
    }
    server.SendTyped(*user, type, data.get());
    if (command.GetValueAsBool("end", true))
        server.EndConnections(*user);
    Log(type + " for " + user->name);
    return connectionOk();
}

// {"user", "login", "hex": the token's bytes, "last_received": the id of the
// user's last message taken (a fresh user's stream starts at 65535)}
HttpAnswer acceptToken(Server& server, Brask::ConfigMapping& command)
{
    std::string name = commandText(command, "user"), token;
    if (name.empty() || commandText(command, "hex").empty() || !HexBytes(commandText(command, "hex"), token))
        return ErrorAnswer(400, "accept_token takes a user and the token's bytes in hex");
    User& user = server.GetUser(name);
    user.login = commandText(command, "login").empty() ? name : commandText(command, "login");
    if (command.HasKey("last_received"))
        user.lastReceivedId = uint16_t(command.GetValueAsInt("last_received", 65535));
    server.AcceptToken(user, token);
    return connectionOk();
}

} // namespace

void InstallConnectionFeatures(Server& server)
{
    server.OnControl("disconnect", [&server](Brask::ConfigMapping& command) { return disconnect(server, command); });
    server.OnControl("accept_token", [&server](Brask::ConfigMapping& command) { return acceptToken(server, command); });
    // {"user", "allowed": bool}: the user's devices may be connected at once.
    server.OnControl("several_connections", [&server](Brask::ConfigMapping& command) {
        User& user = server.GetUser(commandText(command, "user"));
        user.severalConnections = command.GetValueAsBool("allowed", true);
        return connectionOk();
    });
}

} // namespace TestServer
