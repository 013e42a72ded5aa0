#pragma once
// The tests' side of vurn-testserver. A suite gets it through
// vurn_online_suite (cmake/OnlineTests.cmake).
//
//   const TestServerClient::Endpoint& server = TestServerClient::Server();
//       The fixture's server (its ready file is named by the environment's
//       VURN_TESTSERVER_READY) when it answers, else a private server
//       started on first use and stopped when the process ends. When
//       neither works, server.ok is false and server.error says why.
//       server.caPem is the authority to give qorhttp_set_extra_root_certificates;
//       server.protocol the version the server writes.
//   std::string user = TestServerClient::UniqueUser("echo");
//       One server serves tests running in parallel: each test uses users
//       of its own.
//   std::string token = TestServerClient::IssueToken(user); // "" on failure
//   std::string url = server.GameUrl(token);  // "wss://127.0.0.1:PORT/game?token=..."
//   TestServerClient::OwnServer own({"--protocol", "218"});
//       A server of the test's own with more options; own.endpoint() is
//       its Endpoint, which Control and IssueToken also take first.
//   TestServerClient::Reply reply = TestServerClient::Control(
//       "{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(user) + ",\"fault\":\"stall\"}");
//       reply.status: the HTTP status, 0 when the server could not be
//       reached; reply.body: the JSON answer ({"ok": true, ...} or
//       {"ok": false, "error": text}).
//
// The game endpoint: "?token=" takes a token as issued or its bytes in
// padded URL-safe base64 (as the client sends a login's token). A user has
// one connection: a new one makes the server send
// "BRASK_DisconnectByOtherClientMsg" to the older ones and close them.
// After the opening the server sends
// "Brask_ClientConnectedMsg"; it answers the query "echo" with an "echo"
// holding the same "data". Each frame it sends carries as id the last
// client message id it took from that user (65535 before the first); a
// message whose id it took already (sent again) is skipped.
//
// The account endpoint: POST "/vazoriviz.eva" with form fields, "action"
// one of "login" (login with "password" digest or "token_client"; 400
// unknown, 401 wrong), "create" (405 with "alternatives" for a taken login,
// 406 for a taken e-mail), "announcements" (202), "accounts" (201),
// "get_om_languages" (203), "secure", "check_merge", "merge". A success is
// 256 token characters that open the game endpoint, then JSON: "endpoints",
// "server_version", "token_client", "last_ack_msg", "userid", "login" and
// the other account keys. The user's game-side name is the login.
//
// Social features (user ids from the sign-in or issue_token's userID): chat groups
// ("BRASK_AskNewChatMessagesInfoMsg", "BRASK_AskChatMessagesMsg", "BRASK_SendChatMessageMsg",
// "BRASK_SetChatGroupSeenMsg"), friends and ignore lists (the "QOR_" relation requests) and
// "QOR_LobbyUserStatusUpdate" to related and lobby users and to those who play
// or watch a session with the user, on opening, loss and
// "set_client_online_state" (a user in a session is in the one it last asked
// to enter); the lobby's session records give each user's "online_state",
// "online_sessionid" and "gameID" as they stand.
//
// Control commands, a JSON object each, {"command": NAME, ...}:
//   issue_token {user, login, userID}  -> {"token", "lastReceivedId"}; userID (optional) is the
//                              user's id for the social features, as a sign-in would give it
//   social {user}              -> {"userID", "online_state", "chatDropped": chat messages of the
//                                  user dropped because they were not in the group}
//   state {user}               -> {"login", "lastReceivedId", "connections", "framesReceived",
//                                  "messagesReceived", "received": ["messageID" of a typed message, else
//                                  "query", or "event:TYPE", for each message taken, the last 256]}
//   send {user, message: tree} | {user, type, data} | {user, query, data}  (the user must be connected)
//   fault {user, fault, ...}, with fault one of:
//     drop_after {frames: N}   the Nth frame from now is not taken: its connection is cut
//                              without a close frame (0: cut now)
//     hold_acks {on: bool}     frames keep acknowledging the id last taken before
//     handshake {status}       503, 403 or 200 (without upgrade) for the user's next opening
//     stall {on: bool}         the user's connections stop reading and writing
//     withhold_connected {on}  no "Brask_ClientConnectedMsg" after the user's openings
//     load_answer {form}       the user's session loads answered wrongly: other_session (the answer
//                              names the session's id + 1000), unreadable_events (a record that
//                              does not read ends the list); {on: false} answers rightly again
//     clear                    all of the above off
//     malformed {form}         send now a frame with: unknown_kind (kind 3), short_head (3 bytes),
//                              bad_zlib (kind 8, body not zlib), count_above (count 3, one message),
//                              no_tree (a configuration string that holds no tree)
//     oversized                send now a well-formed message of some 18 MiB
//     unknown_type             send now a message of type "TestServer_UnknownMsg"
//   add_user {login, password (plain), email, sex, color, avatar, ppagreed, two_endpoints,
//             terms_accepted (false: 402 until a login reports them accepted),
//             banned (408), max_logins (413 above it)}
//                              -> {"ok": true, "userid"}
//   script_account_reply {login or "*", status, body, times}
//                              the next `times` account requests of that login (any login
//                              for "*") are answered with status and body
//   disconnect {user, message: "client" {reason} | "all" | "failed" {reasonDesc}, end (true)}
//                              sends "Brask_DisconnectClientMsg", "Brask_DisconnectAllClientsMsg"
//                              or "Brask_ConnectionFailedMsg", then (with end) closes the
//                              user's connections once it is written
//   accept_token {user, login, hex, last_received}
//                              the bytes in hex open the game endpoint as the user;
//                              last_received sets the id of the user's last message taken
//   several_connections {user, allowed (true)}
//                              the user's devices stay connected at once; otherwise a new game
//                              connection sends "BRASK_DisconnectByOtherClientMsg" to the older
//   create_session {members: [user names], name, seed, version, users, settings, slots, server_data}
//                              -> {"sessionID"}; an open session of those members
//   session_state {session} -> {"state", "events", "onTurn": [user ids], "turnUntil" (ms),
//                               "gone": [user names], "droppedEvents"}; {user} -> {"user": its record}
//   act_as {user, session, event: {type, hex}} | {user, message: envelope}
//                              a (virtual) member sends a game event of the game's type with the
//                              fields in hex (as frames carry them), or a message, as if connected
//   puppet_master {user, session}  sends "QOR_PuppetMasterMsg" ("session_id") to a connected member
//   online_games_info {user, gameID}
//                              sends the query "user_online_games_info": "userID", "gameID",
//                              "sessionIDs" and "on_turn_count" of the running sessions the user
//                              is on turn in ("on_turn_sessionID", "on_turn_session_name" of the
//                              first), "runningSessions" [{sessionID, session_name}]; the news
//                              data goes through send {user, query: "url_news_data", data}
//   notices {user}             -> {"notices": [{"query", "data"}] of the client's notices
//                                  ("set_client_online_state", "user_dropped_game", "chat_lobby_msg",
//                                  "user_is_in_session", "report_lobby_chat", "report_session_chat",
//                                  "move_to_slot", "connect_gamecenter"), "gamecenter": the linked account}
//   connected_accounts {answer} -> {"requests": the forms POSTed to "/connected_accounts.php"};
//                              later requests are answered with `answer` (an empty list at first)
//   server_lobby_info {user, messages: [entries], batch (false)}
//                              sends the query "server_lobby_info" (or "server_lobby_info_batch")
//   lobby_script {step, session, ...} moves a lobby session as the real server would: "decision"
//                              {decision_time}, "expired" {user}, "owner" {owner}, "status" {status, winner};
//                              "numbers" {users_online, running_sessions} goes to every lister
//   lobby_state {session}   -> {"dropped": lobby requests dropped for want of the right,
//                               "state", "users": [ids in join order], "onTurn": [ids]}
//   lobby_restrictions {restrictions: [entries]}  what "QOR_SessionsRestrictionsListMsg" answers
//   ping -> {"ok": true}; shutdown
//
// Sessions: "BRASK_LoadSessionMsg" from a member is answered with the query
// "session_loaded" whose "data" holds the session's description (each of
// its "users" marked "on_turn" as the server holds the turns), the events
// after "lastSessionEvent" ("firstEventId" the first one's id), a rising
// "loadTimeStamp", "user_events_seen" and the last info stamp the user sent
// ("info_msg_id", "info_msg_order"); an unknown session gets "error"
// "ErrDoesntExist", a non-member "ErrUserPrivacySetting".
// "BRASK_StartSessionMsg" runs the session and answers the same way. A
// member's game events are numbered from 0 and sent, in that order, to
// every connected member, the sender included; others are dropped and
// counted. Turn messages set who is on turn; a finalize message finishes
// the session and is answered with "BRASK_ServerUpdateUserRankResponseMessage".
// "user_dropped_game" marks the member gone; "BRASK_AskAutocompleteLoginMessage"
// answers up to ten logins with the prefix; "BRASK_UserDataUpdateMsg" keeps
// the user's data.
// The account-wide services of the game endpoint: "QOR_AchievementProgressMsg"
// and "QOR_SynchronizeAchievementsMsg" are merged into the user's stored
// achievements (larger progress and best progress, params united, stamped
// with the server's time as "lastChange"), a progress message going on to
// the user's other connections; "QOR_RequestChangedAchievements" is answered
// with those changed after its "lastSynchro" ("overwrite" false); the push
// token upload is answered with "token", "users" (the ids sent) and
// "language", its removal with "removalSuccess" true; "QOR_TimezoneMessage"
// and "QOR_OnMidnightMessage" are kept in the user's record as
// "timezoneOffset" and "midnightNotices" (session_state {user});
// "QOR_LockSessionRequestMessage" of a member sets the session's state to 6;
// "BRASK_AskUserProfileDetails" is answered from the record of the
// connected user with that "userID".
// The web routes (TestServerWeb.cpp): "/api/userinfo/<user>/<game>" (the
// details stored by web_user, 404 for another user), "/games.php" (the
// web_layout answer, {"uptodate": true} at first), "/translate/list.php"
// (the web_langs list, [] at first), "/files/..." (web_file), "/delay/<n>"
// (GET or POST, answered after n seconds, 0 to 10), "/report" (200). Their
// commands:
//   web_user {userID, detail}        web_layout {answer}      web_langs {list}
//   web_file {path "/files/...", data (standard Base64), contentType}
//   web_fail {path prefix, status, times}   the next `times` requests below it get `status`
//   web_requests {path prefix} -> {"requests": [{method, path, query, body (still encoded)}]}
//
// Not thread-safe: call from the test's thread.
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace TestServerClient {

struct Endpoint {
    bool ok = false;
    std::string error;
    int port = 0;
    int protocol = 0;
    std::string baseUrl;    // "https://127.0.0.1:PORT"
    std::string gameUrl;    // "wss://127.0.0.1:PORT/game"
    std::string controlUrl; // "https://127.0.0.1:PORT/control"
    std::string caPath;
    std::string caPem;
    std::string certFolder; // also "other-ca.pem", the authority of no server

    std::string GameUrl(const std::string& token) const { return gameUrl + "?token=" + token; }
};

struct Reply {
    int status = 0;
    std::string body;
};

// A JSON string literal of the text.
inline std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

namespace detail {

inline bool readReadyFile(const std::string& path, Endpoint& out)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "port")
            out.port = std::atoi(value.c_str());
        else if (key == "protocol")
            out.protocol = std::atoi(value.c_str());
        else if (key == "base_url")
            out.baseUrl = value;
        else if (key == "game_url")
            out.gameUrl = value;
        else if (key == "control_url")
            out.controlUrl = value;
        else if (key == "ca")
            out.caPath = value;
        else if (key == "certs")
            out.certFolder = value;
    }
    std::ifstream ca(out.caPath);
    std::stringstream pem;
    pem << ca.rdbuf();
    out.caPem = pem.str();
    return out.port > 0 && !out.caPem.empty();
}

