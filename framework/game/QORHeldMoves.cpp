/*
 * Turns a board's undelivered messages into entries, one per game, and works them off one at a
 * time through the phases IDLE, ASKING and SENDING. Hold and Keep fill `entries` from the client;
 * Update picks the first entry that may go and asks the server for its game. TakeAnswer then has
 * Judge compare the server's events with the held ones, and drops the entry, marks it refused or
 * sends what is left; OnAck closes a sent entry. `current` names the game in progress and `phase`
 * says what is awaited for it. Load has to run before the first Save, because Save writes the
 * whole list over the file.
 */
#include "QORHeldMoves.h"

#include "BraskConsoleLog.h"
#include "BraskEventArchive.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageGameEvent.h"
#include "BraskOnlineAccount.h"
#include "BraskEvents.h"
#include "BraskSerializer.h"
#include "QOREndTurnMessage.h"
#include "QOREventSession.h"
#include "QORGame.h"
#include "QORStartTurnMessage.h"
#include "s3eFile.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_set>

namespace QOR {

namespace {

constexpr const char* kHeldMovesLog = "HeldMoves";
// Events are compared and kept at this version: the fields as the frames
// of today's servers carry them.
constexpr int kHeldMovesVersion = 350;

// The test to make before heldEventOf, which casts and dereferences without checking. Null
// messages and other message classes simply fail it, so it also serves as the filter that tells
// moves from configuration messages.
bool isHeldGameEvent(const Brask::Ptr<Brask::NetMessage>& message) {
    return message && message->Is(Brask::NetMessageGameEvent_ClassName) &&
           static_cast<Brask::NetMessageGameEvent&>(*message).IsEventOk();
}

Brask::BaseEvent& heldEventOf(const Brask::Ptr<Brask::NetMessage>& message) {
    return *static_cast<Brask::NetMessageGameEvent&>(*message).GetEvent();
}

// Writes the event's fields into a fresh stream at the fixed version, so that two events can be
// compared byte by byte. An empty string means the event did not serialize; SameEvent relies on
// that.
std::string heldEventBytes(Brask::BaseEvent& event) {
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, kHeldMovesVersion, true, (int)event.GetAppId()};
    if (event.Serialize(serializer) != Brask::SERIALIZATION_OK)
        return std::string();
    return std::string(reinterpret_cast<const char*>(stream.GetData()), stream.GetNumberOfBytesUsed());
}

// An event as the server lists it: an unused byte, the version, the record.
Brask::ConfigScalar* heldEventRecord(Brask::BaseEvent& event, const Brask::SessionId& session) {
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, kHeldMovesVersion, true, (int)event.GetAppId()};
    unsigned char unused = 0;
    int version = kHeldMovesVersion;
    Brask::SessionId id = session;
    // The header fields and their order must match what heldEventFromRecord reads back. A failure
    // at any step gives null, and Save then leaves that one message out.
    if (formatter.Transfer(unused, true) != Brask::SERIALIZATION_OK ||
        formatter.Transfer(version, true) != Brask::SERIALIZATION_OK ||
        Brask::SaveEventToArchive(&event, serializer, 0, id) != Brask::SERIALIZATION_OK)
        return nullptr;
    // The length is passed along because the record is binary and may hold zero bytes.
    return Brask::ConfigScalar::MakeString(reinterpret_cast<const char*>(stream.GetData()),
                                           stream.GetNumberOfBytesUsed());
}

// Reverse of heldEventRecord. Null means the header or the event did not read, and Load skips that
// message.
Brask::Ptr<Brask::BaseEvent> heldEventFromRecord(const Brask::String& bytes, int appId) {
    Brask::BitStream stream(reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.c_str())),
                            (unsigned int)bytes.getLength(), false);
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, 0, false, appId};
    unsigned char unused = 0;
    int version = 0;
    if (formatter.Transfer(unused, false) != Brask::SERIALIZATION_OK ||
        formatter.Transfer(version, false) != Brask::SERIALIZATION_OK)
        return nullptr;
    // The serializer starts at version 0 and gets the real one only here, from the record's own
    // header, so the event is read at the version it was written with even if kHeldMovesVersion
    // has changed since.
    serializer.version = version;
    return Brask::LoadEventFromArchive(serializer, nullptr, nullptr);
}

