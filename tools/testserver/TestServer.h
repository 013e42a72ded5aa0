#pragma once
// vurn-testserver: the game server (and, as features arrive, the account
// server) of the online tests, on one loopback HTTPS port, one thread,
// state in memory.
//
// Features hang off four extension points, all called on the server's one
// thread: handlers of received configuration messages (by "messageID", else
// by "query") and of game events, control commands (POST /control with a
// JSON object whose "command" names the handler), HTTP routes by path, and
// the per-user record below. The transport itself keeps to frames, tokens,
// acknowledgements and the scripted faults.
#include "TestServerCodec.h"
#include "TestServerState.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TestServer {

struct Options {
    uint16_t port = 0;          // 0: any free port
    // Written once listening, removed at the end: lines "key=value" with
    // port, pid, protocol, base_url, game_url, control_url, ca (the
    // authority's file) and certs (its folder).
    std::string readyFile;
    int protocol = 350;         // the version the server writes its frames in
    std::string certFolder;     // what MakeCertificates made
    std::string identity = "server"; // the certificate presented
    // Where the state is kept across restarts (TestServerState.h); empty:
    // in memory only.
    std::string stateFolder;
};

struct HttpRequest {
    std::string method;
    std::string path;  // without the query
    std::string query; // after '?', still encoded
    std::string contentType;
    std::string body;
};

struct HttpAnswer {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    int delayMs = 0; // the answer is written after this long
};
HttpAnswer JsonAnswer(const Brask::Config& tree, int status = 200);
// {"ok": false, "error": text}
HttpAnswer ErrorAnswer(int status, const std::string& text);

// Faults the control endpoint scripts for one user.
struct UserFaults {
    int dropAfterFrames = -1;      // frames still handled before one is cut off with its connection; -1: none
    bool holdAcks = false;         // frames keep acknowledging heldAckId
    uint16_t heldAckId = 0;
    int nextHandshakeStatus = 0;   // 503, 403 or 200 (no upgrade) for the next opening; 0: none
    bool stall = false;            // the user's connections neither read nor write
    bool withholdConnected = false; // no "Brask_ClientConnectedMsg" after an opening
    std::string loadAnswer;         // "other_session" or "unreadable_events": how session loads are answered wrongly
};

struct User {
    std::string name;
    std::string login;
    uint16_t lastReceivedId = 65535; // the id before a client's first message
    int framesReceived = 0;
    int messagesReceived = 0;        // configuration messages and game events taken
    int connections = 0;             // open game connections
    bool severalConnections = false; // several devices at once; otherwise a new connection replaces the older
    std::vector<std::string> received; // query (else "messageID") or "event:<type>" of each message taken, the last 256
    UserFaults faults;
    Brask::Ptr<Brask::ConfigMapping> state = new Brask::ConfigMapping(); // for the features' handlers
};

class Server {
public:
    using MessageHandler = std::function<void(User& user, Brask::ConfigMapping& message)>;
    using EventsHandler = std::function<void(User& user, std::vector<EventMessage>& events)>;
    using ConnectHandler = std::function<void(User& user)>;
    using ControlHandler = std::function<HttpAnswer(Brask::ConfigMapping& command)>;
    using RouteHandler = std::function<HttpAnswer(const HttpRequest& request)>;