// One POST over its own TLS connection, which trusts the test authority
// only and checks the address; netlib's settings are left alone.
inline Reply post(const Endpoint& server, const std::string& path, const std::string& body)
{
    Reply reply;
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    if (!ctx)
        return reply;
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    if (SSL_CTX_load_verify_locations(ctx, server.caPath.c_str(), nullptr) != 1) {
        SSL_CTX_free(ctx);
        return reply;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(server.port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    SSL* ssl = nullptr;
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        ssl = SSL_new(ctx);
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), "127.0.0.1");
        SSL_set_fd(ssl, fd);
        if (SSL_connect(ssl) == 1) {
            std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                  "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            std::string response;
            if (SSL_write(ssl, request.data(), int(request.size())) == int(request.size())) {
                char chunk[4096];
                int n = 0;
                while ((n = SSL_read(ssl, chunk, sizeof chunk)) > 0)
                    response.append(chunk, size_t(n));
            }
            size_t headEnd = response.find("\r\n\r\n");
            if (response.compare(0, 9, "HTTP/1.1 ") == 0 && headEnd != std::string::npos) {
                reply.status = std::atoi(response.c_str() + 9);
                reply.body = response.substr(headEnd + 4);
            }
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
    }
    if (fd >= 0)
        ::close(fd);
    SSL_CTX_free(ctx);
    ERR_clear_error();
    return reply;
}

} // namespace detail

