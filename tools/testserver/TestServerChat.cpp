// The chat groups: private chats made when a member list asks for them,
// session chats named after their session and joined by asking, messages
// numbered in one sequence with the server's time, and each member's last
// seen message.
#include "TestServerSocial.h"

#include "QORChatMessages.h"
#include "TestServerLog.h"

#include <algorithm>
#include <set>

namespace TestServer {

namespace {

// Holds the chat rooms of a server in one ChatBook and answers the client messages that list
// rooms, read lines, post a line or mark a room as seen. The handlers set up by InstallChat share
// one ChatService, which turns the sender into a numeric id through Social before it touches the
// book. Rooms come into being in Messages, when asking finds none, or in SetSessionMembers, which
// replaces the members of a session's room. Post and Seen work only on a room that exists and has
// the sender as a member. The KeepState callbacks write the same book out and read it back,
// counters included, so numbering goes on where it stopped.
struct ChatLine {
    int id = 0;
    int author = 0;
    std::string text;
    long long timestamp = 0;
    std::string login;
    Brask::Ptr<Brask::Config> customData;
};

// The member set decides who may read, post and be told of lines. A room made from a member list
// has session 0 and its users in privateUsers; one made for a session leaves privateUsers empty
// and can gain or lose members later.
struct ChatRoom {
    int id = 0;
    std::string name;
    std::vector<int> privateUsers; // empty for a session chat
    int sessionId = 0;
    std::set<int> members;
    std::vector<ChatLine> lines; // ascending ids
    std::map<int, int> lastSeen; // member -> id

    // Relies on the ascending order of the lines. An empty room gives 0, which lies below the
    // first id handed out, 1.
    int Newest() const { return lines.empty() ? 0 : lines.back().id; }
    int UnseenBy(int userId) const {
        auto seen = lastSeen.find(userId);
        const int after = seen == lastSeen.end() ? 0 : seen->second;
        return (int)std::count_if(lines.begin(), lines.end(), [&](const ChatLine& l) { return l.id > after; });
    }
};

struct ChatBook {
    std::map<int, ChatRoom> rooms;
    int nextRoom = 1;
    // Shared by all rooms, so the ids within one room can have gaps: posts to room 1, room 2 and
    // room 1 again get the ids 1, 2 and 3. Don't take the difference of two ids for a number of
    // messages.
    int nextLine = 1;
};

const char* const kSessionMark = "#_!#$";

// The session of "#_!#$<id>#_!#$", or false.
bool sessionOfName(const std::string& name, int& session) {
    const size_t mark = std::char_traits<char>::length(kSessionMark);
    // The length test comes first: it keeps the two marks from overlapping and leaves at least one
    // character between them. For "#_!#$42#_!#$" the mark is 5 long, the whole name 12, and the
    // middle is "42".
    if (name.size() <= 2 * mark || name.compare(0, mark, kSessionMark) != 0 ||
        name.compare(name.size() - mark, mark, kSessionMark) != 0)
        return false;
    const std::string digits = name.substr(mark, name.size() - 2 * mark);
    char* end = nullptr;
    const long value = std::strtol(digits.c_str(), &end, 10);
    // strtol stops at the first character it can't use, so "42x" leaves end on the x and is
    // refused. It does accept a minus sign, which is why findOrMake still tests for a session
    // above 0.
    if (digits.empty() || *end != '\0')
        return false;
    session = (int)value;
    return true;
}

Brask::Ptr<Brask::ConfigSequence> idList(const std::vector<int>& ids) {
    Brask::Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
    for (int id : ids)
        list->AddScalar(id);
    return list;
}

// Used both for the replies to clients and for the saved state. A key renamed here changes the
// messages and also has to change in loadRoom, which reads the same keys back.
Brask::Ptr<Brask::ConfigMapping> lineTree(const ChatLine& line) {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->Set("messageID", line.id);
    tree->Set("authorID", line.author);
    tree->Set("text", line.text.c_str());
    tree->Set("timestamp", line.timestamp);
    if (line.customData)
        tree->Add("customData", line.customData.get());
    tree->Set("login", line.login.c_str());
    return tree;
}

// The result owns nothing and is meant for use inside the handler, while the message is still
// there. It is null when "data" is missing or is no mapping, and the handlers then ignore the
// message.
const Brask::ConfigMapping* bodyOf(Brask::ConfigMapping& message) {
    Brask::Ptr<Brask::Config> data = message.GetValue("data");
    return data && data->IsMap() ? &data->AsMapping() : nullptr;
}

class ChatService {
public:
    ChatService(Server& server, std::shared_ptr<Social> social) : server(server), social(std::move(social)) {}

