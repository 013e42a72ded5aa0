// The lobby on the game endpoint: sessions created, joined, left, seated,
// reserved, started and cancelled by signed-in users; the lists each user
// asks for; every change told to the clients that list the session. A
// request from a user without the right (not the owner, not a member, an
// unknown session) is dropped with one log line. Script commands move
// sessions as the real server would (decision, expiry, owner, state,
// numbers), and the session quotas come from a configured list.
#include "TestServerLobby.h"

#include "BraskSeededOrder.h"
#include "BraskUtils.h"
#include "QORSessionsRestrictionsData.h"
#include "TestServerLog.h"
#include "TestServerSessions.h"
#include "TestServerSocial.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace TestServer {

namespace {

// Apart from the ids of sessions made by "create_session". A lobby session
// without a "seed" setting takes its id as the game's seed: the first one,
// even, seats the first of two users to sign in first.
constexpr int kFirstLobbySessionId = 5000;
// The LL suffix keeps the product with a day limit in 64 bits: 30 days are 2592000000 ms, more
// than a 32-bit int holds.
constexpr long long kDayMs = 24LL * 3600 * 1000;

// Wall-clock time, because the values are saved with the lobby state and compared with later times
// by the day limit of lobbyList. Turn clocks are read with the session book's own now() instead.
long long lobbyNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One user's place in a session. A slot of -1 means no seat is chosen. lobbyCreate, lobbyJoin and
// readGame fill this by position in braces, so a field that is moved or inserted must be changed
// there too.
struct LobbySeat {
    int userId = 0;
    std::string login;
    int slot = -1;
    long long joinedAt = 0;
    bool leftGame = false;
};

// A session as the lobby keeps it, made by lobbyCreate or readGame. `settings` is dereferenced
// without a check throughout, so it must stay non-null: lobbyCreate replaces it only with a map,
// and readGame refuses a tree without one. `slots` may be null until the session starts.
struct LobbyGame {
    int id = 0;
    int owner = 0;
    std::string name;
    int maxPlayers = 2;
    int state = 0; // 0 open, 1 running, 2 finished, 3 and 4 gone
    bool live = false;
    bool autostart = false;
    int firstTurnTime = 0;
    int timeReserve = 0;
    long long createdAt = 0;
    long long updatedAt = 0;
    long long finishedAt = 0;
    Brask::Ptr<Brask::ConfigMapping> settings = new Brask::ConfigMapping();
    Brask::Ptr<Brask::Config> slots;
    std::vector<LobbySeat> users;         // in join order
    std::map<int, int> reservations;      // user id -> slot id (-1 none)
    std::set<int> onTurn;
    std::string winner; // login told when the session finishes; may be unknown

    // The pointer goes into `users`, so a join or a leave makes it invalid. Null means the user
    // has no seat, which the callers also use as the test for membership.
    LobbySeat* seatOf(int userId)
    {
        for (LobbySeat& seat : users)
            if (seat.userId == userId)
                return &seat;
        return nullptr;
    }
    // The setting can raise the number but not take it below two: a value of 0 or 1, or no value,
    // gives 2.
    int requiredPlayers() const { return std::max(2, settings->GetValueAsInt("required_players", 2)); }
    // The client's rule: a seat left beside the reservations and the owner's.
    bool canJoin(int userId) const
    {
        // seatOf is not const because other callers change the seat it returns. Here the result is
        // only tested, so the cast changes nothing.
        if (const_cast<LobbyGame*>(this)->seatOf(userId) || (int)users.size() >= maxPlayers)
            return false;
        // A reserved user skips the arithmetic below, since its place is already counted there.
        // The total number of seats, checked above, still binds it.
        if (reservations.count(userId))
            return true;
        int free = 0;
        for (const LobbySeat& seat : users)
            free += seat.userId != owner && !reservations.count(seat.userId);
        // The 1 stands for the owner, and a member with a reservation counts once, among the
        // reservations. With maxPlayers 4, the owner, one unreserved member and one reservation, 1
        // + 1 + 1 = 3 lets another user in. With two reservations the sum is 4 and the user is
        // refused.
        return (int)reservations.size() + free + 1 < maxPlayers;
    }
};

// The lobby's whole state, shared by the handlers InstallLobbySessionFeatures registers.
// `sessions` is a std::map, so a reference to one game stays valid while others are added or
// erased, and ends only when that game itself is erased.
class LobbyBook {
public:
    explicit LobbyBook(Server& server) : server(server) {}

    Server& server;
    std::map<int, LobbyGame> sessions;
    int nextId = kFirstLobbySessionId;
    std::map<int, std::string> names;   // user id -> server user name
    std::set<int> listers;              // users who asked for the lobby's lists
    int usersOnline = 0;
    int runningSessions = 0;
    Brask::Ptr<Brask::Config> restrictions; // what "QOR_SessionsRestrictionsListMsg" carries
    int dropped = 0;                        // requests dropped for want of the right

    // Only requests without the right to act are counted here. A request that is allowed but
    // cannot be met, such as joining a full session, is just logged, so "dropped" in lobby_state
    // does not include it.
    void drop(const std::string& line)
    {
        ++dropped;
        Log("lobby: " + line + " dropped");
    }

    // Besides reading the id, this records which server user it belongs to. userOf finds an id
    // through that record, so a request handler calls this first, directly or through sessionFor.
    // An id of 0 or less means the user is not signed in.
    int idOf(User& user)
    {
        const int id = user.state->GetValueAsInt("userID", 0);
        if (id > 0)
            names[id] = user.name;
        return id;
    }
    // Null for an id that has sent no lobby request and is not among the restored names, so
    // callers must check it. A reservation may well name such a user.
    User* userOf(int id)
    {
        auto found = names.find(id);
        return found == names.end() ? nullptr : server.FindUser(found->second);
    }
    std::string loginOf(int id)
    {
        // Falls back from the login to the server's user name, and to an empty string when the id
        // is unknown.
        User* user = userOf(id);
        return user ? (user->login.empty() ? user->name : user->login) : std::string();
    }
    // The session a request names when the asker may act on it; else null, logged.
    LobbyGame* sessionFor(User& user, const QOR::LobbyMsg& request, const char* what, bool ownerOnly)
    {
        const int me = idOf(user);
        auto found = sessions.find(request.GetSessionId().id);
        if (found == sessions.end()) {
            drop(std::string(what) + " for an unknown session");
            return nullptr;
        }
        LobbyGame& game = found->second;
        // With `ownerOnly` just the owner passes; otherwise a seated user or the owner does. The
        // test of `me` comes first because a restored session can have owner 0, which would match
        // a user who is not signed in.
        if (me <= 0 || (ownerOnly ? game.owner != me : !game.seatOf(me) && game.owner != me)) {
            drop(std::string(what) + " of session " + std::to_string(game.id) + " by " +
                 (ownerOnly ? "a user who is not its owner" : "a user who is not in it"));
            return nullptr;
        }
        return &game;
    }