// A server of the test's own, with more options ({"--protocol", "218"},
// {"--identity", "otherhost"}), on a port of its own; stopped with SIGTERM
// when the object goes.
class OwnServer {
public:
    explicit OwnServer(const std::vector<std::string>& options = {}) : options(options)
    {
#ifdef VURN_TESTSERVER_EXE
        program = VURN_TESTSERVER_EXE;
#else
        program = std::getenv("VURN_TESTSERVER_EXE");
#endif
        char made[] = "/tmp/vurn-testserver-XXXXXX";
        if (!program || !::mkdtemp(made)) {
            server.error = "no vurn-testserver to start, or no temporary folder";
            return;
        }
        folder = made;
        readyFile = folder + "/ready.txt";
        logFile = folder + "/server.log";
        Spawn("0", O_TRUNC);
    }
    // A stopped server started again with its options on the port it had:
    // its clients find it where it was, a --state folder brings back what
    // it held. The log goes on in the same file.
    bool StartAgain()
    {
        if (pid > 0 || !server.ok)
            return false;
        ::unlink(readyFile.c_str());
        server.ok = false;
        exitCode = -1;
        Spawn(std::to_string(server.port), O_APPEND);
        return server.ok;
    }
    // The folder with the log stays when the server failed: neither a clean
    // stop nor a refusal of its options (status 2).
    ~OwnServer()
    {
        int code = Stop();
        if ((code == 0 || code == 2) && !folder.empty()) {
            ::unlink(logFile.c_str());
            ::rmdir(folder.c_str());
        }
    }
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    const Endpoint& endpoint() const { return server; }
    const std::string& ReadyFile() const { return readyFile; }
    const std::string& LogFile() const { return logFile; }