// Whether a held configuration message is still wanted. One with a stamp
// is an info message: wanted until the server has seen its stamp; a turn
// message besides only while its turn is the server's last one and the
// server's turns are not as it would make them already (another board may
// have announced the turn). One without a stamp goes once.
bool heldConfigWanted(const Brask::NetMessage& message, bool configsSent, const HeldMoves::ServerView& server,
                      bool wentOn) {
    // Messages of other classes carry no stamp that could be looked up, so they follow the rule of
    // the unstamped ones: wanted until the entry's first sending.
    if (!message.Is(Brask::NetMessageConfig_ClassName))
        return !configsSent;
    const auto& config = static_cast<const Brask::NetMessageConfig&>(message);
    Brask::Config* data = config.GetData();
    if (!data || !data->IsMap() || !data->AsMapping().HasMap("info_msg_id"))
        return !configsSent;
    Brask::ConfigMapping& fields = data->AsMapping();
    Brask::InfoMsgID stamp{0, 0};
    stamp.Init(fields.GetValue("info_msg_id").get());
    // An equal stamp counts as seen. Without a stamp in the answer nothing can be ruled out here,
    // and the checks below decide.
    if (server.stamped && stamp <= server.seen)
        return false;
    const Brask::String type = config.GetMessageID();
    const bool ends = type == EndTurnMessage_ClassName;
    // Info messages that are no turn messages depend on their stamp alone.
    if (!ends && type != StartTurnMessage_ClassName)
        return true;
    if (wentOn)
        return false;
    // With no turns in the answer, or no users in the message, there is nothing to compare, so the
    // message counts as wanted.
    if (server.onTurn.empty() || !fields.HasSeq("users"))
        return true;
    // As a board announces turns: the end of a seat on turn, the start of one that is not.
    for (const Brask::Ptr<Brask::Config>& user : fields.GetValueAsSeq("users")) {
        if (!user || !user->IsScalar())
            continue;
        const auto found = server.onTurn.find(user->AsInt());
        // A user the answer does not list counts as not on turn.
        const bool onTurn = found != server.onTurn.end() && found->second;
        // One differing user is enough to want the whole message. An end message for user 12 while
        // the server has 12 on turn gives true == true: wanted. A start message for user 13 who is
        // on turn already gives false == true: this user needs nothing, and the loop looks at the
        // next.
        if (ends == onTurn)
            return true;
    }
    return false;
}

// The turn messages the board's moves among `messages` bring, stamped by
// the client as it would stamp them, appended.
void appendTurnMessages(EventSession& board, Brask::NetClient& client, Brask::NetClient::MessageList& messages) {
    // The moves are gathered in a list of their own first, since `messages` grows further down and
    // must not do so while it is being walked.
    std::vector<Brask::Ptr<Brask::BaseEvent>> moves;
    for (const Brask::Ptr<Brask::NetMessage>& message : messages)
        if (isHeldGameEvent(message))
            moves.push_back(static_cast<Brask::NetMessageGameEvent&>(*message).GetEvent());
    // Turn messages follow from moves only; configuration messages alone bring none.
    if (moves.empty())
        return;
    // Appending puts the turn messages behind the moves that cause them, and they are later sent
    // in that order. Turns that are null or get no stamp are passed over.
    for (const Brask::Ptr<TurnMessage>& turn : board.TurnMessagesAfterUnechoedMoves(moves))
        if (turn)
            if (Brask::Ptr<Brask::NetMessage> stamped =
                    client.StampInfoMessageForLater(*turn, board.GetProcessedEventCount()))
                messages.push_back(stamped);
}

} // namespace

HeldMoves::ServerView HeldMoves::ServerView::Of(const Brask::ConfigMapping& answer) {
    ServerView view;
    // Both halves of the stamp are needed. With only one of them the view stays unstamped, and no
    // message is dropped for having been seen.
    if (answer.HasKey("info_msg_id") && answer.HasKey("info_msg_order")) {
        view.stamped = true;
        view.seen.Set(answer.GetValueAsInt("info_msg_id", 0), answer.GetValueAsInt("info_msg_order", 0));
    }
    // Users without an on_turn value are left out of the map. If none has one, the map stays
    // empty, which heldConfigWanted reads as "not known" rather than "nobody on turn".
    if (answer.HasSeq("users"))
        for (const Brask::Ptr<Brask::Config>& user : answer.GetValueAsSeq("users"))
            if (user && user->IsMap() && user->AsMapping().HasScalar("on_turn"))
                view.onTurn[user->AsMapping().GetValueAsInt("userID", 0)] =
                    user->AsMapping().GetValueAsBool("on_turn", false);
    return view;
}