    Brask::Ptr<Brask::ConfigMapping> userEntry(const LobbyGame& game, const LobbySeat& seat)
    {
        Brask::Ptr<Brask::ConfigMapping> entry(new Brask::ConfigMapping());
        entry->Set("userID", seat.userId);
        entry->Set("login", seat.login.c_str());
        // Where the user is now, as the social features keep it: offline
        // until its first connection.
        const User* user = userOf(seat.userId);
        // A user the lobby cannot find gets the defaults, online state 3 and session -1, and no
        // "gameID".
        const Brask::ConfigMapping* where = user ? user->state.get() : nullptr;
        const int state = where ? where->GetValueAsInt(kPresenceState, 3) : 3;
        entry->Set("online_state",
                   Brask::Utils::GetOnlineStateAsStr(Brask::BraskOnlineState::OnlineState(state)).c_str());
        entry->Set("online_sessionid", where ? where->GetValueAsInt(kPresenceSession, -1) : -1);
        if (where && where->HasKey(kPresenceGame))
            entry->Set("gameID", where->GetValueAsInt(kPresenceGame, 2));
        entry->Set("joined_at", seat.joinedAt);
        entry->Set("slot", seat.slot);
        entry->Set("left_game", seat.leftGame);
        const bool onTurn = game.onTurn.count(seat.userId) != 0;
        entry->Set("on_turn", onTurn);
        if (onTurn) {
            // The time left on the turn's clock once the game keeps one:
            // a list read in the middle of a turn shows its deadline.
            int timeout = game.firstTurnTime, reserve = game.timeReserve;
            // The session book has the running clock, while the lobby's own fields hold just the
            // full times. Those full times are sent when the book does not have the session or
            // does not have this user on turn.
            std::shared_ptr<SessionBook> book = SessionBookOf(server);
            Session* filed = book ? book->find(game.id) : nullptr;
            // A default iterator stands in when the session is not filed. It must not be compared
            // with anything, which is why `filed` is tested first in the next condition.
            auto clock = filed ? filed->turns.users.find(seat.userId) : std::map<int, TurnUser>::iterator();
            if (filed && clock != filed->turns.users.end() && clock->second.onTurn) {
                // The book counts in milliseconds and the client's entry in seconds. Integer
                // division drops the rest, so 59999 ms left is told as 59.
                timeout = int(TimeoutLeftMs(clock->second, book->now()) / 1000);
                reserve = int(ReserveLeftMs(clock->second, book->now()) / 1000);
            }
            entry->Set("timeout_in_seconds", timeout);
            entry->Set("time_reserve", reserve);
        }
        return entry;
    }
    // The session in the form the clients read, used in list answers and in the update for a new
    // session. The state folder has its own form with other key names, in gameTree and readGame.
    Brask::Ptr<Brask::ConfigMapping> record(const LobbyGame& game)
    {
        Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
        tree->Set("sessionID", game.id);
        tree->Set("ownerID", game.owner);
        tree->Set("maxPlayers", game.maxPlayers);
        tree->Set("state", game.state);
        tree->Set("sessionName", game.name.c_str());
        tree->Add("settings", game.settings.get());
        tree->Set("is_live", game.live);
        tree->Set("auto_start", game.autostart);
        tree->Set("created_at", game.createdAt);
        tree->Set("updated_at", game.updatedAt);
        tree->Set("finished_at", game.finishedAt);
        Brask::ConfigSequence* users = new Brask::ConfigSequence();
        // The list is attached first and filled afterwards through the raw pointer. This relies on
        // the tree holding this same object, and the reservations below are built the same way.
        tree->Add("users", users);
        for (const LobbySeat& seat : game.users)
            users->Add(userEntry(game, seat).get());
        if (game.slots)
            tree->Add("slots", game.slots.get());
        Brask::ConfigMapping* reservations = new Brask::ConfigMapping();
        tree->Add("reservations", reservations);
        // Keyed by the user id as text. The login is empty while the lobby does not know the
        // reserved user yet.
        for (const auto& [userId, slot] : game.reservations) {
            Brask::ConfigMapping* entry = new Brask::ConfigMapping();
            entry->Set("login", loginOf(userId).c_str());
            entry->Set("slotID", slot);
            reservations->Add(std::to_string(userId).c_str(), entry);
        }
        return tree;
    }

    // Who lists the session: every lister while it is open, its members after.
    std::vector<User*> audience(const LobbyGame& game)
    {
        // The result depends on the state and the seats at the moment of the call. A change that
        // takes the session out of state 0 narrows it to the members, so setState and start
        // collect it before they change anything. A member who has not asked for the lists is not
        // in it.
        std::vector<User*> users;
        for (int id : listers) {
            const bool member = std::any_of(game.users.begin(), game.users.end(),
                                            [id](const LobbySeat& seat) { return seat.userId == id; });
            if (game.state == 0 || member)
                if (User* user = userOf(id))
                    users.push_back(user);
        }
        return users;
    }
    void tell(const std::vector<User*>& users, QOR::LobbyMsg& message)
    {
        // Stamped once before the loop, so all receivers get the same time. A user without a
        // connection is skipped and nothing is kept for it; the user sees the change when it asks
        // for the lists again.
        message.SetTimestamp(lobbyNowMs());
        for (User* user : users)
            if (user->connections > 0)
                SendLobbyMessage(server, *user, message);
    }
    void tellListers(QOR::LobbyMsg& message)
    {
        std::vector<User*> users;
        for (int id : listers)
            if (User* user = userOf(id))
                users.push_back(user);
        tell(users, message);
    }
    // `Update` may be any lobby message with a session id. The caller names the type and then sets
    // its remaining fields.
    template <typename Update>
    Update sessionUpdate(const LobbyGame& game)
    {
        Update update;
        update.SetSessionId(Brask::SessionId(game.id));
        return update;
    }
    template <typename Update>
    Update userUpdate(const LobbyGame& game, int userId)
    {
        Update update = sessionUpdate<Update>(game);
        update.userId = userId;
        return update;
    }