    // Only rooms that already have the user as a member are listed; nothing is joined or made
    // here.
    void GroupsInfo(User& user) {
        const int me = social->Know(user);
        Brask::Ptr<Brask::ConfigMapping> body(new Brask::ConfigMapping());
        Brask::Ptr<Brask::ConfigSequence> groups(new Brask::ConfigSequence());
        for (const auto& [id, room] : book.rooms) {
            if (!room.members.count(me))
                continue;
            auto* info = new Brask::ConfigMapping();
            info->Set("groupID", id);
            info->Set("groupName", room.name.c_str());
            info->Set("sessionID", room.sessionId);
            info->Set("unseenMsgsCnt", room.UnseenBy(me));
            info->Set("lastMsgID", room.Newest());
            if (!room.privateUsers.empty())
                info->Add("privateUsersList", idList(room.privateUsers).get());
            groups->Add(info);
        }
        // The key is left out when the user is in no room, but the response still goes out.
        if (groups->GetSize() > 0)
            body->Add("_groups", groups.get());
        server.SendTyped(user, "BRASK_NewChatMessagesInfoResponse", body.get());
    }

    // Reading can change the book: findOrMake may make the room or add the asker to it before the
    // lines are collected.
    void Messages(User& user, const Brask::ConfigMapping& ask) {
        const int me = social->Know(user);
        ChatRoom* room = findOrMake(me, ask);
        Brask::Ptr<Brask::ConfigMapping> body(new Brask::ConfigMapping());
        // Without a room the reply repeats the id and name that were asked for, so the client can
        // tell which request was turned down.
        body->Set("_groupID", room ? room->id : ask.GetValueAsInt("_groupID", -1));
        body->Set("_groupName", room ? room->name.c_str() : ask.GetValueAsString("_groupName", "").c_str());
        body->Set("_sessionID", room ? room->sessionId : -1);
        // A lookup by id doesn't join, so an asker who is no member ends here even though the room
        // exists. The reply then carries result 2 and no lines; a served request carries 0.
        if (!room || !room->members.count(me)) {
            Log("chat messages of group " + std::to_string(room ? room->id : -1) + " refused to " + user.name +
                ": not a member");
            body->Set("_result", 2);
            server.SendTyped(user, "BRASK_ChatMessagesResponse", body.get());
            return;
        }
        if (!room->privateUsers.empty())
            body->Add("_privateUsersList", idList(room->privateUsers).get());
        // An exclusive upper bound for paging back: only lines with a smaller id are sent. A
        // negative or absent value starts at the newest line.
        const int before = ask.GetValueAsInt("_lastMsgID", -1);
        // An absent count becomes 100, -5 becomes 0 and 5000 becomes 1000. With 0 the reply has no
        // lines but still gives the total and the last seen id.
        const int count = std::clamp(ask.GetValueAsInt("_count", 100), 0, 1000);
        std::vector<const ChatLine*> chosen;
        for (auto line = room->lines.rbegin(); line != room->lines.rend() && (int)chosen.size() < count; ++line)
            if (before < 0 || line->id < before)
                chosen.push_back(&*line);
        Brask::Ptr<Brask::ConfigSequence> lines(new Brask::ConfigSequence());
        for (auto line = chosen.rbegin(); line != chosen.rend(); ++line)
            lines->Add(lineTree(**line).get());
        if (lines->GetSize() > 0)
            body->Add("_messages", lines.get());
        // The size of the whole room, not of the page sent.
        body->Set("_totalMessagesCount", (int)room->lines.size());
        auto seen = room->lastSeen.find(me);
        // A member who has marked nothing is reported as -1 here, while UnseenBy counts the same
        // member from 0.
        body->Set("_lastSeenMsgId", seen == room->lastSeen.end() ? -1 : seen->second);
        body->Set("_result", 0);
        server.SendTyped(user, "BRASK_ChatMessagesResponse", body.get());
    }