bool HeldMoves::SameEvent(Brask::BaseEvent& a, Brask::BaseEvent& b) {
    if (a.GetType() != b.GetType())
        return false;
    const std::string bytes = heldEventBytes(a);
    // An event that cannot be serialized equals nothing, not even itself: without the check for
    // empty, two failures would compare as equal and a move would pass for delivered.
    return !bytes.empty() && bytes == heldEventBytes(b);
}

// Walks the server's events with `taken` as the index of the next held move to be found, then
// walks the entry's messages to collect what is left. Example: held moves A and B of seat 5; the
// server lists a move of seat 7, then A. Seat 7 is skipped, A raises `taken` to 1, and B goes to
// `toSend`. Had seat 5 shown a different move C first, the result would be REFUSED.
HeldMoves::Verdict HeldMoves::Judge(const Entry& entry, const std::vector<Brask::Ptr<Brask::BaseEvent>>& serverEvents,
                                    Brask::NetClient::MessageList& toSend, const ServerView& server) {
    // The list is output only; what the caller had in it is lost. On REFUSED it stays empty.
    toSend.clear();
    std::vector<Brask::Ptr<Brask::NetMessage>> held;
    std::copy_if(entry.messages.begin(), entry.messages.end(), std::back_inserter(held), isHeldGameEvent);
    size_t taken = 0;
    // A move after every held one: the game went on from the turn they ended.
    bool wentOn = false;
    for (const Brask::Ptr<Brask::BaseEvent>& event : serverEvents) {
        if (!event)
            continue;
        // Every held move is there; what this seat or another did later
        // changes nothing of them (a chat line changes no turn).
        if (taken == held.size()) {
            // Once set it stays set. With A and B found, a chat line after them leaves it false,
            // while any other event, of whichever seat, makes it true and so drops the turn
            // messages.
            wentOn = wentOn || event->GetType() != Brask::EVENT_CHAT_MESSAGE;
            continue;
        }
        const int32_t seat = event->GetSendingPlayerID().id;
        // Other seats' moves made meanwhile: the board would take them first
        // and send its own after them too.
        if (std::find(entry.ownSeats.begin(), entry.ownSeats.end(), seat) == entry.ownSeats.end())
            continue;
        // Held moves must turn up in the order they were made; there is no search further along
        // the list.
        if (SameEvent(*event, heldEventOf(held[taken]))) {
            ++taken;
            continue;
        }
        // An own seat has an event that is not the next held move, so sending the rest would put
        // moves into a game that took another course.
        return Verdict::REFUSED;
    }
    size_t eventIndex = 0;
    for (const Brask::Ptr<Brask::NetMessage>& message : entry.messages) {
        if (isHeldGameEvent(message)) {
            // The index counts game events only, so configuration messages between them do not
            // shift it. For messages A, config, B with `taken` 1, A has index 0 and is left out, B
            // has index 1 and is sent; the config is judged by itself, and the order stays as
            // made.
            if (eventIndex++ >= taken)
                toSend.push_back(message);
        } else if (message && heldConfigWanted(*message, entry.configsSent, server, wentOn)) {
            toSend.push_back(message);
        }
    }
    // A held move the server lacks is always in `toSend`, so an empty list means that every move
    // has arrived and no other message is wanted.
    return toSend.empty() ? Verdict::DELIVERED : Verdict::SEND;
}

HeldMoves::Verdict HeldMoves::Judge(const Entry& entry, const std::vector<Brask::Ptr<Brask::BaseEvent>>& serverEvents,
                                    Brask::NetClient::MessageList& toSend) {
    return Judge(entry, serverEvents, toSend, ServerView());
}

// ---- holding ---------------------------------------------------------------------------