    // Sends the two stored numbers as they are, without counting again. That is what lets
    // lobbyList greet a new lister before refreshNumbers runs.
    void sendNumbers(const std::vector<User*>& users)
    {
        QOR::LobbyNumbersUpdate numbers;
        numbers.usersOnline = usersOnline;
        numbers.runningSessions = runningSessions;
        tell(users, numbers);
    }
    // Tells the listers when the two numbers changed.
    void refreshNumbers()
    {
        int online = 0;
        for (int id : listers)
            if (User* user = userOf(id))
                online += user->connections > 0;
        const int running = (int)std::count_if(sessions.begin(), sessions.end(),
                                               [](const auto& entry) { return entry.second.state == 1; });
        // Nothing is sent while both counts are as stored. Numbers set by the "numbers" script
        // step therefore last until the next refresh that counts something different, which then
        // overwrites them and tells the listers.
        if (online == usersOnline && running == runningSessions)
            return;
        usersOnline = online;
        runningSessions = running;
        std::vector<User*> users;
        for (int id : listers)
            if (User* user = userOf(id))
                users.push_back(user);
        sendNumbers(users);
    }

    void setState(LobbyGame& game, int state)
    {
        // Collected under the old state: when an open session starts running, listers who are not
        // members must still learn that it has left the open list.
        const std::vector<User*> users = audience(game);
        // Worked out before the state is overwritten, so a session already in state 2 that is set
        // to 2 again does not announce its end a second time.
        const bool finishing = state == 2 && game.state != 2;
        game.state = state;
        game.updatedAt = lobbyNowMs();
        if (state == 2)
            game.finishedAt = game.updatedAt;
        if (finishing)
            tellLobbyInfo("session_finished", game);
        auto update = sessionUpdate<QOR::LobbyStatusUpdate>(game);
        update.status = state;
        tell(users, update);
        // `game` refers into `sessions`, so it is gone after this for states 3 and 4, and a caller
        // must not touch it when setState returns. The update goes out before the erase because it
        // needs the id.
        if (state == 3 || state == 4)
            sessions.erase(game.id);
        // Runs last, so that the count of running sessions sees both the new state and the erased
        // entry.
        refreshNumbers();
    }

    // The session's chat group holds its users, in step with joins and leaves.
    void chatInStep(const LobbyGame& game)
    {
        // Passes the full list of members each time, not the one who came or left, so the same
        // call serves after a creation, a join and a leave. Members the server cannot find are
        // left out.
        std::vector<User*> members;
        for (const LobbySeat& seat : game.users)
            if (User* user = userOf(seat.userId))
                members.push_back(user);
        SetSessionChatMembers(server, game.id, members);
    }

    // firstOnTurn and fileStarted both take the seed from here, so the turn order and the session
    // filed for loading rest on the same number.
    static int seedOf(const LobbyGame& game) { return game.settings->GetValueAsInt("seed", game.id); }

    // The user of the seat the game's clients put first: they order the
    // players as the session lists them (by user id, none has a slot) with
    // the game's seed, and the server times that seat's turn first.
    int firstOnTurn(const LobbyGame& game)
    {
        std::vector<int> ids;
        // Leaves out the same users that fileStarted skips, so the first turn goes to someone who
        // is a member of the filed session.
        for (const LobbySeat& seat : game.users)
            if (userOf(seat.userId))
                ids.push_back(seat.userId);
        // `users` is not empty here: both ways to start a session require at least two seats
        // first.
        if (ids.empty())
            return game.users.front().userId;
        // The seeded ordering works on the list as given, so the starting order matters. Users who
        // joined as 12 and 7 are put as 7, 12 before it, whatever their order of joining.
        std::sort(ids.begin(), ids.end());
        Brask::OrderSeatsWithoutSlots(ids, seedOf(game));
        return ids.front();
    }

    // Enters a started session in the game endpoint's book, so that its
    // members load it and their events and turns are relayed.
    void fileStarted(const LobbyGame& game)
    {
        // Without a session book the lobby still starts the session and tells its clients, but
        // nothing is filed.
        std::shared_ptr<SessionBook> book = SessionBookOf(server);
        if (!book)
            return;
        Session session;
        session.id = game.id;
        session.name = game.name;
        session.seed = seedOf(game);
        session.state = 1;
        Brask::Ptr<Brask::ConfigSequence> users(new Brask::ConfigSequence());
        for (const LobbySeat& seat : game.users) {
            User* user = userOf(seat.userId);
            if (!user)
                continue;
            Member member;
            member.name = user->name;
            session.members.push_back(member);
            Brask::Ptr<Brask::ConfigMapping> entry(new Brask::ConfigMapping());
            entry->Set("userID", seat.userId);
            entry->Set("login", seat.login.c_str());
            users->Add(entry.get());
        }
        session.users = users.get();
        session.settings = game.settings.get();
        session.slots = game.slots;
        session.onTurn = {firstOnTurn(game)};
        // The time is in seconds and the book's clock in milliseconds. 1000LL forces a 64-bit
        // product, since the longest allowed time, 315360000, times 1000 is far above the range of
        // an int.
        session.turnUntil = book->now() + 1000LL * game.firstTurnTime;
        book->sessions[game.id] = std::move(session);
    }

    // Callers check the state and the number of players first. The messages go out in a fixed
    // order: the start, the status, the first turn, then the information line for the lobby.
    void start(LobbyGame& game)
    {
        // Taken while the session is still open, so the start message reaches all connected
        // listers and not just the members.
        const std::vector<User*> users = audience(game);
        const int first = firstOnTurn(game);
        game.onTurn = {first};
        Brask::Ptr<Brask::ConfigSequence> seats(new Brask::ConfigSequence());
        for (const LobbySeat& seat : game.users) {
            Brask::ConfigMapping* entry = new Brask::ConfigMapping();
            entry->Set("name", seat.login.c_str());
            entry->Set("user_id", seat.userId);
            seats->Add(entry);
        }
        // Replaces the slots given at creation with the seats in join order. It has to come before
        // fileStarted, which hands `game.slots` to the filed session.
        game.slots = seats.get();
        fileStarted(game);
        auto started = sessionUpdate<QOR::LobbyStartUpdate>(game);
        started.slots = seats.get();
        tell(users, started);
        setState(game, 1);
        auto turn = sessionUpdate<QOR::LobbyStartTurnUpdate>(game);
        turn.users = {first};
        turn.timeouts = {game.firstTurnTime};
        turn.reserves = {game.timeReserve};
        // The audience is taken again on purpose: the state is 1 by now, so only members who list
        // the lobby get the turn.
        tell(audience(game), turn);
        Log("lobby: session " + std::to_string(game.id) + " started");
        tellLobbyInfo("session_started", game);
    }

    // The lobby's information line about the session, to everyone in the lobby.
    void tellLobbyInfo(const char* identifier, const LobbyGame& game)
    {
        Brask::Ptr<Brask::ConfigMapping> entry = new Brask::ConfigMapping();
        entry->Set("identifier", identifier);
        entry->Set("session_name", game.name.c_str());
        // The winner is read from the record when the line is made, so it must be set before
        // setState moves the session to 2. lobbyScript keeps that order.
        if (std::string(identifier) == "session_finished")
            entry->Set("winner_login", game.winner.c_str());
        TellLobbyInfo(server, entry);
    }