    // A refused post gets no reply; it is logged and counted in the user's state under
    // "chatDropped".
    void Post(User& user, const Brask::ConfigMapping& post) {
        const int me = social->Know(user);
        const int groupId = post.GetValueAsInt("_groupID", -1);
        auto room = book.rooms.find(groupId);
        if (room == book.rooms.end() || !room->second.members.count(me)) {
            Log("chat message from " + user.name + " to group " + std::to_string(groupId) + " dropped: not a member");
            user.state->Set("chatDropped", user.state->GetValueAsInt("chatDropped", 0) + 1);
            return;
        }
        // The id is taken only after the membership test, so a dropped post uses up no number.
        // Since ids only grow and lines are added at the end, the room stays in ascending order.
        // The milliseconds are divided down to whole seconds.
        ChatLine line{book.nextLine++, me, post.GetValueAsString("_text", "").c_str(), Social::NowMs() / 1000, user.login,
                      post.GetValue("_customData")};
        room->second.lines.push_back(line);
        Brask::Ptr<Brask::ConfigMapping> body(new Brask::ConfigMapping());
        body->Set("_groupID", groupId);
        body->Add("_chatMessage", lineTree(line).get());
        // The sender is a member too and so gets the line back with its id and time. Members
        // without a connection are passed over and find the line later by asking for messages.
        for (int member : room->second.members)
            if (User* target = social->UserById(member); target && target->connections > 0)
                server.SendTyped(*target, "BRASK_ChatMessageReceiveMsg", body.get());
    }

    // Replaces the membership as a whole but keeps the lines and the last seen ids, so someone who
    // leaves and returns goes on from the same place.
    void SetSessionMembers(int sessionId, const std::vector<User*>& members) {
        // Rooms are matched by this name, so one that a client already caused to be made by asking
        // for the same name is reused rather than doubled.
        const std::string name = QOR::AskChatMessagesMsg::GetSessionChatGroupName(Brask::SessionId(sessionId)).c_str();
        ChatRoom* room = nullptr;
        for (auto& [id, existing] : book.rooms)
            if (existing.name == name)
                room = &existing;
        if (!room)
            room = &make(name, {}, sessionId);
        // Cleared first, so that whoever is not in the new list loses access. Null entries and
        // users without an id above 0 are skipped below.
        room->members.clear();
        for (User* member : members)
            if (const int id = member ? social->Know(*member) : 0; id > 0)
                room->members.insert(id);
    }

    void Seen(User& user, const Brask::ConfigMapping& seen) {
        const int me = social->Know(user);
        auto room = book.rooms.find(seen.GetValueAsInt("_groupID", -1));
        // No line id is read from the message: everything up to the newest line counts as seen. An
        // unknown room or a sender who is no member changes nothing.
        if (room != book.rooms.end() && room->second.members.count(me))
            room->second.lastSeen[me] = room->second.Newest();
    }

private:
    // By id; by a session chat's name (the asker joins); by name; or by a
    // member list that holds the asker (made when new).
    ChatRoom* findOrMake(int me, const Brask::ConfigMapping& ask) {
        // An id above 0 settles the search alone, with no fallback to the name and no new room. An
        // absent, zero or negative id moves on to the name.
        if (const int id = ask.GetValueAsInt("_groupID", -1); id > 0) {
            auto room = book.rooms.find(id);
            return room == book.rooms.end() ? nullptr : &room->second;
        }
        const std::string name = ask.GetValueAsString("_groupName", "").c_str();
        if (!name.empty()) {
            for (auto& [id, room] : book.rooms)
                if (room.name == name) {
                    // Only session rooms let the asker in by name. Another named room is returned
                    // without joining, and Messages then refuses a stranger.
                    if (room.sessionId > 0)
                        room.members.insert(me);
                    return &room;
                }
            int session = 0;
            // Of all names only a session name with a positive id may make a room; otherwise a
            // mistyped name would leave an empty one behind.
            if (!sessionOfName(name, session) || session <= 0 || me <= 0)
                return nullptr;
            ChatRoom& made = make(name, {}, session);
            made.members.insert(me);
            return &made;
        }
        std::vector<int> members;
        if (ask.HasSeq("_privateUsersList"))
            for (const Brask::Ptr<Brask::Config>& item : ask.GetValueAsSeq("_privateUsersList"))
                if (item && item->IsScalar())
                    members.push_back(item->AsInt());
        // The set drops duplicates and order, so the lists 7, 3, 7 and 3, 7 lead to the same room.
        // It must hold the asker and at least one other user: 5, 5 shrinks to one id and is
        // refused.
        const std::set<int> wanted(members.begin(), members.end());
        if (me <= 0 || !wanted.count(me) || wanted.size() < 2)
            return nullptr;
        // The member sets must be equal, not just overlap. The session test keeps a session room
        // with the same people in it from being taken for their private chat.
        for (auto& [id, room] : book.rooms)
            if (room.sessionId == 0 && room.members == wanted)
                return &room;
        ChatRoom& made = make("", std::vector<int>(wanted.begin(), wanted.end()), 0);
        made.members = wanted;
        return &made;
    }