HeldMoves::Entry* HeldMoves::Find(const Brask::SessionId& session) {
    // The pointer goes into the vector: it holds only until an entry is added or removed.
    for (Entry& entry : entries)
        if (entry.sessionId == session)
            return &entry;
    return nullptr;
}

void HeldMoves::Remove(const Brask::SessionId& session) {
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& entry) { return entry.sessionId == session; }),
                  entries.end());
}

// Three cases. No entry for the session: a new one is added at the end. An entry of copies: it is
// wiped and filled anew in its old place in the list. An entry of moves held earlier: returned as
// it is for Hold, which appends, and null for Keep, which must not overwrite it.
HeldMoves::Entry* HeldMoves::EntryForBoard(EventSession& board, Brask::NetClient& client, int userId,
                                           bool appendToHeld) {
    const Brask::SessionId session = board.GetSessionId();
    Entry* entry = Find(session);
    if (entry && !entry->copied)
        return appendToHeld ? entry : nullptr;
    if (!entry) {
        entries.emplace_back();
        entry = &entries.back();
    }
    // Newer moves of the board replace what was copied of it.
    *entry = Entry();
    entry->userId = userId;
    entry->sessionId = session;
    entry->sessionName = board.GetSessionName();
    // The client's last event id belongs to its current session, so it is taken only if that is
    // the board's.
    entry->lastEventId = client.GetCurrentSessionId() == session ? client.GetLastSessionEventID() : -1;
    return entry;
}

namespace {

// Adds each seat once. Judge skips the server's events of seats missing here, so a missing seat
// would make a delivered move look undelivered and have it sent again.
void addOwnSeats(HeldMoves::Entry& entry, EventSession& board, const Brask::NetClient::MessageList& messages) {
    auto addSeat = [&entry](int32_t seat) {
        if (std::find(entry.ownSeats.begin(), entry.ownSeats.end(), seat) == entry.ownSeats.end())
            entry.ownSeats.push_back(seat);
    };
    for (int i = 0; i < board.GetPlayersCount(); ++i)
        if (Brask::Ptr<Brask::Player> player = board.GetPlayer(i))
            if (player->local || player->aiRemoved || player->HasAI())
                addSeat(player->GetID().id);
    // The senders of the held moves are added as well, whatever the player flags above say, so
    // that each held move can be found among the server's events.
    for (const Brask::Ptr<Brask::NetMessage>& message : messages)
        if (isHeldGameEvent(message))
            addSeat(heldEventOf(message).GetSendingPlayerID().id);
}

} // namespace

void HeldMoves::Hold(EventSession& leaving, Brask::NetClient& client, int userId, bool programEnds) {
    if (!leaving.IsOnline() || leaving.IsSpectate() || userId <= 0)
        return;
    // Save writes all entries, so the file's earlier ones must be in the list before anything is
    // added and written.
    if (!loaded)
        Load();
    const Brask::SessionId session = leaving.GetSessionId();
    Brask::NetClient::MessageList taken = client.TakeMessagesOfLeftSession(session, programEnds);
    // Without a move nothing new is held, and the other messages taken from the client end here.
    // The changed flag needs no Save, since the file does not store it.
    if (std::none_of(taken.begin(), taken.end(), isHeldGameEvent)) {
        // What was copied of the board while it ran is held as any left
        // moves now: it may hold turn messages that no board will send.
        if (Entry* copies = Find(session))
            copies->copied = false;
        return;
    }
    // Never null here, as `true` returns even an entry held earlier. Such an entry keeps its own
    // lastEventId, so the server's events are still judged from that earlier point on.
    Entry* entry = EntryForBoard(leaving, client, userId, true);
    // Has to come after the moves were taken and before the list is inserted into the entry, so
    // that the turn messages are stored right behind the moves.
    appendTurnMessages(leaving, client, taken);
    addOwnSeats(*entry, leaving, taken);
    entry->messages.insert(entry->messages.end(), taken.begin(), taken.end());
    Brask::ConsoleLog::Info(kHeldMovesLog, Brask::String::Format("%d message(s) of session %d held after leaving it",
                                                                 (int)taken.size(), session.id));
    if (!Save())
        Brask::ConsoleLog::Error(kHeldMovesLog, "the held moves could not be written");
}