    // A status or turn update the session book makes for a session this
    // lobby started, kept in the lobby's record and told to its listers.
    std::vector<User*> relayFromBook(int sessionId, QOR::LobbyMsg& update)
    {
        auto found = sessions.find(sessionId);
        // An empty result means the update is not the lobby's concern: the session is unknown
        // here, or it has not been started yet.
        if (found == sessions.end() || found->second.state == 0)
            return {};
        LobbyGame& game = found->second;
        std::vector<User*> users = audience(game);
        // A changed status goes through setState, which sends an update of its own. Returning at
        // once keeps the listers from hearing it twice, and is needed because states 3 and 4 erase
        // `game`. A status equal to the present one is just passed on below.
        if (auto* status = dynamic_cast<QOR::LobbyStatusUpdate*>(&update); status && status->status != game.state) {
            setState(game, status->status);
            return users;
        }
        // A turn start replaces the whole set, while a turn end takes out just the users it names.
        // If 7 and 9 are on turn and the turn of 7 ends, 9 stays on turn.
        if (auto* starts = dynamic_cast<QOR::LobbyStartTurnUpdate*>(&update))
            game.onTurn = std::set<int>(starts->users.begin(), starts->users.end());
        if (auto* ends = dynamic_cast<QOR::LobbyEndTurnUpdate*>(&update))
            for (int id : ends->users)
                game.onTurn.erase(id);
        tell(users, update);
        return users;
    }
};

// ---- requests ----

void lobbyList(LobbyBook& book, User& user, const QOR::LobbyGetListRequest& request)
{
    const int me = book.idOf(user);
    if (me <= 0) {
        book.drop("a list request of a user who is not signed in");
        return;
    }
    // A positive forUserId asks for the sessions of that user instead of the asker's own. Open
    // sessions are then left out.
    const int whose = request.forUserId > 0 ? request.forUserId : me;
    const long long now = lobbyNowMs();
    // Zero means no limit, as every finish time passes it. With a limit of 2, sessions that
    // finished more than 172800000 ms ago are left out.
    const long long oldest = request.finishedDayLimit > 0 ? now - request.finishedDayLimit * kDayMs : 0;
    QOR::LobbyGetListResponse answer;
    answer.userId = request.forUserId > 0 ? request.forUserId : -1;
    answer.openSessions = new Brask::ConfigSequence();
    answer.runningSessions = new Brask::ConfigSequence();
    answer.finishedSessions = new Brask::ConfigSequence();
    for (auto& [id, game] : book.sessions) {
        const bool member = game.seatOf(whose) != nullptr;
        if (game.state == 0) {
            if (request.forUserId <= 0)
                answer.AddOpenSession(book.record(game));
        } else if (game.state == 2) {
            if (member && game.finishedAt >= oldest)
                answer.AddFinishedSession(book.record(game));
        } else if (member) {
            // Running, locked and the other states of a started game.
            answer.AddRunningSession(book.record(game));
        }
    }
    answer.SetTimestamp(now);
    SendLobbyMessage(book.server, user, answer);
    // Looking at another user's sessions does not make the asker a lister. The plain list request
    // does, and updates reach the asker from then on.
    if (request.forUserId > 0)
        return;
    book.listers.insert(me);
    // The asker gets the stored numbers at once, since refreshNumbers is silent when nothing has
    // changed. If the new lister changes the count, the refresh sends again: the first lister of a
    // fresh lobby is told 0 users and then 1.
    book.sendNumbers({&user});
    book.refreshNumbers();
}

void lobbyCreate(LobbyBook& book, User& user, const QOR::LobbyCreateSessionRequest& request)
{
    const int me = book.idOf(user);
    if (me <= 0) {
        book.drop("a create request of a user who is not signed in");
        return;
    }
    // Checked before an id is taken, so a refused request leaves no gap in the numbering.
    if (request.maxPlayers < 2 || request.maxPlayers > 4) {
        Log("lobby: a session of " + std::to_string(request.maxPlayers) + " players refused");
        return;
    }
    LobbyGame game;
    game.id = book.nextId++;
    game.owner = me;
    game.name = request.name.c_str();
    game.maxPlayers = request.maxPlayers;
    game.live = request.isLive;
    game.autostart = request.autostart;
    // Clamped as a 64-bit value before the cast, so a huge request becomes the upper bound and a
    // negative one 0, and neither wraps around in the int.
    game.firstTurnTime = (int)std::clamp<int64_t>(request.firstTurnTime, 0, 315360000);
    game.timeReserve = std::clamp(request.timeReserve, 0, 315360000);
    game.createdAt = game.updatedAt = lobbyNowMs();
    // Anything but a map is ignored, and the session keeps the empty settings it was made with.
    if (request.settings && request.settings->IsMap())
        game.settings = &request.settings->AsMapping();
    if (request.slots && request.slots->IsSeq())
        game.slots = request.slots;
    if (request.reservations && request.reservations->IsSeq())
        for (const Brask::Ptr<Brask::Config>& entry : request.reservations->AsSequence().GetItems()) {
            if (!entry)
                continue;
            // An entry is either a map with a user and a slot, or a bare user id, which reserves a
            // place without a slot (-1). When a user is listed twice, the last entry wins.
            if (entry->IsMap())
                game.reservations[entry->AsMapping().GetValueAsInt("userID", 0)] =
                    entry->AsMapping().GetValueAsInt("slotID", -1);
            else if (entry->IsScalar())
                game.reservations[entry->AsInt()] = -1;
        }
    // A map without "userID" is stored under 0, which is no signed-in user. Left there, it would
    // take up a place in canJoin.
    game.reservations.erase(0);
    // The owner is seated in slot 0 from the beginning. lobbyLeave does not let the owner go, so
    // the session keeps at least this seat.
    game.users.push_back({me, book.loginOf(me), 0, game.createdAt, false});
    const int id = game.id;
    // `game` is moved from here, so the rest of the function works on the stored session through
    // `filed`.
    LobbyGame& filed = book.sessions[id] = std::move(game);
    Log("lobby: session " + std::to_string(id) + " created");
    book.chatInStep(filed);
    auto update = book.sessionUpdate<QOR::LobbyNewSessionUpdate>(filed);
    update.sessionType = 0;
    update.sessionConfig = book.record(filed).get();
    // Goes to all listers, as an open session is on everyone's list. The creator hears of it only
    // if it has asked for the lists itself.
    book.tellListers(update);
}

void lobbyJoin(LobbyBook& book, User& user, const QOR::LobbyJoinSessionRequest& request)
{
    const int me = book.idOf(user);
    auto found = book.sessions.find(request.GetSessionId().id);
    // An unknown session and one that is no longer open are treated alike and count as dropped. A
    // session without a free place is refused further down with just a log line.
    if (me <= 0 || found == book.sessions.end() || found->second.state != 0) {
        book.drop("a join of no open session");
        return;
    }
    LobbyGame& game = found->second;
    if (!game.canJoin(me)) {
        Log("lobby: a join of session " + std::to_string(game.id) + " with " + std::to_string(game.users.size()) +
            " of " + std::to_string(game.maxPlayers) + " seats taken refused");
        return;
    }
    LobbySeat seat{me, book.loginOf(me), request.slotId, lobbyNowMs(), false};
    game.users.push_back(seat);
    game.updatedAt = seat.joinedAt;
    auto update = book.userUpdate<QOR::LobbyUserJoinUpdate>(game, me);
    update.slotId = request.slotId;
    update.lobbyUser = book.userEntry(game, seat).get();
    book.tell(book.audience(game), update);
    book.chatInStep(game);
    // Starts only after the join has been told and the chat group updated, so clients know the new
    // member before the start names it. With two required players, the owner and the first to join
    // are enough.
    if (game.autostart && (int)game.users.size() >= game.requiredPlayers())
        book.start(game);
}

void lobbyLeave(LobbyBook& book, User& user, const QOR::LobbyMsg& request, int leaver, const char* what,
                bool ownerOnly)
{
    // Serves both leaving and kicking. For a leave `leaver` is the asking user and membership is
    // enough; for a kick it is the named user and the asker must own the session.
    LobbyGame* game = book.sessionFor(user, request, what, ownerOnly);
    // Refused once the session has started, for the owner's own seat, and for a user without a
    // seat. sessionFor has already logged the case of a null game.
    if (!game || game->state != 0 || leaver == game->owner || !game->seatOf(leaver)) {
        if (game)
            Log(std::string("lobby: ") + what + " of session " + std::to_string(game->id) + " refused");
        return;
    }
    const std::vector<User*> users = book.audience(*game);
    game->users.erase(std::remove_if(game->users.begin(), game->users.end(),
                                     [leaver](const LobbySeat& seat) { return seat.userId == leaver; }),
                      game->users.end());
    // The reservation goes with the seat; otherwise canJoin would go on holding a place for the
    // user who left.
    game->reservations.erase(leaver);
    auto update = book.userUpdate<QOR::LobbyUserLeftUpdate>(*game, leaver);
    book.tell(users, update);
    book.chatInStep(*game);
}

void lobbyCancel(LobbyBook& book, User& user, const QOR::LobbyMsg& request)
{
    LobbyGame* game = book.sessionFor(user, request, "cancel", true);
    if (!game)
        return;
    // The update and its receivers are both made before the erase, because `game` points at the
    // entry being removed.
    auto update = book.sessionUpdate<QOR::LobbyRemoveSessionUpdate>(*game);
    const std::vector<User*> users = book.audience(*game);
    book.sessions.erase(game->id);
    book.tell(users, update);
}

void lobbyStart(LobbyBook& book, User& user, const QOR::LobbyMsg& request)
{
    LobbyGame* game = book.sessionFor(user, request, "start", true);
    if (!game)
        return;
    // The same minimum as for an automatic start, but asked for by the owner. A repeated request
    // finds the state no longer 0 and is refused, so a session is not filed twice.
    if (game->state != 0 || (int)game->users.size() < game->requiredPlayers()) {
        Log("lobby: start of session " + std::to_string(game->id) + " without its players refused");
        return;
    }
    book.start(*game);
}

void lobbyReservation(LobbyBook& book, User& user, const QOR::LobbyMsg& request)
{
    const bool refusal = request.Is(QOR::LobbyRefuseReservationRequest::CLASS_NAME);
    LobbyGame* game = book.sessionFor(user, request, "reservation", !refusal);
    if (!refusal && !game)
        return;
    if (refusal) {
        // The reserved user refuses; only a session holding the reservation.
        const int me = book.idOf(user);
        auto found = book.sessions.find(request.GetSessionId().id);
        // Holding the reservation is what gives the right here, not a seat or ownership.
        if (found == book.sessions.end() || !found->second.reservations.count(me)) {
            book.drop("a refusal without a reservation");
            return;
        }
        found->second.reservations.erase(me);
        auto update = book.userUpdate<QOR::LobbyUserRefuseReservationUpdate>(found->second, me);
        update.succeeded = true;
        book.tell(book.audience(found->second), update);
        return;
    }
    if (request.Is(QOR::LobbyAddReservationRequest::CLASS_NAME)) {
        const auto& add = static_cast<const QOR::LobbyAddReservationRequest&>(request);
        // The user must be signed-in size of id (above 0), hold neither a reservation nor a seat,
        // and find a place left. With maxPlayers 4, two seats and one reservation make 3, so one
        // more is accepted and the next is refused.
        const bool ok = add.userId > 0 && !game->reservations.count(add.userId) && !game->seatOf(add.userId) &&
                        (int)(game->reservations.size() + game->users.size()) < game->maxPlayers;
        if (ok)
            game->reservations[add.userId] = add.slotId;
        auto update = book.userUpdate<QOR::LobbyUserAddReservationUpdate>(*game, add.userId);
        update.slotId = add.slotId;
        // A failed request is told as well, with `succeeded` false, to everyone who lists the
        // session. Moving and removing a reservation do the same.
        update.succeeded = ok;
        book.tell(book.audience(*game), update);
    } else if (request.Is(QOR::LobbyMoveReservationRequest::CLASS_NAME)) {
        const auto& move = static_cast<const QOR::LobbyMoveReservationRequest&>(request);
        auto held = game->reservations.find(move.userId);
        // Slot -1 is allowed and takes the user off its slot while keeping the reservation. With
        // maxPlayers 4 the range is -1 to 3.
        const bool ok = held != game->reservations.end() && move.slotId >= -1 && move.slotId < game->maxPlayers;
        auto update = book.userUpdate<QOR::LobbyUserMoveReservationUpdate>(*game, move.userId);
        update.slotId = move.slotId;
        update.succeeded = ok;
        if (ok) {
            update.originalSlotId = held->second;
            // A reservation already on the target slot changes places with the moved one. If 7
            // holds slot 1 and 9 holds slot 2, moving 7 to 2 gives 9 slot 1 and names 9 as
            // replaced. The mover's own slot must be written after the loop, which still needs the
            // old value.
            for (auto& [other, slot] : game->reservations)
                if (other != move.userId && slot == move.slotId && move.slotId >= 0) {
                    slot = held->second;
                    update.replacedUserId = other;
                }
            held->second = move.slotId;
        }
        book.tell(book.audience(*game), update);
    } else if (request.Is(QOR::LobbyRemoveReservationRequest::CLASS_NAME)) {
        const auto& remove = static_cast<const QOR::LobbyRemoveReservationRequest&>(request);
        const bool ok = game->reservations.erase(remove.userId) != 0;
        auto update = book.userUpdate<QOR::LobbyUserRemoveReservationUpdate>(*game, remove.userId);
        update.succeeded = ok;
        book.tell(book.audience(*game), update);
    }
}

void lobbyMoveToSlot(LobbyBook& book, User& user, const QOR::LobbyMoveToSlotRequest& request)
{
    const int me = book.idOf(user);
    // Without a named user the asker moves itself, for which membership is enough. Moving anyone
    // else takes the owner.
    const int moved = request.movedUserId > 0 ? request.movedUserId : me;
    LobbyGame* game = book.sessionFor(user, request, "move_to_slot", moved != me);
    if (!game)
        return;
    LobbySeat* seat = game->seatOf(moved);
    // An owner may name a user who has no seat, so the seat is checked along with the range. Slot
    // -1 gives the seat up without leaving the session.
    if (!seat || request.slotId < -1 || request.slotId >= game->maxPlayers) {
        Log("lobby: a move to seat " + std::to_string(request.slotId) + " refused");
        return;
    }
    seat->slot = request.slotId;
    auto update = book.userUpdate<QOR::LobbyUserChangeSlotUpdate>(*game, moved);
    update.slotId = request.slotId;
    book.tell(book.audience(*game), update);
}

void lobbyLeftGame(LobbyBook& book, User& user, int sessionId)
{
    // Reached both by the lobby's drop request and by the "user_dropped_game" message, so a
    // session the lobby does not know is no error and is passed over without a log line.
    const int me = book.idOf(user);
    auto found = book.sessions.find(sessionId);
    if (found == book.sessions.end() || found->second.state != 1 || !found->second.seatOf(me))
        return; // the sessions feature's own games, or nothing of the lobby's
    LobbyGame& game = found->second;
    const std::vector<User*> users = book.audience(game);
    // The seat stays in the list and is only marked, so the user remains a member and still finds
    // the session in its lists.
    game.seatOf(me)->leftGame = true;
    if (std::shared_ptr<SessionBook> sessions = SessionBookOf(book.server))
        if (Session* filed = sessions->find(game.id))
            if (Member* member = filed->member(user.name))
                member->gone = true;
    auto update = book.userUpdate<QOR::LobbyUserLeftGameUpdate>(game, me);
    book.tell(users, update);
}

void lobbySetting(LobbyBook& book, User& user, const QOR::LobbyUpdateSessionSettingRequest& request)
{
    LobbyGame* game = book.sessionFor(user, request, "setting", false);
    if (!game)
        return;
    // The new value is JSON text, so a string has to arrive with its quotes. Any member may change
    // a setting, not just the owner.
    Brask::Ptr<Brask::Config> value = Brask::Config::LoadFromJsonString(request.newValue);
    if (!value || request.keyToUpdate.isEmpty()) {
        Log("lobby: a setting that is not JSON refused");
        return;
    }
    // The old value is taken out first so that the key holds just the new one. Later reads see it
    // at once: "required_players" set to 3 makes the next start wait for three.
    game->settings->Remove(request.keyToUpdate.c_str());
    game->settings->Add(request.keyToUpdate.c_str(), value.get());
    auto update = book.sessionUpdate<QOR::LobbySettingsUpdate>(*game);
    // Carries the whole settings map, not just the changed key.
    update.settings = game->settings.get();
    book.tell(book.audience(*game), update);
}

void lobbyDispatch(LobbyBook& book, User& user, Brask::ConfigMapping& envelope)
{
    Brask::Ptr<QOR::LobbyMsg> message = ReadLobbyMessage(envelope);
    if (!message)
        return;
    // The class tests justify the casts in each branch. The last branch takes whatever is left,
    // meant for the four reservation requests. A type newly added to the list in
    // InstallLobbySessionFeatures needs a branch of its own here, or it ends up in
    // lobbyReservation, which does nothing for a class it does not test for.
    const QOR::LobbyMsg& m = *message;
    if (m.Is(QOR::LobbyGetListRequest::CLASS_NAME))
        lobbyList(book, user, static_cast<const QOR::LobbyGetListRequest&>(m));
    else if (m.Is(QOR::LobbyCreateSessionRequest::CLASS_NAME))
        lobbyCreate(book, user, static_cast<const QOR::LobbyCreateSessionRequest&>(m));
    else if (m.Is(QOR::LobbyJoinSessionRequest::CLASS_NAME))
        lobbyJoin(book, user, static_cast<const QOR::LobbyJoinSessionRequest&>(m));
    else if (m.Is(QOR::LobbyLeaveSessionRequest::CLASS_NAME))
        lobbyLeave(book, user, m, book.idOf(user), "leave", false);
    else if (m.Is(QOR::LobbyKickUserRequest::CLASS_NAME))
        lobbyLeave(book, user, m, static_cast<const QOR::LobbyKickUserRequest&>(m).kickedUserId, "kick", true);
    else if (m.Is(QOR::LobbyCancelSessionRequest::CLASS_NAME))
        lobbyCancel(book, user, m);
    else if (m.Is(QOR::LobbyStartSessionRequest::CLASS_NAME))
        lobbyStart(book, user, m);
    else if (m.Is(QOR::LobbyDropSessionRequest::CLASS_NAME))
        lobbyLeftGame(book, user, m.GetSessionId().id);
    else if (m.Is(QOR::LobbyMoveToSlotRequest::CLASS_NAME))
        lobbyMoveToSlot(book, user, static_cast<const QOR::LobbyMoveToSlotRequest&>(m));
    else if (m.Is(QOR::LobbyUpdateSessionSettingRequest::CLASS_NAME))
        lobbySetting(book, user, static_cast<const QOR::LobbyUpdateSessionSettingRequest&>(m));
    else
        lobbyReservation(book, user, m);
}

// ---- script commands ----

Brask::Ptr<Brask::ConfigMapping> lobbyOk()
{
    Brask::Ptr<Brask::ConfigMapping> answer(new Brask::ConfigMapping());
    answer->Set("ok", true);
    return answer;
}

// {"command": "lobby_script", "step": name, "session", ...}: decision
// ("decision_time"), expired ("user"), owner ("owner"), status ("status", and
// the "winner" login told when it finishes), numbers ("users_online", "running_sessions").
HttpAnswer lobbyScript(LobbyBook& book, Brask::ConfigMapping& command)
{
    const std::string step = command.GetValueAsString("step", "").c_str();
    // Handled before the session lookup, as this step names no session. A number left out keeps
    // its value, and the listers are told even when nothing changed.
    if (step == "numbers") {
        book.usersOnline = command.GetValueAsInt("users_online", book.usersOnline);
        book.runningSessions = command.GetValueAsInt("running_sessions", book.runningSessions);
        QOR::LobbyNumbersUpdate numbers;
        numbers.usersOnline = book.usersOnline;
        numbers.runningSessions = book.runningSessions;
        book.tellListers(numbers);
        return JsonAnswer(*lobbyOk());
    }
    auto found = book.sessions.find(command.GetValueAsInt("session", -1));
    if (found == book.sessions.end())
        return ErrorAnswer(404, "no such lobby session");
    LobbyGame& game = found->second;
    if (step == "decision") {
        // This step and "expired" only send the update; the session's record stays as it was.
        auto update = book.sessionUpdate<QOR::LobbyDecisionUpdate>(game);
        update.decisionTime = command.GetValueAsLLInt("decision_time", 0);
        book.tell(book.audience(game), update);
    } else if (step == "expired") {
        auto update = book.userUpdate<QOR::LobbySessionExpiredUpdate>(game, command.GetValueAsInt("user", 0));
        book.tell(book.audience(game), update);
    } else if (step == "owner") {
        game.owner = command.GetValueAsInt("owner", game.owner);
        auto update = book.sessionUpdate<QOR::LobbyChangeOwner>(game);
        update.ownerId = game.owner;
        book.tell(book.audience(game), update);
    } else if (step == "status") {
        // The winner is stored before setState, which reads it for the line about the finished
        // session. A missing winner keeps the earlier one. States 3 and 4 erase the session, so
        // `game` must not be used after that call.
        game.winner = command.GetValueAsString("winner", game.winner.c_str()).c_str();
        book.setState(game, command.GetValueAsInt("status", game.state));
    } else {
        return ErrorAnswer(400, "unknown lobby step " + step);
    }
    return JsonAnswer(*lobbyOk());
}

// ---- the state folder ----

Brask::Ptr<Brask::ConfigMapping> gameTree(const LobbyGame& game)
{
    // The counterpart of readGame: a key added or renamed here must be changed there as well.
    // Unlike record, it keeps no logins for reservations and no online states, which are looked up
    // when needed.
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->Set("id", game.id);
    tree->Set("owner", game.owner);
    tree->Set("name", game.name.c_str());
    tree->Set("max_players", game.maxPlayers);
    tree->Set("state", game.state);
    tree->Set("live", game.live);
    tree->Set("autostart", game.autostart);
    tree->Set("first_turn_time", game.firstTurnTime);
    tree->Set("time_reserve", game.timeReserve);
    tree->Set("created_at", game.createdAt);
    tree->Set("updated_at", game.updatedAt);
    tree->Set("finished_at", game.finishedAt);
    tree->Add("settings", game.settings.get());
    if (game.slots)
        tree->Add("slots", game.slots.get());
    auto* users = new Brask::ConfigSequence();
    tree->Add("users", users);
    for (const LobbySeat& seat : game.users) {
        auto* entry = new Brask::ConfigMapping();
        entry->Set("user_id", seat.userId);
        entry->Set("login", seat.login.c_str());
        entry->Set("slot", seat.slot);
        entry->Set("joined_at", seat.joinedAt);
        entry->Set("left_game", seat.leftGame);
        users->Add(entry);
    }
    auto* reservations = new Brask::ConfigSequence();
    tree->Add("reservations", reservations);
    for (const auto& [userId, slot] : game.reservations) {
        auto* entry = new Brask::ConfigMapping();
        entry->Set("user_id", userId);
        entry->Set("slot", slot);
        reservations->Add(entry);
    }
    auto* onTurn = new Brask::ConfigSequence();
    tree->Add("on_turn", onTurn);
    for (int id : game.onTurn)
        onTurn->AddScalar(id);
    tree->Set("winner", game.winner.c_str());
    return tree;
}

bool readGame(const Brask::ConfigMapping& tree, LobbyGame& game, std::string& error)
{
    std::vector<Brask::ConfigMapping*> users, reservations;
    game.id = tree.GetValueAsInt("id", 0);
    // The check for a settings map is what allows the dereference further down. "on_turn" may be
    // missing, but if present it must be a list.
    if (game.id <= 0 || !tree.HasMap("settings") || !StateList(tree, "users", users) ||
        !StateList(tree, "reservations", reservations) || (tree.HasKey("on_turn") && !tree.HasSeq("on_turn"))) {
        error = "a lobby session needs an id, settings and lists of users and reservations";
        return false;
    }
    game.owner = tree.GetValueAsInt("owner", 0);
    game.name = tree.GetValueAsString("name", "").c_str();
    game.maxPlayers = tree.GetValueAsInt("max_players", 2);
    game.state = tree.GetValueAsInt("state", 0);
    game.live = tree.GetValueAsBool("live", false);
    game.autostart = tree.GetValueAsBool("autostart", false);
    game.firstTurnTime = tree.GetValueAsInt("first_turn_time", 0);
    game.timeReserve = tree.GetValueAsInt("time_reserve", 0);
    game.createdAt = tree.GetValueAsLLInt("created_at", 0);
    game.updatedAt = tree.GetValueAsLLInt("updated_at", 0);
    game.finishedAt = tree.GetValueAsLLInt("finished_at", 0);
    game.settings = &tree.GetValue("settings")->AsMapping();
    game.slots = tree.HasKey("slots") ? tree.GetValue("slots") : nullptr;
    // Fills LobbySeat by position, so the values must stay in the order of its fields.
    for (Brask::ConfigMapping* entry : users)
        game.users.push_back({entry->GetValueAsInt("user_id", 0), entry->GetValueAsString("login", "").c_str(),
                              entry->GetValueAsInt("slot", -1), entry->GetValueAsLLInt("joined_at", 0),
                              entry->GetValueAsBool("left_game", false)});
    for (Brask::ConfigMapping* entry : reservations)
        game.reservations[entry->GetValueAsInt("user_id", 0)] = entry->GetValueAsInt("slot", -1);
    if (tree.HasSeq("on_turn"))
        for (const Brask::Ptr<Brask::Config>& item : tree.GetValueAsSeq("on_turn"))
            if (item && item->IsScalar())
                game.onTurn.insert(item->AsInt());
    game.winner = tree.GetValueAsString("winner", "").c_str();
    return true;
}

// The lobby's sessions, its next id and who is who; those listing the
// lobby ask again once they are back.
void keepLobbyState(Server& server, const std::shared_ptr<LobbyBook>& book)
{
    server.KeepState(
        "lobby",
        [book](StateFiles& files) {
            // Listers, the two numbers, the quota list and the count of dropped requests are not
            // saved, so they start afresh after a restart.
            Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
            tree->Set("next_id", book->nextId);
            auto* games = new Brask::ConfigSequence();
            tree->Add("sessions", games);
            for (const auto& [id, game] : book->sessions)
                games->Add(gameTree(game).get());
            // Saved because userOf works only through these names. Without them, a restored
            // session could not reach its members until each had sent a request again.
            auto* names = new Brask::ConfigSequence();
            tree->Add("names", names);
            for (const auto& [id, name] : book->names) {
                auto* entry = new Brask::ConfigMapping();
                entry->Set("user_id", id);
                entry->Set("name", name.c_str());
                names->Add(entry);
            }
            files[""] = tree.get();
        },
        [book](const StateFiles& files, std::string& error) {
            const Brask::ConfigMapping* tree = StateTree(files, "", error);
            std::vector<Brask::ConfigMapping*> games, names;
            if (!tree)
                return false;
            if (!tree->HasScalar("next_id") || !StateList(*tree, "sessions", games) || !StateList(*tree, "names", names)) {
                error = "the lobby needs its next id and lists of sessions and names";
                return false;
            }
            book->nextId = tree->GetValueAsInt("next_id", book->nextId);
            for (Brask::ConfigMapping* entry : games) {
                LobbyGame game;
                if (!readGame(*entry, game, error))
                    return false;
                // lobbyCreate hands out nextId next, so a restored session at or above it would
                // later be overwritten by a new one. With a next id of 5003, session 5002 is
                // accepted and 5003 is refused. This is why nextId is read before the sessions.
                if (game.id >= book->nextId) {
                    error = "lobby session " + std::to_string(game.id) + " is not below the next id";
                    return false;
                }
                const int id = game.id;
                book->sessions[id] = std::move(game);
            }
            for (Brask::ConfigMapping* entry : names)
                book->names[entry->GetValueAsInt("user_id", 0)] = entry->GetValueAsString("name", "").c_str();
            return true;
        });
}

} // namespace