    // Leaves the members empty; the caller fills them in. The returned reference stays valid when
    // more rooms are added, because a std::map doesn't move its elements.
    ChatRoom& make(const std::string& name, std::vector<int> privateUsers, int session) {
        ChatRoom& room = book.rooms[book.nextRoom];
        room.id = book.nextRoom++;
        room.name = name;
        room.privateUsers = std::move(privateUsers);
        room.sessionId = session;
        return room;
    }

public:
    Server& server;
    std::shared_ptr<Social> social;
    // Reached directly by the save and load callbacks in InstallChat.
    ChatBook book;
};

// ---- the state folder: the groups, their lines and what each member saw ----

void saveChat(const ChatBook& book, StateFiles& files) {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    // The counters are stored on their own, not worked out from the highest ids, because the rooms
    // alone don't show which numbers come next.
    tree->Set("next_room", book.nextRoom);
    tree->Set("next_line", book.nextLine);
    auto* rooms = new Brask::ConfigSequence();
    tree->Add("rooms", rooms);
    for (const auto& [id, room] : book.rooms) {
        auto* entry = new Brask::ConfigMapping();
        entry->Set("id", room.id);
        entry->Set("name", room.name.c_str());
        entry->Add("private_users", StateIntList(room.privateUsers).get());
        entry->Set("session", room.sessionId);
        entry->Add("members", StateIntList(std::vector<int>(room.members.begin(), room.members.end())).get());
        auto* lines = new Brask::ConfigSequence();
        entry->Add("lines", lines);
        for (const ChatLine& line : room.lines) {
            Brask::Ptr<Brask::ConfigMapping> saved = lineTree(line);
            lines->Add(saved.get());
        }
        auto* seen = new Brask::ConfigSequence();
        entry->Add("last_seen", seen);
        for (const auto& [member, lineId] : room.lastSeen)
            seen->Add(StateIntList({member, lineId}).get());
        rooms->Add(entry);
    }
    files[""] = tree.get();
}

bool loadRoom(const Brask::ConfigMapping& entry, ChatRoom& room, std::string& error) {
    std::vector<int> members;
    std::vector<Brask::ConfigMapping*> lines;
    room.id = entry.GetValueAsInt("id", 0);
    // An id must be above 0, since findOrMake treats anything else as no id. "last_seen" may be
    // missing, but if the key is there it must be a list.
    if (room.id <= 0 || !StateInts(entry, "private_users", room.privateUsers) || !StateInts(entry, "members", members) ||
        !StateList(entry, "lines", lines) || (entry.HasKey("last_seen") && !entry.HasSeq("last_seen"))) {
        error = "a chat group needs an id and lists of users, members, lines and what they saw";
        return false;
    }
    room.name = entry.GetValueAsString("name", "").c_str();
    room.sessionId = entry.GetValueAsInt("session", 0);
    room.members = std::set<int>(members.begin(), members.end());
    for (const Brask::ConfigMapping* saved : lines) {
        ChatLine line{saved->GetValueAsInt("messageID", 0), saved->GetValueAsInt("authorID", 0),
                      saved->GetValueAsString("text", "").c_str(), saved->GetValueAsLLInt("timestamp", 0),
                      saved->GetValueAsString("login", "").c_str(), nullptr};
        if (saved->HasKey("customData"))
            line.customData = saved->GetValue("customData");
        // The lines keep their saved order and are not sorted, and Newest depends on that order
        // being ascending.
        room.lines.push_back(line);
    }
    if (entry.HasSeq("last_seen"))
        for (const Brask::Ptr<Brask::Config>& pair : entry.GetValueAsSeq("last_seen")) {
            if (!pair || !pair->IsSeq() || pair->GetSize() != 2) {
                error = "what a member saw is a pair of ids";
                return false;
            }
            room.lastSeen[(*pair)[0].AsInt()] = (*pair)[1].AsInt();
        }
    return true;
}

bool loadChat(ChatBook& book, const StateFiles& files, std::string& error) {
    const Brask::ConfigMapping* tree = StateTree(files, "", error);
    std::vector<Brask::ConfigMapping*> rooms;
    if (!tree)
        return false;
    // Both counters are required, as a default of 1 would hand out ids that loaded rooms and lines
    // already use.
    if (!tree->HasScalar("next_room") || !tree->HasScalar("next_line") || !StateList(*tree, "rooms", rooms)) {
        error = "the chat needs its next ids and a list of groups";
        return false;
    }
    book.nextRoom = tree->GetValueAsInt("next_room", 1);
    book.nextLine = tree->GetValueAsInt("next_line", 1);
    for (const Brask::ConfigMapping* entry : rooms) {
        ChatRoom room;
        if (!loadRoom(*entry, room, error))
            return false;
        const int id = room.id;
        // If two entries have the same id, the later one replaces the earlier.
        book.rooms[id] = std::move(room);
    }
    return true;
}

// The chat of each server, for the lobby's session groups.
std::map<const Server*, std::weak_ptr<ChatService>>& chatsByServer() {
    // Weak pointers, so the table doesn't keep a chat alive; the callbacks from InstallChat hold
    // the owning ones. The key is the server's address and is only compared, never followed.
    static std::map<const Server*, std::weak_ptr<ChatService>> chats;
    return chats;
}

} // namespace

// Does nothing when the server has no chat installed or its chat is already gone.
void SetSessionChatMembers(Server& server, int sessionId, const std::vector<User*>& members) {
    auto found = chatsByServer().find(&server);
    if (found == chatsByServer().end())
        return;
    if (std::shared_ptr<ChatService> chat = found->second.lock())
        chat->SetSessionMembers(sessionId, members);
}

void InstallChat(Server& server, std::shared_ptr<Social> social) {
    auto chat = std::make_shared<ChatService>(server, social);
    chatsByServer()[&server] = chat;
    // Each callback holds its own shared pointer to the chat, so the service lives as long as one
    // of them does.
    server.KeepState(
        "chat", [chat](StateFiles& files) { saveChat(chat->book, files); },
        [chat](const StateFiles& files, std::string& error) { return loadChat(chat->book, files, error); });
    // The only one of the four messages that needs no body; the others are ignored without one.
    server.OnMessage("BRASK_AskNewChatMessagesInfoMsg", [chat](User& user, Brask::ConfigMapping&) { chat->GroupsInfo(user); });
    server.OnMessage("BRASK_AskChatMessagesMsg", [chat](User& user, Brask::ConfigMapping& message) {
        if (const Brask::ConfigMapping* body = bodyOf(message))
            chat->Messages(user, *body);
    });
    server.OnMessage("BRASK_SendChatMessageMsg", [chat](User& user, Brask::ConfigMapping& message) {
        if (const Brask::ConfigMapping* body = bodyOf(message))
            chat->Post(user, *body);
    });
    server.OnMessage("BRASK_SetChatGroupSeenMsg", [chat](User& user, Brask::ConfigMapping& message) {
        if (const Brask::ConfigMapping* body = bodyOf(message))
            chat->Seen(user, *body);
    });
}

} // namespace TestServer