void HeldMoves::Keep(EventSession& running, Brask::NetClient& client, int userId) {
    if (!running.IsOnline() || running.IsSpectate() || userId <= 0)
        return;
    if (!loaded)
        Load();
    const Brask::SessionId session = running.GetSessionId();
    Brask::NetClient::MessageList copies = client.CopyMessagesOfSession(session);
    // Copies from an earlier call are left as they are; DropDeliveredCopies decides when they may
    // go.
    if (std::none_of(copies.begin(), copies.end(), isHeldGameEvent))
        return;
    // Moves held from an earlier visit of the game wait for their own answer.
    Entry* entry = EntryForBoard(running, client, userId, false);
    if (!entry)
        return;
    // Keeps Update from sending these messages while the board's own client still does.
    entry->copied = true;
    appendTurnMessages(running, client, copies);
    addOwnSeats(*entry, running, copies);
    // Replaces rather than appends: the client's list is copied afresh on each call, and appending
    // would hold the same move twice.
    entry->messages = copies;
    if (!Save())
        Brask::ConsoleLog::Error(kHeldMovesLog, Brask::String::Format("the moves of session %d could not be written",
                                                                      session.id));
}

void HeldMoves::DropDeliveredCopies(EventSession& running, Brask::NetClient& client) {
    const Brask::SessionId session = running.GetSessionId();
    Entry* entry = Find(session);
    if (!entry || !entry->copied || !client.IsConnected() || client.IsWaitingForSession() ||
        client.GetCurrentSessionId() != session)
        return;
    // Delivered, come back and applied: the board has sent its turn messages itself.
    Brask::BaseEventManager* arriving = running.GetEventManager();
    // All three must be over: messages still with the client, own moves not yet come back, and
    // events arrived but not yet applied. Dropping the copies sooner would lose the turn messages
    // if the program were killed in between.
    if (client.HoldsMessagesOfSession(session) || running.AwaitsOwnEcho() ||
        (arriving && arriving->GetEventsCount() > 0))
        return;
    Remove(session);
    Save();
}

// ---- sending ---------------------------------------------------------------------------

void HeldMoves::StopAsking(Game& on) {
    if (phase != Phase::ASKING)
        return;
    phase = Phase::IDLE;
    // Only a handler set by this object is removed; one that another caller has set meanwhile
    // stays in place.
    if (on.GetSessionDataHandler() == Game::SessionDataHandler(this, &HeldMoves::TakeAnswer)) {
        on.SetSessionDataHandler(Game::SessionDataHandler());
        on.DropNextSessionAnswer();
    }
}

void HeldMoves::Update(Game& on, float ms) {
    game = &on;
    if (!loaded)
        Load();
    Brask::NetClient* client = on.GetNetClient();
    // Runs before the check of the connection, as it makes that check itself.
    if (Brask::Ptr<EventSession> running = GetEventSession(); running && client)
        DropDeliveredCopies(*running, *client);
    if (!client || !client->IsConnected()) {
        // Asked again on the next connection: the answer or the
        // acknowledgement may be lost with this one.
        StopAsking(on);
        if (phase == Phase::SENDING)
            phase = Phase::IDLE;
        return;
    }
    // Time counts only on connected frames. Once the wait is over the phase goes back to IDLE, and
    // a later frame can ask anew.
    if (phase == Phase::ASKING) {
        waitedMs += ms;
        if (waitedMs > ANSWER_WAIT_MS)
            StopAsking(on);
        return;
    }
    // One game at a time: during SENDING nothing new starts until OnAck or a lost connection ends
    // the phase.
    if (phase != Phase::IDLE || entries.empty())
        return;
    Brask::Ptr<Brask::OnlineAccount> account = on.GetActiveProfileOnlineAccount();
    Entry* next = nullptr;
    // The first match is the oldest entry. Entries of another account stay untouched until that
    // account is the active one; refused ones wait for Answer.
    for (Entry& entry : entries)
        if (account && entry.userId == account->userId && !entry.refused && !entry.copied) {
            next = &entry;
            break;
        }
    // A running game owns the client's session and its answers.
    if (!next || GetEventSession() || on.IsWaitingForSessionLoad() || client->IsWaitingForSession() ||
        on.GetSessionDataHandler() || on.GetLoadDataConfig())
        return;
    current = next->sessionId;
    // Phase and handler are set before the request goes out, so that they are in place for its
    // answer; if the request cannot be sent, StopAsking undoes both.
    phase = Phase::ASKING;
    waitedMs = 0;
    on.SetSessionDataHandler(Game::SessionDataHandler(this, &HeldMoves::TakeAnswer));
    if (!client->SendLoadSessionRequest(current, false, false))
        StopAsking(on);
}