    explicit Server(Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Reads the state folder, listens, writes the ready file and serves
    // until SIGTERM, SIGINT or the "shutdown" command. 0 after a clean stop,
    // 1 when it cannot start (a state file that cannot be read included).
    int Run();
    void Stop();

    void OnMessage(const std::string& messageIdOrQuery, MessageHandler handler);
    // After the handler already installed for the name, if any.
    void AlsoOnMessage(const std::string& messageIdOrQuery, MessageHandler handler);
    void OnEvents(EventsHandler handler);
    void OnConnected(ConnectHandler handler);
    // When the user's last open game connection has ended.
    void OnDisconnected(ConnectHandler handler);
    void OnControl(const std::string& command, ControlHandler handler);
    // A part of the state written to the state folder after every frame,
    // command or request that may have changed it, and read back by Run
    // before the server listens. Without a state folder, never called.
    void KeepState(const std::string& part, StateSaver save, StateLoader load);
    // A path ending in "/" also takes every longer path below it.
    void OnRoute(const std::string& path, RouteHandler handler);
    // Called for every configuration message taken, before its handler.
    void OnEveryMessage(MessageHandler handler);

    User* FindUser(const std::string& name);
    User& GetUser(const std::string& name); // made on first use
    // Every user the server knows, by name.
    void ForEachUser(const std::function<void(User&)>& visit);
    // A new random token for the user's game connections: `randomBytes`
    // random bytes in URL-safe base64 (192 give 256 characters).
    std::string IssueToken(User& user, size_t randomBytes = 24);
    uint16_t Port() const;

    // Queued for the user's open game connections and sent, batched into
    // frames, once the current frame or command has been handled. Every
    // frame acknowledges the last client message taken from the user.
    void Send(User& user, Brask::Ptr<Brask::Config> tree);
    // Envelopes: "query" and "messageID" the type name; or a plain query
    // with "messageID" "BRASK_NetMessageConfig".
    void SendTyped(User& user, const std::string& type, Brask::Ptr<Brask::Config> data);
    void SendQuery(User& user, const std::string& query, Brask::Ptr<Brask::Config> data);
    void SendEvent(User& user, EventMessage message);
    // A frame as given (faults), in order with the queued messages.
    void SendRawFrame(User& user, std::string frame);
    // At once, in a frame of its own, to the user's open connections other
    // than the one whose frame is being handled (all of them outside a frame).
    void SendToOtherConnections(User& user, Brask::Ptr<Brask::Config> tree);
    // At once, in a frame of its own, to the connection whose frame is being
    // handled only (nothing outside a frame): an acknowledgement when there
    // is nothing else to say to the sender.
    void SendToThisConnection(User& user, Brask::Ptr<Brask::Config> tree);
    // Cuts the user's connections at once, without a close frame.
    void DropConnections(User& user);
    // Ends the user's connections once what is queued for them is sent.
    void EndConnections(User& user);
    // Makes `token` (any bytes) open the game endpoint as the user.
    void AcceptToken(User& user, std::string token);
    // Handles a configuration message as if the user had sent it; false
    // when no handler takes it.
    bool Dispatch(User& user, Brask::ConfigMapping& message);

    int Protocol() const;
    uint16_t AckIdFor(const User& user) const;
    // The envelope of a message the server sends.
    static Brask::Ptr<Brask::ConfigMapping> Envelope(const std::string& query, const std::string& messageId,
                                                     Brask::Ptr<Brask::Config> data);

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

// A token's SHA-256 digest in hexadecimal: what the server keeps of the
// credentials it hands out.
std::string TokenDigest(const std::string& token);

// The game endpoint's own commands and messages: "issue_token", "state",
// "send", the faults, "Brask_ClientConnectedMsg" and "echo".
void InstallGameFeatures(Server& server);

// The account endpoint: POST "/vazoriviz.eva" (login, create and the other
// actions) and the commands "add_user" and "script_account_reply".
void InstallAccountFeatures(Server& server);

// The connection commands: "disconnect" (the server's disconnection and
// refusal messages) and "accept_token".
void InstallConnectionFeatures(Server& server);

// The "updateConfig" of the rank answer to a finalize message ("data" of
// the message given); null answers an empty mapping.
using RankUpdateBuilder = std::function<Brask::Ptr<Brask::Config>(User& user, Brask::ConfigMapping& finalize)>;

// Online sessions: the commands "create_session", "session_state" and
// "act_as"; load, start, turn and finalize messages, game events relayed in
// order, "user_dropped_game", login autocomplete and user data updates.
void InstallSessionFeatures(Server& server, RankUpdateBuilder rankUpdate = nullptr);

// Achievement progress kept per user and passed to the user's other
// connections, the push-token answers, the time-zone and midnight notices
// and profile details by user id. Installed after the session features,
// whose user ids it reads.
void InstallUserServiceFeatures(Server& server);
// The web routes of the makers' site: user details, the profile window's
// layout, language packs, delayed answers, reports; the "web_*" commands.
void InstallWebFeatures(Server& server);
// Chat groups, friends and ignore lists, and the users' online states told
// to the users who know them (TestServerSocial.h).
void InstallSocialFeatures(Server& server);
// Profiles stored per account (list, download, upload of at most 8 MiB)
// and the scripted "overwrite" of the next achievement synchronisation.
void InstallProfileFeatures(Server& server);
// The lobby's sessions, lists and updates, the session quotas and the
// "lobby_script" and "lobby_restrictions" commands (TestServerLobbySessions.cpp).
void InstallLobbySessionFeatures(Server& server);

// The client's notices recorded per user ("notices"), the game-centre
// account it links, the account host's "/connected_accounts.php" answered as
// seeded ("connected_accounts"), and lobby information sent on command
// ("server_lobby_info").
void InstallNoticeFeatures(Server& server);


// The lobby information the server sends by itself: "chat_lobby_msg" to
// every signed-in client in the lobby as "server_lobby_info", and the
// entries TellLobbyInfo is given (TestServerLobbyInfo.cpp).
void InstallLobbyInfoFeatures(Server& server);
void TellLobbyInfo(Server& server, Brask::Ptr<Brask::ConfigMapping> entry);

// The fields of a url-encoded form body, decoded; a later field of the
// same name replaces an earlier one.
std::map<std::string, std::string> ParseFormBody(const std::string& body);
// The analytics endpoint "/aevent.php": every upload kept by device
// identifier, answered 200 or with a status "analytics_fail" scripted; the
// command "analytics_received" reads them back.
void InstallAnalyticsFeatures(Server& server);

// The makers' news count script and page, cross-promotion list and report
// endpoint, each keyed per test (TestServerNews.cpp).
void InstallNewsFeatures(Server& server);

// Watching sessions by their id: load requests of watchers answered and
// the new events relayed to them (TestServerSpectate.cpp). Installed after
// the session features.
void InstallSpectateFeatures(Server& server);
// The account host's "/api/tournamentsinfo/<user id>", answered as the
// "tournaments" command set it (TestServerTournaments.cpp).
void InstallTournamentsFeatures(Server& server);

// The framework tests' counter event (type 400101 of the game's
// application), so that their online games relay through the server.
bool RegisterTestEvents();

// The login search: "BRASK_AskAutocompleteLoginMessage" is answered with
// the user ids and logins of at most ten users with a user id whose login
// begins with the "_login" asked (case-insensitive; the asker included); an
// empty "_login" finds nobody (TestServerUserFind.cpp).
void InstallUserFindFeatures(Server& server);

// The profile fixture every test user shares (TestServerProfileFixture.cpp):
// the account site's user information with every detail key for a user
// whose details no test stored, the reward list asked for with
// "QOR_RewardGetListMsg", and the notification state the command
// "notification_data" {user} sends.
std::string FixtureUserDetail(int userId);
void InstallProfileFixtureFeatures(Server& server);

} // namespace TestServer
