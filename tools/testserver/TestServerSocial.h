#pragma once
// The social features' shared state: who is who by user id (a user's id
// comes from the sign-in, or "userID" of "issue_token"), the friends and
// ignore lists, and each user's online state. All on the server's thread.
#include "TestServer.h"

#include <map>
#include <set>
#include <memory>
#include <string>

namespace TestServer {

struct SocialRelation {
    int type = 0; // the owner's view: -2 declined, -1 ignored, 0 none, 1 friend, 2 requested, 3 request for me
    bool seen = false;
    long long lastUpdate = 0;
};

struct Presence {
    int state = 3; // 0 lobby, 1 session, 2 game menus, 3 offline
    int gameId = 2;
    int sessionId = -1;
    bool told = false; // the client said where it is ("set_client_online_state")
    int entering = -1; // the session the user last asked to enter
};

// The user's presence as the lobby's session records carry it, kept in the
// user's state: the state (0 lobby, 1 session, 2 game menus, 3 offline), the
// session it is in (-1 none) and the game's id.
inline constexpr const char* kPresenceState = "presenceState";
inline constexpr const char* kPresenceSession = "presenceSession";
inline constexpr const char* kPresenceGame = "presenceGame";

class Social {
public:
    explicit Social(Server& server) : server(server) {}

    // The user's id, noted for lookups; 0 for a user without one.
    int Know(User& user);
    User* UserById(int userId);
    bool IsOnline(int userId);
    static long long NowMs();

    // What the user knows of another user, as the relation and lobby
    // records carry it ("userID", "login", "avatar", "online_state", "gameID").
    Brask::Ptr<Brask::ConfigMapping> AccountOf(int userId);
    // The owner's record of `other`: "targetID", "lastUpdate", "type", "seen", "onlineAccount".
    Brask::Ptr<Brask::ConfigMapping> RecordOf(int owner, int other);
    // Sets the owner's view of `other`, stamped now; seen as given.
    void SetRelation(int owner, int other, int type, bool seen);
    int RelationType(int owner, int other) const;
    // Tells the user's state to every online user related to them, in the
    // lobby, or playing or watching a session with them.
    void TellPresence(int userId);
    // Keeps the user's presence in its state for the lobby's records.
    void NotePresence(int userId);
    std::set<std::string> TableMates(int userId);

    Server& server;
    std::map<int, std::string> names;                         // user id -> server user name
    std::map<int, std::map<int, SocialRelation>> relations;   // owner -> other -> relation
    std::map<int, Presence> presence;
};

void InstallChat(Server& server, std::shared_ptr<Social> social);
// The session's chat group (named by the client's GetSessionChatGroupName)
// holds exactly these members from now on; made when new. Nothing before
// the chat is installed on the server.
void SetSessionChatMembers(Server& server, int sessionId, const std::vector<User*>& members);
void InstallRelations(Server& server, std::shared_ptr<Social> social);

} // namespace TestServer