// Leaves `waitedMs` alone, so the wait runs on from the request: a useless answer after 2000 ms is
// followed by a new try some 28000 ms later.
void HeldMoves::WaitForNextTry(const char* why) {
    Brask::ConsoleLog::Error(kHeldMovesLog, Brask::String::Format("session %d: %s; nothing sent, asked again in %d s",
                                                                  current.id, why, int(ANSWER_WAIT_MS / 1000)));
    // The wait of the request goes on; no handler catches a later answer,
    // which may be one the player asked for.
    phase = Phase::ASKING;
}

void HeldMoves::TakeAnswer(Brask::Ptr<Brask::ConfigMapping> answer) {
    // An answer may be handed in before the first Update has set the pointer.
    if (!game)
        game = GetQORGame();
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    // The answer made its session the client's; no game runs it, and none
    // the player asked for meanwhile waits for its own answer.
    if (client && game && !GetEventSession() && !game->IsWaitingForSessionLoad() && !client->IsWaitingForSession())
        client->CloseSession();
    // A missing answer, or one without an id, becomes session -1 and so does not match the game
    // asked about.
    const Brask::SessionId named(answer && answer->HasScalar("sessionID") ? answer->GetValueAsInt("sessionID", -1)
                                                                          : -1);
    // Without a request of its own (a caller hands it an answer it asked
    // for), the answer's game is the one asked about.
    if (phase != Phase::ASKING)
        current = named;
    if (named != current) {
        // A server that answers wrongly is asked again as one that did not
        // answer: at once it would be asked many times a second.
        WaitForNextTry(Brask::String::Format("the answer names session %d", named.id).c_str());
        return;
    }
    // From here on each early return leaves the phase IDLE, so Update can move on to another
    // entry.
    phase = Phase::IDLE;
    Entry* entry = Find(current);
    if (!entry || !client)
        return;
    // A game the server cannot give is treated like a refusal: the moves stay held, and the player
    // decides.
    if (answer->HasKey("error")) {
        Brask::ConsoleLog::Error(kHeldMovesLog, Brask::String::Format("session %d cannot be read: %s", current.id,
                                                                      answer->GetValueAsString("error", "").c_str()));
        entry->refused = true;
        // Nothing touches `entry` after the callback: its receiver may call Answer, which can
        // erase the entry.
        if (onRefused)
            onRefused(*entry);
        return;
    }
    // Moves judged on a list read in part could go out after the game went
    // on without them.
    std::vector<Brask::Ptr<Brask::BaseEvent>> events;
    // With a last event id of 41 the list is read from 42 on, so moves the board already had are
    // not compared with the held ones.
    if (!EventSession::LoadAllBinarySessionEvents(answer, entry->lastEventId + 1, events)) {
        WaitForNextTry("the server's list of the game's events does not read");
        return;
    }
    Brask::NetClient::MessageList toSend;
    switch (Judge(*entry, events, toSend, ServerView::Of(*answer))) {
    case Verdict::DELIVERED:
        Brask::ConsoleLog::Info(kHeldMovesLog, Brask::String::Format("session %d has the held moves", current.id));
        Remove(current);
        Save();
        return;
    case Verdict::REFUSED:
        Brask::ConsoleLog::Error(kHeldMovesLog,
                                 Brask::String::Format("session %d went on without the held moves", current.id));
        entry->refused = true;
        if (onRefused)
            onRefused(*entry);
        return;
    case Verdict::SEND:
        break;
    }
    // The events the server has already stay out of the entry.
    Brask::NetClient::MessageList kept;
    for (const Brask::Ptr<Brask::NetMessage>& message : entry->messages)
        if (!isHeldGameEvent(message) ||
            std::find(toSend.begin(), toSend.end(), message) != toSend.end())
            kept.push_back(message);
    entry->messages = kept;
    // Unstamped messages count as sent from now on. The Save below records it, so they are not
    // repeated after a restart either.
    entry->configsSent = true;
    // The id of the last message queued; OnAck waits for it before the entry goes.
    lastSentId = client->QueueHeldMessages(toSend);
    phase = Phase::SENDING;
    Save();
    Brask::ConsoleLog::Info(kHeldMovesLog, Brask::String::Format("%d held message(s) of session %d sent",
                                                                 (int)toSend.size(), current.id));
}