    // SIGTERM, then the exit status as WaitForExit gives it.
    int Stop(int ms = 5000)
    {
        if (pid > 0)
            ::kill(pid, SIGTERM);
        return WaitForExit(ms);
    }
    // The exit code once the process has ended within the time; -1 while
    // it runs, -2 when it ended by a signal.
    int WaitForExit(int ms)
    {
        for (int waited = 0; pid > 0; waited += 10) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = 0;
                exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
                break;
            }
            if (waited >= ms)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return exitCode;
    }

private:
    void Spawn(const std::string& port, int logMode)
    {
        std::vector<std::string> words = {program, "--port", port, "--ready-file", readyFile};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | logMode, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            pid = 0;
            server.error = std::string("cannot start ") + program;
            return;
        }
        for (int i = 0; i < 200 && pid > 0; ++i) {
            if (detail::readReadyFile(readyFile, server)) {
                server.ok = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            WaitForExit(0);
        }
        server.error = "vurn-testserver did not start; see " + logFile;
    }

    const char* program = nullptr;
    std::vector<std::string> options;
    Endpoint server;
    std::string folder, readyFile, logFile;
    pid_t pid = 0;
    int exitCode = -1;
};

inline const Endpoint& Server()
{
    static std::unique_ptr<OwnServer> own;
    static Endpoint endpoint = [] {
        Endpoint found;
        const char* ready = std::getenv("VURN_TESTSERVER_READY");
        if (ready && detail::readReadyFile(ready, found) &&
            detail::post(found, "/control", "{\"command\":\"ping\"}").status == 200) {
            found.ok = true;
            return found;
        }
        own = std::make_unique<OwnServer>();
        return own->endpoint();
    }();
    return endpoint;
}

inline Reply Control(const Endpoint& server, const std::string& command)
{
    if (!server.ok)
        return Reply{};
    return detail::post(server, "/control", command);
}

inline Reply Control(const std::string& command) { return Control(Server(), command); }

inline std::string UniqueUser(const char* prefix)
{
    static int counter = 0;
    return std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// A user id for a test that names its users' ids itself, unique among all
// the test programs sharing one server: the process id (below 2^22 on Linux)
// with a counter of 256 ids a process, far above the ids the server gives.
inline int UniqueUserId()
{
    static int counter = 0;
    return 100000000 + int(::getpid() % 4194304) * 256 + (++counter % 256);
}

inline std::string IssueToken(const Endpoint& server, const std::string& user, const std::string& login = "",
                              int userId = 0)
{
    Reply reply = Control(server, "{\"command\":\"issue_token\",\"user\":" + Quoted(user) +
                          ",\"login\":" + Quoted(login.empty() ? user : login) +
                          (userId > 0 ? ",\"userID\":" + std::to_string(userId) : std::string()) + "}");
    const std::string key = "\"token\":\"";
    size_t at = reply.body.find(key);
    if (reply.status != 200 || at == std::string::npos)
        return {};
    at += key.size();
    return reply.body.substr(at, reply.body.find('"', at) - at);
}

inline std::string IssueToken(const std::string& user, const std::string& login = "")
{
    return IssueToken(Server(), user, login);
}

} // namespace TestServerClient