void InstallLobbySessionFeatures(Server& server)
{
    // Each handler below holds a share of this one book, which keeps it alive after this function
    // returns. The book refers to the server without owning it.
    auto book = std::make_shared<LobbyBook>(server);
    keepLobbyState(server, book);
    // All the lobby requests share one handler, and lobbyDispatch tells them apart by class.
    for (const char* type :
         {QOR::LobbyGetListRequest::CLASS_NAME, QOR::LobbyCreateSessionRequest::CLASS_NAME,
          QOR::LobbyJoinSessionRequest::CLASS_NAME, QOR::LobbyLeaveSessionRequest::CLASS_NAME,
          QOR::LobbyKickUserRequest::CLASS_NAME, QOR::LobbyCancelSessionRequest::CLASS_NAME,
          QOR::LobbyStartSessionRequest::CLASS_NAME, QOR::LobbyDropSessionRequest::CLASS_NAME,
          QOR::LobbyMoveToSlotRequest::CLASS_NAME, QOR::LobbyUpdateSessionSettingRequest::CLASS_NAME,
          QOR::LobbyAddReservationRequest::CLASS_NAME, QOR::LobbyMoveReservationRequest::CLASS_NAME,
          QOR::LobbyRemoveReservationRequest::CLASS_NAME, QOR::LobbyRefuseReservationRequest::CLASS_NAME})
        server.OnMessage(type, [book](User& user, Brask::ConfigMapping& message) { lobbyDispatch(*book, user, message); });
    server.AlsoOnMessage("user_dropped_game", [book](User& user, Brask::ConfigMapping& message) {
        // Missing data gives -1, which matches no session, so lobbyLeftGame ignores the message.
        const int session = message.HasMap("data") ? message["data"].AsMapping().GetValueAsInt("sessionID", -1) : -1;
        lobbyLeftGame(*book, user, session);
    });
    server.OnMessage(QOR::AskSessionsRestrictionsMsg::CLASS_NAME, [book](User& user, Brask::ConfigMapping&) {
        QOR::SessionsRestrictionsListMsg list;
        Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
        if (book->restrictions)
            data->Add("restrictions", book->restrictions.get());
        list.Init(data.get());
        // Set after Init, so that reading the data cannot overwrite it. idOf also records the
        // asker's name on the way.
        list.userId = book->idOf(user);
        book->server.SendTyped(user, list.GetQORClassName(), list.CreateDataConfig(book->server.Protocol()));
    });
    // A lost connection lowers the number of users online, which the remaining listers are then
    // told.
    server.OnDisconnected([book](User&) { book->refreshNumbers(); });
    // The book is looked up once, here, so the sessions feature must already have made it for its
    // updates to reach the lobby. fileStarted, in contrast, looks it up at each start.
    if (std::shared_ptr<SessionBook> sessions = SessionBookOf(server))
        sessions->tellLobby = [book](int sessionId, QOR::LobbyMsg& update) { return book->relayFromBook(sessionId, update); };
    server.OnControl("lobby_script", [book](Brask::ConfigMapping& command) { return lobbyScript(*book, command); });
    // {"session"} -> {"dropped": requests dropped so far, "state", "users": [ids in join order],
    // "onTurn": [ids]}
    server.OnControl("lobby_state", [book](Brask::ConfigMapping& command) {
        Brask::Ptr<Brask::ConfigMapping> answer = lobbyOk();
        answer->Set("dropped", book->dropped);
        // For an unknown session the answer is still ok, with just the count of dropped requests.
        auto found = book->sessions.find(command.GetValueAsInt("session", -1));
        if (found != book->sessions.end()) {
            answer->Set("state", found->second.state);
            Brask::ConfigSequence* users = new Brask::ConfigSequence();
            answer->Add("users", users);
            for (const LobbySeat& seat : found->second.users)
                users->AddScalar(seat.userId);
            Brask::ConfigSequence* onTurn = new Brask::ConfigSequence();
            answer->Add("onTurn", onTurn);
            for (int id : found->second.onTurn)
                onTurn->AddScalar(id);
        }
        return JsonAnswer(*answer);
    });
    // {"restrictions": [entries]}: what the quota list answers from now on.
    server.OnControl("lobby_restrictions", [book](Brask::ConfigMapping& command) {
        // Without a list the stored quotas are cleared. Nobody is told of the change; it shows in
        // the answer to the next request for the quotas.
        book->restrictions = command.HasSeq("restrictions") ? command.GetValue("restrictions") : nullptr;
        return JsonAnswer(*lobbyOk());
    });
}

} // namespace TestServer
