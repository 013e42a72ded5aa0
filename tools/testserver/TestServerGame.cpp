// The game endpoint's features on the server's extension points: tokens,
// the connection notice, echo, sending on request, the users' records and
// the scripted faults.
#include "TestServer.h"

#include "BraskUtilsData.h"
#include "TestServerLog.h"

#include <zlib.h>

#include <chrono>
#include <cstdlib>

namespace TestServer {

namespace {

// Only the last branch of scriptFault sends this type, with null data, to a connected user.
constexpr const char* kUnknownType = "TestServer_UnknownMsg";

// Returns a fresh tree per call, so a command can add its own fields before JsonAnswer, as
// issueToken and userState do.
Brask::Ptr<Brask::ConfigMapping> okTree()
{
    Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
    tree->Set("ok", true);
    return tree;
}

std::string textOf(Brask::ConfigMapping& command, const char* key)
{
    return command.GetValueAsString(key, "").c_str();
}

// A command about one known user, named by "user".
using UserCommand = HttpAnswer (*)(Server& server, User& user, Brask::ConfigMapping& command);

// Wraps a user command as a control handler. A missing name answers 400 and a name FindUser does
// not know answers 404, so `run` is called with an existing user. The handler keeps `server` by
// reference, so the server must outlive it.
Server::ControlHandler forUser(Server& server, UserCommand run)
{
    return [&server, run](Brask::ConfigMapping& command) {
        std::string name = textOf(command, "user");
        if (name.empty())
            return ErrorAnswer(400, "no user named");
        User* user = server.FindUser(name);
        return user ? run(server, *user, command) : ErrorAnswer(404, "unknown user " + name);
    };
}

// ---- Malformed frames ---------------------------------------------------------

std::string oneConfigMessage(int version)
{
    std::string message;
    EncodeConfigMessage(version, *Server::Envelope("malformed", "BRASK_NetMessageConfig", nullptr), message);
    return message;
}

// Each form breaks one rule of the frame format and nothing else.
bool malformedFrame(const std::string& form, int version, uint16_t ack, std::string& frame)
{
    // Kind 3 lies outside the FrameKind values 5 to 10, while the head and the message behind it
    // are well formed, so the kind byte is the one thing to refuse.
    if (form == "unknown_kind") {
        frame = std::string(1, char(3)) + EncodeHead(version, ack, 1) + oneConfigMessage(version);
    } else if (form == "short_head") {
        // The id needs two bytes and the count one, so a head cut to three bytes ends before it is
        // complete whatever the version takes.
        frame = std::string(1, char(FRAME_CONFIGS)) + EncodeHead(version, ack, 1).substr(0, 3);
    } else if (form == "bad_zlib") {
        // The kind promises a zlib stream, but the low four bits of the first byte 't' (0x74) are
        // 4 where a zlib header needs 8. Inflating fails at the start, so no head is put in.
        frame = std::string(1, char(FRAME_CONFIGS_ZLIB)) + "this body is not a zlib stream";
    } else if (form == "count_above") {
        // The head announces three messages and one follows, so a reader runs out of bytes at the
        // second.
        frame = std::string(1, char(FRAME_CONFIGS)) + EncodeHead(version, ack, 3) + oneConfigMessage(version);
    } else if (form == "no_tree") {
        frame = std::string(1, char(FRAME_CONFIGS)) + EncodeHead(version, ack, 1);
        static const char kJunk[] = "\xff\xfe this is no configuration tree";
        // Before version 219 the tree lies inline, so the junk stands where it would begin.
        // `sizeof - 1` leaves out the literal's closing zero byte.
        if (version < kVersionTreeAsString) {
            frame.append(kJunk, sizeof kJunk - 1);
        } else {
            // A sound zlib string, so that the tree reader itself is reached.
            char* packed = nullptr;
            unsigned int size = 0;
            if (!Brask::Utils::CompressString(kJunk, sizeof kJunk - 1, &packed, &size))
                return false;
            AppendInt32(frame, int32_t(size));
            frame.append(packed, size);
            // The buffer from CompressString belongs to this code, and its bytes have been copied
            // into the frame by now.
            std::free(packed);
        }
    } else {
        // The caller answers 400 on false and sends nothing, so `frame` need not be cleared here.
        return false;
    }
    return true;
}

// A well-formed frame of two configuration messages of 9 MiB each. From
// version 219 a tree travels as a zlib stream of its plain binary form;
// stored blocks (level 0) keep its size and cost nothing to make.
std::string oversizedFrame(int version, uint16_t ack)
{
    // One message of 9437184 bytes of blob stays below kMaxBodyBytes (16777216), but two make
    // 18874368. The frame thus breaks the limit for the body while each string keeps within its
    // own.
    constexpr int kMessages = 2;
    Brask::Ptr<Brask::ConfigMapping> data = new Brask::ConfigMapping();
    data->Set("blob", std::string(9u << 20, 'x').c_str());
    Brask::Ptr<Brask::ConfigMapping> tree = Server::Envelope("oversized", "BRASK_NetMessageConfig", data.get());
    std::string message;
    if (version < kVersionTreeAsString) {
        if (!EncodeConfigMessage(version, *tree, message))
            return {};
    } else {
        Brask::String plain;
        if (!tree->SaveAsBinaryString(plain, Brask::Config::COMPRESSION_NONE))
            return {};
        // compress2 takes the buffer's capacity in `size` and leaves the real length there. The
        // prefix and the append below must use the new value, since `stored` is still as long as
        // the bound.
        uLongf size = compressBound(uLong(plain.getLength()));
        std::string stored(size, '\0');
        if (compress2(reinterpret_cast<Bytef*>(stored.data()), &size, reinterpret_cast<const Bytef*>(plain.c_str()),
                      uLong(plain.getLength()), Z_NO_COMPRESSION) != Z_OK)
            return {};
        AppendInt32(message, int32_t(size));
        message.append(stored, 0, size);
    }
    std::string frame = std::string(1, char(FRAME_CONFIGS)) + EncodeHead(version, ack, kMessages);
    for (int i = 0; i < kMessages; ++i)
        frame += message;
    // An empty string means failure to scriptFault, which then answers 500. A frame that does not
    // pass the limit counts as a failure too, as it would not show the fault asked for.
    return frame.size() > kMaxBodyBytes ? frame : std::string();
}

// The faults that only change UserFaults come first and work for a user who is not connected. The
// three that send a frame come after the connection check. Each successful branch falls through to
// the log line and the ok answer, and each refusal returns before them.
HttpAnswer scriptFault(Server& server, User& user, Brask::ConfigMapping& command)
{
    std::string fault = textOf(command, "fault");
    UserFaults& faults = user.faults;
    bool on = command.GetValueAsBool("on", true);
    if (fault == "drop_after") {
        int frames = command.GetValueAsInt("frames", -1);
        if (frames < 0)
            return ErrorAnswer(400, "drop_after takes frames >= 0");
        // Zero frames means cut now: the stored count goes back to -1 and DropConnections runs
        // below. A positive number is only stored, and a missing one reads as -1 and is refused.
        faults.dropAfterFrames = frames == 0 ? -1 : frames;
        // Released with the cut: a reconnecting client's first frames
        // already acknowledge what it sent.
        if (frames == 0 && command.GetValueAsBool("release_acks", false))
            faults.holdAcks = false;
        if (frames == 0)
            server.DropConnections(user);
    } else if (fault == "hold_acks") {
        // The id is taken only when holding begins. If lastReceivedId is 10 at the first "on" and
        // 14 at a repeated one, heldAckId stays 10.
        if (on && !faults.holdAcks)
            faults.heldAckId = user.lastReceivedId;
        faults.holdAcks = on;
    } else if (fault == "handshake") {
        int status = command.GetValueAsInt("status", 0);
        if (status != 503 && status != 403 && status != 200)
            return ErrorAnswer(400, "handshake takes status 503, 403 or 200");
        faults.nextHandshakeStatus = status;
    } else if (fault == "stall") {
        faults.stall = on;
    } else if (fault == "withhold_connected") {
        faults.withholdConnected = on;
    } else if (fault == "load_answer") {
        // Both "on": false and a missing form give an empty string, which passes the check below
        // and switches this fault off.
        std::string form = on ? textOf(command, "form") : std::string();
        if (!form.empty() && form != "other_session" && form != "unreadable_events")
            return ErrorAnswer(400, "load_answer takes form other_session or unreadable_events");
        faults.loadAnswer = form;
    } else if (fault == "clear") {
        // Resets all the fault fields at once, including a pending frame count and a held
        // acknowledgement.
        faults = UserFaults{};
    } else if (fault != "malformed" && fault != "oversized" && fault != "unknown_type") {
        // Names are checked before the connection, so a misspelt fault answers 400 even for a user
        // who is not connected, not 409.
        return ErrorAnswer(400, "unknown fault '" + fault + "'");
    } else if (user.connections == 0) {
        // Frames are sent at once, never kept for a later connection.
        return ErrorAnswer(409, fault + ": " + user.name + " is not connected");
    } else if (fault == "malformed") {
        std::string frame;
        if (!malformedFrame(textOf(command, "form"), server.Protocol(), server.AckIdFor(user), frame))
            return ErrorAnswer(400, "malformed takes form unknown_kind, short_head, bad_zlib, count_above or no_tree");
        server.SendRawFrame(user, std::move(frame));
    } else if (fault == "oversized") {
        std::string frame = oversizedFrame(server.Protocol(), server.AckIdFor(user));
        if (frame.empty())
            return ErrorAnswer(500, "the oversized message cannot be written");
        server.SendRawFrame(user, std::move(frame));
    } else {
        server.SendTyped(user, kUnknownType, nullptr);
    }
    Log("fault " + fault + " scripted for " + user.name);
    return JsonAnswer(*okTree());
}

// ---- Commands -------------------------------------------------------------------

HttpAnswer issueToken(Server& server, Brask::ConfigMapping& command)
{
    // Not wrapped in forUser, because the user may be new: GetUser hands back a user where
    // FindUser could give null. The login is overwritten on each call, so leaving it out empties
    // it, and the lobby then shows the user's name instead.
    std::string name = textOf(command, "user");
    if (name.empty())
        return ErrorAnswer(400, "issue_token takes a user");
    User& user = server.GetUser(name);
    user.login = textOf(command, "login");
    // The account a sign-in would give: the social features name users by id.
    if (command.HasKey("userID"))
        user.state->Set("userID", command.GetValueAsInt("userID", 0));
    std::string token = server.IssueToken(user);
    if (token.empty())
        return ErrorAnswer(500, "no random bytes for a token");
    Brask::Ptr<Brask::ConfigMapping> answer = okTree();
    answer->Set("token", token.c_str());
    answer->Set("lastReceivedId", int(user.lastReceivedId));
    return JsonAnswer(*answer);
}

HttpAnswer userState(Server&, User& user, Brask::ConfigMapping&)
{
    Brask::Ptr<Brask::ConfigMapping> answer = okTree();
    answer->Set("login", user.login.c_str());
    answer->Set("lastReceivedId", int(user.lastReceivedId));
    answer->Set("connections", user.connections);
    answer->Set("framesReceived", user.framesReceived);
    answer->Set("messagesReceived", user.messagesReceived);
    Brask::Ptr<Brask::ConfigSequence> received = new Brask::ConfigSequence();
    for (const std::string& name : user.received)
        received->AddScalar(name.c_str());
    answer->Add("received", received.get());
    return JsonAnswer(*answer);
}

// {"message": tree} as it is, {"type": name, "data": tree} as a typed
// message, or {"query": name, "data": tree} as a plain query.
HttpAnswer sendToUser(Server& server, User& user, Brask::ConfigMapping& command)
{
    // When several keys are given, "message" wins over "type" and "type" over "query". A "message"
    // that is not a map is passed over, and the next key is tried.
    if (user.connections == 0)
        return ErrorAnswer(409, user.name + " is not connected");
    Brask::Ptr<Brask::Config> data = command.GetValue("data");
    if (Brask::Ptr<Brask::Config> message = command.GetValue("message"); message && message->IsMap())
        server.Send(user, message);
    else if (std::string type = textOf(command, "type"); !type.empty())
        server.SendTyped(user, type, data);
    else if (std::string query = textOf(command, "query"); !query.empty())
        server.SendQuery(user, query, data);
    else
        return ErrorAnswer(400, "send takes message, type or query");
    return JsonAnswer(*okTree());
}

} // namespace

// Registers the handlers, which hold `server` by reference, so it must outlive them.
void InstallGameFeatures(Server& server)
{
    server.OnControl("issue_token", [&server](Brask::ConfigMapping& command) { return issueToken(server, command); });
    server.OnControl("state", forUser(server, userState));
    server.OnControl("send", forUser(server, sendToUser));
    server.OnControl("fault", forUser(server, scriptFault));

    server.OnConnected([&server](User& user) {
        // The user stays connected under this fault; just the notice is left out.
        if (user.faults.withholdConnected)
            return;
        Brask::Ptr<Brask::ConfigMapping> data = new Brask::ConfigMapping();
        data->Set("serverApiVersion", server.Protocol());
        // Milliseconds since 1970 do not fit 32 bits, so the value is passed as a 64-bit integer.
        data->Set("serverUtcTime", (long long)std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count());
        data->Set("userUtcOffset", 0);
        server.SendTyped(user, "Brask_ClientConnectedMsg", data.get());
    });
    // The data comes back unchanged, but as a query of the same name, not as a typed message.
    server.OnMessage("echo", [&server](User& user, Brask::ConfigMapping& message) {
        server.SendQuery(user, "echo", message.GetValue("data"));
    });
    server.OnEvents([](User& user, std::vector<EventMessage>& events) {
        Log(std::to_string(events.size()) + " game event(s) from " + user.name);
    });
}

} // namespace TestServer
