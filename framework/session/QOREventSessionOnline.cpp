// The event session's online loading: the events of the server's session
// answer, replayed when the session is entered and taken on top of the
// running game when it is re-entered; and the in-game chat sent through the
// event stream.
#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskEvents.h"
#include "BraskNetClient.h"
#include "QOREventSession.h"
#include "QORGame.h"
#include "QORProfile.h"

#include <algorithm>

namespace QOR {

namespace {

constexpr const char* kOnlineLoadLog = "EventSession";

// One "events" element: an unused byte, the protocol version, then the
// event's log record.
Brask::Ptr<Brask::BaseEvent> eventFromRecord(Brask::BaseGame& game, const Brask::String& bytes) {
    Brask::BitStream stream(reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.c_str())),
                            (unsigned int)bytes.getLength(), false);
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, 0, false, game.GetAppID()};
    unsigned char unused = 0;
    int version = 0;
    if (formatter.Transfer(unused, false) != Brask::SERIALIZATION_OK ||
        formatter.Transfer(version, false) != Brask::SERIALIZATION_OK)
        return nullptr;
    serializer.version = version;
    return game.CreateEventFromArchive(serializer);
}

Brask::NetClient* netClientOf(Brask::BaseGame* game) {
    return game && !game->IsDestroying() ? game->GetNetClient() : nullptr;
}

} // namespace

namespace {

// The records of "events" from `fromId` on, appended to `out`; answers how
// many did not read (each logged), or -1 when there is no list.
int readSessionEvents(const Brask::Ptr<Brask::ConfigMapping>& answer, int fromId,
                      std::vector<Brask::Ptr<Brask::BaseEvent>>& out) {
    Brask::BaseGame* game = Brask::currentGame;
    if (!answer || !game || !answer->HasSeq("events"))
        return -1;
    int unreadable = 0;
    const long long firstId = answer->GetValueAsInt("firstEventId", 0);
    const Brask::Config::Seq& events = answer->GetValueAsSeq("events");
    const long long start = std::max<long long>((long long)fromId - firstId, 0);
    for (size_t i = (size_t)std::min<long long>(start, (long long)events.size()); i < events.size(); ++i) {
        const Brask::Ptr<Brask::Config>& element = events[i];
        Brask::Ptr<Brask::BaseEvent> event =
            element && element->IsScalar() ? eventFromRecord(*game, element->AsString()) : nullptr;
        if (event) {
            out.push_back(event);
            continue;
        }
        ++unreadable;
        Brask::ConsoleLog::Error(kOnlineLoadLog, Brask::String::Format("event %lld of the session answer does not "
                                                                       "read: passed over",
                                                                       firstId + (long long)i));
    }
    return unreadable;
}

} // namespace

void EventSession::LoadBinarySessionEvents(const Brask::Ptr<Brask::ConfigMapping>& answer, int fromId,
                                           std::vector<Brask::Ptr<Brask::BaseEvent>>& out) {
    readSessionEvents(answer, fromId, out);
}

bool EventSession::LoadAllBinarySessionEvents(const Brask::Ptr<Brask::ConfigMapping>& answer, int fromId,
                                              std::vector<Brask::Ptr<Brask::BaseEvent>>& out) {
    if (!answer || answer->GetValueAsInt("firstEventId", 0) > std::max(fromId, 0))
        return false;
    std::vector<Brask::Ptr<Brask::BaseEvent>> read;
    if (readSessionEvents(answer, fromId, read) != 0)
        return false;
    out.insert(out.end(), read.begin(), read.end());
    return true;
}

void EventSession::ProcessLoadSession(Brask::Ptr<Brask::ConfigMapping> answer) {
    if (!game || game->IsDestroying())
        return;
    // No event is taken before the game's scene is ready; its loadResources
    // switches the updates on again.
    game->SetNetUpdatesEnabled(false);
    Brask::NetClient* client = game->GetNetClient();
    const int lastId = client ? client->GetLastSessionEventID() : -1;
    std::vector<Brask::Ptr<Brask::BaseEvent>> events;
    if (Game* framework = GetQORGame())
        events = framework->GetServerEvents();
    if (events.empty())
        LoadBinarySessionEvents(answer, lastId + 1, events);
    if (!events.empty()) {
        loadingState = LOADING_REPLAY;
        for (const Brask::Ptr<Brask::BaseEvent>& event : events)
            eventSaver.AddEvent(event);
    }
    eventSaver.LoadAllEvents();
    if (client) {
        client->ClearEventMessagesToResend();
        client->SetLastSessionEventID(lastId + (int)events.size());
    }
}