void HeldMoves::OnAck(uint16_t id) {
    // An acknowledgement of a later id ends the entry too. With 120 sent last, 119 is ignored,
    // while 120 or 121 finishes it. The ids have 16 bits and start over after 65535, so they are
    // compared through DiffMsgIds and not with a plain <. After a lost connection the phase is no
    // longer SENDING, and the entry stays for another look at the server's list.
    if (phase != Phase::SENDING || Brask::DiffMsgIds(id, lastSentId) < 0)
        return;
    phase = Phase::IDLE;
    Remove(current);
    Save();
}

void HeldMoves::Answer(const Brask::SessionId& session, bool giveUp) {
    Entry* entry = Find(session);
    if (!entry)
        return;
    if (!giveUp) {
        // Clearing the flag lets Update ask the server again, and Judge decides on its new answer.
        // Nothing is saved, as the flag is not in the file.
        entry->refused = false;
        return;
    }
    Brask::ConsoleLog::Info(kHeldMovesLog, Brask::String::Format("the held moves of session %d given up", session.id));
    Remove(session);
    Save();
}

// ---- the file --------------------------------------------------------------------------

bool HeldMoves::Save() const {
    // No entries means no file, so that given-up or delivered moves do not come back at the next
    // start.
    if (entries.empty()) {
        if (s3eFileCheckExists(FILE_NAME))
            return s3eFileDelete(FILE_NAME) == S3E_RESULT_SUCCESS;
        return true;
    }
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    auto* list = new Brask::ConfigSequence();
    tree->Add("entries", list);
    // Copies of a running board are written like any other entry, but neither `copied` nor
    // `refused` is. After a restart the copies therefore load as ordinary held moves, which Update
    // may send, and refused ones are judged once more.
    for (const Entry& entry : entries) {
        auto* item = new Brask::ConfigMapping();
        list->Add(item);
        item->Set("userID", entry.userId);
        item->Set("sessionID", entry.sessionId.id);
        item->Set("sessionName", entry.sessionName);
        item->Set("lastEventId", entry.lastEventId);
        item->Set("configsSent", entry.configsSent);
        auto* seats = new Brask::ConfigSequence();
        item->Add("seats", seats);
        for (int32_t seat : entry.ownSeats)
            seats->AddScalar(seat);
        auto* messages = new Brask::ConfigSequence();
        item->Add("messages", messages);
        for (const Brask::Ptr<Brask::NetMessage>& message : entry.messages) {
            // Each message becomes a map with one key, "event" or "config", by which Load tells
            // them apart. Messages that fit neither are left out.
            Brask::Ptr<Brask::ConfigMapping> stored(new Brask::ConfigMapping());
            if (isHeldGameEvent(message)) {
                Brask::ConfigScalar* record = heldEventRecord(heldEventOf(message), entry.sessionId);
                if (!record)
                    continue;
                stored->Add("event", record);
            } else if (message && message->Is(Brask::NetMessageConfig_ClassName) &&
                       static_cast<Brask::NetMessageConfig&>(*message).GetConfig()) {
                stored->Add("config", static_cast<Brask::NetMessageConfig&>(*message).GetConfig());
            } else {
                continue;
            }
            messages->Add(stored.get());
        }
    }
    return tree->SaveAsBinaryFile(FILE_NAME, Brask::Config::COMPRESSION_NONE);
}