int EventSession::ProcessReloadSession(Brask::Ptr<Brask::ConfigMapping> answer, bool applying) {
    if (applying) {
        puppetMasterWithoutSeat = false;
        if (Brask::Ptr<Brask::Player> device = GetThisPlayer())
            device->puppetMaster = false;
    }
    if (!answer || !answer->HasScalar("loadTimeStamp"))
        return 3;
    const int64_t stamp = answer->GetValueAsLLInt("loadTimeStamp", 0);
    // An older or repeated answer says nothing new.
    if (stamp <= lastLoadTimestamp)
        return 3;
    lastLoadTimestamp = stamp;
    waitingForSessionLoad = false;
    Brask::NetClient* client = netClientOf(game);
    int lastId = client ? client->GetLastSessionEventID() : -1;
    std::vector<Brask::Ptr<Brask::BaseEvent>> events;
    LoadBinarySessionEvents(answer, lastId + 1, events);
    const bool resendWaiting = client && !client->IsEventMessagesToResendEmpty();
    if (!resendWaiting && events.empty())
        if (Game* framework = GetQORGame())
            framework->HideConnectionScene(false);
    if (applying && resendWaiting) {
        // A newer event of a seat this device plays means the server went on
        // without the events still waiting here: they cannot be resent.
        for (const Brask::Ptr<Brask::BaseEvent>& event : events) {
            Brask::Ptr<Brask::Player> sender = GetPlayerByID(event->GetSendingPlayerID());
            if (sender && (sender->local || sender->aiRemoved || sender->HasAI()))
                return 3;
        }
    }
    for (const Brask::Ptr<Brask::BaseEvent>& event : events) {
        game->ProcessEventFromNetwork(event);
        if (client)
            client->SetLastSessionEventID(++lastId);
    }
    // The events the server went on with are taken: with nothing of this
    // device's to resend, nothing is left to wait for. Kept up, the overlay
    // would wait for an acknowledgement that only this device's next
    // message brings, and a watcher sends none.
    if (!resendWaiting && !events.empty())
        if (Game* framework = GetQORGame())
            framework->HideConnectionScene(false);
    if (client)
        client->SendEventMessagesToResend();
    if (answer->GetValueAsBool("puppetMaster", false))
        SetThisPlayerPuppetMaster();
    return 0;
}

// ---- chat ----------------------------------------------------------------------

bool EventSession::IsChatEnabled() {
    if (chatMode == 0)
        return false;
    if (chatMode == 1)
        return true;
    Game* framework = GetQORGame();
    Brask::Ptr<Profile> profile = framework ? framework->GetActiveProfile() : nullptr;
    return profile && profile->chatEnabled;
}

void EventSession::SendPredefinedChatMsg(const Brask::String& key, Brask::Ptr<Player> sender) {
    sendChat(Brask::EventChatMessage::KIND_PREDEFINED, key, sender);
}

void EventSession::SendFreeChatMsg(const Brask::String& text, Brask::Ptr<Player> sender) {
    sendChat(Brask::EventChatMessage::KIND_TEXT, text, sender);
}

void EventSession::SendChatCommand(const Brask::String& command, Brask::Ptr<Player> sender) {
    sendChat(Brask::EventChatMessage::KIND_COMMAND, command, sender);
}

void EventSession::KeepUnsentMovesOnDisk() {
    if (!online || spectate || !game || game->IsDestroying())
        return;
    if (Game* framework = GetQORGame())
        framework->KeepUnsentMoves(*this);
}

void EventSession::sendChat(int kind, const Brask::String& text, const Brask::Ptr<Player>& sender) {
    if (text.isEmpty() || !sender)
        return;
    Brask::Ptr<Brask::EventChatMessage> message(new Brask::EventChatMessage());
    if (game)
        message->SetAppId(game->GetAppID());
    message->kind = kind;
    if (kind == Brask::EventChatMessage::KIND_PREDEFINED)
        message->messageKey = text;
    else
        message->text = text;
    message->sessionId = sessionId.id;
    message->senderUserID = sender->userId;
    if (kind != Brask::EventChatMessage::KIND_COMMAND)
        message->senderName = sender->GetName();
    message->isLocallyProcessedImmediately = true;
    SendEvent(Brask::Ptr<Brask::BaseEvent>(message.get()), sender->GetID());
}

} // namespace QOR