bool HeldMoves::Load() {
    // Set before anything can fail, so that a file that does not read is tried once and not again
    // on every frame.
    loaded = true;
    if (!s3eFileCheckExists(FILE_NAME))
        return true;
    // Read on the main thread before the first frame's menu: a file no
    // player could have made is not read at all.
    const long long bytes = s3eFileGetFileInt(FILE_NAME, S3E_FILE_SIZE);
    // The limit is 1048576 bytes; a file of exactly that size is still read.
    if (bytes > MAX_FILE_BYTES) {
        Brask::ConsoleLog::Error(kHeldMovesLog,
                                 Brask::String::Format("the held moves' file holds %lld bytes, far more than a player's "
                                                       "moves: not read, kept as %s",
                                                       bytes, REFUSED_FILE_NAME));
        // Clears the name for the rename, so at most one refused file is kept, the latest.
        if (s3eFileCheckExists(REFUSED_FILE_NAME))
            s3eFileDelete(REFUSED_FILE_NAME);
        if (s3eFileRename(FILE_NAME, REFUSED_FILE_NAME) != S3E_RESULT_SUCCESS)
            Brask::ConsoleLog::Error(kHeldMovesLog, "the held moves' file cannot be moved aside");
        return false;
    }
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromBinaryFile(FILE_NAME, Brask::Config::COMPRESSION_NONE);
    if (!tree || !tree->IsMap() || !tree->AsMapping().HasSeq("entries")) {
        Brask::ConsoleLog::Error(kHeldMovesLog, "the held moves' file does not read");
        return false;
    }
    Brask::BaseGame* base = Brask::GetGame();
    const int appId = base ? (int)base->GetAppID() : 0;
    // One entry a game, the first kept: looked up at once, not among all before.
    std::unordered_set<int32_t> games;
    // Entries already in memory win over those of the same game in the file.
    for (const Entry& entry : entries)
        games.insert(entry.sessionId.id);
    for (const Brask::Ptr<Brask::Config>& element : tree->AsMapping().GetValueAsSeq("entries")) {
        if (!element || !element->IsMap())
            continue;
        Brask::ConfigMapping& item = element->AsMapping();
        Entry entry;
        entry.userId = item.GetValueAsInt("userID", 0);
        // A missing id becomes -1, which the check at the end of the loop turns away.
        entry.sessionId = Brask::SessionId(item.GetValueAsInt("sessionID", -1));
        entry.sessionName = item.GetValueAsString("sessionName", "");
        entry.lastEventId = item.GetValueAsInt("lastEventId", -1);
        entry.configsSent = item.GetValueAsBool("configsSent", false);
        if (item.HasSeq("seats"))
            for (const Brask::Ptr<Brask::Config>& seat : item.GetValueAsSeq("seats"))
                if (seat && seat->IsScalar())
                    entry.ownSeats.push_back(seat->AsInt());
        if (item.HasSeq("messages"))
            for (const Brask::Ptr<Brask::Config>& stored : item.GetValueAsSeq("messages")) {
                if (!stored || !stored->IsMap())
                    continue;
                Brask::ConfigMapping& message = stored->AsMapping();
                if (message.HasScalar("event")) {
                    Brask::Ptr<Brask::BaseEvent> event =
                        heldEventFromRecord(message.GetValue("event")->AsString(), appId);
                    // One unreadable event costs only itself; the entry's other messages are still
                    // loaded.
                    if (!event)
                        continue;
                    Brask::Ptr<Brask::NetMessageGameEvent> held(new Brask::NetMessageGameEvent(event));
                    held->SetSessionId(entry.sessionId);
                    entry.messages.push_back(Brask::Ptr<Brask::NetMessage>(held.get()));
                } else if (message.HasMap("config")) {
                    Brask::Ptr<Brask::ConfigMapping> config(&message.GetValue("config")->AsMapping());
                    entry.messages.push_back(
                        Brask::Ptr<Brask::NetMessage>(new Brask::NetMessageConfig(config, entry.sessionId, true)));
                }
            }
        // The insert comes last on purpose: an entry that fails an earlier test does not claim its
        // game. If the first entry of game 7 has no messages and the second has some, the second
        // is kept.
        if (entry.userId > 0 && entry.sessionId.id > 0 && !entry.messages.empty() &&
            games.insert(entry.sessionId.id).second)
            entries.push_back(std::move(entry));
    }
    return true;
}

} // namespace QOR
